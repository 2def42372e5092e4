#pragma once
// Runs the built vexa-batch as a user runs it, for the tests that check a whole job: the program
// with its arguments (no shell) in a folder of the test's own, stdout and stderr caught in files
// there, and the exit code.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TestPaths.h"

extern char** environ;

namespace vx::test {

struct BatchResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The value line of an owner-flag file (its first line, with its "\n"): what both programs read.
// The second line a holder writes, naming its process, is left out.
inline std::string OwnerFlagValue(const std::filesystem::path& p) {
    const std::string text = ReadWholeFile(p);
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

// stderr without the closing summary of a run (the counts, the error file, the listings written):
// what is left is what went wrong outside the messages.
inline std::string WithoutSummary(const std::string& err) {
    std::string out;
    size_t start = 0;
    while (start < err.size()) {
        size_t end = err.find('\n', start);
        end = end == std::string::npos ? err.size() : end + 1;
        const std::string line = err.substr(start, end - start);
        const bool summary = line.rfind("vexa-batch: ", 0) == 0 &&
                             (line.find("; the error file \"") != std::string::npos ||
                              line.find("; feilfilen \"") != std::string::npos ||
                              line.rfind("vexa-batch: listings written: ", 0) == 0 ||
                              line.rfind("vexa-batch: skrevne lister: ", 0) == 0);
        if (!summary) out += line;
        start = end;
    }
    return out;
}

// True when every message of a run's stdout or of an interpreter's message text (each header line
// "[FILE:LINE: ]*** ... ***", "\n" or "\r\n" line ends) is the
// warning of a range that met no object. A model written with --write keeps the input rows of such
// lines (a LOAD creates its load case even when its range meets no element), so reading it back
// repeats that warning, and the notes and warnings the input's own run (`firstRun`) gave, and nothing
// else.
inline bool OnlyRangeWarnings(const std::string& out, const std::string& firstRunText = std::string()) {
    // Up to the numbers they name: the writer may split a kept object's numbers over other lines
    // than its input did, so reading back can warn about another of them.
    // Each number becomes one '#', whatever its length: a station or interval may have grown
    // from the warning the input's run gave to the one reading back gives.
    const auto withoutDigits = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c < '0' || c > '9') out += c;
            else if (out.empty() || out.back() != '#') out += '#';
        }
        return out;
    };
    const std::string firstRun = withoutDigits(firstRunText);
    size_t at = 0;
    while ((at = out.find("*** ", at)) != std::string::npos) {
        const size_t end = out.find('\n', at);
        const std::string head = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end == std::string::npos) return false;
        // Notes and warnings never refuse their line: an object kept with one (a combination of a
        // load case not defined yet) repeats it on reading back, as the input's own run gave it.
        const bool warning = head == "*** Warning ***" || head == "*** Warning ***\r";
        const std::string next = out.substr(end + 1, 8);
        if (head == "*** Note ***" || head == "*** Note ***\r" || (warning && next != "No eleme" && next != "No node ")) {
            const size_t bodyEnd = out.find('\n', end + 1);
            std::string body = out.substr(end + 1, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - end - 1);
            if (!body.empty() && body.back() == '\r') body.pop_back();
            if (body.empty() || firstRun.find(withoutDigits(body)) == std::string::npos) return false;
            at = end;
            continue;
        }
        if (!warning) return false;
        at = end;
    }
    return true;
}

// The OUTPUT lines that write the listings `codes` of the whole model into one file.
inline std::string ListingLines(const std::vector<int>& codes, const std::string& file) {
    std::string lines;
    for (size_t i = 0; i < codes.size(); ++i)
        lines += "OUTPUT, MODEL, " + std::to_string(codes[i]) + ", -1, -1, 0, , , , , , " + (i ? "APPEND" : "") +
                 ", \"" + file + "\"\r\n";
    return lines;
}

// Runs `argv` (argv[0] the program, found on PATH) in `dir`, stdout and stderr caught in files
// there: what every run of these tests shares.
inline BatchResult RunCaught(const std::vector<std::string>& argv, const std::filesystem::path& dir) {
    const std::filesystem::path outPath = dir / "stdout.txt", errPath = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    BatchResult r;
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = ReadWholeFile(outPath);
    r.err = ReadWholeFile(errPath);
    return r;
}

inline BatchResult RunBatch(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    std::vector<std::string> argv{VEXA_BIN_DIR + "/vexa-batch"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunCaught(argv, dir);
}

// Runs vexa-batch through a shell whose files may grow to `blocks` of 512 bytes (ulimit -f), with
// the signal of an oversized write ignored, so that a write fails as on a full disk (EFBIG).
inline BatchResult RunBatchLimited(int blocks, const std::vector<std::string>& args,
                                   const std::filesystem::path& dir) {
    std::string command =
        "ulimit -f " + std::to_string(blocks) + "; trap '' XFSZ; exec \"" + VEXA_BIN_DIR + "/vexa-batch\"";
    for (const std::string& a : args) command += " '" + a + "'";
    return RunCaught({"/bin/sh", "-c", command}, dir);
}

// RunBatch bounded by `seconds`: a run that would wait for ever (on a pipe, say) is killed and
// gives exit code 137, so the test says so instead of hanging.
inline BatchResult RunBatchWithin(int seconds, const std::vector<std::string>& args, const std::filesystem::path& dir) {
    std::vector<std::string> argv{"timeout", "-s", "KILL", std::to_string(seconds), VEXA_BIN_DIR + "/vexa-batch"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunCaught(argv, dir);
}

}  // namespace vx::test
