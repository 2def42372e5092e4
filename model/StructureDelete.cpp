// Deletion of model objects with what must go or be cleared with them.
//
// Invariants:
// 1. An object is taken out of its list first and deleted after; the model never refers to a
//    deleted object again.
// 2. Deleting an element clears the element pointers of the loads on it (MakeElemPtrInLoadsNULL);
//    deleting a node clears the node references of the elements on it (DeleteNode). Emptying the
//    node list does not: callers refresh pointers with UpdatePointers (the interpreter does after
//    every line, CStructure::RebindIfStale).
// 3. A load case that loses its last load in DeleteLoads goes too, and its input rows lose the
//    deleted element numbers, so that the rows written back give the loads left; likewise a traffic line without
//    line elements (DeleteTrafLines) and a traffic load without tracks (DeleteTrafLoads).
// 4. DeleteAllObjects empties the model for new input and leaves charts, stored command texts,
//    change identities, forces, the rest of the result store, the profile library, the report
//    documents and every setting alone.
#include <algorithm>
#include <cmath>
#include <memory>

#include "model/StructureKinds.h"
#include "platform/NumberRange.h"

namespace {

template <class List, class NoOf>
void EraseByNo(List& list, int no, NoOf noOf) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return !p || noOf(*p) == no; }),
               list.end());
}

bool IsFrameMadeType(int type) {
    return (type >= 1 && type <= 5) || type == 20 || type == 21 || (type >= 100 && type <= 599) ||
           (type >= 2000 && type <= 2199);
}

// The input rows without the numbers of `removed`: a row that names some of them keeps the runs of
// its numbers that remain, each a row of its own with the row's step, type and values, and goes
// when none remain. A row that names none of them stays as it is.
void TrimLoadInpRows(CLoadInpList& rows, const vx::num::Range& removed) {
    CLoadInpList kept;
    for (auto& row : rows) {
        if (!row) continue;
        const vx::num::Range own(row->GetFromElemNo(), row->GetToElemNo(), row->GetElemInc());
        const bool touched = !own.Walk([&](int n, int) { return !removed.Contains(n); });
        if (!touched) {
            kept.push_back(std::move(row));
            continue;
        }
        int runFirst = 0, runLast = 0;
        bool inRun = false;
        const auto endRun = [&] {
            if (!inRun) return;
            auto part = std::make_unique<CLoadInp>(*row);
            part->SetFromElemNo(runFirst);
            part->SetToElemNo(runLast);
            kept.push_back(std::move(part));
            inRun = false;
        };
        own.Walk([&](int n, int) {
            if (removed.Contains(n)) {
                endRun();
            } else {
                if (!inRun) runFirst = n;
                runLast = n;
                inRun = true;
            }
            return true;
        });
        endRun();
    }
    rows = std::move(kept);
}

}  // namespace

// ---- single objects ----

void CStructure::DeleteRefLine(int no) {
    if (m_RefLineList) m_RefLineList->EraseNo(no);
}

int CStructure::DeleteRefLine(CRefLine* line) {
    if (!line) return 1;
    if (!m_RefLineList) return 0;
    auto pos = m_RefLineList->Find(line);
    if (!pos) return 0;
    // The line's key sections go first, last to first, through the line's own deletion.
    if (CKeySectionList* ks = line->GetKeySectionList())
        while (!ks->empty() && line->DeleteKeySection(ks->back().get())) {}
    m_RefLineList->Erase(pos);
    return 1;
}

int CStructure::DeleteKeySection(CKeySection* ks) {
    if (!ks) return 0;
    CRefLine* line = GetRefLinePtr(ks->GetRefLineNo());
    return line ? line->DeleteKeySection(ks) : 0;
}

void CStructure::DeleteKeySection(int refLineNo, double station) {
    CRefLine* line = GetRefLinePtr(refLineNo);
    if (!line || !line->GetKeySectionList()) return;
    for (const auto& ks : *line->GetKeySectionList()) {
        if (ks && ks->GetStationNo() == station) {
            line->DeleteKeySection(ks.get());  // ends the walk: the list has changed
            return;
        }
    }
}

void CStructure::DeleteElement(int no) {
    if (!m_ElementList || !m_ElementList->EraseNo(no)) return;
    MakeElemPtrInLoadsNULL(no);
}

void CStructure::DeleteNode(int no) {
    if (!m_NodeList || !m_NodeList->EraseNo(no)) return;
    if (!m_ElementList) return;
    for (CElement* e : *m_ElementList) {
        if (e->GetNodeNo1() == no) {
            e->SetNodeNo1(0);
            e->SetNodeNo1Ptr(nullptr);
        }
        if (e->GetNodeNo2() == no) {
            e->SetNodeNo2(0);
            e->SetNodeNo2Ptr(nullptr);
        }
        if (e->GetNodeNo3() == no) {
            e->SetNodeNo3(0);
            e->SetNodeNo3Ptr(nullptr);
        }
    }
}

int CStructure::DeleteTendon(int no) { return (m_TendonList && m_TendonList->EraseNo(no)) ? 1 : 0; }
int CStructure::DeleteChart(int no) { return (m_ChartList && m_ChartList->EraseNo(no)) ? 1 : 0; }
int CStructure::DeleteDesignSetup(int no) { return (m_DesignSetupList && m_DesignSetupList->EraseNo(no)) ? 1 : 0; }

void CStructure::DeleteWindSpectra(int no) {
    if (m_WindSpectraList) m_WindSpectraList->EraseNo(no);
}
void CStructure::DeleteEarthquakeSpectra(int no) {
    if (m_EarthquakeSpectraList) m_EarthquakeSpectraList->EraseNo(no);
}
void CStructure::DeleteReinfType(int no) {
    if (m_ReinfTypeList) m_ReinfTypeList->EraseNo(no);
}
void CStructure::DeleteLoadcase(int no) {
    if (m_LoadcaseList) m_LoadcaseList->EraseNo(no);
}
void CStructure::DeleteLoadcomb(int no) {
    if (m_LoadcombList) m_LoadcombList->EraseNo(no);
}

// Parameter sets; code 0 reports nothing (steel design sets).
#define VX_DELETE_PAR(N, CODE)                                         \
    void CStructure::Delete##N(int no) {                               \
        if (!m_##N##List || !m_##N##List->EraseNo(no)) return;         \
        if (CODE != 0) ReportChange(CODE, BASE_DELETE, no);            \
    }
VX_DELETE_PAR(ConcrMatPar, CID_CONCR_MAT_PAR)
VX_DELETE_PAR(SteelMatPar, 105)
VX_DELETE_PAR(ReinfMatPar, CID_REINF_MAT_PAR)
VX_DELETE_PAR(PrestMatPar, CID_PREST_MAT_PAR)
VX_DELETE_PAR(ConcrDesPar, CID_CONCR_DES_PAR)
VX_DELETE_PAR(SteelDesPar, 0)
VX_DELETE_PAR(ReinfDesPar, CID_REINF_DES_PAR)
VX_DELETE_PAR(PrestDesPar, CID_PREST_DES_PAR)
VX_DELETE_PAR(SectDesPar, CID_SECT_DES_PAR)
#undef VX_DELETE_PAR

void CStructure::MakeElemPtrInLoadsNULL(int elementNo) {
    if (!m_LoadcaseList) return;
    for (CLoadcase* lc : *m_LoadcaseList) {
        if (!lc->GetLoadList()) continue;
        for (auto& load : *lc->GetLoadList())
            if (load && load->GetElementNo() == elementNo) load->SetElemPtr(nullptr);
    }
}

// ---- ranges ----

void CStructure::DeleteLoads(int loadcaseNo, int first, int last, int step) {
    CLoadcase* lc = GetLoadcasePtr(loadcaseNo);
    if (!lc) return;
    const vx::num::Range range(first, last, step);
    TrimLoadInpRows(*lc->GetLoadInpList(), range);
    if (CLoadList* loads = lc->GetLoadList()) {
        // The existing loads are walked, not the numbers: a wide range costs no more than the list.
        loads->erase(std::remove_if(loads->begin(), loads->end(),
                                    [&](const auto& l) { return !l || range.Contains(l->GetElementNo()); }),
                     loads->end());
        if (!loads->empty()) return;
    }
    m_LoadcaseList->Erase(lc);
}

void CStructure::DeleteTrafLines(int trafLineNo, int first, int last, int step) {
    CTrafLine* line = GetTrafLinePtr(trafLineNo);
    if (!line) return;
    if (CTrafLineElemList* elems = line->GetTrafLineElemList()) {
        const vx::num::Range range(first, last, step);
        elems->erase(std::remove_if(elems->begin(), elems->end(),
                                    [&](const auto& x) { return !x || range.Contains(x->GetTrafLineElemNo()); }),
                     elems->end());
        if (!elems->empty()) return;
    }
    m_TrafLineList->Erase(line);
}

void CStructure::DeleteTrafLoads(int trafLoadNo, int trackNo) {
    CTrafLoad* load = GetTrafLoadPtr(trafLoadNo);
    if (!load) return;
    if (CTrafTrackList* tracks = load->GetTrafTrackList()) {
        EraseByNo(*tracks, trackNo, [](const CTrafTrack& t) { return t.GetTrafTrackNo(); });
        if (!tracks->empty()) return;
    }
    m_TrafLoadList->Erase(load);
}

// ---- groups ----

void CStructure::DeleteAllElements() {
    if (!m_ElementList) return;
    while (!m_ElementList->IsEmpty()) {
        std::unique_ptr<CElement> e = m_ElementList->RemoveTail();
        MakeElemPtrInLoadsNULL(e->GetNo());
    }
}

void CStructure::DeleteAllBoundCond() {
    if (!m_NodeList) return;
    for (CNode* n : *m_NodeList) n->NoBoundCond();
}

void CStructure::DeleteAllExternalLoadcases() {
    if (m_LoadcaseList) m_LoadcaseList->EraseIf([](const CLoadcase* lc) { return lc->GetExternal() != 0; });
}

void CStructure::DeleteAllExternalLoadcombinations() {
    if (m_LoadcombList) m_LoadcombList->EraseIf([](const CLoadcomb* lc) { return lc->GetExternal() != 0; });
}

void CStructure::DeleteAllButExternalLoadcomb() {
    if (m_LoadcombList) m_LoadcombList->EraseIf([](const CLoadcomb* lc) { return lc->GetExternal() == 0; });
}

void CStructure::DeleteAllVexaFrameMadeKeySections() {
    CRefLine* line = GetRefLinePtr(0);
    if (!line || !line->GetKeySectionList()) return;
    std::vector<const CKeySection*> frameMade;
    for (const auto& ks : *line->GetKeySectionList())
        if (ks && IsFrameMadeType(ks->GetType())) frameMade.push_back(ks.get());
    for (const CKeySection* ks : frameMade) line->DeleteKeySection(ks);
}

void CStructure::DeleteAllVexaFrameMadeProfileStd() {
    CRefLine* line = GetRefLinePtr(0);
    if (line && line->GetProfileStdList()) line->GetProfileStdList()->clear();
}

void CStructure::DeleteAllVexaFrameMadeProfileGen() {
    CRefLine* line = GetRefLinePtr(0);
    if (line && line->GetProfileGenList()) line->GetProfileGenList()->clear();
}

void CStructure::ResetAnalysisStatus() {
    if (!m_AnalysisList) return;
    for (CAnalysis* a : *m_AnalysisList) a->SetAnalysisStatus(0);
}

void CStructure::RemoveAllEigenModes() {
    if (!m_ModelList) return;
    for (CModel* m : *m_ModelList) m->DeleteAllEigenModes();
}

void CStructure::RemoveAllBucklingModes() {
    if (!m_ModelList) return;
    for (CModel* m : *m_ModelList) m->DeleteAllBucklingModes();
}

// ---- results and external input ----

void CStructure::DeleteAllResults(int) {
    if (m_MemResBase) m_MemResBase->Clear(0);
    m_RunLog.Clear();
    ReportGroup(CID_ALL_RESULTS, BASE_DELETE);
}

void CStructure::DeleteAllForcesOnNegativeElements(int) {
    if (!m_MemResBase) return;
    const int codes[] = {16, 0};
    if (m_MemResBase->DeleteAllSpesResults(codes)) ReportChange(CID_ALL_EXT_DESIGN_FORCE, BASE_DELETE);
}

void CStructure::RestoreExternalForcesAndDispl(int) {
    if (!m_Cmd) return;
    m_Cmd->SetNoAddChanges(1);
    static const int kGroups[] = {1105, 1106, 1700};  // forces, displacements, section forces
    for (int group : kGroups) ReplayASCIICommand(group, nullptr, 0);
    m_Cmd->SetNoAddChanges(0);
}

void CStructure::DeleteAllObjects(int report) {
    auto group = [&](std::initializer_list<int> codes) {
        if (!report) return;
        for (int c : codes) ReportGroup(c, BASE_DELETE);
    };
    EmptyConcrMatParList();
    EmptySteelMatParList();
    EmptyReinfMatParList();
    EmptyPrestMatParList();
    EmptyConcrDesParList();
    EmptySteelDesParList();
    EmptyReinfDesParList();
    EmptyPrestDesParList();
    EmptySectDesParList();
    group({CID_ALL_CONCR_MAT_PAR, 106, CID_ALL_REINF_MAT_PAR, CID_ALL_PREST_MAT_PAR, CID_ALL_CONCR_DES_PAR, 146,
           CID_ALL_REINF_DES_PAR, CID_ALL_PREST_DES_PAR, CID_ALL_SECT_DES_PAR});

    EmptyRefLineList();
    EmptyReinfTypeList();
    EmptyShearReinfTypeList();
    EmptyDesignSetupList();
    group({CID_ALL_REF_LINE, CID_ALL_REINF_TYPE, CID_ALL_SHEAR_REINF_TYPE, CID_ALL_DESIGN_SETUP});

    EmptyNodeList();
    EmptyElementList();
    EmptyTendonList();
    group({CID_ALL_NODES, CID_ALL_ELEMENTS, 409});

    DeleteAllExternalLoadcases();
    DeleteAllExternalLoadcombinations();
    EmptyLoadcaseList();
    EmptyTrafLoadList();
    EmptyTrafLineList();
    EmptyCreepCombList();
    group({CID_ALL_LOADCASES, CID_ALL_TRAFLOADS, CID_ALL_TRAFLINES, CID_ALL_DYNLOADS, CID_ALL_CREEP_COMB,
           CID_ALL_CREEP_LOAD});

    EmptyLoadcombList();
    EmptySortCombList();
    EmptySortCombLineList();
    group({CID_ALL_ORD_LOADCOMB, CID_ALL_SORT_COMB, CID_ALL_SORT_COMB_LINE});

    EmptyMemberList();
    EmptyAnalysisSetupList();
    EmptyConstrSeqList();
    EmptyModelList();
    EmptyCalcGroupList();
    EmptyAnalysisList();
    EmptySelectionList();
    group({CID_ALL_MODELS, CID_ALL_CALC_GROUP, CID_ALL_ANALYSIS});

    EmptyWindSpectraList();
    EmptyEarthquakeSpectraList();
    group({CID_ALL_WIND_SPECTRAS, CID_ALL_EQ_SPECTRAS});

    if (m_MemResBase) m_MemResBase->DeleteAllCharts(0, m_No);
    group({CID_ALL_CHART});
}
