// Selections and saved positions of the handle.
//
// Selections are bit sets numbered 1 to 49 of objects (one bit per head slot of 14 words), points
// (one bit per 5-word slot of ".GDD") or grid cells (one bit per cell of the extent's cell range),
// 30 bits a word. They live in the handle's memory: nothing but the handle reads them, so a set
// works before any scratch file is open; opening a scratch file forgets them all.
//
// Invariants:
// 1. Sets are defined in non-decreasing number order; each takes its words right after the set
//    defined before it (quinsr).
// 2. An index k is bit k mod 30 of word k / 30; an index whose word lies beyond the set is refused
//    with -1106, never written (SetIndex).
// 3. Saved positions: ten slots per kind (point, head, grid entry); the slots double as a stack
//    whose depth is the highest slot used; a push onto ten drops the oldest (qupstc).
#include <algorithm>
#include <cstring>

#include "database/Zintra.h"
#include "database/ZintraInternal.h"

using namespace zintra_detail;

namespace {

enum SelectionError {
    kBadObjectNumber = -1041,
    kBeyondDirectory = -1042,
    kNoFirst = -1090,
    kNoNext = -1091,
    kNoLast = -1092,
    kNoPrevious = -1093,
    kSetOrder = -1101,
    kBeyondSet = -1106,
    kIntersectKinds = -1107,
    kIntersectSizes = -1108,
    kUnionKinds = -1109,
    kUnionSizes = -1110,
    kPopKind = -1142,
    kPointStackEmpty = -1145,
    kHeadStackEmpty = -1146,
    kStackKind = -1147,
    kSaveSlot = -1149,
    kSaveKind = -1150,
    kRestoreSlot = -1151,
    kRestorePoint = -1152,
    kRestoreHead = -1153,
    kRestoreEntry = -1154,
    kRestoreKind = -1155,
};

constexpr int kBitsPerWord = 30;
constexpr int kSlots = 10;
enum SetKind { kObjectSet = 1, kPointSet = 2, kCellSet = 3 };
enum PositionKind { kPointPosition = 1, kHeadPosition = 2, kEntryPosition = 3 };

}  // namespace

// --- Selection sets

int CvZintra::qusasr(int n) {
    if (n < 1 || n >= static_cast<int>(m_sets.size())) return Refuse(kBeyondSet);
    m_selected = n;
    return 0;
}

int CvZintra::quinsr(int kind) {
    if (m_selected < 1) return Refuse(kBeyondSet);
    if (m_selected < m_highestSet) return Refuse(kSetOrder);
    SelectionSet set;
    set.kind = kind;
    switch (kind) {
    case kObjectSet:
        set.end = m_header[0];
        set.words = m_header[0] / 420 + 1;
        break;
    case kPointSet:
        set.end = m_dataNext;
        set.words = m_dataNext / 150 + 1;
        break;
    case kCellSet: {
        // The extent's cell range; an empty extent (least above greatest) or no grid: one cell.
        const bool grid = m_cellSize != 0.0f;
        const float n0 = AsFloat(m_header[6]), e0 = AsFloat(m_header[7]);
        const float n1 = AsFloat(m_header[8]), e1 = AsFloat(m_header[9]);
        if (grid && n0 <= n1 && e0 <= e1)
            set.range = {GridCell(n0, m_cellSize), GridCell(e0, m_cellSize), GridCell(n1, m_cellSize),
                         GridCell(e1, m_cellSize)};
        const int64_t cells = int64_t(set.range[2] - set.range[0] + 1) * (set.range[3] - set.range[1] + 1);
        set.words = static_cast<int32_t>(std::min<int64_t>(cells / kBitsPerWord + 1, INT32_MAX / 2));
        break;
    }
    default: return Refuse(kBeyondSet);
    }
    int32_t offset = 0;
    for (const SelectionSet& s : m_sets)
        if (s.kind != 0 && &s != &m_sets[static_cast<size_t>(m_selected)])
            offset = std::max(offset, s.offset + s.words);
    set.offset = offset;
    set.bits.assign(static_cast<size_t>(set.words), 0);
    m_sets[static_cast<size_t>(m_selected)] = std::move(set);
    m_highestSet = m_selected;
    m_selectActive = true;
    return 0;
}

void CvZintra::ForgetSelections() {
    for (SelectionSet& s : m_sets) s = SelectionSet{};
    m_selected = 0;
    m_highestSet = 0;
    m_selectActive = false;
}

CvZintra::SelectionSet* CvZintra::SelectedSet() {
    if (m_selected < 1) return nullptr;
    SelectionSet& s = m_sets[static_cast<size_t>(m_selected)];
    return s.kind != 0 ? &s : nullptr;
}

int CvZintra::quscsr(int n) const {
    if (n < 1 || n >= static_cast<int>(m_sets.size())) return 0;
    const int kind = m_sets[static_cast<size_t>(n)].kind;
    return kind == kObjectSet || kind == kPointSet ? 1 : 0;
}

int CvZintra::qusjsr(int* n) const {
    *n = m_selected;
    return m_selected > 0 ? 1 : 0;
}

int CvZintra::qusfsr() {
    SelectionSet* s = SelectedSet();
    if (!s) return Refuse(kBeyondSet);
    std::fill(s->bits.begin(), s->bits.end(), (1 << kBitsPerWord) - 1);
    return 0;
}

int CvZintra::qustsr() {
    SelectionSet* s = SelectedSet();
    if (!s) return Refuse(kBeyondSet);
    std::fill(s->bits.begin(), s->bits.end(), 0);
    return 0;
}

// The index of the current object, point or cell in the selected set (-1106 when there is none
// or its word lies beyond the set).
int CvZintra::SetIndex(const SelectionSet& s, int64_t* index) {
    switch (s.kind) {
    case kObjectSet:
        if (m_head < kDirectoryStart || m_head + kHeadWords > m_header[0]) return Refuse(kBeyondSet);
        *index = m_head / kHeadWords;
        break;
    case kPointSet:
        if (m_point < 1 || m_point + 5 > m_dataNext) return Refuse(kBeyondSet);
        *index = m_point / 5;
        break;
    case kCellSet: {
        const int i = m_box.cell[0], j = m_box.cell[1];
        if (i < s.range[0] || i > s.range[2] || j < s.range[1] || j > s.range[3]) return Refuse(kBeyondSet);
        // The corner cell (i0, j0) is index 0.
        *index = int64_t(i - s.range[0]) + int64_t(j - s.range[1]) * (s.range[2] - s.range[0] + 1);
        break;
    }
    default: return Refuse(kBeyondSet);
    }
    if (*index / kBitsPerWord >= s.words) return Refuse(kBeyondSet);
    return 0;
}

int CvZintra::quspsr() {
    SelectionSet* s = SelectedSet();
    int64_t k = 0;
    if (!s) return Refuse(kBeyondSet);
    if (SetIndex(*s, &k)) return m_errorWord;
    s->bits[static_cast<size_t>(k / kBitsPerWord)] |= 1 << (k % kBitsPerWord);
    return 0;
}

int CvZintra::qutmsr() {
    SelectionSet* s = SelectedSet();
    int64_t k = 0;
    if (!s) return Refuse(kBeyondSet);
    if (SetIndex(*s, &k)) return m_errorWord;
    return (s->bits[static_cast<size_t>(k / kBitsPerWord)] >> (k % kBitsPerWord)) & 1;
}

int CvZintra::qutmfs(int n) {
    if (int e = qusasr(n)) return e;
    return qutmsr();
}

// Whether the object at `head` is in the selected object set; every object is while no object set
// is selected.
bool CvZintra::ObjectSelected(int32_t head) {
    const SelectionSet* s = SelectedSet();
    if (!m_selectActive || !s || s->kind != kObjectSet) return true;
    const int64_t k = head / kHeadWords;
    if (k / kBitsPerWord >= s->words) return false;
    return (s->bits[static_cast<size_t>(k / kBitsPerWord)] >> (k % kBitsPerWord)) & 1;
}

int CvZintra::qutpms(int n) {
    if (n <= 0) return Refuse(kBadObjectNumber);
    const int64_t head = 498 + int64_t(kHeadWords) * n;
    if (head + kHeadWords > m_header[0]) return Refuse(kBeyondDirectory);
    const SelectionSet* s = SelectedSet();
    if (!s || s->kind != kObjectSet) return Refuse(kBeyondSet);
    const int64_t k = head / kHeadWords;
    if (k / kBitsPerWord >= s->words) return Refuse(kBeyondSet);
    return (s->bits[static_cast<size_t>(k / kBitsPerWord)] >> (k % kBitsPerWord)) & 1;
}

int CvZintra::quansr(int* count) {
    *count = 0;
    const SelectionSet* s = SelectedSet();
    if (!s) return Refuse(kBeyondSet);
    for (int32_t w : s->bits) *count += __builtin_popcount(static_cast<uint32_t>(w) & ((1u << kBitsPerWord) - 1));
    return 0;
}

int CvZintra::CombineSets(int a, int b, bool intersect) {
    const int kindError = intersect ? kIntersectKinds : kUnionKinds;
    const int sizeError = intersect ? kIntersectSizes : kUnionSizes;
    if (a < 1 || b < 1 || a >= static_cast<int>(m_sets.size()) || b >= static_cast<int>(m_sets.size()))
        return Refuse(kBeyondSet);
    SelectionSet& x = m_sets[static_cast<size_t>(a)];
    const SelectionSet& y = m_sets[static_cast<size_t>(b)];
    if (x.kind == 0 || y.kind == 0) return Refuse(kBeyondSet);
    if (x.kind != y.kind) return Refuse(kindError);
    const size_t common = std::min(x.bits.size(), y.bits.size());
    for (size_t w = 0; w < common; ++w) x.bits[w] = intersect ? x.bits[w] & y.bits[w] : x.bits[w] | y.bits[w];
    return x.words != y.words ? Refuse(sizeError) : 0;
}

int CvZintra::qusnsc(int a, int b) { return CombineSets(a, b, true); }

int CvZintra::quunsc(int a, int b) { return CombineSets(a, b, false); }

// Steps from object `from` (a number, 0 before the first) by `step` to the first object that is
// not deleted and is selected, within the directory end the set recorded; it becomes current.
int CvZintra::StepSelected(int64_t from, int step, int none) {
    const SelectionSet* s = SelectedSet();
    const bool filter = m_selectActive && s && s->kind == kObjectSet;
    const int32_t end = filter ? std::min(s->end, m_header[0]) : m_header[0];
    const int64_t count = (end - kDirectoryStart) / kHeadWords;
    for (int64_t n = from + step; n >= 1 && n <= count; n += step) {
        const int32_t head = static_cast<int32_t>(498 + kHeadWords * n);
        if (filter && !ObjectSelected(head)) continue;
        std::array<int32_t, 14> image;
        if (int e = ReadHead(head, image)) return e;
        if (HasBit(image[11], kStatusDeleted)) continue;
        m_head = head;
        return qulahp(nullptr, nullptr, nullptr, nullptr);
    }
    return Refuse(none);
}

int CvZintra::quffsr() { return StepSelected(0, 1, kNoFirst); }

int CvZintra::qufnsr() { return StepSelected(m_head >= kDirectoryStart ? QlGetCurrObjectNo() : 0, 1, kNoNext); }

int CvZintra::qufssr() {
    const int64_t count = (m_header[0] - kDirectoryStart) / kHeadWords;
    return StepSelected(count + 1, -1, kNoLast);
}

int CvZintra::qufpsr() {
    if (m_head < kDirectoryStart) return Refuse(kNoPrevious);
    return StepSelected(QlGetCurrObjectNo(), -1, kNoPrevious);
}

// --- Saved positions

int32_t CvZintra::CurrentPosition(int kind) const {
    return kind == kPointPosition ? m_point : kind == kHeadPosition ? m_head : m_gridEntry;
}

int CvZintra::RestorePosition(int kind, int32_t address) {
    switch (kind) {
    case kPointPosition:
        if (address < 1 || int64_t(address) + 5 > m_dataNext) return Refuse(kRestorePoint);
        return ReadPoint(address);
    case kHeadPosition:
        if (!IsHeadAddress(address, m_header[0])) return Refuse(kRestoreHead);
        m_head = address;
        return ReadHead(address, m_headImage);
    case kEntryPosition:
        if (address < 2 || int64_t(address) + 4 > m_gridNext) return Refuse(kRestoreEntry);
        m_gridEntry = address;
        return ReadWords(3, m_gridImage.data(), address, 4);
    default: return Refuse(kRestoreKind);
    }
}

int CvZintra::qusstc(int kind, int slot) {
    if (kind < 1 || kind > 3) return Refuse(kSaveKind);
    if (slot < 1 || slot > kSlots) return Refuse(kSaveSlot);
    m_slots[static_cast<size_t>(kind - 1)][static_cast<size_t>(slot - 1)] = CurrentPosition(kind);
    m_slotDepth[static_cast<size_t>(kind - 1)] = std::max(m_slotDepth[static_cast<size_t>(kind - 1)], slot);
    return 0;
}

int CvZintra::qufstc(int kind, int slot) {
    if (slot < 1 || slot > kSlots) return Refuse(kRestoreSlot);
    if (kind < 1 || kind > 3) return Refuse(kRestoreKind);
    return RestorePosition(kind, m_slots[static_cast<size_t>(kind - 1)][static_cast<size_t>(slot - 1)]);
}

void CvZintra::Push(int kind, int32_t address) {
    auto& slots = m_slots[static_cast<size_t>(kind - 1)];
    int& depth = m_slotDepth[static_cast<size_t>(kind - 1)];
    if (depth == kSlots) {
        std::rotate(slots.begin(), slots.begin() + 1, slots.end());
        depth = kSlots - 1;
    }
    slots[static_cast<size_t>(depth++)] = address;
}

int CvZintra::qupstc(int kind) {
    if (kind < 1 || kind > 4) return Refuse(kStackKind);
    if ((kind == 1 || kind == 3) && m_point == 0) return Refuse(kPointStackEmpty);
    if ((kind == 2 || kind == 3) && m_head == 0) return Refuse(kHeadStackEmpty);
    if (kind == 1 || kind == 3) Push(kPointPosition, m_point);
    if (kind == 2 || kind == 3) Push(kHeadPosition, m_head);
    if (kind == 4) Push(kEntryPosition, m_gridEntry);
    return 0;
}

int CvZintra::qugstc(int kind) {
    if (kind != kPointPosition && kind != kHeadPosition) return Refuse(kPopKind), 0;
    int& depth = m_slotDepth[static_cast<size_t>(kind - 1)];
    if (depth == 0) return Refuse(kind == kPointPosition ? kPointStackEmpty : kHeadStackEmpty), 0;
    const int32_t address = m_slots[static_cast<size_t>(kind - 1)][static_cast<size_t>(--depth)];
    return RestorePosition(kind, address) == 0 ? 1 : 0;
}

int CvZintra::qutstc(int kind, int* slot) {
    *slot = 0;
    if (kind < 1 || kind > 3) return Refuse(kStackKind), 0;
    const int32_t now = CurrentPosition(kind);
    const auto& slots = m_slots[static_cast<size_t>(kind - 1)];
    for (int s = 0; s < kSlots; ++s)
        if (now != 0 && slots[static_cast<size_t>(s)] == now) {
            *slot = s + 1;
            return 1;
        }
    return 0;
}

int CvZintra::quhstc(int kind) {
    if (kind < 1 || kind > 3) return Refuse(kStackKind), 0;
    int& depth = m_slotDepth[static_cast<size_t>(kind - 1)];
    if (depth < 2) return 0;
    --depth;
    return RestorePosition(kind, m_slots[static_cast<size_t>(kind - 1)][static_cast<size_t>(depth - 1)]) == 0 ? 1 : 0;
}

int CvZintra::quastc(int kind, int* depth) {
    *depth = 0;
    if (kind < 1 || kind > 3) return Refuse(kStackKind);
    *depth = m_slotDepth[static_cast<size_t>(kind - 1)];
    return 0;
}

int CvZintra::qudstc(int kind, int slot) {
    if (kind < 1 || kind > 3) return Refuse(kStackKind);
    if (slot < 1 || slot > kSlots) return Refuse(kSaveSlot);
    m_slots[static_cast<size_t>(kind - 1)][static_cast<size_t>(slot - 1)] = 0;
    return 0;
}

int CvZintra::quistc() {
    for (auto& s : m_slots) s.fill(0);
    m_slotDepth.fill(0);
    return 0;
}
