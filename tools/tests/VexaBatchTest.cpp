// vexa-batch end to end: the built program on the example command file (exact message text and
// exit code) and on small files for each exit code, INPUT, CLEAR, DELETE and OUTPUT, the language
// switch and unreadable files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the program with arguments (no shell), stdout and stderr into files of `dir`.
RunResult RunBatch(const std::vector<std::string>& args, const fs::path& dir) {
    const std::string program = VEXA_BIN_DIR "/vexa-batch";
    const fs::path outPath = dir / "stdout.txt", errPath = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    RunResult r;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = ReadAll(outPath);
    r.err = ReadAll(errPath);
    return r;
}

class VexaBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-batch-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const char* name, const std::string& text) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

TEST_F(VexaBatchTest, ExampleFile) {
    const std::string example = VEXA_TEST_DATA "/../../examples/bridge.inp";
    const fs::path doc = dir / "bridge.vmd";
    const RunResult r = RunBatch({"--doc", doc.string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "\r\n*** Warning ***\r\n'GEOMINS' command is no longer in use!\r\nGEOMINS 1, 0, 0\r\n"
              "\r\n*** Warning ***\r\n'GEOMINS' is not a valid command!\r\nGEOMINS 1, 0, 0\r\n");
    EXPECT_EQ(r.err, "");
    // The error file lies beside the document and quotes the line.
    EXPECT_EQ(ReadAll(dir / "bridge.err"),
              "\r\n*** Warning ***\r\n'GEOMINS' command is no longer in use!\r\n'GEOMINS 1, 0, 0'\r\n\r\n"
              "\r\n*** Warning ***\r\n'GEOMINS' is not a valid command!\r\n'GEOMINS 1, 0, 0'\r\n\r\n");
}

TEST_F(VexaBatchTest, ExitCodeIsTheReadersResult) {
    // Each file is read as a command file: lines that fail give their messages but the file is
    // read to its end (exit 0); a STOP ends it (exit 3).
    struct Case {
        const char* text;
        int exitCode;
        const char* out;
    } cases[] = {
        {"A = 1\nB = A*2\n", 0, ""},
        {"A B = 1\n", 0, "\r\n*** Warning ***\r\n'A B' is not a valid alias!\r\nA B = 1\r\n"},
        {"A = 1/0\r\nB = 2\r\n", 0, "\r\n*** Error ***\r\n'1/0' is not a valid value, alias or expression!\r\nA = 1/0\r\n"},
        {"A = 1\nSTOP\nB = x\n", 3, ""},
        // A refused DO skips its body; its own ENDDO closes it.
        {"DO I, 1, 5, 0\nENDDO\n", 0, "\r\n*** Error ***\r\nIllegal step value!\r\nDO I, 1, 5, 0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path file = Write("run.inp", c.text);
        const RunResult r = RunBatch({file.string()}, dir);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out);
    }
    // The default document is the first file with ".vmd": its error file lands beside it.
    EXPECT_TRUE(fs::exists(dir / "run.err"));
}

TEST_F(VexaBatchTest, InputClearDeleteAndOutput) {
    const fs::path second = Write("second.inp", "B = 2\r\nBAD = 1/0\r\n");
    const fs::path out = dir / "out.txt";
    const fs::path main = Write("main.inp", "A = 1\n"
                                            "INPUT, 0, 0, \"" + second.string() + "\"\n"
                                            "C = A + B\n"
                                            "CLEAR, RES\n"
                                            "DELETE, NODE, 3, 1, 1\n"
                                            "OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \"" + out.string() + "\"\n"
                                            "OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, APPEND, \"" + out.string() + "\"\n");
    const RunResult r = RunBatch({main.string()}, dir);
    EXPECT_EQ(r.exitCode, 0);
    // The INPUT file's messages go to the error file only; the main file's to stdout as well.
    EXPECT_EQ(r.out, "\r\n*** Error ***\r\nWrong sign for step value!\r\nDELETE, NODE, 3, 1, 1\r\n");
    const std::string err = ReadAll(dir / "main.err");
    EXPECT_NE(err.find("'1/0' is not a valid value, alias or expression!"), std::string::npos);
    EXPECT_EQ(ReadAll(out), "\r\n\r\n\r\n\r\n");

    // A file that inputs itself is refused, and the run stops.
    const fs::path self = dir / "self.inp";
    Write("self.inp", "INPUT, 0, 0, \"" + self.string() + "\"\n");
    const RunResult loop = RunBatch({self.string()}, dir);
    EXPECT_EQ(loop.exitCode, 3);
    EXPECT_NE(ReadAll(dir / "self.err").find("Input file is already being read: \"" + self.string() + "\"!"),
              std::string::npos);
}

TEST_F(VexaBatchTest, StopEndsTheWholeRun) {
    const fs::path one = Write("one.inp", "A = 1\nSTOP\n");
    const fs::path two = Write("two.inp", "NOSUCH\n");
    const RunResult r = RunBatch({one.string(), two.string()}, dir);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "");
}

TEST_F(VexaBatchTest, NorwegianMessages) {
    const fs::path file = Write("no.inp", "NOSUCH 1\n");
    const RunResult r = RunBatch({"--lang", "1", file.string()}, dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "\r\n*** Warning ***\r\n'NOSUCH' er ikke en gyldig kommando!\r\nNOSUCH 1\r\n");
}

TEST_F(VexaBatchTest, UnreadableFileRunsNothing) {
    const fs::path good = Write("good.inp", "NOSUCH 1\n");
    const RunResult r = RunBatch({good.string(), (dir / "missing.inp").string()}, dir);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot read command file"), std::string::npos);
    EXPECT_NE(r.err.find("missing.inp"), std::string::npos);

    EXPECT_EQ(RunBatch({"--lang", "3", good.string()}, dir).exitCode, 4);
    EXPECT_EQ(RunBatch({}, dir).exitCode, 4);
}

}  // namespace
