#pragma once
// CSectForceDlg (template 1006, "Cross section forces"): the modal dialog in which the user edits
// the design forces given directly for design sections, the stored command text of group 1700:
// one "SECTFORCE" line per force set. "Insert" composes a line from the fields, the text can be
// edited, imported from and exported to a force file ("*.frc"), and OK replaces every force that
// earlier SECTFORCE lines gave by the forces of the text. It holds the model, never owns it.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

class CSectForceDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 1006;
    static constexpr int kForceGroup = 1700;
    // The controls.
    static constexpr int kIdSection = 1288, kIdComb = 1287, kIdLimit = 1284, kIdPermGiven = 1014, kIdPerm = 1289,
                         kIdN = 1007, kIdMx = 1008, kIdMy = 1009, kIdVx = 1010, kIdVy = 1011, kIdT = 1012,
                         kIdText = 1013, kIdInsert = 1006, kIdImport = 1002, kIdExport = 1005, kIdCut = 1017,
                         kIdCopy = 1015, kIdPaste = 1016;
    // The file dialogs' filter, and what a file that cannot be opened or created says.
    static constexpr const char* kFilter =
        "Force files (*.frc)|*.frc|Input files (*.inp)|*.inp|Backup files (*.bak)|*.bak|All files (*.*)|*.*|";
    static constexpr const char* kCannotOpen = "Klarer ikke å åpne fil";
    static const vx::DlgTemplate& Template();

    CSectForceDlg(CStructure* structure, vx::CWnd* owner);
    int GetChanged() const { return m_changed; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;

private:
    void FillLimitList();
    void SetDialogData();
    void OnChDefPerm();
    void OnInsert();
    void OnImport();
    void OnExport();
    // The clipboard buttons act on the text box.
    void OnClipboard(int id);

    CStructure* m_structure;
    int m_section = 1, m_comb = 1, m_limit = 0, m_permGiven = 0, m_perm = 1;
    double m_n = 0.0, m_mx = 0.0, m_my = 0.0, m_vx = 0.0, m_vy = 0.0, m_t = 0.0;
    std::string m_text;
    int m_changed = 0;
};
