#pragma once
// DescribeDesign: the design objects of a project, every field the document files keep, one text
// line per object, read from the model directly: key sections' reinforcement, prestress and
// shear-reinforcement groups, sub-areas, shear and torsion areas, what the tendon line of
// Describe leaves out, capacity charts with their curves, design setups with their ranges, and the design report's
// settings with its text blocks and plots. Describe(s, true) appends these lines; the command-text round trips, which
// do not carry all of them, leave them out.
#include <string>
#include <vector>

#include "design/Chart.h"
#include "design/DesignSetup.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/Tendon.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"
#include "views/DesignDrawAtt.h"

inline std::string DescribeReal(double v) { return vx::Format("%.17g", v); }

// One design setup: number, type, code, every switch, name and rows.
std::string DescribeDesignSetup(const CDesignSetup& setup);

void DescribeKeySectionDesign(CKeySection& ks, int lineNo, std::vector<std::string>& d);

void DescribeDesign(CStructure& s, std::vector<std::string>& d);
