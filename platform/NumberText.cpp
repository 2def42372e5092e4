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

namespace {

// The double the text from `at` on reads as (leading blanks skipped), through `back`; false when
// the text is not one whole number.
bool ReadsBackTo(const std::string& text, size_t at, double stored, Back back) {
    const char* p = text.data() + at;
    const char* const end = text.data() + text.size();
    while (p < end && *p == ' ') ++p;
    double value = 0.0;
    if (ExactDecimal(p, end, value) != end) {
        const auto r = std::from_chars(p, end, value);
        if (r.ec != std::errc() || r.ptr != end) return false;
    }
    return ReadBack(value, back) == stored;
}

}  // namespace

void AppendReadBack(std::string& out, const char* fmt, double stored, Back back) {
    const size_t at = out.size();
    if (!std::isfinite(stored)) return vx::AppendFormat(out, "%g", stored);
    const double written = back == Back::Times1000 ? stored / 1000.0 : back == Back::Per1000 ? stored * 1000.0 : stored;
    int width = 0, precision = 0;
    const bool fixed = FixedFormat(fmt, width, precision) && fmt[1] != '0';  // a zero-padded width goes to printf
    if (fixed)
        vx::AppendFixed(out, written, width, precision);
    else
        vx::AppendFormat(out, fmt, written);
    // A whole number below 2^53 in a fixed format is its exact digits (and zero decimals): it reads
    // back as the number itself, so the read is not needed to know what it gives.
    if (fixed && written == std::trunc(written) && std::fabs(written) < 9007199254740992.0) {
        if (ReadBack(written, back) == stored) return;
    } else if (ReadsBackTo(out, at, stored, back)) {
        return;
    }
    out.resize(at);
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, written);
    if (r.ec == std::errc()) {
        out.append(buffer, r.ptr);
        if (ReadsBackTo(out, at, stored, back)) return;
    }
    // Only a value that `back` scales can come here: the text nearest to it that reads back.
    for (int p = 1; p <= 17; ++p) {
        out.resize(at);
        vx::AppendFormat(out, "%.*g", p, written);
        if (ReadsBackTo(out, at, stored, back)) return;
    }
    out.resize(at);
    vx::AppendFormat(out, "%.17g", written);
}

std::string Num(const char* fmt, double stored, Back back) {
    std::string text;
    AppendReadBack(text, fmt, stored, back);
    return text;
}

}  // namespace vx
