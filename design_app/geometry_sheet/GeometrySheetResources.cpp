/*
 * Gathers the resources of the three geometry pages into fixed tables and hands them out as
 * read-only views. Controls and page code refer to a text by its number alone, so the tables here
 * and the constants in the page classes must change together. The templates stay with their page
 * classes, and only their addresses are collected here. The views own nothing; they point at
 * static data that lasts as long as the program, so a caller may keep them.
 */
#include "design_app/geometry_sheet/GeometrySheetResources.h"

#include "design_app/geometry_sheet/CircGeomPage.h"
#include "design_app/geometry_sheet/GenGeomPage.h"
#include "design_app/geometry_sheet/RectGeomPage.h"

namespace vx {

namespace {

// Keep in number order. "Delete", "Add" and "Modify" are the program's shared button texts
// (design_app/SharedButtonStrings.cpp).
constexpr ResourceString kStrings[] = {
    {34003, "Pt no.:"},
    {35018, "Export"},
    {35019, "Import"},
    {35021, "Replace"},
    {35129, "Section no.:"},
    {40001, "The station number is already in use or less than 0.\nPlease enter a new number."},
    {40002, "You must give all or no thicknesses."},
    {40003, "You have given to large web thicknesses."},
    {40004, "You have given to large flange thicknesses."},
    {40005, "You have given to large wall thickness."},
    {40006, "A radius can't be set to 0 .0 mm."},
    {40007, "You have not defined any section points\n and therefore you have not defined a section."},
    {40008, "You must always define a coordinate point on each side of a radius."},
    {40009, "You must close the cross section.\n (First and last point must be identical)"},
    {40010, "This file could not be opened. You have probably loaded the file into an other program."},
    {40049, "You can't remove the inner edges because reinforcement bundles ortendonss are connected to them."},
    {59501, "mm"},
    {62041, "Rectangular"},
    {62043, "Name:"},
    {62044, "Outer dimensions"},
    {62045, "Width:"},
    {62046, "Height:"},
    {62047, "Thicknesses"},
    {62048, "Left web:"},
    {62049, "Right web:"},
    {62050, "Upper flange:"},
    {62051, "Lower flange"},
    {62053, "Parameter sets"},
    {62054, "Concrete material:"},
    {62055, "Concrete design:"},
    {62056, "Section design:"},
    {62057, "Modified section geometry"},
    {62058, "Update max. eff. concr. thickness for reinf. && tendons"},
    {62059, "Rectangular section"},
    {62061, "Circular"},
    {62062, "Radius:"},
    {62063, "Wall thickness:"},
    {62064, "Circular section"},
    {62065, "Cross section connection to reference line"},
    {62066, "In center of gravity."},
    {62067, "Offset to center of gravity."},
    {62068, "In specified section point."},
    {62069, "Offset to specified section point."},
    {62071, "General"},
    {62072, "All points (absolute coord.) and bows"},
    {62073, "X-Coord."},
    {62074, "Y-Coord."},
    {62075, "Radius"},
    {62076, "Actual point or bow"},
    {62077, "Absolute coord."},
    {62078, "Relative coord."},
    {62079, "X-Coord.:"},
    {62080, "Y-Coord.:"},
    {62081, "General section"},
    {62082, "Point no:"},
    {62083, "Delta X"},
    {62084, "Delta Y"},
};

// Texts the pages load while they run (labels that change, messages, default names).
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 35017}, {ResourceKind::String, 35022}, {ResourceKind::String, 35073},
    {ResourceKind::String, 35129}, {ResourceKind::String, 40001}, {ResourceKind::String, 40002},
    {ResourceKind::String, 40003}, {ResourceKind::String, 40004}, {ResourceKind::String, 40005},
    {ResourceKind::String, 40006}, {ResourceKind::String, 40007}, {ResourceKind::String, 40008},
    {ResourceKind::String, 40009}, {ResourceKind::String, 40010}, {ResourceKind::String, 40049},
    {ResourceKind::String, 62059}, {ResourceKind::String, 62062}, {ResourceKind::String, 62064},
    {ResourceKind::String, 62079}, {ResourceKind::String, 62080}, {ResourceKind::String, 62081},
};

}  // namespace

// The order rectangular, circular, general is the same as in CSectGeomSheet::PageKind (0, 1, 2).
std::span<const DlgTemplate* const> GeometrySheetTemplates() {
    // The array must be static because the returned span only points at it; an automatic array
    // would be gone on return. It is filled on the first call, when the Template() functions run.
    static const DlgTemplate* const templates[] = {
        &design::CRectGeomPage::Template(), &design::CCircGeomPage::Template(), &design::CGenGeomPage::Template()};
    // The span takes its length from the array, so a further page needs only another entry above.
    return templates;
}
// For example, the rectangular page's group box 1011 has no text of its own but the number 62044,
// which stands here for "Outer dimensions".
std::span<const ResourceString> GeometrySheetStrings() { return kStrings; }
// Lists numbers that code passes on at run time, such as 40003 from CheckDimensions or 62059 as a
// default name. A number may be listed without having its text in kStrings: OnInitDialog loads
// 35073 for the station label, and that text is not in this table.
std::span<const ResourceUse> GeometrySheetUses() { return kUses; }

}  // namespace vx
