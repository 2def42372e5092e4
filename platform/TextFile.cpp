#include "platform/TextFile.h"

#include "platform/BoundedRead.h"
#include "platform/LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <fstream>
#include <sstream>

namespace vx {

bool IsValidUtf8(const std::string& bytes) { return IsValidUtf8Bytes(bytes); }

bool IsValidUtf8Bytes(std::string_view s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        // Eight ASCII bytes at a time: a document's lines are all ASCII but for names.
        if (n - i >= 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            if ((w & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len;
        unsigned cp;
        if (c < 0x80) { ++i; continue; }
        else if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
        else return false;
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendCp1252AsUtf8(std::string& out, std::string_view bytes) {
    // Code points of 0x80..0x9F in Windows-1252; the five undefined bytes map to themselves.
    static const unsigned high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    for (unsigned char c : bytes) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0xA0) AppendUtf8(out, high[c - 0x80]);
        else AppendUtf8(out, c);
    }
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    AppendCp1252AsUtf8(out, bytes);
    return out;
}

bool ReadTextFile(const std::string& path, std::string& text) {
    // A text a user names may be a device or grow without end: read with the bound of a command
    // file, and only an ordinary file.
    std::string bytes;
    if (ReadBoundedFile(path, kMaxCommandFileBytes, bytes) != FileRefusal::kNone) return false;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    text = IsValidUtf8(bytes) ? std::move(bytes) : Cp1252ToUtf8(bytes);
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    lines = SplitLines(text);
    return true;
}

std::string ToCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

bool WriteTextFile(const std::string& path, const std::string& text, bool append) {
    CFileReplacement file;
    file.SetSync(!append);
    if (!file.Open(path, append)) return false;
    file.Write(text);
    const bool written = file.Commit();
    // The reason stays for the caller (errno), as the stream writer this replaced gave it.
    return written;
}

namespace {

// Writes all of `text` to the descriptor; false with errno set on a short write.
bool WriteAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The folder of a path, "." for a bare file name.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

namespace {

// The buffer a replacement file is written through; a write is flushed once it holds this much.
constexpr size_t kReplaceBuffer = 1 << 16;
// How much is written between two starts of the disk's writing (CFileReplacement::Send).
constexpr size_t kWriteAhead = size_t{8} << 20;
// A file that has reached kWriteAhead goes on through a write-behind thread, in pieces of this
// much, with at most kBehindQueue bytes handed over and not yet written.
constexpr size_t kBehindPiece = size_t{1} << 20;
constexpr size_t kBehindQueue = size_t{8} << 20;

// Sets the disk writing what the file holds so far: a hint, a failure changes nothing.
void StartWriting(int fd) {
#ifdef __linux__
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

}  // namespace

// The kernel's copy of a large file's text into its pages costs about as much as making a
// listing's text: on a thread of its own it runs while the next text is made. The pieces reach
// the file in the order they were handed over; the first failure stops the writing and is
// reported by the next Send, Drain or Ok.
struct CFileReplacement::WriteBehind {
    std::mutex mutex;
    std::condition_variable work, room;
    std::deque<std::string> queue;
    std::vector<std::string> spare;  // emptied pieces, their memory kept for the next
    size_t queued = 0;               // bytes handed over and not yet written
    bool stop = false;
    int error = 0;
    std::atomic<int> failed{0};  // `error`, readable without the lock
    std::string pending;         // text gathered for the next piece
    std::thread thread;

    void Run(int fd, bool sync) {
        size_t unsynced = 0;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            work.wait(lock, [&] { return stop || !queue.empty(); });
            if (queue.empty()) return;
            std::string piece = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            int err = 0;
            if (failed.load(std::memory_order_relaxed) == 0) {
                if (!WriteAll(fd, piece)) {
                    err = errno;
                } else if (sync && (unsynced += piece.size()) >= kWriteAhead) {
                    unsynced = 0;
                    StartWriting(fd);
                }
            }
            lock.lock();
            queued -= piece.size();
            if (err != 0 && error == 0) {
                error = err;
                failed.store(err, std::memory_order_relaxed);
            }
            piece.clear();
            if (spare.size() < 2) spare.push_back(std::move(piece));
            room.notify_all();
        }
    }

    // Hands `pending` over, waiting while too much is queued.
    void Hand() {
        if (pending.empty()) return;
        std::unique_lock<std::mutex> lock(mutex);
        room.wait(lock, [&] { return queued + pending.size() <= kBehindQueue || queued == 0; });
        queued += pending.size();
        queue.push_back(std::move(pending));
        if (!spare.empty()) {
            pending = std::move(spare.back());
            spare.pop_back();
        } else {
            pending = std::string();
            pending.reserve(kBehindPiece + kReplaceBuffer);
        }
        work.notify_one();
    }
};

CFileReplacement::CFileReplacement() = default;
CFileReplacement::~CFileReplacement() { Abandon(); }

bool CFileReplacement::Open(const std::string& path, bool append, std::string* why) {
    Abandon();
    m_path = path;
    m_temp = path + ".tmp";
    m_error = 0;
    m_last = 0;
    m_inPlace = false;
    m_oldSize = 0;
    m_buffer.clear();
    m_unsynced = 0;
    m_sent = 0;
    // Renamed over a device or a pipe, the temporary would take its place (as root, /dev/null's);
    // opened, a pipe without a reader would never answer. Neither is a file to replace.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        errno = S_ISDIR(target.st_mode) ? EISDIR : EINVAL;
        if (why) *why = S_ISDIR(target.st_mode) ? "it is a folder" : "it is not an ordinary file";
        return false;
    }
    m_buffer.reserve(kReplaceBuffer + kReplaceBuffer / 8);
    ::unlink(m_temp.c_str());  // a stale temporary of an earlier run that did not finish
    if (append && OpenAtEnd()) return true;
    m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    if (append) {
        // The old content is copied in the kernel where the file system can, else through a
        // buffer; a file that is not there yet is empty. O_NONBLOCK: a pipe put in the file's place
        // since the check above would wait for a writer.
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (in >= 0) {
            for (;;) {
                const ssize_t n = ::copy_file_range(in, nullptr, m_fd, nullptr, size_t{1} << 30, 0);
                if (n > 0) continue;
                if (n < 0 && errno == EINTR) continue;
                // Not offered between these files: the rest goes through the buffer below.
                if (n < 0 && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP ||
                              errno == EBADF))
                    break;
                if (n < 0) m_error = errno;
                break;
            }
            char block[kReplaceBuffer];
            while (m_error == 0) {
                const ssize_t n = ::read(in, block, sizeof block);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) m_error = errno;
                if (n <= 0) break;
                if (!WriteAll(m_fd, std::string_view(block, static_cast<size_t>(n)))) {
                    m_error = errno;
                    break;
                }
            }
            ::close(in);
        }
        if (m_error != 0) {
            if (why) *why = std::strerror(m_error);
            Abandon();
            return false;
        }
    }
    return true;
}

// An append to an ordinary file opens it at its end and notes its length; false where the file is
// not there, is no ordinary file or cannot be opened for writing (a listing without write
// permission in a folder with it), which the temporary then serves as it always did.
bool CFileReplacement::OpenAtEnd() {
    struct stat before {};
    if (::lstat(m_path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return false;
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_oldSize = now.st_size;
    m_inPlace = true;
    return true;
}

// An append in place cut back to the file's old length and closed; true when the cut took.
bool CFileReplacement::CutBack() {
    const bool cut = ::ftruncate(m_fd, m_oldSize) == 0 && ::fsync(m_fd) == 0;
    ::close(m_fd);
    m_fd = -1;
    m_inPlace = false;
    return cut;
}

void CFileReplacement::Write(std::string_view text) {
    if (m_fd < 0 || m_error != 0) return;
    if (!m_crLf && m_buffer.size() + text.size() > kReplaceBuffer) {
        // A long text goes out as it stands rather than through the buffer.
        if (Flush()) Send(text);
    } else if (!m_crLf) {
        m_buffer.append(text);
    } else {
        // memchr finds the line ends: a listing's lines mostly end in "\r\n" already.
        const char* const first = text.data();
        const auto next = [&](const char* from) {
            return static_cast<const char*>(std::memchr(from, '\n', text.size() - static_cast<size_t>(from - first)));
        };
        const auto bare = [&](const char* nl) { return (nl > first ? nl[-1] : m_last) != '\r'; };
        const char* nl = text.empty() ? nullptr : next(first);
        while (nl && !bare(nl)) nl = next(nl + 1);
        if (!nl && m_buffer.size() + text.size() > kReplaceBuffer) {
            // A long text with every line end whole goes out as it stands, not through the buffer.
            if (Flush()) Send(text);
        } else {
            size_t from = 0;
            for (; nl; nl = next(nl + 1)) {
                if (!bare(nl)) continue;
                const size_t i = static_cast<size_t>(nl - first);
                m_buffer.append(text.substr(from, i - from));
                m_buffer += '\r';
                from = i;
            }
            m_buffer.append(text.substr(from));
        }
    }
    if (!text.empty()) m_last = text.back();
    if (m_buffer.size() >= kReplaceBuffer) Flush();
}

bool CFileReplacement::Flush() {
    Send(m_buffer);
    m_buffer.clear();
    return m_error == 0;
}

// The disk is set writing what the file holds so far once kWriteAhead bytes are written since
// the last time: it then writes while the rest of the text is still being made, instead of all of
// it in Commit's flush. Only a start: Commit's fsync still waits for every byte.
void CFileReplacement::Send(std::string_view text) {
    if (m_error != 0 || text.empty()) return;
    if (m_behind) {
        if (const int failed = m_behind->failed.load(std::memory_order_relaxed); failed != 0) {
            m_error = failed;
            return;
        }
        // A long text goes over a piece at a time: no more than a piece is copied ahead.
        while (!text.empty()) {
            const size_t take = std::min(text.size(), kBehindPiece - std::min(kBehindPiece, m_behind->pending.size()));
            m_behind->pending.append(text.substr(0, take));
            text.remove_prefix(take);
            if (m_behind->pending.size() >= kBehindPiece) m_behind->Hand();
        }
        return;
    }
    if (!WriteAll(m_fd, text)) {
        m_error = errno;
        return;
    }
    m_unsynced += text.size();
    m_sent += text.size();
    if (m_sent >= kWriteAhead) {
        // A large file: the rest goes through the write-behind thread.
        m_behind = std::make_unique<WriteBehind>();
        m_behind->pending.reserve(kBehindPiece + kReplaceBuffer);
        m_behind->thread = std::thread(&WriteBehind::Run, m_behind.get(), m_fd, m_sync);
    }
    if (!m_sync || m_unsynced < kWriteAhead) return;
    m_unsynced = 0;
    StartWriting(m_fd);
}

// Waits until every piece handed to the write-behind thread is written and ends the thread;
// false with m_error set when a write failed.
bool CFileReplacement::Drain() {
    if (!m_behind) return m_error == 0;
    m_behind->Hand();
    {
        std::unique_lock<std::mutex> lock(m_behind->mutex);
        m_behind->room.wait(lock, [&] { return m_behind->queued == 0; });
        if (m_behind->error != 0 && m_error == 0) m_error = m_behind->error;
    }
    StopBehind();
    return m_error == 0;
}

// Ends the write-behind thread; what it was not given yet is not written.
void CFileReplacement::StopBehind() {
    if (!m_behind) return;
    {
        std::lock_guard<std::mutex> lock(m_behind->mutex);
        m_behind->stop = true;
        m_behind->queue.clear();
        m_behind->work.notify_one();
    }
    m_behind->thread.join();
    m_behind.reset();
}

bool CFileReplacement::Ok() const {
    return m_fd >= 0 && m_error == 0 && !(m_behind && m_behind->failed.load(std::memory_order_relaxed) != 0);
}

bool CFileReplacement::Commit(std::string* why) {
    if (m_fd < 0) {
        if (why) *why = std::strerror(EBADF);
        return false;
    }
    // The write-behind thread ends here whatever failed: nothing may write once the file is cut
    // back or closed.
    const bool flushed = Flush();
    const bool drained = Drain();
    bool ok = flushed && drained && (!m_sync || ::fsync(m_fd) == 0);
    int error = ok ? 0 : (m_error != 0 ? m_error : errno);
    if (m_inPlace) {
        m_buffer.clear();
        if (ok) {
            m_inPlace = false;
            if (::close(m_fd) == 0) {
                m_fd = -1;
                if (why) why->clear();
                return true;
            }
            // The close's report comes too late to cut back: the text may be only partly there.
            const int error = errno;
            m_fd = -1;
            if (why) *why = std::strerror(error);
            errno = error;
            return false;
        }
        const bool cut = CutBack();
        if (why)
            *why =
                std::string(std::strerror(error)) + (cut ? "" : "; the file could not be cut back to its old length");
        errno = error;
        return false;
    }
    if (::close(m_fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    m_fd = -1;
    if (ok && ::rename(m_temp.c_str(), m_path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(m_temp.c_str());
        if (why) *why = std::strerror(error);
        errno = error;
        return false;
    }
    // The rename itself is on disk only once the folder is.
    const int dir = m_sync ? ::open(FolderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (why) why->clear();
    return true;
}

void CFileReplacement::Abandon() {
    StopBehind();
    if (m_fd < 0) return;
    if (m_inPlace) {
        CutBack();
        m_buffer.clear();
        return;
    }
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temp.c_str());
    m_buffer.clear();
}

bool ReplaceTextFile(const std::string& path, const std::string& text, bool append, std::string* why) {
    CFileReplacement file;
    if (!file.Open(path, append, why)) return false;
    file.Write(text);
    return file.Commit(why);
}

CTextFile::~CTextFile() { Close(); }

bool CTextFile::Open(const std::string& path, int mode) {
    Close();
    m_path = path;
    if (mode & modeRead) {
        std::string text;
        if (!ReadTextFile(path, text)) return false;
        m_lines = SplitLines(text);
        m_next = 0;
        m_reading = true;
        return true;
    }
    FILE* f = std::fopen(path.c_str(), (mode & modeAppend) ? "ab" : "wb");
    if (!f) return false;
    m_out = f;
    return true;
}

void CTextFile::Close() {
    if (m_out) std::fclose(static_cast<FILE*>(m_out));
    m_out = nullptr;
    m_reading = false;
    m_lines.clear();
    m_next = 0;
}

bool CTextFile::IsOpen() const { return m_out != nullptr || m_reading; }

bool CTextFile::ReadString(std::string& line) {
    if (!m_reading || m_next >= m_lines.size()) return false;
    line = m_lines[m_next++];
    return true;
}

bool CTextFile::WriteString(const std::string& text) {
    if (!m_out) return false;
    return std::fwrite(text.data(), 1, text.size(), static_cast<FILE*>(m_out)) == text.size();
}

void CTextFile::Flush() {
    if (m_out) std::fflush(static_cast<FILE*>(m_out));
}

bool ReplaceFileBeside(const std::string& beside, const std::string& name, const std::string& text, std::string* why) {
    auto refuse = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return refuse("\"" + name + "\" is no plain file name");
    const size_t slash = beside.find_last_of('/');
    if (beside.empty() || slash + 1 == beside.size()) return refuse("there is no project to write beside");
    return ReplaceTextFile(PathBeside(beside, name), text, false, why);
}

std::string PathBeside(const std::string& beside, const std::string& name) {
    const size_t slash = beside.find_last_of('/');
    return (slash == std::string::npos ? std::string() : beside.substr(0, slash + 1)) + name;
}

}  // namespace vx
