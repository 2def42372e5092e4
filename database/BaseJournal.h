#pragma once
// CvBaseJournal: the rollback journal of one open base, a file layer (database/FileIo.h) that the
// handle slots in under the four units of its base. It wraps the layer the units had before and
// keeps "<base>.GDJ" beside the four files, so that a process that dies at any moment leaves a
// base that opens again at its last commit.
//
// The handle owns it while its base is open; it owns no descriptor of the base files (the units
// do) but the journal's own. It never writes a byte of a base file over before the bytes it
// replaces are safely in the journal, and never deletes the journal before the files are synced.
//
// Journal file (little-endian):
//   header, 52 bytes: "VXGDJ001", salt (u32), 0 (u32), the four committed file sizes (i64, in
//     the order .GDH .GDD .GDN .GDI), CRC-32 of the 48 bytes before it (u32);
//   entries, one per saved block: file (u32, 0 to 3), length (u32, 1 to 8192), byte offset (i64,
//     a multiple of 8192), the committed bytes, CRC-32 of file, length, offset, the bytes and the
//     salt (u32).
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "database/FileIo.h"

class CvBaseJournal : public CvFileIo {
public:
    static constexpr int kFiles = 4;
    static constexpr int64_t kBlockBytes = 8192;

    // `inner`: the layer every call goes on to; `paths`: the resolved paths of the base files in
    // the order .GDH .GDD .GDN .GDI; `journal`: the journal's path.
    CvBaseJournal(CvFileIo& inner, const std::array<std::string, kFiles>& paths, std::string journal);
    ~CvBaseJournal() override;
    CvBaseJournal(const CvBaseJournal&) = delete;
    CvBaseJournal& operator=(const CvBaseJournal&) = delete;

    // --- Recovery, before the base files are opened
    // Rolls a hot journal back: every entry with a good checksum written back, each file cut to
    // its committed size and synced, the journal deleted and the folder synced. A journal whose
    // header is not whole was made before any base byte changed: it is only deleted. The caller
    // holds the base's exclusive lock. 0 nothing to do, 1 rolled back, -1 failed (journal kept).
    static int Recover(CvFileIo& io, const std::array<std::string, kFiles>& paths, const std::string& journal);
    // Whether a journal file exists (or cannot be told apart from one that does).
    static bool Exists(CvFileIo& io, const std::string& journal);

    // --- Commit
    // Ends the commit interval: the caller has written and synced the four files; the journal
    // is deleted and the folder synced, the sizes of the files become the committed sizes. False
    // when a call failed (the journal may then remain: the next open rolls back).
    bool Commit();
    // True once a call of the journal or a write of a base file failed: every later write of a
    // base file is refused.
    bool Failed() const { return m_failed; }
    // Bytes written to base files and to the journal since the layer was made (for figures).
    int64_t BaseBytesWritten() const { return m_baseBytes; }
    int64_t JournalBytesWritten() const { return m_journalBytes; }

    // --- The file layer
    int Open(const std::string& path, int flags) override;
    int64_t Read(int fd, void* data, size_t size, int64_t offset) override;
    bool Write(int fd, const void* data, size_t size, int64_t offset) override;
    bool WritePieces(int fd, const Piece* pieces, size_t count, int64_t offset) override;
    int64_t Size(int fd) override;
    bool Truncate(int fd, int64_t size) override;
    bool Sync(int fd) override;
    bool Lock(int fd, bool exclusive) override;
    bool Close(int fd) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool List(const std::string& folder, std::vector<std::string>& names) override;

private:
    int FileOf(int fd) const;
    bool Start();
    bool Save(int file, int fd, int64_t from, int64_t to);
    bool Refuse();

    CvFileIo& m_inner;
    std::array<std::string, kFiles> m_paths;
    std::string m_journal;
    std::array<int, kFiles> m_fd{-1, -1, -1, -1};
    std::array<int64_t, kFiles> m_committed{-1, -1, -1, -1};  // -1: not known yet
    std::array<std::set<int64_t>, kFiles> m_saved;            // blocks saved this interval
    int m_journalFd = -1;
    int64_t m_journalEnd = 0;
    uint32_t m_salt = 0;
    bool m_failed = false;
    int64_t m_baseBytes = 0;
    int64_t m_journalBytes = 0;
};

// CRC-32 (the polynomial of zlib and PNG) of `size` bytes, continuing from `crc` (0 to start).
uint32_t Crc32(const void* data, size_t size, uint32_t crc = 0);
