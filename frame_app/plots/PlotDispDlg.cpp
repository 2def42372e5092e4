// The analysis-result plot dialog.
//
//   1. OnInitDialog: both scales and the component flags read from the drawing settings, the
//      texts, the plot types, the first type chosen (OnPlotTypeChanged).
//   2. OnPlotTypeChanged: the list's title and rows for the kind (UpdateLists); "Animate" shown
//      for the mode kinds only, with its idle picture.
//   3. OnLoadResults: the plot lists emptied and refilled from the chosen rows, the results loaded
//      into the current frame, its extremes found, the ordered plot type set and the window
//      repainted. "Clear!" deselects everything first (OnClear).
//   4. A check box: the flags stored and the model window refreshed; an up-down: the factor
//      stored and the window repainted.
//   5. Close: the flags stored, WM_USER + 8 posted (CResultPlotDlg::Close).
#include "frame_app/plots/PlotDispDlg.h"

#include <iterator>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "model/EigenMode.h"
#include "model/FrameDrawAtt.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

using D = CPlotDispDlg;
// A control with a null text takes it from the string table by the number in the fourth field.
// "Animate" is a CS_BITMAP button, and there the same field holds a picture number.
constexpr DlgControl kControls[] = {
    {D::kIdTypeGroup, CtlKind::GroupBox, nullptr, 62593, {5, 4, 150, 30}, 0},
    {D::kIdType, CtlKind::ComboBox, "", 0, {11, 15, 138, 14}, CS_TABSTOP},
    {D::kIdListGroup, CtlKind::GroupBox, nullptr, 62590, {5, 38, 150, 122}, 0},
    {D::kIdList, CtlKind::ListBox, "", 0, {11, 49, 138, 106}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {D::kIdLoad, CtlKind::PushButton, nullptr, 62591, {162, 8, 62, 14}, CS_TABSTOP},
    {D::kIdClear, CtlKind::PushButton, "Clear!", 0, {162, 26, 62, 14}, CS_TABSTOP},
    {D::kIdAnimate, CtlKind::PushButton, "Animate", D::kIdleBitmap, {162, 44, 62, 22}, CS_BITMAP | CS_TABSTOP},
    {D::kIdComponentGroup, CtlKind::GroupBox, "Force components to plot", 0, {5, 164, 150, 42}, 0},
    {D::kIdComponents[0], CtlKind::CheckBox, "PL", 0, {13, 176, 40, 10}, CS_TABSTOP},
    {D::kIdComponents[1], CtlKind::CheckBox, "PM", 0, {60, 176, 40, 10}, CS_TABSTOP},
    {D::kIdComponents[2], CtlKind::CheckBox, "PN", 0, {107, 176, 40, 10}, CS_TABSTOP},
    {D::kIdComponents[3], CtlKind::CheckBox, "ML", 0, {13, 190, 40, 10}, CS_TABSTOP},
    {D::kIdComponents[4], CtlKind::CheckBox, "MM", 0, {60, 190, 40, 10}, CS_TABSTOP},
    {D::kIdComponents[5], CtlKind::CheckBox, "MN", 0, {107, 190, 40, 10}, CS_TABSTOP},
    {D::kIdScaleGroup, CtlKind::GroupBox, "Force scale", 0, {5, 210, 150, 46}, 0},
    {IDC_STATIC, CtlKind::Static, "Value:", 0, {11, 223, 24, 8}, 0},
    {D::kIdForceEdit, CtlKind::Edit, "", 0, {38, 221, 34, 12}, CS_BORDER | CS_TABSTOP},
    {D::kIdForceSpin, CtlKind::UpDown, "", 0, {74, 221, 38, 12}, 0},
    {IDC_STATIC, CtlKind::Static, "Text:", 0, {11, 239, 24, 8}, 0},
    {D::kIdTextEdit, CtlKind::Edit, "", 0, {38, 237, 34, 12}, CS_BORDER | CS_TABSTOP},
    {D::kIdTextSpin, CtlKind::UpDown, "", 0, {74, 237, 38, 12}, 0},
    {IDOK, CtlKind::PushButton, nullptr, 61606, {162, 222, 62, 14}, CS_DEFAULT | CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, nullptr, 61602, {162, 240, 62, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 230, 262, nullptr, 62592, DS_CAPTION | DS_VISIBLE, kControls};

// The plot types in combo order: the row, the kind, the list's title (a string id or a text).
struct KindRow {
    const char* row;
    int kind;
    // 0 means that the row has no string id and the title comes from the text field.
    int titleId;
    const char* title;
};
// The kinds are not consecutive (1 to 4, 6 and 8), so a combo row's index cannot stand for its
// kind; the kind travels as item data.
constexpr KindRow kKinds[] = {
    {"LOADCASES", D::LoadCases, 62590, nullptr},
    {"LOADCOMBINATIONS", D::LoadCombinations, 62596, nullptr},
    {"TRAFFIC LOADS", D::TrafficLoads, 62597, nullptr},
    {"SORTED COMB. LINES", D::SortedLines, 62598, nullptr},
    {"EIGENMODES", D::EigenModes, 0, "Available eigen modes:"},
    {"BUCKLINGMODES", D::BucklingModes, 0, "Available buckling modes:"},
};

// A traffic load's envelope results stand under its number and the eleven after it; a sorted
// line's components under line * 100000 + 41 to 52.
constexpr int kEnvelopeCount = 12, kSortLineFirstCode = 41, kSortLineFactor = 100000;
// A button's double-click notification ("Animate" answers it as a click).
constexpr unsigned kDoubleClicked = 5;

}  // namespace

const DlgTemplate& CPlotDispDlg::Template() { return kTemplate; }

// The template id serves as the help context too.
CPlotDispDlg::CPlotDispDlg(CFrameInput* modelWindow) : CResultPlotDlg(kTemplate, modelWindow, kClosed, kTemplateId) {}

bool CPlotDispDlg::OnInitDialog() {
    CResultPlotDlg::OnInitDialog();
    CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt();
    // Without drawing settings both scales start at 1.0.
    InitScale(kIdForceSpin, kIdForceEdit, att ? att->GetSecForFac() : 1.0);
    InitScale(kIdTextSpin, kIdTextEdit, att ? att->GetSecForValFac() : 1.0);
    // The settings' table has twelve entries, but only the first six are read, because
    // StoreComponentFlags writes the same values to both halves.
    int table[12] = {};
    if (att) att->GetSecForType(table);
    for (int k = 0; k < 6; ++k) {
        m_components[k] = table[k] ? 1 : 0;
        CheckDlgButton(kIdComponents[k], m_components[k]);
    }
    if (auto* types = GetControl<CComboBox>(kIdType)) {
        types->ResetContent();
        for (const KindRow& r : kKinds) types->SetItemData(types->AddString(Format("%-20s", r.row)), r.kind);
        types->SetCurSel(0);
    }
    // Called directly for the preselected first row, so that the title, the list and the "Animate"
    // button match it before the user chooses anything.
    OnPlotTypeChanged();
    return true;
}

// Everything that depends on the kind follows from m_kind, so it is set before the title, the list
// and the button. With no row selected the previous kind stays in force.
void CPlotDispDlg::OnPlotTypeChanged() {
    const auto* types = GetControl<CComboBox>(kIdType);
    const int row = types ? types->GetCurSel() : CListBox::kError;
    if (row != CListBox::kError) m_kind = static_cast<int>(types->GetItemData(row));
    for (const KindRow& r : kKinds)
        if (r.kind == m_kind) SetDlgItemText(kIdListGroup, r.titleId ? LoadResourceString(r.titleId) : r.title);
    UpdateLists();
    auto* animate = GetControl<CButton>(kIdAnimate);
    if (!animate) return;
    const bool modes = m_kind == EigenModes || m_kind == BucklingModes;
    // The idle picture is needed only when the button is about to show; for the other kinds it is
    // hidden below.
    if (modes) animate->SetBitmap(kIdleBitmap);
    animate->ShowWindow(modes);
}

// Refills the list for m_kind and gives each row the item data OnLoadResults needs: the number of
// the load case, combination or line, or for modes an index into m_modes. The previous selection
// is lost. Without a list or a structure nothing changes.
void CPlotDispDlg::UpdateLists() {
    auto* list = GetControl<CListBox>(kIdList);
    CStructure* s = ModelWindow()->GetStructure();
    if (!list || !s) return;
    list->ResetContent();
    // Mode rows refer to m_modes by index, so rows and vector must be emptied together; a leftover
    // entry would shift every new index.
    m_modes.clear();
    // The number is shown in the text and also kept as item data, so loading never has to parse
    // the row.
    auto add = [list](int no, const std::string& name) {
        list->SetItemData(list->AddString(Format("%5d\t%s", no, name.c_str())), no);
    };
    // The store may be null. Then only load cases marked external are listed under LOADCASES.
    const CMemResBase* store = s->GetMemResBasePtr();
    switch (m_kind) {
    // Traffic load cases are left out here because they have a plot type of their own. Others need
    // an external mark or results in the store.
    case LoadCases:
        if (auto* cases = s->GetLoadcaseList())
            for (CLoadcase* lc : *cases)
                if (lc && !lc->GetTraffic() &&
                    (lc->GetExternal() || (store && store->AnyResults(0, lc->GetLoadcaseNo()))))
                    add(lc->GetLoadcaseNo(), lc->GetName());
        break;
    // Combinations are listed whether or not results exist for them.
    case LoadCombinations:
        if (auto* combs = s->GetLoadcombList())
            for (CLoadcomb* c : *combs)
                if (c) add(c->GetLoadcombNo(), c->GetName());
        break;
    // Goes through the load cases, not a list of traffic loads: a row needs a case marked as
    // traffic and a traffic load found under its number. That number is the first of the twelve
    // OnLoadResults loads.
    case TrafficLoads:
        if (auto* cases = s->GetLoadcaseList())
            for (CLoadcase* lc : *cases)
                if (CTrafLoad* t = lc && lc->GetTraffic() ? s->GetTrafLoadPtr(lc->GetLoadcaseNo()) : nullptr)
                    add(lc->GetLoadcaseNo(), *t->GetName());
        break;
    case SortedLines:
        if (auto* lines = s->GetSortCombLineList())
            for (CSortCombLine* l : *lines)
                if (l) add(l->GetSortCombLineNo(), l->GetName());
        break;
    case EigenModes:
    case BucklingModes: {
        auto* models = s->GetModelList();
        if (!models) break;
        // Eigen rows end their model and mode fields with a blank, buckling rows do not.
        const bool eigen = m_kind == EigenModes;
        // The item data is the size of m_modes before the push, which is the index the new entry
        // gets. Eigenmode 1 of model 2 at 3.217 Hz as the first row gets item data 0, and
        // m_modes[0] becomes {2, 1, 3.217}. A model number of 0 or less leaves the "Mod." part
        // out.
        auto addMode = [&](int modelNo, int modeNo, int status, double value) {
            std::string text = modelNo > 0 ? Format(eigen ? "%-5s%-4d " : "%-5s%-4d", "Mod. ", modelNo) : "";
            text += Format(eigen ? "%-7s%-3d " : "%-7s%-3d", "Mode: ", modeNo);
            // A failed mode shows " Failed!" in place of its value but still gets its entry in
            // m_modes, so rows and indices stay in step.
            text += status == -1 ? " Failed!" : Format("%6.3f%3s", value, eigen ? " Hz" : " *No");
            list->SetItemData(list->AddString(text), static_cast<std::int64_t>(m_modes.size()));
            m_modes.push_back({modelNo, modeNo, value});
        };
        // One list covers the modes of all models, so a mode number alone is not unique; ModeRow
        // keeps the model number with it.
        for (CModel* m : *models) {
            if (!m) continue;
            if (eigen)
                for (const auto& mode : *m->GetEigenModeList())
                    addMode(m->GetModelNo(), mode->GetEigenModeNo(), mode->GetCalcStatus(), mode->GetEigenFreq());
            else
                for (const auto& mode : *m->GetBucklingModeList())
                    addMode(m->GetModelNo(), mode->GetModeNo(), mode->GetCalcStatus(), mode->GetEigenVal());
        }
        break;
    }
    default: break;
    }
}

// Reads the boxes afresh each time, so it can be called from a box click, from loading and from
// closing alike.
void CPlotDispDlg::StoreComponentFlags() {
    int table[12] = {};
    for (int k = 0; k < 6; ++k) {
        m_components[k] = IsDlgButtonChecked(kIdComponents[k]) ? 1 : 0;
        // With only PM ticked, entries 1 and 7 become 1 and the other ten 0.
        table[k] = table[k + 6] = m_components[k];
    }
    if (CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt()) att->SetSecForTypeTabl(table);
}

void CPlotDispDlg::OnScale(int spinId, double factor) {
    CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt();
    if (!att) return;
    // There are two up-downs, so any id other than the force one means the text scale.
    if (spinId == kIdForceSpin)
        att->SetSecForFac(factor);
    else
        att->SetSecForValFac(factor);
    ModelWindow()->RedrawAnimation();
}

// All checks that can refuse the request come before the lists are emptied, so a refusal leaves
// the current plot as it was. An empty selection is valid: it empties the lists and repaints,
// which is how OnClear works.
void CPlotDispDlg::OnLoadResults() {
    CFrameInput* wnd = ModelWindow();
    CFrameDrawAtt* att = wnd->GetFrameDrawAtt();
    CFrame* frame = wnd->GetFrame();
    const auto* list = GetControl<CListBox>(kIdList);
    if (!att || !frame || !list) return;
    CWaitCursor wait;
    StoreComponentFlags();
    const std::vector<int> chosen = list->GetSelItems();
    // Asked only when something is to be loaded; clearing goes ahead without it.
    if (!chosen.empty() && !wnd->ShouldDataBeRetrived()) return;
    if (frame->MaxCountOfLoadcasesToLoad(1) < static_cast<int>(chosen.size())) {
        frame->DisplayMessage(MSG_ERROR, kStrTooMany, nullptr);
        return;
    }
    // The loaded results in the frame and the keys in the drawing settings are emptied together,
    // whatever the kind, so that switching from load cases to modes leaves nothing of the earlier
    // plot behind.
    frame->EmptyAllDisplLists();
    frame->EmptyAllForceLists();
    att->EmptyLCombResToPlotList();
    att->EmptySecForInfoList();
    att->EmptyEigenModeToPlotList();
    att->EmptyBucklingModeToPlotList();
    for (int row : chosen) {
        const auto data = list->GetItemData(row);
        const int n = static_cast<int>(data);
        switch (m_kind) {
        case LoadCases:
        case LoadCombinations: {
            // The project's own results and the design program's external ones of that number.
            const int own = m_kind == LoadCases ? 1 : 2, external = m_kind == LoadCases ? 11 : 12;
            // Load case 7 is looked up under codes 1 and 11, combination 7 under 2 and 12. Both
            // sources share the number, so a single key in the plot list is enough.
            for (int code : {own, external}) {
                frame->LoadDisplacements(code, n);
                frame->LoadSectionForces(code, n);
            }
            frame->AddLCombResToPlotList(n);
            break;
        }
        case TrafficLoads:
            // Row 500 loads the numbers 500 to 511, all with code 1 like ordinary load cases, and
            // each gets its own key. No displacements are loaded for this kind.
            for (int k = 0; k < kEnvelopeCount; ++k) {
                frame->LoadSectionForces(1, n + k);
                frame->AddLCombResToPlotList(n + k);
            }
            break;
        case SortedLines:
            for (int k = 0; k < kEnvelopeCount; ++k) {
                const int code = kSortLineFirstCode + k;
                frame->LoadSectionForces(code, n * kSortLineFactor + code);
                frame->AddLCombResToPlotList(n * kSortLineFactor + code);
            }
            break;
        case EigenModes:
        case BucklingModes: {
            // An index outside m_modes skips this row only: the break leaves the switch and the
            // loop goes on.
            if (data < 0 || data >= static_cast<std::int64_t>(m_modes.size())) break;
            const ModeRow& m = m_modes[static_cast<size_t>(data)];
            if (m_kind == EigenModes) {
                frame->LoadEigenMode(m.modelNo, m.modeNo);
                att->AddEigenModeToPlot(m.modelNo, m.modeNo, m.value);
            } else {
                frame->LoadBucklingMode(m.modelNo, m.modeNo);
                att->AddBucklingModeToPlot(m.modelNo, m.modeNo, m.value);
            }
            att->SetShowDispl(1);
            // Newly loaded modes start at rest; only OnAnimate sets them moving.
            att->SetAnimate(0);
            break;
        }
        default: break;
        }
    }
    // With nothing loaded there are no extremes to find.
    if (!chosen.empty()) {
        frame->SetMaxDisplacement();
        frame->SetMaxMinSecForForAllLC();
        frame->SetMaxMinSecForInEachSection();
    }
    att->SetDrawDiagramType(0);
    // The kind is set even after clearing, so the settings keep naming the type chosen in the
    // dialog.
    att->SetOrderedPlotType(m_kind);
    wnd->RedrawAnimation();
}

// Has no emptying code of its own: OnLoadResults with no row selected does the work.
void CPlotDispDlg::OnClear() {
    if (auto* list = GetControl<CListBox>(kIdList))
        for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, false);
    OnLoadResults();
}

// Works as a toggle. With a row selected and no animation running it starts one; otherwise it
// resets to the resting state.
void CPlotDispDlg::OnAnimate() {
    CFrameInput* wnd = ModelWindow();
    CFrameDrawAtt* att = wnd->GetFrameDrawAtt();
    CFrame* frame = wnd->GetFrame();
    const auto* list = GetControl<CListBox>(kIdList);
    auto* button = GetControl<CButton>(kIdAnimate);
    if (!att || !frame) return;
    // A click handled while the animation runs finds GetAnimate() set and comes here, which clears
    // the flag and so ends it.
    if (!list || list->GetSelCount() <= 0 || att->GetAnimate()) {
        att->SetAnimate(0);
        frame->SetAnimateStep(1000);
        frame->SetAnimateFac(0.0);
    } else {
        // The flag, picture, step and factor must be set before RedrawAnimation, which does not
        // return until the animation is over.
        att->SetAnimate(1);
        if (button) button->SetBitmap(kRunningBitmap);
        frame->SetAnimateStep(1);
        frame->SetAnimateFac(0.0);
        // The model window repaints until the animation switches itself off.
        wnd->RedrawAnimation();
    }
    // Reached after a finished animation as well as after a stop, so both end with the play
    // picture.
    if (button) button->SetBitmap(kIdleBitmap);
}

bool CPlotDispDlg::OnCommand(int id, unsigned code) {
    if (id == kIdType && code == CBN_SELCHANGE) return OnPlotTypeChanged(), true;
    // Only clicks and double clicks go further; other notifications, such as those of the edits,
    // are left to the base class.
    if (code != BN_CLICKED && code != kDoubleClicked) return CResultPlotDlg::OnCommand(id, code);
    for (int c : kIdComponents)
        if (id == c) {
            // Changing a component needs no new results: the flags are stored and the model window
            // is refreshed with what is already loaded.
            StoreComponentFlags();
            ModelWindow()->RefreshModel();
            return true;
        }
    switch (id) {
    case kIdLoad: OnLoadResults(); return true;
    case kIdClear: OnClear(); return true;
    case kIdAnimate: OnAnimate(); return true;
    case kIdHelp: Help(); return true;
    default: return CResultPlotDlg::OnCommand(id, code);
    }
}

}  // namespace vx
