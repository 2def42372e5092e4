#pragma once
// Numbers written so that they read back to the stored value, the one rule of every file the
// system reads again (command text, the model and result files): the field's fixed printf format
// where that text reads back to the same double, else the shortest text that does. Formatted and
// parsed without the process locale, like vx::Format.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx {

// How the reader turns the number on the line into the stored value.
enum class Back { Same, Times1000, Per1000 };

double ReadBack(double written, Back back);
bool FixedFormat(const char* fmt, int& width, int& precision);
std::string Formatted(const char* fmt, double value);
double Parsed(const std::string& text);

// Appends `stored` (read back through `back`) in the format `fmt`, blanks of its width
// included, where that text reads back to it, else the shortest text that does (no blanks); a
// value that is no finite number as "%g" gives it.
void AppendReadBack(std::string& out, const char* fmt, double stored, Back back = Back::Same);
// A format as AppendReadBack reads it, read once for the many values a writer puts in it.
struct RealFormat {
    explicit RealFormat(const char* format);
    const char* fmt;
    int width = 0, precision = 0;
    bool fixed = false;  // "%[width].<precision>[l]f" without a zero-padded width (FixedFormat)
};
// As AppendReadBack for a value read back as it stands, without the blanks of the width in front
// (the fields of the document files never start with a blank).
void AppendReadBackBare(std::string& out, const RealFormat& format, double stored);
// AppendReadBackBare's text written at `at`, which has room for kReadBackRoom bytes; returns the
// text's end. Bytes past the end within the room may have been written. For the writers of
// millions of fields, which place a line's fields back to back in memory of their own. The room
// holds every text of a fixed format (RealFormat::fixed: 309 digits before the point at most, 17
// after it) and of the formats without a width the files use ("%g"); a text that would not fit
// (a format of a width of hundreds) is a program fault, reported (VX_VERIFY) and cut at the room.
inline constexpr size_t kReadBackRoom = 400;
char* PutReadBackBare(char* at, const RealFormat& format, double stored);
// `count` of them back to back, each after one blank (room: count times 1 + kReadBackRoom).
char* PutReadBackFields(char* at, const RealFormat& format, const double* values, int count);
std::string Num(const char* fmt, double stored, Back back = Back::Same);

// A plain decimal at p ("-12.345", "7"; no sign "+", no exponent) of at most 19 digits whose
// digits make a whole number up to 2^53 and that has at most 22 decimals: that whole number and the
// power of ten are both exact doubles, so their quotient is the correctly rounded value, the one
// std::from_chars gives, at a fraction of its cost. Returns where the number ends, with `out` set;
// null, `out` untouched, when the text from p does not start with such a number.
inline __attribute__((always_inline)) const char* ExactDecimal(const char* p, const char* end, double& out) {
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    std::uint64_t whole = 0;
    int digits = 0, decimals = 0;
    const char* const first = p;
    for (; p != end && *p >= '0' && *p <= '9'; ++p, ++digits) whole = whole * 10 + static_cast<unsigned>(*p - '0');
    if (p == first) return nullptr;
    if (p != end && *p == '.') {
        const char* const point = ++p;
        for (; p != end && *p >= '0' && *p <= '9'; ++p, ++digits) whole = whole * 10 + static_cast<unsigned>(*p - '0');
        decimals = static_cast<int>(p - point);
        if (decimals == 0) return nullptr;
    }
    if (digits > 19 || decimals > 22 || whole > (std::uint64_t{1} << 53)) return nullptr;
    const double value = static_cast<double>(whole) / kTens[decimals];
    out = negative ? -value : value;
    return p;
}

}  // namespace vx
