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

// One short mark per button, in button order, on the strip's 16 x 15 cells.
constexpr const char* kChartMarks[] = {"S", "L", "P", "MN", "MC", "MM", "ME", "Mo", "D", "A"};
constexpr const char* kMarks[] = {"S",  "Se", "R",  "L", "D",  "F", "P",  "UR", "V",  "MS", "MC",
                                  "NM", "AM", "SL", "C", "Re", "T", "Sr", "Sa", "Sh", "To", "SF"};

void PaintMarks(CDC& dc, int cy, std::span<const char* const> marks) {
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

void PaintToolStrip(CDC& dc, int, int cy) { PaintMarks(dc, cy, kMarks); }
void PaintChartToolStrip(CDC& dc, int, int cy) { PaintMarks(dc, cy, kChartMarks); }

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
