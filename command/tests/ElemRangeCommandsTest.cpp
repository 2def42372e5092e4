// Element range data: WINDFACT, TORSIONAD, BUCKLING and BUCKLDES - the range walks (completion,
// refusal of ranges that cannot finish, skipped numbers), the values each object receives, the
// BUCKLDES marks, and the show flag that the checks must pass on (no box in a headless run).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Element.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "command/StructureCmd.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"

namespace {

// Gives each test a small model with a deliberate gap: elements 1 to 10 without 2, plus load
// combinations, sort combinations and sort combination lines numbered 1 to 5. Tests feed command
// text through Run and then read the model objects back, so a range that crosses 2 shows how a
// walk treats a missing number.
class ElemRangeCommandsTest : public CommandFixture {
protected:
    void SetUp() override
    {
        // Base set-up comes first because the loops below fill the inherited m_model.
        CommandFixture::SetUp();
        for (int n = 1; n <= 10; ++n)
            if (n != 2)
                m_model->AddElement(std::make_unique<CElement>(n));
        for (int n = 1; n <= 5; ++n) {
            m_model->AddLoadcomb(std::make_unique<CLoadcomb>(n, "oc", 1));
            m_model->AddSortComb(std::make_unique<CSortComb>(n, "sc", 1, 1));
            m_model->AddSortCombLine(std::make_unique<CSortCombLine>(n, "scl"));
        }
    }
    CElement* Elem(int no) { return m_model->GetElementPtr(no); }
    size_t Areas(int no) { return Elem(no)->GetWindAreaList()->size(); }
};

TEST_F(ElemRangeCommandsTest, WindfactAppendsOneRecordPerElementOfTheRange)
{
    // Start 1, end 10, step 3 visits 1, 4, 7 and 10; the ten numbers after the step are the
    // record's values.
    const std::string line = "WINDFACT, 1, 10, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\r\n";
    ASSERT_EQ(Run(line), 0) << m_messages;
    for (int n = 1; n <= 10; ++n) {
        if (n == 2)
            continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(Areas(n), (n == 1 || n == 4 || n == 7 || n == 10) ? 1u : 0u);
    }
    // Running the same line again must add a second record, not replace the first.
    ASSERT_EQ(Run(line), 0);
    EXPECT_EQ(Areas(4), 2u);
    // The ten values fill the 2 by 5 array row by row, so the corners checked hold the first
    // value, 1 + 1 = 2, and the last, 10 + 10 = 20.
    double rows[2][5] = {};
    Elem(4)->GetWindArea(rows);
    EXPECT_DOUBLE_EQ(rows[0][0], 2.0);  // two records of 1: the sum
    EXPECT_DOUBLE_EQ(rows[1][4], 20.0);
}

TEST_F(ElemRangeCommandsTest, TorsionadAndBucklingWalkBothWaysAndSkipMissingElements)
{
    ASSERT_EQ(Run("TORSIONAD, 5, 5, 1, 0.25\r\n"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(Elem(5)->GetBL(), 0.25);
    EXPECT_DOUBLE_EQ(Elem(4)->GetBL(), 0.0);
    // Walking down from 5 to 1 passes the missing 2 and must still reach 1, with result 0.
    ASSERT_EQ(Run("TORSIONAD, 5, 1, -1, 0.5\r\n"), 0) << m_messages;
    for (int n : {1, 3, 4, 5})
        EXPECT_DOUBLE_EQ(Elem(n)->GetBL(), 0.5) << n;
    EXPECT_DOUBLE_EQ(Elem(6)->GetBL(), 0.0);

    ASSERT_EQ(Run("BUCKLING, 1, 3, 1, 1.1, 1.2, 1.3, 2.1, 2.2, 2.3\r\n"), 0) << m_messages;
    for (int n : {1, 3}) {
        // Six values land as two rows of three: 1.1 to 1.3, then 2.1 to 2.3.
        double data[2][3] = {};
        Elem(n)->GetBucklingData(data);
        EXPECT_DOUBLE_EQ(data[0][0], 1.1) << n;
        EXPECT_DOUBLE_EQ(data[1][2], 2.3) << n;
    }
}

TEST_F(ElemRangeCommandsTest, RangesThatCannotFinishAreRefused)
{
    struct Row {
        const char* line;
        int result;
        const char* message;
    };
    // The rows run in order on one model, and later ones overwrite earlier values, so reordering
    // them changes the final checks. A refusal gives -2, while an undefined number is only
    // reported and the walk goes on with result 0.
    const Row rows[] = {
        {"WINDFACT, 7\r\n", -2, "Wrong sign for step value!"},  // 7 to 1 by the default step 1
        {"TORSIONAD, 1, 5, 0, 1.0\r\n", -2, "Illegal step value!"},
        {"BUCKLING, 5, 1, 1, 1.0\r\n", -2, "Wrong sign for step value!"},
        {"TORSIONAD, 1, 2000000000, 1, 1.0\r\n", 0, ""},  // huge, but it ends
        {"TORSIONAD, -1, 3, 1, 2.0\r\n", 0, "Element number -1 is not defined!"},
        {"TORSIONAD, 7, -4, -3, 3.0\r\n", 0, "Element number -2 is not defined!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), row.result);
        EXPECT_TRUE(Says(row.message)) << m_messages;
    }
    // An upward walk from 7 would have reached 10, so an empty list there shows that the refused
    // line stored nothing.
    EXPECT_TRUE(Elem(10)->GetWindAreaList()->empty());
    // Element 9 keeps 1.0 from the huge range, and 3 keeps 2.0 from the walk -1 to 3. The last
    // walk visits 7, 4, 1 and -2, which leaves 3.0 on 4 and 1.
    EXPECT_DOUBLE_EQ(Elem(9)->GetBL(), 1.0);
    EXPECT_DOUBLE_EQ(Elem(3)->GetBL(), 2.0);
    EXPECT_DOUBLE_EQ(Elem(4)->GetBL(), 3.0);
    EXPECT_DOUBLE_EQ(Elem(1)->GetBL(), 3.0);
}

TEST_F(ElemRangeCommandsTest, BuckldesMarks)
{
    struct Row {
        const char* line;
        int mark;
        int model;
    };
    // The mark packs three switches as decimal digits: 1, 0, 1 gives 101. Omitted switches count
    // as 1, 0.5 counts as 0, and an omitted model number gives -1. Each line overwrites the last
    // one's result, so the second row must also reset model 3 to -1.
    const Row rows[] = {
        {"BUCKLDES, OC, 1, 4, 1, 1, 0, 1, 3\r\n", 101, 3},
        {"BUCKLDES, OC, 1, 4, 1\r\n", 111, -1},
        {"BUCKLDES, OC, 1, 4, 1, 0, 0, 0\r\n", 0, -1},
        {"BUCKLDES, OC, 1, 4, 1, 0.5, 1, 0.5\r\n", 10, -1},
        {"BUCKLDES, OC, 1, 4, 1, 1, 1, 0, 2\r\n", 110, 2},
        {"BUCKLDES, OC, 1, 4, 1, 0, 1, 1, 2\r\n", 11, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_EQ(Run(row.line), 0) << m_messages;
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(m_model->GetLoadcombPtr(n)->GetBucklDes(), row.mark);
            EXPECT_EQ(m_model->GetLoadcombPtr(n)->GetBucklModel(), row.model);
        }
        EXPECT_EQ(m_model->GetLoadcombPtr(5)->GetBucklDes(), 111);  // untouched default
    }
    ASSERT_EQ(Run("BUCKLDES, SC, 2, 2, 1, 1, 0, 0, 4\r\nBUCKLDES, SCL, 5, 1, -2, 0, 0, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(m_model->GetSortCombPtr(2)->GetBucklDes(), 100);
    EXPECT_EQ(m_model->GetSortCombPtr(2)->GetBucklModel(), 4);
    // Sort combination 1 lies outside the range 2 to 2 and still reads 0, unlike the other two
    // kinds, whose untouched mark is 111.
    EXPECT_EQ(m_model->GetSortCombPtr(1)->GetBucklDes(), 0);
    // From 5 down by 2 the walk visits 5, 3 and 1, passing over 4.
    for (int n : {5, 3, 1})
        EXPECT_EQ(m_model->GetSortCombLinePtr(n)->GetBucklDes(), 1) << n;
    EXPECT_EQ(m_model->GetSortCombLinePtr(4)->GetBucklDes(), 111);  // untouched default

    // Other kinds and a step of 0 mark nothing.
    ASSERT_EQ(Run("BUCKLDES, 1, 1, 5, 1, 0, 0, 0\r\nBUCKLDES, 3, 1, 5, 1, 0, 0, 0\r\n"
                  "BUCKLDES, 2.5, 1, 5, 1, 0, 0, 0\r\nBUCKLDES, SC, 1, 5, 0, 0, 0, 0\r\n"),
              0);
    // A match on any of these lines would have written 0 here, so the old 111 and 100 prove that
    // nothing was marked. Unlike TORSIONAD, a step of 0 still returns 0.
    EXPECT_EQ(m_model->GetLoadcombPtr(5)->GetBucklDes(), 111);
    EXPECT_EQ(m_model->GetSortCombPtr(2)->GetBucklDes(), 100);
}

// The checks show boxes only when the caller asks for them.
TEST_F(ElemRangeCommandsTest, ChecksPassTheCallersShowFlag)
{
    // The second argument of Run is the show flag; the refusal and its message stay the same with
    // 0, only the box is left out.
    EXPECT_EQ(Run("BUCKLING, 5, 1, 1\r\n", 0), -2);
    EXPECT_EQ(m_boxes.size(), 0u);
    EXPECT_TRUE(Says("Wrong sign for step value!")) << m_messages;
    EXPECT_EQ(Run("BUCKLING, 5, 1, 1\r\n", 1), -2);
    EXPECT_EQ(m_boxes.size(), 1u);
}

}  // namespace
