#pragma once
// Value types of the drawing device: colours, points, sizes, rectangles, and the pen, brush and
// font descriptions a device context selects. They carry the platform's usual constant values so
// that drawing code reads like the drawing code of any other desktop program.
// These are plain values: a device context keeps its own copy of what is selected into it, so a
// pen or brush may go out of scope while selected without harm.
#include <cstdint>
#include <string>

namespace vx {

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xff); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xff); }

// The largest coordinate drawing code hands a device: 2^28 units (26.8 km of paper in 0.1 mm),
// beyond every page, and small enough that sums and differences of a few of them (a mark's ends
// about a point, a box about its centre) stay within int.
inline constexpr double kMaxDrawCoord = 268435456.0;

// A coordinate truncated toward zero to a whole logical unit, as drawing code hands it to the
// device. Values beyond kMaxDrawCoord are clipped to it and NaN gives 0, so no scale or input of a
// view makes the drawing's own int arithmetic overflow.
inline int TruncToInt(double v)
{
    if (!(v == v)) return 0;
    if (v >= kMaxDrawCoord) return static_cast<int>(kMaxDrawCoord);
    if (v <= -kMaxDrawCoord) return -static_cast<int>(kMaxDrawCoord);
    return static_cast<int>(v);
}

struct CPoint {
    int x = 0, y = 0;
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0, cy = 0;
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}
    friend constexpr bool operator==(const CSize&, const CSize&) = default;
};

// Left/top/right/bottom as given: in a y-up mapping top is the larger y.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    // Swaps edges so that left <= right and top <= bottom.
    void NormalizeRect();
    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

// Mapping modes (logical units and y direction).
enum : int {
    MM_TEXT = 1,        // device pixels, y down
    MM_LOMETRIC = 2,    // 0.1 mm, y up
    MM_HIMETRIC = 3,    // 0.01 mm, y up
    MM_LOENGLISH = 4,   // 0.01 inch, y up
    MM_HIENGLISH = 5,   // 0.001 inch, y up
    MM_TWIPS = 6,       // 1/1440 inch, y up
    MM_ISOTROPIC = 7,   // window/viewport extents, equal scale on both axes
    MM_ANISOTROPIC = 8, // window/viewport extents
};

// Device capability indexes and the values of TECHNOLOGY.
enum : int {
    TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90,
};
enum : int { DT_PLOTTER = 0, DT_RASDISPLAY = 1, DT_RASPRINTER = 2, DT_METAFILE = 5 };

// The kind of device drawing code may ask for (GetDeviceCaps(TECHNOLOGY) tells it).
enum class DeviceKind { Screen, Printer, Metafile };

// Pen styles.
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5, PS_INSIDEFRAME = 6 };
// Brush styles and hatch styles.
enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2 };
enum : int { HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4, HS_DIAGCROSS = 5 };
// Stock objects.
enum : int {
    WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5,
    HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
};
// Background modes, polygon fill modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { ALTERNATE = 1, WINDING = 2 };
// Text alignment flags: horizontal (left 0, right 2, centre 6) | vertical (top 0, bottom 8, baseline 24)
// | update current position (1).
enum : unsigned {
    TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
// Formats of text in a rectangle.
enum : unsigned {
    DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
    DT_EXTERNALLEADING = 0x200,  // line height with the font's external leading
};
// Font weights and pitch/family bits.
enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };
enum : int { FF_DONTCARE = 0x00, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30 };
// Results of clip and region operations, and region combination modes.
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

struct LogPen {
    int style = PS_SOLID;
    int width = 0; // logical units; 0 = one device pixel
    COLORREF color = RGB(0, 0, 0);
    friend bool operator==(const LogPen&, const LogPen&) = default;
};

struct LogBrush {
    int style = BS_SOLID;
    COLORREF color = RGB(255, 255, 255);
    int hatch = HS_HORIZONTAL;
    friend bool operator==(const LogBrush&, const LogBrush&) = default;
};

struct LogFont {
    int height = 0;      // logical units: > 0 cell height, < 0 character (em) height, 0 default
    int width = 0;       // average character width, 0 = natural
    int escapement = 0;  // tenths of a degree, counterclockwise
    int orientation = 0;
    int weight = FW_NORMAL;
    bool italic = false, underline = false, strikeOut = false;
    int charSet = 0;
    int pitchAndFamily = 0;
    std::string faceName;
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) : m_log{style, width, color} {}
    void CreatePen(int style, int width, COLORREF color) { m_log = {style, width, color}; }
    static CPen Stock(int stockObject);
    const LogPen& Log() const { return m_log; }

private:
    LogPen m_log;
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
    void CreateSolidBrush(COLORREF color) { m_log = {BS_SOLID, color, HS_HORIZONTAL}; }
    void CreateHatchBrush(int hatch, COLORREF color) { m_log = {BS_HATCHED, color, hatch}; }
    static CBrush Hollow() { CBrush b; b.m_log = {BS_NULL, RGB(0, 0, 0), HS_HORIZONTAL}; return b; }
    static CBrush Stock(int stockObject);
    const LogBrush& Log() const { return m_log; }

private:
    LogBrush m_log;
};

class CFont {
public:
    CFont() = default;
    explicit CFont(const LogFont& lf) : m_log(lf) {}
    // The long-standing creation call: every argument of the font description in its order.
    void CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic,
                    bool underline, bool strikeOut, int charSet, int outPrecision, int clipPrecision,
                    int quality, int pitchAndFamily, const std::string& faceName);
    void CreateFontIndirect(const LogFont& lf) { m_log = lf; }
    const LogFont& Log() const { return m_log; }

private:
    LogFont m_log;
};

}  // namespace vx
