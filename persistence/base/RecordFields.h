#pragma once
// Fields of a base record at byte offsets: the records are plain byte blocks laid out as the base
// stores them, so values go in and out through memcpy (no alignment or aliasing assumptions), and
// a text field holds whole characters and its zero byte.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/TextFile.h"
#include "platform/Utf8.h"

namespace base_record {

template <class T> void Put(void* rec, int offset, T value) {
    std::memcpy(static_cast<char*>(rec) + offset, &value, sizeof value);
}

template <class T> T Get(const void* rec, int offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(rec) + offset, sizeof value);
    return value;
}

// The text as its field of n bytes holds it: whole characters within n - 1 bytes and the zero byte.
inline void PutText(void* rec, int offset, size_t n, const std::string& text) {
    const std::string cut = vx::FirstBytes(text, n - 1);
    std::memset(static_cast<char*>(rec) + offset, 0, n);
    std::memcpy(static_cast<char*>(rec) + offset, cut.data(), cut.size());
}

// The text of a field of n bytes: false when it has no zero byte. Not UTF-8: Windows-1252.
inline bool GetText(const void* rec, int offset, size_t n, std::string& text) {
    const char* p = static_cast<const char*>(rec) + offset;
    const size_t len = strnlen(p, n);
    if (len == n) return false;
    text.assign(p, len);
    if (!vx::IsValidUtf8(text)) text = vx::Cp1252ToUtf8(text);
    return true;
}

// The key mask of a scan: the first n keys fixed, the others free.
inline void Masked(int n, int (&mask)[10]) {
    std::fill(std::begin(mask), std::end(mask), 0);
    for (int i = 0; i < n; ++i) mask[i] = 1;
}

}  // namespace base_record
