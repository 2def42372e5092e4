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
#include <climits>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "command/StructureCmd.h"
#include "model/CreepComb.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "solver/BeamTransformation.h"

using vx::num::WholeOrMin;
using vx::num::Walk;

namespace {

// The largest design force SECTFORCE takes (kN, kNm), far past any structure's.
constexpr double kMaxDesignForce = 1e12;
// An ELEM line over numbers of existing elements.
constexpr int kElementsReplaced = 2484;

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

void CStructureCmd::WarnRangePastLastNode(const double* range, int showBoxes) {
    if (m_warnLevel < 1 || !m_structure) return;
    const vx::num::Range walk = vx::num::Range::Of(range);
    if (walk.Count() == 0) return;
    int lastNode = INT_MIN;
    if (auto* list = m_structure->GetNodeList())
        for (const CNode* n : *list) lastNode = std::max(lastNode, n->GetNo());
    const long long end = walk.first + (walk.Count() - 1) * walk.step;  // the last number visited
    const long long top = std::max(walk.first, end), bottom = std::min(walk.first, end);
    // No node at all in the range is told by WarnRangeMeetsNothing.
    if (lastNode == INT_MIN || top <= lastNode || bottom > lastNode) return;
    const std::string range0 = std::to_string(walk.first) + ".." + std::to_string(walk.last);
    const std::string text =
        m_language == 1
            ? vx::Format("Knutepunkt %d til %lld i %s finnes ikke (siste knutepunkt er %d): de f\u00e5r ingen "
                         "opplagring; kontroller omr\u00e5det!",
                         lastNode + 1, top, range0.c_str(), lastNode)
            : vx::Format("Nodes %d to %lld of %s do not exist (the last node is %d): they get no support; check the "
                         "range!",
                         lastNode + 1, top, range0.c_str(), lastNode);
    Message(2410, showBoxes, 0, 0.0, &text);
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
    if (const std::string chain = SlaveChain(v); !chain.empty()) return Refuse(3058, showBoxes, 0, 0.0, &chain);
    if (m_warnLevel >= 2) {
        int missing = 0;
        if (!Walk(v, [&](int n, int) { missing = n; return m_structure && m_structure->GetNodePtr(n); })) {
            Message(2211, showBoxes, missing, 0.0, nullptr);
            return -1;
        }
    }
    return 0;
}

std::string CStructureCmd::SlaveChain(const double* v) const {
    if (!m_structure) return "";
    // The master form (value 4 of 2 or more, stepping by value 5 per existing node, as Boundcond
    // walks it) or the written form (every code -m).
    const int first = WholeOrMin(v[3]);
    if (first >= 0 && first <= 1) return "";
    const long long inc = first > 1 ? WholeOrMin(v[4]) : 0;
    const long long m0 = first > 1 ? first : -static_cast<long long>(first);
    std::vector<std::pair<int, long long>> links;  // slave, master
    std::unordered_map<int, long long> masterOf;
    Walk(v, [&](int n, int) {
        if (!m_structure->GetNodePtr(n)) return true;
        const long long m = m0 + inc * static_cast<long long>(links.size());
        links.emplace_back(n, m);
        masterOf.emplace(n, m);
        return true;
    });
    if (links.empty()) return "";
    const auto distance = [&](int a, long long b) {
        const CNode* p = m_structure->GetNodePtr(a);
        const CNode* q = b >= INT_MIN && b <= INT_MAX ? m_structure->GetNodePtr(static_cast<int>(b)) : nullptr;
        if (!p || !q) return 0.0;
        const double dx = p->GetX() - q->GetX(), dy = p->GetY() - q->GetY(), dz = p->GetZ() - q->GetZ();
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    // A slave's master is a slave too: of this line, or already (the master form refuses that one
    // before, message 3056).
    for (const auto& [n, m] : links) {
        long long next = 0;
        if (auto it = masterOf.find(static_cast<int>(m)); it != masterOf.end() && m != n)
            next = it->second;
        else if (const CNode* master =
                     m >= INT_MIN && m <= INT_MAX ? m_structure->GetNodePtr(static_cast<int>(m)) : nullptr;
                 master && master->GetFix(0) < 0 && masterOf.find(static_cast<int>(m)) == masterOf.end())
            next = -master->GetFix(0);
        if (next == 0) continue;
        return InLanguage(
            vx::Format("BOUNDINS: node %d would be a slave of node %lld, which is a slave of node %lld itself: a "
                       "slave's master must be an ordinary node, or the chain of rigid links ties node %d to node "
                       "%lld, %.3f m away. Make node %d a slave of node %lld directly, or tie node %lld to node "
                       "%lld by an element.",
                       n, m, next, n, next, distance(n, next), n, next, m, next),
            vx::Format("BOUNDINS: knutepunkt %d ville bli slave av knutepunkt %lld, som selv er slave av knutepunkt "
                       "%lld: en slaves master m\u00e5 v\u00e6re et vanlig knutepunkt, ellers binder kjeden av "
                       "stive koblinger knutepunkt %d til knutepunkt %lld, %.3f m unna. Gj\u00f8r knutepunkt %d til "
                       "slave av knutepunkt %lld direkte, eller forbind knutepunkt %lld med knutepunkt %lld med et "
                       "element.",
                       n, m, next, n, next, distance(n, next), n, next, m, next));
    }
    // A node made a slave is the master of slaves already, which this line leaves as they are.
    std::unordered_map<int, int> slaveOf;  // master, its first slave in list order
    if (auto* nodes = m_structure->GetNodeList())
        for (const CNode* node : *nodes)
            if (node && node->GetFix(0) < 0 && !masterOf.count(node->GetNo()))
                slaveOf.emplace(-node->GetFix(0), node->GetNo());
    for (const auto& [n, m] : links) {
        const auto it = slaveOf.find(n);
        if (it == slaveOf.end() || m == n) continue;
        const int s = it->second;
        return InLanguage(
            vx::Format("BOUNDINS: node %d is the master of node %d, so it cannot also be a slave of node %lld: the "
                       "chain of rigid links would tie node %d to node %lld, %.3f m away. Make node %d (and every "
                       "other slave of node %d) a slave of node %lld directly, or tie node %d to node %lld by an "
                       "element.",
                       n, s, m, s, m, distance(s, m), s, n, m, n, m),
            vx::Format("BOUNDINS: knutepunkt %d er master for knutepunkt %d, og kan derfor ikke ogs\u00e5 v\u00e6re "
                       "slave av knutepunkt %lld: kjeden av stive koblinger ville binde knutepunkt %d til knutepunkt "
                       "%lld, %.3f m unna. Gj\u00f8r knutepunkt %d (og alle andre slaver av knutepunkt %d) til slave "
                       "av knutepunkt %lld direkte, eller forbind knutepunkt %d med knutepunkt %lld med et element.",
                       n, s, m, s, m, distance(s, m), s, n, m, n, m));
    }
    return "";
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
    // Numbers of elements that exist already: the line replaces them.
    std::string replaced;
    int count = 0;
    Walk(v, [&](int n, int) {
        if (!m_structure || !m_structure->GetElementPtr(n)) return true;
        if (count < 5) replaced += (count ? ", " : "") + std::to_string(n);
        ++count;
        return true;
    });
    if (count > 0) {
        if (count > 5) replaced += vx::Format(m_language == 1 ? " (%d i alt)" : " (%d in all)", count);
        const std::string text =
            m_language == 1
                ? vx::Format(
                      "ELEM: elementene %s finnes fra før og erstattes av denne linjens elementer (knutepunkter, "
                      "tverrsnitt, ledd og designsnitt begynner på nytt). Nummerer nye elementer utenom de som "
                      "finnes.",
                      replaced.c_str())
                : vx::Format("ELEM: elements %s exist already and are replaced by the elements of this line (their "
                             "nodes, section, joints and design sections start anew). Number new elements apart from "
                             "the existing ones.",
                             replaced.c_str());
        Message(kElementsReplaced, showBoxes, 0, 0.0, &text);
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
    // Each decimal digit is one degree of freedom; any digit but 0 and 1 (or a fraction) would
    // release other ones than typed.
    for (int end = 0; end < 2; ++end) {
        const double code = v[3 + end];
        bool digits = code == std::floor(code);
        for (long long rest = static_cast<long long>(code); digits && rest > 0; rest /= 10) digits = rest % 10 <= 1;
        if (digits) continue;
        static const char* const kNames[6] = {"PL", "PM", "PN", "ML", "MM", "MN"};
        bool released[12];
        CBeamTransformation::DecodeReleases(end == 0 ? code : 0.0, end == 0 ? 0.0 : code, released);
        std::string what;
        for (int d = 0; d < 6; ++d)
            if (released[6 * end + d]) what += (what.empty() ? "" : " ") + std::string(kNames[d]);
        if (what.empty()) what = InLanguage("nothing", "ingenting");
        const std::string text = InLanguage(
            vx::Format("JOINT: the joint code %g at node %d has a digit other than 0 or 1, and would release %s. "
                       "The code has one digit per degree of freedom of the element's end, PL PM PN ML MM MN from "
                       "the left (the forces along and the moments about its local axes L, M, N), 0 held and 1 "
                       "released: with N up, 100 releases the vertical bending (ML), 1 the sideways one (MN).",
                       code, end + 1, what.c_str()),
            vx::Format("JOINT: leddkoden %g ved node %d har et siffer som ikke er 0 eller 1, og ville frigi %s. "
                       "Koden har ett siffer per frihetsgrad i elementenden, PL PM PN ML MM MN fra venstre "
                       "(kreftene langs og momentene om de lokale aksene L, M, N), 0 holdt og 1 frigitt: med N opp "
                       "frigir 100 den vertikale b\u00f8yningen (ML), 1 den sideveis (MN).",
                       code, end + 1, what.c_str()));
        return Refuse(3059, showBoxes, 0, 0.0, &text);
    }
    // A force, or the torsion, released at both ends leaves the element free to move (or turn)
    // in it between its nodes: it carries nothing there, and its loads in that direction are lost.
    int result = 0;
    {
        static const char* const kNames[6] = {"PL", "PM", "PN", "ML", "MM", "MN"};
        bool released[12];
        CBeamTransformation::DecodeReleases(v[3], v[4], released);
        std::string both;
        for (int d : {0, 1, 2, 4})
            if (released[d] && released[6 + d]) both += (both.empty() ? "" : " ") + std::string(kNames[d]);
        if (!both.empty()) {
            const std::string text = InLanguage(
                vx::Format("JOINT: the codes %g and %g release %s at both ends: each element of the range is then "
                           "free to move (or turn) in them between its nodes, carries nothing there, and its loads "
                           "in those directions are lost. Release them at one end only.",
                           v[3], v[4], both.c_str()),
                vx::Format("JOINT: kodene %g og %g frigir %s i begge ender: hvert element i omr\u00e5det kan da "
                           "bevege seg (eller vri seg) fritt i dem mellom knutepunktene, b\u00e6rer ingenting der, "
                           "og lastene i de retningene g\u00e5r tapt. Frigi dem bare i den ene enden.",
                           v[3], v[4], both.c_str()));
            Message(2411, showBoxes, 0, 0.0, &text);
            result = -1;
        }
    }
    int bad = 0;
    if (!Walk(v, [&](int n, int) { bad = n; return n >= 1; })) {
        Message(2027, showBoxes, bad, 0.0, nullptr);
        return -1;
    }
    return result;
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
    return UpwardWeightCheck(v, showBoxes);
}

int CStructureCmd::UpwardWeightCheck(const double* v, int showBoxes) {
    // Loads in global Z are positive upwards: a self weight (type 1) there is a negative unit
    // weight. Said once per load case: its first such line.
    constexpr int kSelfWeight = 1, kGlobalZ = 3, kUpwardWeight = 2483;
    const int lcNo = WholeOrMin(v[0]);
    if (WholeOrMin(v[4]) != kSelfWeight || WholeOrMin(v[5]) != kGlobalZ || !(v[6] > 0.0) || !m_structure) return 0;
    if (CLoadcase* lc = m_structure->GetLoadcasePtr(lcNo))
        for (const auto& row : *lc->GetLoadInpList()) {
            double w = 0.0;
            row->GetLoadValues(&w, nullptr, nullptr, nullptr);
            if (row->GetType() == kSelfWeight && row->GetDirection() == kGlobalZ && w > 0.0) return 0;
        }
    const std::string text =
        m_language == 1
            ? vx::Format("LOAD %d: egenvekten (type 1) i retning Z er %g, oppover: laster i global Z er positive "
                         "oppover, så en vekt gis negativ (%g).",
                         lcNo, v[6], -v[6])
            : vx::Format("LOAD %d: the self weight (type 1) in direction Z is %g, upwards: loads in global Z are "
                         "positive upwards, so a weight is given negative (%g).",
                         lcNo, v[6], -v[6]);
    Message(kUpwardWeight, showBoxes, 0, 0.0, &text);
    return -1;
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
