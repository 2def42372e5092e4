#pragma once
// CReinfSheet: the modal "Reinforcement and tendons" sheet of the cross-section window. It shows
// the reinforcement and tendon pages that fit the key section's type and gives the user an
// all-or-nothing edit: the pages change the key section's lists at once (the window shows every
// applied change), the sheet keeps copies of the lists as they were, OK keeps the changes and
// Cancel puts the copies back. The window writes the section into the model after the sheet has closed.
//
// The sheet does not own the key section, the model or the window; it owns its pages and, until
// it is settled, the copies.
#include <memory>
#include <string>
#include <vector>

#include "design_app/reinforcement_sheet/PrestPages.h"
#include "design_app/reinforcement_sheet/ReinfPages.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/reinforcement_sheet/SectSheetEdit.h"
#include "design_app/section_sheets/ShearReinfPage.h"
#include "geometry/KeySection.h"

class CStructure;

namespace vx {

class CSectionDesignDlg;

class CReinfSheet : public CReinfSheetBase {
public:
    static constexpr unsigned kHelpContext = 147;
    // Help, context help and "Help on window commands": the first asks for the sheet's help, the
    // others are taken and ignored.
    enum : int { ID_HELP = 57670, ID_CONTEXT_HELP = 57669, ID_HELP_WINDOW_COMMANDS = 32802 };

    CReinfSheet(const std::string& caption, CSectionDesignDlg* parent, int firstPage = 0);
    ~CReinfSheet() override;

    // Copies the section's lists, reads the base's lock status, saves the point-number display
    // and adds the pages that fit the section's type.
    void SetKeySection(CKeySection* section);
    // OK: drops the copies. Cancel: puts them back. The first of the two settles the sheet.
    void AcceptChanges() override;
    void RevertChanges() override;
    bool IsSettled() const { return m_Edit.IsSettled(); }
    // True once RevertChanges has put the copies back.
    bool IsReverted() const { return m_bReverted; }

    CReinfRectPage& RectPage() { return m_RectPage; }
    CGenReinfPage& GenPage() { return m_GenPage; }
    CCircReinfPage& CircPage() { return m_CircPage; }
    CGenShearPage& ShearPage() { return m_ShearPage; }
    CRectPrestressPage& RectPrestPage() { return m_RectPrestPage; }
    CGenPrestressPage& GenPrestPage() { return m_GenPrestPage; }
    CCircPrestPage& CircPrestPage() { return m_CircPrestPage; }
    CAbsPrestPage& AbsPrestPage() { return m_AbsPrestPage; }

protected:
    void OnMove(int x, int y) override;
    bool OnCommand(int id, unsigned code) override;

private:
    CReinfRectPage m_RectPage;
    CGenReinfPage m_GenPage;
    CCircReinfPage m_CircPage;
    CGenShearPage m_ShearPage;
    CRectPrestressPage m_RectPrestPage;
    CGenPrestressPage m_GenPrestPage;
    CCircPrestPage m_CircPrestPage;
    CAbsPrestPage m_AbsPrestPage;
    CKeySection::ReinfGroupList m_ReinfGroupBackup;
    CKeySection::PrestGroupList m_PrestGroupBackup;
    CKeySection::ShearReinfList m_ShearReinfBackup;
    CSectSheetEdit m_Edit;
    bool m_bReverted = false;
};

}  // namespace vx
