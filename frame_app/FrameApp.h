#pragma once
// The frame program's shell: the application object, its main frame with menu 128, tool bar and
// status bar, and the document template 129 (the project document, its child frame and the report
// view). The program owns one application object; the application owns the rest
// (platform/ui/App.h). Each open project is a CVexaFrameDoc (frame_app/shell/VexaFrameDoc.h) shown in a
// report view (frame_app/shell/VexaFrameView.h). Command 57664 opens the About box.
#include <memory>

#include "platform/ui/App.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CVexaFrameApp : public CWinApp {
public:
    CVexaFrameApp();
    ~CVexaFrameApp() override;
    bool InitInstance() override;
    int ExitInstance() override;
    CDlgLibrary& GetDlgLibrary() { return m_dlgLibrary; }
    // The About box, modal.
    void OnAppAbout();

private:
    CDlgLibrary m_dlgLibrary;
    // The program's resources are the current module while it runs.
    std::unique_ptr<CResourceGuard> m_resources;
};

}  // namespace vx
