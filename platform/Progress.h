#pragma once
// Wait cursor, progress texts and the progress dialog: what long operations show while they run.
// Headless nothing is drawn, but the windows exist and take the same calls (platform/ui).
#include <functional>
#include <string>

#include "platform/ui/Dialog.h"

namespace vx {

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore() {}
    static int Depth();
};

// A line that tells how far a long computation has come, for a program without windows to show it
// in (vexa-batch writes it on stderr); without a handler nothing is done with it. `last` closes the
// computation's lines. Handlers are installed once by the program, at its start.
using ProgressLineHandler = std::function<void(const std::string& line, bool last)>;
// Installs a handler; an empty one removes it. Returns the previous handler.
ProgressLineHandler SetProgressLineHandler(ProgressLineHandler handler);
void ProgressLine(const std::string& line, bool last);

// A static text window handed in by a caller to show progress lines; may be null.
class CStaticText {
public:
    virtual ~CStaticText() = default;
    virtual void SetWindowText(const std::string& text) { m_text = text; }
    const std::string& GetWindowText() const { return m_text; }

private:
    std::string m_text;
};

// The progress dialog (template 107) that long computations show while they run on the user
// interface thread: a status text, a bar and Cancel. While it exists its owner window is disabled,
// which keeps the user from starting other commands; every call that moves the bar, and every
// cancel check, first lets the waiting window messages through, so the program keeps answering.
// A caller that stops early must destroy the window (or the object) to give the owner back.
class CProgressDlg : public CDialog {
public:
    // The caption is the string of captionId; 0 gives string 1, "Save Progress".
    explicit CProgressDlg(unsigned captionId = 0);
    ~CProgressDlg() override;

    // 1 created, 0 failed (the owner then enabled again). The owner is the top-level window of
    // the parent, or the program's main window without one; it is disabled when it is enabled.
    int Create(CWnd* parent = nullptr);
    // Re-enables the owner when this dialog disabled it, then destroys the window.
    bool DestroyWindow() override;

    void SetStatus(const std::string& text);
    std::string GetStatus() const;
    void SetRange(int lower, int upper);
    // The previous step.
    int SetStep(int step);
    // Each pumps the messages first and returns the bar's previous position.
    int SetPos(int pos);
    int OffsetPos(int delta);
    int StepIt();
    int GetPos() const;
    // Pumps the messages; 1 when Cancel was pressed since the last check (then cleared).
    int CheckCancelButton();
    void ShowProgressBar(int show);
    void EnableCancelButton(int enable);
    // Lets the waiting window messages through.
    void PumpMessages();

protected:
    bool OnInitDialog() override;
    // No control carries OK; Cancel, Escape, Enter (Cancel is the default button) and the close
    // box only raise the cancel flag: the dialog stays open.
    void OnOK() override {}
    void OnCancel() override { m_cancel = 1; }

private:
    CProgressCtrl* Bar() const { return GetControl<CProgressCtrl>(kBarId); }
    void GiveOwnerBack();
    static constexpr int kBarId = 1003, kStatusId = 1005;
    unsigned m_captionId;
    int m_lower = 0, m_upper = 100, m_step = 5;
    int m_cancel = 0;
    bool m_ownerDisabled = false;
    HWND m_owner = 0;
};

// The status text (control 1005) of a progress dialog serving a computation as its status
// window: every line the computation shows lands in the dialog, and the last one stays readable.
class CProgressStatus : public CStaticText {
public:
    explicit CProgressStatus(CProgressDlg& dlg) : m_dlg(dlg) {}
    void SetWindowText(const std::string& text) override {
        CStaticText::SetWindowText(text);
        m_dlg.SetStatus(text);
    }

private:
    CProgressDlg& m_dlg;
};

// The progress window of a command that runs analyses or combinations: made and shown on
// construction without a parent, titled, without its bar and with Cancel disabled (such a run
// cannot be stopped halfway); its status text is the runs' status window. Destroyed with the
// object, on every path out of the command.
class CCommandProgress {
public:
    explicit CCommandProgress(const std::string& title) : m_status(m_dlg) {
        if (!m_dlg.IsWindow()) m_dlg.Create();
        m_dlg.ShowProgressBar(0);
        m_dlg.EnableCancelButton(0);
        m_dlg.SetWindowText(title);
    }
    ~CCommandProgress() { m_dlg.DestroyWindow(); }
    CCommandProgress(const CCommandProgress&) = delete;
    CCommandProgress& operator=(const CCommandProgress&) = delete;
    CStaticText* Status() { return &m_status; }
    CProgressDlg& Window() { return m_dlg; }

private:
    CProgressDlg m_dlg;
    CProgressStatus m_status;
};

}  // namespace vx
