// The plot specification dialogs on drawing settings alone.
//
// Each dialog, in order:
//   1. OnInitDialog: the settings read into the members (Read), the controls filled from them,
//      then the texts and states that depend on the settings (AfterInit). The mass and wind-factor
//      dialogs first recompute the frame's largest masses or wind factors, so the symbols are
//      scaled to the model as it is now, whether the dialog then ends with OK or Cancel.
//   2. While open: the section-force dialog's "Envelope curve" moves a "for each" choice to
//      "among all" and disables "for each"; "All sect. forces" enables it again. A wind-factor
//      radio writes WindFactType and refreshes the model window at once.
//   3. OK (CPlotSpecDlg::OnOK): the fields read and checked (a field that does not read keeps the
//      dialog open with the prompt), the settings written (Write), the dialog ended, the model
//      window refreshed. The mass and wind-factor dialogs refresh before they end.
//   4. Cancel: the dialog ends, nothing written.
#include "frame_app/plots/PlotSpecDlg.h"

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "model/FrameDrawAtt.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

// Vertical step between the wind-factor radios in dialog units; WindRadio multiplies it by the row
// within a column. The other tables use the same 12-unit step as plain numbers, so changing this
// constant moves the wind radios only.
constexpr int kRowH = 12;
// Rows start at y = 8 and step by 18, so rows 0, 1 and 2 land at 8, 26 and 44. With a height of 14
// this leaves a gap of 4 units between the OK, Cancel and help buttons.
constexpr DlgRect Button(int x, int row) { return {x, 8 + 18 * row, 50, 14}; }

// ---- Section forces
using SF = CSecForSpecDlg;
// A caption is either a literal text with number 0, or nullptr with the number of a string
// resource. CS_GROUP on the first radio of a set and not on its followers marks the set, and table
// order within it gives the index that DDX_Radio exchanges: kIdAll is 0 and kIdEnvelope 1,
// kIdNoValue to kIdAllValues are 0 to 3. Reordering the radios would therefore change the meaning
// of the stored settings.
constexpr DlgControl kSecForControls[] = {
    {1284, CtlKind::GroupBox, nullptr, 62657, {7, 4, 140, 88}, 0},
    {1278, CtlKind::CheckBox, nullptr, 62651, {13, 16, 128, 10}, CS_TABSTOP | CS_GROUP},
    {1279, CtlKind::CheckBox, nullptr, 62652, {13, 28, 128, 10}, CS_TABSTOP},
    {1280, CtlKind::CheckBox, nullptr, 62653, {13, 40, 128, 10}, CS_TABSTOP},
    {1281, CtlKind::CheckBox, nullptr, 62654, {13, 52, 128, 10}, CS_TABSTOP},
    {1282, CtlKind::CheckBox, nullptr, 62655, {13, 64, 128, 10}, CS_TABSTOP},
    {1283, CtlKind::CheckBox, nullptr, 62656, {13, 76, 128, 10}, CS_TABSTOP},
    {1292, CtlKind::GroupBox, nullptr, 62669, {154, 4, 150, 40}, 0},
    {SF::kIdAll, CtlKind::RadioButton, nullptr, 62667, {160, 16, 138, 10}, CS_GROUP | CS_TABSTOP},
    {SF::kIdEnvelope, CtlKind::RadioButton, nullptr, 62668, {160, 28, 138, 10}, 0},
    {CPlotSpecDlg::kIdZoomGroup, CtlKind::GroupBox, nullptr, 61951, {154, 48, 150, 40}, 0},
    {CPlotSpecDlg::kIdZoom, CtlKind::RadioButton, nullptr, 61952, {160, 60, 140, 10}, CS_GROUP | CS_TABSTOP},
    {CPlotSpecDlg::kIdNoZoom, CtlKind::RadioButton, nullptr, 61953, {160, 72, 140, 10}, 0},
    {1285, CtlKind::GroupBox, nullptr, 62658, {7, 96, 297, 64}, 0},
    {SF::kIdNoValue, CtlKind::RadioButton, nullptr, 62659, {13, 108, 280, 10}, CS_GROUP | CS_TABSTOP},
    {SF::kIdMaxAll, CtlKind::RadioButton, nullptr, 62660, {13, 120, 280, 10}, 0},
    {SF::kIdMaxEach, CtlKind::RadioButton, nullptr, 62661, {13, 132, 280, 10}, 0},
    {SF::kIdAllValues, CtlKind::RadioButton, nullptr, 62662, {13, 144, 280, 10}, 0},
    {1268, CtlKind::GroupBox, nullptr, 62606, {7, 164, 297, 42}, 0},
    {1287, CtlKind::Static, nullptr, 62607, {13, 177, 100, 8}, 0},
    {SF::kIdTextFac, CtlKind::Edit, "", 0, {118, 175, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {1286, CtlKind::Static, nullptr, 62663, {13, 191, 100, 8}, 0},
    {SF::kIdForceFac, CtlKind::Edit, "", 0, {118, 189, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(312, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(312, 1), CS_TABSTOP},
    {SF::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(312, 2), CS_TABSTOP},
};
// The template id doubles as the help topic: the constructor hands kTemplateId to the base next to
// this template.
constexpr DlgTemplate kSecForTemplate = {
    SF::kTemplateId, 370, 212, nullptr, 62650, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kSecForControls};

// ---- Global-axis scale
using PS = CPureScaleDlg;
// A single edit field without check boxes or radios, so this is the one dialog of the family
// without the zoom pair.
constexpr DlgControl kPureScaleControls[] = {
    {1227, CtlKind::Static, nullptr, 61954, {9, 12, 62, 8}, 0},
    {PS::kIdFactor, CtlKind::Edit, "", 0, {74, 10, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(136, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(136, 1), CS_TABSTOP},
    {PS::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(136, 2), CS_TABSTOP},
};
constexpr DlgTemplate kPureScaleTemplate = {
    PS::kTemplateId, 194, 66, nullptr, 61950, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kPureScaleControls};

// ---- Geometric sections
using GS = CSectSpecDlg;
// Control numbers are unique only within one dialog: 1227 and 1230 are a label and a group box
// here, but radios in the wind-factor dialog. The check boxes must stay in kIdSwitches order,
// because the same position selects the entry in kSectSwitches.
constexpr DlgControl kSectControls[] = {
    {1230, CtlKind::GroupBox, nullptr, 61956, {7, 4, 170, 88}, 0},
    {GS::kIdSwitches[0], CtlKind::CheckBox, nullptr, 61957, {13, 16, 160, 10}, CS_TABSTOP | CS_GROUP},
    {GS::kIdSwitches[1], CtlKind::CheckBox, nullptr, 61958, {13, 28, 160, 10}, CS_TABSTOP},
    {GS::kIdSwitches[2], CtlKind::CheckBox, nullptr, 61959, {13, 40, 160, 10}, CS_TABSTOP},
    {GS::kIdSwitches[3], CtlKind::CheckBox, nullptr, 61960, {13, 52, 160, 10}, CS_TABSTOP},
    {GS::kIdSwitches[4], CtlKind::CheckBox, "Show sections", 0, {13, 64, 160, 10}, CS_TABSTOP},
    {GS::kIdSwitches[5], CtlKind::CheckBox, "Show section surfaces", 0, {13, 76, 160, 10}, CS_TABSTOP},
    {CPlotSpecDlg::kIdZoomGroup, CtlKind::GroupBox, nullptr, 61951, {7, 96, 170, 40}, 0},
    {CPlotSpecDlg::kIdZoom, CtlKind::RadioButton, nullptr, 61952, {13, 108, 160, 10}, CS_GROUP | CS_TABSTOP},
    {CPlotSpecDlg::kIdNoZoom, CtlKind::RadioButton, nullptr, 61953, {13, 120, 160, 10}, 0},
    {1227, CtlKind::Static, nullptr, 61954, {9, 146, 62, 8}, 0},
    {GS::kIdFactor, CtlKind::Edit, "", 0, {74, 144, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(186, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(186, 1), CS_TABSTOP},
    {GS::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(186, 2), CS_TABSTOP},
};
constexpr DlgTemplate kSectTemplate = {
    GS::kTemplateId, 244, 164, nullptr, 61955, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kSectControls};

// ---- Displacements
using DP = CSpecDisplPlotDlg;
// The four value radios must stay in this order: their positions 0 to 3 are what m_Spec holds and
// what SetDisplSpec receives.
constexpr DlgControl kDisplControls[] = {
    {1266, CtlKind::GroupBox, nullptr, 62601, {7, 4, 170, 64}, 0},
    {DP::kIdNoValue, CtlKind::RadioButton, nullptr, 62602, {13, 16, 160, 10}, CS_GROUP | CS_TABSTOP},
    {DP::kIdMaxAll, CtlKind::RadioButton, nullptr, 62603, {13, 28, 160, 10}, 0},
    {DP::kIdMaxEach, CtlKind::RadioButton, nullptr, 62604, {13, 40, 160, 10}, 0},
    {DP::kIdAllValues, CtlKind::RadioButton, nullptr, 62605, {13, 52, 160, 10}, 0},
    {CPlotSpecDlg::kIdZoomGroup, CtlKind::GroupBox, nullptr, 61951, {7, 72, 170, 40}, 0},
    {CPlotSpecDlg::kIdZoom, CtlKind::RadioButton, nullptr, 61952, {13, 84, 160, 10}, CS_GROUP | CS_TABSTOP},
    {CPlotSpecDlg::kIdNoZoom, CtlKind::RadioButton, nullptr, 61953, {13, 96, 160, 10}, 0},
    {1268, CtlKind::GroupBox, nullptr, 62606, {7, 116, 170, 42}, 0},
    {1227, CtlKind::Static, nullptr, 62607, {13, 129, 104, 8}, 0},
    {DP::kIdTextFac, CtlKind::Edit, "", 0, {120, 127, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {1230, CtlKind::Static, nullptr, 62608, {13, 143, 104, 8}, 0},
    {DP::kIdDisplFac, CtlKind::Edit, "", 0, {120, 141, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(186, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(186, 1), CS_TABSTOP},
    {DP::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(186, 2), CS_TABSTOP},
};
constexpr DlgTemplate kDisplTemplate = {
    DP::kTemplateId, 244, 164, nullptr, 62600, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kDisplControls};

// ---- Masses and wind factors: the same first rows
using MA = CSpecMassDlg;
// The rows use the control numbers of CSpecMassDlg in both dialogs, which is what lets
// CSpecWindFact inherit its exchange for them. Only the caption of the value check box differs,
// hence the one argument. The last row ends without a comma, so a table that adds rows after the
// macro must supply it.
#define VX_MASS_ROWS(valueText)                                                                                         \
    {1212, CtlKind::GroupBox, "Attributes to include", 0, {7, 4, 170, 40}, 0},                                          \
        {MA::kIdValue, CtlKind::CheckBox, valueText, 0, {13, 16, 160, 10}, CS_TABSTOP | CS_GROUP},                      \
        {MA::kIdScale, CtlKind::CheckBox, "Scaling based on value ", 0, {13, 28, 160, 10}, CS_TABSTOP},                 \
        {CPlotSpecDlg::kIdZoomGroup, CtlKind::GroupBox, "Zooming attributes", 0, {7, 48, 170, 40}, 0},                  \
        {CPlotSpecDlg::kIdZoom, CtlKind::RadioButton, "Apply zooming on attributes", 0,                                 \
         {13, 60, 160, 10},     CS_GROUP | CS_TABSTOP},                                                                 \
        {CPlotSpecDlg::kIdNoZoom, CtlKind::RadioButton, "Do not apply zooming on attributes", 0, {13, 72, 160, 10}, 0}, \
        {1268, CtlKind::GroupBox, "Scaling factors", 0, {7, 92, 170, 42}, 0},                                           \
        {1274, CtlKind::Static, "Text scaling factor", 0, {13, 105, 100, 8}, 0},                                        \
        {MA::kIdTextFac, CtlKind::Edit, "", 0, {118, 103, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},                  \
        {1958, CtlKind::Static, "Value scaling factor", 0, {13, 119, 100, 8}, 0},                                       \
        {MA::kIdValueFac, CtlKind::Edit, "", 0, {118, 117, 50, 12}, CS_BORDER | CS_TABSTOP},                            \
        {IDOK, CtlKind::PushButton, nullptr, 61600, Button(186, 0), CS_DEFAULT | CS_TABSTOP},                           \
        {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(186, 1), CS_TABSTOP}, {                                  \
        MA::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(186, 2), CS_TABSTOP                                    \
    }
// The mass dialog consists of the shared rows alone; a row added to the macro appears in the
// wind-factor dialog as well.
constexpr DlgControl kMassControls[] = {VX_MASS_ROWS("Mass value")};
constexpr DlgTemplate kMassTemplate = {
    MA::kTemplateId, 244, 140, "Specify mass plot", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kMassControls};

using WF = CSpecWindFact;
// Radios 0 to 4 fill the left column at x = 13 and 5 to 9 the right one at x = 94, both starting
// at y = 148. For k = 7 the row is 7 % 5 = 2, giving x = 94 and y = 148 + 24 = 172.
constexpr DlgRect WindRadio(int k) { return {k < 5 ? 13 : 94, 148 + kRowH * (k % 5), 78, 10}; }
// The type radios have no consecutive numbers (the third is 1230, the fourth 1234, and 1229 is
// their group box), so a type cannot be computed from a control number. It comes from the
// position: "L-Dir. dLift" is at index 2 and is stored as type 3.
constexpr DlgControl kWindControls[] = {
    VX_MASS_ROWS("Wind factor value"),
    {WF::kIdTypeGroup, CtlKind::GroupBox, "Wind factor to plot", 0, {7, 136, 170, 76}, 0},
    {WF::kIdTypes[0], CtlKind::RadioButton, "L-Dir. Drag", 0, WindRadio(0), CS_GROUP | CS_TABSTOP},
    {WF::kIdTypes[1], CtlKind::RadioButton, "L-Dir. Lift", 0, WindRadio(1), 0},
    {WF::kIdTypes[2], CtlKind::RadioButton, "L-Dir. dLift", 0, WindRadio(2), 0},
    {WF::kIdTypes[3], CtlKind::RadioButton, "L-Dir. Mom", 0, WindRadio(3), 0},
    {WF::kIdTypes[4], CtlKind::RadioButton, "L-Dir. dMom", 0, WindRadio(4), 0},
    {WF::kIdTypes[5], CtlKind::RadioButton, "N-Dir. Drag", 0, WindRadio(5), 0},
    {WF::kIdTypes[6], CtlKind::RadioButton, "N-Dir. Lift", 0, WindRadio(6), 0},
    {WF::kIdTypes[7], CtlKind::RadioButton, "N-Dir. dLift", 0, WindRadio(7), 0},
    {WF::kIdTypes[8], CtlKind::RadioButton, "N-Dir. Mom", 0, WindRadio(8), 0},
    {WF::kIdTypes[9], CtlKind::RadioButton, "N-Dir. dMom", 0, WindRadio(9), 0},
};
#undef VX_MASS_ROWS
// Same width as the mass template but 78 units taller, which makes room for the 76-unit type group
// below the shared rows.
constexpr DlgTemplate kWindTemplate = {
    WF::kTemplateId, 244, 218, "Specify wind factor plot", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kWindControls};

// ---- Design results
using DR = CDesResPlotSpecifyDlg;
// The item boxes are tied to the type table through kIdItems, not through their place here,
// whereas the radios depend on their order: the plot type is 0 for all results and 1 for the
// envelope, the value choice 0 to 3 from "No value" down.
constexpr DlgControl kDesResControls[] = {
    {2067, CtlKind::GroupBox, "Items to plot", 0, {7, 4, 110, 104}, 0},
    {DR::kIdItems[0], CtlKind::CheckBox, "UR Steel stress", 0, {13, 16, 98, 10}, CS_TABSTOP | CS_GROUP},
    {DR::kIdItems[1], CtlKind::CheckBox, "UR Buckling", 0, {13, 28, 98, 10}, CS_TABSTOP},
    {DR::kIdItems[2], CtlKind::CheckBox, "UR Envelope", 0, {13, 40, 98, 10}, CS_TABSTOP},
    {DR::kIdHiddenItems[0], CtlKind::CheckBox, "UR Wk", 0, {13, 52, 98, 10}, CS_HIDDEN},
    {DR::kIdHiddenItems[1], CtlKind::CheckBox, "UR Sig c", 0, {13, 64, 98, 10}, CS_HIDDEN},
    {DR::kIdHiddenItems[2], CtlKind::CheckBox, "UR Sig re", 0, {13, 76, 98, 10}, CS_HIDDEN},
    {DR::kIdHiddenItems[3], CtlKind::CheckBox, "UR Sig pre", 0, {13, 88, 98, 10}, CS_HIDDEN},
    {2074, CtlKind::GroupBox, "Plot type", 0, {124, 4, 130, 40}, 0},
    {DR::kIdAll, CtlKind::RadioButton, "All results", 0, {130, 16, 118, 10}, CS_GROUP | CS_TABSTOP},
    {DR::kIdEnvelope, CtlKind::RadioButton, "Envelope", 0, {130, 28, 118, 10}, 0},
    {1285, CtlKind::GroupBox, "Spec. of value on plot", 0, {124, 48, 130, 64}, 0},
    {DR::kIdNoValue, CtlKind::RadioButton, "No value", 0, {130, 60, 120, 10}, CS_GROUP | CS_TABSTOP},
    {DR::kIdMaxAll, CtlKind::RadioButton, "Max among all load comb.", 0, {130, 72, 120, 10}, 0},
    {DR::kIdMaxEach, CtlKind::RadioButton, "Max for each load comb", 0, {130, 84, 120, 10}, 0},
    {DR::kIdAllValues, CtlKind::RadioButton, "All values", 0, {130, 96, 120, 10}, 0},
    {CPlotSpecDlg::kIdZoomGroup, CtlKind::GroupBox, "Zooming on attribute", 0, {7, 116, 247, 40}, 0},
    {CPlotSpecDlg::kIdZoom, CtlKind::RadioButton, nullptr, 61952, {13, 128, 200, 10}, CS_GROUP | CS_TABSTOP},
    {CPlotSpecDlg::kIdNoZoom, CtlKind::RadioButton, nullptr, 61953, {13, 140, 200, 10}, 0},
    {1268, CtlKind::GroupBox, "Scaling factors", 0, {7, 160, 247, 58}, 0},
    {1287, CtlKind::Static, "Text scaling factor", 0, {13, 174, 110, 8}, 0},
    {DR::kIdTextFac, CtlKind::Edit, "", 0, {130, 172, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {1286, CtlKind::Static, "Value scaling factor", 0, {13, 188, 110, 8}, 0},
    {DR::kIdValueFac, CtlKind::Edit, "", 0, {130, 186, 50, 12}, CS_BORDER | CS_TABSTOP},
    {1289, CtlKind::Static, "UR red color limit", 0, {13, 202, 110, 8}, 0},
    {DR::kIdURFac, CtlKind::Edit, "", 0, {130, 200, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(262, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(262, 1), CS_TABSTOP},
    {DR::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(262, 2), CS_TABSTOP},
};
constexpr DlgTemplate kDesResTemplate = {
    DR::kTemplateId, 319, 224, "Specify design results to plot", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kDesResControls};

// A value kind or plot-type index outside its radios shows none chosen.
int RadioIndex(int value, int count) { return value >= 0 && value < count ? value : -1; }
// The zoom radio index of a zoom flag, and back.
int NoZoomOf(int flag) { return flag ? 0 : 1; }
// Index 0 alone means zooming; both 1 and -1 (no radio chosen) give flag 0. The pair normalises
// the flag: a stored 5 becomes index 0 on reading and is written back as 1.
int ZoomOf(int noZoom) { return noZoom == 0 ? 1 : 0; }

}  // namespace

// ==== The family

CPlotSpecDlg::CPlotSpecDlg(const DlgTemplate& tpl, CWnd* parent, int helpId, int helpTopic)
    : CDialog(tpl, parent), m_parent(parent), m_helpId(helpId), m_helpTopic(helpTopic) {}

// The search starts with the given window itself, so passing a CFrameInput returns it directly. A
// null argument skips the loop and gives null.
CFrameInput* FindModelWindow(CWnd* from) {
    // The parent takes precedence and the owner is asked only when there is no parent. The walk
    // therefore climbs out of child windows first, then crosses from a top-level dialog to the
    // window that owns it, and stops where neither exists.
    for (CWnd* w = from; w; w = w->GetParent() ? w->GetParent() : w->GetOwner())
        if (auto* model = dynamic_cast<CFrameInput*>(w)) return model;
    return nullptr;
}

// The walk begins at the window given to the constructor, not at the dialog, so it does not depend
// on the dialog's own window being there. The result is looked up anew on each call and not kept.
CFrameInput* CPlotSpecDlg::ModelWindow() const { return FindModelWindow(m_parent); }

// Null when there is no model window or when that window returns no settings, so every caller has
// to test the result. The pointer is fetched again for each use: OK writes to the settings that
// are current then, not to a pointer remembered from opening.
CFrameDrawAtt* CPlotSpecDlg::Att() const {
    CFrameInput* wnd = ModelWindow();
    return wnd ? wnd->GetFrameDrawAtt() : nullptr;
}

// Subclasses that need work before the settings are read override this and call it last.
bool CPlotSpecDlg::OnInitDialog() {
    // Must come before the base call, which moves the members into the controls; read afterwards,
    // the settings would stay invisible and the fields would show the member defaults. Those
    // defaults are also what appears when there are no settings to read.
    if (const CFrameDrawAtt* att = Att()) Read(*att);
    const bool result = CDialog::OnInitDialog();
    // Runs last, so the texts and states it sets are applied to controls that already hold their
    // values, and m_Spec and the other members are already loaded.
    AfterInit();
    return result;
}

void CPlotSpecDlg::OnOK() {
    // Leaving here keeps the dialog open with the settings untouched, so a field that does not
    // read never leads to a partly written set of settings.
    if (!UpdateData(true)) return;
    // Without settings nothing is stored, yet the dialog still ends with IDOK.
    if (CFrameDrawAtt* att = Att()) Write(*att);
    EndDialog(IDOK);
    // The window is still found after EndDialog because the search goes through m_parent.
    if (CFrameInput* wnd = ModelWindow()) wnd->RefreshModel();
}

// Subclasses pass on the commands they do not handle, so the help button works the same in each
// dialog. With topic 0 the click is still consumed but shows nothing; everything else, OK and
// Cancel included, goes to CDialog.
bool CPlotSpecDlg::OnCommand(int id, unsigned code) {
    if (id == m_helpId && code == BN_CLICKED) {
        if (m_helpTopic) ShowHelp(static_cast<unsigned>(m_helpTopic));
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// ==== Section forces

const DlgTemplate& CSecForSpecDlg::Template() { return kSecForTemplate; }
CSecForSpecDlg::CSecForSpecDlg(CWnd* parent) : CPlotSpecDlg(kSecForTemplate, parent, kIdHelp, kTemplateId) {}

// The names cross here: the "Val" factor of the settings scales the value texts and goes to
// m_TextFac, while the plain factor scales the force drawing and goes to m_ForceFac. Write has to
// use the same pairing.
void CSecForSpecDlg::Read(const CFrameDrawAtt& att) {
    m_ForceFac = att.GetSecForFac();
    m_TextFac = att.GetSecForValFac();
    m_ValSpec = RadioIndex(att.GetSecForValSpec(), 4);
    m_Spec = RadioIndex(att.GetSecForSpec(), 2);
    // The type table is fetched into twelve entries, of which only the first six have a check box
    // in this dialog.
    int table[12] = {};
    att.GetSecForType(table);
    for (int k = 0; k < 6; ++k) m_Types[k] = table[k];
    m_NoZoom = NoZoomOf(att.GetZoomSecFor());
}

void CSecForSpecDlg::AfterInit() {
    // With load cases plotted the value choices name load cases.
    const CFrameDrawAtt* att = Att();
    // The template carries the captions for the other plot types, so they are replaced only for
    // type 1 and need no resetting: a dialog opened later starts from the template again.
    if (att && att->GetOrderedPlotType() == 1) {
        SetDlgItemText(kIdMaxAll, LoadResourceString(62664));
        SetDlgItemText(kIdMaxEach, LoadResourceString(62665));
    }
    // Index 1 is the envelope choice. With "All sect. forces" (0) or no choice (-1) the radio
    // stays enabled; OnCommand keeps this state up to date after opening.
    if (CWnd* each = GetDlgItem(kIdMaxEach)) each->EnableWindow(m_Spec != 1);
}

// Runs in both directions, from the members to the controls at opening and back on OK. kIdTypes
// translates table order into screen order: m_Types[0] belongs to box 1279, which is the second
// one on screen, and m_Types[1] to box 1278 at the top.
void CSecForSpecDlg::DoDataExchange(CDataExchange& dx) {
    for (int k = 0; k < 6; ++k) DDX_Check(dx, kIdTypes[k], m_Types[k]);
    // DDX_Radio is given the first radio of a set and exchanges the position of the checked one,
    // so these three calls cover eight radios.
    DDX_Radio(dx, kIdAll, m_Spec);
    DDX_Radio(dx, kIdNoValue, m_ValSpec);
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdTextFac, m_TextFac);
    DDX_Text(dx, kIdForceFac, m_ForceFac);
}

void CSecForSpecDlg::Write(CFrameDrawAtt& att) {
    att.SetSecForFac(m_ForceFac);
    att.SetSecForValFac(m_TextFac);
    att.SetSecForValSpec(m_ValSpec);
    att.SetSecForSpec(m_Spec);
    // Entries are set one by one, so this dialog changes only entries 0 to 5 of the type table.
    for (int k = 0; k < 6; ++k) att.SetSecForType(k, m_Types[k]);
    att.SetZoomSecFor(ZoomOf(m_NoZoom));
}

// Adjusts only the controls; m_Spec and m_ValSpec follow when OK reads the dialog. Choosing "All
// sect. forces" again enables "for each" but does not bring back a choice that the envelope moved
// away.
bool CSecForSpecDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && (id == kIdEnvelope || id == kIdAll)) {
        CWnd* each = GetDlgItem(kIdMaxEach);
        if (id == kIdEnvelope && IsDlgButtonChecked(kIdMaxEach)) {
            // Both radios are set by hand because checking one through CheckDlgButton does not
            // clear its neighbours. Without this line two radios of the set would be checked and
            // the exchange could not give one clear index.
            CheckDlgButton(kIdMaxEach, 0);
            CheckDlgButton(kIdMaxAll, 1);
        }
        if (each) each->EnableWindow(id == kIdAll);
        return true;
    }
    return CPlotSpecDlg::OnCommand(id, code);
}

// ==== Global-axis scale

const DlgTemplate& CPureScaleDlg::Template() { return kPureScaleTemplate; }
CPureScaleDlg::CPureScaleDlg(CWnd* parent) : CPlotSpecDlg(kPureScaleTemplate, parent, kIdHelp, kTemplateId) {}
// The factor is loaded and shown whatever the mode is; the mode matters only for writing.
void CPureScaleDlg::Read(const CFrameDrawAtt& att) { m_Factor = att.GetGlobAxisFac(); }
void CPureScaleDlg::Write(CFrameDrawAtt& att) {
    // m_mode starts at 0, so SetMode(1) has to be called before OK. In any other mode the dialog
    // still ends with IDOK and refreshes the model window, but the factor stays as it was.
    if (m_mode == 1) att.SetGlobAxisFac(m_Factor);
}
void CPureScaleDlg::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdFactor, m_Factor); }

// ==== Geometric sections

namespace {
// One setting as a pair of member-function pointers, so that Read and Write run over the same
// table and cannot pair a getter with a different setter. Position links three arrays: entry 2,
// the scaling switch, goes with m_Switches[2] and box kIdSwitches[2], which is 1233.
struct Switch {
    int (CFrameDrawAtt::*get)() const;
    void (CFrameDrawAtt::*set)(int);
};
// The switches in control order.
constexpr Switch kSectSwitches[6] = {
    {&CFrameDrawAtt::GetGeomSectNum, &CFrameDrawAtt::SetGeomSectNum},
    {&CFrameDrawAtt::GetGeomSectColor, &CFrameDrawAtt::SetGeomSectColor},
    {&CFrameDrawAtt::GetGeomSectScaling, &CFrameDrawAtt::SetGeomSectScaling},
    {&CFrameDrawAtt::GetGeomSectLegend, &CFrameDrawAtt::SetGeomSectLegend},
    {&CFrameDrawAtt::GetShowSectPoly, &CFrameDrawAtt::SetShowSectPoly},
    {&CFrameDrawAtt::GetShowSurfaces, &CFrameDrawAtt::SetShowSurfaces},
};
}  // namespace

const DlgTemplate& CSectSpecDlg::Template() { return kSectTemplate; }
CSectSpecDlg::CSectSpecDlg(CWnd* parent) : CPlotSpecDlg(kSectTemplate, parent, kIdHelp, kTemplateId) {}

void CSectSpecDlg::Read(const CFrameDrawAtt& att) {
    int* to = m_Switches;
    // The pointer advances once per table entry without a bound of its own. A new entry in
    // kSectSwitches therefore needs a larger m_Switches as well, or this would write past its end.
    for (const Switch& sw : kSectSwitches) *to++ = (att.*sw.get)();
    m_NoZoom = NoZoomOf(att.GetZoomGeomSectNum());
    m_Factor = att.GetGeomSectFac();
}

void CSectSpecDlg::Write(CFrameDrawAtt& att) {
    const int* from = m_Switches;
    // Mirrors the loop in Read: same table, same order, so each value returns to the setting it
    // came from.
    for (const Switch& sw : kSectSwitches) (att.*sw.set)(*from++);
    att.SetZoomGeomSectNum(ZoomOf(m_NoZoom));
    att.SetGeomSectFac(m_Factor);
}

void CSectSpecDlg::DoDataExchange(CDataExchange& dx) {
    // The count 6 has to match the sizes of kIdSwitches, m_Switches and kSectSwitches; a switch
    // added to only some of them would be loaded but not shown, or the reverse.
    for (int k = 0; k < 6; ++k) DDX_Check(dx, kIdSwitches[k], m_Switches[k]);
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdFactor, m_Factor);
}

// ==== Displacements

const DlgTemplate& CSpecDisplPlotDlg::Template() { return kDisplTemplate; }
CSpecDisplPlotDlg::CSpecDisplPlotDlg(CWnd* parent) : CPlotSpecDlg(kDisplTemplate, parent, kIdHelp, kTemplateId) {}

// The pairing is easy to mix up: GetDisplFac supplies the text factor and GetDisplPlotFac the
// displacement factor. Exchanging them here or in Write would swap the text size with the drawn
// size of the displacements.
void CSpecDisplPlotDlg::Read(const CFrameDrawAtt& att) {
    m_Spec = RadioIndex(att.GetDisplSpec(), 4);
    m_NoZoom = NoZoomOf(att.GetZoomDispl());
    m_TextFac = att.GetDisplFac();
    m_DisplFac = att.GetDisplPlotFac();
}

// Only captions change here. This dialog has no envelope choice, so "for each" is never disabled
// and no OnCommand override is needed.
void CSpecDisplPlotDlg::AfterInit() {
    const CFrameDrawAtt* att = Att();
    if (att && att->GetOrderedPlotType() == 1) {
        SetDlgItemText(kIdMaxAll, LoadResourceString(62609));
        SetDlgItemText(kIdMaxEach, LoadResourceString(62610));
    }
}

void CSpecDisplPlotDlg::Write(CFrameDrawAtt& att) {
    att.SetDisplSpec(m_Spec);
    att.SetZoomDispl(ZoomOf(m_NoZoom));
    att.SetDisplFac(m_TextFac);
    att.SetDisplPlotFac(m_DisplFac);
}

void CSpecDisplPlotDlg::DoDataExchange(CDataExchange& dx) {
    // m_Spec is the value choice in this dialog, whereas in the section-force and design-result
    // dialogs m_Spec is the plot type and m_ValSpec the value choice.
    DDX_Radio(dx, kIdNoValue, m_Spec);
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdTextFac, m_TextFac);
    DDX_Text(dx, kIdDisplFac, m_DisplFac);
}

// ==== Masses

const DlgTemplate& CSpecMassDlg::Template() { return kMassTemplate; }
CSpecMassDlg::CSpecMassDlg(CWnd* parent) : CSpecMassDlg(kMassTemplate, parent, kTemplateId) {}
// Lets the wind-factor dialog bring its own template and help topic while keeping the shared help
// button, whose number is the same in both.
CSpecMassDlg::CSpecMassDlg(const DlgTemplate& tpl, CWnd* parent, int helpTopic)
    : CPlotSpecDlg(tpl, parent, kIdHelp, helpTopic) {}

bool CSpecMassDlg::OnInitDialog() {
    CFrameInput* wnd = ModelWindow();
    // The pointer is null when there is no model window or it has no frame; the recalculation is
    // then skipped and the dialog opens all the same.
    if (CFrame* frame = wnd ? wnd->GetFrame() : nullptr) frame->CalculateMaxMass(nullptr);
    return CPlotSpecDlg::OnInitDialog();
}

// Loads the mass settings into members that the wind-factor dialog shares but fills from its own
// settings. That is why CSpecWindFact replaces Read and Write entirely and does not call these.
void CSpecMassDlg::Read(const CFrameDrawAtt& att) {
    m_Value = att.GetMassValue();
    m_Scale = att.GetMassScale();
    m_NoZoom = NoZoomOf(att.GetZoomMass());
    m_TextFac = att.GetMassTextFac();
    m_ValueFac = att.GetMassValueFac();
}

void CSpecMassDlg::Write(CFrameDrawAtt& att) {
    att.SetMassValue(m_Value);
    att.SetMassScale(m_Scale);
    att.SetZoomMass(ZoomOf(m_NoZoom));
    att.SetMassTextFac(m_TextFac);
    att.SetMassValueFac(m_ValueFac);
}

// Used by both dialogs. It touches only members and control numbers, never the settings, so it
// does not matter whether masses or wind factors are behind the values.
void CSpecMassDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdValue, m_Value);
    DDX_Check(dx, kIdScale, m_Scale);
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdTextFac, m_TextFac);
    DDX_Text(dx, kIdValueFac, m_ValueFac);
}

// These two refresh the drawing before they end, so the maxima found at opening are drawn.
void CSpecMassDlg::OnOK() {
    if (!UpdateData(true)) return;
    // Write is virtual, so in the wind-factor dialog, which inherits this OnOK, the same call
    // stores the wind-factor settings. It has to come before the refresh, or the model would be
    // drawn with the old values.
    if (CFrameDrawAtt* att = Att()) Write(*att);
    if (CFrameInput* wnd = ModelWindow()) wnd->RefreshModel();
    EndDialog(IDOK);
}

// ==== Wind factors

const DlgTemplate& CSpecWindFact::Template() { return kWindTemplate; }
CSpecWindFact::CSpecWindFact(CWnd* parent) : CSpecMassDlg(kWindTemplate, parent, kTemplateId) {}

bool CSpecWindFact::OnInitDialog() {
    CFrameInput* wnd = ModelWindow();
    if (CFrame* frame = wnd ? wnd->GetFrame() : nullptr) frame->CalculateMaxWindFact(nullptr);
    // Calls the family's base directly and passes over CSpecMassDlg::OnInitDialog, which would
    // recompute the mass maxima although this dialog does not show masses.
    return CPlotSpecDlg::OnInitDialog();
}

void CSpecWindFact::Read(const CFrameDrawAtt& att) {
    m_Value = att.GetWindFactValue();
    m_Scale = att.GetWindFactScale();
    m_NoZoom = NoZoomOf(att.GetZoomWindFact());
    m_TextFac = att.GetWindFactTextFac();
    m_ValueFac = att.GetWindFactValueFac();
    // Stored types count from 1, radio positions from 0: type 3 becomes index 2. Types 0 and 11
    // become -1 and 10, both outside the ten radios, so no radio is shown as chosen.
    m_Type = RadioIndex(att.GetWindFactType() - 1, 10);
}

void CSpecWindFact::Write(CFrameDrawAtt& att) {
    att.SetWindFactValue(m_Value);
    att.SetWindFactScale(m_Scale);
    att.SetZoomWindFact(ZoomOf(m_NoZoom));
    att.SetWindFactTextFac(m_TextFac);
    att.SetWindFactValueFac(m_ValueFac);
    // Undoes the shift made in Read: index 2 is stored as 3. With no radio chosen, -1 is stored as
    // 0, which Read again shows as none.
    att.SetWindFactType(m_Type + 1);
}

void CSpecWindFact::DoDataExchange(CDataExchange& dx) {
    // The shared rows go through the mass dialog's exchange, which works because both templates
    // use its control numbers; only the type set is added here.
    CSpecMassDlg::DoDataExchange(dx);
    DDX_Radio(dx, kIdTypes[0], m_Type);
}

bool CSpecWindFact::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED)
        for (int radio : kIdTypes)
            if (radio == id) {
                // The drawing follows the chosen kind while the dialog is open; Cancel keeps it.
                int type = -1;
                // A local exchange in the reading direction covers the type radios alone.
                // UpdateData would read the factor fields as well, and a half-typed number would
                // then be refused just because a radio was clicked.
                CDataExchange dx(this, true);
                DDX_Radio(dx, kIdTypes[0], type);
                CFrameInput* wnd = ModelWindow();
                // Type stays -1 when no radio is checked, and nothing is written then. Only the
                // type goes to the settings here; check boxes, zoom and factors wait for OK, so
                // the refreshed drawing still uses their old values.
                if (CFrameDrawAtt* att = Att(); att && type >= 0) {
                    m_Type = type;
                    att->SetWindFactType(type + 1);
                }
                if (wnd) wnd->RefreshModel();
                return true;
            }
    // Clicks outside the type radios end up in CPlotSpecDlg::OnCommand, which CSpecMassDlg
    // inherits, so help, OK and Cancel behave as in the other dialogs.
    return CSpecMassDlg::OnCommand(id, code);
}

// ==== Design results

const DlgTemplate& CDesResPlotSpecifyDlg::Template() { return kDesResTemplate; }
// The help topic is that of the section-force dialog, 163, not this dialog's own template number
// 330. Every other dialog of the family passes its own.
CDesResPlotSpecifyDlg::CDesResPlotSpecifyDlg(CWnd* parent)
    : CPlotSpecDlg(kDesResTemplate, parent, kIdHelp, CSecForSpecDlg::kTemplateId) {}

void CDesResPlotSpecifyDlg::Read(const CFrameDrawAtt& att) {
    // The type table is fetched into 24 entries, but only the first three are taken over; the
    // others have no member here.
    int table[24] = {};
    att.GetDesResType(table);
    for (int k = 0; k < 3; ++k) m_Items[k] = table[k];
    m_Spec = RadioIndex(att.GetDesResSpec(), 2);
    m_ValSpec = RadioIndex(att.GetDesResValSpec(), 4);
    m_NoZoom = NoZoomOf(att.GetZoomDesRes());
    // As with section forces, the "Val" factor is the one for the texts and the plain factor the
    // one for the plotted values. Write keeps the same pairing.
    m_TextFac = att.GetDesResValFac();
    m_ValueFac = att.GetDesResFac();
    m_URFac = att.GetDesResURFac();
}

// Entries 3 to 6 hold the concrete dialog's item codes; this dialog's hidden boxes would wipe
// them, so only entries 0 to 2 are written.
void CDesResPlotSpecifyDlg::Write(CFrameDrawAtt& att) {
    for (int k = 0; k < 3; ++k) att.SetDesResType(k, m_Items[k]);
    att.SetDesResSpec(m_Spec);
    att.SetDesResValSpec(m_ValSpec);
    att.SetZoomDesRes(ZoomOf(m_NoZoom));
    att.SetDesResValFac(m_TextFac);
    att.SetDesResFac(m_ValueFac);
    att.SetDesResURFac(m_URFac);
}

void CDesResPlotSpecifyDlg::DoDataExchange(CDataExchange& dx) {
    // The loop runs over the three visible boxes. It has to stay in step with the loops in Read
    // and Write, since m_Items has just three entries.
    for (int k = 0; k < 3; ++k) DDX_Check(dx, kIdItems[k], m_Items[k]);
    DDX_Radio(dx, kIdAll, m_Spec);
    DDX_Radio(dx, kIdNoValue, m_ValSpec);
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdTextFac, m_TextFac);
    DDX_Text(dx, kIdValueFac, m_ValueFac);
    DDX_Text(dx, kIdURFac, m_URFac);
}

}  // namespace vx
