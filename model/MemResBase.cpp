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
// operation is one Access of its row of kForwardTable.
#include "model/MemResBase.h"
#include "model/MemResCodes.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/Displace.h"
#include "model/Force.h"
#include "model/ModeRes.h"
#include "model/SortCombLine.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Prefault.h"

namespace {
// Two x/L closer than this are one section.
constexpr double kXoverLTolerance = 1e-5;
// The most values of a block record.
constexpr int kMaxBlockValues = 12;

// Two values with the same bits: a -0.0 is not a 0.0, a NaN is itself. Inline, where a byte compare
// of eight bytes would call the library for every record stored.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Kinds touched by the deletion families that name codes.
const int kResultKinds[] = {0, 1, 2, 10};

// The mode-number key of a mode record; a missing record looks for mode 0, which no analysis files.
int ModeKey(const CModeRes* modeRes) { return modeRes ? modeRes->GetEigenModeNo() : 0; }
}  // namespace

// --- CMemResNode ---------------------------------------------------------------------------------

// --- CMemResPool ----------------------------------------------------------------------------------

namespace {
// Blocks in a region start on a cache line.
constexpr size_t kPoolAlign = 64;
}  // namespace

CMemResPool::~CMemResPool() {
    for (const Region& r : m_Regions) vx::UnmapLargeRegion(r.base, r.size);
}

void* CMemResPool::Carve(size_t bytes, size_t align) {
    if (!m_Regions.empty()) {
        Region& r = m_Regions.back();
        const size_t start = (r.used + align - 1) & ~(align - 1);
        if (start + bytes <= r.size) {
            r.used = start + bytes;
            return r.base + start;
        }
    }
    const size_t size = std::max(bytes, kRegionBytes);
    void* base = vx::MapLargeRegion(size);
    if (!base) return nullptr;  // the system gave no region
    m_Regions.push_back(Region{static_cast<char*>(base), size, bytes});
    return base;
}

double* CMemResPool::Allocate(size_t count) {
    if (count == 0) return nullptr;
    const size_t bytes = count * sizeof(double);
    if (bytes < kMinPooledBytes) return static_cast<double*>(::operator new(bytes));
    if (auto it = m_Free.find(count); it != m_Free.end() && !it->second.empty()) {
        double* values = it->second.back();
        it->second.pop_back();
        return values;
    }
    if (void* room = Carve(bytes, kPoolAlign)) return static_cast<double*>(room);
    return static_cast<double*>(::operator new(bytes));
}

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

void* CMemResPool::AllocateNode(size_t bytes) {
    if (!m_FreeNodes.empty()) {
        void* node = m_FreeNodes.back();
        m_FreeNodes.pop_back();
        return node;
    }
    return Carve(bytes, alignof(CMemResNode));
}

void CMemResPool::FreeNode(void* node) { m_FreeNodes.push_back(node); }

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

void CMemResPool::Reserve(size_t bytes) {
    if (!m_Regions.empty() && m_Regions.back().size - m_Regions.back().used >= bytes) return;
    if (void* base = vx::MapLargeRegion(std::max(bytes, kRegionBytes)))
        m_Regions.push_back(Region{static_cast<char*>(base), std::max(bytes, kRegionBytes), 0});
}

size_t CMemResPool::GetUsedBytes() const {
    size_t bytes = 0;
    for (const Region& r : m_Regions) bytes += r.used;
    return bytes;
}

// --- CMemResBlock --------------------------------------------------------------------------------

namespace {
// `count` values from `from` (zeros when null) to `to`. The six values of a displacement or section
// force record are copied inline: a library call per record would cost more than the copy.
inline void CopyRecord(const double* from, size_t count, double* to) {
    if (count == 6) {
        for (size_t i = 0; i < 6; ++i) to[i] = from ? from[i] : 0.0;
        return;
    }
    if (from)
        std::copy(from, from + count, to);
    else
        std::fill(to, to + count, 0.0);
}
}  // namespace

CMemResBlock::CMemResBlock(CMemResPool* pool, int leafType, const Layout& layout, bool keyed, size_t expected)
    : m_Pool(pool), m_Layout(layout), m_Groups(CMemResPoolAllocator<Group>(pool)), m_LeafType(leafType),
      m_Stride(layout.kept), m_Keyed(keyed) {
    if (expected > 0) Grow(expected * static_cast<size_t>(m_Stride));
    if (m_Keyed) {
        m_X = std::make_shared<std::vector<double>>();
        m_OwnX = true;
    }
}

void CMemResBlock::ShareSections(const CMemResBlock& other) {
    if (!m_Keyed || !other.m_Keyed || !other.m_X || m_Size > 0) return;
    m_X = other.m_X;
    m_OwnX = false;
}

CMemResBlock::~CMemResBlock() { m_Pool->Free(m_Values, m_Capacity); }

int CMemResBlock::Append(double x) {
    const size_t offset = m_Size;
    const size_t stride = static_cast<size_t>(m_Stride);
    if (m_Size + stride > m_Capacity) Grow(std::max(2 * m_Capacity, 16 * stride));
    CopyRecord(nullptr, stride, m_Values + offset);
    m_Size += stride;
    if (m_Keyed) AppendX(offset / stride, x);
    return static_cast<int>(offset);
}

void CMemResBlock::AppendX(size_t record, double x) {
    const size_t stride = static_cast<size_t>(m_Stride);
    std::vector<double>& shared = *m_X;
    // Compared bit for bit: every record reads back the x/L it was written with.
    const bool same = record < shared.size() && SameBits(shared[record], x);
    if (!m_OwnX && !same) {
        // The first section that differs from the shared list: a list of this block's own.
        auto own = std::make_shared<std::vector<double>>();
        own->reserve(std::max(record + 1, m_Capacity / stride));
        own->assign(shared.begin(), shared.begin() + static_cast<std::ptrdiff_t>(record));
        m_X = std::move(own);
        m_OwnX = true;
    }
    if (m_OwnX) {
        if (m_X->capacity() == 0) m_X->reserve(m_Capacity / stride);
        m_X->push_back(x);
    }
}

void CMemResBlock::ImpliedTail(int leafId, int parentId, double* tail) const {
    for (int i = 0; i < m_Layout.tail; ++i) switch (m_Layout.rules[i]) {
        case kTailLeafId: tail[i] = leafId; break;
        case kTailParentId: tail[i] = parentId; break;
        default: tail[i] = m_FirstTail[static_cast<size_t>(i)];
        }
}

void CMemResBlock::Store(int offset, int leafId, int parentId, const double* values) {
    double* v = At(offset);
    CopyRecord(values, static_cast<size_t>(m_Layout.kept), v);
    if (m_Layout.tail == 0) return;
    const double* tail = values + m_Layout.kept;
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
        if (record < m_IsAside.size() && m_IsAside[record]) {
            m_IsAside[record] = 0;
            --m_AsideCount;
        }
        return;
    }
    if (record >= m_IsAside.size()) {
        const size_t records = std::max(record + 1, m_Capacity / static_cast<size_t>(m_Stride));
        m_IsAside.resize(records, 0);
        m_Aside.resize(records * static_cast<size_t>(m_Layout.tail));
    }
    if (!m_IsAside[record]) {
        m_IsAside[record] = 1;
        ++m_AsideCount;
    }
    std::copy(tail, tail + m_Layout.tail,
              m_Aside.begin() + static_cast<std::ptrdiff_t>(record * static_cast<size_t>(m_Layout.tail)));
}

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

bool CMemResBlock::TakesUsualRecords() const { return !m_Keyed && (m_Layout.tail == 0 || m_HasFirstTail); }

int CMemResBlock::AppendUsual(int count, const double* kept) {
    if (!TakesUsualRecords() || count < 1) return -1;
    const size_t stride = static_cast<size_t>(m_Stride);
    const size_t values = static_cast<size_t>(count) * stride;
    // Room as Append makes it record by record, grown once: the same capacity at the end.
    size_t capacity = m_Capacity;
    while (m_Size + values > capacity) capacity = std::max(2 * capacity, 16 * stride);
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
    double* values = m_Pool->Allocate(capacity);
    if (m_Size > 0) std::copy(m_Values, m_Values + m_Size, values);
    m_Pool->Free(m_Values, m_Capacity);
    m_Values = values;
    m_Capacity = capacity;
    vx::PrefaultPages(m_Values + m_Size, (m_Capacity - m_Size) * sizeof(double));
}

void CMemResBlock::SetGrouped(size_t expectedGroups) {
    m_Grouped = true;
    m_Groups.reserve(expectedGroups);
}

int CMemResBlock::FindGroup(int id) const {
    // A load case written element by element asks for each element before it is appended: past the
    // last key it is not there.
    if (m_Groups.empty() || m_Groups.back().id < id) return -1;
    const auto it =
        std::lower_bound(m_Groups.begin(), m_Groups.end(), id, [](const Group& g, int key) { return g.id < key; });
    return it != m_Groups.end() && it->id == id ? static_cast<int>(it - m_Groups.begin()) : -1;
}

int CMemResBlock::FindInGroup(int g, double x) const {
    if (g < 0 || g >= GetGroupCount()) return -1;
    const Group& group = m_Groups[static_cast<size_t>(g)];
    for (int k = 0, offset = group.first; k < group.count; ++k, offset += m_Stride)
        if (std::fabs(XAt(offset) - x) < kXoverLTolerance) return offset;
    return -1;
}

int CMemResBlock::AppendGrouped(int id, double x, int& group) {
    if (!m_Grouped || !m_Keyed) return -1;
    const bool extends = !m_Groups.empty() && m_Groups.back().id == id;
    if (!extends && !m_Groups.empty() && m_Groups.back().id > id) return -1;
    const int offset = Append(x);
    if (extends)
        ++m_Groups.back().count;
    else
        m_Groups.push_back(Group{id, offset, 1});
    group = GetGroupCount() - 1;
    return offset;
}

int CMemResBlock::AppendGroup(int id, int count, const double* x, const double* kept, const double* tail) {
    return AppendGroups(1, &id, &count, x, kept, tail) == 1 ? GetGroupCount() - 1 : -1;
}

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
    for (int i = 0; i < tailCount; ++i) keyRule = keyRule || m_Layout.rules[i] != kTailFirst;
    auto usualFor = [&](int id) {
        double implied[kMaxTail];
        ImpliedTail(0, id, implied);
        bool usual = true;
        for (int i = 0; i < tailCount; ++i) usual = usual && SameBits(tail[i], implied[i]);
        return usual;
    };
    const bool usualForAll = tailCount == 0 || (!keyRule && usualFor(0));
    int done = 0;
    for (; done < groups; ++done) {
        const int id = ids[done], count = counts[done];
        if (count < 1 || (!m_Groups.empty() && m_Groups.back().id >= id)) break;
        // Two x/L of one section would be one record, the second overwriting the first.
        bool apart = true;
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
        bool known = !m_OwnX && firstRecord + static_cast<size_t>(count) <= shared.size();
        for (int k = 0; known && k < count; ++k) known = SameBits(shared[firstRecord + static_cast<size_t>(k)], x[k]);
        if (!known)
            for (int k = 0; k < count; ++k) AppendX(firstRecord + static_cast<size_t>(k), x[k]);
        if (tailCount > 0 && (!usual || !m_IsAside.empty()))
            for (int k = 0; k < count; ++k) {
                const size_t offset = static_cast<size_t>(first) + static_cast<size_t>(k) * stride;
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
        m_Groups.push_back(Group{id, first, count});
        x += count;
        kept += values;
    }
    return done;
}

std::vector<CMemResBlock::Group> CMemResBlock::TakeGroups() {
    m_Grouped = false;
    std::vector<Group> groups(m_Groups.begin(), m_Groups.end());
    decltype(m_Groups)(m_Groups.get_allocator()).swap(m_Groups);
    return groups;
}

// A store of a large job holds a node per load case and result kind: keep it at its size.
static_assert(sizeof(CMemResNode) <= 72, "a result-store node grew");

// A node's pool sits in a header before it, as wide as the node's alignment asks.
namespace {
constexpr size_t kNodeHeader = std::max(sizeof(CMemResPool*), alignof(CMemResNode));
}  // namespace

void* CMemResNode::operator new(size_t bytes) {
    void* raw = ::operator new(bytes + kNodeHeader);
    *static_cast<CMemResPool**>(raw) = nullptr;
    return static_cast<char*>(raw) + kNodeHeader;
}

void* CMemResNode::operator new(size_t bytes, CMemResPool* pool) {
    if (!pool) return operator new(bytes);
    void* raw = pool->AllocateNode(bytes + kNodeHeader);
    if (!raw) return operator new(bytes);
    *static_cast<CMemResPool**>(raw) = pool;
    return static_cast<char*>(raw) + kNodeHeader;
}

void CMemResNode::operator delete(void* node) {
    if (!node) return;
    void* raw = static_cast<char*>(node) - kNodeHeader;
    if (CMemResPool* pool = *static_cast<CMemResPool**>(raw))
        pool->FreeNode(raw);
    else
        ::operator delete(raw);
}

void CMemResNode::operator delete(void* node, CMemResPool*) { operator delete(node); }

CMemResNode::CMemResNode(int type) : m_Type(static_cast<std::int16_t>(type)) {}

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
    Ungroup();
    if (m_RunCount > 0) return nullptr;  // a run holds no items
    return m_Slots[static_cast<size_t>(i)].item.get();
}

CMemResNode* CMemResNode::GetChild(int i) const {
    // While the IDs are sorted every slot holds a node (invariant 2).
    if (m_IdSorted) return static_cast<CMemResNode*>(GetItem(i));
    return dynamic_cast<CMemResNode*>(GetItem(i));
}

int CMemResNode::AddChild(std::unique_ptr<CMemResNode> child, int mode) {
    if (!child) return -1;
    Ungroup();
    if (mode == 0 || mode == 1) Unrun();
    const int id = child->GetID();
    if (mode == 0) {
        if (!m_Slots.empty()) {
            const CMemResNode* last = GetChild(GetSize() - 1);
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
        m_Slots.insert(m_Slots.begin() + index, Slot{std::move(child), id});
        return index;
    }
    return -1;
}

CMemResNode* CMemResNode::GetChildByID(int id) const {
    if (m_RunCount > 0) return nullptr;  // block leaves only
    if (IsGrouped() && m_OwnBlock->FindGroup(id) < 0) return nullptr;
    Ungroup();
    if (m_IdSorted) {
        // Past the last key: a pass in ascending order asks for every new child before adding it.
        if (m_Slots.empty() || m_Slots.back().id < id) return nullptr;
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

CMemResNode* CMemResNode::GetChildByData(double x) const {
    for (int i = 0; i < GetSize(); ++i) {
        CMemResNode* node = GetChild(i);
        if (node && std::fabs(node->GetData() - x) < kXoverLTolerance) return node;
    }
    return nullptr;
}

// The order in which the children are deleted is not observable.
void CMemResNode::Clear() {
    m_Slots.clear();
    m_RunFirst = -1;
    m_RunCount = 0;
    if (m_LeafBlock == m_OwnBlock.get()) m_LeafBlock = nullptr;
    m_OwnBlock.reset();
    m_IdSorted = true;
}

void CMemResNode::ReserveSlots(int count) {
    if (count > 0) m_Slots.reserve(static_cast<size_t>(count));
}

void CMemResNode::RemoveAt(int i) {
    if (i < 0 || i >= GetSize()) return;
    Ungroup();
    Unrun();
    m_Slots.erase(m_Slots.begin() + i);
}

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
    if (m_RunCount > 0) return m_LeafBlock ? m_RunFirst + i * m_LeafBlock->GetStride() : -1;
    return m_Slots[static_cast<size_t>(i)].offset;
}

void CMemResNode::Unrun() {
    if (m_RunCount == 0) return;
    const int count = m_RunCount;
    const int stride = m_LeafBlock ? m_LeafBlock->GetStride() : 0;
    m_Slots.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) m_Slots.push_back(Slot{nullptr, 0, m_RunFirst + i * stride});
    m_RunFirst = -1;
    m_RunCount = 0;
}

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
        if (slot.offset >= 0 ? slot.id == id : (GetChild(i) && GetChild(i)->GetID() == id)) return i;
    }
    return -1;
}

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
    m_LeafBlock->Load(SlotOffset(i), GetSlotID(i), m_ID, values);
    return true;
}

CMemResBlock* CMemResNode::OwnBlock(CMemResPool* pool, int leafType, const CMemResBlock::Layout& layout, bool keyed,
                                    size_t expected) {
    if (!m_OwnBlock) m_OwnBlock = std::make_unique<CMemResBlock>(pool, leafType, layout, keyed, expected);
    return m_OwnBlock.get();
}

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
        if (m_RunCount > 0 && m_RunCount < kMaxRun && offset == m_RunFirst + m_RunCount * m_LeafBlock->GetStride())
            return m_RunCount++;
    }
    Unrun();
    int index = GetSize();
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

bool CMemResNode::MergeBlockLeaves(const int* ids, int count, int firstOffset) {
    if (!m_LeafBlock || m_LeafBlock->IsKeyed() || IsGrouped() || m_RunCount > 0 || !m_IdSorted || count < 1)
        return false;
    std::vector<std::pair<int, int>> added(static_cast<size_t>(count));  // ID, record in turn
    for (int k = 0; k < count; ++k) added[static_cast<size_t>(k)] = {ids[k], k};
    // A run's nodes usually come in ascending order already.
    if (!std::is_sorted(added.begin(), added.end())) std::sort(added.begin(), added.end());
    // No ID twice, none held already: both lists ascend.
    for (size_t k = 0, held = 0; k < added.size(); ++k) {
        const int id = added[k].first;
        if (k > 0 && id == added[k - 1].first) return false;
        while (held < m_Slots.size() && m_Slots[held].id < id) ++held;
        if (held < m_Slots.size() && m_Slots[held].id == id) return false;
    }
    const int stride = m_LeafBlock->GetStride();
    std::vector<Slot> merged;
    merged.reserve(m_Slots.size() + added.size());
    size_t held = 0;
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
    if (!MergeBlockLeaves(ids, count, first)) return false;
    const size_t valueCount = static_cast<size_t>(m_LeafBlock->GetValueCount());
    for (int k = 0; k < count; ++k) {
        const int offset = m_LeafBlock->Append(0.0);
        m_LeafBlock->Store(offset, ids[k], m_ID, values + static_cast<size_t>(k) * valueCount);
    }
    return true;
}

bool CMemResNode::AddUsualBlockLeaves(const int* ids, int count, const double* kept) {
    if (!m_LeafBlock || !m_LeafBlock->TakesUsualRecords()) return false;
    const int first = static_cast<int>(m_LeafBlock->GetRecordCount()) * m_LeafBlock->GetStride();
    if (!MergeBlockLeaves(ids, count, first)) return false;
    m_LeafBlock->AppendUsual(count, kept);
    return true;
}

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
    const std::vector<CMemResBlock::Group> groups = block->TakeGroups();
    self->m_Slots.reserve(groups.size());
    for (const CMemResBlock::Group& g : groups) {
        std::unique_ptr<CMemResNode> child(new (block->GetPool()) CMemResNode(RES_ITEM_MEMRESNODE, g.id, 0.0, 0));
        child->SetLeafBlock(block);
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
    self->m_IdSorted = true;
}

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

// How a caller's record becomes the stored payload and back. Records are stored as copies of
// themselves; the array forms below are the exceptions.
template <class T>
struct Codec {
    using Stored = T;
    static bool Accepts(const T&) { return true; }
    static const T& Pack(const T& record) { return record; }
    static void Unpack(const Stored& held, T& record) { record = held; }
    static void Reset(T& record) { record = T(); }
};

// The caller's side of a section force: six forces, the limit state and the long-term number.
struct ForceIO {
    double* forces;
    int& limitState;
    int& longTermNo;
};
template <>
struct Codec<ForceIO> {
    using Stored = CMemResForce;
    static bool Accepts(const ForceIO& io) { return io.forces != nullptr; }
    static Stored Pack(const ForceIO& io) {
        Stored value{};
        for (size_t i = 0; i < 6; ++i) value[i] = io.forces[i];
        value[6] = static_cast<double>(io.limitState);
        value[7] = static_cast<double>(io.longTermNo);
        return value;
    }
    static void Unpack(const Stored& held, ForceIO& io) {
        if (io.forces)
            for (size_t i = 0; i < 6; ++i) io.forces[i] = held[i];
        io.limitState = static_cast<int>(held[6]);  // stored as doubles, truncated back
        io.longTermNo = static_cast<int>(held[7]);
    }
    static void Reset(ForceIO& io) {
        if (io.forces)
            for (size_t i = 0; i < 6; ++i) io.forces[i] = 0.0;
        io.limitState = 0;
        io.longTermNo = -1;
    }
};

// A caller's fixed-length value array (reactions, governing sorted-combination records).
template <class V, size_t N>
struct ArrayIO {
    V* values;
};
template <class V, size_t N>
struct Codec<ArrayIO<V, N>> {
    using Stored = std::array<V, N>;
    static bool Accepts(const ArrayIO<V, N>& io) { return io.values != nullptr; }
    static Stored Pack(const ArrayIO<V, N>& io) {
        Stored value{};
        for (size_t i = 0; i < N; ++i) value[i] = io.values[i];
        return value;
    }
    static void Unpack(const Stored& held, ArrayIO<V, N>& io) {
        if (io.values)
            for (size_t i = 0; i < N; ++i) io.values[i] = held[i];
    }
    static void Reset(ArrayIO<V, N>& io) {
        if (io.values)
            for (size_t i = 0; i < N; ++i) io.values[i] = V();
    }
};
using ReactionIO = ArrayIO<double, 6>;
using GovSortCombIO = ArrayIO<int, 20>;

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

// How a caller's record is written to and read from its doubles in a block: the same fields, and
// the same resets, as its payload form (Codec). Integers are held exactly.
template <class T>
struct BlockCodec {
    static constexpr bool kBlock = false;
};
// A displacement, a mode shape and an acceleration share one record: six values, the view
// coordinates, then node number, load combination and code. Both types build from
// (load combination, code, node number, six values), so one codec serves them.
template <class Record>
struct NodeRecordCodec {
    static constexpr bool kBlock = true;
    static void Write(const Record& r, double* v) {
        for (int i = 0; i < 6; ++i) v[i] = r.GetDisp(i);
        v[6] = r.GetViewX();
        v[7] = r.GetViewY();
        v[8] = r.GetViewZ();
        v[9] = r.GetNodeNo();
        v[10] = r.GetLoadComb();
        v[11] = r.GetCode();
    }
    static void Read(const double* v, Record& r) {
        Record held(static_cast<int>(v[10]), static_cast<int>(v[11]), static_cast<int>(v[9]), v[0], v[1], v[2], v[3],
                    v[4], v[5]);
        held.SetViewCoord(v[6], v[7], v[8]);
        r = held;
    }
};
template <>
struct BlockCodec<CDisplace> : NodeRecordCodec<CDisplace> {};
template <>
struct BlockCodec<CNodeAccel> : NodeRecordCodec<CNodeAccel> {};
template <>
struct BlockCodec<ForceIO> {
    static constexpr bool kBlock = true;
    static void Write(const ForceIO& io, double* v) {
        const CMemResForce packed = Codec<ForceIO>::Pack(io);
        for (size_t i = 0; i < packed.size(); ++i) v[i] = packed[i];
    }
    static void Read(const double* v, ForceIO& io) {
        CMemResForce held{};
        for (size_t i = 0; i < held.size(); ++i) held[i] = v[i];
        Codec<ForceIO>::Unpack(held, io);
    }
};
template <>
struct BlockCodec<ReactionIO> {
    static constexpr bool kBlock = true;
    static void Write(const ReactionIO& io, double* v) {
        for (size_t i = 0; i < 6; ++i) v[i] = io.values[i];
    }
    static void Read(const double* v, ReactionIO& io) {
        if (io.values)
            for (size_t i = 0; i < 6; ++i) io.values[i] = v[i];
    }
};

bool IsWrite(int action) { return action == BASE_WRITE || action == BASE_UPDATE; }
}  // namespace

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

namespace {
// The slot of the child with that ID, trying the one after `hint` and `hint` itself first: a pass
// over a load case's nodes or elements asks for them in ascending order.
int FindSlotAfter(const CMemResNode* node, int id, int hint) {
    for (int guess : {hint + 1, hint})
        if (guess >= 0 && guess < node->GetSize() && node->GetSlotID(guess) == id) return guess;
    return node->FindSlotByID(id);
}
}  // namespace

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

// --- direct access -------------------------------------------------------------------------------

int CMemResBase::SetDisplace(int code, int number, int node, const CDisplace* displace) {
    return Put(kDisplacements, {code, number, node}, 0.0, displace);
}
int CMemResBase::GetDisplace(int code, int number, int node, CDisplace* displace) const {
    return Fetch(kDisplacements, {code, number, node}, 0.0, displace);
}

int CMemResBase::SetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                          const double* forces) {
    const ForceIO io{const_cast<double*>(forces), limitState, longTermNo};  // only read by Put
    return Put(kSectionForces, {code, number, element}, xOverL, &io);
}
int CMemResBase::GetForce(int code, int number, int element, double xOverL, int& limitState, int& longTermNo,
                          double* forces) const {
    ForceIO io{forces, limitState, longTermNo};
    return Fetch(kSectionForces, {code, number, element}, xOverL, &io);
}

int CMemResBase::SetForce(Cursor& at, int code, int number, int element, double xOverL, int& limitState,
                          int& longTermNo, const double* forces) {
    const ForceIO io{const_cast<double*>(forces), limitState, longTermNo};  // only read by Put
    return Put(kSectionForces, {code, number, element}, xOverL, &io, &at);
}
int CMemResBase::SetDisplacements(int code, int number, int count, const int* nodes, const CDisplace* displacements) {
    if (count < 1 || !nodes || !displacements) return 0;
    // The first through the walk: it makes the case's node and block (sized as the run expects).
    Cursor at;
    int stored = SetDisplace(at, code, number, nodes[0], &displacements[0]);
    int k = 1;
    CMemResNode* owner = at.number;
    if (count > 1 && stored && owner && owner->GetOwnBlock() && owner->GetSize() == 1 &&
        owner->GetOwnBlock()->GetRecordCount() == 1) {
        const CMemResBlock& block = *owner->GetOwnBlock();
        const size_t valueCount = static_cast<size_t>(block.GetValueCount());
        bool accepted = valueCount <= static_cast<size_t>(kMaxBlockValues);
        std::vector<double> values(static_cast<size_t>(count - 1) * valueCount);
        for (int j = 1; j < count && accepted; ++j) {
            accepted = Codec<CDisplace>::Accepts(displacements[j]);
            double record[kMaxBlockValues] = {};
            BlockCodec<CDisplace>::Write(displacements[j], record);
            std::copy(record, record + valueCount, values.begin() + static_cast<std::ptrdiff_t>((j - 1) * valueCount));
        }
        if (accepted && owner->AddBlockLeaves(nodes + 1, count - 1, values.data())) return count;
    }
    for (; k < count; ++k) stored += SetDisplace(at, code, number, nodes[k], &displacements[k]);
    return stored;
}

int CMemResBase::SetDisplacements(int code, int number, int count, const int* nodes, const double* values) {
    if (count < 1 || !nodes || !values) return 0;
    auto record = [&](int k) {
        const double* u = values + 6 * static_cast<size_t>(k);
        return CDisplace(number, code, nodes[k], u[0], u[1], u[2], u[3], u[4], u[5]);
    };
    // The first through the walk: it makes the case's node and block (sized as the run expects)
    // and gives the block the tail every other record follows.
    Cursor at;
    const CDisplace first = record(0);
    int stored = SetDisplace(at, code, number, nodes[0], &first);
    CMemResNode* owner = at.number;
    // The six values are the kept ones of a record.
    if (count > 1 && stored && owner && owner->GetOwnBlock() && owner->GetSize() == 1 &&
        owner->GetOwnBlock()->GetRecordCount() == 1 && owner->GetOwnBlock()->GetStride() == 6 &&
        owner->AddUsualBlockLeaves(nodes + 1, count - 1, values + 6))
        return count;
    for (int k = 1; k < count; ++k) {
        const CDisplace d = record(k);
        stored += SetDisplace(at, code, number, nodes[k], &d);
    }
    return stored;
}

int CMemResBase::SetForces(Cursor& at, int code, int number, int element, int count, const double* xOverL,
                           const double* forces, int limitState, int longTermNo, bool* written) {
    return SetForcesOfElements(at, code, number, 1, &element, &count, xOverL, forces, limitState, longTermNo, written);
}

int CMemResBase::SetForcesOfElements(Cursor& at, int code, int number, int elements, const int* numbers,
                                     const int* counts, const double* xOverL, const double* forces, int limitState,
                                     int longTermNo, bool* written) {
    if (elements < 1 || !numbers || !counts || !xOverL || !forces) return 0;
    // The six forces are the kept values, the limit state and long-term number the tail.
    const double tail[2] = {static_cast<double>(limitState), static_cast<double>(longTermNo)};
    int stored = 0;
    size_t section = 0;  // the first of element k's sections
    for (int k = 0; k < elements;) {
        // The cursor's load case, its sections grouped by element: the elements after its last
        // group take their records in one step each, as they would arrive one by one.
        CMemResNode* number1 = at.number;
        if (number1 && at.content == kSectionForces && at.code == code && at.numberId == number &&
            number1->IsGrouped()) {
            CMemResBlock* block = number1->GetOwnBlock();
            if (block->GetStride() == 6 && block->GetValueCount() == 8) {
                const int appended = block->AppendGroups(elements - k, numbers + k, counts + k, xOverL + section,
                                                         forces + 6 * section, tail);
                if (appended > 0) {
                    at.slot = block->GetGroupCount() - 1;
                    size_t sections = 0;
                    for (int g = k; g < k + appended; ++g) sections += static_cast<size_t>(counts[g]);
                    if (written) std::fill(written + section, written + section + sections, true);
                    stored += static_cast<int>(sections);
                    section += sections;
                    k += appended;
                    continue;
                }
            }
        }
        // An element the groups cannot take: section by section.
        const int count = counts[k];
        for (int s = 0; s < count; ++s) {
            int state = limitState, longTerm = longTermNo;
            const size_t at6 = section + static_cast<size_t>(s);
            const int ok = SetForce(at, code, number, numbers[k], xOverL[at6], state, longTerm, forces + 6 * at6);
            if (written) written[at6] = ok != 0;
            stored += ok != 0 ? 1 : 0;
        }
        section += static_cast<size_t>(std::max(count, 0));
        ++k;
    }
    return stored;
}

int CMemResBase::SetDisplace(Cursor& at, int code, int number, int node, const CDisplace* displace) {
    return Put(kDisplacements, {code, number, node}, 0.0, displace, &at);
}

int CMemResBase::GetDisplace(Cursor& at, int code, int number, int node, CDisplace* displace) const {
    return Fetch(kDisplacements, {code, number, node}, 0.0, displace, &at);
}

int CMemResBase::GetForce(Cursor& at, int code, int number, int element, double xOverL, int& limitState,
                          int& longTermNo, double* forces) const {
    ForceIO io{forces, limitState, longTermNo};
    return Fetch(kSectionForces, {code, number, element}, xOverL, &io, &at);
}

int CMemResBase::SetReaction(int code, int number, int node, const double* values) {
    const ReactionIO io{const_cast<double*>(values)};
    return Put(kReactions, {code, number, node}, 0.0, &io);
}
int CMemResBase::GetReaction(int code, int number, int node, double* values) const {
    ReactionIO io{values};
    return Fetch(kReactions, {code, number, node}, 0.0, &io);
}

int CMemResBase::SetEigenModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace) {
    return Put(kEigenModes, {code, modelNo, modeNo, node}, 0.0, displace);
}
int CMemResBase::GetEigenModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const {
    return Fetch(kEigenModes, {code, modelNo, modeNo, node}, 0.0, displace);
}

int CMemResBase::SetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace) {
    return Put(kBucklingModes, {code, modelNo, modeNo, node}, 0.0, displace);
}
int CMemResBase::GetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const {
    return Fetch(kBucklingModes, {code, modelNo, modeNo, node}, 0.0, displace);
}

namespace {
// Calls found(i, record) for every node i of `nodes` with a record among the block leaves of
// `owner`, `record` its six values (a record's first kept values) in the block; each node by its
// slot, the slot after the last one found tried first. Returns the count found.
template <class Found> int ForEachNodeRecord(const CMemResNode* owner, const std::vector<int>& nodes, Found&& found) {
    const CMemResBlock* block = owner ? owner->GetLeafBlock() : nullptr;
    if (!block) return 0;
    int count = 0;
    for (size_t i = 0, slot = 0; i < nodes.size(); ++i) {
        const int at = FindSlotAfter(owner, nodes[i], static_cast<int>(slot) - 1);
        const int offset = owner->GetBlockOffset(at);
        if (offset < 0) continue;
        slot = static_cast<size_t>(at) + 1;
        found(i, block->At(offset));
        ++count;
    }
    return count;
}

// The six kept values of every node of `nodes` from the block leaves of `owner` into `values` (zeros
// already there).
int ReadNodeRecords(const CMemResNode* owner, const std::vector<int>& nodes, double* values, std::vector<char>* found) {
    return ForEachNodeRecord(owner, nodes, [&](size_t i, const double* record) {
        if (values) CopyRecord(record, 6, values + 6 * i);
        if (found) (*found)[i] = 1;
    });
}
}  // namespace

int CMemResBase::ReadModeShape(int content, int modelNo, int modeNo, const std::vector<int>& nodes, double* values,
                               std::vector<char>* found) const {
    if (found) found->assign(nodes.size(), 0);
    if (values) std::fill(values, values + 6 * nodes.size(), 0.0);
    if (content != kEigenModes && content != kBucklingModes) return 0;
    const CMemResNode* codeNode = GetCodeResNode(kKindTable[content].node, RES_CODE_LOADCASE);
    const CMemResNode* modelNode = codeNode ? codeNode->GetChildByID(modelNo) : nullptr;
    const CMemResNode* modeNode = modelNode ? modelNode->GetChildByID(modeNo) : nullptr;
    return ReadNodeRecords(modeNode, nodes, values, found);
}

int CMemResBase::ReadDisplacements(int code, int number, const std::vector<int>& nodes, double* values,
                                   std::vector<char>* found) const {
    if (found) found->assign(nodes.size(), 0);
    if (values) std::fill(values, values + 6 * nodes.size(), 0.0);
    const CMemResNode* codeNode = GetCodeResNode(kKindTable[kDisplacements].node, code);
    const CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(number) : nullptr;
    return ReadNodeRecords(numberNode, nodes, values, found);
}

int CMemResBase::FindDisplacements(int code, int number, const std::vector<int>& nodes, const double** records) const {
    std::fill(records, records + nodes.size(), nullptr);
    const CMemResNode* codeNode = GetCodeResNode(kKindTable[kDisplacements].node, code);
    const CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(number) : nullptr;
    return ForEachNodeRecord(numberNode, nodes, [records](size_t i, const double* record) { records[i] = record; });
}

int CMemResBase::SetNodeAccel(int code, int number, int node, const CNodeAccel* accel) {
    return Put(kAccelerations, {code, number, node}, 0.0, accel);
}
int CMemResBase::GetNodeAccel(int code, int number, int node, CNodeAccel* accel) const {
    return Fetch(kAccelerations, {code, number, node}, 0.0, accel);
}

// A load case keeps one mode record per eigen mode: the record's own mode number is the last key,
// on reading too (a reader names the mode it wants in the record it passes).
int CMemResBase::SetModeRes(int code, int modelNo, int loadcaseNo, const CModeRes* modeRes) {
    return Put(kModeResults, {code, modelNo, loadcaseNo, ModeKey(modeRes)}, 0.0, modeRes);
}
int CMemResBase::GetModeRes(int code, int modelNo, int loadcaseNo, CModeRes* modeRes) const {
    return Fetch(kModeResults, {code, modelNo, loadcaseNo, ModeKey(modeRes)}, 0.0, modeRes);
}

int CMemResBase::SetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo, int extreme,
                                    const std::string* text) {
    return Put(kTrafTrackPos, {code, trafLoadNo, element, trackNo, extreme}, xOverL, text);
}
int CMemResBase::GetTrafTrackPosRes(int code, int trafLoadNo, int element, double xOverL, int trackNo,
                                    int extreme, std::string* text) const {
    return Fetch(kTrafTrackPos, {code, trafLoadNo, element, trackNo, extreme}, xOverL, text);
}

int CMemResBase::SetGovSortComb(int code, int number, int element, double xOverL, const int* values) {
    const GovSortCombIO io{const_cast<int*>(values)};
    return Put(kGovSortComb, {code, number, element}, xOverL, &io);
}
int CMemResBase::GetGovSortComb(int code, int number, int element, double xOverL, int* values) const {
    GovSortCombIO io{values};
    return Fetch(kGovSortComb, {code, number, element}, xOverL, &io);
}

// --- record-access convention: every forwarder is its row of the forward table --------------------

int CMemResBase::NodeDisplaceInBase(int, int action, int, int node, int code, int number, CDisplace* displace) {
    return Access(kNodeDisplaceInBase, action, code, {0, number, node}, 0.0, displace);
}

int CMemResBase::SectionForceInBase(int, int action, int, int element, double xOverL, int code, int number,
                                    int& limitState, int& longTermNo, double* forces, int*, double*, double*) {
    ForceIO io{forces, limitState, longTermNo};
    return Access(kSectionForceInBase, action, code, {0, number, element}, xOverL, &io);
}

int CMemResBase::NodeReactionInBase(int, int action, int, int node, int code, int number, double* values) {
    ReactionIO io{values};
    return Access(kNodeReactionInBase, action, code, {0, number, node}, 0.0, &io);
}

int CMemResBase::EigenModeDisplInBase(int, int action, int, int modelNo, int modeNo, int node,
                                      CDisplace* displace) {
    return Access(kEigenModeDisplInBase, action, 0, {0, modelNo, modeNo, node}, 0.0, displace);
}

int CMemResBase::BucklingModeDisplInBase(int, int action, int, int modelNo, int modeNo, int node,
                                         CDisplace* displace) {
    return Access(kBucklingModeDisplInBase, action, 0, {0, modelNo, modeNo, node}, 0.0, displace);
}

int CMemResBase::TrafTrackPosResInBase(int, int action, int, int element, double xOverL, int trafLoadNo,
                                       int trackNo, int extreme, std::string* text) {
    return Access(kTrafTrackPosResInBase, action, 0, {0, trafLoadNo, element, trackNo, extreme}, xOverL, text);
}

int CMemResBase::NodeAccelInBase(int, int action, int, int node, int code, int number, CNodeAccel* accel) {
    return Access(kNodeAccelInBase, action, code, {0, number, node}, 0.0, accel);
}

int CMemResBase::GovSortCombInBase(int, int action, int, int element, double xOverL, int number, int* values) {
    GovSortCombIO io{values};
    return Access(kGovSortCombInBase, action, 0, {0, number, element}, xOverL, &io);
}

int CMemResBase::LoadcaseModeResInBase(int, int action, int, int loadcaseNo, int modelNo, CModeRes* modeRes) {
    return Access(kLoadcaseModeResInBase, action, 0, {0, modelNo, loadcaseNo, ModeKey(modeRes)}, 0.0, modeRes);
}

// Model-element results are kept beside the tree: they carry the buckling lengths of a model's last
// buckling analysis to the listings and to later runs of other types, which keep them.
int CMemResBase::ModelElemResInBase(int, int action, int, int modelNo, CModelElemRes* result) {
    if (IsWrite(action)) {
        if (!result) return 0;
        m_ModelElemRes[{modelNo, result->GetElementNo()}] = std::make_unique<CModelElemRes>(*result);
        return 1;
    }
    if (action == BASE_GET) {
        if (!result) return 0;
        auto it = m_ModelElemRes.find({modelNo, result->GetElementNo()});
        if (it == m_ModelElemRes.end()) return 0;
        *result = *it->second;
        return 1;
    }
    if (action == BASE_DELETE) {
        if (result) {
            m_ModelElemRes.erase({modelNo, result->GetElementNo()});
        } else {
            auto it = m_ModelElemRes.lower_bound({modelNo, INT_MIN});
            while (it != m_ModelElemRes.end() && it->first.first == modelNo) it = m_ModelElemRes.erase(it);
        }
        return 1;
    }
    vx::MessageBox("Unsupported access code for result-handling!", "", vx::MB_OK | vx::MB_ICONERROR);
    return 1;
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

// --- lists and arrays ----------------------------------------------------------------------------

int CMemResBase::RetrieveSectionForceList(int, int, int element, double xOverL, int code,
                                          std::vector<std::unique_ptr<CForce>>* list) const {
    if (!list) return 1;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_SECT_FORCE, code);
    if (!codeNode) return 1;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        if (!numberNode) continue;
        // The records at the element place: from the element's group, or its node's leaves.
        std::vector<CMemResForce> found;
        int first = 0, records = 0;
        if (numberNode->GetGroupRun(numberNode->FindSlotByID(element), first, records)) {
            const CMemResBlock* block = numberNode->GetOwnBlock();
            for (int s = 0, offset = first; s < records; ++s, offset += block->GetStride()) {
                if (std::fabs(block->XAt(offset) - xOverL) >= kXoverLTolerance) continue;
                double v[kMaxBlockValues];
                block->Load(offset, 0, element, v);
                std::copy(v, v + std::tuple_size_v<CMemResForce>, found.emplace_back().begin());
            }
        } else if (const CMemResNode* elementNode = numberNode->GetChildByID(element)) {
            for (int s = 0; s < elementNode->GetSize(); ++s) {
                CMemResForce held;
                if (std::fabs(elementNode->GetSlotData(s) - xOverL) < kXoverLTolerance &&
                    elementNode->ReadLeaf(s, &held))
                    found.push_back(held);
            }
        }
        for (const CMemResForce& held : found) {
            auto force = std::make_unique<CForce>(numberNode->GetID(), element, xOverL);
            force->SetForces(held.data());
            force->SetCode(code);
            force->SetType(1);
            force->SetLimitState(static_cast<int>(held[6]));
            force->SetLongTermCombNo(static_cast<int>(held[7]));
            list->push_back(std::move(force));
        }
    }
    return 1;
}

namespace {
int RetrieveModeDispl(const CMemResNode* codeNode, int modelNo, int modeNo,
                      std::vector<std::unique_ptr<CDisplace>>* list, bool setNodeNo) {
    if (!list || !codeNode) return 0;
    const CMemResNode* modelNode = codeNode->GetChildByID(modelNo);
    const CMemResNode* modeNode = modelNode ? modelNode->GetChildByID(modeNo) : nullptr;
    if (!modeNode) return 1;
    for (int i = 0; i < modeNode->GetSize(); ++i) {
        auto held = std::make_unique<CDisplace>();
        if (!modeNode->ReadLeaf(i, held.get())) continue;
        if (setNodeNo) held->SetNodeNo(modeNode->GetSlotID(i));
        list->push_back(std::move(held));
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
    return RetrieveModeDispl(GetCodeResNode(RES_ITEM_BUCKLING_MODES, 1), modelNo, modeNo, list, false);
}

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
            CMemResForce held;
            if (std::fabs(elementNode->GetSlotData(s) - xOverL) >= kXoverLTolerance || !elementNode->ReadLeaf(s, &held))
                continue;
            for (int i = 0; i < 6; ++i) rows[number][i] = held[static_cast<size_t>(i)];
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
        CDisplace held;
        if (!numberNode->ReadLeaf(numberNode->FindSlotByID(node), &held)) continue;
        for (int i = 0; i < 6; ++i) rows[number][i] = held.GetDisp(i);
        ++count;
    }
    return count;
}

namespace {
// True when any element node of the number node has a section leaf holding a payload.
bool NumberHoldsForces(const CMemResNode* numberNode) {
    if (numberNode->IsGrouped()) return numberNode->GetSize() > 0;  // no group without a record
    for (int e = 0; e < numberNode->GetSize(); ++e) {
        const CMemResNode* elementNode = numberNode->GetChild(e);
        if (!elementNode) continue;
        for (int s = 0; s < elementNode->GetSize(); ++s)
            if (elementNode->HoldsRecord(s)) return true;
    }
    return false;
}

// Places a new record in an ascending list without duplicates; true when it went to the tail.
template <class T, class NoOf>
bool PlaceAscending(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> record, NoOf noOf) {
    const int no = noOf(*record);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (noOf(**it) == no) return false;  // the new record is dropped
        if (noOf(**it) > no) {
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
    for (int code : {RES_CODE_LOADCASE, RES_CODE_EXTERNAL_LOADCASE}) {
        const CMemResNode* codeNode = kindNode->GetChildByID(code);
        if (!codeNode) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            const CMemResNode* numberNode = codeNode->GetChild(n);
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
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) {
        const CMemResNode* codeNode = kindNode->GetChildByID(RES_CODE_SORT_LINE_FIRST + r);
        if (!codeNode) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            const CMemResNode* numberNode = codeNode->GetChild(n);
            if (!numberNode || !NumberHoldsForces(numberNode)) continue;
            const bool atTail =
                PlaceAscending(*list, std::make_unique<CSortCombLine>(numberNode->GetID(), "DB"),
                               [](const CSortCombLine& l) { return l.GetSortCombLineNo(); });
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
