// Menu 225, tool bar 228 and the templates of the design-calculations window and its dialogs.
// Keep the menu and the tool bar in their tabled order: ids, texts, tips, positions and
// separators are the user's (a tool button does what its menu item does).
#include "design_app/calculation/CalculationResources.h"

#include "design_app/calculation/CalculateDlg.h"
#include "design_app/calculation/CapacityChartDlg.h"
#include "design_app/calculation/ChartAttDlg.h"
#include "design_app/calculation/ChartLineDlg.h"
#include "design_app/calculation/ChartListDlg.h"
#include "design_app/calculation/ChartSetupDlg.h"
#include "design_app/calculation/ConvOptionsDlg.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/calculation/DesignListDlg.h"
#include "design_app/calculation/DesignSetupDlg.h"
#include "design_app/calculation/LoadcombSetupDlg.h"
#include "design_app/calculation/SectionSetupDlg.h"
#include "platform/DrawDC.h"
#include "platform/ui/ToolPictures.h"

namespace vx {

namespace {

using W = CDesignCalcDlg;

constexpr MenuRow kMenu225[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {0, nullptr},
    {W::ID_VIEW_ERROR_FILE, "View &Error file..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "D&esign Calculation"},
    {W::ID_SETUP, "&Setup..."},
    {W::ID_RUN, "&Run..."},
    {0, nullptr},
    {W::ID_CONVERGENCE, "Convergence settings..."},
    {0, nullptr},
    {W::ID_DELETE_RESULTS, "&Delete All Design Results"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Display"},
    {W::ID_LIST_RESULTS, "&List Results..."},
    {0, nullptr},
    {W::ID_COPY_TO_DOCUMENT, "Copy To Document"},
    {W::ID_LISTING_TO_FILE, "Listing To File..."},
    {W::ID_PRINT_LISTING, "Print Listing..."},
    {0, nullptr},
    {W::ID_UR, "UR"},
    {W::ID_VALUES, "Values"},
    {0, nullptr},
    {W::ID_MAX_ALL_SECTIONS, "Max All Sections"},
    {W::ID_MAX_ALL_COMBS, "Max All Loadcomb"},
    {0, nullptr},
    {32967, "Section N and M Summary"},
    {32968, "Section Add Moments"},
    {32957, "Section Slenderness"},
    {32956, "Concrete"},
    {32959, "Reinforcement"},
    {32960, "Tendon"},
    {32961, "Shear Reinforcement"},
    {32981, "Sub Area"},
    {32962, "Shear Area"},
    {32963, "Torsion Area"},
    {0, nullptr},
    {32987, "Section Forces"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_FINDER, "&Help Topics"},
    {0, nullptr},
    {kMenuPopup, "User's Guides"},
    {33064, "VexaDesign User's Guide..."},
    {33063, "App 1. - Ascii Command Input..."},
    {33065, "App 2. - Using Reference lines..."},
    {33066, "App 5. - Stochastic Wind Analysis..."},
    {kMenuEnd, nullptr},
    {0, nullptr},
    {ID_APP_ABOUT, "&About VexaDesign..."},
    {kMenuEnd, nullptr},
};

// Separators at positions 1, 4, 6, 10, 13, 16 and 27.
constexpr ToolRow kToolBar228[] = {
    {W::ID_SAVE_DOCUMENT, "Save Document", "Save Document"},
    {0, nullptr, nullptr},
    {W::ID_SETUP_BUTTON, "Setup for Design Calculations", "Setup for Design Calculations"},
    {W::ID_RUN_BUTTON, "RunDesign Calculations", "RunDesign Calculations"},
    {0, nullptr, nullptr},
    {W::ID_LIST_RESULTS_BUTTON, "Selections for Result Listing", "Selections for Result Listing"},
    {0, nullptr, nullptr},
    {W::ID_COPY_TO_DOCUMENT_BUTTON, "Send Listing to Document", "Send Listing to Document"},
    {W::ID_LISTING_TO_FILE_BUTTON, "Send Listing to File", "Send Listing to File"},
    {W::ID_PRINT_LISTING_BUTTON, "Print Listing", "Print Listing"},
    {0, nullptr, nullptr},
    {W::ID_UR_BUTTON, "List as Utilization Ratios", "List as Utilization Ratios"},
    {W::ID_VALUES_BUTTON, "List as Values", "List as Values"},
    {0, nullptr, nullptr},
    {W::ID_MAX_ALL_SECTIONS_BUTTON, "Max per loadcombination", "Max per loadcombination"},
    {W::ID_MAX_ALL_COMBS_BUTTON, "Max per section", "Max per section"},
    {0, nullptr, nullptr},
    {32971, "List Section Axial and Bending Summary", "List Section Axial and Bending Summary"},
    {32972, "List Additional Moments", "List Additional Moments"},
    {32973, "List Slenderness Effects", "List Slenderness Effects"},
    {32955, "List Concrete Results", "List Concrete Results"},
    {32974, "List Reinforcement Results", "List Reinforcement Results"},
    {32954, "List Tendon Results", "List Tendon Results"},
    {32975, "List Shear Reinforcement results", "List Shear Reinforcement results"},
    {32980, "List Sub Area Results", "List Sub Area Results"},
    {32976, "List Shear Area Results", "List Shear Area Results"},
    {32977, "List Torsion Area Results", "List Torsion Area Results"},
    {0, nullptr, nullptr},
    {32986, "List Section Forces", "List Section Forces"},
};

using K = CCapacityChartDlg;

constexpr MenuRow kMenu154[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Chart"},
    {K::ID_NEW_MN, "New M&N-Chart..."},
    {K::ID_NEW_MK, "New M&C-Chart..."},
    {K::ID_NEW_MM, "New M&M-Chart..."},
    {K::ID_NEW_ME, "New M&E-Chart..."},
    {0, nullptr},
    {K::ID_DELETE, "&Delete"},
    {K::ID_MODIFY, "&Modify..."},
    {0, nullptr},
    {K::ID_VIEW_LISTING, "&View Listing..."},
    {K::ID_PRINT, "&Print..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Display"},
    {K::ID_ATTRIBUTES, "&Attributes..."},
    {0, nullptr},
    {K::ID_PLOT_MX, "Plot Mx"},
    {K::ID_PLOT_MY, "Plot My"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_FINDER, "&Help Topics"},
    {0, nullptr},
    {kMenuPopup, "User's Guides"},
    {33064, "VexaDesign User's Guide..."},
    {33063, "App 1. - Ascii Command Input..."},
    {33065, "App 2. - Using Reference lines..."},
    {kMenuEnd, nullptr},
    {0, nullptr},
    {ID_APP_ABOUT, "&About VexaDesign..."},
    {kMenuEnd, nullptr},
};

// Separators at positions 1, 4, 9 and 12; the tips are strings 32835, 32855, 32854, 33002, 33003,
// 33004, 32852, 33006 and 32837.
constexpr ToolRow kToolBar158[] = {
    {K::ID_SAVE_DOCUMENT, "Save document", "Save document"},
    {0, nullptr, nullptr},
    {K::ID_LISTING_BUTTON, "List chart results", "List chart results"},
    {K::ID_PRINT_BUTTON, "Print chart", "Print chart"},
    {0, nullptr, nullptr},
    {K::ID_NEW_MN_BUTTON, "Create New MN-Chart", "Create New MN-Chart"},
    {K::ID_NEW_MK_BUTTON, "Create New MC-Chart", "Create New MC-Chart"},
    {K::ID_NEW_MM_BUTTON, "Create New MM-Chart", "Create New MM-Chart"},
    {K::ID_NEW_ME_BUTTON, "Create New ME-Chart", "Create New ME-Chart"},
    {0, nullptr, nullptr},
    {K::ID_MODIFY_BUTTON, "Modify chart", "Modify chart"},
    {K::ID_DELETE_BUTTON, "Delete current chart", "Delete current chart"},
    {0, nullptr, nullptr},
    {K::ID_ATTRIBUTES_BUTTON, "Attributes", "Attributes"},
};

// The bars' pictures, one 16 x 15 cell a button in button order, each drawn from a few shapes that
// say what the button does so that neighbours can be told apart.

constexpr COLORREF kConcrete = RGB(176, 176, 176), kInk = RGB(0, 0, 0), kRed = RGB(200, 0, 0);

void PageWithLines(CDC& dc, int x) {
    using namespace toolpic;
    Page(dc, x + 2, 0, x + 14, 15);
    for (int y : {3, 6, 9, 12}) Line(dc, kInk, 1, {{x + 4, y}, {x + 12, y}});
}
void Concrete(CDC& dc, int x) { dc.FillSolidRect(CRect(x + 2, 1, x + 14, 14), kConcrete); }
void Palette(CDC& dc, int x) {
    using namespace toolpic;
    dc.FillSolidRect(CRect(x + 1, 2, x + 7, 7), RGB(220, 0, 0));
    dc.FillSolidRect(CRect(x + 9, 2, x + 15, 7), RGB(0, 160, 0));
    dc.FillSolidRect(CRect(x + 1, 9, x + 7, 14), RGB(0, 0, 220));
    dc.FillSolidRect(CRect(x + 9, 9, x + 15, 14), RGB(240, 200, 0));
}
void Cross(CDC& dc, int x) {
    using namespace toolpic;
    Line(dc, kRed, 2, {{x + 3, 2}, {x + 13, 12}});
    Line(dc, kRed, 2, {{x + 13, 2}, {x + 3, 12}});
}

// The design calculation window's bar: save (a disk), setup (a page with a tick), run (a green
// start arrow), the listing's selections (ticked boxes), to document (two pages), to file (a
// folder), print (a printer), as utilization ratios (a part-filled gauge), as values (a table),
// max per load combination (bars, the highest red), max per section (a beam with the governing
// section marked), then the listings: axial and bending summary (a section with its axial arrow
// and moment), additional moments (a moment diagram with its added part), slenderness (a buckled
// column), concrete (a concrete section), reinforcement (its bars), tendons (a draped tendon),
// shear reinforcement (stirrups), sub areas (a section cut into parts), shear areas (the web
// shaded), torsion areas (a hollow box with a turning arrow) and section forces (a cut element
// with its end forces).
void PaintToolStrip(CDC& dc, int, int cy) {
    using namespace toolpic;
    Clear(dc, 22, cy);
    int x = 0;
    Disk(dc, x);
    x += 16;  // setup
    Page(dc, x + 2, 0, x + 12, 14);
    Line(dc, RGB(0, 128, 0), 2, {{x + 5, 8}, {x + 7, 11}, {x + 14, 3}});
    x += 16;  // run
    Fill(dc, RGB(0, 160, 0), {{x + 4, 1}, {x + 13, 7}, {x + 4, 13}});
    x += 16;  // selections for the listing
    for (int y : {1, 6, 11}) {
        Box(dc, kInk, x + 1, y, x + 5, y + 4);
        Line(dc, RGB(0, 0, 160), 1, {{x + 7, y + 2}, {x + 15, y + 2}});
    }
    Line(dc, RGB(0, 128, 0), 1, {{x + 2, 3}, {x + 3, 4}, {x + 5, 0}});
    Line(dc, RGB(0, 128, 0), 1, {{x + 2, 13}, {x + 3, 14}, {x + 5, 10}});
    x += 16;  // to document
    Page(dc, x + 1, 1, x + 9, 11);
    Page(dc, x + 6, 4, x + 15, 15);
    Line(dc, RGB(0, 0, 160), 1, {{x + 8, 8}, {x + 13, 8}});
    Line(dc, RGB(0, 0, 160), 1, {{x + 8, 11}, {x + 13, 11}});
    x += 16;  // to file
    Fill(dc, RGB(200, 160, 40), {{x + 1, 3}, {x + 6, 3}, {x + 7, 5}, {x + 15, 5}, {x + 15, 13}, {x + 1, 13}});
    Line(dc, RGB(120, 90, 0), 1, {{x + 1, 6}, {x + 15, 6}});
    x += 16;  // print
    Printer(dc, x);
    x += 16;  // as utilization ratios
    Box(dc, kInk, x + 1, 4, x + 15, 11);
    dc.FillSolidRect(CRect(x + 2, 5, x + 11, 10), RGB(0, 170, 0));
    Line(dc, kRed, 1, {{x + 13, 2}, {x + 13, 13}});
    x += 16;  // as values
    Box(dc, kInk, x + 1, 1, x + 15, 14);
    for (int y : {5, 9}) Line(dc, kInk, 1, {{x + 1, y}, {x + 15, y}});
    Line(dc, kInk, 1, {{x + 8, 1}, {x + 8, 14}});
    x += 16;  // max per load combination
    dc.FillSolidRect(CRect(x + 1, 8, x + 4, 14), RGB(0, 0, 160));
    dc.FillSolidRect(CRect(x + 5, 2, x + 8, 14), kRed);
    dc.FillSolidRect(CRect(x + 9, 6, x + 12, 14), RGB(0, 0, 160));
    dc.FillSolidRect(CRect(x + 13, 10, x + 16, 14), RGB(0, 0, 160));
    x += 16;  // max per section
    Line(dc, kInk, 2, {{x, 10}, {x + 16, 10}});
    Line(dc, kRed, 2, {{x + 10, 1}, {x + 10, 14}});
    Fill(dc, kRed, {{x + 7, 4}, {x + 10, 0}, {x + 13, 4}});
    x += 16;  // axial and bending summary
    dc.FillSolidRect(CRect(x + 1, 3, x + 7, 14), kConcrete);
    Line(dc, RGB(0, 0, 200), 2, {{x + 4, 0}, {x + 4, 8}});
    dc.Arc(x + 7, 2, x + 16, 13, x + 11, 2, x + 11, 13);
    Fill(dc, RGB(0, 0, 200), {{x + 8, 11}, {x + 12, 11}, {x + 10, 14}});
    x += 16;  // additional moments
    Line(dc, kInk, 1, {{x + 1, 3}, {x + 15, 3}});
    Fill(dc, RGB(240, 150, 0), {{x + 1, 3}, {x + 4, 12}, {x + 8, 14}, {x + 12, 12}, {x + 15, 3}});
    Fill(dc, RGB(220, 60, 60), {{x + 1, 3}, {x + 4, 8}, {x + 8, 10}, {x + 12, 8}, {x + 15, 3}});
    x += 16;  // slenderness effects
    Fill(dc, kInk, {{x + 4, 0}, {x + 12, 0}, {x + 8, 2}});
    Fill(dc, kInk, {{x + 4, 14}, {x + 12, 14}, {x + 8, 12}});
    dc.Arc(x + 2, 1, x + 14, 14, x + 8, 14, x + 8, 1);
    Line(dc, RGB(160, 160, 160), 1, {{x + 8, 2}, {x + 8, 12}});
    x += 16;  // concrete results
    Concrete(dc, x);
    Box(dc, kInk, x + 2, 1, x + 14, 14);
    x += 16;  // reinforcement results
    Concrete(dc, x);
    for (int bx : {4, 8, 12}) {
        Dot(dc, kInk, x + bx - 1, 11, 1);
        Dot(dc, kInk, x + bx - 1, 3, 1);
    }
    x += 16;  // tendon results
    Concrete(dc, x);
    Line(dc, kRed, 2, {{x + 2, 4}, {x + 5, 9}, {x + 8, 11}, {x + 11, 9}, {x + 13, 4}});
    x += 16;  // shear reinforcement results
    Concrete(dc, x);
    for (int sx : {4, 8, 12}) Line(dc, kInk, 1, {{x + sx - 1, 2}, {x + sx - 1, 13}});
    x += 16;  // sub area results
    dc.FillSolidRect(CRect(x + 1, 1, x + 15, 5), RGB(120, 170, 220));
    dc.FillSolidRect(CRect(x + 6, 5, x + 10, 10), kConcrete);
    dc.FillSolidRect(CRect(x + 1, 10, x + 15, 14), RGB(220, 170, 120));
    x += 16;  // shear area results
    Box(dc, kInk, x + 1, 1, x + 15, 14);
    dc.FillSolidRect(CRect(x + 6, 2, x + 10, 13), RGB(120, 170, 220));
    Line(dc, kRed, 1, {{x + 3, 3}, {x + 3, 12}});
    Line(dc, kRed, 1, {{x + 12, 3}, {x + 12, 12}});
    x += 16;  // torsion area results
    Box(dc, RGB(96, 96, 96), x + 2, 2, x + 14, 13);
    Box(dc, RGB(96, 96, 96), x + 3, 3, x + 13, 12);
    {
        const CPen pen(PS_SOLID, 1, kRed);
        const CPen old = dc.SelectObject(pen);
        dc.Arc(x + 5, 4, x + 12, 11, x + 12, 7, x + 8, 4);
        dc.SelectObject(old);
    }
    Fill(dc, kRed, {{x + 9, 2}, {x + 9, 6}, {x + 6, 4}});
    x += 16;  // section forces
    Line(dc, RGB(0, 64, 128), 3, {{x + 4, 7}, {x + 12, 7}});
    Line(dc, kRed, 1, {{x, 7}, {x + 3, 7}});
    Fill(dc, kRed, {{x, 7}, {x + 3, 4}, {x + 3, 10}});
    Line(dc, kRed, 1, {{x + 13, 7}, {x + 16, 7}});
    Fill(dc, kRed, {{x + 15, 7}, {x + 12, 4}, {x + 12, 10}});
    Line(dc, RGB(0, 128, 0), 1, {{x + 8, 1}, {x + 8, 13}});
}

// A chart's axes (M across, the other quantity up) with a green plus: a new chart.
void NewChart(CDC& dc, int x) {
    using namespace toolpic;
    Line(dc, kInk, 1, {{x + 1, 0}, {x + 1, 14}, {x + 15, 14}});
    Line(dc, RGB(0, 150, 0), 1, {{x + 10, 2}, {x + 16, 2}});
    Line(dc, RGB(0, 150, 0), 1, {{x + 13, 0}, {x + 13, 5}});
}

// The capacity chart window's bar: save (a disk), list chart results (a page of lines), print (a
// printer), the four new charts (axes with a plus and the chart's own curve: the M-N dome, the
// falling M-C line, the M-M quarter circle and the M-E steps), modify (a pencil), delete (a red
// cross) and attributes (a palette).
void PaintChartToolStrip(CDC& dc, int, int cy) {
    using namespace toolpic;
    Clear(dc, 10, cy);
    Disk(dc, 0);
    PageWithLines(dc, 16);
    Printer(dc, 32);
    int x = 48;
    NewChart(dc, x);  // M-N
    Line(dc, kRed, 2, {{x + 2, 13}, {x + 5, 6}, {x + 9, 4}, {x + 12, 7}, {x + 13, 13}});
    x += 16;  // M-C
    NewChart(dc, x);
    Line(dc, kRed, 2, {{x + 2, 4}, {x + 13, 13}});
    x += 16;  // M-M
    NewChart(dc, x);
    {
        const CPen pen(PS_SOLID, 2, kRed);
        const CPen old = dc.SelectObject(pen);
        dc.Arc(x - 9, 3, x + 13, 25, x + 13, 14, x + 2, 3);
        dc.SelectObject(old);
    }
    x += 16;  // M-E
    NewChart(dc, x);
    Line(dc, kRed, 2, {{x + 2, 5}, {x + 6, 5}, {x + 6, 9}, {x + 10, 9}, {x + 10, 13}});
    x += 16;  // modify
    Line(dc, RGB(230, 180, 0), 4, {{x + 4, 11}, {x + 13, 2}});
    Fill(dc, kInk, {{x + 1, 14}, {x + 2, 10}, {x + 5, 13}});
    x += 16;  // delete
    Cross(dc, x);
    x += 16;  // attributes
    Palette(dc, x);
}

constexpr MenuResource kMenus[] = {{W::kMenuId, kMenu225}, {K::kMenuId, kMenu154}};
constexpr ToolBarResource kToolBars[] = {{W::kToolBarId, kToolBar228, W::kToolBarId},
                                         {K::kToolBarId, kToolBar158, K::kToolBarId}};
constexpr BitmapResource kBitmaps[] = {{W::kToolBarId, 16 * 22, 15, PaintToolStrip},
                                       {K::kToolBarId, 16 * 10, 15, PaintChartToolStrip}};
using S = CSectionSetupDlg;

// 35109 "Stat" is the report's; 35016, 35020 and 35022 are the program's shared button texts;
// 35013 "OK" and 35014 "Cancel" the program's, 35015 "Help" the cross-section window's and 128
// the platform's.
constexpr ResourceString kStrings[] = {
    {S::kStrDesignSection, "Design section (Rel. dist.):"},
    {S::kStrElementNo, "Element no.:"},
    {S::kStrRefLineNo, "Reference line no.:"},
    {S::kStrStationNo, "Station no.:"},
    {S::kStrAll, "All"},
    {S::kStrFrom, "From"},
    {S::kStrTo, "To"},
    {S::kStrSect, "Sect"},
    {S::kStrCannotMix, S::kCannotMixText},
    {41172, CCalculateDlg::kNothingToProcess},
    {CDesignSetupDlg::kStrAskApply, CDesignSetupDlg::kAskApplyText},
    {CDesignSetupDlg::kStrAskReplace, CDesignSetupDlg::kAskReplaceText},
    {S::kStrDeleteAll, "Delete all"},
    {S::kStrCaption, "Included sections in design check setup"},
    {S::kStrSelectSections, "Select sections"},
    {S::kStrByElement, "By element"},
    {S::kStrByRefLine, "By ref. line"},
    {S::kStrActualSections, "Actual sections"},
    {S::kStrIncludedSections, "Included sections"},
    {S::kStrAllElements, "<All elements>"},
    {S::kStrAllSections, "<All sections>"},
    {S::kStrAllSectionsOnLine0, "<All sections>"},
    {S::kStrAllStations, "<All stations>"},
    {kSelectResultsString, kSelectResultsText},
    // The chart dialogs.
    {35040, "Step"},
    {35041, "Print"},
    {35042, "Send to file"},
    {CChartAttDlg::kStrFromNotBelowTo, CChartAttDlg::kFromNotBelowToText},
    {CChartAttDlg::kStrStepNotPositive, CChartAttDlg::kStepNotPositiveText},
    {62330, "Chart attributes"},
    {62331, "Chart name:"},
    {62333, "Include in chart"},
    {62334, "Horizontal grid lines"},
    {62335, "Vertical grid lines"},
    {62336, "Axis setup"},
    {62337, "Text"},
    {62338, "Horizontal axis"},
    {62339, "Vertical axis"},
    {62340, "Position of axis:"},
    {62341, "Bottom-left"},
    {62342, "Origo"},
    {62354, "Chart listing"},
    {62380, "Chart line"},
    {62381, "Angle of neutral axis (Phi):"},
    {62382, "Axial force (N):"},
    {62383, "Level 1  (Approx. 15 points pr line)"},
    {62384, "Level 2  (Approx. 25 points pr line)"},
    {62385, "Level 3  (Approx. 45 points pr line)"},
    {62386, "Level 4  (Approx. 95 points pr line)"},
    // The capacity chart window and the chart set-up dialogs.
    {K::kStrCaption, "Capacity chart"},
    {62300, "MN-Chart"},
    {62301, "MK-Chart"},
    {62302, "MM-Chart"},
    {62303, "ME-Chart"},
    {K::kStrAskDelete, K::kAskDeleteText},
    {K::kStrNumberChanged, K::kNumberChangedText},
    {32835, "List chart results"},
    {32855, "Print chart"},
    {32854, "Create New MN-Chart"},
    {33002, "Create New MC-Chart"},
    {33003, "Create New MM-Chart"},
    {33004, "Create New ME-Chart"},
    {32852, "Modify chart"},
    {33006, "Delete current chart"},
    {32837, "Attributes"},
    {62310, "MN-chart setup"},
    {62311, "MK-chart setup"},
    {62312, "MM-chart setup"},
    {62313, "ME-chart setup"},
    {62314, "Select section"},
    {62315, "Limit state"},
    {62316, "Strain limits"},
    {62320, "Specify chart lines to calculate"},
    {62321, "Line"},
    {62322, "Phi"},
    {62323, "N"},
    {62324, "Points pr. line"},
    {35037, "New"},
    // The result kinds of the design result list, in item-code order.
    {63073, "N and M Summary"},
    {63075, "Additional Moments"},
    {63076, "Slenderness effekts"},
    {63077, "Concrete"},
    {63078, "Reinforcement"},
    {63079, "Tendons"},
    {63080, "Shear reinforcement"},
    {63081, "Sub areas"},
    {63082, "Shear Areas"},
    {63083, "Torsion area"},
    {63084, "Section forces"},
};

// The strings the dialogs' code asks for by number.
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, S::kStrAllElements},
    {ResourceKind::String, S::kStrAllSections},
    {ResourceKind::String, S::kStrAllSectionsOnLine0},
    {ResourceKind::String, S::kStrAllStations},
    {ResourceKind::String, S::kStrSect},
    {ResourceKind::String, S::kStrStat},
    {ResourceKind::String, S::kStrElementNo},
    {ResourceKind::String, S::kStrRefLineNo},
    {ResourceKind::String, S::kStrDesignSection},
    {ResourceKind::String, S::kStrStationNo},
    {ResourceKind::String, S::kStrCannotMix},
    {ResourceKind::String, CDesignSetupDlg::kStrAskApply},
    {ResourceKind::String, CDesignSetupDlg::kStrAskReplace},
    {ResourceKind::String, CChartAttDlg::kStrStepNotPositive},
    {ResourceKind::String, CChartAttDlg::kStrFromNotBelowTo},
    {ResourceKind::String, K::kStrCaption},
    {ResourceKind::String, 62300},
    {ResourceKind::String, 62301},
    {ResourceKind::String, 62302},
    {ResourceKind::String, 62303},
    {ResourceKind::String, K::kStrAskDelete},
    {ResourceKind::String, K::kStrNumberChanged},
    {ResourceKind::String, 63073},
    {ResourceKind::String, 63075},
    {ResourceKind::String, 63076},
    {ResourceKind::String, 63077},
    {ResourceKind::String, 63078},
    {ResourceKind::String, 63079},
    {ResourceKind::String, 63080},
    {ResourceKind::String, 63081},
    {ResourceKind::String, 63082},
    {ResourceKind::String, 63083},
    {ResourceKind::String, 63084},
};

}  // namespace

std::span<const DlgTemplate* const> CalculationTemplates() {
    static const DlgTemplate* const templates[] = {
        &CDesignCalcDlg::Template(),  &CCalculateDlg::Template(),     &CConvOptionsDlg::Template(),
        &CDesignSetupDlg::Template(), &CSectionSetupDlg::Template(),  &CLoadcombSetupDlg::Template(),
        &CDesignListDlg::Template(),  &CChartAttDlg::Template(),      &CChartLineDlg::Template(),
        &CChartListDlg::Template(),   &CCapacityChartDlg::Template(), &CMnSetupDlg::Template(),
        &CMkSetupDlg::Template(),     &CMmSetupDlg::Template(),       &CMeSetupDlg::Template()};
    return templates;
}

std::span<const MenuResource> CalculationMenus() { return kMenus; }
std::span<const ToolBarResource> CalculationToolBars() { return kToolBars; }
std::span<const BitmapResource> CalculationBitmaps() { return kBitmaps; }
std::span<const ResourceString> CalculationStrings() { return kStrings; }
std::span<const ResourceUse> CalculationUses() { return kUses; }

}  // namespace vx
