/*
 * Supplies three kinds of dialog resource through three accessor functions. Strings and pictures
 * come from constant tables here and are handed out as views, while the template list is gathered
 * from five other sources on each call. The pictures are not stored as image data: a table entry
 * ties a number and a size to a paint function, which draws with fills, text and an arc from the
 * width and height it is given. The paint functions keep no state, and the later fills in each
 * cover the earlier ones, so their order matters.
 */
#include "frame_app/shell/ReportDialogResources.h"

#include "platform/DrawDC.h"

namespace vx {

namespace {

// Keep in number order.
constexpr ResourceString kStrings[] = {
    {21700, "Project data"},
    {21701, "Project data"},
    {21702, "Project no.:"},
    {21703, "Project title:"},
    {21704, "Youngs modulus (E):"},
    {21705, "[MPa]"},
    {21706, "Poisson's ratio:"},
    {21707, "Compress the database when you close the document"},
    {21708, "Backup"},
    {21709, "Responsible for analysis"},
    {21710, "Name (initials:)"},
    {21711, "Material properties"},
    {21720, "Steel"},
    {21721, "Concrete"},
    {21790, "Document"},
    {21792, "Select what to include in document"},
    {21793, "Front page"},
    {21794, "Table of contents"},
    {21795, "Geometry and applied loads"},
    {21796, "Analysis results"},
    {21797, "Loadcombinations"},
    {21798, "Figures"},
    {21799, "Figure frame height"},
    {21800, "[mm]"},
    {21830, "Analysis results"},
    {21831, "Run statistics"},
    {21832, "Equilibrium check"},
    {21833, "Support reactions"},
    {21834, "Displacements"},
    {21835, "Section forces"},
    {21840, "Loadcombinations"},
    {21841, "Combination factors"},
    {21842, "Equilibrium check"},
    {21843, "Support reactions"},
    {21844, "Displacements"},
    {21845, "Section forces"},
    {21846, "Plots of loadcombination results"},
    {35023, "Close"},
    {61600, "OK"},
    {61601, "Cancel"},
    {61602, "Help"},
    {61604, "Yes"},
    {61605, "No"},
    {61606, "Close"},
    {61609, "Continue"},
    {61610, "Stop run"},
    {61805, "Front page"},
    {61806, "Text on front page"},
    {61807, "Specify"},
    {61810, "Project data"},
    {61811, "Node listing"},
    {61812, "Boundary conditions"},
    {61813, "Section geometry"},
    {61814, "Element listing"},
    {61815, "Loadcases"},
    {61816, "Model plots"},
    {61817, "Specify chapter content"},
    {61818, "Plots included in this chapter"},
    {61819, "Delete plot"},
    {61820, "Edit plot text"},
    {61821, "Geometry and applied loads"},
    {61900, "Document page"},
    {61901, "Header"},
    {61902, "Include header"},
    {61903, "Text:"},
    {61904, "Top:"},
    {61905, "[mm]"},
    {61906, "Include footer"},
    {61907, "Margins"},
    {61908, "Left:"},
    {61909, "Bottom:"},
    {61910, "Footer"},
    {61911, "Include page no."},
    {61912, "Start page:"},
    {61913, "Prefix to page no.:"},
    {61914, "Right:"},
    {61915, "Include project no."},
    {61916, "Include time and date"},
    {61917, "Include name of responsible"},
    {62300, "Error and warning messages"},
    {62301, "Error messages"},
    {62350, "Save data"},
    {62751, "Text to plot:"},
    {62911, "Project data"},
    {62912, "Project no.:"},
    {62913, "Project name:"},
    {62914, "Structure no. 1"},
};

// The splash: the program's name on a deep blue ground with a thin frame.
void PaintSplash(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(20, 50, 100));
    // Inset by 6 on each side, so the darker fill beneath stays visible as the frame.
    dc.FillSolidRect(CRect(6, 6, cx - 6, cy - 6), RGB(30, 70, 140));
    // Without this the text would be drawn on boxes of the background colour.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    // The two text bands sit around the middle: at a height of 200 the title takes 70 to 110 and
    // the line below it 114 to 134.
    CRect title(0, cy / 2 - 30, cx, cy / 2 + 10);
    dc.DrawText("VexaFrame", &title, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    CRect line(0, cy / 2 + 14, cx, cy / 2 + 34);
    dc.DrawText("Frame analysis of bridges", &line, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

// The automatic-update tool button: a page with a circular arrow.
void PaintAutoUpdateButton(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    dc.FillSolidRect(CRect(3, 1, cx - 4, cy - 1), RGB(255, 255, 255));
    // Text lines on the page, one unit high and three apart: at 16 by 15 they fall at y = 4, 7 and
    // 10.
    for (int y = 4; y < cy - 3; y += 3) dc.FillSolidRect(CRect(5, y, cx - 6, y + 1), RGB(0, 0, 128));
    const CPen pen(PS_SOLID, 2, RGB(0, 128, 0));
    const CPen old = dc.SelectObject(pen);
    // The last two points give the directions in which the arc starts and ends: at 16 by 15, (12,
    // 7) on the right and (8, 3) at the top.
    dc.Arc(4, 3, cx - 4, cy - 3, cx - 4, cy / 2, cx / 2, 3);
    // The DC belongs to the caller, so it gets its earlier pen back before the local one goes.
    dc.SelectObject(old);
}

// The start dialog's two pictures, captioned: an empty sheet, and a frame of two columns and a
// beam.
void PaintStartCaption(CDC& dc, int cx, int cy, const char* text) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    // Both start pictures must end above this band: at a height of 90 it covers 70 to 86, the
    // sheet ends at 66 and the columns at 64.
    CRect band(0, cy - 20, cx, cy - 4);
    dc.DrawText(text, &band, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

void PaintStartBlank(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    dc.FillSolidRect(CRect(cx / 2 - 18, 6, cx / 2 + 18, cy - 24), RGB(0, 0, 0));
    // One unit smaller on each side than the black fill, which leaves a thin black outline.
    dc.FillSolidRect(CRect(cx / 2 - 17, 7, cx / 2 + 17, cy - 25), RGB(255, 255, 255));
    PaintStartCaption(dc, cx, cy, "Start from scratch");
}

void PaintStartFrame(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    const int top = 12, foot = cy - 26;
    dc.FillSolidRect(CRect(12, top, cx - 12, top + 5), RGB(90, 90, 90));
    // The columns start where the beam ends and stand 6 in from its ends: at a width of 100 the
    // beam runs from 12 to 88, the columns from 18 to 23 and from 77 to 82.
    dc.FillSolidRect(CRect(18, top + 5, 23, foot), RGB(90, 90, 90));
    dc.FillSolidRect(CRect(cx - 23, top + 5, cx - 18, foot), RGB(90, 90, 90));
    PaintStartCaption(dc, cx, cy, "Frame of a bridge");
}

// The splash window takes its size from its entry here, so a new size changes the window too.
constexpr BitmapResource kBitmaps[] = {
    {kSplashPicture, 360, 200, PaintSplash},
    {kAutoUpdateButtonPicture, 16, 15, PaintAutoUpdateButton},
    {kStartBlankPicture, 100, 90, PaintStartBlank},
    {kStartFramePicture, 100, 90, PaintStartFrame},
};

}  // namespace

// A view on the static table, valid as long as the program runs. A caption may stand under several
// numbers, such as "Close" at 35023 and 61606, and changing one leaves the other as it is.
std::span<const ResourceString> ReportDialogStrings() { return kStrings; }

std::vector<const DlgTemplate*> ReportDialogTemplates() {
    std::vector<const DlgTemplate*> all;
    // The loop can deduce its list only because the five functions return the same span type;
    // another source added here must return it too. Just the pointers are copied, in this order
    // and without removing duplicates, so the templates must outlive the returned vector.
    for (auto list : {MessageDialogTemplates(), PageDialogTemplates(), ProjectDialogTemplates(),
                      ContentsDialogTemplates(), PlotTextDialogTemplates()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::span<const BitmapResource> ReportDialogBitmaps() { return kBitmaps; }

}  // namespace vx
