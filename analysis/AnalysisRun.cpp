// The run of one analysis: a calculation frame of the analysis's model and first calculation
// group, then the phases below, in this order, each done by the function named. Every text goes
// through the run report (CRunReport) to the structure's message log with the message option 0,
// so a run never shows a box of its own.
//
//  0. MakeFrame                  the frame, the load cases it keeps, the info text
//  1. UpdateElements             element properties and stiffness
//  2. CheckModel                 the model is complete
//  3. AxialStep                  axial forces of a second-order run, then the stiffness again
//  4. DeleteOldResults           the type's `deleteOld` (old results or modes)
//  5. Solve                      the type's `solve`, or "not available yet"
//  6. SectionForcePhase          reactions, equilibrium and section forces (`sectionForces`)
//  7. Sums                       load and reaction sums back to the structure, change codes
//  8. ElementResults             model-element results (`elementResults`)
//  9. Status                     duration, status and time in the log; the run's entry in the
//                                project's run log (LogRun), a failed run's too
//
// Once a step fails (`ok` false) the steps after it that need a solution are left out; the
// element results and the status are still written, as they say what the run achieved. A failed
// internal check (VX_VERIFY) is an error of the run: its text reaches the error file and the
// errors, and the run fails, as the object it skipped is a lost result.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisType.h"
#include "analysis/BucklingRun.h"
#include "analysis/Frame.h"
#include "analysis/TrafficRun.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/Progress.h"
#include "platform/Verify.h"

CRunReport::CRunReport(CStructure* structure, vx::CStaticText* info, vx::CStaticText* progress, std::string* errors,
                       std::string* warnings)
    : m_Structure(structure), m_InfoWnd(info), m_Progress(progress), m_Errors(errors), m_Warnings(warnings),
      m_Route(structure, [this](const std::string& text, int kind, int mode) { Message(text, kind, mode); }) {}

void CRunReport::Message(const std::string& text, int kind, int mode) {
    ++m_Messages;
    m_Structure->SendMessageA(text, kind, mode);  // the route is busy: this reaches the sink
}

void CRunReport::Log(const std::string& text) { m_Structure->SendMessageA(text, 0, 0); }

void CRunReport::Progress(const std::string& text) {
    if (m_Progress) m_Progress->SetWindowText(text);
}

void CRunReport::Step(const std::string& text) {
    Progress(text);
    Log(text);
}

void CRunReport::Error(const std::string& text) {
    Log(text);
    *m_Errors += text;
}

void CRunReport::SetInfo(const std::string& text) {
    m_Info = text;
    ShowInfo();
}

void CRunReport::AddInfo(const std::string& text) {
    m_Info += text;
    ShowInfo();
}

void CRunReport::ShowInfo() {
    if (m_InfoWnd) m_InfoWnd->SetWindowText(m_Info);
}

void FileChange(CStructure* s, int number, int code, int action) {
    auto id = std::make_unique<CId>(number, code, action);
    id->SetNo(1, static_cast<double>(s->GetNo()));
    s->AddChange(s->ActiveApp(), std::move(id));
}

namespace {

// Stands for a type the table does not hold (a calculation group may name any number): the run
// says "Unknown." and solves nothing.
const AnalysisTypeRow kUnknownType = {0,
                                      "Unknown.",
                                      "",
                                      "",
                                      0,
                                      nullptr,
                                      0,
                                      nullptr,
                                      StatisticsForm::Later,
                                      false,
                                      false,
                                      false,
                                      false,
                                      ModeKind::None,
                                      SolveInput::LoadcaseType,
                                      ""};

// Seconds since an arbitrary epoch of a local calendar time (days from the civil calendar).
std::int64_t Seconds(const vx::LocalTime& t) {
    int y = t.year;
    const int m = t.month;
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = era * 146097 + doe;
    return ((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
}

std::string Statistics(const int* st, StatisticsForm form) {
    const char* fmt = form == StatisticsForm::First
                          ? "%-17s %5i \r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n"
                          : "%-17s %i \r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %i\r\n";
    return vx::Format(fmt, "Eqation count:", st[0], "Band width:", st[1], "Block count:", st[2], "Block size:", st[3],
                      "Loadcase count:", st[4]);
}

// Keeps copies of the load cases that fit the type, taken from the tail, so that the kept copies
// stand in the reverse order of the frame's list.
void KeepLoadcasesOfType(CFrame* frame, int want) {
    CLoadcaseList kept;
    CLoadcaseList* list = frame->GetLoadcaseList();
    while (!list->empty()) {
        std::unique_ptr<CLoadcase> lc = std::move(list->back());
        list->pop_back();
        if (!VX_VERIFY(lc, "a load case of the frame is missing")) continue;
        if (want != 0 && lc->GetType() == want) {
            auto copy = std::make_unique<CLoadcase>(*lc);
            copy->SetResults(0);
            kept.push_back(std::move(copy));
        }
    }
    frame->SetLoadcaseList(std::move(kept));
}

void MakeFrame(AnalysisRunState& s, std::span<const AnalysisTypeRow> table, int batch) {
    CAnalysis& an = *s.analysis;
    s.frame = std::make_unique<CFrame>(s.model, s.group, s.structure, nullptr);
    s.frame->SetBatch(batch);
    s.frame->SetReport(s.report);
    s.frame->SetAnalysisNo(an.GetAnalysisNo());
    if (!s.group) {
        s.frame->SetAnType(an.GetAnType());
        const AnalysisTypeRow* row = FindAnalysisType(table, an.GetAnType());
        KeepLoadcasesOfType(s.frame.get(), row ? row->loadcaseType : 0);
    } else {
        an.SetAnType(s.group->GetAnalysisType());
    }
    const AnalysisTypeRow* row = FindAnalysisType(table, an.GetAnType());
    s.type = row ? row : &kUnknownType;
    s.frame->SetMemResBasePtr(s.store);
    s.frame->UpdatePointers(0);

    std::string info = vx::Format("Anaysis no. %3i, %s\r\n", an.GetAnalysisNo(), an.GetName().c_str());
    info += vx::Format("Model no.   %3i, %s\r\n", an.GetModel(), s.model->GetModelName().c_str());
    if (s.group) info += vx::Format("Calc.gr no. %3i, %s\r\n", s.group->GetCalcGroupNo(), s.group->GetName().c_str());
    info += std::string("Type: ") + s.type->word + "\r\n";
    s.report->SetInfo(info);
    s.report->Log(info);

    // Second-order terms of the axial forces belong to the buckling types and to the analyses whose
    // setup asks for them; any other analysis is linear, whatever axial forces the elements hold
    // for a buckling run.
    CAnalysisSetup* setup = s.structure->GetAnalysisSetupPtr(an.GetAnSetupNo());
    s.include = setup ? setup->GetIncludeAxial() : 0;
    if (s.type->axialAlways) s.include = 1;
}

void UpdateElements(AnalysisRunState& s) {
    if (!s.frame->GetElementList()->empty()) s.report->Progress("Updating properties of all elements\r\n");
    RemakeStiffness(s);
    s.report->Progress("Finished updating properties of all elements\r\n");
}

void CheckModel(AnalysisRunState& s) {
    s.report->Progress("Checking if model is complete\r\n");
    if (s.ok && s.analysis->IsModelComplete(s.frame.get(), s.report->ProgressWindow(), s.report->Errors(),
                                            s.report->Warnings()) == 0)
        s.ok = false;
    s.report->Progress("Finished checking model\r\n");
}

void AxialStep(AnalysisRunState& s) {
    if (!s.include) return;
    std::vector<CElement*> elements;
    for (auto& e : *s.frame->GetElementList()) elements.push_back(e.get());
    if (s.analysis->PreAnalsisRequired(&elements) == 1) {
        s.report->Step("Running pre-anlysis in order to find axial forces\r\n");
        if (s.analysis->RunPreAnalysis(s.structure, &elements, s.report->ProgressWindow()) == 0) s.ok = false;
    } else {
        s.report->Step("Load axial forces.\r\n");
        if (s.analysis->LoadAxialForces(s.structure, &elements, s.report->ProgressWindow(), s.report->Warnings()) == 0)
            s.ok = false;
    }
    // The stiffness matrices were made before the axial forces were known: make them again, so
    // that the solution sees the forces just filled in.
    if (s.ok) RemakeStiffness(s);
}

void DeleteOldResults(AnalysisRunState& s) {
    if (s.deleteOld && s.structure->AnyResults(0, 0, 0) == 0) s.deleteOld = false;
    if (s.ok && s.type->deleteOld) s.type->deleteOld(s);
}

void Solve(AnalysisRunState& s) {
    if (!s.ok || s.nothingToSolve) return;
    if (s.type->solve) {
        s.type->solve(s);
    } else if (s.type != &kUnknownType) {
        s.report->Error(vx::Format("Analysis type %i (%s) is not available yet.\r\n", s.type->type, s.type->word));
        s.ok = false;
    }
}

void SectionForcePhase(AnalysisRunState& s) {
    // A linear run whose reactions do not carry its loads has lost a load somewhere: its results
    // are wrong, however complete they look. A second-order run balances its loads in the deformed
    // shape, which the undeformed resultants do not see.
    if (s.type->sectionForces) ReactionsAndSectionForces(s, s.include != 1, "Calculating section forces!\r\n");
}

// A load case whose load or reaction sums are not finite numbers fails the run, named: its results
// would be overflowed sums, never a result.
void CheckFiniteSums(AnalysisRunState& s) {
    for (auto& lc : *s.frame->GetLoadcaseList()) {
        if (!VX_VERIFY(lc, "a load case of the frame is missing") || lc->GetExternal() != 0) continue;
        double applied[6], reactions[6];
        lc->GetSumAppForces(applied);
        lc->GetSumReaForces(reactions);
        for (int d = 0; d < 6; ++d) {
            if (std::isfinite(applied[d]) && std::isfinite(reactions[d])) continue;
            s.report->Error(vx::Format(
                "Load case no. %i: the sums of the loads and reactions are not finite numbers (loads too large).\r\n",
                lc->GetLoadcaseNo()));
            s.ok = false;
            return;
        }
    }
}

void CopySums(AnalysisRunState& s) {
    for (auto& lc : *s.frame->GetLoadcaseList()) {
        if (!VX_VERIFY(lc, "a load case of the frame is missing") || lc->GetExternal() != 0) continue;
        if (CLoadcase* own = s.structure->GetLoadcasePtr(lc->GetLoadcaseNo())) {
            double sums[6];
            lc->GetSumReaForces(sums);
            own->SetSumReaForces(sums);
            lc->GetSumAppForces(sums);
            own->SetSumAppForces(sums);
        }
        if (lc->GetType() == s.type->loadcaseType) FileChange(s.structure, lc->GetLoadcaseNo(), s.type->changeCode, 5);
    }
}

void Sums(AnalysisRunState& s) {
    if (!s.ok || s.nothingToSolve || !s.type->solve) return;
    if (s.type->loadcaseSums) {
        CheckFiniteSums(s);
        if (s.ok) CopySums(s);
    } else if (s.type->changeCode != 0) {
        FileChange(s.structure, s.analysis->GetModel(), s.type->changeCode, 5);
    }
}

void ElementResults(AnalysisRunState& s) {
    if (!s.type->elementResults) return;
    if (s.frame->MakeModelElementResults(nullptr) != 0)
        FileChange(s.structure, s.analysis->GetModel(), 850, 5);
    else
        s.ok = false;
}

// The run's entry in the project's run log. A failed run has one too, saying so: the log is of
// the runs made, and a failure listed among them keeps an earlier success from reading as the
// latest word on its analysis.
void LogRun(AnalysisRunState& s) {
    const CAnalysis& an = *s.analysis;
    CSolutionRun run;
    run.type = an.GetAnType();
    run.modelNo = an.GetModel();
    const ObjList<CAnalysis>* records = s.structure->GetAnalysisList();
    if (records && records->IndexOf(&an) >= 0) {
        run.analysisNo = an.GetAnalysisNo();
        run.analysisName = an.GetName();
    }
    run.completed = s.ok;
    std::copy(std::begin(s.runStats), std::end(s.runStats), run.stats);
    s.structure->GetRunLog().Add(run);
}

void Status(AnalysisRunState& s, const vx::LocalTime& start) {
    CAnalysis& an = *s.analysis;
    const std::int64_t secs = Seconds(vx::GetLocalTime()) - Seconds(start);
    CTimeSpan* duration = an.GetAnDurPtr();
    if (duration) *duration = CTimeSpan(secs < 0 ? 0 : secs);
    an.SetAnalysisStatus(s.ok ? 1 : 2);
    LogRun(s);
    const std::int64_t d = duration ? duration->GetTotalSeconds() : 0;
    s.report->Log(std::string(s.ok ? "Status: Completed" : "Status: Failed!! ") +
                  vx::Format(", Duration: %i%s%i%s%i\r\n", static_cast<int>(d / 3600), ":",
                             static_cast<int>(d / 60 % 60), ":", static_cast<int>(d % 60)));
    const vx::LocalTime now = vx::GetLocalTime();
    s.report->Log(std::string("Current time: ") +
                  vx::Format(" %i%s%i%s%i\r\n", now.hour, ":", now.minute, ":", now.second));
}

// Phases 1 to 8, in order; MakeFrame goes before them and Status after.
const RunPhase kPhases[] = {UpdateElements, CheckModel,        AxialStep, DeleteOldResults,
                            Solve,          SectionForcePhase, Sums,      ElementResults};

}  // namespace

void RemakeStiffness(AnalysisRunState& s) {
    const int anType = s.analysis->GetAnType();
    // Elements that have no section (no ELSPINS, no key section of a reference line to take one
    // from) are named in one message with what gives them one, not each in the stiffness's words.
    std::vector<int> noSection;
    for (auto& e : *s.frame->GetElementList()) {
        if (!VX_VERIFY(e, "an element of the frame is missing") || e->GetNo() <= 0) continue;
        std::string msg;
        if (e->Update(s.structure, anType, s.include == 1 ? 1 : 0, &msg) == 0) {
            // Axes that can be made leave the section as what failed.
            if (!e->GetSectionPtr() && e->CalcElementProp(s.structure))
                noSection.push_back(e->GetNo());
            else
                s.report->Error(msg);
            s.ok = false;
        }
    }
    if (noSection.empty()) return;
    std::sort(noSection.begin(), noSection.end());
    const bool one = noSection.size() == 1;
    s.report->Error(vx::Format("Element update error: %s %s %s no section: give %s one with ELSPINS (or place %s "
                               "nodes on a reference line that has key sections).\r\n",
                               one ? "element" : "elements", vx::num::RunsText(noSection).c_str(), one ? "has" : "have",
                               one ? "it" : "each", one ? "its" : "their"));
}

void SetRunStatistics(AnalysisRunState& s, const int* stats) {
    s.analysis->SetRunStatistics(stats);
    std::copy(stats, stats + CAnalysis::kRunStatCount, s.runStats);
}

void ReportStatistics(AnalysisRunState& s, const std::string& extra) {
    int st[CAnalysis::kRunStatCount] = {};
    s.frame->GetLastRunStatistics(st);
    // The system analysis files its statistics under the frame's analysis number; an analysis that
    // the structure does not hold (SOLVE's own, numbered 0) would print zeros. The run's own record
    // takes them from the frame.
    SetRunStatistics(s, st);
    const std::string stats = Statistics(st, s.type->statistics) + extra;
    s.report->AddInfo(stats);
    s.report->Log(s.type->statistics == StatisticsForm::First ? stats : s.report->Info());
}

void ReactionsAndSectionForces(AnalysisRunState& s, bool equilibrium, const char* sectionText) {
    if (s.ok) {
        s.report->Step("Calculating reaction forces!\r\n");
        if (s.frame->CalcReactionForces() == 0) s.ok = false;
    }
    if (s.ok && equilibrium && s.frame->CheckEquilibrium(s.report->Errors()) == 0) s.ok = false;
    if (s.ok) {
        s.report->Step(sectionText);
        if (s.frame->CalcSectionForces() == 0) s.ok = false;
    }
}

int RunAnalysisWith(std::span<const AnalysisTypeRow> table, CAnalysis& analysis, CStructure* structure,
                    vx::CStaticText* info, vx::CStaticText* progress, std::string* errors, std::string* warnings,
                    int deleteOld, int batch) {
    if (!structure || !errors || !warnings) return 0;
    AnalysisRunState s;
    s.model = structure->GetModelPtr(analysis.GetModel());
    if (!s.model) return 0;
    CRunReport report(structure, info, progress, errors, warnings);
    s.analysis = &analysis;
    s.structure = structure;
    s.group = structure->GetCalcGroupPtr(analysis.GetFirstCalcGroup());
    s.store = structure->GetMemResBasePtr();
    s.report = &report;
    s.deleteOld = deleteOld != 0;

    const int oldOption = structure->SetMsgOption(0);
    vx::CVerifySink verify([&](const std::string& text) {
        structure->SendMessageA(text, 3, 0);
        report.AddErrors(text);
        s.ok = false;
    });
    report.Log("\r\n\r\n***Analysis info***\r\n");
    const vx::LocalTime start = vx::GetLocalTime();
    MakeFrame(s, table, batch);
    for (RunPhase phase : kPhases) phase(s);
    s.frame.reset();
    Status(s, start);
    structure->SetMsgOption(oldOption);
    return 1;
}

int CAnalysis::RunAnalysis(CStructure* structure, vx::CStaticText* info, vx::CStaticText* progress, std::string* errors,
                           std::string* warnings, int deleteOld, int batch) {
    return RunAnalysisWith(AnalysisTypes(), *this, structure, info, progress, errors, warnings, deleteOld, batch);
}

int CAnalysis::IsModelComplete(CFrame* frame, vx::CStaticText* progress, std::string* errors, std::string* warnings) {
    auto show = [progress](const char* text) {
        if (progress) progress->SetWindowText(text);
    };
    show("Checking if model is complete!");
    if (frame->IsModelComplete(errors, warnings) == 0 && !errors->empty()) {
        show("Error! Model is not complete!");
        return 0;
    }
    return 1;
}
