#pragma once
// What printing needs besides the view that draws: the page set-up the program keeps (paper size
// and orientation), the print job's state that the view's page loop reads and writes
// (CPrintInfo), and the two platform dialogs of printing. Printing makes PDF pages: the print
// dialog names the file and the pages. Headless both dialogs ask an installable handler (tests);
// without one they are cancelled.
#include <functional>
#include <string>

#include "platform/DrawTypes.h"

namespace vx {

// The paper, as the print set-up dialog leaves it: the sheet's size as it stands in portrait and
// the orientation.
struct PageSetup {
    double widthMm = 210.0, heightMm = 297.0;  // A4
    bool landscape = false;
    // The page as printed, landscape turning the sheet.
    double PageWidthMm() const { return landscape ? heightMm : widthMm; }
    double PageHeightMm() const { return landscape ? widthMm : heightMm; }
};

// The print dialog's answers: the PDF file and the range of pages (1-based, inclusive).
struct PrintRequest {
    std::string path;
    int minPage = 1, maxPage = 1;
    int fromPage = 1, toPage = 1;
};

using PrintDialogHandler = std::function<bool(PrintRequest& request)>;
using PrintSetupHandler = std::function<bool(PageSetup& setup)>;
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);
PrintSetupHandler SetPrintSetupHandler(PrintSetupHandler handler);
// The dialogs: true on OK, with the request or the set-up changed as the user left it.
bool DoPrintDialog(PrintRequest& request);
bool DoPrintSetupDialog(PageSetup& setup);

// One print job or preview, from the view's preparation to its end.
struct CPrintInfo {
    bool preview = false;
    PageSetup setup;
    std::string path;                   // the PDF file (printing only)
    int minPage = 1, maxPage = 0xFFFF;  // the document's pages, as OnPreparePrinting sets them
    int fromPage = 1, toPage = 0xFFFF;  // the pages chosen
    int curPage = 1;                    // the page being printed or previewed
    // A view whose page count is not known beforehand clears this in OnPrepareDC to end the job.
    bool continuePrinting = true;
    CRect rectDraw;  // the page's printable area in logical units, set before OnPrint
    void SetMaxPage(int page) { maxPage = page, toPage = page; }
};

}  // namespace vx
