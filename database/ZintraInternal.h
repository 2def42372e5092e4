#pragma once
// Helpers shared by the source files of the base handle (never included outside database/): the
// directory's geometry, the status bits of a head and the register 3 key of an identifier.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "database/Storage.h"

namespace zintra_detail {

constexpr int kDirectoryStart = 512;
constexpr int kHeadWords = 14;
constexpr int kMaxValue = 1024;
constexpr int kMaxType = 1024;
constexpr int kShareType = 20;  // an attribute naming an object that shares the point chain
constexpr int kStatusDeleted = 2, kStatusLocked = 1, kStatusSharing = 4;

inline float AsFloat(int32_t w) {
    float f;
    std::memcpy(&f, &w, 4);
    return f;
}

inline int32_t AsWord(double v) {
    float f = static_cast<float>(v);
    int32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

// A caller's identifier as 24 blank-padded characters in 6 words.
inline std::array<int32_t, 6> IdentifierWords(const char* id) {
    char c[24];
    std::memset(c, ' ', sizeof c);
    for (size_t i = 0; id && i < 24 && id[i] != '\0'; ++i) c[i] = id[i];
    std::array<int32_t, 6> w;
    std::memcpy(w.data(), c, 24);
    return w;
}

inline bool IsBlank(const int32_t* id) {
    for (int i = 0; i < 6; ++i)
        if (id[i] != 0x20202020) return false;
    return true;
}

inline void CopyIdentifier(const int32_t* words, char* out) {
    if (!out) return;
    std::memcpy(out, words, 24);
    out[24] = '\0';
}

// The register 3 key: 24 characters, then the head address with its bytes reversed so that a
// byte comparison orders equal identifiers by head address.
inline std::array<int32_t, 7> IdentifierKey(const int32_t* id, int32_t head) {
    std::array<int32_t, 7> k;
    std::copy_n(id, 6, k.begin());
    k[6] = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(head)));
    return k;
}

inline int StatusByte(int32_t word11) { return (static_cast<uint32_t>(word11) >> 24) & 0xFF; }
inline int32_t WithStatus(int32_t word11, int status) {
    return static_cast<int32_t>((static_cast<uint32_t>(word11) & 0x00FFFFFFu) | (uint32_t(status & 0xFF) << 24));
}
inline bool HasBit(int32_t word11, int bit) { return (StatusByte(word11) >> (bit - 1)) & 1; }
inline int32_t WithBit(int32_t word11, int bit, bool on) {
    int s = StatusByte(word11);
    s = on ? s | (1 << (bit - 1)) : s & ~(1 << (bit - 1));
    return WithStatus(word11, s);
}

inline bool IsSearchEnd(int status) {
    return status == kStorageNotOpen || status == kStorageKeyNotFound || status == kStorageBeforeFirst ||
           status == kStorageAfterLast || status == kStoragePositionLost;
}

// Whether `head` (from an index key) is a head address of the directory.
inline bool IsHeadAddress(int32_t head, int32_t end) {
    return head >= kDirectoryStart && (head - kDirectoryStart) % kHeadWords == 0 && head + kHeadWords <= end;
}

// A MemID as 24 raw bytes in 6 words (zero bytes included).
inline std::array<int32_t, 6> MemIdWords(const char* memid) {
    std::array<int32_t, 6> w{};
    if (memid) std::memcpy(w.data(), memid, 24);
    return w;
}

// The head address a register 3 key names.
inline int32_t KeyHead(const int32_t* key) {
    return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(key[6])));
}

}  // namespace zintra_detail
