// The element, element-property and joint groups of the converter.
//
// Element group: ELEMINS makes elements between nodes (node numbers advance per element by their
// own increment), ELEMDEL deletes them. Element-property group: ELSPINS gives elements a frame
// section (section s is the key section of reference line 0 at station s) and a local-axis
// definition (1 a third node, 2 an angle alpha, 3 an N-direction code, 4, 5 a column's
// direction), ELSPDEL clears both. Joint group: JOINTINS sets the two joint values, JOINTDEL
// clears them.
//
// The integer values 0, 1 and 2 of every command are a range of element numbers, normalised and
// bounded by the checker before anything walks it; k counts the numbers of the range from 0, and a
// value that advances per element is its start plus k times its own increment, in 64 bits.
#include <climits>
#include <memory>
#include <unordered_map>

#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

enum : int {
    kElemIns = 110,
    kElemDel = 111,
    kJointIns = 120,
    kJointDel = 121,
    kElspIns = 130,
    kElspDel = 131,
};

// The value of element k of a run that starts at `first` and advances by `step`.
long long Nth(int first, int step, int k) { return first + static_cast<long long>(k) * step; }

bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

bool IsSpring(const CElement& e) {
    const CKeySection* section = e.GetSectionPtr();
    return section && (section->GetType() == 20 || section->GetType() == 21);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadElemCommands() {
    static const GroupKeyword kKeywords[] = {{kElemIns, true}, {kElemDel, false}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckElemCommand,
                                 &CFrameConvert::ApplyElemCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadJointCommands() {
    static const GroupKeyword kKeywords[] = {{kJointIns, true}, {kJointDel, false}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckJointCommand,
                                 &CFrameConvert::ApplyJointCommand, false};
    return RunPass(kGroup);
}

// The spring test runs after every pass that applied an ELSPINS, whatever command ends the text.
int CFrameConvert::ReadElspCommands() {
    static const GroupKeyword kKeywords[] = {{kElspIns, true}, {kElspDel, false}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckElspCommand,
                                 &CFrameConvert::ApplyElspCommand, false};
    m_elspAppliedLine = 0;
    int result = RunPass(kGroup);
    if (m_elspAppliedLine != 0 && CheckElspColumns() != 0) result = 1;
    m_elspAppliedLine = 0;
    return result;
}

// ---------------------------------------------------------------------------------------------------
// Element group

void CFrameConvert::CheckElemCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                     int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    const bool deleting = code == kElemDel;
    const int no = deleting ? deleteNo : insertNo;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {deleting ? 40021 : 40020, 40003},
                         {40022, deleting ? 40021 : 40020}, error, warning))
        return;
    const vx::num::Range range = CurrentRange();
    // 4. Elements to delete that are not there.
    if (deleting) WarnMissingElements(no, {40023, 40024, 40006}, nullptr, warning);
    // 5. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        PutText(E, 40026);
        PutText(E, deleting ? 40024 : 40025);
        PutNo(E, no);
        PutText(E, 40003);
    }
    if (deleting) return;
    // 6. and 7. Element number 0; elements that are there already.
    CheckNewNumbers(
        insertNo, 40069, 40023, 40025, 40028, true,
        [](const CStructure& s, int n) { return s.GetElementPtr(n) != nullptr; }, error);
    // 8. Every end node must be there; said once.
    if (*error == 0)
        range.Walk([&](int, int k) {
            const long long a = Nth(m_int[3], m_int[5], k), b = Nth(m_int[4], m_int[5], k);
            const bool there = FitsInt(a) && FitsInt(b) && m_structure->GetNodePtr(static_cast<int>(a)) &&
                               m_structure->GetNodePtr(static_cast<int>(b));
            if (there) return true;
            *error = 1;
            PutText(E, 40029);
            PutNo(E, insertNo);
            PutText(E, 40030);
            return false;
        });
    // 9. The same node at both ends.
    if (*error == 0 && m_int[3] == m_int[4]) {
        *error = 1;
        PutText(E, 40031);
        PutNo(E, insertNo);
        PutText(E, 40032);
    }
}

void CFrameConvert::ApplyElemCommand(int insert, int) {
    const vx::num::Range range = CurrentRange();
    if (!insert) {
        range.Walk([&](int n, int) {
            m_structure->DeleteElement(n);
            return true;
        });
        return;
    }
    range.Walk([&](int n, int k) {
        // The checker found every end node: the numbers fit.
        const int a = static_cast<int>(Nth(m_int[3], m_int[5], k));
        const int b = static_cast<int>(Nth(m_int[4], m_int[5], k));
        auto element = std::make_unique<CElement>(n);
        element->SetNodeNo1(a);
        element->SetNodeNo2(b);
        element->SetNodeNo1Ptr(m_structure->GetNodePtr(a));
        element->SetNodeNo2Ptr(m_structure->GetNodePtr(b));
        CElement* made = element.get();
        m_structure->AddElement(std::move(element));
        made->CalcElementLength();
        return true;
    });
}

// ---------------------------------------------------------------------------------------------------
// Element-property group

void CFrameConvert::CheckElspCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                     int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    const bool deleting = code == kElspDel;
    const int no = deleting ? deleteNo : insertNo;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {deleting ? 40101 : 40100, 40003},
                         {40007, deleting ? 40103 : 40102}, error, warning))
        return;
    const vx::num::Range range = CurrentRange();
    // 4. Missing elements, and values the command overrides.
    if (!deleting) CheckElspElements(insertNo, warning);
    // 5. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        PutText(E, 40000);
        PutText(E, deleting ? 40103 : 40102);
        PutNo(E, no);
        PutText(E, 40003);
    }
    if (deleting) return;
    const int axisCode = m_int[5];
    const auto refuse = [&](int first, long long number, bool withNumber, int reason) {
        *error = 1;
        PutText(E, first);
        if (withNumber) PutNo(E, number);
        PutText(E, 40102);
        PutNo(E, insertNo);
        PutText(E, reason);
        PutText(E, 40072);
    };
    // 6. Sections that reference line 0 does not hold; without that line every section is missing.
    if (*error == 0) {
        const CRefLine* line0 = m_structure->GetRefLinePtr(0);
        range.Walk([&](int, int k) {
            const long long section = Nth(m_int[3], m_int[4], k);
            if (section != 0 && !(FitsInt(section) && line0 && line0->GetKeySectionPtr(static_cast<double>(section))))
                refuse(40084, section, true, 40110);
            return true;
        });
    }
    // 7. Third nodes that are not there.
    if (*error == 0 && axisCode == 1)
        range.Walk([&](int, int k) {
            const long long node3 = Nth(m_int[6], m_int[7], k);
            if (!FitsInt(node3) || !m_structure->GetNodePtr(static_cast<int>(node3))) refuse(40004, node3, true, 40110);
            return true;
        });
    // 8. and 9. The local-axis code, and the N-direction code of code 3.
    if (*error == 0 && (axisCode < 1 || axisCode > 5)) refuse(40113, 0, false, 40110);
    if (*error == 0 && axisCode == 3 && (m_int[6] < 1 || m_int[6] > 6)) refuse(40113, 0, false, 40110);
    // 10. Code 5 follows a column: the line of node 1 must have one. A missing node 1, or a missing
    // line of that node, is a line without column.
    if (*error == 0 && axisCode == 5)
        range.Walk([&](int n, int) {
            const CElement* element = m_structure->GetElementPtr(n);
            if (!element) return true;
            const CNode* node1 = m_structure->GetNodePtr(element->GetNodeNo1());
            const CRefLine* line = node1 ? m_structure->GetRefLinePtr(node1->GetRefLineNo()) : nullptr;
            if (!line || line->GetColumn() == 0) refuse(40113, 0, false, vx::convert::kNoColumnDirection);
            return true;
        });
}

// Step 4 of the element-property check: a warning for each missing element (at most 11, then the
// suppression notice ends the walk) and for each value of an element the command overrides.
void CFrameConvert::CheckElspElements(int insertNo, int* warning) {
    const Kind W = Kind::kWarning;
    const int axisCode = m_int[5];
    const auto overridden = [&](int text, int n) {
        *warning = 1;
        PutText(W, text);
        PutNo(W, n);
        PutText(W, 40102);
        PutNo(W, insertNo);
        PutText(W, 40107);
    };
    int missing = 0;
    CurrentRange().Walk([&](int n, int k) {
        const CElement* element = m_structure->GetElementPtr(n);
        if (!element) {
            *warning = 1;
            if (++missing > kMaxWarningsOfAKind) {
                PutText(W, 40129);
                return false;
            }
            PutText(W, 40069);
            PutNo(W, n);
            PutText(W, 40102);
            PutNo(W, insertNo);
            PutText(W, 40110);
            Put(W, " \r\n");
            return true;
        }
        const int had = element->GetLocAxisCode();
        if (element->GetSectionNo() != 0 && element->GetSectionNo() != Nth(m_int[3], m_int[4], k)) overridden(40104, n);
        if (had != 0 && had != 4 && had != axisCode) overridden(40112, n);
        if (had == 1 && axisCode == 1 && element->GetNodeNo3() != Nth(m_int[6], m_int[7], k)) overridden(40105, n);
        if (had == 2 && axisCode == 2 && element->GetAlpha() != m_real[0] + k * m_real[1]) overridden(40106, n);
        if (had == 3 && axisCode == 3 && element->GetNDirCode() != m_int[6]) overridden(vx::convert::kOtherNDirCode, n);
        return true;
    });
}

void CFrameConvert::ApplyElspCommand(int insert, int) {
    const CRefLine* line0 = m_structure->GetRefLinePtr(0);
    const int axisCode = m_int[5];
    CurrentRange().Walk([&](int n, int k) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        if (!insert) {
            element->SetSectionNo(0);
            element->SetSectionPtr(nullptr);
            element->SetLocAxisCode(0);
            element->SetNodeNo3(0);
            element->SetNodeNo3Ptr(nullptr);
            element->SetAlpha(0.0);
            element->SetNDirCode(0);
            return true;
        }
        // The checker found every section and third node: the numbers fit.
        const int section = static_cast<int>(Nth(m_int[3], m_int[4], k));
        if (section != 0) {
            element->SetSectionNo(section);
            element->SetSectionPtr(line0 ? line0->GetKeySectionPtr(section) : nullptr);
        }
        element->SetLocAxisCode(axisCode);
        if (axisCode == 1) {
            const int node3 = static_cast<int>(Nth(m_int[6], m_int[7], k));
            element->SetNodeNo3(node3);
            element->SetNodeNo3Ptr(m_structure->GetNodePtr(node3));
        } else if (axisCode == 2) {
            element->SetAlpha(m_real[0] + k * m_real[1]);
        } else if (axisCode == 3) {
            element->SetNDirCode(m_int[6]);
        }
        return true;
    });
    if (insert) m_elspAppliedLine = CommandLine();
}

// A spring element (section type 20 or 21) gives its node 2 no stiffness: a warning for each one
// whose node 2 another element uses.
int CFrameConvert::CheckElspColumns() {
    std::unordered_map<int, int> uses;  // node number: elements at it
    for (const CElement* e : *m_structure->GetElementList()) {
        ++uses[e->GetNodeNo1()];
        if (e->GetNodeNo2() != e->GetNodeNo1()) ++uses[e->GetNodeNo2()];
    }
    int result = 0;
    m_commandLine = m_elspAppliedLine;
    for (const CElement* e : *m_structure->GetElementList()) {
        const int node2 = e->GetNodeNo2();
        if (!IsSpring(*e) || !m_structure->GetNodePtr(node2) || uses[node2] < 2) continue;
        result = 1;
        PutText(Kind::kWarning, 40116);
        Put(Kind::kWarning, vx::Format("%i", e->GetNo()));
        PutText(Kind::kWarning, 40117);
        Put(Kind::kWarning, vx::Format("%i", node2));
        PutText(Kind::kWarning, 40118);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------
// Joint group

void CFrameConvert::CheckJointCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                      int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    const bool deleting = code == kJointDel;
    const int no = deleting ? deleteNo : insertNo;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {deleting ? 40211 : 40210, 40003},
                         {40022, deleting ? 40211 : 40210}, error, warning))
        return;
    // 4. Missing elements.
    if (!deleting) WarnMissingElements(no, {40069, 40212, 40006}, nullptr, warning);
    // 5. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        PutText(E, 40026);
        PutText(E, deleting ? 40213 : 40212);
        PutNo(E, no);
        PutText(E, 40003);
    }
}

void CFrameConvert::ApplyJointCommand(int insert, int) {
    CurrentRange().Walk([&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n)) {
            element->SetJoint1(insert ? m_real[0] : 0.0);
            element->SetJoint2(insert ? m_real[1] : 0.0);
        }
        return true;
    });
}
