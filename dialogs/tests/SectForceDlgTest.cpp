// The cross-section forces dialog (modal type 4), driven by control id as a user drives it: the
// lines Insert composes, OK replacing the given forces (checked in the model's listing of section
// forces and against the same text run through vexa-batch), export and import, and the input it
// refuses without changing the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/common/SectForceDlg.h"
#include "dialogs/tests/DlgTestSupport.h"
#include "platform/ui/Controls.h"
#include "tests/support/BatchRun.h"

using namespace vx;
using D = CSectForceDlg;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Key sections 1 and 2 on reference line 0, on which given forces act.
constexpr const char* kSections = "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"A\"\nDIM, 0, 1, 400, 600\n"
                                  "XSECT, 0, 2, 11, CONCR, 1, 1, 1, \"B\"\nDIM, 0, 2, 400, 600";
// The listing of the given forces of sections 1 and 2, combinations 1 to 9.
constexpr const char* kListForces = "OUTPUT, CONRES, 10, 2, 1, 0, 0, 1, 2, 1, 9, \"forces.lst\"\r\n";
constexpr const char* kSlsLine = "SECTFORCE, 3, SLS, 2, -1, -1500.00, 250.50, 0.00, 80.00, 0.00, 0.00\r\n";
constexpr const char* kSlsListed = "     0         2     3     Value   -1500.0      80.0       0.0     250.5";

class SectForceDlgTest : public dlgtest::DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        Read(kSections);
    }
    // Runs the dialog with `drive` on it and cancels it unless `drive` ended it (and said so in
    // `ended`); the end code.
    int Run(const std::function<void(CDialog&)>& drive) {
        PushModalScript([&](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            drive(dlg);
            if (!ended) dlg.EndDialog(IDCANCEL);
            ended = false;
        });
        return Modal(4);
    }
    // The model's listing of its given forces: the "Value" rows.
    std::string Forces() {
        std::filesystem::current_path(dir);
        std::string messages;
        const std::string line = kListForces;
        model->CommandConvert(&line, &messages, 0);
        std::string rows;
        std::ifstream in(dir / "forces.lst");
        for (std::string l; std::getline(in, l);)
            if (Has(l, "Value")) rows += l + "\n";
        return rows;
    }
    std::string Stored() const {
        std::string text;
        model->GetASCIICommand(D::kForceGroup, &text);
        return text;
    }
    // The file dialogs answer with this path; the requests they got.
    void AnswerFiles(const std::string& path) {
        SetFileDialogHandler([this, path](const FileDialogRequest& r, std::string& out) {
            requests.push_back(r);
            out = path;
            return true;
        });
    }
    std::vector<FileDialogRequest> requests;
    bool ended = false;
};

TEST_F(SectForceDlgTest, InsertComposesLinesAndOkReplacesTheForces) {
    std::vector<std::string> lines;
    std::string comb, text;
    bool permEnabledAtStart = true, permEnabled = false, permEnabledAfter = true;
    EXPECT_EQ(
        Run([&](CDialog& dlg) {
            EXPECT_EQ(dlg.GetDlgItemText(D::kIdText), "");
            EXPECT_EQ(dlg.GetControl<CComboBox>(D::kIdLimit)->GetText(0), "ULS");
            permEnabledAtStart = dlg.GetDlgItem(D::kIdPerm)->IsWindowEnabled();
            auto insert = [&] {
                const std::string before = dlg.GetDlgItemText(D::kIdText);
                dlg.Click(D::kIdInsert);
                lines.push_back(dlg.GetDlgItemText(D::kIdText).substr(before.size()));
            };
            insert();
            comb = dlg.GetDlgItemText(D::kIdComb);
            dlg.Click(D::kIdPermGiven);
            permEnabled = dlg.GetDlgItem(D::kIdPerm)->IsWindowEnabled();
            dlg.Type(D::kIdPerm, "7");
            insert();
            dlg.Click(D::kIdPermGiven);
            permEnabledAfter = dlg.GetDlgItem(D::kIdPerm)->IsWindowEnabled();
            insert();
            dlg.SelectItem(D::kIdLimit, 2);
            const std::pair<int, const char*> typed[] = {
                {D::kIdComb, "3"}, {D::kIdSection, "2"}, {D::kIdN, "-1500"}, {D::kIdMx, "250.5"}, {D::kIdVx, "80"}};
            for (const auto& [id, value] : typed) dlg.Type(id, value);
            insert();
            text = dlg.GetDlgItemText(D::kIdText);
            ended = dlg.Click(IDOK);
        }),
        IDOK);
    EXPECT_FALSE(permEnabledAtStart);
    EXPECT_TRUE(permEnabled);
    EXPECT_FALSE(permEnabledAfter);
    const std::vector<std::string> want = {
        "SECTFORCE, 1, ULS, 1, -1, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00\r\n",
        "SECTFORCE, 2, ULS, 1, 7, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00\r\n",
        "SECTFORCE, 3, ULS, 1, -1, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00\r\n",
        kSlsLine,
    };
    EXPECT_EQ(lines, want);
    EXPECT_EQ(comb, "2");
    EXPECT_EQ(Stored(), text);
    EXPECT_TRUE(Has(Forces(), kSlsListed)) << Forces();

    // Reopened, the dialog shows the stored text once; OK without a change leaves the forces.
    std::string shown;
    EXPECT_EQ(Run([&](CDialog& dlg) {
                  shown = dlg.GetDlgItemText(D::kIdText);
                  ended = dlg.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(Stored(), text);
    const std::string forces = Forces();
    EXPECT_EQ(std::count(forces.begin(), forces.end(), '\n'), 4) << forces;

    // The same text through vexa-batch lists the same forces.
    const std::filesystem::path job = dir / "job";
    std::filesystem::create_directories(job);
    std::ofstream(job / "forces.inp", std::ios::binary) << kSections << "\r\n" << text << kListForces;
    const test::BatchResult r = test::RunBatch({"--codes", "105,201", "forces.inp"}, job);
    EXPECT_TRUE(Has(r.out + r.err, "0 errors, 0 warnings")) << r.out << r.err;
    EXPECT_TRUE(Has(test::ReadWholeFile(job / "forces.lst"), kSlsListed));
}

TEST_F(SectForceDlgTest, OkReplacesForcesGivenEarlierAndCancelChangesNothing) {
    Read("SECTFORCE, 1, ULS, 1, -1, 10, 20, 0, 0, 0, 0\nSECTFORCE, 3, SLS, 2, -1, -1500, 250.5, 0, 80, 0, 0");
    ASSERT_TRUE(Has(Forces(), kSlsListed));
    // Cancel after an edit, and OK without one, leave the forces.
    const std::string stored = Stored();
    EXPECT_EQ(Run([&](CDialog& dlg) {
                  dlg.Type(D::kIdText, "SECTFORCE, 5, ULS, 1, -1, 1, 1, 1, 1, 1, 1\r\n");
                  ended = dlg.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Run([&](CDialog& dlg) { ended = dlg.Click(IDOK); }), IDOK);
    EXPECT_TRUE(Has(Forces(), kSlsListed));
    EXPECT_EQ(Stored(), stored);
    // A changed text replaces every force given earlier.
    EXPECT_EQ(Run([&](CDialog& dlg) {
                  dlg.Type(D::kIdText, "SECTFORCE, 1, ULS, 1, -1, 10, 20, 0, 0, 0, 0\r\n");
                  ended = dlg.Click(IDOK);
              }),
              IDOK);
    const std::string forces = Forces();
    EXPECT_FALSE(Has(forces, kSlsListed)) << forces;
    EXPECT_TRUE(Has(forces, "     0         1     1     Value      10.0       0.0       0.0      20.0")) << forces;
}

TEST_F(SectForceDlgTest, ExportThenImportAppendsTheLinesAgain) {
    const std::string file = (dir / "forces.frc").string();
    AnswerFiles(file);
    std::string text;
    Run([&](CDialog& dlg) {
        dlg.Click(D::kIdInsert);
        dlg.Click(D::kIdExport);
        dlg.Click(D::kIdImport);
        text = dlg.GetDlgItemText(D::kIdText);
    });
    const std::string line = "SECTFORCE, 1, ULS, 1, -1, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00\r\n";
    EXPECT_EQ(test::ReadWholeFile(file), line);
    EXPECT_EQ(text, line + line);
    ASSERT_EQ(requests.size(), 2u);
    for (const FileDialogRequest& r : requests) {
        EXPECT_EQ(r.defaultExt, "frc");
        EXPECT_EQ(r.fileName, "*.frc");
        EXPECT_EQ(r.filters.size(), 4u);
    }
    EXPECT_FALSE(requests[0].open);
    EXPECT_TRUE(requests[1].open);

    // A file of LF lines is read as well; each line gets CR LF.
    std::ofstream(file, std::ios::binary) << "SECTFORCE, 4, PLS, 2, -1, 1, 2, 3, 4, 5, 6\nSECTFORCE, 5, ULS, 1\n";
    Run([&](CDialog& dlg) {
        dlg.Click(D::kIdImport);
        text = dlg.GetDlgItemText(D::kIdText);
    });
    EXPECT_EQ(text, "SECTFORCE, 4, PLS, 2, -1, 1, 2, 3, 4, 5, 6\r\nSECTFORCE, 5, ULS, 1\r\n");
    EXPECT_TRUE(boxes.empty());
}

// Cut and Paste act on the text box and count as changes of the text, which OK then stores.
TEST_F(SectForceDlgTest, CutAndPasteChangeTheText) {
    const std::string line = "SECTFORCE, 1, ULS, 1, -1, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00\r\n";
    std::string afterCut;
    EXPECT_EQ(Run([&](CDialog& dlg) {
                  dlg.Click(D::kIdInsert);
                  dlg.GetControl<CEdit>(D::kIdText)->SetSel(0, -1);
                  dlg.Click(D::kIdCopy);
                  dlg.Click(D::kIdCut);
                  afterCut = dlg.GetDlgItemText(D::kIdText);
                  dlg.Click(D::kIdPaste);
                  dlg.Click(D::kIdPaste);
                  ended = dlg.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(afterCut, "");
    EXPECT_EQ(Stored(), line + line);
}

// Bad input: the message, the dialog stays open and the model keeps its forces and its text.
TEST_F(SectForceDlgTest, RefusedInputChangesNothing) {
    const std::string missing = (dir / "missing.frc").string();
    const std::string noFolder = (dir / "no-folder" / "out.frc").string();
    const struct {
        const char* what;
        std::function<void(CDialog&)> act;
        std::string message;
    } rows[] = {
        {"combination 36001",
         [](CDialog& d) {
             d.Type(D::kIdComb, "36001");
             d.Click(D::kIdInsert);
         },
         "Please enter an integer between 1 and 36000."},
        {"permanent -2",
         [](CDialog& d) {
             d.Click(D::kIdPermGiven);
             d.Type(D::kIdPerm, "-2");
             d.Click(D::kIdInsert);
         },
         "Please enter an integer between -1 and 36000."},
        {"OK with a bad field after a change",
         [](CDialog& d) {
             d.Type(D::kIdText, "SECTFORCE, 5, ULS, 1, -1, 1, 1, 1, 1, 1, 1\r\n");
             d.Type(D::kIdN, "x");
             d.Click(IDOK);
         },
         "Please enter a number."},
        {"import of a missing file",
         [&](CDialog& d) {
             AnswerFiles(missing);
             d.Click(D::kIdImport);
         },
         D::kCannotOpen},
        {"export to a folder that does not exist",
         [&](CDialog& d) {
             AnswerFiles(noFolder);
             d.Click(D::kIdExport);
         },
         std::string(D::kCannotOpen) + "\r\n" + noFolder},
    };
    Read("SECTFORCE, 3, SLS, 2, -1, -1500, 250.5, 0, 80, 0, 0");
    const std::string before = Forces(), stored = Stored();
    ASSERT_TRUE(Has(before, kSlsListed));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        boxes.clear();
        EXPECT_EQ(Run([&](CDialog& dlg) {
                      dlg.Type(D::kIdText, "SECTFORCE, 3, SLS, 2, -1, 1, 1, 1, 1, 1, 1\r\n");
                      row.act(dlg);
                  }),
                  IDCANCEL);
        EXPECT_EQ(boxes, std::vector<std::string>{row.message});
        EXPECT_EQ(Forces(), before);
        EXPECT_EQ(Stored(), stored);
    }
}

}  // namespace
