#pragma once
// PrefaultPages: maps in, with one system call, the pages of a large array that is about to be
// written through, instead of taking one page fault per page as the writes reach them. On a
// virtual machine a first-touch fault costs tens of microseconds, so a store that fills a fresh
// half-megabyte block per load case spends most of its time in faults taken one by one.
//
// Only a hint: the contents never change, nothing is allocated or freed, and on a system without
// the facility (or for a range under one page) nothing happens. The caller owns the memory.
#include <cstddef>

namespace vx {

// The whole pages inside [data, data + bytes) that are mapped but not yet backed are backed now,
// writable. Ranges under kPrefaultMinBytes are left to fault as they are written: the call would
// cost more than the faults it saves.
constexpr std::size_t kPrefaultMinBytes = 64 * 1024;
void PrefaultPages(void* data, std::size_t bytes);

}  // namespace vx
