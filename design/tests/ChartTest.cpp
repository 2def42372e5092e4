// Capacity charts: plotting ranges, tick steps and axis crossings from the extremes of the points,
// the angle class of the lines, the point rows of the model database, the plotted load
// combinations, and the capacity table with its rows checked against hand-written lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"

namespace {

ChartPointRow Point(double n, double mx, double my, double mr, double dir, double e1, double e2, double k) {
    return {0.0, n, mx, my, mr, dir, e1, e2, k};
}

// Sets a line's points through the model-database rows.
void SetPoints(CChartLine& line, const std::vector<ChartPointRow>& points) {
    std::vector<ChartPointRow> rows(points.size() + 1);
    rows[0][0] = static_cast<double>(points.size());
    for (size_t k = 0; k < points.size(); ++k) rows[k + 1] = points[k];
    line.SetAllChartPoints(rows.data());
}

class ChartTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_work.SetStructure(m_model.get());
        m_work.SetName("Box");
    }
    // A type-1 chart on the test's work section with one line through the given (N, Mx) points.
    std::unique_ptr<CChart> NmChart(const std::vector<std::pair<double, double>>& points) {
        auto chart = std::make_unique<CChart>();
        chart->SetStructure(m_model.get());
        chart->SetWorkSection(&m_work);
        auto line = std::make_unique<CChartLine>(0.0, 0.0, 25);
        std::vector<ChartPointRow> rows;
        for (const auto& [n, m] : points) rows.push_back(Point(n, m, 0, m, 0, 0, 0, 0));
        SetPoints(*line, rows);
        chart->AddChartLine(std::move(line));
        return chart;
    }
    CWorkSection m_work;
};

// The plotting range of each axis: +-0.21 when both extremes are within 0.15, else a 5 % margin on
// each side whose extreme is farther than 0.01 from zero.
TEST_F(ChartTest, PlottingRangesFollowTheExtremes) {
    struct Row {
        double min, max, from, to;
    };
    const Row rows[] = {
        {-0.1, 0.12, -0.21, 0.21},
        {-0.008, 200.0, -0.008, 200.0 + 0.05 * 200.008},                               // 210.0004
        {-2962.151, 448.018, -2962.151 - 0.05 * 3410.169, 448.018 + 0.05 * 3410.169},  // -3132.660, 618.527
        {-0.005, 500.0, -0.005, 525.00025},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.min << " .. " << r.max);
        // The same extremes on both axes: N and Mx of two points.
        auto chart = NmChart({{r.min, r.min}, {r.max, r.max}});
        ASSERT_EQ(chart->FindExtremeValues(0), 1);
        EXPECT_EQ(chart->GetMinX(), r.min);
        EXPECT_EQ(chart->GetMaxX(), r.max);
        EXPECT_NEAR(chart->GetHorzFrom(), r.from, 1e-9);
        EXPECT_NEAR(chart->GetHorzTo(), r.to, 1e-9);
        EXPECT_NEAR(chart->GetVertFrom(), r.from, 1e-9);
        EXPECT_NEAR(chart->GetVertTo(), r.to, 1e-9);
    }
    EXPECT_NEAR(-2962.151 - 0.05 * 3410.169, -3132.660, 1e-3);
    EXPECT_NEAR(448.018 + 0.05 * 3410.169, 618.527, 1e-3);
}

// Without a structure, a work section or lines nothing is found; a first line without points
// keeps the extremes and ranges but still resets the steps.
TEST_F(ChartTest, ExtremesNeedStructureWorkSectionAndLines) {
    auto chart = NmChart({{1.0, 2.0}, {3.0, 4.0}});
    chart->SetStructure(nullptr);
    EXPECT_EQ(chart->FindExtremeValues(0), 0);
    chart->SetStructure(m_model.get());
    chart->SetWorkSection(nullptr);
    EXPECT_EQ(chart->FindExtremeValues(0), 0);

    CChart empty;
    empty.SetStructure(m_model.get());
    empty.SetWorkSection(&m_work);
    EXPECT_EQ(empty.FindExtremeValues(0), 0);
    EXPECT_EQ(empty.CalculateChart(1), 0);

    empty.AddChartLine(std::make_unique<CChartLine>());
    empty.SetMinX(7.0);
    empty.SetHorzFrom(-9.0);
    empty.SetHorzStep(2.0);
    EXPECT_EQ(empty.FindExtremeValues(0), 1);
    EXPECT_EQ(empty.GetMinX(), 7.0);
    EXPECT_EQ(empty.GetHorzFrom(), -9.0);
    EXPECT_EQ(empty.GetHorzStep(), 0.0);
}

// Steps by r = (max - min) / 7 from the extremes; a step set by the user stays.
TEST_F(ChartTest, TickStepsFromTheStepTable) {
    struct Row {
        double r, step;
    };
    const Row rows[] = {{0.1, 0.1}, {0.25, 0.1},   {0.26, 0.5},     {0.3, 0.5},   {1.5, 1.0},  {2.5, 2.0},
                        {2.6, 5.0}, {40.59, 50.0}, {487.17, 500.0}, {1.2e7, 1e7}, {2e12, 0.1}, {1e-13, 0.1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "r " << r.r);
        CChart chart;
        chart.SetMinX(0.0);
        chart.SetMaxX(7.0 * r.r);
        chart.SetMinY(-1.0);
        chart.SetMaxY(-1.0 + 7.0 * r.r);
        chart.FindTickInterval();
        EXPECT_EQ(chart.GetHorzStep(), r.step);
        EXPECT_EQ(chart.GetVertStep(), r.step);
    }
    CChart user;
    user.SetMaxX(700.0);
    user.SetHorzStep(2.0);
    user.FindTickInterval();
    EXPECT_EQ(user.GetHorzStep(), 2.0);
    EXPECT_EQ(user.GetVertStep(), 0.1);  // no extent at all
}

// Where the axes cross: at the lower end (AxisPos 0), or at the origin when it lies in the plot
// (AxisPos 1); a plot ending exactly at 0 keeps the crossing it had.
TEST_F(ChartTest, AxisCrossings) {
    struct Row {
        int axisPos;
        double from, to, origin;
    };
    const Row rows[] = {
        {1, -50, 10, 0.0},  {1, 5, 9, 5.0},      {1, -9, -1, -9.0},   {1, -9, 0, 123.0},
        {1, -100, 50, 0.0}, {0, -50, 10, -50.0}, {2, -50, 10, 123.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.axisPos << ": " << r.from << " .. " << r.to);
        CChart chart;
        std::array<double, 8> def{};
        def[0] = def[4] = r.from;
        def[1] = def[5] = r.to;
        def[2] = def[6] = 123.0;  // the crossing before
        def[3] = def[7] = 1.0;
        chart.SetAllAxisDef(def);
        chart.SetAxisPos(r.axisPos);
        chart.FindTickInterval();
        EXPECT_EQ(chart.GetAllAxisDef()[2], r.origin);
        EXPECT_EQ(chart.GetAllAxisDef()[6], r.origin);
    }
}

// The angle class of the lines and whether load combinations can be shown.
TEST_F(ChartTest, CheckPhiClassifiesTheAngles) {
    struct Row {
        std::vector<double> phis;
        int result, plotAngle;
    };
    const Row rows[] = {
        {{0, 360}, 0, 1},   {{180, 0}, 0, 3},   {{270, -90}, 0, 12},  {{90, 90}, 0, 11},
        {{90, -90}, 0, 13}, {{90, 180}, 2, 11}, {{0, 90}, 2, 1},      {{30}, 1, 0},
        {{45, 0}, 1, 0},    {{}, 0, 0},         {{-180, -360}, 0, 3}, {{180.0000001}, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.phis.size() << " lines, first " << (r.phis.empty() ? 0 : r.phis[0]));
        CChart chart;
        for (double phi : r.phis) chart.AddChartLine(std::make_unique<CChartLine>(phi, 0.0, 25));
        EXPECT_EQ(chart.CheckPhi(), r.result);
        EXPECT_EQ(chart.GetPlotAngle(), r.plotAngle);
    }
}

// Rows of the model database in and out; values outside the nine read and write nothing.
TEST_F(ChartTest, PointRowsAndValues) {
    CChartLine line;
    const std::vector<ChartPointRow> points = {Point(-2962.15, -43.31, 0, -43.31, 180, -2, -2, 0),
                                               Point(448.02, 47.07, 0, 47.07, 0, 10, 10, 0)};
    SetPoints(line, points);
    ASSERT_EQ(line.GetChartPointList()->size(), 2u);
    std::vector<ChartPointRow> back(3);
    line.GetAllChartPoints(back.data());
    EXPECT_EQ(back[0][0], 2.0);
    EXPECT_EQ(back[1], points[0]);
    EXPECT_EQ(back[2], points[1]);

    CChartPoint p = line.GetChartPointList()->front();
    EXPECT_EQ(p.GetValue(1), -2962.15);
    EXPECT_EQ(p.GetValue(9), 0.0);
    EXPECT_EQ(p.GetValue(-1), 0.0);
    EXPECT_EQ(p.SetValue(9, 5.0), 0.0);
    EXPECT_EQ(p.SetValue(8, 5.0), 0.0);
    EXPECT_EQ(p.GetValue(8), 5.0);

    std::vector<ChartPointRow> none(1);
    none[0][0] = 0.9;  // truncated: no point
    line.SetAllChartPoints(none.data());
    EXPECT_TRUE(line.GetChartPointList()->empty());
}

// A chart made on a work section takes the section's place and structure, a concrete limit cut
// to two decimals of its ultimate strain, and one line of 45 points; without section points it
// keeps the defaults.
TEST_F(ChartTest, ConstructorFromAWorkSection) {
    m_work.SetRefLineNo(0);
    m_work.SetStationNo(30.0);
    CChart bare(3, "Mx-My", &m_work);
    EXPECT_EQ(bare.GetWorkSection(), &m_work);
    EXPECT_EQ(*bare.GetName(), "Mx-My");
    EXPECT_EQ(bare.GetEpslimC(), -3.5);
    EXPECT_EQ(bare.GetStructure(), nullptr);
    EXPECT_EQ(*bare.GetHorzText(), "Mx  [kNm]");
    EXPECT_EQ(*bare.GetVertText(), "My  [kNm]");
    ASSERT_EQ(bare.GetChartLineList()->size(), 1u);
    const CChartLine& line = *bare.GetChartLineList()->front();
    EXPECT_EQ(line.GetPhi(), 0.0);
    EXPECT_EQ(line.GetN(), 0.0);
    EXPECT_EQ(line.GetCount(), 45);
    // A copy shares the work section.
    CChart copy(bare);
    EXPECT_EQ(copy.GetWorkSection(), &m_work);
}

// Plotted load combinations widen an N-Mx chart by their stored design forces at the chart's
// section; a combination the store lacks adds nothing, and the chart keeps its limit state.
TEST_F(ChartTest, PlottedLoadCombinationsWidenTheExtremes) {
    m_model->CreateDefaultContents(2, 0);
    ASSERT_EQ(Run("XSECT, 0, 30, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 30, 2400, 1300, 400, 350, 250, 200\r\n"
                  "SECTFORCE, 7, 2, 30, -1, -5000, 300, 40, 0, 0, 0"),
              0)
        << m_messages;
    auto chart = NmChart({{-3000.0, -40.0}, {400.0, 240.0}});
    chart->SetRefLineNo(0);
    chart->SetStationNo(30.0);
    double n = 0, mx = 0, my = 0;
    ASSERT_EQ(chart->LoadcombPoint(7, &n, &mx, &my), 1);
    EXPECT_EQ(n, -5000.0);
    EXPECT_EQ(mx, 300.0);
    EXPECT_EQ(my, 40.0);
    EXPECT_EQ(chart->LoadcombPoint(8, &n, &mx, &my), 0);

    std::array<int, 26> plot{};
    plot[0] = 2;
    plot[1] = 8;  // nothing stored
    plot[2] = 7;
    chart->SetPlotLoadcomb(plot);
    ASSERT_EQ(chart->FindExtremeValues(0), 1);
    EXPECT_EQ(chart->GetMinX(), -5000.0);
    EXPECT_EQ(chart->GetMaxX(), 400.0);
    EXPECT_EQ(chart->GetMinY(), -40.0);
    EXPECT_EQ(chart->GetMaxY(), 300.0);
    EXPECT_EQ(chart->GetLimitState(), 1);
    // The moment about the line's axis (Mr) shows no load combination.
    chart->SetMomAxis(3);
    ASSERT_EQ(chart->FindExtremeValues(0), 1);
    EXPECT_EQ(chart->GetMinX(), -3000.0);
    EXPECT_EQ(chart->GetMaxY(), 240.0);
}

// The capacity table: heading, limit state, strain limits, abbreviations, then per line its
// heading, column heads, dashes and rows; a value rounded to zero carries no minus sign.
TEST_F(ChartTest, ListingOfAnNmChart) {
    CChart chart;
    chart.SetType(1);
    chart.SetUseDesignEps(0);
    chart.SetWorkSection(&m_work);
    auto line = std::make_unique<CChartLine>(0.0, 0.0, 25);
    SetPoints(*line, {Point(-2962.151, -43.31, -1e-17, -43.31, 180.0, -2.0, -2.0, 0.0),
                      Point(448.018, 47.07, 1e-17, 47.07, 0.0, 10.0, 10.0, -0.00001)});
    chart.AddChartLine(std::move(line));
    chart.AddChartLine(std::make_unique<CChartLine>(180.0, 0.0, 15));
    std::string text = "before";
    chart.MakeListing(&text);
    const std::string dashes(87, '-');
    const std::string want =
        "before\r\n"
        "MN-capacity table for section: Box\r\n\r\n"
        "Limit state    : ULS\r\n\r\n"
        "Strain limits  : Concrete                 :      -3.50 o/oo\r\n"
        "                 Ordinary reinforcement   :      10.00 o/oo\r\n"
        "                 Tendons                  :      10.00 o/oo\r\n\r\n"
        "Abbreviations  : Pt     Point number\r\n"
        "                 Mphi   Calculated moment capacity about axis with angle Phi\r\n"
        "                 Phi    Angle of neutral axis\r\n"
        "                 e1     Maximum compressive strain\r\n"
        "                 e2     maximum tensile strain\r\n"
        "                 K      Curvature (1/R)\r\n"
        "\r\n\r\n"
        "Chartline no.: 1       Angle of neutral axis = 0.0\xC2\xB0\r\n\r\n"
        "    Pt         N        Mx        My      Mphi       Phi        e1        e2         K\r\n"
        "            [kN]     [kNm]     [kNm]     [kNm]       [\xC2\xB0]    [o/oo]    [o/oo]  [1e-3/m]\r\n" +
        dashes + "\r\n" +
        "     1   -2962.2     -43.3       0.0     -43.3     180.0     -2.00     -2.00    0.0000\r\n"
        "     2     448.0      47.1       0.0      47.1       0.0     10.00     10.00    0.0000\r\n"
        "\r\n\r\n"
        "Chartline no.: 2       Angle of neutral axis = 180.0\xC2\xB0\r\n\r\n"
        "    Pt         N        Mx        My      Mphi       Phi        e1        e2         K\r\n"
        "            [kN]     [kNm]     [kNm]     [kNm]       [\xC2\xB0]    [o/oo]    [o/oo]  [1e-3/m]\r\n" +
        dashes + "\r\n";
    EXPECT_EQ(text, want);

    // Without a work section nothing is listed.
    chart.SetWorkSection(nullptr);
    std::string none = "x";
    chart.MakeListing(&none);
    EXPECT_EQ(none, "x");
}

// The other types' headings and strain blocks, and a 120-character section name listed whole.
TEST_F(ChartTest, ListingHeadingsByType) {
    m_work.SetName(std::string(120, 'S'));
    struct Row {
        int type, useDesign, limitState;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {2,
         1,
         3,
         {"MK-capacity table for section: " + std::string(120, 'S') + "\r\n", "Limit state    : SLS\r\n",
          "Strain limits  : Concrete                 : Design parameter values\r\n",
          "                 Tendons                  : Design parameter values\r\n\r\n",
          "Chartline no.: 1       Angle of neutral axis = 90.0\xC2\xB0       Axial force = -800.0 kN\r\n"}},
        {3,
         0,
         2,
         {"MM-capacity table for section: ", "Limit state    : PLS\r\n",
          "Chartline no.: 1       Axial force = -800.0 kN\r\n\r\n"}},
        {4,
         0,
         9,
         {"ME-capacity table for section: ", "Limit state    : \r\n",
          "Capacity is calculated for an interval of concrete strain From: e1 =  -3.50 o/oo    To: e1 =  -1.25 "
          "o/oo\r\n\r\n",
          "             Ordinary reinforcement:      10.00 o/oo\r\n",
          "                            Tendons:       8.00 o/oo\r\n\r\n"}},
        {4,
         1,
         1,
         {"             Ordinary reinforcement: Design parameter values\r\n",
          "                            Tendons: Design parameter values\r\n\r\n"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type);
        CChart chart;
        chart.SetType(r.type);
        chart.SetUseDesignEps(r.useDesign);
        chart.SetLimitState(r.limitState);
        chart.SetEpslimC2(-1.25);
        chart.SetEpslimP(8.0);
        chart.SetWorkSection(&m_work);
        chart.AddChartLine(std::make_unique<CChartLine>(90.0, -800.0, 15));
        std::string text;
        chart.MakeListing(&text);
        for (const std::string& line : r.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

}  // namespace
