// The design program's application object, driven headless as the program starts it: its main
// window with menu 128, tool bar and status bar, the dialog library loaded from the program's
// folder, the build mark in the profile, a new project refused with its message, and File Exit
// ending the loop with 0.
#include <gtest/gtest.h>

#include "design_app/DesignApp.h"
#include "platform/Profile.h"
#include "tests/support/ProgramShell.h"

using namespace vx;
using namespace vx::programtest;

TEST(DesignApp, StartsToItsMainWindowRefusesANewProjectAndEndsThroughFileExit) {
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

    ASSERT_TRUE(Choose(app, ID_FILE_NEW));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"A new VexaDesign project is not available yet."});
    EXPECT_EQ(GetActiveDocument(), nullptr);

    ASSERT_TRUE(main.ChooseMenuItem(ID_APP_EXIT));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(main.IsWindow());
    EXPECT_EQ(app.ExitInstance(), 0);
}

// The document vexa-batch saved opens in the design program, shows its summary and saves; no
// menu holds an item for testing.
TEST(DesignApp, OpensAndSavesADocumentVexaBatchSaved) {
    CVexaDesignApp app;
    ASSERT_TRUE(app.InitInstance());
    for (const MenuItem& popup : app.GetMainFrame()->GetMenu().Items())
        for (const MenuItem& item : popup.items)
            EXPECT_EQ(item.caption.find("Test"), std::string::npos) << item.caption;
    OpensAndSavesABatchDocument(
        app, VEXA_TEST_DATA "/drawings/rect-beam.inp",
        {"Project: ", "beam.vmd", "     1 key sections", "     2 design setups", "     1 capacity charts"});
    app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.ExitInstance(), 0);
}
