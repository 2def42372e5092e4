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

// A region of fresh zeroed memory for arrays that live as long as a run: aligned to and sized in
// whole huge pages (kLargePageBytes), and advised to be backed by huge pages where the system backs
// on advice. A first touch then costs one fault per huge page instead of one per small page, which
// on a virtual machine is most of what storing a large job's results costs. Null when the system
// refuses (the caller then takes ordinary memory). Free it with UnmapLargeRegion and the same size.
constexpr std::size_t kLargePageBytes = 2 * 1024 * 1024;
void* MapLargeRegion(std::size_t bytes);
void UnmapLargeRegion(void* region, std::size_t bytes);

}  // namespace vx
