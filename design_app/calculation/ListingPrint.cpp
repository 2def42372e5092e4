#include "design_app/calculation/ListingPrint.h"

#include "design_app/shell/VexaDesignDoc.h"
#include "platform/DrawDC.h"
#include "platform/Progress.h"
#include "reports/FrameDocText.h"

namespace vx {

PrintResult PrintListingPages(CVexaDesignDoc& doc, CFrameDocText& block, const ListingPageDecoration& decorate) {
    double position = 0.0;
    int pages = 1;
    block.MakePageBreaks(doc.GetPrintRect2(), doc.GetPlotHeightPt(), &position, &pages, 0, 0);
    PrintJob job;
    job.name = kListingPrintJobName;
    job.pages = block.GetStartPageNo() + block.GetPageCount() - 1;
    job.drawPage = [&](CDC& dc, CPrintInfo& info) {
        // The font's height is in the page's 0.1 mm, so the mapping comes first.
        const int oldMode = dc.SetMapMode(MM_LOMETRIC);
        CFont font;
        font.CreateFont(-kListingPrintFontHeight, 0, 0, 0, FW_BOLD, false, false, false, 0, 4, 0, 2, FF_SWISS, "Arial");
        const CFont oldFont = dc.SelectObject(font);
        const int page = info.curPage;
        if (decorate) decorate(dc, page);
        block.DrawPageNo(&dc, page, doc.GetPrintRect1(), doc.GetPrintRect2(), doc.GetPaperPlotWidth(),
                         doc.GetPaperPlotHeight());
        dc.SelectObject(oldFont);
        dc.SetMapMode(oldMode);
    };
    CWaitCursor wait;
    return PrintPages(job);
}

}  // namespace vx
