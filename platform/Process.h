#pragma once
// Starting another program (a viewer for a manual). The program is found on PATH and gets its
// arguments as a vector: nothing passes through a shell, so no character of an argument can
// change the command. The started program runs on its own; it is reaped when it ends.
#include <functional>
#include <string>
#include <vector>

namespace vx {

// Starts argv[0] with argv as its argument vector. True when the program was started.
bool StartProcess(const std::vector<std::string>& argv);

// Tests install a starter to see what would be started; an empty one restores the real one.
// Returns the previous starter.
using ProcessStarter = std::function<bool(const std::vector<std::string>& argv)>;
ProcessStarter SetProcessStarter(ProcessStarter starter);
// The real starter (posix_spawnp).
bool SpawnProcess(const std::vector<std::string>& argv);

}  // namespace vx
