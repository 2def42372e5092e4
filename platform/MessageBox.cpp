#include "platform/MessageBox.h"

#include <cstdio>

namespace vx {

static MessageBoxHandler& Handler() {
    static MessageBoxHandler h;
    return h;
}

int HeadlessMessageBox(const std::string& text, const std::string& caption, unsigned style) {
    if (!caption.empty()) std::fprintf(stderr, "[%s] ", caption.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
    unsigned kind = style & 0xF;
    return (kind == MB_YESNO || kind == MB_YESNOCANCEL) ? IDYES : IDOK;
}

int MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    MessageBoxHandler& h = Handler();
    return h ? h(text, caption, style) : HeadlessMessageBox(text, caption, style);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler old = Handler();
    Handler() = std::move(handler);
    return old;
}

}  // namespace vx
