#pragma once
// The model file's blocks of the project's geometry and frame: reference lines with their segments,
// points, axes and road profiles, key sections with their points, polylines and section elements,
// nodes, elements with their design sections, masses, axial records and wind areas, selections and
// members. ModelFile.cpp lists them in its block table; this header is that file's alone.
//
// These blocks nest: a segment line belongs to the reference line read last, a point line to the
// key section read last, a design section to the element read last. ReadState holds those current
// objects while one file is read; a child line with no parent before it refuses the file, since
// the writer never writes one. Nothing here keeps state between reads.
#include <charconv>
#include <climits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "command/ObjectNumber.h"
#include "geometry/KeySection.h"
#include "persistence/document/DesignReadState.h"
#include "persistence/document/DocumentText.h"
#include "persistence/document/LoadBlocks.h"
#include "platform/Format.h"
#include "platform/FormatFields.h"

class CStructure;
class CRefLine;
class CElement;
class CSelection;
class CMember;

namespace vx::doc {

// One object line, fields joined by one blank; reals by the round-trip rule (vx::doc::Real). The
// fields are written in place (vx::CFieldLine); a writer of many lines reuses one LineOut
// (Clear) and hands each line on as it stands (Text).
class LineOut {
public:
    LineOut& I(int v) {
        char* p = Blank(m_text.Room(16));
        m_text.Advance(std::to_chars(p, p + 12, v).ptr);  // "%i"'s digits
        return *this;
    }
    LineOut& D(const char* fmt, double v) {
        m_scratch.clear();
        vx::doc::AppendReal(m_scratch, fmt, v);
        m_text.Advance(Blank(m_text.Room(1)));
        m_text.Put(m_scratch);
        return *this;
    }
    // D("%.3lf", v) and D("%.6lf", v): a whole number's digits, as AppendReal gives them, are
    // written without reading the format.
    LineOut& D3(double v) { return Fixed(v, 3, "%.3lf"); }
    LineOut& D6(double v) { return Fixed(v, 6, "%.6lf"); }
    LineOut& Name(const std::string& name) {
        m_text.Advance(Blank(m_text.Room(1)));
        m_text.Put('"');
        m_text.Put(name);
        m_text.Put('"');
        return *this;
    }
    std::string_view Text() const { return m_text.View(); }
    // Empties the line for the next one, keeping its memory.
    LineOut& Clear() {
        m_text.Clear();
        return *this;
    }

private:
    // Where the next field starts: after a blank, unless it is the first.
    char* Blank(char* at) {
        if (m_text.Size() != 0) *at++ = ' ';
        return at;
    }
    LineOut& Fixed(double v, int precision, const char* fmt) {
        char* p = Blank(m_text.Room(40));
        if (char* end = vx::WholeFixedChars(p, v, precision)) {
            m_text.Advance(end);
            return *this;
        }
        return D(fmt, v);
    }
    vx::CFieldLine m_text;
    std::string m_scratch;  // a real that is no whole number, before it joins the line
};

// The current objects of one read (all none when it starts).
struct ReadState {
    CRefLine* line = nullptr;         // set by #2041, #2051 and #2576 (its section's line, or none)
    CKeySection* section = nullptr;   // set by #2051 and #2576, cleared by #2041
    size_t flatPoints = 0;            // #2514 lines read under the current key section
    // The line whose key sections this read has put in rising station order, the last of them and
    // how many the line held then: a section beyond it (the order a save writes) goes on the end
    // without a walk of the line's list. Cleared by #2041.
    CRefLine* risingLine = nullptr;
    const CKeySection* risingLast = nullptr;
    size_t risingCount = 0;
    CElement* element = nullptr;      // set by #2102
    CSelection* selection = nullptr;  // set by #2104
    CMember* member = nullptr;        // set by #2531
    std::unordered_set<int> concreteValues;  // concrete sets whose #2503 line stood
    std::unordered_map<int, double> concreteDensity;  // the density each concrete set's line gave
    // The objects whose line of what their block leaves out (a node's #2507, a design object's
    // #2570 to #2573) stood, and the user aliases read (upper case, as the table keeps them): a
    // second line would replace the first.
    std::unordered_set<const void*> completed;
    std::unordered_set<std::string> userAliases;
    DesignReadState design;           // the design blocks' current objects
    int tag = 0;                      // the tag the line being read stands under
    LoadReadState loads;              // the loading, analysis and combination blocks' own
};

namespace blocks {

using Fields = CDocFields;

// Numbers of objects, as the commands accept them: a number and the next one fit an int.
inline constexpr long long kMaxObjectNo = vx::cmd::kMaxObjectNumber;
inline constexpr long long kMinObjectNo = vx::cmd::kMinObjectNumber;

// A (first, last, step) range that a line names: it must reach its last number and walk at most
// as many numbers as one command line may. False with the fields' problem set.
bool RangeOk(Fields& f, int from, int to, int step);

// ---- writers: each writes its blocks' tag lines itself ----
void WriteRefLines(const CStructure& s, CDocTextWriter& w);
void WriteKeySections(const CStructure& s, CDocTextWriter& w);
// #2576 and what follows it: the sections of the reference lines' profile lists.
void WriteProfileSections(const CStructure& s, CDocTextWriter& w);
void WriteNodes(const CStructure& s, CDocTextWriter& w);
void WriteElements(const CStructure& s, CDocTextWriter& w);
void WriteSelections(const CStructure& s, CDocTextWriter& w);
void WriteMembers(const CStructure& s, CDocTextWriter& w);
void WriteProfileLib(const CStructure& s, CDocTextWriter& w);

// ---- readers: false refuses the line, with the fields' problem or `problem` set ----
bool ReadRefLine(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadHorSegment(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadVerSegment(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadCoord(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadAxis(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadRefLineMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadRefLinePath(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadRoadProfile(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadKeySection(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadProfileSection(CStructure& s, Fields& f, ReadState& r, std::string& problem);
// After a read: the derived parts of the profile sections made again (the chords of their
// polylines, their line elements' properties and stress points).
void FinishProfileSections(CStructure& s);
bool ReadKeySectionParams(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSectPoint(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadKeySectionMoreParams(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadPolyLine(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadPolyLinePoint(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSectPointMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadAreaElem(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadLineElem(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadNode(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadNodeMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadElement(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadDesignSection(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadElementMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadMass(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadAxial(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadWindArea(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSelection(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSelectionRange(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadMember(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadMemberElement(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadProfileLib(CStructure& s, Fields& f, ReadState& r, std::string& problem);

}  // namespace blocks
}  // namespace vx::doc
