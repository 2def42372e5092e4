// Texts of the reinforcement sheet's pages. 35030 "No.", 35045 "Yes" and 35046 "No" are the
// report's, 35013 "OK" and 35014 "Cancel" the program's, 40012 and 62181 the cross-section
// window's; 128, the program's title, is the platform's.
#include "design_app/reinforcement_sheet/ReinfSheetResources.h"

#include "design_app/reinforcement_sheet/PrestPages.h"
#include "design_app/reinforcement_sheet/ReinfPages.h"

namespace vx {

namespace {

// Pairs a string id with its text. The rows are not in ascending order: 62251 stands between 62183
// and 62281, and 62252 comes after 62289, so code reading this table must not assume sorted ids.
// Several ids carry the same words, such as "Tendons" under 62561, 62581 and 62601 or "Outer face"
// under 62166 and 62271; changing one leaves the others as they are. Leading asterisks, trailing
// colons and line breaks belong to the text.
constexpr ResourceString kStrings[] = {
    {35025, "deg"},
    {35047, "Remove"},
    {35048, "Apply!"},
    {35053, "Start"},
    {35054, "End"},
    {40032, "The max efficient concrete thickness must be higher than 0."},
    {40033, "The group no. must be higher than zero."},
    {40034, "The reinforcement type list is empty. You must define at least one reinforcement type."},
    {40035, "The section points you have specified are not available."},
    {40037, "The sector values you have specified are identical"},
    {40038, "The cover must be larger than 0."},
    {40039, "Both sector values must be larger than 0."},
    {40040, "The start and end point can't have the same location."},
    {40041, "The value of the cable area must be larger than 0."},
    {40042, "The duct diameter is too small to fit the actual cable."},
    {40043, "The center distance value must be larger than 0."},
    {40044, "The number of cables must be larger than 0."},
    {40048, "The value of the initial strain can not be negative."},
    {41128, "Unable to distribute the bundles in this group! Please check your data!"},
    {42011, "This group number already exists. Do you wish to replace?"},
    {42012, "You are trying to make a new group at the same location as the currently selected group. \r\n"
            "Do you want to continue?"},
    {62151, "Reinforcement"},
    {62152, "ID"},
    {62153, "Reinforcement geometry"},
    {62154, "Modify list..."},
    {62156, "Cover:"},
    {62157, "Lateral cover:"},
    {62158, "hcef (max):"},
    {62159, "Rotation:"},
    {62160, "Face connection"},
    {62161, "Upper face"},
    {62162, "Lower face"},
    {62163, "Left face"},
    {62164, "Right face"},
    {62165, "Inner face"},
    {62166, "Outer face"},
    {62169, "Lock selected type"},
    {62170, "Name"},
    {62171, "Name:"},
    {62172, "ID:"},
    {62173, "Properties"},
    {62174, "Material grade:"},
    {62175, "Design parameter set:"},
    {62176, "Amount"},
    {62178, "First free no."},
    {62179, "Lateral location"},
    {62180, "Lateral cover at sect. pt. 1"},
    {62182, "Lateral cover at sect. pt. 2"},
    {62183, "Centric"},
    {62251, "Reinforcement"},
    {62281, "Location"},
    {62282, "Start point:"},
    {62283, "End point:"},
    {62285, "X-Coord."},
    {62286, "Y-Coord."},
    {62288, "Against start point"},
    {62289, "Against end point"},
    {62252, "Sect. pt. 1"},
    {62253, "Sect. pt. 2"},
    {62254, "Sect. pt. 1:"},
    {62255, "Sect. pt. 2:"},
    {62271, "Outer face"},
    {62272, "Inner face"},
    {62273, "Spacing on edge"},
    {62274, "Start sector"},
    {62275, "End sector"},
    {62276, "Sector:"},
    {62561, "Tendons"},
    {62567, "Area per. cable:"},
    {62568, "Total cable area:"},
    {62570, "**  Cover is calculated to the center of the cable."},
    {62577, "*   Do not define initial strain if the cable force is included in the section forces."},
    {62581, "Tendons"},
    {62591, "Tendons by coord."},
    {62601, "Tendons"},
};

// Lists ids without their texts. Eighteen of the twenty have a row in kStrings; 35030 and 35033 do
// not and depend on another table for their words. Removing a row from kStrings while its id is
// still listed here leaves a use whose text this table no longer supplies.
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 35030}, {ResourceKind::String, 35033}, {ResourceKind::String, 40032},
    {ResourceKind::String, 40033}, {ResourceKind::String, 40034}, {ResourceKind::String, 40035},
    {ResourceKind::String, 40037}, {ResourceKind::String, 40039}, {ResourceKind::String, 40041},
    {ResourceKind::String, 40042}, {ResourceKind::String, 40043}, {ResourceKind::String, 40044},
    {ResourceKind::String, 40048}, {ResourceKind::String, 62568}, {ResourceKind::String, 62570},
    {ResourceKind::String, 40038}, {ResourceKind::String, 40040},
    {ResourceKind::String, 41128}, {ResourceKind::String, 42011}, {ResourceKind::String, 42012},
};

}  // namespace

// Gathers the page templates by address, three for reinforcement and four for tendons. The type
// list dialog is not among them: its constructor hands its own Template() straight to CDialog.
std::span<const DlgTemplate* const> ReinfSheetTemplates() {
    // Static because the returned span only points at this array, which must outlive the call.
    // Being local, it is filled on the first call, so the Template() functions are not run during
    // the start-up of this file's globals.
    static const DlgTemplate* const templates[] = {&CReinfRectPage::Template(), &CGenReinfPage::Template(),
                                                   &CCircReinfPage::Template(), &CRectPrestressPage::Template(),
                                                   &CGenPrestressPage::Template(), &CCircPrestPage::Template(),
                                                   &CAbsPrestPage::Template()};
    return templates;
}
// The span views the constant array without copying it and stays valid for the whole run. Its
// length comes from the array type, so a new row needs no count changed.
std::span<const ResourceString> ReinfSheetStrings() { return kStrings; }
std::span<const ResourceUse> ReinfSheetUses() { return kUses; }

}  // namespace vx
