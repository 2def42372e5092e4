#include "platform/ProcessStamp.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace vx {
namespace {

struct Stamp {
    long pid = 0;
    unsigned long long start = 0;
    unsigned long long pidNamespace = 0;
    std::string host;
};

// The whole of a small file under /proc (they report no size, so it is read to its end).
bool ReadProcFile(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    text.clear();
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return n == 0;
        }
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > 64 * 1024) {  // no stat line is that long
            ::close(fd);
            return false;
        }
    }
}

bool ParseUnsigned(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0;
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
        const size_t end = text.find_first_of(" \t\r\n", at);
        if (at < text.size()) fields.push_back(text.substr(at, end == std::string::npos ? end : end - at));
        at = end == std::string::npos ? text.size() : end;
    }
    return fields;
}

// The state letter (field 3) and start time (field 22) of /proc/<pid>/stat. The command name
// (field 2) is in parentheses and may hold spaces and parentheses itself: the fields after it
// are counted from its last ')'.
bool ReadStat(const std::string& pid, char& state, unsigned long long& start) {
    std::string text;
    if (!ReadProcFile("/proc/" + pid + "/stat", text)) return false;
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return false;
    const std::vector<std::string> after = Fields(text.substr(close + 1));
    if (after.size() < 20 || after[0].size() != 1) return false;
    state = after[0][0];
    return ParseUnsigned(after[19], start);
}

bool ReadPidNamespace(unsigned long long& inode) {
    char link[128];
    const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    if (n <= 0) return false;
    const std::string text(link, static_cast<size_t>(n));  // "pid:[4026531836]"
    const size_t open = text.find('['), close = text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close <= open + 1) return false;
    return ParseUnsigned(text.substr(open + 1, close - open - 1), inode);
}

// A host name that stays one field of one line.
bool UsableHostName(const std::string& host) {
    if (host.empty()) return false;
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool ReadOwnStamp(Stamp& own) {
    own.pid = static_cast<long>(::getpid());
    char state = 0;
    char host[256] = {};
    if (!ReadStat("self", state, own.start) || !ReadPidNamespace(own.pidNamespace) ||
        ::gethostname(host, sizeof host - 1) != 0)
        return false;
    own.host = host;
    return UsableHostName(own.host);
}

bool ParseStamp(const std::string& text, Stamp& stamp) {
    const std::vector<std::string> fields = Fields(text);
    unsigned long long pid = 0;
    if (fields.size() != 4 || !ParseUnsigned(fields[0], pid) || pid == 0 ||
        pid > static_cast<unsigned long long>(INT_MAX) || !ParseUnsigned(fields[1], stamp.start) ||
        !ParseUnsigned(fields[2], stamp.pidNamespace) || !UsableHostName(fields[3]))
        return false;
    stamp.pid = static_cast<long>(pid);
    stamp.host = fields[3];
    return true;
}

}  // namespace

// Read at each call, not kept: a forked child has an id and a start of its own.
std::string OwnProcessStamp() {
    Stamp own;
    if (!ReadOwnStamp(own)) return std::string();
    return std::to_string(own.pid) + " " + std::to_string(own.start) + " " + std::to_string(own.pidNamespace) + " " +
           own.host;
}

StampedProcess StampedProcessState(const std::string& text) {
    Stamp stamp, own;
    if (!ParseStamp(text, stamp) || !ReadOwnStamp(own)) return StampedProcess::kUnknown;
    if (stamp.host != own.host || stamp.pidNamespace != own.pidNamespace) return StampedProcess::kUnknown;
    // This process has the id now: the one stamped with it, started at another moment, has ended.
    if (stamp.pid == own.pid) return stamp.start == own.start ? StampedProcess::kRuns : StampedProcess::kGone;
    if (::kill(static_cast<pid_t>(stamp.pid), 0) != 0 && errno == ESRCH) return StampedProcess::kGone;
    // Some process has the id (perhaps of another user). Its start tells whether it is the one
    // stamped; one whose start cannot be read may be it.
    char state = 0;
    unsigned long long start = 0;
    if (!ReadStat(std::to_string(stamp.pid), state, start)) return StampedProcess::kRuns;
    // A process that has ended but whose parent has not yet collected its exit status holds
    // nothing any more.
    if (state == 'Z' || state == 'X') return StampedProcess::kGone;
    return start == stamp.start ? StampedProcess::kRuns : StampedProcess::kGone;
}

}  // namespace vx
