/*
 * Launches a program through posix_spawnp, or through a replacement callable when one is
 * installed. The installed starter sits in one mutex-guarded state; StartProcess copies it out and
 * runs the copy after the lock is released, so a starter may itself call SetProcessStarter without
 * deadlock.
 */
#include "platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <thread>

extern char** environ;

namespace vx {

namespace {

struct StarterState {
    std::mutex lock;
    ProcessStarter starter;
};

StarterState& State() {
    static StarterState s;
    return s;
}

}  // namespace

bool SpawnProcess(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers refer to the caller's strings, which outlive the spawn call; the null added
    // after them ends the vector.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp reports a program that cannot be executed as an error result.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap the child when it ends, without holding up the caller.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so only EINTR repeats it.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool StartProcess(const std::vector<std::string>& argv) {
    ProcessStarter starter;
    {
        std::lock_guard<std::mutex> g(State().lock);
        starter = State().starter;
    }
    return starter ? starter(argv) : SpawnProcess(argv);
}

ProcessStarter SetProcessStarter(ProcessStarter starter) {
    std::lock_guard<std::mutex> g(State().lock);
    ProcessStarter old = std::move(State().starter);
    State().starter = std::move(starter);
    return old;
}

}  // namespace vx
