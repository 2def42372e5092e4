// A tendon drawn into the frame view's recording device: the path, the anchor cones, the offset
// dimensions with their labels and the number, with the pens and fonts of screen and printer.
//
// The frame is the one the element drawings use: seen from the side (all angles 0: global Y to the
// right, Z up), ratio 0.01 and scaling 1, so a model point (x, y, z) lands at (100 y, 100 z); the
// drawing extent 1200 gives base = min(1200 / 400, 3) = 3, pen width w = 3 and labels of
// max(3 x 10, 40) = 40 units. The tendon runs along two elements of 5 m along Y, 0.3 m below the
// axis (N is global Z there), stressed at end 1 only.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "design/Tendon.h"
#include "model/FrameDrawAtt.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "tests/support/CommandFixture.h"

using namespace vx;

namespace {

const COLORREF kPenA = RGB(0, 0, 230), kPenB = RGB(0, 50, 50), kPenC = RGB(50, 50, 0), kRed = RGB(255, 0, 0);
// One anchor cone: eight lines from the apex, seven ring edges, the apex line to the last ring
// point once more and the closing edge.
constexpr size_t kConeLines = 17;
constexpr size_t kPathLines = 20;  // ten chords per element

class TendonDraw : public CommandFixture {
protected:
    TendonDraw() : frame(nullptr, nullptr) {}
    void SetUp() override {
        CommandFixture::SetUp();
        ReleaseDrawingCaches();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("MPREST, 1, 1860, 195000\r\n"
                      "NODE, 1, 3, 1, 0, 0, 0, 0, 5\r\n"
                      "ELEM, 1, 2, 1, 1, 2, 1\r\n"
                      "TENDON, 1, POST, 1, 1, 1000\r\n"
                      "TENGEO, 1, BYELEM, 0, RELCOG\r\n"
                      "TENGEON, 1, 4, 1, 2, 1, -0.3, -0.3\r\n"
                      "TENLOSS, 1, 0, 0, 0\r\n"
                      "TENSTRESS, 1, 75, 0, 1\r\n"),
                  0)
            << m_messages;
        frame.SetRatio(0.01);
        frame.SetDrawExt(1200.0);
        frame.MakeRotationMatrix(nullptr);
    }
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }
    CTendon* T() { return m_model->GetTendonPtr(1); }
    std::vector<const DrawPrimitive*> LinesOf(const CRecordDC& dc, COLORREF color, int width) const {
        std::vector<const DrawPrimitive*> out;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
            if (p->pen.color == color && p->pen.width == width) out.push_back(p);
        return out;
    }
    std::vector<const DrawPrimitive*> Texts(const CRecordDC& dc, const std::string& text) const {
        std::vector<const DrawPrimitive*> out;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
            if (p->text == text) out.push_back(p);
        return out;
    }

    CFrame frame;
    CRecordDC dc;
};

TEST_F(TendonDraw, PathConesAndNumberOnScreen) {
    att().SetTendonNumber(1);
    EXPECT_EQ(T()->GetUpdated(), 0);
    T()->DrawMe(&dc, nullptr, &frame, m_model.get());
    // The tendon was updated to draw it.
    EXPECT_EQ(T()->GetUpdated(), 1);

    // Pen A (2w = 6): the chords and the cone of the unstressed end 2; pen D (w = 3, red): end 1.
    const auto a = LinesOf(dc, kPenA, 6);
    ASSERT_EQ(a.size(), kPathLines + kConeLines);
    EXPECT_EQ(a[0]->points, (std::vector<CPoint>{{0, -30}, {50, -30}}));
    EXPECT_EQ(LinesOf(dc, kRed, 3).size(), kConeLines);
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Line).size(), kPathLines + 2 * kConeLines);
    // The end-1 cone: its apex 0.8 of the first chord in, at (0, 0.4, -0.3); ring points 0.2 m
    // around the tendon's end.
    const auto red = LinesOf(dc, kRed, 3);
    EXPECT_EQ(red[0]->points[0], CPoint(40, -30));
    for (const DrawPrimitive* p : red)
        for (const CPoint& q : p->points) {
            EXPECT_GE(q.y, -50);
            EXPECT_LE(q.y, -9);  // -0.1 m is -9.99..., truncated
        }
    // The end-2 cone points back from the tendon's end at y = 10 m: apex at 9.6 m.
    EXPECT_EQ(a[kPathLines]->points[0], CPoint(960, -30));

    // The number at the end-1 apex, in its own font and colour.
    const auto number = Texts(dc, "Ten.: 1");
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0]->points[0], CPoint(40, -30));
    EXPECT_EQ(number[0]->font.orientation, 230);
    EXPECT_EQ(number[0]->font.height, 40);
    EXPECT_EQ(number[0]->font.faceName, "Swiss");
    EXPECT_EQ(number[0]->font.pitchAndFamily, FF_SWISS);
    EXPECT_EQ(number[0]->font.weight, 400);
    EXPECT_EQ(number[0]->textColor, kPenA);
    EXPECT_EQ(number[0]->textAlign, TA_CENTER | TA_BOTTOM);
    EXPECT_EQ(number[0]->bkMode, TRANSPARENT);
    // The device context comes back as it was.
    EXPECT_EQ(dc.GetCurrentPen().color, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

// Offsets drawn ten times larger; the labels keep the true offsets. Dimension lines at the start
// of each element and at the end of the last one. The drawn offset -0.3 x 10 comes out a hair
// short of -3.0 m and is truncated to -299 units.
TEST_F(TendonDraw, OffsetsAreExaggeratedButLabelledTrue) {
    att().SetTendonOffsetN(1);
    att().SetTendonOffsetNFac(10.0);
    T()->DrawMe(&dc, nullptr, &frame, m_model.get());
    const auto a = LinesOf(dc, kPenA, 6);
    ASSERT_GE(a.size(), kPathLines);
    EXPECT_EQ(a[0]->points, (std::vector<CPoint>{{0, -299}, {50, -299}}));
    // Pen B (w/2 = 1) from the axis to the axis moved by the L offset (none here); pen C from there
    // to the drawn tendon.
    const auto b = LinesOf(dc, kPenB, 1), c = LinesOf(dc, kPenC, 1);
    ASSERT_EQ(b.size(), 3u);
    ASSERT_EQ(c.size(), 3u);
    const int ys[] = {0, 500, 1000};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i]->points, (std::vector<CPoint>{{ys[i], 0}, {ys[i], 0}}));
        EXPECT_EQ(c[i]->points, (std::vector<CPoint>{{ys[i], 0}, {ys[i], -299}}));
    }
    const auto labels = Texts(dc, "     -300mm");
    ASSERT_EQ(labels.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(labels[i]->points[0], CPoint(ys[i], -149));
    EXPECT_EQ(labels[0]->font.height, 40);
    EXPECT_EQ(labels[0]->textColor, RGB(0, 0, 0));
    // No L labels unless asked for, and no number.
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Text).size(), 3u);
}

// On a printer every pen is black; widths and label sizes follow the device (0.6 for the text).
TEST_F(TendonDraw, PrinterDrawsAllInBlack) {
    att().SetTendonNumber(1);
    att().SetTendonOffsetN(1);
    CRecordDC printer(DeviceKind::Printer, 600.0);
    T()->DrawMe(&printer, nullptr, &frame, m_model.get());
    const auto lines = printer.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), kPathLines + 2 * kConeLines + 6);
    for (const DrawPrimitive* p : lines) EXPECT_EQ(p->pen.color, RGB(0, 0, 0));
    EXPECT_EQ(LinesOf(printer, RGB(0, 0, 0), 3).size(), kConeLines);
    EXPECT_EQ(LinesOf(printer, RGB(0, 0, 0), 6).size(), kPathLines + kConeLines);
    const auto number = Texts(printer, "Ten.: 1");
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0]->font.height, 24);
}

// A tendon whose first chord has no length has no direction for its anchor cone: it is not drawn,
// and neither is the number that sits at its apex.
TEST_F(TendonDraw, ChordWithoutLengthGetsNoCone) {
    ASSERT_EQ(Run("NODE, 11, 12, 1, 0, 50, 0, 0, 0.00005\r\n"
                  "NODE, 13, 13, 1, 0, 60, 0\r\n"
                  "ELEM, 11, 12, 1, 11, 12, 1\r\n"
                  "TENDON, 2, POST, 1, 1, 1000\r\n"
                  "TENGEO, 2, BYELEM, 0, RELCOG\r\n"
                  "TENGEON, 2, 4, 11, 12, 1, -0.3, -0.3\r\n"
                  "TENSTRESS, 2, 75, 0, 1\r\n"),
              0)
        << m_messages;
    att().SetTendonNumber(1);
    m_model->GetTendonPtr(2)->DrawMe(&dc, nullptr, &frame, m_model.get());
    ASSERT_EQ(m_model->GetTendonPtr(2)->GetUpdated(), 1);
    EXPECT_TRUE(LinesOf(dc, kRed, 3).empty());
    EXPECT_TRUE(Texts(dc, "Ten.: 2").empty());
    // The long element still ends in its cone at end 2, unstressed: pen A.
    EXPECT_EQ(LinesOf(dc, kPenA, 6).size(), kPathLines + kConeLines);
}

}  // namespace
