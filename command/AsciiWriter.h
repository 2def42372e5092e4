#pragma once
// The command-text writer's shared tools: the Writer that a section appends its lines to, and
// the value texts every section uses (numbers that read back, quoted names, code words). The
// sections themselves live beside their commands' handlers (command/AsciiWriter*.cpp) and are
// bound to their commands in the command table; none of them changes the model.
//
// The whole text is made by one core (AsciiWriter.cpp) for two ends: kept whole in a string
// (CStructure::GenerateAsciiText) or handed to a sink in pieces as it is made (StreamAsciiText),
// so that a large project's backup is never held in memory. Both give the same bytes.
#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/FormatFields.h"
#include "platform/NumberText.h"

class CKeySection;
class CShearArea;
class CShearReinf;
class CSubArea;
class CTorsionArea;

namespace ascii {

// Where a streamed command text goes. Put takes the text in order; false means the rest of it can
// go nowhere (the writer then stops making it).
class CTextSink {
public:
    virtual ~CTextSink() = default;
    virtual bool Put(const char* data, size_t size) = 0;
};

// What a command file written without some objects says of them: "The command file "PATH" lacks
// the objects of K1, K2: no line of the language gives them back." (`kinds` the writer's
// sections left out, not empty).
std::string LeftOutText(const std::string& path, const std::vector<std::string>& kinds);

// Bytes a streamed text gathers before they go to its sink.
inline constexpr size_t kStreamChunkBytes = 64 * 1024;

// The text GenerateAsciiText(header, keepEmpty, leftOut) returns, handed to `sink` in pieces of
// about `chunk` bytes (a line is never split between two Put calls, and a section that turns out
// empty is cut off before it is handed over). False when the sink refused a piece.
bool StreamAsciiText(CStructure& s, int header, int keepEmpty, std::vector<std::string>* leftOut, CTextSink& sink,
                     size_t chunk = kStreamChunkBytes);

// A streamed text's text so far and its sink: the text goes to the sink once it holds `chunk`
// bytes and no section in it can still be cut off.
struct TextDrain {
    CTextSink& sink;
    size_t chunk;
    bool ok = true;
    void Take(std::string& text) {
        if (ok && !text.empty()) ok = sink.Put(text.data(), text.size());
        text.clear();
    }
};

using vx::Back;
using vx::Num;
using vx::Parsed;

std::string Quote(const std::string& name);
const char* ConcrCodeWord(int code);
const char* LimitStateWord(int ls);
std::string WordOrNumber(const char* word, int value);
// The command line of one type as the writer gives it (values that read back to the same type),
// for the type dialogs that send a new type to the model as a command file would.
std::string RetypLine(const CReinfType& t);
std::string ShretypLine(const CShearReinfType& t);
// Why a project's reinforcement (shear reinforcement) type `t`, the k-th of its number in its list
// (from 0), is one no RETYP (SHRETYP) line gives back, for the readers of stored projects; "" when
// its line, or a new project of the same codes, gives it back. MissingDefaultType names a default
// type a list that holds types lacks (no command deletes a type), or gives "".
std::string ReinfTypeFault(const CStructure& s, const CReinfType& t, size_t k);
std::string ShearTypeFault(const CStructure& s, const CShearReinfType& t, size_t k);
std::string MissingDefaultType(CStructure& s);
// The first reinforcement or prestress group of a key section that no RE, TE or TEND line gives
// back (holding a placement its section's type does not take), with its section and the reason;
// "" when there is none. A reinforcement group by coordinates is not one: the design program's
// sheet places such groups, and the writer names them.
std::string DesignGroupFault(CStructure& s);

constexpr int kFirstConcrCode = 101, kLastConcrCode = 106;

// Scratch projects of each concrete code for the trial reads of parameter sets (UnderOwnCode),
// made when first needed and shared by the sections of one text: a set read into one replaces
// the set of its number there, and sets of other sections do not meet it.
struct TrialProjects {
    std::unique_ptr<CStructure> project[kLastConcrCode - kFirstConcrCode + 1];
    std::unique_ptr<CStructureCmd> reader[kLastConcrCode - kFirstConcrCode + 1];
};

struct Writer {
    CStructure& s;
    std::string& out;  // the text the section is appended to
    bool wrote = false;
    std::vector<std::string> leftOut;  // sections whose objects no line gives back

    void Line(const std::string& line) {
        out += line;
        wrote = true;
        Drained();
    }
    // Appends one printf-formatted line straight into the text (C locale; no string per line).
    void Linef(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, fmt);
        vx::AppendFormatV(out, fmt, args);
        va_end(args);
        wrote = true;
        Drained();
    }
    void NotYet(const char* what) {
        for (const std::string& w : leftOut)
            if (w == what) return;
        leftOut.emplace_back(what);
    }
    int concr = 0;  // the concrete code the lines are written under; 0: the project's own
    TrialProjects* trial = nullptr;  // shared scratch projects; null: each section makes its own
    int Concr() const { return concr ? concr : s.GetConcrCode(); }
    // Of a streamed text; null when the text is kept whole. Only a section that has written a
    // line hands its text over: an empty one is still cut off afterwards.
    TextDrain* drain = nullptr;
    // The place ("<line>, <station>") of a key section, as Place gives it, kept for the lines
    // that follow about the same section (the writer changes no section while it writes).
    const std::string& PlaceOf(const CKeySection& ks);
    const CKeySection* placed = nullptr;
    std::string place = {};
    // The line a FieldLine makes, its memory kept from line to line.
    vx::CFieldLine fields = {};
    void Drained() {
        if (drain && out.size() >= drain->chunk) drain->Take(out);
    }
};

// One command line made field by field and appended to a writer's text whole, for the sections of
// thousands of lines: each field goes after ", " as the printf conversion or value text it stands
// for would give it ("%d", "%s", Num, Quote), written in place in the writer's line memory
// (Writer::fields), and End appends the line. No string per field or line.
class FieldLine {
public:
    FieldLine(Writer& w, const char* keyword) : m_w(w), m_line(w.fields) {
        m_line.Clear();
        m_line.Put(keyword, std::strlen(keyword));
    }
    FieldLine& Int(int v) {
        char* p = Comma(m_line.Room(16));
        m_line.Advance(std::to_chars(p, p + 12, v).ptr);
        return *this;
    }
    // Num("%.<precision>lf", v, back), precision 0 to 6.
    FieldLine& Real(double v, int precision, Back back = Back::Same) {
        char* p = Comma(m_line.Room(48));
        // Num's answer for a whole number below 2^53 that reads back: the fixed format's digits.
        const double written = back == Back::Times1000 ? v / 1000.0 : back == Back::Per1000 ? v * 1000.0 : v;
        // vx::ReadBack(written, back) == v
        const bool readsBack = back == Back::Same       ? true
                               : back == Back::Per1000 ? written / 1000.0 == v
                                                       : written * 1000.0 == v;
        if (readsBack)
            if (char* end = vx::WholeFixedChars(p, written, precision)) {
                m_line.Advance(end);
                return *this;
            }
        m_line.Advance(p);
        m_line.Put(NumText(v, precision, back));
        return *this;
    }
    FieldLine& Text(std::string_view text) {
        m_line.Advance(Comma(m_line.Room(2)));
        m_line.Put(text);
        return *this;
    }
    FieldLine& Name(const std::string& name) {
        m_line.Advance(Comma(m_line.Room(2)));
        PutQuoted(name);
        return *this;
    }
    // A field left empty: the next field's ", " follows the comma at once.
    FieldLine& Empty() {
        m_line.Put(',');
        return *this;
    }
    void End() {
        m_line.Put("\r\n", 2);
        m_w.out += m_line.View();
        m_w.wrote = true;
        m_w.Drained();
    }

private:
    static char* Comma(char* at) {
        at[0] = ',';
        at[1] = ' ';
        return at + 2;
    }
    static std::string NumText(double v, int precision, Back back);
    void PutQuoted(const std::string& name);
    Writer& m_w;
    vx::CFieldLine& m_line;
};

// Key-section helpers that the frame's and the design setups' sections share.
bool IsFrameSection(const CKeySection& ks);
std::string Place(const CKeySection& ks);
void PointLines(Writer& w, const CKeySection& ks, const std::string& head, bool flatWritten, bool next);
void AelemLines(Writer& w, const CKeySection& ks, const std::string& head);
// The PT lines of a section's own points, and the lines of its reinforcement, tendon groups,
// stirrups and areas (RE to TORAR), for the frame sections, whose lines stand after SECTINS.
void PtLines(Writer& w, const CKeySection& ks);
void DesignPartLines(Writer& w, CKeySection& ks);
// The line of one area of a key section, ending in "\r\n", as the writer writes it; the section
// pages run the same line. `concr` is the concrete code the line is read under.
std::string SubarLine(const CKeySection& ks, const CSubArea& a, int concr);
std::string ShearLine(const CKeySection& ks, const CShearArea& a);
std::string TorarLine(const CKeySection& ks, const CTorsionArea& a);
// The lines of one stirrup, each ending in "\r\n", as the writer writes them: SHRE, SHREAS (empty
// when the writer leaves it out) and one SHREPT per path point; ShearReinfLines is the three in
// that order, which the shear reinforcement page runs.
std::string ShreLine(const CKeySection& ks, const CShearReinf& r);
std::string ShreasLine(const CKeySection& ks, const CShearReinf& r);
std::string ShreptLines(const CKeySection& ks, const CShearReinf& r);
std::string ShearReinfLines(const CKeySection& ks, const CShearReinf& r);
// Not owned: kept for the process, read only.
CStructure* Defaults(const CStructure& s, int language);

}  // namespace ascii
