// The design result list dialog, driven headless by control id on the designed beam of the results
// example (elements 1 to 4; free sections 1 "R300x500" and 2 "R300x500P" on reference line 0;
// combinations 10 "ULS", 11 "SLS"; sort line 1 "Beam"), saved by vexa-batch and opened in the design
// program: what it offers, the order it writes on OK and leaves alone on Cancel, and the listing
// the design-calculations window shows after it, against the file OUTPUT, CONRES writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "design_app/DesignApp.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/calculation/DesignListDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "reports/design_listings/DesignResOrder.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using L = CDesignListDlg;
using W = CDesignCalcDlg;
using Lines = std::vector<std::string>;

const std::string kBeam = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
const std::string kResults = VEXA_TEST_DATA + "/../../examples/design-rc-results.inp";

// The saved project and the truth listing, made once.
const fs::path& Truth() {
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("vexa-design-list-" + std::to_string(getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        std::ofstream(f / "out.inp") << "OUTPUT, CONRES, 0, 2, 0, 0, -1, 1, 3, 10, 11, 0, \"f.lst\"\n";
        const auto save = test::RunBatch({"--save", "rc.vmd", kBeam, kResults}, f);
        EXPECT_EQ(save.exitCode, 0) << save.out << save.err;
        const auto list = test::RunBatch({kBeam, kResults, "out.inp"}, f);
        EXPECT_EQ(list.exitCode, 0) << list.out << list.err;
        return f;
    }();
    return folder;
}

// Every field of an order the dialog writes, and both selections.
std::string Describe(const CDesignResOrder& o) {
    std::string text =
        Format("select %d line %d item %d chap %d part %d comb %d pres %d all %d %d max %d %d |", o.GetSelectBy(),
               o.GetRefLineNo(), o.GetItemCode(), o.GetChap(), o.GetPart(), o.GetCombCode(), o.GetPresCode(),
               o.GetAllSect(), o.GetAllComb(), o.GetMaxAllSect(), o.GetMaxAllComb());
    for (const auto& s : *o.GetSectArrayPtr()) text += Format(" s(%g,%g,%g,%g)", s[0], s[1], s[2], s[3]);
    for (const auto& c : *o.GetCombArrayPtr()) text += Format(" c(%d,%d)", c[0], c[1]);
    return text;
}

Lines Texts(const CDialog& d, int id, bool selectedOnly = false) {
    Lines out;
    const auto* list = d.GetControl<CListBox>(id);
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (!selectedOnly || list->GetSel(i)) out.push_back(list->GetText(i));
    return out;
}

// The user picks exactly the lines with these texts, then the list tells the dialog.
void Pick(CDialog& d, int id, const Lines& texts) {
    auto* list = d.GetControl<CListBox>(id);
    ASSERT_NE(list, nullptr);
    list->SetSel(-1, false);
    for (const std::string& t : texts) {
        const int at = list->FindStringExact(-1, t);
        ASSERT_GE(at, 0) << t;
        list->SetSel(at);
    }
    d.SendMessage(WM_COMMAND, MakeCommand(id, LBN_SELCHANGE));
}

std::string Num(int n) { return Format("%8d", n); }
std::string Named(int n, const char* name) { return Format("%8d      \"%s\"", n, name); }

class DesignList : public ::testing::Test {
protected:
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    void SetUp() override {
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
        SetProfileName("VexaDesign");
        ClearModalScripts();
        dir = fs::temp_directory_path() / ("vexa-design-list-test-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* f : {"rc.vmd", "rc.vrd"}) fs::copy_file(Truth() / f, dir / f);
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder("/nonexistent");
        ASSERT_TRUE(app->InitInstance());
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "rc.vmd").string()));
        ASSERT_NE(doc, nullptr);
        model = doc->GetStructure();
        boxes.clear();
    }
    void TearDown() override {
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        SetMessageBoxHandler(m_oldBox);
        fs::remove_all(dir);
    }
    // The dialog run on the order with `script`, which must end it; its end code.
    int Run(CDesignResOrder& order, const std::function<void(L&)>& script) {
        L dlg;
        dlg.m_pStructure = model;
        dlg.m_pResOrder = &order;
        bool ran = false;
        PushModalScript([&](CWnd& w) {
            ran = true;
            script(static_cast<L&>(w));
        });
        const int result = dlg.DoModal();
        ClearModalScripts();
        EXPECT_TRUE(ran);
        return result;
    }

    std::vector<std::string> boxes;
    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    fs::path dir;

private:
    MessageBoxHandler m_oldBox;
};

// ---- What the dialog offers

TEST_F(DesignList, AFreshOrderOpensOnTheFreeSectionsOfLine0WithTheirForceSets) {
    CDesignResOrder order;
    const int result = Run(order, [&](L& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdSpecifiedForces), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdElementSections), 0);
        EXPECT_EQ(d.GetDlgItemText(L::kIdOrdinaryCombs), "Specified force sets");
        EXPECT_FALSE(d.GetDlgItem(L::kIdSortedCombs)->IsWindowVisible());
        const auto* lines = d.GetControl<CComboBox>(L::kIdRefLines);
        ASSERT_GE(lines->GetCurSel(), 0);
        EXPECT_EQ(lines->GetItemData(lines->GetCurSel()), 0);
        EXPECT_EQ(lines->GetText(lines->GetCurSel()), "    0      \"" + model->GetRefLinePtr(0)->GetName() + "\"");
        // The result kinds in item-code order, the order's first chosen.
        const auto* kinds = d.GetControl<CComboBox>(L::kIdResultKind);
        const Lines wantKinds = {
            "N and M Summary", "Additional Moments",  "Slenderness effekts", "Concrete",    "Reinforcement",
            "Tendons",         "Shear reinforcement", "Sub areas",           "Shear Areas", "Torsion area",
            "Section forces"};
        ASSERT_EQ(kinds->GetCount(), 11);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(kinds->GetText(i), wantKinds[static_cast<size_t>(i)]);
            EXPECT_EQ(kinds->GetItemData(i), i);
        }
        EXPECT_EQ(kinds->GetCurSel(), 0);
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdUR), 1);
        EXPECT_EQ(Texts(d, L::kIdSections), (Lines{Named(1, "R300x500"), Named(2, "R300x500P")}));
        EXPECT_TRUE(Texts(d, L::kIdSections, true).empty());
        EXPECT_TRUE(Texts(d, L::kIdCombinations).empty());
        // Force sets are listed as bare numbers, not as the load combinations of those numbers.
        Pick(d, L::kIdSections, {Named(1, "R300x500")});
        EXPECT_EQ(Texts(d, L::kIdCombinations), (Lines{Num(1), Num(2)}));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DesignList, ElementSectionsOfferTheCombinationsWithResultsOrEverySortedLine) {
    CDesignResOrder order;
    Run(order, [&](L& d) {
        ASSERT_TRUE(d.Click(L::kIdElementSections));
        EXPECT_EQ(d.GetDlgItemText(L::kIdOrdinaryCombs), "Ordinary load combinations");
        EXPECT_TRUE(d.GetDlgItem(L::kIdSortedCombs)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(L::kIdRefLines)->IsWindowEnabled());
        EXPECT_EQ(Texts(d, L::kIdSections), (Lines{Num(1), Num(2), Num(3), Num(4)}));
        const struct {
            Lines sections, combinations;
        } rows[] = {
            {{Num(1), Num(2), Num(3)}, {Named(10, "ULS"), Named(11, "SLS")}},
            {{Num(2)}, {Named(10, "ULS"), Named(11, "SLS")}},
            // No setup designed element 4 for an ordinary combination.
            {{Num(4)}, {}},
            {{}, {}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.sections.size());
            Pick(d, L::kIdSections, row.sections);
            EXPECT_EQ(Texts(d, L::kIdCombinations), row.combinations);
        }
        // Sorted lines: every line of the model, results or not.
        ASSERT_TRUE(d.Click(L::kIdSortedCombs));
        EXPECT_EQ(Texts(d, L::kIdCombinations), Lines{Named(1, "Beam")});
        Pick(d, L::kIdSections, {Num(4)});
        EXPECT_EQ(Texts(d, L::kIdCombinations), Lines{Named(1, "Beam")});
        // "Section forces" have values only; a box ticked just before keeps its tick.
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdUR), 1);
        ASSERT_TRUE(d.Click(L::kIdMaxPerSection));
        ASSERT_TRUE(d.SelectItem(L::kIdResultKind, L::kSectionForcesPos));
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdValues), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdUR), 0);
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdMaxPerSection), 1);
        // Back to the free sections: the force-set texts, no sorted lines.
        ASSERT_TRUE(d.Click(L::kIdSpecifiedForces));
        EXPECT_EQ(Texts(d, L::kIdSections), (Lines{Named(1, "R300x500"), Named(2, "R300x500P")}));
        EXPECT_FALSE(d.GetDlgItem(L::kIdSortedCombs)->IsWindowVisible());
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdOrdinaryCombs), 1);
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(boxes.empty());
}

// ---- The order written on OK

TEST_F(DesignList, OkWritesTheSelectionAsRangesAndReopeningSelectsExactlyThem) {
    CDesignResOrder order;
    order.SetRefLineNo(3);  // whatever the order held: OK writes reference line 0
    ASSERT_EQ(Run(order,
                  [&](L& d) {
                      // A new kind rebuilds the combination list: it comes first.
                      d.SelectItem(L::kIdResultKind, 3);
                      d.Click(L::kIdElementSections);
                      Pick(d, L::kIdSections, {Num(1), Num(2), Num(4)});
                      Pick(d, L::kIdCombinations, {Named(10, "ULS"), Named(11, "SLS")});
                      d.Click(L::kIdMaxPerComb);
                      d.Click(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(Describe(order),
              "select 0 line 0 item 3 chap 8 part 4 comb 2 pres 0 all 0 0 max 1 0 | s(1,2,0,0) s(4,4,0,0) c(10,11)");

    const std::string stored = Describe(order);
    Run(order, [&](L& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdElementSections), 1);
        EXPECT_EQ(Texts(d, L::kIdSections, true), (Lines{Num(1), Num(2), Num(4)}));
        EXPECT_EQ(Texts(d, L::kIdCombinations, true), (Lines{Named(10, "ULS"), Named(11, "SLS")}));
        EXPECT_EQ(d.IsDlgButtonChecked(L::kIdMaxPerComb), 1);
        EXPECT_EQ(d.GetControl<CComboBox>(L::kIdResultKind)->GetCurSel(), 3);
        // Everything changed, then Cancel: the order is as it was.
        d.Click(L::kIdSortedCombs);
        Pick(d, L::kIdCombinations, {Named(1, "Beam")});
        d.Click(L::kIdSpecifiedForces);
        Pick(d, L::kIdSections, {Named(2, "R300x500P")});
        d.SelectItem(L::kIdResultKind, 10);
        d.Click(L::kIdMaxPerSection);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Describe(order), stored);
}

// A run of numbers each 1 above the last is one range; a break starts a new one.
TEST_F(DesignList, SelectedLinesBecomeRangesOfConsecutiveNumbers) {
    const struct {
        Lines sections;
        const char* want;
    } rows[] = {
        {{Num(1), Num(2), Num(3), Num(4)}, " s(1,4,0,0)"},
        {{Num(1), Num(3), Num(4)}, " s(1,1,0,0) s(3,4,0,0)"},
        {{Num(2)}, " s(2,2,0,0)"},
        {{Num(1), Num(3)}, " s(1,1,0,0) s(3,3,0,0)"},
        {{}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.want);
        CDesignResOrder order;
        Run(order, [&](L& d) {
            d.Click(L::kIdElementSections);
            d.Click(L::kIdSortedCombs);
            Pick(d, L::kIdSections, row.sections);
            Pick(d, L::kIdCombinations, {Named(1, "Beam")});
            d.Click(IDOK);
        });
        const std::string text = Describe(order);
        EXPECT_EQ(text.substr(text.find('|') + 1), std::string(row.want) + " c(1,1)");
        EXPECT_EQ(order.GetCombCode(), 4);
    }
}

// The dialog with its modal state in view.
class ProbedList : public L {
public:
    bool Ended() const { return IsModalLoopEnded(); }
};

TEST_F(DesignList, OkWithoutAnOrderKeepsTheDialogOpen) {
    ProbedList dlg;
    dlg.m_pStructure = model;
    bool stillOpen = false;
    PushModalScript([&](CWnd&) {
        dlg.Click(IDOK);
        stillOpen = !dlg.Ended();
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ClearModalScripts();
    EXPECT_TRUE(stillOpen);
}

// ---- Through the design-calculations window

TEST_F(DesignList, TheWindowListsWhatOutputConresWritesForTheChoice) {
    std::string listing;
    PushModalScript([&](CWnd& wnd) {
        auto& w = static_cast<W&>(wnd);
        PushModalScript([&](CWnd& dw) {
            auto& d = static_cast<L&>(dw);
            d.SelectItem(L::kIdResultKind, 0);
            d.Click(L::kIdUR);
            d.Click(L::kIdElementSections);
            Pick(d, L::kIdSections, {Num(1), Num(2), Num(3)});
            Pick(d, L::kIdCombinations, {Named(10, "ULS"), Named(11, "SLS")});
            d.Click(IDOK);
        });
        EXPECT_TRUE(w.ClickToolButton(W::ID_LIST_RESULTS_BUTTON));
        PumpMessages();
        listing = w.GetDlgItemText(W::kIdListing);
        EXPECT_EQ(w.JoinedListing(), listing);
        EXPECT_EQ(w.QueryCmdUI(32967).GetCheck(), 1);
        EXPECT_EQ(w.QueryCmdUI(W::ID_UR).GetCheck(), 1);
        w.PressCloseBox();
    });
    OpenDesignCalculations(doc);
    ClearModalScripts();
    // OUTPUT ends every listing with a blank line.
    const std::string file = test::ReadWholeFile(Truth() / "f.lst");
    ASSERT_TRUE(file.ends_with("\r\n\r\n"));
    EXPECT_EQ(listing, file.substr(0, file.size() - 4));
    EXPECT_TRUE(boxes.empty());
    // The document keeps the order for the next opening.
    ASSERT_NE(doc->GetDesignResOrder(), nullptr);
    EXPECT_EQ(doc->GetDesignResOrder()->GetCombArrayPtr()->size(), 1u);
}

}  // namespace
