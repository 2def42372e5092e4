// The node results of one mode of a dynamic load case (earthquake or wind buffeting): the mode
// shape scaled to peak displacements and accelerations, summed over the modes by SRSS.
#pragma once

#include "analysis/Frame.h"

class CMemResBase;

// Writes mode `mode`'s shape times dispScale and accScale as the displacements and accelerations of
// load case lcNo at every node that has the shape; with `combine` the values already stored for the
// load case (the modes before) join as the root of the sum of squares.
void StoreModeNodeResults(CMemResBase* store, const CNodeList& nodes, int structureNo, int modelNo, int mode, int lcNo,
                          double dispScale, double accScale, bool combine);

// Zero displacements, accelerations and section forces of load case lcNo and delete its mode
// records, so that a new run sums its modes from nothing.
void ResetDynamicLoadcase(CMemResBase* store, const CNodeList& nodes, const CElementList& elements, int structureNo,
                          int modelNo, int lcNo);
