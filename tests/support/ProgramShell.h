#pragma once
// Support for the programs' headless tests: a program's application object started as the
// program starts it, with every message box it shows collected (and answered OK), and the
// captions of its main window's menu bar and tool bar as a user reads them; and the round trip of a
// document vexa-batch saved through a program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/MessageBox.h"
#include "platform/ui/App.h"
#include "tests/support/BatchRun.h"

namespace vx::programtest {

// The profile of this test process alone while it lives. The test programs run their cases as
// parallel processes over one shared profile, where a program's start marks ("LastBuild") and
// recent files of one case would show in another.
class OwnProfile {
public:
    OwnProfile()
        : m_dir(std::filesystem::temp_directory_path() / ("vexa-profile-" + std::to_string(getpid()))) {
        if (const char* old = std::getenv("VEXA_PROFILE_DIR")) m_old = old;
        std::filesystem::remove_all(m_dir);
        ::setenv("VEXA_PROFILE_DIR", m_dir.c_str(), 1);
    }
    ~OwnProfile() {
        if (m_old.empty()) ::unsetenv("VEXA_PROFILE_DIR");
        else ::setenv("VEXA_PROFILE_DIR", m_old.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    OwnProfile(const OwnProfile&) = delete;
    OwnProfile& operator=(const OwnProfile&) = delete;

private:
    std::filesystem::path m_dir;
    std::string m_old;
};

// A hand-stepped clock for the window timers while it lives: a modal loop that waits for a timer
// (the design program's welcome dialog shows for four seconds at every start) moves the clock to
// the timer instead of sleeping until it is due. A test of what happens during a wait steps
// `ticks` itself.
class ManualClock {
public:
    ManualClock() : m_old(SetTickSource(&ticks)) {}
    ~ManualClock() { SetTickSource(m_old); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    CManualTicks ticks;

private:
    CTickSource* m_old;
};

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

// Ends a started program as the user does, its documents' changes discarded so that no save
// question stops it, and leaves `app` empty; a program whose window has gone is only exited.
template <class App> void CloseProgram(std::unique_ptr<App>& app) {
    if (!app) return;
    if (app->GetMainFrame() && app->GetMainFrame()->IsWindow()) {
        for (CDocument* d : app->GetDocuments()) d->SetModifiedFlag(false);
        app->GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app->Run();
    }
    app->ExitInstance();
    app.reset();
}

// A started program opens the document vexa-batch saved from `commandFile` (--codes 105,202), as
// File Open and a document named on the command line do, shows its summary and saves it under
// another name; vexa-batch opens that copy and writes the same model as from the first. A
// document that is not there is refused with its reason and leaves no document open.
inline void OpensAndSavesABatchDocument(CWinApp& app, const std::string& commandFile,
                                        const std::vector<std::string>& summaryHolds) {
    namespace fs = std::filesystem;
    const char* const kTime = "2026-12-14T09:05:03";
    const fs::path dir = fs::temp_directory_path() / ("vexa-program-doc-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto first = test::RunBatch(
        {"--time", kTime, "--codes", "105,202", "--save", "beam.vmd", "--write", "first.inp", commandFile}, dir);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;

    BoxLog boxes;
    EXPECT_EQ(app.OpenDocumentFile((dir / "missing.vmd").string()), nullptr);
    ASSERT_EQ(boxes.texts.size(), 1u) << ::testing::PrintToString(boxes.texts);
    EXPECT_NE(boxes.texts[0].find((dir / "missing.vmd").string()), std::string::npos) << boxes.texts[0];
    EXPECT_EQ(GetActiveDocument(), nullptr);
    boxes.texts.clear();

    CDocument* doc = app.OpenDocumentFile((dir / "beam.vmd").string());
    ASSERT_NE(doc, nullptr) << (boxes.texts.empty() ? "" : boxes.texts[0]);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
    EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 129);
    ASSERT_EQ(doc->GetViews().size(), 1u);
    CRecordDC dc;
    doc->GetViews().front()->OnDraw(dc);
    std::string shown;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text)) shown += p->text + "\n";
    for (const std::string& line : summaryHolds)
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;

    ASSERT_TRUE(doc->DoSave((dir / "copy.vmd").string()));
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
    const auto second = test::RunBatch({"--time", kTime, "--open", "copy.vmd", "--write", "second.inp"}, dir);
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(test::ReadWholeFile(dir / "second.inp"), test::ReadWholeFile(dir / "first.inp"));
    fs::remove_all(dir);
}

}  // namespace vx::programtest
