#pragma once
// CDesignSetupDlg: the modal dialog "Design setup" (template 189) in which the user keeps the
// model's design setups: the switches, the sections (CSectionSetupDlg) and the load combinations
// (CLoadcombSetupDlg) of one setup at a time, shown on a working copy. Apply writes the working
// copy into the model and Remove deletes a setup from the model at once; the dialog keeps copies
// of the model's setup list and change list from its opening, so that Cancel takes back every
// Apply and Remove made while it was open. Close keeps them.
//
// The dialog owns its working copy and the two backups; the model stays its opener's.
#include <memory>
#include <string>
#include <vector>

#include "design/DesignSetup.h"
#include "platform/ui/Dialog.h"

class CId;
class CStructure;

namespace vx {

class CDesignSetupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 189, kHelpContext = 189;
    // ---- Controls
    static constexpr int kIdSetupList = 1798, kIdRemove = 1805, kIdNo = 1007, kIdName = 1010, kIdForcesGroup = 1402,
                         kIdShear = 1400, kIdTorsion = 1389, kIdSortMaxMin = 1903, kIdSlender = 1399,
                         kIdLockTypes = 1390, kIdCrack = 1078, kIdStepCompr = 1372, kIdOrdFirstType = 1949,
                         kIdTendonsGroup = 2022, kIdCalcTendons = 1815, kIdGivenTendons = 1806, kIdLongLosses = 1808,
                         kIdLockShearTypes = 1816, kIdShearSpacing = 1370, kIdShearFirstType = 1948,
                         kIdSectionsGroup = 1403, kIdSections = 1388, kIdModifySections = 1804,
                         kIdCombinationsGroup = 1404, kIdOrdinary = 2007, kIdSorted = 2008, kIdULS = 1391,
                         kIdPLS = 1392, kIdSLS = 1387, kIdModifyCombinations = 1807, kIdApply = 1814, kIdClose = 1381,
                         kIdHelp = 1380;
    // ---- Strings
    enum : int { kStrAskApply = 42014, kStrAskReplace = 42018 };
    static constexpr const char* kAskApplyText =
        "Changes have been made since last apply!\r\nDo You wish to apply changes now?";
    static constexpr const char* kAskReplaceText = "Replace existing setup?";
    // A setup entry of the list: the number right-aligned in six characters, eight blanks, the name
    // between double quotes (the sorted list is then in number order up to six digits).
    static constexpr const char* kSetupLineFormat = "%6d        \"%s\"";
    // The numbers a setup may take (DCSETUP refuses numbers below 1; the list sorts six digits).
    static constexpr int kMinSetupNo = 1, kMaxSetupNo = 999999;
    static constexpr int kNameLength = 30;
    static const DlgTemplate& Template();

    explicit CDesignSetupDlg(CWnd* parent = nullptr);
    ~CDesignSetupDlg() override;

    // Set by the opener before DoModal (not owned); must not be null.
    CStructure* m_pStructure = nullptr;

    // ---- What the dialog holds (tests read them)
    const CDesignSetup* GetWorkingSetup() const { return m_pSetup.get(); }
    bool IsModified() const { return m_bModified != 0; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnCancel() override;
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

private:
    // The model's owner check before a change; false after the model's own message.
    bool ChangesAllowed() const;
    void LoadSetup();
    void FillSetupList();
    void FillSectionList();
    void FillCombinationLists();
    void EnableLocks();
    void OnSelChangeSetup();
    void OnRemove();
    void OnModifySections();
    void OnModifyCombinations();
    // Apply; false when nothing was written into the model.
    bool OnApply();
    void OnCloseButton();
    void ReportChange(int setupNo, int action);
    void BackupSetups();
    void BackupChanges();
    void DropBackups();

    std::unique_ptr<CDesignSetup> m_pSetup;
    std::vector<std::unique_ptr<CDesignSetup>> m_pSetupBackup;
    std::vector<std::unique_ptr<CId>> m_pChangesBackup;
    int m_bModified = 0;
    int m_nCombKind = -1;
    // ---- The fields
    int m_nNo = 0;
    std::string m_strName;
    int m_bShear = 0, m_bTorsion = 0, m_bSortMaxMin = 0, m_bSlender = 0;
    int m_bLockTypes = 0, m_bCrack = 0, m_bStepCompr = 0, m_bOrdFirstType = 0;
    int m_bShearOrd = 0, m_bTorsionOrd = 0, m_bCalcTendons = 0, m_bGivenTendons = 0, m_bLongLosses = 0;
    int m_bLockShearTypes = 0, m_bShearSpacing = 0, m_bShearFirstType = 0;
};

// Opens "Design setup" modally on the model, with no parent (the program's resources current).
int OpenDesignSetupDlg(CStructure* structure);

}  // namespace vx
