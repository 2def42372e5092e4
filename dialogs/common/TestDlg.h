#pragma once
// CTestDlg (template 1000, "Test of VexaDlg interface"): OK and Cancel only. A caller checks with
// it that the dialog library loads and answers, modally or as a modeless window it owns.
#include "platform/ui/Dialog.h"

class CTestDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 1000;
    static const vx::DlgTemplate& Template();
    explicit CTestDlg(vx::CWnd* parent = nullptr);
};
