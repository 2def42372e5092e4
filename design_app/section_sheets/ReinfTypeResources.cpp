// Texts of the type dialogs. Shared ones are registered elsewhere and only used here: 35001 "[mm]"
// and 35030 "No." (the report's), 35003 "mm", 35017 "Insert" and 35033 "<void>" (the shared
// buttons), 35013 to 35015 (the program's and the section window's), 35018 and 35019 and 40010
// (the geometry sheet's), 35026, 35027 and 62198 (the section dialogs'); 128, the title, is the
// platform's.
#include "design_app/section_sheets/ReinfTypeResources.h"

#include "design_app/section_sheets/ReinfTypeDlg.h"

namespace vx {

namespace {

// Keep in number order.
constexpr ResourceString kStrings[] = {
    {35029, "mm2"},
    {40013, "You must give a number of bundles larger than zero."},
    {40014, "You must give a reinforcement area larger than zero."},
    {40015, "The bar diameter must be larger than 0 mm."},
    {40016, "You must give whole or half bars in each bundle. The number of bars must be between 0 and 4."},
    {40017, "The centre distance must be larger than zero."},
    {40018, "The type no. is already used in this project."},
    {40019, "An other reinforcement type has the same reinforcement data."},
    {40020, "The reinforcement type no. must be higher than 0."},
    {40021, "You have specified only one bundle in this reinf. type. The cc will be set to 0.0. This leads to "
            "inaccurate crack width calculations for the actual reinf. groups."},
    {62191, "Reinforcement types"},
    {62192, "Description"},
    {62193, "Given number of bundles"},
    {62194, "Given centre distance"},
    {62195, "Given reinforcement area"},
    {62196, "Actual types"},
    {62200, "New reinforcement types"},
    {62201, "Type no.:"},
    {62202, "Reinforcement area:"},
    {62203, "Number of bundles:"},
    {62204, "Bars pr. bundle:"},
    {62205, "Bar diameter:"},
    {62206, "Centre distance:"},
    {62207, "*"},
    {62208, "Add new reinforcement type to actual types."},
    {62209, "Project types"},
    {62211, "ASCII-file"},
    {62212, "Replace actual types**"},
    {62213, "* Only used for crackwidth calculations."},
    {62214, "** New types are always added to project\r\n     list."},
    {62215, "Sorting of project list"},
    {62216, "Sorted by number"},
    {62217, "Sorted by reinforcement area"},
    {62218, "Add to actual types"},
    {62231, "Shear reinforcement types"},
};

// Holds ids only, no texts. 40013 to 40021, 62202 to 62207 and 62231 have their text in kStrings
// above; 35001, 35003, 35030, 35033 and 40010 do not, so these five depend on being registered by
// another table. The reverse holds too: a row of kStrings such as 35029 or 62191 need not stand
// here. A new text goes into kStrings, at its place in the number order, whether or not it also
// gets a row here.
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 35001}, {ResourceKind::String, 35003}, {ResourceKind::String, 35030},
    {ResourceKind::String, 35033}, {ResourceKind::String, 40010}, {ResourceKind::String, 40013},
    {ResourceKind::String, 40014}, {ResourceKind::String, 40015}, {ResourceKind::String, 40016},
    {ResourceKind::String, 40017}, {ResourceKind::String, 40018}, {ResourceKind::String, 40019},
    {ResourceKind::String, 40020}, {ResourceKind::String, 40021}, {ResourceKind::String, 62202},
    {ResourceKind::String, 62203}, {ResourceKind::String, 62204}, {ResourceKind::String, 62205},
    {ResourceKind::String, 62206}, {ResourceKind::String, 62207}, {ResourceKind::String, 62231},
};

}  // namespace

// The reinforcement dialog's template comes first, the shear dialog's second. Only addresses are
// kept, so both templates must stay alive for as long as a caller uses the span.
std::span<const DlgTemplate* const> ReinfTypeTemplates() {
    // Static, so that the returned span stays valid after the call; a plain local array would
    // leave it dangling. The array is filled on the first call, which is when the two Template()
    // functions run.
    static const DlgTemplate* const templates[] = {&CReinfTypeDlg::Template(), &CShearReinfTypeDlg::Template()};
    return templates;
}
// The span takes its length from the array, so a row added to kStrings is passed on with no count
// to adjust.
std::span<const ResourceString> ReinfTypeStrings() { return kStrings; }
std::span<const ResourceUse> ReinfTypeUses() { return kUses; }

}  // namespace vx
