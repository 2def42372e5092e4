#pragma once
// One numeric field at a time, without reading a format: the bytes vx::AppendFormat appends for
// the formats "%<width>i" and "%<width>.<precision>f" (precision up to 30), for writers of
// millions of lines that know their fields' formats.
#include <algorithm>
#include <cstdarg>
#include <cstddef>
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

// One line of fields, kept from line to line so that its room is allocated once.
class CFieldLine {
public:
    void Clear() { m_Used = 0; }
    void Int(int value, int width) { m_Used = static_cast<size_t>(PutInt(Room(width), value, width) - m_Text.data()); }
    void Fixed(double value, int width, int precision) {
        m_Used = static_cast<size_t>(PutFixed(Room(width), value, width, precision) - m_Text.data());
    }
    void Text(std::string_view text) {
        char* at = Room(static_cast<int>(text.size()));
        std::copy(text.begin(), text.end(), at);
        m_Used += text.size();
    }
    std::string_view View() const { return {m_Text.data(), m_Used}; }

private:
    // Where the next field goes, with room for a field of `width`.
    char* Room(int width) {
        const size_t need = m_Used + static_cast<size_t>(std::max(width, 0)) + kFieldRoom;
        if (need > m_Text.size()) m_Text.resize(std::max(need, 2 * m_Text.size()));
        return m_Text.data() + m_Used;
    }
    std::string m_Text;
    size_t m_Used = 0;
};

}  // namespace vx
