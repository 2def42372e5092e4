// The strip model of a general steel section and the stress-point evaluation beside it, on a box
// made from command text, against σ = N/A and fd = fy/γ.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "design/SteelBeam.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "platform/TextFile.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/ScratchDocument.h"

namespace {

class SteelStripTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("REFLINE, 0, 1, \"Sections\"\r\n"
                      "MSTEEL, 1, 355, 210000, 7850, 510, 12, 1.2e-5, 0.3, 210000, 0, \"S355\"\r\n"
                      "MSTEEL, 2, 460, 210000, 7850, 540, 12, 1.2e-5, 0.3, 210000, 0, \"S460M\"\r\n"
                      "DPSTEEL, 1, 1.1, 1.0, 12, 12\r\n"
                      "DPSECT, 1, 2, 1, 0, 6, 6, 1, 2, 0, 0, 0, 0, 0\r\n"),
                  0)
            << m_messages;
    }
    CKeySection* Make(double station, const std::string& points, const std::string& walls) {
        const std::string s = std::to_string(station);
        std::string text = "XSECT, 0, " + s + ", 14, STEEL, 1, 1, 1\r\n" + points + walls;
        EXPECT_EQ(Run(text), 0) << m_messages;
        m_model->ReCalcAllKeySections(0);
        return m_model->GetKeySectionPtr(0, station);
    }
    // Box 600 wide, 300 high: flanges 16, webs 12, each wall on its own pair of points.
    CKeySection* MakeBox(double station) {
        const std::string s = std::to_string(station);
        const double xy[8][2] = {{-300, 150}, {300, 150},   {300, 150},   {300, -150},
                                 {300, -150}, {-300, -150}, {-300, -150}, {-300, 150}};
        std::string pts, walls;
        for (int i = 0; i < 8; ++i)
            pts += "PT, 0, " + s + ", " + std::to_string(i + 1) + ", 0, " + std::to_string(xy[i][0]) + ", " +
                   std::to_string(xy[i][1]) + "\r\n";
        const char* t[4] = {"0.016", "0.012", "0.016", "0.012"};
        for (int k = 0; k < 4; ++k)
            walls += "LELEM, 0, " + s + ", " + std::to_string(k + 1) + ", 0, 1, 0, 2, 1, 1, " +
                     std::to_string(2 * k + 1) + ", 1, " + std::to_string(2 * k + 2) + ", " + t[k] + "\r\n";
        return Make(station, pts, walls);
    }
};

}  // namespace

TEST_F(SteelStripTest, StripModelUnderAxialForce) {
    CKeySection* ks = MakeBox(40);
    ASSERT_NE(ks, nullptr);
    double table[7][100] = {}, results[4] = {9, 9, 9, 9}, values[25] = {};
    const double N[6] = {0, 500, 0, 0, 0, 0};
    CSteelBeam none(m_model.get(), ks);
    EXPECT_EQ(none.BeamSection(0, N, values, 1.1, results, table), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("No general profiles are defined."), std::string::npos);
    EXPECT_EQ(results[0], 0.0);

    m_model->AddProfileGen(std::make_unique<CKeySection>(m_model.get()));
    CSteelBeam beam(m_model.get(), ks);
    ASSERT_EQ(beam.BeamSection(0, N, values, 1.1, results, table), 1);
    // σ = N / A = 500 / 0.0264 = 18939.39 kN/m² in every strip.
    const double sigma = 500 / 0.0264, fd = 355000 / 1.1;
    EXPECT_NEAR(values[1], 0.0264, 1e-9);
    EXPECT_EQ(table[0][0], 8);
    for (int e = 1; e <= 8; ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(table[2][e], 18.939394, 1e-4);
        EXPECT_NEAR(table[3][e], 0.0, 1e-6);
        EXPECT_NEAR(table[6][e], 322.727, 1e-3);
    }
    EXPECT_NEAR(results[1], sigma / fd, 1e-5);
    EXPECT_NEAR(results[1], 0.058685, 1e-5);
    EXPECT_NEAR(results[3], 0.053350, 1e-5);
    EXPECT_NEAR(results[0], results[1], 1e-12);
    // Wall 1 runs from (-300, 150) to (300, 150): its ends in mm from the centroid.
    EXPECT_NEAR(table[0][1], -300, 1e-6);
    EXPECT_NEAR(table[0][2], 300, 1e-6);
    EXPECT_NEAR(table[1][1], 150, 1e-6);

    const double zero[6] = {};
    ASSERT_EQ(beam.BeamSection(0, zero, values, 1.1, results, table), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(results[i], 0.0);

    // The stress points give the same: σ = 0.001/A · 500 in MPa.
    double pts[4];
    double tab[7][100] = {};
    ASSERT_EQ(beam.NewBeamSection(0, N, nullptr, 1.1, pts, tab), 1);
    EXPECT_NEAR(pts[1], 18.939394 / 322.727, 1e-5);
    EXPECT_NEAR(tab[2][1], 18.939394, 1e-4);
    EXPECT_EQ(tab[0][0], 8);
}

// The displacement-controlled step after a run under N = 500 kN on the box (strip centres span
// x and y to 0.3 and 0.15: rmax 0.3, ymax - ymin 0.3): the degree deformed most against its limit
// controls, a tenth of its limit is prescribed with the deformation's sign, and the load factor is
// that step over the deformation. Limits: 0.002 axial, 0.004 / 0.3 for twist and both curvatures.
TEST_F(SteelStripTest, TheDisplacementControlledStepTakesTheDegreeNearestItsLimit) {
    CKeySection* ks = MakeBox(40);
    ASSERT_NE(ks, nullptr);
    m_model->AddProfileGen(std::make_unique<CKeySection>(m_model.get()));
    CSteelBeam beam(m_model.get(), ks);
    double table[7][100] = {}, results[4] = {}, values[25] = {};
    const double N[6] = {0, 500, 0, 0, 0, 0};
    ASSERT_EQ(beam.BeamSection(0, N, values, 1.1, results, table), 1);
    const double curvature = 0.004 / 0.3;
    struct Row {
        const char* name;
        int row;       // the row of the inverse that answers to the axial force besides row 1
        double value;  // its entry; the axial entry is 1e-6 (0.0005 strain, a quarter of 0.002)
        int control;
        double step, factor;
    };
    const Row rows[] = {
        {"axial strain", 5, 1e-6, 1, 0.0002, 0.0002 / 0.0005},
        {"twist", 4, 1e-5, 4, 0.1 * curvature, 0.1 * curvature / 0.005},
        {"curvature about y, negative", 6, -2e-5, 6, -0.1 * curvature, 0.1 * curvature / 0.01},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        double inverse[7][7] = {};
        inverse[1][1] = 1e-6;
        inverse[r.row][1] = r.value;
        ASSERT_EQ(beam.Dkon(inverse), 1);
        EXPECT_EQ(beam.GetControlDegree(), r.control);
        EXPECT_NEAR(beam.GetControlStep(), r.step, 1e-12);
        EXPECT_NEAR(beam.GetLoadFactor(), r.factor, 1e-9);
    }
    double none[7][7] = {};
    EXPECT_EQ(beam.Dkon(none), 0);
}

// The text goes beside the project's document under the name given, and nowhere else.
TEST_F(SteelStripTest, SendToFileWritesBesideTheProject) {
    ScratchDocument doc("vexa_steelbeam", "box.vmd");
    CSteelBeam beam(m_model.get(), nullptr);
    std::string why, text;
    ASSERT_TRUE(beam.OnSendToFile("line 1\r\n", "box-strips.txt", &why)) << why;
    ASSERT_TRUE(vx::ReadTextFile((doc.Dir() / "box-strips.txt").string(), text));
    EXPECT_EQ(text, "line 1\r\n");
    EXPECT_FALSE(beam.OnSendToFile("x", "../box-strips.txt", &why));
    EXPECT_FALSE(beam.OnSendToFile("x", "aaa/../b.txt", &why));
    CSteelBeam alone(nullptr, nullptr);
    EXPECT_FALSE(alone.OnSendToFile("x", "box-strips.txt", &why)) << "no project: nothing is written";
}
