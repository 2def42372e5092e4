#pragma once
// What the two programs' documents share when they read or save the document files: a step run
// with the files' own message boxes silenced, so that the document shows the one reason it gives.
#include <functional>

namespace vx {

// Runs `step` (a read or a save of the document files) with the message boxes of the files
// silenced: a document shows the one reason the step gives instead. Gives what `step` gives.
int RunWithoutFileBoxes(const std::function<int()>& step);

}  // namespace vx
