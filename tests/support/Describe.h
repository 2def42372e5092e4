#pragma once
// Describe: every field of a project that a round trip must keep, object by object, one text line
// per object, read from the model directly and not through any writer or reader: the oracle of the
// tests that write a project and read it back (as command text, as document files). Two projects
// are the same when their descriptions are equal line by line.
#include <string>
#include <vector>

#include "model/Axial.h"
#include "model/DynLoad.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/WindArea.h"
#include "model/Mass.h"
#include "model/StructureKinds.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/RoadProfile.h"
#include "geometry/AreaElem.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "design/ReinfGroup.h"
#include "tests/support/DescribeDesign.h"
#include "tests/support/DescribeFrameReport.h"
#include "platform/Format.h"
#include "tests/support/DescribeLoads.h"

// A double as the shortest text that reads back to it.
inline std::string G(double v) { return vx::Format("%.17g", v); }

// Every field the commands set, object by object, one text line per object: the oracle of the
// round trip, read from the model directly and not through the writer.
// `documentFields` adds the fields the document files keep and the command text does not (every
// value of the parameter sets, the project's settings).
std::vector<std::string> Describe(CStructure& s, bool documentFields = false);
