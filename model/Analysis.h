#pragma once
// CAnalysis: one analysis definition: which model, which calculation group and which analysis setup,
// and the outcome of its last run (status, run statistics, duration).
//
// The project root owns the analyses and finds them by number. An analysis owns its duration; it
// never owns the model, group or setup it names by number.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjListNumber.h"
#include "model/TimeSpan.h"

class CAnalysis;
class CElement;
class CFrame;
class CStructure;
namespace vx { class CStaticText; }
using CAnalysisList = std::vector<std::unique_ptr<CAnalysis>>;

// Analysis types: of an analysis, of its calculation group and of the frame that runs it.
enum : int {
    AN_STATIC = 1,
    AN_TRAFFIC = 2,
    AN_CREEP = 3,
    AN_EIGEN = 4,
    AN_WIND = 5,
    AN_EARTHQUAKE = 6,
    AN_EULER_BUCKLING = 7,
    AN_LATERAL_BUCKLING = 8,
};

class CAnalysis {
public:
    static constexpr int kRunStatCount = 10;

    CAnalysis();
    CAnalysis(int no, const std::string& name);
    // Copies every field; the copy gets its own duration with the source's value.
    CAnalysis(const CAnalysis& other);
    CAnalysis& operator=(const CAnalysis&) = delete;
    virtual ~CAnalysis();

    void SetAnalysisNo(int no) { m_No = no; }
    int GetAnalysisNo() const { return m_No; }
    void SetName(const std::string& name) { m_Name = name; }
    std::string GetName() const { return m_Name; }
    // 1 static, 2 traffic, 3 creep, 4 eigenvalue, 5 dynamic wind, 6 earthquake, 7 Euler buckling,
    // 8 lateral buckling.
    void SetAnType(int type) { m_AnType = type; }
    int GetAnType() const { return m_AnType; }
    void SetModel(int no) { m_ModelNo = no; }
    int GetModel() const { return m_ModelNo; }
    void SetFirstCalcGroup(int no) { m_FirstCalcGroup = no; }
    int GetFirstCalcGroup() const { return m_FirstCalcGroup; }
    void SetLastCalcGroup(int no) { m_LastCalcGroup = no; }
    int GetLastCalcGroup() const { return m_LastCalcGroup; }
    void SetStepCalcGroup(int no) { m_StepCalcGroup = no; }
    int GetStepCalcGroup() const { return m_StepCalcGroup; }
    void SetAnalysisTime(double t) { m_AnalysisTime = t; }
    double GetAnalysisTime() const { return m_AnalysisTime; }
    void SetAnSetupNo(int no) { m_AnSetupNo = no; }
    int GetAnSetupNo() const { return m_AnSetupNo; }
    // 0 not run, 1 completed, 2 failed.
    void SetAnalysisStatus(int status) { m_Status = status; }
    int GetAnalysisStatus() const { return m_Status; }
    void SetStartFreq(double v) { m_StartFreq = v; }
    double GetStartFreq() const { return m_StartFreq; }
    void SetStopFreq(double v) { m_StopFreq = v; }
    double GetStopFreq() const { return m_StopFreq; }
    void SetMaxNoOfIter(double v) { m_MaxNoOfIter = v; }
    double GetMaxNoOfIter() const { return m_MaxNoOfIter; }
    void SetThreshold(double v) { m_Threshold = v; }
    double GetThreshold() const { return m_Threshold; }

    // Ten ints in or out. Slots 0..4: equation count, band width, block count, block size,
    // load-case count of the last run.
    void SetRunStatistics(const int* stats);
    void GetRunStatistics(int* stats) const;
    // The duration of the last run; the run writes it through this pointer.
    CTimeSpan* GetAnDurPtr() { return m_Duration.get(); }

    // Runs the analysis on its model and first calculation group and stores the results in the
    // structure's result store. 0 when the model is missing (nothing else happens); otherwise 1,
    // the outcome being the status afterwards (1 completed, 2 failed). Failures are appended to
    // `errors` (and warnings to `warnings`), neither may be null; the two windows may be null.
    // deleteOld 0 keeps old results until new ones replace them; batch 1 shows no message boxes.
    int RunAnalysis(CStructure* structure, vx::CStaticText* info, vx::CStaticText* progress, std::string* errors,
                    std::string* warnings, int deleteOld, int batch);
    // 1 unless the frame reports the model incomplete with a non-empty error text.
    int IsModelComplete(CFrame* frame, vx::CStaticText* progress, std::string* errors, std::string* warnings);

    // --- axial forces of the listed elements (null entries skipped) ---
    // 1 when some element carries a record taken from a pre-analysis (type 2), else 0.
    int PreAnalsisRequired(const std::vector<CElement*>* elements) const;
    // Solves the load cases the type-2 records name (factor not zero) in a frame and result store of
    // its own, on this analysis's model, and sets each record to PM at its element's first design
    // section times its factor (0.0 when the load case has no results). 1 on success; 0 without
    // the model or when a solver step fails, the records then left at 0.0. The window may be null.
    int RunPreAnalysis(CStructure* structure, const std::vector<CElement*>* elements, vx::CStaticText* progress);
    // Sets each type-3 record from the structure's stored results the same way; a miss gives 0.0 and,
    // for the first nine misses of a call, a line appended to `warnings`. 0 only for a null list.
    int LoadAxialForces(CStructure* structure, const std::vector<CElement*>* elements, vx::CStaticText* progress,
                        std::string* warnings);

private:
    int m_No = 0;
    std::string m_Name;
    int m_AnType = 0;
    int m_ModelNo = 0;
    int m_FirstCalcGroup = 0;
    int m_LastCalcGroup = 0;
    int m_StepCalcGroup = 0;
    double m_AnalysisTime = 0.0;
    int m_AnSetupNo = 0;
    int m_RunStat[kRunStatCount] = {};
    int m_Status = 0;
    double m_StartFreq = 0.0;
    double m_StopFreq = 0.0;
    double m_MaxNoOfIter = 0.0;
    double m_Threshold = 0.0;
    std::unique_ptr<CTimeSpan> m_Duration;
};
VX_OBJLIST_NUMBER(CAnalysis, GetAnalysisNo);

// The error of a run that ended failed (status 2) without saying why, with the analysis number:
// whoever ran it says so, so that a failed run is never taken for one that went through.
inline constexpr const char* kAnalysisFailed = "Analysis no. %i failed.";
