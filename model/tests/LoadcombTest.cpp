// Load combinations: defaults, factor look-up, external results through nested combinations,
// the buckling-design text.
#include <gtest/gtest.h>

#include "analysis/Frame.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"

// Covers CLoadcomb and its CLoadfact rows, where a row's code says what its number refers to: 1 a
// load case, 2 another combination. IsExternal follows the code 2 rows from combination to
// combination until it meets something flagged external. It reads load cases from the frame and
// combinations from the frame's structure, so both have to be filled before it is called.
TEST(LoadcombTest, NewCombinationDefaults) {
    CLoadcomb comb(12, "ULS 1", 1);
    EXPECT_EQ(comb.GetLoadcombNo(), 12);
    EXPECT_EQ(comb.GetLimitState(), 1);
    EXPECT_EQ(comb.GetLongTermCombNo(), -1);
    EXPECT_EQ(comb.GetBucklDes(), 111);
    EXPECT_EQ(comb.GetBucklModel(), -1);
    EXPECT_EQ(comb.GetExternal(), 0);
    EXPECT_TRUE(comb.GetLoadfactList()->empty());
    CLoadfact fact;
    EXPECT_EQ(fact.GetNo(), 0);
    EXPECT_EQ(fact.GetCode(), 1);
    EXPECT_DOUBLE_EQ(fact.GetFact(), 1.0);
}

TEST(LoadcombTest, FactorsKeepArrivalOrderAndAreFoundByNumberAndCode) {
    CLoadcomb comb(1, "C", 1);
    comb.AddLoadfact(std::make_unique<CLoadfact>(5, 1, 1.35));
    comb.AddLoadfact(std::make_unique<CLoadfact>(2, 2, 1.0));
    comb.AddLoadfact(std::make_unique<CLoadfact>(5, 2, 0.7));
    EXPECT_EQ((*comb.GetLoadfactList())[0]->GetNo(), 5);
    EXPECT_EQ((*comb.GetLoadfactList())[1]->GetNo(), 2);
    // Number 5 occurs with both codes, so a search by number alone would stop at the first row and
    // give 1.35.
    ASSERT_NE(comb.GetLoadFactPtr(5, 2), nullptr);
    EXPECT_DOUBLE_EQ(comb.GetLoadFactPtr(5, 2)->GetFact(), 0.7);
    EXPECT_DOUBLE_EQ(comb.GetLoadFactPtr(5, 1)->GetFact(), 1.35);
    EXPECT_EQ(comb.GetLoadFactPtr(2, 1), nullptr);

    CLoadcomb copy(comb);
    ASSERT_EQ(copy.GetLoadfactList()->size(), 3u);
    EXPECT_NE(copy.GetLoadfactList()->front().get(), comb.GetLoadfactList()->front().get());
    // Emptying the source first shows that the copy's rows are its own.
    comb.EmptyingLoadfactList();
    EXPECT_TRUE(comb.GetLoadfactList()->empty());
    EXPECT_EQ(copy.GetLoadFactPtr(2, 2)->GetNo(), 2);
}

TEST(LoadcombTest, BucklingDesignText) {
    // The flags are read as decimal digits: the hundreds add the section, and the two lower
    // digits, set together here, add elements and models. The model part appears only with those
    // lower digits, so 100 with model 3 names no model. Model numbers 0 and -1 both read as all
    // models.
    const struct {
        int flags, model;
        const char* text;
    } rows[] = {
        {111, -1, "  Buckling length worst of:  section elements models, all models"},
        {11, 0, "  Buckling length worst of:  elements models, all models"},
        {11, 3, "  Buckling length worst of:  elements models, model no.: 3"},
        {100, 3, "  Buckling length worst of:  section"},
        {0, 3, "  Buckling length worst of: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flags);
        EXPECT_EQ(BucklDesText(row.flags, row.model), row.text);
    }
}

class LoadcombExternalTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.AddLoadcase(std::make_unique<CLoadcase>(1, "Dead", 1));
        auto external = std::make_unique<CLoadcase>(2, "Given forces", 1);
        external->SetExternal(1);
        s.AddLoadcase(std::move(external));
    }
    // Each pair is a number and its code. The structure owns the new combination, and the returned
    // pointer is only borrowed from it.
    CLoadcomb* AddComb(int no, std::initializer_list<std::pair<int, int>> factors) {
        auto comb = std::make_unique<CLoadcomb>(no, "C", 1);
        for (auto [n, code] : factors) comb->AddLoadfact(std::make_unique<CLoadfact>(n, code, 1.0));
        // Taken before the move, which leaves comb null.
        CLoadcomb* raw = comb.get();
        s.AddLoadcomb(std::move(comb));
        return raw;
    }
    CStructure s{2};
};

TEST_F(LoadcombExternalTest, ExternalThroughNestedCombinations) {
    CLoadcomb* empty = AddComb(1, {});
    CLoadcomb* plain = AddComb(2, {{1, 1}});
    CLoadcomb* direct = AddComb(3, {{1, 1}, {2, 1}});
    CLoadcomb* inner = AddComb(4, {{2, 1}});
    // External two levels down: 5 names combination 4, which names load case 2.
    CLoadcomb* outer = AddComb(5, {{4, 2}});
    // Load case 99 and combination 98 do not exist. They are passed over, and the ordinary load
    // case 1 leaves the answer at 0.
    CLoadcomb* missing = AddComb(6, {{99, 1}, {98, 2}, {1, 1}});
    CLoadcomb* own = AddComb(7, {{1, 1}});
    own->SetExternal(1);
    CLoadcomb* cycleA = AddComb(8, {{9, 2}, {1, 1}});
    AddComb(9, {{8, 2}});

    // The frame looks load cases up in its own copies, combinations in the structure.
    CFrame frame(&s, nullptr);
    for (CLoadcase* lc : *s.GetLoadcaseList()) frame.GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(*lc));
    // A combination without rows counts as external, and so does one asked without a frame.
    EXPECT_EQ(empty->IsExternal(&frame), 1);
    EXPECT_EQ(plain->IsExternal(&frame), 0);
    EXPECT_EQ(plain->IsExternal(nullptr), 1);
    EXPECT_EQ(direct->IsExternal(&frame), 1);
    EXPECT_EQ(inner->IsExternal(&frame), 1);
    EXPECT_EQ(outer->IsExternal(&frame), 1);
    EXPECT_EQ(missing->IsExternal(&frame), 0);
    EXPECT_EQ(own->IsExternal(&frame), 1);
    EXPECT_EQ(cycleA->IsExternal(&frame), 0);  // a combination naming itself ends, not recursing forever
}
