// The reinforcement sheet's bookkeeping. Its states and the function that makes each step:
// 1. Made: the pages exist, none is added, no section (constructor).
// 2. Given a section: the copies exist, the fitting pages are added, unsettled (SetKeySection).
// 3. Shown: the pages change the key section's lists directly (the platform's modal run).
// 4. Settled, once: OK keeps the changes (AcceptChanges, from the pages' OnApply); Cancel,
//    Escape or the close box puts the copies back (RevertChanges, from the pages' OnReset).
//    Whichever runs first settles the sheet; the other then does nothing.
#include "design_app/reinforcement_sheet/ReinfSheet.h"

#include "design_app/reinforcement_sheet/ReinfSheetOpen.h"

#include "design/PrestGroup.h"
#include "design/ShearReinf.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "model/Structure.h"

namespace vx {

namespace {

// The section types and the pages they show; the stirrups suit every section but a circle, the
// tendons by coordinates every section.
constexpr int kRectangle = 11, kCircle = 12, kGeneral = 13, kEvery = 0, kNotCircle = -1;

}  // namespace

CReinfSheet::CReinfSheet(const std::string& caption, CSectionDesignDlg* parent, int firstPage)
    : CReinfSheetBase(caption, parent, firstPage) {}

CReinfSheet::~CReinfSheet() = default;

void CReinfSheet::SetKeySection(CKeySection* section) {
    if (!section) return;
    m_pKeySection = section;
    if (!m_pStructure) return;
    CopyList(*section->GetReinfGroupList(), m_ReinfGroupBackup);
    CopyList(*section->GetPrestGroupList(), m_PrestGroupBackup);
    CopyList(*section->GetShearReinfList(), m_ShearReinfBackup);
    // In tab order; a section of another type shows every page.
    const int type = section->GetType();
    const bool other = type != kRectangle && type != kCircle && type != kGeneral;
    const struct {
        CPropertyPage* page;
        int type;
    } pages[] = {
        {&m_RectPage, kRectangle},      {&m_GenPage, kGeneral},      {&m_CircPage, kCircle},
        {&m_ShearPage, kNotCircle},     {&m_RectPrestPage, kRectangle}, {&m_GenPrestPage, kGeneral},
        {&m_CircPrestPage, kCircle},    {&m_AbsPrestPage, kEvery},
    };
    for (const auto& p : pages)
        if (other || p.type == type || p.type == kEvery || (p.type == kNotCircle && type != kCircle)) AddPage(p.page);
    // The general page names section points by number: show them while the sheet is open.
    m_Edit.Begin(m_pStructure, m_pSectionWnd, type == kGeneral);
}

void CReinfSheet::AcceptChanges() {
    if (!m_Edit.Settle()) return;
    m_ReinfGroupBackup.clear();
    m_PrestGroupBackup.clear();
    m_ShearReinfBackup.clear();
}

void CReinfSheet::RevertChanges() {
    if (!m_pKeySection || !m_Edit.Settle()) return;
    PutBack(*m_pKeySection->GetReinfGroupList(), m_ReinfGroupBackup);
    PutBack(*m_pKeySection->GetPrestGroupList(), m_PrestGroupBackup);
    PutBack(*m_pKeySection->GetShearReinfList(), m_ShearReinfBackup);
    m_bReverted = true;
    m_Edit.RestoreBase();
}

// The sheet uncovers parts of the window: the window copies them from its stored picture.
void CReinfSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    if (m_pSectionWnd) m_pSectionWnd->SetDrawingValid();
}

bool CReinfSheet::OnCommand(int id, unsigned code) {
    switch (id) {
    case ID_HELP: ShowHelp(kHelpContext); return true;
    case ID_CONTEXT_HELP:
    case ID_HELP_WINDOW_COMMANDS: return true;
    default: return CPropertySheet::OnCommand(id, code);
    }
}

bool RunReinfSheet(CSectionDesignDlg* wnd, CStructure* model, CKeySection* section, const char* caption) {
    CReinfSheet sheet(caption, wnd, 0);
    sheet.m_pStructure = model;
    sheet.SetKeySection(section);
    sheet.DoModal();
    return sheet.IsReverted();
}

}  // namespace vx
