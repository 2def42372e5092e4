// The frame's message output and the completeness check that precedes every analysis.
//
// Rules of DisplayMessage:
// 1. The text is the string of the id (none for id 0) followed by "\r\n", then the extra text.
// 2. The type chooses caption and box style; an unknown type shows and records nothing.
// 3. Outside batch mode a box shows the text; its answer is not used.
// 4. Always, the caption immediately followed by the text goes to the project's error file.
//
// Rules of IsModelComplete: every check runs (none stops early), in a fixed order, and each finding
// appends one text to the errors or the warnings and makes the result 0, except a missing
// eigenfrequency, which is a warning only. Nodes and elements are walked from the tail of their
// lists, so the last listed object is reported first.
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "analysis/AnalysisType.h"
#include "analysis/Frame.h"
#include "analysis/SolverMessages.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "solver/BeamTransformation.h"

namespace {

struct MessageKind {
    int type;
    const char* caption;
    unsigned style;
};

// Keep in type order.
const MessageKind kMessageKinds[] = {
    {MSG_QUESTION, "Question", vx::MB_YESNO | vx::MB_ICONQUESTION},
    {MSG_INFO, "Info", vx::MB_OK | vx::MB_ICONINFORMATION},
    {MSG_WARNING, "Warning", vx::MB_OK | vx::MB_ICONWARNING},
    {MSG_ERROR, "Error", vx::MB_OK | vx::MB_ICONERROR},
};

// Key-section types of the spring sections, which have no cross-section properties to check.
bool IsSpringSection(const CKeySection* ks) {
    return ks && (ks->GetType() == 20 || ks->GetType() == 21 || ks->GetType() == 22);
}

// A, I about L, torsion constant, I about N and Young's modulus (MPa) of an element with a section
// of its own: the element's cached values once it has been updated for the analysis, otherwise the
// section's stored properties.
void SectionValuesForCheck(const CElement& e, double v[5]) {
    if (e.GetUpdated()) {
        v[0] = e.GetSectParam(CElement::SP_A);
        v[1] = e.GetSectParam(CElement::SP_IL);
        v[2] = e.GetSectParam(CElement::SP_IM);
        v[3] = e.GetSectParam(CElement::SP_IN);
        v[4] = e.GetSectParam(CElement::SP_E);
        return;
    }
    const CKeySection* ks = e.GetSectionPtr();
    v[0] = ks->GetSectionArea();
    v[1] = ks->GetMomInertL();
    v[2] = ks->GetMomInertM();
    v[3] = ks->GetMomInertN();
    v[4] = ks->GetYoungsModulus();
}

// MCONCR value that gives a concrete set its Young's modulus, by concrete code; keep in code order.
struct ModulusPosition {
    int code;
    int position;
};
const ModulusPosition kConcreteModulusPositions[] = {
    {101, 12}, {102, 12}, {103, 5}, {104, 12}, {105, 6},
};

// Key-section material kind of concrete.
constexpr int kConcreteMaterial = 1;

// Why a beam element has no stiffness, "" when it has: a Young's modulus not above 0, or a second
// moment of area not above 0 for a bending its releases do not free (rotation released at both
// ends). The assembly would hold such degrees of freedom by its zero-diagonal rule, and every
// displacement of the run would be 0.
std::string MissingStiffness(CElement& e, CStructure* structure) {
    if (!e.GetUpdated() || e.GetType() > 1) return "";
    const double E = e.GetSectParam(CElement::SP_E);
    bool released[12];
    CBeamTransformation::DecodeReleases(e.GetJoint1(), e.GetJoint2(), released);
    std::string what;
    if (!(E > 0.0))
        what = vx::Format("Young's modulus is %.1f MPa", E);
    else if (!(e.GetSectParam(CElement::SP_IL) > 0.0) && !(released[3] && released[9]))
        what = "the second moment of area about the local L axis is 0";
    else if (!(e.GetSectParam(CElement::SP_IN) > 0.0) && !(released[5] && released[11]))
        what = "the second moment of area about the local N axis is 0";
    else
        return "";
    // The section by the name its command gave it, and the key section that holds its material.
    std::string section;
    std::unique_ptr<CKeySection> made;
    const CKeySection* ks = e.GetSectionPtr();
    int line = 0;
    double s1 = 0.0, s2 = 0.0;
    if (ks) {
        section = vx::Format("section no. %g", ks->GetStationNo());
    } else if (structure && e.FindReflineConnection(structure, &line, &s1, &s2)) {
        section = vx::Format("section of reference line %i at station %.3f", line, s1);
        if (CRefLine* l = structure->GetRefLinePtr(line)) made = l->CreateKeySection(s1, 3);
        ks = made.get();
    } else {
        section = "section";
    }
    std::string text = vx::Format("Element no. %i, %s: %s; the element has no stiffness.", e.GetNo(), section.c_str(),
                                  what.c_str());
    if (!(E > 0.0) && ks && structure && ks->GetMatType() == kConcreteMaterial && ks->GetMatParNo() != 0) {
        const int code = structure->GetConcrCode();
        text += vx::Format(" Concrete set no. %i has no Young's modulus", ks->GetMatParNo());
        for (const ModulusPosition& p : kConcreteModulusPositions)
            if (p.code == code) text += vx::Format(": give it as MCONCR value %i", p.position);
        text += ".";
    }
    return text + "\r\n";
}

bool HasKeySection(CStructure* structure, int refLineNo) {
    CRefLine* line = structure ? structure->GetRefLinePtr(refLineNo) : nullptr;
    return line && !line->GetKeySectionList()->empty();
}

// What the completeness checks found: an error or a warning fails the check.
struct Findings {
    std::string& err;
    std::string& warn;
    int ok = 1;
    void error(const std::string& text) {
        err += text;
        ok = 0;
    }
    void warning(const std::string& text) {
        warn += text;
        ok = 0;
    }
};

// 5: every slave names a node of the frame as its master.
void CheckSlaves(const CNodeList& nodes, Findings& f) {
    std::unordered_set<int> nodeNumbers;
    std::unordered_map<int, const CNode*> firstOfNumber;
    for (const auto& n : nodes)
        if (n) {
            nodeNumbers.insert(n->GetNo());
            firstOfNumber.emplace(n->GetNo(), n.get());
        }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const CNode* n = it->get();
        if (!n || n->GetFix(0) >= 0) continue;
        const int master = -n->GetFix(0);
        if (!nodeNumbers.count(master)) {
            f.error(
                vx::Format("%s%i%s%i%s\r\n", "Node no. ", n->GetNo(), " , master node no. ", master, " , not found."));
            continue;
        }
        // A chain of slaves must end at an ordinary node: one that closes on itself has no master
        // to take the displacements from.
        const CNode* at = n;
        size_t steps = 0;
        while (at && at->GetFix(0) < 0 && steps++ <= nodes.size()) {
            auto next = firstOfNumber.find(-at->GetFix(0));
            at = next == firstOfNumber.end() ? nullptr : next->second;
        }
        if (at && at->GetFix(0) < 0)
            f.error(vx::Format("%s%i%s%i%s\r\n", "Node no. ", n->GetNo(), " , master node no. ", master,
                               " , closes a chain of slaves."));
    }
}

// 6: one element (the caller walks them from the tail).
void CheckElement(CElement* e, CStructure* structure, int anType, Findings& f) {
    const int no = e->GetNo();
    if (no >= 1) {
        const CNode* n1 = e->GetNodeNo1Ptr();
        const CNode* n2 = e->GetNodeNo2Ptr();
        // An inactive node has no equations for the element to reach.
        for (const CNode* end : {n1, n2})
            if (end && end->GetState() != 1 && e->GetType() >= 1)
                f.error(vx::Format("%s%i%s%i%s\r\n", "Element no. ", no, " , node no. ", end->GetNo(),
                                   " , has no equations."));
        const int line1 = n1 ? n1->GetRefLineNo() : 0;
        const int line2 = n2 ? n2->GetRefLineNo() : 0;
        CKeySection* own = e->GetSectionPtr();
        bool checkProperties = true;
        if (!own && line1 == 0 && line2 == 0) {
            f.error(vx::Format("%s %d %s", "Element no", no, "has no section geometry.\r\n"));
            checkProperties = false;
        } else if (!own && line1 != 0) {
            // The section comes from the line's key sections, which the line interpolates.
            if (!HasKeySection(structure, line1))
                f.error(vx::Format("%s %d %s %d %s", "Element no.:", no, " on reference line no.:", line1,
                                   " is not defined by sufficent cross sections.\r\n"));
            checkProperties = false;
        } else if (IsSpringSection(own)) {
            checkProperties = false;
        } else if (!own) {
            // Node 1 on no line, node 2 on one: the element still takes no section of its own.
            checkProperties = false;
        }
        if (checkProperties) {
            double v[5];
            SectionValuesForCheck(*e, v);
            if (v[0] < 1e-16 || v[1] < 1e-16 || v[2] < 1e-16 || v[3] < 1e-16)
                f.warning(vx::Format("%s %d %s", "Section associated with element no.: ", no,
                                     "has a zero value for one or more section properties.\r\n"));
            if (v[4] == 0.0)
                f.warning(vx::Format("%s %d %s", "Section associated with element no.: ", no,
                                     " has zero value for youngs modulus!\r\n"));
        }
    }
    if (no >= 1) {
        const std::string why = MissingStiffness(*e, structure);
        if (!why.empty()) f.error(why);
    }
    if (anType != AN_EIGEN && e->GetSectionListPtr()->empty() && e->GetType() < 2)
        f.warning(
            vx::Format("%s %d %s", vx::LoadResourceString(40300).c_str(), no, vx::LoadResourceString(40302).c_str()));
    if (anType == AN_EIGEN && e->GetMassList()->empty() && e->GetType() < 2)
        f.warning(vx::Format("Warning: %s %d %s", "Element no. ", no, " has no mass definition.\r\n"));
    if (no >= 1 && e->GetLength() < 1e-8)
        f.error(vx::Format("Error: %s %d %s", "Element no. ", no, " has zero length.\r\n"));
}

// 7: wind and earthquake work on the model's eigen modes.
void CheckModes(CStructure* structure, int anType, int modelNo, const CLoadcaseList& loadcases, Findings& f) {
    if ((anType == AN_WIND || anType == AN_EARTHQUAKE) && structure) {
        if (CModel* model = structure->GetModelPtr(modelNo)) {
            if (model->GetEigenModeList()->empty()) {
                f.error(vx::Format("%s ", vx::LoadResourceString(40314).c_str()));
            } else {
                for (const auto& lc : loadcases) {
                    if (!lc || !lc->GetDynamic()) continue;
                    const CDynLoad* dyn = lc->GetDynLoadPtr();
                    if (!dyn) continue;
                    for (int mode = dyn->GetFirstMode(); mode <= dyn->GetLastMode(); ++mode) {
                        if (!model->GetEigenModePtr(mode))
                            f.warn += vx::Format("%s%i%s%i\r\n", "Missing eigenfrequency, lc no: ", lc->GetLoadcaseNo(),
                                                 ", mode no: ", mode);
                        if (mode == dyn->GetLastMode()) break;  // an end at INT_MAX must not overflow
                    }
                }
            }
        }
    }
}

// 8: a static analysis carries the tendons' forces, which need their geometry; a tendon a load of
// the run carries must have a force above zero everywhere, computed as that load asks (its update
// key and loss code), or the load would push the concrete or carry nothing. Each tendon is named
// once, with the first load case that carries it.
void CheckTendons(CStructure* structure, int anType, CLoadcaseList& loadcases, Findings& f) {
    if (anType != AN_STATIC || !structure) return;
    if (auto* tendons = structure->GetTendonList())
        for (CTendon* t : *tendons) {
            std::string text;
            if (t && !t->GenerateTendonGeom(structure, &text)) f.error(text);
        }
    std::unordered_set<int> named;
    for (const auto& lc : loadcases) {
        if (!lc) continue;
        for (const auto& load : *lc->GetLoadList()) {
            if (!load || load->GetType() != LOAD_TENDON) continue;
            int lcNo = 0, elem = 0, type = 0, dir = 0;
            double v[4] = {0, 0, 0, 0};
            load->GetLoadData(&lcNo, &elem, &type, &dir, &v[0], &v[1], &v[2], &v[3]);
            // Values 1, 3 and 4: the tendon, its update key and its loss code.
            CTendon* t = structure->GetTendonPtr(static_cast<int>(v[0]));
            if (!t || named.count(t->GetNo())) continue;
            const int key = static_cast<int>(v[2]), lossCode = static_cast<int>(v[3]);
            if (!t->IsUpdate(key, lossCode)) t->Update(structure, key, lossCode);
            if (t->GetForceFault().empty()) continue;
            named.insert(t->GetNo());
            f.error(vx::Format("Load case %d (load type 15): ", lc->GetLoadcaseNo()) + t->GetForceFault() + "\r\n");
        }
    }
}

}  // namespace

void CFrame::DisplayMessage(int type, int stringId, const std::string* extra) const {
    const MessageKind* kind = nullptr;
    for (const MessageKind& k : kMessageKinds)
        if (k.type == type) kind = &k;
    if (!kind) return;

    std::string text;
    if (stringId > 0) text = vx::LoadResourceString(stringId) + "\r\n";
    if (extra) text += *extra;
    if (m_Batch == 0) vx::MessageBox(text, kind->caption, kind->style);
    // The log keeps the caption; a warning or an error is logged as one (kind -2, -3), so that
    // whoever listens to the project's messages hears it as such.
    const int logKind = type == MSG_WARNING ? -2 : (type == MSG_ERROR ? -3 : 0);
    if (m_Structure)
        m_Structure->SendMessageA(kind->caption + text, logKind, 0);
    else if (m_Report)
        m_Report->Log(kind->caption + text);
}

std::string CFrame::SolverMessage(SolverKind solver, int outcome, const SolverFacts& facts) const {
    const SolverMessageRow* row = FindSolverMessage(solver, outcome);
    if (!row) return "";
    const std::string text = SolverMessageText(solver, outcome, facts);
    DisplayMessage(row->type, 0, &text);
    return text;
}

int CFrame::LE(int flag, int a, int b) {
    if (flag != 0) return a >= b ? 1 : 0;
    return a <= b ? 1 : 0;
}

int CFrame::IsModelComplete(std::string* errors, std::string* warnings) {
    std::string ownErrors, ownWarnings;
    std::string& err = errors ? *errors : ownErrors;
    std::string& warn = warnings ? *warnings : ownWarnings;
    err.clear();
    warn.clear();
    Findings f{err, warn};

    // 1, 2: nothing to analyse.
    if (m_Nodes.empty()) f.error("No nodes defined.\r\n");
    if (m_Elements.empty()) f.error("No elements defined.\r\n");

    // 3: sections are kept on reference line 0; a structure of a single line cannot give any either.
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    const int lineCount = lines ? lines->GetCount() : 0;
    if (!HasKeySection(m_Structure, 0) && lineCount <= 1) f.error("No section geometries defined.\r\n");

    // 4: the traffic and mode analyses bring their own loads.
    if (m_AnType != AN_TRAFFIC && m_AnType != AN_EIGEN && m_AnType != AN_EULER_BUCKLING &&
        m_AnType != AN_LATERAL_BUCKLING && m_Loadcases.empty())
        f.error("No loadcases defined.\r\n");

    CheckSlaves(m_Nodes, f);

    // 6: elements from the tail.
    for (auto it = m_Elements.rbegin(); it != m_Elements.rend(); ++it) {
        CElement* e = it->get();
        if (!e) continue;
        CheckElement(e, m_Structure, m_AnType, f);
    }

    CheckModes(m_Structure, m_AnType, m_ModelNo, m_Loadcases, f);
    CheckTendons(m_Structure, m_AnType, m_Loadcases, f);
    return f.ok;
}

int CFrame::NotAvailableYet(const char* what) const {
    const std::string text = std::string(what) + " is not available yet.";
    DisplayMessage(MSG_ERROR, 0, &text);
    return 0;
}
