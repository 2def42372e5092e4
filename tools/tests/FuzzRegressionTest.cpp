// Every input that once crashed, hung, leaked or failed the round trip under fuzzing
// (fuzz/regressions/) runs through the built vexa-batch on a new project, as a user's command file
// does, under the sanitizers of the build. Each must end with one of the program's own exit codes
// and no sanitizer report, and the model it leaves, written whole by --write, must read back into a new
// project without a message (but the warning of a kept LOAD whose range meets no element) and
// write the same text again (the fuzz target's second oracle).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Exit code of vexa-batch on `input` (document in `dir`), or -1 when it did not exit by itself.
// Sanitizer reports use exit code 99, so that they cannot pass for the program's own codes.
int RunBatch(const fs::path& input, const fs::path& dir, std::string& err, const std::string& docName = "input.vmd",
             const fs::path& writeTo = {}, std::string* out = nullptr) {
    const std::string program = VEXA_BIN_DIR + "/vexa-batch";
    const fs::path outPath = dir / "stdout.txt", errPath = dir / "stderr.txt";
    const std::string doc = (dir / docName).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The kept inputs name OUTPUT files of every shape: they land in the scratch folder, never
    // where the test was started.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<std::string> args = {program, "--time", "2026-12-14T09:05:03", "--doc", doc};
    if (!writeTo.empty()) {
        args.push_back("--write");
        args.push_back(writeTo.string());
    }
    args.push_back(input.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The inputs of endless loops would replay a million lines each under the sanitizers: a lowered
    // DO budget ends them just as surely, sooner.
    std::vector<std::string> env = {"VEXA_DO_LINE_BUDGET=2000", "ASAN_OPTIONS=exitcode=99:detect_leaks=1",
                                    "UBSAN_OPTIONS=exitcode=99:halt_on_error=1:print_stacktrace=1"};
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        if (var.rfind("ASAN_OPTIONS=", 0) != 0 && var.rfind("UBSAN_OPTIONS=", 0) != 0 &&
            var.rfind("VEXA_DO_LINE_BUDGET=", 0) != 0)
            env.push_back(var);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int code = -1;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) code = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    err = ReadAll(errPath);
    if (out) *out = ReadAll(outPath);
    return code;
}

TEST(FuzzRegressionTest, EveryKeptInputRunsCleanly) {
    const fs::path regressions = fs::path(VEXA_TEST_DATA) / ".." / ".." / "fuzz" / "regressions";
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(regressions))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    const fs::path dir = fs::temp_directory_path() / ("vexa-fuzz-replay-" + std::to_string(getpid()));
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string err, firstOut;
        const fs::path first = dir / "first.inp", second = dir / "second.inp";
        const int code = RunBatch(input, dir, err, "input.vmd", first, &firstOut);
        EXPECT_GE(code, 0) << err;
        // Not 5: whatever command lines made, --write gives back (the writer names only what stored
        // data alone can hold).
        EXPECT_LE(code, 3) << err;
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
        if (code > 3) continue;
        std::string out;
        const int again = RunBatch(first, dir, err, "back.vmd", second, &out);
        // A kept LOAD whose range met no element repeats its warning, a kept object the notes its
        // input gave, and nothing else may be said.
        EXPECT_TRUE(again == 0 || (again == 1 && vx::test::OnlyRangeWarnings(out, firstOut))) << out << err;
        EXPECT_TRUE(out.empty() || vx::test::OnlyRangeWarnings(out, firstOut)) << out;
        EXPECT_EQ(ReadAll(first), ReadAll(second));
    }
    fs::remove_all(dir);
}

}  // namespace
