#pragma once
// CReinfSheetBase: what the pages of the reinforcement sheet need of their sheet, apart from the
// sheet's own class, which holds the pages: the model, the key section and the window the sheet
// was opened on, and the two calls that settle the sheet once (OK keeps the edits, Cancel puts
// the copies back). The links are not owned.
#include <string>

#include "platform/ui/PropertySheet.h"

class CKeySection;
class CStructure;

namespace vx {

class CSectionDesignDlg;

class CReinfSheetBase : public CPropertySheet {
public:
    CReinfSheetBase(const std::string& caption, CSectionDesignDlg* parent, int firstPage);

    // Set by the opener before the key section is given.
    CStructure* m_pStructure = nullptr;
    CKeySection* m_pKeySection = nullptr;
    CSectionDesignDlg* m_pSectionWnd = nullptr;

    // OK: drops the copies. Cancel: puts them back. The first of the two settles the sheet.
    virtual void AcceptChanges() = 0;
    virtual void RevertChanges() = 0;
};

}  // namespace vx
