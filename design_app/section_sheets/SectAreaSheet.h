#pragma once
// CSectAreaSheet: the modal "Sub- shear- and torsion areas" sheet of the cross-section window.
// Its three pages edit the sub-areas, shear areas and torsion areas of the window's working key
// section at once (the window shows every applied change); the sheet keeps copies of the three
// lists as they were, OK keeps the changes and Cancel puts the copies back. It edits nothing
// itself; the window writes the section into the model after the sheet has closed.
//
// The sheet does not own the key section, the model or the window; it owns its pages and, until
// it is settled, the copies. The bookkeeping is the reinforcement sheet's (CSectSheetEdit).
#include <string>

#include "design_app/reinforcement_sheet/SectSheetEdit.h"
#include "design_app/section_sheets/AreaPages.h"
#include "geometry/KeySection.h"
#include "platform/ui/PropertySheet.h"

class CStructure;

namespace vx {

class CSectionDesignDlg;

class CSectAreaSheet : public CPropertySheet {
public:
    static constexpr int kCaptionId = 62450;

    CSectAreaSheet(const std::string& caption, CSectionDesignDlg* parent, int firstPage = 0);
    ~CSectAreaSheet() override;

    // Set by the opener before SetKeySection.
    CStructure* m_pStructure = nullptr;
    CKeySection* m_pKeySection = nullptr;
    CSectionDesignDlg* m_pSectionWnd = nullptr;

    // Copies the three area lists, reads the base's lock status and shows the section point
    // numbers while the sheet is open. Runs before the sheet is shown.
    void SetKeySection(CKeySection* section);
    // OK: drops the copies. Cancel: puts them back. The first of the two settles the sheet.
    void AcceptChanges();
    void RevertChanges();
    // Unmarks every area of the key section.
    void ClearSelection();
    bool IsSettled() const { return m_Edit.IsSettled(); }
    bool IsReverted() const { return m_bReverted; }

    CSubAreaPage& SubAreaPage() { return m_SubAreaPage; }
    CShearAreaPage& ShearAreaPage() { return m_ShearAreaPage; }
    CTorsionAreaPage& TorsionAreaPage() { return m_TorsionAreaPage; }

protected:
    void OnMove(int x, int y) override;

private:
    CSubAreaPage m_SubAreaPage;
    CShearAreaPage m_ShearAreaPage;
    CTorsionAreaPage m_TorsionAreaPage;
    CKeySection::SubAreaList m_SubAreaBackup;
    CKeySection::ShearAreaList m_ShearAreaBackup;
    CKeySection::TorsionAreaList m_TorsionAreaBackup;
    CSectSheetEdit m_Edit;
    bool m_bReverted = false;
};

}  // namespace vx
