// SOLVE, TRAFFIC and ANSOLVE of a traffic analysis from command text: a simply supported beam of
// 30 m with a traffic line of 20 positions per element, solved for its unit loads and evaluated
// into the results T .. T + 11 against beam theory; a sorted combination over the traffic load
// and the listings read them; the run's texts and failures reach the project's error file.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/TrafLine.h"
#include "command/tests/FrameFixture.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Beam of L = 30 m, rectangle 0.5 x 1.0 m, E = 30000 MPa: EI = 30e6 kN/m2 * 0.5 / 12 m4.
const double kL = 30.0, kQ = 9.0, kEI = 30000.0e3 * 0.5 / 12;
// Result rows of a traffic load: ML maximum and minimum.
const int kMLMax = 3, kMLMin = 9;

class TrafficSolveTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
        const char* lines[] = {
            "REFLINE, 0, 1, \"Beam sections\"",
            "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"",
            "NODE, 1, 31, 1, 0, 0, 0, 1.0",
            "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
            "BOUNDINS, 31, 0, 0, 0, 1, 1, 1, 0, 0",
            "ELEM, 1, 30, 1, 1, 2, 1",
            "ELSPINS, 1, 30, 1, 1, 0, 4",
            "DESGINS, 1, 30, 1, 0, 1, 0.5",
            "TRAFLINE, 1, 1, 30, 1, 20, 0, \"Lane\"",
            // Mid-span (element 15 at x/L 1) moves node 16.
            "TRAFDISP, 15, 1.0",
        };
        for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
    }
    // A lane load q alone (no concentrated loads, no eccentricity).
    void LaneLoad(int no) {
        ASSERT_EQ(Run("TRAFLOAD, " + std::to_string(no) + ", 1, 1, 1, 0, 0, 9.0, 0, 0, 0, 0, 0, \"Lane load\""), 0)
            << m_messages;
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    // Section forces of result `code`/`no` at an element section; false when none is stored.
    bool Forces(int code, int no, int element, double xOverL, double f[6]) {
        int ls = 0, lt = 0;
        return Store()->GetForce(code, no, element, xOverL, ls, lt, f) != 0;
    }
    double MidspanML(int code, int no) {
        double f[6] = {};
        EXPECT_TRUE(Forces(code, no, 15, 1.0, f)) << code << " " << no;
        return f[3];
    }
};

TEST_F(TrafficSolveTest, LaneLoadGivesTheMomentsAndDeflectionOfBeamTheory) {
    LaneLoad(20);
    ASSERT_EQ(Run("SOLVE, TRAFFIC"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    // Governing moments q a (L - a) / 2 at mid-span (from both sides), the quarter points and near a
    // support; the influence line is positive everywhere, so no section governs a hogging moment.
    struct Row {
        int element;
        double xOverL, a;
    } rows[] = {{15, 1.0, 15.0}, {16, 0.0, 15.0}, {8, 0.5, 7.5}, {23, 0.5, 22.5}, {1, 0.5, 0.5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.element) + " at x/L " + std::to_string(r.xOverL));
        double max[6] = {}, min[6] = {};
        ASSERT_TRUE(Forces(1, 20 + kMLMax, r.element, r.xOverL, max));
        ASSERT_TRUE(Forces(1, 20 + kMLMin, r.element, r.xOverL, min));
        const double hand = kQ * r.a * (kL - r.a) / 2;
        EXPECT_NEAR(max[3], hand, 0.005 * hand);
        EXPECT_EQ(min[3], 0.0);
    }
    EXPECT_NEAR(MidspanML(1, 20 + kMLMax), kQ * kL * kL / 8, 0.005 * kQ * kL * kL / 8);

    // Every position of the 600 is loaded for the mid-span maximum but the two end ones, whose
    // influence (x / 2 = 0.0125 kNm per kN/m over 0.05 m) stays below the 0.001 that loads nothing.
    std::string name;
    ASSERT_EQ(Store()->GetTrafTrackPosRes(1, 20, 15, 1.0, 1, kMLMax + 1, &name), 1);
    EXPECT_EQ(name, "0" + std::string(598, '1') + "0");
    // The arrangement of the mid-span maximum deflects mid-span by 5 q L4 / (384 EI), downwards.
    CDisplace d;
    ASSERT_EQ(Store()->NodeDisplaceInBase(0, 0, 0, 16, 1, 20 + kMLMax, &d), 1);
    const double sag = 5 * kQ * std::pow(kL, 4) / (384 * kEI);
    EXPECT_NEAR(d.GetUz(), -sag, 0.005 * sag);

    // The line holds its unit load cases again, their loads on the structure's own elements.
    CTrafLine* line = m_model->GetTrafLinePtr(1);
    ASSERT_EQ(line->GetLoadcaseList()->size(), 1200u);
    for (const auto& lc : *line->GetLoadcaseList())
        for (const auto& load : *lc->GetLoadList())
            ASSERT_EQ(load->GetStoredElemPtr(), m_model->GetElementPtr(load->GetElementNo())) << lc->GetLoadcaseNo();
    // No unit-load result reaches the structure's store.
    double f[6];
    EXPECT_FALSE(Forces(1, 1, 1, 0.5, f));
}

TEST_F(TrafficSolveTest, WithoutTrafficLoadsTheRunHasNothingToStore) {
    // SOLVE, ALL runs every type: a project without traffic must not fail on the traffic run.
    ASSERT_EQ(Run("SOLVE, TRAFFIC"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    EXPECT_EQ(m_model->GetTrafLinePtr(1)->GetLoadcaseList()->size(), 0u);
}

TEST_F(TrafficSolveTest, ASortedCombinationAndTheListingsReadTheTrafficResults) {
    LaneLoad(20);
    ASSERT_EQ(Run("SOLVE, TRAFFIC"), 0) << m_messages;
    ASSERT_EQ(Run("SORTCOMB, 1, ULS, TL, ADD, 20, 1.5, \"Traffic\""), 0) << m_messages;
    ASSERT_EQ(Run("CALCCOMB, 2"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    // Row r of the combination is 1.5 times row r of the traffic load (codes 21 .. 32).
    for (int r : {kMLMax, kMLMin}) {
        SCOPED_TRACE(r);
        double comb[6] = {}, own[6] = {};
        ASSERT_TRUE(Forces(21 + r, 1, 15, 1.0, comb));
        ASSERT_TRUE(Forces(1, 20 + r, 15, 1.0, own));
        for (int c = 0; c < 6; ++c) EXPECT_NEAR(comb[c], 1.5 * own[c], 1e-9) << c;
    }
    EXPECT_NEAR(MidspanML(21 + kMLMax, 1), 1.5 * kQ * kL * kL / 8, 0.005 * 1.5 * kQ * kL * kL / 8);

    // The listings of the sorted combinations and of the run statistics, written by OUTPUT.
    const fs::path dir = fs::temp_directory_path() / ("vexa_trafsolve_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string out = (dir / "traffic.lst").string();
    ASSERT_EQ(Run("OUTPUT, MODEL, 602, -1, 0, \"" + out + "\""), 0) << m_messages;
    ASSERT_EQ(Run("OUTPUT, MODEL, 710, -1, 0, 0, 0, 0, 0, 0, 0, APPEND, \"" + out + "\""), 0) << m_messages;
    std::string listing;
    ASSERT_TRUE(vx::ReadTextFile(out, listing));
    fs::remove_all(dir);
    EXPECT_NE(listing.find("     1  ULS    Add!       Traffic"), std::string::npos) << listing;
    EXPECT_NE(listing.find("              Tr.Lo. Fact\r\n                 20    1.500\r\n"), std::string::npos)
        << listing;
    // Six equations per node, two unit load cases per position.
    EXPECT_NE(listing.find("Number of DOFs          =   186\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Number of loadcases     =  1200\r\n"), std::string::npos) << listing;
}

TEST_F(TrafficSolveTest, AnsolveRunsATrafficCalculationGroupAndReplacesItsResults) {
    LaneLoad(20);
    ASSERT_EQ(Run("CALCGRP, 5, TRAFFIC, 20, 20, 1, \"Traffic\""), 0) << m_messages;
    ASSERT_EQ(Run("MODEL, 1, -1, 3, 1, 30, 1, \"Beam\""), 0) << m_messages;
    ASSERT_EQ(Run("ANALYSIS, 3, 1, 5, 0, \"Traffic run\""), 0) << m_messages;
    CAnalysis* an = m_model->GetAnalysisPtr(3);
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(an->GetAnType(), 2);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(Run("ANSOLVE, 3"), 0) << m_messages;
        EXPECT_EQ(m_messages, "");
        EXPECT_EQ(an->GetAnalysisStatus(), 1);
        EXPECT_NEAR(MidspanML(1, 20 + kMLMax), kQ * kL * kL / 8, 0.005 * kQ * kL * kL / 8);
    }
}

// The run's texts in the project's error file beside the document.
class TrafficRunTextTest : public TrafficSolveTest {
protected:
    void SetUp() override {
        TrafficSolveTest::SetUp();
        ASSERT_EQ(m_model->OpenErrFile(1), 1);
    }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    bool Holds(const std::string& log, const std::string& text) const { return log.find(text) != std::string::npos; }
    ScratchDocument m_doc{"vexa_trafrun"};
};

TEST_F(TrafficRunTextTest, HeadingProgressAndStatusOfATrafficRun) {
    LaneLoad(20);
    ASSERT_EQ(Run("SOLVE, TRAFFIC"), 0) << m_messages;
    const std::string log = ErrFile();
    const char* const texts[] = {
        "Type: Traffic.\r\n",
        "Building system matrices!\r\n",
        "Running traffic analysis!",
        "Calculating reaction forces: \nfor unit traffic loads.\r\n",
        "Calculating section forces: \n for unit traffic loads.\r\n",
        "Calculating max and min forces: \nfor traffic load no: 20  .\r\n",
        "Status: Completed, Duration: ",
    };
    size_t at = 0;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const size_t next = log.find(text, at);
        ASSERT_NE(next, std::string::npos) << log;
        at = next;
    }
    // No statistics for traffic.
    EXPECT_FALSE(Holds(log, "Eqation count:")) << log;
}

TEST_F(TrafficRunTextTest, FailuresReachTheErrorFileAndFailTheLine) {
    struct Row {
        const char* what;
        const char* line;  // a traffic load read at warning level 0, before the lane load
        const char* says;
    } rows[] = {
        {"a track of type 5", "TRAFLOAD, 8, 1, 1, 5, 0, 0, 9.0",
         "Traffic load no. 8: track 1 has type 5, which is not a traffic load model!\r\n"},
        {"a traffic line without positions", "TRAFLINE, 2, 1, 30, 1, 0\r\nTRAFLOAD, 8, 1, 2, 1, 0, 0, 9.0",
         "Traffic load no. 8: traffic line no. 2 has no load positions!\r\n"},
        {"a missing traffic line", "TRAFLOAD, 8, 1, 9, 1, 0, 0, 9.0",
         "Traffic load no. 8: traffic line no. 9 does not exist! The traffic load is skipped.\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        ASSERT_EQ(Run(r.line, 0), 0) << m_messages;
        LaneLoad(20);
        EXPECT_EQ(Run("SOLVE, TRAFFIC"), -2);
        EXPECT_TRUE(Says(r.says)) << m_messages;
        const std::string log = ErrFile();
        EXPECT_TRUE(Holds(log, r.says)) << log;
        EXPECT_TRUE(Holds(log, "Status: Failed!! ")) << log;
        // The failing load has no results; the load run before it (a run without a calculation
        // group takes the load cases from the tail) keeps its own.
        double f[6];
        for (int k = 0; k < 12; ++k) EXPECT_FALSE(Forces(1, 8 + k, 15, 1.0, f)) << k;
        EXPECT_NEAR(MidspanML(1, 20 + kMLMax), kQ * kL * kL / 8, 0.005 * kQ * kL * kL / 8);
    }
}

}  // namespace

namespace {

// The example command file: the same beam under a road track with two axles and a UIC 71 track.
class TrafficBeamExampleTest : public FrameFixture {};

TEST_F(TrafficBeamExampleTest, GoverningMidspanMomentsOfTheHandCalculation) {
    // A new project, as vexa-batch makes one: the default contents and nothing else.
    m_model->CreateDefaultContents(2, 0);
    const std::string file = std::string(VEXA_TEST_DATA) + "/../../examples/traffic-beam.inp";
    ASSERT_EQ(m_model->GetStructureCmd()->ReadCommandFile(file, &m_messages, 0), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    CMemResBase* store = m_model->GetMemResBasePtr();
    auto midspan = [&](int code, int no) {
        double f[6] = {};
        int ls = 0, lt = 0;
        EXPECT_NE(store->GetForce(code, no, 15, 1.0, ls, lt, f), 0) << code << " " << no;
        return f[3];
    };
    // Influence line x / 2 up to mid-span. Road: q L2 / 8 plus 300 kN at 15 m (7.5) and at
    // 13.8 m (6.9). UIC 71: 6,700 kNm from four axles of 250 kN at 13.4, 15.0, 16.6 and 18.2 m
    // (26.8 kNm per kN) and about 5,570 kNm from the 80 kN/m beside them; within 1 %.
    const double road = 9.0 * 900 / 8 + 300 * 7.5 + 300 * 6.9;  // 5332.5
    const double uic = 250 * 26.8 + 80 * 69.6;                  // 12268
    EXPECT_NEAR(midspan(1, 23), road, 0.005 * road);
    EXPECT_NEAR(midspan(1, 43), uic, 0.01 * uic);
    // The sorted combination adds 1.35 and 1.45 times the rows of the two traffic loads.
    EXPECT_NEAR(midspan(24, 1), 1.35 * midspan(1, 23) + 1.45 * midspan(1, 43), 1e-6);
}

}  // namespace
