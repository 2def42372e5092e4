/*
 * Hands the program's resource module three read-only lists: the dialog templates, the texts
 * defined here and the ids of further texts the dialogs use. The accessors return spans over
 * static storage, so the caller gets a view and not a copy, and may keep it while the program
 * runs. A control names its text by id, as the heading of the section-force view does with 62902,
 * so an id in a template and its row in kStrings must agree. A new dialog needs its template in
 * the array and its own texts in kStrings.
 */
#include "design_app/section_dialogs/SectionDialogResources.h"

#include "design_app/section_dialogs/ConnectReinfDlg.h"
#include "design_app/section_dialogs/RefLineDlgs.h"
#include "design_app/section_dialogs/SectionCopyDlg.h"
#include "design_app/section_dialogs/SectionForceDlgs.h"

namespace vx {

namespace {

// Keep in id order. "Name" (35058, 35074), "m" (35004), "OK", "Cancel", "Help" and "Close" are
// the report's and the windows' own; "Delete" and "Modify" the shared buttons'.
constexpr ResourceString kStrings[] = {
    {35026, "Cut"},
    {35027, "Paste"},
    {35034, "ULS"},
    {35035, "PLS"},
    {35036, "SLS"},
    {35055, "ID:"},
    {35056, "ID"},
    {35057, "Name:"},
    {35143, "Copy"},
    {40050, "The axis no. must be higher than 0."},
    {40051, "This number is already used by an other axis."},
    {40052, "The reference line no. must be larger than 0."},
    {40053, "This number is already used by an other reference line."},
    {41127, "This reinforcement has already been connected!\nOperation will be ignored!"},
    {41169, "Section no. must be larger than 0!"},
    {41175, "Cross section with this number already exists! Unable to make a copy!"},
    {57344, "VexaDesign"},
    {62025, "Copy cross section"},
    {62026, "To reference line:"},
    {62027, "New station no.:"},
    {62028, "New section no.:"},
    {62029, "New name:"},
    {62198, "<- Add"},
    {62390, "Plot loadcombinations"},
    {62391, "Selected available loadcombinations - "},
    {62392, "Write loadcombination number in chart"},
    {62761, "Reference line"},
    {62762, "Axis"},
    {62763, "Axis name:"},
    {62764, "Station no."},
    {62765, "Axis no.:"},
    {62766, "Axis data"},
    {62790, "Connected reinforcement groups"},
    {62791, "Connected shear reinforcement"},
    {62792, "Connected"},
    {62793, "Available"},
    {62901, "Section forces view"},
    {62902, "Comb.     Limit st.     Elem.       Sect.*      Long t.      N[kN]      Mx[kNm]   My[kNm]  Vx[kN]     "
            "Vy[kN]     T[kN] "},
    {62903, "* If element is given, section refers to the design section (Rel. dist. along the element)\r\n"
            "   If element is not given, section refers to the cross section connected to the element."},
};

// Ids without wording: none of them has a row in kStrings, so one id does not get two definitions.
// For instance, 35023 and 35015 label the two push buttons of the section-force view.
constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 35016}, {ResourceKind::String, 35022}, {ResourceKind::String, 35058},
    {ResourceKind::String, 35074}, {ResourceKind::String, 35004}, {ResourceKind::String, 35023},
    {ResourceKind::String, 35015}, {ResourceKind::String, 128},   {ResourceKind::String, 40036},
};

}  // namespace

std::span<const DlgTemplate* const> SectionDialogTemplates() {
    // Being static in the function, the array is built on the first call, when the Template()
    // functions can be called without relying on the start-up order of source files. It also has
    // to outlive the return, because the span only points to it.
    static const DlgTemplate* const templates[] = {
        &design::CRefLineDlg::Template(),   &design::CStationStepDlg::Template(),
        &design::CSectionCopyDlg::Template(), &design::CSectionForceViewDlg::Template(),
        &design::CChartPlotDlg::Template(), &design::CConnectReinfDlg::Template()};
    // The span takes its length from the array, so a template added above needs no separate count.
    return templates;
}
std::span<const ResourceString> SectionDialogStrings() { return kStrings; }
std::span<const ResourceUse> SectionDialogUses() { return kUses; }

}  // namespace vx
