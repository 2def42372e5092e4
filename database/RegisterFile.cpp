// The word file and its block cache.
//
// Invariants of the cache, in the order the functions keep them:
// 1. The ages of the blocks are a permutation of 1 .. block count; the block used last has the
//    highest age, the one to be evicted age 1 (Touch).
// 2. A block holds the bytes of one block-aligned range of the file, or nothing (address -1);
//    bytes past the end of the file read as "/" and "*" alternating (GetBufferFromFile).
// 3. A dirty block is written back whole at its address before it holds another range, when the
//    file is flushed or closed, or at once in write-through mode (PutBufferToFile); so the file
//    grows in whole blocks.
// 4. Once a read, write, flush or sync has failed, nothing more is written: every later write
//    answers -12 until the file is closed, and a block that failed to go out stays dirty
//    (m_writeFailed). A failed read leaves its block empty: its words are never used.
// 5. A damaged index closes the file at once without writing its dirty blocks (CloseDiscarding).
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

static_assert(std::endian::native == std::endian::little, "storage files hold little-endian words");

namespace {

constexpr int kDefaultBlocks = 20;
constexpr int kDefaultBlockBytes = 8192;
constexpr int kMinBlockBytes = 2000;
constexpr int kMaxBlocks = 100;
constexpr int64_t kMaxWords = std::numeric_limits<int32_t>::max();

void PrintFileMessage(const char* routine, const char* verb, const char* preposition, const std::string& name,
                      long address) {
    std::vector<char> text(name.size() + 160);
    std::snprintf(text.data(), text.size(), "*** %s *** ERROR IN %s %s FILE '%s' IN ADDRESS %li ***\n", routine, verb,
                  preposition, name.c_str(), address);
    StorageMessageSink().API_Print(text.data());
}

}  // namespace

CvRegisterFile::CvRegisterFile(CvFileIo& io) : m_io(io) { SetBlocks(kDefaultBlocks, kDefaultBlockBytes); }

CvRegisterFile::~CvRegisterFile() {
    if (IsOpen()) Close();
}

int CvRegisterFile::SetStatus(int status) {
    if (status == kStorageQueryStatus) return m_status;
    m_status = status;
    SetError(status);
    return status;
}

int CvRegisterFile::SetBlocks(int count, int bytes) {
    if (count <= 0) return SetStatus(kStorageInvalid);
    count = std::min(count, kMaxBlocks);
    bytes = std::max(bytes, kMinBlockBytes);
    bytes = (bytes + 3) / 4 * 4;
    if (IsOpen() && m_access == kAccessWrite) {
        int status = Flush();
        if (status != kStorageOk) return status;
    }
    try {
        std::vector<CvFileBlock> blocks(static_cast<size_t>(count));
        for (CvFileBlock& block : blocks) block.data.assign(static_cast<size_t>(bytes), 0);
        m_blocks.swap(blocks);
    } catch (const std::bad_alloc&) {
        return SetStatus(kStorageNoMemory);
    }
    m_blockSize = bytes;
    ResetBlocks();
    return SetStatus(kStorageOk);
}

void CvRegisterFile::ResetBlocks() {
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        m_blocks[i].address = -1;
        m_blocks[i].dirty = false;
        m_blocks[i].age = static_cast<int>(i) + 1;
    }
    m_lastBlock = -1;
}

void CvRegisterFile::Touch(CvFileBlock& block) {
    for (CvFileBlock& other : m_blocks)
        if (other.age > block.age) --other.age;
    block.age = static_cast<int>(m_blocks.size());
}

void CvRegisterFile::SetDeferred(bool deferred) {
    m_deferred = deferred;
    if (deferred || !IsOpen() || m_access != kAccessWrite) return;
    // From now on every write reaches the file at once; so do the writes made before.
    for (CvFileBlock& block : m_blocks)
        if (block.dirty && PutBufferToFile(block) != kStorageOk) break;
}

int CvRegisterFile::PutBufferToFile(CvFileBlock& block) {
    if (m_writeFailed) return kStorageIoFailed;
    if (!m_io.Write(m_fd, block.data.data(), block.data.size(), block.address)) {
        PrintFileMessage("PutBufferToFile", "WRITING", "TO", m_fileName, static_cast<long>(block.address));
        m_writeFailed = true;
        return kStorageIoFailed;
    }
    block.dirty = false;
    return kStorageOk;
}

int CvRegisterFile::GetBufferFromFile(CvFileBlock& block, int64_t blockAddress) {
    int64_t got = m_io.Read(m_fd, block.data.data(), block.data.size(), blockAddress);
    if (got < 0) {
        PrintFileMessage("GetBufferFromFile", "READING", "FROM", m_fileName, static_cast<long>(blockAddress));
        // The operation that needed the words stops half done: no later write may build on it.
        m_writeFailed = true;
        block.address = -1;
        block.dirty = false;
        return kStorageIoFailed;
    }
    for (int64_t i = got; i < static_cast<int64_t>(block.data.size()); ++i)
        block.data[static_cast<size_t>(i)] = (i - got) % 2 == 0 ? '/' : '*';
    block.address = blockAddress;
    block.dirty = false;
    return kStorageOk;
}

int CvRegisterFile::GetBlock(int64_t blockAddress, CvFileBlock** out) {
    int chosen = -1;
    if (m_lastBlock >= 0 && m_blocks[static_cast<size_t>(m_lastBlock)].address == blockAddress) chosen = m_lastBlock;
    for (size_t i = 0; chosen < 0 && i < m_blocks.size(); ++i)
        if (m_blocks[i].address == blockAddress) chosen = static_cast<int>(i);
    if (chosen < 0) {
        for (size_t i = 0; i < m_blocks.size(); ++i)
            if (m_blocks[i].age == 1) chosen = static_cast<int>(i);
        if (chosen < 0) return kStorageInvalid;
        CvFileBlock& victim = m_blocks[static_cast<size_t>(chosen)];
        if (victim.dirty) {
            int status = PutBufferToFile(victim);
            if (status != kStorageOk) return status;
        }
        int status = GetBufferFromFile(victim, blockAddress);
        if (status != kStorageOk) return status;
    }
    m_lastBlock = chosen;
    CvFileBlock& block = m_blocks[static_cast<size_t>(chosen)];
    Touch(block);
    *out = &block;
    return kStorageOk;
}

int CvRegisterFile::Transfer(int32_t* read, const int32_t* write, int64_t address, int64_t count) {
    if (!IsOpen()) return SetStatus(kStorageNotOpen);
    if (address < 0 || count < 0 || address + count > kMaxWords) return SetStatus(kStorageInvalid);
    if (write && m_access != kAccessWrite) return SetStatus(kStorageReadOnly);
    if (write && m_writeFailed) return SetStatus(kStorageIoFailed);
    if (m_blocks.empty()) return SetStatus(kStorageInvalid);
    int64_t byte = address * 4;
    const int64_t end = (address + count) * 4;
    auto* readBytes = reinterpret_cast<unsigned char*>(read);
    const auto* writeBytes = reinterpret_cast<const unsigned char*>(write);
    CvFileBlock* last = nullptr;
    while (byte < end) {
        int64_t blockAddress = byte / m_blockSize * m_blockSize;
        int64_t inBlock = byte - blockAddress;
        int64_t piece = std::min<int64_t>(m_blockSize - inBlock, end - byte);
        CvFileBlock* block = nullptr;
        int status = GetBlock(blockAddress, &block);
        if (status != kStorageOk) return SetStatus(status);
        size_t done = static_cast<size_t>(byte - address * 4);
        if (write) {
            std::memcpy(block->data.data() + inBlock, writeBytes + done, static_cast<size_t>(piece));
            block->dirty = true;
            last = block;
        } else {
            std::memcpy(readBytes + done, block->data.data() + inBlock, static_cast<size_t>(piece));
        }
        byte += piece;
    }
    if (write) {
        m_logicalSize = std::max(m_logicalSize, end);
        if (!m_deferred && last && PutBufferToFile(*last) != kStorageOk) return SetStatus(kStorageIoFailed);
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
    m_kind = kind;
    m_writeFailed = false;
    m_index = Index{};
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
    for (CvFileBlock& block : m_blocks)
        if (block.dirty && PutBufferToFile(block) != kStorageOk) return SetStatus(kStorageIoFailed);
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
    ResetBlocks();
    return closed;
}
