// The read-input dialog (modal type 1) on a project of nodes 1 and 2, with the command file a.inp
// of nodes 10 to 12. The user agrees to clear the project when asked, unless a test says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "dialogs/common/ReadInputDlg.h"
#include "dialogs/tests/DlgTestSupport.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

class ReadInputDlgTest : public DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        // The user agrees to the question before a clear; every other box is collected.
        SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            if (text.rfind("The project holds ", 0) == 0) return IDYES;
            boxes.push_back(text);
            return IDOK;
        });
        Read("NODEINS, 1, 2, 1, 0, 0, 0, 1.0");
        std::filesystem::create_directories(dir / "input");
        file = WriteFile("input/a.inp", "NODEINS, 10, 12, 1, 0, 0, 0, 1.0\n");
    }
    std::vector<int> Nodes() const {
        std::vector<int> nos;
        for (int no = 1; no <= 20; ++no)
            if (model->GetNodePtr(no)) nos.push_back(no);
        return nos;
    }
    // The dialog with the path typed and what `more` does, then OK.
    int ReadWith(const std::string& path, const std::function<void(CWnd&)>& more = {}) {
        PushModalScript([&](CWnd& w) {
            w.Type(1000, path);
            if (more) more(w);
            w.Click(IDOK);
        });
        return Modal(1);
    }
    std::string file;
};

TEST_F(ReadInputDlgTest, ClearOrNotDecidesWhatTheFileIsReadInto) {
    EXPECT_EQ(ReadWith(file, [](CWnd& w) { w.Click(1003); }), 1);
    EXPECT_EQ(Nodes(), (std::vector<int>{1, 2, 10, 11, 12}));
    EXPECT_TRUE(boxes.empty());
}

// The box is ticked whenever the dialog opens; a project that holds data is emptied only when the
// user says Yes to the question, which names what the project holds and the file.
TEST_F(ReadInputDlgTest, ClearingAProjectThatHoldsDataIsAskedFirst) {
    struct Row {
        int answer, result;
        std::vector<int> nodes;
    };
    const Row rows[] = {{IDYES, 1, {10, 11, 12}}, {IDNO, 1, {1, 2, 10, 11, 12}}, {IDCANCEL, 0, {1, 2}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer);
        NewProject(105);
        Read("NODEINS, 1, 2, 1, 0, 0, 0, 1.0");
        std::vector<std::string> asked;
        MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned style) {
            asked.push_back(text);
            EXPECT_EQ(style & 0xF, unsigned(MB_YESNOCANCEL));
            return r.answer;
        });
        EXPECT_EQ(ReadWith(file), r.result);
        SetMessageBoxHandler(old);
        EXPECT_EQ(Nodes(), r.nodes);
        EXPECT_EQ(asked, std::vector<std::string>{Format(kAskToClear, "2 nodes", file.c_str())});
    }
    // A new project holds nothing a clear would take away: no question.
    NewProject(105);
    EXPECT_EQ(ReadWith(file), 1);
    EXPECT_EQ(Nodes(), (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(boxes.empty());
}

// Every stored command text of the project, one after the other.
std::string StoredTexts(const CStructure& s) {
    std::string all;
    for (int code = 1; code <= 3000; ++code) {
        std::string text;
        s.GetASCIICommand(code, &text);
        all += text;
    }
    return all;
}

// The quick format reads the file without filing its lines under their groups; the normal one
// files them, as the stored texts show afterwards.
TEST_F(ReadInputDlgTest, FullLevelInTheQuickFormat) {
    EXPECT_EQ(ReadWith(file, [](CWnd& w) { w.SelectItem(1004, 2); }), 1);
    EXPECT_EQ(model->GetWarnLevel(), 2);
    EXPECT_NE(StoredTexts(*model).find("NODEINS, 10, 12"), std::string::npos);
    EXPECT_EQ(ReadWith(file,
                       [](CWnd& w) {
                           w.SelectItem(1004, 2);
                           w.Click(1212);
                       }),
              1);
    EXPECT_EQ(model->GetWarnLevel(), 2);
    EXPECT_EQ(StoredTexts(*model).find("NODEINS, 10, 12"), std::string::npos);
    EXPECT_EQ(Nodes(), (std::vector<int>{10, 11, 12}));
}

TEST_F(ReadInputDlgTest, TheRecentInputFilesAndTheCurrentFolder) {
    int rows = 0;
    std::string shown = "?";
    PushModalScript([&](CWnd& w) {
        rows = static_cast<CDialog&>(w).GetControl<CComboBox>(1000)->GetCount();
        shown = w.GetDlgItem(1000)->GetWindowText();
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(Modal(1), 0);
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(GetProfileString("Input files", "1"), "");

    const std::string other = WriteFile("b.inp", "\n");
    EXPECT_EQ(ReadWith(other), 1);
    EXPECT_EQ(ReadWith(file), 1);
    EXPECT_EQ(ReadWith(file), 1);
    EXPECT_EQ(GetProfileString("Input files", "1"), file);
    EXPECT_EQ(GetProfileString("Input files", "2"), other);
    EXPECT_EQ(GetProfileString("Input files", "3"), "");
    EXPECT_EQ(std::filesystem::current_path(), dir / "input");

    // The newest file is offered first.
    PushModalScript([&](CWnd& w) {
        shown = w.GetDlgItem(1000)->GetWindowText();
        w.Click(IDCANCEL);
    });
    Modal(1);
    EXPECT_EQ(shown, file);
}

TEST_F(ReadInputDlgTest, TheBrowserOffersInputFiles) {
    FileDialogRequest asked;
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        asked = r;
        path = file;
        return true;
    });
    PushModalScript([](CWnd& w) {
        w.Click(1001);
        w.Click(IDOK);
    });
    EXPECT_EQ(Modal(1), 1);
    EXPECT_EQ(asked.title, "Select ascii input file");
    EXPECT_EQ(asked.defaultExt, "inp");
    ASSERT_EQ(asked.filters.size(), 7u);
    EXPECT_EQ(asked.filters[0], (std::pair<std::string, std::string>("Input files (*.inp)", "*.inp")));
    EXPECT_EQ(asked.filters[6], (std::pair<std::string, std::string>("All files (*.*)", "*.*")));
    EXPECT_EQ(Nodes(), (std::vector<int>{10, 11, 12}));
}

// A file that cannot be read must not cost the project: nothing is cleared.
TEST_F(ReadInputDlgTest, AMissingFileLeavesTheProjectAsItWas) {
    const std::string missing = (dir / "missing.inp").string();
    EXPECT_EQ(ReadWith(missing), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{Format(kInputFileUnreadable, missing.c_str())});
    EXPECT_EQ(Nodes(), (std::vector<int>{1, 2}));
}

TEST_F(ReadInputDlgTest, WithoutAModelNothingIsRead) {
    PushModalScript([&](CWnd& w) {
        w.Type(1000, file);
        w.Click(IDOK);
    });
    EXPECT_EQ(library.DoModalDialog(1, nullptr, 0, nullptr), 0);
    EXPECT_EQ(Nodes(), (std::vector<int>{1, 2}));
}

}  // namespace
