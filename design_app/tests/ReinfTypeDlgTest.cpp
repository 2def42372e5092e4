// The reinforcement and shear reinforcement types dialogs driven headless by control id on a
// model whose reinforcement types are 1 (1Ø16c150), 2 (2Ø12c100) and 4 (5x(1Ø25)), for a group
// whose candidates are types 1 and 2. What OK sends to the model is compared with the same lines
// run through vexa-batch. Every box and file dialog is answered by the test's handlers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/ReinfType.h"
#include "design_app/convert/DesignConvert.h"
#include "design_app/section_sheets/ReinfTypeDlg.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/ShellDialogs.h"
#include "model/Structure.h"
#include "platform/TextFile.h"
#include "platform/tests/UiTestSupport.h"
#include "tests/support/BatchRun.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using D = CReinfTypeDlg;
using S = CShearReinfTypeDlg;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of a text that start with `head`.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    for (const std::string& l : SplitLines(text))
        if (l.rfind(head, 0) == 0) out.push_back(l);
    return out;
}

// Whether a modal window's loop was ended (by OK or Cancel).
struct EndProbe : CWnd {
    static bool Ended(const CWnd& w) { return (w.*(&EndProbe::IsModalLoopEnded))(); }
};

class ReinfTypeDlgs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir = fs::temp_directory_path() / ("vexa-reinf-type-dlg-" + std::to_string(getpid()));
        fs::create_directories(dir);
        model.SetConcrCode(105);
        model.SetSteelCode(202);
        model.CreateDefaultContents(2, 0);
        model.EmptyReinfTypeList();
        model.EmptyShearReinfTypeList();
        std::string messages;
        const std::string lines = "RETYP, 1, 2, 1, 16, 150\r\nRETYP, 2, 2, 2, 12, 100\r\nRETYP, 4, 1, 5, 1, 25\r\n";
        ASSERT_GE(model.CommandConvert(&lines, &messages, 0), -1) << messages;
        for (int no : {1, 2}) group.push_back(std::make_unique<CReinfType>(*model.GetReinfTypePtr(no)));
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& r, std::string& path) {
            fileRequests.push_back(r);
            if (answers.empty()) return false;
            path = answers.front();
            answers.erase(answers.begin());
            return true;
        });
    }
    void TearDown() override {
        SetFileDialogHandler(m_oldFiles);
        fs::remove_all(dir);
        UiTest::TearDown();
    }
    // Runs the dialog with `drive`, which ends it (else it is cancelled); the end code.
    int Run(D& dlg, const std::function<void(D&)>& drive) {
        dlg.m_pStructure = &model;
        PushModalScript([&](CWnd&) {
            drive(dlg);
            if (dlg.IsWindow() && !EndProbe::Ended(dlg)) dlg.EndDialog(IDCANCEL);
        });
        const int code = dlg.DoModal();
        ClearModalScripts();
        return code;
    }
    static std::vector<std::string> Lines(const D& dlg, int id) {
        std::vector<std::string> out;
        auto* list = dlg.GetControl<CListBox>(id);
        for (int i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    std::vector<int> ModelTypes() const {
        std::vector<int> out;
        for (const CReinfType* t : *model.GetReinfTypeList()) out.push_back(t->GetNo());
        return out;
    }
    // Types the values into the edits 1120 on (or the shear edits) and the number into 1007.
    static void Input(D& dlg, const std::vector<int>& ids, int no, const std::vector<std::string>& values) {
        dlg.Type(D::kIdNewNo, std::to_string(no));
        for (size_t i = 0; i < values.size(); ++i) dlg.Type(ids[i], values[i]);
    }
    // The errors-and-warnings dialog's texts when it opens next.
    void ExpectErrAndWar(std::string* errors, std::string* warnings) {
        PushModalScript([errors, warnings](CWnd& w) {
            auto& box = dynamic_cast<CDialog&>(w);
            *errors = box.GetDlgItemText(CErrAndWarDlg::kIdErrors);
            *warnings = box.GetDlgItemText(CErrAndWarDlg::kIdWarnings);
            box.EndDialog(IDOK);
        });
    }

    CResourceGuard resources{DesignResources()};
    CStructure model{2};
    CReinfTypeDlg::TypeList group;
    fs::path dir;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> answers;
    FileDialogHandler m_oldFiles;
    const std::vector<int> values{D::kIdValue1, D::kIdValue1 + 1, D::kIdValue1 + 2, D::kIdValue1 + 3};
};

TEST_F(ReinfTypeDlgs, OpensOnTheKindOfTheGroupsTypesWithTheFirstFreeNumber) {
    D dlg;
    dlg.m_pCallerTypes = &group;
    Run(dlg, [&](D& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(D::kIdKindCentre));
        EXPECT_EQ(Lines(d, D::kIdActualList), (std::vector<std::string>{"No. 1: 1Ø16c150", "No. 2: 2Ø12c100"}));
        EXPECT_EQ(Lines(d, D::kIdProjectList), (std::vector<std::string>{"No. 1: 1Ø16c150", "No. 2: 2Ø12c100"}));
        EXPECT_EQ(d.GetDlgItemText(D::kIdNewNo), "3");
        EXPECT_EQ(d.GetDlgItemText(D::kIdValue1), "1");
        EXPECT_EQ(d.GetDlgItemText(D::kIdValue1 + 1), "25");
        EXPECT_EQ(d.GetDlgItemText(D::kIdValue1 + 2), "200");
        EXPECT_EQ(d.GetDlgItemText(D::kIdLabel1 + 2), "Centre distance:");
        EXPECT_FALSE(d.GetDlgItem(D::kIdValue1 + 3)->IsWindowVisible());
        // Choosing an actual line puts its values into the edits.
        d.SelectItem(D::kIdActualList, 1);
        EXPECT_EQ(d.GetDlgItemText(D::kIdValue1), "2");
        EXPECT_EQ(d.GetDlgItemText(D::kIdValue1 + 1), "12");
        EXPECT_EQ(d.GetDlgItemText(D::kIdValue1 + 2), "100");
        // The kind of area: its labels with the star, its note.
        d.Click(D::kIdKindArea);
        EXPECT_EQ(d.GetDlgItemText(D::kIdLabel1 + 1), "Bars pr. bundle:*");
        EXPECT_EQ(d.GetDlgItemText(D::kIdUnit1), "mm2");
        EXPECT_TRUE(d.GetDlgItem(D::kIdAreaNote)->IsWindowVisible());
        EXPECT_EQ(d.GetDlgItemText(D::kIdValue1), "2000");
    });
    for (int shape : {0, 3}) {
        SCOPED_TRACE(shape);
        D empty;
        empty.m_nSectionShape = shape;
        Run(empty, [&](D& d) {
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kIdKindBundles));
            EXPECT_TRUE(Lines(d, D::kIdActualList).empty());
            EXPECT_EQ(Lines(d, D::kIdProjectList), std::vector<std::string>{"No. 4: 5x(1Ø25)"});
            EXPECT_EQ(d.GetDlgItemText(D::kIdValue1), "5");
            EXPECT_EQ(d.GetDlgItemText(D::kIdValue1 + 1), "1");
            EXPECT_EQ(d.GetDlgItemText(D::kIdValue1 + 2), "25");
            EXPECT_EQ(d.GetDlgItem(D::kIdKindArea)->IsWindowEnabled(), shape != 3);
        });
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReinfTypeDlgs, InsertRefusesInputByTheFirstFailingCheck) {
    const struct Row {
        const char* what;
        int kind;  // radio id
        int no;
        std::vector<std::string> values;
        const char* message;  // "" for none
        const char* added;    // the project line added, "" for none
    } rows[] = {
        {"1.3 bars",
         D::kIdKindCentre,
         3,
         {"1.3", "20", "150"},
         "You must give whole or half bars in each bundle. The number of bars must be between 0 and 4.",
         ""},
        {"no bars",
         D::kIdKindCentre,
         3,
         {"0", "20", "150"},
         "You must give whole or half bars in each bundle. The number of bars must be between 0 and 4.",
         ""},
        {"4.5 bars",
         D::kIdKindCentre,
         3,
         {"4.5", "20", "150"},
         "You must give whole or half bars in each bundle. The number of bars must be between 0 and 4.",
         ""},
        {"number used", D::kIdKindCentre, 2, {"1", "20", "150"}, "The type no. is already used in this project.", ""},
        {"number 0", D::kIdKindCentre, 0, {"1", "20", "150"}, "The reinforcement type no. must be higher than 0.", ""},
        {"data of type 1",
         D::kIdKindCentre,
         5,
         {"1", "16", "150"},
         "An other reinforcement type has the same reinforcement data.",
         ""},
        {"no diameter", D::kIdKindCentre, 3, {"1", "0", "150"}, "The bar diameter must be larger than 0 mm.", ""},
        {"no area",
         D::kIdKindArea,
         3,
         {"0", "1", "16", "200"},
         "You must give a reinforcement area larger than zero.",
         ""},
        {"no spacing", D::kIdKindCentre, 3, {"1", "20", "0"}, "The centre distance must be larger than zero.", ""},
        {"no bundles",
         D::kIdKindBundles,
         3,
         {"0", "1", "25"},
         "You must give a number of bundles larger than zero.",
         ""},
        {"1.5 bars", D::kIdKindCentre, 3, {"1.5", "20", "150"}, "", "No. 3: 1.5Ø20c150"},
        {"one bundle",
         D::kIdKindBundles,
         5,
         {"1", "1", "25"},
         "You have specified only one bundle in this reinf. type. The cc will be set to 0.0. This leads to inaccurate "
         "crack width calculations for the actual reinf. groups.",
         "No. 5: 1x(1Ø25)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        D dlg;
        dlg.m_pCallerTypes = &group;
        Run(dlg, [&](D& d) {
            d.Click(r.kind);
            const std::vector<std::string> before = Lines(d, D::kIdProjectList);
            Input(d, values, r.no, r.values);
            d.Click(D::kIdInsert);
            EXPECT_EQ(boxes, *r.message ? std::vector<std::string>{r.message} : std::vector<std::string>{});
            std::vector<std::string> after = before;
            if (*r.added) after.push_back(r.added);
            EXPECT_EQ(Lines(d, D::kIdProjectList), after);
        });
    }
    EXPECT_EQ(ModelTypes(), (std::vector<int>{1, 2, 4}));
}

TEST_F(ReinfTypeDlgs, ProjectTypesSortByAreaKeysThatGrowWithTheDiameter) {
    D dlg;
    Run(dlg, [&](D& d) {
        Input(d, values, 5, {"1", "1", "25"});
        d.Click(D::kIdInsert);
        Input(d, values, 6, {"2", "1", "16"});
        d.Click(D::kIdInsert);
        EXPECT_EQ(Lines(d, D::kIdProjectList),
                  (std::vector<std::string>{"No. 4: 5x(1Ø25)", "No. 5: 1x(1Ø25)", "No. 6: 2x(1Ø16)"}));
        d.Click(D::kIdSortByArea);
        EXPECT_EQ(Lines(d, D::kIdProjectList),
                  (std::vector<std::string>{"No. 5: 1x(1Ø25)", "No. 6: 2x(1Ø16)", "No. 4: 5x(1Ø25)"}));
        EXPECT_EQ(d.GetDlgItemText(D::kIdNewNo), "3");
    });
}

// OK sends the new type as the RETYP line a command file gives; Cancel leaves the model alone.
TEST_F(ReinfTypeDlgs, OkSendsTheNewTypesAsCommandLinesAndCancelSendsNothing) {
    for (int end : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(end);
        D dlg;
        dlg.m_pCallerTypes = &group;
        EXPECT_EQ(Run(dlg,
                      [&](D& d) {
                          Input(d, values, 3, {"1.5", "20", "150"});
                          d.Click(D::kIdInsert);
                          d.Click(end);
                      }),
                  end);
        if (end == IDCANCEL) {
            EXPECT_EQ(ModelTypes(), (std::vector<int>{1, 2, 4}));
            continue;
        }
        EXPECT_EQ(ModelTypes(), (std::vector<int>{1, 2, 3, 4}));
        const D::TypeList taken = dlg.TakeActualTypes();
        ASSERT_EQ(taken.size(), 3u);
        EXPECT_EQ(taken[2]->GetDescription(), "1.5Ø20c150");
    }
    std::ofstream(dir / "types.inp") << "RETYP, 3, 2, 1.5, 20, 150\n";
    const auto run = test::RunBatch({"--codes", "105,202", "--write", "back.inp", "types.inp"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string ours = model.GenerateAsciiText(0, 0, nullptr);
    EXPECT_EQ(LinesStarting(ours, "RETYP, 3,"), LinesStarting(ReadAll(dir / "back.inp"), "RETYP, 3,"));
    EXPECT_EQ(LinesStarting(ours, "RETYP, 3,").size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

// A line the interpreter refuses (an area type's spacing below 2 mm) keeps the dialog open and
// the model as it was.
TEST_F(ReinfTypeDlgs, ARefusedLineWritesNothingAndKeepsTheDialogOpen) {
    D dlg;
    std::string errors, warnings;
    EXPECT_EQ(Run(dlg,
                  [&](D& d) {
                      d.Click(D::kIdKindArea);
                      Input(d, values, 3, {"1000", "1", "16", "1"});
                      d.Click(D::kIdInsert);
                      Input(d, values, 5, {"1000", "1", "16", "200"});
                      d.Click(D::kIdInsert);
                      ExpectErrAndWar(&errors, &warnings);
                      d.Click(IDOK);
                      EXPECT_FALSE(EndProbe::Ended(d));
                      EXPECT_EQ(ModelTypes(), (std::vector<int>{1, 2, 4}));
                      // Unreadable controls: nothing is sent.
                      d.Type(D::kIdValue1, "x");
                      d.Click(IDOK);
                      EXPECT_FALSE(EndProbe::Ended(d));
                  }),
              IDCANCEL);
    EXPECT_NE(errors, "");
    EXPECT_EQ(ModelTypes(), (std::vector<int>{1, 2, 4}));
}

TEST_F(ReinfTypeDlgs, ExportWritesTypeLinesThatImportReadsBack) {
    D dlg;
    dlg.m_pCallerTypes = &group;
    Run(dlg, [&](D& d) {
        answers = {(dir / "two.rnf").string()};
        d.Click(D::kIdExport);
        Input(d, values, 3, {"1.5", "20", "150"});
        d.Click(D::kIdInsert);
        // Only type 3 on the actual list.
        for (int i = 0; i < 2; ++i) {
            d.SelectItem(D::kIdActualList, 0);
            d.Click(D::kIdCut);
        }
        answers = {(dir / "three.rnf").string()};
        d.Click(D::kIdExport);
    });
    EXPECT_EQ(ReadAll(dir / "two.rnf"), "REINTYP  2  1  1  16  150  \r\nREINTYP  2  2  2  12  100  \r\n");
    EXPECT_EQ(ReadAll(dir / "three.rnf"), "REINTYP  2  3  1.5  20  150  \r\n");
    ASSERT_FALSE(fileRequests.empty());
    EXPECT_FALSE(fileRequests[0].open);
    // Read back into a project without type 3: the same type.
    D back;
    std::string errors = "unset", warnings;
    Run(back, [&](D& d) {
        d.Click(D::kIdKindCentre);
        answers = {(dir / "three.rnf").string()};
        d.Click(D::kIdImport);
        EXPECT_EQ(Lines(d, D::kIdActualList), std::vector<std::string>{"No. 3: 1.5Ø20c150"});
        d.Click(IDOK);
    });
    ASSERT_NE(model.GetReinfTypePtr(3), nullptr);
    EXPECT_EQ(model.GetReinfTypePtr(3)->GetDescription(), "1.5Ø20c150");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReinfTypeDlgs, ImportShowsTheNumberedMessagesOfRefusedLines) {
    std::ofstream(dir / "in.rnf", std::ios::binary)
        << "REINTYP  2  7  1  20  200  \r\nREINTYP 2 8 1 40 150\r\nreintyp\t2\t9\t1\t16\t150\r\n";
    std::ofstream(dir / "many.rnf", std::ios::binary) << "REINTYP  2  7  1  16  150  9\n";
    D dlg;
    dlg.m_pCallerTypes = &group;
    std::string errors, warnings, manyErrors, manyWarnings;
    Run(dlg, [&](D& d) {
        // A file that cannot be opened changes nothing.
        answers = {(dir / "missing.rnf").string()};
        d.Click(D::kIdImport);
        EXPECT_EQ(boxes,
                  std::vector<std::string>{
                      "This file could not be opened. You have probably loaded the file into an other program."});
        EXPECT_EQ(Lines(d, D::kIdActualList).size(), 2u);
        answers = {(dir / "in.rnf").string()};
        ExpectErrAndWar(&errors, &warnings);
        d.Click(D::kIdImport);
        EXPECT_EQ(Lines(d, D::kIdActualList), std::vector<std::string>{"No. 7: 1Ø20c200"});
        EXPECT_EQ(Lines(d, D::kIdProjectList),
                  (std::vector<std::string>{"No. 1: 1Ø16c150", "No. 2: 2Ø12c100", "No. 7: 1Ø20c200"}));
        EXPECT_EQ(fileRequests.back().defaultExt, "rnf");
        // Too many numbers: the type is taken, with a warning.
        d.Click(D::kIdAddFile);
        answers = {(dir / "many.rnf").string()};
        ExpectErrAndWar(&manyErrors, &manyWarnings);
        d.Click(D::kIdImport);
    });
    EXPECT_EQ(errors,
              "The bar diameter given in REINTYP command no. 2 is not between 2 and 32 mm. This command-line is not "
              "executed. \r\nThe values given in REINTYP command no. 3 is given for an other reinf. type no in the "
              "project. This command-line is not executed. \r\n");
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(manyErrors, "The reinf. type no. used in REINTYP command  no. 1 is alreay used in the project. This "
                          "command-line is not executed. \r\n");
    EXPECT_EQ(manyWarnings, "To many numbers in REINTYP command  no. 1\r\n");
}

TEST_F(ReinfTypeDlgs, TheShearDialogTakesBarsAtASpacingWithinItsRanges) {
    std::string messages;
    const std::string lines = "SHRETYP, 1, 1, 10, 200\r\n";
    ASSERT_GE(model.CommandConvert(&lines, &messages, 0), -1) << messages;
    S dlg;
    const std::vector<int> ids{S::kIdBars, S::kIdDiameter, S::kIdSpacing};
    EXPECT_EQ(
        Run(dlg,
            [&](D& d) {
                EXPECT_TRUE(boxes.empty());
                EXPECT_EQ(d.GetWindowText(), "Shear reinforcement types");
                EXPECT_TRUE(Lines(d, D::kIdActualList).empty());
                EXPECT_EQ(Lines(d, D::kIdProjectList), std::vector<std::string>{"No. 1: 1Ø10c200"});
                EXPECT_EQ(d.GetDlgItemText(D::kIdNewNo), "2");
                EXPECT_EQ(d.GetDlgItemText(S::kIdBars), "1");
                EXPECT_EQ(d.GetDlgItemText(S::kIdDiameter), "10");
                EXPECT_EQ(d.GetDlgItemText(S::kIdSpacing), "200");
                EXPECT_TRUE(d.IsDlgButtonChecked(D::kIdAddFile));
                const struct {
                    std::vector<std::string> values;
                    const char* message;
                } rows[] = {
                    {{"1", "40", "150"}, "The bar diameter must be larger than 0 mm."},
                    {{"12", "16", "150"}, "Please enter a number between 0 and 10."},
                    {{"1", "16", "1"}, "Please enter a number between 2 and 1000000."},
                    {{"1.3", "16", "150"},
                     "You must give whole or half bars in each bundle. The number of bars must be between 0 and 4."},
                    {{"1", "10", "200"}, "An other reinforcement type has the same reinforcement data."},
                };
                for (const auto& r : rows) {
                    SCOPED_TRACE(r.message);
                    boxes.clear();
                    Input(d, ids, 2, r.values);
                    d.Click(D::kIdInsert);
                    EXPECT_EQ(boxes, std::vector<std::string>{r.message});
                }
                boxes.clear();
                Input(d, ids, 2, {"2", "32", "150"});
                d.Click(D::kIdInsert);
                EXPECT_TRUE(boxes.empty());
                EXPECT_EQ(Lines(d, D::kIdActualList), std::vector<std::string>{"No. 2: 2Ø32c150"});
                EXPECT_EQ(d.GetDlgItemText(D::kIdNewNo), "3");
                // Choosing an actual line leaves the edits.
                d.Type(S::kIdDiameter, "12");
                d.SelectItem(D::kIdActualList, 0);
                EXPECT_EQ(d.GetDlgItemText(S::kIdDiameter), "12");
                d.Click(IDOK);
            }),
        IDOK);
    const S::ShearTypeList taken = dlg.TakeShearTypes();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->GetDescription(), "2Ø32c150");
    std::ofstream(dir / "shear.inp") << "SHRETYP, 1, 1, 10, 200\nSHRETYP, 2, 2, 32, 150\n";
    const auto run = test::RunBatch({"--codes", "105,202", "--write", "back.inp", "shear.inp"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(LinesStarting(model.GenerateAsciiText(0, 0, nullptr), "SHRETYP, 2,"),
              LinesStarting(ReadAll(dir / "back.inp"), "SHRETYP, 2,"));
    EXPECT_EQ(LinesStarting(ReadAll(dir / "back.inp"), "SHRETYP, 2,").size(), 1u);
}

}  // namespace
