// The rollback journal of a base.
//
// Write order within one commit interval (each step done by the function named):
// 1. Before the first write or truncation of a base file the journal is made with the four
//    committed sizes and a fresh salt, synced, and the folder synced (Start).
// 2. Before a write reaches bytes below a file's committed size, every 8192-byte block it touches
//    that was not saved in this interval is appended with its committed bytes, and the journal is
//    synced; only then is the write passed on (Write, Save). Growth past the committed size needs
//    no entry: the rollback cuts it off.
// 3. A truncation first saves every block of the file not saved yet (Truncate).
// 4. The handle writes its dirty blocks and syncs the four files; then the journal is deleted and
//    the folder synced (Commit). That deletion is the commit point.
// 5. Any failure of a journal call or a base write leaves the layer refusing every later base
//    write (Refuse): the journal then stays for the next open to roll back (Recover).
#include "database/BaseJournal.h"
#include "database/BaseDigest.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr char kMagic[8] = {'V', 'X', 'G', 'D', 'J', '0', '0', '1'};
constexpr size_t kHeaderBytes = 52;
constexpr size_t kEntryHead = 16;  // file, length, offset
constexpr int64_t kMaxJournalBytes = int64_t(1) << 40;

const uint32_t* CrcTable() {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table.data();
}

void Put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void Put64(std::vector<unsigned char>& out, int64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(static_cast<uint64_t>(v) >> (8 * i)));
}

uint32_t Get32(const unsigned char* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

int64_t Get64(const unsigned char* at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
    return static_cast<int64_t>(v);
}

uint32_t EntryCrc(const unsigned char* head, const unsigned char* bytes, size_t length, uint32_t salt) {
    unsigned char s[4];
    for (int i = 0; i < 4; ++i) s[i] = static_cast<unsigned char>(salt >> (8 * i));
    uint32_t crc = Crc32(head, kEntryHead);
    crc = Crc32(bytes, length, crc);
    return Crc32(s, 4, crc);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool SyncFolder(CvFileIo& io, const std::string& path) {
    int fd = io.Open(FolderOf(path), CvFileIo::kReadOnly);
    if (fd < 0) return false;
    bool ok = io.Sync(fd);
    return io.Close(fd) && ok;
}

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Reads the whole journal; false when it cannot be read.
bool ReadAll(CvFileIo& io, int fd, std::vector<unsigned char>& bytes) {
    int64_t size = io.Size(fd);
    if (size < 0 || size > kMaxJournalBytes) return false;
    bytes.resize(static_cast<size_t>(size));
    int64_t got = bytes.empty() ? 0 : io.Read(fd, bytes.data(), bytes.size(), 0);
    if (got < 0) return false;
    bytes.resize(static_cast<size_t>(got));
    return true;
}

}  // namespace

uint32_t Crc32(const void* data, size_t size, uint32_t crc) {
    const uint32_t* table = CrcTable();
    const auto* p = static_cast<const unsigned char*>(data);
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

CvBaseJournal::CvBaseJournal(CvFileIo& inner, const std::array<std::string, kFiles>& paths, std::string journal)
    : m_inner(inner), m_paths(paths), m_journal(std::move(journal)) {}

CvBaseJournal::~CvBaseJournal() {
    if (m_journalFd >= 0) m_inner.Close(m_journalFd);
}

bool CvBaseJournal::Exists(CvFileIo& io, const std::string& journal) {
    int fd = io.Open(journal, kReadOnly);
    if (fd < 0) return errno != ENOENT;
    io.Close(fd);
    return true;
}

int CvBaseJournal::Recover(CvFileIo& io, const std::array<std::string, kFiles>& paths, const std::string& journal) {
    int jfd = io.Open(journal, kReadOnly);
    if (jfd < 0) return errno == ENOENT ? 0 : -1;
    std::vector<unsigned char> j;
    bool read = ReadAll(io, jfd, j);
    io.Close(jfd);
    if (!read) return -1;
    bool whole = j.size() >= kHeaderBytes && std::memcmp(j.data(), kMagic, 8) == 0 &&
                 Get32(j.data() + 48) == Crc32(j.data(), 48);
    if (!whole) return io.Remove(journal) && SyncFolder(io, journal) ? 1 : -1;
    const uint32_t salt = Get32(j.data() + 8);
    std::array<int64_t, kFiles> committed{};
    for (int f = 0; f < kFiles; ++f) committed[static_cast<size_t>(f)] = Get64(j.data() + 16 + 8 * f);

    std::array<int, kFiles> fd{-1, -1, -1, -1};
    auto closeAll = [&] {
        for (int& d : fd)
            if (d >= 0) io.Close(d), d = -1;
    };
    for (int f = 0; f < kFiles; ++f) {
        if (committed[static_cast<size_t>(f)] < 0) continue;
        fd[static_cast<size_t>(f)] = io.Open(paths[static_cast<size_t>(f)], kReadWrite | kCreate);
        if (fd[static_cast<size_t>(f)] < 0) {
            closeAll();
            return -1;
        }
    }
    // Entries up to the first one whose fields cannot be an entry: a torn tail ends the list.
    size_t at = kHeaderBytes;
    while (at + kEntryHead + 4 <= j.size()) {
        const unsigned char* head = j.data() + at;
        uint32_t file = Get32(head), length = Get32(head + 4);
        int64_t offset = Get64(head + 8);
        if (file >= kFiles || length == 0 || length > kBlockBytes || offset < 0 || offset % kBlockBytes != 0 ||
            at + kEntryHead + length + 4 > j.size())
            break;
        const unsigned char* bytes = head + kEntryHead;
        bool good = Get32(bytes + length) == EntryCrc(head, bytes, length, salt) &&
                    offset + int64_t(length) <= committed[file] && fd[file] >= 0;
        if (good && !io.Write(fd[file], bytes, length, offset)) {
            closeAll();
            return -1;
        }
        at += kEntryHead + length + 4;
    }
    bool ok = true;
    for (int f = 0; f < kFiles; ++f) {
        int d = fd[static_cast<size_t>(f)];
        if (d < 0) continue;
        ok = ok && io.Truncate(d, committed[static_cast<size_t>(f)]) && io.Sync(d);
    }
    for (int& d : fd)
        if (d >= 0 && !io.Close(d)) ok = false;
    if (!ok) return -1;
    return io.Remove(journal) && SyncFolder(io, journal) ? 1 : -1;
}

int CvBaseJournal::FileOf(int fd) const {
    if (fd < 0) return -1;
    for (int f = 0; f < kFiles; ++f)
        if (m_fd[static_cast<size_t>(f)] == fd) return f;
    return -1;
}

bool CvBaseJournal::Refuse() {
    m_failed = true;
    errno = EIO;
    return false;
}

bool CvBaseJournal::Start() {
    if (m_journalFd >= 0) return true;
    // The first byte changed in place makes the save's digest untrue: it goes first, and the
    // folder sync below makes its removal last (database/BaseDigest.h, rule 2).
    m_inner.Remove(base_digest::PathOf(m_paths[0]));
    for (int f = 0; f < kFiles; ++f) {
        int64_t& size = m_committed[static_cast<size_t>(f)];
        if (size >= 0) continue;
        // A file not opened in this interval: its size on the disk is committed.
        int fd = m_inner.Open(m_paths[static_cast<size_t>(f)], kReadOnly);
        size = fd >= 0 ? m_inner.Size(fd) : 0;
        if (fd >= 0) m_inner.Close(fd);
        if (size < 0) return false;
    }
    m_salt = static_cast<uint32_t>(std::random_device{}());
    std::vector<unsigned char> h(kMagic, kMagic + 8);
    Put32(h, m_salt);
    Put32(h, 0);
    for (int64_t size : m_committed) Put64(h, size);
    Put32(h, Crc32(h.data(), h.size()));
    int fd = m_inner.Open(m_journal, kReadWrite | kCreate);
    if (fd < 0) return false;
    m_journalFd = fd;
    if (!m_inner.Truncate(fd, 0) || !m_inner.Write(fd, h.data(), h.size(), 0) || !m_inner.Sync(fd) ||
        !SyncFolder(m_inner, m_journal))
        return false;
    m_journalEnd = static_cast<int64_t>(h.size());
    m_journalBytes += m_journalEnd;
    return true;
}

// Saves the committed bytes of the blocks of `file` that [from, to) touches and that were not
// saved in this interval, and syncs the journal when it appended anything.
bool CvBaseJournal::Save(int file, int fd, int64_t from, int64_t to) {
    if (!Start()) return false;
    const int64_t committed = m_committed[static_cast<size_t>(file)];
    std::set<int64_t>& saved = m_saved[static_cast<size_t>(file)];
    std::vector<unsigned char> entries, block(static_cast<size_t>(kBlockBytes));
    std::vector<int64_t> added;
    for (int64_t b = from / kBlockBytes; b * kBlockBytes < std::min(to, committed); ++b) {
        if (saved.count(b)) continue;
        const int64_t offset = b * kBlockBytes;
        const auto length = static_cast<uint32_t>(std::min(kBlockBytes, committed - offset));
        int64_t got = m_inner.Read(fd, block.data(), length, offset);
        if (got < 0) return false;
        // Bytes the file no longer has (it was cut outside this layer) read as zeros.
        std::fill(block.begin() + got, block.begin() + length, 0);
        size_t start = entries.size();
        Put32(entries, static_cast<uint32_t>(file));
        Put32(entries, length);
        Put64(entries, offset);
        entries.insert(entries.end(), block.begin(), block.begin() + length);
        Put32(entries, EntryCrc(entries.data() + start, entries.data() + start + kEntryHead, length, m_salt));
        added.push_back(b);
    }
    if (added.empty()) return true;
    if (!m_inner.Write(m_journalFd, entries.data(), entries.size(), m_journalEnd) || !m_inner.Sync(m_journalFd))
        return false;
    m_journalEnd += static_cast<int64_t>(entries.size());
    m_journalBytes += static_cast<int64_t>(entries.size());
    saved.insert(added.begin(), added.end());
    return true;
}

bool CvBaseJournal::Commit() {
    if (m_failed) return Refuse();
    if (m_journalFd >= 0) {
        bool closed = m_inner.Close(m_journalFd);
        m_journalFd = -1;
        if (!closed || !m_inner.Remove(m_journal) || !SyncFolder(m_inner, m_journal)) return Refuse();
    }
    for (int f = 0; f < kFiles; ++f) {
        int fd = m_fd[static_cast<size_t>(f)];
        m_committed[static_cast<size_t>(f)] = fd >= 0 ? m_inner.Size(fd) : -1;
        m_saved[static_cast<size_t>(f)].clear();
    }
    return true;
}

int CvBaseJournal::Open(const std::string& path, int flags) {
    int fd = m_inner.Open(path, flags);
    if (fd < 0) return fd;
    const std::string lower = Lower(path);
    for (int f = 0; f < kFiles; ++f) {
        if (Lower(m_paths[static_cast<size_t>(f)]) != lower) continue;
        m_fd[static_cast<size_t>(f)] = fd;
        // A file first opened in this interval: its size is committed (a later re-opening in
        // the same interval keeps the size it had when the interval began).
        if (m_committed[static_cast<size_t>(f)] < 0 && m_journalFd < 0) {
            int64_t size = m_inner.Size(fd);
            m_committed[static_cast<size_t>(f)] = size;
        }
        break;
    }
    return fd;
}

int64_t CvBaseJournal::Read(int fd, void* data, size_t size, int64_t offset) {
    return m_inner.Read(fd, data, size, offset);
}

bool CvBaseJournal::Write(int fd, const void* data, size_t size, int64_t offset) {
    const Piece whole{data, size};
    return WritePieces(fd, &whole, 1, offset);
}

// One piece goes on as the Write it is, so that the layer below sees the calls it saw before.
bool CvBaseJournal::WritePieces(int fd, const Piece* pieces, size_t count, int64_t offset) {
    const auto pass = [&] {
        return count == 1 ? m_inner.Write(fd, pieces[0].data, pieces[0].size, offset)
                          : m_inner.WritePieces(fd, pieces, count, offset);
    };
    const int file = FileOf(fd);
    if (file < 0) return pass();
    if (m_failed) return Refuse();
    size_t size = 0;
    for (size_t i = 0; i < count; ++i) size += pieces[i].size;
    if (!Save(file, fd, offset, offset + static_cast<int64_t>(size))) return Refuse();
    if (!pass()) return Refuse();
    m_baseBytes += static_cast<int64_t>(size);
    return true;
}

int64_t CvBaseJournal::Size(int fd) { return m_inner.Size(fd); }

bool CvBaseJournal::Truncate(int fd, int64_t size) {
    const int file = FileOf(fd);
    if (file < 0) return m_inner.Truncate(fd, size);
    if (m_failed) return Refuse();
    if (!Save(file, fd, size / kBlockBytes * kBlockBytes, m_committed[static_cast<size_t>(file)] + 1)) return Refuse();
    return m_inner.Truncate(fd, size) || Refuse();
}

bool CvBaseJournal::Sync(int fd) {
    if (m_inner.Sync(fd)) return true;
    if (FileOf(fd) >= 0) m_failed = true;
    return false;
}

bool CvBaseJournal::Lock(int fd, bool exclusive) { return m_inner.Lock(fd, exclusive); }

bool CvBaseJournal::Close(int fd) {
    const int file = FileOf(fd);
    if (file >= 0) m_fd[static_cast<size_t>(file)] = -1;
    return m_inner.Close(fd);
}

bool CvBaseJournal::Remove(const std::string& path) { return m_inner.Remove(path); }

bool CvBaseJournal::Rename(const std::string& from, const std::string& to) { return m_inner.Rename(from, to); }

bool CvBaseJournal::List(const std::string& folder, std::vector<std::string>& names) {
    return m_inner.List(folder, names);
}
