// The two programs' real application objects under a display (Xvfb): each shows its main window
// as an MDI frame with the menu bar, tool bar and status bar of its tables, and File Exit chosen
// from the menu bar ends its loop with 0.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/mdi.h>
#include <wx/wx.h>

#include "design_app/DesignApp.h"
#include "frame_app/FrameApp.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/wx/WxHost.h"
#include "platform/wx/tests/WxAppSettle.h"

using namespace vx;
using vx::wxtest::Settle;

namespace {

struct ProgramCase {
    const char* name;
    std::unique_ptr<CWinApp> (*make)();
    const char* title;
};

const ProgramCase kPrograms[] = {
    {"VexaFrame", [] { return std::unique_ptr<CWinApp>(std::make_unique<CVexaFrameApp>()); }, "VexaFrame"},
    {"VexaDesign", [] { return std::unique_ptr<CWinApp>(std::make_unique<CVexaDesignApp>()); }, "VexaDesign"},
};

TEST(WxPrograms, EachProgramShowsItsMainWindowAndEndsThroughFileExit) {
    for (const ProgramCase& program : kPrograms) {
        SCOPED_TRACE(program.name);
        std::vector<std::string> boxes;
        MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
        int code = -1;
        {
            wx::CWxHost host;
            std::unique_ptr<CWinApp> app = program.make();
            ASSERT_TRUE(app->InitInstance());
            Settle(*app);
            auto* mdi = dynamic_cast<wxMDIParentFrame*>(host.TopOf(*app->GetMainFrame()));
            ASSERT_NE(mdi, nullptr);
            EXPECT_TRUE(mdi->IsShown());
            EXPECT_EQ(mdi->GetTitle(), program.title);
            ASSERT_NE(mdi->GetMenuBar(), nullptr);
            EXPECT_EQ(mdi->GetMenuBar()->GetMenuLabelText(0), "File");
            ASSERT_NE(mdi->GetToolBar(), nullptr);
            EXPECT_GT(mdi->GetToolBar()->GetToolsCount(), 0u);
            ASSERT_NE(mdi->GetStatusBar(), nullptr);
            wxQueueEvent(mdi, new wxCommandEvent(wxEVT_MENU, mdi->GetMenuBar()->FindMenuItem("File", "Exit")));
            code = app->Run();
            EXPECT_FALSE(app->GetMainFrame()->IsWindow());
            app->ExitInstance();
        }
        SetMessageBoxHandler(old);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
}

}  // namespace
