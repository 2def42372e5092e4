// The owner flag beside a document after a run that was killed (SIGKILL) while it held changes:
// the flag names the run's process, so the next run, or the design program's next change, finds
// that nobody holds the changes any more, clears the flag, says so once in the run's language,
// and goes on. A flag whose holder runs, a flag of another host and a flag of the older one-line
// shape refuse as they always did.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/Id.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/MessageBox.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProcessStamps.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using vx::test::BatchResult;
using vx::test::ReadWholeFile;
using vx::test::RunBatch;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::string Cleared(const std::string& adm, const std::string& pid, bool norwegian) {
    return norwegian ? "Eierflagget i \"" + adm + "\" ble satt av prosess " + pid +
                           ", som ikke lenger kj\xC3\xB8rer: det er nullstilt"
                     : "The owner flag in \"" + adm + "\" was set by process " + pid +
                           ", which no longer runs: it was cleared";
}

class OwnerFlagBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-owner-flag-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        doc = (dir / "a.vmd").string();
        adm = (dir / "a.adm").string();
        base = (dir / "b.gdd").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    bool Exists(const std::string& name) const { return fs::exists(dir / name); }

    // Runs vexa-batch `args` and kills it (SIGKILL) inside its --base-save over the base "b",
    // after its changes: the moment the save's temporaries stand beside the base. The pid of the
    // run killed, or 0 when every try ended before it could be killed.
    pid_t KilledInItsBaseSave(const std::vector<std::string>& args) {
        const std::string program = VEXA_BIN_DIR + "/vexa-batch";
        for (int attempt = 0; attempt < 3; ++attempt) {
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, (dir / "killed.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
            posix_spawn_file_actions_addopen(&actions, 2, (dir / "killed.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            pid_t pid = 0;
            const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0) return 0;
            int status = 0;
            bool killed = false;
            while (waitpid(pid, &status, WNOHANG) == 0) {
                if (Exists("b.new~.GDD")) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    killed = true;
                    break;
                }
                usleep(200);
            }
            if (killed && WIFSIGNALED(status)) return pid;
        }
        return 0;
    }

    // A base "b" of a model large enough that its save takes a while, and the change a run
    // makes to it before it saves it again.
    void WriteBase() {
        const fs::path model = Write("deck.inp", "NODE, 1, 20001, 1, 0, 0, 0, 1\nELEM, 1, 20000, 1, 1, 2, 1\n");
        change = Write("change.inp", "NODE, 20002, 20002, 1, 0, 0, 0, 1\n").string();
        const BatchResult r =
            RunBatch({"--doc", (dir / "first.vmd").string(), "--base-save", base, model.string()}, dir);
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    fs::path dir;
    std::string doc, adm, base, change;
};

// A run killed in its --base-save leaves the flag naming it; the next run over the same document
// and base clears it, says so once, opens the base whole and leaves the flag free.
TEST_F(OwnerFlagBatchTest, RunKilledInItsBaseSaveHoldsNothingForTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(WriteBase());
    const pid_t killed = KilledInItsBaseSave({"--doc", doc, "--base-open", base, "--base-save", base, change});
    ASSERT_NE(killed, 0) << "no run could be killed inside its save";
    ASSERT_EQ(ReadWholeFile(adm).rfind("2\n" + std::to_string(killed) + " ", 0), 0u) << ReadWholeFile(adm);
    const BatchResult next = RunBatch({"--doc", doc, "--base-open", base, change}, dir);
    EXPECT_LE(next.exitCode, 1) << next.out << next.err;  // the base put right is a note
    const std::string all = next.out + next.err;
    EXPECT_EQ(Count(all, Cleared(adm, std::to_string(killed), false)), 1u) << all;
    EXPECT_FALSE(Has(all, "already used")) << all;
    EXPECT_EQ(ReadWholeFile(adm), "0\n");
    EXPECT_FALSE(Exists("b.new~.GDD"));
    // The run after it has nothing to clear.
    const BatchResult again = RunBatch({"--doc", doc, "--base-open", base, change}, dir);
    EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_FALSE(Has(again.out + again.err, "no longer runs")) << again.err;
    EXPECT_EQ(ReadWholeFile(adm), "0\n");
}

// The design program, asked for a change after a killed frame run, is not refused: the flag is
// cleared with one message, and its own change then writes its own id and process.
TEST_F(OwnerFlagBatchTest, DesignProgramChangesAfterAKilledRun) {
    ASSERT_NO_FATAL_FAILURE(WriteBase());
    const pid_t killed = KilledInItsBaseSave({"--doc", doc, "--base-open", base, "--base-save", base, change});
    ASSERT_NE(killed, 0) << "no run could be killed inside its save";
    std::vector<std::string> boxes;
    const vx::MessageBoxHandler shown =
        vx::SetMessageBoxHandler([&boxes](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return vx::IDOK;
        });
    vx::CPlainDocument document(doc);
    vx::SetActiveDocument(&document);
    {
        CStructure design(1);
        int lastSeen = design.ActiveApp(), refreshed = 0;
        EXPECT_EQ(design.CanChangesBePerformed(1, 4, lastSeen, refreshed), 1);
        EXPECT_EQ(boxes, std::vector<std::string>{Cleared(adm, std::to_string(killed), false)});
        design.AddChange(1, std::make_unique<CId>());
        EXPECT_EQ(ReadWholeFile(adm), "1\n" + vx::test::StampOf(getpid(), vx::test::StartTicksOf(getpid())) + "\n");
        // Its own flag, naming a process that runs, is never cleared.
        lastSeen = design.ActiveApp();
        EXPECT_EQ(design.CanChangesBePerformed(1, 4, lastSeen, refreshed), 1);
        EXPECT_EQ(design.GetFileAdminFlag(doc), 1);
        EXPECT_EQ(boxes.size(), 1u);
    }
    vx::SetActiveDocument(nullptr);
    vx::SetMessageBoxHandler(shown);
    // The frame run that follows is refused by the design program's live flag, as ever.
    const BatchResult r = RunBatch({"--doc", doc, "--base-open", base, change}, dir);
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_TRUE(Has(r.err, "VexaDesign holds unsaved changes")) << r.err;
}

// A run killed while another holder's flag gives the frame program's id leaves that holder's
// flag: the killed run never put its own process in its place, so nothing clears it later.
TEST_F(OwnerFlagBatchTest, RunKilledOverAnotherHoldersFlagLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(WriteBase());
    const vx::test::SleepingChild running;
    const struct {
        const char* what;
        std::string flag;
    } rows[] = {
        {"a frame program that runs", "2\n" + running.Stamp() + "\n"},
        {"an older frame program's one line", "2\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Write("a.adm", row.flag);
        ASSERT_NE(KilledInItsBaseSave({"--doc", doc, "--base-open", base, "--base-save", base, change}), 0);
        EXPECT_EQ(ReadWholeFile(adm), row.flag);
        const BatchResult next = RunBatch({"--doc", doc, "--base-open", base, change}, dir);
        EXPECT_LE(next.exitCode, 1) << next.out << next.err;
        EXPECT_FALSE(Has(next.out + next.err, "no longer runs")) << next.err;
        EXPECT_EQ(ReadWholeFile(adm), row.flag);
    }
}

// Flags as a killed or a running program leaves them, in both languages: only a flag whose
// holder has ended is cleared; whatever a run does not clear it leaves as it found it.
TEST_F(OwnerFlagBatchTest, OnlyAFlagWhoseHolderHasEndedIsCleared) {
    const std::string file = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    const vx::test::SleepingChild running;
    const std::string ended = vx::test::EndedChildStamp();
    const std::string endedPid = ended.substr(0, ended.find(' '));
    const std::string own = vx::test::StampOf(getpid(), vx::test::StartTicksOf(getpid()));
    const std::string elsewhere = ended.substr(0, ended.rfind(' ')) + " elsewhere";
    struct Row {
        const char* what;
        std::string before;
        int exitCode;
        bool cleared;
        std::string after;
    };
    const std::vector<Row> rows = {
        {"the design program, killed", "1\n" + ended + "\n", 0, true, "0\n"},
        {"a frame run, killed", "2\n" + ended + "\n", 0, true, "0\n"},
        {"the design program, running", "1\n" + running.Stamp() + "\n", 3, false, "1\n" + running.Stamp() + "\n"},
        {"the design program, this process", "1\n" + own + "\n", 3, false, "1\n" + own + "\n"},
        {"the design program, another host", "1\n" + elsewhere + "\n", 3, false, "1\n" + elsewhere + "\n"},
        {"the design program, one line", "1\n", 3, false, "1\n"},
        {"the design program, a second line that names nobody", "1\nkilled\n", 3, false, "1\nkilled\n"},
        {"a frame program, running", "2\n" + running.Stamp() + "\n", 0, false, "2\n" + running.Stamp() + "\n"},
        {"a frame program, one line", "2\n", 0, false, "2\n"},
        {"free", "0\n", 0, false, "0\n"},
    };
    for (const char* language : {"2", "1"}) {
        const bool norwegian = std::string(language) == "1";
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (norwegian ? ", Norwegian" : ", English"));
            Write("a.adm", row.before);
            const BatchResult r = RunBatch({"--lang", language, "--doc", doc, file}, dir);
            EXPECT_EQ(r.exitCode, row.exitCode) << r.out << r.err;
            const std::string all = r.out + r.err;
            EXPECT_EQ(Count(all, Cleared(adm, endedPid, norwegian)), row.cleared ? 1u : 0u) << all;
            EXPECT_FALSE(Has(all, "no longer runs") && norwegian) << all;
            EXPECT_FALSE(Has(all, "ikke lenger kj") && (!norwegian || !row.cleared)) << all;
            EXPECT_FALSE(Has(all, "no longer runs") && !row.cleared) << all;
            EXPECT_EQ(ReadWholeFile(adm), row.after);
        }
    }
}

}  // namespace
