#pragma once
// CRunLog: the solution runs of this session, in run order: what each solved, on which model,
// through which analysis record, whether it completed and the size of the system it solved.
// Listing 710 lists it; the statistics a project stores (its last run without an analysis
// record, and each record's last run) say too little once a session has run several analyses.
//
// Owned by its CStructure, one per project. It lives in memory only: a save writes nothing of
// it and an opened project starts with it empty. The analysis run appends an entry as it ends,
// failed runs included (CAnalysis::RunAnalysis); whatever deletes the results the entries
// describe empties it (a new project, all results deleted, a project opened or retrieved).
// It holds plain values, no pointers into the model.
#include <string>
#include <vector>

#include "model/Analysis.h"

struct CSolutionRun {
    int type = 0;  // the analysis type (AN_STATIC ... AN_LATERAL_BUCKLING)
    int modelNo = 0;
    int analysisNo = 0;                        // the analysis record run (ANSOLVE); 0 when none was (SOLVE)
    std::string analysisName;                  // that record's name; "" without a record
    bool completed = false;                    // false: the run failed (its statistics are what it reached)
    int stats[CAnalysis::kRunStatCount] = {};  // as CAnalysis::GetRunStatistics; 0 where not reached
};

class CRunLog {
public:
    void Add(const CSolutionRun& run) { m_Runs.push_back(run); }
    void Clear() { m_Runs.clear(); }
    bool Empty() const { return m_Runs.empty(); }
    const std::vector<CSolutionRun>& Runs() const { return m_Runs; }

private:
    std::vector<CSolutionRun> m_Runs;
};
