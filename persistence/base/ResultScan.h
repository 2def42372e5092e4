#pragma once
// The scans that the result members of a model base share (persistence/base/ResultQueries.cpp,
// ResultCopy.cpp, ResultDelete.cpp): every record of a kind whose fixed keys equal those preset,
// in the base's key order, and the three kinds a result query reads.
//
// Keys by mask position: node results (displacements, reactions, accelerations) 0 structure,
// 1 node, 2 code, 3 number; section results (forces, design results) 0 structure, 1 element,
// 2 x/L, 3 code, 4 number.
#include <algorithm>

#include "database/StructureObjects.h"
#include "persistence/base/VexaBase.h"

namespace result_scan {

template <class Rec> using QuObjFn = int (CqStructure::*)(int, int*, long*, long*, Rec*);

// Calls visit(rec) for every record whose keys marked 1 in `fixed` equal `preset`'s; visit
// answers false to stop. It may delete the record it is given: the base goes on after it.
// Answers the count of records visited; *left (when given) gets the error word the scan left.
template <class Rec, class Visit>
int Scan(CqStructure& q, QuObjFn<Rec> fn, const int (&fixed)[10], const Rec& preset, Visit visit,
         long* left = nullptr) {
    int mask[10];
    std::copy(std::begin(fixed), std::end(fixed), mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    Rec rec = preset;
    int visited = 0;
    for (int op = CqStructure::kFirst;; op = CqStructure::kNext) {
        if (!(q.*fn)(op, mask, &code1, &code2, &rec)) break;
        ++visited;
        if (!visit(rec)) break;
    }
    if (left) *left = q.GetErrorWord();
    q.qunerr();  // the end of a scan is no failure
    return visited;
}

// The three kinds a query reads, as bits.
enum Kinds { kReactions = 1, kDisplacements = 2, kForces = 4, kAllKinds = 7 };

// Calls visit(code, number) for every reaction, displacement and section force (in that order) of
// the structure whose code is `code` (any for 0; none for a negative code) until visit answers
// false; false when it stopped.
template <class Visit> bool EachResultKey(CqStructure& q, int structNo, int code, int kinds, Visit visit) {
    const int c = code > 0 ? 1 : 0;
    bool go = true;
    auto take = [&](int recCode, int number) {
        if (code != 0 && recCode != code) return true;
        return go = visit(recCode, number);
    };
    if (go && (kinds & kReactions)) {
        NodeReactionStruct p{};
        p.structure = structNo;
        p.key4 = code;
        const int m[10] = {1, 0, c};
        Scan(q, &CqStructure::QuObjNodeReaction, m, p, [&](NodeReactionStruct& r) { return take(r.key4, r.key5); });
    }
    if (go && (kinds & kDisplacements)) {
        NodeDisplaceStruct p{};
        p.structure = structNo;
        p.key4 = code;
        const int m[10] = {1, 0, c};
        Scan(q, &CqStructure::QuObjNodeDisplace, m, p, [&](NodeDisplaceStruct& r) { return take(r.key4, r.key5); });
    }
    if (go && (kinds & kForces)) {
        SectForceStruct p{};
        p.structure = structNo;
        p.key4 = code;
        const int m[10] = {1, 0, 0, c};
        Scan(q, &CqStructure::QuObjSectForce, m, p, [&](SectForceStruct& r) { return take(r.key4, r.key5); });
    }
    return go;
}

}  // namespace result_scan
