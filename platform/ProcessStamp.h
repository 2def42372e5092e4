#pragma once
// A stamp that names a running process, so that another process can later tell whether it still
// runs. A process id alone cannot say it: the system gives the id of an ended process to a new one.
// The stamp is one line of four fields separated by single spaces:
//     <pid> <start> <pid namespace> <host name>
// <start> is the moment the process started, in clock ticks since boot (field 22 of
// /proc/<pid>/stat); <pid namespace> is the inode number of /proc/<pid>/ns/pid, since ids are
// only comparable inside one namespace; the host name has no white space. Only a process on
// this host, in this namespace, can be judged; any other stamp is never called gone.
#include <string>

namespace vx {

// This process's stamp, or the empty text when the system does not say one of its fields (no
// /proc, a host name with white space or control characters).
std::string OwnProcessStamp();

enum class StampedProcess {
    kRuns,     // the process runs (or cannot be shown not to)
    kGone,     // the process has ended: no process has its id, or one that started at another moment
    kUnknown,  // not a stamp, or one of another host or namespace: nothing can be said
};

// Whether the process `stamp` names still runs. Never kGone for a process that may run.
StampedProcess StampedProcessState(const std::string& stamp);

}  // namespace vx
