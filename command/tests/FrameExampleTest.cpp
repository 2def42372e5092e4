// The example command files of a two-span frame: the clean file builds the whole model without a
// message; the copy with deliberate mistakes prints exactly the messages of its refused lines.
#include <fstream>
#include <sstream>

#include "model/CreepComb.h"
#include "model/Element.h"
#include "command/tests/FrameFixture.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Member.h"
#include "model/Node.h"
#include "tests/support/TestPaths.h"

namespace {

const std::string kExamples = std::string(VEXA_TEST_DATA) + "/../../examples/";

class FrameExampleTest : public FrameFixture {
protected:
    int Read(const std::string& file) {
        m_messages.clear();
        return m_model->GetStructureCmd()->ReadCommandFile(kExamples + file, &m_messages, 0);
    }
};

TEST_F(FrameExampleTest, CleanFileBuildsTheFrameWithoutMessages) {
    ASSERT_EQ(Read("two-span-frame.inp"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    for (int no = 1; no <= 9; ++no) ASSERT_NE(m_model->GetNodePtr(no), nullptr) << no;
    EXPECT_DOUBLE_EQ(m_model->GetNodePtr(9)->GetX(), 40.0);
    EXPECT_EQ(m_model->GetNodePtr(20)->GetFix(5), 1);
    EXPECT_EQ(m_model->GetNodePtr(1)->GetFix(3), 0);
    ASSERT_NE(m_model->GetElementPtr(20), nullptr);
    EXPECT_EQ(m_model->GetElementPtr(20)->GetSectionNo(), 2);
    EXPECT_EQ(m_model->GetElementPtr(20)->GetSectionListPtr()->size(), 5u);
    EXPECT_EQ(m_model->GetMemberPtr(1)->GetElementList()->size(), 8u);
    EXPECT_EQ(m_model->GetLoadcasePtr(1)->GetLoadList()->size(), 8u);
    // Water at Z = -2 on the pier from Z = -8 (node 20) to Z = 0 (node 5), L = 8: wet up to 2 m
    // short of node 2, 6 m of water at the foot: 6 * 9.81 = 58.86 kN/m.
    CLoadList& water = *m_model->GetLoadcasePtr(3)->GetLoadList();
    ASSERT_EQ(water.size(), 1u);
    double v[4];
    water[0]->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_NEAR(v[0], 58.86, 1e-9);
    EXPECT_NEAR(v[1], 0.0, 1e-12);
    EXPECT_NEAR(v[2], -58.86, 1e-9);
    EXPECT_NEAR(v[3], 2.0, 1e-9);
    ASSERT_NE(m_model->GetCreepCombPtr(1), nullptr);
    EXPECT_EQ(m_model->GetLoadcasePtr(10)->GetType(), 4);
    EXPECT_EQ(m_model->GetLoadcasePtr(10)->GetLoadList()->size(), 8u);
}

TEST_F(FrameExampleTest, MistakesPrintTheirExactMessages) {
    Read("two-span-frame-mistakes.inp");
    // The lines that name node 20 and element 20, which the refused lines did not make, change
    // nothing and say so.
    const std::string expected =
        "\r\n*** Error ***\r\nWrong sign for step value!\r\nNODE,    20,,,    SPAN, 0, -8\r\n"
        "\r\n*** Warning ***\r\nNo node in 20 exists; check the range or define the nodes before this line!\r\n"
        "BOUNDINS, 20, 0, 0, 1, 1, 1, 1, 1, 1\r\n"
        "\r\n*** Error ***\r\nNode 1 og node 2 for element are same node!\r\nELEM,    20,   0,   0,    20,   20\r\n"
        "\r\n*** Warning ***\r\nNo element in 20 exists; check the range or define the elements before this line!\r\n"
        "ELSPINS, 20,   0,   0,    2,    0,    1,   1\r\n"
        "\r\n*** Error ***\r\nx/l =  1.50 is not a valid value. x/l must be between 0 and 1!\r\n"
        "DESGINS, 1,    8,   1,    0,    1.5,  0.5\r\n"
        "\r\n*** Warning ***\r\nNo element in 20 exists; check the range or define the elements before this line!\r\n"
        "DESGINS, 20,   0,   0,    0,    1,    0.25\r\n"
        "\r\n*** Error ***\r\nType =  6 is not a valid load type!\r\n"
        "LOAD,    2, 4,    5,   1,   6,   3,   -100, 0, 0, 0, \"Point loads\"\r\n"
        "\r\n*** Warning ***\r\nNo element in 20 exists; check the range or define the elements before this line!\r\n"
        "LOAD,    3, 20,   0,   0,   30,  1,   -2,   1000,   \"Ground water on the pier\"\r\n"
        "\r\n*** Error ***\r\nCreep combination number 2 is not defined!\r\n"
        "CREEPLC,  10, 1, 8, 1, 2, 0, 2.0, 0, 0, \"Creep\"\r\n";
    EXPECT_EQ(m_messages, expected);
    EXPECT_EQ(m_model->GetNodePtr(20), nullptr);
    EXPECT_EQ(m_model->GetLoadcasePtr(2), nullptr);
    EXPECT_EQ(m_model->GetLoadcasePtr(10), nullptr);
}

}  // namespace
