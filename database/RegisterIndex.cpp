// The B-tree registers of an indexed storage file.
//
// Header words of an indexed file: 0-9 root block of each register, 20-29 the value 2, 30-39 key
// words, 40-49 record words (variable register: block slots), 50-59 order, 60 next free word,
// 66 variable flags (bit i: register i), 67 the mark 123456789, 69 register count, 70-79 key type.
// The root block of register i lies at 512 + 2i; its word 0 is the root node (0: empty).
//
// A node of order m and key length k has (m + 1)(k + 2) + 3 words: parent, entry count, child 0,
// then per entry the k key words, the data address (negative: deleted) and the child after it.
// The node has room for m + 1 entries: an insertion fills it, then a split brings it back to m/2.
//
// Invariants, each kept by the function named:
// 1. Entries ascend in key order; keys in child j lie between entries j - 1 and j (Insert, Split).
// 2. A root keeps its address for life: a split root moves its halves into two new nodes
//    allocated one after the other, the first half first, and keeps only the middle entry (Split).
// 3. Word 0 of every node names its parent (0 for the root); a search checks it on the way down,
//    so a damaged chain is reported, never followed (ReadNode).
// 4. Space is never reused: nodes, records and segments are taken at the next free word, and
//    header word 60 is written after each allocation (Allocate).
// 5. Deletion only negates the data address; a rewrite of the key revives the same entry and
//    record (DeleteRecord, WriteRecord).
// 6. Every address read from the file is checked against the next free word before it is used,
//    and every walk is bounded: a damaged file gives -90 and closes, never a hang (ReadNode,
//    PeekNode, Adjacent, Successor, ReadSlot).
// 7. A register's finger (integer and character keys only, whose order is total) is the walk down
//    to the first entry above a key `from`, with that entry: no entry lies between `from` and it.
//    A register keeps a few (FingerSet). A finger holds only while the file holds what it held
//    when the finger was made (the write count m_writes). A register's own insertions and
//    deletions touch its nodes, its root block, fresh space and the next free word only: they
//    break the fingers that pass through a node they change (BreakFingers, and after a split the
//    fingers through the highest node it changed) and leave the others as they were, so their
//    writes do not count (OwnWrites). A step from a finger's entry goes on through its walk
//    (Successor), one a little beyond it climbs and descends from it (Seek); an insertion between
//    `from` and the entry goes into the walk's leaf without a search, and one above every key
//    leaves a finger on the new rightmost walk, so that records in key order go in at the right
//    edge without a search (Insert). A split leaves the finger that led to it on the walk down to
//    the highest node it changed (a partial finger): the nodes above stand as they stood and that
//    one's subtree holds the new key, so a search for a key above it climbs and descends from
//    there (Seek), not from the root. Every node a finger leads to is read and checked again as a
//    search would read it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "database/FileIo.h"
#include "database/RegisterFile.h"

namespace {

constexpr int kHeaderWords = 532;  // the zero words of a new indexed file
constexpr int32_t kFirstRootBlock = 512;
constexpr int kMinNodeAddress = 50;
constexpr int kMaxDepth = 64;              // no valid tree of these orders is half as deep
constexpr double kRealTolerance = 0.0002;  // real keys closer than this are one key
constexpr int kBlockCloseWords = 508;      // a variable block is closed once it holds more
constexpr int kSegmentLimit = 509;         // a rounded segment capacity must stay below this
constexpr size_t kMaxVariableWords = size_t(1) << 26;

enum HeaderWord {
    kWordRoots = 0,
    kWordTwos = 20,
    kWordKeyWords = 30,
    kWordDataWords = 40,
    kWordOrders = 50,
    kWordNextFree = kNextFreeWord,
    kWordVariable = 66,
    kWordMark = 67,
    kWordCount = 69,
    kWordTypes = 70,
    kHeaderRead = 80,
};

}  // namespace

struct CvRegisterFile::Entry {
    bool found = false;
    std::array<int32_t, kMaxKeyWords> key{};
    int32_t data = 0;
};

namespace {

// Word offsets inside a node of key length k.
inline size_t KeyAt(int k, int j) { return static_cast<size_t>(3 + j * (k + 2)); }
inline size_t DataAt(int k, int j) { return KeyAt(k, j) + static_cast<size_t>(k); }
inline size_t ChildAt(int k, int i) { return static_cast<size_t>(2 + i * (k + 2)); }

}  // namespace

int CvRegisterFile::CompareOther(const Register& r, const int32_t* a, const int32_t* b) const {
    switch (r.type) {
    case kKeyReal:
        for (int i = 0; i < r.keyWords; ++i) {
            float x, y;
            std::memcpy(&x, a + i, 4);
            std::memcpy(&y, b + i, 4);
            if (std::fabs(double(x) - double(y)) < kRealTolerance) continue;
            return x < y ? -1 : 1;
        }
        return 0;
    case kKeyDouble:
        for (int i = 0; i + 1 < r.keyWords; i += 2) {
            double x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (std::fabs(x - y) < kRealTolerance) continue;
            return x < y ? -1 : 1;
        }
        return 0;
    default:
        for (int i = 0; i < r.keyWords; ++i)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        return 0;
    }
}

int CvRegisterFile::Damaged() {
    // After a failed read or write an operation may have stopped half done in the cache; what
    // looks damaged then is that, not the file, which keeps refusing writes until it is closed.
    if (m_writeFailed) return SetStatus(kStorageIoFailed);
    CloseDiscarding();
    return SetStatus(kStorageDamaged);
}

int CvRegisterFile::LoadDescription() {
    int32_t h[kHeaderRead];
    int status = ReadWords(h, 0, kHeaderRead);
    if (status != kStorageOk) return status;
    if (h[kWordMark] != kIndexMark) return kStorageNotIndexed;
    int count = h[kWordCount];
    if (count < 1 || count > kMaxRegisters) return kStorageNotIndexed;
    Index index;
    index.count = count;
    index.nextFree = h[kWordNextFree];
    if (index.nextFree < kFirstRootBlock + 2 * count || int64_t(index.nextFree) * 4 > m_logicalSize)
        return kStorageBadDescription;
    for (int i = 0; i < count; ++i) {
        Register& r = index.reg[static_cast<size_t>(i)];
        r.root = h[kWordRoots + i];
        r.keyWords = h[kWordKeyWords + i];
        r.dataWords = h[kWordDataWords + i];
        r.order = h[kWordOrders + i];
        r.type = h[kWordTypes + i];
        r.variable = (h[kWordVariable] >> i) & 1;
        if (r.keyWords < 1 || r.keyWords > kMaxKeyWords || r.order < 4 || r.order > 20 || r.order % 2 != 0 ||
            r.type < kKeyInt || r.type > kKeyDouble || r.dataWords < 0 || r.dataWords > index.nextFree ||
            r.root < kFirstRootBlock || r.root > index.nextFree - 2)
            return kStorageBadDescription;
    }
    index.state = 2;
    m_index = index;
    return kStorageOk;
}

int CvRegisterFile::DefineRegisters(int count, const CvRegisterDef* defs) {
    if (count < 1 || count > kMaxRegisters) return m_status;
    if (!IsOpen()) return SetStatus(kStorageNotOpen);
    if (m_access != kAccessWrite) return SetStatus(kStorageReadOnly);
    if (m_writeFailed) return SetStatus(kStorageIoFailed);
    for (int i = 0; i < count; ++i) {
        const CvRegisterDef& d = defs[i];
        if (d.keyType < kKeyInt || d.keyType > kKeyDouble || d.keyWords < 1 || d.keyWords > kMaxKeyWords ||
            (d.variable != 0 && d.variable != 1) || d.dataWords < 0)
            return SetStatus(kStorageBadDescription);
    }
    // The file is made anew: its old blocks must not be written back over the new header.
    if (!m_io.Truncate(m_fd, 0)) {
        m_writeFailed = true;
        return SetStatus(kStorageIoFailed);
    }
    ResetBlocks();
    m_logicalSize = 0;
    m_diskBytes = 0;
    m_kind = kIndexedFile;
    m_index = Index{};
    m_nextFreePending = false;
    ForgetFingers();
    std::vector<int32_t> h(kHeaderWords, 0);
    h[kWordMark] = kIndexMark;
    for (int i = 0; i < kMaxRegisters; ++i) h[static_cast<size_t>(kWordTwos + i)] = 2;
    int32_t next = kFirstRootBlock;
    for (int i = 0; i < count; ++i) {
        const CvRegisterDef& d = defs[i];
        int order = std::clamp(d.order, 4, 20);
        if (order % 2 != 0) ++order;
        Register& r = m_index.reg[static_cast<size_t>(i)];
        r = Register{order, next, d.keyType, d.keyWords, d.variable, d.dataWords};
        h[static_cast<size_t>(kWordRoots + i)] = next;
        h[static_cast<size_t>(kWordKeyWords + i)] = d.keyWords;
        h[static_cast<size_t>(kWordDataWords + i)] = d.dataWords;
        h[static_cast<size_t>(kWordOrders + i)] = order;
        h[static_cast<size_t>(kWordTypes + i)] = d.keyType;
        if (d.variable) h[kWordVariable] |= 1 << i;
        next += 2;
    }
    h[kWordCount] = count;
    h[kWordNextFree] = next;
    m_index.count = count;
    m_index.nextFree = next;
    m_index.state = 2;
    return WriteWords(h.data(), 0, kHeaderWords);
}

int CvRegisterFile::CheckRegisterNumber(int reg, Register** out) {
    if (!IsOpen()) return SetStatus(kStorageNotOpen);
    if (m_index.state != 2) return SetStatus(kStorageNotIndexed);
    if (reg < 1 || reg > kMaxRegisters) return SetStatus(kStorageRegisterRange);
    if (reg > m_index.count) return SetStatus(kStorageNoRegister);
    *out = &m_index.reg[static_cast<size_t>(reg - 1)];
    return kStorageOk;
}

int CvRegisterFile::ReadNode(const Register& r, int32_t address, int32_t parent, Node& node) {
    const int words = NodeWords(r);
    if (address < kMinNodeAddress || words < 3 || words > kNodeBufferWords ||
        int64_t(address) + words > m_index.nextFree)
        return Damaged();
    node.address = address;
    // Every word is read over: a buffer kept from an earlier walk is not cleared first.
    node.w.resize(static_cast<size_t>(words));
    int status = ReadWords(node.w.data(), address, words);
    if (status != kStorageOk) return status;
    if (node.w[1] < 0 || node.w[1] > r.order || node.w[0] != parent) return Damaged();
    return kStorageOk;
}

int CvRegisterFile::PeekNode(const Register& r, int32_t address, int32_t parent, const int32_t** words) {
    const int n = NodeWords(r);
    if (address < kMinNodeAddress || n < 3 || n > kNodeBufferWords || int64_t(address) + n > m_index.nextFree)
        return Damaged();
    const int64_t byte = int64_t(address) * 4;
    const int64_t blockAddress = BlockOf(byte);
    const int32_t* at = nullptr;
    if (byte + 4 * int64_t(n) <= blockAddress + m_blockSize) {
        CvFileBlock* block = nullptr;
        int status = GetBlock(blockAddress, &block);
        if (status != kStorageOk) return SetStatus(status);
        at = block->data + (byte - blockAddress) / 4;
    } else {
        m_peek.resize(static_cast<size_t>(n));
        int status = ReadWords(m_peek.data(), address, n);
        if (status != kStorageOk) return status;
        at = m_peek.data();
    }
    if (at[1] < 0 || at[1] > r.order || at[0] != parent) return Damaged();
    *words = at;
    return kStorageOk;
}

// The node of `level` read into `path` when it was not read yet.
int CvRegisterFile::LoadNode(const Register& r, std::vector<Node>& path, size_t level) {
    Node& node = path[level];
    if (!node.w.empty()) return kStorageOk;
    return ReadNode(r, node.address, level > 0 ? path[level - 1].address : 0, node);
}

int CvRegisterFile::WriteNode(const Node& node) {
    return WriteWords(node.w.data(), node.address, static_cast<int64_t>(node.w.size()));
}

int CvRegisterFile::Allocate(int32_t words, int32_t* address) {
    if (words < 0 || int64_t(m_index.nextFree) + words > std::numeric_limits<int32_t>::max())
        return SetStatus(kStorageInvalid);
    int32_t next = m_index.nextFree + words;
    if (m_deferred) {
        // Header word 60 follows before any of it is read or leaves the cache (PutNextFree).
        m_nextFreePending = true;
    } else {
        int status = WriteWords(&next, kWordNextFree, 1);
        if (status != kStorageOk) return status;
    }
    *address = m_index.nextFree;
    m_index.nextFree = next;
    return kStorageOk;
}

// The node's words in its block, for a change in place, checked as PeekNode checks them: null
// when the node spans two blocks. The block is marked dirty and the change counted as a write;
// in write-through mode the caller writes *slot back once it has changed the words.
int CvRegisterFile::TouchNode(const Register& r, int32_t address, int32_t parent, int32_t** words, int* slot) {
    *words = nullptr;
    const int n = NodeWords(r);
    if (address < kMinNodeAddress || n < 3 || n > kNodeBufferWords || int64_t(address) + n > m_index.nextFree)
        return Damaged();
    const int64_t byte = int64_t(address) * 4;
    const int64_t blockAddress = BlockOf(byte);
    if (byte + 4 * int64_t(n) > blockAddress + m_blockSize) return kStorageOk;
    CvFileBlock* block = nullptr;
    int status = GetBlock(blockAddress, &block);
    if (status != kStorageOk) return SetStatus(status);
    int32_t* at = block->data + (byte - blockAddress) / 4;
    if (at[1] < 0 || at[1] > r.order || at[0] != parent) return Damaged();
    if (!m_ownWrites) ++m_writes;
    block->dirty = true;
    *slot = static_cast<int>(block - m_blocks.data());
    *words = at;
    return kStorageOk;
}

int CvRegisterFile::RootOf(int reg, int32_t* root) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    return ReadWords(root, r.root, 1);
}

int CvRegisterFile::Search(int reg, const int32_t* key, std::vector<Node>& path, std::vector<int>& at, bool* found) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords;
    at.clear();
    *found = false;
    int32_t address = 0;
    int status = RootOf(reg, &address);
    if (status != kStorageOk || address == 0) {
        path.clear();
        return status;
    }
    int32_t parent = 0;
    for (size_t depth = 0;; ++depth) {
        if (depth >= static_cast<size_t>(kMaxDepth)) return Damaged();
        // The nodes of an earlier walk keep their buffers.
        if (path.size() <= depth) path.emplace_back();
        path.resize(depth + 1);
        Node& node = path.back();
        status = ReadNode(r, address, parent, node);
        if (status != kStorageOk) return status;
        const int n = node.w[1];
        int j = 0;
        int c = 1;
        while (j < n && (c = Compare(r, key, &node.w[KeyAt(k, j)])) > 0) ++j;
        at.push_back(j);
        if (j < n && c == 0) {
            *found = true;
            return kStorageOk;
        }
        if (node.w[2] == 0) return kStorageOk;
        parent = address;
        address = node.w[ChildAt(k, j)];
    }
}

// ---- Fingers

void CvRegisterFile::UseFingers(bool use) {
    m_useFingers = use;
    ForgetFingers();
}

void CvRegisterFile::ForgetFingers() {
    for (FingerSet& set : m_fingers)
        for (Finger& f : set.at) f.writes = -1;
}

// The fingers of the register whose walk ends in the leaf at `leaf` (every one for 0) no longer
// hold.
void CvRegisterFile::BreakFingers(int reg, int32_t leaf) {
    for (Finger& f : m_fingers[static_cast<size_t>(reg - 1)].at)
        if (leaf == 0 || f.steps.empty() || f.steps.back().address == leaf) f.writes = -1;
}

void CvRegisterFile::UseFinger(int reg, Finger& finger) {
    FingerSet& set = m_fingers[static_cast<size_t>(reg - 1)];
    finger.used = ++set.clock;
    set.last = static_cast<int>(&finger - set.at.data());
}

// A finger that did not hold at write count `holds`, else the one used longest ago.
CvRegisterFile::Finger& CvRegisterFile::SpareFinger(int reg, int64_t holds) {
    FingerSet& set = m_fingers[static_cast<size_t>(reg - 1)];
    Finger* spare = &set.at[0];
    for (Finger& f : set.at) {
        if (f.writes != holds) return f;
        if (f.used < spare->used) spare = &f;
    }
    return *spare;
}

// The finger a forward step from `key` goes on from, and how (*how): 0 its entry is the answer,
// 1 the entry after it is, 2 a walk up and down from it finds it (the finger used last, when the
// key lies beyond its entry), 3 a walk from the root (a spare finger).
CvRegisterFile::Finger* CvRegisterFile::PickFinger(int reg, const int32_t* key, int* how) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    FingerSet& set = m_fingers[static_cast<size_t>(reg - 1)];
    for (int t = 0; t < kFingers; ++t) {
        Finger& f = set.at[static_cast<size_t>((set.last + t) % kFingers)];
        if (f.writes != m_writes || Compare(r, key, f.from.data()) < 0) continue;
        // A partial finger knows no entry: only a seek goes on from it.
        const int beyond = f.partial ? 1 : f.found ? Compare(r, key, f.key.data()) : -1;
        if (beyond > 0 && t > 0) continue;
        *how = beyond < 0 ? 0 : beyond == 0 ? 1 : 2;
        return &f;
    }
    *how = 3;
    return &SpareFinger(reg, m_writes);
}

// A finger whose gap takes an insertion of `key`: it holds, and `key` lies above its `from` and
// below its entry.
CvRegisterFile::Finger* CvRegisterFile::CoveringFinger(int reg, const int32_t* key) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    if (!Fingered(r)) return nullptr;
    FingerSet& set = m_fingers[static_cast<size_t>(reg - 1)];
    for (int t = 0; t < kFingers; ++t) {
        Finger& f = set.at[static_cast<size_t>((set.last + t) % kFingers)];
        if (f.writes == m_writes && !f.partial && !f.steps.empty() && Compare(r, f.from.data(), key) < 0 &&
            (!f.found || Compare(r, key, f.key.data()) < 0))
            return &f;
    }
    return nullptr;
}

bool CvRegisterFile::Fingered(const Register& r) const {
    return m_useFingers && (r.type == kKeyInt || r.type == kKeyChar);
}

// The walk down to the first entry above `from` (not null), as a search walks; the finger then
// holds it.
int CvRegisterFile::Descend(int reg, const int32_t* from, Finger& f) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords;
    f.writes = -1;
    f.found = false;
    f.partial = false;
    f.steps.clear();
    int32_t address = 0;
    int status = RootOf(reg, &address);
    if (status != kStorageOk) return status;
    int32_t parent = 0;
    for (int depth = 0; address != 0; ++depth) {
        if (depth >= kMaxDepth) return Damaged();
        const int32_t* w = nullptr;
        if ((status = PeekNode(r, address, parent, &w)) != kStorageOk) return status;
        const int n = w[1];
        int j = 0;
        while (j < n && Compare(r, &w[KeyAt(k, j)], from) <= 0) ++j;
        if (j < n) {
            f.found = true;
            f.level = depth;
            std::copy_n(&w[KeyAt(k, j)], k, f.key.begin());
            f.data = w[DataAt(k, j)];
        }
        f.steps.push_back({address, j});
        if (w[2] == 0) break;
        parent = address;
        address = w[ChildAt(k, j)];
    }
    std::copy_n(from, k, f.from.begin());
    f.writes = m_writes;
    return kStorageOk;
}

// Moves the finger from its entry to the next one (the walk down to the first entry above the
// entry it held).
int CvRegisterFile::Successor(int reg, Finger& f) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords;
    const size_t level = static_cast<size_t>(f.level);
    if (!f.found || f.partial || level >= f.steps.size()) return Damaged();
    f.from = f.key;
    f.found = false;
    f.writes = -1;
    const int32_t* w = nullptr;
    int status = PeekNode(r, f.steps[level].address, level > 0 ? f.steps[level - 1].address : 0, &w);
    if (status != kStorageOk) return status;
    if (w[2] != 0) {
        // An entry of an inner node: the walk goes on into the child after it, then down the
        // first children to a leaf.
        WalkStep& s = f.steps[level];
        s.at += 1;
        if (s.at > w[1]) return Damaged();
        f.steps.resize(level + 1);
        int32_t parent = s.address, address = w[ChildAt(k, s.at)];
        for (;;) {
            if (f.steps.size() >= static_cast<size_t>(kMaxDepth)) return Damaged();
            if ((status = PeekNode(r, address, parent, &w)) != kStorageOk) return status;
            f.steps.push_back({address, 0});
            if (w[2] == 0) break;
            parent = address;
            address = w[ChildAt(k, 0)];
        }
    } else {
        f.steps.resize(level + 1);
        WalkStep& s = f.steps[level];
        s.at += 1;
        if (s.at < w[1]) {
            // The next entry of the same leaf: the walk above it stays.
            f.found = true;
            std::copy_n(&w[KeyAt(k, s.at)], k, f.key.begin());
            f.data = w[DataAt(k, s.at)];
            f.writes = m_writes;
            return kStorageOk;
        }
    }
    // The walk ends in a leaf: its entry at the step's place, else the nearest node above whose
    // child taken has an entry after it.
    for (size_t at = f.steps.size(); at-- > 0;) {
        const WalkStep& s = f.steps[at];
        if ((status = PeekNode(r, s.address, at > 0 ? f.steps[at - 1].address : 0, &w)) != kStorageOk) return status;
        if (s.at < 0 || s.at > w[1]) return Damaged();
        if (s.at < w[1]) {
            f.found = true;
            f.level = static_cast<int>(at);
            std::copy_n(&w[KeyAt(k, s.at)], k, f.key.begin());
            f.data = w[DataAt(k, s.at)];
            break;
        }
    }
    f.writes = m_writes;
    return kStorageOk;
}

// Moves the finger on to the first entry above `from`, which lies above the finger's `from`: up its
// walk to the first node with an entry above `from` (each node below the walk's top holds keys
// above the finger's `from` only), then down from there as a search goes down.
int CvRegisterFile::Seek(int reg, const int32_t* from, Finger& f) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords;
    if (f.steps.empty()) return Descend(reg, from, f);
    f.writes = -1;
    f.found = false;
    const int32_t* w = nullptr;
    size_t level = f.steps.size() - 1;
    int j = 0;
    for (;; --level) {
        WalkStep& s = f.steps[level];
        int status = PeekNode(r, s.address, level > 0 ? f.steps[level - 1].address : 0, &w);
        if (status != kStorageOk) return status;
        const int n = w[1];
        // A node whose last entry lies at or below `from` has none above it: climbed past at once.
        if (n > 0 && Compare(r, &w[KeyAt(k, n - 1)], from) <= 0) {
            j = n;
        } else {
            j = 0;
            while (j < n && Compare(r, &w[KeyAt(k, j)], from) <= 0) ++j;
        }
        if (j < n || level == 0) break;
    }
    f.steps.resize(level + 1);
    int32_t parent = level > 0 ? f.steps[level - 1].address : 0;
    int32_t address = f.steps[level].address;
    for (size_t depth = level;;) {
        if (j < w[1]) {
            f.found = true;
            f.level = static_cast<int>(depth);
            std::copy_n(&w[KeyAt(k, j)], k, f.key.begin());
            f.data = w[DataAt(k, j)];
        }
        f.steps[depth].at = j;
        if (w[2] == 0) break;
        if (++depth >= static_cast<size_t>(kMaxDepth)) return Damaged();
        parent = address;
        address = w[ChildAt(k, j)];
        int status = PeekNode(r, address, parent, &w);
        if (status != kStorageOk) return status;
        f.steps.push_back({address, 0});
        const int n = w[1];
        j = 0;
        while (j < n && Compare(r, &w[KeyAt(k, j)], from) <= 0) ++j;
    }
    std::copy_n(from, k, f.from.begin());
    f.partial = false;
    f.writes = m_writes;
    return kStorageOk;
}

int CvRegisterFile::Adjacent(int reg, const int32_t* key, bool forward, bool live, Entry& entry) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords;
    entry.found = false;
    const int64_t rounds = m_index.nextFree / (k + 2) + 1;
    if (forward && key && Fingered(r)) {
        int how = 0;
        Finger& f = *PickFinger(reg, key, &how);
        UseFinger(reg, f);
        int status = kStorageOk;
        if (how == 1)
            status = Successor(reg, f);
        else if (how == 2)
            status = Seek(reg, key, f);
        else if (how == 3)
            status = Descend(reg, key, f);
        if (status != kStorageOk) return status;
        // A deleted entry moves the finger on; every move passes an entry.
        for (int64_t round = 0; round < rounds; ++round) {
            if (!f.found) return kStorageOk;
            if (!live || f.data > 0) {
                entry.found = true;
                entry.key = f.key;
                entry.data = f.data;
                return kStorageOk;
            }
            if ((status = Successor(reg, f)) != kStorageOk) return status;
        }
        return Damaged();
    }
    std::array<int32_t, kMaxKeyWords> bound{};
    const int32_t* from = key;
    // Each round finds the nearest entry beyond `from`; a deleted one moves `from` on. Every
    // round passes at least one entry, and the file cannot hold more than this many.
    for (int64_t round = 0; round < rounds; ++round) {
        int32_t address = 0;
        int status = RootOf(reg, &address);
        if (status != kStorageOk || address == 0) return status;
        Entry best;
        int32_t parent = 0;
        for (int depth = 0;; ++depth) {
            if (depth >= kMaxDepth) return Damaged();
            const int32_t* w = nullptr;
            status = PeekNode(r, address, parent, &w);
            if (status != kStorageOk) return status;
            const int n = w[1];
            int child;
            if (forward) {
                int j = 0;
                while (j < n && from && Compare(r, &w[KeyAt(k, j)], from) <= 0) ++j;
                if (j < n) {
                    best.found = true;
                    std::copy_n(&w[KeyAt(k, j)], k, best.key.begin());
                    best.data = w[DataAt(k, j)];
                }
                child = j;
            } else {
                int j = n - 1;
                while (j >= 0 && from && Compare(r, &w[KeyAt(k, j)], from) >= 0) --j;
                if (j >= 0) {
                    best.found = true;
                    std::copy_n(&w[KeyAt(k, j)], k, best.key.begin());
                    best.data = w[DataAt(k, j)];
                }
                child = j + 1;
            }
            if (w[2] == 0) break;
            parent = address;
            address = w[ChildAt(k, child)];
        }
        if (!best.found) return kStorageOk;
        if (!live || best.data > 0) {
            entry = best;
            return kStorageOk;
        }
        bound = best.key;
        from = bound.data();
    }
    return Damaged();
}

int CvRegisterFile::SetParent(const Register& r, int32_t child, int32_t parent) {
    if (child < kMinNodeAddress || int64_t(child) + NodeWords(r) > m_index.nextFree) return Damaged();
    return WriteWords(&parent, child, 1);
}

// Splits the overfull node at the end of `path` and the parents it overfills in turn. The nodes
// above the first are read as the split reaches them. When the insertion was at the right edge,
// `rightmost` (the walk's steps on entry) becomes the walk along the new right edge. *top: the
// level of the highest node changed (0 when the root split).
int CvRegisterFile::Split(int reg, std::vector<Node>& path, std::vector<int>& at, std::vector<WalkStep>* rightmost,
                          size_t* top) {
    *top = 0;
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords, m = r.order, half = m / 2, e = k + 2;
    const size_t words = static_cast<size_t>(NodeWords(r));
    for (size_t level = path.size() - 1;; --level) {
        Node& node = path[level];
        const bool leaf = node.w[2] == 0;
        // Of the m + 1 entries, 0 .. half-1 stay left, `half` moves up, the rest go right; the
        // child after the middle entry becomes the right node's child 0.
        Node& left = m_left;
        Node& right = m_right;
        left.w.assign(words, 0);
        right.w.assign(words, 0);
        left.w[1] = half;
        right.w[1] = half;
        std::copy(node.w.begin() + 2, node.w.begin() + 3 + half * e, left.w.begin() + 2);
        std::copy(node.w.begin() + static_cast<long>(ChildAt(k, half + 1)), node.w.begin() + 3 + (m + 1) * e,
                  right.w.begin() + 2);
        std::array<int32_t, kMaxKeyWords + 1> middle{};
        std::copy(node.w.begin() + static_cast<long>(KeyAt(k, half)),
                  node.w.begin() + static_cast<long>(DataAt(k, half)) + 1, middle.begin());
        int status;
        if (level == 0) {
            status = Allocate(static_cast<int32_t>(words), &left.address);
            if (status == kStorageOk) status = Allocate(static_cast<int32_t>(words), &right.address);
            if (status != kStorageOk) return status;
            left.w[0] = right.w[0] = node.address;
            std::fill(node.w.begin() + 1, node.w.end(), 0);
            node.w[1] = 1;
            node.w[2] = left.address;
            std::copy_n(middle.begin(), k + 1, node.w.begin() + static_cast<long>(KeyAt(k, 0)));
            node.w[ChildAt(k, 1)] = right.address;
        } else {
            status = Allocate(static_cast<int32_t>(words), &right.address);
            if (status != kStorageOk) return status;
            left.address = node.address;
            left.w[0] = right.w[0] = node.w[0];
        }
        status = WriteNode(left);
        if (status == kStorageOk) status = WriteNode(right);
        if (status != kStorageOk) return status;
        if (!leaf) {
            for (int i = 0; i <= half; ++i) {
                if (level == 0 && (status = SetParent(r, left.w[ChildAt(k, i)], left.address)) != kStorageOk)
                    return status;
                if ((status = SetParent(r, right.w[ChildAt(k, i)], right.address)) != kStorageOk) return status;
            }
        }
        // At the right edge the insertion went into the right half.
        if (rightmost) (*rightmost)[level] = WalkStep{right.address, half};
        if (level == 0) {
            if (rightmost) rightmost->insert(rightmost->begin(), WalkStep{node.address, 1});
            return WriteNode(node);
        }
        // The middle entry goes into the parent just after the pointer to this node.
        if ((status = LoadNode(r, path, level - 1)) != kStorageOk) return status;
        Node& up = path[level - 1];
        const int j = at[level - 1];
        const int n = up.w[1];
        if (j < 0 || j > n) return Damaged();
        std::copy_backward(up.w.begin() + static_cast<long>(KeyAt(k, j)), up.w.begin() + static_cast<long>(KeyAt(k, n)),
                           up.w.begin() + static_cast<long>(KeyAt(k, n + 1)));
        std::copy_n(middle.begin(), k + 1, up.w.begin() + static_cast<long>(KeyAt(k, j)));
        up.w[ChildAt(k, j + 1)] = right.address;
        up.w[1] = n + 1;
        if (n + 1 <= m) {
            if (rightmost) (*rightmost)[level - 1].at = n + 1;
            *top = level - 1;
            return WriteNode(up);
        }
    }
}

// The walk an insertion of `key` takes: the finger's when it covers the key (no node read yet),
// else a search's. *edge: the walk runs along the right edge (every node left by its last
// child), so the key lies above every key.
int CvRegisterFile::InsertPath(int reg, const int32_t* key, const Finger* cover, std::vector<Node>& path,
                               std::vector<int>& at, bool* found, bool* edge) {
    *found = false;
    *edge = false;
    if (cover) {
        const Finger& f = *cover;
        // The nodes are read as the insertion needs them.
        path.resize(f.steps.size());
        at.resize(f.steps.size());
        for (size_t i = 0; i < f.steps.size(); ++i) {
            path[i].address = f.steps[i].address;
            path[i].w.clear();
            at[i] = f.steps[i].at;
        }
        *edge = !f.found;
        return kStorageOk;
    }
    int status = Search(reg, key, path, at, found);
    if (status != kStorageOk || *found) return status;
    *edge = true;
    for (size_t l = 0; l < path.size(); ++l)
        if (at[l] != path[l].w[1]) *edge = false;
    return kStorageOk;
}

// Inserting a key, in steps:
// 1. Into the gap of a finger whose leaf has room: in place, no walk (InsertAtFinger).
// 2. Otherwise the walk: the finger's, or a search's (InsertPath); a key found is revived.
// 3. An empty register first takes its root node; then the record is allocated.
// 4. The entry goes into the leaf, which is split when it overflows (InsertIntoLeaf, Split).
int CvRegisterFile::Insert(int reg, const int32_t* key, int32_t* dataAddress, bool* isNew, Finger** fingered) {
    Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    *isNew = false;
    *fingered = nullptr;
    Finger* cover = CoveringFinger(reg, key);
    if (cover && !r.variable) {
        bool done = false;
        int status = InsertAtFinger(reg, key, *cover, dataAddress, &done);
        if (status != kStorageOk || done) {
            *isNew = done;
            if (done) *fingered = cover;
            return status;
        }
    }
    const int64_t start = m_writes;
    std::vector<Node>& path = m_path;
    std::vector<int>& at = m_at;
    bool found = false, edge = false;
    int status = InsertPath(reg, key, cover, path, at, &found, &edge);
    if (status != kStorageOk) return status;
    if (cover) UseFinger(reg, *cover);
    // What the insertion writes breaks the fingers through its leaf, or, reviving or making the
    // root, every finger of the register.
    BreakFingers(reg, found || path.empty() ? 0 : path.back().address);
    if (found) return Revive(r, path.back(), at.back(), dataAddress);
    *isNew = true;
    if (path.empty()) {
        // An empty register takes its root node first, then the record.
        const size_t words = static_cast<size_t>(NodeWords(r));
        int32_t rootAddress = 0;
        status = Allocate(static_cast<int32_t>(words), &rootAddress);
        if (status != kStorageOk) return status;
        path.emplace_back();
        path.back().address = rootAddress;
        path.back().w.assign(words, 0);
        at.assign(1, 0);
        status = WriteWords(&rootAddress, r.root, 1);
        if (status != kStorageOk) return status;
    }
    const bool follow = edge && Fingered(r);
    if (follow) {
        m_edge.resize(path.size());
        for (size_t l = 0; l < path.size(); ++l) m_edge[l] = WalkStep{path[l].address, at[l]};
    }
    status = Allocate(r.dataWords, dataAddress);
    if (status != kStorageOk) return status;
    if (r.variable && r.dataWords > 0) {
        // The slots of a new variable record are empty, not the unwritten words past the end.
        std::vector<int32_t> zeros(static_cast<size_t>(r.dataWords), 0);
        status = WriteWords(zeros.data(), *dataAddress, r.dataWords);
        if (status != kStorageOk) return status;
    }
    Finger& spare = cover ? *cover : SpareFinger(reg, start);
    return InsertIntoLeaf(reg, key, *dataAddress, follow, cover != nullptr, spare, fingered);
}

// A key found again: a deleted entry comes back to life; *dataAddress its record.
int CvRegisterFile::Revive(const Register& r, Node& node, int j, int32_t* dataAddress) {
    int32_t& data = node.w[DataAt(r.keyWords, j)];
    if (data < 0) {
        data = -data;
        int status = WriteNode(node);
        if (status != kStorageOk) return status;
    }
    *dataAddress = data;
    return kStorageOk;
}

// Step 4 of an insertion: the entry into the leaf at the end of the walk (m_path, m_at), split
// when it overflows. `finger` goes on from the new key (Inserted), or, on the right edge after a
// split, takes the new right edge (m_edge on entry: the walk's steps).
int CvRegisterFile::InsertIntoLeaf(int reg, const int32_t* key, int32_t dataAddress, bool follow, bool covered,
                                   Finger& finger, Finger** fingered) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords;
    std::vector<Node>& path = m_path;
    std::vector<int>& at = m_at;
    const int j = at.back();
    const size_t last = path.size() - 1;
    int status = LoadNode(r, path, last);
    if (status != kStorageOk) return status;
    Node& leaf = path[last];
    if (leaf.w[2] != 0 || j < 0 || j > leaf.w[1]) return Damaged();
    const int n = leaf.w[1];
    std::copy_backward(leaf.w.begin() + static_cast<long>(KeyAt(k, j)), leaf.w.begin() + static_cast<long>(KeyAt(k, n)),
                       leaf.w.begin() + static_cast<long>(KeyAt(k, n + 1)));
    std::copy_n(key, k, leaf.w.begin() + static_cast<long>(KeyAt(k, j)));
    leaf.w[DataAt(k, j)] = dataAddress;
    leaf.w[ChildAt(k, j + 1)] = 0;
    leaf.w[1] = n + 1;
    if (n + 1 <= r.order) {
        status = WriteNode(leaf);
        if (status != kStorageOk) return status;
        return Inserted(reg, key, j, n, follow, covered, &finger, fingered);
    }
    // The split changes the nodes from the leaf up to the one that takes the last middle entry
    // (the root, when it splits): the fingers through that one no longer hold.
    size_t top = 0;
    status = Split(reg, path, at, follow ? &m_edge : nullptr, &top);
    const int32_t topAddress = status == kStorageOk ? path[top].address : 0;
    for (Finger& f : m_fingers[static_cast<size_t>(reg - 1)].at)
        if (topAddress == 0 || top == 0 || (f.steps.size() > top && f.steps[top].address == topAddress)) f.writes = -1;
    if (status != kStorageOk) return status;
    if (!follow) {
        // The finger keeps the walk down to the highest node changed (the root keeps its address
        // when it splits), from which a search for a key above the new one climbs and descends.
        UseFinger(reg, finger);
        finger.steps.resize(top + 1);
        for (size_t l = 0; l <= top; ++l) finger.steps[l] = WalkStep{path[l].address, at[l]};
        std::copy_n(key, k, finger.from.begin());
        finger.found = false;
        finger.partial = true;
        *fingered = &finger;
        return kStorageOk;
    }
    // The finger waits on the new right edge; the caller stamps it once its writes are done.
    UseFinger(reg, finger);
    finger.steps.swap(m_edge);
    std::copy_n(key, k, finger.from.begin());
    finger.found = false;
    finger.partial = false;
    *fingered = &finger;
    return kStorageOk;
}

// An insertion into the gap of `finger` whose leaf has room and lies in one block: the entry goes
// in where the leaf lies in the cache, and the finger goes on from the new key (on the right edge
// its walk stays the right edge). *done false: nothing was written, the caller inserts as usual.
int CvRegisterFile::InsertAtFinger(int reg, const int32_t* key, Finger& finger, int32_t* dataAddress, bool* done) {
    const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    const int k = r.keyWords;
    *done = false;
    const size_t last = finger.steps.size() - 1;
    const int32_t leaf = finger.steps[last].address, parent = last > 0 ? finger.steps[last - 1].address : 0;
    const int j = finger.steps[last].at;
    int32_t* w = nullptr;
    int slot = -1;
    int status = TouchNode(r, leaf, parent, &w, &slot);
    if (status != kStorageOk || !w || w[2] != 0 || w[1] >= r.order || j < 0 || j > w[1]) return status;
    UseFinger(reg, finger);
    BreakFingers(reg, leaf);
    if ((status = Allocate(r.dataWords, dataAddress)) != kStorageOk) return status;
    // Writing the next free word through (write-through mode) may have moved the block.
    if (!m_deferred && (status = TouchNode(r, leaf, parent, &w, &slot)) != kStorageOk) return status;
    if (!w) return Damaged();
    const int n = w[1];
    std::memmove(&w[KeyAt(k, j + 1)], &w[KeyAt(k, j)], static_cast<size_t>(n - j) * (k + 2) * 4);
    std::copy_n(key, k, &w[KeyAt(k, j)]);
    w[DataAt(k, j)] = *dataAddress;
    w[ChildAt(k, j + 1)] = 0;
    w[1] = n + 1;
    if (!m_deferred && (status = WriteRun(std::vector<int>{slot})) != kStorageOk) return SetStatus(status);
    // On the right edge (no entry above the gap) the leaf's count grows; in a gap the entry after
    // the new key is the one the finger held.
    finger.steps[last].at = finger.found ? j + 1 : n + 1;
    std::copy_n(key, k, finger.from.begin());
    *done = true;
    return kStorageOk;
}

// After `key` went into its leaf at `j` (of `n` entries) without a split: `finger` (the one that
// covered the gap, or a spare) goes on from the new key. On the right edge it takes the walk the
// insertion took; in the gap it covered, the walk stays and the entry after the new key is the
// one the finger held.
int CvRegisterFile::Inserted(int reg, const int32_t* key, int j, int n, bool follow, bool covered, Finger* finger,
                             Finger** fingered) {
    const int k = m_index.reg[static_cast<size_t>(reg - 1)].keyWords;
    if (follow) {
        UseFinger(reg, *finger);
        m_edge.back().at = n + 1;
        finger->steps.swap(m_edge);
        finger->found = false;
        finger->partial = false;
    } else if (covered) {
        finger->steps.back().at = j + 1;
    } else {
        return kStorageOk;
    }
    std::copy_n(key, k, finger->from.begin());
    *fingered = finger;
    return kStorageOk;
}

int CvRegisterFile::Deliver(int reg, const Entry& entry, int32_t* outKey, int32_t* data, int* length) {
    Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    r.position = 2;
    r.key = entry.key;
    r.dataAddress = entry.data;
    m_index.lastData = entry.data;
    if (outKey) std::copy_n(entry.key.begin(), r.keyWords, outKey);
    if (length) *length = r.dataWords;
    if (data && r.dataWords > 0) {
        int status = ReadWords(data, std::abs(int64_t(entry.data)), r.dataWords);
        if (status != kStorageOk) return status;
    }
    return SetStatus(kStorageOk);
}

int CvRegisterFile::RefuseVariable(int reg, const char* routine, const char* verb) {
    char text[600];
    std::snprintf(text, sizeof text,
                  "\n%s - ERROR : You must not %s a variabel length record with %s !\n"
                  "                 Unit %li, File '%.400s', register %li",
                  routine, verb, routine, static_cast<long>(m_unit), m_fileName.c_str(), static_cast<long>(reg));
    StorageMessageSink().API_Print(text);
    return SetStatus(kStorageVariable);
}

int CvRegisterFile::Step(int reg, const int32_t* key, bool forward, int32_t* outKey, int32_t* data, int* length) {
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    if (r->variable) return RefuseVariable(reg, forward ? "BNXSRC" : "BPRVRC", "read from");
    std::array<int32_t, kMaxKeyWords> current = r->key;
    const int32_t* from = key;
    bool fromStart = false;
    if (!from) {
        switch (r->position) {
        case 1:
        case 2: from = current.data(); break;
        case 0:
            if (!forward) return SetStatus(kStorageBeforeFirst);
            fromStart = true;
            break;
        case 3:
            if (forward) return SetStatus(kStorageAfterLast);
            fromStart = true;
            break;
        default: return SetStatus(kStoragePositionLost);
        }
    }
    Entry entry;
    status = Adjacent(reg, from, forward, true, entry);
    if (status != kStorageOk) return status;
    if (!entry.found) {
        r->position = forward ? 3 : 0;
        if (fromStart) return SetStatus(kStorageNotOpen);
        return SetStatus(forward ? kStorageAfterLast : kStorageBeforeFirst);
    }
    return Deliver(reg, entry, outKey, data, length);
}

int CvRegisterFile::ReadNext(int reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length) {
    return Step(reg, key, true, outKey, data, length);
}

int CvRegisterFile::ReadPrevious(int reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length) {
    return Step(reg, key, false, outKey, data, length);
}

int CvRegisterFile::ReadLast(int reg, int32_t* outKey, int32_t* data, int* length) {
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    if (r->variable) return RefuseVariable(reg, "BLASRC", "read from");
    Entry entry;
    status = Adjacent(reg, nullptr, false, true, entry);
    if (status != kStorageOk) return status;
    if (!entry.found) {
        r->position = 0;
        return SetStatus(kStorageNotOpen);
    }
    return Deliver(reg, entry, outKey, data, length);
}

int CvRegisterFile::ReadExact(int reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length) {
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    if (r->variable) return RefuseVariable(reg, "BREARC", "read from");
    std::array<int32_t, kMaxKeyWords> sought{};
    if (key) {
        std::copy_n(key, r->keyWords, sought.begin());
    } else {
        if (r->position != 2) return SetStatus(kStorageBeforeFirst);
        sought = r->key;
    }
    std::vector<Node> path;
    std::vector<int> at;
    bool found = false;
    status = Search(reg, sought.data(), path, at, &found);
    if (status != kStorageOk) return status;
    if (found && path.back().w[DataAt(r->keyWords, at.back())] > 0) {
        Entry entry;
        entry.found = true;
        std::copy_n(&path.back().w[KeyAt(r->keyWords, at.back())], r->keyWords, entry.key.begin());
        entry.data = path.back().w[DataAt(r->keyWords, at.back())];
        return Deliver(reg, entry, outKey, data, length);
    }
    // A miss leaves the search started at the sought key: a step from here goes on from it.
    r->position = 1;
    r->key = sought;
    return SetStatus(kStorageKeyNotFound);
}

int CvRegisterFile::WriteRecord(int reg, const int32_t* key, const int32_t* data) {
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    if (r->variable) return RefuseVariable(reg, "BWRIRC", "write to");
    if (m_access != kAccessWrite) return SetStatus(kStorageReadOnly);
    if (m_writeFailed) return SetStatus(kStorageIoFailed);
    int32_t address = 0;
    bool isNew = false;
    Finger* fingered = nullptr;
    {
        OwnWrites own(*this);
        status = Insert(reg, key, &address, &isNew, &fingered);
        if (status == kStorageOk && r->dataWords > 0) status = WriteWords(data, address, r->dataWords);
    }
    if (status != kStorageOk) return status;
    if (fingered) fingered->writes = m_writes;
    r->position = 2;
    std::copy_n(key, r->keyWords, r->key.begin());
    r->dataAddress = address;
    m_index.lastData = address;
    return SetStatus(kStorageOk);
}

int CvRegisterFile::DeleteRecord(int reg, const int32_t* key) {
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    if (m_access != kAccessWrite) return SetStatus(kStorageReadOnly);
    if (m_writeFailed) return SetStatus(kStorageIoFailed);
    std::vector<Node>& path = m_path;
    std::vector<int>& at = m_at;
    bool found = false;
    status = Search(reg, key, path, at, &found);
    if (status != kStorageOk) return status;
    if (!found) return SetStatus(kStorageKeyNotFound);
    int32_t& data = path.back().w[DataAt(r->keyWords, at.back())];
    if (data <= 0) return SetStatus(kStorageKeyNotFound);
    data = -data;
    m_index.lastData = data;
    BreakFingers(reg, 0);
    OwnWrites own(*this);
    status = WriteNode(path.back());
    return status != kStorageOk ? status : SetStatus(kStorageOk);
}

int CvRegisterFile::EmptyRegister(int reg) {
    if (reg < 1 || reg > kMaxRegisters || m_index.state != 2 || reg > m_index.count) return m_status;
    if (m_access != kAccessWrite) return SetStatus(kStorageReadOnly);
    if (m_writeFailed) return SetStatus(kStorageIoFailed);
    Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
    BreakFingers(reg, 0);
    int32_t zero = 0;
    int status = WriteWords(&zero, r.root, 1);
    if (status != kStorageOk) return status;
    r.position = 0;
    return SetStatus(kStorageOk);
}

// ---- Variable-length records

int CvRegisterFile::WriteSlot(int32_t slotAddress, const int32_t* words, int count) {
    int32_t link = slotAddress;  // the word that points at the segment being filled
    int32_t segment = 0;
    int status = ReadWords(&segment, slotAddress, 1);
    if (status != kStorageOk) return status;
    int remaining = count;
    const int32_t* at = words;
    for (int64_t guard = 0; remaining > 0; ++guard) {
        if (guard > m_index.nextFree / 3) return Damaged();
        if (segment == 0) {
            int capacity = 20 * (remaining / 20 + 1);
            if (capacity >= kSegmentLimit) capacity = remaining;
            status = Allocate(3 + capacity, &segment);
            if (status != kStorageOk) return status;
            int32_t head[3] = {0, capacity, 0};
            if ((status = WriteWords(head, segment, 3)) != kStorageOk) return status;
            if ((status = WriteWords(&segment, link, 1)) != kStorageOk) return status;
        }
        int32_t head[3];
        if (segment < kMinNodeAddress || int64_t(segment) + 3 > m_index.nextFree) return Damaged();
        if ((status = ReadWords(head, segment, 3)) != kStorageOk) return status;
        if (head[1] < 0 || int64_t(segment) + 3 + head[1] > m_index.nextFree) return Damaged();
        const int put = std::min(head[1], remaining);
        if ((status = WriteWords(at, segment + 3, put)) != kStorageOk) return status;
        at += put;
        remaining -= put;
        head[2] = put;
        // A full last segment must not lead on into the rest of an older, longer chain.
        if (remaining == 0 && put == head[1]) head[0] = 0;
        if ((status = WriteWords(head, segment, 3)) != kStorageOk) return status;
        link = segment;
        segment = head[0];
    }
    return kStorageOk;
}

int CvRegisterFile::ReadSlot(int32_t segment, std::vector<int32_t>& words) {
    for (int64_t guard = 0; segment != 0; ++guard) {
        if (guard > m_index.nextFree / 3) return Damaged();
        if (segment < kMinNodeAddress || int64_t(segment) + 3 > m_index.nextFree) return Damaged();
        int32_t head[3];
        int status = ReadWords(head, segment, 3);
        if (status != kStorageOk) return status;
        if (head[1] < 0 || head[2] < 0 || head[2] > head[1] || int64_t(segment) + 3 + head[1] > m_index.nextFree)
            return Damaged();
        size_t at = words.size();
        words.resize(at + static_cast<size_t>(head[2]));
        if (head[2] > 0 && (status = ReadWords(words.data() + at, segment + 3, head[2])) != kStorageOk) return status;
        if (head[2] != head[1]) break;
        segment = head[0];
    }
    return kStorageOk;
}

int CvRegisterFile::WriteVariable(int reg, const int32_t* key, const int32_t* words, int count) {
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    if (!r->variable || count < 0) return SetStatus(kStorageInvalid);
    if (m_access != kAccessWrite) return SetStatus(kStorageReadOnly);
    if (m_writeFailed) return SetStatus(kStorageIoFailed);
    // Run-length code: a run of two or more equal words is the word twice and the run length.
    std::vector<std::vector<int32_t>> blocks(1);
    for (int i = 0; i < count;) {
        int run = 1;
        while (i + run < count && words[i + run] == words[i]) ++run;
        std::vector<int32_t>& block = blocks.back();
        block.push_back(words[i]);
        if (run >= 2) {
            block.push_back(words[i]);
            block.push_back(run);
        }
        i += run;
        if (block.size() > static_cast<size_t>(kBlockCloseWords)) blocks.emplace_back();
    }
    if (blocks.back().empty()) blocks.pop_back();
    if (static_cast<int>(blocks.size()) > r->dataWords) return SetStatus(kStorageNotIndexed);
    const bool previous = m_deferred;
    m_previousDeferred = previous;
    m_deferred = true;
    int32_t slots = 0;
    bool isNew = false;
    Finger* fingered = nullptr;
    status = Insert(reg, key, &slots, &isNew, &fingered);
    for (int s = 0; status == kStorageOk && s < r->dataWords; ++s) {
        if (s < static_cast<int>(blocks.size())) {
            status = WriteSlot(slots + s, blocks[static_cast<size_t>(s)].data(),
                               static_cast<int>(blocks[static_cast<size_t>(s)].size()));
        } else {
            int32_t zero = 0;
            status = WriteWords(&zero, slots + s, 1);
        }
    }
    if (IsOpen()) SetDeferred(previous);
    if (status != kStorageOk) return SetStatus(status);
    r->position = 2;
    std::copy_n(key, r->keyWords, r->key.begin());
    r->dataAddress = slots;
    m_index.lastData = slots;
    return SetStatus(kStorageOk);
}

int CvRegisterFile::ReadVariable(int reg, const int32_t* key, std::vector<int32_t>& words) {
    words.clear();
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    if (!r->variable) return SetStatus(kStorageInvalid);
    std::vector<Node> path;
    std::vector<int> at;
    bool found = false;
    status = Search(reg, key, path, at, &found);
    if (status != kStorageOk) return status;
    const int32_t slots = found ? path.back().w[DataAt(r->keyWords, at.back())] : 0;
    if (slots <= 0) return SetStatus(kStorageKeyNotFound);
    if (int64_t(slots) + r->dataWords > m_index.nextFree) return Damaged();
    for (int s = 0; s < r->dataWords; ++s) {
        int32_t head = 0;
        if ((status = ReadWords(&head, slots + s, 1)) != kStorageOk) return status;
        if (head == 0) continue;
        std::vector<int32_t> coded;
        if ((status = ReadSlot(head, coded)) != kStorageOk) return status;
        for (size_t i = 0; i < coded.size();) {
            if (i + 1 < coded.size() && coded[i + 1] == coded[i]) {
                if (i + 2 >= coded.size() || coded[i + 2] < 2 ||
                    words.size() + static_cast<size_t>(coded[i + 2]) > kMaxVariableWords)
                    return Damaged();
                words.insert(words.end(), static_cast<size_t>(coded[i + 2]), coded[i]);
                i += 3;
            } else {
                words.push_back(coded[i]);
                i += 1;
            }
        }
    }
    r->position = 2;
    std::copy_n(key, r->keyWords, r->key.begin());
    r->dataAddress = slots;
    m_index.lastData = slots;
    return SetStatus(kStorageOk);
}

// ---- Structure check

int CvRegisterFile::CheckSubtree(const Register& r, int32_t address, int32_t parent, const int32_t* low,
                                 const int32_t* high, int depth) {
    if (depth >= kMaxDepth) return Damaged();
    Node node;
    int status = ReadNode(r, address, parent, node);
    if (status != kStorageOk) return status;
    const int k = r.keyWords, n = node.w[1];
    if (n < 1) return Damaged();
    const bool leaf = node.w[2] == 0;
    for (int j = 0; j < n; ++j) {
        const int32_t* key = &node.w[KeyAt(k, j)];
        if ((low && Compare(r, low, key) >= 0) || (high && Compare(r, key, high) >= 0) || node.w[DataAt(k, j)] == 0)
            return Damaged();
        if (j > 0 && Compare(r, &node.w[KeyAt(k, j - 1)], key) >= 0) return Damaged();
    }
    for (int i = 0; i <= n; ++i) {
        const int32_t child = node.w[ChildAt(k, i)];
        if ((child == 0) != leaf) return Damaged();
        if (leaf) continue;
        const int32_t* lo = i == 0 ? low : &node.w[KeyAt(k, i - 1)];
        const int32_t* hi = i == n ? high : &node.w[KeyAt(k, i)];
        if ((status = CheckSubtree(r, child, address, lo, hi, depth + 1)) != kStorageOk) return status;
    }
    return kStorageOk;
}

int CvRegisterFile::CheckRegister(int reg) {
    Register* r = nullptr;
    int status = CheckRegisterNumber(reg, &r);
    if (status != kStorageOk) return status;
    int32_t root = 0;
    if ((status = RootOf(reg, &root)) != kStorageOk || root == 0) return status;
    status = CheckSubtree(*r, root, 0, nullptr, nullptr, 0);
    return status != kStorageOk ? status : SetStatus(kStorageOk);
}
