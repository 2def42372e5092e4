// Crack widths of bars and cables under NS 3473, 4th edition (code 102), on a T section and a box,
// against the code's formulas worked out beside the design's numbers. The strain plane is the one
// the section design found; everything the crack rules make of it is computed here by hand:
//   hef = min(c + 8 d, t / 2), and where the zero-strain line lies inside the zone (2 eps2 < eps1)
//   hef = hef eps1 / (2 (eps1 - eps2)) with eps2 = eps1 / 2;
//   k2 = 0.125 (eps1 + eps2) / eps1, eps1 the larger edge strain;
//   rho = (As / s) / hef, the width cut at 15 d (As / s times 15 d / s beyond it);
//   srm = 2 (c + 0.1 s) + k1 k2 d / rho;
//   R = 0.4, and for a cracked section 1 - 0.4 (beta / k1) (e2 / e1)^2 with e2 the strain of the
//   cracking load's plane at the steel and e1 the design plane's, not below 0.4;
//   wk = 1.7 R eps srm / 1000, eps the strain that opens the crack at the steel (per mille, mm).
// eps1 is the strain at the concrete surface in front of the steel (d / 2 + c beyond it square to
// the neutral axis), eps2 the one at the inner edge of the zone (hef - c - d / 2 inside it).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/DesPar.h"
#include "design/GroupRes.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "model/Force.h"
#include "section_design/WorkSection.h"
#include "platform/Format.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;
// The default reinforcement and prestress design sets of code 102 give k1 0.4; its section design
// set beta 0.4.
constexpr double kK1 = 0.4, kBeta = 0.4;

// The crack width of one bar or cable by the formulas above, from its place (m), its clear cover,
// spacing, member thickness and diameter (mm) and the strains the design plane and the cracking
// plane give; `cracked` says whether the crack load found the section cracked.
struct HandCrack {
    double hef, k2, rho, srm, r, wk;
};

HandCrack ByHand(const CWorkSection& w, double x, double y, double c, double s, double t, double d, double as,
                 double eps, double e1, double e2, bool cracked) {
    HandCrack h{};
    const double angle = w.GetSectionRes()->GetPhi();
    const double sn = std::sin(angle), cs = std::cos(angle);
    h.hef = std::min(c + 8.0 * d, 0.5 * t);
    const double out = 0.001 * (d / 2.0 + c), in = 0.001 * (h.hef - c - d / 2.0);
    const double eps1 = w.GetEpsAt(x + out * sn, y - out * cs);
    double eps2 = w.GetEpsAt(x - in * sn, y + in * cs);
    if (2.0 * eps2 < eps1 && eps1 > 1e-6) {
        h.hef = 0.5 * h.hef * eps1 / (eps1 - eps2);
        eps2 = 0.5 * eps1;
    }
    const double larger = std::max(eps1, eps2), smaller = std::max(std::min(eps1, eps2), 0.0);
    h.k2 = 0.125 * (larger + smaller) / larger;
    double a = as / s;
    if (s > 15.0 * d) a *= 15.0 * d / s;
    h.rho = a / h.hef;
    h.srm = 2.0 * (c + 0.1 * s) + kK1 * h.k2 * d / h.rho;
    h.r = cracked ? std::max(1.0 - 0.4 * (kBeta / kK1) * (e2 / e1) * (e2 / e1), 0.4) : 0.4;
    h.wk = 1.7 * h.r * eps * h.srm / 1000.0;
    return h;
}

class CrackWidthNs3473Test : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(102);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n")) << m_messages;
    }
    // The work section of the key section at `station`, laid out.
    std::unique_ptr<CWorkSection> Work(double station) {
        auto w = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(1, station), nullptr);
        w->Update(0);
        w->ClearTempLists();
        w->MakeTempLists();
        return w;
    }
    // The design driver's order for the serviceability force (N, Mx): the plane, the strains, the
    // crack widths; the plane in q and the cracking plane in qcr, the crack state returned.
    int Design(CWorkSection& w, double n, double mx, double q[3], double qcr[3]) {
        m_force = std::make_unique<CForce>(3, 4, 17, 0.5);
        m_force->SetForce(1, n);
        m_force->SetForce(3, mx);
        w.SetForce(m_force.get(), nullptr);
        EXPECT_EQ(w.CalcStrainVector(q, 0), 3);
        EXPECT_EQ(w.CalcStrain(q), 3);
        const int state = w.CalcCrackLoad(q, qcr);
        m_crackResult = w.CalcCrackWidths(q);
        return state;
    }
    static double PlaneAt(const double q[3], const double ref[2], double x, double y) {
        return q[0] - (y - ref[1]) * q[1] + (x - ref[0]) * q[2];
    }
    std::unique_ptr<CForce> m_force;
    int m_crackResult = 0;
};


// The bars and cables of a work section against ByHand: each in tension has the width the formulas
// give, each other none; the widths are those of a crack (not the marks of none computed).
void ExpectHandWidths(CWorkSection& w, const double q[3], const double qcr[3], int state, double prestrain,
                      int* inTension) {
    const double ref[2] = {w.GetCoG(1), w.GetCoG(2)};
    const auto at = [&](const double* plane, double x, double y) {
        return plane[0] - (y - ref[1]) * plane[1] + (x - ref[0]) * plane[2];
    };
    for (const auto& g : *w.GetReinfGroupList())
        for (const auto& bar : *g->GetReinfList()) {
            SCOPED_TRACE(vx::Format("group %d bar %d", g->GetNo(), bar->GetNo()));
            const double d = g->GetDiameter(1), x = bar->GetX(), y = bar->GetY();
            const double eps = at(q, x, y);
            EXPECT_NEAR(bar->GetEps(), eps, 1e-9);
            if (eps <= 0.0) {
                EXPECT_EQ(bar->GetWk(), 0.0);
                continue;
            }
            ++*inTension;
            const HandCrack h = ByHand(w, x, y, bar->GetCover(), bar->GetSpacing(), bar->GetThickness(), d,
                                       kPi * d * d / 4.0, eps, eps, at(qcr, x, y), state == 2);
            EXPECT_NEAR(bar->GetSrm(), h.srm, 1e-6 * h.srm);
            EXPECT_NEAR(bar->GetR(), h.r, 1e-9);
            EXPECT_NEAR(bar->GetWk(), h.wk, 1e-6 * h.wk);
        }
    for (const auto& g : *w.GetPrestGroupList())
        for (const auto& c : *g->GetPrestList()) {
            SCOPED_TRACE(vx::Format("prestress group %d cable %d", g->GetNo(), c->GetNo()));
            const double x = c->GetX(), y = c->GetY(), d = c->GetDiameter();
            // The concrete's strain at the cable opens the crack; the steel holds the prestrain too.
            const double crack = at(q, x, y);
            EXPECT_NEAR(c->GetEps() - c->GetAddEpssi() - prestrain, crack, 1e-9);
            if (crack <= 0.0) {
                EXPECT_EQ(c->GetWk(), 0.0);
                continue;
            }
            ++*inTension;
            const HandCrack h = ByHand(w, x, y, c->GetCover(), c->GetSpacing(), c->GetThickness(), d,
                                       kPi * d * d / 4.0, crack, crack, at(qcr, x, y), state == 2);
            EXPECT_NEAR(c->GetSrm(), h.srm, 1e-6 * h.srm);
            EXPECT_NEAR(c->GetR(), h.r, 1e-9);
            EXPECT_NEAR(c->GetWk(), h.wk, 1e-6 * h.wk);
        }
}

}  // namespace

// A T beam: web 300 x 1200 mm below y = 0, flange 2000 x 250 mm above it; four bars of 25 mm on the
// web's bottom face (covers 50 mm: the bars at y = -1.2 + 0.0625 m, 58.3 mm apart, member 300 mm)
// and a pre-tensioned group of two cables of 1500 mm² (d 43.70 mm) at y -1.05 m, 150 mm apart with
// covers of 150 mm. A sagging moment of 5000 kNm cracks the web: the bars' spacing is 2 (50 + 5.8)
// + 0.4 k2 25 / rho with hef 150 mm, the cables' 2 (150 + 15) + 0.4 k2 43.7 / rho.
TEST_F(CrackWidthNs3473Test, TBeamBarsAndCablesFollowTheFormulas) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 13, CONCR, 1, 1, 1, \"T\"\r\n"
                     "PT, 1, 10, 1, 0, -150, -1200\r\nPT, 1, 10, 2, 0, 150, -1200\r\nPT, 1, 10, 3, 0, 150, 0\r\n"
                     "PT, 1, 10, 4, 0, 1000, 0\r\nPT, 1, 10, 5, 0, 1000, 250\r\nPT, 1, 10, 6, 0, -1000, 250\r\n"
                     "PT, 1, 10, 7, 0, -1000, 0\r\nPT, 1, 10, 8, 0, -150, 0\r\n"
                     "REINFTYP, 95, 1, 4, 1, 25\r\n"
                     "RE, 1, 10, 1, 1, 2, 50, 50, 50, 50, 300, 1, 0, 1, \"Bottom\"\r\n"
                     "REAS, 1, 10, 1, 1, 1, , 95, 1\r\n"
                     "TEND, 1, 10, 1, 2, -0.075, -1.05, 0.075, -1.05, 150, 150, 100, 100, 300, 1, 1, PRE\r\n"
                     "TEAS, 1, 10, 1, 1, 1, 5.0, 80, 1, 2, 1500\r\n"))
        << m_messages;
    auto w = Work(10);
    double q[3], qcr[3];
    const int state = Design(*w, 0.0, 5000.0, q, qcr);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(m_crackResult, 3);
    const CReinf& bar = *w->GetReinfGroupList()->front()->GetReinfList()->front();
    EXPECT_NEAR(bar.GetY(), -1.1375, 1e-9);
    EXPECT_NEAR(bar.GetSpacing(), 175.0 / 3.0, 1e-9);
    const CPrest& cable = *w->GetPrestGroupList()->front()->GetPrestList()->front();
    EXPECT_NEAR(cable.GetDiameter(), 2.0 * std::sqrt(1500.0 / kPi), 1e-9);
    EXPECT_EQ(cable.GetSpacing(), 150.0);
    int inTension = 0;
    ExpectHandWidths(*w, q, qcr, state, 5.0, &inTension);
    EXPECT_EQ(inTension, 6);
    // The figures, worked out once: the bars 0.318 mm at srm 153.2 mm, the cables 0.745 mm.
    EXPECT_NEAR(bar.GetWk(), 0.318, 5e-4);
    EXPECT_NEAR(bar.GetSrm(), 153.18, 0.01);
    EXPECT_NEAR(cable.GetWk(), 0.745, 5e-4);
}

// A box 6000 x 2500 mm (webs 500, slabs 500 and 300 mm... as DIM gives them) with thirty bars of
// 25 mm on its bottom face and a pre-tensioned line of two cables of 6000 mm² (d 87.4 mm) 4.4 m
// apart at y -0.9 m: their spacing passes 15 d = 1311 mm, so their steel counts over 15 d / s of
// it. A sagging moment of 35000 kNm cracks the bottom slab.
TEST_F(CrackWidthNs3473Test, BoxBarsAndWidelySpacedCablesFollowTheFormulas) {
    ASSERT_EQ(0, Run("XSECT, 1, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 1, 20, 6000, 2500, 500, 500, 300, 250\r\n"
                     "REINFTYP, 96, 1, 30, 1, 25\r\n"
                     "RE, 1, 20, 1, 2, 2, 50, 50, 50, 50, 400, 1, 0, 1, \"Bottom\"\r\n"
                     "REAS, 1, 20, 1, 1, 1, , 96, 1\r\n"
                     "TEND, 1, 20, 1, 2, -2.2, -0.9, 2.2, -0.9, 100, 100, 100, 100, 500, 1, 1, PRE\r\n"
                     "TEAS, 1, 20, 1, 1, 1, 5.0, 130, 1, 2, 6000\r\n"))
        << m_messages;
    auto w = Work(20);
    double q[3], qcr[3];
    const int state = Design(*w, 0.0, 35000.0, q, qcr);
    EXPECT_EQ(m_crackResult, 3);
    const CPrest& cable = *w->GetPrestGroupList()->front()->GetPrestList()->front();
    EXPECT_NEAR(cable.GetSpacing(), 4400.0, 1e-6);
    EXPECT_GT(cable.GetSpacing(), 15.0 * cable.GetDiameter());
    int inTension = 0;
    ExpectHandWidths(*w, q, qcr, state, 5.0, &inTension);
    EXPECT_EQ(inTension, 32);
    // The figures, worked out once: the bars 0.624 mm at srm 335.6 mm; the cables, their steel cut
    // to 15 d / s of its width, 9.40 mm at srm 6045 mm.
    const CReinf& bar = *w->GetReinfGroupList()->front()->GetReinfList()->front();
    EXPECT_NEAR(bar.GetWk(), 0.624, 5e-4);
    EXPECT_NEAR(bar.GetSrm(), 335.63, 0.01);
    EXPECT_NEAR(cable.GetWk(), 9.402, 5e-4);
    EXPECT_NEAR(cable.GetSrm(), 6045.2, 0.1);
}

// The T beam as a user designs it, with a post-tensioned group instead: under N -1000 kN and Mx
// 2500 kNm the concrete at the cables stays compressed (the bottom bars too), while the cables'
// steel has stretched since it was bonded. Their concrete does not crack: the tendon crack width is
// 0.00 (it was 0.07 mm, 7346 per cent of an allowed 0.001 mm, when the stretch since bonding
// counted as the crack's strain).
TEST(CrackWidthNs3473Batch, PostTensionedCablesInCompressedConcreteHaveNoCrack) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("crack-102-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "t.inp", std::ios::binary)
        << "DPREINF, 1, 0.75, 1.5, 0.001, 55, 0, 1.25, 1.1, 1.0, 5, 5, 5\r\n"
           "DPPREST, 1, 1.15, 2.0, 0.001, 65, 0, 1.25, 1.1, 1.0, 10, 10, 10\r\n"
           "XSECT, 0, 1, 13, CONCR, 1, 1, 1, \"T\"\r\n"
           "PT, 0, 1, 1, 0, -150, -1200\r\nPT, 0, 1, 2, 0, 150, -1200\r\nPT, 0, 1, 3, 0, 150, 0\r\n"
           "PT, 0, 1, 4, 0, 1000, 0\r\nPT, 0, 1, 5, 0, 1000, 250\r\nPT, 0, 1, 6, 0, -1000, 250\r\n"
           "PT, 0, 1, 7, 0, -1000, 0\r\nPT, 0, 1, 8, 0, -150, 0\r\n"
           "REINFTYP, 95, 1, 4, 1, 25\r\n"
           "RE, 0, 1, 1, 1, 2, 50, 50, 50, 50, 300, 1, 0, 1, \"Bottom\"\r\nREAS, 0, 1, 1, 1, 1, , 95, 1\r\n"
           "TEND, 0, 1, 1, 1, 1, 1, 1, 2, 150, 150, 100, 100, 300, 1, 1, POST, \"Cables\"\r\n"
           "TEAS, 0, 1, 1, 1, 1, 5.0, 80, 1, 2, 1500\r\n"
           "SECTFORCE, 1, SLS, 1, , -1000, 2500, 0, 0, 0, 0\r\n"
           "DCSETUP, 1, BYRFL, 1, , , \"T\"\r\nDCSECT, 1, 0, , 1, 1\r\nDCCOMB, 1, ALL\r\n"
           "DCOPT, 1, CONCR, 0, 0, 0, 0, 1, 1, 0, 0, 1\r\nDCSOLVE, 1\r\n"
           "OUTPUT, CONRES, 5, 2, 1, 0, 0, 1, 1, 1, 1, 0, \"t.lst\"\r\n";
    const vx::test::BatchResult r = vx::test::RunBatch({"--codes", "102,202", "t.inp"}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string listing = vx::test::ReadWholeFile(dir / "t.lst");
    std::filesystem::remove_all(dir);
    // Columns: line, section, group, set, label, fp, epsp, wkp, epscp.
    const size_t row = listing.find("     0         1     1     1     Value");
    ASSERT_NE(row, std::string::npos) << listing;
    std::istringstream words(listing.substr(row, listing.find('\r', row) - row));
    std::vector<std::string> cells;
    for (std::string w; words >> w;) cells.push_back(w);
    ASSERT_GE(cells.size(), 8u) << listing;
    EXPECT_GT(std::stod(cells[6]), 5.0) << "the steel stretched since bonding";
    EXPECT_EQ(cells[7], "0.00") << listing;
}

// A cable in tension without the values that space its cracks (here a member thickness of 0, as a
// cable of a calculated tendon without bars on its face lacks a spacing) has a crack width that
// cannot be computed: the design says so instead of giving the number the rules would make of a
// zone of no depth.
TEST_F(CrackWidthNs3473Test, ACableWithoutItsCrackValuesIsNotComputed) {
    for (const char* thickness : {"500", "0"}) {
        SCOPED_TRACE(thickness);
        ASSERT_EQ(0, Run(std::string("XSECT, 1, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\n"
                                     "DIM, 1, 20, 6000, 2500, 500, 500, 300, 250\r\n"
                                     "TEND, 1, 20, 1, 2, -2.2, -0.9, 2.2, -0.9, 100, 100, 100, 100, ") +
                         thickness + ", 1, 1, PRE\r\nTEAS, 1, 20, 1, 1, 1, 5.0, 130, 1, 2, 6000\r\n"))
            << m_messages;
        auto w = Work(20);
        double q[3], qcr[3];
        Design(*w, 0.0, 35000.0, q, qcr);
        const CPrestGroup& g = *w->GetPrestGroupList()->front();
        for (const auto& cable : *g.GetPrestList()) EXPECT_GT(cable->GetEps() - 5.0, 0.0);
        if (std::string(thickness) == "500") {
            EXPECT_EQ(m_crackResult, 3);
            EXPECT_GT(g.GetWkp(), 0.0);
            continue;
        }
        EXPECT_EQ(m_crackResult, 6);
        for (const auto& cable : *g.GetPrestList()) {
            EXPECT_EQ(cable->GetWk(), -1.0);
            EXPECT_EQ(cable->GetSrm(), -1.0);
        }
        EXPECT_EQ(g.GetWkp(), -1.0);
        EXPECT_EQ(g.GetURwkp(), -1);
    }
}
