#pragma once
// The memory budget of a large in-core computation: how many bytes it may allocate. By default
// the memory the system reports available (MemAvailable, or the free pages when that line is
// missing); tests install a fixed source so that an outcome depends on the budget only, never on
// the machine's load. The budget is only read: nothing here allocates or reserves memory.
#include <cstdint>
#include <functional>

namespace vx {

// The bytes a computation may allocate now.
std::uint64_t GetMemoryBudget();
// Installs a source of the budget; an empty one restores the system's figure. Returns the previous
// source.
using MemoryBudgetSource = std::function<std::uint64_t()>;
MemoryBudgetSource SetMemoryBudgetSource(MemoryBudgetSource source);
// The system's figure (what GetMemoryBudget gives without a source installed).
std::uint64_t SystemAvailableMemory();
// The bytes available with the swap space added: the budget above plus the free swap, or what an
// installed page-file source gives.
std::uint64_t GetPageFileBudget();
// Installs a source of the page-file budget, so that a test can put a computation over it without
// exhausting the machine; an empty one restores the system's figure. Returns the previous source.
MemoryBudgetSource SetPageFileBudgetSource(MemoryBudgetSource source);

}  // namespace vx
