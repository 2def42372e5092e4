// The handlers of command numbers 4, 65 and 69: reached by number only, never by a keyword.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "command/CommandTable.h"
#include "command/StructureCmd.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"

namespace {

class LegacyCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        if (!m_model->GetRefLinePtr(0)) m_model->AddRefLine(std::make_unique<CRefLine>(0, "", 0), 0);
    }
    // Runs the handler of a command number on the rest of a line.
    int RunNumber(int number, const std::string& rest) {
        const CommandRow* row = FindCommandRow(number);
        EXPECT_TRUE(row && row->handler);
        if (!row || !row->handler) return 99;
        std::string line = rest + "\r\n";
        return m_model->GetStructureCmd()->RunRow(*row, line, 0);
    }
};

TEST_F(LegacyCommandsTest, KeywordsNeverReachTheOldNumbers) {
    const CStructureCmd& cmd = *m_model->GetStructureCmd();
    EXPECT_EQ(1004, cmd.GetCommandType("SECT, 0, 5\r\n"));
    EXPECT_EQ(1006, cmd.GetCommandType("SHREPT, 0, 5\r\n"));
    EXPECT_EQ(1005, cmd.GetCommandType("SUBAR, 0, 5\r\n"));
    EXPECT_NE(nullptr, CStructureCmd::GetHandler(4));
    EXPECT_NE(nullptr, CStructureCmd::GetHandler(65));
    EXPECT_NE(nullptr, CStructureCmd::GetHandler(69));
}

TEST_F(LegacyCommandsTest, SectionLineMakesAKeySection) {
    EXPECT_EQ(0, RunNumber(4, "0, 7, 2, 3, 0.1, 0.2, 35000, 0.25, 0.5, 0.04, 0.03, 0.02, \"Old\""));
    const CKeySection* ks = m_model->GetKeySectionPtr(0, 7.0);
    ASSERT_NE(nullptr, ks);
    EXPECT_EQ("Old", ks->GetName());
    EXPECT_EQ(2, ks->GetType());
    EXPECT_EQ(3, ks->GetSectDesParNo());
    EXPECT_EQ(35000.0, ks->GetYoungsModulus());
    EXPECT_EQ(0.04, ks->GetParamIL());
    EXPECT_EQ(0, ks->GetConnectType());
    // No reference line 9: nothing made.
    EXPECT_EQ(-2, RunNumber(4, "9, 7"));
}

TEST_F(LegacyCommandsTest, StirrupPathAppendsPointsUntilTheFirstMissingGroup) {
    RunNumber(4, "0, 7");
    CKeySection* ks = m_model->GetKeySectionPtr(0, 7.0);
    ASSERT_NE(nullptr, ks);
    // No shear reinforcement 1 yet: the line ends, nothing appended.
    EXPECT_EQ(-2, RunNumber(65, "0, 7, 1, 5, 6, 7, 100, 200"));
    auto sr = std::make_unique<CShearReinf>();
    sr->SetNo(1);
    ks->AddShearReinf(std::move(sr));
    EXPECT_EQ(0, RunNumber(65, "0, 7, 1, 5, 6, 7, 100, 200, 8, 9, 10, 300, 400"));
    const auto& pts = ks->GetShearReinfPtr(1)->GetReinfPointArray();
    ASSERT_EQ(2u, pts.size());
    EXPECT_EQ((std::array<double, 5>{7, 5, 0.1, 0.2, 6}), pts[0]);
    EXPECT_EQ((std::array<double, 5>{10, 8, 0.3, 0.4, 9}), pts[1]);
    EXPECT_EQ(-2, RunNumber(65, "0, 8, 1, 5"));  // no key section at station 8
}

TEST_F(LegacyCommandsTest, SubAreaCornersNeedAllFourInsideThePointList) {
    RunNumber(4, "0, 7");
    // The listed pairs name points of polyline 1, which must exist.
    for (const char* pt : {"0, 7, 11, 0, 0, 0", "0, 7, 12, 0, 1000, 0", "0, 7, 13, 0, 1000, 1000", "0, 7, 14, 0, 0, 1000"})
        ASSERT_EQ(0, RunNumber(1002, pt));
    // Other codes: type, four corners from position 5, pairs from position 9.
    EXPECT_EQ(0, RunNumber(69, "0, 7, 2, 1, 1, 2, 3, 4, 1, 11, 1, 12, 1, 13, 1, 14"));
    const CSubArea* sub = m_model->GetKeySectionPtr(0, 7.0)->GetSubAreaPtr(2);
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(45.0, sub->GetStrutAngle());
    ASSERT_EQ(4u, sub->GetSectPointArray().size());
    EXPECT_EQ(1, sub->GetCornerFlag());
    EXPECT_EQ(3.0, sub->GetSectPointArray()[2][1]);  // third entry marked corner C

    // A corner beyond the list: the value check refuses it; without the checks (level 0) the
    // handler still takes the area, but with no corner flag.
    EXPECT_EQ(-2, RunNumber(69, "0, 7, 3, 1, 1, 2, 3, 9, 1, 11, 1, 12"));
    EXPECT_EQ(nullptr, m_model->GetKeySectionPtr(0, 7.0)->GetSubAreaPtr(3));
    m_model->GetStructureCmd()->SetWarningLevel(0);
    EXPECT_EQ(0, RunNumber(69, "0, 7, 3, 1, 1, 2, 3, 9, 1, 11, 1, 12"));
    EXPECT_EQ(0, m_model->GetKeySectionPtr(0, 7.0)->GetSubAreaPtr(3)->GetCornerFlag());
    EXPECT_EQ(-2, RunNumber(69, "0, 8, 3"));
}

}  // namespace
