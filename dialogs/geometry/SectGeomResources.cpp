// The strings, templates and pictures of dialogs/geometry.
#include "dialogs/geometry/SectGeomResources.h"

#include "dialogs/geometry/SectAsciiPage.h"
#include "dialogs/geometry/SectGeomDlg.h"
#include "dialogs/geometry/SectGeomPages.h"

using namespace vx;

namespace {

// Holds the string and resource-use tables as compile-time constants and hands them out, with a
// list of dialog templates, as spans over static storage. Callers get views, not copies, and each
// span takes its length from its array, so a new row needs no count changed. The sheet code loads
// these strings by number, so an id must change here and there together: 1193 becomes the sheet's
// title, and 62018 to 62022 head the exported groups.
constexpr ResourceString kStrings[] = {
    {1193, "Cross sections"},
    {30001, "Cancel"},
    {30002, "OK"},
    {30005, "Help"},
    {30006, "Apply All"},
    {31001, "You are about to edit the input text!\n\nThis may change the model, and make the current results "
            "invalid. Current results will therefore be deleted!\n\nDo You wish to continue?"},
    {41990, "File could not be opened. You have probably loaded this file into an other program."},
    {62000, "Input file"},
    {62001, "ASCII-file"},
    {62002, "File:"},
    {62003, "Browse..."},
    {62004, "Imported file"},
    {62005, "Add the information in the file to the input cards"},
    {62006, "Replace the information on the input cards"},
    {62007, "Include in exported file"},
    {62015, "Import!"},
    {62016, "Export!"},
    {62017, "Project name: "},
    {62018, "*** CROSS SECTION INPUT ***"},
    {62019, "*** SECTION MEASSURES INPUT ***"},
    {62020, "*** SECTION POINT INPUT ***"},
    {62021, "*** SECTION PANEL INPUT ***"},
    {62022, "*** REFERENCE LINE CONNECTION INPUT ***"},
    {62023, "Headlines"},
};

// The bitmap ids follow from kFirstPicture = 314 and the four simple shapes in order: rectangular
// is 314, box 315, circular 316 and tubular 317.
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 1193},  {ResourceKind::String, 30001}, {ResourceKind::String, 30002},
    {ResourceKind::String, 30005}, {ResourceKind::String, 30006}, {ResourceKind::String, 31001},
    {ResourceKind::String, 41990}, {ResourceKind::String, 62017}, {ResourceKind::String, 62018},
    {ResourceKind::String, 62019}, {ResourceKind::String, 62020}, {ResourceKind::String, 62021},
    {ResourceKind::String, 62022}, {ResourceKind::Bitmap, 314},   {ResourceKind::Bitmap, 315},
    {ResourceKind::Bitmap, 316},   {ResourceKind::Bitmap, 317},
};

}  // namespace

std::span<const ResourceString> SectGeomStrings() { return kStrings; }

std::span<const DlgTemplate* const> SectGeomTemplates() {
    // Static because the returned span does not own the array; a plain local would leave it
    // dangling. Being local to the function, it is filled on the first call, so the Template()
    // functions are not run from here during static initialisation.
    static const DlgTemplate* const templates[] = {
        &CSectAsciiPrP::Template(), &CSectMainPrP::Template(), &CSectPredefPrp::Template(), &CSectPointPrP::Template(),
        &CSectPanelPrP::Template(), &CSectConnPrP::Template(), &CSectFacePrP::Template(),   &CSectGeomDlg::Template(),
    };
    return templates;
}

std::span<const ResourceUse> SectGeomUses() { return kUses; }
