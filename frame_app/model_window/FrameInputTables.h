#pragma once
// The model window's resources as data: menu 1, context menu 127, the command tool bar 314, the
// frame view tool bar 151, the section view tool bar 315 and the window's strings. The program's
// registration file (frame_app/shell/FrameResourceModule.cpp) lists them; the window (frame_app/model_window/FrameInput.h)
// is made from them through the module. Constant data: nothing here is ever changed or freed.
#include <span>

#include "frame_app/model_window/FrameInputIds.h"
#include "platform/DrawDC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

// Menu 1, the model window's menu bar.
inline constexpr MenuRow kModelWindowMenu[] = {
    {kMenuPopup, "F&ile"},
    {ID_MW_SAVE, "&Save"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {ID_MW_CLOSE, "&Close "},
    {0, nullptr},
    {ID_MW_READ_INPUT, "&Read input file..."},
    {ID_MW_GENERATE_INPUT, "&Generate input file..."},
    {0, nullptr},
    {32926, "View &error file..."},
    {0, nullptr},
    {ID_MW_RELOAD, "&Reload database..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Display"},
    {ID_MW_VISIBLE, "&Visible elements..."},
    {ID_MW_VIEW, "&View..."},
    {ID_MW_ATTRIBUTES, "&Attributes..."},
    {0, nullptr},
    {ID_MW_VIEW_FRAME, "View &frame..."},
    {ID_MW_VIEW_SECTIONS, "View &sections..."},
    {ID_MW_STEP_SECTIONS, "&Step sections..."},
    {0, nullptr},
    {ID_MW_PRINT, "&Print..."},
    {ID_MW_METAFILE, "Print &metafile (*.emf)"},
    {ID_MW_COPY_TO_DOC, "&Copy to document..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Preprocess"},
    {ID_MW_ALIASES, "&Aliases..."},
    {0, nullptr},
    {ID_MW_MATERIALS, "&Materials..."},
    {ID_MW_DESIGN_PAR, "&Design par..."},
    {kMenuPopup, "&Spectras..."},
    {ID_MW_WIND_SPECTRA, "&Wind spectras"},
    {ID_MW_QUAKE_SPECTRA, "&Earthquake spectras"},
    {kMenuEnd, nullptr},
    {0, nullptr},
    {ID_MW_REF_LINES, "&Reference Lines..."},
    {ID_MW_SECTIONS, "&Sections..."},
    {0, nullptr},
    {ID_MW_BUILD_GEOMETRY, "&Build model geometry..."},
    {ID_MW_TENDONS, "&Tendons..."},
    {ID_MW_LOAD_DATA, "&Load data..."},
    {ID_MW_MODELS, "Models and &analyses..."},
    {ID_MW_BUCKLING, "B&uckling data..."},
    {0, nullptr},
    {ID_MW_LIST, "&List..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Solve"},
    {ID_MW_SOLVE, "&Solve..."},
    {ID_MW_SOLVE_ANALYSIS, "&Solve analysis..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "P&ostprocess"},
    {ID_MW_LOADCOMBS, "&Loadcombinations..."},
    {ID_MW_COMB_TRACER, "&Combination tracer..."},
    {0, nullptr},
    {ID_MW_PLOT_RES, "&Plot analysis results..."},
    {ID_MW_PLOT_TRAF_POS, "Plot &traffic position..."},
    {0, nullptr},
    {ID_MW_PLOT_STEEL, "Plot &steel design results..."},
    {ID_MW_PLOT_CONCRETE, "Plot c&oncrete design results..."},
    {0, nullptr},
    {ID_MW_PLOT_SECT_RES, "Plot &section results..."},
    {ID_MW_LIST_RES, "List & results..."},
    {0, nullptr},
    {ID_MW_CLEAR_ALL, "Clear all..."},
    {ID_MW_LIST_DYN_PROPS, "List dynamic properties"},
    {0, nullptr},
    {ID_MW_CONCRETE_CALC, "C&oncrete design calculations..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_MW_HELP_TOPICS, "&Help topics..."},
    {0, nullptr},
    {kMenuPopup, "User's Guides"},
    {32854, "VexaFrame User's Guide..."},
    {33063, "App 1. - Ascii Command Input..."},
    {33065, "App 2. - Using Reference lines..."},
    {33066, "Getting started..."},
    {32925, "Revision Log..."},
    {kMenuEnd, nullptr},
    {0, nullptr},
    {ID_APP_ABOUT, "&About VexaFrame..."},
    {kMenuEnd, nullptr},
};

// Context menu 127: its first pop-up is shown.
inline constexpr MenuRow kModelWindowContextMenu[] = {
    {kMenuPopup, "Model"},
    {ID_MW_CONTEXT_LIST, "&List..."},
    {ID_MW_CONTEXT_VIEW, "&View..."},
    {ID_MW_CONTEXT_ATTRIBUTES, "&Attributes..."},
    {0, nullptr},
    {ID_MW_VIEW_FRAME, "View &frame..."},
    {ID_MW_VIEW_SECTIONS, "View &sections..."},
    {kMenuEnd, nullptr},
};

// Tool bar 314, in position order (21 positions, separators included).
inline constexpr ToolRow kModelWindowCommandBar[] = {
    {ID_MW_SAVE_BUTTON, "Save", "Save"},
    {0, nullptr, nullptr},
    {ID_MW_ATTRIBUTES_BUTTON, "Plot attributes", "Plot attributes"},
    {ID_MW_PRINT_BUTTON, "Print", "Print"},
    {ID_MW_COPY_BUTTON, "Copy to document", "Copy to document"},
    {0, nullptr, nullptr},
    {ID_MW_VIEW_FRAME_BUTTON, "View frame", "View frame"},
    {ID_MW_VIEW_SECTIONS_BUTTON, "View sections", "View sections"},
    {0, nullptr, nullptr},
    {ID_MW_SOLVE_BUTTON, "Solve", "Solve"},
    {0, nullptr, nullptr},
    {ID_MW_PLOT_RES_BUTTON, "Plot results", "Plot results"},
    {ID_MW_PLOT_TRAF_POS_BUTTON, "Plot traffic position results", "Plot traffic position results"},
    {ID_MW_PLOT_STEEL_BUTTON, "Plot steel design results", "Plot steel design results"},
    {ID_MW_PLOT_CONCRETE_BUTTON, "Plot concrete design results", "Plot concrete design results"},
    {ID_MW_PLOT_SECT_RES_BUTTON, "Plot section results", "Plot section results"},
    {0, nullptr, nullptr},
    {ID_MW_LIST_RES_BUTTON, "List results", "List results"},
    {0, nullptr, nullptr},
    {ID_MW_RELOAD_BUTTON, "Reload database!", "Reload database!"},
    {ID_MW_CLEAR_ALL_BUTTON, "Clear all loaded results!", "Clear all loaded results!"},
};

// Tool bar 151, the frame view's (23 positions); each tip is also the string of its command.
inline constexpr ToolRow kModelWindowFrameViewBar[] = {
    {33118, "Zoom in", "Zoom in"},
    {33105, "Zoom out", "Zoom out"},
    {33114, "Zoom marked area", "Zoom marked area"},
    {33115, "No zoom", "No zoom"},
    {0, nullptr, nullptr},
    {33106, "Z-Y-plane", "Z-Y-plane"},
    {33213, "X-Z plane", "X-Z plane"},
    {33214, "X-Y-plane", "X-Y-plane"},
    {33117, "View 1", "View 1"},
    {33104, "View 2", "View 2"},
    {33107, "Rotate +X", "Rotate +X"},
    {33110, "Rotate -X", "Rotate -X"},
    {33108, "Rotate +Y", "Rotate +Y"},
    {33109, "Rotate -Y", "Rotate -Y"},
    {33211, "Rotate +Z", "Rotate +Z"},
    {33209, "Rotate -Z", "Rotate -Z"},
    {33212, "No rotation", "No rotation"},
    {ID_MW_DYNAMIC_PAN, "Dynamic pan/rotation", "Dynamic pan/rotation"},
    {0, nullptr, nullptr},
    {33112, "Move left", "Move left"},
    {33113, "Move right", "Move right"},
    {33116, "Move up", "Move up"},
    {33111, "Move down", "Move down"},
};

// Tool bar 315, the section view's: its buttons sit where 151's first four do and show their tips.
inline constexpr ToolRow kModelWindowSectionViewBar[] = {
    {ID_MW_SECT_ZOOM_IN, "Zoom in", "Zoom in"},
    {ID_MW_SECT_ZOOM_OUT, "Zoom out", "Zoom out"},
    {ID_MW_SECT_ZOOM_AREA, "Zoom marked area", "Zoom marked area"},
    {ID_MW_SECT_NO_ZOOM, "No zoom", "No zoom"},
};

// The window's strings (keep in number order).
inline constexpr ResourceString kModelWindowStrings[] = {
    {ID_MW_DYNAMIC_PAN, "Dynamic pan/rotation"},
    {33104, "View 2"},
    {33105, "Zoom out"},
    {33106, "Z-Y-plane"},
    {33107, "Rotate +X"},
    {33108, "Rotate +Y"},
    {33109, "Rotate -Y"},
    {33110, "Rotate -X"},
    {33111, "Move down"},
    {33112, "Move left"},
    {33113, "Move right"},
    {33114, "Zoom marked area"},
    {33115, "No zoom"},
    {33116, "Move up"},
    {33117, "View 1"},
    {33118, "Zoom in"},
    {33209, "Rotate -Z"},
    {33211, "Rotate +Z"},
    {33212, "No rotation"},
    {33213, "X-Z plane"},
    {33214, "X-Y-plane"},
    {IDS_MW_TITLE, "Frame"},
    {62151, "Geometry input"},
    {62152, "Load input"},
    {62153, "Tendon input"},
    {62154, "Buckling and miscellaneous input"},
    {IDS_MW_CLOSE_QUESTION, "Do you want to save changes before closing the window?"},
    {IDS_MW_CLOSE_CAPTION, "Save"},
    {62810, "Ord. load comb."},
    {62850, "Reference Line Input"},
    {62880, "Models and analyses"},
};

// The tool bars' pictures: one short mark per button, in button order, on the strip's 16 x 15 cells.
inline constexpr const char* kCommandBarMarks[] = {"S", "At", "Pr", "Cd", "F", "X", "=", "R",
                                                   "Tr", "St", "Co", "Se", "L", "DB", "C"};
inline constexpr const char* kFrameViewBarMarks[] = {"+",  "-",  "[]", "1",  "ZY", "XZ", "XY", "V1", "V2", "+X", "-X",
                                                     "+Y", "-Y", "+Z", "-Z", "0",  "P",  "<",  ">",  "^",  "v"};
inline constexpr const char* kSectionViewBarMarks[] = {"+", "-", "[]", "1"};

inline void PaintToolMarks(CDC& dc, int cy, std::span<const char* const> marks) {
    CFont font;
    font.CreateFont(9, 0, 0, 0, 700, false, false, false, 0, 0, 0, 0, 0, "Sans");
    const CFont oldFont = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 128));
    const CPen pen(PS_SOLID, 1, RGB(128, 128, 128));
    const CPen oldPen = dc.SelectObject(pen);
    const CBrush oldBrush = dc.SelectStockBrush(NULL_BRUSH);
    int x = 0;
    for (const char* mark : marks) {
        dc.Rectangle(x + 1, 1, x + 15, cy - 1);
        CRect cell(x, 2, x + 16, cy - 1);
        dc.DrawText(mark, &cell, DT_CENTER);
        x += 16;
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}
inline void PaintCommandBar(CDC& dc, int, int cy) { PaintToolMarks(dc, cy, kCommandBarMarks); }
inline void PaintFrameViewBar(CDC& dc, int, int cy) { PaintToolMarks(dc, cy, kFrameViewBarMarks); }
inline void PaintSectionViewBar(CDC& dc, int, int cy) { PaintToolMarks(dc, cy, kSectionViewBarMarks); }

inline constexpr BitmapResource kModelWindowBitmaps[] = {
    {IDR_MW_COMMAND_BAR, 16 * 15, 15, PaintCommandBar},
    {IDR_MW_FRAME_VIEW_BAR, 16 * 21, 15, PaintFrameViewBar},
    {IDR_MW_SECTION_VIEW_BAR, 16 * 4, 15, PaintSectionViewBar},
};

inline constexpr MenuResource kModelWindowMenus[] = {{IDR_MW_MENU, kModelWindowMenu},
                                                     {IDR_MW_CONTEXT, kModelWindowContextMenu}};
inline constexpr ToolBarResource kModelWindowToolBars[] = {
    {IDR_MW_COMMAND_BAR, kModelWindowCommandBar, IDR_MW_COMMAND_BAR},
    {IDR_MW_FRAME_VIEW_BAR, kModelWindowFrameViewBar, IDR_MW_FRAME_VIEW_BAR},
    {IDR_MW_SECTION_VIEW_BAR, kModelWindowSectionViewBar, IDR_MW_SECTION_VIEW_BAR},
};

}  // namespace vx
