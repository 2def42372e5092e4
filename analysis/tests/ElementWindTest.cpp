// Wind speed of static wind loads along an element, against hand values of the power law and of
// the terrain-category roughness law; the mid-span displacement of an eigenmode.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Model.h"
#include "model/Node.h"

TEST(ElementWind, SpeedByLoadTypeHeightAndTerrain)
{
    CNode n1(1, 0.0, 0.0, 0.0), n2(2, 0.0, 0.0, 20.0);
    CElement e(1);
    e.SetNodeNo1Ptr(&n1);
    e.SetNodeNo2Ptr(&n2);
    struct Row {
        int type;
        double v1, v3, v4, xOverL, expected;
    };
    const double cr2 = 0.19 * std::log(4.0 / 0.05);    // category 2 at or below zmin
    const double cr5 = 0.17 * std::log(10.0 / 0.017);  // category 5, 10 m above ground
    const double iv5 = 1.19 * 0.17 / cr5;
    const Row rows[] = {
        {10, 30.0, 0.0, 0.0, 0.5, 30.0},                              // 10 m above ground: the reference speed
        {10, 30.0, 0.0, 0.0, 0.025, 0.0},                             // 0.5 m above ground: h < 0.1 gives 0
        {10, 30.0, 0.0, 0.0, 1.0, 30.0 * std::pow(2.0, 0.213)},       // exponent 0 means 0.213
        {10, 30.0, 0.0, 0.3, 1.0, 30.0 * std::pow(2.0, 0.3)},
        {60, 25.0, 2.0, 0.0, 0.0, cr2 * 25.0},                        // at ground level zmin is used
        {60, 25.0, 2.0, 5.0, 0.0, 0.0},                               // below ground level
        {61, 25.0, 5.0, 0.0, 0.5, cr5 * 25.0 * std::sqrt(7.0 * iv5 + 1.0)},
        {60, 25.0, 6.0, 0.0, 0.5, 0.0},                               // unknown terrain category
        {4, 25.0, 0.0, 0.0, 0.5, 0.0},                                // not a wind load
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type * 100 + r.v3);
        CLoad load(1, &e, r.type, 1, r.v1, 0.0, r.v3, r.v4);
        EXPECT_NEAR(e.CalcWindSpeed(r.xOverL, &load), r.expected, 1e-12);
    }
    EXPECT_EQ(e.CalcWindSpeed(0.5, nullptr), 0.0);
}

TEST(ElementWind, PublishedSpeedsOfTheTerrainLaw)
{
    // Category 2, 20 m above ground, basic wind speed 26 m/s: the mean and gust speeds of the
    // terrain-category law as tabulated by hand; the power law at 10 m gives the reference speed.
    CNode n1(1, 0.0, 0.0, 0.0), n2(2, 0.0, 0.0, 20.0);
    CElement e(1);
    e.SetNodeNo1Ptr(&n1);
    e.SetNodeNo2Ptr(&n2);
    const struct {
        int type;
        double v1, v3, xOverL, expected, tolerance;
    } rows[] = {
        {60, 26.0, 2.0, 1.0, 29.598, 5e-4},
        {61, 26.0, 2.0, 1.0, 43.584, 5e-4},
        {10, 1.0, 0.0, 0.5, 1.0, 1e-12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        CLoad load(1, &e, r.type, 1, r.v1, 0.0, r.v3, 0.0);
        EXPECT_NEAR(r.expected, e.CalcWindSpeed(r.xOverL, &load), r.tolerance);
    }
}

TEST(ElementWind, ModeDisplacementAverageOfTheTwoNodes)
{
    CElement e(4);
    e.SetNodeNo1(7);
    e.SetNodeNo2(9);
    CDisplace out;
    EXPECT_EQ(0, e.CalcModeDisplAverage(nullptr, 1, &out));
    CModel model(1, "M", static_cast<const CElementList*>(nullptr));
    auto* mode = new CEigenMode(1, 1);
    model.AddEigenMode(std::unique_ptr<CEigenMode>(mode));
    EXPECT_EQ(0, e.CalcModeDisplAverage(&model, 1, &out)) << "no node records";
    mode->AddModeDisplace(std::make_unique<CDisplace>(0, 0, 7, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0));
    mode->AddModeDisplace(std::make_unique<CDisplace>(0, 0, 9, 3.0, 0.0, -3.0, 0.0, 1.0, 2.0));
    ASSERT_EQ(1, e.CalcModeDisplAverage(&model, 1, &out));
    const double mean[6] = {2.0, 1.0, 0.0, 2.0, 3.0, 4.0};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(mean[i], out.GetDisp(i)) << i;
    EXPECT_EQ(0, e.CalcModeDisplAverage(&model, 2, &out)) << "no such mode";
}
