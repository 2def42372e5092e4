#pragma once
// CMemResBase: the in-memory store of every computed result of one structure (displacements, section
// forces, reactions, mode shapes, accelerations, mode results, section design results, governing
// traffic positions and governing sorted combinations). A tree of CMemResNode: the root, under it
// fourteen fixed kind nodes (IDs 0..13), under each the integer key levels of the kind (code, number,
// element or node, ...) and section levels keyed by x/L; the leaves hold copies of result records.
// The kinds, their key levels and leaf types are one table in MemResBase.cpp. The mode results of
// dynamic load cases belong to kind 6 with the node accelerations but are filed under kind node 13,
// so that neither can overwrite the other.
//
// Displacements, section forces and reactions, millions of records in a large job, are not nodes:
// their number node (the load case or combination) owns one block of doubles per kind
// (CMemResBlock), and a leaf is a slot of its parent that holds the offset of its record in that
// block. Node accelerations are kept the same way, and mode shapes too, one block per mode. Walk such leaves through the slot accessors (GetSlotID, GetSlotData, HoldsRecord,
// ReadLeaf), which answer for node leaves and block leaves alike. A node whose section leaves lie
// back to back in the block (an element's sections, written one after the other) keeps them as a
// run, the first record's offset and a count, without a slot array of its own. A load case whose
// section forces arrive element by element in ascending order takes no element nodes at all: its
// elements are groups of its block until a reader asks for an element node (CMemResNode::Ungroup).
//
// The structure owns one store; a traffic analysis makes a temporary one. The store owns every node
// and payload: every Set stores a copy, every Get copies out. It never reads or writes a file. The
// open flag and structure number of the InBase operations are accepted and ignored.
//
// Order: children keyed by ID are kept in ascending ID order; section nodes (all ID 0) in the order of
// their first insertion. Two x/L closer than 1e-5 (strictly) are one section.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "model/Id.h"
#include "model/OwnedRecord.h"

class CDisplace;
class CForce;
class CFrame;
class CLoadcase;
class CModeRes;
class CModelElemRes;
class CNodeAccel;
class CSectionRes;
class CSortCombLine;
class CStructure;

// Node types; the same numbers 0..13 are the result kinds.
enum : int {
    RES_ITEM_DISPLACEMENTS = 0,
    RES_ITEM_SECT_FORCE = 1,
    RES_ITEM_SUPPORT_REACT = 2,
    RES_ITEM_EQULIBRIUM = 3,
    RES_ITEM_EIGEN_MODES = 4,
    RES_ITEM_BUCKLING_MODES = 5,
    RES_ITEM_ACCELRATIONS = 6,
    RES_ITEM_STEEL_UR = 7,
    RES_ITEM_STEEL_STRESS = 9,
    RES_ITEM_SECTION_RES = 10,
    RES_ITEM_TRAF_TRACK_POS = 11,
    RES_ITEM_GOV_SORT_COMB = 12,
    RES_ITEM_MEMRESNODE = 99,
};

// Anything a node's slot can hold: a child node or a payload.
class CMemResItem {
public:
    virtual ~CMemResItem() = default;
};

// A payload of a leaf: a copy of one result record or value array.
template <class T>
class CMemResValue : public CMemResItem {
public:
    explicit CMemResValue(const T& value) : m_Value(value) {}
    explicit CMemResValue(T&& value) : m_Value(std::move(value)) {}
    T& Get() { return m_Value; }
    const T& Get() const { return m_Value; }

private:
    T m_Value;
};

using CMemResForce = std::array<double, 8>;  // six forces, limit state, long-term number
using CMemResReaction = std::array<double, 6>;
using CMemResGovSortComb = std::array<int, 20>;
using CMemResSectionRes = COwnedRecord<CSectionRes>;

// A governing traffic position as the store keeps it: the text a traffic evaluation writes (one
// digit per load position of the line) as runs of one character, so that a section's twelve texts
// take a few runs each rather than as many characters as the line has positions.
class CMemResPosText {
public:
    CMemResPosText() = default;
    explicit CMemResPosText(const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            size_t end = text.find_first_not_of(text[i], i);
            if (end == std::string::npos) end = text.size();
            end = std::min(end, i + UINT32_MAX);
            m_Runs.emplace_back(text[i], static_cast<std::uint32_t>(end - i));
            i = end;
        }
    }
    std::string Text() const {
        std::string text;
        size_t length = 0;
        for (const auto& run : m_Runs) length += run.second;
        text.reserve(length);
        for (const auto& run : m_Runs) text.append(run.second, run.first);
        return text;
    }

private:
    std::vector<std::pair<char, std::uint32_t>> m_Runs;
};

// The memory of a store's blocks. A large block is carved from regions the pool maps once and keeps
// until the store goes (advised for huge pages); a block given back waits for the next block of the
// same size, so that the load cases of a second run of the same model store into memory the first
// one touched, and a run of many cases takes one fresh region per many cases, not a fresh
// allocation per case. Small blocks come from the heap. Blocks are not zeroed.
class CMemResPool {
public:
    // Blocks under this size are left to the heap.
    static constexpr size_t kMinPooledBytes = 32 * 1024;
    // The least a new region maps.
    static constexpr size_t kRegionBytes = 32 * 1024 * 1024;

    CMemResPool() = default;
    CMemResPool(const CMemResPool&) = delete;
    CMemResPool& operator=(const CMemResPool&) = delete;
    ~CMemResPool();
    double* Allocate(size_t count);
    // Room for `count` doubles of any size, from the regions once the store has one (else the heap):
    // a block's small companions (its group index), which would otherwise each take fresh heap
    // pages, one small-page fault apiece, for every load case. Given back with Free.
    double* AllocateBeside(size_t count);
    // `count` as allocated.
    void Free(double* values, size_t count);
    // Room for `bytes` of large blocks without a further region.
    void Reserve(size_t bytes);
    // Blocks of `count` doubles given back and waiting to be reused.
    size_t FreeBlocks(size_t count) const {
        const auto it = m_Free.find(count);
        return it == m_Free.end() ? 0 : it->second.size();
    }
    // Bytes of the regions handed out, given back ones included (the rest is mapped but untouched).
    size_t GetUsedBytes() const;
    // Room for one node of `bytes` (every node of a store has the same size), from the regions;
    // nodes given back are reused first.
    void* AllocateNode(size_t bytes);
    void FreeNode(void* node);

private:
    // `bytes` from the last region, a new region when it is full; null when the system gives none.
    void* Carve(size_t bytes, size_t align);

    struct Region {
        char* base;
        size_t size;
        size_t used;
    };
    std::vector<Region> m_Regions;
    std::map<size_t, std::vector<double*>> m_Free;  // given-back blocks by their count of doubles
    std::vector<void*> m_FreeNodes;
};

// A standard allocator over a store's pool (CMemResPool::AllocateBeside), for arrays that live as
// long as a block and grow with it.
template <class T>
struct CMemResPoolAllocator {
    using value_type = T;
    CMemResPool* pool;
    explicit CMemResPoolAllocator(CMemResPool* p) : pool(p) {}
    template <class U>
    CMemResPoolAllocator(const CMemResPoolAllocator<U>& other) : pool(other.pool) {}
    static size_t Doubles(size_t n) { return (n * sizeof(T) + sizeof(double) - 1) / sizeof(double); }
    T* allocate(size_t n) {
        static_assert(alignof(T) <= alignof(double), "pool room is aligned for doubles");
        double* room = pool->AllocateBeside(Doubles(n));
        if (!room) throw std::bad_alloc();
        return reinterpret_cast<T*>(room);
    }
    void deallocate(T* p, size_t n) { pool->Free(reinterpret_cast<double*>(p), Doubles(n)); }
    template <class U>
    bool operator==(const CMemResPoolAllocator<U>& other) const {
        return pool == other.pool;
    }
};

// The records of one kind under one number node, back to back: `stride` doubles each. Owned by the
// number node, freed with it; leaves refer to records by offset, so the block may grow.
//
// When the leaf level is a section level (`keyed`) every record has its leaf's x/L, kept beside the
// values, not in them: the load cases of one run hold the same sections in the same order, so a block
// takes over the x/L list of a block made before it (ShareSections) and keeps a list of its own only
// from its first record whose x/L differs. An x/L is written once, when its record is appended, so a
// list shared this way only ever grows at its end, which no sharer reads.
//
// A record holds `kept` values in the block and may end in a tail of values that are nearly always
// known without it: the node number of a displacement is its leaf's key, the limit state of a load
// case's section force is the same for every record. A tail value follows its rule (TailRule); a
// record whose tail differs from what the rules give keeps its whole tail aside, so that every
// record reads back exactly as written while a load case's block holds only its values. The tails
// aside are one array of a tail per record, made at the first one, so that a block whose every
// record differs takes no more than records with their tails in them.
class CMemResBlock {
public:
    // What a tail value is when the record keeps no tail of its own: the first tail written to the
    // block, the leaf's key, or the key of the leaf's parent node.
    enum TailRule : char { kTailFirst, kTailLeafId, kTailParentId };
    static constexpr int kMaxTail = 6;
    struct Layout {
        int kept;
        int tail;
        TailRule rules[kMaxTail];
    };

    // `expected`: the records the caller counts on, reserved at once so that a load case of known
    // size allocates its block once. The values live in the pool's memory.
    CMemResBlock(CMemResPool* pool, int leafType, const Layout& layout, bool keyed, size_t expected);
    CMemResBlock(const CMemResBlock&) = delete;
    CMemResBlock& operator=(const CMemResBlock&) = delete;
    ~CMemResBlock();
    int GetLeafType() const { return m_LeafType; }
    // Doubles per record in the block: the kept values.
    int GetStride() const { return m_Stride; }
    // Values of a whole record (kept and tail, without the x/L).
    int GetValueCount() const { return m_Layout.kept + m_Layout.tail; }
    bool IsKeyed() const { return m_Keyed; }
    size_t GetRecordCount() const { return m_Size / static_cast<size_t>(m_Stride); }
    // Records whose tail differs from the rules.
    size_t GetTailsAside() const { return m_AsideCount; }
    // Appends a zeroed record and returns its offset; a keyed block's record takes the x/L `x`.
    int Append(double x = 0.0);
    double* At(int offset) { return m_Values + offset; }
    const double* At(int offset) const { return m_Values + offset; }
    // The x/L of the record at `offset` (0 when not keyed).
    double XAt(int offset) const {
        return m_X ? (*m_X)[static_cast<size_t>(offset / m_Stride)] : 0.0;
    }
    // Takes over the x/L list of `other` (a keyed block of the same content made earlier), before the
    // first record is appended; its records keep their x/L whatever this block appends.
    void ShareSections(const CMemResBlock& other);
    // True while this block reads its x/L from the same list as `other`.
    bool SharesSectionsWith(const CMemResBlock& other) const { return m_X && m_X == other.m_X; }
    // Writes and reads the GetValueCount() values of the record at `offset`; the keys are those of its
    // leaf and of the leaf's parent node.
    void Store(int offset, int leafId, int parentId, const double* values);
    void Load(int offset, int leafId, int parentId, double* values) const;
    // True when the block can take records whose tails the rules give without being told them:
    // not keyed, and its first tail known (or no tail at all).
    bool TakesUsualRecords() const;
    // Appends `count` records from their kept values (GetStride() each, from `kept`), each with the
    // tail the rules give its keys: what Append and a Store of the whole record make when the tail
    // is that. Returns the first's offset, or -1 when the block cannot take them.
    int AppendUsual(int count, const double* kept);
    CMemResPool* GetPool() const { return m_Pool; }

    // --- groups: the level between the owner and keyed leaves (the elements of a load case) --------
    // A grouped block stands for that level itself: a group is an element's key and the run of its
    // section records, so that a load case takes no node per element. Groups ascend by key and the
    // last group's records end the block; a record that would break this is refused (-1), and the
    // owner then turns its groups into nodes (CMemResNode::Ungroup) and goes on as before.
    struct Group {
        int id;
        int first;
        int count;
    };
    void SetGrouped(size_t expectedGroups);
    bool IsGrouped() const { return m_Grouped; }
    int GetGroupCount() const { return static_cast<int>(m_Groups.size()); }
    const Group& GetGroup(int g) const { return m_Groups[static_cast<size_t>(g)]; }
    // The group with that key, or -1.
    int FindGroup(int id) const;
    // The offset of group g's first record with |x/L - x| < 1e-5, or -1.
    int FindInGroup(int g, double x) const;
    // Appends a record with this x/L to the group keyed `id` (a new last group when `id` is above
    // every key); returns its offset and sets `group`, or -1 when the order would break.
    int AppendGrouped(int id, double x, int& group);
    // Appends a new last group keyed `id` of `count` records at once, record k with x/L x[k], the
    // kept values from kept + k * GetStride() and the tail `tail` (the same for all): what `count`
    // calls of AppendGrouped and Store would make. Returns the group, or -1 with nothing appended
    // when `id` is not above every key or two of the x/L are one section.
    int AppendGroup(int id, int count, const double* x, const double* kept, const double* tail);
    // The same for `groups` groups in turn, group g keyed ids[g] with counts[g] records, their x/L
    // and kept values running on from x and kept group after group; stops at the first group
    // AppendGroup would refuse. Returns the count of groups appended.
    int AppendGroups(int groups, const int* ids, const int* counts, const double* x, const double* kept,
                     const double* tail);
    // Ends the grouping and hands the groups over.
    std::vector<Group> TakeGroups();

private:
    // The x/L of a record just appended.
    void AppendX(size_t record, double x);
    // Moves the values to room for `capacity` doubles.
    void Grow(size_t capacity);
    // The tail the rules give a record with these keys.
    void ImpliedTail(int leafId, int parentId, double* tail) const;

    CMemResPool* m_Pool;
    double* m_Values = nullptr;
    size_t m_Size = 0;
    size_t m_Capacity = 0;
    Layout m_Layout;
    bool m_HasFirstTail = false;
    std::array<double, kMaxTail> m_FirstTail{};
    // Once a tail is aside: a flag per record, and a tail per record (valid where flagged).
    std::vector<unsigned char> m_IsAside;
    std::vector<double> m_Aside;
    size_t m_AsideCount = 0;
    // In the pool: a large job's index per load case lands in memory mapped for the run.
    std::vector<Group, CMemResPoolAllocator<Group>> m_Groups;
    // The x/L of every record of a keyed block, by record; shared with other blocks until m_OwnX.
    std::shared_ptr<std::vector<double>> m_X;
    bool m_OwnX = false;
    int m_LeafType;
    int m_Stride;
    bool m_Keyed;
    bool m_Grouped = false;
};

class CMemResNode : public CMemResItem {
public:
    explicit CMemResNode(int type = RES_ITEM_MEMRESNODE);
    // The children array starts with `size` empty slots (0 for inner nodes, 1 for leaves).
    CMemResNode(int type, int id, double data, int size);
    CMemResNode(const CMemResNode&) = delete;
    CMemResNode& operator=(const CMemResNode&) = delete;
    ~CMemResNode() override;

    // A store makes its nodes in its pool (new (pool) CMemResNode(...)): a large job makes one per
    // element and load case. Every node carries the pool it came from (null: the heap), so that a
    // plain delete gives it back where it belongs.
    static void* operator new(size_t bytes);
    static void* operator new(size_t bytes, CMemResPool* pool);
    static void operator delete(void* node);
    static void operator delete(void* node, CMemResPool* pool);

    int GetID() const { return m_ID; }
    // Only before the node is placed: a parent keeps its children's IDs for its look-ups.
    void SetID(int id) { m_ID = id; }
    double GetData() const { return m_Data; }
    void SetData(double data) { m_Data = data; }
    int GetType() const { return m_Type; }
    // Number of slots (children, or the payload slot of a leaf), the leaves of a run included.
    int GetSize() const {
        if (m_RunCount > 0) return m_RunCount;
        if (IsGrouped()) return m_OwnBlock->GetGroupCount();
        return static_cast<int>(m_Slots.size());
    }
    // True while the node's children are the groups of its own block, not nodes: slot i is then group
    // i, keyed by its ID, and holds no record. Asking for a child node turns the groups into nodes
    // first (Ungroup); the other slot accessors answer from the groups.
    bool IsGrouped() const { return m_OwnBlock && m_OwnBlock->IsGrouped(); }
    // Makes an element node of every group, as if the records had been stored without groups.
    void Ungroup() const;
    // The run of group i's records in the own block; false when the node is not grouped.
    bool GetGroupRun(int i, int& first, int& count) const;
    // Slot i, or null (an empty slot, or i out of range).
    CMemResItem* GetItem(int i) const;
    // Slot i when it holds a node, else null.
    CMemResNode* GetChild(int i) const;
    // Slot 0 of a leaf when it holds a payload of type T, else null.
    template <class T>
    T* GetPayload() const {
        if (m_Slots.empty() || !m_Slots[0].item) return nullptr;
        auto* value = dynamic_cast<CMemResValue<T>*>(m_Slots[0].item.get());
        return value ? &value->Get() : nullptr;
    }
    // True when slot 0 exists and holds something.
    bool HasPayload() const { return !m_Slots.empty() && m_Slots[0].item != nullptr; }

    // --- slots, whether they hold a node or a block leaf -------------------------------------------
    // The key of slot i: the ID of its node or block leaf (0 for a payload, an empty slot or i out of
    // range).
    int GetSlotID(int i) const;
    // The x/L of a section leaf in the block, else the data of slot i's node (0 without one).
    double GetSlotData(int i) const;
    // The leaf type of a block leaf, else the type of slot i's node (-1 without one).
    int GetSlotType(int i) const;
    bool IsBlockLeaf(int i) const { return SlotOffset(i) >= 0; }
    // True when slot i is a block leaf or a node holding a payload.
    bool HoldsRecord(int i) const;
    // The slot holding the node or block leaf with that ID, or -1.
    int FindSlotByID(int id) const;
    // The first block leaf with |x/L - x| < 1e-5, or -1.
    int FindBlockLeafByData(double x) const;
    // The record of slot i, from the block or from its node's payload; 1 when there is one (the
    // output is then filled), else 0 and the output is untouched. A null output only asks whether
    // there is one.
    int ReadLeaf(int i, CDisplace* displace) const;
    int ReadLeaf(int i, CMemResForce* force) const;
    int ReadLeaf(int i, CMemResReaction* reaction) const;
    int ReadLeaf(int i, CNodeAccel* accel) const;
    // Fills `values` with the whole record of block leaf i (CMemResBlock::GetValueCount values);
    // false, untouched, when slot i is no block leaf.
    bool LoadBlockLeaf(int i, double* values) const;
    // The offset of block leaf i's record in its block, or -1.
    int GetBlockOffset(int i) const { return SlotOffset(i); }

    // --- blocks (the store's own use) ----------------------------------------------------------------
    // Makes this node the owner of a block (a number node), unless it has one.
    CMemResBlock* OwnBlock(CMemResPool* pool, int leafType, const CMemResBlock::Layout& layout, bool keyed,
                           size_t expected);
    CMemResBlock* GetOwnBlock() const { return m_OwnBlock.get(); }
    // The block the leaves of this node live in (not owned unless it is this node's own).
    void SetLeafBlock(CMemResBlock* block) { m_LeafBlock = block; }
    CMemResBlock* GetLeafBlock() const { return m_LeafBlock; }
    // Appends a record to the leaf block and a slot for it: in ascending ID order, or at the end
    // (section leaves, keyed by `data`). Returns the slot's index, or -1 without a leaf block.
    // Section leaves whose records follow one another in the block make a run, which takes no slot
    // array; any other change to the node's slots first turns a run into slots (Unrun).
    int AddBlockLeaf(int id, double data, bool append);
    // Appends `count` records (GetValueCount() values each, from `values`) to the leaf block in turn
    // and a slot keyed ids[k] for each, in ascending ID order: what AddBlockLeaf(ids[k], 0, false)
    // and a Store of each make, with the slots merged once. False, with nothing changed, where that
    // would not hold: a keyed block, groups or a run, slots not in ID order, an ID held already or
    // given twice.
    bool AddBlockLeaves(const int* ids, int count, const double* values);
    // The same for records whose tails are what the block's rules give (CMemResBlock::AppendUsual):
    // only their kept values, GetStride() each from `kept`, are given.
    bool AddUsualBlockLeaves(const int* ids, int count, const double* kept);

    // Mode 0 appends and returns the new index; mode 1 inserts before the first child with a greater
    // ID and returns that index (or appends). Any other mode returns -1 and the caller keeps the child.
    int AddChild(std::unique_ptr<CMemResNode> child, int mode);
    CMemResNode* GetChildByID(int id) const;
    // The first child with |Data - x| < 1e-5.
    CMemResNode* GetChildByData(double x) const;
    // Deletes every slot's content and removes the slots, and frees the node's own block; the node
    // stays.
    void Clear();
    // Deletes the content of slot i and removes the slot.
    void RemoveAt(int i);
    // Room for `count` slots, so that a node whose size is known grows its slots once.
    void ReserveSlots(int count);
    // Deletes what slot 0 holds (adding the slot when there is none) and puts the item there.
    void SetPayloadItem(std::unique_ptr<CMemResItem> item);

private:
    // A slot with the ID of the node it holds (0 for a payload or an empty slot), so that a look-up
    // by ID reads one contiguous array and touches only the child it finds: a store of millions of
    // results would otherwise take a cache miss for every child a bisection probes.
    // A block leaf has no item and the offset of its record in m_LeafBlock; every other slot has
    // offset -1.
    struct Slot {
        std::unique_ptr<CMemResItem> item;
        int id = 0;
        int offset = -1;
    };
    // The offset of block leaf i's record in m_LeafBlock, or -1 (no block leaf, i out of range).
    int SlotOffset(int i) const;
    // Slots for `count` block leaves keyed ids[k], their records at firstOffset + k * stride of the
    // leaf block, merged in ID order; false, with nothing changed, where AddBlockLeaves refuses.
    bool MergeBlockLeaves(const int* ids, int count, int firstOffset);
    // Turns a run of block leaves into slots, so that slots can be inserted, removed or replaced.
    void Unrun();
    // The longest run: its count is kept in 16 bits; a longer one goes on in slots.
    static constexpr int kMaxRun = 0xFFFF;

    // Members ordered largest first: a store holds millions of nodes.
    double m_Data = 0.0;
    std::vector<Slot> m_Slots;
    std::unique_ptr<CMemResBlock> m_OwnBlock;
    CMemResBlock* m_LeafBlock = nullptr;  // m_OwnBlock or an ancestor's
    int m_ID = 0;
    // A run of section leaves: the first record's offset and the count (0: no run; the slots then
    // say everything). A run and slots never coexist.
    int m_RunFirst = -1;
    std::uint16_t m_RunCount = 0;
    std::int16_t m_Type = RES_ITEM_MEMRESNODE;
    // True while every slot holds a node or a block leaf and the IDs ascend: look-ups by ID may then
    // bisect, which keeps models with many thousands of elements per result set fast, and a slot's
    // item is known to be a node (or null for a block leaf).
    bool m_IdSorted = true;
};

class CMemResBase {
public:
    static constexpr int kKindCount = 14;

    // The contents of the store, one row each of the kind table (MemResBase.cpp).
    enum Content : int {
        kDisplacements,
        kSectionForces,
        kReactions,
        kEigenModes,
        kBucklingModes,
        kAccelerations,
        kModeResults,
        kSectionResults,
        kTrafTrackPos,
        kGovSortComb,
        kContentCount
    };
    // The record-access operations, one row each of the forward table (MemResBase.cpp).
    enum Forward : int {
        kNodeDisplaceInBase,
        kSectionForceInBase,
        kNodeReactionInBase,
        kEigenModeDisplInBase,
        kBucklingModeDisplInBase,
        kSectResInBase,
        kTrafTrackPosResInBase,
        kNodeAccelInBase,
        kGovSortCombInBase,
        kLoadcaseModeResInBase,
        kForwardCount
    };

    explicit CMemResBase(CStructure* structure);
    CMemResBase(const CMemResBase&) = delete;
    CMemResBase& operator=(const CMemResBase&) = delete;
    virtual ~CMemResBase();

    // 1 the structure's store, 2 a traffic analysis's temporary store.
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetFrame(CFrame* frame) { m_Frame = frame; }
    CFrame* GetFrame() const { return m_Frame; }
    CStructure* GetStructure() const { return m_Structure; }
    // Exchanges the contents of two stores (a retrieval's store, read whole, becomes the project's
    // while the project's own object stays, so that nothing holding it is left pointing at a gone
    // store). The node tree travels with the pool its blocks live in; type, frame and structure stay.
    void SwapContent(CMemResBase& other) {
        m_Expected.swap(other.m_Expected);
        m_Pool.swap(other.m_Pool);
        m_Root.swap(other.m_Root);
        m_ModelElemRes.swap(other.m_ModelElemRes);
    }
    // Every model-element result by (model number, element number), in that order.
    const std::map<std::pair<int, int>, std::unique_ptr<CModelElemRes>>& GetModelElemResMap() const {
        return m_ModelElemRes;
    }
    CMemResNode* GetRootNode() const { return m_Root.get(); }
    // Bytes of the pool's regions handed out to large blocks and nodes, given back ones included.
    size_t GetPoolBytes() const { return m_Pool->GetUsedBytes(); }
    // The code node under a kind, or null.
    CMemResNode* GetCodeResNode(int kind, int code) const;

    // --- direct access: 1 success, 0 failure (missing path or payload) ----------------------------
    int SetDisplace(int code, int number, int node, const CDisplace* displace);
    int GetDisplace(int code, int number, int node, CDisplace* displace) const;
    // Six forces PL, PM, PN, ML, MM, MN with the limit state and long-term combination number.
    int SetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                 const double* forces);
    int GetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                 double* forces) const;
    int SetReaction(int code, int number, int node, const double* values);
    int GetReaction(int code, int number, int node, double* values) const;

    // A place kept between calls on the records of one load case: the number node found last and the
    // slot of its last node or element, so that a pass over a case's nodes or elements in ascending
    // order finds each in a step instead of a walk from the root. A call whose keys the place does
    // not fit walks as usual and keeps its own place. Good while no node of the store is removed:
    // keep one for a pass, not across deletions.
    struct Cursor {
        CMemResNode* number = nullptr;
        int content = -1;
        int code = 0;
        int numberId = 0;
        int slot = -1;
    };
    int SetForce(Cursor& at, int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                 const double* forces);
    int SetDisplace(Cursor& at, int code, int number, int node, const CDisplace* displace);
    int GetDisplace(Cursor& at, int code, int number, int node, CDisplace* displace) const;
    // The displacements of `count` nodes of one load case or combination, nodes[k] taking
    // displacements[k]: what SetDisplace for each in turn stores. A case that holds none yet takes
    // them in one step. Returns the count written.
    int SetDisplacements(int code, int number, int count, const int* nodes, const CDisplace* displacements);
    // The same for the records CDisplace(number, code, nodes[k], six values from values + 6 k),
    // whose view coordinates are zero.
    int SetDisplacements(int code, int number, int count, const int* nodes, const double* values);
    // The section forces of one element at `count` sections, x/L xOverL[k] and the six forces from
    // forces + 6 k, all with the same limit state and long-term number: what `count` calls of
    // SetForce in that order store, with written[k] (when given) what each returned. An element
    // that follows the last one the cursor's load case holds is appended in one step. Returns the
    // count written.
    int SetForces(Cursor& at, int code, int number, int element, int count, const double* xOverL,
                  const double* forces, int limitState, int longTermNo, bool* written = nullptr);
    // The same for `elements` elements in turn, element k numbered numbers[k] with counts[k]
    // sections, their x/L, forces and written flags running on from xOverL, forces (six per
    // section) and written element after element: what SetForces for each in turn stores.
    // Elements that follow one another in number take their records in one step each.
    int SetForcesOfElements(Cursor& at, int code, int number, int elements, const int* numbers, const int* counts,
                            const double* xOverL, const double* forces, int limitState, int longTermNo,
                            bool* written = nullptr);
    int GetForce(Cursor& at, int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                 double* forces) const;

    int SetEigenModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace);
    int GetEigenModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const;
    int SetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace);
    int GetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const;
    // The six values of every node of `nodes` in one mode's shape (content kEigenModes or
    // kBucklingModes, code 1) into `values`, six per node in the list's order, zeros where the mode
    // holds none; found[i] (resized to the list) is 1 where node i has a record. One walk to the
    // mode's block, then each node by its slot, the slot after the last one found tried first: a
    // list in ascending order costs a step per node. Returns the count found.
    int ReadModeShape(int content, int modelNo, int modeNo, const std::vector<int>& nodes, double* values,
                      std::vector<char>* found) const;
    // The same for the displacements of one load case or combination (code, number): the six
    // values of each node of `nodes`, zeros where none is stored.
    int ReadDisplacements(int code, int number, const std::vector<int>& nodes, double* values,
                          std::vector<char>* found) const;
    // Where the same six values lie in the store: records[i] points at node i's, null where none
    // is stored. Read in place, without a copy; good until a displacement of that load case or
    // combination is next written or deleted (its block may move as it grows). Returns the count
    // found.
    int FindDisplacements(int code, int number, const std::vector<int>& nodes, const double** records) const;
    int SetNodeAccel(int code, int number, int node, const CNodeAccel* accel);
    int GetNodeAccel(int code, int number, int node, CNodeAccel* accel) const;
    int SetModeRes(int code, int modelNo, int loadcaseNo, const CModeRes* modeRes);
    int GetModeRes(int code, int modelNo, int loadcaseNo, CModeRes* modeRes) const;
    int SetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo, int extreme,
                           const std::string* text);
    int GetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo, int extreme,
                           std::string* text) const;
    int SetGovSortComb(int code, int number, int element, double xOverL, const int* values);
    int GetGovSortComb(int code, int number, int element, double xOverL, int* values) const;

    // Section design results. Templates so that the result's class need not be complete here: they
    // are instantiated where the caller knows it. `stored`, when given, receives the stored copy.
    template <class R>
    int SetSectionRes(int code, int number, int element, double xOverL, const R* result, R** stored = nullptr) {
        if (!result) return 0;
        CMemResNode* leaf = Leaf(kSectionResults, {code, number, element}, xOverL, true);
        if (!leaf) return 0;
        R* copy = new R(*result);
        leaf->SetPayloadItem(std::make_unique<CMemResValue<CMemResSectionRes>>(CMemResSectionRes(copy)));
        if (stored) *stored = copy;
        return 1;
    }
    // Found: the caller's record becomes a deep copy of the stored one. A leaf without a result
    // gives the record as copied from nothing (R::Copy(nullptr)).
    template <class R>
    int GetSectionRes(int code, int number, int element, double xOverL, R* result) const {
        CMemResNode* leaf = Leaf(kSectionResults, {code, number, element}, xOverL, false);
        if (!leaf) return 0;
        const CMemResSectionRes* held = leaf->GetPayload<CMemResSectionRes>();
        if (!held || !held->Get()) {
            if (result) result->Copy(nullptr);
            return 0;
        }
        if (result) result->Copy(static_cast<const R*>(held->Get()));
        return 1;
    }

    // --- record-access convention: the actions are the model database's operation codes (Id.h):
    // BASE_GET (0) reads, BASE_WRITE (5) and BASE_UPDATE (6) write, any other returns 0 ------------
    int NodeDisplaceInBase(int open, int action, int structNo, int node, int code, int number, CDisplace* displace);
    int SectionForceInBase(int open, int action, int structNo, int element, double xOverL, int code, int number,
                           int& limitState, int& longTermNo, double* forces, int* unused1 = nullptr,
                           double* unused2 = nullptr, double* unused3 = nullptr);
    int NodeReactionInBase(int open, int action, int structNo, int node, int code, int number, double* values);
    int EigenModeDisplInBase(int open, int action, int structNo, int modelNo, int modeNo, int node,
                             CDisplace* displace);
    int BucklingModeDisplInBase(int open, int action, int structNo, int modelNo, int modeNo, int node,
                                CDisplace* displace);
    template <class R>
    int SectResInBase(int /*open*/, int action, int /*structNo*/, int element, double xOverL, int code, int number,
                      R* result) {
        code = ForwardCode(kSectResInBase, code);
        if (action == BASE_WRITE || action == BASE_UPDATE) return SetSectionRes(code, number, element, xOverL, result);
        if (action == BASE_GET) return GetSectionRes(code, number, element, xOverL, result);
        return 0;
    }
    int TrafTrackPosResInBase(int open, int action, int structNo, int element, double xOverL, int trafLoadNo,
                              int trackNo, int extreme, std::string* text);
    int NodeAccelInBase(int open, int action, int structNo, int node, int code, int number, CNodeAccel* accel);
    int GovSortCombInBase(int open, int action, int structNo, int element, double xOverL, int number, int* values);
    int LoadcaseModeResInBase(int open, int action, int structNo, int loadcaseNo, int modelNo, CModeRes* modeRes);
    // Model-element results by model number and the record's element number: action 5 or 6 keeps
    // a copy, 0 fills the record (1 found, 0 none), 99 removes the element's record (all records
    // of the model for a null record). Any other action shows an error box first and returns 1.
    int ModelElemResInBase(int open, int action, int structNo, int number, CModelElemRes* result);

    // Before a run stores `numbers` load cases of `records` records each of a content kept in blocks
    // (displacements, section forces) under `code`: each of the next `numbers` blocks the content
    // makes under the code takes room for `records` at once, or for as many as its neighbour holds
    // when that is more, instead of growing record by record (a combination run, which writes every
    // combination's first record before any second one, finds its neighbours nearly empty), and the
    // pool maps room for all of them at once. Only a hint: records beyond it still grow the block,
    // and once `numbers` blocks are made the content's blocks size themselves again.
    // `groups`, when given, is the count of elements whose sections each block will hold: the block
    // keeps room for their index at once.
    void ExpectRecords(int content, int code, size_t records, size_t numbers, size_t groups = 0);

    // 1 when a displacement, section force or reaction is stored under the code and number (0 = any).
    int AnyResults(int code, int number) const;
    // 1 when any leaf of the kind holds a payload; 0 for kind 3, a kind above 12 or a missing kind.
    int AnyResultsByType(int kind) const;
    // Empty every kind node.
    void Clear(int unused = 0);
    int DeleteAllResults();

    // --- deletion families; the leading ints are the ignored open flag and structure number --------
    int DeleteCalcLoadcaseResults(int open, int structNo, int loadcaseNo);
    int DeleteAllCalcLoadcaseResults(int open, int structNo);
    int DeleteAllLoadcaseResults(int open, int structNo);
    int DeleteAllCalcLoadcombResults(int open, int structNo);
    int DeleteAllCalcSortCombResults(int open, int structNo);
    int DeleteAllCalcSortCombLineResults(int open, int structNo);
    int DeleteAllCombResults(int open, int structNo);
    // The codes of the array, up to the first entry that is not positive; the code nodes themselves
    // are removed.
    int DeleteAllSpesResults(const int* codes);
    int DeleteAllSectRes(int open, int structNo);
    int DeleteEigenModeRes(int open, int structNo, int modelNo);
    // Every mode record of one dynamic load case under the model (code 1); 1 when there were some.
    int DeleteLoadcaseModeRes(int modelNo, int loadcaseNo);
    int DeleteBucklingModeRes(int open, int structNo, int modelNo);
    int DeleteSectRes(int open, int structNo, int element, double xOverL, int unused);
    int DeleteAllCharts(int open, int structNo);

    // --- lists and arrays; the caller owns what is appended -------------------------------------
    int RetrieveSectionForceList(int open, int structNo, int element, double xOverL, int code,
                                 std::vector<std::unique_ptr<CForce>>* list) const;
    // A new copy of every section design result stored at the element place under the code, one
    // per number, in number order (MemResSectionRes.cpp). 1 also when nothing is found.
    int RetrieveSectionResList(int open, int structNo, int element, double xOverL, int code,
                               std::vector<std::unique_ptr<CSectionRes>>* list) const;
    int RetrieveEigenModeDisplList(int open, int structNo, int modelNo, int modeNo,
                                   std::vector<std::unique_ptr<CDisplace>>* list) const;
    int RetrieveBucklingModeDisplList(int open, int structNo, int modelNo, int modeNo,
                                      std::vector<std::unique_ptr<CDisplace>>* list) const;
    // Rows indexed by the number; the caller provides a row for every number that can occur and
    // tells how many rows there are. Returns the count of rows written.
    int RetrieveTrafLoadULC(int open, int structNo, int element, double xOverL, int code, double** rows,
                            int rowCount) const;
    int RetrieveTrafLoadULCDef(int open, int structNo, int node, int code, double** rows, int rowCount) const;
    // The numbers holding section forces under codes 1 and 11, ascending and unique.
    void FindAndSortAllLoadcaseNo(int open, int structNo, std::vector<std::unique_ptr<CLoadcase>>* list) const;
    // The numbers holding section forces under codes 41..52; stops once the list holds `max` entries
    // after an append at the tail.
    void FindAndSortAllSortLine(int open, int structNo, std::vector<std::unique_ptr<CSortCombLine>>* list,
                                int max) const;
    // Writes the tree as text for diagnosis; nothing when the file cannot be opened.
    void DumpContentToFile(const std::string& path) const;

private:
    // The integer keys of a path in level order (the section level takes x/L instead); unused
    // trailing entries are 0.
    using Ids = std::array<int, 6>;
    // The code a record-access operation files under: its fixed code, or the caller's.
    static int ForwardCode(int forward, int callerCode);
    // Follows the content's key levels below its kind node; with create, missing nodes are made
    // (inner nodes type 99, the last level with the content's leaf type and one empty slot). Null
    // when a node is missing.
    CMemResNode* Leaf(int content, const Ids& ids, double xOverL, bool create) const;
    // A record in a block: where it is and the keys its tail may follow (CMemResBlock::Store).
    struct BlockSlot {
        CMemResBlock* block = nullptr;
        int offset = -1;
        int leafId = 0;
        int parentId = 0;
    };
    // For a content kept in blocks: the leaf's record, found like Leaf finds a leaf (no block: not
    // found); with create, missing nodes, the number node's block and the record are made.
    // With a cursor, a call on the cursor's load case starts at its number node and tries the slot
    // after its last one first; the cursor then holds this call's place.
    BlockSlot BlockRecord(int content, const Ids& ids, double xOverL, bool create, Cursor* at = nullptr) const;
    template <class T>
    int Put(int content, const Ids& ids, double xOverL, const T* record, Cursor* at = nullptr);
    template <class T>
    int Fetch(int content, const Ids& ids, double xOverL, T* record, Cursor* at = nullptr) const;
    // Action 5 and 6 Put, 0 Fetch, any other 0; ids[0] is replaced by the forward row's code.
    template <class T>
    int Access(int forward, int action, int callerCode, Ids ids, double xOverL, T* record);
    // Clears every code node with that code under kinds 0, 1, 2 and 10.
    void ClearCodeInResultKinds(int code);

    int m_Type = 1;
    // ExpectRecords's hints, by content, until used: the code, the records and the blocks still to
    // take them.
    struct Expected {
        int code = 0;
        size_t records = 0;
        size_t numbers = 0;
        size_t groups = 0;
    };
    mutable std::array<Expected, kContentCount> m_Expected{};
    // Before the root: the blocks under the root give their memory back to it as they go.
    std::unique_ptr<CMemResPool> m_Pool;
    std::unique_ptr<CMemResNode> m_Root;
    // (model number, element number) -> the model-element result; emptied with the tree.
    std::map<std::pair<int, int>, std::unique_ptr<CModelElemRes>> m_ModelElemRes;
    CStructure* m_Structure = nullptr;  // not owned
    CFrame* m_Frame = nullptr;          // not owned
};
