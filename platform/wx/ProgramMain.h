// The main function of a program with a main window. With wxWidgets it shows the window of App,
// opens the document named by the first argument (if any) as File Open does, and runs until File
// Exit; "--version", and a build without wxWidgets, print the program's name and version instead.
#pragma once

#include <cstdio>
#include <cstring>

#ifdef VEXA_HAVE_WX
#include <wx/wx.h>

#include "platform/wx/WxHost.h"
#endif

namespace vx::wx {

template <class App>
int ProgramMain(int argc, char** argv, const char* name, const char* version) {
#ifdef VEXA_HAVE_WX
    if (argc < 2 || std::strcmp(argv[1], "--version") != 0) {
        wxApp::SetInstance(new wxApp());
        int wxArgc = 1;
        if (!wxEntryStart(wxArgc, argv)) {
            std::fprintf(stderr, "%s: no display to show the program on\n", name);
            return 2;
        }
        int code = 0;
        {
            CWxHost host;
            App app;
            if (app.InitInstance()) {
                // A document that cannot be opened has said why; the program goes on without it.
                if (argc >= 2) app.OpenDocumentFile(argv[1]);
                app.Run();
            }
            code = app.ExitInstance();
        }
        wxEntryCleanup();
        return code;
    }
#else
    (void)argc, (void)argv, (void)name;
#endif
    std::printf("%s\n", version);
    return 0;
}

}  // namespace vx::wx
