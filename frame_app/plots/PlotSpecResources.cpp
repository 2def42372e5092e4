// The plot specification dialogs' resources.
#include "frame_app/plots/PlotSpecResources.h"

#include "frame_app/plots/PlotListSpecDlg.h"
#include "frame_app/plots/PlotSpecDlg.h"
#include "frame_app/plots/ScalingDlg.h"

namespace vx {

namespace {

// Keep in number order. "OK", "Cancel", "Help", "Yes" and "No" (61600 to 61605) are the report
// dialogs'.
constexpr ResourceString kStrings[] = {
    {61950, "Specify scaling"},
    {61951, "Zooming attributes"},
    {61952, "Apply zooming on attribute"},
    {61953, "Do not apply zooming on attribute"},
    {61954, "Scaling factor:"},
    {61955, "Specify geometric sections"},
    {61956, "Specification"},
    {61957, "Apply section number"},
    {61958, "Apply section color"},
    {61959, "Element scaling based on section area"},
    {61960, "Include legend"},
    {62600, "Specify displacement plot"},
    {62601, "Spec. of values on plot"},
    {62602, "No displacement values"},
    {62603, "Max. displ. among all load comb."},
    {62604, "Max. displ. for each load comb."},
    {62605, "All displacement values"},
    {62606, "Scaling factors"},
    {62607, "Text scaling factor:"},
    {62608, "Displacement scaling factor:"},
    {62609, "Max. displ. among all loadcases"},
    {62610, "Max. displ. for each loadcase"},
    {62630, "Specify loadcase plot"},
    {62631, "Loadcases to plot"},
    {62632, "Attributes to include"},
    {62633, "Loadcase number"},
    {62634, "Value of loadcase"},
    {62635, "Scaling of load based on value"},
    {62636, "Text scaling factor:"},
    {62637, "Force scaling factor:"},
    {62640, "Specify reference line plot"},
    {62641, "Reference lines to plot"},
    {62642, "Reference line number"},
    {62643, "Include attribute"},
    {62644, "Include zoom:"},
    {62645, "Axis number"},
    {62646, "Available reference line geometry"},
    {62647, "Min."},
    {62648, "Max."},
    {62649, "To plot:"},
    {62650, "Specify section forces plot"},
    {62651, "Axial force"},
    {62652, "Shear in L-dir."},
    {62653, "Shear in N-dir."},
    {62654, "Torsion moment"},
    {62655, "Moment about L-axis"},
    {62656, "Moment about N-axis"},
    {62657, "Section forces on plot"},
    {62658, "Spec. of values on plot"},
    {62659, "No section force values"},
    {62660, "Max. section force among all load comb."},
    {62661, "Max. section force for each load comb."},
    {62662, "All section force values"},
    {62663, "Force scaling factor:"},
    {62664, "Max. section force among all load cases"},
    {62665, "Max. section force for each load case"},
    {62667, "All sect. forces"},
    {62668, "Envelope curve"},
    {62669, "Plot type"},
};

}  // namespace

std::vector<const DlgTemplate*> PlotSpecDialogTemplates() {
    return {&frame::CScalingDlg::Template(), &CSecForSpecDlg::Template(),        &CPureScaleDlg::Template(),
            &CSectSpecDlg::Template(),       &CSpecDisplPlotDlg::Template(),     &CSpecMassDlg::Template(),
            &CSpecWindFact::Template(),      &CDesResPlotSpecifyDlg::Template(), &CLcPlotSpecDlg::Template(),
            &CPlotTendonSpecify::Template(), &CRefLineSpecDlg::Template(),       &CPlotSpecRebarDlg::Template()};
}

std::span<const ResourceString> PlotSpecDialogStrings() { return kStrings; }

}  // namespace vx
