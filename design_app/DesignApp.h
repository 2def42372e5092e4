#pragma once
// The design program's shell: the application object, the welcome dialog it starts behind, its
// main frame with menu 128, tool bar and status bar, the document template 129 (the design
// document, its child frame and the report view) and the About box. The program owns one
// application object; the application owns the rest (platform/ui/App.h) and keeps the program's
// resources the current module while it lives. The report view (CVexaDesignView) shows the
// report's pages and handles the commands of menu 129.
#include <memory>
#include <string>

#include "platform/ui/App.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CVexaDesignApp : public CWinApp {
public:
    CVexaDesignApp();
    ~CVexaDesignApp() override;
    bool InitInstance() override;
    int ExitInstance() override;
    // Command 57664: the About box.
    void OnAppAbout();
    CDlgLibrary& GetDlgLibrary() { return m_dlgLibrary; }
    // The folder the start loads the dialog library from; empty (the default): the program's.
    void SetDlgLibraryFolder(std::string folder) { m_dlgFolder = std::move(folder); }

private:
    CDlgLibrary m_dlgLibrary;
    std::string m_dlgFolder;
    std::unique_ptr<CResourceGuard> m_resources;
};

}  // namespace vx
