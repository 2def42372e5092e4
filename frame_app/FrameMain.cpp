// VexaFrame: the frame program. With wxWidgets it shows its main window and runs until File
// Exit; "--version" prints its name and version.
#include <cstdio>
#include <cstring>

#include "model/Version.h"

#ifdef VEXA_HAVE_WX
#include <wx/wx.h>

#include "frame_app/FrameApp.h"
#include "platform/wx/WxHost.h"
#endif

int main(int argc, char** argv) {
#ifdef VEXA_HAVE_WX
    if (argc < 2 || std::strcmp(argv[1], "--version") != 0) {
        wxApp::SetInstance(new wxApp());
        int wxArgc = 1;
        if (!wxEntryStart(wxArgc, argv)) {
            std::fprintf(stderr, "VexaFrame: no display to show the program on\n");
            return 2;
        }
        int code = 0;
        {
            vx::wx::CWxHost host;
            vx::CVexaFrameApp app;
            if (app.InitInstance()) app.Run();
            code = app.ExitInstance();
        }
        wxEntryCleanup();
        return code;
    }
#else
    (void)argc, (void)argv;
#endif
    std::printf("%s\n", vx::kFrameAppVersion);
    return 0;
}
