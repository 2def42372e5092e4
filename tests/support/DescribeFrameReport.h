#pragma once
// DescribeFrameReport: the frame report of a project as text lines, every field a model base keeps:
// its settings (not its date and time, which a new report takes from the clock), its blocks with
// number, chapter, part, include and title, every plot with all its drawing settings and lists
// (a cross-section plot as the frame record that carries its section settings), and its result
// orders. Describe(s, true) appends these lines.
#include <memory>
#include <string>
#include <vector>

#include "model/FrameDrawAtt.h"
#include "model/Interval.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/FrameDoc.h"
#include "reports/FrameDocText.h"
#include "reports/FrameResOrder.h"
#include "views/DesignDrawAtt.h"

void DescribeFrameReport(const CStructure& s, std::vector<std::string>& d);
