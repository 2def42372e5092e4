#pragma once
// Number ranges of the frame-model commands: the whole-number reading of command values and the
// one walk over a (first, last, step) triple that every range handler and check uses.
// The walk never loops forever: a step that truncates to 0 visits nothing, and the walk stops as
// soon as the number passes the last value in the step's direction. Numbers are kept in 64 bits
// so that a range near the int limits cannot wrap around.
#include <climits>

namespace frame_range {

// A command value as a whole number, truncated toward zero; values outside the int range (such as
// the not-given mark -1e101) read as the smallest int.
inline int TruncInt(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT_MIN;
    return static_cast<int>(v);
}

// Calls visit(n, k) for every number n of the range, k counting the visits from 0. visit returns
// false to stop the walk early; Walk then returns false as well.
template <class Visit>
bool Walk(const double* range, Visit visit) {
    const long long from = TruncInt(range[0]);
    const long long to = TruncInt(range[1]);
    const long long step = TruncInt(range[2]);
    if (step == 0) return true;
    int k = 0;
    for (long long n = from; step > 0 ? n <= to : n >= to; n += step, ++k) {
        if (n < INT_MIN || n > INT_MAX) break;
        if (!visit(static_cast<int>(n), k)) return false;
    }
    return true;
}

}  // namespace frame_range
