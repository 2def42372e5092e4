#pragma once
// One entry point for message boxes. Headless (the default), the box text goes to stderr and the
// box answers OK or Yes; tests and the GUI install their own handler.
#include <functional>
#include <string>

namespace vx {

// Box styles (combinable) and answers, with the platform's usual values.
enum : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

using MessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, unsigned style)>;

// Shows a box and returns the answer.
int MessageBox(const std::string& text, const std::string& caption = "", unsigned style = MB_OK);
// Installs a handler; an empty one restores the headless default. Returns the previous handler.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
// The headless default: text to stderr, answer OK (or Yes for a Yes/No box).
int HeadlessMessageBox(const std::string& text, const std::string& caption, unsigned style);

// The running program's name ("VexaDesign"), set once at its start; the caption of the boxes that
// speak for the program itself. Empty until a program sets it (vexa-batch never does).
void SetProgramTitle(const std::string& title);
const std::string& GetProgramTitle();

// A box of a string-table text under the program's title, by kind: 1 a Yes/No question, 2
// information, 3 a warning, 4 an error; any other kind shows nothing. The answer is not kept.
void ShowKindMessage(int kind, int textId);

// The default beep of a failed user action. Headless it only counts through an installed handler
// (tests); a window system installs its own bell. Returns the previous handler.
void MessageBeep();
using BeepHandler = std::function<void()>;
BeepHandler SetBeepHandler(BeepHandler handler);

}  // namespace vx
