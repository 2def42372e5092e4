#pragma once
// Support for the programs' headless tests: a program's application object started as the
// program starts it, with every message box it shows collected (and answered OK), and the
// captions of its main window's menu bar and tool bar as a user reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/ui/App.h"

namespace vx::programtest {

// Collects the texts of the message boxes shown while it lives.
class BoxLog {
public:
    BoxLog() {
        m_old = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return IDOK;
        });
    }
    ~BoxLog() { SetMessageBoxHandler(m_old); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    std::vector<std::string> texts;

private:
    MessageBoxHandler m_old;
};

// The captions of the menu bar's pop-ups, without "&".
inline std::vector<std::string> MenuBarLabels(CMDIFrameWnd& frame) {
    std::vector<std::string> labels;
    for (const MenuItem& item : frame.GetMenu().Items())
        if (item.popup) labels.push_back(MenuLabel(item.caption));
    return labels;
}

// The tips of the tool bar's buttons, separators left out.
inline std::vector<std::string> ToolTips(CMDIFrameWnd& frame) {
    std::vector<std::string> tips;
    if (const CToolBar* bar = frame.GetToolBar())
        for (const ToolButton& b : bar->GetButtons())
            if (!b.IsSeparator()) tips.push_back(b.tip);
    return tips;
}

// A menu choice as the user makes it, and what it set off.
inline bool Choose(CWinApp& app, int id) {
    const bool ok = app.GetMainFrame()->ChooseMenuItem(id);
    app.Run();
    return ok;
}

}  // namespace vx::programtest
