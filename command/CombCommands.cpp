// Command handlers and value checks of ordinary load combinations: ORDCOMB and CALCCOMB.
//
// ORDCOMB builds a combination over several lines: the first line that names a number creates it
// (number, name, limit state), later lines add terms, and a term named again has its factors
// summed. The value check runs every test of the line even after a warning, so that a warning
// never lets a refused value (a kind outside 1 and 2, a combination of itself) through.
// CALCCOMB deletes the stored results of the kind it forms, and of the kinds formed from it, and
// forms them again from the results in the store (ordinary combinations, sorted combinations, sort
// lines, or all three, in this order, each run whatever the one before gave); a run that fails makes the line's result -2 with the run's
// reason among the messages.
#include <memory>
#include <string>

#include "analysis/AnalysisType.h"
#include "analysis/Frame.h"
#include "command/StructureCmd.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/Progress.h"
#include "platform/Utf8.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;
constexpr int kCalcAll = -1;
// The message that carries the reason a combination run gives when it fails.
constexpr int kCombRunFailed = 3390;
constexpr int kCombRunWarning = 2393;

// Deletes the results a CALCCOMB of `what` forms again, with those formed from them: sorted
// combinations take ordinary combinations as items and sort lines take sorted combinations, so
// forming the sorted ones alone leaves the ordinary results in place (deleting them would leave a
// sorted combination over them without its items, and their listings empty). Kind 3 deletes
// nothing when only sorted-combination rows are stored; kind 4 takes those.
void DeleteWhatIsFormedAgain(CStructure& structure, int what) {
    if (what == 1 || what == kCalcAll) structure.DeleteCalcResults(0, 3);
    structure.DeleteCalcResults(0, what == 3 ? 5 : 4);
}

}  // namespace

int CStructureCmd::OrdcombDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1 || !m_structure)
        return 0;
    // The first refusal ends the check, and the refusals run before the warnings: a warning lets
    // the line go on, so it must never hide a refusal (a combination of itself, an external one).
    // The limit-state warning does not end it: a term of a load case not defined yet is kept, and
    // says so again when the written model is read, so the line must say it too.
    const int no = WholeOrZero(v[0]), limitState = WholeOrZero(v[1]), kind = WholeOrZero(v[2]);
    if (limitState < 0 || limitState > 3) return Refuse(3321, showBoxes, limitState);
    if (kind < 1 || kind > 2) return Refuse(3322, showBoxes, kind);
    for (int i = 3; i <= 7; i += 2) {
        const int n = WholeOrZero(v[i]);
        if (kind == 2 && n > 0 && n == no) return Refuse(3503, showBoxes, n);
    }
    CLoadcomb* comb = m_structure->GetLoadcombPtr(no);
    if (comb && comb->GetExternal()) return Refuse(3504, showBoxes, no);
    const bool otherLimitState = comb && comb->GetLimitState() != limitState;
    if (otherLimitState)
        Message(2016, showBoxes, no, 0.0, nullptr);
    for (int i = 3; i <= 7; i += 2) {
        const int n = WholeOrZero(v[i]);
        if (n <= 0)
            continue;
        const bool exists = kind == 1 ? m_structure->GetLoadcasePtr(n) != nullptr : m_structure->GetLoadcombPtr(n) != nullptr;
        if (!exists) {
            Message(kind == 1 ? 2029 : 2028, showBoxes, n, 0.0, nullptr);
            return -1;
        }
    }
    if (kind == 1 && TrafficCaseInOrdcomb(v, showBoxes) < 0) return -1;
    if (otherLimitState)
        return -1;
    if (m_warnLevel >= 2 && comb) {
        for (int i = 3; i <= 7; i += 2) {
            const int n = WholeOrZero(v[i]);
            if (n > 0 && comb->GetLoadFactPtr(n, kind))
                Message(kind == 1 ? 1101 : 1102, showBoxes, n, 0.0, nullptr);
        }
    }
    return 0;
}

int CStructureCmd::TrafficCaseInOrdcomb(const double* v, int showBoxes) {
    // A traffic load's load cases hold its twelve envelopes, not loads: an ordinary combination
    // adds one of them at every section as if it were a load, and a sorted combination that also
    // takes the traffic load counts the traffic twice.
    constexpr int kTrafficCaseCombined = 2485;
    for (int i = 3; i <= 7; i += 2) {
        const int n = WholeOrZero(v[i]);
        CLoadcase* lc = n > 0 ? m_structure->GetLoadcasePtr(n) : nullptr;
        if (!lc || !lc->GetTraffic()) continue;
        int load = 0;
        if (auto* loads = m_structure->GetTrafLoadList())
            for (const CTrafLoad* t : *loads)
                if (t && t->GetTrafLoadNo() <= n && n <= t->GetTrafLoadNo() + 11) load = t->GetTrafLoadNo();
        const std::string text =
            m_language == 1
                ? vx::Format(
                      "ORDCOMB %d: lasttilfelle %d (\"%s\") er et resultat av trafikklast %d, en omhyllingskurve "
                      "og ikke en last: en vanlig kombinasjon legger det til i hvert snitt som én last, og en "
                      "sortert kombinasjon som også tar trafikklasten, teller trafikken to ganger. Kombiner "
                      "trafikklaster i sorterte kombinasjoner (SORTCOMB med TL).",
                      WholeOrZero(v[0]), n, lc->GetName().c_str(), load)
                : vx::Format("ORDCOMB %d: load case %d (\"%s\") is a result of traffic load %d, an envelope and not a "
                             "load: an ordinary combination adds it at every section as one load, and a sorted "
                             "combination that also takes the traffic load counts the traffic twice. Combine traffic "
                             "loads in sorted combinations (SORTCOMB with TL).",
                             WholeOrZero(v[0]), n, lc->GetName().c_str(), load);
        Message(kTrafficCaseCombined, showBoxes, 0, 0.0, &text);
        return -1;
    }
    return 0;
}

int CStructureCmd::CalccombDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1)
        return 0;
    const int what = WholeOrZero(v[0]);
    if (what != -1 && (what < 1 || what > 3)) return Refuse(3328, showBoxes, what);
    return 0;
}

int CStructureCmd::Ordcomb(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0.0, 0, 0.0, 0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r != 0)
        return r;
    // A combination is numbered 1 or more at every warning level: one numbered 0 (a fraction
    // below 1 cut to 0 too) would make the project's document one that does not open, so that
    // no save of the project would succeed.
    if (WholeOrZero(v[0]) < 1) return Refuse(3337, showBoxes, 1, v[0]);
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int no = WholeOrZero(v[0]), kind = WholeOrZero(v[2]);
    if (!m_structure->GetLoadcombPtr(no))
        m_structure->AddLoadcomb(std::make_unique<CLoadcomb>(no, vx::FirstBytes(name, kNameLength), WholeOrZero(v[1])));
    CLoadcomb* comb = m_structure->GetLoadcombPtr(no);
    if (!comb)
        return -2;
    for (int i = 3; i <= 7; i += 2) {
        const int n = WholeOrZero(v[i]);
        if (n <= 0)
            continue;
        if (CLoadfact* fact = comb->GetLoadFactPtr(n, kind))
            fact->SetFact(fact->GetFact() + v[i + 1]);
        else
            comb->AddLoadfact(std::make_unique<CLoadfact>(n, kind, v[i + 1]));
    }
    AddChange(CID_ALL_ORD_LOADCOMB, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Calccomb(std::string& rest, int showBoxes)
{
    double v[20] = {1};
    std::string name;
    int r = CommandValues(rest, v, 1, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int what = WholeOrZero(v[0]);
    // Checked at every warning level: the results are deleted next, and a type that computes
    // nothing would only lose them.
    if (what != kCalcAll && (what < 1 || what > 3)) {
        Message(3328, showBoxes, what, 0.0, nullptr);
        return -2;
    }

    CFrame frame(m_structure, nullptr);
    vx::CCommandProgress progress("Load combination");
    vx::CStaticText& statusWnd = *progress.Status();
    // The combination passes speak through one run report: their status (and a failure's reason)
    // lands in the status window, read back below.
    std::string runErrors, runWarnings;
    CRunReport runReport(m_structure, nullptr, &statusWnd, &runErrors, &runWarnings);
    frame.SetReport(&runReport);
    // Deleting re-runs the stored external-force lines through this interpreter, which takes over
    // the message text and the current line: this line's own are put back afterwards.
    {
        CLineStateGuard keep(*this);
        DeleteWhatIsFormedAgain(*m_structure, what);
    }

    // A run that fails leaves its reason alone in the status window; it goes to the messages.
    int result = 0;
    auto report = [&](int run) {
        if (run >= 0)
            return;
        std::string reason = statusWnd.GetWindowText();
        for (size_t at = reason.find("\r\n"); at != std::string::npos; at = reason.find("\r\n", at))
            reason.replace(at, 2, " ");
        Message(kCombRunFailed, showBoxes, 0, 0.0, &reason);
        result = -2;
    };
    if (what == 1 || what == kCalcAll) {
        report(frame.ProsessOrdCombinations(&statusWnd, nullptr));
        AddChange(CID_ALL_CALC_LOADCOMB_RES, nullptr, BASE_WRITE);
    }
    if (what == 2 || what == kCalcAll) {
        const int run = frame.ProsessSortCombinations(&statusWnd, nullptr);
        report(run);
        if (run == 2) {
            // Done, but a sorted combination stored nothing: a warning naming it.
            std::string why = statusWnd.GetWindowText();
            Message(kCombRunWarning, showBoxes, 0, 0.0, &why);
            if (result == 0)
                result = -1;
        }
        AddChange(CID_ALL_CALC_SORT_COMB_RES, nullptr, BASE_WRITE);
    }
    if (what == 3 || what == kCalcAll) {
        report(frame.ProsessSortLineCombinations(&statusWnd, nullptr));
        AddChange(CID_ALL_CALC_SORT_LINE_RES, nullptr, BASE_WRITE);
    }
    // What was combined anew matches the model again, unless it was combined from results that
    // do not.
    const unsigned combined = what == kCalcAll ? CStaleResults::kCombinations | CStaleResults::kSorted |
                                                     CStaleResults::kSortLines
                              : what == 1 ? CStaleResults::kCombinations
                              : what == 2 ? CStaleResults::kSorted
                                          : CStaleResults::kSortLines;
    m_structure->GetStaleResults().Computed(combined);
    return result;
}
