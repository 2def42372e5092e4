// Command handlers of data given to a range of numbered objects: WINDFACT (wind area records of
// elements), TORSIONAD (additional torsion value of elements), BUCKLING (buckling data of
// elements) and BUCKLDES (buckling-design mark and buckling model of load combinations, sort
// combinations or sort combination lines).
//
//  1. The element ranges are completed and validated by their check (StepCheck) at every warning
//     level; a range whose step is 0 while first and last differ, or whose step runs away from the
//     last number, is refused before anything changes.
//  2. Every walk visits only numbers that name an existing object (platform/NumberRange.h), so a huge
//     range costs no more than the objects there are; numbers without an object are skipped.
//  3. The checks give their messages with the caller's show flag: a headless run never waits on
//     a message box.
#include <cstdlib>
#include <string>
#include <vector>

#include "model/Element.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "platform/NumberRange.h"
#include "command/StructureCmd.h"
#include "model/Loadcomb.h"
#include "model/Id.h"
#include "model/Structure.h"

using vx::num::WholeOrZero;

namespace {


// BUCKLDES kinds: the load kind aliases OC, SC and SCL.
constexpr int kKindLoadcomb = 2;
constexpr int kKindSortComb = 4;
constexpr int kKindSortCombLine = 5;

std::vector<int> ElementNumbers(const CStructure* s)
{
    std::vector<int> out;
    if (auto* list = s->GetElementList())
        for (const CElement* e : *list)
            out.push_back(e->GetNo());
    return out;
}

// The first number below 1 that the walk visits; false when there is none.
bool FirstBelowOne(long long from, long long to, long long step, int& n)
{
    if (step == 0)
        return false;
    if (from < 1 && (step > 0 ? from <= to : from >= to)) {
        n = static_cast<int>(from);
        return true;
    }
    if (step > 0 || to >= 1)
        return false;
    const long long down = -step;
    const long long k = (from - 1) / down + 1;  // steps until the walk falls below 1
    const long long first = from - k * down;
    if (first < to)
        return false;
    n = static_cast<int>(first);
    return true;
}

}  // namespace

// The check of WINDFACT, TORSIONAD and BUCKLING: the element range, completed in place.
int CStructureCmd::ElementRangeDataCheck(double* v, int showBoxes)
{
    const int result = StepCheck(0, v, showBoxes);
    if (result < -1 || m_warnLevel < 1)
        return result;
    int n = 0;
    if (FirstBelowOne(WholeOrZero(v[0]), WholeOrZero(v[1]), WholeOrZero(v[2]), n)) {
        Message(2027, showBoxes, n, 0.0, nullptr);
        return -1;
    }
    return result;
}

int CStructureCmd::WindfactDataCheck(double* v, int showBoxes) { return ElementRangeDataCheck(v, showBoxes); }
int CStructureCmd::TorsionADDataCheck(double* v, int showBoxes) { return ElementRangeDataCheck(v, showBoxes); }
int CStructureCmd::BucklingDataCheck(double* v, int showBoxes) { return ElementRangeDataCheck(v, showBoxes); }

// The shared walk of the element-range commands; `apply` changes one element.
template <class Apply>
static int ElementRange(CStructure* s, const double* v, Apply apply)
{
    if (!s)
        return -2;
    for (int n : vx::num::VisitedOf(ElementNumbers(s), WholeOrZero(v[0]), WholeOrZero(v[1]), WholeOrZero(v[2])))
        if (CElement* e = s->GetElementPtr(n))
            apply(e);
    return 0;
}

int CStructureCmd::Windfact(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1};
    std::string name;
    int r = CommandValues(rest, v, 13, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (m_structure)
        WarnRangeMeetsNothing(v, RangeOf::Elements, showBoxes);
    r = ElementRange(m_structure, v, [&v](CElement* e) { e->AddWindArea(v + 3); });
    if (r == 0)
        AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return r;
}

int CStructureCmd::TorsionAD(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0};
    std::string name;
    int r = CommandValues(rest, v, 4, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (m_structure)
        WarnRangeMeetsNothing(v, RangeOf::Elements, showBoxes);
    r = ElementRange(m_structure, v, [&v](CElement* e) { e->SetBL(v[3]); });
    if (r == 0)
        AddChange(CID_ALL_POS_ELEMENTS, nullptr, BASE_WRITE);
    return r;
}

int CStructureCmd::Buckling(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);  // the caller's show flag: no box in a headless run
    if (r < -1)
        return r;
    if (m_structure)
        WarnRangeMeetsNothing(v, RangeOf::Elements, showBoxes);
    r = ElementRange(m_structure, v,
                     [&v](CElement* e) { e->SetBucklingData(v[3], v[4], v[5], v[6], v[7], v[8]); });
    if (r == 0)
        AddChange(CID_ALL_POS_ELEMENTS, v, BASE_WRITE);
    return r;
}

int CStructureCmd::Buckldes(std::string& rest, int showBoxes)
{
    double v[20] = {0, 1, 1, 1, 1, 1, 1, -1};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);  // accepts every value; the caller's show flag all the same
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int mark = (WholeOrZero(v[4]) > 0 ? 100 : 0) + (WholeOrZero(v[5]) > 0 ? 10 : 0) + (WholeOrZero(v[6]) > 0 ? 1 : 0);
    const int model = WholeOrZero(v[7]);
    const int from = WholeOrZero(v[1]), to = WholeOrZero(v[2]), step = WholeOrZero(v[3]);
    CStructure* s = m_structure;
    // The kind is compared exactly: 2.5 is no kind.
    const double kind = v[0];
    std::vector<int> numbers;
    if (kind == kKindLoadcomb && s->GetLoadcombList()) {
        for (const CLoadcomb* c : *s->GetLoadcombList())
            numbers.push_back(c->GetLoadcombNo());
        for (int n : vx::num::VisitedOf(numbers, from, to, step))
            if (CLoadcomb* c = s->GetLoadcombPtr(n)) {
                c->SetBucklDes(mark);
                c->SetBucklModel(model);
            }
    } else if (kind == kKindSortComb && s->GetSortCombList()) {
        for (const CSortComb* c : *s->GetSortCombList())
            numbers.push_back(c->GetSortCombNo());
        for (int n : vx::num::VisitedOf(numbers, from, to, step))
            if (CSortComb* c = s->GetSortCombPtr(n)) {
                c->SetBucklDes(mark);
                c->SetBucklModel(model);
            }
    } else if (kind == kKindSortCombLine && s->GetSortCombLineList()) {
        for (const CSortCombLine* c : *s->GetSortCombLineList())
            numbers.push_back(c->GetSortCombLineNo());
        for (int n : vx::num::VisitedOf(numbers, from, to, step))
            if (CSortCombLine* c = s->GetSortCombLinePtr(n)) {
                c->SetBucklDes(mark);
                c->SetBucklModel(model);
            }
    }
    AddChange(CID_ALL_ORD_LOADCOMB, v, BASE_WRITE);
    AddChange(CID_ALL_SORT_COMB, v, BASE_WRITE);
    AddChange(CID_ALL_SORT_COMB_LINE, v, BASE_WRITE);
    return 0;
}
