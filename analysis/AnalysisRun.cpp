// The run of one analysis: a calculation frame of the analysis's model and first calculation
// group, element updates, model check, the solution of the analysis type, model-element results,
// and the status, duration and log texts. Every text goes to the structure's message log with the
// message option 0, so a run never shows a box of its own.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "analysis/BucklingRun.h"
#include "model/CalcGroup.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "analysis/TrafficRun.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

const char* TypeWord(int type) {
    switch (type) {
        case 1: return "Ordinary static.";
        case 2: return "Traffic.";
        case 3: return "Creep.";
        case 4: return "Eigenvalue.";
        case 5: return "Dynamic wind.";
        case 6: return "EarthQuake.";
        case 7: return "Euler buckling.";
        case 8: return "Lateral buckling.";
        default: return "Unknown.";
    }
}

// Load-case type a frame without a calculation group keeps for the analysis type; 0 keeps none.
int LoadcaseTypeFor(int anType) {
    switch (anType) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 4;
        case 5:
        case 6: return 3;
        default: return 0;
    }
}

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

void Show(vx::CStaticText* wnd, const std::string& text) {
    if (wnd) wnd->SetWindowText(text);
}

void Change(CStructure* s, int number, int code, int action) {
    auto id = std::make_unique<CId>(number, code, action);
    id->SetNo(1, static_cast<double>(s->GetNo()));
    s->AddChange(s->ActiveApp(), std::move(id));
}

std::string Statistics(const CAnalysis* an, bool first) {
    int st[CAnalysis::kRunStatCount] = {};
    an->GetRunStatistics(st);
    const char* fmt = first ? "%-17s %5i \r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n"
                            : "%-17s %i \r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %i\r\n";
    return vx::Format(fmt, "Eqation count:", st[0], "Band width:", st[1], "Block count:", st[2], "Block size:",
                      st[3], "Loadcase count:", st[4]);
}

}  // namespace

// The system analysis files its statistics under the frame's analysis number; an analysis that
// the structure does not hold (SOLVE's own, numbered 0) would print zeros. The run's own record
// takes them from the frame.
void CAnalysis::KeepStatistics(const CFrame* frame) {
    int st[kRunStatCount] = {};
    frame->GetLastRunStatistics(st);
    SetRunStatistics(st);
}

int CAnalysis::IsModelComplete(CFrame* frame, vx::CStaticText* progress, std::string* errors,
                               std::string* warnings) {
    Show(progress, "Checking if model is complete!");
    if (frame->IsModelComplete(errors, warnings) == 0 && !errors->empty()) {
        Show(progress, "Error! Model is not complete!");
        return 0;
    }
    return 1;
}

int CAnalysis::RunAnalysis(CStructure* structure, vx::CStaticText* info, vx::CStaticText* progress,
                           std::string* errors, std::string* warnings, int deleteOld, int batch) {
    if (!structure || !errors || !warnings) return 0;
    CModel* model = structure->GetModelPtr(m_ModelNo);
    if (!model) return 0;
    CCalcGroup* group = structure->GetCalcGroupPtr(m_FirstCalcGroup);
    CMemResBase* store = structure->GetMemResBasePtr();
    const int structNo = structure->GetNo();

    const int oldOption = structure->SetMsgOption(0);
    auto log = [structure](const std::string& text) { structure->SendMessageA(text, 0, 0); };
    auto both = [&](const std::string& text) {
        Show(progress, text);
        log(text);
    };
    log("\r\n\r\n***Analysis info***\r\n");
    const vx::LocalTime start = vx::GetLocalTime();

    auto frame = std::make_unique<CFrame>(model, group, structure, nullptr);
    frame->SetBatch(batch);
    frame->SetAnalysisNo(m_No);
    if (!group) {
        frame->SetAnType(m_AnType);
        // Keep copies of the load cases that fit the type, taken from the tail, so that the kept
        // copies stand in the reverse order of the frame's list.
        const int want = LoadcaseTypeFor(m_AnType);
        CLoadcaseList kept;
        CLoadcaseList* list = frame->GetLoadcaseList();
        while (!list->empty()) {
            std::unique_ptr<CLoadcase> lc = std::move(list->back());
            list->pop_back();
            if (lc && want != 0 && lc->GetType() == want) {
                auto copy = std::make_unique<CLoadcase>(*lc);
                copy->SetResults(0);
                kept.push_back(std::move(copy));
            }
        }
        frame->SetLoadcaseList(std::move(kept));
    } else {
        m_AnType = group->GetAnalysisType();
    }
    frame->SetMemResBasePtr(store);
    frame->UpdatePointers(0);
    int run = 1;

    std::string infoText;
    infoText += vx::Format("Anaysis no. %3i, %s\r\n", m_No, m_Name.c_str());
    infoText += vx::Format("Model no.   %3i, %s\r\n", m_ModelNo, model->GetModelName().c_str());
    if (group) infoText += vx::Format("Calc.gr no. %3i, %s\r\n", group->GetCalcGroupNo(), group->GetName().c_str());
    infoText += std::string("Type: ") + TypeWord(m_AnType) + "\r\n";
    Show(info, infoText);
    log(infoText);

    CElementList* elements = frame->GetElementList();
    // Second-order terms of the axial forces belong to the buckling types and to the analyses whose
    // setup asks for them; any other analysis is linear, whatever axial forces the elements hold
    // for a buckling run.
    CAnalysisSetup* setup = structure->GetAnalysisSetupPtr(m_AnSetupNo);
    int include = setup ? setup->GetIncludeAxial() : 0;
    if (m_AnType == 7 || m_AnType == 8) include = 1;
    // Makes the elements' properties and stiffness; called again after a step that changed what
    // the stiffness depends on. Every failing element reaches the errors.
    auto remakeStiffness = [&]() {
        for (auto& e : *elements) {
            if (!e || e->GetNo() <= 0) continue;
            std::string msg;
            if (e->Update(structure, m_AnType, include == 1 ? 1 : 0, &msg) == 0) {
                log(msg);
                *errors += msg;
                run = 0;
            }
        }
    };
    if (!elements->empty()) Show(progress, "Updating properties of all elements\r\n");
    remakeStiffness();
    Show(progress, "Finished updating properties of all elements\r\n");

    Show(progress, "Checking if model is complete\r\n");
    if (run == 1) run = IsModelComplete(frame.get(), progress, errors, warnings);
    Show(progress, "Finished checking model\r\n");

    if (deleteOld && structure->AnyResults(0, 0, 0) == 0) deleteOld = 0;

    if (include) {
        std::vector<CElement*> axialElements;
        for (auto& e : *elements) axialElements.push_back(e.get());
        if (PreAnalsisRequired(&axialElements) == 1) {
            both("Running pre-anlysis in order to find axial forces\r\n");
            if (RunPreAnalysis(structure, &axialElements, progress) == 0) run = 0;
        } else {
            both("Load axial forces.\r\n");
            if (LoadAxialForces(structure, &axialElements, progress, warnings) == 0) run = 0;
        }
        // The stiffness matrices were made before the axial forces were known: make them again, so
        // that the solution sees the forces just filled in.
        if (run == 1) remakeStiffness();
    }

    auto deleting = [&](const CLoadcase* lc) {
        const int no = lc->GetLoadcaseNo();
        Change(structure, no, 806, 99);
        Show(progress, vx::Format("%s %5i", "Deleting old results for loadcase:", no));
        if (deleteOld && structure->AnyResults(0, 1, no) == 1 && store) store->DeleteCalcLoadcaseResults(0, structNo, no);
    };
    // A load case whose load or reaction sums are not finite numbers fails the run, named: its
    // results would be overflowed sums, never a result.
    auto finiteSums = [&]() {
        for (auto& lc : *frame->GetLoadcaseList()) {
            if (!lc || lc->GetExternal() != 0) continue;
            double applied[6], reactions[6];
            lc->GetSumAppForces(applied);
            lc->GetSumReaForces(reactions);
            for (int d = 0; d < 6; ++d) {
                if (std::isfinite(applied[d]) && std::isfinite(reactions[d])) continue;
                const std::string text = vx::Format(
                    "Load case no. %i: the sums of the loads and reactions are not finite numbers (loads too large).\r\n",
                    lc->GetLoadcaseNo());
                log(text);
                *errors += text;
                run = 0;
                return;
            }
        }
    };
    auto copySums = [&](int lcType) {
        for (auto& lc : *frame->GetLoadcaseList()) {
            if (!lc || lc->GetExternal() != 0) continue;
            if (CLoadcase* own = structure->GetLoadcasePtr(lc->GetLoadcaseNo())) {
                double sums[6];
                lc->GetSumReaForces(sums);
                own->SetSumReaForces(sums);
                lc->GetSumAppForces(sums);
                own->SetSumAppForces(sums);
            }
            if (lc->GetType() == lcType) Change(structure, lc->GetLoadcaseNo(), 806, 5);
        }
    };

    if (m_AnType == 1 && run == 1) {
        for (auto& lc : *frame->GetLoadcaseList())
            if (lc && lc->GetType() == 1) deleting(lc.get());
        both("Building system matrices!\r\n");
        if (frame->RunSystemAnalysis(progress) == 0) run = 0;
        // A solution that is not finite names its load case among the run's errors.
        *errors += frame->GetRunErrors();
        KeepStatistics(frame.get());
        const std::string stats = Statistics(this, true);
        infoText += stats;
        Show(info, infoText);
        log(stats);
        if (run == 1) {
            both("Calculating reaction forces!\r\n");
            if (frame->CalcReactionForces() == 0) run = 0;
        }
        // A linear run whose reactions do not carry its loads has lost a load somewhere: its
        // results are wrong, however complete they look. A second-order run balances its loads in
        // the deformed shape, which the undeformed resultants do not see.
        if (run == 1 && include != 1 && frame->CheckEquilibrium(errors) == 0) run = 0;
        if (run == 1) {
            both("Calculating section forces!\r\n");
            if (frame->CalcSectionForces() == 0) run = 0;
        }
        if (run == 1) finiteSums();
        if (run == 1) copySums(1);
    } else if (m_AnType == 3 && run == 1) {
        CLoadcaseList list = frame->SetLoadcaseList(CLoadcaseList());
        for (auto& lc : list)
            if (lc && lc->GetType() == 4) deleting(lc.get());
        for (auto& slot : list) {
            if (!slot) continue;
            // The frame holds the one load case alone while it is solved and hands it back after.
            CLoadcaseList one;
            one.push_back(std::move(slot));
            frame->SetLoadcaseList(std::move(one));
            if (frame->GetLoadcaseList()->front()->GetType() == 4) {
                both("Building system matrices!\r\n");
                if (frame->PrepareCreepAnalysis(errors, warnings) == 0) run = 0;
                // The stiffness matrices were made before the partial creep of this load case was
                // set: make them again with the modulus the creep reduces.
                if (run == 1) remakeStiffness();
                if (frame->RunSystemAnalysis(progress) == 0) run = 0;
                *errors += frame->GetRunErrors();
                KeepStatistics(frame.get());
                infoText += Statistics(this, false);
                Show(info, infoText);
                log(infoText);
                if (run == 1) {
                    both("Calculating reaction forces!\r\n");
                    if (frame->CalcReactionForces() == 0) run = 0;
                }
                if (run == 1) {
                    both("Calculating section forces!");
                    if (frame->CalcSectionForces() == 0) run = 0;
                }
            }
            CLoadcaseList back = frame->SetLoadcaseList(CLoadcaseList());
            slot = std::move(back.front());
        }
        frame->SetLoadcaseList(std::move(list));
        if (run == 1) finiteSums();
        if (run == 1) copySums(4);
    } else if (m_AnType == 2 && run == 1) {
        if (RunTrafficLoads(structure, frame.get(), progress, errors, deleteOld) == 0) run = 0;
    } else if ((m_AnType == 7 || m_AnType == 8) && run == 1) {
        const std::string abort = BucklingAbortText(*elements, m_AnType);
        if (!abort.empty()) {
            infoText = abort;
            Show(info, infoText);
            log(infoText);
        } else {
            if (group) model->SetNoOfBucklingModes(group->GetNoOfModes());
            Change(structure, m_ModelNo, 826, 99);
            Show(progress, vx::Format("%s %5i\r\n", "Deleting old buckling modes for model:", m_ModelNo));
            if (deleteOld && store) store->DeleteBucklingModeRes(0, structNo, m_ModelNo);
            both("Building system matrices!\r\n");
            if (frame->BRunSystemAnalysis(progress) == 0) run = 0;
            KeepStatistics(frame.get());
            infoText += Statistics(this, false) + frame->GetRunWarnings();
            Show(info, infoText);
            log(infoText);
            if (run == 1) Change(structure, m_ModelNo, 826, 5);
        }
    } else if (m_AnType == 4 && run == 1) {
        if (group) model->SetNoOfModes(group->GetNoOfModes());
        Change(structure, m_ModelNo, 822, 99);
        model->DeleteAllEigenModes();
        Show(progress, vx::Format("%s %5i\r\n", "Deleting old modes for model:", m_ModelNo));
        if (deleteOld && store) store->DeleteEigenModeRes(0, structNo, m_ModelNo);
        both("Building system matrices!\r\n");
        if (frame->RunSystemAnalysis(progress) == 0) run = 0;
        // The solver's errors fail the run with their causes; its warnings (modes that did not
        // converge, missing frequencies) stand in the info text.
        *errors += frame->GetRunErrors();
        *warnings += frame->GetRunWarnings();
        KeepStatistics(frame.get());
        infoText += Statistics(this, false);
        infoText += frame->GetRunWarnings();
        Show(info, infoText);
        log(infoText);
        if (run == 1) Change(structure, m_ModelNo, 822, 5);
    } else if (run == 1 && m_AnType >= 1 && m_AnType <= 8) {
        const std::string text = vx::Format("Analysis type %i (%s) is not available yet.\r\n", m_AnType, TypeWord(m_AnType));
        log(text);
        *errors += text;
        run = 0;
    }

    if (m_AnType == 1 || m_AnType == 2 || m_AnType == 3 || m_AnType == 4 || m_AnType == 7 || m_AnType == 8) {
        if (frame->MakeModelElementResults(nullptr) != 0)
            Change(structure, m_ModelNo, 850, 5);
        else
            run = 0;
    }
    frame.reset();

    const std::int64_t secs = Seconds(vx::GetLocalTime()) - Seconds(start);
    if (m_Duration) *m_Duration = CTimeSpan(secs < 0 ? 0 : secs);
    m_Status = run == 1 ? 1 : 2;
    const std::int64_t d = m_Duration ? m_Duration->GetTotalSeconds() : 0;
    log(std::string(run == 1 ? "Status: Completed" : "Status: Failed!! ") +
        vx::Format(", Duration: %i%s%i%s%i\r\n", static_cast<int>(d / 3600), ":", static_cast<int>(d / 60 % 60), ":",
                   static_cast<int>(d % 60)));
    const vx::LocalTime now = vx::GetLocalTime();
    log(std::string("Current time: ") + vx::Format(" %i%s%i%s%i\r\n", now.hour, ":", now.minute, ":", now.second));
    structure->SetMsgOption(oldOption);
    return 1;
}
