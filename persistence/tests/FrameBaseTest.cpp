// The frame model in a model base: the node, element, design-section, section-force,
// displacement and reaction records word for word through the handle, the transfers' answers, the
// list readers, writers and deleters, a solved store through the result transfers, and the
// corrupted bases a retrieval refuses with the project unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "tests/support/Describe.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;

// NewBase, the fixture and the loops that reset between rows all rely on this being the one first
// unit for both SetLayer and ResetUnits.
constexpr int kFirstUnit = 10;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The record attributes of the frame records.
constexpr int kNodeAttr = 268, kElementAttr = 269, kDesignAttr = 270, kForceAttr = 271;

// The MemID of the object of `type` with these keys.
std::string MemId(CqStructure& q, int type, int k1, int k2, double k3 = 0.0, int k4 = 0, int k5 = 0) {
    // The key contains binary numbers and so zero bytes. It is kept by its fixed length of 24,
    // since a string built up to the first zero would lose the rest.
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, k1, k2, k3, k4, k5, 0, &codelen, &prefixlen, memid);
    return std::string(memid, 24);
}

// The value words (the length word first) of the record attribute of that object; empty when the
// object or its attribute is missing.
std::vector<int32_t> Words(CqStructure& q, const std::string& memid, int attribute) {
    // The steps build on each other: finding the object makes it current, finding the attribute
    // gives its length, and only then can the value be read. A failure at any of them gives the
    // empty result.
    if (!q.QuFindAndReadObjectWithMemID(memid.data())) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    // The length is used as a count of 32-bit words. Element 0 of the result is the length word,
    // so word k of the record is at k + 1.
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

std::string Hex(const std::string& bytes) {
    std::string out;
    // The cast keeps a byte of 0x80 or more from being sign-extended; a byte E0 would otherwise
    // print as FFFFFFE0 where char is signed.
    for (size_t i = 0; i < bytes.size(); ++i) out += vx::Format(i ? " %02X" : "%02X", static_cast<unsigned char>(bytes[i]));
    return out;
}

using Boxes = vx::test::MessageBoxes;

// Node 5 of the record table, and its neighbours.
std::unique_ptr<CNode> Node5() {
    // Used by the record test and by SmallFrame, so a changed value here has to be changed in the
    // expected words of the node row too.
    auto n = std::make_unique<CNode>(5, 10.0, 2.5, -1.0);
    n->SetRefLineNo(2);
    n->SetStationNo(12.5);
    for (int i = 0; i < 3; ++i) n->SetFix(i, 1);
    n->SetRefLineConnect(1);
    n->SetDeltaM(0.25);
    return n;
}

// A small frame: nodes 2, 3 and 5, element 3 (2 to 3, axis code 2, alpha 0.5, section 7) with
// design sections at 0, 0.5 and 1, and element 4.
std::unique_ptr<CStructure> SmallFrame() {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetName("Frame");
    s->SetConcrCode(105);
    s->SetSteelCode(202);
    s->AddNode(std::make_unique<CNode>(2, 0.0, 0.0, 0.0));
    s->AddNode(std::make_unique<CNode>(3, 5.0, 0.0, 0.0));
    auto n5 = Node5();
    // These three are set away from plain values so that the transfer test can see them come back:
    // sort displacement 3.25 and visible 0 are read again there.
    n5->SetSortDisplace(3.25);
    n5->SetState(0);
    n5->SetVisible(0);
    s->AddNode(std::move(n5));
    auto e = std::make_unique<CElement>(3);
    e->SetNodeNo1(2);
    e->SetNodeNo2(3);
    e->SetLocAxisCode(2);
    e->SetAlpha(0.5);
    e->SetSectionNo(7);
    e->SetBL(0.75);
    e->SetVisible(0);
    e->SetBucklingData(1, 2, 3, 4, 5, 6);
    // The positions are fractions of the element length, x/L, and not distances. The section at
    // 0.5 is the one the corruption rows look up and damage.
    for (double x : {0.0, 0.5, 1.0}) e->AddDesignSection(std::make_unique<CDesignSection>(x));
    s->AddElement(std::move(e));
    // Element 4 runs from node 3 to node 5 and has no design sections, so the frame holds an
    // element of either sort.
    auto e4 = std::make_unique<CElement>(4);
    e4->SetNodeNo1(3);
    e4->SetNodeNo2(5);
    s->AddElement(std::move(e4));
    return s;
}

class FrameBaseTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        // Comes before the fixture's members are destroyed, as the layer refers to disk.
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    // A binding of the frame program on a new, open base at `stem`.
    std::unique_ptr<CVexaBase> NewBase(const std::string& stem, int no = 1) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(no);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns one. A failed open is therefore reported while the test goes
        // on.
        EXPECT_EQ(b->OpenNewBase(stem), 1) << b->LastError();
        return b;
    }
    // A binding of an existing base, not open.
    static std::unique_ptr<CVexaBase> Binding(const std::string& name, int no = 1) {
        // The transfers called on such a binding pass 1 as their first argument and open the base
        // themselves; on a base that is already open the tests pass 0.
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(no);
        b->SetBaseName(name);
        return b;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

TEST_F(FrameBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    auto b = NewBase(dir / "words");
    // The handle belongs to b and is used here to read the records past the transfers, as raw
    // words, so that a matching error in writing and reading cannot hide.
    CqStructure& q = *b->GetQuaPtr();
    auto node = Node5();
    ASSERT_EQ(b->NodeInBase(0, CVexaBase::kWrite, 1, node.get()), 1);
    CElement e(3);
    e.SetNodeNo1(2);
    e.SetNodeNo2(3);
    e.SetLocAxisCode(2);
    e.SetAlpha(0.5);
    e.SetSectionNo(7);
    // The element's write takes its design sections along, which is why the separate write of this
    // section below is the second one.
    e.AddDesignSection(std::make_unique<CDesignSection>(0.5));
    ASSERT_EQ(b->ElementInBase(0, CVexaBase::kWrite, 1, &e), 1);
    // Written twice, one record.
    ASSERT_EQ(b->DesignSectInBase(0, CVexaBase::kWrite, 1, 3, e.GetDesignSection(0)), 1);
    int limit = 1, longTerm = 0;
    // The value 1234.5678 has bits in both halves of its double, while the others have a zero low
    // half; it alone shows which half is stored first.
    double forces[6] = {10, -250.5, 0, 1234.5678, 0, 0};
    ASSERT_EQ(b->SectionForceInBase(0, CVexaBase::kWrite, 1, 3, 1.0, 2, 4, limit, longTerm, forces), 1);

    struct Row {
        const char* what;
        std::string memid;
        int attribute;
        int length;
        std::vector<std::pair<int, int32_t>> words;  // word k (byte 4k) and its value
        const char* hex;
    };
    // A double takes two words, low half first. The forces start at word 10, two words each: 10 is
    // in words 10 and 11, -250.5 in 12 and 13, and 1234.5678 in 16 and 17. Only the words listed
    // are compared.
    const Row rows[] = {
        {"node 5", MemId(q, NodeStruct::kType, 1, 5), kNodeAttr, 56,
         {{0, 1}, {1, 5}, {2, 2}, {4, 0}, {5, 0x40290000}, {6, 0}, {7, 0x40240000}, {8, 0}, {9, 0x40040000},
          {10, 0}, {11, static_cast<int32_t>(0xBFF00000)}, {13, 1}, {14, 1}, {15, 1}, {16, 0}, {17, 0}, {18, 0},
          {26, 1}, {28, 0}, {29, 0x3FD00000}},
         "5F 43 6F 4E 00 01 00 05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"element 3", MemId(q, ElementStruct::kType, 1, 3), kElementAttr, 54,
         {{0, 1}, {1, 3}, {3, 2}, {4, 0}, {5, 0x3FE00000}, {7, 2}, {8, 3}, {10, 7}, {11, 7}}, nullptr},
        {"design section of element 3 at 0.5", MemId(q, DesignSectStruct::kType, 1, 3, 0.5), kDesignAttr, 12,
         {{0, 1}, {1, 3}, {2, 0}, {3, 0x3FE00000}},
         "5F 43 6F 4F 00 01 00 03 3F E0 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"section force", MemId(q, SectForceStruct::kType, 1, 3, 1.0, 2, 4), kForceAttr, 28,
         {{2, 0}, {3, 0x3FF00000}, {4, 2}, {5, 4}, {6, 1}, {7, 0}, {8, 0}, {10, 0}, {11, 0x40240000}, {12, 0},
          {13, static_cast<int32_t>(0xC06F5000)}, {16, 0x6D5CFAAD}, {17, 0x40934A45}},
         "5F 43 6F 51 00 01 00 03 3F F0 00 00 00 00 00 00 00 02 00 04 00 00 00 00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A row without a key text still uses its key to find the record; just the comparison of
        // its bytes is left out.
        if (row.hex) {
            EXPECT_EQ(Hex(row.memid), row.hex);
        }
        const std::vector<int32_t> w = Words(q, row.memid, row.attribute);
        // Must stop the test, as the lines below index into w and a record that was not found
        // gives an empty vector.
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w[0], row.length);
        for (const auto& [k, value] : row.words) EXPECT_EQ(w[static_cast<size_t>(k) + 1], value) << "word " << k;
    }
    // One design-section record for element 3.
    CElement back(3);
    // The list is read into the element passed in, so back starts without sections and the count
    // is that of the stored records.
    ASSERT_EQ(b->RetrieveDesignSectionList(0, 1, 3, &back), 1);
    EXPECT_EQ(back.GetSectionListPtr()->size(), 1u);
    b->CloseBase();
}

TEST_F(FrameBaseTest, TransfersAnswerAsTheirKindSays) {
    const std::string stem = dir / "answers";
    {
        // The base is written and closed within this block, so that the binding below starts from
        // the file and with a closed base.
        auto b = NewBase(stem);
        auto s = SmallFrame();
        ASSERT_EQ(b->WriteAllNodes(0, 1, s->GetNodeList()), 1);
        ASSERT_EQ(b->WriteAllElements(0, 1, s->GetElementList()), 1);
        EXPECT_EQ(b->WriteAllNodes(0, 1, nullptr), 0);
        ASSERT_EQ(b->CloseBase(), 1);
    }
    auto b = Binding(stem + ".GDD");

    // Op 0: a node not stored answers 0 and leaves the node; a stored one comes back whole, with
    // the values its extension keeps.
    CNode missing(9, 1.0, 2.0, 3.0);
    EXPECT_EQ(b->NodeInBase(1, CVexaBase::kGet, 1, &missing), 0);
    EXPECT_EQ(missing.GetX(), 1.0);
    // Made with zeros throughout, so that each value checked below must have come from the record.
    CNode five(5, 0, 0, 0);
    EXPECT_NE(b->NodeInBase(1, CVexaBase::kGet, 1, &five), 0);
    EXPECT_EQ(five.GetStationNo(), 12.5);
    EXPECT_EQ(five.GetSortDisplace(), 3.25);
    EXPECT_EQ(five.GetVisible(), 0);
    EXPECT_EQ(five.GetFix(2), 1);
    // The element and design section answer 1 to op 0 and set nothing.
    CElement e(3);
    // The answer 1 says nothing about whether the element was stored, as number 77 below shows. A
    // caller has to use the list readers to find out.
    EXPECT_EQ(b->ElementInBase(1, CVexaBase::kGet, 1, &e), 1);
    // Compared with a new element and not with a fixed number, so the check holds whatever the
    // default is. The stored section number is 7 and must not appear here.
    EXPECT_EQ(e.GetSectionNo(), CElement(0).GetSectionNo());
    CElement none(77);
    EXPECT_EQ(b->ElementInBase(1, CVexaBase::kGet, 1, &none), 1);

    // Section forces: x/L 1 is taken; a little above 1 and NaN answer 0 before the base opens.
    int limit = 1, longTerm = 3;
    double f[6] = {1, 2, 3, 4, 5, 6};
    // Covers just above the range, below it, and a value that fails each comparison: a check
    // written as "less than 0 or greater than 1" would let NaN through.
    for (double bad : {1.0000001, kNaN, -0.5}) {
        EXPECT_EQ(b->SectionForceInBase(1, CVexaBase::kWrite, 1, 3, bad, 2, 4, limit, longTerm, f), 0);
        EXPECT_FALSE(b->IsBaseOpen());
    }
    EXPECT_EQ(b->SectionForceInBase(1, CVexaBase::kWrite, 1, 3, 1.0, 2, 4, limit, longTerm, f), 1);
    // Written in the order 9, 2, 5, so that the ascending order found below is the work of the
    // reader and not of the writes.
    for (int comb : {9, 2, 5}) EXPECT_EQ(b->SectionForceInBase(1, CVexaBase::kWrite, 1, 3, 0.5, 2, comb, limit, longTerm, f), 1);
    // The optional fields, written through null pointers, read back 0 and 0.0.
    int optInt = 7, ls = 0, lt = 0;
    double opt1 = 7.0, opt2 = 7.0, g[6] = {};
    EXPECT_NE(b->SectionForceInBase(1, CVexaBase::kGet, 1, 3, 1.0, 2, 4, ls, lt, g, &optInt, &opt1, &opt2), 0);
    EXPECT_EQ(optInt, 0);
    EXPECT_EQ(opt1, 0.0);
    EXPECT_EQ(opt2, 0.0);
    EXPECT_EQ(ls, 1);
    EXPECT_EQ(lt, 3);
    EXPECT_EQ(g[5], 6.0);
    // Three combinations at one section come back as three forces in ascending number.
    std::vector<std::unique_ptr<CForce>> list;
    // Reads the forces at x/L 0.5 alone; the one written at 1.0 for number 4 is not among them.
    ASSERT_EQ(b->RetrieveSectionForceList(1, 1, 3, 0.5, 2, &list), 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->GetLoadCombNo(), 2);
    EXPECT_EQ(list[1]->GetLoadCombNo(), 5);
    EXPECT_EQ(list[2]->GetLoadCombNo(), 9);
    EXPECT_EQ(list[2]->GetXoverL(), 0.5);
    EXPECT_EQ(list[2]->GetElementNo(), 3);
    // The rows of a traffic load: a number outside the rows is passed over.
    double row0[6] = {}, row5[6] = {};
    // The index is the combination number itself. Of the stored numbers 2, 5 and 9, number 5 fills
    // row5, number 2 meets a null row and number 9 lies beyond the six rows.
    double* rows[6] = {row0, nullptr, nullptr, nullptr, nullptr, row5};
    EXPECT_EQ(b->RetrieveTrafLoadULC(1, 1, 3, 0.5, 2, rows, 6), 1);
    EXPECT_EQ(row5[3], 4.0);

    // A displacement is written under its own code and number.
    CDisplace d(8, 12, 5, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6);
    EXPECT_EQ(b->NodeDisplaceInBase(1, CVexaBase::kWrite, 1, 5, 11, 1, &d), 1);
    CDisplace got;
    EXPECT_EQ(b->NodeDisplaceInBase(1, CVexaBase::kGet, 1, 5, 11, 1, &got), 0);
    EXPECT_NE(b->NodeDisplaceInBase(1, CVexaBase::kGet, 1, 5, 12, 8, &got), 0);
    EXPECT_EQ(got.GetRotz(), 0.6);
    EXPECT_EQ(got.GetCode(), 12);
    std::vector<std::unique_ptr<CDisplace>> displ;
    ASSERT_EQ(b->RetrieveNodeDisplaceList(1, 1, 5, 12, &displ), 1);
    ASSERT_EQ(displ.size(), 1u);
    EXPECT_EQ(displ[0]->GetLoadComb(), 8);
    EXPECT_EQ(displ[0]->GetUy(), 0.2);

    // Next and previous start from the object's record; 98 marks the object's record.
    ASSERT_EQ(b->OpenVexaBase(), 1);
    CNode two(2, 0, 0, 0), three(3, 0, 0, 0);
    // The read comes first because it makes the object current; the step then moves from there.
    // Without it the step would start from wherever the previous call had left the base.
    const auto step = [&](CNode& n, int op) {
        b->NodeInBase(0, CVexaBase::kGet, 1, &n);
        return b->NodeInBase(0, op, 1, &n);
    };
    // With nodes 2, 3 and 5 stored, 2 has a next and 3 a previous, while 5 is the last and 2 the
    // first and both answer 0.
    EXPECT_NE(step(two, CqStructure::kNext), 0);
    EXPECT_EQ(step(five, CqStructure::kNext), 0);
    EXPECT_NE(step(three, CqStructure::kPrevious), 0);
    EXPECT_EQ(step(two, CqStructure::kPrevious), 0);
    // Plain stepping passes over the objects marked deleted.
    const auto stored = [&] {
        std::vector<int> numbers;
        CqStructure& q = *b->GetQuaPtr();
        // Mode 1 starts the walk at the beginning and mode 2, set at the end of each round,
        // carries it on. Left at 1 the loop would read the first object again and again.
        long mode = 1, end = 0;
        while (q.qubrhp(&mode, &end) && !end) {
            int c1 = 0, c2 = 0, kind = 0;
            char id[25] = {};
            q.qulahp(&c1, &c2, id, &kind);
            // The walk meets objects of every kind, and the prefix picks out the nodes. The number
            // stands in bytes 6 and 7, high byte first, and the casts keep bytes from 0x80 on from
            // turning negative.
            if (std::memcmp(id, "_CoN", 4) == 0)
                numbers.push_back(static_cast<unsigned char>(id[6]) * 256 + static_cast<unsigned char>(id[7]));
            mode = 2;
        }
        return numbers;
    };
    EXPECT_EQ(stored(), (std::vector<int>{2, 3, 5}));
    // The object is only marked deleted, so this checks that the walk itself leaves it out.
    EXPECT_NE(b->NodeInBase(0, CqStructure::kDeleteWithoutIndex, 1, &three), 0);
    EXPECT_EQ(stored(), (std::vector<int>{2, 5}));
    b->CloseBase();
}

TEST_F(FrameBaseTest, DeletersTakeTheirKindOfOneStructure) {
    const std::string stem = dir / "delete";
    {
        auto b = NewBase(stem);
        // Both structures get the same element numbers, so a deleter that ignored the structure
        // would show in the list of structure 2.
        for (int structure : {1, 2})
            for (int no : {0, -3, 4}) {
                CElement e(no);
                e.AddDesignSection(std::make_unique<CDesignSection>(0.25));
                ASSERT_EQ(b->ElementInBase(0, CVexaBase::kWrite, structure, &e), 1);
            }
        ASSERT_EQ(b->CloseBase(), 1);
    }
    auto b = Binding(stem + ".GDD");
    // Packs an element into one number, ten times its own number plus its count of design
    // sections: -3 with one section gives -29, 0 gives 1 and 4 gives 41. Sorting makes the order
    // of reading irrelevant.
    const auto numbers = [&](int structure) {
        ObjList<CElement> list;
        EXPECT_EQ(b->RetrieveElementList(1, structure, &list), 1) << b->LastError();
        std::vector<int> out;
        for (CElement* e : list) out.push_back(e->GetNo() * 10 + static_cast<int>(e->GetSectionListPtr()->size()));
        std::sort(out.begin(), out.end());
        return out;
    };
    ASSERT_EQ(numbers(1), (std::vector<int>{-29, 1, 41}));
    // Takes element 4 and leaves 0 and -3, as zero does not count as positive.
    EXPECT_EQ(b->DeleteAllPositiveElements(1, 1), 1);
    EXPECT_EQ(b->DeleteAllDesignSect(1, 1), 1);
    // Without their design sections the two remaining elements pack to -30 and 0.
    EXPECT_EQ(numbers(1), (std::vector<int>{-30, 0}));
    EXPECT_EQ(numbers(2), (std::vector<int>{-29, 1, 41}));
    EXPECT_EQ(b->DeleteAllElements(1, 1), 1);
    EXPECT_EQ(b->DeleteAllNodes(1, 1), 1);
    EXPECT_TRUE(numbers(1).empty());
    // No such base exists, and the deleter answers 0 where it answered 1 for a base it could open.
    auto none = Binding(dir / "none.GDD");
    EXPECT_EQ(none->DeleteAllNodes(1, 1), 0);
}

// The solved example's store written through the three transfers into a result base and read back
// with op 0 into a new store gives the same dump.
TEST_F(FrameBaseTest, ASolvedStoreComesBackThroughTheTransfers) {
    CStructure s(2);
    s.SetNo(1);
    s.CreateDefaultContents(2, 0);
    std::string messages;
    ASSERT_EQ(
        s.GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", &messages, 0), 0)
        << messages;
    const CMemResBase& store = *s.GetMemResBasePtr();
    // Names one stored result: kind 0 is a displacement, 1 a section force and 2 a reaction. The
    // id is a node number, or the element number for a section force, and x is used for section
    // forces alone, as their x/L.
    struct Leaf {
        int kind, code, number, id;
        double x;
    };
    std::vector<Leaf> leaves;
    // Walks the tree of the store down to depth 1, where the slots are the results. On the way
    // keys holds the numbers from the top to the current node: code, number and, for section
    // forces, the element.
    const std::function<void(const CMemResNode*, int, int, std::vector<int>&)> walk =
        [&](const CMemResNode* node, int kind, int depth, std::vector<int>& keys) {
            for (int i = 0; i < node->GetSize(); ++i) {
                if (depth == 1) {
                    // A slot with neither a child nor a block leaf holds no result and would later
                    // fail as a missing one.
                    if (!node->GetChild(i) && !node->IsBlockLeaf(i)) continue;
                    // Section forces have one level more than the others: their element is the
                    // third key and the slot gives the x/L. For the other kinds the slot's own
                    // number is the node.
                    leaves.push_back({kind, keys[0], keys[1], kind == 1 ? keys[2] : node->GetSlotID(i),
                                      node->GetSlotData(i)});
                    continue;
                }
                const CMemResNode* child = node->GetChild(i);
                if (!child) continue;
                // Each push is undone after the call, so that the next sibling sees the path to
                // itself and not that of the child before it.
                keys.push_back(child->GetID());
                walk(child, kind, depth - 1, keys);
                keys.pop_back();
            }
        };
    for (int kind : {0, 1, 2}) {
        const CMemResNode* k = store.GetRootNode()->GetChildByID(kind);
        std::vector<int> keys;
        // The depth counts the levels below the kind: code, number, element and x/L for section
        // forces, and code, number and node for the rest.
        if (k) walk(k, kind, kind == 1 ? 4 : 3, keys);
    }
    size_t counts[3] = {};
    for (const Leaf& l : leaves) ++counts[l.kind];
    // Guards the comparison at the end: a kind without results would be passed over in both dumps
    // and still look equal.
    ASSERT_GT(counts[0], 0u);
    ASSERT_GT(counts[1], 0u);
    ASSERT_GT(counts[2], 0u);

    auto b = NewBase(dir / "results", 2);
    for (const Leaf& l : leaves) {
        if (l.kind == 0) {
            CDisplace d;
            ASSERT_EQ(store.GetDisplace(l.code, l.number, l.id, &d), 1);
            // The transfer stores a displacement under the code and number it carries itself, so
            // they are set here to match the leaf.
            d.SetCode(l.code);
            d.SetLoadComb(l.number);
            ASSERT_EQ(b->NodeDisplaceInBase(0, CVexaBase::kWrite, 1, l.id, l.code, l.number, &d), 1);
        } else if (l.kind == 1) {
            int ls = 0, lt = 0;
            double f[6];
            ASSERT_EQ(store.GetForce(l.code, l.number, l.id, l.x, ls, lt, f), 1);
            ASSERT_EQ(b->SectionForceInBase(0, CVexaBase::kWrite, 1, l.id, l.x, l.code, l.number, ls, lt, f), 1);
        } else {
            double r[6];
            ASSERT_EQ(store.GetReaction(l.code, l.number, l.id, r), 1);
            ASSERT_EQ(b->NodeReactionInBase(0, CVexaBase::kWrite, 1, l.id, l.code, l.number, r), 1);
        }
    }
    // A second store, filled from the base alone. It is asked for the same leaves, so each key
    // written has to be found again.
    CStructure t(2);
    CMemResBase& back = *t.GetMemResBasePtr();
    for (const Leaf& l : leaves) {
        if (l.kind == 0) {
            CDisplace d;
            ASSERT_NE(b->NodeDisplaceInBase(0, CVexaBase::kGet, 1, l.id, l.code, l.number, &d), 0);
            back.SetDisplace(l.code, l.number, l.id, &d);
        } else if (l.kind == 1) {
            int ls = 0, lt = 0;
            double f[6];
            ASSERT_NE(b->SectionForceInBase(0, CVexaBase::kGet, 1, l.id, l.x, l.code, l.number, ls, lt, f), 0);
            back.SetForce(l.code, l.number, l.id, l.x, ls, lt, f);
        } else {
            double r[6];
            ASSERT_NE(b->NodeReactionInBase(0, CVexaBase::kGet, 1, l.id, l.code, l.number, r), 0);
            back.SetReaction(l.code, l.number, l.id, r);
        }
    }
    b->CloseBase();
    const std::string a = dir / "a.dump", c = dir / "b.dump";
    store.DumpContentToFile(a);
    back.DumpContentToFile(c);
    std::ifstream fa(a), fc(c);
    std::stringstream sa, sc;
    sa << fa.rdbuf();
    sc << fc.rdbuf();
    // Two dumps that could not be read would both be empty and compare equal.
    EXPECT_FALSE(sa.str().empty());
    EXPECT_EQ(sa.str(), sc.str());
}

TEST_F(FrameBaseTest, AFrameReadsBackThroughTheTableOfKinds) {
    auto s = SmallFrame();
    CDisplace d(2, 11, 5, 0.001, 0, -0.002, 0, 0, 0.0003);
    s->GetMemResBasePtr()->NodeDisplaceInBase(0, BASE_WRITE, 1, 5, 11, 2, &d);
    int ls = 0, lt = 0;
    double f[6] = {1, 2, 3, 4, 5, 6};
    s->GetMemResBasePtr()->SectionForceInBase(1, BASE_WRITE, 1, 3, 0.5, 12, 1, ls, lt, f);
    int uls = 1, lt2 = 2;
    s->GetMemResBasePtr()->SectionForceInBase(1, BASE_WRITE, 1, -4, 0.0, 16, 7, uls, lt2, f);
    const std::string stem = dir / "frame";
    {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(*b, *s, stem)) << b->LastError();
    }
    CStructure t(2);
    t.SetNo(1);
    auto b = Binding(stem + ".GDD");
    t.SetDatabasePtr(b.get());
    ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    EXPECT_EQ(Describe(t, true), Describe(*s, true));

    // A computed section force (code 1) goes into the store with the given ones; one whose values
    // are not numbers is refused by name and nothing is taken over.
    double g[6] = {1, 2, 3, 4, 5, 6};
    // The base is closed at this point, so the call opens it itself; the record joins those
    // already written for the frame.
    ASSERT_EQ(b->SectionForceInBase(1, CVexaBase::kWrite, 1, 3, 0.5, 1, 2, ls, lt, g), 1);
    CStructure u(2);
    u.SetNo(1);
    u.SetDatabasePtr(b.get());
    ASSERT_EQ(u.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    double back[6] = {};
    EXPECT_EQ(u.GetMemResBasePtr()->GetForce(1, 2, 3, 0.5, ls, lt, back), 1);
    EXPECT_EQ(back[5], 6.0);
    // The third value counted from one, as in the message. The write goes to the same key as
    // before and so replaces the good record.
    g[2] = std::numeric_limits<double>::quiet_NaN();
    ASSERT_EQ(b->SectionForceInBase(1, CVexaBase::kWrite, 1, 3, 0.5, 1, 2, ls, lt, g), 1);
    CStructure w(2);
    w.SetNo(1);
    w.SetDatabasePtr(b.get());
    Boxes boxes;
    EXPECT_EQ(w.RetrieveFromDbb(1, 20), 0);
    b->CloseBase();
    EXPECT_NE(b->LastError().find("the section force of element 3 at x/L 0.5, code 1, number 2: its value 3 is not "
                                  "a finite number"),
              std::string::npos)
        << b->LastError();
    // The nodes in the base are sound, yet none is taken over: one refused record stops the whole
    // retrieval.
    EXPECT_EQ(w.GetNodeList()->GetCount(), 0);
}

// Writes a frame, damages one record, and reads it into a project that must stay as it was.
TEST_F(FrameBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    // The type with k2 and k3 gives the key of the record to damage: the node or element number
    // and, for a design section, its x/L.
    struct Row {
        const char* what;
        int type, attribute;
        int k2;
        double k3;
        std::function<void(int32_t* value)> patch;  // the stored value, its length word first
        const char* message;
    };
    // The byte is counted within the record, so the length word is skipped first: byte 16 becomes
    // v + 5, which is words 4 and 5, the alpha of an element. It copies bytes because an 8-byte
    // value need not be aligned there.
    const auto putDouble = [](int32_t* v, int byte, double x) { std::memcpy(v + 1 + byte / 4, &x, 8); };
    // The messages name an object by what its record holds, not by its key: the damaged record of
    // node 5 is reported as node 0. The last row shortens the length word and leaves the values as
    // they are.
    const Row rows[] = {
        {"node number 0", NodeStruct::kType, kNodeAttr, 5, 0.0, [](int32_t* v) { v[2] = 0; },
         "node 0 of structure 1: its number is outside 1 to 2147483646"},
        {"element node 1 at 2147483647", ElementStruct::kType, kElementAttr, 3, 0.0,
         [](int32_t* v) { v[1 + 7] = INT_MAX; },
         "element 3 of structure 1: its node 1 (2147483647) is outside 0 to 2147483646"},
        {"alpha NaN", ElementStruct::kType, kElementAttr, 3, 0.0, [&](int32_t* v) { putDouble(v, 16, kNaN); },
         "element 3 of structure 1: its alpha is not a finite number"},
        {"a design section at x/L 1.5", DesignSectStruct::kType, kDesignAttr, 3, 0.5,
         [&](int32_t* v) { putDouble(v, 8, 1.5); },
         "the design section of element 3 of structure 1 at x/L 1.5: its x/L is not between 0 and 1"},
        {"a node record one word short", NodeStruct::kType, kNodeAttr, 5, 0.0, [](int32_t* v) { v[0] -= 1; },
         "node 5 of structure 1: its record does not have its length"},
    };
    const std::string stem = dir / "bad";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row starts again from a sound base written at the same name, so the damage of one
        // row does not reach the next.
        auto s = SmallFrame();
        {
            auto b = std::make_unique<CVexaBase>(2);
            b->SetBaseNo(1);
            ASSERT_TRUE(WriteProjectToNewBase(*b, *s, stem)) << b->LastError();
        }
        {
            auto b = Binding(stem + ".GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            CqStructure& q = *b->GetQuaPtr();
            const std::string memid = MemId(q, row.type, 1, row.k2, row.k3);
            // The object has to be current before its attribute is looked up, and the lookup fills
            // the buffer that is patched. Nothing reaches the base until qludyn writes the buffer
            // back.
            ASSERT_TRUE(q.QuFindAndReadObjectWithMemID(memid.data()));
            ASSERT_EQ(q.QuFindFixedObjAttr(row.attribute), 1);
            row.patch(q.AttributeBuffer());
            ASSERT_EQ(q.qludyn(-1, row.attribute), 0);
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        // Node 9 is not in the base, so the comparison notices both a project that was emptied and
        // one that gained nodes before the refusal.
        p.AddNode(std::make_unique<CNode>(9, 1, 2, 3));
        const std::vector<std::string> before = Describe(p, true);
        auto b = Binding(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        Boxes boxes;
        EXPECT_EQ(p.RetrieveFromDbb(1, 20), 0);
        b->CloseBase();
        EXPECT_EQ(Describe(p, true), before);
        EXPECT_NE(b->LastError().find(row.message), std::string::npos) << b->LastError();
        // Each round leaves the units as SetUp had them: they are reset first and then given the
        // faulty layer again.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

// The displacements and section forces the commands give (codes 11 and 12, the design forces of
// code 16) are read in the results row's pass over their registers where a level reads both rows,
// and by their own rows where it reads those alone: either way each comes back once, and a damaged
// record is refused as its own row refuses it.
TEST_F(FrameBaseTest, TheCommandsResultsComeBackOnceWithTheResultsPass) {
    constexpr int kDisplAttr = 276;
    const auto withResults = [] {
        auto s = SmallFrame();
        CMemResBase& store = *s->GetMemResBasePtr();
        for (int code : {1, 11}) {
            CDisplace d(code, 1, 5, 0.5 * code, 0, -1.0, 0, 0.01, 0);
            store.NodeDisplaceInBase(0, BASE_WRITE, 1, 5, code, 1, &d);
        }
        for (int code : {1, 12, 16}) {
            // The first force equals the code, so a force that came back under another code is
            // noticed by its value.
            double f[6] = {1.0 * code, 2, 3, 4, 5, 6};
            int ls = 1, lt = 0;
            store.SectionForceInBase(1, BASE_WRITE, 1, 3, 0.5, code, 1, ls, lt, f);
        }
        return s;
    };
    const std::string stem = dir / "commands";
    // Levels 20 (the results row and the commands' rows, every kind) and 51 (the section forces
    // of the results row): every code comes back.
    for (int level : {20, 51}) {
        SCOPED_TRACE(level);
        {
            auto b = std::make_unique<CVexaBase>(2);
            b->SetBaseNo(1);
            auto s = withResults();
            ASSERT_TRUE(WriteProjectToNewBase(*b, *s, stem)) << b->LastError();
        }
        CStructure p(2);
        p.SetNo(1);
        auto b = Binding(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        ASSERT_EQ(p.RetrieveFromDbb(1, level), 1) << b->LastError();
        b->CloseBase();
        const CMemResBase& store = *p.GetMemResBasePtr();
        for (int code : {1, 12, 16}) {
            SCOPED_TRACE(code);
            double f[6] = {};
            int ls = 0, lt = 0;
            ASSERT_EQ(store.GetForce(code, 1, 3, 0.5, ls, lt, f), 1);
            EXPECT_EQ(f[0], 1.0 * code);
        }
        // Level 51 reads no displacements of load cases: the external row's come back alone.
        for (int code : {1, 11}) {
            CDisplace d;
            // Just one of the four cases expects nothing: code 1 at level 51. Code 11 comes back
            // at both levels, and code 1 at level 20.
            EXPECT_EQ(store.GetDisplace(code, 1, 5, &d), code == 1 && level == 51 ? 0 : 1) << code;
        }
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
    // The code belongs to the key, because the same node or section has records under several
    // codes and a single one of them is to be damaged.
    const struct {
        const char* what;
        int type, attribute, k2;
        double k3;
        int code;
        const char* message;
    } rows[] = {
        {"an external displacement one word short", NodeDisplaceStruct::kType, kDisplAttr, 5, 0.0, 11,
         "structure 1: the displacement of node 5, code 11, number 1: its record does not have its length"},
        {"an external section force one word short", SectForceStruct::kType, kForceAttr, 3, 0.5, 12,
         "structure 1: the section force of element 3 at x/L 0.5, code 12, number 1: its record does not have its "
         "length"},
        {"a design force one word short", SectForceStruct::kType, kForceAttr, 3, 0.5, 16,
         "structure 1: the section force of element 3 at x/L 0.5, code 16, number 1: its record does not have its "
         "length"},
    };
    for (const auto& row : rows) {
        // The same damage is read at both levels and must give the same message, whichever pass
        // comes upon the record.
        for (int level : {20, 51}) {
            SCOPED_TRACE(std::string(row.what) + " at level " + std::to_string(level));
            {
                auto b = std::make_unique<CVexaBase>(2);
                b->SetBaseNo(1);
                auto s = withResults();
                ASSERT_TRUE(WriteProjectToNewBase(*b, *s, stem)) << b->LastError();
            }
            {
                auto b = Binding(stem + ".GDD");
                ASSERT_EQ(b->OpenVexaBase(), 1);
                CqStructure& q = *b->GetQuaPtr();
                const std::string memid = MemId(q, row.type, 1, row.k2, row.k3, row.code, 1);
                ASSERT_TRUE(q.QuFindAndReadObjectWithMemID(memid.data()));
                ASSERT_EQ(q.QuFindFixedObjAttr(row.attribute), 1);
                // Shortens the length word alone; the values stay, so the refusal must come from
                // the length check.
                q.AttributeBuffer()[0] -= 1;
                ASSERT_EQ(q.qludyn(-1, row.attribute), 0);
                b->CloseBase();
            }
            CStructure p(2);
            p.SetNo(1);
            auto b = Binding(stem + ".GDD");
            p.SetDatabasePtr(b.get());
            Boxes boxes;
            EXPECT_EQ(p.RetrieveFromDbb(1, level), 0);
            b->CloseBase();
            EXPECT_NE(b->LastError().find(row.message), std::string::npos) << b->LastError();
            base_test::ResetUnits(kFirstUnit, 6);
            base_test::SetLayer(&disk, kFirstUnit, 6);
        }
    }
}

TEST_F(FrameBaseTest, KeysThatWouldShareARecordAreRefusedBeforeWriting) {
    const struct {
        std::function<void(CStructure&)> add;
        const char* named;
    } rows[] = {
        {[](CStructure& s) {
             s.AddNode(std::make_unique<CNode>(4464, 0, 0, 0));
             // The key has 16 bits for a node number: 70000 - 65536 = 4464, so both nodes would
             // have the same key and the second would overwrite the first.
             s.AddNode(std::make_unique<CNode>(70000, 1, 0, 0));
         },
         "node 4464 and 70000 would share one record"},
        {[](CStructure& s) {
             auto e = std::make_unique<CElement>(8);
             e->AddDesignSection(std::make_unique<CDesignSection>(kNaN));
             s.AddElement(std::move(e));
         },
         "element 8: a design section at x/L nan is not between 0 and 1"},
        {[](CStructure& s) { s.AddNode(std::make_unique<CNode>(6, kNaN, 0, 0)); },
         "node 6: its X is not a finite number"},
    };
    const std::string stem = dir / "keys";
    for (const auto& row : rows) {
        // The row changes the frame, so each one gets a new frame to which its own fault is the
        // sole addition.
        auto s = SmallFrame();
        row.add(*s);
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        EXPECT_FALSE(WriteProjectToNewBase(*b, *s, stem));
        EXPECT_NE(b->LastError().find(row.named), std::string::npos) << b->LastError();
        // Shows that the keys and values are checked before the base is created; a refused project
        // leaves no file behind.
        EXPECT_FALSE(fs::exists(stem + ".GDD"));
    }
}

// The example of every command: its node and element lines (document fields) come back, leaving
// out the masses, axial forces and wind areas no row carries yet.
TEST_F(FrameBaseTest, TheExampleKeepsItsNodesAndElements) {
    CStructure s(2);
    s.SetNo(1);
    s.CreateDefaultContents(2, 0);
    std::string messages;
    s.GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/command-text-round-trip.inp", &messages, 0);
    // An example that was not read would give two empty frames, and the comparison at the end
    // would pass.
    ASSERT_GT(s.GetNodeList()->GetCount(), 0);
    const std::string stem = dir / "example";
    {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(*b, s, stem)) << b->LastError();
    }
    CStructure t(2);
    t.SetNo(1);
    auto b = Binding(stem + ".GDD");
    t.SetDatabasePtr(b.get());
    ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    const auto frame = [](CStructure& p) {
        std::vector<std::string> lines;
        for (std::string line : Describe(p, true)) {
            if (line.rfind("node ", 0) != 0 && line.rfind("element ", 0) != 0) continue;
            // The fields left out stand before the torsion, so the cut runs from the first of them
            // up to " torsion ". A line without a torsion is kept whole.
            const size_t torsion = line.find(" torsion ");
            size_t first = torsion;
            // A part that is missing gives npos, the largest value, and never wins the minimum.
            // With none of the three present, first stays at torsion and the erase takes nothing.
            for (const char* part : {" axial ", " mass ", " wind "}) first = std::min(first, line.find(part));
            if (torsion != std::string::npos) line.erase(first, torsion - first);
            lines.push_back(line);
        }
        return lines;
    };
    EXPECT_EQ(frame(t), frame(s));
}

}  // namespace
