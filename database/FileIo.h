#pragma once
// CvFileIo: every file call the storage layer of the model database makes, behind virtual calls.
// A unit can be given another layer before it opens: the base's journal slots in there, and tests
// make any one call fail (a full disk, a read error, a process killed between two writes).
//
// The default layer is POSIX. No call throws; a failure is reported by the result with errno set.
// A layer owns no file: the caller opens and closes its descriptors.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CvFileIo {
public:
    // The kinds of call, for layers that count or fail them. Keep the order: tests index by it.
    enum Kind { kOpen, kRead, kWrite, kSize, kTruncate, kSync, kLock, kClose, kRemove, kRename, kList, kKindCount };

    // Open flags: reading only, or reading and writing; kCreate makes a missing file (empty).
    enum OpenFlag { kReadOnly = 0, kReadWrite = 1, kCreate = 2 };

    virtual ~CvFileIo() = default;

    // A descriptor, or -1 with errno (ENOENT for a missing file without kCreate).
    virtual int Open(const std::string& path, int flags);
    // Reads up to `size` bytes at byte `offset` (retrying short reads): the bytes read, fewer only
    // at the end of the file; -1 on an error.
    virtual int64_t Read(int fd, void* data, size_t size, int64_t offset);
    // Writes every byte at byte `offset` (retrying short writes); false on failure.
    virtual bool Write(int fd, const void* data, size_t size, int64_t offset);
    // One piece of a gathered write: `size` bytes at `data`.
    struct Piece {
        const void* data = nullptr;
        size_t size = 0;
    };
    // Writes the `count` pieces one after the other from byte `offset`, as one Write of their
    // bytes joined would; false on failure. Here they are joined and handed to Write, so that a
    // layer that overrides Write (a journal, a test's) sees the one call it saw before; the POSIX
    // layer hands them to the system in one call, without joining them.
    virtual bool WritePieces(int fd, const Piece* pieces, size_t count, int64_t offset);
    // The file's size in bytes, or -1.
    virtual int64_t Size(int fd);
    virtual bool Truncate(int fd, int64_t size);
    // Flushes the file's data to the disk (a folder's descriptor flushes its entries).
    virtual bool Sync(int fd);
    // A non-blocking advisory lock of the whole file, exclusive or shared; false when another
    // open file holds a lock that excludes it.
    virtual bool Lock(int fd, bool exclusive);
    // Releases the descriptor and its lock.
    virtual bool Close(int fd);
    virtual bool Remove(const std::string& path);
    // Replaces `to` by `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to);
    // The names in `folder` (without "." and ".."), in no particular order.
    virtual bool List(const std::string& folder, std::vector<std::string>& names);

    // The layer of every unit that was given none.
    static CvFileIo& Posix();
};
