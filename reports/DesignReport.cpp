// Printing the design report.
//
// Steps (PrintDesignReport):
// 1. a copy of the project's report leaves out the blocks the report does not include, points its
//    plots at the project and paginates from page 1 at position 0 (MakeDesignReportToPrint), or
//    keeps the pages a rebuild in the same run gave the blocks, which its table of contents lists;
// 2. the device of the file's kind opens (PrintSheets);
// 3. each sheet draws the share of every block on it (DrawDesignReportSheet): figures the width
//    of the drawing rectangle and the report's plot height high;
// 4. the device closes; a file that could not be written fails the print with its reason.
#include "reports/DesignReport.h"

#include <algorithm>
#include <vector>

#include "model/Structure.h"
#include "platform/DrawDC.h"
#include "reports/DesignDoc.h"
#include "reports/ListingReport.h"
#include "reports/VexaClassesDoc.h"

namespace {

// The whole sheet in 0.1 mm, y up, as the frame report's layout has it.
const vx::CRect kPaperTotal(0, 0, 2100, -2970);

}  // namespace

vx::CRect DesignReportDrawRect(const CDesignDoc& report) {
    return CVexaClassesDoc::PaperDrawRect(report.GetTopMargin(), report.GetBottomMargin(), report.GetLeftMargin(),
                                          report.GetRightMargin(), report.GetHeaderHeight(), report.GetFooterHeight());
}

CDesignDoc MakeDesignReportToPrint(CStructure& s, int* sheets, bool keepPageBreaks) {
    CDesignDoc report = s.GetDesignDocPtr() ? CDesignDoc(*s.GetDesignDocPtr()) : CDesignDoc(1);
    std::vector<CDocTextBlock*> blocks;
    for (const auto& block : *report.GetContentList()) {
        if (!report.PrintsChapAndPart(block->GetChapter(), block->GetPart())) block->SetInclude(0);
        for (const auto& plot : *block->GetPlotArray()) plot->SetStructure(&s);
        blocks.push_back(block.get());
    }
    int last = 0;
    CDocTextBlock::NumberFiguresByChapter(blocks);
    if (keepPageBreaks) {
        for (const CDocTextBlock* block : blocks)
            if (block->GetInclude()) last = std::max(last, block->GetStartPageNo() + block->GetPageCount() - 1);
    } else {
        last = PaginateBlocks(blocks, DesignReportDrawRect(report), PlotHeightPoints(report.GetPaperPlotHeight()));
    }
    if (sheets) *sheets = last;
    return report;
}

void DrawDesignReportSheet(vx::CDC& dc, CDesignDoc& report, int sheet) {
    const int oldMode = dc.SetMapMode(vx::MM_LOMETRIC);
    const vx::CRect draw = DesignReportDrawRect(report);
    const int page = sheet - report.GetStartPageNo() + 1;
    for (const auto& block : *report.GetContentList()) {
        const int start = block->GetStartPageNo();
        if (start > page) break;
        if (page <= start + block->GetPageCount() - 1)
            block->DrawPageNo(&dc, page, kPaperTotal, draw, draw.right - draw.left, report.GetPaperPlotHeight());
    }
    dc.SetMapMode(oldMode);
}

int PrintDesignReport(CStructure& s, const std::string& path, std::string& why, bool keepPageBreaks) {
    int sheets = 0;
    CDesignDoc report = MakeDesignReportToPrint(s, &sheets, keepPageBreaks);
    return PrintSheets(
        path, sheets, [&](vx::CDC& dc, int sheet) { DrawDesignReportSheet(dc, report, sheet); }, why);
}
