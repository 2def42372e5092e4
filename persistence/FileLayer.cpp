#include "persistence/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vx {

int CFileLayer::Create(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

bool CFileLayer::Write(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool CFileLayer::Sync(int fd) { return ::fsync(fd) == 0; }

bool CFileLayer::Close(int fd) { return ::close(fd) == 0; }

bool CFileLayer::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void CFileLayer::Remove(const std::string& path) { ::unlink(path.c_str()); }

void CFileLayer::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

CFileLayer& CFileLayer::Default() {
    static CFileLayer layer;  // stateless: every call goes straight to the system
    return layer;
}

bool WriteWholeFile(CFileLayer& files, const std::string& path, const std::string& text, std::string& why) {
    constexpr size_t kPiece = 64 * 1024;
    errno = 0;
    const int fd = files.Create(path);
    if (fd < 0) {
        why = std::strerror(errno ? errno : EIO);
        return false;
    }
    bool ok = true;
    for (size_t at = 0; ok && at < text.size(); at += kPiece)
        ok = files.Write(fd, text.data() + at, std::min(kPiece, text.size() - at));
    ok = ok && files.Sync(fd);
    const int error = errno;
    const bool closed = files.Close(fd);
    if (ok && closed) return true;
    why = std::strerror(!ok ? (error ? error : EIO) : (errno ? errno : EIO));
    return false;
}

}  // namespace vx
