#pragma once
// Helpers of the base tests: a handle defined on a path with six consecutive units, a fixed
// clock, whole-base snapshots and a unit table given back as it was found.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "database/Storage.h"
#include "database/Zintra.h"
#include "database/tests/FaultyFileIo.h"
#include "database/tests/StorageTestSupport.h"
#include "platform/Clock.h"

namespace base_test {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::Word;

constexpr const char* kExtensions[4] = {".GDH", ".GDD", ".GDN", ".GDI"};

// Defines `path` on units first .. first + 5; the error word's code.
inline int Define(CvZintra& z, const std::string& path, int first = 20) {
    int u[6] = {first, first + 1, first + 2, first + 3, first + 4, first + 5};
    return z.qudnpd(path.c_str(), &u[0], &u[1], &u[2], &u[3], &u[4], &u[5]);
}

// Closes every unit from `first` on that a test left open and gives back the default layers.
inline void ResetUnits(int first = 20, int count = 20) {
    CvStorageUnits& units = CvStorageUnits::Instance();
    for (int unit = first; unit < first + count; ++unit) {
        if (CvRegisterFile* file = units.OpenFile(unit)) file->Close();
        units.Release(unit);
        units.SetFileIo(unit, nullptr);
    }
    units.SetDefaultFileIo(nullptr);
}

inline void SetLayer(CvFileIo* io, int first = 20, int count = 6) {
    for (int unit = first; unit < first + count; ++unit) CvStorageUnits::Instance().SetFileIo(unit, io);
}

// While it lives, units 20 to 49 reach the disk through a layer that fails nothing and passes no
// sync on: no test cuts the power, and thousands of syncs would only make the tests slow.
class QuickDisk {
public:
    QuickDisk() { SetLayer(&m_io, 20, 30); }
    ~QuickDisk() { SetLayer(nullptr, 20, 30); }
    CvFaultyFileIo& Io() { return m_io; }

private:
    CvFaultyFileIo m_io;
};

// The bytes of the four files of the base at `path` (missing files are empty).
using Snapshot = std::array<std::vector<unsigned char>, 4>;
inline Snapshot Snap(const std::string& path) {
    Snapshot s;
    for (size_t i = 0; i < 4; ++i) s[i] = ReadBytes(path + kExtensions[i]);
    return s;
}

inline bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Sets the clock to 2026-12-15 10:50 while it lives.
class FixedClock {
public:
    FixedClock() {
        vx::SetClock([] {
            vx::LocalTime t;
            t.year = 2026, t.month = 12, t.day = 15, t.hour = 10, t.minute = 50;
            return t;
        });
    }
    ~FixedClock() { vx::SetClock({}); }
};

// A test on a new empty base at dir / "base" (units 20 to 25), closed and its units released
// afterwards; `Handle` is the base handle or a class derived from it.
template <class Handle = CvZintra> class NewBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Define(z, dir / "base"), 0);
        ASSERT_EQ(z.quifig(), 0);
    }
    void TearDown() override {
        if (z.IsOpen()) z.quclos();
        ResetUnits();
    }
    // The error word, which is then cleared.
    long Error() {
        long e = 0;
        z.quterr(&e);
        return e;
    }
    TempFolder dir;
    QuickDisk disk;
    Handle z;
};

inline uint32_t Bits(float f) {
    uint32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

// Word k of a record's words as the base reads them back (byte 4k; the length word precedes it).
inline uint32_t RecordWord(const std::vector<int32_t>& words, int k) {
    return static_cast<uint32_t>(words.at(static_cast<size_t>(k) + 1));
}

// Kills a writer at random moments, `rounds` times: each round forks a child that runs
// writer(fd) (which writes the count reached at each commit to fd and never returns), kills it
// after 5 to `maxDelay` ms and checks the base with check(last count reported). The delays come
// from a printed seed. The largest count reported.
inline int KillWriterRepeatedly(int rounds, int maxDelay, const std::function<void(int fd)>& writer,
                                const std::function<::testing::AssertionResult(int last)>& check) {
    const unsigned seed = std::random_device{}();
    std::printf("kill delays from seed %u\n", seed);
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(5, maxDelay);
    int committed = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        if (::pipe(fds) != 0) {
            ADD_FAILURE() << "pipe";
            return committed;
        }
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            writer(fds[1]);
            for (;;) ::pause();
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(delay(random)) * 1000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);
        int last = 0, k = 0;
        while (::read(fds[0], &k, sizeof k) == sizeof k) last = k;
        ::close(fds[0]);
        const ::testing::AssertionResult checked = check(last);
        EXPECT_TRUE(checked);
        if (!checked) return committed;
        committed = std::max(committed, last);
    }
    return committed;
}

}  // namespace base_test
