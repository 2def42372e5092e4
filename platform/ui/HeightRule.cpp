// The height rule, as one monotone map of the template's vertical coordinate:
// 1. A control's excess is how much its natural height exceeds its template height (else 0).
// 2. Shift(t), what a coordinate t moves down by, is the largest Shift(top) + excess over the
//    controls that end at or above t (and start above it); 0 when there is none. Controls that
//    share a row end below each other's tops, so a row moves by its largest excess, and whatever
//    lies wholly below a row moves with it.
// 3. A control's new top is top + Shift(top) and its height the larger of its template and natural
//    heights. A control B wholly below a control A starts at least Shift(A's top) + A's excess
//    further down than it did, which is where A now ends: nothing apart overlaps.
// 4. A group box (kFollowContents) moves both edges: its bottom to bottom + Shift(bottom). Shift
//    is non-decreasing and Shift(bottom) covers every control that ends inside it, so the box
//    keeps its contents. The dialog's height moves like a group box's bottom.
// Once every control is at least its natural height, every excess is 0 and the map is the
// identity: the rule applied to its own result changes nothing.
#include "platform/ui/HeightRule.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vx {

bool DialogLayout::operator==(const DialogLayout& other) const {
    auto same = [](const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy; };
    return cx == other.cx && cy == other.cy &&
           std::equal(controls.begin(), controls.end(), other.controls.begin(), other.controls.end(), same);
}

DialogLayout TemplateLayout(const DlgTemplate& tpl, double unitX, double unitY) {
    auto px = [](int units, double unit) { return static_cast<int>(std::lround(units * unit)); };
    DialogLayout layout;
    layout.cx = px(tpl.cx, unitX);
    layout.cy = px(tpl.cy, unitY);
    for (const DlgControl& c : tpl.controls) {
        const int x = px(c.rect.x, unitX), y = px(c.rect.y, unitY);
        const int cy = c.kind == CtlKind::ComboBox ? std::min(c.rect.cy, kComboFieldUnits) : c.rect.cy;
        layout.controls.push_back(Rect{x, y, px(c.rect.x + c.rect.cx, unitX) - x, px(c.rect.y + cy, unitY) - y});
    }
    return layout;
}

namespace {

int NaturalOf(std::span<const int> natural, size_t i) { return i < natural.size() ? natural[i] : 0; }

class CShift {
public:
    CShift(std::span<const Rect> rects, std::span<const int> natural) : m_rects(rects) {
        for (size_t i = 0; i < rects.size(); ++i) {
            m_excess.push_back(std::max(0, NaturalOf(natural, i) - rects[i].cy));
        }
    }

    // Rule 2; each control's top lies above t, so the recursion ends.
    int At(int t) {
        if (auto it = m_memo.find(t); it != m_memo.end()) return it->second;
        int shift = 0;
        for (size_t i = 0; i < m_rects.size(); ++i) {
            const Rect& r = m_rects[i];
            if (r.y < t && r.Bottom() <= t) shift = std::max(shift, At(r.y) + m_excess[i]);
        }
        m_memo[t] = shift;
        return shift;
    }

private:
    std::span<const Rect> m_rects;
    std::vector<int> m_excess;
    std::map<int, int> m_memo;
};

}  // namespace

DialogLayout ApplyHeightRule(const DialogLayout& layout, std::span<const int> natural) {
    CShift shift(layout.controls, natural);
    DialogLayout out;
    out.cx = layout.cx;
    out.cy = layout.cy + shift.At(layout.cy);
    for (size_t i = 0; i < layout.controls.size(); ++i) {
        const Rect& r = layout.controls[i];
        const int top = r.y + shift.At(r.y);
        const int want = NaturalOf(natural, i);
        const int cy = want == kFollowContents ? r.Bottom() + shift.At(r.Bottom()) - top : std::max(r.cy, want);
        out.controls.push_back(Rect{r.x, top, r.cx, cy});
    }
    return out;
}

}  // namespace vx
