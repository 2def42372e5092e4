// The buckling, profile and panel groups of the converter: PROFILE and PANEL are read and then
// refused (the profile lists of reference line 0 they filed into are kept by no line, document or
// listing), each with its own message, and BUCKLING's messages on a model it leaves unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_app/convert/tests/ConvertFixture.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"

namespace {

class ConvertProfilesTest : public ConvertFixture {
protected:
    size_t Filed() const {
        const CRefLine* line0 = m_model->GetRefLinePtr(0);
        return line0 ? line0->GetProfileStdList()->size() + line0->GetProfileGenList()->size() +
                           line0->GetKeySectionList()->size()
                     : 0;
    }
};

TEST_F(ConvertProfilesTest, ProfilesAndPanelsAreRefusedEachWithItsMessage) {
    const std::string notYet =
        ": the profile lists of reference line 0 are not available yet. This command will not be executed.  \r\n";
    const struct {
        std::string old;
        std::string errors;
    } rows[] = {
        {"PROFILE 3 500 300 20 12 0 0 0 0 Beam\r\n", "PROFILE command no. 1" + notYet},
        // Panels are counted within the section of their name, as the sections were numbered.
        {"PANEL 0 0 1000 0 12 0 Box\r\nPANEL 1000 0 1000 500 10 0 Box\r\nPANEL 0 0 0 800 15 0 Web\r\n",
         "PANEL command no. 1" + notYet + "PANEL command no. 2" + notYet + "PANEL command no. 1" + notYet},
        {"PANEL 0 0 1 0 1 0 A\r\nPANEL 0 0 x 0 1 0 A\r\n",
         "PANEL command no. 1" + notYet + "PANEL command no. 2 is not valid.\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.old);
        SetUp();
        const size_t before = Filed();
        EXPECT_EQ(Convert(row.old), 1);
        EXPECT_EQ(m_errors, row.errors);
        EXPECT_EQ(Filed(), before);
    }
}

// Without reference line 0 a profile says so; a panel is refused as any panel is.
TEST_F(ConvertProfilesTest, WithoutLineZeroAProfileNamesTheLine) {
    m_model->DeleteRefLine(0);
    ASSERT_EQ(m_model->GetRefLinePtr(0), nullptr);
    EXPECT_EQ(Convert("PROFILE 3 500 300 20 12 0 0 0 0 Beam\r\nPANEL 0 0 1 0 1 0 A\r\n"), 1);
    EXPECT_EQ(m_errors,
              "PROFILE command no. 1: reference line 0 is missing. This command will not be executed.  \r\n"
              "PANEL command no. 1: the profile lists of reference line 0 are not available yet. This command will "
              "not be executed.  \r\n");
}

TEST_F(ConvertProfilesTest, BucklingIsCheckedAgainstTheElements) {
    ASSERT_EQ(Run("NODE, 1, 6, 1, 0, 0, 0, 1, 0, 0\r\nELEM, 1, 5, 1, 1, 2, 1\r\n"), 0) << m_messages;
    ASSERT_NE(m_model->GetElementPtr(5), nullptr);
    std::string five;
    for (int n = 6; n <= 10; ++n)
        five += "Element no. " + std::to_string(n) + " in BUCKLING command no. 1 is not defined.  \r\n";
    const std::string before = testing::PrintToString(Describe(*m_model));
    ExpectMessages("BUCKLING 1 10 1 0 0 0 0 0 0 0\r\n", "", five);
    EXPECT_EQ(testing::PrintToString(Describe(*m_model)), before);
    ExpectMessages("BUCKLING 1 5 1 0 0 0 0 0 0 0 9\r\n", "", "To many numbers in BUCKLING command no. 1\r\n");
    ExpectMessages("BUCKLING 1 x\r\n", "BUCKLING command no. 1  is not valid.\r\nValue 2 of the 10 the command takes is missing or is not a number.\r\n", "");
    ExpectMessages("BUCKLING 5 1 1 0 0 0 0 0 0 0\r\n",
                   "The increment given in BUCKLING command no. 1  is not valid.\r\n", "");
}

}  // namespace
