#include "platform/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Format.h"
#include "platform/FormatFields.h"
#include "platform/Verify.h"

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

// The shortest text of a double that reads back (std::to_chars: "-12.25", "4000", "1.5e-07")
// taken apart: its digits without the point, where the point stands among them (0: before the
// first, negative: that many zeros before them) and the decimals it needs.
struct Shortest {
    bool negative = false;
    char digits[32] = {};
    int count = 0;
    int point = 0;
    int decimals = 0;
};

Shortest TakenApart(const char* first, const char* last) {
    Shortest s;
    const char* p = first;
    if (p != last && *p == '-') s.negative = true, ++p;
    int exponent = 0;
    bool seenPoint = false;
    for (; p != last && *p != 'e'; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (s.count < static_cast<int>(sizeof s.digits)) s.digits[s.count++] = *p;
        if (!seenPoint) ++s.point;
    }
    if (p != last) {  // the exponent
        ++p;
        const bool negative = p != last && *p == '-';
        if (p != last && (*p == '-' || *p == '+')) ++p;
        for (; p != last; ++p) exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    s.point += exponent;
    s.decimals = std::max(0, s.count - s.point);
    return s;
}

// The exponent field of a double (0 for zero and the subnormals).
int ExponentField(double value) { return static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7ff); }

// Whether `value`'s neighbours lie as far below it as above: false only for a power of two (its
// fraction bits all zero), whose gap below is half the gap above.
bool EvenGaps(double value) {
    return (std::bit_cast<std::uint64_t>(value) & ((std::uint64_t{1} << 52) - 1)) != 0 || ExponentField(value) == 0;
}

// Whether the gap between `value` and its neighbours, 2^(field - 1075) for the exponent field of
// a normal value, is less than half a unit of the last of `precision` decimals, so that no two
// texts of that many decimals read back to it. The table holds the largest field that is, for
// precisions 0 to 17.
bool GapBelowDecimal(double value, int precision) {
    static constexpr int kLargestField[] = {1073, 1070, 1067, 1064, 1060, 1057, 1054, 1050, 1047,
                                            1044, 1040, 1037, 1034, 1030, 1027, 1024, 1020, 1017};
    return ExponentField(value) <= kLargestField[precision];
}

// The fixed text of `precision` decimals, blanks of `width` in front, of a value whose shortest
// text `s` has no more decimals than that and which no other such text reads back to: the
// shortest digits, zeros after them.
void AppendPadded(std::string& out, const Shortest& s, int width, int precision) {
    char text[64];
    char* p = text;
    if (s.negative) *p++ = '-';
    if (s.point <= 0) *p++ = '0';
    for (int i = 0; i < s.point; ++i) *p++ = i < s.count ? s.digits[i] : '0';
    if (precision > 0) {
        *p++ = '.';
        for (int i = 0; i < precision; ++i) {
            const int place = s.point + i;  // the digit's index in `digits`
            *p++ = place >= 0 && place < s.count ? s.digits[place] : '0';
        }
    }
    const auto length = static_cast<int>(p - text);
    if (width > length) out.append(static_cast<size_t>(width - length), ' ');
    out.append(text, static_cast<size_t>(length));
}

// `count` zeros (at most 17) at `p`, which has room for 24 bytes more; returns their end. Three
// stores of eight, without a call.
[[gnu::always_inline]] inline char* PutZeros(char* p, int count) {
    static constexpr char kZeros[24] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                        '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    std::memcpy(p, kZeros, sizeof kZeros);
    return p + count;
}

// The sixteen decimal digits of n < 10^16, leading zeros included, as the bytes of a 128-bit
// little-endian word, the most significant digit in byte 0 (two words of fields::EightDigits).
unsigned __int128 SixteenDigits(std::uint64_t n) {
    const auto high = fields::EightDigits(static_cast<std::uint32_t>(n / 100000000));
    const auto low = fields::EightDigits(static_cast<std::uint32_t>(n % 100000000));
    return high | static_cast<unsigned __int128>(low) << 64;
}

// How many of SixteenDigits' leading bytes are zeros, at most 15 (n = 0 has one digit).
int LeadingZeroDigits16(unsigned __int128 digits) {
    const auto high = static_cast<std::uint64_t>(digits), low = static_cast<std::uint64_t>(digits >> 64);
    if (high != 0x3030303030303030u) return fields::LeadingZeroDigits(high);
    return 8 + fields::LeadingZeroDigits(low);
}

// Bytes first .. 15 of `digits` at `p`, in one store of 16 bytes: 16 bytes at `p` are written,
// the ones past the digits with zero bytes that the text after them overwrites.
void StoreDigitsFrom(char* p, unsigned __int128 digits, int first) {
    const unsigned __int128 text = digits >> (8 * first);
    std::memcpy(p, &text, sizeof text);
}

// The digits of n < 10^16 at `p` (no leading zeros, "0" for zero); returns their end. Up to 16
// bytes at `p` are written.
[[gnu::always_inline]] inline char* PutUnsigned(char* p, std::uint64_t n) {
    if (n < 100000000) {  // most: one word of eight digits
        const std::uint64_t digits = fields::EightDigits(static_cast<std::uint32_t>(n));
        const int zeros = fields::LeadingZeroDigits(digits);
        const std::uint64_t text = digits >> (8 * zeros);
        std::memcpy(p, &text, sizeof text);
        return p + 8 - zeros;
    }
    const unsigned __int128 digits = SixteenDigits(n);
    const int zeros = LeadingZeroDigits16(digits);
    StoreDigitsFrom(p, digits, zeros);
    return p + 16 - zeros;
}

// Whether `value` is a whole number below 2^53 in magnitude (the conversion is exact there, and
// defined; false for a NaN).
[[gnu::always_inline]] inline bool WholeBelow2To53(double value) {
    return std::fabs(value) < 9007199254740992.0 && static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

// A whole number below 2^53 in a fixed format at `p`: its exact digits, the point and `precision`
// zeros, as printf gives them (a sign for -0.0 too). Returns the text's end.
[[gnu::always_inline]] inline char* PutWhole(char* p, double value, int precision) {
    if (std::signbit(value)) *p++ = '-';
    p = PutUnsigned(p, static_cast<std::uint64_t>(std::fabs(value)));  // below 2^53 < 10^16
    if (precision > 0) {
        *p++ = '.';
        p = PutZeros(p, precision);
    }
    return p;
}

// 5^k for k = 0 .. 17 (FixedFormat's most decimals).
constexpr std::uint64_t kFives[] = {
    1ULL,         5ULL,          25ULL,         125ULL,         625ULL,          3125ULL,
    15625ULL,     78125ULL,      390625ULL,     1953125ULL,     9765625ULL,      48828125ULL,
    244140625ULL, 1220703125ULL, 6103515625ULL, 30517578125ULL, 152587890625ULL, 762939453125ULL};

// A value whose binary fraction ends within `precision` decimals (0.5, 0.375, -12.25: an odd
// whole number over 2^k with 0 < k <= precision) in a fixed format: its decimal expansion has k
// decimals and is exact, so printf's text is those digits with zeros after them, and that text
// reads back as the value itself. Writes it at `p` and returns its end; null, nothing written,
// for any other value.
char* PutExactFraction(char* p, double value, int precision) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int field = ExponentField(value);
    if (field == 0 || precision <= 0) return nullptr;  // zero and the subnormals go the usual way
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int zeros = std::countr_zero(significand);
    const int k = 1075 - field - zeros;  // value = (significand >> zeros) / 2^k
    if (k <= 0 || k > precision) return nullptr;
    const std::uint64_t odd = significand >> zeros;
    const std::uint64_t whole = odd >> k;
    std::uint64_t fraction = odd & ((std::uint64_t{1} << k) - 1);
    fraction *= kFives[k];  // fraction / 2^k = fraction * 5^k / 10^k, below 10^k
    if (std::signbit(value)) *p++ = '-';
    p = PutUnsigned(p, whole);  // below the significand's 2^53
    *p++ = '.';
    if (k <= 16) {
        StoreDigitsFrom(p, SixteenDigits(fraction), 16 - k);  // its last k digits, leading zeros included
    } else {
        for (int i = k - 1; i >= 0; --i, fraction /= 10) p[i] = static_cast<char>('0' + fraction % 10);
    }
    p += k;
    return PutZeros(p, precision - k);
}

// The fixed text of `precision` decimals of a finite value that is no whole number and no short
// binary fraction (those are written before), found from its bits: the exact value times
// 10^precision, rounded half to even as printf rounds it, is the whole number F of its digits.
// Where F is at most 2^53, F and 10^precision are exact doubles and their quotient is the
// correctly rounded reading of the text, the one strtod gives, so one division tells whether the
// text reads back. Writes the text at `p` and returns its end when it does; `readsBack` false
// (nothing written, null) when it does not; null with `readsBack` true for a larger F.
char* PutFixedOfBits(char* p, double value, int precision, bool& readsBack) {
    static constexpr double kTens[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                       1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    constexpr std::uint64_t kMostF = std::uint64_t{1} << 53;
    readsBack = true;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int field = ExponentField(value);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (field != 0) significand |= std::uint64_t{1} << 52;
    if (significand == 0) return nullptr;
    // value * 10^precision = significand * 5^precision * 2^(exponent + precision)
    const int shift = (field == 0 ? 1074 : 1075 - field) - precision;
    if (shift <= 0) return nullptr;
    // Below 2^53 * 5^17 < 2^93.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * kFives[precision];
    std::uint64_t digits = 0;
    if (shift < 128) {
        unsigned __int128 whole = scaled >> shift;
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
        if (whole > kMostF) return nullptr;
        digits = static_cast<std::uint64_t>(whole);
    }
    if (static_cast<double>(digits) / kTens[precision] != std::fabs(value)) {
        readsBack = false;
        return nullptr;
    }
    if (std::signbit(value)) *p++ = '-';
    if (precision <= 15) {
        // F <= 2^53 has at most 16 digits: the ones before the point (at least one, a zero where
        // F has no more than `precision` digits), the point, then the last `precision` digits,
        // each part one store of the word of F's sixteen digits.
        const unsigned __int128 all = SixteenDigits(digits);
        const int count = 16 - LeadingZeroDigits16(all);
        const int before = std::max(count - precision, 1);
        StoreDigitsFrom(p, all, 16 - precision - before);
        p += before;
        if (precision == 0) return p;
        *p++ = '.';
        StoreDigitsFrom(p, all, 16 - precision);
        return p + precision;
    }
    char number[24];
    const auto count = static_cast<int>(std::to_chars(number, number + sizeof number, digits).ptr - number);
    if (count <= precision) {  // "0.", zeros, then the digits
        *p++ = '0';
        *p++ = '.';
        p = PutZeros(p, precision - count);
        std::memcpy(p, number, static_cast<size_t>(count));
        return p + count;
    }
    std::memcpy(p, number, static_cast<size_t>(count - precision));
    p += count - precision;
    if (precision > 0) {
        *p++ = '.';
        std::memcpy(p, number + count - precision, static_cast<size_t>(precision));
        p += precision;
    }
    return p;
}

// Bytes PutDecided writes at most (a sign, 17 digits, a point and 17 decimals, or a shortest
// text), with the room the zeros' stores take beyond them (PutZeros).
constexpr size_t kDecidedRoom = 64;

// The text of a finite value kept as it is in a fixed format wherever it is decided from the
// value's bits alone (a whole number below 2^53, a short binary fraction, fixed digits below 2^53
// and whether they read back), written at `p`; its end, or null when it is not decided there.
// `fixedText`: the text is the fixed one, which takes the width's blanks in front, not the
// shortest one, which never does.
char* PutDecided(char* p, double value, int precision, bool& fixedText) {
    fixedText = true;
    if (WholeBelow2To53(value)) return PutWhole(p, value, precision);
    if (char* end = PutExactFraction(p, value, precision)) return end;
    bool readsBack = true;
    if (char* end = PutFixedOfBits(p, value, precision, readsBack)) return end;
    if (readsBack) return nullptr;
    fixedText = false;  // the shortest text, which reads back
    const auto r = std::to_chars(p, p + kDecidedRoom, value);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

// AppendReadBack in the format `format` read; without the blanks of the width in front unless
// `padded`.
void AppendNumber(std::string& out, const RealFormat& format, double stored, Back back, bool padded) {
    const size_t at = out.size();
    if (!std::isfinite(stored)) return vx::AppendFormat(out, "%g", stored);
    const double written = back == Back::Times1000 ? stored / 1000.0 : back == Back::Per1000 ? stored * 1000.0 : stored;
    const char* const fmt = format.fmt;
    const bool fixed = format.fixed;
    const int width = padded ? format.width : 0, precision = format.precision;
    // A value kept as it is in a fixed format: its text is decided from its bits where it can be
    // (PutDecided), without a read-back.
    if (fixed && back == Back::Same) {
        char text[kDecidedRoom];
        bool fixedText = true;
        if (const char* end = PutDecided(text, written, precision, fixedText)) {
            const auto length = static_cast<int>(end - text);
            if (fixedText && width > length) out.append(static_cast<size_t>(width - length), ' ');
            out.append(text, static_cast<size_t>(length));
            return;
        }
    }
    // A whole number below 2^53 in a fixed format is its exact digits (and zero decimals): it reads
    // back as the number itself, so the read is not needed to know what it gives.
    const bool whole = fixed && written == std::trunc(written) && std::fabs(written) < 9007199254740992.0;
    // Any other value kept as it is (its fixed digits above 2^53) whose gaps to its neighbours are
    // alike (any but a power of two): the fixed text reads back exactly when the shortest text that
    // reads back needs no more decimals than it has. The shortest text has the fewest decimals of
    // every text that reads back; with no more than `precision` of them it is one of the texts the
    // fixed format can give, and the fixed text, the nearest of those to the value, lies no farther
    // from it, so inside the same half gap. Where the gap is less than half a unit of the last decimal, only one such
    // text reads back, so the fixed text is the shortest one with zeros after it. Neither text
    // needs reading to know any of that. (A power of two's gaps differ: its text is read back.)
    if (fixed && back == Back::Same && EvenGaps(written)) {
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, written);
        if (r.ec == std::errc()) {
            const Shortest s = TakenApart(buffer, r.ptr);
            if (s.decimals > precision)
                out.append(buffer, r.ptr);
            else if (s.count < static_cast<int>(sizeof s.digits) && GapBelowDecimal(written, precision))
                AppendPadded(out, s, width, precision);
            else
                vx::AppendFixed(out, written, width, precision);
            return;
        }
    }
    if (fixed)
        vx::AppendFixed(out, written, width, precision);
    else
        vx::AppendFormat(out, fmt, written);
    if (whole) {
        if (ReadBack(written, back) == stored) return;
    } else if (ReadsBackTo(out, at, stored, back)) {
        if (!padded) {
            size_t blanks = 0;
            while (at + blanks < out.size() && out[at + blanks] == ' ') ++blanks;
            if (blanks) out.erase(at, blanks);
        }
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

// The rest of PutReadBackBare's values (fixed digits above 2^53, a power of two whose text is
// read back, another format, a value that is no finite number) the general way; its text fits
// the room (a fixed text has at most 309 digits before the point and 17 after it).
[[gnu::noinline]] char* PutReadBackGeneral(char* at, const RealFormat& format, double stored) {
    std::string text;
    AppendNumber(text, format, stored, Back::Same, false);
    const size_t size = std::min(text.size(), kReadBackRoom);
    VX_VERIFY(size == text.size(), "a number's text is longer than the room its writer gave it");
    std::memcpy(at, text.data(), size);
    return at + size;
}

}  // namespace

RealFormat::RealFormat(const char* format) : fmt(format) {
    fixed = FixedFormat(fmt, width, precision) && fmt[1] != '0';  // a zero-padded width goes to printf
}

void AppendReadBack(std::string& out, const char* fmt, double stored, Back back) {
    AppendNumber(out, RealFormat(fmt), stored, back, true);
}

void AppendReadBackBare(std::string& out, const RealFormat& format, double stored) {
    AppendNumber(out, format, stored, Back::Same, false);
}

namespace {

// PutReadBackBare's work, inlined into the writers of one field and of many.
[[gnu::always_inline]] inline char* PutReadBackText(char* at, const RealFormat& format, double stored) {
    static_assert(kDecidedRoom <= kReadBackRoom);
    // A whole number (keys, counts, round values) in place, without a call.
    if (format.fixed && WholeBelow2To53(stored)) return PutWhole(at, stored, format.precision);
    if (format.fixed && std::isfinite(stored)) [[likely]] {
        bool fixedText = true;
        if (char* end = PutDecided(at, stored, format.precision, fixedText)) [[likely]]
            return end;
    }
    return PutReadBackGeneral(at, format, stored);
}

}  // namespace

char* PutReadBackBare(char* at, const RealFormat& format, double stored) { return PutReadBackText(at, format, stored); }

char* PutReadBackFields(char* at, const RealFormat& format, const double* values, int count) {
    for (int i = 0; i < count; ++i) {
        *at++ = ' ';
        at = PutReadBackText(at, format, values[i]);
    }
    return at;
}

std::string Num(const char* fmt, double stored, Back back) {
    std::string text;
    AppendReadBack(text, fmt, stored, back);
    return text;
}

}  // namespace vx
