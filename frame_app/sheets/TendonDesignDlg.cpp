// The tendon design window.
//
// In order:
// 1. OnInitDialog, under the wait cursor: the tool bar (291) at the top, placed; the model taken
//    from the document; the window maximised when its parent is.
// 2. OnSize: the first time the off-screen picture is made and the first client size kept; later
//    the new size divided by the first gives the two scale factors. Either way the picture is
//    made again at the client size, the window repainted and the tool bar placed.
// 3. OnPaint: the picture filled with the current brush and copied to the client area below the
//    tool bar, then the zoom rectangle drawn dashed when it is set.
#include "frame_app/sheets/TendonDesignDlg.h"

#include "frame_app/model_window/FrameInputTables.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawDC.h"
#include "platform/Progress.h"
#include "platform/ui/Menu.h"

namespace vx {

namespace {

using D = CTendonDesignDlg;
// The combo's list is never filled: no tendon or group is drawn yet.
constexpr DlgControl kControls[] = {
    {1712, CtlKind::Static, "Tendon/Tendon grop:", 0, {7, 22, 76, 8}, 0},
    {D::kIdTendon, CtlKind::ComboBox, "", 0, {86, 20, 120, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 400, 260, "Tendon Design", 0, DS_CAPTION | DS_SYSMENU | DS_RESIZABLE,
                                   kControls};

// The model window's four zoom pictures, then a printer.
void PaintToolStrip(CDC& dc, int, int cy) {
    toolpic::Clear(dc, 5, cy);
    PaintZoomCells(dc);
    toolpic::Printer(dc, 4 * 16);
}

constexpr BitmapResource kBitmaps[] = {{D::kToolBarId, 16 * 5, 15, PaintToolStrip}};
constexpr ResourceString kStrings[] = {
    {33401, "Zoom in"}, {33402, "Zoom out"}, {33403, "Zoom marked area"}, {33404, "No zoom"}, {33405, "Print"},
};

}  // namespace

std::span<const BitmapResource> TendonDesignBitmaps() { return kBitmaps; }
std::span<const ResourceString> TendonDesignStrings() { return kStrings; }

const DlgTemplate& CTendonDesignDlg::Template() { return kTemplate; }

CTendonDesignDlg::CTendonDesignDlg(CWnd* parent, CVexaFrameDoc* doc)
    : CDialog(kTemplate, parent), m_parent(parent), m_doc(doc) {}

CTendonDesignDlg::~CTendonDesignDlg() = default;

bool CTendonDesignDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CWaitCursor wait;
    {
        CResourceGuard resources(FrameResources());
        CreateToolBar(kToolBarId, ID_VIEW_TOOLBAR);
    }
    RepositionBars();
    m_structure = m_doc ? m_doc->GetStructure() : nullptr;
    if (m_parent && m_parent->IsZoomed()) ShowWindow(SW_SHOWMAXIMIZED);
    return true;
}

void CTendonDesignDlg::OnSize(unsigned, int cx, int cy) {
    if (cx <= 0 || cy <= 0) return;
    if (!m_picture) {
        m_firstCx = cx;
        m_firstCy = cy;
    } else if (m_firstCx > 0 && m_firstCy > 0) {
        m_scaleX = static_cast<double>(cx) / m_firstCx;
        m_scaleY = static_cast<double>(cy) / m_firstCy;
    }
    m_picture = std::make_unique<CImageDC>(cx, cy);
    InvalidateRect(nullptr, false);
    RepositionBars();
}

void CTendonDesignDlg::OnPaint(CDC& dc) {
    if (!m_picture) return;
    CRect area = GetClientRect();
    if (CToolBar* bar = GetToolBar(ID_VIEW_TOOLBAR); bar && bar->IsWindow()) area.top = bar->GetWindowRect().Bottom();
    CDC& mem = *m_picture;
    mem.PatBlt(area.left, area.top, area.Width(), area.Height(), PATCOPY);
    dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &mem, area.left, area.top, SRCCOPY);
    if (m_drawZoom) {
        CPen dashed(PS_DASH, 1, RGB(0, 0, 0));
        const CPen oldPen = dc.SelectObject(dashed);
        const CBrush oldBrush = dc.SelectStockBrush(NULL_BRUSH);
        dc.Rectangle(m_zoom.left, m_zoom.top, m_zoom.right, m_zoom.bottom);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}

}  // namespace vx
