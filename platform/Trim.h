#pragma once
// Trimming of command text: leading and trailing white space (blank, tab, carriage return, line
// feed, form feed, vertical tab) removed. One rule for every reader of command lines, so that a
// value is never read two ways.
#include <string>

namespace vx {

inline bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

inline std::string TrimWhite(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsWhite(s[b])) ++b;
    while (e > b && IsWhite(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace vx
