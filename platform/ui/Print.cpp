#include "platform/ui/Print.h"

#include <algorithm>
#include <utility>

#include "platform/DrawCairoDC.h"
#include "platform/Format.h"

namespace vx {

namespace {

struct PrintHandlers {
    PrintDialogHandler print;
    PrintSetupHandler setup;
    PrinterDeviceFactory device;
};

PrintHandlers& Handlers() {
    thread_local PrintHandlers h;
    return h;
}

}  // namespace

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
    return std::exchange(Handlers().print, std::move(handler));
}

PrintSetupHandler SetPrintSetupHandler(PrintSetupHandler handler) {
    return std::exchange(Handlers().setup, std::move(handler));
}

PrinterDeviceFactory SetPrinterDeviceFactory(PrinterDeviceFactory factory) {
    return std::exchange(Handlers().device, std::move(factory));
}

bool DoPrintDialog(PrintRequest& request) {
    PrintRequest answer = request;
    if (!Handlers().print || !Handlers().print(answer)) return false;
    // The range stays inside the document's pages; an empty range prints nothing.
    if (request.flags & PD_NOPAGENUMS) {
        answer.fromPage = request.minPage;
        answer.toPage = request.maxPage;
    }
    if (answer.path.empty() || answer.fromPage < request.minPage || answer.toPage > request.maxPage ||
        answer.fromPage > answer.toPage)
        return false;
    request = answer;
    return true;
}

PrintResult PrintPages(const PrintJob& job) {
    PrintResult result;
    PrintRequest req;
    req.flags = job.flags;
    req.minPage = req.fromPage = 1;
    req.maxPage = req.toPage = std::max(1, job.pages);
    if (!DoPrintDialog(req)) return result;
    result.path = req.path;
    std::unique_ptr<CDC> device =
        Handlers().device ? Handlers().device(req.path, job.setup, job.dpi)
                          : std::make_unique<CPdfDC>(req.path, job.setup.PageWidthMm(), job.setup.PageHeightMm(), job.dpi);
    if (!device || device->StartDoc(job.name) <= 0) {
        result.outcome = PrintOutcome::Failed;
        result.message = Format(kFailedToPrint, req.path.c_str());
        return result;
    }
    CPrintInfo info;
    info.setup = job.setup;
    info.path = req.path;
    info.minPage = 1;
    info.maxPage = req.maxPage;
    info.fromPage = req.fromPage;
    info.toPage = req.toPage;
    CDC& dc = *device;
    int pages = 0;
    for (int page = req.fromPage; page <= req.toPage; ++page) {
        info.curPage = page;
        dc.StartPage();
        ++pages;
        info.rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        if (job.drawPage) job.drawPage(dc, info);
        dc.EndPage();
    }
    result.pages = pages;
    if (dc.EndDoc() <= 0) {
        result.outcome = PrintOutcome::Failed;
        result.message = Format(kFailedToPrint, req.path.c_str());
        return result;
    }
    result.outcome = PrintOutcome::Printed;
    return result;
}

bool DoPrintSetupDialog(PageSetup& setup) {
    PageSetup answer = setup;
    if (!Handlers().setup || !Handlers().setup(answer)) return false;
    if (!(answer.widthMm > 0.0) || !(answer.heightMm > 0.0)) return false;
    setup = answer;
    return true;
}

}  // namespace vx
