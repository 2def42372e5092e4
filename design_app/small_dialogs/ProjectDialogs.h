#pragma once
// The design program's own project dialogs, which write into the model they are handed (not
// owned):
// - CStartDlg (template 287, "Start new project"): number and title of a new project and one of
//   three ways to start (buttons 1012, 1013, 1014, choice 1 to 3). Cancel leaves choice 0.
// - CProjectDlg (template 246, "Project data"): always proposes 1 and "Structure no. 1".
// - CAutoBackupDlg (template 270): the model's automatic backup on or off and its interval in
//   minutes (kept in the model in milliseconds).
// Each stores only after every field has been read and checked.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

namespace vx::design {

class CStartDlg : public CDialog {
public:
    static constexpr int kTemplateId = 287;
    static constexpr int kIdNumber = 1011, kIdTitle = 1003, kIdScratch = 1012, kIdMiddle = 1013, kIdWizard = 1014;
    static constexpr int kScratchPicture = 242, kWizardPicture = 134;
    static constexpr int kMaxTitle = 30;  // characters
    static const DlgTemplate& Template();

    explicit CStartDlg(CWnd* parent = nullptr);
    void SetStructure(CStructure* structure) { m_structure = structure; }
    // 0 not chosen (also after Cancel), else 1 to 3 for buttons 1012 to 1014.
    int GetChoice() const { return m_choice; }

    std::string m_Title = "New project";
    int m_ProjectNo = 1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void Choose(int choice);
    CStructure* m_structure = nullptr;
    int m_choice = 0;
};

class CProjectDlg : public CDialog {
public:
    static constexpr int kTemplateId = 246, kIdNumber = 1007, kIdName = 1010;
    static constexpr int kMaxName = 32;  // characters
    static const DlgTemplate& Template();

    explicit CProjectDlg(CWnd* parent = nullptr);
    void SetStructure(CStructure* structure) { m_structure = structure; }

    std::string m_Name;
    int m_ProjectNo = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CStructure* m_structure = nullptr;
};

class CAutoBackupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 270, kHelpContext = 270;
    static constexpr int kIdEnable = 1988, kIdInterval = 1373, kIdIntervalLabel = 1989, kIdMinutes = 1990,
                         kIdHelp = 1380;
    static constexpr int kMsPerMinute = 60000;
    static const DlgTemplate& Template();

    explicit CAutoBackupDlg(CWnd* parent = nullptr);
    // Without a structure the dialog ends at once as cancelled.
    void SetStructure(CStructure* structure) { m_structure = structure; }

    int m_Enable = 0;
    int m_Minutes = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    void EnableInterval();
    CStructure* m_structure = nullptr;
};

}  // namespace vx::design
