// The frame program's resource module. It lists every window's templates and strings, so it is a
// source of its own beside frame_app/shell/FrameResources.h: the windows include that header to reach
// the module, and the module's list of them would otherwise close a circle of includes.
#include "frame_app/shell/FrameResources.h"

#include <iterator>
#include <vector>

#include "frame_app/model_window/AttributesDesignDlg.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/EarthQuakeSpectraDlg.h"
#include "frame_app/model_window/FrameInputTables.h"
#include "frame_app/model_window/FrameViewDlg.h"
#include "frame_app/model_window/SectionStepDlg.h"
#include "frame_app/model_window/SelectDlg.h"
#include "frame_app/plots/PlotDialogResources.h"
#include "frame_app/plots/PlotSpecResources.h"
#include "frame_app/results/PostListDlg.h"
#include "frame_app/results/SolveResources.h"
#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/sheets/LoadCombPropSheet.h"
#include "frame_app/sheets/MiscPropSheet.h"
#include "frame_app/sheets/ModelPropSheet.h"
#include "frame_app/sheets/RefLinePropSheet.h"
#include "frame_app/sheets/TendonDesignDlg.h"
#include "frame_app/sheets/TendonPropSheet.h"
#include "frame_app/sheets/WindDetails.h"
#include "frame_app/sheets/WindSpectraDlg.h"
#include "frame_app/shell/AboutDlg.h"
#include "frame_app/shell/ReportDialogResources.h"
#include "platform/ui/App.h"

namespace vx {

namespace {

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
    {kMenuPopup, "User's Guides"},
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

// The main tool bar's own pictures (bitmap 128, one 16 x 15 cell a button in button order): the
// commands the window system has no picture for. Document setup: a page with a tick; automatic
// update: a page with a turning arrow; Frame: a portal frame on its supports.
void PaintMainToolStrip(CDC& dc, int, int) {
    // The strip is 11 cells of 16 pixels, 176 x 15 in all, one cell for each row of kToolBar128
    // with a command; its four separator rows take none. Cells 0 to 6 and 10 keep just this white
    // ground, because the code below draws in cells 7, 8 and 9 alone. The two int arguments are
    // unused, so the size comes from these constants and must agree with the bitmap entry in
    // FrameResources.
    dc.FillSolidRect(CRect(0, 0, 16 * 11, 15), RGB(255, 255, 255));
    // With the null brush, Rectangle draws the outline of a page and leaves its inside as it is.
    const CBrush oldBrush = dc.SelectStockBrush(NULL_BRUSH);
    // Draws the sheet shared by cells 7 and 8; x is the left edge of the cell. It selects and puts
    // back its own pen, so the caller can select the pen for its symbol before or after the call.
    auto page = [&dc](int x) {
        const CPen pen(PS_SOLID, 1, RGB(64, 64, 64));
        const CPen old = dc.SelectObject(pen);
        // Right and bottom edges are exclusive: for cell 7 (x = 112) the page takes columns 114 to
        // 123 and rows 0 to 13, which leaves a margin inside the 16 x 15 cell.
        dc.Rectangle(x + 2, 0, x + 12, 14);
        // The former pen goes back while the local one still exists, since a pen must not be
        // destroyed while it is selected. The three blocks below keep the same order.
        dc.SelectObject(old);
    };
    {  // 7: document setup
        // The cell number counts buttons without separators: New is 0, Print is 6, so Document
        // setup is 7. A button put in before it in kToolBar128 moves this number and those of the
        // two blocks below.
        const int x = 7 * 16;
        page(x);
        const CPen pen(PS_SOLID, 2, RGB(0, 128, 0));
        const CPen old = dc.SelectObject(pen);
        // The tick runs from (117, 8) down to (119, 11) and up to (126, 3). It is drawn after the
        // page and crosses its right edge, but ends within the cell, whose last column is 127.
        dc.MoveTo(x + 5, 8), dc.LineTo(x + 7, 11), dc.LineTo(x + 14, 3);
        dc.SelectObject(old);
    }
    {  // 8: automatic update
        const int x = 8 * 16;
        page(x);
        const CPen pen(PS_SOLID, 2, RGB(0, 0, 192));
        const CPen old = dc.SelectObject(pen);
        // The first four numbers are the box of the circle, the last four the points that set its
        // start (right side, halfway down) and its end (top).
        dc.Arc(x + 4, 3, x + 13, 12, x + 13, 7, x + 8, 3);
        // Both strokes of the arrow head start at (x + 13, 7), the start point of the arc, so the
        // head sits on the end of the curve. If the arc is moved, these two lines have to move
        // with it.
        dc.MoveTo(x + 13, 7), dc.LineTo(x + 15, 5);
        dc.MoveTo(x + 13, 7), dc.LineTo(x + 11, 5);
        dc.SelectObject(old);
    }
    {  // 9: the model window, a portal frame
        const int x = 9 * 16;
        const CPen pen(PS_SOLID, 2, RGB(0, 64, 128));
        const CPen old = dc.SelectObject(pen);
        // One path draws left column, beam and right column: up from row 12 to row 3, across from
        // x + 3 to x + 13, and down again.
        dc.MoveTo(x + 3, 12), dc.LineTo(x + 3, 3), dc.LineTo(x + 13, 3), dc.LineTo(x + 13, 12);
        dc.SelectObject(old);
        // The supports come after the columns and cover their feet at row 12. The right one ends
        // at x + 16 exclusive, which is 160 for cell 9, exactly the border of cell 10.
        dc.FillSolidRect(CRect(x + 1, 12, x + 6, 14), RGB(0, 128, 0));
        dc.FillSolidRect(CRect(x + 11, 12, x + 16, 14), RGB(0, 128, 0));
    }
    // The device context goes back to the caller with the brush it came with; the pens were put
    // back block by block.
    dc.SelectObject(oldBrush);
}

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

// The document string is a list of seven fields parted by line feeds, and the first field is
// empty. The fields are told apart by position, so the leading line feed must stay and a field
// without text still needs its separator. Among the report texts the same wording can stand under
// two numbers, as 63012 to 63015 and 63018 to 63021 do, so a text is identified by its number and
// not by its words.
constexpr ResourceString kStrings[] = {
    {IDR_FRAME_MAIN, "VexaFrame"},
    {IDR_FRAME_DOCUMENT,
     "\nUntitled\nVexaFrame\nVexaFrame Files (*.vmd)\n.vmd\nVexaFrame.Document\nVexaFrame Document"},
    {IDS_FRAME_APP_TITLE, "VexaFRAME"},
    {57345, kIdleMessage},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    // The calculation report's titles and texts (keep in number order).
    {63000, "        VexaFrame analysis document"},
    {63001, "Project data"},
    {63002, "Node data"},
    {63003, "Boundary conditions"},
    {63004, "Cross section geometry"},
    {63005, "Element data"},
    {63006, "Loads"},
    {63007, "Traffic line data"},
    {63008, "Traffic load data"},
    {63009, "Geomtry plots"},
    {63011, "Run statistics"},
    {63012, "Equilibrium check"},
    {63013, "Support reactions"},
    {63014, "Displacements"},
    {63015, "Section forces"},
    {63016, "Plots of analysis results"},
    {63017, "Ordinary loadcombinations"},
    {63018, "Equilibrium check"},
    {63019, "Support reactions"},
    {63020, "Displacements"},
    {63021, "Section forces"},
    {63022, "Plots of loadcombination results"},
    {63023, "Section forces for traffic loadcases"},
    {63024, "Analysis input and run statistics"},
    {63025, "No data entered\r\n"},
    {63026, "No results available\r\n"},
    {63027, "Sorted load combinations"},
    {63028, "Sorted combination lines"},
    {63029, "Sorted comb. line results"},
    {63030, "Page"},
    {63031, "Table of contents"},
    {63040, "Frame geometry and applied loads"},
    {63041, "Analysis results"},
    {63042, "Loadcombinations"},
};
// The model window's menus are taken by index, so a further one added to kModelWindowMenus needs
// an entry here too. IDR_FRAME_MAIN also numbers a string, a tool bar, an accelerator table and a
// bitmap; these are kept in separate tables and do not clash.
constexpr MenuResource kMenus[] = {{IDR_FRAME_MAIN, kMenu128}, {IDR_FRAME_DOCUMENT, kMenu129},
                                   kModelWindowMenus[0], kModelWindowMenus[1]};
// The last member of the first entry is the number under which FrameResources lists the bitmap
// painted by PaintMainToolStrip.
constexpr ToolBarResource kToolBars[] = {{IDR_FRAME_MAIN, kToolBar128, IDR_FRAME_MAIN}, kModelWindowToolBars[0],
                                         kModelWindowToolBars[1], kModelWindowToolBars[2],
                                         kTendonDesignToolBar};
// The key names after the tab in the menu texts are only display; the keys work through this
// table. A changed shortcut therefore has to be changed in both places.
constexpr AcceleratorResource kAccelerators[] = {{IDR_FRAME_MAIN, kAccel128}};

}  // namespace

// The tables and the module are function-local statics, built on the first call and shared by
// later ones. None of the functions called while they are built may call FrameResources itself,
// because entering the initialisation of a static again from within is undefined behaviour.
const CResourceModule& FrameResources() {
    // The list holds plain pointers and owns nothing, so each Template function must return a
    // reference to an object that lasts as long as the program, as CErrAndWarDlg does with its
    // file-level constant.
    static const std::vector<const DlgTemplate*> templates = [] {
        std::vector<const DlgTemplate*> all = {&CAboutDlg::Template(), &ModelWindowTemplate()};
        for (const DlgTemplate* t : ReportDialogTemplates()) all.push_back(t);
        // The model window's display dialogs.
        all.insert(all.end(), {&CFrameViewDlg::Template(), &CSelectDlg::Template(), &CAttributesFrameDlg::Template(),
                               &CAttributesDesignDlg::Template(), &CSectionStepDlg::Template()});
        // The earthquake spectra editor.
        all.push_back(&CEarthQuakeSpectraDlg::Template());
        // Each group of dialogs supplies its own list. A dialog added to one of these lists
        // arrives here by itself, while a new group needs a line of its own.
        for (const DlgTemplate* t : InputSheetTemplates()) all.push_back(t);
        for (const DlgTemplate* t : PlotDialogTemplates()) all.push_back(t);
        for (const DlgTemplate* t : PlotSpecDialogTemplates()) all.push_back(t);
        for (const DlgTemplate* t : LoadCombSheetTemplates()) all.push_back(t);
        for (const DlgTemplate* t : ModelSheetTemplates()) all.push_back(t);
        for (const DlgTemplate* t : TendonSheetTemplates()) all.push_back(t);
        // This dialog is entered singly, beside the list of the tendon sheet, and likewise has its
        // own strings and bitmaps further down.
        all.push_back(&CTendonDesignDlg::Template());
        for (const DlgTemplate* t : RefLineSheetTemplates()) all.push_back(t);
        for (const DlgTemplate* t : MiscSheetTemplates()) all.push_back(t);
        // The wind dialogs: basic wind speed with its factors, spectra with the listing's wind.
        for (const DlgTemplate* t : WindDetailsTemplates()) all.push_back(t);
        for (const DlgTemplate* t : WindSpectraTemplates()) all.push_back(t);
        // The solve dialogs, the dynamic-properties listing and the program information.
        for (auto list : {SolveAnalysisDialogTemplates(), SolveDialogTemplates(), ListDynPropDialogTemplates(),
                          ProgInfoDialogTemplates(), PostListDialogTemplates()})
            all.insert(all.end(), list.begin(), list.end());
        // The loop above runs over a braced list of five calls, which compiles only while all five
        // functions return the same type.
        return all;
    }();
    // The program's own strings, then those of its report dialogs and its model window.
    static const std::vector<ResourceString> strings = [] {
        // The entries are simply appended and their numbers are not compared, so a number used in
        // two lists would stand in the table twice. Each list has to keep to numbers of its own.
        std::vector<ResourceString> all(std::begin(kStrings), std::end(kStrings));
        for (const ResourceString& r : ReportDialogStrings()) all.push_back(r);
        all.insert(all.end(), std::begin(kModelWindowStrings), std::end(kModelWindowStrings));
        // Here and in the lines below the function is called twice, once for each end of the
        // range. Both calls must refer to the same lasting storage, such as a span over a static
        // array; a container returned by value would give iterators into two different
        // temporaries. The range-for loops call their function once and do not depend on this.
        all.insert(all.end(), InputSheetStrings().begin(), InputSheetStrings().end());
        all.insert(all.end(), LoadCombSheetStrings().begin(), LoadCombSheetStrings().end());
        all.insert(all.end(), ModelSheetStrings().begin(), ModelSheetStrings().end());
        all.insert(all.end(), TendonSheetStrings().begin(), TendonSheetStrings().end());
        all.insert(all.end(), TendonDesignStrings().begin(), TendonDesignStrings().end());
        all.insert(all.end(), RefLineSheetStrings().begin(), RefLineSheetStrings().end());
        all.insert(all.end(), SolveDialogStrings().begin(), SolveDialogStrings().end());
        all.insert(all.end(), PostListDialogStrings().begin(), PostListDialogStrings().end());
        all.insert(all.end(), PlotDialogStrings().begin(), PlotDialogStrings().end());
        all.insert(all.end(), PlotSpecDialogStrings().begin(), PlotSpecDialogStrings().end());
        return all;
    }();
    // The first list goes in through the vector's range constructor, with two calls that need the
    // same lasting storage as the string lists.
    static const std::vector<BitmapResource> bitmaps = [] {
        std::vector<BitmapResource> all(ReportDialogBitmaps().begin(), ReportDialogBitmaps().end());
        all.insert(all.end(), std::begin(kModelWindowBitmaps), std::end(kModelWindowBitmaps));
        // This bitmap is given by a paint function with its size, 176 x 15. A further button on
        // the main tool bar changes the 11 here and in the fill of PaintMainToolStrip together.
        all.push_back({IDR_FRAME_MAIN, 16 * 11, 15, PaintMainToolStrip});
        all.insert(all.end(), PlotDialogBitmaps().begin(), PlotDialogBitmaps().end());
        all.insert(all.end(), TendonSheetBitmaps().begin(), TendonSheetBitmaps().end());
        all.insert(all.end(), TendonDesignBitmaps().begin(), TendonDesignBitmaps().end());
        return all;
    }();
    // The module is declared after the three vectors it is built from, so it is constructed after
    // them and destroyed before them. The designated initialisers must follow the order in which
    // the members are declared.
    static const CResourceModule module({.name = "VexaFrame",
                                         .strings = strings,
                                         .templates = templates,
                                         .menus = kMenus,
                                         .toolBars = kToolBars,
                                         .accelerators = kAccelerators,
                                         .bitmaps = bitmaps});
    // The reference stays valid until the statics are destroyed at program end, so callers may
    // keep it.
    return module;
}

}  // namespace vx
