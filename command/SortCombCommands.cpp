// Command handlers and value checks of sorted combinations: SORTCOMB and SORTLINE.
//
// A sorted combination or sort-combination line is created by the first line of its number;
// later lines of the same number only append (factors, element numbers) - their limit state,
// method, interval, code and name are not applied, and the checks warn or refuse where they
// differ. The SORTLINE check completes both range triples in place at every warning level, so a
// range that cannot finish is refused and the handler walks only completed ranges.
#include <algorithm>
#include <climits>
#include <unordered_set>
#include <memory>
#include <string>
#include <vector>

#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/TrafLoad.h"
#include "platform/NumberRange.h"
#include "command/StructureCmd.h"
#include "platform/Utf8.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Id.h"
#include "model/Structure.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;
constexpr int kMaxSortCombLineNo = 999;
constexpr int kMaxCalcCode = 111111;
// Element numbers a SORTLINE range may add in one line. The numbers are stored without looking the
// elements up, so a range such as 1 to 2000000000 would fill memory instead of failing clearly.
constexpr long long kMaxLineElements = 1000000;

bool IsCombMethod(int m) { return (m >= 0 && m <= 4) || (m >= 10 && m <= 13); }

}  // namespace

int CStructureCmd::SortcombDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1 || !m_structure)
        return 0;
    const int no = WholeOrZero(v[0]), limitState = WholeOrZero(v[1]), kind = WholeOrZero(v[2]), method = WholeOrZero(v[3]);
    // The first refusal ends the check, and the refusals run before the warnings: a warning lets
    // the line go on, so it must never hide a refusal (a bad limit state, a combination of itself).
    // The limit-state warning does not end it: a term not defined yet is kept, and says so again
    // when the written model is read, so the line must say it too.
    if (no == 0) return Refuse(3118, showBoxes);
    const CSortComb* existing = m_structure->GetSortCombPtr(no);
    if (limitState < 0 || limitState > 3) return Refuse(3321, showBoxes, limitState);
    if (kind < 1 || kind > 4) return Refuse(3323, showBoxes, kind);
    if (!IsCombMethod(method)) return Refuse(3324, showBoxes, method);
    if (existing && existing->GetCombMethod() != method) return Refuse(3505, showBoxes);
    for (int i = 4; i <= 8; i += 2) {
        const int item = WholeOrZero(v[i]);
        if (kind == 4 && item > 0 && item == no) return Refuse(3506, showBoxes, item);
    }
    for (int i = 4; i <= 8; i += 2) {
        const int item = WholeOrZero(v[i]);
        if (kind == 4 && item > 0 && item > no) return Refuse(3053, showBoxes, item);
    }
    const bool otherLimitState = existing && existing->GetLimitState() != limitState;
    if (otherLimitState)
        Message(2017, showBoxes, no, 0.0, nullptr);
    for (int i = 4; i <= 8; i += 2) {
        const int item = WholeOrZero(v[i]);
        if (item <= 0)
            continue;
        bool found = true;
        int code = 0;
        switch (kind) {
        case 1: found = m_structure->GetLoadcasePtr(item) != nullptr; code = 2029; break;
        case 2: found = m_structure->GetLoadcombPtr(item) != nullptr; code = 2028; break;
        case 3: found = m_structure->GetTrafLoadPtr(item) != nullptr; code = 2031; break;
        default: found = m_structure->GetSortCombPtr(item) != nullptr; code = 2030; break;
        }
        if (!found) {
            Message(code, showBoxes, item, 0.0, nullptr);
            return -1;
        }
    }
    return otherLimitState ? -1 : 0;
}

int CStructureCmd::SortlineDataCheck(double* v, int showBoxes)
{
    int result = StepCheck(0, v + 2, showBoxes);
    if (result < -1)
        return result;
    const int interval = StepCheck(0, v + 5, showBoxes);
    if (interval < -1)
        return interval;
    if (interval < result)
        result = interval;
    const long long span = static_cast<long long>(WholeOrZero(v[3])) - WholeOrZero(v[2]);
    const long long step = WholeOrZero(v[4]);
    if (step != 0 && span / step + 1 > kMaxLineElements) {
        return Refuse(3004, showBoxes);  // "One or more of the values ... are not valid!"
    }
    if (m_warnLevel < 1 || !m_structure)
        return result;
    const int no = WholeOrZero(v[0]), limitState = WholeOrZero(v[1]);
    if (no == 0) return Refuse(3123, showBoxes);
    if (no > kMaxSortCombLineNo) return Refuse(3514, showBoxes, no);
    if (limitState < 1 || limitState > 3) return Refuse(3321, showBoxes, limitState);
    const CStructure* s = m_structure;
    const long long count = s->GetSortCombList() ? s->GetSortCombList()->GetCount() : 0;
    int missing = 0;
    if (vx::num::FirstMissing(WholeOrZero(v[5]), WholeOrZero(v[6]), WholeOrZero(v[7]), count,
                               [s](int n) { return s->GetSortCombPtr(n) != nullptr; }, missing)) {
        Message(2030, showBoxes, missing, 0.0, nullptr);
        result = -1;
    }
    const int code = WholeOrZero(v[8]);
    if (code < 0 || code > kMaxCalcCode) return Refuse(3326, showBoxes, 0, v[8]);
    if (m_warnLevel >= 2 && s->GetSortCombLinePtr(no)) {
        Message(2020, showBoxes, no, 0.0, nullptr);
        result = -1;
    }
    return result;
}

int CStructureCmd::Sortcomb(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0, 0.0, 0, 0.0, 0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int no = WholeOrZero(v[0]), kind = WholeOrZero(v[2]);
    if (!m_structure->GetSortCombPtr(no))
        m_structure->AddSortComb(
            std::make_unique<CSortComb>(no, vx::FirstBytes(name, kNameLength), WholeOrZero(v[1]), WholeOrZero(v[3])));
    CSortComb* comb = m_structure->GetSortCombPtr(no);
    if (!comb)
        return -2;
    for (int i = 4; i <= 8; i += 2)
        if (WholeOrZero(v[i]) > 0)
            comb->AddLoadfact(std::make_unique<CLoadfact>(WholeOrZero(v[i]), kind, v[i + 1]));
    AddChange(CID_ALL_SORT_COMB, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Sortline(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int no = WholeOrZero(v[0]);
    if (!m_structure->GetSortCombLinePtr(no)) {
        auto line = std::make_unique<CSortCombLine>(no, vx::FirstBytes(name, kNameLength));
        line->SetLimitState(WholeOrZero(v[1]));
        line->SetSortCombInterval(WholeOrZero(v[5]), WholeOrZero(v[6]), WholeOrZero(v[7]));
        line->SetCalcCode(WholeOrZero(v[8]));
        m_structure->AddSortCombLine(std::move(line));
    }
    CSortCombLine* line = m_structure->GetSortCombLinePtr(no);
    if (!line)
        return -2;
    // Element numbers are not looked up here: the line names elements, the analysis finds them.
    // The walk is bounded by the range itself, which the check has completed and validated.
    // New numbers go after the listed ones, each once. A range wholly above every listed number
    // (the common case, and every line the command-text writer gives back) is appended as it
    // stands; any other range builds a set of the listed numbers, linear in the line's numbers.
    const vx::num::Range range(WholeOrZero(v[2]), WholeOrZero(v[3]), WholeOrZero(v[4]));
    const long long lowest = std::min(range.first, range.last);
    if (lowest > line->GetGreatestElementNo()) {
        range.Walk([&](int n, int) {
            line->AppendNewElementNo(n);
            return true;
        });
    } else {
        const std::vector<int>& numbers = *line->GetElementNoArray();
        std::unordered_set<int> listed(numbers.begin(), numbers.end());
        range.Walk([&](int n, int) {
            if (listed.insert(n).second) line->AppendNewElementNo(n);
            return true;
        });
    }
    AddChange(CID_ALL_SORT_COMB_LINE, nullptr, BASE_WRITE);
    return 0;
}
