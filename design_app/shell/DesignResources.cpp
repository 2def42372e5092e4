// The registration of the design program's resources (its own file, so that the dialogs do not
// include the list of all of them).
#include "design_app/shell/DesignResources.h"

#include <vector>

#include "design_app/SharedButtonStrings.h"
#include "design_app/calculation/CalculationResources.h"
#include "design_app/geometry_sheet/GeometrySheetResources.h"
#include "design_app/parameter_sheet/ParamSheetResources.h"
#include "design_app/reinforcement_sheet/ReinfSheetResources.h"
#include "design_app/report/ReportText.h"
#include "design_app/section_dialogs/SectionDialogResources.h"
#include "design_app/section_sheets/AreaSheetResources.h"
#include "design_app/section_sheets/ReinfTypeResources.h"
#include "design_app/section_sheets/ShearReinfResources.h"
#include "design_app/section_window/AttributesDlg.h"
#include "design_app/section_window/PlotToDoc.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/section_window/SectionWindowResources.h"
#include "design_app/shell/DocSetupDlg.h"
#include "design_app/shell/PageDlg.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/small_dialogs/SmallDialogResources.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawDC.h"

namespace vx {

namespace {

// Gathers the resources of the whole design program into one CResourceModule. The texts, pictures
// and loads that belong to the program itself are tables here, and the pictures are drawn by small
// paint functions that the bitmap table names. DesignResources() joins these tables with the ones
// that the windows, sheets and dialogs hand out, and builds the module from the joined lists. A
// new dialog family has to be added to each list it has rows for, since the lists are joined
// separately.
constexpr ResourceString kStrings[] = {
    {35013, "OK"},
    {35014, "Cancel"},
    {35138, "Specify"},
    {41102, "Minimum 4 section points must be defined!"},
    {62091, "Error and warning messages"},
    {62092, "Error messages"},
    {62093, "Warning messages"},
    {62144, "Copy plot to document"},
    {62145, "Text to plot:"},
    {62146, "Edit plot text"},
    {62147, "Copy chart to document"},
    {62940, "Front Page"},
    {62941, "Table of Contents"},
    {62942, "Project Data"},
    {62943, "Material Types"},
    {62944, "Design Parameters"},
    {62945, "Reference Lines"},
    {62946, "Cross Sections"},
    {62947, "Reinforcement Types"},
    {62948, "Capacity Charts"},
    {62949, "Results from Design Calculations"},
    {62950, "Document setup"},
    {62951, "Identification"},
    {62952, "Concrete Grades"},
    {62953, "Ordinary Reinforcement Steel"},
    {62954, "Tendon Steel"},
    {62955, "Section Design Parameters"},
    {62956, "Concr.des."},
    {62957, "Reinforcement Design Parameters"},
    {62958, "Tendon Design Parameters"},
    {62959, "Reference Lines"},
    {62960, "Connected Sections"},
    {62961, "Cross Section Properties"},
    {62962, "Cross Section Geometry"},
    {62963, "Reinforcement"},
    {62964, "Sub Areas"},
    {62965, "Shear Areas"},
    {62966, "Torsion Areas"},
    {62967, "Cross Section Plots"},
    {62968, "Ordinary Reinforcement"},
    {62969, "Shear Reinforcement"},
    {62970, "Moment-Axial Force Capacity"},
    {62971, "Moment-Curvature"},
    {62972, "Biaxial Moment Capacity"},
    {62973, "Capacity for Concrete Strain Interval"},
    {62974, "Summary Axial and Moment Loading"},
    {62975, "Summary Shear and Torsion Loading"},
    {62976, "Additional Moments"},
    {62977, "Slenderness Effects in Detail"},
    {62978, "Concrete"},
    {62979, "Ordinary Reinforcement"},
    {62980, "Shear Reinforcement"},
    {62981, "Tendons"},
    {62982, "Sub Areas"},
    {62983, "Shear Areas"},
    {62984, "Torsion Areas"},
    {62985, "Section Forces"},
    {62999, "Chapter Setup"},
};

// The welcome picture: the program's name on a blue ground above a girder on two supports.
void PaintWelcome(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(24, 58, 110));
    // The girder is measured from the bottom edge and the texts from the top. At 360 x 225 the
    // girder covers rows 155 to 173 and the second text line starts at row 92, so a much lower
    // picture would push the girder into the text.
    dc.FillSolidRect(CRect(30, cy - 70, cx - 30, cy - 52), RGB(200, 200, 200));
    const CBrush grey(RGB(160, 160, 160));
    const CBrush old = dc.SelectObject(grey);
    // One support near each end, at x = 60 and x = 300 for a width of 360. The apex touches the
    // girder's underside at cy - 52, and the base is 28 wide and 22 lower.
    for (int x : {60, cx - 60}) {
        const CPoint tri[] = {{x, cy - 52}, {x - 14, cy - 30}, {x + 14, cy - 30}};
        dc.Polygon(tri, 3);
    }
    dc.SelectObject(old);
    CFont title;
    title.CreateFont(40, 0, 0, 0, 700, false, false, false, 0, 0, 0, 0, 0, "Sans");
    const CFont oldFont = dc.SelectObject(title);
    // Lets the blue ground show between the letters; in opaque mode each text would stand on a box
    // of the background colour.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(30, 40, "VexaDesign 6");
    CFont line;
    line.CreateFont(16, 0, 0, 0, 400, false, false, false, 0, 0, 0, 0, 0, "Sans");
    // The font returned here is the title's and is not kept. oldFont already has the one from
    // before both, and that is put back at the end.
    dc.SelectObject(line);
    dc.TextOut(32, 92, "Design of bridge cross sections");
    dc.SelectObject(oldFont);
}

// A 32 x 32 sign: a disc of `color` with a white mark.
void PaintSign(CDC& dc, int cx, int cy, COLORREF color, const char* mark) {
    const CBrush fill(color);
    const CBrush old = dc.SelectObject(fill);
    dc.Ellipse(1, 1, cx - 1, cy - 1);
    dc.SelectObject(old);
    CFont font;
    font.CreateFont(22, 0, 0, 0, 700, false, false, false, 0, 0, 0, 0, 0, "Sans");
    const CFont oldFont = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    // The mark is placed by a fixed offset and not measured: for a width of 32 it starts at x =
    // 10. That suits a single character of this font size, while a longer mark would run off to
    // the right.
    dc.TextOut(cx / 2 - 6, 4, mark);
    dc.SelectObject(oldFont);
}

// This and the next two give PaintSign the three-argument form that the bitmap table takes, fixing
// the colour and the mark.
void PaintIcon(CDC& dc, int cx, int cy) { PaintSign(dc, cx, cy, RGB(24, 58, 110), "V"); }
void PaintError(CDC& dc, int cx, int cy) { PaintSign(dc, cx, cy, RGB(200, 30, 30), "X"); }
void PaintWarning(CDC& dc, int cx, int cy) { PaintSign(dc, cx, cy, RGB(230, 160, 0), "!"); }

// The automatic-update tool button: a page with a circular arrow.
void PaintAutoUpdateButton(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    dc.FillSolidRect(CRect(3, 1, cx - 4, cy - 1), RGB(255, 255, 255));
    // The text lines of the page, one pixel high and three apart. In a 16 x 15 cell they fall on
    // rows 4, 7 and 10, as the loop stops before row 12.
    for (int y = 4; y < cy - 3; y += 3) dc.FillSolidRect(CRect(5, y, cx - 6, y + 1), RGB(0, 0, 128));
    const CPen pen(PS_SOLID, 2, RGB(0, 128, 0));
    const CPen old = dc.SelectObject(pen);
    // Runs counterclockwise from the right middle to the top centre, (12, 7) to (8, 3) in a 16 x
    // 15 cell.
    dc.Arc(4, 3, cx - 4, cy - 3, cx - 4, cy / 2, cx / 2, 3);
    dc.SelectObject(old);
}

// The main tool bar's own pictures (bitmap 128, one 16 x 15 cell a button in button order): the
// commands the window system has no picture for. Save document: a disk; automatic update: the
// automatic update dialog's picture; document setup: a page with a tick; cross sections: a box
// girder's section; capacity charts: an interaction curve on its axes; design calculation: a
// calculator.
void PaintMainToolStrip(CDC& dc, int, int cy) {
    // Whitens all 11 cells first. The blocks below draw only cells 2 and 5 to 9; cells 0, 1, 3, 4
    // and 10 stay blank but must keep their width, because a button's picture is found by its
    // position in the strip.
    dc.FillSolidRect(CRect(0, 0, 16 * 11, cy), RGB(255, 255, 255));
    const CBrush oldBrush = dc.SelectStockBrush(NULL_BRUSH);
    // Selects a new pen and returns the one it replaced, which the caller has to put back.
    auto pen = [&dc](COLORREF c, int width) { return dc.SelectObject(CPen(PS_SOLID, width, c)); };
    {  // 2: save document
        const int x = 2 * 16;
        dc.FillSolidRect(CRect(x + 2, 1, x + 14, 14), RGB(0, 0, 128));
        dc.FillSolidRect(CRect(x + 4, 2, x + 12, 7), RGB(255, 255, 255));
        dc.FillSolidRect(CRect(x + 6, 10, x + 10, 14), RGB(192, 192, 192));
    }
    {  // 5: automatic update
        // PaintAutoUpdateButton fills and draws from the origin of the DC it gets, so called on
        // the strip itself it would paint over cell 0. It draws into an image of one cell, which
        // is then copied to x = 80.
        CImageDC cell(16, cy);
        PaintAutoUpdateButton(cell, 16, cy);
        dc.BitBlt(5 * 16, 0, 16, cy, &cell, 0, 0);
    }
    {  // 6: document setup
        const int x = 6 * 16;
        CPen old = pen(RGB(64, 64, 64), 1);
        dc.Rectangle(x + 2, 0, x + 12, 14);
        // The first pen has to go back before the second is selected. Otherwise `old` would
        // receive the grey pen, and the last restore would leave that one selected.
        dc.SelectObject(old);
        old = pen(RGB(0, 128, 0), 2);
        // Each LineTo goes on from the end of the one before: down to the tick's corner, then up
        // past the page's right edge at x + 12.
        dc.MoveTo(x + 5, 8), dc.LineTo(x + 7, 11), dc.LineTo(x + 14, 3);
        dc.SelectObject(old);
    }
    {  // 7: cross sections
        const int x = 7 * 16;
        dc.FillSolidRect(CRect(x + 1, 2, x + 15, 13), RGB(128, 128, 128));
        // The white inner box leaves a grey wall 3 pixels thick on all four sides.
        dc.FillSolidRect(CRect(x + 4, 5, x + 12, 10), RGB(255, 255, 255));
    }
    {  // 8: capacity charts
        const int x = 8 * 16;
        CPen old = pen(RGB(0, 0, 0), 1);
        dc.MoveTo(x + 2, 0), dc.LineTo(x + 2, 13), dc.LineTo(x + 15, 13);
        dc.SelectObject(old);
        old = pen(RGB(200, 0, 0), 2);
        const CPoint curve[] = {{x + 3, 2}, {x + 9, 4}, {x + 12, 8}, {x + 13, 12}};
        // Polyline leaves the curve open, where Polygon would join its last point to the first.
        dc.Polyline(curve, 4);
        dc.SelectObject(old);
    }
    {  // 9: design calculation
        const int x = 9 * 16;
        dc.FillSolidRect(CRect(x + 3, 0, x + 13, 15), RGB(64, 64, 64));
        dc.FillSolidRect(CRect(x + 5, 2, x + 11, 5), RGB(160, 224, 160));
        // Six keys of 2 x 2 pixels: columns at x + 5 and x + 9, rows at 7, 10 and 13. The last row
        // ends at 15, level with the bottom of the body.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                dc.FillSolidRect(CRect(x + 5 + col * 4, 7 + row * 3, x + 7 + col * 4, 9 + row * 3), RGB(255, 255, 255));
    }
    dc.SelectObject(oldBrush);
}

constexpr int kMainToolStripId = 128;

// Each row is an id, a width, a height and the painter. The strip's 16 * 11 has to agree with the
// width that PaintMainToolStrip whitens and with the cell numbers it uses.
constexpr BitmapResource kBitmaps[] = {
    {kMainToolStripId, 16 * 11, 15, PaintMainToolStrip},
    {CAutoUpdateDlg::kButtonPictureId, 16, 15, PaintAutoUpdateButton},
    {CWelcomeDlg::kPictureId, 360, 225, PaintWelcome},
    {design::CAboutDlg::kIconId, 32, 32, PaintIcon},
    {142, 32, 32, PaintError},
    {140, 32, 32, PaintWarning},
};

// Loads named by kind and id. A row here registers no text or picture; those still need their own
// row in kStrings, kBitmaps or one of the joined tables.
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 35013}, {ResourceKind::String, 35014}, {ResourceKind::String, 41102},
    {ResourceKind::String, 62091}, {ResourceKind::String, 62092}, {ResourceKind::String, 62093},
    {ResourceKind::Bitmap, 319},   {ResourceKind::Bitmap, 143},   {ResourceKind::Bitmap, 142},
    {ResourceKind::Bitmap, 140},   {ResourceKind::Bitmap, CAutoUpdateDlg::kButtonPictureId},
    // The report set-up dialogs' texts.
    {ResourceKind::String, 35138},
    {ResourceKind::String, 62144},
    {ResourceKind::String, 62145},
    {ResourceKind::String, 62146},
    {ResourceKind::String, 62147},
    {ResourceKind::String, 62940},
    {ResourceKind::String, 62941},
    {ResourceKind::String, 62942},
    {ResourceKind::String, 62943},
    {ResourceKind::String, 62944},
    {ResourceKind::String, 62945},
    {ResourceKind::String, 62946},
    {ResourceKind::String, 62947},
    {ResourceKind::String, 62948},
    {ResourceKind::String, 62949},
    {ResourceKind::String, 62950},
    {ResourceKind::String, 62951},
    {ResourceKind::String, 62952},
    {ResourceKind::String, 62953},
    {ResourceKind::String, 62954},
    {ResourceKind::String, 62955},
    {ResourceKind::String, 62956},
    {ResourceKind::String, 62957},
    {ResourceKind::String, 62958},
    {ResourceKind::String, 62959},
    {ResourceKind::String, 62960},
    {ResourceKind::String, 62961},
    {ResourceKind::String, 62962},
    {ResourceKind::String, 62963},
    {ResourceKind::String, 62964},
    {ResourceKind::String, 62965},
    {ResourceKind::String, 62966},
    {ResourceKind::String, 62967},
    {ResourceKind::String, 62968},
    {ResourceKind::String, 62969},
    {ResourceKind::String, 62970},
    {ResourceKind::String, 62971},
    {ResourceKind::String, 62972},
    {ResourceKind::String, 62973},
    {ResourceKind::String, 62974},
    {ResourceKind::String, 62976},
    {ResourceKind::String, 62977},
    {ResourceKind::String, 62978},
    {ResourceKind::String, 62979},
    {ResourceKind::String, 62980},
    {ResourceKind::String, 62981},
    {ResourceKind::String, 62982},
    {ResourceKind::String, 62983},
    {ResourceKind::String, 62984},
    {ResourceKind::String, 62985},
    {ResourceKind::String, 62999},
};

}  // namespace

// Everything is built on the first call, and later calls return the same module. The lists are
// static as well and come before the module that is made from them, so they are complete when it
// is constructed and are destroyed after it. Since C++11 such statics are initialized once even if
// several threads make the first call together.
const CResourceModule& DesignResources() {
    // A lambda called on the spot fills the list step by step and still lets the finished vector
    // be const. The other lists are made the same way.
    static const std::vector<const DlgTemplate*> templates = [] {
        // The list keeps addresses, so each Template() has to return a reference to an object that
        // lives as long as the module, not to a temporary.
        std::vector<const DlgTemplate*> all = {&CWelcomeDlg::Template(),   &design::CAboutDlg::Template(),
                                               &CErrAndWarDlg::Template(), &C2010Test::Template(),
                                               &CAutoUpdateDlg::Template(), &CPageDlg::Template(),
                                               &CProjDataDlg::Template(),  &CDocSetupDlg::Template(),
                                               &CChapSetupDlg::Template(), &CPlotToDoc::Template(),
                                               &CChapPlSetupDlg::Template(), &CSectionDesignDlg::Template(),
                                               &CAttributesDlg::Template(), &CScalingDlg::Template()};
        // Each source function is called twice in one insert, once for begin() and once for end().
        // Both calls must therefore refer to the same storage, as a span over a static table does;
        // a container returned by value would give iterators of two different objects.
        all.insert(all.end(), CalculationTemplates().begin(), CalculationTemplates().end());
        all.insert(all.end(), SmallDialogTemplates().begin(), SmallDialogTemplates().end());
        all.insert(all.end(), GeometrySheetTemplates().begin(), GeometrySheetTemplates().end());
        all.insert(all.end(), ReinfSheetTemplates().begin(), ReinfSheetTemplates().end());
        all.insert(all.end(), ReinfTypeTemplates().begin(), ReinfTypeTemplates().end());
        all.insert(all.end(), ShearReinfTemplates().begin(), ShearReinfTemplates().end());
        all.insert(all.end(), AreaSheetTemplates().begin(), AreaSheetTemplates().end());
        all.insert(all.end(), SectionDialogTemplates().begin(), SectionDialogTemplates().end());
        all.insert(all.end(), ParamSheetTemplates().begin(), ParamSheetTemplates().end());
        return all;
    }();
    // The table, then the texts of the report's chapter writers (which vexa-batch reads without the
    // program's resources).
    static const std::vector<ResourceString> strings = [] {
        std::vector<ResourceString> all(std::begin(kStrings), std::end(kStrings));
        // The report's rows are of another type, so they cannot be inserted as a range like the
        // others; each is rebuilt from its id and text.
        for (const ReportStringRow& r : ReportStrings()) all.push_back({r.id, r.text});
        // The rows are appended as they come, with no sorting and no check for an id that is
        // already there. Two sources that use the same id would leave two rows in the list, so ids
        // have to be kept distinct across all of them.
        all.insert(all.end(), SectionWindowStrings().begin(), SectionWindowStrings().end());
        all.insert(all.end(), CalculationStrings().begin(), CalculationStrings().end());
        all.insert(all.end(), SmallDialogStrings().begin(), SmallDialogStrings().end());
        all.insert(all.end(), GeometrySheetStrings().begin(), GeometrySheetStrings().end());
        all.insert(all.end(), SharedButtonStrings().begin(), SharedButtonStrings().end());
        all.insert(all.end(), ReinfSheetStrings().begin(), ReinfSheetStrings().end());
        all.insert(all.end(), ReinfTypeStrings().begin(), ReinfTypeStrings().end());
        all.insert(all.end(), ShearReinfStrings().begin(), ShearReinfStrings().end());
        all.insert(all.end(), AreaSheetStrings().begin(), AreaSheetStrings().end());
        all.insert(all.end(), SectionDialogStrings().begin(), SectionDialogStrings().end());
        all.insert(all.end(), ParamSheetStrings().begin(), ParamSheetStrings().end());
        return all;
    }();
    // The windows' pictures, menus and tool bars beside the program's own.
    static const std::vector<BitmapResource> bitmaps = [] {
        // Starts with the program's own pictures. Only sources that have bitmaps are joined here,
        // which is why this list is shorter than the one for the texts.
        std::vector<BitmapResource> all(std::begin(kBitmaps), std::end(kBitmaps));
        all.insert(all.end(), SectionWindowBitmaps().begin(), SectionWindowBitmaps().end());
        all.insert(all.end(), SmallDialogBitmaps().begin(), SmallDialogBitmaps().end());
        all.insert(all.end(), CalculationBitmaps().begin(), CalculationBitmaps().end());
        all.insert(all.end(), AreaSheetBitmaps().begin(), AreaSheetBitmaps().end());
        return all;
    }();
    static const std::vector<MenuResource> menus = [] {
        // There is no menu table in this file, so the list starts from the cross-section window's
        // menus. The tool bars below start from that window's table in the same way.
        std::vector<MenuResource> all(SectionWindowMenus().begin(), SectionWindowMenus().end());
        all.insert(all.end(), CalculationMenus().begin(), CalculationMenus().end());
        all.insert(all.end(), SmallDialogMenus().begin(), SmallDialogMenus().end());
        return all;
    }();
    static const std::vector<ToolBarResource> toolBars = [] {
        std::vector<ToolBarResource> all(SectionWindowToolBars().begin(), SectionWindowToolBars().end());
        all.insert(all.end(), CalculationToolBars().begin(), CalculationToolBars().end());
        return all;
    }();
    static const std::vector<ResourceUse> uses = [] {
        // A source's loads are added here apart from its texts and templates, so adding it to the
        // lists above does not bring its loads along.
        std::vector<ResourceUse> all(std::begin(kUses), std::end(kUses));
        all.insert(all.end(), SectionWindowUses().begin(), SectionWindowUses().end());
        all.insert(all.end(), SmallDialogUses().begin(), SmallDialogUses().end());
        all.insert(all.end(), GeometrySheetUses().begin(), GeometrySheetUses().end());
        all.insert(all.end(), ReinfSheetUses().begin(), ReinfSheetUses().end());
        all.insert(all.end(), ReinfTypeUses().begin(), ReinfTypeUses().end());
        all.insert(all.end(), ShearReinfUses().begin(), ShearReinfUses().end());
        all.insert(all.end(), AreaSheetUses().begin(), AreaSheetUses().end());
        all.insert(all.end(), CalculationUses().begin(), CalculationUses().end());
        all.insert(all.end(), SectionDialogUses().begin(), SectionDialogUses().end());
        return all;
    }();
    // Designated initializers have to follow the order in which the members are declared, so a
    // list added here must go in its declared place.
    static const CResourceModule module({.name = "VexaDesign",
                                         .strings = strings,
                                         .templates = templates,
                                         .menus = menus,
                                         .toolBars = toolBars,
                                         .bitmaps = bitmaps,
                                         .uses = uses});
    return module;
}

}  // namespace vx
