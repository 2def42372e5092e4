#pragma once
// CLineReader: a command file's lines, one at a time, from one mapping of the file. Owned by the
// reader that runs the file (the interpreter); it must never hold more than the line asked for
// and the pages it is reading, and never hand out a line other than the whole-text readers of
// platform/TextFile.h would cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

// The byte rules of ReadTextFile for bytes that are not held in a string of their own.
bool IsValidUtf8Bytes(std::string_view bytes);
void AppendCp1252AsUtf8(std::string& out, std::string_view bytes);

// A text file's lines, read from one mapping of the file for a reader that takes each line once,
// in order (a command file). Next hands out the lines SplitLines would cut from ReadTextFile's
// text, but only the line asked for is copied: a file of any length costs its longest line and
// the pages being read, not the file and its lines several times over.
//
// The encoding is chosen for the whole file, as ReadTextFile chooses it: when any byte sequence
// (after a leading byte-order mark) is not UTF-8, every line is taken as Windows-1252. ASCII
// reads the same either way, so the choice waits for the first line that holds another byte and
// is then made on the rest of the file (Decide); a file of ASCII is read in one pass.
//
// States, in order:
//  1. Closed: no file (the constructor, Close, a failed Open); Next gives false.
//  2. Open, undecided (Open): the file is mapped; Next hands out ASCII lines.
//  3. Open, decided (Decide, at the first line with a byte above 0x7F): Next converts each line
//     by the file's encoding.
//  4. Closed again (Close, the destructor): the mapping is released.
// Pages the reader has passed are given back to the system as it goes (ReleaseBehind).
//
// Only an ordinary file is opened (a device or a pipe could be read forever). The mapping shows
// the file as it is on disk: a file cut short by another program while it is read ends the
// process, as for any mapped reader, so writers of this system replace files by renaming.
class CLineReader {
public:
    CLineReader() = default;
    ~CLineReader();
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;

    // False when the file cannot be opened for reading, is no ordinary file or cannot be mapped.
    bool Open(const std::string& path);
    void Close();
    // The next line without its end in `line` (its old content replaced, its capacity kept);
    // false at the end of the file. "\r\n", "\n" and a lone "\r" all end a line; a last line
    // without an end counts when it is not empty. Of a line longer than `most` bytes only its
    // first `most` are handed out (a caller that refuses longer lines passes its bound plus one):
    // the rest is passed over without being copied or held.
    bool Next(std::string& line, size_t most = static_cast<size_t>(-1));

private:
    void Decide(size_t from);
    void ReleaseBehind(size_t upTo);

    const char* m_data = nullptr;  // the mapped file; null for an empty file
    size_t m_size = 0;
    size_t m_pos = 0;         // the next byte to read
    size_t m_released = 0;    // bytes before this offset are given back (page aligned)
    bool m_open = false;
    bool m_decided = false;  // the encoding is known (every byte before m_pos was ASCII until then)
    bool m_cp1252 = false;
};

}  // namespace vx
