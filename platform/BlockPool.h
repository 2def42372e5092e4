#pragma once
// CBlockPool: memory for many small objects of one size that a program makes and frees by the
// ten thousand (the points of section outlines). Blocks are cut from 64 KiB chunks and kept on
// their chunk's free list, so that making or freeing one costs a few instructions, and the
// objects of one outline lie side by side instead of among the allocator's bins. A chunk whose
// blocks are all free goes back to the system (one empty chunk is kept, so that an object made
// and freed in a loop does not take and return a chunk each time).
//
// Thread-safe: one short spin lock per call (held for a few instructions). A block may be freed from any thread. Free takes only blocks
// of this pool. The pool must outlive its blocks: an owner that frees blocks up to the end of the
// process keeps its pool in a static pointer that is never deleted.
#include <atomic>
#include <cstddef>

namespace vx {

class CBlockPool {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    // blockBytes: the size of every block (at least that of a pointer; at most what a chunk
    // holds after its header).
    explicit CBlockPool(std::size_t blockBytes);
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;
    // Returns every chunk to the system: blocks not freed by then are gone.
    ~CBlockPool();

    // A block of BlockBytes() bytes, 16-byte aligned. Throws std::bad_alloc when no memory is left.
    void* Allocate();
    // Takes back a block Allocate gave; null is ignored.
    void Free(void* block);
    // Takes back `count` blocks under one lock, as `count` calls of Free would (nulls ignored).
    // The lock is an atomic exchange, which the processor treats as a fence: an owner freeing a
    // whole list of objects it has just read (their destructors) lets those reads overlap by
    // freeing them here together instead of one Free each.
    void FreeBatch(void* const* blocks, std::size_t count);

    std::size_t BlockBytes() const { return m_BlockBytes; }
    // The chunks held and the blocks given out and not freed (for tests and statistics).
    std::size_t Chunks() const;
    std::size_t LiveBlocks() const;

private:
    struct Chunk;
    Chunk* NewChunk();
    void Release(Chunk* c);
    void FreeLocked(void* block);
    static void Unlink(Chunk*& head, Chunk* c, bool all);
    static void Push(Chunk*& head, Chunk* c, bool all);

    std::size_t m_BlockBytes;
    std::size_t m_PerChunk;
    class Lock;
    mutable std::atomic<bool> m_Busy{false};
    Chunk* m_Open = nullptr;  // chunks with a free block
    Chunk* m_All = nullptr;   // every chunk
    std::size_t m_Chunks = 0;
    std::size_t m_Empty = 0;  // chunks with no block given out
    std::size_t m_Live = 0;
};

}  // namespace vx
