#pragma once
// Lets the window system and the layer deliver what is waiting to an application object shown
// through the wx binding, as the shell's on-screen tests need between two steps.
#include <wx/wx.h>

#include "platform/ui/App.h"

namespace vx::wxtest {

inline void Settle(CWinApp& app) {
    for (int i = 0; i < 40; ++i) {
        if (CWindowHost* host = GetWindowHost()) host->WaitForInput(5);
        PumpMessages();
        app.OnIdle(0);
        // GTK lays out and maps windows from its own loop.
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

}  // namespace vx::wxtest
