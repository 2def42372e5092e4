#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/Format.h"
#include "platform/FormatFields.h"

namespace vx {

double ReadBack(double written, Back back) {
    switch (back) {
    case Back::Times1000: return written * 1000.0;
    case Back::Per1000: return written / 1000.0;
    default: return written;
    }
}

// "%[width].<precision>[l]f" of a section format: fixed notation, formatted without printf
// (vx::AppendFixed: locale-free and fast, as a large model writes millions of numbers), digit for
// digit what printf gives. False for any other format, which then goes through vx::Format.
bool FixedFormat(const char* fmt, int& width, int& precision) {
    if (!fmt || fmt[0] != '%') return false;
    const char* p = fmt + 1;
    width = 0;
    while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    precision = 6;
    if (*p == '.') {
        ++p;
        precision = 0;
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
    }
    if (*p == 'l') ++p;
    return p[0] == 'f' && p[1] == '\0' && precision <= 17;
}

std::string Formatted(const char* fmt, double value) {
    int width = 0, precision = 0;
    if (!FixedFormat(fmt, width, precision)) return vx::Format(fmt, value);
    std::string text;
    vx::AppendFixed(text, value, width, precision);
    return text;
}

double Parsed(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    double value = 0.0;
    if (std::from_chars(first, last, value).ec != std::errc()) return vx::StrToD(text.c_str(), nullptr);
    return value;
}

// The number `stored` in the section's fixed format `fmt` (one real conversion), or, where that
// text would read back to another value, the shortest text that reads back to it.
std::string Num(const char* fmt, double stored, Back back) {
    if (!std::isfinite(stored)) return vx::Format("%g", stored);
    const double written = back == Back::Times1000 ? stored / 1000.0 : back == Back::Per1000 ? stored * 1000.0 : stored;
    std::string text = Formatted(fmt, written);
    auto readsBack = [&](const std::string& t) { return ReadBack(Parsed(t), back) == stored; };
    // A whole number below 2^53 in a fixed format is its exact digits (and zero decimals): its text
    // reads back as the number itself, so the read is not needed to know what it gives.
    int width = 0, precision = 0;
    if (written == std::trunc(written) && std::fabs(written) < 9007199254740992.0 &&
        FixedFormat(fmt, width, precision)) {
        if (ReadBack(written, back) == stored) return text;
    } else if (readsBack(text)) {
        return text;
    }
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, written);
    if (r.ec == std::errc() && readsBack(text.assign(buffer, r.ptr))) return text;
    for (int p = 1; p <= 17; ++p) {
        text = vx::Format("%.*g", p, written);
        if (readsBack(text)) return text;
    }
    return vx::Format("%.17g", written);
}

}  // namespace vx
