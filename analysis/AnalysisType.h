#pragma once
// The analysis types as one table, the run report every phase of a run speaks through, and the
// state the phases of one run share.
//
// A row says everything the run and SOLVE need of a type: its number and words, the load cases it
// keeps, what it deletes before it solves, the change code of its results, its solve phase and the
// form of its statistics. A new type costs one row and one solve phase; nothing else branches on
// the type number. The table is owned by nobody (static data); a run only reads it.
#include <memory>
#include <span>
#include <string>

#include "model/Analysis.h"
#include "platform/MessageRoute.h"

class CCalcGroup;
class CFrame;
class CMemResBase;
class CModel;
class CStructure;
namespace vx {
class CStaticText;
}

// What a run says, in one place: the info text (window and log), the progress window, the error
// and warning texts handed back to the caller, and the structure's message log, which the error
// file records. Every text of a run goes through here, so a phase never chooses its own channel.
// While the report lives, what the structure's SendMessageA is given comes to the report too
// (Message), which passes it on to the structure's sink once.
class CRunReport {
public:
    // `errors` and `warnings` must not be null; the two windows may be null.
    CRunReport(CStructure* structure, vx::CStaticText* info, vx::CStaticText* progress, std::string* errors,
               std::string* warnings);

    // --- channels ---
    void Log(const std::string& text);       // the message log (error file) alone
    void Progress(const std::string& text);  // the progress window alone
    void Step(const std::string& text);      // progress window and log
    void Error(const std::string& text);     // log and the errors
    void AddErrors(const std::string& text) { *m_Errors += text; }
    void AddWarnings(const std::string& text) { *m_Warnings += text; }
    // A message of the structure while the report lives: counted and passed on to its sink.
    void Message(const std::string& text, int kind, int mode);
    int Messages() const { return m_Messages; }
    std::string* Errors() { return m_Errors; }
    std::string* Warnings() { return m_Warnings; }
    vx::CStaticText* ProgressWindow() { return m_Progress; }

    // --- info text ---
    // The info text is shown whenever it changes; logging it is the caller's choice.
    void SetInfo(const std::string& text);
    void AddInfo(const std::string& text);
    const std::string& Info() const { return m_Info; }
    void ShowInfo();

private:
    CStructure* m_Structure;
    vx::CStaticText* m_InfoWnd;
    vx::CStaticText* m_Progress;
    std::string* m_Errors;
    std::string* m_Warnings;
    std::string m_Info;
    int m_Messages = 0;
    vx::CMessageRoute m_Route;  // last, so that it ends first
};

struct AnalysisTypeRow;

// What the phases of one run share. The frame lives as long as the run; `ok` falls to false at
// the first failing step and stays there.
struct AnalysisRunState {
    const AnalysisTypeRow* type = nullptr;
    CAnalysis* analysis = nullptr;
    CStructure* structure = nullptr;
    CModel* model = nullptr;
    CCalcGroup* group = nullptr;
    CMemResBase* store = nullptr;
    std::unique_ptr<CFrame> frame;
    CRunReport* report = nullptr;
    bool ok = true;
    bool deleteOld = false;
    int include = 0;              // the setup's include-axial value; 1 adds second-order terms
    bool nothingToSolve = false;  // the type found nothing to solve and said so; not a failure
    // The statistics of this run (SetRunStatistics), 0 where the run did not reach them: the run
    // log's entry takes them, whatever the analysis record held before the run.
    int runStats[CAnalysis::kRunStatCount] = {};
};

// How a type states its statistics: `First` gives the static form and logs the statistics alone;
// `Later` gives the form of the other types and logs the whole info text again.
enum class StatisticsForm { First, Later };

// What SOLVE, ALL looks for before it runs a type.
// WindLoads, EarthquakeLoads: a dynamic load case whose dynamic load is wind or an earthquake;
// both read the eigenmodes of model 0.
enum class SolveInput { LoadcaseType, Masses, AxialForces, EarthquakeLoads, WindLoads };

// Which modes SOLVE prepares on model 0 for a type that solves for modes.
enum class ModeKind { None, Eigen, Buckling };

using RunPhase = void (*)(AnalysisRunState&);

struct AnalysisTypeRow {
    int type;
    const char* word;           // "Type: " line of the info text
    const char* solveName;      // SOLVE's name of the type in its notes
    const char* solveAnalysis;  // name of the analysis SOLVE runs
    int loadcaseType;           // load cases kept by a frame without a calculation group; 0 none
    RunPhase deleteOld;         // what goes before the solution (null: nothing, or the solve does it)
    int changeCode;             // change code of the results (load cases or modes); 0 none
    RunPhase solve;             // null: the type is not available yet
    StatisticsForm statistics;
    bool sectionForces;   // reactions and section forces follow the solution
    bool loadcaseSums;    // the load and reaction sums go back to the structure's load cases
    bool elementResults;  // model-element results follow the run
    bool axialAlways;     // second-order terms whatever the setup says
    ModeKind modes;       // solves for modes on model 0
    SolveInput input;     // what SOLVE, ALL looks for
    const char* missing;  // what SOLVE, ALL says is missing
};

// The types of this system, in type order.
std::span<const AnalysisTypeRow> AnalysisTypes();
// The row of `type` in `table`, or null.
const AnalysisTypeRow* FindAnalysisType(std::span<const AnalysisTypeRow> table, int type);

// The run of `analysis` with the types of `table` (CAnalysis::RunAnalysis passes AnalysisTypes()).
int RunAnalysisWith(std::span<const AnalysisTypeRow> table, CAnalysis& analysis, CStructure* structure,
                    vx::CStaticText* info, vx::CStaticText* progress, std::string* errors, std::string* warnings,
                    int deleteOld, int batch);

// --- helpers a solve phase may use ---
// The run's statistics (`stats`, CAnalysis::kRunStatCount of them): to the run's analysis record
// and to its run log entry.
void SetRunStatistics(AnalysisRunState& s, const int* stats);
// States the frame's statistics of its last solution in the type's form, `extra` after them.
void ReportStatistics(AnalysisRunState& s, const std::string& extra);
// Reactions, the equilibrium check (`equilibrium`) and section forces of the frame's load cases.
void ReactionsAndSectionForces(AnalysisRunState& s, bool equilibrium, const char* sectionText);
// Makes the elements' properties and stiffness again; every failing element reaches the errors.
void RemakeStiffness(AnalysisRunState& s);
// Files a change of `number` with `code` and `action` under the structure's number.
void FileChange(CStructure* s, int number, int code, int action);
