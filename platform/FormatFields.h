#pragma once
// One numeric field at a time, without reading a format: the bytes vx::AppendFormat appends for
// the formats "%<width>i" and "%<width>.<precision>f" (precision up to 30), for writers of
// millions of lines that know their fields' formats; and CFieldLine, the reused memory such a
// writer makes each line in.
#include <algorithm>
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
    void Int(int value, int width) { Advance(PutInt(FieldRoom(width), value, width)); }
    void Fixed(double value, int width, int precision) { Advance(PutFixed(FieldRoom(width), value, width, precision)); }
    void Text(std::string_view text) { Put(text.data(), text.size()); }
    // Where `n` more bytes may be written; Advance(end) then takes those written up to `end`.
    char* Room(size_t n) {
        if (m_Used + n > m_Text.size()) m_Text.resize(std::max(2 * m_Text.size(), m_Used + n + 256));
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
    char* FieldRoom(int width) { return Room(static_cast<size_t>(std::max(width, 0)) + kFieldRoom); }
    std::string m_Text;  // its size is the room; the line is its first m_Used bytes
    size_t m_Used = 0;
};

}  // namespace vx
