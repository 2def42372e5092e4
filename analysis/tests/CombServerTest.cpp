// Load combinations formed from a hand-filled result store: ordinary combinations (factored sums,
// external variants, nesting in any numbering order, cycles refused, failures reported), sorted
// combinations by method, sort lines with their governing record, and the combination server's
// split. Oracles are hand sums of the stored vectors, written out in each case.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/CombServer.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"

namespace {

using Vec = std::vector<double>;  // six components PL, PM, PN, ML, MM, MN (or Ux .. Rotz)

// Absolute tolerance for the hand sums. The values compared are small, a few hundred at most, so
// double rounding stays far below it while a wrong factor or sign does not.
constexpr double kTol = 1e-9;

// Two elements: element 1 with sections at 0 (node 1) and 1 (node 2), element 2 with one at 0.5
// (no node); node 1 is supported.
class CombFixture : public ::testing::Test {
protected:
    // Builds a fresh model with an empty result store. Several tests call TearDown and SetUp
    // themselves inside a loop, so this must work repeatedly and leave nothing from the round
    // before. The message box handler answers IDOK at once, so a message raised during a run
    // cannot wait for a user.
    void SetUp() override {
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        m_s = std::make_unique<CStructure>(2);
        for (int n = 1; n <= 2; ++n) m_s->AddNode(std::make_unique<CNode>(n, n - 1.0, 0.0, 0.0));
        // Only a node with a fixed component gets combined reactions. Index 2 is also the
        // component the tests fill in the reaction vectors, and node 2 stays free as the
        // counter-case.
        m_s->GetNodePtr(1)->GetFixArray()[2] = 1;
        auto e1 = std::make_unique<CElement>(1);
        auto s0 = std::make_unique<CDesignSection>(0.0);
        // Ties the section to a node. Sorted displacement rows are formed through this link from
        // the decisions taken for the section's forces, so a section without it, as on element 2,
        // yields forces only.
        s0->SetNodeDisplace(1);
        auto s1 = std::make_unique<CDesignSection>(1.0);
        s1->SetNodeDisplace(2);
        e1->AddDesignSection(std::move(s0));
        e1->AddDesignSection(std::move(s1));
        m_s->AddElement(std::move(e1));
        auto e2 = std::make_unique<CElement>(2);
        e2->AddDesignSection(std::make_unique<CDesignSection>(0.5));
        m_s->AddElement(std::move(e2));
    }
    // The model is destroyed first, while the message handler is still installed.
    void TearDown() override {
        m_s.reset();
        vx::SetMessageBoxHandler({});
    }
    // Fetched from the structure at each call rather than kept, because a test that renews the
    // fixture also replaces the store.
    CMemResBase* Store() { return m_s->GetMemResBasePtr(); }

    // f must hold six components, since its raw data is handed on. The limit state 3 and the type
    // 0 written here differ from the 2 and -1 expected of combined rows, which shows that those
    // come from the combination and are not carried over from the inputs.
    void PutForce(int code, int no, int element, double x, const Vec& f) {
        int ls = 3, lt = 0;
        Store()->SetForce(code, no, element, x, ls, lt, f.data());
    }
    // The same force vector at every section of both elements.
    void PutForceEverywhere(int code, int no, const Vec& f) {
        PutForce(code, no, 1, 0.0, f);
        PutForce(code, no, 1, 1.0, f);
        PutForce(code, no, 2, 0.5, f);
    }
    void PutDisplace(int code, int no, int node, const Vec& u) {
        CDisplace d;
        d.SetValues(node, code, no, u.data());
        Store()->SetDisplace(code, no, node, &d);
    }
    // Returns whether the row exists. f is reset to six zeros first, so a missing row cannot show
    // values of an earlier call; ls and lt are optional and are written even when nothing was
    // found.
    bool GetForce(int code, int no, int element, double x, Vec& f, int* ls = nullptr, int* lt = nullptr) {
        f.assign(6, 0.0);
        int l = 0, t = 0;
        const bool found = Store()->GetForce(code, no, element, x, l, t, f.data()) != 0;
        if (ls) *ls = l;
        if (lt) *lt = t;
        return found;
    }
    // Unlike GetForce, leaves u as it was when the row is missing, so callers must check the
    // result before they read it.
    bool GetDisplace(int code, int no, int node, Vec& u) {
        CDisplace d;
        if (!Store()->GetDisplace(code, no, node, &d)) return false;
        u.clear();
        for (int i = 0; i < 6; ++i) u.push_back(d.GetDisp(i));
        return true;
    }
    // Each factor is a number, a code and a multiplier. The code tells what the number refers to:
    // 1 a load case, 2 an ordinary combination, 3 a traffic block of twelve load cases, 4 a sorted
    // combination. The structure owns the combination, so the returned pointer is valid only until
    // the fixture is torn down.
    CLoadcomb* AddComb(int no, int limitState, std::vector<CLoadfact> factors, int external = 0) {
        auto comb = std::make_unique<CLoadcomb>(no, "c", limitState);
        comb->SetExternal(external);
        for (const CLoadfact& f : factors) comb->AddLoadfact(std::make_unique<CLoadfact>(f));
        m_s->AddLoadcomb(std::move(comb));
        return m_s->GetLoadcombPtr(no);
    }
    // The limit state is fixed at 2, the value the stored rows of a sorted combination are
    // expected to carry. The method number selects the rule by which the components are combined.
    CSortComb* AddSort(int no, int method, std::vector<CLoadfact> factors) {
        auto comb = std::make_unique<CSortComb>(no, "s", 2, method);
        for (const CLoadfact& f : factors) comb->AddLoadfact(std::make_unique<CLoadfact>(f));
        m_s->AddSortComb(std::move(comb));
        return m_s->GetSortCombPtr(no);
    }
    // The line covers the sorted combinations first, first + step and so on up to last, at the
    // sections of the listed elements. The interval is passed on unchecked, so that tests can set
    // up one that cannot end.
    CSortCombLine* AddLine(int no, int first, int last, int step, std::vector<int> elements) {
        auto line = std::make_unique<CSortCombLine>(no, "line");
        line->SetSortCombInterval(first, last, step);
        line->SetLimitState(3);
        line->SetElementNoArray(std::move(elements));
        m_s->AddSortCombLine(std::move(line));
        return m_s->GetSortCombLinePtr(no);
    }

    // The sizes are asserted before indexing, so a short vector is not read past its end. A failed
    // assertion leaves only this helper; the calling test goes on.
    static void ExpectVec(const Vec& got, const Vec& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kTol) << "component " << i;
    }

    // Owner of the model and its store. CFrame and CCombServer are built from its raw pointer, so
    // a test that renews the fixture in a loop must create them after SetUp.
    std::unique_ptr<CStructure> m_s;
};

// ------------------------------------------------------------------------------------------------
// Ordinary combinations

TEST_F(CombFixture, OrdinaryCombinationIsTheFactoredSumEverywhere) {
    const Vec f1 = {10, -2, 3, 4, 5, -6}, f2 = {2, 4, -6, 8, 10, 12};
    PutForceEverywhere(1, 1, f1);
    PutForceEverywhere(1, 2, f2);
    PutDisplace(1, 1, 1, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    // The two nodes get different displacements, so a result written to the wrong node shows up.
    PutDisplace(1, 2, 1, {1, 1, 1, 1, 1, 1});
    PutDisplace(1, 1, 2, {1, 0, 0, 0, 0, 0});
    PutDisplace(1, 2, 2, {0, 2, 0, 0, 0, 0});
    const double r1[6] = {0, 0, 100, 0, 0, 0}, r2[6] = {0, 0, 40, 0, 0, 0};
    Store()->SetReaction(1, 1, 1, r1);
    Store()->SetReaction(1, 2, 1, r2);
    auto lc1 = std::make_unique<CLoadcase>(1, "a", 1);
    auto lc2 = std::make_unique<CLoadcase>(2, "b", 1);
    const double app1[6] = {1, 2, 3, 4, 5, 6}, app2[6] = {2, 2, 2, 2, 2, 2};
    const double rea1[6] = {-1, -2, -3, -4, -5, -6}, rea2[6] = {4, 4, 4, 4, 4, 4};
    // The sums of applied forces and reactions are held by the load case records themselves, not
    // by the result store. That is why this test needs load case records, while most others store
    // results for bare load case numbers.
    lc1->SetSumAppForces(app1);
    lc1->SetSumReaForces(rea1);
    lc2->SetSumAppForces(app2);
    lc2->SetSumReaForces(rea2);
    m_s->AddLoadcase(std::move(lc1));
    m_s->AddLoadcase(std::move(lc2));
    // Load case 1 less half of load case 2. PL for example becomes 10 - 0.5 * 2 = 9, and the first
    // reaction sum -1 - 0.5 * 4 = -3.
    CLoadcomb* comb = AddComb(4, 2, {{1, 1, 1.0}, {2, 1, -0.5}});

    CFrame frame(m_s.get(), nullptr);
    vx::CStaticText wnd;
    EXPECT_EQ(frame.ProsessOrdCombinations(&wnd, nullptr), 1) << wnd.GetWindowText();

    struct At {
        int element;
        double x;
    };
    for (const At& at : {At{1, 0.0}, At{1, 1.0}, At{2, 0.5}}) {
        SCOPED_TRACE(at.element * 10 + at.x);
        Vec got;
        int ls = 0, lt = 0;
        ASSERT_TRUE(GetForce(2, 4, at.element, at.x, got, &ls, &lt));
        ExpectVec(got, {10 - 1, -2 - 2, 3 + 3, 4 - 4, 5 - 5, -6 - 6});
        EXPECT_EQ(ls, 2);
        EXPECT_EQ(lt, -1);
    }
    Vec u;
    ASSERT_TRUE(GetDisplace(2, 4, 1, u));
    ExpectVec(u, {0.1 - 0.5, 0.2 - 0.5, 0.3 - 0.5, 0.4 - 0.5, 0.5 - 0.5, 0.6 - 0.5});
    ASSERT_TRUE(GetDisplace(2, 4, 2, u));
    ExpectVec(u, {1, -1, 0, 0, 0, 0});
    double r[6];
    ASSERT_TRUE(Store()->GetReaction(2, 4, 1, r));
    // 100 - 0.5 * 40 = 80, in the one component that is fixed and loaded.
    EXPECT_NEAR(r[2], 100 - 20, kTol);
    EXPECT_FALSE(Store()->GetReaction(2, 4, 2, r));  // node 2 is free: no reactions
    double sums[6];
    comb->GetSumAppForces(sums);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(sums[i], app1[i] - 0.5 * app2[i], kTol);
    comb->GetSumReaForces(sums);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(sums[i], rea1[i] - 0.5 * rea2[i], kTol);
    // The window keeps the text of the last step. Seeing the reaction sums there shows that the
    // run reached its final step and that no failure message replaced it.
    EXPECT_EQ(wnd.GetWindowText(), "Combining sum of all reactions.\r\n");
}

TEST_F(CombFixture, ExternalResultsAreFoundAndAnExternalCombinationIsStoredUnderCode12) {
    // Load case 7 comes from outside (code 11) only; combination 9 is external.
    PutForceEverywhere(11, 7, {1, 2, 3, 4, 5, 6});
    // Load case 1 is stored under the ordinary code, so combination 3 has to mix both sources: 2 *
    // 1 + 1 = 3 for PL up to 2 * 6 + 1 = 13 for MN. Its factor for load case 7 has code 1 all the
    // same; the external rows are found from the load case number.
    PutForceEverywhere(1, 1, {1, 1, 1, 1, 1, 1});
    PutDisplace(11, 7, 1, {1, 0, 0, 0, 0, 0});
    PutDisplace(11, 7, 2, {1, 0, 0, 0, 0, 0});
    const double r7[6] = {0, 0, 5, 0, 0, 0};
    Store()->SetReaction(11, 7, 1, r7);
    AddComb(3, 1, {{7, 1, 2.0}, {1, 1, 1.0}});
    AddComb(9, 1, {{7, 1, 1.0}}, 1);
    CFrame frame(m_s.get(), nullptr);
    // The sums step finds no load case records (an engineer's external load case has none here):
    // a step with nothing to combine is passed over, and both combinations were formed.
    vx::CStaticText wnd;
    EXPECT_EQ(frame.ProsessOrdCombinations(&wnd, nullptr), 1);
    Vec got;
    ASSERT_TRUE(GetForce(2, 3, 2, 0.5, got));
    ExpectVec(got, {3, 5, 7, 9, 11, 13});
    // The external combination goes under code 12 instead of code 2, not under both.
    EXPECT_FALSE(GetForce(2, 9, 2, 0.5, got));
    ASSERT_TRUE(GetForce(12, 9, 2, 0.5, got));
    ExpectVec(got, {1, 2, 3, 4, 5, 6});
    double r[6];
    ASSERT_TRUE(Store()->GetReaction(2, 3, 1, r));
    // 2 * 5. Load case 1 has no reaction stored; it adds nothing and does not stop the
    // combination.
    EXPECT_NEAR(r[2], 10.0, kTol);
}

TEST_F(CombFixture, NestedCombinationsAreFormedInDependencyOrderWhateverTheirNumbers) {
    PutForceEverywhere(1, 1, {1, 0, 0, 0, 0, 0});
    PutForceEverywhere(1, 2, {0, 1, 0, 0, 0, 0});
    // 1 refers to 5, which refers to 3; 3 is plain.
    AddComb(1, 1, {{5, 2, 2.0}, {1, 1, 1.0}});
    // The only combination made of load cases alone, so it has to come first although it is
    // neither the lowest number nor the first one added.
    AddComb(3, 1, {{2, 1, 3.0}});
    AddComb(5, 1, {{3, 2, 0.5}, {1, 1, 10.0}});
    CFrame frame(m_s.get(), nullptr);
    EXPECT_EQ(frame.CalcOrdCombSectionForces(), 1);
    Vec got;
    ASSERT_TRUE(GetForce(2, 3, 1, 1.0, got));
    // Bottom up: combination 3 is 3 * load case 2 = (0, 3). Combination 5 is 0.5 * (0, 3) + 10 *
    // (1, 0) = (10, 1.5). Combination 1 is 2 * (10, 1.5) + (1, 0) = (21, 3). Formed in the order
    // of their numbers, 1 would find no rows of 5 yet.
    ExpectVec(got, {0, 3, 0, 0, 0, 0});
    ASSERT_TRUE(GetForce(2, 5, 1, 1.0, got));
    ExpectVec(got, {10, 1.5, 0, 0, 0, 0});
    ASSERT_TRUE(GetForce(2, 1, 1, 1.0, got));
    ExpectVec(got, {21, 3, 0, 0, 0, 0});

    CCombServer server(m_s.get(), nullptr);
    std::vector<CLoadcomb*> order;
    // The order itself: a combination appears only after those it refers to, so each can be formed
    // from rows already stored.
    ASSERT_TRUE(server.OrdCombOrder(order, nullptr));
    std::vector<int> numbers;
    for (CLoadcomb* c : order) numbers.push_back(c->GetLoadcombNo());
    EXPECT_EQ(numbers, (std::vector<int>{3, 5, 1}));
}

TEST_F(CombFixture, ACycleOfCombinationsIsRefusedBeforeAnythingIsWritten) {
    PutForceEverywhere(1, 1, {1, 0, 0, 0, 0, 0});
    AddComb(1, 1, {{1, 1, 1.0}});
    // Combination 2 needs 4 and 4 needs 2, so no order exists. Combination 1 is outside the cycle
    // and could be formed alone; its missing row below proves that the order is settled before the
    // first write.
    AddComb(2, 1, {{1, 1, 1.0}, {4, 2, 1.0}});
    AddComb(4, 1, {{2, 2, 1.0}});
    CFrame frame(m_s.get(), nullptr);
    vx::CStaticText wnd;
    EXPECT_EQ(frame.ProsessOrdCombinations(&wnd, nullptr), -1);
    EXPECT_EQ(wnd.GetWindowText(), "Load combination number 2 is combined with itself!");
    Vec got;
    EXPECT_FALSE(GetForce(2, 1, 1, 0.0, got));
    // Called directly, the force step reports the same refusal as 0, where the whole run gives -1.
    EXPECT_EQ(frame.CalcOrdCombSectionForces(), 0);
    // A combination naming itself is the shortest cycle; the split of it ends as well.
    AddComb(6, 1, {{6, 2, 1.0}, {1, 1, 2.0}});
    CCombServer server(m_s.get(), nullptr);
    CLoadfactList out;
    // The reference of 6 to itself is dropped instead of followed, which leaves its one real load
    // case.
    server.SplitLoadComb(m_s->GetLoadcombPtr(6), &out, 1.0, 0, 1, 0.0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->GetNo(), 1);
}

// Tells three outcomes apart: 0 when no combination is defined, -1 with a general message when the
// store is empty, and -1 naming the combination and load case when results exist but not those it
// needs.
TEST_F(CombFixture, OrdinaryRunFailuresAreReportedAsFailures) {
    CFrame frame(m_s.get(), nullptr);
    vx::CStaticText wnd;
    EXPECT_EQ(frame.ProsessOrdCombinations(&wnd, nullptr), 0);  // no combinations: nothing to do
    AddComb(1, 1, {{1, 1, 1.0}});
    EXPECT_EQ(frame.ProsessOrdCombinations(&wnd, nullptr), -1);
    EXPECT_EQ(wnd.GetWindowText(), "No results to combine!\r\nHave you performed Solve?");
    PutForceEverywhere(1, 5, {1, 0, 0, 0, 0, 0});  // results, but none of the combination's factors
    EXPECT_EQ(frame.ProsessOrdCombinations(&wnd, nullptr), -1);
    EXPECT_EQ(wnd.GetWindowText(), "Load combination number 1 could not be formed: load case number 1 has no results.");
}

// ------------------------------------------------------------------------------------------------
// Sorted combinations

struct MethodCase {
    const char* what;
    int method;
    std::vector<Vec> loadcases;  // load cases 1, 2, 3 (factor 1 each unless given)
    // Empty means factor 1 for each load case; otherwise it needs one entry per load case, as it
    // is read with the same index.
    std::vector<double> factors;
    // Rows 0 to 5 seek the maximum of PL, PM, PN, ML, MM and MN, rows 6 to 11 the minimum in the
    // same order. A row is stored under code 21 + row.
    int row;
    // The whole state of the row, so the five components that go with the governed one are checked
    // too.
    Vec expected;
};

// One table entry per rule, tie and sign case. Only element 2 at 0.5 gets load case results; the
// other two sections have nothing to combine, and the run still returns 1.
TEST_F(CombFixture, SortedMethodsGiveTheirGoverningRows) {
    // Worked signs: method 2 picks the load case of largest magnitude, so MN -30 beats 20 and the
    // maximum row reverses its whole state to reach +30. Method 4 uses every load case with the
    // sign that helps: for maximum MM, 4 stays and -6 is turned, giving 4 + 6 = 10, PL 1 - 3 and
    // PM 2 + 5. Method 13 gives PL 5 + 2 = 7 as maximum and 5 - 2 = 3 as minimum.
    const MethodCase cases[] = {
        {"0 adds", 0, {{1, 2, 3, 4, 5, 6}, {-1, 1, -1, 1, -1, 1}}, {2.0, 1.0}, 9, {1, 5, 5, 9, 9, 13}},
        {"1 max PL tie goes to the later", 1, {{5, 1, 0, 0, 0, 0}, {5, 2, 0, 0, 0, 0}}, {}, 0, {5, 2, 0, 0, 0, 0}},
        {"1 min PL tie stays with the earlier", 1, {{5, 1, 0, 0, 0, 0}, {5, 2, 0, 0, 0, 0}}, {}, 6, {5, 1, 0, 0, 0, 0}},
        {"1 max MM of three carries its companions", 1,
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {-1, -2, -3, -4, 50, -6}}, {}, 4, {-1, -2, -3, -4, 50, -6}},
        {"1 min PN of three", 1, {{1, 2, 3, 4, 5, 6}, {7, 8, -9, 10, 11, 12}, {-1, -2, -3, -4, 50, -6}}, {}, 8,
         {7, 8, -9, 10, 11, 12}},
        {"2 max MN negates the larger state", 2, {{1, 2, 3, 4, 5, -30}, {6, 7, 8, 9, 10, 20}}, {}, 5,
         {-1, -2, -3, -4, -5, 30}},
        {"2 min MN mirrors it", 2, {{1, 2, 3, 4, 5, -30}, {6, 7, 8, 9, 10, 20}}, {}, 11, {1, 2, 3, 4, 5, -30}},
        {"3 max PN adds the positive", 3, {{1, 0, 8, 0, 0, 0}, {2, 0, -3, 0, 0, 0}, {4, 0, 0.000001, 0, 0, 0}}, {}, 2,
         {1, 0, 8, 0, 0, 0}},
        {"3 min PN adds the negative and the near zero", 3,
         {{1, 0, 8, 0, 0, 0}, {2, 0, -3, 0, 0, 0}, {4, 0, 0.000001, 0, 0, 0}}, {}, 8, {6, 0, -2.999999, 0, 0, 0}},
        {"4 max MM adds with the unfavourable signs", 4, {{1, 2, 0, 0, 4, 0}, {3, -5, 0, 0, -6, 0}}, {}, 4,
         {1 - 3, 2 + 5, 0, 0, 10, 0}},
        {"4 min MM", 4, {{1, 2, 0, 0, 4, 0}, {3, -5, 0, 0, -6, 0}}, {}, 10, {-1 + 3, -2 - 5, 0, 0, -10, 0}},
        {"10 root of squares in a max row", 10, {{3, 0, 0, 0, 0, 0}, {-4, 0, 0, 0, 0, 0}}, {}, 0, {5, 0, 0, 0, 0, 0}},
        {"10 root of squares in a min row", 10, {{3, 0, 0, 0, 0, 0}, {-4, 0, 0, 0, 0, 0}}, {}, 6, {5, 0, 0, 0, 0, 0}},
        {"11 max PL", 11, {{3, 0, 0, 0, 0, 0}, {-4, 0, 0, 0, 0, 0}}, {}, 0, {5, 0, 0, 0, 0, 0}},
        {"11 min PL is negative", 11, {{3, 0, 0, 0, 0, 0}, {-4, 0, 0, 0, 0, 0}}, {}, 6, {-5, 0, 0, 0, 0, 0}},
        {"13 max PL", 13, {{-2, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}}, {}, 0, {7, 0, 0, 0, 0, 0}},
        {"13 min PL", 13, {{-2, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}}, {}, 6, {3, 0, 0, 0, 0, 0}},
        {"13 companions move away from zero", 13, {{-2, 1, -1, 0, 0, 0}, {5, 3, 3, 0, 0, 0}}, {}, 0,
         {7, 4, 4, 0, 0, 0}},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses sorted combination 1 and the same load case numbers, so rows or load
        // cases left by the previous case would enter the next one.
        TearDown();
        SetUp();
        std::vector<CLoadfact> factors;
        for (size_t i = 0; i < c.loadcases.size(); ++i) {
            PutForce(1, static_cast<int>(i) + 1, 2, 0.5, c.loadcases[i]);
            factors.emplace_back(static_cast<int>(i) + 1, 1, c.factors.empty() ? 1.0 : c.factors[i]);
        }
        AddSort(1, c.method, factors);
        CFrame frame(m_s.get(), nullptr);
        EXPECT_EQ(frame.ProsessSortCombinations(nullptr, nullptr), 1);
        Vec got;
        int ls = 0, lt = 0;
        ASSERT_TRUE(GetForce(21 + c.row, 1, 2, 0.5, got, &ls, &lt));
        ExpectVec(got, c.expected);
        EXPECT_EQ(ls, 2);
        EXPECT_EQ(lt, -1);
    }
}

// A factor of code 3 names the first load case of a block of twelve, and each result row takes its
// own member. Row 7, for example, reads load case 108 with PL 8, which factor 2 makes 16.
TEST_F(CombFixture, SortedRowsOfTrafficBlocksAndOtherSortedCombinations) {
    // Block 101..112: row j holds load case 101 + j, whose PL is j + 1.
    for (int j = 0; j < 12; ++j) PutForce(1, 101 + j, 2, 0.5, {j + 1.0, 0, 0, 0, 0, 0});
    PutForce(1, 1, 2, 0.5, {100, 0, 0, 0, 0, 0});
    AddSort(1, 0, {{101, 3, 2.0}});
    // Row j becomes 0.5 * 2(j + 1) + 100 = 100 + (j + 1). This needs combination 1 stored before
    // combination 2 is formed, and the missing ordinary combination has to add nothing instead of
    // stopping the sum.
    AddSort(2, 0, {{1, 2, 1.0}, {1, 4, 0.5}, {1, 1, 1.0}});  // the ordinary combination 1 has no results
    AddSort(3, 0, {{201, 3, 1.0}});                          // a block with no results contributes nothing
    CFrame frame(m_s.get(), nullptr);
    // Combination 3 has nothing at all to combine: the run is done, and says so of it.
    vx::CStaticText wnd;
    // Result 2 means that the run completed but at least one combination had nothing to combine; 1
    // is returned when there was no such case.
    EXPECT_EQ(frame.ProsessSortCombinations(&wnd, nullptr), 2);
    EXPECT_EQ(wnd.GetWindowText(),
              "Sorted combination number 3: none of its components has results; nothing is stored for it.");
    for (int j = 0; j < 12; ++j) {
        Vec got;
        ASSERT_TRUE(GetForce(21 + j, 1, 2, 0.5, got));
        EXPECT_NEAR(got[0], 2.0 * (j + 1), kTol) << j;
        ASSERT_TRUE(GetForce(21 + j, 2, 2, 0.5, got));
        EXPECT_NEAR(got[0], 100 + (j + 1), kTol) << j;
    }
    Vec got;
    EXPECT_FALSE(GetForce(21, 3, 2, 0.5, got));
    // A block missing one of its twelve load cases contributes nothing either.
    Store()->DeleteCalcLoadcaseResults(0, 0, 107);
    AddSort(4, 0, {{101, 3, 1.0}, {1, 1, 1.0}});
    EXPECT_EQ(frame.ProsessSortCombinations(nullptr, nullptr), 2);  // combination 3 still has nothing
    ASSERT_TRUE(GetForce(21, 4, 2, 0.5, got));
    // Row 0 reads load case 101, which still exists with PL 1. The sum is 100 and not 101, so one
    // missing member rules out the whole block, even for rows whose own load case is present.
    EXPECT_NEAR(got[0], 100.0, kTol);
}

TEST_F(CombFixture, SortedDisplacementRowsFollowTheForceDecisions) {
    // Method 2 at element 1, x/L 0 (node 1): load case 2 governs MN with its sign reversed.
    PutForce(1, 1, 1, 0.0, {0, 0, 0, 0, 0, 10});
    PutForce(1, 2, 1, 0.0, {0, 0, 0, 0, 0, -30});
    PutDisplace(1, 1, 1, {1, 0, 0, 0, 0, 0});
    PutDisplace(1, 2, 1, {0, 2, 0, 0, 0, 0});
    // The magnitudes of MN decide, 30 against 10, so load case 2 supplies both rows. Its
    // displacement (0, 2) is taken with the force's sign: -1 for the maximum row (code 21 + 5 =
    // 26) and +1 for the minimum row (code 21 + 11 = 32).
    AddSort(1, 2, {{1, 1, 1.0}, {2, 1, 1.0}});
    CFrame frame(m_s.get(), nullptr);
    EXPECT_EQ(frame.ProsessSortCombinations(nullptr, nullptr), 1);
    Vec u;
    ASSERT_TRUE(GetDisplace(26, 1, 1, u));  // Max-MN
    ExpectVec(u, {0, -2, 0, 0, 0, 0});
    ASSERT_TRUE(GetDisplace(32, 1, 1, u));  // Min-MN
    ExpectVec(u, {0, 2, 0, 0, 0, 0});
    // Element 2's section has no node: forces only.
    EXPECT_FALSE(GetDisplace(26, 1, 2, u));
}

TEST_F(CombFixture, UnknownMethodWritesNothingAndNoSectionsIsAFailure) {
    PutForce(1, 1, 2, 0.5, {1, 0, 0, 0, 0, 0});
    AddSort(1, 7, {{1, 1, 1.0}});
    CFrame frame(m_s.get(), nullptr);
    // A method number without a rule is not reported as a failure: the run returns 1 and simply
    // stores no row.
    EXPECT_EQ(frame.ProsessSortCombinations(nullptr, nullptr), 1);
    Vec got;
    EXPECT_FALSE(GetForce(21, 1, 2, 0.5, got));
    // Without design sections there is nothing to combine at.
    for (CElement* e : *m_s->GetElementList()) e->EmptyDesignSectionList();
    vx::CStaticText wnd;
    EXPECT_EQ(frame.ProsessSortCombinations(&wnd, nullptr), -1);
    EXPECT_EQ(wnd.GetWindowText(), "Unable to complete loadcombination!");
}

// ------------------------------------------------------------------------------------------------
// Sort lines

TEST_F(CombFixture, LineEnvelopeNamesTheGoverningSortedCombinationOfEachRow) {
    // Sorted combinations 1, 3, 5 (stored by hand), 2 and 4 exist but are outside the step.
    const double pl[6] = {4, 9, 1, 0, 0, 0};  // PL of sorted combinations 1, 3, 5 in every row
    // pl[n / 2] maps 1, 3, 5 to the entries 4, 9, 1. The even combinations get 100, which would
    // win every maximum if the step of 2 were ignored. PM carries the combination number, so a
    // stored row reveals where it came from.
    for (int n = 1; n <= 5; ++n) {
        AddSort(n, 0, {});
        for (int r = 0; r < 12; ++r) {
            const double v = n % 2 ? pl[n / 2] : 100.0;
            PutForce(21 + r, n, 2, 0.5, {v, double(n), 0, 0, 0, 0});
        }
    }
    AddLine(1, 1, 5, 2, {2, 99});  // element 99 does not exist: passed over
    CFrame frame(m_s.get(), nullptr);
    EXPECT_EQ(frame.ProsessSortLineCombinations(nullptr, nullptr), 1);
    // One entry per row, 0 to 11, with the number of the governing sorted combination; the
    // remaining eight entries stay 0.
    int gov[20];
    ASSERT_TRUE(Store()->GovSortCombInBase(0, 0, 0, 2, 0.5, 1, gov));
    EXPECT_EQ(gov[0], 3);  // Max-PL: 9 of sorted combination 3
    EXPECT_EQ(gov[6], 5);  // Min-PL: 1 of sorted combination 5
    for (int i = 12; i < 20; ++i) EXPECT_EQ(gov[i], 0);
    Vec got;
    int ls = 0, lt = 0;
    // Line rows are stored under codes 41 to 52 in the same order of rows, so 41 is the maximum
    // and 47 the minimum of PL.
    ASSERT_TRUE(GetForce(41, 1, 2, 0.5, got, &ls, &lt));
    ExpectVec(got, {9, 3, 0, 0, 0, 0});  // the whole state of the governing combination
    EXPECT_EQ(ls, 3);
    EXPECT_EQ(lt, -1);
    ASSERT_TRUE(GetForce(47, 1, 2, 0.5, got));
    ExpectVec(got, {1, 5, 0, 0, 0, 0});
}

// All candidates are negative on purpose. An envelope that started from 0 would report a maximum
// of 0, which no combination gives; the right one is -2 from combination 3. Combination 1 has no
// rows and must not count as a zero candidate either.
TEST_F(CombFixture, LineEnvelopeStartsFromTheFirstCandidateFound) {
    // Sorted combination 1 has no stored rows; 2 and 3 have only negative PL.
    for (int n = 1; n <= 3; ++n) AddSort(n, 0, {});
    for (int r = 0; r < 12; ++r) {
        PutForce(21 + r, 2, 2, 0.5, {-5, 0, 0, 0, 0, 0});
        PutForce(21 + r, 3, 2, 0.5, {-2, 0, 0, 0, 0, 0});
    }
    AddLine(1, 1, 3, 1, {2});
    CFrame frame(m_s.get(), nullptr);
    EXPECT_EQ(frame.ProsessSortLineCombinations(nullptr, nullptr), 1);
    Vec got;
    ASSERT_TRUE(GetForce(41, 1, 2, 0.5, got));
    EXPECT_NEAR(got[0], -2.0, kTol);
    ASSERT_TRUE(GetForce(47, 1, 2, 0.5, got));
    EXPECT_NEAR(got[0], -5.0, kTol);
    int gov[20];
    ASSERT_TRUE(Store()->GovSortCombInBase(0, 0, 0, 2, 0.5, 1, gov));
    EXPECT_EQ(gov[0], 3);
    EXPECT_EQ(gov[6], 2);
}

// Stepping from first to last has to end, so the interval is checked before anything is stored.
// With 1 to 2, a step of 0 or -1 would never arrive at 2; with 2 to 2, the single number is used
// whatever the step.
TEST_F(CombFixture, LineWhoseIntervalCannotEndIsRefused) {
    struct Row {
        int first, last, step;
        bool ok;
    };
    // A downward interval (2 to 1) is the same set as the upward one; only a step of 0 between two
    // numbers and a step away from the last number cannot end.
    const Row rows[] = {{1, 2, 0, false}, {2, 1, -1, true}, {1, 2, -1, false}, {2, 1, 1, false}, {2, 2, 0, true},
                        {1, 2, 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.first) + " " + std::to_string(row.last) + " " + std::to_string(row.step));
        TearDown();
        SetUp();
        AddSort(1, 0, {});
        AddSort(2, 0, {});
        for (int r = 0; r < 12; ++r) {
            PutForce(21 + r, 1, 2, 0.5, {1, 0, 0, 0, 0, 0});
            PutForce(21 + r, 2, 2, 0.5, {2, 0, 0, 0, 0, 0});
        }
        AddLine(7, row.first, row.last, row.step, {2});
        CFrame frame(m_s.get(), nullptr);
        vx::CStaticText wnd;
        const int result = frame.ProsessSortLineCombinations(&wnd, nullptr);
        Vec got;
        if (row.ok) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(GetForce(41, 7, 2, 0.5, got));
            // An interval of one number has nothing to compare, so only the presence of its row is
            // checked.
            if (row.first != row.last) {
                EXPECT_DOUBLE_EQ(got[0], 2.0);  // the larger of both combinations
            }
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(wnd.GetWindowText(), "Illegal step value in sorted combination line 7!");
            // A refused line must leave no row behind.
            EXPECT_FALSE(GetForce(41, 7, 2, 0.5, got));
        }
    }
}

// ------------------------------------------------------------------------------------------------
// Records and the combination server

TEST_F(CombFixture, ServerSplitsNestedOrdinaryCombinationsAndTrafficBlocks) {
    // Combination 5 is half of 2, so splitting gives load cases 1 and 3 with 0.5 * 1.2 = 0.6 and
    // 0.5 * 1.5 = 0.75, and combination 2 itself does not appear. The store is still empty at this
    // point: splitting ordinary combinations needs only the definitions.
    CLoadcomb* two = AddComb(2, 1, {{1, 1, 1.2}, {3, 1, 1.5}});
    CLoadcomb* five = AddComb(5, 1, {{2, 2, 0.5}});
    (void)two;
    CCombServer server(m_s.get(), nullptr);
    CLoadfactList out;
    server.SplitLoadComb(five, &out, 1.0, 0, 1, 0.0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->GetNo(), 1);
    EXPECT_NEAR(out[0]->GetFact(), 0.6, kTol);
    EXPECT_EQ(out[1]->GetNo(), 3);
    EXPECT_NEAR(out[1]->GetFact(), 0.75, kTol);

    for (int j = 0; j < 12; ++j) PutForce(1, 101 + j, 2, 0.5, {double(j), 0, 0, 0, 0, 0});
    CSortComb* traffic = AddSort(1, 0, {{101, 3, 1.0}});
    out.clear();
    // Factor 2, row 7, element 2 at 0.5. The row selects the member of the block, 101 + 7 = 108,
    // and the entry keeps code 3, so a caller can still see that it came from traffic.
    server.SplitSortComb(traffic, &out, 2.0, 7, 2, 0.5);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->GetNo(), 108);
    EXPECT_EQ(out[0]->GetCode(), 3);
    EXPECT_NEAR(out[0]->GetFact(), 2.0, kTol);

    // Method 2: the governing MN of -30 is handed out with its sign reversed for the maximum row;
    // the sorted combination's own factor keeps its sign.
    PutForce(1, 1, 2, 0.5, {0, 0, 0, 0, 0, -30});
    PutForce(1, 3, 2, 0.5, {0, 0, 0, 9, 0, 20});
    CSortComb* mn = AddSort(2, 2, {{1, 1, 1.0}, {3, 1, 1.0}});
    out.clear();
    // Row 5 is the maximum of MN. A split of a sorted combination depends on the stored load case
    // results at the section, because they decide which load case governs.
    server.SplitSortComb(mn, &out, 1.0, 5, 2, 0.5);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->GetNo(), 1);
    EXPECT_NEAR(out[0]->GetFact(), -1.0, kTol);
    EXPECT_NEAR(mn->GetLoadFactPtr(1, 1)->GetFact(), 1.0, kTol);
    // A row above 5 addresses the same components again, 9 - 6 = 3. Row 12 lies past the last one
    // and gives 0.
    EXPECT_NEAR(server.GetResult(1, 9, 3, 2, 0.5), 9.0, kTol);  // row 9: ML of the state
    EXPECT_NEAR(server.GetResult(1, 12, 3, 2, 0.5), 0.0, kTol);
}

// Fills the store with random load-case results on a random set of combinations.
void RandomModel(std::mt19937& gen, CStructure* s) {
    std::uniform_real_distribution<double> value(-50.0, 50.0);
    // Load cases are drawn independently, so one combination can contain the same load case twice,
    // and its factors, value / 25, lie between -2 and 2 with both signs.
    std::uniform_int_distribution<int> pick(1, 6);
    auto put = [&](int element, double x, int lc) {
        double v[6];
        for (double& d : v) d = value(gen);
        int ls = 1, lt = 0;
        s->GetMemResBasePtr()->SetForce(1, lc, element, x, ls, lt, v);
    };
    // Every load case gets results at all three sections, so no combination lacks a component and
    // the runs can be expected to return 1.
    for (int lc = 1; lc <= 6; ++lc) {
        put(1, 0.0, lc);
        put(1, 1.0, lc);
        put(2, 0.5, lc);
    }
    // The position in this list becomes the combination number: 1 to 5 are methods 0 to 4, 6 and 7
    // are methods 10 and 11, 8 is method 13. The test that uses this model picks combinations by
    // these numbers.
    const int methods[] = {0, 1, 2, 3, 4, 10, 11, 13};
    int no = 1;
    for (int method : methods) {
        auto comb = std::make_unique<CSortComb>(no, "r", 1, method);
        for (int k = 0; k < 4; ++k) comb->AddLoadfact(std::make_unique<CLoadfact>(pick(gen), 1, value(gen) / 25.0));
        s->AddSortComb(std::move(comb));
        ++no;
    }
    // One that builds on a lower-numbered sorted combination.
    auto nested = std::make_unique<CSortComb>(no, "n", 1, 1);
    // Combination 9 refers to combinations 3 and 5, methods 2 and 4, which already reverse signs
    // themselves; the factor -0.5 puts another reversal on top.
    nested->AddLoadfact(std::make_unique<CLoadfact>(3, 4, 1.0));
    nested->AddLoadfact(std::make_unique<CLoadfact>(5, 4, -0.5));
    s->AddSortComb(std::move(nested));
    auto line = std::make_unique<CSortCombLine>(1, "l");
    line->SetSortCombInterval(1, no, 1);
    line->SetElementNoArray({1, 2});
    s->AddSortCombLine(std::move(line));
}

// Compares two independent routes to the same rows, the frame and the server, and then rebuilds
// the stored rows from the split factors and the load case vectors.
TEST_F(CombFixture, ServerAndFrameStoreTheSameAndTheSplitAddsUpToTheStoredRows) {
    // Created once outside the loop, so each round draws a different model, and with a fixed seed
    // so that a failure can be repeated.
    std::mt19937 gen(20261213);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        TearDown();
        SetUp();
        RandomModel(gen, m_s.get());
        CFrame frame(m_s.get(), nullptr);
        ASSERT_EQ(frame.ProsessSortCombinations(nullptr, nullptr), 1);
        ASSERT_EQ(frame.ProsessSortLineCombinations(nullptr, nullptr), 1);
        std::vector<double> byFrame;
        struct At {
            int element;
            double x;
        };
        const At sections[] = {{1, 0.0}, {1, 1.0}, {2, 0.5}};
        // Gathers every sorted and line row that exists, in a fixed order. Missing rows are
        // skipped, so the sizes must be compared before the entries.
        auto collect = [&](std::vector<double>& into) {
            for (const At& at : sections)
                for (int code = 21; code <= 52; ++code)
                    for (int no = 1; no <= 9; ++no) {
                        Vec v;
                        if (GetForce(code, no, at.element, at.x, v)) into.insert(into.end(), v.begin(), v.end());
                    }
        };
        collect(byFrame);
        // Removes the combined rows, so the server's rows cannot be leftovers of the frame. The
        // load case results survive this; both the server run and the checks below read them.
        m_s->DeleteCalcResults(0, 4);
        CCombServer server(m_s.get(), nullptr);
        ASSERT_EQ(server.ProsessSortCombinations(nullptr, nullptr), 1);
        ASSERT_EQ(server.ProsessSortLineCombinations(nullptr, nullptr), 1);
        std::vector<double> byServer;
        collect(byServer);
        ASSERT_EQ(byFrame.size(), byServer.size());
        ASSERT_GT(byFrame.size(), 0u);
        // Compared exactly, without a tolerance: both routes have to do the same arithmetic in the
        // same order.
        for (size_t i = 0; i < byFrame.size(); ++i) EXPECT_EQ(byFrame[i], byServer[i]) << i;

        // For the methods that add (0 to 4, and the nested one), the split's factors times the
        // load-case results give the stored row: the oracle is the store's own load-case vectors.
        for (int no : {1, 2, 3, 4, 5, 9}) {
            const CSortComb* comb = m_s->GetSortCombPtr(no);
            for (const At& at : sections)
                for (int row = 0; row < 12; ++row) {
                    CLoadfactList out;
                    // Combinations 6 and 7 are left out of this check because a root of squares is
                    // not a sum of factored load cases, so no factors of a split could be expected
                    // to rebuild the whole state.
                    server.SplitSortComb(comb, &out, 1.0, row, at.element, at.x);
                    Vec sum(6, 0.0), lc;
                    for (const auto& f : out) {
                        ASSERT_TRUE(GetForce(1, f->GetNo(), at.element, at.x, lc));
                        for (int c = 0; c < 6; ++c) sum[c] += f->GetFact() * lc[c];
                    }
                    Vec stored;
                    ASSERT_TRUE(GetForce(21 + row, no, at.element, at.x, stored));
                    for (int c = 0; c < 6; ++c)
                        EXPECT_NEAR(sum[c], stored[c], 1e-9) << "comb " << no << " row " << row << " comp " << c;
                }
        }
        // Method 13 (combination 8) splits the governed component of every row: the first factor
        // turns with the sign that component took.
        for (const At& at : sections)
            for (int row = 0; row < 12; ++row) {
                CLoadfactList out;
                server.SplitSortComb(m_s->GetSortCombPtr(8), &out, 1.0, row, at.element, at.x);
                double sum = 0.0;
                Vec lc, stored;
                for (const auto& f : out) {
                    ASSERT_TRUE(GetForce(1, f->GetNo(), at.element, at.x, lc));
                    // row % 6 is the governed component, so rows 2 and 8 both check PN. The other
                    // five are not compared for this method.
                    sum += f->GetFact() * lc[row % 6];
                }
                ASSERT_TRUE(GetForce(21 + row, 8, at.element, at.x, stored));
                EXPECT_NEAR(sum, stored[row % 6], 1e-9) << "row " << row;
            }
        // The tracer's recomputation for one element gives the same rows again.
        EXPECT_EQ(server.CalcComb(2), 1);
        // An element that does not exist gives 0.
        EXPECT_EQ(server.CalcComb(42), 0);
        std::vector<double> again;
        // The rows were not deleted before the recomputation, so this shows that it altered none
        // of them, neither those of element 2 nor those of element 1.
        collect(again);
        ASSERT_EQ(again.size(), byFrame.size());
        for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i], byFrame[i]) << i;
    }
}

}  // namespace
