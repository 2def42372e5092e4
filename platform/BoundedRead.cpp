/*
 * Opens a named file, checks the open descriptor rather than the path, and reads it into memory up
 * to a bound. OpenToRead does the opening and checking for CheckFileAt and ReadBoundedFile, and a
 * refusal travels back to the caller as a FileRefusal. The size found at the check only sizes the
 * first buffer, because the file may change afterwards; the read loop enforces the bound by
 * itself.
 */
#include "platform/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Format.h"

namespace vx {

namespace {

// Takes the errno value as an argument because the stat call here may overwrite errno. The folder
// test comes first, so a folder that may not be opened is still reported as a folder.
FileRefusal OpenRefusal(const std::string& path, int error) {
    struct stat st {};
    if (error == EISDIR || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) return FileRefusal::kFolder;
    if (error == ENOENT || error == ENOTDIR) return FileRefusal::kNoSuchFile;
    if (error == EACCES || error == EPERM) return FileRefusal::kNoPermission;
    return FileRefusal::kReadFailed;
}

// Opens `path` for reading and checks it; -1 with the refusal when it may not be read.
int OpenToRead(const std::string& path, std::uint64_t limit, std::uint64_t& size, FileRefusal& refusal) {
    // O_NONBLOCK: opening a pipe without a writer would wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        refusal = OpenRefusal(path, errno);
        return -1;
    }
    refusal = CheckFileToRead(fd, limit, &size);
    if (refusal != FileRefusal::kNone) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// A larger unit is used only for an exact multiple, so nothing is rounded: one and a half GiB
// gives "1536 MiB", and 1000000 gives "1000000 bytes".
std::string BytesText(std::uint64_t bytes) {
    if (bytes >= (1ull << 30) && bytes % (1ull << 30) == 0)
        return Format("%llu GiB", (unsigned long long)(bytes >> 30));
    if (bytes >= (1ull << 20) && bytes % (1ull << 20) == 0)
        return Format("%llu MiB", (unsigned long long)(bytes >> 20));
    return Format("%llu bytes", (unsigned long long)bytes);
}

std::string FileRefusalText(FileRefusal refusal, std::uint64_t limit) {
    switch (refusal) {
    case FileRefusal::kNone: return std::string();
    case FileRefusal::kNoSuchFile: return "no such file";
    case FileRefusal::kFolder: return "it is a folder";
    case FileRefusal::kNoPermission: return "no permission to read it";
    case FileRefusal::kNotOrdinary: return "it is not an ordinary file";
    case FileRefusal::kTooLarge: return "it is larger than " + BytesText(limit);
    case FileRefusal::kReadFailed: break;
    }
    return "it cannot be read";
}

// The limit is inclusive. `*size` is set for kNone and kTooLarge and left alone by the other
// refusals.
FileRefusal CheckFileToRead(int fd, std::uint64_t limit, std::uint64_t* size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return FileRefusal::kReadFailed;
    if (S_ISDIR(st.st_mode)) return FileRefusal::kFolder;
    if (!S_ISREG(st.st_mode)) return FileRefusal::kNotOrdinary;
    const std::uint64_t bytes = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    if (size) *size = bytes;
    return bytes > limit ? FileRefusal::kTooLarge : FileRefusal::kNone;
}

FileRefusal CheckFileAt(const std::string& path, std::uint64_t limit) {
    std::uint64_t size = 0;
    FileRefusal refusal = FileRefusal::kNone;
    const int fd = OpenToRead(path, limit, size, refusal);
    if (fd >= 0) ::close(fd);
    return refusal;
}

FileRefusal ReadBoundedFile(const std::string& path, std::uint64_t limit, FileBytes& bytes) {
    bytes = FileBytes();
    std::uint64_t size = 0;
    FileRefusal refusal = FileRefusal::kNone;
    const int fd = OpenToRead(path, limit, size, refusal);
    if (fd < 0) return refusal;
    // One read of the size the file has now, and one byte more, so that the end is seen in place;
    // a file that grows meanwhile is read on in larger pieces, never past the bound.
    size_t capacity = static_cast<size_t>(std::min<std::uint64_t>(size, limit)) + 1;
    bytes.data = std::make_unique_for_overwrite<char[]>(capacity);
    refusal = FileRefusal::kNone;
    for (;;) {
        if (bytes.size == capacity) {
            if (bytes.size > limit) {
                refusal = FileRefusal::kTooLarge;
                break;
            }
            // Doubles up to limit + 1, the one extra byte that proves a file too large. With a
            // limit of 1000 and a file of 100 bytes that keeps growing, the capacities are 101,
            // 202, 404, 808 and 1001.
            capacity = static_cast<size_t>(std::min<std::uint64_t>(std::uint64_t(capacity) * 2, limit + 1));
            auto larger = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(larger.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(larger);
        }
        const ssize_t n = ::read(fd, bytes.data.get() + bytes.size, capacity - bytes.size);
        // A signal interrupted the read before any byte came, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            refusal = FileRefusal::kReadFailed;
            break;
        }
        if (n == 0) break;
        bytes.size += static_cast<size_t>(n);
    }
    ::close(fd);
    if (refusal == FileRefusal::kNone && bytes.size > limit) refusal = FileRefusal::kTooLarge;
    // A refused file leaves no partial content behind.
    if (refusal != FileRefusal::kNone) bytes = FileBytes();
    return refusal;
}

FileRefusal ReadBoundedFile(const std::string& path, std::uint64_t limit, std::string& bytes) {
    FileBytes read;
    const FileRefusal refusal = ReadBoundedFile(path, limit, read);
    // The bytes are copied, so the file is in memory twice for a moment. After a refusal the view
    // is empty, which clears the caller's string.
    bytes.assign(read.View());
    return refusal;
}

}  // namespace vx
