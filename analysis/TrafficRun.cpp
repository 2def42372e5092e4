// The traffic branch of an analysis run (RunTrafficLoads).
//
//  1. The frame's own load-case list is taken out at the start and walked; the frame holds it
//     again when RunTrafficLoads returns (FrameListBack), whatever the path.
//  2. Per traffic load T (a traffic load case with a traffic load of its number), in list order:
//     a. the old results T .. T + 11 are marked and, with `deleteOld`, deleted;
//     b. a missing traffic line is reported and the load skipped; the others still run and the
//        branch ends as failed;
//     c. the line's unit load cases are rebuilt and lent to the frame (LineListBack gives them
//        back to the line, relinked to the structure's elements, at the end of the load);
//     d. a line without positions is named in the errors and nothing is solved for it;
//     e. only while nothing has failed: the evaluation of T .. T + 11 at every design section and
//        support from the frame's flexibility (CFrame::EvaluateTrafLoadByInfluence: the band
//        factored once, no unit load case solved or stored), and the change records of the new
//        results.
//  3. Nothing outlives one traffic load but its results.
#include "analysis/TrafficRun.h"

#include <memory>
#include <string>
#include <utility>

#include "analysis/Frame.h"
#include "analysis/TrafEval.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

// A traffic load's results are the twelve load cases T .. T + 11.
constexpr int kTrafResults = 12;

void Change(CStructure* s, int number, int code, int action) {
    auto id = std::make_unique<CId>(number, code, action);
    id->SetNo(1, static_cast<double>(s->GetNo()));
    s->AddChange(s->ActiveApp(), std::move(id));
}

// Gives the frame its own list back on every way out.
struct FrameListBack {
    CFrame* frame;
    CLoadcaseList saved;
    ~FrameListBack() {
        frame->SetLoadcaseList(std::move(saved));
        frame->UpdatePointers(0);
    }
};

// Gives a traffic line its unit load cases back from the frame, their loads pointing at the
// structure's elements again (the frame's copies die with the frame).
struct LineListBack {
    CStructure* structure;
    CFrame* frame;
    CTrafLine* line;
    ~LineListBack() {
        *line->GetLoadcaseList() = frame->SetLoadcaseList(CLoadcaseList());
        for (const auto& lc : *line->GetLoadcaseList()) {
            if (!lc) continue;
            for (const auto& load : *lc->GetLoadList())
                if (load) load->SetElemPtr(structure->GetElementPtr(load->GetElementNo()));
        }
        frame->DeleteTrafResBase();
    }
};

}  // namespace

int RunTrafficLoads(CStructure* structure, CFrame* frame, vx::CStaticText* progress, std::string* errors, int deleteOld,
                    TrafficRunFigures* figures) {
    if (!structure || !frame || !errors) return 0;
    auto log = [structure](const std::string& text) { structure->SendMessageA(text, 0, 0); };
    auto both = [&](const std::string& text) {
        if (progress) progress->SetWindowText(text);
        log(text);
    };
    auto fails = [&](const std::string& text) {
        if (text.empty()) return;
        log(text);
        *errors += text;
    };
    CMemResBase* store = structure->GetMemResBasePtr();
    const int structNo = structure->GetNo();

    both("Building system matrices!\r\n");
    FrameListBack own{frame, frame->SetLoadcaseList(CLoadcaseList())};
    int run = 1;
    bool skipped = false;
    for (const auto& lc : own.saved) {
        if (!lc || !lc->GetTraffic()) continue;
        const int n = lc->GetLoadcaseNo();
        CTrafLoad* load = structure->GetTrafLoadPtr(n);
        if (!load) continue;

        for (int i = 0; i < kTrafResults; ++i) {
            Change(structure, n + i, 806, 99);
            if (progress)
                progress->SetWindowText(vx::Format("%s %5i", "Deleting old results for traf. loadcase:", n + i));
            if (deleteOld && store && structure->AnyResults(0, 1, n + i) == 1)
                store->DeleteCalcLoadcaseResults(0, structNo, n + i);
        }
        both("Running traffic analysis!");

        std::string why;
        CTrafLine* line = TrafLineOfLoad(structure, load, &why);
        if (!line) {
            fails(why);
            skipped = true;
            continue;
        }
        line->MakeTrafLineLoads(structure, load);
        frame->SetLoadcaseList(std::move(*line->GetLoadcaseList()));
        line->GetLoadcaseList()->clear();
        LineListBack lent{structure, frame, line};
        frame->UpdatePointers(0);
        // The system analysis would refuse an empty list with a general text: the line is named
        // instead, and nothing is solved for it.
        if (frame->GetLoadcaseList()->empty()) {
            fails(vx::Format("Traffic load no. %i: traffic line no. %i has no load positions!\r\n", n,
                             line->GetTrafLineNo()));
            run = 0;
            continue;
        }

        if (run != 1) continue;
        both("Calculating reaction forces: \nfor unit traffic loads.\r\n");
        both("Calculating section forces: \n for unit traffic loads.\r\n");
        both(std::string("Calculating max and min forces: \nfor traffic load no: ") + vx::Format("%i  %s\r\n", n, "."));
        const double since = vx::ThreadProcessorSeconds();
        std::string reason;
        double solve = 0.0;
        if (frame->EvaluateTrafLoadByInfluence(load, progress, &reason, &solve) == 0) {
            run = 0;
            // The solver's reasons (a mechanism) are the run's errors.
            if (reason.empty() && !frame->GetRunErrors().empty())
                reason = vx::Format("Traffic load no. %i: ", n) + frame->GetRunErrors();
            fails(reason.empty() ? vx::Format("Traffic load no. %i could not be evaluated.\r\n", n) : reason);
        }
        if (figures) {
            figures->solve += solve;
            figures->evaluation += vx::ThreadProcessorSeconds() - since - solve;
        }
        if (run == 1)
            for (int i = 0; i < kTrafResults; ++i) Change(structure, n + i, 806, 5);
    }
    return run == 1 && !skipped ? 1 : 0;
}
