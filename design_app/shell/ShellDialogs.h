#pragma once
// The design program's own small dialogs: the welcome dialog that stands before the main window,
// the About box with its link, the error and warning dialog of the input sheets' file readers and
// the empty "2010 Test" dialog. Each is modal and lives for one DoModal; their texts and pictures
// are the design program's resources (DesignResources), which must be the current module.
#include <memory>
#include <string>

#include "platform/SystemInfo.h"
#include "platform/ui/Dialog.h"

namespace vx {

class CStaticLink;

// Dialog 316: the welcome picture (bitmap 319), centred on the screen. It closes itself with
// IDOK after about four seconds; Escape or the close command give IDCANCEL.
//   1. OnInitDialog starts timer 1 at 10 ms.
//   2. The first tick starts it again at 4000 ms.
//   3. The second tick stops it and ends the dialog with IDOK.
class CWelcomeDlg : public CDialog {
public:
    static constexpr int kTemplateId = 316, kPictureId = 319;
    static constexpr unsigned kTimer = 1, kFirstMs = 10, kShowMs = 4000;
    static const DlgTemplate& Template();
    CWelcomeDlg();

protected:
    bool OnInitDialog() override;
    void OnTimer(unsigned id) override;

private:
    bool m_shown = false;  // the first tick has come
};

// Dialog 100, "About VexaDesign": the program's name and build, the system it runs on and a link
// (control 1073) to the address the build names. In its own namespace: the frame program's About
// box has the same name, and the gallery loads both programs.
namespace design {

class CAboutDlg : public CDialog {
public:
    static constexpr int kTemplateId = 100, kIconId = 143;
    static constexpr int kIdLink = 1073, kIdVersion = 1980, kIdBuild = 1984, kIdSystem = 2015;
    static const DlgTemplate& Template();
    // The system line is made from `system` (the running system by default).
    explicit CAboutDlg(CWnd* parent = nullptr, SystemName system = GetSystemName());
    // The link, once the dialog is made; null before.
    CStaticLink* GetLink() const { return m_link; }
    // "Linux 6.1.0, x86_64": the system's name and release, then its machine.
    static std::string SystemLine(const SystemName& system);

protected:
    bool OnInitDialog() override;
    // Control 1073 is the link.
    std::unique_ptr<CWnd> MakeControlObject(const DlgControl& control) override;

private:
    SystemName m_system;
    CStaticLink* m_link = nullptr;  // owned by the dialog as its control 1073
};

}  // namespace design

// Dialog 139: the error messages and the warning messages an operation collected, in two fields.
// In OK-only mode the Cancel button is hidden; Escape still ends the dialog with IDCANCEL.
class CErrAndWarDlg : public CDialog {
public:
    static constexpr int kTemplateId = 139;
    static constexpr int kIdErrors = 1051, kIdWarnings = 1052, kIdErrorGroup = 1053, kIdWarningGroup = 1054;
    static const DlgTemplate& Template();
    explicit CErrAndWarDlg(CWnd* parent = nullptr);

    int m_OkOnly = 0;
    std::string m_ErrText;
    std::string m_WarText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

// Dialog 322, "Document update": after a slow rebuild of the report, whether to switch automatic
// update off, beside the picture of its tool button. Yes (IDOK) runs the data exchange and ends;
// No (IDCANCEL) ends without it. A click on check box 2016 flips m_DontAsk at once, so that the
// box counts after No as well.
class CAutoUpdateDlg : public CDialog {
public:
    static constexpr int kTemplateId = 322, kIdDontAsk = 2016, kButtonPictureId = 145;
    static const DlgTemplate& Template();
    explicit CAutoUpdateDlg(CWnd* parent = nullptr) : CDialog(Template(), parent) {}

    int m_DontAsk = 0;  // "Do not display this message again": 0 or 1

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
};

// Dialog 330, "Dialog": an empty test dialog with OK and Cancel; it changes nothing.
class C2010Test : public CDialog {
public:
    static constexpr int kTemplateId = 330;
    static const DlgTemplate& Template();
    C2010Test() : CDialog(Template()) {}
};

}  // namespace vx
