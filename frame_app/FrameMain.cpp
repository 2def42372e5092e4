// VexaFrame: the frame program. With wxWidgets it shows its main window and runs until File
// Exit; "--version" prints its name and version.
#include "frame_app/FrameApp.h"
#include "model/Version.h"
#include "platform/wx/ProgramMain.h"

int main(int argc, char** argv) {
    return vx::wx::ProgramMain<vx::CVexaFrameApp>(argc, argv, "VexaFrame", vx::kFrameAppVersion);
}
