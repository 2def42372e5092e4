// Storage units when the disk fails and when an index file is damaged: a failed read, write or
// sync is reported (-12) by the operation that meets it or by the close, and every later write is
// refused; a damaged index gives -90, -9 or -10, never a crash or a hang.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "database/FileIo.h"
#include "database/RegisterFile.h"
#include "database/Storage.h"
#include "database/Zintra.h"
#include "database/tests/FaultyFileIo.h"
#include "database/tests/StorageTestSupport.h"

using namespace storage_test;

namespace {

struct Step {
    int status;
    bool write;  // an operation that writes (or the close)
};

// Seven registers, 300 inserts, 50 deletes, steps both ways, a flush of every unit and the
// close, on a unit with a cache of six 2000-byte blocks, so that blocks are evicted along the way.
std::vector<Step> Session(CvFaultyFileIo& io, const std::string& path) {
    std::vector<Step> steps;
    RecordingSink quiet;
    CvStorageUnits& units = CvStorageUnits::Instance();
    units.SetFileIo(1, &io);
    units.SetBlocks(1, 6, 2000);
    if (int status = MakeBaseIndex(1, path); status != 0) {
        steps.push_back({status, true});
        CloseUnit(1);
        units.SetFileIo(1, nullptr);
        return steps;
    }
    CvZintra handle;
    int unit = 1, status = 0, length = 0;
    auto record = [&](int s, bool write) { steps.push_back({s, write}); };
    for (int i = 0; i < 300; ++i) {
        int reg = 1 + (i % 3) * 2;  // registers 1, 3 and 5
        int32_t key[7] = {(i * 7919) % 1000, i % 5, 0, 0, 0, 0, 0};
        int32_t data[2] = {i, -i};
        BWRIRC(&unit, &status, &reg, key, data);
        record(status, true);
        if (i == 150) {
            record(handle.qlslrn(), true);
            handle.qlfarn();
        }
    }
    for (int i = 0; i < 300; i += 6) {
        int reg = 1;
        int32_t key[2] = {(i * 7919) % 1000, i % 5};
        int s = units.OpenFile(1) ? units.OpenFile(1)->DeleteRecord(reg, key) : kStorageNotOpen;
        record(s, true);
    }
    for (int reg : {1, 3}) {
        int32_t out[7], data[2];
        BNXSRC(&unit, &status, &reg, nullptr, out, data, &length);
        for (int n = 0; n < 60 && status == 0; ++n) {
            record(status, false);
            BNXSRC(&unit, &status, &reg, nullptr, out, data, &length);
        }
        record(status, false);
        BPRVRC(&unit, &status, &reg, nullptr, out, data, &length);
        record(status, false);
    }
    record(CloseUnit(1), true);
    units.SetFileIo(1, nullptr);
    return steps;
}

struct FaultCase {
    const char* name;
    CvFileIo::Kind kind;
    int error;
};

class StorageFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override { ResetUnits(); }
    TempFolder dir;
    CvFaultyFileIo io;
};

TEST_P(StorageFault, EveryFailedCallIsReportedAndStopsTheWrites) {
    const FaultCase fault = GetParam();
    const std::string path = dir / "f.GDN";
    const std::vector<Step> clean = Session(io, path);
    for (const Step& s : clean) ASSERT_NE(s.status, kStorageIoFailed);
    const long calls = io.Count(fault.kind);
    ASSERT_GT(calls, 0);
    for (long n = 1; n <= calls; ++n) {
        SCOPED_TRACE(std::string(fault.name) + " " + std::to_string(n));
        io.Reset();
        io.FailAt(fault.kind, n, fault.error);
        const std::vector<Step> steps = Session(io, path);
        ASSERT_EQ(io.Failures(), 1);
        size_t first = 0;
        while (first < steps.size() && first < clean.size() && steps[first].status != kStorageIoFailed) {
            ASSERT_EQ(steps[first].status, clean[first].status) << "step " << first;
            ++first;
        }
        ASSERT_LT(first, steps.size()) << "the failure was not reported";
        for (size_t i = first; i < steps.size(); ++i)
            if (steps[i].write) {
                ASSERT_EQ(steps[i].status, kStorageIoFailed) << "step " << i;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, StorageFault,
                         ::testing::Values(FaultCase{"write", CvFileIo::kWrite, ENOSPC},
                                           FaultCase{"read", CvFileIo::kRead, EIO},
                                           FaultCase{"sync", CvFileIo::kSync, EIO}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Damaged index files

class DamagedIndex : public ::testing::Test {
protected:
    void TearDown() override { ResetUnits(); }
    TempFolder dir;
};

// Opens the file and runs a search, a step, a write and (variable register) a read; the first
// failure as a positive number, 0 when all passed.
int Exercise(const std::string& path, bool variable) {
    RecordingSink quiet;
    CvRegisterFile file(CvFileIo::Posix());
    int status = file.Open(path, kIndexedFile, kAccessWrite, kExistOld, kShareDenyWrite);
    if (status != 0) return -status;
    int32_t key[2] = {5, 0}, out[2], data[2];
    int length = 0;
    if (variable) {
        std::vector<int32_t> words;
        int32_t vk = 1;
        status = file.ReadVariable(1, &vk, words);
    } else {
        status = file.ReadExact(1, key, out, data, &length);
        // A walk over the whole register visits every node.
        int32_t low[2] = {-1, 0};
        if (status == 0) status = file.ReadNext(1, low, out, data, &length);
        while (status == 0) status = file.ReadNext(1, nullptr, out, data, &length);
        if (status == kStorageAfterLast) status = 0;
        int32_t fresh[2] = {1000, 0};
        if (status == 0) status = file.WriteRecord(1, fresh, data);
    }
    file.Close();
    return -status;
}

TEST_F(DamagedIndex, GivesAStatusNeverACrashOrAHang) {
    // A base index with 40 keys in register 1 (a root with children).
    const std::string good = dir / "good.GDN";
    ASSERT_EQ(MakeBaseIndex(1, good), 0);
    CvRegisterFile& file = *CvStorageUnits::Instance().OpenFile(1);
    for (int32_t k = 1; k <= 40; ++k) {
        int32_t key[2] = {k, 0};
        ASSERT_EQ(file.WriteRecord(1, key, nullptr), 0);
    }
    ASSERT_EQ(CloseUnit(1), 0);
    const std::vector<unsigned char> base = ReadBytes(good);
    const int32_t root = Word(base, 512), next = Word(base, 60), child = Word(base, static_cast<size_t>(root) + 2);
    ASSERT_GT(child, 0);

    // A variable register whose record spans two segments of one slot.
    const std::string vgood = dir / "var.GDN";
    {
        CvRegisterFile v(CvFileIo::Posix());
        ASSERT_EQ(v.Open(vgood, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
        CvRegisterDef def{kKeyInt, 1, 1, 2, 8};
        ASSERT_EQ(v.DefineRegisters(1, &def), 0);
        std::vector<int32_t> words(60);
        for (int i = 0; i < 60; ++i) words[static_cast<size_t>(i)] = i;
        int32_t vk = 1;
        ASSERT_EQ(v.WriteVariable(1, &vk, words.data(), 10), 0);  // a segment of 20 words
        ASSERT_EQ(v.WriteVariable(1, &vk, words.data(), 60), 0);  // full, then a second one
        ASSERT_EQ(v.Close(), 0);
    }
    const std::vector<unsigned char> vbase = ReadBytes(vgood);

    struct Case {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> damage;
        int expected;
        bool variable = false;
    };
    const std::vector<Case> cases = {
        {"node address 49", [&](auto& b) { SetWord(b, 512, 49); }, 90},
        {"node count 200", [&](auto& b) { SetWord(b, static_cast<size_t>(root) + 1, 200); }, 90},
        {"node past the next free word", [&](auto& b) { SetWord(b, 512, next - 10); }, 90},
        {"parent loop", [&](auto& b) { SetWord(b, static_cast<size_t>(child), child); }, 90},
        {"child pointing at the root", [&](auto& b) { SetWord(b, static_cast<size_t>(root) + 2, root); }, 90},
        {"register count 11", [&](auto& b) { SetWord(b, 69, 11); }, 9},
        {"register count 0", [&](auto& b) { SetWord(b, 69, 0); }, 9},
        {"key length 21", [&](auto& b) { SetWord(b, 30, 21); }, 10},
        {"order 22", [&](auto& b) { SetWord(b, 50, 22); }, 10},
        {"odd order", [&](auto& b) { SetWord(b, 51, 7); }, 10},
        {"next free word past the file", [&](auto& b) { SetWord(b, 60, 5000); }, 10},
        {"next free word below the root blocks", [&](auto& b) { SetWord(b, 60, 520); }, 10},
        {"looping segment chain",
         [&](auto& b) {
             // The record's slot array is the first allocation after the root node; its slot 0
             // heads the chain. Point the second segment back at the first and fill it.
             const int32_t rootNode = Word(b, 512);
             const int32_t slotArray = Word(b, static_cast<size_t>(rootNode) + 4);
             const int32_t first = Word(b, static_cast<size_t>(slotArray));
             const int32_t second = Word(b, static_cast<size_t>(first));
             SetWord(b, static_cast<size_t>(second), first);
             SetWord(b, static_cast<size_t>(second) + 2, Word(b, static_cast<size_t>(second) + 1));
         },
         90, true},
    };
    EXPECT_EQ(RunWithTimeout([&] { return Exercise(good, false); }), 0);
    EXPECT_EQ(RunWithTimeout([&] { return Exercise(vgood, true); }), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> bytes = c.variable ? vbase : base;
        c.damage(bytes);
        const std::string path = dir / "damaged.GDN";
        WriteBytes(path, bytes);
        EXPECT_EQ(RunWithTimeout([&] { return Exercise(path, c.variable); }, 20), c.expected);
    }
}

}  // namespace
