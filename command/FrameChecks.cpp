// Value checks of the frame-model commands (nodes, supports, elements, element data, loads,
// axial forces, creep). Each runs before its handler changes anything.
//
// Conventions (shared with command/DataCheck.cpp):
//  1. A command with a range first completes it with StepCheck at every warning level and returns
//     a negative StepCheck result at once (-1 after warning 2200: the line still runs).
//  2. Level 1 and above runs the value tests in the order written below, level 2 and above the
//     existence tests; the first failing test gives its message and result, later ones do not run.
//  3. Integer tests use the value truncated toward zero (vx::num::WholeOrMin).
//  4. A test over a range walks it with vx::num::Walk, so no check can loop on a bad step.
//  5. A warning lets the line go on, so a check runs its refusals (result -2) before its warnings
//     where the written order would let a warning hide one (ELEM: an element number below 1 is
//     refused before the warnings 2101 and 2105).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "model/CreepComb.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrMin;
using vx::num::Walk;

namespace {

// The largest design force SECTFORCE takes (kN, kNm), far past any structure's.
constexpr double kMaxDesignForce = 1e12;

}  // namespace

int CStructureCmd::RangeGuard(const double* range, int showBoxes) {
    const vx::num::Range walk = vx::num::Range::Of(range);
    const int code = walk.Check();
    if (code == 3501 || code == 3500) return Refuse(code, showBoxes);
    return WalkBound(range, showBoxes);
}

void CStructureCmd::WarnRangeMeetsNothing(const double* range, RangeOf what, int showBoxes) {
    if (m_warnLevel < 1 || !m_structure) return;
    const vx::num::Range walk = vx::num::Range::Of(range);
    if (walk.Count() == 0) return;  // a range that names no number (MEMBER without elements)
    // A short range asks the list's number index for each of its numbers, so that a file of many
    // range lines over a large model is checked in time that grows with its lines alone.
    constexpr long long kProbed = 64;
    if (walk.Count() <= kProbed) {
        for (long long i = 0, n = walk.first; i < walk.Count(); ++i, n += walk.step) {
            const int no = static_cast<int>(n);
            if (what == RangeOf::Elements ? m_structure->GetElementPtr(no) != nullptr
                                          : m_structure->GetNodePtr(no) != nullptr)
                return;
        }
    }
    std::vector<int> existing;
    if (what == RangeOf::Elements) {
        if (auto* list = m_structure->GetElementList())
            for (const CElement* e : *list) existing.push_back(e->GetNo());
    } else if (auto* list = m_structure->GetNodeList()) {
        for (const CNode* n : *list) existing.push_back(n->GetNo());
    }
    if (!walk.VisitedOf(std::move(existing)).empty()) return;
    std::string numbers = std::to_string(walk.first);
    if (walk.last != walk.first) numbers += ".." + std::to_string(walk.last);
    if (walk.last != walk.first && walk.step != 1) numbers += (m_language == 1 ? " steg " : " step ") + std::to_string(walk.step);
    const bool elements = what == RangeOf::Elements;
    const std::string text =
        m_language == 1
            ? std::string(elements ? "Intet element" : "Ingen knutepunkt") + " i " + numbers +
                  " finnes; kontroller omr\u00e5det eller definer " + (elements ? "elementene" : "knutepunktene") +
                  " f\u00f8r denne linjen!"
            : std::string(elements ? "No element" : "No node") + " in " + numbers +
                  " exists; check the range or define the " + (elements ? "elements" : "nodes") +
                  " before this line!";
    Message(2410, showBoxes, 0, 0.0, &text);
}

void CStructureCmd::WarnElementsMissingFrom(const double* range, const std::string& into, int showBoxes) {
    if (m_warnLevel < 1 || !m_structure) return;
    const vx::num::Range walk = vx::num::Range::Of(range);
    if (walk.Count() == 0) return;
    std::vector<int> missing;
    long long found = 0;
    walk.Walk([&](int n, int) {
        if (m_structure->GetElementPtr(n))
            ++found;
        else
            missing.push_back(n);
        return true;
    });
    if (missing.empty()) return;
    if (found == 0) return WarnRangeMeetsNothing(range, RangeOf::Elements, showBoxes);
    std::sort(missing.begin(), missing.end());
    std::string numbers = std::to_string(walk.first);
    if (walk.last != walk.first) numbers += ".." + std::to_string(walk.last);
    if (walk.last != walk.first && walk.step != 1) numbers += " step " + std::to_string(walk.step);
    const bool one = missing.size() == 1;
    const std::string text = vx::Format("%s %s of the range %s %s not exist and %s not in %s; check the range or "
                                        "define the elements before this line!",
                                        one ? "Element" : "Elements", vx::num::RunsText(missing).c_str(),
                                        numbers.c_str(), one ? "does" : "do", one ? "is" : "are", into.c_str());
    Message(2411, showBoxes, 0, 0.0, &text);
}

int CStructureCmd::NodeDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    int bad = 0;
    if (!Walk(v, [&](int n, int) { bad = n; return n >= 1; })) return Refuse(3102, showBoxes, bad);
    if (WholeOrMin(v[0]) != WholeOrMin(v[1]) && WholeOrMin(v[2]) != 0 && v[6] == 0.0 && v[7] == 0.0 &&
        v[8] == 0.0) {
        return Refuse(2100, showBoxes);
    }
    return 0;
}

int CStructureCmd::BoundcondDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    const int master0 = WholeOrMin(v[3]);
    if (master0 > 1) {
        const long long inc = WholeOrMin(v[4]);
        int code = 0, arg = 0;
        Walk(v, [&](int n, int k) {
            const long long m = master0 + inc * k;
            arg = static_cast<int>(m);
            const CNode* master = (m_structure && m >= INT_MIN && m <= INT_MAX)
                                      ? m_structure->GetNodePtr(static_cast<int>(m)) : nullptr;
            if (!master) code = 2212;
            else if (master->GetFix(0) < 0 || m == n) code = 3056;
            return code == 0;
        });
        if (code) {
            Message(code, showBoxes, arg, 0.0, nullptr);
            return code == 2212 ? -1 : -2;
        }
    }
    if (m_warnLevel >= 2) {
        int missing = 0;
        if (!Walk(v, [&](int n, int) { missing = n; return m_structure && m_structure->GetNodePtr(n); })) {
            Message(2211, showBoxes, missing, 0.0, nullptr);
            return -1;
        }
    }
    return 0;
}

int CStructureCmd::AxisnodeDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;
    return WalkBound(v, showBoxes);
}

int CStructureCmd::Axis2nodDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    // The nodes run through each axis interval in that many steps: fewer than one has no
    // spacing (it would divide by zero), so the line is refused at every level.
    if (WholeOrMin(v[6]) < 1) return Refuse(3501, showBoxes);
    return 0;
}

int CStructureCmd::ElemDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    const long long node1 = WholeOrMin(v[3]), node2 = WholeOrMin(v[4]), inc = WholeOrMin(v[5]);
    if (node1 == node2) return Refuse(3014, showBoxes);
    auto nodeAt = [&](long long no) -> CNode* {
        if (!m_structure || no < INT_MIN || no > INT_MAX) return nullptr;
        return m_structure->GetNodePtr(static_cast<int>(no));
    };
    long long missing = 0;
    if (!Walk(v, [&](int, int k) {
            for (long long no : {node1 + inc * k, node2 + inc * k})
                if (!nodeAt(no)) {
                    missing = no;
                    return false;
                }
            return true;
        })) {
        if (missing < INT_MIN || missing > INT_MAX) {
            // A generated node number beyond the int range: shown as it is, not wrapped around.
            const std::string shown = std::to_string(missing);
            return Refuse(3006, showBoxes, 0, 0.0, &shown);
        }
        return Refuse(3020, showBoxes, static_cast<int>(missing));
    }
    // From here the first finding ends the check; the refusal runs before the warnings, which let
    // the line go on and so must never hide it.
    if (!Walk(v, [&](int n, int) { return n >= 1; })) return Refuse(3107, showBoxes);
    if (WholeOrMin(v[0]) != WholeOrMin(v[1]) && inc == 0) {
        Message(2101, showBoxes, 0, 0.0, nullptr);
        return -1;
    }
    bool opposite = false;
    Walk(v, [&](int, int k) {
        const CNode* a = nodeAt(node1 + inc * k);
        const CNode* b = nodeAt(node2 + inc * k);
        if (a && b && a->GetRefLineNo() > 0 && a->GetRefLineNo() == b->GetRefLineNo() &&
            b->GetStationNo() < a->GetStationNo())
            opposite = true;
        return !opposite;
    });
    if (opposite) {
        Message(2105, showBoxes, 0, 0.0, nullptr);
        return -1;
    }
    return step;  // a step warning (2200) alone still makes the line's result a warning
}

int CStructureCmd::JointDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    if (!(v[3] >= 0.0 && v[3] <= 111111.0)) return Refuse(3302, showBoxes, 0, v[3]);
    if (!(v[4] >= 0.0 && v[4] <= 111111.0)) return Refuse(3303, showBoxes, 0, v[4]);
    int bad = 0;
    if (!Walk(v, [&](int n, int) { bad = n; return n >= 1; })) {
        Message(2027, showBoxes, bad, 0.0, nullptr);
        return -1;
    }
    return 0;
}

// Every number of the range must name an element (warning 2027 for the first that does not).
static int ElementsExist(CStructureCmd& cmd, const CStructure* structure, const double* v, int showBoxes) {
    int missing = 0;
    if (!Walk(v, [&](int n, int) { missing = n; return n >= 1 && structure && structure->GetElementPtr(n); })) {
        cmd.Message(2027, showBoxes, missing, 0.0, nullptr);
        return -1;
    }
    return 0;
}

int CStructureCmd::DessectDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    for (int i : {3, 4}) {
        if (!(v[i] >= -0.00001 && v[i] <= 1.0)) return Refuse(3308, showBoxes, 0, v[i]);
    }
    if (!(v[5] >= -0.00001)) return Refuse(3308, showBoxes, 0, v[5]);
    // A walk the element would refuse changed nothing without a word.
    std::vector<double> xs;
    if (!CElement::SectionWalk(v[3], v[4], v[5], xs)) {
        const std::string text = vx::Format(
            "DESGINS: x/L %g to %g by %g is no walk of design sections: the step must lead to the end, move x/L "
            "at every step and make at most 100001 sections.",
            v[3], v[4], v[5]);
        return Refuse(3397, showBoxes, 0, 0.0, &text);
    }
    if (m_warnLevel >= 2) return ElementsExist(*this, m_structure, v, showBoxes);
    return 0;
}

int CStructureCmd::MassDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    int bad = 0;
    int result = 0;
    // The warning does not end the checking: a mass of an unknown type must never be stored.
    if (!Walk(v, [&](int n, int) { bad = n; return n >= 1; })) {
        Message(2027, showBoxes, bad, 0.0, nullptr);
        result = -1;
    }
    const int type = WholeOrMin(v[3]);
    if (type != 1 && type != 3 && type != 4 && type != 5) return Refuse(3309, showBoxes, type);
    const int dir = WholeOrMin(v[4]);
    if (dir < 0 || dir > 3) return Refuse(3310, showBoxes, dir);
    if (v[5] < 0.0 || v[6] < 0.0) return Refuse(3311, showBoxes);
    if (dir != 0 && type != 4 && type != 5) return Refuse(3312, showBoxes);
    return result;
}

int CStructureCmd::LoadDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v + 1, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v + 1, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) < 1) return Refuse(3108, showBoxes);
    static const int kTypes[] = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 15, 20, 21, 22, 30, 40, 50, 60, 61};
    const int type = WholeOrMin(v[4]);
    bool known = false;
    for (int t : kTypes) known = known || t == type;
    if (!known) return Refuse(3313, showBoxes, type);
    const int dir = WholeOrMin(v[5]);
    if (dir < 1 || dir > 6) return Refuse(3310, showBoxes, dir);
    if ((type == 20 || type == 21 || type == 22) && v[9] < v[7]) return Refuse(3314, showBoxes);
    if (type == 15 && !(m_structure && m_structure->GetTendonPtr(WholeOrMin(v[6])))) return Refuse(3135, showBoxes);
    if (m_warnLevel >= 2) {
        int bad = 0;
        if (!Walk(v + 1, [&](int n, int) { bad = n; return n >= 1; })) {
            Message(2027, showBoxes, bad, 0.0, nullptr);
            return -1;
        }
    }
    return 0;
}

int CStructureCmd::AxialDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    if (ElementsExist(*this, m_structure, v, showBoxes) < 0) return -1;
    const int type = WholeOrMin(v[3]);
    if (type != 1 && type != 2) return Refuse(3317, showBoxes, type);
    if (type == 2) {
        for (int i : {4, 6, 8}) {
            const int lc = WholeOrMin(v[i]);
            if (v[i] > 0.0 && !(m_structure && m_structure->GetLoadcasePtr(lc))) {
                Message(2029, showBoxes, lc, 0.0, nullptr);
                return -1;
            }
        }
    }
    return 0;
}

int CStructureCmd::CreepcmbDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) < 1) return Refuse(3113, showBoxes);
    for (int i : {1, 3, 5}) {
        const int lc = WholeOrMin(v[i]);
        if (v[i] > 0.0 && !(m_structure && m_structure->GetLoadcasePtr(lc))) {
            Message(1103, showBoxes, lc, 0.0, nullptr);
            return -1;
        }
    }
    return 0;
}

int CStructureCmd::CreeplcDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v + 1, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v + 1, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) < 1) return Refuse(3114, showBoxes);
    if (v[5] == 1.0 && (v[7] < v[6] || v[8] < v[7])) return Refuse(3170, showBoxes);
    const int comb = WholeOrMin(v[4]);
    if (!(m_structure && m_structure->GetCreepCombPtr(comb))) return Refuse(3054, showBoxes, comb);
    if (m_warnLevel >= 2) return ElementsExist(*this, m_structure, v + 1, showBoxes);
    return 0;
}

// The kind, number and external tests that FORCE and DISPL share: 0 or -2.
// A number below 1 names its kind in the message (load case or load combination).
static int ExternalResultCheck(CStructureCmd& cmd, const CStructure* structure, const double* v, int showBoxes) {
    const int kind = WholeOrMin(v[0]), no = WholeOrMin(v[1]);
    if (kind != 1 && kind != 2) {
        cmd.Message(3316, showBoxes, kind, 0.0, nullptr);
        return -2;
    }
    if (no < 1) {
        cmd.Message(kind == 1 ? 3108 : 3112, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    if (kind == 1 && structure) {
        const CLoadcase* lc = structure->GetLoadcasePtr(no);
        if (lc && !lc->GetExternal()) {
            cmd.Message(3021, showBoxes, 0, 0.0, nullptr);
            return -2;
        }
    }
    if (kind == 2 && structure) {
        const CLoadcomb* comb = structure->GetLoadcombPtr(no);
        if (comb && !comb->GetExternal()) {
            cmd.Message(3022, showBoxes, 0, 0.0, nullptr);
            return -2;
        }
    }
    return 0;
}

int CStructureCmd::ForceDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (ExternalResultCheck(*this, m_structure, v, showBoxes) < 0) return -2;
    const int elementNo = WholeOrMin(v[2]);
    const CElement* element = m_structure ? m_structure->GetElementPtr(elementNo) : nullptr;
    if (!element) {
        Message(2027, showBoxes, elementNo, 0.0, nullptr);
        return -1;
    }
    const long long section = static_cast<long long>(WholeOrMin(v[3])) - 1;
    const CDesignSection* ds =
        (section >= 0 && section <= INT_MAX) ? element->GetDesignSection(static_cast<int>(section)) : nullptr;
    if (!ds) return Refuse(3023, showBoxes, elementNo, v[3]);
    if (m_warnLevel >= 2) {
        CMemResBase* store = m_structure->GetMemResBasePtr();
        if (!store) return -2;
        int limitState = 0, longTerm = 0;
        double forces[6] = {0, 0, 0, 0, 0, 0};
        if (store->SectionForceInBase(1, 0, m_structure->GetNo(), elementNo, ds->GetXoverL(), 10 + WholeOrMin(v[0]),
                                      WholeOrMin(v[1]), limitState, longTerm, forces)) {
            return Refuse(2014, showBoxes, elementNo);
        }
    }
    return 0;
}

int CStructureCmd::SectforceDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) < 1) return Refuse(3133, showBoxes);
    const int limitState = WholeOrMin(v[1]);
    if (limitState < 1 || limitState > 3) return Refuse(3321, showBoxes, limitState);
    if (!(m_structure && m_structure->GetKeySectionPtr(0, v[2]))) return Refuse(3015, showBoxes, 0, v[2]);
    // A force past this size overflows the strains and stresses of the design to infinity.
    for (int i = 4; i < 10; ++i) {
        if (std::fabs(v[i]) <= kMaxDesignForce) continue;
        const std::string text = vx::Format("SECTFORCE: force %d = %g is not a finite force of at most %g in size.",
                                            i - 3, v[i], kMaxDesignForce);
        return Refuse(3397, showBoxes, 0, 0.0, &text);
    }
    return 0;
}

int CStructureCmd::DisplaceDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (ExternalResultCheck(*this, m_structure, v, showBoxes) < 0) return -2;
    const int node = WholeOrMin(v[2]);
    if (!(m_structure && m_structure->GetNodePtr(node))) return Refuse(3020, showBoxes, node);
    return 0;
}

int CStructureCmd::ElemspecDataCheck(double* v, int showBoxes) {
    const int step = StepCheck(0, v, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (WalkBound(v, showBoxes) < -1) return -2;  // handlers walk every number
    if (m_warnLevel < 1) return 0;
    // Frame sections are whole numbers: the handler truncates, so the check looks up the same one.
    int missing = 0;
    if (!Walk(v, [&](int, int k) {
            const int s = WholeOrMin(v[3] + k * v[4]);
            missing = s;
            return s == 0 || (m_structure && m_structure->GetKeySectionPtr(0, s));
        })) {
        return Refuse(3015, showBoxes, 0, missing);
    }
    const int code = WholeOrMin(v[5]);
    if (code < 1 || code > 5) return Refuse(3305, showBoxes, code);
    if (code == 1 && !(m_structure && m_structure->GetNodePtr(WholeOrMin(v[6])))) return Refuse(3306, showBoxes);
    // With a step the handler gives each element of the range its own reference node: each must
    // exist, or the element would point at none (and its line could not be written back).
    if (code == 1 && !Walk(v, [&](int n, int k) {
            return !m_structure->GetElementPtr(n) || m_structure->GetNodePtr(WholeOrMin(v[6] + k * v[7]));
        }))
        return Refuse(3306, showBoxes);
    if (code == 3 && (WholeOrMin(v[6]) < 1 || WholeOrMin(v[6]) > 6)) return Refuse(3307, showBoxes, WholeOrMin(v[6]));
    if (m_warnLevel >= 2) return ElementsExist(*this, m_structure, v, showBoxes);
    return 0;
}
