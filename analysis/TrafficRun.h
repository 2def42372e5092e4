#pragma once
// The traffic branch of an analysis run: for every traffic load among the frame's load cases, the
// unit load cases of its traffic line are made and lent to the frame, and the traffic evaluation
// writes the twelve extreme result sets T .. T + 11 of every design section and support node to
// the structure's store, from the frame's flexibility.
//
// The frame lends its own load-case list out for the run and holds it again when the call returns;
// each traffic line lends its unit load cases to the frame and gets them back, relinked to the
// structure's elements, on every path.
// Texts go to the progress window and the structure's message log; nothing here shows a box.
#include <string>

class CFrame;
class CStructure;
namespace vx {
class CStaticText;
}

// Processor seconds of a traffic run, for benchmarks: the assembly, factorisation and unit
// solutions, and the evaluation of the envelopes from them, summed over the traffic loads.
struct TrafficRunFigures {
    double solve = 0.0;
    double evaluation = 0.0;
};
// Runs every traffic load of a traffic frame (analysis type 2). `deleteOld` says whether stored
// results of the twelve load cases of each traffic load are deleted first. A traffic load whose
// traffic line is missing is reported in `errors` and skipped while the others still run. Returns
// 1 when every traffic load was solved and evaluated, 0 when a step failed (the reasons of the
// evaluation appended to `errors`, those of the solver reported by the frame). `figures`, when
// given, gets the run's seconds added.
int RunTrafficLoads(CStructure* structure, CFrame* frame, vx::CStaticText* progress, std::string* errors, int deleteOld,
                    TrafficRunFigures* figures = nullptr);
