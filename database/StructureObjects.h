#pragma once
// CqStructure: the typed layer of a base. Every object of the structural model (a structure, its
// reference lines, key sections, nodes, elements, loads, results ...) is one object of the base
// named by a MemID: the four-character code of its type (1 to 100) followed by its keys.
//
// MemID (24 bytes), each key most significant byte first so that byte order is key order:
//   0-3 type code, 4-5 key 1, 6-7 key 2, 8-15 key 3 (a double), 16-17 key 4, 18-19 key 5,
//   20-21 key 6, 22-23 zero.
// Integer keys keep only their low 16 bits: 70000 and 4464 give the same key (the record layer
// detects two numbers sharing one), negative numbers sort after the others. A type with n keys
// uses keys 1 to n; its full key ends after byte 6, 8, 16, 18, 20 or 22, its parent prefix (the
// code and keys 1 to n - 1) after byte 4, 6, 8, 16, 18 or 20.
//
// Key mask: ten ints; entry i not 0 holds key i + 1 at the caller's value while stepping, 0 lets
// it take any value. The last key of a type is never held by the leading run of nonzero entries:
// when that run covers keys 1 to n - 1, every last key is visited; an entry for the last key is
// tested only after a zero entry.
#include "database/Zintra.h"

class CqStructure : public CvZintra {
public:
    // Operations of QuMemObjectFunc (the actions of the class library's record identity).
    enum Op {
        kGet = 0,
        kFirst = 1,
        kNext = 2,
        kPrevious = 3,
        kLast = 4,
        kWrite = 5,
        kUpdate = 6,
        kCut = 7,
        kCopy = 8,
        kPaste = 9,
        kFirstWithoutIndex = 10,
        kNextWithoutIndex = 11,
        kDeleteWithoutIndex = 98,
        kDelete = 99,
    };
    // What the record operation does with its record after the dispatcher answered.
    enum Answer { kNothing = 0, kDone = 1, kWriteRecord = 2, kRewriteRecord = 3, kReadRecord = 4 };

    static constexpr int kTypeCount = 100;
    static constexpr int kPairCount = 96;
    static constexpr int kStructureType = 1;
    static constexpr int kObjectKind = 12;  // the kind of every object of this layer

    CqStructure();

    // Fills the type and dependency tables; 1.
    int QlInitConstructModel();
    // The code of `type` (4 characters and a zero byte) and its number of keys; null and 0 for a
    // type outside 1 to 100.
    const char* TypeCode(int type) const;
    int KeyCount(int type) const;

    // Builds the MemID of `type` into `memid` (24 bytes): all its keys with full = 1, its parent
    // prefix with full = 0. *codelen := 4, *prefixlen := the type's parent-prefix length. 0 for a
    // type outside 1 to 100 (memid untouched), else 1.
    int QuObjIDConstructModel(int type, int full, int k1, int k2, double k3, int k4, int k5, int k6, int* codelen,
                              int* prefixlen, char* memid);
    // Runs operation `op` on the object of `type` with the given keys; the answers of Answer (0 a
    // failure). Every operation but paste clears the cut and copy marks first.
    int QuMemObjectFunc(int op, int* mask, long* code1, long* code2, int type, int k1, int k2, double k3, int k4,
                        int k5, int k6);
    // Steps to the first (mode 5), last (6), next (2) or previous (3) object of `type` whose keys
    // pass `mask` against those of `memid` (a full MemID; the first and last start from its parent
    // prefix). 1 when one was reached: it is current, its head read.
    int QuObjIndexConstructModel(int mode, int type, const int* mask, char* memid, int prefixlen);
    // `type` and every type depending on it, in one pass over the pairs in their order.
    int QuObjFriendConstructModel(int type, int* count, int* list);
    // Delete the current object of `type` (its MemID `memid`) and every object depending on it,
    // with or without index maintenance; a structure takes every object under its number. 1.
    int QuObjDeleteConstructModel(int type, const char* memid, int prefixlen);
    int QuObjDeleteConstructMWOIndex(int type, const char* memid, int prefixlen);
    // The version (8 bytes) of structure `structure`: op 5 writes a new structure object and its
    // version, 6 rewrites both (writing a missing version), the reading ops copy it into version
    // (9 bytes). 1, or 0 when a read structure has no version; other answers of the dispatcher
    // are passed back.
    int QuStructureVersion(int op, int structure, int* mask, char* version);

private:
    struct TypeEntry {
        char code[5];
        int keys;
    };
    struct Pair {
        int parent, dependent;
    };
    int DeleteWithDependents(int type, const char* memid, bool index);
    void EnsureTables();

    TypeEntry m_types[kTypeCount + 1] = {};
    Pair m_pairs[kPairCount] = {};
    int m_typeCount = 0, m_pairCount = 0;
    bool m_built = false;
    bool m_cut = false, m_copy = false;
    long m_marked = 0;  // the object a cut or copy remembered
};
