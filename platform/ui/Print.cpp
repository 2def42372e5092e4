#include "platform/ui/Print.h"

#include <utility>

namespace vx {

namespace {

struct PrintHandlers {
    PrintDialogHandler print;
    PrintSetupHandler setup;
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

bool DoPrintDialog(PrintRequest& request) {
    PrintRequest answer = request;
    if (!Handlers().print || !Handlers().print(answer)) return false;
    // The range stays inside the document's pages; an empty range prints nothing.
    if (answer.path.empty() || answer.fromPage < request.minPage || answer.toPage > request.maxPage ||
        answer.fromPage > answer.toPage)
        return false;
    request = answer;
    return true;
}

bool DoPrintSetupDialog(PageSetup& setup) {
    PageSetup answer = setup;
    if (!Handlers().setup || !Handlers().setup(answer)) return false;
    if (!(answer.widthMm > 0.0) || !(answer.heightMm > 0.0)) return false;
    setup = answer;
    return true;
}

}  // namespace vx
