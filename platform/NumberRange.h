#pragma once
// Whole numbers read from command values, and the (first, last, step) ranges that command lines
// name. Every reader of the command language and of the model uses these, so that one value is
// never read two ways. Header-only; owns nothing, knows no model.
//
// Command values arrive as doubles; "not given" is the mark -1e101. A whole number is the value
// truncated toward zero. What a value outside the int range (the mark, an overflow, NaN) reads as
// depends on what the field needs, and each rule has one named reader:
//   WholeOrMin   INT_MIN: a test such as "at least 1" then refuses an omitted or wild value;
//   WholeOrZero  0: for fields where an omitted value means "none";
//   WholeClamped the nearest int (NaN reads as 0): for values the model stores as they come.
// FitsWhole tells whether a value has a whole part inside [lo, hi] at all, for the checks that
// refuse an out-of-range number with that number's own message.
//
// A Range walks from `first` toward `last` by `step` in 64-bit arithmetic, so it cannot wrap around
// near the int limits; a step of 0 visits nothing and a walk stops as soon as it passes `last`.
// Check gives the code of the first fault (3501 no step, 3500 wrong sign, 2200 step larger than
// the range, which only warns) and Count how many numbers a walk visits, so that a caller can bound
// the work one line may cause before it starts.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace vx::num {

// Mark of a command value that was not given.
constexpr double kNotGiven = -1e101;

inline bool FitsWhole(double v, long long lo = INT_MIN, long long hi = INT_MAX) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
    const long long n = static_cast<long long>(v);
    return n >= lo && n <= hi;
}

inline int WholeOrMin(double v) { return FitsWhole(v) ? static_cast<int>(v) : INT_MIN; }

inline int WholeOrZero(double v) { return FitsWhole(v) ? static_cast<int>(v) : 0; }

inline int WholeClamped(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

struct Range {
    long long first = 0, last = 0, step = 0;

    Range() = default;
    Range(long long f, long long l, long long s) : first(f), last(l), step(s) {}
    // Three consecutive command values, each read with WholeOrMin.
    static Range Of(const double* v) { return Range(WholeOrMin(v[0]), WholeOrMin(v[1]), WholeOrMin(v[2])); }

    // 3501 when the range has two ends and no step, 3500 when the step runs away from `last`, 2200
    // when the step is larger than the range (a warning: the walk visits `first` only), else 0.
    int Check() const {
        if (first != last && step == 0) return 3501;
        if ((first > last && step > 0) || (first < last && step < 0)) return 3500;
        const long long span = last - first;
        if ((step > 1 && step > span) || (step < 0 && step < span)) return 2200;
        return 0;
    }

    // How many numbers a walk visits (0 when it visits none).
    long long Count() const {
        if (step == 0) return 0;
        if (step > 0 ? first > last : first < last) return 0;
        const long long span = step > 0 ? last - first : first - last;
        const long long s = step > 0 ? step : -step;
        return span / s + 1;
    }

    // True when a walk visits n.
    bool Contains(long long n) const {
        if (step == 0) return false;
        if (step > 0 ? (n < first || n > last) : (n > first || n < last)) return false;
        return (n - first) % step == 0;
    }

    // Calls visit(n, k) for every number n of the walk, k counting from 0; visit returns false to
    // stop, and Walk then returns false too. Numbers outside the int range end the walk.
    template <class Visit>
    bool Walk(Visit visit) const {
        if (step == 0) return true;
        int k = 0;
        for (long long n = first; step > 0 ? n <= last : n >= last; n += step, ++k) {
            if (n < INT_MIN || n > INT_MAX) break;
            if (!visit(static_cast<int>(n), k)) return false;
        }
        return true;
    }

    // The numbers of `existing` that a walk visits, in the walk's order, without repeats. Costs what
    // the existing objects cost, however wide the range.
    std::vector<int> VisitedOf(std::vector<int> existing) const {
        std::vector<int> out;
        for (int n : existing)
            if (Contains(n)) out.push_back(n);
        if (step > 0)
            std::sort(out.begin(), out.end());
        else
            std::sort(out.begin(), out.end(), [](int a, int b) { return a > b; });
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    // The first visited number for which `exists` is false. `existingCount` bounds the walk: among
    // that many + 1 distinct numbers at least one names no object. False when every visited number
    // names an object (or the walk visits nothing).
    template <class Exists>
    bool FirstMissing(long long existingCount, Exists exists, int& missing) const {
        long long visited = 0;
        bool found = false;
        Walk([&](int n, int) {
            if (!exists(n)) {
                missing = n;
                found = true;
                return false;
            }
            return ++visited <= existingCount;
        });
        return found;
    }
};

// The walk over three command values (each read with WholeOrMin).
template <class Visit>
bool Walk(const double* range, Visit visit) {
    return Range::Of(range).Walk(visit);
}

inline std::vector<int> VisitedOf(std::vector<int> existing, int first, int last, int step) {
    return Range(first, last, step).VisitedOf(std::move(existing));
}

template <class Exists>
bool FirstMissing(int first, int last, int step, long long existingCount, Exists exists, int& missing) {
    return Range(first, last, step).FirstMissing(existingCount, exists, missing);
}

// Ascending numbers as the runs a message names them by, "3, 11..14, 17": at most `most` runs,
// then ", ...".
inline std::string RunsText(const std::vector<int>& numbers, size_t most = 12) {
    std::string out;
    size_t runs = 0;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() &&
               static_cast<long long>(numbers[j + 1]) == static_cast<long long>(numbers[j]) + 1)
            ++j;
        if (runs == most) {
            out += ", ...";
            break;
        }
        out += (out.empty() ? "" : ", ") + std::to_string(numbers[i]);
        if (j > i) out += ".." + std::to_string(numbers[j]);
        ++runs;
        i = j + 1;
    }
    return out;
}

}  // namespace vx::num
