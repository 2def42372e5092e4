/*
 * Turns blocks of tagged lines into text that carries its own line counts, and walks such text
 * back, refusing it where the counts disagree. Going out, Tag opens a block and Line or an
 * OpenLine/CloseLine pair fills it; the lines add up per tag in m_counts, from which Head makes
 * the stamp block and Tail the closing count. Coming in, Start must run before Next: it moves
 * m_end to the end marker and loads the stamp's counts, and Next counts the lines seen until
 * CheckCounts compares the two. CDocFields reads one line with a cursor that only moves forward,
 * and its first problem makes later reads fail.
 */
#include "persistence/document/DocumentText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/Format.h"
#include "platform/FormatFields.h"
#include "platform/LineReader.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Utf8.h"

namespace vx::doc {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

using vx::ExactDecimal;

// A word cut for a message: a hostile line may hold a megabyte in one field, and control bytes
// (a NUL ends the message where it is printed) show as "?".
std::string Shown(std::string_view word) {
    // The cut counts bytes: a word of 40 bytes is shown whole, one of 41 shows its first 40 and
    // "...". Only the copy is changed, so the word in the file's text stays as it is.
    std::string shown(word.substr(0, 40));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return word.size() <= 40 ? shown : shown + "...";
}

// The "\n" bytes of text, found by memchr (the count of a file's lines is checked on every open).
size_t CountLineEnds(std::string_view text) {
    size_t count = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p));
        if (!nl) break;
        ++count;
        p = static_cast<const char*>(nl) + 1;
    }
    return count;
}

}  // namespace

// The one rule of numbers that read back (vx::AppendReadBack), with the padding of a width left
// out: a field of these files never starts with a blank.
void AppendReal(std::string& out, const char* fmt, double value) {
    vx::AppendReadBackBare(out, vx::RealFormat(fmt), value);
}

void AppendReal(std::string& out, const vx::RealFormat& format, double value) {
    vx::AppendReadBackBare(out, format, value);
}

std::string Real(const char* fmt, double value) {
    std::string text;
    AppendReal(text, fmt, value);
    return text;
}

// ---- writer --------------------------------------------------------------------------------------

namespace {

// Bytes of a piece of a writer's text: large enough that a piece holds thousands of lines, small
// enough that a piece's growth never moves much.
constexpr size_t kPieceBytes = 1 << 20;
// Bytes a streaming writer gathers before it hands them to its sink: few calls, and a buffer
// that stays in the cache.
constexpr size_t kStreamBytes = 256 << 10;

}  // namespace

// The blank after the counter is where ReadStamp splits the two. It refuses a stamp whose time is
// empty or holds a blank, a tab or a double quote, and takes a counter from 0 to INT_MAX.
std::string StampText(long long counter, const std::string& time) { return vx::Format("%lld ", counter) + time; }

CDocTextWriter::CDocTextWriter(std::string stamp) : m_stamp(std::move(stamp)) {}

CDocTextWriter::CDocTextWriter(CountOnly) : m_counting(true) {}

// Only the counts are copied from `counted`, so that writer need not live on, but `sink` is kept
// by pointer and must outlive this one. The head goes out here, before any block, which is why the
// counts have to be known beforehand.
CDocTextWriter::CDocTextWriter(std::string stamp, const CDocTextWriter& counted, CDocSink& sink)
    : m_stamp(std::move(stamp)), m_sink(&sink), m_expected(counted.m_counts), m_expectedLines(counted.m_lines) {
    // The head is the counted writer's: its counts, this writer's stamp.
    std::swap(m_counts, m_expected);
    const std::string head = Head();
    // The second swap gives this writer its own empty counts back and leaves the counted ones in
    // m_expected for FinishStream to compare with.
    std::swap(m_counts, m_expected);
    m_sinkOk = m_sink->Put(head.data(), head.size());
    m_text.resize(kStreamBytes);
}

void CDocTextWriter::Flush() {
    // After a refusal nothing more is offered to the sink. The buffer is emptied all the same, so
    // the block writers can run to their end and the failure shows in FinishStream.
    if (m_sinkOk && m_used > 0) m_sinkOk = m_sink->Put(m_text.data(), m_used);
    m_used = 0;
}

// Makes m_text hold `size` bytes past m_used, in a way that depends on the writer's mode. It may
// move or replace m_text, so a pointer from an earlier Room or OpenLine is no longer valid
// afterwards.
void CDocTextWriter::MakeRoom(size_t size) {
    if (m_counting) {
        // A counting writer comes here only through OpenLine, as Append returns before it asks for
        // room. The scratch then grows to the longest line asked for.
        m_used = 0;  // nothing is kept
        m_text.resize(std::max(m_text.size(), size));
    } else if (m_sink) {
        Flush();
        m_text.resize(std::max({m_text.size(), kStreamBytes, size}));
    } else if (m_used >= kPieceBytes / 2) {
        // A full piece stays where it is; a small text (most files) grows as one string.
        m_text.resize(m_used);
        // The string was cut to m_used first, because Finish and FinishInto write a piece's whole
        // size. The unused room would otherwise land in the file as NUL bytes.
        m_pieces.push_back(std::move(m_text));
        m_text = std::string(std::max(kPieceBytes, size), '\0');
        m_used = 0;
    } else {
        // Doubling keeps the number of moves small, and the second term covers an empty or nearly
        // empty text: a first line of 10 bytes needs 12 with its end, and the text becomes 268
        // bytes.
        m_text.resize(std::max(2 * m_text.size(), m_used + size + 256));
    }
}

// Adds one line of any kind, tag or object, with its end. It raises only the total m_lines; the
// count per tag belongs to Line and CloseLine, as the stamp counts object lines alone.
void CDocTextWriter::Append(const char* text, size_t size) {
    if (m_counting) {
        ++m_lines;
        return;
    }
    char* at = Room(size + 2);
    std::memcpy(at, text, size);
    at[size] = '\r';
    at[size + 1] = '\n';
    m_used += size + 2;
    ++m_lines;
}

void CDocTextWriter::Tag(int tag) {
    if (tag >= 0 && tag <= 9999) {
        // "#%04i" without the formatter's detour.
        char buffer[5] = {'#'};
        // The digits are filled from the right, with zeros in front: tag 42 gives 2, 4, 0, 0 and
        // so "#0042".
        for (int i = 4, t = tag; i >= 1; --i, t /= 10) buffer[i] = static_cast<char>('0' + t % 10);
        Append(buffer, sizeof buffer);
    } else {
        const std::string text = vx::Format("#%04i", tag);
        Append(text.data(), text.size());
    }
    if (tag < 0 || tag >= kStampTag) return;  // the writers write no such tag
    if (m_indexOf.empty()) m_indexOf.assign(kStampTag, -1);
    // A tag gets its entry when it first comes, and a later block of the same tag goes on counting
    // in that entry. The stamp thus has one line per tag, in the order of first appearance, and
    // the reader adds up repeated blocks in the same way.
    if (m_indexOf[tag] < 0) {
        m_indexOf[tag] = static_cast<int>(m_counts.size());
        m_counts.emplace_back(tag, 0);
    }
    m_current = static_cast<size_t>(m_indexOf[tag]);
}

void CDocTextWriter::Line(std::string_view line) {
    Append(line.data(), line.size());
    // Before the first tag m_current is SIZE_MAX, so such a line counts in the total and in no
    // block.
    if (m_current < m_counts.size()) ++m_counts[m_current].second;
}

// The pointer holds until the next call that asks for room, so the line must be closed before
// another Tag, Line or OpenLine. A counting writer also returns real memory, so a block writer may
// fill the line in either mode.
char* CDocTextWriter::OpenLine(size_t room) { return Room(room + 2); }  // and the line's end

void CDocTextWriter::CloseLine(const char* end) {
    if (!m_counting) {
        // The length comes from the distance to the start of m_text, so `end` must lie in the room
        // the last OpenLine gave. Writing fewer bytes than were asked for is fine: m_used moves
        // only past the bytes used and the line end.
        const auto used = static_cast<size_t>(end - m_text.data());
        m_text[used] = '\r';
        m_text[used + 1] = '\n';
        m_used = used + 2;
    }
    ++m_lines;
    if (m_current < m_counts.size()) ++m_counts[m_current].second;
}

std::string CDocTextWriter::Head() const {
    std::string head = std::string(kVersionLine) + "\r\n" + vx::Format("#%04i", kStampTag) + "\r\n" + m_stamp + "\r\n";
    for (const auto& [tag, lines] : m_counts) head += vx::Format("%d %zu\r\n", tag, lines);
    return head;
}

std::string CDocTextWriter::Tail() const {
    // The 3 stands for the version line, the stamp's tag line and the stamp itself; then come one
    // count line per tag and the blocks' lines, tag lines included. With two tags and 10 block
    // lines the count is 15, which Start finds again as the line ends before "#9999".
    return vx::Format("#%04i\r\n%zu\r\n", kEndTag, 3 + m_counts.size() + m_lines);
}

size_t CDocTextWriter::LinesOf(int tag) const {
    for (const auto& [t, lines] : m_counts)
        if (t == tag) return lines;
    return 0;
}

void CDocTextWriter::NotFinite(const char* what) {
    if (!m_fault.empty()) return;
    const int tag = m_current == SIZE_MAX ? 0 : m_counts[m_current].first;
    const size_t line = m_current == SIZE_MAX ? 0 : m_counts[m_current].second + 1;
    m_fault = vx::Format("block #%04d, object line %zu: %s is not a finite number", tag, line, what);
}

std::string CDocTextWriter::Finish() {
    const std::string head = Head();
    // The 32 bytes are for the tail, which takes at most 29: 7 for the tag line, 20 digits and a
    // line end. The text is thus joined in one allocation.
    size_t size = head.size() + m_used + 32;
    for (const std::string& piece : m_pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    text += head;
    for (const std::string& piece : m_pieces) text += piece;
    text.append(m_text.data(), m_used);
    text += Tail();
    m_pieces.clear();
    // The blocks are gone after this, but m_counts and m_lines stay, so LinesOf still answers.
    m_text.clear();
    m_used = 0;
    return text;
}

bool CDocTextWriter::FinishInto(CDocSink& sink) {
    const std::string head = Head(), tail = Tail();
    bool ok = sink.Put(head.data(), head.size());
    for (std::string& piece : m_pieces) {
        // Once a Put has failed, `ok` keeps the later ones from being called, while the loop still
        // runs on to release every piece.
        ok = ok && sink.Put(piece.data(), piece.size());
        std::string().swap(piece);  // the written piece's memory goes back at once
    }
    ok = ok && sink.Put(m_text.data(), m_used) && sink.Put(tail.data(), tail.size());
    m_pieces.clear();
    m_text.clear();
    m_used = 0;
    return ok;
}

bool CDocTextWriter::FinishStream() {
    if (!m_sink) return false;
    Flush();
    // The comparison takes in the tags, their order and their line counts, as all three are
    // already written in the stamp block.
    m_countsMatched = m_counts == m_expected && m_lines == m_expectedLines;
    // The end marker is held back on a mismatch. What the sink has by then does not end with
    // "#9999" and a count, so Start would refuse it as incomplete.
    if (!m_countsMatched) return false;
    const std::string tail = Tail();
    m_sinkOk = m_sinkOk && m_sink->Put(tail.data(), tail.size());
    std::string().swap(m_text);
    return m_sinkOk;
}

// ---- fields --------------------------------------------------------------------------------------

std::string_view CDocFields::Word() {
    // A quote ends a word as a blank does, so the cursor never enters the name: at 12"Axis" the
    // word is 12, and the next call gives an empty word, which the readers report as a missing
    // field.
    const char* const begin = m_line.data();
    const char* const end = begin + m_line.size();
    const char* p = begin + m_pos;
    while (p != end && IsBlank(*p)) ++p;
    const char* const start = p;
    while (p != end && !IsBlank(*p) && *p != '"') ++p;
    m_pos = static_cast<size_t>(p - begin);
    return std::string_view(start, static_cast<size_t>(p - start));
}

bool CDocFields::Fail(const char* field, const std::string& why) {
    // Only the first problem is kept, since later ones on the same line usually follow from it.
    // m_field was already raised by Int or Real, so the number counts from 1.
    if (m_problem.empty()) m_problem = vx::Format("field %d (%s) ", m_field, field) + why;
    return false;
}

// `lo` and `hi` must lie within the range of int, because the accepted value is cast to int
// without a further check.
bool CDocFields::Int(int& out, const char* field, long long lo, long long hi) {
    if (!Ok()) return false;
    ++m_field;
    // A field of up to nine digits, unsigned or "-", is read in the pass that finds its end; any
    // other field (and every refusal) goes the word's way below.
    {
        const char* const begin = m_line.data();
        const char* const end = begin + m_line.size();
        const char* p = begin + m_pos;
        while (p != end && IsBlank(*p)) ++p;
        const bool negative = p != end && *p == '-';
        if (negative) ++p;
        const char* const first = p;
        long long value = 0;
        // The loop may take a tenth digit, and that alone sends the field to IntWord. Nine digits
        // make at most 999999999, so no overflow check is needed here.
        for (; p != end && p - first < 10 && *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
        if (p != first && p - first < 10 && (p == end || IsBlank(*p) || *p == '"')) {
            if (negative) value = -value;
            // A value out of range is not refused here. m_pos has not moved, so IntWord reads the
            // same field again and words the message.
            if (value >= lo && value <= hi) {
                m_pos = static_cast<size_t>(p - begin);
                out = static_cast<int>(value);
                return true;
            }
        }
    }
    return IntWord(out, field, lo, hi);
}

bool CDocFields::IntWord(int& out, const char* field, long long lo, long long hi) {
    const std::string_view w = Word();
    if (w.empty()) return Fail(field, "is missing");
    size_t i = 0;
    bool negative = false;
    if (w[0] == '+' || w[0] == '-') {
        negative = w[0] == '-';
        i = 1;
    }
    // A sign with nothing after it ends here; without this test the digit loop would not run and
    // "-" would pass as 0.
    if (i == w.size()) return Fail(field, "\"" + Shown(w) + "\" is not a whole number");
    long long value = 0;
    for (; i < w.size(); ++i) {
        if (w[i] < '0' || w[i] > '9') return Fail(field, "\"" + Shown(w) + "\" is not a decimal whole number");
        value = value * 10 + (w[i] - '0');
        // The cap is tested after every digit, so the next step multiplies at most 2^40 by 10 and
        // cannot overflow. 3000000000 stays below the cap and is refused by the range test
        // instead, with its value in the message.
        if (value > 1LL << 40) return Fail(field, "\"" + Shown(w) + "\" is out of range");
    }
    if (negative) value = -value;
    if (value < lo || value > hi)
        return Fail(field, vx::Format("is %lld, outside %lld to %lld", value, lo, hi));
    out = static_cast<int>(value);
    return true;
}

bool CDocFields::Real(double& out, const char* field) {
    if (!Ok()) return false;
    ++m_field;
    // Most fields are plain decimals, read in the one pass that finds the field's end; any other
    // field (a sign "+", an exponent, many digits) is found as a word and read by from_chars.
    const char* const begin = m_line.data();
    const char* const end = begin + m_line.size();
    const char* p = begin + m_pos;
    while (p != end && IsBlank(*p)) ++p;
    double value = 0.0;
    // The quick result counts only when it stops at the end of the field. Otherwise neither `out`
    // nor m_pos has changed, and RealWord starts again at the same field.
    if (const char* stop = ExactDecimal(p, end, value); stop && (stop == end || IsBlank(*stop) || *stop == '"')) {
        m_pos = static_cast<size_t>(stop - begin);
        out = value;
        return true;
    }
    return RealWord(out, field);
}

bool CDocFields::RealWord(double& out, const char* field) {
    double value = 0.0;
    std::string_view w = Word();
    if (w.empty()) return Fail(field, "is missing");
    std::string_view digits = w;
    // from_chars takes "-" but no leading "+", so the plus sign is dropped first. It also ignores
    // the locale, so the decimal sign is a point on every machine.
    if (digits[0] == '+') digits.remove_prefix(1);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole word must be used up: "1.5mm" parses as 1.5 but stops at "m" and is refused.
    if (digits.empty() || r.ec == std::errc::invalid_argument || r.ptr != digits.data() + digits.size())
        return Fail(field, "\"" + Shown(w) + "\" is not a number");
    // from_chars also reads "inf" and "nan" as numbers, which only the isfinite test catches.
    // "1e999" comes here with its end pointer past the whole word and the out-of-range code set.
    if (r.ec == std::errc::result_out_of_range || !std::isfinite(value))
        return Fail(field, "\"" + Shown(w) + "\" is not a finite number");
    out = value;
    return true;
}

bool CDocFields::SkipReal(const char* field) {
    double unused = 0.0;
    return Real(unused, field);
}

std::string CDocFields::Name(size_t chars) const {
    // The call leaves m_pos alone, so it may come before or after the numeric fields. The flag
    // tells Finished that a name at the cursor has been read.
    m_nameTaken = true;
    const size_t open = m_line.find('"');
    if (open == std::string_view::npos) return std::string();
    // The name stands last on its line, so it ends at the line's last quote: a name may hold
    // quotes of its own ("Main "axis"").
    const size_t close = m_line.rfind('"');
    if (close == std::string_view::npos || close == open) return std::string();
    const std::string name(m_line.substr(open + 1, close - open - 1));
    return chars == std::string::npos ? name : vx::FirstChars(name, chars);
}

bool CDocFields::AtName() const {
    size_t p = m_pos;
    while (p < m_line.size() && IsBlank(m_line[p])) ++p;
    return p < m_line.size() && m_line[p] == '"';
}

bool CDocFields::AtEnd() const {
    size_t p = m_pos;
    while (p < m_line.size() && IsBlank(m_line[p])) ++p;
    return p == m_line.size();
}

// To be called after the block's last read, as its answer depends on where the cursor stands and
// on whether Name, Rest or Line was called. An extra number before the name is caught too, since
// the cursor then stands at that number and not at the quote.
bool CDocFields::Finished() {
    if (!Ok()) return false;
    if (m_restTaken) return true;
    if (m_nameTaken && AtName()) {
        // The writer ends the line with the name's closing quote: text after it is no part of the
        // name, and the reader would lose it without a word.
        const size_t close = m_line.rfind('"');
        size_t p = close + 1;
        while (p < m_line.size() && IsBlank(m_line[p])) ++p;
        if (p == m_line.size()) return true;
        m_problem = "\"" + Shown(m_line.substr(p)) + "\" follows the name's closing quote: the line ends with the name";
        return false;
    }
    if (AtName()) {
        m_problem = vx::Format("field %d is a name in quotes, and the block's lines have none", m_field + 1);
        return false;
    }
    const std::string_view w = Word();
    if (w.empty()) return true;
    m_problem =
        vx::Format("field %d \"", m_field + 1) + Shown(w) + "\" follows the line's fields: the block has none more";
    return false;
}

std::string CDocFields::Rest() const {
    // The cursor stays where it is; the flag alone makes Finished accept the line. Only one blank
    // is dropped, so further ones remain part of the text, as stored text may need them.
    m_restTaken = true;
    size_t p = m_pos;
    if (p < m_line.size() && IsBlank(m_line[p])) ++p;  // the one blank the writer puts before it
    return std::string(m_line.substr(p));
}

// ---- reader --------------------------------------------------------------------------------------

CDocTextReader::CDocTextReader(std::string fileName, std::string_view text)
    : m_fileName(std::move(fileName)), m_text(text), m_end(text.size()), m_allUtf8(vx::IsValidUtf8Bytes(text)) {}

std::string CDocTextReader::At(const std::string& why) const {
    return vx::Format("%s: line %d: ", m_fileName.c_str(), m_lineNo) + why;
}

// The line at `pos` without its end ("\r\n" or "\n"); pos moves past it.
bool CDocTextReader::RawLine(size_t& pos, std::string_view& line) const {
    // An ending "\n" gives no empty line after it, while a last line without one is still given:
    // "a\nb" and "a\nb\n" both hold two lines. Only one "\r" is removed.
    if (pos >= m_end) return false;
    const size_t nl = m_text.find('\n', pos);
    const size_t stop = nl == std::string_view::npos || nl > m_end ? m_end : nl;
    line = m_text.substr(pos, stop - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = stop < m_end ? stop + 1 : m_end;
    return true;
}

// To be called once, before Next. The text is held as a view, so it must stay in place as long as
// the reader and the views it gives are used.
bool CDocTextReader::Start() {
    std::string_view first;
    if (!RawLine(m_pos, first)) {
        m_lineNo = 1;
        m_problem = At("the file is empty: it holds no version line");
        return false;
    }
    m_lineNo = 1;
    if (first.size() > kMaxLineBytes) {
        m_problem = At("the line is longer than 1 MiB");
        return false;
    }
    while (!first.empty() && IsBlank(first.back())) first.remove_suffix(1);
    if (first == "6 0") return true;  // the oldest files: no end marker, read to the end
    if (first != "6 1" && first != kVersionLine) {
        m_problem = At("\"" + Shown(first) +
                       "\" is no version line of a document (\"6 0\", \"6 1\" or \"6 2\"): the file is damaged or no "
                       "document");
        return false;
    }

    // The last two lines must be "#9999" and the number of lines before it.
    std::string_view body = m_text;
    // One line end is taken off, so the last line is the text after the last "\n" left. A further
    // empty line at the end makes the count line empty and the file is refused.
    if (body.size() >= 2 && body.substr(body.size() - 2) == "\r\n")
        body.remove_suffix(2);
    else if (!body.empty() && body.back() == '\n')
        body.remove_suffix(1);
    const size_t lastStart = body.rfind('\n') == std::string_view::npos ? 0 : body.rfind('\n') + 1;
    std::string_view countLine = body.substr(lastStart);
    std::string_view head = body.substr(0, lastStart);
    if (head.size() >= 2 && head.substr(head.size() - 2) == "\r\n")
        head.remove_suffix(2);
    else if (!head.empty() && head.back() == '\n')
        head.remove_suffix(1);
    const size_t tagStart = head.rfind('\n') == std::string_view::npos ? 0 : head.rfind('\n') + 1;
    std::string_view tagLine = head.substr(tagStart);
    if (!tagLine.empty() && tagLine.back() == '\r') tagLine.remove_suffix(1);
    if (!countLine.empty() && countLine.back() == '\r') countLine.remove_suffix(1);
    const size_t linesBefore = CountLineEnds(m_text.substr(0, tagStart));
    // The limit of 19 digits keeps the sum below within 64 bits. A longer line is already refused
    // here, so it does not matter that its sum wraps round.
    bool whole = tagLine == "#9999" && !countLine.empty() && countLine.size() < 20 && tagStart > 0;
    size_t count = 0;
    for (char c : countLine) {
        if (c < '0' || c > '9') whole = false;
        count = count * 10 + static_cast<size_t>(c - '0');
    }
    // For "6 1", "#0001", "x", "#9999", "3" three line ends stand before the marker, and the count
    // agrees. A line lost from the middle leaves two, and the file is refused although its end is
    // whole.
    if (!whole || count != linesBefore) {
        size_t lines = 0;
        for (char c : m_text) lines += c == '\n';
        if (!m_text.empty() && m_text.back() != '\n') ++lines;
        m_lineNo = static_cast<int>(std::min<size_t>(lines, INT_MAX));
        m_problem = At("the file is incomplete: it does not end with \"#9999\" and the count of its lines");
        return false;
    }
    // The marker and its count now lie past the end, so Next never gives them as lines.
    m_end = tagStart;
    return first == kVersionLine ? ReadStamp() : true;
}

bool CDocTextReader::ReadStamp() {
    std::string_view raw;
    auto trimmed = [](std::string_view l) {
        while (!l.empty() && IsBlank(l.back())) l.remove_suffix(1);
        return l;
    };
    const std::string stampTag = vx::Format("#%04i", kStampTag);
    if (!RawLine(m_pos, raw) || (++m_lineNo, trimmed(raw) != stampTag)) {
        m_problem = At("the stamp block \"" + stampTag + "\" does not follow the version line");
        return false;
    }
    if (!RawLine(m_pos, raw)) {
        ++m_lineNo;
        m_problem = At("the stamp is missing");
        return false;
    }
    ++m_lineNo;
    {
        CDocFields f(trimmed(raw));
        int counter = 0;
        // The result is not looked at here: a failed counter stays in `f` and is found by the Ok
        // test below, together with the checks of the time.
        f.Int(counter, "save counter", 0);
        const std::string time = f.Rest();
        if (!f.Ok() || time.empty() || time.find_first_of(" \t\"") != std::string::npos) {
            m_problem = At(f.Ok() ? "the stamp holds no save time" : f.Problem());
            return false;
        }
        m_stamp = std::string(trimmed(raw));
    }
    for (;;) {
        // The line is read with a copy of the position. When it proves to be the first tag line,
        // m_pos still stands before it, and Next gives it to the block readers.
        size_t next = m_pos;
        if (!RawLine(next, raw) || (!raw.empty() && raw[0] == '#')) break;
        m_pos = next;
        ++m_lineNo;
        CDocFields f(trimmed(raw));
        int tag = 0, lines = 0;
        f.Int(tag, "tag", 1, kStampTag - 1);
        f.Int(lines, "object lines", 0);
        if (f.Ok() && !f.Rest().empty()) f.Reject("object lines", "is followed by more text");
        if (!f.Ok()) {
            m_problem = At("the stamp's block count: " + f.Problem());
            return false;
        }
        if (m_indexOf.empty()) m_indexOf.assign(kStampTag, -1);
        // Each tag may have one entry only: with two, the lines seen would go to one of them and
        // the other could never add up.
        if (m_indexOf[tag] >= 0) {
            m_problem = At(vx::Format("the stamp counts block #%04d twice", tag));
            return false;
        }
        m_indexOf[tag] = static_cast<int>(m_counts.size());
        m_counts.push_back(Counted{tag, static_cast<size_t>(lines), 0, m_lineNo});
    }
    return true;
}

bool CDocTextReader::CheckCounts() {
    m_countsChecked = true;
    for (const Counted& c : m_counts) {
        // A block that never came still has 0 lines seen and is caught here as well. The message
        // takes the line number of the stamp's entry, as the place of the loss is not known.
        if (c.seen == c.expected) continue;
        m_lineNo = c.stampLine;
        m_problem = At(vx::Format("block #%04d holds %zu object lines where the file's stamp counts %zu: lines of it "
                                  "were lost or damaged",
                                  c.tag, c.seen, c.expected));
        return false;
    }
    return true;
}

bool CDocTextReader::Next(std::string& line) {
    std::string_view view;
    if (!Next(view)) return false;
    line.assign(view);
    return true;
}

bool CDocTextReader::Next(std::string_view& line) {
    // A refusal is final: every later call gives false. False also means the plain end of the
    // lines, so the caller must look at Failed() after its loop.
    if (Failed()) return false;
    std::string_view raw;
    if (!RawLine(m_pos, raw)) {
        // The count check can refuse the file only at the very end, after all its lines were given
        // out. What was read from them is not confirmed until then.
        if (!m_stamp.empty() && !m_countsChecked) CheckCounts();
        return false;
    }
    ++m_lineNo;
    if (raw.size() > kMaxLineBytes) {
        m_problem = At("the line is longer than 1 MiB");
        return false;
    }
    if (m_allUtf8 || vx::IsValidUtf8Bytes(raw)) {
        line = raw;
    } else {
        m_converted.clear();
        vx::AppendCp1252AsUtf8(m_converted, raw);
        line = m_converted;
    }
    m_isTag = !line.empty() && line[0] == '#';
    // Under a text tag "##5" is the text "#5", while "#0005" still opens a block. The extra "#" is
    // cut from the view only, and the line counts as an object line.
    if (m_isTag && line.size() >= 2 && line[1] == '#' && IsTextTag(m_tag)) {
        line.remove_prefix(1);
        m_isTag = false;
    }
    if (!m_isTag) {
        // Empty lines count too, as the writer counted them when they were given.
        if (m_block) ++m_block->seen;
        return true;
    }
    // Blanks after the digits are allowed, so "#0012 " is tag 12, but the cut stops at five
    // characters and a shorter line is refused.
    size_t n = line.size();
    while (n > 5 && IsBlank(line[n - 1])) --n;
    bool digits = n == 5;
    for (size_t i = 1; digits && i < 5; ++i) digits = line[i] >= '0' && line[i] <= '9';
    if (!digits) {
        m_problem = At("\"" + Shown(line) + "\" is no tag line: a tag line holds \"#\" and four digits");
        return false;
    }
    m_tag = (line[1] - '0') * 1000 + (line[2] - '0') * 100 + (line[3] - '0') * 10 + (line[4] - '0');
    if (m_stamp.empty()) return true;
    // The tests stand in this order because m_indexOf has entries for tags below kStampTag only;
    // 9998 and 9999 must not reach it. The pointer stays valid because m_counts takes no more
    // entries after Start.
    m_block = m_tag >= kStampTag || m_indexOf.empty() || m_indexOf[m_tag] < 0 ? nullptr : &m_counts[m_indexOf[m_tag]];
    if (!m_block) {
        m_problem =
            At(vx::Format("tag #%04d is not among the blocks the file's stamp lists: the tag line is damaged", m_tag));
        return false;
    }
    return true;
}

size_t CDocTextReader::BlockLines() const {
    // The limit reckons two bytes a line, a bare line end: if the stamp promises 1000000 more
    // lines and 10 bytes are left, the answer is 6. A caller can thus size its storage by it
    // without a damaged count asking for huge memory.
    if (!m_block || m_block->expected <= m_block->seen) return 0;
    // The count is the file's word: never more lines than the rest of the text can hold.
    return std::min(m_block->expected - m_block->seen, (m_text.size() - m_pos) / 2 + 1);
}

}  // namespace vx::doc
