// Displacement records in the frame view: the displaced position of a node's records in view
// coordinates and the label written there.
//
// The frame is seen from the side (all angles 0: global Y to the right, Z up, X the depth) with the
// map-mode scaling 10000, ratio 0.01 and scaling 1, so a model point (x, y, z) has the view
// coordinates (10000 y, 10000 z, 10000 x) and its label lands at (100 y, 100 z + row * extent / 250).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Displace.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "platform/DrawRecordDC.h"
#include "model/FrameDrawAtt.h"

using namespace vx;

namespace {

class DisplaceView : public ::testing::Test {
protected:
    DisplaceView() : frame(nullptr, nullptr) {
        frame.SetRatio(0.01);
        frame.SetDrawExt(1200.0);
        frame.MakeRotationMatrix(nullptr);
    }
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }
    CFrame frame;
    CRecordDC dc;
};

TEST_F(DisplaceView, NodeGivesItsStoredDisplacementsTheDisplacedViewPosition) {
    // Load case 7 moves node 2 at (0, 10, 0) by 3 mm along Y and 4 mm along Z; the rotations play no
    // part. Plot factor 10, animation factor 2: the view shows (0, 10.06, 0.08).
    CMemResBase store(nullptr);
    const CDisplace result(7, 1, 2, 0.0, 0.003, 0.004, 0.5, 0.5, 0.5);
    ASSERT_EQ(1, store.SetDisplace(1, 7, 2, &result));
    CNode node(2, 0.0, 10.0, 0.0);
    auto shown = std::make_unique<CDisplace>();
    ASSERT_EQ(1, store.GetDisplace(1, 7, 2, shown.get()));
    node.GetDisplaceList()->push_back(std::move(shown));
    node.GetDisplaceList()->push_back(std::make_unique<CDisplace>(8, 1, 2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));

    att().SetDisplPlotFac(10.0);
    frame.SetAnimateFac(2.0);
    node.CalcViewCoord(&frame, nullptr);
    EXPECT_NEAR(100000.0, node.GetViewX(), 1e-6);
    EXPECT_NEAR(0.0, node.GetViewY(), 1e-6);
    const CDisplace& moved = *node.GetDisplaceList()->at(0);
    EXPECT_NEAR(100600.0, moved.GetViewX(), 1e-6);
    EXPECT_NEAR(800.0, moved.GetViewY(), 1e-6);
    EXPECT_NEAR(0.0, moved.GetViewZ(), 1e-6);
    // A record without displacement sits on the node.
    const CDisplace& still = *node.GetDisplaceList()->at(1);
    EXPECT_NEAR(node.GetViewX(), still.GetViewX(), 1e-6);
    EXPECT_NEAR(node.GetViewY(), still.GetViewY(), 1e-6);

    // Given settings replace the frame's plot factor; the animation factor stays the frame's.
    CFrameDrawAtt given(att());
    given.SetDisplPlotFac(1.0);
    node.CalcViewCoord(&frame, &given);
    EXPECT_NEAR(100060.0, moved.GetViewX(), 1e-6);
    EXPECT_NEAR(80.0, moved.GetViewY(), 1e-6);

    // The label of mode 3 at row 1: (100 * 10.06, 100 * 0.08 + 1200 / 250) truncated.
    att().SetDisplPlotFac(10.0);
    node.CalcViewCoord(&frame, nullptr);
    att().SetDisplSpec(3);
    moved.DrawMe(&dc, nullptr, &frame, 1, 0);
    const auto texts = dc.OfKind(DrawPrimitive::Text);
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ("LC 7: 5.0 mm", texts[0]->text);
    EXPECT_EQ(CPoint(1006, 12), texts[0]->points[0]);
}

TEST_F(DisplaceView, LabelFollowsModeStyleAndNumber) {
    struct Row {
        int spec;
        int style;
        int maxNo;
        const char* text;
    } rows[] = {
        {3, 0, 0, "LC 7: 5.0 mm"}, {3, 20, 4, "LC 7: 5.0 mm"}, {1, 0, 0, "Max"},  {2, 20, 0, "Umaks"},
        {2, 21, 0, "Umaks"},       {1, 22, 0, "Max"},          {2, 20, 3, "Max 3"}, {1, 0, 12, "Max 12"},
    };
    const CDisplace d(7, 1, 2, 0.003, 0.004, 0.0, 0.0, 0.0, 0.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        CRecordDC out;
        CFrameDrawAtt given(att());
        given.SetDisplSpec(row.spec);
        given.SetStyle(row.style);
        d.DrawMe(&out, &given, &frame, 1, row.maxNo);
        const auto texts = out.OfKind(DrawPrimitive::Text);
        ASSERT_EQ(1u, texts.size());
        EXPECT_EQ(row.text, texts[0]->text);
    }
}

TEST_F(DisplaceView, NegativeLabelPositionsAreTruncatedTowardZero) {
    // A node at (0, -0.057, -0.0123) without displacement: label at (-5.7, -1.23 + row * 4.8).
    CNode node(3, 0.0, -0.057, -0.0123);
    node.GetDisplaceList()->push_back(std::make_unique<CDisplace>(1, 1, 3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    node.CalcViewCoord(&frame, nullptr);
    const CDisplace& d = *node.GetDisplaceList()->at(0);
    d.DrawMe(&dc, nullptr, &frame, 0, 1);
    d.DrawMe(&dc, nullptr, &frame, 1, 1);
    const auto texts = dc.OfKind(DrawPrimitive::Text);
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(CPoint(-5, -1), texts[0]->points[0]);
    EXPECT_EQ(CPoint(-5, 3), texts[1]->points[0]);
}

TEST_F(DisplaceView, NothingHappensWithoutAFrameOrAPosition) {
    CDisplace d(1, 1, 1, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0);
    const double xyz[3] = {1.0, 2.0, 3.0};
    d.CalcViewCoord(nullptr, nullptr, xyz);
    d.CalcViewCoord(&frame, nullptr, nullptr);
    EXPECT_EQ(0.0, d.GetViewX());
    d.DrawMe(&dc, nullptr, nullptr, 1, 0);
    d.DrawMe(nullptr, nullptr, &frame, 1, 0);
    EXPECT_TRUE(dc.OfKind(DrawPrimitive::Text).empty());
}

}  // namespace
