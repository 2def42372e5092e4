// Storage units: the block cache, write modes, the open rules, POSIX names, share locks, the
// unit messages and the handle's wrappers with their error word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>

#include "database/FileIo.h"
#include "database/FileName.h"
#include "database/RegisterFile.h"
#include "database/Storage.h"
#include "database/Zintra.h"
#include "database/tests/FaultyFileIo.h"
#include "database/tests/StorageTestSupport.h"
#include "platform/MemoryBudget.h"

using namespace storage_test;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void TearDown() override { ResetUnits(); }
    TempFolder dir;
};

std::vector<unsigned char> WordFile(int words) {
    std::vector<unsigned char> bytes(4 * static_cast<size_t>(words));
    for (int n = 0; n < words; ++n) SetWord(bytes, static_cast<size_t>(n), n);
    return bytes;
}

TEST_F(StorageTest, CacheReadsWholeBlocksAndEvictsTheLeastRecentlyUsed) {
    const std::string path = dir / "c.dat";
    WriteBytes(path, WordFile(2000));
    CvFaultyFileIo io;
    CvStorageUnits& units = CvStorageUnits::Instance();
    units.SetFileIo(3, &io);
    ASSERT_EQ(units.SetBlocks(3, 2, 1000), 0);  // raised to 2000 bytes
    ASSERT_EQ(OpenUnit(3, path, kPlainFile, kAccessRead, kExistOld, "DENYNO"), 0);
    CvRegisterFile& file = *units.OpenFile(3);
    EXPECT_EQ(file.BlockSize(), 2000);
    EXPECT_EQ(file.BlockCount(), 2);
    const long before = io.Count(CvFileIo::kRead);
    for (int w : {0, 600, 1200, 0}) {
        int32_t word = -1;
        ASSERT_EQ(file.ReadWords(&word, w, 1), 0);
        EXPECT_EQ(word, w);
    }
    EXPECT_EQ(io.Count(CvFileIo::kRead) - before, 4);
    // A read across three blocks comes back in one piece.
    std::vector<int32_t> words(1100);
    ASSERT_EQ(file.ReadWords(words.data(), 450, 1100), 0);
    for (int i = 0; i < 1100; ++i) ASSERT_EQ(words[static_cast<size_t>(i)], 450 + i);
    int32_t word;
    EXPECT_EQ(file.ReadWords(&word, -1, 1), kStorageInvalid);
    EXPECT_EQ(file.ReadWords(&word, 2147483647, 2), kStorageInvalid);
    EXPECT_EQ(file.WriteWords(&word, 0, 1), kStorageReadOnly);
    ASSERT_EQ(CloseUnit(3), 0);
    units.SetFileIo(3, nullptr);
}

// A file of `blocks` blocks of 2000 bytes (500 words each), word n holding n.
std::string BlockFile(const TempFolder& dir, const char* name, int blocks) {
    const std::string path = dir / name;
    WriteBytes(path, WordFile(500 * blocks));
    return path;
}

TEST_F(StorageTest, TheCacheKeepsTheBlocksUsedLastAndLetsTheOldestGo) {
    const std::string path = BlockFile(dir, "lru.dat", 6);
    CvFaultyFileIo io;
    CvRegisterFile file(io);
    ASSERT_EQ(file.SetBlocks(3, 2000), 0);
    ASSERT_EQ(file.Open(path, kPlainFile, kAccessRead, kExistOld, kShareNone), 0);
    // Each row: the block read (word 500 b + 7), and whether the read reaches the file.
    const struct {
        int block;
        bool fromFile;
    } rows[] = {{0, true},  {1, true},  {2, true},  // the cache is full
                {0, false},                         // block 0 becomes the one used last
                {3, true},                          // block 1, used longest ago, goes
                {2, false}, {0, false}, {1, true},  // block 3 stays, block 1 comes back for 3
                {2, false}, {3, true},  {0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.block);
        const long before = io.Count(CvFileIo::kRead);
        int32_t word = -1;
        ASSERT_EQ(file.ReadWords(&word, 500 * row.block + 7, 1), 0);
        EXPECT_EQ(word, 500 * row.block + 7);
        EXPECT_EQ(io.Count(CvFileIo::kRead) - before, row.fromFile ? 1 : 0);
    }
    ASSERT_EQ(file.Close(), 0);
}

TEST_F(StorageTest, ReadsThatRunOnTakeTheFollowingBlocksAlong) {
    const int blocks = 96;
    const std::string path = BlockFile(dir, "run.dat", blocks);
    CvFaultyFileIo io;
    CvRegisterFile file(io);
    ASSERT_EQ(file.SetBlocks(64, 2000), 0);  // runs of up to 8 blocks
    ASSERT_EQ(file.Open(path, kPlainFile, kAccessRead, kExistOld, kShareNone), 0);
    for (int w = 0; w < 500 * blocks; w += 37) {
        int32_t word = -1;
        ASSERT_EQ(file.ReadWords(&word, w, 1), 0);
        ASSERT_EQ(word, w);
    }
    // Runs of 1, 2, 4 and then 8 blocks: 15 reads, not one per block.
    EXPECT_EQ(io.Count(CvFileIo::kRead), 15);
    // A read elsewhere starts again with one block, and a run never passes the end of the file.
    const long before = io.Count(CvFileIo::kRead);
    int32_t word = -1;
    ASSERT_EQ(file.ReadWords(&word, 3, 1), 0);
    EXPECT_EQ(word, 3);
    EXPECT_EQ(io.Count(CvFileIo::kRead) - before, 1);
    ASSERT_EQ(file.ReadWords(&word, 500 * blocks + 3, 1), 0);
    EXPECT_EQ(word, kUnwrittenWord);
    ASSERT_EQ(file.Close(), 0);
}

TEST_F(StorageTest, DirtyNeighboursGoToTheFileInOneWrite) {
    const std::string path = dir / "w.dat";
    CvFaultyFileIo io;
    {
        CvRegisterFile file(io);
        ASSERT_EQ(file.SetBlocks(20, 2000), 0);
        ASSERT_EQ(file.Open(path, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
        // Blocks 0 to 9 and 12 to 14, written word by word in no order of blocks.
        for (int w = 500 * 10 - 1; w >= 0; --w) ASSERT_EQ(file.WriteWords(&w, w, 1), 0);
        for (int w = 500 * 12; w < 500 * 15; ++w) ASSERT_EQ(file.WriteWords(&w, w, 1), 0);
        const long before = io.Count(CvFileIo::kWrite);
        ASSERT_EQ(file.Close(), 0);
        EXPECT_EQ(io.Count(CvFileIo::kWrite) - before, 2);
    }
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 2000u * 15);
    for (int w = 0; w < 500 * 15; ++w) {
        const bool written = w < 500 * 10 || w >= 500 * 12;
        ASSERT_EQ(Word(bytes, static_cast<size_t>(w)), written ? w : 0) << w;  // never written: a hole
    }
    // A cache of four blocks written past its size: the block let go takes the dirty blocks after
    // it along, and the file is the same.
    const std::string small = dir / "small.dat";
    {
        CvRegisterFile file(io);
        ASSERT_EQ(file.SetBlocks(4, 2000), 0);
        ASSERT_EQ(file.Open(small, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
        const long before = io.Count(CvFileIo::kWrite);
        for (int w = 0; w < 500 * 16; ++w) ASSERT_EQ(file.WriteWords(&w, w, 1), 0);
        ASSERT_EQ(file.Close(), 0);
        EXPECT_LT(io.Count(CvFileIo::kWrite) - before, 16);
    }
    const std::vector<unsigned char> again = ReadBytes(small);
    ASSERT_EQ(again.size(), 2000u * 16);
    for (int w = 0; w < 500 * 16; ++w) ASSERT_EQ(Word(again, static_cast<size_t>(w)), w) << w;
}

// Dirty blocks that follow each other in the file but were taken in another order lie apart in
// memory: their run still goes to the file in one call, each block at its own address, through
// the POSIX layer (the pieces handed to the system as they lie) and through a layer that only
// overrides Write (the pieces joined first).
TEST_F(StorageTest, ARunOfBlocksLyingApartInMemoryReachesTheFileInOrder) {
    struct Case {
        const char* name;
        bool counting;
        int order;  // 0 blocks from the last to the first, 1 even blocks first, then odd
    };
    const Case cases[] = {{"posix, backwards", false, 0},
                          {"posix, even then odd", false, 1},
                          {"counting layer, backwards", true, 0},
                          {"counting layer, even then odd", true, 1}};
    constexpr int kBlocks = 12, kWords = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / (std::string("apart") + (c.counting ? "c" : "p") + std::to_string(c.order));
        CvFaultyFileIo counting;
        CvFileIo& io = c.counting ? static_cast<CvFileIo&>(counting) : CvFileIo::Posix();
        std::vector<int> blocks;
        for (int b = kBlocks - 1; b >= 0; --b) blocks.push_back(b);
        if (c.order == 1) {
            blocks.clear();
            for (int b = 0; b < kBlocks; b += 2) blocks.push_back(b);
            for (int b = 1; b < kBlocks; b += 2) blocks.push_back(b);
        }
        {
            CvRegisterFile file(io);
            ASSERT_EQ(file.SetBlocks(kBlocks + 4, 2000), 0);
            ASSERT_EQ(file.Open(path, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
            // Each block's words at once: a block is taken as its first word is written.
            std::vector<int32_t> words(kWords);
            for (int b : blocks) {
                for (int i = 0; i < kWords; ++i) words[static_cast<size_t>(i)] = 7 * (b * kWords + i) + 1;
                ASSERT_EQ(file.WriteWords(words.data(), int64_t(b) * kWords, kWords), 0);
            }
            const long before = counting.Count(CvFileIo::kWrite);
            ASSERT_EQ(file.Close(), 0);
            if (c.counting) {
                EXPECT_EQ(counting.Count(CvFileIo::kWrite) - before, 1);
            }
        }
        const std::vector<unsigned char> bytes = ReadBytes(path);
        ASSERT_EQ(bytes.size(), 2000u * kBlocks);
        for (int w = 0; w < kBlocks * kWords; ++w) ASSERT_EQ(Word(bytes, static_cast<size_t>(w)), 7 * w + 1) << w;
    }
}

// A default cache of some thousand blocks holds them in regions of growing size: a file written
// through it in pieces that cross blocks, and read back through another in runs that cross
// regions, gives every word back, and its runs go to the file in few calls.
TEST_F(StorageTest, ALargeCacheGivesBackEveryWordAcrossItsRegions) {
    const auto previous = vx::SetMemoryBudgetSource([] { return std::uint64_t(1) << 30; });  // 2048 blocks
    const std::string path = dir / "large.dat";
    const int words = 2048 * 1500;  // 1,500 blocks of 8192 bytes
    CvFaultyFileIo io;
    {
        CvRegisterFile file(io);
        ASSERT_GE(file.BlockCount(), 1500);
        ASSERT_EQ(file.Open(path, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
        std::vector<int32_t> piece(1000);
        for (int at = 0; at < words; at += 1000) {
            const int n = std::min(1000, words - at);
            for (int i = 0; i < n; ++i) piece[static_cast<size_t>(i)] = at + i;
            ASSERT_EQ(file.WriteWords(piece.data(), at, n), 0);
        }
        const long before = io.Count(CvFileIo::kWrite);
        ASSERT_EQ(file.Close(), 0);
        EXPECT_LE(io.Count(CvFileIo::kWrite) - before, 1500 / 32 + 12);  // runs of 32, cut at regions
    }
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 4u * words);
    for (int w = 0; w < words; ++w) ASSERT_EQ(Word(bytes, static_cast<size_t>(w)), w) << w;
    {
        CvRegisterFile file(io);
        ASSERT_EQ(file.Open(path, kPlainFile, kAccessRead, kExistOld, kShareNone), 0);
        std::vector<int32_t> back(3000);
        for (int at = 0; at < words; at += 3000) {
            const int n = std::min(3000, words - at);
            ASSERT_EQ(file.ReadWords(back.data(), at, n), 0);
            for (int i = 0; i < n; ++i) ASSERT_EQ(back[static_cast<size_t>(i)], at + i) << at + i;
        }
        ASSERT_EQ(file.Close(), 0);
    }
    vx::SetMemoryBudgetSource(previous);
}

TEST_F(StorageTest, TheDefaultCacheTakesAShareOfTheMemoryAvailable) {
    const struct {
        std::uint64_t available;
        int blocks;
    } rows[] = {{std::uint64_t(1) << 20, 20},                  // little memory: still 20 blocks
                {std::uint64_t(160) << 20, 1280},              // a 16th: 10 MiB of 8192-byte blocks
                {std::uint64_t(1) << 40, (16 << 20) / 8192}};  // at most 16 MiB, however much is free
    for (const auto& row : rows) {
        SCOPED_TRACE(row.available);
        const auto previous = vx::SetMemoryBudgetSource([&] { return row.available; });
        EXPECT_EQ(CvRegisterFile::DefaultCacheBlocks(), row.blocks);
        CvRegisterFile file(CvFileIo::Posix());
        EXPECT_EQ(file.BlockCount(), row.blocks);
        EXPECT_EQ(file.BlockSize(), 8192);
        vx::SetMemoryBudgetSource(previous);
    }
}

// A default cache grows to its larger bound only once it has read back a cache's worth of the
// blocks it wrote back itself: a new file passed over again and again in the same order, each pass
// wider than the cache. A file only appended to, one only read, and a cache a caller sized keep
// their size; every word reads back in each.
TEST_F(StorageTest, ADefaultCacheGrowsOnlyWhenItReadsBackWhatItWroteBack) {
    // 2 MiB available: the default 20 blocks (the least), the larger bound 2 MiB / 8 = 32 blocks.
    const auto previous = vx::SetMemoryBudgetSource([] { return std::uint64_t(2) << 20; });
    ASSERT_EQ(CvRegisterFile::DefaultCacheBlocks(), 20);
    ASSERT_EQ(CvRegisterFile::GrownCacheBlocks(), 32);
    constexpr int kWords = 8192 / 4, kBlocks = 28;
    const struct {
        const char* name;
        int passes;        // over blocks 0 .. kBlocks-1, a word changed in each block each pass
        bool readOnly;     // the passes read an existing file instead
        int callerBlocks;  // 0: the default cache
        int blocks;        // the blocks the cache may hold at the end
    } rows[] = {
        {"new file, passed over three times", 3, false, 0, 32},
        {"new file, written once in order", 1, false, 0, 20},
        {"existing file, read three times", 3, true, 0, 20},
        {"caller's cache, passed over three times", 3, false, 20, 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = dir / "grow.dat";
        if (row.readOnly) WriteBytes(path, WordFile(kWords * kBlocks));
        CvRegisterFile file(CvFileIo::Posix());
        if (row.callerBlocks > 0) {
            ASSERT_EQ(file.SetBlocks(row.callerBlocks, 8192), 0);
        }
        ASSERT_EQ(file.Open(path, kPlainFile, row.readOnly ? kAccessRead : kAccessWrite,
                            row.readOnly ? kExistOld : kExistNew, kShareDenyWrite),
                  0);
        for (int pass = 0; pass < row.passes; ++pass) {
            for (int b = 0; b < kBlocks; ++b) {
                const int64_t at = int64_t(b) * kWords + pass;
                int32_t word = -1;
                if (row.readOnly) {
                    ASSERT_EQ(file.ReadWords(&word, at, 1), 0);
                    ASSERT_EQ(word, at);
                    continue;
                }
                word = static_cast<int32_t>(at);
                ASSERT_EQ(file.WriteWords(&word, at, 1), 0);
                // The pass before left its word in the block, through the disk or the cache.
                if (pass > 0) {
                    ASSERT_EQ(file.ReadWords(&word, at - 1, 1), 0);
                    ASSERT_EQ(word, at - 1);
                }
            }
        }
        EXPECT_EQ(file.BlockCount(), row.blocks);
        ASSERT_EQ(file.Close(), 0);
        if (!row.readOnly) {
            const std::vector<unsigned char> bytes = ReadBytes(path);
            ASSERT_EQ(bytes.size(), size_t(8192) * kBlocks);
            for (int b = 0; b < kBlocks; ++b)
                for (int pass = 0; pass < row.passes; ++pass)
                    ASSERT_EQ(Word(bytes, size_t(b) * kWords + pass), b * kWords + pass) << b << " " << pass;
        }
    }
    vx::SetMemoryBudgetSource(previous);
}

TEST_F(StorageTest, UnwrittenWordsReadAsTheFillPatternAndLeaveTheFileAlone) {
    const std::string path = dir / "s.dat";
    WriteBytes(path, WordFile(8));
    ASSERT_EQ(OpenUnit(4, path, kPlainFile, kAccessWrite, kExistUnknown), 0);
    CvRegisterFile& file = *CvStorageUnits::Instance().OpenFile(4);
    int32_t word = 0;
    ASSERT_EQ(file.ReadWords(&word, 3000, 1), 0);
    EXPECT_EQ(word, 0x2A2F2A2F);
    ASSERT_EQ(file.ReadWords(&word, 8, 1), 0);
    EXPECT_EQ(word, 0x2A2F2A2F);
    ASSERT_EQ(CloseUnit(4), 0);
    EXPECT_EQ(ReadBytes(path).size(), 32u);
}

TEST_F(StorageTest, WriteThroughAndTheWholeLayerFlushReachTheDisk) {
    const std::string a = dir / "a.dat", b = dir / "b.dat";
    ASSERT_EQ(OpenUnit(5, a, kPlainFile, kAccessWrite, kExistNew), 0);
    ASSERT_EQ(OpenUnit(6, b, kPlainFile, kAccessWrite, kExistNew), 0);
    CvZintra handle;
    int unitA = 5, unitB = 6, address = 100, count = 3;
    const int32_t words[3] = {7, 8, 9};
    CvRegisterFile& fileA = *CvStorageUnits::Instance().OpenFile(5);
    CvRegisterFile& fileB = *CvStorageUnits::Instance().OpenFile(6);
    ASSERT_EQ(fileA.WriteWords(words, address, count), 0);
    ASSERT_EQ(fileB.WriteWords(words, 5000, count), 0);
    EXPECT_EQ(ReadBytes(a).size(), 0u);  // deferred: nothing on disk yet
    EXPECT_EQ(handle.qlslrn(), 0);
    // Read through a second descriptor.
    std::vector<unsigned char> onDisk = ReadBytes(a);
    ASSERT_EQ(onDisk.size(), 8192u);
    EXPECT_EQ(Word(onDisk, 101), 8);
    onDisk = ReadBytes(b);
    ASSERT_EQ(onDisk.size(), 8192u * 3);
    EXPECT_EQ(Word(onDisk, 5002), 9);
    EXPECT_FALSE(fileA.Deferred());
    // Write-through: every write is on disk at once.
    const int32_t more = 77;
    ASSERT_EQ(fileA.WriteWords(&more, 3000, 1), 0);
    EXPECT_EQ(Word(ReadBytes(a), 3000), 77);
    handle.qlfarn();
    EXPECT_TRUE(fileA.Deferred());
    ASSERT_EQ(fileA.WriteWords(&more, 10, 1), 0);
    EXPECT_EQ(Word(ReadBytes(a), 10), 0x2A2F2A2F);  // still only in the cache
    EXPECT_EQ(handle.qlclod(&unitA), 0);
    EXPECT_EQ(handle.qlclod(&unitB), 0);
    EXPECT_EQ(Word(ReadBytes(a), 10), 77);
}

TEST_F(StorageTest, UnitNumbersOutsideTheTable) {
    RecordingSink sink;
    int status = 5;
    int unit = 100, kind = kPlainFile, access = kAccessWrite, mode = 1, existence = kExistNew;
    std::string path = dir / "u.dat";
    std::vector<char> name(path.begin(), path.end());
    name.resize(261, '\0');
    BFTSDI(&unit, name.data(), &kind, &access, &mode, &existence, &status);
    EXPECT_EQ(sink.Text(), "ERROR : You cannot use unit 100 !\n");
    unit = 0;
    BFTSDI(&unit, name.data(), &kind, &access, &mode, &existence, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sink.Text(), "ERROR : You cannot use unit 100 !\n");
    EXPECT_TRUE(ReadBytes(path).empty());
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
}

TEST_F(StorageTest, ExistenceRules) {
    const std::string kept = dir / "kept.dat", made = dir / "made.dat", emptied = dir / "emptied.dat";
    WriteBytes(kept, WordFile(8));
    WriteBytes(emptied, WordFile(8));
    ASSERT_EQ(OpenUnit(1, kept, kPlainFile, kAccessWrite, kExistUnknown), 0);
    ASSERT_EQ(OpenUnit(2, made, kPlainFile, kAccessWrite, kExistUnknown), 0);
    ASSERT_EQ(OpenUnit(3, emptied, kPlainFile, kAccessWrite, kExistNew), 0);
    for (int unit : {1, 2, 3}) ASSERT_EQ(CloseUnit(unit), 0);
    EXPECT_EQ(ReadBytes(kept), WordFile(8));
    EXPECT_EQ(::access(made.c_str(), F_OK), 0);
    EXPECT_TRUE(ReadBytes(made).empty());
    EXPECT_TRUE(ReadBytes(emptied).empty());

    // Refusals: "OLD" missing, "NEW" for reading, an indexed file without its mark, a writing
    // unit asked for another file (it keeps its own).
    EXPECT_EQ(OpenUnit(1, dir / "missing.dat", kPlainFile, kAccessWrite, kExistOld), kStorageNotIndexed);
    EXPECT_NE(::access((dir / "missing.dat").c_str(), F_OK), 0);
    EXPECT_EQ(OpenUnit(1, kept, kPlainFile, kAccessRead, kExistNew), kStorageNotIndexed);
    EXPECT_EQ(OpenUnit(1, kept, kIndexedFile, kAccessWrite, kExistOld), kStorageNotIndexed);
    EXPECT_EQ(CvStorageUnits::Instance().OpenFile(1), nullptr);
    ASSERT_EQ(MakeBaseIndex(1, dir / "i.GDN"), 0);
    ASSERT_EQ(CloseUnit(1), 0);
    std::vector<unsigned char> bytes = ReadBytes(dir / "i.GDN");
    SetWord(bytes, 67, 123456788);
    WriteBytes(dir / "bad.GDN", bytes);
    EXPECT_EQ(OpenUnit(1, dir / "bad.GDN", kIndexedFile, kAccessWrite, kExistOld), kStorageNotIndexed);
    ASSERT_EQ(OpenUnit(1, dir / "i.GDN", kIndexedFile, kAccessWrite, kExistOld), 0);
    EXPECT_EQ(OpenUnit(1, dir / "i.GDN", kIndexedFile, kAccessWrite, kExistOld), 0);  // the same file
    EXPECT_EQ(OpenUnit(1, kept, kPlainFile, kAccessWrite, kExistOld), kStorageNotIndexed);
    ASSERT_NE(CvStorageUnits::Instance().OpenFile(1), nullptr);
    EXPECT_EQ(CvStorageUnits::Instance().OpenFile(1)->FileName(), dir / "i.GDN");
    // An open plain file refuses a reader's open; an indexed one is opened anew.
    EXPECT_EQ(OpenUnit(2, kept, kPlainFile, kAccessWrite, kExistOld), 0);
    EXPECT_EQ(OpenUnit(2, kept, kPlainFile, kAccessRead, kExistOld), kStorageNotIndexed);
    EXPECT_EQ(OpenUnit(1, dir / "i.GDN", kIndexedFile, kAccessRead, kExistOld), 0);
    EXPECT_EQ(CvStorageUnits::Instance().OpenFile(1)->Access(), kAccessRead);
}

TEST_F(StorageTest, NamesResolveToOneAbsolutePath) {
    struct Case {
        const char* given;
        const char* path;
    } cases[] = {
        {"base\\.\\x.GDH", "/s/w/base/x.GDH"},
        {"..\\b\\x.GDH", "/s/b/x.GDH"},
        {"C:\\KVALDA.DIR", "/KVALDA.DIR"},
        {"D:rel\\y", "/s/w/rel/y"},
        {"/a/../b/./z", "/b/z"},
        {"my*base.GDH", "/s/w/my base.GDH"},
        {"a b.GDH", "/s/w/a"},
        {"/../../x", "/x"},
        {"a//b/", "/s/w/a/b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        std::string path;
        ASSERT_TRUE(ResolveStorageName(StorageNameOf(c.given), "/s/w", path));
        EXPECT_EQ(path, c.path);
    }
    std::string path;
    EXPECT_FALSE(ResolveStorageName("", "/s/w", path));
    EXPECT_FALSE(ResolveStorageName(std::string(5000, 'x'), "/s/w", path));
}

TEST_F(StorageTest, MissingNamesAreFoundIgnoringCaseAndThroughTheDirectoryFile) {
    WriteBytes(dir / "road.GDH", WordFile(4));
    ASSERT_EQ(OpenUnit(1, dir / "road.gdh", kPlainFile, kAccessWrite, kExistOld), 0);
    EXPECT_EQ(CvStorageUnits::Instance().OpenFile(1)->FileName(), dir / "road.GDH");
    ASSERT_EQ(CloseUnit(1), 0);
    // A new file takes the name as given.
    ASSERT_EQ(OpenUnit(1, dir / "fresh.gdh", kPlainFile, kAccessWrite, kExistUnknown), 0);
    EXPECT_EQ(CvStorageUnits::Instance().OpenFile(1)->FileName(), dir / "fresh.gdh");
    ASSERT_EQ(CloseUnit(1), 0);

    // Search mode 3: the folders of "KVALDA.DIR" (CR LF lines) in turn.
    ASSERT_EQ(::mkdir((dir / "first").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir / "second").c_str(), 0777), 0);
    WriteBytes(dir / "second/x.GDD", WordFile(4));
    std::string lines = dir / "first" + "\r\n" + dir / "second" + "\\\r\n";
    WriteBytes(dir / "KVALDA.DIR", std::vector<unsigned char>(lines.begin(), lines.end()));
    std::string cwd = CurrentFolder();
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    EXPECT_EQ(OpenUnit(2, "x.GDD", kPlainFile, kAccessWrite, kExistUnknown, "DENYWR", 3), 0);
    CvRegisterFile* file = CvStorageUnits::Instance().OpenFile(2);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FileName(), dir / "second/x.GDD");
    EXPECT_NE(::access((dir / "first/x.GDD").c_str(), F_OK), 0);
    ASSERT_EQ(CloseUnit(2), 0);
    // Missing everywhere: "UNKNOWN" makes it in the first folder; "OLD" fails.
    EXPECT_EQ(OpenUnit(2, "y.GDD", kPlainFile, kAccessWrite, kExistOld, "DENYWR", 3), kStorageNotIndexed);
    EXPECT_EQ(OpenUnit(2, "y.GDD", kPlainFile, kAccessWrite, kExistUnknown, "DENYWR", 3), 0);
    ASSERT_EQ(CloseUnit(2), 0);
    EXPECT_EQ(::access((dir / "first/y.GDD").c_str(), F_OK), 0);
    ::unlink((dir / "KVALDA.DIR").c_str());
    EXPECT_EQ(OpenUnit(2, "x.GDD", kPlainFile, kAccessWrite, kExistOld, "DENYWR", 3), kStorageNotIndexed);
    ASSERT_EQ(::chdir(cwd.c_str()), 0);
}

TEST_F(StorageTest, ShareModesLockOtherWriters) {
    const std::string path = dir / "l.dat";
    WriteBytes(path, WordFile(8));
    ASSERT_EQ(OpenUnit(1, path, kPlainFile, kAccessWrite, kExistOld, "DENYWR"), 0);
    EXPECT_EQ(OpenUnit(2, path, kPlainFile, kAccessWrite, kExistOld, "DENYWR"), kStorageNotIndexed);
    EXPECT_EQ(OpenUnit(2, path, kPlainFile, kAccessWrite, kExistOld, "DENYNO"), kStorageNotIndexed);
    EXPECT_EQ(OpenUnit(2, path, kPlainFile, kAccessWrite, kExistNew, "DENYNO"), kStorageNotIndexed);
    EXPECT_EQ(ReadBytes(path), WordFile(8));  // a refused "NEW" emptied nothing
    EXPECT_EQ(OpenUnit(3, path, kPlainFile, kAccessRead, kExistOld, "DENYNO"), 0);
    // Another process meets the same lock.
    EXPECT_EQ(RunWithTimeout([&] { return -OpenUnit(7, path, kPlainFile, kAccessWrite, kExistOld, "DENYWR"); }), 9);
    EXPECT_EQ(RunWithTimeout([&] { return -OpenUnit(7, path, kPlainFile, kAccessRead, kExistOld); }), 0);
    ASSERT_EQ(CloseUnit(1), 0);
    EXPECT_EQ(RunWithTimeout([&] { return -OpenUnit(7, path, kPlainFile, kAccessWrite, kExistOld, "DENYWR"); }), 0);

    ASSERT_EQ(OpenUnit(1, path, kPlainFile, kAccessWrite, kExistOld, "DENYNO"), 0);
    ASSERT_EQ(OpenUnit(2, path, kPlainFile, kAccessWrite, kExistOld, "DENYNONE"), 0);
    EXPECT_EQ(OpenUnit(4, path, kPlainFile, kAccessWrite, kExistOld, "DENYWR"), kStorageNotIndexed);
    EXPECT_EQ(CvStorageUnits::Instance().OpenFile(1)->ShareMode(), kShareDenyNone);
}

TEST_F(StorageTest, HandleWrappersKeepTheFirstError) {
    CvZintra handle;
    long error = 0;
    EXPECT_EQ(handle.quterr(&error), 0);
    int unit = 8, existence = kExistOld;
    EXPECT_EQ(handle.qloped(&unit, (dir / "none.GDH").c_str(), &existence), kStorageNotIndexed);
    int address = 0, count = 1;
    const int32_t word = 1;
    EXPECT_EQ(handle.qlrirn(&unit, &word, &address, &count), -1079);
    EXPECT_EQ(handle.quterr(&error), 1);
    EXPECT_EQ(error, kStorageNotIndexed);
    EXPECT_EQ(handle.quterr(&error), 0);
    EXPECT_EQ(error, 0);

    // A search outcome is the caller's to judge; a missing unit is an error.
    existence = kExistNew;
    ASSERT_EQ(MakeBaseIndex(unit, dir / "h.GDN"), 0);
    int reg = 1, status = 0, length = 0;
    int32_t key[2] = {1, 1}, out[2];
    EXPECT_EQ(handle.qlearc(&unit, &reg, key, out, nullptr, &length, &status), kStorageKeyNotFound);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(handle.qlasrc(&unit, &reg, out, nullptr, &length, &status), kStorageNotOpen);
    EXPECT_EQ(handle.qleldi(&unit, &reg, key, &status), kStorageKeyNotFound);
    EXPECT_EQ(handle.qlrirc(&unit, &reg, key, nullptr, &status), -1078);
    EXPECT_EQ(handle.quterr(&error), 1);
    EXPECT_EQ(error, -1078);
    reg = 11;
    EXPECT_EQ(handle.qlxsrc(&unit, &reg, key, out, nullptr, &length, &status), kStorageRegisterRange);
    EXPECT_EQ(handle.qlcloi(&unit), 0);
    reg = 1;
    EXPECT_EQ(handle.qlrvrc(&unit, &reg, key, out, nullptr, &length, &status), kStorageNotOpen);
    EXPECT_EQ(handle.quterr(&error), 1);
    EXPECT_EQ(error, kStorageRegisterRange);
    EXPECT_EQ(handle.qlrvrc(&unit, &reg, key, out, nullptr, &length, &status), kStorageNotOpen);
    EXPECT_EQ(handle.quterr(&error), 1);
    EXPECT_EQ(error, kStorageNotOpen);

    // Files by name.
    WriteBytes(dir / "old", WordFile(1));
    int result = -5;
    handle.qlrenf((dir / "old").c_str(), (dir / "new").c_str(), &result);
    EXPECT_EQ(result, 0);
    handle.qldelf((dir / "new").c_str(), &result);
    EXPECT_EQ(result, 0);
    handle.qldelf((dir / "new").c_str(), &result);
    EXPECT_NE(result, 0);
    EXPECT_EQ(handle.quterr(&error), 0);

    // Copy between files in pieces.
    std::vector<unsigned char> source = WordFile(25000);
    WriteBytes(dir / "from", source);
    int from = 9, to = 10, addressFrom = 100, addressTo = 7, words = 24000;
    existence = kExistOld;
    ASSERT_EQ(handle.qloped(&from, (dir / "from").c_str(), &existence), 0);
    existence = kExistNew;
    ASSERT_EQ(handle.qloped(&to, (dir / "to").c_str(), &existence), 0);
    EXPECT_EQ(handle.qlovrn(&from, &addressFrom, &words, &to, &addressTo), 0);
    handle.qlclod(&from);
    handle.qlclod(&to);
    std::vector<unsigned char> copied = ReadBytes(dir / "to");
    EXPECT_EQ(Word(copied, 7), 100);
    EXPECT_EQ(Word(copied, 24006), 24099);
    EXPECT_EQ(handle.quterr(&error), 0);
}

}  // namespace
