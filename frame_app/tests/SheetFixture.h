#pragma once
// What the tests of the model window's sheets share: a project vexa-batch saved in a folder of the
// test's own, opened headless in the frame program with its model window; a sheet opened from the
// model window's menu; a page driven by control id; and the same listings written by the project
// and by vexa-batch. The message boxes are answered with `answer` unless the fixture answers them
// its own way; CloseProgram puts the old handler back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/InputSheet.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "tests/support/BatchRun.h"

namespace vx::sheettest {

// One step on a page, as a user does it.
struct Step {
    int id;
    const char* typed;  // null: a click
    int item = -1;      // >= 0: that item chosen in the list `id`
};

// Each line of a command file in order, with its line end.
template <class Each> void ForEachLine(const std::string& file, Each each) {
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find('\n', start);
        end = end == std::string::npos ? file.size() : end + 1;
        each(file.substr(start, end - start));
        start = end;
    }
}

// A command file without its lines that start with one of `keywords`.
inline std::string WithoutLines(const std::string& file, std::initializer_list<const char*> keywords) {
    std::string out;
    ForEachLine(file, [&](const std::string& line) {
        bool drop = false;
        for (const char* k : keywords) drop = drop || line.rfind(k, 0) == 0;
        if (!drop) out += line;
    });
    return out;
}

class SheetTest : public ::testing::Test {
protected:
    // ---- Opening, in this order
    // The test's folder "vexa-NAME-PID" in the temporary folder, made empty.
    void NewFolder(const std::string& name) {
        m_dir = std::filesystem::temp_directory_path() / ("vexa-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    // vexa-batch saves the project `project` that the command file `input` (in the folder, or a
    // path) makes.
    void SaveProject(const std::string& project, const std::string& input) {
        const auto batch = test::RunBatch({"--save", project, input}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    }
    // The message boxes go to `handler` until CloseProgram; by default their texts are kept in
    // `texts` and each is answered with `answer`.
    void AnswerBoxes(MessageBoxHandler handler) { m_oldBoxes = SetMessageBoxHandler(std::move(handler)); }
    void AnswerBoxes() {
        AnswerBoxes([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return answer;
        });
    }
    void StartProgram() { ASSERT_TRUE(app.InitInstance()); }
    // The project opened in the started program, its model window open; the box texts shown so
    // far forgotten.
    void OpenModelWindow(const std::string& project) {
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path(project)));
        ASSERT_NE(doc, nullptr);
        view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        texts.clear();
    }
    // All three: the boxes answered by default, the program started, `project` opened in it.
    void OpenProject(const std::string& project) {
        AnswerBoxes();
        ASSERT_NO_FATAL_FAILURE(StartProgram());
        ASSERT_NO_FATAL_FAILURE(OpenModelWindow(project));
    }

    // ---- Closing
    // The model window closed (the two dialogs its close may show answered OK), the project let go
    // unsaved, the program ended and the message boxes back with the old handler.
    void CloseProgram() {
        ClearModalScripts();
        for (int i = 0; i < 2; ++i) PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        ClearModalScripts();
        if (doc) doc->SetModifiedFlag(false);
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
        SetMessageBoxHandler(m_oldBoxes);
    }
    void RemoveFolder() { std::filesystem::remove_all(m_dir); }

    // ---- The project and its sheets
    const std::filesystem::path& Folder() const { return m_dir; }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    CStructure& Project() { return *doc->GetStructure(); }
    // The text the project holds under a group code.
    std::string Stored(int code) {
        std::string text;
        Project().GetASCIICommand(code, &text);
        return text;
    }
    // The frame of the sheet a model-window command opens, opened from the menu when it is not.
    template <class Frame> Frame* SheetFrame(int command) {
        if (!wnd->GetInputSheet(command)) {
            wnd->ChooseMenuItem(command);
            PumpMessages();
        }
        return dynamic_cast<Frame*>(wnd->GetInputSheet(command));
    }
    // A sheet's page of tab `index`, made the active page (null without the sheet).
    template <class Sheet> static CInputPage* TabOf(Sheet* sheet, int index) {
        if (!sheet) return nullptr;
        sheet->SetActivePage(index);
        return sheet->GetInputPage(index);
    }
    void Do(CPropertyPage* page, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            const bool done = s.item >= 0 ? page->SelectItem(s.id, s.item)
                              : s.typed   ? page->Type(s.id, s.typed)
                                          : page->Click(s.id);
            EXPECT_TRUE(done) << s.id;
        }
    }
    // What a fixture sets back on a page before Compose's steps (its fields as a new page has them).
    virtual void ResetFields(CInputPage* page) { (void)page; }
    // The steps done on an emptied page, then Insert!: the text it composed.
    std::string Compose(CInputPage* page, const std::vector<Step>& steps) {
        page->SetCommandText("");
        page->WriteTextControl();
        ResetFields(page);
        Do(page, steps);
        EXPECT_TRUE(page->Click(CInputPage::kIdInsert));
        return page->GetCommandText();
    }

    // ---- The same listings two ways
    // The listings `codes` of the whole model, as the project writes them into `file`.
    std::string ProjectListings(const std::vector<int>& codes, const std::string& file) {
        const std::string lines = test::ListingLines(codes, Path(file));
        std::string messages;
        Project().CommandConvert(&lines, &messages, 0, 0);
        return test::ReadWholeFile(Path(file));
    }
    // The same listings, as vexa-batch writes them after the command file `input`.
    std::string BatchListings(const std::string& input, const std::vector<int>& codes, const std::string& file) {
        EXPECT_TRUE(WriteTextFile(Path(file + ".inp"), input + test::ListingLines(codes, Path(file))));
        const auto batch = test::RunBatch({file + ".inp"}, m_dir);
        EXPECT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        return test::ReadWholeFile(Path(file));
    }

    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CVexaFrameView* view = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> texts;
    int answer = IDYES;

private:
    std::filesystem::path m_dir;
    MessageBoxHandler m_oldBoxes;
};

}  // namespace vx::sheettest
