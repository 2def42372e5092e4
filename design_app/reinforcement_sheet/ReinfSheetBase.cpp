/*
 * Passes the parent window to the property sheet and keeps the same pointer for the pages.
 */
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"

#include "design_app/section_window/SectionDesignDlg.h"

namespace vx {

CReinfSheetBase::CReinfSheetBase(const std::string& caption, CSectionDesignDlg* parent, int firstPage)
    : CPropertySheet(caption, parent, firstPage), m_pSectionWnd(parent) {}

}  // namespace vx
