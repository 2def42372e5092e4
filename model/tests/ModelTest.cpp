// Models: element and dependency numbers, expansion into element and node copies, and every
// modification type with its ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Axial.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace {

// Builds small structures and models in memory, records modifications on them and checks what
// ExpandModel puts into an element list and a node list. A typical test makes a model with
// MakeModel, appends ranges with AddModify, expands, and then looks up the results by number
// through GetNodePtr and GetElementPtr. Expected changes are read from those copies, and several
// tests read the structure again to show that its own records kept their values. Tests that expand
// again and inspect the lists clear both first. The tests outside the fixture work on records and
// lists without a structure.
std::vector<int> Numbers(const CElementList& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e->GetNo());
    return out;
}

// Keeps the order of the list, so one comparison checks membership, ordering and repeats together.
std::vector<int> Numbers(const CNodeList& list) {
    std::vector<int> out;
    for (const auto& n : list) out.push_back(n->GetNo());
    return out;
}

// Gathers the codes in index order 0 to 5 so that one comparison covers the whole node. The
// pointer is used directly, so callers must ask for nodes the expansion is expected to contain.
std::vector<int> Fix(CNode* node) {
    std::vector<int> out;
    for (int dof = 0; dof < 6; ++dof) out.push_back(node->GetFix(dof));
    return out;
}

// Boxes are collected instead of shown.
class BoxCollector {
public:
    BoxCollector() {
        // The handler captures this, so the collector has to stay in place for as long as the
        // handler is installed. It answers IDOK as if the user had confirmed, and the code that
        // raised the box carries on without waiting.
        m_Previous = vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return vx::IDOK;
        });
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early;
    // otherwise a handler pointing at a dead object would stay installed.
    ~BoxCollector() { vx::SetMessageBoxHandler(m_Previous); }
    // Kept in the order the boxes were raised, so tests can match a text to the range that caused
    // it.
    std::vector<std::string> texts;

private:
    vx::MessageBoxHandler m_Previous;
};

// A straight run of nodes 1..30 along X and elements 1..29 joining node i to node i + 1, plus a
// temporary element -5.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 30; ++i) s.AddNode(std::make_unique<CNode>(i, double(i), 0.0, 0.0));
        for (int i = 1; i <= 29; ++i) {
            auto e = std::make_unique<CElement>(i);
            e->SetNodeNo1(i);
            e->SetNodeNo2(i + 1);
            s.AddElement(std::move(e));
        }
        // Both end nodes exist, so when an expansion leaves this element out, its negative number
        // is the reason and not a missing node.
        auto temp = std::make_unique<CElement>(-5);
        temp->SetNodeNo1(1);
        temp->SetNodeNo2(2);
        s.AddElement(std::move(temp));
    }

    // A model of the given elements with one modification.
    CModel* MakeModel(int no, std::vector<int> elements) {
        // The cast names the element-list constructor explicitly. With a null list the element
        // numbers come from the loop below alone.
        auto model = std::make_unique<CModel>(no, "M" + std::to_string(no), static_cast<const CElementList*>(nullptr));
        for (int e : elements) model->AddElementNo(e);
        // Taken before the move, because the unique_ptr is empty afterwards. The structure owns
        // the model from then on, so the pointer is good only while the model stays there.
        CModel* raw = model.get();
        s.AddModel(std::move(model), 0);
        return raw;
    }

    // Appends one modification that carries the model's own number, which marks it as own rather
    // than inherited. What d1 to d6 mean depends on the type: a support reads d1 as a digit
    // pattern, a slave reads d1 and d2 as first master and increment. Being static, it also serves
    // models that were never added to the structure.
    static CModelModify* AddModify(CModel* model, int type, int from, int to, int step, double d1 = 0,
                                   double d2 = 0, double d3 = 0, double d4 = 0, double d5 = 0, double d6 = 0) {
        auto m = std::make_unique<CModelModify>(model->GetModelNo(), type);
        m->SetInterval(from, to, step);
        m->SetValues(d1, d2, d3, d4, d5, d6);
        model->GetModelModifyList()->push_back(std::move(m));
        return model->GetModelModifyList()->back().get();
    }

    CStructure s{2};
    // Receives the copies made by ExpandModel and owns them, so clearing the list invalidates
    // element pointers looked up earlier. GoogleTest builds a new fixture for each test, so both
    // lists start out empty.
    CElementList elements;
    CNodeList nodes;
};

}  // namespace

TEST(ModelRecordTest, DefaultsAndConstructors) {
    CModel empty;
    EXPECT_EQ(empty.GetModelNo(), -1);
    EXPECT_EQ(empty.GetModelName(), "");
    EXPECT_TRUE(empty.GetElementNoArray()->empty());
    EXPECT_TRUE(empty.GetModelModifyList()->empty());

    CElementList listed;
    listed.push_back(std::make_unique<CElement>(4));
    listed.push_back(std::make_unique<CElement>(2));
    listed.push_back(std::make_unique<CElement>(9));
    // Number 0 takes over the numbers of the list at construction, in list order and unsorted.
    // Model 2 below gets the same list and stays empty, so the number decides whether the list is
    // used.
    CModel whole(0, "All", &listed);
    EXPECT_EQ(*whole.GetElementNoArray(), (std::vector<int>{4, 2, 9}));
    CModel two(2, "Two", &listed);
    EXPECT_TRUE(two.GetElementNoArray()->empty());

    CModelModify modify;
    EXPECT_EQ(modify.GetModel(), -1);
    EXPECT_EQ(modify.GetType(), -1);
    CModelModify typed(3, 11);
    // Started at -1 so that the zeros checked below prove that GetInterval wrote all three.
    int from = -1, to = -1, step = -1;
    typed.GetInterval(&from, &to, &step);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 0);
    EXPECT_EQ(step, 0);
}

TEST(ModelRecordTest, ComposedModelTakesBaseElementsModificationsAndDependency) {
    CModel base(1, "Base", static_cast<const CElementList*>(nullptr));
    base.AddElementNo(3);
    base.AddElementNo(5);
    base.GetModelModifyList()->push_back(std::make_unique<CModelModify>(1, 1));
    // Set to a non-zero count so that the 0 expected at the end shows that the composed model does
    // not take it over.
    base.SetNoOfModes(12);
    CModel composed(4, "Composed", base);
    EXPECT_EQ(composed.GetModelNo(), 4);
    EXPECT_EQ(*composed.GetElementNoArray(), (std::vector<int>{3, 5}));
    EXPECT_EQ(*composed.GetDepModelNoArray(), (std::vector<int>{1}));
    ASSERT_EQ(composed.GetModelModifyList()->size(), 1u);
    EXPECT_EQ(composed.GetModelModifyList()->front()->GetModel(), 1);  // keeps where it came from
    // The entry still holds 1 while its new owner is model 4, so it answers as inherited.
    EXPECT_EQ(composed.IsInheritedModify(composed.GetModelModifyList()->front().get()), 1);
    EXPECT_EQ(composed.GetNoOfModes(), 0);
}

TEST(ModelRecordTest, ElementAndDependencyNumbers) {
    CModel model(3, "M", static_cast<const CElementList*>(nullptr));
    // Writes the numbers straight into the array, which lets a duplicate in that AddElementNo
    // would refuse. Deleting 4 then removes both copies and still answers 1, so the result is not
    // a count.
    model.GetElementNoArray()->assign({4, 4, 5});
    EXPECT_EQ(model.DeleteElementNo(4), 1);
    EXPECT_EQ(*model.GetElementNoArray(), (std::vector<int>{5}));
    EXPECT_EQ(model.AddElementNo(5), 1);  // already there: not added again
    // Gives the same answer as the call for the number already present, so the result does not
    // tell whether the array grew.
    EXPECT_EQ(model.AddElementNo(6), 1);
    EXPECT_EQ(*model.GetElementNoArray(), (std::vector<int>{5, 6}));

    CModel other(7, "O", static_cast<const CElementList*>(nullptr));
    other.GetElementNoArray()->assign({6, 8});
    // Merges by number: {5, 6} and {6, 8} become {5, 6, 8}, with the common 6 held once, and the
    // other model's number 7 is noted as a dependency.
    model.AddModel(&other);
    EXPECT_EQ(*model.GetElementNoArray(), (std::vector<int>{5, 6, 8}));
    EXPECT_EQ(*model.GetDepModelNoArray(), (std::vector<int>{7}));
    model.AddDepModelNo(7);  // no duplicate test
    EXPECT_EQ(model.GetDepModelNoArray()->size(), 2u);
    // Takes numbers out by value, not by where they came from: 6 was in the model before the merge
    // and goes as well, which leaves only 5. Both entries of dependency 7 disappear too.
    model.DeleteModel(&other);
    EXPECT_EQ(*model.GetElementNoArray(), (std::vector<int>{5}));
    EXPECT_TRUE(model.GetDepModelNoArray()->empty());

    CElementList listed;
    listed.push_back(std::make_unique<CElement>(-2));
    listed.push_back(std::make_unique<CElement>(5));
    model.AddElementByList(&listed);  // positive numbers only, no duplicate test
    EXPECT_EQ(*model.GetElementNoArray(), (std::vector<int>{5, 5}));
}

TEST(ModelRecordTest, RenumberingKeepsOwnModificationsOwn) {
    CModel model(3, "M", static_cast<const CElementList*>(nullptr));
    model.GetModelModifyList()->push_back(std::make_unique<CModelModify>(3, 1));
    model.GetModelModifyList()->push_back(std::make_unique<CModelModify>(1, 1));  // inherited from 1
    // Entries holding the old number 3 must follow to 8, or the model would see its own
    // modifications as inherited. The entry from model 1 has to keep its 1 for the same reason.
    model.SetModelNo(8);
    EXPECT_EQ((*model.GetModelModifyList())[0]->GetModel(), 8);
    EXPECT_EQ((*model.GetModelModifyList())[1]->GetModel(), 1);
}

TEST(ModelRecordTest, ModesSortedByNumberAndMidValue) {
    CModel model(1, "M", static_cast<const CElementList*>(nullptr));
    auto mode = [](int no) { return std::make_unique<CEigenMode>(no, 1); };
    model.AddEigenMode(mode(3));
    model.AddEigenMode(mode(1));
    auto owned3 = mode(3);
    // Remembers the address before ownership moves to the model, so that the look-up below can
    // tell the two modes numbered 3 apart.
    CEigenMode* second3 = owned3.get();
    model.AddEigenMode(std::move(owned3));
    auto owned2 = mode(2);
    CEigenMode* two = owned2.get();
    model.AddEigenMode(std::move(owned2));
    std::vector<int> order;
    for (const auto& m : *model.GetEigenModeList()) order.push_back(m->GetEigenModeNo());
    // Added as 3, 1, 3, 2 and kept ascending, with equal numbers side by side.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_NE(model.GetEigenModePtr(3), second3);  // the first of equal numbers
    EXPECT_EQ(model.GetEigenModePtr(9), nullptr);

    model.AddBucklingMode(std::make_unique<CBucklingMode>(2, 1));
    model.AddBucklingMode(std::make_unique<CBucklingMode>(1, 1));
    EXPECT_EQ(model.GetBucklingModeList()->front()->GetModeNo(), 1);
    EXPECT_NE(model.GetBucklingModePtr(2), nullptr);

    CDisplace out;
    EXPECT_EQ(model.CalcModeMidValue(9, 1, 2, &out), 0);  // no such mode
    EXPECT_EQ(model.CalcModeMidValue(2, 1, 2, &out), 0);  // mode without node records
    // The third integer is the node number, so this record gives the mode a value at node 1 only.
    // The mid value needs records at both nodes and answers 0 until the second one is added.
    two->AddModeDisplace(std::make_unique<CDisplace>(0, 0, 1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0));
    EXPECT_EQ(model.CalcModeMidValue(2, 1, 2, &out), 0);  // node 2 still missing
    two->AddModeDisplace(std::make_unique<CDisplace>(0, 0, 2, 3.0, 0.0, -3.0, 0.0, 1.0, 2.0));
    ASSERT_EQ(model.CalcModeMidValue(2, 1, 2, &out), 1);
    // Half the sum of the two records, component by component: (1 + 3) / 2 = 2, (2 + 0) / 2 = 1,
    // (3 - 3) / 2 = 0, and so on for the rotations.
    const double mean[6] = {2.0, 1.0, 0.0, 2.0, 3.0, 4.0};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(out.GetDisp(i), mean[i]) << i;

    // The copy gets mode objects of its own. With shared ones, deleting the modes of one model
    // would take them from the other.
    CModel copy(model);
    EXPECT_EQ(copy.GetEigenModeList()->size(), 4u);
    EXPECT_NE(copy.GetEigenModeList()->front().get(), model.GetEigenModeList()->front().get());
    model.DeleteAllEigenModes();
    model.DeleteAllBucklingModes();
    EXPECT_TRUE(model.GetEigenModeList()->empty());
    EXPECT_TRUE(model.GetBucklingModeList()->empty());
}

TEST_F(ModelFixture, ModelZeroCopiesEveryPositiveElementAndEveryNodeAndAnswersZero) {
    CModel* whole = MakeModel(0, {});
    // The model lists no elements and still expands to the whole structure, because number 0
    // ignores its own array. The answer 0 is no sign of failure here, although a failed expansion
    // of another model gives the same value.
    EXPECT_EQ(whole->ExpandModel(&s, &elements, &nodes), 0);
    EXPECT_EQ(elements.size(), 29u);
    EXPECT_EQ(elements.front()->GetNo(), 1);
    for (const auto& e : elements) EXPECT_GT(e->GetNo(), 0);
    EXPECT_EQ(nodes.size(), 30u);
    // Owning separate nodes is what lets modifications change an expanded model without touching
    // the structure.
    EXPECT_NE(nodes.front().get(), s.GetNodePtr(1));  // copies, not the structure's nodes
}

TEST_F(ModelFixture, NegativeModelExpandsNothing) {
    // Never added to the structure. ExpandModel gets the structure as an argument, so a
    // free-standing model can be expanded too.
    CModel negative(-3, "N", static_cast<const CElementList*>(nullptr));
    EXPECT_EQ(negative.ExpandModel(&s, &elements, &nodes), 0);
    EXPECT_TRUE(elements.empty());
    EXPECT_TRUE(nodes.empty());
}

TEST_F(ModelFixture, ElementsAscendingWithoutDuplicatesAndSharedNodesOnce) {
    CModel* model = MakeModel(1, {});
    // Out of order, with a repeat, a missing number and a temporary element, so that one expansion
    // covers sorting, dropping and skipping.
    model->GetElementNoArray()->assign({7, 3, 7, 9, 99, -5});
    EXPECT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    EXPECT_EQ(Numbers(elements), (std::vector<int>{3, 7, 9}));  // 99 missing, -5 temporary
    // Element 3 brings nodes 3 and 4, element 7 brings 7 and 8, element 9 brings 9 and 10.
    EXPECT_EQ(Numbers(nodes), (std::vector<int>{3, 4, 7, 8, 9, 10}));

    CModel* shared = MakeModel(2, {3, 4});
    // Emptied so that the numbers checked next belong to this expansion alone.
    elements.clear();
    nodes.clear();
    EXPECT_EQ(shared->ExpandModel(&s, &elements, &nodes), 1);
    EXPECT_EQ(Numbers(nodes), (std::vector<int>{3, 4, 5}));  // node 4 shared by both, copied once
}

TEST_F(ModelFixture, ModelWithoutExistingElementsFailsAtTheNodeStep) {
    CModel* model = MakeModel(1, {99});
    EXPECT_EQ(model->ExpandModel(&s, &elements, &nodes), 0);
    // A missing output list gives the same 0 as a model without existing elements, so the caller
    // cannot tell the two cases apart by the answer.
    EXPECT_EQ(model->ExpandModel(&s, nullptr, &nodes), 0);
}

TEST_F(ModelFixture, SupportPatternFixesDigitByDigitOverTheRange) {
    CModel* model = MakeModel(1, {1, 2, 3, 4, 5});
    // Node 3 lies in the range below, and its copy is expected to show 0 at index 4 for the
    // pattern 111000. A support therefore overwrites all six codes, zero digits included, instead
    // of adding to what the node had.
    s.GetNodePtr(3)->SetFix(4, 1);  // the structure's own node keeps its codes
    // Each pattern is read as six decimal digits with leading zeros implied: 10101 stands for
    // 010101 and gives {0, 1, 0, 1, 0, 1}, and 1 fixes only the last place. The zeros are left off
    // in the source because an integer literal starting with 0 is octal in C++.
    const struct {
        double pattern;
        std::vector<int> fix;
    } rows[] = {
        {111000, {1, 1, 1, 0, 0, 0}}, {110000, {1, 1, 0, 0, 0, 0}}, {1, {0, 0, 0, 0, 0, 1}},
        {111111, {1, 1, 1, 1, 1, 1}}, {0, {0, 0, 0, 0, 0, 0}},     {10101, {0, 1, 0, 1, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        // Without this the supports of earlier rows would stay in the model and be applied again.
        model->DeleteAllModelModify();
        // From 1 to 5 in steps of 2 visits nodes 1, 3 and 5.
        AddModify(model, MODIFY_SUPPORT, 1, 5, 2, row.pattern);
        elements.clear();
        nodes.clear();
        ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
        for (int no : {1, 3, 5}) EXPECT_EQ(Fix(CModel::GetNodePtr(no, &nodes)), row.fix) << "node " << no;
        // Nodes 2 and 4 are stepped over. Node 6 is in the model as the far end of element 5 but
        // lies beyond the range.
        for (int no : {2, 4, 6}) EXPECT_EQ(Fix(CModel::GetNodePtr(no, &nodes)), (std::vector<int>(6, 0))) << no;
    }
    EXPECT_EQ(s.GetNodePtr(3)->GetFix(4), 1);
    EXPECT_EQ(s.GetNodePtr(3)->GetFix(0), 0);
}

TEST_F(ModelFixture, SlaveModificationCountsMastersOverTheRange) {
    CModel* model = MakeModel(1, {19, 20, 21, 22});
    // The first value is the master of the first node and the second its increment, so node 20 + k
    // gets -(10 + k) in all six places.
    AddModify(model, MODIFY_SLAVE, 20, 22, 1, 10, 1);
    AddModify(model, MODIFY_SLAVE, 19, 19, 1, 1, 0);  // master 1 is not a slave code: nothing
    ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    EXPECT_EQ(Fix(CModel::GetNodePtr(20, &nodes)), std::vector<int>(6, -10));
    EXPECT_EQ(Fix(CModel::GetNodePtr(21, &nodes)), std::vector<int>(6, -11));
    EXPECT_EQ(Fix(CModel::GetNodePtr(22, &nodes)), std::vector<int>(6, -12));
    // Node 19 is part of the model and was visited by its range, so these zeros come from the
    // master number and not from a missing node.
    EXPECT_EQ(Fix(CModel::GetNodePtr(19, &nodes)), std::vector<int>(6, 0));
}

TEST_F(ModelFixture, RangesRunByTheirOwnDirection) {
    CModel* model = MakeModel(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Walks as slave codes show them: k counts the visited numbers.
    AddModify(model, MODIFY_SLAVE, 10, 1, -3, 100, 1);  // 10, 7, 4, 1 -> masters 100..103
    AddModify(model, MODIFY_SLAVE, 2, 3, 1, 200, 1);    // 2, 3 -> masters 200, 201
    AddModify(model, MODIFY_SLAVE, 6, 6, -1, 300, 1);   // equal ends with a negative step: 6 once
    ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    // The code is minus the master: node 4 is the third number visited from 10, so k = 2 and 100 +
    // 2 is stored as -102. Nodes 5 and 8 are missed by all three ranges and stay free.
    const struct {
        int node;
        int code;
    } rows[] = {{10, -100}, {7, -101}, {4, -102}, {1, -103}, {2, -200}, {3, -201}, {6, -300}, {5, 0}, {8, 0}};
    for (const auto& row : rows) EXPECT_EQ(CModel::GetNodePtr(row.node, &nodes)->GetFix(0), row.code) << row.node;
}

TEST_F(ModelFixture, HugeRangesCountVisitedNumbersFromTheirStart) {
    CModel* model = MakeModel(1, {20, 21});
    AddModify(model, MODIFY_SLAVE, 1, 2000000000, 1, 10, 1);      // node 20 is the 20th number: k = 19
    // The count follows from (2000000001 - 21) / 2 = 999999990. This range meets odd numbers only,
    // so it replaces the code -30 that the first range gave node 21 and leaves nodes 20 and 22
    // alone.
    AddModify(model, MODIFY_SLAVE, 2000000001, 21, -2, 100, 1);   // 21 is reached after 999999990 steps
    ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    EXPECT_EQ(CModel::GetNodePtr(20, &nodes)->GetFix(0), -29);
    EXPECT_EQ(CModel::GetNodePtr(21, &nodes)->GetFix(0), -(100 + 999999990));
    // Node 22 is the 22nd number of the first range, so k = 21 and the master is 10 + 21 = 31.
    EXPECT_EQ(CModel::GetNodePtr(22, &nodes)->GetFix(0), -31);
}

TEST_F(ModelFixture, RangeThatCannotReachItsEndIsSkippedWithTheStepWarning) {
    // Must be installed before the expansion, which raises its warnings while it runs through the
    // ranges.
    BoxCollector boxes;
    CModel* model = MakeModel(1, {1, 2, 3, 4, 5});
    // Each range has its digit in a different place, so a range applied by mistake could be
    // recognised from the codes.
    AddModify(model, MODIFY_SUPPORT, 1, 5, 0, 100000);   // step 0 over a range
    AddModify(model, MODIFY_SUPPORT, 1, 5, -1, 10000);   // sign runs away from the end
    AddModify(model, MODIFY_SUPPORT, 5, 1, 1, 1000);     // sign runs away from the end
    AddModify(model, MODIFY_SUPPORT, 4, 4, 0, 1);        // one number: completed as the commands do
    AddModify(model, MODIFY_SUPPORT, 2, 0, 0, 10);       // last and step 0: the first number alone
    // A skipped range is reported but does not fail the expansion, and the ranges after it are
    // still applied.
    ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    // Nodes 1 and 5 are the ends of the three skipped ranges, so zeros here show that not even the
    // first number was treated.
    EXPECT_EQ(Fix(CModel::GetNodePtr(1, &nodes)), std::vector<int>(6, 0));
    EXPECT_EQ(Fix(CModel::GetNodePtr(5, &nodes)), std::vector<int>(6, 0));
    EXPECT_EQ(Fix(CModel::GetNodePtr(4, &nodes)), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Fix(CModel::GetNodePtr(2, &nodes)), (std::vector<int>{0, 0, 0, 0, 1, 0}));
    // The two ranges that shrink to a single number raise no box.
    ASSERT_EQ(boxes.texts.size(), 3u);
    // Finding the text at position 0 makes this a starts-with test, so the rest of the message may
    // change freely.
    EXPECT_EQ(boxes.texts[0].rfind("Illegal step value!", 0), 0u) << boxes.texts[0];
    EXPECT_EQ(boxes.texts[1].rfind("Wrong sign for step value!", 0), 0u) << boxes.texts[1];
    EXPECT_EQ(boxes.texts[2].rfind("Wrong sign for step value!", 0), 0u) << boxes.texts[2];
}

TEST_F(ModelFixture, JointsAndSectionsOfReferenceLineZero) {
    s.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    for (int station : {10, 11, 12}) s.AddKeySection(std::make_unique<CKeySection>(double(station), 1, "S"));
    CModel* model = MakeModel(1, {1, 2, 3, 4});
    // The second joint value 2.9 arrives as 2.0: the fraction is cut off, not rounded up to 3.
    AddModify(model, MODIFY_JOINT, 2, 3, 1, 1.0, 2.9);
    AddModify(model, MODIFY_SECTION, 1, 3, 1, 10, 1);  // elements 1, 2, 3 get sections 10, 11, 12
    ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    EXPECT_DOUBLE_EQ(CModel::GetElementPtr(2, &elements)->GetJoint1(), 1.0);
    EXPECT_DOUBLE_EQ(CModel::GetElementPtr(3, &elements)->GetJoint2(), 2.0);  // whole number
    EXPECT_DOUBLE_EQ(CModel::GetElementPtr(1, &elements)->GetJoint1(), 0.0);
    for (int no : {1, 2, 3}) {
        CElement* e = CModel::GetElementPtr(no, &elements);
        EXPECT_EQ(e->GetSectionNo(), 9 + no);
        // The copied element points at the structure's own section object, not at a duplicate, so
        // the structure has to outlive the expanded list.
        EXPECT_EQ(e->GetSectionPtr(), s.GetKeySectionPtr(0, 9.0 + no));
    }
    EXPECT_EQ(CModel::GetElementPtr(4, &elements)->GetSectionNo(), 0);
    EXPECT_EQ(s.GetElementPtr(1)->GetSectionNo(), 0);  // the structure's element is untouched
}

TEST_F(ModelFixture, MissingSectionStopsTheExpansion) {
    s.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    s.AddKeySection(std::make_unique<CKeySection>(10.0, 1, "S"));
    CModel* model = MakeModel(1, {1, 2});
    // The section is first value plus k times increment: 10 + 0 * 5 exists for element 1, 10 + 1 *
    // 5 does not for element 2.
    AddModify(model, MODIFY_SECTION, 1, 2, 1, 10, 5);  // element 2 asks for section 15
    AddModify(model, MODIFY_SUPPORT, 1, 1, 1, 111111);
    // Elements and nodes are copied before the modifications run, so both lists are already filled
    // when this fails. A caller must go by the answer and not by whether the lists are empty.
    EXPECT_EQ(model->ExpandModel(&s, &elements, &nodes), 0);
    EXPECT_EQ(Fix(CModel::GetNodePtr(1, &nodes)), std::vector<int>(6, 0));  // not applied
}

TEST_F(ModelFixture, MassesAddedOrReplaced) {
    // Gives the structure's element a mass of its own, which its copy starts out with before any
    // modification is applied.
    s.GetElementPtr(2)->AddMass(std::make_unique<CMass>(2, 3, 0, 9.0, 0.0));
    CModel* model = MakeModel(1, {1, 2});
    // The values are mass type, direction and the two mass values, as the checks on element 1
    // below read them back.
    AddModify(model, MODIFY_MASS_ADD, 1, 2, 1, 3, 2, 1.5, 0.25);
    // Modifications run in list order. Element 2 holds its copied mass and the one just added by
    // this point, and both give way to this one.
    AddModify(model, MODIFY_MASS_SET, 2, 2, 1, 4, 1, 7.0, 0.5);
    ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    CElement* e1 = CModel::GetElementPtr(1, &elements);
    CElement* e2 = CModel::GetElementPtr(2, &elements);
    ASSERT_EQ(e1->GetMassList()->size(), 1u);
    const CMass* m = e1->GetMassList()->front().get();
    EXPECT_EQ(m->GetType(), 3);
    EXPECT_EQ(m->GetDirection(), 2);
    EXPECT_EQ(m->GetElementPtr(), e1);  // bound to the copy
    double v1, v2;
    m->GetMassValues(&v1, &v2);
    EXPECT_DOUBLE_EQ(v1, 1.5);
    EXPECT_DOUBLE_EQ(v2, 0.25);
    ASSERT_EQ(e2->GetMassList()->size(), 1u);  // the structure's mass and type 20's were replaced
    EXPECT_EQ(e2->GetMassList()->front()->GetType(), 4);
    EXPECT_EQ(s.GetElementPtr(2)->GetMassList()->size(), 1u);
}

TEST_F(ModelFixture, AxialForcesByLoadCaseGivenAndRetyped) {
    CModel* model = MakeModel(1, {1, 2, 3, 4});
    // The six values are three pairs of load case and factor: (5, 1.2), (0, 9.0) and (7, 0.5). The
    // middle pair is dropped for its load case 0 without ending the reading, so two records
    // result.
    AddModify(model, MODIFY_AXIAL_ADD, 1, 1, 1, 5, 1.2, 0, 9.0, 7, 0.5);  // pairs with n > 0 only
    AddModify(model, MODIFY_AXIAL_ADD, 2, 2, 1, 5, 1.0);
    // Replaces the load case 5 record that the entry before it gave element 2, which leaves load
    // case 6 alone.
    AddModify(model, MODIFY_AXIAL_SET, 2, 2, 1, 6, 2.0);
    AddModify(model, MODIFY_AXIAL_GIVEN, 3, 3, 1, -150.0);
    AddModify(model, MODIFY_AXIAL_ADD, 3, 3, 1, 8, 1.0);
    // Comes last so that the records of the earlier entries are there to be retyped. With the
    // range left at zero it covers the whole element list.
    AddModify(model, MODIFY_AXIAL_TYPE3, 0, 0, 0);  // range: first to last element of the list
    ASSERT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);

    const auto& a1 = *CModel::GetElementPtr(1, &elements)->GetAxialList();
    ASSERT_EQ(a1.size(), 2u);
    EXPECT_EQ(a1[0]->GetLoadcaseNo(), 5);
    EXPECT_DOUBLE_EQ(a1[0]->GetLoadcaseFac(), 1.2);
    EXPECT_EQ(a1[1]->GetLoadcaseNo(), 7);
    EXPECT_EQ(a1[0]->GetType(), 3);  // by-load-case records retyped by type 33
    const auto& a2 = *CModel::GetElementPtr(2, &elements)->GetAxialList();
    ASSERT_EQ(a2.size(), 1u);
    EXPECT_EQ(a2[0]->GetLoadcaseNo(), 6);
    const auto& a3 = *CModel::GetElementPtr(3, &elements)->GetAxialList();
    ASSERT_EQ(a3.size(), 2u);
    EXPECT_DOUBLE_EQ(a3[0]->GetAxialValue(), -150.0);
    EXPECT_EQ(a3[0]->GetType(), 1);  // a given force keeps type 1
    EXPECT_EQ(a3[1]->GetType(), 3);
    // Retyping only changes records that exist, so an element without axial records gets none.
    EXPECT_TRUE(CModel::GetElementPtr(4, &elements)->GetAxialList()->empty());
}

TEST_F(ModelFixture, WindAreasOfEveryKind) {
    const double first[5] = {1, 2, 3, 4, 5};
    const double second[5] = {6, 7, 8, 9, 10};
    // All rows apply the same values 11 to 16. The both-rows types use three per row, 11 to 13 and
    // 14 to 16, where adding leaves the last two columns alone and setting turns them to zero. The
    // single-row types use 11 to 15 for the five columns of their row, ignore 16 and leave the
    // other row as it was.
    struct Row {
        int type;
        std::vector<double> expected;  // the element's summed rows after the modification
    };
    // The structure's element carries one record: first row 1..5, second row 6..10.
    const Row rows[] = {
        {MODIFY_WIND_ADD_BOTH, {1 + 11, 2 + 12, 3 + 13, 4, 5, 6 + 14, 7 + 15, 8 + 16, 9, 10}},
        {MODIFY_WIND_SET_BOTH, {11, 12, 13, 0, 0, 14, 15, 16, 0, 0}},
        {MODIFY_WIND_ADD_FIRST, {1 + 11, 2 + 12, 3 + 13, 4 + 14, 5 + 15, 6, 7, 8, 9, 10}},
        {MODIFY_WIND_SET_FIRST, {11, 12, 13, 14, 15, 6, 7, 8, 9, 10}},
        {MODIFY_WIND_ADD_SECOND, {1, 2, 3, 4, 5, 6 + 11, 7 + 12, 8 + 13, 9 + 14, 10 + 15}},
        {MODIFY_WIND_SET_SECOND, {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}},
    };
    // AddWindArea takes both rows in one array of ten: places 0 to 4 are the first row, 5 to 9 the
    // second.
    double start[10];
    for (int j = 0; j < 5; ++j) {
        start[j] = first[j];
        start[5 + j] = second[j];
    }
    s.GetElementPtr(1)->AddWindArea(start);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // A fresh model for each type, so that modifications do not pile up over the loop.
        CModel model(1, "W", static_cast<const CElementList*>(nullptr));
        model.AddElementNo(1);
        AddModify(&model, row.type, 1, 1, 1, 11, 12, 13, 14, 15, 16);
        elements.clear();
        nodes.clear();
        ASSERT_EQ(model.ExpandModel(&s, &elements, &nodes), 1);
        double out[2][5];
        elements.front()->GetWindArea(out);
        // Maps the flat index to row and column: j = 7 is row 1, column 2.
        for (int j = 0; j < 10; ++j) EXPECT_DOUBLE_EQ(out[j / 5][j % 5], row.expected[j]) << "value " << j;
    }
}

TEST_F(ModelFixture, UnknownTypeAndMissingNumbersChangeNothing) {
    CModel* model = MakeModel(1, {1});
    // Nodes 1 and 2 are both in the model, so it is the unknown type alone that makes this entry
    // do nothing.
    AddModify(model, 99, 1, 2, 1, 111111);
    AddModify(model, MODIFY_SUPPORT, 25, 26, 1, 111111);  // nodes not in this model
    EXPECT_EQ(model->ExpandModel(&s, &elements, &nodes), 1);
    for (const auto& n : nodes) EXPECT_EQ(Fix(n.get()), std::vector<int>(6, 0));
}

TEST(ModelListTest, SortedInsertionDeletesADuplicateCopy) {
    CNodeList nodes;
    CModel::AddNodeSortedInList(&nodes, std::make_unique<CNode>(5, 0, 0, 0));
    CModel::AddNodeSortedInList(&nodes, std::make_unique<CNode>(2, 0, 0, 0));
    // Different coordinates reveal which node survives: X stays 0.0 below, so the node already in
    // the list wins over the newcomer.
    auto dup = std::make_unique<CNode>(5, 9, 9, 9);
    CModel::AddNodeSortedInList(&nodes, std::move(dup));  // deleted, list unchanged
    CModel::AddNodeSortedInList(&nodes, std::make_unique<CNode>(7, 0, 0, 0));
    EXPECT_EQ(Numbers(nodes), (std::vector<int>{2, 5, 7}));
    EXPECT_DOUBLE_EQ(CModel::GetNodePtr(5, &nodes)->GetX(), 0.0);
    EXPECT_EQ(CModel::GetNodePtr(5, nullptr), nullptr);
    EXPECT_EQ(CModel::GetElementPtr(5, nullptr), nullptr);

    // The first argument sets the direction of the comparison. With 0 it asks whether the second
    // is at most the third, so 4 against 3 fails. With a non-zero value it is turned round, so 4
    // against 3 holds and 2 against 3 fails.
    EXPECT_EQ(CModel::LE(0, 3, 3), 1);
    EXPECT_EQ(CModel::LE(0, 4, 3), 0);
    EXPECT_EQ(CModel::LE(1, 4, 3), 1);
    EXPECT_EQ(CModel::LE(7, 2, 3), 0);
}
