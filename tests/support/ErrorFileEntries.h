#pragma once
// An error file's entries as two runs of the same model compare them: its lines less their line
// ends, with what changes from run to run (the clock, a run's duration) and what names the run
// rather than the model (the analysis's name, the batch's echo of a line it refused) left out.
#include <fstream>
#include <string>

namespace vx::test {

inline std::string ErrorFileEntries(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string out, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("Current time:", 0) == 0) line = "Current time: T";
        if (const size_t at = line.find(", Duration: "); at != std::string::npos) line = line.substr(0, at);
        if (line.rfind("Anaysis no.", 0) == 0) line = line.substr(0, line.find(','));
        // vexa-batch quotes the line an error refused after the error.
        if (line.size() > 1 && line.front() == '\'' && line.back() == '\'') continue;
        out += line + "\n";
    }
    return out;
}

}  // namespace vx::test
