#pragma once
// The drawing device: one device context that every drawing of the system goes through, with the
// calls and semantics of a desktop device context (mapping modes, window and viewport origins,
// selected pen, brush and font, text settings, clipping, saved states). It owns the drawing
// state and the logical-to-device mapping; a backend only turns finished primitives into output:
//   - CRecordDC (platform/DrawRecordDC.h) keeps the primitives for tests,
//   - CImageDC, CSvgDC, CPdfDC (platform/DrawCairoDC.h) render through Cairo.
// Coordinates handed in are logical units of the current mapping mode. Device units are pixels
// of the device's resolution (dots per inch), y down. Nothing here throws; bad input (too few
// points, null pointers) draws nothing and returns false.
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawFont.h"
#include "platform/DrawRegion.h"
#include "platform/DrawTypes.h"

namespace vx {

// Raster operations of pens (SetROP2) and of pixel copies (BitBlt, PatBlt).
enum : int { R2_NOTXORPEN = 10, R2_COPYPEN = 13 };
enum : unsigned { SRCCOPY = 0x00CC0020, PATCOPY = 0x00F00021, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062 };

// One piece of text placed in device space: the start of its baseline and its advance.
struct TextRun {
    std::string text;
    double x = 0.0, y = 0.0; // device units
    double advance = 0.0;    // device units along the baseline (after width stretching)
};

// One clip step in device space. A region step replaces all steps before it.
struct ClipOp {
    enum Kind { IntersectRect, ExcludeRect, Region } kind = IntersectRect;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // rectangle steps, normalized device box
    CRgn region;                           // region step: logical units, device = l * s + o
    double sx = 1, sy = 1, ox = 0, oy = 0;
    bool Contains(double dx, double dy) const;
};

class CDC;

// A finished drawing call with everything that shapes it: the points as the caller gave them
// (logical units) and a copy of the state that was selected.
struct DrawPrimitive {
    enum Kind {
        Line,
        Polyline,
        Polygon,
        Rectangle,
        Ellipse,
        Arc,
        Text,
        TextRect,
        FillRect,
        FillRgn,
        StartPage,
        EndPage,
        Blit,    // points: destination corners, source origin (device pixels); source: the image device
        PatBlt,  // points: the two corners in device pixels, filled with the brush
    };
    Kind kind = Line;
    // Line: from, to. Polyline/Polygon: vertices. Rectangle/Ellipse/FillRect: two corners.
    // Arc: two corners of the bounding box, start point, end point. Text: reference point.
    std::vector<CPoint> points;
    CRect rect;            // TextRect: the rectangle
    unsigned format = 0;   // TextRect: the DT_ flags
    std::string text;
    LogPen pen;
    LogBrush brush;
    LogFont font;
    COLORREF textColor = 0, bkColor = 0;
    int bkMode = OPAQUE;
    unsigned textAlign = 0;
    int polyFillMode = ALTERNATE;
    CRgn region; // FillRgn
    int rop2 = R2_COPYPEN;        // how a pen or brush combines with the pixels it covers
    const CDC* source = nullptr;  // Blit: valid only while the primitive is emitted

    // Text placement in device space, computed by the device context.
    std::vector<TextRun> runs;
    std::string family;
    double emSize = 0.0;   // device units
    double xStretch = 1.0; // horizontal scale of the glyphs (font width)
    double angle = 0.0;    // radians, counterclockwise as seen
    double ascent = 0.0, descent = 0.0; // device units
};

struct TextMetric {
    int tmHeight = 0, tmAscent = 0, tmDescent = 0, tmAveCharWidth = 0; // logical units
};

class CDC {
public:
    // A device of the given kind, resolution (dots per inch) and size in device pixels.
    CDC(DeviceKind kind, double dpiX, double dpiY, int widthPx, int heightPx);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // --- The device
    DeviceKind GetDeviceKind() const { return m_kind; }
    bool IsPrinting() const { return m_kind == DeviceKind::Printer; }
    int GetDeviceCaps(int index) const;

    // --- Pages (printing). Each returns > 0 on success; devices without pages accept the calls.
    virtual int StartDoc(const std::string& docName);
    virtual int StartPage();
    virtual int EndPage();
    virtual int EndDoc();

    // --- Mapping
    int SetMapMode(int mode);               // returns the previous mode, 0 for an unknown mode
    int GetMapMode() const { return m_s.mapMode; }
    CPoint SetWindowOrg(int x, int y);      // returns the previous origin
    CPoint SetWindowOrg(CPoint p) { return SetWindowOrg(p.x, p.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const { return m_s.winOrg; }
    CSize SetWindowExt(int cx, int cy);     // only in MM_ISOTROPIC and MM_ANISOTROPIC
    CSize GetWindowExt() const { return m_s.winExt; }
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_s.vpOrg; }
    CSize SetViewportExt(int cx, int cy);
    CSize GetViewportExt() const { return m_s.vpExt; }
    void LPtoDP(CPoint* points, int count = 1) const;
    void DPtoLP(CPoint* points, int count = 1) const;
    // Exact device position of a logical point.
    void LPtoDP(double lx, double ly, double& dx, double& dy) const;

    // --- Objects and text settings. Each selection returns what was selected before, for
    // putting back with another selection.
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);
    CPen SelectStockPen(int stockObject) { return SelectObject(CPen::Stock(stockObject)); }
    CBrush SelectStockBrush(int stockObject) { return SelectObject(CBrush::Stock(stockObject)); }
    const LogPen& GetCurrentPen() const { return m_s.pen; }
    const LogBrush& GetCurrentBrush() const { return m_s.brush; }
    const LogFont& GetCurrentFont() const { return m_s.font; }
    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const { return m_s.textColor; }
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const { return m_s.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_s.bkMode; }
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return m_s.textAlign; }
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return m_s.polyFillMode; }
    // The raster operation of pens and brushes: R2_COPYPEN or R2_NOTXORPEN (a NOT-XOR pen inverts
    // what a black pen covers, so drawing the same figure twice gives the picture back). Raster
    // devices draw it on whole pixels without antialiasing; vector devices draw a plain pen.
    // Returns the previous mode, 0 for a mode not known.
    int SetROP2(int mode);
    int GetROP2() const { return m_s.rop2; }

    // --- Pixel copies, in device pixels of both devices. BitBlt copies a rectangle of an image
    // device (SRCCOPY); PatBlt fills one with the brush (PATCOPY), white or black. False for another
    // operation or a source that is no image.
    bool BitBlt(int x, int y, int cx, int cy, const CDC* src, int xSrc, int ySrc, unsigned rop = SRCCOPY);
    bool PatBlt(int x, int y, int cx, int cy, unsigned rop = PATCOPY);
    // Whether the device keeps pixels that BitBlt may copy from.
    virtual bool IsImage() const { return false; }

    // --- Lines and figures
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
    bool LineTo(int x, int y);
    bool LineTo(CPoint p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_s.cp; }
    bool Polyline(const CPoint* points, int count);
    bool Polygon(const CPoint* points, int count);
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const CRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    // The elliptic arc of the ellipse in the box, counterclockwise (as seen) from the ray through
    // the start point to the ray through the end point; equal rays give the whole ellipse.
    bool Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void FillRect(const CRect& r, const CBrush& brush);
    void FillSolidRect(const CRect& r, COLORREF color);
    bool FillRgn(const CRgn& rgn, const CBrush& brush);

    // --- Text
    bool TextOut(int x, int y, const std::string& text);
    // Text in a rectangle with DT_ flags; returns the height of the text in logical units
    // (0 on failure). With DT_CALCRECT nothing is drawn and the rectangle gets the text's size.
    int DrawText(const std::string& text, CRect* rect, unsigned format);
    CSize GetTextExtent(const std::string& text);
    TextMetric GetTextMetrics();

    // --- Clipping (rectangles in logical units; regions in logical units of the current mapping)
    int SelectClipRgn(const CRgn* rgn); // null removes the clip
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(const CRect& r) { return ExcludeClipRect(r.left, r.top, r.right, r.bottom); }
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const CRect& r) { return IntersectClipRect(r.left, r.top, r.right, r.bottom); }
    bool PtVisible(int x, int y) const;
    const std::vector<ClipOp>& GetClipOps() const { return m_s.clip; }

    // --- Saved states: SaveDC returns the new depth (1, 2, ...); RestoreDC(-1) goes back one
    // level, RestoreDC(n) to the state saved as level n. False for a level that does not exist.
    int SaveDC();
    bool RestoreDC(int level);

    // Device scale factors of the current mapping (device units per logical unit; y is negative
    // in the y-up modes).
    double ScaleX() const;
    double ScaleY() const;
    double GetDpiX() const { return m_dpiX; }
    double GetDpiY() const { return m_dpiY; }
    // Device width of a pen (at least one device pixel).
    double PenDeviceWidth(const LogPen& pen) const;

protected:
    virtual void Emit(const DrawPrimitive& prim) = 0;

private:
    struct State {
        int mapMode = MM_TEXT;
        CPoint winOrg, vpOrg;
        CSize winExt{1, 1}, vpExt{1, 1};
        LogPen pen;
        LogBrush brush;
        LogFont font;
        COLORREF textColor = RGB(0, 0, 0), bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        unsigned textAlign = TA_LEFT | TA_TOP;
        int polyFillMode = ALTERNATE;
        int rop2 = R2_COPYPEN;
        std::vector<ClipOp> clip;
        CPoint cp;
    };
    DrawPrimitive Begin(DrawPrimitive::Kind kind) const;
    // Fills the font placement fields (family, em size, stretch, angle, ascent, descent).
    void PlaceFont(DrawPrimitive& prim, bool withAngle);
    void AddRectClip(ClipOp::Kind kind, int left, int top, int right, int bottom);

    DeviceKind m_kind;
    double m_dpiX, m_dpiY;
    int m_widthPx, m_heightPx;
    State m_s;
    std::vector<State> m_saved;
    CFontMeasure m_measure;
};

}  // namespace vx
