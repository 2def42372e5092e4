#include "platform/Format.h"
#include "platform/FormatFields.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <immintrin.h>
#include <string>
#include <locale.h>
#include <vector>

namespace vx {

static locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
struct CLocaleGuard {
    locale_t old;
    CLocaleGuard() : old(uselocale(CLocale())) {}
    ~CLocaleGuard() { uselocale(old); }
};

double StrToD(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

std::string FormatV(const char* fmt, va_list args) {
    if (!fmt) return {};
    CLocaleGuard guard;
    va_list copy;
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

namespace {

// One conversion of a plain format: width, precision (-1 none) and 'd', 'f' or 's', and where it
// lies in the format: its '%' and the character after its letter.
// Left unset until ReadPlain fills it: a format's conversions are read into a row of them.
struct Plain {
    int width;
    int precision;
    char kind;
    unsigned at, end;
};

// Reads the conversion after a '%' at fmt[i]; false for anything but a plain one. Moves i past it.
bool ReadPlain(const char* fmt, size_t& i, Plain& c) {
    c = Plain{0, -1, 0, 0, 0};
    while (fmt[i] >= '0' && fmt[i] <= '9') {
        if (fmt[i] == '0' && c.width == 0) return false;  // zero padding is left to printf
        c.width = c.width * 10 + (fmt[i++] - '0');
        if (c.width > 200) return false;
    }
    if (fmt[i] == '.') {
        ++i;
        c.precision = 0;
        while (fmt[i] >= '0' && fmt[i] <= '9') {
            c.precision = c.precision * 10 + (fmt[i++] - '0');
            if (c.precision > 30) return false;
        }
    }
    if ((fmt[i] == 'd' || fmt[i] == 'i') && c.precision < 0)
        c.kind = 'd';
    else if (fmt[i] == 'f' && c.precision >= 0)
        c.kind = 'f';
    else if (fmt[i] == 'l' && fmt[i + 1] == 'f' && c.precision >= 0)  // "%lf" is "%f" in printf
        c.kind = 'f', ++i;
    else if (fmt[i] == 's' && c.precision < 0)  // the bytes as they are, right-aligned to the width
        c.kind = 's';
    else
        return false;
    ++i;
    return true;
}

// The conversions of a plain format, read once; false when the format is not plain (or has more
// conversions than a result row).
constexpr int kMostPlain = 24;
bool ReadPlainFormat(const char* fmt, Plain* conversions, int* count) {
    *count = 0;
    for (size_t i = 0; fmt[i];) {
        if (fmt[i++] != '%') continue;
        const size_t at = i - 1;
        if (*count == kMostPlain || !ReadPlain(fmt, i, conversions[*count])) return false;
        conversions[*count].at = static_cast<unsigned>(at);
        conversions[*count].end = static_cast<unsigned>(i);
        ++*count;
    }
    return true;
}

// The last formats read, kept per thread: a listing writes the same row format hundreds of
// thousands of times, and reading it again each time costs as much as a few of its fields. An
// entry answers only for the same text, compared in full.
struct ReadFormat {
    std::string text;
    Plain conversions[kMostPlain];
    int count = 0;
    bool plain = false;
};

const ReadFormat& ReadPlainFormatKept(const char* fmt) {
    constexpr int kKept = 4;
    thread_local ReadFormat kept[kKept];
    thread_local int next = 0;
    for (const ReadFormat& r : kept)
        if (!r.text.empty() && std::strcmp(r.text.c_str(), fmt) == 0) return r;
    ReadFormat& r = kept[next];
    next = (next + 1) % kKept;
    r.text = fmt;
    r.plain = ReadPlainFormat(fmt, r.conversions, &r.count);
    return r;
}

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
// The bound of FixedDigits per precision, 4.6e18 / 10^precision, divided once here.
constexpr double kFixedBound[] = {4.6e18 / 1e0, 4.6e18 / 1e1, 4.6e18 / 1e2, 4.6e18 / 1e3, 4.6e18 / 1e4,
                                  4.6e18 / 1e5, 4.6e18 / 1e6, 4.6e18 / 1e7, 4.6e18 / 1e8, 4.6e18 / 1e9};

// The value rounded to `precision` decimals (up to 9) times 10^precision, the integer whose digits
// printf gives for a finite value, when it stays below 2^62: the value is m·2^e exactly, so
// m·10^precision·2^e is an integer shifted by e bits, rounded to nearest with ties to even on the
// exact remainder, as glibc rounds. False, nothing written, for any other value. The sign is not in
// it: it is the sign bit, as printf's "-0.00" for -0.0 and for small negative values has it.
bool FixedRounded(double value, int precision, std::uint64_t* result) {
    if (precision < 0 || precision > 9) return false;
    const std::uint64_t scale = kPowersOfTen[precision];
    // Nearly every field: the product in doubles, rounded once, lies within 2^-23 of the exact one
    // below 2^31, so a fraction clear of one half by more than that rounds both the same way. A
    // fraction nearer one half, a larger product, a NaN or an infinity goes the exact way below.
    if (const double product = std::fabs(value) * static_cast<double>(scale); product < 0x1p31) {
        const auto whole = static_cast<std::uint64_t>(product);
        const double fraction = product - static_cast<double>(whole);
        if (std::fabs(fraction - 0.5) > 0x1p-20) {
            *result = whole + (fraction > 0.5 ? 1 : 0);
            return true;
        }
    }
    if (!std::isfinite(value) || !(std::fabs(value) < kFixedBound[precision])) return false;
    // magnitude = mantissa · 2^-shift, from the bits (a subnormal has no hidden bit).
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) mantissa |= std::uint64_t{1} << 52;
    const int shift = biased != 0 ? 1075 - biased : 1074;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * scale;
    std::uint64_t rounded = 0;
    if (shift <= 0) {
        rounded = static_cast<std::uint64_t>(scaled << -shift);  // below 2^62 by the bound
    } else if (shift < 120) {
        const unsigned __int128 whole = scaled >> shift;
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        rounded = static_cast<std::uint64_t>(whole);
        // Without a branch: whether a field rounds up is as good as random, and a mispredicted
        // branch would cost more than the field.
        rounded += static_cast<std::uint64_t>((rest > half) | ((rest == half) & ((rounded & 1) != 0)));
    }  // else below 2^-30 of a unit in the last place: 0
    *result = rounded;
    return true;
}

// The digits of FixedRounded's integer with the point before the last `precision` of them, as
// printf writes them. `field` is scratch of at least 64 bytes; bytes past `end` may be written.
bool FixedDigits(double value, int precision, char* field, char** end) {
    std::uint64_t rounded = 0;
    if (!FixedRounded(value, precision, &rounded)) return false;
    char* p = field;
    if (std::signbit(value)) *p++ = '-';
    // The digits of the scaled integer, at least one before the point, and the point put in
    // before the last `precision` of them: no division by the scale. The copies are of a fixed
    // length, past the digits into the scratch, so that they need no call.
    char digits[48] = {};
    const int length = static_cast<int>(std::to_chars(digits, digits + 24, rounded).ptr - digits);
    const int before = length - precision;
    if (before <= 0) {
        *p++ = '0';
        if (precision > 0) {
            *p++ = '.';
            for (int k = before; k < 0; ++k) *p++ = '0';
            std::memcpy(p, digits, 24);
            p += length;
        }
    } else {
        std::memcpy(p, digits, 24);
        p += before;
        if (precision > 0) {
            *p++ = '.';
            std::memcpy(p, digits + before, 24);
            p += precision;
        }
    }
    *end = p;
    return true;
}

// The text of one AppendFormat call, gathered in a buffer of its own and appended to the string
// in one piece (or a few, for a text longer than the buffer).
class CLineBuffer {
public:
    explicit CLineBuffer(std::string& out) : m_Out(out) {}
    ~CLineBuffer() { Flush(); }
    void Put(const char* text, size_t length) {
        if (m_Used + length > sizeof m_Text) {
            Flush();
            if (length > sizeof m_Text) {
                m_Out.append(text, length);
                return;
            }
        }
        std::memcpy(m_Text + m_Used, text, length);
        m_Used += length;
    }
    // Right-aligns the text to the width with blanks, as printf does.
    void PutPadded(const char* first, const char* last, int width) {
        const size_t length = static_cast<size_t>(last - first);
        if (static_cast<int>(length) < width) {
            const size_t blanks = static_cast<size_t>(width) - length;
            if (m_Used + blanks > sizeof m_Text) Flush();
            if (blanks > sizeof m_Text) {
                m_Out.append(blanks, ' ');
            } else {
                std::memset(m_Text + m_Used, ' ', blanks);
                m_Used += blanks;
            }
        }
        Put(first, length);
    }
    void Flush() {
        m_Out.append(m_Text, m_Used);
        m_Used = 0;
    }

private:
    std::string& m_Out;
    char m_Text[512];
    size_t m_Used = 0;
};

// One "%<width>.<precision>f" field: FixedDigits, else std::to_chars: both give the exact digits
// for a precision, rounded to nearest with ties to even on the exact binary value, as glibc's printf
// does; neither reads the locale. `field` is scratch of 400 bytes.
void PutFixed(CLineBuffer& line, double value, int width, int precision, char* field) {
    char* end = nullptr;
    if (FixedDigits(value, precision, field, &end)) {
        line.PutPadded(field, end, width);
        return;
    }
    const std::to_chars_result r = std::to_chars(field, field + 400, value, std::chars_format::fixed, precision);
    if (r.ec != std::errc()) {  // a value too long for the field: printf writes it
        const std::string text = Format("%.*f", precision, value);
        line.PutPadded(text.data(), text.data() + text.size(), width);
        return;
    }
    line.PutPadded(field, r.ptr, width);
}

}  // namespace

void AppendFormatV(std::string& out, const char* fmt, va_list args) {
    if (!fmt) return;
    const ReadFormat& read = ReadPlainFormatKept(fmt);
    if (!read.plain) {
        out += FormatV(fmt, args);
        return;
    }
    // A copy: a field too long for FixedDigits and to_chars is formatted by a nested call, which
    // may take the kept entry for its own format.
    Plain conversions[kMostPlain];
    const int count = read.count;
    std::copy_n(read.conversions, count, conversions);
    char field[400];
    int next = 0;
    CLineBuffer line(out);
    // The text between the conversions, as ReadPlainFormat found them.
    size_t literal = 0;
    for (; next < count; literal = conversions[next++].end) {
        const Plain& c = conversions[next];
        line.Put(fmt + literal, c.at - literal);
        if (c.kind == 'd') {
            const std::to_chars_result r = std::to_chars(field, field + sizeof field, va_arg(args, int));
            line.PutPadded(field, r.ptr, c.width);
        } else if (c.kind == 's') {
            const char* text = va_arg(args, const char*);
            if (!text) text = "(null)";  // what glibc's printf writes
            line.PutPadded(text, text + std::strlen(text), c.width);
        } else {
            PutFixed(line, va_arg(args, double), c.width, c.precision, field);
        }
    }
    line.Put(fmt + literal, std::strlen(fmt + literal));
}

void AppendInt(std::string& out, int value, int width) {
    constexpr int kRoom = 32;  // blanks of a usual width, written ahead of the digits
    char field[kRoom + 16];
    const std::to_chars_result r = std::to_chars(field + kRoom, field + sizeof field, value);
    const auto length = static_cast<int>(r.ptr - (field + kRoom));
    const int blanks = std::max(0, width - length);
    if (blanks <= kRoom) {
        std::memset(field, ' ', kRoom);
        out.append(field + kRoom - blanks, static_cast<size_t>(blanks + length));
        return;
    }
    out.append(static_cast<size_t>(blanks), ' ');
    out.append(field + kRoom, static_cast<size_t>(length));
}

void AppendFixed(std::string& out, double value, int width, int precision) {
    // The digits go in after room for the blanks of a usual width, so that the field is appended
    // in one piece.
    constexpr int kRoom = 32;
    char field[kRoom + 400];
    char* end = nullptr;
    if (FixedDigits(value, precision, field + kRoom, &end)) {
        const auto length = static_cast<int>(end - (field + kRoom));
        const int blanks = std::max(0, width - length);
        if (blanks <= kRoom) {
            std::memset(field, ' ', kRoom);
            out.append(field + kRoom - blanks, static_cast<size_t>(blanks + length));
        } else {
            out.append(static_cast<size_t>(blanks), ' ');
            out.append(field + kRoom, static_cast<size_t>(length));
        }
        return;
    }
    CLineBuffer line(out);
    PutFixed(line, value, width, precision, field);
}

namespace {
// The decimal digits of `n` (1 for 0).
int DecimalDigits(std::uint64_t n) {
    static constexpr std::uint64_t kPowers[20] = {1,
                                                  10,
                                                  100,
                                                  1000,
                                                  10000,
                                                  100000,
                                                  1000000,
                                                  10000000,
                                                  100000000,
                                                  1000000000,
                                                  10000000000,
                                                  100000000000,
                                                  1000000000000,
                                                  10000000000000,
                                                  100000000000000,
                                                  1000000000000000,
                                                  10000000000000000,
                                                  100000000000000000,
                                                  1000000000000000000,
                                                  10000000000000000000u};
    // 1233 / 4096 is just above log10(2): the digits of the highest power of two below n, or one
    // less, which the table tells.
    const int guess = (std::bit_width(n | 1) * 1233) >> 12;
    return guess + ((n | 1) >= kPowers[guess] ? 1 : 0);
}

// Writes the `count` last decimal digits of `n` (zeros where it has fewer) right to left, ending at
// `end`, two at a time; returns what is left of `n`.
std::uint64_t PutDigitsBackwards(char* end, std::uint64_t n, int count) {
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<size_t>(n % 100) * 2;
        n /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return n;
}

// Blanks before a field of `length` in `width`; a short run is filled at a fixed length, past it
// into the room, so that it needs no call.
int PutBlanks(char* at, int width, int length) {
    constexpr int kShort = 32;
    const int blanks = std::max(0, width - length);
    if (blanks <= kShort)
        std::memset(at, ' ', kShort);
    else
        std::memset(at, ' ', static_cast<size_t>(blanks));
    return blanks;
}
}  // namespace

// The digits are written in place, right to left, where they end up: a field put together in
// scratch first and then copied would be read back just after its bytes were written one by one,
// which stalls the processor for every field.
char* PutInt(char* at, int value, int width) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                 : static_cast<std::uint64_t>(value);
    const int digits = DecimalDigits(magnitude);
    const int length = digits + (negative ? 1 : 0);
    char* p = at + PutBlanks(at, width, length);
    if (negative) *p = '-';
    PutDigitsBackwards(p + length, magnitude, digits);
    return p + length;
}

char* PutFixed(char* at, double value, int width, int precision) {
    std::uint64_t rounded = 0;
    if (FixedRounded(value, precision, &rounded)) {
        // At least one digit before the point.
        const int whole = std::max(DecimalDigits(rounded) - precision, 1);
        const bool negative = std::signbit(value);
        const int length = (negative ? 1 : 0) + whole + (precision > 0 ? precision + 1 : 0);
        char* p = at + PutBlanks(at, width, length);
        char* const end = p + length;
        *p = '-';  // the digits cover it when the value has no sign
        if (precision >= 1 && precision <= 7 && rounded < 100000000) {
            // The usual field: its digits, the point and the decimals put together in a register
            // and stored at once, with no loop whose length changes from field to field.
            const std::uint64_t digits = fields::EightDigits(static_cast<std::uint32_t>(rounded));
            const std::uint64_t head =
                (digits >> (8 * (8 - precision - whole))) & ((std::uint64_t{1} << (8 * whole)) - 1);
            const auto tail = static_cast<unsigned __int128>(digits >> (8 * (8 - precision)));
            const unsigned __int128 text =
                head | (static_cast<unsigned __int128>('.') << (8 * whole)) | (tail << (8 * (whole + 1)));
            std::memcpy(end - whole - 1 - precision, &text, sizeof text);
            return end;
        }
        std::uint64_t rest = rounded;
        if (precision > 0) {
            rest = PutDigitsBackwards(end, rest, precision);
            end[-precision - 1] = '.';
        }
        PutDigitsBackwards(end - (precision > 0 ? precision + 1 : 0), rest, whole);
        return end;
    }
    std::string text;
    AppendFixed(text, value, width, precision);
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

namespace {

// The rounding tests and digits of PutFixedShort for four values at once, lane by lane the same
// operations on the same doubles, so the same digits (fields::EightDigits of the rounded scaled
// value, one 64-bit lane each); false where any of the four is not such a field.
[[gnu::target("avx2")]] inline bool FourFixedDigits(__m256d values, int precision, __m256i& digits) {
    static constexpr double kScale[9] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d product = _mm256_mul_pd(_mm256_andnot_pd(sign, values), _mm256_set1_pd(kScale[precision]));
    const __m256d inRange = _mm256_cmp_pd(product, _mm256_set1_pd(99999999.0), _CMP_LT_OQ);
    // Truncated as the single field's conversion truncates; lanes out of range are refused below.
    const __m128i whole = _mm256_cvttpd_epi32(product);
    const __m256d fraction = _mm256_sub_pd(product, _mm256_cvtepi32_pd(whole));
    const __m256d clear = _mm256_cmp_pd(_mm256_andnot_pd(sign, _mm256_sub_pd(fraction, _mm256_set1_pd(0.5))),
                                        _mm256_set1_pd(0x1p-20), _CMP_GT_OQ);
    if (_mm256_movemask_pd(_mm256_and_pd(inRange, clear)) != 0xF) return false;
    // A lane rounding up is all ones, minus one as a whole number: subtracting it adds one.
    const __m256i up = _mm256_castpd_si256(_mm256_cmp_pd(fraction, _mm256_set1_pd(0.5), _CMP_GT_OQ));
    const __m256i n = _mm256_sub_epi64(_mm256_cvtepu32_epi64(whole), up);
    // EightDigits in each 64-bit lane: n / 10000 by the multiplier of the 32-bit division, then the
    // splits by 100 and by 10 in 32-bit and 16-bit lanes, whose products stay inside their lanes.
    const __m256i hi = _mm256_srli_epi64(_mm256_mul_epu32(n, _mm256_set1_epi64x(0xD1B71759)), 45);
    const __m256i lo = _mm256_sub_epi64(n, _mm256_mul_epu32(hi, _mm256_set1_epi64x(10000)));
    __m256i y = _mm256_or_si256(hi, _mm256_slli_epi64(lo, 32));
    __m256i z = _mm256_and_si256(_mm256_srli_epi32(_mm256_mullo_epi32(y, _mm256_set1_epi32(10486)), 20),
                                 _mm256_set1_epi32(0x7F));
    y = _mm256_or_si256(z, _mm256_slli_epi32(_mm256_sub_epi32(y, _mm256_mullo_epi32(z, _mm256_set1_epi32(100))), 16));
    z = _mm256_and_si256(_mm256_srli_epi16(_mm256_mullo_epi16(y, _mm256_set1_epi16(103)), 10), _mm256_set1_epi16(0x0F));
    y = _mm256_or_si256(z, _mm256_slli_epi16(_mm256_sub_epi16(y, _mm256_mullo_epi16(z, _mm256_set1_epi16(10))), 8));
    digits = _mm256_add_epi64(y, _mm256_set1_epi64x(0x3030303030303030));
    return true;
}

// Byte windows for the fields' prefixes: 16 bytes loaded from kUpTo + 16 - k have their first k
// bytes set, from kAt + 16 - k only byte k (k from -1 to 16).
alignas(16) constexpr unsigned char kUpTo[48] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
alignas(16) constexpr unsigned char kAt[48] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF};

// Fields of a width of 9 to 16 and 1 to 7 decimals, four at a time, each put together in a vector
// register: the digits and the point moved to their places by one byte shuffle (the same for every
// field of the run), the zeros before the point and the sign laid over it, the field stored at
// once. Where the four are not all usual fields, or a sign finds no room, a field goes the single
// way. A last group of fewer than four is filled up with zeros that are not written.
[[gnu::target("avx2")]] char* FixedFieldsInFours(char* at, const double* values, int count, int width, int precision) {
    // Byte j of a field: a blank (source byte 9) before the eight places of the digits before the
    // point, which end at width - precision - 2, then those digits (source bytes 0..7 - precision),
    // the point (byte 8), the decimals, blanks past the width. The source: the eight digits, then
    // '.', ' ' and '-'.
    const __m128i j = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const int first = width - 9, point = width - precision - 1;
    const __m128i beforePoint = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(point)), j);
    const __m128i beforeEnd = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(width)), j);
    const __m128i ahead = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(first)), j);
    __m128i order = _mm_blendv_epi8(_mm_add_epi8(j, _mm_set1_epi8(static_cast<char>(8 - width))),
                                    _mm_sub_epi8(j, _mm_set1_epi8(static_cast<char>(first))), beforePoint);
    order = _mm_blendv_epi8(_mm_set1_epi8(9), order, _mm_andnot_si128(ahead, beforeEnd));
    order = _mm_blendv_epi8(order, _mm_set1_epi8(8), _mm_cmpeq_epi8(j, _mm_set1_epi8(static_cast<char>(point))));
    const __m128i blanks = _mm_set1_epi8(' ');
    const __m128i dashes = _mm_set1_epi8('-');
    const __m128i extras = _mm_cvtsi64_si128(static_cast<long long>('.' | ' ' << 8 | '-' << 16));
    const __m128i extrasHigh = _mm_slli_si128(extras, 8);
    const int mostZeros = 7 - precision;  // all but the last digit before the point
    for (int i = 0; i < count; i += 4) {
        const int lanes = std::min(count - i, 4);
        // Whole groups and pairs load as they are; a masked load costs more where it can be helped.
        __m256d four;
        if (lanes == 4) {
            four = _mm256_loadu_pd(values + i);
        } else if (lanes == 2) {
            four = _mm256_zextpd128_pd256(_mm_loadu_pd(values + i));
        } else {
            const __m256i kept = _mm256_cmpgt_epi64(_mm256_set1_epi64x(lanes), _mm256_setr_epi64x(0, 1, 2, 3));
            four = _mm256_maskload_pd(values + i, kept);
        }
        __m256i digits;
        if (!FourFixedDigits(four, precision, digits)) {
            for (int k = i; k < i + lanes; ++k) at = PutFixedField(at, values[k], width, precision);
            continue;
        }
        // The digits stay in registers: bit 8k + b of `nonZero` says whether digit b of field k is
        // not a zero (the top digit's bit set, so that a count of leading zeros stops at seven),
        // bit k of `negative` gives field k's sign bit.
        const unsigned nonZero =
            ~static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(digits, _mm256_set1_epi8('0')))) |
            0x80808080u;
        const auto negative = static_cast<unsigned>(_mm256_movemask_pd(four));
        const __m128i low = _mm256_castsi256_si128(digits), high = _mm256_extracti128_si256(digits, 1);
        const __m128i sources[4] = {_mm_unpacklo_epi64(low, extras), _mm_unpackhi_epi64(low, extrasHigh),
                                    _mm_unpacklo_epi64(high, extras), _mm_unpackhi_epi64(high, extrasHigh)};
        for (int k = 0; k < lanes; ++k) {
            const bool minus = ((negative >> k) & 1) != 0;
            const int zeros = std::min(std::countr_zero(nonZero >> (8 * k)), mostZeros);
            const int prefix = first + zeros;  // blanks, the sign's place the last of them
            if (minus && prefix < 1) {
                at = vx::PutFixed(at, values[i + k], width, precision);
                continue;
            }
            __m128i field = _mm_shuffle_epi8(sources[k], order);
            field =
                _mm_blendv_epi8(field, blanks, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kUpTo + 16 - prefix)));
            const __m128i sign = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kAt + 17 - prefix)),
                                               _mm_set1_epi8(minus ? -1 : 0));
            field = _mm_blendv_epi8(field, dashes, sign);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), field);
            at += width;
        }
    }
    return at;
}

}  // namespace

char* PutFixedFields(char* at, const double* values, int count, int width, int precision) {
    static const bool kVectors = __builtin_cpu_supports("avx2");
    if (kVectors && width >= 9 && width <= 16 && precision >= 1 && precision <= 7)
        return FixedFieldsInFours(at, values, count, width, precision);
    for (int i = 0; i < count; ++i) at = PutFixedField(at, values[i], width, precision);
    return at;
}

char* PutFixedCell(char* at, double value, int width, int precision) {
    char* end = PutFixedField(at, value, width, precision);
    if (!CellRunsIn(std::isdigit(static_cast<unsigned char>(at[-1])) != 0, width, at, static_cast<int>(end - at)))
        return end;
    std::memset(at, ' ', static_cast<size_t>(width - 1));
    at[width - 1] = '-';
    return at + width;
}

char* PutFixedCells(char* at, const double* values, int count, int width, int precision) {
    char* end = PutFixedFields(at, values, count, width, precision);
    // The fields fit as long as the row has their widths and none starts with a digit after the
    // digit before it; else they are written again one by one.
    bool fit = end - at == static_cast<std::ptrdiff_t>(count) * width;
    for (int k = 0; fit && k < count; ++k)
        fit = !CellRunsIn(std::isdigit(static_cast<unsigned char>(at[k * width - 1])) != 0, width, at + k * width, width);
    if (fit) return end;
    for (int k = 0; k < count; ++k) at = PutFixedCell(at, values[k], width, precision);
    return at;
}

void AppendFormat(std::string& out, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    AppendFormatV(out, fmt, args);
    va_end(args);
}

// A plain format (whole numbers and fixed decimals) takes AppendFormat's path, which gives
// printf's bytes without printf's cost; a short label or cell is formatted in place.
std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s;
    AppendFormatV(s, fmt, args);
    va_end(args);
    return s;
}

namespace {

// One floating-point conversion of a listing row, `text` as printf gives it for `width`: "-" in
// the width where the number would run into the text already in `out`.
void PutCell(std::string& out, int width, const std::string& text) {
    if (CellRunsIn(!out.empty() && std::isdigit(static_cast<unsigned char>(out.back())), width, text.data(),
                   static_cast<int>(text.size())))
        out += std::string(static_cast<size_t>(width - 1), ' ') + "-";
    else
        out += text;
}

void AppendFormatCellsV(std::string& out, const char* fmt, va_list args) {
    for (const char* p = fmt; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        // A conversion: flags, width, precision, length, then its letter.
        const char* start = p++;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        int width = 0;
        bool starWidth = false;
        if (*p == '*') {
            starWidth = true;
            ++p;
        }
        while (std::isdigit(static_cast<unsigned char>(*p))) width = width * 10 + (*p++ - '0');
        bool starPrecision = false;
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                starPrecision = true;
                ++p;
            }
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        }
        int longs = 0;
        while (*p == 'l' || *p == 'h' || *p == 'z') longs += *p++ == 'l' ? 1 : 0;
        const char conv = *p ? *p++ : '\0';
        const std::string spec(start, p);
        const int w = starWidth ? va_arg(args, int) : width;
        const int pr = starPrecision ? va_arg(args, int) : 0;
        auto formatted = [&](auto value) {
            if (starWidth && starPrecision) return Format(spec.c_str(), w, pr, value);
            if (starWidth) return Format(spec.c_str(), w, value);
            if (starPrecision) return Format(spec.c_str(), pr, value);
            return Format(spec.c_str(), value);
        };
        switch (conv) {
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
            PutCell(out, w, formatted(va_arg(args, double)));
            break;
        case 'd': case 'i': case 'c':
            out += longs ? formatted(va_arg(args, long)) : formatted(va_arg(args, int));
            break;
        case 'u': case 'x': case 'X': case 'o':
            out += longs ? formatted(va_arg(args, unsigned long)) : formatted(va_arg(args, unsigned));
            break;
        case 's': {
            const char* text = va_arg(args, const char*);
            out += formatted(text ? text : "(null)");
            break;
        }
        default:
            out += spec;
            break;
        }
    }
}

}  // namespace

void AppendFormatCells(std::string& out, const char* fmt, ...) {
    if (!fmt) return;
    va_list args;
    va_start(args, fmt);
    AppendFormatCellsV(out, fmt, args);
    va_end(args);
}

std::string FormatCells(const char* fmt, ...) {
    std::string s;
    if (!fmt) return s;
    va_list args;
    va_start(args, fmt);
    AppendFormatCellsV(s, fmt, args);
    va_end(args);
    return s;
}

std::string FormatCell(const char* fmt, double value, const std::string& after) {
    std::string out = after;
    AppendFormatCells(out, fmt, value);
    return out.substr(after.size());
}

}  // namespace vx
