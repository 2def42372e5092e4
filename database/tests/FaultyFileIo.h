#pragma once
// CvFaultyFileIo: a file layer for tests that wraps another and counts every call by kind. It can
// fail the N-th call of one kind with a chosen errno (a full disk, a read error, a failed sync),
// or "die" after the N-th write: that write reaches the disk, and every later call fails without
// reaching it, as when the process is killed. A dead layer still releases descriptors (and their
// locks) on close, as the system does for a killed process, but reports the close as failed.
// Syncs are counted and may be failed, but never reach the disk.
#include <array>
#include <cerrno>

#include "database/FileIo.h"

class CvFaultyFileIo : public CvFileIo {
public:
    explicit CvFaultyFileIo(CvFileIo& inner = CvFileIo::Posix()) : m_inner(inner) {}

    // Fails the n-th call (counted from 1, from now) of `kind` with `error`; 0 fails none.
    void FailAt(Kind kind, long n, int error) {
        m_failKind = kind;
        m_failAt = n > 0 ? m_count[kind] + n : 0;
        m_failErrno = error;
    }
    // After the n-th write from now (0: at once) every call fails.
    void DieAfterWrites(long n) {
        m_dieAfter = m_count[kWrite] + n;
        m_dead = n == 0;
    }
    bool Dead() const { return m_dead; }
    long Count(Kind kind) const { return m_count[kind]; }
    long Failures() const { return m_failures; }
    void Reset() {
        m_count.fill(0);
        m_failAt = 0;
        m_dieAfter = -1;
        m_dead = false;
        m_failures = 0;
    }

    int Open(const std::string& path, int flags) override { return Refused(kOpen) ? -1 : m_inner.Open(path, flags); }
    int64_t Read(int fd, void* data, size_t size, int64_t offset) override {
        return Refused(kRead) ? -1 : m_inner.Read(fd, data, size, offset);
    }
    bool Write(int fd, const void* data, size_t size, int64_t offset) override {
        if (Refused(kWrite)) return false;
        bool ok = m_inner.Write(fd, data, size, offset);
        if (m_dieAfter >= 0 && m_count[kWrite] >= m_dieAfter) m_dead = true;
        return ok;
    }
    int64_t Size(int fd) override { return Refused(kSize) ? -1 : m_inner.Size(fd); }
    bool Truncate(int fd, int64_t size) override { return !Refused(kTruncate) && m_inner.Truncate(fd, size); }
    // Counted but not passed on: no test cuts the power, so a sync changes nothing a test can
    // see, and thousands of them would only make the tests slow.
    bool Sync(int fd) override { return !Refused(kSync) && fd >= 0; }
    bool Lock(int fd, bool exclusive) override { return !Refused(kLock) && m_inner.Lock(fd, exclusive); }
    bool Close(int fd) override {
        bool refused = Refused(kClose);
        bool ok = m_inner.Close(fd);
        return !refused && ok;
    }
    bool Remove(const std::string& path) override { return !Refused(kRemove) && m_inner.Remove(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Refused(kRename) && m_inner.Rename(from, to);
    }
    bool List(const std::string& folder, std::vector<std::string>& names) override {
        return !Refused(kList) && m_inner.List(folder, names);
    }

private:
    bool Refused(Kind kind) {
        ++m_count[kind];
        if (m_dead) {
            errno = EIO;
            ++m_failures;
            return true;
        }
        if (kind == m_failKind && m_failAt > 0 && m_count[kind] == m_failAt) {
            errno = m_failErrno;
            ++m_failures;
            return true;
        }
        return false;
    }

    CvFileIo& m_inner;
    std::array<long, kKindCount> m_count{};
    Kind m_failKind = kOpen;
    long m_failAt = 0;
    int m_failErrno = EIO;
    long m_dieAfter = -1;
    bool m_dead = false;
    long m_failures = 0;
};
