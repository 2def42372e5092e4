// Every input that once crashed, hung or leaked under fuzzing (fuzz/regressions/) runs through the
// built vexa-batch on a new project, as a user's command file does, under the sanitizers of the
// build. Each must end with one of the program's own exit codes and no sanitizer report.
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

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Exit code of vexa-batch on `input` (document in `dir`), or -1 when it did not exit by itself.
// Sanitizer reports use exit code 99, so that they cannot pass for the program's own codes.
int RunBatch(const fs::path& input, const fs::path& dir, std::string& err) {
    const std::string program = VEXA_BIN_DIR "/vexa-batch";
    const fs::path outPath = dir / "stdout.txt", errPath = dir / "stderr.txt";
    const std::string doc = (dir / "input.vmd").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {program, "--doc", doc, input.string()};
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
        std::string err;
        const int code = RunBatch(input, dir, err);
        EXPECT_GE(code, 0) << err;
        EXPECT_LE(code, 3) << err;
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    }
    fs::remove_all(dir);
}

}  // namespace
