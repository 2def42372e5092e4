// The plot specification dialogs with object lists.
//
// The load-case and tendon dialogs:
//   1. OnInitDialog: the settings read and shown; the list filled ("%5d\t%s" load cases that have
//      loads, "%5i  %s" tendons); each plot-list entry selects the first row of its number
//      (numbers no longer listed are passed over).
//   2. OK: the settings written, the plot list emptied and refilled with the selected rows in
//      list order (the load-case dialog then finds the largest loads of the plotted cases, when
//      any row is selected), the dialog ended, the model window refreshed.
// The reference-line dialog:
//   1. OnInitDialog: as above, then FillStations for the selection.
//   2. A selection change: FillStations, then RebuildPlotList (kept after Cancel).
//   3. A "To plot:" field left: StorePlotRange (kept after Cancel).
//   4. OK: the settings written, FillStations and RebuildPlotList, StorePlotRange for the minimum
//      and then the maximum field, the dialog ended, the model window refreshed.
// The reinforcement-group dialog lists "%5i" for every group of every key section of every
// reference line and writes nothing.
#include "frame_app/plots/PlotListSpecDlg.h"

#include <cmath>

#include "analysis/Frame.h"
#include "design/ReinfGroup.h"
#include "design/Tendon.h"
#include "frame_app/model_window/FrameInput.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/FrameDrawAtt.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

// Places a button of the right-hand column: rows are 18 units apart and buttons 14 high, so rows
// 0, 1 and 2 start at y = 8, 26 and 44 with a gap of 4 between them.
constexpr DlgRect Button(int x, int row) { return {x, 8 + 18 * row, 50, 14}; }

// ---- Load cases
using LC = CLcPlotSpecDlg;
// CS_GROUP decides what belongs together: it stands on the first zoom radio button but not on the
// second, which makes the two one choice, and the next CS_GROUP, on the text factor field, ends
// that choice. Keep the pair adjacent and in this order, since the exchange stores the position of
// the chosen button.
constexpr DlgControl kLcControls[] = {
    {1269, CtlKind::GroupBox, nullptr, 62631, {7, 4, 170, 90}, 0},
    {LC::kIdList, CtlKind::ListBox, "", 0, {13, 16, 158, 72}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {1212, CtlKind::GroupBox, nullptr, 62632, {7, 98, 170, 52}, 0},
    {LC::kIdNumber, CtlKind::CheckBox, nullptr, 62633, {13, 110, 160, 10}, CS_TABSTOP | CS_GROUP},
    {LC::kIdValue, CtlKind::CheckBox, nullptr, 62634, {13, 122, 160, 10}, CS_TABSTOP},
    {LC::kIdScale, CtlKind::CheckBox, nullptr, 62635, {13, 134, 160, 10}, CS_TABSTOP},
    {CPlotSpecDlg::kIdZoomGroup, CtlKind::GroupBox, nullptr, 61951, {7, 154, 170, 40}, 0},
    {CPlotSpecDlg::kIdZoom, CtlKind::RadioButton, nullptr, 61952, {13, 166, 160, 10}, CS_GROUP | CS_TABSTOP},
    {CPlotSpecDlg::kIdNoZoom, CtlKind::RadioButton, nullptr, 61953, {13, 178, 160, 10}, 0},
    {1268, CtlKind::GroupBox, nullptr, 62606, {7, 198, 170, 42}, 0},
    {1274, CtlKind::Static, nullptr, 62636, {13, 211, 100, 8}, 0},
    {LC::kIdTextFac, CtlKind::Edit, "", 0, {118, 209, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {1275, CtlKind::Static, nullptr, 62637, {13, 225, 100, 8}, 0},
    {LC::kIdValueFac, CtlKind::Edit, "", 0, {118, 223, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(186, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(186, 1), CS_TABSTOP},
    {LC::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(186, 2), CS_TABSTOP},
};
constexpr DlgTemplate kLcTemplate = {LC::kTemplateId, 244, 246, nullptr, 62630, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                     kLcControls};

// ---- Tendons
using TS = CPlotTendonSpecify;
// Same layout as the load-case table down to the zoom buttons; the scaling group is taller, 70
// instead of 42, to hold four factor fields spaced 14 apart.
constexpr DlgControl kTendonControls[] = {
    {1978, CtlKind::GroupBox, "Tendon to plot:", 0, {7, 4, 170, 90}, 0},
    {TS::kIdList, CtlKind::ListBox, "", 0, {13, 16, 158, 72}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {1212, CtlKind::GroupBox, "Attributes to include", 0, {7, 98, 170, 52}, 0},
    {TS::kIdNumber, CtlKind::CheckBox, "Tendon number ", 0, {13, 110, 160, 10}, CS_TABSTOP | CS_GROUP},
    {TS::kIdOffsetL, CtlKind::CheckBox, "Tendon offset L-dir.", 0, {13, 122, 160, 10}, CS_TABSTOP},
    {TS::kIdOffsetN, CtlKind::CheckBox, "Tendon offset N-dir.", 0, {13, 134, 160, 10}, CS_TABSTOP},
    {CPlotSpecDlg::kIdZoomGroup, CtlKind::GroupBox, "Zooming attribute", 0, {7, 154, 170, 40}, 0},
    {CPlotSpecDlg::kIdZoom, CtlKind::RadioButton, nullptr, 61952, {13, 166, 160, 10}, CS_GROUP | CS_TABSTOP},
    {CPlotSpecDlg::kIdNoZoom, CtlKind::RadioButton, nullptr, 61953, {13, 178, 160, 10}, 0},
    {1268, CtlKind::GroupBox, "Scaling factors", 0, {7, 198, 170, 70}, 0},
    {1274, CtlKind::Static, "Text scaling factor", 0, {13, 211, 100, 8}, 0},
    {TS::kIdTextFac, CtlKind::Edit, "", 0, {118, 209, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {1275, CtlKind::Static, "Offset text scaling factor", 0, {13, 225, 100, 8}, 0},
    {TS::kIdValueFac, CtlKind::Edit, "", 0, {118, 223, 50, 12}, CS_BORDER | CS_TABSTOP},
    {1278, CtlKind::Static, "Offset L scaling factor", 0, {13, 239, 100, 8}, 0},
    {TS::kIdOffsetLFac, CtlKind::Edit, "", 0, {118, 237, 50, 12}, CS_BORDER | CS_TABSTOP},
    {1279, CtlKind::Static, "Offset N scaling factor", 0, {13, 253, 100, 8}, 0},
    {TS::kIdOffsetNFac, CtlKind::Edit, "", 0, {118, 251, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(186, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(186, 1), CS_TABSTOP},
    {TS::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(186, 2), CS_TABSTOP},
};
constexpr DlgTemplate kTendonTemplate = {
    TS::kTemplateId, 244, 274, "Specify tendon plot", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kTendonControls};

// ---- Reference lines
using RL = CRefLineSpecDlg;
// The station fields are disabled and only display the ends of the line; the fields beside them
// take the range to plot. There are two independent zoom pairs here, so each has its own CS_GROUP
// start and is closed by the CS_GROUP of the factor field after it.
constexpr DlgControl kRefLineControls[] = {
    {1658, CtlKind::GroupBox, nullptr, 62641, {7, 4, 170, 80}, 0},
    {RL::kIdList, CtlKind::ListBox, "", 0, {13, 16, 158, 62}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {1664, CtlKind::GroupBox, nullptr, 62646, {7, 88, 170, 52}, 0},
    {1288, CtlKind::Static, nullptr, 62865, {50, 99, 56, 8}, 0},
    {RL::kIdPlotLabel, CtlKind::Static, nullptr, 62649, {110, 99, 56, 8}, 0},
    {1280, CtlKind::Static, nullptr, 62647, {13, 112, 34, 8}, 0},
    {RL::kIdStationMin, CtlKind::Edit, "", 0, {50, 110, 56, 12}, CS_BORDER | CS_DISABLED},
    {RL::kIdPlotMin, CtlKind::Edit, "", 0, {110, 110, 56, 12}, CS_BORDER | CS_TABSTOP},
    {1281, CtlKind::Static, nullptr, 62648, {13, 126, 34, 8}, 0},
    {RL::kIdStationMax, CtlKind::Edit, "", 0, {50, 124, 56, 12}, CS_BORDER | CS_DISABLED},
    {RL::kIdPlotMax, CtlKind::Edit, "", 0, {110, 124, 56, 12}, CS_BORDER | CS_TABSTOP},
    {1662, CtlKind::GroupBox, nullptr, 62642, {7, 144, 170, 56}, 0},
    {RL::kIdShowNo, CtlKind::CheckBox, nullptr, 62643, {13, 156, 150, 10}, CS_TABSTOP | CS_GROUP},
    {1278, CtlKind::Static, nullptr, 62644, {13, 170, 56, 8}, 0},
    {RL::kIdZoomNo, CtlKind::RadioButton, nullptr, 61604, {72, 169, 40, 10}, CS_GROUP | CS_TABSTOP},
    {RL::kIdNoZoomNo, CtlKind::RadioButton, nullptr, 61605, {116, 169, 40, 10}, 0},
    {1274, CtlKind::Static, nullptr, 62636, {13, 184, 86, 8}, 0},
    {RL::kIdNoFac, CtlKind::Edit, "", 0, {102, 182, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {1663, CtlKind::GroupBox, nullptr, 62645, {7, 204, 170, 56}, 0},
    {RL::kIdShowAxisNo, CtlKind::CheckBox, nullptr, 62643, {13, 216, 150, 10}, CS_TABSTOP | CS_GROUP},
    {1279, CtlKind::Static, nullptr, 62644, {13, 230, 56, 8}, 0},
    {RL::kIdZoomAxisNo, CtlKind::RadioButton, nullptr, 61604, {72, 229, 40, 10}, CS_GROUP | CS_TABSTOP},
    {RL::kIdNoZoomAxisNo, CtlKind::RadioButton, nullptr, 61605, {116, 229, 40, 10}, 0},
    {1275, CtlKind::Static, nullptr, 62636, {13, 244, 86, 8}, 0},
    {RL::kIdAxisNoFac, CtlKind::Edit, "", 0, {102, 242, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(186, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(186, 1), CS_TABSTOP},
    {RL::kIdHelp, CtlKind::PushButton, nullptr, 61602, Button(186, 2), CS_TABSTOP},
};
constexpr DlgTemplate kRefLineTemplate = {
    RL::kTemplateId, 244, 266, nullptr, 62640, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kRefLineControls};

// ---- Reinforcement groups
using RB = CPlotSpecRebarDlg;
constexpr DlgControl kRebarControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Rebar to plot", 0, {7, 4, 120, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "In positive N-direction", 0, {13, 16, 108, 8}, 0},
    {RB::kIdList, CtlKind::ListBox, "", 0, {13, 28, 108, 80}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {RB::kIdZoom, CtlKind::CheckBox, "Apply zooming on attribute", 0, {7, 118, 120, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Scaling factor:", 0, {7, 134, 60, 8}, 0},
    {RB::kIdFactor, CtlKind::Edit, "", 0, {70, 132, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, Button(136, 0), CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, Button(136, 1), CS_TABSTOP},
};
constexpr DlgTemplate kRebarTemplate = {
    RB::kTemplateId, 194, 152, "Specify rebar groups to plot", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kRebarControls};

// Turns a stored zoom flag into the index of the radio button: 0 is the zoom button, 1 the one
// without zooming. Any nonzero flag counts as zooming.
int NoZoomOf(int flag) { return flag ? 0 : 1; }
// The way back from radio index to flag. Only index 0 gives 1; any other value gives 0, so a flag
// of 5 read through NoZoomOf is written back as 1.
int ZoomOf(int noZoom) { return noZoom == 0 ? 1 : 0; }

// Selects, for each number in plot-list order, the first row carrying it.
void SelectNumbers(CListBox* list, const std::vector<int>& numbers) {
    // A missing list box is accepted, so callers need not check for it.
    if (!list) return;
    // With rows for 1, 3 and 5 and the numbers 3 and 7, only the second row is selected. As the
    // plot lists are refilled from the selected rows, 7 drops out at the next refill.
    for (int no : numbers)
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItemData(i) == no) {
                // Adds to the selection, so the rows of earlier numbers stay selected; a number
                // that occurs twice just selects its row again.
                list->SetSel(i, true);
                break;
            }
}

// The item data of the selected rows, in list order.
std::vector<int> SelectedNumbers(const CListBox* list) {
    // The numbers come from the item data that AddRow attached, not from the row index or the row
    // text, so the text format can change without affecting what is plotted.
    std::vector<int> numbers;
    // Without a list box the result is empty, which callers treat like a list with nothing
    // selected.
    if (list)
        for (int i : list->GetSelItems()) numbers.push_back(static_cast<int>(list->GetItemData(i)));
    return numbers;
}

// The number is attached to the index AddString returns, so it stays with its row wherever the
// list box puts that row. SelectNumbers and SelectedNumbers both depend on this item data.
void AddRow(CListBox* list, const std::string& text, int no) { list->SetItemData(list->AddString(text), no); }

// A station as the fields show it ("%4.3f").
std::string StationText(double station) { return Format("%4.3f", station); }
// Rounds a station by writing it as text and reading it back: 12.34567 is shown as 12.346 and
// returned as 12.346. This keeps a range stored by the program equal to the one StorePlotRange
// would read from the fields.
double ShownStation(double station) {
    // Starts from the unrounded station, which remains the result if ReadDouble stores nothing.
    double shown = station;
    ReadDouble(StationText(station), shown);
    return shown;
}

void SetKeepImage(CFrameInput* wnd) {
    if (wnd) wnd->SetKeepImage(1);
}

}  // namespace

// ==== Load cases

const DlgTemplate& CLcPlotSpecDlg::Template() { return kLcTemplate; }
CLcPlotSpecDlg::CLcPlotSpecDlg(CWnd* parent) : CPlotSpecDlg(kLcTemplate, parent, kIdHelp, kTemplateId) {}

// Fills the members only; DoDataExchange carries them to the controls.
void CLcPlotSpecDlg::Read(const CFrameDrawAtt& att) {
    m_Number = att.GetLoadNumber();
    m_Value = att.GetLoadValue();
    m_Scale = att.GetLoadScale();
    // The member holds the index of the radio button, which runs opposite to the stored flag: flag
    // 1 becomes 0 and flag 0 becomes 1. Write has to turn it back with ZoomOf.
    m_NoZoom = NoZoomOf(att.GetZoomLoad());
    m_TextFac = att.GetLoadTextFac();
    m_ValueFac = att.GetLoadValueFac();
}

void CLcPlotSpecDlg::AfterInit() {
    auto* list = GetControl<CListBox>(kIdList);
    CFrameInput* wnd = ModelWindow();
    CStructure* s = wnd ? wnd->GetStructure() : nullptr;
    if (!list || !s) return;
    // Emptied first so that rows are not doubled if the list already has content.
    list->ResetContent();
    // A load case without loads draws nothing, so it is not offered.
    for (const auto& lc : *s->GetLoadcaseList())
        if (lc && !lc->GetLoadList()->empty())
            AddRow(list, Format("%5d\t%s", lc->GetLoadcaseNo(), lc->GetName().c_str()), lc->GetLoadcaseNo());
    // The numbers are gathered first and selected once all rows exist. A plotted load case that
    // has lost its loads has no row, so it is not selected and OK takes it off the plot list.
    std::vector<int> plotted;
    if (CFrameDrawAtt* att = Att())
        for (const auto& d : *att->GetLoadsToPlotList()) plotted.push_back(d->GetLoadcaseNo());
    SelectNumbers(list, plotted);
}

// One routine serves both directions, from members to controls and back, so a new setting needs a
// line here as well as in Read and Write.
void CLcPlotSpecDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdNumber, m_Number);
    DDX_Check(dx, kIdValue, m_Value);
    DDX_Check(dx, kIdScale, m_Scale);
    // Names only the first button of the pair; the value exchanged is the position within the
    // group, 0 for kIdZoom and 1 for kIdNoZoom.
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdTextFac, m_TextFac);
    DDX_Text(dx, kIdValueFac, m_ValueFac);
}

// Expects the members to hold the values from the controls already, while the selection is read
// straight from the list box.
void CLcPlotSpecDlg::Write(CFrameDrawAtt& att) {
    att.SetZoomLoad(ZoomOf(m_NoZoom));
    att.SetLoadNumber(m_Number);
    att.SetLoadValue(m_Value);
    att.SetLoadScale(m_Scale);
    att.SetLoadValueFac(m_ValueFac);
    att.SetLoadTextFac(m_TextFac);
    // Must come before the additions; otherwise the cases plotted before would remain in the list
    // beside the newly selected ones.
    att.EmptyLoadsToPlotList();
    const std::vector<int> chosen = SelectedNumbers(GetControl<CListBox>(kIdList));
    // Nothing selected is a valid choice: the plot list stays empty and the largest loads are not
    // calculated.
    if (chosen.empty()) return;
    for (int no : chosen) att.AddLoadToPlot(no);
    CFrameInput* wnd = ModelWindow();
    // Has to follow the refill, because the calculation concerns the cases now on the plot list.
    // It is left out when there is no model window or no frame.
    if (CFrame* frame = wnd ? wnd->GetFrame() : nullptr) frame->CalculateMaxLoads(nullptr);
}

// ==== Tendons

const DlgTemplate& CPlotTendonSpecify::Template() { return kTendonTemplate; }
CPlotTendonSpecify::CPlotTendonSpecify(CWnd* parent) : CPlotSpecDlg(kTendonTemplate, parent, kIdHelp, kTemplateId) {}

// Number and offsets each have their own flag, but one zoom flag and its inverted radio index
// serve all tendon attributes.
void CPlotTendonSpecify::Read(const CFrameDrawAtt& att) {
    m_Number = att.GetTendonNumber();
    m_OffsetL = att.GetTendonOffsetL();
    m_OffsetN = att.GetTendonOffsetN();
    m_NoZoom = NoZoomOf(att.GetZoomTendon());
    m_TextFac = att.GetTendonTextFac();
    m_ValueFac = att.GetTendonValueFac();
    m_OffsetLFac = att.GetTendonOffsetLFac();
    m_OffsetNFac = att.GetTendonOffsetNFac();
}

void CPlotTendonSpecify::AfterInit() {
    auto* list = GetControl<CListBox>(kIdList);
    CFrameInput* wnd = ModelWindow();
    CStructure* s = wnd ? wnd->GetStructure() : nullptr;
    if (!list || !s) return;
    list->ResetContent();
    // Every tendon present is offered, with no test of its content, unlike the load cases, where
    // those without loads are left out.
    for (const auto& t : *s->GetTendonList())
        if (t) AddRow(list, Format("%5i  %s", t->GetNo(), t->GetName().c_str()), t->GetNo());
    std::vector<int> plotted;
    if (CFrameDrawAtt* att = Att())
        for (const auto& d : *att->GetTendonsToPlotList()) plotted.push_back(d->GetItemNo());
    // Selects what is plotted now, so that pressing OK without touching the list keeps the listed
    // tendons on the plot list.
    SelectNumbers(list, plotted);
}

void CPlotTendonSpecify::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdNumber, m_Number);
    DDX_Check(dx, kIdOffsetL, m_OffsetL);
    DDX_Check(dx, kIdOffsetN, m_OffsetN);
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdTextFac, m_TextFac);
    DDX_Text(dx, kIdValueFac, m_ValueFac);
    DDX_Text(dx, kIdOffsetLFac, m_OffsetLFac);
    DDX_Text(dx, kIdOffsetNFac, m_OffsetNFac);
}

// Settings are written first, then the plot list is replaced as a whole; tendons that are not
// selected are thereby no longer plotted.
void CPlotTendonSpecify::Write(CFrameDrawAtt& att) {
    att.SetZoomTendon(ZoomOf(m_NoZoom));
    att.SetTendonNumber(m_Number);
    att.SetTendonOffsetN(m_OffsetN);
    att.SetTendonOffsetL(m_OffsetL);
    att.SetTendonTextFac(m_TextFac);
    att.SetTendonValueFac(m_ValueFac);
    att.SetTendonOffsetLFac(m_OffsetLFac);
    att.SetTendonOffsetNFac(m_OffsetNFac);
    // Emptied even when no row is selected, in which case the loop below adds nothing and no
    // tendon is left to plot.
    att.EmptyTendonsToPlotList();
    for (int no : SelectedNumbers(GetControl<CListBox>(kIdList))) att.AddTendonToPlot(no);
}

void CPlotTendonSpecify::OnMove(int, int) { SetKeepImage(ModelWindow()); }

// ==== Reference lines

const DlgTemplate& CRefLineSpecDlg::Template() { return kRefLineTemplate; }
CRefLineSpecDlg::CRefLineSpecDlg(CWnd* parent) : CPlotSpecDlg(kRefLineTemplate, parent, kIdHelp, kTemplateId) {}

// Line numbers and axis numbers are zoomed separately, so there are two flags and two radio
// indices. The plot ranges are not read here: they belong to the lines themselves and are shown by
// FillStations.
void CRefLineSpecDlg::Read(const CFrameDrawAtt& att) {
    m_ShowNo = att.GetShowRefLineNo();
    m_NoZoomNo = NoZoomOf(att.GetZoomRefLineNo());
    m_NoFac = att.GetRefLineNoFac();
    m_ShowAxisNo = att.GetShowRefLineAxisNo();
    m_NoZoomAxisNo = NoZoomOf(att.GetZoomRefLineAxisNo());
    m_AxisNoFac = att.GetRefLineAxisNoFac();
}

void CRefLineSpecDlg::AfterInit() {
    auto* list = GetControl<CListBox>(kIdList);
    CFrameInput* wnd = ModelWindow();
    CStructure* s = wnd ? wnd->GetStructure() : nullptr;
    // No early return here, unlike the other two dialogs: FillStations below must run in any case
    // to set the fields and hide the plot column when no single line is chosen.
    if (list && s) {
        list->ResetContent();
        for (const auto& line : *s->GetRefLineList())
            if (line) AddRow(list, Format("%5d\t%s", line->GetNo(), line->GetName().c_str()), line->GetNo());
        std::vector<int> plotted;
        if (CFrameDrawAtt* att = Att())
            for (const auto& p : *att->GetRefLinesToPlotList()) {
                // Only the number is used. The range in the plot-list entry is ignored, since
                // FillStations and RebuildPlotList take the range from the line.
                int no = 0;
                double from = 0.0, to = 0.0;
                p->GetRefLineInfo(&no, &from, &to);
                plotted.push_back(no);
            }
        SelectNumbers(list, plotted);
    }
    // Comes after SelectNumbers, because what the fields show depends on the selection just
    // restored.
    FillStations();
}

// The station and range fields are left out on purpose of this exchange: FillStations fills them
// and StorePlotRange reads them, as they concern the chosen line and not the drawing settings.
void CRefLineSpecDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdShowNo, m_ShowNo);
    DDX_Radio(dx, kIdZoomNo, m_NoZoomNo);
    DDX_Text(dx, kIdNoFac, m_NoFac);
    DDX_Check(dx, kIdShowAxisNo, m_ShowAxisNo);
    DDX_Radio(dx, kIdZoomAxisNo, m_NoZoomAxisNo);
    DDX_Text(dx, kIdAxisNoFac, m_AxisNoFac);
}

// Unlike the other Write methods this one leaves the plot list alone; OnOK rebuilds it separately,
// with the same RebuildPlotList that serves selection changes.
void CRefLineSpecDlg::Write(CFrameDrawAtt& att) {
    att.SetZoomRefLineNo(ZoomOf(m_NoZoomNo));
    att.SetZoomRefLineAxisNo(ZoomOf(m_NoZoomAxisNo));
    att.SetShowRefLineNo(m_ShowNo);
    att.SetRefLineNoFac(m_NoFac);
    att.SetShowRefLineAxisNo(m_ShowAxisNo);
    att.SetRefLineAxisNoFac(m_AxisNoFac);
}

std::vector<int> CRefLineSpecDlg::SelectedLines() const { return SelectedNumbers(GetControl<CListBox>(kIdList)); }

// Shows the stations and plot range of the chosen line, but may also change that line: one without
// a range of its own gets its full length stored. RebuildPlotList reads the stored range, so this
// method has to run before it.
void CRefLineSpecDlg::FillStations() {
    // Index 0 is the minimum and 1 the maximum. The zeros are what the fields show when no line or
    // several lines are chosen.
    double station[2] = {0.0, 0.0}, plot[2] = {0.0, 0.0};
    const std::vector<int> chosen = SelectedLines();
    CFrameInput* wnd = ModelWindow();
    CStructure* s = wnd ? wnd->GetStructure() : nullptr;
    // The size and structure tests together guard the lookup, so front() is not called on an empty
    // selection. With two lines chosen there is no common range to show, and line stays null.
    CRefLine* line = chosen.size() == 1 && s ? s->GetRefLinePtr(chosen.front()) : nullptr;
    if (line) {
        station[0] = plot[0] = line->GetStationStart();
        station[1] = plot[1] = line->GetStationEnd();
        // A range entered by the user is kept as stored. Otherwise the whole line is taken anew at
        // each call: a line from 0 to 48.12345 gets the range 0 to 48.123. The limit flag stays
        // off, so the range keeps following the ends of the line.
        if (line->GetLimitPlot()) {
            plot[0] = line->GetStationMinPlot();
            plot[1] = line->GetStationMaxPlot();
        } else {
            // Chosen alone for the first time: the whole line, as the fields show it.
            line->SetStationMinPlot(ShownStation(plot[0]));
            line->SetStationMaxPlot(ShownStation(plot[1]));
        }
    }
    // The plot column appears for exactly one selected row; OnCommand and OnOK use the same
    // condition before they read its fields.
    for (int id : {kIdPlotLabel, kIdPlotMin, kIdPlotMax})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(chosen.size() == 1);
    SetDlgItemText(kIdStationMin, StationText(station[0]));
    SetDlgItemText(kIdStationMax, StationText(station[1]));
    SetDlgItemText(kIdPlotMin, StationText(plot[0]));
    SetDlgItemText(kIdPlotMax, StationText(plot[1]));
}

// Copies number and range of each selected line into the drawing settings. The range is the one
// the line holds at this moment, which is why both callers run FillStations first.
void CRefLineSpecDlg::RebuildPlotList() {
    CFrameDrawAtt* att = Att();
    CFrameInput* wnd = ModelWindow();
    CStructure* s = wnd ? wnd->GetStructure() : nullptr;
    if (!att) return;
    // Emptied before the structure is used, so without a structure the list ends up empty; without
    // drawing settings nothing is changed at all.
    att->EmptyRefLinesToPlotList();
    for (int no : SelectedLines())
        if (CRefLine* line = s ? s->GetRefLinePtr(no) : nullptr)
            att->AddRefLinesToPlot(no, line->GetStationMinPlot(), line->GetStationMaxPlot());
}

// Reads both range fields and stores them in the single chosen line. Returns false only when a
// field cannot be read; with no line or several chosen it returns true and stores nothing.
bool CRefLineSpecDlg::StorePlotRange(int fieldId) {
    double range[2] = {0.0, 0.0};
    // The field left is read first, so its prompt comes first and keeps the focus there.
    const int order[2] = {fieldId, fieldId == kIdPlotMin ? kIdPlotMax : kIdPlotMin};
    CDataExchange dx(this, true);
    // The slot depends on the field and not on the reading order: when the maximum field is left,
    // it is read first but still goes to range[1].
    for (int id : order) DDX_Text(dx, id, range[id == kIdPlotMin ? 0 : 1]);
    // Both fields must be readable before anything is stored, so a bad entry in one leaves the old
    // range of the line whole.
    if (dx.Failed()) return false;
    const std::vector<int> chosen = SelectedLines();
    CFrameInput* wnd = ModelWindow();
    CStructure* s = wnd ? wnd->GetStructure() : nullptr;
    if (CRefLine* line = chosen.size() == 1 && s ? s->GetRefLinePtr(chosen.front()) : nullptr) {
        // Marks the range as the line's own. From now on FillStations shows the stored values
        // instead of resetting them to the ends of the line.
        line->SetLimitPlot(1);
        line->SetStationMinPlot(range[0]);
        line->SetStationMaxPlot(range[1]);
    }
    return true;
}

bool CRefLineSpecDlg::OnCommand(int id, unsigned code) {
    // Each selection change takes effect at once in the drawing settings. FillStations goes first,
    // since it may store the range that RebuildPlotList then copies.
    if (id == kIdList && code == LBN_SELCHANGE) {
        FillStations();
        RebuildPlotList();
        return true;
    }
    if ((id == kIdPlotMin || id == kIdPlotMax) && code == EN_KILLFOCUS) {
        // Only while the column is shown: a hidden field holds no range of a line.
        if (SelectedLines().size() == 1) StorePlotRange(id);
        return true;
    }
    // Everything else, including other notifications of these same controls, is left to the base
    // class.
    return CPlotSpecDlg::OnCommand(id, code);
}

void CRefLineSpecDlg::OnOK() {
    // If a factor cannot be read, the dialog stays open and neither settings nor plot list are
    // touched. The range fields are not part of this check.
    if (!UpdateData(true)) return;
    if (CFrameDrawAtt* att = Att()) Write(*att);
    // Writes the stored range back into the fields, so the StorePlotRange calls below read the
    // rounded text: a stored 12.3456 is shown and stored again as 12.346.
    FillStations();
    RebuildPlotList();
    // The range is read only when its column is shown. A failure keeps the dialog open, although
    // the settings and the plot list have been written by then. After success the line counts as
    // having a range of its own, even if the user never edited the fields.
    if (SelectedLines().size() == 1 && (!StorePlotRange(kIdPlotMin) || !StorePlotRange(kIdPlotMax))) return;
    EndDialog(IDOK);
    if (CFrameInput* wnd = ModelWindow()) wnd->RefreshModel();
}

void CRefLineSpecDlg::OnMove(int, int) { SetKeepImage(ModelWindow()); }

// ==== Reinforcement groups

const DlgTemplate& CPlotSpecRebarDlg::Template() { return kRebarTemplate; }
// Built directly on CDialog, not on CPlotSpecDlg, so it has no Read, Write or exchange steps. It
// keeps the parent to find the model window from it later.
CPlotSpecRebarDlg::CPlotSpecRebarDlg(CWnd* parent) : CDialog(kRebarTemplate, parent), m_parent(parent) {}

// Walks from reference lines through key sections to groups and adds rows as they come, without
// removing duplicates: group 4 held by three key sections gives three rows, each with item data 4.
bool CPlotSpecRebarDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFrameInput* wnd = FindModelWindow(m_parent);
    auto* list = GetControl<CListBox>(kIdList);
    CStructure* s = wnd ? wnd->GetStructure() : nullptr;
    // Without a model window or structure the dialog still opens, with an empty list.
    if (!list || !s) return true;
    // A group number shows once for every key section that holds it.
    for (const auto& line : *s->GetRefLineList())
        if (line)
            for (const auto& section : *line->GetKeySectionList())
                if (section)
                    for (const auto& group : *section->GetReinfGroupList())
                        if (group) AddRow(list, Format("%5i", group->GetNo()), group->GetNo());
    return true;
}

}  // namespace vx
