#pragma once
// The binding's test seam: a program run under a display does what VEXA_GUI_SCRIPT says, step by
// step, as a user would, so that a test drives the real program end to end. Steps are separated
// by ";" and run in order, each once the program is idle (no message waiting, no modal window or
// box up, the main window enabled) and the step before it has had its effect:
//   Menu/Item       the main window's menu item, chosen through its menu bar ("File/Exit")
//   Preview:Label   the print preview's button of that label, clicked ("Preview:Print...")
//   Answer:Button   the next message box is answered so (Yes, No, OK, Cancel) without showing
//   Print:PATH      the next print dialog names PATH (after a turn of its own loop)
//   Open:PATH       the next file-open dialog names PATH
// What the run shows on stdout: the main window's menu titles once it is shown ("menus: File View
// Help"), each preview's page count ("preview: 9 pages"), each box answered ("box: TEXT -> No")
// and anything the script did not expect ("unexpected box: TEXT", which is cancelled, so that a
// run never waits for a user who is not there), and at the end the steps never run ("script: 2
// steps not run").
#include <chrono>
#include <deque>
#include <string>

namespace vx::wx {

struct ScriptStep {
    enum Kind { Menu, Preview, Answer, Print, Open } kind = Menu;
    std::string first, second;  // Menu: title and item; Preview: the label; others: the value
};

class CWxScript {
public:
    // The steps of VEXA_GUI_SCRIPT; none when it is not set.
    CWxScript();
    bool Active() const { return m_active; }
    // The next step, or null when the script has ended or it is not yet time for it.
    const ScriptStep* Due() const;
    void Done();
    size_t Left() const { return m_steps.size(); }
    // The answer a step gives to a box, a print or an open dialog: false when the next step is
    // not of that kind (the dialog is unexpected).
    bool Take(ScriptStep::Kind kind, std::string& value);

private:
    bool m_active = false;
    std::deque<ScriptStep> m_steps;
    std::chrono::steady_clock::time_point m_last;
};

}  // namespace vx::wx
