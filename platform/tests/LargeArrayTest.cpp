// A run's work array: its values survive growth from ordinary memory into a huge-page region and
// within it, and a move hands the memory over whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "platform/LargeArray.h"

namespace {

double Value(std::size_t i) { return 0.25 * static_cast<double>(i) - 3.0; }

}  // namespace

TEST(LargeArray, KeepsItsValuesWhileItGrows) {
    const std::size_t large = vx::kLargeArrayMinBytes / sizeof(double);
    // Sizes in ordinary memory, across the threshold, inside one region and beyond it.
    const std::size_t sizes[] = {0, 10, 1000, large - 1, large + 1, 3 * large, 300000, 700000};
    vx::CLargeArray a;
    std::size_t written = 0;
    for (std::size_t size : sizes) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        a.Resize(size);
        ASSERT_EQ(size, a.size());
        for (std::size_t i = 0; i < written && i < size; ++i) ASSERT_EQ(Value(i), a[i]) << "value " << i;
        for (std::size_t i = written; i < size; ++i) a[i] = Value(i);
        written = size;
    }
    // Shrinking keeps the storage and the values in front.
    a.Resize(5);
    EXPECT_EQ(Value(4), a[4]);
    a.Resize(700000);
    EXPECT_EQ(Value(699999), a[699999]);
}

TEST(LargeArray, AssignFillsAndMoveHandsOver) {
    const std::size_t sizes[] = {3, vx::kLargeArrayMinBytes / sizeof(double) * 2 + 5};
    for (std::size_t size : sizes) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        vx::CLargeArray a;
        a.Assign(size, 1.5);
        a[size - 1] = -2.0;
        vx::CLargeArray b;
        b.Assign(size, 1.5);
        EXPECT_FALSE(a == b);
        b[size - 1] = -2.0;
        EXPECT_TRUE(a == b);
        const double* data = a.data();
        vx::CLargeArray c(std::move(a));
        EXPECT_EQ(data, c.data());
        EXPECT_EQ(0u, a.size());
        EXPECT_TRUE(c == b);
        a = std::move(c);
        EXPECT_EQ(data, a.data());
        a.Assign(size / 2, 0.0);
        EXPECT_EQ(0.0, a[size / 2 - 1]);
    }
}

// Zeros over values written before, of any size and after any earlier size: the large sizes take a
// fresh region they leave unwritten, which must read as zeros all the same.
TEST(LargeArray, AssignZerosReadsZeroWhateverItHeld) {
    const std::size_t large = vx::kLargeArrayMinBytes / sizeof(double);
    const std::size_t sizes[] = {7, 3 * large, large / 2, 3 * large, 5 * large + 3, 0, 10};
    vx::CLargeArray a;
    for (std::size_t size : sizes) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        a.AssignZeros(size);
        ASSERT_EQ(size, a.size());
        for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(0.0, a[i]) << "value " << i;
        for (std::size_t i = 0; i < size; ++i) a[i] = Value(i) + 4.0;  // nonzero
    }
}
