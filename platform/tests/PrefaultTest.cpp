// Prefaulting is only a hint: whatever the range, the bytes in it and around it stay as they were.
#include <gtest/gtest.h>

#include <cstddef>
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
