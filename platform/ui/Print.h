#pragma once
// What printing needs besides the view that draws: the page set-up the program keeps (paper size
// and orientation), the print job's state that the view's page loop reads and writes
// (CPrintInfo), the two platform dialogs of printing, and the print job any window runs
// (PrintPages). Printing makes PDF pages: the print
// dialog names the file and the pages. Headless both dialogs ask an installable handler (tests);
// without one they are cancelled.
#include <functional>
#include <memory>
#include <string>

#include "platform/DrawTypes.h"

namespace vx {

class CDC;

// The box when the printer's file cannot be written.
inline constexpr const char* kFailedToPrint = "Failed to print the document: %s cannot be written.";
// Flags of the print dialog, with the platform's usual values: without a selection and without
// page numbers the user can only print the whole job.
enum : unsigned { PD_NOSELECTION = 0x4, PD_NOPAGENUMS = 0x8 };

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
    unsigned flags = 0;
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

// A print job of any window: the print dialog with the flags, then the printer device (PDF pages
// at dpi with the page set-up), StartDoc(name), each page drawn by drawPage, EndDoc.
struct PrintJob {
    std::string name;  // the job's name: the document's title
    PageSetup setup;
    unsigned flags = PD_NOSELECTION | PD_NOPAGENUMS;
    int pages = 1;
    double dpi = 600.0;
    std::function<void(CDC& dc, CPrintInfo& info)> drawPage;
};
enum class PrintOutcome { Printed, Cancelled, Failed };
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    std::string message;  // why it failed, for the caller to report
    std::string path;
    int pages = 0;
};
PrintResult PrintPages(const PrintJob& job);

// The printer device of PrintPages: by default PDF pages in the request's file; a test or a
// binding may put its own device in place (null from the factory fails the job). Returns the
// previous factory.
using PrinterDeviceFactory =
    std::function<std::unique_ptr<CDC>(const std::string& path, const PageSetup& setup, double dpi)>;
PrinterDeviceFactory SetPrinterDeviceFactory(PrinterDeviceFactory factory);

}  // namespace vx
