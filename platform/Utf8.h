#pragma once
// UTF-8 text helpers. Names and titles are cut to a number of characters, never bytes, so that a cut
// never splits a character (Norwegian letters take two bytes).
#include <string>

namespace vx {

// The first `count` characters of a UTF-8 text (the whole text when it is shorter).
inline std::string FirstChars(const std::string& text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == count) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

// The longest start of a UTF-8 text that fits `bytes` bytes without splitting a character: a name
// cut to its field stays valid UTF-8, so it is written and read back as it is held.
inline std::string FirstBytes(const std::string& text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace vx
