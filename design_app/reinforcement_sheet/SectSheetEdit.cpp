/*
 * Brackets the edits of a modal sheet and runs its command lines. Begin stores the base's lock
 * status and the point-number setting; Settle returns the setting once, while RestoreBase is a
 * separate call because OK must not revert the lock. RunSectionLines shares no state with the
 * class.
 */
#include "design_app/reinforcement_sheet/SectSheetEdit.h"

#include "command/KeySectionBinding.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/ShellDialogs.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/MessageBox.h"
#include "views/DesignDrawAtt.h"

namespace vx {

void CSectSheetEdit::Begin(CStructure* model, CSectionDesignDlg* wnd, bool showPointNo) {
    m_pStructure = model;
    m_pSectionWnd = wnd;
    if (m_pStructure)
        if (CVexaBase* base = m_pStructure->GetDatabasePtr()) m_bBaseBusy = base->IsBusy(1, m_nBaseStatus);
    if (CDesignDrawAtt* att = m_pSectionWnd ? m_pSectionWnd->GetDesignDrawAtt() : nullptr) {
        m_nShowPointNo = att->GetShowPointNo();
        if (showPointNo) att->SetShowPointNo(1);
    }
    m_bSettled = 0;
}

bool CSectSheetEdit::Settle() {
    if (m_bSettled) return false;
    if (CDesignDrawAtt* att = m_pSectionWnd ? m_pSectionWnd->GetDesignDrawAtt() : nullptr)
        att->SetShowPointNo(m_nShowPointNo);
    m_bSettled = 1;
    return true;
}

void CSectSheetEdit::RestoreBase() {
    if (m_pStructure)
        if (CVexaBase* base = m_pStructure->GetDatabasePtr()) base->SetBusy(1, m_nBaseStatus, m_bBaseBusy);
}

bool RunSectionLines(CWnd* parent, CStructure* model, CKeySection* section, const std::string& lines) {
    if (!model || !section) return false;
    std::string messages;
    int result = 0;
    {
        // The pages have asked before replacing: value checks only, no "already exists" warning.
        CStructureCmd* cmd = model->GetStructureCmd();
        const int level = cmd ? cmd->GetWarningLevel() : 1;
        if (cmd) cmd->SetWarningLevel(1);
        // Lives only inside this block, so the binding has ended before the error dialog opens.
        const CKeySectionBinding binding(model, section);
        // CommandConvert takes a pointer to a modifiable string; the copy keeps the caller's lines
        // unchanged.
        std::string text = lines;
        result = model->CommandConvert(&text, &messages, 0, 0);
        if (cmd) cmd->SetWarningLevel(level);
    }
    model->ResetErrCount();
    // Results from -1 upwards count as accepted, and their messages are not shown; -2 or lower
    // opens the dialog.
    if (result >= -1) return true;
    CErrAndWarDlg dlg(parent);
    dlg.m_OkOnly = 1;
    dlg.m_ErrText = messages;
    dlg.DoModal();
    return false;
}

bool AskApplyOnLeave() {
    const std::string question =
        "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be discarded\r\n"
        "Do you wish to apply data now?";
    return MessageBox(question, GetProgramTitle(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace vx
