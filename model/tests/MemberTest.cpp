// Members, selections and intervals.
#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Interval.h"
#include "model/Member.h"
#include "model/Selection.h"

TEST(MemberTest, AddElementKeepsAscendingOrderAndReplacesSameNumberInPlace) {
    // e4 and e4b share number 4 but are different objects, so the test compares addresses to see
    // which one the member lists.
    CElement e4(4), e2(2), e4b(4), e9(9);
    CMember member(1);
    member.AddElement(&e4);
    member.AddElement(&e2);
    member.AddElement(&e9);
    member.AddElement(&e4b);
    const auto& list = *member.GetElementList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], &e2);
    EXPECT_EQ(list[1], &e4b);  // the second object with number 4 in place of the first
    EXPECT_EQ(list[2], &e9);
    EXPECT_EQ(e4.GetNo(), 4);  // the replaced element is untouched
}

// The member is given plain pointers while the structure's list owns the elements. Were the member
// to delete them too, the list would hold dangling pointers and delete them again at the end.
TEST(MemberTest, DeletingAMemberLeavesItsElements) {
    CElementList structureElements;
    structureElements.push_back(std::make_unique<CElement>(1));
    structureElements.push_back(std::make_unique<CElement>(2));
    auto member = std::make_unique<CMember>(5);
    for (auto& e : structureElements) member->AddElement(e.get());
    // Destroys the member while the elements are still owned by the list.
    member.reset();
    ASSERT_EQ(structureElements.size(), 2u);
    EXPECT_EQ(structureElements[1]->GetNo(), 2);
}

// A copied member first has elements of its own, and RebindElements then switches it by number to
// the elements of another list.
TEST(MemberTest, CopyListsItsOwnElementCopiesUntilRebound) {
    CElementList elements;
    elements.push_back(std::make_unique<CElement>(3));
    elements.push_back(std::make_unique<CElement>(6));
    CMember member(2);
    member.SetType(1);
    member.SetName("Column A");
    for (auto& e : elements) member.AddElement(e.get());

    CMember copy(member);
    EXPECT_EQ(copy.GetNo(), 2);
    EXPECT_EQ(copy.GetType(), 1);
    EXPECT_EQ(copy.GetName(), "Column A");
    ASSERT_EQ(copy.GetElementList()->size(), 2u);
    // Different addresses show that the copy does not share elements with the original's list.
    EXPECT_NE((*copy.GetElementList())[0], elements[0].get());
    EXPECT_EQ((*copy.GetElementList())[1]->GetNo(), 6);

    // Pointed at another list's elements of the same numbers; numbers that list lacks leave.
    CElementList other;
    // Has number 6 but not 3, so after rebinding the copy keeps one entry, which is this very
    // object and no longer its own copy.
    other.push_back(std::make_unique<CElement>(6));
    copy.RebindElements(&other);
    ASSERT_EQ(copy.GetElementList()->size(), 1u);
    EXPECT_EQ((*copy.GetElementList())[0], other[0].get());
}

TEST(SelectionTest, NewSelectionHasTypeOneAndNoRanges) {
    CSelection selection(3, "Deck");
    EXPECT_EQ(selection.GetNo(), 3);
    EXPECT_EQ(selection.GetName(), "Deck");
    EXPECT_EQ(selection.GetType(), 1);
    EXPECT_TRUE(selection.GetSelectionArrayPtr()->empty());
    selection.AddSelection(1, 9, 2);
    ASSERT_EQ(selection.GetSelectionArrayPtr()->size(), 1u);
    EXPECT_EQ((*selection.GetSelectionArrayPtr())[0], (CSelectionRange{1, 9, 2}));
}

TEST(SelectionTest, CopyHasEqualIndependentTriples) {
    CSelection selection(1, "S");
    selection.AddSelection(1, 9, 2);
    // A descending range with a negative step is kept exactly as given, with no sorting or
    // swapping of its ends.
    selection.AddSelection(20, 10, -1);
    CSelection copy(selection);
    ASSERT_EQ(copy.GetSelectionArrayPtr()->size(), 2u);
    EXPECT_EQ((*copy.GetSelectionArrayPtr())[1], (CSelectionRange{20, 10, -1}));
    (*copy.GetSelectionArrayPtr())[0][0] = 5;
    // The 5 written through the copy must not reach the original, so the two cannot share one
    // array.
    EXPECT_EQ((*selection.GetSelectionArrayPtr())[0][0], 1);
}

// A default interval is 0 to 0, and a copy takes over both ends.
TEST(IntervalTest, HoldsFromAndTo) {
    CInterval a;
    EXPECT_EQ(a.GetFrom(), 0);
    EXPECT_EQ(a.GetTo(), 0);
    CInterval b(4, 11);
    CInterval c(b);
    EXPECT_EQ(c.GetFrom(), 4);
    EXPECT_EQ(c.GetTo(), 11);
}
