#pragma once
// The frame program's resources: its strings, the About box's template (100), the menus 128 (no
// document open) and 129 (a project open), tool bar 128 and accelerators 128. The program makes its
// windows from these tables; the lint and the dialog gallery walk the same module. Constant data:
// nothing here is ever changed or freed.
#include "platform/ui/ResourceModule.h"

namespace vx {

// The program's own commands (beside the platform's ids of platform/ui/CmdTarget.h).
enum : int {
    ID_PROJECT_DATA = 32771,
    ID_DOCUMENT_SETUP = 32772,
    ID_PAGE_SETUP = 32773,
    ID_ANALYSIS_FRAME = 32775,
    ID_FRAME_BUTTON = 32826,
    ID_READ_INPUT_FILE = 32835,
    ID_GENERATE_INPUT_FILE = 32836,
    ID_USERS_GUIDE = 32854,
    ID_REVISION_LOG = 32925,
    ID_VIEW_ERROR_FILE = 32926,
    ID_DOCUMENT_SETUP_BUTTON = 33047,
    ID_AUTO_UPDATE_BUTTON = 33048,
    ID_AUTO_UPDATE = 33049,
    ID_APP1_COMMANDS = 33063,
    ID_APP2_REFLINES = 33065,
    ID_GETTING_STARTED = 33066,
};

// Resource numbers of the program.
enum : int {
    IDR_FRAME_MAIN = 128,      // main-frame title, menu, tool bar and accelerators
    IDR_FRAME_DOCUMENT = 129,  // the document template's strings and its menu
    IDS_FRAME_APP_TITLE = 57344,
};

const CResourceModule& FrameResources();

}  // namespace vx
