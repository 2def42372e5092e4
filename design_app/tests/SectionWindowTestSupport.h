#pragma once
// What the tests of the design program's dialogs share: a message-box handler that records every
// box and answers a question from a queue (OK for a message); the lines of a command text that
// start with a head; and SectionWindowTest, the fixture of the cross-section window's sheets, which
// opens a project vexa-batch saved in the design program, shows its cross-section window, runs a
// sheet of the window on a script and closes it all again after the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design_app/DesignApp.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "tests/support/BatchRun.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

namespace vx::windowtest {

struct Box {
    std::string text, caption;
    unsigned style;
};

// Records each box in `boxes`; a yes/no question (and with `yesNoCancel` a yes/no/cancel one)
// takes the next of `answers` (test::QueuedAnswer), any other box OK.
inline MessageBoxHandler AnswerFrom(std::vector<Box>& boxes, std::deque<int>& answers, bool yesNoCancel = false) {
    return [&boxes, &answers, yesNoCancel](const std::string& text, const std::string& caption, unsigned style) -> int {
        boxes.push_back({text, caption, style});
        const unsigned kind = style & 0xF;
        if (kind != MB_YESNO && !(yesNoCancel && kind == MB_YESNOCANCEL)) return IDOK;
        return test::QueuedAnswer(answers, text);
    };
}

// The lines of a command text that start with `head`, without their line ends.
inline std::vector<std::string> LinesStarting(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(head, 0) == 0) out.push_back(line);
    }
    return out;
}

class SectionWindowTest : public ::testing::Test {
protected:
    // Boxes answered from `answers`, the clock at `now`, the design program's profile and an empty
    // folder `dirName` (with the process id) for the project.
    void Begin(const std::string& dirName, const LocalTime& now, bool yesNoCancel = false) {
        m_oldBox = SetMessageBoxHandler(AnswerFrom(boxes, answers, yesNoCancel));
        SetClock([now] { return now; });
        SetProfileName("VexaDesign");
        ClearModalScripts();
        dir = std::filesystem::temp_directory_path() / (dirName + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // The project vexa-batch makes with `args` (which save it as p.vmd), opened in the design
    // program with its cross-section window; the boxes shown so far are forgotten.
    void OpenProject(const std::vector<std::string>& args) {
        const auto run = test::RunBatch(args, dir);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder(VEXA_DESIGN_STUB_DLG_DIR);
        ASSERT_TRUE(app->InitInstance());
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "p.vmd").string()));
        ASSERT_NE(doc, nullptr);
        model = doc->GetStructure();
        ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS));
        Pump();
        w = Window();
        ASSERT_TRUE(w && w->IsWindow());
        boxes.clear();
    }
    void TearDown() override {
        if (w && w->IsWindow()) w->DestroyWindow();
        if (app) programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        SetMessageBoxHandler(m_oldBox);
        SetClock({});
        std::filesystem::remove_all(dir);
    }
    static void Pump() {
        while (PumpMessages()) {}
    }
    // Opens the sheet of the window's menu item `menuId` on the window's section and runs `drive`
    // on it; the sheet is cancelled unless `drive` ended it.
    template <class Sheet> void RunSheet(int menuId, const std::function<void(Sheet&)>& drive) {
        bool ran = false;
        PushModalScript([&](CWnd& wnd) {
            auto& sheet = dynamic_cast<Sheet&>(wnd);
            ran = true;
            drive(sheet);
            if (sheet.IsWindow() && !sheet.IsSettled()) sheet.PressCancel();
        });
        ASSERT_TRUE(w->ChooseMenuItem(menuId));
        Pump();
        ClearModalScripts();
        EXPECT_TRUE(ran);
    }
    // The cross-section window of the active view; null when none shows.
    CSectionDesignDlg* Window() const {
        CMDIChildWnd* child = app->GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        return view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
    }

    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    std::vector<Box> boxes;
    std::deque<int> answers;
    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    CSectionDesignDlg* w = nullptr;
    std::filesystem::path dir;

private:
    MessageBoxHandler m_oldBox;
};

}  // namespace vx::windowtest
