// Load cases: defaults, load order by element, identity comparison, copies, eigenfrequency look-up.
#include <gtest/gtest.h>

#include <vector>

#include "model/Load.h"
#include "model/Loadcase.h"

// Exercises CLoadcase on its own, without a structure. The load case takes its loads over through
// unique_ptr, and AddLoad places each by its element number. Equality looks at the addresses of
// the loads, while copying makes new load objects, so a copy of a load case with loads does not
// compare equal to its source.
TEST(LoadcaseTest, NewLoadCaseIsOrdinaryActiveAndEmpty) {
    CLoadcase lc(4, "Traffic", 1);
    EXPECT_EQ(lc.GetLoadcaseNo(), 4);
    EXPECT_EQ(lc.GetName(), "Traffic");
    EXPECT_EQ(lc.GetType(), 1);
    EXPECT_EQ(lc.GetActive(), 1);
    EXPECT_EQ(lc.GetExternal(), 0);
    EXPECT_EQ(lc.GetTraffic(), 0);
    EXPECT_EQ(lc.GetDynamic(), 0);
    EXPECT_TRUE(lc.GetLoadList()->empty());
    EXPECT_TRUE(lc.GetLoadInpList()->empty());
    EXPECT_EQ(lc.GetDynLoadPtr(), nullptr);
    lc.SetTraffic();
    EXPECT_EQ(lc.GetTraffic(), 1);
    // The two kinds exclude each other: setting dynamic drops the traffic flag set just before.
    lc.SetDynamic();
    EXPECT_EQ(lc.GetTraffic(), 0);
    EXPECT_EQ(lc.GetDynamic(), 1);
}

TEST(LoadcaseTest, LoadsKeepAscendingElementOrderAndArrivalOrderOnOneElement) {
    CLoadcase lc(1, "L", 1);
    // The raw addresses are kept to recognise the objects later; they stay valid because lc owns
    // the loads until the test ends.
    CLoad* first5 = new CLoad(1, 5, 3, 3, 1.0, 0, 0, 0);
    CLoad* second5 = new CLoad(1, 5, 4, 3, 2.0, 0, 0, 0);
    lc.AddLoad(std::unique_ptr<CLoad>(first5));
    lc.AddLoad(std::make_unique<CLoad>(1, 3, 3, 3, 0, 0, 0, 0));
    // Inserting has to go past equal numbers to keep arrival order. The list grows as 5, then 3 5,
    // then 3 5 5, then 1 3 5 5.
    lc.AddLoad(std::unique_ptr<CLoad>(second5));
    lc.AddLoad(std::make_unique<CLoad>(1, 1, 3, 3, 0, 0, 0, 0));
    std::vector<int> elements;
    for (const auto& load : *lc.GetLoadList()) elements.push_back(load->GetElementNo());
    EXPECT_EQ(elements, (std::vector<int>{1, 3, 5, 5}));
    EXPECT_EQ((*lc.GetLoadList())[2].get(), first5);
    EXPECT_EQ((*lc.GetLoadList())[3].get(), second5);
    EXPECT_EQ(lc.GetCreepLoad(5), first5);  // first on the element, whatever the type
    EXPECT_EQ(lc.GetCreepLoad(2), nullptr);
}

TEST(LoadcaseTest, EqualityIsIdentityOfTheLoads) {
    CLoadcase a(1, "L", 1);
    a.AddLoad(std::make_unique<CLoad>(1, 2, 3, 3, 1.0, 0, 0, 0));
    EXPECT_EQ(a == a, 1);
    CLoadcase b(1, "L", 1);
    b.AddLoad(std::make_unique<CLoad>(1, 2, 3, 3, 1.0, 0, 0, 0));
    EXPECT_EQ(a == b, 0);  // equal contents, other objects
    // Without loads there are no addresses to differ, so number, name and type decide, and a
    // changed name is enough to make them unequal.
    CLoadcase c(1, "L", 1), d(1, "L", 1);
    EXPECT_EQ(c == d, 1);
    d.SetName("Other");
    EXPECT_EQ(c == d, 0);
}

TEST(LoadcaseTest, CopyOwnsItsLoadsAndRows) {
    auto source = std::make_unique<CLoadcase>(3, "Wind", 1);
    source->AddLoad(std::make_unique<CLoad>(3, 1, 3, 3, 1.0, 0, 0, 0));
    source->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(1, 9, 2, 3, 3, 1.0, 0, 0, 0));
    const double sums[6] = {1, 2, 3, 4, 5, 6};
    source->SetSumAppForces(sums);
    source->SetExternal(1);

    auto copy = std::make_unique<CLoadcase>(*source);
    ASSERT_EQ(copy->GetLoadList()->size(), 1u);
    EXPECT_NE(copy->GetLoadList()->front().get(), source->GetLoadList()->front().get());
    EXPECT_EQ(*copy->GetLoadList()->front() == *source->GetLoadList()->front(), 1);
    EXPECT_EQ(copy->GetLoadInpList()->size(), 1u);
    EXPECT_EQ(copy->GetExternal(), 1);
    EXPECT_EQ(copy->GetDynLoadPtr(), nullptr);
    double out[6];
    copy->GetSumAppForces(out);
    EXPECT_DOUBLE_EQ(out[5], 6.0);
    // The source must keep its load after the copy is destroyed, which a shared load would not
    // survive.
    copy.reset();
    EXPECT_EQ(source->GetLoadList()->size(), 1u);
}
