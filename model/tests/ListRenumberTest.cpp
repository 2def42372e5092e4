// A node or element renumbered through its own SetNo while its structure lists it stays findable by
// its new number, and the list's first free and largest numbers follow at once; a copy, or an
// object taken out of the list, renumbers without touching the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Element.h"
#include "model/Node.h"
#include "model/ObjList.h"
#include "model/Structure.h"

namespace {

struct Step {
    int from, to;        // SetNo on the object listed as `from`
    int firstFree, max;  // the list's answers afterwards
};

// Objects 1, 2, 3, 5 listed; each row renumbers one of them, in order.
const Step kSteps[] = {
    {2, 9, 2, 9},    // a gap opens below, a new largest number
    {9, 2, 4, 5},    // back again: the gap closes, the largest falls back
    {5, 4, 5, 4},    // the largest moves down into the gap
    {1, 0, 1, 4},    // number 0 is not a taken number
    {0, 1, 5, 4},
    {4, 100, 4, 100},
};

template <class T, class Get>
void WalkSteps(CStructure& s, ObjList<T>* list, Get get) {
    for (const Step& st : kSteps) {
        SCOPED_TRACE(std::to_string(st.from) + " -> " + std::to_string(st.to));
        T* obj = get(st.from);
        ASSERT_NE(obj, nullptr);
        obj->SetNo(st.to);
        EXPECT_EQ(get(st.to), obj);
        if (st.from != st.to) { EXPECT_EQ(get(st.from), nullptr); }
        EXPECT_EQ(list->GetFirstFreeNo(), st.firstFree);
        EXPECT_EQ(list->GetMaxNo(-1), st.max);
        EXPECT_EQ(list->FindNo(st.to), obj);
    }
    (void)s;
}

TEST(ListRenumber, NodeRenumberedThroughSetNo) {
    CStructure s(2);
    for (int n : {1, 2, 3, 5}) s.AddNode(std::make_unique<CNode>(n, 1.0 * n, 0.0, 0.0));
    WalkSteps<CNode>(s, s.GetNodeList(), [&s](int no) { return s.GetNodePtr(no); });
}

TEST(ListRenumber, ElementRenumberedThroughSetNo) {
    CStructure s(2);
    for (int n : {1, 2, 3, 5}) s.AddElement(std::make_unique<CElement>(n));
    WalkSteps<CElement>(s, s.GetElementList(), [&s](int no) { return s.GetElementPtr(no); });
}

TEST(ListRenumber, CopiesAndRemovedObjectsRenumberWithoutTheList) {
    ObjList<CNode> list;
    CNode* three = list.AddTail(std::make_unique<CNode>(3, 0.0, 0.0, 0.0));
    CNode copy(*three);
    copy.SetNo(8);  // a copy is not listed
    EXPECT_EQ(list.FindNo(3), three);
    EXPECT_EQ(list.GetMaxNo(-1), 3);

    std::unique_ptr<CNode> out = list.Remove(list.FindNoPos(3));
    out->SetNo(4);  // no longer listed: the (empty) list is not told
    EXPECT_EQ(list.GetMaxNo(-1), -1);
    EXPECT_EQ(list.GetFirstFreeNo(), 1);
    CNode* back = list.AddTail(std::move(out));
    back->SetNo(6);  // listed again: the list follows
    EXPECT_EQ(list.FindNo(6), back);
    EXPECT_EQ(list.GetMaxNo(-1), 6);

    // A replaced node leaves without a hook; its successor is listed under the number.
    std::unique_ptr<CNode> other = std::make_unique<CNode>(6, 1.0, 0.0, 0.0);
    CNode* successor = list.InsertReplace(std::move(other));
    successor->SetNo(2);
    EXPECT_EQ(list.FindNo(2), successor);
    EXPECT_EQ(list.FindNo(6), nullptr);
    EXPECT_EQ(list.GetFirstFreeNo(), 1);
}

}  // namespace
