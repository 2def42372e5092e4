#pragma once
// The listings of a run printed as one report, as the listing dialog prints a listing: a copy of
// the project's frame report settings without front page, blocks, or result orders, one block per
// listing (chapter 1, parts 1, 2, ... in the order given, titled by the listing's name), paginated
// onto A4 and printed sheet by sheet with the title block, header and footer.
//
// Nothing of the project changes; the report made here is dropped after the print.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DrawTypes.h"

class CStructure;
class CFrameDoc;
class CDocTextBlock;
namespace vx {
class CDC;
}

// The report of the listings: (title, text) each.
CFrameDoc MakeListingReport(CStructure& s, const std::vector<std::pair<std::string, std::string>>& listings);
// Paginates the report's included blocks from page 1 (the page layout of the report); the
// number of the last report page.
int PaginateReport(CFrameDoc& report);
// Prints every sheet of `report` into `path`: a ".pdf" file of all sheets, or one ".png" or ".svg"
// file per sheet (PATH-1.png, PATH-2.png, ...). The sheet count; -1 with `why` set when a file
// cannot be written or the extension names no device.
int PrintReport(CStructure& s, CFrameDoc& report, const std::string& path, std::string& why);

// ---- what every printed report shares
// Paginates the included ones of `blocks` (report order) from page 1 at position 0 on sheets of
// the drawing rectangle `drawRect` (0.1 mm), each told whether the next included block is a
// chapter heading or has figures; figures are `plotHeight` points high. The last report page.
// A figure's height on paper (0.1 mm) in whole points.
int PlotHeightPoints(int paperPlotHeight);
int PaginateBlocks(const std::vector<CDocTextBlock*>& blocks, const vx::CRect& drawRect, int plotHeight);
// Opens the device of `path`'s kind (as PrintReport) and draws sheets 1 to `sheets` with
// `drawSheet`. The sheet count; -1 with `why` set as PrintReport.
using SheetDrawer = std::function<void(vx::CDC& dc, int sheet)>;
int PrintSheets(const std::string& path, int sheets, const SheetDrawer& drawSheet, std::string& why);
