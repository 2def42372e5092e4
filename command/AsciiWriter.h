#pragma once
// The command-text writer's shared tools: the Writer that a section appends its lines to, and
// the value texts every section uses (numbers that read back, quoted names, code words). The
// sections themselves live beside their commands' handlers (command/AsciiWriter*.cpp) and are
// bound to their commands in the command table; none of them changes the model.
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/NumberText.h"

class CKeySection;
class CShearArea;
class CShearReinf;
class CSubArea;
class CTorsionArea;

namespace ascii {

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
    std::vector<std::string> leftOut;  // sections whose objects cannot be written yet

    void Line(const std::string& line) {
        out += line;
        wrote = true;
    }
    // Appends one printf-formatted line straight into the text (C locale; no string per line).
    void Linef(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        va_list args, copy;
        va_start(args, fmt);
        va_copy(copy, args);
        const size_t at = out.size();
        out.resize(at + 256);
        const int n = std::vsnprintf(out.data() + at, 257, fmt, args);  // writes into the string's own end byte at most
        va_end(args);
        if (n < 0) {
            out.resize(at);
        } else if (n > 256) {
            out.resize(at + static_cast<size_t>(n));
            std::vsnprintf(out.data() + at, static_cast<size_t>(n) + 1, fmt, copy);
        } else {
            out.resize(at + static_cast<size_t>(n));
        }
        va_end(copy);
        wrote = true;
    }
    void NotYet(const char* what) {
        for (const std::string& w : leftOut)
            if (w == what) return;
        leftOut.emplace_back(what);
    }
    int concr = 0;  // the concrete code the lines are written under; 0: the project's own
    TrialProjects* trial = nullptr;  // shared scratch projects; null: each section makes its own
    int Concr() const { return concr ? concr : s.GetConcrCode(); }
};

// Key-section helpers that the frame's and the design setups' sections share.
bool IsFrameSection(const CKeySection& ks);
std::string Place(const CKeySection& ks);
void PointLines(Writer& w, const CKeySection& ks, const std::string& head, bool flatWritten, bool next);
void AelemLines(Writer& w, const CKeySection& ks, const std::string& head);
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
