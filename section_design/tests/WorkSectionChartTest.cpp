// The capacity curves of a work section, as a user gets them: examples/capacity-chart.inp read as a
// command file into a new NS-EN 1992-1-1 project (as vexa-batch --codes 105,202 makes it), the
// charts computed after the file. The rectangle is 300 x 500 mm of C30 (fcd 17 MPa) with 4 bars of
// 16 mm at y = -0.192 m and 2 of 12 mm at y = 0.204 m, B500 with fyd = 500 / 1.15 MPa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "design/Chart.h"
#include "geometry/KeySection.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"
#include "section_design/tests/SectionOracle.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kAs = 4 * kPi * 16.0 * 16.0 / 4.0 + 2 * kPi * 12.0 * 12.0 / 4.0;  // 1030.44 mm²
constexpr double kFcd = 0.85 * 30000.0 / 1.5;                                      // kN/m²
constexpr double kFyd = 500000.0 / 1.15;                                           // kN/m²
constexpr double kEs = 2e8;                                                        // kN/m²

class WorkSectionChartTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
        m_dir = fs::temp_directory_path() / ("ws-chart-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        const std::string example = VEXA_TEST_DATA + "/../../examples/capacity-chart.inp";
        ASSERT_EQ(m_model->ReadCommandFile(example, &m_messages, 0), 0) << m_messages;
        ASSERT_EQ(m_messages, "");
        ASSERT_TRUE(m_boxes.empty()) << m_boxes.front();
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        CommandFixture::TearDown();
    }
    // Runs lines as a command file: the charts are computed again after them.
    int RunFile(const std::string& text) {
        const fs::path file = m_dir / "more.inp";
        std::ofstream(file, std::ios::binary) << text;
        m_messages.clear();
        m_boxes.clear();
        return m_model->ReadCommandFile(file.string(), &m_messages, 0);
    }
    int Boxes(const std::string& text) const {
        return static_cast<int>(std::count(m_boxes.begin(), m_boxes.end(), text));
    }
    CChart& Chart(int no) { return *m_model->GetChartPtr(no); }
    std::vector<CChartPoint>& Points(int chart, size_t line) {
        return *Chart(chart).GetChartLineList()->at(line)->GetChartPointList();
    }
    fs::path m_dir;
};

// The example's section to the oracle: the rectangle, its 6 bars and B500 on its horizontal
// branch.
oracle::Section ExampleSection() {
    oracle::Section s;
    s.polygon = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    for (int i = 0; i < 4; ++i) s.bars.push_back({0.0, -0.192, 1e-6 * kPi * 16.0 * 16.0 / 4.0});
    for (int i = 0; i < 2; ++i) s.bars.push_back({0.0, 0.204, 1e-6 * kPi * 12.0 * 12.0 / 4.0});
    s.steel = [](double e) { return std::clamp(kEs * e / 1000.0, -kFyd, kFyd); };
    return s;
}

// The N-M line: 25 points from uniform compression at eps c2 to uniform tension at the steel's
// limit, through the key situations; every point's N and Mx against the closed-form integral of
// its own plane (e1, e2), the ends against the hand sums, the extremes, ranges and steps.
TEST_F(WorkSectionChartTest, NmLineFollowsTheKeySituations) {
    const auto& p = Points(1, 0);
    ASSERT_EQ(p.size(), 25u);
    const oracle::Section section = ExampleSection();
    const oracle::ParabolaRectangle law{kFcd, 2.0, 3.5};
    const auto strip = [&](double ya, double yb, double w0, double w1, double a, double b, double yg) {
        return oracle::StripClosed(law, ya, yb, w0, w1, a, b, yg);
    };
    std::vector<oracle::Forces> expected;
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i + 1);
        expected.push_back(oracle::At(section, p[i].GetValue(6), p[i].GetValue(7), strip));
        EXPECT_NEAR(p[i].GetValue(1), expected.back().n, 1e-6);
        EXPECT_NEAR(p[i].GetValue(2), expected.back().mx, 1e-6);
        EXPECT_NEAR(p[i].GetValue(4), expected.back().mx, 1e-6);  // the line turns about x: M1 is Mx
        EXPECT_NEAR(p[i].GetValue(3), 0.0, 1e-9);
        EXPECT_EQ(p[i].GetValue(0), 0.0);
    }
    // Uniform -2 per mille: the whole rectangle at fcd and the bars at Es x 2 per mille; uniform
    // tension at the steel limit: the bars at fyd (the concrete carries none).
    EXPECT_NEAR(p.front().GetValue(1), -(0.3 * 0.5 * kFcd + 1e-6 * kAs * kEs * 0.002), 1e-6);
    EXPECT_NEAR(p.back().GetValue(1), 1e-6 * kAs * kFyd, 1e-6);
    EXPECT_NEAR(p.front().GetValue(5), 180.0, 1e-9);  // a negative Mx points along -x
    EXPECT_EQ(p.front().GetValue(6), -2.0);
    EXPECT_EQ(p.front().GetValue(7), -2.0);
    EXPECT_NEAR(p.front().GetValue(8), 0.0, 1e-12);
    EXPECT_NEAR(p[5].GetValue(8), 7.0, 1e-9);  // (e2 - e1) / 0.5 m
    EXPECT_NEAR(p.back().GetValue(6), 10.0, 1e-12);
    EXPECT_NEAR(p.back().GetValue(8), 0.0, 1e-12);
    const auto most = std::max_element(
        p.begin(), p.end(), [](const CChartPoint& a, const CChartPoint& b) { return a.GetValue(2) < b.GetValue(2); });
    EXPECT_EQ(most - p.begin(), 13);

    // The extremes and the plotting ranges: a 5 % margin beyond each extreme.
    const CChart& c = Chart(1);
    const double minX = expected.front().n, maxX = expected.back().n;
    const double minY = expected.front().mx, maxY = expected[13].mx;
    EXPECT_NEAR(c.GetMinX(), minX, 1e-6);
    EXPECT_NEAR(c.GetMaxX(), maxX, 1e-6);
    EXPECT_NEAR(c.GetMinY(), minY, 1e-6);
    EXPECT_NEAR(c.GetMaxY(), maxY, 1e-6);
    EXPECT_NEAR(c.GetHorzFrom(), minX - 0.05 * (maxX - minX), 1e-6);
    EXPECT_NEAR(c.GetHorzTo(), maxX + 0.05 * (maxX - minX), 1e-6);
    EXPECT_NEAR(c.GetVertFrom(), minY - 0.05 * (maxY - minY), 1e-6);
    EXPECT_NEAR(c.GetVertTo(), maxY + 0.05 * (maxY - minY), 1e-6);
    EXPECT_EQ(c.GetHorzStep(), 500.0);
    EXPECT_EQ(c.GetVertStep(), 50.0);
    // The chart keeps no work section between two changes of the model.
    EXPECT_EQ(c.GetWorkSection(), nullptr);
}

// The capacity table of the example's chart, on a work section attached for the listing.
TEST_F(WorkSectionChartTest, ListingOfTheExampleChart) {
    CChart& c = Chart(1);
    std::unique_ptr<CWorkSection> w(m_model->CreateWorkSection(0, 1, 0, 30.0, 0, nullptr, nullptr, 0));
    ASSERT_NE(w, nullptr);
    w->Update(0);
    c.SetWorkSection(w.get());
    std::string text;
    c.MakeListing(&text);
    c.SetWorkSection(nullptr);
    EXPECT_NE(text.find("     1   -2962.2     -43.3       0.0     -43.3     180.0     -2.00     -2.00    0.0000\r\n"),
              std::string::npos)
        << text;
    const fs::path golden = fs::path(VEXA_TEST_DATA) / "charts" / "capacity-chart-nm.lst";
    if (std::getenv("VEXA_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    EXPECT_EQ(text, vx::test::ReadWholeFile(golden));
}

// Moment-curvature, Mx-My and moment-strain lines at N = -800 kN on the same section.
TEST_F(WorkSectionChartTest, OtherCurvesAtAGivenNormalForce) {
    ASSERT_EQ(RunFile("CHART, 2, 2, 0, 30, 1, 0, -3.5, 10, 10, \"MK\"\r\nCHARTLN, 2, 0, 360, -800, 1\r\n"
                      "CHART, 3, 3, 0, 30, 1, 0, -3.5, 10, 10, \"MM\"\r\nCHARTLN, 3, 0, 360, -800, 1\r\n"),
              0)
        << m_messages;
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    // eps c2 uniformly: the reference force of the searches.
    const double nc = 0.3 * 0.5 * kFcd + 1e-6 * kAs * kEs * 0.002;
    const auto& mk = Points(2, 0);
    ASSERT_EQ(mk.size(), 15u);
    EXPECT_NEAR(mk.front().GetValue(1), -800.0, 1e-4 * nc);
    EXPECT_NEAR(mk.front().GetValue(8), 0.0, 0.01);
    for (size_t i = 1; i < mk.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(mk[i].GetValue(1), -800.0, 1e-4 * nc);
        EXPECT_LT(mk[i].GetValue(6), mk[i - 1].GetValue(6));  // e1 grows in compression
    }
    // The last point is the plane of largest curvature: the concrete at its limit.
    EXPECT_NEAR(mk.back().GetValue(6), -3.5, 1e-9);

    Chart(3).GetChartLineList()->at(0)->SetCount(5);
    ASSERT_EQ(m_model->RecalcConnectedCharts(0, nullptr), 1);
    const auto& mm = Points(3, 0);
    ASSERT_EQ(mm.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(mm[static_cast<size_t>(i)].GetValue(0), i * kPi / 2.0, 1e-12);
        EXPECT_NEAR(mm[static_cast<size_t>(i)].GetValue(1), -800.0, 1e-4 * nc);
    }
    for (int k = 1; k <= 8; ++k) EXPECT_NEAR(mm.front().GetValue(k), mm.back().GetValue(k), 1e-6) << k;
    // At 0 the plane turns about x, as the moment-curvature line's last point.
    EXPECT_NEAR(mm.front().GetValue(2), mk.back().GetValue(2), 0.01);
}

// The plane of largest curvature at N = 0 (the last point of a moment-curvature line) against the
// hand sums of that plane: the parabola-rectangle block (fcd (e - e²/4) up to 2 per mille, fcd
// beyond) over the compression depth x = h et / (et + e2), its force and centroid in closed form,
// and the bars elastic up to fyd.
TEST_F(WorkSectionChartTest, PureBendingAgainstTheParabolaRectangle) {
    ASSERT_EQ(RunFile("CHART, 8, 2, 0, 30, 1, 0, -3.5, 10, 10\r\nCHARTLN, 8, 0, 360, 0, 1\r\n"), 0);
    const CChartPoint& p = Points(8, 0).back();
    const double et = -p.GetValue(6), e2 = p.GetValue(7);
    ASSERT_GT(e2, 0.0);
    const double b = 0.3, h = 0.5, x = h * et / (et + e2);
    // Integrals over the strain 0..et of the stress / fcd and of the stress x strain / fcd.
    const double e = std::min(et, 2.0);
    double f = e * e / 2.0 - e * e * e / 12.0, m = e * e * e / 3.0 - e * e * e * e / 16.0;
    if (et > 2.0) f += et - 2.0, m += (et * et - 4.0) / 2.0;
    const double c = kFcd * b * x * f / et, depth = x * (1.0 - m / (f * et));
    double n = -c, mx = c * (h / 2.0 - depth);
    for (const auto& [count, d, y] : {std::tuple{4, 16.0, -0.192}, std::tuple{2, 12.0, 0.204}}) {
        const double strain = -et + (e2 + et) * (h / 2.0 - y) / h;
        const double sigma = std::clamp(kEs * strain / 1000.0, -kFyd, kFyd);
        const double force = 1e-6 * count * kPi * d * d / 4.0 * sigma;
        n += force;
        mx -= force * y;
    }
    EXPECT_NEAR(p.GetValue(1), 0.0, 1e-4 * 2962.2);
    EXPECT_NEAR(n, p.GetValue(1), 1e-6 * c);
    EXPECT_NEAR(p.GetValue(2), mx, 1e-6 * mx);
}

// The moment-strain line from the plane of largest curvature towards the end strain; an end strain
// within 0.01 of the start gives one point, one beyond the start refuses the chart (3500).
TEST_F(WorkSectionChartTest, MomentStrainLines) {
    ASSERT_EQ(RunFile("CHART, 4, 4, 0, 30, 1, 0, -3.5, 10, 10, \"ME\"\r\nCHARTLN, 4, 0, 0, -800, 1\r\n"
                      "CHARTLN, 4, 0, 0, -400, 1\r\n"),
              0);
    CChart& c = Chart(4);
    struct Row {
        double end;
        size_t first, second;
        int interval;
    };
    const Row rows[] = {{-1.0, 15, 15, 0}, {-3.5 + 0.005, 1, 1, 0}, {-3.6, 0, 0, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.end);
        c.SetEpslimC2(r.end);
        m_boxes.clear();
        m_model->RecalcConnectedCharts(0, nullptr);
        EXPECT_EQ(Points(4, 0).size(), r.first);
        EXPECT_EQ(Points(4, 1).size(), r.second);
        EXPECT_EQ(Boxes("Unable to complete calculation for specified concrete strain interval!\r\n"), r.interval);
        if (r.first) {
            EXPECT_NEAR(Points(4, 0).front().GetValue(6), -3.5, 1e-9);
            EXPECT_NEAR(Points(4, 0).back().GetValue(6), r.first == 1 ? -3.5 : r.end, 1e-9);
        }
    }
}

// A line whose force the section cannot carry stays empty and says why; the other lines are
// computed. Uniformly at -3.5 per mille the section carries -(0.15 fcd + As fyd) = -2998 kN, at
// 10 per mille As fyd = 448 kN.
TEST_F(WorkSectionChartTest, ForcesBeyondTheCapacity) {
    struct Row {
        double n;
        std::string message;
    };
    const Row rows[] = {
        {-4000.0,
         "Required axial force (N) smaller (larger negative value) than section capacity for given strain limits!"},
        {500.0, "Required axial force (N) larger than section capacity for given strain limits!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        for (int type : {2, 3}) {
            ASSERT_EQ(RunFile(vx::Format("CHART, 5, %d, 0, 30, 1, 0, -3.5, 10, 10\r\nCHARTLN, 5, 0, 360, %.1f, 1\r\n"
                                         "CHARTLN, 5, 0, 360, -800, 1\r\n",
                                         type, r.n)),
                      0);
            EXPECT_TRUE(Points(5, 0).empty());
            EXPECT_EQ(Points(5, 1).size(), 15u);
            ASSERT_EQ(m_boxes.size(), 1u);
            EXPECT_EQ(m_boxes[0].rfind(r.message, 0), 0u) << m_boxes[0];
        }
    }
}

// Counts the lines cannot use are clamped: one point asked of a moment-curvature line gives its two
// ends, of an N-M line the fewest situations (the ends of each segment).
TEST_F(WorkSectionChartTest, PointCountsAreClamped) {
    ASSERT_EQ(RunFile("CHART, 6, 2, 0, 30, 1, 0, -3.5, 10, 10\r\nCHARTLN, 6, 0, 360, -800, 1\r\n"), 0);
    struct Row {
        int chart, count;
        size_t points;
    };
    const Row rows[] = {{6, 1, 2}, {6, 0, 2}, {6, 500, 95}, {1, 1, 7}, {1, 500, 92}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chart << " " << r.count);
        Chart(r.chart).GetChartLineList()->at(0)->SetCount(r.count);
        ASSERT_EQ(m_model->RecalcConnectedCharts(0, nullptr), 1);
        const auto& p = Points(r.chart, 0);
        EXPECT_EQ(p.size(), r.points);
        for (const CChartPoint& q : p)
            for (int k = 0; k < 9; ++k) EXPECT_TRUE(std::isfinite(q.GetValue(k)));
    }
}

// A point whose bottom strain no search finds is left out, and the line tells it once: near the
// compression capacity, a top fibre stretched far enough leaves too little concrete to carry N.
TEST_F(WorkSectionChartTest, FailedSearchLeavesThePointOut) {
    ASSERT_EQ(RunFile("CHART, 7, 4, 0, 30, 1, 0, -3.5, 10, 10\r\nCHARTLN, 7, 0, 0, -2900, 4\r\n"), 0);
    Chart(7).SetEpslimC2(50.0);
    m_boxes.clear();
    ASSERT_EQ(m_model->RecalcConnectedCharts(0, nullptr), 1);
    const auto& p = Points(7, 0);
    EXPECT_FALSE(p.empty());
    EXPECT_LT(p.size(), 95u);
    EXPECT_EQ(Boxes("No convergence!\r\n"), 1);
    for (const CChartPoint& q : p) EXPECT_NEAR(q.GetValue(1), -2900.0, 0.4);
}

// A post-tensioned section: the preparation bonds the cables to the plane of the prestress alone
// before the curve, and the curve runs on the cables' additional strains as on the bars'. Four
// cables of 150 mm2 (Ep 195 GPa) at y = -0.17 m, prestrained by 6 per mille, carry P = 702 kN
// before bonding. Under P and 0.17 P (parabola of fcd 17 MPa, the bars elastic) the section
// shortens by 0.7079 per mille at their level (plane -0.12828 per mille, -3.40982 per mille/m, by
// hand). At the compression end (uniform -2 per mille) they add 600 mm2 * 195 GPa * (6 + 0.7079)
// per mille = 784.83 kN over the same cables unstressed: neither the shortening nor the prestrain
// carries a safety factor under NS-EN 1992-1-1.
TEST_F(WorkSectionChartTest, PrestressedSectionGetsItsCurve) {
    auto compressionEnd = [&](const char* prestrain) {
        const std::string text = std::string("TE, 0, 30, 3, 1, 2, 2, 80, 80, 100, 100, 400, 1, 1, POST, \"Cables\"\r\n"
                                             "TEAS, 0, 30, 3, 1, 1, ") + prestrain + ", 60, 1, 4, 150\r\n";
        EXPECT_EQ(RunFile(text), 0) << m_messages;
        const auto& p = Points(1, 0);
        EXPECT_GE(p.size(), 20u);
        for (const CChartPoint& q : p)
            for (int k = 0; k < 9; ++k) EXPECT_TRUE(std::isfinite(q.GetValue(k))) << k;
        return p.empty() ? 0.0 : p.front().GetValue(1);
    };
    const double unstressed = compressionEnd("0.0");
    const double stressed = compressionEnd("6.0");
    const double apEp = 600.0 * 195.0 / 1000.0;  // kN per per mille
    EXPECT_NEAR(stressed - unstressed, apEp * (6.0 + 0.7079), 0.05);
    // The cables add tension capacity beyond the bars' As fyd.
    EXPECT_GT(Points(1, 0).back().GetValue(1), 1e-6 * kAs * kFyd + 1.0);
}

// Only the charts of the key section given are computed again; a chart whose station has no key
// section stops the walk.
TEST_F(WorkSectionChartTest, ConnectedChartsOfAKeySection) {
    CKeySection* key = m_model->GetKeySectionPtr(0, 30.0);
    ASSERT_NE(key, nullptr);
    CKeySection other(10.0, 11, "Other");
    Chart(1).ClearChart();
    EXPECT_EQ(m_model->RecalcConnectedCharts(0, &other), 1);
    EXPECT_TRUE(Points(1, 0).empty());
    EXPECT_EQ(m_model->RecalcConnectedCharts(0, key), 1);
    EXPECT_EQ(Points(1, 0).size(), 25u);
    EXPECT_EQ(Chart(1).GetWorkSection(), nullptr);

    ASSERT_EQ(RunFile("CHART, 2, 1, 0, 30, 1, 0, -3.5, 10, 10\r\nCHARTLN, 2, 0, 360, 0, 1\r\n"
                      "CHART, 3, 1, 0, 30, 1, 0, -3.5, 10, 10\r\nCHARTLN, 3, 0, 360, 0, 1\r\n"),
              0);
    // As the design program's chart window can move a chart to a station without a key section.
    Chart(2).SetStationNo(99.0);
    Chart(1).ClearChart();
    Chart(3).ClearChart();
    EXPECT_EQ(m_model->RecalcConnectedCharts(0, nullptr), 0);
    EXPECT_EQ(Points(1, 0).size(), 25u);
    EXPECT_TRUE(Points(3, 0).empty());
    EXPECT_EQ(Chart(2).GetWorkSection(), nullptr);
}

}  // namespace
