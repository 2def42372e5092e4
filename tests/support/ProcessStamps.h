#pragma once
// Stamps of processes made the way their format defines them, read from /proc here and not by the
// code under test, and the child processes the tests stamp: one that sleeps until it is killed,
// and one that has ended. For the tests of the owner flag left by a killed run.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vx::test {

// Field 22 of /proc/<pid>/stat (the start in clock ticks since boot), "" when it cannot be read.
inline std::string StartTicksOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return std::string();
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    for (int n = 3; n <= 22 && fields >> field; ++n)
        if (n == 22) return field;
    return std::string();
}

// The inode number of this process's pid namespace.
inline std::string OwnPidNamespace() {
    char link[128] = {};
    const ssize_t n = readlink("/proc/self/ns/pid", link, sizeof link - 1);
    const std::string text(link, n > 0 ? static_cast<size_t>(n) : 0);
    const size_t open = text.find('['), close = text.rfind(']');
    return open == std::string::npos || close == std::string::npos ? std::string()
                                                                   : text.substr(open + 1, close - open - 1);
}

inline std::string OwnHostName() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

// "<pid> <start> <pid namespace> <host>"; this host and namespace unless told otherwise.
inline std::string StampOf(pid_t pid, const std::string& start, const std::string& host = OwnHostName(),
                           const std::string& pidNamespace = OwnPidNamespace()) {
    return std::to_string(pid) + " " + start + " " + pidNamespace + " " + host;
}

// A child that sleeps until the object ends it.
class SleepingChild {
public:
    SleepingChild() {
        m_pid = fork();
        if (m_pid == 0) {
            for (;;) pause();
        }
        m_start = StartTicksOf(m_pid);
    }
    ~SleepingChild() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    SleepingChild(const SleepingChild&) = delete;
    SleepingChild& operator=(const SleepingChild&) = delete;
    pid_t Pid() const { return m_pid; }
    std::string Stamp() const { return StampOf(m_pid, m_start); }

private:
    pid_t m_pid = -1;
    std::string m_start;
};

// The stamp of a child that has ended and been reaped: its start is read while it is a zombie.
inline std::string EndedChildStamp() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    const std::string start = StartTicksOf(pid);
    waitpid(pid, nullptr, 0);
    return StampOf(pid, start);
}

}  // namespace vx::test
