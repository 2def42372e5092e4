#pragma once
// CStartDlg (template 287, "Start new project"): the project number, the project title and the
// design rules (concrete and steel code) of a new project, written into the model on OK only,
// before the caller fills the model with the default contents of the chosen concrete code. The
// choice code is 1 after OK and stays 0 otherwise; the caller reads it after the dialog closes.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

class CStartDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 287;
    static constexpr int kMaxTitle = 30;  // characters
    static const vx::DlgTemplate& Template();

    CStartDlg(vx::CWnd* parent, CStructure* structure);
    int GetChoice() const { return m_choice; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    void OnOK() override;

private:
    CStructure* m_structure;
    int m_projectNo = 1;
    std::string m_title = "New project";
    int m_choice = 0;
};
