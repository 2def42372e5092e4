// The main function of a program with a main window. With wxWidgets it shows the window of App,
// hands it the command line (the frame program opens the document the first argument names, as
// File Open does; the design program opens nothing), and runs until File Exit; "--version", and a
// build without wxWidgets, print the program's name and version instead.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
            app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
            if (app.InitInstance()) {
                // A document that cannot be opened has said why; the program goes on without it.
                app.OpenCommandLineDocument();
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
