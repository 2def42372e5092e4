// Stored results in model bases: the queries on a small base written through the transfers, the
// deleters with their re-index and sums, the copies into another base and into the result store
// (failures reported, opened sides closed once; the governing combinations and the eigen and
// buckling modes field for field), a solved example's store carried through a base and back into
// a store whole, and the retrieval of solved examples from their model base filling a bound result
// base record for record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "database/StructureObjects.h"
#include "database/StructureRecords.h"
#include "database/tests/BaseTestSupport.h"
#include "design/SectionRes.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "model/TrafLoad.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/ResultBaseKinds.h"
#include "persistence/base/ResultScan.h"
#include "persistence/base/VexaBase.h"
#include "tests/support/TestPaths.h"

namespace {

using storage_test::TempFolder;

constexpr int kFirstUnit = 10;
// Stands for a stored value that a copy has to refuse.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A displacement of the fixture: node, code, number, and its Uz (the others follow from it).
struct Displ {
    // The test data keeps the order node, code, number. The CDisplace constructor and the store's
    // GetDisplace take these keys in other orders, so they are passed by name further down.
    int node, code, number;
    double uz;
};
// Node 1 under load case 5; node 2 under load cases 2 and 5 and combination 7; node 3 under the
// external load case 3.
const std::vector<Displ> kDispl = {
    {1, 1, 5, -0.5}, {2, 1, 2, -0.25}, {2, 1, 5, -1.5}, {2, 2, 7, -2.0}, {3, 11, 3, 0.75}};

class BaseResultTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        // The layer lets go of the fixture's disk member before that member is destroyed, and then
        // the units opened by up to three bases of a test are reset.
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    // A binding of the frame program on a new, open base.
    std::unique_ptr<CVexaBase> NewBase(const std::string& name, int no) {
        // The base number is left to the caller because the copy tests keep a source and a target
        // open side by side, under numbers 1 and 2.
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(no);
        EXPECT_EQ(b->OpenNewBase(dir / name), 1) << b->LastError();
        return b;
    }
    // The fixture: its nodes 1 to 3, the displacements above and the section forces of element 4
    // at x/L 0.5 under combination 9 (code 3) and sort combination 1 (code 21); left open.
    std::unique_ptr<CVexaBase> Fixture(const std::string& name, int no = 1) {
        auto b = NewBase(name, no);
        for (int n = 1; n <= 3; ++n) {
            CNode node(n, n * 1.0, 0, 0);
            EXPECT_EQ(b->NodeInBase(0, CVexaBase::kWrite, 1, &node), 1);
        }
        for (const Displ& d : kDispl) PutDispl(*b, d);
        for (int code : {3, 21}) {
            int limit = 1, longTerm = 0;
            // The last force component equals the code, 3.0 or 21.0, so a force read back shows
            // which record it came from.
            double f[6] = {1, 2, 3, 4, 5, code * 1.0};
            // The limit and long-term arguments are variables because the same call fills them
            // when it reads. They are set anew for each code, so neither write sees a value from
            // the other.
            EXPECT_EQ(
                b->SectionForceInBase(0, CVexaBase::kWrite, 1, 4, 0.5, code, code == 3 ? 9 : 1, limit, longTerm, f), 1);
        }
        return b;
    }
    static void PutDispl(CVexaBase& b, const Displ& d) {
        // The constructor takes number, code, node, while the transfer below takes node, code,
        // number. Mixing up the two orders would compile, since all six are integers.
        CDisplace v(d.number, d.code, d.node, 0.1 * d.node, 0.2, d.uz, 0.01, 0.02, 0.03);
        EXPECT_EQ(b.NodeDisplaceInBase(0, CVexaBase::kWrite, 1, d.node, d.code, d.number, &v), 1);
    }
    // The nodes 1 to 3 and element 4 with a design section at x/L 0.5.
    static void Lists(ObjList<CNode>& nodes, ObjList<CElement>& elements) {
        // The copies walk these lists to decide which records to fetch. A record at a node,
        // element or place that is not listed here is therefore not found by a writer that takes
        // lists.
        for (int n = 1; n <= 3; ++n) nodes.AddTail(std::make_unique<CNode>(n, n * 1.0, 0.0, 0.0));
        auto e = std::make_unique<CElement>(4);
        e->AddDesignSection(std::make_unique<CDesignSection>(0.5));
        elements.AddTail(std::move(e));
    }
    // The displacements of the fixture's keys the base holds.
    static int CountDispl(CVexaBase& b) {
        // Only the five keys of the fixture are probed. A record a test adds under another key
        // does not change the count, which the test with the unsound record relies on.
        int n = 0;
        for (const Displ& d : kDispl) {
            CDisplace v;
            n += b.NodeDisplaceInBase(0, CVexaBase::kGet, 1, d.node, d.code, d.number, &v) ? 1 : 0;
        }
        return n;
    }
    static int CountDispl(const CMemResBase& store) {
        int n = 0;
        for (const Displ& d : kDispl) {
            CDisplace v;
            // The store answers 1 or 0 for a key, so its answers can be added up directly.
            n += store.GetDisplace(d.code, d.number, d.node, &v);
        }
        return n;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

TEST_F(BaseResultTest, QueriesAnswerWhatTheBaseHolds) {
    auto b = Fixture("queries");
    struct Any {
        int code, number, expected;
    };
    // Zero for the code or the number means no restriction. Number 9 is stored under code 3 only,
    // so code 2 with number 9 finds nothing, just as code 1 finds no number 3, which exists only
    // as external load case under code 11.
    for (const Any& a : {Any{0, 0, 1}, Any{2, 9, 0}, Any{3, 9, 1}, Any{11, 3, 1}, Any{1, 3, 0}, Any{-1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "code " << a.code << ", number " << a.number);
        EXPECT_EQ(b->AnyResults(0, 1, a.code, a.number), a.expected);
    }
    EXPECT_EQ(b->AnyResults(0, 2, 0, 0), 0) << "another structure holds nothing";

    std::vector<int> expected = {1, 2, 3, 11};
    // A single stored record of code 21 makes the query list all twelve codes from 21 to 32, so
    // the expected list has 4 + 12 = 16 entries.
    for (int c = 21; c <= 32; ++c) expected.push_back(c);
    for (int withLoadcases : {1, 0}) {
        int codes[CVexaBase::kMaxResultCodes] = {}, count = -1;
        ASSERT_EQ(b->GetCodesByResults(0, 1, &count, codes, withLoadcases), 1);
        const std::vector<int> got(codes, codes + count);
        // Without load cases only code 1 drops out of the list. Code 11, the external load cases,
        // stays.
        EXPECT_EQ(got, withLoadcases ? expected : std::vector<int>(expected.begin() + 1, expected.end()));
    }

    // The smallest stored number, not node 1's first (5).
    EXPECT_EQ(b->FindFirstLoadcaseNo(0, 1), 2);
    struct Next {
        int current, expected;
    };
    // Load case 3 is stored only as an external one, under code 11, yet it takes its place between
    // 2 and 5. After the last number the answer is -1.
    for (const Next& n : {Next{2, 3}, Next{3, 5}, Next{5, -1}})
        EXPECT_EQ(b->FindNextLoadcaseNo(0, 1, n.current), n.expected);
    EXPECT_EQ(b->FindFirstLoadcombNo(0, 1), 7);
    // Only code 2 counts as a combination here. Number 9 under code 3 is larger than 7 and is
    // still not reported as the next one.
    EXPECT_EQ(b->FindNextLoadcombNo(0, 1, 7), -1);

    std::vector<std::unique_ptr<CLoadcase>> cases;
    b->FindAndSortAllLoadcaseNo(0, 1, &cases);
    ASSERT_EQ(cases.size(), 3u);
    const int numbers[3] = {2, 3, 5};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cases[i]->GetLoadcaseNo(), numbers[i]);
        // The result records hold only numbers, so the load cases made from them get this fixed
        // name.
        EXPECT_EQ(cases[i]->GetName(), "DB");
    }
    std::vector<std::unique_ptr<CLoadcomb>> combs;
    b->FindAndSortAllLoadcombNo(0, 1, &combs);
    ASSERT_EQ(combs.size(), 1u);
    EXPECT_EQ(combs[0]->GetLoadcombNo(), 7);

    // Closed and asked with the open flag: the same answers, and the base closed again.
    ASSERT_EQ(b->CloseBase(), 1);
    // The first argument asks the query to open the base itself. It then also has to close it,
    // which the check after the two calls confirms.
    EXPECT_EQ(b->FindFirstLoadcaseNo(1, 1), 2);
    EXPECT_EQ(b->AnyResults(1, 1, 3, 9), 1);
    EXPECT_FALSE(b->IsBaseOpen());
}

TEST_F(BaseResultTest, SortedListsAscendWithoutDuplicates) {
    std::vector<std::unique_ptr<CLoadcase>> list;
    for (int no : {1, 3, 5}) list.push_back(std::make_unique<CLoadcase>(no, "x", 1));
    // The list takes over the new object whether it is kept or not. As the entry already there
    // wins, its name and other data stay as they were.
    CVexaBase::AddAndSortLoadcase(std::make_unique<CLoadcase>(3, "new", 1), &list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->GetName(), "x") << "a duplicate is dropped, the entry kept";
    // One number falls between two entries and the other after the last, so both places of
    // insertion are covered.
    CVexaBase::AddAndSortLoadcase(std::make_unique<CLoadcase>(4, "new", 1), &list);
    CVexaBase::AddAndSortLoadcase(std::make_unique<CLoadcase>(9, "new", 1), &list);
    std::vector<int> numbers;
    for (const auto& l : list) numbers.push_back(l->GetLoadcaseNo());
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 5, 9}));

    // Sort lines stop when the list holds maxCount entries.
    auto b = NewBase("lines", 1);
    // The number serves as element and as sort line. The second 2 writes the same key again, so
    // the base holds three lines: 2, 4 and 6.
    for (int no : {4, 2, 6, 2}) {
        int limit = 0, longTerm = 0;
        double f[6] = {};
        ASSERT_EQ(b->SectionForceInBase(0, CVexaBase::kWrite, 1, no, 0.0, 41, no, limit, longTerm, f), 1);
    }
    std::vector<std::unique_ptr<CSortCombLine>> lines;
    b->FindAndSortAllSortLine(0, 1, &lines, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetSortCombLineNo(), 2);
    EXPECT_EQ(lines[1]->GetSortCombLineNo(), 4);
    // The limit counts the entries in the list, so the list is emptied before it is filled again
    // with a higher limit.
    lines.clear();
    b->FindAndSortAllSortLine(0, 1, &lines, 10);
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(BaseResultTest, DeletesRemoveTheirCodesAndReindexOnlyAfterARemoval) {
    auto b = Fixture("deletes");
    // The deleters take the codes as an array with its length; here it is the single code 1, the
    // load cases.
    const int loadcase[1] = {1};
    const int before = b->GetReIndexCount();
    // Number 8 is not stored. Deleting nothing is still a success, and the index counter shows
    // that the costly step was left out.
    EXPECT_EQ(b->DeleteSpesResults(0, 1, 8, 1, loadcase), 1);
    EXPECT_EQ(b->GetReIndexCount(), before) << "nothing removed, no re-index";
    EXPECT_EQ(CountDispl(*b), 5);
    EXPECT_EQ(b->DeleteSpesResults(0, 1, 5, 1, loadcase), 1);
    EXPECT_EQ(b->GetReIndexCount(), before + 1);
    // Load case 5 has two displacements, at nodes 1 and 2, so 5 - 2 = 3 remain.
    EXPECT_EQ(CountDispl(*b), 3);
    for (const Displ& d : kDispl) {
        CDisplace v;
        // Each key is asked for on its own. The total alone would not show that exactly the
        // records of number 5 went, and not two others.
        EXPECT_EQ(b->NodeDisplaceInBase(0, CVexaBase::kGet, 1, d.node, d.code, d.number, &v) != 0, d.number != 5)
            << "node " << d.node << ", number " << d.number;
    }
    EXPECT_EQ(b->FindFirstLoadcaseNo(0, 1), 2) << "the index after the re-index";
    const int external[1] = {11};
    EXPECT_EQ(b->DeleteAllSpesResults(0, 1, 1, external), 1);
    EXPECT_EQ(b->GetReIndexCount(), before + 2);
    EXPECT_EQ(b->AnyResults(0, 1, 11, 0), 0);
}

TEST_F(BaseResultTest, SumsAreClearedAndCombinationDeletesKeepOtherCodes) {
    auto b = Fixture("sums");
    const double sums[6] = {1, 2, 3, 4, 5, 6};
    ObjList<CLoadcase> cases;
    for (int no : {2, 5}) {
        auto lc = std::make_unique<CLoadcase>(no, "case", 1);
        // Both kinds of sums start with values above zero, so a zero read back later can only come
        // from the delete.
        lc->SetSumAppForces(sums);
        lc->SetSumReaForces(sums);
        cases.AddTail(std::move(lc));
    }
    ObjList<CLoadcomb> combs;
    auto c = std::make_unique<CLoadcomb>(7, "comb", 1);
    c->SetSumAppForces(sums);
    c->SetSumReaForces(sums);
    combs.AddTail(std::move(c));
    ASSERT_EQ(b->WriteAllLoadcases(0, 1, &cases), 1);
    ASSERT_EQ(b->WriteAllLoadcombs(0, 1, &combs), 1);
    // Section results of the external design codes, and forces under them.
    for (int code : {15, 16}) {
        // The result records and the forces under the same code are separate kinds. Both are
        // stored so that the deletes below can take one and leave the other.
        CSectionRes res;
        res.SetCode(code);
        ASSERT_EQ(b->SectResInBase(0, CVexaBase::kWrite, 1, 4, 0.5, code, 1, &res), 1);
        int limit = 1, longTerm = 0;
        double f[6] = {1, 1, 1, 1, 1, 1};
        ASSERT_EQ(b->SectionForceInBase(0, CVexaBase::kWrite, 1, 4, 0.5, code, 1, limit, longTerm, f), 1);
    }

    // Externally given forces of key sections (15) are probed after 12, before 16.
    {
        int codes[CVexaBase::kMaxResultCodes] = {}, count = 0;
        ASSERT_EQ(b->GetCodesByResults(0, 1, &count, codes, 0), 1);
        // Codes 2, 3, 11, 15 and 16 and the twelve from 21 to 32 make 17. Code 1 is missing
        // because the last argument leaves out the load cases.
        ASSERT_EQ(count, 17);
        EXPECT_EQ(std::vector<int>(codes, codes + 5), (std::vector<int>{2, 3, 11, 15, 16}));
    }

    // A number that is not stored answers 1, like a delete that finds nothing.
    EXPECT_EQ(b->DeleteLoadcaseSums(0, 1, 99), 1) << "a load case not stored";
    ASSERT_EQ(b->DeleteAllLoadcaseSums(0, 1), 1);
    ObjList<CLoadcase> back;
    ASSERT_EQ(b->RetrieveLoadcaseList(0, 1, &back), 1) << b->LastError();
    ASSERT_EQ(back.GetCount(), 2);
    for (CLoadcase* lc : back) {
        double app[6], rea[6];
        lc->GetSumAppForces(app);
        lc->GetSumReaForces(rea);
        // Before the delete this sum was 2 for the first component and 12 for the last, so zero
        // means that neither kind was left.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(app[i] + rea[i], 0.0);
        EXPECT_EQ(lc->GetName(), "case") << "only the sums change";
    }

    // Codes 2 and 3 go and the combination's own sums are cleared, while its record stays. Codes
    // 1, 11 and 21 must survive.
    ASSERT_EQ(b->DeleteAllCalcLoadcombResults(0, 1), 1);
    ObjList<CLoadcomb> combsBack;
    ASSERT_EQ(b->RetrieveLoadCombList(0, 1, &combsBack), 1) << b->LastError();
    ASSERT_EQ(combsBack.GetCount(), 1);
    double app[6];
    combsBack.GetHead()->GetSumAppForces(app);
    EXPECT_EQ(app[0], 0.0);
    EXPECT_EQ(b->AnyResults(0, 1, 2, 0), 0);
    EXPECT_EQ(b->AnyResults(0, 1, 3, 0), 0);
    EXPECT_EQ(b->AnyResults(0, 1, 21, 0), 1) << "sorted combinations are not calculated combinations";
    EXPECT_EQ(b->AnyResults(0, 1, 1, 0), 1);
    EXPECT_EQ(b->AnyResults(0, 1, 11, 0), 1);

    // With a last argument of 0 only the forces under codes 15 and 16 go, and the section results
    // of the same codes stay. The later call with 1 takes the results as well.
    ASSERT_EQ(b->DeleteAllExtDesignForces(0, 1, 0), 1);
    EXPECT_EQ(b->AnyResults(0, 1, 15, 0), 0);
    EXPECT_EQ(b->AnyResults(0, 1, 16, 0), 0);
    EXPECT_EQ(b->AnyDesignResults(0, 1, 15, 1), 1);
    EXPECT_EQ(b->AnyDesignResults(0, 1, 16, 1), 1);
    ASSERT_EQ(b->DeleteAllExtDesignForces(0, 1, 1), 1);
    EXPECT_EQ(b->AnyDesignResults(0, 1, 0, 0), 0);

    ASSERT_EQ(b->DeleteAllResults(0, 1), 1);
    EXPECT_EQ(b->AnyResults(0, 1, 0, 0), 0);
    EXPECT_EQ(CountDispl(*b), 0);
}

// A receiver of either kind for the copy tests: an empty base, or a fresh store.
struct Target {
    // Either the base is set, or the project and the store receiver are. The receiver works on the
    // result store inside the project, so the project is declared before it and is destroyed after
    // it.
    std::unique_ptr<CVexaBase> base;
    std::unique_ptr<CStructure> project;
    std::unique_ptr<CStoreReceiver> store;
    // The cast gives both branches of the conditional a common type. The two pointer types are
    // otherwise unrelated and the expression would not compile.
    CResultReceiver* receiver() { return base ? static_cast<CResultReceiver*>(base.get()) : store.get(); }
    int Count() { return base ? BaseCount() : StoreCount(); }
    int BaseCount() {
        int n = 0;
        for (const Displ& d : kDispl) {
            // A fresh object for each key, so a value from an earlier read cannot pass for a
            // record that is missing.
            CDisplace v;
            n += base->NodeDisplaceInBase(0, CVexaBase::kGet, 1, d.node, d.code, d.number, &v) ? 1 : 0;
        }
        return n;
    }
    int StoreCount() {
        int n = 0;
        for (const Displ& d : kDispl) {
            CDisplace v;
            n += project->GetMemResBasePtr()->GetDisplace(d.code, d.number, d.node, &v);
        }
        return n;
    }
};

class BaseResultCopyTest : public BaseResultTest, public ::testing::WithParamInterface<bool> {
protected:
    // An empty base (no 2) or a fresh store, by the test's parameter.
    Target MakeTarget(const std::string& name) {
        Target t;
        // True gives a base and false a store; the names printed with the test cases follow the
        // same rule.
        if (GetParam()) {
            t.base = NewBase(name, 2);
        } else {
            t.project = std::make_unique<CStructure>(2);
            // The receiver keeps using the store of a project that lives on the heap. Returning
            // the target by value moves only the owning pointer, and the store stays where it is.
            t.store = std::make_unique<CStoreReceiver>(*t.project->GetMemResBasePtr());
        }
        return t;
    }
};

TEST_P(BaseResultCopyTest, NodeWritersCopyTheSelectedRecords) {
    auto source = Fixture("source");
    ObjList<CNode> nodes;
    ObjList<CElement> elements;
    Lists(nodes, elements);
    const int codes[1] = {1};
    {
        Target t = MakeTarget("all");
        ASSERT_EQ(t.receiver()->WriteAllSpesNodeDispl(0, 0, source.get(), 1, &nodes, 1, codes), 1);
        EXPECT_EQ(t.Count(), 3) << "load cases 5, 2 and 5 under code 1";
        // A missing source answers 0, and so does an empty node list below. A source that holds no
        // results is a different case and answers 1.
        EXPECT_EQ(t.receiver()->WriteAllSpesNodeDispl(0, 0, nullptr, 1, &nodes, 1, codes), 0);
        ObjList<CNode> none;
        EXPECT_EQ(t.receiver()->WriteAllSpesNodeDispl(0, 0, source.get(), 1, &none, 1, codes), 0);
    }
    {
        Target t = MakeTarget("one");
        ASSERT_EQ(t.receiver()->WriteSpesNodeDispl(0, 0, source.get(), 1, 5, &nodes, 1, codes), 1);
        // Load case 5 lies at nodes 1 and 2. The record of load case 2 at node 2 has the same code
        // and must stay behind.
        EXPECT_EQ(t.Count(), 2) << "load case 5 only";
    }
    {
        // A source without results answers 1 and copies nothing.
        auto empty = NewBase("empty", 3);
        Target t = MakeTarget("none");
        EXPECT_EQ(t.receiver()->WriteAllSpesNodeDispl(0, 0, empty.get(), 1, &nodes, 1, codes), 1);
        EXPECT_EQ(t.Count(), 0);
    }
    {
        // The node list read with a target brings node 3's external record too.
        Target t = MakeTarget("nodes");
        ObjList<CNode> read;
        ASSERT_EQ(source->RetrieveNodeList(0, 0, t.receiver(), 1, &read), 1) << source->LastError();
        // Here no list of codes restricts the copy, so all five displacements come over, including
        // combination 7 and the external load case.
        EXPECT_EQ(read.GetCount(), 3);
        EXPECT_EQ(t.Count(), 5);
    }
}

TEST_P(BaseResultCopyTest, SectionResultsOpenedOnceAreCopiedWhole) {
    {
        auto source = Fixture("source");
        // Three numbers at one place matter here: a copy that closed the source after its first
        // record would bring over only number 1.
        for (int number : {1, 2, 3}) {
            CSectionRes res;
            res.SetCode(15);
            res.SetLoadCombNo(number);
            ASSERT_EQ(source->SectResInBase(0, CVexaBase::kWrite, 1, 4, 0.5, 15, number, &res), 1);
        }
        ASSERT_EQ(source->CloseBase(), 1);
    }
    // A second binding on the closed base. The first argument of the copy below asks it to open
    // the source, and the check after it wants the source closed again.
    CVexaBase source(2);
    source.SetBaseNo(1);
    source.SetBaseName(dir / "source.GDD");
    Target t = MakeTarget("target");
    ASSERT_EQ(source.RetrieveAllSectionRes(1, 0, t.receiver(), 1, 4, 0.5, 15), 1) << source.LastError();
    EXPECT_FALSE(source.IsBaseOpen());
    for (int number : {1, 2, 3}) {
        CSectionRes back;
        // The base takes element, place, code, number, and the store takes code, number, element,
        // place. The test must ask each in its own order.
        const int found = t.base ? t.base->SectResInBase(0, CVexaBase::kGet, 1, 4, 0.5, 15, number, &back)
                                 : t.project->GetMemResBasePtr()->GetSectionRes(15, number, 4, 0.5, &back);
        EXPECT_EQ(found, 1) << "number " << number;
    }
    // The forces of one section, opened by the copy too.
    ASSERT_EQ(source.RetrieveAllSectForces(1, 0, t.receiver(), 1, 4, 0.5, 3, 0), 1) << source.LastError();
    int limit = 0, longTerm = 0;
    double f[6] = {};
    const int found = t.base ? t.base->SectionForceInBase(0, CVexaBase::kGet, 1, 4, 0.5, 3, 9, limit, longTerm, f)
                             : t.project->GetMemResBasePtr()->GetForce(3, 9, 4, 0.5, limit, longTerm, f);
    ASSERT_NE(found, 0);
    // 3.0 is the value the fixture stored for code 3; the record of code 21 would give 21.0. The
    // limit flag starts at 0 here, so the 1 was really read.
    EXPECT_EQ(f[5], 3.0);
    EXPECT_EQ(limit, 1);
}

TEST_P(BaseResultCopyTest, AnUnsoundRecordFailsTheCopyAndNamesIt) {
    auto source = Fixture("source");
    // Writing this value into the source succeeds. The transfer stores it as it is, and only a
    // copy into a receiver looks at it and refuses.
    PutDispl(*source, {2, 1, 6, kNaN});
    ObjList<CNode> nodes;
    ObjList<CElement> elements;
    Lists(nodes, elements);
    const int codes[1] = {1};
    Target t = MakeTarget("target");
    source->ClearError();
    // The answer is 0 although the three good records of code 1 arrive. A caller has to take 0 as
    // incomplete, not as nothing copied.
    EXPECT_EQ(t.receiver()->WriteAllSpesNodeDispl(0, 0, source.get(), 1, &nodes, 1, codes), 0);
    // The text comes from the receiver, not from the source, and names the record by its keys and
    // then the field that was refused.
    EXPECT_NE(t.receiver()->CopyRefusal().find("the displacement of node 2, code 1, number 6"), std::string::npos)
        << t.receiver()->CopyRefusal();
    EXPECT_NE(t.receiver()->CopyRefusal().find("Uz"), std::string::npos) << t.receiver()->CopyRefusal();
    EXPECT_EQ(t.Count(), 3) << "the sound records are still copied";
    // No target at all.
    EXPECT_EQ(source->RetrieveAllNodeDisplacements(0, 0, nullptr, 1, 1, 1), 0);
}

TEST_P(BaseResultCopyTest, ModalResultsOfDynamicCasesAndModelZero) {
    auto source = Fixture("source");
    struct Mode {
        int loadcase, model, mode;
    };
    // Load case 6 has two modes in one model and load case 7 has its mode in another model, so a
    // copy that mixed up mode or model would put a value under the wrong key.
    const Mode modes[] = {{5, 1, 1}, {6, 1, 1}, {6, 1, 2}, {7, 2, 1}};
    for (const Mode& m : modes) {
        CModeRes r(m.mode, 2);
        // Only the first two values are set and the rest are zero. They are built from the load
        // case and the model: 3.0 and 1.0 for load case 6 in model 1.
        const double v[CModeRes::kValueCount] = {0.5 * m.loadcase, 1.0 * m.model};
        r.SetModeRes(v);
        ASSERT_EQ(source->LoadcaseModeResInBase(0, CVexaBase::kWrite, 1, m.loadcase, m.model, &r), 1);
    }
    // Model 0 needs no entry in a list of models. With the empty list below its record is still
    // copied, while that of model 3, which is not listed, is left out.
    for (int model : {0, 3}) {
        CModelElemRes r(4);
        ASSERT_EQ(source->ModelElemResInBase(0, CVexaBase::kWrite, 1, model, &r), 1);
    }
    // Load case 5 is static: its modal record stays behind.
    ObjList<CLoadcase> cases;
    // The third argument decides: 1 makes the load case static and 3 dynamic. The modal record
    // under load case 5 exists in the source and is passed over for that reason alone.
    cases.AddTail(std::make_unique<CLoadcase>(5, "static", 1));
    cases.AddTail(std::make_unique<CLoadcase>(6, "dynamic", 3));
    cases.AddTail(std::make_unique<CLoadcase>(7, "dynamic", 3));
    Target t = MakeTarget("target");
    ASSERT_EQ(t.receiver()->WriteAllLoadcaseModeRes(0, 0, source.get(), 1, &cases), 1) << t.receiver()->CopyRefusal();
    ObjList<CModel> noModels;
    ASSERT_EQ(t.receiver()->WriteAllModelElemRes(0, 0, source.get(), 1, &noModels), 1) << t.receiver()->CopyRefusal();
    for (const Mode& m : modes) {
        // The object is created with the mode number, which is part of the key, but with model 0.
        // The model searched for is the one given in the call.
        CModeRes back(m.mode, 0);
        const int found =
            t.base ? t.base->LoadcaseModeResInBase(0, CVexaBase::kGet, 1, m.loadcase, m.model, &back)
                   : t.project->GetMemResBasePtr()->LoadcaseModeResInBase(0, BASE_GET, 1, m.loadcase, m.model, &back);
        EXPECT_EQ(found != 0, m.loadcase != 5) << "load case " << m.loadcase << ", mode " << m.mode;
        if (found) {
            double v[CModeRes::kValueCount];
            back.GetModeRes(v);
            EXPECT_EQ(v[0], 0.5 * m.loadcase);
            EXPECT_EQ(v[1], 1.0 * m.model) << "under its own model";
        }
    }
    for (int model : {0, 3}) {
        CModelElemRes back(4);
        const int found = t.base ? t.base->ModelElemResInBase(0, CVexaBase::kGet, 1, model, &back)
                                 : t.project->GetMemResBasePtr()->ModelElemResInBase(0, BASE_GET, 1, model, &back);
        EXPECT_EQ(found != 0, model == 0) << "model " << model;
    }
}

// A node list read with its own open flag and a target copies the results of every node, not
// only of the first, and leaves the source closed.
TEST_P(BaseResultCopyTest, NodeListOpenedOnceCopiesEveryNode) {
    // The temporary fixture is closed and destroyed at the end of this statement, so the binding
    // below is the only one on the base.
    ASSERT_EQ(Fixture("source")->CloseBase(), 1);
    CVexaBase source(2);
    source.SetBaseNo(1);
    source.SetBaseName(dir / "source.GDD");
    Target t = MakeTarget("target");
    ObjList<CNode> read;
    ASSERT_EQ(source.RetrieveNodeList(1, 0, t.receiver(), 1, &read), 1) << source.LastError();
    EXPECT_EQ(read.GetCount(), 3);
    // Nodes 1, 2 and 3 hold 1, 3 and 1 displacements. If the source were closed after the first
    // node, the count would be 1.
    EXPECT_EQ(t.Count(), 5);
    EXPECT_FALSE(source.IsBaseOpen());
    // Charts are model objects: a store takes none and the copy still answers 1.
    EXPECT_EQ(t.receiver()->WriteAllCharts(0, 1, &source, 1), 1);
    EXPECT_FALSE(source.IsBaseOpen());
}

// The governing combinations at the design sections of the sort lines given, and every eigen and
// buckling mode of the models given with its displacements, come into a result base field for
// field; a governing record at a place no design section has, or of a line not given, stays behind.
TEST_F(BaseResultTest, GoverningCombinationsAndModesComeOverFieldForField) {
    auto source = Fixture("source");
    const auto governing = [](int line, int j) { return 100 * line + j; };
    for (int line : {3, 7, 9}) {
        int v[20];
        for (int j = 0; j < 20; ++j) v[j] = governing(line, j);
        ASSERT_EQ(source->GovSortCombInBase(0, CVexaBase::kWrite, 1, 4, 0.5, line, v), 1);
    }
    int stray[20] = {1};
    ASSERT_EQ(source->GovSortCombInBase(0, CVexaBase::kWrite, 1, 4, 0.25, 3, stray), 1);
    // Model 2: eigen modes 1 and 2 and buckling mode 1, each with displacements of nodes 1 to 3.
    ObjList<CModel> models;
    CModel* model = models.AddTail(std::make_unique<CModel>(2, "modes", nullptr));
    const auto displ = [](int kind, int mode, int node, int dof) {
        // For buckling mode 1 at node 3 and dof 2 this gives 0.5 + 0.1 + 0.03 + 2 = 2.63. The
        // check calls the same function again, so the values can be compared exactly.
        return 0.5 * kind + 0.1 * mode + 0.01 * node + dof;
    };
    const auto putDispl = [&](int kind, int mode) {
        // The load keys are 0 because a modal displacement is stored by model, mode and node. A
        // failed ASSERT in this lambda leaves only the lambda, not the test.
        for (int node = 1; node <= 3; ++node) {
            CDisplace d(0, 0, node, displ(kind, mode, node, 0), displ(kind, mode, node, 1), displ(kind, mode, node, 2),
                        displ(kind, mode, node, 3), displ(kind, mode, node, 4), displ(kind, mode, node, 5));
            ASSERT_EQ(kind == 0 ? source->EigenModeDisplInBase(0, CVexaBase::kWrite, 1, 2, mode, node, &d)
                                : source->BucklingModeDisplInBase(0, CVexaBase::kWrite, 1, 2, mode, node, &d),
                      1);
        }
    };
    for (int mode : {1, 2}) {
        auto e = std::make_unique<CEigenMode>(mode, 2);
        e->SetType(1);
        e->SetCalcStatus(1);
        e->SetEigenFreq(1.25 * mode);
        const double masses[6] = {10.0 * mode, 20, 30, 40, 50, 60};
        e->SetModalMass(masses);
        ASSERT_EQ(source->EigenModeInBase(0, CVexaBase::kWrite, 1, 2, e.get()), 1);
        putDispl(0, mode);
        // The mode is written to the source first and handed to the model afterwards, since the
        // move leaves the pointer empty. The writer finds the modes to copy through the models it
        // is given.
        model->AddEigenMode(std::move(e));
    }
    {
        auto b = std::make_unique<CBucklingMode>(1, 2);
        b->SetType(2);
        b->SetCalcStatus(1);
        b->SetEigenVal(7.75);
        ASSERT_EQ(source->BucklingModeInBase(0, CVexaBase::kWrite, 1, 2, b.get()), 1);
        putDispl(1, 1);
        model->AddBucklingMode(std::move(b));
    }
    ObjList<CNode> nodes;
    ObjList<CElement> elements;
    Lists(nodes, elements);
    ObjList<CSortCombLine> lines;
    lines.AddTail(std::make_unique<CSortCombLine>(3, "three"));
    lines.AddTail(std::make_unique<CSortCombLine>(7, "seven"));

    auto into = NewBase("results", 2);
    ASSERT_EQ(into->WriteAllGovSortComb(0, 0, source.get(), 1, &elements, &lines), 1) << into->CopyRefusal();
    ASSERT_EQ(into->WriteAllEigenModeRes(0, 0, source.get(), 1, &models), 1) << into->CopyRefusal();
    ASSERT_EQ(into->WriteAllBucklingModeRes(0, 0, source.get(), 1, &models), 1) << into->CopyRefusal();

    for (int line : {3, 7}) {
        int back[20] = {};
        ASSERT_EQ(into->GovSortCombInBase(0, CVexaBase::kGet, 1, 4, 0.5, line, back), 1) << "line " << line;
        for (int j = 0; j < 20; ++j) EXPECT_EQ(back[j], governing(line, j)) << "line " << line << ", entry " << j;
    }
    int none[20] = {};
    EXPECT_EQ(into->GovSortCombInBase(0, CVexaBase::kGet, 1, 4, 0.25, 3, none), 0) << "no design section there";
    EXPECT_EQ(into->GovSortCombInBase(0, CVexaBase::kGet, 1, 4, 0.5, 9, none), 0) << "a line not given";

    const auto expectDispl = [&](int kind, int mode) {
        std::vector<std::unique_ptr<CDisplace>> back;
        ASSERT_EQ(kind == 0 ? into->RetrieveEigenModeDisplList(0, 1, 2, mode, &back)
                            : into->RetrieveBucklingModeDisplList(0, 1, 2, mode, &back),
                  1)
            << into->LastError();
        // The size is asserted before the list is indexed by node number. The node check in the
        // loop then confirms that the displacements come in ascending order.
        ASSERT_EQ(back.size(), 3u);
        for (int node = 1; node <= 3; ++node) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", mode " << mode << ", node " << node);
            EXPECT_EQ(back[node - 1]->GetNodeNo(), node);
            for (int dof = 0; dof < 6; ++dof) EXPECT_EQ(back[node - 1]->GetDisp(dof), displ(kind, mode, node, dof));
        }
    };
    std::vector<std::unique_ptr<CEigenMode>> eigen;
    ASSERT_EQ(into->RetrieveEigenModeList(0, 1, 2, &eigen), 1) << into->LastError();
    ASSERT_EQ(eigen.size(), 2u);
    for (int mode : {1, 2}) {
        // The list is expected in ascending order of mode, so mode 1 is at index 0. The number is
        // checked first so that a wrong order shows up as such.
        const CEigenMode& e = *eigen[mode - 1];
        EXPECT_EQ(e.GetEigenModeNo(), mode);
        EXPECT_EQ(e.GetModelNo(), 2);
        EXPECT_EQ(e.GetType(), 1);
        EXPECT_EQ(e.GetCalcStatus(), 1);
        EXPECT_EQ(e.GetEigenFreq(), 1.25 * mode);
        double masses[6];
        e.GetModalMass(masses);
        EXPECT_EQ(std::vector<double>(masses, masses + 6), (std::vector<double>{10.0 * mode, 20, 30, 40, 50, 60}));
        expectDispl(0, mode);
    }
    std::vector<std::unique_ptr<CBucklingMode>> buckling;
    ASSERT_EQ(into->RetrieveBucklingModeList(0, 1, 2, &buckling), 1) << into->LastError();
    ASSERT_EQ(buckling.size(), 1u);
    EXPECT_EQ(buckling[0]->GetModeNo(), 1);
    EXPECT_EQ(buckling[0]->GetModelNo(), 2);
    EXPECT_EQ(buckling[0]->GetType(), 2);
    EXPECT_EQ(buckling[0]->GetCalcStatus(), 1);
    EXPECT_EQ(buckling[0]->GetEigenVal(), 7.75);
    expectDispl(1, 1);
}

INSTANTIATE_TEST_SUITE_P(IntoBaseAndStore, BaseResultCopyTest, ::testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Base" : "Store"; });

// --- The user's path: a solved example's store through a base and back

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the bytes as they are, without translating line ends. A file that cannot
    // be opened gives an empty text, so a caller comparing two files should also check that one is
    // not empty.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The examples run in a new project, one after the other; with design codes given, under them, as
// vexa-batch --codes makes it.
std::unique_ptr<CStructure> Solved(std::initializer_list<const char*> examples, int concrete = 0, int steel = 0) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    // Zero for the concrete code means that no codes are set, and the steel code is then ignored.
    // The codes go in before the default contents are created and before an example is read.
    if (concrete) {
        s->SetConcrCode(concrete);
        s->SetSteelCode(steel);
    }
    s->CreateDefaultContents(2, 0);
    for (const char* example : examples) {
        std::string messages;
        EXPECT_EQ(s->GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/" + std::string(example),
                                                        &messages, 0),
                  0)
            << example << ": " << messages;
    }
    return s;
}
std::unique_ptr<CStructure> Solved(const char* example) { return Solved({example}); }

// Every displacement, section force and reaction of the store into the base, one transfer each.
void WriteStoreIntoBase(const CMemResBase& store, CVexaBase& b) {
    // The lambda calls itself, which needs a named std::function. The depth counts the levels
    // left: at 1 the slots are the results themselves, and above that each child adds its number
    // to the keys.
    const std::function<void(const CMemResNode*, int, int, std::vector<int>&)> walk =
        [&](const CMemResNode* node, int kind, int depth, std::vector<int>& keys) {
            for (int i = 0; i < node->GetSize(); ++i) {
                if (depth == 1) {
                    // A result can lie in a block of its parent without a node of its own, so a
                    // missing child alone does not mean an empty slot. Only a slot that is neither
                    // is skipped.
                    if (!node->GetChild(i) && !node->IsBlockLeaf(i)) continue;
                    const int code = keys[0], number = keys[1];
                    // For forces the path is code, number, element, and the slot is a place along
                    // the element. For the other two kinds the slot itself is the node, so its
                    // number comes from the slot.
                    const int id = kind == 1 ? keys[2] : node->GetSlotID(i);
                    const double x = node->GetSlotData(i);
                    if (kind == 0) {
                        CDisplace d;
                        ASSERT_EQ(store.GetDisplace(code, number, id, &d), 1);
                        // The object gets the same code and number as the key it is stored under,
                        // so the two cannot disagree.
                        d.SetCode(code);
                        d.SetLoadComb(number);
                        ASSERT_EQ(b.NodeDisplaceInBase(0, CVexaBase::kWrite, 1, id, code, number, &d), 1);
                    } else if (kind == 1) {
                        int ls = 0, lt = 0;
                        double f[6];
                        ASSERT_EQ(store.GetForce(code, number, id, x, ls, lt, f), 1);
                        ASSERT_EQ(b.SectionForceInBase(0, CVexaBase::kWrite, 1, id, x, code, number, ls, lt, f), 1);
                    } else {
                        double r[6];
                        ASSERT_EQ(store.GetReaction(code, number, id, r), 1);
                        ASSERT_EQ(b.NodeReactionInBase(0, CVexaBase::kWrite, 1, id, code, number, r), 1);
                    }
                    continue;
                }
                const CMemResNode* child = node->GetChild(i);
                if (!child) continue;
                keys.push_back(child->GetID());
                walk(child, kind, depth - 1, keys);
                // The number is taken off again after the child is done; otherwise the next child
                // would read its code and number from the wrong positions.
                keys.pop_back();
            }
        };
    for (int kind : {0, 1, 2}) {
        const CMemResNode* k = store.GetRootNode()->GetChildByID(kind);
        std::vector<int> keys;
        // Forces have four levels below their kind and the other two have three. A kind the store
        // does not hold has no node and is left out.
        if (k) walk(k, kind, kind == 1 ? 4 : 3, keys);
    }
}

// The load-case, combination and section-result writers of `source` into `into`.
void CopyCalculated(CResultReceiver& into, CVexaBase& source, CStructure& s) {
    // The lists of the solved project tell the writers what to look for, so the project has to
    // stay alive and unchanged during the copy. The source is already open, hence the two zeros.
    ASSERT_EQ(
        into.WriteAllCalcLoadcaseResults(0, 0, &source, 1, s.GetNodeList(), s.GetElementList(), s.GetLoadcaseList()), 1)
        << into.CopyRefusal();
    ASSERT_EQ(
        into.WriteAllCalcLoadcombResults(0, 0, &source, 1, s.GetNodeList(), s.GetElementList(), s.GetLoadcombList()), 1)
        << into.CopyRefusal();
    ASSERT_EQ(into.WriteAllCalcSectionRes(0, 0, &source, 1, s.GetElementList()), 1) << into.CopyRefusal();
}

TEST_F(BaseResultTest, ASolvedStoreComesBackThroughTheWriters) {
    auto s = Solved("simple-beam-solve.inp");
    // The dump is taken before anything is copied, as the reference for both ways back.
    const std::string original = dir / "original.dump";
    s->GetMemResBasePtr()->DumpContentToFile(original);
    auto first = NewBase("first", 1);
    WriteStoreIntoBase(*s->GetMemResBasePtr(), *first);

    CStructure fresh(2);
    CStoreReceiver store(*fresh.GetMemResBasePtr());
    CopyCalculated(store, *first, *s);
    const std::string copied = dir / "copied.dump";
    fresh.GetMemResBasePtr()->DumpContentToFile(copied);
    // Two missing files would compare as equal, since ReadAll gives an empty text for each. The
    // check rules that out.
    EXPECT_FALSE(ReadAll(original).empty());
    EXPECT_EQ(ReadAll(copied), ReadAll(original));

    // Base to base, then into a store: the same tree.
    auto second = NewBase("second", 2);
    CopyCalculated(*second, *first, *s);
    ObjList<CLoadcase> cases;
    ASSERT_EQ(second->RetrieveLoadcaseList(0, 1, &cases), 1) << second->LastError();
    EXPECT_EQ(cases.GetCount(), s->GetLoadcaseList()->GetCount()) << "a receiving base takes the load cases";
    CStructure again(2);
    CStoreReceiver store2(*again.GetMemResBasePtr());
    CopyCalculated(store2, *second, *s);
    const std::string twice = dir / "twice.dump";
    again.GetMemResBasePtr()->DumpContentToFile(twice);
    EXPECT_EQ(ReadAll(twice), ReadAll(original));
}

TEST_F(BaseResultTest, TrafficPositionTextsArriveWhole) {
    auto s = Solved("traffic-beam.inp");
    CMemResBase& held = *s->GetMemResBasePtr();
    auto b = NewBase("traffic", 1);
    WriteStoreIntoBase(held, *b);
    // Every position text the store holds at the design sections, into the base.
    struct Text {
        int element;
        double x;
        int load, track, index;
        std::string text;
    };
    std::vector<Text> texts;
    for (CElement* e : *s->GetElementList())
        for (const auto& ds : *e->GetSectionListPtr())
            for (CTrafLoad* load : *s->GetTrafLoadList())
                for (const auto& track : *load->GetTrafTrackList())
                    for (int index = 1; index <= 12; ++index) {
                        // A new text for each index. An index with no stored position answers 0
                        // and is skipped, so the list keeps only what the store really holds.
                        std::string text;
                        if (!held.TrafTrackPosResInBase(0, BASE_GET, 1, e->GetNo(), ds->GetXoverL(),
                                                        load->GetTrafLoadNo(), track->GetTrafTrackNo(), index, &text))
                            continue;
                        texts.push_back(
                            {e->GetNo(), ds->GetXoverL(), load->GetTrafLoadNo(), track->GetTrafTrackNo(), index, text});
                        ASSERT_EQ(b->TrafTrackPosResInBase(0, CVexaBase::kWrite, 1, e->GetNo(), ds->GetXoverL(),
                                                           load->GetTrafLoadNo(), track->GetTrafTrackNo(), index,
                                                           &text),
                                  1);
                    }
    // Without this check an example that stores no positions would pass with nothing compared.
    ASSERT_FALSE(texts.empty());
    CStructure fresh(2);
    CStoreReceiver store(*fresh.GetMemResBasePtr());
    ASSERT_EQ(
        store.WriteAllTrafTrackPosRes(0, 0, b.get(), 1, s->GetNodeList(), s->GetElementList(), s->GetTrafLoadList()), 1)
        << store.CopyRefusal();
    for (const Text& t : texts) {
        std::string back;
        ASSERT_EQ(fresh.GetMemResBasePtr()->TrafTrackPosResInBase(0, BASE_GET, 1, t.element, t.x, t.load, t.track,
                                                                  t.index, &back),
                  1);
        EXPECT_EQ(back, t.text);
    }
}

// The records of structure 1 of one result kind, each as its bytes (a traffic position's text,
// which the record only points to, read after its fixed part).
template <class Rec> std::vector<std::string> RecordsOf(CVexaBase& b, result_scan::QuObjFn<Rec> fn) {
    std::vector<std::string> out;
    // Only the first entry of the mask is set, so the scan is bound to the structure and runs over
    // all other keys.
    const int m[10] = {1};
    Rec p{};
    p.structure = 1;
    result_scan::Scan(*b.GetQuaPtr(), fn, m, p, [&](Rec& r) {
        // The whole record is taken as raw bytes, so a difference in a field that no transfer
        // reads back is also noticed.
        out.emplace_back(reinterpret_cast<const char*>(&r), sizeof(Rec));
        return true;
    });
    return out;
}

std::vector<std::string> TrafficRecordsOf(CVexaBase& b) {
    std::vector<std::string> out;
    int mask[10] = {1};
    long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
    CqStructure& q = *b.GetQuaPtr();
    // The record keeps the keys of the one before: the next is found from them.
    TrafTrackPosResStruct rec{};
    for (int op = CqStructure::kFirst;; op = CqStructure::kNext) {
        // The query needs a buffer for the text, which is not used afterwards. The pointer is
        // taken out again at once, because the buffer ends with this pass of the loop.
        char blank[10] = {};
        rec.structure = 1;
        rec.text = blank;
        const int found = q.QuObjTrafTrackPosRes(op, mask, &c1, &c2, &rec);
        rec.text = nullptr;
        if (!found) break;
        std::string text;
        // The text is fetched by a separate read with the keys just found. That read may move the
        // handle, which does no harm because the next step starts from the keys in the record.
        b.TrafTrackPosResInBase(0, CVexaBase::kGet, 1, rec.key2, rec.key3, rec.key4, rec.key5, rec.key6, &text);
        // The bytes stop before the text pointer. Its value is an address and would make equal
        // records from two bases look different.
        out.push_back(std::string(reinterpret_cast<const char*>(&rec), offsetof(TrafTrackPosResStruct, text)) + text);
    }
    q.qunerr();
    return out;
}

// Every result kind of a base, by name, as its records.
std::vector<std::pair<std::string, std::vector<std::string>>> ResultRecords(CVexaBase& b) {
    using Q = CqStructure;
    // Both bases are listed in this fixed order, so the caller can compare entry by entry with one
    // index. A kind without records still has its entry, with an empty list.
    return {
        {"section forces", RecordsOf(b, &Q::QuObjSectForce)},
        {"node displacements", RecordsOf(b, &Q::QuObjNodeDisplace)},
        {"node reactions", RecordsOf(b, &Q::QuObjNodeReaction)},
        {"section results", RecordsOf(b, &Q::QuObjSectionRes)},
        {"reinforcement-group results", RecordsOf(b, &Q::QuObjReinfGroupRes)},
        {"prestress-group results", RecordsOf(b, &Q::QuObjPrestGroupRes)},
        {"shear-reinforcement results", RecordsOf(b, &Q::QuObjShearReinfRes)},
        {"sub-area results", RecordsOf(b, &Q::QuObjSubAreaRes)},
        {"shear-area results", RecordsOf(b, &Q::QuObjShearAreaRes)},
        {"torsion-area results", RecordsOf(b, &Q::QuObjTorsionAreaRes)},
        {"traffic-track positions", TrafficRecordsOf(b)},
        {"governing sorted combinations", RecordsOf(b, &Q::QuObjGovSortComb)},
        {"eigen modes", RecordsOf(b, &Q::QuObjEigenMode)},
        {"buckling modes", RecordsOf(b, &Q::QuObjBucklingMode)},
        {"modal load-case results", RecordsOf(b, &Q::QuObjLoadcaseModeRes)},
        {"model-element results", RecordsOf(b, &Q::QuObjModelElemRes)},
        {"node accelerations", RecordsOf(b, &Q::QuObjNodeAccel)},
        {"eigen-mode displacements", RecordsOf(b, &Q::QuObjEigenModeDispl)},
        {"buckling-mode displacements", RecordsOf(b, &Q::QuObjBucklingModeDispl)},
        // The charts come along with the results (a receiving base takes them whole).
        {"capacity charts", RecordsOf(b, &Q::QuObjChart)},
        {"chart lines", RecordsOf(b, &Q::QuObjChartLine)},
    };
}

// Solved examples written into a model base and read back from it with a result base bound: the
// retrieval fills the result base with the model base's results, record for record in every
// result kind, and both bases read into a store give the same store. Together the examples store
// every kind.
TEST_F(BaseResultTest, RetrievalFillsABoundResultBaseRecordForRecord) {
    // Collects the kinds that had at least one record in some example. The test ends by asking for
    // all 21 entries of the list, so a kind no example stores would be noticed and not pass as
    // equal and empty.
    std::set<std::string> kindsSeen;
    int n = 0;
    const struct {
        std::initializer_list<const char*> files;
        bool design;  // run under the codes 105 and 202
    } rows[] = {
        {{"simple-beam-solve.inp"}, false}, {{"traffic-beam.inp"}, false},
        {{"eigenvalues.inp"}, false},       {{"earthquake.inp"}, false},
        {{"buckling.inp"}, false},          {{"design-rc-beam.inp", "design-rc-results.inp"}, true},
        {{"design-rc-shear.inp"}, true},    {{"design-rc-column-torsion.inp"}, true},
        {{"capacity-chart.inp"}, true},
    };
    for (const auto& row : rows) {
        const char* example = *row.files.begin();
        SCOPED_TRACE(example);
        const std::string stem = dir / ("model" + std::to_string(n));
        // The counter goes up only here, after the model stem has used it, so both stems of a row
        // carry the same number and no two rows share files.
        const std::string resultStem = dir / ("results" + std::to_string(n++));
        {
            // Project and writing binding end with this block. What is read afterwards comes from
            // the files alone.
            auto s = row.design ? Solved(row.files, 105, 202) : Solved(row.files);
            CVexaBase written(2);
            written.SetBaseNo(1);
            written.SetStructureNo(1);
            ASSERT_TRUE(WriteProjectToNewBase(written, *s, stem)) << written.LastError();
        }
        CVexaBase model(2), results(2);
        model.SetBaseNo(1);
        model.SetStructureNo(1);
        model.SetBaseName(stem + ".GDD");
        results.SetBaseNo(2);
        results.SetStructureNo(1);
        ASSERT_EQ(results.OpenNewBase(resultStem), 1) << results.LastError();
        // The new result base is closed before it is bound, because the retrieval is meant to open
        // it, fill it and close it again by itself.
        ASSERT_EQ(results.CloseBase(), 1);
        CStructure read(2);
        read.SetNo(1);
        read.SetDatabasePtr(&model);
        read.SetResBasePtr(&results);
        read.EmptyChangesList();
        ASSERT_EQ(read.RetrieveFromDbb(1, 20), 1) << model.LastError();
        EXPECT_FALSE(results.IsBaseOpen()) << "the retrieval closes the result base it opened";
        ASSERT_EQ(results.OpenVexaBase(), 1);
        // The result base was opened again for this scan. The model base needs no such call, as
        // the retrieval leaves it open until it is closed at the end of the row.
        const auto fromModel = ResultRecords(model), fromResults = ResultRecords(results);
        for (size_t k = 0; k < fromModel.size(); ++k) {
            SCOPED_TRACE(fromModel[k].first);
            EXPECT_EQ(fromResults[k].second.size(), fromModel[k].second.size());
            // The lists are compared inside EXPECT_TRUE so that a difference does not print raw
            // record bytes. The size check before it and the trace name still tell where it lies.
            EXPECT_TRUE(fromResults[k].second == fromModel[k].second);
            if (!fromModel[k].second.empty()) kindsSeen.insert(fromModel[k].first);
        }
        CStructure a(2), b(2);
        // Equal records do not yet show that the result base can be read as a whole. Both bases
        // therefore go through the same reader into empty stores, and the dumps must match.
        ASSERT_TRUE(result_base::ReadResultKinds(model, *a.GetMemResBasePtr(), 1, result_base::kAllKinds))
            << model.LastError();
        ASSERT_TRUE(result_base::ReadResultKinds(results, *b.GetMemResBasePtr(), 1, result_base::kAllKinds))
            << results.LastError();
        a.GetMemResBasePtr()->DumpContentToFile(stem + ".dump");
        b.GetMemResBasePtr()->DumpContentToFile(resultStem + ".dump");
        EXPECT_EQ(ReadAll(resultStem + ".dump"), ReadAll(stem + ".dump"));
        model.CloseBase();
        results.CloseBase();
        // The bindings are locals of this loop pass that the project only points to, so both
        // pointers are cleared once the bases are closed.
        read.SetDatabasePtr(nullptr);
        read.SetResBasePtr(nullptr);
    }
    EXPECT_EQ(kindsSeen.size(), 21u) << testing::PrintToString(kindsSeen);
}

}  // namespace
