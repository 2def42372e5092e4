// The geometry sheet and what its three pages share. A page's life, in order:
// 1. OnInitDialog: the sheet, the section window and the model are taken; without a model the
//    page keeps its template's texts. Then the station label and field by reference line, the
//    detail controls hidden, station, section number and name for a new or an existing section,
//    the page's own settings (InitOwnSettings), the combos, the general page's list
//    (InitAfterCombos), the fields written and the connection choice's handler run.
// 2. OnSetActive: the window shows the page's key section (not owned) and is redrawn; the page
//    kind goes into the sheet.
// 3. OnKillActive (also on OK): the controls are read, and a field the data exchange refuses
//    keeps the page, as does a failed page check (CheckOnLeave, with its message box).
// 4. OnApply (OK): the sheet's OnPageOK. Nothing is written into the model.
// 5. CSectGeomSheet::DoModal ends: the window draws its own working copy again.
#include "design_app/geometry_sheet/SectGeomSheet.h"

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"

namespace vx::design {

namespace {

constexpr int kDetailControls[] = {CGeomPage::kIdPointNoLabel, CGeomPage::kIdPointNo,    CGeomPage::kIdDeltaXLabel,
                                   CGeomPage::kIdDeltaX,       CGeomPage::kIdDeltaXUnit, CGeomPage::kIdDeltaYLabel,
                                   CGeomPage::kIdDeltaY,       CGeomPage::kIdDeltaYUnit};
constexpr int kConnectionRadios[] = {CGeomPage::kIdInCentre, CGeomPage::kIdOffsetCentre, CGeomPage::kIdInPoint,
                                     CGeomPage::kIdOffsetPoint};
constexpr int kStrStation = 35073, kStrSectionNo = 35129;
constexpr const char* kSetFormat = "%6d    %-15s";

// The section number a station shows: truncated towards zero while it fits, else unchanged.
int SectionNoOf(double station, int previous) {
    return station < 2147483647.0 && station > -2147483648.0 ? static_cast<int>(station) : previous;
}

// One combo filled from a list of numbered sets; the entry whose number is `wanted` selected
// (with `hasSection`), else entry 0.
template <class List>
void FillSetCombo(CComboBox* box, const List* list, const char* format, bool hasSection, int wanted) {
    if (!box) return;
    box->ResetContent();
    if (!list || list->GetCount() == 0) return;
    for (const auto* set : *list)
        box->SetItemData(box->AddString(Format(format, set->GetNo(), set->GetName().c_str())), set->GetNo());
    if (!hasSection) {
        box->SetCurSel(0);
        return;
    }
    for (int i = 0; i < box->GetCount(); ++i)
        if (box->GetItemData(i) == wanted) {
            box->SetCurSel(i);
            return;
        }
}

int SelectedNo(const CComboBox* box) {
    const int sel = box ? box->GetCurSel() : -1;
    return sel < 0 ? -1 : static_cast<int>(box->GetItemData(sel));
}

}  // namespace

// ---- Sheet

CSectGeomSheet::CSectGeomSheet(unsigned captionId, CWnd* parent, unsigned firstPage)
    : CSectGeomSheet(LoadResourceString(static_cast<int>(captionId)), parent, firstPage) {}

CSectGeomSheet::CSectGeomSheet(const std::string& caption, CWnd* parent, unsigned firstPage)
    : CPropertySheet(caption, parent, static_cast<int>(firstPage)), m_pSectionWnd(parent) {}

CSectGeomSheet::~CSectGeomSheet() {
    // A sheet made modelessly, or destroyed without DoModal, still hands the window back.
    if (CSectionDesignDlg* w = GetSectionWindow()) w->ShowSection(nullptr);
}

CSectionDesignDlg* CSectGeomSheet::GetSectionWindow() const { return dynamic_cast<CSectionDesignDlg*>(m_pSectionWnd); }

int CSectGeomSheet::DoModal() {
    const int result = CPropertySheet::DoModal();
    GiveWindowItsSection();
    return result;
}

void CSectGeomSheet::GiveWindowItsSection() {
    if (CSectionDesignDlg* w = GetSectionWindow()) {
        w->ShowSection(nullptr);
        w->Redraw();
    }
}

void CSectGeomSheet::OnHelp() { ShowHelp(kHelpContext); }

void CSectGeomSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    // The window behind repaints from its stored picture instead of drawing the section again.
    if (CSectionDesignDlg* w = GetSectionWindow()) w->SetDrawingValid();
}

bool CSectGeomSheet::OnCommand(int id, unsigned code) {
    if ((id == ID_HELP || id == IDHELP) && code == BN_CLICKED) {
        OnHelp();
        return true;
    }
    return CPropertySheet::OnCommand(id, code);
}

// ---- Shared page behaviour

CGeomPage::CGeomPage(const DlgTemplate& tpl, int kind, int defaultNameId, const char* matFormat)
    : CPropertyPage(tpl), m_kind(kind), m_defaultNameId(defaultNameId), m_matFormat(matFormat) {}

void CGeomPage::ExchangeShared(CDataExchange& dx) {
    DDX_Text(dx, kIdName, m_Name);
    DDV_MaxChars(dx, kIdName, m_Name, kMaxNameChars);
    DDX_Text(dx, kIdStation, m_dStation);
    DDX_Text(dx, kIdPointNo, m_nPointNo);
    DDX_Text(dx, kIdDeltaX, m_dDeltaX);
    DDX_Text(dx, kIdDeltaY, m_dDeltaY);
    DDX_Radio(dx, kIdInCentre, m_nConnection);
    DDX_Text(dx, kIdSectionNo, m_nSectionNo);
    DDV_MinMaxInt(dx, kIdSectionNo, m_nSectionNo, 0, kMaxSectionNo);
}

void CGeomPage::ShowControls(std::initializer_list<int> ids, bool show) {
    for (int id : ids)
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(show);
}

void CGeomPage::EnableControls(std::initializer_list<int> ids, bool enable) {
    for (int id : ids)
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void CGeomPage::Message(int textId) const { CKeySection::DisplayMessage(4, textId); }

bool CGeomPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_pSheet = dynamic_cast<CSectGeomSheet*>(GetSheet());
    m_pSectionWnd = m_pSheet ? m_pSheet->GetSectionWindow() : nullptr;
    m_pStructure = m_pSheet ? m_pSheet->m_pStructure : nullptr;
    if (!m_pStructure) return false;

    const CRefLine* line = m_pStructure->GetRefLinePtr(m_nRefLineNo);
    bool connectable = true;
    if (m_nRefLineNo != 0) {
        SetDlgItemText(kIdStationLabel, LoadResourceString(kStrStation));
        ShowControls({kIdSectionNo}, false);
        EnableControls({kIdSectionNo}, false);
        ShowControls({kIdStation}, true);
        EnableControls({kIdStation}, true);
        // Only a line of type 1 takes a connection; an unknown line number leaves the choice open.
        if (line && line->GetType() != 1) connectable = false;
    } else {
        SetDlgItemText(kIdStationLabel, LoadResourceString(kStrSectionNo));
        ShowControls({kIdStation}, false);
        EnableControls({kIdStation}, false);
        ShowControls({kIdSectionNo}, true);
        EnableControls({kIdSectionNo}, true);
        connectable = false;
    }
    if (!connectable) {
        for (int id : kConnectionRadios)
            if (CWnd* c = GetDlgItem(id)) c->EnableWindow(false);
        for (int id : kDetailControls)
            if (CWnd* c = GetDlgItem(id)) c->EnableWindow(false);
    }
    for (int id : kDetailControls)
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(false);

    if (m_pSheet->m_bNewSection != 1) {
        m_dStation = m_pKeySection ? m_pKeySection->GetStationNo() : 0.0;
        if (m_pKeySection) m_Name = m_pKeySection->GetName();
    } else {
        m_dStation = m_pSectionWnd ? m_pSectionWnd->GetNextAvailStationNo() : 0.0;
        m_Name = LoadResourceString(m_defaultNameId);
    }
    m_nSectionNo = SectionNoOf(m_dStation, m_nSectionNo);
    m_dInitStation = m_dStation;
    m_nInitSectionNo = m_nSectionNo;

    InitOwnSettings();
    FillConcrMatParCombo();
    FillConcrDesParCombo();
    FillSectDesParCombo();
    InitAfterCombos();
    UpdateData(false);
    switch (m_nConnection) {
    case 0: OnInCentreOfGravity(); break;
    case 1: OnOffsetToCentreOfGravity(); break;
    case 2: OnInSectionPoint(); break;
    case 3: OnOffsetToSectionPoint(); break;
    default: break;
    }
    return true;
}

void CGeomPage::FillConcrMatParCombo() {
    FillSetCombo(GetControl<CComboBox>(kIdConcrMat), m_pStructure ? m_pStructure->GetConcrMatParList() : nullptr,
                 m_matFormat, m_pKeySection != nullptr, m_pKeySection ? m_pKeySection->GetMatParNo() : 0);
}

void CGeomPage::FillConcrDesParCombo() {
    FillSetCombo(GetControl<CComboBox>(kIdConcrDes), m_pStructure ? m_pStructure->GetConcrDesParList() : nullptr,
                 kSetFormat, m_pKeySection != nullptr, m_pKeySection ? m_pKeySection->GetDesParNo() : 0);
}

void CGeomPage::FillSectDesParCombo() {
    FillSetCombo(GetControl<CComboBox>(kIdSectDes), m_pStructure ? m_pStructure->GetSectDesParList() : nullptr,
                 kSetFormat, m_pKeySection != nullptr, m_pKeySection ? m_pKeySection->GetSectDesParNo() : 0);
}

void CGeomPage::OnInCentreOfGravity() {
    m_nConnectionType = 1;
    ShowControls({kIdPointNoLabel, kIdPointNo, kIdDeltaXLabel, kIdDeltaX, kIdDeltaXUnit, kIdDeltaYLabel, kIdDeltaY,
                  kIdDeltaYUnit},
                 false);
    UpdateData(true);
    m_nPointNo = 0;
    m_dDeltaX = m_dDeltaY = 0.0;
    UpdateData(false);
}

void CGeomPage::OnOffsetToCentreOfGravity() {
    m_nConnectionType = 2;
    ShowControls({kIdDeltaXLabel, kIdDeltaYLabel, kIdDeltaX, kIdDeltaY, kIdDeltaXUnit, kIdDeltaYUnit}, true);
    ShowControls({kIdPointNoLabel, kIdPointNo}, false);
    UpdateData(true);
    m_nPointNo = 0;
    UpdateData(false);
}

void CGeomPage::OnInSectionPoint() {
    m_nConnectionType = 3;
    ShowControls({kIdPointNoLabel, kIdPointNo}, true);
    ShowControls({kIdDeltaXLabel, kIdDeltaYLabel, kIdDeltaX, kIdDeltaY, kIdDeltaXUnit, kIdDeltaYUnit}, false);
    UpdateData(true);
    m_dDeltaX = m_dDeltaY = 0.0;
    UpdateData(false);
}

void CGeomPage::OnOffsetToSectionPoint() {
    m_nConnectionType = 4;
    ShowControls({kIdPointNoLabel, kIdPointNo, kIdDeltaXLabel, kIdDeltaX, kIdDeltaXUnit, kIdDeltaYLabel, kIdDeltaY,
                  kIdDeltaYUnit},
                 true);
}

bool CGeomPage::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdInCentre: OnInCentreOfGravity(); return true;
        case kIdOffsetCentre: OnOffsetToCentreOfGravity(); return true;
        case kIdInPoint: OnInSectionPoint(); return true;
        case kIdOffsetPoint: OnOffsetToSectionPoint(); return true;
        default: break;
        }
    }
    return CPropertyPage::OnCommand(id, code);
}

bool CGeomPage::CheckStation() {
    // A changed value is asked of the window only when it can be valid at all.
    if (m_nRefLineNo >= 1) {
        if (m_dStation == m_dInitStation) return true;
        if (m_dStation >= 0.0 && m_pSectionWnd && m_pSectionWnd->IsStationNoFree(m_dStation)) return true;
    } else {
        if (m_nSectionNo == m_nInitSectionNo) return true;
        if (m_nSectionNo >= 1 && m_pSectionWnd && m_pSectionWnd->IsStationNoFree(static_cast<double>(m_nSectionNo)))
            return true;
    }
    Message(kMsgStation);
    return false;
}

bool CGeomPage::OnSetActive() {
    BeforeActivate();
    if (m_pSectionWnd) {
        m_pSectionWnd->ShowSection(m_pKeySection);
        m_pSectionWnd->Redraw();
    }
    if (m_pSheet) m_pSheet->m_nActivePageKind = m_kind;
    return CPropertyPage::OnSetActive();
}

bool CGeomPage::OnKillActive() {
    // A field the data exchange refuses has shown its prompt: the page stays, so that the
    // check never runs on the values from before.
    if (!UpdateData(true)) return false;
    m_nConcrMatParNo = SelectedNo(GetControl<CComboBox>(kIdConcrMat));
    m_nConcrDesParNo = SelectedNo(GetControl<CComboBox>(kIdConcrDes));
    m_nSectDesParNo = SelectedNo(GetControl<CComboBox>(kIdSectDes));
    if (!CheckOnLeave()) return false;
    return CPropertyPage::OnKillActive();
}

bool CGeomPage::OnApply() {
    if (m_pSheet) m_pSheet->OnPageOK();
    return CPropertyPage::OnApply();
}

}  // namespace vx::design
