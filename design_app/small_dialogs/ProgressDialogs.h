#pragma once
// The design program's small window shells that a long operation shows while it works:
// - CProgressDlg (template 107): the platform's progress dialog under the program's caption
//   string 105, "Status"; everything else (owner disabled while it lives and enabled again exactly
//   once, Cancel only raising a flag, Enter doing nothing) is the platform's.
// - CDesignProgressDlg (template 190): one progress bar (1399) that the caller drives.
// - CModelessDlg (template 207): "Dialog" with one empty text (1663), made modelessly; the caller
//   writes the text and destroys the window.
// - CShearReinfSheet: a property sheet for shear-reinforcement pages in front of the
//   cross-section window; moving it lets the window repaint from its stored picture.
// None owns a model object.
#include <string>

#include "platform/Progress.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"

namespace vx::design {

class CProgressDlg : public vx::CProgressDlg {
public:
    static constexpr unsigned kDefaultCaptionId = 105;  // "Status"
    // 0 gives the caption string 105.
    explicit CProgressDlg(unsigned captionId = 0) : vx::CProgressDlg(captionId != 0 ? captionId : kDefaultCaptionId) {}

protected:
    // The status line starts empty.
    bool OnInitDialog() override;
};

class CDesignProgressDlg : public CDialog {
public:
    static constexpr int kTemplateId = 190, kIdBar = 1399;
    static const DlgTemplate& Template();
    explicit CDesignProgressDlg(CWnd* parent = nullptr);
    // The bar, once the window exists (null before).
    CProgressCtrl* GetProgressCtrl() const { return GetControl<CProgressCtrl>(kIdBar); }
};

class CModelessDlg : public CDialog {
public:
    static constexpr int kTemplateId = 207, kIdText = 1663;
    static const DlgTemplate& Template();
    explicit CModelessDlg(CWnd* parent = nullptr);
    // Makes the window modelessly (shown at once); non-zero on success.
    int Create(CWnd* parent = nullptr) { return CDialog::Create(parent) ? 1 : 0; }
};

class CShearReinfSheet : public CPropertySheet {
public:
    // The parent is the cross-section window behind the sheet (not owned; may be null).
    CShearReinfSheet(unsigned captionId, CWnd* parent = nullptr, unsigned firstPage = 0);
    CShearReinfSheet(const std::string& caption, CWnd* parent = nullptr, unsigned firstPage = 0);

protected:
    void OnMove(int x, int y) override;

private:
    CWnd* m_parent;
};

}  // namespace vx::design
