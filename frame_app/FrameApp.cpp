// The frame program's start, in order (CVexaFrameApp::InitInstance):
// 1. The profile's recent-file list of 4 entries.
// 2. The dialog library, by name; when it is missing the library says so once and the program
//    goes on without it.
// 3. The document template 129 (project document, child frame, report view).
// 4. The main frame from resource 128 with its tool bar and status bar; failure ends the start.
//    Its creation asks for the splash window, which the program never enables; the splash's
//    filter is offered every message first.
// 5. A document named on the command line is opened after the start (ProgramMain).
// 6. The main window shown maximised.
#include "frame_app/FrameApp.h"

#include "frame_app/shell/AboutDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/SplashWnd.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "platform/Profile.h"

namespace vx {

namespace {

constexpr StatusRow kPanes[] = {
    {0, ""}, {ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}};

class CChildFrame : public CMDIChildWnd {};

class CMainFrame : public CMDIFrameWnd {
protected:
    int OnCreate() override {
        const ToolBarResource* bar = FrameResources().FindToolBar(IDR_FRAME_MAIN);
        if (!bar || !CreateToolBar(bar->buttons, bar->bitmap) || !CreateStatusBar(kPanes)) return -1;
        CSplashWnd::ShowSplashScreen(this);
        return 0;
    }
};

std::string ResourceText(int id) {
    std::string text;
    FrameResources().FindString(id, text);
    return text;
}

}  // namespace

CVexaFrameApp::CVexaFrameApp() : CWinApp(ResourceText(IDS_FRAME_APP_TITLE)) {
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

CVexaFrameApp::~CVexaFrameApp() = default;

bool CVexaFrameApp::InitInstance() {
    m_resources = std::make_unique<CResourceGuard>(FrameResources());
    SetAppMessageFilter([](const MSG& msg) { return CSplashWnd::PreTranslateAppMessage(msg); });
    SetProfileName("VexaFrame");
    LoadStdProfileSettings(4);
    m_dlgLibrary.Load();
    const CResourceModule& res = FrameResources();
    AddDocTemplate(std::make_unique<CDocTemplate>(
        IDR_FRAME_DOCUMENT, ResourceText(IDR_FRAME_DOCUMENT), res.FindMenu(IDR_FRAME_DOCUMENT)->rows,
        [this] {
            auto doc = std::make_unique<CVexaFrameDoc>();
            doc->SetDlgLibrary(&m_dlgLibrary);
            return doc;
        },
        [] { return std::make_unique<CChildFrame>(); },
        [] { return std::make_unique<CVexaFrameView>(); }));
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->LoadFrame(*this, IDR_FRAME_MAIN, ResourceText(IDR_FRAME_MAIN), res.FindMenu(IDR_FRAME_MAIN)->rows,
                          res.FindAccelerators(IDR_FRAME_MAIN)->rows))
        return false;
    SetMainFrame(std::move(frame));
    GetMainFrame()->ShowMaximized();
    return true;
}

void CVexaFrameApp::OnAppAbout() {
    CAboutDlg dlg(GetMainFrame());
    dlg.DoModal();
}

int CVexaFrameApp::ExitInstance() {
    m_dlgLibrary.Free();
    const int code = CWinApp::ExitInstance();
    m_resources.reset();
    return code;
}

}  // namespace vx
