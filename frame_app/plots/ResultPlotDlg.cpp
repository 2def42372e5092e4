// The shared life cycle of the result-plot dialogs.
//
//   1. The model window's command makes the object once and its window whenever it has none
//      (CFrameInput::OpenPlotDialog); later commands only show it.
//   2. Every action reaches the model window directly (RefreshModel, RedrawAnimation).
//   3. "Close", Escape and Enter: OnClosing, then WM_USER + n posted (Close); the model window
//      destroys the window and keeps the object.
//   4. The close box: OnClosing and the window destroyed, without the post.
#include "frame_app/plots/ResultPlotDlg.h"

#include <cmath>

#include "frame_app/model_window/FrameInput.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"

namespace vx {

CResultPlotDlg::CResultPlotDlg(const DlgTemplate& tpl, CFrameInput* modelWindow, unsigned closeMessage, int helpContext)
    : CDialog(tpl, modelWindow), m_modelWindow(modelWindow), m_closeMessage(closeMessage), m_helpContext(helpContext) {}

std::string CResultPlotDlg::ScaleText(double factor) { return Format("%3.1f", factor); }

int CResultPlotDlg::ScalePosition(double factor, int lower) {
    if (!std::isfinite(factor)) return lower;
    const double pos = std::trunc(factor * 10.0);
    return pos < lower ? lower : pos > kScaleUpper ? kScaleUpper : static_cast<int>(pos);
}

void CResultPlotDlg::InitScale(int spinId, int editId, double factor, int lower) {
    for (Scale& s : m_scales)
        if (s.spinId == 0 || s.spinId == spinId) {
            s = {spinId, editId, lower, factor};
            break;
        }
    if (auto* spin = GetControl<CSpinButtonCtrl>(spinId)) {
        spin->SetRange(lower, kScaleUpper);
        spin->SetPos(ScalePosition(factor, lower));
    }
    SetDlgItemText(editId, ScaleText(factor));
}

void CResultPlotDlg::Close() {
    OnClosing();
    if (m_modelWindow) m_modelWindow->PostMessage(m_closeMessage, 1, 0);
}

void CResultPlotDlg::OnClose() {
    OnClosing();
    DestroyWindow();
}

void CResultPlotDlg::Help() const { ShowHelp(static_cast<unsigned>(m_helpContext)); }

void CResultPlotDlg::OnMove(int, int) {
    if (m_modelWindow) m_modelWindow->SetKeepImage(1);
}

void CResultPlotDlg::ApplyScale(Scale& s, double factor) {
    s.factor = factor;
    OnScale(s.spinId, factor);
}

bool CResultPlotDlg::OnCommand(int id, unsigned code) {
    if (code == EN_CHANGE || code == EN_KILLFOCUS)
        for (Scale& s : m_scales) {
            if (s.editId == 0 || s.editId != id) continue;
            if (code == EN_KILLFOCUS) {
                SetDlgItemText(s.editId, ScaleText(s.factor));
                return true;
            }
            // A factor outside the up-down's range, or no number yet, waits for more typing.
            double factor = 0.0;
            if (!ReadDouble(GetDlgItemText(s.editId), factor) || !std::isfinite(factor) || factor * 10.0 < s.lower ||
                factor * 10.0 > kScaleUpper)
                return true;
            // The up-down follows; the edit keeps what is being typed (the up-down would write
            // its position there).
            const std::string typed = GetDlgItemText(s.editId);
            if (auto* spin = GetControl<CSpinButtonCtrl>(s.spinId)) spin->SetPos(ScalePosition(factor, s.lower));
            SetDlgItemText(s.editId, typed);
            ApplyScale(s, factor);
            return true;
        }
    return CDialog::OnCommand(id, code);
}

std::int64_t CResultPlotDlg::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_VSCROLL) {
        const unsigned code = static_cast<unsigned>(wParam & 0xFFFF);
        if (code == SB_ENDSCROLL) return 0;
        for (Scale& s : m_scales) {
            const CWnd* spin = s.spinId ? GetDlgItem(s.spinId) : nullptr;
            if (!spin || static_cast<std::int64_t>(spin->GetSafeHwnd()) != lParam) continue;
            const int pos = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
            const double factor = pos / 10.0;
            SetDlgItemText(s.editId, ScaleText(factor));
            ApplyScale(s, factor);
            return 0;
        }
    }
    return CDialog::WindowProc(msg, wParam, lParam);
}

}  // namespace vx
