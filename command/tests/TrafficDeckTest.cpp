// A continuous deck of 25 + 35 + 25 m of 1 m elements under a lane of 9 kN/m and three axles of
// 250 kN at least 1.2 m apart, solved with SOLVE, TRAFFIC from command text, against influence
// lines written by hand (the three-moment equation for a unit load at each of the line's
// positions): the envelopes of the bending moment, the shear force and a pier's reaction; the same
// deck numbered from its other end (its mirror image) and its line given backwards give the same
// envelopes. A deck on posts, with a slave node, eccentric tracks, a variable-distance track, a
// train and a displacement node gives the same results from its flexibility (SOLVE, TRAFFIC) as
// from a solution of every unit load stored and read back; a long evaluation tells its progress.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/Frame.h"
#include "command/tests/FrameFixture.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "platform/Clock.h"
#include "platform/Progress.h"

namespace {

constexpr double kSupport[4] = {0.0, 25.0, 60.0, 85.0};
constexpr double kQ = 9.0, kP = 250.0, kA = 1.2, kWidth = 0.1;
constexpr int kT = 101;
// Result rows of traffic load kT: component c is row c (maximum) and c + 6 (minimum).
constexpr int kPN = 2, kML = 3, kPZ = 2;

// The support moments M_B and M_C (kNm, hogging negative) of a unit downward load at X:
// Clapeyron's equation at B and C, M_A = M_D = 0.
void SupportMoments(double X, double* mb, double* mc) {
    const double L1 = kSupport[1] - kSupport[0], L2 = kSupport[2] - kSupport[1], L3 = kSupport[3] - kSupport[2];
    double r1 = 0.0, r2 = 0.0;
    if (X < kSupport[1]) {
        const double a = X, b = L1 - a;
        r1 += a * b * (L1 + a) / L1;
    } else if (X < kSupport[2]) {
        const double a = X - kSupport[1], b = L2 - a;
        r1 += a * b * (L2 + b) / L2;
        r2 += a * b * (L2 + a) / L2;
    } else {
        const double a = X - kSupport[2], b = L3 - a;
        r2 += a * b * (L3 + b) / L3;
    }
    // [2 (L1 + L2), L2; L2, 2 (L2 + L3)] [M_B; M_C] = [-r1; -r2]
    const double a11 = 2 * (L1 + L2), a12 = L2, a22 = 2 * (L2 + L3), det = a11 * a22 - a12 * a12;
    *mb = (-r1 * a22 + r2 * a12) / det;
    *mc = (-r2 * a11 + r1 * a12) / det;
}

// The span of the element that covers [x0, x0 + 1] and the support moments at its ends.
struct Span {
    double left, right, ml, mr;
};
Span SpanOf(double x0, double X) {
    double mb = 0.0, mc = 0.0;
    SupportMoments(X, &mb, &mc);
    const double m[4] = {0.0, mb, mc, 0.0};
    int i = 0;
    while (i < 2 && x0 + 0.5 > kSupport[i + 1]) ++i;
    return {kSupport[i], kSupport[i + 1], m[i], m[i + 1]};
}

// Influence of a unit downward load at X on the section at xs of the element starting at x0:
// the bending moment ML (sagging positive) and the shear PN (minus the moment's slope along X).
double MomentAt(double x0, double xs, double X) {
    const Span s = SpanOf(x0, X);
    const double L = s.right - s.left, t = (xs - s.left) / L;
    double m0 = 0.0;
    if (X > s.left && X < s.right) {
        const double a = X - s.left, b = L - a;
        m0 = xs - s.left <= a ? b * (xs - s.left) / L : a * (s.right - xs) / L;
    }
    return m0 + s.ml * (1 - t) + s.mr * t;
}
double ShearAt(double x0, double xs, double X) {
    const Span s = SpanOf(x0, X);
    const double L = s.right - s.left;
    double v0 = 0.0;
    if (X > s.left && X < s.right) v0 = xs < X ? (s.right - X) / L : -(X - s.left) / L;
    return -(v0 + (s.mr - s.ml) / L);
}
// The upward reaction of support B (X = 25) under a unit downward load at X.
double ReactionB(double X) {
    double mb = 0.0, mc = 0.0;
    SupportMoments(X, &mb, &mc);
    const double L1 = kSupport[1] - kSupport[0], L2 = kSupport[2] - kSupport[1];
    double simple = 0.0;
    if (X < kSupport[1])
        simple = X / L1;
    else if (X < kSupport[2])
        simple = (kSupport[2] - X) / L2;
    return simple - mb / L1 + (mc - mb) / L2;
}

// The hand envelope of an influence line on the line's positions (the centres of ten parts of
// every element of 1 m): the lane on every position of the sign sought, P1 at the best position,
// P2 at the best 1.2 m or more from it, P3 at the best 1.2 m or more from both.
double Envelope(const std::vector<double>& eta, bool maximum) {
    const double sign = maximum ? 1.0 : -1.0;
    double lane = 0.0;
    for (double e : eta)
        if (sign * e * kWidth > 0.001) lane += kQ * kWidth * e;
    std::vector<int> placed;
    double axles = 0.0;
    for (int j = 0; j < 3; ++j) {
        int best = -1;
        for (int p = 0; p < static_cast<int>(eta.size()); ++p) {
            bool clear = true;
            for (int other : placed) clear = clear && std::fabs(p - other) * kWidth >= kA - 1e-9;
            if (clear && sign * kP * eta[p] > 0.001 && (best < 0 || sign * eta[p] > sign * eta[best])) best = p;
        }
        if (best < 0) continue;
        placed.push_back(best);
        axles += kP * eta[best];
    }
    return lane + axles;
}

// Positions of the line over elements 1 .. 85 along X: the centre of each tenth of an element.
double PositionX(int p) { return (p + 0.5) * kWidth; }
constexpr int kPositions = 850;

std::string DeckLines(bool mirrored, const std::string& trafline) {
    // The mirror numbers the same deck from X = 85: node k at 85 - (k - 1), element e from node e
    // to e + 1 running against X, the fixed bearing at X = 85.
    const std::string nodes = mirrored ? "NODE, 1, 86, 1, 85, 0, 0, -1.0\r\n" : "NODE, 1, 86, 1, 0, 0, 0, 1.0\r\n";
    const int ends[4] = {1, 26, 61, 86};
    std::string text = "REFLINE, 0, 1, \"Sections\"\r\nSECTINS, 1, 3, 35000, 0.2, 5.0, 1.5, \"Deck\"\r\n" + nodes;
    for (int i = 0; i < 4; ++i)
        text += "BOUNDINS, " + std::to_string(ends[i]) + ", 0, 0, " + (i == 0 ? "1" : "0") + ", 1, 1, 1, 0, 0\r\n";
    text += "ELEM, 1, 85, 1, 1, 2, 1\r\nELSPINS, 1, 85, 1, 1, 0, 4\r\nDESGINS, 1, 85, 1, 0, 1, 0.5\r\n" + trafline +
            "\r\nTRAFLOAD, 101, 1, 1, 1, 0, 0, 9, 250, 250, 250, 1.2, 1.2, \"Road\"\r\nSOLVE, TRAFFIC\r\n";
    return text;
}

class TrafficDeckTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    // Row k of traffic load kT at element e, x/L.
    std::vector<double> Row(int e, double x, int k) {
        double f[6] = {};
        int ls = 0, lt = 0;
        EXPECT_EQ(Store()->SectionForceInBase(0, BASE_GET, m_model->GetNo(), e, x, 1, kT + k, ls, lt, f), 1)
            << e << " " << x << " " << k;
        return std::vector<double>(f, f + 6);
    }
    // Every row of every design section of elements 1 .. 85: (element, x/L index, row) -> forces.
    std::map<std::tuple<int, int, int>, std::vector<double>> Rows() {
        std::map<std::tuple<int, int, int>, std::vector<double>> rows;
        for (int e = 1; e <= 85; ++e)
            for (int s = 0; s < 3; ++s)
                for (int k = 0; k < 12; ++k) rows[{e, s, k}] = Row(e, 0.5 * s, k);
        return rows;
    }
};

TEST_F(TrafficDeckTest, EnvelopesFollowTheHandInfluenceLines) {
    ASSERT_EQ(Run(DeckLines(false, "TRAFLINE, 1, 1, 85, 1, 10, 0, \"Lane\"")), 0) << m_messages;
    // Sections of span 1, the middle span and span 3, at element ends and midpoints; each value
    // within 1e-6 kN or kNm of the hand figure (the elements are exact for point loads).
    for (int e : {1, 6, 13, 25, 26, 30, 43, 55, 60, 61, 73, 85})
        for (int s = 0; s < 3; ++s) {
            const double x = 0.5 * s, x0 = e - 1.0, xs = x0 + x;
            SCOPED_TRACE("element " + std::to_string(e) + " x/L " + std::to_string(x));
            std::vector<double> moment(kPositions), shear(kPositions);
            for (int p = 0; p < kPositions; ++p) {
                moment[p] = MomentAt(x0, xs, PositionX(p));
                shear[p] = ShearAt(x0, xs, PositionX(p));
            }
            EXPECT_NEAR(Row(e, x, kML)[kML], Envelope(moment, true), 1e-6);
            EXPECT_NEAR(Row(e, x, kML + 6)[kML], Envelope(moment, false), 1e-6);
            EXPECT_NEAR(Row(e, x, kPN)[kPN], Envelope(shear, true), 1e-6);
            EXPECT_NEAR(Row(e, x, kPN + 6)[kPN], Envelope(shear, false), 1e-6);
        }
    // The midspan of span 1 with the three axles 1.2 m apart around it (4176.40 kNm at positions
    // 0.05 m from the section; 4181.6 with an axle on it).
    EXPECT_NEAR(Row(13, 0.5, kML)[kML], 4176.40, 0.005);
    // Pier B's support force (the stored reaction acts on the structure: its sign reversed).
    std::vector<double> reaction(kPositions);
    for (int p = 0; p < kPositions; ++p) reaction[p] = ReactionB(PositionX(p));
    for (int k : {kPZ, kPZ + 6}) {
        double r[6] = {};
        ASSERT_EQ(Store()->NodeReactionInBase(0, BASE_GET, m_model->GetNo(), 26, 1, kT + k, r), 1);
        EXPECT_NEAR(-r[kPZ], Envelope(reaction, k == kPZ), 1e-6) << k;
    }
}

TEST_F(TrafficDeckTest, MirrorImageAndBackwardLineGiveTheSameEnvelopes) {
    ASSERT_EQ(Run(DeckLines(false, "TRAFLINE, 1, 1, 85, 1, 10, 0, \"Lane\"")), 0) << m_messages;
    const auto forward = Rows();
    ASSERT_EQ(Run("TRAFLINE, 2, 85, 1, -1, 10, 0, \"Back\"\r\n"
                  "TRAFLOAD, 121, 1, 2, 1, 0, 0, 9, 250, 250, 250, 1.2, 1.2, \"Back\"\r\nSOLVE, TRAFFIC\r\n"),
              0)
        << m_messages;
    for (const auto& [key, row] : forward) {
        const auto [e, s, k] = key;
        double f[6] = {};
        int ls = 0, lt = 0;
        ASSERT_EQ(Store()->SectionForceInBase(0, BASE_GET, m_model->GetNo(), e, 0.5 * s, 1, 121 + k, ls, lt, f), 1);
        // At the deck's centre symmetric arrangements tie, and the first along each line is taken:
        // the governed force is the same, its companions are the mirror arrangement's.
        const bool centre = e == 43 && s == 1;
        for (int i = 0; i < 6; ++i)
            if (!centre || i == k % 6) {
                EXPECT_NEAR(f[i], row[i], 1e-6) << e << " " << s << " " << k << " " << i;
            }
    }
    // The same deck numbered from its other end: element e stands where element e stood mirrored,
    // and the mirror turns both the slope of the moment and the element's way along X, so its
    // moments and its shears (minus the slope along the element) are what they were.
    SetUp();
    ASSERT_EQ(Run(DeckLines(true, "TRAFLINE, 1, 1, 85, 1, 10, 0, \"Lane\"")), 0) << m_messages;
    for (int e = 1; e <= 85; ++e)
        for (int s = 0; s < 3; ++s) {
            const double x = 0.5 * s;
            SCOPED_TRACE("element " + std::to_string(e) + " x/L " + std::to_string(x));
            EXPECT_NEAR(Row(e, x, kML)[kML], forward.at({e, s, kML})[kML], 1e-6);
            EXPECT_NEAR(Row(e, x, kML + 6)[kML], forward.at({e, s, kML + 6})[kML], 1e-6);
            EXPECT_NEAR(Row(e, x, kPN)[kPN], forward.at({e, s, kPN})[kPN], 1e-6);
            EXPECT_NEAR(Row(e, x, kPN + 6)[kPN], forward.at({e, s, kPN + 6})[kPN], 1e-6);
        }
}

TEST_F(TrafficDeckTest, AGoverningPositionIsDrawnAsItsLaneAndAxles) {
    ASSERT_EQ(Run(DeckLines(false, "TRAFLINE, 1, 1, 85, 1, 10, 0, \"Lane\"")), 0) << m_messages;
    // The view settings of the largest moment at the midspan of span 1: they name no loads to
    // plot, so the traffic load's loads are shown as the traffic-position plot shows them.
    CFrameDrawAtt settings;
    ASSERT_TRUE(settings.Read("OrderedPlotType = 5\nTrafPosToPlot = 101 1 13 0.5 4\n"));
    settings.ShowLoadsOfTrafficPositions();
    EXPECT_EQ(settings.GetShowLoad(), 1);
    ASSERT_EQ(settings.GetLoadsToPlotList()->size(), 1u);
    EXPECT_EQ(settings.GetLoadsToPlotList()->front()->GetLoadcaseNo(), kT);
    CFrame frame(m_model.get(), &settings);
    frame.LoadResults();
    const CLoadcase* lc = frame.GetLoadcasePtr(kT);
    ASSERT_NE(lc, nullptr);
    // The three axles at their governing positions (X = 11.25, 12.45, 13.65: 1.2 m apart about the
    // section at 12.5) and the lane over spans 1 and 3 only, where the moment's influence is
    // positive.
    std::vector<double> axles;
    bool laneOnSpan2 = false, laneOnSpan1 = false;
    for (const auto& load : *const_cast<CLoadcase*>(lc)->GetLoadList()) {
        double v1 = 0, v2 = 0, v3 = 0, v4 = 0;
        load->GetLoadValues(&v1, &v2, &v3, &v4);
        const double x0 = load->GetElementNo() - 1.0;
        if (load->GetType() == 4) {
            EXPECT_DOUBLE_EQ(v1, -kP);
            axles.push_back(x0 + v2);
        } else if (load->GetType() == 13) {
            EXPECT_DOUBLE_EQ(v1, -kQ);
            laneOnSpan1 = laneOnSpan1 || x0 < 25.0;
            laneOnSpan2 = laneOnSpan2 || (x0 >= 25.0 && x0 < 60.0);
        }
    }
    std::sort(axles.begin(), axles.end());
    ASSERT_EQ(axles.size(), 3u);
    EXPECT_NEAR(axles[0], 11.25, 1e-9);
    EXPECT_NEAR(axles[1], 12.45, 1e-9);
    EXPECT_NEAR(axles[2], 13.65, 1e-9);
    EXPECT_TRUE(laneOnSpan1);
    EXPECT_FALSE(laneOnSpan2);
}

// A deck on posts (their bases far from their bearings in the numbering), one post's top a slave of
// the deck with an offset, hinges at the post tops, design sections on the posts, a spring bearing
// at midspan (its force the reaction of node 16), a displacement node, a road track off the line,
// a variable-distance track and a UIC 71 train.
const char* const kPostDeck =
    "REFLINE, 0, 1, \"Sections\"\r\nSECTINS, 1, 3, 35000, 0.2, 5.0, 1.5, \"Deck\"\r\n"
    "SECTINS, 2, 3, 35000, 0.2, 2.0, 2.0, \"Post\"\r\n"
    "NODE, 1, 31, 1, 0, 0, 0, 1.0\r\n"
    "NODE, 1001, 0, 0, 0, 0, -3\r\nNODE, 1002, 0, 0, 10, 0, -3\r\nNODE, 1003, 0, 0, 22, 0, -3\r\n"
    "NODE, 2002, 0, 0, 10, 0, -0.5\r\n"
    "BOUNDINS, 1001, 1003, 1, 1, 1, 1, 1, 1, 1\r\nBOUNDINS, 2002, 0, 0, 11, 0\r\n"
    "BOUNDINS, 31, 0, 0, 0, 1, 1, 1, 0, 0\r\n"
    "ELEM, 1, 30, 1, 1, 2, 1\r\nELEM, 1001, 0, 0, 1001, 1\r\nELEM, 1002, 0, 0, 1002, 2002\r\n"
    "ELEM, 1003, 0, 0, 1003, 23\r\nJOINT, 1001, 1003, 1, 0, 11\r\n"
    "ELSPINS, 1, 30, 1, 1, 0, 4\r\nELSPINS, 1001, 1003, 1, 2, 0, 4\r\n"
    "DESGINS, 1, 30, 1, 0, 1, 0.5\r\nDESGINS, 1001, 1003, 1, 0, 1, 0.5\r\nTRAFDISP, 5, 1.0\r\n"
    "SECTINS, 3, 20, 0, 0, 5e4, 2e5, 5e4, \"Bearing\"\r\nNODE, 3016, 0, 0, 15, 0, -1\r\n"
    "BOUNDINS, 3016, 0, 0, 1, 1, 1, 1, 1, 1\r\nELEM, 3016, 0, 0, 16, 3016\r\nELSPINS, 3016, 0, 0, 3, 0, 4\r\n"
    "TRAFLINE, 1, 1, 30, 1, 4, 0, \"Lane\"\r\n"
    "TRAFLOAD, 101, 1, 1, 1, 1.5, -0.5, 9, 300, 200, 100, 1.2, 2.0, \"LM1\"\r\n"
    "TRAFLOAD, 101, 2, 1, 6, 0.5, 0.0, 3, 150, 150, 0, 1.2, 2.4, \"LM1\"\r\n"
    "TRAFLOAD, 121, 1, 1, 2, 0, 0.3, 80, 250, 0, 0, 1.6, 0, \"UIC\"\r\n";

// Every result the evaluation writes: the rows of every design section, the displacements of the
// displacement node, the reactions of every support, the governing positions of every track.
struct Results {
    std::map<std::string, std::vector<double>> values;
    std::map<std::string, std::string> names;
};
Results Gather(CStructure& s) {
    Results r;
    CMemResBase* store = s.GetMemResBasePtr();
    for (int T : {101, 121})
        for (int k = 0; k < 12; ++k) {
            const std::string tag = std::to_string(T + k) + "/";
            for (CElement* e : *s.GetElementList())
                for (int i = 0; CDesignSection* ds = e->GetDesignSection(i); ++i) {
                    double f[6] = {};
                    int ls = 0, lt = 0;
                    if (store->SectionForceInBase(0, BASE_GET, s.GetNo(), e->GetNo(), ds->GetXoverL(), 1, T + k, ls, lt,
                                                  f))
                        r.values[tag + std::to_string(e->GetNo()) + "/" + std::to_string(i)].assign(f, f + 6);
                    for (int track : {1, 2}) {
                        std::string text;
                        if (store->TrafTrackPosResInBase(0, BASE_GET, s.GetNo(), e->GetNo(), ds->GetXoverL(), T, track,
                                                         k + 1, &text))
                            r.names[tag + std::to_string(e->GetNo()) + "/" + std::to_string(i) + "/" +
                                    std::to_string(track)] = text;
                    }
                }
            CDisplace d;
            if (store->NodeDisplaceInBase(0, BASE_GET, s.GetNo(), 6, 1, T + k, &d))
                for (int i = 0; i < 6; ++i) r.values[tag + "u6"].push_back(d.GetDisp(i));
            for (int node : {1001, 1002, 1003, 31, 16, 3016}) {
                double R[6] = {};
                if (store->NodeReactionInBase(0, BASE_GET, s.GetNo(), node, 1, T + k, R))
                    r.values[tag + "r" + std::to_string(node)].assign(R, R + 6);
            }
        }
    return r;
}

TEST_F(TrafficDeckTest, FlexibilityGivesWhatASolutionPerUnitLoadGives) {
    ASSERT_EQ(Run(std::string(kPostDeck) + "SOLVE, TRAFFIC\r\n"), 0) << m_messages;
    const Results influence = Gather(*m_model);
    ASSERT_GT(influence.values.size(), 24u * 95u);
    ASSERT_FALSE(influence.names.empty());
    // The spring bearing's force is the reaction of the node it supports (Max-PZ: case 103).
    ASSERT_EQ(influence.values.count("103/r16"), 1u);
    EXPECT_GT(std::fabs(influence.values.at("103/r16")[2]), 1.0);

    // The same evaluation from every unit load solved, its displacements, reactions and section
    // forces stored in the frame's traffic store and read back section by section.
    CFrame frame(m_model.get(), nullptr);
    frame.SetBatch(1);
    frame.SetAnType(AN_TRAFFIC);
    for (auto& e : *frame.GetElementList()) {
        std::string why;
        ASSERT_EQ(e->Update(m_model.get(), AN_TRAFFIC, 0, &why), 1) << why;
    }
    for (int T : {101, 121}) {
        CTrafLoad* load = m_model->GetTrafLoadPtr(T);
        CTrafLine* line = m_model->GetTrafLinePtr(load->GetTrafLineNo());
        line->MakeTrafLineLoads(m_model.get(), load);
        CLoadcaseList cases;
        for (const auto& lc : *line->GetLoadcaseList()) cases.push_back(std::make_unique<CLoadcase>(*lc));
        frame.SetLoadcaseList(std::move(cases));
        frame.UpdatePointers(0);
        ASSERT_EQ(frame.RunSystemAnalysis(nullptr), 1);
        ASSERT_EQ(frame.CalcReactionForces(), 1);
        ASSERT_EQ(frame.CalcSectionForces(), 1);
        std::string errors;
        ASSERT_EQ(frame.CalcTrafSectForces(load, nullptr, &errors), 1) << errors;
    }
    const Results solved = Gather(*m_model);
    ASSERT_EQ(solved.values.size(), influence.values.size());
    // Within 1e-9 of the largest value of each row: the two ways round only differently.
    for (const auto& [key, row] : influence.values) {
        const std::vector<double>& other = solved.values.at(key);
        double scale = 1.0;
        for (double v : row) scale = std::max(scale, std::fabs(v));
        for (size_t i = 0; i < row.size(); ++i) EXPECT_NEAR(other[i], row[i], 1e-9 * scale) << key << " " << i;
    }
    EXPECT_EQ(solved.names, influence.names);
}

// A tick source that moves on by a second each time it is read.
class RunningTicks : public vx::CTickSource {
public:
    std::int64_t Now() override { return m_now += 1000; }
    void WaitUntil(std::int64_t ms) override {
        if (ms > m_now) m_now = ms;
    }

private:
    std::int64_t m_now = 0;
};

TEST_F(TrafficDeckTest, ALongEvaluationTellsItsProgress) {
    RunningTicks ticks;
    vx::CTickSource* before = vx::SetTickSource(&ticks);
    std::vector<std::pair<std::string, bool>> lines;
    vx::ProgressLineHandler shown =
        vx::SetProgressLineHandler([&](const std::string& line, bool last) { lines.emplace_back(line, last); });
    const int result = Run(std::string(kPostDeck) + "SOLVE, TRAFFIC\r\n");
    vx::SetProgressLineHandler(std::move(shown));
    vx::SetTickSource(before);
    ASSERT_EQ(result, 0) << m_messages;
    // Quiet for three seconds, then a line a second (every section takes a second here), closed
    // by one line for each traffic load (SOLVE takes them from the last).
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front().first, "traffic load 121: 3 of 99 design sections (3 %), 3 s");
    EXPECT_FALSE(lines.front().second);
    std::vector<std::string> closing;
    for (const auto& [line, last] : lines)
        if (last) closing.push_back(line.substr(0, line.find(" in ")));
    EXPECT_EQ(closing, (std::vector<std::string>{"traffic load 121: 99 design sections evaluated",
                                                 "traffic load 101: 99 design sections evaluated"}));
    EXPECT_TRUE(lines.back().second);
}

}  // namespace
