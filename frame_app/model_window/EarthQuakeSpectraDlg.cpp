// The earthquake spectra editor, in order:
//   1. OnInitDialog: the design code, soil type ("C"), point type ("Velocity") and damping
//      correction ("No corrrection") lists filled; the code set shown; the spectra listed with
//      the first row chosen and loaded (LoadSpectrum); the changed flag cleared;
//   2. a spectrum chosen (OnSpectrumChosen): with changes, the question; Yes applies, No forgets
//      them; then the chosen row loaded;
//   3. a point chosen (OnPointChosen): its number, frequency and value in the point fields,
//      which are enabled; with no row chosen point 1 is shown and the fields disabled;
//   4. "Modify": the point fields stored into the chosen direction's point (1 to 20);
//   5. "Apply" (ApplySpectrum): a new spectrum of the fields in place of the one of its number,
//      the list refilled on it, one change record;
//   6. "Delete": the question while results are stored; the spectrum deleted, results that no
//      longer agree with the model deleted, the first spectrum loaded, one change record;
//   7. "Close": with changes, the question; Yes applies; the fields read, the dialog ended with
//      OK. Escape and the close box end it with Cancel and ask nothing.
// The changed flag is set by "Modify", "First free!", the definition radios, a new point type,
// soil type or damping correction, and an edit of q, damping or normalization; not by edits of
// the number, the name or the point fields. Loading, applying and deleting clear it.
#include "frame_app/model_window/EarthQuakeSpectraDlg.h"

#include <cstdint>
#include <iterator>
#include <memory>

#include "frame_app/model_window/FrameInput.h"
#include "model/EarthquakeSpectra.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

using D = CEarthQuakeSpectraDlg;
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP;
// Both definitions' controls share the lower part of the dialog: one set is shown at a time.
constexpr unsigned kAlt = CS_ALTERNATE;
constexpr unsigned kPointAlt = CS_ALTERNATE | CS_HIDDEN;

// clang-format off
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Available spectras:", 0, {7, 10, 80, 8}, 0},
    {D::kIdList, CtlKind::ComboBox, "", 0, {90, 8, 160, 14}, CS_SORTED | CS_TABSTOP},
    {1922, CtlKind::GroupBox, "Identification", 0, {7, 28, 306, 48}, 0},
    {IDC_STATIC, CtlKind::Static, "Specter no.:", 0, {14, 42, 72, 8}, 0},
    {D::kIdNo, CtlKind::Edit, "", 0, {90, 40, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Name:", 0, {14, 58, 72, 8}, 0},
    {D::kIdName, CtlKind::Edit, "", 0, {90, 56, 160, 12}, kEdit},
    {IDC_STATIC, CtlKind::GroupBox, "Specter", 0, {7, 82, 306, 58}, 0},
    {D::kIdByCode, CtlKind::RadioButton, "By seismic design code", 0, {14, 96, 120, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdByPoints, CtlKind::RadioButton, "By specter points", 0, {160, 96, 120, 10}, 0},
    {2111, CtlKind::Static, "Seismic design code:", 0, {14, 118, 90, 8}, 0},
    {D::kIdDesignCode, CtlKind::ComboBox, "", 0, {110, 116, 196, 14}, CS_TABSTOP},
    // The definition: the code set, then the point set in the same box.
    {D::kIdCodeGroup, CtlKind::GroupBox, "Specter definition", 0, {7, 146, 306, 210}, 0},
    {1797, CtlKind::Static, "Soil type:", 0, {14, 162, 90, 8}, kAlt},
    {D::kIdSoil, CtlKind::ComboBox, "", 0, {110, 160, 60, 14}, CS_TABSTOP | kAlt},
    {1801, CtlKind::Static, "Construction factor:", 0, {14, 182, 74, 8}, kAlt},
    {2109, CtlKind::Static, "q:", 0, {92, 182, 14, 8}, kAlt},
    {D::kIdQ, CtlKind::Edit, "", 0, {110, 180, 40, 12}, kEdit | kAlt},
    {D::kIdPointGroup, CtlKind::GroupBox, "Specter definition", 0, {7, 146, 306, 210}, CS_HIDDEN},
    {2110, CtlKind::Static, "Specter point type:", 0, {14, 162, 90, 8}, kPointAlt},
    {D::kIdPointType, CtlKind::ComboBox, "", 0, {110, 160, 100, 14}, CS_TABSTOP | kPointAlt},
    {D::kIdHorizontal, CtlKind::RadioButton, "Horizontal spectra values", 0, {14, 180, 120, 10},
     CS_GROUP | CS_TABSTOP | kPointAlt},
    {D::kIdVertical, CtlKind::RadioButton, "Vertical spectra values", 0, {160, 180, 120, 10}, kPointAlt},
    {1008, CtlKind::Static, "No.:", 0, {14, 200, 18, 8}, kPointAlt},
    {D::kIdPointNo, CtlKind::Edit, "", 0, {34, 198, 24, 12}, kEdit | kPointAlt},
    {1912, CtlKind::Static, "Frequency:", 0, {64, 200, 40, 8}, kPointAlt},
    {D::kIdFrequency, CtlKind::Edit, "", 0, {106, 198, 48, 12}, kEdit | kPointAlt},
    {D::kIdValueLabel, CtlKind::Static, "Velocity", 0, {160, 200, 52, 8}, kPointAlt},
    {D::kIdValue, CtlKind::Edit, "", 0, {214, 198, 48, 12}, kEdit | kPointAlt},
    {D::kIdModify, CtlKind::PushButton, "Modify", 0, {268, 197, 38, 14}, CS_TABSTOP | kPointAlt},
    {D::kIdPoints, CtlKind::ListBox, "", 0, {14, 216, 292, 96}, CS_BORDER | CS_TABSTOP | kPointAlt},
    {1889, CtlKind::Static, "Damping:", 0, {14, 320, 50, 8}, kPointAlt},
    {D::kIdDamping, CtlKind::Edit, "", 0, {70, 318, 40, 12}, kEdit | kPointAlt},
    {1088, CtlKind::Static, "[%]", 0, {114, 320, 16, 8}, kPointAlt},
    {1891, CtlKind::Static, "Damp. corr.:", 0, {140, 320, 50, 8}, kPointAlt},
    {D::kIdDampCorr, CtlKind::ComboBox, "", 0, {192, 318, 114, 14}, CS_TABSTOP | kPointAlt},
    {1886, CtlKind::Static, "Normalization:", 0, {14, 338, 54, 8}, kPointAlt},
    {D::kIdNormalization, CtlKind::Edit, "", 0, {70, 336, 40, 12}, kEdit | kPointAlt},
    {D::kIdDelete, CtlKind::PushButton, "Delete", 0, {7, 368, 50, 14}, CS_TABSTOP},
    {D::kIdFirstFree, CtlKind::PushButton, "First free!", 0, {63, 368, 50, 14}, CS_TABSTOP},
    {D::kIdListing, CtlKind::PushButton, "List Specter...", 0, {119, 368, 62, 14}, CS_TABSTOP},
    {D::kIdApply, CtlKind::PushButton, "Apply", 0, {207, 368, 50, 14}, CS_TABSTOP},
    {D::kIdClose, CtlKind::PushButton, "Close", 0, {263, 368, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
// clang-format on
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 320, 393, "Earthquake spectra", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

constexpr int kHelpTopic = 292;
constexpr const char* kDesignCodes[] = {"NS-EN 1998-1:2004+NA:2008"};
constexpr const char* kSoilTypes[] = {"A", "B", "C", "D", "E"};
constexpr const char* kPointTypes[] = {"Acceleration", "Velocity", "Displacement"};
constexpr const char* kDampCorrections[] = {"No corrrection", "ELOCS 1984 [5%]", "Eurocode 8 [5%]"};
constexpr int kSoilRow = 2, kPointTypeRow = 1;
// The only design code the spectrum knows.
constexpr double kCodeNsEn1998 = 1.0;

}  // namespace

const DlgTemplate& CEarthQuakeSpectraDlg::Template() { return kTemplate; }

const std::vector<int>& CEarthQuakeSpectraDlg::CodeSet() {
    static const std::vector<int> ids = {kIdDesignCode, 2111, kIdCodeGroup, kIdSoil, 1797, 1801, 2109, kIdQ};
    return ids;
}

const std::vector<int>& CEarthQuakeSpectraDlg::PointSet() {
    static const std::vector<int> ids = {kIdPointGroup,    kIdPointType, 2110, kIdHorizontal, kIdVertical,   kIdPointNo,
                                         kIdFrequency,     kIdValue,     1008, 1912,          kIdValueLabel, kIdModify,
                                         kIdPoints,        kIdDamping,   1889, 1088,          kIdDampCorr,   1891,
                                         kIdNormalization, 1886};
    return ids;
}

CEarthQuakeSpectraDlg::CEarthQuakeSpectraDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow),
      m_structure(modelWindow ? modelWindow->GetStructure() : nullptr) {
    for (auto& direction : m_points)
        for (auto& point : direction) point[0] = point[1] = -1.0;
}

void CEarthQuakeSpectraDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNo, m_no);
    DDX_Text(dx, kIdName, m_name);
    DDX_Radio(dx, kIdByCode, m_definition);
    DDX_Radio(dx, kIdHorizontal, m_direction);
    DDX_Text(dx, kIdPointNo, m_pointNo);
    DDX_Text(dx, kIdFrequency, m_frequency);
    DDX_Text(dx, kIdValue, m_value);
    DDX_Text(dx, kIdNormalization, m_normalization);
    DDX_Text(dx, kIdDamping, m_damping);
    DDX_Text(dx, kIdQ, m_q);
}

int CEarthQuakeSpectraDlg::ComboRow(int id) const {
    const auto* box = GetControl<CComboBox>(id);
    return box ? box->GetCurSel() : CListBox::kError;
}

void CEarthQuakeSpectraDlg::ChooseRow(int id, int row) {
    if (auto* box = GetControl<CComboBox>(id)) box->SetCurSel(row);
}

bool CEarthQuakeSpectraDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* codes = GetControl<CComboBox>(kIdDesignCode)) {
        for (const char* c : kDesignCodes) codes->SetItemData(codes->AddString(c), -1);
        codes->SetCurSel(0);
    }
    FillSoilList();
    if (auto* types = GetControl<CComboBox>(kIdPointType)) {
        for (const char* t : kPointTypes) types->AddString(t);
        types->SetCurSel(kPointTypeRow);
    }
    FillSoilList();
    ChooseRow(kIdSoil, kSoilRow);
    if (auto* corrections = GetControl<CComboBox>(kIdDampCorr)) {
        for (const char* c : kDampCorrections) corrections->AddString(c);
        corrections->SetCurSel(0);
    }
    ShowDefinition(0);
    FillSpectraList(-1);
    LoadSpectrum();
    UpdateData(false);
    SetValueLabel();
    m_changed = 0;
    return true;
}

void CEarthQuakeSpectraDlg::FillSoilList() {
    auto* soils = GetControl<CComboBox>(kIdSoil);
    if (!soils || ComboRow(kIdDesignCode) != 0) return;
    soils->ResetContent();
    for (const char* s : kSoilTypes) soils->AddString(s);
}

void CEarthQuakeSpectraDlg::FillSpectraList(int chooseNo) {
    auto* box = GetControl<CComboBox>(kIdList);
    auto* list = m_structure ? m_structure->GetEarthquakeSpectraList() : nullptr;
    if (!box) return;
    box->ResetContent();
    if (!list) return;
    for (CEarthquakeSpectra* s : *list) {
        if (!s) continue;
        box->SetItemData(box->AddString(Format("%2d     %s", s->GetNo(), s->GetName().c_str())), s->GetNo());
    }
    int row = 0;
    for (int i = 0; i < box->GetCount(); ++i)
        if (box->GetItemData(i) == chooseNo) row = i;
    if (box->GetCount() > 0) box->SetCurSel(row);
}

int CEarthQuakeSpectraDlg::ChosenNo() const {
    const auto* box = GetControl<CComboBox>(kIdList);
    const int row = box ? box->GetCurSel() : CListBox::kError;
    return row == CListBox::kError ? -1 : static_cast<int>(box->GetItemData(row));
}

void CEarthQuakeSpectraDlg::LoadSpectrum() {
    const int no = ChosenNo();
    const CEarthquakeSpectra* s = no < 0 || !m_structure ? nullptr : m_structure->GetEarthquakeSpectraPtr(no);
    if (!s) return;
    m_no = s->GetNo();
    m_name = s->GetName();
    double dropped[kPointCount][2];
    s->GetPointArray(m_points[0], m_points[1], dropped);
    m_normalization = s->GetNormalization();
    m_damping = s->GetDampening();
    ChooseRow(kIdDampCorr, s->GetDampCorrMethod());
    if (s->GetType() > 0) {
        m_definition = 1;
        ChooseRow(kIdPointType, s->GetType() - 1);
    } else {
        m_definition = 0;
        if (s->GetCodeData(0) == kCodeNsEn1998) {
            ChooseRow(kIdDesignCode, 0);
            ChooseRow(kIdSoil, static_cast<int>(s->GetCodeData(1)) - 1);
            m_q = s->GetCodeData(2);
        }
    }
    ShowDefinition(m_definition);
    UpdateData(false);
    FillPointList();
    OnPointChosen();
    m_changed = 0;
}

void CEarthQuakeSpectraDlg::ShowDefinition(int definition) {
    for (int id : CodeSet())
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(definition == 0 ? SW_SHOW : SW_HIDE);
    for (int id : PointSet())
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(definition == 0 ? SW_HIDE : SW_SHOW);
    SetValueLabel();
}

void CEarthQuakeSpectraDlg::SetValueLabel() {
    const int row = ComboRow(kIdPointType);
    if (row >= 0 && row < static_cast<int>(std::size(kPointTypes))) SetDlgItemText(kIdValueLabel, kPointTypes[row]);
}

void CEarthQuakeSpectraDlg::FillPointList() {
    auto* box = GetControl<CListBox>(kIdPoints);
    if (!box) return;
    box->ResetContent();
    const int d = m_direction == 1 ? 1 : 0;
    for (int i = 1; i <= kPointCount; ++i) {
        const double* p = m_points[d][i - 1];
        const std::string row =
            p[0] > 0.0 ? Format("%2i:        %-15.3f        %-15.3f", i, p[0], p[1]) : Format("%2i: ", i);
        box->SetItemData(box->AddString(row), i);
    }
}

void CEarthQuakeSpectraDlg::OnPointChosen() {
    if (!UpdateData(true)) return;
    const auto* box = GetControl<CListBox>(kIdPoints);
    const int row = box ? box->GetCurSel() : CListBox::kError;
    const int d = m_direction == 1 ? 1 : 0;
    const bool chosen = row != CListBox::kError;
    m_pointNo = chosen ? row + 1 : 1;
    m_frequency = m_points[d][m_pointNo - 1][0];
    m_value = m_points[d][m_pointNo - 1][1];
    for (int id : {kIdPointNo, kIdValue, kIdFrequency})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(chosen);
    UpdateData(false);
}

void CEarthQuakeSpectraDlg::Modify() {
    if (!UpdateData(true)) return;
    const int d = m_direction == 1 ? 1 : 0;
    if (m_pointNo >= 1 && m_pointNo <= kPointCount) {
        m_points[d][m_pointNo - 1][0] = m_frequency;
        m_points[d][m_pointNo - 1][1] = m_value;
        UpdateData(false);
    }
    FillPointList();
    if (auto* box = GetControl<CListBox>(kIdPoints)) box->SetCurSel(m_pointNo - 1);
    m_changed = 1;
}

void CEarthQuakeSpectraDlg::FirstFree() {
    // The other fields are read first so that what was typed in them stays.
    if (!UpdateData(true)) return;
    auto* list = m_structure ? m_structure->GetEarthquakeSpectraList() : nullptr;
    const CEarthquakeSpectra* last = list ? list->GetTail() : nullptr;
    m_no = last ? last->GetNo() + 1 : 1;
    UpdateData(false);
    m_changed = 1;
}

void CEarthQuakeSpectraDlg::ReportChange() {
    if (!m_structure) return;
    auto change = std::make_unique<CId>(1, CID_ALL_EQ_SPECTRAS, BASE_WRITE);
    change->SetNo(1, m_structure->GetNo());
    m_structure->AddChange(2, std::move(change));
}

bool CEarthQuakeSpectraDlg::ApplySpectrum() {
    if (!UpdateData(true)) return false;
    if (!m_structure) return true;
    const int pointTypeRow = ComboRow(kIdPointType);
    auto s = std::make_unique<CEarthquakeSpectra>();
    s->SetNo(m_no);
    s->SetName(m_name);
    s->SetType(m_definition == 0 ? 0 : pointTypeRow + 1);
    // The third array is only stored: written empty, its first frequency -1.
    double third[kPointCount][2] = {};
    third[0][0] = -1.0;
    s->SetPointArray(m_points[0], m_points[1], third);
    s->SetNormalization(m_normalization);
    s->SetDampening(m_damping);
    s->SetCodeData(0, ComboRow(kIdDesignCode) + 1);
    s->SetCodeData(1, ComboRow(kIdSoil) + 1);
    s->SetCodeData(2, m_q);
    s->SetDampCorrMethod(ComboRow(kIdDampCorr));
    m_structure->DeleteEarthquakeSpectra(m_no);
    m_structure->AddEarthquakeSpectra(std::move(s), 1);
    FillSpectraList(m_no);
    ReportChange();
    m_changed = 0;
    return true;
}

// Whether the project holds results that a spectrum may have produced: in its result store, where
// the analyses put them, or in the result base it is bound to. A base without a name has no file
// to hold any; one the project holds open stays open.
bool CEarthQuakeSpectraDlg::ResultsStored() const {
    if (m_structure->AnyResults(1, 0, 0)) return true;
    CVexaBase* base = m_structure->GetResBasePtr();
    if (!base || base->GetBaseName().empty()) return false;
    return base->AnyResults(base->IsBaseOpen() ? 0 : 1, m_structure->GetNo(), 0, 0) != 0;
}

void CEarthQuakeSpectraDlg::Delete() {
    const int no = ChosenNo();
    if (no < 0 || !m_structure) return;
    if (m_structure->GetConsistStatus() >= 0 && ResultsStored() &&
        MessageBox(kDeleteQuestion, GetProgramTitle(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_structure->DeleteEarthquakeSpectra(no);
    m_structure->DeleteNonConsistResults(1, 2, nullptr);
    FillSpectraList(-1);
    LoadSpectrum();
    ReportChange();
    m_changed = 0;
}

void CEarthQuakeSpectraDlg::List() {
    if (m_changed && MessageBox(kListQuestion, "List specter", MB_YESNO | MB_ICONQUESTION) == IDYES && !ApplySpectrum())
        return;
    std::string text;
    const int no = ChosenNo();
    const CEarthquakeSpectra* s = no < 0 || !m_structure ? nullptr : m_structure->GetEarthquakeSpectraPtr(no);
    if (s)
        s->ListSpectra(&text, 1, 1);
    else
        text = kNoneSelected;
    if (m_modelWindow) m_modelWindow->CallDialogLibrary(kListingType, m_structure, 0, &text);
}

void CEarthQuakeSpectraDlg::OnSpectrumChosen() {
    if (m_changed) {
        if (MessageBox(kChooseQuestion, "Earthquake specter", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            if (!ApplySpectrum()) return;
        } else {
            m_changed = 0;
        }
    }
    LoadSpectrum();
}

void CEarthQuakeSpectraDlg::Close() {
    if (m_changed && MessageBox(kCloseQuestion, "Close dialog", MB_YESNO | MB_ICONQUESTION) == IDYES &&
        !ApplySpectrum())
        return;
    if (UpdateData(true)) EndDialog(IDOK);
}

bool CEarthQuakeSpectraDlg::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE) {  // the list box's LBN_SELCHANGE alike
        switch (id) {
        case kIdList: OnSpectrumChosen(); return true;
        case kIdPoints: OnPointChosen(); return true;
        case kIdPointType:
            SetValueLabel();
            m_changed = 1;
            return true;
        case kIdSoil:
        case kIdDampCorr: m_changed = 1; return true;
        default: break;
        }
    }
    if (code == EN_CHANGE && (id == kIdQ || id == kIdDamping || id == kIdNormalization)) {
        m_changed = 1;
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdByCode:
    case kIdByPoints:
        ShowDefinition(id == kIdByCode ? 0 : 1);
        m_changed = 1;
        return true;
    case kIdHorizontal:
    case kIdVertical:
        m_direction = id == kIdHorizontal ? 0 : 1;
        if (UpdateData(true)) FillPointList();
        return true;
    case kIdModify: Modify(); return true;
    case kIdFirstFree: FirstFree(); return true;
    case kIdApply: ApplySpectrum(); return true;
    case kIdDelete: Delete(); return true;
    case kIdListing: List(); return true;
    case kIdClose: Close(); return true;
    case IDHELP: ShowHelp(kHelpTopic); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

}  // namespace vx
