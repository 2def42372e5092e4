// The design program's application object, driven headless as the program starts it (on a
// hand-stepped clock, which the welcome dialog's timer runs on): its main window with menu 128,
// tool bar and status bar, the dialog library loaded from the program's folder, the build mark in
// the profile, Exit last in the File menu, and File Exit ending the loop with 0.
#include <gtest/gtest.h>

#include "design_app/DesignApp.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "tests/support/ProgramShell.h"

using namespace vx;
using namespace vx::programtest;

TEST(DesignApp, StartsToItsMainWindowAndEndsThroughFileExit) {
    OwnProfile profile;
    CManualTicks ticks;
    CTickSource* oldTicks = SetTickSource(&ticks);
    {
        BoxLog boxes;
        CVexaDesignApp app;
        ASSERT_TRUE(app.InitInstance());
        CMDIFrameWnd& main = *app.GetMainFrame();
        EXPECT_EQ(main.GetMenuId(), 128);
        EXPECT_EQ(main.GetWindowText(), "VexaDesign");
        ASSERT_FALSE(MenuBarLabels(main).empty());
        EXPECT_EQ(MenuBarLabels(main).front(), "File");
        EXPECT_FALSE(ToolTips(main).empty());
        ASSERT_NE(main.GetStatusBar(), nullptr);
        EXPECT_TRUE(app.GetDlgLibrary().IsLoaded());
        EXPECT_EQ(GetProfileString("VexaDesign", "LastBuild", ""), "1");
        EXPECT_TRUE(boxes.texts.empty());
        std::vector<std::string> file;
        for (const MenuItem& item : main.GetMenu().Items().front().items) file.push_back(item.caption);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file.back(), "E&xit");  // no stray test item after it

        ASSERT_TRUE(main.ChooseMenuItem(ID_APP_EXIT));
        EXPECT_EQ(app.Run(), 0);
        EXPECT_FALSE(main.IsWindow());
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    SetTickSource(oldTicks);
}
