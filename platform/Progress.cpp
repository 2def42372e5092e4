// The progress dialog's life:
// 1. Constructed: no window; range 0 to 100, step 5, cancel flag 0.
// 2. Create: the owner (top-level window of the parent, or the main window) is disabled when it
//    is enabled, and the window made from template 107; OnInitDialog gives the bar the range, the
//    step and the lower bound as its position, and the window the caption string. A failed
//    creation gives the owner back (GiveOwnerBack) and returns 0.
// 3. Running: SetPos, OffsetPos, StepIt and CheckCancelButton pump the waiting messages first;
//    a Cancel press raises the cancel flag, which CheckCancelButton returns and clears.
// 4. DestroyWindow (also from the destructor): GiveOwnerBack, then the window goes.
#include "platform/Progress.h"

#include <utility>

#include "platform/StringTable.h"
#include "platform/ui/WindowHost.h"

namespace vx {

static int g_waitDepth = 0;

CWaitCursor::CWaitCursor() {
    if (++g_waitDepth == 1)
        if (CWindowHost* host = GetWindowHost()) host->SetWaitCursor(true);
}
CWaitCursor::~CWaitCursor() {
    if (--g_waitDepth == 0)
        if (CWindowHost* host = GetWindowHost()) host->SetWaitCursor(false);
}
int CWaitCursor::Depth() { return g_waitDepth; }

static ProgressLineHandler& ProgressLines() {
    static ProgressLineHandler h;
    return h;
}

ProgressLineHandler SetProgressLineHandler(ProgressLineHandler handler) {
    ProgressLineHandler old = ProgressLines();
    ProgressLines() = std::move(handler);
    return old;
}

void ProgressLine(const std::string& line, bool last) {
    if (const ProgressLineHandler& h = ProgressLines()) h(line, last);
}

// The caption string of a dialog made without one: "Save Progress".
constexpr unsigned kDefaultCaptionId = 1;

CProgressDlg::CProgressDlg(unsigned captionId)
    : CDialog(ProgressDlgTemplate()), m_captionId(captionId != 0 ? captionId : kDefaultCaptionId) {}

CProgressDlg::~CProgressDlg() { CProgressDlg::DestroyWindow(); }

int CProgressDlg::Create(CWnd* parent) {
    CWnd* owner = GetSafeOwner(parent);
    m_owner = owner ? owner->GetSafeHwnd() : 0;
    if (owner && owner->IsWindowEnabled()) {
        owner->EnableWindow(false);
        m_ownerDisabled = true;
    }
    if (!CDialog::Create(parent)) {
        GiveOwnerBack();
        return 0;
    }
    return 1;
}

void CProgressDlg::GiveOwnerBack() {
    if (m_ownerDisabled)
        if (CWnd* owner = FromHandle(m_owner)) owner->EnableWindow(true);
    m_ownerDisabled = false;
}

bool CProgressDlg::DestroyWindow() {
    GiveOwnerBack();
    return CDialog::DestroyWindow();
}

bool CProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CProgressCtrl* bar = Bar()) {
        bar->SetRange(m_lower, m_upper);
        bar->SetStep(m_step);
        bar->SetPos(m_lower);
    }
    SetWindowText(LoadResourceString(static_cast<int>(m_captionId)));
    return true;
}

void CProgressDlg::SetStatus(const std::string& text) { SetDlgItemText(kStatusId, text); }

std::string CProgressDlg::GetStatus() const { return GetDlgItemText(kStatusId); }

void CProgressDlg::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    if (CProgressCtrl* bar = Bar()) bar->SetRange(lower, upper);
}

int CProgressDlg::SetStep(int step) {
    m_step = step;
    CProgressCtrl* bar = Bar();
    return bar ? bar->SetStep(step) : 0;
}

int CProgressDlg::SetPos(int pos) {
    PumpMessages();
    CProgressCtrl* bar = Bar();
    return bar ? bar->SetPos(pos) : 0;
}

int CProgressDlg::OffsetPos(int delta) {
    PumpMessages();
    CProgressCtrl* bar = Bar();
    return bar ? bar->OffsetPos(delta) : 0;
}

int CProgressDlg::StepIt() {
    PumpMessages();
    CProgressCtrl* bar = Bar();
    return bar ? bar->StepIt() : 0;
}

int CProgressDlg::GetPos() const {
    const CProgressCtrl* bar = Bar();
    return bar ? bar->GetPos() : 0;
}

int CProgressDlg::CheckCancelButton() {
    PumpMessages();
    const int pressed = m_cancel;
    m_cancel = 0;
    return pressed;
}

void CProgressDlg::ShowProgressBar(int show) {
    if (CProgressCtrl* bar = Bar()) bar->ShowWindow(show != 0);
}

void CProgressDlg::EnableCancelButton(int enable) {
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(enable != 0);
}

void CProgressDlg::PumpMessages() {
    // What the user did meanwhile first (a press of Cancel), without waiting for more.
    if (CWindowHost* host = GetWindowHost()) host->WaitForInput(0);
    vx::PumpMessages();
}

}  // namespace vx
