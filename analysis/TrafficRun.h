#pragma once
// The traffic branch of an analysis run: for every traffic load among the frame's load cases, the
// unit load cases of its traffic line are solved into the frame's temporary traffic store, their
// reactions and section forces follow, and the traffic evaluation writes the twelve extreme result
// sets T .. T + 11 to the structure's store.
//
// The frame lends its own load-case list out for the run and holds it again when the call returns;
// each traffic line lends its unit load cases to the frame and gets them back, relinked to the
// structure's elements, on every path. The temporary traffic store never outlives one traffic load.
// Texts go to the progress window and the structure's message log; nothing here shows a box.
#include <string>

class CFrame;
class CStructure;
namespace vx {
class CStaticText;
}

// Runs every traffic load of a traffic frame (analysis type 2). `deleteOld` says whether stored
// results of the twelve load cases of each traffic load are deleted first. A traffic load whose
// traffic line is missing is reported in `errors` and skipped while the others still run. Returns
// 1 when every traffic load was solved and evaluated, 0 when a step failed (the reasons of the
// evaluation appended to `errors`, those of the solver reported by the frame).
int RunTrafficLoads(CStructure* structure, CFrame* frame, vx::CStaticText* progress, std::string* errors,
                    int deleteOld);
