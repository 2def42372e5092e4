// Result bookkeeping: asking whether results exist and deleting the results that no longer match
// the model, by kind or by key section. Every deletion is reported with action BASE_DELETE and the
// model number as number 1.
//
// Kinds of DeleteCalcResults (this operation's own numbers, not the store's):
//   0, 1, 7 all; 2 analysis results; 3 combinations and what is sorted from them; 4 sorted
//   combinations and sort lines; 5 sort lines; 6 design (section) results.
// Results are deleted on input changes only while the model's consistency status is 1
// (DeleteNonConsistResults); the design program sets -1 to keep the frame results.
#include <sys/sysinfo.h>

#include <cmath>

#include "model/StructureKinds.h"

int CStructure::AnyResults(int, int kind, int code) const {
    return m_MemResBase ? m_MemResBase->AnyResults(kind, code) : 0;
}

int CStructure::DeleteCalcResults(int, int kind) {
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

int CStructure::DeleteNonConsistResults(int a, int kind, double*) {
    if (m_MemResBase && AnyResults(a, 0, 0) == 1 && m_ConsistStatus == 1) DeleteCalcResults(a, kind);
    return 0;
}

// Deletes the design results from the key section's station up to and including the next key
// section's station on the same line (every station onwards for the last key section).
int CStructure::DeleteConnectedResults(int, int, CKeySection* ks, int all, int flag) {
    if (!ks || !m_ElementList || !m_MemResBase) return 0;
    const int line = ks->GetRefLineNo();
    const double station = ks->GetStationNo();
    const int sectionNo = static_cast<int>(std::trunc(station));
    double next = 1e10;
    if (line > 0) {
        CRefLine* refLine = GetRefLinePtr(line);
        if (!refLine) return 0;
        if (CKeySectionList* list = refLine->GetKeySectionList()) {
            for (size_t i = 0; i < list->size(); ++i) {
                if ((*list)[i] && (*list)[i]->GetStationNo() == station) {
                    if (i + 1 < list->size() && (*list)[i + 1]) next = (*list)[i + 1]->GetStationNo();
                    break;
                }
            }
        }
    } else if (line == 0) {
        // The design program's companion elements carry the free cross-section's results.
        for (CElement* e : *m_ElementList)
            if (e->GetNo() < 0 && -e->GetNo() == sectionNo)
                m_MemResBase->DeleteSectRes(0, m_No, e->GetNo(), 0.0, flag);
    }
    for (CElement* e : *m_ElementList) {
        if (!e) return 0;
        if (line == 0 && e->GetSectionNo() != sectionNo) continue;
        if (line > 0 && e->GetRefLineNo() != line) continue;
        if (all) {
            DeleteCalcResults(0, 1);
            return 1;
        }
        const double s1 = e->GetNode1StationNo();
        const double s2 = e->GetNode2StationNo();
        for (auto& ds : *e->GetSectionListPtr()) {
            if (!ds) continue;
            const double xl = ds->GetXoverL();
            if (line > 0) {
                const double st = s1 + (s2 - s1) * xl;
                if (!(station <= st && st <= next)) continue;
            }
            m_MemResBase->DeleteSectRes(0, m_No, e->GetNo(), xl, flag);
            ReportChange(CID_CALC_SECTION_RES, BASE_DELETE, e->GetNo(), xl);
        }
    }
    return 1;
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
