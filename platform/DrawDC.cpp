// Drawing device state and mapping.
//
// Invariants:
//  1. Logical to device: d = (l - windowOrg) * scale + viewportOrg, with the scale of the mapping
//     mode (ScaleX, ScaleY); the fixed modes ignore the extents, the y-up modes have ScaleY < 0.
//  2. Clip steps are kept in device space, so moving the window origin after clipping does not
//     move the clip (AddRectClip and SelectClipRgn convert at the time of the call).
//  3. Every primitive carries a copy of the selected state (Begin); backends never read the
//     device context's state while rendering except the clip steps and the mapping.
//  4. SaveDC pushes the whole state (mapping, objects, text settings, clip, current position);
//     RestoreDC pops it. Pages do not reset the state.
#include "platform/DrawDC.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/MathConst.h"

namespace vx {

namespace {

// Logical units per inch of the fixed mapping modes (0 for the modes without a fixed unit).
double UnitsPerInch(int mode)
{
    // Zero sends ScaleX and ScaleY on to their extent or one-to-one branches. The others follow
    // from the unit: a tenth of a millimetre gives 25.4 * 10 = 254 per inch, and a twip, a
    // twentieth of a point, gives 72 * 20 = 1440.
    switch (mode) {
    case MM_LOMETRIC: return 254.0;
    case MM_HIMETRIC: return 2540.0;
    case MM_LOENGLISH: return 100.0;
    case MM_HIENGLISH: return 1000.0;
    case MM_TWIPS: return 1440.0;
    default: return 0.0;
    }
}

using vx::kPi;

}  // namespace

CPen CPen::Stock(int stockObject)
{
    switch (stockObject) {
    case WHITE_PEN: return CPen(PS_SOLID, 0, RGB(255, 255, 255));
    case NULL_PEN: return CPen(PS_NULL, 0, RGB(0, 0, 0));
    // Any value other than the two above, including one that is not a pen, yields the solid black
    // pen.
    default: return CPen(PS_SOLID, 0, RGB(0, 0, 0));
    }
}

CBrush CBrush::Stock(int stockObject)
{
    switch (stockObject) {
    case LTGRAY_BRUSH: return CBrush(RGB(192, 192, 192));
    case GRAY_BRUSH: return CBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH: return CBrush(RGB(64, 64, 64));
    case BLACK_BRUSH: return CBrush(RGB(0, 0, 0));
    case NULL_BRUSH: return Hollow();
    // Unlisted values fall back to solid white, so a wrong constant shows up as a white fill and
    // not as an error.
    default: return CBrush(RGB(255, 255, 255));
    }
}

// The four unnamed integers are accepted to keep the argument positions and are then ignored. The
// sign of height and the tenths of a degree in escapement are interpreted later, in PlaceFont.
void CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic,
                       bool underline, bool strikeOut, int charSet, int, int, int, int pitchAndFamily,
                       const std::string& faceName)
{
    m_log.height = height;
    m_log.width = width;
    m_log.escapement = escapement;
    m_log.orientation = orientation;
    m_log.weight = weight;
    m_log.italic = italic;
    m_log.underline = underline;
    m_log.strikeOut = strikeOut;
    m_log.charSet = charSet;
    m_log.pitchAndFamily = pitchAndFamily;
    m_log.faceName = faceName;
}

bool ClipOp::Contains(double dx, double dy) const
{
    switch (kind) {
    // Rectangles are half-open: with x0 = 10 and x1 = 20 the point 10 is inside and 20 is outside,
    // so two rectangles that share an edge never both contain a point on it.
    case IntersectRect: return dx >= x0 && dx < x1 && dy >= y0 && dy < y1;
    case ExcludeRect: return !(dx >= x0 && dx < x1 && dy >= y0 && dy < y1);
    case Region:
        // A region is kept in logical units, so the device point is mapped back through the scale
        // and offset stored by SelectClipRgn. A zero scale has no inverse, and such a step hides
        // everything.
        if (sx == 0.0 || sy == 0.0) return false;
        return region.ContainsReal((dx - ox) / sx, (dy - oy) / sy);
    }
    return true;
}

// A resolution that is zero, negative or NaN fails the comparison and becomes 96, which keeps the
// divisions by it in GetDeviceCaps finite. Negative sizes become 0.
CDC::CDC(DeviceKind kind, double dpiX, double dpiY, int widthPx, int heightPx)
    : m_kind(kind), m_dpiX(dpiX > 0 ? dpiX : 96.0), m_dpiY(dpiY > 0 ? dpiY : 96.0),
      m_widthPx(std::max(0, widthPx)), m_heightPx(std::max(0, heightPx))
{
}

CDC::~CDC() = default;

int CDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case TECHNOLOGY:
        switch (m_kind) {
        case DeviceKind::Screen: return DT_RASDISPLAY;
        case DeviceKind::Printer: return DT_RASPRINTER;
        case DeviceKind::Metafile: return DT_METAFILE;
        }
        return DT_RASDISPLAY;
    case HORZRES: return m_widthPx;
    case VERTRES: return m_heightPx;
    // The size in millimetres is derived from pixels and resolution: 960 pixels at 96 dpi are 10
    // inches, giving 254.
    case HORZSIZE: return static_cast<int>(std::lround(m_widthPx / m_dpiX * 25.4));
    case VERTSIZE: return static_cast<int>(std::lround(m_heightPx / m_dpiY * 25.4));
    case LOGPIXELSX: return static_cast<int>(std::lround(m_dpiX));
    case LOGPIXELSY: return static_cast<int>(std::lround(m_dpiY));
    default: return 0;
    }
}

int CDC::StartDoc(const std::string&) { return 1; }
// Page boundaries go through the same Emit as drawing, so a backend sees them in order with the
// primitives. StartDoc and EndDoc emit nothing here; a device that produces a document overrides
// them.
int CDC::StartPage()
{
    Emit(Begin(DrawPrimitive::StartPage));
    return 1;
}
int CDC::EndPage()
{
    Emit(Begin(DrawPrimitive::EndPage));
    return 1;
}
int CDC::EndDoc() { return 1; }

// ---------------------------------------------------------------------------------------------
// Mapping

int CDC::SetMapMode(int mode)
{
    // Zero means the mode was refused and the old one is still in force; a successful call returns
    // the previous mode.
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    const int old = m_s.mapMode;
    m_s.mapMode = mode;
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint old = m_s.winOrg;
    m_s.winOrg = CPoint(x, y);
    return old;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    const CPoint old = m_s.winOrg;
    m_s.winOrg = CPoint(old.x + dx, old.y + dy);
    return old;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    const CSize old = m_s.winExt;
    // A zero extent is refused because ScaleX and ScaleY divide by the window extent. The old
    // value is returned in either case, so the caller cannot tell a refusal from the result.
    if (cx == 0 || cy == 0) return old;
    // The extents are stored only while one of these two modes is active, so SetMapMode has to
    // come first; a call made in a fixed mode has no effect, even after a later switch.
    if (m_s.mapMode == MM_ISOTROPIC || m_s.mapMode == MM_ANISOTROPIC) m_s.winExt = CSize(cx, cy);
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_s.vpOrg;
    m_s.vpOrg = CPoint(x, y);
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    const CSize old = m_s.vpExt;
    // A zero viewport extent would make the scale 0, and DPtoLP and the text functions divide by
    // that scale.
    if (cx == 0 || cy == 0) return old;
    if (m_s.mapMode == MM_ISOTROPIC || m_s.mapMode == MM_ANISOTROPIC) m_s.vpExt = CSize(cx, cy);
    return old;
}

// Device pixels per logical unit along x, worked out afresh at each call so that a change of mode
// or extents takes effect at once. In MM_LOMETRIC at 96 dpi it is 96 / 254, about 0.378.
double CDC::ScaleX() const
{
    const int mode = m_s.mapMode;
    if (const double u = UnitsPerInch(mode); u > 0) return m_dpiX / u;
    if (mode == MM_ANISOTROPIC || mode == MM_ISOTROPIC) {
        // The cast forces real division; with integers, a viewport of 1 over a window of 2 would
        // give 0.
        const double sx = static_cast<double>(m_s.vpExt.cx) / m_s.winExt.cx;
        if (mode == MM_ANISOTROPIC) return sx;
        const double sy = static_cast<double>(m_s.vpExt.cy) / m_s.winExt.cy;
        // The isotropic mode takes the smaller magnitude for both axes but keeps the sign of each.
        // A window of 100 by 100 on a viewport of 200 by -300 has raw scales 2 and -3, and gives 2
        // for x and -2 for y.
        return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
    }
    return 1.0;
}

double CDC::ScaleY() const
{
    const int mode = m_s.mapMode;
    // The minus sign makes y grow upwards in the fixed modes: in MM_LOMETRIC at 96 dpi, logical y
    // = 254 lands 96 pixels above the viewport origin.
    if (const double u = UnitsPerInch(mode); u > 0) return -m_dpiY / u;
    if (mode == MM_ANISOTROPIC || mode == MM_ISOTROPIC) {
        const double sy = static_cast<double>(m_s.vpExt.cy) / m_s.winExt.cy;
        if (mode == MM_ANISOTROPIC) return sy;
        const double sx = static_cast<double>(m_s.vpExt.cx) / m_s.winExt.cx;
        return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
    }
    return 1.0;
}

// The result is left unrounded, because text placement and clip rectangles build on it and would
// otherwise gather rounding errors.
void CDC::LPtoDP(double lx, double ly, double& dx, double& dy) const
{
    dx = (lx - m_s.winOrg.x) * ScaleX() + m_s.vpOrg.x;
    dy = (ly - m_s.winOrg.y) * ScaleY() + m_s.vpOrg.y;
}

void CDC::LPtoDP(CPoint* points, int count) const
{
    if (!points) return;
    for (int i = 0; i < count; ++i) {
        double dx, dy;
        LPtoDP(points[i].x, points[i].y, dx, dy);
        // Halves are rounded away from zero before the conversion to int, so 1.5 becomes 2 and
        // -1.5 becomes -2. The array is rewritten in place.
        points[i] = CPoint(TruncToInt(std::round(dx)), TruncToInt(std::round(dy)));
    }
}

// Inverse of LPtoDP, up to rounding. At scale 0.5 the logical value 3 maps to 1.5, is stored as 2
// and comes back as 4, so repeated round trips must not be relied on to preserve coordinates.
void CDC::DPtoLP(CPoint* points, int count) const
{
    if (!points) return;
    const double sx = ScaleX(), sy = ScaleY();
    for (int i = 0; i < count; ++i) {
        const double lx = (points[i].x - m_s.vpOrg.x) / sx + m_s.winOrg.x;
        const double ly = (points[i].y - m_s.vpOrg.y) / sy + m_s.winOrg.y;
        points[i] = CPoint(static_cast<int>(std::lround(lx)), static_cast<int>(std::lround(ly)));
    }
}

double CDC::PenDeviceWidth(const LogPen& pen) const
{
    // A pen is never thinner than one device pixel, so width 0 still draws. The x scale is used
    // for both directions, even when the y scale differs.
    return std::max(1.0, pen.width * std::fabs(ScaleX()));
}

// ---------------------------------------------------------------------------------------------
// Objects and settings

CPen CDC::SelectObject(const CPen& pen)
{
    CPen old(m_s.pen.style, m_s.pen.width, m_s.pen.color);
    m_s.pen = pen.Log();
    return old;
}

CBrush CDC::SelectObject(const CBrush& brush)
{
    CBrush old;
    const LogBrush prev = m_s.brush;
    // CBrush is rebuilt through the creator that suits the old style. Anything neither null nor
    // hatched comes back as a solid brush of the same colour, so a new brush style needs its own
    // branch here.
    if (prev.style == BS_NULL) old = CBrush::Hollow();
    else if (prev.style == BS_HATCHED) old.CreateHatchBrush(prev.hatch, prev.color);
    else old.CreateSolidBrush(prev.color);
    m_s.brush = brush.Log();
    return old;
}

CFont CDC::SelectObject(const CFont& font)
{
    CFont old(m_s.font);
    m_s.font = font.Log();
    return old;
}

COLORREF CDC::SetTextColor(COLORREF c) { return std::exchange(m_s.textColor, c); }
COLORREF CDC::SetBkColor(COLORREF c) { return std::exchange(m_s.bkColor, c); }

int CDC::SetBkMode(int mode)
{
    // Zero reports an unknown mode and leaves the setting alone; it cannot be confused with a
    // previous value set through this function unless one of the two constants is 0.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_s.bkMode, mode);
}

// The flags are stored unchecked; TextOut picks out the horizontal, vertical and update bits when
// it draws.
unsigned CDC::SetTextAlign(unsigned flags) { return std::exchange(m_s.textAlign, flags); }

int CDC::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return std::exchange(m_s.polyFillMode, mode);
}

// ---------------------------------------------------------------------------------------------
// Primitives

DrawPrimitive CDC::Begin(DrawPrimitive::Kind kind) const
{
    DrawPrimitive p;
    p.kind = kind;
    p.pen = m_s.pen;
    p.brush = m_s.brush;
    p.font = m_s.font;
    p.textColor = m_s.textColor;
    p.bkColor = m_s.bkColor;
    p.bkMode = m_s.bkMode;
    p.textAlign = m_s.textAlign;
    p.polyFillMode = m_s.polyFillMode;
    p.rop2 = m_s.rop2;
    return p;
}

int CDC::SetROP2(int mode) {
    if (mode != R2_COPYPEN && mode != R2_NOTXORPEN) return 0;
    return std::exchange(m_s.rop2, mode);
}

bool CDC::BitBlt(int x, int y, int cx, int cy, const CDC* src, int xSrc, int ySrc, unsigned rop) {
    // Only a plain copy from a device that holds an image is supported; other requests return
    // false before anything is emitted.
    if (rop != SRCCOPY || !src || !src->IsImage() || cx <= 0 || cy <= 0) return false;
    DrawPrimitive p = Begin(DrawPrimitive::Blit);
    // The first two points are the destination corners, the third is the corner in the source from
    // which copying starts.
    p.points = {CPoint(x, y), CPoint(x + cx, y + cy), CPoint(xSrc, ySrc)};
    // The selected mix mode is overridden, so a block copy replaces pixels even while R2_NOTXORPEN
    // is selected.
    p.rop2 = R2_COPYPEN;
    // The source is a plain pointer to the caller's device, set only around Emit. A backend that
    // keeps the primitive must not count on that device still existing later.
    p.source = src;
    Emit(p);
    p.source = nullptr;
    return true;
}

bool CDC::PatBlt(int x, int y, int cx, int cy, unsigned rop) {
    if (cx <= 0 || cy <= 0) return false;
    DrawPrimitive p = Begin(DrawPrimitive::PatBlt);
    p.points = {CPoint(x, y), CPoint(x + cx, y + cy)};
    p.rop2 = R2_COPYPEN;
    switch (rop) {
    case PATCOPY: break;
    // The stock brush goes into the primitive alone; the selected brush is unchanged. PATCOPY uses
    // the selected one, and an unknown operation returns before Emit.
    case WHITENESS: p.brush = CBrush::Stock(WHITE_BRUSH).Log(); break;
    case BLACKNESS: p.brush = CBrush::Stock(BLACK_BRUSH).Log(); break;
    default: return false;
    }
    Emit(p);
    return true;
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_s.cp, CPoint(x, y)); }

bool CDC::LineTo(int x, int y)
{
    DrawPrimitive p = Begin(DrawPrimitive::Line);
    p.points = {m_s.cp, CPoint(x, y)};
    // The primitive already holds the old position as its start, so the current position can move
    // on, and the next LineTo continues from this end. Polyline and Polygon neither use nor move
    // it.
    m_s.cp = CPoint(x, y);
    Emit(p);
    return true;
}

bool CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2) return false;
    DrawPrimitive p = Begin(DrawPrimitive::Polyline);
    p.points.assign(points, points + count);
    Emit(p);
    return true;
}

bool CDC::Polygon(const CPoint* points, int count)
{
    if (!points || count < 2) return false;
    DrawPrimitive p = Begin(DrawPrimitive::Polygon);
    p.points.assign(points, points + count);
    Emit(p);
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    DrawPrimitive p = Begin(DrawPrimitive::Rectangle);
    // Corners are passed in logical units and in the order given. They may be reversed, and a
    // backend has to cope with that after mapping, since the y-up modes flip them as well.
    p.points = {CPoint(left, top), CPoint(right, bottom)};
    Emit(p);
    return true;
}

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    DrawPrimitive p = Begin(DrawPrimitive::Ellipse);
    p.points = {CPoint(left, top), CPoint(right, bottom)};
    Emit(p);
    return true;
}

bool CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    DrawPrimitive p = Begin(DrawPrimitive::Arc);
    // The first two points bound the full ellipse; the last two give the start and the end of the
    // arc, in that order.
    p.points = {CPoint(left, top), CPoint(right, bottom), CPoint(xStart, yStart), CPoint(xEnd, yEnd)};
    Emit(p);
    return true;
}

void CDC::FillRect(const CRect& r, const CBrush& brush)
{
    DrawPrimitive p = Begin(DrawPrimitive::FillRect);
    p.points = {CPoint(r.left, r.top), CPoint(r.right, r.bottom)};
    p.brush = brush.Log();
    Emit(p);
}

void CDC::FillSolidRect(const CRect& r, COLORREF color)
{
    // As on the platform, the background colour becomes the fill colour.
    m_s.bkColor = color;
    FillRect(r, CBrush(color));
}

bool CDC::FillRgn(const CRgn& rgn, const CBrush& brush)
{
    // A region that was never created is refused here, so backends do not receive an empty one
    // through this call.
    if (!rgn.IsCreated()) return false;
    DrawPrimitive p = Begin(DrawPrimitive::FillRgn);
    p.region = rgn;
    p.brush = brush.Log();
    Emit(p);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Text

void CDC::PlaceFont(DrawPrimitive& p, bool withAngle)
{
    const LogFont& lf = m_s.font;
    const bool bold = lf.weight >= 600;
    p.family = ResolveFontFamily(lf);
    double asc = 0.9, desc = 0.2;
    m_measure.Extents(p.family, bold, lf.italic, asc, desc);
    const double sy = std::fabs(ScaleY()), sx = std::fabs(ScaleX());
    double em;
    // A positive height covers ascent plus descent, a negative one the em alone. With asc 0.9,
    // desc 0.2 and scale 1, height 22 gives 22 / 1.1 = 20, and height -20 gives 20 as well.
    if (lf.height > 0) em = lf.height * sy / (asc + desc);        // cell height
    else if (lf.height < 0) em = -lf.height * sy;                 // character height
    else em = 16.0 * m_dpiY / 96.0 / (asc + desc);                 // the default font: 16 pixel cells at 96 dpi
    p.emSize = em;
    p.ascent = asc * em;
    p.descent = desc * em;
    p.xStretch = 1.0;
    if (lf.width > 0) {
        const double avg = m_measure.AverageCharWidth(p.family, bold, lf.italic) * em;
        // A requested width becomes a horizontal stretch: width 12 at scale 1 with an average
        // character of 8 pixels gives 1.5. Without a usable average the natural width stays.
        if (avg > 0) p.xStretch = lf.width * sx / avg;
    }
    // Escapement is in tenths of a degree, so 900 becomes a quarter turn. Callers that pass false
    // lay out or measure level text, whatever the font says.
    p.angle = withAngle ? lf.escapement / 10.0 * kPi / 180.0 : 0.0;
}

bool CDC::TextOut(int x, int y, const std::string& text)
{
    DrawPrimitive p = Begin(DrawPrimitive::Text);
    const bool updateCp = (m_s.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y arguments are ignored and the text starts from the current
    // position.
    const CPoint ref = updateCp ? m_s.cp : CPoint(x, y);
    p.points = {ref};
    p.text = text;
    PlaceFont(p, true);
    const bool bold = m_s.font.weight >= 600;
    const double adv = m_measure.Advance(p.family, bold, m_s.font.italic, text) * p.emSize * p.xStretch;

    double rx, ry;
    LPtoDP(ref.x, ref.y, rx, ry);
    // Along the baseline and "down" the glyphs, in device space (y down, angle counterclockwise as seen).
    const double ux = std::cos(p.angle), uy = -std::sin(p.angle);
    const double vx = std::sin(p.angle), vy = std::cos(p.angle);
    double along = 0.0;
    // TA_CENTER serves as the mask for the horizontal bits, so it must be compared as a whole
    // value; testing single bits would confuse it with TA_RIGHT. TA_BASELINE plays the same part
    // for the vertical bits below.
    switch (m_s.textAlign & TA_CENTER) {
    case TA_CENTER: along = -adv / 2.0; break;
    case TA_RIGHT: along = -adv; break;
    default: break;
    }
    double down = 0.0;
    switch (m_s.textAlign & TA_BASELINE) {
    case TA_BASELINE: down = 0.0; break;
    case TA_BOTTOM: down = -p.descent; break;
    // A run is positioned by its baseline, so top alignment moves it down by the ascent and bottom
    // alignment moves it up by the descent.
    default: down = p.ascent; break; // top
    }
    TextRun run;
    run.text = text;
    run.x = rx + ux * along + vx * down;
    run.y = ry + uy * along + vy * down;
    run.advance = adv;
    p.runs.push_back(run);
    Emit(p);

    if (updateCp) {
        // Left-aligned text advances the position to its end and right-aligned text moves it back
        // to its start; centred text leaves it in place. The move follows the turned baseline and
        // is divided by the signed scale, which keeps it right in the y-up modes.
        double move = 0.0;
        if ((m_s.textAlign & TA_CENTER) == TA_LEFT) move = adv;
        else if ((m_s.textAlign & TA_CENTER) == TA_RIGHT) move = -adv;
        const double sx = ScaleX(), sy = ScaleY();
        m_s.cp = CPoint(ref.x + static_cast<int>(std::lround(ux * move / sx)),
                        ref.y + static_cast<int>(std::lround(uy * move / sy)));
    }
    return true;
}

CSize CDC::GetTextExtent(const std::string& text)
{
    // The primitive is only scratch space for PlaceFont and is never emitted. Absolute scales keep
    // both extents positive in the y-up modes.
    DrawPrimitive p;
    PlaceFont(p, false);
    const bool bold = m_s.font.weight >= 600;
    const double adv = m_measure.Advance(p.family, bold, m_s.font.italic, text) * p.emSize * p.xStretch;
    return CSize(static_cast<int>(std::lround(adv / std::fabs(ScaleX()))),
                 static_cast<int>(std::lround((p.ascent + p.descent) / std::fabs(ScaleY()))));
}

TextMetric CDC::GetTextMetrics()
{
    DrawPrimitive p;
    PlaceFont(p, false);
    const bool bold = m_s.font.weight >= 600;
    const double avg = m_measure.AverageCharWidth(p.family, bold, m_s.font.italic) * p.emSize * p.xStretch;
    const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
    TextMetric tm;
    // Each value is rounded on its own, so the height may differ by one from ascent plus descent:
    // 10.4 and 3.4 round to 10 and 3, while their sum 13.8 rounds to 14.
    tm.tmAscent = static_cast<int>(std::lround(p.ascent / sy));
    tm.tmDescent = static_cast<int>(std::lround(p.descent / sy));
    tm.tmHeight = static_cast<int>(std::lround((p.ascent + p.descent) / sy));
    tm.tmAveCharWidth = static_cast<int>(std::lround(avg / sx));
    return tm;
}

// Lays out in device space in four steps: clean the text, split it into lines, measure them, then
// either write back the rectangle or emit one run per line. The return value is the text height in
// logical units, positive in every mapping mode, or 0 for a null rectangle.
int CDC::DrawText(const std::string& text, CRect* rect, unsigned format)
{
    if (!rect) return 0;
    DrawPrimitive p = Begin(DrawPrimitive::TextRect);
    p.rect = *rect;
    p.format = format;
    p.text = text;
    PlaceFont(p, false);
    const bool bold = m_s.font.weight >= 600;
    auto advance = [&](const std::string& s) {
        return m_measure.Advance(p.family, bold, m_s.font.italic, s) * p.emSize * p.xStretch;
    };

    double x0, y0, x1, y1;
    LPtoDP(rect->left, rect->top, x0, y0);
    LPtoDP(rect->right, rect->bottom, x1, y1);
    // Mapping may swap the corners, in y-up modes for instance, so they are sorted before any
    // width or height is taken.
    const double left = std::min(x0, x1), right = std::max(x0, x1);
    const double top = std::min(y0, y1), bottom = std::max(y0, y1);

    // Lines: split at line breaks (unless single-line), expand tabs, wrap words when asked.
    std::string body;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\t' && (format & DT_EXPANDTABS)) {
            // Tabs fill up to the next multiple of 8, counted in bytes from the start of the
            // current line: after "ab" the column is 2 and 6 spaces are added. A tab at a stop
            // adds 8.
            const size_t col = body.size() - (body.rfind('\n') == std::string::npos ? 0 : body.rfind('\n') + 1);
            body.append(8 - col % 8, ' ');
            continue;
        }
        if (c == '\n' && (format & DT_SINGLELINE)) { body += ' '; continue; }
        body += c;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    // Each pass takes one paragraph. Empty text still makes one pass and yields one empty line, so
    // its height is one line and not zero.
    while (true) {
        const size_t nl = body.find('\n', start);
        std::string para = body.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && advance(para) > right - left) {
            std::string line;
            size_t pos = 0;
            while (pos < para.size()) {
                size_t sp = para.find(' ', pos);
                const std::string word = para.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
                const std::string trial = line.empty() ? word : line + " " + word;
                // A word moves to a new line only when the current one has content, so a word
                // wider than the rectangle stands unbroken on a line of its own and overflows. The
                // space at the break is dropped.
                if (!line.empty() && advance(trial) > right - left) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = trial;
                }
                if (sp == std::string::npos) break;
                pos = sp + 1;
            }
            lines.push_back(line);
        } else {
            lines.push_back(para);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    const double lineH = p.ascent + p.descent;
    const double total = lineH * static_cast<double>(lines.size());
    double widest = 0.0;
    for (const std::string& l : lines) widest = std::max(widest, advance(l));

    const double sx = ScaleX(), sy = ScaleY();
    const int heightLogical = static_cast<int>(std::lround(total / std::fabs(sy)));
    if (format & DT_CALCRECT) {
        // Keep the top-left corner as given; grow or shrink towards right and bottom as seen.
        const double newRight = (format & DT_WORDBREAK) ? right : left + widest;
        const double lxRight = (newRight - m_s.vpOrg.x) / sx + m_s.winOrg.x;
        const double lyBottom = (top + total - m_s.vpOrg.y) / sy + m_s.winOrg.y;
        const double lxLeft = (left - m_s.vpOrg.x) / sx + m_s.winOrg.x;
        const double lyTop = (top - m_s.vpOrg.y) / sy + m_s.winOrg.y;
        *rect = CRect(static_cast<int>(std::lround(lxLeft)), static_cast<int>(std::lround(lyTop)),
                      static_cast<int>(std::lround(lxRight)), static_cast<int>(std::lround(lyBottom)));
        return heightLogical;
    }

    double y = top;
    // Vertical alignment applies to single-line text only. With top 0, bottom 100 and a line of
    // 20, centring gives y = 40 and bottom alignment 80; other text starts at the top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) y = (top + bottom - total) / 2.0;
        else if (format & DT_BOTTOM) y = bottom - total;
    }
    for (const std::string& l : lines) {
        const double w = advance(l);
        double x = left;
        if (format & DT_CENTER) x = (left + right - w) / 2.0;
        else if (format & DT_RIGHT) x = right - w;
        TextRun run;
        run.text = l;
        run.x = x;
        // Runs carry the baseline, while y tracks the top of the line, hence the added ascent.
        run.y = y + p.ascent;
        run.advance = w;
        p.runs.push_back(run);
        y += lineH;
    }
    Emit(p);
    return heightLogical;
}

// ---------------------------------------------------------------------------------------------
// Clipping and saved states

void CDC::AddRectClip(ClipOp::Kind kind, int left, int top, int right, int bottom)
{
    ClipOp op;
    op.kind = kind;
    double ax, ay, bx, by;
    LPtoDP(left, top, ax, ay);
    LPtoDP(right, bottom, bx, by);
    // Sorting is needed because a negative scale reverses the corners, and ClipOp::Contains would
    // find nothing inside a rectangle with x0 > x1 or y0 > y1.
    op.x0 = std::min(ax, bx);
    op.x1 = std::max(ax, bx);
    op.y0 = std::min(ay, by);
    op.y1 = std::max(ay, by);
    m_s.clip.push_back(std::move(op));
}

int CDC::SelectClipRgn(const CRgn* rgn)
{
    // A region replaces all earlier clip steps, including rectangles, and a null or uncreated one
    // simply removes the clip.
    m_s.clip.clear();
    if (!rgn || !rgn->IsCreated()) return SIMPLEREGION;
    ClipOp op;
    op.kind = ClipOp::Region;
    op.region = *rgn;
    op.sx = ScaleX();
    op.sy = ScaleY();
    // Folds both origins into one offset, so that device = logical * sx + ox. With viewport origin
    // 100, window origin 10 and scale 2, ox is 80, and logical 15 gives 110, the same as (15 - 10)
    // * 2 + 100.
    op.ox = m_s.vpOrg.x - m_s.winOrg.x * op.sx;
    op.oy = m_s.vpOrg.y - m_s.winOrg.y * op.sy;
    m_s.clip.push_back(std::move(op));
    return rgn->Root()->kind == CRgn::Node::Rect ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    AddRectClip(ClipOp::ExcludeRect, left, top, right, bottom);
    return COMPLEXREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    AddRectClip(ClipOp::IntersectRect, left, top, right, bottom);
    // A single intersecting rectangle is still a rectangle; with any earlier step the result is
    // reported as complex without working out its real shape.
    return m_s.clip.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool CDC::PtVisible(int x, int y) const
{
    double dx, dy;
    LPtoDP(x, y, dx, dy);
    // The steps combine by intersection, so one refusal hides the point. Without steps every point
    // counts as visible, even outside the device's pixel size.
    for (const ClipOp& op : m_s.clip)
        if (!op.Contains(dx, dy)) return false;
    return true;
}

int CDC::SaveDC()
{
    m_saved.push_back(m_s);
    // The new depth doubles as the level to hand to RestoreDC, so the first save returns 1.
    return static_cast<int>(m_saved.size());
}

bool CDC::RestoreDC(int level)
{
    if (m_saved.empty()) return false;
    const int depth = static_cast<int>(m_saved.size());
    // Negative levels count back from the newest: at depth 3, -1 means level 3 and -3 means level
    // 1. Level 0 and levels beyond the stack are refused without change.
    int target = level < 0 ? depth + 1 + level : level;
    if (target < 1 || target > depth) return false;
    // The state is copied out before the stack shrinks, because the resize destroys that entry
    // together with those saved after it. Restoring level 2 of 3 therefore leaves only level 1.
    m_s = m_saved[static_cast<size_t>(target - 1)];
    m_saved.resize(static_cast<size_t>(target - 1));
    return true;
}

}  // namespace vx
