// The model window's view: the view tool bars' commands, the mouse (zoom rectangle, area marking,
// dynamic pan and rotation), the scroll requests, the context menu, the plot title, printing,
// the drawing written as SVG, the copy into the report, and the three display dialogs it owns
// (frame view, attributes, visible elements).
//
// The zoom rectangle and the area marking each go through the states (m_zoomState, m_areaState):
//   0 off;
//   1 armed (ArmZoomWindow, ArmAreaMarking; "Zoom marked area" toggles 0 <-> 1);
//   2 first corner placed (the first left click, OnLButtonDown: mouse captured, cross cursor);
//      moving the mouse redraws the rubber band (DrawRubberBand, NOT-XOR, so twice removes it);
//   3 complete (the second left click: capture released, rectangle normalised, repaint);
//   the paint then zooms into the rectangle (OnPaint) or makes the nodes or elements inside it
//   the visible set (ApplyMarkedArea), and sets the state back to 0.
// Dynamic pan and rotation (m_panMode, "Dynamic pan/rotation" toggles it): a press captures the
// mouse and draws fast (style 1); a left drag moves the view by the drag over 1.5 client sizes,
// a right drag turns it by the drag over 15 pixels a degree; the release draws in full once.
#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/Frame.h"
#include "frame_app/model_window/AttributesDesignDlg.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/model_window/FrameViewDlg.h"
#include "frame_app/model_window/SelectDlg.h"
#include "frame_app/plots/PlotTextDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "geometry/KeySection.h"
#include "model/FrameDrawAtt.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/DrawCairoDC.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/ui/App.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "platform/ui/ResourceModule.h"
#include "reports/FrameDocText.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

// Rows of the owned-window table (frame_app/model_window/FrameInput.cpp) of the dialogs opened here.
constexpr size_t kViewDialogRow = 0, kAttributesRow = 1, kSectionAttributesRow = 2, kSelectRow = 3;

// The zoom steps: a frame zooms by 1.05 and back by its inverse, a section by 1.05 and 0.95.
constexpr double kZoomIn = 1.05, kZoomOut = 0.9523809523809523, kSectionZoomOut = 0.95;
// Degrees added by one press of a turn button. The table below holds it with both signs, so a
// press and its opposite cancel out.
constexpr double kRotationStep = 5.0;
// The pan divisor of the client size, and the pixels of a degree of rotation.
constexpr double kPanDivisor = 1.5, kPixelsPerDegree = 15.0;
// The pan and rotation cursor.
constexpr HCURSOR kPanCursor = 235;

// The three angles replace the frame's rotation as a whole, whatever it was before; they are not
// added to it.
struct PlaneRow {
    int id;
    double angles[3];
};
// The view planes and views, in degrees about X, Y and Z.
constexpr PlaneRow kPlanes[] = {
    {33106, {0.0, 0.0, 0.0}},    // Z-Y-plane
    {33213, {0.0, 0.0, 90.0}},   // X-Z plane
    {33214, {0.0, 90.0, 90.0}},  // X-Y-plane
    {33117, {0.0, 30.0, 45.0}},  // View 1
    {33104, {0.0, 15.0, 30.0}},  // View 2
    {33212, {0.0, 0.0, 0.0}},    // No rotation
};
// One turn command: axis is the index into the three angles (0 X, 1 Y, 2 Z) and step is added to
// that one angle only.
struct TurnRow {
    int id, axis;
    double step;
};
constexpr TurnRow kTurns[] = {
    {33107, 0, kRotationStep},  {33110, 0, -kRotationStep}, {33108, 1, kRotationStep},
    {33109, 1, -kRotationStep}, {33211, 2, kRotationStep},  {33209, 2, -kRotationStep},
};
// One move command, stated as the scroll request it sends: the bar and the line code, handed
// unchanged to ScrollRequest.
struct MoveRow {
    int id, bar;
    unsigned code;
};
constexpr MoveRow kMoves[] = {
    {33112, SB_HORZ, SB_LINELEFT},
    {33113, SB_HORZ, SB_LINERIGHT},
    {33116, SB_VERT, SB_LINEDOWN},
    {33111, SB_VERT, SB_LINEUP},
};

// The print and output constants.
constexpr double kPlotShare = 0.99, kPortraitHeight = 0.66;
// Pairs of label and pattern parted by bars; the double bar ends the list.
constexpr const char* kSvgFilter = "SVG files (*.svg)|*.svg|All files (*.*)|*.*||";
// 0.01 mm of a pixel at 96 pixels per inch, as the integer division of the screen's size by its
// resolution gives it.
constexpr int kHundredthsPerPixel = 2540 / 96;

// Turns a device rectangle into logical units of the mapping mode the device has at the call, so
// the mode must be set first. The corners are not sorted: in the metric modes y grows upwards, and
// a rectangle starting at the top comes back with a negative height.
CRect ToLogical(const CDC& dc, const CRect& r) {
    CPoint p[2] = {CPoint(r.left, r.top), CPoint(r.right, r.bottom)};
    dc.DPtoLP(p, 2);
    return CRect(p[0].x, p[0].y, p[1].x, p[1].y);
}

// Puts the corners in order whichever way the rectangle was dragged: (10, 40, 5, 20) becomes (5,
// 20, 10, 40).
CRect Normalised(const CRect& r) {
    return CRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                 std::max(r.top, r.bottom));
}

// The size factors of a drawing's settings, saved and put back around an output.
template <class Att> struct SizeFactors {
    // The present factors are read here and written back by the destructor, so the object has to
    // be made before Fit. A null settings pointer is allowed and turns every step into nothing.
    explicit SizeFactors(Att* a) : att(a) {
        if (att) hor = att->GetHorSizeFac(), vert = att->GetVertSizeFac(), zoom = att->GetZoomSizeFac();
    }
    // Putting the factors back at the end of the scope keeps the screen drawing at its own sizes
    // after an output, also when the scope is left early.
    ~SizeFactors() {
        if (!att) return;
        att->SetHorSizeFac(hor);
        att->SetVertSizeFac(vert);
        att->SetZoomSizeFac(zoom);
    }
    // The plot's size over the client's, both in one unit; the zoom factor the smaller.
    void Fit(const CRect& plot, const CRect& client) {
        // An empty client rectangle would mean a division by zero; the factors then stay as they
        // were.
        if (!att || client.Width() == 0 || client.Height() == 0) return;
        // The absolute value is needed because heights are negative in the metric mapping modes. A
        // plot of 1980 x -1320 over a client of 990 x -440 gives 2.0 across and 3.0 down, and so a
        // zoom factor of 2.0.
        const double h = std::fabs(static_cast<double>(plot.Width()) / client.Width());
        const double v = std::fabs(static_cast<double>(plot.Height()) / client.Height());
        att->SetHorSizeFac(h);
        att->SetVertSizeFac(v);
        att->SetZoomSizeFac(std::min(h, v));
    }
    // Not owned; the settings object has to outlive this one, since the destructor writes to it.
    Att* att;
    double hor = 1.0, vert = 1.0, zoom = 1.0;
};

}  // namespace

// ==== Commands

void CFrameInput::MapViewCommands() {
    MapCommand(33118, [this] { ScaleView(kZoomIn); });
    MapCommand(33105, [this] { ScaleView(kZoomOut); });
    // NoZoom resets whichever display mode is shown, so the frame's command checks the mode first
    // and leaves a shown section alone. The section's command below does the same the other way
    // round.
    MapCommand(33115, [this] {
        if (m_displayMode == kFrameMode) NoZoom();
    });
    // The handlers keep a reference to the table row and run long after this loop. That holds
    // because the tables have static lifetime and the loop variable is itself a reference; looping
    // over copies would leave the handlers with dangling rows.
    for (const PlaneRow& p : kPlanes) MapCommand(p.id, [this, &p] { SetViewRotation(p.angles); });
    for (const TurnRow& t : kTurns) MapCommand(t.id, [this, &t] { TurnView(t.axis, t.step); });
    for (const MoveRow& m : kMoves)
        MapCommand(m.id, [this, &m] {
            // A line request only changes the stored offset and the bar's position; the repaint
            // after it makes the move visible.
            ScrollRequest(m.bar, m.code, 0);
            RepaintView();
        });
    MapCommand(33114, [this] { ToggleZoomMarkedArea(); });
    MapCommand(ID_MW_DYNAMIC_PAN, [this] { ToggleDynamicPan(); });
    // The check mark is read from m_panMode at each update, so it follows the mode also when
    // another command has ended it.
    MapUpdate(ID_MW_DYNAMIC_PAN, [this](CCmdUI& ui) {
        ui.Enable();
        ui.SetCheck(m_panMode ? 1 : 0);
    });
    MapCommand(ID_MW_SECT_ZOOM_IN, [this] { ScaleSection(kZoomIn); });
    // In and out are not exact inverses for a section: 1.05 x 0.95 = 0.9975, so a pair of presses
    // leaves it slightly smaller.
    MapCommand(ID_MW_SECT_ZOOM_OUT, [this] { ScaleSection(kSectionZoomOut); });
    MapCommand(ID_MW_SECT_NO_ZOOM, [this] {
        if (m_displayMode == kSectionMode) NoZoom();
    });
    // Unlike the frame's command this does not toggle: pressing it again starts over at the first
    // corner.
    MapCommand(ID_MW_SECT_ZOOM_AREA, [this] { ArmZoomWindow(); });
    for (int id : {ID_MW_PRINT, ID_MW_PRINT_BUTTON}) MapCommand(id, [this] { PrintDrawing(); });
    MapCommand(ID_MW_METAFILE, [this] { WriteMetafile(); });
    for (int id : {ID_MW_COPY_TO_DOC, ID_MW_COPY_BUTTON}) MapCommand(id, [this] { CopyToDocument(); });
    // The display dialogs: the view and visible-element dialogs in frame mode; the attributes
    // dialog of the shown display mode.
    for (int id : {ID_MW_VIEW, ID_MW_CONTEXT_VIEW}) {
        MapCommand(id, [this] { OpenViewDialog(kViewDialogRow); });
        // The context menu's item asks for the state of the main menu's command, so both are
        // enabled by one rule.
        MapUpdate(id, [this](CCmdUI& ui) { ui.Enable(IsItemEnabled(ID_MW_VIEW)); });
    }
    MapCommand(ID_MW_VISIBLE, [this] { OpenViewDialog(kSelectRow); });
    MapUpdate(ID_MW_VISIBLE, [this](CCmdUI& ui) { ui.Enable(IsItemEnabled(ID_MW_VISIBLE)); });
    for (int id : {ID_MW_ATTRIBUTES, ID_MW_CONTEXT_ATTRIBUTES, ID_MW_ATTRIBUTES_BUTTON}) {
        MapCommand(id, [this] { OpenAttributes(); });
        MapUpdate(id, [](CCmdUI& ui) { ui.Enable(); });
    }
}

// Changes of the view made here end in this call. m_keepImage is cleared before the repaint is
// asked for, so that the paint finds it at zero.
void CFrameInput::RepaintView() {
    m_keepImage = 0;
    Repaint();
}

// The factor multiplies what is already set, so repeated presses compound: twice 1.05 gives
// 1.1025. The zoom size factor takes the same factor to stay in step with the scaling.
void CFrameInput::ScaleView(double factor) {
    CFrame* frame = GetFrame();
    if (!frame) return;
    CWaitCursor wait;
    frame->SetScaling(frame->GetScaling() * factor);
    frame->SetZoomSizeFac(frame->GetZoomSizeFac() * factor);
    // Brings the scroll bars into line with the new scaling before the repaint.
    UpdateScrollPos();
    RepaintView();
}

// The counterpart of ScaleView for the section's own settings; the frame's scaling is untouched.
void CFrameInput::ScaleSection(double factor) {
    CDesignDrawAtt* att = GetDesignDrawAtt();
    if (!att) return;
    att->SetScaling(att->GetScaling() * factor);
    att->SetZoomSizeFac(att->GetZoomSizeFac() * factor);
    UpdateScrollPos();
    RepaintView();
}

void CFrameInput::NoZoom() {
    CWaitCursor wait;
    // One generic lambda serves both settings classes, which share no type here but have setters
    // of the same names.
    auto reset = [](auto* att) {
        att->SetScaling(1.0);
        att->SetZoomOrgX(0.0);
        att->SetZoomOrgY(0.0);
        att->SetZoomSizeFac(1.0);
        // The second argument tells how the offset is taken: 2 sets it to the value given, 1 adds
        // the value to it. Here 0.0 with 2 centres the view again.
        att->SetHorScroll(0.0, 2);
        att->SetVertScroll(0.0, 2);
    };
    if (m_displayMode == kFrameMode) {
        if (CFrameDrawAtt* att = GetFrameDrawAtt()) reset(att);
    } else if (CDesignDrawAtt* att = GetDesignDrawAtt()) {
        reset(att);
    }
    UpdateScrollPos();
    RepaintView();
}

// All commanded rotations end here: the planes give fixed angles, TurnView the present ones with a
// step added.
void CFrameInput::SetViewRotation(const double angles[3]) {
    CFrame* frame = GetFrame();
    if (!frame) return;
    CWaitCursor wait;
    frame->SetRotation(angles);
    // The element order is worked out again only when GetHidElem is on, and after the new angles
    // are stored.
    if (frame->GetHidElem()) frame->SortElements(1);
    // The stored angles alone do not renew the matrix; each place here that sets angles calls this
    // before repainting.
    frame->MakeRotationMatrix(nullptr);
    RepaintView();
}

void CFrameInput::TurnView(int axis, double step) {
    CFrame* frame = GetFrame();
    // The axis indexes an array of three, so other values are turned away before it is used.
    if (!frame || axis < 0 || axis > 2) return;
    double angles[3];
    frame->GetRotation(angles);
    // The sum is not wrapped: a step of 5 from 355 stores 360.
    angles[axis] += step;
    SetViewRotation(angles);
}

void CFrameInput::PressPanButton(bool pressed) {
    // The bar may not exist when a mode changes, and the button may not be found on it; the mode
    // itself works without either.
    if (!m_frameViewBar) return;
    if (ToolButton* b = m_frameViewBar->FindButton(ID_MW_DYNAMIC_PAN)) b->check = pressed ? 1 : 0;
}

void CFrameInput::EndZoomWindow() {
    m_zoomState = 0;
    // The capture is given up only if this window holds it, so that another window's capture is
    // not taken away. m_zoomRect keeps its last corners.
    if (GetCapture() == this) ReleaseCapture();
}

void CFrameInput::ToggleZoomMarkedArea() {
    // Panning and the zoom rectangle both use the left button, so pan mode is ended in full first:
    // flags, capture and the button's look.
    if (m_panMode) {
        m_panMode = m_leftHeld = m_rightHeld = 0;
        if (GetCapture() == this) ReleaseCapture();
        PressPanButton(false);
    }
    // Any state other than 0 counts as on, so a press between the two corners abandons the
    // rectangle.
    if (m_zoomState == 0) {
        m_zoomState = 1;
        m_leftHeld = 0;
    } else {
        EndZoomWindow();
    }
    // Also wipes a rubber band that was still on the screen when the rectangle was abandoned.
    RepaintView();
}

void CFrameInput::ToggleDynamicPan() {
    // Must come before the held flags are cleared for panning: in state 2 the window has the
    // capture, and the clicks would still go to the rectangle.
    if (m_zoomState > 0) EndZoomWindow();
    m_leftHeld = m_rightHeld = 0;
    if (m_panMode) {
        m_panMode = 0;
        if (GetCapture() == this) ReleaseCapture();
        PressPanButton(false);
    } else {
        m_panMode = 1;
        PressPanButton(true);
    }
}

void CFrameInput::ArmZoomWindow() {
    m_zoomState = 1;
    m_leftHeld = 0;
}

void CFrameInput::ArmAreaMarking() {
    // OnLButtonDown serves the zoom rectangle whenever its state is above 0, so an armed one would
    // take the clicks meant for the area.
    EndZoomWindow();
    m_areaState = 1;
    m_leftHeld = 0;
}

// ==== Scroll requests

void CFrameInput::ScrollRequest(int bar, unsigned code, int pos) {
    // The end of a scroll is where the model is refreshed; the requests before it only move the
    // offset and the bar.
    if (code == SB_ENDSCROLL) {
        RefreshModel();
        return;
    }
    CFrameDrawAtt* att = GetFrameDrawAtt();
    int lo = 0, hi = 0;
    GetScrollRange(bar, lo, hi);
    // The steps below are whole-number shares of this length. With a range of 0 to 1000 and the
    // bar at 500, SB_LINEUP moves it to 490 and the offset by -0.01. A range shorter than 100
    // gives a line step of 0 for the bar, while the offset still changes.
    const int length = hi - lo;
    int at = GetScrollPos(bar);
    double change = 0.0;
    switch (code) {
    case SB_LINEUP: at = std::max(lo, at - length / 100), change = -0.01; break;
    case SB_LINEDOWN: at = std::min(hi, at + length / 100), change = 0.01; break;
    case SB_PAGEUP: at = std::max(lo, at - length / 10), change = -0.1; break;
    case SB_PAGEDOWN: at = std::min(hi, at + length / 10), change = 0.1; break;
    case SB_TOP: at = lo, change = -0.5; break;
    case SB_BOTTOM: at = hi, change = 0.5; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        SetScrollPos(bar, pos);
        // A bar without a range has no middle to measure from: the offset stays.
        if (att && length > 0) {
            // The offset is measured from the middle as a share of the range: in 0 to 1000,
            // position 750 gives 0.25 and position 500 gives 0.
            const double offset = (pos - (lo + hi) / 2.0) / length;
            bar == SB_VERT ? att->SetVertScroll(offset, 2) : att->SetHorScroll(offset, 2);
        }
        // The thumb has set both bar and offset itself; going on would add the relative change on
        // top.
        return;
    }
    default: return;
    }
    SetScrollPos(bar, at);
    // Mode 1 adds the change to the present offset. Scrolling acts on the frame's settings only,
    // and without them just the bar moves.
    if (att) bar == SB_VERT ? att->SetVertScroll(change, 1) : att->SetHorScroll(change, 1);
}

// Neither handler repaints; the redraw is left to the end-of-scroll request.
void CFrameInput::OnHScroll(unsigned code, int pos) { ScrollRequest(SB_HORZ, code, pos); }
void CFrameInput::OnVScroll(unsigned code, int pos) { ScrollRequest(SB_VERT, code, pos); }

// ==== The mouse

void CFrameInput::DrawRubberBand() {
    CDC* dc = GetDC();
    if (!dc) return;
    // Saving and restoring the whole device state puts back pen, brush and drawing mode in one
    // step, and takes the local pen out of the device before it is destroyed.
    const int saved = dc->SaveDC();
    const CPen pen(PS_DASH, 0, RGB(0, 0, 0));
    dc->SelectObject(pen);
    dc->SelectStockBrush(HOLLOW_BRUSH);
    // With a black pen this mode inverts the pixels below, so the band shows on light and dark
    // alike. It vanishes only if the second drawing uses the same m_zoomRect as the first, so the
    // rectangle must not change between drawing and removal.
    dc->SetROP2(R2_NOTXORPEN);
    dc->Rectangle(m_zoomRect);
    dc->RestoreDC(saved);
}

// The right and bottom edges lie outside: in a client 800 wide, x = 799 is inside and 800 is not.
bool CFrameInput::InClient(CPoint p) const {
    const CRect c = GetClientRect();
    return p.x >= c.left && p.x < c.right && p.y >= c.top && p.y < c.bottom;
}

void CFrameInput::OnLButtonDown(unsigned, CPoint point) {
    // A reference, so the steps below advance whichever marking is under way; the zoom rectangle
    // goes first if both are on.
    int& state = m_zoomState > 0 ? m_zoomState : m_areaState;
    if (state == 1) {
        // For a marking this flag means that the first corner is placed, not that the button is
        // down: it stays 1 through the release and until the second click.
        m_leftHeld = 1;
        SetCapture();
        SetCursor(IDC_CROSS);
        // Left and top hold the first corner until the end; moves change only right and bottom, so
        // the rectangle may be inverted meanwhile.
        m_zoomRect = CRect(point.x, point.y, point.x, point.y);
        state = 2;
        return;
    }
    if (state == 2 && m_leftHeld) {
        ReleaseCapture();
        // Removes the band at its old corner; it has to run before right and bottom take the new
        // point.
        DrawRubberBand();
        m_zoomRect.right = point.x;
        m_zoomRect.bottom = point.y;
        // The second corner may lie to the left of or above the first, so the corners are sorted
        // before the paint uses them.
        m_zoomRect = Normalised(m_zoomRect);
        state = 3;
        m_leftHeld = 0;
        RepaintView();
        return;
    }
    // Reached only when no marking has taken the click, so marking goes before panning.
    if (m_panMode && m_displayMode == kFrameMode) {
        m_lastPoint = point;
        m_leftHeld = 1;
        SetCapture();
        SetCursor(kPanCursor);
        if (CFrameDrawAtt* att = GetFrameDrawAtt()) att->SetStyle(1);
    }
}

void CFrameInput::OnRButtonDown(unsigned, CPoint point) {
    if (!m_panMode || m_displayMode != kFrameMode) return;
    m_lastPoint = point;
    m_rightHeld = 1;
    SetCapture();
    SetCursor(kPanCursor);
    if (CFrameDrawAtt* att = GetFrameDrawAtt()) att->SetStyle(1);
}

// The held flag is passed by reference, so one routine ends the left and the right drag. The style
// goes back to 0 before the repaint, which is what makes that drawing the full one.
void CFrameInput::EndDrag(int& held) {
    ReleaseCapture();
    held = 0;
    if (CFrameDrawAtt* att = GetFrameDrawAtt()) att->SetStyle(0);
    CWaitCursor wait;
    RepaintView();
}

void CFrameInput::OnLButtonUp(unsigned, CPoint) {
    // The test of pan mode matters: without it the release after a marking's first click would
    // clear m_leftHeld, and the second corner would never be accepted.
    if (m_panMode && m_leftHeld) EndDrag(m_leftHeld);
}

void CFrameInput::OnRButtonUp(unsigned flags, CPoint point) {
    // In pan mode the release is not passed on, because the default handling of it on Windows asks
    // for a context menu.
    if (m_panMode) {
        if (m_rightHeld) EndDrag(m_rightHeld);
        return;
    }
    CDialog::OnRButtonUp(flags, point);
}

void CFrameInput::OnMouseMove(unsigned, CPoint point) {
    const bool inside = InClient(point);
    if (m_zoomState > 0 || m_areaState > 0) {
        SetCursor(inside ? IDC_CROSS : IDC_ARROW);
        // Outside the client area the band stays at its last corner inside; it follows again once
        // the mouse returns.
        if ((m_zoomState == 2 || m_areaState == 2) && inside) {
            DrawRubberBand();
            m_zoomRect.right = point.x;
            m_zoomRect.bottom = point.y;
            DrawRubberBand();
        }
        return;
    }
    if (!m_panMode) return;
    CFrameDrawAtt* att = GetFrameDrawAtt();
    if (m_leftHeld && inside && att) {
        const CRect c = GetClientRect();
        // The offset changes by a share of the client size. Dragging from x = 100 to x = 160 in a
        // client 800 wide gives -60 / (1.5 x 800) = -0.05, added with mode 1.
        if (c.Width() > 0) att->SetHorScroll((m_lastPoint.x - point.x) / (kPanDivisor * c.Width()), 1);
        if (c.Height() > 0) att->SetVertScroll((m_lastPoint.y - point.y) / (kPanDivisor * c.Height()), 1);
        // Each move counts only from the one before; keeping the press point would add the same
        // distance again and again.
        m_lastPoint = point;
        RepaintView();
    } else if (m_rightHeld && !m_leftHeld && inside && att) {
        double angles[3];
        att->GetRotation(angles);
        // Sideways movement turns about Z and upright movement about Y; X is not changed by
        // dragging. Going 30 pixels to the right gives -30 / 15 = -2, which is subtracted, so the
        // Z angle grows by 2 degrees.
        angles[2] -= (m_lastPoint.x - point.x) / kPixelsPerDegree;
        angles[1] -= (m_lastPoint.y - point.y) / kPixelsPerDegree;
        att->SetRotation(angles);
        if (CFrame* frame = GetFrame()) frame->MakeRotationMatrix(nullptr);
        m_lastPoint = point;
        RepaintView();
    } else if (!m_leftHeld && !m_rightHeld) {
        SetCursor(inside ? kPanCursor : IDC_ARROW);
    }
}

void CFrameInput::OnContextMenu(CWnd*, CPoint screen) {
    // The right button turns the view in this mode, so it must not open a menu.
    if (m_panMode) return;
    // Windows sends -1, -1 when the menu is asked for from the keyboard; it then opens 5 pixels
    // inside the client's corner.
    if (screen.x == -1 && screen.y == -1) {
        screen = CPoint(0, 0);
        ClientToScreen(screen);
        screen.x += 5;
        screen.y += 5;
    }
    // Has to be in place before the menu is loaded, since the menu is one of the frame module's
    // resources.
    CResourceGuard resources(FrameResources());
    CMenu menu = LoadMenu(kContextMenuId);
    if (menu.IsEmpty() || !menu.Items().front().popup) return;
    TrackPopupMenu(menu.Items().front(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, GetTopLevel());
}

// The marked area's nodes (screen kind 0, also without the selection dialog) or elements (1)
// become the visible set; the results are loaded again for it.
void CFrameInput::ApplyMarkedArea(CDC& dc) {
    // Cleared before the early return, so the marking ends even when there is no frame to apply it
    // to.
    m_areaState = 0;
    CFrame* frame = GetFrame();
    if (!frame) return;
    const auto* select = dynamic_cast<const CSelectDlg*>(m_owned[kSelectRow].get());
    // The dialog counts its kinds from 0 and the search its types from 1: nodes are type 1,
    // elements type 2. A table row that was never filled gives a null pointer here and so nodes.
    const int type = (select ? select->GetScreenKind() : 0) + 1;
    // The search takes a pointer it could write through, so it gets a copy and m_zoomRect stays as
    // marked.
    CRect area = m_zoomRect;
    frame->FindVisibleElements(&dc, 0, type, &area);
    frame->LoadResults();
}

// ==== The plot title

std::string CFrameInput::MakePlotTitle() const {
    CFrame* frame = GetFrame();
    CFrameDrawAtt* att = GetFrameDrawAtt();
    if (!frame || !att || !m_structure) return "";
    auto* list = att->GetLCombResToPlotList();
    std::string model, result;
    // The model line is for plots without results; once the list holds something, the switch below
    // makes the title.
    if (list->empty() && frame->GetModelNo() > 0) {
        const CModel* m = m_structure->GetModelPtr(frame->GetModelNo());
        // The label is padded to 12 places and the number to 3: model 2 named Deck gives "Model
        // no.:    2, Deck".
        model = Format("%-12s%3i%2s%s", "Model no.:", frame->GetModelNo(), ", ", m ? m->GetModelName().c_str() : "");
    }
    if (!list->empty()) {
        // The first entry alone names the plot; a null entry counts as number 0.
        const int first = list->front() ? list->front()->GetItemNo() : 0;
        const int count = static_cast<int>(list->size());
        auto line = [first](const char* what, const std::string& name) {
            return Format("%-12s %3i %2s %s", what, first, ",", name.c_str());
        };
        // A title is made only if the count fits the plot type and the item still exists: one
        // entry for a load case or ordinary combination, exactly twelve for a traffic load.
        // Otherwise it stays empty.
        switch (att->GetOrderedPlotType()) {
        case 1:
            if (CLoadcase* lc = count == 1 ? m_structure->GetLoadcasePtr(first) : nullptr)
                result = line("Loadcase: ", lc->GetName());
            break;
        case 3:
            if (CTrafLoad* tl = count == 12 ? m_structure->GetTrafLoadPtr(first) : nullptr)
                result = line("Traffic load: ", *tl->GetName());
            break;
        case 2:
            if (CLoadcomb* lc = count == 1 ? m_structure->GetLoadcombPtr(first) : nullptr)
                result = line("Ord. Comb.: ", lc->GetName());
            break;
        case 5: result = "Plot of governing position of traffic load."; break;
        default: break;
        }
    }
    // At most one of the two is filled, as one needs an empty list and the other a filled one.
    return model + result;
}

// The result is used directly as the report's chapter number, 1 to 4, and 4 also selects another
// part in CopyToDocument.
int CFrameInput::CopyChapterKind() const {
    const CFrameDrawAtt* att = GetFrameDrawAtt();
    if (!att) return 1;
    const bool results = att->GetShowDispl() || att->GetShowSecFor();
    switch (att->GetOrderedPlotType()) {
    case 5: return att->GetShowLoad() ? 2 : 1;
    case 6: return att->GetShowDispl() ? 2 : 1;
    case 1:
    case 3: return results ? 2 : 1;
    case 2:
    case 4: {
        int kind = results ? 3 : 1;
        // The getter is not const, hence the cast; the list is only tested for being empty.
        auto* designs = const_cast<CFrameDrawAtt*>(att)->GetLCDesResToPlotList();
        // Shown design results outrank the rest: they give 4 also when neither displacements nor
        // section forces are shown.
        if (!designs->empty() && att->GetShowDesRes()) kind = 4;
        return kind;
    }
    default: return 1;
    }
}

// The title offered before an output; Cancel leaves it empty and the output goes on.
std::string CFrameInput::EditPlotTitle(int mode) {
    CResourceGuard resources(FrameResources());
    CPlotTextDlg dlg(this, MakePlotTitle().c_str(), mode);
    return dlg.DoModal() == IDOK ? dlg.m_Text : std::string();
}

// ==== Printing

// The client rectangle in the logical units of a mapping mode, on the window's own device.
CRect CFrameInput::ClientInUnits(int mapMode) {
    const CRect client = GetClientRect();
    CDC* dc = GetDC();
    if (!dc) return client;
    // The mode is changed on the window's own device, so the old one is put back for the drawing
    // that follows.
    const int old = dc->SetMapMode(mapMode);
    const CRect r = ToLogical(*dc, client);
    dc->SetMapMode(old);
    return r;
}

void CFrameInput::PrintDrawing() {
    // Measured in the same 0.1 mm units as the page below, so that Fit compares real sizes rather
    // than screen pixels with printer pixels.
    const CRect client = ClientInUnits(MM_LOMETRIC);
    PrintJob job;
    job.name = "Frame";
    // Document, template and application may each be absent; the job then keeps its default page
    // setup.
    if (CDocTemplate* t = m_doc ? m_doc->GetDocTemplate() : nullptr; t && t->GetApp())
        job.setup = t->GetApp()->GetPageSetup();
    // The callback refers to the local client rectangle, so the job must not be kept or run after
    // this method has returned.
    job.drawPage = [this, &client](CDC& dc, CPrintInfo&) {
        const bool frameMode = m_displayMode == kFrameMode;
        const std::string title = frameMode ? EditPlotTitle(CPlotTextDlg::kModePlot) : std::string();
        CWaitCursor wait;
        const int w = dc.GetDeviceCaps(HORZRES), h = dc.GetDeviceCaps(VERTRES);
        CRect plot(0, 0, static_cast<int>(w * kPlotShare), static_cast<int>(h * kPlotShare));
        // A page taller than wide gets a plot of 0.66 times its width. A page of 2000 x 3000
        // pixels gives 1980 x 2970 first and then 1980 x 1306.
        if (plot.Width() < plot.Height()) plot.bottom = static_cast<int>(plot.Width() * kPortraitHeight);
        const int oldMode = dc.SetMapMode(MM_LOMETRIC);
        CRect plotLog = ToLogical(dc, plot), zoomLog = ToLogical(dc, m_zoomRect);
        if (frameMode) {
            // Lives only for this block, so the screen's size factors are back before the border
            // and title are drawn.
            SizeFactors<CFrameDrawAtt> keep(GetFrameDrawAtt());
            keep.Fit(plotLog, client);
            if (CFrame* frame = GetFrame()) frame->DrawMe(&dc, nullptr, &plotLog, 0, &zoomLog);
        } else {
            SizeFactors<CDesignDrawAtt> keep(GetDesignDrawAtt());
            keep.Fit(plotLog, client);
            if (m_shownSection) m_shownSection->DrawMe(&dc, GetDesignDrawAtt(), &plotLog, 0, &zoomLog);
        }
        // The border and title below are placed in device pixels, so the metric mode has to be
        // gone by then.
        dc.SetMapMode(oldMode);
        const CPen oldPen = dc.SelectStockPen(BLACK_PEN);
        const CBrush oldBrush = dc.SelectStockBrush(HOLLOW_BRUSH);
        dc.Rectangle(plot);
        if (frameMode) dc.TextOut(30, plot.Height() - 105, title);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    };
    const PrintResult done = PrintPages(job);
    // Only a failure is reported; any other outcome ends the command silently.
    if (done.outcome == PrintOutcome::Failed) MessageBox(done.message, "", MB_OK | MB_ICONWARNING);
}

// The drawing as a vector file: SVG through the drawing device, the frame rectangle in 0.01 mm.
void CFrameInput::WriteMetafile() {
    CFileDialog file(false, "svg", "Plot1", kSvgFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (file.DoModal() != IDOK) return;
    const std::string path = file.GetPathName().empty() ? "TestMeta.svg" : file.GetPathName();
    const CRect client = ClientInUnits(MM_HIMETRIC);
    const bool frameMode = m_displayMode == kFrameMode;
    const std::string title = frameMode ? EditPlotTitle(CPlotTextDlg::kModePlot) : std::string();
    const CRect pixels = GetClientRect();
    // Whole-number arithmetic: 2540 / 96 is 26, so a client 800 pixels wide gives 20800, which is
    // 208 mm.
    const int frameW = pixels.Width() * kHundredthsPerPixel, frameH = pixels.Height() * kHundredthsPerPixel;
    // A client without width or height leaves no file behind, as the drawing device is not made
    // yet.
    if (frameW <= 0 || frameH <= 0) return;
    CSvgDC svg(path, frameW / 100.0, frameH / 100.0);
    svg.SetMapMode(MM_HIMETRIC);
    CFont font;
    // A negative height asks for the size of the characters themselves; in units of 0.01 mm this
    // is 2.8 mm.
    font.CreateFont(-280, 0, 0, 0, FW_BOLD, false, false, false, 0, 0, 0, 0, FF_SWISS, "Arial");
    const CFont oldFont = svg.SelectObject(font);
    svg.SelectStockPen(WHITE_PEN);
    svg.SelectStockBrush(WHITE_BRUSH);
    // The bottom is negative because y grows upwards in this mapping mode, with the origin at the
    // top left.
    CRect plot(0, 0, std::abs(frameW), -std::abs(frameH));
    CRect zoomLog = ToLogical(svg, m_zoomRect);
    // Called after the drawing so that the border lies on top; the hollow brush keeps it from
    // covering the plot.
    auto frameRect = [&] {
        svg.SelectStockBrush(HOLLOW_BRUSH);
        svg.SelectStockPen(BLACK_PEN);
        svg.Rectangle(0, 0, plot.Width() - 1, -std::abs(plot.Height()) + 20);
    };
    if (frameMode) {
        CFrameDrawAtt* att = GetFrameDrawAtt();
        // The settings belong to the screen view, so their mapping mode is changed only for this
        // drawing. The fallback 2 is never applied, since both setters are skipped without
        // settings.
        const int oldMap = att ? att->GetMapMode() : 2;
        if (att) att->SetMapMode(MM_HIMETRIC);
        if (CFrame* frame = GetFrame()) frame->DrawMe(&svg, nullptr, &plot, 0, &zoomLog);
        frameRect();
        svg.TextOut(300, -std::abs(plot.Height()) + 600, title);
        if (att) att->SetMapMode(oldMap);
    } else if (CDesignDrawAtt* att = GetDesignDrawAtt()) {
        const int oldMap = att->GetMapMode();
        att->SetMapMode(MM_HIMETRIC);
        {
            // The inner block puts the size factors back as soon as the section is drawn.
            SizeFactors<CDesignDrawAtt> keep(att);
            keep.Fit(plot, client);
            if (m_shownSection) m_shownSection->DrawMe(&svg, att, &plot, 0, &zoomLog);
        }
        frameRect();
        att->SetMapMode(oldMap);
    }
    // The local font is destroyed before the device, which was made earlier, so it has to be
    // deselected first.
    svg.SelectObject(oldFont);
    // A file that cannot be written ends the command without a message.
    svg.Close();
}

// ==== Copy to document

void CFrameInput::CopyToDocument() {
    if (!m_doc || !m_structure || !CanChangesBePerformed()) return;
    CResourceGuard resources(FrameResources());
    // Held here until it is handed to the document; each early return simply drops it.
    auto plot = std::make_unique<CFrameDocPlot>();
    int chapter = 4, part = 19;
    if (m_displayMode == kFrameMode) {
        CFrameDrawAtt* att = GetFrameDrawAtt();
        if (!att) return;
        chapter = CopyChapterKind();
        part = chapter == 4 ? 11 : 19;
        CPlotTextDlg dlg(this, MakePlotTitle().c_str(), CPlotTextDlg::kModeCopyToDocument);
        // Cancel stops the copy here, whereas in printing and the SVG output it only leaves the
        // title empty.
        if (dlg.DoModal() != IDOK) return;
        plot->SetStructure(m_structure);
        plot->SetText(dlg.m_Text);
        // The plot gets a settings object of its own, so the rectangle set below does not touch
        // the one on the screen.
        auto copy = std::make_unique<CFrameDrawAtt>(*att);
        const CRect r = ClientInUnits(MM_ISOTROPIC);
        const int rect[4] = {r.left, r.top, r.right, r.bottom};
        copy->SetRect(rect);
        plot->SetDrawAtt(std::move(copy));
    } else {
        CPlotTextDlg dlg(this, "", CPlotTextDlg::kModeCopyToDocument);
        if (dlg.DoModal() != IDOK) return;
        plot->SetStructure(m_structure);
        plot->SetText(dlg.m_Text);
        auto att = std::make_unique<CFrameDrawAtt>();
        // 100 is none of the plot types that the title and chapter switches handle; it is given to
        // plots made in section mode.
        att->SetOrderedPlotType(100);
        plot->SetDrawAtt(std::move(att));
        auto section = std::make_unique<CDesignDrawAtt>(*GetDesignDrawAtt());
        // The section is stored by its reference line and station numbers, not as a pointer.
        // Without a shown section the copied numbers stay.
        if (m_shownSection) {
            section->SetRefLineNo(m_shownSection->GetRefLineNo());
            section->SetStationNo(m_shownSection->GetStationNo());
        }
        plot->SetDesignDrawAtt(std::move(section));
    }
    m_doc->AddPlotToPart(chapter, part, std::move(plot));
    // The new plot is also entered in the structure's changes, as a write of the frame document
    // under the structure's number.
    auto change = std::make_unique<CId>(1, CID_FRAME_DOC, BASE_WRITE);
    change->SetNo(1, m_structure->GetNo());
    m_structure->AddChange(2, std::move(change));
}

// ==== The display dialogs

void CFrameInput::OpenViewDialog(size_t row) {
    auto& slot = m_owned[row];
    // The object is made once and stays in the table; closing destroys only its window, so opening
    // again builds a new window on the same object.
    if (!slot) {
        if (row == kViewDialogRow)
            slot = std::make_unique<CFrameViewDlg>(this);
        else if (row == kSelectRow)
            slot = std::make_unique<CSelectDlg>(this);
        else
            return;
    }
    auto* dlg = static_cast<CDialog*>(slot.get());
    if (!dlg->IsWindow()) {
        CResourceGuard resources(FrameResources());
        dlg->Create(this);
    }
    dlg->ShowWindow(SW_SHOW);
}

// Finds the dialog's object whether its window is open or not, so a caller that needs the window
// has to check IsWindow. An unknown template or a row not yet filled gives null.
CDialog* CFrameInput::GetDisplayDialog(int templateId) const {
    const size_t row = templateId == CFrameViewDlg::kTemplateId         ? kViewDialogRow
                       : templateId == CSelectDlg::kTemplateId          ? kSelectRow
                       : templateId == CAttributesFrameDlg::kTemplateId ? kAttributesRow
                       : templateId == CAttributesDesignDlg::kTemplateId ? kSectionAttributesRow
                                                                        : m_owned.size();
    return row < m_owned.size() ? dynamic_cast<CDialog*>(m_owned[row].get()) : nullptr;
}

void CFrameInput::OpenAttributes() {
    // The two attribute dialogs take turns in one place: the one of the shown display mode takes
    // the other's rectangle and the other's window goes (its object stays).
    const bool frame = m_displayMode == kFrameMode;
    auto& slot = m_owned[frame ? kAttributesRow : kSectionAttributesRow];
    if (!slot) {
        if (frame)
            slot = std::make_unique<CAttributesFrameDlg>(this);
        else
            slot = std::make_unique<CAttributesDesignDlg>(this);
    }
    std::optional<Rect> place;
    // The place is handed over only if the other dialog has a window; otherwise the new one stays
    // where it was created.
    if (auto& other = m_owned[frame ? kSectionAttributesRow : kAttributesRow]; other && other->IsWindow()) {
        // The rectangle has to be read before the window is destroyed.
        place = other->GetWindowRect();
        other->DestroyWindow();
    }
    auto* dlg = static_cast<CDialog*>(slot.get());
    if (!dlg->IsWindow()) {
        CResourceGuard resources(FrameResources());
        dlg->Create(this);
    }
    // Moved before it is shown, and also when its window already existed.
    if (place) dlg->MoveWindow(*place);
    dlg->ShowWindow(SW_SHOW);
}

}  // namespace vx
