#pragma once
// CErrAndWarDlg (template 138): the modal dialog that shows the notes, warnings and errors a run
// of command text collected, and closes itself as by OK after a count-down of five seconds unless
// "Stop timer!" is pressed. The opener sets the text and the close-only flag before DoModal; the
// result is IDOK for "Close", "Continue" or the end of the count-down, IDCANCEL for "Stop run".
// Its caption and button texts are the dialog library's strings: open it with the library's
// resource module installed.
#include <string>

#include "platform/ui/Dialog.h"

class CErrAndWarDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 138;
    static const vx::DlgTemplate& Template();

    explicit CErrAndWarDlg(vx::CWnd* parent = nullptr);
    void SetMessages(const std::string& text) { m_messages = text; }
    // 1: a "Close" button alone; 0: "Continue" and "Stop run".
    void SetCloseOnly(int closeOnly) { m_closeOnly = closeOnly; }

protected:
    bool OnInitDialog() override;
    void OnTimer(unsigned id) override;
    bool OnCommand(int id, unsigned code) override;

private:
    std::string m_messages;
    int m_closeOnly = 1;
    int m_elapsedMs = 0;
};
