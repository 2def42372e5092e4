// The section step dialog's protocol:
// 1. The constructor takes the model, line and station from the key section and makes the work
//    section; from then on selections are applied.
// 2. OnInitDialog: spin 0 to 10000 at 5000; the line list (FillRefLineList) with the given line
//    selected, the section list (FillSectionList) with the given station selected; the current
//    station is the station.
// 3. A new line (OnRefLineChanged) refills the section list and applies its selection; a new
//    section (ApplySelectedSection) is loaded by the owner, or an empty section without one.
// 4. A spin step (OnStep) moves the current station by (new - old position) x step and loads a
//    type-10 section there; the end-of-scroll notice is ignored.
// 5. Leaving the current-station field (OnLeaveCurrentStation) takes the typed station, starts
//    the spin again from 5000 and loads a type-10 section there.
// 6. Moving the dialog lets the owner repaint from its stored picture (OnMove).
// Every new section list and typed station resets the spin to 5000 (ResetSpin).
#include "design_app/small_dialogs/SectionStepDlg.h"

#include <cstdint>

#include "design_app/section_window/SectionDesignDlg.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "section_design/WorkSection.h"

namespace vx::design {

namespace {

using D = CSectionStepDlg;
// The spin comes first: an up-down takes the control before it as the buddy it writes its
// position into, and the stations must keep their own texts.
constexpr DlgControl kControls[] = {
    {D::kIdSpin, CtlKind::UpDown, "", 0, {121, 64, 38, 14}, 0},
    {D::kIdRefLineLabel, CtlKind::Static, "Reference lines:", 0, {7, 7, 120, 8}, 0},
    {D::kIdRefLine, CtlKind::ComboBox, "", 0, {7, 17, 152, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Sect. no./Station no.:", 0, {7, 35, 120, 8}, 0},
    {D::kIdSection, CtlKind::ComboBox, "", 0, {7, 45, 152, 14}, CS_TABSTOP},
    {D::kIdCurrentLabel, CtlKind::Static, "Current station:", 0, {7, 67, 60, 8}, 0},
    {D::kIdCurrent, CtlKind::Edit, "", 0, {75, 64, 42, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Step station:", 0, {7, 85, 60, 8}, 0},
    {D::kIdStep, CtlKind::Edit, "", 0, {75, 82, 42, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 166, 103, "Step to view sections", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

std::int64_t ItemOf(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }
template <class T> T* ObjectOf(std::int64_t data) { return reinterpret_cast<T*>(static_cast<std::intptr_t>(data)); }

}  // namespace

const DlgTemplate& CSectionStepDlg::Template() { return kTemplate; }

CSectionStepDlg::CSectionStepDlg(const CKeySection& section, CSectionDesignDlg* owner)
    : CDialog(kTemplate, owner), m_nRefLineNo(section.GetRefLineNo()), m_dStationNo(section.GetStationNo()),
      m_pOwner(owner), m_pStructure(section.GetStructure()),
      m_pWorkSection(std::make_unique<CWorkSection>(section.GetStructure(), nullptr)) {}

CSectionStepDlg::~CSectionStepDlg() { m_pWorkSection.reset(); }

void CSectionStepDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdCurrent, m_dCurrentStation);
    DDX_Text(dx, kIdStep, m_dStepStation);
}

bool CSectionStepDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nSpinPos = kSpinMiddle;
    if (auto* spin = GetControl<CSpinButtonCtrl>(kIdSpin)) {
        spin->SetRange(kSpinLower, kSpinUpper);
        spin->SetPos(kSpinMiddle);
    }
    const int lineNo = m_nRefLineNo;
    const double station = m_dStationNo;
    FillRefLineList();
    if (auto* box = GetControl<CComboBox>(kIdRefLine))
        for (int i = 0; i < box->GetCount(); ++i)
            if (auto* line = ObjectOf<CRefLine>(box->GetItemData(i)); line && line->GetNo() == lineNo) {
                box->SetCurSel(i);
                break;
            }
    FillSectionList();
    if (auto* box = GetControl<CComboBox>(kIdSection))
        for (int i = 0; i < box->GetCount(); ++i)
            if (auto* ks = ObjectOf<CKeySection>(box->GetItemData(i)); ks && ks->GetStationNo() == station) {
                box->SetCurSel(i);
                break;
            }
    m_dStationNo = station;
    m_dCurrentStation = station;
    UpdateData(false);
    return true;
}

void CSectionStepDlg::FillRefLineList() {
    auto* box = GetControl<CComboBox>(kIdRefLine);
    if (!m_pStructure || !box) return;
    if (CRefLine* line = SelectedRefLine()) m_nRefLineNo = line->GetNo();
    box->ResetContent();
    int chosen = 0;
    if (auto* lines = m_pStructure->GetRefLineList()) {
        for (CRefLine* line : *lines) {
            if (!line) continue;
            const int index = box->AddString(Format("%5d   %-20s", line->GetNo(), line->GetName().c_str()));
            box->SetItemData(index, ItemOf(line));
            if (line->GetNo() == m_nRefLineNo) chosen = index;
        }
        if (box->SetCurSel(chosen) == CListBox::kError) box->SetCurSel(static_cast<int>(lines->GetCount()) - 1);
    }
    FillSectionList();
}

void CSectionStepDlg::FillSectionList() {
    auto* box = GetControl<CComboBox>(kIdSection);
    CRefLine* line = SelectedRefLine();
    if (!box || !line) return;
    m_nRefLineNo = line->GetNo();
    if (CKeySection* ks = SelectedSection()) m_dStationNo = ks->GetStationNo();
    box->ResetContent();
    CKeySectionList* sections = line->GetKeySectionList();
    if (!sections) return;
    // Line 0 holds sections numbered by whole station numbers; the others are stations in m.
    const char* format = m_nRefLineNo != 0 ? "%5.3lf   %-20s" : "%5.0lf   %-20s";
    int chosen = 0;
    for (const auto& ks : *sections) {
        const int index = box->AddString(Format(format, ks->GetStationNo(), ks->GetName().c_str()));
        box->SetItemData(index, ItemOf(ks.get()));
        if (ks->GetStationNo() == m_dStationNo) chosen = index;
    }
    box->SetCurSel(chosen);
    ResetSpin();
}

void CSectionStepDlg::ResetSpin() {
    m_nSpinPos = kSpinMiddle;
    if (auto* spin = GetControl<CSpinButtonCtrl>(kIdSpin)) spin->SetPos(kSpinMiddle);
}

CRefLine* CSectionStepDlg::SelectedRefLine(bool* selected) const {
    auto* box = GetControl<CComboBox>(kIdRefLine);
    const int index = box ? box->GetCurSel() : CListBox::kError;
    if (selected) *selected = index != CListBox::kError;
    return index == CListBox::kError ? nullptr : ObjectOf<CRefLine>(box->GetItemData(index));
}

CKeySection* CSectionStepDlg::SelectedSection() const {
    auto* box = GetControl<CComboBox>(kIdSection);
    const int index = box ? box->GetCurSel() : CListBox::kError;
    return index == CListBox::kError ? nullptr : ObjectOf<CKeySection>(box->GetItemData(index));
}

bool CSectionStepDlg::OnCommand(int id, unsigned code) {
    if (id == kIdRefLine && code == CBN_SELCHANGE) {
        OnRefLineChanged();
        return true;
    }
    if (id == kIdSection && code == CBN_SELCHANGE) {
        ApplySelectedSection();
        return true;
    }
    if (id == kIdCurrent && code == EN_KILLFOCUS) {
        OnLeaveCurrentStation();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CSectionStepDlg::OnRefLineChanged() {
    FillSectionList();
    ApplySelectedSection();
}

void CSectionStepDlg::ApplySelectedSection() {
    if (!m_pWorkSection) return;
    CWaitCursor wait;
    if (CRefLine* line = SelectedRefLine()) m_nRefLineNo = line->GetNo();
    CKeySection* ks = SelectedSection();
    if (ks) m_dStationNo = ks->GetStationNo();
    if (m_pOwner) m_pOwner->LoadKeySection(ks);
    m_dCurrentStation = m_dStationNo;
    UpdateData(false);
}

std::int64_t CSectionStepDlg::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_VSCROLL) {
        const auto* spin = GetDlgItem(kIdSpin);
        const bool fromSpin = spin && static_cast<std::int64_t>(spin->GetSafeHwnd()) == lParam;
        const unsigned code = static_cast<unsigned>(wParam & 0xFFFF);
        if (code == SB_ENDSCROLL) return 0;
        if (fromSpin) OnStep(code, static_cast<std::int16_t>((wParam >> 16) & 0xFFFF));
    }
    return CDialog::WindowProc(msg, wParam, lParam);
}

void CSectionStepDlg::OnStep(unsigned code, int pos) {
    (void)code;
    UpdateData(true);
    m_dCurrentStation += (pos - m_nSpinPos) * m_dStepStation;
    m_nSpinPos = pos;
    bool selected = false;
    if (!SelectedRefLine(&selected) && selected) return;
    UpdateData(false);
    LoadSteppedSection();
}

void CSectionStepDlg::OnLeaveCurrentStation() {
    UpdateData(true);
    m_dStationNo = m_dCurrentStation;
    bool selected = false;
    CRefLine* line = SelectedRefLine(&selected);
    if (selected && !line) return;
    if (line) m_nRefLineNo = line->GetNo();
    ResetSpin();
    LoadSteppedSection();
}

void CSectionStepDlg::LoadSteppedSection() {
    CKeySection stepped;
    stepped.SetStationNo(m_dCurrentStation);
    stepped.SetType(kSteppedSectionType);
    if (m_pOwner) m_pOwner->LoadKeySection(&stepped);
}

void CSectionStepDlg::OnMove(int x, int y) {
    CDialog::OnMove(x, y);
    if (m_pOwner) m_pOwner->SetDrawingValid();
}

}  // namespace vx::design
