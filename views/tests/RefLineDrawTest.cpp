// Reference line in the frame view: pieces drawn, plot range, axis ticks, restored device state.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/Frame.h"
#include "geometry/Axis.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "platform/DrawRecordDC.h"
#include "model/FrameDrawAtt.h"

namespace {

// A view in which screen x is global X and screen y global Z (turned 90 degrees about Z); ratio
// 1e-4 makes one logical unit one metre (map-mode scaling 10000).
class RefLineDrawTest : public ::testing::Test {
protected:
    RefLineDrawTest() : m_frame(nullptr, nullptr)
    {
        // The angles go in before the matrix is made, so that the matrix is built from them.
        const double angles[3] = {0, 0, 90};
        m_frame.GetFrameDrawAtt()->SetRotation(angles);
        m_frame.MakeRotationMatrix(nullptr);
        m_frame.SetRatio(1e-4);
        m_frame.SetDrawExt(400);
        m_frame.GetFrameDrawAtt()->SetShowRefLines(1);
    }
    // A line along global X from station 0 at the origin to the given length, so a station in
    // metres equals the drawn x.
    static std::unique_ptr<CRefLine> Straight(double length)
    {
        auto line = std::make_unique<CRefLine>(1, "", 1);
        // The segment is handed a raw pointer to the line that then takes ownership of it, so the
        // line has to exist first.
        line->AddHorSegment(std::make_unique<CHorSegment>(1, line.get(), 1, 0, 0, 0, length, length, 0, 0, 0, 0));
        return line;
    }
    size_t Lines() const { return m_dc.OfKind(vx::DrawPrimitive::Line).size(); }

    CFrame m_frame;
    vx::CRecordDC m_dc;
};

TEST_F(RefLineDrawTest, AtMost200PiecesNoneShorterThanADecimetre)
{
    // 5 m in pieces of 0.1 m gives 50. 1000 m would give 10000 and is held at 200, each 5 m long.
    // 5 mm is too short for a single piece.
    struct Row { double length; size_t pieces; } rows[] = {{5, 50}, {1000, 200}, {0.005, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.length);
        // The recording is shared by the rows, so without clearing it the count would include the
        // pieces of the row before.
        m_dc.Clear();
        Straight(r.length)->DrawMe(&m_dc, nullptr, &m_frame);
        EXPECT_EQ(Lines(), r.pieces);
    }
}

TEST_F(RefLineDrawTest, LimitedPlotRange)
{
    // The second range starts at -10, before the line does, so drawing begins at station 0.
    struct Row { double lo, hi, first, last; } rows[] = {{20, 80, 20, 80}, {-10, 80, 0, 80}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lo);
        auto line = Straight(100);
        line->SetLimitPlot(1);
        line->SetStationMinPlot(r.lo);
        line->SetStationMaxPlot(r.hi);
        m_dc.Clear();
        line->DrawMe(&m_dc, nullptr, &m_frame);
        auto lines = m_dc.OfKind(vx::DrawPrimitive::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front()->points.front().x, r.first);
        EXPECT_EQ(lines.back()->points.back().x, r.last);
    }
}

TEST_F(RefLineDrawTest, AxisNearTheEndIsDrawnAtTheEnd)
{
    auto line = Straight(100);
    // The axis lies 5 mm short of the end at station 100.
    line->AddAxis(std::make_unique<CAxis>(1, "End", 99.995));
    // With the reference line itself switched off, the tick is the only line left to count.
    m_frame.GetFrameDrawAtt()->SetShowRefLines(0);
    line->DrawMe(&m_dc, nullptr, &m_frame);
    auto lines = m_dc.OfKind(vx::DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), 1u);  // the tick, across the line at station 100
    // Truncation of the tick ends may lose one unit.
    EXPECT_NEAR(lines[0]->points.front().x, 100, 1);
    EXPECT_NEAR(lines[0]->points.back().x, 100, 1);
    // The line runs at y = 0, so tick ends at equal distances on both sides have opposite y.
    EXPECT_NEAR(lines[0]->points.front().y, -lines[0]->points.back().y, 1);
    EXPECT_GE(lines[0]->points.front().y, 25);  // at least 25 units each side
}

TEST_F(RefLineDrawTest, RestoresTheDeviceAndSkipsLineZero)
{
    const unsigned align = m_dc.GetTextAlign();
    const int bk = m_dc.GetBkMode();
    const vx::COLORREF color = m_dc.GetTextColor();
    const int penWidth = m_dc.GetCurrentPen().width;
    auto line = Straight(100);
    line->AddAxis(std::make_unique<CAxis>(1, "Mid", 50));
    m_frame.GetFrameDrawAtt()->SetShowRefLineNo(1);
    m_frame.GetFrameDrawAtt()->SetShowRefLineAxisNo(1);
    line->DrawMe(&m_dc, nullptr, &m_frame);
    // Shows that labels were really drawn; otherwise the comparisons below could hold without the
    // text settings ever being touched.
    EXPECT_FALSE(m_dc.OfKind(vx::DrawPrimitive::Text).empty());
    EXPECT_EQ(m_dc.GetTextAlign(), align);
    EXPECT_EQ(m_dc.GetBkMode(), bk);
    EXPECT_EQ(m_dc.GetTextColor(), color);
    EXPECT_EQ(m_dc.GetCurrentPen().width, penWidth);

    m_dc.Clear();
    CRefLine zero(0, "", 1);
    zero.AddHorSegment(std::make_unique<CHorSegment>(1, &zero, 1, 0, 0, 0, 10, 10, 0, 0, 0, 0));
    zero.DrawMe(&m_dc, nullptr, &m_frame);
    // A null frame must draw nothing either; the one check below covers both calls.
    Straight(10)->DrawMe(&m_dc, nullptr, nullptr);
    EXPECT_TRUE(m_dc.Primitives().empty());
}

TEST_F(RefLineDrawTest, ViewPositionAndExtent)
{
    auto line = Straight(100);
    double v[2];
    ASSERT_EQ(line->GetViewByStation(v, &m_frame, 30), 1);
    // View coordinates carry the scaling of 10000 but not the ratio: 30 m gives 300000, where the
    // drawn x would be 30.
    EXPECT_NEAR(v[0], 300000, 1e-6);
    EXPECT_NEAR(v[1], 0, 1e-6);
    // Station 130 is past the end at 100, which the return value 0 reports.
    EXPECT_EQ(line->GetViewByStation(v, &m_frame, 130), 0);
    double lo[2], hi[2];
    line->GetMaxMinView(lo, hi, &m_frame);
    EXPECT_NEAR(lo[0], 0, 1e-6);
    EXPECT_NEAR(hi[0], 1000000, 1e-6);
    EXPECT_NEAR(line->FindRefLineDirection(50, &m_frame), 0, 1e-12);
}

}  // namespace
