#pragma once
// The reading of a file a user names (view settings, a command file, a document, a file to
// convert): only an ordinary file is read, and only up to a bound of its kind, so that no file can
// make the program read without end (a device such as /dev/zero, a pipe, a file that grows while
// it is read) or fill the memory. Every reader of such a file goes through CheckFileToRead or
// ReadBoundedFile; a refusal says why in a FileRefusal, which FileRefusalText puts into words.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vx {

// The bounds, in bytes. A view settings file holds a few hundred short lines; an older command
// file to convert a few thousand; a command file of a whole bridge, written out, some hundreds of
// megabytes; a document's result file every result of a bridge, gigabytes.
inline constexpr std::uint64_t kMaxSettingsFileBytes = 1u << 20;
inline constexpr std::uint64_t kMaxOldCommandFileBytes = 64u << 20;
inline constexpr std::uint64_t kMaxCommandFileBytes = 4ull << 30;
inline constexpr std::uint64_t kMaxDocumentFileBytes = 64ull << 30;

enum class FileRefusal {
    kNone,
    kNoSuchFile,
    kFolder,
    kNoPermission,
    kNotOrdinary,  // a device, a pipe or a socket: it has no end to read to
    kTooLarge,     // larger than the bound of its kind, or grown past it while read
    kReadFailed,
};

// "no such file", "it is a folder", ..., "it is larger than 1 MiB": the reason in English, with
// the bound for kTooLarge.
std::string FileRefusalText(FileRefusal refusal, std::uint64_t limit);
// The bound in words: "1 MiB", "64 GiB".
std::string BytesText(std::uint64_t bytes);

// Whether the file open as `fd` may be read: an ordinary file of at most `limit` bytes. Its size
// in `*size`.
FileRefusal CheckFileToRead(int fd, std::uint64_t limit, std::uint64_t* size = nullptr);
// Whether the file at `path` may be read, as CheckFileToRead says; opened without waiting, so that
// a pipe is refused rather than waited for.
FileRefusal CheckFileAt(const std::string& path, std::uint64_t limit);

// A file's bytes in memory of their own, not cleared before the read fills them (clearing
// gigabytes costs about as much as reading them).
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

// Reads the whole file at `path`, or refuses it (bytes then empty). A file that grows while it is
// read is read to its end, up to the bound.
FileRefusal ReadBoundedFile(const std::string& path, std::uint64_t limit, FileBytes& bytes);
FileRefusal ReadBoundedFile(const std::string& path, std::uint64_t limit, std::string& bytes);

}  // namespace vx
