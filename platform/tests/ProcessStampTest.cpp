// The stamp that names a process, and the judgement whether the process it names still runs: a
// process that has ended is told apart from one that runs, a reused id from its first holder, and
// a stamp that cannot be judged (another host or namespace, not a stamp at all) is never "gone".
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/ProcessStamp.h"
#include "tests/support/ProcessStamps.h"

namespace {

using vx::StampedProcess;
using vx::test::StampOf;
using vx::test::StartTicksOf;

// A start one tick later than `start`: the same id taken by another process.
std::string Later(const std::string& start) { return std::to_string(std::stoull(start) + 1); }

TEST(ProcessStampTest, OwnStampNamesThisProcessAndAForkedChildItself) {
    ASSERT_FALSE(vx::OwnProcessStamp().empty());
    EXPECT_EQ(vx::OwnProcessStamp(), StampOf(getpid(), StartTicksOf(getpid())));
    // A child made by fork has an id and a start of its own.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        const std::string stamp = vx::OwnProcessStamp();
        const bool written = write(pipeEnds[1], stamp.data(), stamp.size()) == static_cast<ssize_t>(stamp.size());
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
    const std::string expected = StampOf(child, StartTicksOf(child));
    char said[256] = {};
    const ssize_t n = read(pipeEnds[0], said, sizeof said - 1);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(std::string(said, n > 0 ? static_cast<size_t>(n) : 0), expected);
}

TEST(ProcessStampTest, OnlyAProcessThatHasEndedIsGone) {
    const vx::test::SleepingChild sleeping;
    const std::string sleepingStart = StartTicksOf(sleeping.Pid());
    // A child that has ended but is not yet reaped.
    const pid_t zombie = fork();
    if (zombie == 0) _exit(0);
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT);
    const std::string zombieStamp = StampOf(zombie, StartTicksOf(zombie));
    const std::string ended = vx::test::EndedChildStamp();
    const std::string endedPid = ended.substr(0, ended.find(' '));
    const std::string ownStart = StartTicksOf(getpid());
    struct Row {
        const char* what;
        std::string stamp;
        StampedProcess state;
    } rows[] = {
        {"this process", StampOf(getpid(), ownStart), StampedProcess::kRuns},
        {"a sleeping child", StampOf(sleeping.Pid(), sleepingStart), StampedProcess::kRuns},
        {"a child that has ended", ended, StampedProcess::kGone},
        {"a child that has ended, not yet reaped", zombieStamp, StampedProcess::kGone},
        {"the sleeping child's id, taken later", StampOf(sleeping.Pid(), Later(sleepingStart)), StampedProcess::kGone},
        {"this process's id, taken later", StampOf(getpid(), Later(ownStart)), StampedProcess::kGone},
        {"with a line end", ended + "\r", StampedProcess::kGone},
        // Another host's or namespace's processes cannot be seen from here.
        {"an ended child's id on another host", StampOf(std::stoi(endedPid), "1", "elsewhere"),
         StampedProcess::kUnknown},
        {"an ended child's id in another namespace", StampOf(std::stoi(endedPid), "1", vx::test::OwnHostName(), "1"),
         StampedProcess::kUnknown},
        {"empty", "", StampedProcess::kUnknown},
        {"words", "held by somebody", StampedProcess::kUnknown},
        {"three fields", endedPid + " 1 " + vx::test::OwnPidNamespace(), StampedProcess::kUnknown},
        {"five fields", ended + " more", StampedProcess::kUnknown},
        {"id 0", StampOf(0, "1"), StampedProcess::kUnknown},
        {"a negative id", "-" + ended, StampedProcess::kUnknown},
        {"an id past the largest",
         std::to_string(1LL + INT_MAX) + " 1 " + vx::test::OwnPidNamespace() + " " + vx::test::OwnHostName(),
         StampedProcess::kUnknown},
        {"a host name with a slash", StampOf(std::stoi(endedPid), "1", "a/b"), StampedProcess::kUnknown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ": \"" + row.stamp + "\"");
        EXPECT_EQ(vx::StampedProcessState(row.stamp), row.state);
    }
    waitpid(zombie, nullptr, 0);
}

}  // namespace
