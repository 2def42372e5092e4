// The result labels, the load layer, the legends and the animation of the frame drawing, drawn
// into the recording device.
//
// The fixture views three nodes along global Y from the side (all angles 0) with ratio 0.01 and
// scaling 1, drawing extent 1200: elements 1 (nodes 1-2) and 2 (nodes 2-3), each with a design
// section at x/L 0.5 holding ML for combinations 1 to 3, one extreme record per combination
// followed by the summary, and combinations 1 to 3 plotted.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Node.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

// Draws a small frame into a CRecordDC and checks the recorded primitives: their text, position,
// alignment and font. The fixture builds the model, its result records and the attributes anew for
// every test. A test then changes attributes through att(), calls one of the frame's draw methods
// and searches the recording with Texts or TextPrim. State turns the device's selections into a
// string, so that a drawing can be shown to leave the device as it found it. The environment class
// at the top releases the drawing caches once, after the last test.
class DrawCacheRelease : public ::testing::Environment {
public:
    // Googletest calls this once after all tests have run. The registration below happens during
    // static initialisation, and googletest takes ownership of the environment, so nothing here
    // deletes it.
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kDrawCacheRelease = ::testing::AddGlobalTestEnvironment(new DrawCacheRelease);

// An extreme record whose every component's maximum and minimum lie at (element, 0, number).
std::unique_ptr<CSecForInfo> Record(int maxElem, int maxNo, int minElem, int minNo) {
    // The record takes its own number from maxNo, so minNo only reaches the minimum entries.
    auto info = std::make_unique<CSecForInfo>(maxNo);
    int mx[6][3], mn[6][3];
    // All six components get the same location. A test therefore decides by the switched-on types
    // alone which components appear.
    for (int c = 0; c < 6; ++c) {
        mx[c][0] = maxElem, mx[c][1] = 0, mx[c][2] = maxNo;
        mn[c][0] = minElem, mn[c][1] = 0, mn[c][2] = minNo;
    }
    info->SetMax(mx);
    info->SetMin(mn);
    return info;
}

class FrameValues : public ::testing::Test {
protected:
    // The order matters. Ratio, extent and rotation are set before any view coordinate is
    // computed, and both lists are full before UpdatePointers, because the elements are given node
    // numbers only. CalcViewCoord and CalcElementProp come after that.
    FrameValues() : frame(nullptr, nullptr) {
        frame.SetRatio(0.01);
        frame.SetDrawExt(1200.0);
        frame.MakeRotationMatrix(nullptr);
        for (int n = 1; n <= 3; ++n)
            frame.GetNodeList()->push_back(std::make_unique<CNode>(n, 0.0, 10.0 * (n - 1), 0.0));
        // Element e joins nodes e and e + 1, so the two elements share node 2, and the nodes lie
        // at Y 0, 10 and 20.
        for (int e = 1; e <= 2; ++e) {
            auto elem = std::make_unique<CElement>(e);
            elem->SetNodeNo1(e);
            elem->SetNodeNo2(e + 1);
            auto ds = std::make_unique<CDesignSection>(0.5);
            for (int lc = 1; lc <= 3; ++lc) {
                // Element 1 holds the maxima, element 2 the minima.
                const double f[6] = {0, 0, 0, e == 1 ? 10.0 * lc : -5.0 * lc, 0, 0};
                // Index 3 is ML, the component switched on below. Element 1 gets 10, 20 and 30 for
                // combinations 1 to 3, element 2 gets -5, -10 and -15.
                ds->AddSectForces(lc, f);
            }
            elem->AddDesignSection(std::move(ds));
            frame.GetElementList()->push_back(std::move(elem));
        }
        frame.UpdatePointers();
        for (auto& n : *frame.GetNodeList()) n->CalcViewCoord(&frame, nullptr);
        for (auto& e : *frame.GetElementList()) e->CalcElementProp(nullptr);
        // Plotted number and extreme record are added in pairs, so record i belongs to curve i.
        // The summary added after the loop is a fourth record without a plotted number of its own.
        for (int lc = 1; lc <= 3; ++lc) {
            att().AddLCombResToPlot(lc);
            att().AddSecForInfoListObject(Record(1, lc, 2, lc));
        }
        // Both overall extremes come from combination 3: 30 on element 1 and -15 on element 2.
        att().AddSecForInfoListObject(Record(1, 3, 2, 3));
        att().SetOrderedPlotType(2);
        att().SetShowSecFor(1);
        att().SetSecForSpec(0);
        // Leaves type 3 as the only one of the twelve switched on, so each labelled record gives
        // one Max and one Min text.
        for (int j = 0; j < 12; ++j) att().SetSecForType(j, j == 3 ? 1 : 0);
        // Only what a test turns on is drawn.
        att().SetShowDesRes(0);
        att().SetGeomSectLegend(0);
    }
    // Refers to the frame's own attributes, so a change made through it takes effect at the next
    // draw call.
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }
    // Keeps the order of recording, so comparing the result with a list also checks the order in
    // which the labels were drawn.
    static std::vector<std::string> Texts(const CRecordDC& out) {
        std::vector<std::string> t;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text)) t.push_back(p->text);
        return t;
    }
    // Returns the first exact match, or null if there is none, so callers assert before they
    // dereference it. The pointer refers to a primitive of the device and must not outlive it.
    static const DrawPrimitive* TextPrim(const CRecordDC& out, const std::string& text) {
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text))
            if (p->text == text) return p;
        return nullptr;
    }
    // The device's selections, to be compared before and after a drawing.
    static std::string State(const CDC& dc) {
        // Font, pen, brush, alignment, text colour and background mode go into one string, so a
        // failed comparison prints both states in full.
        const LogFont& f = dc.GetCurrentFont();
        return f.faceName + "/" + std::to_string(f.height) + "/" + std::to_string(dc.GetCurrentPen().color) + "/" +
               std::to_string(dc.GetCurrentPen().width) + "/" + std::to_string(dc.GetCurrentBrush().color) + "/" +
               std::to_string(dc.GetCurrentBrush().style) + "/" + std::to_string(dc.GetTextAlign()) + "/" +
               std::to_string(dc.GetTextColor()) + "/" + std::to_string(dc.GetBkMode());
    }

    CFrame frame;
    CRecordDC dc;
};

}  // namespace

TEST_F(FrameValues, LabelAndLoadFontHeights) {
    struct Row {
        const char* what;
        bool load;
        DeviceKind device;
        double extent, scaling;
        int zoom, mapMode;
        int height;
    };
    // The printer rows come out at 0.6 of the display rows: 24 against 40. With the load zoom on,
    // scaling 3 at extent 1200 gives 90, which is 1200 / 40 * 3. With it off, scaling 2 leaves the
    // printer height at the 24 of an unscaled label.
    const Row rows[] = {
        {"label, display", false, DeviceKind::Screen, 1600, 1.0, 0, 2, 40},
        {"label, printer", false, DeviceKind::Printer, 1600, 1.0, 0, 2, 24},
        {"label, zoom 1.5, display", false, DeviceKind::Screen, 1600, 1.5, 1, 2, 57},
        {"label, zoom 1.5, printer", false, DeviceKind::Printer, 1600, 1.5, 1, 2, 34},
        {"label, map mode 3: the floor times m", false, DeviceKind::Screen, 900, 1.0, 0, 3, 400},
        {"load, zoom", true, DeviceKind::Screen, 1600, 1.0, 1, 2, 40},
        {"load, map mode 3", true, DeviceKind::Screen, 1600, 1.0, 1, 3, 386},
        {"load, zoom off, scaling 2, printer", true, DeviceKind::Printer, 1600, 2.0, 0, 2, 24},
        {"load, zoom, scaling 3", true, DeviceKind::Screen, 1200, 3.0, 1, 2, 90},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CRecordDC out(r.device);
        // Fresh attributes for each row keep a map mode or scaling from carrying over to the next
        // one.
        CFrameDrawAtt a;
        a.SetScaling(r.scaling);
        a.SetMapMode(r.mapMode);
        a.SetZoomLoad(r.zoom);
        // Only the label height takes the zoom flag as an argument; the load height reads it from
        // the attributes. The result is truncated before comparing, so the table holds whole
        // units.
        const double h = r.load ? LoadTextHeight(&out, a, r.extent) : ResultLabelHeight(&out, a, r.extent, r.zoom, 1.0);
        EXPECT_EQ(TruncToInt(h), r.height);
    }
}

TEST_F(FrameValues, SectionForceLabelsBySpecification) {
    struct Row {
        int spec, valueSpec;
        std::vector<std::string> texts;
    };
    const Row rows[] = {
        // Each combination's extremes with their running numbers; the summary is not labelled.
        {0, 2, {"MaxML 1", "MinML 1", "MaxML 2", "MinML 2", "MaxML 3", "MinML 3"}},
        // The summary only, without a number.
        {0, 1, {"MaxML ", "MinML "}},
        {1, 1, {"MaxML ", "MinML "}},
        // The envelope has no curves of its own to number.
        {1, 2, {}},
        {0, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.spec << "/" << r.valueSpec);
        att().SetSecForSpec(r.spec);
        att().SetSecForValSpec(r.valueSpec);
        // A new device per row keeps the texts of earlier rows out of the comparison.
        CRecordDC out;
        frame.DrawSectionForces(&out, nullptr);
        EXPECT_EQ(Texts(out), r.texts);
        EXPECT_EQ(State(out), State(CRecordDC())) << "the device comes back as it was";
    }
    // A hidden element keeps its labels to itself.
    att().SetSecForValSpec(1);
    // The last row left the specification at 0, so this is the summary-only case again. The
    // summary's minimum lies on element 2, so hiding that element removes "MinML " and leaves the
    // maximum on element 1.
    frame.GetElementPtr(2)->SetVisible(0);
    frame.DrawSectionForces(&dc, nullptr);
    EXPECT_EQ(Texts(dc), (std::vector<std::string>{"MaxML "}));
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Text)[0]->font.height, 40);
}

TEST_F(FrameValues, DisplacementLabelsNumberTheVisibleNodes) {
    att().SetShowDispl(1);
    for (int n = 1; n <= 3; ++n) {
        CNode* node = frame.GetNodePtr(n);
        node->GetDisplaceList()->push_back(std::make_unique<CDisplace>(n, 2, n, 0.0, 0.0, -0.001 * n, 0, 0, 0));
        // Every node also gets a second displacement numbered 9, so that specification 3 has two
        // labels to write per visible node.
        node->GetDisplaceList()->push_back(std::make_unique<CDisplace>(9, 2, n, 0.0, 0.0, -0.002, 0, 0, 0));
        // The view coordinates are computed again because the displacements were added after the
        // fixture had computed them.
        node->CalcViewCoord(&frame, nullptr);
        att().AddDisplInfoListObject(n, n, 0.001 * n);
    }
    // The summary record: the largest of 0.001, 0.002 and 0.003 m, at node 3.
    att().AddDisplInfoListObject(3, 3, 0.003);
    frame.GetNodePtr(2)->SetVisible(0);
    struct Row {
        int spec;
        std::vector<std::string> texts;
    };
    // Specification 3 lists both displacements of nodes 1 and 3 and skips the hidden node 2. The
    // values change from metres to millimetres and lose their sign: -0.001 becomes "1.0 mm".
    const Row rows[] = {
        {1, {"Max"}},
        // The second record's node is hidden: the third record's label carries 2.
        {2, {"Max 1", "Max 2"}},
        {3, {"LC 1: 1.0 mm", "LC 9: 2.0 mm", "LC 3: 3.0 mm", "LC 9: 2.0 mm"}},
        {0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spec);
        att().SetDisplSpec(r.spec);
        CRecordDC out;
        frame.DrawDisplValues(&out, nullptr);
        EXPECT_EQ(Texts(out), r.texts);
        // With this alignment the text stands centred above its reference point.
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text)) EXPECT_EQ(p->textAlign, TA_CENTER | TA_BOTTOM);
    }
}

TEST_F(FrameValues, LegendSizesFromTheWidth) {
    struct Row {
        const char* what;
        DeviceKind device;
        int style, W;
        int th, u;
    };
    // W is the legend's width, th the expected font height and u the spacing unit that places the
    // title.
    const Row rows[] = {
        {"display", DeviceKind::Screen, 0, 570, 34, 17},
        {"printer", DeviceKind::Printer, 0, 500, 25, 18},
        {"mixed, display", DeviceKind::Screen, 20, 570, 45, 22},
    };
    // Left 0, top 1400, right 2000, bottom 0: y grows upwards, so positions further down the
    // legend are subtracted from 1400.
    CRect rect(0, 1400, 2000, 0);
    att().SetSecForValSpec(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        att().SetStyle(r.style);
        CRecordDC out(r.device);
        const std::string before = State(out);
        // The legend is flush with the right edge, so a width of 570 starts at 1430. The display
        // title then lies at (1447, 1366), and the mixed one, indented by 2u, at (1474, 1356).
        const int X0 = 2000 - r.W;
        if (r.style == 20) {
            frame.DrawMiksLegend(&out, nullptr, &rect, r.W);
            const DrawPrimitive* title = TextPrim(out, "MIKS MODELL");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->points[0], CPoint(X0 + 2 * r.u, 1400 - 2 * r.u));
            EXPECT_EQ(title->font.height, r.th);
            EXPECT_EQ(title->font.weight, 400);
        } else {
            frame.DrawLegend(&out, nullptr, &rect, r.W);
            const DrawPrimitive* title = TextPrim(out, "Max./min. sect.for. for all curves");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->points[0], CPoint(X0 + r.u, 1400 - 2 * r.u));
            EXPECT_EQ(title->font.height, r.th);
            EXPECT_EQ(title->font.weight, 700);
            EXPECT_EQ(title->font.faceName, "Swiss");
        }
        EXPECT_EQ(State(out), before);
    }
}

TEST_F(FrameValues, LegendBandsAndSectionForceRows) {
    CRect rect(0, 1400, 2000, 0);
    att().SetSecForValSpec(1);
    // The fixture switched this legend part off. With it on beside the section forces, the height
    // of 1400 is shared by two bands of 700.
    att().SetGeomSectLegend(1);
    att().SetShowGeomSect(1);
    frame.DrawLegend(&dc, nullptr, &rect, 570);
    const int X0 = 1430, u = 17;
    // The box's frame and one separator between the two bands of 700.
    bool separator = false;
    // Both end points must match exactly, drawn from left to right.
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        separator |= p->points[0] == CPoint(X0, 700) && p->points[1] == CPoint(2000, 700);
    EXPECT_TRUE(separator);
    EXPECT_NE(TextPrim(dc, "Geometric sections"), nullptr);
    // The section forces take the second band: their title 2u below its top.
    const DrawPrimitive* title = TextPrim(dc, "Max./min. sect.for. for all curves");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points[0].y, 700 - 2 * u);
    const DrawPrimitive* maxName = TextPrim(dc, "MaxML");
    ASSERT_NE(maxName, nullptr);
    EXPECT_EQ(maxName->points[0].x, X0 + 2 * u);
    EXPECT_EQ(maxName->textAlign, TA_LEFT | TA_TOP);
    // The summary's maximum ML is 30 (combination 3 on element 1), its minimum -15.
    const DrawPrimitive* maxValue = TextPrim(dc, "30.00");
    ASSERT_NE(maxValue, nullptr);
    // The value is right-aligned at 1430 + 17 * 17 = 1719, on the same line as its name.
    EXPECT_EQ(maxValue->points[0], CPoint(X0 + 17 * u, maxName->points[0].y));
    EXPECT_EQ(maxValue->textAlign, TA_RIGHT | TA_TOP);
    const DrawPrimitive* minValue = TextPrim(dc, "-15.00");
    ASSERT_NE(minValue, nullptr);
    // The minimum follows one row lower, and a row is 2u = 34 high.
    EXPECT_EQ(minValue->points[0].y, maxName->points[0].y - 2 * u);
    EXPECT_NE(TextPrim(dc, "MinML"), nullptr);
}

TEST_F(FrameValues, LegendListsEachCurveWithValueSpecTwo) {
    CRect rect(0, 1400, 2000, 0);
    att().SetSecForValSpec(2);
    frame.DrawLegend(&dc, nullptr, &rect, 570);
    EXPECT_NE(TextPrim(dc, "Max./min. sect.for. for each curve"), nullptr);
    // The legend joins name and number without a space, unlike the labels in the drawing, which
    // read "MaxML 1".
    for (const char* name : {"MaxML1", "MinML1", "MaxML2", "MinML2", "MaxML3", "MinML3"})
        EXPECT_NE(TextPrim(dc, name), nullptr) << name;
    // The summary is the fourth record, so it would carry number 4 if it were listed.
    EXPECT_EQ(TextPrim(dc, "MaxML4"), nullptr) << "the summary is not listed";
    EXPECT_NE(TextPrim(dc, "L.Comb."), nullptr);
}

TEST_F(FrameValues, MixedLegendGathersThePlottedNumbers) {
    struct Row {
        std::vector<int> numbers;
        std::vector<std::string> rows;
    };
    // Numbers stay in the order they were added, 2 after 101. Rows do not break at a fixed count:
    // the first holds four numbers here and five in the next case. Twelve numbers end after 10
    // with "..." in the second row.
    const Row rows[] = {
        {{3, 17, 25, 101, 2}, {" 3, 17, 25, 101,", " 2"}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {" 1, 2, 3, 4, 5,", " 6, 7, 8, 9, 10,..."}},
        {{1, 2, 3}, {" 1, 2, 3"}},
    };
    CRect rect(0, 1400, 2000, 0);
    att().SetStyle(20);
    att().SetSecForValSpec(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rows.front());
        // The fixture has already plotted 1 to 3, and the row's numbers would otherwise be added
        // behind them.
        att().EmptyLCombResToPlotList();
        for (int n : r.numbers) att().AddLCombResToPlot(n);
        CRecordDC out;
        frame.DrawMiksLegend(&out, nullptr, &rect, 570);
        const DrawPrimitive* label = TextPrim(out, "LASTKOMB.:");
        ASSERT_NE(label, nullptr);
        const int u = 22;
        for (size_t i = 0; i < r.rows.size(); ++i) {
            const DrawPrimitive* p = TextPrim(out, r.rows[i]);
            ASSERT_NE(p, nullptr) << r.rows[i];
            // The numbers start 10u = 220 to the right of the caption, the first row level with it
            // and the second 44 lower.
            EXPECT_EQ(p->points[0],
                      CPoint(label->points[0].x + 10 * u, label->points[0].y - 2 * u * static_cast<int>(i)));
        }
    }
    // The envelope of the summary: two rows per component, with the unit and the combination.
    EXPECT_EQ(TextPrim(dc, "ML +"), nullptr);
    frame.DrawMiksLegend(&dc, nullptr, &rect, 570);
    EXPECT_NE(TextPrim(dc, "ML +"), nullptr);
    EXPECT_NE(TextPrim(dc, "ML -"), nullptr);
    // This legend writes the value with one decimal, where the ordinary one writes "30.00".
    EXPECT_NE(TextPrim(dc, "30.0"), nullptr);
    EXPECT_NE(TextPrim(dc, "  kNm"), nullptr);
}

// A mode record that cannot be read ends the legend there, and the device still gets back what
// the legend selected.
TEST_F(FrameValues, UnreadableModeRecordEndsTheLegendWithTheDeviceRestored) {
    CRect rect(0, 1400, 2000, 0);
    att().SetOrderedPlotType(6);
    att().AddEigenModeToPlot(0, 1, 2.5);
    // Pushed straight into the list, since the record has to be of another kind than
    // AddEigenModeToPlot makes. It sits between two good modes, so the test can tell stopping at
    // it from skipping it.
    att().GetEigenModeToPlotList()->push_back(std::make_unique<CPlotInfo>(CPlotInfo::kTendon));
    att().AddEigenModeToPlot(0, 2, 4.5);
    const std::string before = State(dc);
    frame.DrawLegend(&dc, nullptr, &rect, 570);
    EXPECT_NE(TextPrim(dc, "Plot of eigen modes:"), nullptr);
    EXPECT_NE(TextPrim(dc, "2.500"), nullptr);
    EXPECT_EQ(TextPrim(dc, "4.500"), nullptr) << "nothing after the unreadable record";
    EXPECT_EQ(State(dc), before);
}

TEST_F(FrameValues, AnimationStepsWithEachPaint) {
    CRect rect(0, 2100, 2970, 0);
    att().SetAnimate(1);
    // Counting starts at 0 and the first paint already uses step 1. A full cycle takes 20 steps of
    // 18 degrees, so the third paint gives cos(54°) = 0.587785.
    frame.SetAnimateStep(0);
    for (int paint = 1; paint <= 3; ++paint) frame.DrawMe(&dc, nullptr, &rect, 0, nullptr);
    EXPECT_NEAR(frame.GetAnimateFac(), 0.587785, 1e-6);
    for (int paint = 4; paint <= 99; ++paint) frame.DrawMe(&dc, nullptr, &rect, 0, nullptr);
    EXPECT_EQ(att().GetAnimate(), 1);
    const double last = frame.GetAnimateFac();
    // Step 99 is 1782 degrees, 18 short of five full turns, so the factor is cos(18°), about
    // 0.951. That differs from 1, which lets the checks below tell a kept factor from a reset one.
    EXPECT_NEAR(last, std::cos(99 * 6.28318530718 / 20.0), 1e-12);
    // The hundredth paint switches the animation off and keeps the factor; the next one uses 1.
    frame.DrawMe(&dc, nullptr, &rect, 0, nullptr);
    EXPECT_EQ(att().GetAnimate(), 0);
    EXPECT_EQ(frame.GetAnimateFac(), last);
    frame.DrawMe(&dc, nullptr, &rect, 0, nullptr);
    EXPECT_EQ(frame.GetAnimateFac(), 1.0);
}
