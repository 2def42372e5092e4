#pragma once
// CLoadcombSetupDlg: the modal dialog of template 240 that edits the load combinations a design
// setup includes per limit state (ULS, PLS, SLS): rows of first to last number, inclusive, or all
// combinations of the state. Every edit goes straight into the setup, which its opener (the
// design setup dialog) owns; the dialog keeps a copy from its opening and puts it back on Cancel.
#include <memory>

#include "design/DesignSetup.h"
#include "platform/ui/Dialog.h"

namespace vx {

class CLoadcombSetupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 240;
    // ---- Controls
    static constexpr int kIdActualGroup = 1850, kIdLimitStateGroup = 1181, kIdULS = 1155, kIdPLS = 1156, kIdSLS = 1157,
                         kIdLoadcombLabel = 1830, kIdFromLabel = 1848, kIdToLabel = 1849, kIdFirst = 1845,
                         kIdLast = 1846, kIdAll = 1847, kIdAdd = 1106, kIdModify = 1071, kIdRemove = 1035,
                         kIdIncludedGroup = 1851, kIdULSList = 1842, kIdPLSList = 1843, kIdSLSList = 1841,
                         kIdClearAll = 1405;
    // The numbers a row may hold (a first number of -1, "all", comes only from "All").
    static constexpr int kMinComb = 0, kMaxComb = 32600;
    static const DlgTemplate& Template();

    explicit CLoadcombSetupDlg(CWnd* parent = nullptr);
    ~CLoadcombSetupDlg() override;

    // Set by the opener before DoModal (not owned); must not be null.
    CDesignSetup* m_pSetup = nullptr;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // Limit states 0 ULS, 1 PLS, 2 SLS: the list of each and the setup's rows.
    void FillList(int state);
    // The first list with a selected line, in the order ULS, PLS, SLS: its state, or -1.
    int SelectedState(int* line) const;
    void ShowSelectedRow();
    void OnSelChange(int state);
    void OnAdd();
    // Remove of the selected row; false when no line was selected.
    bool RemoveSelected();
    void OnModify();
    void OnClearAll();
    void OnAll();

    std::unique_ptr<CDesignSetup> m_pSetupBackup;
    // ---- The fields
    int m_nLimitState = 0;
    int m_bAll = 0;
    int m_nFirst = 0;
    int m_nLast = 0;
};

}  // namespace vx
