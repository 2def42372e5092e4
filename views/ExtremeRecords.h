#pragma once
// The running extremes of six result components that the frame view keeps: the componentwise
// envelope of a design section's records, and the summary of a list of extremes records over every
// loaded number. One rule for all of them: the first value sets maximum and minimum, and after it
// a later value equal to the extreme wins (maximum replaced when at most the new value, minimum
// when at least). Header of views/ only; owns nothing.
#include <memory>

#include "model/SecForInfo.h"

namespace vx::view {

// Six components with the position of each extreme (element, section index, number).
struct RunningExtremes {
    bool any = false;
    int maxPos[6][3] = {};
    int minPos[6][3] = {};
    double maxVal[6] = {};
    double minVal[6] = {};

    // Maximum and minimum of each component from the two value sets (the same set for a single
    // record), each with its own position.
    void Add(const double hi[6], const int hiPos[6][3], const double lo[6], const int loPos[6][3]) {
        for (int c = 0; c < 6; ++c) {
            if (!any || maxVal[c] <= hi[c]) {
                maxVal[c] = hi[c];
                for (int k = 0; k < 3; ++k) maxPos[c][k] = hiPos[c][k];
            }
            if (!any || minVal[c] >= lo[c]) {
                minVal[c] = lo[c];
                for (int k = 0; k < 3; ++k) minPos[c][k] = loPos[c][k];
            }
        }
        any = true;
    }
    void Add(const double v[6], int elemNo, int index, int number) {
        int pos[6][3];
        for (auto& p : pos) p[0] = elemNo, p[1] = index, p[2] = number;
        Add(v, pos, v, pos);
    }
    // A record of the positions, with the maximum values and, when asked, the minimum values.
    std::unique_ptr<CSecForInfo> Record(bool maxValues, bool minValues) const {
        auto info = std::make_unique<CSecForInfo>();
        info->SetMax(maxPos);
        info->SetMin(minPos);
        if (maxValues) info->SetMaxValue(maxVal);
        if (minValues) info->SetMinValue(minVal);
        return info;
    }
};

// The summary over a list of extremes records: for each record, component c of the values at its
// maximum and at its minimum position of c (lookup(element, index, number, values) gives 1 when the
// frame holds that position); a record counts only when all twelve look-ups succeed.
template <class List, class Lookup> RunningExtremes SummaryOf(const List& list, Lookup lookup) {
    RunningExtremes ext;
    for (const auto& info : list) {
        if (!info) continue;
        int hiPos[6][3], loPos[6][3];
        info->GetMax(hiPos);
        info->GetMin(loPos);
        double hi[6] = {}, lo[6] = {}, v[6] = {};
        bool found = true;
        for (int c = 0; c < 6 && found; ++c) {
            found = lookup(hiPos[c][0], hiPos[c][1], hiPos[c][2], v) != 0;
            hi[c] = v[c];
            found = found && lookup(loPos[c][0], loPos[c][1], loPos[c][2], v) != 0;
            lo[c] = v[c];
        }
        if (found) ext.Add(hi, hiPos, lo, loPos);
    }
    return ext;
}

// The componentwise envelope of a section's records: values(record, v) fills the six values of a
// record, false skips it. False when no record counted.
template <class Records, class Values>
bool EnvelopeOf(const Records& records, Values values, double lo[6], double hi[6]) {
    bool any = false;
    for (const auto& r : records) {
        double v[6];
        if (!values(r, v)) continue;
        for (int c = 0; c < 6; ++c) {
            if (!any || hi[c] <= v[c]) hi[c] = v[c];
            if (!any || lo[c] >= v[c]) lo[c] = v[c];
        }
        any = true;
    }
    return any;
}

}  // namespace vx::view
