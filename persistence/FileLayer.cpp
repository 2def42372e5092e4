/*
 * Puts text on disk through replaceable system calls and turns any failure into a readable reason.
 * The writer gathers text into pieces and hands them to the layer's write, which loops until the
 * system has taken every byte. Errors travel through errno: the writer clears it before a layer
 * call and reads it straight after a failure. Construction opens the file, Put may follow
 * repeatedly, and Finish comes last.
 */
#include "persistence/FileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vx {

int CFileLayer::Create(const std::string& path) {
    // Without waiting: a pipe left where the file goes would wait for a reader. Only an ordinary
    // file is written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after the close, which may itself change errno; the caller reads it as the reason.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool CFileLayer::Write(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A write that takes nothing sets no errno, and trying again could loop forever, so it
            // counts as a full disk.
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

namespace {

// Bytes of one write: the pieces a failing disk is seen in.
constexpr size_t kPiece = 64 * 1024;

}  // namespace

CFileWriter::CFileWriter(CFileLayer& files, const std::string& path) : m_files(files) {
    errno = 0;
    m_fd = files.Create(path);
    if (m_fd < 0) Fail(errno);
}

CFileWriter::~CFileWriter() {
    if (m_fd >= 0) m_files.Close(m_fd);
}

bool CFileWriter::Fail(int error) {
    // The text is never empty, because Ok() tells failure by it; an error of 0 becomes EIO.
    if (m_why.empty()) m_why = std::strerror(error ? error : EIO);
    return false;
}

bool CFileWriter::WritePiece(const char* data, size_t size) {
    errno = 0;
    return m_files.Write(m_fd, data, size) || Fail(errno);
}

bool CFileWriter::Put(const char* data, size_t size) {
    if (!Ok()) return false;
    // Fill the waiting piece first; then whole pieces straight from the caller's text.
    if (!m_piece.empty()) {
        // With 10 bytes waiting and 70000 given, 65526 complete the piece and the remaining 4474
        // wait in m_piece.
        const size_t take = std::min(size, kPiece - m_piece.size());
        m_piece.append(data, take);
        data += take;
        size -= take;
        if (m_piece.size() < kPiece) return true;
        if (!WritePiece(m_piece.data(), m_piece.size())) return false;
        m_piece.clear();
    }
    for (; size >= kPiece; data += kPiece, size -= kPiece)
        if (!WritePiece(data, kPiece)) return false;
    m_piece.assign(data, size);
    return true;
}

bool CFileWriter::Finish() {
    if (!Ok()) return false;
    if (!m_piece.empty() && !WritePiece(m_piece.data(), m_piece.size())) return false;
    m_piece.clear();
    errno = 0;
    const bool synced = m_files.Sync(m_fd);
    // Kept before Close can overwrite it, since a failed sync is reported ahead of a failed close.
    const int error = errno;
    errno = 0;
    const bool closed = m_files.Close(m_fd);
    // Cleared even when the close failed, so that the destructor does not close the same number
    // again.
    m_fd = -1;
    if (!synced) return Fail(error);
    return closed || Fail(errno);
}

bool WriteWholeFile(CFileLayer& files, const std::string& path, const std::string& text, std::string& why) {
    CFileWriter file(files, path);
    // The result can be ignored: a failure is kept, and Finish then returns false.
    file.Put(text.data(), text.size());
    if (file.Finish()) return true;
    why = file.Why();
    return false;
}

}  // namespace vx
