// Analysis definitions, setups, calculation groups, construction stages, creep and sorted
// combinations: defaults, deep copies and the small list rules.
#include <gtest/gtest.h>

#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/ConstrSeq.h"
#include "model/CreepComb.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/TrafLoad.h"
#include "model/Loadcase.h"
#include "model/Structure.h"

namespace {

// Builds small records by hand, changes them through setters and list methods, and checks values,
// order and pointer identity. Copies are tested by altering or destroying one side and reading the
// other, which would expose shared lists or factors. The add and delete calls whose result is
// checked return 1 even where nothing changes, so the tests compare whole arrays as well. The last
// test first fills a CStructure with load cases and a traffic load, because ExpandCalcGroup picks
// its copies from there.
TEST(AnalysisRecords, NewRecordsHaveTheirDefaults) {
    CAnalysis analysis(3, "Static");
    EXPECT_EQ(3, analysis.GetAnalysisNo());
    EXPECT_EQ("Static", analysis.GetName());
    EXPECT_EQ(0, analysis.GetAnalysisStatus());
    ASSERT_NE(nullptr, analysis.GetAnDurPtr());
    EXPECT_EQ(0, analysis.GetAnDurPtr()->GetTotalSeconds());

    CAnalysisSetup setup;
    EXPECT_EQ("Default", setup.GetName());
    EXPECT_DOUBLE_EQ(0.9, setup.GetOverRelFac());
    EXPECT_EQ(0, setup.GetIncludeAxial());
    EXPECT_EQ(0, setup.GetNodeOpti());
    EXPECT_EQ(0, setup.GetAnSteps());
    EXPECT_DOUBLE_EQ(0.0, setup.GetThreshold());

    CCalcGroup group;
    EXPECT_EQ(1, group.GetAnalysisType());
    EXPECT_TRUE(group.GetLoadNoArray()->empty());
}

TEST(AnalysisRecords, RunStatisticsAndDurationAreCopied) {
    CAnalysis analysis(1, "A");
    int stats[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    analysis.SetRunStatistics(stats);
    *analysis.GetAnDurPtr() = CTimeSpan(0, 1, 2, 3);
    int out[10] = {};
    analysis.GetRunStatistics(out);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i + 1, out[i]);

    CAnalysis copy(analysis);
    // The duration sits behind a pointer; a copy that took over just the pointer would share it,
    // and a write through one record would change the other.
    EXPECT_NE(analysis.GetAnDurPtr(), copy.GetAnDurPtr());
    // 1 h 2 min 3 s is 3600 + 120 + 3 = 3723 seconds, while GetHours gives the hour part, 1.
    EXPECT_EQ(3723, copy.GetAnDurPtr()->GetTotalSeconds());
    EXPECT_EQ(1, copy.GetAnDurPtr()->GetHours());
    copy.GetRunStatistics(out);
    EXPECT_EQ(10, out[9]);
}

TEST(CalcGroup, NumbersAreUniqueAndDeletionOfAnAbsentOneIsHarmless) {
    CCalcGroup group(1, "G");
    EXPECT_EQ(1, group.AddLoadNo(5));
    // A repeated number returns 1 like a new one, so the return value does not tell whether the
    // array grew. The order of adding is kept, 5 before 2.
    EXPECT_EQ(1, group.AddLoadNo(5));
    EXPECT_EQ(1, group.AddLoadNo(2));
    EXPECT_EQ((std::vector<int>{5, 2}), *group.GetLoadNoArray());
    EXPECT_EQ(1, group.DeleteLoadNo(7));
    EXPECT_EQ((std::vector<int>{5, 2}), *group.GetLoadNoArray());
    EXPECT_EQ(1, group.DeleteLoadNo(5));
    EXPECT_EQ((std::vector<int>{2}), *group.GetLoadNoArray());
}

TEST(CalcGroup, ModeCountIsTheLargestEntryOfAModeGroup) {
    struct Row {
        int type;
        std::vector<int> entries;
        int modes;
    } rows[] = {
        {4, {3, 10, 5}, 10}, {4, {0, -2}, 0}, {4, {}, 0}, {7, {6}, 6}, {8, {2, 9}, 9}, {1, {3, 10, 5}, 0}, {5, {12}, 0},
    };
    // Types 4, 7 and 8 read their entries as mode counts: {3, 10, 5} gives 10, wherever the
    // largest stands. The result does not drop below 0, so {0, -2} and an empty array both give 0.
    // Types 1 and 5 give 0 even with entries up to 10 and 12.
    for (const Row& row : rows) {
        CCalcGroup group(1, "");
        group.SetAnalysisType(row.type);
        group.SetLoadNoArray(row.entries);
        EXPECT_EQ(row.modes, group.GetNoOfModes()) << "type " << row.type;
    }
}

TEST(CalcGroup, CopyHoldsItsOwnNumbers) {
    auto source = std::make_unique<CCalcGroup>(2, "G");
    source->AddLoadNo(4);
    source->AddLoadNo(9);
    CCalcGroup copy(*source);
    // The source is destroyed before the copy is read, so numbers the copy merely pointed to would
    // be gone by now.
    source.reset();
    EXPECT_EQ((std::vector<int>{4, 9}), *copy.GetLoadNoArray());
    EXPECT_EQ("G", copy.GetName());
}

TEST(ConstrSeq, ElementNumbersAreUniqueAndCopied) {
    CConstrSeq stage(1, "Stage 1");
    stage.SetBirth(28.0);
    stage.AddElemNo(3);
    stage.AddElemNo(3);
    stage.AddElemNo(1);
    CConstrSeq copy(stage);
    // GetElemNoArray hands out the stage's own vector, so this empties the stage itself; the copy
    // must still hold 3 and 1.
    stage.GetElemNoArray()->clear();
    EXPECT_EQ((std::vector<int>{3, 1}), *copy.GetElemNoArray());
    EXPECT_DOUBLE_EQ(28.0, copy.GetBirth());
}

TEST(CreepComb, FactorsAreFoundByLoadCaseAndCopiedDeeply) {
    auto comb = std::make_unique<CCreepComb>(2, "Creep");
    comb->AddLoadfact(std::make_unique<CLoadfact>(1, 1, 1.0));
    comb->AddLoadfact(std::make_unique<CLoadfact>(4, 1, 0.5));
    // Look-up here goes by number alone, unlike in CSortComb, where the code must match too.
    ASSERT_NE(nullptr, comb->GetLoadFactPtr(4));
    EXPECT_DOUBLE_EQ(0.5, comb->GetLoadFactPtr(4)->GetFact());
    EXPECT_EQ(nullptr, comb->GetLoadFactPtr(3));
    CCreepComb copy(*comb);
    comb.reset();
    ASSERT_EQ(2u, copy.GetLoadfactList()->size());
    EXPECT_EQ(4, copy.GetLoadfactList()->back()->GetNo());
    EXPECT_EQ(nullptr, CCreepComb().GetLoadFactPtr(1));
}

TEST(SortComb, FactorLookUpMatchesNumberAndCode) {
    CSortComb comb(1, "S", 1, 2);
    // Both factors have number 5 and differ in code, 3 against 1, so a look-up by number alone
    // could not tell them apart. The raw pointers serve to compare identity; the combination owns
    // the objects once they are added.
    auto* block = new CLoadfact(5, 3, 1.0);
    auto* loadcase = new CLoadfact(5, 1, 1.5);
    comb.AddLoadfact(std::unique_ptr<CLoadfact>(block));
    comb.AddLoadfact(std::unique_ptr<CLoadfact>(loadcase));
    EXPECT_EQ(loadcase, comb.GetLoadFactPtr(5, 1));
    EXPECT_EQ(block, comb.GetLoadFactPtr(5, 3));
    EXPECT_EQ(nullptr, comb.GetLoadFactPtr(5, 2));
    EXPECT_EQ(2, comb.GetCombMethod());
    EXPECT_EQ(1, comb.GetLimitState());
    EXPECT_EQ(0, comb.GetBucklDes());
}

TEST(SortComb, CopyHoldsItsOwnFactors) {
    CSortComb comb(3, "S", 2, 1);
    comb.SetBucklModel(4);
    comb.AddLoadfact(std::make_unique<CLoadfact>(1, 1, 1.2));
    comb.AddLoadfact(std::make_unique<CLoadfact>(2, 2, 0.8));
    CSortComb copy(comb);
    // Emptying the copy must leave both factors in the original, from which the second copy is
    // then taken to check the scalar fields.
    copy.EmptyingLoadfactList();
    ASSERT_EQ(2u, comb.GetLoadfactList()->size());
    EXPECT_DOUBLE_EQ(0.8, comb.GetLoadfactList()->back()->GetFact());
    CSortComb again(comb);
    EXPECT_EQ(4, again.GetBucklModel());
    EXPECT_EQ(2, again.GetLimitState());
    EXPECT_EQ("S", *again.GetName());
}

TEST(SortCombLine, DefaultsAndUniqueElementNumbers) {
    CSortCombLine line(4, "L");
    EXPECT_EQ(111111, line.GetCalcCode(7));
    EXPECT_EQ(1, line.GetLimitState());
    EXPECT_EQ(111, line.GetBucklDes());
    EXPECT_EQ(-1, line.GetBucklModel());
    EXPECT_EQ(1, line.AddElementNo(8));
    EXPECT_EQ(1, line.AddElementNo(8));
    EXPECT_EQ((std::vector<int>{8}), *line.GetElementNoArray());
    line.SetSortCombInterval(1, 5, 2);
    int first = 0, last = 0, step = 0;
    line.GetSortCombInterval(&first, &last, &step);
    EXPECT_EQ(5, last);
    CSortCombLine copy(line);
    line.AddElementNo(9);
    EXPECT_EQ((std::vector<int>{8}), *copy.GetElementNoArray());
}

TEST(SortCombLine, CalcCodeSelectsComponentsByDigit) {
    struct Row {
        int code, kind, expected;
    } rows[] = {
        {10101, 1, 0}, {10101, 2, 1}, {10101, 3, 0}, {10101, 4, 1}, {10101, 5, 0}, {10101, 6, 1}, {10101, 7, 10101},
        {111111, 1, 1}, {111111, 6, 1}, {100000, 6, 0}, {1, 6, 1}, {0, 6, 0}, {111111, 0, 0}, {111111, 8, 0},
    };
    // Kinds 1 to 6 pick one of six decimal digits, counted from the left with leading zeros: 10101
    // is read as 010101, so kind 1 gives 0 and kind 2 gives 1. Kind 6 is the units digit, which is
    // why code 1 gives 1 and 100000 gives 0. Kind 7 returns the whole code, and kinds 0 and 8 give
    // 0.
    for (const Row& row : rows) {
        CSortCombLine line;
        line.SetCalcCode(row.code);
        EXPECT_EQ(row.expected, line.GetCalcCode(row.kind)) << row.code << " kind " << row.kind;
    }
}

// Load cases 1 (static), 2 (traffic with a traffic load), 3 (traffic without one), 4 (static),
// 5 (dynamic), 6 (creep); the group copies those of its kind, in the order of its array.
TEST(CalcGroup, ExpansionCopiesTheLoadCasesOfItsKind) {
    CStructure s(2);
    const int types[] = {1, 2, 2, 1, 3, 4};
    for (int no = 1; no <= 6; ++no) s.AddLoadcase(std::make_unique<CLoadcase>(no, "LC" + std::to_string(no), types[no - 1]));
    s.AddTrafLoad(std::make_unique<CTrafLoad>(2, 1, "Traffic"));
    struct Row {
        int type;
        std::vector<int> entries;
        int result;
        std::vector<int> copied;
    } rows[] = {
        {1, {4, 2, 9}, 1, {4}},          // 2 is traffic, 9 does not exist
        {1, {4, 1}, 1, {4, 1}},          // array order, not list order
        {2, {3, 2, 1}, 1, {2}},          // 3 has no traffic load of its number
        {3, {6, 1}, 1, {6}},
        {5, {5, 1}, 1, {5}},
        {6, {5}, 1, {5}},
        {4, {3, 10, 5}, 1, {}},          // mode counts name no load case
        {7, {0, -2}, 0, {}},
        {9, {1}, 0, {}},                 // no such analysis type
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        CCalcGroup group(1, "G");
        group.SetAnalysisType(row.type);
        group.SetLoadNoArray(row.entries);
        std::vector<std::unique_ptr<CLoadcase>> list;
        // Entries that match nothing are skipped without changing the result: {4, 2, 9} returns 1
        // with 4 alone copied. A result of 1 can therefore come with an empty list, as for type 4
        // with largest entry 10. The 0 results are type 7 without an entry above zero and the
        // unknown type 9.
        EXPECT_EQ(row.result, group.ExpandCalcGroup(&s, &list));
        std::vector<int> copied;
        for (const auto& lc : list) {
            copied.push_back(lc->GetLoadcaseNo());
            EXPECT_NE(lc.get(), s.GetLoadcasePtr(lc->GetLoadcaseNo()));  // a copy, owned by the list
        }
        EXPECT_EQ(row.copied, copied);
    }
}

}  // namespace
