// The governing design forces of a list: fourteen extremes per limit state, repeats removed.
//
// Cost: one walk of the forces per limit state; the repeat removal is quadratic only in the
// fourteen holders of a limit state, never in the number of forces.
#include "model/GoverningForces.h"

#include <cmath>
#include <cstdlib>

#include "model/Force.h"
#include "platform/TieRule.h"

namespace governing {

namespace {

// The values the extremes are taken of, in the order of the criteria below.
struct Values {
    double n, mx, my, v0, v2, absT, m, e;
};

Values ValuesOf(const CForce& f) {
    Values v{};
    v.n = f.GetForce(1);
    v.mx = f.GetForce(3);
    v.my = -f.GetForce(5);
    v.v0 = f.GetForce(0);
    v.v2 = -f.GetForce(2);
    v.absT = std::fabs(f.GetForce(4));
    v.m = std::sqrt(v.mx * v.mx + v.my * v.my);
    v.e = v.n == 0.0 ? 0.0 : v.m / v.n;
    return v;
}

// One criterion: which value, and whether its smallest (-1) or largest (+1) governs. Keep in the
// order the holders are appended.
struct Criterion {
    double Values::*value;
    int sense;
};

const Criterion kOrder[kCriteria] = {
    {&Values::n, -1},  {&Values::n, +1},  {&Values::mx, -1}, {&Values::mx, +1}, {&Values::my, -1},
    {&Values::my, +1}, {&Values::v0, -1}, {&Values::v0, +1}, {&Values::v2, -1}, {&Values::v2, +1},
    {&Values::absT, +1}, {&Values::m, +1}, {&Values::e, -1}, {&Values::e, +1},
};

bool SamePlace(const CForce& a, const CForce& b) {
    return a.GetElementNo() == b.GetElementNo() && a.GetLoadCombNo() == b.GetLoadCombNo() &&
           std::fabs(a.GetXoverL() - b.GetXoverL()) < kSamePlace;
}

}  // namespace

int AppendGoverning(int limitState, const CForceView* source, CForceView* target) {
    if (!source || source->empty()) return 0;
    CForce* holder[kCriteria] = {};
    double best[kCriteria] = {};
    for (CForce* f : *source) {
        if (!f || f->GetLimitState() != limitState) continue;
        const Values v = ValuesOf(*f);
        for (int c = 0; c < kCriteria; ++c) {
            const double x = v.*kOrder[c].value;
            // The first of equal values governs; values apart by rounding alone are equal.
            if (!holder[c] || (kOrder[c].sense < 0 ? vx::num::Exceeds(best[c], x) : vx::num::Exceeds(x, best[c]))) {
                holder[c] = f;
                best[c] = x;
            }
        }
    }
    if (target)
        for (CForce* h : holder)
            if (h) target->push_back(h);
    return 1;
}

void RemoveRepeats(CForceView* forces) {
    if (!forces) return;
    for (size_t i = 0; i < forces->size(); ++i) {
        const CForce* kept = (*forces)[i];
        if (!kept) continue;
        for (size_t j = forces->size() - 1; j > i; --j) {
            const CForce* other = (*forces)[j];
            if (!other) break;
            if (SamePlace(*kept, *other)) forces->erase(forces->begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

void ReduceToGoverning(CForceView* forces) {
    if (!forces) return;
    CForceView merged;
    for (int limitState : {1, 2, 3}) {
        CForceView list;
        AppendGoverning(limitState, forces, &list);
        RemoveRepeats(&list);
        merged.insert(merged.end(), list.begin(), list.end());
    }
    forces->swap(merged);
}

}  // namespace governing
