// "List properties":
// 1. OnInitDialog disables "All" and the range, hands the server the model and fills the groups.
// 2. A group change refills the items (FillItems).
// 3. An item change (OnItemChange) enables "All" when the item takes a range; otherwise "All" is
//    disabled and set, From set to -1. Then the "All" rule.
// 4. The "All" rule (AllRule; also on a click on "All") enables the range and its labels exactly
//    when "All" is cleared.
// 5. "Make listing!" (OnMakeListing): item 424 opens the coordinate dialog; any other item is
//    listed over the range (all numbers when "All" is set), "Noting To List" when the text is
//    empty, and shown in a listing dialog. "Close" ends with OK; F1 asks for help topic 1199.
//
// "List section coordinates":
// 1. OnInitDialog fills the reference lines ("%5d      %s") and selects the first, then the points.
// 2. FillPoints lists the numbered points of the selected line's first key section (" %5d ").
// 3. "Make listing!" makes the listing from MakeRequest and shows it; the dialog stays open.
#include "dialogs/common/ListItemDlg.h"

#include "dialogs/common/ListingDlg.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/ui/Menu.h"
#include "reports/ListServer.h"

namespace {

using namespace vx;

constexpr int kIdGroups = 1748, kIdItems = 1749, kIdFrom = 1798, kIdTo = 1802, kIdStep = 1804, kIdAll = 1955,
              kIdHeader = 1956, kIdMake = 1806, kIdClose = 1805;
constexpr int kIdFromLabel = 1797, kIdToLabel = 1801, kIdStepLabel = 1803;
constexpr int kRangeIds[] = {kIdFrom, kIdTo, kIdStep, kIdFromLabel, kIdToLabel, kIdStepLabel};

constexpr DlgControl kItemControls[] = {
    {IDC_STATIC, CtlKind::Static, "Available item groups:", 0, {7, 7, 150, 10}, 0},
    {kIdGroups, CtlKind::ListBox, "", 0, {7, 18, 150, 100}, CS_SORTED | CS_TABSTOP | CS_BORDER},
    {IDC_STATIC, CtlKind::Static, "Available items:", 0, {164, 7, 150, 10}, 0},
    {kIdItems, CtlKind::ListBox, "", 0, {164, 18, 150, 100}, CS_SORTED | CS_TABSTOP | CS_BORDER},
    {IDC_STATIC, CtlKind::GroupBox, "Options and selections", 0, {7, 124, 307, 50}, 0},
    {kIdAll, CtlKind::CheckBox, "All", 0, {14, 137, 40, 10}, CS_TABSTOP},
    {kIdFromLabel, CtlKind::Static, "From:", 0, {60, 138, 24, 10}, 0},
    {kIdFrom, CtlKind::Edit, "", 0, {86, 136, 35, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdToLabel, CtlKind::Static, "To:", 0, {128, 138, 16, 10}, 0},
    {kIdTo, CtlKind::Edit, "", 0, {146, 136, 35, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdStepLabel, CtlKind::Static, "Step:", 0, {188, 138, 24, 10}, 0},
    {kIdStep, CtlKind::Edit, "", 0, {214, 136, 35, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdHeader, CtlKind::CheckBox, "Include project header", 0, {14, 157, 120, 10}, CS_TABSTOP},
    {kIdMake, CtlKind::PushButton, "Make listing!", 0, {321, 18, 60, 14}, CS_DEFAULT | CS_TABSTOP},
    {kIdClose, CtlKind::PushButton, "Close", 0, {321, 35, 60, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kItemTemplate = {CListItemDlg::kTemplateId,
                                       388,
                                       181,
                                       "List properties",
                                       0,
                                       DS_MODALFRAME | DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                       kItemControls};

constexpr int kIdLine = 1615, kIdPoints = 1213, kIdStationFrom = 2049, kIdStationTo = 2050, kIdIncr = 1129,
              kIdCoordZ = 1215, kIdCoordXYZ = 1216, kIdCoordXY = 1217, kIdWithLine = 1218;

constexpr DlgControl kCoordControls[] = {
    {IDC_STATIC, CtlKind::Static, "Reference line:", 0, {7, 8, 60, 10}, 0},
    {kIdLine, CtlKind::ComboBox, "", 0, {70, 6, 123, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Section points:", 0, {7, 25, 80, 10}, 0},
    {kIdPoints, CtlKind::ListBox, "", 0, {7, 36, 80, 118}, CS_SORTED | CS_EXTENDEDSEL | CS_TABSTOP | CS_BORDER},
    {IDC_STATIC, CtlKind::Static, "From", 0, {95, 38, 30, 10}, 0},
    {kIdStationFrom, CtlKind::Edit, "", 0, {128, 36, 65, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "To", 0, {95, 54, 30, 10}, 0},
    {kIdStationTo, CtlKind::Edit, "", 0, {128, 52, 65, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "Incr.", 0, {95, 70, 30, 10}, 0},
    {kIdIncr, CtlKind::Edit, "", 0, {128, 68, 65, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdCoordZ, CtlKind::RadioButton, "Coord. Z", 0, {95, 88, 90, 10}, CS_GROUP | CS_TABSTOP},
    {kIdCoordXYZ, CtlKind::RadioButton, "Coord. XYZ", 0, {95, 100, 90, 10}, 0},
    {kIdCoordXY, CtlKind::RadioButton, "Coord. XY", 0, {95, 112, 90, 10}, 0},
    {kIdWithLine, CtlKind::CheckBox, "Include Ref. line", 0, {95, 126, 90, 10}, CS_GROUP | CS_TABSTOP},
    {kIdMake, CtlKind::PushButton, "Make listing!", 0, {128, 140, 65, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kCoordTemplate = {CListSectionCoordDlg::kTemplateId,
                                        200,
                                        161,
                                        "List section coordinates",
                                        0,
                                        DS_MODALFRAME | DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                        kCoordControls};

void ShowListing(CWnd* owner, CStructure* structure, const std::string& text) {
    CListingDlg dlg(owner);
    dlg.SetStructure(structure);
    dlg.SetText(text);
    dlg.DoModal();
}

}  // namespace

// ---- List properties

const DlgTemplate& CListItemDlg::Template() { return kItemTemplate; }

CListItemDlg::CListItemDlg(CStructure* structure, CWnd* parent)
    : CDialog(kItemTemplate, parent), m_server(std::make_unique<CListServer>()), m_structure(structure),
      m_parentWnd(parent) {}

CListItemDlg::~CListItemDlg() = default;

bool CListItemDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* all = GetDlgItem(kIdAll)) all->EnableWindow(false);
    AllRule();
    m_server->SetStructure(m_structure);
    if (auto* groups = GetControl<CListBox>(kIdGroups)) m_server->ListAvailableGroup(groups);
    FillItems();
    return true;
}

void CListItemDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
    DDX_Check(dx, kIdAll, m_all);
    DDX_Check(dx, kIdHeader, m_header);
}

bool CListItemDlg::OnCommand(int id, unsigned code) {
    if (id == kIdGroups && code == LBN_SELCHANGE) {
        FillItems();
        return true;
    }
    if (id == kIdItems && code == LBN_SELCHANGE) {
        OnItemChange();
        return true;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdAll: AllRule(); return true;
        case kIdMake: OnMakeListing(); return true;
        case kIdClose: EndDialog(IDOK); return true;
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

std::int64_t CListItemDlg::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_KEYDOWN && wParam == VK_F1) {
        ShowHelp(kTemplateId);
        return 0;
    }
    return CDialog::WindowProc(msg, wParam, lParam);
}

void CListItemDlg::FillItems() {
    auto* groups = GetControl<CListBox>(kIdGroups);
    auto* items = GetControl<CListBox>(kIdItems);
    if (!groups || !items) return;
    items->ResetContent();
    const int sel = groups->GetCurSel();
    if (sel != CListBox::kError) m_server->ListAvailableItems(items, static_cast<int>(groups->GetItemData(sel)));
}

void CListItemDlg::OnItemChange() {
    CWaitCursor wait;
    UpdateData(true);
    auto* items = GetControl<CListBox>(kIdItems);
    const int sel = items ? items->GetCurSel() : CListBox::kError;
    const int code = sel == CListBox::kError ? CListBox::kError : static_cast<int>(items->GetItemData(sel));
    CWnd* all = GetDlgItem(kIdAll);
    if (CListServer::IntervalAvailable(code)) {
        if (all) all->EnableWindow(true);
    } else {
        if (all) all->EnableWindow(false);
        m_all = 1;
        m_from = -1;
        UpdateData(false);
    }
    AllRule();
}

void CListItemDlg::AllRule() {
    UpdateData(true);
    for (int id : kRangeIds)
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(m_all == 0);
}

void CListItemDlg::OnMakeListing() {
    auto* items = GetControl<CListBox>(kIdItems);
    const int sel = items ? items->GetCurSel() : CListBox::kError;
    const int code = sel == CListBox::kError ? CListBox::kError : static_cast<int>(items->GetItemData(sel));
    if (!UpdateData(true)) return;
    m_server->SetProjHeader(m_header);
    if (code == kSectionCoordItem) {
        CListSectionCoordDlg dlg(this);
        dlg.DoModal();
        return;
    }
    std::string text;
    {
        CWaitCursor wait;
        if (m_all)
            m_server->SetInterval(-1, -1, 1);
        else
            m_server->SetInterval(m_from, m_to, m_step);
        m_server->MakeListing(code, text);
        if (text.empty()) text = kNothingToList;
    }
    ShowListing(m_parentWnd, m_structure, text);
}

// ---- List section coordinates

const DlgTemplate& CListSectionCoordDlg::Template() { return kCoordTemplate; }

CListSectionCoordDlg::CListSectionCoordDlg(CListItemDlg* owner) : CDialog(kCoordTemplate, owner), m_owner(owner) {}

bool CListSectionCoordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CStructure* s = m_owner ? m_owner->GetStructure() : nullptr;
    auto* lines = GetControl<CComboBox>(kIdLine);
    if (s && lines && s->GetRefLineList()) {
        for (CRefLine* line : *s->GetRefLineList()) {
            if (!line) continue;
            const int at = lines->AddString(Format("%5d      %s", line->GetNo(), line->GetName().c_str()));
            lines->SetItemData(at, line->GetNo());
        }
        if (lines->GetCount() > 0) lines->SetCurSel(0);
    }
    FillPoints();
    return true;
}

void CListSectionCoordDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdStationFrom, m_from);
    DDX_Text(dx, kIdStationTo, m_to);
    DDX_Text(dx, kIdIncr, m_step);
    DDX_Radio(dx, kIdCoordZ, m_coord);
    DDX_Check(dx, kIdWithLine, m_withLine);
}

bool CListSectionCoordDlg::OnCommand(int id, unsigned code) {
    if (id == kIdLine && code == CBN_SELCHANGE) {
        FillPoints();
        return true;
    }
    if (id == kIdMake && code == BN_CLICKED) {
        OnMakeListing();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CListSectionCoordDlg::FillPoints() {
    auto* points = GetControl<CListBox>(kIdPoints);
    auto* lines = GetControl<CComboBox>(kIdLine);
    if (!points) return;
    points->ResetContent();
    CStructure* s = m_owner ? m_owner->GetStructure() : nullptr;
    const int sel = lines ? lines->GetCurSel() : CListBox::kError;
    if (!s || sel == CListBox::kError) return;
    CRefLine* line = s->GetRefLinePtr(static_cast<int>(lines->GetItemData(sel)));
    if (!line || line->GetKeySectionList()->empty()) return;
    const CKeySection* first = line->GetKeySectionList()->front().get();
    if (!first) return;
    for (const auto& p : *first->GetSectPointList()) {
        const int no = p ? static_cast<int>(p->GetNo()) : 0;
        if (no > 0) points->SetItemData(points->AddString(Format(" %5d ", no)), no);
    }
}

std::vector<double> CListSectionCoordDlg::MakeRequest() {
    auto* points = GetControl<CListBox>(kIdPoints);
    auto* lines = GetControl<CComboBox>(kIdLine);
    const int rows = points ? points->GetCount() : 0;
    std::vector<double> request(static_cast<size_t>(rows) + 20, 0.0);
    const int sel = lines ? lines->GetCurSel() : CListBox::kError;
    request[0] = sel == CListBox::kError ? 0.0 : static_cast<double>(lines->GetItemData(sel));
    request[1] = m_withLine;
    request[2] = m_from;
    request[3] = m_to;
    request[4] = m_step;
    request[5] = m_coord;
    request[9] = rows;
    for (int i = 0; i < rows; ++i)
        request[10 + static_cast<size_t>(i)] = points->GetSel(i) ? static_cast<double>(points->GetItemData(i)) : 0.0;
    return request;
}

void CListSectionCoordDlg::OnMakeListing() {
    if (!UpdateData(true) || !m_owner) return;
    const std::vector<double> request = MakeRequest();
    m_text.clear();
    // Without a reference line to list there is nothing to list.
    auto* lines = GetControl<CComboBox>(kIdLine);
    if (lines && lines->GetCurSel() != CListBox::kError)
        m_owner->GetServer().MakeSectGeometryCoordListing(m_text, 1, request.data(), static_cast<int>(request.size()));
    ShowListing(m_owner, m_owner->GetStructure(), m_text.empty() ? std::string(kNothingToList) : m_text);
}
