// Memory budget: the system's figure by default, an installed source instead, and back.
#include <gtest/gtest.h>

#include "platform/MemoryBudget.h"

TEST(MemoryBudget, InstalledSourceReplacesTheSystemsFigureUntilRemoved) {
    EXPECT_GT(vx::SystemAvailableMemory(), 0u);
    vx::MemoryBudgetSource previous = vx::SetMemoryBudgetSource([] { return std::uint64_t{12345}; });
    EXPECT_EQ(vx::GetMemoryBudget(), 12345u);
    vx::SetMemoryBudgetSource(previous);
    if (!previous) {
        EXPECT_GT(vx::GetMemoryBudget(), 0u);
    }
}
