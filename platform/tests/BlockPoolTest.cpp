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
