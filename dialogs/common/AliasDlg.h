#pragma once
// CAliasDlg (template 1023, "Alias input"): the modeless window in which the user composes the
// model's alias definitions, the stored command text of group 2001, and applies them. It is made
// hidden; the caller shows it, keeps it and shows it again later. OK and the close box only hide
// it. Each time it shows it reloads the stored text, so edits not applied are dropped. Tab, Enter
// and Escape reach it from the platform's dialog keys whenever it shows; it needs no hook.
// The host document (the caller's, may be null) gets the view hint 1076 when the window moves.
#include <cstdint>
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

class CAliasDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 1023;
    static constexpr int kAliasGroup = 2001;
    static constexpr long kHintMoved = 1076;
    static const vx::DlgTemplate& Template();

    CAliasDlg(CStructure* structure, std::intptr_t document);
    int GetChanged() const { return m_changed; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnShowWindow(bool show) override;
    void OnMove(int x, int y) override;

private:
    void Reload();
    void OnInsert();
    void OnApply();
    CStructure* m_structure;
    std::intptr_t m_document;
    int m_changed = 0;
    std::string m_name, m_value, m_text;
};
