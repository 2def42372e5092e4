#pragma once
// One numeric field at a time, without reading a format: the bytes vx::AppendFormat appends for
// the formats "%<width>i" and "%<width>.<precision>f" (precision up to 30), for writers of
// millions of lines that know their fields' formats; and CFieldLine, the reused memory such a
// writer makes each line in.
#include <cctype>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vx {

void AppendInt(std::string& out, int value, int width);
void AppendFixed(std::string& out, double value, int width, int precision);
// AppendFormat with the arguments of a variadic caller; `args` is read once and left to the caller
// to end.
void AppendFormatV(std::string& out, const char* fmt, va_list args);

// The same fields written at `at`, which must have room for `width` + kFieldRoom bytes; each
// returns the end of the field. No room is checked and nothing is allocated: a writer of rows
// places a row's fields back to back and hands the row on in one piece (CFieldLine).
inline constexpr size_t kFieldRoom = 400;
char* PutInt(char* at, int value, int width);
char* PutFixed(char* at, double value, int width, int precision);

// ---- the usual field of a listing row, inline ----
//
// Most fields of a listing are narrow ("%5d", "%12.2f", "%14.8f") and hold at most eight digits.
// Such a field is put together in 64-bit words and stored in a few stores, without a branch on its
// digits or sign; inlined where the width and precision are constants, as a row's are, it costs no
// call and no table. Each returns the end of the field, or null for any other field, which PutInt
// or PutFixed then writes; either way up to 16 bytes at `at` and 8 past the field's end may have
// been written. The fixed field takes this way only where its rounding is proved to give printf's
// digits (PutFixedShort); the rest goes the exact way.

namespace fields {

// The words hold a field's bytes in memory order.
static_assert(std::endian::native == std::endian::little, "the field words are laid out little-endian");

inline constexpr std::uint64_t kBlanks = 0x2020202020202020u;

// The eight decimal digits of n < 10^8, leading zeros included, as the bytes of a little-endian
// word, the most significant first: each step splits every lane of the word in two at once
// (x / 10000 and x % 10000, then by 100, then by 10, each division a multiplication and a shift
// that is exact below these bounds).
inline std::uint64_t EightDigits(std::uint32_t n) {
    std::uint64_t y = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
    std::uint64_t z = ((y * 10486) >> 20) & 0x0000007F0000007Fu;
    y = z | ((y - z * 100) << 16);
    z = ((y * 103) >> 10) & 0x000F000F000F000Fu;
    y = z | ((y - z * 10) << 8);
    return y + 0x3030303030303030u;
}

// How many of EightDigits' leading bytes are zeros, at most 7.
inline int LeadingZeroDigits(std::uint64_t digits) {
    // A digit byte xor '0' is zero exactly for a zero; the top bit stops the count at seven.
    return std::countr_zero((digits ^ 0x3030303030303030u) | (std::uint64_t{1} << 63)) / 8;
}

// `word` with its bytes 0..count-1 made blanks, the last of them a minus when `negative` (a blank
// xor 0x0D is '-'); count 1 to 8.
inline std::uint64_t BlankLeading(std::uint64_t word, int count, bool negative) {
    const std::uint64_t before = ~std::uint64_t{0} >> (64 - 8 * count);
    const std::uint64_t sign = (before ^ (before >> 8)) & 0x0D0D0D0D0D0D0D0Du & (std::uint64_t{0} - negative);
    return (word & ~before) | ((kBlanks ^ sign) & before);
}

inline void Store8(char* at, std::uint64_t word) { std::memcpy(at, &word, sizeof word); }

// Blanks over the first 16 bytes at `at`.
inline void Blank16(char* at) {
    Store8(at, kBlanks);
    Store8(at + 8, kBlanks);
}

}  // namespace fields

// "%<width>d" for a width of 1 to 16 and a value of at most eight digits (seven when negative).
[[gnu::always_inline]] inline char* PutIntShort(char* at, int value, int width) {
    if (width < 1 || width > 16 || value <= -10000000 || value >= 100000000) return nullptr;
    const bool negative = value < 0;
    const std::uint64_t digits = fields::EightDigits(static_cast<std::uint32_t>(negative ? -value : value));
    const int zeros = fields::LeadingZeroDigits(digits);
    if (8 - zeros + (negative ? 1 : 0) > width) return nullptr;
    // The text right-aligned in one word: its leading zeros blanks, a minus before the digits.
    const std::uint64_t text = zeros > 0 ? fields::BlankLeading(digits, zeros, negative) : digits;
    char* const end = at + width;
    if (width >= 8) {
        fields::Blank16(at);
        fields::Store8(end - 8, text);
    } else {
        fields::Store8(at, text >> (8 * (8 - width)));  // what is cut off is blanks
    }
    return end;
}

// "%<width>.<precision>f" for a width of 1 to 16, 1 to 8 decimals and a value below 10^8 once
// scaled by 10^precision. The product in doubles, rounded once, lies within 2^-27 of the exact
// product below 10^8 < 2^27, so a fraction clear of one half by more than 2^-20 rounds both the
// same way, which is to nearest as printf rounds the exact binary value; a fraction nearer one
// half, a larger value, a NaN or an infinity is left to PutFixed. The sign is the sign bit, as
// printf's "-0.00" for -0.0 and for small negative values has it.
[[gnu::always_inline]] inline char* PutFixedShort(char* at, double value, int width, int precision) {
    if (width < 1 || width > 16 || precision < 1 || precision > 8) return nullptr;
    constexpr double kScale[9] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double product = std::fabs(value) * kScale[precision];
    if (!(product < 99999999.0)) return nullptr;
    const auto whole = static_cast<std::uint32_t>(product);
    const double fraction = product - static_cast<double>(whole);
    if (!(std::fabs(fraction - 0.5) > 0x1p-20)) return nullptr;
    const std::uint64_t digits = fields::EightDigits(whole + (fraction > 0.5 ? 1u : 0u));
    const bool negative = std::signbit(value);
    char* const end = at + width;
    if (precision == 8) {
        // Below 10^8 the one digit before the point is a zero: sign or blank, "0.", the digits.
        if (11 - (negative ? 0 : 1) > width) return nullptr;
        const std::uint64_t head = (std::uint64_t{'.'} << 16 | std::uint64_t{'0'} << 8 | ' ') ^ (negative ? 0x0D : 0);
        if (width >= 11) {
            fields::Blank16(at);
            fields::Store8(end - 11, head);
        } else {
            fields::Store8(at, head >> 8);  // width 10: no sign, no blank
        }
        fields::Store8(end - 8, digits);
        return end;
    }
    // The digits before the point (bytes 0..7 - precision of `digits`), at least one, after a byte
    // for the sign; their leading zeros blanks.
    const int shown = std::max(8 - fields::LeadingZeroDigits(digits) - precision, 1);
    if (shown + 1 + precision + (negative ? 1 : 0) > width) return nullptr;
    const std::uint64_t head = fields::BlankLeading((digits << 8) | ' ', 9 - precision - shown, negative);
    // The point and the decimals, the last `precision` bytes of `digits`.
    const std::uint64_t tail = (digits >> (8 * (8 - precision)) << 8) | '.';
    // The head's 9 - precision bytes and the tail's 1 + precision end at the field's end; the tail
    // is stored last, over what the head's word holds past its bytes.
    if (width >= 10) {
        fields::Blank16(at);
        fields::Store8(end - 10, head);
    } else {
        fields::Store8(at, head >> (8 * (10 - width)));  // what is cut off is blanks
    }
    fields::Store8(end - 1 - precision, tail);
    return end;
}

// A field of either kind written the short way where it can be, else the exact way: for a writer
// that asked its line for the room of all of a row's fields at once (kFieldRoom and the width per
// field).
[[gnu::always_inline]] inline char* PutIntField(char* at, int value, int width) {
    char* end = PutIntShort(at, value, width);
    return end ? end : PutInt(at, value, width);
}
[[gnu::always_inline]] inline char* PutFixedField(char* at, double value, int width, int precision) {
    char* end = PutFixedShort(at, value, width, precision);
    return end ? end : PutFixed(at, value, width, precision);
}

// `count` fields "%<width>.<precision>f" of `values` back to back, the bytes PutFixedField gives
// them one by one: four at a time in vector registers where the processor has 256-bit vectors.
// Room as for PutFixedField, per field.
char* PutFixedFields(char* at, const double* values, int count, int width, int precision);

// Whether the cell `text` (`size` bytes, formatted for `width`) would run into the cell before it,
// whose last byte is a digit when `afterDigit`: it is longer than its width, or fills it from its
// first byte on (a digit or a sign: "0.000-300.000" reads as one number too). A cell after a blank
// or a label never does.
inline bool CellRunsIn(bool afterDigit, int width, const char* text, int size) {
    return afterDigit && width > 1 && (size > width || (size == width && text[0] != ' '));
}
// The cells of a listing row: as PutFixedField and PutFixedFields, except that a cell that would
// run into the digits of the cell before it (CellRunsIn; the byte before `at` must be readable)
// gives the listings' mark for no value, "-" right-aligned in the width, so that two cells never
// read as one number.
char* PutFixedCell(char* at, double value, int width, int precision);
char* PutFixedCells(char* at, const double* values, int count, int width, int precision);

// A whole number below 2^53 in magnitude as "%.<precision>f" gives it, without a width: its digits,
// then the point and `precision` zeros ("-0.000" for minus zero), written from `first` (room for
// 26 + precision bytes); returns the end. Null, nothing written, for any other value, which the
// caller formats the general way.
inline char* WholeFixedChars(char* first, double value, int precision) {
    // Below 2^53 the cast is exact, and gives the value back exactly when it is whole (no call to
    // trunc on every field).
    if (!(std::fabs(value) < 9007199254740992.0) || precision < 0 || precision > 30) return nullptr;
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) != value) return nullptr;
    char* p = first;
    if (whole == 0 && std::signbit(value)) *p++ = '-';
    p = std::to_chars(p, p + 24, whole).ptr;
    if (precision > 0) {
        *p++ = '.';
        for (int i = 0; i < precision; ++i) *p++ = '0';
    }
    return p;
}

// WholeFixedChars appended to `out`; false, `out` untouched, where it gives nothing.
inline bool AppendWholeFixed(std::string& out, double value, int precision) {
    char field[64];
    const char* end = WholeFixedChars(field, value, precision);
    if (!end) return false;
    out.append(field, static_cast<size_t>(end - field));
    return true;
}

// One line's text made field by field in memory that the next line reuses: a field is written in
// place, with no call into std::string per field, and the line is handed on whole (View).
class CFieldLine {
public:
    void Clear() { m_Used = 0; }
    // Inlined, so that a row's constant widths and precisions fold into the field writers.
    [[gnu::always_inline]] void Int(int value, int width) { Advance(PutIntField(FieldRoom(width), value, width)); }
    [[gnu::always_inline]] void Fixed(double value, int width, int precision) {
        Advance(PutFixedField(FieldRoom(width), value, width, precision));
    }
    // Fixed for a cell of a listing row (PutFixedCell): the mark of no value where the number
    // would run into the cell before it.
    void FixedCell(double value, int width, int precision) {
        char* at = FieldRoom(width);
        char* end = PutFixedField(at, value, width, precision);
        if (CellRunsIn(m_Used > 0 && std::isdigit(static_cast<unsigned char>(at[-1])), width, at,
                       static_cast<int>(end - at))) {
            std::memset(at, ' ', static_cast<size_t>(width - 1));
            at[width - 1] = '-';
            end = at + width;
        }
        Advance(end);
    }
    void Text(std::string_view text) { Put(text.data(), text.size()); }
    // Where `n` more bytes may be written; Advance(end) then takes those written up to `end`.
    [[gnu::always_inline]] char* Room(size_t n) {
        if (m_Used + n > m_Text.size()) [[unlikely]]
            Grow(n);
        return m_Text.data() + m_Used;
    }
    void Advance(const char* end) { m_Used = static_cast<size_t>(end - m_Text.data()); }
    void Put(const char* text, size_t n) {
        std::memcpy(Room(n), text, n);
        m_Used += n;
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    void Put(char c) {
        *Room(1) = c;
        ++m_Used;
    }
    std::string_view View() const { return {m_Text.data(), m_Used}; }
    size_t Size() const { return m_Used; }

private:
    // Where the next field goes, with room for a field of `width` (PutInt, PutFixed).
    [[gnu::always_inline]] char* FieldRoom(int width) {
        return Room(static_cast<size_t>(std::max(width, 0)) + kFieldRoom);
    }
    [[gnu::noinline]] void Grow(size_t n) { m_Text.resize(std::max(2 * m_Text.size(), m_Used + n + 256)); }
    std::string m_Text;  // its size is the room; the line is its first m_Used bytes
    size_t m_Used = 0;
};

}  // namespace vx
