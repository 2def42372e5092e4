#include "platform/LineReader.h"

#include "platform/BoundedRead.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vx {

namespace {

// Bytes given back to the system at a time: small against a file, large against a system call.
constexpr size_t kReleaseStep = size_t(1) << 20;

size_t PageSize() {
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<size_t>(page) : 4096;
}

}  // namespace

CLineReader::~CLineReader() { Close(); }

void CLineReader::Close() {
    if (m_data) ::munmap(const_cast<char*>(m_data), m_size);
    m_data = nullptr;
    m_size = m_pos = m_released = 0;
    m_open = m_decided = m_cp1252 = false;
}

bool CLineReader::Open(const std::string& path) {
    Close();
    // O_NONBLOCK: opening a pipe without a writer would wait for one (it is refused below).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    // Only an ordinary file of at most a command file's bound.
    std::uint64_t size = 0;
    if (CheckFileToRead(fd, kMaxCommandFileBytes, &size) != FileRefusal::kNone) {
        ::close(fd);
        return false;
    }
    if (size > 0) {
        void* map = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map == MAP_FAILED) {
            ::close(fd);
            return false;
        }
        m_data = static_cast<const char*>(map);
        m_size = static_cast<size_t>(size);
        ::madvise(map, m_size, MADV_SEQUENTIAL);
    }
    ::close(fd);  // the mapping keeps the file
    m_open = true;
    if (m_size >= 3 && std::memcmp(m_data, "\xEF\xBB\xBF", 3) == 0) m_pos = 3;
    return true;
}

void CLineReader::Decide(size_t from) {
    // Every byte before `from` is ASCII, so the file is UTF-8 when the rest is. The rest is
    // checked a slice at a time, each given back before the next, so that the check never holds
    // more of the file than one slice.
    bool valid = true;
    for (size_t at = from; at < m_size && valid;) {
        size_t to = std::min(m_size, at + kReleaseStep);
        // A slice ends before a character whose bytes would run past it.
        if (to < m_size) {
            size_t back = to;
            while (back > at && to - back < 4 && (static_cast<unsigned char>(m_data[back]) & 0xC0) == 0x80) --back;
            if (back > at) to = back;
        }
        valid = IsValidUtf8Bytes(std::string_view(m_data + at, to - at));
        ReleaseBehind(to);
        at = to;
    }
    m_cp1252 = !valid;
    m_decided = true;
    m_released = std::min(m_released, from / PageSize() * PageSize());
}

void CLineReader::ReleaseBehind(size_t upTo) {
    // Most calls (one per line) are within a step of the last release: no system call for them.
    if (upTo - m_released < kReleaseStep) return;
    const size_t page = PageSize();
    const size_t end = upTo / page * page;
    if (end <= m_released || end - m_released < kReleaseStep) return;
    // The pages are the file's: given back, they are read again from the file should they be used.
    ::madvise(const_cast<char*>(m_data) + m_released, end - m_released, MADV_DONTNEED);
    m_released = end;
}

namespace {

// The first '\n' or '\r' in [p, end), or end; `high` gathers the bytes passed (their top bits).
// Eight bytes at a time while none of them ends the line: a byte b is '\n' or '\r' when b ^ '\n'
// or b ^ '\r' is zero, which the borrow test below finds (it may also flag a byte after a zero
// one, never a word without one); the rest byte by byte.
const char* LineEnd(const char* p, const char* end, unsigned char& high) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    std::uint64_t highs = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t lf = w ^ (kOnes * '\n'), cr = w ^ (kOnes * '\r');
        if ((((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs) break;
        highs |= w;
    }
    if (highs & kHighs) high |= 0x80;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '\n' || c == '\r') break;
        high |= static_cast<unsigned char>(c);
    }
    return p;
}

}  // namespace

bool CLineReader::Next(std::string& line, size_t most) {
    line.clear();
    if (!m_open || m_pos >= m_size) return false;
    const char* begin = m_data + m_pos;
    const char* end = m_data + m_size;
    unsigned char high = 0;
    // The part of the line that is handed out; the rest of a longer line is passed over a slice
    // at a time, each slice given back to the system before the next, so that a line of any
    // length costs `most` bytes and one slice.
    const size_t kept = std::min(static_cast<size_t>(end - begin), most);
    const char* p = LineEnd(begin, begin + kept, high);
    const char* const keptEnd = p;
    while (p < end && *p != '\n' && *p != '\r') {
        const char* slice = std::min(end, p + kReleaseStep);
        p = LineEnd(p, slice, high);
        ReleaseBehind(static_cast<size_t>(p - m_data));
    }
    if (!m_decided && (high & 0x80)) Decide(m_pos);
    const std::string_view bytes(begin, static_cast<size_t>(keptEnd - begin));
    if (m_cp1252) AppendCp1252AsUtf8(line, bytes);
    else line.assign(bytes);
    if (p < end) {
        if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
        ++p;
    }
    m_pos = static_cast<size_t>(p - m_data);
    ReleaseBehind(m_pos);
    return true;
}

}  // namespace vx
