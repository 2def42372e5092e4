// Element commands: ELEM creates beam elements between nodes, JOINT sets end releases, ELSPINS
// gives elements their frame section and local axes, DESGINS places design sections, MASS adds
// masses, MEMBER groups elements into a structural member and ESEL adds a range to a selection.
// Frame section s is the key section of reference line 0 standing at station s.
//
// Every handler runs the same steps: defaults, value parser, value check (command/FrameChecks.cpp),
// the model change, one change record. A check result of -1 (warning) lets the line go on.
// Elements named in a range that do not exist are skipped by all but ELEM.
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "model/Element.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "command/StructureCmd.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Mass.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Selection.h"
#include "model/Id.h"
#include "model/Structure.h"

using vx::num::WholeOrMin;
using vx::num::Walk;

namespace {

// Positions closer than this to an element's end (m) stand at it.
constexpr double kSameStation = 1e-5;

// The degrees of freedom (0 to 5: X, Y, Z, rotations about X, Y, Z) a spring element acts in.
bool SpringActsIn(const CElement& e, int dof) {
    switch (e.GetType()) {
    case 2: return dof < 3;
    case 3: return dof >= 3;
    case 4: return true;
    default: return false;
    }
}

}  // namespace

void CStructureCmd::WarnSpringsOnHeldNodes(const std::vector<const CElement*>& springs, const char* command,
                                           int showBoxes) {
    if (m_warnLevel < 1 || !m_structure) return;
    for (const CElement* e : springs) {
        const CNode* node = e ? m_structure->GetNodePtr(e->GetNodeNo1()) : nullptr;
        if (!node) continue;
        bool held = false;
        for (int d = 0; d < 6; ++d) held = held || (node->GetFix(d) > 0 && SpringActsIn(*e, d));
        if (!held) continue;
        const int section = e->GetSectionPtr() ? static_cast<int>(e->GetSectionPtr()->GetType()) : 0;
        const std::string text = InLanguage(
            vx::Format("%s: element %d is a spring (section type %d) whose node 1, node %d, is fixed where the "
                       "spring acts: a spring acts at its node 1 alone, towards fixed ground, and its node 2 only "
                       "gives its direction, so this spring holds nothing. Make the node it supports node 1 of the "
                       "element (ELEM), with node 2 towards the ground.",
                       command, e->GetNo(), section, node->GetNo()),
            vx::Format("%s: element %d er en fj\u00e6r (tverrsnittstype %d) med node 1, knutepunkt %d, fastholdt der "
                       "fj\u00e6ren virker: en fj\u00e6r virker bare i node 1, mot fast grunn, og node 2 gir bare "
                       "retningen, s\u00e5 denne fj\u00e6ren holder ingenting. Gj\u00f8r knutepunktet den b\u00e6rer "
                       "til node 1 i elementet (ELEM), med node 2 mot grunnen.",
                       command, e->GetNo(), section, node->GetNo()));
        Message(2411, showBoxes, 0, 0.0, &text);
        return;
    }
}

int CStructureCmd::Elem(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 1, 2, 1};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const long long node1 = WholeOrMin(v[3]), node2 = WholeOrMin(v[4]), inc = WholeOrMin(v[5]);
    // Nodes far apart (coordinates near the largest double) give an element whose length is no
    // finite number: the line is refused, naming the first, before any element is stored.
    int overflowing = 0;
    Walk(v, [&](int n, int k) {
        const long long no1 = node1 + inc * k, no2 = node2 + inc * k;
        if (no1 < INT_MIN || no1 > INT_MAX || no2 < INT_MIN || no2 > INT_MAX) return false;
        const CNode* a = m_structure->GetNodePtr(static_cast<int>(no1));
        const CNode* b = m_structure->GetNodePtr(static_cast<int>(no2));
        if (!a || !b) return true;
        const double dx = b->GetX() - a->GetX(), dy = b->GetY() - a->GetY(), dz = b->GetZ() - a->GetZ();
        if (std::isfinite(std::sqrt(dx * dx + dy * dy + dz * dz))) return true;
        overflowing = n;
        return false;
    });
    if (overflowing != 0) {
        const std::string field = vx::Format("length of element %i", overflowing);
        Message(3384, showBoxes, 0, 0.0, &field);
        return -2;
    }
    Walk(v, [&](int n, int k) {
        auto element = std::make_unique<CElement>(n);
        const long long no1 = node1 + inc * k, no2 = node2 + inc * k;
        if (no1 < INT_MIN || no1 > INT_MAX || no2 < INT_MIN || no2 > INT_MAX) return false;
        element->SetNodeNo1(static_cast<int>(no1));
        element->SetNodeNo2(static_cast<int>(no2));
        // With the checks off a node may be missing: the element is made without length and
        // without the column test, and the frame analysis reports the incomplete model.
        CNode* first = m_structure->GetNodePtr(static_cast<int>(no1));
        element->SetNodeNo1Ptr(first);
        element->SetNodeNo2Ptr(m_structure->GetNodePtr(static_cast<int>(no2)));
        element->SetAlpha(0.0);
        element->CalcElementLength();
        if (first) {
            const CRefLine* line = m_structure->GetRefLinePtr(first->GetRefLineNo());
            if (line && line->GetColumn() != 0) element->SetLocAxisCode(5);
        }
        m_structure->AddElement(std::move(element));
        return true;
    });
    AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Joint(std::string& rest, int showBoxes) {
    double v[20] = {1, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    WarnRangeMeetsNothing(v, RangeOf::Elements, showBoxes);
    Walk(v, [&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n)) {
            element->SetJoint1(v[3]);
            element->SetJoint2(v[4]);
        }
        return true;
    });
    AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dessect(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    WarnRangeMeetsNothing(v, RangeOf::Elements, showBoxes);
    Walk(v, [&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        element->UpdateSectionList(v[3], v[4], v[5]);
        // A spring element keeps a single design section at its node 1.
        if (const CKeySection* section = element->GetSectionPtr()) {
            const int type = section->GetType();
            if (type == 20 || type == 21 || type == 22) element->UpdateSectionList(0.0, 0.0, 1.0);
        }
        return true;
    });
    AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Mass(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    WarnRangeMeetsNothing(v, RangeOf::Elements, showBoxes);
    const int type = WholeOrMin(v[3]);
    const CElement* shorter = nullptr;  // the first element the position lies beyond
    Walk(v, [&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n)) {
            element->AddMass(std::make_unique<CMass>(element, type, WholeOrMin(v[4]), v[5], v[6]));
            if (!shorter && (type == 4 || type == 5) && v[6] > element->GetLength() + kSameStation) shorter = element;
        }
        return true;
    });
    // The analyses put a concentrated mass past the element's end at that end.
    if (shorter && m_warnLevel >= 1) {
        const std::string text = InLanguage(
            vx::Format("MASS: the position %g m (value 7) lies past the end of element %d, %.3f m long: the mass "
                       "acts at its node 2. Give the position from the element's node 1, 0 to its length, or put "
                       "the mass on the element it stands on.",
                       v[6], shorter->GetNo(), shorter->GetLength()),
            vx::Format("MASS: posisjonen %g m (verdi 7) ligger forbi enden av element %d, som er %.3f m langt: "
                       "massen virker i node 2. Gi posisjonen fra elementets node 1, 0 til lengden, eller legg "
                       "massen p\u00e5 elementet den st\u00e5r p\u00e5.",
                       v[6], shorter->GetNo(), shorter->GetLength()));
        Message(2411, showBoxes, 0, 0.0, &text);
    }
    AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Member(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0) return r;
    // No value check belongs to MEMBER, but its element range must still be one a walk can finish.
    r = RangeGuard(v + 2, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    WarnRangeMeetsNothing(v + 2, RangeOf::Elements, showBoxes);
    const int no = WholeOrMin(v[0]);
    if (no <= 0) return 0;
    CMember* member = m_structure->GetMemberPtr(no);
    if (!member) {
        auto created = std::make_unique<CMember>(no);
        created->SetType(WholeOrMin(v[1]));
        created->SetName(name);
        m_structure->AddMember(std::move(created));
        member = m_structure->GetMemberPtr(no);
        if (!member) return -2;
    }
    Walk(v + 2, [&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n)) {
            member->AddElement(element);
            element->SetMemberPtr(member);
        }
        return true;
    });
    return 0;
}

int CStructureCmd::Elemspec(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 1, 0, 4, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    WarnRangeMeetsNothing(v, RangeOf::Elements, showBoxes);
    const CRefLine* sections = m_structure->GetRefLinePtr(0);
    const int code = WholeOrMin(v[5]);
    std::vector<const CElement*> springs;  // the line's elements that it makes springs
    // k counts every visited number, also those without an element.
    Walk(v, [&](int n, int k) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        const int section = WholeOrMin(v[3] + k * v[4]);
        if (section != 0) {
            element->SetSectionNo(section);
            element->SetSectionPtr(sections ? sections->GetKeySectionPtr(section) : nullptr);
        }
        element->SetLocAxisCode(code);
        if (code == 1) {
            const int node3 = WholeOrMin(v[6] + k * v[7]);
            element->SetNodeNo3(node3);
            element->SetNodeNo3Ptr(m_structure->GetNodePtr(node3));
        } else if (code == 2) {
            element->SetAlpha(v[6] + k * v[7]);
        } else if (code == 3) {
            element->SetNDirCode(WholeOrMin(v[6]));
        }
        if (section != 0 && element->GetType() >= 2) springs.push_back(element);
        return true;
    });
    WarnSpringsOnHeldNodes(springs, "ELSPINS", showBoxes);
    AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Esel(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 1};
    std::string name;
    int r = CommandValues(rest, v, 4, name, showBoxes);
    if (r < 0) return r;
    // The range is only recorded here, but whoever walks the selection later must be able to
    // finish it: a range no walk can finish is refused now.
    r = RangeGuard(v + 1, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const int no = WholeOrMin(v[0]);
    CSelection* selection = m_structure->GetSelectionPtr(no);
    if (!selection) {
        m_structure->AddSelection(std::make_unique<CSelection>(no, name));
        selection = m_structure->GetSelectionPtr(no);
        if (!selection) return -2;
    }
    selection->AddSelection(WholeOrMin(v[1]), WholeOrMin(v[2]), WholeOrMin(v[3]));
    AddChange(902, v, BASE_WRITE);
    return 0;
}
