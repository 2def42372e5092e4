// Result bookkeeping: asking whether results exist and deleting the results that no longer match
// the model, by kind or by key section. Every deletion is reported with action BASE_DELETE and the
// model number as number 1.
//
// Kinds of DeleteCalcResults (this operation's own numbers, not the store's):
//   0, 1, 7 all; 2 analysis results; 3 combinations and what is sorted from them; 4 sorted
//   combinations and sort lines; 5 sort lines; 6 design (section) results. The kinds that delete
//   the analysis results (0, 1, 7 and 2) empty the run log too: its entries describe them.
// Results are deleted on input changes only while the model's consistency status is 1
// (DeleteNonConsistResults); the design program sets -1 to keep the frame results.
#include <sys/sysinfo.h>

#include <cmath>

#include "design/SectionRes.h"
#include "model/MemResCodes.h"
#include "model/StructureKinds.h"

namespace {

// The result codes section design results are filed under: ordinary and external combinations,
// the force sets of cross-sections and the twelve rows of the sort lines.
constexpr int kDesignResultCodes[] = {2, 12, 15, 16, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};

}  // namespace

int CStructure::AnyResults(int, int kind, int code) const {
    return m_MemResBase ? m_MemResBase->AnyResults(kind, code) : 0;
}

int CStructure::DeleteCalcResults(int a, int kind) {
    const int deleted = DeleteCalcResultsOfKind(a, kind);
    // Results deleted are no stale results any more.
    m_StaleResults.KeepPresent(StoredResultKinds(m_StaleResults.Stale()));
    return deleted;
}

int CStructure::DeleteCalcResultsOfKind(int, int kind) {
    CMemResBase* store = m_MemResBase.get();
    if (!store) return 0;
    auto report = [this](std::initializer_list<int> codes) {
        for (int c : codes) ReportChange(c, BASE_DELETE);
    };
    switch (kind) {
        case 0:
        case 1:
        case 7:
            report({807, 809, 811, 813, 802, 823, 827, 851});
            store->DeleteAllResults();
            ResetAnalysisStatus();
            m_RunLog.Clear();
            RemoveAllEigenModes();  // buckling modes stay
            RestoreExternalForcesAndDispl(0);
            return 1;
        case 6:
            report({802});
            store->DeleteAllSectRes(0, m_No);
            return 1;
        case 2:
            report({807, 809, 811, 813, 802, 851});
            store->DeleteAllCalcLoadcaseResults(0, m_No);
            store->DeleteAllCalcLoadcombResults(0, m_No);
            store->DeleteAllCalcSortCombResults(0, m_No);
            store->DeleteAllCalcSortCombLineResults(0, m_No);
            ResetAnalysisStatus();
            m_RunLog.Clear();
            RemoveAllEigenModes();
            RemoveAllBucklingModes();
            RestoreExternalForcesAndDispl(0);
            return 1;
        case 3: {
            // Only when combination results (codes 2, 12, 15, 41 to 52) exist.
            bool any = store->AnyResults(2, 0) || store->AnyResults(12, 0) || store->AnyResults(15, 0);
            for (int code = 41; code <= 52 && !any; ++code) any = store->AnyResults(code, 0) != 0;
            if (!any) return 1;
            report({809, 811, 813, 802});
            store->DeleteAllCalcLoadcombResults(0, m_No);
            store->DeleteAllCalcSortCombResults(0, m_No);
            store->DeleteAllCalcSortCombLineResults(0, m_No);
            RestoreExternalForcesAndDispl(0);
            return 1;
        }
        case 4:
            report({811, 813, 802});
            store->DeleteAllCalcSortCombResults(0, m_No);
            store->DeleteAllCalcSortCombLineResults(0, m_No);
            return 1;
        case 5:
            report({813, 802});
            store->DeleteAllCalcSortCombLineResults(0, m_No);
            return 1;
        default:
            return 0;
    }
}

unsigned CStructure::StoredResultKinds(unsigned wanted) const {
    const CMemResBase* store = m_MemResBase.get();
    if (!store) return 0;
    unsigned found = 0;
    auto want = [&](unsigned kind) { return (wanted & kind) && !(found & kind); };
    // Load cases by the kind of analysis that computes them: 1 static, 3 dynamic, 4 creep; the
    // twelve load cases of a traffic load have no load case of their own.
    if (m_LoadcaseList && (want(CStaleResults::kStatic) || want(CStaleResults::kCreep) || want(CStaleResults::kDynamic)))
        for (const CLoadcase* lc : *m_LoadcaseList) {
            if (!lc) continue;
            const unsigned kind = lc->GetType() == 1   ? CStaleResults::kStatic
                                  : lc->GetType() == 3 ? CStaleResults::kDynamic
                                  : lc->GetType() == 4 ? CStaleResults::kCreep
                                                       : 0u;
            if (kind && want(kind) && store->AnyResults(RES_CODE_LOADCASE, lc->GetLoadcaseNo())) found |= kind;
        }
    if (m_TrafLoadList && want(CStaleResults::kTraffic))
        for (const CTrafLoad* t : *m_TrafLoadList)
            for (int k = 0; t && k < RES_CODE_EXTREME_ROWS && !(found & CStaleResults::kTraffic); ++k)
                if (store->AnyResults(RES_CODE_LOADCASE, t->GetTrafLoadNo() + k)) found |= CStaleResults::kTraffic;
    if (want(CStaleResults::kModes) &&
        (store->AnyResultsByType(RES_ITEM_EIGEN_MODES) || store->AnyResultsByType(RES_ITEM_BUCKLING_MODES)))
        found |= CStaleResults::kModes;
    if (want(CStaleResults::kCombinations) && store->AnyResults(RES_CODE_LOADCOMB, 0)) found |= CStaleResults::kCombinations;
    for (int r = 0; r < RES_CODE_EXTREME_ROWS; ++r) {
        if (want(CStaleResults::kSorted) && store->AnyResults(RES_CODE_SORT_COMB_FIRST + r, 0))
            found |= CStaleResults::kSorted;
        if (want(CStaleResults::kSortLines) && store->AnyResults(RES_CODE_SORT_LINE_FIRST + r, 0))
            found |= CStaleResults::kSortLines;
    }
    if (want(CStaleResults::kDesign) && store->AnyResultsByType(RES_ITEM_SECTION_RES)) found |= CStaleResults::kDesign;
    return found;
}

int CStructure::ConsistStatusToSave() const {
    if (m_ConsistStatus != 1 || !m_StaleResults.Stale()) return m_ConsistStatus;
    return StoredResultKinds(m_StaleResults.Stale()) ? -2 : m_ConsistStatus;
}

void CStructure::TakeSavedConsistStatus() {
    m_StaleResults.Clear();
    // The runs logged made the results the saved ones replaced; the files keep no log.
    m_RunLog.Clear();
    if (m_ConsistStatus != -2) return;
    // Saved with results that no longer matched the model: which kinds, the project does not say.
    // Every kind it holds is taken as stale until computed anew, and the status is the common one
    // again, so that pages and windows delete results that stop matching as they do elsewhere.
    m_StaleResults.Mark(CStaleResults::kAll, StoredResultKinds(), "a line before the project was saved");
    m_ConsistStatus = 1;
}

int CStructure::DeleteNonConsistResults(int a, int kind, double*) {
    if (m_MemResBase && AnyResults(a, 0, 0) == 1 && m_ConsistStatus == 1) DeleteCalcResults(a, kind);
    return 0;
}

namespace {

// The design sections whose results a change of `ks` reaches, from the key section's station up
// to and including the next key section's station on the same line (every station onwards for
// the last key section); on reference line 0 the elements of the section's number and the design
// program's companion element of the free cross-section (number -section). Calls companion(e)
// for each companion, then, for each element on the section's line or of its number,
// element(e) and section(e, x/L) for each of its design sections in reach; a callback that
// answers false ends the walk. False when the walk cannot start (no store, no elements, an
// unknown line) or an element slot is empty.
template <class Companion, class Element, class Section>
bool WalkConnectedSections(const CStructure& s, const CKeySection* ks, Companion companion, Element element,
                           Section section) {
    const ObjList<CElement>* elements = s.GetElementList();
    if (!ks || !elements || !s.GetMemResBasePtr()) return false;
    const int line = ks->GetRefLineNo();
    const double station = ks->GetStationNo();
    const int sectionNo = static_cast<int>(std::trunc(station));
    double next = 1e10;
    if (line > 0) {
        CRefLine* refLine = s.GetRefLinePtr(line);
        if (!refLine) return false;
        if (CKeySectionList* list = refLine->GetKeySectionList()) {
            for (size_t i = 0; i < list->size(); ++i) {
                if ((*list)[i] && (*list)[i]->GetStationNo() == station) {
                    if (i + 1 < list->size() && (*list)[i + 1]) next = (*list)[i + 1]->GetStationNo();
                    break;
                }
            }
        }
    } else if (line == 0) {
        for (CElement* e : *elements)
            if (e->GetNo() < 0 && -e->GetNo() == sectionNo) companion(e);
    }
    for (CElement* e : *elements) {
        if (!e) return false;
        if (line == 0 && e->GetSectionNo() != sectionNo) continue;
        if (line > 0 && e->GetRefLineNo() != line) continue;
        if (!element(e)) return true;
        const double s1 = e->GetNode1StationNo();
        const double s2 = e->GetNode2StationNo();
        for (auto& ds : *e->GetSectionListPtr()) {
            if (!ds) continue;
            const double xl = ds->GetXoverL();
            if (line > 0) {
                const double st = s1 + (s2 - s1) * xl;
                if (!(station <= st && st <= next)) continue;
            }
            if (!section(e, xl)) return true;
        }
    }
    return true;
}

}  // namespace

int CStructure::DeleteConnectedResults(int, int, CKeySection* ks, int all, int flag) {
    bool everything = false;
    const bool walked = WalkConnectedSections(
        *this, ks, [&](CElement* e) { m_MemResBase->DeleteSectRes(0, m_No, e->GetNo(), 0.0, flag); },
        [&](CElement*) {
            everything = all != 0;
            return !everything;
        },
        [&](CElement* e, double xl) {
            m_MemResBase->DeleteSectRes(0, m_No, e->GetNo(), xl, flag);
            ReportChange(CID_CALC_SECTION_RES, BASE_DELETE, e->GetNo(), xl);
            return true;
        });
    if (everything) DeleteCalcResults(0, 1);
    return walked ? 1 : 0;
}

bool CStructure::AnyConnectedResults(const CKeySection* ks) const {
    bool any = false;
    // A section's results are filed under the result codes of the forces it was designed for.
    auto held = [this](int element, double xl) {
        std::vector<std::unique_ptr<CSectionRes>> results;
        for (int code : kDesignResultCodes) {
            m_MemResBase->RetrieveSectionResList(0, m_No, element, xl, code, &results);
            if (!results.empty()) return true;
        }
        return false;
    };
    WalkConnectedSections(
        *this, ks, [&](CElement* e) { any = any || held(e->GetNo(), 0.0); }, [&](CElement*) { return !any; },
        [&](CElement* e, double xl) {
            any = held(e->GetNo(), xl);
            return !any;
        });
    return any;
}

int CStructure::MaxObjectsInMemory(int kind, int usePageFile) const {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    const double unit = info.mem_unit ? info.mem_unit : 1;
    const double available = (usePageFile ? static_cast<double>(info.freeswap) : static_cast<double>(info.freeram)) * unit;
    const double budget = 0.5 * available;
    if (kind != 1) return 0;
    const double n = budget / 28.0;
    return n > 2147483647.0 ? 2147483647 : static_cast<int>(n);
}

// Every chart of the key section's reference line and station (every chart without a section) is
// computed on a work section of its own, reported as written, and left without that work section:
// a chart never keeps one between two changes of the model. The walk stops at the first chart
// that cannot be updated (no key section at its station, no store, no line).
int CStructure::RecalcConnectedCharts(int, CKeySection* ks) {
    if (!m_ChartList) return 1;
    // Key-section stations are kept to three decimals.
    constexpr double kSameStation = 0.0005;
    for (CChart* chart : *m_ChartList) {
        if (!chart) continue;
        if (ks && (chart->GetRefLineNo() != ks->GetRefLineNo() ||
                   !(std::fabs(chart->GetStationNo() - ks->GetStationNo()) < kSameStation)))
            continue;
        chart->SetStructure(this);
        const int updated = chart->Update(0);
        if (updated) ReportChange(CID_CHART, BASE_WRITE, chart->GetNo());
        chart->DeleteWorkSection();
        if (!updated) return 0;
    }
    return 1;
}

int CStructure::DeleteConnectedCharts(int, CKeySection* ks) { return (!ks || !m_MemResBase) ? 0 : 1; }

int CStructure::AddForce(const CForce* force) {
    if (!force || !m_MemResBase) return 0;
    double forces[6];
    for (int i = 0; i < 6; ++i) forces[i] = force->GetForce(i);
    int limitState = force->GetLimitState();
    int longTerm = force->GetLongTermCombNo();
    return m_MemResBase->SectionForceInBase(0, BASE_WRITE, m_No, force->GetElementNo(), force->GetXoverL(),
                                            force->GetCode(), force->GetLoadCombNo(), limitState, longTerm, forces) != 0
               ? 1
               : 0;
}
