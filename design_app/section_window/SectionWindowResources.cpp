// The cross-section window's resources. Menu rows, separators and spellings are the window's own
// and are kept as they are ("Reaload Database" is the prompt the tool bar has always shown).
#include "design_app/section_window/SectionWindowResources.h"

#include "design_app/section_window/SectionDesignDlg.h"
#include "platform/DrawDC.h"

namespace vx {

namespace {

using S = CSectionDesignDlg;

// Holds the fixed tables behind the cross-section window (texts, two menus, a tool bar and the
// loads made of them) and draws the tool bar's pictures in code. The tables are compile-time
// constants private to this file; the span functions at the end hand them out, and
// DesignResources() copies their rows into the program's module. Tool bar and picture strip are
// tied together by position alone: the strip has one cell for each button, in the same order. A
// button added, moved or removed therefore needs the same change in the cell table and in the
// image count.
constexpr ResourceString kStrings[] = {
    {35015, "Help"},
    {35023, "Close"},
    {40012, "You must load or make a new cross section before you can add reinforcement."},
    {41171, "You cannot create sub areas for circular cross-sections!"},
    {62001, "Cross section design"},
    {62002, "Selected reference line:"},
    {62003, "Selected cross section:"},
    {62101, "Attributes"},
    {62102, "Attributes to include"},
    {62103, "Sect. point no."},
    {62104, "Panel no."},
    {62105, "Dimension lines"},
    {62107, "Coordinate values"},
    {62108, "Shear areas"},
    {62109, "Torsion area"},
    {62110, "Reinf. no."},
    {62111, "Reinf. diam."},
    {62112, "Reinforcement"},
    {62113, "Tendons"},
    {62114, "Tendon no."},
    {62115, "Tendon area"},
    {62116, "Legend"},
    {62117, "Sub areas"},
    {62121, "Specify scaling"},
    {62122, "Zooming attributes"},
    {62123, "Apply zooming on attribute"},
    {62124, "Do not apply zooming on attribute"},
    {62125, "Scaling factor:"},
    {62141, "Section at Refline no."},
    {62142, "Station no."},
    {62143, "Section no."},
    {62181, "Reinforcement and tendons"},
    {62450, "Sub- shear- and torsion areas"},
};

// Keep in the resource's order, separators where they stand.
constexpr MenuRow kMenu131[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {ID_FILE_CLOSE, "&Close"},
    {0, nullptr},
    {S::ID_READ_INPUT_FILE, "&Read input file..."},
    {S::ID_GENERATE_INPUT_FILE, "&Generate input file..."},
    {0, nullptr},
    {S::ID_VIEW_ERROR_FILE, "View &Error file..."},
    {0, nullptr},
    {S::ID_RELOAD_DATABASE, "Reload Database"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Display"},
    {S::ID_ZOOM_AREA, "&Zoom Area"},
    {S::ID_ZOOM_ALL, "Z&oom All"},
    {S::ID_ATTRIBUTES, "&Attributes..."},
    {0, nullptr},
    {S::ID_PRINT, "&Print..."},
    {S::ID_COPY_TO_DOCUMENT, "&Copy to document..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "Cross section"},
    {S::ID_ALIASES, "&Aliases..."},
    {0, nullptr},
    {S::ID_MATERIAL_DATA, "&Material Data..."},
    {S::ID_DESIGN_PARAMETERS, "&Design Parameters..."},
    {0, nullptr},
    {S::ID_GEOMETRY, "&Geometry..."},
    {S::ID_REINFORCEMENT, "&Reinforcement and Tendons..."},
    {S::ID_SHEAR_TORSION_AREAS, "&Shear and Torsion Areas..."},
    {0, nullptr},
    {S::ID_SECTION_FORCES, "Section &Forces..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "C&alculate"},
    {S::ID_DESIGN_CALCULATIONS, "&Design Calculations..."},
    {S::ID_CAPACITY_CHARTS, "&Capacity Charts..."},
    {0, nullptr},
    {S::ID_RUN_DESIGN_CALCULATIONS, "Run Design Calculations..."},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_FINDER, "&Help Topics"},
    {0, nullptr},
    {kMenuPopup, "User's Guides"},
    {CVexaDesignView::ID_MANUAL_USERS_GUIDE, "VexaDesign User's Guide..."},
    {CVexaDesignView::ID_MANUAL_COMMANDS, "App. 1 - Ascii Command Input..."},
    {CVexaDesignView::ID_MANUAL_REF_LINES, "App. 2 - Using Reference lines..."},
    {CVexaDesignView::ID_MANUAL_NS_EN_1992, "App. 6 - Design code NS-EN 1992-1-1..."},
    {kMenuEnd, nullptr},
    {0, nullptr},
    {CVexaDesignView::ID_MANUAL_REVISION_LOG_SECTION, "Revision Log..."},
    {ID_APP_ABOUT, "&About VexaDesign..."},
    {kMenuEnd, nullptr},
};

// The commands sit inside one outer popup, which the last kMenuEnd row closes. Zoom, geometry,
// reinforcement, areas, print and copy carry the same ids as in menu 131, so one handler can serve
// both menus. The attributes row differs: it has an id of its own, ID_ATTRIBUTES_CONTEXT.
constexpr MenuRow kMenu118[] = {
    {kMenuPopup, "Section"},
    {S::ID_ZOOM_AREA, "&Zoom Area"},
    {S::ID_ZOOM_ALL, "Z&oom All"},
    {0, nullptr},
    {S::ID_ATTRIBUTES_CONTEXT, "&Attributes..."},
    {S::ID_LIST, "&List..."},
    {0, nullptr},
    {S::ID_GEOMETRY, "&Geometry..."},
    {S::ID_REINFORCEMENT, "&Reinforcement and Tendons..."},
    {S::ID_SHEAR_TORSION_AREAS, "&Shear and Torsion Areas..."},
    {0, nullptr},
    {S::ID_PRINT, "&Print..."},
    {S::ID_COPY_TO_DOCUMENT, "&Copy to document..."},
    {kMenuEnd, nullptr},
};

// Tool bar 132: separators at positions 1, 4, 8, 11, 16 and 20; (tip, prompt).
constexpr ToolRow kToolBar132[] = {
    {S::ID_SAVE_DOCUMENT, "Save document", "Save Document"},
    {0, nullptr, nullptr},
    {S::ID_ZOOM_AREA_BUTTON, "Zoom area", "Zoom area"},
    {S::ID_ZOOM_ALL_BUTTON, "Zoom all", "Zoom all"},
    {0, nullptr, nullptr},
    {S::ID_ATTRIBUTES_BUTTON, "Drawing attributes", "Drawing attributes"},
    {S::ID_PRINT_BUTTON, "Print", "Print"},
    {S::ID_COPY_TO_DOCUMENT_BUTTON, "Copy display to document", "Copy display to document"},
    {0, nullptr, nullptr},
    {S::ID_MATERIAL_DATA_BUTTON, "Material data", "Material data"},
    {S::ID_DESIGN_PARAMETERS_BUTTON, "Design parameter sets", "Design parameter sets"},
    {0, nullptr, nullptr},
    {S::ID_GEOMETRY_BUTTON, "Cross section geometry", "Cross section geometry"},
    {S::ID_REINFORCEMENT_BUTTON, "Reinforcement and tendons", "Reinforcement and tendons"},
    {S::ID_SHEAR_TORSION_BUTTON, "Sub- shear- and torsion areas", "Sub- shear- and torsion areas"},
    {S::ID_SECTION_FORCES_BUTTON, "Section forces", "Section forces"},
    {0, nullptr, nullptr},
    {S::ID_CAPACITY_CHART_BUTTON, "Open capacity chart window", "Open capacity chart window"},
    {S::ID_DESIGN_CALC_BUTTON, "Open design calculation window", "Open design calculation window"},
    {S::ID_RUN_CALC_BUTTON, "Run design calculations", "Run design calculations"},
    {0, nullptr, nullptr},
    {S::ID_RELOAD_DATABASE_BUTTON, "Reload Database", "Reaload Database"},
    {S::ID_TOGGLE_LOCK, "Toggle lock frame analysis results", "Toggle consistence manager"},
};
// The tool bar table has 23 rows, 6 of them separators, which leaves 17 buttons. Separators take
// no picture, so this counts buttons and not rows. It sizes kCells, bounds the paint loop and sets
// the strip's width, and no compile-time check ties it to the table.
constexpr int kToolImages = 17;

// The buttons' pictures, one 16 x 15 cell each in button order: a small glyph per command.
void PaintToolStrip(CDC& dc, int, int) {
    struct Cell {
        COLORREF color;
        char glyph;  // 'd' disk, 'z' zoom box, 'a' whole, 'l' list, 'p' printer, 'c' copy, 'm'
                     // material, 'g' geometry, 'r' bars, 's' areas, 'f' forces, 'h' chart,
                     // 'k' calc, 'x' run, 'o' reload, 'L' lock
    };
    // Cell i belongs to the i-th button once separators are skipped. Material data stands at row 9
    // after three separators, so it takes cell 6, the 'm', which starts at x = 96. Glyph 'l'
    // serves both attributes and design parameters, told apart by colour. One entry too many does
    // not compile; one too few leaves a zeroed last cell, which draws no picture.
    static constexpr Cell kCells[kToolImages] = {
        {RGB(0, 0, 128), 'd'},   {RGB(0, 0, 0), 'z'},   {RGB(0, 0, 0), 'a'},     {RGB(0, 96, 0), 'l'},
        {RGB(64, 64, 64), 'p'},  {RGB(0, 0, 160), 'c'}, {RGB(128, 64, 0), 'm'},  {RGB(128, 0, 128), 'l'},
        {RGB(0, 0, 0), 'g'},     {RGB(200, 0, 0), 'r'}, {RGB(0, 128, 128), 's'}, {RGB(160, 0, 0), 'f'},
        {RGB(0, 0, 200), 'h'},   {RGB(0, 128, 0), 'k'}, {RGB(0, 160, 0), 'x'},   {RGB(0, 96, 160), 'o'},
        {RGB(128, 128, 0), 'L'},
    };
    for (int i = 0; i < kToolImages; ++i) {
        // Left edge of the cell. The shapes are placed relative to it and have to stay within its
        // 16 columns, as no clipping is set here to keep them out of the next button's picture.
        const int x = i * kToolImageWidth;
        const COLORREF c = kCells[i].color;
        const CPen pen(PS_SOLID, 1, c);
        const CPen oldPen = dc.SelectObject(pen);
        // With the hollow brush, Rectangle draws an outline only and leaves what was filled before
        // it visible. That is why the outlines below come after their fills.
        const CBrush oldBrush = dc.SelectStockBrush(NULL_BRUSH);
        switch (kCells[i].glyph) {
        case 'd':
            dc.FillSolidRect(CRect(x + 2, 1, x + 14, 14), c);
            dc.FillSolidRect(CRect(x + 4, 2, x + 12, 7), RGB(255, 255, 255));
            break;
        case 'z':
            dc.Rectangle(x + 2, 2, x + 12, 12);
            dc.MoveTo(x + 5, 7), dc.LineTo(x + 10, 7);
            dc.MoveTo(x + 7, 4), dc.LineTo(x + 7, 10);
            break;
        case 'a':
            dc.Rectangle(x + 1, 1, x + 15, 14);
            dc.Rectangle(x + 4, 4, x + 12, 11);
            break;
        case 'l':
            for (int y = 3; y < 13; y += 3) dc.FillSolidRect(CRect(x + 3, y, x + 13, y + 1), c);
            break;
        case 'p':
            dc.FillSolidRect(CRect(x + 1, 6, x + 15, 12), c);
            dc.FillSolidRect(CRect(x + 4, 2, x + 12, 6), RGB(255, 255, 255));
            dc.Rectangle(x + 4, 2, x + 12, 7);
            break;
        case 'c':
            dc.Rectangle(x + 2, 2, x + 10, 10);
            dc.Rectangle(x + 6, 5, x + 14, 13);
            break;
        case 'm':
            dc.FillSolidRect(CRect(x + 2, 3, x + 14, 12), RGB(190, 190, 190));
            dc.Rectangle(x + 2, 3, x + 14, 12);
            break;
        case 'g': {
            const CPoint box[] = {{x + 1, 3},   {x + 15, 3}, {x + 15, 6}, {x + 11, 6},
                                  {x + 10, 13}, {x + 6, 13}, {x + 5, 6},  {x + 1, 6}};
            dc.Polygon(box, 8);
            break;
        }
        case 'r':
            // Three bars side by side, each 4 wide: x + 2 to x + 6, x + 6 to x + 10 and x + 10 to
            // x + 14.
            for (int k = 0; k < 3; ++k) dc.Ellipse(x + 2 + 4 * k, 6, x + 6 + 4 * k, 10);
            break;
        case 's':
            dc.FillSolidRect(CRect(x + 2, 2, x + 8, 13), c);
            dc.Rectangle(x + 2, 2, x + 14, 13);
            break;
        case 'f':
            dc.MoveTo(x + 2, 7), dc.LineTo(x + 14, 7);
            dc.MoveTo(x + 11, 4), dc.LineTo(x + 14, 7);
            // The current position is still the arrow's tip (x + 14, 7), so the lower barb starts
            // there without another MoveTo.
            dc.LineTo(x + 11, 10);
            break;
        case 'h':
            dc.MoveTo(x + 2, 13), dc.LineTo(x + 2, 2);
            dc.MoveTo(x + 2, 13), dc.LineTo(x + 14, 13);
            // The box is a circle of radius 10 about the axes' origin (x + 2, 13). Arcs run
            // counterclockwise by default, so going from the right (x + 12, 13) to the top (x + 2,
            // 3) draws just the upper right quarter. The box reaches into the cell on the left and
            // below the strip, but the drawn part does not.
            dc.Arc(x - 8, 3, x + 12, 23, x + 12, 13, x + 2, 3);
            break;
        case 'k':
            dc.Rectangle(x + 3, 1, x + 13, 14);
            dc.FillSolidRect(CRect(x + 5, 3, x + 11, 6), c);
            break;
        case 'x': {
            const CPoint tri[] = {{x + 4, 2}, {x + 13, 7}, {x + 4, 12}};
            // Replaces the hollow brush so that the triangle is filled. The returned brush can be
            // dropped, because oldBrush still holds the one from before the switch and that is the
            // one put back.
            dc.SelectStockBrush(BLACK_BRUSH);
            dc.Polygon(tri, 3);
            break;
        }
        case 'o':
            dc.Arc(x + 2, 2, x + 14, 13, x + 14, 7, x + 8, 2);
            dc.MoveTo(x + 8, 2), dc.LineTo(x + 11, 0);
            break;
        case 'L':
            dc.Rectangle(x + 3, 7, x + 13, 14);
            // From the right side to the left, counterclockwise, gives the upper half of the
            // ellipse: the shackle. Its ends at row 7 meet the top of the body.
            dc.Arc(x + 5, 2, x + 11, 11, x + 11, 7, x + 5, 7);
            break;
        // A glyph without a case leaves its cell blank; the pen and brush are still put back
        // below.
        default: break;
        }
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}

constexpr MenuResource kMenus[] = {{S::kMenuId, kMenu131}, {S::kContextMenuId, kMenu118}};
constexpr ToolBarResource kToolBars[] = {{S::kToolBarId, kToolBar132, S::kToolBarId}};
// Listed under the tool bar's own id, the same one that ends the tool bar's row above.
// PaintToolStrip ignores the size it is called with and steps by these same constants, so the
// width here and the loop there change together.
constexpr BitmapResource kBitmaps[] = {{S::kToolBarId, kToolImages* kToolImageWidth, kToolImageHeight, PaintToolStrip}};
// Naming a load here does not supply the resource. The eight strings have their rows in kStrings,
// while templates 144 and 146 have none in this file, as dialog templates are gathered in
// DesignResources().
constexpr ResourceUse kUses[] = {
    {ResourceKind::Menu, S::kContextMenuId}, {ResourceKind::ToolBar, S::kToolBarId}, {ResourceKind::String, 40012},
    {ResourceKind::String, 41171},           {ResourceKind::String, 62001},          {ResourceKind::String, 62141},
    {ResourceKind::String, 62142},           {ResourceKind::String, 62143},          {ResourceKind::String, 62181},
    {ResourceKind::String, 62450},           {ResourceKind::Template, 144},          {ResourceKind::Template, 146},
};

}  // namespace

// The spans view constant arrays of static storage, so they stay valid for the whole run. Repeated
// calls give the same range, which callers rely on when they take begin() from one call and end()
// from another.
std::span<const ResourceString> SectionWindowStrings() { return kStrings; }
std::span<const MenuResource> SectionWindowMenus() { return kMenus; }
std::span<const ToolBarResource> SectionWindowToolBars() { return kToolBars; }
std::span<const BitmapResource> SectionWindowBitmaps() { return kBitmaps; }
std::span<const ResourceUse> SectionWindowUses() { return kUses; }

}  // namespace vx
