// The shear and torsion design of the box girder run end to end from command text: the example
// examples/box-shear-torsion.inp read into a new NS-EN 1992-1-1 project as vexa-batch reads it,
// designed by its DCSOLVE, and the section result it stores checked record by record against the
// values the unit tests of the shear and torsion areas give for the same box and force (their
// formulas written out again here).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr double kPi = 3.14159265359;

class ShearTorsionRunTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
    }
    int ReadExample() {
        m_messages.clear();
        const std::string example = std::string(VEXA_TEST_DATA) + "/../../examples/box-shear-torsion.inp";
        return Cmd()->ReadCommandFile(example, &m_messages, 0);
    }
    // The results DCSOLVE stored for frame section 20 (the key section of line 0 at station 20).
    std::vector<std::unique_ptr<CSectionRes>> StoredResults() {
        std::vector<std::unique_ptr<CSectionRes>> list;
        m_model->GetMemResBasePtr()->RetrieveSectionResList(0, m_model->GetNo(), -20, 0.0, 16, &list);
        return list;
    }
};

// The force N -800 kN, Vy 700 kN, T 1500 kNm on the box of the unit tests (strut angle 30 degrees,
// C35, fcd = 0.85 x 35 / 1.5 = 19.833 MPa, fyd = 500 / 1.15, sigma_cp = 800 / 1.7175 kN/m²,
// alpha_cw = 1.023485, nu1 = 0.516). The webs share Vy by their areas 0.52 and 0.455 m²: 373.333
// and 326.667 kN; the flanges share Vx = 0.
//  - Left web (bw 0.4, the unit tests' 5 Ø25 and 2 Ø20, As 3082.69, d 1.170701, z 0.9 d): Vcd
//    221.045, Vccd 1911.508, Vrdcc 2396.190, CCmax 0.6 (2d - h) = 0.624841 as in the unit test;
//    Asv = Vf / (z fyd cot 30) = 882.220 x 373.333 / 700 = 470.517 mm²/m, Fsv = Vf cot / 2 =
//    323.316; ratios 100 (capped), 19, 470.517 / 1507.96 = 31, 15.
//  - Right web (bw 0.35, 5 Ø25: As 2454.37, d 1.24, k 1.401610, rho 0.0056552): Vcd = (0.1 k
//    (100 rho fck)^(1/3) + 0.15 sigma_cp) bw d = 194.870 (the vmin term 179.442); Vccd 1771.577,
//    Vrdcc 2220.778, Asv 388.694, Fsv 282.902, CCmax 0.708; no stirrup: URasv 9999.
//  - Torsion: Tcr 1108.713, Tccd 3949.310, CCmax 0.4, Ast 457.504, Asl 8509.576 - 1840 =
//    6669.576, URtcr 135, URtccd 37 as in the unit test; Fccd = T / Tccd + the left web's strut
//    ratio 373.333 / 1911.508 = 0.575122; only the left web has a stirrup: URast 9999.
TEST_F(ShearTorsionRunTest, StoredRecordsHoldTheUnitTestsValues) {
    ASSERT_EQ(ReadExample(), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    EXPECT_TRUE(m_boxes.empty());
    const auto results = StoredResults();
    ASSERT_EQ(results.size(), 1u);
    const CSectionRes& stored = *results[0];
    ASSERT_EQ(stored.GetShearAreaResList()->size(), 4u);
    ASSERT_EQ(stored.GetTorsionAreaResList()->size(), 1u);

    const double fcd = 0.85 * 35000 / 1.5, fyd = 500 / 1.15, sigma = 800 / 1.7175;
    const double alpha = 1 + sigma / fcd, nu1 = 0.6 * (1 - 35.0 / 250), theta = 30 * kPi / 180;
    const double cot = 1 / std::tan(theta);
    const double vWeb1 = 700 * 0.52 / 0.975, vWeb2 = 700 * 0.455 / 0.975;
    EXPECT_NEAR(vWeb1, 373.333, 0.001);
    EXPECT_NEAR(vWeb2, 326.667, 0.001);
    struct Web {
        int no;
        double bw, as, d, vcd, vf;
        int urAsv;
    };
    const double k2 = 1 + std::sqrt(200 / 1240.0), rho2 = 5 * kPi * 625 / 4 / (350 * 1240.0);
    const double vcd2 = (0.1 * k2 * std::cbrt(100 * rho2 * 35) + 0.15 * sigma / 1000) * 0.35 * 1.24 * 1000;
    EXPECT_NEAR(vcd2, 194.870, 0.001);
    const Web webs[] = {
        {1, 0.4, 3082.69, 1.170701, 221.045, vWeb1, 31},
        {2, 0.35, 5 * kPi * 625 / 4, 1.24, vcd2, vWeb2, 9999},
    };
    for (const Web& web : webs) {
        SCOPED_TRACE("web " + std::to_string(web.no));
        const CShearAreaRes& s = *(*stored.GetShearAreaResList())[web.no - 1];
        const double z = 0.9 * web.d;
        EXPECT_EQ(s.GetShearAreaNo(), web.no);
        EXPECT_EQ(s.GetShearDir(), 2);
        EXPECT_NEAR(s.GetAs(), web.as, 0.005);
        EXPECT_NEAR(s.GetD(), web.d, 1e-6);
        EXPECT_NEAR(s.GetVf(), web.vf, 1e-9);
        EXPECT_NEAR(s.GetVcd(), web.vcd, 0.001);
        const double vccd = alpha * web.bw * z * nu1 * fcd / (cot + 1 / cot), vrdcc = 0.5 * web.bw * web.d * nu1 * fcd;
        EXPECT_NEAR(s.GetVccd(), vccd, 0.001);
        EXPECT_NEAR(s.GetVrdcc(), vrdcc, 0.001);
        EXPECT_NEAR(s.GetAsv(), web.vf * 1000 / (z * fyd * cot), 0.001);
        EXPECT_NEAR(s.GetFsv(), 0.5 * web.vf * cot, 0.001);
        EXPECT_NEAR(s.GetCCmax(), 0.6 * (2 * web.d - 1.3), 1e-6);
        EXPECT_EQ(s.GetURvcd(), 100);
        EXPECT_EQ(s.GetURvccd(), static_cast<int>(100 * web.vf / vccd));
        EXPECT_EQ(s.GetURasv(), web.urAsv);
        EXPECT_EQ(s.GetURvrdcc(), static_cast<int>(100 * web.vf / vrdcc));
    }
    // The unit tests' values of the left web, with the whole of Vy on it.
    const CShearAreaRes& web1 = *(*stored.GetShearAreaResList())[0];
    EXPECT_NEAR(web1.GetVccd(), 1911.508, 0.001);
    EXPECT_NEAR(web1.GetVrdcc(), 2396.190, 0.001);
    EXPECT_NEAR(web1.GetAsv() * 700 / vWeb1, 882.220, 0.001);
    EXPECT_NEAR(web1.GetFsv() * 700 / vWeb1, 606.218, 0.001);
    EXPECT_NEAR(web1.GetCCmax(), 0.624841, 1e-6);

    // The flanges carry no shear force: no stirrups and no ratio, yet every value is computed.
    for (int no : {3, 4}) {
        SCOPED_TRACE("flange " + std::to_string(no));
        const CShearAreaRes& s = *(*stored.GetShearAreaResList())[no - 1];
        EXPECT_EQ(s.GetShearAreaNo(), no);
        EXPECT_EQ(s.GetShearDir(), 1);
        EXPECT_EQ(s.GetVf(), 0.0);
        EXPECT_EQ(s.GetAsv(), 0.0);
        EXPECT_EQ(s.GetFsv(), 0.0);
        for (double v : {s.GetAs(), s.GetD(), s.GetVcd(), s.GetVccd(), s.GetVrdcc(), s.GetCCmax()}) EXPECT_GE(v, 0.0);
        for (int ur : {s.GetURvcd(), s.GetURvccd(), s.GetURasv(), s.GetURvrdcc()}) EXPECT_EQ(ur, 0);
    }

    const CTorsionAreaRes& t = *(*stored.GetTorsionAreaResList())[0];
    EXPECT_EQ(t.GetTorsionAreaNo(), 1);
    const double ak = 2.176875;
    EXPECT_NEAR(t.GetTcr(), 2 * 0.85 * 2246.97 / 1.5 * ak * 0.2, 0.01);
    EXPECT_NEAR(t.GetTcr(), 1108.713, 0.001);
    EXPECT_NEAR(t.GetTccd(), 3949.310, 0.001);
    EXPECT_NEAR(t.GetCCmax(), 0.4, 1e-12);
    EXPECT_NEAR(t.GetAst(), 457.504, 0.001);
    EXPECT_NEAR(t.GetAsl(), 8509.576 - 1840.000, 0.001);
    EXPECT_NEAR(t.GetFccd(), 1500 / t.GetTccd() + web1.GetVf() / web1.GetVccd(), 1e-9);
    EXPECT_NEAR(t.GetFccd(), 0.575122, 1e-6);
    EXPECT_EQ(t.GetURtcr(), 135);
    EXPECT_EQ(t.GetURtccd(), 37);
    EXPECT_EQ(t.GetURast(), 9999);

    // The walls' shares as the unit test passes them: Asl by the centre-line lengths, the torsion
    // stirrups across each wall, the spacing; no minimum under this code, so its marker stays.
    ASSERT_EQ(stored.GetSubAreaResList()->size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("sub-area " + std::to_string(k));
        const CSubAreaRes& s = *(*stored.GetSubAreaResList())[k - 1];
        EXPECT_EQ(s.GetSubAreaNo(), k);
        EXPECT_NEAR(s.GetAsl(), k <= 2 ? 1156.418 : 2178.370, 0.001);
        EXPECT_NEAR(k <= 2 ? s.GetAsty() : s.GetAstx(), 457.504, 0.001);
        EXPECT_NEAR(s.GetCCmax(), 0.4, 1e-12);
        EXPECT_EQ(s.GetAstmin(), -1.0);
    }
}

// Designed again with torsion alone, the walls have no shear ratio: the interaction is T / Tccd =
// 1500 / 3949.310 = 0.379814, and the shear areas hold no capacity.
TEST_F(ShearTorsionRunTest, TorsionAloneLeavesTheShearOut) {
    ASSERT_EQ(ReadExample(), 0) << m_messages;
    ASSERT_EQ(Run("DCOPT, 1, CONCR, 0, 1, 0, 0, 1, 0, 0, 0, 1\r\nDCSOLVE, 1"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    const auto results = StoredResults();
    ASSERT_EQ(results.size(), 1u);
    const CTorsionAreaRes& t = *(*results[0]->GetTorsionAreaResList())[0];
    EXPECT_NEAR(t.GetTccd(), 3949.310, 0.001);
    EXPECT_NEAR(t.GetFccd(), 1500 / t.GetTccd(), 1e-12);
    EXPECT_NEAR(t.GetFccd(), 0.379814, 1e-6);
    for (const auto& s : *results[0]->GetShearAreaResList()) {
        SCOPED_TRACE(s->GetShearAreaNo());
        EXPECT_EQ(s->GetVcd(), -1.0);
        EXPECT_EQ(s->GetVccd(), -1.0);
        EXPECT_EQ(s->GetURvcd(), -1);
    }
}

}  // namespace
