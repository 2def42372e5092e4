// CALCCOMB through the interpreter: the results of a command file's load cases (given with FORCE and
// DISPL, as a run of the analysis would store them) combined into ordinary combinations, sorted
// combinations and sort lines, each kind alone or all three; the refusals and the failures of a run.
// The support reactions, which no command gives, are stored by hand as the analysis would.
#include <cmath>
#include <vector>

#include "model/MemResBase.h"
#include "command/tests/FrameFixture.h"

namespace {

class CalccombCommandTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        const char* lines[] = {
            "NODE, 1, 13, 1, 0, 0, 0, 5",
            "ELEM, 1, 12, 1, 1, 2, 1",
            "DESGINS, 12, 0, 0, 0, 1, 0.5",
            "BOUNDINS, 1, 1, 1, 1, 1, 1, 1, 1, 1",
            "FORCE, 1, 1, 12, 2, 10, 0, 0, 0, 0, 4",
            "FORCE, 1, 2, 12, 2, -6, 1, 0, 0, 0, 2",
            "DISPL, 1, 1, 12, 0.01",
            "DISPL, 1, 2, 12, 0.02",
            "ORDCOMB, 10, ULS, LC, 1, 1.0, 2, -0.5",
            "SORTCOMB, 1, ULS, LC, 2, 1, 1.0, 2, 1.0",
            "SORTCOMB, 2, ULS, LC, 0, 1, 0.5",
            "SORTLINE, 1, ULS, 12, 12, 1, 1, 2, 1, 111111",
        };
        for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
    }
    void PutReactions() {
        const double r1[6] = {0, 0, 50, 0, 0, 0}, r2[6] = {0, 0, 20, 0, 0, 0};
        Store()->SetReaction(11, 1, 1, r1);
        Store()->SetReaction(11, 2, 1, r2);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    bool Forces(int code, int no, std::vector<double>& f) {
        f.assign(6, 0.0);
        int ls = 0, lt = 0;
        return Store()->GetForce(code, no, 12, 0.5, ls, lt, f.data()) != 0;
    }
};

TEST_F(CalccombCommandTest, AllFormsOrdinarySortedAndLineResults) {
    PutReactions();
    ASSERT_EQ(Run("CALCCOMB, ALL"), 0) << m_messages;
    std::vector<double> f;
    ASSERT_TRUE(Forces(2, 10, f));
    EXPECT_DOUBLE_EQ(f[0], 13.0);  // 10 - 0.5 * (-6)
    EXPECT_DOUBLE_EQ(f[1], -0.5);
    EXPECT_DOUBLE_EQ(f[5], 3.0);
    double r[6];
    ASSERT_TRUE(Store()->GetReaction(2, 10, 1, r));
    EXPECT_DOUBLE_EQ(r[2], 40.0);
    // Sorted combination 1 (largest magnitude): Max-PL is load case 1's state, Min-PL its mirror.
    ASSERT_TRUE(Forces(21, 1, f));
    EXPECT_DOUBLE_EQ(f[0], 10.0);
    ASSERT_TRUE(Forces(27, 1, f));
    EXPECT_DOUBLE_EQ(f[0], -10.0);
    EXPECT_DOUBLE_EQ(f[5], -4.0);
    // The line over sorted combinations 1 and 2: 1 governs Max-PL (10 against 5) and Min-PL.
    ASSERT_TRUE(Forces(41, 1, f));
    EXPECT_DOUBLE_EQ(f[0], 10.0);
    int gov[20];
    ASSERT_TRUE(Store()->GovSortCombInBase(0, 0, 0, 12, 0.5, 1, gov));
    EXPECT_EQ(gov[0], 1);
    EXPECT_EQ(gov[6], 1);
    // ML is 0 in both: a maximum row goes to the later on a tie, a minimum row stays with the earlier.
    EXPECT_EQ(gov[3], 2);
    EXPECT_EQ(gov[9], 1);
}

TEST_F(CalccombCommandTest, EachKindAloneDeletesWhatItFormsAndWhatIsFormedFromIt) {
    PutReactions();
    ASSERT_EQ(Run("CALCCOMB, ALL"), 0) << m_messages;
    std::vector<double> f;
    // Sorted combinations alone: the ordinary results they take stay, the lines made of them go.
    ASSERT_EQ(Run("CALCCOMB, 2"), 0) << m_messages;
    EXPECT_TRUE(Forces(2, 10, f));
    EXPECT_TRUE(Forces(21, 1, f));
    EXPECT_FALSE(Forces(41, 1, f));
    // Sort lines alone: formed again from the sorted rows kept.
    ASSERT_EQ(Run("CALCCOMB, 3"), 0) << m_messages;
    EXPECT_TRUE(Forces(2, 10, f));
    EXPECT_TRUE(Forces(21, 1, f));
    ASSERT_TRUE(Forces(41, 1, f));
    EXPECT_DOUBLE_EQ(f[0], 10.0);
    // Ordinary combinations: what was sorted from them no longer matches them and goes too.
    ASSERT_EQ(Run("CALCCOMB"), 0) << m_messages;  // 1 by default: ordinary combinations
    EXPECT_TRUE(Forces(2, 10, f));
    EXPECT_FALSE(Forces(21, 1, f));
    EXPECT_FALSE(Forces(41, 1, f));

    // A sorted combination over ordinary combination 10, formed by CALCCOMB, 2 after CALCCOMB, 1
    // as an engineer runs them: 10's state is PL 13, so its Max-PL row is 13 and Min-PL is 13 too.
    ASSERT_EQ(Run("SORTCOMB, 3, ULS, OC, 0, 10, 1.0"), 0) << m_messages;
    ASSERT_EQ(Run("CALCCOMB, 2"), 0) << m_messages;
    ASSERT_TRUE(Forces(21, 3, f));
    EXPECT_DOUBLE_EQ(f[0], 13.0);
    ASSERT_TRUE(Forces(27, 3, f));
    EXPECT_DOUBLE_EQ(f[0], 13.0);
    EXPECT_TRUE(Forces(2, 10, f));
    EXPECT_TRUE(Forces(21, 1, f));

    // One over a combination that has no results: a warning names it instead of storing nothing
    // in silence, and the other sorted combinations are formed.
    ASSERT_EQ(Run("ORDCOMB, 11, ULS, LC, 1, 1.0"), 0) << m_messages;
    ASSERT_EQ(Run("SORTCOMB, 4, ULS, OC, 0, 11, 1.0"), 0) << m_messages;
    EXPECT_EQ(Run("CALCCOMB, 2"), -1);
    EXPECT_TRUE(Says("Sorted combination number 4: none of its components has results; nothing is stored for it."))
        << m_messages;
    EXPECT_TRUE(Forces(21, 3, f));
    EXPECT_FALSE(Forces(21, 4, f));
}

TEST_F(CalccombCommandTest, RefusalsAndFailedRuns) {
    std::vector<double> f;
    const Case cases[] = {
        {1, "CALCCOMB, 4", -2, "Type =  4 is not a valid type for calculating loadcombinations results!"},
        {0, "CALCCOMB, 0", -2, "is not a valid type for calculating loadcombinations results!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    // No support reactions are stored: the reaction step has nothing to combine and is passed
    // over; the combination is formed from what there is.
    ASSERT_EQ(Run("CALCCOMB, 1"), 0) << m_messages;
    EXPECT_TRUE(Forces(2, 10, f));
    PutReactions();
    ASSERT_EQ(Run("CALCCOMB, 1"), 0) << m_messages;
    // A combination over a load case without results cannot be formed: it is named.
    ASSERT_EQ(Run("ORDCOMB, 15, ULS, LC, 99, 1.0"), 0) << m_messages;
    EXPECT_EQ(Run("CALCCOMB, 1"), -2);
    EXPECT_TRUE(Says("Load combination number 15 could not be formed: load case number 99 has no results.")) << m_messages;

    // A cycle of combinations: refused before anything is written.
    ASSERT_EQ(Run("ORDCOMB, 11, ULS, LC, 1, 1.0"), 0) << m_messages;
    ASSERT_EQ(Run("ORDCOMB, 12, ULS, OC, 11, 1.0"), 0) << m_messages;
    ASSERT_EQ(Run("ORDCOMB, 11, ULS, OC, 12, 1.0"), 0) << m_messages;
    EXPECT_EQ(Run("CALCCOMB, 1"), -2) << m_messages;
    EXPECT_TRUE(Says("Load combination number 11 is combined with itself!")) << m_messages;
    EXPECT_FALSE(Forces(2, 10, f));

    // A sort line whose interval runs downwards (2 to 1) envelopes the same combinations as line 1
    // (1 to 2), as its listing walks them. The ordinary pass still fails on the cycle.
    ASSERT_EQ(Run("SORTLINE, 2, ULS, 12, 12, 1, 2, 1, -1, 111111"), 0) << m_messages;
    EXPECT_EQ(Run("CALCCOMB, ALL"), -2);
    EXPECT_FALSE(Says("Illegal step value")) << m_messages;
    std::vector<double> down;
    ASSERT_TRUE(Forces(41, 1, f));
    ASSERT_TRUE(Forces(41, 2, down));
    EXPECT_EQ(down, f);

    // No results at all.
    Store()->DeleteAllResults();
    EXPECT_EQ(Run("CALCCOMB, 2"), -2);
    EXPECT_TRUE(Says("No results to combine! Have you performed Solve?")) << m_messages;
}

TEST_F(CalccombCommandTest, SortedCombinationThatOverflowsFailsNamedAndStoresNothing) {
    struct OverflowCase {
        const char* sortComb;  // sorted combination 5 over load cases 1 (N 10, M 4) and 2 (N -6, M 2)
        int result;
        double maxN;  // its Max-PL row's N when it passes
    };
    const char* const named = "Sorted combination number 5: the combined results are not finite numbers (factors too large)!";
    const OverflowCase cases[] = {
        {"SORTCOMB, 5, ULS, LC, 0, 1, 1E308, 2, 1E308", -2, 0.0},   // 1E308 * 10 overflows
        {"SORTCOMB, 5, ULS, LC, 1, 1, 1E308, 2, 1E308", -2, 0.0},   // the governing state overflows
        {"SORTCOMB, 5, ULS, LC, 10, 1, 1E200, 2, 1E200", -2, 0.0},  // the squares overflow
        {"SORTCOMB, 5, ULS, LC, 13, 1, 1E308, 2, 1E308", -2, 0.0},
        {"SORTCOMB, 5, ULS, LC, 0, 1, 1E300, 2, 1E300", 0, 1e300 * 10.0 + 1e300 * -6.0},
    };
    std::vector<double> f;
    bool first = true;
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.sortComb);
        // Each case on a new project: a failed combination would stop the next case's pass.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        ASSERT_EQ(Run(c.sortComb), 0) << m_messages;
        EXPECT_EQ(Run("CALCCOMB, ALL"), c.result) << m_messages;
        EXPECT_EQ(Says(named), c.result != 0) << m_messages;
        // Whatever the pass stored before it stopped is a finite number; combination 5 stored
        // nothing when it failed.
        for (int code = 21; code <= 32; ++code)
            for (int no : {1, 2, 5})
                if (Forces(code, no, f)) {
                    for (double v : f) EXPECT_TRUE(std::isfinite(v)) << code << " " << no;
                }
        if (c.result != 0) {
            EXPECT_FALSE(Forces(21, 5, f));
            continue;
        }
        ASSERT_TRUE(Forces(21, 5, f));
        EXPECT_DOUBLE_EQ(f[0], c.maxN);
    }
}

}  // namespace
