// The model window's section attributes and section step dialogs and its earthquake spectra
// editor, driven headless by control id over projects vexa-batch saved from the examples: the
// attributes' flags and the swap with the frame attributes dialog, the section drawn with bar
// numbers read from the recording device, stepping along a girder, and the spectra edited,
// listed by the test module of the dialog library, saved and listed again by vexa-batch.
#include <gtest/gtest.h>

#include <algorithm>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/AttributesDesignDlg.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/EarthQuakeSpectraDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/model_window/SectionStepDlg.h"
#include "frame_app/plots/PlotSectionResDlg.h"
#include "frame_app/plots/ScalingDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "geometry/KeySection.h"
#include "model/Displace.h"
#include "model/EarthquakeSpectra.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/DrawRecordDC.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using LastListingFn = const char* (*)();

// Whether a dialog's modal loop has been told to end.
struct ModalEnd : CWnd {
    static bool Of(const CWnd& w) { return (w.*(&ModalEnd::IsModalLoopEnded))(); }
};

std::vector<std::string> Rows(CWnd& w, int id) {
    std::vector<std::string> rows;
    if (auto* list = static_cast<CDialog&>(w).GetControl<CListBox>(id))
        for (int i = 0; i < list->GetCount(); ++i) rows.push_back(list->GetText(i));
    return rows;
}

class SectionDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("vexa-section-dialogs-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned) {
            texts.push_back(text);
            captions.push_back(caption);
            return answer;
        });
    }
    // The example saved by vexa-batch, opened, the model window made (in section mode when asked).
    void Open(const std::string& example, bool sections) {
        const auto batch =
            test::RunBatch({"--save", "model.vmd", VEXA_TEST_DATA + "/../../examples/" + example}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        ASSERT_TRUE(app.InitInstance());
        m_open = true;
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        m_stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        m_lastListing = reinterpret_cast<LastListingFn>(dlsym(m_stub, "VexaTestLastListing"));
        ASSERT_NE(m_lastListing, nullptr);
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("model.vmd")));
        ASSERT_NE(doc, nullptr);
        auto* view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        ASSERT_TRUE(wnd->Resize(600, 400));
        if (sections) {
            ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS));
        }
        PumpMessages();
        texts.clear();
        captions.clear();
    }
    void TearDown() override {
        ClearModalScripts();
        if (m_open) {
            if (doc) doc->SetModifiedFlag(false);
            if (doc) doc->GetStructure()->EmptyChangesList();
            if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
            app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
            app.Run();
            app.ExitInstance();
        }
        SetMessageBoxHandler(m_oldBoxes);
        if (m_stub) dlclose(m_stub);
        fs::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    const fs::path& Dir() const { return m_dir; }
    CStructure& Project() { return *doc->GetStructure(); }
    CDesignDrawAtt& Att() { return *wnd->GetDesignDrawAtt(); }
    std::string LastListing() { return m_lastListing(); }
    // The model window's row of a reference line (or a section of the chosen line) chosen.
    void ChooseInModelWindow(int combo, const std::string& prefix) {
        auto* box = wnd->GetControl<CComboBox>(combo);
        ASSERT_NE(box, nullptr);
        for (int i = 0; i < box->GetCount(); ++i)
            if (box->GetText(i).rfind(prefix, 0) == 0) {
                ASSERT_TRUE(wnd->SelectItem(combo, i));
                PumpMessages();
                return;
            }
        FAIL() << "no row " << prefix;
    }
    // A modal dialog of the model window's command, driven by `steps`; whether it ran.
    bool RunModal(int command, std::function<void(CWnd&)> steps) {
        bool ran = false;
        PushModalScript([&ran, steps = std::move(steps)](CWnd& w) {
            ran = true;
            steps(w);
        });
        EXPECT_TRUE(wnd->ChooseMenuItem(command));
        PumpMessages();
        if (!ran) ClearModalScripts();
        return ran;
    }
    CAttributesDesignDlg* OpenSectionAttributes() {
        EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_ATTRIBUTES));
        PumpMessages();
        auto* dlg = dynamic_cast<CAttributesDesignDlg*>(wnd->GetDisplayDialog(CAttributesDesignDlg::kTemplateId));
        EXPECT_TRUE(dlg && dlg->IsWindow() && dlg->IsWindowVisible());
        return dlg;
    }
    // The texts of the shown section as the model window draws it.
    std::vector<std::string> SectionTexts() {
        CRecordDC dc(DeviceKind::Screen, 96.0, 900, 600);
        dc.SetMapMode(MM_LOMETRIC);
        CRect rect(0, 0, 2000, -1500);  // y upwards
        std::vector<std::string> out;
        if (CKeySection* ks = wnd->GetShownKeySection()) ks->DrawMe(&dc, &Att(), &rect, 0, nullptr);
        for (const DrawPrimitive& p : dc.Primitives())
            if (!p.text.empty()) out.push_back(p.text);
        return out;
    }

    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> texts, captions;
    int answer = IDOK;

private:
    fs::path m_dir;
    bool m_open = false;
    MessageBoxHandler m_oldBoxes;
    void* m_stub = nullptr;
    LastListingFn m_lastListing = nullptr;
};

}  // namespace

// ==== The section attributes

TEST_F(SectionDialogs, SectionAttributesStartWithoutCogAndWriteAllSeventeenFlags) {
    ASSERT_NO_FATAL_FAILURE(Open("prestressed-girder.inp", true));
    Att().SetShowCog(1);
    Att().SetShowConnect(1);
    Att().SetShowTorsionArea(1);
    auto* dlg = OpenSectionAttributes();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetWindowText(), "Attributes");
    EXPECT_EQ(dlg->GetDlgItemText(CAttributesDesignDlg::kIdGroup), "Attributes to include");
    EXPECT_EQ(dlg->GetDlgItemText(IDOK), "Close");
    for (const auto& r : CAttributesDesignDlg::Rows()) {
        SCOPED_TRACE(r.text);
        const bool cleared = r.box == CAttributesDesignDlg::kIdCog || r.box == CAttributesDesignDlg::kIdConnect;
        EXPECT_EQ(dlg->IsDlgButtonChecked(r.box), cleared ? 0 : (Att().*r.get)());
        EXPECT_EQ(dlg->GetDlgItemText(r.box), r.text);
    }
    // The first click writes every flag: both cleared ones go, an attribute changed meanwhile
    // takes the dialog's value.
    Att().SetShowReinf(0);
    const int renders = wnd->GetRenderCount();
    ASSERT_TRUE(dlg->Click(CAttributesDesignDlg::kIdDimLines));
    PumpMessages();
    EXPECT_EQ(Att().GetShowCog(), 0);
    EXPECT_EQ(Att().GetShowConnect(), 0);
    EXPECT_EQ(Att().GetShowDimLines(), 0);
    EXPECT_EQ(Att().GetShowReinf(), 1);
    EXPECT_EQ(Att().GetShowTorsionArea(), 1);
    EXPECT_GT(wnd->GetRenderCount(), renders);

    // Close posts WM_USER + 7: the window goes, the object stays with its marks.
    ASSERT_TRUE(dlg->Click(IDOK));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
    EXPECT_EQ(Att().GetShowDimLines(), 0);
    ASSERT_EQ(OpenSectionAttributes(), dlg);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CAttributesDesignDlg::kIdDimLines), 0);
    EXPECT_EQ(dlg->IsDlgButtonChecked(1065), 0);
    EXPECT_EQ(dlg->IsDlgButtonChecked(1067), 1);

    // Escape hides the window without telling the model window; the command shows it again.
    ASSERT_TRUE(dlg->PressKey(VK_ESCAPE));
    PumpMessages();
    EXPECT_TRUE(dlg->IsWindow());
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(OpenSectionAttributes(), dlg);
}

TEST_F(SectionDialogs, AttributeDialogsTakeTurnsInOnePlace) {
    ASSERT_NO_FATAL_FAILURE(Open("prestressed-girder.inp", true));
    auto* section = OpenSectionAttributes();
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->Move(40, 30));
    const Rect place = section->GetWindowRect();
    // Frame mode: the frame attributes take the section attributes' rectangle.
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_FRAME));
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_ATTRIBUTES));
    PumpMessages();
    auto* frame = dynamic_cast<CAttributesFrameDlg*>(wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindow());
    EXPECT_FALSE(section->IsWindow());
    EXPECT_EQ(frame->GetWindowRect().x, place.x);
    EXPECT_EQ(frame->GetWindowRect().y, place.y);
    // And back.
    ASSERT_TRUE(frame->Move(60, 50));
    const Rect back = frame->GetWindowRect();
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS));
    EXPECT_EQ(OpenSectionAttributes(), section);
    EXPECT_FALSE(frame->IsWindow());
    EXPECT_EQ(section->GetWindowRect().x, back.x);
    EXPECT_EQ(section->GetWindowRect().y, back.y);
}

TEST_F(SectionDialogs, SectionAttributesButtonsOpenTheirSpecifications) {
    ASSERT_NO_FATAL_FAILURE(Open("prestressed-girder.inp", true));
    auto* dlg = OpenSectionAttributes();
    ASSERT_NE(dlg, nullptr);
    // Each scaling "..." opens the scaling dialog of its row's type on the shown section's
    // settings; the section results' one opens 331.
    std::set<int> scalingTypes;
    for (const auto& r : CAttributesDesignDlg::Rows()) {
        if (r.more == 0 || r.more == CAttributesDesignDlg::kIdSecResSpecify) continue;
        scalingTypes.insert(r.scalingType);
        int type = 0;
        bool onShownSection = false;
        PushModalScript([&](CWnd& w) {
            if (auto* scaling = dynamic_cast<frame::CScalingDlg*>(&w)) {
                type = scaling->GetType();
                onShownSection = true;
            }
            EXPECT_TRUE(w.Click(IDCANCEL));
        });
        ASSERT_TRUE(dlg->Click(r.more)) << r.text;
        ClearModalScripts();
        EXPECT_EQ(type, r.scalingType) << r.text;
        EXPECT_TRUE(onShownSection) << r.text;
    }
    EXPECT_EQ(scalingTypes, (std::set<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    // OK of the point numbers' one writes its factor into the settings the section is drawn with.
    const auto& dimRow = *std::find_if(CAttributesDesignDlg::Rows().begin(), CAttributesDesignDlg::Rows().end(),
                                       [](const auto& r) { return r.scalingType == 21; });
    PushModalScript([&](CWnd& w) {
        EXPECT_TRUE(w.Type(frame::CScalingDlg::kIdFactor, "2.5"));
        EXPECT_TRUE(w.Click(IDOK));
    });
    ASSERT_TRUE(dlg->Click(dimRow.more));
    ClearModalScripts();
    EXPECT_DOUBLE_EQ(wnd->GetDesignDrawAtt()->GetPointNoFac(), 2.5);
    int opened = 0;
    PushModalScript([&](CWnd& w) {
        opened = dynamic_cast<CPlotSecResSpecify*>(&w) ? 1 : -1;
        EXPECT_TRUE(w.Click(IDCANCEL));
    });
    ASSERT_TRUE(dlg->Click(CAttributesDesignDlg::kIdSecResSpecify));
    EXPECT_EQ(opened, 1);
}

TEST_F(SectionDialogs, ReinforcementNumbersAreDrawnOnceTicked) {
    ASSERT_NO_FATAL_FAILURE(Open("design-rc-beam.inp", true));
    ASSERT_NO_FATAL_FAILURE(ChooseInModelWindow(CFrameInput::kIdModels, "    0"));
    ASSERT_NE(wnd->GetShownKeySection(), nullptr);
    ASSERT_GT(wnd->GetShownKeySection()->GetType(), 0);
    const auto before = SectionTexts();
    auto* dlg = OpenSectionAttributes();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->Click(CAttributesDesignDlg::kIdReinfNo));
    PumpMessages();
    EXPECT_EQ(Att().GetShowReinfNo(), 1);
    const auto after = SectionTexts();
    // Three bottom bars and two top ones, each named by its group and bar number; nothing else new.
    std::multiset<std::string> added(after.begin(), after.end());
    for (const std::string& t : before)
        if (auto it = added.find(t); it != added.end()) added.erase(it);
    EXPECT_EQ(added, (std::multiset<std::string>{"1, 1", "1, 2", "1, 3", "2, 1", "2, 2"}));
}

// ==== The step dialog

TEST_F(SectionDialogs, StepDialogListsTheLinesSectionsAndStepsAlongIt) {
    ASSERT_NO_FATAL_FAILURE(Open("prestressed-girder.inp", true));
    ASSERT_NO_FATAL_FAILURE(ChooseInModelWindow(CFrameInput::kIdModels, "    1"));
    struct Shown {
        int line;
        double station, area;
    };
    std::vector<Shown> shown;
    auto record = [&] {
        const CKeySection* ks = wnd->GetShownKeySection();
        shown.push_back({ks->GetRefLineNo(), ks->GetStationNo(), ks->GetSectionArea()});
    };
    const bool ran = RunModal(ID_MW_STEP_SECTIONS, [&](CWnd& w) {
        auto& d = static_cast<CSectionStepDlg&>(w);
        EXPECT_EQ(d.GetWindowText(), "Step to view sections");
        EXPECT_EQ(d.GetControl<CComboBox>(CSectionStepDlg::kIdRefLine)
                      ->GetText(d.GetControl<CComboBox>(CSectionStepDlg::kIdRefLine)->GetCurSel()),
                  "    1   Girder axis         ");
        EXPECT_EQ(Rows(w, CSectionStepDlg::kIdSection),
                  (std::vector<std::string>{"0.000   Girder              ", "40.000   Girder              "}));
        EXPECT_EQ(d.GetDlgItemText(CSectionStepDlg::kIdCurrent), "0");
        EXPECT_EQ(d.GetDlgItemText(CSectionStepDlg::kIdStep), "2");
        // Typed 10 and stepped three times by 2.5 m: 17.5.
        EXPECT_TRUE(w.Type(CSectionStepDlg::kIdCurrent, "10"));
        EXPECT_TRUE(w.LeaveField(CSectionStepDlg::kIdCurrent));
        record();
        EXPECT_TRUE(w.Type(CSectionStepDlg::kIdStep, "2.5"));
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.Spin(CSectionStepDlg::kIdSpin, 1));
        record();
        EXPECT_EQ(d.GetDlgItemText(CSectionStepDlg::kIdCurrent), "17.5");
        EXPECT_EQ(d.GetSpinPos(), CSectionStepDlg::kSpinMiddle + 3);
        // Typed 25: shown there, the spin centred again.
        EXPECT_TRUE(w.Type(CSectionStepDlg::kIdCurrent, "25"));
        EXPECT_TRUE(w.LeaveField(CSectionStepDlg::kIdCurrent));
        record();
        EXPECT_EQ(d.GetSpinPos(), CSectionStepDlg::kSpinMiddle);
        EXPECT_EQ(d.GetControl<CSpinButtonCtrl>(CSectionStepDlg::kIdSpin)->GetPos(), CSectionStepDlg::kSpinMiddle);
        // The section at 40 chosen from the list.
        EXPECT_TRUE(w.SelectItem(CSectionStepDlg::kIdSection, 1));
        record();
        EXPECT_EQ(d.GetDlgItemText(CSectionStepDlg::kIdCurrent), "40");
        EXPECT_TRUE(w.PressKey(VK_ESCAPE));
    });
    ASSERT_TRUE(ran);
    ASSERT_EQ(shown.size(), 4u);
    const double stations[] = {10.0, 17.5, 25.0, 40.0};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(stations[i]);
        EXPECT_EQ(shown[i].line, 1);
        EXPECT_DOUBLE_EQ(shown[i].station, stations[i]);
        // 0.6 m x 1.6 m.
        EXPECT_NEAR(shown[i].area, 0.96, 1e-9);
    }
    // The section stays shown after the dialog.
    EXPECT_DOUBLE_EQ(wnd->GetShownKeySection()->GetStationNo(), 40.0);
}

TEST_F(SectionDialogs, StepDialogStartsOnTheShownSectionAndNotInFrameMode) {
    ASSERT_NO_FATAL_FAILURE(Open("prestressed-girder.inp", false));
    // Frame mode: the item is greyed and the command itself does nothing.
    bool ran = false;
    PushModalScript([&](CWnd& w) {
        ran = true;
        EXPECT_TRUE(w.PressKey(VK_ESCAPE));
    });
    EXPECT_FALSE(wnd->ChooseMenuItem(ID_MW_STEP_SECTIONS));
    wnd->ExecuteCommand(ID_MW_STEP_SECTIONS);
    PumpMessages();
    EXPECT_FALSE(ran);
    ClearModalScripts();
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS));
    PumpMessages();
    ASSERT_NO_FATAL_FAILURE(ChooseInModelWindow(CFrameInput::kIdModels, "    1"));
    ASSERT_NO_FATAL_FAILURE(ChooseInModelWindow(CFrameInput::kIdSections, "40"));
    EXPECT_TRUE(RunModal(ID_MW_STEP_SECTIONS, [](CWnd& w) {
        auto& d = static_cast<CSectionStepDlg&>(w);
        auto* sections = d.GetControl<CComboBox>(CSectionStepDlg::kIdSection);
        EXPECT_EQ(sections->GetCurSel(), 1);
        EXPECT_EQ(d.GetRefLineNo(), 1);
        EXPECT_EQ(d.GetStationNo(), 40.0);
        // The current station starts at 0: one step from there, not from 40.
        EXPECT_TRUE(w.Spin(CSectionStepDlg::kIdSpin, 1));
        EXPECT_EQ(d.GetDlgItemText(CSectionStepDlg::kIdCurrent), "2");
        EXPECT_TRUE(w.PressKey(VK_ESCAPE));
    }));
    EXPECT_DOUBLE_EQ(wnd->GetShownKeySection()->GetStationNo(), 2.0);
}

// ==== The earthquake spectra editor

namespace {

using Q = CEarthQuakeSpectraDlg;

std::string PointRow(CWnd& w, int i) { return Rows(w, Q::kIdPoints).at(static_cast<size_t>(i - 1)); }
int ComboRow(CWnd& w, int id) { return static_cast<CDialog&>(w).GetControl<CComboBox>(id)->GetCurSel(); }
bool Shown(CWnd& w, int id) { return static_cast<CDialog&>(w).GetDlgItem(id)->IsWindowVisible(); }
// Whether every control of one definition set is shown and every one of the other hidden.
bool ShowsSet(CWnd& w, int definition) {
    for (int id : Q::CodeSet())
        if (Shown(w, id) != (definition == 0)) return false;
    for (int id : Q::PointSet())
        if (Shown(w, id) != (definition == 1)) return false;
    return true;
}

}  // namespace

TEST_F(SectionDialogs, SpectraEditorLoadsModifiesAndAppliesByPointsAndByCode) {
    ASSERT_NO_FATAL_FAILURE(Open("earthquake.inp", false));
    const CEarthquakeSpectra* one = Project().GetEarthquakeSpectraPtr(1);
    ASSERT_NE(one, nullptr);
    std::string listed;
    const bool ran = RunModal(ID_MW_QUAKE_SPECTRA, [&](CWnd& w) {
        auto& d = static_cast<CEarthQuakeSpectraDlg&>(w);
        EXPECT_EQ(d.GetWindowText(), "Earthquake spectra");
        // Spectrum 1: a velocity spectrum of two horizontal points.
        EXPECT_EQ(Rows(w, Q::kIdList), std::vector<std::string>{" 1     Flat 0.5 m/s"});
        EXPECT_EQ(d.IsDlgButtonChecked(Q::kIdByPoints), 1);
        EXPECT_TRUE(ShowsSet(w, 1));
        EXPECT_EQ(ComboRow(w, Q::kIdPointType), 1);
        EXPECT_EQ(d.GetDlgItemText(Q::kIdValueLabel), "Velocity");
        EXPECT_EQ(d.IsDlgButtonChecked(Q::kIdHorizontal), 1);
        EXPECT_EQ(PointRow(w, 1), " 1:        0.100                  0.500          ");
        EXPECT_EQ(PointRow(w, 2), " 2:        100.000                0.500          ");
        EXPECT_EQ(PointRow(w, 3), " 3: ");
        EXPECT_EQ(PointRow(w, 20), "20: ");
        EXPECT_FALSE(d.GetDlgItem(Q::kIdFrequency)->IsWindowEnabled());
        EXPECT_EQ(d.GetChanged(), 0);
        // Applied unchanged: type 2 kept, the change reported.
        doc->SetModifiedFlag(false);
        EXPECT_TRUE(w.Click(Q::kIdApply));
        ASSERT_NE(Project().GetEarthquakeSpectraPtr(1), nullptr);
        EXPECT_EQ(Project().GetEarthquakeSpectraPtr(1)->GetType(), 2);
        EXPECT_TRUE(doc->IsModified());
        // Point 7 by Modify; the point fields alone change nothing.
        EXPECT_TRUE(w.SelectItem(Q::kIdPoints, 6));
        EXPECT_TRUE(d.GetDlgItem(Q::kIdFrequency)->IsWindowEnabled());
        EXPECT_EQ(d.GetDlgItemText(Q::kIdPointNo), "7");
        EXPECT_TRUE(w.Type(Q::kIdFrequency, "10"));
        EXPECT_TRUE(w.Type(Q::kIdValue, "0.25"));
        EXPECT_EQ(d.GetChanged(), 0);
        EXPECT_TRUE(w.Click(Q::kIdModify));
        EXPECT_EQ(PointRow(w, 7), " 7:        10.000                 0.250          ");
        EXPECT_EQ(d.GetChanged(), 1);
        // The vertical points are their own.
        EXPECT_TRUE(w.Click(Q::kIdVertical));
        EXPECT_EQ(PointRow(w, 1), " 1: ");
        EXPECT_TRUE(w.Click(Q::kIdHorizontal));
        EXPECT_TRUE(w.Click(Q::kIdApply));
        EXPECT_EQ(d.GetChanged(), 0);
        // A point number outside 1 to 20 stores nothing but marks a change.
        EXPECT_TRUE(w.SelectItem(Q::kIdPoints, 0));
        EXPECT_TRUE(w.Type(Q::kIdPointNo, "21"));
        EXPECT_TRUE(w.Click(Q::kIdModify));
        EXPECT_EQ(d.GetChanged(), 1);
        EXPECT_EQ(PointRow(w, 1), " 1:        0.100                  0.500          ");

        // First free! gives 2; by code with soil C and q 1.5.
        EXPECT_TRUE(w.Click(Q::kIdFirstFree));
        EXPECT_EQ(d.GetDlgItemText(Q::kIdNo), "2");
        EXPECT_TRUE(w.Click(Q::kIdByCode));
        EXPECT_TRUE(ShowsSet(w, 0));
        EXPECT_EQ(ComboRow(w, Q::kIdSoil), 2);
        EXPECT_EQ(d.GetDlgItemText(Q::kIdQ), "1.5");
        EXPECT_TRUE(w.Type(Q::kIdName, "Code C"));
        EXPECT_TRUE(w.Click(Q::kIdApply));
        EXPECT_EQ(Rows(w, Q::kIdList), (std::vector<std::string>{" 1     Flat 0.5 m/s", " 2     Code C"}));
        EXPECT_EQ(ComboRow(w, Q::kIdList), 1);

        // q typed (a change), then spectrum 1 chosen: the question; No forgets the edit.
        EXPECT_TRUE(w.Type(Q::kIdQ, "2.5"));
        EXPECT_EQ(d.GetChanged(), 1);
        answer = IDNO;
        EXPECT_TRUE(w.SelectItem(Q::kIdList, 0));
        EXPECT_EQ(d.GetDlgItemText(Q::kIdNo), "1");
        EXPECT_EQ(Project().GetEarthquakeSpectraPtr(2)->GetCodeData(2), 1.5);
        // Damping typed on 1, then 2 chosen: Yes applies 1 and stays on it.
        EXPECT_TRUE(w.Type(Q::kIdDamping, "7"));
        answer = IDYES;
        EXPECT_TRUE(w.SelectItem(Q::kIdList, 1));
        EXPECT_EQ(ComboRow(w, Q::kIdList), 0);
        EXPECT_EQ(d.GetDlgItemText(Q::kIdNo), "1");
        EXPECT_EQ(Project().GetEarthquakeSpectraPtr(1)->GetDampening(), 7.0);
        EXPECT_EQ(d.GetChanged(), 0);

        // Listed: the spectrum's own listing text.
        EXPECT_TRUE(w.Click(Q::kIdListing));
        listed = LastListing();
        // A field that does not read keeps the dialog open on Close.
        EXPECT_TRUE(w.Type(Q::kIdNormalization, "x"));
        answer = IDNO;
        EXPECT_TRUE(w.Click(Q::kIdClose));
        EXPECT_FALSE(ModalEnd::Of(w));
        EXPECT_TRUE(w.Type(Q::kIdNormalization, "1"));
        EXPECT_TRUE(w.Click(Q::kIdClose));
        EXPECT_TRUE(ModalEnd::Of(w));
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(texts, (std::vector<std::string>{Q::kChooseQuestion, Q::kChooseQuestion, Q::kCloseQuestion, kPromptNumber,
                                               Q::kCloseQuestion}));
    EXPECT_EQ(captions.at(0), "Earthquake specter");
    EXPECT_EQ(captions.at(2), "Close dialog");

    const CEarthquakeSpectra* two = Project().GetEarthquakeSpectraPtr(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->GetType(), 0);
    EXPECT_EQ(two->GetCodeData(0), 1.0);
    EXPECT_EQ(two->GetCodeData(1), 3.0);
    EXPECT_EQ(two->GetCodeData(2), 1.5);
    double h[20][2], v[20][2], third[20][2];
    Project().GetEarthquakeSpectraPtr(1)->GetPointArray(h, v, third);
    EXPECT_EQ(h[6][0], 10.0);
    EXPECT_EQ(h[6][1], 0.25);
    EXPECT_EQ(v[0][0], -1.0);
    EXPECT_EQ(third[0][0], -1.0);
    EXPECT_EQ(third[0][1], 0.0);
    EXPECT_EQ(third[1][0], 0.0);
    std::string expected;
    Project().GetEarthquakeSpectraPtr(1)->ListSpectra(&expected, 1, 1);
    EXPECT_EQ(listed, expected);

    // The user's path: saved, opened by vexa-batch, listed by OUTPUT, MODEL, 711.
    ASSERT_EQ(wnd->SaveModel(), 1);
    ASSERT_TRUE(WriteTextFile(Path("list.inp"), "OUTPUT, MODEL, 711, -1, 0, \"spectra.lst\"\n"));
    const auto run = test::RunBatch({"--open", "model.vmd", "list.inp"}, Dir());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string listing = test::ReadWholeFile(Path("spectra.lst"));
    EXPECT_NE(listing.find("Specter number       : 2 "), std::string::npos) << listing;
    EXPECT_NE(listing.find("Specter type         : NS-EN 1998-1:2004+NA:2008"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Soil type            : C"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Constr. factor q     : 1.50"), std::string::npos) << listing;
    EXPECT_NE(listing.find("7 :   10.000    0.250"), std::string::npos) << listing;
}

TEST_F(SectionDialogs, SpectraEditorDeletesAfterAskingWhileResultsAreStored) {
    ASSERT_NO_FATAL_FAILURE(Open("earthquake.inp", false));
    ASSERT_TRUE(Project().AnyResults(1, 0, 0));
    auto add = std::make_unique<CEarthquakeSpectra>(4, 0, "Four");
    Project().AddEarthquakeSpectra(std::move(add), 0);
    std::string listedNone;
    ASSERT_TRUE(RunModal(ID_MW_QUAKE_SPECTRA, [&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        EXPECT_EQ(Rows(w, Q::kIdList), (std::vector<std::string>{" 1     Flat 0.5 m/s", " 4     Four"}));
        // Listing with changes asks first; Yes applies them and lists what was applied.
        EXPECT_TRUE(w.Type(Q::kIdDamping, "6"));
        answer = IDYES;
        EXPECT_TRUE(w.Click(Q::kIdListing));
        EXPECT_EQ(Project().GetEarthquakeSpectraPtr(1)->GetDampening(), 6.0);
        std::string expected;
        Project().GetEarthquakeSpectraPtr(1)->ListSpectra(&expected, 1, 1);
        EXPECT_EQ(LastListing(), expected);
        // No keeps spectrum and results.
        answer = IDNO;
        EXPECT_TRUE(w.Click(Q::kIdDelete));
        EXPECT_NE(Project().GetEarthquakeSpectraPtr(1), nullptr);
        EXPECT_TRUE(Project().AnyResults(1, 0, 0));
        // Yes deletes 1 and the results that no longer agree; the first spectrum left is loaded.
        answer = IDYES;
        EXPECT_TRUE(w.Click(Q::kIdDelete));
        EXPECT_EQ(Project().GetEarthquakeSpectraPtr(1), nullptr);
        EXPECT_EQ(Rows(w, Q::kIdList), std::vector<std::string>{" 4     Four"});
        EXPECT_EQ(d.GetDlgItemText(Q::kIdNo), "4");
        EXPECT_TRUE(ShowsSet(w, 0));
        // Without results no question.
        const size_t asked = texts.size();
        if (!Project().AnyResults(1, 0, 0)) {
            EXPECT_TRUE(w.Click(Q::kIdDelete));
            EXPECT_EQ(texts.size(), asked);
            EXPECT_TRUE(Rows(w, Q::kIdList).empty());
            EXPECT_TRUE(w.Click(Q::kIdListing));
            listedNone = LastListing();
        }
        EXPECT_TRUE(w.PressKey(VK_ESCAPE));
    }));
    EXPECT_EQ(texts, (std::vector<std::string>{Q::kListQuestion, Q::kDeleteQuestion, Q::kDeleteQuestion}));
    EXPECT_EQ(captions.at(0), "List specter");
    EXPECT_EQ(captions.at(1), GetProgramTitle());
    EXPECT_FALSE(Project().AnyResults(1, 0, 0)) << "results that no longer agree are deleted";
    EXPECT_EQ(listedNone, Q::kNoneSelected);
}

// Results the store does not hold but the project's result base does still make Delete ask: the
// question depends on the base's records, not on its being bound.
TEST_F(SectionDialogs, SpectraEditorAsksWhileTheResultBaseHoldsResults) {
    ASSERT_NO_FATAL_FAILURE(Open("earthquake.inp", false));
    Project().GetMemResBasePtr()->DeleteAllResults();
    ASSERT_FALSE(Project().AnyResults(1, 0, 0));
    ASSERT_GE(Project().GetConsistStatus(), 0);
    struct Case {
        const char* name;
        bool displacement;
        size_t questions;
    };
    for (const Case& c : {Case{"holding", true, 1}, Case{"empty", false, 0}}) {
        SCOPED_TRACE(c.name);
        CVexaBase written(2);
        written.SetBaseNo(2);
        ASSERT_EQ(written.OpenNewBase(Path(c.name)), 1) << written.LastError();
        CDisplace d(3, 1, 1, 0.001, 0.0, 0.0, 0.0, 0.0, 0.0);
        if (c.displacement) {
            ASSERT_EQ(written.NodeDisplaceInBase(0, BASE_WRITE, Project().GetNo(), 1, 1, 3, &d), 1);
        }
        ASSERT_EQ(written.CloseBase(), 1) << written.LastError();
        Project().GetResBasePtr()->SetBaseName(Path(c.name) + ".GDD");
        texts.clear();
        answer = IDNO;
        ASSERT_TRUE(RunModal(ID_MW_QUAKE_SPECTRA, [&](CWnd& w) {
            EXPECT_TRUE(w.Click(Q::kIdDelete));
            EXPECT_TRUE(w.PressKey(VK_ESCAPE));
        }));
        EXPECT_EQ(texts.size(), c.questions);
        // No keeps the spectrum; without a question it is deleted at once.
        EXPECT_EQ(Project().GetEarthquakeSpectraPtr(1) != nullptr, c.questions == 1);
        EXPECT_FALSE(Project().GetResBasePtr()->IsBaseOpen());
    }
}

TEST_F(SectionDialogs, StepDialogOnALineWithoutSectionsStillStepsAlongIt) {
    // A frame without cross-sections: only the project's line 0, and no key section on it.
    ASSERT_NO_FATAL_FAILURE(Open("frame-analysis-input.inp", true));
    ASSERT_EQ(Project().GetRefLineList()->GetCount(), 1);
    int renders = 0;
    ASSERT_TRUE(RunModal(ID_MW_STEP_SECTIONS, [&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        EXPECT_EQ(Rows(w, CSectionStepDlg::kIdRefLine).size(), 1u);
        EXPECT_TRUE(Rows(w, CSectionStepDlg::kIdSection).empty());
        renders = wnd->GetRenderCount();
        EXPECT_TRUE(w.Type(CSectionStepDlg::kIdCurrent, "10"));
        EXPECT_TRUE(w.LeaveField(CSectionStepDlg::kIdCurrent));
        EXPECT_TRUE(w.Spin(CSectionStepDlg::kIdSpin, 1));
        EXPECT_EQ(d.GetDlgItemText(CSectionStepDlg::kIdCurrent), "12");
        EXPECT_TRUE(w.PressKey(VK_ESCAPE));
    }));
    // Each shown: nothing can be built there, so the model window shows an empty section.
    EXPECT_EQ(wnd->GetRenderCount(), renders + 2);
    ASSERT_NE(wnd->GetShownKeySection(), nullptr);
    EXPECT_EQ(wnd->GetShownKeySection()->GetType(), -1);
    EXPECT_EQ(wnd->GetShownKeySection()->GetRefLineNo(), 0);
}
