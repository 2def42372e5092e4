// Sorted combinations: SORTCOMB (factors appended over several lines, checks by kind and method)
// and SORTLINE (element rows, completed ranges, interval and code), with their refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "command/StructureCmd.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"

namespace {

// Each test feeds command lines to the interpreter through Run and then reads the result back from
// the model, with m_messages holding what the run reported. SetUp gives the factor lines something
// to refer to, and the two helpers flatten a combination's factors and a line's elements into
// plain vectors that can be compared in one step. Later lines within a test build on what earlier
// ones left in the model, so their order matters.
class SortCombCommandsTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Load cases 1 to 4 and load combination 7 exist in every test; number 9 stays undefined,
        // which the refusal rows rely on.
        for (int n = 1; n <= 4; ++n)
            m_model->AddLoadcase(std::make_unique<CLoadcase>(n, "lc", 1));
        m_model->AddLoadcomb(std::make_unique<CLoadcomb>(7, "oc", 1));
    }
    // Packs each factor into one integer, in list order: load combination 7 of kind 2 gives 72.
    // The combination must exist, since the pointer is not checked.
    std::vector<int> Items(int comb)
    {
        std::vector<int> out;
        for (const auto& f : *m_model->GetSortCombPtr(comb)->GetLoadfactList())
            out.push_back(f->GetNo() * 10 + f->GetCode());
        return out;
    }
    std::vector<int> Elements(int line) { return *m_model->GetSortCombLinePtr(line)->GetElementNoArray(); }
};

TEST_F(SortCombCommandsTest, SortcombAppendsFactorsInLineOrder)
{
    // Both lines carry a name: the first one's is kept, cut to 30 characters, and "Other" does not
    // replace it.
    ASSERT_EQ(Run("SORTCOMB, 5, ULS, LC, ADD, 1, 1.2, 2, 1.5, 3, 0.9, \"A name of forty characters, more or less\"\r\n"
                  "SORTCOMB, 5, ULS, LC, ADD, 4, 1.0, \"Other\"\r\n"),
              0)
        << m_messages;
    CSortComb* comb = m_model->GetSortCombPtr(5);
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(*comb->GetName(), "A name of forty characters, mo");
    EXPECT_EQ(Items(5), (std::vector<int>{11, 21, 31, 41}));  // number * 10 + kind
    EXPECT_DOUBLE_EQ((*comb->GetLoadfactList())[1]->GetFact(), 1.5);

    // The pair with number 0 adds no factor, so only combination 7 remains.
    ASSERT_EQ(Run("SORTCOMB, 6, ULS, OC, WORST, 0, 1.0, 7, 1.0\r\n"), 0) << m_messages;
    EXPECT_EQ(Items(6), std::vector<int>{72});
    EXPECT_EQ(m_model->GetSortCombPtr(6)->GetCombMethod(), 1);
    // SC factors point at sorted combinations 5 and 6, so this line has to follow the ones that
    // create them.
    ASSERT_EQ(Run("SORTCOMB, 8, SLS, SC, SWORST, 5, 1.0, 6, 1.0\r\n"), 0) << m_messages;
    EXPECT_EQ(Items(8), (std::vector<int>{54, 64}));
}

TEST_F(SortCombCommandsTest, SortcombRefusals)
{
    // Starts combination 5 with one ULS, ADD factor, the state the rows below conflict with.
    ASSERT_EQ(Run("SORTCOMB, 5, ULS, LC, ADD, 1, 1.0\r\n"), 0);
    struct Row {
        const char* line;
        int result;
        const char* message;
        size_t items;  // of sorted combination 5 after the line
    };
    // The rows share one model. Refused rows leave the count at 1, while the last three only warn
    // and still append, taking it to 2, 3 and 4; reordering them changes the expected counts.
    const Row rows[] = {
        {"SORTCOMB, 0\r\n", -2, "", 1},
        {"SORTCOMB, 9, 4\r\n", -2, "4 is not a valid limit state!", 1},
        {"SORTCOMB, 9, 1, 5\r\n", -2, "", 1},
        {"SORTCOMB, 9, 1, 1, 5\r\n", -2, "", 1},
        {"SORTCOMB, 5, ULS, LC, WORST, 2, 1.0\r\n", -2, "Can not change combination method for sorted combinations!", 1},
        {"SORTCOMB, 5, ULS, SC, ADD, 5, 1.0\r\n", -2, "Sorted load combination number 5 is combined with itself!", 1},
        {"SORTCOMB, 5, ULS, SC, ADD, 6, 1.0\r\n", -2, "Sorted load combination number 6", 1},
        {"SORTCOMB, 5, SLS, LC, ADD, 2, 1.0\r\n", 0, "Another limit state has already been used for this sorted load combination 5!", 2},
        {"SORTCOMB, 5, ULS, LC, ADD, 9, 1.0\r\n", 0, "Load case number 9 is not defined!", 3},
        {"SORTCOMB, 5, ULS, TL, ADD, 9, 1.0\r\n", 0, "Traffic load number 9 is not defined!", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), row.result);
        EXPECT_TRUE(Says(row.message)) << m_messages;
        if (row.result < -1) {
            EXPECT_NE(m_messages.find("*** Error ***"), std::string::npos) << m_messages;
        }
        EXPECT_EQ(m_model->GetSortCombPtr(5)->GetLoadfactList()->size(), row.items);
        EXPECT_EQ(m_model->GetSortCombPtr(9), nullptr);
    }
    // The SLS row added its factor, but the limit state of the first line stays.
    EXPECT_EQ(m_model->GetSortCombPtr(5)->GetLimitState(), 1);
}

TEST_F(SortCombCommandsTest, SortlineRowsAndCompletedRanges)
{
    Level(0);
    // Elements 10 to 20 by 5 expand to 10, 15, 20; the next three values are the interval of
    // sorted combinations.
    ASSERT_EQ(Run("SORTLINE, 2, SLS, 10, 20, 5, 1, 4, 1, 110, \"Deck\"\r\n"), 0) << m_messages;
    CSortCombLine* line = m_model->GetSortCombLinePtr(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetName(), "Deck");
    EXPECT_EQ(line->GetLimitState(), 3);
    int first = 0, last = 0, step = 0;
    line->GetSortCombInterval(&first, &last, &step);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 4);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(Elements(2), (std::vector<int>{10, 15, 20}));
    ASSERT_EQ(Run("SORTLINE, 2, ULS, 10, 20, 5, 9, 9, 1, 1\r\n"), 0);
    EXPECT_EQ(Elements(2), (std::vector<int>{10, 15, 20}));  // nothing new
    EXPECT_EQ(line->GetLimitState(), 3);                      // the first line's values stay
    // A negative step counts down, and the new elements go at the end in that order, unsorted.
    ASSERT_EQ(Run("SORTLINE, 2, ULS, 25, 21, -2\r\n"), 0);
    EXPECT_EQ(Elements(2), (std::vector<int>{10, 15, 20, 25, 23, 21}));

    // A single element needs no last number or step.
    ASSERT_EQ(Run("SORTLINE, 3, ULS, 8\r\n"), 0) << m_messages;
    EXPECT_EQ(Elements(3), std::vector<int>{8});
    m_model->GetSortCombLinePtr(3)->GetSortCombInterval(&first, &last, &step);
    EXPECT_EQ(step, 1);  // the interval is completed too
}

TEST_F(SortCombCommandsTest, SortlineRefusals)
{
    // Defines sorted combinations 1 and 2 but not 3, so an interval of 1 to 2 is complete and one
    // reaching 3 is not.
    ASSERT_EQ(Run("SORTCOMB, 1, ULS, LC, ADD, 1, 1.0\r\nSORTCOMB, 2, ULS, LC, ADD, 1, 1.0\r\n"), 0);
    // Each row gives the warning level, the line, the result and the message. A real range such as
    // 1 to 10 must state its step, for elements and interval alike.
    const std::vector<LevelCase> rows = {
        {0, "SORTLINE, 9, 1, 1, 10\r\n", -2, "Illegal step value!"},
        {0, "SORTLINE, 9, 1, 10, 1, 1\r\n", -2, "Wrong sign for step value!"},
        {0, "SORTLINE, 9, 1, 1, 1, 1, 1, 5\r\n", -2, "Illegal step value!"},
        {0, "SORTLINE, 9, 1, 1, 2000000000, 1\r\n", -2, "One or more of the values in command line are not valid!"},
        {1, "SORTLINE, 0, 1, 1, 1, 1, 1, 2, 1\r\n", -2, ""},
        {1, "SORTLINE, 1000, 1, 1, 1, 1, 1, 2, 1\r\n", -2, ""},
        {1, "SORTLINE, 9, 0, 1, 1, 1, 1, 2, 1\r\n", -2, "0 is not a valid limit state!"},
        {1, "SORTLINE, 9, 1, 1, 1, 1, 1, 2, 1, 111112\r\n", -2, "111112"},
    };
    RunLevelCases(rows, [this](const LevelCase&) {
        EXPECT_NE(m_messages.find("*** Error ***"), std::string::npos) << m_messages;
        EXPECT_EQ(m_model->GetSortCombLinePtr(9), nullptr);
    });
    Level(1);
    EXPECT_EQ(Run("SORTLINE, 9, 1, 1, 1, 1, 1, 3, 1\r\n"), 0);
    EXPECT_TRUE(Says("Sorted load combination number 3 is not defined!")) << m_messages;
    EXPECT_NE(m_model->GetSortCombLinePtr(9), nullptr);
    // Despite the wording of the message, element 1 from the earlier line stays and 2 is added to
    // it.
    Level(2);
    EXPECT_EQ(Run("SORTLINE, 9, 1, 2, 2, 1, 1, 2, 1\r\n"), 0);
    EXPECT_TRUE(Says("Replacing existing sorted combination line number 9!")) << m_messages;
    EXPECT_EQ(Elements(9), (std::vector<int>{1, 2}));
}

}  // namespace
