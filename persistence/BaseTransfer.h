#pragma once
// The steps every record transfer of the chart, model, analysis and section-result records shares:
// which operations take the object's own last key, write-new-else-update with the error word
// checked, and whether a fixed record just read had its kind's stored length.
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
    q.qunerr();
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

}  // namespace base_transfer
