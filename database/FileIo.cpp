// The POSIX file layer of the storage units.
#include "database/FileIo.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>

// Carries out file operations through POSIX calls, looping over short transfers and restarting
// interrupted reads, writes, opens, truncations, syncs and locks. Reads and writes name their
// offset, so the descriptor's own position plays no part. The base class joins gathered pieces and
// passes them to the virtual Write; the subclass at the end replaces only that step with pwritev,
// and its single static instance is the default layer.
int CvFileIo::Open(const std::string& path, int flags) {
    int mode = (flags & kReadWrite) ? O_RDWR : O_RDONLY;
    if (flags & kCreate) mode |= O_CREAT;
    // Without waiting: a pipe put where a base file belongs would wait for its other end. Only an
    // ordinary file (or a folder, which a journal opens to flush its entries) is a base's.
    int fd;
    do fd = ::open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))) {
        ::close(fd);
        // Set after the close, which may itself change errno. A failed fstat is reported as EINVAL
        // too.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int64_t CvFileIo::Read(int fd, void* data, size_t size, int64_t offset) {
    auto* at = static_cast<char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, at + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        // End of file is no error: asking for 64 bytes at offset 80 of a 100-byte file gets 20,
        // then 0 here, and answers 20.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(done);
}

bool CvFileIo::Write(int fd, const void* data, size_t size, int64_t offset) {
    const auto* at = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::pwrite(fd, at + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 leaves errno unset, so the caller is given a cause; looping
            // on instead might never end.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool CvFileIo::WritePieces(int fd, const Piece* pieces, size_t count, int64_t offset) {
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) total += pieces[i].size;
    std::vector<unsigned char> joined(total);
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        // An empty piece may carry a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (pieces[i].size > 0) std::memcpy(joined.data() + at, pieces[i].data, pieces[i].size);
        at += pieces[i].size;
    }
    // A virtual call, so a derived layer's own Write receives the joined bytes.
    return Write(fd, joined.data(), total, offset);
}

int64_t CvFileIo::Size(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool CvFileIo::Truncate(int fd, int64_t size) {
    int r;
    do r = ::ftruncate(fd, static_cast<off_t>(size));
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool CvFileIo::Sync(int fd) {
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool CvFileIo::Lock(int fd, bool exclusive) {
    int r;
    // LOCK_NB makes a conflicting lock fail at once. flock ties the lock to the open file, so two
    // separate opens within one process can exclude each other as well.
    do r = ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool CvFileIo::Close(int fd) { return ::close(fd) == 0; }

bool CvFileIo::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool CvFileIo::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CvFileIo::List(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return true;
}

namespace {

// The POSIX layer: gathered writes go to the system as they are.
class CvPosixFileIo final : public CvFileIo {
public:
    bool WritePieces(int fd, const Piece* pieces, size_t count, int64_t offset) override;
};

// Retries short writes from the first byte not written, as Write does.
bool CvPosixFileIo::WritePieces(int fd, const Piece* pieces, size_t count, int64_t offset) {
    // A private copy, because the loop below moves its pointers and lengths forward. The
    // const_cast only satisfies iovec's type; pwritev reads the bytes.
    std::vector<iovec> left(count);
    for (size_t i = 0; i < count; ++i) left[i] = iovec{const_cast<void*>(pieces[i].data), pieces[i].size};
    // Leading empty pieces are skipped so that a list with no bytes succeeds without a system
    // call; a pwritev of nothing would return 0 and count as a failure.
    size_t first = 0;
    while (first < left.size() && left[first].iov_len == 0) ++first;
    while (first < left.size()) {
        // One call takes at most IOV_MAX pieces; the next round sends the rest.
        const int pieceCount = static_cast<int>(std::min<size_t>(left.size() - first, IOV_MAX));
        ssize_t n = ::pwritev(fd, left.data() + first, pieceCount, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        offset += n;
        // Steps past what was written. With pieces of 5, 0 and 7 bytes and n = 8, the first is
        // used up, the empty one is passed over, and the third moves on by 3 with 4 left. Passing
        // over empty pieces even when done is 0 keeps the next call from starting with one.
        for (size_t done = static_cast<size_t>(n); first < left.size() && (done > 0 || left[first].iov_len == 0);) {
            const size_t step = std::min(done, left[first].iov_len);
            left[first].iov_base = static_cast<char*>(left[first].iov_base) + step;
            left[first].iov_len -= step;
            done -= step;
            if (left[first].iov_len == 0) ++first;
        }
    }
    return true;
}

}  // namespace

CvFileIo& CvFileIo::Posix() {
    static CvPosixFileIo posix;
    return posix;
}
