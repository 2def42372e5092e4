#pragma once
// Helpers of the base tests: a handle defined on a path with six consecutive units, a fixed
// clock, whole-base snapshots and a unit table given back as it was found.
#include <gtest/gtest.h>

#include <array>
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

}  // namespace base_test
