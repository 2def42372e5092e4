#pragma once
// CAboutDlg (template 100, "About VexaFrame"): the program's name, its build lines, the system it
// runs on and the maker's web address. Modal, opened by command 57664; it changes nothing.
#include "platform/ui/Dialog.h"

namespace vx {

class CAboutDlg : public CDialog {
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kIdName = 1669, kIdBuild = 1766, kIdSystem = 1944, kIdLink = 1073;
    // The address control 1073 shows.
    static constexpr const char* kLinkText = "www.vexa.example";
    static const DlgTemplate& Template();

    explicit CAboutDlg(CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
};

}  // namespace vx
