// The result store's tree: its nodes (CMemResNode), the blocks that keep the records of a number
// node (CMemResBlock) and the pool their memory comes from (CMemResPool). They keep invariants 2,
// 3, 6 and 7 of the store (MemResBase.cpp); what a record holds is the store's business, not
// theirs.
#include "model/MemResBase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "model/MemResStore.h"
#include "platform/Prefault.h"

using namespace memres;

// --- CMemResPool ----------------------------------------------------------------------------------

namespace {
// Blocks in a region start on a cache line.
constexpr size_t kPoolAlign = 64;
}  // namespace

// Blocks and nodes hand their memory back to the pool when they die, so the pool has to outlive
// them. Room that came from the heap is not released here.
CMemResPool::~CMemResPool() {
    for (const Region& r : m_Regions) vx::UnmapLargeRegion(r.base, r.size);
}

// Takes the next `bytes` from the end of the last region, or maps a new one. `align` must be a
// power of two for the mask to work. Null means that no region could be had, and callers then turn
// to the heap.
void* CMemResPool::Carve(size_t bytes, size_t align) {
    if (!m_Regions.empty()) {
        Region& r = m_Regions.back();
        // Rounds up to the alignment: with 100 bytes used and an alignment of 64, the piece starts
        // at 128.
        const size_t start = (r.used + align - 1) & ~(align - 1);
        if (start + bytes <= r.size) {
            r.used = start + bytes;
            return r.base + start;
        }
    }
    // Only the last region is tried, so what is left of the one before it stays unused from here
    // on. A request larger than kRegionBytes gets a region of its own size.
    const size_t size = std::max(bytes, kRegionBytes);
    void* base = vx::MapLargeRegion(size);
    if (!base) return nullptr;  // the system gave no region
    m_Regions.push_back(Region{static_cast<char*>(base), size, bytes});
    return base;
}

// Small room comes from the heap, larger room from a freed piece, then a region, then the heap
// again. The values are not cleared: a reused piece still holds old numbers. `count` has to be
// given again to Free.
double* CMemResPool::Allocate(size_t count) {
    if (count == 0) return nullptr;
    const size_t bytes = count * sizeof(double);
    if (bytes < kMinPooledBytes) return static_cast<double*>(::operator new(bytes));
    // Freed pieces are filed by their exact count. Block capacities grow by doubling (96, 192, 384
    // for a stride of 6), so the same counts come back and find a match.
    if (auto it = m_Free.find(count); it != m_Free.end() && !it->second.empty()) {
        double* values = it->second.back();
        it->second.pop_back();
        return values;
    }
    if (void* room = Carve(bytes, kPoolAlign)) return static_cast<double*>(room);
    return static_cast<double*>(::operator new(bytes));
}

// Pools small requests as well, but only once a region exists; before that a small request would
// map a whole region for itself.
double* CMemResPool::AllocateBeside(size_t count) {
    if (count == 0) return nullptr;
    if (m_Regions.empty()) return static_cast<double*>(::operator new(count * sizeof(double)));
    if (auto it = m_Free.find(count); it != m_Free.end() && !it->second.empty()) {
        double* values = it->second.back();
        it->second.pop_back();
        return values;
    }
    if (void* room = Carve(count * sizeof(double), kPoolAlign)) return static_cast<double*>(room);
    return static_cast<double*>(::operator new(count * sizeof(double)));
}

// A freed piece is handed out without a look at `bytes`, so requests must be of one size, that of
// a node with its header. May return null; the node's operator new then uses the heap.
void* CMemResPool::AllocateNode(size_t bytes) {
    if (!m_FreeNodes.empty()) {
        void* node = m_FreeNodes.back();
        m_FreeNodes.pop_back();
        return node;
    }
    return Carve(bytes, alignof(CMemResNode));
}

void CMemResPool::FreeNode(void* node) { m_FreeNodes.push_back(node); }

// The address tells where the room came from: inside a region it goes to the free list of its
// count, otherwise to the heap. A `count` other than the allocated one would later hand out a
// piece of the wrong length.
void CMemResPool::Free(double* values, size_t count) {
    if (!values) return;
    const auto* p = reinterpret_cast<const char*>(values);
    for (const Region& r : m_Regions)
        if (p >= r.base && p < r.base + r.size) {
            m_Free[count].push_back(values);
            return;
        }
    ::operator delete(values);
}

// Makes sure the last region has `bytes` left, so that what follows lies together. If the system
// gives no region nothing changes, and Carve asks again when room is needed.
void CMemResPool::Reserve(size_t bytes) {
    if (!m_Regions.empty() && m_Regions.back().size - m_Regions.back().used >= bytes) return;
    if (void* base = vx::MapLargeRegion(std::max(bytes, kRegionBytes)))
        m_Regions.push_back(Region{static_cast<char*>(base), std::max(bytes, kRegionBytes), 0});
}

// Counts what was carved, including alignment gaps and pieces now on the free lists; room from the
// heap is not in it.
size_t CMemResPool::GetUsedBytes() const {
    size_t bytes = 0;
    for (const Region& r : m_Regions) bytes += r.used;
    return bytes;
}

// --- CMemResBlock --------------------------------------------------------------------------------


CMemResBlock::CMemResBlock(CMemResPool* pool, int leafType, const Layout& layout, bool keyed, size_t expected)
    : m_Pool(pool), m_Layout(layout), m_Groups(CMemResPoolAllocator<Group>(pool)), m_LeafType(leafType),
      m_Stride(layout.kept), m_Keyed(keyed) {
    // `expected` counts records, the capacity counts doubles: 500 records with a stride of 6 make
    // room for 3000.
    if (expected > 0) Grow(expected * static_cast<size_t>(m_Stride));
    if (m_Keyed) {
        m_X = std::make_shared<std::vector<double>>();
        m_OwnX = true;
    }
}

// Lets this block read its x/L from another block's list as long as its own sections agree with
// it. Refused once records exist, whose x/L would be lost. The shared pointer keeps the list alive
// if the other block goes first.
void CMemResBlock::ShareSections(const CMemResBlock& other) {
    if (!m_Keyed || !other.m_Keyed || !other.m_X || m_Size > 0) return;
    m_X = other.m_X;
    m_OwnX = false;
}

// The capacity, not the size in use, is the count the room was allocated with, and the pool files
// it by that.
CMemResBlock::~CMemResBlock() { m_Pool->Free(m_Values, m_Capacity); }

// Adds a record of zeros and returns its offset in doubles, not its index: with a stride of 6,
// record 3 is at 18. The tail is left to Store.
int CMemResBlock::Append(double x) {
    const size_t offset = m_Size;
    const size_t stride = static_cast<size_t>(m_Stride);
    // Starts with room for 16 records and doubles after that. The room may move, so a pointer from
    // At does not outlive this call.
    if (m_Size + stride > m_Capacity) Grow(std::max(2 * m_Capacity, 16 * stride));
    // Room from the free list holds old values; without this a record not yet stored would read
    // them back.
    CopyRecord(nullptr, stride, m_Values + offset);
    m_Size += stride;
    if (m_Keyed) AppendX(offset / stride, x);
    return static_cast<int>(offset);
}

// `record` must be the block's next one, since a list of its own is extended at the end. While the
// shared list agrees, nothing is written: a shared list is never changed through a borrower.
void CMemResBlock::AppendX(size_t record, double x) {
    const size_t stride = static_cast<size_t>(m_Stride);
    std::vector<double>& shared = *m_X;
    // Compared bit for bit: every record reads back the x/L it was written with.
    const bool same = record < shared.size() && SameBits(shared[record], x);
    if (!m_OwnX && !same) {
        // The first section that differs from the shared list: a list of this block's own.
        auto own = std::make_shared<std::vector<double>>();
        own->reserve(std::max(record + 1, m_Capacity / stride));
        // Takes over the entries of the records this block already has. With a shared {0, 0.5, 1}
        // and 0.6 for record 1, the new list is {0}, and 0.6 follows below.
        own->assign(shared.begin(), shared.begin() + static_cast<std::ptrdiff_t>(record));
        // `shared` must not be used after this: the assignment may release the list it refers to.
        m_X = std::move(own);
        m_OwnX = true;
    }
    if (m_OwnX) {
        if (m_X->capacity() == 0) m_X->reserve(m_Capacity / stride);
        m_X->push_back(x);
    }
}

// Works out the tail a record has if nothing about it is unusual, so that it need not be kept.
// With the rules leaf ID, parent ID, first and a first tail of {9, 9, 4}, leaf 17 under parent 3
// gets {17, 3, 4}.
void CMemResBlock::ImpliedTail(int leafId, int parentId, double* tail) const {
    for (int i = 0; i < m_Layout.tail; ++i) switch (m_Layout.rules[i]) {
        case kTailLeafId: tail[i] = leafId; break;
        case kTailParentId: tail[i] = parentId; break;
        default: tail[i] = m_FirstTail[static_cast<size_t>(i)];
        }
}

// `values` holds the kept values followed by the tail. The kept ones go into the record; the tail
// is kept only if it differs from the implied one, and then beside the records.
void CMemResBlock::Store(int offset, int leafId, int parentId, const double* values) {
    double* v = At(offset);
    CopyRecord(values, static_cast<size_t>(m_Layout.kept), v);
    if (m_Layout.tail == 0) return;
    const double* tail = values + m_Layout.kept;
    // Set once and not changed afterwards: records stored without a tail of their own are rebuilt
    // from it. The first record is still compared below, as a rule may ask for a key it does not
    // match.
    if (!m_HasFirstTail) {
        std::copy(tail, tail + m_Layout.tail, m_FirstTail.begin());
        m_HasFirstTail = true;
    }
    double implied[kMaxTail];
    ImpliedTail(leafId, parentId, implied);
    // Compared bit for bit: a -0.0 or a NaN reads back as written.
    const size_t record = static_cast<size_t>(offset / m_Stride);
    bool usual = true;
    for (int i = 0; i < m_Layout.tail; ++i) usual = usual && SameBits(tail[i], implied[i]);
    if (usual) {
        // An overwritten record may have had a tail aside. Without clearing the flag, Load would
        // return that old tail.
        if (record < m_IsAside.size() && m_IsAside[record]) {
            m_IsAside[record] = 0;
            --m_AsideCount;
        }
        return;
    }
    // Flags and tails get their room with the first unusual record, for the whole capacity: 96
    // doubles with a stride of 6 give 16 records. Tails already aside keep their place.
    if (record >= m_IsAside.size()) {
        const size_t records = std::max(record + 1, m_Capacity / static_cast<size_t>(m_Stride));
        m_IsAside.resize(records, 0);
        m_Aside.resize(records * static_cast<size_t>(m_Layout.tail));
    }
    // Counted when the flag changes, so a second write of the same unusual record does not count
    // twice.
    if (!m_IsAside[record]) {
        m_IsAside[record] = 1;
        ++m_AsideCount;
    }
    std::copy(tail, tail + m_Layout.tail,
              m_Aside.begin() + static_cast<std::ptrdiff_t>(record * static_cast<size_t>(m_Layout.tail)));
}

// The reverse of Store. It must be given the same leaf and parent ID as Store was, or an implied
// tail comes back with the wrong keys. `values` needs room for the kept values and the tail.
void CMemResBlock::Load(int offset, int leafId, int parentId, double* values) const {
    const double* v = At(offset);
    CopyRecord(v, static_cast<size_t>(m_Layout.kept), values);
    if (m_Layout.tail == 0) return;
    double* tail = values + m_Layout.kept;
    const size_t record = static_cast<size_t>(offset / m_Stride);
    if (record < m_IsAside.size() && m_IsAside[record]) {
        const double* own = m_Aside.data() + record * static_cast<size_t>(m_Layout.tail);
        std::copy(own, own + m_Layout.tail, tail);
        return;
    }
    ImpliedTail(leafId, parentId, tail);
}

// A keyed block is out because AppendUsual adds no x/L, and a block without a first tail because
// there would be nothing to imply the tails from.
bool CMemResBlock::TakesUsualRecords() const { return !m_Keyed && (m_Layout.tail == 0 || m_HasFirstTail); }

// Appends `count` records given by their kept values alone and returns the offset of the first, or
// -1. The tails are not checked: the caller vouches that they are the implied ones.
int CMemResBlock::AppendUsual(int count, const double* kept) {
    if (!TakesUsualRecords() || count < 1) return -1;
    const size_t stride = static_cast<size_t>(m_Stride);
    const size_t values = static_cast<size_t>(count) * stride;
    // Room as Append makes it record by record, grown once: the same capacity at the end.
    size_t capacity = m_Capacity;
    while (m_Size + values > capacity) capacity = std::max(2 * capacity, 16 * stride);
    // With 6 doubles in a room of 96, a further 100 records need 606: the loop goes 192, 384, 768,
    // and the values are moved once instead of three times.
    if (capacity != m_Capacity) Grow(capacity);
    const size_t first = m_Size;
    std::copy(kept, kept + values, m_Values + first);
    m_Size += values;
    // A record appended is no record aside: its flag, if the block keeps flags, is clear already.
    return static_cast<int>(first);
}

// The new room is backed by memory at once (invariant 7): a large job's store time is otherwise
// mostly first-touch page faults.
void CMemResBlock::Grow(size_t capacity) {
    // The old room is freed only after the copy. Pointers into the block, such as those
    // FindDisplacements gives out, end here, while offsets stay good.
    double* values = m_Pool->Allocate(capacity);
    if (m_Size > 0) std::copy(m_Values, m_Values + m_Size, values);
    // Has to come before m_Capacity changes, as the old capacity is the key under which the pool
    // files the room.
    m_Pool->Free(m_Values, m_Capacity);
    m_Values = values;
    m_Capacity = capacity;
    // The part below m_Size was touched by the copy, so the unused rest is enough.
    vx::PrefaultPages(m_Values + m_Size, (m_Capacity - m_Size) * sizeof(double));
}

// From here until TakeGroups the block itself lists the elements and their runs of records, and
// the owning node needs no child per element.
void CMemResBlock::SetGrouped(size_t expectedGroups) {
    m_Grouped = true;
    m_Groups.reserve(expectedGroups);
}

// Bisection works because both ways of appending let the group IDs only ascend.
int CMemResBlock::FindGroup(int id) const {
    // A load case written element by element asks for each element before it is appended: past the
    // last key it is not there.
    if (m_Groups.empty() || m_Groups.back().id < id) return -1;
    const auto it =
        std::lower_bound(m_Groups.begin(), m_Groups.end(), id, [](const Group& g, int key) { return g.id < key; });
    // The index of the group, not its ID or offset.
    return it != m_Groups.end() && it->id == id ? static_cast<int>(it - m_Groups.begin()) : -1;
}

// A group's records follow one another, so a step of one stride reaches the next. The tolerance
// lets 0.500004 find a record at 0.5.
int CMemResBlock::FindInGroup(int g, double x) const {
    if (g < 0 || g >= GetGroupCount()) return -1;
    const Group& group = m_Groups[static_cast<size_t>(g)];
    for (int k = 0, offset = group.first; k < group.count; ++k, offset += m_Stride)
        if (std::fabs(XAt(offset) - x) < kXoverLTolerance) return offset;
    return -1;
}

// Adds a record to the last group or opens a new one behind it. Returns -1, with nothing changed,
// if `id` lies before the last group. It does not look for an x/L already there; FindInGroup does
// that.
int CMemResBlock::AppendGrouped(int id, double x, int& group) {
    if (!m_Grouped || !m_Keyed) return -1;
    const bool extends = !m_Groups.empty() && m_Groups.back().id == id;
    // A record for an earlier element cannot join its run, since other elements' records already
    // follow it.
    if (!extends && !m_Groups.empty() && m_Groups.back().id > id) return -1;
    const int offset = Append(x);
    if (extends)
        ++m_Groups.back().count;
    else
        m_Groups.push_back(Group{id, offset, 1});
    group = GetGroupCount() - 1;
    return offset;
}

// One group through AppendGroups: the group's index, or -1 if it was refused.
int CMemResBlock::AppendGroup(int id, int count, const double* x, const double* kept, const double* tail) {
    return AppendGroups(1, &id, &count, x, kept, tail) == 1 ? GetGroupCount() - 1 : -1;
}

// Returns how many leading groups were taken. It stops at the first that does not fit and keeps
// those before it: for IDs {3, 5, 4} on an empty block the answer is 2, and the caller has to file
// the rest in another way.
int CMemResBlock::AppendGroups(int groups, const int* ids, const int* counts, const double* x, const double* kept,
                               const double* tail) {
    if (!m_Grouped || !m_Keyed) return 0;
    const size_t stride = static_cast<size_t>(m_Stride);
    const int tailCount = m_Layout.tail;
    if (tailCount > 0 && !m_HasFirstTail) {
        std::copy(tail, tail + tailCount, m_FirstTail.begin());
        m_HasFirstTail = true;
    }
    // The tail is the group's, its keys the same for every record: the rules give it or not for
    // all, and for every group alike unless a rule takes a key.
    bool keyRule = false;
    // A rule that takes a key can make the shared tail usual for one element and unusual for the
    // next; then each group is compared on its own.
    for (int i = 0; i < tailCount; ++i) keyRule = keyRule || m_Layout.rules[i] != kTailFirst;
    auto usualFor = [&](int id) {
        double implied[kMaxTail];
        // Section leaves are keyed by x/L and have ID 0, hence the 0; the group's ID is the
        // parent's.
        ImpliedTail(0, id, implied);
        bool usual = true;
        for (int i = 0; i < tailCount; ++i) usual = usual && SameBits(tail[i], implied[i]);
        return usual;
    };
    const bool usualForAll = tailCount == 0 || (!keyRule && usualFor(0));
    int done = 0;
    for (; done < groups; ++done) {
        const int id = ids[done], count = counts[done];
        // An ID equal to the last one is refused too: unlike AppendGrouped, this does not extend a
        // group.
        if (count < 1 || (!m_Groups.empty() && m_Groups.back().id >= id)) break;
        // Two x/L of one section would be one record, the second overwriting the first.
        bool apart = true;
        // Every pair is compared, as the x/L need not come sorted: {0, 0.5, 0.500004} is refused
        // for its last two.
        for (int a = 1; a < count && apart; ++a)
            for (int b = 0; b < a && apart; ++b) apart = !(std::fabs(x[a] - x[b]) < kXoverLTolerance);
        if (!apart) break;
        const bool usual = usualForAll || (keyRule && usualFor(id));
        // Room as Append makes it record by record, grown once: the same capacity at the end.
        const size_t values = static_cast<size_t>(count) * stride;
        size_t capacity = m_Capacity;
        while (m_Size + values > capacity) capacity = std::max(2 * capacity, 16 * stride);
        if (capacity != m_Capacity) Grow(capacity);
        const int first = static_cast<int>(m_Size);
        const size_t firstRecord = m_Size / stride;
        double* to = m_Values + m_Size;
        for (size_t v = 0; v < values; ++v) to[v] = kept[v];
        m_Size += values;
        // A list shared with an earlier block that holds these x/L already, bit for bit, takes
        // nothing.
        const std::vector<double>& shared = *m_X;
        // The shared list must reach to the group's last record. With 30 entries, a group of 4
        // starting at record 28 would need 32, so it goes through AppendX, which makes an own list
        // where needed.
        bool known = !m_OwnX && firstRecord + static_cast<size_t>(count) <= shared.size();
        for (int k = 0; known && k < count; ++k) known = SameBits(shared[firstRecord + static_cast<size_t>(k)], x[k]);
        if (!known)
            for (int k = 0; k < count; ++k) AppendX(firstRecord + static_cast<size_t>(k), x[k]);
        // Skipped in the usual case, where the tail is implied and no flags exist, so that a group
        // then costs just the copy of its kept values.
        if (tailCount > 0 && (!usual || !m_IsAside.empty()))
            for (int k = 0; k < count; ++k) {
                const size_t offset = static_cast<size_t>(first) + static_cast<size_t>(k) * stride;
                // Store wants kept values and tail in one piece, so they are joined here. It
                // writes the kept values a second time, unchanged, and puts the tail aside.
                if (!usual) {
                    double record[kMaxBlockValues];
                    std::copy(kept + static_cast<size_t>(k) * stride, kept + static_cast<size_t>(k + 1) * stride,
                              record);
                    std::copy(tail, tail + tailCount, record + stride);
                    Store(static_cast<int>(offset), 0, id, record);
                } else if (const size_t record = offset / stride; record < m_IsAside.size() && m_IsAside[record]) {
                    m_IsAside[record] = 0;
                    --m_AsideCount;
                }
            }
        // Entered last, once the group's records and x/L are in place.
        m_Groups.push_back(Group{id, first, count});
        // x and kept move on to the next group; `tail` stays, being shared by all of them.
        x += count;
        kept += values;
    }
    return done;
}

// Ends the grouped state and hands the list over. The records stay where they are, so the offsets
// in the returned groups remain valid.
std::vector<CMemResBlock::Group> CMemResBlock::TakeGroups() {
    m_Grouped = false;
    std::vector<Group> groups(m_Groups.begin(), m_Groups.end());
    // Swapping with an empty vector gives the memory back to its allocator; clear() would keep it.
    decltype(m_Groups)(m_Groups.get_allocator()).swap(m_Groups);
    return groups;
}

// A store of a large job holds a node per load case and result kind: keep it at its size.
static_assert(sizeof(CMemResNode) <= 72, "a result-store node grew");

// A node's pool sits in a header before it, as wide as the node's alignment asks.
namespace {
// Taking the larger of the two keeps the node aligned behind the pointer: with both at 8, the node
// starts 8 bytes into the piece.
constexpr size_t kNodeHeader = std::max(sizeof(CMemResPool*), alignof(CMemResNode));
}  // namespace

// The null pool in the header is what tells operator delete that this node belongs to the heap.
void* CMemResNode::operator new(size_t bytes) {
    void* raw = ::operator new(bytes + kNodeHeader);
    *static_cast<CMemResPool**>(raw) = nullptr;
    return static_cast<char*>(raw) + kNodeHeader;
}

// Falls back to the heap when there is no pool or the pool has no room; the header records which
// it was, so delete needs no hint from the caller.
void* CMemResNode::operator new(size_t bytes, CMemResPool* pool) {
    if (!pool) return operator new(bytes);
    void* raw = pool->AllocateNode(bytes + kNodeHeader);
    if (!raw) return operator new(bytes);
    *static_cast<CMemResPool**>(raw) = pool;
    return static_cast<char*>(raw) + kNodeHeader;
}

// The node's destructor has already run, but the header lies before the object and is still
// readable. The pool it names must still exist.
void CMemResNode::operator delete(void* node) {
    if (!node) return;
    void* raw = static_cast<char*>(node) - kNodeHeader;
    if (CMemResPool* pool = *static_cast<CMemResPool**>(raw))
        pool->FreeNode(raw);
    else
        ::operator delete(raw);
}

// Called by the language when a constructor throws after new (pool); without it that memory would
// not be returned.
void CMemResNode::operator delete(void* node, CMemResPool*) { operator delete(node); }

CMemResNode::CMemResNode(int type) : m_Type(static_cast<std::int16_t>(type)) {}

// A positive `size` makes that many empty slots, to be reached by index. Searches by ID then go
// slot by slot.
CMemResNode::CMemResNode(int type, int id, double data, int size)
    : m_Data(data), m_ID(id), m_Type(static_cast<std::int16_t>(type)) {
    if (size > 0) {
        m_Slots.resize(static_cast<size_t>(size));
        m_IdSorted = false;  // empty slots are not nodes
    }
}

CMemResNode::~CMemResNode() { Clear(); }

CMemResItem* CMemResNode::GetItem(int i) const {
    if (i < 0 || i >= GetSize()) return nullptr;
    // While the node is grouped it has no slots to index. This turns the groups into children for
    // good, so a reader that just needs IDs or records should use the slot functions instead.
    Ungroup();
    if (m_RunCount > 0) return nullptr;  // a run holds no items
    return m_Slots[static_cast<size_t>(i)].item.get();
}

CMemResNode* CMemResNode::GetChild(int i) const {
    // While the IDs are sorted every slot holds a node (invariant 2).
    if (m_IdSorted) return static_cast<CMemResNode*>(GetItem(i));
    return dynamic_cast<CMemResNode*>(GetItem(i));
}

// Takes ownership. Mode 0 puts the child at the end, mode 1 behind the last child whose ID is not
// greater; another mode returns -1 and the child is destroyed on return.
int CMemResNode::AddChild(std::unique_ptr<CMemResNode> child, int mode) {
    if (!child) return -1;
    Ungroup();
    if (mode == 0 || mode == 1) Unrun();
    const int id = child->GetID();
    if (mode == 0) {
        if (!m_Slots.empty()) {
            const CMemResNode* last = GetChild(GetSize() - 1);
            // Putting ID 4 behind ID 7 ends the sorted state, and look-ups by ID become linear.
            // Equal IDs do not end it.
            if (!last || last->GetID() > id) m_IdSorted = false;
        }
        m_Slots.push_back(Slot{std::move(child), id});
        return GetSize() - 1;
    }
    if (mode == 1) {
        int index = GetSize();
        if (m_IdSorted) {
            // The first child with a greater ID, by bisection over the slots' IDs. Results usually
            // arrive in ascending order: the end is tried first.
            if (!m_Slots.empty() && m_Slots.back().id > id) {
                int lo = 0, hi = GetSize();
                while (lo < hi) {
                    const int mid = lo + (hi - lo) / 2;
                    if (m_Slots[static_cast<size_t>(mid)].id > id)
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                // For 2, 5, 5, 9 and a new 5 the search ends at 3, behind its equals.
                index = lo;
            }
        } else {
            for (int i = 0; i < GetSize(); ++i) {
                const CMemResNode* node = GetChild(i);
                if (node && node->GetID() > id) {
                    index = i;
                    break;
                }
            }
        }
        // The slot keeps a copy of the ID, so that bisection does not have to visit the children
        // themselves.
        m_Slots.insert(m_Slots.begin() + index, Slot{std::move(child), id});
        return index;
    }
    return -1;
}

CMemResNode* CMemResNode::GetChildByID(int id) const {
    if (m_RunCount > 0) return nullptr;  // block leaves only
    // An ID that is not there is answered from the group list. Only a hit has to turn the groups
    // into child nodes.
    if (IsGrouped() && m_OwnBlock->FindGroup(id) < 0) return nullptr;
    Ungroup();
    if (m_IdSorted) {
        // Past the last key: a pass in ascending order asks for every new child before adding it.
        if (m_Slots.empty() || m_Slots.back().id < id) return nullptr;
        // Finds the first slot whose ID is not smaller, so of several equal IDs the first is
        // returned, as in the linear search below.
        int lo = 0, hi = GetSize();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (m_Slots[static_cast<size_t>(mid)].id < id)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo < GetSize() && m_Slots[static_cast<size_t>(lo)].id == id ? GetChild(lo) : nullptr;
    }
    for (int i = 0; i < GetSize(); ++i) {
        CMemResNode* node = GetChild(i);
        if (node && node->GetID() == id) return node;
    }
    return nullptr;
}

// Returns the first child within the tolerance, not the nearest. Block leaves are no nodes and are
// passed over; FindBlockLeafByData looks among those.
CMemResNode* CMemResNode::GetChildByData(double x) const {
    for (int i = 0; i < GetSize(); ++i) {
        CMemResNode* node = GetChild(i);
        if (node && std::fabs(node->GetData() - x) < kXoverLTolerance) return node;
    }
    return nullptr;
}

// The order in which the children are deleted is not observable.
void CMemResNode::Clear() {
    // The children go before the block, because children made by Ungroup point to this node's
    // block.
    m_Slots.clear();
    m_RunFirst = -1;
    m_RunCount = 0;
    // Must be tested before the reset, or the pointer would be left dangling. A block that belongs
    // to another node stays set, and leaves can be added to it again.
    if (m_LeafBlock == m_OwnBlock.get()) m_LeafBlock = nullptr;
    m_OwnBlock.reset();
    m_IdSorted = true;
}

void CMemResNode::ReserveSlots(int count) {
    if (count > 0) m_Slots.reserve(static_cast<size_t>(count));
}

// Removes the slot but not the record in the block, whose room is not reused. An index out of
// range is ignored.
void CMemResNode::RemoveAt(int i) {
    if (i < 0 || i >= GetSize()) return;
    Ungroup();
    // A run is just a start and a count and cannot have a gap, so it becomes single slots first.
    Unrun();
    m_Slots.erase(m_Slots.begin() + i);
}

// The payload lives in slot 0 and replaces what was there. Offset -1 marks the slot as one with an
// item instead of a block record.
void CMemResNode::SetPayloadItem(std::unique_ptr<CMemResItem> item) {
    Ungroup();
    Unrun();
    if (m_Slots.empty()) m_Slots.resize(1);
    m_Slots[0].item = std::move(item);
    m_Slots[0].id = 0;
    m_Slots[0].offset = -1;
    m_IdSorted = false;  // slot 0 no longer holds a node
}

int CMemResNode::SlotOffset(int i) const {
    if (i < 0 || i >= GetSize() || IsGrouped()) return -1;
    // In a run the offset is computed: with a first offset of 60 and a stride of 6, leaf 2 is at
    // 72.
    if (m_RunCount > 0) return m_LeafBlock ? m_RunFirst + i * m_LeafBlock->GetStride() : -1;
    return m_Slots[static_cast<size_t>(i)].offset;
}

// Writes a run out as slots so that other children can join it. The IDs are all 0, so the sorted
// state still holds. One slot more is reserved for the child that usually follows.
void CMemResNode::Unrun() {
    if (m_RunCount == 0) return;
    const int count = m_RunCount;
    const int stride = m_LeafBlock ? m_LeafBlock->GetStride() : 0;
    m_Slots.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) m_Slots.push_back(Slot{nullptr, 0, m_RunFirst + i * stride});
    m_RunFirst = -1;
    m_RunCount = 0;
}

// Answers in each of the forms without ungrouping, so a listing can go through a node and leave it
// as it is.
int CMemResNode::GetSlotID(int i) const {
    if (i < 0 || i >= GetSize()) return 0;
    if (IsGrouped()) return m_OwnBlock->GetGroup(i).id;
    if (m_RunCount > 0) return 0;  // section leaves are keyed by x/L, their ID is 0
    const Slot& slot = m_Slots[static_cast<size_t>(i)];
    if (slot.offset >= 0) return slot.id;
    const CMemResNode* node = GetChild(i);
    return node ? node->GetID() : 0;
}

double CMemResNode::GetSlotData(int i) const {
    if (IsGrouped()) return 0.0;  // an element node's data
    if (IsBlockLeaf(i)) {
        const int offset = SlotOffset(i);
        return m_LeafBlock ? m_LeafBlock->XAt(offset) : 0.0;
    }
    const CMemResNode* node = GetChild(i);
    return node ? node->GetData() : 0.0;
}

int CMemResNode::GetSlotType(int i) const {
    // The type Ungroup would give the child, so the answer does not depend on the form the node is
    // in.
    if (IsGrouped()) return i >= 0 && i < GetSize() ? RES_ITEM_MEMRESNODE : -1;
    if (IsBlockLeaf(i)) return m_LeafBlock ? m_LeafBlock->GetLeafType() : -1;
    const CMemResNode* node = GetChild(i);
    return node ? node->GetType() : -1;
}

bool CMemResNode::HoldsRecord(int i) const {
    if (IsGrouped()) return false;  // an element node holds no record itself
    if (IsBlockLeaf(i)) return m_LeafBlock != nullptr;
    const CMemResNode* node = GetChild(i);
    return node && node->HasPayload();
}

int CMemResNode::FindSlotByID(int id) const {
    // The group's index is also its slot index after Ungroup, which keeps the order.
    if (IsGrouped()) return m_OwnBlock->FindGroup(id);
    if (m_RunCount > 0) return id == 0 ? 0 : -1;  // every leaf of a run has ID 0
    if (m_IdSorted) {
        // Past the last key: a pass in ascending order asks for every new child before adding it.
        if (m_Slots.empty() || m_Slots.back().id < id) return -1;
        int lo = 0, hi = GetSize();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (m_Slots[static_cast<size_t>(mid)].id < id)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo < GetSize() && m_Slots[static_cast<size_t>(lo)].id == id ? lo : -1;
    }
    for (int i = 0; i < GetSize(); ++i) {
        const Slot& slot = m_Slots[static_cast<size_t>(i)];
        // A block leaf's ID is in its slot; for a child node the node itself is asked, and an
        // empty slot matches nothing.
        if (slot.offset >= 0 ? slot.id == id : (GetChild(i) && GetChild(i)->GetID() == id)) return i;
    }
    return -1;
}

// Returns the slot, not the offset, of the first leaf within the tolerance. -1 also for a block
// without x/L and for a grouped node, whose slots have no offset.
int CMemResNode::FindBlockLeafByData(double x) const {
    if (!m_LeafBlock || !m_LeafBlock->IsKeyed()) return -1;
    for (int i = 0; i < GetSize(); ++i) {
        const int offset = SlotOffset(i);
        if (offset >= 0 && std::fabs(m_LeafBlock->XAt(offset) - x) < kXoverLTolerance) return i;
    }
    return -1;
}

bool CMemResNode::LoadBlockLeaf(int i, double* values) const {
    if (!IsBlockLeaf(i) || !m_LeafBlock) return false;
    // The slot's ID and this node's ID are the pair AddBlockLeaves gave to Store; an implied tail
    // is rebuilt from them.
    m_LeafBlock->Load(SlotOffset(i), GetSlotID(i), m_ID, values);
    return true;
}

CMemResBlock* CMemResNode::OwnBlock(CMemResPool* pool, int leafType, const CMemResBlock::Layout& layout, bool keyed,
                                    size_t expected) {
    // The first call fixes leaf type, layout and key; later calls return that block and ignore
    // their arguments. m_LeafBlock is not set here.
    if (!m_OwnBlock) m_OwnBlock = std::make_unique<CMemResBlock>(pool, leafType, layout, keyed, expected);
    return m_OwnBlock.get();
}

// Adds an empty record to the block and a leaf that refers to it, and returns the leaf's slot. The
// caller stores the values afterwards. With `append` the leaf goes to the end, otherwise to its
// place by ID.
int CMemResNode::AddBlockLeaf(int id, double data, bool append) {
    if (!m_LeafBlock) return -1;
    Ungroup();
    const int offset = m_LeafBlock->Append(data);
    if (append && id == 0 && m_LeafBlock->IsKeyed()) {
        // Starts or extends a run while the records follow one another.
        if (m_RunCount == 0 && m_Slots.empty()) {
            m_RunFirst = offset;
            m_RunCount = 1;
            return 0;
        }
        // With a start of 60, three leaves and a stride of 6, the next record must be at 78. If
        // another node sharing the block has written in between, the run is over and slots take
        // its place.
        if (m_RunCount > 0 && m_RunCount < kMaxRun && offset == m_RunFirst + m_RunCount * m_LeafBlock->GetStride())
            return m_RunCount++;
    }
    Unrun();
    int index = GetSize();
    // Only the slot goes to its sorted place; the record stays at the block's end. Slot order and
    // record order can therefore differ.
    if (!append && m_IdSorted && !m_Slots.empty() && m_Slots.back().id > id) {
        int lo = 0, hi = GetSize();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (m_Slots[static_cast<size_t>(mid)].id > id)
                hi = mid;
            else
                lo = mid + 1;
        }
        index = lo;
    } else if (!m_Slots.empty() && m_Slots.back().id > id) {
        m_IdSorted = false;
    }
    m_Slots.insert(m_Slots.begin() + index, Slot{nullptr, id, offset});
    return index;
}

// Makes the slots for records the caller is about to append from firstOffset on. All or nothing:
// the checks come before the first change, so after false the node is as it was.
bool CMemResNode::MergeBlockLeaves(const int* ids, int count, int firstOffset) {
    if (!m_LeafBlock || m_LeafBlock->IsKeyed() || IsGrouped() || m_RunCount > 0 || !m_IdSorted || count < 1)
        return false;
    std::vector<std::pair<int, int>> added(static_cast<size_t>(count));  // ID, record in turn
    // Pairing the ID with its turn keeps slot and record together through the sort: for IDs {7,
    // 3}, a first offset of 6 and a stride of 6, node 3 gets offset 12 and node 7 keeps 6.
    for (int k = 0; k < count; ++k) added[static_cast<size_t>(k)] = {ids[k], k};
    // A run's nodes usually come in ascending order already.
    if (!std::is_sorted(added.begin(), added.end())) std::sort(added.begin(), added.end());
    // No ID twice, none held already: both lists ascend.
    for (size_t k = 0, held = 0; k < added.size(); ++k) {
        const int id = added[k].first;
        // After the sort equal IDs are neighbours, so one comparison finds them.
        if (k > 0 && id == added[k - 1].first) return false;
        while (held < m_Slots.size() && m_Slots[held].id < id) ++held;
        if (held < m_Slots.size() && m_Slots[held].id == id) return false;
    }
    const int stride = m_LeafBlock->GetStride();
    std::vector<Slot> merged;
    merged.reserve(m_Slots.size() + added.size());
    size_t held = 0;
    // One pass over both ascending lists, instead of an insertion per node that would move the
    // slots behind it each time.
    for (const auto& [id, k] : added) {
        while (held < m_Slots.size() && m_Slots[held].id < id) merged.push_back(std::move(m_Slots[held++]));
        merged.push_back(Slot{nullptr, id, firstOffset + k * stride});
    }
    while (held < m_Slots.size()) merged.push_back(std::move(m_Slots[held++]));
    m_Slots = std::move(merged);
    return true;
}

bool CMemResNode::AddBlockLeaves(const int* ids, int count, const double* values) {
    // The records go to the block's end, one after the other.
    const int first = m_LeafBlock ? static_cast<int>(m_LeafBlock->GetRecordCount()) * m_LeafBlock->GetStride() : 0;
    // The slots come first because the merge may refuse. Nothing else is appended in between, so
    // the offsets it assigned are the ones Append returns below.
    if (!MergeBlockLeaves(ids, count, first)) return false;
    const size_t valueCount = static_cast<size_t>(m_LeafBlock->GetValueCount());
    for (int k = 0; k < count; ++k) {
        const int offset = m_LeafBlock->Append(0.0);
        m_LeafBlock->Store(offset, ids[k], m_ID, values + static_cast<size_t>(k) * valueCount);
    }
    return true;
}

bool CMemResNode::AddUsualBlockLeaves(const int* ids, int count, const double* kept) {
    // Asked before the merge: if AppendUsual refused afterwards, the new slots would point at
    // records that do not exist.
    if (!m_LeafBlock || !m_LeafBlock->TakesUsualRecords()) return false;
    const int first = static_cast<int>(m_LeafBlock->GetRecordCount()) * m_LeafBlock->GetStride();
    if (!MergeBlockLeaves(ids, count, first)) return false;
    m_LeafBlock->AppendUsual(count, kept);
    return true;
}

// Lets a reader walk a group's records without ungrouping the node. On false, `first` and `count`
// are left as they were.
bool CMemResNode::GetGroupRun(int i, int& first, int& count) const {
    if (!IsGrouped() || i < 0 || i >= GetSize()) return false;
    const CMemResBlock::Group& group = m_OwnBlock->GetGroup(i);
    first = group.first;
    count = group.count;
    return true;
}

// Ungroup changes how the children are held, not what they are: a reader holding the node const may
// ask for it (its first child node), hence the cast.
void CMemResNode::Ungroup() const {
    if (!IsGrouped()) return;
    auto* self = const_cast<CMemResNode*>(this);
    CMemResBlock* block = self->m_OwnBlock.get();
    // Also ends the grouped state, so from here on the node's size is that of its slots.
    const std::vector<CMemResBlock::Group> groups = block->TakeGroups();
    self->m_Slots.reserve(groups.size());
    for (const CMemResBlock::Group& g : groups) {
        std::unique_ptr<CMemResNode> child(new (block->GetPool()) CMemResNode(RES_ITEM_MEMRESNODE, g.id, 0.0, 0));
        // The child borrows the parent's block and uses the same offsets, so no record is moved or
        // copied.
        child->SetLeafBlock(block);
        // The run's count is kept in 16 bits; a longer group gets a slot per record instead.
        if (g.count <= kMaxRun) {
            child->m_RunFirst = g.first;
            child->m_RunCount = static_cast<std::uint16_t>(g.count);
        } else {
            child->m_Slots.reserve(static_cast<size_t>(g.count));
            for (int k = 0; k < g.count; ++k)
                child->m_Slots.push_back(Slot{nullptr, 0, g.first + k * block->GetStride()});
        }
        self->m_Slots.push_back(Slot{std::move(child), g.id});
    }
    // Holds because the groups were in ascending order, and it keeps the search by bisection.
    self->m_IdSorted = true;
}
