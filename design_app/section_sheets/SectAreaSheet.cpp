// The section-areas sheet's bookkeeping. Its states and the function that makes each step:
// 1. Made: the three pages added, no section (constructor).
// 2. Given a section: the copies exist, the point numbers show, unsettled (SetKeySection).
// 3. Shown: the pages change the key section's lists directly (the platform's modal run).
// 4. Settled, once: OK keeps the changes (AcceptChanges, from the pages' OnApply); Cancel,
//    Escape or the close box puts the copies back (RevertChanges, from the pages' OnReset).
//    Whichever runs first settles the sheet and unmarks every area; the other does nothing.
#include "design_app/section_sheets/SectAreaSheet.h"

#include "design_app/section_sheets/AreaSheetOpen.h"

#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "design_app/section_window/SectionDesignDlg.h"

namespace vx {

CSectAreaSheet::CSectAreaSheet(const std::string& caption, CSectionDesignDlg* parent, int firstPage)
    : CPropertySheet(caption, parent, firstPage), m_pSectionWnd(parent) {
    AddPage(&m_SubAreaPage);
    AddPage(&m_ShearAreaPage);
    AddPage(&m_TorsionAreaPage);
}

CSectAreaSheet::~CSectAreaSheet() = default;

void CSectAreaSheet::SetKeySection(CKeySection* section) {
    m_pKeySection = section;
    if (!section || !m_pStructure) return;
    CopyList(*section->GetSubAreaList(), m_SubAreaBackup);
    CopyList(*section->GetShearAreaList(), m_ShearAreaBackup);
    CopyList(*section->GetTorsionAreaList(), m_TorsionAreaBackup);
    // The sub-area page names section points by number.
    m_Edit.Begin(m_pStructure, m_pSectionWnd, true);
}

void CSectAreaSheet::ClearSelection() {
    if (!m_pKeySection) return;
    for (const auto& a : *m_pKeySection->GetSubAreaList()) a->SetSelected(0);
    for (const auto& a : *m_pKeySection->GetShearAreaList()) a->SetSelected(0);
    for (const auto& a : *m_pKeySection->GetTorsionAreaList()) a->SetSelected(0);
}

void CSectAreaSheet::AcceptChanges() {
    if (!m_Edit.Settle()) return;
    m_SubAreaBackup.clear();
    m_ShearAreaBackup.clear();
    m_TorsionAreaBackup.clear();
    ClearSelection();
}

void CSectAreaSheet::RevertChanges() {
    if (!m_pKeySection || !m_Edit.Settle()) return;
    PutBack(*m_pKeySection->GetSubAreaList(), m_SubAreaBackup);
    PutBack(*m_pKeySection->GetShearAreaList(), m_ShearAreaBackup);
    PutBack(*m_pKeySection->GetTorsionAreaList(), m_TorsionAreaBackup);
    m_bReverted = true;
    m_Edit.RestoreBase();
    ClearSelection();
}

// The sheet uncovers parts of the window: the window copies them from its stored picture.
void CSectAreaSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    if (m_pSectionWnd) m_pSectionWnd->SetDrawingValid();
}

bool RunSectAreaSheet(CSectionDesignDlg* wnd, CStructure* model, CKeySection* section, const char* caption) {
    CSectAreaSheet sheet(caption, wnd, 0);
    sheet.m_pStructure = model;
    sheet.SetKeySection(section);
    sheet.DoModal();
    return sheet.IsReverted();
}

}  // namespace vx
