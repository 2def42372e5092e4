// Prefaulting is only a hint: whatever the range, the bytes in it and around it stay as they were.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Prefault.h"

TEST(Prefault, LeavesEveryByteAsItWas) {
    struct Case {
        const char* name;
        std::size_t begin;  // doubles from the start of the array
        std::size_t count;  // doubles in the range
    };
    const std::size_t total = 1 << 18;  // 2 MB
    const Case cases[] = {
        {"whole array", 0, total},
        {"unaligned middle", 3, total - 7},
        {"just over the threshold", 5, vx::kPrefaultMinBytes / sizeof(double) + 1},
        {"under the threshold", 1, 16},
        {"empty", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> values(total);
        for (std::size_t i = 0; i < total; ++i) values[i] = 0.5 * static_cast<double>(i) - 7.0;
        vx::PrefaultPages(values.data() + c.begin, c.count * sizeof(double));
        std::size_t changed = 0;
        for (std::size_t i = 0; i < total; ++i)
            if (values[i] != 0.5 * static_cast<double>(i) - 7.0) ++changed;
        EXPECT_EQ(0u, changed);
    }
    vx::PrefaultPages(nullptr, 1 << 20);  // no memory: nothing happens
}

// Room reserved but not yet written: prefaulting it keeps it writable and the written part intact.
TEST(Prefault, ReservedRoomStaysWritable) {
    std::vector<double> values;
    values.reserve(1 << 17);
    values.assign(10, 1.25);
    vx::PrefaultPages(values.data() + values.size(), (values.capacity() - values.size()) * sizeof(double));
    values.resize(values.capacity(), 2.5);
    EXPECT_EQ(1.25, values[9]);
    EXPECT_EQ(2.5, values[10]);
    EXPECT_EQ(2.5, values.back());
}

// A large region starts on a huge page, reads as zeros and takes writes over its whole length, for
// sizes under, at and over one huge page.
TEST(Prefault, LargeRegionIsAlignedZeroedAndWritable) {
    for (std::size_t bytes : {std::size_t{1}, vx::kLargePageBytes, 3 * vx::kLargePageBytes + 17}) {
        SCOPED_TRACE(bytes);
        auto* region = static_cast<unsigned char*>(vx::MapLargeRegion(bytes));
        ASSERT_NE(nullptr, region);
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(region) % vx::kLargePageBytes);
        std::size_t nonzero = 0;
        for (std::size_t i = 0; i < bytes; i += 4093) nonzero += region[i] != 0;
        EXPECT_EQ(0u, nonzero + region[bytes - 1]);
        std::memset(region, 0xA5, bytes);
        EXPECT_EQ(0xA5, region[bytes - 1]);
        vx::UnmapLargeRegion(region, bytes);
    }
    EXPECT_EQ(nullptr, vx::MapLargeRegion(0));
}
