// Traffic: unit load cases of a traffic line, road tracks (lane and concentrated loads), train
// models and their sweep, and the evaluation of a traffic load over a frame's design sections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "analysis/TrafEval.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "analysis/TrafWork.h"
#include "analysis/TrainLoad.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Traffic line records, made through TRAFLINE command lines as a user makes them.

class TrafLineRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        m_model = std::make_unique<CStructure>(2);
        const double lengths[] = {10.0, 6.0};
        for (int n = 1; n <= 2; ++n) {
            auto e = std::make_unique<CElement>(n);
            e->SetLength(lengths[n - 1]);
            e->SetNodeNo1(n);
            e->SetNodeNo2(n + 1);
            m_model->AddElement(std::move(e));
            m_model->AddNode(std::make_unique<CNode>(n, 0.0, 0.0, 0.0));
        }
        m_model->AddNode(std::make_unique<CNode>(3, 0.0, 0.0, 0.0));
        std::string messages;
        const std::string text = "TRAFLINE, 1, 1, 1, 1, 2, 0, \"Lane\"\r\nTRAFLINE, 1, 2, 2, 1, 3\r\n";
        ASSERT_EQ(m_model->CommandConvert(&text, &messages, 0), 0) << messages;
        m_line = m_model->GetTrafLinePtr(1);
        ASSERT_NE(m_line, nullptr);
    }
    void TearDown() override {
        m_model.reset();
        vx::SetMessageBoxHandler({});
    }
    std::unique_ptr<CStructure> m_model;
    CTrafLine* m_line = nullptr;
};

TEST_F(TrafLineRecordsTest, StationsDistancesAndUnitLoadCases) {
    // Twice: the second call leaves one set of unit load cases and positions.
    m_line->MakeTrafLineLoads(m_model.get(), nullptr);
    m_line->MakeTrafLineLoads(m_model.get(), nullptr);
    EXPECT_EQ(m_line->GetPosCount(), 5);
    const double stations[] = {2.5, 7.5, 11, 13, 15};
    const double widths[] = {5, 5, 2, 2, 2};
    ASSERT_EQ(m_line->GetTrafLoadDataList()->size(), 5u);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        const auto& d = (*m_line->GetTrafLoadDataList())[static_cast<size_t>(p)];
        EXPECT_EQ(d->GetTrafLoadULcNo(), 2 * p + 1);
        EXPECT_NEAR(d->GetAccumDist(), stations[p], 1e-12);
        EXPECT_NEAR(d->GetPosDist(), widths[p], 1e-12);
    }
    EXPECT_EQ((*m_line->GetTrafLineElemList())[0]->GetTrafLineElemAccPosNo(), 1);
    EXPECT_EQ((*m_line->GetTrafLineElemList())[1]->GetTrafLineElemAccPosNo(), 3);
    ASSERT_EQ(m_line->GetLoadcaseList()->size(), 10u);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ((*m_line->GetLoadcaseList())[static_cast<size_t>(n - 1)]->GetLoadcaseNo(), n);

    // Unit load case 3: -1.0 in Z at 7.5 m on element 1; 4: the unit moment there.
    struct Row {
        int lc, type, direction;
        double v1, x;
    } rows[] = {{3, 4, 3, -1.0, 7.5}, {4, 5, 5, 1.0, 7.5}, {9, 4, 3, -1.0, 5.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lc);
        CLoadcase* lc = (*m_line->GetLoadcaseList())[static_cast<size_t>(r.lc - 1)].get();
        ASSERT_EQ(lc->GetLoadList()->size(), 1u);
        const CLoad& load = *lc->GetLoadList()->front();
        EXPECT_EQ(load.GetElementNo(), r.lc <= 4 ? 1 : 2);
        EXPECT_EQ(load.GetType(), r.type);
        EXPECT_EQ(load.GetDirection(), r.direction);
        double v1, v2;
        load.GetLoadValues(&v1, &v2, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(v1, r.v1);
        EXPECT_NEAR(v2, r.x, 1e-12);
    }
    EXPECT_EQ(m_line->GetTrafLoadDataPtr(4), nullptr);
    EXPECT_EQ(m_line->CalcPosDistByLcNo(4), 0.0);
    EXPECT_DOUBLE_EQ(m_line->CalcDistToAccPosByLcNo(7), 13.0);
    EXPECT_DOUBLE_EQ(m_line->GetDistToLastPos(), 15.0);

    // A copy owns its own records with the same content.
    CTrafLine copy(*m_line);
    ASSERT_EQ(copy.GetLoadcaseList()->size(), 10u);
    EXPECT_NE(copy.GetLoadcaseList()->front().get(), m_line->GetLoadcaseList()->front().get());
    EXPECT_DOUBLE_EQ(copy.CalcDistToAccPosByLcNo(9), 15.0);
    m_line->DeleteTrafLineLoads();
    EXPECT_EQ(copy.GetLoadcaseList()->size(), 10u);
}

TEST_F(TrafLineRecordsTest, PositionsReadFromTheUnitLoadCases) {
    m_line->MakeTrafLineLoads(m_model.get(), nullptr);
    CTrafPositions pos;
    std::string error;
    ASSERT_TRUE(pos.Make(m_line, m_line->GetLoadcaseList(), &error)) << error;
    EXPECT_EQ(pos.GetULcCount(), 10);
    EXPECT_EQ(pos.GetPosCount(), 5);
    EXPECT_TRUE(pos.Ordered());
    EXPECT_DOUBLE_EQ(pos.LaneWidth(0), 5.0);
    EXPECT_DOUBLE_EQ(pos.LaneWidth(4), 2.0);
    EXPECT_DOUBLE_EQ(pos.Lo(2), 10.0);
    EXPECT_DOUBLE_EQ(pos.Hi(4), 16.0);
    // A load-case list that does not pair up is refused with its reason.
    CLoadcaseList odd;
    odd.push_back(std::make_unique<CLoadcase>(1, "x", 1));
    EXPECT_FALSE(pos.Make(m_line, &odd, &error));
    EXPECT_NE(error.find("Unit load case 1"), std::string::npos) << error;
}

TEST(TrafListingHeads, GroupTitlesAndColumns) {
    EXPECT_STREQ(TrafTrackGroupTitle(1), "Road and pedestrian loads:");
    EXPECT_STREQ(TrafTrackGroupTitle(6), "Road and pedestrian loads:");
    EXPECT_STREQ(TrafTrackGroupTitle(2), "Train load UIC71-type:");
    EXPECT_STREQ(TrafTrackGroupTitle(3), "Train load SW/0- or SW/2-type:");
    EXPECT_STREQ(TrafTrackGroupTitle(4), "Subway T-2000");
    EXPECT_EQ(TrafTrackGroupTitle(5), nullptr);
    EXPECT_STREQ(kTrafTrackValueHeads[CTrafTrack::V_Q].head, "Q");
    EXPECT_STREQ(kTrafTrackValueHeads[CTrafTrack::V_Q].unit, "[kN/m]");
    EXPECT_STREQ(kTrafTrackValueHeads[CTrafTrack::V_ECC_MIN].head, "EccMin");
}

// ---------------------------------------------------------------------------------------------
// Influence lines built directly: positions of equal width along a line, unit-load rows by hand.

struct Influence {
    CTrafPositions pos;
    std::unique_ptr<CTrafWork> work;
    Influence(int count, double width, int tracks = 1) {
        std::vector<double> st, w;
        for (int p = 0; p < count; ++p) {
            st.push_back((p + 0.5) * width);
            w.push_back(width);
        }
        pos.MakeDirect(st, w);
        work = std::make_unique<CTrafWork>(pos.GetULcCount(), tracks);
        work->Reset();
    }
    // Centric row of position p (0-based), eccentric row.
    double* F(int p) { return work->Force(2 * p + 1); }
    double* G(int p) { return work->Force(2 * p + 2); }
};

std::unique_ptr<CTrafTrack> Road(double eccMax, double eccMin, double q, double p1 = 0, double p2 = 0, double p3 = 0,
                                 double a = 0, double b = 0, int type = 1) {
    return std::make_unique<CTrafTrack>(1, 1, type, eccMax, eccMin, q, p1, p2, p3, a, b);
}

TEST(TrafRoadTrack, OnePositionTakesTheBetterEccentricity) {
    // d = 2; Fmin = f·d, Fmax = (f + 2g)·d; Q = 10.
    const double f[6] = {1.0, -2.0, 0.5, 3.0, 0.0, 0.0002};
    const double g[6] = {0.5, 1.5, 0.0, -1.0, 0.0, 0.0};
    Influence in(1, 2.0);
    for (int i = 0; i < 6; ++i) {
        in.F(0)[i] = f[i];
        in.G(0)[i] = g[i];
    }
    auto track = Road(2.0, 0.0, 10.0);
    ASSERT_EQ(EvaluateTrafTrack(*track, in.pos, 0, *in.work, false), 1);
    WriteTrafPosData(*in.work, 0, 10.0, 1);
    struct Row {
        int c;
        const char* maxName;  // "" when nothing loads the maximum
        const char* minName;
    } rows[] = {
        {0, "6", ""},   // Fmax 4 > Fmin 2
        {1, "6", "1"},  // Fmax 2 > 0; Fmin -4 the minimum
        {2, "1", ""},   // a tie goes to EccMin
        {3, "1", ""},   // Fmin 6 > Fmax 2; nothing negative
        {4, "", ""},    // no influence
        {5, "", ""},    // 0.0004 is below the 0.001 threshold
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.c);
        EXPECT_EQ(in.work->Name(0, r.c), r.maxName);
        EXPECT_EQ(in.work->Name(0, r.c + 6), r.minName);
        for (int m = 0; m < 2; ++m) {
            const std::string name = m == 0 ? r.maxName : r.minName;
            const double* sums = in.work->Sums(m == 0 ? r.c : r.c + 6);
            const double ecc = name == "6" ? 2.0 : 0.0;
            for (int i = 0; i < 6; ++i) {
                const double expected = name.empty() ? 0.0 : 10 * (f[i] + ecc * g[i]) * 2.0;
                EXPECT_NEAR(sums[i], expected, 1e-12) << "component " << i << (m ? " min" : " max");
            }
        }
    }
}

TEST(TrafRoadTrack, ConcentratedLoadsKeepTheirDistances) {
    // Positions 1.0 m apart, a peaked influence at position 10 (0-based 9): P2 = 100 must keep
    // A = 1.2 m from P1, so it lands two positions away; Q = 0 leaves only the axle forces.
    Influence in(20, 1.0);
    for (int p = 0; p < 20; ++p) in.F(p)[3] = 10.0 - std::fabs(p - 9.0);
    auto track = Road(0.0, 0.0, 0.0, 100, 100, 0, 1.2, 0);
    ASSERT_EQ(EvaluateTrafTrack(*track, in.pos, 0, *in.work, false), 1);
    WriteTrafPosData(*in.work, 0, 0.0, 1);
    // P1 at position 10 (lane 1 + P1 1 = code 2), P2 at position 8 (the first of 8 and 12 along the
    // line: lane 1 + P2 2 = code 3); positions the lane load marked alone read 0.
    EXPECT_EQ(in.work->Name(0, 3), "00000003020000000000");
    EXPECT_NEAR(in.work->Sums(3)[3], 100 * 10.0 + 100 * 8.0, 1e-9);
    // Type 6 with B = 3 m: P2 may stand within A less half a position and B.
    CTrafFound found = {};
    found[0][3][0] = 19;  // P1 at position 10 (centric number 19)
    struct Row {
        double b;
        std::vector<int> allowed;  // 0-based positions where P2 may stand
    } rows[] = {
        // Positions 1 m wide are no wider than B - A = 1.8: no tolerance, 1.2 <= distance <= 3.
        {3.0, {6, 7, 11, 12}},
        // B - A = 0.3 < 1 m: a tolerance of A/2 = 0.6: 0.6 <= distance <= 1.5.
        {1.5, {8, 10}},
        // B below A counts as A; B - A = 0 < 1 m gives the tolerance: 0.6 <= distance <= 1.2.
        {0.5, {8, 10}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.b);
        std::vector<int> allowed;
        for (int p = 0; p < 20; ++p)
            if (CheckDistConsTraf(in.pos, 1, 3, 0, 2 * p + 1, 1.2, r.b, found, 6)) allowed.push_back(p);
        EXPECT_EQ(allowed, r.allowed);
    }
}

TEST(TrafRoadTrack, PositiveInfluenceGivesAnEmptyMinimum) {
    Influence in(5, 1.0);
    for (int p = 0; p < 5; ++p) in.F(p)[1] = 1.0 + p;
    auto track = Road(1.0, -1.0, 5.0, 50);
    EvaluateTrafTrack(*track, in.pos, 0, *in.work, false);
    WriteTrafPosData(*in.work, 0, 5.0, 1);
    EXPECT_EQ(in.work->Name(0, 1), "11112");  // lane load everywhere (EccMin on a tie), P1 at the largest
    EXPECT_NEAR(in.work->Sums(1)[1], 5.0 * 15 + 50 * 5, 1e-12);
    EXPECT_EQ(in.work->Name(0, 7), "");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(in.work->Sums(7)[i], 0.0);
}

// ---------------------------------------------------------------------------------------------
// The 30 m simply supported beam: 30 elements of 1 m with 20 positions each; the midspan moment's
// influence line is x/2 up to midspan and (L - x)/2 beyond (kNm per kN, sagging positive).

struct Beam30 : Influence {
    Beam30() : Influence(600, 0.05) {
        for (int p = 0; p < 600; ++p) {
            const double x = (p + 0.5) * 0.05;
            F(p)[3] = x <= 15.0 ? x / 2 : (30.0 - x) / 2;
        }
    }
};

TEST(TrafHandCases, MidspanMomentOfASimplySupportedBeam) {
    struct Row {
        const char* what;
        std::unique_ptr<CTrafTrack> track;
        double expected, tolerance;
    };
    std::vector<Row> rows;
    rows.push_back({"lane load q L^2/8", Road(0, 0, 9.0), 9.0 * 900 / 8, 0.005});
    rows.push_back({"P1 = P2 = 300, A = 1.2, q = 9", Road(0, 0, 9.0, 300, 300, 0, 1.2, 0), 5332.5, 0.005});
    rows.push_back({"UIC 71", std::make_unique<CTrafTrack>(1, 1, 2, 0, 0, 80, 250, 0, 0, 1.6, 0), 12270, 0.01});
    for (Row& r : rows) {
        SCOPED_TRACE(r.what);
        Beam30 beam;
        ASSERT_EQ(EvaluateTrafTrack(*r.track, beam.pos, 0, *beam.work, false), 1);
        EXPECT_NEAR(beam.work->Sums(3)[3], r.expected, r.expected * r.tolerance);
        EXPECT_EQ(beam.work->Sums(9)[3], 0.0);  // no hogging anywhere
    }
}

// ---------------------------------------------------------------------------------------------
// Train models

TEST(TrainModels, LocationsAndCodes) {
    Influence in(10, 1.0);  // centres 0.5 .. 9.5, last 9.5
    std::vector<int> codes(21, 0);
    int skip = -1;
    CTrafTrack uic(1, 1, 2, 0, 0, 80, 250, 0, 0, 0.8, 0);
    // Step -1: the first axle A before the first centre.
    EXPECT_DOUBLE_EQ(TrainRefStation(uic, in.pos, -1), 0.5 - 0.8);
    EXPECT_DOUBLE_EQ(TrainRefStation(uic, in.pos, 7), 3.5);
    // Beyond the last centric number 19 the train moves on by half a width, then whole widths.
    EXPECT_DOUBLE_EQ(TrainRefStation(uic, in.pos, 21), 9.5 + 0.5);
    EXPECT_DOUBLE_EQ(TrainRefStation(uic, in.pos, 23), 9.5 + 1.5);
    // s0 = 5.5 (step 11): axles 5.5, 4.7, 3.9, 3.1; front 5.9, rear 2.7.
    ASSERT_EQ(CalcTrainLoad71(uic, in.pos, 11, codes.data(), &skip), 1);
    EXPECT_EQ(skip, 0);
    // Positions [0,1) [1,2) [2,3) hold Q (lo <= 2.7); [3,4) holds two axles (3.1, 3.9): code 3;
    // [4,5) one axle (4.7): code 2; [5,6) one (5.5): code 2; [6,7) and beyond: hi > 5.9: Q.
    const int expect[10] = {1, 1, 1, 3, 2, 2, 1, 1, 1, 1};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(codes[static_cast<size_t>(2 * p + 1)], expect[p]) << p;
    // The train leaves the line once its rear passes the last centre.
    EXPECT_EQ(CalcTrainLoad71(uic, in.pos, 19 + 2 * 13, codes.data(), &skip), 1);
    EXPECT_EQ(skip, 1);
    // The model of another type writes nothing.
    EXPECT_EQ(CalcTrainLoadSW(uic, in.pos, 11, codes.data(), &skip), 0);

    // SW: stretches of A = 3 with a gap B = 2, always loaded; step 11: s0 = 6 (centre 5.5 + 0.5):
    // (3, 6) and (-2, 1).
    CTrafTrack sw(1, 1, 3, 0, 0, 100, 0, 0, 0, 3.0, 2.0);
    ASSERT_EQ(CalcTrainLoadSW(sw, in.pos, 11, codes.data(), &skip), 1);
    const int expectSw[10] = {-1, 0, 0, -1, -1, -1, 0, 0, 0, 0};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(codes[static_cast<size_t>(2 * p + 1)], expectSw[p]) << p;

    // T-2000: length 12, A = 2, B = 6: h = 2; at s0 = 9.5 axles 9.5, 7.5, 3.5, 1.5; front 11.5, rear -0.5.
    CTrafTrack sub(1, 1, 4, 0, 0, 10, 100, 0, 12.0, 2.0, 6.0);
    ASSERT_EQ(CalcTrainLoadT2000(sub, in.pos, 19, codes.data(), &skip), 1);
    const int expectT[10] = {0, 2, 0, 2, 0, 0, 0, 2, 0, 2};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(codes[static_cast<size_t>(2 * p + 1)], expectT[p]) << p;
}

// The sweep as written out for one location at a time: every step, every position, O(N^2).
void DirectSweep(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work) {
    const int N = pos.GetULcCount();
    double ecc, q, p1;
    track.GetTrafTrackValues(nullptr, &ecc, &q, &p1, nullptr, nullptr, nullptr, nullptr);
    std::vector<int> codes(static_cast<size_t>(N) + 1), cmax(codes.size()), cmin(codes.size());
    for (int c = 0; c < 6; ++c) {
        double bestMax = 0.01, bestMin = -0.01;
        std::vector<int> keepMax, keepMin;
        for (int i = -1; i <= N + 100; i += 2) {
            int skip = 0;
            CalcTrainModel(track, pos, i, codes.data(), &skip);
            if (skip) continue;
            double smax = 0, smin = 0;
            for (int p = 0; p < pos.GetPosCount(); ++p) {
                const int n = pos.Centric(p);
                const double qd = pos.Width(n) * q, qe = qd * ecc;
                const double* f = work.Force(n);
                const double* fe = work.Force(n + 1);
                const double v = qd * f[c] + qe * fe[c];
                const int code = codes[static_cast<size_t>(n)];
                cmax[static_cast<size_t>(n)] = code == -1 ? 1 : code == 1 ? (v > 0 ? 1 : 0) : code;
                cmin[static_cast<size_t>(n)] = code == -1 ? 1 : code == 1 ? (v < 0 ? 1 : 0) : code;
                for (int m = 0; m < 2; ++m) {
                    const int k = m == 0 ? cmax[static_cast<size_t>(n)] : cmin[static_cast<size_t>(n)];
                    const double add = k == 1 ? v : k >= 2 ? (p1 * f[c] + p1 * ecc * fe[c]) * (k - 1) : 0.0;
                    (m == 0 ? smax : smin) += add;
                }
            }
            if (smax > bestMax) {
                bestMax = smax;
                keepMax = cmax;
            }
            if (smin < bestMin) {
                bestMin = smin;
                keepMin = cmin;
            }
        }
        for (int m = 0; m < 2; ++m) {
            const std::vector<int>& keep = m == 0 ? keepMax : keepMin;
            if (keep.empty()) continue;
            const int k = m == 0 ? c : c + 6;
            for (int p = 0; p < pos.GetPosCount(); ++p) {
                const int n = pos.Centric(p);
                const int code = keep[static_cast<size_t>(n)];
                if (!code) continue;
                work.Flags(t, k)[n - 1] = code;
                const double qd = pos.Width(n) * q, qe = qd * ecc;
                for (int i = 0; i < 6; ++i)
                    work.Sums(k)[i] += code == 1 ? qd * work.Force(n)[i] + qe * work.Force(n + 1)[i]
                                                 : (p1 * work.Force(n)[i] + p1 * ecc * work.Force(n + 1)[i]) * (code - 1);
            }
            work.Contributed(k) = 1;
        }
    }
}

TEST(TrainSweep, PrefixSumsAgreeWithTheDirectSweep) {
    std::mt19937 rng(20261213);
    std::uniform_real_distribution<double> u(-1.0, 1.0), wd(0.3, 2.5);
    const CTrafTrack tracks[] = {
        CTrafTrack(1, 1, 2, 0, 0.3, 80, 250, 0, 0, 1.6, 0),     // UIC 71
        CTrafTrack(1, 1, 2, 0, 0, 80, 250, 0, 0, 0.7, 0),       // axles closer than the positions
        CTrafTrack(1, 1, 3, 0, -0.2, 133, 0, 0, 0, 15, 5.3),    // SW/2
        CTrafTrack(1, 1, 3, 0, 0, 150, 0, 0, 0, 15, -20),       // overlapping stretches
        CTrafTrack(1, 1, 4, 0, 0.1, 10, 120, 0, 18.5, 2.1, 11.6),  // T-2000
    };
    for (int trial = 0; trial < 12; ++trial) {
        // Random widths and influence rows, and a symmetric line (ties between locations).
        const bool symmetric = trial % 4 == 3;
        const int count = 5 + static_cast<int>(rng() % 120);
        std::vector<double> st, w;
        double at = 0.0;
        for (int p = 0; p < count; ++p) {
            const double width = symmetric ? 0.5 : wd(rng);
            st.push_back(at + width / 2);
            w.push_back(width);
            at += width;
        }
        for (const CTrafTrack& track : tracks) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " type " << track.GetTrafType() << " A "
                                              << track.GetTrafTrackAdist());
            CTrafPositions pos;
            pos.MakeDirect(st, w);
            CTrafWork fast(pos.GetULcCount(), 1), direct(pos.GetULcCount(), 1);
            fast.Reset();
            direct.Reset();
            for (int n = 1; n <= pos.GetULcCount(); ++n)
                for (int i = 0; i < 6; ++i) {
                    const int mirror = pos.GetULcCount() + 1 - n + (n % 2 ? -1 : 1);  // same parity
                    const double v = symmetric && n > mirror ? fast.Force(mirror)[i] : u(rng) * (i + 1);
                    fast.Force(n)[i] = direct.Force(n)[i] = v;
                }
            ASSERT_EQ(CalcTrainTrafLoad(track, pos, 0, fast, false), 1);
            DirectSweep(track, pos, 0, direct);
            for (int k = 0; k < kTrafExtremes; ++k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(fast.Contributed(k), direct.Contributed(k));
                for (int i = 0; i < 6; ++i) EXPECT_NEAR(fast.Sums(k)[i], direct.Sums(k)[i], 1e-9);
                const std::vector<int> a(fast.Flags(0, k), fast.Flags(0, k) + pos.GetULcCount());
                const std::vector<int> b(direct.Flags(0, k), direct.Flags(0, k) + pos.GetULcCount());
                EXPECT_EQ(a, b);
            }
        }
    }
}

TEST(TrainSweep, APlateauKeepsTheFirstLocationWithTheBestValue) {
    // A torsion influence of one sign over the whole line: every location where the train stands
    // clear of the ends gives the same sum but for rounding.
    Influence fast(300, 0.25), direct(300, 0.25);
    for (int p = 0; p < 300; ++p) fast.G(p)[4] = direct.G(p)[4] = 0.5;
    CTrafTrack uic(1, 1, 2, 0, 0.2, 80, 250, 0, 0, 1.6, 0);
    ASSERT_EQ(CalcTrainTrafLoad(uic, fast.pos, 0, *fast.work, false), 1);
    DirectSweep(uic, direct.pos, 0, *direct.work);
    // The same extreme to rounding: every position Q loads gives 80·0.25·0.2·0.5 = 2 kNm.
    EXPECT_GT(fast.work->Sums(4)[4], 500.0);
    EXPECT_NEAR(fast.work->Sums(4)[4], direct.work->Sums(4)[4], 1e-9);
    EXPECT_EQ(fast.work->Contributed(10), 0);
}

TEST(TrainSweep, TrainsAddToTheDisplacementSums) {
    Influence in(40, 0.5);
    for (int p = 0; p < 40; ++p) {
        in.F(p)[3] = std::sin(3.14159 * (p + 0.5) / 40);
        in.work->Displ(2 * p + 1)[2] = -0.001 * in.F(p)[3];
    }
    CTrafTrack uic(1, 1, 2, 0, 0, 80, 250, 0, 0, 1.6, 0);
    ASSERT_EQ(CalcTrainTrafLoad(uic, in.pos, 0, *in.work, true), 1);
    // The displacement is -0.001 times the moment's influence everywhere, so also in the sums.
    EXPECT_GT(in.work->Sums(3)[3], 0.0);
    EXPECT_NEAR(in.work->DisplSums(3)[2], -0.001 * in.work->Sums(3)[3], 1e-12);
    // Only EccMin slots carry train codes.
    for (int n = 1; n < in.pos.GetULcCount(); n += 2) EXPECT_EQ(in.work->Flags(0, 3)[n], 0);
}

// ---------------------------------------------------------------------------------------------
// The evaluation over a frame: unit-load results put into the frame's traffic store by hand.

class TrafEvalFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        m_model = std::make_unique<CStructure>(2);
        // Two elements of 4 m, two positions each; design sections at x/L 0, 0.5, 1.
        for (int e = 1; e <= 2; ++e) {
            auto el = std::make_unique<CElement>(e);
            el->SetLength(4.0);
            for (double x : {0.0, 0.5, 1.0}) el->AddDesignSection(std::make_unique<CDesignSection>(x));
            m_model->AddElement(std::move(el));
        }
        auto* line = new CTrafLine(3, "Lane");
        for (int e = 1; e <= 2; ++e) {
            auto rec = std::make_unique<CTrafLineElem>(e, 2);
            rec->SetTrafLineElemLength(4.0);
            rec->SetTrafLineElemAccum(4.0 * (e - 1));
            line->AddTrafLineElem(std::move(rec));
        }
        m_model->AddTrafLine(std::unique_ptr<CTrafLine>(line));
        line->MakeTrafLineLoads(m_model.get(), nullptr);
        // The frame over the whole structure copies its elements with their design sections.
        m_frame = std::make_unique<CFrame>(m_model.get(), nullptr);
        m_frame->GetElementPtr(2)->GetDesignSection(1)->SetNodeDisplace(7);
        for (const auto& lc : *line->GetLoadcaseList())
            m_frame->GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(*lc));
        CMemResBase* temp = m_frame->MakeTrafResBase();
        for (int e = 1; e <= 2; ++e)
            for (double x : {0.0, 0.5, 1.0})
                for (int n = 1; n <= 8; ++n) {
                    double f[6] = {0, 0, 0, 0, 0, 0};
                    f[3] = n % 2 ? 0.5 * n * (e + x) : 0.0;  // a positive influence on ML
                    int ls = 0, lt = -1;
                    temp->SetForce(1, n, e, x, ls, lt, f);
                }
        for (int n = 1; n <= 8; ++n) {
            CDisplace d(n, 1, 7, 0, 0, n % 2 ? -0.01 * n : 0.0, 0, 0, 0);
            temp->SetDisplace(1, n, 7, &d);
        }
        m_load = std::make_unique<CTrafLoad>(20, 3, "LM1");
        m_load->AddTrafTrack(std::make_unique<CTrafTrack>(1, 1, 1, 0.5, 0.0, 9.0, 300, 0, 0, 1.2, 0));
    }
    void TearDown() override {
        m_frame.reset();
        m_model.reset();
        vx::SetMessageBoxHandler({});
    }
    std::unique_ptr<CStructure> m_model;
    std::unique_ptr<CFrame> m_frame;
    std::unique_ptr<CTrafLoad> m_load;
};

TEST_F(TrafEvalFrameTest, WritesTwelveResultSetsAtEveryDesignSection) {
    vx::CStaticText status;
    std::string errors;
    ASSERT_EQ(m_frame->CalcTrafSectForces(m_load.get(), &status, &errors), 1) << errors;
    EXPECT_EQ(m_frame->GetTrafResBasePtr(), nullptr);  // released after use
    EXPECT_EQ(status.GetWindowText(),
              "Processing section forces for:\r\nTraffic load no. :  20\r\nElement no.      :  2\r\n"
              "Section no.       :  3\r\nTrack no.         :  1");
    CMemResBase* store = m_model->GetMemResBasePtr();
    for (int e = 1; e <= 2; ++e)
        for (double x : {0.0, 0.5, 1.0})
            for (int k = 0; k < 12; ++k) {
                double f[6];
                int ls = 9, lt = 9;
                ASSERT_EQ(store->GetForce(1, 20 + k, e, x, ls, lt, f), 1) << e << " " << x << " " << k;
                EXPECT_EQ(ls, 0);
                EXPECT_EQ(lt, -1);
                std::string name;
                EXPECT_EQ(store->GetTrafTrackPosRes(1, 20, e, x, 1, k + 1, &name), 1);
                if (k == 3) {
                    // Lane load 9 kN/m on widths of 2 m over every position, P1 at the largest (n = 7).
                    double expected = 0.0;
                    for (int n = 1; n <= 7; n += 2) expected += 9.0 * 2.0 * 0.5 * n * (e + x);
                    expected += 300 * 0.5 * 7 * (e + x);
                    EXPECT_NEAR(f[3], expected, 1e-9);
                    EXPECT_EQ(name, "1112");
                } else {
                    EXPECT_EQ(f[3], 0.0);
                }
            }
    double f[6];
    int ls = 0, lt = 0;
    EXPECT_EQ(store->GetForce(1, 32, 1, 0.0, ls, lt, f), 0);
}

TEST_F(TrafEvalFrameTest, ADisplacementNodeGetsTwelveRecords) {
    std::string errors;
    ASSERT_EQ(m_frame->CalcTrafSectForces(m_load.get(), nullptr, &errors), 1) << errors;
    CMemResBase* store = m_model->GetMemResBasePtr();
    for (int k = 0; k < 12; ++k) {
        CDisplace d;
        ASSERT_EQ(store->GetDisplace(1, 20 + k, 7, &d), 1) << k;
        if (k == 3) {
            // Element 2, x/L 0.5: the arrangement of the ML maximum moves node 7 by the same sums.
            double expected = 0.0;
            for (int n = 1; n <= 7; n += 2) expected += 9.0 * 2.0 * -0.01 * n;
            expected += 300 * -0.01 * 7;
            EXPECT_NEAR(d.GetDisp(2), expected, 1e-12);
        }
    }
    CDisplace other;
    EXPECT_EQ(store->GetDisplace(1, 20, 8, &other), 0);
}

TEST_F(TrafEvalFrameTest, FailuresSayWhyAndReleaseTheStore) {
    struct Row {
        const char* what;
        int trackType;
        int lineNo;
        bool dropStore;
        const char* says;
    } rows[] = {
        {"unknown track type", 5, 3, false, "track 1 has type 5"},
        {"missing traffic line", 1, 4, false, "traffic line no. 4 does not exist"},
        {"no unit-load results", 1, 3, true, "no unit-load results"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        m_load->GetTrafTrackList()->front()->SetTrafType(r.trackType);
        m_load->SetTrafLineNo(r.lineNo);
        if (r.dropStore) m_frame->DeleteTrafResBase();
        std::string errors;
        EXPECT_EQ(m_frame->CalcTrafSectForces(m_load.get(), nullptr, &errors), 0);
        EXPECT_NE(errors.find(r.says), std::string::npos) << errors;
        EXPECT_EQ(m_frame->GetTrafResBasePtr(), nullptr);
        // Nothing is written for a failure at the first section.
        double f[6];
        int ls = 0, lt = 0;
        EXPECT_EQ(m_model->GetMemResBasePtr()->GetForce(1, 20, 1, 0.0, ls, lt, f), 0);
    }
}

TEST_F(TrafEvalFrameTest, MissingUnitLoadResultsAtASectionFail) {
    // Without the results of unit load case 8 the first section cannot be evaluated.
    m_frame->GetTrafResBasePtr()->DeleteCalcLoadcaseResults(0, 0, 8);
    std::string errors;
    EXPECT_EQ(m_frame->CalcTrafSectForces(m_load.get(), nullptr, &errors), 0);
    EXPECT_NE(errors.find("unit-load section forces missing at element 1, X/L=0.000"), std::string::npos) << errors;
}

}  // namespace
