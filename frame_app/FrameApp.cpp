// The frame program's start, in order (CVexaFrameApp::InitInstance):
// 1. The profile's recent-file list of 4 entries.
// 2. The dialog library, by name; when it is missing the library says so once and the program
//    goes on without it.
// 3. The document template 129 (project document, child frame, report view).
// 4. The main frame from resource 128 with its tool bar and status bar; failure ends the start.
// 5. A document named on the command line is opened after the start (ProgramMain).
// 6. The main window shown maximised.
#include "frame_app/FrameApp.h"

#include "model/Version.h"
#include "persistence/ProjectDocument.h"
#include "platform/Profile.h"

namespace vx {

namespace {

// Commands of the program's own (beside the platform's ids).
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

// Menu 128: while no document is open.
constexpr MenuRow kMenu128[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {0, nullptr},
    {ID_FILE_MRU_FILE1, "Recent File"},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&View"},
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_INDEX, "&Index"},
    {ID_HELP_FINDER, "&Help Topics"},
    {0, nullptr},
    {ID_APP_ABOUT, "&About VexaFrame..."},
    {kMenuEnd, nullptr},
};

// Menu 129: while a document is open.
constexpr MenuRow kMenu129[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {ID_FILE_CLOSE, "&Close"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {0, nullptr},
    {ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {0, nullptr},
    {ID_FILE_MRU_FILE1, "Recent File"},
    {0, nullptr},
    {ID_READ_INPUT_FILE, "&Read input file..."},
    {ID_GENERATE_INPUT_FILE, "&Generate input file..."},
    {ID_VIEW_ERROR_FILE, "View &error file..."},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&View"},
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Options"},
    {ID_PAGE_SETUP, "&Page setup"},
    {ID_DOCUMENT_SETUP, "&Document setup"},
    {ID_AUTO_UPDATE, "&Auto document update "},
    {ID_PROJECT_DATA, "Project &data"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Analysis"},
    {ID_ANALYSIS_FRAME, "&Frame..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Window"},
    {ID_WINDOW_NEW, "&New Window"},
    {ID_WINDOW_CASCADE, "&Cascade"},
    {ID_WINDOW_TILE_HORZ, "&Tile"},
    {ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_INDEX, "&Index"},
    {ID_HELP_FINDER, "&Help Topics"},
    {0, nullptr},
    {kMenuPopup, "User' Guides"},
    {ID_USERS_GUIDE, "VexaFrame User's Guide..."},
    {ID_APP1_COMMANDS, "App 1. - Ascii Command Input..."},
    {ID_APP2_REFLINES, "App 2. - Using Reference lines..."},
    {ID_GETTING_STARTED, "Getting started..."},
    {ID_REVISION_LOG, "Revision Log..."},
    {kMenuEnd, nullptr},
    {0, nullptr},
    {ID_APP_ABOUT, "&About VexaFrame..."},
    {kMenuEnd, nullptr},
};

// Tool bar 128, in button order.
constexpr ToolRow kToolBar128[] = {
    {ID_FILE_NEW, "New", "Create a new document"},
    {ID_FILE_OPEN, "Open", "Open an existing document"},
    {ID_FILE_SAVE, "Save", "Save the active document"},
    {0, nullptr, nullptr},
    {ID_EDIT_CUT, "Cut", "Cut the selection and put it on the Clipboard"},
    {ID_EDIT_COPY, "Copy", "Copy the selection and put it on the Clipboard"},
    {ID_EDIT_PASTE, "Paste", "Insert Clipboard contents"},
    {ID_FILE_PRINT, "Print", "Print the active document"},
    {0, nullptr, nullptr},
    {ID_DOCUMENT_SETUP_BUTTON, "Document setup", "Choose what the document includes"},
    {ID_AUTO_UPDATE_BUTTON, "Auto document update", "Switch automatic update of the document on or off"},
    {0, nullptr, nullptr},
    {ID_FRAME_BUTTON, "Frame", "Open the model window"},
    {0, nullptr, nullptr},
    {ID_APP_ABOUT, "About", "Display program information, version number and copyright"},
};

// Accelerators 128.
constexpr AccelRow kAccel128[] = {
    {FCONTROL, 'N', ID_FILE_NEW},     {FCONTROL, 'O', ID_FILE_OPEN},
    {FCONTROL, 'S', ID_FILE_SAVE},    {FCONTROL, 'P', ID_FILE_PRINT},
    {FCONTROL, 'Z', ID_EDIT_UNDO},    {FALT, VK_BACK, ID_EDIT_UNDO},
    {FCONTROL, 'X', ID_EDIT_CUT},     {FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FCONTROL, 'C', ID_EDIT_COPY},    {FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FCONTROL, 'V', ID_EDIT_PASTE},   {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {0, VK_F6, ID_NEXT_PANE},         {FSHIFT, VK_F6, ID_PREV_PANE},
    {FSHIFT, VK_F1, ID_CONTEXT_HELP}, {0, VK_F1, ID_HELP},
};

constexpr StatusRow kPanes[] = {
    {0, ""}, {ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}};

constexpr const char* kDocStrings =
    "\nUntitled\nVexaFrame\nVexaFrame Files (*.vmd)\n.vmd\nVexaFrame.Document\nVexaFrame Document";

class CChildFrame : public CMDIChildWnd {};

// The report view: until the report's pages come, the project's summary.
class CVexaFrameView : public CView {
public:
    void OnDraw(CDC& dc) override { DrawDocumentSummary(dc, dynamic_cast<CProjectDocument*>(GetDocument())); }
};

class CMainFrame : public CMDIFrameWnd {
protected:
    int OnCreate() override { return CreateToolBar(kToolBar128) && CreateStatusBar(kPanes) ? 0 : -1; }
};

}  // namespace

CVexaFrameApp::CVexaFrameApp() : CWinApp("VexaFRAME") {}

CVexaFrameApp::~CVexaFrameApp() = default;

bool CVexaFrameApp::InitInstance() {
    SetProfileName("VexaFrame");
    LoadStdProfileSettings(4);
    m_dlgLibrary.Load();
    AddDocTemplate(std::make_unique<CDocTemplate>(
        129, kDocStrings, kMenu129,
        [] {
            return std::make_unique<CProjectDocument>(2, kFrameAppVersion,
                                                      "A new VexaFrame project is not available yet.");
        },
        [] { return std::make_unique<CChildFrame>(); }, [] { return std::make_unique<CVexaFrameView>(); }));
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->LoadFrame(*this, 128, "VexaFrame", kMenu128, kAccel128)) return false;
    SetMainFrame(std::move(frame));
    GetMainFrame()->ShowMaximized();
    return true;
}

int CVexaFrameApp::ExitInstance() {
    m_dlgLibrary.Free();
    return CWinApp::ExitInstance();
}

}  // namespace vx
