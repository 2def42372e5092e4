#pragma once
// The checks of one record read from a base: each names the field that fails, and the first
// failure is kept as `why` (the later checks then answer false without looking).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "persistence/base/RecordFields.h"
#include "platform/Format.h"

namespace base_record {

struct Sound {
    std::string why;
    bool Int(long long v, long long lo, long long hi, const char* field) {
        if (!why.empty()) return false;
        if (v >= lo && v <= hi) return true;
        why = vx::Format("its %s %lld lies outside %lld to %lld", field, v, lo, hi);
        return false;
    }
    bool Real(double v, const char* field, double most = HUGE_VAL) {
        if (!why.empty()) return false;
        if (std::isfinite(v) && std::fabs(v) <= most) return true;
        why = std::isfinite(v) ? vx::Format("its %s %.17g lies outside -%.0f to %.0f", field, v, most, most)
                               : vx::Format("its %s is not a number", field);
        return false;
    }
    // A real that stands for a whole number.
    bool Whole(double v, double lo, double hi, const char* field) {
        if (!why.empty()) return false;
        if (std::isfinite(v) && v == std::trunc(v) && v >= lo && v <= hi) return true;
        why = std::isfinite(v) ? vx::Format("its %s %.17g is no whole number from %.0f to %.0f", field, v, lo, hi)
                               : vx::Format("its %s is not a number", field);
        return false;
    }
    bool OneOf(int v, std::initializer_list<int> set, const char* field) {
        if (!why.empty()) return false;
        if (std::find(set.begin(), set.end(), v) != set.end()) return true;
        why = vx::Format("its %s %d is none of the known ones", field, v);
        return false;
    }
    bool Text(const void* rec, int offset, size_t n, std::string& text, const char* field) {
        if (!why.empty()) return false;
        if (GetText(rec, offset, n, text)) return true;
        why = vx::Format("its %s has no end", field);
        return false;
    }
    bool Ok() const { return why.empty(); }
};

}  // namespace base_record
