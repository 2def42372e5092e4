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

}  // namespace vx
