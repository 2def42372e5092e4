// The reference-line dialog's protocol:
// 1. OnInitDialog: caption 62761; the fields from the line (number, name, type - 1) and the first
//    free axis number; the axis list filled; modified 0.
// 2. The axis commands (OnInsertAxis, OnModifyAxis, OnDeleteAxis) read the fields, check them
//    (CheckAxisData: 40050, 40051) and change the line's axis list at once; modified 1.
// 3. OnOK reads the fields and checks the number (CheckRefLineData: 40052; 40053 when another line
//    of the model has it, whatever the existing-line flag says: the line's own number passes).
//    Only then do number, name and type go into the line.
//
// The station-step dialog's protocol:
// 1. OnInitDialog: step 1.0 m, the station of the caller's section, the spin's range 0 to
//    trunc(range / step), the parent cross-section window and its document.
// 2. "Start" and "End" move the station shown only; no section is made.
// 3. OnDeltaPosSpin: station + delta * step, clamped to the last station, then to the first;
//    LoadSectionAtStation makes the section there. A step that makes no section keeps the old
//    station, its text and the spin where they were.
// 4. LoadSectionAtStation keeps exactly one work section: the new one replaces the old (deleted)
//    and goes to the parent window to be drawn; a section whose properties cannot be computed gives
//    warning 40036 and is deleted.
#include "design_app/section_dialogs/RefLineDlgs.h"

#include <cmath>
#include <memory>

#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "geometry/Axis.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"

namespace vx::design {

namespace {

// ---- Template 216

using R = CRefLineDlg;
// The axis controls lie on top of each other in the lower right corner, hidden and disabled.
constexpr unsigned kAxisStyle = CS_HIDDEN | CS_DISABLED | CS_ALTERNATE;
constexpr DlgRect kAxisCorner = {189, 101, 54, 14};
constexpr DlgControl kRefLineControls[] = {
    {R::kIdIdentGroup, CtlKind::GroupBox, "Identification", 0, {7, 2, 236, 31}, 0},
    {R::kIdNoLabel, CtlKind::Static, "", 35055, {15, 14, 16, 8}, 0},
    {R::kIdNo, CtlKind::Edit, "", 0, {33, 12, 32, 12}, CS_TABSTOP},
    {R::kIdNameLabel, CtlKind::Static, "", 35057, {86, 14, 27, 8}, 0},
    {R::kIdName, CtlKind::Edit, "", 0, {115, 12, 115, 12}, CS_TABSTOP},
    {R::kIdTypeGroup, CtlKind::GroupBox, "Reference line properties", 0, {7, 37, 236, 49}, 0},
    {R::kIdHorizontal, CtlKind::RadioButton, "Station by horizontal projection", 0, {15, 50, 180, 10},
     CS_GROUP | CS_TABSTOP},
    {R::kIdVertical, CtlKind::RadioButton, "Station by vertical projection", 0, {15, 60, 180, 10}, 0},
    {R::kIdSpatial, CtlKind::RadioButton, "Station by length of line", 0, {15, 70, 180, 10}, 0},
    {R::kIdAxisGroup, CtlKind::GroupBox, "", 62762, kAxisCorner, kAxisStyle},
    {1008, CtlKind::Static, "", 35056, kAxisCorner, kAxisStyle},
    {1734, CtlKind::Static, "", 62764, kAxisCorner, kAxisStyle},
    {1009, CtlKind::Static, "", 35058, kAxisCorner, kAxisStyle},
    {R::kIdAxisList, CtlKind::ListBox, "", 0, kAxisCorner, kAxisStyle | CS_TABSTOP},
    {R::kIdInsert, CtlKind::PushButton, "", 35017, kAxisCorner, kAxisStyle | CS_TABSTOP},
    {R::kIdModify, CtlKind::PushButton, "", 35022, kAxisCorner, kAxisStyle | CS_TABSTOP},
    {R::kIdDelete, CtlKind::PushButton, "", 35016, kAxisCorner, kAxisStyle | CS_TABSTOP},
    {R::kIdAxisDataGroup, CtlKind::GroupBox, "", 62766, kAxisCorner, kAxisStyle},
    {1723, CtlKind::Static, "", 62765, kAxisCorner, kAxisStyle},
    {1715, CtlKind::Static, "", 62763, kAxisCorner, kAxisStyle},
    {1713, CtlKind::Static, "", 35073, kAxisCorner, kAxisStyle},
    {R::kIdAxisNo, CtlKind::Edit, "", 0, kAxisCorner, kAxisStyle | CS_TABSTOP},
    {R::kIdAxisName, CtlKind::Edit, "", 0, kAxisCorner, kAxisStyle | CS_TABSTOP},
    {R::kIdAxisStation, CtlKind::Edit, "", 0, kAxisCorner, kAxisStyle | CS_TABSTOP},
    {1735, CtlKind::Static, "", 35004, kAxisCorner, kAxisStyle},
    {IDOK, CtlKind::PushButton, "", 35013, {7, 101, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "", 35014, {65, 101, 50, 14}, CS_TABSTOP},
    {R::kIdHelp, CtlKind::PushButton, "", 35015, {123, 101, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kRefLineTemplate = {
    R::kTemplateId, 250, 122, "", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kRefLineControls};

constexpr int kCaption = 62761, kTitle = 57344;
constexpr int kAxisNoTooLow = 40050, kAxisNoUsed = 40051, kLineNoTooLow = 40052, kLineNoUsed = 40053;

void Refuse(int textId) { vx::MessageBox(LoadResourceString(textId), LoadResourceString(kTitle), MB_OK | MB_ICONERROR); }

// ---- Template 218

using S = CStationStepDlg;
// The spin follows "Start", not an edit: it has no buddy. The labels are wide enough for their
// texts in the window system's font; the fields follow them.
constexpr DlgControl kStepControls[] = {
    {IDC_STATIC, CtlKind::Static, "Station no:", 0, {7, 10, 48, 8}, 0},
    {S::kIdStation, CtlKind::Edit, "", 0, {56, 7, 38, 12}, CS_TABSTOP},
    {S::kIdStart, CtlKind::PushButton, "Start", 0, {96, 7, 22, 12}, CS_TABSTOP},
    {S::kIdSpin, CtlKind::UpDown, "", 0, {122, 7, 22, 12}, 0},
    {S::kIdEnd, CtlKind::PushButton, "End", 0, {147, 7, 21, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Step interval:", 0, {7, 25, 48, 8}, 0},
    {S::kIdStep, CtlKind::Edit, "", 0, {56, 23, 38, 12}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Close", 0, {7, 43, 44, 12}, CS_TABSTOP},
    {S::kIdRead, CtlKind::PushButton, "", 0, {159, 49, 9, 6}, CS_DEFAULT | CS_HIDDEN},
};
constexpr DlgTemplate kStepTemplate = {S::kTemplateId, 176, 62, "Section geometry by station", 0,
                                       DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kStepControls};
constexpr int kMaxStepText = 8;
constexpr int kNoSectionProperties = 40036;

}  // namespace

// ==== CRefLineDlg

const DlgTemplate& CRefLineDlg::Template() { return kRefLineTemplate; }

CRefLineDlg::CRefLineDlg(CWnd* parent) : CDialog(kRefLineTemplate, parent) {}

bool CRefLineDlg::OnInitDialog() {
    SetWindowText(LoadResourceString(kCaption));
    for (int id : {kIdName, kIdAxisName})
        if (auto* e = GetControl<CEdit>(id)) e->LimitText(kMaxName);
    if (m_pRefLine) {
        m_AxisNo = m_pRefLine->GetFirstFreeAxisNo();
        m_RefLineNo = m_pRefLine->GetNo();
        m_RefLineName = m_pRefLine->GetName();
        m_StationType = m_pRefLine->GetType() - 1;
    }
    CDialog::OnInitDialog();
    FillAxisList();
    m_Modified = 0;
    return true;
}

void CRefLineDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdAxisName, m_AxisName);
    DDV_MaxChars(dx, kIdAxisName, m_AxisName, kMaxName);
    DDX_Text(dx, kIdName, m_RefLineName);
    DDV_MaxChars(dx, kIdName, m_RefLineName, kMaxName);
    DDX_Text(dx, kIdAxisStation, m_AxisStation);
    DDX_Text(dx, kIdNo, m_RefLineNo);
    DDX_Text(dx, kIdAxisNo, m_AxisNo);
    DDX_Radio(dx, kIdHorizontal, m_StationType);
}

void CRefLineDlg::FillAxisList() {
    auto* list = GetControl<CListBox>(kIdAxisList);
    if (!list) return;
    const int selected = list->GetCurSel();
    list->ResetContent();
    if (m_pRefLine)
        for (const auto& axis : *m_pRefLine->GetAxisList())
            list->AddString(Format("%5d   %9.2f                %-20s", axis->GetNo(), axis->GetStationNo(),
                                   axis->GetName().c_str()));
    if (selected < 0) return;
    list->SetCurSel(selected < list->GetCount() ? selected : list->GetCount() - 1);
}

CAxis* CRefLineDlg::GetSelectedAxis(int* index) const {
    auto* list = GetControl<CListBox>(kIdAxisList);
    const int row = list ? list->GetCurSel() : -1;
    CAxisList* axes = m_pRefLine ? m_pRefLine->GetAxisList() : nullptr;
    if (!axes || row < 0 || row >= static_cast<int>(axes->size())) {
        if (index) *index = -1;
        return nullptr;
    }
    if (index) *index = row;
    return (*axes)[row].get();
}

int CRefLineDlg::IsAxisNoUsed(int no, int insert) const {
    const CAxisList* axes = m_pRefLine ? m_pRefLine->GetAxisList() : nullptr;
    if (!axes || axes->empty()) return 0;
    const CAxis* own = insert ? nullptr : GetSelectedAxis(nullptr);
    for (const auto& axis : *axes)
        if (axis.get() != own && axis->GetNo() == no) return 1;
    return 0;
}

int CRefLineDlg::CheckAxisData(int insert) {
    if (m_AxisNo <= 0) {
        Refuse(kAxisNoTooLow);
        return 0;
    }
    if (IsAxisNoUsed(m_AxisNo, insert)) {
        Refuse(kAxisNoUsed);
        return 0;
    }
    return 1;
}

int CRefLineDlg::CheckRefLineData() {
    if (m_RefLineNo < 1) {
        Refuse(kLineNoTooLow);
        return 0;
    }
    // Another line of the model with this number, whether or not the edited line is one of the
    // model's: two lines of one number would make every look-up by number ambiguous.
    if (m_pStructure && m_pStructure->GetRefLineList()) {
        for (const CRefLine* line : *m_pStructure->GetRefLineList()) {
            if (line == m_pRefLine || line->GetNo() != m_RefLineNo) continue;
            if (m_ExistingLine && m_pRefLine && m_RefLineNo == m_pRefLine->GetNo()) continue;
            Refuse(kLineNoUsed);
            return 0;
        }
    }
    return 1;
}

void CRefLineDlg::OnInsertAxis() {
    if (!m_pRefLine || !UpdateData(true) || !CheckAxisData(1)) return;
    int row = -1;
    GetSelectedAxis(&row);
    CAxisList* axes = m_pRefLine->GetAxisList();
    auto axis = std::make_unique<CAxis>(m_AxisNo, m_AxisName, m_AxisStation);
    if (row < 0)
        axes->push_back(std::move(axis));
    else
        axes->insert(axes->begin() + row + 1, std::move(axis));
    FillAxisList();
    if (row >= 0)
        if (auto* list = GetControl<CListBox>(kIdAxisList)) list->SetCurSel(row + 1);
    m_AxisNo = m_pRefLine->GetFirstFreeAxisNo();
    UpdateData(false);
    m_Modified = 1;
}

void CRefLineDlg::OnModifyAxis() {
    if (!m_pRefLine || !UpdateData(true) || !CheckAxisData(0)) return;
    if (CAxis* axis = GetSelectedAxis(nullptr)) {
        axis->SetNo(m_AxisNo);
        axis->SetName(m_AxisName);
        axis->SetStationNo(m_AxisStation);
    }
    FillAxisList();
    m_Modified = 1;
}

void CRefLineDlg::OnDeleteAxis() {
    int row = -1;
    if (!GetSelectedAxis(&row)) return;
    CAxisList* axes = m_pRefLine->GetAxisList();
    axes->erase(axes->begin() + row);
    FillAxisList();
    m_Modified = 1;
}

void CRefLineDlg::OnSelChangeAxisList() {
    const CAxis* axis = GetSelectedAxis(nullptr);
    if (!axis) return;
    m_AxisNo = axis->GetNo();
    m_AxisName = axis->GetName();
    m_AxisStation = axis->GetStationNo();
    UpdateData(false);
}

void CRefLineDlg::OnOK() {
    if (!UpdateData(true) || !CheckRefLineData()) return;
    if (m_pRefLine) {
        m_pRefLine->SetNo(m_RefLineNo);
        m_pRefLine->SetName(m_RefLineName);
        m_pRefLine->SetType(m_StationType + 1);
    }
    CDialog::OnOK();
}

bool CRefLineDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdInsert: OnInsertAxis(); return true;
        case kIdModify: OnModifyAxis(); return true;
        case kIdDelete: OnDeleteAxis(); return true;
        case kIdHorizontal:
        case kIdVertical:
        case kIdSpatial:
            m_StationType = id - kIdHorizontal;
            m_Modified = 1;
            return true;
        case kIdHelp: ShowHelp(kHelpTopic); return true;
        default: break;
        }
    }
    if (id == kIdAxisList && code == LBN_SELCHANGE) {
        OnSelChangeAxisList();
        return true;
    }
    if ((id == kIdNo || id == kIdName) && code == EN_CHANGE) {
        m_Modified = 1;
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CRefLineDlg::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(kHelpTopic);
        return;
    }
    CDialog::OnKeyDown(vk, modifiers);
}

// ==== CStationStepDlg

const DlgTemplate& CStationStepDlg::Template() { return kStepTemplate; }

CStationStepDlg::CStationStepDlg(CWnd* parent)
    : CDialog(kStepTemplate, parent), m_pParentWnd(dynamic_cast<CSectionDesignDlg*>(parent)) {}

CStationStepDlg::~CStationStepDlg() { delete m_pWorkSection; }

void CStationStepDlg::SetWorkSection(CWorkSection* section) {
    if (section == m_pWorkSection) return;
    delete m_pWorkSection;
    m_pWorkSection = section;
}

CWorkSection* CStationStepDlg::TakeWorkSection() {
    CWorkSection* section = m_pWorkSection;
    m_pWorkSection = nullptr;
    return section;
}

double CStationStepDlg::GetFirstStation() const {
    const CKeySectionList* list = m_pRefLine ? m_pRefLine->GetKeySectionList() : nullptr;
    if (!list || list->empty() || !list->front()) return 0.0;
    return list->front()->GetStationNo();
}

double CStationStepDlg::GetLastStation() const {
    const CKeySectionList* list = m_pRefLine ? m_pRefLine->GetKeySectionList() : nullptr;
    if (!list || list->empty() || !list->back()) return 0.0;
    return list->back()->GetStationNo();
}

bool CStationStepDlg::OnInitDialog() {
    if (!m_pParentWnd) m_pParentWnd = dynamic_cast<CSectionDesignDlg*>(GetParent());
    if (auto* e = GetControl<CEdit>(kIdStep)) e->LimitText(kMaxStepText);
    m_Step = 1.0;
    m_Station = m_pWorkSection ? m_pWorkSection->GetStationNo() : 0.0;
    m_StepText = Format("%.3lf", m_Step);
    m_StationText = Format("%.3lf", m_Station);
    m_Range = GetLastStation() - GetFirstStation();
    if (auto* spin = GetControl<CSpinButtonCtrl>(kIdSpin)) {
        // The control before it is "Start", not a field to write the position into.
        spin->SetBuddy(nullptr);
        spin->SetRange(0, static_cast<int>(std::trunc(m_Range / m_Step)));
        spin->SetPos(0);
    }
    m_pDoc = m_pParentWnd ? m_pParentWnd->m_pDoc : nullptr;
    CDialog::OnInitDialog();
    return true;
}

void CStationStepDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdStep, m_StepText);
    DDV_MaxChars(dx, kIdStep, m_StepText, kMaxStepText);
    DDX_Text(dx, kIdStation, m_StationText);
}

void CStationStepDlg::ShowStation() {
    m_StationText = Format("%.3lf", m_Station);
    UpdateData(false);
}

void CStationStepDlg::OnStart() {
    m_Station = GetFirstStation();
    ShowStation();
}

void CStationStepDlg::OnEnd() {
    m_Station = GetLastStation();
    ShowStation();
}

int CStationStepDlg::OnDeltaPosSpin(int delta) {
    UpdateData(true);
    // A step typed in that reads as a length above 0 is the step from now on.
    double typed = 0.0;
    if (ReadDouble(m_StepText, typed) && typed > 0.0) m_Step = typed;
    const double oldStation = m_Station;
    m_Station += delta * m_Step;
    const double first = GetFirstStation(), last = GetLastStation();
    if (last <= m_Station) m_Station = last;
    if (m_Station <= first) m_Station = first;
    m_StationText = Format("%.3lf", m_Station);
    if (LoadSectionAtStation()) {
        UpdateData(false);
        return 0;
    }
    // No section there: the old station, shown as before, and the spin stays.
    m_Station = oldStation;
    m_StationText = Format("%.3lf", m_Station);
    UpdateData(false);
    return 1;
}

int CStationStepDlg::LoadSectionAtStation() {
    if (!m_pRefLine || !m_pWorkSection) return 0;
    CStructure* model = m_pWorkSection->GetStructure();
    if (!model) return 0;
    const int lineNo = m_pRefLine->GetNo();
    auto att = m_pDoc && m_pDoc->GetDesignDrawAtt() ? std::make_unique<CDesignDrawAtt>(*m_pDoc->GetDesignDrawAtt())
                                                     : std::make_unique<CDesignDrawAtt>();
    std::unique_ptr<CWorkSection> made(model->CreateWorkSection(0, 1, lineNo, m_Station, 0, att.get(), nullptr, 0));
    att.reset();
    if (!made) return 0;  // the class library has said why
    if (!made->Update(0)) {
        CWorkSection::DisplayMessage(3, kNoSectionProperties);
        return 0;
    }
    delete m_pWorkSection;
    m_pWorkSection = made.release();
    if (m_pParentWnd) {
        m_pParentWnd->SetWorkSection(m_pWorkSection);
        m_pParentWnd->Redraw();
    }
    return 1;
}

bool CStationStepDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdStart: OnStart(); return true;
        case kIdEnd: OnEnd(); return true;
        case kIdRead: UpdateData(true); return true;
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

std::int64_t CStationStepDlg::OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_NOTIFY && lParam) {
        auto* nm = reinterpret_cast<NMUPDOWN*>(lParam);
        if (nm->hdr.idFrom == kIdSpin && nm->hdr.code == UDN_DELTAPOS) return OnDeltaPosSpin(nm->iDelta);
    }
    return CDialog::OnMessage(msg, wParam, lParam);
}

}  // namespace vx::design
