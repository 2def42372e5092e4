#include "platform/BlockPool.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>

namespace vx {

namespace {

constexpr std::size_t kAlign = 16;

constexpr std::size_t RoundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

}  // namespace

// Holds the pool for the few instructions of one call; a thread that finds it held waits its turn.
class CBlockPool::Lock {
public:
    explicit Lock(std::atomic<bool>& busy) : m_Busy(busy) {
        while (m_Busy.exchange(true, std::memory_order_acquire))
            while (m_Busy.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
    ~Lock() { m_Busy.store(false, std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::atomic<bool>& m_Busy;
};

// The header at the start of each chunk; the blocks follow it.
struct CBlockPool::Chunk {
    Chunk* prev = nullptr;  // in the list of open chunks
    Chunk* next = nullptr;
    Chunk* allPrev = nullptr;  // in the list of every chunk
    Chunk* allNext = nullptr;
    void* free = nullptr;    // freed blocks, each holding the next
    std::size_t carved = 0;  // blocks cut so far, from the front
    std::size_t live = 0;    // blocks given out
    bool open = false;       // in m_Open
};

CBlockPool::CBlockPool(std::size_t blockBytes)
    : m_BlockBytes(RoundUp(blockBytes < sizeof(void*) ? sizeof(void*) : blockBytes)),
      m_PerChunk(m_BlockBytes + RoundUp(sizeof(Chunk)) <= kChunkBytes
                     ? (kChunkBytes - RoundUp(sizeof(Chunk))) / m_BlockBytes
                     : 0) {
    if (m_PerChunk == 0) throw std::bad_alloc();
}

CBlockPool::~CBlockPool() {
    while (m_All) {
        Chunk* c = m_All;
        m_All = c->allNext;
        c->~Chunk();
        std::free(c);
    }
}

void CBlockPool::Unlink(Chunk*& head, Chunk* c, bool all) {
    Chunk*& prev = all ? c->allPrev : c->prev;
    Chunk*& next = all ? c->allNext : c->next;
    if (prev)
        (all ? prev->allNext : prev->next) = next;
    else
        head = next;
    if (next) (all ? next->allPrev : next->prev) = prev;
    prev = next = nullptr;
}

void CBlockPool::Push(Chunk*& head, Chunk* c, bool all) {
    (all ? c->allPrev : c->prev) = nullptr;
    (all ? c->allNext : c->next) = head;
    if (head) (all ? head->allPrev : head->prev) = c;
    head = c;
}

CBlockPool::Chunk* CBlockPool::NewChunk() {
    void* raw = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!raw) throw std::bad_alloc();
    Chunk* c = new (raw) Chunk;
    Push(m_All, c, true);
    Push(m_Open, c, false);
    c->open = true;
    ++m_Chunks;
    ++m_Empty;
    return c;
}

void CBlockPool::Release(Chunk* c) {
    if (c->open) Unlink(m_Open, c, false);
    Unlink(m_All, c, true);
    --m_Chunks;
    c->~Chunk();
    std::free(c);
}

void* CBlockPool::Allocate() {
    Lock lock(m_Busy);
    Chunk* c = m_Open ? m_Open : NewChunk();
    void* block;
    if (c->free) {
        block = c->free;
        c->free = *static_cast<void**>(block);
    } else {
        block = reinterpret_cast<char*>(c) + RoundUp(sizeof(Chunk)) + c->carved * m_BlockBytes;
        ++c->carved;
    }
    if (c->live++ == 0) --m_Empty;
    ++m_Live;
    if (!c->free && c->carved == m_PerChunk) {
        Unlink(m_Open, c, false);
        c->open = false;
    }
    return block;
}

void CBlockPool::Free(void* block) {
    if (!block) return;
    Lock lock(m_Busy);
    FreeLocked(block);
}

void CBlockPool::FreeBatch(void* const* blocks, std::size_t count) {
    if (!blocks || count == 0) return;
    Lock lock(m_Busy);
    for (std::size_t i = 0; i < count; ++i)
        if (blocks[i]) FreeLocked(blocks[i]);
}

void CBlockPool::FreeLocked(void* block) {
    Chunk* c = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(std::uintptr_t{kChunkBytes} - 1));
    *static_cast<void**>(block) = c->free;
    c->free = block;
    --m_Live;
    if (!c->open) {
        Push(m_Open, c, false);
        c->open = true;
    }
    if (--c->live == 0) {
        // Keep one empty chunk for the next objects; return the others.
        if (m_Empty >= 1)
            Release(c);
        else
            ++m_Empty;
    }
}

std::size_t CBlockPool::Chunks() const {
    Lock lock(m_Busy);
    return m_Chunks;
}

std::size_t CBlockPool::LiveBlocks() const {
    Lock lock(m_Busy);
    return m_Live;
}

}  // namespace vx
