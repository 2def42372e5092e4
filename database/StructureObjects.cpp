// The object types of the structural model: their table, MemIDs, masked stepping, the operation
// dispatcher, the delete cascade and the version of a structure.
#include "database/StructureObjects.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Turns a type number and up to six keys into a 24-byte name and runs one numbered operation on
// the object of that name. QuMemObjectFunc is the centre: it builds the name, finds, steps, writes
// or deletes through the base layer, and answers with a code that tells its caller what to do with
// the record. Steps go through the masked search; deletes go through a cascade that reuses the
// name with other type codes. The cut and copy marks, the remembered object number and the object
// saved per type carry over between calls, so next and previous need an earlier saved object of
// that type.
struct TypeRow {
    const char* code;
    int keys;
};

// Types 1 to 100 in order: code and number of keys.
constexpr TypeRow kTypeRows[CqStructure::kTypeCount] = {
    {"_Co1", 1}, {"_Co2", 2}, {"_Co3", 4}, {"_Co4", 3}, {"_Co5", 4}, {"_Co6", 4}, {"_Co7", 4}, {"_Co8", 4}, {"_Co9", 4},
    {"_CoA", 2}, {"_CoB", 2}, {"_CoC", 2}, {"_CoD", 2}, {"_CoE", 2}, {"_CoF", 2}, {"_CoG", 2}, {"_CoH", 2}, {"_CoI", 2},
    {"_CoJ", 4}, {"_CoK", 5}, {"_CoP", 4}, {"_CoN", 2}, {"_CoM", 2}, {"_CoO", 3}, {"_CoQ", 5}, {"_CoR", 2}, {"_CoS", 5},
    {"_CoT", 4}, {"_CoV", 2}, {"_CoW", 5}, {"_CoU", 5}, {"_CoX", 2}, {"_CoY", 4}, {"_CoZ", 2}, {"_Coa", 4}, {"_Cob", 2},
    {"_Coc", 4}, {"_Cod", 5}, {"_Coe", 6}, {"_Cof", 6}, {"_Cog", 6}, {"_Coh", 6}, {"_Coi", 4}, {"_Coj", 6}, {"_Cok", 4},
    {"_Col", 2}, {"_Com", 6}, {"_Con", 4}, {"_Coo", 2}, {"_Cop", 2}, {"_Coq", 2}, {"_Cor", 2}, {"_Cos", 4}, {"_Cot", 5},
    {"_Cov", 4}, {"_Cow", 6}, {"_Cou", 2}, {"_Cox", 4}, {"_Coy", 2}, {"_Coz", 2}, {"_Cp1", 2}, {"_Cp2", 2}, {"_Cp3", 4},
    {"_Cp4", 4}, {"_Cp5", 4}, {"_Cp6", 4}, {"_Cp7", 5}, {"_Cp8", 4}, {"_Cp9", 4}, {"_CpA", 6}, {"_CpB", 6}, {"_CpC", 4},
    {"_CpD", 4}, {"_CpE", 5}, {"_CpF", 5}, {"_CpG", 2}, {"_CpH", 2}, {"_CpI", 2}, {"_CpJ", 2}, {"_CpK", 2}, {"_CpL", 4},
    {"_CpM", 2}, {"_CpN", 2}, {"_CpO", 4}, {"_CpP", 2}, {"_CpQ", 2}, {"_CpR", 2}, {"_CpS", 5}, {"_CpT", 4}, {"_CpV", 4},
    {"_CpW", 5}, {"_CpU", 2}, {"_CpX", 2}, {"_CpY", 4}, {"_CpZ", 4}, {"_Cpa", 2}, {"_Cpb", 4}, {"_Cpc", 6}, {"_Cpd", 6},
    {"_Cpe", 2},
};

// (parent, dependent) in the order the cascade takes them: a pair whose parent joins the list
// only through a later pair adds nothing.
constexpr int kPairRows[CqStructure::kPairCount][2] = {
    {1, 2},   {1, 18},  {1, 22},  {1, 23},  {1, 10},  {1, 11},  {1, 12},  {1, 13},  {1, 17},  {1, 14},  {1, 15},
    {1, 16},  {1, 26},  {1, 29},  {1, 34},  {1, 32},  {1, 36},  {1, 46},  {2, 3},   {2, 4},   {4, 21},  {4, 5},
    {4, 6},   {4, 7},   {4, 8},   {4, 9},   {18, 19}, {22, 30}, {22, 31}, {23, 24}, {24, 25}, {24, 20}, {20, 39},
    {20, 40}, {20, 41}, {20, 42}, {20, 44}, {26, 27}, {26, 45}, {29, 28}, {34, 35}, {32, 33}, {36, 43}, {36, 37},
    {37, 38}, {20, 47}, {57, 58}, {1, 49},  {1, 50},  {1, 51},  {1, 52},  {52, 53}, {52, 55}, {53, 54}, {1, 57},
    {1, 59},  {1, 60},  {1, 61},  {1, 62},  {4, 48},  {32, 63}, {62, 64}, {61, 65}, {57, 66}, {66, 67}, {23, 68},
    {23, 69}, {38, 70}, {38, 71}, {26, 72}, {57, 73}, {22, 74}, {1, 76},  {1, 77},  {1, 78},  {1, 79},  {1, 80},
    {80, 81}, {1, 82},  {1, 83},  {23, 84}, {1, 85},  {1, 86},  {1, 87},  {85, 88}, {1, 89},  {57, 90}, {90, 91},
    {1, 92},  {1, 93},  {4, 94},  {4, 95},  {1, 96},  {2, 97},  {54, 98}, {54, 99},
};

// Byte offset and width of keys 1 to 6 in a MemID.
constexpr int kKeyOffset[6] = {4, 6, 8, 16, 18, 20};
constexpr int kKeyWidth[6] = {2, 2, 8, 2, 2, 2};
constexpr int kMemIdBytes = 24;

// Where the first `keys` keys end (4 for none).
int KeysEnd(int keys) { return keys <= 0 ? 4 : kKeyOffset[keys - 1] + kKeyWidth[keys - 1]; }

// `key` counts from 0 here. The low bytes of `bits` go in, highest first: key 0 with 300 (0x012C)
// puts 1 in byte 4 and 44 in byte 5.
void PutKey(char* memid, int key, uint64_t bits) {
    const int width = kKeyWidth[key];
    for (int b = 0; b < width; ++b) memid[kKeyOffset[key] + b] = static_cast<char>(bits >> (8 * (width - 1 - b)));
}

// Compares the stored bytes, so a double key matches bit for bit: 0.0 and -0.0 are different keys.
bool SameKey(const char* a, const char* b, int key) {
    return std::memcmp(a + kKeyOffset[key], b + kKeyOffset[key], static_cast<size_t>(kKeyWidth[key])) == 0;
}

constexpr int kVersionType = 312;

}  // namespace

CqStructure::CqStructure() = default;

int CqStructure::QlInitConstructModel() {
    for (int t = 1; t <= kTypeCount; ++t) {
        // Five bytes take the code with its closing zero. Entry 0 of m_types stays empty so that a
        // type number is its own index.
        std::memcpy(m_types[t].code, kTypeRows[t - 1].code, 5);
        m_types[t].keys = kTypeRows[t - 1].keys;
    }
    for (int i = 0; i < kPairCount; ++i) m_pairs[i] = {kPairRows[i][0], kPairRows[i][1]};
    m_typeCount = kTypeCount;
    m_pairCount = kPairCount;
    return 1;
}

// Called by each method that reads m_types or m_pairs, so no caller has to fill the tables first.
void CqStructure::EnsureTables() {
    if (m_built) return;
    QlInitConstructModel();
    m_built = true;
}

// Reads the constant table, not m_types, so it answers before the tables are filled.
const char* CqStructure::TypeCode(int type) const {
    return type >= 1 && type <= kTypeCount ? kTypeRows[type - 1].code : nullptr;
}

int CqStructure::KeyCount(int type) const { return type >= 1 && type <= kTypeCount ? kTypeRows[type - 1].keys : 0; }

int CqStructure::QuObjIDConstructModel(int type, int full, int k1, int k2, double k3, int k4, int k5, int k6,
                                       int* codelen, int* prefixlen, char* memid) {
    EnsureTables();
    if (type < 1 || type > kTypeCount) return 0;
    const int n = m_types[type].keys;
    char id[kMemIdBytes] = {};
    std::memcpy(id, m_types[type].code, 4);
    // The double goes in as its bit pattern. Stored highest byte first, non-negative values then
    // sort by size; negative ones carry the sign bit and sort after them.
    uint64_t k3bits = 0;
    std::memcpy(&k3bits, &k3, 8);
    const uint64_t keys[6] = {uint16_t(k1), uint16_t(k2), k3bits, uint16_t(k4), uint16_t(k5), uint16_t(k6)};
    // A key left out stays zero. For type 3, with four keys, the parent prefix holds keys 1 to 3
    // and ends at byte 16; for type 1 it is the code alone, 4 bytes.
    const int placed = full ? n : n - 1;
    for (int i = 0; i < placed; ++i) PutKey(id, i, keys[i]);
    std::memcpy(memid, id, kMemIdBytes);
    *codelen = 4;
    *prefixlen = KeysEnd(n - 1);
    return 1;
}

// Searches by the longest run of leading held keys and tests the remaining keys object by object.
// With four keys, mask {1,1,1,0} gives 16 bytes, the whole parent prefix, and needs one search;
// {1,0,1,0} gives only 6 bytes, so the loop must check key 3 on each object reached. `memid` stays
// as given, because the loop compares against it while `key` moves on.
int CqStructure::QuObjIndexConstructModel(int mode, int type, const int* mask, char* memid, int prefixlen) {
    EnsureTables();
    if (type < 1 || type > kTypeCount) return 0;
    const int n = m_types[type].keys;
    int match[10];
    std::fill(match, match + 10, 1);
    for (int i = 0; i < n; ++i)
        if (mask[i] == 0) match[i] = 0;
    int count = 0;
    while (count < 6 && mask[count] != 0) ++count;
    const int searchlen = KeysEnd(count);
    char key[kMemIdBytes];
    std::memcpy(key, memid, kMemIdBytes);
    if (searchlen >= prefixlen) {
        // The held keys reach the parent prefix: one search, the last key free. The first object
        // starts from the prefix alone.
        if (mode == 5) std::memset(key + prefixlen, 0, static_cast<size_t>(kMemIdBytes - prefixlen));
        return QuFindNextMemObjectWithPrefix(mode, key, prefixlen);
    }
    // The free bytes get the lowest or highest value, so the search begins at that end of the
    // range. Next and previous keep them, since they go on from the object `memid` names.
    if (mode == 5 || mode == 6) std::memset(key + searchlen, mode == 5 ? 0 : 0xFF, size_t(kMemIdBytes - searchlen));
    for (;;) {
        if (!QuFindNextMemObjectWithPrefix(mode, key, searchlen)) return 0;
        for (int i = count; i < n; ++i) match[i] = mask[i] == 0 || SameKey(key, memid, i) ? 1 : 0;
        // After the first hit the search must move on from it; staying in mode 5 or 6 would ask
        // for the same end again.
        if (mode == 5) mode = 2;
        if (mode == 6) mode = 3;
        // Entries past the type's last key were set to 1 at the start and never hold an object
        // back.
        if (std::all_of(match, match + 10, [](int m) { return m == 1; })) return 1;
    }
}

int CqStructure::QuObjFriendConstructModel(int type, int* count, int* list) {
    EnsureTables();
    // `type` itself is entry 0. Type 52 gives 52, 53, 55, 54, 98, 99: 54 joins through 53, and
    // only then do its own pairs count. `list` needs room for one entry more than there are pairs.
    std::vector<int> found{type};
    for (int p = 0; p < m_pairCount; ++p)
        if (std::find(found.begin(), found.end(), m_pairs[p].parent) != found.end())
            found.push_back(m_pairs[p].dependent);
    std::copy(found.begin(), found.end(), list);
    *count = static_cast<int>(found.size());
    return 1;
}

// The object must be current on entry, as it is removed before its dependents are searched. The
// first removal that fails ends the cascade with 0, and what was removed before it stays removed.
int CqStructure::DeleteWithDependents(int type, const char* memid, bool index) {
    EnsureTables();
    if (type < 1 || type > kTypeCount) return 0;
    const auto remove = [this, index] { return index ? QuDeleteObjectWithMemID() : QuDeleteObjectWOIndex(); };
    if (!remove()) return 0;
    int count = 0;
    int list[kTypeCount + 1];
    QuObjFriendConstructModel(type, &count, list);
    std::vector<int> dependents(list + 1, list + count);
    // A structure takes every object under its number, also of the types no pair reaches.
    if (type == kStructureType)
        for (int t = 2; t <= kTypeCount; ++t)
            if (std::find(dependents.begin(), dependents.end(), t) == dependents.end()) dependents.push_back(t);
    // Dependents share the deleted object's full key as their leading keys. Deleting type 2 with
    // keys 7 and 3 searches 8 bytes: the dependent's code, then 7 and 3.
    const int length = KeysEnd(m_types[type].keys);
    for (int dependent : dependents) {
        char key[kMemIdBytes];
        std::memcpy(key, memid, kMemIdBytes);
        std::memcpy(key, m_types[dependent].code, 4);
        // `key` still names the object just removed, and mode 2 goes on from there.
        for (int mode = 5; QuFindNextMemObjectWithPrefix(mode, key, length); mode = 2)
            if (!remove()) return 0;
    }
    return 1;
}

int CqStructure::QuObjDeleteConstructModel(int type, const char* memid, int) {
    return DeleteWithDependents(type, memid, true);
}

int CqStructure::QuObjDeleteConstructMWOIndex(int type, const char* memid, int) {
    return DeleteWithDependents(type, memid, false);
}

int CqStructure::QuMemObjectFunc(int op, int* mask, long* code1, long* code2, int type, int k1, int k2, double k3,
                                 int k4, int k5, int k6) {
    // A paste therefore sees only a mark set by the call directly before it.
    if (op != kPaste) m_cut = m_copy = false;
    static const int kNoMask[10] = {};
    // No mask means no key is held: stepping then visits all objects of the type.
    const int* held = mask ? mask : kNoMask;
    char memid[kMemIdBytes + 1] = {};
    int codelen = 0, prefixlen = 0;
    // False for a type outside the table. Cut, copy and paste don't test it, as they work on the
    // current or remembered object.
    const bool typed = QuObjIDConstructModel(type, 1, k1, k2, k3, k4, k5, k6, &codelen, &prefixlen, memid) == 1;
    // Reads the codes of the current head and saves it under the type: the answer to a read.
    const auto read = [&] {
        *code1 = HeadImage()[0];
        *code2 = HeadImage()[1];
        QuSaveObjectInLargeStack(type);
        return int(kReadRecord);
    };
    switch (op) {
    case kGet:
        if (!typed || !QuFindAndReadObjectWithMemID(memid)) return kNothing;
        return read();
    case kFirst:
    case kLast:
        if (!typed || !QuObjIndexConstructModel(op == kFirst ? 5 : 6, type, held, memid, prefixlen)) return kNothing;
        return read();
    case kNext:
    case kPrevious:
        // Brings back the object last saved for this type, since work on other types may have
        // moved the current one. The search itself starts from the caller's keys, so they must
        // name the object to step from.
        if (!typed || !QuGetObjectFromLargeStack(type)) return kNothing;
        if (!QuObjIndexConstructModel(op == kNext ? 2 : 3, type, held, memid, prefixlen)) return kNothing;
        return read();
    case kWrite:
        // A write refuses a name already in use, while an update needs the find to succeed.
        if (!typed || QuFindAndReadObjectWithMemID(memid)) return kNothing;
        if (!QuSaveObjectWMemID(*code1, *code2, memid, kObjectKind)) return kNothing;
        QuSaveObjectInLargeStack(type);
        return kWriteRecord;
    case kUpdate:
        if (!typed || !QuFindAndReadObjectWithMemID(memid)) return kNothing;
        if (!QuUpDateObjectWMemID(*code1, *code2, memid, kObjectKind)) return kNothing;
        QuSaveObjectInLargeStack(type);
        return kRewriteRecord;
    case kCut:
    case kCopy:
        m_marked = QlGetCurrObjectNo();
        (op == kCut ? m_cut : m_copy) = true;
        return GetErrorWord() != 0 ? kNothing : kDone;
    case kPaste: {
        // Only a cut leads to a deletion; after a copy, or without a mark, a paste just answers 1.
        const bool cut = m_cut && !m_copy;
        m_cut = m_copy = false;
        // A remembered object that cannot be made current (-1041 to -1043) is not deleted.
        if (cut && qugthp(static_cast<int>(m_marked)) == 0) qusobj(0);
        return kDone;
    }
    case kFirstWithoutIndex:
    case kNextWithoutIndex: {
        if (!typed) return kNothing;
        int end = 0;
        if (qublhp(op == kFirstWithoutIndex ? 1 : 2, &end) || end) return kNothing;
        char id[25] = {};
        // Only the type code is compared, so the caller's keys play no part. An object of another
        // type answers 0 and is not skipped.
        if (qulahp(nullptr, nullptr, id, nullptr) || std::memcmp(id, memid, 4) != 0) return kNothing;
        return read();
    }
    case kDeleteWithoutIndex:
    case kDelete:
        // The find also makes the object current, which the cascade relies on.
        if (!typed || !QuFindAndReadObjectWithMemID(memid)) return kNothing;
        return DeleteWithDependents(type, memid, op == kDelete) ? kDone : kNothing;
    default: return kNothing;
    }
}

int CqStructure::QuStructureVersion(int op, int structure, int* mask, char* version) {
    // Both codes are local: a write or update passes 0 for them, and those read are not handed
    // back.
    long code1 = 0, code2 = 0;
    const int answer = QuMemObjectFunc(op, mask, &code1, &code2, kStructureType, structure, 0, 0.0, 0, 0, 0);
    int found = 0;
    switch (answer) {
    case kWriteRecord: return QuAttrVersion(1, version);
    case kRewriteRecord:
        if (qugdyn(1, kVersionType, &found)) return 0;
        // Mode -1 rewrites the version found; mode 1 adds one where the structure had none.
        return QuAttrVersion(found ? -1 : 1, version);
    case kReadRecord:
        if (qugdyn(1, kVersionType, &found) || !found) return 0;
        return QuAttrVersion(0, version);
    default: return answer;
    }
}
