// Attributes of any length, the named attributes (program status 197, lock status 292, last
// modification 293, exact coordinates 294, element type 309, version 312) and the rebuild of the
// name index of a base whose identifiers are MemIDs.
//
// A large attribute is stored as (link, type, value, one spare word); its value's first word is
// its own length in words, so the data end grows by value words + 3.
#include <cstring>

#include "database/Zintra.h"
#include "database/ZintraInternal.h"
#include "platform/Clock.h"

using namespace zintra_detail;

namespace {

enum AttributeError {
    kNoAttribute = -1010,
    kLargeTooLong = -1011,
    kStoredLargeTooLong = -1012,
    kLargeTypeTooHigh = -1014,
    kStoredLargeTypeTooHigh = -1015,
    kBufferTooShort = -1077,
    kAddressOutside = -1078,
    kTypeOutside = -1079,
    kDamaged = -1086,
};

constexpr long kMaxLargeWords = 5000000;

// Named attribute types and the words of their values (length word included).
enum NamedType {
    kProgramStatus = 197,
    kLockStatus = 292,
    kLastModification = 293,
    kExactNorthEast = 294,
    kElementType = 309,
    kVersion = 312
};
constexpr int kProgramFlags = 16;

// The program flags are a fixed field of 16 bytes, not a string: up to the first zero byte they
// are copied, the rest is zero, and no terminator is added (what strncpy does, said so to the
// compiler, which warns at a strncpy that may leave its target unterminated).
void CopyProgramFlags(char* to, const char* from) {
    std::size_t n = strnlen(from, kProgramFlags);
    std::memcpy(to, from, n);
    std::memset(to + n, 0, kProgramFlags - n);
}
constexpr int kStampedProgram = 2;  // the only program whose flag is read and set

struct Stamp {
    int32_t date, time;
};

Stamp Now() {
    const vx::LocalTime t = vx::GetLocalTime();
    return {t.year * 10000 + t.month * 100 + t.day, t.hour * 10000 + t.minute * 100 + t.second};
}

}  // namespace

// --- Stepping and reading

// Link, type and value length of the attribute at `address`: 0, kAddressOutside or kTypeOutside
// (neither set in the error word), or the error word of a failed read.
int CvZintra::AttributeAt(int32_t address, int32_t* link, int* type, int* length) {
    if (address < 1 || int64_t(address) + 2 > m_dataNext) return kAddressOutside;
    int32_t w[2];
    if (ReadWords(1, w, address, 2)) return m_errorWord;
    if (w[1] < 1 || w[1] > kMaxType || AttributeLength(w[1]) == 0) return kTypeOutside;
    *link = w[0];
    *type = w[1];
    *length = AttributeLength(w[1]);
    if (*length < 0) {
        if (int64_t(address) + 3 > m_dataNext) return kAddressOutside;
        if (ReadWords(1, length, address + 2, 1)) return m_errorWord;
    }
    return 0;
}

int CvZintra::QuGetNextAttrType(int mode, int* type, long* len) {
    *type = 0;
    int32_t address = 0;
    if (mode == 1 && m_head != 0)
        address = m_headImage[10];
    else if (mode == 2 && m_point != 0)
        address = m_pointImage[4];
    else if (mode == 3 && m_attr != 0) {
        if (CheckData(m_attr, 1) || ReadWords(1, &address, m_attr, 1)) return -1;
    }
    if (address == 0) return -1;
    int32_t link = 0;
    int t = 0, length = 0;
    const int status = AttributeAt(address, &link, &t, &length);
    if (status == kTypeOutside) return Refuse(kTypeOutside), -2;
    if (status != 0) return Refuse(status == kAddressOutside ? kAddressOutside : status), -1;
    m_attr = address;
    m_attrType = t;
    *type = t;
    *len = length;
    return link != 0 ? 3 : 0;
}

int CvZintra::QuFindAttrType(int mode, int type, long* len) {
    int t = 0;
    int step = QuGetNextAttrType(mode, &t, len);
    for (int64_t n = 0; step >= 0 && n <= m_dataNext / 2; ++n) {
        if (t == type) return 1;
        if (step == 0) return 0;
        step = QuGetNextAttrType(3, &t, len);
    }
    return 0;
}

int CvZintra::QuFindFixedObjAttr(int type) {
    int found = 0;
    return qugdyn(1, type, &found) == 0 && found ? 1 : 0;
}

int CvZintra::QuFindFixedPtAttr(int type) {
    int found = 0;
    return qugdyn(2, type, &found) == 0 && found ? 1 : 0;
}

int CvZintra::QuReadCurrAttr() {
    int32_t link = 0;
    int type = 0, length = 0;
    const int status = AttributeAt(m_attr, &link, &type, &length);
    if (status == kAddressOutside) return 0;
    if (status != 0) return Refuse(status), 0;
    if (length < 1 || length > kMaxValue || int64_t(m_attr) + 2 + length > m_dataNext)
        return Refuse(kBufferTooShort), 0;
    if (ReadWords(1, m_attrBuffer.data(), m_attr + 2, length)) return 0;
    m_attrType = type;
    return 1;
}

int CvZintra::QuReadPartOfCurrLargeAttr(long words, int32_t* buf) {
    int32_t link = 0;
    int type = 0, length = 0;
    const int status = AttributeAt(m_attr, &link, &type, &length);
    if (status == kAddressOutside) return 0;
    if (status != 0) return Refuse(status), 0;
    // A stored length that runs past the data end (or is no length) is read by no one.
    if (length < 1 || int64_t(m_attr) + 2 + length > m_dataNext) return Refuse(kBufferTooShort), 0;
    const long count = std::min<long>(words, length);
    if (count <= 0) return 1;
    return ReadWords(1, buf, m_attr + 2, static_cast<int>(count)) == 0 ? 1 : 0;
}

int CvZintra::QuReadCurrLargeAttr(long words, int32_t* buf) {
    int32_t link = 0;
    int type = 0, length = 0;
    const int status = AttributeAt(m_attr, &link, &type, &length);
    if (status == kAddressOutside) return 0;
    if (status != 0) return Refuse(status), 0;
    // The caller's buffer bounds the read: a longer value is refused, nothing is written.
    if (length < 1 || length > words || int64_t(m_attr) + 2 + length > m_dataNext) return Refuse(kBufferTooShort), 0;
    return ReadWords(1, buf, m_attr + 2, length) == 0 ? 1 : 0;
}

// --- Writing large attributes

int CvZintra::QlWriteLargeAttr(int owner, int type, long words, const int32_t* buf) {
    if (type > kMaxType || type < 1) return Refuse(kLargeTypeTooHigh), 0;
    if (words > kMaxLargeWords || words < 1) return Refuse(kLargeTooLong), 0;
    if (AppendAttribute(owner, type, buf, static_cast<int>(words), 1)) return 0;
    if (m_head == 0) return 1;
    m_headImage[12] = HeadStamp();
    return WriteHead() == 0 ? 1 : 0;
}

int CvZintra::QlUpdateLargeAttr(int owner, int type, long words, const int32_t* buf) {
    if (type > kMaxType || type < 1) return Refuse(kLargeTypeTooHigh), 0;
    int32_t start = 0;
    if (owner == 1 && m_head != 0) start = m_headImage[10];
    if (owner == 2 && m_point != 0) start = m_pointImage[4];
    if (owner == 3) start = m_attr;
    if (start == 0 || m_attr == 0) return Refuse(kNoAttribute), 0;
    if (words + 1 > kMaxLargeWords || words < 1) return Refuse(kLargeTooLong), 0;
    int32_t stored[3];
    if (CheckData(m_attr, 2) || ReadWords(1, stored, m_attr, 2)) return 0;
    if (stored[1] > kMaxType) return Refuse(kStoredLargeTypeTooHigh), 0;
    long old = AttributeLength(stored[1]);
    if (old < 0) {
        if (CheckData(m_attr, 3) || ReadWords(1, &stored[2], m_attr + 2, 1)) return 0;
        old = stored[2];
    }
    if (old > kMaxLargeWords) return Refuse(kStoredLargeTooLong), 0;
    // The chain whose attribute is replaced: the current object's unless a point's was asked for.
    const int chain = owner == 2 ? 2 : 1;
    if (old >= words + 1) {
        if (CheckData(m_attr, static_cast<int>(2 + words))) return 0;
        const int32_t t = type;
        if (WriteWords(1, &t, m_attr + 1, 1) || WriteWords(1, buf, m_attr + 2, static_cast<int>(words))) return 0;
        m_attrType = type;
        if (m_head == 0) return 1;
        m_headImage[12] = HeadStamp();
        return WriteHead() == 0 ? 1 : 0;
    }
    if (qusdyn(chain)) return 0;
    return QlWriteLargeAttr(chain, type, words, buf);
}

int CvZintra::QlWriteOrUpdateLargeAttr(int mode, int type, long words, const int32_t* buf) {
    if (mode > 0)
        QlWriteLargeAttr(mode, type, words, buf);
    else
        QlUpdateLargeAttr(-mode, type, words, buf);
    return 1;
}

// --- Named attributes

// Mode 0 copies `words` words of the attribute buffer into value; 1 and 2 write value as a new
// attribute of the current object or point, -1 and -2 rewrite the current attribute. 1 or 0.
int CvZintra::NamedAttribute(int mode, int type, int32_t* value, int words) {
    if (mode == 0) {
        std::copy_n(m_attrBuffer.begin(), words, value);
        return 1;
    }
    if (mode < -2 || mode > 2) return 0;
    std::copy_n(value, words, m_attrBuffer.begin());
    return qludyn(mode, type) == 0 ? 1 : 0;
}

// Walks the whole attribute chain of the current object for `type`; it becomes current and its
// value is in the attribute buffer.
int CvZintra::FindObjectAttribute(int type, bool* found) {
    *found = false;
    int state = -1, t = 0;
    if (qufdyn(1, &state, &t)) return m_errorWord;
    for (int64_t n = 0; state >= 0 && n <= m_dataNext / 2; ++n) {
        if (t == type) {
            *found = true;
            return 0;
        }
        if (state == 0) return 0;
        if (qufdyn(3, &state, &t)) return m_errorWord;
    }
    return 0;
}

int CvZintra::QuTabLockStatus(int mode, long* date, long* time, long* code) {
    int32_t v[4] = {4, static_cast<int32_t>(*date), static_cast<int32_t>(*time), static_cast<int32_t>(*code)};
    const int result = NamedAttribute(mode, kLockStatus, v, 4);
    if (mode == 0) *date = v[1], *time = v[2], *code = v[3];
    return result;
}

int CvZintra::QuTabLastModification(int mode, long* date, long* time, long* code) {
    int32_t v[4] = {4, static_cast<int32_t>(*date), static_cast<int32_t>(*time), static_cast<int32_t>(*code)};
    const int result = NamedAttribute(mode, kLastModification, v, 4);
    if (mode == 0) *date = v[1], *time = v[2], *code = v[3];
    return result;
}

int CvZintra::QuLockStatus(int mode, long* date, long* time, long* code) {
    if (m_head == 0) return 0;
    std::array<int32_t, 14> head;
    if (ReadHead(m_head, head)) return 0;
    m_headImage = head;
    const bool busy = HasBit(head[11], kStatusLocked);
    int found = 0;
    switch (mode) {
    case 1: {
        const Stamp now = Now();
        *date = now.date;
        *time = now.time;
        if (qugdyn(1, kLockStatus, &found)) return 0;
        if (!QuTabLockStatus(found ? -1 : 1, date, time, code)) return 0;
        if (!busy) m_headImage[11] = WithBit(m_headImage[11], kStatusLocked, true);
        return WriteHead() == 0 ? 1 : 0;
    }
    case -1:
        if (busy) m_headImage[11] = WithBit(m_headImage[11], kStatusLocked, false);
        return WriteHead() == 0 ? 1 : 0;
    case 0:
        if (busy && qugdyn(1, kLockStatus, &found) == 0 && found) {
            QuTabLockStatus(0, date, time, code);
            return 0;
        }
        return 1;
    default: return 0;
    }
}

int CvZintra::QuLastModification(int mode, long* date, long* time, long* code) {
    if (m_head == 0) return 0;
    int found = 0;
    if (mode == 1) {
        const Stamp now = Now();
        *date = now.date;
        *time = now.time;
        if (qugdyn(1, kLastModification, &found)) return 0;
        return QuTabLastModification(found ? -1 : 1, date, time, code);
    }
    if (mode == 0 && qugdyn(1, kLastModification, &found) == 0 && found)
        return QuTabLastModification(0, date, time, code);
    return 0;
}

int CvZintra::QuTabProgramCode(int mode, char* flags16, int* len) {
    int32_t v[5] = {5, 0, 0, 0, 0};
    char* bytes = reinterpret_cast<char*>(&v[1]);
    if (mode == 0) {
        NamedAttribute(0, kProgramStatus, v, 5);
        CopyProgramFlags(flags16, bytes);
        *len = kProgramFlags;
        return 1;
    }
    CopyProgramFlags(bytes, flags16);
    return NamedAttribute(mode, kProgramStatus, v, 5);
}

int CvZintra::QuStatusProgramDefine(int value) {
    if (m_head == 0 || ReadCurrentHead()) return 0;
    bool found = false;
    if (FindObjectAttribute(kProgramStatus, &found)) return 0;
    int32_t v[5] = {5, 0, 0, 0, 0};
    std::memset(&v[1], value & 0xFF, kProgramFlags);
    std::copy_n(v, 5, m_attrBuffer.begin());
    if (found) return qlrdyn(1, kProgramStatus) == 0 ? 1 : 0;
    qlwdyn(1, kProgramStatus);
    return 0;
}

int CvZintra::QuStatusProgramWhat(int program) {
    if (m_head == 0 || ReadCurrentHead()) return -1;
    bool found = false;
    if (FindObjectAttribute(kProgramStatus, &found) || !found || program != kStampedProgram) return -1;
    return static_cast<signed char>(reinterpret_cast<const char*>(&m_attrBuffer[1])[program]);
}

int CvZintra::QuStatusProgramMakeRead(int program) {
    if (m_head == 0 || ReadCurrentHead()) return 0;
    bool found = false;
    if (FindObjectAttribute(kProgramStatus, &found) || !found || program != kStampedProgram) return 0;
    reinterpret_cast<char*>(&m_attrBuffer[1])[program] = 1;
    return qlrdyn(1, kProgramStatus) == 0 ? 1 : 0;
}

int CvZintra::QuTabDoubleNorthEast(int mode, double* first, double* second) {
    int32_t v[4];
    std::memcpy(&v[0], first, 8);
    std::memcpy(&v[2], second, 8);
    const int result = NamedAttribute(mode, kExactNorthEast, v, 4);
    if (mode == 0) {
        std::memcpy(first, &v[0], 8);
        std::memcpy(second, &v[2], 8);
    }
    return result;
}

int CvZintra::QuAttrElementType(int mode, long* a, long* b) {
    int32_t v[3] = {3, static_cast<int32_t>(*a), static_cast<int32_t>(*b)};
    const int result = NamedAttribute(mode, kElementType, v, 3);
    if (mode == 0) *a = v[1], *b = v[2];
    return result;
}

int CvZintra::QuAttrVersion(int mode, char* version) {
    int32_t v[4] = {4, 0, 0, 0};
    char* bytes = reinterpret_cast<char*>(&v[1]);
    if (mode == 0) {
        NamedAttribute(0, kVersion, v, 4);
        std::memcpy(version, bytes, 8);
        version[8] = '\0';
        return 1;
    }
    // At most 8 bytes, and none past the end of a shorter text.
    std::strncpy(bytes, version, 8);
    return NamedAttribute(mode, kVersion, v, 4);
}

// --- Rebuilding the name index

int CvZintra::QuReIndexWMemID() {
    if (m_head == 0) return 0;
    const int32_t k1[2] = {m_headImage[0], m_head}, k2[2] = {m_headImage[1], m_head};
    if (SetKey(1, k1, true, 0) || SetKey(2, k2, true, 0)) return 0;
    if (!IsBlank(&m_headImage[2]) && SetKey(3, IdentifierKey(&m_headImage[2], m_head).data(), true, 0)) return 0;
    return 1;
}

void CvZintra::qubruk(long*, long*) {}

int CvZintra::quridx(float cellSize) {
    QuReIndex(cellSize);
    return m_errorWord;
}

int CvZintra::QuReIndex(float cellSize) {
    if (m_openState != 1) return Refuse(-1009), 0;
    int unit = m_units[2], status = 0;
    for (int reg = 1; reg <= 7; ++reg)
        if (qlindl(&unit, &reg, &status)) return 0;
    m_gridNext = 2;
    m_cellSize = cellSize;
    const float least = 999999.0f, greatest = -999999.0f;
    std::memcpy(&m_header[6], &least, 4);
    std::memcpy(&m_header[7], &least, 4);
    std::memcpy(&m_header[8], &greatest, 4);
    std::memcpy(&m_header[9], &greatest, 4);
    long what = 1, count = (m_header[0] - kDirectoryStart) / kHeadWords;
    qubruk(&what, &count);
    for (long n = 1; n <= count; ++n) {
        what = 2;
        long number = n;
        qubruk(&what, &number);
        const int32_t address = static_cast<int32_t>(498 + kHeadWords * n);
        std::array<int32_t, 14> head;
        if (ReadHead(address, head)) return 0;
        if (HasBit(head[11], kStatusDeleted)) continue;
        m_head = address;
        m_headImage = head;
        if (!QuReIndexWMemID()) return 0;
        // The extent grows by every point; every segment enters the grid.
        if (GridObject(true)) return 0;
    }
    m_point = m_attr = 0;
    return 1;
}

int CvZintra::QlTurnChar(char* buf, int start, int len, int total) {
    if (!buf || total > 100 || start < 0 || len < 0 || start + len > total) return 0;
    std::reverse(buf + start, buf + start + len);
    return 1;
}
