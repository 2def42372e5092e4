// The general page's point editing. Its modes:
// 1. Insert mode (m_bInsertMode 1) after initialisation, every selection change (SyncSelection),
//    insertion, deletion and modification: button 1033 inserts a new entry after the chosen row
//    (or at the end), read as the coordinate mode set last (OnAbsolute, OnRelative, OnRadius,
//    ShowEditMode) says.
// 2. Modify mode (0) after a double-click on a row (OnPointDblClk): button 1033 reads "Modify"
//    and changes the chosen entry as the radio group says (ModifyPoint), then back to 1.
// 3. Leaving the page (CheckGeometry): no points at all is allowed after a note (40007); else
//    every radius between two coordinate points (40008), the outline closed (40009), the station.
#include "design_app/geometry_sheet/GenGeomPage.h"

#include <cmath>

#include "design_app/geometry_sheet/GeomPageLayout.h"
#include "design_app/section_window/PlotToDoc.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "geometry/SectPoint.h"
#include "platform/Format.h"
#include "platform/StringTable.h"

namespace vx::design {

namespace {

constexpr double kMmPerM = 1000.0;
// Below this magnitude a number has no fraction, and a radius is none.
constexpr double kTolerance = 0.00001;
constexpr int kStrXCoord = 62079, kStrYCoord = 62080, kStrRadius = 62062, kStrInsert = 35017, kStrModify = 35022;

using G = CGenGeomPage;
constexpr int kX = geompage::kRightX, kCx = geompage::kRightCx;
// Row order matters for the radio buttons: CS_GROUP opens a group, and DDX_Radio gives the
// position within it. Absolute, Relative, Radius must therefore stay in this order to yield 0, 1
// and 2 in m_nCoordChoice, as Replace and Add yield 0 and 1 in m_nReplaceAdd.
constexpr DlgControl kOwn[] = {
    {G::kIdListGroup, CtlKind::GroupBox, nullptr, 62072, {kX, 4, kCx, 148}, 0},
    {1271, CtlKind::Static, nullptr, 34003, {kX + 7, 16, 34, 8}, 0},
    {1041, CtlKind::Static, nullptr, 62073, {kX + 43, 16, 38, 8}, 0},
    {1042, CtlKind::Static, nullptr, 62074, {kX + 83, 16, 38, 8}, 0},
    {1024, CtlKind::Static, nullptr, 62075, {kX + 123, 16, 36, 8}, 0},
    {G::kIdList, CtlKind::ListBox, "", 0, {kX + 7, 26, 158, 120}, CS_TABSTOP},
    {G::kIdReplace, CtlKind::RadioButton, nullptr, 35021, {kX + 169, 26, 46, 10}, CS_GROUP | CS_TABSTOP},
    {G::kIdAdd, CtlKind::RadioButton, nullptr, 35020, {kX + 169, 38, 46, 10}, 0},
    {G::kIdImport, CtlKind::PushButton, nullptr, 35019, {kX + 169, 56, 44, 14}, CS_TABSTOP},
    {G::kIdExport, CtlKind::PushButton, nullptr, 35018, {kX + 169, 74, 44, 14}, CS_TABSTOP},
    {G::kIdDelete, CtlKind::PushButton, nullptr, 35016, {kX + 169, 92, 44, 14}, CS_TABSTOP},
    {G::kIdPointGroup, CtlKind::GroupBox, nullptr, 62076, {kX, 156, kCx, 80}, 0},
    {G::kIdAbsolute, CtlKind::RadioButton, nullptr, 62077, {kX + 7, 170, 80, 10}, CS_GROUP | CS_TABSTOP},
    {G::kIdRelative, CtlKind::RadioButton, nullptr, 62078, {kX + 7, 184, 80, 10}, 0},
    {G::kIdRadius, CtlKind::RadioButton, nullptr, 62075, {kX + 7, 198, 80, 10}, 0},
    {G::kIdXLabel, CtlKind::Static, nullptr, 62079, {kX + 91, 170, 46, 8}, 0},
    {G::kIdX, CtlKind::Edit, "", 0, {kX + 139, 168, 52, 12}, CS_TABSTOP},
    {G::kIdXUnit, CtlKind::Static, nullptr, 35003, {kX + 195, 170, 16, 8}, 0},
    {G::kIdYLabel, CtlKind::Static, nullptr, 62080, {kX + 91, 186, 46, 8}, 0},
    {G::kIdY, CtlKind::Edit, "", 0, {kX + 139, 184, 52, 12}, CS_TABSTOP},
    {G::kIdYUnit, CtlKind::Static, nullptr, 35003, {kX + 195, 186, 16, 8}, 0},
    {G::kIdInsert, CtlKind::PushButton, nullptr, 35017, {kX + 139, 206, 52, 14}, CS_TABSTOP},
};
constexpr auto kControls = geompage::WithShared(kOwn);
constexpr DlgTemplate kTemplate = {G::kTemplateId, geompage::kPageCx, geompage::kPageCy, nullptr,
                                   G::kCaptionId,  DS_CHILD,          kControls};

bool HasFraction(double v) { return std::fabs(std::fmod(v, 1.0)) >= kTolerance; }

// A length in m from a reference in m and a step in mm, rounded to a thousandth of a mm as the
// list and the file show it.
double RoundedSum(double referenceM, double stepMm) {
    // The rounding happens in the text: a reference of 1.2 m and a step of 250.4 mm give 1.4504,
    // printed as "1.450" and read back as 1.45 m.
    const std::string text = Format("%.3lf", (referenceM * kMmPerM + stepMm) / kMmPerM);
    double v = 0.0;
    ReadDouble(text.substr(0, 19), v);
    return v;
}

}  // namespace

const DlgTemplate& CGenGeomPage::Template() { return kTemplate; }

CGenGeomPage::CGenGeomPage() : CGeomPage(kTemplate, CSectGeomSheet::kGeneral, kDefaultNameId, "%6d   %-15s") {}

// Each range check follows the transfer of its own value, so it tests what was just read. The X
// box also takes the radius, so the limit of 32000 mm binds a typed radius as well.
void CGenGeomPage::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdAbsolute, m_nCoordChoice);
    DDX_Text(dx, kIdX, m_dXValue);
    DDV_MinMaxDouble(dx, kIdX, m_dXValue, -kMaxCoordinate, kMaxCoordinate);
    DDX_Text(dx, kIdY, m_dYValue);
    DDV_MinMaxDouble(dx, kIdY, m_dYValue, -kMaxCoordinate, kMaxCoordinate);
    DDX_Radio(dx, kIdReplace, m_nReplaceAdd);
    ExchangeShared(dx);
}

// The list is borrowed from the key section, not copied, so edits act on the section at once.
// Without a key section it stays null and PointCount gives 0.
void CGenGeomPage::InitOwnSettings() {
    m_pPointList = m_pKeySection ? m_pKeySection->GetSectPointList() : nullptr;
    // An existing section's outline is edited here; Replace and Add only serve a new one.
    if (m_pSheet->m_bNewSection != 1) EnableControls({kIdAdd, kIdReplace}, false);
}

// The list box is still empty when the selection is synchronised, so no row is chosen, and
// OnAbsolute then sets only the mode and the labels and leaves the X and Y values as they are.
void CGenGeomPage::InitAfterCombos() {
    SyncSelection();
    FillPointList();
    OnAbsolute();
}

// Notifications of the list box end here whatever their code. Commands not handled here go on to
// the base page, which serves the shared controls.
bool CGenGeomPage::OnCommand(int id, unsigned code) {
    if (id == kIdList) {
        if (code == LBN_DBLCLK) OnPointDblClk();
        if (code == LBN_SELCHANGE) OnPointSelChange();
        return true;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdInsert: OnInsert(); return true;
        case kIdRadius: OnRadius(); return true;
        case kIdAbsolute: OnAbsolute(); return true;
        case kIdRelative: OnRelative(); return true;
        case kIdDelete: OnDelete(); return true;
        case kIdImport: OnImport(); return true;
        case kIdExport: OnExport(); return true;
        default: break;
        }
    }
    return CGeomPage::OnCommand(id, code);
}

// A radius entry has no number, X or Y and shows dashes there. Lengths appear in whole mm, so a
// point at 1.2504 m reads 1250 while the entry keeps its full value.
std::string CGenGeomPage::PointRow(const CSectPoint& p) {
    if (p.IsRadius()) return FormatText100("        \t--\t--\t%-9.0lf", p.GetR() * kMmPerM);
    return FormatText100(HasFraction(p.GetNo()) ? " %.3f \t%-9.0lf\t%-9.0lf\t--" : " %.0f \t%-9.0lf\t%-9.0lf\t--",
                         p.GetNo(), p.GetX() * kMmPerM, p.GetY() * kMmPerM);
}

// ResetContent drops the selection, so the row is remembered first and chosen again afterwards.
void CGenGeomPage::FillPointList() {
    auto* box = GetControl<CListBox>(kIdList);
    if (!box) return;
    const int before = box->GetCurSel();
    box->ResetContent();
    if (m_pPointList)
        for (const auto& p : *m_pPointList) box->AddString(PointRow(*p));
    if (before < 0) return;  // the caret goes to the last row; nothing is selected
    // A row that no longer exists gives way to the last one: after deleting row 4 of rows 0 to 4,
    // row 3 is chosen. With an empty list this passes -1, which means no selection.
    box->SetCurSel(before < box->GetCount() ? before : PointCount() - 1);
}

// The search starts strictly before `pos` and skips radius entries. The result points into the
// list, so it must not be used after that entry is erased.
const CSectPoint* CGenGeomPage::CoordinateBefore(int pos) const {
    for (int i = pos - 1; i >= 0; --i)
        if (!(*m_pPointList)[i]->IsRadius()) return (*m_pPointList)[i].get();
    return nullptr;
}

// Brings the members into line with the list box and falls back to insert mode. With no valid row,
// m_nSelPos keeps its old value, so m_nSelIndex must be tested before it is used. The edit boxes
// are not touched.
void CGenGeomPage::SyncSelection() {
    m_nCoordChoice = 0;
    m_bInsertMode = 1;
    auto* box = GetControl<CListBox>(kIdList);
    const int sel = box ? box->GetCurSel() : -1;
    if (sel < 0 || sel >= PointCount()) {
        m_nSelIndex = -1;
        return;
    }
    m_nSelIndex = m_nSelPos = sel;
    const CSectPoint& p = *(*m_pPointList)[sel];
    if (p.IsRadius()) {
        m_dAbsX = m_dAbsY = m_dRelX = m_dRelY = 0.0;
        return;
    }
    m_dAbsX = p.GetX() * kMmPerM;
    m_dAbsY = p.GetY() * kMmPerM;
    const CSectPoint* before = CoordinateBefore(sel);
    // A point at 1.5 m after one at 1.2 m gets a relative X of 300 mm. The first coordinate point
    // has none before it and is measured from the origin.
    m_dRelX = before ? (p.GetX() - before->GetX()) * kMmPerM : m_dAbsX;
    m_dRelY = before ? (p.GetY() - before->GetY()) * kMmPerM : m_dAbsY;
}

void CGenGeomPage::RedrawSection() {
    if (m_pSectionWnd) m_pSectionWnd->Redraw();
}

void CGenGeomPage::OnPointSelChange() {
    SyncSelection();
    RedrawSection();
}

void CGenGeomPage::OnPointDblClk() {
    auto* box = GetControl<CListBox>(kIdList);
    const int sel = box ? box->GetCurSel() : -1;
    if (sel < 0 || sel >= PointCount()) {
        m_bInsertMode = 0;
        ShowEditMode();
        return;
    }
    m_nSelPos = m_nSelIndex = sel;
    m_bInsertMode = 0;
    m_nCoordChoice = 0;
    const CSectPoint& p = *(*m_pPointList)[sel];
    if (p.IsRadius()) {
        // A value other than 0 in m_dRadius is how ShowEditMode recognises a radius entry, so it
        // is set before that call; the other branch clears it, or a coordinate point would be
        // shown as a radius.
        m_dRadius = p.GetR() * kMmPerM;
        m_dAbsX = m_dAbsY = m_dRelX = m_dRelY = 0.0;
    } else {
        m_dAbsX = p.GetX() * kMmPerM;
        m_dAbsY = p.GetY() * kMmPerM;
        m_dRadius = 0.0;
        const CSectPoint* before = CoordinateBefore(sel);
        m_dRelX = before ? (p.GetX() - before->GetX()) * kMmPerM : m_dAbsX;
        m_dRelY = before ? (p.GetY() - before->GetY()) * kMmPerM : m_dAbsY;
    }
    ShowEditMode();
}

void CGenGeomPage::SetCoordMode(int absolute, int relative, int radius) {
    m_bAbsolute = absolute;
    m_bRelative = relative;
    m_bRadius = radius;
}

void CGenGeomPage::ShowYControls(bool show) { ShowControls({kIdYLabel, kIdY, kIdYUnit}, show); }

// Sets up the boxes for the entry that m_dRadius describes: 0 shows X and Y, while 250 relabels
// the X box as the radius, hides the Y controls and selects the third radio button.
void CGenGeomPage::ShowEditMode() {
    if (m_dRadius == 0.0) {
        SetCoordMode(1, 0, 0);
        SetDlgItemText(kIdXLabel, LoadResourceString(kStrXCoord));
        SetDlgItemText(kIdYLabel, LoadResourceString(kStrYCoord));
        ShowYControls(true);
    } else {
        SetCoordMode(0, 0, 1);
        SetDlgItemText(kIdXLabel, LoadResourceString(kStrRadius));
        ShowYControls(false);
        m_nCoordChoice = 2;
        UpdateData(false);
    }
    if (m_bInsertMode) {
        // Without a chosen row there are no coordinates to offer, so the values in the boxes stay.
        if (m_nSelIndex >= 0) {
            m_dXValue = m_dAbsX;
            m_dYValue = m_dAbsY;
        }
        SetDlgItemText(kIdInsert, LoadResourceString(kStrInsert));
    } else {
        SetDlgItemText(kIdInsert, LoadResourceString(kStrModify));
        m_dXValue = m_nCoordChoice == 2 ? m_dRadius : m_dAbsX;
        if (m_nCoordChoice != 2) m_dYValue = m_dAbsY;
    }
    UpdateData(false);
}

// When inserting with no row chosen, the typed numbers are kept and only the mode flags and labels
// change; otherwise the chosen entry's coordinates replace them.
void CGenGeomPage::OnAbsolute() {
    SetCoordMode(1, 0, 0);
    if (!m_bInsertMode || m_nSelIndex >= 0) {
        m_dXValue = m_dAbsX;
        m_dYValue = m_dAbsY;
        m_nCoordChoice = 0;
        UpdateData(false);
    }
    SetDlgItemText(kIdXLabel, LoadResourceString(kStrXCoord));
    SetDlgItemText(kIdYLabel, LoadResourceString(kStrYCoord));
    ShowYControls(true);
}

// Works as OnAbsolute does, but offers the distances from the coordinate point before, as
// SyncSelection or OnPointDblClk last computed them.
void CGenGeomPage::OnRelative() {
    SetCoordMode(0, 1, 0);
    if (!m_bInsertMode || m_nSelIndex >= 0) {
        m_dXValue = m_dRelX;
        m_dYValue = m_dRelY;
        m_nCoordChoice = 1;
        UpdateData(false);
    }
    SetDlgItemText(kIdXLabel, LoadResourceString(kStrXCoord));
    SetDlgItemText(kIdYLabel, LoadResourceString(kStrYCoord));
    ShowYControls(true);
}

// The number in the X box stays and is now read as a radius. m_nCoordChoice is not set here; the
// next UpdateData(true) takes it from the radio group.
void CGenGeomPage::OnRadius() {
    SetCoordMode(0, 0, 1);
    SetDlgItemText(kIdXLabel, LoadResourceString(kStrRadius));
    ShowYControls(false);
}

void CGenGeomPage::OnInsert() {
    if (!m_bInsertMode) {
        ModifyPoint();
        RedrawSection();
        return;
    }
    // A refused X or Y has shown its prompt; nothing is inserted.
    if (!UpdateData(true) || !m_pPointList || !m_pKeySection) return;
    m_pPointList = m_pKeySection->GetSectPointList();  // the key section's number index starts afresh
    const double no = m_pKeySection->GetFirstFreeSectPointNo();
    // Decides the place of the new entry: behind the chosen row, or at the end of the list when no
    // row is chosen.
    const bool selected = m_nSelIndex >= 0 && m_nSelPos >= 0 && m_nSelPos < PointCount();
    std::unique_ptr<CSectPoint> made;
    if (m_bAbsolute) {
        m_dAbsX = m_dXValue;
        m_dAbsY = m_dYValue;
        made = std::make_unique<CSectPoint>(no, 0, m_dXValue / kMmPerM, m_dYValue / kMmPerM);
    } else if (m_bRelative) {
        const CSectPoint* reference = nullptr;
        const int from = selected ? m_nSelPos : PointCount() - 1;
        // Unlike CoordinateBefore, this search includes the chosen row itself, because the new
        // entry goes after it. If that row is a radius, the point before it serves: from 1.0 m, a
        // step of 200 mm gives 1.2 m. With no coordinate point found, the step counts from the
        // origin.
        for (int i = from; i >= 0 && !reference; --i)
            if (!(*m_pPointList)[i]->IsRadius()) reference = (*m_pPointList)[i].get();
        if (selected) {
            m_dRelX = m_dXValue;
            m_dRelY = m_dYValue;
        }
        const double x = reference ? RoundedSum(reference->GetX(), m_dXValue) : m_dXValue / kMmPerM;
        const double y = reference ? RoundedSum(reference->GetY(), m_dYValue) : m_dYValue / kMmPerM;
        made = std::make_unique<CSectPoint>(no, 0, x, y);
    } else {
        // Tested before the list is touched, so a refused radius leaves the outline unchanged.
        if (std::fabs(m_dXValue) <= kTolerance) {
            Message(kMsgZeroRadius);
            return;
        }
        made = std::make_unique<CSectPoint>(m_dXValue / kMmPerM);
        made->SetDeltaR(m_dXValue / kMmPerM);
    }
    if (selected) {
        // With row 2 chosen the entry lands at position 3, and m_nSelPos follows it there.
        m_pPointList->insert(m_pPointList->begin() + m_nSelPos + 1, std::move(made));
        ++m_nSelPos;
    } else {
        m_pPointList->push_back(std::move(made));
    }
    FillPointList();
    // FillPointList has chosen the old row again, so the selection moves on to the new entry by
    // hand. SyncSelection reads the list box and must come after this; repeated insertions then
    // line up one behind the other.
    if (selected) {
        ++m_nSelIndex;
        if (auto* box = GetControl<CListBox>(kIdList)) box->SetCurSel(m_nSelIndex);
    }
    RedrawSection();
    SyncSelection();
}

void CGenGeomPage::ModifyPoint() {
    // Nothing to modify: the page's own modes do not lead here, and nothing may change.
    if (PointCount() == 0) return;
    auto* box = GetControl<CListBox>(kIdList);
    const int sel = box ? box->GetCurSel() : -1;
    // With no row chosen the last entry is the one changed.
    const int target = sel >= 0 && sel < PointCount() ? sel : PointCount() - 1;
    // The entry being changed is never its own reference, hence the search before it. With no row
    // chosen there is no reference, and a relative step counts from the origin.
    const CSectPoint* reference = sel >= 0 ? CoordinateBefore(target) : nullptr;
    if (UpdateData(true)) {
        if (m_pKeySection) m_pPointList = m_pKeySection->GetSectPointList();
        CSectPoint& p = *(*m_pPointList)[target];
        // UpdateData has just refreshed the choice from the radio group, so a switch made since
        // the double-click counts. In case 1, a step of 300 mm from a point at 1.2 m puts the
        // entry at 1.5 m.
        switch (m_nCoordChoice) {
        case 0:
            p.SetX(m_dXValue / kMmPerM);
            p.SetY(m_dYValue / kMmPerM);
            p.SetDeltaX(m_dXValue / kMmPerM);
            p.SetDeltaY(m_dYValue / kMmPerM);
            break;
        case 1:
            p.SetX(reference ? RoundedSum(reference->GetX(), m_dXValue) : m_dXValue / kMmPerM);
            p.SetY(reference ? RoundedSum(reference->GetY(), m_dYValue) : m_dYValue / kMmPerM);
            break;
        case 2:
            p.SetR(m_dXValue / kMmPerM);
            p.SetDeltaR(m_dXValue / kMmPerM);
            break;
        default: break;
        }
        FillPointList();
        RedrawSection();
    }
    // Reached even when the input was refused, so the next press of the button inserts.
    m_bInsertMode = 1;
    SetDlgItemText(kIdInsert, LoadResourceString(kStrInsert));
}

void CGenGeomPage::OnDelete() {
    auto* box = GetControl<CListBox>(kIdList);
    const int sel = box ? box->GetCurSel() : -1;
    if (sel >= 0 && sel < PointCount()) {
        if (m_pKeySection) m_pPointList = m_pKeySection->GetSectPointList();
        // Erasing destroys the entry, as the list owns it. The box is refilled next, which may
        // move the selection, and only then does SyncSelection take over the new row.
        m_pPointList->erase(m_pPointList->begin() + sel);
        FillPointList();
        RedrawSection();
    }
    SyncSelection();
}

int CGenGeomPage::CheckGeometry() {
    UpdateData(true);
    // An empty outline may be left after the note; neither the closing test nor the station check
    // runs for it.
    if (PointCount() == 0) {
        Message(kMsgNoPoints);
        return 1;
    }
    const auto& points = *m_pPointList;
    const int n = PointCount();
    for (int i = 0; i < n; ++i) {
        if (!points[i]->IsRadius()) continue;
        // The end positions are tested first, which keeps both neighbour lookups inside the list.
        // Two radii in a row fail at the first of them.
        if (i == 0 || i == n - 1 || points[i - 1]->IsRadius() || points[i + 1]->IsRadius()) {
            Message(kMsgRadiusSides);
            return 0;
        }
    }
    // The loop has ruled out a radius at either end, so both entries carry coordinates. They must
    // match exactly, with no tolerance: 1.2 m against 1.2001 m counts as open. A single point
    // equals itself and passes.
    if (points.front()->GetX() != points.back()->GetX() || points.front()->GetY() != points.back()->GetY()) {
        Message(kMsgNotClosed);
        return 0;
    }
    return CheckStation() ? 1 : 0;
}

}  // namespace vx::design
