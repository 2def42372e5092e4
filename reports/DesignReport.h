#pragma once
// The design report printed as the project holds it: a copy of the project's design report whose
// blocks the report does not include are left out, paginated from page 1 on A4 sheets laid out
// from the report's own margins, and printed sheet by sheet without a title block, each figure
// drawn from the project.
//
// Nothing of the project changes: the copy is paginated and dropped after the print.
#include <string>

#include "platform/DrawTypes.h"

class CStructure;
class CDesignDoc;
namespace vx {
class CDC;
}

// The copy of the project's design report that prints: every block the report does not include
// (PrintsChapAndPart) left out, every plot drawing from `s`, paginated. The last report page in
// `sheets`. With `keepPageBreaks` (a report the report builder has just rebuilt), the blocks keep
// the pages the rebuild gave them, which its table of contents lists, instead of being paginated
// afresh from position 0.
CDesignDoc MakeDesignReportToPrint(CStructure& s, int* sheets, bool keepPageBreaks = false);
// The drawing rectangle of a sheet (0.1 mm, y up) from the report's margins.
vx::CRect DesignReportDrawRect(const CDesignDoc& report);
// Sheet `sheet` of a paginated report: the share of every block on it, in 0.1 mm with y up.
void DrawDesignReportSheet(vx::CDC& dc, CDesignDoc& report, int sheet);
// Prints the project's design report into `path` as PrintReport does (a ".pdf" of all sheets, or a
// ".png" or ".svg" file per sheet). The sheet count; -1 with `why` set.
int PrintDesignReport(CStructure& s, const std::string& path, std::string& why, bool keepPageBreaks = false);
