// The result listing dialog and the section-force export, opened headless from the model window
// over projects vexa-batch solved and combined from the examples: the orders the choices make,
// the control states, the pages against the batch listing, the report's orders, and the export's
// lines against the hand values of the beams.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <sstream>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/results/PostListDlg.h"
#include "frame_app/results/VexaDesExpDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Id.h"
#include "model/Interval.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/Print.h"
#include "reports/FrameResOrder.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::programtest;
namespace fs = std::filesystem;

namespace {

// The trailing slash is part of the value, so callers append a bare file name such as
// "traffic-beam.inp".
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";
using D = CPostListDlg;
using E = CVexaDesExpDlg;

// Uses EXPECT, not ASSERT, because the function returns a value. An unreadable file marks the test
// as failed and gives an empty text, and the caller carries on with that.
std::string Example(const std::string& name) {
    std::string text;
    EXPECT_TRUE(ReadTextFile(kExamples + name, text)) << name;
    return text;
}

// A simple beam of 100 elements of 1 m, design sections at every tenth of each element, two load
// cases and one combination, solved and combined.
// A simple beam of 100 m, 1 m wide and 4 m deep: the dead load sags it 0.08 m.
std::string LongBeam() {
    // The 100 elements carry 11 design sections each (x/L 0 to 1 by 0.1), 1100 in all for each
    // load, which is what gives the paging test a listing longer than one page. The numbers 1, 2
    // and 10 of the loads and the combination are the ones the tests expect back.
    return "REFLINE, 0, 1, \"Beam sections\"\n"
           "SECTINS, 1, 3, 30000, 0.2, 1.0, 4.0, \"Rectangle\"\n"
           "NODE, 1, 101, 1, 0, 0, 0, 1.0\n"
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
           "BOUNDINS, 101, 0, 0, 0, 1, 1, 1, 0, 0\n"
           "ELEM, 1, 100, 1, 1, 2, 1\n"
           "ELSPINS, 1, 100, 1, 1, 0, 4\n"
           "DESGINS, 1, 100, 1, 0, 1, 0.1\n"
           "LOAD, 1, 1, 100, 1, 3, 3, -10, 0, 0, 0, \"Dead load\"\n"
           "LOAD, 2, 1, 100, 1, 3, 3, -4, 0, 0, 0, \"Live load\"\n"
           "ORDCOMB, 10, ULS, LC, 1, 1.35, 2, 1.5, \"ULS dead + live\"\n"
           "SOLVE, STATIC\n"
           "CALCCOMB, 1\n";
}

using LastListingFn = const char* (*)();

// Carries one project through a whole program run. A test calls Open first, then drives the dialog
// through RunListing and checks what its script captured after the dialog has closed; TearDown
// undoes however much of Open was reached.
class ListingDialog : public ::testing::Test {
protected:
    // Runs after a failed Open too, so each step asks whether its part was set up. Scripts and the
    // print handler go first, so that nothing left over from the test can act on a window during
    // the shutdown.
    void TearDown() override {
        ClearModalScripts();
        SetPrintDialogHandler(nullptr);
        if (wnd && wnd->IsWindow()) {
            // Clears both the modified flag and the list of changes before the window closes, so
            // the shutdown starts with nothing pending.
            doc->SetModifiedFlag(false);
            doc->GetStructure()->EmptyChangesList();
            wnd->CloseModelWindow();
        }
        // Repeated outside the window block, which is skipped when the window was not made or is
        // already closed.
        if (doc) doc->SetModifiedFlag(false);
        if (m_open) {
            // The menu command requests the exit, Run works off the message loop, and ExitInstance
            // cleans up. The box and file handlers stay in place until after that, so a prompt
            // raised on the way out is still answered without a user. They capture this fixture
            // and must be put back before it is destroyed.
            app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
            app.Run();
            app.ExitInstance();
            SetMessageBoxHandler(m_oldBoxes);
            SetFileDialogHandler(m_oldFiles);
        }
        // Pairs with the dlopen in Open. The pointer behind LastListing leads into this library
        // and must not be called afterwards.
        if (m_stub) dlclose(m_stub);
        if (!m_dir.empty()) fs::remove_all(m_dir);
    }
    // Solves the input with the batch program, starts the application headless, puts the stub
    // dialog library in place and opens the model window on the saved project. A failed ASSERT in
    // here only returns from Open, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    void Open(const std::string& input) {
        // The process number keeps test programs that run side by side out of each other's files.
        // Whatever an earlier process with the same number left behind is removed before the
        // directory is made.
        m_dir = fs::temp_directory_path() / ("vexa-post-list-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(WriteTextFile(Path("project.inp"), input));
        // The batch program runs with the project directory as its working directory, so the
        // relative "project.vmd", and any listing the input itself orders, ends up where Path
        // finds it.
        const auto batch = test::RunBatch({"--save", "project.vmd", Path("project.inp")}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        // Records each message text and takes the next queued answer; with the queue empty it
        // answers OK. Installed before InitInstance, so that boxes raised during start-up are
        // handled too.
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            if (answers.empty()) return static_cast<int>(IDOK);
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        // An empty `chosen` acts as the user cancelling the file dialog. The label of the first
        // filter is recorded in either case.
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& r, std::string& path) {
            filters.push_back(r.filters.empty() ? "" : r.filters.front().first);
            if (chosen.empty()) return false;
            path = chosen;
            return true;
        });
        // Set before InitInstance, so that a failed start still goes through the exit and the
        // restoring of handlers in TearDown. No ASSERT stands between the two handler changes and
        // this line, so the flag also tells that both old handlers are held.
        m_open = true;
        ASSERT_TRUE(app.InitInstance());
        // The library loaded at start-up is released before the one from the stub directory takes
        // its place.
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        // Opening a shared library that is already in the process yields the same loaded copy with
        // the same data. That is how the test can ask the stub what the application last handed
        // it.
        m_stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        m_lastListing = reinterpret_cast<LastListingFn>(dlsym(m_stub, "VexaTestLastListing"));
        ASSERT_NE(m_lastListing, nullptr);
        // The cast gives null both when the document does not open and when it is of another type,
        // so one check covers both.
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("project.vmd")));
        ASSERT_NE(doc, nullptr);
        view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_NE(view, nullptr);
        // The model window is asked for only after the pending messages have been worked off.
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        // Drops the messages of the start-up, so a test counts only the boxes its own actions
        // raise.
        boxes.clear();
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string LastListing() { return m_lastListing(); }
    // The listing dialog opened by "List & results...", driven by the script.
    // Unless the script closes it (closes), Cancel closes it.
    void RunListing(std::function<void(D&)> script, bool closes = false) {
        // The script has to be queued before the menu command, because a modal dialog holds that
        // call until it closes. The cast is unchecked: the next modal window must be the listing
        // dialog. Values the script captured by reference are ready once RunListing returns.
        PushModalScript([script, closes](CWnd& w) {
            script(static_cast<D&>(w));
            if (!closes) w.Click(IDCANCEL);
        });
        ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_LIST_RES));
        PumpMessages();
    }
    // The listing dialog's "Customized Export", driven by the script.
    static void RunExport(D& d, std::function<void(E&)> script) {
        // Called from inside a running listing script. The export opens as a second modal dialog
        // on top, and Click returns only after this script has cancelled it, so the outer script
        // then continues with the listing dialog still open.
        PushModalScript([script](CWnd& w) {
            script(static_cast<E&>(w));
            w.Click(IDCANCEL);
        });
        EXPECT_TRUE(d.Click(D::kIdExport));
    }
    // Selects entries of a list by index, as the user does with the control key.
    static void Select(D& d, int listId, std::initializer_list<int> indexes) {
        // Index -1 addresses all entries of a multiple-selection list, so this clears the
        // selection first. An empty `indexes` therefore leaves nothing selected.
        auto* list = d.GetControl<CListBox>(listId);
        list->SetSel(-1, false);
        for (int i : indexes) list->SetSel(i, true);
        // Changing a selection from code sends no notification to the parent, unlike a mouse
        // click. Without this message the dialog would not be told of the new selection.
        d.SendMessage(WM_COMMAND, MakeCommand(listId, LBN_SELCHANGE), 0);
    }
    static std::vector<std::string> Texts(D& d, int listId) {
        std::vector<std::string> t;
        auto* list = d.GetControl<CListBox>(listId);
        for (int i = 0; i < list->GetCount(); ++i) t.push_back(list->GetText(i));
        return t;
    }
    static bool On(D& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }

    // Declared first and so destroyed last, after the members below. The document, view and window
    // pointers are borrowed from the running program and are not deleted here.
    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CVexaFrameView* view = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> boxes, filters;
    // Replies to message boxes, used from the front, one for each box.
    std::deque<int> answers;
    // Read at the moment a file dialog opens, so a script can change it between two clicks.
    std::string chosen;

private:
    fs::path m_dir;
    bool m_open = false;
    MessageBoxHandler m_oldBoxes;
    FileDialogHandler m_oldFiles;
    void* m_stub = nullptr;
    LastListingFn m_lastListing = nullptr;
};

// The kind list's indexes (the codes are not in list order).
constexpr int kDisplacements = 0, kSectionForces = 1, kReactions = 2;

// Copies the bounds into plain pairs, because the orders read in the tests are locals of a script
// and are gone when the checks run.
std::vector<std::pair<int, int>> Intervals(CIntervalList* list) {
    std::vector<std::pair<int, int>> v;
    for (const auto& i : *list) v.emplace_back(i->GetFrom(), i->GetTo());
    return v;
}

// The lines of a text ending "\r\n".
std::vector<std::string> Lines(const std::string& text) {
    // Text after the last "\r\n" is not returned, and an empty line counts: "a\r\n\r\n" gives "a"
    // and "".
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// The six values of an export line after its labels of `prefixLength` characters.
std::vector<double> Values(const std::string& line, size_t prefixLength) {
    // Reading stops after six numbers or at the first word that is not one, so a component name at
    // the end of a line does no harm. A short line gives fewer values, which is why callers check
    // for six before indexing.
    std::vector<double> v;
    std::istringstream in(line.substr(prefixLength));
    for (double x; v.size() < 6 && in >> x;) v.push_back(x);
    return v;
}

}  // namespace

// ==== The orders

TEST_F(ListingDialog, ChoicesMakeTheOrdersIntervalsAndSortComponents) {
    ASSERT_NO_FATAL_FAILURE(Open(LongBeam()));
    std::vector<std::pair<int, int>> items, all, loads;
    int sectionSort = -1, sectionComp = -1, displComp = -1;
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        // Rows count from 0 and elements from 1: rows 0, 1, 2 become the interval 1 to 3, row 6
        // becomes 7 to 7, and rows 8, 9, 10 become 9 to 11.
        Select(d, D::kIdItems, {0, 1, 2, 6, 8, 9, 10});
        Select(d, D::kIdLoads, {0, 1});
        EXPECT_TRUE(d.Click(D::kIdDescending));
        EXPECT_TRUE(d.Click(D::kIdComp0));  // "Axial"
        // FillOrder turns the current choices into an order while the dialog stays open, so one
        // script can take several orders in turn.
        CFrameResOrder order;
        d.FillOrder(order);
        items = Intervals(order.GetItemIntervalList());
        loads = Intervals(order.GetLoadIntervalList());
        sectionSort = order.GetSort();
        sectionComp = order.GetSortComp();
        // All items are expected as the single interval -1 to -1, not as 1 to 100.
        EXPECT_TRUE(d.Click(D::kIdAllItems));
        CFrameResOrder allOrder;
        d.FillOrder(allOrder);
        all = Intervals(allOrder.GetItemIntervalList());
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kDisplacements));
        EXPECT_TRUE(d.Click(D::kIdComp0 + 2));  // "Uz"
        CFrameResOrder displ;
        d.FillOrder(displ);
        displComp = displ.GetSortComp();
    });
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{1, 3}, {7, 7}, {9, 11}}));
    EXPECT_EQ(all, (std::vector<std::pair<int, int>>{{-1, -1}}));
    // Adjoining loads stay separate intervals, whereas adjoining elements are joined.
    EXPECT_EQ(loads, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_EQ(sectionSort, 1);
    // The same row of buttons is numbered by result kind: the first button gives 1 for section
    // forces, the third gives 2 for displacements.
    EXPECT_EQ(sectionComp, 1);
    EXPECT_EQ(displComp, 2);
}

// One row per result kind, chosen in list order from load cases: what the table of control states
// gives, with "Load to document" off for the pairs that have no report section.
TEST_F(ListingDialog, ControlStatesFollowTheResultKind) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("traffic-beam.inp")));
    struct Row {
        bool items, loads, leading;
        int offered;  // bits 1 << load kind
        // Depends on the rows before it. The elastic concrete stresses offer only sorted lines and
        // so move the choice to 3; the two steel rows offer all four kinds and keep that 3.
        // Reordering the rows changes what is right here.
        int loadKind;
        bool sort, details, toDocument, exportOn;
    };
    const Row expected[] = {
        {true, true, true, 0xF, 0, true, false, true, false},      // displacements
        {true, true, true, 0xF, 0, true, false, true, true},       // section forces
        {true, true, true, 0x3, 0, false, false, true, false},     // support reactions
        {false, true, false, 0x3, 0, false, false, false, false},  // equilibrium: no section with load cases
        {true, false, false, 0x0, 0, false, false, true, false},   // eigen modes
        {true, false, false, 0x0, 0, false, false, true, false},   // buckling modes
        {true, true, true, 0x1, 0, true, false, true, false},      // accelerations
        {true, true, true, 0x8, 3, false, true, true, false},      // elastic concrete stresses
        {true, true, true, 0xF, 3, false, false, true, false},     // steel stresses, sorted lines kept
        {true, true, true, 0xF, 3, false, true, true, false},      // steel utilisation, sorted lines kept
    };
    std::vector<Row> got;
    // Starts as the opposite of the expected value, so a script that never ran cannot pass the
    // check.
    bool trafficToDocument = true;
    std::vector<std::string> trafficLoads, afterReactions;
    int loadKindAfter = -1;
    RunListing([&](D& d) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(d.SelectItem(D::kIdKinds, i));
            Row r{On(d, D::kIdItems), On(d, D::kIdLoads),      On(d, D::kIdLeadItem), 0,
                  d.GetLoadKind(),    On(d, D::kIdDescending), On(d, D::kIdDetails),  On(d, D::kIdToDocument),
                  On(d, D::kIdExport)};
            // The position in this array is the bit number and must match the numbering of
            // GetLoadKind. With only load cases and combinations enabled the mask is 1 | 2 = 0x3;
            // with only sorted lines it is 1 << 3 = 0x8.
            const int radios[] = {D::kIdLoadcases, D::kIdLoadcombs, D::kIdTraffic, D::kIdSortLines};
            for (int k = 0; k < 4; ++k) r.offered |= On(d, radios[k]) ? 1 << k : 0;
            got.push_back(r);
        }
        // Displacements of traffic loads have no report section.
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kDisplacements));
        EXPECT_TRUE(d.Click(D::kIdTraffic));
        trafficToDocument = On(d, D::kIdToDocument);
        trafficLoads = Texts(d, D::kIdLoads);
        // Support reactions do not offer traffic loads, so the choice has to fall back to load
        // cases, with the label and the list following. The list is expected empty for this
        // project, which shows that the traffic entries were removed.
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kReactions));
        loadKindAfter = d.GetLoadKind();
        afterReactions = Texts(d, D::kIdLoads);
        EXPECT_EQ(d.GetDlgItemText(D::kIdLoadLabel), "Available loadcases");
    });
    // Fatal on purpose, since the loop below indexes both arrays with the same counter.
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& e = expected[i];
        const Row& g = got[i];
        // Compared in two groups, so a failure tells which half of the row differs; the trace adds
        // the row number.
        EXPECT_EQ(std::tie(g.items, g.loads, g.leading, g.offered, g.loadKind),
                  std::tie(e.items, e.loads, e.leading, e.offered, e.loadKind));
        EXPECT_EQ(std::tie(g.sort, g.details, g.toDocument, g.exportOn),
                  std::tie(e.sort, e.details, e.toDocument, e.exportOn));
    }
    EXPECT_FALSE(trafficToDocument);
    EXPECT_EQ(trafficLoads, (std::vector<std::string>{"   20\tRoad", "   40\tUIC 71"}));
    EXPECT_EQ(loadKindAfter, 0);
    EXPECT_TRUE(afterReactions.empty());
}

// ==== Listing, pages and file

TEST_F(ListingDialog, PageAndFileHoldWhatTheBatchListingWrites) {
    // The appended order makes the batch program write its own listing during Open. The dialog
    // must then choose the same content: row 4 is element 5, and load row 0 is the first load
    // case.
    ASSERT_NO_FATAL_FAILURE(
        Open(Example("simple-beam-solve.inp") + "OUTPUT, ANRES, 1, 1, 5, 5, 1, 1, 0, , , 0, \"batch.lst\"\n"));
    std::string batch;
    ASSERT_TRUE(ReadTextFile(Path("batch.lst"), batch));
    std::string page;
    chosen = Path("dialog.lst");
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        Select(d, D::kIdItems, {4});
        Select(d, D::kIdLoads, {0});
        EXPECT_TRUE(d.Click(D::kIdView));
        page = d.GetDlgItemText(D::kIdPage);
        EXPECT_FALSE(On(d, D::kIdNext));
        EXPECT_TRUE(d.Click(D::kIdToFile));
        // A file that cannot be made says so and changes nothing.
        chosen = Path("missing/dialog.lst");
        EXPECT_TRUE(d.Click(D::kIdToFile));
        // The page shown before the failed save is still the only one.
        EXPECT_EQ(d.GetPages().size(), 1u);
    });
    // Exactly one box: the successful save before it says nothing.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(Path("missing/dialog.lst")), std::string::npos) << boxes[0];
    // The batch file closes with two empty lines after the table.
    EXPECT_EQ(page + "\r\n\r\n", batch);
    std::string file;
    ASSERT_TRUE(ReadTextFile(Path("dialog.lst"), file));
    EXPECT_EQ(file, page);
    // Both clicks asked for a file name, the failing one included, each with the same filter.
    EXPECT_EQ(filters, (std::vector<std::string>(2, " Result listing (*.lst)")));
    // The span moment under the dead load at x = 5 m: 10 * 5 * 5 / 2 = 125 kNm.
    EXPECT_NE(page.find("125.0"), std::string::npos) << page;
}

TEST_F(ListingDialog, ALongListingIsPagedAndTheFileHoldsEveryPage) {
    ASSERT_NO_FATAL_FAILURE(Open(LongBeam()));
    std::vector<std::string> pages;
    // All three start as the opposite of what is expected, so they prove that the script ran.
    bool nextAfterView = false, previousAfterView = true, previousAfterNext = false;
    std::string second;
    chosen = Path("long.lst");
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        EXPECT_TRUE(d.Click(D::kIdAllItems));
        EXPECT_TRUE(d.Click(D::kIdAllLoads));
        EXPECT_TRUE(d.Click(D::kIdView));
        pages = d.GetPages();
        nextAfterView = On(d, D::kIdNext);
        previousAfterView = On(d, D::kIdPrevious);
        EXPECT_TRUE(d.Click(D::kIdNext));
        previousAfterNext = On(d, D::kIdPrevious);
        second = d.GetDlgItemText(D::kIdPage);
        // Done with the second page showing, so the file must come from the whole listing and not
        // from the page in view.
        EXPECT_TRUE(d.Click(D::kIdToFile));
        EXPECT_TRUE(d.Click(D::kIdEditor));
    });
    ASSERT_GT(pages.size(), 1u);
    // The notice about further pages comes once in the whole session, though the script also turns
    // the page, saves and opens the editor.
    EXPECT_EQ(boxes, (std::vector<std::string>{LoadResourceString(D::kStrMorePages)}));
    EXPECT_TRUE(nextAfterView);
    EXPECT_FALSE(previousAfterView);
    EXPECT_TRUE(previousAfterNext);
    EXPECT_EQ(second, pages[1]);
    std::string all, file;
    for (const std::string& p : pages) all += p;
    // Guards the test itself: a listing within the chunk limit would prove nothing about paging.
    EXPECT_GT(all.size(), CFrameResOrder::kChunkLimit);
    ASSERT_TRUE(ReadTextFile(Path("long.lst"), file));
    EXPECT_EQ(file, all);
    EXPECT_EQ(LastListing(), all);
}

// ==== The report

TEST_F(ListingDialog, LoadToDocumentAsksBeforeReplacingAndOnlyOkHandsTheOrdersOver) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("simple-beam-solve.inp")));
    // The project must start without this order, or finding it after OK would show nothing.
    ASSERT_EQ(doc->FindResOrder(3, 4), nullptr);
    std::vector<std::pair<int, int>> kept;
    // In the order the boxes come: OK to the notice that the order was added, then No to the
    // question whether to replace it.
    answers = {IDOK, IDNO};
    RunListing(
        [&](D& d) {
            EXPECT_TRUE(d.SelectItem(D::kIdKinds, kDisplacements));
            EXPECT_TRUE(d.Click(D::kIdLoadcombs));
            Select(d, D::kIdLoads, {0});
            EXPECT_TRUE(d.Click(D::kIdToDocument));
            // The second attempt goes in with no load selected, so it differs from the first.
            // Finding combination 10 still in the working order proves that No kept the earlier
            // one.
            Select(d, D::kIdLoads, {});
            EXPECT_TRUE(d.Click(D::kIdToDocument));
            ASSERT_EQ(d.GetWorkingOrders().size(), 1u);
            kept = Intervals(d.GetWorkingOrders()[0]->GetLoadIntervalList());
            EXPECT_TRUE(d.Click(IDOK));
        },
        true);
    EXPECT_EQ(boxes, (std::vector<std::string>{LoadResourceString(D::kStrAdded), LoadResourceString(D::kStrReplace)}));
    EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{10, 10}}));
    // The script worked on the dialog's own orders; the document is looked at only after OK has
    // closed it.
    const CFrameResOrder* order = doc->FindResOrder(3, 4);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetItem(), CFrameResOrder::ITEM_DISPLACEMENTS);
    EXPECT_EQ(order->GetLoad(), CFrameResOrder::LOAD_COMBINATIONS);
    EXPECT_EQ(wnd->GetChangeFlags().loadCombsChanged, 1);

    // A second opening that adds an order and is cancelled leaves the document as it was.
    const size_t before = doc->GetResOrderList()->size();
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        EXPECT_TRUE(d.Click(D::kIdToDocument));
        // The working orders begin with those of the document, here the one from the first
        // opening, so adding one gives one more than before.
        EXPECT_EQ(d.GetWorkingOrders().size(), before + 1);
    });
    EXPECT_EQ(doc->GetResOrderList()->size(), before);
    EXPECT_EQ(doc->FindResOrder(2, 5), nullptr);
}

// Printing runs without a printer: the handler stands in for the print dialog, names a file and
// accepts.
TEST_F(ListingDialog, PrintWritesTheListingAsAPdf) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("simple-beam-solve.inp")));
    SetPrintDialogHandler([this](PrintRequest& r) {
        r.path = Path("listing.pdf");
        return true;
    });
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        EXPECT_TRUE(d.Click(D::kIdAllItems));
        EXPECT_TRUE(d.Click(D::kIdAllLoads));
        EXPECT_TRUE(d.Click(D::kIdView));
        EXPECT_TRUE(d.Click(D::kIdPrint));
    });
    // The message after the check is evaluated only on failure, when there is at least one box, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_TRUE(fs::exists(Path("listing.pdf")));
    // Tells a printed listing from an empty file; the content is not compared.
    EXPECT_GT(fs::file_size(Path("listing.pdf")), 1000u);
}

// ==== The export

TEST_F(ListingDialog, ExportWritesSectForceLinesInEachOrder) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("simple-beam-solve.inp")));
    std::string vf, vd, blocks, renumbered, atEnd;
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        EXPECT_TRUE(d.Click(D::kIdLoadcombs));
        Select(d, D::kIdItems, {4});
        Select(d, D::kIdLoads, {0});
        RunExport(d, [&](E& e) {
            // The component choice belongs to traffic envelopes and is disabled for combinations.
            EXPECT_FALSE(e.GetDlgItem(E::kIdAllComponents)->IsWindowEnabled());
            EXPECT_EQ(e.GetDlgItemText(E::kIdDependencies), "PL   \r\nPM   \r\nPN   \r\nML   \r\nMM   \r\nMN   \r\n");
            EXPECT_TRUE(e.Click(E::kIdView));
            vf = LastListing();
            EXPECT_TRUE(e.Click(E::kIdVD));
            EXPECT_TRUE(e.Click(E::kIdView));
            vd = LastListing();
            EXPECT_TRUE(e.Click(E::kIdBlocks));
            EXPECT_TRUE(e.Click(E::kIdView));
            blocks = LastListing();
            // Choices last as long as the export dialog is open, so the script returns to the VF
            // order before it tests the numbering. The number fields stay hidden until renumbering
            // is chosen.
            EXPECT_TRUE(e.Click(E::kIdVF));
            EXPECT_FALSE(e.GetDlgItem(E::kIdFirst)->IsWindowVisible());
            EXPECT_TRUE(e.Click(E::kIdRenumber));
            EXPECT_TRUE(e.Type(E::kIdFirst, "100"));
            EXPECT_TRUE(e.Type(E::kIdStep, "10"));
            EXPECT_TRUE(e.Click(E::kIdView));
            renumbered = LastListing();
            // Takes back the renumbering, then keeps only the section at x/L 1, which leaves one
            // of the three lines.
            EXPECT_TRUE(e.Click(E::kIdOriginalNo));
            EXPECT_TRUE(e.Click(E::kIdAtEnd));
            EXPECT_TRUE(e.Click(E::kIdView));
            atEnd = LastListing();
        });
    });
    const std::string prefix = "SECTFORCE   10  ULS   1   -1  ";
    const std::vector<std::string> lines = Lines(vf);
    ASSERT_EQ(lines.size(), 3u) << vf;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.substr(0, prefix.size()), prefix);
        // Six values of 12 characters, four blanks between neighbours and one at the end: 30 + 72
        // + 20 + 1 = 123 characters.
        EXPECT_EQ(line.size(), prefix.size() + 6 * 12 + 5 * 4 + 1) << line;
    }
    // x/L 0 of element 5 (x = 4 m): shear 19.5 * (5 - 4) kN, moment 19.5 * 4 * 6 / 2 kNm, within
    // the 0.1 % by which the stored results differ from the closed forms.
    const std::vector<double> f = Values(lines[0], prefix.size());
    ASSERT_EQ(f.size(), 6u);
    // Only the size is compared with the hand value. The tolerances are 0.1 % of 19.5 and of 234.
    EXPECT_NEAR(std::fabs(f[2]), 19.5, 19.5e-3);
    EXPECT_NEAR(std::fabs(f[3]), 234.0, 234e-3);
    // Compared as text, because a negative zero equals zero as a number but would print as
    // "-0.000".
    for (int i : {0, 1, 4, 5}) EXPECT_EQ(Format("%12.3f", f[static_cast<size_t>(i)]), "       0.000") << i;
    EXPECT_EQ(lines[0].substr(prefix.size() + 12, 4), "    ");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 1), " ");

    // A turned zero is written as a zero.
    EXPECT_EQ(vd.find("-0.000"), std::string::npos) << vd;
    const std::vector<double> g = Values(Lines(vd).at(0), prefix.size());
    ASSERT_EQ(g.size(), 6u);
    // The VD order moves the columns and turns two signs: the moment goes from index 3 to index 1
    // unchanged, the shear from index 2 to index 4 with its sign reversed. Exact equality works
    // because both listings carry the same rounded decimals.
    EXPECT_EQ(g, (std::vector<double>{f[1], f[3], f[5], -f[0], -f[2], f[4]}));

    const std::string header = "FILE\r\nLT10ULS \r\nERAS\r\nDIRE\r\n1,1,0,1,0.001\r\n";
    EXPECT_EQ(blocks.substr(0, header.size()), header);
    size_t elems = 0;
    // Counts the blocks headed by element 5. The search resumes one character after each hit.
    for (size_t at = 0; (at = blocks.find("* ELEM\r\n  5\r\n*\r\n", at)) != std::string::npos; ++at) ++elems;
    EXPECT_EQ(elems, 2u) << blocks;
    EXPECT_NE(blocks.find("\r\n1  ,"), std::string::npos);
    EXPECT_NE(blocks.find("\r\n2  ,"), std::string::npos);
    EXPECT_EQ(blocks.substr(blocks.size() - 12), "ENEN\r\nENEN\r\n");

    const std::vector<std::string> r = Lines(renumbered);
    ASSERT_EQ(r.size(), 3u);
    // Characters 10 to 13 hold the load number, "  10" in the original numbering. With first
    // number 100 and step 10 the three lines carry 100, 110 and 120.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(r[i].substr(10, 4), Format("%4d", 100 + 10 * static_cast<int>(i)));
    EXPECT_EQ(Lines(atEnd).size(), 1u);
}

// Covers the export opened on a listing dialog where neither elements nor loads are selected.
TEST_F(ListingDialog, ExportWithNothingSelectedSaysSoAndListsNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("simple-beam-solve.inp")));
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        RunExport(d, [&](E& e) { EXPECT_TRUE(e.Click(E::kIdView)); });
    });
    ASSERT_EQ(boxes.size(), 1u);
    // Looks for the resource text within the message, which may hold more than that.
    EXPECT_NE(boxes[0].find(LoadResourceString(E::kStrNoResults)), std::string::npos);
    EXPECT_EQ(LastListing(), "Noting To List");
}

// The export read back by the user's path: the VD lines at x/L 0 run through vexa-batch store the
// forces as design forces (code 16) of element -1, in the design program's signs (PL and PN
// turned, as the VD order writes them).
TEST_F(ListingDialog, VdExportReadsBackAsDesignForces) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("simple-beam-solve.inp")));
    chosen = Path("export.lst");
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        EXPECT_TRUE(d.Click(D::kIdLoadcombs));
        Select(d, D::kIdItems, {4});
        Select(d, D::kIdLoads, {0});
        RunExport(d, [&](E& e) {
            EXPECT_TRUE(e.Click(E::kIdVD));
            // Limits the export to x/L 0, so exactly one line is read back.
            EXPECT_TRUE(e.Click(E::kIdAtStart));
            EXPECT_TRUE(e.Click(E::kIdToFile));
        });
    });
    std::string exported;
    ASSERT_TRUE(ReadTextFile(Path("export.lst"), exported));
    ASSERT_EQ(Lines(exported).size(), 1u) << exported;
    double expected[6] = {}, got[6] = {};
    int limit = 0, longTerm = 0;
    CMemResBase* store = doc->GetStructure()->GetMemResBasePtr();
    // Takes the forces of element 5 at x/L 0 under combination 10 straight from the store,
    // unrounded, as the values to compare with.
    ASSERT_TRUE(store->SectionForceInBase(0, BASE_GET, 0, 5, 0.0, 2, 10, limit, longTerm, expected));

    // The second project holds just a reference line, a cross-section and the exported line. It
    // has no elements, so the forces can only come from that line.
    ASSERT_TRUE(WriteTextFile(Path("design.inp"), "REFLINE, 0, 1, \"Beam sections\"\n"
                                                  "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n" +
                                                      exported));
    // Path with an empty name gives the project directory, which the fixture keeps private.
    const auto batch = test::RunBatch({"--save", "design.vmd", Path("design.inp")}, fs::path(Path("")));
    ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    CVexaFrameDoc* design = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("design.vmd")));
    ASSERT_NE(design, nullptr);
    CMemResBase* designStore = design->GetStructure()->GetMemResBasePtr();
    ASSERT_NE(designStore, nullptr);
    ASSERT_TRUE(designStore->SectionForceInBase(0, BASE_GET, 0, -1, 0.0, 16, 10, limit, longTerm, got));
    // Only the signs need turning here: the store returns the forces in its own component order,
    // whatever column order the export used.
    const int sign[6] = {-1, 1, -1, 1, 1, 1};
    // The export writes three decimals, so rounding can shift a value by up to 0.0005.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], sign[i] * expected[i], 0.0005) << i;
    // TearDown clears the flag only for the first document, so this second one is handled here.
    design->SetModifiedFlag(false);
}

// Traffic envelopes: the chosen components only, named, with the governing mid-span moment of two
// axles and the lane load at element 15, x/L 1: 9 * 30^2 / 8 + 300 * (7.5 + 6.9) kNm.
TEST_F(ListingDialog, ExportOfTrafficEnvelopesWritesTheChosenComponents) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("traffic-beam.inp")));
    std::string text;
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        EXPECT_TRUE(d.Click(D::kIdTraffic));
        Select(d, D::kIdItems, {14});
        Select(d, D::kIdLoads, {0});
        RunExport(d, [&](E& e) {
            EXPECT_TRUE(e.GetDlgItem(E::kIdAllComponents)->IsWindowEnabled());
            // The first click switches "all components" off, which is what enables the list.
            EXPECT_TRUE(e.Click(E::kIdAllComponents));
            auto* list = e.GetControl<CListBox>(E::kIdComponents);
            EXPECT_TRUE(list->IsWindowEnabled());
            // The maxima come before the minima, six of each: entry 3 is Max-ML, and entry 3 + 6 =
            // 9 is Min-ML.
            list->SetSel(3, true);
            list->SetSel(9, true);
            EXPECT_TRUE(e.Click(E::kIdComponentId));
            EXPECT_TRUE(e.Click(E::kIdView));
            text = LastListing();
        });
    });
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 6u) << text;  // three design sections, two components each
    const std::string prefix = "SECTFORCE   20  ";
    const size_t labels = prefix.size() + 10;  // cross-section and long-term numbers
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(line.substr(0, prefix.size()), prefix);
        EXPECT_EQ(line.substr(line.size() - 8), i % 2 == 0 ? "Max-ML  " : "Min-ML  ") << line;
    }
    // x/L 1 is the third design section; its maximum within 0.1 % of the hand value.
    const std::vector<double> atEnd = Values(lines[4], labels);
    ASSERT_EQ(atEnd.size(), 6u);
    // The hand value is 1012.5 from the lane load plus 4320 from the axles, 5332.5 in all, with
    // 0.1 % allowed.
    EXPECT_NEAR(std::fabs(atEnd[3]), 5332.5, 5.3325) << text;
}

// The leading column decides the walk: load cases outside (load-major) or elements and their
// design sections outside (element-major).
TEST_F(ListingDialog, ExportWalksInTheLeadingColumnsOrder) {
    ASSERT_NO_FATAL_FAILURE(Open(Example("simple-beam-solve.inp")));
    std::string elementMajor, loadMajor;
    RunListing([&](D& d) {
        EXPECT_TRUE(d.SelectItem(D::kIdKinds, kSectionForces));
        // Elements 4 and 5 under two load cases, with three design sections each, give 2 * 2 * 3 =
        // 12 lines.
        Select(d, D::kIdItems, {3, 4});
        Select(d, D::kIdLoads, {0, 1});
        // Opens the export anew for each walk and sets the same columns both times, so the two
        // texts differ only by the leading column.
        auto run = [&](std::string& text) {
            RunExport(d, [&](E& e) {
                EXPECT_TRUE(e.Click(E::kIdElementNo));
                EXPECT_TRUE(e.Click(E::kIdPosition));
                EXPECT_TRUE(e.Click(E::kIdView));
                text = LastListing();
            });
        };
        run(elementMajor);
        EXPECT_TRUE(d.Click(D::kIdLeadLoad));
        run(loadMajor);
    });
    // Each line's load case, element and x/L.
    auto keys = [](const std::string& text) {
        std::vector<std::string> k;
        // Cuts fixed columns: the load case from character 10, the element from 21 and x/L from
        // 27. Element number and position must both be switched on in the export for these to
        // hold.
        for (const std::string& line : Lines(text))
            k.push_back(line.substr(10, 4) + line.substr(21, 4) + "  " + line.substr(27, 4));
        return k;
    };
    const std::vector<std::string> e = keys(elementMajor), l = keys(loadMajor);
    ASSERT_EQ(e.size(), 12u) << elementMajor;
    ASSERT_EQ(l.size(), 12u) << loadMajor;
    EXPECT_EQ(e[0], "   1   4  0.00");
    EXPECT_EQ(e[1], "   2   4  0.00");
    // Element-major: the load case changes fastest, so both cases appear at x/L 0 before the walk
    // moves on to 0.50.
    EXPECT_EQ(e[2], "   1   4  0.50");
    EXPECT_EQ(l[0], "   1   4  0.00");
    EXPECT_EQ(l[1], "   1   4  0.50");
    EXPECT_EQ(l[3], "   1   5  0.00");
    EXPECT_EQ(l[6], "   2   4  0.00");
}
