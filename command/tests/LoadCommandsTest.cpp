// LOAD: load cases and their input rows, plain element loads, and the spreading of gradient,
// hydrostatic and soil loads into trapezoidal (type 8) loads, checked against hand values.
#include <string>

#include "command/tests/FrameFixture.h"
#include "model/Load.h"
#include "model/Loadcase.h"

namespace {

class LoadCommandsTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // A row of five nodes along X at 5 m and four elements between them.
        ASSERT_EQ(Run("NODE, 1, 5, 1, 0, 0, 0, 5"), 0);
        ASSERT_EQ(Run("ELEM, 1, 4, 1, 1, 2, 1"), 0);
    }
    // Adds element `no` from (x1, y1, z1) to (x2, y2, z2) on nodes 2no and 2no + 1.
    void Element(int no, double x1, double y1, double z1, double x2, double y2, double z2) {
        char line[200];
        std::snprintf(line, sizeof line, "NODE, %d, 0, 0, %g, %g, %g", 2 * no, x1, y1, z1);
        ASSERT_EQ(Run(line), 0) << m_messages;
        std::snprintf(line, sizeof line, "NODE, %d, 0, 0, %g, %g, %g", 2 * no + 1, x2, y2, z2);
        ASSERT_EQ(Run(line), 0) << m_messages;
        std::snprintf(line, sizeof line, "ELEM, %d, 0, 0, %d, %d", no, 2 * no, 2 * no + 1);
        ASSERT_EQ(Run(line), 0) << m_messages;
    }
    CLoadList& Loads(int lc) { return *m_model->GetLoadcasePtr(lc)->GetLoadList(); }
    // Expects one load: element, type, direction and the four values (tolerance 1e-9).
    void ExpectLoad(const CLoad& load, int element, int type, int dir, double a, double b, double c, double d) {
        EXPECT_EQ(load.GetElementNo(), element);
        EXPECT_EQ(load.GetType(), type);
        EXPECT_EQ(load.GetDirection(), dir);
        double v[4];
        load.GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
        EXPECT_NEAR(v[0], a, 1e-9);
        EXPECT_NEAR(v[1], b, 1e-9);
        EXPECT_NEAR(v[2], c, 1e-9);
        EXPECT_NEAR(v[3], d, 1e-9);
    }
};

TEST_F(LoadCommandsTest, PlainLoadsAccumulateAndTheInputRowIsKept) {
    ASSERT_EQ(Run("LOAD, 1, 1, 4, 1, 3, 3, 10, 0, 0, 0, \"Dead load\""), 0) << m_messages;
    ASSERT_EQ(Run("LOAD, 1, 2, 0, 0, 3, 3, 2"), 0) << m_messages;
    CLoadcase* lc = m_model->GetLoadcasePtr(1);
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->GetType(), 1);
    EXPECT_EQ(lc->GetName(), "Dead load");
    ASSERT_EQ(Loads(1).size(), 5u);
    ExpectLoad(*Loads(1)[0], 1, 3, 3, 10, 0, 0, 0);
    ExpectLoad(*Loads(1)[1], 2, 3, 3, 10, 0, 0, 0);
    ExpectLoad(*Loads(1)[2], 2, 3, 3, 2, 0, 0, 0);  // loads on one element keep their order
    ASSERT_EQ(lc->GetLoadInpList()->size(), 2u);
    const CLoadInp& row = *(*lc->GetLoadInpList())[1];
    EXPECT_EQ(row.GetFromElemNo(), 2);
    EXPECT_EQ(row.GetToElemNo(), 2);  // the completed range
    EXPECT_EQ(row.GetElemInc(), 1);
}

TEST_F(LoadCommandsTest, RangeWithoutElementsStillMakesTheLoadCase) {
    ASSERT_EQ(Run("LOAD, 7, 50, 60, 1, 3, 3, 10"), 0) << m_messages;
    ASSERT_NE(m_model->GetLoadcasePtr(7), nullptr);
    EXPECT_TRUE(Loads(7).empty());
    EXPECT_EQ(m_model->GetLoadcasePtr(7)->GetLoadInpList()->size(), 1u);
}

TEST_F(LoadCommandsTest, LoadChecksByLevel) {
    const Case cases[] = {
        {0, "LOAD, 1, 5, 1, 1, 3, 3, 10", -2, "Wrong sign for step value!"},
        {0, "LOAD, 1, 1, 4, 0.5, 3, 3, 10", -2, "Illegal step value!"},
        {1, "LOAD, 0, 1, 4, 1, 3, 3, 10", -2, "Load case number must be greater than 0!"},
        {1, "LOAD, 1, 1, 4, 1, 6, 3, 10", -2, "Type =  6 is not a valid load type!"},
        {1, "LOAD, 1, 1, 4, 1, 3, 7, 10", -2, "Dir =  7 is not a valid direction"},
        {1, "LOAD, 1, 1, 4, 1, 20, 6, 1, 10, 1, 0", -2, "Ordinate 2 must be grater than ordinate 1!"},
        {1, "LOAD, 1, 1, 4, 1, 15, 6, 3", -2, "Tendon number does not exsist!"},
        {1, "LOAD, 1, 0, 4, 1, 3, 3, 1", 0, ""},
        {2, "LOAD, 1, 0, 4, 1, 3, 3, 1", 0, "Element number 0 is not defined!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(Loads(1).size(), 8u);  // only the two last lines loaded elements 1 to 4
}

// A load case whose results do not come from loads takes no LOAD line at any warning level: its
// loads would never be used, and its own line, written after the LOAD lines, could not make the
// case again. Nothing of the refused line is kept; an ordinary case still takes its loads.
TEST_F(LoadCommandsTest, LoadCaseOfAnotherKindTakesNoLoads) {
    ASSERT_EQ(Run("DISPL, 1, 5, 3, 0, 0, -0.01, 0, 0, 0, \"Settlement\""), 0) << m_messages;
    ASSERT_EQ(Run("DESGINS, 1, 4, 1, 0, 1, 0.5"), 0) << m_messages;
    ASSERT_EQ(Run("FORCE, 1, 6, 1, 1, 100"), 0) << m_messages;
    ASSERT_EQ(Run("TRAFLINE, 1, 1, 4, 1, 5, 0.0, \"Line\""), 0) << m_messages;
    ASSERT_EQ(Run("TRAFLOAD, 101, 1, 1, 1, 1, 10, 0, 100, 0, 0, 0, 0, \"Truck\""), 0) << m_messages;
    ASSERT_EQ(Run("LOAD, 1, 1, 4, 1, 3, 3, -10, 0, 0, 0, \"Dead\""), 0) << m_messages;
    ASSERT_EQ(Run("CREEPCMB, 1, 1, 1.0"), 0) << m_messages;
    ASSERT_EQ(Run("CREEPLC, 20, 1, 4, 1, 1, 0, 2.0"), 0) << m_messages;
    const struct {
        int lc;
        const char* says;
    } rows[] = {
        {5, "Load case 5 holds given displacements or section forces (DISPL, FORCE): its results do not come "
            "from loads, so LOAD cannot put loads on it."},
        {6, "Load case 6 holds given displacements or section forces (DISPL, FORCE)"},
        {101, "Load case 101 is a traffic load case (TRAFLOAD)"},
        {20, "Load case 20 is a creep load case (CREEPLC)"},
    };
    for (int level : {0, 1, 2}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.lc) + " at level " + std::to_string(level));
            CLoadcase& lc = *m_model->GetLoadcasePtr(row.lc);
            const size_t loads = lc.GetLoadList()->size(), inputs = lc.GetLoadInpList()->size();
            EXPECT_EQ(Run("LOAD, " + std::to_string(row.lc) + ", 1, 4, 1, 3, 3, -10", level), -2) << m_messages;
            EXPECT_TRUE(Says(row.says)) << m_messages;
            EXPECT_EQ(lc.GetLoadList()->size(), loads);
            EXPECT_EQ(lc.GetLoadInpList()->size(), inputs);
        }
        EXPECT_EQ(Run("LOAD, 1, 1, 4, 1, 3, 3, -5", level), 0) << m_messages;
    }
    EXPECT_EQ(m_model->GetLoadcasePtr(1)->GetLoadInpList()->size(), 4u);
}

// Ordinates 0 and 10 along X: elements 0-5 and 5-10 are loaded whole, 10-15 only touches the
// interval and 15-20 lies outside it. q per projected length: with direction N the projected
// length is L, so q/f = q (L + 1e-5) / L.
TEST_F(LoadCommandsTest, GradientLoadReachesOnlyElementsInsideTheInterval) {
    ASSERT_EQ(Run("LOAD, 2, 1, 4, 1, 20, 6, 4, 0, 4, 10"), 0) << m_messages;
    ASSERT_EQ(Loads(2).size(), 2u);
    const double q = 4.0 * (5.0 + 1e-5) / 5.0;
    ExpectLoad(*Loads(2)[0], 1, 8, 6, q, 0, 0, 0);
    ExpectLoad(*Loads(2)[1], 2, 8, 6, q, 0, 0, 0);
}

TEST_F(LoadCommandsTest, GradientLoadHandValues) {
    Element(30, 5, 0, 0, 15, 0, 0);  // reaches 5 m past ordinate 2
    Element(31, 10, 0, 0, 0, 0, 0);  // runs against the axis
    Element(32, 0, 0, 0, 0, 3, 4);   // across the X axis, at ordinate 1 (L = 5, projected on Y-Z: 5)
    ASSERT_EQ(Run("LOAD, 3, 30, 0, 0, 20, 6, 4, 0, 4, 10"), 0) << m_messages;
    ASSERT_EQ(Loads(3).size(), 1u);
    ExpectLoad(*Loads(3)[0], 30, 8, 6, 4.000004, 0, 0, 5);

    ASSERT_EQ(Run("LOAD, 4, 30, 0, 0, 20, 6, 0, 0, 10, 10"), 0) << m_messages;
    // qa = (0 + 5 * 1) / f at node 1, qb = q2 / f at the ordinate 5 m short of node 2.
    ExpectLoad(*Loads(4)[0], 30, 8, 6, 5.000005, 0, 5.000005, 5);

    ASSERT_EQ(Run("LOAD, 5, 31, 0, 0, 20, 6, 0, 0, 10, 10"), 0) << m_messages;
    ASSERT_EQ(Loads(5).size(), 1u);
    ExpectLoad(*Loads(5)[0], 31, 8, 6, 10.00001, 0, -10.00001, 0);

    // Direction X on an element across X: projected length 5 = L, so q/f = 4 (5 + 1e-5) / 5.
    ASSERT_EQ(Run("LOAD, 6, 32, 0, 0, 20, 1, 4, 0, 4, 10"), 0) << m_messages;
    ASSERT_EQ(Loads(6).size(), 1u);
    ExpectLoad(*Loads(6)[0], 32, 8, 1, 4.000008, 0, 0, 0);
}

// Gradient loads along Y (type 21) and Z (type 22) read the ordinates of their own axis: an
// element along Y from 5 to 15 m under q = ordinate (0 at 0, 20 at 20) gets 5 to 15 over its whole
// length (direction N: f = L / (L + 1e-5)); lying at ordinate 0 of the other axis, it gets nothing
// from the other type (q = 0 there). The element along Z is the mirror case.
TEST_F(LoadCommandsTest, GradientLoadsAlongYAndZReadTheirOwnAxis) {
    Element(40, 0, 5, 0, 0, 15, 0);  // along Y
    Element(41, 0, 0, 5, 0, 0, 15);  // along Z
    const double f = (10.0 + 1e-5) / 10.0;
    struct Row {
        int type, loaded, empty;
    } rows[] = {{21, 40, 41}, {22, 41, 40}};
    int lc = 50;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        ++lc;
        for (int element : {r.loaded, r.empty}) {
            char line[120];
            std::snprintf(line, sizeof line, "LOAD, %d, %d, 0, 0, %d, 6, 0, 0, 20, 20", lc, element, r.type);
            ASSERT_EQ(Run(line), 0) << m_messages;
        }
        ASSERT_EQ(Loads(lc).size(), 1u);
        ExpectLoad(*Loads(lc)[0], r.loaded, 8, 6, 5.0 * f, 0, 10.0 * f, 0);
    }
}

// Unit weight of water 1000 kg/m3 * 9.81 / 1000 = 9.81 kN/m3.
TEST_F(LoadCommandsTest, HydrostaticLoadHandValues) {
    Element(40, 0, 0, 0, 0, 0, 10);   // upper half dry
    Element(41, 0, 0, 10, 0, 0, 0);   // the same, node 1 on top
    Element(42, 0, 0, 20, 0, 0, 30);  // wholly above the water
    ASSERT_EQ(Run("LOAD, 8, 40, 42, 1, 30, 1, 5, 1000"), 0) << m_messages;
    ASSERT_EQ(Loads(8).size(), 2u);
    ExpectLoad(*Loads(8)[0], 40, 8, 1, 49.05, 0, -49.05, 5);
    ExpectLoad(*Loads(8)[1], 41, 8, 1, 0, 5, 49.05, 0);
}

// Soil of 2000 kg/m3: unit weight 19.62 kN/m3.
TEST_F(LoadCommandsTest, SoilLoadHandValues) {
    Element(50, 0, 0, 0, 0, 0, 10);   // vertical: only the lateral push
    Element(51, 0, 0, -2, 4, 0, -2);  // horizontal along X, direction X: only the vertical part
    ASSERT_EQ(Run("LOAD, 9, 50, 0, 0, 40, 1, 5, 2000, 10, 0.5"), 0) << m_messages;
    ASSERT_EQ(Loads(9).size(), 1u);
    // pa = 5 * 19.62 + 10 = 108.1 at node 1, pb = 0 at the soil level 5 m short of node 2.
    ExpectLoad(*Loads(9)[0], 50, 8, 1, 54.05, 0, -54.05, 5);

    ASSERT_EQ(Run("LOAD, 10, 51, 0, 0, 40, 1, 0, 2000, 0, 0.5"), 0) << m_messages;
    ASSERT_EQ(Loads(10).size(), 1u);
    ExpectLoad(*Loads(10)[0], 51, 8, 3, -39.24, 0, 0, 0);
}

}  // namespace
