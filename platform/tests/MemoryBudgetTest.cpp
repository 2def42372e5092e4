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

TEST(MemoryBudget, PageFileBudgetIsTheMemoryWithSwapUnlessASourceIsInstalled) {
    vx::MemoryBudgetSource memory = vx::SetMemoryBudgetSource([] { return std::uint64_t{5000}; });
    vx::MemoryBudgetSource previous = vx::SetPageFileBudgetSource([] { return std::uint64_t{777}; });
    // An installed figure stands alone, even below the memory budget.
    EXPECT_EQ(vx::GetPageFileBudget(), 777u);
    vx::SetPageFileBudgetSource(nullptr);
    EXPECT_GE(vx::GetPageFileBudget(), 5000u);
    vx::SetPageFileBudgetSource(previous);
    vx::SetMemoryBudgetSource(memory);
}
