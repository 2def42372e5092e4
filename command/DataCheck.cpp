// Value checks of command lines: the dispatcher by command number, the range check, and the
// checks of the control commands (CLEAR, DELETE, PROJECT).
//
// Conventions of every check:
//  1. Result 0 passes, -1 means a warning was given and the line goes on, below -1 refuses it.
//  2. Warning level 0 (or below) passes everything but the range completion of StepCheck.
//  3. Integer tests use the value truncated toward zero; a value outside the int range (such as
//     the not-given mark -1e101) reads as the smallest int (vx::num::WholeOrMin).
// Each command's check stands in its row of the command table (command/CommandTable.cpp).
#include <algorithm>
#include <climits>
#include <map>

#include "model/Element.h"
#include "command/CommandTable.h"
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrMin;

int CStructureCmd::CheckValues(double* values, int showBoxes) {
    return m_row ? DataCheck(m_row->number, values, showBoxes) : 0;
}

int CStructureCmd::DataCheck(int command, double* values, int showBoxes) {
    if (!values) return 0;
    const CommandRow* row = FindCommandRow(command);
    if (!row || !row->check) return 0;
    m_stepWarning = 0;
    const int r = (this->*(row->check))(values, showBoxes);
    const int worst = std::min(r, m_stepWarning);
    m_stepWarning = 0;
    return worst;
}

int CStructureCmd::StepCheck(int /*unused*/, double* range, int showBoxes) {
    if (!range) return 0;
    vx::num::Range walk = vx::num::Range::Of(range);
    if (walk.last == 0 && walk.step == 0) {  // one number
        walk.last = walk.first;
        walk.step = 1;
        range[1] = range[0];
        range[2] = 1.0;
    }
    if (walk.step == 0 && walk.first == walk.last) {
        walk.step = 1;
        range[2] = 1.0;
    }
    const int code = walk.Check();
    if (code == 3501 || code == 3500) return Refuse(code, showBoxes);
    if (code == 2200) {
        Message(2200, showBoxes, 0, 0.0, nullptr);
        m_stepWarning = -1;
        return -1;
    }
    return 0;
}

int CStructureCmd::WalkBound(const double* range, int showBoxes) {
    if (vx::num::Range::Of(range).Count() <= kMaxRangeNumbers) return 0;
    return Refuse(3373, showBoxes, static_cast<int>(kMaxRangeNumbers));
}

int CStructureCmd::ClearDataCheck(double* values, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int what = WholeOrMin(values[0]);
    if (what != -1 && what != 1) return Refuse(2102, showBoxes);
    return 0;
}

int CStructureCmd::DeleteDataCheck(double* values, int showBoxes) {
    // A range warning (step larger than the range) lets the line go on, but the checks of the
    // kind and of connected nodes still run: they guard the model, not the range.
    const int step = StepCheck(0, values + 1, showBoxes);
    if (step < -1) return step;
    if (m_warnLevel < 1) return step;
    const int kind = WholeOrMin(values[0]);
    if (kind != 1 && kind != 2) return Refuse(3338, showBoxes, kind, values[0]);
    if (kind == 1 && m_structure) {
        // The first element (in list order) that uses each node.
        std::map<int, int> userOf;
        if (ObjList<CElement>* elements = m_structure->GetElementList()) {
            for (const CElement* e : *elements) {
                for (int node : {e->GetNodeNo1(), e->GetNodeNo2(), e->GetNodeNo3()})
                    userOf.emplace(node, e->GetNo());
            }
        }
        const long long from = WholeOrMin(values[1]), to = WholeOrMin(values[2]), by = WholeOrMin(values[3]);
        // ALL (first number -1) deletes every node: refused while any element uses one, named by
        // the first such element, as for a single node (elements without nodes would be left).
        if (from == -1) {
            if (ObjList<CElement>* elements = m_structure->GetElementList())
                for (const CElement* e : *elements)
                    for (int node : {e->GetNodeNo1(), e->GetNodeNo2(), e->GetNodeNo3()})
                        if (node != 0 && m_structure->GetNodePtr(node)) return Refuse(3515, showBoxes, e->GetNo());
            return step;
        }
        // The range is walked from its first number; report the first used node met.
        const bool up = by > 0;
        auto it = up ? userOf.lower_bound(static_cast<int>(from)) : userOf.end();
        if (up) {
            for (; it != userOf.end() && it->first <= to; ++it)
                if ((it->first - from) % by == 0) return Refuse(3515, showBoxes, it->second);
        } else if (by < 0) {
            for (auto r = userOf.rbegin(); r != userOf.rend(); ++r) {
                if (r->first > from) continue;
                if (r->first < to) break;
                if ((from - r->first) % (-by) == 0) return Refuse(3515, showBoxes, r->second);
            }
        }
    }
    return step;
}

int CStructureCmd::ProjectDataCheck(double* values, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int concrete = WholeOrMin(values[1]);
    // Every code that has default contents: a project of any of them must read its own backup.
    if (concrete < 101 || concrete > 106) return Refuse(3137, showBoxes);
    const int steel = WholeOrMin(values[2]);
    if (steel < 201 || steel > 202) return Refuse(3138, showBoxes);
    return 0;
}
