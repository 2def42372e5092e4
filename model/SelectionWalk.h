#pragma once
// Which elements a selection takes. A selection range (from, to, step) takes the numbers from
// `from` toward `to` by the step's size, at least 1: a stored step of 0 would never end. Callers
// test the model's elements one by one, so a walk never visits more numbers than the model holds,
// whatever span a range claims.
#include "model/Selection.h"

inline bool SelectionTakes(CSelection& selection, int no) {
    for (const CSelectionRange& r : *selection.GetSelectionArrayPtr()) {
        const long long from = r[0], to = r[1], n = no;
        const long long step = r[2] == 0 ? 1 : (r[2] < 0 ? -static_cast<long long>(r[2]) : r[2]);
        if (n < (from < to ? from : to) || n > (from < to ? to : from)) continue;
        if ((n - from) % step == 0) return true;
    }
    return false;
}
