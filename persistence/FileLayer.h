#pragma once
// CFileLayer: the few file operations a document save needs, behind virtual calls so that a test
// can make any one of them fail (a full disk, a crash between two writes) and check that the old
// document survives. The default layer is POSIX; every operation reports failure through its
// result and errno, never by exception. Owns nothing; one layer may serve many saves.
#include <cstddef>
#include <string>

namespace vx {

class CFileLayer {
public:
    virtual ~CFileLayer() = default;
    // Creates or empties the file for writing: a descriptor, or -1.
    virtual int Create(const std::string& path);
    // Writes every byte (retrying short writes); false on failure.
    virtual bool Write(int fd, const char* data, size_t size);
    // Flushes the file's data to the disk.
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    // Replaces `to` by `from` in one step (same folder).
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual void Remove(const std::string& path);
    // Flushes the folder's entries (the renames) to the disk; failure is not fatal.
    virtual void SyncFolder(const std::string& folder);

    // The layer used when a caller gives none.
    static CFileLayer& Default();
};

// One file written through the layer as its text arrives: Create at construction, writes in
// pieces of 64 KiB (the last one shorter) whatever sizes Put is given, then at Finish the last
// piece, sync and close. The first failure is kept with the system's reason; every later call
// then does nothing, and a file left unfinished is closed (not synced) by the destructor.
class CFileWriter {
public:
    CFileWriter(CFileLayer& files, const std::string& path);
    ~CFileWriter();
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    bool Put(const char* data, size_t size);
    // Writes what is left, syncs and closes: true when the whole file is on the disk.
    bool Finish();
    bool Ok() const { return m_why.empty(); }
    // The system's reason for the first failure; empty while there is none.
    const std::string& Why() const { return m_why; }

private:
    bool Fail(int error);
    bool WritePiece(const char* data, size_t size);

    CFileLayer& m_files;
    int m_fd = -1;
    std::string m_piece;  // bytes waiting for a whole piece
    std::string m_why;
};

// Writes `text` to `path` through the layer (a CFileWriter given the text at once). False with
// `why` set (the system's reason) on any failure; the file may then be partial.
bool WriteWholeFile(CFileLayer& files, const std::string& path, const std::string& text, std::string& why);

}  // namespace vx
