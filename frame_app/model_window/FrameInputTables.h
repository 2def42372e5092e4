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
#include "platform/ui/ToolPictures.h"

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

// The tool bars' pictures: one 16 x 15 cell a button, in button order, each drawn from a few
// shapes that say what the button does, so that neighbours can be told apart at a glance.
namespace toolpic {

// A turning arrow round an axis: the axis drawn in its colour (X across, Y upright, Z slanted),
// the arc's head on the left for the positive sense and on the right for the negative.
inline void Turn(CDC& dc, int x, char axis, bool positive) {
    const COLORREF ac = axis == 'X' ? RGB(200, 0, 0) : axis == 'Y' ? RGB(0, 150, 0) : RGB(0, 0, 200);
    if (axis == 'X') Line(dc, ac, 2, {{x + 1, 10}, {x + 15, 10}});
    if (axis == 'Y') Line(dc, ac, 2, {{x + 8, 2}, {x + 8, 14}});
    if (axis == 'Z') Line(dc, ac, 2, {{x + 2, 14}, {x + 14, 4}});
    const CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    const CPen old = dc.SelectObject(pen);
    dc.Arc(x + 2, 1, x + 14, 11, x + 14, 6, x + 2, 6);
    dc.SelectObject(old);
    if (positive)
        Fill(dc, RGB(0, 0, 0), {{x + 0, 5}, {x + 5, 5}, {x + 2, 9}});
    else
        Fill(dc, RGB(0, 0, 0), {{x + 11, 5}, {x + 16, 5}, {x + 14, 9}});
}

// A wire cube with one face (or, for the views, all three) shaded.
enum class Face { ZY, XZ, XY, View1, View2 };
inline void Cube(CDC& dc, int x, Face face) {
    const COLORREF edge = RGB(64, 64, 64), shade = RGB(255, 192, 64);
    // Front square (2..10, 5..13), back offset by (4, -4).
    if (face == Face::XZ || face == Face::View1) Fill(dc, shade, {{x + 2, 5}, {x + 10, 5}, {x + 10, 13}, {x + 2, 13}});
    if (face == Face::ZY || face == Face::View1)
        Fill(dc, face == Face::View1 ? RGB(220, 140, 40) : shade,
             {{x + 10, 5}, {x + 14, 1}, {x + 14, 9}, {x + 10, 13}});
    if (face == Face::XY || face == Face::View1)
        Fill(dc, face == Face::View1 ? RGB(255, 224, 160) : shade, {{x + 2, 5}, {x + 6, 1}, {x + 14, 1}, {x + 10, 5}});
    if (face == Face::View2) {
        // Seen from the other side: the side face on the left.
        Fill(dc, RGB(80, 160, 255), {{x + 6, 5}, {x + 14, 5}, {x + 14, 13}, {x + 6, 13}});
        Fill(dc, RGB(40, 100, 200), {{x + 2, 1}, {x + 6, 5}, {x + 6, 13}, {x + 2, 9}});
        Fill(dc, RGB(170, 210, 255), {{x + 2, 1}, {x + 10, 1}, {x + 14, 5}, {x + 6, 5}});
        Line(dc, edge, 1, {{x + 2, 1}, {x + 10, 1}, {x + 14, 5}, {x + 14, 13}, {x + 6, 13}, {x + 2, 9}, {x + 2, 1}});
        return;
    }
    Line(dc, edge, 1,
         {{x + 2, 5},
          {x + 10, 5},
          {x + 10, 13},
          {x + 2, 13},
          {x + 2, 5},
          {x + 6, 1},
          {x + 14, 1},
          {x + 14, 9},
          {x + 10, 13}});
    Line(dc, edge, 1, {{x + 10, 5}, {x + 14, 1}});
}

}  // namespace toolpic

// The command bar: save (a disk), plot attributes (a palette of colours), print (a printer), copy
// to document (two pages), view frame (a portal frame: element lines on node dots), view sections
// (a box section), solve (a green start arrow), plot results (a moment diagram under a beam), traffic
// position results (a lorry on a beam), steel design results (a steel I), concrete design results (a
// concrete section with its bars), section results (a section with its stress triangle), list results
// (a page of lines), reload database (a database with a turning arrow), clear all loaded results (a
// red cross).
inline void PaintCommandBar(CDC& dc, int, int cy) {
    using namespace toolpic;
    Clear(dc, 15, cy);
    int x = 0;
    Disk(dc, x);  // save
    x += 16;  // plot attributes
    dc.FillSolidRect(CRect(x + 1, 2, x + 7, 7), RGB(220, 0, 0));
    dc.FillSolidRect(CRect(x + 9, 2, x + 15, 7), RGB(0, 160, 0));
    dc.FillSolidRect(CRect(x + 1, 9, x + 7, 14), RGB(0, 0, 220));
    dc.FillSolidRect(CRect(x + 9, 9, x + 15, 14), RGB(240, 200, 0));
    x += 16;  // print
    Printer(dc, x);
    x += 16;  // copy to document
    Page(dc, x + 1, 1, x + 9, 11);
    Page(dc, x + 6, 4, x + 15, 15);
    Line(dc, RGB(0, 0, 160), 1, {{x + 8, 8}, {x + 13, 8}});
    Line(dc, RGB(0, 0, 160), 1, {{x + 8, 11}, {x + 13, 11}});
    x += 16;  // view frame
    Line(dc, RGB(0, 64, 128), 2, {{x + 3, 13}, {x + 3, 3}, {x + 13, 3}, {x + 13, 13}});
    for (CPoint p : {CPoint(x + 3, 3), CPoint(x + 13, 3), CPoint(x + 3, 13), CPoint(x + 13, 13)})
        Dot(dc, RGB(200, 0, 0), p.x, p.y, 1);
    x += 16;  // view sections
    Fill(dc, RGB(96, 96, 96), {{x + 1, 2}, {x + 15, 2}, {x + 12, 13}, {x + 4, 13}});
    Fill(dc, RGB(255, 255, 255), {{x + 4, 5}, {x + 12, 5}, {x + 10, 10}, {x + 6, 10}});
    x += 16;  // solve
    Fill(dc, RGB(0, 160, 0), {{x + 4, 1}, {x + 13, 7}, {x + 4, 13}});
    x += 16;  // plot results
    Line(dc, RGB(0, 0, 0), 1, {{x + 1, 4}, {x + 15, 4}});
    Fill(dc, RGB(220, 60, 60), {{x + 1, 4}, {x + 4, 10}, {x + 8, 12}, {x + 12, 10}, {x + 15, 4}});
    x += 16;  // traffic position results
    Line(dc, RGB(0, 0, 0), 1, {{x, 12}, {x + 16, 12}});
    dc.FillSolidRect(CRect(x + 2, 3, x + 11, 9), RGB(200, 100, 0));
    dc.FillSolidRect(CRect(x + 11, 5, x + 15, 9), RGB(120, 60, 0));
    Dot(dc, RGB(0, 0, 0), x + 4, 10, 1);
    Dot(dc, RGB(0, 0, 0), x + 12, 10, 1);
    x += 16;  // steel design results
    dc.FillSolidRect(CRect(x + 2, 1, x + 14, 4), RGB(40, 80, 160));
    dc.FillSolidRect(CRect(x + 7, 4, x + 9, 11), RGB(40, 80, 160));
    dc.FillSolidRect(CRect(x + 2, 11, x + 14, 14), RGB(40, 80, 160));
    x += 16;  // concrete design results
    dc.FillSolidRect(CRect(x + 2, 1, x + 14, 14), RGB(176, 176, 176));
    for (int bx : {4, 8, 12}) Dot(dc, RGB(0, 0, 0), x + bx - 1, 11, 1);
    x += 16;  // section results
    dc.FillSolidRect(CRect(x + 1, 1, x + 6, 14), RGB(128, 128, 128));
    Fill(dc, RGB(0, 120, 220), {{x + 8, 1}, {x + 15, 1}, {x + 8, 13}});
    Line(dc, RGB(0, 0, 0), 1, {{x + 8, 0}, {x + 8, 15}});
    x += 16;  // list results
    Page(dc, x + 2, 0, x + 14, 15);
    for (int y : {3, 6, 9, 12}) Line(dc, RGB(0, 0, 0), 1, {{x + 4, y}, {x + 12, y}});
    x += 16;  // reload database
    dc.FillSolidRect(CRect(x + 1, 4, x + 10, 13), RGB(200, 170, 60));
    Dot(dc, RGB(230, 200, 90), x + 5, 4, 2);
    Line(dc, RGB(0, 0, 200), 2, {{x + 12, 13}, {x + 12, 3}});
    Fill(dc, RGB(0, 0, 200), {{x + 9, 4}, {x + 12, 0}, {x + 15, 4}});
    x += 16;  // clear all loaded results
    Line(dc, RGB(200, 0, 0), 2, {{x + 3, 2}, {x + 13, 12}});
    Line(dc, RGB(200, 0, 0), 2, {{x + 13, 2}, {x + 3, 12}});
}

// The frame view's bar: the four zooms (a glass with a plus, a minus, over a marked area, with
// a one for no zoom), the three planes and the two views (a cube with the plane's face shaded, or
// all faces from one side or the other), the six turns (an arrow round the axis, head on the side of
// its sense), no rotation (the three axes), dynamic pan/rotation (a four-way arrow) and the four
// moves (an arrow each way).
inline void PaintZoomCells(CDC& dc) {
    using namespace toolpic;
    Glass(dc, 0, '+');
    Glass(dc, 16, '-');
    const CPen dash(PS_DOT, 1, RGB(0, 0, 0));
    const CPen old = dc.SelectObject(dash);
    const CBrush oldBrush = dc.SelectStockBrush(NULL_BRUSH);
    dc.Rectangle(32, 0, 48, 15);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
    Glass(dc, 33, ' ');
    Glass(dc, 48, '1');
}
inline void PaintFrameViewBar(CDC& dc, int, int cy) {
    using namespace toolpic;
    Clear(dc, 21, cy);
    PaintZoomCells(dc);
    int x = 4 * 16;
    for (Face f : {Face::ZY, Face::XZ, Face::XY, Face::View1, Face::View2}) Cube(dc, x, f), x += 16;
    for (char axis : {'X', 'Y', 'Z'}) {
        Turn(dc, x, axis, true), x += 16;
        Turn(dc, x, axis, false), x += 16;
    }
    Line(dc, RGB(200, 0, 0), 2, {{x + 4, 11}, {x + 15, 11}});  // no rotation
    Line(dc, RGB(0, 150, 0), 2, {{x + 4, 11}, {x + 4, 0}});
    Line(dc, RGB(0, 0, 200), 2, {{x + 4, 11}, {x + 0, 15}});
    x += 16;  // dynamic pan/rotation
    Line(dc, RGB(0, 0, 0), 1, {{x + 8, 2}, {x + 8, 13}});
    Line(dc, RGB(0, 0, 0), 1, {{x + 2, 7}, {x + 13, 7}});
    Fill(dc, RGB(0, 0, 0), {{x + 8, 0}, {x + 11, 3}, {x + 5, 3}});
    Fill(dc, RGB(0, 0, 0), {{x + 8, 14}, {x + 11, 11}, {x + 5, 11}});
    Fill(dc, RGB(0, 0, 0), {{x + 0, 7}, {x + 3, 4}, {x + 3, 10}});
    Fill(dc, RGB(0, 0, 0), {{x + 15, 7}, {x + 12, 4}, {x + 12, 10}});
    x += 16;
    const COLORREF move = RGB(0, 96, 160);
    Arrow(dc, x, -1, 0, move), x += 16;
    Arrow(dc, x, 1, 0, move), x += 16;
    Arrow(dc, x, 0, -1, move), x += 16;
    Arrow(dc, x, 0, 1, move);
}
inline void PaintSectionViewBar(CDC& dc, int, int cy) {
    toolpic::Clear(dc, 4, cy);
    PaintZoomCells(dc);
}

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
