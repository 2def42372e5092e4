/*
 * Routes message boxes and beeps through replaceable handlers, held with the program title in
 * function-local statics for the whole process. ShowKindMessage picks a style by kind and goes
 * through MessageBox, so an installed handler receives those boxes too.
 */
#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/StringTable.h"

namespace vx {

// Built on first call, so a handler can be installed even during another file's static
// initialization.
static MessageBoxHandler& Handler() {
    static MessageBoxHandler h;
    return h;
}

int HeadlessMessageBox(const std::string& text, const std::string& caption, unsigned style) {
    if (!caption.empty()) std::fprintf(stderr, "[%s] ", caption.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
    // The low four bits hold the buttons, the icon bits lie above: MB_YESNO | MB_ICONQUESTION is
    // 0x24, masked to 4, so the answer is IDYES.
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

static std::string& ProgramTitle() {
    static std::string title;
    return title;
}

void SetProgramTitle(const std::string& title) { ProgramTitle() = title; }

// The reference is to the live title: a later SetProgramTitle changes what its holder reads.
const std::string& GetProgramTitle() { return ProgramTitle(); }

void ShowKindMessage(int kind, int textId) {
    struct KindStyle {
        int kind;
        unsigned style;
    };
    // Keep in kind order: 1 question, 2 information, 3 warning, 4 error.
    static const KindStyle kStyles[] = {
        {1, MB_YESNO | MB_ICONQUESTION},
        {2, MB_OK | MB_ICONINFORMATION},
        {3, MB_OK | MB_ICONWARNING},
        {4, MB_OK | MB_ICONERROR},
    };
    for (const KindStyle& k : kStyles)
        if (k.kind == kind) {
            MessageBox(LoadResourceString(textId), GetProgramTitle(), k.style);
            return;
        }
}

static BeepHandler& Beeper() {
    static BeepHandler h;
    return h;
}

void MessageBeep() {
    // Calling an empty std::function throws, hence the test; without a handler the beep is silent.
    if (Beeper()) Beeper()();
}

BeepHandler SetBeepHandler(BeepHandler handler) {
    BeepHandler old = Beeper();
    Beeper() = std::move(handler);
    return old;
}

}  // namespace vx
