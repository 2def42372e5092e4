#pragma once
// The line grammar that the model file (".vmd") and the result file (".vrd") share: a version line,
// tag lines ("#" and four digits) that open blocks, and object lines whose fields are separated by
// blanks, a name last between double quotes. CDocTextWriter builds a file's text; CDocTextReader
// walks a file's text line by line and CDocFields reads the fields of one line.
//
// The reader never trusts the file: every integer is decimal and checked against the range of its
// field, every real is finite, a line longer than kMaxLineBytes is refused, and the first line must
// be a version line this program knows. Versions, oldest first:
//   "6 0"  blocks only; read to the end of the file.
//   "6 1"  ends with "#9999" and the count of the lines before it, so that a cut file is seen.
//   "6 2"  as "6 1", and the save's stamp block (kStampTag) stands right after the version line:
//          the stamp ("<save counter> <save time>", the same in the three files of one save), then
//          one line "<tag> <object lines>" per tag the file holds, in the order of first
//          appearance. A tag line the stamp does not list, or a block whose object lines do not
//          add up to its count, refuses the file, so a block lost to a damaged tag line is seen.
// Every refusal names the file, the line and the field. Nothing here knows the model: the block
// readers of the two files use these classes.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/NumberText.h"

namespace vx::doc {

// The version line written today: the stamp block follows it, the end marker the last block.
inline constexpr const char* kVersionLine = "6 2";
// The tag of the stamp block; it stands only at line 2 of a "6 2" file.
inline constexpr int kStampTag = 9998;
// The tag of the end marker; the line after it holds the number of lines before it.
inline constexpr int kEndTag = 9999;
// Longest line the reader takes (bytes, without its end).
inline constexpr size_t kMaxLineBytes = 1u << 20;
// Parameter-set names are cut to this many characters on reading.
inline constexpr size_t kNameChars = 60;

// A real in a block's fixed format ("%.3lf", "%15.12lf", ...) when that text reads back to the
// same double, else the shortest text that does (the fixed format would lose digits).
std::string Real(const char* fmt, double value);
// Appends the text Real(fmt, value) gives to `out`, without a string of its own (the writers of
// hundreds of thousands of fields).
void AppendReal(std::string& out, const char* fmt, double value);
// The same in a format read once for many values.
void AppendReal(std::string& out, const vx::RealFormat& format, double value);

// A save's stamp as its files carry it: "<counter> <time>", the time as "YYYY-MM-DDTHH:MM:SS".
std::string StampText(long long counter, const std::string& time);

// Where a writer's finished text goes when it is not handed over whole (a file being saved). Put
// takes the text in order; false means the rest of it can go nowhere.
class CDocSink {
public:
    virtual ~CDocSink() = default;
    virtual bool Put(const char* data, size_t size) = 0;
};

// Builds the text of one file: every line ends with "\r\n". The stamp block counts the blocks'
// lines, so it can only be written once they are all made. A writer therefore works in one of
// three ways:
// - kept: the blocks are kept in pieces of a bounded size, so a text of hundreds of megabytes is
//   never moved as it grows, and Finish or FinishInto put the stamp block in front;
// - counting (CountOnly): the lines are counted, never kept (a block writer may skip making a
//   line's text while Counting());
// - streaming (a counting writer's counts and a sink): the version line and the stamp block go to
//   the sink at once and the blocks follow through a small buffer, so a large file is never
//   held in memory. The same block writers must then give the lines they gave while counted;
//   FinishStream refuses a text whose blocks came out otherwise (its stamp block would be wrong).
class CDocTextWriter {
public:
    struct CountOnly {};
    // `stamp`: the save's stamp (StampText); the version line and the stamp block are put in
    // front of the blocks by Finish.
    explicit CDocTextWriter(std::string stamp);
    explicit CDocTextWriter(CountOnly);
    CDocTextWriter(std::string stamp, const CDocTextWriter& counted, CDocSink& sink);
    void Tag(int tag);
    // One object line; `line` has no line end.
    void Line(std::string_view line);
    // One object line made in place, for the blocks of millions of lines: OpenLine gives where its
    // fields may be written, `room` bytes at most, right after the lines before it, and CloseLine
    // takes the bytes written up to `end`, ends the line and counts it. The line is then never
    // copied from a buffer of its own.
    char* OpenLine(size_t room);
    void CloseLine(const char* end);
    bool Counting() const { return m_counting; }
    // Puts the version line and the stamp block in front, appends "#9999" and the count of lines
    // before it, and hands the text over.
    std::string Finish();
    // As Finish, but the text goes to `sink` piece by piece, never joined in memory; false when
    // the sink refused a piece (the rest was not offered).
    bool FinishInto(CDocSink& sink);
    // A streaming writer's end: the rest of the blocks and the end marker go to the sink. False
    // when the sink refused a piece or the blocks were not the ones counted.
    bool FinishStream();
    // Whether a streaming writer's blocks were the ones counted (false before FinishStream).
    bool Counted() const { return m_countsMatched; }
    // A block writer met a value the reader refuses (a real that is not finite): the first one is
    // kept, naming the block and its object line, and the file must not be written. The line it
    // belongs to is the next one given (Line).
    void NotFinite(const char* what);
    const std::string& Fault() const { return m_fault; }
    // The object lines given so far under `tag` (every block of it together).
    size_t LinesOf(int tag) const;

private:
    void Append(const char* text, size_t size);
    // Where `size` more bytes of the blocks may be written (m_text's room past m_used), making the
    // room first where there is too little (MakeRoom).
    char* Room(size_t size) {
        if (m_used + size > m_text.size()) [[unlikely]]
            MakeRoom(size);
        return m_text.data() + m_used;
    }
    [[gnu::noinline]] void MakeRoom(size_t size);
    void Flush();
    // The version line and the stamp block; the end marker and its count.
    std::string Head() const;
    std::string Tail() const;

    std::string m_stamp;
    // The blocks: the full pieces, then the one being filled (of a streaming writer, the buffer):
    // its first m_used bytes; the rest of its size is room, written in place (Room). A counting
    // writer's m_text is scratch for the lines it is given and never kept.
    std::vector<std::string> m_pieces;
    std::string m_text;
    size_t m_used = 0;
    size_t m_lines = 0;  // lines of the blocks
    // Object lines per tag, in the order the tags first came.
    std::vector<std::pair<int, size_t>> m_counts;
    size_t m_current = SIZE_MAX;  // index into m_counts of the open block
    std::vector<int> m_indexOf;   // tag -> index into m_counts, -1 for none
    bool m_counting = false;
    // Streaming: where the text goes, whether it took every piece, the counts the stamp block gave.
    CDocSink* m_sink = nullptr;
    bool m_sinkOk = true;
    bool m_countsMatched = false;
    std::string m_fault;  // NotFinite's first report
    std::vector<std::pair<int, size_t>> m_expected;
    size_t m_expectedLines = 0;
};

// The fields of one object line, read left to right. Each reader returns false (and records
// why, once) when the field is missing or not acceptable; later reads then fail too, so a block
// reader may read every field and look at Ok() once.
class CDocFields {
public:
    explicit CDocFields(std::string_view line) : m_line(line) {}
    // A decimal integer ("-12", "+7", "010" is 10) within [lo, hi].
    bool Int(int& out, const char* field, long long lo = INT_MIN, long long hi = INT_MAX);
    // A finite real in fixed or exponent notation.
    bool Real(double& out, const char* field);
    // Skips a field that is read and not used (it must still be a number).
    bool SkipReal(const char* field);
    // The text between the first double quote of the line and its last one (a name stands last and
    // may hold quotes), cut to `chars` characters; "" when the line holds no such pair (as the
    // writer never leaves it out, it is no error).
    std::string Name(size_t chars = std::string::npos) const;
    // The rest of the line after the fields read so far, leading blanks removed; the line's reader
    // has then taken the whole line (Finished).
    std::string Rest() const;
    // Whether the name's quote follows the fields read so far; whether nothing does.
    bool AtName() const;
    bool AtEnd() const;
    // The whole line, as the file holds it (without its end); taken whole, as Rest.
    std::string_view Line() const {
        m_restTaken = true;
        return m_line;
    }
    // After a block's reader took the line: false, with Problem() set, when a field the block does
    // not have follows the fields it read (a line of another block, or of a later program, must
    // not open as this one with its tail lost). Only a name may follow them, where the reader
    // took one.
    bool Finished();
    // Refuses the field read last with a reason of the block's own (a value the field cannot take).
    bool Reject(const char* field, const std::string& why) { return Fail(field, why); }
    // Refuses the line as a whole, after its fields were read (an object the model already holds,
    // a reference to one it lacks).
    bool RejectLine(const std::string& why) {
        if (m_problem.empty()) m_problem = why;
        return false;
    }
    bool Ok() const { return m_problem.empty(); }
    const std::string& Problem() const { return m_problem; }

private:
    // The next blank-separated word; empty at the end of the line or of the fields (a quote).
    std::string_view Word();
    // The fields Int and Real do not read in their first pass, and every refusal: kept out of
    // line, so that the first pass of each field stays short.
    __attribute__((noinline)) bool IntWord(int& out, const char* field, long long lo, long long hi);
    __attribute__((noinline)) bool RealWord(double& out, const char* field);
    bool Fail(const char* field, const std::string& why);

    std::string_view m_line;
    size_t m_pos = 0;
    int m_field = 0;  // fields read so far
    mutable bool m_restTaken = false;  // Rest or Line gave the reader the rest of the line
    mutable bool m_nameTaken = false;  // the reader read a name (Name)
    std::string m_problem;
};

// Tags whose blocks hold lines of stored command text rather than fields. A text line that
// begins with "#" is written with one more "#" in front, so under these tags a line that begins
// with "##" is a text line (given without its first "#"), never a tag line.
inline constexpr int kFirstTextTag = 9001;
inline constexpr int kLastTextTag = 9131;
inline bool IsTextTag(int tag) { return tag >= kFirstTextTag && tag <= kLastTextTag; }

// Walks the lines of a file's text. The file name labels every problem.
class CDocTextReader {
public:
    CDocTextReader(std::string fileName, std::string_view text);
    // Checks the version line, the end marker and the stamp block of the versions that carry
    // them. False with Problem() set.
    bool Start();
    // The stamp of a "6 2" file; "" for an older file.
    const std::string& Stamp() const { return m_stamp; }
    // The next line after the version line, up to the end marker; false at the end or on a
    // refused line (then Problem() is set). A line that is not valid UTF-8 comes as Windows-1252
    // converted to UTF-8.
    bool Next(std::string& line);
    // As Next, the line as a view: into the text when it is held there as it stands, else into
    // the reader's own copy (a converted line), which the next call replaces.
    bool Next(std::string_view& line);
    // How many more object lines the open block holds by the file's stamp (never more than the
    // rest of the text can hold); 0 without a stamp.
    size_t BlockLines() const;
    // The current tag after Next gave a tag line (IsTag), or the tag the object line stands under.
    int Tag() const { return m_tag; }
    bool IsTag() const { return m_isTag; }
    int LineNo() const { return m_lineNo; }
    // "<file>: line <n>: <why>" for the current line.
    std::string At(const std::string& why) const;
    const std::string& Problem() const { return m_problem; }
    bool Failed() const { return !m_problem.empty(); }

private:
    bool RawLine(size_t& pos, std::string_view& line) const;
    bool ReadStamp();
    // At the end of the lines: every block of the stamp holds the lines it counts.
    bool CheckCounts();

    struct Counted {
        int tag;
        size_t expected;
        size_t seen;
        int stampLine;  // the stamp's line for the tag
    };
    std::string m_stamp;
    std::vector<Counted> m_counts;  // empty without a stamp
    std::vector<int> m_indexOf;     // tag -> index into m_counts, -1 for none
    Counted* m_block = nullptr;     // the open block's count
    bool m_countsChecked = false;

    std::string m_fileName;
    std::string_view m_text;
    std::string m_converted;  // the line Next gave when it had to be converted
    size_t m_pos = 0;
    size_t m_end = 0;  // where the lines end (the end marker, or the end of the text)
    // The whole text is valid UTF-8 (checked once): then so is each of its lines, as a line ends
    // at a byte no multi-byte character holds.
    bool m_allUtf8 = false;
    int m_lineNo = 0;
    int m_tag = 0;
    bool m_isTag = false;
    std::string m_problem;
};

}  // namespace vx::doc
