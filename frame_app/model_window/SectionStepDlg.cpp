// The section step dialog, in order:
//   1. construction: line -1, station 0, current station 0, step 2 m; the working cross-section
//      made on the project with no drawing settings;
//   2. OnInitDialog: the spin from 0 to 10000 at 5000; the reference lines listed, the preset
//      line's row chosen (else the first); the section list filled (FillSectionList);
//   3. a section chosen (ShowChosenSection): its station shown by the model window on the chosen
//      line and copied into the current station;
//   4. a line chosen: the section list filled again, keeping the station chosen before where the
//      new line has a section there, then as 3;
//   5. a spin step (OnStep): the current station moved by (new - old position) x step and shown;
//      the end-of-scroll notice moves nothing;
//   6. leaving the current station (OnLeaveCurrentStation): the typed station shown and the spin
//      centred again (ResetSpin).
// Without a reference line (a project that has none) the lists stay empty; stepping and typing
// move the station field only and nothing is shown, so nothing is read from a missing line.
#include "frame_app/model_window/SectionStepDlg.h"

#include <cstdint>

#include "frame_app/model_window/FrameInput.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "section_design/WorkSection.h"

namespace vx {

namespace {

using D = CSectionStepDlg;
// The spin comes first: an up-down takes the control before it as the buddy it writes its
// position into, and the stations must keep their own texts.
constexpr DlgControl kControls[] = {
    {D::kIdSpin, CtlKind::UpDown, "", 0, {120, 54, 12, 14}, 0},
    {IDC_STATIC, CtlKind::Static, "Reference lines:", 0, {7, 4, 120, 8}, 0},
    {D::kIdRefLine, CtlKind::ComboBox, "", 0, {7, 13, 127, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Sect. no./Station no.:", 0, {7, 30, 120, 8}, 0},
    {D::kIdSection, CtlKind::ComboBox, "", 0, {7, 39, 127, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Current station:", 0, {7, 57, 60, 8}, 0},
    {D::kIdCurrent, CtlKind::Edit, "", 0, {68, 55, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Step station:", 0, {7, 72, 60, 8}, 0},
    {D::kIdStep, CtlKind::Edit, "", 0, {68, 70, 50, 12}, CS_BORDER | CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 141, 86, "Step to view sections", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};
constexpr int kHelpTopic = 224;

std::int64_t ItemOf(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }
template <class T> T* ObjectOf(std::int64_t data) { return reinterpret_cast<T*>(static_cast<std::intptr_t>(data)); }

}  // namespace

const DlgTemplate& CSectionStepDlg::Template() { return kTemplate; }

CSectionStepDlg::CSectionStepDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow),
      m_structure(modelWindow ? modelWindow->GetStructure() : nullptr),
      m_workSection(std::make_unique<CWorkSection>(m_structure, nullptr)) {}

CSectionStepDlg::~CSectionStepDlg() = default;

void CSectionStepDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdCurrent, m_currentStation);
    DDX_Text(dx, kIdStep, m_step);
}

bool CSectionStepDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ResetSpin();
    if (auto* spin = GetControl<CSpinButtonCtrl>(kIdSpin)) {
        spin->SetRange(kSpinLower, kSpinUpper);
        spin->SetPos(kSpinMiddle);
    }
    auto* box = GetControl<CComboBox>(kIdRefLine);
    if (box && m_structure && m_structure->GetRefLineList()) {
        int chosen = 0;
        for (CRefLine* line : *m_structure->GetRefLineList()) {
            if (!line) continue;
            const int index = box->AddString(Format("%5d   %-20s", line->GetNo(), line->GetName().c_str()));
            box->SetItemData(index, ItemOf(line));
            if (line->GetNo() == m_refLineNo) chosen = index;
        }
        if (box->GetCount() > 0) box->SetCurSel(chosen);
    }
    FillSectionList();
    UpdateData(false);
    return true;
}

void CSectionStepDlg::FillSectionList() {
    auto* box = GetControl<CComboBox>(kIdSection);
    CRefLine* line = ChosenRefLine();
    if (!box || !line) return;
    m_refLineNo = line->GetNo();
    if (CKeySection* ks = ChosenSection()) m_station = ks->GetStationNo();
    box->ResetContent();
    CKeySectionList* sections = line->GetKeySectionList();
    if (!sections) return;
    // Line 0 holds the sections on no line, whose station is their section number.
    const char* format = m_refLineNo != 0 ? "%5.3lf   %-20s" : "%5.0lf   %-20s";
    int chosen = 0;
    bool found = false;
    for (const auto& ks : *sections) {
        const int index = box->AddString(Format(format, ks->GetStationNo(), ks->GetName().c_str()));
        box->SetItemData(index, ItemOf(ks.get()));
        if (!found && ks->GetStationNo() == m_station) chosen = index, found = true;
    }
    if (box->GetCount() > 0) box->SetCurSel(chosen);
    ResetSpin();
}

void CSectionStepDlg::ResetSpin() {
    m_spinPos = kSpinMiddle;
    if (auto* spin = GetControl<CSpinButtonCtrl>(kIdSpin)) spin->SetPos(kSpinMiddle);
}

CRefLine* CSectionStepDlg::ChosenRefLine(bool* rowChosen) const {
    auto* box = GetControl<CComboBox>(kIdRefLine);
    const int index = box ? box->GetCurSel() : CListBox::kError;
    if (rowChosen) *rowChosen = index != CListBox::kError;
    return index == CListBox::kError ? nullptr : ObjectOf<CRefLine>(box->GetItemData(index));
}

CKeySection* CSectionStepDlg::ChosenSection() const {
    auto* box = GetControl<CComboBox>(kIdSection);
    const int index = box ? box->GetCurSel() : CListBox::kError;
    return index == CListBox::kError ? nullptr : ObjectOf<CKeySection>(box->GetItemData(index));
}

void CSectionStepDlg::Show(int refLineNo, double station) {
    int no = refLineNo;
    double at = station;
    if (m_modelWindow) m_modelWindow->ShowKeySection(nullptr, &no, &at);
}

bool CSectionStepDlg::OnCommand(int id, unsigned code) {
    if (id == kIdRefLine && code == CBN_SELCHANGE) {
        FillSectionList();
        ShowChosenSection();
        return true;
    }
    if (id == kIdSection && code == CBN_SELCHANGE) return ShowChosenSection(), true;
    if (id == kIdCurrent && code == EN_KILLFOCUS) return OnLeaveCurrentStation(), true;
    if (id == IDHELP) return ShowHelp(kHelpTopic), true;
    return CDialog::OnCommand(id, code);
}

void CSectionStepDlg::ShowChosenSection() {
    if (!m_workSection) return;
    CRefLine* line = ChosenRefLine();
    CKeySection* ks = ChosenSection();
    if (!line || !ks) return;
    CWaitCursor wait;
    m_refLineNo = line->GetNo();
    m_station = ks->GetStationNo();
    Show(m_refLineNo, m_station);
    m_currentStation = m_station;
    UpdateData(false);
}

std::int64_t CSectionStepDlg::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_VSCROLL) {
        const auto* spin = GetDlgItem(kIdSpin);
        const bool fromSpin = spin && static_cast<std::int64_t>(spin->GetSafeHwnd()) == lParam;
        const unsigned code = static_cast<unsigned>(wParam & 0xFFFF);
        if (fromSpin && code != SB_ENDSCROLL) OnStep(static_cast<std::int16_t>((wParam >> 16) & 0xFFFF));
    }
    return CDialog::WindowProc(msg, wParam, lParam);
}

void CSectionStepDlg::OnStep(int pos) {
    if (!UpdateData(true)) return;
    m_currentStation += (pos - m_spinPos) * m_step;
    m_spinPos = pos;
    UpdateData(false);
    CRefLine* line = ChosenRefLine();
    if (!line) return;
    m_refLineNo = line->GetNo();
    Show(m_refLineNo, m_currentStation);
}

void CSectionStepDlg::OnLeaveCurrentStation() {
    if (!UpdateData(true)) return;
    m_station = m_currentStation;
    CRefLine* line = ChosenRefLine();
    if (!line) return;
    ResetSpin();
    m_refLineNo = line->GetNo();
    Show(m_refLineNo, m_station);
}

void CSectionStepDlg::OnMove(int x, int y) {
    CDialog::OnMove(x, y);
    if (m_modelWindow) m_modelWindow->SetKeepImage(1);
}

}  // namespace vx
