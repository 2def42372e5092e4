#pragma once
// CSectionSetupDlg: the modal dialog "Included sections in design check setup" (template 235). It
// edits the section rows of one design setup, which its opener (the design setup dialog) owns:
// element ranges with x/L ranges, or reference lines with station ranges. Every edit goes straight
// into the setup; the dialog keeps a copy from its opening and puts it back on Cancel.
//
// The rows of one setup are all of one kind, the setup's type (0 by element, 1 by reference
// line). The dialog refuses a row of the other kind while the kind is set; deleting the last row
// frees it (-1), and OK stores the kind as the setup's type.
//
// Also here: the one-line texts of a section row and a combination row, which the design setup
// dialog lists in the same formats.
#include <initializer_list>
#include <memory>
#include <string>

#include "design/DesignSetup.h"
#include "platform/ui/Dialog.h"

namespace vx {

// A section row as the lists show it, by the setup's kind (0 by element, 1 by reference line);
// empty for any other kind.
std::string SectionRowLine(int kind, const CDesignSetup::SectionRow& row);
// A combination row: "%6d  -to-%6d", or " <All combinations>" for a first number of -1.
std::string CombRowLine(const CDesignSetup::CombRow& row);

class CSectionSetupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 235;
    // ---- Controls
    static constexpr int kIdActualGroup = 1828, kIdSelectGroup = 1907, kIdByElement = 1904, kIdByRefLine = 1905,
                         kIdNumberLabel = 1829, kIdFromLabel = 1833, kIdToLabel = 1834, kIdFirstNo = 1810,
                         kIdLastNo = 1374, kIdAllFirst = 1808, kIdPositionLabel = 1906, kIdPosFromLabel = 1831,
                         kIdPosToLabel = 1832, kIdFirstPos = 1375, kIdLastPos = 1376, kIdAllSecond = 1809,
                         kIdAdd = 1822, kIdModify = 1823, kIdDelete = 1824, kIdIncludedGroup = 1403, kIdRows = 1802,
                         kIdDeleteAll = 1825;
    // ---- Strings
    enum : int {
        kStrCaption = 62830,
        kStrSelectSections = 62831,
        kStrByElement = 62832,
        kStrByRefLine = 62833,
        kStrActualSections = 62834,
        kStrIncludedSections = 62835,
        kStrAllElements = 62836,
        kStrAllSections = 62837,
        kStrAllSectionsOnLine0 = 62839,
        kStrAllStations = 62840,
        kStrSect = 35110,
        kStrStat = 35109,
        kStrElementNo = 35094,
        kStrRefLineNo = 35095,
        kStrDesignSection = 35096,
        kStrStationNo = 35097,
        kStrAll = 35098,
        kStrFrom = 35038,
        kStrTo = 35039,
        kStrAdd = 35020,
        kStrModify = 35022,
        kStrDelete = 35016,
        kStrDeleteAll = 62513,
        kStrCannotMix = 41170,
    };
    static constexpr const char* kCannotMixText = "You can not mix elements and reference lines in one design setup!";
    static const DlgTemplate& Template();

    explicit CSectionSetupDlg(CWnd* parent = nullptr);
    ~CSectionSetupDlg() override;

    // Set by the opener before DoModal (not owned); must not be null.
    CDesignSetup* m_pSetup = nullptr;
    // The kind of the setup's rows: 0 by element, 1 by reference line, -1 none.
    int GetKind() const { return m_nKind; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillRowList();
    void ShowSelectedRow();
    void OnByElement();
    void OnByRefLine();
    // Add and Modify: the row of the fields, inserted after the selected row or written over it.
    void AddOrModify(bool modify);
    void OnDelete();
    void OnDeleteAll();
    void OnAllFirst();
    void OnAllSecond();
    int SelectedRow() const;
    void Enable(std::initializer_list<int> ids, bool enable);
    void Show(std::initializer_list<int> ids, bool show);

    std::unique_ptr<CDesignSetup> m_pSetupBackup;
    int m_nKind = -1;
    // ---- The fields
    int m_nKindRadio = 0;
    int m_bAllFirst = 0;
    int m_bAllSecond = 0;
    int m_nFirstNo = 0;
    int m_nLastNo = 0;
    double m_dFirstPos = 0.0;
    double m_dLastPos = 0.0;
};

}  // namespace vx
