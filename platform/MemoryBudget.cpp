/*
 * Tells how much memory may be used, from a replaceable source or, where none is set, from the
 * system's own figures. Both sources sit in one state behind one mutex: the setters exchange them,
 * the getters copy them out. Without a source of its own the page file figure is the memory figure
 * plus free swap, so a source set for memory counts in it too.
 */
#include "platform/MemoryBudget.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>

namespace vx {

namespace {

struct BudgetState {
    std::mutex lock;
    MemoryBudgetSource source;
    MemoryBudgetSource pageFileSource;
};

BudgetState& State() {
    static BudgetState s;
    return s;
}

// A line of /proc/meminfo in bytes; false when the line is not there.
bool ReadMemInfo(const char* key, std::uint64_t& bytes) {
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return false;
    char line[256];
    bool found = false;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long long kib = 0;
        const size_t n = std::strlen(key);
        // The callers' keys end in the colon, so a longer name can't match; "SwapFree: 2048 kB"
        // gives 2097152 bytes.
        if (std::strncmp(line, key, n) == 0 && std::sscanf(line + n, "%llu", &kib) == 1) {
            // The figure is in KiB; stay clear of overflow on absurd values.
            const std::uint64_t maxKib = std::numeric_limits<std::uint64_t>::max() / 1024;
            bytes = kib > maxKib ? std::numeric_limits<std::uint64_t>::max() : kib * 1024;
            found = true;
            break;
        }
    }
    std::fclose(f);
    return found;
}

}  // namespace

std::uint64_t SystemAvailableMemory() {
    std::uint64_t bytes = 0;
    if (ReadMemInfo("MemAvailable:", bytes)) return bytes;
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return 0;
}

std::uint64_t GetMemoryBudget() {
    MemoryBudgetSource source;
    {
        // Copied under the lock but called after it is released: the mutex is not recursive, and a
        // source may itself call these functions.
        std::lock_guard<std::mutex> g(State().lock);
        source = State().source;
    }
    return source ? source() : SystemAvailableMemory();
}

std::uint64_t GetPageFileBudget() {
    MemoryBudgetSource source;
    {
        std::lock_guard<std::mutex> g(State().lock);
        source = State().pageFileSource;
    }
    if (source) return source();
    std::uint64_t swap = 0;
    if (!ReadMemInfo("SwapFree:", swap)) swap = 0;
    const std::uint64_t memory = GetMemoryBudget();
    return memory > UINT64_MAX - swap ? UINT64_MAX : memory + swap;
}

// An empty source brings the system's figure back; handing the returned one in again restores what
// was replaced.
MemoryBudgetSource SetMemoryBudgetSource(MemoryBudgetSource source) {
    std::lock_guard<std::mutex> g(State().lock);
    MemoryBudgetSource previous = std::move(State().source);
    State().source = std::move(source);
    return previous;
}

MemoryBudgetSource SetPageFileBudgetSource(MemoryBudgetSource source) {
    std::lock_guard<std::mutex> g(State().lock);
    MemoryBudgetSource previous = std::move(State().pageFileSource);
    State().pageFileSource = std::move(source);
    return previous;
}

}  // namespace vx
