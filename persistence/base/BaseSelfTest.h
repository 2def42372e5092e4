#pragma once
// CTestOfVexaBase: the self-test of a model base binding. Its census of the element records is
// what the base self-test listings run; it reads only, and leaves the binding's base as open or
// closed as it found it. Its write-and-read-back routines, one per kind of record, store fixed test
// objects in structure 1 of the binding's base and read them back: they leave what they wrote in
// the base (only the line geometry, the calculated results and one section result are removed
// again), and report nothing: each answers 1, and the objects read back are not kept.
//
// Each routine opens the base under its stored name unless it is open, writes every object with
// the kind's transfer (open flag 0, action 5), reads the kind back and closes the base again, unless
// the caller held it open or its routine leaves it open (TestLoadCombs, TestSectionForces,
// TestDesignDocAndSectRes).
#include <string>

class CVexaBase;

class CTestOfVexaBase {
public:
    CTestOfVexaBase() = default;
    virtual ~CTestOfVexaBase() = default;
    void SetBase(CVexaBase* base) { m_Base = base; }
    CVexaBase* GetBase() const { return m_Base; }
    // Appends the heading, the rule and the counts of the elements numbered above and below 0 of
    // structure 1; 1. Without a binding, or with a base that does not open, both counts are 0.
    int TestAvailableElements(std::string& text);

    // ---- write and read back, one kind each (1; nothing without a binding or an openable base)
    // Models 10 " Model 10 " (elements 10 to 60 by 10), 20 " Model 20 " (101, 201, 301) and 30
    // " Model 30 " (none).
    int TestModels();
    // Ten modifications (i, i), i = 0 to 9, of model 10 under key i.
    int TestModelModifies();
    // Analyses 10 to 19, each "Analyse".
    int TestAnalyses();
    // Sorted combinations 100 to 109, each "SortComb 100".
    int TestSortCombs();
    // Sort lines 10 to 19, each "SortLine".
    int TestSortCombLines();
    // For k = 1 to 10 the governing combinations 10k + j (j = 0 to 19) of element k at x/L 0 under
    // key 1; read back for elements 5, 8 and 1.
    int TestGovSortCombs();
    // Combinations 10 "Last 10" (kind 1, factors (i, 1, i + 1.5), i = 1 to 4) and 20 "Last 20"
    // (kind 2, factors (i, 2, i + 1.5), i = 11 to 14); the base is left open.
    int TestLoadCombs();
    // Line 100 "Test" of kind 2 with ten coordinate points as geometry, read back, all line
    // geometry deleted, read again, then written and read three times more.
    int TestRefLineGeom();
    // A structure record of a new frame project; when written, read back into a second structure,
    // the base compressed, read into a third.
    int TestStructure();
    // Ten masses (3, 1, 0, 1500 i, 0), i = 0 to 9, of element 3.
    int TestMasses();
    // Ten axial forces of element 3, 1000 i each, load case 0, factor 0.
    int TestAxials();
    // Modes 1 to 10 of model 0, frequency i and calculation status 1 (the base keeps no mode 0).
    int TestEigenModes();
    // The displacements (1, 2, 3) and rotations (1, 2, 3) of nodes 1 to 10 in mode 1 of model 5.
    int TestEigenModeDispl();
    // Ten default dynamic loads; nothing is read back.
    int TestDynLoads();
    // Four section forces of element 1 at x/L 0, codes 1, 2, 21 and 41, counted (CountVexaBaseObjects,
    // codes 0, 1, 2, 21 and 41) before, after writing and after deleting the calculated results of
    // the combinations, the sorted combinations and the sort lines in turn; the base is left open.
    int TestSectionForces();
    // Design document 1 and section results of elements 2 and 1 at x/L 0.5 (code 2, combination
    // 100); the documents listed before and after re-indexing, element 1's result deleted without
    // index upkeep, the base re-indexed, element 2's result read and the documents listed again;
    // the base is left open.
    int TestDesignDocAndSectRes();
    // Creep combinations 0 to 9 named "CreepComb0" to "CreepComb9"; read back, then number 5 alone.
    int TestCreepCombs();
    // One traffic-track position text of element 1 at x/L 0 under keys 10, 10 and 1.
    int TestTrafTrackPosRes();

private:
    CVexaBase* m_Base = nullptr;  // not owned
};
