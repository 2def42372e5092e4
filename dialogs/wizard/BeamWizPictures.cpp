// The beam wizard's pictures. A system picture is keyed by its row of kSystems (span count,
// cantilevers, clamps); the painter draws the beam as a line with a support triangle under every
// support, a hatched wall at a clamped end and the cantilevers free.
#include "dialogs/wizard/BeamWizPictures.h"

#include <array>
#include <utility>

#include "platform/DrawDC.h"

namespace vx {

namespace {

struct SystemKey {
    int id, spans;
    bool leftCant, rightCant, leftClamp, rightClamp;
};

// By span count, the columns: plain, left clamped, right clamped, both clamped, left cantilever,
// left cantilever with the right clamped, right cantilever, right cantilever with the left
// clamped, both cantilevers.
constexpr int kIds[5][9] = {
    {175, 287, 289, 288, 192, 303, 191, 302, 193}, {176, 290, 292, 291, 195, 304, 194, 308, 196},
    {185, 293, 294, 295, 197, 305, 198, 309, 199}, {187, 296, 297, 298, 200, 306, 201, 310, 202},
    {188, 299, 300, 301, 189, 307, 190, 311, 186},
};
struct Column {
    bool leftCant, rightCant, leftClamp, rightClamp;
};
constexpr Column kColumns[9] = {{false, false, false, false}, {false, false, true, false}, {false, false, false, true},
                                {false, false, true, true},   {true, false, false, false}, {true, false, false, true},
                                {false, true, false, false},  {false, true, true, false},  {true, true, false, false}};

constexpr std::array<SystemKey, 45> MakeSystems() {
    std::array<SystemKey, 45> keys{};
    for (int n = 0; n < 5; ++n)
        for (int c = 0; c < 9; ++c)
            keys[size_t(n * 9 + c)] = {kIds[n][c],
                                       n + 1,
                                       kColumns[c].leftCant,
                                       kColumns[c].rightCant,
                                       kColumns[c].leftClamp,
                                       kColumns[c].rightClamp};
    return keys;
}
constexpr std::array<SystemKey, 45> kSystems = MakeSystems();

void Support(CDC& dc, int x, int y) {
    const CPoint tri[] = {{x, y}, {x - 6, y + 10}, {x + 6, y + 10}};
    dc.Polygon(tri, 3);
}

void Wall(CDC& dc, int x, int y, int side) {
    CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
    const CBrush old = dc.SelectObject(hatch);
    dc.Rectangle(side < 0 ? x - 8 : x, y - 14, side < 0 ? x : x + 8, y + 14);
    dc.SelectObject(old);
}

void PaintSystem(CDC& dc, int cx, int cy, const SystemKey& k) {
    const int margin = 16, y = cy / 2;
    // Cantilevers are drawn half as long as a span.
    const double units = k.spans + (k.leftCant ? 0.5 : 0.0) + (k.rightCant ? 0.5 : 0.0);
    const double unit = (cx - 2 * margin) / units;
    const CPen beam(PS_SOLID, 3, RGB(0, 0, 0));
    const CPen oldPen = dc.SelectObject(beam);
    dc.MoveTo(margin, y);
    dc.LineTo(cx - margin, y);
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    double x = margin + (k.leftCant ? unit / 2 : 0.0);
    for (int s = 0; s <= k.spans; ++s) {
        const bool leftEnd = s == 0 && !k.leftCant, rightEnd = s == k.spans && !k.rightCant;
        if (leftEnd && k.leftClamp)
            Wall(dc, int(x), y, -1);
        else if (rightEnd && k.rightClamp)
            Wall(dc, int(x), y, 1);
        else
            Support(dc, int(x), y + 2);
        x += unit;
    }
    dc.SelectObject(oldPen);
}

template <size_t I> void PaintSystemAt(CDC& dc, int cx, int cy) { PaintSystem(dc, cx, cy, kSystems[I]); }

// The section, 400 x 600 drawn to scale, with the bars of both faces and, with stirrups, the
// stirrup inside the cover.
void PaintSection(CDC& dc, int cx, int cy, bool stirrups) {
    const int w = cx * 2 / 3, h = cy * 5 / 6, x0 = (cx - w) / 2, y0 = (cy - h) / 2;
    dc.Rectangle(x0, y0, x0 + w, y0 + h);
    const int cover = w / 8;
    if (stirrups) dc.Rectangle(x0 + cover - 3, y0 + cover - 3, x0 + w - cover + 3, y0 + h - cover + 3);
    const CBrush black(RGB(0, 0, 0));
    const CBrush old = dc.SelectObject(black);
    for (int i = 0; i < 4; ++i) {
        const int bx = x0 + cover + i * (w - 2 * cover) / 3;
        dc.Ellipse(bx - 4, y0 + cover, bx + 4, y0 + cover + 8);
        dc.Ellipse(bx - 4, y0 + h - cover - 8, bx + 4, y0 + h - cover);
    }
    dc.SelectObject(old);
}
void PaintPlainSection(CDC& dc, int cx, int cy) { PaintSection(dc, cx, cy, false); }
void PaintStirrupSection(CDC& dc, int cx, int cy) { PaintSection(dc, cx, cy, true); }

// The introduction: a beam of three spans under a line load.
void PaintIntro(CDC& dc, int cx, int cy) {
    PaintSystem(dc, cx, cy, kSystems[2 * 9]);
    for (int x = 20; x < cx - 16; x += 20) {
        dc.MoveTo(x, cy / 2 - 30);
        dc.LineTo(x, cy / 2 - 4);
        dc.LineTo(x - 3, cy / 2 - 9);
        dc.MoveTo(x, cy / 2 - 4);
        dc.LineTo(x + 3, cy / 2 - 9);
    }
    dc.MoveTo(16, cy / 2 - 30);
    dc.LineTo(cx - 16, cy / 2 - 30);
}

template <size_t... I> constexpr std::array<BitmapResource, 48> MakeBitmaps(std::index_sequence<I...>) {
    return {BitmapResource{kBeamWizIntroPicture, 300, 135, PaintIntro},
            BitmapResource{kBeamWizSectionPicture, 180, 225, PaintPlainSection},
            BitmapResource{kBeamWizStirrupPicture, 180, 225, PaintStirrupSection},
            BitmapResource{kSystems[I].id, 450, 120, PaintSystemAt<I>}...};
}
constexpr std::array<BitmapResource, 48> kBitmaps = MakeBitmaps(std::make_index_sequence<45>());

}  // namespace

int BeamWizSystemPicture(int spans, bool leftCant, bool rightCant, bool leftClamped, bool rightClamped) {
    const bool leftClamp = leftClamped && !leftCant, rightClamp = rightClamped && !rightCant;
    for (const SystemKey& k : kSystems)
        if (k.spans == spans && k.leftCant == leftCant && k.rightCant == rightCant && k.leftClamp == leftClamp &&
            k.rightClamp == rightClamp)
            return k.id;
    return 0;
}

std::span<const BitmapResource> BeamWizBitmaps() { return kBitmaps; }

}  // namespace vx
