// Record operations that read the project root: a calculation group's expansion into load cases and
// the unit load cases of a traffic line.
#include <gtest/gtest.h>

#include "model/CalcGroup.h"
#include "model/CreepComb.h"
#include "model/MemResBase.h"
#include "model/Element.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "model/Load.h"
#include "model/Node.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"

namespace {

std::vector<int> Numbers(const std::vector<std::unique_ptr<CLoadcase>>& list) {
    std::vector<int> out;
    for (const auto& lc : list) out.push_back(lc->GetLoadcaseNo());
    return out;
}

// Group types and load-case types are separate number ranges, and the tests depend on which case
// has which type. Cases 2 and 5 are both traffic, but the one traffic load is number 5, so case 2
// stays without one.
class CalcGroupExpansion : public testing::Test {
protected:
    void SetUp() override {
        // Load-case types: 1 ordinary, 2 traffic, 3 dynamic, 4 creep.
        const int cases[][2] = {{4, 1}, {2, 2}, {5, 2}, {6, 3}, {7, 4}};
        for (const auto& c : cases) s.AddLoadcase(std::make_unique<CLoadcase>(c[0], "LC", c[1]));
        s.AddTrafLoad(std::make_unique<CTrafLoad>(5, 1, "T"));
    }
    std::vector<int> Expand(int type, std::vector<int> numbers, int* result = nullptr) {
        CCalcGroup group(1, "G");
        group.SetAnalysisType(type);
        group.SetLoadNoArray(numbers);
        std::vector<std::unique_ptr<CLoadcase>> list;
        const int r = group.ExpandCalcGroup(&s, &list);
        if (result) *result = r;
        return Numbers(list);
    }
    CStructure s{2};
};

TEST_F(CalcGroupExpansion, TakesOnlyTheLoadCasesOfItsKindInArrayOrder) {
    // Case 4 is ordinary and taken, 2 is traffic and left out, 9 does not exist and is dropped
    // without an error.
    EXPECT_EQ((std::vector<int>{4}), Expand(1, {4, 2, 9}));
    EXPECT_EQ((std::vector<int>{5}), Expand(2, {2, 5}));  // traffic case 2 has no traffic load
    // The group type is not the case type: group type 3 takes the creep case of type 4, and group
    // types 5 and 6 both take the dynamic case of type 3.
    EXPECT_EQ((std::vector<int>{7}), Expand(3, {4, 7}));
    EXPECT_EQ((std::vector<int>{6}), Expand(5, {6, 4}));
    EXPECT_EQ((std::vector<int>{6}), Expand(6, {6}));
}

// Here the array does not name load cases to copy: type 4 with 12 answers 1 although no case 12
// exists, type 7 with 0 answers 0, and type 9 copies nothing even for the existing case 4.
TEST_F(CalcGroupExpansion, ModeGroupsCopyNothingAndAnswerByTheirModeCount) {
    int result = -1;
    EXPECT_TRUE(Expand(4, {12}, &result).empty());
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Expand(7, {0}, &result).empty());
    EXPECT_EQ(0, result);
    EXPECT_TRUE(Expand(9, {4}, &result).empty());
    EXPECT_EQ(0, result);
}

// A group without a set type still takes the ordinary case. The list's unique_ptr deletes what it
// holds, so handing out the structure's own object would delete it twice.
TEST_F(CalcGroupExpansion, CopiesAreTheCallersOwn) {
    CCalcGroup group(1, "G");
    group.AddLoadNo(4);
    std::vector<std::unique_ptr<CLoadcase>> list;
    group.ExpandCalcGroup(&s, &list);
    ASSERT_EQ(1u, list.size());
    EXPECT_NE(s.GetLoadcasePtr(4), list[0].get());
}

class TrafLineLoads : public testing::Test {
protected:
    void SetUp() override {
        // Two elements of 10 m and 6 m along X.
        s.AddNode(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
        s.AddNode(std::make_unique<CNode>(2, 10.0, 0.0, 0.0));
        s.AddNode(std::make_unique<CNode>(3, 16.0, 0.0, 0.0));
        for (int no : {1, 2}) {
            auto e = std::make_unique<CElement>(no);
            e->SetLength(no == 1 ? 10.0 : 6.0);
            s.AddElement(std::move(e));
        }
        auto first = std::make_unique<CTrafLineElem>(1, 2);
        first->SetTrafLineElemLength(10.0);
        first->SetTrafLineElemAccum(0.0);
        auto second = std::make_unique<CTrafLineElem>(2, 3);
        second->SetTrafLineElemLength(6.0);
        second->SetTrafLineElemAccum(10.0);
        line.AddTrafLineElem(std::move(first));
        line.AddTrafLineElem(std::move(second));
    }
    CStructure s{2};
    CTrafLine line{1, "Lane"};
};

// The 10 m element gives two parts of 5 m and the 6 m one three of 2 m, so the centres are 2.5 and
// 7.5, then 10 + 1, 10 + 3 and 10 + 5.
TEST_F(TrafLineLoads, PositionsStandAtTheCentresOfEqualParts) {
    line.MakeTrafLineLoads(&s, nullptr);
    EXPECT_EQ(5, line.GetPosCount());
    const double stations[] = {2.5, 7.5, 11.0, 13.0, 15.0};
    const double distances[] = {5.0, 5.0, 2.0, 2.0, 2.0};
    auto* data = line.GetTrafLoadDataList();
    ASSERT_EQ(5u, data->size());
    for (int k = 0; k < 5; ++k) {
        // A position owns two consecutive unit load cases, the odd number centric and the next one
        // eccentric: k = 1 has 3 and 4. Five positions thus give the ten cases below.
        EXPECT_EQ(2 * k + 1, (*data)[k]->GetTrafLoadULcNo());
        EXPECT_NEAR(stations[k], (*data)[k]->GetAccumDist(), 1e-12);
        EXPECT_NEAR(distances[k], (*data)[k]->GetPosDist(), 1e-12);
    }
    EXPECT_EQ(1, line.GetTrafLineElemPtr(1)->GetTrafLineElemAccPosNo());
    EXPECT_EQ(3, line.GetTrafLineElemPtr(2)->GetTrafLineElemAccPosNo());
    auto* cases = line.GetLoadcaseList();
    ASSERT_EQ(10u, cases->size());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i + 1, (*cases)[i]->GetLoadcaseNo());
    EXPECT_NEAR(15.0, line.GetDistToLastPos(), 1e-12);
}

// Index 2 and 3 are cases 3 and 4, the pair of the second position. Both act 7.5 m along element
// 1: a force of -1 in direction 3, and a moment of 1 in direction 5.
TEST_F(TrafLineLoads, UnitLoadCasesCarryTheUnitForceAndMoment) {
    line.MakeTrafLineLoads(&s, nullptr);
    const CLoadcase* centric = (*line.GetLoadcaseList())[2].get();
    EXPECT_EQ(3, centric->GetLoadcaseNo());
    EXPECT_EQ("ULC traffic cen", const_cast<CLoadcase*>(centric)->GetName());
    EXPECT_EQ(1, centric->GetType());
    const CLoad* force = const_cast<CLoadcase*>(centric)->GetLoadList()->front().get();
    EXPECT_EQ(4, force->GetType());
    EXPECT_EQ(3, force->GetDirection());
    EXPECT_EQ(1, force->GetElementNo());
    double v[4];
    force->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_DOUBLE_EQ(-1.0, v[0]);
    EXPECT_DOUBLE_EQ(7.5, v[1]);

    CLoadcase* eccentric = (*line.GetLoadcaseList())[3].get();
    EXPECT_EQ("ULC traffic ecc.", eccentric->GetName());
    const CLoad* moment = eccentric->GetLoadList()->front().get();
    EXPECT_EQ(5, moment->GetType());
    EXPECT_EQ(5, moment->GetDirection());
    moment->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_DOUBLE_EQ(1.0, v[0]);
    EXPECT_DOUBLE_EQ(7.5, v[1]);
}

// The second call has to discard the first set, otherwise 20 cases would stand in the list.
TEST_F(TrafLineLoads, ASecondCallLeavesOneSetAndUnknownElementsGiveNoPositions) {
    line.MakeTrafLineLoads(&s, nullptr);
    line.MakeTrafLineLoads(&s, nullptr);
    EXPECT_EQ(10u, line.GetLoadcaseList()->size());
    EXPECT_EQ(5u, line.GetTrafLoadDataList()->size());

    line.AddTrafLineElem(std::make_unique<CTrafLineElem>(99, 4));
    line.MakeTrafLineLoads(&s, nullptr);
    EXPECT_EQ(5, line.GetPosCount());
    // Element 99 is not in the structure and gets no positions, yet its first number is set to 6,
    // the one that would come next.
    EXPECT_EQ(6, line.GetTrafLineElemPtr(99)->GetTrafLineElemAccPosNo());
    line.DeleteTrafLineLoads();
    EXPECT_TRUE(line.GetLoadcaseList()->empty());
}

}  // namespace

namespace {

// The element points straight at the two member nodes, which are not in the structure. They are
// declared before it and so are destroyed after it.
class ElementConnection : public testing::Test {
protected:
    void SetUp() override {
        s.AddRefLine(std::make_unique<CRefLine>(3, "R3", 1), 0);
        n1.SetRefLineNo(3);
        n1.SetStationNo(120.0);
        n2.SetRefLineNo(3);
        n2.SetStationNo(130.0);
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(&n2);
    }
    CStructure s{2};
    CNode n1{1, 0.0, 0.0, 0.0};
    CNode n2{2, 10.0, 0.0, 0.0};
    CElement e{5};
};

TEST_F(ElementConnection, BothNodesOnOneLineGiveItsStations) {
    // The start values -1 are no valid answers, so an output the method leaves alone would be
    // noticed.
    int line = -1, has = -1;
    double s1 = 0, s2 = 0;
    ASSERT_EQ(1, e.FindReflineConnection(&s, &line, &s1, &s2, &has));
    EXPECT_EQ(3, line);
    EXPECT_DOUBLE_EQ(120.0, s1);
    EXPECT_DOUBLE_EQ(130.0, s2);
    EXPECT_EQ(0, has);
}

TEST_F(ElementConnection, AnElementWithItsOwnSectionReportsIt) {
    CKeySection section(0.0, 1, "own");
    e.SetSectionPtr(&section);
    n2.SetRefLineNo(4);
    int line = -1, has = -1;
    double s1 = 0, s2 = 0;
    ASSERT_EQ(1, e.FindReflineConnection(&s, &line, &s1, &s2, &has));
    EXPECT_EQ(3, line);
    EXPECT_DOUBLE_EQ(120.0, s1);
    EXPECT_DOUBLE_EQ(120.0, s2) << "nodes on different lines: the first station twice";
    EXPECT_EQ(1, has);
}

// The nodes keep stations 120 and 130, but off a line these do not count and station 0 is given. A
// return of 0 means no connection: for a negative element number, and for an element without
// nodes.
TEST_F(ElementConnection, NodesOffEveryLineGiveLineZero) {
    n1.SetRefLineNo(0);
    n2.SetRefLineNo(0);
    int line = -1;
    double s1 = -1, s2 = -1;
    ASSERT_EQ(1, e.FindReflineConnection(&s, &line, &s1, &s2));
    EXPECT_EQ(0, line);
    EXPECT_DOUBLE_EQ(0.0, s1);
    CElement temporary(-4);
    EXPECT_EQ(0, temporary.FindReflineConnection(&s, &line, &s1, &s2));
    CElement loose(6);
    EXPECT_EQ(0, loose.FindReflineConnection(&s, &line, &s1, &s2));
}

// The element's section is copied for end 1, middle and end 2, and the copies are marked as
// temporary. An element with a negative number gets none.
TEST_F(ElementConnection, TemporarySectionsOfANumberedSectionAreMarkedCopies) {
    CKeySection section(0.0, 1, "own");
    e.SetSectionNo(2);
    e.SetSectionPtr(&section);
    e.CreateTempSections(&s);
    ASSERT_NE(nullptr, e.GetSectionEnd1Ptr());
    ASSERT_NE(nullptr, e.GetSectionMidPtr());
    ASSERT_NE(nullptr, e.GetSectionEnd2Ptr());
    EXPECT_NE(&section, e.GetSectionMidPtr());
    EXPECT_EQ(1, e.GetSectionMidPtr()->GetTemporaryFlag());
    EXPECT_EQ("own", e.GetSectionEnd2Ptr()->GetName());
    e.CreateTempSections(&s);  // rebuilding deletes the earlier ones (checked by the leak sanitizer)
    CElement temporary(-1);
    temporary.CreateTempSections(&s);
    EXPECT_EQ(nullptr, temporary.GetSectionMidPtr());
}

}  // namespace

namespace {

// The sum takes the forces stored under 7 and 0.5, multiplied by the factor of their load case. A
// case without results does not make the sum fail; CheckIfResultsExits is what names it in the
// warning text. A null structure is answered with 0.
TEST(CreepCombResults, SustainedForcesAreFactoredSumsOfStoredLoadCases) {
    CStructure s(2);
    CMemResBase* store = s.GetMemResBasePtr();
    int ls = 1, lt = 0;
    const double a[6] = {1, 2, 3, 4, 5, 6}, b[6] = {10, 20, 30, 40, 50, 60};
    store->SetForce(1, 1, 7, 0.5, ls, lt, a);
    store->SetForce(1, 2, 7, 0.5, ls, lt, b);
    CCreepComb comb(3, "C");
    comb.AddLoadfact(std::make_unique<CLoadfact>(1, 1, 1.0));
    comb.AddLoadfact(std::make_unique<CLoadfact>(2, 1, 0.5));
    comb.AddLoadfact(std::make_unique<CLoadfact>(9, 1, 2.0));  // no results: adds nothing
    double f[6];
    ASSERT_EQ(1, comb.CalcSectForces(&s, 7, 0.5, f));
    EXPECT_DOUBLE_EQ(6.0, f[0]);   // 1 + 0.5 * 10
    EXPECT_DOUBLE_EQ(36.0, f[5]);  // 6 + 0.5 * 60

    std::string warnings;
    EXPECT_EQ(1, comb.CheckIfResultsExits(&s, &warnings));
    EXPECT_EQ("No results found for loadcase no.: 9, in creep combination no.: 3\r\n", warnings);
    EXPECT_EQ(0, comb.CalcSectForces(nullptr, 7, 0.5, f));
}

}  // namespace
