// The design-calculations window, its run and convergence dialogs and its four outputs, driven
// headless on the project vexa-batch saves from the results example (plus an empty setup 7),
// opened in the design program. Listings are compared with the files OUTPUT, CONRES writes after
// the same command files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "design/SectionRes.h"
#include "design_app/DesignApp.h"
#include "design_app/calculation/CalculateDlg.h"
#include "design_app/calculation/ConvOptionsDlg.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "reports/DesignDoc.h"
#include "reports/FrameDocText.h"
#include "reports/design_listings/DesignResOrder.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ToolPictures.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using W = CDesignCalcDlg;

// The pane shows this when the order selects nothing: on a first opening, after Cancel in the run
// dialog with nothing selected, and after a delete. It is compared whole, the closing line end
// included.
const std::string kSelectText = "- Select 'List Results...' from the 'Display' menu to view calculated results\r\n";
// The one box expected for each refused command while rc.adm holds "2".
const std::string kFrameHolds =
    "Database already used by VexaFrame\r\nPlease save your changes in VexaFrame before you perform this operation!";
const std::string kBeam = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
const std::string kResults = VEXA_TEST_DATA + "/../../examples/design-rc-results.inp";

// OUTPUT, CONRES of the kind and presentation on free sections 1 and 2, force sets 1 and 2.
std::string ConresLine(int item, int pres, const std::string& file) {
    // The fixed fields select the same ranges as SelectFreeSections, so a listing made in the
    // window can be compared with the file. Item 3 with presentation 1 and file k3-1.lst gives:
    // OUTPUT, CONRES, 3, 2, 1, 0, 0, 1, 2, 1, 2, 0, "k3-1.lst". Change one of the two and the
    // other must follow.
    return Format("OUTPUT, CONRES, %d, 2, %d, 0, 0, 1, 2, 1, 2, 0, \"%s\"\n", item, pres, file.c_str());
}

// The truth files, written once: the listings of the window's table and the item-0 listing of
// elements 1 to 3 for combinations 10 and 11 after DCSOLVE, 4.
class DesignCalcSuite {
public:
    static const fs::path& Folder() {
        // A static local set by a lambda that is called at once: the two batch runs happen on the
        // first call and later tests of the same process get the finished folder. Tests must not
        // write into it; SetUp copies the project out of it.
        static const fs::path folder = [] {
            // The process number keeps test programs that run side by side out of each other's
            // folder. It may be reused later, which is why an old folder is removed first.
            const fs::path f = fs::temp_directory_path() / ("vexa-design-calc-" + std::to_string(getpid()));
            fs::remove_all(f);
            fs::create_directories(f);
            // Setup 7 gives the run dialog a line that leads to the "nothing to process" message.
            std::ofstream(f / "empty.inp") << "DCSETUP, 7, BYELEM, 1, , , \"Empty\"\n";
            std::ofstream out(f / "out.inp");
            // 11 items with two presentations each make 22 listings, k0-0.lst to k10-1.lst.
            for (int item = 0; item <= 10; ++item)
                for (int pres = 0; pres <= 1; ++pres) out << ConresLine(item, pres, Format("k%d-%d.lst", item, pres));
            // DCSOLVE stands after the 22 listings because it changes the results in the store:
            // those files must show the state the saved project has, and solve4.lst the state
            // after the run.
            out << "DCSOLVE, 4\nOUTPUT, CONRES, 0, 2, 0, 0, -1, 1, 3, 10, 11, 0, \"solve4.lst\"\n";
            // Closing writes the buffered lines out. The stream lives until the lambda returns, so
            // without this the batch run could read an incomplete file.
            out.close();
            // Two separate runs: this one saves the project, the next replays the same command
            // files and adds the outputs. That way the saved project does not contain what
            // DCSOLVE, 4 calculates.
            const auto save = test::RunBatch({"--save", "rc.vmd", kBeam, kResults, "empty.inp"}, f);
            // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda must
            // return a path.
            EXPECT_EQ(save.exitCode, 0) << save.out << save.err;
            const auto lists = test::RunBatch({kBeam, kResults, "empty.inp", "out.inp"}, f);
            EXPECT_EQ(lists.exitCode, 0) << lists.out << lists.err;
            return f;
        }();
        return folder;
    }
};

class DesignCalc : public ::testing::Test {
protected:
    // Declared before app, as is the clock, so both exist before the program object and are
    // destroyed after it.
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    void SetUp() override {
        // Each box text is recorded in order and answered with the current value of `answer`. The
        // lambda reads the member at the time of the box, so a test can change the reply between
        // two steps. It holds `this`, so TearDown must put the old handler back before the fixture
        // goes.
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return answer;
        });
        SetProfileName("VexaDesign");
        ClearModalScripts();
        truth = DesignCalcSuite::Folder();
        dir = fs::temp_directory_path() / ("vexa-design-calc-test-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Each test works on its own copy, because some save over rc.vmd and the truth folder is
        // shared.
        for (const char* f : {"rc.vmd", "rc.vrd"}) fs::copy_file(truth / f, dir / f);
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder("/nonexistent");
        ASSERT_TRUE(app->InitInstance());
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "rc.vmd").string()));
        // A fatal failure here keeps the test body from running with a null doc; TearDown is still
        // called.
        ASSERT_NE(doc, nullptr);
        model = doc->GetStructure();
        // Start and opening may have set the flag or shown boxes. Both are cleared so that later
        // checks of IsModified and boxes measure what the test itself did.
        doc->SetModifiedFlag(false);
        boxes.clear();
    }
    void TearDown() override {
        // The order counts: the program is closed while the test's handlers still answer its
        // boxes, remaining messages are pumped, then the handlers are put back, and the folder
        // goes last, when nothing has the project open.
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        SetMessageBoxHandler(m_oldBox);
        SetPrintDialogHandler({});
        SetFileDialogHandler({});
        fs::remove_all(dir);
    }
    // The window opened on the document, `script` run in it, then closed by its close box.
    void Open(const std::function<void(W&)>& script) {
        // Opening runs the window's modal loop and returns after it closes, so the script has to
        // be queued first. The checks sit inside the script and would pass unnoticed if the window
        // never came up; `ran` turns that into a failure.
        bool ran = false;
        PushModalScript([&](CWnd& w) {
            ran = true;
            script(static_cast<W&>(w));
            // Reached even when an ASSERT in `script` fails, since ASSERT returns from the
            // script's lambda alone. Without the close the modal loop would not end.
            w.PressCloseBox();
        });
        OpenDesignCalculations(doc);
        // Drops a script no window took, so that it cannot run in a later window.
        ClearModalScripts();
        EXPECT_TRUE(ran);
    }
    // A command of the window's menu or tool bar, carried out.
    static void Menu(W& w, int id) {
        EXPECT_TRUE(w.ChooseMenuItem(id)) << id;
        // Handles what the command posted before the caller looks at the window.
        PumpMessages();
    }
    static void Button(W& w, int id) {
        EXPECT_TRUE(w.ClickToolButton(id)) << id;
        PumpMessages();
    }
    // Sections 1 and 2 of reference line 0, combinations 1 and 2.
    static void SelectFreeSections(W& w) {
        // This changes the order object alone and builds no listing, so callers follow it with a
        // kind or presentation command before they read the pane.
        CDesignResOrder& o = *w.GetResOrder();
        o.SetSelectBy(CDesignResOrder::SELECT_BY_REFLINE);
        o.SetRefLineNo(0);
        o.SetCombCode(2);
        // Must come before the push_backs: the document keeps the order between openings, and
        // ranges left from an earlier one would be listed too.
        o.Empty();
        o.GetSectArrayPtr()->push_back({1, 2, 0, 0});
        o.GetCombArrayPtr()->push_back({1, 2});
    }
    // The listing an OUTPUT file holds: the file less the blank line OUTPUT writes after every
    // listing.
    std::string Truth(const std::string& file) const {
        // The last four characters are cut, so a file of 1,004 characters yields a listing of
        // 1,000. The size is tested before the subtraction because it is unsigned and would wrap
        // for a shorter file. A file without the expected ending fails the check and is returned
        // whole.
        const std::string text = test::ReadWholeFile(truth / file);
        const std::string separator = "\r\n\r\n";
        EXPECT_TRUE(text.size() >= separator.size() && text.ends_with(separator)) << file;
        return text.size() >= separator.size() ? text.substr(0, text.size() - separator.size()) : text;
    }

    std::vector<std::string> boxes;
    // Tests that meet a yes/no question set IDYES or IDNO before the command that asks it.
    int answer = IDOK;
    std::unique_ptr<CVexaDesignApp> app;
    // Like model, a plain pointer to what the open program holds; not to be used after
    // CloseProgram.
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    fs::path dir, truth;

private:
    MessageBoxHandler m_oldBox;
};

// The id must belong to a control of the window, as the pointer is used unchecked.
bool Enabled(const CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled(); }

// The run dialog with the line of one setup alone selected, then "Calculate!".
void CalculateSetup(CWnd& d, int setupNo) {
    auto* list = static_cast<CDialog&>(d).GetControl<CListBox>(CCalculateDlg::kIdList);
    // Index -1 addresses all lines. The dialog opens with its first line selected, which would
    // otherwise run along with the wanted setup.
    list->SetSel(-1, false);
    // Lines are matched by their item data, since index and setup number differ: with setups 1, 2,
    // 3, 4, 5, 7 and 9 listed, setup 7 is at index 5.
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItemData(i) == setupNo) list->SetSel(i);
    ASSERT_EQ(list->GetSelCount(), 1) << setupNo;
    // As with a Win32 list box, selecting from code sends no notification, so the one a user's
    // click would cause is sent by hand. The dialog sets its run button from it.
    d.SendMessage(WM_COMMAND, MakeCommand(CCalculateDlg::kIdList, LBN_SELCHANGE));
    EXPECT_TRUE(d.Click(IDOK));
}

// ---- Opening, kinds and presentations

TEST_F(DesignCalc, FirstOpeningAsksForResultsWithRatiosAndTheSummaryChosen) {
    Open([&](W& w) {
        EXPECT_EQ(w.GetDlgItemText(W::kIdStatus), "Open!");
        EXPECT_EQ(w.GetDlgItemText(W::kIdListing), kSelectText);
        EXPECT_EQ(w.QueryCmdUI(W::ID_UR).GetCheck(), 1);
        EXPECT_EQ(w.QueryCmdUI(W::ID_VALUES).GetCheck(), 0);
        EXPECT_EQ(w.QueryCmdUI(32967).GetCheck(), 1);
        // The button of the current presentation is checked and disabled together, while the other
        // one stays enabled to switch to.
        const CCmdUI ur = w.QueryCmdUI(W::ID_UR_BUTTON);
        EXPECT_EQ(ur.GetCheck(), 1);
        EXPECT_FALSE(ur.IsEnabled());
        EXPECT_TRUE(w.QueryCmdUI(W::ID_VALUES_BUTTON).IsEnabled());
        EXPECT_FALSE(Enabled(w, W::kIdPrevious));
        EXPECT_FALSE(Enabled(w, W::kIdNext));
        // The tool bar's buttons in their places, separators between.
        const CToolBar* bar = w.GetToolBar();
        ASSERT_NE(bar, nullptr);
        // ASSERT, because the lines below index into the vector. The positions count separators as
        // well: the concrete results button is entry 20 of 29.
        ASSERT_EQ(bar->GetButtons().size(), 29u);
        for (size_t sep : {1u, 4u, 6u, 10u, 13u, 16u, 27u}) EXPECT_TRUE(bar->GetButtons()[sep].IsSeparator()) << sep;
        EXPECT_EQ(bar->GetButtons()[20].id, 32955);
        EXPECT_EQ(bar->GetButtons()[20].tip, "List Concrete Results");
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DesignCalc, EveryKindAndPresentationListsWhatOutputConresWrites) {
    Open([&](W& w) {
        SelectFreeSections(w);
        // A kind has one id on the tool bar and another in the menu: button 32955 and menu item
        // 32956 both list item 3, so the file to compare with is k3-1.lst once values are chosen.
        Button(w, 32955);
        Button(w, W::ID_VALUES_BUTTON);
        EXPECT_EQ(w.GetDlgItemText(W::kIdListing), Truth("k3-1.lst"));
        const CCmdUI concrete = w.QueryCmdUI(32955);
        EXPECT_EQ(concrete.GetCheck(), 1);
        EXPECT_FALSE(concrete.IsEnabled());
        EXPECT_EQ(w.QueryCmdUI(W::ID_VALUES).GetCheck(), 1);
        for (const W::Kind& k : W::kKinds)
            for (int pres : {0, 1}) {
                SCOPED_TRACE(Format("item %d, presentation %d", k.item, pres));
                // The kind is chosen through the menu, because on the second presentation it is
                // already the current one and its tool button is disabled. The presentation
                // carries over from the previous turn, so nothing is compared until both commands
                // have run.
                Menu(w, k.menuId);
                Menu(w, pres ? W::ID_VALUES : W::ID_UR);
                const std::string want = Truth(Format("k%d-%d.lst", k.item, pres));
                // An empty truth file would match an empty pane and prove nothing.
                ASSERT_FALSE(want.empty());
                EXPECT_EQ(w.JoinedListing(), want);
                // The pane shows one block and JoinedListing joins all of them; both equal the
                // same text, so these listings fit into a single block.
                EXPECT_EQ(w.GetDlgItemText(W::kIdListing), want);
                EXPECT_EQ(w.QueryCmdUI(k.menuId).GetCheck(), 1);
                EXPECT_FALSE(w.QueryCmdUI(k.buttonId).IsEnabled());
            }
    });
    EXPECT_TRUE(boxes.empty());
}

// ---- Blocks

// A store of 1,000 elements with three design sections each and two combinations, a concrete
// result and a section force per section and combination.
std::unique_ptr<CStructure> LargeStore() {
    // 1000 elements, 3 sections and 2 combinations give 6000 stored results, enough to fill
    // several blocks.
    auto s = std::make_unique<CStructure>(0);
    CMemResBase* store = s->GetMemResBasePtr();
    for (int e = 1; e <= 1000; ++e) {
        auto element = std::make_unique<CElement>(e);
        // The same x values key the results below. 0.0, 0.5 and 1.0 are exact in binary, so they
        // compare equal without a tolerance.
        for (double x : {0.0, 0.5, 1.0}) element->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, x));
        s->AddElement(std::move(element));
        for (double x : {0.0, 0.5, 1.0})
            for (int c = 1; c <= 2; ++c) {
                CSectionRes r;
                r.SetElementNo(e);
                r.SetXoverL(x);
                r.SetCode(2);
                r.SetLcNo(c);
                // The values vary with the element number so that rows differ across the listing.
                // Element 20 with combination 1 gets Fc = -1000 * (3 + 1) = -4000, Hc = 0.001 *
                // (20 + 100) = 0.12 and URfc = 20.
                r.SetFc(-1000.0 * (e % 17 + c));
                r.SetHc(0.001 * (e % 29 + 100));
                r.SetURfc(e % 90);
                store->SectResInBase(0, BASE_WRITE, 0, e, x, 2, c, &r);
                double forces[6] = {1.0 * e, -2.0 * c, 3.0, 4.0 * x, 5.0, 6.0};
                int limitState = 1, longTerm = 0;
                store->SectionForceInBase(0, BASE_WRITE, 0, e, x, 2, c, limitState, longTerm, forces);
            }
    }
    return s;
}

TEST(DesignCalcBlocks, ALongListingComesInBlocksThatJoinToTheWholeListing) {
    const std::unique_ptr<CStructure> s = LargeStore();
    // No program object runs in this test, so the guard puts the design resources in place; it has
    // to outlive the dialog.
    CResourceGuard resources(DesignResources());
    W dlg;
    // Without a document the window gets its model directly, and it must be set before DoModal.
    dlg.m_pStructure = s.get();
    bool ran = false;
    PushModalScript([&](CWnd& wnd) {
        ran = true;
        W& w = static_cast<W&>(wnd);
        CDesignResOrder& o = *w.GetResOrder();
        o.SetSelectBy(CDesignResOrder::SELECT_BY_ELEMENT);
        o.SetRefLineNo(-1);
        o.SetCombCode(2);
        // Elements 1 to 1000. The order is new here, so there is nothing to empty first.
        o.GetSectArrayPtr()->push_back({1, 1000, 0, 0});
        o.GetCombArrayPtr()->push_back({1, 2});
        w.ChooseMenuItem(32956);
        w.ChooseMenuItem(W::ID_VALUES);
        PumpMessages();
        // A reference into the window's own listing, good until the next rebuild; after "Max All
        // Sections" the code calls GetListing again.
        const std::vector<std::string>& blocks = w.GetListing();
        // Three blocks are needed for one in the middle, where both "Previous" and "Next" are
        // enabled.
        ASSERT_GE(blocks.size(), 3u);
        for (const std::string& b : blocks) EXPECT_LE(b.size(), 32000u);
        // A copy, so that building the comparison text leaves the window's order as it is. The
        // size limit in the call is large enough for the whole listing to come as one block.
        CDesignResOrder copy(o);
        std::vector<std::string> whole;
        copy.MakeListing(0, s.get(), &whole, 42, 100000000);
        ASSERT_EQ(whole.size(), 1u);
        EXPECT_EQ(w.JoinedListing(), whole.front());
        EXPECT_EQ(w.GetBlockNo(), 1);
        EXPECT_FALSE(Enabled(w, W::kIdPrevious));
        EXPECT_TRUE(Enabled(w, W::kIdNext));
        // "Next" to the last block, then back to block 1.
        for (size_t i = 2; i <= blocks.size(); ++i) {
            ASSERT_TRUE(w.Click(W::kIdNext));
            // Block numbers count from 1 and the vector from 0: after the first "Next" block 2
            // shows, which is blocks[1].
            EXPECT_EQ(w.GetDlgItemText(W::kIdListing), blocks[i - 1]);
            EXPECT_TRUE(Enabled(w, W::kIdPrevious));
        }
        EXPECT_FALSE(Enabled(w, W::kIdNext));
        while (w.GetBlockNo() > 2) ASSERT_TRUE(w.Click(W::kIdPrevious));
        // The loop stops at block 2, so this last step back is where "Previous" must become
        // disabled.
        ASSERT_TRUE(w.Click(W::kIdPrevious));
        EXPECT_EQ(w.GetBlockNo(), 1);
        EXPECT_FALSE(Enabled(w, W::kIdPrevious));
        EXPECT_TRUE(Enabled(w, W::kIdNext));
        // "Max All Sections" twice: each press rebuilds and shows block 1; the second restores
        // the flag, the check and the button.
        ASSERT_TRUE(w.Click(W::kIdNext));
        for (int press = 1; press <= 2; ++press) {
            ASSERT_TRUE(w.ClickToolButton(W::ID_MAX_ALL_SECTIONS_BUTTON));
            PumpMessages();
            // Block 2 was showing before the first press, so a 1 here proves the jump back and not
            // just an unchanged number.
            EXPECT_EQ(w.GetBlockNo(), 1);
            EXPECT_EQ(w.GetDlgItemText(W::kIdListing), w.GetListing().front());
            const int on = press == 1 ? 1 : 0;
            EXPECT_EQ(o.GetMaxAllSect(), on);
            EXPECT_EQ(w.QueryCmdUI(W::ID_MAX_ALL_SECTIONS).GetCheck(), on);
            EXPECT_EQ(w.QueryCmdUI(W::ID_MAX_ALL_SECTIONS_BUTTON).GetCheck(), on);
            EXPECT_TRUE(w.QueryCmdUI(W::ID_MAX_ALL_SECTIONS_BUTTON).IsEnabled());
        }
        // Switched on and off again, the flag leaves the listing exactly as it was at first.
        EXPECT_EQ(w.JoinedListing(), whole.front());
        w.PressCloseBox();
    });
    dlg.DoModal();
    ClearModalScripts();
    EXPECT_TRUE(ran);
}

// ---- The order kept and copied to the report

TEST_F(DesignCalc, TheOrderOutlivesTheWindowAndEachKindKeepsOneOrderInTheReport) {
    std::string shown;
    Open([&](W& w) {
        SelectFreeSections(w);
        Button(w, 32955);
        Button(w, W::ID_VALUES_BUTTON);
        shown = w.GetDlgItemText(W::kIdListing);
    });
    ASSERT_NE(doc->GetDesignResOrder(), nullptr);
    EXPECT_EQ(shown, Truth("k3-1.lst"));
    CDesignDoc& report = *model->GetDesignDocPtr();
    // Counts the report's orders for one part of chapter 8. Empty entries in the list are skipped,
    // and each match adds 1. The item 3 listing is kept under part 4 and the item 4 listing under
    // part 5.
    auto ordersAt = [&report](int part) {
        int n = 0;
        for (const auto& o : *report.GetResOrderList()) n += o && o->GetChap() == 8 && o->GetPart() == part;
        return n;
    };
    Open([&](W& w) {
        // Nothing is selected in this second window; the listing comes from the order the document
        // kept.
        EXPECT_EQ(w.GetDlgItemText(W::kIdListing), shown);
        EXPECT_EQ(w.QueryCmdUI(W::ID_VALUES).GetCheck(), 1);
        // The second copy must replace the first: the count stays 1, yet the document is marked
        // changed both times. The flag is cleared in each turn to show that.
        for (int copy = 1; copy <= 2; ++copy) {
            doc->SetModifiedFlag(false);
            Button(w, W::ID_COPY_TO_DOCUMENT_BUTTON);
            EXPECT_TRUE(doc->IsModified()) << copy;
            EXPECT_EQ(ordersAt(4), 1);
        }
        Menu(w, 32959);
        doc->SetModifiedFlag(false);
        Menu(w, W::ID_COPY_TO_DOCUMENT);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(ordersAt(4), 1);
        EXPECT_EQ(ordersAt(5), 1);
    });
    EXPECT_TRUE(report.GetChapAndPart(8, 4) && report.GetChapAndPart(8, 5));
    // The kept order follows the last kind chosen in the window, not the first one copied.
    EXPECT_EQ(doc->GetDesignResOrder()->GetItemCode(), 4);
    // The owner flag reads 1 after the changes here; a 2 in the same file makes the window refuse
    // such commands.
    EXPECT_EQ(test::OwnerFlagValue(dir / "rc.adm"), "1\n");
}

// ---- File, printer and save

TEST_F(DesignCalc, ListingToFileReplacesTheFileAndRefusesAFolderItCannotWrite) {
    const fs::path file = dir / "listing.lst";
    // The temporary stream is closed at the end of this statement, before the window writes to the
    // same path.
    std::ofstream(file) << "an older and much longer text that the listing must replace whole\r\n";
    std::string asked;
    // Returning true stands for the user confirming the dialog, with the chosen path handed back
    // through `path`. r.fileName is the name the dialog was asked to offer.
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        asked = r.fileName;
        path = file.string();
        return true;
    });
    std::string joined;
    Open([&](W& w) {
        SelectFreeSections(w);
        Menu(w, 32959);
        joined = w.JoinedListing();
        Button(w, W::ID_LISTING_TO_FILE_BUTTON);
    });
    EXPECT_EQ(asked, "*.lst");
    // The file is the joined listing alone, without the blank line that OUTPUT appends.
    EXPECT_EQ(test::ReadWholeFile(file), joined);
    EXPECT_EQ(joined, Truth("k4-0.lst"));
    EXPECT_TRUE(boxes.empty());

    // A folder that is a file: no user can write into it.
    std::ofstream(dir / "plain") << "a file\n";
    const fs::path refused = dir / "plain" / "listing.lst";
    SetFileDialogHandler([&](const FileDialogRequest&, std::string& path) {
        path = refused.string();
        return true;
    });
    // No selection is needed, as the order from the first opening still applies.
    Open([&](W& w) { Menu(w, W::ID_LISTING_TO_FILE); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Unable to open the file:\r\n\r\n" + refused.string() +
                            "\r\n\r\nPlease check if file is already in use by an other program!");
    EXPECT_FALSE(fs::exists(refused));
}

TEST_F(DesignCalc, PrintListingPrintsTheBlocksPagesAndSaysWhenThePrinterFails) {
    const fs::path pdf = dir / "listing.pdf";
    int asked = 0;
    SetPrintDialogHandler([&](PrintRequest& r) {
        ++asked;
        r.path = pdf.string();
        return true;
    });
    std::string first;
    int pages = 0;
    Open([&](W& w) {
        SelectFreeSections(w);
        Menu(w, 32959);
        const std::string text = w.JoinedListing();
        // The listing's first line, without its line end, is looked for later in the text of page
        // 1.
        first = text.substr(0, text.find('\r'));
        Button(w, W::ID_PRINT_LISTING_BUTTON);
        // The page count of the listing as one text block on the report's pages.
        CFrameDocText block;
        block.SetText(w.GetListing());
        double pos = 0.0;
        int page = 1;
        block.MakePageBreaks(doc->GetPrintRect2(), doc->GetPlotHeightPt(), &pos, &page, 0, 0);
        // The last page number: a block that starts on page 1 and takes 3 pages ends on 1 + 3 - 1
        // = 3. It is compared with the page count of the PDF.
        pages = block.GetStartPageNo() + block.GetPageCount() - 1;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(fs::exists(pdf));
    // GTEST_SKIP returns from the test, so what follows runs only where pdftotext is installed.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    const fs::path info = dir / "info.txt", page1 = dir / "page1.txt";
    ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'").c_str()), 0);
    const std::string about = test::ReadWholeFile(info);
    const size_t at = about.find("Pages:");
    ASSERT_NE(at, std::string::npos) << about;
    // The 6 steps over "Pages:"; atoi then skips the blanks and stops at the line end.
    EXPECT_EQ(std::atoi(about.c_str() + at + 6), pages) << about;
    EXPECT_GE(pages, 1);
    ASSERT_EQ(std::system(("pdftotext -f 1 -l 1 '" + pdf.string() + "' '" + page1.string() + "'").c_str()), 0);
    EXPECT_NE(test::ReadWholeFile(page1).find(first), std::string::npos) << first;

    // Cancelled: nothing printed. A PDF that cannot be written: the printer's reason.
    fs::remove(pdf);
    // False stands for Cancel. The earlier PDF was removed just before, so a file found afterwards
    // could only come from this command.
    SetPrintDialogHandler([](PrintRequest&) { return false; });
    Open([&](W& w) { Menu(w, W::ID_PRINT_LISTING); });
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_TRUE(boxes.empty());
    const std::string nowhere = (dir / "no-such-folder" / "listing.pdf").string();
    SetPrintDialogHandler([&](PrintRequest& r) {
        r.path = nowhere;
        return true;
    });
    Open([&](W& w) { Menu(w, W::ID_PRINT_LISTING); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(nowhere), std::string::npos) << boxes[0];
}

TEST_F(DesignCalc, SaveDocumentWritesOnlyAChangedProject) {
    const fs::path vmd = dir / "rc.vmd";
    // Time and content are both compared, since a save that wrote identical bytes would show in
    // the time alone.
    const auto before = fs::last_write_time(vmd);
    const std::string bytes = test::ReadWholeFile(vmd);
    Open([&](W& w) { Button(w, W::ID_SAVE_DOCUMENT); });
    EXPECT_EQ(fs::last_write_time(vmd), before);
    EXPECT_EQ(test::ReadWholeFile(vmd), bytes);
    Open([&](W& w) {
        // Copying the order into the report changes the project, so the save that follows has
        // something to write and clears the flag.
        Menu(w, W::ID_COPY_TO_DOCUMENT);
        Button(w, W::ID_SAVE_DOCUMENT);
    });
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(test::ReadWholeFile(vmd), bytes);
}

// ---- Run, convergence, delete

TEST_F(DesignCalc, RunDialogListsTheSetupsAndRunsTheChosenOnes) {
    std::vector<std::string> lines;
    // Both start at the opposite of what is expected, so the checks fail if the inner script never
    // runs.
    bool firstSelected = false, enabledWithout = true;
    Open([&](W& w) {
        // Queued from inside the window's script, so the next modal window, the run dialog, takes
        // it.
        PushModalScript([&](CWnd& d) {
            auto* list = static_cast<CDialog&>(d).GetControl<CListBox>(CCalculateDlg::kIdList);
            for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
            firstSelected = list->GetSel(0) && list->GetSelCount() == 1;
            list->SetSel(-1, false);
            d.SendMessage(WM_COMMAND, MakeCommand(CCalculateDlg::kIdList, LBN_SELCHANGE));
            enabledWithout = d.GetDlgItem(IDOK)->IsWindowEnabled();
            d.Click(IDCANCEL);
        });
        Button(w, W::ID_RUN_BUTTON);
        // Close ran nothing, and the listing was rebuilt.
        EXPECT_EQ(w.GetDlgItemText(W::kIdListing), kSelectText);
    });
    // The project's two default setups, then those of the example and the fixture.
    const std::vector<std::string> want = {"    1      \"Reference line 0\"", "    2      \"All frame elements\"",
                                           "    3      \"Free section 1\"",   "    4      \"Elements 1 to 3\"",
                                           "    5      \"Free section 2\"",   "    7      \"Empty\"",
                                           "    9      \"Sorted line 1\""};
    EXPECT_EQ(lines, want);
    EXPECT_TRUE(firstSelected);
    EXPECT_FALSE(enabledWithout);
    EXPECT_TRUE(boxes.empty());

    // Delete everything, then run setup 4 alone: its listing is the one after DCSOLVE, 4.
    answer = IDYES;
    Open([&](W& w) {
        // With the old results gone, the final listing can come only from the run of setup 4.
        Menu(w, W::ID_DELETE_RESULTS);
        CDesignResOrder& o = *w.GetResOrder();
        // The same ranges as the solve4.lst line of the batch run: elements 1 to 3, combinations
        // 10 and 11, presentation 0. The command after it picks item 0 and builds the listing.
        auto select4 = [&] {
            o.SetSelectBy(CDesignResOrder::SELECT_BY_ELEMENT);
            o.SetRefLineNo(-1);
            o.SetCombCode(2);
            o.SetPresCode(0);
            o.Empty();
            o.GetSectArrayPtr()->push_back({1, 3, 0, 0});
            o.GetCombArrayPtr()->push_back({10, 11});
        };
        select4();
        Menu(w, 32967);
        const std::string deleted = w.JoinedListing();
        // Shows that the listing does not match before the run, which gives the match after it a
        // meaning.
        EXPECT_NE(deleted, Truth("solve4.lst"));
        PushModalScript([](CWnd& d) { CalculateSetup(d, 4); });
        Menu(w, W::ID_RUN);
        // No command is given in between: the run itself has to rebuild the listing.
        EXPECT_EQ(w.JoinedListing(), Truth("solve4.lst"));
        // What ran is said in the error file (and the main window's status bar).
        std::string errors;
        model->LoadErrFileToString(&errors);
        EXPECT_NE(errors.find("Design calculation done: setup 4"), std::string::npos) << errors;
        EXPECT_EQ(w.GetDlgItemText(W::kIdListing), Truth("solve4.lst"));
    });
    // One box in all, the question before deleting; the run that succeeds shows none.
    EXPECT_EQ(boxes, std::vector<std::string>{W::kAskDeleteResults});

    boxes.clear();
    Open([&](W& w) {
        PushModalScript([](CWnd& d) { CalculateSetup(d, 7); });
        Menu(w, W::ID_RUN);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{CCalculateDlg::kNothingToProcess});
}

TEST_F(DesignCalc, ConvergenceSettingsGoToTheModelAsOneCheckedLine) {
    // 50.7 iterations are shown as "50": cut off, where rounding would give 51. OK then stores 50,
    // which differs from the model's value, so the document counts as changed.
    const double start[6] = {50.7, 0.5, 0.5, 0.5, 0.0, 2.0};
    model->SetConvOptions(start);
    std::string shown;
    Open([&](W& w) {
        PushModalScript([&](CWnd& d) {
            shown = static_cast<CDialog&>(d).GetDlgItemText(CConvOptionsDlg::kIdMaxIterations);
            d.Click(IDOK);
        });
        Menu(w, W::ID_CONVERGENCE);
    });
    EXPECT_EQ(shown, "50");
    double o[6] = {};
    model->GetConvOptions(o);
    EXPECT_EQ(std::vector<double>(o, o + 6), (std::vector<double>{50, 0.5, 0.5, 0.5, 0, 2.0}));
    EXPECT_TRUE(doc->IsModified());

    // The same dialog confirmed again, now with values equal to the model's, must leave the
    // document unchanged.
    doc->SetModifiedFlag(false);
    Open([&](W& w) {
        PushModalScript([&](CWnd& d) { d.Click(IDOK); });
        Menu(w, W::ID_CONVERGENCE);
    });
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(boxes.empty());

    // The first four rows lie just outside a limit: 0 and 100001 for 1 to 100000, -0.001 and
    // 100.001 for 0 to 100. In the last row 0 is within its range and is refused by the check of
    // the settings as a whole.
    const struct {
        int field;
        const char* text;
        std::string message;
    } bad[] = {
        {CConvOptionsDlg::kIdMaxIterations, "0", "Please enter an integer between 1 and 100000."},
        {CConvOptionsDlg::kIdMaxIterations, "100001", "Please enter an integer between 1 and 100000."},
        {CConvOptionsDlg::kIdTolN, "-0.001", "Please enter a number between 0 and 100."},
        {CConvOptionsDlg::kIdTolMy, "100.001", "Please enter a number between 0 and 100."},
        // Below every residual: each section would run to the iteration limit.
        {CConvOptionsDlg::kIdTolMx, "0", "Not valid values for one or more of the convergence settings!"},
    };
    for (const auto& row : bad) {
        SCOPED_TRACE(row.text);
        boxes.clear();
        Open([&](W& w) {
            PushModalScript([&](CWnd& d) {
                d.Type(row.field, row.text);
                d.Click(IDOK);
                // A refused OK leaves the dialog open, so Cancel is needed to end it.
                d.Click(IDCANCEL);
            });
            Menu(w, W::ID_CONVERGENCE);
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(row.message), std::string::npos) << boxes[0];
        // A refused value must not reach the model, not even together with the valid fields.
        model->GetConvOptions(o);
        EXPECT_EQ(std::vector<double>(o, o + 6), (std::vector<double>{50, 0.5, 0.5, 0.5, 0, 2.0}));
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(DesignCalc, DeleteAllDesignResultsEmptiesTheStoreOnlyOnYes) {
    const std::string afterPath = (dir / "after.lst").string();
    // Lists item 3 through the model's command line, so the store is examined without relying on
    // the window.
    auto listConcrete = [&] {
        std::string line = ConresLine(3, 1, afterPath);
        model->CommandConvert(&line, nullptr, 0);
        return test::ReadWholeFile(afterPath);
    };
    const std::string before = listConcrete();
    // Compared with the raw file and not with Truth, since this output also ends with the blank
    // line.
    ASSERT_EQ(before, test::ReadWholeFile(truth / "k3-1.lst"));
    answer = IDNO;
    Open([&](W& w) {
        SelectFreeSections(w);
        Menu(w, 32956);
        Menu(w, W::ID_VALUES);
        Menu(w, W::ID_DELETE_RESULTS);
        EXPECT_EQ(w.GetDlgItemText(W::kIdListing), Truth("k3-1.lst"));
    });
    EXPECT_EQ(listConcrete(), before);
    EXPECT_FALSE(doc->IsModified());
    answer = IDYES;
    Open([&](W& w) {
        Menu(w, W::ID_DELETE_RESULTS);
        EXPECT_EQ(w.GetDlgItemText(W::kIdListing), kSelectText);
        // Deleting also empties the order's selection, which is why the pane is back at its first
        // text.
        EXPECT_TRUE(w.GetResOrder()->GetSectArrayPtr()->empty());
    });
    const std::string after = listConcrete();
    // This heading appears when there are results to list. The check on `before` shows that it was
    // there, so its absence now means the store is empty.
    EXPECT_EQ(after.find("     Value   "), std::string::npos) << after;
    EXPECT_NE(before.find("     Value   "), std::string::npos);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DesignCalc, TheFrameProgramsHoldRefusesEveryCommandThatChangesTheModel) {
    // Written after the project was opened, so the refusal depends on the flag being read when a
    // command is chosen.
    std::ofstream(dir / "rc.adm") << "2\n";
    const double start[6] = {50, 0.5, 0.5, 0.5, 0, 2};
    model->SetConvOptions(start);
    // Were the delete question asked and answered, the results would be gone and the listing check
    // at the end would fail.
    answer = IDYES;
    int dialogs = 0;
    Open([&](W& w) {
        SelectFreeSections(w);
        Menu(w, 32956);
        const std::string shown = w.JoinedListing();
        for (int id : {W::ID_SETUP, W::ID_RUN, W::ID_CONVERGENCE, W::ID_DELETE_RESULTS}) {
            SCOPED_TRACE(id);
            boxes.clear();
            // Waits for a dialog that must not open: it would count and cancel it. Left unused, it
            // is cleared before the next command.
            PushModalScript([&](CWnd& d) {
                ++dialogs;
                d.Click(IDCANCEL);
            });
            Menu(w, id);
            ClearModalScripts();
            EXPECT_EQ(boxes, std::vector<std::string>{kFrameHolds});
        }
        EXPECT_EQ(w.JoinedListing(), shown);
    });
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(test::ReadWholeFile(dir / "rc.adm"), "2\n");
}

// ---- Geometry

TEST_F(DesignCalc, ResizingKeepsTheListingUnderTheToolBarAndTheButtonsInTheCorner) {
    Open([&](W& w) {
        ASSERT_TRUE(w.Resize(800, 600));
        const Rect listing = w.GetDlgItem(W::kIdListing)->GetWindowRect();
        // The tool bar takes the top 31 pixels and the button row the bottom 25.
        EXPECT_EQ(CRect(listing.x, listing.y, listing.Right(), listing.Bottom()), CRect(0, 31, 800, 575));
        const Rect next = w.GetDlgItem(W::kIdNext)->GetWindowRect();
        const Rect previous = w.GetDlgItem(W::kIdPrevious)->GetWindowRect();
        EXPECT_EQ(next.Right(), 795);
        EXPECT_EQ(next.Bottom(), 598);
        EXPECT_EQ(previous.Bottom(), 598);
        // The 9 is the right margin of 5 plus a gap of 4: "Next" starts at 795 less its width, and
        // "Previous" ends 4 pixels before that.
        EXPECT_EQ(previous.x, 800 - previous.cx - next.cx - 9);
        EXPECT_LT(previous.Right(), next.x);
        const Rect label = w.GetDlgItem(W::kIdStatusLabel)->GetWindowRect();
        const Rect status = w.GetDlgItem(W::kIdStatus)->GetWindowRect();
        EXPECT_EQ(label.x, 5);
        EXPECT_EQ(label.Bottom(), 595);
        // The label starts at 5, so the status field begins 7 pixels after the label's right edge.
        EXPECT_EQ(status.x, label.cx + 12);
        EXPECT_EQ(status.Bottom(), 598);
    });
}

// ---- The view's openers

TEST_F(DesignCalc, TheViewOpensTheWindowAndRebuildsTheReportAfterIt) {
    for (int id : {CVexaDesignView::ID_DESIGN_CALCULATIONS, CVexaDesignView::ID_DESIGN_CALC_BUTTON}) {
        SCOPED_TRACE(id);
        std::string status;
        PushModalScript([&](CWnd& w) {
            status = static_cast<CDialog&>(w).GetDlgItemText(W::kIdStatus);
            w.PressCloseBox();
        });
        // One id is a menu item's and the other a tool button's; the button is tried when the menu
        // does not accept the id.
        ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(id) || app->GetMainFrame()->ClickToolButton(id));
        app->Run();
        ClearModalScripts();
        EXPECT_EQ(status, "Open!");
        EXPECT_NE(doc->GetDesignResOrder(), nullptr);
    }
    EXPECT_TRUE(boxes.empty());
}

// The main window's commands work beside the design calculations and the capacity chart (Print
// reaches the print dialog from each), and its Exit, chosen while both run, ends both windows,
// asks once about the changed project and ends the program with 0, every window gone.
TEST_F(DesignCalc, TheMainWindowWorksBesideTheWorkingWindowsAndExitEndsThemAll) {
    CMDIFrameWnd* main = app->GetMainFrame();
    // The report follows the model: Print goes straight to its dialog.
    doc->SetAutoUpdate(1);
    int printsAsked = 0;
    SetPrintDialogHandler([&](PrintRequest&) {
        ++printsAsked;
        return false;
    });
    // Counts relative to the value before the call, so it can be used for both windows. The main
    // window must stay enabled although a modal loop is running.
    const auto mainWorks = [&](const char* beside) {
        SCOPED_TRACE(beside);
        EXPECT_TRUE(main->IsWindowEnabled());
        const int before = printsAsked;
        EXPECT_TRUE(main->ChooseMenuItem(ID_FILE_PRINT));
        PumpMessages();
        EXPECT_EQ(printsAsked, before + 1);
    };
    CWnd *calc = nullptr, *chart = nullptr;
    // What the user chooses in the main window goes through the loop of the window that runs.
    PushModalScript([&](CWnd& w) {
        calc = &w;
        mainWorks("design calculations");
        // The capacity chart, from the main window's menu, while the calculations run.
        main->PostMessage(WM_COMMAND, CVexaDesignView::ID_CAPACITY_CHART, 0);
    });
    PushModalScript([&](CWnd& w) {
        chart = &w;
        mainWorks("capacity chart");
        // The changed flag makes Exit ask its question, and IDNO lets the program end without
        // saving.
        doc->SetModifiedFlag(true);
        answer = IDNO;
        main->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
    });
    ASSERT_TRUE(main->ChooseMenuItem(CVexaDesignView::ID_DESIGN_CALCULATIONS));
    const int code = app->Run();
    ClearModalScripts();
    EXPECT_NE(calc, nullptr);
    EXPECT_NE(chart, nullptr);
    EXPECT_EQ(code, 0);
    // Both nested loops have ended, the chart's and that of the calculations beneath it.
    EXPECT_EQ(CWnd::ModalLoopDepth(), 0u);
    EXPECT_TRUE(app->GetDocuments().empty());
    EXPECT_FALSE(main->IsWindow());
    ASSERT_EQ(boxes.size(), 1u) << "one question about the changed project" << boxes[0];
}

}  // namespace

// The design calculation's, the capacity chart's, the cross-section window's and any other bar of
// the program: a user tells the buttons apart by their pictures.
TEST(DesignToolBars, EveryButtonHasAPictureOfItsOwn) {
    programtest::ExpectEveryToolButtonHasAPictureOfItsOwn(DesignResources(), 128);
}
