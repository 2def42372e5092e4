#pragma once
// CListDynPropDlg (template 238, "List dynamic properties"): the frame program's modal dialog that
// lists the dynamic section forces of one dynamic load case at one design section of one element
// (per mode its frequency, damping and forces, the correlations, the RMS and CQC forces) in the
// dialog library's listing window. The section goes on as its index in the element's list.
//
// Made on the stack of the model window's "List dynamic properties" command. Its combos carry
// the structure's load cases, elements and design sections without owning them; a project of
// several models gets a frame of its own for the listing, which lives only while it is made.
// "OK" empties the model window's result plot lists every time, listing or not.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

namespace vx {

class CFrameInput;

class CListDynPropDlg : public CDialog {
public:
    static constexpr int kTemplateId = 238;
    static constexpr int kIdLoadcase = 1740, kIdElement = 1749, kIdSection = 1618;
    static constexpr int kListingType = 6;
    static constexpr const char* kNothingToList = "Noting To List";
    static const DlgTemplate& Template();

    explicit CListDynPropDlg(CFrameInput* modelWindow);

    // The listing of the choices as "OK" makes it ("Noting To List" when there is none).
    std::string MakeListing(int loadcaseNo, int elementNo, int sectionIndex) const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;

private:
    void FillSectionCombo();
    // The number of the object the selected entry carries; 0 when none is selected.
    int SelectedLoadcaseNo() const;
    int SelectedElementNo() const;
    void EmptyPlotLists();

    CFrameInput* m_modelWindow;
    CStructure* m_structure = nullptr;
};

}  // namespace vx
