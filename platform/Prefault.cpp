#include "platform/Prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vx {

void PrefaultPages(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (!data || bytes < kPrefaultMinBytes) return;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    // Whole pages only: the partial pages at both ends may be shared with other objects, which
    // the call would not harm, but they are not ours to advise on.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(page - 1);
    if (end <= begin) return;
    // A failure (an old kernel, a range the kernel refuses) leaves the pages to fault as before.
    (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

// The mapping is over-allocated by one huge page and trimmed, so that the region starts on a huge
// page boundary: only aligned huge pages can back it.
void* MapLargeRegion(std::size_t bytes) {
    if (bytes == 0) return nullptr;
    const std::size_t size = (bytes + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
    void* raw = ::mmap(nullptr, size + kLargePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + kLargePageBytes - 1) & ~static_cast<std::uintptr_t>(kLargePageBytes - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::size_t tail = start + size + kLargePageBytes - (aligned + size);
    if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
#ifdef MADV_HUGEPAGE
    (void)::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void UnmapLargeRegion(void* region, std::size_t bytes) {
    if (!region || bytes == 0) return;
    ::munmap(region, (bytes + kLargePageBytes - 1) & ~(kLargePageBytes - 1));
}

}  // namespace vx
