// The design program's start, in order (CVexaDesignApp::InitInstance); every end before step 8
// is silent:
// 1. The program's resources, its title for boxes, and the profile's recent-file list of 4.
// 2. The welcome dialog; anything but OK ends the start.
// 3. The document template 129 (design document, child frame, report view).
// 4. The main frame from resource 128 with its tool bar and status bar; failure ends the start.
// 5. The dialog library, by name; when it is missing the library says so once (the main frame
//    exists and does not show yet) and the program goes on without it.
// 6. The command line: the document it names is opened, as the frame program opens one
//    (CWinApp::OpenCommandLineDocument, after the start).
// 7. The main window shown maximised.
// 8. "LastBuild" = 1 in the profile's section "VexaDesign".
#include "design_app/DesignApp.h"

#include "design_app/shell/DesignResources.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "model/Structure.h"
#include "persistence/document/ProjectDocument.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace vx {

namespace {

enum : int {
    ID_PAGE_SETUP = 32773,
    ID_SAVE_DOCUMENT = 32879,
    ID_CAPACITY_CHART_WINDOW = 32915,
    ID_DESIGN_CALCULATION_WINDOW = 32925,
    ID_CROSS_SECTION_WINDOW = 32931,
    ID_DOCUMENT_SETUP_BUTTON = 33047,
    ID_AUTO_UPDATE_BUTTON = 33048,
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
    {ID_HELP_FINDER, "&Help Topics"},
    {0, nullptr},
    {ID_APP_ABOUT, "&About VexaDesign..."},
    {kMenuEnd, nullptr},
};

// Menu 129: while a document is open. The view handles the program's own commands
// (CVexaDesignView).
using V = CVexaDesignView;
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
    {V::ID_READ_INPUT_FILE, "&Read input file..."},
    {V::ID_GENERATE_INPUT_FILE, "&Generate input file..."},
    {V::ID_VIEW_ERROR_FILE, "View &Error file..."},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&View"},
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Options"},
    {V::ID_PAGE_SETUP, "&Page Setup..."},
    {V::ID_DOCUMENT_SETUP, "&Document Setup..."},
    {V::ID_AUTO_UPDATE, "&Auto Document Update "},
    {0, nullptr},
    {V::ID_PROJECT_DATA, "Project &Data..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Design"},
    {V::ID_MATERIAL_DATA, "&Material Data..."},
    {V::ID_DESIGN_PARAMETERS, "&Design Parameters..."},
    {0, nullptr},
    {V::ID_CROSS_SECTIONS, "&Cross Sections..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "Calculate"},
    {V::ID_CAPACITY_CHART, "&Capacity Chart..."},
    {V::ID_DESIGN_CALCULATIONS, "Design Calculations..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Window"},
    {ID_WINDOW_NEW, "&New Window"},
    {ID_WINDOW_CASCADE, "&Cascade"},
    {ID_WINDOW_TILE_HORZ, "&Tile"},
    {ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_FINDER, "&Help Topics"},
    {0, nullptr},
    {kMenuPopup, "User's Guides"},
    {V::ID_MANUAL_USERS_GUIDE, "VexaDesign User's Guide..."},
    {0, nullptr},
    {V::ID_MANUAL_COMMANDS, "App 1. - Ascii Command Input..."},
    {V::ID_MANUAL_REF_LINES, "App 2. - Using Reference lines..."},
    {V::ID_MANUAL_NS_EN_1992, "App 6. - Design Code NS-EN 1992-1-1"},
    {0, nullptr},
    {V::ID_MANUAL_REVISION_LOG, "Revision Log..."},
    {kMenuEnd, nullptr},
    {0, nullptr},
    {ID_APP_ABOUT, "&About VexaDesign..."},
    {kMenuEnd, nullptr},
};

// Tool bar 128, in slot order.
constexpr ToolRow kToolBar128[] = {
    {ID_FILE_NEW, "New", "Create a new document"},
    {ID_FILE_OPEN, "Open", "Open an existing document"},
    {ID_SAVE_DOCUMENT, "Save Document", "Save Document"},
    {0, nullptr, nullptr},
    {ID_FILE_PRINT, "Print", "Print the active document"},
    {ID_FILE_PRINT_PREVIEW, "Print Preview", "Display full pages"},
    {0, nullptr, nullptr},
    {ID_AUTO_UPDATE_BUTTON, "Automatic update", "Switch automatic update of document on/off"},
    {ID_DOCUMENT_SETUP_BUTTON, "Document setup", "Document setup"},
    {0, nullptr, nullptr},
    {ID_CROSS_SECTION_WINDOW, "Cross sections", "Open cross section window"},
    {ID_CAPACITY_CHART_WINDOW, "Capacity charts", "Open capacity chart window"},
    {ID_DESIGN_CALCULATION_WINDOW, "Design calculation", "Open design calculation window"},
    {0, nullptr, nullptr},
    {ID_APP_ABOUT, "About", "Display program information, version number and copyright"},
};

// Accelerators 128: the platform's usual set.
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

constexpr const char* kDocStrings = "\nUntitled\nVexaDesign\nVexaDesign Files (*.vmd)\n.vmd\n\n";

class CChildFrame : public CMDIChildWnd {};

class CMainFrame : public CMDIFrameWnd {
protected:
    // The tool bar's own pictures are bitmap 128 of the program's resources (DesignResources).
    int OnCreate() override { return CreateToolBar(kToolBar128, 128) && CreateStatusBar(kPanes) ? 0 : -1; }
};

}  // namespace

CVexaDesignApp::CVexaDesignApp() : CWinApp("VexaDesign") {
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

CVexaDesignApp::~CVexaDesignApp() = default;

bool CVexaDesignApp::InitInstance() {
    m_resources = std::make_unique<CResourceGuard>(DesignResources());
    SetProgramTitle("VexaDesign");
    SetProfileName("VexaDesign");
    LoadStdProfileSettings(4);
    CWelcomeDlg welcome;
    if (welcome.DoModal() != IDOK) return false;
    AddDocTemplate(std::make_unique<CDocTemplate>(
        129, kDocStrings, kMenu129, [this] { return std::make_unique<CVexaDesignDoc>(&m_dlgLibrary); },
        [] { return std::make_unique<CChildFrame>(); }, [this] { return std::make_unique<CVexaDesignView>(&m_dlgLibrary); }));
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->LoadFrame(*this, 128, "VexaDesign", kMenu128, kAccel128)) return false;
    SetMainFrame(std::move(frame));
    m_dlgLibrary.Load(m_dlgFolder);
    GetMainFrame()->ShowMaximized();
    WriteProfileString("VexaDesign", "LastBuild", "1");
    return true;
}

void CVexaDesignApp::OnAppAbout() {
    design::CAboutDlg dlg;
    dlg.DoModal();
}

int CVexaDesignApp::ExitInstance() {
    m_dlgLibrary.Free();
    const int code = CWinApp::ExitInstance();
    m_resources.reset();
    return code;
}

}  // namespace vx
