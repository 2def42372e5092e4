// The wind buffeting analysis as a user runs it: eigenmodes by SOLVE, EIGEN, wind areas by
// WINDFACT, a DYNWIND load case (with or without a WINDSPEC spectrum) and SOLVE, DYNWIND; the
// modal response against the frequency integral taken here, the mode record, the texts of
// left-out modes and failed load cases, and the summary that heads the load case's results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "command/tests/FrameFixture.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/WindSpectra.h"
#include "platform/MathConst.h"
#include "reports/FrameResOrder.h"
#include "reports/ListServer.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

using vx::kTwoPi;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares with a golden file; on a difference the text made is left in the test's temporary
// folder for a look.
void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string golden = ReadFile(std::string(VEXA_TEST_DATA) + "/golden/" + name);
    EXPECT_EQ(text, golden) << name;
    if (text != golden) std::ofstream(testing::TempDir() + name, std::ios::binary) << text;
}

class WindCommandTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(m_model->OpenErrFile(1), 1);
        ASSERT_EQ(Run("REFLINE, 0, 1, \"Sections\""), 0) << m_messages;
        m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    void Lines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
    }
    // A vertical cantilever of 20 m (node 1 held) with 10 t at its top, node 2, and a 0.1 m top
    // element above it (the mass is that element's); stiffer about one axis, so that mode 1 sways along X alone and mode 2 along Y. The
    // drag D acts only on the top element, for wind along either local axis.
    void Mast(int modes) {
        Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.04, 0.05, 0.01", "NODE, 1, 2, 1, 0, 0, 0, 0, 0, 20",
               "NODE, 3, 3, 1, 0, 0, 20.1", "BOUNDINS, 1, 1, 1, 1, 1, 1, 1, 1, 1", "ELEM, 1, 1, 1, 1, 2",
               "ELEM, 2, 2, 1, 2, 3", "ELSPINS, 1, 2, 1, 1, 0, 4", "DESGINS, 1, 2, 1, 0, 1, 0.5",
               "MASS, 2, 2, 1, 4, 0, 10, 0", "SOLVE, EIGEN, " + std::to_string(modes),
               "WINDFACT, 2, 2, 1, 1.5, 0, 0, 0, 0, 1.5, 0, 0, 0, 0"});
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    CDisplace Mode(int mode, int node) {
        CDisplace d;
        EXPECT_EQ(Store()->EigenModeDisplInBase(0, BASE_GET, 0, 0, mode, node, &d), 1);
        return d;
    }
    CDisplace Displacement(int lc, int node) {
        CDisplace d;
        EXPECT_EQ(Store()->NodeDisplaceInBase(0, BASE_GET, 0, node, 1, lc, &d), 1) << "node " << node;
        return d;
    }
    CNodeAccel Acceleration(int lc, int node) {
        CNodeAccel a;
        EXPECT_EQ(Store()->NodeAccelInBase(0, BASE_GET, 0, node, 1, lc, &a), 1) << "node " << node;
        return a;
    }
    // The twelve values of the record of `mode`, empty when there is none.
    std::vector<double> Record(int lc, int mode) {
        CModeRes rec(mode, 0);
        std::vector<double> v(CModeRes::kValueCount, 0.0);
        if (Store()->LoadcaseModeResInBase(0, BASE_GET, 0, lc, 0, &rec) != 1) return {};
        EXPECT_EQ(rec.GetResType(), 1);
        rec.GetModeRes(v.data());
        return v;
    }
    double Frequency(int mode) { return m_model->GetModelPtr(0)->GetEigenModePtr(mode)->GetEigenFreq(); }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    ScratchDocument m_doc{"vexa_wind"};
};

// The single mode of the mast under wind along X, aerodynamic damping off: only the drag term of
// the 0.1 m element (c = ρ L D) with its mid-element speed U and mode φ works, its coherence is
// 1 within 1 %, so m0 = (c U φ)²/K ∫ n Su(n) |H(n)|² d(ln n), K = (2π f)⁴ M*², M* = 1000 m φ².
// The integral is taken here with 10,000 steps from 1e-6 Hz to 5 Hz.
TEST_F(WindCommandTest, SingleModeFollowsTheFrequencyIntegral) {
    Mast(1);
    const CDisplace top = Mode(1, 3), below = Mode(1, 2);
    ASSERT_NEAR(top.GetUx(), 1.0, 1e-9);
    ASSERT_NEAR(top.GetUy(), 0.0, 1e-9);
    Lines({"WINDSPEC, 1, 1, 0, 0, \"No aero\"", "DYNWIND, 21, 1, 1, 1, 26, 0, 2, 0.008, \"Wind\""});
    ASSERT_EQ(Run("SOLVE, DYNWIND"), 0) << m_messages;

    const double f = Frequency(1);
    const double phi = 0.5 * (top.GetUx() + below.GetUx());
    const double Mstar = 1000.0 * 10.0 * phi * phi;
    const double K = std::pow(kTwoPi * f, 4) * Mstar * Mstar;
    CWindSpectra spectrum(1, 1, "check");
    const double zref = 20.1, U = spectrum.CalcWindSpeed(26.0, 2.0, 20.05), Vref = spectrum.CalcWindSpeed(26.0, 2.0, zref);
    spectrum.Update(26.0, 2.0, zref);
    const double c = 1.25 * 0.1 * 1.5, zeta = 0.008;
    double integral = 0.0;
    const int steps = 10000;
    const double a = std::log(1e-6), b = std::log(5.0), h = (b - a) / steps;
    for (int i = 0; i < steps; ++i) {
        const double n = std::exp(a + (i + 0.5) * h), r = n / f;
        double su = 0.0;
        spectrum.CalcSpectra(n, Vref, 0.0, 0.0, &su, nullptr, nullptr);
        integral += su / ((1 - r * r) * (1 - r * r) + 4 * zeta * zeta * r * r) * h;
    }
    const double m0 = c * U * phi * c * U * phi / K * integral;

    const std::vector<double> r = Record(21, 1);
    ASSERT_EQ(r.size(), static_cast<size_t>(CModeRes::kValueCount));
    EXPECT_NEAR(r[4] * r[4], m0, 0.02 * m0);
    // The record: damping (mechanical, aerodynamic, total), f, σr, kr, rmax, σa, ka, amax, zref, V.
    EXPECT_DOUBLE_EQ(r[0], 0.008);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_DOUBLE_EQ(r[2], 0.008);
    EXPECT_DOUBLE_EQ(r[3], f);
    EXPECT_DOUBLE_EQ(r[6], r[5] * r[4]);
    EXPECT_DOUBLE_EQ(r[9], r[8] * r[7]);
    EXPECT_GT(r[5], 3.0);
    EXPECT_GT(r[8], 3.0);
    EXPECT_NEAR(r[10], zref, 1e-9);
    EXPECT_NEAR(r[11], Vref, 1e-9);
    for (int i = 12; i < CModeRes::kValueCount; ++i) EXPECT_EQ(r[i], 0.0) << i;
    // One mode keeps the sign of its shape: the tip's rotation runs against its sway.
    const CDisplace d = Displacement(21, 3);
    EXPECT_DOUBLE_EQ(d.GetUx(), r[6] * top.GetUx());
    EXPECT_DOUBLE_EQ(d.GetRoty(), r[6] * top.GetRoty());
    EXPECT_NE(top.GetRoty(), 0.0);
    EXPECT_DOUBLE_EQ(Acceleration(21, 3).GetAccRoty(), r[9] * top.GetRoty());

    // A second run gives the same bits; twice the drag twice the response.
    ASSERT_EQ(Run("SOLVE, DYNWIND"), 0) << m_messages;
    const std::vector<double> again = Record(21, 1);
    ASSERT_EQ(again.size(), r.size());
    EXPECT_EQ(std::memcmp(again.data(), r.data(), r.size() * sizeof(double)), 0);
    Lines({"WINDFACT, 2, 2, 1, 1.5, 0, 0, 0, 0, 1.5, 0, 0, 0, 0"});
    ASSERT_EQ(Run("SOLVE, DYNWIND"), 0) << m_messages;
    const std::vector<double> twice = Record(21, 1);
    ASSERT_EQ(twice.size(), r.size());
    EXPECT_NEAR(twice[4], 2.0 * r[4], 1e-12 * r[4]);
    EXPECT_NEAR(twice[6], 2.0 * r[6], 1e-12 * r[6]);
    const std::string log = ErrFile();
    EXPECT_NE(log.find("Type: Dynamic wind.\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Running wind analysis!\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Warning! Wind analysis"), std::string::npos) << log;
}

// With the aerodynamic damping on (the default spectrum), ζa = A/(2ωM*) with A = |c| |U| φ² of the
// drag term.
TEST_F(WindCommandTest, AerodynamicDampingComesFromTheDragTerm) {
    Mast(1);
    ASSERT_EQ(Run("DYNWIND, 22, 1, 1, 0, 26, 0, 2, 0.008"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, DYNWIND"), 0) << m_messages;
    const double phi = 0.5 * (Mode(1, 3).GetUx() + Mode(1, 2).GetUx());
    const double Mstar = 1000.0 * 10.0 * phi * phi;
    CWindSpectra spectrum(1, 1, "check");
    const double U = spectrum.CalcWindSpeed(26.0, 2.0, 20.05);
    const double A = 1.25 * 0.1 * 1.5 * U * phi * phi;
    const std::vector<double> r = Record(22, 1);
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r[1], A / (2.0 * kTwoPi * Frequency(1) * Mstar), 1e-12);
    EXPECT_DOUBLE_EQ(r[2], 0.008 + r[1]);
}

// Two modes combine by the root of the sum of squares: nothing is negative. Mode 2 sways across
// the wind, where only the drag's share of the cross-wind term could drive it, and that
// coefficient, ρ L D/2 = 0.094, is below the 0.1 that takes part: no force, a response of 0 with
// the fallback peak factors, and the tip's values are mode 1's magnitudes.
TEST_F(WindCommandTest, TwoModesStoreNonNegativeCombinations) {
    Mast(2);
    ASSERT_EQ(Run("DYNWIND, 23, 1, 2, 0, 26, 0, 2, 0.008"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, DYNWIND"), 0) << m_messages;
    const std::vector<double> r1 = Record(23, 1), r2 = Record(23, 2);
    ASSERT_FALSE(r1.empty());
    ASSERT_FALSE(r2.empty());
    EXPECT_EQ(r2[4], 0.0);
    EXPECT_EQ(r2[5], 3.0);
    EXPECT_EQ(r2[8], 3.5);
    const CDisplace d = Displacement(23, 3);
    for (int k = 0; k < 6; ++k) EXPECT_GE(d.GetDisp(k), 0.0) << k;
    EXPECT_NEAR(d.GetRoty(), std::fabs(r1[6] * Mode(1, 3).GetRoty()), 1e-12);
}

// Modes the model lacks or that failed are left out with a warning; a load case left without a
// usable mode fails the run with an error; the summary marks the modes without a record.
TEST_F(WindCommandTest, UnusableModesAreLeftOutAndNamed) {
    Mast(2);
    m_model->GetModelPtr(0)->GetEigenModePtr(2)->SetCalcStatus(-1);
    Lines({"DYNWIND, 24, 1, 3, 0, 26, 0, 2, 0.008"});
    ASSERT_EQ(Run("SOLVE, DYNWIND"), 0) << m_messages;
    std::string log = ErrFile();
    EXPECT_NE(log.find("Warning! Wind analysis:\r\nLoad case 24, mode no. 2 skipped: eigenmode failed.\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Warning! Wind analysis:\r\nLoad case 24, mode no. 3 skipped: no such eigenmode.\r\n"),
              std::string::npos)
        << log;
    EXPECT_FALSE(Record(24, 1).empty());
    EXPECT_TRUE(Record(24, 2).empty());
    EXPECT_TRUE(Record(24, 3).empty());

    std::string summary;
    CFrameResOrder().MakeLoadcaseSummary(24, &summary, m_model.get(), nullptr);
    EXPECT_NE(summary.find("\r\n    2 Missing!\r\n    3 Missing!\r\n\r\n"), std::string::npos) << summary;

    Lines({"DYNWIND, 25, 3, 4, 0, 26, 0, 2, 0.008"});
    EXPECT_EQ(Run("SOLVE, DYNWIND"), -2) << m_messages;
    log = ErrFile();
    EXPECT_NE(log.find("Error! Wind analysis:\r\nLoad case 25: no usable eigenmode.\r\n"), std::string::npos) << log;
    summary.clear();
    CFrameResOrder().MakeLoadcaseSummary(25, &summary, m_model.get(), nullptr);
    EXPECT_NE(summary.find("Characteristic height Hc:        -\r\n"), std::string::npos) << summary;
}

// SOLVE, ALL skips the wind analysis of a project without wind load cases.
TEST_F(WindCommandTest, SolveAllSkipsTheTypeWithoutWindLoads) {
    Mast(1);
    ASSERT_EQ(Run("EARTHQUA, 5, 1, 1, 0, 10, 0, 0, 1, 5"), 0) << m_messages;
    Run("SOLVE, ALL");
    const std::string log = ErrFile();
    EXPECT_NE(log.find("SOLVE, ALL: the dynamic wind analysis is skipped: the project has no wind load case.\r\n"),
              std::string::npos)
        << log;
}

// The listings of a solved wind load case: the defined spectra (711, a wind and an earthquake
// spectrum), the summary heading its results, and the node accelerations with nodes leading,
// loads leading (each load case's group headed by its summary) and sorted by Ax, largest first.
TEST_F(WindCommandTest, ListingsOfAWindLoadCaseMatchGolden) {
    Mast(2);
    Lines({"WINDSPEC, 1, 1, 0, 1, \"Terrain category 2\"", "DYNWIND, 21, 1, 2, 1, 26, 0, 2, 0.008, \"Wind\"",
           "EQSPEC, 1, 2, 1, 5, 0, \"Flat\"", "EQSPECPT, 1, 1, 0, 0.1, 0.5", "EQSPECPT, 1, 1, 1, 100, 0.5"});
    ASSERT_EQ(Run("SOLVE, DYNWIND"), 0) << m_messages;
    CListServer server;
    server.SetStructure(m_model.get());
    std::string spectra;
    ASSERT_EQ(server.MakeListing(711, spectra), 1);
    ExpectGolden(spectra, "wind-spectra-711.txt");

    std::string text;
    CFrameResOrder().MakeLoadcaseSummary(21, &text, m_model.get(), nullptr);
    struct Table {
        const char* what;
        int leading, sort;
    } tables[] = {{"nodes leading", 0, 0}, {"loads leading", 1, 0}, {"sorted by Ax", 0, 1}};
    for (const Table& t : tables) {
        CFrameResOrder order;
        order.SetItem(CFrameResOrder::ITEM_ACCELERATIONS);
        order.SetLoad(CFrameResOrder::LOAD_LOADCASES);
        order.SetLeading(t.leading);
        order.SetSort(t.sort);
        order.SetSortComp(0);
        order.AddItemInterval(-1, 0);
        order.AddLoadInterval(21, 21);
        std::vector<std::string> chunks;
        order.MakeListingFromResOrder(m_model.get(), 0, 0, &chunks);
        text += std::string("--- ") + t.what + "\r\n";
        for (const std::string& c : chunks) text += c;
    }
    ExpectGolden(text, "wind-summary-accelerations.txt");
}

}  // namespace
