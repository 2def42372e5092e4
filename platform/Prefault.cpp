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

}  // namespace vx
