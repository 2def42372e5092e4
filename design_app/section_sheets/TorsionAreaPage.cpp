// The torsion-area page: the key section's one torsion area. What the user does and the function
// that does it:
// 1. Opening or returning to the page (OnInitDialog, OnSetActive) takes the first torsion area
//    of the section as the current one (RefreshCurrent) and shows it (ShowTorsionArea).
// 2. Apply (OnApplyArea) builds the torsion area (the class library's box, then 41109, when it
//    cannot), then takes every torsion area out of the section and runs the TORAR line of the
//    new one: all or nothing, so a refused line puts the old ones back.
// 3. Remove (OnRemoveArea) deletes the current torsion area; no line removes an area.
#include <algorithm>

#include "command/AsciiWriter.h"
#include "design/TorsionArea.h"
#include "design_app/section_sheets/AreaPages.h"
#include "design_app/section_sheets/SectAreaSheet.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using T = CTorsionAreaPage;
constexpr int kStrMassive = 62485, kStrBox = 62486, kStrSubArea = 62465, kStrLeftWeb = 62461;
// The box's lists and the sub-area of the torsion area each stands for: left web 1, right web 2,
// top flange 4, bottom flange 3.
struct BoxList {
    int id, subArea;
};
constexpr BoxList kBoxLists[] = {
    {T::kIdSubArea1, 1}, {T::kIdRightWeb, 2}, {T::kIdTopFlange, 4}, {T::kIdBottomFlange, 3}};
constexpr int kBoxOnly[] = {T::kIdRightWeb, T::kIdLabelRight, T::kIdTopFlange, T::kIdLabelTop,
                            T::kIdBottomFlange, T::kIdLabelBottom};

}  // namespace

CTorsionAreaPage::CTorsionAreaPage() : CAreaPage(Template()) {}

bool CTorsionAreaPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    TakeSheet();
    m_pCurTorsionArea = nullptr;
    m_nAreaType = 0;
    m_nID = 1;
    if (!m_pKeySection) {
        OnReset();
        return true;
    }
    FillSubAreaLists();
    SetLayout(0);
    ShowTorsionArea();
    UpdateData(false);
    return true;
}

void CTorsionAreaPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdID, m_nID);
    DDX_Radio(dx, kIdMassive, m_nAreaType);
    DDX_Text(dx, kIdCurrent, m_strCurrent);
}

bool CTorsionAreaPage::OnSetActive() {
    if (!UpdateData(true)) return false;
    // The sub-area page may have removed the torsion area shown before.
    m_pCurTorsionArea = nullptr;
    RefreshCurrent();
    FillSubAreaLists();
    ShowTorsionArea();
    if (m_pCurTorsionArea) m_pCurTorsionArea->SetSelected(1);
    Redraw();
    return CPropertyPage::OnSetActive();
}

bool CTorsionAreaPage::OnKillActive() {
    if (!UpdateData(true)) return false;
    if (IsModified()) {
        if (AskLeave()) {
            if (!OnApplyArea()) return false;
        } else {
            ShowTorsionArea();
        }
    }
    if (m_pCurTorsionArea) m_pCurTorsionArea->SetSelected(0);
    return true;
}

bool CTorsionAreaPage::OnApply() {
    if (!UpdateData(true)) return false;
    if (IsModified()) {
        const int answer = AskYesNoCancel(kStrApplyNow);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES && !OnApplyArea()) return false;
    }
    if (m_pCurTorsionArea) m_pCurTorsionArea->SetSelected(0);
    return CAreaPage::OnApply();
}

bool CTorsionAreaPage::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED) return CPropertyPage::OnCommand(id, code);
    switch (id) {
    case kIdMassive: SetLayout(0); return true;
    case kIdBox: SetLayout(1); return true;
    case kIdApply: OnApplyArea(); return true;
    case kIdRemove: OnRemoveArea(); return true;
    case kIdProperties:
        if (m_pCurTorsionArea) {
            if (IsModified()) {
                const int answer = AskYesNoCancel(kStrApplyNow);
                if (answer == IDCANCEL) return true;
                if (answer == IDYES) OnApplyArea();
            }
            CTorsionAreaPropDlg dlg(this);
            dlg.m_nDesignCode = DesignCode();
            dlg.m_pTorsionArea = m_pCurTorsionArea;
            dlg.DoModal();
        }
        return true;
    default: return CPropertyPage::OnCommand(id, code);
    }
}

void CTorsionAreaPage::FillSubAreaLists() {
    for (const BoxList& l : kBoxLists) {
        const int kept = std::max(SelectedData(l.id), 0);
        FillSubAreaCombo(l.id);
        SelectData(l.id, kept);
        auto* box = GetControl<CComboBox>(l.id);
        if (box && box->GetCurSel() < 0 && box->GetCount() > 0) box->SetCurSel(0);
        EnableControl(kIdApply, box && box->GetCount() > 0);
    }
}

void CTorsionAreaPage::SetLayout(int areaType) {
    m_nAreaType = areaType;
    SetDlgItemText(kIdLabel1, LoadResourceString(areaType == 0 ? kStrSubArea : kStrLeftWeb));
    for (int id : kBoxOnly) ShowControl(id, areaType == 1);
}

void CTorsionAreaPage::RefreshCurrent() {
    auto* list = m_pKeySection ? m_pKeySection->GetTorsionAreaList() : nullptr;
    m_pCurTorsionArea = list && !list->empty() ? list->front().get() : nullptr;
    if (m_pCurTorsionArea)
        m_strCurrent = Format("%5d      %s", m_pCurTorsionArea->GetNo(),
                              LoadResourceString(m_nAreaType == 0 ? kStrMassive : kStrBox).c_str());
    else
        m_strCurrent.clear();
    EnableControl(kIdProperties, m_pCurTorsionArea != nullptr);
    UpdateData(false);
}

void CTorsionAreaPage::ShowTorsionArea() {
    if (!m_pCurTorsionArea) {
        EnableControl(kIdProperties, false);
        RefreshCurrent();
        return;
    }
    const CTorsionArea& a = *m_pCurTorsionArea;
    m_nID = a.GetNo();
    m_nAreaType = a.GetAreaType() == 1 ? 1 : 0;
    SelectData(kIdSubArea1, a.GetSubArea1No());
    for (const BoxList& l : kBoxLists) {
        if (l.id == kIdSubArea1) continue;
        if (m_nAreaType == 1) {
            SelectData(l.id, a.GetSubAreaNo(l.subArea));
        } else if (auto* box = GetControl<CComboBox>(l.id)) {
            box->SetCurSel(box->GetCount() > 0 ? 0 : -1);
        }
    }
    SetLayout(m_nAreaType);
    EnableControl(kIdProperties, true);
    RefreshCurrent();
}

bool CTorsionAreaPage::StoreTorsionArea(CTorsionArea& a) {
    if (!UpdateData(true)) return false;
    a.SetNo(m_nID);
    a.SetAreaType(m_nAreaType);
    for (const BoxList& l : kBoxLists) {
        if (m_nAreaType == 0 && l.id != kIdSubArea1) continue;
        const int no = SelectedData(l.id);
        if (no < 0) return false;
        switch (l.subArea) {
        case 1: a.SetSubArea1No(no); break;
        case 2: a.SetSubArea2No(no); break;
        case 3: a.SetSubArea3No(no); break;
        default: a.SetSubArea4No(no); break;
        }
    }
    return true;
}

bool CTorsionAreaPage::SpecDiffers() const {
    const CTorsionArea* a = m_pCurTorsionArea;
    if (!a) return false;
    if (m_nAreaType != a->GetAreaType()) return true;
    const int first = SelectedData(kIdSubArea1);
    if (first >= 0 && first != a->GetSubArea1No()) return true;
    if (m_nAreaType == 0) return false;
    for (const BoxList& l : kBoxLists) {
        const int no = SelectedData(l.id);
        if (l.id != kIdSubArea1 && no >= 0 && no != a->GetSubAreaNo(l.subArea)) return true;
    }
    return false;
}

bool CTorsionAreaPage::IsModified() {
    if (!UpdateData(true)) return false;
    if (!m_pCurTorsionArea) return false;
    return m_nID != m_pCurTorsionArea->GetNo() || SpecDiffers();
}

bool CTorsionAreaPage::OnApplyArea() {
    if (!m_pKeySection) return false;
    CTorsionArea made(1, m_pKeySection);
    if (!StoreTorsionArea(made)) return false;
    // The class library shows its own box first when it cannot find the section points.
    if (!made.Update()) {
        MessageBox(LoadResourceString(kStrNoArea), LoadResourceString(kStrTitle), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (m_pCurTorsionArea) m_pCurTorsionArea->SetSelected(0);
    // The section keeps one torsion area: the others leave first and come back when the line is
    // refused.
    CKeySection::TorsionAreaList kept;
    kept.swap(*m_pKeySection->GetTorsionAreaList());
    m_pCurTorsionArea = nullptr;
    if (!RunLines(ascii::TorarLine(*m_pKeySection, made))) {
        m_pKeySection->GetTorsionAreaList()->swap(kept);
        RefreshCurrent();
        return false;
    }
    SetUpdateLevel(2);
    RefreshCurrent();
    // The line stores the numbers; the cell and its properties are built here, as for `made`.
    if (m_pCurTorsionArea) {
        m_pCurTorsionArea->Update();
        m_pCurTorsionArea->SetSelected(1);
    }
    Redraw();
    UpdateData(false);
    return true;
}

void CTorsionAreaPage::OnRemoveArea() {
    if (m_pCurTorsionArea && m_pKeySection) {
        CTorsionArea* gone = m_pCurTorsionArea;
        std::erase_if(*m_pKeySection->GetTorsionAreaList(),
                      [gone](const std::unique_ptr<CTorsionArea>& a) { return a.get() == gone; });
        m_pCurTorsionArea = nullptr;
        SetUpdateLevel(2);
    }
    RefreshCurrent();
    if (m_pCurTorsionArea) ShowTorsionArea();
    Redraw();
}

}  // namespace vx
