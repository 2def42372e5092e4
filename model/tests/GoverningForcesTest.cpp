// The governing design forces: which force holds each of the fourteen extremes of a limit state,
// ties to the earliest, the eccentricity of a force without axial force, and the removal of
// repeats of one element, combination and place.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Force.h"
#include "model/GoverningForces.h"

namespace {

struct Given {
    int limitState, lc, element;
    double xl;
    double c[6];
};

// The forces of a table, owned by the list, and their view.
struct Forces {
    explicit Forces(const std::vector<Given>& rows) {
        for (const Given& g : rows) {
            owned.push_back(std::make_unique<CForce>(g.limitState, g.lc, g.element, g.xl));
            owned.back()->SetForces(g.c);
            view.push_back(owned.back().get());
        }
    }
    std::vector<CForce*> Pick(const std::vector<int>& numbers) const {
        std::vector<CForce*> out;
        for (int n : numbers) out.push_back(view[static_cast<size_t>(n - 1)]);
        return out;
    }
    CForceList owned;
    std::vector<CForce*> view;
};

// Four ULS forces of one element and place; by hand, with My' = -c5, V2' = -c2, M = sqrt(Mx² + My'²)
// and e = M / N: N -100 -300 50 -300, Mx 50 20 -40 60, My' 0 30 -10 0, V0 10 -5 0 10, V2' 0 -8 2 0,
// |T| 1 4 2 4, M 50 36.06 41.23 60, e -0.5 -0.120 0.825 -0.2.
const std::vector<Given> kFour = {
    {1, 1, 3, 0.5, {10, -100, 0, 50, 1, 0}},
    {1, 2, 3, 0.5, {-5, -300, 8, 20, -4, -30}},
    {1, 3, 3, 0.5, {0, 50, -2, -40, 2, 10}},
    {1, 4, 3, 0.5, {10, -300, 0, 60, 4, 0}},
};

TEST(GoverningForces, FourteenHoldersThenRepeatsRemoved) {
    Forces f(kFour);
    std::vector<CForce*> list;
    ASSERT_EQ(governing::AppendGoverning(1, &f.view, &list), 1);
    EXPECT_EQ(list, f.Pick({2, 3, 3, 4, 3, 2, 2, 1, 2, 3, 2, 4, 1, 3}));
    governing::RemoveRepeats(&list);
    EXPECT_EQ(list, f.Pick({2, 3, 4, 1}));

    std::vector<CForce*> reduced = f.view;
    governing::ReduceToGoverning(&reduced);
    EXPECT_EQ(reduced, f.Pick({2, 3, 4, 1}));
    EXPECT_EQ(f.owned.size(), 4u);  // nothing left the owner
}

TEST(GoverningForces, LimitStatesInOrderAndFatigueDropped) {
    Forces f({
        {3, 1, 1, 0.0, {0, -10, 0, 0, 0, 0}},
        {4, 2, 1, 0.0, {0, -99, 0, 0, 0, 0}},
        {1, 3, 1, 0.0, {0, -20, 0, 0, 0, 0}},
        {2, 4, 1, 0.0, {0, -30, 0, 0, 0, 0}},
        {1, 5, 1, 0.0, {0, 5, 0, 0, 0, 0}},
    });
    std::vector<CForce*> reduced = f.view;
    governing::ReduceToGoverning(&reduced);
    EXPECT_EQ(reduced, f.Pick({3, 5, 4, 1}));
}

TEST(GoverningForces, EdgeCases) {
    {
        SCOPED_TRACE("one force holds every extreme, once after the repeats");
        Forces f({{1, 1, 1, 0.0, {1, 2, 3, 4, 5, 6}}});
        std::vector<CForce*> list;
        governing::AppendGoverning(1, &f.view, &list);
        EXPECT_EQ(list.size(), 14u);
        governing::RemoveRepeats(&list);
        EXPECT_EQ(list, f.Pick({1}));
    }
    {
        SCOPED_TRACE("N = 0 has e = 0, which is the smallest here");
        Forces f({{1, 1, 1, 0.0, {0, 10, 0, 5, 0, 0}}, {1, 2, 1, 0.0, {0, 0, 0, 5, 0, 0}}});
        std::vector<CForce*> list;
        governing::AppendGoverning(1, &f.view, &list);
        EXPECT_EQ(list[12], f.view[1]);  // min e: 0.0 against 0.5
        EXPECT_EQ(list[13], f.view[0]);
    }
    {
        SCOPED_TRACE("repeats: same element, combination and place within 1e-5; code and limit state not compared");
        Forces f({
            {1, 1, 1, 0.5, {}},
            {2, 1, 1, 0.500009, {}},
            {1, 1, 1, 0.50002, {}},
            {1, 2, 1, 0.5, {}},
            {1, 1, 2, 0.5, {}},
            {3, 1, 1, 0.5, {}},
        });
        std::vector<CForce*> list = f.view;
        governing::RemoveRepeats(&list);
        EXPECT_EQ(list, f.Pick({1, 3, 4, 5}));
    }
    {
        SCOPED_TRACE("missing or empty source");
        std::vector<CForce*> none, target;
        EXPECT_EQ(governing::AppendGoverning(1, nullptr, &target), 0);
        EXPECT_EQ(governing::AppendGoverning(1, &none, &target), 0);
        Forces f({{2, 1, 1, 0.0, {}}});
        EXPECT_EQ(governing::AppendGoverning(1, &f.view, &target), 1);  // no force of the limit state
        EXPECT_TRUE(target.empty());
    }
}

}  // namespace
