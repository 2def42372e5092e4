// The result-plot dialogs' resources.
#include "frame_app/plots/PlotDialogResources.h"

#include "frame_app/plots/CombTracerDlg.h"
#include "frame_app/plots/PlotDispDlg.h"
#include "frame_app/plots/PlotFrameDesResDlg.h"
#include "frame_app/plots/PlotSectionResDlg.h"
#include "frame_app/plots/PlotTrafPosDlg.h"
#include "platform/DrawDC.h"

namespace vx {

namespace {

// Keep in number order. 62597 and 62598 ("Available traffic loads", "Available sorted lines")
// are the result listing dialog's.
constexpr ResourceString kStrings[] = {
    {41991, "You have not enough memory to plot all the loadcases/ combinations requested."},
    {62590, "Available loadcases"},
    {62591, "Load Results!"},
    {62592, "Results to plot"},
    {62593, "Plot type"},
    {62596, "Available load combinations"},
};

// "Animate" at rest: a play triangle; while running: a stop square.
void PaintAnimateIdle(CDC& dc, int cx, int cy) {
    // Grey background over the whole bitmap first; the triangle is drawn on top of it.
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    // One column per step, each a pixel further right and cut by x / 2 at top and bottom. At 32 x
    // 20 the columns run from 11 to 20 and shrink from 14 pixels high (3 to 17) to 6 (7 to 13), so
    // the tip is blunt.
    for (int x = 0; x < cy / 2; ++x)
        dc.FillSolidRect(CRect(cx / 2 - cy / 4 + x, 3 + x / 2, cx / 2 - cy / 4 + x + 1, cy - 3 - x / 2),
                         RGB(0, 128, 0));
}

void PaintAnimateRunning(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    // At 32 x 20 this is the square from (11, 5) to (21, 15), in the same columns as the triangle,
    // so the picture does not jump sideways when the two are swapped.
    dc.FillSolidRect(CRect(cx / 2 - cy / 4, cy / 4, cx / 2 + cy / 4, cy - cy / 4), RGB(160, 0, 0));
}

constexpr BitmapResource kBitmaps[] = {
    {CPlotDispDlg::kIdleBitmap, 32, 20, PaintAnimateIdle},
    {CPlotDispDlg::kRunningBitmap, 32, 20, PaintAnimateRunning},
};

}  // namespace

std::vector<const DlgTemplate*> PlotDialogTemplates() {
    return {&CPlotDispDlg::Template(), &CPlotTrafPosDlg::Template(), &CPlotSectionResDlg::Template(),
            &CPlotSecResSpecify::Template(), &CCombTracerDlg::Template(), &CPlotFrameDesResDlg::Template(),
            &CPlotFrameConDesResDlg::Template()};
}

// The span points into the static table, so it stays valid after the call.
std::span<const ResourceString> PlotDialogStrings() { return kStrings; }

std::span<const BitmapResource> PlotDialogBitmaps() { return kBitmaps; }

}  // namespace vx
