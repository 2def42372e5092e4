// The analysis types of this system, one row each, with what each deletes before it solves and
// its solve phase. The run (AnalysisRun.cpp) walks its phases and asks the row of the type what to
// do in each; SOLVE reads the same rows for its words and its type tests.
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisType.h"
#include "analysis/BucklingRun.h"
#include "analysis/Frame.h"
#include "analysis/TrafficRun.h"
#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/DynLoad.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Verify.h"

namespace {

// --- what goes before a solution ---

// The stored results of the frame's load cases of the type.
void DeleteLoadcaseResults(AnalysisRunState& s) {
    for (auto& lc : *s.frame->GetLoadcaseList()) {
        if (!VX_VERIFY(lc, "a load case of the frame is missing") || lc->GetType() != s.type->loadcaseType) continue;
        const int no = lc->GetLoadcaseNo();
        FileChange(s.structure, no, s.type->changeCode, 99);
        s.report->Progress(vx::Format("%s %5i", "Deleting old results for loadcase:", no));
        if (s.deleteOld && s.structure->AnyResults(0, 1, no) == 1 && s.store)
            s.store->DeleteCalcLoadcaseResults(0, s.structure->GetNo(), no);
    }
}

void DeleteEigenModes(AnalysisRunState& s) {
    const int modelNo = s.analysis->GetModel();
    if (s.group) s.model->SetNoOfModes(s.group->GetNoOfModes());
    FileChange(s.structure, modelNo, s.type->changeCode, 99);
    s.model->DeleteAllEigenModes();
    s.report->Progress(vx::Format("%s %5i\r\n", "Deleting old modes for model:", modelNo));
    if (s.deleteOld && s.store) s.store->DeleteEigenModeRes(0, s.structure->GetNo(), modelNo);
}

// A frame without the load the type buckles under keeps its old modes: the run says why in place
// of its info text and solves nothing, which is no failure; but no mode is found, so the log has
// it as a warning, which the run's summary counts.
void DeleteBucklingModes(AnalysisRunState& s) {
    const std::string abort = BucklingAbortText(*s.frame->GetElementList(), s.type->type);
    if (!abort.empty()) {
        s.report->SetInfo(abort);
        const std::string why =
            abort + (s.type->type == AN_LATERAL_BUCKLING
                         ? "\r\nLateral buckling takes its load from the elements' end moments (AXIAL values 6 and 7, "
                           "or the load cases of AXIAL type 2): no buckling mode is computed.\r\n"
                         : "\r\nEuler buckling takes its load from the elements' axial compression (AXIAL value 5, or "
                           "the load cases of AXIAL type 2): no buckling mode is computed.\r\n");
        s.frame->DisplayMessage(MSG_WARNING, 0, &why);
        s.nothingToSolve = true;
        return;
    }
    const int modelNo = s.analysis->GetModel();
    if (s.group) s.model->SetNoOfBucklingModes(s.group->GetNoOfModes());
    FileChange(s.structure, modelNo, s.type->changeCode, 99);
    s.report->Progress(vx::Format("%s %5i\r\n", "Deleting old buckling modes for model:", modelNo));
    if (s.deleteOld && s.store) s.store->DeleteBucklingModeRes(0, s.structure->GetNo(), modelNo);
}

// --- solutions ---

void SolveStatic(AnalysisRunState& s) {
    s.report->Step("Building system matrices!\r\n");
    if (s.frame->RunSystemAnalysis(s.report->ProgressWindow()) == 0) s.ok = false;
    // A solution that is not finite names its load case among the run's errors.
    s.report->AddErrors(s.frame->GetRunErrors());
    ReportStatistics(s, "");
}

// The frame holds one creep load case alone while it is solved and hands it back after; each one
// gets its own stiffness, as the partial creep of the load case reduces the modulus.
void SolveCreep(AnalysisRunState& s) {
    CLoadcaseList list = s.frame->SetLoadcaseList(CLoadcaseList());
    for (auto& slot : list) {
        if (!VX_VERIFY(slot, "a load case of the frame is missing")) continue;
        CLoadcaseList one;
        one.push_back(std::move(slot));
        s.frame->SetLoadcaseList(std::move(one));
        if (s.frame->GetLoadcaseList()->front()->GetType() == s.type->loadcaseType) {
            s.report->Step("Building system matrices!\r\n");
            if (s.frame->PrepareCreepAnalysis(s.report->Errors(), s.report->Warnings()) == 0) s.ok = false;
            if (s.ok) RemakeStiffness(s);
            if (s.frame->RunSystemAnalysis(s.report->ProgressWindow()) == 0) s.ok = false;
            s.report->AddErrors(s.frame->GetRunErrors());
            ReportStatistics(s, "");
            ReactionsAndSectionForces(s, false, "Calculating section forces!");
        }
        CLoadcaseList back = s.frame->SetLoadcaseList(CLoadcaseList());
        slot = std::move(back.front());
    }
    s.frame->SetLoadcaseList(std::move(list));
}

void SolveTraffic(AnalysisRunState& s) {
    if (RunTrafficLoads(s.structure, s.frame.get(), s.report->ProgressWindow(), s.report->Errors(),
                        s.deleteOld ? 1 : 0) == 0)
        s.ok = false;
    // The system of the last traffic load evaluated; zeros when none was assembled.
    int st[CAnalysis::kRunStatCount] = {};
    s.frame->GetLastRunStatistics(st);
    SetRunStatistics(s, st);
}

// The solver's errors fail the run with their causes; its warnings (modes that did not converge,
// missing frequencies) stand in the info text.
void SolveEigen(AnalysisRunState& s) {
    s.report->Step("Building system matrices!\r\n");
    if (s.frame->RunSystemAnalysis(s.report->ProgressWindow()) == 0) s.ok = false;
    s.report->AddErrors(s.frame->GetRunErrors());
    s.report->AddWarnings(s.frame->GetRunWarnings());
    ReportStatistics(s, s.frame->GetRunWarnings());
}

void SolveBuckling(AnalysisRunState& s) {
    s.report->Step("Building system matrices!\r\n");
    if (s.frame->BRunSystemAnalysis(s.report->ProgressWindow()) == 0) s.ok = false;
    ReportStatistics(s, s.frame->GetRunWarnings());
}

// The dynamic load cases of the frame whose dynamic load is of `dynType` (1 wind, 2 earthquake).
std::vector<int> DynamicLoadcases(CFrame& frame, int dynType) {
    std::vector<int> numbers;
    for (auto& lc : *frame.GetLoadcaseList()) {
        if (!VX_VERIFY(lc, "a load case of the frame is missing") || lc->GetType() != 3) continue;
        const CDynLoad* dyn = lc->GetDynLoadPtr();
        if (dyn && dyn->GetType() == dynType) numbers.push_back(lc->GetLoadcaseNo());
    }
    return numbers;
}

// Old results of the type's dynamic load cases go (when asked), the modes become displacements,
// accelerations and mode records, then reactions and section forces follow. Nothing is assembled:
// the statistics are zeros but for `count` load cases.
void SolveDynamic(AnalysisRunState& s, int dynType, const char* running, int (CFrame::*analysis)(vx::CStaticText*),
                  int count) {
    const std::vector<int> loadcases = DynamicLoadcases(*s.frame, dynType);
    for (int no : loadcases) {
        FileChange(s.structure, no, 806, 99);
        s.report->Progress(vx::Format("%s %5i", "Deleting old results for dyn. loadcase:", no));
        if (s.deleteOld && s.structure->AnyResults(0, 1, no) == 1 && s.store)
            s.store->DeleteCalcLoadcaseResults(0, s.structure->GetNo(), no);
    }
    s.report->Step(running);
    if (((*s.frame).*analysis)(s.report->ProgressWindow()) == 0) s.ok = false;
    s.report->AddErrors(s.frame->GetRunErrors());
    s.report->AddWarnings(s.frame->GetRunWarnings());
    s.report->AddInfo(s.frame->GetRunWarnings());
    ReactionsAndSectionForces(s, false, "Calculating section forces!\r\n");
    if (s.ok)
        for (int no : loadcases) FileChange(s.structure, no, 806, 5);
    int st[CAnalysis::kRunStatCount] = {};
    st[4] = count < 0 ? static_cast<int>(loadcases.size()) : count;
    SetRunStatistics(s, st);
    // The project's record keeps the size and band width of the system last assembled, the system
    // whose modes this analysis reads, beside its own load cases.
    if (!s.structure->GetAnalysisPtr(s.analysis->GetAnalysisNo())) {
        int kept[5];
        s.structure->GetRunStatistics(kept);
        kept[4] = st[4];
        s.structure->SetRunStatistics(kept);
    }
}

// The earthquake run counts its earthquake load cases.
void SolveEarthquake(AnalysisRunState& s) {
    SolveDynamic(s, 2, "Running earthquake analysis!\r\n", &CFrame::EarthquakeAnalysis, -1);
}

// The wind run counts every load case of its frame.
void SolveWind(AnalysisRunState& s) {
    SolveDynamic(s, 1, "Running wind analysis!\r\n", &CFrame::WindAnalysis,
                 static_cast<int>(s.frame->GetLoadcaseList()->size()));
}

using SF = StatisticsForm;
using MK = ModeKind;
using SI = SolveInput;

// Keep in type order: SOLVE, ALL runs the types in the order of this table.
// clang-format off
const AnalysisTypeRow kTypes[] = {
    // type word                 SOLVE's name        SOLVE's analysis lc  deleted first          change solve          statistics  secF   sums   elRes  axial  modes         SOLVE looks for   missing
    {1, "Ordinary static.",  "static",           "Analysis",    1, DeleteLoadcaseResults, 806, SolveStatic,   SF::First, true,  true,  true,  false, MK::None,     SI::LoadcaseType, "no static load case"},
    {2, "Traffic.",          "traffic",          "Analysis",    2, nullptr,               0,   SolveTraffic,  SF::Later, false, false, true,  false, MK::None,     SI::LoadcaseType, "no traffic load"},
    {3, "Creep.",            "creep",            "Analysis",    4, DeleteLoadcaseResults, 806, SolveCreep,    SF::Later, false, true,  true,  false, MK::None,     SI::LoadcaseType, "no creep load case"},
    {4, "Eigenvalue.",       "eigenvalue",       "Analysis",    0, DeleteEigenModes,      822, SolveEigen,    SF::Later, false, false, true,  false, MK::Eigen,    SI::Masses,       "no element with a mass"},
    {5, "Dynamic wind.",     "dynamic wind",     "Analysis",    3, nullptr,               0,   SolveWind,     SF::Later, false, false, false, false, MK::None,     SI::WindLoads,    "no wind load case"},
    {6, "EarthQuake.",       "earthquake",       "Analysis",    3, nullptr,               0,   SolveEarthquake, SF::Later, false, false, false, false, MK::None,   SI::EarthquakeLoads, "no earthquake load case"},
    {7, "Euler buckling.",   "Euler buckling",   "Analysis",    0, DeleteBucklingModes,   826, SolveBuckling, SF::Later, false, false, true,  true,  MK::Buckling, SI::AxialForces,  "no element with an axial force"},
    {8, "Lateral buckling.", "lateral buckling", "Default All", 0, DeleteBucklingModes,   826, SolveBuckling, SF::Later, false, false, true,  true,  MK::Buckling, SI::AxialForces,  "no element with an axial force"},
};
// clang-format on

}  // namespace

std::span<const AnalysisTypeRow> AnalysisTypes() { return kTypes; }

const AnalysisTypeRow* FindAnalysisType(std::span<const AnalysisTypeRow> table, int type) {
    for (const AnalysisTypeRow& row : table)
        if (row.type == type) return &row;
    return nullptr;
}
