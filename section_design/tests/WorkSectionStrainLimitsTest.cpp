// The strain planes of the capacity charts on the turned section: the twelve key situations, the
// situations between them, the uniform strain for a given N and the searches that complete a
// plane. The section is the fixture's 300 x 500 mm rectangle at angle 0 (y' from -0.25 to 0.25,
// bars at y' -0.2 and +0.2), eS = eP = 10 per mille, eC -3.5, the design flag off; the expected
// strains are the straight lines of the key table written out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "tests/support/StrainPlaneFixture.h"

namespace {

class StrainLimitsTest : public StrainPlaneFixture {
protected:
    void SetUp() override {
        StrainPlaneFixture::SetUp();
        m_model->SetMsgOption(3);  // every message in a box, to be counted
    }
    int Boxes(const std::string& text) const {
        return static_cast<int>(std::count_if(m_boxes.begin(), m_boxes.end(),
                                              [&](const std::string& b) { return b.find(text) != b.npos; }));
    }
    static double N(CWorkSection& w, double e1, double e2) {
        double n, m1, m2;
        w.InternalForces(1, e1, e2, &n, &m1, &m2);
        return n;
    }
};

// The line through (y' max, e1 at the top) and (the lowest bar, its strain) at y' min.
double AtBottom(double eTop, double yBar, double eBar) { return eTop + (eBar - eTop) * (-0.25 - 0.25) / (yBar - 0.25); }

TEST_F(StrainLimitsTest, KeyStrainTable) {
    const double eyd105 = 500.0 / 1.15 / 200.0, eyk = 500.0 / 200.0;
    struct Row {
        const char* what;
        int code;
        const char* concrete;
        int groups;  // 0 none, 1 as laid out, 2 every group without bars
        double key[12][2];
    };
    const double c3 = AtBottom(-3.5, -0.2, eyd105), c3k = AtBottom(-3.5, -0.2, eyk);
    const double c5 = AtBottom(-3.5, -0.2, 10.0), c6 = AtBottom(0.0, -0.2, 10.0);
    const double none = 1e100;
    const Row rows[] = {
        {"C60 under code 105",
         105,
         "MCONCR, 1, 60\r\n",
         1,
         {{-2.2880, -2.2880},
          {-3.5, -1.0760},
          {-2.8835, 0},
          {-3.5, c3},
          {-3.5, c3},
          {-3.5, c5},
          {0, c6},
          {0, c6},
          {0, c6},
          {10, 10},
          {10, 10},
          {10, 10}}},
        {"C35 under code 101",
         101,
         "MCONCR, 1, 35\r\n",
         1,
         {{-3.5, -3.5},
          {-3.5, -1.9896},
          {-3.5, 0},
          {-3.5, c3k},
          {-3.5, c3k},
          {-3.5, c5},
          {0, c6},
          {0, c6},
          {0, c6},
          {10, 10},
          {10, 10},
          {10, 10}}},
        {"no groups",
         105,
         "MCONCR, 1, 60\r\n",
         0,
         {{-2.2880, -2.2880},
          {-3.5, -1.0760},
          {-2.8835, 0},
          {-3.5, 0},
          {-3.5, 0},
          {-3.5, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {0, 0}}},
        {"groups without bars",
         105,
         "MCONCR, 1, 60\r\n",
         2,
         {{-2.2880, -2.2880},
          {-3.5, -1.0760},
          {-2.8835, 0},
          {-3.5, none},
          {-3.5, none},
          {-3.5, none},
          {0, none},
          {0, none},
          {0, none},
          {none, none},
          {none, none},
          {none, none}}},
    };
    EXPECT_NEAR(c3, 2.8043, 1e-4);
    EXPECT_NEAR(c3k, 3.1667, 1e-4);
    EXPECT_NEAR(c5, 11.5, 1e-12);
    EXPECT_NEAR(c6, 11.1111, 1e-4);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        m_model->SetConcrCode(r.code);
        ASSERT_EQ(Run(r.concrete), 0) << m_messages;
        auto w = Work();
        if (r.groups == 0) {
            w->GetTempReinfGroupList()->clear();
            w->GetTempPrestGroupList()->clear();
        }
        if (r.groups == 2)
            for (auto& g : *w->GetTempReinfGroupList()) g->GetReinfList()->clear();
        double key[2][12];
        EXPECT_EQ(w->CalculateKeyMNChartStrain(1, 0, -3.5, 10.0, 10.0, key), 1);
        for (int c = 0; c < 12; ++c) {
            EXPECT_NEAR(key[0][c], r.key[c][0], 1e-4) << "column " << c << " e1";
            EXPECT_NEAR(key[1][c], r.key[c][1], 1e-4) << "column " << c << " e2";
        }
    }
    EXPECT_EQ(Boxes("Strain limit"), 0);
}

// A group whose limit lies below its initial strain is told once, however many there are; a
// group without its design set refuses the whole table (zeros) and names itself.
TEST_F(StrainLimitsTest, KeyStrainTableNotesAndRefusals) {
    auto w = Work();
    for (auto& g : *w->GetTempReinfGroupList()) g->SetEpssi(0.011);
    double key[2][12];
    EXPECT_EQ(w->CalculateKeyMNChartStrain(1, 0, -3.5, 10.0, 10.0, key), 1);
    EXPECT_EQ(Boxes("Strain limit for tendons is smaller than initial strain for refline 1 at station 10.000 !"), 1);
    EXPECT_NEAR(key[0][9], -1.0, 1e-12) << "the available strain 10 - 11";

    (*w->GetTempReinfGroupList())[1]->SetReinfDesParNo(99);
    for (auto& g : *w->GetTempReinfGroupList()) g->SetEpssi(0.0);
    for (int c = 0; c < 12; ++c) key[0][c] = key[1][c] = 7.0;
    EXPECT_EQ(w->CalculateKeyMNChartStrain(1, 0, -3.5, 10.0, 10.0, key), 0);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(key[0][c], 0.0) << "column " << c;
        EXPECT_EQ(key[1][c], 0.0) << "column " << c;
    }
    EXPECT_EQ(Boxes("reinforcement group 2 has no design parameter set"), 1);
    EXPECT_EQ(Boxes("refline 1 at station 10.000"), 2);
}

// Columns 7 to 11 by ascending e1 - e2, ties in their order; 0 to 6 as built.
TEST_F(StrainLimitsTest, SortOfTheLastColumns) {
    double key[2][12] = {{0, 1, 2, 3, 4, 5, 6, 5, 1, 3, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2}};
    CWorkSection::SortKeyStrainSituations(key);
    const double e1[12] = {0, 1, 2, 3, 4, 5, 6, 1, 1, 0, 3, 5};
    const double e2[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, 0};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(key[0][c], e1[c]) << "column " << c;
        EXPECT_EQ(key[1][c], e2[c]) << "column " << c;
    }
}

TEST_F(StrainLimitsTest, LineThroughTwoPoints) {
    struct Row {
        double a1, b1, a2, b2, a, expect;
    };
    const Row rows[] = {
        {0.25, -3.5, -0.2, 10.0, -0.25, 11.5},
        {0.0, 1.0, 2.0, 3.0, 1.0, 2.0},
        {0.1, 1.0, 0.1 + 0.9e-5, 3.0, 7.0, 3.0},  // points closer than 1e-5: the second value
    };
    for (const Row& r : rows) {
        double out = 0.0;
        CWorkSection::CalcEps2(r.a1, r.b1, r.a2, r.b2, r.a, out);
        EXPECT_NEAR(out, r.expect, 1e-12);
    }
}

// Situations along the key curve: with 25 wanted at most 20 by length plus one per non-empty
// segment, the last being key situation 11; more than 93 wanted is 93; below 6 the ends only.
TEST_F(StrainLimitsTest, StrainSituationsBetweenTheKeySituations) {
    auto w = Work();
    double key[2][12], force[2][12];
    ASSERT_EQ(w->CalculateKeyMNChartStrain(1, 0, -3.5, 10.0, 10.0, key), 1);
    for (int c = 0; c < 12; ++c) {
        double m1, m2;
        w->InternalForces(1, key[0][c], key[1][c], &force[0][c], &m1, &m2);
        force[1][c] = std::sqrt(m1 * m1 + m2 * m2);
    }
    int segments = 0;
    double total = 0.0;
    for (int k = 0; k < 11; ++k)
        total += std::hypot(force[0][k + 1] - force[0][k], 10.0 * (force[1][k + 1] - force[1][k]));
    for (int k = 0; k < 11; ++k)
        if (std::hypot(force[0][k + 1] - force[0][k], 10.0 * (force[1][k + 1] - force[1][k])) / total >= 0.0001)
            ++segments;
    EXPECT_EQ(segments, 6) << "columns 4, 7, 8, 10 and 11 repeat their neighbours";
    struct Row {
        int wanted, least, most;
    };
    // Each segment's share of wanted - 5, truncated, plus its end: at least wanted - 6 in all.
    const Row rows[] = {{25, 19, 20 + segments},
                        {93, 87, 88 + segments},
                        {150, 0, 0},
                        {5, segments, segments},
                        {0, segments, segments}};
    int at93 = -1;
    double sit93[2][100];
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wanted);
        double sit[2][100];
        int n = r.wanted;
        CWorkSection::StrainSituations(key, sit, force, &n);
        if (r.wanted == 93) {
            at93 = n;
            std::copy(&sit[0][0], &sit[0][0] + 200, &sit93[0][0]);
        } else if (r.wanted == 150) {
            EXPECT_EQ(n, at93);
            for (int i = 0; i <= n; ++i) EXPECT_EQ(sit[0][i], sit93[0][i]);
            continue;
        }
        EXPECT_GE(n, r.least);
        EXPECT_LE(n, r.most);
        EXPECT_EQ(sit[0][0], key[0][0]);
        EXPECT_NEAR(sit[0][n], key[0][11], 1e-12);
        EXPECT_NEAR(sit[1][n], key[1][11], 1e-12);
    }
}

// The uniform strain that carries N (Nc the uniform compression at -3.5: the concrete at fcd and
// the 6 bars on the inclined branch, |0.0001 Nc| = 0.350 kN); too much compression gives 3501, too
// much tension 3502 (the bars carry 530.41 kN at 10 per mille).
TEST_F(StrainLimitsTest, UniformStrainForAGivenN) {
    auto w = Work();
    const double nc = N(*w, -3.5, -3.5);
    const double fyd = 500000.0 / 1.15, ftd = 520000.0 / 1.15, eyd = 1000.0 * fyd / 2e8;
    const double bars = 6 * 1e-6 * kBarArea * (fyd + (3.5 - eyd) * (ftd - fyd) / (30.0 - eyd));
    EXPECT_NEAR(nc, -(0.15 * kFcd + bars), 1e-9);
    EXPECT_NEAR(nc, -3500.509, 0.001);
    EXPECT_NEAR(N(*w, 10.0, 10.0), 530.41, 0.01);
    struct Row {
        double n;
        int result, message;
        double e0;
    };
    const Row rows[] = {{-1500.0, 1, 0, -0.53178}, {-3600.0, 0, 3501, 0}, {600.0, 0, 3502, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        m_boxes.clear();
        double e0 = 99.0;
        EXPECT_EQ(w->CalculateEpsForGivenN(1, 0, r.n, -3.5, 10.0, 10.0, nc, &e0), r.result);
        if (r.result) {
            // The search stops within |0.0001 Nc| of N: at the slope of about 2400 kN per per mille
            // that is 1.5e-4 per mille from the root.
            EXPECT_NEAR(e0, r.e0, 1.5e-4);
            EXPECT_LT(std::fabs(N(*w, e0, e0) - r.n), std::fabs(0.0001 * nc));
            EXPECT_TRUE(m_boxes.empty());
        } else {
            EXPECT_EQ(e0, 99.0);
            ASSERT_EQ(m_boxes.size(), 1u);
            EXPECT_EQ(m_boxes[0], CStructure::GetString(r.message) + "\r\n");
        }
    }
    // Without groups the section carries no tension: any tensile N is too much.
    w->GetTempReinfGroupList()->clear();
    double e0 = 99.0;
    m_boxes.clear();
    EXPECT_EQ(w->CalculateEpsForGivenN(1, 0, 1.0, -3.5, 10.0, 10.0, nc, &e0), 0);
    EXPECT_EQ(Boxes(CStructure::GetString(3502)), 1);
    EXPECT_EQ(w->CalculateEpsForGivenN(1, 0, -1500.0, -3.5, 10.0, 10.0, nc, &e0), 1);
}

// The searches that complete a plane from its top strain.
TEST_F(StrainLimitsTest, SearchesFromTheTopStrain) {
    auto w = Work();
    double yTop = 0, yBottom = 0;
    w->FindMaxMinTempYcoord(&yTop, &yBottom);
    EXPECT_NEAR(yTop, 0.25, 1e-12);
    EXPECT_NEAR(yBottom, -0.25, 1e-12);
    const double nc = N(*w, -3.5, -3.5), tol = std::fabs(0.0001 * nc);

    // The bottom group reaches 10 per mille first: through (0.25, -3.5) and (-0.2, 10).
    EXPECT_NEAR(w->CalculateE2MaxGivenE1(1, 0, 0.25, -3.5, -0.25, -3.5, 10.0, 10.0), 11.5, 1e-12);
    EXPECT_NEAR(w->CalculateE2MaxGivenE1(1, 0, 0.25, -2.0, -0.25, -3.5, 5.0, 10.0), AtBottom(-2.0, -0.2, 5.0), 1e-12);

    // The bottom strain that carries N at a top strain of -3.5, and the moments of that plane.
    double e2 = 99.0, m1 = 0, m2 = 0;
    EXPECT_EQ(w->CalculateE2andMomGivenE1(1, -1500.0, nc, -3.5, &e2, &m1, &m2), 1);
    double n, c1, c2;
    w->InternalForces(1, -3.5, e2, &n, &c1, &c2);
    EXPECT_LT(std::fabs(n + 1500.0), tol);
    EXPECT_NEAR(m1, c1, 1e-9);
    // A tolerance of 0 is never met: the search gives up and says so; e2 stays as it was.
    m_boxes.clear();
    e2 = 99.0;
    EXPECT_EQ(w->CalculateE2andMomGivenE1(1, -1500.0, 0.0, -3.5, &e2, &m1, &m2), 0);
    EXPECT_EQ(e2, 99.0);
    EXPECT_EQ(Boxes(CStructure::GetString(3900)), 1);

    // The plane that carries N = 0 with the bottom group at its limit.
    double e1 = 0;
    EXPECT_EQ(w->CalculateMaxE1andE2GivenN(1, 0, 0.0, nc, -3.5, 10.0, 10.0, 0.0, &e1, &e2), 1);
    EXPECT_NEAR(e2, AtBottom(e1, -0.2, 10.0), 1e-9);
    EXPECT_LT(std::fabs(N(*w, e1, e2)), tol);

    // The largest curvature: under N = 0 the bars govern (the plane above); under -1500 the
    // concrete at -3.5 does, with the mean of the fibres no more compressive than eps c2 = -2.
    struct Row {
        double n;
    };
    for (const Row& r : {Row{0.0}, Row{-1500.0}}) {
        SCOPED_TRACE(r.n);
        double a = 99, b = 99;
        w->CalculateMaxCurvature(1, 0, r.n, -3.5, 10.0, 10.0, nc, 0.0, &a, &b);
        EXPECT_LT(std::fabs(N(*w, a, b) - r.n), tol);
        EXPECT_GE(a, -3.5);
        EXPECT_GE(a + b, 2.0 * -2.0 - 1e-9);
        EXPECT_LE(b, w->CalculateE2MaxGivenE1(1, 0, 0.25, a, -0.25, -3.5, 10.0, 10.0) + 1e-9);
    }
    // Without groups there is no tensile limit.
    w->GetTempReinfGroupList()->clear();
    EXPECT_EQ(w->CalculateE2MaxGivenE1(1, 0, 0.25, -3.5, -0.25, -3.5, 10.0, 10.0), 0.0);
}

}  // namespace
