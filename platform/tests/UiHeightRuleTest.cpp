// The height rule on small layouts with natural heights injected, each worked by hand in pixels:
// the expected rectangles, no new overlap, group boxes around their contents, every control at
// least its natural height, and the rule applied to its own result changes nothing.
#include <gtest/gtest.h>

#include "platform/ui/HeightRule.h"

namespace vx {
// Failures print the rectangles, not bytes.
void PrintTo(const DialogLayout& l, std::ostream* os) {
    *os << l.cx << " x " << l.cy << ":";
    for (const Rect& r : l.controls) *os << " {" << r.x << ", " << r.y << ", " << r.cx << ", " << r.cy << "}";
}
}  // namespace vx

using namespace vx;

namespace {

constexpr int G = kFollowContents;

// Three push buttons at the usual 14-unit pitch, touching, in a 100 x 60 unit dialog.
constexpr DlgControl kPitchControls[] = {
    {1, CtlKind::PushButton, "One", 0, {10, 10, 50, 14}, 0},
    {2, CtlKind::PushButton, "Two", 0, {10, 24, 50, 14}, 0},
    {3, CtlKind::PushButton, "Three", 0, {10, 38, 50, 14}, 0},
};
constexpr DlgTemplate kPitch = {1, 100, 60, "Pitch", 0, 0, kPitchControls};

// A drop-down list whose template height holds its dropped list, and a button below its field.
constexpr DlgControl kComboControls[] = {
    {1, CtlKind::ComboBox, "", 0, {10, 10, 60, 50}, 0},
    {2, CtlKind::PushButton, "OK", 0, {10, 26, 50, 14}, 0},
};
constexpr DlgTemplate kCombo = {2, 100, 50, "Combo", 0, 0, kComboControls};

struct Case {
    const char* name;
    DialogLayout in;
    std::vector<int> natural;
    DialogLayout want;
};

// GCC 12 at -O2 warns that the vectors of these temporaries "may be used uninitialized" on the
// unwinding path of the list initialiser; they are constructed before any use.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<Case> Cases() {
    return {
        // One unit is 2.0 x 2.125 px: tops 21.25, 51 and 80.75 round to 21, 51 and 81, the
        // bottoms to 51, 81 and 111 (110.5 rounds up), the dialog to 200 x 128 (127.5). Each
        // button of 30 px needs 34: each moves down by 4 more than the one above it.
        {"buttons at a 14-unit pitch",
         TemplateLayout(kPitch, 2.0, 2.125),
         {34, 34, 34},
         {200, 140, {{20, 21, 100, 34}, {20, 55, 100, 34}, {20, 89, 100, 34}}}},
        // The combo's field is 14 units (21 to 51 px), 4 short; the button below moves by 4.
        {"combo field",
         TemplateLayout(kCombo, 2.0, 2.125),
         {34, 34},
         {200, 114, {{20, 21, 120, 34}, {20, 59, 100, 34}}}},
        // A row of a label (enough), an edit 3 short and a check box 2 short, whose tops differ:
        // the row grows by 3, so the button below moves by 3 and then grows by 4 itself.
        {"mixed row",
         {300, 80, {{10, 12, 60, 17}, {80, 10, 100, 24}, {190, 12, 60, 20}, {10, 40, 100, 30}}},
         {17, 27, 22, 34},
         {300, 87, {{10, 12, 60, 17}, {80, 10, 100, 27}, {190, 12, 60, 22}, {10, 43, 100, 34}}}},
        // An outer group holds an inner group of two radios (2 short each) and a button beside
        // them (4 short); OK lies below the outer group. The button ends above the second radio,
        // which therefore moves by 4 and ends 6 lower; both groups stretch by 6, OK moves by 6
        // and grows by 4, the dialog by 10.
        {"nested groups",
         {220,
          160,
          {{5, 5, 200, 110},
           {10, 20, 90, 60},
           {15, 35, 60, 20},
           {15, 55, 60, 20},
           {110, 20, 80, 30},
           {5, 120, 80, 30}}},
         {G, G, 22, 22, 34, 34},
         {220,
          170,
          {{5, 5, 200, 116},
           {10, 20, 90, 66},
           {15, 35, 60, 22},
           {15, 59, 60, 22},
           {110, 20, 80, 34},
           {5, 126, 80, 34}}}},
        // A tall list box beside a column of buttons: the list keeps its height, the buttons
        // move apart, and what lies below the list moves by the column's growth.
        {"tall control beside a column",
         {200, 120, {{10, 10, 80, 90}, {100, 10, 60, 30}, {100, 40, 60, 30}, {10, 100, 60, 15}}},
         {40, 34, 34, 17},
         {200, 130, {{10, 10, 80, 90}, {100, 10, 60, 34}, {100, 44, 60, 34}, {10, 108, 60, 17}}}},
        // Everything already tall enough, and a group of nothing: no change.
        {"room enough",
         {100, 50, {{5, 5, 90, 40}, {10, 15, 40, 30}}},
         {G, 20},
         {100, 50, {{5, 5, 90, 40}, {10, 15, 40, 30}}}},
    };
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.Right() <= out.Right() && in.Bottom() <= out.Bottom();
}

TEST(HeightRule, MakesRoomForNaturalHeightsWithoutOverlap) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const DialogLayout got = ApplyHeightRule(c.in, c.natural);
        EXPECT_EQ(got, c.want);
        ASSERT_EQ(got.controls.size(), c.in.controls.size());
        const size_t n = got.controls.size();
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(got.controls[i].cy, c.natural[i]);
            EXPECT_LE(got.controls[i].Bottom(), got.cy);
            for (size_t j = 0; j < n; ++j) {
                if (i == j) continue;
                if (!Overlap(c.in.controls[i], c.in.controls[j])) {
                    EXPECT_FALSE(Overlap(got.controls[i], got.controls[j])) << "with " << j;
                }
                if (Inside(c.in.controls[j], c.in.controls[i])) {
                    EXPECT_TRUE(Inside(got.controls[j], got.controls[i])) << "holding " << j;
                }
            }
        }
        EXPECT_EQ(ApplyHeightRule(got, c.natural), got) << "applied twice";
    }
}

}  // namespace
