// Result store, kind by kind: where each content is filed (kind node, key levels, leaf type), that
// results of different contents never overwrite each other, the record-access operations and their
// fixed codes, and the text dump against golden files.
//
// The rows below are written from the store's kind table as the user of the store sees it; a
// reviewer reads them side by side with that table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/SectionRes.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "tests/support/TestPaths.h"

namespace {

// One level of a path below a kind node: an integer key, or a section found by x/L.
struct Step {
    // Chooses the lookup in FollowPath: true compares the key with a slot's Data as x/L, false
    // casts it to int and compares it with a slot's ID.
    bool section;
    // A double so that one field carries both kinds of key. Integer keys such as 101 are held
    // exactly and survive the cast back to int.
    double key;
};
constexpr bool kId = false;
constexpr bool kXoverL = true;

// The same keys stand three times in a row: in path, in write and in readBack. They must be
// changed together, or the row looks for its record where it was not filed.
struct KindCase {
    const char* content;
    int kind;      // the result kind the operations answer to
    // Differs from kind for mode results only: they answer to kind 6 but are filed under node 13.
    // The test therefore checks the two numbers separately.
    int kindNode;  // where it is filed
    // Starts at the first level below the kind node and ends with the leaf itself, so the last
    // step is checked against leafType.
    std::vector<Step> path;
    int leafType;
    std::function<int(CMemResBase&)> write;
    // 1 when the record read back equals the one written.
    std::function<int(const CMemResBase&)> readBack;
};

// Six different values with changing signs, so swapped or dropped components show up. All are
// exact in binary, which lets the tests compare with == instead of a tolerance.
const double kSix[6] = {1.5, -2.5, 3.5, -4.5, 5.5, -6.5};

// Compares exactly, because a stored record should come back as the same numbers and not as a
// recomputed result. The three identifying numbers count as well as the six components.
bool SameDisplace(const CDisplace& a, const CDisplace& b) {
    for (int i = 0; i < 6; ++i)
        if (a.GetDisp(i) != b.GetDisp(i)) return false;
    return a.GetNodeNo() == b.GetNodeNo() && a.GetLoadComb() == b.GetLoadComb() && a.GetCode() == b.GetCode();
}

// Keys are chosen so that accelerations and mode results, and eigen and buckling modes, collide.
std::vector<KindCase> KindCases() {
    // The records are static because the lambdas below use them without capturing them and run
    // after this function has returned.
    static const CDisplace displace(3, 11, 21, 0.001, 0.002, 0.003, 0.01, 0.02, 0.03);
    static const CDisplace eigen(3, 1, 24, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
    // Same numbers as the eigen record but other components: 0.7 in the first place against 1.0 in
    // the third. If the two modes shared a leaf, one of the two read-backs would fail.
    static const CDisplace buckling(3, 1, 24, 0.7, 0.0, 0.0, 0.0, 0.0, 0.0);
    static const CNodeAccel accel(2, 1, 3, 0.1, 0.2, 0.3, 0.0, 0.0, 0.0);
    static const std::string position = "Pos 4 track 2";
    // Only twelve values are given, so the last eight are 0. The read-back compares all twenty,
    // including those trailing zeros.
    const int gov[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The lambdas capture this vector by value. Capturing the local array by reference would leave
    // them with a dangling reference once the rows are returned.
    std::vector<int> govValues(gov, gov + 20);
    CModeRes mode(5, 2);
    double modeValues[15];
    // Gives 0, 0.25, 0.5 and so on; the last value is 0.25 * 14 = 3.5, which the mode read-back
    // looks for in v[14].
    for (int i = 0; i < 15; ++i) modeValues[i] = 0.25 * i;
    mode.SetModeRes(modeValues);

    return {
        // content, kind, kind node, key levels below the kind node, leaf type
        {"node displacements", 0, 0, {{kId, 11}, {kId, 3}, {kId, 21}}, RES_ITEM_DISPLACEMENTS,
         [](CMemResBase& s) { return s.SetDisplace(11, 3, 21, &displace); },
         [](const CMemResBase& s) {
             CDisplace out;
             return s.GetDisplace(11, 3, 21, &out) && SameDisplace(out, displace) ? 1 : 0;
         }},
        {"section forces", 1, 1, {{kId, 2}, {kId, 4}, {kId, 22}, {kXoverL, 0.25}}, RES_ITEM_SECT_FORCE,
         [](CMemResBase& s) {
             int ls = 3, lt = 7;
             return s.SetForce(2, 4, 22, 0.25, ls, lt, kSix);
         },
         [](const CMemResBase& s) {
             // Start at 0 so that the 3 and 7 checked below can only have come from the store.
             int ls = 0, lt = 0;
             double f[6] = {};
             if (!s.GetForce(2, 4, 22, 0.25, ls, lt, f)) return 0;
             return std::equal(f, f + 6, kSix) && ls == 3 && lt == 7 ? 1 : 0;
         }},
        {"support reactions", 2, 2, {{kId, 12}, {kId, 5}, {kId, 23}}, RES_ITEM_SUPPORT_REACT,
         [](CMemResBase& s) { return s.SetReaction(12, 5, 23, kSix); },
         [](const CMemResBase& s) {
             double r[6] = {};
             return s.GetReaction(12, 5, 23, r) && std::equal(r, r + 6, kSix) ? 1 : 0;
         }},
        {"eigen-mode displacements", 4, 4, {{kId, 1}, {kId, 2}, {kId, 3}, {kId, 24}}, RES_ITEM_EIGEN_MODES,
         [](CMemResBase& s) { return s.SetEigenModeDisplace(1, 2, 3, 24, &eigen); },
         [](const CMemResBase& s) {
             CDisplace out;
             return s.GetEigenModeDisplace(1, 2, 3, 24, &out) && SameDisplace(out, eigen) ? 1 : 0;
         }},
        {"buckling-mode displacements", 5, 5, {{kId, 1}, {kId, 2}, {kId, 3}, {kId, 24}}, RES_ITEM_EIGEN_MODES,
         [](CMemResBase& s) { return s.SetBucklingModeDisplace(1, 2, 3, 24, &buckling); },
         [](const CMemResBase& s) {
             CDisplace out;
             return s.GetBucklingModeDisplace(1, 2, 3, 24, &out) && SameDisplace(out, buckling) ? 1 : 0;
         }},
        {"node accelerations", 6, 6, {{kId, 1}, {kId, 2}, {kId, 3}}, RES_ITEM_EIGEN_MODES,
         [](CMemResBase& s) { return s.SetNodeAccel(1, 2, 3, &accel); },
         [](const CMemResBase& s) {
             CNodeAccel out;
             // Comparing 0.3 with == works because both sides start from the same literal and
             // nothing is calculated in between.
             return s.GetNodeAccel(1, 2, 3, &out) && out.GetAccUz() == 0.3 && out.GetNodeNo() == 3 ? 1 : 0;
         }},
        {"mode results", 6, 13, {{kId, 1}, {kId, 2}, {kId, 3}, {kId, 5}}, RES_ITEM_MEMRESNODE,
         [mode](CMemResBase& s) { return s.SetModeRes(1, 2, 3, &mode); },
         [](const CMemResBase& s) {
             // The path ends in key 5, yet the calls pass only 1, 2 and 3: the mode number travels
             // in the record, so the one read into is also made with 5. Its result type starts at
             // 0, so a 2 afterwards must have been read.
             CModeRes out(5, 0);
             double v[15] = {};
             if (!s.GetModeRes(1, 2, 3, &out)) return 0;
             out.GetModeRes(v);
             return out.GetEigenModeNo() == 5 && out.GetResType() == 2 && v[14] == 3.5 ? 1 : 0;
         }},
        {"section design results", 10, 10, {{kId, 2}, {kId, 7}, {kId, 22}, {kXoverL, 0.5}}, RES_ITEM_SECTION_RES,
         [](CMemResBase& s) {
             // The record lives only during this call. The later read-back therefore depends on
             // what the store has kept for itself, not on the caller's object.
             CSectionRes r;
             r.SetPhi(0.75);
             r.GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(3));
             return s.SetSectionRes(2, 7, 22, 0.5, &r);
         },
         [](const CMemResBase& s) {
             CSectionRes out;
             if (!s.GetSectionRes(2, 7, 22, 0.5, &out)) return 0;
             // The size is tested before the first entry is used; with an empty list the && stops
             // and the row reports 0 instead of indexing past the end.
             return out.GetPhi() == 0.75 && out.GetReinfGroupResList()->size() == 1 &&
                            (*out.GetReinfGroupResList())[0]->GetReinfGroupNo() == 3
                        ? 1
                        : 0;
         }},
        {"governing traffic positions", 11, 11,
         {{kId, 1}, {kId, 101}, {kId, 22}, {kXoverL, 0.5}, {kId, 2}, {kId, 12}}, RES_ITEM_TRAF_TRACK_POS,
         [](CMemResBase& s) { return s.SetTrafTrackPosRes(1, 101, 22, 0.5, 2, 12, &position); },
         [](const CMemResBase& s) {
             std::string out;
             return s.GetTrafTrackPosRes(1, 101, 22, 0.5, 2, 12, &out) && out == position ? 1 : 0;
         }},
        {"governing sorted combinations", 12, 12, {{kId, 41}, {kId, 6}, {kId, 22}, {kXoverL, 0.75}},
         RES_ITEM_GOV_SORT_COMB,
         [govValues](CMemResBase& s) { return s.SetGovSortComb(41, 6, 22, 0.75, govValues.data()); },
         [govValues](const CMemResBase& s) {
             int out[20] = {};
             return s.GetGovSortComb(41, 6, 22, 0.75, out) && std::equal(out, out + 20, govValues.begin()) ? 1
                                                                                                          : 0;
         }},
    };
}

// The leaf at the end of the path, checked level by level: inner nodes are type 99 with Data 0 (a
// section node has ID 0 and its x/L), the leaf has the row's type and holds a record. A leaf is slot
// `slot` of `parent`: a node with one slot, or a leaf whose record is in its load case's block.
struct LeafAt {
    // Stays null when the path breaks off, which is how callers recognise a missing leaf.
    const CMemResNode* parent = nullptr;
    int slot = -1;
};
// The mismatches inside are EXPECT checks, so one walk can report several wrong levels. ASSERT
// would not compile here, since it needs a function returning void. A missing level ends the walk
// with an empty LeafAt, which the caller must check before using parent.
LeafAt FollowPath(const CMemResBase& store, const KindCase& row) {
    // If the kind node is missing, the loop below does not run and the empty result is returned.
    const CMemResNode* node = store.GetRootNode()->GetChildByID(row.kindNode);
    for (size_t i = 0; node && i < row.path.size(); ++i) {
        const Step& step = row.path[i];
        const bool leaf = i + 1 == row.path.size();
        // Section steps skip the ID lookup, because every section has ID 0 and only its x/L tells
        // it from its neighbours.
        const int slot = step.section ? -1 : node->FindSlotByID(static_cast<int>(step.key));
        int index = slot;
        // A section can be a leaf held in a block or a child node of its own. The block is asked
        // first; if it has no match, the child found by x/L is turned into a slot index by
        // comparing pointers, because the checks below work on indices.
        if (step.section) {
            index = node->FindBlockLeafByData(step.key);
            const CMemResNode* section = node->GetChildByData(step.key);
            for (int k = 0; index < 0 && section && k < node->GetSize(); ++k)
                if (node->GetChild(k) == section) index = k;
        }
        // Must come before the slot checks, which would otherwise be called with a negative index.
        if (index < 0) return {};
        // For section forces, levels 0 to 2 must be plain nodes and level 3 the force leaf. For
        // mode results the leaf type is itself RES_ITEM_MEMRESNODE, so there the type does not
        // distinguish the leaf from the levels above it.
        EXPECT_EQ(leaf ? row.leafType : RES_ITEM_MEMRESNODE, node->GetSlotType(index)) << "level " << i;
        EXPECT_EQ(step.section ? 0 : static_cast<int>(step.key), node->GetSlotID(index)) << "level " << i;
        // A section need not be last: in the traffic path, level 3 expects ID 0 and Data 0.5, and
        // levels 4 and 5 expect IDs 2 and 12 with Data 0.
        EXPECT_DOUBLE_EQ(step.section ? step.key : 0.0, node->GetSlotData(index)) << "level " << i;
        if (leaf) {
            // A leaf with its own node must have exactly one slot. For a block leaf the record
            // lies in the parent's block, so there is no separate node to count.
            if (!node->IsBlockLeaf(index)) {
                EXPECT_EQ(1, node->GetChild(index)->GetSize());
            }
            return {node, index};
        }
        // Goes one level down; a null child ends the loop through its condition.
        node = node->GetChild(index);
    }
    // Reached when the kind node or a child on the way is null, or the path is empty; a leaf that
    // was found has already returned from inside the loop.
    return {};
}

// Uses two kinds of store: a fresh one per row shows that a write touches nothing but its own
// kind, and a shared one shows that the rows do not disturb each other.
TEST(MemResKindTable, EveryContentIsFiledUnderItsKindAndReadBack) {
    const std::vector<KindCase> rows = KindCases();
    CMemResBase all(nullptr);
    for (const KindCase& row : rows) {
        SCOPED_TRACE(row.content);
        // Alone in a store: the path, and only the row's own kind answers.
        CMemResBase alone(nullptr);
        // ASSERT, because after a failed write the path and read-back checks would only repeat the
        // same failure.
        ASSERT_EQ(1, row.write(alone));
        const LeafAt leaf = FollowPath(alone, row);
        ASSERT_NE(nullptr, leaf.parent);
        EXPECT_TRUE(leaf.parent->HoldsRecord(leaf.slot));
        EXPECT_EQ(1, row.readBack(alone));
        for (int k = 0; k < CMemResBase::kKindCount; ++k)
            EXPECT_EQ(k == row.kind ? 1 : 0, alone.AnyResultsByType(k)) << "kind " << k;
        // Each kind node is used without a null check, so this also relies on a new store already
        // having all of them. The row's own node has one child, since a single write creates a
        // single first-level key.
        for (int k = 0; k < CMemResBase::kKindCount; ++k)
            EXPECT_EQ(k == row.kindNode ? 1 : 0, alone.GetRootNode()->GetChildByID(k)->GetSize()) << "kind node " << k;
        // Fills the shared store. Its read-back waits for a second loop, since only after the last
        // write can a later row have overwritten an earlier one.
        ASSERT_EQ(1, row.write(all));
    }
    // Together in one store nothing has overwritten anything.
    for (const KindCase& row : rows) {
        SCOPED_TRACE(row.content);
        EXPECT_EQ(1, row.readBack(all));
        const LeafAt leaf = FollowPath(all, row);
        ASSERT_NE(nullptr, leaf.parent);
    }
}

// The record-access operations: actions 5 and 6 write where the direct operation with the fixed
// code (or the caller's) reads, action 0 reads it back, action 99 does nothing.
TEST(MemResKindTable, RecordAccessOperationsFileUnderTheirCodes) {
    // access runs the operation under test and also checks the record it leaves; direct asks the
    // store by explicit keys. Most direct calls pass null for the record, so they test only that
    // something is filed there.
    struct Row {
        const char* operation;
        int kind;
        std::function<int(CMemResBase&, int action)> access;
        std::function<int(const CMemResBase&)> direct;
    };
    // Only the third component is set, and a default record is used for reading, so finding 0.004
    // shows that the read filled it.
    static const CDisplace d(3, 1, 21, 0.0, 0.0, 0.004, 0.0, 0.0, 0.0);
    const std::vector<Row> rows = {
        {"NodeDisplaceInBase", 0,
         [](CMemResBase& s, int a) {
             CDisplace io = a == 0 ? CDisplace() : d;
             return s.NodeDisplaceInBase(0, a, 1, 21, 11, 3, &io) && io.GetUz() == 0.004;
         },
         [](const CMemResBase& s) { return s.GetDisplace(11, 3, 21, nullptr); }},
        {"SectionForceInBase", 1,
         [](CMemResBase& s, int a) {
             int ls = a == 0 ? 0 : 2, lt = a == 0 ? 0 : 4;
             double f[6] = {};
             if (a != 0) std::copy(kSix, kSix + 6, f);
             // The operation takes element, x/L, code and number, while the direct call takes
             // code, number, element and x/L: 22, 0.5, 15, 3 here is 15, 3, 22, 0.5 there.
             return s.SectionForceInBase(0, a, 1, 22, 0.5, 15, 3, ls, lt, f) && f[5] == kSix[5] && ls == 2 &&
                    lt == 4;
         },
         [](const CMemResBase& s) {
             int ls = 0, lt = 0;
             return s.GetForce(15, 3, 22, 0.5, ls, lt, nullptr);
         }},
        {"NodeReactionInBase", 2,
         [](CMemResBase& s, int a) {
             double r[6] = {};
             if (a != 0) std::copy(kSix, kSix + 6, r);
             return s.NodeReactionInBase(0, a, 1, 23, 2, 3, r) && r[2] == kSix[2];
         },
         [](const CMemResBase& s) { return s.GetReaction(2, 3, 23, nullptr); }},
        {"EigenModeDisplInBase", 4,
         [](CMemResBase& s, int a) {
             CDisplace io = a == 0 ? CDisplace() : d;
             return s.EigenModeDisplInBase(0, a, 1, 2, 3, 21, &io) && io.GetUz() == 0.004;
         },
         [](const CMemResBase& s) { return s.GetEigenModeDisplace(1, 2, 3, 21, nullptr); }},
        {"BucklingModeDisplInBase", 5,
         [](CMemResBase& s, int a) {
             CDisplace io = a == 0 ? CDisplace() : d;
             return s.BucklingModeDisplInBase(0, a, 1, 2, 3, 21, &io) && io.GetUz() == 0.004;
         },
         [](const CMemResBase& s) { return s.GetBucklingModeDisplace(1, 2, 3, 21, nullptr); }},
        {"TrafTrackPosResInBase", 11,
         [](CMemResBase& s, int a) {
             std::string io = a == 0 ? "" : "Pos 1";
             return s.TrafTrackPosResInBase(0, a, 1, 22, 0.5, 101, 2, 12, &io) && io == "Pos 1";
         },
         [](const CMemResBase& s) { return s.GetTrafTrackPosRes(1, 101, 22, 0.5, 2, 12, nullptr); }},
        {"NodeAccelInBase", 6,
         [](CMemResBase& s, int a) {
             CNodeAccel io = a == 0 ? CNodeAccel() : CNodeAccel(3, 1, 21, 0, 0, 9.5, 0, 0, 0);
             return s.NodeAccelInBase(0, a, 1, 21, 1, 3, &io) && io.GetAccUz() == 9.5;
         },
         [](const CMemResBase& s) { return s.GetNodeAccel(1, 3, 21, nullptr); }},
        {"SectResInBase", 10,
         [](CMemResBase& s, int a) {
             CSectionRes io;
             if (a != 0) io.SetKappa(2.5);
             return s.SectResInBase(0, a, 1, 22, 0.5, 12, 3, &io) && io.GetKappa() == 2.5;
         },
         [](const CMemResBase& s) { return s.GetSectionRes<CSectionRes>(12, 3, 22, 0.5, nullptr); }},
        {"GovSortCombInBase", 12,
         [](CMemResBase& s, int a) {
             int v[20] = {};
             // Sets only the last of the twenty values, so a transfer that stops short would lose
             // the 77.
             if (a != 0) v[19] = 77;
             // The caller passes no code here; the direct read below finds the values under the
             // fixed code 41.
             return s.GovSortCombInBase(0, a, 1, 22, 0.5, 6, v) && v[19] == 77;
         },
         [](const CMemResBase& s) { return s.GetGovSortComb(41, 6, 22, 0.5, nullptr); }},
        {"LoadcaseModeResInBase", 6,
         [](CMemResBase& s, int a) {
             CModeRes io = a == 0 ? CModeRes(4, 0) : CModeRes(4, 1);
             // Here 7 is the load case and 2 the model; the direct call names them the other way
             // round, as 2, 7.
             return s.LoadcaseModeResInBase(0, a, 1, 7, 2, &io) && io.GetResType() == 1;
         },
         [](const CMemResBase& s) {
             // A real record instead of null, made with the mode number 4 that was written.
             CModeRes io(4, 0);
             return s.GetModeRes(1, 2, 7, &io);
         }},
    };
    for (const Row& row : rows) {
        // Both write actions get their own empty store, so action 6 cannot pass on what action 5
        // left behind.
        for (int write : {5, 6}) {
            SCOPED_TRACE(std::string(row.operation) + " action " + std::to_string(write));
            CMemResBase store(nullptr);
            // Unsupported actions come first, while the store is empty, so that the kind check
            // after them would reveal anything they had filed.
            EXPECT_EQ(0, row.access(store, 99));
            EXPECT_EQ(0, row.access(store, 3));
            EXPECT_EQ(0, store.AnyResultsByType(row.kind));
            EXPECT_EQ(0, row.access(store, 0)) << "nothing to read yet";
            EXPECT_EQ(1, row.access(store, write));
            EXPECT_EQ(1, row.direct(store)) << "filed under the operation's code";
            // The access lambda now starts from an empty record, so a result of 1 needs both a
            // successful read and the right value.
            EXPECT_EQ(1, row.access(store, 0));
            EXPECT_EQ(1, store.AnyResultsByType(row.kind));
        }
    }
}

// Node accelerations (code, load case, node) and mode results (code, model, load case) share kind 6
// and code 1; with model = load case and load case = node their keys are the same numbers.
TEST(MemResKindTable, AccelerationsAndModeResultsWithCollidingNumbersBothReadBack) {
    // Both orders are needed: if the two shared a leaf, only the one written first would be lost.
    for (bool accelFirst : {true, false}) {
        SCOPED_TRACE(accelFirst ? "acceleration written first" : "mode result written first");
        CMemResBase store(nullptr);
        // Load case 4 and node 7 give the keys 1, 4, 7. The mode result below has model 4 and load
        // case 7, hence 1, 4, 7 again; only the kind node keeps them apart.
        CNodeAccel accel(4, 1, 7, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0);
        CModeRes mode(9, 2);
        auto writeAccel = [&] { return store.NodeAccelInBase(0, 5, 1, 7, 1, 4, &accel); };
        auto writeMode = [&] { return store.LoadcaseModeResInBase(0, 5, 1, 7, 4, &mode); };
        ASSERT_EQ(1, accelFirst ? writeAccel() : writeMode());
        ASSERT_EQ(1, accelFirst ? writeMode() : writeAccel());

        CNodeAccel accelBack;
        ASSERT_EQ(1, store.GetNodeAccel(1, 4, 7, &accelBack));
        EXPECT_DOUBLE_EQ(0.5, accelBack.GetAccUx());
        EXPECT_EQ(7, accelBack.GetNodeNo());
        CModeRes modeBack(9, 0);
        ASSERT_EQ(1, store.GetModeRes(1, 4, 7, &modeBack));
        EXPECT_EQ(9, modeBack.GetEigenModeNo());
        EXPECT_EQ(2, modeBack.GetResType());
    }
    // Mode results alone still count as results of kind 6.
    CMemResBase store(nullptr);
    CModeRes mode(1, 1);
    store.SetModeRes(1, 4, 7, &mode);
    EXPECT_EQ(1, store.AnyResultsByType(6));
    // Filled with nines so that an untouched record can be told from one that was reset to zero.
    CNodeAccel none(9, 9, 9, 9, 9, 9, 9, 9, 9);
    EXPECT_EQ(0, store.GetNodeAccel(1, 4, 7, &none));
    EXPECT_EQ(9, none.GetNodeNo()) << "a missing path leaves the record untouched";
    // Clearing must also empty the mode results, which lie under another node than the kind they
    // answer to.
    store.Clear();
    EXPECT_EQ(0, store.GetModeRes(1, 4, 7, nullptr));
    EXPECT_EQ(0, store.AnyResultsByType(6));
}

// Binary mode keeps line ends as they are, so the dump is compared byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One dump is of a new store, the other of a store holding every row of KindCases. Changing a key
// or value in those rows therefore also changes the second golden text.
TEST(MemResKindTable, DumpEqualsGoldenText) {
    struct Row {
        const char* golden;
        bool filled;
    } rows[] = {{"memres_dump_fresh.txt", false}, {"memres_dump_every_kind.txt", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.golden);
        CMemResBase store(nullptr);
        if (row.filled) {
            for (const KindCase& kind : KindCases()) ASSERT_EQ(1, kind.write(store));
        }
        const std::string path = testing::TempDir() + row.golden;
        store.DumpContentToFile(path);
        const std::string golden = ReadFile(std::string(VEXA_TEST_DATA) + "/memres/" + row.golden);
        // Without this, a missing golden file and a dump that was never written would both read as
        // empty and compare equal.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(golden, ReadFile(path));
    }
}

}  // namespace
