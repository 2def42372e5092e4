#pragma once
// CAboutDlg (template 100, "About VexaFrame"): the program's name, its build lines, the system it
// runs on and the maker's web address, a link (control 1073) that opens it. Modal, opened by
// command 57664; it changes nothing.
#include <memory>

#include "platform/ui/Dialog.h"

namespace vx {

class CStaticLink;

class CAboutDlg : public CDialog {
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kIdName = 1669, kIdBuild = 1766, kIdSystem = 1944, kIdLink = 1073;
    // The address control 1073 shows.
    static constexpr const char* kLinkText = "www.vexa.example";
    static const DlgTemplate& Template();

    explicit CAboutDlg(CWnd* parent = nullptr);

    // The link, once the dialog is made; null before.
    CStaticLink* GetLink() const { return m_link; }

protected:
    bool OnInitDialog() override;
    // Control 1073 is the link.
    std::unique_ptr<CWnd> MakeControlObject(const DlgControl& control) override;

private:
    CStaticLink* m_link = nullptr;  // owned by the dialog as its control 1073
};

}  // namespace vx
