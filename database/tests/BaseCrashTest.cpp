// Crash safety of bases: a session replayed with the file layer dying or failing at every write
// and sync must leave a base that reopens at its last commit byte for byte; other openers are
// kept out while a base is open; and a writer killed at random moments loses no committed object.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <sys/wait.h>

#include "database/BaseJournal.h"
#include "database/tests/BaseTestSupport.h"
#include "database/tests/FaultyFileIo.h"

using namespace base_test;

namespace {

class BaseCrashTest : public ::testing::Test {
protected:
    void TearDown() override { ResetUnits(); }
    void RemoveBase(const std::string& path) {
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI", ".GDJ"}) ::unlink((path + ext).c_str());
    }
    TempFolder dir;
    FixedClock clock;
    QuickDisk disk;
};

void AddObject(CvZintra& z, int k) {
    char id[25];
    std::snprintf(id, sizeof id, "OBJ%06d", k);
    z.qulnob(1, k, id, 209);
    z.qulnpk(1, k, k + 0.5, 1);
    z.qulnpk(0, k + 1, k + 1.5, 2);
    int32_t* buffer = z.AttributeBuffer();
    buffer[0] = 1 + k % 5;
    for (int i = 1; i < buffer[0]; ++i) buffer[i] = k;
    z.qlwdyn(1, 133);
}

struct Outcome {
    int committed = 0;           // commits that returned 0
    bool faultInCommit = false;  // the fault first struck inside a commit call
    long error = 0;              // the error word at the end
};

// Creates the base, 20 objects, a commit, 10 more objects, 5 rewritten heads, 3 deletions and
// the close; `snaps` (when given) gets the files after each commit that returned 0.
Outcome Session(CvFaultyFileIo& io, const std::string& path, std::vector<Snapshot>* snaps) {
    Outcome o;
    storage_test::RecordingSink quiet;  // the storage layer reports each failed call
    SetLayer(&io);
    {
        CvZintra z;
        Define(z, path);
        auto commit = [&](int (CvZintra::*call)()) {
            const long failures = io.Failures();
            const int result = (z.*call)();
            if (result == 0) {
                ++o.committed;
                if (snaps) snaps->push_back(Snap(path));
            } else if (result != 0 && failures == 0 && io.Failures() > 0) {
                o.faultInCommit = true;
            }
        };
        commit(&CvZintra::quifig);
        for (int k = 1; k <= 20; ++k) AddObject(z, k);
        commit(&CvZintra::QuCommit);
        for (int k = 21; k <= 30; ++k) AddObject(z, k);
        for (int n : {2, 4, 6, 8, 22}) {
            z.qugthp(n);
            z.qureob(2, n + 100, "REWRITTEN", 5);
        }
        for (int n : {3, 21, 25}) {
            z.qugthp(n);
            z.qusobj(1);
        }
        commit(&CvZintra::quclos);
        z.quterr(&o.error);
    }
    return o;
}

bool AllEmpty(const std::string& path) {
    for (const char* ext : kExtensions)
        if (!ReadBytes(path + ext).empty()) return false;
    return true;
}

// Reopens the base through a layer that fails nothing and closes it again: the files then hold what the
// reopening found. A base that never committed has four empty files (or none) and does not open.
::testing::AssertionResult Reopen(const std::string& path, bool emptyOk, bool baseOk) {
    ResetUnits();
    QuickDisk disk;
    CvZintra z;
    Define(z, path);
    int opened = z.quopdh();
    if (opened == 0 && z.quclos() != 0) return ::testing::AssertionFailure() << "quclos";
    if (Exists(path + ".GDJ")) return ::testing::AssertionFailure() << "journal left";
    if (opened == 0 && !baseOk) return ::testing::AssertionFailure() << "a base that never committed opens";
    if (opened != 0 && !(emptyOk && AllEmpty(path))) return ::testing::AssertionFailure() << "quopdh " << opened;
    return ::testing::AssertionSuccess();
}

TEST_F(BaseCrashTest, EveryWriteAndSyncMayDieOrFail) {
    const std::string path = dir / "s";
    CvFaultyFileIo io;
    std::vector<Snapshot> commits;
    Outcome reference = Session(io, path, &commits);
    ASSERT_EQ(reference.committed, 3);
    ASSERT_EQ(reference.error, 0);
    EXPECT_FALSE(Exists(path + ".GDJ"));
    const long writes = io.Count(CvFileIo::kWrite), syncs = io.Count(CvFileIo::kSync);
    ASSERT_GT(writes, 10);
    // The bytes after the close are the bytes a reopening reads back.
    ASSERT_TRUE(Reopen(path, false, true));
    ASSERT_EQ(Snap(path), commits[2]);

    // The state of commit c (0: before the first).
    auto at = [&](int c) { return c == 0 ? AllEmpty(path) : Snap(path) == commits[static_cast<size_t>(c - 1)]; };
    for (long n = 1; n <= writes; ++n) {
        SCOPED_TRACE("dies after write " + std::to_string(n));
        RemoveBase(path);
        io.Reset();
        io.DieAfterWrites(n);
        Outcome o = Session(io, path, nullptr);
        ASSERT_TRUE(Reopen(path, o.committed == 0, o.committed > 0));
        EXPECT_TRUE(at(o.committed)) << o.committed;
    }
    const struct {
        CvFileIo::Kind kind;
        long count;
        const char* what;
    } faults[] = {{CvFileIo::kWrite, writes, "write"}, {CvFileIo::kSync, syncs, "sync"}};
    for (const auto& f : faults) {
        for (long n = 1; n <= f.count; ++n) {
            SCOPED_TRACE(std::string("fails ") + f.what + " " + std::to_string(n));
            RemoveBase(path);
            io.Reset();
            io.FailAt(f.kind, n, EIO);
            Outcome o = Session(io, path, nullptr);
            ASSERT_EQ(io.Failures(), 1);
            EXPECT_EQ(o.error, -1085);
            EXPECT_LT(o.committed, 3);
            // A fault in a commit's last step (the folder's sync after the journal is gone) may
            // leave that commit made; any other leaves the one before.
            ASSERT_TRUE(Reopen(path, o.committed == 0, o.committed > 0 || o.faultInCommit));
            EXPECT_TRUE(at(o.committed) || (o.faultInCommit && at(o.committed + 1))) << o.committed;
        }
    }
}

TEST_F(BaseCrashTest, OpenBaseKeepsOtherOpenersOut) {
    const std::string path = dir / "shared";
    auto a = std::make_unique<CvZintra>();
    ASSERT_EQ(Define(*a, path, 20), 0);
    ASSERT_EQ(a->quifig(), 0);
    AddObject(*a, 1);
    ASSERT_EQ(a->QuCommit(), 0);
    const Snapshot committed = Snap(path);
    AddObject(*a, 2);
    ASSERT_EQ(a->qlslrn(), 0);  // the new blocks reach the files, the journal holds the old ones
    EXPECT_TRUE(Exists(path + ".GDJ"));

    CvZintra b;
    ASSERT_EQ(Define(b, path, 30), 0);
    EXPECT_EQ(b.quopdh(), -1001);
    ASSERT_EQ(Define(b, path, 30), 0);
    EXPECT_EQ(b.quopdf(5), -1001);  // a shared opener never rolls back
    auto other = [&] {
        CvZintra c;
        Define(c, path, 40);
        int r = c.quopdh();
        if (r == 0) c.quclos();
        return r == 0 ? 0 : r == -1001 ? 1 : 2;
    };
    EXPECT_EQ(storage_test::RunWithTimeout(other), 1);

    // Deleted while open: nothing is committed and the journal stays for the next opener.
    a.reset();
    EXPECT_TRUE(Exists(path + ".GDJ"));
    ASSERT_EQ(Define(b, path, 30), 0);
    EXPECT_EQ(b.quopdf(5), -1001);
    EXPECT_TRUE(Exists(path + ".GDJ"));
    ASSERT_EQ(Define(b, path, 30), 0);
    ASSERT_EQ(b.quopdh(), 0);
    EXPECT_FALSE(Exists(path + ".GDJ"));
    int count = 0;
    b.quanhp(&count);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(b.quclos(), 0);
    EXPECT_EQ(Snap(path), committed);
    EXPECT_EQ(storage_test::RunWithTimeout(other), 0);
}

// The child's objects: "OBJ%06d", three points and a variable attribute of 1 + (k mod 50) words
// holding k.
void AddKillObject(CvZintra& z, int k) {
    char id[25];
    std::snprintf(id, sizeof id, "OBJ%06d", k);
    z.qulnob(1, k, id, 209);
    for (int p = 0; p < 3; ++p) z.qulnpk(p == 0 ? 1 : 0, k, p, 0);
    int32_t* buffer = z.AttributeBuffer();
    buffer[0] = 1 + k % 50;
    for (int i = 1; i < buffer[0]; ++i) buffer[i] = k;
    z.qlwdyn(1, 133);
}

// Every register key of `reg` in order.
std::vector<std::vector<int32_t>> Keys(CvZintra& z, int reg, int words) {
    std::vector<std::vector<int32_t>> keys;
    int unit = z.Unit(2), status = 0, length = 0;
    std::vector<int32_t> key(static_cast<size_t>(words), INT_MIN), out(7);
    if (reg == 3) std::fill(key.begin(), key.end(), 0);
    int32_t data[2];
    while (z.qlxsrc(&unit, &reg, key.data(), out.data(), data, &length, &status) == 0) {
        key.assign(out.begin(), out.begin() + words);
        keys.push_back(key);
        if (keys.size() > 100000) break;
    }
    return keys;
}

::testing::AssertionResult CheckKilledBase(const std::string& path, int lastCount) {
    CvZintra z;
    Define(z, path);
    if (int e = z.quopdh()) return ::testing::AssertionFailure() << "quopdh " << e;
    int count = 0;
    z.quanhp(&count);
    if (count % 7 != 0 || count < lastCount)
        return ::testing::AssertionFailure() << count << " objects after count " << lastCount;
    std::vector<std::vector<int32_t>> expected[3];
    for (int k = 1; k <= count; ++k) {
        char id[25];
        std::snprintf(id, sizeof id, "OBJ%06d", k);
        int end = 0;
        if (z.qunxid(id, 1, &end) || end != 0 || z.HeadAddress() != 498 + 14 * k)
            return ::testing::AssertionFailure() << "object " << k << " not found";
        double n, e, h;
        for (int p = 0; p < 3; ++p) {
            int r = p == 0 ? z.qufipk(&n, &e, &h, &end) : z.qunxpk(&n, &e, &h, &end);
            if (r || n != k || e != p || end != (p == 2 ? 1 : 0))
                return ::testing::AssertionFailure() << "point " << p << " of object " << k;
        }
        int state = 0, type = 0, length = 0;
        int32_t value[64];
        if (z.qufdyn(1, &state, &type) || type != 133 || state != 0 || z.quhdyn(&length, value) || length != k % 50)
            return ::testing::AssertionFailure() << "attribute of object " << k;
        for (int i = 0; i < length; ++i)
            if (value[i] != k) return ::testing::AssertionFailure() << "attribute value of object " << k;
        const int32_t head = 498 + 14 * k;
        expected[0].push_back({1, head});
        expected[1].push_back({k, head});
        std::vector<int32_t> k3(7, 0x20202020);
        std::memcpy(k3.data(), id, 9);
        k3[6] = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(head)));
        expected[2].push_back(k3);
    }
    const int words[3] = {2, 2, 7};
    for (int reg = 1; reg <= 3; ++reg)
        if (Keys(z, reg, words[reg - 1]) != expected[reg - 1])
            return ::testing::AssertionFailure() << "register " << reg << " keys";
    if (z.quclos()) return ::testing::AssertionFailure() << "quclos";
    if (Exists(path + ".GDJ")) return ::testing::AssertionFailure() << "journal left";
    return ::testing::AssertionSuccess();
}

TEST_F(BaseCrashTest, KilledWriterLosesNoCommittedObject) {
    const std::string path = dir / "killed";
    {
        CvZintra z;
        ASSERT_EQ(Define(z, path), 0);
        ASSERT_EQ(z.quifig(), 0);
        ASSERT_EQ(z.quclos(), 0);
    }
    KillWriterRepeatedly(
        30, 200,
        [&](int fd) {
            CvZintra z;
            Define(z, path);
            if (z.quopdh()) ::_exit(3);
            int count = 0;
            z.quanhp(&count);
            // A bounded number per round keeps the checks short; then it waits for the kill.
            for (int k = count + 1; k <= count + 42; ++k) {
                AddKillObject(z, k);
                if (k % 7 == 0) {
                    if (z.QuCommit()) ::_exit(4);
                    if (::write(fd, &k, sizeof k) != sizeof k) ::_exit(5);
                }
            }
        },
        [&](int last) { return CheckKilledBase(path, last); });
}
}  // namespace
