// The wind spectra dialog and the listing's parameter dialog.
//
// The wind spectra dialog, in order:
//  1. opening (OnInitDialog): a default spectrum 0 made and appended when the project has none
//     (no change record: nothing the user did), then the list filled choosing it;
//  2. a row chosen (OnCommand) and every fill (FillSpectraList): that spectrum loaded into the
//     fields;
//  3. "Apply" (Apply): the fields read; number 0 refused; an existing number changed in place,
//     a new one appended; one change record in every case but a field that does not read;
//  4. "Delete" (Delete): the fields read; number 0 refused; the spectrum deleted, no question;
//     the list refilled and one change record;
//  5. "Make listing" (MakeListing): the parameter dialog run with the type list's type, the
//     listing of the chosen row's spectrum made whichever way it closed, and shown in the dialog
//     library's listing window (nothing without the library);
//  6. "Close", Escape or the close box (OnCancel): the fields read, the dialog ended with OK.
#include "frame_app/sheets/WindSpectraDlg.h"

#include <cstdint>
#include <iterator>
#include <memory>

#include "frame_app/model_window/FrameInput.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "model/WindSpectra.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

// ==== The parameter dialog

using P = CWindParamDlg;
// Both templates in this file give their edit fields this style: a frame and a place in the tab
// order.
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP;

// The two labels and the unit that OnInitDialog rewrites carry ids of their own; the fixed texts
// share IDC_STATIC. The wording here is the one for a roughness length, and it is replaced before
// the user sees it.
constexpr DlgControl kParamControls[] = {
    {P::kIdSpeedLabel, CtlKind::Static, "Wind speed at 10m height:", 0, {7, 10, 120, 8}, 0},
    {P::kIdSpeed, CtlKind::Edit, "", 0, {128, 8, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[m/s]", 0, {172, 10, 24, 8}, 0},
    {P::kIdTerrainLabel, CtlKind::Static, "Terrain roughness:", 0, {7, 26, 120, 8}, 0},
    {P::kIdTerrain, CtlKind::Edit, "", 0, {128, 24, 40, 12}, kEdit},
    {P::kIdTerrainUnit, CtlKind::Static, " [m]", 0, {172, 26, 24, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Calculate param. at height:", 0, {7, 42, 120, 8}, 0},
    {P::kIdHeight, CtlKind::Edit, "", 0, {128, 40, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[m]", 0, {172, 42, 24, 8}, 0},
    {P::kIdListValues, CtlKind::CheckBox, "List spectra values.", 0, {7, 58, 187, 10}, CS_TABSTOP},
    {P::kIdListProfiles,
     CtlKind::CheckBox,
     "List mean wind, turb. and length scales  dep. of Z.",
     0,
     {7, 72, 187, 10},
     CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {44, 96, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {107, 96, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kParamTemplate = {
    P::kTemplateId, 201, 117, "Wind parameters for current listing", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kParamControls};

// Labels and terrain value by spectrum type: type 1 takes a terrain category, the others a
// roughness length.
struct ParamSet {
    const char* speed;
    const char* terrain;
    const char* unit;
    // Starting value of the terrain field, not a fixed one: the user can type over it.
    double value;
};
// A category has no unit, so blanks overwrite the "[m]" that the template puts behind the field.
constexpr ParamSet kCategorySet = {"Basic wind speed at 10m height:", "Terrain category:", "   ", 2.0};
constexpr ParamSet kRoughnessSet = {"Wind speed at 10m height:", "Terrain roughness:", " [m]", 0.05};

// ==== The spectra dialog

using D = CWindSpectraDlg;

// One row of a label, an edit field and a unit. The texts sit 2 units below the top of the field
// so that they line up with what is typed: y = 114 puts the field at 114 and both texts at 116.
// Each use expands to three table entries without a closing comma, so the caller writes the comma.
#define VX_SPECTRA_ROW(y, label, id, unit)                                                                             \
    {IDC_STATIC, CtlKind::Static, label, 0, {14, y + 2, 112, 8}, 0},                                                   \
        {id, CtlKind::Edit, "", 0, {130, y, 56, 12}, kEdit}, {                                                         \
        IDC_STATIC, CtlKind::Static, unit, 0, {190, y + 2, 20, 8}, 0                                                   \
    }
// The rows step by 16 units. The two combo boxes start empty: OnInitDialog fills the types and
// FillSpectraList the spectra.
constexpr DlgControl kSpectraControls[] = {
    {IDC_STATIC, CtlKind::Static, "Available spectras:", 0, {7, 10, 80, 8}, 0},
    {D::kIdList, CtlKind::ComboBox, "", 0, {90, 8, 159, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Identification", 0, {7, 28, 242, 50}, 0},
    {IDC_STATIC, CtlKind::Static, "Spectra no.:", 0, {14, 42, 112, 8}, 0},
    {D::kIdNo, CtlKind::Edit, "", 0, {130, 40, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Name:", 0, {14, 58, 112, 8}, 0},
    {D::kIdName, CtlKind::Edit, "", 0, {130, 56, 112, 12}, kEdit},
    {IDC_STATIC, CtlKind::GroupBox, "Spectra  parameters", 0, {7, 84, 242, 210}, 0},
    {IDC_STATIC, CtlKind::Static, "Spectra type:", 0, {14, 98, 112, 8}, 0},
    {D::kIdType, CtlKind::ComboBox, "", 0, {130, 96, 112, 14}, CS_TABSTOP},
    VX_SPECTRA_ROW(114, "Reference height (Hc):", D::kIdHeight, "[m]"),
    VX_SPECTRA_ROW(130, "Turbulence intencity u-dir:", D::kIdValues[0], ""),
    VX_SPECTRA_ROW(146, "Turbulence intencity v-dir:", D::kIdValues[1], ""),
    VX_SPECTRA_ROW(162, "Turbulence intencity w-dir:", D::kIdValues[2], ""),
    VX_SPECTRA_ROW(178, "Length scale xLu:", D::kIdValues[3], "[m]"),
    VX_SPECTRA_ROW(194, "Length scale xLv:", D::kIdValues[4], "[m]"),
    VX_SPECTRA_ROW(210, "Length scale xLw:", D::kIdValues[5], "[m]"),
    VX_SPECTRA_ROW(226, "Coherence decay factor Cu:", D::kIdCu, ""),
    VX_SPECTRA_ROW(242, "Coherence decay factor Cw:", D::kIdCw, ""),
    {D::kIdAero, CtlKind::CheckBox, "Include aerodynamic dampening", 0, {14, 262, 200, 10}, CS_TABSTOP},
    {D::kIdIntermediate, CtlKind::CheckBox, "Save intermediate results", 0, {14, 276, 200, 10}, CS_TABSTOP},
    {D::kIdDelete, CtlKind::PushButton, "Delete", 0, {7, 306, 50, 14}, CS_TABSTOP},
    {D::kIdListing, CtlKind::PushButton, "Make listing", 0, {66, 306, 58, 14}, CS_TABSTOP},
    {D::kIdApply, CtlKind::PushButton, "Apply", 0, {133, 306, 50, 14}, CS_TABSTOP},
    {D::kIdClose, CtlKind::PushButton, nullptr, 61606, {199, 306, 50, 14}, CS_TABSTOP},
};
#undef VX_SPECTRA_ROW
constexpr DlgTemplate kSpectraTemplate = {
    D::kTemplateId, 256, 330, "Wind spectra", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kSpectraControls};

// The order is part of the data: row + 1 is the type number stored in a spectrum, so row 0 is type
// 1 and row 1 is type 2. LoadSpectra and ChosenType both count on this, so a new name belongs at
// the end.
constexpr const char* kTypeNames[] = {"NS3491-4 (default)", "von Karman"};

}  // namespace

std::vector<const DlgTemplate*> WindSpectraTemplates() { return {&kSpectraTemplate, &kParamTemplate}; }

// ==== CWindParamDlg

const DlgTemplate& CWindParamDlg::Template() { return kParamTemplate; }

CWindParamDlg::CWindParamDlg(CWnd* parent) : CDialog(kParamTemplate, parent) {}

// SetSpectraType must have run before, since the type is looked at just once, here. A terrain
// value the caller put into m_terrain is replaced, while a preset m_speed or m_height is kept and
// shown.
bool CWindParamDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ParamSet& set = m_type == 1 ? kCategorySet : kRoughnessSet;
    SetDlgItemText(kIdSpeedLabel, set.speed);
    SetDlgItemText(kIdTerrainLabel, set.terrain);
    SetDlgItemText(kIdTerrainUnit, set.unit);
    m_terrain = set.value;
    // Needed after the assignment above: without it the terrain field would not show the value
    // that goes with the type.
    UpdateData(false);
    return true;
}

// Serves both directions: UpdateData(false) writes the members into the fields, UpdateData(true)
// reads them back. MakeListing takes the members directly once the dialog has closed.
void CWindParamDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdSpeed, m_speed);
    DDX_Text(dx, kIdTerrain, m_terrain);
    DDX_Text(dx, kIdHeight, m_height);
    DDX_Check(dx, kIdListValues, m_listValues);
    DDX_Check(dx, kIdListProfiles, m_listProfiles);
}

// ==== CWindSpectraDlg

const DlgTemplate& CWindSpectraDlg::Template() { return kSpectraTemplate; }

// The window is passed on as the parent and also kept, because MakeListing needs it to reach the
// dialog library.
CWindSpectraDlg::CWindSpectraDlg(CWnd* modelWindow)
    : CDialog(kSpectraTemplate, modelWindow), m_modelWindow(modelWindow) {}

// The type names go in first, since LoadSpectra chooses a row of that list and the row must exist
// by then. Without a structure the dialog still opens, with no spectra to choose from.
bool CWindSpectraDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* types = GetControl<CComboBox>(kIdType)) {
        types->ResetContent();
        for (const char* t : kTypeNames) types->AddString(t);
    }
    auto* list = m_structure ? m_structure->GetWindSpectraList() : nullptr;
    if (!list) return true;
    const CWindSpectra* chosen = nullptr;
    // Looked up by number, not by an empty list: a project that has spectra 3 and 4 but no 0 gets
    // its default appended behind them.
    if (!m_structure->GetWindSpectraPtr(0)) {
        auto spectra = std::make_unique<CWindSpectra>();
        spectra->SetDefaultSpectra();
        LoadSpectra(*spectra);
        // The list takes ownership here, so from now on only the pointer that AddTail returns may
        // be used; the local one is empty after the move.
        chosen = list->AddTail(std::move(spectra));
    }
    // When spectrum 0 was there already, chosen is null and the first row is taken.
    FillSpectraList(chosen);
    return true;
}

// Rebuilds the rows from the project's list, so it has to follow each change of a number, a name
// or the list itself. It ends by loading the chosen spectrum, which overwrites whatever stood in
// the fields.
void CWindSpectraDlg::FillSpectraList(const CWindSpectra* chosen) {
    auto* combo = GetControl<CComboBox>(kIdList);
    auto* list = m_structure ? m_structure->GetWindSpectraList() : nullptr;
    if (!combo || !list) return;
    combo->ResetContent();
    int row = -1;
    for (CWindSpectra* w : *list) {
        if (!w) continue;
        // The number is padded to five places: number 12 named "Tower" reads "   12 Tower". The
        // row index comes from AddString and not from a counter, because null entries of the list
        // get no row.
        const int at = combo->AddString(Format("%5d %s", w->GetNo(), w->GetName().c_str()));
        // The row holds a plain pointer to the spectrum in the project's list and owns nothing. It
        // is good only as long as that spectrum stays in the list.
        combo->SetItemData(at, reinterpret_cast<std::intptr_t>(w));
        // Compared by number, and the first match wins should a number occur twice.
        if (chosen && row < 0 && w->GetNo() == chosen->GetNo()) row = at;
    }
    // With no rows the fields keep what they showed.
    if (combo->GetCount() == 0) return;
    combo->SetCurSel(row < 0 ? 0 : row);
    if (const CWindSpectra* w = ChosenSpectra()) LoadSpectra(*w);
}

// Gives back the pointer that FillSpectraList stored with the row, or null when no row is chosen.
// The spectrum belongs to the project's list, so changes through this pointer are changes to the
// project.
CWindSpectra* CWindSpectraDlg::ChosenSpectra() const {
    const auto* combo = GetControl<CComboBox>(kIdList);
    const int at = combo ? combo->GetCurSel() : -1;
    return at < 0 ? nullptr : reinterpret_cast<CWindSpectra*>(combo->GetItemData(at));
}

// Copies the spectrum into the members and then shows them in one go. Edits that were not applied
// are lost.
void CWindSpectraDlg::LoadSpectra(const CWindSpectra& spectra) {
    m_name = spectra.GetName();
    m_no = spectra.GetNo();
    spectra.GetValues(&m_values[0], &m_values[1], &m_values[2], &m_values[3], &m_values[4], &m_values[5]);
    m_height = spectra.GetRefHeight();
    m_cu = spectra.GetHorCoherence();
    m_cw = spectra.GetVerCoherence();
    m_aero = spectra.GetAeroInclude();
    m_intermediate = spectra.GetIntermedRes();
    // Kept beside the row because the row cannot express a type outside the list; ChosenType falls
    // back on it.
    m_loadedType = spectra.GetType();
    // A type the list does not offer (one a command file made) chooses no row.
    const int row = spectra.GetType() - 1;
    // With two names, type 2 gives row 1, while type 3 gives row 2, which is past the end and
    // becomes -1, no row.
    m_typeRow = row >= 0 && row < static_cast<int>(std::size(kTypeNames)) ? row : -1;
    UpdateData(false);
}

// Writes the members, not the fields, so UpdateData(true) must have succeeded just before. The
// type is the exception: ChosenType asks the list control itself.
void CWindSpectraDlg::StoreFields(CWindSpectra& spectra) const {
    spectra.SetName(m_name);
    spectra.SetNo(m_no);
    spectra.SetType(ChosenType());
    spectra.SetValues(m_values[0], m_values[1], m_values[2], m_values[3], m_values[4], m_values[5]);
    spectra.SetRefHeight(m_height);
    spectra.SetHorCoherence(m_cu);
    spectra.SetVerCoherence(m_cw);
    spectra.SetAeroInclude(m_aero);
    spectra.SetIntermedRes(m_intermediate);
}

// Asks the control and not m_typeRow, so that MakeListing gets the current choice without reading
// the fields. Row 1 gives type 2; with no row, a loaded type 3 stays 3 and "Apply" does not alter
// it.
int CWindSpectraDlg::ChosenType() const {
    const auto* types = GetControl<CComboBox>(kIdType);
    const int row = types ? types->GetCurSel() : -1;
    return row >= 0 ? row + 1 : m_loadedType;
}

void CWindSpectraDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdName, m_name);
    DDX_Text(dx, kIdNo, m_no);
    // Row -1 leaves the list without a choice.
    DDX_CBIndex(dx, kIdType, m_typeRow);
    DDX_Text(dx, kIdHeight, m_height);
    // The ids do not run on (1098 stands between 1928 and 1929), so they are taken from the array
    // and not counted up from the first.
    for (int i = 0; i < 6; ++i) DDX_Text(dx, kIdValues[i], m_values[i]);
    DDX_Text(dx, kIdCu, m_cu);
    DDX_Text(dx, kIdCw, m_cw);
    DDX_Check(dx, kIdAero, m_aero);
    DDX_Check(dx, kIdIntermediate, m_intermediate);
}

// Choosing another row loads it at once and asks nothing about edits that were not applied.
bool CWindSpectraDlg::OnCommand(int id, unsigned code) {
    if (id == kIdList && code == CBN_SELCHANGE) {
        if (const CWindSpectra* w = ChosenSpectra()) LoadSpectra(*w);
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdApply: Apply(); return true;
    case kIdDelete: Delete(); return true;
    case kIdListing: MakeListing(); return true;
    // Goes the same way as Escape and the close box, so the fields are read here too.
    case kIdClose: OnCancel(); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

// The record names the wind spectra as a whole and carries the structure's number, not that of the
// edited spectrum. That is why one function serves both "Apply" and "Delete". The structure takes
// over the record.
void CWindSpectraDlg::ReportChange() {
    if (!m_structure) return;
    auto change = std::make_unique<CId>(1, CID_ALL_WIND_SPECTRAS, BASE_WRITE);
    change->SetNo(1, m_structure->GetNo());
    m_structure->AddChange(2, std::move(change));
}

// The number field decides what is written, not the chosen row. With spectrum 3 loaded and 7 typed
// as its number, 3 stays as it is, and 7 is overwritten if it exists or else appended with the
// values on show.
void CWindSpectraDlg::Apply() {
    if (!UpdateData(true) || !m_structure) return;
    if (m_no == 0) {
        MessageBox(kNoModify, "", MB_OK | MB_ICONERROR);
    } else if (CWindSpectra* existing = m_structure->GetWindSpectraPtr(m_no)) {
        StoreFields(*existing);
        // The row text contains the name, which may just have changed, so the rows are built again
        // and the same spectrum is chosen.
        FillSpectraList(existing);
    } else if (auto* list = m_structure->GetWindSpectraList()) {
        auto spectra = std::make_unique<CWindSpectra>(m_no, ChosenType(), m_name);
        StoreFields(*spectra);
        // AddTail runs before the fill, so the new spectrum is among the rows and can be chosen.
        FillSpectraList(list->AddTail(std::move(spectra)));
    }
    ReportChange();
}

// Here too the number field counts: with row 2 chosen and 5 typed, 5 goes. A number that does not
// exist deletes nothing, but the list is still refilled.
void CWindSpectraDlg::Delete() {
    if (!UpdateData(true) || !m_structure) return;
    if (m_no == 0)
        MessageBox(kNoDelete, "", MB_OK | MB_ICONERROR);
    else if (m_structure->GetWindSpectraPtr(m_no))
        m_structure->DeleteWindSpectra(m_no);
    // Must follow the deletion directly, because the old row still holds a pointer to the spectrum
    // that is gone. The first row is chosen and its values replace the typed ones.
    FillSpectraList(nullptr);
    ReportChange();
}

// Lists the spectrum as it is stored: values typed but not applied do not appear. The type list's
// choice goes to the parameter dialog, where it sets the labels and the starting terrain value.
void CWindSpectraDlg::MakeListing() {
    std::string text;
    if (CWindSpectra* spectra = ChosenSpectra()) {
        CWindParamDlg params(this);
        params.SetSpectraType(ChosenType());
        // The result is not used. The dialog object outlives its window, so its members can be
        // read below.
        params.DoModal();
        spectra->ListSpectra(&text, 1, 1, params.m_height, params.m_terrain, params.m_speed, params.m_listValues,
                             params.m_listProfiles);
    } else {
        // The notice takes the place of the listing and goes to the same window.
        text = kNoneSelected;
    }
    // The cast gives null when the window is missing or of another class; the text is then dropped
    // without a message.
    if (auto* window = dynamic_cast<CFrameInput*>(m_modelWindow))
        window->CallDialogLibrary(kListingType, m_structure, 0, &text);
}

void CWindSpectraDlg::OnCancel() {
    // A field that does not read keeps the dialog open. The values read are not stored in a
    // spectrum, and the caller gets IDOK whichever way the dialog was closed.
    if (UpdateData(true)) EndDialog(IDOK);
}

}  // namespace vx
