#pragma once
// Text files as the system reads and writes them. Readers accept "\r\n" and "\n" alike;
// text is UTF-8 in memory, and a file that is not valid UTF-8 is taken as Windows-1252.
#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextSink.h"

namespace vx {

// True when the bytes are valid UTF-8.
bool IsValidUtf8(const std::string& bytes);
// Converts Windows-1252 bytes to UTF-8.
std::string Cp1252ToUtf8(const std::string& bytes);

// Reads a whole file as UTF-8 text (converted from Windows-1252 when needed); line ends are kept.
bool ReadTextFile(const std::string& path, std::string& text);
// Splits text into lines without their ends; "\r\n", "\n" and a lone "\r" all end a line.
std::vector<std::string> SplitLines(const std::string& text);
// Reads a file's lines (see SplitLines).
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// Turns every line end into "\r\n".
std::string ToCrLf(const std::string& text);
// Writes text as it stands (callers give "\r\n" where the file wants it): the file is replaced
// whole or not at all (ReplaceTextFile). With `append` the text is added at the file's end, each
// write checked and a failed one cut back off, so the file holds its old content and none of the
// text; an append is not flushed to the disk (a log written message by message, the error file).
// False, with errno set, when the file is not written.
bool WriteTextFile(const std::string& path, const std::string& text, bool append = false);
// Replaces the file at `path` by `text`, whole or not at all: the text goes to "<path>.tmp" (a
// stale temporary that a killed or size-limited run left behind is removed first), is flushed to
// disk together with its folder, and is renamed over `path`. A `path` that stands for something
// other than an ordinary file (a device, a pipe, a socket or a folder, itself or through a link)
// is refused: "it is not an ordinary file". With `append` the file ends up holding
// its old content followed by `text` (see CFileReplacement for how). False and the reason in `why`
// when a step fails; `path` then keeps its old content and no temporary is left.
bool ReplaceTextFile(const std::string& path, const std::string& text, bool append = false, std::string* why = nullptr);
// Replaces the file `name` in the folder of the file `beside` (a project's document) by `text`,
// as ReplaceTextFile does. `name` is a plain file name: one that is empty, names a folder ("."
// or ".."), or holds a folder separator is refused, so that no caller can send the text
// elsewhere; so is a `beside` without a folder-free file name of its own. False and the reason in
// `why` when the file is refused or not written.
bool ReplaceFileBeside(const std::string& beside, const std::string& name, const std::string& text,
                       std::string* why = nullptr);
// The path of the file `name` in the folder of the file `beside`, as ReplaceFileBeside writes it.
std::string PathBeside(const std::string& beside, const std::string& name);

// A file replaced whole or not at all, written as a stream: the text goes through one buffer into
// "<path>.tmp" as it is written, and only Commit flushes it to disk with its folder and renames it
// over `path`. The text is never held whole, so a listing of any length costs one buffer. Every
// few MiB written the disk is set writing them without a wait, so that Commit's flush waits for
// the last of the text rather than all of it.
//
// States, in order:
//  1. Closed: nothing open (Open moves on, Commit and the destructor do nothing).
//  2. Writing (Open): a stale temporary is removed, a new one created and, with `append`, the old
//     content copied into it; Write adds text. The first failing write is remembered and every
//     later write is skipped.
//  3. Committed (Commit) or abandoned (Abandon, the destructor, a failed Commit): the temporary is
//     renamed over `path` or removed; either way the writer is closed again.
//
// Appending to an ordinary file it may write (not a link, not a device) writes at its end
// instead, since a copy of a long listing costs more than the table appended to it: Commit flushes
// the file to disk, and a failed write, a failed Commit or an abandoned writer cuts the file back
// to its old length. So a full disk still leaves the old content as it was; a run killed part way
// leaves the old content whole with part of the new text after it.
class CFileReplacement : public CTextSink {
public:
    CFileReplacement();
    ~CFileReplacement() override;
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // False and the reason in `why` when the temporary cannot be made or the old content copied.
    bool Open(const std::string& path, bool append, std::string* why = nullptr);
    // With `on`, every "\n" not preceded by "\r" is written as "\r\n" (also across writes).
    void SetCrLfLineEnds(bool on) { m_crLf = on; }
    // With `off`, Commit does not flush the file to the disk (a log appended to line by line,
    // which a lost tail harms less than a flush per line costs). Set before Open.
    void SetSync(bool on) { m_sync = on; }
    void Write(std::string_view text) override;
    // False once a write failed or while nothing is open.
    bool Ok() const;
    // True once every write reached the file and it replaced `path`; else false, the reason in
    // `why`, `path` keeps its old content and no temporary is left.
    bool Commit(std::string* why = nullptr);
    // Removes the temporary; `path` keeps its old content.
    void Abandon();

private:
    bool Flush();
    void Send(std::string_view text);
    bool OpenAtEnd();
    bool CutBack();
    bool Drain();
    void StopBehind();

    // A large file's text goes to the kernel on a thread of its own, while the next is made.
    struct WriteBehind;
    std::unique_ptr<WriteBehind> m_behind;
    size_t m_sent = 0;  // bytes written by this thread since Open, before a write-behind began

    std::string m_path;
    std::string m_temp;
    std::string m_buffer;
    int m_fd = -1;
    int m_error = 0;  // errno of the first failure
    bool m_inPlace = false;  // appending at the end of `path` itself, not through a temporary
    off_t m_oldSize = 0;     // the length of `path` before an append in place
    bool m_crLf = false;
    bool m_sync = true;
    char m_last = 0;  // the last character given to Write, for the line-end rule
    size_t m_unsynced = 0;  // bytes written since the disk was last set writing (Send)
};

// A text file opened for reading line by line or for writing, in the manner of a stdio file.
class CTextFile {
public:
    enum Mode { modeRead = 1, modeWrite = 2, modeAppend = 4 };
    CTextFile() = default;
    ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    bool Open(const std::string& path, int mode);
    void Close();
    bool IsOpen() const;
    const std::string& GetFilePath() const { return m_path; }
    // Next line without its end; false at the end of the file.
    bool ReadString(std::string& line);
    // Writes the text as it stands.
    bool WriteString(const std::string& text);
    void Flush();

private:
    std::string m_path;
    std::vector<std::string> m_lines;
    size_t m_next = 0;
    void* m_out = nullptr;  // FILE* while writing
    bool m_reading = false;
};

}  // namespace vx
