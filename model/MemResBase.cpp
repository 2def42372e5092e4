// The result store's tree and its operations.
//
// Invariants of the tree:
//  1. The root (type 99, ID 0) holds exactly fourteen kind nodes, IDs 0..13 ascending; they are made
//     by the constructor and never removed (Clear and the deletion families empty below them).
//  2. Below a kind node every integer key level is kept in ascending ID order (CMemResNode::AddChild
//     mode 1, used by Leaf); section levels keep their first-insertion order (Leaf appends). A node
//     knows whether its slots are all nodes in ascending ID order (m_IdSorted) and then finds and
//     places children by bisection; otherwise it walks them.
//  3. A leaf has at most one slot; its payload type is the stored form of its content (Codec). A read
//     that meets a leaf without a payload of that type resets its outputs and returns 0.
//  4. Every write stores a copy; nothing inside the tree is handed out except the root, a code node
//     (GetCodeResNode) and the stored section result given back by SetSectionRes.
//  5. Every content has its own kind node (kKindTable): a write of one content never replaces the
//     payload of another, whatever their numbers.
//  6. The contents of kBlockTable keep no leaf nodes: their number node (for mode shapes the
//     mode) owns one block per kind (CMemResNode::OwnBlock, made by BlockRecord with room for as
//     many records as its neighbour number node holds), every node below it refers to that block, and a leaf is a slot holding a
//     record's offset (CMemResNode::AddBlockLeaf). A record is only ever overwritten in place; it
//     goes with its number node (Clear), which frees the block. A section record's x/L is not in
//     the block: it is written once, on append, to an x/L list the block shares with its
//     neighbour's as long as their sections agree bit for bit (CMemResBlock::Append).
//  7. A block's reserved room is backed by memory as soon as it is reserved (CMemResBlock::Grow,
//     on construction and whenever Append grows it), and a large block lives in the store's pool
//     (CMemResPool): huge-page regions mapped a few times per run, and blocks given back reused by
//     the next block of their size; a grouped block's index lives there too (AllocateBeside). A
//     large job's store time is otherwise mostly first-touch page faults, one per small page of
//     every load case.
//
// Every direct operation is one Put or one Fetch of its content's row; every record-access
// operation is one Access of its row of kForwardTable. The tree's nodes, blocks and pool are in
// MemResTree.cpp; the operations of each result kind in a file of their own: node displacements,
// reactions and accelerations (MemResNodeResults.cpp), section forces, governing sorted
// combinations and traffic positions (MemResForces.cpp), mode shapes, mode results and the
// model-element results (MemResModes.cpp) and section design results (MemResSectionRes.cpp). This
// file holds the kind table, the paths, the one write and read, presence, the deletion families
// and the dump.
#include "model/MemResBase.h"
#include "model/MemResCodes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/Displace.h"
#include "model/MemResStore.h"
#include "model/ModeRes.h"
#include "platform/Format.h"

using namespace memres;

namespace {
// Kinds touched by the deletion families that name codes.
const int kResultKinds[] = {0, 1, 2, 10};
}  // namespace

// --- the kind table ------------------------------------------------------------------------------

namespace {
// What a key level of a path holds. Every level is found by its integer ID except Section, which is
// found by x/L within the tolerance.
enum Level : char { Code, Number, Node, Element, Model, Mode, Loadcase, TrafLoad, Section, Track, Extreme, End };

// One row per content of the store, in the order of the result kinds. `kind` is the result kind the
// operations answer to; `node` is the kind node the results are filed under. The two differ only for
// the mode results of dynamic load cases: they are kind 6 like the node accelerations, but a model
// number equal to a load-case number (and a load-case number equal to a node number) would put both
// on one leaf, so they are filed under the otherwise unused kind node 13.
struct KindRow {
    int kind;
    int node;
    Level levels[7];  // below the kind node, the last one the leaf; closed by End
    int leafType;
};

// Keep in CMemResBase::Content order.
const KindRow kKindTable[] = {
    // kind node  key levels below the kind node, the leaf last                  leaf type
    {0, 0, {Code, Number, Node, End}, RES_ITEM_DISPLACEMENTS},                    // node displacements
    {1, 1, {Code, Number, Element, Section, End}, RES_ITEM_SECT_FORCE},           // section forces
    {2, 2, {Code, Number, Node, End}, RES_ITEM_SUPPORT_REACT},                    // support reactions
    {4, 4, {Code, Model, Mode, Node, End}, RES_ITEM_EIGEN_MODES},                 // eigen-mode displacements
    {5, 5, {Code, Model, Mode, Node, End}, RES_ITEM_EIGEN_MODES},                 // buckling-mode displacements
    {6, 6, {Code, Number, Node, End}, RES_ITEM_EIGEN_MODES},                      // node accelerations
    {6, 13, {Code, Model, Loadcase, Mode, End}, RES_ITEM_MEMRESNODE},             // mode results of dynamic cases
    {10, 10, {Code, Number, Element, Section, End}, RES_ITEM_SECTION_RES},        // section design results
    {11, 11, {Code, TrafLoad, Element, Section, Track, Extreme, End}, RES_ITEM_TRAF_TRACK_POS},  // traffic positions
    {12, 12, {Code, Number, Element, Section, End}, RES_ITEM_GOV_SORT_COMB},      // governing sorted combinations
};
static_assert(sizeof(kKindTable) / sizeof(kKindTable[0]) == CMemResBase::kContentCount);

int LevelCount(const KindRow& row) {
    int n = 0;
    while (row.levels[n] != End) ++n;
    return n;
}

// The record-access operations: which content each reads and writes, and the code it files under
// (kCallerCode: the caller's). BASE_GET reads, BASE_WRITE and BASE_UPDATE write, every other action
// returns 0.
constexpr int kCallerCode = 0;
struct ForwardRow {
    const char* operation;
    int content;
    int code;
};

// Keep in CMemResBase::Forward order.
const ForwardRow kForwardTable[] = {
    // operation                content                        code
    {"NodeDisplaceInBase", CMemResBase::kDisplacements, kCallerCode},
    {"SectionForceInBase", CMemResBase::kSectionForces, kCallerCode},
    {"NodeReactionInBase", CMemResBase::kReactions, kCallerCode},
    {"EigenModeDisplInBase", CMemResBase::kEigenModes, RES_CODE_LOADCASE},
    {"BucklingModeDisplInBase", CMemResBase::kBucklingModes, RES_CODE_LOADCASE},
    {"SectResInBase", CMemResBase::kSectionResults, kCallerCode},
    {"TrafTrackPosResInBase", CMemResBase::kTrafTrackPos, RES_CODE_LOADCASE},
    {"NodeAccelInBase", CMemResBase::kAccelerations, kCallerCode},
    {"GovSortCombInBase", CMemResBase::kGovSortComb, RES_CODE_SORT_LINE_FIRST},
    {"LoadcaseModeResInBase", CMemResBase::kModeResults, RES_CODE_LOADCASE},
};
static_assert(sizeof(kForwardTable) / sizeof(kForwardTable[0]) == CMemResBase::kForwardCount);

// The contents kept in blocks (invariant 6), the key level that owns the block and the layout of
// one record. Every other content keeps a payload per leaf node.
struct BlockRow {
    int content;
    int ownerLevel;  // below the kind node: 1 the number (load case, combination), 2 the mode
    CMemResBlock::Layout layout;
};
using Tail = CMemResBlock::TailRule;
// A displacement's view coordinates are zero and its code the same for every record of a block; its
// node number is the leaf's key and its load combination the number node's. A mode shape's record
// is a displacement whose load combination is its mode, the key of its leaf's parent as well; an
// acceleration's fields are those of a displacement.
constexpr CMemResBlock::Layout kDisplaceLayout{
    6,
    6,
    {Tail::kTailFirst, Tail::kTailFirst, Tail::kTailFirst, Tail::kTailLeafId, Tail::kTailParentId, Tail::kTailFirst}};
const BlockRow kBlockTable[] = {
    // Ux..Rotz; view x, y, z, node number, load combination, code
    {CMemResBase::kDisplacements, 1, kDisplaceLayout},
    // PL, PM, PN, ML, MM, MN; limit state, long-term number (one pair for a whole load case)
    {CMemResBase::kSectionForces, 1, {6, 2, {Tail::kTailFirst, Tail::kTailFirst}}},
    {CMemResBase::kReactions, 1, {6, 0, {}}},
    // One block per mode, its nodes in ascending order: the shape of a mode is one array of six
    // values per node, and the modes of a model, which hold the same nodes, hold each node at the
    // same index, so that fifty modes of a large frame are fifty allocations, not a node per node
    // and mode.
    {CMemResBase::kEigenModes, 2, kDisplaceLayout},
    {CMemResBase::kBucklingModes, 2, kDisplaceLayout},
    // A dynamic load case's node accelerations.
    {CMemResBase::kAccelerations, 1, kDisplaceLayout},
};

// The block row of a content, or null when it keeps payloads.
const BlockRow* FindBlockRow(int content) {
    for (const BlockRow& row : kBlockTable)
        if (row.content == content) return &row;
    return nullptr;
}
}  // namespace

int memres::KindNodeOf(int content) { return kKindTable[content].node; }

// --- CMemResNode: records of leaves, from the block or a payload ------------------------------------

namespace {
// A block leaf's values as the caller's record: a displacement or an acceleration through its codec,
// a force or reaction array as its first values.
template <class T>
void FromBlockValues(const double* v, T& record) {
    BlockCodec<T>::Read(v, record);
}
template <size_t N>
void FromBlockValues(const double* v, std::array<double, N>& record) {
    std::copy_n(v, N, record.begin());
}

template <class T>
int ReadLeafAs(const CMemResNode& owner, int i, T* record) {
    if (owner.IsGrouped()) return 0;  // element slots hold no record
    // Whether there is a record, without decoding it (a save counting its lines).
    if (!record && owner.IsBlockLeaf(i) && owner.GetLeafBlock()) return 1;
    if (double v[kMaxBlockValues]; owner.LoadBlockLeaf(i, v)) {
        if (record) FromBlockValues(v, *record);
        return 1;
    }
    const CMemResNode* node = owner.GetChild(i);
    const T* held = node ? node->GetPayload<T>() : nullptr;
    if (!held) return 0;
    if (record) *record = *held;
    return 1;
}
}  // namespace

int CMemResNode::ReadLeaf(int i, CDisplace* displace) const { return ReadLeafAs(*this, i, displace); }
int CMemResNode::ReadLeaf(int i, CNodeAccel* accel) const { return ReadLeafAs(*this, i, accel); }
int CMemResNode::ReadLeaf(int i, CMemResForce* force) const { return ReadLeafAs(*this, i, force); }
int CMemResNode::ReadLeaf(int i, CMemResReaction* reaction) const { return ReadLeafAs(*this, i, reaction); }

// --- CMemResBase: construction and paths ---------------------------------------------------------

CMemResBase::CMemResBase(CStructure* structure)
    : m_Pool(std::make_unique<CMemResPool>()), m_Root(std::make_unique<CMemResNode>(RES_ITEM_MEMRESNODE)),
      m_Structure(structure) {
    for (int kind = 0; kind < kKindCount; ++kind)
        m_Root->AddChild(std::make_unique<CMemResNode>(RES_ITEM_MEMRESNODE, kind, 0.0, 0), 1);
}

CMemResBase::~CMemResBase() = default;

CMemResNode* CMemResBase::GetCodeResNode(int kind, int code) const {
    CMemResNode* kindNode = m_Root->GetChildByID(kind);
    return kindNode ? kindNode->GetChildByID(code) : nullptr;
}

int CMemResBase::ForwardCode(int forward, int callerCode) {
    const int code = kForwardTable[forward].code;
    return code == kCallerCode ? callerCode : code;
}

CMemResNode* CMemResBase::Leaf(int content, const Ids& ids, double xOverL, bool create) const {
    const KindRow& row = kKindTable[content];
    const int count = LevelCount(row);
    CMemResNode* node = m_Root->GetChildByID(row.node);
    size_t nextId = 0;
    for (int level = 0; node && level < count; ++level) {
        const bool section = row.levels[level] == Section;
        const bool leaf = level == count - 1;
        const int id = section ? 0 : ids[nextId++];
        CMemResNode* next = section ? node->GetChildByData(xOverL) : node->GetChildByID(id);
        if (!next && create) {
            const int type = leaf ? row.leafType : RES_ITEM_MEMRESNODE;
            std::unique_ptr<CMemResNode> created(new (m_Pool.get())
                                                     CMemResNode(type, id, section ? xOverL : 0.0, leaf ? 1 : 0));
            next = created.get();
            // Integer keys in ascending order, sections in the order of their first insertion.
            node->AddChild(std::move(created), section ? 0 : 1);
        }
        node = next;
    }
    return node;
}

int memres::FindSlotAfter(const CMemResNode* node, int id, int hint) {
    for (int guess : {hint + 1, hint})
        if (guess >= 0 && guess < node->GetSize() && node->GetSlotID(guess) == id) return guess;
    return node->FindSlotByID(id);
}

CMemResBase::BlockSlot CMemResBase::BlockRecord(int content, const Ids& ids, double xOverL, bool create,
                                                Cursor* at) const {
    const KindRow& row = kKindTable[content];
    const int count = LevelCount(row);
    const BlockRow* blockRow = FindBlockRow(content);
    if (!blockRow) return {};
    const bool keyed = row.levels[count - 1] == Section;
    const int owner = blockRow->ownerLevel;
    // The cursor's load case: its number node, the walk above it saved. A cursor keeps the code and
    // number only: a block owned below the number (a mode) is always walked to.
    const bool resume = at && at->number && owner == 1 && at->content == content && at->code == ids[0] &&
                        at->numberId == ids[owner] && at->number->GetOwnBlock();
    CMemResNode* node = resume ? at->number : m_Root->GetChildByID(row.node);
    CMemResBlock* block = nullptr;
    size_t nextId = 0;
    int level = 0;
    if (resume) {
        block = node->GetOwnBlock();
        level = owner + 1;
        nextId = static_cast<size_t>(owner) + 1;
    }
    // The inner levels, as Leaf follows them; the number node owns the block, its descendants refer
    // to it.
    for (; node && level < count - 1; ++level) {
        const bool section = row.levels[level] == Section;
        const int id = section ? 0 : ids[nextId++];
        if (node->IsGrouped() && block == node->GetOwnBlock()) {
            // The elements of a grouped load case: the group and the section within it.
            int group = at ? FindSlotAfter(node, id, at->slot) : block->FindGroup(id);
            int offset = block->FindInGroup(group, xOverL);
            if (offset < 0 && create) offset = block->AppendGrouped(id, xOverL, group);
            if (offset >= 0) {
                if (at) at->slot = group;
                return BlockSlot{block, offset, 0, id};
            }
            if (!create) return {};
            node->Ungroup();  // out of order: element nodes from here on
        }
        CMemResNode* next = nullptr;
        if (section)
            next = node->GetChildByData(xOverL);
        else if (resume && level == owner + 1) {
            const int slot = FindSlotAfter(node, id, at->slot);
            next = node->GetChild(slot);
            if (next) at->slot = slot;
        } else
            next = node->GetChildByID(id);
        if (!next && create) {
            std::unique_ptr<CMemResNode> created(new (m_Pool.get())
                                                     CMemResNode(RES_ITEM_MEMRESNODE, id, section ? xOverL : 0.0, 0));
            next = created.get();
            const int index = node->AddChild(std::move(created), section ? 0 : 1);
            if (resume && level == owner + 1) at->slot = index;
            if (block) next->SetLeafBlock(block);
            // A node from the number level down takes as many slots as its neighbour: the load
            // cases of one run have the same elements and nodes, and elements mostly the same
            // sections.
            // The parent of section leaves is left without: its leaves usually make a run.
            if (level >= owner && !(keyed && level == count - 2)) {
                const CMemResNode* other = node->GetChild(index > 0 ? index - 1 : index + 1);
                if (other) next->ReserveSlots(other->GetSize());
            }
        }
        if (next && level == owner) {
            if (!next->GetOwnBlock() && create) {
                // As many records as a neighbouring number node holds: the load cases of one run
                // have the same nodes and sections, so all but the first allocate their block once.
                const int index = node->FindSlotByID(id);
                size_t expected = 0;
                const CMemResBlock* model = nullptr;
                for (int neighbour : {index - 1, index + 1}) {
                    const CMemResNode* other = node->GetChild(neighbour);
                    if (other && other->GetOwnBlock()) {
                        model = other->GetOwnBlock();
                        expected = model->GetRecordCount();
                    }
                    if (expected) break;
                }
                // A block of a run: at least the size its caller expects.
                Expected& hint = m_Expected[static_cast<size_t>(content)];
                size_t hintGroups = 0;
                if (hint.records > 0 && hint.code == ids[0]) {
                    expected = std::max(expected, hint.records);
                    hintGroups = hint.groups;
                    if (--hint.numbers == 0) hint = {};
                }
                next->SetLeafBlock(next->OwnBlock(m_Pool.get(), row.leafType, blockRow->layout, keyed, expected));
                // The neighbour's sections, too, in the same order: its x/L list serves both.
                if (model) next->GetOwnBlock()->ShareSections(*model);
                // Sections below elements: the elements are the block's groups, as many as the
                // neighbour's.
                if (keyed && count - 2 == owner + 1 && next->GetSize() == 0) {
                    size_t groups = 0;
                    for (int neighbour : {index - 1, index + 1})
                        if (const CMemResNode* other = node->GetChild(neighbour); other && groups == 0)
                            groups = static_cast<size_t>(other->GetSize());
                    next->GetOwnBlock()->SetGrouped(std::max(groups, hintGroups));
                }
            }
            block = next->GetOwnBlock();
            if (!block) return {};
            if (at) *at = Cursor{next, content, ids[0], id, -1};
        }
        node = next;
    }
    if (!node || !block) return {};
    const int leafId = keyed ? 0 : ids[nextId];
    // The leaves of a number node are the cursor's slots.
    const bool hinted = at && at->number == node;
    int slot = keyed ? node->FindBlockLeafByData(xOverL) : FindSlotAfter(node, leafId, hinted ? at->slot : -1);
    // Integer keys in ascending order, sections in the order of their first insertion.
    if (slot < 0 && create) slot = node->AddBlockLeaf(leafId, xOverL, keyed);
    if (hinted && slot >= 0) at->slot = slot;
    const int offset = node->GetBlockOffset(slot);
    if (offset < 0 || !node->GetLeafBlock()) return {};
    return BlockSlot{node->GetLeafBlock(), offset, leafId, node->GetID()};
}

// The one write: finds or makes the leaf and replaces its payload with the packed record.
template <class T>
int CMemResBase::Put(int content, const Ids& ids, double xOverL, const T* record, Cursor* cursor) {
    if (!record || !Codec<T>::Accepts(*record)) return 0;
    if constexpr (BlockCodec<T>::kBlock) {
        if (FindBlockRow(content)) {
            const BlockSlot at = BlockRecord(content, ids, xOverL, true, cursor);
            if (!at.block) return 0;
            double values[kMaxBlockValues] = {};
            BlockCodec<T>::Write(*record, values);
            at.block->Store(at.offset, at.leafId, at.parentId, values);
            return 1;
        }
    }
    CMemResNode* leaf = Leaf(content, ids, xOverL, true);
    if (!leaf) return 0;
    using Stored = typename Codec<T>::Stored;
    // A payload of the same type is overwritten in place: a second run allocates nothing.
    if (Stored* held = leaf->GetPayload<Stored>())
        *held = Stored(Codec<T>::Pack(*record));
    else
        leaf->SetPayloadItem(std::make_unique<CMemResValue<Stored>>(Stored(Codec<T>::Pack(*record))));
    return 1;
}

// The one read: a missing path leaves the record untouched, a leaf without a payload of the
// content's type resets it.
template <class T>
int CMemResBase::Fetch(int content, const Ids& ids, double xOverL, T* record, Cursor* cursor) const {
    if constexpr (BlockCodec<T>::kBlock) {
        if (FindBlockRow(content)) {
            const BlockSlot at = BlockRecord(content, ids, xOverL, false, cursor);
            if (!at.block) return 0;
            if (record) {
                double values[kMaxBlockValues];
                at.block->Load(at.offset, at.leafId, at.parentId, values);
                BlockCodec<T>::Read(values, *record);
            }
            return 1;
        }
    }
    const CMemResNode* leaf = Leaf(content, ids, xOverL, false);
    if (!leaf) return 0;
    const auto* held = leaf->GetPayload<typename Codec<T>::Stored>();
    if (!held) {
        if (record) Codec<T>::Reset(*record);
        return 0;
    }
    if (record) Codec<T>::Unpack(*held, *record);
    return 1;
}

template <class T>
int CMemResBase::Access(int forward, int action, int callerCode, Ids ids, double xOverL, T* record) {
    const int content = kForwardTable[forward].content;
    ids[0] = ForwardCode(forward, callerCode);
    if (IsWrite(action)) return Put(content, ids, xOverL, record);
    if (action == BASE_GET) return Fetch(content, ids, xOverL, record);
    return 0;
}

// The record types each content's operations read and write (MemResNodeResults.cpp,
// MemResForces.cpp, MemResModes.cpp).
template int CMemResBase::Put(int, const Ids&, double, const CDisplace*, Cursor*);
template int CMemResBase::Put(int, const Ids&, double, const CNodeAccel*, Cursor*);
template int CMemResBase::Put(int, const Ids&, double, const CModeRes*, Cursor*);
template int CMemResBase::Put(int, const Ids&, double, const std::string*, Cursor*);
template int CMemResBase::Put(int, const Ids&, double, const ForceIO*, Cursor*);
template int CMemResBase::Put(int, const Ids&, double, const ReactionIO*, Cursor*);
template int CMemResBase::Put(int, const Ids&, double, const GovSortCombIO*, Cursor*);
template int CMemResBase::Fetch(int, const Ids&, double, CDisplace*, Cursor*) const;
template int CMemResBase::Fetch(int, const Ids&, double, CNodeAccel*, Cursor*) const;
template int CMemResBase::Fetch(int, const Ids&, double, CModeRes*, Cursor*) const;
template int CMemResBase::Fetch(int, const Ids&, double, std::string*, Cursor*) const;
template int CMemResBase::Fetch(int, const Ids&, double, ForceIO*, Cursor*) const;
template int CMemResBase::Fetch(int, const Ids&, double, ReactionIO*, Cursor*) const;
template int CMemResBase::Fetch(int, const Ids&, double, GovSortCombIO*, Cursor*) const;
template int CMemResBase::Access(int, int, int, Ids, double, CDisplace*);
template int CMemResBase::Access(int, int, int, Ids, double, CNodeAccel*);
template int CMemResBase::Access(int, int, int, Ids, double, CModeRes*);
template int CMemResBase::Access(int, int, int, Ids, double, std::string*);
template int CMemResBase::Access(int, int, int, Ids, double, ForceIO*);
template int CMemResBase::Access(int, int, int, Ids, double, ReactionIO*);
template int CMemResBase::Access(int, int, int, Ids, double, GovSortCombIO*);

void CMemResBase::ExpectRecords(int content, int code, size_t records, size_t numbers, size_t groups) {
    if (content < 0 || content >= kContentCount || records == 0 || numbers == 0) return;
    const BlockRow* row = FindBlockRow(content);
    if (!row) return;
    m_Expected[static_cast<size_t>(content)] = Expected{code, records, numbers, groups};
    // Room mapped for the run's blocks in one region, up to a bound: mapping it touches nothing, but
    // a hint far beyond the system's memory should not make the mapping fail.
    constexpr size_t kMaxReserved = size_t{1} << 30;
    const size_t count = records * static_cast<size_t>(row->layout.kept);
    if (count * sizeof(double) < CMemResPool::kMinPooledBytes) return;
    // A second run takes the blocks of the first.
    if (m_Pool->FreeBlocks(count) >= numbers) return;
    // The block, its alignment in the region and its number node.
    const size_t perNumber = count * sizeof(double) + 64 + sizeof(CMemResNode) + 16;
    m_Pool->Reserve(std::min(kMaxReserved, perNumber * std::min(numbers, kMaxReserved / perNumber + 1)));
}

// --- presence ------------------------------------------------------------------------------------

int CMemResBase::AnyResults(int code, int number) const {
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
                    if (kind == 1) {
                        // Every group of a grouped load case holds a record.
                        if (numberNode->IsGrouped()) return 1;
                        // Element nodes: look at their section leaves.
                        const CMemResNode* child = numberNode->GetChild(l);
                        if (!child) continue;
                        for (int s = 0; s < child->GetSize(); ++s)
                            if (child->HoldsRecord(s)) return 1;
                    } else if (numberNode->HoldsRecord(l)) {
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}

namespace {
// `depth` >= 1 levels below the node.
bool AnyPayloadAtDepth(const CMemResNode* node, int depth) {
    if (!node) return false;
    // Every group of a grouped node holds a record, one level below it.
    if (node->IsGrouped()) return depth == 2 && node->GetSize() > 0;
    for (int i = 0; i < node->GetSize(); ++i)
        if (depth == 1 ? node->HoldsRecord(i) : AnyPayloadAtDepth(node->GetChild(i), depth - 1)) return true;
    return false;
}
}  // namespace

int CMemResBase::AnyResultsByType(int kind) const {
    if (kind > 12 || kind == 3 || kind < 0) return 0;
    // Kind 6 answers for its node accelerations and its mode results alike.
    for (const KindRow& row : kKindTable)
        if (row.kind == kind && AnyPayloadAtDepth(m_Root->GetChildByID(row.node), LevelCount(row))) return 1;
    // Kinds 7, 8 and 9 have no row: nothing can be filed under them.
    return 0;
}

void CMemResBase::Clear(int) {
    for (int i = 0; i < m_Root->GetSize(); ++i) {
        CMemResNode* kindNode = m_Root->GetChild(i);
        if (kindNode) kindNode->Clear();
    }
    m_ModelElemRes.clear();
}

int CMemResBase::DeleteAllResults() {
    Clear(0);
    return 1;
}

// --- deletion families ---------------------------------------------------------------------------

void CMemResBase::ClearCodeInResultKinds(int code) {
    for (int kind : kResultKinds) {
        CMemResNode* codeNode = GetCodeResNode(kind, code);
        if (codeNode) codeNode->Clear();
    }
}

int CMemResBase::DeleteCalcLoadcaseResults(int, int, int loadcaseNo) {
    for (int kind : kResultKinds) {
        CMemResNode* codeNode = GetCodeResNode(kind, RES_CODE_LOADCASE);
        CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(loadcaseNo) : nullptr;
        if (numberNode) numberNode->Clear();
    }
    return 1;
}

int CMemResBase::DeleteLoadcaseModeRes(int modelNo, int loadcaseNo) {
    CMemResNode* kindNode = m_Root->GetChildByID(kKindTable[kModeResults].node);
    CMemResNode* codeNode = kindNode ? kindNode->GetChildByID(RES_CODE_LOADCASE) : nullptr;
    CMemResNode* modelNode = codeNode ? codeNode->GetChildByID(modelNo) : nullptr;
    CMemResNode* lcNode = modelNode ? modelNode->GetChildByID(loadcaseNo) : nullptr;
    if (!lcNode || lcNode->GetSize() == 0) return 0;
    lcNode->Clear();
    return 1;
}

int CMemResBase::DeleteAllCalcLoadcaseResults(int, int) {
    ClearCodeInResultKinds(RES_CODE_LOADCASE);
    return 1;
}

int CMemResBase::DeleteAllLoadcaseResults(int, int) {
    ClearCodeInResultKinds(RES_CODE_LOADCASE);
    ClearCodeInResultKinds(RES_CODE_EXTERNAL_LOADCASE);
    return 1;
}

int CMemResBase::DeleteAllCalcLoadcombResults(int, int) {
    ClearCodeInResultKinds(RES_CODE_LOADCOMB);
    ClearCodeInResultKinds(RES_CODE_LOADCOMB_OTHER);
    return 1;
}

int CMemResBase::DeleteAllCalcSortCombResults(int, int) {
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) ClearCodeInResultKinds(RES_CODE_SORT_COMB_FIRST + r);
    return 1;
}

int CMemResBase::DeleteAllCalcSortCombLineResults(int, int) {
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) ClearCodeInResultKinds(RES_CODE_SORT_LINE_FIRST + r);
    return 1;
}

int CMemResBase::DeleteAllCombResults(int, int) {
    static const int kCodes[] = {RES_CODE_LOADCOMB, RES_CODE_LOADCOMB_OTHER, RES_CODE_EXTERNAL_LOADCOMB,
                                 RES_CODE_EXTERNAL_KEY_SECTION, RES_CODE_EXTERNAL_KEY_SECTION_NEG};
    for (int code : kCodes) ClearCodeInResultKinds(code);
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) {
        ClearCodeInResultKinds(RES_CODE_SORT_COMB_FIRST + r);
        ClearCodeInResultKinds(RES_CODE_SORT_LINE_FIRST + r);
    }
    return 1;
}

int CMemResBase::DeleteAllSpesResults(const int* codes) {
    if (!codes) return 1;
    for (const int* code = codes; *code > 0; ++code) {
        for (int kind : kResultKinds) {
            CMemResNode* kindNode = m_Root->GetChildByID(kind);
            if (!kindNode) continue;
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

int CMemResBase::DeleteSectRes(int, int, int element, double xOverL, int) {
    CMemResNode* kindNode = m_Root->GetChildByID(RES_ITEM_SECTION_RES);
    if (!kindNode) return 0;
    // Keep in this order: 1, 2, 3, 11, 12, 15, 16, 21..32, 41..52.
    std::vector<int> codes = {RES_CODE_LOADCASE,
                              RES_CODE_LOADCOMB,
                              RES_CODE_LOADCOMB_OTHER,
                              RES_CODE_EXTERNAL_LOADCASE,
                              RES_CODE_EXTERNAL_LOADCOMB,
                              RES_CODE_EXTERNAL_KEY_SECTION,
                              RES_CODE_EXTERNAL_KEY_SECTION_NEG};
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) codes.push_back(RES_CODE_SORT_COMB_FIRST + r);
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) codes.push_back(RES_CODE_SORT_LINE_FIRST + r);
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
                    if (section && std::fabs(section->GetData() - xOverL) < kXoverLTolerance &&
                        section->HasPayload()) {
                        section->RemoveAt(0);  // the section node stays, empty
                        break;
                    }
                }
            }
        }
    }
    return 1;
}

int CMemResBase::DeleteAllCharts(int, int) { return 1; }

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

void DumpLevel(std::FILE* file, const CMemResNode* parent, int level) {
    static const char* const kLevelLines[5] = {
        "   >> LEVEL 1 index=%i\n", "      >> LEVEL 2 index=%i\n", "         >> LEVEL 3 index=%i\n",
        "            >> LEVEL 4 index=%i\n", "               >> LEVEL 5 index=%i\n"};
    const std::string indent(static_cast<size_t>(3 * (level + 1)), ' ');
    for (int i = 0; i < parent->GetSize(); ++i) {
        // Payloads are not written. A mode result sits in a leaf of type 99, which the walk enters
        // like any inner node: its record is neither a node nor an empty slot.
        if (parent->GetItem(i) && !parent->GetChild(i)) continue;
        std::fputs(vx::Format(kLevelLines[level - 1], i).c_str(), file);
        if (parent->IsBlockLeaf(i)) {
            // Written as the leaf node it stands for: one slot, holding the record.
            std::string name = ItemName(parent->GetSlotType(i));
            if (name.size() < 26) name.append(26 - name.size(), '-');
            std::fputs((indent + name +
                        vx::Format("ID=%i : Data=%.3lf : Size=%i\n\n", parent->GetSlotID(i), parent->GetSlotData(i), 1))
                           .c_str(),
                       file);
            continue;
        }
        const CMemResNode* child = parent->GetChild(i);
        if (!child) {
            std::fputs((indent + "NULL\n").c_str(), file);
            continue;
        }
        std::string name = level == 1 ? "RES_ITEM_MEMRESNODE" : ItemName(child->GetType());
        if (name.size() < 26) name.append(26 - name.size(), '-');
        std::fputs((indent + name +
                    vx::Format("ID=%i : Data=%.3lf : Size=%i\n\n", child->GetID(), child->GetData(), child->GetSize()))
                       .c_str(),
                   file);
        if (child->GetType() == RES_ITEM_MEMRESNODE && level < 5) DumpLevel(file, child, level + 1);
    }
}
}  // namespace

void CMemResBase::DumpContentToFile(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    std::fputs(">> ROOT\n", file);
    std::fputs(vx::Format("   ID=%i : Data=%.3lf : Size=%i\n\n", m_Root->GetID(), m_Root->GetData(), m_Root->GetSize())
                   .c_str(),
               file);
    DumpLevel(file, m_Root.get(), 1);
    std::fclose(file);
}
