// The result store's tree and its operations.
//
// Invariants of the tree:
//  1. The root (type 99, ID 0) holds exactly fourteen kind nodes, IDs 0..13 ascending; they are made
//     by the constructor and never removed (Clear and the deletion families empty below them).
//  2. Below a kind node every integer key level is kept in ascending ID order (CMemResNode::AddChild
//     mode 1, used by Walk); section levels keep their first-insertion order (Walk appends). A node
//     knows whether its slots are all nodes in ascending ID order (m_IdSorted) and then finds and
//     places children by bisection; otherwise it walks them.
//  3. A leaf has at most one slot; its payload type follows the kind (see the Set operations). A Get
//     that meets a leaf without a payload of the expected type resets its outputs and returns 0.
//  4. Every Set stores a copy; nothing inside the tree is handed out except the root, a code node
//     (GetCodeResNode) and the stored section result given back by SetSectionRes.
#include "analysis/MemResBase.h"

#include <cmath>
#include <cstdio>

#include "analysis/Displace.h"
#include "analysis/Force.h"
#include "analysis/ModeRes.h"
#include "analysis/SortCombLine.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace {
// Two x/L closer than this are one section.
constexpr double kXoverLTolerance = 1e-5;

// Kinds touched by the deletion families that name codes.
const int kResultKinds[] = {0, 1, 2, 10};
// The codes of a sorted combination (21..32) and of a sorted-combination line (41..52).
constexpr int kSortCombFirstCode = 21;
constexpr int kSortLineFirstCode = 41;
// Both families run over offsets 0 to 11 from their first code, so the last codes are 21 + 11 = 32
// and 41 + 11 = 52. Changing this count changes the deletion families and the sort line search
// together.
constexpr int kRowCount = 12;
}  // namespace

// --- CMemResNode ---------------------------------------------------------------------------------

CMemResNode::CMemResNode(int type) : m_Type(type) {}

// With size 0 the node starts as a branch without children. With a positive size it starts with
// that many empty slots, so a fresh leaf already reports GetSize() 1 although it holds no payload
// yet.
CMemResNode::CMemResNode(int type, int id, double data, int size) : m_ID(id), m_Data(data), m_Type(type) {
    if (size > 0) {
        m_Slots.resize(static_cast<size_t>(size));
        // The bisections dereference GetChild(mid) without a null test, so the flag must be off
        // whenever a slot may be empty or hold something other than a node.
        m_IdSorted = false;  // empty slots are not nodes
    }
}

CMemResNode::~CMemResNode() { Clear(); }

// Null means either an index out of range or an empty slot. The item stays owned by its slot.
CMemResItem* CMemResNode::GetItem(int i) const {
    if (i < 0 || i >= GetSize()) return nullptr;
    return m_Slots[static_cast<size_t>(i)].get();
}

// The cast yields null for a bad index, for an empty slot and for a payload item, which is why the
// loops over children test each result before using it.
CMemResNode* CMemResNode::GetChild(int i) const { return dynamic_cast<CMemResNode*>(GetItem(i)); }

// In modes 0 and 1 the node takes ownership of the raw pointer and returns the slot index. For a
// null child or any other mode it returns -1 and takes nothing, so the pointer stays with the
// caller.
int CMemResNode::AddChild(CMemResNode* child, int mode) {
    if (!child) return -1;
    if (mode == 0) {
        if (!m_Slots.empty()) {
            const CMemResNode* last = GetChild(GetSize() - 1);
            // Equal IDs keep the flag set. Sections appended by Walk all have ID 0, so their
            // parent still counts as ID-sorted although their x values follow no order. A last
            // slot that is not a node turns the flag off for good, until Clear.
            if (!last || last->GetID() > child->GetID()) m_IdSorted = false;
        }
        m_Slots.emplace_back(child);
        return GetSize() - 1;
    }
    if (mode == 1) {
        int index = GetSize();
        if (m_IdSorted) {
            // The first child with a greater ID, by bisection.
            int lo = 0, hi = GetSize();
            // Because the test is strictly greater, a child with an ID already present goes after
            // its equals. With IDs 1, 3, 3, 7 and a new 3, mid is 2 and lo becomes 3, then mid is
            // 3 and hi becomes 3, so the new child lands at index 3, just before 7.
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (GetChild(mid)->GetID() > child->GetID())
                    hi = mid;
                else
                    lo = mid + 1;
            }
            index = lo;
        } else {
            // Slots that are not nodes cannot be compared and are passed over. If no greater ID
            // turns up, index keeps its starting value and the child goes to the end.
            for (int i = 0; i < GetSize(); ++i) {
                const CMemResNode* node = GetChild(i);
                if (node && node->GetID() > child->GetID()) {
                    index = i;
                    break;
                }
            }
        }
        // The insertion shifts later children up by one, so slot indexes taken earlier no longer
        // match. Node pointers remain valid, since the slots move the owning pointers and not the
        // nodes.
        m_Slots.insert(m_Slots.begin() + index, std::unique_ptr<CMemResItem>(child));
        return index;
    }
    return -1;
}

// Both branches return the first child with the ID, or null. The bisection looks for the first ID
// not below the wanted one: with 2, 5, 9 and a search for 6 it ends at index 2, finds 9 there and
// returns null. A search for 10 ends at index 3, past the last child, which the size test catches.
CMemResNode* CMemResNode::GetChildByID(int id) const {
    if (m_IdSorted) {
        int lo = 0, hi = GetSize();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (GetChild(mid)->GetID() < id)
                lo = mid + 1;
            else
                hi = mid;
        }
        CMemResNode* node = lo < GetSize() ? GetChild(lo) : nullptr;
        return node && node->GetID() == id ? node : nullptr;
    }
    for (int i = 0; i < GetSize(); ++i) {
        CMemResNode* node = GetChild(i);
        if (node && node->GetID() == id) return node;
    }
    return nullptr;
}

// The scan is linear because sections are not ordered by x, and the first match in insertion order
// wins. A stored 0.5 answers to 0.500004 but not to 0.50002. With 0.5 and 0.500015 both stored,
// 0.500008 is within tolerance of both and gives whichever was inserted first.
CMemResNode* CMemResNode::GetChildByData(double x) const {
    for (int i = 0; i < GetSize(); ++i) {
        CMemResNode* node = GetChild(i);
        if (node && std::fabs(node->GetData() - x) < kXoverLTolerance) return node;
    }
    return nullptr;
}

// The order in which the children are deleted is not observable.
void CMemResNode::Clear() {
    // Destroying the owning slots deletes the whole subtree, so every pointer to a node or payload
    // below this one is invalid afterwards.
    m_Slots.clear();
    // An empty list is trivially sorted. Resetting the flag lets a node that lost its order use
    // bisection again when it is refilled.
    m_IdSorted = true;
}

// Removing a slot destroys its item and moves the later ones down by one, so a loop that removes
// while iterating has to run backwards. Taking one out cannot disturb an ascending order, so the
// flag needs no change.
void CMemResNode::RemoveAt(int i) {
    if (i < 0 || i >= GetSize()) return;
    m_Slots.erase(m_Slots.begin() + i);
}

void CMemResNode::SetPayloadItem(std::unique_ptr<CMemResItem> item) {
    // A leaf has no slot left after Clear or RemoveAt(0), so the slot is made again before the
    // assignment. This is what allows an emptied leaf to be written a second time.
    if (m_Slots.empty()) m_Slots.resize(1);
    // The previous payload is destroyed here, and pointers obtained from it earlier go with it.
    m_Slots[0] = std::move(item);
    m_IdSorted = false;  // slot 0 no longer holds a node
}

// --- CMemResBase: construction and paths ---------------------------------------------------------

CMemResBase::CMemResBase(CStructure* structure)
    : m_Root(std::make_unique<CMemResNode>(RES_ITEM_MEMRESNODE)), m_Structure(structure) {
    // All kinds are made up front because Walk creates key levels but never a kind node. A kind
    // outside this range therefore gives a null node, even for a write.
    for (int kind = 0; kind < kKindCount; ++kind)
        m_Root->AddChild(new CMemResNode(RES_ITEM_MEMRESNODE, kind, 0.0, 0), 1);
}

CMemResBase::~CMemResBase() = default;

// Null means that the kind does not exist or that nothing was ever stored under the code. The node
// belongs to the tree: ClearCodeInResultKinds empties it but keeps it, while Clear and
// DeleteAllSpesResults destroy it.
CMemResNode* CMemResBase::GetCodeResNode(int kind, int code) const {
    CMemResNode* kindNode = m_Root->GetChildByID(kind);
    return kindNode ? kindNode->GetChildByID(code) : nullptr;
}

// Follows one key per level from the kind node and stops at the first missing one, or creates it
// when asked. Writing a force with code 1, number 5, element 12 and x/L 0.5 yields kind, 1, 5, 12
// and a leaf at 0.5. The method is const because it does not change the root pointer, yet with
// create set it does change the tree. Without create, leafType is unused, so the Get operations
// pass 0.
CMemResNode* CMemResBase::Walk(int kind, const Key* keys, int count, int leafType, bool create) const {
    CMemResNode* node = m_Root->GetChildByID(kind);
    for (int level = 0; node && level < count; ++level) {
        const Key& key = keys[level];
        const bool leaf = level == count - 1;
        // A section key matches within the tolerance, so a write at 0.500004 after one at 0.5
        // reaches the same node and replaces its payload. The node keeps the x value it was
        // created with.
        CMemResNode* next = key.section ? node->GetChildByData(key.x) : node->GetChildByID(key.id);
        if (!next && create) {
            const int type = leaf ? leafType : RES_ITEM_MEMRESNODE;
            // A node uses only one of its two key fields: sections carry x with ID 0, and integer
            // levels carry the ID with x 0.0. Only the last level gets leafType and one empty
            // slot; the levels above start without slots.
            next = new CMemResNode(type, key.section ? 0 : key.id, key.section ? key.x : 0.0, leaf ? 1 : 0);
            // Sections are appended, since their shared ID 0 says nothing about order. Integer
            // levels go in by ID, which keeps the bisection in GetChildByID available for the next
            // lookup.
            node->AddChild(next, key.section ? 0 : 1);
        }
        node = next;
    }
    return node;
}

// The leaf returned may be empty, either because it was just created or because DeleteSectRes took
// its payload, so a non-null result does not prove that a section result exists.
CMemResNode* CMemResBase::SectionResLeaf(int code, int number, int element, double xOverL, bool create) const {
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, element, 0.0}, {true, 0, xOverL}};
    return Walk(RES_ITEM_SECTION_RES, keys, 4, RES_ITEM_SECTION_RES, create);
}

namespace {
// The type deduced here is the one the matching Get has to ask for. SetForce, for example, builds
// a CMemResForce first because GetForce looks for exactly that type.
template <class T>
void Store(CMemResNode* leaf, const T& value) {
    leaf->SetPayloadItem(std::make_unique<CMemResValue<T>>(value));
}
}  // namespace

// --- direct access -------------------------------------------------------------------------------

int CMemResBase::SetDisplace(int code, int number, int node, const CDisplace* displace) {
    // Testing the input before Walk matters: a null record must not leave a new, empty path behind
    // in the tree. The other Set operations do the same.
    if (!displace) return 0;
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, node, 0.0}};
    CMemResNode* leaf = Walk(RES_ITEM_DISPLACEMENTS, keys, 3, RES_ITEM_DISPLACEMENTS, true);
    if (!leaf) return 0;
    Store(leaf, *displace);
    return 1;
}

// Returns 1 only when a displacement is held. The output may be null, which turns the call into a
// presence test.
int CMemResBase::GetDisplace(int code, int number, int node, CDisplace* displace) const {
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, node, 0.0}};
    const CMemResNode* leaf = Walk(RES_ITEM_DISPLACEMENTS, keys, 3, 0, false);
    if (!leaf) return 0;
    const CDisplace* held = leaf->GetPayload<CDisplace>();
    // This line is reached only when the leaf exists. If the path is missing, the output is left
    // as the caller had it; if the leaf is empty, Copy is still called, with a null source. Both
    // cases return 0.
    if (displace) displace->Copy(held);
    return held ? 1 : 0;
}

// The two reference parameters are only read here; they are references because SectionForceInBase
// passes the same variables to SetForce and GetForce. The forces array must hold at least six
// values.
int CMemResBase::SetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                          const double* forces) {
    if (!forces) return 0;
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, element, 0.0}, {true, 0, xOverL}};
    CMemResNode* leaf = Walk(RES_ITEM_SECT_FORCE, keys, 4, RES_ITEM_SECT_FORCE, true);
    if (!leaf) return 0;
    CMemResForce value{};
    for (int i = 0; i < 6; ++i) value[static_cast<size_t>(i)] = forces[i];
    // The two integers travel in the same array as the six forces, as slots 6 and 7. Limit state 2
    // and long-term number 4 are stored as 2.0 and 4.0, and a double holds any 32-bit int exactly,
    // so the casts in GetForce restore them unchanged.
    value[6] = static_cast<double>(limitState);
    value[7] = static_cast<double>(longTermNo);
    Store(leaf, value);
    return 1;
}

int CMemResBase::GetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                          double* forces) const {
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, element, 0.0}, {true, 0, xOverL}};
    const CMemResNode* leaf = Walk(RES_ITEM_SECT_FORCE, keys, 4, 0, false);
    // With no leaf at all, none of the outputs is written, so callers must not rely on them after
    // a 0 unless they set them beforehand.
    if (!leaf) return 0;
    const CMemResForce* held = leaf->GetPayload<CMemResForce>();
    if (!held) {
        if (forces)
            for (int i = 0; i < 6; ++i) forces[i] = 0.0;
        limitState = 0;
        // An empty leaf gives -1 here and not 0, so that the value differs from a stored long-term
        // number of 0.
        longTermNo = -1;
        return 0;
    }
    if (forces)
        for (int i = 0; i < 6; ++i) forces[i] = (*held)[static_cast<size_t>(i)];
    limitState = static_cast<int>((*held)[6]);
    longTermNo = static_cast<int>((*held)[7]);
    return 1;
}

int CMemResBase::SetReaction(int code, int number, int node, const double* values) {
    if (!values) return 0;
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, node, 0.0}};
    CMemResNode* leaf = Walk(RES_ITEM_SUPPORT_REACT, keys, 3, RES_ITEM_SUPPORT_REACT, true);
    if (!leaf) return 0;
    CMemResReaction value{};
    for (int i = 0; i < 6; ++i) value[static_cast<size_t>(i)] = values[i];
    Store(leaf, value);
    return 1;
}

int CMemResBase::GetReaction(int code, int number, int node, double* values) const {
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, node, 0.0}};
    const CMemResNode* leaf = Walk(RES_ITEM_SUPPORT_REACT, keys, 3, 0, false);
    if (!leaf) return 0;
    const CMemResReaction* held = leaf->GetPayload<CMemResReaction>();
    // An empty leaf fills the six values with zeros and still returns 0, so only the return value
    // tells a reaction of zero from none.
    if (values)
        for (int i = 0; i < 6; ++i) values[i] = held ? (*held)[static_cast<size_t>(i)] : 0.0;
    return held ? 1 : 0;
}

int CMemResBase::SetEigenModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace) {
    if (!displace) return 0;
    // Mode shapes need one integer key more than static displacements: the mode number sits
    // between the model and the node. The list retrieval relies on this, because all nodes of one
    // mode are then children of a single mode node.
    const Key keys[] = {{false, code, 0.0}, {false, modelNo, 0.0}, {false, modeNo, 0.0}, {false, node, 0.0}};
    CMemResNode* leaf = Walk(RES_ITEM_EIGEN_MODES, keys, 4, RES_ITEM_EIGEN_MODES, true);
    if (!leaf) return 0;
    Store(leaf, *displace);
    return 1;
}

int CMemResBase::GetEigenModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const {
    const Key keys[] = {{false, code, 0.0}, {false, modelNo, 0.0}, {false, modeNo, 0.0}, {false, node, 0.0}};
    const CMemResNode* leaf = Walk(RES_ITEM_EIGEN_MODES, keys, 4, 0, false);
    if (!leaf) return 0;
    const CDisplace* held = leaf->GetPayload<CDisplace>();
    if (displace) displace->Copy(held);
    return held ? 1 : 0;
}

int CMemResBase::SetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace) {
    if (!displace) return 0;
    const Key keys[] = {{false, code, 0.0}, {false, modelNo, 0.0}, {false, modeNo, 0.0}, {false, node, 0.0}};
    CMemResNode* leaf = Walk(RES_ITEM_BUCKLING_MODES, keys, 4, RES_ITEM_EIGEN_MODES, true);
    if (!leaf) return 0;
    Store(leaf, *displace);
    return 1;
}

int CMemResBase::GetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const {
    const Key keys[] = {{false, code, 0.0}, {false, modelNo, 0.0}, {false, modeNo, 0.0}, {false, node, 0.0}};
    const CMemResNode* leaf = Walk(RES_ITEM_BUCKLING_MODES, keys, 4, 0, false);
    if (!leaf) return 0;
    const CDisplace* held = leaf->GetPayload<CDisplace>();
    if (displace) displace->Copy(held);
    return held ? 1 : 0;
}

int CMemResBase::SetNodeAccel(int code, int number, int node, const CNodeAccel* accel) {
    if (!accel) return 0;
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, node, 0.0}};
    CMemResNode* leaf = Walk(RES_ITEM_ACCELRATIONS, keys, 3, RES_ITEM_EIGEN_MODES, true);
    if (!leaf) return 0;
    Store(leaf, *accel);
    return 1;
}

int CMemResBase::GetNodeAccel(int code, int number, int node, CNodeAccel* accel) const {
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, node, 0.0}};
    const CMemResNode* leaf = Walk(RES_ITEM_ACCELRATIONS, keys, 3, 0, false);
    if (!leaf) return 0;
    const CNodeAccel* held = leaf->GetPayload<CNodeAccel>();
    // The reset uses a default-constructed record, so an empty leaf does not leave values from an
    // earlier call in the output.
    if (accel) *accel = held ? *held : CNodeAccel();
    return held ? 1 : 0;
}

int CMemResBase::SetModeRes(int code, int modelNo, int loadcaseNo, const CModeRes* modeRes) {
    if (!modeRes) return 0;
    // This path has the same kind and the same number of keys as the one for node accelerations.
    // What tells the two records apart is the payload type that the Get asks for, not the path.
    const Key keys[] = {{false, code, 0.0}, {false, modelNo, 0.0}, {false, loadcaseNo, 0.0}};
    CMemResNode* leaf = Walk(RES_ITEM_ACCELRATIONS, keys, 3, RES_ITEM_MEMRESNODE, true);
    if (!leaf) return 0;
    Store(leaf, *modeRes);
    return 1;
}

int CMemResBase::GetModeRes(int code, int modelNo, int loadcaseNo, CModeRes* modeRes) const {
    const Key keys[] = {{false, code, 0.0}, {false, modelNo, 0.0}, {false, loadcaseNo, 0.0}};
    const CMemResNode* leaf = Walk(RES_ITEM_ACCELRATIONS, keys, 3, 0, false);
    if (!leaf) return 0;
    const CModeRes* held = leaf->GetPayload<CModeRes>();
    if (modeRes) modeRes->Copy(held);
    return held ? 1 : 0;
}

int CMemResBase::SetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo, int extreme,
                                    const std::string* text) {
    if (!text) return 0;
    // Here the section key sits in the middle of the path, so the section node is a branch with
    // track numbers below it and the extremes are the leaves. With six keys this is the deepest
    // path in the store.
    const Key keys[] = {{false, code, 0.0},   {false, trafLoadNo, 0.0}, {false, element, 0.0},
                        {true, 0, xOverL},    {false, trackNo, 0.0},    {false, extreme, 0.0}};
    CMemResNode* leaf = Walk(RES_ITEM_TRAF_TRACK_POS, keys, 6, RES_ITEM_TRAF_TRACK_POS, true);
    if (!leaf) return 0;
    Store(leaf, *text);
    return 1;
}

int CMemResBase::GetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo,
                                    int extreme, std::string* text) const {
    const Key keys[] = {{false, code, 0.0},   {false, trafLoadNo, 0.0}, {false, element, 0.0},
                        {true, 0, xOverL},    {false, trackNo, 0.0},    {false, extreme, 0.0}};
    const CMemResNode* leaf = Walk(RES_ITEM_TRAF_TRACK_POS, keys, 6, 0, false);
    if (!leaf) return 0;
    const std::string* held = leaf->GetPayload<std::string>();
    if (text) *text = held ? *held : std::string();
    return held ? 1 : 0;
}

int CMemResBase::SetGovSortComb(int code, int number, int element, double xOverL, const int* values) {
    if (!values) return 0;
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, element, 0.0}, {true, 0, xOverL}};
    CMemResNode* leaf = Walk(RES_ITEM_GOV_SORT_COMB, keys, 4, RES_ITEM_GOV_SORT_COMB, true);
    if (!leaf) return 0;
    CMemResGovSortComb value{};
    // The count is fixed, so the caller's array must hold at least 20 integers, here and in
    // GetGovSortComb.
    for (int i = 0; i < 20; ++i) value[static_cast<size_t>(i)] = values[i];
    Store(leaf, value);
    return 1;
}

int CMemResBase::GetGovSortComb(int code, int number, int element, double xOverL, int* values) const {
    const Key keys[] = {{false, code, 0.0}, {false, number, 0.0}, {false, element, 0.0}, {true, 0, xOverL}};
    const CMemResNode* leaf = Walk(RES_ITEM_GOV_SORT_COMB, keys, 4, 0, false);
    if (!leaf) return 0;
    const CMemResGovSortComb* held = leaf->GetPayload<CMemResGovSortComb>();
    if (values)
        for (int i = 0; i < 20; ++i) values[i] = held ? (*held)[static_cast<size_t>(i)] : 0;
    return held ? 1 : 0;
}

// --- record-access convention --------------------------------------------------------------------

namespace {
// Actions 5 and 6 are the same to this store: both create the path if needed and replace what is
// there. Action 0 reads, and the access methods below that use this test return 0 for any other
// action without touching their arguments.
bool IsWrite(int action) { return action == 5 || action == 6; }
}  // namespace

int CMemResBase::NodeDisplaceInBase(int, int action, int, int node, int code, int number, CDisplace* displace) {
    if (IsWrite(action)) return SetDisplace(code, number, node, displace);
    if (action == 0) return GetDisplace(code, number, node, displace);
    return 0;
}

int CMemResBase::SectionForceInBase(int, int action, int, int element, double xOverL, int code, int number,
                                    int& limitState, int& longTermNo, double* forces, int*, double*, double*) {
    // The limit state and long-term number are inputs on a write and outputs on a read. The
    // unnamed trailing pointers are neither read nor filled.
    if (IsWrite(action)) return SetForce(code, number, element, xOverL, limitState, longTermNo, forces);
    if (action == 0) return GetForce(code, number, element, xOverL, limitState, longTermNo, forces);
    return 0;
}

int CMemResBase::NodeReactionInBase(int, int action, int, int node, int code, int number, double* values) {
    if (IsWrite(action)) return SetReaction(code, number, node, values);
    if (action == 0) return GetReaction(code, number, node, values);
    return 0;
}

int CMemResBase::EigenModeDisplInBase(int, int action, int, int modelNo, int modeNo, int node,
                                      CDisplace* displace) {
    // The code level is fixed at 1 because this interface has no code argument. DeleteEigenModeRes
    // and RetrieveEigenModeDisplList look under the same code, so the three must change together.
    if (IsWrite(action)) return SetEigenModeDisplace(1, modelNo, modeNo, node, displace);
    if (action == 0) return GetEigenModeDisplace(1, modelNo, modeNo, node, displace);
    return 0;
}

int CMemResBase::BucklingModeDisplInBase(int, int action, int, int modelNo, int modeNo, int node,
                                         CDisplace* displace) {
    if (IsWrite(action)) return SetBucklingModeDisplace(1, modelNo, modeNo, node, displace);
    if (action == 0) return GetBucklingModeDisplace(1, modelNo, modeNo, node, displace);
    return 0;
}

int CMemResBase::TrafTrackPosResInBase(int, int action, int, int element, double xOverL, int trafLoadNo,
                                       int trackNo, int extreme, std::string* text) {
    // The argument order differs from this method's own list: the store wants the traffic load
    // number before the element. All of them are plain integers, so the compiler would not notice
    // a swap.
    if (IsWrite(action)) return SetTrafTrackPosRes(1, trafLoadNo, element, xOverL, trackNo, extreme, text);
    if (action == 0) return GetTrafTrackPosRes(1, trafLoadNo, element, xOverL, trackNo, extreme, text);
    return 0;
}

int CMemResBase::NodeAccelInBase(int, int action, int, int node, int code, int number, CNodeAccel* accel) {
    if (IsWrite(action)) return SetNodeAccel(code, number, node, accel);
    if (action == 0) return GetNodeAccel(code, number, node, accel);
    return 0;
}

int CMemResBase::GovSortCombInBase(int, int action, int, int element, double xOverL, int number, int* values) {
    // Records go under the first sort line code, 41, whatever the line; the number level alone
    // separates one line from another.
    if (IsWrite(action)) return SetGovSortComb(kSortLineFirstCode, number, element, xOverL, values);
    if (action == 0) return GetGovSortComb(kSortLineFirstCode, number, element, xOverL, values);
    return 0;
}

int CMemResBase::LoadcaseModeResInBase(int, int action, int, int loadcaseNo, int modelNo, CModeRes* modeRes) {
    // The model number goes before the load case number in the tree, the reverse of this method's
    // parameter order.
    if (IsWrite(action)) return SetModeRes(1, modelNo, loadcaseNo, modeRes);
    if (action == 0) return GetModeRes(1, modelNo, loadcaseNo, modeRes);
    return 0;
}

int CMemResBase::ModelElemResInBase(int, int action, int, int, CModelElemRes*) {
    if (action != 0 && action != 5 && action != 6 && action != 99)
        vx::MessageBox("Unsupported access code for result-handling!", "", vx::MB_OK | vx::MB_ICONERROR);
    return 1;
}

// --- presence ------------------------------------------------------------------------------------

int CMemResBase::AnyResults(int code, int number) const {
    // Searches kinds 0 to 2 and stops at the first payload. A code or number of 0 matches
    // everything, so (0, 7) asks for number 7 under any code. Nodes emptied by a deletion remain
    // in the tree, which is why payloads are tested and not just nodes.
    for (int kind = 0; kind <= 2; ++kind) {
        const CMemResNode* kindNode = m_Root->GetChildByID(kind);
        if (!kindNode) continue;
        for (int c = 0; c < kindNode->GetSize(); ++c) {
            const CMemResNode* codeNode = kindNode->GetChild(c);
            if (!codeNode || (code != 0 && codeNode->GetID() != code)) continue;
            for (int n = 0; n < codeNode->GetSize(); ++n) {
                const CMemResNode* numberNode = codeNode->GetChild(n);
                if (!numberNode || (number != 0 && numberNode->GetID() != number)) continue;
                for (int l = 0; l < numberNode->GetSize(); ++l) {
                    const CMemResNode* child = numberNode->GetChild(l);
                    if (!child) continue;
                    if (kind == 1) {
                        // Element nodes: look at their section leaves.
                        for (int s = 0; s < child->GetSize(); ++s) {
                            const CMemResNode* section = child->GetChild(s);
                            if (section && section->HasPayload()) return 1;
                        }
                    } else if (child->HasPayload()) {
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}

namespace {
// The depth counts the levels still to descend; at 0 the node itself is tested. The null test
// makes empty slots and payload items count as nothing found.
bool AnyPayloadAtDepth(const CMemResNode* node, int depth) {
    if (!node) return false;
    if (depth == 0) return node->HasPayload();
    for (int i = 0; i < node->GetSize(); ++i)
        if (AnyPayloadAtDepth(node->GetChild(i), depth - 1)) return true;
    return false;
}
}  // namespace

int CMemResBase::AnyResultsByType(int kind) const {
    // Kind 3, kind 13 and numbers outside the tree are answered with 0 before any search.
    if (kind > 12 || kind == 3 || kind < 0) return 0;
    const CMemResNode* kindNode = m_Root->GetChildByID(kind);
    if (!kindNode) return 0;
    int depth = 0;
    // The depth is the number of keys below the kind: three for code, number and node, four when a
    // section or a mode level is added, six for the track positions. It must follow the key arrays
    // of the Set operations, or the search would test branch nodes instead of leaves.
    switch (kind) {
        case 0: case 2: case 6: depth = 3; break;
        case 4: case 5: depth = 4; break;
        case 11: depth = 6; break;
        default: depth = 4; break;  // 1, 7, 8, 9, 10, 12
    }
    return AnyPayloadAtDepth(kindNode, depth) ? 1 : 0;
}

void CMemResBase::Clear(int) {
    // Only the content below the kind nodes goes; the kind nodes themselves stay, because Walk
    // cannot create them. Code nodes handed out earlier are destroyed.
    for (int i = 0; i < m_Root->GetSize(); ++i) {
        CMemResNode* kindNode = m_Root->GetChild(i);
        if (kindNode) kindNode->Clear();
    }
}

int CMemResBase::DeleteAllResults() {
    Clear(0);
    return 1;
}

// --- deletion families ---------------------------------------------------------------------------

void CMemResBase::ClearCodeInResultKinds(int code) {
    // The code node is emptied and not removed, so a pointer from GetCodeResNode stays usable. A
    // code that was never stored is passed over, and that is why the families built on this can
    // return 1 without finding anything.
    for (int kind : kResultKinds) {
        CMemResNode* codeNode = GetCodeResNode(kind, code);
        if (codeNode) codeNode->Clear();
    }
}

// Empties one load case under code 1 in kinds 0, 1, 2 and 10. The number node stays without
// children, so AnyResults no longer counts it, and other load cases keep their results.
int CMemResBase::DeleteCalcLoadcaseResults(int, int, int loadcaseNo) {
    for (int kind : kResultKinds) {
        CMemResNode* codeNode = GetCodeResNode(kind, 1);
        CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(loadcaseNo) : nullptr;
        if (numberNode) numberNode->Clear();
    }
    return 1;
}

int CMemResBase::DeleteAllCalcLoadcaseResults(int, int) {
    ClearCodeInResultKinds(1);
    return 1;
}

int CMemResBase::DeleteAllLoadcaseResults(int, int) {
    // Load case results lie under two codes, 1 and 11, the same pair that FindAndSortAllLoadcaseNo
    // reads. DeleteAllCalcLoadcaseResults clears only the first of them.
    ClearCodeInResultKinds(1);
    ClearCodeInResultKinds(11);
    return 1;
}

int CMemResBase::DeleteAllCalcLoadcombResults(int, int) {
    ClearCodeInResultKinds(2);
    ClearCodeInResultKinds(3);
    return 1;
}

int CMemResBase::DeleteAllCalcSortCombResults(int, int) {
    for (int r = 0; r < kRowCount; ++r) ClearCodeInResultKinds(kSortCombFirstCode + r);
    return 1;
}

int CMemResBase::DeleteAllCalcSortCombLineResults(int, int) {
    for (int r = 0; r < kRowCount; ++r) ClearCodeInResultKinds(kSortLineFirstCode + r);
    return 1;
}

int CMemResBase::DeleteAllCombResults(int, int) {
    // These are the combination codes outside the two twelve-code families. Codes 1 and 11 are
    // absent, so load case results survive this call.
    static const int kCodes[] = {2, 3, 12, 15, 16};
    for (int code : kCodes) ClearCodeInResultKinds(code);
    for (int r = 0; r < kRowCount; ++r) {
        ClearCodeInResultKinds(kSortCombFirstCode + r);
        ClearCodeInResultKinds(kSortLineFirstCode + r);
    }
    return 1;
}

int CMemResBase::DeleteAllSpesResults(const int* codes) {
    if (!codes) return 1;
    // The array has to end with a value of 0 or less, since no length is passed: {15, 16, 0}
    // removes two codes. The first such value ends the loop even if positive codes follow.
    for (const int* code = codes; *code > 0; ++code) {
        for (int kind : kResultKinds) {
            CMemResNode* kindNode = m_Root->GetChildByID(kind);
            if (!kindNode) continue;
            // RemoveAt shifts the later slots down, so the loop runs from the end and no child is
            // skipped. Unlike the other families this one removes the code node itself, so
            // pointers to it become invalid.
            for (int i = kindNode->GetSize() - 1; i >= 0; --i) {
                const CMemResNode* child = kindNode->GetChild(i);
                if (child && child->GetID() == *code) kindNode->RemoveAt(i);
            }
        }
    }
    return 1;
}

int CMemResBase::DeleteAllSectRes(int, int) {
    CMemResNode* kindNode = m_Root->GetChildByID(RES_ITEM_SECTION_RES);
    if (!kindNode) return 0;
    kindNode->Clear();
    return 1;
}

int CMemResBase::DeleteEigenModeRes(int, int, int modelNo) {
    CMemResNode* codeNode = GetCodeResNode(RES_ITEM_EIGEN_MODES, 1);
    CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(modelNo) : nullptr;
    // Returns 0 when the model never had modes stored. After a deletion the empty model node
    // remains, so a second call finds it and returns 1 again.
    if (!numberNode) return 0;
    numberNode->Clear();
    return 1;
}

int CMemResBase::DeleteBucklingModeRes(int, int, int modelNo) {
    CMemResNode* codeNode = GetCodeResNode(RES_ITEM_BUCKLING_MODES, 1);
    CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(modelNo) : nullptr;
    if (!numberNode) return 0;
    numberNode->Clear();
    return 1;
}

// Drops the section result at one element and x/L under every listed code and every number. It
// returns 1 even if there was nothing to drop.
int CMemResBase::DeleteSectRes(int, int, int element, double xOverL, int) {
    CMemResNode* kindNode = m_Root->GetChildByID(RES_ITEM_SECTION_RES);
    if (!kindNode) return 0;
    // Keep in this order: 1, 2, 3, 11, 12, 15, 16, 21..32, 41..52.
    std::vector<int> codes = {1, 2, 3, 11, 12, 15, 16};
    for (int r = 0; r < kRowCount; ++r) codes.push_back(kSortCombFirstCode + r);
    for (int r = 0; r < kRowCount; ++r) codes.push_back(kSortLineFirstCode + r);
    for (int code : codes) {
        CMemResNode* codeNode = kindNode->GetChildByID(code);
        if (!codeNode || codeNode->GetSize() == 0) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            CMemResNode* numberNode = codeNode->GetChild(n);
            if (!numberNode) continue;
            for (int e = 0; e < numberNode->GetSize(); ++e) {
                CMemResNode* elementNode = numberNode->GetChild(e);
                if (!elementNode || elementNode->GetID() != element) continue;
                for (int s = 0; s < elementNode->GetSize(); ++s) {
                    CMemResNode* section = elementNode->GetChild(s);
                    // Requiring a payload lets the scan go past an already emptied section within
                    // the tolerance and reach a filled one behind it.
                    if (section && std::fabs(section->GetData() - xOverL) < kXoverLTolerance &&
                        section->HasPayload()) {
                        section->RemoveAt(0);  // the section node stays, empty
                        // Leaves only the section loop, so at most one result is dropped per
                        // element node and the search goes on with the other numbers and codes.
                        break;
                    }
                }
            }
        }
    }
    return 1;
}

int CMemResBase::DeleteAllCharts(int, int) { return 1; }

// --- lists and arrays ----------------------------------------------------------------------------

int CMemResBase::RetrieveSectionForceList(int, int, int element, double xOverL, int code,
                                          std::vector<std::unique_ptr<CForce>>* list) const {
    // Every path returns 1, so the caller learns from the list whether anything was found. Records
    // are appended to what the list already holds, in ascending number order, and belong to the
    // list.
    if (!list) return 1;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_SECT_FORCE, code);
    if (!codeNode) return 1;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        if (!numberNode) continue;
        const CMemResNode* elementNode = numberNode->GetChildByID(element);
        if (!elementNode) continue;
        for (int s = 0; s < elementNode->GetSize(); ++s) {
            const CMemResNode* section = elementNode->GetChild(s);
            if (!section || std::fabs(section->GetData() - xOverL) >= kXoverLTolerance) continue;
            const CMemResForce* held = section->GetPayload<CMemResForce>();
            if (!held) continue;
            // The record gets the x/L that was asked for, not the stored one, which may differ
            // from it by less than the tolerance.
            auto force = std::make_unique<CForce>(numberNode->GetID(), element, xOverL);
            force->SetForces(held->data());
            force->SetCode(code);
            force->SetType(1);
            // Slots 6 and 7 hold the two integers that SetForce packed behind the forces, so they
            // are cast back and set separately.
            force->SetLimitState(static_cast<int>((*held)[6]));
            force->SetLongTermCombNo(static_cast<int>((*held)[7]));
            list->push_back(std::move(force));
        }
    }
    return 1;
}

namespace {
int RetrieveModeDispl(const CMemResNode* codeNode, int modelNo, int modeNo,
                      std::vector<std::unique_ptr<CDisplace>>* list, bool setNodeNo) {
    // A missing list or code node gives 0. A missing model or mode gives 1 with nothing appended,
    // so a return of 1 does not promise any displacements.
    if (!list || !codeNode) return 0;
    const CMemResNode* modelNode = codeNode->GetChildByID(modelNo);
    const CMemResNode* modeNode = modelNode ? modelNode->GetChildByID(modeNo) : nullptr;
    if (!modeNode) return 1;
    for (int i = 0; i < modeNode->GetSize(); ++i) {
        const CMemResNode* leaf = modeNode->GetChild(i);
        if (!leaf) continue;
        CDisplace* held = leaf->GetPayload<CDisplace>();
        if (!held) continue;
        // The node number is taken from the leaf's key. It is written into the stored record
        // before the copy is made, so this retrieval also updates the store although its caller is
        // const.
        if (setNodeNo) held->SetNodeNo(leaf->GetID());
        list->push_back(std::make_unique<CDisplace>(*held));
    }
    return 1;
}
}  // namespace

int CMemResBase::RetrieveEigenModeDisplList(int, int, int modelNo, int modeNo,
                                            std::vector<std::unique_ptr<CDisplace>>* list) const {
    return RetrieveModeDispl(GetCodeResNode(RES_ITEM_EIGEN_MODES, 1), modelNo, modeNo, list, true);
}

int CMemResBase::RetrieveBucklingModeDisplList(int, int, int modelNo, int modeNo,
                                               std::vector<std::unique_ptr<CDisplace>>* list) const {
    // With false, the node number of each copy is whatever the record carried when it was stored;
    // the eigenmode list takes it from the tree instead.
    return RetrieveModeDispl(GetCodeResNode(RES_ITEM_BUCKLING_MODES, 1), modelNo, modeNo, list, false);
}

// Rows are addressed by the stored number, not filled one after another. With numbers 2 and 5
// stored and rowCount 5, row 2 is filled, 5 is passed over and the result is 1. Each row needs
// room for six values, and rows without a result are left untouched, so the caller has to
// initialise them.
int CMemResBase::RetrieveTrafLoadULC(int, int, int element, double xOverL, int code, double** rows,
                                     int rowCount) const {
    if (!rows) return 0;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_SECT_FORCE, code);
    if (!codeNode || codeNode->GetSize() == 0) return 0;
    int count = 0;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        if (!numberNode) continue;
        const int number = numberNode->GetID();
        // A number without a row of the caller's is passed over rather than written out of bounds.
        if (number < 0 || number >= rowCount || !rows[number]) continue;
        const CMemResNode* elementNode = numberNode->GetChildByID(element);
        if (!elementNode) continue;
        for (int s = 0; s < elementNode->GetSize(); ++s) {
            const CMemResNode* section = elementNode->GetChild(s);
            if (!section || std::fabs(section->GetData() - xOverL) >= kXoverLTolerance) continue;
            const CMemResForce* held = section->GetPayload<CMemResForce>();
            if (!held) continue;
            for (int i = 0; i < 6; ++i) rows[number][i] = (*held)[static_cast<size_t>(i)];
            // Counts matching sections that hold a payload. If two sections of one number lie
            // within the tolerance, both are counted and the later one's values remain in the row.
            ++count;
        }
    }
    return count;
}

int CMemResBase::RetrieveTrafLoadULCDef(int, int, int node, int code, double** rows, int rowCount) const {
    if (!rows) return 0;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_DISPLACEMENTS, code);
    if (!codeNode) return 0;
    int count = 0;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        if (!numberNode) continue;
        const int number = numberNode->GetID();
        if (number < 0 || number >= rowCount || !rows[number]) continue;
        // A displacement has no section level, so the node key leads straight to the leaf and each
        // number adds at most one row to the count.
        const CMemResNode* leaf = numberNode->GetChildByID(node);
        const CDisplace* held = leaf ? leaf->GetPayload<CDisplace>() : nullptr;
        if (!held) continue;
        for (int i = 0; i < 6; ++i) rows[number][i] = held->GetDisp(i);
        ++count;
    }
    return count;
}

namespace {
// True when any element node of the number node has a section leaf holding a payload.
bool NumberHoldsForces(const CMemResNode* numberNode) {
    for (int e = 0; e < numberNode->GetSize(); ++e) {
        const CMemResNode* elementNode = numberNode->GetChild(e);
        if (!elementNode) continue;
        for (int s = 0; s < elementNode->GetSize(); ++s) {
            const CMemResNode* section = elementNode->GetChild(s);
            if (section && section->HasPayload()) return true;
        }
    }
    return false;
}

// Places a new record in an ascending list without duplicates; true when it went to the tail.
template <class T, class NoOf>
bool PlaceAscending(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> record, NoOf noOf) {
    // The list must already be ascending, because the scan stops at the first greater number. With
    // 2, 5, 9 in the list, a new 5 is dropped, a 7 goes before the 9, and both return false; a 12
    // goes to the end and returns true.
    const int no = noOf(*record);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (noOf(**it) == no) return false;  // the new record is dropped
        if (noOf(**it) > no) {
            // The insertion invalidates the iterator, so the function has to return straight after
            // it.
            list.insert(it, std::move(record));
            return false;
        }
    }
    list.push_back(std::move(record));
    return true;
}
}  // namespace

void CMemResBase::FindAndSortAllLoadcaseNo(int, int, std::vector<std::unique_ptr<CLoadcase>>* list) const {
    if (!list) return;
    const CMemResNode* kindNode = m_Root->GetChildByID(RES_ITEM_SECT_FORCE);
    if (!kindNode) return;
    // Both load case codes feed one list. A number found under 1 and again under 11 appears once,
    // since PlaceAscending drops the second.
    for (int code : {1, 11}) {
        const CMemResNode* codeNode = kindNode->GetChildByID(code);
        if (!codeNode) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            const CMemResNode* numberNode = codeNode->GetChild(n);
            // Deletions leave empty number nodes behind, so a node alone does not prove that the
            // load case has forces.
            if (!numberNode || !NumberHoldsForces(numberNode)) continue;
            PlaceAscending(*list, std::make_unique<CLoadcase>(numberNode->GetID(), "DB", 1),
                           [](const CLoadcase& lc) { return lc.GetLoadcaseNo(); });
        }
    }
}

void CMemResBase::FindAndSortAllSortLine(int, int, std::vector<std::unique_ptr<CSortCombLine>>* list,
                                         int max) const {
    if (!list) return;
    const CMemResNode* kindNode = m_Root->GetChildByID(RES_ITEM_SECT_FORCE);
    if (!kindNode) return;
    for (int r = 0; r < kRowCount; ++r) {
        const CMemResNode* codeNode = kindNode->GetChildByID(kSortLineFirstCode + r);
        if (!codeNode) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            const CMemResNode* numberNode = codeNode->GetChild(n);
            if (!numberNode || !NumberHoldsForces(numberNode)) continue;
            const bool atTail =
                PlaceAscending(*list, std::make_unique<CSortCombLine>(numberNode->GetID(), "DB"),
                               [](const CSortCombLine& l) { return l.GetSortCombLineNo(); });
            // The limit is tested only after a record went to the tail; a dropped duplicate or an
            // insertion further up does not end the search. Numbers under the twelve codes are
            // merged, so a line stored under several of them is listed once.
            if (atTail && static_cast<int>(list->size()) >= max) return;
        }
    }
}

// --- dump ----------------------------------------------------------------------------------------

namespace {
const char* ItemName(int type) {
    switch (type) {
        case RES_ITEM_MEMRESNODE: return "RES_ITEM_MEMRESNODE";
        case RES_ITEM_DISPLACEMENTS: return "RES_ITEM_DISPLACEMENTS";
        case RES_ITEM_SECT_FORCE: return "RES_ITEM_SECT_FORCE";
        case RES_ITEM_SUPPORT_REACT: return "RES_ITEM_SUPPORT_REACT";
        case RES_ITEM_EQULIBRIUM: return "RES_ITEM_EQULIBRIUM";
        case RES_ITEM_EIGEN_MODES: return "RES_ITEM_EIGEN_MODES";
        case RES_ITEM_BUCKLING_MODES: return "RES_ITEM_BUCKLING_MODES";
        case RES_ITEM_ACCELRATIONS: return "RES_ITEM_ACCELRATIONS";
        case RES_ITEM_STEEL_UR: return "RES_ITEM_STEEL_UR";
        case RES_ITEM_STEEL_STRESS: return "RES_ITEM_STEEL_STRESS";
        case RES_ITEM_SECTION_RES: return "RES_ITEM_SECTION_RES";
        case RES_ITEM_TRAF_TRACK_POS: return "RES_ITEM_TRAF_TRACK_POS";
        // Types 8, 12 and 13 have no item name of their own.
        default: return "RES_ITEM_UNNAMED";
    }
}

// Valid levels are 1 to 5, as level - 1 indexes the table of line formats. The indent is one step
// of three deeper than the level line above it: level 1 prints its line with 3 blanks and the node
// with 6.
void DumpLevel(std::FILE* file, const CMemResNode* parent, int level) {
    static const char* const kLevelLines[5] = {
        "   >> LEVEL 1 index=%i\n", "      >> LEVEL 2 index=%i\n", "         >> LEVEL 3 index=%i\n",
        "            >> LEVEL 4 index=%i\n", "               >> LEVEL 5 index=%i\n"};
    const std::string indent(static_cast<size_t>(3 * (level + 1)), ' ');
    for (int i = 0; i < parent->GetSize(); ++i) {
        std::fputs(vx::Format(kLevelLines[level - 1], i).c_str(), file);
        const CMemResNode* child = parent->GetChild(i);
        // GetChild also returns null for a payload item, so NULL in the dump can stand for a
        // filled slot as well as an empty one.
        if (!child) {
            std::fputs((indent + "NULL\n").c_str(), file);
            continue;
        }
        std::string name = level == 1 ? "RES_ITEM_MEMRESNODE" : ItemName(child->GetType());
        // Names are padded to 26 characters to line up the ID column; RES_ITEM_SECT_FORCE has 19
        // and gets seven dashes.
        if (name.size() < 26) name.append(26 - name.size(), '-');
        std::fputs((indent + name +
                    vx::Format("ID=%i : Data=%.3lf : Size=%i\n\n", child->GetID(), child->GetData(), child->GetSize()))
                       .c_str(),
                   file);
        // Descends only into nodes typed as branches, so a leaf with a type of its own shows its
        // size but not its slot. The bound of 5 keeps the format index in range; the track and
        // extreme levels of the track positions lie deeper and are not printed.
        if (child->GetType() == RES_ITEM_MEMRESNODE && level < 5) DumpLevel(file, child, level + 1);
    }
}
}  // namespace

void CMemResBase::DumpContentToFile(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "w");
    // A file that cannot be opened ends the dump silently, and the caller gets no sign of it. An
    // existing file at the path is overwritten.
    if (!file) return;
    std::fputs(">> ROOT\n", file);
    std::fputs(vx::Format("   ID=%i : Data=%.3lf : Size=%i\n\n", m_Root->GetID(), m_Root->GetData(), m_Root->GetSize())
                   .c_str(),
               file);
    DumpLevel(file, m_Root.get(), 1);
    std::fclose(file);
}
