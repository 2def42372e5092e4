// The word file and its block cache.
//
// Invariants of the cache, in the order the functions keep them:
// 1. Every block taken lies on one list in the order of use, from m_oldest (evicted next) to
//    m_newest (used last); a block holding a range is in the hash under its block number, an empty
//    one is not, and sits at the old end (LinkNewest, LinkOldest, HashInsert, HashErase).
// 2. A block holds the bytes of one block-aligned range of the file, or nothing (address -1);
//    bytes past the end of the file read as "/" and "*" alternating, from the first byte the file
//    lacks in that block (ReadRun).
// 3. A dirty block is written back whole at its address before it holds another range, when the
//    file is flushed or closed, or at once in write-through mode; so the file grows in whole
//    blocks. A write-back takes the dirty blocks that follow it in the file along in one call, as
//    far as they are cached and dirty (WriteBack, WriteRun, FlushDirty).
// 4. A miss at the block after the previous miss's run reads a run twice as long (up to
//    kMaxRunBlocks and an eighth of the cache), over blocks not cached, in one call (Miss, ReadRun);
//    a block past the end of the file on the disk is not read at all when no other writer can have
//    grown the file (SoleWriter).
// 5. Once a read, write, flush or sync has failed, nothing more is written: every later write
//    answers -12 until the file is closed, and a block that failed to go out stays dirty
//    (m_writeFailed). A failed read leaves its blocks empty: their words are never used.
// 6. A damaged index closes the file at once without writing its dirty blocks (CloseDiscarding).
// 7. A default cache holds at most DefaultCacheBlocks until it has read back from the disk as many
//    blocks as it holds of those past the file's size at the open (blocks it wrote back itself,
//    as the sole writer); then at most GrownCacheBlocks, until the file object goes. Its block
//    list is reserved for the larger bound, so that a block never moves (ReadRun, SetBlocks).
#include "database/RegisterFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "database/FileIo.h"
#include "database/FileName.h"
#include "platform/MemoryBudget.h"
#include "platform/Prefault.h"

static_assert(std::endian::native == std::endian::little, "storage files hold little-endian words");

namespace {

constexpr int kDefaultBlocks = 20;  // the least a default cache holds
constexpr int kDefaultBlockBytes = 8192;
constexpr int kMinBlockBytes = 2000;
constexpr int kMaxBlocks = 100;  // the most a caller may ask for
// A default cache takes a 16th of the memory available, at most this much. A base's save writes
// its registers in key order and its open reads them so: the blocks a run is at, the inner nodes
// above them and the runs read ahead are what the work needs, and a few MiB of them go as fast as a
// cache that holds the whole file, which would hold a copy of the whole base in memory (four
// files: at most 64 MiB for a base, more only for a file that reads back what it wrote).
constexpr std::uint64_t kMaxDefaultCacheBytes = std::uint64_t(16) << 20;
// A default cache that has to read back a cache's worth of blocks it wrote back since the file
// opened works on more than it holds: it may grow to an 8th of the memory available, at most this
// much. A save's node file comes to that (section forces arrive a load case at a time while their
// keys are ordered by element, so each load case passes every leaf of theirs, and each leaf went
// to the disk and came back once a load case); a read, an append and a walk in key order never
// read back what they wrote, and keep the default. On the 20,000-node grillage the save's peak
// stays where the solution put it.
constexpr std::uint64_t kMaxGrownCacheBytes = std::uint64_t(48) << 20;
constexpr size_t kFirstHashEntries = 64;  // the hash grows with the blocks taken
constexpr int kMaxRunBlocks = 32;         // the longest run read or written in one call
// The regions of the blocks' words: the first holds this many blocks, each next one as many as
// the cache holds so far (so that a small cache stays small), up to the largest.
constexpr size_t kFirstRegionBlocks = 16;
constexpr size_t kLargestRegionBytes = size_t(32) << 20;
// Fresh memory of a region is mapped in this many blocks at a time, in one call, as the first of
// them is taken: cheaper than a page fault for each of their pages as the words reach them.
constexpr size_t kPrefaultBlocks = 64;
constexpr int64_t kMaxWords = std::numeric_limits<int32_t>::max();

void PrintFileMessage(const char* routine, const char* verb, const char* preposition, const std::string& name,
                      long address) {
    std::vector<char> text(name.size() + 160);
    std::snprintf(text.data(), text.size(), "*** %s *** ERROR IN %s %s FILE '%s' IN ADDRESS %li ***\n", routine, verb,
                  preposition, name.c_str(), address);
    StorageMessageSink().API_Print(text.data());
}

// "/" and "*" alternating from "/" over `bytes` bytes: what the file lacks reads as that.
void FillUnwritten(unsigned char* at, int64_t bytes) {
    int64_t b = 0;
    for (; b < bytes && (reinterpret_cast<uintptr_t>(at + b) & 3) != 0; ++b) at[b] = b % 2 == 0 ? '/' : '*';
    // Whole words from here: "/*/*" or "*/*/" as the first of them begins.
    const uint32_t word = b % 2 == 0 ? 0x2A2F2A2Fu : 0x2F2A2F2Au;
    for (; b + 4 <= bytes; b += 4) std::memcpy(at + b, &word, 4);
    for (; b < bytes; ++b) at[b] = b % 2 == 0 ? '/' : '*';
}

// A block's place in the hash, from its byte address (a multiple of the block size): the product's
// high bits, where every bit of the address counts.
inline size_t HashOf(int64_t blockAddress, size_t mask) {
    return static_cast<size_t>((static_cast<uint64_t>(blockAddress) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

int CvRegisterFile::DefaultCacheBlocks() {
    const std::uint64_t bytes = std::min(vx::GetMemoryBudget() / 16, kMaxDefaultCacheBytes);
    return std::max(kDefaultBlocks, static_cast<int>(bytes / kDefaultBlockBytes));
}

int CvRegisterFile::GrownCacheBlocks() {
    const std::uint64_t bytes = std::min(vx::GetMemoryBudget() / 8, kMaxGrownCacheBytes);
    return std::max(DefaultCacheBlocks(), static_cast<int>(bytes / kDefaultBlockBytes));
}

CvRegisterFile::CvRegisterFile(CvFileIo& io) : m_io(io) { UseDefaultBlocks(); }

CvRegisterFile::~CvRegisterFile() {
    if (IsOpen()) Close();
    m_blocks.clear();
    FreeRegions();
}

int CvRegisterFile::SetStatus(int status) {
    if (status == kStorageQueryStatus) return m_status;
    m_status = status;
    SetError(status);
    return status;
}

int CvRegisterFile::UseDefaultBlocks() { return SetBlocks(-DefaultCacheBlocks(), kDefaultBlockBytes); }

// A negative count is the default cache's, which may hold more than a caller may ask for.
int CvRegisterFile::SetBlocks(int count, int bytes) {
    if (count == 0) return SetStatus(kStorageInvalid);
    const bool byDefault = count < 0;
    count = count < 0 ? -count : std::min(count, kMaxBlocks);
    const int growTo = byDefault ? std::max(count, GrownCacheBlocks()) : count;
    bytes = std::max(bytes, kMinBlockBytes);
    bytes = (bytes + 3) / 4 * 4;
    if (IsOpen() && m_access == kAccessWrite) {
        int status = Flush();
        if (status != kStorageOk) return status;
    }
    size_t hash = kFirstHashEntries;
    while (hash < 2 * static_cast<size_t>(std::min(count, kMaxBlocks))) hash *= 2;
    try {
        // A default cache may grow (ReadRun): its list is reserved for that, so that it never moves.
        std::vector<CvFileBlock> blocks;
        blocks.reserve(static_cast<size_t>(growTo));
        std::vector<HashEntry> table(hash);
        m_blocks.swap(blocks);
        m_hash.swap(table);
    } catch (const std::bad_alloc&) {
        return SetStatus(kStorageNoMemory);
    }
    // The blocks of the old size went with the old list; their words go now.
    FreeRegions();
    m_capacity = count;
    m_growTo = growTo;
    m_blockSize = bytes;
    m_blockMask = (bytes & (bytes - 1)) == 0 ? bytes - 1 : 0;
    ResetBlocks();
    return SetStatus(kStorageOk);
}

void CvRegisterFile::ResetBlocks() {
    std::fill(m_hash.begin(), m_hash.end(), HashEntry{});
    m_oldest = m_newest = -1;
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        m_blocks[i].address = -1;
        m_blocks[i].dirty = false;
        m_blocks[i].older = m_blocks[i].newer = -1;
        LinkNewest(static_cast<int>(i));
    }
    m_lastBlock = -1;
    m_recent.fill(Recent{});
    m_nextMiss = -1;
    m_readRun = 1;
}

// --- The order of use

void CvRegisterFile::Unlink(int slot) {
    CvFileBlock& b = m_blocks[static_cast<size_t>(slot)];
    if (b.older >= 0)
        m_blocks[static_cast<size_t>(b.older)].newer = b.newer;
    else if (m_oldest == slot)
        m_oldest = b.newer;
    if (b.newer >= 0)
        m_blocks[static_cast<size_t>(b.newer)].older = b.older;
    else if (m_newest == slot)
        m_newest = b.older;
    b.older = b.newer = -1;
}

void CvRegisterFile::LinkNewest(int slot) {
    CvFileBlock& b = m_blocks[static_cast<size_t>(slot)];
    b.older = m_newest;
    b.newer = -1;
    if (m_newest >= 0) m_blocks[static_cast<size_t>(m_newest)].newer = slot;
    m_newest = slot;
    if (m_oldest < 0) m_oldest = slot;
}

void CvRegisterFile::LinkOldest(int slot) {
    CvFileBlock& b = m_blocks[static_cast<size_t>(slot)];
    b.newer = m_oldest;
    b.older = -1;
    if (m_oldest >= 0) m_blocks[static_cast<size_t>(m_oldest)].older = slot;
    m_oldest = slot;
    if (m_newest < 0) m_newest = slot;
}

// --- The hash of block addresses (linear probing; an erased entry's followers move back)

int CvRegisterFile::FindSlot(int64_t blockAddress) const {
    const size_t mask = m_hash.size() - 1;
    for (size_t i = HashOf(blockAddress, mask);; i = (i + 1) & mask) {
        const HashEntry& h = m_hash[i];
        if (h.slot < 0) return -1;
        if (h.address == blockAddress) return h.slot;
    }
}

void CvRegisterFile::GrowHash() {
    std::vector<HashEntry> table(2 * m_hash.size());
    m_hash.swap(table);
    for (size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].address >= 0) HashInsert(static_cast<int>(i));
}

void CvRegisterFile::HashInsert(int slot) {
    const int64_t address = m_blocks[static_cast<size_t>(slot)].address;
    const size_t mask = m_hash.size() - 1;
    size_t i = HashOf(address, mask);
    while (m_hash[i].slot >= 0) i = (i + 1) & mask;
    m_hash[i] = HashEntry{address, slot};
}

void CvRegisterFile::HashErase(int64_t blockAddress) {
    const size_t mask = m_hash.size() - 1;
    size_t i = HashOf(blockAddress, mask);
    while (m_hash[i].slot >= 0 && m_hash[i].address != blockAddress) i = (i + 1) & mask;
    if (m_hash[i].slot < 0) return;
    m_hash[i].slot = -1;
    // Entries after the hole that could not have been placed in it move back into it.
    for (size_t j = (i + 1) & mask; m_hash[j].slot >= 0; j = (j + 1) & mask) {
        const size_t home = HashOf(m_hash[j].address, mask);
        const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (between) continue;
        m_hash[i] = m_hash[j];
        m_hash[j].slot = -1;
        i = j;
    }
}

// --- Writing blocks back

bool CvRegisterFile::SoleWriter() const {
    return m_access == kAccessWrite && (m_shareMode == kShareDenyRW || m_shareMode == kShareDenyWrite);
}

// Writes the blocks of `slots`, which hold consecutive ranges of the file in order, in one call.
int CvRegisterFile::WriteRun(const std::vector<int>& slots) {
    if (m_writeFailed) return kStorageIoFailed;
    if (slots.empty()) return kStorageOk;
    CvFileBlock& first = m_blocks[static_cast<size_t>(slots.front())];
    if (m_nextFreePending && first.address == 0) {
        // Block 0 leaves the cache with the next free word as it stands.
        first.data[kNextFreeWord] = m_index.nextFree;
        m_nextFreePending = false;
    }
    // Blocks side by side in memory go as one piece; a run of blocks taken at different times
    // goes as the pieces it lies in, without copying them together.
    const size_t words = static_cast<size_t>(m_blockSize / 4);
    m_runPieces.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const int32_t* data = m_blocks[static_cast<size_t>(slots[i])].data;
        if (!m_runPieces.empty() &&
            static_cast<const int32_t*>(m_runPieces.back().data) + m_runPieces.back().size / 4 == data)
            m_runPieces.back().size += static_cast<size_t>(m_blockSize);
        else
            m_runPieces.push_back(CvFileIo::Piece{data, words * 4});
    }
    const size_t bytes = static_cast<size_t>(m_blockSize) * slots.size();
    const bool written = m_runPieces.size() == 1
                             ? m_io.Write(m_fd, first.data, bytes, first.address)
                             : m_io.WritePieces(m_fd, m_runPieces.data(), m_runPieces.size(), first.address);
    if (!written) {
        PrintFileMessage("PutBufferToFile", "WRITING", "TO", m_fileName, static_cast<long>(first.address));
        m_writeFailed = true;
        return kStorageIoFailed;
    }
    m_diskBytes = std::max(m_diskBytes, first.address + static_cast<int64_t>(bytes));
    for (int slot : slots) m_blocks[static_cast<size_t>(slot)].dirty = false;
    return kStorageOk;
}

// Writes a dirty block back with the dirty cached blocks that follow it in the file.
int CvRegisterFile::WriteBack(int slot) {
    m_runSlots.clear();
    m_runSlots.push_back(slot);
    for (int64_t next = m_blocks[static_cast<size_t>(slot)].address + m_blockSize;
         static_cast<int>(m_runSlots.size()) < kMaxRunBlocks; next += m_blockSize) {
        const int s = FindSlot(next);
        if (s < 0 || !m_blocks[static_cast<size_t>(s)].dirty) break;
        m_runSlots.push_back(s);
    }
    std::vector<int> run;
    run.swap(m_runSlots);
    const int status = WriteRun(run);
    run.swap(m_runSlots);
    return status;
}

// Every dirty block, in the order of their addresses, in runs.
int CvRegisterFile::FlushDirty() {
    std::vector<int> dirty;
    for (size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].dirty) dirty.push_back(static_cast<int>(i));
    std::sort(dirty.begin(), dirty.end(), [this](int a, int b) {
        return m_blocks[static_cast<size_t>(a)].address < m_blocks[static_cast<size_t>(b)].address;
    });
    std::vector<int> run;
    for (size_t i = 0; i < dirty.size(); ++i) {
        const int64_t address = m_blocks[static_cast<size_t>(dirty[i])].address;
        if (!run.empty() && (static_cast<int>(run.size()) == kMaxRunBlocks ||
                             m_blocks[static_cast<size_t>(run.back())].address + m_blockSize != address)) {
            if (WriteRun(run) != kStorageOk) return kStorageIoFailed;
            run.clear();
        }
        run.push_back(dirty[i]);
    }
    return WriteRun(run);
}

void CvRegisterFile::SetDeferred(bool deferred) {
    m_deferred = deferred;
    if (deferred || !IsOpen() || m_access != kAccessWrite) return;
    // From now on every write reaches the file at once; so do the writes made before.
    if (PutNextFree() == kStorageOk) FlushDirty();
}

// Header word 60 brought up to the next free word when an allocation left it behind: into its
// block in the cache, as a write there would put it.
int CvRegisterFile::PutNextFree() {
    if (!m_nextFreePending) return kStorageOk;
    m_nextFreePending = false;
    CvFileBlock* block = nullptr;
    int status = GetBlock(0, &block);
    if (status != kStorageOk) return status;
    block->data[kNextFreeWord] = m_index.nextFree;
    block->dirty = true;
    m_logicalSize = std::max<int64_t>(m_logicalSize, 4 * (kNextFreeWord + 1));
    if (!m_deferred) return WriteRun(std::vector<int>{static_cast<int>(block - m_blocks.data())});
    return kStorageOk;
}

// --- Taking and filling blocks

// A block for a new range: one not taken yet while the cache may grow, else the one used longest
// ago (written back first when dirty). It leaves the hash and the order of use.
int CvRegisterFile::TakeSlot(int* out) {
    if (static_cast<int>(m_blocks.size()) < m_capacity) {
        try {
            // The hash stays at most half full.
            if (2 * (m_blocks.size() + 1) > m_hash.size()) GrowHash();
            // Filled by the read or the fill pattern before any word is used.
            if (int32_t* words = NewBlockWords()) {
                CvFileBlock block;
                block.data = words;
                m_blocks.push_back(block);
                *out = static_cast<int>(m_blocks.size()) - 1;
                return kStorageOk;
            }
        } catch (const std::bad_alloc&) {
            // No room for the hash to grow: the cache makes do with the blocks it has.
        }
        if (m_blocks.empty()) return kStorageNoMemory;
    }
    const int slot = m_oldest;
    if (slot < 0) return kStorageInvalid;
    CvFileBlock& victim = m_blocks[static_cast<size_t>(slot)];
    if (victim.dirty) {
        int status = WriteBack(slot);
        if (status != kStorageOk) return status;
    }
    if (victim.address >= 0) HashErase(victim.address);
    victim.address = -1;
    Unlink(slot);
    if (m_lastBlock == slot) m_lastBlock = -1;
    *out = slot;
    return kStorageOk;
}

// The words of one more block: the next of the last region, or the first of a new one. Null when
// no memory is left (the cache then makes do with the blocks it has).
int32_t* CvRegisterFile::NewBlockWords() {
    const size_t words = static_cast<size_t>(m_blockSize / 4);
    if (m_regions.empty() || m_regionUsed == m_regionBlocks) {
        const size_t room = static_cast<size_t>(m_capacity) - m_blocks.size();
        size_t blocks = std::max(kFirstRegionBlocks, m_blocks.size());
        blocks = std::min({blocks, room, std::max<size_t>(1, kLargestRegionBytes / static_cast<size_t>(m_blockSize))});
        if (blocks == 0) return nullptr;
        m_regions.reserve(m_regions.size() + 1);  // a failure here leaves nothing to free
        Region region;
        region.bytes = blocks * static_cast<size_t>(m_blockSize);
        region.words = new (std::nothrow) int32_t[region.bytes / 4];
        if (!region.words) return nullptr;
        m_regions.push_back(region);
        m_regionUsed = 0;
        m_regionBlocks = blocks;
    }
    int32_t* next = m_regions.back().words + words * m_regionUsed;
    if (m_regionUsed % kPrefaultBlocks == 0) {
        const size_t ahead = std::min(kPrefaultBlocks, m_regionBlocks - m_regionUsed);
        vx::PrefaultPages(next, ahead * static_cast<size_t>(m_blockSize));
    }
    ++m_regionUsed;
    return next;
}

// Every region goes; no block may point into them any more.
void CvRegisterFile::FreeRegions() {
    for (const Region& r : m_regions) delete[] r.words;
    m_regions.clear();
    m_regionUsed = m_regionBlocks = 0;
}

bool CvRegisterFile::SideBySide(const std::vector<int>& slots) const {
    const size_t words = static_cast<size_t>(m_blockSize / 4);
    const int32_t* first = m_blocks[static_cast<size_t>(slots.front())].data;
    for (size_t i = 1; i < slots.size(); ++i)
        if (m_blocks[static_cast<size_t>(slots[i])].data != first + i * words) return false;
    return true;
}

// Fills `slots` with the consecutive blocks from `blockAddress` on, in one read.
int CvRegisterFile::ReadRun(const std::vector<int>& slots, int64_t blockAddress) {
    const size_t bytes = static_cast<size_t>(m_blockSize) * slots.size();
    int64_t got = 0;
    const bool onDisk = !SoleWriter() || blockAddress < m_diskBytes;
    // Blocks side by side take the read themselves; others through the run's buffer.
    const bool direct = SideBySide(slots);
    if (onDisk) {
        void* target = m_blocks[static_cast<size_t>(slots.front())].data;
        if (!direct) {
            m_runBuffer.resize(bytes / 4);
            target = m_runBuffer.data();
        }
        got = m_io.Read(m_fd, target, bytes, blockAddress);
        if (got < 0) {
            PrintFileMessage("GetBufferFromFile", "READING", "FROM", m_fileName, static_cast<long>(blockAddress));
            // The operation that needed the words stops half done: no later write may build on it.
            m_writeFailed = true;
            for (int slot : slots) LinkOldest(slot);
            return kStorageIoFailed;
        }
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        CvFileBlock& block = m_blocks[static_cast<size_t>(slots[i])];
        auto* data = reinterpret_cast<unsigned char*>(block.data);
        const int64_t from = static_cast<int64_t>(i) * m_blockSize;
        const int64_t have = std::clamp<int64_t>(got - from, 0, m_blockSize);
        if (!direct && have > 0)
            std::memcpy(data, reinterpret_cast<const unsigned char*>(m_runBuffer.data()) + from,
                        static_cast<size_t>(have));
        FillUnwritten(data + have, m_blockSize - have);
        block.address = blockAddress + from;
        block.dirty = false;
        HashInsert(slots[i]);
        LinkNewest(slots[i]);
    }
    // Blocks past the file's size at the open that come from the disk were written back by this
    // cache: once a cache's worth came back, a default cache grows to its larger bound.
    if (onDisk && SoleWriter() && blockAddress >= m_openBytes) {
        m_readBack += static_cast<int64_t>(slots.size());
        if (m_readBack >= m_capacity && m_capacity < m_growTo) m_capacity = m_growTo;
    }
    return kStorageOk;
}

// The block at `blockAddress` brought into the cache, with the blocks after it when the reads run
// on; *out its slot.
int CvRegisterFile::Miss(int64_t blockAddress, int* out) {
    const int64_t number = blockAddress / m_blockSize;
    const int longest = std::clamp(m_capacity / 8, 1, kMaxRunBlocks);
    m_readRun = number == m_nextMiss ? std::min(2 * m_readRun, longest) : 1;
    const int64_t known = SoleWriter() ? m_diskBytes : std::max(m_diskBytes, m_logicalSize);
    int run = 1;
    while (run < m_readRun && blockAddress + int64_t(run + 1) * m_blockSize <= known &&
           FindSlot(blockAddress + int64_t(run) * m_blockSize) < 0)
        ++run;
    std::vector<int> slots;
    slots.reserve(static_cast<size_t>(run));
    for (int i = 0; i < run; ++i) {
        int slot = -1;
        int status = TakeSlot(&slot);
        if (status != kStorageOk) {
            for (int s : slots) LinkOldest(s);
            return status;
        }
        slots.push_back(slot);
    }
    int status = ReadRun(slots, blockAddress);
    if (status != kStorageOk) return status;
    m_nextMiss = number + run;
    *out = slots.front();
    return kStorageOk;
}

int CvRegisterFile::GetBlock(int64_t blockAddress, CvFileBlock** out) {
    if (m_lastBlock >= 0 && m_blocks[static_cast<size_t>(m_lastBlock)].address == blockAddress) {
        *out = &m_blocks[static_cast<size_t>(m_lastBlock)];
        return kStorageOk;
    }
    if (m_capacity <= 0) return kStorageInvalid;
    // The few blocks used last first: a record's work goes back and forth among them.
    int slot = -1;
    for (const Recent& r : m_recent)
        if (r.address == blockAddress && m_blocks[static_cast<size_t>(r.slot)].address == blockAddress) slot = r.slot;
    if (slot < 0) {
        slot = FindSlot(blockAddress);
        if (slot < 0) {
            int status = Miss(blockAddress, &slot);
            if (status != kStorageOk) return status;
        }
        m_recent[m_nextRecent] = Recent{blockAddress, slot};
        m_nextRecent = (m_nextRecent + 1) % static_cast<int>(m_recent.size());
    }
    if (slot != m_newest) {
        Unlink(slot);
        LinkNewest(slot);
    }
    m_lastBlock = slot;
    *out = &m_blocks[static_cast<size_t>(slot)];
    return kStorageOk;
}

int CvRegisterFile::Transfer(int32_t* read, const int32_t* write, int64_t address, int64_t count) {
    if (!IsOpen()) return SetStatus(kStorageNotOpen);
    if (address < 0 || count < 0 || address + count > kMaxWords) return SetStatus(kStorageInvalid);
    if (write && m_access != kAccessWrite) return SetStatus(kStorageReadOnly);
    if (write && m_writeFailed) return SetStatus(kStorageIoFailed);
    if (m_capacity <= 0) return SetStatus(kStorageInvalid);
    // Header word 60 as the allocations left it, before it is read or written over.
    if (m_nextFreePending && address <= kNextFreeWord && address + count > kNextFreeWord) {
        int status = PutNextFree();
        if (status != kStorageOk) return SetStatus(status);
    }
    // Any write may change what a register's finger walked through.
    if (write && !m_ownWrites) ++m_writes;
    // Words within the block used last, the most common case, go without the walk over blocks.
    if (m_lastBlock >= 0) {
        CvFileBlock& b = m_blocks[static_cast<size_t>(m_lastBlock)];
        const int64_t at = address * 4 - b.address;
        if (count > 0 && b.address >= 0 && at >= 0 && at + count * 4 <= m_blockSize) {
            auto* data = reinterpret_cast<unsigned char*>(b.data) + at;
            if (!write) {
                std::memcpy(read, data, static_cast<size_t>(count) * 4);
                return SetStatus(kStorageOk);
            }
            std::memcpy(data, write, static_cast<size_t>(count) * 4);
            b.dirty = true;
            m_logicalSize = std::max(m_logicalSize, (address + count) * 4);
            if (!m_deferred && WriteRun(std::vector<int>{m_lastBlock}) != kStorageOk)
                return SetStatus(kStorageIoFailed);
            return SetStatus(kStorageOk);
        }
    }
    int64_t byte = address * 4;
    const int64_t end = (address + count) * 4;
    auto* readBytes = reinterpret_cast<unsigned char*>(read);
    const auto* writeBytes = reinterpret_cast<const unsigned char*>(write);
    CvFileBlock* last = nullptr;
    while (byte < end) {
        int64_t blockAddress = BlockOf(byte);
        int64_t inBlock = byte - blockAddress;
        int64_t piece = std::min<int64_t>(m_blockSize - inBlock, end - byte);
        CvFileBlock* block = nullptr;
        int status = GetBlock(blockAddress, &block);
        if (status != kStorageOk) return SetStatus(status);
        size_t done = static_cast<size_t>(byte - address * 4);
        auto* data = reinterpret_cast<unsigned char*>(block->data);
        if (write) {
            std::memcpy(data + inBlock, writeBytes + done, static_cast<size_t>(piece));
            block->dirty = true;
            last = block;
        } else {
            std::memcpy(readBytes + done, data + inBlock, static_cast<size_t>(piece));
        }
        byte += piece;
    }
    if (write) {
        m_logicalSize = std::max(m_logicalSize, end);
        if (!m_deferred && last) {
            const std::vector<int> one{static_cast<int>(last - m_blocks.data())};
            if (WriteRun(one) != kStorageOk) return SetStatus(kStorageIoFailed);
        }
    }
    return SetStatus(kStorageOk);
}

int CvRegisterFile::ReadWords(int32_t* words, int64_t address, int64_t count) {
    return Transfer(words, nullptr, address, count);
}

int CvRegisterFile::WriteWords(const int32_t* words, int64_t address, int64_t count) {
    return Transfer(nullptr, words, address, count);
}

int CvRegisterFile::Open(const std::string& path, int kind, int access, int existence, int shareMode) {
    if (IsOpen()) return SetStatus(kStorageAlreadyOpen);
    if (access == kAccessRead && existence == kExistNew) return SetStatus(kStorageReadOnly);
    if (access != kAccessRead && access != kAccessWrite) return SetStatus(kStorageInvalid);
    const bool writing = access == kAccessWrite;
    const int flags = writing ? CvFileIo::kReadWrite : CvFileIo::kReadOnly;
    std::string actual = path;
    int fd = m_io.Open(actual, flags);
    if (fd < 0 && errno == ENOENT) {
        std::string other = FindNameIgnoringCase(m_io, path);
        if (!other.empty()) {
            actual = other;
            fd = m_io.Open(actual, flags);
        } else if (existence != kExistOld) {
            fd = m_io.Open(actual, flags | CvFileIo::kCreate);
        }
    }
    if (fd < 0) return SetStatus(kStorageNotIndexed);
    // A writer that denies writing excludes every other writer; readers take no lock. The lock
    // comes before "NEW" empties the file, so that a refused writer destroys nothing.
    if (writing && !m_io.Lock(fd, shareMode == kShareDenyRW || shareMode == kShareDenyWrite)) {
        m_io.Close(fd);
        return SetStatus(kStorageNotIndexed);
    }
    if (writing && existence == kExistNew && !m_io.Truncate(fd, 0)) {
        m_io.Close(fd);
        return SetStatus(kStorageIoFailed);
    }
    int64_t size = m_io.Size(fd);
    if (size < 0) {
        m_io.Close(fd);
        return SetStatus(kStorageIoFailed);
    }
    m_fd = fd;
    m_fileName = actual;
    m_access = access;
    m_shareMode = shareMode;
    m_logicalSize = size;
    m_diskBytes = size;
    m_openBytes = size;
    m_readBack = 0;
    m_kind = kind;
    m_writeFailed = false;
    m_index = Index{};
    m_nextFreePending = false;
    ForgetFingers();
    ResetBlocks();
    if (kind == kIndexedFile) {
        int status = LoadDescription();
        if (status != kStorageOk) {
            CloseDiscarding();
            return SetStatus(status);
        }
    }
    return SetStatus(kStorageOk);
}

int CvRegisterFile::Flush() {
    if (!IsOpen()) return SetStatus(kStorageNotOpen);
    if (m_access != kAccessWrite) return SetStatus(kStorageOk);
    if (m_writeFailed) return SetStatus(kStorageIoFailed);
    if (int status = PutNextFree(); status != kStorageOk) return SetStatus(status);
    if (FlushDirty() != kStorageOk) return SetStatus(kStorageIoFailed);
    ResetBlocks();
    if (!m_io.Sync(m_fd)) {
        PrintFileMessage("PutBufferToFile", "WRITING", "TO", m_fileName, -1L);
        m_writeFailed = true;
        return SetStatus(kStorageIoFailed);
    }
    return SetStatus(kStorageOk);
}

int CvRegisterFile::Close() {
    if (!IsOpen()) return SetStatus(kStorageNotOpen);
    const bool writing = m_access == kAccessWrite;
    int status = writing ? Flush() : kStorageOk;
    if (!CloseDiscarding() && writing) status = kStorageIoFailed;
    return SetStatus(status);
}

bool CvRegisterFile::CloseDiscarding() {
    bool closed = !IsOpen() || m_io.Close(m_fd);
    m_fd = -1;
    m_fileName.clear();
    m_access = kAccessClose;
    m_shareMode = kShareNone;
    m_writeFailed = false;
    m_index = Index{};
    m_nextFreePending = false;
    ForgetFingers();
    ResetBlocks();
    m_diskBytes = 0;
    return closed;
}
