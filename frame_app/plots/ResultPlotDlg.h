#pragma once
// CResultPlotDlg: what the model window's modeless result-plot dialogs share (analysis results
// 160, traffic position 168, section results 165, concrete and steel design results 262, 329).
// The model window keeps one object of each, creates its window whenever it has none and destroys
// only the window when the dialog posts its close notification (WM_USER + n, wParam 1); the
// object keeps its members for the next opening. The dialogs hold no result data: they fill the
// plot lists of the model window's drawing settings and ask the model window to repaint or
// refresh. Moving one sets the model window's keep-image flag, so that its next paint only copies
// the last picture.
//
// The scale up-downs of the family run from 1 (0 in the steel design-result dialog) to 1000, the
// position being ten times the factor, which the buddy edit shows as "%3.1f". A factor typed
// into an edit that takes typing applies as it is typed when it lies in the up-down's range
// (the up-down follows); leaving the edit shows the factor in force again.
#include <string>

#include "platform/ui/Dialog.h"

namespace vx {

class CFrameInput;

class CResultPlotDlg : public CDialog {
public:
    static constexpr int kScaleLower = 1, kScaleUpper = 1000;
    // The text a scale edit shows for a factor.
    static std::string ScaleText(double factor);
    // The up-down position of a factor: the factor times ten, truncated, kept in lower to 1000.
    static int ScalePosition(double factor, int lower = kScaleLower);

    CFrameInput* ModelWindow() const { return m_modelWindow; }
    // Each open dialog's list refresh (input changes, solves); nothing by default.
    virtual void UpdateLists() {}

protected:
    // closeMessage: WM_USER + n posted at "Close"; helpContext: the help topic.
    CResultPlotDlg(const DlgTemplate& tpl, CFrameInput* modelWindow, unsigned closeMessage, int helpContext);

    // The clean-up of a close, run by "Close" (before the notification) and by the close box.
    virtual void OnClosing() {}
    // A scale up-down moved to a position (the edit already shows the new factor).
    virtual void OnScale(int spinId, double factor) { (void)spinId, (void)factor; }
    // Range lower to 1000, the position of the factor, the edit showing it.
    void InitScale(int spinId, int editId, double factor, int lower = kScaleLower);
    // "Close": the clean-up, then the notification to the model window.
    void Close();
    void Help() const;

    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    void OnClose() override;
    void OnMove(int x, int y) override;
    bool OnCommand(int id, unsigned code) override;
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    CFrameInput* m_modelWindow;
    unsigned m_closeMessage;
    int m_helpContext;
    // The up-downs InitScale set up, with their edits.
    struct Scale {
        int spinId, editId;
        int lower = kScaleLower;
        double factor = 1.0;  // in force
    };
    Scale m_scales[3] = {{0, 0}, {0, 0}, {0, 0}};
    // The factor a scale takes (from its up-down or its edit): kept, shown, handed on.
    void ApplyScale(Scale& s, double factor);
};

}  // namespace vx
