// Models and their expansion into a calculation frame's element and node copies.
//
// Invariants of an expansion (ExpandModel):
//  1. Only copies are changed: the structure's own elements and nodes are never modified.
//  2. The element and node lists it fills are in ascending number order without duplicates
//     (AddElementSortedInList, AddNodeSortedInList); model 0 keeps the structure's order.
//  3. Modifications are applied in list order, inherited ones first (ImplementModelModify).
//  4. A modification range walks from `from` by `step` while it has not passed `to`; a range whose
//     step cannot reach its end is skipped with a warning instead of being walked (WalkableRange).
#include "model/Model.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/Axial.h"
#include "model/EigenMode.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "geometry/RefLine.h"
#include "model/Mass.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeClamped;

namespace {

// Completes a range as the command language does (a last number and a step both 0 mean the first
// number alone; a step of 0 with equal ends means that number) and tells whether the walk can end.
// A range that cannot end is reported with the command language's step messages and skipped.
bool WalkableRange(CStructure* structure, int modelNo, int type, int& from, int& to, int& step) {
    // This test comes first, so 5 to 0 by 0 becomes 5 to 5 by 1. Tested later, it would be
    // reported as a zero step. The completed values go back through the references, and the
    // caller's walk uses them.
    if (to == 0 && step == 0) {
        to = from;
        step = 1;
    }
    // The step of a one-number range only has to be non-zero: the walk stops after its first
    // number, and the skip computation divides by it.
    if (step == 0 && from == to) step = 1;
    const char* problem = nullptr;
    if (step == 0)
        problem = "Illegal step value!";
    else if ((from > to && step > 0) || (from < to && step < 0))
        problem = "Wrong sign for step value!";
    // From here the step is non-zero and points from `from` towards `to`, or the two ends are
    // equal. The walk in ImplementModelModify relies on this.
    if (!problem) return true;
    if (structure)
        structure->SendMessageA(vx::Format("%s\r\nModel no. %i, modification type %i, range %i to %i by %i "
                                           "is not applied.",
                                           problem, modelNo, type, from, to, step),
                                2, 1);
    return false;
}

}  // namespace

// ---- CModelModify -------------------------------------------------------------------------------

void CModelModify::SetInterval(int from, int to, int step) {
    // The range is stored as given, incomplete or not; WalkableRange completes and checks a copy
    // of it at each expansion.
    m_From = from;
    m_To = to;
    m_Step = step;
}

void CModelModify::GetInterval(int* from, int* to, int* step) const {
    if (from) *from = m_From;
    if (to) *to = m_To;
    if (step) *step = m_Step;
}

// What the six values mean depends on the modification type; the switch in ImplementModelModify is
// where they are interpreted.
void CModelModify::SetValues(double d1, double d2, double d3, double d4, double d5, double d6) {
    m_D[0] = d1;
    m_D[1] = d2;
    m_D[2] = d3;
    m_D[3] = d4;
    m_D[4] = d5;
    m_D[5] = d6;
}

void CModelModify::GetValues(double* d1, double* d2, double* d3, double* d4, double* d5, double* d6) const {
    // Callers pass null for the values they do not need.
    double* out[6] = {d1, d2, d3, d4, d5, d6};
    for (int i = 0; i < 6; ++i)
        if (out[i]) *out[i] = m_D[i];
}

// ---- CModel: construction -----------------------------------------------------------------------

CModel::CModel() = default;

// Unlike AddElementByList, this also records zero and negative numbers. The expansion of model 0
// does not read them: it walks the structure's own list.
CModel::CModel(int no, const std::string& name, const CElementList* elements) : m_No(no), m_Name(name) {
    if (no == 0 && elements)
        for (const auto& element : *elements)
            if (element) m_ElementNos.push_back(element->GetNo());
}

// The braces around base.m_No give a dependency list with one entry, that number; parentheses
// would give a list of that many zeros. The base's own dependencies are not taken over, though
// modifications the base inherited are copied along with its own.
CModel::CModel(int no, const std::string& name, const CModel& base)
    : m_No(no), m_Name(name), m_ElementNos(base.m_ElementNos), m_DepModelNos{base.m_No} {
    // The copies keep the base's model numbers: they are this model's inherited part, which the
    // dependency recalculation renews from the base instead of adding it a second time.
    for (const auto& modify : base.m_ModifyList)
        if (modify) m_ModifyList.push_back(std::make_unique<CModelModify>(*modify));
}

// A deep copy: the new model owns its own modifications and modes. Since number and entry model
// numbers are both kept, inherited entries still count as inherited. Null entries are dropped.
CModel::CModel(const CModel& other)
    : m_No(other.m_No), m_Name(other.m_Name), m_NoOfModes(other.m_NoOfModes),
      m_NoOfBucklingModes(other.m_NoOfBucklingModes), m_ElementNos(other.m_ElementNos),
      m_DepModelNos(other.m_DepModelNos) {
    for (const auto& modify : other.m_ModifyList)
        if (modify) m_ModifyList.push_back(std::make_unique<CModelModify>(*modify));
    for (const auto& mode : other.m_EigenModes)
        if (mode) m_EigenModes.push_back(std::make_unique<CEigenMode>(*mode));
    for (const auto& mode : other.m_BucklingModes)
        if (mode) m_BucklingModes.push_back(std::make_unique<CBucklingMode>(*mode));
}

// Defined here because the header only forward-declares the mode classes, and a unique_ptr needs
// the complete type to delete its object.
CModel::~CModel() {
    DeleteAllModelModify();
    DeleteAllEigenModes();
    DeleteAllBucklingModes();
}

void CModel::SetModelNo(int no) {
    // Must run before m_No changes, since the old number is what identifies the model's own
    // entries. Renumbering 3 to 7 turns entries marked 3 into 7 and leaves one inherited from
    // model 1 alone. Dependency arrays of other models that name the old number are not updated
    // here.
    for (const auto& modify : m_ModifyList)
        if (modify && modify->GetModel() == m_No) modify->SetModel(no);
    m_No = no;
}

void CModel::SetModelModifyList(CModelModifyList&& list) {
    // The old entries go before the new ones are taken, so the argument must not be this model's
    // own list. Entries keep their model numbers, which decide whether they count as own or
    // inherited.
    DeleteAllModelModify();
    m_ModifyList = std::move(list);
}

// ---- CModel: element and dependency numbers -----------------------------------------------------

int CModel::AddElementNo(int no) {
    if (std::find(m_ElementNos.begin(), m_ElementNos.end(), no) == m_ElementNos.end()) m_ElementNos.push_back(no);
    return 1;
}

void CModel::AddElementByList(const CElementList* elements) {
    if (!elements) return;
    for (const auto& element : *elements)
        if (element && element->GetNo() > 0) m_ElementNos.push_back(element->GetNo());
}

int CModel::DeleteElementNo(int no) {
    std::erase(m_ElementNos, no);
    return 1;
}

int CModel::AddDepModelNo(int no) {
    // No duplicate test: adding model 4 twice stores 4 twice, and one DeleteDepModelNo(4) removes
    // both.
    m_DepModelNos.push_back(no);
    return 1;
}

int CModel::DeleteDepModelNo(int no) {
    std::erase(m_DepModelNos, no);
    return 1;
}

// Merges the element numbers without duplicates and records the dependency. The other model's
// modifications are not copied here; the dependency recalculation brings them in.
int CModel::AddModel(CModel* other) {
    if (!other) return 1;
    // Copy first: the other model may be this one.
    const std::vector<int> numbers = other->m_ElementNos;
    for (int no : numbers) AddElementNo(no);
    AddDepModelNo(other->m_No);
    return 1;
}

// Not an exact inverse of AddModel: numbers are removed whoever added them. If this model held 1,
// 2 before adding a model with 2, 3, deleting that model leaves only 1.
int CModel::DeleteModel(CModel* other) {
    if (!other) return 1;
    // Working on a copy keeps the loop valid when the other model is this one, as DeleteElementNo
    // then shrinks the array being read.
    const std::vector<int> numbers = other->m_ElementNos;
    for (int no : numbers) DeleteElementNo(no);
    DeleteDepModelNo(other->m_No);
    return 1;
}

// ---- CModel: lists of copies --------------------------------------------------------------------

void CModel::AddNodeSortedInList(CNodeList* list, std::unique_ptr<CNode> owned) {
    if (!owned) return;
    const CNode* node = owned.get();
    // On every early return the parameter still owns the copy and deletes it.
    if (!list) return;
    const int no = node->GetNo();
    for (auto it = list->begin(); it != list->end(); ++it) {
        if ((*it)->GetNo() == no) return;  // already there: the new copy is deleted
        if ((*it)->GetNo() > no) {
            // Inserting before the first greater number keeps the order: 5 added to 3, 8 lands
            // before 8. The insertion may invalidate the iterator, so the loop has to end here.
            list->insert(it, std::move(owned));
            return;
        }
    }
    list->push_back(std::move(owned));
}

// Same scheme as AddNodeSortedInList. MODIFY_AXIAL_TYPE3 depends on the resulting order, taking
// the first and last entries as the lowest and highest numbers.
void CModel::AddElementSortedInList(CElementList* list, std::unique_ptr<CElement> owned) {
    if (!owned) return;
    const CElement* element = owned.get();
    if (!list) return;
    const int no = element->GetNo();
    for (auto it = list->begin(); it != list->end(); ++it) {
        if ((*it)->GetNo() == no) return;
        if ((*it)->GetNo() > no) {
            list->insert(it, std::move(owned));
            return;
        }
    }
    list->push_back(std::move(owned));
}

// Linear search for the first match. The list keeps ownership, so the pointer is good only while
// the node stays in it.
CNode* CModel::GetNodePtr(int no, CNodeList* list) {
    if (!list) return nullptr;
    for (const auto& node : *list)
        if (node && node->GetNo() == no) return node.get();
    return nullptr;
}

CElement* CModel::GetElementPtr(int no, CElementList* list) {
    if (!list) return nullptr;
    for (const auto& element : *list)
        if (element && element->GetNo() == no) return element.get();
    return nullptr;
}

// ---- CModel: expansion --------------------------------------------------------------------------

int CModel::ExpandModel(CStructure* structure, CElementList* elements, CNodeList* nodes) {
    if (m_No >= 1) {
        // The order is fixed: the nodes are gathered from the element copies, and the
        // modifications need both lists. A failing step returns 0 but leaves in the lists what was
        // already added, so the caller must not take them as empty.
        if (ExpandElementList(structure, elements) == 0) return 0;
        if (ExpandNodeList(structure, elements, nodes) == 0) return 0;
        return ImplementModelModify(structure, elements, nodes);
    }
    if (m_No == 0) {
        // Model 0 is copied unmodified: its modification list is not applied. Nodes that no
        // element uses are copied too.
        ExpandElementList(structure, elements);
        if (structure && nodes)
            for (CNode* node : *structure->GetNodeList())
                if (node) nodes->push_back(std::make_unique<CNode>(*node));
    }
    // Model 0 answers 0 whatever happened; callers do not use its result.
    return 0;
}

int CModel::ExpandElementList(CStructure* structure, CElementList* elements) {
    if (!elements || !structure) return 0;
    if (m_No >= 1) {
        for (int no : m_ElementNos) {
            CElement* element = structure->GetElementPtr(no);
            // Numbers the structure does not know are passed over silently. Duplicates, which
            // AddElementByList can leave in the array, are dropped by the sorted insertion.
            if (element && element->GetNo() > 0) AddElementSortedInList(elements, std::make_unique<CElement>(*element));
        }
    } else if (m_No == 0) {
        // Temporary elements (negative numbers) never take part.
        for (CElement* element : *structure->GetElementList())
            if (element && element->GetNo() > 0) elements->push_back(std::make_unique<CElement>(*element));
    }
    return 1;
}

int CModel::ExpandNodeList(CStructure* structure, CElementList* elements, CNodeList* nodes) {
    // An empty element list counts as failure, so a model whose element numbers all miss makes
    // ExpandModel answer 0.
    if (!structure || !elements || elements->empty() || !nodes) return 0;
    for (const auto& element : *elements) {
        if (!element) continue;
        const int numbers[3] = {element->GetNodeNo1(), element->GetNodeNo2(), element->GetNodeNo3()};
        for (int no : numbers) {
            if (GetNodePtr(no, nodes)) continue;  // shared node: copied once
            // A node number unknown to the structure adds nothing and does not fail the expansion.
            if (CNode* node = structure->GetNodePtr(no)) AddNodeSortedInList(nodes, std::make_unique<CNode>(*node));
        }
    }
    return 1;
}

// Applies the modifications one after another to the copies, so a later entry works on what
// earlier ones left and a model's own entries can override inherited ones. Skipped ranges and
// unmatched numbers still end in 1.
int CModel::ImplementModelModify(CStructure* structure, CElementList* elements, CNodeList* nodes) {
    if (!elements || !nodes) return 0;
    for (const auto& modify : m_ModifyList) {
        if (!modify) continue;
        const int type = modify->GetType();
        int from = 0, to = 0, step = 0;
        modify->GetInterval(&from, &to, &step);
        if (type == MODIFY_AXIAL_TYPE3) {
            // An empty list has no front or back to read.
            if (elements->empty()) continue;
            // The stored interval is replaced by the whole span of the list, which requires
            // ascending element numbers.
            from = elements->front()->GetNo();
            to = elements->back()->GetNo();
            step = 1;
        }
        if (!WalkableRange(structure, m_No, type, from, to, step)) continue;

        double d[6];
        modify->GetValues(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
        // Equal ends with a negative step count as downward; either direction visits that single
        // number.
        const int downward = (from >= to && step < 0) ? 1 : 0;
        // Numbers outside the span of the list name nothing: the walk jumps over them (keeping k, the
        // count of visited numbers) so that a range like 1 to 2000000000 costs no more than the list.
        const bool onNodes = type == MODIFY_SUPPORT || type == MODIFY_SLAVE;
        // Without entries there is no span, and lo and hi would stay 0 as if number 0 existed.
        if (onNodes ? nodes->empty() : elements->empty()) continue;
        long long lo = 0, hi = 0;
        bool firstNo = true;
        auto widen = [&](int no) {
            lo = firstNo ? no : std::min<long long>(lo, no);
            hi = firstNo ? no : std::max<long long>(hi, no);
            firstNo = false;
        };
        if (onNodes)
            for (const auto& n : *nodes) widen(n->GetNo());
        else
            for (const auto& e : *elements) widen(e->GetNo());
        const long long st = step;
        long long i = from, last = to;
        long long k = 0;
        if (!downward) {
            // Rounds up to the first step at or above lo. For 1 to 2000000000 by 3 with lo = 10, k
            // = (9 + 2) / 3 = 3 and the walk starts at 10.
            if (i < lo) k = (lo - i + st - 1) / st;
            last = std::min<long long>(last, hi);
        } else {
            // The mirror case: from 100 by -7 with hi = 50, k = (50 + 6) / 7 = 8 and the walk
            // starts at 44, the first number not above 50.
            if (i > hi) k = (i - hi - st - 1) / -st;
            last = std::max<long long>(last, lo);
        }
        // Moving by whole steps stays on the range's own numbers, and k remains what a full walk
        // would have counted. D1 + k * D2 therefore does not depend on which numbers the list
        // holds.
        i += k * st;
        // 64-bit counter: a step past the end of the int range must end the walk, not wrap around.
        for (; downward ? i >= last : i <= last; i += st, ++k) {
            // The cast loses nothing: i now lies between lo and hi, which both came from int
            // numbers.
            const int no = static_cast<int>(i);
            if (type == MODIFY_SUPPORT || type == MODIFY_SLAVE) {
                CNode* node = GetNodePtr(no, nodes);
                // The loop's increment still runs, so a missing number uses up its count k.
                if (!node) continue;
                if (type == MODIFY_SUPPORT) {
                    // Six-digit pattern, translation X in the hundred-thousands down to rotation Z in
                    // the units: 110000 fixes the X and Y translations.
                    node->NoBoundCond();
                    int c = WholeClamped(d[0]);
                    static const int kPlaces[5] = {100000, 10000, 1000, 100, 10};
                    // Each place is tested from the highest down and subtracted once used. Pattern
                    // 101 sets rotation X at the hundreds, leaves 1, and the test after the loop
                    // sets rotation Z. Pattern 0 leaves the node free, since the old codes were
                    // cleared first.
                    for (int dof = 0; dof < 5; ++dof) {
                        if (c >= kPlaces[dof]) {
                            node->SetFix(dof, c / kPlaces[dof]);
                            c -= kPlaces[dof];
                        }
                    }
                    if (c >= 1) node->SetFix(5, c);
                } else {
                    const int a = WholeClamped(d[0]);
                    const int b = WholeClamped(d[1]);
                    if (a > 1) {
                        // With D1 = 100 and D2 = 10, the third number visited (k = 2) gets master
                        // 120, so all six codes become -120. The sum is made in 64 bits and
                        // clamped so that its negation still fits an int.
                        const long long master = static_cast<long long>(a) + static_cast<long long>(k) * b;
                        const int code = static_cast<int>(-std::clamp<long long>(master, INT_MIN + 1LL, INT_MAX));
                        for (int dof = 0; dof < 6; ++dof) node->SetFix(dof, code);
                    }
                }
                continue;
            }

            CElement* element = GetElementPtr(no, elements);
            if (!element) continue;
            switch (type) {
                case MODIFY_JOINT:
                    element->SetJoint1(WholeClamped(d[0]));
                    element->SetJoint2(WholeClamped(d[1]));
                    break;
                case MODIFY_SECTION: {
                    const long long s = static_cast<long long>(WholeClamped(d[0])) + static_cast<long long>(k) * WholeClamped(d[1]);
                    CRefLine* line = structure ? structure->GetRefLinePtr(0) : nullptr;
                    CKeySection* section = line ? line->GetKeySectionPtr(static_cast<double>(s)) : nullptr;
                    // Changes already made to the copies stay in place; only the result 0 tells
                    // the caller that the expansion is incomplete.
                    if (!section) return 0;  // a missing section stops the whole expansion
                    element->SetSectionPtr(section);
                    element->SetSectionNo(static_cast<int>(s));
                    break;
                }
                case MODIFY_MASS_SET:
                    // Replacing is emptying followed by the add case below. The list is emptied
                    // for each matched element, so masses from earlier modifications are lost too.
                    element->EmptyMassList();
                    [[fallthrough]];
                case MODIFY_MASS_ADD:
                    element->AddMass(std::make_unique<CMass>(element, WholeClamped(d[0]), WholeClamped(d[1]), d[2], d[3]));
                    break;
                case MODIFY_AXIAL_SET:
                    element->EmptyAxialList();
                    [[fallthrough]];
                case MODIFY_AXIAL_ADD:
                    // The six values are three pairs of load case and force. D1 = 3, D2 = -50 and
                    // zeros elsewhere add one record, for load case 3. In the replacing type, no
                    // positive load case leaves the list empty.
                    for (int pair = 0; pair < 3; ++pair) {
                        const int loadcase = WholeClamped(d[2 * pair]);
                        if (loadcase > 0) element->AddAxial(std::make_unique<CAxial>(element, loadcase, d[2 * pair + 1]));
                    }
                    break;
                case MODIFY_AXIAL_GIVEN:
                    element->EmptyAxialList();
                    // D1 is passed as a double with two further values, not as a load case number
                    // as in the add case.
                    element->AddAxial(std::make_unique<CAxial>(element, d[0], 0.0, 0.0));
                    break;
                case MODIFY_AXIAL_TYPE3:
                    for (const auto& axial : *element->GetAxialList())
                        if (axial && axial->GetType() != 1) axial->SetType(3);
                    break;
                case MODIFY_WIND_ADD_BOTH:
                case MODIFY_WIND_SET_BOTH: {
                    // Six values serve two rows of five: D1 to D3 open the first row and D4 to D6
                    // the second, and the last two places of each are 0.
                    const double rows[10] = {d[0], d[1], d[2], 0.0, 0.0, d[3], d[4], d[5], 0.0, 0.0};
                    if (type == MODIFY_WIND_ADD_BOTH)
                        element->AddWindArea(rows);
                    else
                        element->SetWindArea(rows);
                    break;
                }
                case MODIFY_WIND_ADD_FIRST: {
                    const double rows[10] = {d[0], d[1], d[2], d[3], d[4], 0.0, 0.0, 0.0, 0.0, 0.0};
                    element->AddWindArea(rows);
                    break;
                }
                case MODIFY_WIND_SET_FIRST:
                case MODIFY_WIND_SET_SECOND: {
                    double current[2][5];
                    // SetWindArea takes both rows at once, so the current ones are read first and
                    // the row that is not being set is written back unchanged. D1 to D5 fill the
                    // other; D6 is not used.
                    element->GetWindArea(current);
                    double rows[10];
                    for (int j = 0; j < 5; ++j) {
                        rows[j] = type == MODIFY_WIND_SET_FIRST ? d[j] : current[0][j];
                        rows[5 + j] = type == MODIFY_WIND_SET_FIRST ? current[1][j] : d[j];
                    }
                    element->SetWindArea(rows);
                    break;
                }
                case MODIFY_WIND_ADD_SECOND: {
                    const double rows[10] = {0.0, 0.0, 0.0, 0.0, 0.0, d[0], d[1], d[2], d[3], d[4]};
                    element->AddWindArea(rows);
                    break;
                }
                default: break;  // any other type changes nothing
            }
        }
    }
    return 1;
}

// ---- CModel: modes ------------------------------------------------------------------------------

void CModel::DeleteAllModelModify() {
    while (!m_ModifyList.empty()) m_ModifyList.pop_back();
}

void CModel::DeleteAllEigenModes() {
    while (!m_EigenModes.empty()) m_EigenModes.pop_back();
}

void CModel::DeleteAllBucklingModes() {
    while (!m_BucklingModes.empty()) m_BucklingModes.pop_back();
}

void CModel::AddEigenMode(std::unique_ptr<CEigenMode> mode) {
    if (!mode) return;
    // Read before the move below, which leaves `mode` null.
    const int no = mode->GetEigenModeNo();
    // Stopping only at a greater number puts equals in arrival order: 2 added to 1, 2, 5 goes
    // before the 5. GetEigenModePtr then finds the one added first. The separate count m_NoOfModes
    // is not touched.
    auto it = std::find_if(m_EigenModes.begin(), m_EigenModes.end(), [no](const std::unique_ptr<CEigenMode>& m) {
        return m && m->GetEigenModeNo() > no;
    });
    m_EigenModes.insert(it, std::move(mode));
}

// Same ordering rule as AddEigenMode, by buckling mode number.
void CModel::AddBucklingMode(std::unique_ptr<CBucklingMode> mode) {
    if (!mode) return;
    const int no = mode->GetModeNo();
    auto it = std::find_if(m_BucklingModes.begin(), m_BucklingModes.end(),
                           [no](const std::unique_ptr<CBucklingMode>& m) { return m && m->GetModeNo() > no; });
    m_BucklingModes.insert(it, std::move(mode));
}

CEigenMode* CModel::GetEigenModePtr(int modeNo) {
    for (const auto& mode : m_EigenModes)
        if (mode && mode->GetEigenModeNo() == modeNo) return mode.get();
    return nullptr;
}

CBucklingMode* CModel::GetBucklingModePtr(int modeNo) {
    for (const auto& mode : m_BucklingModes)
        if (mode && mode->GetModeNo() == modeNo) return mode.get();
    return nullptr;
}

// Averages each of the six components independently. All look-ups come before the first write, so
// on a result of 0 `out` is unchanged.
int CModel::CalcModeMidValue(int modeNo, int node1, int node2, CDisplace* out) {
    CEigenMode* mode = GetEigenModePtr(modeNo);
    if (!mode) return 0;
    CDisplace* a = mode->GetModeDisplacePtr(node1);
    CDisplace* b = mode->GetModeDisplacePtr(node2);
    if (!a || !b) return 0;
    // A null `out` makes this a pure test of whether the mode and both records exist.
    if (!out) return 1;
    out->SetUx(0.5 * (a->GetUx() + b->GetUx()));
    out->SetUy(0.5 * (a->GetUy() + b->GetUy()));
    out->SetUz(0.5 * (a->GetUz() + b->GetUz()));
    out->SetRotx(0.5 * (a->GetRotx() + b->GetRotx()));
    out->SetRoty(0.5 * (a->GetRoty() + b->GetRoty()));
    out->SetRotz(0.5 * (a->GetRotz() + b->GetRotz()));
    return 1;
}
