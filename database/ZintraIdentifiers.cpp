// Objects by identifier: finds and prefix steps over register 3 by text identifier and by MemID,
// objects written, read and deleted by MemID, the current object number and the large stack.
//
// Register 3 keys are (24 identifier bytes, head address with its bytes reversed) in unsigned
// byte order, so one search key serves every mode: a head word of 0 sorts before every object of
// an identifier, one of 0xFFFFFFFF after them, and the current head picks out the objects after
// (or before) the current one among equal identifiers.
#include <cstdlib>
#include <cstring>

#include "database/Zintra.h"
#include "database/ZintraInternal.h"

using namespace zintra_detail;

namespace {

constexpr int kDamaged = -1086;
constexpr int kObjectNumber = -1041;
constexpr int32_t kAfterEveryHead = -1;  // 0xFFFFFFFF: sorts after every head address
constexpr int kRoadLineKind = 9;         // kind modulo 100 of a road line
constexpr int kLargeStackEntries = 101;

std::array<int32_t, 7> SearchKey(const std::array<int32_t, 6>& id, int32_t headWord) {
    std::array<int32_t, 7> k;
    std::copy(id.begin(), id.end(), k.begin());
    k[6] = headWord;
    return k;
}

// The key word that orders `head` among equal identifiers.
int32_t HeadWord(int32_t head) { return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(head))); }

bool SamePrefix(const int32_t* a, const int32_t* b, int len) {
    len = std::clamp(len, 0, 24);
    return std::memcmp(a, b, static_cast<size_t>(len)) == 0;
}

}  // namespace

// --- Text identifiers

int CvZintra::QuFindAndReadObjectWithID(const char* id) {
    const std::array<int32_t, 6> words = IdentifierWords(id);
    std::array<int32_t, 7> out{};
    if (StepObject(3, SearchKey(words, 0).data(), true, out.data()) != 0) return 0;
    if (!std::equal(words.begin(), words.end(), out.begin())) return 0;
    if (!IsHeadAddress(KeyHead(out.data()), m_header[0])) return Refuse(kDamaged), 0;
    m_head = KeyHead(out.data());
    return ReadCurrentHead() == 0 ? 1 : 0;
}

int CvZintra::QuFindNextObjectWithPrefix(int mode, char* id, int len) {
    const std::array<int32_t, 6> words = IdentifierWords(id);
    std::array<int32_t, 7> key;
    bool forward = true;
    switch (mode) {
    case 1: key = SearchKey(words, 0); break;
    case 0:
    case 2: key = SearchKey(words, HeadWord(m_head)); break;
    case 3:
        key = SearchKey(words, HeadWord(m_head));
        forward = false;
        break;
    case 4:
        key = SearchKey(words, kAfterEveryHead);
        forward = false;
        break;
    default: return 0;
    }
    std::array<int32_t, 7> out{};
    if (StepObject(3, key.data(), forward, out.data()) != 0) return 0;
    const int32_t head = KeyHead(out.data());
    if (!IsHeadAddress(head, m_header[0])) return Refuse(kDamaged), 0;
    m_head = head;
    if (ReadCurrentHead()) return 0;
    if (!SamePrefix(out.data(), words.data(), len)) return 0;
    CopyIdentifier(out.data(), id);
    return 1;
}

int CvZintra::QuFindNumbInObjectPrefix(int mode, char* id, int len, long* number) {
    if (!QuFindNextObjectWithPrefix(mode, id, len)) return 0;
    // The characters after the prefix, read as "%ld" reads them: blanks, a sign, digits.
    char rest[25] = {};
    const int from = std::clamp(len, 0, 24);
    std::memcpy(rest, id + from, static_cast<size_t>(24 - from));
    char* end = nullptr;
    const long value = std::strtol(rest, &end, 10);
    if (end != rest) *number = value;
    return 1;
}

// Steps from `key` until an object whose kind modulo 100 is that of a road line: it becomes
// current (head read) and `id` receives its identifier. 1 found, 0 none, negative an error.
int CvZintra::StepRoadLine(std::array<int32_t, 7> key, bool forward, char* id) {
    const int count = (m_header[0] - kDirectoryStart) / kHeadWords;
    for (int step = 0; step <= count; ++step) {
        std::array<int32_t, 7> out{};
        int found = StepObject(3, key.data(), forward, out.data());
        if (found != 0) return found > 0 ? 0 : found;
        const int32_t head = KeyHead(out.data());
        if (!IsHeadAddress(head, m_header[0])) return Refuse(kDamaged);
        std::array<int32_t, 14> image;
        if (int e = ReadHead(head, image)) return e;
        if ((image[11] & 0xFF) == kRoadLineKind) {
            m_head = head;
            if (int e = ReadCurrentHead()) return e;
            CopyIdentifier(out.data(), id);
            return 1;
        }
        key = out;
    }
    return Refuse(kDamaged);
}

int CvZintra::QuFindCLID(int mode, char* id) {
    switch (mode) {
    case 0: return QuFindAndReadObjectWithID(id) && (m_headImage[11] & 0xFF) == kRoadLineKind ? 1 : 0;
    case 1:
    case 4: {
        std::array<int32_t, 6> edge;
        edge.fill(mode == 1 ? 0 : kAfterEveryHead);
        std::memset(id, 0, 25);
        return StepRoadLine(SearchKey(edge, mode == 1 ? 0 : kAfterEveryHead), mode == 1, id) > 0 ? 1 : 0;
    }
    case 2:
    case 3: {
        if (!IsHeadAddress(m_head, m_header[0])) return 0;
        std::array<int32_t, 14> image;
        if (ReadHead(m_head, image)) return 0;
        std::array<int32_t, 6> words;
        std::copy_n(image.begin() + 2, 6, words.begin());
        return StepRoadLine(SearchKey(words, HeadWord(m_head)), mode == 2, id) > 0 ? 1 : 0;
    }
    default: return 0;
    }
}

// --- MemIDs

// 1 found (current, head not read), 0 not found (the head placed as the mode says), or an error.
int CvZintra::FindMemId(int mode, const std::array<int32_t, 6>& memid, std::array<int32_t, 6>* found) {
    std::array<int32_t, 7> key;
    bool forward = true;
    switch (mode) {
    case 0:
    case 5: key = SearchKey(memid, 0); break;
    case 1: key = SearchKey({0, 0, 0, 0, 0, 0}, 0); break;
    case 2: key = SearchKey(memid, HeadWord(m_head)); break;
    case 3:
        key = SearchKey(memid, HeadWord(m_head));
        forward = false;
        break;
    case 4:
        key.fill(kAfterEveryHead);
        forward = false;
        break;
    case 6:
        key = SearchKey(memid, kAfterEveryHead);
        forward = false;
        break;
    default: return 0;
    }
    std::array<int32_t, 7> out{};
    const int step = StepObject(3, key.data(), forward, out.data());
    const int32_t head = KeyHead(out.data());
    if (step == 0 && !IsHeadAddress(head, m_header[0])) Refuse(kDamaged);
    if (step != 0 || !IsHeadAddress(head, m_header[0])) {
        if (mode == 3 || mode == 6)
            m_head = 0;
        else if (mode != 4)
            m_head = m_header[0];
        m_point = m_attr = 0;
        return step < 0 ? step : 0;
    }
    m_head = head;
    m_point = m_attr = 0;
    std::copy_n(out.begin(), 6, found->begin());
    return 1;
}

int CvZintra::QuFindMemID(int mode, char* memid) {
    std::array<int32_t, 6> found{};
    if (FindMemId(mode, MemIdWords(memid), &found) != 1) return 0;
    std::memcpy(memid, found.data(), 24);
    return 1;
}

int CvZintra::QuFindAndReadObjectWithMemID(const char* memid) {
    const std::array<int32_t, 6> sought = MemIdWords(memid);
    const int32_t head = m_head, point = m_point, attr = m_attr;
    std::array<int32_t, 6> found{};
    if (FindMemId(0, sought, &found) == 1 && found == sought && ReadCurrentHead() == 0) return 1;
    m_head = head, m_point = point, m_attr = attr;
    return 0;
}

int CvZintra::QuFindNextMemObjectWithPrefix(int mode, char* memid, int len) {
    len = std::clamp(len, 0, 24);
    std::array<int32_t, 6> copy = MemIdWords(memid);
    if (mode == 6) {
        // Greatest key with the prefix: every byte after it as high as a byte goes.
        std::array<int32_t, 6> padded;
        padded.fill(kAfterEveryHead);
        std::memcpy(padded.data(), memid, static_cast<size_t>(len));
        copy = padded;
    }
    const int32_t head = m_head, point = m_point, attr = m_attr;
    std::array<int32_t, 6> found{};
    if (FindMemId(mode, copy, &found) == 1 && SamePrefix(found.data(), copy.data(), len) && ReadCurrentHead() == 0) {
        std::memcpy(memid, found.data(), 24);
        return 1;
    }
    m_head = head, m_point = point, m_attr = attr;
    return 0;
}

// --- Objects by MemID

int CvZintra::QuSaveObjectWMemID(long code1, long code2, const char* memid, int kind) {
    return NewObject(static_cast<int32_t>(code1), static_cast<int32_t>(code2), MemIdWords(memid), kind) == 0 ? 1 : 0;
}

int CvZintra::QuUpDateObjectWMemID(long code1, long code2, const char* memid, int kind) {
    if (RewriteObject(static_cast<int32_t>(code1), static_cast<int32_t>(code2), MemIdWords(memid), kind)) return 0;
    return ReadCurrentHead() == 0 ? 1 : 0;
}

int CvZintra::QuGetObjectWMemID(long* code1, long* code2, char* memid, long* kind) {
    if (m_head == 0) return Refuse(kObjectNumber), 0;
    if (ReadCurrentHead()) return 0;
    *code1 = m_headImage[0];
    *code2 = m_headImage[1];
    std::memcpy(memid, &m_headImage[2], 24);
    *kind = qltype();
    return 1;
}

int CvZintra::QuDeleteObjectWithMemID() { return qusobj(0) == 0 ? 1 : 0; }

int CvZintra::QuDeleteObjectWOIndex() {
    if (m_head == 0) return Refuse(kObjectNumber), 0;
    std::array<int32_t, 14> head;
    if (ReadHead(m_head, head)) return 0;
    m_headImage = head;
    m_headImage[11] = WithBit(head[11], kStatusDeleted, true);
    m_headImage[12] = HeadStamp();
    if (WriteHead()) return 0;
    if (HasBit(head[11], kStatusSharing) && Unshare()) return 0;
    return 1;
}

// Reads the current head into the image and puts the point cursor on its first point.
int CvZintra::ReadCurrentHead() { return qulahp(nullptr, nullptr, nullptr, nullptr); }

// --- Current object and large stack

long CvZintra::QlGetCurrObjectNo() const {
    if (m_head < kDirectoryStart || m_head > m_header[0]) return 0;
    return (m_head - kDirectoryStart) / kHeadWords + 1;
}

int CvZintra::QlSetCurrObjectNo(long n) {
    if (n < 1 || n > (m_header[0] - kDirectoryStart) / kHeadWords + 1) return 0;
    m_head = static_cast<int32_t>(498 + kHeadWords * n);
    m_point = m_attr = 0;
    return 1;
}

int CvZintra::qubrhp(long* mode, long* end) {
    *end = 0;
    const int count = (m_header[0] - kDirectoryStart) / kHeadWords;
    for (int step = 0; step <= count; ++step) {
        int atEnd = 0;
        if (qublhp(static_cast<int>(*mode), &atEnd)) return 0;
        if (atEnd) {
            *end = 1;
            return 1;
        }
        std::array<int32_t, 14> head;
        if (ReadHead(m_head, head)) return 0;
        m_headImage = head;
        if (!HasBit(head[11], kStatusDeleted)) return 1;
        if (*mode == 1) *mode = 2;
        if (*mode == 4) *mode = 3;
    }
    return 0;
}

int CvZintra::QuSaveObjectInLargeStack(long entry) {
    if (entry < 0 || entry >= kLargeStackEntries) return 0;
    const long n = QlGetCurrObjectNo();
    if (n == 0) return 0;
    m_largeStack[static_cast<size_t>(entry)] = static_cast<int32_t>(n);
    return 1;
}

int CvZintra::QuGetObjectFromLargeStack(long entry) {
    if (entry < 0 || entry >= kLargeStackEntries) return 0;
    return QlSetCurrObjectNo(m_largeStack[static_cast<size_t>(entry)]);
}

// --- Point address

int CvZintra::QuGetPointAddress(long* addr) {
    *addr = m_point;
    return m_point >= 1 && m_point <= m_dataNext ? 1 : 0;
}

int CvZintra::QuSetPointAddress(long addr) {
    if (addr < 1 || addr > m_dataNext) return 0;
    if (ReadPoint(static_cast<int32_t>(addr))) return 0;
    return 1;
}

int CvZintra::QuAreTherePtInObj() const { return m_head != 0 && m_headImage[8] != 0 ? 1 : 0; }
