// VexaDesign: the design program. With wxWidgets it shows its main window and runs until File
// Exit; "--version" prints its name and version.
#include "design_app/DesignApp.h"
#include "model/Version.h"
#include "platform/wx/ProgramMain.h"

int main(int argc, char** argv) {
    return vx::wx::ProgramMain<vx::CVexaDesignApp>(argc, argv, "VexaDesign", vx::kDesignAppVersion);
}
