#pragma once
// What the analysis run asks before a buckling solution (analysis types 7 and 8): whether the
// frame carries the load a buckling analysis of the type needs. Reads the elements; changes only
// their cached axial sums.
#include <string>

#include "model/Element.h"

// Empty when some element carries what the type buckles under (type 7: a summed axial force below
// 0, the scan stopping at the first; type 8: an end moment ML or MN other than 0); otherwise the
// text the run shows in place of its info text.
std::string BucklingAbortText(CElementList& elements, int anType);
