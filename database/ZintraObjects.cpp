// Objects of a base: the directory of heads, the name-index keys, points and attributes, and the
// cursors that step through them.
//
// Invariants every routine keeps (and checks where it reads them from the file):
// 1. Object n has its head at .GDH word 498 + 14n, below the directory end (header word 0);
//    objects are never removed, a deleted one has status bit 2 (0x02 in byte 3 of word 11).
// 2. A live object has keys (code 1, head) in register 1, (code 2, head) in register 2 and, with
//    a non-blank identifier, (identifier, head with its bytes reversed) in register 3; a deleted
//    one has none (qulnob, qureob, qusobj).
// 3. Every address of a point or an attribute lies between 1 and the next free word of .GDD,
//    with its whole record below it; a chain visits no more records than .GDD can hold. A walk
//    that breaks either rule stops with -1086 (CheckData and the walks' step limits).
// 4. New points and attributes always go to the next free word, which only grows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

#include "database/Storage.h"
#include "database/Zintra.h"
#include "database/ZintraInternal.h"

using namespace zintra_detail;

namespace {

// Negative results of the routines below. Callers that join several checks with || return
// m_errorWord afterwards, so a refusal has to leave its code there as well as hand it back.
enum ObjectError {
    kNotOpen = -1010,  // also: an owner without attributes
    kValueTooLong = -1011,
    kStoredTooLong = -1012,
    kTypeTooHigh = -1014,
    kStoredTypeTooHigh = -1015,
    kKey1Missing = -1021,
    kKey2Missing = -1022,
    kKey3Missing = -1023,
    kNoOrigin = -1032,
    kObjectNumber = -1041,
    kBeyondDirectory = -1042,
    kDeleted = -1043,
    kChainLost = -1051,
    kReadType = -1076,
    kReadLength = -1077,
    kReadAddress = -1078,
    kReadTable = -1079,
    kDamaged = -1086,
    kShareTooMany = -2022,
    kShareNumber = -2024,
    kShareMissing = -2025,
    kNoSharedPoints = -2027,
    kShareNoAttribute = -2028,
    kNoFirstPoint = -3002,
    kNoRunPoint = -3003,
    kNoNextPoint = -3004,
    kNoCurrentPoint = -3005,
    kNoLastPoint = -3006,
    kNoPreviousPoint = -3008,
    kNoPointBefore = -3009,
    kNoPointToRewrite = -3010,
    kNoPointToAppend = -3012,
    kNoPointToWrite = -3016,
};

// A point record is north, east and height as floats, the address of the next point (0 at the end)
// and the address of the first attribute of the point. The link is therefore always at address + 3
// and the attribute at address + 4.
constexpr int kPointWords = 5;
constexpr int kAttributeRead = 64;  // words an attribute is read with at once (qugdyn)
// ShareEnds compares the number of named objects with this before it writes to any of their heads.
constexpr int kMaxSharing = 24;

// Attribute value lengths in words by type (1 to 361; -1 variable), as runs of equal lengths:
// (first type, last type, words). Keep in type order.
struct LengthRun {
    // A words value of -1 means that the first word of the stored value gives the length and
    // counts itself: a stored 5 stands for four words of content.
    short first, last, words;
};
// A type outside every run would keep length 0, which qlwdyn and ReadAttribute refuse with
// kReadTable, so a new run must join its neighbours without a gap. The last run also sets the size
// of the look-up table.
constexpr LengthRun kLengthRuns[] = {
    {1, 1, 1},      {2, 2, 2},      {3, 3, 10},     {4, 4, -1},     {5, 5, 7},     {6, 8, 1},      {9, 9, 7},
    {10, 10, 4},    {11, 11, 2},    {12, 12, 6},    {13, 13, 12},   {14, 18, 1},   {19, 19, 7},    {20, 20, 1},
    {21, 21, 5},    {22, 23, 1},    {24, 24, 4},    {25, 25, 6},    {26, 27, 1},   {28, 28, 2},    {29, 29, 1},
    {30, 30, 2},    {31, 31, 20},   {32, 32, 6},    {33, 33, 1},    {34, 35, 6},   {36, 37, 1},    {38, 38, 2},
    {39, 39, 5},    {40, 40, 6},    {41, 42, 3},    {43, 43, 16},   {44, 45, 1},   {46, 47, 4},    {48, 48, 1},
    {49, 49, 6},    {50, 50, 1},    {51, 51, 3},    {52, 52, 25},   {53, 53, 1},   {54, 54, 3},    {55, 55, 4},
    {56, 56, 3},    {57, 58, 6},    {59, 59, 4},    {60, 60, 5},    {61, 61, 3},   {62, 62, 7},    {63, 63, 3},
    {64, 64, 2},    {65, 65, 7},    {66, 66, 2},    {67, 67, 1},    {68, 68, 3},   {69, 69, 2},    {70, 73, 1},
    {74, 74, 3},    {75, 75, 1},    {76, 76, 8},    {77, 77, 1},    {78, 79, 20},  {80, 80, 4},    {81, 82, 1},
    {83, 83, 6},    {84, 84, 8},    {85, 85, 20},   {86, 86, 1},    {87, 87, 25},  {88, 88, 7},    {89, 89, 1},
    {90, 90, 2},    {91, 93, 1},    {94, 94, 3},    {95, 95, 1},    {96, 96, 7},   {97, 97, 2},    {98, 99, 1},
    {100, 100, 5},  {101, 103, 1},  {104, 105, 20}, {106, 106, 5},  {107, 109, 1}, {110, 110, 5},  {111, 112, 20},
    {113, 113, 1},  {114, 114, 4},  {115, 116, 1},  {117, 117, 3},  {118, 118, 5}, {119, 119, 9},  {120, 120, 4},
    {121, 121, 6},  {122, 122, 2},  {123, 125, 1},  {126, 126, 6},  {127, 127, 8}, {128, 129, 5},  {130, 131, 25},
    {132, 132, 20}, {133, 177, -1}, {178, 178, 2},  {179, 179, -1}, {180, 180, 5}, {181, 182, 2},  {183, 183, 6},
    {184, 184, 5},  {185, 185, 4},  {186, 188, 1},  {189, 189, 4},  {190, 193, 1}, {194, 293, -1}, {294, 294, 4},
    {295, 361, -1},
};

}  // namespace

// The runs spread over one entry per type, so that a look-up costs no walk.
constexpr int kLastTableType = kLengthRuns[std::size(kLengthRuns) - 1].last;
// Indexed by the type itself, hence one entry more than the last type. Entry 0 stays 0, as no type
// 0 exists.
constexpr auto kLengthTable = [] {
    std::array<short, kLastTableType + 1> table{};
    for (const LengthRun& r : kLengthRuns)
        for (int t = r.first; t <= r.last; ++t) table[static_cast<size_t>(t)] = r.words;
    return table;
}();

// Gives 0 for a type the table does not know and -1 for a variable one: type 3 gives 10, type 133
// gives -1, type 400 gives 0. Callers must sort out both special results before they use the
// number as a count.
int CvZintra::AttributeLength(int type) {
    return type >= 1 && type <= kLastTableType ? kLengthTable[static_cast<size_t>(type)] : 0;
}

// --- Word access of the base files (0 .GDH, 1 .GDD, 2 .GDN, 3 .GDI); 0 or the error word

int CvZintra::ReadWords(int file, int32_t* words, int32_t address, int count) {
    // The storage calls take their arguments by address, so the unit number is copied into a local
    // first.
    int unit = m_units[static_cast<size_t>(file)];
    int status = qlearn(&unit, words, &address, &count);
    // The error word is preferred to the plain status when one is set. With none set, the status
    // itself goes out, so a failed read does not look like 0 here.
    return status == 0 ? 0 : (m_errorWord ? m_errorWord : status);
}

int CvZintra::WriteWords(int file, const int32_t* words, int32_t address, int count) {
    int unit = m_units[static_cast<size_t>(file)];
    int status = qlrirn(&unit, words, &address, &count);
    return status == 0 ? 0 : (m_errorWord ? m_errorWord : status);
}

// Tests that a record of the given size starts at word 1 or later and ends below the next free
// word. With m_dataNext = 100 a five-word point may start at 95 (95 + 5 = 100) but not at 96. The
// sum is made in 64 bits because a damaged link can lie close to the int32 limit.
int CvZintra::CheckData(int32_t address, int words) {
    if (address >= 1 && int64_t(address) + words <= m_dataNext) return 0;
    return Refuse(kDamaged);
}

int CvZintra::ReadHead(int32_t address, std::array<int32_t, 14>& head) {
    // An address counts as a head only if it lies on the 14-word grid of the directory and the
    // whole head ends at or below the directory end. A link or key that points into the middle of
    // a head is caught here.
    if (address < kDirectoryStart || (address - kDirectoryStart) % kHeadWords != 0 ||
        address + kHeadWords > m_header[0]) {
        return Refuse(kDamaged);
    }
    return ReadWords(0, head.data(), address, kHeadWords);
}

// Writes all 14 words of the image over the head m_head names, so the image must have been read
// for that same head. qugtsh and qublhp move m_head without reading; qulahp brings the image into
// step.
int CvZintra::WriteHead() { return WriteWords(0, m_headImage.data(), m_head, kHeadWords); }

// Enters or withdraws one key. The head address is part of the key, so the data entered with it is
// just two zero words, and `missing` matters only for a withdrawal.
int CvZintra::SetKey(int reg, const int32_t* key, bool enter, int missing) {
    int unit = m_units[2], status = 0;
    const int32_t none[2] = {0, 0};
    int layer = enter ? qlrirc(&unit, &reg, key, none, &status) : qleldi(&unit, &reg, key, &status);
    if (layer == kStorageOk) return 0;
    // A key that should be there but is not means that register and head disagree. The caller's
    // own code then tells which of the three registers it was.
    if (!enter && layer == kStorageKeyNotFound) {
        qugerr(missing);
        return missing;
    }
    return m_errorWord ? m_errorWord : layer;
}

// --- The object cursor

int CvZintra::qugtsh(int n) {
    // Positions by number without reading: m_headImage still belongs to the former object until
    // qulahp is called. A refused number leaves the cursor where it was.
    if (n <= 0) return Refuse(kObjectNumber);
    // Object 1 has its head at word 512 and object 3 at 498 + 42 = 540. The product is made in 64
    // bits, so a huge number fails the directory test below instead of wrapping round.
    const int64_t address = 498 + int64_t(kHeadWords) * n;
    if (address + kHeadWords > m_header[0]) return Refuse(kBeyondDirectory);
    m_head = static_cast<int32_t>(address);
    m_point = 0;
    m_attr = 0;
    return 0;
}

// Unlike qugtsh this reads the head and refuses a deleted object. The cursor and the image change
// only after every test has passed, so a refusal leaves the former object current.
int CvZintra::qugthp(int n) {
    if (n <= 0) return Refuse(kObjectNumber);
    const int64_t address = 498 + int64_t(kHeadWords) * n;
    if (address + kHeadWords > m_header[0]) return Refuse(kBeyondDirectory);
    std::array<int32_t, 14> head;
    if (int e = ReadHead(static_cast<int32_t>(address), head)) return e;
    if (HasBit(head[11], kStatusDeleted)) return Refuse(kDeleted);
    m_head = static_cast<int32_t>(address);
    m_headImage = head;
    m_point = 0;
    m_attr = 0;
    return 0;
}

// Counts deleted objects too, since their heads stay in the directory; the result is also the
// highest valid object number.
int CvZintra::quanhp(int* count) const {
    *count = (m_header[0] - kDirectoryStart) / kHeadWords;
    return 0;
}

// Steps through the directory by position: mode 1 first, 2 next, 3 previous, 4 last, and another
// mode keeps the place. Deleted heads are not skipped and the head is not read, so qulahp has to
// follow before the image is used.
int CvZintra::qublhp(int mode, int* end) {
    *end = 0;
    // Address of the last head. If it falls below the directory start there are no objects: end is
    // set and the cursor stays as it was.
    const int32_t last = m_header[0] - kHeadWords;
    if (last < kDirectoryStart) {
        *end = 1;
        return 0;
    }
    switch (mode) {
    case 1: m_head = kDirectoryStart; break;
    case 2:
        // Without a current object a step forward begins at the first head, so a loop can use mode
        // 2 alone until end becomes 1. On the last head the cursor stays put and only end is set.
        if (m_head == 0)
            m_head = kDirectoryStart;
        else if (m_head < last)
            m_head += kHeadWords;
        else
            *end = 1;
        break;
    case 3:
        // With no current object m_head is 0, so this step also lands on the first head and
        // reports the end.
        if (m_head > kDirectoryStart)
            m_head -= kHeadWords;
        else
            m_head = kDirectoryStart, *end = 1;
        break;
    case 4: m_head = last; break;
    default: break;
    }
    // The point and attribute positions belonged to the object just left and would otherwise be
    // used with the new one.
    m_point = 0;
    m_attr = 0;
    return 0;
}

// Reads the head at the cursor, fills the image and makes the first point current. It does not
// refuse deleted objects, so a caller walking with qublhp has to look at the status bit, for
// instance with qlstat(23).
int CvZintra::qulahp(int* code1, int* code2, char* identifier, int* kind) {
    if (m_head == 0) return Refuse(kObjectNumber);
    std::array<int32_t, 14> head;
    if (int e = ReadHead(m_head, head)) return e;
    // Must come before qltype below, which takes the kind from the image and not from this local
    // copy.
    m_headImage = head;
    if (code1) *code1 = head[0];
    if (code2) *code2 = head[1];
    CopyIdentifier(&head[2], identifier);
    if (kind) *kind = qltype();
    m_point = 0;
    m_attr = 0;
    // An object with points gets its first one as the current point, so quhnpk or qunxpk can
    // follow directly. Without points m_point stays 0.
    if (head[8] != 0) return ReadPoint(head[8]);
    return 0;
}

int CvZintra::qulnob(int code1, int code2, const char* identifier, int kind) {
    return NewObject(code1, code2, IdentifierWords(identifier), kind);
}

// Builds a head at the directory end, enters its keys and moves the directory end last. Until that
// move the new address lies outside the directory, and a failure on the way leaves the object
// count unchanged. The new object becomes current, with empty point and attribute chains.
int CvZintra::NewObject(int32_t code1, int32_t code2, const std::array<int32_t, 6>& id, int kind) {
    const int32_t address = m_header[0];
    std::array<int32_t, 14> head{};
    head[0] = code1;
    head[1] = code2;
    std::copy(id.begin(), id.end(), head.begin() + 2);
    // The kind is split in decimal, not in binary: 1234 is stored as 34 in byte 1 and 12 in byte
    // 2, and qltype joins them again. The status byte above them starts at zero.
    head[11] = (kind % 100 & 0xFF) | ((kind / 100 & 0xFF) << 8);
    head[12] = HeadStamp();
    if (WriteWords(0, head.data(), address, kHeadWords)) return m_errorWord;
    // The head address as second key word keeps objects with equal codes apart and leads a search
    // straight back to the head.
    const int32_t k1[2] = {code1, address}, k2[2] = {code2, address};
    if (SetKey(1, k1, true, 0) || SetKey(2, k2, true, 0)) return m_errorWord;
    // A blank identifier gets no key in register 3, so qunxid and qufsid do not meet such an
    // object.
    if (!IsBlank(id.data()) && SetKey(3, IdentifierKey(id.data(), address).data(), true, 0)) return m_errorWord;
    m_header[0] += kHeadWords;
    m_head = address;
    m_headImage = head;
    m_point = 0;
    m_attr = 0;
    return 0;
}

int CvZintra::qureob(int code1, int code2, const char* identifier, int kind) {
    return RewriteObject(code1, code2, IdentifierWords(identifier), kind);
}

// Changes codes, identifier and kind of the current object. The old values come from the file,
// since the keys to withdraw must match what was entered; a key whose value does not change is
// left alone.
int CvZintra::RewriteObject(int32_t code1, int32_t code2, const std::array<int32_t, 6>& id, int kind) {
    if (m_head == 0) return Refuse(kObjectNumber);
    std::array<int32_t, 14> old;
    if (int e = ReadHead(m_head, old)) return e;
    // Starting from the old head keeps the words not set below, among them the point chain ends
    // and the first attribute.
    std::array<int32_t, 14> head = old;
    if (code1 != old[0]) {
        const int32_t from[2] = {old[0], m_head}, to[2] = {code1, m_head};
        // The old key goes out before the new one goes in. If the old one is missing the routine
        // stops there, and no second key for this head is entered.
        if (SetKey(1, from, false, kKey1Missing) || SetKey(1, to, true, 0)) return m_errorWord;
    }
    if (code2 != old[1]) {
        const int32_t from[2] = {old[1], m_head}, to[2] = {code2, m_head};
        if (SetKey(2, from, false, kKey2Missing) || SetKey(2, to, true, 0)) return m_errorWord;
    }
    if (!std::equal(id.begin(), id.end(), old.begin() + 2)) {
        // A blank old identifier was never entered, so trying to withdraw it would end in
        // kKey3Missing for a sound object.
        if (!IsBlank(&old[2]) && SetKey(3, IdentifierKey(&old[2], m_head).data(), false, kKey3Missing))
            return m_errorWord;
        if (!IsBlank(id.data()) && SetKey(3, IdentifierKey(id.data(), m_head).data(), true, 0)) return m_errorWord;
    }
    head[0] = code1;
    head[1] = code2;
    std::copy(id.begin(), id.end(), head.begin() + 2);
    // The upper half of the word, which holds the status byte, is kept and only the two kind bytes
    // are replaced. Kind 305 puts 0x0305 into the lower half.
    head[11] = static_cast<int32_t>((static_cast<uint32_t>(old[11]) & 0xFFFF0000u) | (kind % 100 & 0xFF) |
                                    ((kind / 100 & 0xFF) << 8));
    head[12] = HeadStamp();
    m_headImage = head;
    return WriteHead();
}

// Deletes the current object by withdrawing its keys and setting the status bit; the head keeps
// its place, so the numbers of other objects do not shift. With mode 1 its points are first added
// to the free chain.
int CvZintra::qusobj(int mode) {
    if (m_head == 0) return Refuse(kObjectNumber);
    std::array<int32_t, 14> head;
    if (int e = ReadHead(m_head, head)) return e;
    m_headImage = head;
    const bool sharing = HasBit(head[11], kStatusSharing);
    // Points another object still uses are not free.
    if (mode == 1 && head[8] != 0 && !sharing) {
        // The free chain is joined end to end: the link word of its last point gets the first
        // point of this object. If the last free point is at 200, word 203 is written. An empty
        // free chain simply starts with this object's first point.
        if (m_freeLast != 0) {
            if (CheckData(m_freeLast, kPointWords) || WriteWords(1, &head[8], m_freeLast + 3, 1)) return m_errorWord;
        } else {
            m_freeFirst = head[8];
        }
        m_freeLast = head[9];
    }
    if (WithdrawFromGrid()) return m_errorWord;
    const int32_t k1[2] = {head[0], m_head}, k2[2] = {head[1], m_head};
    if (SetKey(1, k1, false, kKey1Missing) || SetKey(2, k2, false, kKey2Missing)) return m_errorWord;
    if (!IsBlank(&head[2]) && SetKey(3, IdentifierKey(&head[2], m_head).data(), false, kKey3Missing))
        return m_errorWord;
    // The keys are gone before the bit is written, so a head marked deleted has none left in the
    // registers.
    m_headImage[11] = WithBit(head[11], kStatusDeleted, true);
    m_headImage[12] = HeadStamp();
    if (WriteHead()) return m_errorWord;
    // Comes last because Unshare still needs m_head and the attribute chain in the image, both of
    // which survive the deletion.
    return sharing ? Unshare() : 0;
}

// Takes one step in a register: without a key to its last entry, otherwise forward or backward
// from the key. The result is 0 for a hit, 1 at the end of the register and an error code
// otherwise. The data is dropped because the head address is in outKey.
int CvZintra::StepObject(int reg, const int32_t* key, bool forward, int32_t* outKey) {
    int unit = m_units[2], status = 0, length = 0;
    int32_t data[2];
    int layer = key == nullptr ? qlasrc(&unit, &reg, outKey, data, &length, &status)
                : forward      ? qlxsrc(&unit, &reg, key, outKey, data, &length, &status)
                               : qlrvrc(&unit, &reg, key, outKey, data, &length, &status);
    if (layer == kStorageOk) return 0;
    if (IsSearchEnd(layer)) return 1;
    return m_errorWord ? m_errorWord : layer;
}

// Steps forward by identifier. Mode 1 starts at the given identifier, another mode goes on from
// the current object, whose identifier the caller hands back as it was delivered. On a hit the
// identifier is replaced, end becomes 0 and the object is read.
int CvZintra::qunxid(char* identifier, int mode, int* end) {
    *end = -1;
    std::array<int32_t, 6> id = IdentifierWords(identifier);
    // Head 0 sorts before the real heads of the same identifier, so mode 1 also finds the first of
    // several objects with equal names. With m_head in the key the search goes on from exactly the
    // current one of them.
    std::array<int32_t, 7> key = IdentifierKey(id.data(), mode == 1 ? 0 : m_head), out{};
    int found = StepObject(3, key.data(), true, out.data());
    // Running out of entries is no error: the result is 0 and end keeps its -1.
    if (found != 0) return found > 0 ? 0 : found;
    // Undoes the byte order used in register 3: head 540 is 0x0000021C and stands in the key as
    // 0x1C020000.
    const int32_t head = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(out[6])));
    // Tested before the identifier and the cursor change, so a damaged key leaves both as they
    // were.
    if (!IsHeadAddress(head, m_header[0])) return Refuse(kDamaged);
    CopyIdentifier(out.data(), identifier);
    m_head = head;
    *end = 0;
    // Only the side effects are wanted here: the head image is filled and the first point becomes
    // current.
    return qulahp(nullptr, nullptr, nullptr, nullptr);
}

// The backward counterpart of qunxid. Mode 1 takes the last entry of the register, mode 2 starts
// behind the objects of the given identifier, and another mode goes back from the current object.
int CvZintra::qufsid(char* identifier, int mode, int* end) {
    *end = -1;
    std::array<int32_t, 6> id = IdentifierWords(identifier);
    std::array<int32_t, 7> key = IdentifierKey(id.data(), m_head), out{};
    if (mode == 2) key[6] = -1;  // after every head of the identifier
    int found = StepObject(3, mode == 1 ? nullptr : key.data(), false, out.data());
    if (found != 0) return found > 0 ? 0 : found;
    const int32_t head = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(out[6])));
    if (!IsHeadAddress(head, m_header[0])) return Refuse(kDamaged);
    CopyIdentifier(out.data(), identifier);
    m_head = head;
    *end = 0;
    return qulahp(nullptr, nullptr, nullptr, nullptr);
}

// Steps through the objects in the order of the second code, and by head address among equal
// codes. The caller passes the code delivered last. Only the cursor moves, so qulahp must be
// called before the image is used.
int CvZintra::qunxtt(int* code, int mode, int* end) {
    *end = -1;
    const int32_t key[2] = {*code, mode == 1 ? 0 : m_head};
    int32_t out[2] = {0, 0};
    int found = StepObject(2, key, true, out);
    if (found != 0) return found > 0 ? 0 : found;
    if (!IsHeadAddress(out[1], m_header[0])) return Refuse(kDamaged);
    *code = out[0];
    m_head = out[1];
    m_point = 0;
    m_attr = 0;
    *end = 0;
    return 0;
}

// Reverses the split made when the head was written: bytes 34 and 12 give 34 + 100 * 12 = 1234.
int CvZintra::qltype() const {
    const uint32_t w = static_cast<uint32_t>(m_headImage[11]);
    return static_cast<int>(w & 0xFF) + 100 * static_cast<int>((w >> 8) & 0xFF);
}

// Works on the image alone; a change reaches the file with the next WriteHead. Operations 2 to 7
// set bits 1 to 6, 12 to 17 clear them and 22 to 27 test them, so bit 2 is set by 3, cleared by 13
// and tested by 23. Operation 0 clears the status and 1 renews the stamp.
int CvZintra::qlstat(int op) {
    int32_t& w = m_headImage[11];
    if (op == 0)
        w = WithStatus(w, 0);
    else if (op == 1)
        m_headImage[12] = HeadStamp();
    else if (op >= 2 && op <= 7)
        w = WithBit(w, op - 1, true);
    else if (op >= 12 && op <= 17)
        w = WithBit(w, op - 11, false);
    else if (op >= 22 && op <= 27)
        return HasBit(w, op - 21) ? 1 : 0;
    return 0;
}

// Mode 1 sets the lock bit and mode 2 clears it. The whole image is written at once, which also
// saves earlier changes made through qlstat.
int CvZintra::quskff(int mode) {
    if (m_head == 0) return Refuse(kObjectNumber);
    if (mode != 1 && mode != 2) return 0;
    m_headImage[11] = WithBit(m_headImage[11], kStatusLocked, mode == 1);
    return WriteHead();
}

// Bits are counted from 1 at the low end, so bit 2 of 0x02 is 1. A number outside the byte reads
// as 0.
int CvZintra::qlrbt1(unsigned char byte, int bit) { return bit >= 1 && bit <= 8 ? (byte >> (bit - 1)) & 1 : 0; }

// A bit number outside 1 to 8 leaves the byte unchanged.
void CvZintra::qlwbt1(unsigned char* byte, int bit, int value) {
    if (bit < 1 || bit > 8) return;
    *byte = static_cast<unsigned char>(value ? *byte | (1u << (bit - 1)) : *byte & ~(1u << (bit - 1)));
}

// The shift is made unsigned so that bit 32, the sign bit, reads as 1 and not as a negative
// number.
int CvZintra::qlrbit(int32_t word, int bit) {
    return bit >= 1 && bit <= 32 ? static_cast<int>((static_cast<uint32_t>(word) >> (bit - 1)) & 1u) : 0;
}

void CvZintra::qlsbit(int32_t* word, int bit, int value) {
    if (bit < 1 || bit > 32) return;
    uint32_t w = static_cast<uint32_t>(*word), m = 1u << (bit - 1);
    *word = static_cast<int32_t>(value ? w | m : w & ~m);
}

// Shifts left for a positive count and right for a negative one, filling with zeros: -1 shifted by
// -28 gives 15. Counts of 32 or more are answered with 0 beforehand because the language leaves
// such shifts undefined.
int32_t CvZintra::qlishft(int32_t value, int shift) {
    const uint32_t v = static_cast<uint32_t>(value);
    if (shift >= 32 || shift <= -32) return 0;
    return static_cast<int32_t>(shift >= 0 ? v << shift : v >> -shift);
}

// --- Points

int CvZintra::ReadPoint(int32_t address) {
    if (int e = CheckData(address, kPointWords)) return e;
    std::array<int32_t, 5> p;
    if (int e = ReadWords(1, p.data(), address, kPointWords)) return e;
    // The cursor and image move together, and only after a complete read. The attribute position
    // is dropped because it may belong to the point just left.
    m_point = address;
    m_pointImage = p;
    m_attr = 0;
    return 0;
}

namespace {

// The coordinates are relative to the origin kept by quboff. A null target is skipped, so a caller
// may ask for some of the values.
void Deliver(const std::array<int32_t, 5>& p, double* north, double* east, double* height) {
    if (north) *north = AsFloat(p[0]);
    if (east) *east = AsFloat(p[1]);
    if (height) *height = AsFloat(p[2]);
}

}  // namespace

// The point before `address` in the current object's chain (0 when it is the first), found by
// walking the chain: the word below a point may be an attribute's value, never a sure link.
int CvZintra::PointBefore(int32_t address, int32_t* previous) {
    int32_t p = m_headImage[8], before = 0;
    // No more five-word points than this fit below the next free word, so a longer walk means that
    // the links run in a circle.
    const int64_t limit = m_dataNext / kPointWords + 1;
    for (int64_t step = 0; p != 0; ++step) {
        if (step > limit || CheckData(p, kPointWords)) return Refuse(kDamaged);
        if (p == address) {
            *previous = before;
            return 0;
        }
        // The chain ends at the last point named in the head even if that point still has a link.
        // qurepk leaves such a link behind when an object is rewritten with fewer points.
        if (p == m_headImage[9]) break;
        int32_t next = 0;
        if (int e = ReadWords(1, &next, p + 3, 1)) return e;
        before = p;
        p = next;
    }
    // The chain ended without meeting the address, so the point does not belong to the current
    // object.
    return Refuse(kChainLost);
}

// Writes four words and leaves the fifth alone, so a point keeps its attributes when its
// coordinates are replaced.
int CvZintra::WritePointAt(int32_t address, double north, double east, double height, int32_t next) {
    const int32_t words[4] = {AsWord(north), AsWord(east), AsWord(height), next};
    if (WriteWords(1, words, address, 4)) return m_errorWord;
    qukmix(north, east);
    return 0;
}

// Writes a point without attributes at the data end and makes it current. Callers that need the
// former current point must save its address before the call.
int CvZintra::NewPoint(double north, double east, double height, int32_t next, int32_t* address) {
    // The next free word must itself stay within int32 after the point is added.
    if (m_dataNext > INT32_MAX - kPointWords) return Refuse(kDamaged);
    const int32_t words[5] = {AsWord(north), AsWord(east), AsWord(height), next, 0};
    if (WriteWords(1, words, m_dataNext, kPointWords)) return m_errorWord;
    *address = m_dataNext;
    // Moves only after the record is on file, and has to move before ReadPoint below, whose range
    // check would refuse a point that is not yet under the data end.
    m_dataNext += kPointWords;
    qukmix(north, east);
    return ReadPoint(*address);
}

// Mode 1 starts a new chain; another mode puts the point behind the current one. The new point has
// no link and becomes the last, so points that followed the current one drop out of the chain.
int CvZintra::qulnpk(int mode, double north, double east, double height) {
    if (m_head == 0) return Refuse(kObjectNumber);
    if (mode != 1 && m_point == 0) return Refuse(kNoPreviousPoint);
    // Saved now because NewPoint makes the new point current.
    const int32_t previous = mode == 1 ? 0 : m_point;
    int32_t address = 0;
    if (NewPoint(north, east, height, 0, &address)) return m_errorWord;
    // The former point is linked only once the new record exists, so the chain does not name an
    // unwritten place.
    if (previous != 0 && WriteWords(1, &address, previous + 3, 1)) return m_errorWord;
    if (mode == 1) m_headImage[8] = address;
    m_headImage[9] = address;
    return WriteHead();
}

// Goes to the first point. In the forward walk end is 1 together with the last point, not one call
// later; a further qunxpk is then refused with kNoNextPoint.
int CvZintra::qufipk(double* north, double* east, double* height, int* end) {
    *end = 0;
    const int32_t first = m_head ? m_headImage[8] : 0;
    if (first == 0) return Refuse(kNoFirstPoint);
    if (int e = ReadPoint(first)) return e;
    Deliver(m_pointImage, north, east, height);
    *end = m_pointImage[3] == 0 || first == m_headImage[9] ? 1 : 0;
    return 0;
}

int CvZintra::qunxpk(double* north, double* east, double* height, int* end) {
    *end = 0;
    // The head's last point stops the walk as well as a zero link, since a last point may still
    // carry an old link.
    if (m_point == 0 || m_pointImage[3] == 0 || m_point == m_headImage[9]) return Refuse(kNoNextPoint);
    if (int e = ReadPoint(m_pointImage[3])) return e;
    Deliver(m_pointImage, north, east, height);
    *end = m_pointImage[3] == 0 || m_point == m_headImage[9] ? 1 : 0;
    return 0;
}

// Starts the backward walk, where end means that the delivered point is the first of the chain. It
// is 1 here only for an object with a single point.
int CvZintra::qufspk(double* north, double* east, double* height, int* end) {
    *end = 0;
    const int32_t last = m_head ? m_headImage[9] : 0;
    if (last == 0) return Refuse(kNoLastPoint);
    if (int e = ReadPoint(last)) return e;
    Deliver(m_pointImage, north, east, height);
    *end = last == m_headImage[8] ? 1 : 0;
    return 0;
}

// Points have no backward link, so each call walks the chain from its start. A full backward pass
// over a long chain therefore costs far more than a forward one.
int CvZintra::quprpk(double* north, double* east, double* height, int* end) {
    *end = 0;
    int32_t previous = 0;
    if (m_point == 0) return Refuse(kNoPointBefore);
    if (int e = PointBefore(m_point, &previous)) return e;
    if (previous == 0) return Refuse(kNoPointBefore);
    if (int e = ReadPoint(previous)) return e;
    Deliver(m_pointImage, north, east, height);
    *end = previous == m_headImage[8] ? 1 : 0;
    return 0;
}

// Reads the point afresh from the file, which also drops the attribute position.
int CvZintra::quhnpk(double* north, double* east, double* height) {
    if (m_point == 0) return Refuse(kNoCurrentPoint);
    if (int e = ReadPoint(m_point)) return e;
    Deliver(m_pointImage, north, east, height);
    return 0;
}

int CvZintra::qufpkr(double* north, double* east, double* height, int* end) {
    *end = 0;
    // The current point must lie on the run before its last point.
    const int32_t last = m_gridEntry != 0 && m_gridImage[2] == m_head ? m_gridImage[1] : 0;
    // A grid entry that belongs to another object gives last = 0 and counts as no run. On a valid
    // run the walk stops at the run's last point, even where the object's chain goes on.
    if (m_point == 0 || last == 0 || m_point == last || m_pointImage[3] == 0 || m_point == m_headImage[9])
        return Refuse(kNoRunPoint);
    if (int e = ReadPoint(m_pointImage[3])) return e;
    Deliver(m_pointImage, north, east, height);
    *end = m_point == last ? 1 : 0;
    return 0;
}

// Rewrites the points in place, one per call: a mode other than 0 starts at the first point and 0
// goes on. The last point in the head follows each write. Rewriting three points with two leaves a
// chain of two; with five, three records are reused and two new ones are added.
int CvZintra::qurepk(int mode, double north, double east, double height) {
    if (m_head == 0) return Refuse(kObjectNumber);
    if (mode != 0) {
        // The old last point must be noted before the end of this routine overwrites word 9, as it
        // marks where the reusable records stop.
        m_rewriteLast = m_headImage[9];
        // An object without points gets a new chain. The zero in m_rewriteLast makes the following
        // calls with mode 0 append.
        if (m_headImage[8] == 0) {
            m_rewriteLast = 0;
            return qulnpk(1, north, east, height);
        }
        // ReadPoint has to run first: it sets m_point and the link that is then written back
        // unchanged.
        if (ReadPoint(m_headImage[8]) || WritePointAt(m_point, north, east, height, m_pointImage[3]))
            return m_errorWord;
    } else if (m_point == 0)
        return Refuse(kNoPointToAppend);
    else if (m_rewriteLast == 0 || m_point == m_rewriteLast) {
        // Past the old last point: the chain grows.
        m_rewriteLast = 0;
        // NewPoint moves m_point, so the address of the point to be linked is kept here.
        const int32_t previous = m_point;
        int32_t address = 0;
        if (NewPoint(north, east, height, 0, &address) || WriteWords(1, &address, previous + 3, 1)) return m_errorWord;
    } else {
        const int32_t next = m_pointImage[3];
        if (next == 0) return Refuse(kNoPointToRewrite);
        if (ReadPoint(next) || WritePointAt(m_point, north, east, height, m_pointImage[3])) return m_errorWord;
    }
    // After each branch m_point is the point just written, and the chain is cut there until the
    // next call.
    m_headImage[9] = m_point;
    return WriteHead();
}

// Replaces the coordinates of the current point and reads it again so that the image agrees with
// the file. Its links stay, its attribute position is dropped and the object's stamp is renewed.
int CvZintra::quwrpk(double north, double east, double height) {
    if (m_point == 0) return Refuse(kNoPointToWrite);
    if (WritePointAt(m_point, north, east, height, m_pointImage[3]) || ReadPoint(m_point)) return m_errorWord;
    m_headImage[12] = HeadStamp();
    return WriteHead();
}

// Inserts a point before the current one and makes the new point current. The predecessor has to
// be found by a walk through the chain.
int CvZintra::quspui(double north, double east, double height) {
    if (m_point == 0) return Refuse(kNoPointBefore);
    int32_t previous = 0, address = 0;
    const int32_t current = m_point;
    if (PointBefore(current, &previous) || NewPoint(north, east, height, current, &address)) return m_errorWord;
    // With a predecessor only its link changes. The chain ends stay the same, so neither this head
    // nor those of sharing objects need writing.
    if (previous != 0) return WriteWords(1, &address, previous + 3, 1);
    m_headImage[8] = address;
    if (WriteHead()) return m_errorWord;
    // Sharing objects hold their own copies of the chain ends, which must follow when the first
    // point changes.
    return HasBit(m_headImage[11], kStatusSharing) ? ShareEnds() : 0;
}

// Takes the current point out of the chain; its record stays in .GDD without a link to it. The
// point after it becomes current, or the one before it if it was the last.
int CvZintra::qudpui() {
    if (m_point == 0) return Refuse(kNoCurrentPoint);
    int32_t previous = 0;
    if (PointBefore(m_point, &previous)) return m_errorWord;
    const bool last = m_point == m_headImage[9];
    // The link of the last point is not passed on, since it may lead to points no longer in the
    // chain.
    const int32_t next = last ? 0 : m_pointImage[3];
    const int32_t first0 = m_headImage[8], last0 = m_headImage[9];
    if (previous == 0)
        m_headImage[8] = next;
    else if (WriteWords(1, &next, previous + 3, 1))
        return m_errorWord;
    if (last) m_headImage[9] = previous;
    // An object without a first point must not keep a last one, as other routines test the two
    // words separately.
    if (m_headImage[8] == 0) m_headImage[9] = 0;
    if (WriteHead()) return m_errorWord;
    m_point = 0;
    const int32_t now = next != 0 ? next : previous;
    if (now != 0 && ReadPoint(now)) return m_errorWord;
    // Removing a point from the middle leaves both ends as they were, so the sharing objects need
    // no update.
    const bool moved = first0 != m_headImage[8] || last0 != m_headImage[9];
    return moved && HasBit(m_headImage[11], kStatusSharing) ? ShareEnds() : 0;
}

// Mode 1 sets the sharing bit, 2 clears it and 3 asks for it. An object without points has nothing
// to share and gives -2.
int CvZintra::qumufl(int mode) {
    if (m_head == 0 || m_headImage[8] == 0) return -2;
    if (mode == 3) return HasBit(m_headImage[11], kStatusSharing) ? 1 : 0;
    if (mode != 1 && mode != 2) return 0;
    m_headImage[11] = WithBit(m_headImage[11], kStatusSharing, mode == 1);
    return WriteHead();
}

// Gives every object named by the current object's type-20 attributes its first and last point.
int CvZintra::ShareEnds() {
    if (m_head == 0 || m_headImage[8] == 0) return Refuse(kNoSharedPoints);
    std::vector<int32_t> named;
    int32_t a = m_headImage[10];
    // An attribute takes at least the two words for link and type, which bounds the number of
    // records .GDD can hold.
    const int64_t limit = m_dataNext / 2 + 1;
    for (int64_t step = 0; a != 0; ++step) {
        int32_t w[3];
        if (step > limit || CheckData(a, 2)) return Refuse(kDamaged);
        if (ReadWords(1, w, a, 2)) return m_errorWord;
        if (w[1] == kShareType) {
            // The one-word value of this type is the number of an object, not the address of its
            // head.
            if (CheckData(a, 3) || ReadWords(1, &w[2], a + 2, 1)) return m_errorWord;
            named.push_back(w[2]);
        }
        a = w[0];
    }
    // Both refusals come before the first write, so too many names or none at all leave every head
    // untouched.
    if (named.size() > kMaxSharing) return Refuse(kShareTooMany);
    if (named.empty()) return Refuse(kShareNoAttribute);
    for (int32_t n : named) {
        const int64_t head = 498 + int64_t(kHeadWords) * n;
        if (n <= 0 || head + kHeadWords > m_header[0]) return Refuse(kShareNumber);
        // Copies words 8 and 9, the first and last point, in one write. For object 3 with its head
        // at 540 these are words 548 and 549. The head is changed in the file only.
        if (WriteWords(0, &m_headImage[8], static_cast<int32_t>(head) + 8, 2)) return m_errorWord;
    }
    return 0;
}

// After the current object (sharing points) was deleted: each object it names loses the type-20
// attribute naming it, and its sharing bit when no such attribute remains.
int CvZintra::Unshare() {
    // The reverse of the head address formula: 540 gives (540 - 498) / 14 = 3. The other objects
    // name this one by that number.
    const int32_t self = (m_head - 498) / kHeadWords;
    const int64_t limit = m_dataNext / 2 + 1;
    std::vector<int32_t> named;
    int32_t a = m_headImage[10];
    for (int64_t step = 0; a != 0; ++step) {
        int32_t w[3];
        if (step > limit || CheckData(a, 3)) return Refuse(kDamaged);
        if (ReadWords(1, w, a, 3)) return m_errorWord;
        if (w[1] == kShareType) named.push_back(w[2]);
        a = w[0];
    }
    // The names were gathered beforehand, so this loop can change the chains of other objects
    // without disturbing the walk through its own.
    for (int32_t n : named) {
        const int64_t at = 498 + int64_t(kHeadWords) * n;
        if (n <= 0 || at + kHeadWords > m_header[0]) return Refuse(kShareNumber);
        std::array<int32_t, 14> head;
        if (ReadHead(static_cast<int32_t>(at), head)) return m_errorWord;
        int32_t previous = 0, p = head[10];
        bool removed = false, others = false;
        for (int64_t step = 0; p != 0; ++step) {
            int32_t w[3];
            if (step > limit || CheckData(p, 3)) return Refuse(kDamaged);
            if (ReadWords(1, w, p, 3)) return m_errorWord;
            // Only the first attribute naming this object is taken out. A second one would count
            // among the others and keep the sharing bit set.
            if (w[1] == kShareType && w[2] == self && !removed) {
                removed = true;
                // Taking out the first record changes the head's word 10, which is written after
                // the walk; further along the link of the predecessor is changed at once.
                // `previous` stays put because the removed record is no longer in the chain.
                if (previous == 0)
                    head[10] = w[0];
                else if (WriteWords(1, &w[0], previous, 1))
                    return m_errorWord;
            } else {
                if (w[1] == kShareType) others = true;
                previous = p;
            }
            p = w[0];
        }
        // Sharing has to be recorded on both sides; a named object that does not name this one
        // back is refused.
        if (!removed) return Refuse(kShareMissing);
        if (!others) head[11] = WithBit(head[11], kStatusSharing, false);
        // Written directly from the local copy, because m_headImage still holds the deleted
        // object.
        if (WriteWords(0, head.data(), static_cast<int32_t>(at), kHeadWords)) return m_errorWord;
    }
    return 0;
}

// --- Coordinates

int CvZintra::quboff(double north, double east, double* relNorth, double* relEast) {
    double origin[2];
    // The first point ever converted fixes the origin for the whole base. It must not move
    // afterwards, as stored points are relative to it. A north of 5432100 gives an origin of
    // 5431000 and a relative value of 1100.
    if (m_header[5] == 0) {
        // Whole kilometres, one below: the first point lies 1 to 2 km from the origin.
        origin[0] = std::trunc(north / 1000.0) * 1000.0 - 1000.0;
        origin[1] = std::trunc(east / 1000.0) * 1000.0 - 1000.0;
        // Each double takes two header words, 1 and 2 for north and 3 and 4 for east. Copying
        // bytes avoids treating int32 words as a double in place.
        std::memcpy(&m_header[1], &origin[0], 8);
        std::memcpy(&m_header[3], &origin[1], 8);
        m_header[5] = 1;
    }
    std::memcpy(&origin[0], &m_header[1], 8);
    std::memcpy(&origin[1], &m_header[3], 8);
    *relNorth = north - origin[0];
    *relEast = east - origin[1];
    return 0;
}

// Delivers the origin in full coordinates but the limits relative to it, as qukmix keeps them.
// qufrtf turns the limits into full coordinates.
int CvZintra::qugoff(double* north0, double* east0, double* minNorth, double* minEast, double* maxNorth,
                     double* maxEast, double* cellSize) {
    if (m_header[5] == 0) return Refuse(kNoOrigin);
    std::memcpy(north0, &m_header[1], 8);
    std::memcpy(east0, &m_header[3], 8);
    *minNorth = AsFloat(m_header[6]);
    *minEast = AsFloat(m_header[7]);
    *maxNorth = AsFloat(m_header[8]);
    *maxEast = AsFloat(m_header[9]);
    *cellSize = m_cellSize;
    return 0;
}

// The reverse of quboff; it relies on the origin that quboff has put into the header.
void CvZintra::qufrtf(double relNorth, double relEast, double* north, double* east) const {
    double n0, e0;
    std::memcpy(&n0, &m_header[1], 8);
    std::memcpy(&e0, &m_header[3], 8);
    *north = relNorth + n0;
    *east = relEast + e0;
}

// Widens the limits of the base for each point written. They do not shrink when points are moved
// or removed, so they enclose the points but need not fit them closely.
void CvZintra::qukmix(double relNorth, double relEast) {
    // Rounded to float before comparing, so that the value tested is the one that is stored.
    const float n = static_cast<float>(relNorth), e = static_cast<float>(relEast);
    if (n < AsFloat(m_header[6])) m_header[6] = AsWord(n);
    if (e < AsFloat(m_header[7])) m_header[7] = AsWord(e);
    if (n > AsFloat(m_header[8])) m_header[8] = AsWord(n);
    if (e > AsFloat(m_header[9])) m_header[9] = AsWord(e);
}

// --- Attributes

// The first attribute of the owner (1 the current object, 2 the current point) and the word that
// holds it.
int CvZintra::AttributeOwner(int owner, int32_t* first, int32_t* ownerWord) {
    // Both answers come from the images and not from the file, so the object or point must have
    // been read and not merely positioned on.
    if (owner == 1 && m_head != 0) {
        *first = m_headImage[10];
        *ownerWord = m_head + 10;
        return 0;
    }
    if (owner == 2 && m_point != 0) {
        *first = m_pointImage[4];
        *ownerWord = -(m_point + 4);  // negative: a word of .GDD
        return 0;
    }
    return Refuse(kNotOpen);
}

// Appends the value that stands in m_attrBuffer. For a variable type the caller must have put the
// total length, counting the length word itself, into its first word.
int CvZintra::qlwdyn(int owner, int type) {
    if (type > kMaxType || type < 1) return Refuse(kTypeTooHigh);
    int length = AttributeLength(type);
    if (length == 0) return Refuse(kReadTable);
    if (length < 0) length = m_attrBuffer[0];
    if (length < 1 || length > kMaxValue) return Refuse(kValueTooLong);
    return AppendAttribute(owner, type, m_attrBuffer.data(), length, 0);
}

// Writes (0, type, value, `spare` zero words) at the data end and links it at the end of the
// owner's chain (owner 3: after the attribute written last). The record is whole before any link
// names it, so a failure leaves the chain as it was.
int CvZintra::AppendAttribute(int owner, int type, const int32_t* value, int words, int spare) {
    int32_t first = 0, ownerWord = 0, last = 0;
    // Owner 3 goes on directly behind the attribute written last and saves the walk to the chain
    // end, which helps when many attributes are added in a row.
    if (owner == 3) {
        if (m_attrWritten == 0) return Refuse(kNotOpen);
        last = m_attrWritten;
    } else {
        if (AttributeOwner(owner, &first, &ownerWord)) return m_errorWord;
        const int64_t limit = m_dataNext / 2 + 1;
        for (int32_t a = first, step = 0; a != 0; ++step) {
            if (step > limit || CheckData(a, 2)) return Refuse(kDamaged);
            // Remembered before the link is followed: for a chain 100, 140, 0 the walk ends with
            // last = 140.
            last = a;
            if (ReadWords(1, &a, a, 1)) return m_errorWord;
        }
    }
    const int64_t total = int64_t(2) + words + spare;
    if (int64_t(m_dataNext) + total > INT32_MAX) return Refuse(kDamaged);
    const int32_t address = m_dataNext;
    const int32_t lead[2] = {0, type}, zero = 0;
    if (WriteWords(1, lead, address, 2) || WriteWords(1, value, address + 2, words)) return m_errorWord;
    for (int i = 0; i < spare; ++i)
        if (WriteWords(1, &zero, address + 2 + words + i, 1)) return m_errorWord;
    // The data end covers the record, spare words included, before the chain names it, so a walk
    // that follows the new link passes its range check.
    m_dataNext = static_cast<int32_t>(m_dataNext + total);
    // The link goes into the last record if there is one. Otherwise the owner had no attributes,
    // and its own first-attribute word is set both in the image and in the file.
    if (last != 0) {
        if (WriteWords(1, &address, last, 1)) return m_errorWord;
    } else if (owner == 1) {
        m_headImage[10] = address;
        if (WriteHead()) return m_errorWord;
    } else {
        m_pointImage[4] = address;
        if (WriteWords(1, &address, m_point + 4, 1)) return m_errorWord;
    }
    m_attr = m_attrWritten = address;
    m_attrType = type;
    return 0;
}

// Replaces the current attribute. A value that fits into the old one is written over it; a longer
// one is unlinked and appended, which moves it to the end of the chain. With an old variable
// length of 8, a new length of 6 stays in place and 9 moves.
int CvZintra::qlrdyn(int owner, int type) {
    if (m_attr == 0) return Refuse(kNotOpen);
    if (type > kMaxType || type < 1) return Refuse(kTypeTooHigh);
    int32_t old[3];
    if (CheckData(m_attr, 3) || ReadWords(1, old, m_attr, 3)) return m_errorWord;
    int oldLength = AttributeLength(old[1]);
    // For a variable type the third word read is the first word of the value, which is its length.
    if (oldLength < 0) oldLength = old[2];
    int length = AttributeLength(type);
    if (length < 0) length = m_attrBuffer[0];
    if (length >= 1 && length <= oldLength && length <= kMaxValue) {
        // Type and value are written in one go from the second word on, so the link to the next
        // attribute stays as it is.
        std::vector<int32_t> record(static_cast<size_t>(1 + length));
        record[0] = type;
        std::copy_n(m_attrBuffer.begin(), length, record.begin() + 1);
        if (WriteWords(1, record.data(), m_attr + 1, 1 + length)) return m_errorWord;
        m_attrType = type;
        return 0;
    }
    // The owner must be the one whose chain holds the attribute, otherwise qusdyn does not find
    // the predecessor and stops here.
    if (qusdyn(owner)) return m_errorWord;
    return qlwdyn(owner, type);
}

// The sign of the owner chooses the action: 2 appends an attribute to the current point and -2
// replaces the current attribute in that point's chain.
int CvZintra::qludyn(int owner, int type) {
    if (owner > 0) return qlwdyn(owner, type);
    if (owner < 0) return qlrdyn(-owner, type);
    return Refuse(kNotOpen);
}

// Reads one attribute into m_attrBuffer and makes it current. State is -1 if nothing was read, 0
// for the last of the chain and 3 if another follows.
int CvZintra::ReadAttribute(int32_t address, int* state, int* type) {
    *state = -1;
    if (address < 1 || int64_t(address) + 2 > FileWords(1)) return Refuse(kReadAddress);
    int32_t w[2];
    if (CheckData(address, 2) || ReadWords(1, w, address, 2)) return m_errorWord;
    if (w[1] > kMaxType || w[1] < 1) return Refuse(kReadType);
    int length = AttributeLength(w[1]);
    if (length == 0) return Refuse(kReadTable);
    if (length < 0) {
        // The length is read by itself first, because the size of the value must be known and
        // tested before it is copied into the buffer.
        if (CheckData(address, 3) || ReadWords(1, &length, address + 2, 1)) return m_errorWord;
        if (length < 1 || length > kMaxValue) return Refuse(kReadLength);
    }
    if (CheckData(address, 2 + length) || ReadWords(1, m_attrBuffer.data(), address + 2, length)) return m_errorWord;
    m_attr = address;
    m_attrType = w[1];
    *type = w[1];
    *state = w[0] != 0 ? 3 : 0;
    return 0;
}

// Mode 1 takes the first attribute of the object, 2 that of the point and 3 the one after the
// current attribute.
int CvZintra::qufdyn(int mode, int* state, int* type) {
    *state = -1;
    int32_t address = 0;
    if (mode == 1 && m_head != 0)
        address = m_headImage[10];
    else if (mode == 2 && m_point != 0)
        address = m_pointImage[4];
    else if (mode == 3 && m_attr != 0 && (CheckData(m_attr, 2) || ReadWords(1, &address, m_attr, 1)))
        return m_errorWord;
    // No further attribute is a normal end: the result is 0 and state stays -1.
    if (address == 0) return 0;
    return ReadAttribute(address, state, type);
}

// Looks for the first attribute of one type in the owner's chain and leaves its value in
// m_attrBuffer. The result is 0 even if there is none, so the caller has to look at found.
int CvZintra::qugdyn(int owner, int type, int* found) {
    *found = 0;
    int32_t first = 0, ownerWord = 0;
    if (type > kMaxType || AttributeOwner(owner, &first, &ownerWord)) return m_errorWord;
    const int64_t limit = m_dataNext / 2 + 1;
    // Each attribute is read with the words after it up to kAttributeRead in one read: a record
    // object's first attribute is most often the one sought, and its value then comes with it.
    const int fixed = AttributeLength(type);
    for (int32_t a = first, step = 0; a != 0; ++step) {
        if (step > limit || CheckData(a, 2)) return Refuse(kDamaged);
        if (int64_t(a) + 2 > FileWords(1)) {
            // Past the end of the file as it stands: the word-by-word walk says why.
            int32_t w[2];
            if (ReadWords(1, w, a, 2)) return m_errorWord;
            if (w[1] == type) {
                int length = fixed;
                if (length < 0 && (CheckData(a, 3) || ReadWords(1, &length, a + 2, 1))) return m_errorWord;
                if (length >= 1 && length < kMaxValue) {
                    int state = 0, t = 0;
                    if (ReadAttribute(a, &state, &t)) return m_errorWord;
                    *found = 1;
                    return 0;
                }
            }
            a = w[0];
            continue;
        }
        // The read is cut at the data end: with m_dataNext = 1000 and a record at 980 only 20
        // words are fetched.
        const int got = static_cast<int>(std::min<int64_t>(kAttributeRead, m_dataNext - a));
        if (ReadWords(1, m_attrRead.data(), a, got)) return m_errorWord;
        const int32_t link = m_attrRead[0];
        if (m_attrRead[1] == type) {
            int length = fixed;
            if (length < 0) {
                if (got < 3) return Refuse(kDamaged);
                length = m_attrRead[2];
            }
            if (length >= 1 && length < kMaxValue) {
                // Link and type take two words, so a full read of 64 covers values of up to 62
                // words. A longer value is fetched by a second read straight into the buffer.
                if (2 + length <= got) {
                    std::copy_n(m_attrRead.begin() + 2, length, m_attrBuffer.begin());
                } else if (CheckData(a, 2 + length) || ReadWords(1, m_attrBuffer.data(), a + 2, length)) {
                    return m_errorWord;
                }
                m_attr = a;
                m_attrType = type;
                *found = 1;
                return 0;
            }
        }
        a = link;
    }
    return 0;
}

// Unlinks the current attribute from the owner's chain and leaves its record in .GDD. Afterwards
// no attribute is current, so the caller has to find its place again before stepping on.
int CvZintra::qusdyn(int owner) {
    int32_t first = 0, ownerWord = 0;
    if (m_attr == 0) return Refuse(kNotOpen);
    if (AttributeOwner(owner, &first, &ownerWord)) return m_errorWord;
    int32_t link = 0;
    if (CheckData(m_attr, 2) || ReadWords(1, &link, m_attr, 1)) return m_errorWord;
    if (first == m_attr) {
        if (owner == 1) {
            // Only the image changes here; the WriteHead at the end of the routine brings it into
            // the file. A point's word is written at once.
            m_headImage[10] = link;
        } else {
            m_pointImage[4] = link;
            if (WriteWords(1, &link, m_point + 4, 1)) return m_errorWord;
        }
    } else {
        const int64_t limit = m_dataNext / 2 + 1;
        int32_t a = first;
        for (int64_t step = 0;; ++step) {
            int32_t next = 0;
            // Reaching the end of the chain without meeting the attribute means that it belongs to
            // another owner or that the chain is broken.
            if (a == 0 || step > limit || CheckData(a, 2)) return Refuse(kDamaged);
            if (ReadWords(1, &next, a, 1)) return m_errorWord;
            if (next == m_attr) break;
            a = next;
        }
        if (WriteWords(1, &link, a, 1)) return m_errorWord;
    }
    m_attr = 0;
    if (m_head == 0) return 0;
    m_headImage[12] = HeadStamp();
    return WriteHead();
}

// Hands out the value read last without its length word: a variable value whose first word is 5
// gives four words from the second on, a fixed type 24 gives four from the first.
int CvZintra::quhdyn(int* length, int32_t* value) {
    int words = AttributeLength(m_attrType);
    int from = 0;
    if (words < 0) {
        // A variable value's first word is its own length.
        words = std::min(m_attrBuffer[0] - 1, kMaxValue - 1);
        from = 1;
    }
    // A stored length of 0 would give -1 above; it is delivered as an empty value.
    if (words < 0) words = 0;
    *length = words;
    // With a null target only the length is given, so a caller can ask for the size first.
    if (value) std::copy_n(m_attrBuffer.begin() + from, words, value);
    return 0;
}
