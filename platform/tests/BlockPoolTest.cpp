// The pool of equal-size blocks: blocks given out are distinct, aligned and reused once freed;
// chunks whose blocks are all free go back (one kept); blocks made in one thread may be freed
// in another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "platform/BlockPool.h"

using vx::CBlockPool;

TEST(BlockPool, BlocksAreDistinctAlignedAndReturnedChunksAreFreed) {
    for (std::size_t bytes : {std::size_t{1}, std::size_t{24}, std::size_t{200}, std::size_t{5000}}) {
        SCOPED_TRACE(bytes);
        CBlockPool pool(bytes);
        EXPECT_GE(pool.BlockBytes(), std::max(bytes, sizeof(void*)));
        EXPECT_EQ(pool.BlockBytes() % 16, 0u);
        // Enough blocks for several chunks; each filled with its own byte to catch overlaps.
        const std::size_t count = 4 * CBlockPool::kChunkBytes / pool.BlockBytes() + 3;
        std::vector<unsigned char*> blocks;
        for (std::size_t i = 0; i < count; ++i) {
            auto* b = static_cast<unsigned char*>(pool.Allocate());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
            std::memset(b, static_cast<int>(i & 0xff), bytes);
            blocks.push_back(b);
        }
        EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), count);
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t k = 0; k < bytes; ++k)
                ASSERT_EQ(blocks[i][k], static_cast<unsigned char>(i & 0xff)) << "block " << i << " overwritten";
        EXPECT_EQ(pool.LiveBlocks(), count);
        EXPECT_GE(pool.Chunks(), 4u);
        // Freed every other block first, then the rest: only one empty chunk stays.
        for (std::size_t i = 0; i < count; i += 2) pool.Free(blocks[i]);
        for (std::size_t i = 1; i < count; i += 2) pool.Free(blocks[i]);
        EXPECT_EQ(pool.LiveBlocks(), 0u);
        EXPECT_EQ(pool.Chunks(), 1u);
        pool.Free(nullptr);
    }
}

TEST(BlockPool, FreedBlockIsReusedAndLoopKeepsOneChunk) {
    CBlockPool pool(64);
    void* a = pool.Allocate();
    pool.Free(a);
    EXPECT_EQ(pool.Allocate(), a);
    pool.Free(a);
    // A block made and freed again and again neither grows the pool nor returns its chunk.
    for (int i = 0; i < 1000; ++i) pool.Free(pool.Allocate());
    EXPECT_EQ(pool.Chunks(), 1u);
    EXPECT_EQ(pool.LiveBlocks(), 0u);
}

TEST(BlockPool, TooLargeBlockIsRefused) { EXPECT_THROW(CBlockPool(CBlockPool::kChunkBytes), std::bad_alloc); }

TEST(BlockPool, ThreadsMakeAndFreeEachOthersBlocks) {
    CBlockPool pool(48);
    constexpr int kThreads = 4, kBlocks = 20000;
    std::vector<std::vector<void*>> made(kThreads);
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kBlocks; ++i) {
                    void* b = pool.Allocate();
                    std::memset(b, t, 48);
                    made[t].push_back(b);
                    if (i % 3 == 0) {
                        pool.Free(made[t].back());
                        made[t].pop_back();
                    }
                }
            });
        for (auto& th : threads) th.join();
    }
    std::set<void*> all;
    for (int t = 0; t < kThreads; ++t)
        for (void* b : made[t]) {
            EXPECT_EQ(*static_cast<unsigned char*>(b), t);
            all.insert(b);
        }
    EXPECT_EQ(all.size(), pool.LiveBlocks());
    {
        // Each thread frees the blocks another made.
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (void* b : made[(t + 1) % kThreads]) pool.Free(b);
            });
        for (auto& th : threads) th.join();
    }
    EXPECT_EQ(pool.LiveBlocks(), 0u);
    EXPECT_EQ(pool.Chunks(), 1u);
}

// A batch frees as one Free per block would: the blocks of the batch (spread over chunks, in any
// order, nulls among them) are reused, the others stay intact, and emptied chunks go back.
TEST(BlockPool, BatchFreesAsSingleFreesDo) {
    const struct {
        const char* name;
        std::size_t blockBytes;
        bool everyOther;  // the batch holds every other block, else all of them
        bool reversed;
    } kCases[] = {{"all, in order", 544, false, false},
                  {"all, reversed", 544, false, true},
                  {"every other", 544, true, false},
                  {"small blocks, every other, reversed", 16, true, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CBlockPool pool(c.blockBytes);
        const std::size_t count = 3 * CBlockPool::kChunkBytes / pool.BlockBytes() + 5;
        std::vector<unsigned char*> blocks;
        for (std::size_t i = 0; i < count; ++i) {
            blocks.push_back(static_cast<unsigned char*>(pool.Allocate()));
            std::memset(blocks.back(), static_cast<int>(i & 0xff), c.blockBytes);
        }
        std::vector<void*> batch;
        std::set<void*> freed;
        for (std::size_t i = 0; i < count; i += c.everyOther ? 2 : 1) {
            batch.push_back(blocks[i]);
            freed.insert(blocks[i]);
            if (i % 7 == 0) batch.push_back(nullptr);
        }
        if (c.reversed) std::reverse(batch.begin(), batch.end());
        pool.FreeBatch(batch.data(), batch.size());
        EXPECT_EQ(pool.LiveBlocks(), count - freed.size());
        for (std::size_t i = 1; i < count; i += 2) {
            if (freed.count(blocks[i])) continue;
            for (std::size_t k = 0; k < c.blockBytes; ++k) {
                ASSERT_EQ(blocks[i][k], static_cast<unsigned char>(i & 0xff)) << "live block " << i << " changed";
            }
        }
        if (!c.everyOther) {
            // Every chunk emptied: one is kept.
            EXPECT_EQ(pool.Chunks(), 1u);
        } else {
            // No chunk was emptied: the freed blocks come back before any new chunk is cut, and
            // then everything freed in one batch leaves one chunk.
            const std::size_t chunks = pool.Chunks();
            std::set<void*> again;
            for (std::size_t i = 0; i < freed.size(); ++i) again.insert(pool.Allocate());
            EXPECT_EQ(again, freed);
            EXPECT_EQ(pool.Chunks(), chunks);
            std::vector<void*> all(blocks.begin(), blocks.end());
            pool.FreeBatch(all.data(), all.size());
            EXPECT_EQ(pool.LiveBlocks(), 0u);
            EXPECT_EQ(pool.Chunks(), 1u);
        }
        pool.FreeBatch(nullptr, 3);
        pool.FreeBatch(batch.data(), 0);
        EXPECT_EQ(pool.LiveBlocks(), 0u);
    }
}
