// The plot specification dialogs behind the "..." buttons of the frame attributes dialog, driven
// headless by control id: the scaling dialog on frame and cross-section drawing settings alone,
// its factor range and its Cancel; then every dialog opened from the attributes dialog of a
// model window over an example that vexa-batch read, with the model window disabled while it
// runs, the settings it shows and stores, and the plot lists it fills.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/plots/PlotFrameDesResDlg.h"
#include "frame_app/plots/PlotListSpecDlg.h"
#include "frame_app/plots/PlotSpecDlg.h"
#include "frame_app/plots/ScalingDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "geometry/RefLine.h"
#include "model/FrameDrawAtt.h"
#include "model/Id.h"
#include "model/PlotInfo.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ResourceModule.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// Fixture for the scaling dialog alone: it needs neither the application nor a document, so each
// test builds its own settings objects and hands them to the dialog.
class PlotSpecDialogs : public UiTest {
protected:
    // Held as a member so that the frame module's resources stay in place from before the test
    // body until after it.
    CResourceGuard resources{FrameResources()};
};

// One pair of settings a scaling type edits, named by its accessors.
struct ScalingRow {
    // The number handed to CScalingDlg::SetType.
    int type;
    // Takes both settings objects so that frame and section rows share one signature; a row writes
    // to one of them and ignores the other. The int is the zoom flag, the double the factor.
    std::function<void(CFrameDrawAtt&, CDesignDrawAtt&, int, double)> set;
    // Returns the zoom flag first and the factor second, read from the same object that set
    // writes.
    std::function<std::pair<int, double>(const CFrameDrawAtt&, const CDesignDrawAtt&)> get;
};

// Token pasting builds the four accessor names from one word: NodeNo gives SetZoomNodeNo,
// SetNodeNoFac, GetZoomNodeNo and GetNodeNoFac. An attribute whose accessors do not follow this
// pattern does not compile here and needs a ScalingRow written by hand.
#define VX_FRAME_ROW(type, name)                                                                                       \
    ScalingRow {                                                                                                       \
        type, [](CFrameDrawAtt& f, CDesignDrawAtt&, int z, double v) { f.SetZoom##name(z), f.Set##name##Fac(v); },     \
            [](const CFrameDrawAtt& f, const CDesignDrawAtt&) {                                                        \
                return std::pair<int, double>(f.GetZoom##name(), f.Get##name##Fac());                                  \
            }                                                                                                          \
    }
// The same pattern on the cross-section settings; the frame argument stays unnamed because these
// rows do not touch it.
#define VX_SECTION_ROW(type, name)                                                                                     \
    ScalingRow {                                                                                                       \
        type, [](CFrameDrawAtt&, CDesignDrawAtt& d, int z, double v) { d.SetZoom##name(z), d.Set##name##Fac(v); },     \
            [](const CFrameDrawAtt&, const CDesignDrawAtt& d) {                                                        \
                return std::pair<int, double>(d.GetZoom##name(), d.Get##name##Fac());                                  \
            }                                                                                                          \
    }

// One row for each type under test: 1 to 6 edit the frame settings, 21 to 31 the cross-section
// settings. The table is built on the first call and shared afterwards. A row added here is both
// edited in its turn and checked as a bystander for all the others.
const std::vector<ScalingRow>& ScalingRows() {
    static const std::vector<ScalingRow> rows = {
        VX_FRAME_ROW(1, NodeNo),       VX_FRAME_ROW(2, ElemNo),         VX_FRAME_ROW(3, BoundCond),
        VX_FRAME_ROW(4, LocalAxis),    VX_FRAME_ROW(5, DesSect),        VX_FRAME_ROW(6, Joints),
        VX_SECTION_ROW(21, PointNo),   VX_SECTION_ROW(22, PanelNo),     VX_SECTION_ROW(23, DimLines),
        VX_SECTION_ROW(24, Coord),     VX_SECTION_ROW(25, ReinfNo),     VX_SECTION_ROW(26, ReinfDiam),
        VX_SECTION_ROW(27, ShearArea), VX_SECTION_ROW(28, TorsionArea), VX_SECTION_ROW(29, PrestNo),
        VX_SECTION_ROW(30, PrestArea), VX_SECTION_ROW(31, SubArea),
    };
    return rows;
}

}  // namespace

// Runs the dialog once for each of the 17 types and then reads back all 17 pairs, so a type wired
// to a neighbour's accessors fails twice: its own pair is unchanged and the other one is not.
TEST_F(PlotSpecDialogs, ScalingDialogEditsThePairOfItsTypeAndNoOther) {
    for (const ScalingRow& r : ScalingRows()) {
        SCOPED_TRACE(r.type);
        CFrameDrawAtt frame;
        CDesignDrawAtt section;
        // Every pair starts at zoom 1 and factor 3; only the type's pair may change.
        for (const ScalingRow& o : ScalingRows()) o.set(frame, section, 1, 3.0);
        // The local variable frame does not get in the way of the namespace: name lookup before ::
        // considers only namespaces and types.
        frame::CScalingDlg dlg(nullptr);
        dlg.SetType(r.type);
        // Both objects are handed over whatever the type, so a write to the wrong one would be
        // noticed below.
        dlg.SetFrameDrawAtt(&frame);
        dlg.SetDesignDrawAtt(&section);
        // -1 is no check state, so a script that did not run cannot pass for a cleared radio
        // button.
        int zoomShown = -1, noZoomShown = -1;
        std::string factorShown, caption;
        // Queued before DoModal, which does not return until the dialog ends; the script is the
        // one place where the controls can be read and used. What it reads is kept in locals and
        // checked after the dialog has closed.
        PushModalScript([&](CWnd&) {
            caption = dlg.GetWindowText();
            zoomShown = dlg.IsDlgButtonChecked(frame::CScalingDlg::kIdZoom);
            noZoomShown = dlg.IsDlgButtonChecked(frame::CScalingDlg::kIdNoZoom);
            factorShown = dlg.GetDlgItemText(frame::CScalingDlg::kIdFactor);
            // Both halves of the pair move away from their starting values, zoom from 1 to 0 and
            // factor from 3 to 0.5, so a half that is not stored shows up.
            dlg.Click(frame::CScalingDlg::kIdNoZoom);
            dlg.Type(frame::CScalingDlg::kIdFactor, "0.5");
            dlg.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(caption, "Specify scaling");
        EXPECT_EQ(zoomShown, 1) << "a zoom flag of 1 shows \"Apply zooming on attribute\"";
        EXPECT_EQ(noZoomShown, 0);
        EXPECT_EQ(factorShown, "3");
        for (const ScalingRow& o : ScalingRows()) {
            SCOPED_TRACE(o.type);
            // For type 21, for example, PointNo must read (0, 0.5) and the other sixteen pairs
            // still (1, 3.0). Exact comparison is fine since 0.5 and 3.0 have exact binary forms.
            EXPECT_EQ(o.get(frame, section), o.type == r.type ? std::pair(0, 0.5) : std::pair(1, 3.0));
        }
    }
}

// Both ends belong to the range: 0 and 10000 are stored, while -1 and 10000.5 lie just outside and
// are refused.
TEST_F(PlotSpecDialogs, ScalingDialogTakesFactorsFromZeroToTenThousandOnly) {
    const struct {
        const char* typed;
        bool accepted;
        // What the settings hold afterwards; for a refused entry this is the starting factor of 2.
        double stored;
    } rows[] = {
        {"10000.5", false, 2.0}, {"-1", false, 2.0}, {"0", true, 0.0}, {"10000", true, 10000.0}, {"x", false, 2.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        CFrameDrawAtt frame;
        // 2 differs from each accepted entry, so a factor that was not stored cannot look like one
        // that was.
        frame.SetNodeNoFac(2.0);
        frame::CScalingDlg dlg(nullptr);
        dlg.SetType(1);
        dlg.SetFrameDrawAtt(&frame);
        // Emptied for each row, because the script takes any recorded box as a refusal of this
        // row's entry.
        boxes.clear();
        PushModalScript([&](CWnd&) {
            dlg.Type(frame::CScalingDlg::kIdFactor, r.typed);
            dlg.Click(IDOK);
            // A refused factor keeps the dialog open with the prompt; leave it with Cancel.
            if (!boxes.empty()) dlg.Click(IDCANCEL);
        });
        // The result tells the two paths apart: IDOK means the first click closed the dialog,
        // IDCANCEL that it stayed open and the script had to leave it.
        EXPECT_EQ(dlg.DoModal(), r.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(frame.GetNodeNoFac(), r.stored);
        if (r.accepted) {
            EXPECT_TRUE(boxes.empty());
        } else if (std::string(r.typed) != "x") {
            EXPECT_EQ(boxes, std::vector<std::string>{"Please enter a number between 0 and 10000."});
        } else {
            // For text that is no number the test fixes that one prompt appears, not how it is
            // worded.
            EXPECT_EQ(boxes.size(), 1u);
        }
    }
}

// Type 24 edits the Coord pair of the cross-section settings, so no frame settings are handed
// over.
TEST_F(PlotSpecDialogs, ScalingDialogCancelWritesNothing) {
    CDesignDrawAtt section;
    section.SetZoomCoord(0);
    section.SetCoordFac(4.0);
    frame::CScalingDlg dlg(nullptr);
    dlg.SetType(24);
    dlg.SetDesignDrawAtt(&section);
    PushModalScript([&](CWnd&) {
        // The starting flag is 0 here, the reverse of the first test, so the other radio button
        // must be the checked one.
        EXPECT_EQ(dlg.IsDlgButtonChecked(frame::CScalingDlg::kIdNoZoom), 1);
        // Flag and factor are both changed before Cancel; without these edits the unchanged values
        // at the end would prove nothing.
        dlg.Click(frame::CScalingDlg::kIdZoom);
        dlg.Type(frame::CScalingDlg::kIdFactor, "9");
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(section.GetZoomCoord(), 0);
    EXPECT_EQ(section.GetCoordFac(), 4.0);
}

// ==== From the attributes dialog of a model window

namespace {

// Ends in a slash because Open appends the bare file name of an example.
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";

// Runs the whole application around one example: Open turns the input file into a model with the
// batch program, loads it and brings up the windows; Run then drives one modal dialog at a time.
// The settings under test are those of the live model window, so changes made by one Run are still
// there for the next.
class SpecFromAttributes : public ::testing::Test {
protected:
    // Also runs after an Open that stopped half way, so each step checks that what it closes was
    // really reached.
    void TearDown() override {
        // A script left over from a failed test would otherwise answer the first dialog of the
        // next one.
        ClearModalScripts();
        // Drops the record of the test's edits before the windows close and the application exits.
        if (doc) doc->SetModifiedFlag(false);
        if (doc) doc->GetStructure()->EmptyChangesList();
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        // Set once InitInstance has succeeded; an application that did not start has no main frame
        // to send the exit command to.
        if (m_open) {
            // The exit command goes before Run, so that the message loop finds the request to end
            // already made and does not wait for input.
            app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
            app.Run();
            app.ExitInstance();
            // The handler installed by Open captures this fixture, so the former one has to be
            // back before the fixture is destroyed.
            SetMessageBoxHandler(m_oldBoxes);
        }
        // The path is empty if Open was not reached, and then there is nothing to delete.
        if (!m_dir.empty()) fs::remove_all(m_dir);
    }
    // The example read by vexa-batch, opened in the model window, the attributes dialog shown.
    // extra: lines run after the example.
    void Open(const std::string& example, bool withAttributes = true, const std::string& extra = "") {
        // The process id keeps test processes running at the same time out of each other's
        // folders; what an earlier process with the same id left behind is removed next.
        m_dir = fs::temp_directory_path() / ("vexa-plot-spec-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        std::ifstream in(kExamples + example, std::ios::binary);
        std::ofstream out(m_dir / "input.inp", std::ios::binary);
        // The line break in front of extra lets its first record start on a line of its own even
        // if the example does not end with one.
        out << in.rdbuf() << "\r\n" << extra;
        // Closed explicitly, because the batch process reads the file while this stream is still
        // in scope and must find all of it on disk.
        out.close();
        const auto batch = test::RunBatch({"--save", "model.vmd", "input.inp"}, m_dir);
        // A failed ASSERT leaves Open but not the test that called it, which is why the tests wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        // Records each message and answers it with OK, so a headless run does not wait for a
        // person. It is in place before InitInstance, so messages during start-up are covered too.
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return IDOK;
        });
        ASSERT_TRUE(app.InitInstance());
        m_open = true;
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile((m_dir / "model.vmd").string()));
        ASSERT_NE(doc, nullptr);
        auto* view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_NE(view, nullptr);
        // The model window is made by this command, not by opening the document, so the view is
        // asked for it only after the messages have been pumped.
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        ASSERT_TRUE(wnd->Resize(600, 400));
        PumpMessages();
        // Messages from loading are dropped, so that a test can compare texts with exactly what
        // its own steps raised.
        texts.clear();
        // The plot dialog tests stop here: their dialogs open from the model window's menu and
        // need no attributes dialog, which leaves attributes null.
        if (!withAttributes) return;
        ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_ATTRIBUTES));
        PumpMessages();
        attributes = dynamic_cast<CAttributesFrameDlg*>(wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId));
        ASSERT_TRUE(attributes && attributes->IsWindow());
        texts.clear();
    }
    // Fetched from the window on each call; it needs an Open that got as far as the model window.
    CFrameDrawAtt& Att() { return *wnd->GetFrameDrawAtt(); }
    // A "..." button clicked with the script answering the dialog it opens; whether the model
    // window was disabled while the script ran.
    bool Run(int more, std::function<void(CDialog&)> script) {
        // Stays false if the script does not run, so a button that opens nothing fails a test that
        // expects true.
        bool disabled = false;
        PushModalScript([&](CWnd& w) {
            // Looked at before the script gets its turn, since the script usually closes the
            // dialog and the window is then enabled again.
            disabled = !wnd->IsWindowEnabled();
            script(static_cast<CDialog&>(w));
        });
        // The click opens the modal dialog, so the queued script has run and the dialog is gone
        // when it returns. The attributes dialog must be open.
        EXPECT_TRUE(attributes->Click(more)) << more;
        PumpMessages();
        EXPECT_TRUE(wnd->IsWindowEnabled()) << "enabled again after the dialog of " << more;
        return disabled;
    }
    // A missing control or one of another kind gives an empty list, so the caller's comparison
    // fails instead of the test crashing.
    static std::vector<std::string> Rows(CDialog& dlg, int id) {
        std::vector<std::string> rows;
        auto* list = dlg.GetControl<CListBox>(id);
        for (int i = 0; list && i < list->GetCount(); ++i) rows.push_back(list->GetText(i));
        return rows;
    }
    // Makes the selection exactly these rows: all are cleared first, and an empty list leaves none
    // selected. Setting rows this way does not notify the dialog; a test that needs its reaction
    // sends LBN_SELCHANGE itself.
    static void Choose(CDialog& dlg, int id, const std::vector<int>& rows) {
        auto* list = dlg.GetControl<CListBox>(id);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, false);
        for (int r : rows) list->SetSel(r, true);
    }
    // A control that does not exist counts as hidden.
    static bool Visible(CDialog& dlg, int id) {
        CWnd* c = dlg.GetDlgItem(id);
        return c && c->IsWindowVisible();
    }

    CVexaFrameApp app;
    // The pointers are borrowed from the application and stay null until Open has reached the step
    // that fills them.
    CVexaFrameDoc* doc = nullptr;
    CFrameInput* wnd = nullptr;
    CAttributesFrameDlg* attributes = nullptr;
    // Texts of the message boxes raised since the last clear, in order.
    std::vector<std::string> texts;

private:
    fs::path m_dir;
    bool m_open = false;
    MessageBoxHandler m_oldBoxes;
};

}  // namespace

// Opens each of the 16 buttons twice, once ending in OK and once in Cancel, since the model window
// has to be enabled again on both ways out.
TEST_F(SpecFromAttributes, EachVisibleButtonOpensItsDialogWithTheModelWindowDisabled) {
    ASSERT_NO_FATAL_FAILURE(Open("simple-beam-solve.inp"));
    const struct {
        int more;
        // A reference, because type_info objects cannot be copied.
        const std::type_info& kind;
        // The type the attributes dialog must have set on a scaling dialog; 0 for the dialogs that
        // are not one.
        int scalingType;
    } rows[] = {
        {1220, typeid(frame::CScalingDlg), 1}, {1020, typeid(frame::CScalingDlg), 2},
        {1221, typeid(frame::CScalingDlg), 3}, {1563, typeid(frame::CScalingDlg), 6},
        {1222, typeid(CLcPlotSpecDlg), 0},     {1223, typeid(CSectSpecDlg), 0},
        {1019, typeid(frame::CScalingDlg), 4}, {1018, typeid(CPureScaleDlg), 0},
        {1021, typeid(frame::CScalingDlg), 5}, {1022, typeid(CSpecDisplPlotDlg), 0},
        {1023, typeid(CSecForSpecDlg), 0},     {1024, typeid(CRefLineSpecDlg), 0},
        {1025, typeid(CSpecMassDlg), 0},       {1026, typeid(CSpecWindFact), 0},
        {1027, typeid(CPlotTendonSpecify), 0}, {1028, typeid(CDesResPlotSpecifyDlg), 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.more);
        for (int end : {IDOK, IDCANCEL}) {
            const std::type_info* opened = nullptr;
            int type = 0;
            EXPECT_TRUE(Run(r.more, [&](CDialog& d) {
                // Gives the dialog's actual class, not CDialog. The type_info object lives as long
                // as the program, so the pointer stays good after the dialog is gone.
                opened = &typeid(d);
                if (auto* s = dynamic_cast<frame::CScalingDlg*>(&d)) type = s->GetType();
                d.Click(end);
            }));
            // A null pointer here means that the script did not run; going on would dereference
            // it.
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(*opened, r.kind);
            EXPECT_EQ(type, r.scalingType);
        }
    }
    // The global-axis dialog writes its factor (mode 1).
    Run(1018, [](CDialog& d) {
        d.Type(CPureScaleDlg::kIdFactor, "2.5");
        d.Click(IDOK);
    });
    EXPECT_EQ(Att().GetGlobAxisFac(), 2.5);
    // A scaling type through the frame's settings: element numbers.
    Run(1020, [](CDialog& d) {
        d.Click(frame::CScalingDlg::kIdZoom);
        d.Type(frame::CScalingDlg::kIdFactor, "3");
        d.Click(IDOK);
    });
    EXPECT_EQ(Att().GetZoomElemNo(), 1);
    EXPECT_EQ(Att().GetElemNoFac(), 3.0);
}

// Eight dialogs with classes of their own keep their flag in different settings but share the
// radio ids of CPlotSpecDlg, so one loop with pointers to the accessors covers them.
TEST_F(SpecFromAttributes, ZoomFlagOfOneShowsApplyAndTheOtherRadioStoresZeroCancelKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(Open("simple-beam-solve.inp"));
    using A = CFrameDrawAtt;
    const struct {
        int more;
        int (A::*get)() const;
        void (A::*set)(int);
        const char* applyText;
    } rows[] = {
        {1023, &A::GetZoomSecFor, &A::SetZoomSecFor, "Apply zooming on attribute"},
        {1223, &A::GetZoomGeomSectNum, &A::SetZoomGeomSectNum, "Apply zooming on attribute"},
        {1022, &A::GetZoomDispl, &A::SetZoomDispl, "Apply zooming on attribute"},
        {1025, &A::GetZoomMass, &A::SetZoomMass, "Apply zooming on attributes"},
        {1026, &A::GetZoomWindFact, &A::SetZoomWindFact, "Apply zooming on attributes"},
        {1028, &A::GetZoomDesRes, &A::SetZoomDesRes, "Apply zooming on attribute"},
        {1222, &A::GetZoomLoad, &A::SetZoomLoad, "Apply zooming on attribute"},
        {1027, &A::GetZoomTendon, &A::SetZoomTendon, "Apply zooming on attribute"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.more);
        (Att().*r.set)(1);
        int shown = -1;
        std::string text;
        Run(r.more, [&](CDialog& d) {
            shown = d.IsDlgButtonChecked(CPlotSpecDlg::kIdZoom);
            text = d.GetDlgItemText(CPlotSpecDlg::kIdZoom);
            d.Click(CPlotSpecDlg::kIdNoZoom);
            // The other radio button was clicked just before, so the flag can remain 1 only if
            // Cancel drops that choice.
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(text, r.applyText);
        EXPECT_EQ((Att().*r.get)(), 1) << "Cancel keeps the flag";
        // The same click ended by OK: now the flag must go from 1 to 0.
        Run(r.more, [&](CDialog& d) {
            d.Click(CPlotSpecDlg::kIdNoZoom);
            d.Click(IDOK);
        });
        EXPECT_EQ((Att().*r.get)(), 0);
        EXPECT_TRUE(texts.empty());
    }
}

// Starts with all forces and the maximum for each load case (0 and 2). Choosing the envelope must
// move the second value to 1 and disable its old button.
TEST_F(SpecFromAttributes, SectionForceEnvelopeMovesForEachToAmongAllAndDisablesIt) {
    ASSERT_NO_FATAL_FAILURE(Open("simple-beam-solve.inp"));
    Att().SetSecForSpec(0);
    Att().SetSecForValSpec(2);
    Att().SetOrderedPlotType(1);
    std::string among, each;
    // Both start as the opposite of what is expected, so a script that is skipped fails the
    // checks.
    bool eachEnabledAfterEnvelope = true, eachEnabledAfterAll = false;
    int chosenAfterAll = -1;
    Run(1023, [&](CDialog& d) {
        among = d.GetDlgItemText(CSecForSpecDlg::kIdMaxAll);
        each = d.GetDlgItemText(CSecForSpecDlg::kIdMaxEach);
        d.Click(CSecForSpecDlg::kIdEnvelope);
        eachEnabledAfterEnvelope = d.GetDlgItem(CSecForSpecDlg::kIdMaxEach)->IsWindowEnabled();
        d.Click(CSecForSpecDlg::kIdAll);
        eachEnabledAfterAll = d.GetDlgItem(CSecForSpecDlg::kIdMaxEach)->IsWindowEnabled();
        chosenAfterAll = d.IsDlgButtonChecked(CSecForSpecDlg::kIdMaxAll);
        d.Click(CSecForSpecDlg::kIdEnvelope);
        // The type table's entries 1, 0, 2, 4, 3, 5 in control order: axial and torsion ticked.
        d.Click(1278);
        // Counting the controls from 1278, this is the fourth and stands for table entry 4; 1278
        // itself stands for entry 1 and 1282 for entry 3.
        d.Click(1281);
        d.Click(1282);  // the moment about L, ticked by default, cleared
        d.Type(CSecForSpecDlg::kIdForceFac, "2");
        d.Click(IDOK);
    });
    EXPECT_EQ(among, "Max. section force among all load cases");
    EXPECT_EQ(each, "Max. section force for each load case");
    EXPECT_FALSE(eachEnabledAfterEnvelope);
    EXPECT_TRUE(eachEnabledAfterAll);
    EXPECT_EQ(chosenAfterAll, 1) << "going back to all forces does not move the choice back";
    EXPECT_EQ(Att().GetSecForSpec(), 1);
    EXPECT_EQ(Att().GetSecForValSpec(), 1);
    EXPECT_EQ(Att().GetSecForFac(), 2.0);
    int table[12] = {};
    Att().GetSecForType(table);
    // Traced through the mapping: 1278 sets entry 1, 1281 sets entry 4 and 1282 clears entry 3,
    // which leaves 0, 1, 0, 0, 1, 0. Storing in plain control order would give a different row.
    EXPECT_EQ(std::vector<int>(table, table + 6), (std::vector<int>{0, 1, 0, 0, 1, 0}));
    // Combinations plotted: the labels name combinations.
    Att().SetOrderedPlotType(2);
    // Opened anew, because the labels are looked at as they stand when the dialog comes up with
    // the new plot type.
    Run(1023, [&](CDialog& d) {
        among = d.GetDlgItemText(CSecForSpecDlg::kIdMaxAll);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(among, "Max. section force among all load comb.");
    Att().SetOrderedPlotType(1);
    Run(1022, [&](CDialog& d) {
        each = d.GetDlgItemText(CSpecDisplPlotDlg::kIdMaxEach);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(each, "Max. displ. for each loadcase");
}

TEST_F(SpecFromAttributes, MassAndWindDialogsMeasureOnOpeningAndTheWindTypeFollowsItsRadiosAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Open("simple-beam-solve.inp"));
    // One array serves both tables. The marker 9 is not what this model measures, so a table that
    // still holds it was not measured again.
    const double nine[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    Att().SetMaxMassTabl(nine);
    Att().SetMaxWindFactTabl(nine);
    // Nothing but Cancel, so any change to the mass table must come from opening the dialog.
    Run(1025, [](CDialog& d) { d.Click(IDCANCEL); });
    double masses[4], winds[10];
    Att().GetMaxMassTabl(masses);
    EXPECT_EQ(masses[0], 0.0) << "the maxima are measured again even when cancelled";
    int typeWhileOpen = 0;
    Run(1026, [&](CDialog& d) {
        d.Click(1231);
        // Read while the dialog is still open: the radio button writes to the settings at once and
        // does not wait for OK.
        typeWhileOpen = Att().GetWindFactType();
        d.Click(IDCANCEL);
    });
    Att().GetMaxWindFactTabl(winds);
    EXPECT_EQ(winds[0], 0.0);
    EXPECT_EQ(typeWhileOpen, 6);
    EXPECT_EQ(Att().GetWindFactType(), 6) << "Cancel does not undo the wind-factor type";
    Run(1026, [&](CDialog& d) {
        // The type kept through the Cancel is what the next opening shows.
        EXPECT_EQ(d.IsDlgButtonChecked(1231), 1);
        d.Click(1237);
        // The wind dialog answers to the text factor id declared in the mass dialog.
        d.Type(CSpecMassDlg::kIdTextFac, "1.5");
        d.Click(IDOK);
    });
    EXPECT_EQ(Att().GetWindFactType(), 10);
    EXPECT_EQ(Att().GetWindFactTextFac(), 1.5);
}

TEST_F(SpecFromAttributes, DesignResultDialogWritesItsThreeItemsAndLeavesTheConcreteEntries) {
    ASSERT_NO_FATAL_FAILURE(Open("simple-beam-solve.inp"));
    // The concrete design-result dialog keeps its item codes in entries 3 to 6.
    Att().SetDesResType(3, 22);
    // Two different codes, so that entries swapped or cleared by the dialog would both be noticed.
    Att().SetDesResType(4, 11);
    std::string ur;
    Run(1028, [&](CDialog& d) {
        ur = d.GetDlgItemText(CDesResPlotSpecifyDlg::kIdURFac);
        EXPECT_FALSE(Visible(d, CDesResPlotSpecifyDlg::kIdHiddenItems[0]));
        d.Click(CDesResPlotSpecifyDlg::kIdItems[1]);
        d.Click(CDesResPlotSpecifyDlg::kIdAll);
        d.Click(CDesResPlotSpecifyDlg::kIdAllValues);
        d.Type(CDesResPlotSpecifyDlg::kIdURFac, "0.8");
        d.Click(IDOK);
    });
    // The limit shown before anything is typed, which is 0.9 for a freshly opened model.
    EXPECT_EQ(ur, "0.9");
    int table[24] = {};
    Att().GetDesResType(table);
    // Entries 0 to 2 belong to this dialog and show the second item ticked; 22 and 11 in entries 3
    // and 4 have come through the OK unchanged.
    EXPECT_EQ(std::vector<int>(table, table + 7), (std::vector<int>{0, 1, 0, 22, 11, 0, 0}));
    EXPECT_EQ(Att().GetDesResSpec(), 0);
    EXPECT_EQ(Att().GetDesResValSpec(), 3);
    EXPECT_EQ(Att().GetDesResURFac(), 0.8);
}

// The list row and the load case number differ by one here: choosing row 1 must put case 2 in the
// plot list.
TEST_F(SpecFromAttributes, LoadCaseDialogListsCasesWithLoadsAndFillsTheLoadsToPlot) {
    ASSERT_NO_FATAL_FAILURE(Open("simple-beam-solve.inp"));
    std::vector<std::string> rows;
    Run(1222, [&](CDialog& d) {
        rows = Rows(d, CLcPlotSpecDlg::kIdList);
        Choose(d, CLcPlotSpecDlg::kIdList, {1});
        d.Click(IDOK);
    });
    // Each row is the number right-aligned in five columns, a tab and the title.
    EXPECT_EQ(rows, (std::vector<std::string>{"    1\tDead load", "    2\tLive load"}));
    ASSERT_EQ(Att().GetLoadsToPlotList()->size(), 1u);
    EXPECT_EQ(Att().GetLoadsToPlotList()->front()->GetLoadcaseNo(), 2);
    double loads[4];
    Att().GetMaxLoadTabl(loads);
    // Fixes the largest load found, not which of the four entries holds it.
    EXPECT_EQ(*std::max_element(loads, loads + 4), 4.0);
    // Opening again selects the plotted case; OK with none selected empties the list.
    int selected = -1;
    Run(1222, [&](CDialog& d) {
        selected = d.GetControl<CListBox>(CLcPlotSpecDlg::kIdList)->GetSel(1) ? 1 : 0;
        // An empty selection confirmed with OK is a valid answer and means that no loads are
        // plotted.
        Choose(d, CLcPlotSpecDlg::kIdList, {});
        d.Click(IDOK);
    });
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(Att().GetLoadsToPlotList()->empty());
}

TEST_F(SpecFromAttributes, ReferenceLineDialogShowsStationsAndStoresThePlotRange) {
    ASSERT_NO_FATAL_FAILURE(Open("refline.inp"));
    CRefLine* line = doc->GetStructure()->GetRefLinePtr(1);
    ASSERT_NE(line, nullptr);
    // The example starts without a limited plot range, so the flag of 1 seen later must come from
    // the dialog.
    ASSERT_EQ(line->GetLimitPlot(), 0);
    std::vector<std::string> rows, shown;
    bool columnBefore = true, columnAfter = false;
    Run(1024, [&](CDialog& d) {
        rows = Rows(d, CRefLineSpecDlg::kIdList);
        columnBefore = Visible(d, CRefLineSpecDlg::kIdPlotMin);
        // Unlike Choose, this acts as a user's selection and the dialog responds to it; the range
        // column appears only then.
        ASSERT_TRUE(d.SelectItem(CRefLineSpecDlg::kIdList, 1));
        columnAfter = Visible(d, CRefLineSpecDlg::kIdPlotMin);
        // Read before anything is typed: the plot range of a line without a limit starts out as
        // its full station range.
        for (int id : {CRefLineSpecDlg::kIdStationMin, CRefLineSpecDlg::kIdStationMax, CRefLineSpecDlg::kIdPlotMin,
                       CRefLineSpecDlg::kIdPlotMax})
            shown.push_back(d.GetDlgItemText(id));
        d.Type(CRefLineSpecDlg::kIdPlotMin, "100");
        // Leaving the field is what stores the value, so the checks that follow run while the
        // dialog is still open.
        d.LeaveField(CRefLineSpecDlg::kIdPlotMin);
        EXPECT_EQ(line->GetLimitPlot(), 1) << "the range is stored as soon as the field is left";
        EXPECT_EQ(line->GetStationMinPlot(), 100.0);
        d.Click(IDOK);
    });
    // Line 0 holds the project's cross sections; it is listed like any other.
    EXPECT_EQ(rows, (std::vector<std::string>{"    0\tCross sections", "    1\tViaduct axis"}));
    EXPECT_FALSE(columnBefore);
    EXPECT_TRUE(columnAfter);
    EXPECT_EQ(shown, (std::vector<std::string>{"0.000", "450.000", "0.000", "450.000"}));
    ASSERT_EQ(Att().GetRefLinesToPlotList()->size(), 1u);
    int no = 0;
    double from = 0, to = 0;
    // The plot list entry carries the limited range: 100 from the typed field, 450 from the field
    // left alone.
    Att().GetRefLinesToPlotList()->front()->GetRefLineInfo(&no, &from, &to);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(from, 100.0);
    EXPECT_EQ(to, 450.0);
    // A station that does not read keeps the focus with the prompt and stores nothing; Cancel
    // keeps what changed before.
    Run(1024, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(CRefLineSpecDlg::kIdPlotMin), "100.000");
        // Two lines: the column hidden, the stations cleared, the plot list holds both.
        Choose(d, CRefLineSpecDlg::kIdList, {0, 1});
        // Sent by hand because Choose does not notify; without it the dialog would still show the
        // single line selected before.
        d.SendMessage(WM_COMMAND, MakeCommand(CRefLineSpecDlg::kIdList, LBN_SELCHANGE), 0);
        EXPECT_FALSE(Visible(d, CRefLineSpecDlg::kIdPlotMin));
        EXPECT_EQ(d.GetDlgItemText(CRefLineSpecDlg::kIdStationMax), "0.000");
        // The list already follows the selection at this point, before OK or Cancel.
        EXPECT_EQ(Att().GetRefLinesToPlotList()->size(), 2u);
        ASSERT_TRUE(d.SelectItem(CRefLineSpecDlg::kIdList, 1));
        d.Type(CRefLineSpecDlg::kIdPlotMax, "end");
        d.LeaveField(CRefLineSpecDlg::kIdPlotMax);
        // The focus is back on the field that could not be read, though it had just been left.
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(CRefLineSpecDlg::kIdPlotMax));
        d.Click(IDCANCEL);
    });
    // Exactly one prompt since the attributes dialog was opened, so the earlier valid entry raised
    // none.
    EXPECT_EQ(texts, std::vector<std::string>{kPromptNumber});
    EXPECT_EQ(line->GetStationMaxPlot(), 450.0);
    EXPECT_EQ(line->GetLimitPlot(), 1);
}

// ==== The design-result plot dialogs of the model window

namespace {

// Adds the plot dialogs to the fixture. These are not modal: they stay open beside the model
// window and are driven directly, without a script.
class DesResPlot : public SpecFromAttributes {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; the callers
    // check the result for null before going on.
    template <class Dlg> Dlg* OpenPlot(int command) {
        EXPECT_TRUE(wnd->ChooseMenuItem(command));
        PumpMessages();
        auto* dlg = dynamic_cast<Dlg*>(wnd->GetPlotDialog(Dlg::kTemplateId));
        EXPECT_TRUE(dlg && dlg->IsWindow());
        return dlg;
    }
    // The second of the three values of each plotted entry, in list order. It is the number of the
    // load case or combination chosen, or a built-up key for a sorted line.
    std::vector<int> Keys() {
        std::vector<int> keys;
        for (const auto& p : *Att().GetLCDesResToPlotList()) {
            int a = 0, b = 0, c = 0;
            p->GetDesResInfo(&a, &b, &c);
            keys.push_back(b);
        }
        return keys;
    }
    // Same as Rows for a combo box, with an empty result for a missing control.
    static std::vector<std::string> ComboRows(CDialog& dlg, int id) {
        std::vector<std::string> rows;
        auto* combo = dlg.GetControl<CComboBox>(id);
        for (int i = 0; combo && i < combo->GetCount(); ++i) rows.push_back(combo->GetText(i));
        return rows;
    }
    // Copies the table afresh on each call, so it shows what the dialog has stored up to that
    // moment.
    int Entry(int k) {
        int table[24] = {};
        Att().GetDesResType(table);
        return table[k];
    }
};

}  // namespace

// Item row r is stored in entry 3 + r and its selection in entry 15 + r, so the first row uses 3
// and 15 and the last one 6 and 18.
TEST_F(DesResPlot, ConcreteDialogListsCombinationsStoresItsRowsAndKeysWhatItLoads) {
    ASSERT_NO_FATAL_FAILURE(Open("design-rc-beam.inp", false));
    using C = CPlotFrameConDesResDlg;
    auto* dlg = OpenPlot<C>(ID_MW_PLOT_CONCRETE);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetWindowText(), "Plot of concrete design results");
    EXPECT_EQ(ComboRows(*dlg, C::kIdType), (std::vector<std::string>{"LOADCOMBINATIONS    ", "SORTED COMB. LINES  "}));
    EXPECT_EQ(dlg->GetDlgItemText(C::kIdListGroup), "Available load combinations");
    EXPECT_EQ(Rows(*dlg, C::kIdList), (std::vector<std::string>{"   10\tULS", "   11\tSLS", "   12\tULS reduced"}));
    // Every row starts at "<Select>" with a disabled, blank selection.
    EXPECT_EQ(ComboRows(*dlg, C::kIdSelections[3]), std::vector<std::string>{" "});
    EXPECT_FALSE(dlg->GetDlgItem(C::kIdSelections[3])->IsWindowEnabled());

    ASSERT_TRUE(dlg->SelectItem(C::kIdItems[0], 5));  // ReAs
    EXPECT_EQ(ComboRows(*dlg, C::kIdSelections[0]), (std::vector<std::string>{"<Select>", "ALL", "RG1", "RG2"}));
    ASSERT_TRUE(dlg->SelectItem(C::kIdSelections[0], 2));
    ASSERT_TRUE(dlg->SelectItem(C::kIdItems[1], 1));  // SigC
    // Stored as soon as the combo boxes change, with no OK or Load in between. Choice 5 is kept as
    // code 22 and RG1, at index 2 of its box, as 1.
    EXPECT_EQ(Entry(3), 22);
    EXPECT_EQ(Entry(15), 1);
    EXPECT_EQ(Entry(4), 11);
    EXPECT_EQ(Entry(16), -1) << "a section value has no group selected";
    // The fourth row was not touched: no item, and -1 for its selection.
    EXPECT_EQ(Entry(6), 0);
    EXPECT_EQ(Entry(18), -1);

    Choose(*dlg, C::kIdList, {0});
    ASSERT_TRUE(dlg->Click(C::kIdLoad));
    PumpMessages();
    // The key is the combination's number from the list row, not the row index 0.
    EXPECT_EQ(Keys(), std::vector<int>{10});
    EXPECT_EQ(Att().GetOrderedPlotType(), 2);

    ASSERT_TRUE(dlg->SelectItem(C::kIdType, 1));
    EXPECT_EQ(dlg->GetDlgItemText(C::kIdListGroup), "Available sorted comb. lines");
    EXPECT_EQ(Rows(*dlg, C::kIdList), std::vector<std::string>{"    1\tBeam"});
    Choose(*dlg, C::kIdList, {0});
    ASSERT_TRUE(dlg->Click(C::kIdLoad));
    std::vector<int> lines;
    // One sorted line loads twelve entries, with keys from 100041 to 100052.
    for (int k = 41; k <= 52; ++k) lines.push_back(100000 + k);
    EXPECT_EQ(Keys(), lines);
    EXPECT_EQ(Att().GetOrderedPlotType(), 4);

    // "Clear!": nothing chosen, the lists emptied, the ordered type back to the current one.
    ASSERT_TRUE(dlg->Click(C::kIdClear));
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(Att().GetOrderedPlotType(), 4);

    // Escape acts as "Close": the window goes and the next command makes it again, at "<Select>";
    // the stored items stay until the next store.
    ASSERT_TRUE(dlg->PressKey(VK_ESCAPE));
    PumpMessages();
    // The dialog object outlives its window, which is why dlg may still be asked here and why the
    // next command returns the same pointer.
    EXPECT_FALSE(dlg->IsWindow());
    EXPECT_EQ(Entry(3), 22);
    EXPECT_EQ(OpenPlot<C>(ID_MW_PLOT_CONCRETE), dlg);
    // The fresh window shows no item although entry 3 still holds 22: the boxes are not filled
    // from the stored table.
    EXPECT_EQ(dlg->GetControl<CComboBox>(C::kIdItems[0])->GetCurSel(), 0);
    // The design-result specification dialog leaves the concrete items alone.
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_ATTRIBUTES));
    PumpMessages();
    attributes = dynamic_cast<CAttributesFrameDlg*>(wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId));
    ASSERT_NE(attributes, nullptr);
    // OK rather than Cancel, so the specification dialog really writes its own entries before the
    // concrete ones are checked.
    Run(1028, [](CDialog& d) { d.Click(IDOK); });
    EXPECT_EQ(Entry(3), 22);
    EXPECT_EQ(Entry(4), 11);
}

TEST_F(DesResPlot, SteelDialogListsCasesStoresItsBoxesAndScales) {
    ASSERT_NO_FATAL_FAILURE(Open("steel-beam-ids.inp", false));
    using S = CPlotFrameDesResDlg;
    // Set before the dialog is made, since the edit field takes its text from the settings on
    // opening.
    Att().SetDesResURFac(1.0);
    auto* dlg = OpenPlot<S>(ID_MW_PLOT_STEEL);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetWindowText(), "Plot of frame design results");
    EXPECT_EQ(ComboRows(*dlg, S::kIdType).size(), 4u);
    EXPECT_EQ(dlg->GetDlgItemText(S::kIdListGroup), "Available loadcases");
    EXPECT_EQ(Rows(*dlg, S::kIdList), std::vector<std::string>{"    1\tUniform load"});
    EXPECT_FALSE(dlg->GetDlgItem(S::kIdMode)->IsWindowVisible());
    EXPECT_EQ(ComboRows(*dlg, S::kIdMode), std::vector<std::string>{"STEEL DESIGN  RESULTS"});

    EXPECT_EQ(dlg->GetDlgItemText(S::kIdURLimitEdit), "1.0");
    // One step down lowers the limit by 0.1, from 1.0 to 0.9, and both the field and the settings
    // follow at once.
    ASSERT_TRUE(dlg->Spin(S::kIdURLimitSpin, -1));
    EXPECT_EQ(dlg->GetDlgItemText(S::kIdURLimitEdit), "0.9");
    EXPECT_EQ(Att().GetDesResURFac(), 0.9);
    ASSERT_TRUE(dlg->Spin(S::kIdValueSpin, 5));
    EXPECT_EQ(Att().GetDesResFac(), 1.5);

    // Taken before the boxes are clicked, so a higher count later shows that the picture was drawn
    // again. How many times is left open, since two clicks may share one drawing.
    const int renders = wnd->GetRenderCount();
    ASSERT_TRUE(dlg->Click(S::kIdItems[1]));
    ASSERT_TRUE(dlg->Click(S::kIdItems[2]));
    PumpMessages();
    // The boxes are independent: ticking the second and third leaves the first at 0.
    EXPECT_EQ(Entry(0), 0);
    EXPECT_EQ(Entry(1), 1);
    EXPECT_EQ(Entry(2), 1);
    EXPECT_GT(wnd->GetRenderCount(), renders);

    Choose(*dlg, S::kIdList, {0});
    ASSERT_TRUE(dlg->Click(S::kIdLoad));
    EXPECT_EQ(Keys(), std::vector<int>{1});
    EXPECT_EQ(Att().GetOrderedPlotType(), 1);
    ASSERT_TRUE(dlg->Click(IDOK));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
}

// Counts the rows by number: group 1 exists in the example's section and in both added ones, which
// makes three, group 2 in the example alone.
TEST_F(SpecFromAttributes, RebarGroupDialogListsAGroupOnceForEachKeySectionHoldingIt) {
    // Two more key sections on line 0, each with a group 1 of its own.
    std::string extra;
    // Each pass writes one section record, its dimensions and its reinforcement; the four
    // arguments fill the section number in all three and the name, so k = 2 gives "R2".
    for (int k : {2, 3})
        extra += Format("XSECT, 0, %d, 11, CONCR, 1, 1, 1, \"R%d\"\r\nDIM, 0, %d, 300, 500\r\n"
                        "RE, 0, %d, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Bottom\"\r\n",
                        k, k, k, k);
    ASSERT_NO_FATAL_FAILURE(Open("design-rc-beam.inp", true, extra));
    std::vector<std::string> rows;
    // The dialog is opened directly here and not by a button, so the script is queued by hand. It
    // uses the window it is given because dlg does not exist yet at this point.
    PushModalScript([&](CWnd& w) {
        rows = Rows(static_cast<CDialog&>(w), CPlotSpecRebarDlg::kIdList);
        static_cast<CDialog&>(w).Click(IDOK);
    });
    CPlotSpecRebarDlg dlg(attributes);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "    1"), 3) << ::testing::PrintToString(rows);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "    2"), 1);
}

// Same input as the rebar group test with the opposite rule: this box offers group numbers, so RG1
// appears once although three sections hold it.
TEST_F(DesResPlot, ConcreteSelectionOffersAGroupHeldBySeveralKeySectionsOnce) {
    std::string extra;
    for (int k : {2, 3})
        extra += Format("XSECT, 0, %d, 11, CONCR, 1, 1, 1, \"R%d\"\r\nDIM, 0, %d, 300, 500\r\n"
                        "RE, 0, %d, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Bottom\"\r\n",
                        k, k, k, k);
    ASSERT_NO_FATAL_FAILURE(Open("design-rc-beam.inp", false, extra));
    using C = CPlotFrameConDesResDlg;
    auto* dlg = OpenPlot<C>(ID_MW_PLOT_CONCRETE);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->SelectItem(C::kIdItems[2], 7));  // SigS
    EXPECT_EQ(ComboRows(*dlg, C::kIdSelections[2]), (std::vector<std::string>{"<Select>", "ALL", "RG1", "RG2"}));
    EXPECT_EQ(dlg->GetControl<CComboBox>(C::kIdSelections[2])->GetCurSel(), 0);
    // The third row stores its item in entry 5 and its selection in entry 17, here before any
    // group has been chosen.
    EXPECT_EQ(Entry(5), 24);
    EXPECT_EQ(Entry(17), 0);
}

// A first load in frame mode gives the list known contents, so that staying the same can be told
// from being empty.
TEST_F(DesResPlot, LoadInSectionModeLeavesThePlotListAndTypeAlone) {
    ASSERT_NO_FATAL_FAILURE(Open("design-rc-beam.inp", false));
    using C = CPlotFrameConDesResDlg;
    auto* dlg = OpenPlot<C>(ID_MW_PLOT_CONCRETE);
    ASSERT_NE(dlg, nullptr);
    Choose(*dlg, C::kIdList, {1});
    ASSERT_TRUE(dlg->Click(C::kIdLoad));
    ASSERT_EQ(Keys(), std::vector<int>{11});
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS));
    PumpMessages();
    ASSERT_EQ(wnd->GetDisplayMode(), CFrameInput::kSectionMode);
    // Changing the display mode leaves the plot dialog open, so its Load button can still be
    // clicked.
    ASSERT_TRUE(dlg->IsWindow());
    // Neither row is the one loaded before; a load that took effect would give keys 10 and 12.
    Choose(*dlg, C::kIdList, {0, 2});
    ASSERT_TRUE(dlg->Click(C::kIdLoad));
    EXPECT_EQ(Keys(), std::vector<int>{11});
    EXPECT_EQ(Att().GetOrderedPlotType(), 2);
}

// One scaling type stands for all of them. The section force and design result dialogs share topic
// 163, so the table is not one topic for each dialog.
TEST_F(SpecFromAttributes, HelpButtonsOpenTheirTopics) {
    ASSERT_NO_FATAL_FAILURE(Open("simple-beam-solve.inp"));
    const struct {
        int more, help;
        unsigned topic;
    } rows[] = {
        {1020, frame::CScalingDlg::kIdHelp, 154},    {1018, CPureScaleDlg::kIdHelp, 155},
        {1223, CSectSpecDlg::kIdHelp, 156},          {1022, CSpecDisplPlotDlg::kIdHelp, 161},
        {1222, CLcPlotSpecDlg::kIdHelp, 162},        {1023, CSecForSpecDlg::kIdHelp, 163},
        {1028, CDesResPlotSpecifyDlg::kIdHelp, 163}, {1024, CRefLineSpecDlg::kIdHelp, 253},
        {1026, CSpecWindFact::kIdHelp, 300},         {1025, CSpecMassDlg::kIdHelp, 301},
        {1027, CPlotTendonSpecify::kIdHelp, 303},
    };
    // Discards requests collected earlier, so the first row sees nothing but its own.
    TakeHelpRequests();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.more);
        Run(r.more, [&](CDialog& d) {
            // Help leaves the dialog open, so it still has to be closed with Cancel.
            d.Click(r.help);
            d.Click(IDCANCEL);
        });
        // Taking the requests also empties the record; each row must therefore yield exactly one
        // topic, its own.
        EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{r.topic});
    }
}
