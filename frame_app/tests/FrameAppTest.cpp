// The frame program's application object, driven headless as the program starts it: its main
// window with menu 128, tool bar and status bar, the dialog library loaded from the program's
// folder, a new project made through the library's start dialog, and File Exit ending the loop
// with 0.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/ui/Dialog.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::programtest;

TEST(FrameApp, StartsToItsMainWindowMakesANewProjectAndEndsThroughFileExit) {
    BoxLog boxes;
    CVexaFrameApp app;
    ASSERT_TRUE(app.InitInstance());
    CMDIFrameWnd& main = *app.GetMainFrame();
    EXPECT_EQ(main.GetMenuId(), 128);
    EXPECT_EQ(main.GetWindowText(), "VexaFrame");
    EXPECT_EQ(MenuBarLabels(main), (std::vector<std::string>{"File", "View", "Help"}));
    EXPECT_EQ(ToolTips(main), (std::vector<std::string>{"New", "Open", "Save", "Cut", "Copy", "Paste", "Print",
                                                        "Document setup", "Auto document update", "Frame", "About"}));
    ASSERT_NE(main.GetStatusBar(), nullptr);
    EXPECT_TRUE(app.GetDlgLibrary().IsLoaded());
    EXPECT_TRUE(boxes.texts.empty());

    // The library's start dialog, closed by OK with its defaults.
    std::string caption;
    PushModalScript([&](CWnd& w) {
        caption = w.GetWindowText();
        static_cast<CDialog&>(w).Click(IDOK);
    });
    ASSERT_TRUE(Choose(app, ID_FILE_NEW));
    EXPECT_EQ(caption, "Start new project");
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
    auto* doc = dynamic_cast<CVexaFrameDoc*>(GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetStructure()->GetName(), "New project");
    EXPECT_EQ(doc->GetStructure()->GetConcrCode(), 105);
    EXPECT_EQ(main.GetMenuId(), 129);

    ASSERT_TRUE(main.ChooseMenuItem(ID_APP_EXIT));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(main.IsWindow());
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_FALSE(app.GetDlgLibrary().IsLoaded());
}

// The document vexa-batch saved opens in the frame program, shows its report (automatic update
// off: the front page alone) and saves.
TEST(FrameApp, OpensAndSavesADocumentVexaBatchSaved) {
    CVexaFrameApp app;
    ASSERT_TRUE(app.InitInstance());
    OpensAndSavesABatchDocument(app, VEXA_TEST_DATA + "/drawings/rect-beam.inp",
                                {"        VexaFrame analysis document"});
    app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.ExitInstance(), 0);
}

// The document binds its model to a model base (base 1) and a result base (base 2) of the frame
// program and the model's number. Its end closes the model base and keeps its files, and removes
// the files of the result base, the project's scratch base; a binding never named removes nothing.
TEST(FrameDocBases, TheModelIsBoundToBothBasesAndOnlyTheResultBasesFilesGoWithTheDocument) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vexa-frame-doc-bases-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        CVexaFrameDoc unnamed;
        CVexaBase* model = unnamed.GetStructure()->GetDatabasePtr();
        CVexaBase* results = unnamed.GetStructure()->GetResBasePtr();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(results, nullptr);
        EXPECT_NE(model, results);
        struct Want {
            CVexaBase* base;
            int no;
        };
        for (const Want& w : {Want{model, 1}, Want{results, 2}}) {
            EXPECT_EQ(w.base->GetBaseNo(), w.no);
            EXPECT_EQ(w.base->GetActiveApp(), 2) << w.no;
            EXPECT_EQ(w.base->GetStructureNo(), unnamed.GetStructure()->GetNo()) << w.no;
            EXPECT_TRUE(w.base->GetBaseName().empty()) << w.no;
        }
        // Unnamed, the bindings stand for no base: nothing opens through them.
        EXPECT_FALSE(results->OpenVexaBase());
    }
    std::vector<fs::path> modelFiles, resultFiles;
    {
        CVexaFrameDoc doc;
        CVexaBase& model = *doc.GetStructure()->GetDatabasePtr();
        CVexaBase& results = *doc.GetStructure()->GetResBasePtr();
        ASSERT_TRUE(model.OpenNewBase((dir / "model").string())) << model.LastError();
        ASSERT_TRUE(model.CloseBase());
        ASSERT_TRUE(model.OpenExistingBase((dir / "model.GDD").string(), 0)) << model.LastError();
        ASSERT_TRUE(results.OpenNewBase((dir / "results").string())) << results.LastError();
        ASSERT_TRUE(results.CloseBase());
        for (const auto& e : fs::directory_iterator(dir))
            (e.path().stem() == "model" ? modelFiles : resultFiles).push_back(e.path());
        ASSERT_FALSE(modelFiles.empty());
        ASSERT_FALSE(resultFiles.empty());
    }
    for (const fs::path& f : modelFiles) EXPECT_TRUE(fs::exists(f)) << f;
    for (const fs::path& f : resultFiles) EXPECT_FALSE(fs::exists(f)) << f;
    fs::remove_all(dir);
}
