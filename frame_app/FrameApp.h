#pragma once
// The frame program's shell: the application object, its main frame with menu 128, tool bar and
// status bar, and the document template 129 (the project document, its child frame and the report
// view). The program owns one application object; the application owns the rest
// (platform/ui/App.h). The project document's roads and the report view's pages are not built
// yet: File New and File Open refuse with "not available yet" and leave the main window empty.
#include <memory>

#include "platform/ui/App.h"
#include "platform/ui/DlgLibrary.h"

namespace vx {

class CVexaFrameApp : public CWinApp {
public:
    CVexaFrameApp();
    ~CVexaFrameApp() override;
    bool InitInstance() override;
    int ExitInstance() override;
    CDlgLibrary& GetDlgLibrary() { return m_dlgLibrary; }

private:
    CDlgLibrary m_dlgLibrary;
};

}  // namespace vx
