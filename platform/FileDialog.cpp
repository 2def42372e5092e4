/*
 * Routes file requests to one process-wide handler, or cancels them while it is empty.
 */
#include "platform/FileDialog.h"

namespace vx {

// A function-local static is ready even when another file's static initializer installs a handler.
static OpenFileHandler& Handler() {
    static OpenFileHandler h;
    return h;
}

bool HeadlessOpenFileDialog(const OpenFileRequest&, std::string&) { return false; }

bool OpenFileDialog(const OpenFileRequest& request, std::string& path) {
    OpenFileHandler& h = Handler();
    return h ? h(request, path) : HeadlessOpenFileDialog(request, path);
}

OpenFileHandler SetOpenFileHandler(OpenFileHandler handler) {
    OpenFileHandler old = Handler();
    Handler() = std::move(handler);
    return old;
}

}  // namespace vx
