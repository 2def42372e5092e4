#pragma once
// Safe walks of the (first, last, step) ranges that command lines name.
// A walk never loops forever and never overflows: a step of 0 visits nothing, a step that runs
// away from the last number visits nothing, and the counter is wider than int. Walks over a list
// of existing objects visit only those numbers, so a range such as 1 to 2000000000 costs no more
// than the objects there are. Header-only helpers of the command handlers; they own nothing.
#include <algorithm>
#include <climits>
#include <vector>

namespace vx_range {

// Whole part of a value, toward zero; values beyond the int range (the not-given mark) read as 0.
inline int Whole(double v)
{
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return 0;
    return static_cast<int>(v);
}

// True when n is one of the numbers the walk from `from` to `to` by `step` visits.
inline bool InWalk(long long n, long long from, long long to, long long step)
{
    if (step == 0)
        return false;
    if (step > 0 ? (n < from || n > to) : (n > from || n < to))
        return false;
    return (n - from) % step == 0;
}

// The numbers of `existing` that the walk visits, in the order it visits them (no repeats).
inline std::vector<int> VisitedOf(std::vector<int> existing, int from, int to, int step)
{
    std::vector<int> out;
    for (int n : existing)
        if (InWalk(n, from, to, step))
            out.push_back(n);
    if (step > 0)
        std::sort(out.begin(), out.end());
    else
        std::sort(out.begin(), out.end(), [](int a, int b) { return a > b; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The first number of the walk for which `exists` is false. `existingCount` bounds the walk: among
// that many + 1 distinct numbers at least one names no object. False when every visited number
// names an object (or the walk visits nothing).
template <class Exists>
bool FirstMissing(int from, int to, int step, long long existingCount, Exists exists, int& missing)
{
    if (step == 0)
        return false;
    long long visited = 0;
    for (long long n = from; step > 0 ? n <= to : n >= to; n += step) {
        if (!exists(static_cast<int>(n))) {
            missing = static_cast<int>(n);
            return true;
        }
        if (++visited > existingCount)
            break;
    }
    return false;
}

}  // namespace vx_range
