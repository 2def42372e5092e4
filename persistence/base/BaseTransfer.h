#pragma once
// The steps the record transfers share: which operations take the object's own last key,
// write-new-else-update with the error word checked, and whether a fixed record just read had its
// kind's stored length.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "database/StructureObjects.h"

namespace base_transfer {

using Op = CqStructure::Op;

inline bool IsWrite(int op) { return op == Op::kWrite || op == Op::kUpdate; }

// The last key is filled for the codes that name one record (get, write, update, cut, copy,
// delete); the stepping codes hold only the keys before it.
inline bool TakesLastKey(int op) {
    return op == Op::kGet || op == Op::kWrite || op == Op::kUpdate || op == Op::kCut || op == Op::kCopy ||
           op == Op::kDelete;
}

// Writes new (5); a record already there is updated (6) after the refused write's error is
// cleared. 1 written new, 2 updated, 0 neither (or the error word set).
template <class Run> int WriteNewOrUpdate(CqStructure& q, Run run) {
    q.qunerr();  // a missing record an earlier call looked for is no failure of this write
    if (run(Op::kWrite)) return q.GetErrorWord() == 0 ? 1 : 0;
    long refused = 0;
    q.quterr(&refused);
    return run(Op::kUpdate) && q.GetErrorWord() == 0 ? 2 : 0;
}

// Whether the fixed record just read had the stored length of its kind (the attribute buffer still
// holds it).
template <class Rec> bool WholeRecord(CqStructure& q) {
    return q.AttributeBuffer()[0] == static_cast<int32_t>(sizeof(Rec) / 4 + 2);
}

// Doubles as text for an extension, 16 hexadecimal digits each (their bits, so that every value,
// one that is not a number too, comes back as it was).
inline std::string HexDoubles(const std::vector<double>& values) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (double v : values) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        for (int shift = 60; shift >= 0; shift -= 4) text += kDigits[(bits >> shift) & 0xF];
    }
    return text;
}

// The doubles of such a text; false when it is not whole values of hexadecimal digits.
inline bool ParseHexDoubles(const std::string& text, std::vector<double>& values) {
    if (text.size() % 16 != 0) return false;
    for (size_t at = 0; at < text.size(); at += 16) {
        uint64_t bits = 0;
        for (size_t d = 0; d < 16; ++d) {
            const char ch = text[at + d];
            const int v = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
            if (v < 0) return false;
            bits = bits << 4 | static_cast<uint64_t>(v);
        }
        double x;
        std::memcpy(&x, &bits, 8);
        values.push_back(x);
    }
    return true;
}

}  // namespace base_transfer
