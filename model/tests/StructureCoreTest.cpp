// The project root: defaults of a new model, the object lists' insertion rules and look-ups, first
// free numbers, deletion cascades, change records, the owner flag between the two programs,
// messages with the box limit and the error file, and result bookkeeping.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "design/Chart.h"
#include "design/DesPar.h"
#include "model/Force.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Id.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStamp.h"
#include "platform/TextFile.h"

// Reaches the model's private pruning of its change list.
class CStructureTestAccess {
public:
    // The class stands outside the unnamed namespace because the friendship that opens the private
    // member belongs to this global name; a class of the same name inside the namespace would be
    // another type.
    static int DeleteRedundantChanges(CStructure& s, CId* id) { return s.DeleteRedundantChanges(id); }
};

namespace {

namespace fs = std::filesystem;

// A document that counts how often it was marked modified (one per change record).
class CountingDocument : public vx::CPlainDocument {
public:
    using vx::CPlainDocument::CPlainDocument;
    // Calls that clear the flag are passed on but not counted, so saving or resetting does not
    // disturb the count. The base call is needed for IsModified to keep working.
    void SetModifiedFlag(bool modified = true) override {
        if (modified) ++marks;
        vx::CPlainDocument::SetModifiedFlag(modified);
    }
    // Runs on for the whole test and is not reset, so tests with earlier changes take the
    // difference between two readings.
    int marks = 0;
};

// A message box as the handler received it. The caption is dropped, so no test can check it.
struct Box {
    std::string text;
    unsigned style;
};

class StructureTest : public ::testing::Test {
protected:
    // Builds what the model relies on in order: an empty folder, the active document whose path
    // gives the names of the flag and error files, a handler that records boxes, and last the
    // model.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vexa_core_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted run may have left; an old owner flag or error file would
        // change the results.
        fs::remove_all(dir);
        fs::create_directories(dir);
        doc = std::make_unique<CountingDocument>((dir / "bridge.vmd").string());
        vx::SetActiveDocument(doc.get());
        oldHandler = vx::SetMessageBoxHandler([this](const std::string& t, const std::string&, unsigned s) {
            boxes.push_back({t, s});
            // Answers at once, so a test does not wait for a user.
            return vx::IDOK;
        });
        // The 2 is the program's id, which ActiveApp returns. In the owner flag, 2 stands for the
        // frame program and 1 for the design program.
        s = std::make_unique<CStructure>(2);
    }
    // Takes things down in the opposite order: the model goes while its document is still active,
    // and the document is no longer active before the fixture frees it. The old handler must come
    // back because the recording one captures this fixture.
    void TearDown() override {
        s.reset();
        vx::SetActiveDocument(nullptr);
        vx::SetMessageBoxHandler(oldHandler);
        fs::remove_all(dir);
    }
    std::string Read(const std::string& path) {
        std::string text;
        vx::ReadTextFile(path, text);
        return text;
    }
    int Marks() { return doc->marks; }

    fs::path dir;
    std::unique_ptr<CountingDocument> doc;
    vx::MessageBoxHandler oldHandler;
    std::vector<Box> boxes;
    std::unique_ptr<CStructure> s;
};

// Numbers in list order, not sorted here, so that the tests can check the order itself.
std::vector<int> NodeNos(const CStructure& s) {
    std::vector<int> v;
    for (const CNode* n : *s.GetNodeList()) v.push_back(n->GetNo());
    return v;
}

// ---- project root ----

TEST_F(StructureTest, NewModelHasTheDefaults) {
    EXPECT_EQ(s->GetNo(), 1);
    EXPECT_EQ(s->ActiveApp(), 2);
    EXPECT_EQ(s->GetName(), "");
    EXPECT_EQ(s->GetConsistStatus(), 1);
    EXPECT_EQ(s->GetFrameYModulus(), 30000.0);
    EXPECT_EQ(s->GetFramePoisson(), 0.2);
    EXPECT_EQ(s->GetFrameAnType(), 1);
    EXPECT_EQ(s->GetAutoBackup(), 0);
    EXPECT_EQ(s->GetAutoBackupInt(), 300000);
    EXPECT_EQ(s->GetSteelGrade(), 2);
    EXPECT_EQ(s->GetSteelMaterialFactor(), 1.15);
    double conv[6];
    s->GetConvOptions(conv);
    const double expectConv[6] = {50.0, 0.5, 0.5, 0.5, 0.0, 2.0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(conv[i], expectConv[i]);
    // -1 in all six parts means that no time has been logged yet; the first recorded change fills
    // them.
    int t[6];
    s->GetLoggTime(t);
    for (int v : t) EXPECT_EQ(v, -1);
    EXPECT_EQ(s->GetMsgCount(), 0);
    EXPECT_NE(s->GetMemResBasePtr(), nullptr);
    EXPECT_NE(s->GetFrameDocPtr(), nullptr);
    EXPECT_NE(s->GetDesignDocPtr(), nullptr);
    EXPECT_NE(s->GetStructureCmd(), nullptr);
    EXPECT_EQ(s->GetDatabasePtr(), nullptr);
    int lists = 0;
// Expanded once for each list named in the two tables. Every list must exist and be empty in a new
// model, and a list added to either table has to raise the expected count of 36.
#define VX_COUNT(C, N)                              \
    ASSERT_NE(s->Get##N##List(), nullptr) << #N;    \
    EXPECT_TRUE(s->Get##N##List()->IsEmpty()) << #N; \
    ++lists;
    VX_STRUCTURE_LISTS_WITH_SETTER(VX_COUNT)
    VX_STRUCTURE_LISTS_NO_SETTER(VX_COUNT)
#undef VX_COUNT
    EXPECT_EQ(lists, 36);
}

TEST_F(StructureTest, VersionIndexOutsideOneToSixIsIgnored) {
    s->SetVersionAndRevision(3, 7.5, 1.25);
    // Index 7 is outside the range, so the call has no effect and entry 3 keeps its 7.5 and 1.25.
    // Both edges just outside, 0 and 7, read as 0.
    s->SetVersionAndRevision(7, 9.0, 9.0);
    EXPECT_EQ(s->GetVersion(3), 7.5);
    EXPECT_EQ(s->GetRevision(3), 1.25);
    for (int i : {0, 7}) {
        EXPECT_EQ(s->GetVersion(i), 0.0);
        EXPECT_EQ(s->GetRevision(i), 0.0);
    }
    EXPECT_EQ(s->GetSolveChoice(5), 0);
}

TEST_F(StructureTest, NegativeWarnLevelLeavesTheLevel) {
    s->SetWarnLevel(3);
    s->SetWarnLevel(-1);
    EXPECT_EQ(s->GetWarnLevel(), 3);
}

TEST_F(StructureTest, ListSetterHandsTheOldListBack) {
    s->AddNode(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
    ObjList<CNode>* before = s->GetNodeList();
    // The setter gives ownership of the replaced list to the caller. Pointers into it stay valid
    // as long as old lives, while the model already looks in the new, empty list.
    std::unique_ptr<ObjList<CNode>> old = s->SetNodeList(std::make_unique<ObjList<CNode>>());
    ASSERT_EQ(old.get(), before);
    EXPECT_EQ(old->GetCount(), 1);  // still alive with its node
    EXPECT_EQ(s->GetNodePtr(1), nullptr);
    s->SetNodeList(nullptr);  // a missing list counts as empty
    EXPECT_EQ(s->GetNodePtr(1), nullptr);
    s->AddNode(std::make_unique<CNode>(2, 0.0, 0.0, 0.0));  // ignored, nothing leaks
}

TEST_F(StructureTest, CopyOwnsItsObjectsAndSharesTheBindings) {
    s->AddNode(std::make_unique<CNode>(4, 1.0, 2.0, 3.0));
    s->SetBucklingString("text");
    CStructure copy(*s);
    ASSERT_NE(copy.GetNodePtr(4), nullptr);
    EXPECT_NE(copy.GetNodePtr(4), s->GetNodePtr(4));
    // Changing the copy's node must not reach the original, which still reads 1.0.
    copy.GetNodePtr(4)->SetX(9.0);
    EXPECT_EQ(s->GetNodePtr(4)->GetX(), 1.0);
    // The database pointer is shared, and it is null on both sides here, whereas the result store
    // is a separate object.
    EXPECT_EQ(copy.GetDatabasePtr(), s->GetDatabasePtr());
    EXPECT_NE(copy.GetMemResBasePtr(), s->GetMemResBasePtr());
    EXPECT_EQ(copy.AnyResults(0, 0, 0), 0);
}

// ---- object lists ----

TEST_F(StructureTest, ReplaceAndSortedInsertionByKind) {
    for (int n : {2, 5, 9}) s->AddNode(std::make_unique<CNode>(n, 0.0, 0.0, 0.0));
    // A second node 5 replaces the first, so there are still three nodes and the x value is the
    // new 7.0. Pointers to the replaced node are not to be used after this.
    s->AddNode(std::make_unique<CNode>(5, 7.0, 0.0, 0.0));
    EXPECT_EQ(NodeNos(*s), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(s->GetNodePtr(5)->GetX(), 7.0);

    for (int n : {2, 5, 9}) s->AddLoadcase(std::make_unique<CLoadcase>(n, "old", 1));
    // Load cases behave differently from nodes: an equal number is inserted behind the existing
    // one, and the look-up still finds the older entry.
    s->AddLoadcase(std::make_unique<CLoadcase>(5, "new", 1));
    std::vector<std::string> names;
    for (CLoadcase* lc : *s->GetLoadcaseList()) names.push_back(std::to_string(lc->GetLoadcaseNo()) + lc->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"2old", "5old", "5new", "9old"}));
    EXPECT_EQ(s->GetLoadcasePtr(5)->GetName(), "old");
}

TEST_F(StructureTest, ModelInsertionReportsOnlyWhenAppended) {
    s->AddModel(std::make_unique<CModel>(3, "a", nullptr), 1);
    s->AddModel(std::make_unique<CModel>(9, "b", nullptr), 0);
    const int before = Marks();
    // Number 7 goes between 3 and 9, so no change is recorded although the report flag is 1.
    // Number 12 goes to the end of the list and is recorded once.
    s->AddModel(std::make_unique<CModel>(7, "c", nullptr), 1);
    EXPECT_EQ(Marks(), before);
    s->AddModel(std::make_unique<CModel>(12, "d", nullptr), 1);
    EXPECT_EQ(Marks(), before + 1);
}

TEST_F(StructureTest, RefLineReportNeedsADatabase) {
    // The report flag is 1, yet nothing is marked because no database is bound to this model.
    s->AddRefLine(std::make_unique<CRefLine>(1, "A", 1), 1);
    EXPECT_EQ(Marks(), 0);
}

TEST_F(StructureTest, ParameterSetsReportByFlag) {
    s->AddConcrMatPar(std::make_unique<CConcrMatPar>(1, "B35"), 0);
    EXPECT_EQ(Marks(), 0);
    s->AddConcrMatPar(std::make_unique<CConcrMatPar>(2, "B45"), 1);
    EXPECT_EQ(Marks(), 1);
    EXPECT_EQ(s->GetConcrMatParPtr(2)->GetName(), "B45");
}

TEST_F(StructureTest, FirstFreeNumbers) {
    struct Row { std::vector<int> nos; int expect; };
    // The smallest positive number not in use: a gap is filled first (1, 2, 4 gives 3), without a
    // gap the next number follows (1, 2, 3 gives 4), and a list starting at 5 gives 1.
    const Row rows[] = {{{1, 2, 4}, 3}, {{1, 2, 3}, 4}, {{5, 6}, 1}, {{}, 1}};
    for (const Row& r : rows) {
        // The model is shared by the rows, so the sets of the previous row have to go first.
        s->EmptyConcrMatParList();
        for (int n : r.nos) s->AddConcrMatPar(std::make_unique<CConcrMatPar>(n, ""), 0);
        EXPECT_EQ(s->GetFirstFreeConcrMatParNo(), r.expect);
    }
}

TEST_F(StructureTest, MinAndMaxElementNumbers) {
    EXPECT_EQ(s->GetMinElementNo(), 0);
    EXPECT_EQ(s->GetMaxElementNo(), 0);
    for (int n : {40000, 50000}) s->AddElement(std::make_unique<CElement>(n));
    // The minimum is capped at 32700, so 40000 and 50000 give 32700 and not 40000; the maximum is
    // 50000. Without elements both are 0.
    EXPECT_EQ(s->GetMinElementNo(), 32700);
    EXPECT_EQ(s->GetMaxElementNo(), 50000);
    s->EmptyElementList();
    for (int n : {-3, 1, 7}) s->AddElement(std::make_unique<CElement>(n));
    EXPECT_EQ(s->GetMinElementNo(), -3);
    EXPECT_EQ(s->GetMaxElementNo(), 7);
}

TEST_F(StructureTest, RefLineByNameMatchesTheWholeName) {
    s->AddRefLine(std::make_unique<CRefLine>(1, "A", 1), 0);
    s->AddRefLine(std::make_unique<CRefLine>(2, "ABCD", 1), 0);
    s->AddRefLine(std::make_unique<CRefLine>(3, "AB", 1), 0);
    // n is the number of letters to which both names are cut before they are compared for
    // equality.
    struct Row { int n; std::string name; int expect; };
    const Row rows[] = {
        {24, "ABCD", 2}, {24, "AB", 3}, {24, "A", 1}, {2, "ABX", 2},  // both cut to two letters: "AB"
        {24, "ABC", 0}, {24, "", 0}, {24, "X", 0}, {0, "A", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name + "/" + std::to_string(r.n));
        CRefLine* line = s->GetRefLinePtr(r.n, r.name);
        EXPECT_EQ(line ? line->GetNo() : 0, r.expect);
    }
}

TEST_F(StructureTest, LoadLookUpByLoadcaseAndElement) {
    auto lc = std::make_unique<CLoadcase>(3, "", 1);
    lc->AddLoad(std::make_unique<CLoad>(3, 16, 3, 3, 1.0, 0, 0, 0));
    lc->AddLoad(std::make_unique<CLoad>(3, 17, 3, 3, 2.0, 0, 0, 0));
    s->AddLoadcase(std::move(lc));
    ASSERT_NE(s->GetLoadPtr(3, 17), nullptr);
    EXPECT_EQ(s->GetLoadPtr(3, 17)->GetElementNo(), 17);
    // Load case and element must both fit: 18 has no load in case 3, and case 4 does not exist.
    EXPECT_EQ(s->GetLoadPtr(3, 18), nullptr);
    EXPECT_EQ(s->GetLoadPtr(4, 17), nullptr);
}

TEST_F(StructureTest, FreeCrossSectionGetsOneCompanionElement) {
    s->AddRefLine(std::make_unique<CRefLine>(0, "", 1), 0);
    auto ks = std::make_unique<CKeySection>(12.7, 11, "S");
    ks->SetRefLineNo(0);
    // Null means that the model has taken the key section over. A non-null answer hands it back,
    // as at the end of this test, and the caller still owns it.
    EXPECT_EQ(s->AddKeySection(std::move(ks)), nullptr);
    ASSERT_NE(s->GetElementPtr(-12), nullptr);
    EXPECT_EQ(s->GetElementPtr(-12)->GetSectionListPtr()->size(), 1u);
    // The same station again replaces the key section, so the line still has one, now named "T",
    // and no second companion element is made.
    auto again = std::make_unique<CKeySection>(12.7, 11, "T");
    again->SetRefLineNo(0);
    s->AddKeySection(std::move(again));
    EXPECT_EQ(s->GetElementList()->GetCount(), 1);
    EXPECT_EQ(s->GetRefLinePtr(0)->GetKeySectionList()->size(), 1u);
    EXPECT_EQ(s->GetKeySectionPtr(0, 12.7)->GetName(), "T");
    // Without its reference line the key section stays with the caller.
    auto stray = std::make_unique<CKeySection>(1.0, 11, "U");
    stray->SetRefLineNo(5);
    EXPECT_NE(s->AddKeySection(std::move(stray)), nullptr);
}

TEST_F(StructureTest, EmptyingTrafficLoadsTakesTheirTwelveLoadcases) {
    // Traffic load 101 owns the twelve numbers from its own onwards, 101 to 112. Cases 100, 113
    // and 114 lie just outside and show both ends of that range.
    for (int n = 100; n <= 114; ++n) s->AddLoadcase(std::make_unique<CLoadcase>(n, "", 2));
    s->AddTrafLoad(std::make_unique<CTrafLoad>(101, 1, "T"));
    s->EmptyTrafLoadList();
    std::vector<int> left;
    for (CLoadcase* lc : *s->GetLoadcaseList()) left.push_back(lc->GetLoadcaseNo());
    EXPECT_EQ(left, (std::vector<int>{100, 113, 114}));
    EXPECT_TRUE(s->GetTrafLoadList()->IsEmpty());
}

// The special emptying operations take only what they name; the rest keeps its order.
TEST_F(StructureTest, SelectiveEmptyingKeepsTheOthersInOrder) {
    // Load cases 1 to 6 get these types in turn, and number 4 is also external. Emptying the
    // dynamic loads takes type 3 (2 and 5), the external pass takes 4, and the creep pass takes
    // type 4 (3 and 6), leaving 1.
    const int types[] = {1, 3, 4, 1, 3, 4};
    for (int i = 0; i < 6; ++i) {
        auto lc = std::make_unique<CLoadcase>(i + 1, "", types[i]);
        lc->SetExternal(i == 3 ? 1 : 0);
        s->AddLoadcase(std::move(lc));
    }
    auto nos = [&] {
        std::vector<int> v;
        for (CLoadcase* lc : *s->GetLoadcaseList()) v.push_back(lc->GetLoadcaseNo());
        return v;
    };
    s->EmptyDynLoadList();
    EXPECT_EQ(nos(), (std::vector<int>{1, 3, 4, 6}));
    s->DeleteAllExternalLoadcases();
    EXPECT_EQ(nos(), (std::vector<int>{1, 3, 6}));
    s->EmptyCreepLoadList();
    EXPECT_EQ(nos(), (std::vector<int>{1}));
    for (int i = 1; i <= 4; ++i) {
        auto lc = std::make_unique<CLoadcomb>(i, "", 1);
        // Odd numbers are external, so 1 and 3 outlive the first deletion and go with the second.
        lc->SetExternal(i % 2);
        s->AddLoadcomb(std::move(lc));
    }
    s->DeleteAllButExternalLoadcomb();
    std::vector<int> combs;
    for (CLoadcomb* c : *s->GetLoadcombList()) combs.push_back(c->GetLoadcombNo());
    EXPECT_EQ(combs, (std::vector<int>{1, 3}));
    s->DeleteAllExternalLoadcombinations();
    EXPECT_TRUE(s->GetLoadcombList()->IsEmpty());
}

TEST_F(StructureTest, CopyElementListAppendsBehindWhatIsThere) {
    for (int n : {1, 2}) s->AddElement(std::make_unique<CElement>(n));
    ObjList<CElement> target;
    for (int n : {8, 9}) target.AddTail(std::make_unique<CElement>(n));
    EXPECT_EQ(s->CopyElementList(&target), 1);
    std::vector<int> nos;
    for (CElement* e : target) nos.push_back(e->GetNo());
    EXPECT_EQ(nos, (std::vector<int>{8, 9, 1, 2}));
    // Without a source list there is nothing to copy and the answer is 0.
    s->SetElementList(nullptr);
    EXPECT_EQ(s->CopyElementList(&target), 0);
}

// Every copy operation appends copies (not the listed objects) in list order.
TEST_F(StructureTest, CopyOperationsOfEveryKind) {
    // typeTag carries just a type: the null pointers passed for it are not dereferenced, and T is
    // taken from their declared type.
    auto check = [&](auto add, auto copy, auto* typeTag) {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        // Added as 2, then 1. The expected 1, 2 therefore shows the sorted order of the source
        // list, which the copy has to keep.
        add(2);
        add(1);
        ObjList<T> target;
        EXPECT_EQ(copy(&target), 1);
        std::vector<int> nos;
        for (T* o : target) nos.push_back(o->GetNo());
        EXPECT_EQ(nos, (std::vector<int>{1, 2}));
    };
    check([&](int n) { s->AddConcrMatPar(std::make_unique<CConcrMatPar>(n, ""), 0); },
          [&](ObjList<CConcrMatPar>* t) { return s->CopyConcrMatList(t); }, static_cast<CConcrMatPar*>(nullptr));
    check([&](int n) { s->AddReinfMatPar(std::make_unique<CReinfMatPar>(n, ""), 0); },
          [&](ObjList<CReinfMatPar>* t) { return s->CopyReinfMatList(t); }, static_cast<CReinfMatPar*>(nullptr));
    check([&](int n) { s->AddPrestMatPar(std::make_unique<CPrestMatPar>(n, ""), 0); },
          [&](ObjList<CPrestMatPar>* t) { return s->CopyPrestMatList(t); }, static_cast<CPrestMatPar*>(nullptr));
    check([&](int n) { s->AddConcrDesPar(std::make_unique<CConcrDesPar>(n, ""), 0); },
          [&](ObjList<CConcrDesPar>* t) { return s->CopyConcrDesList(t); }, static_cast<CConcrDesPar*>(nullptr));
    check([&](int n) { s->AddReinfDesPar(std::make_unique<CReinfDesPar>(n, ""), 0); },
          [&](ObjList<CReinfDesPar>* t) { return s->CopyReinfDesList(t); }, static_cast<CReinfDesPar*>(nullptr));
    check([&](int n) { s->AddPrestDesPar(std::make_unique<CPrestDesPar>(n, ""), 0); },
          [&](ObjList<CPrestDesPar>* t) { return s->CopyPrestDesList(t); }, static_cast<CPrestDesPar*>(nullptr));
    check([&](int n) { s->AddSectDesPar(std::make_unique<CSectDesPar>(n, ""), 0); },
          [&](ObjList<CSectDesPar>* t) { return s->CopySectDesList(t); }, static_cast<CSectDesPar*>(nullptr));
    // Put straight into the list, so the file and the modified flag are not involved. The number 5
    // is kept in place 2 of the identity and is read back as a double.
    s->GetChangesList()->AddTail(std::make_unique<CId>(5, CID_NODE, BASE_WRITE));
    ObjList<CId> ids;
    EXPECT_EQ(s->CopyChangesList(&ids), 1);
    ASSERT_EQ(ids.GetCount(), 1);
    EXPECT_NE(ids.GetHead(), s->GetChangesList()->GetHead());
    EXPECT_EQ(ids.GetHead()->GetNo(2), 5.0);
}

// ---- deletion ----

TEST_F(StructureTest, DeleteLoadsOverARange) {
    // Range of elements to delete, and the elements whose loads must still be there afterwards.
    struct Row { int first, last, step; std::vector<int> left; };
    // The step must lead from first towards last. 10 to 14 by 2 and 14 to 10 by -2 both take 10,
    // 12 and 14; 14 to 10 by 2 moves away from its end and takes nothing.
    const Row rows[] = {
        {10, 14, 2, {11, 13}},
        {14, 10, -2, {11, 13}},
        {14, 10, 2, {10, 11, 12, 13, 14}},
        {10, 14, 0, {10, 11, 12, 13, 14}},  // a zero step does nothing rather than loop
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first);
        s->EmptyLoadcaseList();
        auto lc = std::make_unique<CLoadcase>(3, "", 1);
        for (int e = 10; e <= 14; ++e) lc->AddLoad(std::make_unique<CLoad>(3, e, 3, 3, 1.0, 0, 0, 0));
        s->AddLoadcase(std::move(lc));
        s->DeleteLoads(3, r.first, r.last, r.step);
        std::vector<int> left;
        for (auto& l : *s->GetLoadcasePtr(3)->GetLoadList()) left.push_back(l->GetElementNo());
        EXPECT_EQ(left, r.left);
    }
    // The load case goes with its last load.
    s->DeleteLoads(3, 10, 14, 1);
    // The last row left the loads of elements 10 to 14 in place, so the call above took all five
    // and the emptied load case with them.
    EXPECT_EQ(s->GetLoadcasePtr(3), nullptr);
}

// The load case's input rows lose the deleted numbers, so that the rows give back the loads left:
// a row splits into the runs of its numbers that remain and goes when none remain; a row that
// names none of them stays as it is.
TEST_F(StructureTest, DeleteLoadsTrimsTheInputRows) {
    // The first three numbers describe the input row, the next three the deletion, and left holds
    // the rows expected afterwards.
    struct Row {
        int from, to, inc;
        int first, last, step;
        std::vector<std::vector<int>> left;  // from, to, inc of each row left
    };
    // Row four: 1 to 9 by 2 stands for 1, 3, 5, 7, 9. Deleting 1, 5 and 9 leaves 3 and 7, which
    // become two rows of one number each and keep the increment 2. Row five counts down: 10, 7, 4,
    // 1 without 7 gives 10 alone, then 4 to 1 by -3.
    const Row rows[] = {
        {1, 10, 1, 4, 6, 1, {{1, 3, 1}, {7, 10, 1}}},
        {1, 9, 2, 5, 5, 1, {{1, 3, 2}, {7, 9, 2}}},
        {1, 9, 2, 4, 4, 1, {{1, 9, 2}}},
        {1, 9, 2, 1, 9, 4, {{3, 3, 2}, {7, 7, 2}}},
        {10, 1, -3, 7, 7, 1, {{10, 10, -3}, {4, 1, -3}}},
        {10, 1, -1, 1, 10, 1, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " " << r.to << " " << r.inc << " less " << r.first << " " << r.last
                                        << " " << r.step);
        s->EmptyLoadcaseList();
        auto lc = std::make_unique<CLoadcase>(3, "", 1);
        lc->AddLoad(std::make_unique<CLoad>(3, 100, 3, 3, 1.0, 0, 0, 0));  // keeps the load case
        // The row is added by hand and has no matching loads, so the test looks at the trimming of
        // rows alone.
        lc->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(r.from, r.to, r.inc, 3, 3, -10.0, 0, 0, 0));
        s->AddLoadcase(std::move(lc));
        s->DeleteLoads(3, r.first, r.last, r.step);
        std::vector<std::vector<int>> left;
        for (const auto& in : *s->GetLoadcasePtr(3)->GetLoadInpList()) {
            left.push_back({in->GetFromElemNo(), in->GetToElemNo(), in->GetElemInc()});
            EXPECT_EQ(in->GetType(), 3);
            // Rows made by splitting must carry the type and the load values of the row they came
            // from.
            double v[4];
            in->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            EXPECT_EQ(v[0], -10.0);
        }
        EXPECT_EQ(left, r.left);
    }
}

TEST_F(StructureTest, DeleteTrafLinesTakesTheEmptyLine) {
    auto line = std::make_unique<CTrafLine>(2, "L");
    for (int e = 1; e <= 5; ++e) {
        line->GetTrafLineElemList()->push_back(std::make_unique<CTrafLineElem>(e, 1));
    }
    s->AddTrafLine(std::move(line));
    // Takes four of the five elements, so the line stays with one. Removing that one in the next
    // call removes the line too, and pointers to it end there.
    s->DeleteTrafLines(2, 1, 4, 1);
    ASSERT_NE(s->GetTrafLinePtr(2), nullptr);
    EXPECT_EQ(s->GetTrafLinePtr(2)->GetTrafLineElemList()->size(), 1u);
    s->DeleteTrafLines(2, 5, 5, 1);
    EXPECT_EQ(s->GetTrafLinePtr(2), nullptr);
}

TEST_F(StructureTest, DeletingAnElementClearsTheLoadPointers) {
    s->AddElement(std::make_unique<CElement>(17));
    auto lc = std::make_unique<CLoadcase>(1, "", 1);
    // The load is owned by the load case from the next line on; the raw pointer is kept to look at
    // it after the element has gone.
    CLoad* load = new CLoad(1, s->GetElementPtr(17), 3, 3, 1.0, 0, 0, 0);
    lc->AddLoad(std::unique_ptr<CLoad>(load));
    s->AddLoadcase(std::move(lc));
    s->DeleteElement(17);
    EXPECT_EQ(s->GetElementPtr(17), nullptr);
    // The load keeps the number 17 but loses its pointer, so it cannot reach the deleted element.
    EXPECT_EQ(load->GetElementNo(), 17);
    EXPECT_EQ(load->GetStoredElemPtr(), nullptr);
}

TEST_F(StructureTest, DeletingANodeClearsElementNodes) {
    for (int n : {4, 7}) s->AddNode(std::make_unique<CNode>(n, 0.0, 0.0, 0.0));
    auto e = std::make_unique<CElement>(1);
    e->SetNodeNo1(4);
    e->SetNodeNo2(7);
    // Node 4 is used twice, as first and third node, so the deletion has to clear every place and
    // not stop at the first. Unlike a load, the element loses the number as well as the pointer;
    // node 7 stays.
    e->SetNodeNo3(4);
    e->SetNodeNo1Ptr(s->GetNodePtr(4));
    e->SetNodeNo2Ptr(s->GetNodePtr(7));
    e->SetNodeNo3Ptr(s->GetNodePtr(4));
    s->AddElement(std::move(e));
    s->DeleteNode(4);
    CElement* el = s->GetElementPtr(1);
    EXPECT_EQ(el->GetNodeNo1(), 0);
    EXPECT_EQ(el->GetNodeNo2(), 7);
    EXPECT_EQ(el->GetNodeNo3(), 0);
    EXPECT_EQ(el->GetNodeNo1Ptr(), nullptr);
    EXPECT_EQ(el->GetNodeNo3Ptr(), nullptr);
    EXPECT_EQ(el->GetNodeNo2Ptr(), s->GetNodePtr(7));
}

TEST_F(StructureTest, ParameterSetDeletionReports) {
    s->AddSteelDesPar(std::make_unique<CSteelDesPar>(2), 0);
    s->AddConcrDesPar(std::make_unique<CConcrDesPar>(2, ""), 0);
    // Deleting the steel set records no change, while deleting the concrete set records one. A
    // number that does not exist, 99, records none.
    s->DeleteSteelDesPar(2);
    EXPECT_EQ(s->GetSteelDesParPtr(2), nullptr);
    EXPECT_EQ(Marks(), 0);
    s->DeleteConcrDesPar(2);
    EXPECT_EQ(Marks(), 1);
    s->DeleteConcrDesPar(99);
    EXPECT_EQ(Marks(), 1);
}

TEST_F(StructureTest, FrameMadeKeySectionsAreDeletedByType) {
    s->AddRefLine(std::make_unique<CRefLine>(0, "", 1), 0);
    // Every key section gets a station of its own, since one added at the same station would
    // replace the earlier.
    double station = 1.0;
    for (int type : {6, 19, 22, 600, 2200, 1, 5, 20, 599, 2199}) {
        auto ks = std::make_unique<CKeySection>(station, type, "");
        station += 1.0;
        ks->SetRefLineNo(0);
        s->AddKeySection(std::move(ks));
    }
    s->DeleteAllVexaFrameMadeKeySections();
    std::vector<int> types;
    for (auto& ks : *s->GetRefLinePtr(0)->GetKeySectionList()) types.push_back(ks->GetType());
    // What stays are types 6, 19, 22, 600 and 2200. Types 1, 5, 20, 599 and 2199 are deleted;
    // several of them lie right beside a kept type and mark where the ranges end.
    EXPECT_EQ(types, (std::vector<int>{6, 19, 22, 600, 2200}));
}

TEST_F(StructureTest, DeleteAllObjectsReportsThirtyOneGroups) {
    s->AddNode(std::make_unique<CNode>(1, 0, 0, 0));
    s->AddElement(std::make_unique<CElement>(1));
    s->AddLoadcase(std::make_unique<CLoadcase>(1, "", 1));
    // The chart list is not among the groups deleted: the chart is still there after both calls.
    s->GetChartList()->AddTail(std::make_unique<CChart>());
    s->DeleteAllObjects(0);
    EXPECT_EQ(Marks(), 0);
    EXPECT_TRUE(s->GetNodeList()->IsEmpty());
    EXPECT_TRUE(s->GetElementList()->IsEmpty());
    EXPECT_TRUE(s->GetLoadcaseList()->IsEmpty());
    // The lists were emptied by the call before, yet 31 changes are recorded: a group is reported
    // whether or not it held anything.
    s->DeleteAllObjects(1);
    EXPECT_EQ(Marks(), 31);
    EXPECT_EQ(s->GetChartList()->GetCount(), 1);
}

TEST_F(StructureTest, DeletingAForeignRefLineFails) {
    CRefLine foreign(1, "F", 1);
    s->AddRefLine(std::make_unique<CRefLine>(1, "A", 1), 0);
    EXPECT_EQ(s->DeleteRefLine(&foreign), 0);
    EXPECT_NE(s->GetRefLinePtr(1), nullptr);
    // Null counts as done and answers 1, unlike a line the model does not own.
    EXPECT_EQ(s->DeleteRefLine(nullptr), 1);
    EXPECT_EQ(s->DeleteRefLine(s->GetRefLinePtr(1)), 1);
    EXPECT_EQ(s->GetRefLinePtr(1), nullptr);
}

// ---- record identity and change marking ----

TEST(CId, NumbersAndEquality) {
    // The constructor takes number, code and action; the number goes to place 2 and place 1 stays
    // 0.
    CId id(7, 403, 5);
    EXPECT_EQ(id.GetNo(1), 0.0);
    EXPECT_EQ(id.GetNo(2), 7.0);
    CId a, b;
    a.SetCode(403);
    b.SetCode(403);
    b.SetAction(99);
    EXPECT_EQ(a.IsEqual(&b), 1);  // actions are not compared
    // Numbers are compared with a tolerance: 0.5e-5 apart still counts as equal, 1e-5 apart does
    // not.
    b.SetNo(3, 0.5e-5);
    EXPECT_EQ(a.IsEqual(&b), 1);
    b.SetNo(3, 1e-5);
    EXPECT_EQ(a.IsEqual(&b), 0);
}

TEST(CId, ListingLines) {
    struct Row { int code, action; std::string expect; };
    // Action and code are padded to fixed widths, so the columns line up for any known name. A
    // code or action without a name, here 144 and 42, prints a fixed text in its column and leaves
    // the rest of the line as it is.
    const Row rows[] = {
        {403, 5, "BASE_WRITE          CID_ELEMENT                      2      1.000      7.000      0.500\r\n"},
        {145, 99, "BASE_DELETE         CID_STEEL_DES_PAR                2      1.000      7.000      0.500\r\n"},
        {409, 5, "BASE_WRITE          CID_ALL_TENDONS                  2      1.000      7.000      0.500\r\n"},
        {827, 99, "BASE_DELETE         CID_ALL_BUCKLING_MODE_RES        2      1.000      7.000      0.500\r\n"},
        {144, 99, "BASE_DELETE         UNKNOWN CODE!!!!!!!!             2      1.000      7.000      0.500\r\n"},
        {899, 42, "UNKNOWN ACTION!!!!  CID_ALL_RESULTS                  2      1.000      7.000      0.500\r\n"},
    };
    for (const Row& r : rows) {
        CId id;
        id.SetCode(r.code);
        id.SetAction(r.action);
        id.SetActiveApp(2);
        id.SetNo(1, 1.0);
        id.SetNo(2, 7.0);
        id.SetNo(3, 0.5);
        std::string line;
        EXPECT_EQ(id.GetIdString(&line), 1);
        EXPECT_EQ(line, r.expect);
    }
}

TEST_F(StructureTest, ChangeMarkingKeepsTheRecord) {
    s->EmptyChangesList();
    // The node's number ends up in place 2 of the identity. The list owns the record from here on.
    s->AddChange(2, std::make_unique<CId>(1, CID_NODE, BASE_WRITE));
    ASSERT_EQ(s->GetChangesList()->GetCount(), 1);
    EXPECT_EQ(s->GetChangesList()->GetHead()->GetCode(), CID_NODE);
    EXPECT_EQ(s->GetChangesList()->GetHead()->GetNo(2), 1.0);
    // A record of all nodes makes the one of node 1 redundant: it takes its place.
    s->AddChange(2, std::make_unique<CId>(0, CID_ALL_NODES, BASE_WRITE));
    ASSERT_EQ(s->GetChangesList()->GetCount(), 1);
    EXPECT_EQ(s->GetChangesList()->GetHead()->GetCode(), CID_ALL_NODES);
    EXPECT_EQ(s->GetChangesList()->GetHead()->GetActiveApp(), s->ActiveApp());
    EXPECT_TRUE(doc->IsModified());
    // Recording a change also writes the owner flag, here 2 for the frame program, which is what
    // makes the other program refuse.
    EXPECT_EQ(s->GetFileAdminFlag(doc->GetPathName()), 2);
    int t[6];
    s->GetLoggTime(t);
    EXPECT_NE(t[0], -1);
    doc->SetModifiedFlag(false);
    // A null identity adds no record but still marks the document as modified; the flag is cleared
    // first so that this can be seen.
    s->AddChange(2, nullptr);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(StructureTest, RedundantChangesArePruned) {
    // Adds directly to the list, because AddChange would prune while the list is being filled.
    auto add = [&](int code) {
        auto id = std::make_unique<CId>();
        id->SetCode(code);
        s->GetChangesList()->AddTail(std::move(id));
    };
    for (int code : {401, 403, 404, 405, 406, 501}) add(code);
    // With action 6 nothing is pruned and the answer is 0. The same code 404 with action 99 takes
    // 403, 404 and 406, and leaves 401, 405 and 501.
    CId update(0, 404, 6);
    EXPECT_EQ(CStructureTestAccess::DeleteRedundantChanges(*s, &update), 0);
    EXPECT_EQ(s->GetChangesList()->GetCount(), 6);
    CId all(0, 404, 99);
    EXPECT_EQ(CStructureTestAccess::DeleteRedundantChanges(*s, &all), 1);
    std::vector<int> left;
    for (CId* id : *s->GetChangesList()) left.push_back(id->GetCode());
    EXPECT_EQ(left, (std::vector<int>{401, 405, 501}));
    // Code 807 with action 5 takes the entries 807 and 502 just added, which brings the list back
    // to the three left before.
    CId lc(0, 807, 5);  // with a write it also takes the load-case identities
    add(807);
    add(502);
    CStructureTestAccess::DeleteRedundantChanges(*s, &lc);
    left.clear();
    for (CId* id : *s->GetChangesList()) left.push_back(id->GetCode());
    EXPECT_EQ(left, (std::vector<int>{401, 405, 501}));
}

// ---- owner flag ----

TEST(OwnerFlag, FileNames) {
    struct Row { std::string doc, adm, err; };
    // The flag file cuts the name at its last dot and the error file at its first:
    // "bridge.tar.vmd" gives "bridge.tar.adm" but "bridge.err". Dots are looked for behind the
    // last separator, of either kind, and an empty path gives an empty name.
    const Row rows[] = {
        {"C:\\p\\bridge.vmd", "C:\\p\\bridge.adm", "C:\\p\\bridge.err"},
        {"/home/a.b/c.vmd", "/home/a.b/c.adm", "/home/a.b/c.err"},  // a dot in a folder name cuts nothing
        {"C:\\a.b\\c.vmd", "C:\\a.b\\c.adm", "C:\\a.b\\c.err"},
        {"/p/bridge", "/p/bridge.adm", "/p/bridge.err"},  // no extension: appended to both
        {"/p/bridge.tar.vmd", "/p/bridge.tar.adm", "/p/bridge.err"},
        {"ab", "ab.adm", "ab.err"},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.doc);
        EXPECT_EQ(CStructure::AdminFileName(r.doc), r.adm);
        EXPECT_EQ(CStructure::ErrFileName(r.doc), r.err);
    }
}

// Two models with the ids 2 and 1 share one active document and so one flag file. The flag is set
// to each kind of value in turn, and both programs are asked whether they may change the model.
TEST_F(StructureTest, OwnerFlagBetweenTheTwoPrograms) {
    CStructure design(1);
    const std::string path = doc->GetPathName();
    // The frame program changes the model: the design program is refused with the frame's text.
    s->AddChange(2, std::make_unique<CId>(1, CID_NODE, BASE_WRITE));
    // appId goes in as the caller's own id and comes back as the id of the holder, so it has to be
    // set again before most of the calls below.
    int appId = design.ActiveApp(), refreshed = 0;
    EXPECT_EQ(design.CanChangesBePerformed(1, 0, appId, refreshed), 0);
    EXPECT_EQ(appId, 2);
    EXPECT_EQ(refreshed, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Database already used by VexaFrame\r\nPlease save your changes in VexaFrame before you perform this "
              "operation!");
    // The mask picks the icon bits out of the style, so the buttons are not part of the check.
    EXPECT_EQ(boxes[0].style & 0xF0u, static_cast<unsigned>(vx::MB_ICONERROR));
    // Its own id lets the frame program go on, without a message.
    appId = s->ActiveApp();
    EXPECT_EQ(s->CanChangesBePerformed(1, 0, appId, refreshed), 1);
    EXPECT_EQ(appId, 2);
    EXPECT_EQ(boxes.size(), 1u);
    // The design program's flag refuses the frame program.
    s->SetFileAdminFlag(path, 1);
    appId = 2;
    EXPECT_EQ(s->CanChangesBePerformed(1, 0, appId, refreshed), 0);
    EXPECT_EQ(appId, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text,
              "Database already used by VexaDesign\r\nPlease save your changes in VexaDesign before you perform this "
              "operation!");
    // Taking the base while the other program holds it is refused, and the flag keeps the other
    // program's 1.
    EXPECT_EQ(s->SetBaseBusy(0, 2, 1, 1), 0);
    EXPECT_EQ(s->GetFileAdminFlag(path), 1);
    // An unknown id refuses without a message.
    s->SetFileAdminFlag(path, 5);
    appId = 2;
    EXPECT_EQ(s->CanChangesBePerformed(1, 0, appId, refreshed), 0);
    EXPECT_EQ(boxes.size(), 2u);
    // Free after a save (0): both may change.
    s->SetFileAdminFlag(path, 0);
    appId = 1;
    EXPECT_EQ(design.CanChangesBePerformed(1, 0, appId, refreshed), 1);
    EXPECT_EQ(design.SetBaseBusy(0, 1, 1, 1), 1);
    EXPECT_EQ(design.GetFileAdminFlag(path), 1);
    // The value alone on the first line, the holder's process on the second.
    EXPECT_EQ(Read((dir / "bridge.adm").string()), "1\n" + vx::OwnProcessStamp() + "\n");
    // With 0 as the third argument the same call gives the base back and the flag reads 0.
    EXPECT_EQ(design.SetBaseBusy(0, 1, 0, 0), 1);
    EXPECT_EQ(design.GetFileAdminFlag(path), 0);
}

// An owner flag that cannot be written (a full disk, here a folder in its place) is told once, in
// the interpreter's language, not at every change; a write that succeeds again ends it, and a later
// failure is told again.
TEST_F(StructureTest, AFlagThatCannotBeWrittenIsToldOnceInTheRunsLanguage) {
    const fs::path flag = dir / "bridge.adm";
    for (int language : {2, 1}) {
        SCOPED_TRACE(language);
        boxes.clear();
        s->GetStructureCmd()->SetLanguage(language);
        // A folder of the flag file's name makes each attempt to write the file fail.
        fs::create_directories(flag);
        // 42 changes mean 42 failed writes, of which just the first may show a box.
        for (int i = 0; i < 42; ++i) s->AddChange(2, std::make_unique<CId>(1, CID_NODE, BASE_WRITE));
        ASSERT_EQ(boxes.size(), 1u);
        const std::string head = language == 1 ? "Klarer ikke å åpne administrator-fil (*.adm)\r\n"
                                               : "Unable to open the administrator file (*.adm)\r\n";
        // rfind with start 0 tests whether the text begins with the given string. What follows the
        // path and colon is not compared.
        EXPECT_EQ(boxes[0].text.rfind(head + flag.string() + ": ", 0), 0u) << boxes[0].text;
        fs::remove_all(flag);
        // The folder is gone, so this write succeeds without a box and ends the silence; the
        // failures of the second pass are then told again.
        s->AddChange(2, std::make_unique<CId>(1, CID_NODE, BASE_WRITE));
        EXPECT_EQ(Read(flag.string()), "2\n" + vx::OwnProcessStamp() + "\n");
        EXPECT_EQ(boxes.size(), 1u);
        // The flag file has to go, as the next pass needs a folder under the same name.
        fs::remove(flag);
    }
}

TEST_F(StructureTest, UnreadableFlagReadsAsFree) {
    // The text is not a number, so the flag reads as 0, the same as for a document that has no
    // flag file.
    vx::WriteTextFile((dir / "bridge.adm").string(), "x7\n");
    EXPECT_EQ(s->GetFileAdminFlag(doc->GetPathName()), 0);
    EXPECT_EQ(s->GetFileAdminFlag((dir / "none.vmd").string()), 0);
}

TEST_F(StructureTest, WithoutADocumentEverythingIsFree) {
    vx::SetActiveDocument(nullptr);
    int appId = 2, refreshed = 0;
    // Program 1 is set as the holder for the path, yet with no active document the base does not
    // count as busy and the change is allowed. Setting the base busy and saving both answer 0.
    s->SetFileAdminFlag(doc->GetPathName(), 1);
    EXPECT_EQ(s->IsBaseBusy(0, appId, 1), 0);
    EXPECT_EQ(s->CanChangesBePerformed(1, 0, appId, refreshed), 1);
    EXPECT_EQ(s->SetBaseBusy(0, 2, 1, 1), 0);
    EXPECT_EQ(s->SaveChanges(0, 0, 0, nullptr, 0), 0);
    s->AddChange(2, std::make_unique<CId>(1, CID_NODE, BASE_WRITE));  // still deletes the identity
    EXPECT_EQ(s->OpenErrFile(1), 0);
}

// ---- messages and the error file ----

TEST_F(StructureTest, BoxLimitWithClosingNote) {
    ASSERT_EQ(s->OpenErrFile(1), 1);
    // Six warnings, five boxes: the limit stops the sixth box but not its entry in the file, nor
    // the count of 6.
    for (int i = 1; i <= 6; ++i) s->SendMessageA("W" + std::to_string(i), 2, 1);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].text, "W1");
    EXPECT_EQ(boxes[0].style & 0xF0u, static_cast<unsigned>(vx::MB_ICONWARNING));
    const std::string note =
        "\r\n\r\nFlere feilmeldinger vil ikke bli vist!\r\nSe errorfil for etterfølgende feilmeldinger!\r\n";
    EXPECT_EQ(boxes[4].text, "W5" + note);
    std::string expect;
    // Builds the file text: each message has its header, and the closing note follows number 5,
    // the last one shown in a box.
    for (int i = 1; i <= 6; ++i)
        expect += "\r\n*** Warning ***\r\nW" + std::to_string(i) + (i == 5 ? note : "") + "\r\n\r\n";
    EXPECT_EQ(Read((dir / "bridge.err").string()), expect);
    EXPECT_EQ(s->GetMsgCount(), 6);
    // Resetting starts the box limit again, so the next message is shown as the sixth box.
    s->ResetErrCount();
    s->SendMessageA("again", 3, 1);
    EXPECT_EQ(boxes.size(), 6u);
}

TEST_F(StructureTest, MessageOptionsAndKinds) {
    ASSERT_EQ(s->OpenErrFile(1), 1);
    const std::string err = (dir / "bridge.err").string();
    // Kind 0 is written without a header and does not raise the message count.
    s->SendMessageA("plain", 0, 0);
    EXPECT_EQ(Read(err), "plain");
    EXPECT_EQ(s->GetMsgCount(), 0);
    // Option 1 silences everything: neither the text message nor the numbered one reaches the
    // file, a box or the count.
    EXPECT_EQ(s->SetMsgOption(1), 0);
    s->SendMessageA("silent", 3, 2);
    s->Message(3500, 2, 0, 0.0, nullptr);
    EXPECT_EQ(Read(err), "plain");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(s->GetMsgCount(), 0);
    // Option 3 lifts the limit of five, so all seven boxes appear.
    s->SetMsgOption(3);
    for (int i = 0; i < 7; ++i) s->SendMessageA("e", 3, 1);
    EXPECT_EQ(boxes.size(), 7u);
    for (const Box& b : boxes) EXPECT_EQ(b.text, "e");  // no closing note without the limit
    // Under option 2 the last argument decides: with 1 no box appears, with 2 one does, which
    // makes 7 + 1 = 8 boxes.
    s->SetMsgOption(2);
    s->SendMessageA("mode 1 shows nothing", 1, 1);
    s->SendMessageA("mode 2 always shows", 1, 2);
    EXPECT_EQ(boxes.size(), 8u);
}

TEST_F(StructureTest, NumberedMessages) {
    ASSERT_EQ(s->OpenErrFile(1), 1);
    const std::string err = (dir / "bridge.err").string();
    // Message 1234 gets the header of a note and 3100 that of an error, while 4100 has no header
    // and is not counted. The expected count is therefore 2 after three messages.
    s->Message(1234, 0, 0, 0.0, nullptr);
    EXPECT_EQ(Read(err), "\r\n*** Note ***\r\nUnknown warning or error\r\n\r\n\r\n");
    // Opening with 1 empties the file, so the next comparison sees one message alone.
    s->OpenErrFile(1);
    // The 2 and the 120.0 are put into the text as reference line and as station with three
    // decimals.
    s->Message(3100, 0, 2, 120.0, nullptr);
    EXPECT_EQ(Read(err),
              "\r\n*** Error ***\r\nUnable to generate cross section for reference line 2 at station 120.000 because "
              "previous and following section do not have the same number of section points!\r\n\r\n\r\n");
    s->OpenErrFile(1);
    s->Message(4100, 1, 0, 0.0, nullptr);  // no header, not counted
    EXPECT_EQ(Read(err), "Unknown warning or error\r\n\r\n\r\n");
    EXPECT_EQ(s->GetMsgCount(), 2);
    EXPECT_EQ(CStructure::GetString(2015), "");
    EXPECT_EQ(CStructure::GetString(1006), "");
    EXPECT_EQ(CStructure::GetString(3900), "No convergence!");
}

TEST_F(StructureTest, ErrorFileOpensEmptyAndLoadsBack) {
    const std::string err = (dir / "bridge.err").string();
    vx::WriteTextFile(err, "old\r\n");
    ASSERT_EQ(s->OpenErrFile(0), 1);
    EXPECT_EQ(Read(err), "old\r\n");  // kept without create
    ASSERT_EQ(s->OpenErrFile(1), 1);
    EXPECT_EQ(Read(err), "");
    // Line breaks are dropped on loading, so the two lines come back joined as "ab". The earlier
    // content of the string is replaced, not extended.
    s->AddErrMessage("a\r\nb\r\n");
    std::string out = "unchanged";
    s->LoadErrFileToString(&out);
    EXPECT_EQ(out, "ab");
    // A dot in a folder name does not cut the path.
    fs::create_directories(dir / "a.b");
    doc->SetPathName((dir / "a.b" / "c.vmd").string());
    ASSERT_EQ(s->OpenErrFile(1), 1);
    s->SendMessageA("x", 0, 0);
    EXPECT_EQ(Read((dir / "a.b" / "c.err").string()), "x");
    // Cutting at the first dot of the whole path would have written here, next to the folder.
    EXPECT_FALSE(fs::exists(dir / "a.err"));
}

// ---- result bookkeeping ----

TEST_F(StructureTest, DeletingResultsByKind) {
    // 8 is not a kind that can be deleted, and the answer is 0.
    EXPECT_EQ(s->DeleteCalcResults(0, 8), 0);
    double f[6] = {1, 2, 3, 4, 5, 6};
    // Variables rather than literals, because the call below takes them as its limit-state
    // arguments and the same form is used in the next test.
    int ls = 1, lt = -1;
    s->GetMemResBasePtr()->SectionForceInBase(0, 5, 1, 3, 0.5, 1, 1, ls, lt, f);
    ASSERT_EQ(s->AnyResults(0, 0, 0), 1);
    // Only load-case results: kind 3 does nothing and reports nothing.
    EXPECT_EQ(s->DeleteCalcResults(0, 3), 1);
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(s->AnyResults(0, 0, 0), 1);
    // A locked model keeps its results; DeleteNonConsistResults answers 0 in every case.
    s->SetConsistStatus(-1);
    // Status -1 locks the results. Since the answer is 0 in both cases, a caller has to ask
    // AnyResults to learn whether they went.
    EXPECT_EQ(s->DeleteNonConsistResults(0, 1, nullptr), 0);
    EXPECT_EQ(s->AnyResults(0, 0, 0), 1);
    s->SetConsistStatus(1);
    EXPECT_EQ(s->DeleteNonConsistResults(0, 1, nullptr), 0);
    EXPECT_EQ(s->AnyResults(0, 0, 0), 0);
    EXPECT_EQ(Marks(), 8);  // 807, 809, 811, 813, 802, 823, 827, 851
}

// Each kind deletes its own families of stored results and no other, and reports one change per
// family it names. Section forces stand for the families: code 1 load cases, 2 combinations,
// 21 sorted combinations, 41 sort lines (the store's first code of each).
TEST_F(StructureTest, DeletingResultsByKindKeepsTheOtherFamilies) {
    // kept lists the codes that must still hold results after the kind is deleted, and reports the
    // number of changes recorded.
    struct Row {
        int kind;
        std::vector<int> kept;  // codes still holding results
        int reports;
    };
    // Deleting a family also takes what is derived from it: combinations take the sorted
    // combinations and sort lines along, while sort lines go alone.
    const Row rows[] = {
        {2, {}, 6},              // analysis results: every calculated family
        {3, {1}, 4},             // combinations and what is sorted from them
        {4, {1, 2}, 3},          // sorted combinations and sort lines
        {5, {1, 2, 21}, 2},      // sort lines only
        {6, {1, 2, 21, 41}, 1},  // design results: no section force goes
    };
    const int codes[] = {1, 2, 21, 41};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        // All four families are stored anew for each row, so a family missing afterwards was
        // deleted by this row's kind.
        for (int code : codes) {
            double f[6] = {1, 2, 3, 4, 5, 6};
            int ls = 1, lt = -1;
            ASSERT_EQ(s->GetMemResBasePtr()->SectionForceInBase(0, 5, 1, 3, 0.5, code, 1, ls, lt, f), 1);
        }
        const int before = Marks();
        EXPECT_EQ(s->DeleteCalcResults(0, r.kind), 1);
        std::vector<int> kept;
        for (int code : codes)
            if (s->AnyResults(0, code, 0)) kept.push_back(code);
        EXPECT_EQ(kept, r.kept);
        EXPECT_EQ(Marks() - before, r.reports);
        // Clears what this kind kept, so that the next row starts without results.
        s->DeleteCalcResults(0, 1);
    }
}

// A key section's design results reach up to and including the next key section's station.
TEST_F(StructureTest, ConnectedResultsEndAtTheNextKeySection) {
    s->AddRefLine(std::make_unique<CRefLine>(1, "L", 1), 0);
    for (double st : {0.0, 10.0, 20.0}) {
        auto ks = std::make_unique<CKeySection>(st, 11, "");
        ks->SetRefLineNo(1);
        s->AddKeySection(std::move(ks));
    }
    // Nodes 1 and 2 span stations 0 to 10. Node 3, at 10.5, lies just past the second key section.
    const double stations[] = {0.0, 10.0, 10.5};
    for (int n = 1; n <= 3; ++n) {
        auto node = std::make_unique<CNode>(n, 0.0, 0.0, 0.0);
        node->SetRefLineNo(1);
        node->SetStationNo(stations[n - 1]);
        s->AddNode(std::move(node));
    }
    // The last argument gives design sections as fractions of the element: 0.5 between stations 0
    // and 10 is station 5. Node numbers and node pointers are both set by hand.
    auto add = [&](int no, int n1, int n2, std::initializer_list<double> xls) {
        auto e = std::make_unique<CElement>(no);
        e->SetNodeNo1(n1);
        e->SetNodeNo2(n2);
        e->SetNodeNo1Ptr(s->GetNodePtr(n1));
        e->SetNodeNo2Ptr(s->GetNodePtr(n2));
        for (double xl : xls) e->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, xl));
        s->AddElement(std::move(e));
    };
    add(1, 1, 2, {0.0, 0.5, 1.0});  // stations 0, 5, 10
    add(2, 2, 3, {0.0, 1.0});       // stations 10, 10.5
    const int before = Marks();
    // The key section at 0 reaches to the next one at 10, with that station included. Element 1
    // gives 0, 5 and 10 and element 2 gives 10 again, so four changes are recorded.
    EXPECT_EQ(s->DeleteConnectedResults(0, 0, s->GetKeySectionPtr(1, 0.0), 0, 0), 1);
    EXPECT_EQ(Marks() - before, 4);  // 0, 5, 10 and 10 again; 10.5 lies beyond
    const int mid = Marks();
    // Finding no design section in reach is not a failure: the answer is still 1, with no change
    // recorded.
    EXPECT_EQ(s->DeleteConnectedResults(0, 0, s->GetKeySectionPtr(1, 20.0), 0, 0), 1);
    EXPECT_EQ(Marks(), mid);  // nothing from station 20 onwards
    CKeySection stray(1.0, 11, "");
    stray.SetRefLineNo(7);
    EXPECT_EQ(s->DeleteConnectedResults(0, 0, &stray, 0, 0), 0);
    EXPECT_EQ(s->DeleteConnectedResults(0, 0, nullptr, 0, 0), 0);
}

TEST_F(StructureTest, AddForceWritesTheStore) {
    CForce force;
    // Null is refused with 0. A force holding just its default values is accepted with 1.
    EXPECT_EQ(s->AddForce(nullptr), 0);
    EXPECT_EQ(s->AddForce(&force), 1);
}

}  // namespace
