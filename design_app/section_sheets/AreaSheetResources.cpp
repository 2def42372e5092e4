// Texts of the section-areas sheet. 42014 is the design setup dialog's; 35025 "deg", 35047
// "Remove", 35048 "Apply!", 62178 "First free no." and 42012 the reinforcement sheet's; 35026
// "Cut", 35027 "Paste", 35056 "ID" and 62198 "<- Add" the section dialogs'; 35116 to 35122,
// 62461 to 62464, 62485 and 62486 the report's; 41102 the program's, 62450 the cross-section
// window's and 41106 the platform's.
#include "design_app/section_sheets/AreaSheetResources.h"

#include "design_app/section_sheets/AreaPages.h"

namespace vx {

namespace {

// The tables below describe the sheet's texts, its one bitmap and the ids it refers to, and the
// four functions at the end hand them out as spans for the program's resource module to list. The
// spans point straight at the tables without copying, so the tables need static storage and their
// entries must stay unchanged while a span is in use. An id that is used here but defined
// elsewhere belongs in kUses only.
constexpr ResourceString kStrings[] = {
    {35043, "X-direction"},
    {35044, "Y-direction"},
    {35077, "Identification"},
    {35079, "Properties..."},
    {35123, "Clear"},
    {35146, "ID:"},
    {41104, "You are trying to make a new sub area with the same location and of same type as the currently "
            "selected area\r\nDo you want to continue?"},
    {41105, "Areas using this sub area will be deleted!\r\nDo You wish to continue?"},
    {41109, "Unable to create area from specified sub areas!"},
    {42004, "This sheararea number already exists!\r\n Do you wish to replace?"},
    {42024, "This subarea number already exists!\r\n Do you wish to replace?"},
    {62451, "Shear area"},
    {62455, "Shear force direction"},
    {62460, "Torsion area"},
    {62465, "Sub area:"},
    {62466, "Select connected sub area(s)"},
    {62471, "ID"},
    {62472, "Area type"},
};

// Bitmap 327: a four-cornered area with its corners lettered A upper left, B lower left, C lower
// right and D upper right.
void PaintCorners(CDC& dc, int cx, int cy) {
    // The white fill covers the whole bitmap first, because everything after it is painted on top.
    // The margins of 16 and 12 leave room for the letters: at 112 by 76 the grey area runs from
    // (16, 12) to (96, 64).
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(255, 255, 255));
    const int left = 16, top = 12, right = cx - 16, bottom = cy - 12;
    dc.FillSolidRect(CRect(left, top, right, bottom), RGB(200, 200, 200));
    const CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    const CPen old = dc.SelectObject(pen);
    dc.MoveTo(left, top);
    dc.LineTo(right, top);
    dc.LineTo(right, bottom);
    // The last LineTo ends where MoveTo began, which closes the outline.
    dc.LineTo(left, bottom);
    dc.LineTo(left, top);
    // The former pen goes back into the device context before the local pen is destroyed, so the
    // context is not left with a dead pen selected.
    dc.SelectObject(old);
    // With a transparent background only the strokes of the letters are drawn, so no text box
    // covers the area's corners.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(2, 0, "A");
    dc.TextOut(2, cy - 14, "B");
    dc.TextOut(cx - 12, cy - 14, "C");
    dc.TextOut(cx - 12, 0, "D");
}

constexpr BitmapResource kBitmaps[] = {{CSubAreaPage::kPictureId, 112, 76, PaintCorners}};

// Ids looked up by number, including ones whose text another table holds, such as 42014.
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 41102}, {ResourceKind::String, 41104}, {ResourceKind::String, 41105},
    {ResourceKind::String, 41109}, {ResourceKind::String, 42004}, {ResourceKind::String, 42012},
    {ResourceKind::String, 42014}, {ResourceKind::String, 42024}, {ResourceKind::String, 35116},
    {ResourceKind::String, 35117}, {ResourceKind::String, 35118}, {ResourceKind::String, 35119},
    {ResourceKind::String, 35120}, {ResourceKind::String, 35121}, {ResourceKind::String, 35122},
    {ResourceKind::String, 35043}, {ResourceKind::String, 35044}, {ResourceKind::String, 62461},
    {ResourceKind::String, 62465}, {ResourceKind::String, 62485}, {ResourceKind::String, 62486},
    {ResourceKind::String, 62450}, {ResourceKind::Bitmap, CSubAreaPage::kPictureId},
};

}  // namespace

std::span<const DlgTemplate* const> AreaSheetTemplates() {
    // The templates come from function calls, so the array is built on the first call. Being
    // static it outlives the call, which the returned span relies on.
    static const DlgTemplate* const templates[] = {&CSubAreaPage::Template(),     &CShearAreaPage::Template(),
                                                   &CTorsionAreaPage::Template(), &CSubAreaPropDlg::Template(),
                                                   &CShearAreaPropDlg::Template(), &CTorsionAreaPropDlg::Template()};
    return templates;
}
std::span<const ResourceString> AreaSheetStrings() { return kStrings; }
std::span<const BitmapResource> AreaSheetBitmaps() { return kBitmaps; }
std::span<const ResourceUse> AreaSheetUses() { return kUses; }

}  // namespace vx
