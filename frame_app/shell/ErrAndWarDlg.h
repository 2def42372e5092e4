#pragma once
// The frame program's messages dialog (template 138): the notes, warnings and errors a run of
// command text collected, shown read-only. It closes itself as by OK about five seconds after it
// opened unless "Stop timer!" is pressed. The input pages set the errors flag (one "Close" button)
// and ignore the result; the solve dialog sets the errors flag when errors were collected and
// continues the run only on IDOK without errors ("Continue"; "Stop run" is IDCANCEL).
//
// Owned by its opener for one DoModal; its texts are the frame program's strings, so the program's
// resource module must be current. In its own namespace: the design program and the dialog
// library have dialogs of the same name, and the gallery links all three.
#include <string>

#include "platform/ui/Dialog.h"

namespace vx::frame {

class CErrAndWarDlg : public CDialog {
public:
    static constexpr int kTemplateId = 138;
    static constexpr int kIdMessages = 1100, kIdFrame = 1098, kIdCountDown = 2025, kIdStopTimer = 3, kIdIcon = 188;
    static constexpr unsigned kTimer = 3, kPeriodMs = 1000;
    static constexpr int kCloseAfterMs = 5000;
    static const DlgTemplate& Template();

    explicit CErrAndWarDlg(CWnd* parent = nullptr);

    std::string m_Text;  // the messages
    int m_Errors = 0;    // 1: the text holds errors; "Close" alone
    int m_Warnings = 0;  // 1: the text holds warnings (the solve dialog's own note)

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnTimer(unsigned id) override;
    bool OnCommand(int id, unsigned code) override;

private:
    int m_elapsedMs = 0;
};

}  // namespace vx::frame
