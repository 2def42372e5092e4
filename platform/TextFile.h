#pragma once
// Text files as the system reads and writes them. Readers accept "\r\n" and "\n" alike;
// text is UTF-8 in memory, and a file that is not valid UTF-8 is taken as Windows-1252.
#include <string>
#include <vector>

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
// Writes text as it stands (callers give "\r\n" where the file wants it); append adds to the end.
bool WriteTextFile(const std::string& path, const std::string& text, bool append = false);
// Replaces the file at `path` by `text`, whole or not at all: the text goes to "<path>.tmp" (a
// stale temporary that a killed or size-limited run left behind is removed first), is flushed to
// disk together with its folder, and is renamed over `path`. With `append` the new file holds the
// old content followed by `text`. False and the reason in `why` when a step fails; `path` then
// keeps its old content and no temporary is left.
bool ReplaceTextFile(const std::string& path, const std::string& text, bool append = false, std::string* why = nullptr);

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
