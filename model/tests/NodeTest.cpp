// Node records: defaults, fixity codes, deep copies of displacement records, the resultant
// displacement and the acceleration record's argument orders.
#include <gtest/gtest.h>

#include "model/Displace.h"
#include "model/Node.h"

// Exercises CNode and CNodeAccel on their own, without a structure or model around them. A node
// owns a list of displacement records, and both GetDisplacePtr and GetDisplacement search that
// list by load combination, so the order of the records decides which of several equal ones is
// used. Copying a node duplicates the records, which lets either node be deleted first.
// Acceleration records are plain sets of values, checked for argument order, access by index and
// clearing.
TEST(NodeTest, NewNodeTakesPartIsVisibleFreeAndOffLine) {
    CNode node(7, 1.5, -2.0, 3.25);
    EXPECT_EQ(node.GetNo(), 7);
    EXPECT_DOUBLE_EQ(node.GetX(), 1.5);
    EXPECT_DOUBLE_EQ(node.GetY(), -2.0);
    EXPECT_DOUBLE_EQ(node.GetZ(), 3.25);
    EXPECT_EQ(node.GetState(), 1);
    EXPECT_EQ(node.GetVisible(), 1);
    for (int dof = 0; dof < 6; ++dof) EXPECT_EQ(node.GetFix(dof), 0) << "dof " << dof;
    EXPECT_EQ(node.GetRefLineNo(), 0);
    EXPECT_EQ(node.GetRefLineConnect(), 0);
    EXPECT_TRUE(node.GetDisplaceList()->empty());
}

TEST(NodeTest, FixityCodesFixedSlaveAndCleared) {
    CNode node(3, 0.0, 0.0, 0.0);
    node.SetFix(0, 1);
    node.SetFix(5, 1);
    // SetFix and GetFixArray reach the same storage, so codes written one way are read the other
    // way.
    EXPECT_EQ(node.GetFixArray()[0], 1);
    EXPECT_EQ(node.GetFixArray()[5], 1);
    // A slave of master node 12 holds -12 in all six places.
    for (int dof = 0; dof < 6; ++dof) node.GetFixArray()[dof] = -12;
    for (int dof = 0; dof < 6; ++dof) EXPECT_EQ(node.GetFix(dof), -12);
    // Clears negative slave codes as well as fixed ones; afterwards nothing tells which master the
    // node had.
    node.NoBoundCond();
    for (int dof = 0; dof < 6; ++dof) EXPECT_EQ(node.GetFix(dof), 0);
}

TEST(NodeTest, ReferenceLineOffsetIsCopiedInAndOut) {
    CNode node;
    const double in[3] = {0.1, -0.2, 0.3};
    node.SetRefLineOffset(in);
    double out[3] = {0.0, 0.0, 0.0};
    node.GetRefLineOffset(out);
    EXPECT_DOUBLE_EQ(out[0], 0.1);
    EXPECT_DOUBLE_EQ(out[1], -0.2);
    EXPECT_DOUBLE_EQ(out[2], 0.3);
}

TEST(NodeTest, CopyOwnsNewDisplacementRecordsWithEqualContents) {
    auto source = std::make_unique<CNode>(4, 1.0, 2.0, 3.0);
    source->SetFix(2, 1);
    // The returned array is writable and its index 1 is the Y value that GetViewY reads from the
    // copy below.
    source->GetViewXYZ()[1] = 77.0;
    source->GetDisplaceList()->push_back(std::make_unique<CDisplace>(1, 1, 4, 0.1, 0.2, 0.3, 0, 0, 0));
    source->GetDisplaceList()->push_back(std::make_unique<CDisplace>(2, 1, 4, 1.0, 2.0, 3.0, 0, 0, 0));

    auto copy = std::make_unique<CNode>(*source);
    ASSERT_EQ(copy->GetDisplaceList()->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CDisplace* a = (*source->GetDisplaceList())[i].get();
        const CDisplace* b = (*copy->GetDisplaceList())[i].get();
        // Equal addresses would mean two owners for one record, and deleting either node would
        // then break the other.
        EXPECT_NE(a, b);
        EXPECT_EQ(a->GetLoadComb(), b->GetLoadComb());
        EXPECT_DOUBLE_EQ(a->GetUz(), b->GetUz());
    }
    EXPECT_EQ(copy->GetFix(2), 1);
    EXPECT_DOUBLE_EQ(copy->GetViewY(), 77.0);

    copy.reset();  // deleting the copy leaves the source's records intact
    ASSERT_EQ(source->GetDisplaceList()->size(), 2u);
    // The 2 is the load combination of the second record, not a position in the list or a node
    // number.
    EXPECT_DOUBLE_EQ(source->GetDisplacePtr(2)->GetUy(), 2.0);
}

TEST(NodeTest, DisplacementIsResultantOfFirstMatchingRecordElseMinusOne) {
    CNode node(1, 0, 0, 0);
    // A resultant length cannot be negative, so -1 marks a missing record and stays distinct from
    // a real displacement of zero.
    EXPECT_DOUBLE_EQ(node.GetDisplacement(12), -1.0);  // empty list
    node.GetDisplaceList()->push_back(std::make_unique<CDisplace>(5, 1, 1, 9.0, 9.0, 9.0, 0, 0, 0));
    EXPECT_DOUBLE_EQ(node.GetDisplacement(12), -1.0);  // only another combination
    EXPECT_EQ(node.GetDisplacePtr(12), nullptr);
    node.GetDisplaceList()->push_back(std::make_unique<CDisplace>(12, 1, 1, 3.0, 4.0, 12.0, 0, 0, 0));
    // Would give the square root of 3 if a later record won over the first match.
    node.GetDisplaceList()->push_back(std::make_unique<CDisplace>(12, 1, 1, 1.0, 1.0, 1.0, 0, 0, 0));
    EXPECT_DOUBLE_EQ(node.GetDisplacement(12), 13.0);  // sqrt(9 + 16 + 144), first match
    node.EmptyDisplaceList();
    EXPECT_TRUE(node.GetDisplaceList()->empty());
}

TEST(NodeAccelTest, ConstructorAndSetAccValuesTakeTheirIntegersInOppositeOrders) {
    const double values[6] = {1, 2, 3, 4, 5, 6};
    CNodeAccel bySetter;
    // The setter takes node, code, combination and the constructor takes combination, code, node.
    // All are plain integers, so swapping 5 and 12 would compile without complaint.
    bySetter.SetAccValues(5, 1, 12, values);
    CNodeAccel byConstructor(12, 1, 5, 1, 2, 3, 4, 5, 6);
    for (const CNodeAccel* a : {&bySetter, &byConstructor}) {
        EXPECT_EQ(a->GetNodeNo(), 5);
        EXPECT_EQ(a->GetCode(), 1);
        EXPECT_EQ(a->GetLoadComb(), 12);
        EXPECT_DOUBLE_EQ(a->GetAccRoty(), 5.0);
    }
}

TEST(NodeAccelTest, GetDispByIndexFallsBackToRotz) {
    // Indices 0 to 4 have a component each and any other index tried here gives the last one. Both
    // 7 and -1 return 60, so a caller gets no sign of an index out of range.
    CNodeAccel a(1, 1, 1, 10, 20, 30, 40, 50, 60);
    const struct {
        int index;
        double expected;
    } rows[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 60}, {7, 60}, {-1, 60}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_DOUBLE_EQ(a.GetDisp(row.index), row.expected);
    }
}

TEST(NodeAccelTest, CopyOfNullClearsEveryField) {
    CNodeAccel a(3, 2, 1, 1, 1, 1, 1, 1, 1);
    CNodeAccel b(9, 9, 9, 9, 9, 9, 9, 9, 9);
    a.Copy(&b);
    EXPECT_EQ(a.GetNodeNo(), 9);
    EXPECT_DOUBLE_EQ(a.GetAccUx(), 9.0);
    // A null source acts as a reset: the numbers, the six components and the view coordinates all
    // become zero.
    a.Copy(nullptr);
    EXPECT_EQ(a.GetNodeNo(), 0);
    EXPECT_EQ(a.GetLoadComb(), 0);
    EXPECT_EQ(a.GetCode(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(a.GetDisp(i), 0.0);
    EXPECT_DOUBLE_EQ(a.GetViewX(), 0.0);
    EXPECT_DOUBLE_EQ(a.GetViewY(), 0.0);
    EXPECT_DOUBLE_EQ(a.GetViewZ(), 0.0);
}
