// The field tables of docs/commands.md against the commands' own reading, through vexa-batch: a
// line is built from a command's table (a distinct value at each position a check names, the
// table's default elsewhere), run by vexa-batch into a saved project, and the saved object must
// hold each value where the table's meaning says. A table that lists two fields in the wrong order
// reads as documented yet lands a value in the wrong field, which only this catches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "command/CommandReference.h"
#include "design/Chart.h"
#include "design/DesPar.h"
#include "design/DesignSetup.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/Tendon.h"
#include "design/TendonGeom.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/Axial.h"
#include "model/CalcGroup.h"
#include "model/ConstrSeq.h"
#include "model/CreepComb.h"
#include "model/DesignSection.h"
#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/LibProfile.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Mass.h"
#include "model/Member.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Selection.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/WindSpectra.h"
#include "platform/Format.h"
#include "tests/support/BatchRun.h"
#include "tests/support/DocumentFixture.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

// Each byte is lowered on its own. The cast to unsigned char is needed because std::tolower is
// defined only for EOF and values an unsigned char can hold, while a plain char may be negative
// for a byte above 127. The text comes by value, so the caller's string stays as it was. The word
// checks lower the table's meaning but not the probe's words, so a capital letter in a probe's
// words can never match.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Finds a command's table by the first word of its example, so the example line is what ties a
// keyword to its fields. The comparison is exact and the first match wins. The pointer aims into
// what CommandDocs() hands out, so it is good only as long as that table stands; the tests keep it
// across a whole batch run.
const CommandDoc* DocOf(const std::string& keyword) {
    for (const CommandDoc& doc : CommandDocs()) {
        const std::string example = doc.example;
        // The keyword ends at the first blank or comma: "RFLVERT, 1, 1, 5" gives "RFLVERT". For an
        // example that is a keyword alone find_first_of returns npos, and substr then takes the
        // whole text.
        if (example.substr(0, example.find_first_of(" ,")) == keyword) return &doc;
    }
    // Null says that no example starts with the keyword. The callers assert on it before they
    // touch the table, which turns a misspelt probe keyword into a test failure instead of a null
    // dereference.
    return nullptr;
}

// One field: the words its row's meaning must hold, the value typed there and where the saved
// project keeps it.
// Where the saved project keeps a field: a captureless lambda of the table, held as a plain
// function pointer so that the table is data rather than a long function (see Finder below).
struct Stored {
    // Only the type of the lambda is used: the argument is unnamed, and F{} makes a fresh copy of
    // the closure inside a second captureless lambda, which converts to a plain function pointer.
    // That works for closures without captures only; one with a capture does not compile here. Do
    // not pass the name of a function either, since F would then be a pointer type and F{} a null
    // pointer. The cast lets getters that return int or bool stand in the table beside those that
    // return double.
    template <class F> constexpr Stored(F) : call([](const CStructure& s) { return static_cast<double>(F{}(s)); }) {}
    double operator()(const CStructure& s) const { return call(s); }
    // One pointer to code and no state, so a row of the table holds nothing that must be built or
    // freed when it is read. The reading gets what it needs through the project passed to it.
    double (*call)(const CStructure&);
};

// A row is used three times: its words are looked for in the documented meaning, its value is
// typed at its position, and its reading of the saved project is compared with that value. The
// words tie the position to a meaning and the value ties it to a stored quantity, so an exchange
// in the table or in the reading breaks one of the two.
struct FieldCheck {
    // Counted from 1 for the first value after the keyword. It is matched with the table's
    // position cell as text, so here it must name a row that covers this single position; a cell
    // such as "5, 6, 7" is not found by it.
    int position;
    // A lower-case piece of the meaning, enough to tell the row from its neighbours: "start x" and
    // "end x" rather than "x". The rest of the documented sentence can be reworded without
    // touching the probe.
    const char* words;
    // Keep it different from the other values of the same command where the field allows it, or
    // two exchanged fields read back alike. The restraint codes of BOUNDINS can only be 0 or 1, so
    // they alternate there: 0, 1, 0, 1, 0, 1, and an exchange of neighbours still shows.
    double value;
    // Must give the value in the unit it is typed in, because the comparison adds no scaling of
    // its own. A row that asks whether an object exists gives the object's number when it is there
    // and 0 when it is not.
    Stored stored;
};

// What is needed to test one command from its table: the keyword selects the table and names the
// files, the earlier lines make the run succeed, and the rows decide both what is typed and what
// is read back.
struct CommandProbe {
    const char* keyword;
    // Complete input lines, each with its own line end, because the tested line is appended to
    // this text as it stands. Without the final "\r\n" the tested command would run on in the last
    // of these lines.
    const char* before;  // the objects the line names
    // The highest position listed here also sets how long the built line is. A position left out
    // below it takes the table's default, while positions past it are not typed at all.
    std::vector<FieldCheck> fields;
};

// Shorthand for the reference-line rows. The lookup result goes back unchecked, so a row may
// follow it only when the lines before the command, or the command itself, have made the line with
// that number.
CRefLine* Line(const CStructure& s, int n) { return s.GetRefLinePtr(n); }

// Built once at the first call and then shared by reference. To add a command, give the lines that
// make its objects, distinct values, and readings that follow them. The values must also make
// sense as input: the RFLHORI row runs from (2, 3) to (62, 83), which is 60 by 80 and so 100 long,
// the same as its stations 5 to 105.
const std::vector<CommandProbe>& Probes() {
    // Rows for an object's number cannot read the number directly, so they ask for the object and
    // answer with its number or 0. Increments are read as differences between two made objects.
    // For NODE the first node gets x 1.5 and the increment is 10, so node 8 must stand at 11.5,
    // and taking 1.5 off gives back the typed 10.
    static const std::vector<CommandProbe> probes = {
        {"NODE",
         "",
         {{1, "first node number", 7, [](const CStructure& s) { return s.GetNodePtr(7) ? 7.0 : 0.0; }},
          {2, "last node number", 8, [](const CStructure& s) { return s.GetNodePtr(8) ? 8.0 : 0.0; }},
          {4, "x of the first node", 1.5, [](const CStructure& s) { return s.GetNodePtr(7)->GetX(); }},
          {5, "y of the first node", 2.5, [](const CStructure& s) { return s.GetNodePtr(7)->GetY(); }},
          {6, "z of the first node", 3.5, [](const CStructure& s) { return s.GetNodePtr(7)->GetZ(); }},
          {7, "x increment", 10, [](const CStructure& s) { return s.GetNodePtr(8)->GetX() - 1.5; }},
          {8, "y increment", 20, [](const CStructure& s) { return s.GetNodePtr(8)->GetY() - 2.5; }},
          {9, "z increment", 30, [](const CStructure& s) { return s.GetNodePtr(8)->GetZ() - 3.5; }}}},
        {"ELEM",
         "NODE, 1, 9, 1, 0, 0, 0, 1\r\n",
         {{1, "first element number", 3, [](const CStructure& s) { return s.GetElementPtr(3) ? 3.0 : 0.0; }},
          {2, "last element number", 4, [](const CStructure& s) { return s.GetElementPtr(4) ? 4.0 : 0.0; }},
          {4, "node 1 of the first element", 2, [](const CStructure& s) { return s.GetElementPtr(3)->GetNodeNo1(); }},
          {5, "node 2 of the first element", 5, [](const CStructure& s) { return s.GetElementPtr(3)->GetNodeNo2(); }},
          {6, "node-number increment", 2,
           [](const CStructure& s) { return s.GetElementPtr(4)->GetNodeNo1() - s.GetElementPtr(3)->GetNodeNo1(); }}}},
        {"BOUNDINS",
         "NODE, 1, 3, 1, 0, 0, 0, 1\r\n",
         {{1, "first node number", 2, [](const CStructure& s) { return s.GetNodePtr(2)->GetFix(1) ? 2.0 : 0.0; }},
          {2, "last node number", 3, [](const CStructure& s) { return s.GetNodePtr(3)->GetFix(1) ? 3.0 : 0.0; }},
          {4, "translation x", 0, [](const CStructure& s) { return s.GetNodePtr(2)->GetFix(0); }},
          {5, "translation y", 1, [](const CStructure& s) { return s.GetNodePtr(2)->GetFix(1); }},
          {6, "translation z", 0, [](const CStructure& s) { return s.GetNodePtr(2)->GetFix(2); }},
          {7, "rotation x", 1, [](const CStructure& s) { return s.GetNodePtr(2)->GetFix(3); }},
          {8, "rotation y", 0, [](const CStructure& s) { return s.GetNodePtr(2)->GetFix(4); }},
          {9, "rotation z", 1, [](const CStructure& s) { return s.GetNodePtr(2)->GetFix(5); }}}},
        {"RFLHORI",
         "REFLINE, 1, 1\r\n",
         {{1, "segment number", 4, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4) ? 4.0 : 0.0; }},
          {2, "reference line", 1, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetRefLineNo(); }},
          {3, "segment type", 1, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetType(); }},
          {4, "start station", 5, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetStartStation(); }},
          {5, "start x", 2, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetStartX(); }},
          {6, "start y", 3, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetStartY(); }},
          {7, "end station", 105, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetEndStation(); }},
          {8, "end x", 62, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetEndX(); }},
          {9, "end y", 83, [](const CStructure& s) { return Line(s, 1)->GetHorSegmPtr(4)->GetEndY(); }}}},
        {"RFLVERT",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n",
         {{1, "segment number", 3, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3) ? 3.0 : 0.0; }},
          {2, "reference line", 1, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3)->GetRefLineNo(); }},
          {3, "segment type", 2, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3)->GetType(); }},
          {4, "start station", 10, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3)->GetStartStation(); }},
          {5, "start z", 12, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3)->GetStartZ(); }},
          {6, "end station", 60, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3)->GetEndStation(); }},
          {7, "end z", 13, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3)->GetEndZ(); }},
          {8, "radius", 5000, [](const CStructure& s) { return Line(s, 1)->GetVerSegmPtr(3)->GetRadius(); }}}},
        {"RFLCOLUM",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nREFLINE, 2, 2\r\n",
         {{1, "column line", 2, [](const CStructure& s) { return Line(s, 2)->GetColumn() ? 2.0 : 0.0; }},
          {2, "carrying line", 1, [](const CStructure& s) { return Line(s, 2)->GetRefLineFromColumn(); }},
          {3, "column type", 3, [](const CStructure& s) { return Line(s, 2)->GetColumnType(); }},
          {4, "station on the carrying line", 40,
           [](const CStructure& s) {
               // The getter hands out five values at once through pointers, and a captureless
               // lambda cannot share them with its neighbours, so each of the five column rows
               // fetches the whole set and returns one of them.
               double at = 0, offset = 0, angle = 0, top = 0, bottom = 0;
               // The order of the arguments is what is relied on here: station, offset, angle,
               // top, bottom. It matches the order of positions 4 to 8 of the line, and the five
               // typed values 40, 1.5, 10, 8 and -2 all differ, so a shifted or exchanged value
               // cannot pass.
               Line(s, 2)->GetColumnValues(&at, &offset, &angle, &top, &bottom);
               return at;
           }},
          {5, "offset", 1.5,
           [](const CStructure& s) {
               double at = 0, offset = 0, angle = 0, top = 0, bottom = 0;
               Line(s, 2)->GetColumnValues(&at, &offset, &angle, &top, &bottom);
               return offset;
           }},
          {6, "skew angle", 10,
           [](const CStructure& s) {
               double at = 0, offset = 0, angle = 0, top = 0, bottom = 0;
               Line(s, 2)->GetColumnValues(&at, &offset, &angle, &top, &bottom);
               return angle;
           }},
          {7, "upper elevation", 8,
           [](const CStructure& s) {
               // Position 7 is typed as 8 and position 8 as -2, so an exchange of the two
               // elevations would show as -2 in this row.
               double at = 0, offset = 0, angle = 0, top = 0, bottom = 0;
               Line(s, 2)->GetColumnValues(&at, &offset, &angle, &top, &bottom);
               return top;
           }},
          {8, "lower elevation", -2,
           [](const CStructure& s) {
               // The one negative value among the column rows, so it also shows that the sign
               // survives the reading and the saved file.
               double at = 0, offset = 0, angle = 0, top = 0, bottom = 0;
               Line(s, 2)->GetColumnValues(&at, &offset, &angle, &top, &bottom);
               return bottom;
           }}}},
        {"RFLCOORD",
         "REFLINE, 1, 1\r\n",
         {{1, "point number", 2, [](const CStructure& s) { return Line(s, 1)->GetCoordPtr(2) ? 2.0 : 0.0; }},
          {2, "reference line", 1, [](const CStructure& s) { return Line(s, 1)->GetCoordPtr(2)->GetRefLineNo(); }},
          {3, "point type", 1, [](const CStructure& s) { return Line(s, 1)->GetCoordPtr(2)->GetType(); }},
          {4, "x", 4, [](const CStructure& s) { return Line(s, 1)->GetCoordPtr(2)->GetX(); }},
          {5, "y", 5, [](const CStructure& s) { return Line(s, 1)->GetCoordPtr(2)->GetY(); }},
          {6, "z", 6, [](const CStructure& s) { return Line(s, 1)->GetCoordPtr(2)->GetZ(); }},
          {7, "station", 7, [](const CStructure& s) { return Line(s, 1)->GetCoordPtr(2)->GetStationNo(); }}}},
        {"RFLAXIS",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n",
         {{1, "axis number", 4, [](const CStructure& s) { return Line(s, 1)->GetAxisPtr(4) ? 4.0 : 0.0; }},
          {2, "reference line", 1, [](const CStructure& s) { return Line(s, 1)->GetAxisPtr(4) ? 1.0 : 0.0; }},
          {3, "station of the axis", 35,
           [](const CStructure& s) { return Line(s, 1)->GetAxisPtr(4)->GetStationNo(); }}}},
        {"RETYP",
         "",
         {{1, "type number", 7, [](const CStructure& s) { return s.GetReinfTypePtr(7) ? 7.0 : 0.0; }},
          {2, "kind", 2, [](const CStructure& s) { return s.GetReinfTypePtr(7)->GetType(); }},
          {3, "kind 2: bars per bundle", 2,
           [](const CStructure& s) { return s.GetReinfTypePtr(7)->GetBarsPrBundle(); }},
          {4, "kind 2: diameter", 20, [](const CStructure& s) { return s.GetReinfTypePtr(7)->GetDiameter(); }},
          {5, "kind 2: spacing", 175, [](const CStructure& s) { return s.GetReinfTypePtr(7)->GetSpacing(); }}}},
    };
    return probes;
}

// The command line the table gives: each checked position its value, the others the row's
// default when that is a plain number, else left empty.
std::string LineFromTable(const CommandProbe& probe, const CommandDoc& doc) {
    // The line stops at the highest checked position. For the RFLAXIS probe that is 3, so three
    // values are typed whatever further rows its table has, and what lies beyond is left to the
    // command itself.
    int last = 0;
    for (const FieldCheck& f : probe.fields) last = std::max(last, f.position);
    std::string line = probe.keyword;
    // Every position up to the last is visited, including those without a check, because values
    // are told apart by place alone. Leaving one out would move each later value one field to the
    // left.
    for (int position = 1; position <= last; ++position) {
        std::string value;
        // The rows are searched in full for each position and the loop does not stop at a match,
        // so if two rows gave the same position the later one with a numeric default would count.
        // The tables are short, so the repeated search costs nothing that matters.
        for (const CommandFieldDoc& row : doc.fields) {
            // A row without a position ends the filled part of the table; the rows after it hold
            // nothing to compare, and building a std::string from a null pointer is undefined.
            if (!row.position) break;
            // Compared as text, so only a row whose cell is exactly this number gives a default. A
            // position that is documented inside a combined cell such as "5, 6" stays empty unless
            // a check fills it.
            if (std::string(row.position) != std::to_string(position)) continue;
            char* end = nullptr;
            std::strtod(row.defaultValue, &end);
            // The default counts only if strtod used up the whole text and read at least one
            // character. "0.5" is typed as it stands, "1 or 2" stops at the blank and is left out,
            // and an empty default is caught by end not having moved. An empty position is then
            // typed, and the command applies its own default.
            if (end && *end == '\0' && end != row.defaultValue) value = row.defaultValue;
        }
        // Runs after the default was chosen, so a checked position gets its probe value even when
        // the table has a default for it. The format keeps up to ten significant digits and drops
        // trailing zeros: 1.5 is typed as "1.5" and 5000 as "5000". A probe value that needs more
        // digits would come back rounded.
        for (const FieldCheck& f : probe.fields)
            if (f.position == position) value = vx::Format("%.10g", f.value);
        // The separator goes in front of each value, so an empty one still leaves its comma and
        // holds its place: values 7, empty and 3 give "KEY, 7, , 3".
        line += ", " + value;
    }
    return line + "\r\n";
}

// The strict lookup: only a row whose cell is this one number matches, and the first such row
// wins. RowMeaning further down also understands lists and ranges. Null means there is no such
// row, and callers must test for that before they build a string from the result or print it.
const char* MeaningAt(const CommandDoc& doc, int position) {
    for (const CommandFieldDoc& row : doc.fields) {
        // The same end mark as in LineFromTable; the test must come before the std::string on the
        // next line, which cannot be made from a null pointer.
        if (!row.position) break;
        if (std::string(row.position) == std::to_string(position)) return row.meaning;
    }
    return nullptr;
}

// Supplies the document directory and the path helper that both batch tests of this group write
// their files with. It adds no state of its own, so the tests cannot depend on which of them runs
// first through anything kept here.
class CommandFieldsBatch : public docfix::DocumentTest {
protected:
    // The name handed to the base differs from the "examples" that the fixture near the end
    // passes, which keeps the two groups distinguishable.
    CommandFieldsBatch() : docfix::DocumentTest("fields") {}
};

// For each probe the wording is checked first, then the line is built and run, and then the saved
// project is read back. The assertions return from the whole test body, so the first command
// without a table or with a failing run ends the loop. The expectations on words and values let
// the remaining fields report, so one run shows how far a shift reaches.
TEST_F(CommandFieldsBatch, EachFieldLandsWhereTheTableSays) {
    for (const CommandProbe& probe : Probes()) {
        // Adds the keyword to the messages of everything that fails in this round of the loop; the
        // field messages themselves give only positions.
        SCOPED_TRACE(probe.keyword);
        const CommandDoc* doc = DocOf(probe.keyword);
        ASSERT_NE(doc, nullptr) << "no field table";
        for (const FieldCheck& f : probe.fields) {
            // The lookup is asserted before the run on purpose: the failure message after the run
            // prints the same lookup again, and a null there could not be streamed as text.
            const char* meaning = MeaningAt(*doc, f.position);
            ASSERT_NE(meaning, nullptr) << "field " << f.position << " not in the table";
            // Asks for the words anywhere in the lower-cased meaning, not for equality. This is
            // the check that notices two table rows whose descriptions were exchanged: the typed
            // values would still land where the command puts them, but the words would no longer
            // belong to the position.
            EXPECT_NE(Lower(meaning).find(f.words), std::string::npos)
                << "field " << f.position << " reads \"" << meaning << "\", not \"" << f.words << "\"";
        }
        const std::string line = LineFromTable(probe, *doc);
        // Input and project file are named after the keyword, and the probes have different
        // keywords, so the runs of one test do not overwrite each other's files and a failed one
        // can be looked at afterwards.
        const std::string input = Path(std::string(probe.keyword) + ".inp");
        const std::string saved = Path(std::string(probe.keyword) + ".vmd");
        // The helper lines come first, as the tested line may only name objects that exist when it
        // is read.
        docfix::WriteAll(input, std::string(probe.before) + line);
        // A separate process reads the text and saves the project. Nothing passes from it to this
        // test except the exit code, the printed text and the saved file, so what is checked below
        // has gone through the saving as well.
        const auto r = RunBatch({"--save", saved, input}, m_doc.Dir());
        // With a run that failed, the saved file may be absent or incomplete, so reading it would
        // only bury the real message. The line and both output streams are printed because the
        // line was put together from the table and stands nowhere in the sources.
        ASSERT_EQ(r.exitCode, 0) << line << r.out << r.err;
        // A new, empty project for each command, so an object found in it can only have come from
        // the file read next.
        auto s = docfix::NewProject();
        std::string why;
        // Success is exactly 1 here, so the result is compared with that number and not merely
        // tested for being non-zero. The reason the reader gives is printed along with a failure.
        ASSERT_EQ(s->ReadFromFile(saved, &why), 1) << why;
        // The tolerance is absolute: 1e-9 leaves room for a value that went through a unit
        // conversion and back, and is far below the distance between any two of the typed values.
        for (const FieldCheck& f : probe.fields)
            EXPECT_NEAR(f.stored(*s), f.value, 1e-9)
                << line << "field " << f.position << ": " << MeaningAt(*doc, f.position);
    }
}

// The reference's own RFLVERT example, typed as shown: its values land where the table says.
TEST_F(CommandFieldsBatch, TheVerticalSegmentExampleReadsAsTheTableSays) {
    // The RFLVERT example of the reference: its end station and radius where the table puts them.
    const CommandDoc* doc = DocOf("RFLVERT");
    // Asserted first because the example text is read through the pointer when the input is put
    // together.
    ASSERT_NE(doc, nullptr);
    // Fixed names that no probe uses, as the probe files carry a command keyword in capitals.
    const std::string input = Path("example.inp"), saved = Path("example.vmd");
    docfix::WriteAll(input, std::string("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n") + doc->example +
                                "\r\n");
    const auto r = RunBatch({"--save", saved, input}, m_doc.Dir());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto s = docfix::NewProject();
    std::string why;
    ASSERT_EQ(s->ReadFromFile(saved, &why), 1) << why;
    const CVerSegment* seg = s->GetRefLinePtr(1)->GetVerSegmPtr(1);
    // If the segment was not stored there is nothing to read a station from, so the test ends here
    // instead of following a null pointer.
    ASSERT_NE(seg, nullptr);
    // "RFLVERT, 1, 1, 5, 0, 10, 50, 11, 5000"
    EXPECT_EQ(std::string(MeaningAt(*doc, 6)).find("end station"), 0u);
    // The expected numbers are written out and not taken from the example: position 6 is 50,
    // position 7 is 11 and position 8 is 5000. A changed example in the reference therefore fails
    // here until these three lines are changed with it.
    EXPECT_DOUBLE_EQ(seg->GetEndStation(), 50.0);
    EXPECT_DOUBLE_EQ(seg->GetEndZ(), 11.0);
    // The last of the eight values. Had the table and the reading disagreed by one place, this
    // would show the end elevation 11 or nothing instead of 5000.
    EXPECT_DOUBLE_EQ(seg->GetRadius(), 5000.0);
}

// Every example line of the reference, run in one vexa-batch process and written back with --write.
// The writer writes what the model holds, so an example value that the reading lost, clamped,
// defaulted or turned into another quantity (a grade read to a far station) shows as a written
// field that differs from the typed one, and an example that does not read shows as a line not
// written. Two fields exchanged alike by the reading and the writer write back as typed: the probes
// above and below check those by the stored object. The writer writes one line per object, so the
// fields that span a range (a last number, a step, an increment) are not compared; the probes check
// those too.
struct Apart {
    // Compared exactly with the first word of the example, so it must be spelt in capitals as the
    // reference has it. Both places that search the list go through it to the end, so of two
    // entries with one keyword the later would count.
    const char* keyword;
    bool run;  // false: the line would end, wipe or redirect the run, so it is not typed
    // Printed when an entry turns out to be needless, to tell the reader which statement about the
    // writer no longer holds.
    const char* why;
};

// The commands whose written line cannot show the example's fields, each with the reason.
const std::vector<Apart>& ApartFromTheWrittenLine() {
    // An entry is a claim that the test verifies: the written line must not agree with the
    // example, or the test fails and asks for the entry to go. So a command cannot rest here after
    // the writer has learnt to write it fully. Entries with true are still typed, because later
    // examples may need what they make; entries with false are left out of the input and can have
    // no line from it.
    static const std::vector<Apart> apart = {
        {"IF", false, "controls the reading; holds no object"},
        {"ELSEIF", false, "controls the reading; holds no object"},
        {"ELSE", false, "controls the reading; holds no object"},
        {"ENDIF", false, "controls the reading; holds no object"},
        {"DO", false, "controls the reading; holds no object"},
        {"ENDDO", false, "controls the reading; holds no object"},
        {"STOP", false, "ends the reading"},
        {"CLEAR", false, "empties the model"},
        {"DELETE", false, "removes objects; holds none"},
        {"INPUT", false, "reads another file"},
        {"OUTPUT", false, "writes a listing file; holds no object"},
        {"SAVE", false, "writes a file; holds no object"},
        {"LIBFILE", false, "reads a profile file"},
        {"SOLVE", false, "runs an analysis; holds no object"},
        {"ANSOLVE", false, "runs an analysis; holds no object"},
        {"DCSOLVE", false, "runs a design; holds no object"},
        {"CALCCOMB", false, "computes combinations; holds no object"},
        {"POLY", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"SECTPT", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"PTFUNC", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"AREAELEM", true,
         "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"LINEELEM", true,
         "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"FORCINS", true, "written as FORCE, the keyword both force lines share"},
        {"DISPINS", true, "written as DISPL, the keyword both displacement lines share"},
        {"MREINF", true, "the writer writes number, strength, modulus and strain limit only"},
        {"MODEL", true, "written as the elements it holds, without the base model they were copied from"},
        {"ORDCOMB", true, "written with the names (ULS, LC) for the numbers typed, empty pairs left out"},
        {"SORTCOMB", true, "written with the names and numbers of another spelling (kind, method)"},
        {"DCCOMB", true, "the limit state is written by its name"},
        {"SECTFORCE", true, "the limit state is written by its name"},
        {"BUCKLDES", true, "the kind is written as its number"},
        {"PROJECT", true, "the design codes are written by their names"},
        {"DPSECT", true, "the type is written by its name, an unused -1 as empty"},
        {"AXISNODE", true, "the axes it names are not made in this one run (its check on the model makes them)"},
        {"AXIS2NOD", true, "the axes it names are not made in this one run (its check on the model makes them)"},
        {"NODECOORD", true, "the nodes it places are written as NODE lines"},
        {"MPREST", true, "written as MTEND"},
        {"DPPREST", true, "written as DPTEND"},
        {"RE", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"REAS", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"SHRE", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"SHREAS", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"TEND", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"TEAS", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"SHEAR", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"TORAR", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"SECTFACE", true, "its run of section points is not there in this one run"},
        {"SELE", true, "a selection of the run; the writer does not write it"},
        {"SELEDEL", true, "removes a selection; holds no object"},
        {"PROFILE", true, "the writer does not write it"},
        {"PT", true, "the writer writes no section points (their coordinates are not in the written text)"},
        {"CONN", true, "written inside the SECT line of its key section"},
        {"SUBAR", true,
         "refused: the section's points are numbered anew by then (\"Section point number 1 is not defined\")"},
        {"DCCONV", true, "option 6 is kept but not written, as the table says"},
        {"WINDVRTX", true, "the writer does not write it"},
        {"LIBPROF", true, "a library profile, not a model object; the writer does not write it"},
        {"SHREPT", true, "the key section it names is not made in this one run (its check on the model makes its own)"},
        {"TENGEON", true,
         "the TENGEO example before it makes tendon 3 go by stations, where the step is not used (its check on the "
         "model goes by elements)"},
        {"TENGEOL", true,
         "the TENGEO example before it makes tendon 3 go by stations, where the step is not used (its check on the "
         "model goes by elements)"},
    };
    return apart;
}

// The objects an example line names, made just before it.
const char* Before(const std::string& keyword) {
    // Only what the earlier examples have not made is listed, since the examples run one after the
    // other in one process and their objects stay. The numbers are those the example names. The
    // order of the reference therefore matters: moving an example ahead of one it leans on can
    // call for a new entry here. The texts are literals, so the pointers handed out stay good.
    static const std::vector<std::pair<const char*, const char*>> before = {
        {"ELEM", "NODE, 1, 11, 1, 0, 0, 0, 1\r\n"},
        {"ELSPINS", "SECTINS, 7, 3, 35000, 0.2, 0.8, 1.6\r\n"},
        {"TENDON", "MPREST, 2\r\nDPPREST, 4\r\n"},
        {"SECTFORCE", "SECTINS, 5, 3, 35000, 0.2, 0.8, 1.6\r\n"},
        {"FORCINS", "DESGINS, 1, 10, 1, 0, 1, 0.5\r\n"},
        {"RFLCOLUM", "REFLINE, 2, 2\r\n"},
        {"RFLCOORD", "REFLINE, 3, 1\r\n"},
        {"MODEL", "MODEL, 2, -1, 3, 10, 10, 1\r\n"},
        {"CALCGRP", "LOAD, 3, 1, 1, 1, 3, 3, -3\r\nLOAD, 7, 1, 1, 1, 3, 3, -7\r\n"},
        {"ANALYSIS", "ANSETUP, 1, 1\r\n"},
        {"XSECT", "MCONCR, 2, 45, 2400\r\nDPCONCR, 3\r\nDPSECT, 4, 1\r\n"},
        {"CHARTLN", "CHART, 1, 1, 1, 0.0, 0, 0, -3.5, 10, 10\r\n"},
        // A concrete key section with three points and a steel one: the section lines name them.
        {"PANEL", "XSECT, 1, 20, 11, CONCR, 1, 1, 1\r\nXSECT, 1, 30, ISS, STEEL, 1, 1, 2\r\n"
                  "PT, 1, 20, 1, 0, 500, -200\r\nPT, 1, 20, 2, 0, 500, 200\r\nPT, 1, 20, 3, 0, 0, 300\r\n"},
    };
    // A std::string compared with a const char* compares the characters, not addresses, so the
    // literal keys work. The first match is returned.
    for (const auto& [k, lines] : before)
        if (keyword == k) return lines;
    // An empty text and not null, because the caller adds the result to a string without asking.
    return "";
}

// The objects later examples name that an example line leaves out, made just after it: the ELEM
// example makes elements 2, 5 and 8, the examples after it act on elements 1 to 10.
const char* After(const std::string& keyword) {
    // The example leaves gaps in the numbering, and these lines fill them one element at a time:
    // 2, 5 and 8 are there, and 1, 3, 4, 6, 7, 9 and 10 complete the run from 1 to 10. None of the
    // three existing numbers is repeated, so the example's own elements are written back as it
    // made them.
    if (keyword == "ELEM")
        return "ELEM, 1, 1, 1, 1, 2\r\nELEM, 3, 3, 1, 2, 3\r\nELEM, 4, 4, 1, 3, 4\r\nELEM, 6, 6, 1, 7, 8\r\n"
               "ELEM, 7, 7, 1, 8, 9\r\nELEM, 9, 9, 1, 9, 10\r\nELEM, 10, 10, 1, 10, 11\r\n";
    return "";
}

// Cuts at the first blank or comma, the same rule that DocOf applies, and is used on both the
// examples and the written lines so that the two can be compared directly. A line without either
// separator comes back whole, and an empty line gives an empty keyword that matches no command.
std::string KeywordOf(const std::string& line) { return line.substr(0, line.find_first_of(" ,")); }

// The values of a command line after its keyword, a quoted text as one value; a written line that
// goes on ("&&") is joined first. A line without commas has its values apart by blanks.
std::vector<std::string> ValuesOf(const std::string& line) {
    // Handles three shapes of line: values parted by blanks, values parted by commas, and quoted
    // texts among them. The index of a value plus one is its position in the table, so in the
    // comma form an empty value must be kept as an empty string.
    std::vector<std::string> values;
    // The min is for a line that is a keyword alone: find_first_of then returns npos, and substr
    // with a start beyond the length throws. Clamped to the length, it gives an empty rest, and
    // the line ends up without values.
    std::string rest = line.substr(std::min(line.size(), line.find_first_of(" ,")));
    const size_t comma = rest.find(',');
    // A quote rules out the blank-parted form even when there is no comma, since a blank inside a
    // name does not part values.
    if (comma == std::string::npos && rest.find('"') == std::string::npos) {
        // The writer's column form: the values apart by blanks.
        std::string word;
        // The blank added at the end closes the last word, so no separate step is needed after the
        // loop. " 12  3.5" becomes "12" and "3.5".
        for (char c : rest + " ") {
            if (c == ' ' || c == '\t' || c == '\r') {
                // Several blanks in a row pass here with an empty word and add nothing. That lets
                // the writer line up its columns, but it also means that this form cannot show a
                // position left empty.
                if (!word.empty()) values.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        return values;
    }
    // Starts after the first comma, the one that parts the keyword from its values: "NODE, 1, 9"
    // leaves " 1, 9". A line with a quoted text but no comma leaves nothing, and the final push
    // then yields a single empty value, which the comparison passes over.
    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    std::string value;
    bool quoted = false;
    // Stores what has been collected, without the blanks around it, and starts the next value. A
    // text of blanks only is stored as empty and is not dropped, so "1, , 3" gives three values
    // and 3 keeps position 3.
    auto push = [&] {
        const size_t b = value.find_first_not_of(" \t\r\n");
        const size_t e = value.find_last_not_of(" \t\r\n");
        values.push_back(b == std::string::npos ? "" : value.substr(b, e - b + 1));
        value.clear();
    };
    for (char c : rest) {
        // The quote marks stay in the value, which is how a name is told from a word further down
        // and why the comparison strips them. An opening quote with text already collected closes
        // that text first: 5 "Pier" gives the two values 5 and "Pier", while blanks alone before
        // the quote do not count as a value.
        if (c == '"') {
            // A text written after a number without a comma is a value of its own.
            if (!quoted && value.find_first_not_of(" \t") != std::string::npos) push();
            // Switches between inside and outside of a quoted text. There is no escape for a quote
            // within a name, so each mark flips the state.
            quoted = !quoted;
            value += c;
        } else if (c == ',' && !quoted) {
            // Only a comma outside the quotes ends a value; one inside a name such as "Span 1,
            // left" falls through to the last branch and is kept.
            push();
        } else {
            value += c;
        }
    }
    // The last value has no comma behind it, so it is stored here. A line that ends in a comma
    // gets one more empty value by this, which keeps the count of positions true to the text.
    push();
    // The name is matched on its own: a writer may give it after more positions than were typed.
    if (!values.empty() && !values.back().empty() && values.back().front() == '"') values.pop_back();
    return values;
}

// Takes what lies between the first and the last quote, without the marks. A line with no quote,
// or with a single one, has no name and gives an empty text. Two quoted texts in one line would
// come back as one, with the marks between them inside. ValuesOf drops a name at the end of the
// line, so this is where names get compared.
std::string NameOf(const std::string& line) {
    const size_t b = line.find('"');
    const size_t e = line.rfind('"');
    return b == std::string::npos || e == b ? "" : line.substr(b + 1, e - b - 1);
}

// Tells whether two texts say the same thing. Two numbers are compared by value, so "35000" equals
// "3.5e4" and "1" equals "1.0"; all else is compared as text without regard to case and quote
// marks. A number against a name falls to the second rule and differs, which is why commands
// written back with names stand on the list of exceptions.
bool SameValue(const std::string& typed, const std::string& written) {
    char* e1 = nullptr;
    char* e2 = nullptr;
    const double a = std::strtod(typed.c_str(), &e1);
    const double b = std::strtod(written.c_str(), &e2);
    // Both texts must be numbers from the first character to the last; "20x" is not. The tolerance
    // is one part in 1e9 of the typed value, but not less than 1e-9: for 5000 it is 5e-6, for 0.2
    // it is 1e-9, and a typed 0 does not demand an exact 0.
    if (e1 != typed.c_str() && *e1 == '\0' && e2 != written.c_str() && *e2 == '\0')
        return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
    // Takes its argument by value because it removes the quotes in place; erase with remove drops
    // the marks wherever they stand.
    auto bare = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
        return Lower(s);
    };
    return bare(typed) == bare(written);
}

// The positions of a line where the written value differs from the typed one; empty when they agree.
std::vector<int> Differing(const CommandDoc& doc, const std::vector<std::string>& typed,
                           const std::vector<std::string>& written) {
    // Collects positions counted from 1, to fit the table. The caller ranks the candidate lines by
    // how many there are and prints them, so the positions matter and not only whether there is a
    // difference.
    std::vector<int> differ;
    for (size_t i = 0; i < typed.size(); ++i) {
        // An empty typed position left the value to the command, so whatever the writer gives
        // there is right and nothing can be compared.
        if (typed[i].empty()) continue;
        // The strict lookup finds no row for a position documented in a combined cell. The meaning
        // is then empty, none of the exclusions below apply, and the value is compared.
        const char* meaning = MeaningAt(doc, static_cast<int>(i) + 1);
        const std::string m = meaning ? Lower(meaning) : "";
        // Goes by the wording of the table. The blank after "last" makes it match as a whole word,
        // and rfind with start 0 asks whether the meaning begins with "step", so a step mentioned
        // later in a sentence does not exclude the field. Rewording a row can therefore add its
        // position to the comparison or take it out.
        if (m.find("last ") != std::string::npos || m.find("increment") != std::string::npos || m.rfind("step", 0) == 0)
            continue;
        // A written line that is shorter than the example counts as different at each typed
        // position it lacks. Values the writer adds past the typed ones are ignored, since the
        // loop runs over the typed values only.
        if (i >= written.size() || !SameValue(typed[i], written[i])) differ.push_back(static_cast<int>(i) + 1);
    }
    return differ;
}

// Works in three stages: one input text is put together from all examples that may be typed, one
// run writes the resulting model back, and each example is then matched with the closest written
// line of its keyword. The examples see each other's objects, so a change to one can show up as a
// difference in a later one.
TEST_F(CommandFieldsBatch, EveryExampleLineIsWrittenBackAsTheTableSays) {
    std::string input = "REFLINE, 1, 1\r\n";
    for (const CommandDoc& doc : CommandDocs()) {
        const std::string keyword = KeywordOf(doc.example);
        // Typing the example is the rule; only an entry on the list with run set to false holds it
        // back.
        bool run = true;
        for (const Apart& a : ApartFromTheWrittenLine())
            if (keyword == a.keyword) run = a.run;
        // The order is fixed: the objects the example names, the example, and then the objects
        // that later examples count on. The helper lines of a command that is not typed are left
        // out with it.
        if (run) input += std::string(Before(keyword)) + doc.example + "\r\n" + After(keyword);
    }
    const std::string in = Path("examples.inp"), written = Path("written.inp");
    docfix::WriteAll(in, input);
    // Lines a new project refuses (the objects they name are not there) are errors of the run;
    // what matters is the text written after it.
    const auto r = RunBatch({"--write", written, in}, m_doc.Dir());
    // The exit code is not asserted for the reason given above, so the presence of the written
    // file is what shows that the run got to its end. Without it, each example would be reported
    // as missing, which hides the cause.
    ASSERT_TRUE(fs::exists(written)) << r.out << r.err;

    std::vector<std::string> lines;
    {
        // The block closes the file before the comparison starts and keeps the two working strings
        // out of its reach.
        std::ifstream file(written);
        std::string line, joined;
        while (std::getline(file, line)) {
            // getline splits at the line feed and leaves the carriage return of a CR LF end on the
            // text, where it would stick to the last value or name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A line with "&&" goes on in the next one. The part before the mark is kept and
            // joined to the following text, so "SECT, 1, &&" and "2, 3" become "SECT, 1, 2, 3";
            // several continued lines in a row add up. Anything after the mark is dropped.
            const size_t on = line.find("&&");
            if (on != std::string::npos) {
                joined += line.substr(0, on);
                continue;
            }
            // For an ordinary line the collected part is empty and this adds the line as it is.
            // Clearing it afterwards keeps the start of one command from leaking into the next.
            lines.push_back(joined + line);
            joined.clear();
        }
    }
    // Counts the examples that were held to the strict comparison, for the check at the end of the
    // test.
    int compared = 0;
    for (const CommandDoc& doc : CommandDocs()) {
        const std::string keyword = KeywordOf(doc.example);
        SCOPED_TRACE(doc.example);
        // Stays null for a command that must come back as typed. The pointer aims into the static
        // list, so it stays good, and it carries the reason for the message.
        const Apart* apart = nullptr;
        for (const Apart& a : ApartFromTheWrittenLine())
            if (keyword == a.keyword) apart = &a;
        const std::vector<std::string> typed = ValuesOf(doc.example);
        // The best candidate so far. One keyword can have many written lines, because an example
        // over a range is written object by object and the helper lines make objects of the same
        // kind. The example is taken as written back if any one of them agrees.
        std::vector<int> best;
        std::string closest;
        bool found = false;
        for (const std::string& line : lines) {
            // Lines of other commands are passed over. Equal keywords are required, so an object
            // written under another keyword counts as not written back.
            if (KeywordOf(line) != keyword) continue;
            std::vector<int> differ = Differing(doc, typed, ValuesOf(line));
            // A wrong or missing name is recorded as position 0, which no value can have since
            // positions start at 1. It weighs as much as one differing value when the lines are
            // ranked. Names are compared without regard to case.
            if (Lower(NameOf(line)) != Lower(NameOf(doc.example))) differ.push_back(0);
            // The first line of the keyword is always taken, later ones only when they differ in
            // fewer places, so among equals the earliest line is the one shown in the message.
            if (!found || differ.size() < best.size()) {
                best = differ;
                closest = line;
                found = true;
            }
        }
        // Needs both parts: without a line of the keyword the list of differences is empty as
        // well, and that must not pass for agreement.
        const bool agrees = found && best.empty();
        if (apart) {
            // The check is turned round for a listed command: agreement is the failure, as it
            // shows that the reason given no longer holds. Commands that were not typed pass here
            // as long as no written line happens to equal their example.
            EXPECT_FALSE(agrees) << keyword << " is listed apart (" << apart->why
                                 << ") yet is written back as typed: take it off the list";
            continue;
        }
        ++compared;
        // No line of this keyword was written at all, so there are no positions to list and the
        // message says just that. ADD_FAILURE does not end the test, and the next example is still
        // compared.
        if (!found) {
            ADD_FAILURE() << keyword << " is not written back";
            continue;
        }
        // Turns the differing positions into a readable list, each with its meaning. Position 0,
        // the name, and positions from a combined cell have no row in the strict lookup and are
        // shown as "not in the table".
        std::string where;
        for (int p : best)
            where += vx::Format(" %d (%s)", p, MeaningAt(doc, p) ? MeaningAt(doc, p) : "not in the table");
        EXPECT_TRUE(agrees) << "written as " << closest << "\ndiffers at" << where;
    }
    // If the reference were empty, or each example were on the list, the loop above would pass
    // without having compared anything. This turns that case into a failure.
    EXPECT_GT(compared, 0);
}

}  // namespace

namespace {

// Every example line of the reference run on a project, and each of its typed values found in the
// model (the saved project, reopened) or in a listing of it: code the command reader and the
// command-text writer do not share. Two fields exchanged alike by the reader and the writer come
// back as typed from --write; here the value stands where the table's row says, or the test fails.
struct Probed {
    // A reference, so the project must outlive this object. In the test the project is created
    // first and both live in the same scope, which settles it.
    const CStructure& s;
    std::string listing;  // the text of the listing the probe asks for; empty when it asks none
};

// A value found, with how closely it can agree with the typed one: a listing prints its
// digits only.
struct Found {
    // Not marked explicit, so a row may simply return a number. The tolerance follows the size of
    // the value: 1e-9 up to 1, and 3.5e-5 for 35000. For NAN, which the helpers return when they
    // find nothing, std::max keeps the 1.0, and the comparison then fails because NAN is near to
    // no number.
    Found(double v) : value(v), tolerance(1e-9 * std::max(1.0, std::fabs(v))) {}
    // For values read from a printed text, where the number of digits shown decides how close the
    // agreement can be.
    Found(double v, double t) : value(v), tolerance(t) {}
    double value;
    double tolerance;
};

// The number a listing prints after `label` (past any "=" or ":"), the first `label` after
// `anchor`; its tolerance is half of its last printed digit.
Found Labelled(const std::string& text, const std::string& anchor, const std::string& label) {
    // Two searches in a row: the anchor sets the place in the listing, and the label is looked for
    // only behind it. An empty anchor is found at the start of the text, which InRow makes use of
    // to have a single word read here.
    const size_t at = text.find(anchor);
    // NAN with a zero tolerance matches nothing, so a heading that is missing from the listing
    // fails the field and cannot pass as a plausible 0.
    if (at == std::string::npos) return Found(NAN, 0);
    size_t p = text.find(label, at + anchor.size());
    if (p == std::string::npos) return Found(NAN, 0);
    // Steps over the label itself; the loop below then passes the blanks and signs before the
    // number, so "fck = 45" and "fck: 45" read alike.
    p += label.size();
    while (p < text.size() && (text[p] == ' ' || text[p] == '=' || text[p] == ':')) ++p;
    const char* begin = text.c_str() + p;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // strtod did not move, so what follows the label is not a number. Its return value of 0 must
    // not be taken for a printed zero.
    if (end == begin) return Found(NAN, 0);
    // Keeps exactly the characters that strtod accepted. The value alone no longer tells how many
    // digits were printed: 12.30 and 12.3 are equal as numbers, but the first is the sharper
    // statement.
    const std::string digits(begin, static_cast<const char*>(end));
    const size_t dot = digits.find('.');
    const size_t exp = digits.find_first_of("eE");
    int decimals = 0;
    // Counts the characters between the point and the exponent, or the end. "12.30" has its point
    // at index 2 and a length of 5, so 5 - 2 - 1 = 2 decimals. A number without a point keeps 0.
    if (dot != std::string::npos)
        decimals = static_cast<int>((exp == std::string::npos ? digits.size() : exp) - dot - 1);
    // Half a unit of the last decimal: 0.005 for "12.30" and 0.5 for "7". A whole number in a
    // listing is therefore a weak witness, one that still tells 7 from 8 but not 7 from 7.4.
    double tolerance = 0.5 * std::pow(10.0, -decimals);
    // The decimals of a number with an exponent belong to its mantissa, so the tolerance is scaled
    // alike: "1.25e+03" has 0.005 times 1000, which is 5. atoi starts behind the "e" and copes
    // with the sign and the leading zero.
    if (exp != std::string::npos) tolerance *= std::pow(10.0, std::atoi(digits.c_str() + exp + 1));
    // The small factor widens the limit by a hair, for a typed value that lies exactly halfway
    // between two printed ones: 0.125 printed as 0.13 is off by 0.005, and rounding in the
    // subtraction must not push it over.
    return Found(v, tolerance * (1 + 1e-9));
}

// The `column`-th number (from 1) of the first listing line after `anchor` whose first number is
// `row`.
Found InRow(const std::string& text, const std::string& anchor, double row, int column) {
    // Finds the heading of the wanted table first, because the same row number can start a line in
    // several tables of one listing.
    size_t at = text.find(anchor);
    if (at == std::string::npos) return Found(NAN, 0);
    // Reading starts at the end of the anchor's line, so numbers in the heading itself are not
    // taken for a row.
    at = text.find('\n', at);
    // The position always stands on a line end here. The loop stops when the last line has been
    // read, or when the text ends right after a line feed.
    while (at != std::string::npos && at + 1 < text.size()) {
        const size_t end = text.find('\n', at + 1);
        const std::string line = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        // Moved on before the line is examined, so that each continue below goes to the next line.
        // At the last line this is npos, which ends the loop.
        at = end;
        // Holds the words of the line in order, including those that are not numbers, so a text
        // cell takes up a column of its own in the count.
        std::vector<std::string> numbers;
        std::string word;
        // Runs one step past the end and supplies a blank there, so the last word is stored like
        // the others.
        for (size_t i = 0; i <= line.size(); ++i) {
            const char c = i < line.size() ? line[i] : ' ';
            if (c == ' ' || c == '\t' || c == '\r') {
                if (!word.empty()) numbers.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        // A blank line has no first word to look at, and the access below needs one.
        if (numbers.empty()) continue;
        char* e = nullptr;
        const double first = std::strtod(numbers[0].c_str(), &e);
        // The first word has to be a number as a whole and equal to the wanted one. Underlines,
        // units and headings are passed over this way, and so is a row "10" when row 1 is wanted.
        // Exact comparison is right, since row numbers are whole.
        if (*e != '\0' || first != row) continue;
        // The row was found but is too short. The search ends here and does not go on to a later
        // table in which the same number might start a line.
        if (column > static_cast<int>(numbers.size())) return Found(NAN, 0);
        // Labelled does the reading, so a table cell gets its tolerance from its printed digits in
        // the same way. With an empty anchor and label it starts at the beginning and skips the
        // added blank.
        return Labelled(" " + numbers[column - 1], "", "");
    }
    return Found(NAN, 0);
}

// The meaning of the table's row that covers a position: "5", "5, 6, 7", "7 to 9",
// "11, 12 ... 119, 120", every fourth in "4, 8, ..., 80", or all from 9 on in "9, 10, ...". A
// bracketed aside gives the positions under another design code and is passed over: the
// examples run under the project's default code.
const char* RowMeaning(const CommandDoc& doc, int position) {
    // The rows are tried in order and the first that covers the position wins. Each cell is first
    // taken apart into its numbers and the text between them, and that text decides whether the
    // gap between two numbers is covered too.
    for (const CommandFieldDoc& row : doc.fields) {
        if (!row.position) break;
        // Runs in step with joins: entry k of joins is the text that stood in front of number k.
        // For "7 to 9" the numbers are 7 and 9, and the joins are an empty text and " to ".
        std::vector<int> numbers;
        std::vector<std::string> joins;
        // The second string collects the text since the last number. After the loop it holds what
        // follows the last number, which is where an open-ended "..." is found.
        std::string text = row.position, join;
        int depth = 0;
        for (size_t i = 0; i < text.size();) {
            // Brackets are counted, so nested ones are passed over too. The marks themselves go
            // neither into the numbers nor into the joining text.
            if (text[i] == '(' || text[i] == ')') {
                depth += text[i++] == '(' ? 1 : -1;
            } else if (depth > 0) {
                ++i;
            } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
                // Reads the digits as one number, so "119" is not taken for three. The text
                // collected before it is filed with it and cleared, and the scan goes on behind
                // the last digit.
                size_t end = i;
                while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
                numbers.push_back(std::atoi(text.substr(i, end - i).c_str()));
                joins.push_back(join);
                join.clear();
                i = end;
            } else {
                join += text[i++];
            }
        }
        // A "..." steps on as its first two numbers do.
        auto stride = [&](size_t k) { return k >= 2 && numbers[k - 1] > numbers[k - 2] ? numbers[k - 1] - numbers[k - 2] : 1; };
        // Looks at each number and at the gap in front of it. In "4, 8, ..., 80" the third number
        // has dots before it and a stride of 8 - 4 = 4, so 12 is covered because 12 - 8 is a
        // multiple of 4, and 13 is not.
        for (size_t k = 0; k < numbers.size(); ++k) {
            if (numbers[k] == position) return row.meaning;
            // A plain comma sets neither flag, so "5, 7" covers 5 and 7 but not 6. With "to" each
            // position between the ends counts, while dots keep to the stride.
            const bool to = joins[k].find("to") != std::string::npos, dots = joins[k].find("...") != std::string::npos;
            if (k > 0 && (to || dots) && position > numbers[k - 1] && position < numbers[k] &&
                (to || (position - numbers[k - 1]) % stride(k) == 0))
                return row.meaning;
        }
        // The open end: dots behind the last number cover what follows at the stride of the last
        // two. For "9, 10, ..." the stride is 1 and 14 is covered. A single number followed by
        // dots has no pair to take a stride from and steps by 1.
        const size_t n = numbers.size();
        if (n > 0 && join.find("...") != std::string::npos && position > numbers[n - 1] &&
            (position - numbers[n - 1]) % stride(n) == 0)
            return row.meaning;
    }
    // No row covers the position. The test asserts against this before it prints a meaning or
    // lowers it.
    return nullptr;
}

Found Scaled(Found f, double factor) { return Found(f.value * factor, f.tolerance * factor); }

// How a field's value is found: a captureless lambda of the table (returning a number or a Found),
// or one that takes an index as a second argument with the index it is called with. Held as a
// plain function pointer, so that the table of some eight hundred fields is data: as
// std::function objects it compiled to one function of 800 KB, the slowest unit of the build.
struct Finder {
    // Works as the constructor of Stored does, from the type of the lambda alone, but wraps the
    // result in a Found. A row that returns a number gets the close relative tolerance by that,
    // and one that returns a Found keeps its own. The index is accepted and ignored, so both kinds
    // of row share one pointer type.
    template <class F> constexpr Finder(F) : call([](const Probed& p, int) { return Found(F{}(p)); }) {}
    // For a series of like fields filled in by a loop. A lambda that captured the loop counter
    // could not be held as a plain pointer, so the counter is stored beside the pointer and given
    // back to the lambda as its second argument at each call.
    template <class F>
    constexpr Finder(F, int i) : call([](const Probed& p, int k) { return Found(F{}(p, k)); }), index(i) {}
    // Passes the stored index in either case; whether it is used was settled when the row was
    // made.
    Found operator()(const Probed& p) const { return call(p, index); }
    Found (*call)(const Probed&, int);
    // Has a meaning only for rows made with the two-argument constructor; the others leave it at
    // 0.
    int index = 0;
};

// Differs from FieldCheck in that the value is not chosen here but read from the documented
// example, so a changed example is followed without an edit as long as the reading still fits.
// Most rows give the first three members and leave the last at its default.
struct ExampleField {
    // Here the position may lie in a list or range of the table, as it is looked up with
    // RowMeaning. Several neighbouring positions can therefore carry the same words, and their
    // order is then held by the values alone.
    int position;
    const char* words;  // what the table's row for the position says
    // Must return the value in the unit of the typed one, so rows scale where the model keeps
    // another: strengths are divided by 1000 and strains multiplied by 1000. A row may also return
    // NAN to say that its object is not there.
    Finder find;
    double typed = NAN;  // the value a keyword typed there stands for; else the typed number
};

// Each probe runs in a project of its own, unlike the run of all examples further up, so the
// earlier lines must make everything the example refers to. Only the example itself is under test;
// the objects before it are kept as small as they can be.
struct ExampleProbe {
    const char* keyword;
    // Complete lines with their line ends, as for CommandProbe. The commands that make these
    // objects are called with short forms where the rest does not matter to the fields being
    // checked.
    const char* before;  // the objects the example names, made before it
    // Put into an added OUTPUT, MODEL line. It serves commands such as TRAFLINE whose rows search
    // a printed table instead of asking the model.
    int listing;         // the model listing that prints the values (0: the model is read)
    std::vector<ExampleField> fields;
    // A format with one "%s" for the file name without its extension. It goes to the same file as
    // the numbered listing would, so a probe sets one of the two and leaves the other at its
    // default.
    const char* output = nullptr;  // another listing line that prints them, writing to "%s.lst"
};

// Ten elements on eleven nodes, and frame section 7 for ELSPINS.
const char* const kElements =
    "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nSECTINS, 7, 3, 35000, 0.2, 0.8, 1.6\r\n";
// Load cases 1, 2, 3, 5 and 7 with a load on element 1.
const char* const kLoadCases =
    "NODE, 1, 2, 1, 0, 0, 0, 1\r\nELEM, 1, 1, 1, 1, 2\r\nLOAD, 1, 1, 1, 1, 3, 3, -1\r\nLOAD, 2, 1, 1, 1, 3, 3, -2\r\n"
    "LOAD, 3, 1, 1, 1, 3, 3, -3\r\nLOAD, 5, 1, 1, 1, 3, 3, -5\r\nLOAD, 7, 1, 1, 1, 3, 3, -7\r\n";
// Traffic line 3 on the ten elements.
const char* const kTrafficLine =
    "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nTRAFLINE, 3, 1, 9, 2, 20, 0.04\r\n";

// Lets the ELSPINS rows find the ends of a range: section 7 on element 2 but not on element 1
// proves that 2 is the first, and the same test at 8 and 9 gives the last.
double SectionOf(const CStructure& s, int element) { return s.GetElementPtr(element)->GetSectionNo(); }
// A mass record of an element: 0 whether it has one, 1 its type, 2 direction, 3 and 4 values 1 and 2.
double MassOf(const CStructure& s, int element, int what) {
    // Looks at the first mass record only, which is enough because the probe's elements start
    // without masses and the example adds one.
    CMassList* masses = s.GetElementPtr(element)->GetMassList();
    // Returns 0 whatever was asked for, so the rows for the range can use it as a yes or no. An
    // element without a mass then fails the type and value rows when the typed number is not 0.
    if (masses->empty()) return 0;
    int no = 0, type = 0, direction = 0;
    double v1 = 0, v2 = 0;
    masses->front()->GetMassData(&no, &type, &direction, &v1, &v2);
    // The order of this array is the meaning of the argument "what". The record's own number is
    // fetched because the getter demands a place for it, and is not offered to the rows.
    const double values[] = {1.0, double(type), double(direction), v1, v2};
    return values[what];
}
// The x/L of an element's design section `index`; -1 when it has none there.
double DesignAt(const CStructure& s, int element, size_t index) {
    CDesignSectionList* list = s.GetElementPtr(element)->GetSectionListPtr();
    // The bounds test stands in place of an access past the end. A missing section gives -1, which
    // is no fraction of a length, so it equals none of the typed positions. The rows compare 0.2
    // exactly, as the stored value comes from the same decimal text.
    return index < list->size() ? (*list)[index]->GetXoverL() : -1.0;
}
// Wind-area value i of an element: 0 to 4 along L, 5 to 9 along N.
double WindOf(const CStructure& s, int element, int i) {
    // The getter fills two rows of five, L first and then N. Index 7 gives row 7 / 5 = 1 and
    // column 7 % 5 = 2, the third N value, which is position 11 of the line. The zeros set
    // beforehand also stand for an element without wind data.
    double out[2][5] = {};
    s.GetElementPtr(element)->GetWindArea(out);
    return out[i / 5][i % 5];
}
// Shortens the rows of EARTHQUA and DYNWIND. The load case must exist, because its pointer is
// followed here without a test; in both probes the example line is what makes it.
const CDynLoad* Dyn(const CStructure& s, int loadcase) { return s.GetLoadcasePtr(loadcase)->GetDynLoadPtr(); }
// Returns the first axial record or null, so the range rows can use it as a condition and the
// value rows can read from it. The list keeps the ownership, and the pointer is good only while
// the project lives.
const CAxial* AxialOf(const CStructure& s, int element) {
    CAxialList* list = s.GetElementPtr(element)->GetAxialList();
    return list->empty() ? nullptr : list->front().get();
}

// Reference line 1 along X from station 0 to 100 at Z 10, with axes 2, 3 and 4 at stations 10, 40
// and 70.
const char* const kLineWithAxes =
    "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nRFLVERT, 1, 1, 1, 0, 10, 100, 10\r\n"
    "RFLAXIS, 2, 1, 10\r\nRFLAXIS, 3, 1, 40\r\nRFLAXIS, 4, 1, 70\r\n";

// The number of the axis of line 1 at a station; 0 when none is there.
double AxisAt(const CStructure& s, double station) {
    // The axis numbers have to be tried one by one, as the line is asked by number and not by
    // station. Only 1 to 9 are tried, which covers the axes 2, 3 and 4 that the helper lines make.
    for (int no = 1; no <= 9; ++no) {
        const CAxis* axis = s.GetRefLinePtr(1)->GetAxisPtr(no);
        // Some numbers have no axis, so the pointer is tested first. The small tolerance is needed
        // because callers take an offset off a node's station before they ask: a node at 10.5 less
        // 0.5 must still be found at 10, where axis 2 stands.
        if (axis && std::fabs(axis->GetStationNo() - station) < 1e-9) return no;
    }
    return 0;
}
// A wind spectrum's Iu, Iv, Iw (0 to 2) or xLu, xLv, xLw (3 to 5).
double WindSpectrum(const CStructure& s, int no, int i) {
    // All six values come from one call, in the order that the index follows. The zeros tell
    // whether a line has set anything: the rows for the spectrum number ask for a value above 0.
    double v[6] = {};
    s.GetWindSpectraPtr(no)->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    return v[i];
}

// Ordinary combinations 10, 11 and 12 of load case 1.
const char* const kCombinations =
    "NODE, 1, 2, 1, 0, 0, 0, 1\r\nELEM, 1, 1, 1, 1, 2\r\nLOAD, 1, 1, 1, 1, 3, 3, -1\r\n"
    "ORDCOMB, 10, 1, 1, 1, 1.0\r\nORDCOMB, 11, 1, 1, 1, 1.1\r\nORDCOMB, 12, 1, 1, 1, 1.2\r\n";
// Sort combinations 5 and 7 on the ten elements.
const char* const kSortCombinations =
    "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nLOAD, 1, 1, 1, 1, 3, 3, -1\r\n"
    "ORDCOMB, 10, 1, 1, 1, 1.0\r\nSORTCOMB, 5, SLS, OC, WORST, 10, 1.0\r\nSORTCOMB, 7, SLS, OC, WORST, 10, 1.1\r\n";
// Model 6, calculation group 2 and analysis setup 1.
const char* const kAnalysisParts =
    "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nLOAD, 3, 1, 1, 1, 3, 3, -1\r\n"
    "MODEL, 6, -1, 3, 1, 10, 1\r\nCALCGRP, 2, 1, 3, 3, 1\r\nANSETUP, 1, 1\r\n";

// The MODEL rows read a range out of which elements are in and which are not: 1, 5 and 9 are in
// while 2 and 3 are out, so the step is 4. Element 10 can only have come from the base model, as
// it lies outside that range.
bool InModel(const CStructure& s, int model, int element) {
    const std::vector<int>& e = *s.GetModelPtr(model)->GetElementNoArray();
    return std::find(e.begin(), e.end(), element) != e.end();
}
// Gives the first or the last load case of the group, or 0 for an empty one. The step is taken as
// the last less the first, which equals the step only for a range that holds exactly two load
// cases.
double GroupLoad(const CStructure& s, int group, int last) {
    const std::vector<int>& loads = *s.GetCalcGroupPtr(group)->GetLoadNoArray();
    return loads.empty() ? 0 : last ? loads.back() : loads.front();
}
// Gives the first, last and step of the sort combinations a line refers to, by index 0 to 2. The
// getter writes whole numbers, and the return type turns them into the double the rows compare.
double SortInterval(const CStructure& s, int line, int i) {
    int v[3] = {};
    s.GetSortCombLinePtr(line)->GetSortCombInterval(&v[0], &v[1], &v[2]);
    return v[i];
}
// Buckling data of an element: a1, a2, a3 (0 to 2), b1, b2, b3 (3 to 5).
double Buckling(const CStructure& s, int element, int i) {
    // Two rows of three: index 4 gives data[1][1], which is b2. The range rows ask for a1 equal to
    // 1.1, the typed value, to tell elements the line has reached from those it has not.
    double data[2][3] = {};
    s.GetElementPtr(element)->GetBucklingData(data);
    return data[i / 3][i % 3];
}
// An index past the end gives 0, which is no element number, so a member that holds fewer elements
// than expected fails the row and is not read out of bounds.
double MemberElement(const CStructure& s, int member, size_t i) {
    const std::vector<CElement*>& e = *s.GetMemberPtr(member)->GetElementList();
    return i < e.size() ? e[i]->GetNo() : 0;
}
// Option numbers in the table start at 1 and the index here at 0, so convergence option 6 is index
// 5.
double ConvOption(const CStructure& s, int i) {
    double v[6] = {};
    s.GetConvOptions(v);
    return v[i];
}

// The column values of line 2: station, offset, angle, top, bottom.
double Column(const CStructure& s, int i) {
    // The same five values as in the lambdas of the first table, held as an array here so that an
    // index can choose: index 0 is position 4 of the line and index 4 is position 8.
    double v[5] = {};
    s.GetRefLinePtr(2)->GetColumnValues(&v[0], &v[1], &v[2], &v[3], &v[4]);
    return v[i];
}
// Works on model 6, the number the probe's helper lines give. Null says that the model has no such
// modification; the row for the model number tests this, and the others follow the pointer.
const CModelModify* Modify(const CStructure& s, size_t i) {
    CModelModifyList* list = s.GetModelPtr(6)->GetModelModifyList();
    return i < list->size() ? (*list)[i].get() : nullptr;
}
// Reads the first, last and step of the first modification. It needs that modification to be
// there, as the pointer is not tested.
double ModifyInterval(const CStructure& s, int i) {
    int v[3] = {};
    Modify(s, 0)->GetInterval(&v[0], &v[1], &v[2]);
    return v[i];
}
// Point `index` of direction `direction` of earthquake spectrum 2: 0 its frequency, 1 its value.
double SpectrumPoint(const CStructure& s, int direction, int index, int i) {
    // The point is asked for by direction and index, so a stored frequency at direction 1, index 3
    // answers for both of those fields as well as for its own. The rows compare it with 2.5, the
    // frequency the example types.
    double f = 0, v = 0;
    s.GetEarthquakeSpectraPtr(2)->GetPoint(direction, index, &f, &v);
    return i ? v : f;
}
// Library profiles have no number, so they are found by their exact name. The library keeps the
// ownership, and null means that no profile is called so.
const CLibProfile* LibProfile(const CStructure& s, const std::string& name) {
    for (const auto& profile : s.GetProfileLib())
        if (profile->GetName() == name) return profile.get();
    return nullptr;
}
// Takes the typed dimensions in order: index 0 is position 2 of the line. A missing profile gives
// NAN, so the row fails and no null pointer is followed.
double LibProfileValue(const CStructure& s, const std::string& name, int i) {
    const CLibProfile* profile = LibProfile(s, name);
    return profile ? profile->GetValues()[i + 1] : NAN;  // value 0 is the family
}
// The family is asked for by the place of the profile in the library and not through the profile
// itself, so this loop runs over indices and does not use the search by name. A name that is not
// found gives -1.
double LibProfileFamily(const CStructure& s, const std::string& name) {
    const auto& lib = s.GetProfileLib();
    for (size_t i = 0; i < lib.size(); ++i)
        if (lib[i]->GetName() == name) return s.GetLibProfileCategory(static_cast<int>(i));
    return -1;
}

// Reference line 1 with concrete material set 2, concrete design set 3 and section design set 4.
const char* const kSectionSets =
    "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nMCONCR, 2, 45, 2400\r\nDPCONCR, 3\r\nDPSECT, 4, 1\r\n";

// Shortens the many rows that read a key section. It passes on the lookup result as it is, and the
// rows for line and station use null as the sign that the section is not there.
const CKeySection* Key(const CStructure& s, int line, double station) { return s.GetKeySectionPtr(line, station); }

// A general section at station 20 of line 1 with four points on polyline 1.
const char* const kGeneralSection =
    "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n"
    "PT, 1, 20, 1, 0, -500, -300\r\nPT, 1, 20, 2, 0, 500, -300\r\nPT, 1, 20, 3, 0, 500, 300\r\nPT, 1, 20, 4, 0, -500, "
    "300\r\n";

// The law of section point 4 of that section across (direction 2): 0 its type, 1 to 3 A, B, C.
double PointLaw(const CStructure& s, int i) {
    // The point is found by its polyline and its number, and point numbers are given as double.
    // The getters count the directions from 0, so direction 2 of the table is index 1 here.
    const CSectPoint* point = s.GetKeySectionPtr(1, 20)->GetSectPointPtr(1, 4.0);
    // The four readings are taken at once and the index chooses among them. Since the rows for
    // line, station, polyline and point all ask whether the type is 3, they fail together if the
    // law was put on any other point.
    const double v[] = {double(point->GetParaType(1)), point->GetAfactor(1), point->GetBfactor(1),
                        point->GetCfactor(1)};
    return v[i];
}

// Tendon 3's friction, wobble, wedge draw-in (m), creep, shrinkage, S0, S1, T1.
double TendonLoss(const CStructure& s, int i) { return s.GetTendonPtr(3)->GetLossParam()[i]; }

// Value i (0 to 3) of the load of a load case on an element.
double LoadValue(const CStructure& s, int loadcase, int element, int i) {
    // The getter has four outputs and no way to ask for one, so all four are fetched. For CREEPLC
    // the rows use indices 0, 2 and 3, and index 1 is not one of the typed fields.
    double v[4] = {};
    s.GetLoadPtr(loadcase, element)->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
    return v[i];
}

// The design forces of combination `comb` at frame section 5: 0 to 5 in the store's order, -1 the
// section number when there are forces (0 when not), -2 the limit state, -3 the long-term
// combination.
double DesignForce(const CStructure& s, int comb, int i) {
    // The unique_ptr takes over the object that the call returns, so it is deleted on each way
    // out. The forces of a frame section are kept under its negative number: section 5 is asked
    // for as element -5.
    std::unique_ptr<CForce> f(s.GetForcePtr(1, -5, 0.0, 16, comb));
    // No forces for this combination. The 0 makes the rows for the combination and the section
    // fail, as both test for a value other than 0.
    if (!f) return 0;
    if (i == -1) return 5;
    if (i == -2) return f->GetLimitState();
    if (i == -3) return f->GetLongTermCombNo();
    // Only 0 to 5 reach this line, the negative codes having returned above. The typed order
    // differs from the stored one: positions 5 to 10 of SECTFORCE are read from 1, 3, 5, 0, 2 and
    // 4.
    return f->GetForce(i);
}

// A concrete rectangle 800 by 1200 mm at station 20 of line 1.
const char* const kRectangle =
    "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\n"
    "DIM, 1, 20, 800, 1200\r\n";

// The first geometry row of tendon 3 in the L (1) or N (2) direction: 0 its type, 1 to 3 its
// first and last element and step, 4 to 6 its three values.
double TendonRowValue(const CStructure& s, int dir, int i) {
    // One reader for both directions: TENGEOL asks with 1 and TENGEON with 2. Any number other
    // than 1 means the N rows.
    const CTendon* t = s.GetTendonPtr(3);
    const auto* rows = dir == 1 ? t->GetL_GeomList() : t->GetN_GeomList();
    // Without a row there is nothing to take a front of. NAN fails the field, where a 0 could be
    // mistaken for a typed 0.
    if (rows->empty()) return NAN;
    const CTendonGeom& g = *rows->front();
    int e[3] = {};
    double v[3] = {};
    g.GetElements(&e[0], &e[1], &e[2]);
    g.GetValues(&v[0], &v[1], &v[2]);
    // The index follows the typed line from position 2 on: 0 is the row type at position 2, 1 to 3
    // are the element range, and 4 to 6 are the values a, b and c at positions 6 to 8.
    const double out[] = {double(g.GetType()), double(e[0]), double(e[1]), double(e[2]), v[0], v[1], v[2]};
    return out[i];
}
// Line element `no` of the section at station 20 of line 1: 0 whether it is there, 1 and 2 the
// point numbers of its first and second point, 3 its first thickness in mm.
double PanelValue(const CStructure& s, int no, int i) {
    // The section hands out its line elements as a list without a search by number, so the loop
    // looks for it. The element a PANEL line makes is found in the same list that LINEELEM fills.
    for (const auto& e : *s.GetKeySectionPtr(1, 20)->GetLineElemList()) {
        if (e->GetNo() != no) continue;
        int line = 0;
        double first = 0, second = 0;
        e->GetPoint(0, line, first);
        e->GetPoint(1, line, second);
        // The first entry is a plain 1, so that a row can multiply it: times 20 it stands for the
        // station and times 4 for the panel number. The thickness is kept in metres and typed in
        // millimetres, hence the factor 1000.
        const double out[] = {1.0, first, second, e->GetThick1() * 1000};
        return out[i];
    }
    // Reached when no element has the number. The question whether it is there is answered with 0,
    // and all others with NAN, which cannot equal a typed value.
    return i ? NAN : 0.0;
}
// The face code of section point `no` of polyline 1 of the section at station 20 of line 1.
double FaceOf(const CStructure& s, double no) {
    // NAN for a point that does not exist also answers the rows that ask for a face other than 4
    // with yes, since NAN is unequal to everything. Those rows are always joined with one that
    // demands face 4 on a point of the run.
    const CSectPoint* p = s.GetKeySectionPtr(1, 20)->GetSectPointPtr(1, no);
    return p ? p->GetFaceConnection() : NAN;
}
// Range `i` of selection 2: 0 to 2 its first and last element and step; NAN when it has none.
double SelectionRange(const CStructure& s, int i) {
    // Selection 2 is the one the ESEL example makes. The lookup is tested for null and for an
    // empty list before the first range is read, and either case gives NAN.
    CSelection* sel = s.GetSelectionPtr(2);
    if (!sel || sel->GetSelectionArrayPtr()->empty()) return NAN;
    return sel->GetSelectionArrayPtr()->front()[i];
}

// Value i (0 to 12) of the left (side 0) or right (side 1) half of the first road profile of line 1.
double RoadValue(const CStructure& s, int side, int i) {
    // Reads from the first profile of the line, as the probe's line has none before the example is
    // run. The list may be empty if the example was refused, and the test below turns that into
    // NAN.
    const CRoadProfileList* list = s.GetRefLinePtr(1)->GetRoadProfileList();
    if (list->empty()) return NAN;
    // Sized by the class's own constant, because the getter fills the whole half and takes no
    // length. The rows use indices 0 to 12 of it.
    double v[CRoadProfile::kValueCount] = {};
    side ? list->front()->GetProfRight(v) : list->front()->GetProfLeft(v);
    return v[i];
}

// Area element 5 of the section at station 20 of line 1: 0 whether it is there, 1 to 5 its
// phase, shape, type, material type and number, 6 and after its corners (polyline, point) in turn.
double AreaElemValue(const CStructure& s, int i) {
    // The number 5 is fixed, as it is the element the example makes. The loop leaves at the first
    // match and the rows ask with one index each.
    for (const auto& e : *s.GetKeySectionPtr(1, 20)->GetAreaElemList()) {
        if (e->GetNo() != 5) continue;
        // The order follows positions 4 to 8 of the line: phase, shape, type, material type and
        // material number at 1 to 5. The 1 in front stands for the element being there.
        const double head[] = {1.0, double(e->GetPhase()), double(e->GetShape()), double(e->GetType()),
                               double(e->GetMatType()), double(e->GetMatNo())};
        if (i < 6) return head[i];
        // From 6 on the indices go in pairs, polyline and point, so half of i - 6 is the corner.
        // Index 9 is corner 1 and, being odd, its point number, which is position 12 of the line.
        // The count is checked first, so an outline with fewer corners gives NAN and the getter is
        // not asked for a corner it does not have.
        if ((i - 6) / 2 >= e->GetPointCount()) return NAN;
        int line = 0;
        double no = 0;
        e->GetPoint((i - 6) / 2, line, no);
        return (i - 6) % 2 ? no : line;
    }
    // As for the panels, 0 says that the element is absent, and NAN goes to the rows that wanted
    // one of its values.
    return i ? NAN : 0.0;
}
// Line element 6 there: 0 whether it is there, 1 to 5 as for an area element, 6 to 9 its two
// points (polyline, point), 10 and 11 its thicknesses at them.
double LineElemValue(const CStructure& s, int i) {
    // The same layout as for the area element up to index 9, so positions 4 to 12 of the two
    // commands are read alike.
    for (const auto& e : *s.GetKeySectionPtr(1, 20)->GetLineElemList()) {
        if (e->GetNo() != 6) continue;
        const double head[] = {1.0, double(e->GetPhase()), double(e->GetShape()), double(e->GetType()),
                               double(e->GetMatType()), double(e->GetMatNo())};
        if (i < 6) return head[i];
        // Must stand before the point lookup: 10 and 11 would otherwise be taken as pair 2, and a
        // line element has only the pairs 0 and 1. The thicknesses are returned as stored, without
        // the factor 1000 that PanelValue applies.
        if (i == 10) return e->GetThick1();
        if (i == 11) return e->GetThick3();
        int line = 0;
        double no = 0;
        // Indices 6 and 7 give point 0 and indices 8 and 9 give point 1. Both numbers are fetched
        // each time, and the parity of the index chooses between polyline and point.
        e->GetPoint((i - 6) / 2, line, no);
        return (i - 6) % 2 ? no : line;
    }
    return i ? NAN : 0.0;
}
// Value i (0 point number, 1 kind, 2 and 3 covers in mm) of point `index` from the end of the
// path of shear reinforcement 5 at station 20 of line 1.
double PathPoint(const CStructure& s, int index, int i) {
    const CShearReinf* r = s.GetKeySectionPtr(1, 20)->GetShearReinfPtr(5);
    // The path is counted from its end, so points that already stand in it before the example is
    // run do not shift the result. The example's two points are then index 2 for the first and
    // index 1 for the last.
    const int n = static_cast<int>(r->GetReinfPointArray().size());
    // With n points the last has the number n - 1. For a path of 6 points, index 2 asks for point
    // 4 and index 1 for point 5.
    const double* point = r->GetReinfPoint(n - index);
    if (!point) return NAN;
    // The covers at 2 and 3 are kept in metres and typed in millimetres, while the point number
    // and the kind at 0 and 1 have no unit and are passed on as they are.
    return i >= 2 ? point[i] * 1000 : point[i];
}

// Holds a probe for each example that leaves something in the model; the coverage test below
// compares this table with the reference. A new command needs an entry here or a reason in the
// list after it. Within an entry the rows may read the model through the helpers above or search a
// listing, but they do not use the text writer, which is what makes them independent of it.
const std::vector<ExampleProbe>& ExampleProbes() {
    // Range fields are proved by presence and absence together. In the LOAD entry element 2 has
    // the load and element 1 has not, so the first is 2; element 10 has it, so the last is
    // reached; and element 6 has it while 4 has not, so the step is 4. A presence test alone would
    // also pass for a range that starts too early or steps too finely.
    static const std::vector<ExampleProbe> probes = {
        {"NODE",
         "",
         0,
         {{1, "first node number", [](const Probed& p) { return p.s.GetNodePtr(1) ? 1.0 : 0.0; }},
          {2, "last node number", [](const Probed& p) { return p.s.GetNodePtr(9) && !p.s.GetNodePtr(11) ? 9.0 : 0.0; }},
          {3, "step of the node number",
           [](const Probed& p) { return p.s.GetNodePtr(3) && !p.s.GetNodePtr(2) ? 2.0 : 0.0; }},
          {4, "x of the first node", [](const Probed& p) { return p.s.GetNodePtr(1)->GetX(); }},
          {5, "y of the first node", [](const Probed& p) { return p.s.GetNodePtr(1)->GetY(); }},
          {6, "z of the first node", [](const Probed& p) { return p.s.GetNodePtr(1)->GetZ(); }},
          {7, "x increment", [](const Probed& p) { return p.s.GetNodePtr(3)->GetX() - p.s.GetNodePtr(1)->GetX(); }},
          {8, "y increment", [](const Probed& p) { return p.s.GetNodePtr(3)->GetY() - p.s.GetNodePtr(1)->GetY(); }},
          {9, "z increment", [](const Probed& p) { return p.s.GetNodePtr(3)->GetZ() - p.s.GetNodePtr(1)->GetZ(); }}}},
        {"ELEM",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\n",
         0,
         {{1, "first element number", [](const Probed& p) { return p.s.GetElementPtr(2) ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return p.s.GetElementPtr(8) && !p.s.GetElementPtr(9) ? 8.0 : 0.0; }},
          {3, "step of the element number",
           [](const Probed& p) { return p.s.GetElementPtr(5) && !p.s.GetElementPtr(3) ? 3.0 : 0.0; }},
          {4, "node 1 of the first element", [](const Probed& p) { return p.s.GetElementPtr(2)->GetNodeNo1(); }},
          {5, "node 2 of the first element", [](const Probed& p) { return p.s.GetElementPtr(2)->GetNodeNo2(); }},
          {6, "node-number increment",
           [](const Probed& p) { return p.s.GetElementPtr(5)->GetNodeNo1() - p.s.GetElementPtr(2)->GetNodeNo1(); }}}},
        {"BOUNDINS",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\n",
         0,
         {{1, "first node number", [](const Probed& p) { return p.s.GetNodePtr(2)->GetFix(0) ? 2.0 : 0.0; }},
          {2, "last node number",
           [](const Probed& p) { return p.s.GetNodePtr(8)->GetFix(0) && !p.s.GetNodePtr(11)->GetFix(0) ? 8.0 : 0.0; }},
          {3, "step of the node number",
           [](const Probed& p) { return p.s.GetNodePtr(5)->GetFix(0) && !p.s.GetNodePtr(3)->GetFix(0) ? 3.0 : 0.0; }},
          {4, "translation x", [](const Probed& p) { return p.s.GetNodePtr(2)->GetFix(0); }},
          {5, "translation y", [](const Probed& p) { return p.s.GetNodePtr(2)->GetFix(1); }},
          {6, "translation z", [](const Probed& p) { return p.s.GetNodePtr(2)->GetFix(2); }},
          {7, "rotation x", [](const Probed& p) { return p.s.GetNodePtr(2)->GetFix(3); }},
          {8, "rotation y", [](const Probed& p) { return p.s.GetNodePtr(2)->GetFix(4); }},
          {9, "rotation z", [](const Probed& p) { return p.s.GetNodePtr(2)->GetFix(5); }}}},
        {"REFLINE",
         "",
         0,
         {{1, "reference-line number", [](const Probed& p) { return p.s.GetRefLinePtr(1) ? 1.0 : 0.0; }},
          {2, "line type", [](const Probed& p) { return p.s.GetRefLinePtr(1)->GetType(); }}}},
        {"RFLHORI",
         "REFLINE, 1, 1\r\n",
         0,
         {{1, "segment number", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2) ? 2.0 : 0.0; }},
          {2, "number of the reference line", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetRefLineNo(); }},
          {3, "segment type", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetType(); }},
          {4, "start station", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetStartStation(); }},
          {5, "start x", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetStartX(); }},
          {6, "start y", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetStartY(); }},
          {7, "end station", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetEndStation(); }},
          {8, "end x", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetEndX(); }},
          {9, "end y", [](const Probed& p) { return Line(p.s, 1)->GetHorSegmPtr(2)->GetEndY(); }}}},
        {"RFLVERT",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n",
         0,
         {{1, "segment number", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1) ? 1.0 : 0.0; }},
          {2, "reference line", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1)->GetRefLineNo(); }},
          {3, "segment type", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1)->GetType(); }},
          {4, "start station", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1)->GetStartStation(); }},
          {5, "start z", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1)->GetStartZ(); }},
          {6, "end station", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1)->GetEndStation(); }},
          {7, "end z", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1)->GetEndZ(); }},
          {8, "radius", [](const Probed& p) { return Line(p.s, 1)->GetVerSegmPtr(1)->GetRadius(); }}}},
        {"RFLAXIS",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n",
         0,
         {{1, "axis number", [](const Probed& p) { return Line(p.s, 1)->GetAxisPtr(2) ? 2.0 : 0.0; }},
          {2, "reference line", [](const Probed& p) { return Line(p.s, 1)->GetAxisPtr(2) ? 1.0 : 0.0; }},
          {3, "station of the axis", [](const Probed& p) { return Line(p.s, 1)->GetAxisPtr(2)->GetStationNo(); }}}},
        {"RETYP",
         "",
         0,
         {{1, "type number", [](const Probed& p) { return p.s.GetReinfTypePtr(5) ? 5.0 : 0.0; }},
          {2, "kind", [](const Probed& p) { return p.s.GetReinfTypePtr(5)->GetType(); }},
          {3, "kind 2: bars per bundle", [](const Probed& p) { return p.s.GetReinfTypePtr(5)->GetBarsPrBundle(); }},
          {4, "kind 2: diameter", [](const Probed& p) { return p.s.GetReinfTypePtr(5)->GetDiameter(); }},
          {5, "kind 2: spacing", [](const Probed& p) { return p.s.GetReinfTypePtr(5)->GetSpacing(); }}}},
        {"MCONCR",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetConcrMatParPtr(1) ? 1.0 : 0.0; }},
          {2, "fck", [](const Probed& p) { return p.s.GetConcrMatParPtr(1)->GetFck() / 1000; }},
          {3, "density", [](const Probed& p) { return p.s.GetConcrMatParPtr(1)->GetRho(); }},
          {11, "poisson", [](const Probed& p) { return p.s.GetConcrMatParPtr(1)->GetPoissonRatio(); }},
          {12, "young", [](const Probed& p) { return p.s.GetConcrMatParPtr(1)->GetYoungsModulus() / 1000; }},
          {13, "thermal expansion", [](const Probed& p) { return p.s.GetConcrMatParPtr(1)->GetAlpha(); }},
          {14, "relative humidity", [](const Probed& p) { return p.s.GetConcrMatParPtr(1)->GetRH(); }}}},
        {"MSTEEL",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetSteelMatParPtr(1) ? 1.0 : 0.0; }},
          {2, "yield strength", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetFy() / 1000; }},
          {3, "es", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetEs() / 1000; }},
          {4, "density", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetRho(); }},
          {5, "tensile strength", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetFb() / 1000; }},
          {6, "epssu", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetEpssu() * 1000; }},
          {7, "thermal expansion", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetAlpha(); }},
          {8, "poisson", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetPoissonRatio(); }},
          {9, "young", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetYoungsModulus() / 1000; }},
          {10, "ey", [](const Probed& p) { return p.s.GetSteelMatParPtr(1)->GetEy() / 1000; }}}},
        {"MREINF",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetReinfMatParPtr(1) ? 1.0 : 0.0; }},
          {2, "fsk", [](const Probed& p) { return p.s.GetReinfMatParPtr(1)->GetFsk() / 1000; }},
          {3, "esk", [](const Probed& p) { return p.s.GetReinfMatParPtr(1)->GetEsk() / 1000; }},
          {4, "epssu", [](const Probed& p) { return p.s.GetReinfMatParPtr(1)->GetEpssu() * 1000; }},
          {5, "class", [](const Probed& p) { return p.s.GetReinfMatParPtr(1)->GetClass(); }},
          {6, "stress-strain curve", [](const Probed& p) { return p.s.GetReinfMatParPtr(1)->GetCurve(); }},
          {7, "tensile strength", [](const Probed& p) { return p.s.GetReinfMatParPtr(1)->GetFt() / 1000; }}}},
        {"MPREST",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetPrestMatParPtr(1) ? 1.0 : 0.0; }},
          {2, "fsk", [](const Probed& p) { return p.s.GetPrestMatParPtr(1)->GetFsk() / 1000; }},
          {3, "esk", [](const Probed& p) { return p.s.GetPrestMatParPtr(1)->GetEsk() / 1000; }},
          {4, "epssu", [](const Probed& p) { return p.s.GetPrestMatParPtr(1)->GetEpssu() * 1000; }},
          {5, "class", [](const Probed& p) { return p.s.GetPrestMatParPtr(1)->GetClass(); }},
          {6, "stress-strain curve", [](const Probed& p) { return p.s.GetPrestMatParPtr(1)->GetCurve(); }},
          {7, "tensile strength", [](const Probed& p) { return p.s.GetPrestMatParPtr(1)->GetFt() / 1000; }}}},
        {"DPCONCR",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetConcrDesParPtr(1) ? 1.0 : 0.0; }},
          {2, "partial factor uls", [](const Probed& p) { return p.s.GetConcrDesParPtr(1)->GetGammaULS(); }},
          {3, "partial factor pls", [](const Probed& p) { return p.s.GetConcrDesParPtr(1)->GetGammaPLS(); }},
          {4, "partial factor sls", [](const Probed& p) { return p.s.GetConcrDesParPtr(1)->GetGammaSLS(); }},
          {5, "strain limit", [](const Probed& p) { return p.s.GetConcrDesParPtr(1)->GetEpslim(1) * 1000; }},
          {6, "strain limit", [](const Probed& p) { return p.s.GetConcrDesParPtr(1)->GetEpslim(2) * 1000; }},
          {7, "strain limit", [](const Probed& p) { return p.s.GetConcrDesParPtr(1)->GetEpslim(3) * 1000; }}}},
        {"DPSTEEL",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetSteelDesParPtr(1) ? 1.0 : 0.0; }},
          {2, "partial factor uls", [](const Probed& p) { return p.s.GetSteelDesParPtr(1)->GetGammaULS(); }},
          {3, "partial factor pls", [](const Probed& p) { return p.s.GetSteelDesParPtr(1)->GetGammaPLS(); }},
          {4, "strain limit", [](const Probed& p) { return p.s.GetSteelDesParPtr(1)->GetEpslim(1) * 1000; }},
          {5, "strain limit", [](const Probed& p) { return p.s.GetSteelDesParPtr(1)->GetEpslim(2) * 1000; }}}},
        {"DPREINF",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetReinfDesParPtr(1) ? 1.0 : 0.0; }},
          {2, "bond coefficient", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetBondCoeff(); }},
          {3, "kt", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetKt(); }},
          {4, "maximum crack width", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetWkMax(); }},
          {5, "cover", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetCover(); }},
          {6, "crack-width scaling", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetScaleWk(); }},
          {7, "partial factor uls", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetGammaULS(); }},
          {8, "partial factor pls", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetGammaPLS(); }},
          {9, "partial factor sls", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetGammaSLS(); }},
          {10, "strain limit", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetEpslim(1) * 1000; }},
          {11, "strain limit", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetEpslim(2) * 1000; }},
          {12, "strain limit", [](const Probed& p) { return p.s.GetReinfDesParPtr(1)->GetEpslim(3) * 1000; }}}},
        {"DPPREST",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetPrestDesParPtr(1) ? 1.0 : 0.0; }},
          {2, "bond coefficient", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetBondCoeff(); }},
          {3, "kt", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetKt(); }},
          {4, "maximum crack width", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetWkMax(); }},
          {5, "cover", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetCover(); }},
          {6, "crack-width scaling", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetScaleWk(); }},
          {7, "partial factor uls", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetGammaULS(); }},
          {8, "partial factor pls", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetGammaPLS(); }},
          {9, "partial factor sls", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetGammaSLS(); }},
          {10, "strain limit", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetEpslim(1) * 1000; }},
          {11, "strain limit", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetEpslim(2) * 1000; }},
          {12, "strain limit", [](const Probed& p) { return p.s.GetPrestDesParPtr(1)->GetEpslim(3) * 1000; }}}},
        {"DPSECT",
         "",
         0,
         {{1, "set number", [](const Probed& p) { return p.s.GetSectDesParPtr(1) ? 1.0 : 0.0; }},
          {2, "type", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetType(); }},
          {3, "effective length lex", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetLeX(); }},
          {4, "effective length ley", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetLeY(); }},
          {5, "lambda n min", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetLambdaNmin(); }},
          {6, "lambda n max", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetLambdaNmax(); }},
          {7, "ka", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetKa(); }},
          {8, "creep factor", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetCreepFactor(); }},
          {9, "beta", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetBeta(); }},
          {10, "kit", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetKit(); }},
          {11, "inclination tolerance", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetInclTol(); }},
          {12, "safety class", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetSafClass(); }},
          {13, "tolerance x", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetCustTolX(); }},
          {14, "tolerance y", [](const Probed& p) { return p.s.GetSectDesParPtr(1)->GetCustTolY(); }}}},
        {"LOAD",
         kElements,
         0,
         {{1, "load-case number", [](const Probed& p) { return p.s.GetLoadPtr(5, 2)->GetLoadcaseNo(); }},
          {2, "first element number", [](const Probed& p) { return p.s.GetLoadPtr(5, 2) && !p.s.GetLoadPtr(5, 1) ? 2.0 : 0.0; }},
          {3, "last element number", [](const Probed& p) { return p.s.GetLoadPtr(5, 10) ? 10.0 : 0.0; }},
          {4, "step of the element number",
           [](const Probed& p) { return p.s.GetLoadPtr(5, 6) && !p.s.GetLoadPtr(5, 4) ? 4.0 : 0.0; }},
          {5, "load type", [](const Probed& p) { return p.s.GetLoadPtr(5, 2)->GetType(); }},
          {6, "direction", [](const Probed& p) { return p.s.GetLoadPtr(5, 2)->GetDirection(); }},
          {7, "value 1",
           [](const Probed& p) {
               // The getter wants a place for four values, though the example types only the
               // first. The element is 2, the first of the range.
               double v[4] = {};
               p.s.GetLoadPtr(5, 2)->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
               return v[0];
           }}}},
        {"JOINT",
         kElements,
         0,
         {{1, "first element number",
           [](const Probed& p) { return p.s.GetElementPtr(3)->GetJoint1() && !p.s.GetElementPtr(2)->GetJoint1() ? 3.0 : 0.0; }},
          {2, "last element number",
           [](const Probed& p) { return p.s.GetElementPtr(7)->GetJoint1() && !p.s.GetElementPtr(8)->GetJoint1() ? 7.0 : 0.0; }},
          {3, "step",
           [](const Probed& p) { return p.s.GetElementPtr(7)->GetJoint1() && !p.s.GetElementPtr(5)->GetJoint1() ? 4.0 : 0.0; }},
          {4, "joint code at node 1", [](const Probed& p) { return p.s.GetElementPtr(3)->GetJoint1(); }},
          {5, "joint code at node 2", [](const Probed& p) { return p.s.GetElementPtr(3)->GetJoint2(); }}}},
        {"ORDCOMB",
         kLoadCases,
         0,
         {{1, "combination number", [](const Probed& p) { return p.s.GetLoadcombPtr(4) ? 4.0 : 0.0; }},
          {2, "limit state", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLimitState(); }},
          {3, "what the numbers", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLoadFactPtr(2, 1) ? 1.0 : 0.0; }},
          {4, "first number", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLoadFactPtr(1, 1) ? 1.0 : 0.0; }},
          {5, "factor of the first", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLoadFactPtr(1, 1)->GetFact(); }},
          {6, "second number", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLoadFactPtr(2, 1) ? 2.0 : 0.0; }},
          {7, "factor of the second", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLoadFactPtr(2, 1)->GetFact(); }},
          {8, "third number", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLoadFactPtr(5, 1) ? 5.0 : 0.0; }},
          {9, "factor of the third", [](const Probed& p) { return p.s.GetLoadcombPtr(4)->GetLoadFactPtr(5, 1)->GetFact(); }}}},
        {"SECTINS",
         "",
         403,
         {{1, "section number", [](const Probed& p) { return InRow(p.listing, "SECTION PROPERTIES", 1, 1); }},
          {3, "young", [](const Probed& p) { return InRow(p.listing, "SECTION PROPERTIES", 1, 2); }},
          {4, "poisson", [](const Probed& p) { return InRow(p.listing, "SECTION PROPERTIES", 1, 3); }},
          {5, "mrect: first side", [](const Probed& p) { return InRow(p.listing, "PROFILE DATA", 1, 2); }},
          {6, "mrect: second side", [](const Probed& p) { return InRow(p.listing, "PROFILE DATA", 1, 3); }}}},
        {"ELSPINS",
         kElements,
         0,
         {{1, "first element number", [](const Probed& p) { return SectionOf(p.s, 2) == 7 && SectionOf(p.s, 1) != 7 ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return SectionOf(p.s, 8) == 7 && SectionOf(p.s, 9) != 7 ? 8.0 : 0.0; }},
          {3, "step", [](const Probed& p) { return SectionOf(p.s, 5) == 7 && SectionOf(p.s, 3) != 7 ? 3.0 : 0.0; }},
          {4, "frame-section number", [](const Probed& p) { return SectionOf(p.s, 2); }},
          {5, "section-number increment", [](const Probed& p) { return SectionOf(p.s, 5) - SectionOf(p.s, 2); }},
          {6, "local-axis code", [](const Probed& p) { return p.s.GetElementPtr(2)->GetLocAxisCode(); }}}},
        {"MASS",
         kElements,
         0,
         {{1, "first element number", [](const Probed& p) { return MassOf(p.s, 2, 0) && !MassOf(p.s, 1, 0) ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return MassOf(p.s, 8, 0) && !MassOf(p.s, 9, 0) ? 8.0 : 0.0; }},
          {3, "step", [](const Probed& p) { return MassOf(p.s, 8, 0) && !MassOf(p.s, 5, 0) ? 6.0 : 0.0; }},
          {4, "mass type", [](const Probed& p) { return MassOf(p.s, 2, 1); }},
          {5, "direction", [](const Probed& p) { return MassOf(p.s, 2, 2); }},
          {6, "value 1", [](const Probed& p) { return MassOf(p.s, 2, 3); }},
          {7, "value 2", [](const Probed& p) { return MassOf(p.s, 2, 4); }}}},
        {"DESGINS",
         kElements,
         0,
         {{1, "first element number", [](const Probed& p) { return DesignAt(p.s, 2, 0) == 0.2 && DesignAt(p.s, 1, 0) != 0.2 ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return DesignAt(p.s, 8, 0) == 0.2 && DesignAt(p.s, 9, 0) != 0.2 ? 8.0 : 0.0; }},
          {3, "step", [](const Probed& p) { return DesignAt(p.s, 5, 0) == 0.2 && DesignAt(p.s, 3, 0) != 0.2 ? 3.0 : 0.0; }},
          {4, "x/l of the first design section", [](const Probed& p) { return DesignAt(p.s, 2, 0); }},
          {5, "x/l of the last design section", [](const Probed& p) { return DesignAt(p.s, 2, 2); }},
          {6, "x/l step", [](const Probed& p) { return DesignAt(p.s, 2, 1) - DesignAt(p.s, 2, 0); }}}},
        {"WINDFACT",
         kElements,
         0,
         {{1, "first element number", [](const Probed& p) { return WindOf(p.s, 2, 0) == 2.5 && WindOf(p.s, 1, 0) == 0 ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return WindOf(p.s, 8, 0) == 2.5 && WindOf(p.s, 9, 0) == 0 ? 8.0 : 0.0; }},
          {3, "step", [](const Probed& p) { return WindOf(p.s, 5, 0) == 2.5 && WindOf(p.s, 3, 0) == 0 ? 3.0 : 0.0; }},
          {4, "local l axis: drag", [](const Probed& p) { return WindOf(p.s, 2, 0); }},
          {5, "local l axis: drag", [](const Probed& p) { return WindOf(p.s, 2, 1); }},
          {6, "local l axis: drag", [](const Probed& p) { return WindOf(p.s, 2, 2); }},
          {7, "local l axis: drag", [](const Probed& p) { return WindOf(p.s, 2, 3); }},
          {8, "local l axis: drag", [](const Probed& p) { return WindOf(p.s, 2, 4); }},
          {9, "local n axis", [](const Probed& p) { return WindOf(p.s, 2, 5); }},
          {10, "local n axis", [](const Probed& p) { return WindOf(p.s, 2, 6); }},
          {11, "local n axis", [](const Probed& p) { return WindOf(p.s, 2, 7); }},
          {12, "local n axis", [](const Probed& p) { return WindOf(p.s, 2, 8); }},
          {13, "local n axis", [](const Probed& p) { return WindOf(p.s, 2, 9); }}}},
        {"TRAFLINE",
         kElements,
         310,
         {{1, "traffic line number", [](const Probed& p) { return InRow(p.listing, "min pos dist.", 3, 1); }},
          {2, "first element number", [](const Probed& p) { return InRow(p.listing, "min pos dist.", 3, 2); }},
          {3, "last element number", [](const Probed& p) { return InRow(p.listing, "min pos dist.", 3, 3); }},
          {4, "element number increment", [](const Probed& p) { return InRow(p.listing, "min pos dist.", 3, 4); }},
          {5, "number of load positions", [](const Probed& p) { return InRow(p.listing, "min pos dist.", 3, 5); }},
          {6, "smallest distance", [](const Probed& p) { return InRow(p.listing, "min pos dist.", 3, 6); }}}},
        {"TRAFLOAD",
         kTrafficLine,
         312,
         {{1, "traffic load number", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 1); }},
          {2, "track number", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 2); }},
          {3, "traffic line number", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 3); }},
          {4, "track type", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 4); }},
          {5, "eccmax", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 5); }},
          {6, "eccmin", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 6); }},
          {7, "q: the distributed", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 7); }},
          {8, "p1", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 8); }},
          {9, "p2", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 9); }},
          {10, "p3", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 10); }},
          {11, "a: road loads", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 11); }},
          {12, "b: road loads", [](const Probed& p) { return InRow(p.listing, "No. Track", 20, 12); }}}},
        {"EARTHQUA",
         "",
         0,
         {{1, "load-case number", [](const Probed& p) { return p.s.GetLoadcasePtr(20) ? 20.0 : 0.0; }},
          {2, "first mode", [](const Probed& p) { return Dyn(p.s, 20)->GetFirstMode(); }},
          {3, "last mode", [](const Probed& p) { return Dyn(p.s, 20)->GetLastMode(); }},
          {4, "earthquake spectrum number", [](const Probed& p) { return Dyn(p.s, 20)->GetEarthquakeSpectraNo(); }},
          {5, "ground acceleration", [](const Probed& p) { return Dyn(p.s, 20)->GetGroundAcc(); }},
          {6, "scale factor in x", [](const Probed& p) { return Dyn(p.s, 20)->GetScaleX(); }},
          {7, "scale factor in y", [](const Probed& p) { return Dyn(p.s, 20)->GetScaleY(); }},
          {8, "scale factor in z", [](const Probed& p) { return Dyn(p.s, 20)->GetScaleZ(); }},
          {9, "damping, in per cent", [](const Probed& p) { return Dyn(p.s, 20)->GetDamping(); }}}},
        {"DYNWIND",
         "",
         0,
         {{1, "load-case number", [](const Probed& p) { return p.s.GetLoadcasePtr(21) ? 21.0 : 0.0; }},
          {2, "first mode", [](const Probed& p) { return Dyn(p.s, 21)->GetFirstMode(); }},
          {3, "last mode", [](const Probed& p) { return Dyn(p.s, 21)->GetLastMode(); }},
          {4, "wind spectrum number", [](const Probed& p) { return Dyn(p.s, 21)->GetWindSpectraNo(); }},
          {5, "wind speed", [](const Probed& p) { return Dyn(p.s, 21)->GetWindSpeed(); }},
          {6, "wind direction", [](const Probed& p) { return Dyn(p.s, 21)->GetWindDirection(); }},
          {7, "terrain roughness", [](const Probed& p) { return Dyn(p.s, 21)->GetRoughness(); }},
          {8, "damping, as a fraction", [](const Probed& p) { return Dyn(p.s, 21)->GetDampingRatio(); }}}},
        {"CREEPCMB",
         kLoadCases,
         0,
         {{1, "creep-combination number", [](const Probed& p) { return p.s.GetCreepCombPtr(1) ? 1.0 : 0.0; }},
          {2, "first load case", [](const Probed& p) { return p.s.GetCreepCombPtr(1)->GetLoadFactPtr(2) ? 2.0 : 0.0; }},
          {3, "factor of the first", [](const Probed& p) { return p.s.GetCreepCombPtr(1)->GetLoadFactPtr(2)->GetFact(); }},
          {4, "second load case", [](const Probed& p) { return p.s.GetCreepCombPtr(1)->GetLoadFactPtr(1) ? 1.0 : 0.0; }},
          {5, "factor of the second", [](const Probed& p) { return p.s.GetCreepCombPtr(1)->GetLoadFactPtr(1)->GetFact(); }},
          {6, "third load case", [](const Probed& p) { return p.s.GetCreepCombPtr(1)->GetLoadFactPtr(5) ? 5.0 : 0.0; }},
          {7, "factor of the third", [](const Probed& p) { return p.s.GetCreepCombPtr(1)->GetLoadFactPtr(5)->GetFact(); }}}},
        {"AXIAL",
         kElements,
         0,
         {{1, "first element number", [](const Probed& p) { return AxialOf(p.s, 2) && !AxialOf(p.s, 1) ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return AxialOf(p.s, 8) && !AxialOf(p.s, 9) ? 8.0 : 0.0; }},
          {3, "step", [](const Probed& p) { return AxialOf(p.s, 5) && !AxialOf(p.s, 3) ? 3.0 : 0.0; }},
          {4, "type", [](const Probed& p) { return AxialOf(p.s, 2)->GetType(); }},
          {5, "type 1: axial force", [](const Probed& p) { return AxialOf(p.s, 2)->GetAxialValue(); }},
          {6, "type 1: moment ml", [](const Probed& p) { return AxialOf(p.s, 2)->GetMLValue(); }},
          {7, "type 1: moment mn", [](const Probed& p) { return AxialOf(p.s, 2)->GetMNValue(); }}}},
        {"RFLNODE",
         kLineWithAxes,
         0,
         {{1, "first node number", [](const Probed& p) { return p.s.GetNodePtr(31) && !p.s.GetNodePtr(30) ? 31.0 : 0.0; }},
          {2, "last node number", [](const Probed& p) { return p.s.GetNodePtr(35) && !p.s.GetNodePtr(36) ? 35.0 : 0.0; }},
          {3, "node number step", [](const Probed& p) { return p.s.GetNodePtr(32) ? 1.0 : 0.0; }},
          {4, "reference line number", [](const Probed& p) { return p.s.GetNodePtr(31)->GetRefLineNo(); }},
          {5, "station of the first node", [](const Probed& p) { return p.s.GetNodePtr(31)->GetStationNo(); }},
          {6, "station of the last node", [](const Probed& p) { return p.s.GetNodePtr(35)->GetStationNo(); }}}},
        {"AXISNODE",
         kLineWithAxes,
         0,
         {{1, "first node number", [](const Probed& p) { return p.s.GetNodePtr(21) && !p.s.GetNodePtr(20) ? 21.0 : 0.0; }},
          {2, "last node number", [](const Probed& p) { return p.s.GetNodePtr(25) && !p.s.GetNodePtr(26) ? 25.0 : 0.0; }},
          {3, "step of the node number", [](const Probed& p) { return p.s.GetNodePtr(22) ? 1.0 : 0.0; }},
          {4, "reference-line number", [](const Probed& p) { return p.s.GetNodePtr(21)->GetRefLineNo(); }},
          {5, "axis at the first node", [](const Probed& p) { return AxisAt(p.s, p.s.GetNodePtr(21)->GetStationNo() - 0.5); }},
          {6, "axis at the last node", [](const Probed& p) { return AxisAt(p.s, p.s.GetNodePtr(25)->GetStationNo() + 2); }},
          {7, "offset added to the first", [](const Probed& p) { return p.s.GetNodePtr(21)->GetStationNo() - 10; }},
          {8, "offset added to the second", [](const Probed& p) { return p.s.GetNodePtr(25)->GetStationNo() - 40; }}}},
        {"AXIS2NOD",
         kLineWithAxes,
         0,
         {{1, "first node number", [](const Probed& p) { return p.s.GetNodePtr(11) && !p.s.GetNodePtr(10) ? 11.0 : 0.0; }},
          {2, "last node number", [](const Probed& p) { return p.s.GetNodePtr(16) && !p.s.GetNodePtr(17) ? 16.0 : 0.0; }},
          {3, "step of the node number", [](const Probed& p) { return p.s.GetNodePtr(12) ? 1.0 : 0.0; }},
          {4, "reference-line number", [](const Probed& p) { return p.s.GetNodePtr(11)->GetRefLineNo(); }},
          // The first node stands on the first axis; the fifth, past the second axis, is spaced
          // toward the last.
          {5, "first axis number", [](const Probed& p) { return AxisAt(p.s, p.s.GetNodePtr(11)->GetStationNo()); }},
          {6, "last axis number",
           [](const Probed& p) { return p.s.GetNodePtr(15)->GetStationNo() == 50 ? 4.0 : 3.0; }},
          {7, "number of divisions",
           [](const Probed& p) { return 30 / (p.s.GetNodePtr(12)->GetStationNo() - p.s.GetNodePtr(11)->GetStationNo()); }}}},
        {"NODECOORD",
         "REFLINE, 4, 1\r\nRFLCOORD, 1, 4, 1, 0, 0, 5, 0\r\nRFLCOORD, 2, 4, 0, 10, 0, 5\r\nRFLCOORD, 3, 4, 0, 20, 0, 5\r\n"
         "RFLCOORD, 4, 4, 0, 30, 0, 5\r\nRFLCOORD, 5, 4, 0, 40, 0, 5\r\nRFLCOORD, 6, 4, 0, 50, 0, 5\r\n"
         "RFLCOORD, 7, 4, 0, 60, 0, 5\r\n",
         0,
         {{1, "first node number", [](const Probed& p) { return p.s.GetNodePtr(41) && !p.s.GetNodePtr(40) ? 41.0 : 0.0; }},
          {2, "last node number", [](const Probed& p) { return p.s.GetNodePtr(43) && !p.s.GetNodePtr(44) ? 43.0 : 0.0; }},
          {3, "step of the node number", [](const Probed& p) { return p.s.GetNodePtr(42) ? 1.0 : 0.0; }},
          {4, "reference-line number", [](const Probed& p) { return p.s.GetNodePtr(41)->GetRefLineNo(); }},
          // The points stand 10 m apart from station 0.
          {5, "first coordinate point", [](const Probed& p) { return p.s.GetNodePtr(41)->GetStationNo() / 10 + 1; }},
          {6, "step of the coordinate-point number",
           [](const Probed& p) { return (p.s.GetNodePtr(42)->GetStationNo() - p.s.GetNodePtr(41)->GetStationNo()) / 10; }}}},
        {"DCSETUP",
         "",
         0,
         {{1, "design-setup number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1) ? 1.0 : 0.0; }},
          {2, "setup type", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetType(); }},
          {3, "combination type",
           [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetCombCode() == 4 ? 2.0 : p.s.GetDesignSetupPtr(1)->GetCombCode() == 2 ? 1.0 : 0.0; }}}},
        {"WINDSPEC",
         "",
         0,
         {{1, "spectrum number", [](const Probed& p) { return p.s.GetWindSpectraPtr(2) ? 2.0 : 0.0; }},
          {2, "spectrum type", [](const Probed& p) { return p.s.GetWindSpectraPtr(2)->GetType(); }},
          {3, "reference height", [](const Probed& p) { return p.s.GetWindSpectraPtr(2)->GetRefHeight(); }},
          {4, "aerodynamic-damping switch", [](const Probed& p) { return p.s.GetWindSpectraPtr(2)->GetAeroInclude(); }}}},
        {"WINDLEN",
         "WINDSPEC, 2, 1, 10, 1\r\n",
         0,
         {{1, "wind spectrum number", [](const Probed& p) { return WindSpectrum(p.s, 2, 3) > 0 ? 2.0 : 0.0; }},
          {2, "xlu", [](const Probed& p) { return WindSpectrum(p.s, 2, 3); }},
          {3, "xlv", [](const Probed& p) { return WindSpectrum(p.s, 2, 4); }},
          {4, "xlw", [](const Probed& p) { return WindSpectrum(p.s, 2, 5); }}}},
        {"WINDTURB",
         "WINDSPEC, 2, 1, 10, 1\r\n",
         0,
         {{1, "wind spectrum number", [](const Probed& p) { return WindSpectrum(p.s, 2, 0) > 0 ? 2.0 : 0.0; }},
          {2, "iu", [](const Probed& p) { return WindSpectrum(p.s, 2, 0); }},
          {3, "iv", [](const Probed& p) { return WindSpectrum(p.s, 2, 1); }},
          {4, "iw", [](const Probed& p) { return WindSpectrum(p.s, 2, 2); }}}},
        {"WINDCOH",
         "WINDSPEC, 2, 1, 10, 1\r\n",
         0,
         {{1, "wind spectrum number", [](const Probed& p) { return p.s.GetWindSpectraPtr(2)->GetHorCoherence() == 10 ? 2.0 : 0.0; }},
          {2, "horizontal coherence", [](const Probed& p) { return p.s.GetWindSpectraPtr(2)->GetHorCoherence(); }},
          {3, "vertical coherence", [](const Probed& p) { return p.s.GetWindSpectraPtr(2)->GetVerCoherence(); }}}},
        {"MODEL",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nMODEL, 2, -1, 3, 10, 10, 1\r\n",
         0,
         {{1, "model number", [](const Probed& p) { return p.s.GetModelPtr(6) ? 6.0 : 0.0; }},
          {2, "base model", [](const Probed& p) { return InModel(p.s, 6, 10) ? 2.0 : 0.0; }},
          {3, "code", [](const Probed& p) { return InModel(p.s, 6, 1) ? 3.0 : 0.0; }},
          {4, "first model or element number", [](const Probed& p) { return InModel(p.s, 6, 1) && !InModel(p.s, 6, 2) ? 1.0 : 0.0; }},
          {5, "last model or element number", [](const Probed& p) { return InModel(p.s, 6, 9) ? 9.0 : 0.0; }},
          {6, "step", [](const Probed& p) { return InModel(p.s, 6, 5) && !InModel(p.s, 6, 3) ? 4.0 : 0.0; }}}},
        {"CALCGRP",
         kLoadCases,
         0,
         {{1, "calculation-group number", [](const Probed& p) { return p.s.GetCalcGroupPtr(2) ? 2.0 : 0.0; }},
          {2, "analysis type", [](const Probed& p) { return p.s.GetCalcGroupPtr(2)->GetAnalysisType(); }},
          {3, "first load-case", [](const Probed& p) { return GroupLoad(p.s, 2, 0); }},
          {4, "last number", [](const Probed& p) { return GroupLoad(p.s, 2, 1); }},
          {5, "step", [](const Probed& p) { return GroupLoad(p.s, 2, 1) - GroupLoad(p.s, 2, 0); }}}},
        {"ANALYSIS",
         kAnalysisParts,
         0,
         {{1, "analysis number", [](const Probed& p) { return p.s.GetAnalysisPtr(3) ? 3.0 : 0.0; }},
          {2, "model number", [](const Probed& p) { return p.s.GetAnalysisPtr(3)->GetModel(); }},
          {3, "calculation-group number", [](const Probed& p) { return p.s.GetAnalysisPtr(3)->GetFirstCalcGroup(); }},
          {4, "analysis-setup number", [](const Probed& p) { return p.s.GetAnalysisPtr(3)->GetAnSetupNo(); }}}},
        {"ANSETUP",
         "",
         0,
         {{1, "analysis-setup number", [](const Probed& p) { return p.s.GetAnalysisSetupPtr(2) ? 2.0 : 0.0; }},
          {2, "include axial forces", [](const Probed& p) { return p.s.GetAnalysisSetupPtr(2)->GetIncludeAxial(); }}}},
        {"SORTCOMB",
         kCombinations,
         0,
         {{1, "sort combination number", [](const Probed& p) { return p.s.GetSortCombPtr(5) ? 5.0 : 0.0; }},
          {2, "limit state", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLimitState(); }, 3},
          {3, "kind of the combined items", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLoadFactPtr(10, 2) ? 2.0 : 0.0; }, 2},
          {4, "combination method", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetCombMethod(); }, 1},
          {5, "first pair", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLoadFactPtr(10, 2) ? 10.0 : 0.0; }},
          {6, "first pair", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLoadFactPtr(10, 2)->GetFact(); }},
          {7, "second pair", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLoadFactPtr(11, 2) ? 11.0 : 0.0; }},
          {8, "second pair", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLoadFactPtr(11, 2)->GetFact(); }},
          {9, "third pair", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLoadFactPtr(12, 2) ? 12.0 : 0.0; }},
          {10, "third pair", [](const Probed& p) { return p.s.GetSortCombPtr(5)->GetLoadFactPtr(12, 2)->GetFact(); }}}},
        {"SORTLINE",
         kSortCombinations,
         0,
         {{1, "sort-combination line number", [](const Probed& p) { return p.s.GetSortCombLinePtr(4) ? 4.0 : 0.0; }},
          {2, "limit state", [](const Probed& p) { return p.s.GetSortCombLinePtr(4)->GetLimitState(); }, 3},
          {3, "element range", [](const Probed& p) { return p.s.GetSortCombLinePtr(4)->GetElementNoArray()->front(); }},
          {4, "element range", [](const Probed& p) { return p.s.GetSortCombLinePtr(4)->GetElementNoArray()->back(); }},
          {5, "element range",
           [](const Probed& p) {
               // The step can only be told from the distance between two neighbours, so the row
               // insists on exactly two elements. Any other count gives 0, which is not a step and
               // fails the row.
               const std::vector<int>& e = *p.s.GetSortCombLinePtr(4)->GetElementNoArray();
               return e.size() == 2 ? e[1] - e[0] : 0;
           }},
          {6, "sort-combination interval", [](const Probed& p) { return SortInterval(p.s, 4, 0); }},
          {7, "sort-combination interval", [](const Probed& p) { return SortInterval(p.s, 4, 1); }},
          {8, "sort-combination interval", [](const Probed& p) { return SortInterval(p.s, 4, 2); }},
          {9, "calculation code", [](const Probed& p) { return p.s.GetSortCombLinePtr(4)->GetCalcCode(7); }}}},
        {"CONSEQ",
         kElements,
         0,
         {{1, "stage number", [](const Probed& p) { return p.s.GetConstrSeqPtr(2) ? 2.0 : 0.0; }},
          {2, "first element number", [](const Probed& p) { return p.s.GetConstrSeqPtr(2)->GetElemNoArray()->front(); }},
          {3, "last element number", [](const Probed& p) { return p.s.GetConstrSeqPtr(2)->GetElemNoArray()->back(); }},
          {4, "step of the element number",
           [](const Probed& p) {
               // With three elements the front and the back give the ends and the first two give
               // the step. If the step were read wrongly the count would change, and the 0
               // returned then fails the row.
               const std::vector<int>& e = *p.s.GetConstrSeqPtr(2)->GetElemNoArray();
               return e.size() == 3 ? e[1] - e[0] : 0;
           }},
          {5, "birth", [](const Probed& p) { return p.s.GetConstrSeqPtr(2)->GetBirth(); }},
          {6, "termination", [](const Probed& p) { return p.s.GetConstrSeqPtr(2)->GetTermination(); }}}},
        {"BUCKLING",
         kElements,
         0,
         {{1, "first element number", [](const Probed& p) { return Buckling(p.s, 2, 0) == 1.1 && Buckling(p.s, 1, 0) != 1.1 ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return Buckling(p.s, 8, 0) == 1.1 && Buckling(p.s, 9, 0) != 1.1 ? 8.0 : 0.0; }},
          {3, "step of the element number", [](const Probed& p) { return Buckling(p.s, 5, 0) == 1.1 && Buckling(p.s, 3, 0) != 1.1 ? 3.0 : 0.0; }},
          {4, "values a1, a2, a3", [](const Probed& p) { return Buckling(p.s, 2, 0); }},
          {5, "values a1, a2, a3", [](const Probed& p) { return Buckling(p.s, 2, 1); }},
          {6, "values a1, a2, a3", [](const Probed& p) { return Buckling(p.s, 2, 2); }},
          {7, "values b1, b2, b3", [](const Probed& p) { return Buckling(p.s, 2, 3); }},
          {8, "values b1, b2, b3", [](const Probed& p) { return Buckling(p.s, 2, 4); }},
          {9, "values b1, b2, b3", [](const Probed& p) { return Buckling(p.s, 2, 5); }}}},
        {"TORSIONAD",
         kElements,
         0,
         {{1, "first element number", [](const Probed& p) { return p.s.GetElementPtr(2)->GetBL() == 0.25 && p.s.GetElementPtr(1)->GetBL() != 0.25 ? 2.0 : 0.0; }},
          {2, "last element number", [](const Probed& p) { return p.s.GetElementPtr(8)->GetBL() == 0.25 && p.s.GetElementPtr(9)->GetBL() != 0.25 ? 8.0 : 0.0; }},
          {3, "step of the element number", [](const Probed& p) { return p.s.GetElementPtr(5)->GetBL() == 0.25 && p.s.GetElementPtr(3)->GetBL() != 0.25 ? 3.0 : 0.0; }},
          {4, "additional torsion value", [](const Probed& p) { return p.s.GetElementPtr(2)->GetBL(); }}}},
        {"MEMBER",
         kElements,
         0,
         {{1, "member number", [](const Probed& p) { return p.s.GetMemberPtr(3) ? 3.0 : 0.0; }},
          {2, "member type", [](const Probed& p) { return p.s.GetMemberPtr(3)->GetType(); }},
          {3, "first element number", [](const Probed& p) { return MemberElement(p.s, 3, 0); }},
          {4, "last element number", [](const Probed& p) { return MemberElement(p.s, 3, 2); }},
          {5, "step", [](const Probed& p) { return MemberElement(p.s, 3, 1) - MemberElement(p.s, 3, 0); }}}},
        {"EQSPEC",
         "",
         0,
         {{1, "spectrum number", [](const Probed& p) { return p.s.GetEarthquakeSpectraPtr(2) ? 2.0 : 0.0; }},
          {2, "type", [](const Probed& p) { return p.s.GetEarthquakeSpectraPtr(2)->GetType(); }},
          {3, "normalisation", [](const Probed& p) { return p.s.GetEarthquakeSpectraPtr(2)->GetNormalization(); }},
          {4, "damping", [](const Probed& p) { return p.s.GetEarthquakeSpectraPtr(2)->GetDampening(); }},
          {5, "damping-correction method", [](const Probed& p) { return p.s.GetEarthquakeSpectraPtr(2)->GetDampCorrMethod(); }}}},
        {"DCSECT",
         "DCSETUP, 1, 0, 1\r\n",
         0,
         {{1, "design-setup number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetSectionArrayPtr()->size() == 1 ? 1.0 : 0.0; }},
          {2, "first element number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetSectionArrayPtr()->front()[0]; }},
          {3, "last element number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetSectionArrayPtr()->front()[1]; }},
          {4, "first x/l", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetSectionArrayPtr()->front()[2]; }},
          {5, "last x/l", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetSectionArrayPtr()->front()[3]; }}}},
        {"DCCOMB",
         "DCSETUP, 1, 0, 1\r\n",
         0,
         {{1, "design-setup number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetPLSArrayPtr()->size() == 1 ? 1.0 : 0.0; }},
          {2, "limit state",
           [](const Probed& p) {
               // The limit state is not stored as a number: the setup keeps one list for each
               // state. Position 2 is proved by the PLS list being filled while the other two are
               // empty, so a combination that went into a second list as well would fail.
               const CDesignSetup* d = p.s.GetDesignSetupPtr(1);
               return d->GetULSArrayPtr()->empty() && d->GetSLSArrayPtr()->empty() && !d->GetPLSArrayPtr()->empty() ? 2.0 : 0.0;
           }},
          {3, "first combination number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetPLSArrayPtr()->front()[0]; }},
          {4, "last combination number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetPLSArrayPtr()->front()[1]; }}}},
        {"DCOPT",
         "DCSETUP, 1, 0, 1\r\n",
         0,
         {{1, "design-setup number", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetShear() == 0 ? 1.0 : 0.0; }},
          {2, "material", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetShear() == 0 ? 1.0 : 0.0; }, 1},
          {3, "shear forces", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetShear(); }},
          {4, "torsion moment", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetTorsion(); }},
          {5, "governing maxima", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetSortMaxMin(); }},
          {6, "slenderness", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetSlender(); }},
          {7, "keep the current longitudinal", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetLockTypes(); }},
          {8, "crack width", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetCrack(); }},
          {9, "compressive strain", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetStepCompr(); }},
          {10, "start the stepping", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetOrdFirstType(); }},
          {11, "keep the current shear", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetLockShearTypes(); }},
          {12, "bar spacing", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetShearSpacing(); }},
          {13, "start the shear stepping", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetShearFirstType(); }},
          {14, "calculated tendons", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetCalcTendons(); }},
          {15, "given tendons", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetGivenTendons(); }},
          {16, "long-term prestress losses", [](const Probed& p) { return p.s.GetDesignSetupPtr(1)->GetLongLosses(); }}}},
        {"DCCONV",
         "",
         0,
         {{1, "convergence option 1", [](const Probed& p) { return ConvOption(p.s, 0); }},
          {2, "convergence option 2", [](const Probed& p) { return ConvOption(p.s, 1); }},
          {3, "convergence option 3", [](const Probed& p) { return ConvOption(p.s, 2); }},
          {4, "convergence option 4", [](const Probed& p) { return ConvOption(p.s, 3); }},
          {5, "convergence option 5", [](const Probed& p) { return ConvOption(p.s, 4); }},
          {6, "convergence option 6", [](const Probed& p) { return ConvOption(p.s, 5); }}}},
        {"PROJECT",
         "",
         0,
         {{1, "project number", [](const Probed& p) { return p.s.GetProjectNo(); }},
          {2, "concrete design code", [](const Probed& p) { return p.s.GetConcrCode(); }},
          {3, "steel design code", [](const Probed& p) { return p.s.GetSteelCode(); }}}},
        {"RFLCOLUM",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nREFLINE, 2, 2\r\n",
         0,
         {{1, "column line", [](const Probed& p) { return Line(p.s, 2)->GetColumn() ? 2.0 : 0.0; }},
          {2, "carrying line", [](const Probed& p) { return Line(p.s, 2)->GetRefLineFromColumn(); }},
          {3, "column type", [](const Probed& p) { return Line(p.s, 2)->GetColumnType(); }},
          {4, "station on the carrying line", [](const Probed& p) { return Column(p.s, 0); }},
          {5, "offset", [](const Probed& p) { return Column(p.s, 1); }},
          {6, "skew angle", [](const Probed& p) { return Column(p.s, 2); }},
          {7, "upper elevation", [](const Probed& p) { return Column(p.s, 3); }},
          {8, "lower elevation", [](const Probed& p) { return Column(p.s, 4); }}}},
        {"RFLCOORD",
         "REFLINE, 3, 1\r\n",
         0,
         {{1, "point number", [](const Probed& p) { return Line(p.s, 3)->GetCoordPtr(2) ? 2.0 : 0.0; }},
          {2, "reference line number", [](const Probed& p) { return Line(p.s, 3)->GetCoordPtr(2)->GetRefLineNo(); }},
          {3, "point type", [](const Probed& p) { return Line(p.s, 3)->GetCoordPtr(2)->GetType(); }},
          {4, "x", [](const Probed& p) { return Line(p.s, 3)->GetCoordPtr(2)->GetX(); }},
          {5, "y", [](const Probed& p) { return Line(p.s, 3)->GetCoordPtr(2)->GetY(); }},
          {6, "z", [](const Probed& p) { return Line(p.s, 3)->GetCoordPtr(2)->GetZ(); }},
          {7, "station", [](const Probed& p) { return Line(p.s, 3)->GetCoordPtr(2)->GetStationNo(); }}}},
        {"MODMODIF",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nMODEL, 6, -1, 3, 1, 10, 1\r\n",
         0,
         {{1, "model number", [](const Probed& p) { return Modify(p.s, 0) ? 6.0 : 0.0; }},
          {2, "modification type", [](const Probed& p) { return Modify(p.s, 0)->GetType(); }},
          {3, "first node, element", [](const Probed& p) { return ModifyInterval(p.s, 0); }},
          {4, "last number", [](const Probed& p) { return ModifyInterval(p.s, 1); }},
          {5, "step", [](const Probed& p) { return ModifyInterval(p.s, 2); }},
          {6, "values d1 to d6", [](const Probed& p) { return Modify(p.s, 0)->GetData1(); }},
          {7, "values d1 to d6", [](const Probed& p) { return Modify(p.s, 0)->GetData2(); }},
          {8, "values d1 to d6", [](const Probed& p) { return Modify(p.s, 0)->GetData3(); }},
          {9, "values d1 to d6", [](const Probed& p) { return Modify(p.s, 0)->GetData4(); }},
          {10, "values d1 to d6", [](const Probed& p) { return Modify(p.s, 0)->GetData5(); }},
          {11, "values d1 to d6", [](const Probed& p) { return Modify(p.s, 0)->GetData6(); }}}},
        {"SELEDEL",
         kElements,
         0,
         {{1, "kind", [](const Probed& p) { return !p.s.GetElementPtr(3)->GetVisible() && p.s.GetNodePtr(3)->GetVisible() ? 2.0 : 0.0; }},
          {2, "first number", [](const Probed& p) { return !p.s.GetElementPtr(3)->GetVisible() && p.s.GetElementPtr(2)->GetVisible() ? 3.0 : 0.0; }},
          {3, "last number", [](const Probed& p) { return !p.s.GetElementPtr(9)->GetVisible() && p.s.GetElementPtr(10)->GetVisible() ? 9.0 : 0.0; }},
          {4, "step", [](const Probed& p) { return !p.s.GetElementPtr(9)->GetVisible() && p.s.GetElementPtr(6)->GetVisible() ? 6.0 : 0.0; }}}},
        {"BUCKLDES",
         kCombinations,
         0,
         {{1, "kind", [](const Probed& p) { return p.s.GetLoadcombPtr(10)->GetBucklDes() ? 2.0 : 0.0; }, 2},
          {2, "first number", [](const Probed& p) { return p.s.GetLoadcombPtr(10)->GetBucklDes() ? 10.0 : 0.0; }},
          {3, "last number", [](const Probed& p) { return p.s.GetLoadcombPtr(12)->GetBucklDes() ? 12.0 : 0.0; }},
          {4, "step", [](const Probed& p) { return p.s.GetLoadcombPtr(11)->GetBucklDes() ? 1.0 : 0.0; }},
          {5, "flags a, b, c", [](const Probed& p) { return p.s.GetLoadcombPtr(10)->GetBucklDes() / 100; }},
          {6, "flags a, b, c", [](const Probed& p) { return p.s.GetLoadcombPtr(10)->GetBucklDes() / 10 % 10; }},
          {7, "flags a, b, c", [](const Probed& p) { return p.s.GetLoadcombPtr(10)->GetBucklDes() % 10; }},
          {8, "buckling model number", [](const Probed& p) { return p.s.GetLoadcombPtr(10)->GetBucklModel(); }}}},
        {"EQSPECPT",
         "EQSPEC, 2, 1, 1, 5, 0\r\n",
         0,
         {{1, "spectrum number", [](const Probed& p) { return SpectrumPoint(p.s, 1, 3, 0) == 2.5 ? 2.0 : 0.0; }},
          {2, "direction", [](const Probed& p) { return SpectrumPoint(p.s, 1, 3, 0) == 2.5 ? 1.0 : 0.0; }},
          {3, "point index", [](const Probed& p) { return SpectrumPoint(p.s, 1, 3, 0) == 2.5 ? 3.0 : 0.0; }},
          {4, "frequency", [](const Probed& p) { return SpectrumPoint(p.s, 1, 3, 0); }},
          {5, "spectral value", [](const Probed& p) { return SpectrumPoint(p.s, 1, 3, 1); }}}},
        {"TRAFDISP",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nDESGINS, 1, 10, 1, 0, 1, 0.5\r\n",
         0,
         {{1, "element number", [](const Probed& p) { return std::floor(p.s.GetNodePtr(9)->GetSortDisplace()); }},
          {2, "position along the element",
           [](const Probed& p) { return (p.s.GetNodePtr(9)->GetSortDisplace() - 4) * 10; }},
          {3, "node number", [](const Probed& p) { return p.s.GetNodePtr(9)->GetSortDisplace() > 0 ? 9.0 : 0.0; }}}},
        {"LIBPROF",
         "",
         0,
         {{1, "profile family", [](const Probed& p) { return LibProfileFamily(p.s, "TUBE150x10"); }, 140},  // TUBE
          {2, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 0); }},
          {3, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 1); }},
          {4, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 2); }},
          {5, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 3); }},
          {6, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 4); }},
          {7, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 5); }},
          {8, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 6); }},
          {9, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 7); }},
          {10, "the numbers of the profile", [](const Probed& p) { return LibProfileValue(p.s, "TUBE150x10", 8); }}}},
        {"XSECT",
         kSectionSets,
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 15) ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 15)->GetStationNo(); }},
          {3, "section type", [](const Probed& p) { return Key(p.s, 1, 15)->GetType(); }},
          {4, "material type", [](const Probed& p) { return Key(p.s, 1, 15)->GetMatType(); }, 1},
          {5, "material parameter set", [](const Probed& p) { return Key(p.s, 1, 15)->GetMatParNo(); }},
          {6, "design parameter set", [](const Probed& p) { return Key(p.s, 1, 15)->GetDesParNo(); }},
          {7, "section design parameter set", [](const Probed& p) { return Key(p.s, 1, 15)->GetSectDesParNo(); }}}},
        {"CONN",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n"
         "PT, 1, 20, 1, 0, -500, -200\r\nPT, 1, 20, 2, 0, 500, -200\r\nPT, 1, 20, 3, 0, 0, 300\r\n",
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 20)->GetConnectType() >= 3 ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 20)->GetConnectType() >= 3 ? 20.0 : 0.0; }},
          // The section keeps the kind with whether an offset is given: 1 and 2 its origin, 3 and
          // 4 a section point.
          {3, "connection kind", [](const Probed& p) { return (Key(p.s, 1, 20)->GetConnectType() + 1) / 2; }},
          {4, "section point number", [](const Probed& p) { return Key(p.s, 1, 20)->GetConnectSectPointNo(); }},
          {5, "offset x", [](const Probed& p) { return Key(p.s, 1, 20)->GetDeltaX(); }},
          {6, "offset y", [](const Probed& p) { return Key(p.s, 1, 20)->GetDeltaY(); }}}},
        {"SECT",
         kSectionSets,
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 25) ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 25)->GetStationNo(); }},
          {3, "section type", [](const Probed& p) { return Key(p.s, 1, 25)->GetType(); }},
          {4, "material parameter set", [](const Probed& p) { return Key(p.s, 1, 25)->GetMatParNo(); }},
          {5, "design parameter set", [](const Probed& p) { return Key(p.s, 1, 25)->GetDesParNo(); }},
          {6, "section design parameter set", [](const Probed& p) { return Key(p.s, 1, 25)->GetSectDesParNo(); }},
          {7, "connection type", [](const Probed& p) { return Key(p.s, 1, 25)->GetConnectType(); }},
          {8, "connection section point", [](const Probed& p) { return Key(p.s, 1, 25)->GetConnectSectPointNo(); }},
          {9, "connection offset x", [](const Probed& p) { return Key(p.s, 1, 25)->GetDeltaX(); }},
          {10, "connection offset y", [](const Probed& p) { return Key(p.s, 1, 25)->GetDeltaY(); }}}},
        {"PT",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n",
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(3.0) ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(3.0) ? 20.0 : 0.0; }},
          {3, "point number", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(3.0) ? 3.0 : 0.0; }},
          {4, "point type", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(3.0)->GetType(); }},
          {5, "x, or the radius", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(3.0)->GetX() * 1000; }},
          {6, "y", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(3.0)->GetY() * 1000; }}}},
        {"DIM",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 30, ISS, STEEL, 1, 1, 2\r\n",
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(0) == 800 ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(0) == 800 ? 30.0 : 0.0; }},
          {3, "dimensions d1 to d8", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(0); }},
          {4, "dimensions d1 to d8", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(1); }},
          {5, "dimensions d1 to d8", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(2); }},
          {6, "dimensions d1 to d8", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(3); }},
          {7, "dimensions d1 to d8", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(4); }},
          {8, "dimensions d1 to d8", [](const Probed& p) { return Key(p.s, 1, 30)->GetSpecParam(5); }}}},
        {"POLY",
         kGeneralSection,
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 20)->GetPolyLinePtr(2) ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 20)->GetPolyLinePtr(2) ? 20.0 : 0.0; }},
          {3, "polyline number", [](const Probed& p) { return Key(p.s, 1, 20)->GetPolyLinePtr(2) ? 2.0 : 0.0; }},
          {4, "closed", [](const Probed& p) { return Key(p.s, 1, 20)->GetPolyLinePtr(2)->GetClosed(); }},
          {5, "polyline type", [](const Probed& p) { return Key(p.s, 1, 20)->GetPolyLinePtr(2)->GetType(); }}}},
        {"SECTPT",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\nPOLY, 1, 20, 2, 1, 1\r\n",
         0,
         {{1, "reference line number", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0) ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0) ? 20.0 : 0.0; }},
          {3, "polyline number", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0)->GetPLine(); }},
          {4, "point number", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0)->GetNo(); }},
          {5, "point type", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0)->GetType(); }},
          {6, "delta x", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0)->GetBaseDeltaX(); }},
          {7, "delta y", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0)->GetBaseDeltaY(); }},
          {8, "slope x", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0)->GetSlopeX(); }},
          {9, "slope y", [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(2, 5.0)->GetSlopeY(); }}}},
        {"PTFUNC",
         kGeneralSection,
         0,
         {{1, "reference-line number", [](const Probed& p) { return PointLaw(p.s, 0) == 3 ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return PointLaw(p.s, 0) == 3 ? 20.0 : 0.0; }},
          {3, "polyline number", [](const Probed& p) { return PointLaw(p.s, 0) == 3 ? 1.0 : 0.0; }},
          {4, "number of the section point", [](const Probed& p) { return PointLaw(p.s, 0) == 3 ? 4.0 : 0.0; }},
          {5, "direction of the variation",
           [](const Probed& p) { return Key(p.s, 1, 20)->GetSectPointPtr(1, 4.0)->GetParaType(1) == 3 ? 2.0 : 0.0; }},
          {6, "function type", [](const Probed& p) { return PointLaw(p.s, 0); }},
          {7, "function parameters", [](const Probed& p) { return PointLaw(p.s, 1); }},
          {8, "function parameters", [](const Probed& p) { return PointLaw(p.s, 2); }},
          {9, "function parameters", [](const Probed& p) { return PointLaw(p.s, 3); }}}},
        {"FORCINS",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nDESGINS, 1, 10, 1, 0, 1, 0.5\r\n",
         0,
         {{1, "kind of result", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 3).value == 7 ? 1.0 : 0.0; }},
          {2, "load-case or load-combination number", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 3); }},
          {3, "element number", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 1); }},
          {4, "design section of the element",
           [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 2).value == 0.5 ? 2.0 : 0.0; }},
          {5, "shear force pl", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 5); }},
          {6, "normal force pm", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 4); }},
          {7, "shear force pn", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 6); }},
          {8, "moment ml", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 7); }},
          {9, "moment mm", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 9); }},
          {10, "moment mn", [](const Probed& p) { return InRow(p.listing, "Torsion", 6, 8); }}},
         "OUTPUT, ANRES, 1, 1, 6, 6, 7, 7, 0, 0, 0, 0, \"%s.lst\""},
        {"DISPINS",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\n",
         0,
         {{1, "kind of result", [](const Probed& p) { return InRow(p.listing, "Rz", 3, 2).value == 4 ? 1.0 : 0.0; }},
          {2, "load-case or load-combination number", [](const Probed& p) { return InRow(p.listing, "Rz", 3, 2); }},
          {3, "node number", [](const Probed& p) { return InRow(p.listing, "Rz", 3, 1); }},
          // The listing gives the displacements in mm.
          {4, "displacements ux", [](const Probed& p) { return Scaled(InRow(p.listing, "Rz", 3, 3), 1e-3); }},
          {5, "displacements ux", [](const Probed& p) { return Scaled(InRow(p.listing, "Rz", 3, 4), 1e-3); }},
          {6, "displacements ux", [](const Probed& p) { return Scaled(InRow(p.listing, "Rz", 3, 5), 1e-3); }},
          {7, "rotations rx", [](const Probed& p) { return InRow(p.listing, "Rz", 3, 6); }},
          {8, "rotations rx", [](const Probed& p) { return InRow(p.listing, "Rz", 3, 7); }},
          {9, "rotations rx", [](const Probed& p) { return InRow(p.listing, "Rz", 3, 8); }}},
         "OUTPUT, ANRES, 0, 1, 3, 3, 4, 4, 0, 0, 0, 0, \"%s.lst\""},
        {"TENDON",
         "MPREST, 2\r\nDPPREST, 4\r\n",
         0,
         {{1, "tendon number", [](const Probed& p) { return p.s.GetTendonPtr(3) ? 3.0 : 0.0; }},
          {2, "tendon type", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetType(); }},
          {3, "prestress material parameter set", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetMatParNo(); }},
          {4, "prestress design parameter set", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetDesParNo(); }},
          {5, "area", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetArea(); }},
          {6, "duct diameter", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetDuctDiameter(); }},
          {7, "grout strength", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetGroutStrength(); }}}},
        {"TENGROUP",
         "TENDON, 3\r\n",
         0,
         {{1, "tendon number", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetNoOfTendons() == 4 ? 3.0 : 0.0; }},
          {2, "number of tendons", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetNoOfTendons(); }},
          {3, "spacing in the l direction", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetSpaceLDir(); }},
          {4, "spacing in the n direction", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetSpaceNDir(); }},
          {5, "connected tendon", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetConnectTendon(); }},
          {6, "l offset", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetLOffset(); }},
          {7, "n offset", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetNOffset(); }}}},
        {"TENGEO",
         "REFLINE, 1, 1\r\nTENDON, 3\r\n",
         0,
         {{1, "tendon number", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetRefLineNo() == 1 ? 3.0 : 0.0; }},
          {2, "geometry type", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetGeomType(); }},
          {3, "reference line number", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetRefLineNo(); }},
          {4, "relative type", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetRelativeType(); }},
          {5, "relative point number", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetRelPointNo(); }}}},
        {"TENLOSS",
         "TENDON, 3\r\n",
         0,
         {{1, "tendon number", [](const Probed& p) { return TendonLoss(p.s, 0) == 0.19 ? 3.0 : 0.0; }},
          {2, "friction coefficient", [](const Probed& p) { return TendonLoss(p.s, 0); }},
          {3, "wobble coefficient", [](const Probed& p) { return TendonLoss(p.s, 1); }},
          {4, "wedge draw-in", [](const Probed& p) { return TendonLoss(p.s, 2) * 1000; }},
          {5, "shrinkage", [](const Probed& p) { return TendonLoss(p.s, 4); }},
          {6, "creep", [](const Probed& p) { return TendonLoss(p.s, 3); }},
          {7, "relaxation s0", [](const Probed& p) { return TendonLoss(p.s, 5); }},
          {8, "relaxation s1", [](const Probed& p) { return TendonLoss(p.s, 6); }},
          {9, "relaxation t1", [](const Probed& p) { return TendonLoss(p.s, 7); }}}},
        {"TENSTRESS",
         "TENDON, 3\r\n",
         0,
         {{1, "tendon number", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetStress1() == 75 ? 3.0 : 0.0; }},
          {2, "stress at end 1", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetStress1(); }},
          {3, "stress at end 2", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetStress2(); }},
          {4, "stressing code", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetStressCode(); }}}},
        {"CREEPLC",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nLOAD, 1, 1, 1, 1, 3, 3, -1\r\nCREEPCMB, 1, 1, 1.0\r\n",
         0,
         {{1, "creep load-case number", [](const Probed& p) { return p.s.GetLoadPtr(6, 2) ? 6.0 : 0.0; }},
          {2, "first element number", [](const Probed& p) { return p.s.GetLoadPtr(6, 2) && !p.s.GetLoadPtr(6, 1) ? 2.0 : 0.0; }},
          {3, "last element number", [](const Probed& p) { return p.s.GetLoadPtr(6, 8) && !p.s.GetLoadPtr(6, 9) ? 8.0 : 0.0; }},
          {4, "step", [](const Probed& p) { return p.s.GetLoadPtr(6, 5) && !p.s.GetLoadPtr(6, 3) ? 3.0 : 0.0; }},
          // An element's creep load carries the creep combination where other loads keep a
          // direction; the line's row keeps the mode there.
          {5, "creep-combination number", [](const Probed& p) { return p.s.GetLoadPtr(6, 2)->GetDirection(); }},
          {6, "creep-factor mode",
           [](const Probed& p) { return p.s.GetLoadcasePtr(6)->GetLoadInpList()->front()->GetDirection(); }},
          {7, "the age at loading t0", [](const Probed& p) { return LoadValue(p.s, 6, 2, 0); }},
          {8, "the start t1", [](const Probed& p) { return LoadValue(p.s, 6, 2, 2); }},
          {9, "the end t2", [](const Probed& p) { return LoadValue(p.s, 6, 2, 3); }}}},
        {"CHART",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\n",
         0,
         {{1, "chart number", [](const Probed& p) { return p.s.GetChartPtr(4) ? 4.0 : 0.0; }},
          {2, "chart type", [](const Probed& p) { return p.s.GetChartPtr(4)->GetType(); }},
          {3, "reference-line number", [](const Probed& p) { return p.s.GetChartPtr(4)->GetRefLineNo(); }},
          {4, "station", [](const Probed& p) { return p.s.GetChartPtr(4)->GetStationNo(); }},
          {5, "limit state", [](const Probed& p) { return p.s.GetChartPtr(4)->GetLimitState(); }},
          {6, "strain limits", [](const Probed& p) { return p.s.GetChartPtr(4)->GetUseDesignEps(); }},
          {7, "concrete strain limit", [](const Probed& p) { return p.s.GetChartPtr(4)->GetEpslimC(); }},
          {8, "reinforcing-steel strain limit", [](const Probed& p) { return p.s.GetChartPtr(4)->GetEpslimS(); }},
          {9, "prestressing-steel strain limit", [](const Probed& p) { return p.s.GetChartPtr(4)->GetEpslimP(); }}}},
        {"SHRETYP",
         "",
         0,
         {{1, "type number", [](const Probed& p) { return p.s.GetShearReinfTypePtr(3) ? 3.0 : 0.0; }},
          {2, "bars per bundle", [](const Probed& p) { return p.s.GetShearReinfTypePtr(3)->GetBarsPrBundle(); }},
          {3, "diameter", [](const Probed& p) { return p.s.GetShearReinfTypePtr(3)->GetDiameter(); }},
          {4, "spacing", [](const Probed& p) { return p.s.GetShearReinfTypePtr(3)->GetSpacing(); }}}},
        {"SELE",
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nSELEDEL, 2, 1, 10, 1\r\n",
         0,
         {{1, "kind", [](const Probed& p) { return p.s.GetElementPtr(3)->GetVisible() ? 2.0 : 0.0; }},
          {2, "first number", [](const Probed& p) { return p.s.GetElementPtr(3)->GetVisible() && !p.s.GetElementPtr(2)->GetVisible() ? 3.0 : 0.0; }},
          {3, "last number", [](const Probed& p) { return p.s.GetElementPtr(9)->GetVisible() && !p.s.GetElementPtr(10)->GetVisible() ? 9.0 : 0.0; }},
          {4, "step", [](const Probed& p) { return p.s.GetElementPtr(9)->GetVisible() && !p.s.GetElementPtr(6)->GetVisible() ? 6.0 : 0.0; }}}},
        {"SECTFORCE",
         "SECTINS, 5, 3, 35000, 0.2, 0.8, 1.6\r\n",
         0,
         // The store keeps a frame section's design forces under element -(section) in the
         // order PL, PM, PN, ML, MM, MN of the element's axes.
         {{1, "load-combination number", [](const Probed& p) { return DesignForce(p.s, 3, -1) ? 3.0 : 0.0; }},
          {2, "limit state", [](const Probed& p) { return DesignForce(p.s, 3, -2); }},
          {3, "frame-section number", [](const Probed& p) { return DesignForce(p.s, 3, -1); }},
          {4, "long-term combination number", [](const Probed& p) { return DesignForce(p.s, 3, -3); }},
          {5, "design forces", [](const Probed& p) { return DesignForce(p.s, 3, 1); }},
          {6, "design forces", [](const Probed& p) { return DesignForce(p.s, 3, 3); }},
          {7, "design forces", [](const Probed& p) { return DesignForce(p.s, 3, 5); }},
          {8, "design forces", [](const Probed& p) { return DesignForce(p.s, 3, 0); }},
          {9, "design forces", [](const Probed& p) { return DesignForce(p.s, 3, 2); }},
          {10, "design forces", [](const Probed& p) { return DesignForce(p.s, 3, 4); }}}},
        {"RE",
         kRectangle,
         0,
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4) ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4) ? 20.0 : 0.0; }},
          {3, "reinforcement group number", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4) ? 4.0 : 0.0; }},
          {4, "face", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetFaceCode1(); }},
          {5, "face", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetFaceCode2(); }},
          {6, "cover at the first end", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetCover1(); }},
          {7, "cover at the second end", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetCover2(); }},
          {8, "lateral cover at the first", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetLatCover1(); }},
          {9, "lateral cover at the second", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetLatCover2(); }},
          {10, "effective thickness", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetEffThick(); }},
          {11, "the length the bundles leave free", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetLatLocCode(); }},
          {12, "extra rotation", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetRotation(); }},
          {13, "crack widths checked", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetCrackFlag(); }}}},
        {"REAS",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\n"
         "DIM, 1, 20, 800, 1200\r\nMREINF, 2\r\nDPREINF, 3\r\nRE, 1, 20, 4, 1, 2\r\n",
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetReinfMatParNo() == 2 ? 1.0 : 0.0; }},
          {2, "station", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetReinfMatParNo() == 2 ? 20.0 : 0.0; }},
          {3, "reinforcement group number", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetReinfMatParNo() == 2 ? 4.0 : 0.0; }},
          {4, "reinforcement material set", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetReinfMatParNo(); }},
          {5, "reinforcement design set", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetReinfDesParNo(); }},
          {7, "reinforcement type number", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetReinfTypeNo(); }},
          {8, "type lock", [](const Probed& p) { return Key(p.s, 1, 20)->GetReinfGroupPtr(4)->GetReinfTypeLock(); }}}},
        {"SHRE",
         kRectangle,
         0,
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5) ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5) ? 20.0 : 0.0; }},
          {3, "shear reinforcement number", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5) ? 5.0 : 0.0; }}}},
        {"SHREAS",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\n"
         "DIM, 1, 20, 800, 1200\r\nMREINF, 2\r\nDPREINF, 3\r\nSHRETYP, 4, 2, 12, 150\r\nSHRE, 1, 20, 5\r\n",
         0,
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5)->GetReinfMatParNo() == 2 ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5)->GetReinfMatParNo() == 2 ? 20.0 : 0.0; }},
          {3, "number of an existing shear reinforcement", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5)->GetReinfMatParNo() == 2 ? 5.0 : 0.0; }},
          {4, "reinforcement material parameter set", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5)->GetReinfMatParNo(); }},
          {5, "reinforcement design parameter set", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5)->GetReinfDesParNo(); }},
          {7, "shear reinforcement type number", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5)->GetShearReinfTypeNo(); }},
          {8, "type lock", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearReinfPtr(5)->GetShearReinfTypeLock(); }}}},
        {"TE",
         kRectangle,
         0,
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4) ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4) ? 20.0 : 0.0; }},
          {3, "prestress group number", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4) ? 4.0 : 0.0; }},
          {4, "placement", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetType(); }},
          {5, "placement 1, type 11: face", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetFaceCode1(); }},
          {6, "placement 1, type 11: face", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetFaceCode2(); }},
          {7, "cover at the first end", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetCover1(); }},
          {8, "cover at the second end", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetCover2(); }},
          {9, "lateral cover at the first end", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetLatCover1(); }},
          {10, "lateral cover at the second end", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetLatCover2(); }},
          {11, "effective thickness", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetEffThick(); }},
          {12, "the length the tendons leave free", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetLatLocCode(); }},
          {13, "crack flag", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetCrackFlag(); }},
          {14, "tendon type", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetTenType(); }}}},
        {"TEAS",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\n"
         "DIM, 1, 20, 800, 1200\r\nMPREST, 2\r\nDPPREST, 5\r\nTE, 1, 20, 4, 1, 1, 2\r\n",
         0,
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetPrestMatParNo() == 2 ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetPrestMatParNo() == 2 ? 20.0 : 0.0; }},
          {3, "number of an existing prestress group", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetPrestMatParNo() == 2 ? 4.0 : 0.0; }},
          {4, "prestress material parameter set", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetPrestMatParNo(); }},
          {5, "prestress design parameter set", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetPrestDesParNo(); }},
          {6, "initial strain of the steel", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetEpssi() * 1000; }},
          {7, "duct diameter", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetDuctDiam(); }},
          {8, "description", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetDescription(); }},
          {9, "number of cables", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetNumOfCables(); }},
          {10, "prestress area", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(4)->GetPrestArea(); }}}},
        {"CHARTLN",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\n"
         "CHART, 4, 3, 1, 20, 2, 0, -3.5, 10, 8, \"Mx-My at the pier\"\r\n",
         0,
         {{1, "chart number", [](const Probed& p) { return p.s.GetChartPtr(4)->GetChartLineList()->empty() ? 0.0 : 4.0; }},
          // The line's angle is also the chart's smallest.
          {2, "angle phi of the line, also the chart's smallest angle",
           [](const Probed& p) {
               // One typed value has two places in the model here, and both must hold it. If they
               // differ the row returns NAN, so neither of the two alone can satisfy the check.
               const CChart* chart = p.s.GetChartPtr(4);
               const double phi = chart->GetChartLineList()->front()->GetPhi();
               return chart->GetPhiMin() == phi ? phi : NAN;
           }},
          {3, "the chart's largest angle", [](const Probed& p) { return p.s.GetChartPtr(4)->GetPhiMax(); }},
          {4, "axial force n", [](const Probed& p) { return p.s.GetChartPtr(4)->GetChartLineList()->front()->GetN(); }},
          {5, "point density", [](const Probed& p) { return p.s.GetChartPtr(4)->GetChartLineList()->front()->GetDensity(); }}}},
        {"SECTFACE",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n"
         "PT, 1, 20, 1, 0, -500, -300\r\nPT, 1, 20, 2, 0, 0, -300\r\nPT, 1, 20, 3, 0, 500, -300\r\n"
         "PT, 1, 20, 4, 0, 500, 0\r\nPT, 1, 20, 5, 0, 500, 300\r\nPT, 1, 20, 6, 0, 0, 300\r\n"
         "PT, 1, 20, 7, 0, -500, 300\r\nPT, 1, 20, 8, 0, -500, 0\r\n",
         0,
         // Points 2 and 5 take the face; 1 lies before the run, 3 and 4 between its steps, 8 past it.
         {{1, "reference line number", [](const Probed& p) { return FaceOf(p.s, 2) == 4 ? 1.0 : 0.0; }},
          {2, "station of the key section", [](const Probed& p) { return FaceOf(p.s, 2) == 4 ? 20.0 : 0.0; }},
          {3, "first point number", [](const Probed& p) { return FaceOf(p.s, 2) == 4 && FaceOf(p.s, 1) != 4 ? 2.0 : 0.0; }},
          {4, "last point number", [](const Probed& p) { return FaceOf(p.s, 5) == 4 && FaceOf(p.s, 8) != 4 ? 7.0 : 0.0; }},
          {5, "point number step", [](const Probed& p) { return FaceOf(p.s, 5) == 4 && FaceOf(p.s, 3) != 4 && FaceOf(p.s, 4) != 4 ? 3.0 : 0.0; }},
          {6, "face code", [](const Probed& p) { return FaceOf(p.s, 2); }}}},
        {"PANEL",
         kGeneralSection,
         0,
         {{1, "reference-line number", [](const Probed& p) { return PanelValue(p.s, 4, 0); }},
          {2, "station of the key section", [](const Probed& p) { return PanelValue(p.s, 4, 0) * 20; }},
          {3, "panel number", [](const Probed& p) { return PanelValue(p.s, 4, 0) * 4; }},
          {4, "first section point number", [](const Probed& p) { return PanelValue(p.s, 4, 1); }},
          {5, "second section point number", [](const Probed& p) { return PanelValue(p.s, 4, 2); }},
          {6, "plate thickness", [](const Probed& p) { return PanelValue(p.s, 4, 3); }}}},
        {"TENGEON",
         // Elements 2 and 9 follow each other, so that the row of step 7 runs on from one to the other.
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 2, 9, 7, 1, 2, 1\r\nTENDON, 3\r\n",
         0,
         {{1, "tendon number", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetN_GeomList()->empty() ? 0.0 : 3.0; }},
          {2, "row type", [](const Probed& p) { return TendonRowValue(p.s, 2, 0); }},
          {3, "first element number", [](const Probed& p) { return TendonRowValue(p.s, 2, 1); }},
          {4, "last element number", [](const Probed& p) { return TendonRowValue(p.s, 2, 2); }},
          {5, "element number step", [](const Probed& p) { return TendonRowValue(p.s, 2, 3); }},
          {6, "a: the offset at the start", [](const Probed& p) { return TendonRowValue(p.s, 2, 4); }},
          {7, "b: the offset at the end", [](const Probed& p) { return TendonRowValue(p.s, 2, 5); }},
          {8, "c: the shape's value", [](const Probed& p) { return TendonRowValue(p.s, 2, 6); }}}},
        {"TENGEOL",
         // An L row lies within the tendon's N geometry.
         "NODE, 1, 11, 1, 0, 0, 0, 1\r\nELEM, 1, 10, 1, 1, 2, 1\r\nTENDON, 3\r\nTENGEON, 3, 1, 1, 10, 1, 0, 0, 0\r\n",
         0,
         {{1, "tendon number", [](const Probed& p) { return p.s.GetTendonPtr(3)->GetL_GeomList()->empty() ? 0.0 : 3.0; }},
          {2, "row type", [](const Probed& p) { return TendonRowValue(p.s, 1, 0); }},
          {3, "first element number", [](const Probed& p) { return TendonRowValue(p.s, 1, 1); }},
          {4, "last element number", [](const Probed& p) { return TendonRowValue(p.s, 1, 2); }},
          {5, "element number step", [](const Probed& p) { return TendonRowValue(p.s, 1, 3); }},
          {6, "a: the offset at the start", [](const Probed& p) { return TendonRowValue(p.s, 1, 4); }},
          {7, "b: the offset at the end", [](const Probed& p) { return TendonRowValue(p.s, 1, 5); }},
          {8, "c: the shape's value", [](const Probed& p) { return TendonRowValue(p.s, 1, 6); }}}},
        {"ESEL",
         kElements,
         0,
         {{1, "selection number", [](const Probed& p) { return p.s.GetSelectionPtr(2) ? 2.0 : 0.0; }},
          {2, "first element number", [](const Probed& p) { return SelectionRange(p.s, 0); }},
          {3, "last element number", [](const Probed& p) { return SelectionRange(p.s, 1); }},
          {4, "step of the range", [](const Probed& p) { return SelectionRange(p.s, 2); }}}},
        {"TEND",
         kGeneralSection,
         0,
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5) ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5) ? 20.0 : 0.0; }},
          {3, "prestress group number", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5) ? 5.0 : 0.0; }},
          {4, "group type", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetType(); }},
          {5, "polyline of the first point", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetPolyLineNo1(); }},
          {6, "number of the first point", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetPointNo1(); }},
          {7, "polyline of the second point", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetPolyLineNo2(); }},
          {8, "number of the second point", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetPointNo2(); }},
          {9, "cover 1", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetCover1(); }},
          {10, "cover 2", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetCover2(); }},
          {11, "lateral cover 1", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetLatCover1(); }},
          {12, "lateral cover 2", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetLatCover2(); }},
          {13, "effective thickness", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetEffThick(); }},
          {14, "lateral location code", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetLatLocCode(); }},
          {15, "crack flag", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetCrackFlag(); }},
          {16, "tendon type", [](const Probed& p) { return Key(p.s, 1, 20)->GetPrestGroupPtr(5)->GetTenType(); }}}},
        {"RFLPROF",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n",
         0,
         [] {
             // The 28 fields of this line are put together in a lambda that is called on the spot,
             // because 26 of them differ only in an index and the table needs a finished vector.
             std::vector<ExampleField> fields = {
                 {1, "reference line number", [](const Probed& p) { return p.s.GetRefLinePtr(1)->GetRoadProfileList()->empty() ? 0.0 : 1.0; }},
                 {2, "station", [](const Probed& p) { return p.s.GetRefLinePtr(1)->GetRoadProfileList()->front()->GetStationNo(); }}};
             // The line gives 13 values for the left half and then 13 for the right. Counter 0 is
             // position 3 on the left and 16 on the right, and counter 12 is position 15 and 28,
             // so the two runs meet without a gap.
             for (int i = 0; i < 13; ++i) {
                 // The inner braces make a Finder from a lambda and an index. The lambda takes the
                 // index as its argument, since capturing the counter would rule out the plain
                 // pointer.
                 fields.push_back({3 + i,
                                   "left-side profile values",
                                   {[](const Probed& p, int k) { return RoadValue(p.s, 0, k); }, i}});
                 // The same counter serves the right half, 13 positions further on. The words
                 // differ between the halves, so a table that exchanged left and right would fail
                 // on the wording.
                 fields.push_back({16 + i,
                                   "right-side profile values",
                                   {[](const Probed& p, int k) { return RoadValue(p.s, 1, k); }, i}});
             }
             return fields;
         }()},
        {"PROFILE",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n",
         0,
         [] {
             // The section the line makes at station 40 proves the first two fields by being
             // there. The third and the dimensions are read from it.
             std::vector<ExampleField> fields = {
                 {1, "reference line number", [](const Probed& p) { return Key(p.s, 1, 40) ? 1.0 : 0.0; }},
                 {2, "station", [](const Probed& p) { return Key(p.s, 1, 40) ? 40.0 : 0.0; }},
                 {3, "section type", [](const Probed& p) { return Key(p.s, 1, 40)->GetType(); }}};
             // Eight dimensions in one stored array: counter 0 is position 4 and counter 7 is
             // position 11.
             for (int i = 0; i < 8; ++i)
                 fields.push_back({4 + i,
                                   "dimensions d1 to d8",
                                   {[](const Probed& p, int k) { return Key(p.s, 1, 40)->GetParams()[k]; }, i}});
             return fields;
         }()},
        {"AREAELEM",
         kGeneralSection,
         0,
         {{1, "reference-line number", [](const Probed& p) { return AreaElemValue(p.s, 0); }},
          {2, "station of the key section", [](const Probed& p) { return AreaElemValue(p.s, 0) * 20; }},
          {3, "element number", [](const Probed& p) { return AreaElemValue(p.s, 0) * 5; }},
          {4, "phase", [](const Probed& p) { return AreaElemValue(p.s, 1); }},
          {5, "shape", [](const Probed& p) { return AreaElemValue(p.s, 2); }},
          {6, "type", [](const Probed& p) { return AreaElemValue(p.s, 3); }},
          {7, "material type", [](const Probed& p) { return AreaElemValue(p.s, 4); }},
          {8, "material number", [](const Probed& p) { return AreaElemValue(p.s, 5); }},
          {9, "first corner: polyline number", [](const Probed& p) { return AreaElemValue(p.s, 6); }},
          {10, "first corner: polyline number, point number", [](const Probed& p) { return AreaElemValue(p.s, 7); }},
          {11, "further corners", [](const Probed& p) { return AreaElemValue(p.s, 8); }},
          {12, "further corners", [](const Probed& p) { return AreaElemValue(p.s, 9); }},
          {13, "further corners", [](const Probed& p) { return AreaElemValue(p.s, 10); }},
          {14, "further corners", [](const Probed& p) { return AreaElemValue(p.s, 11); }}}},
        {"LINEELEM",
         kGeneralSection,
         0,
         {{1, "reference-line number", [](const Probed& p) { return LineElemValue(p.s, 0); }},
          {2, "station of the key section", [](const Probed& p) { return LineElemValue(p.s, 0) * 20; }},
          {3, "element number", [](const Probed& p) { return LineElemValue(p.s, 0) * 6; }},
          {4, "phase", [](const Probed& p) { return LineElemValue(p.s, 1); }},
          {5, "shape", [](const Probed& p) { return LineElemValue(p.s, 2); }},
          {6, "type", [](const Probed& p) { return LineElemValue(p.s, 3); }},
          {7, "material type", [](const Probed& p) { return LineElemValue(p.s, 4); }},
          {8, "material number", [](const Probed& p) { return LineElemValue(p.s, 5); }},
          {9, "point 1: polyline number", [](const Probed& p) { return LineElemValue(p.s, 6); }},
          {10, "point 1: polyline number, point number", [](const Probed& p) { return LineElemValue(p.s, 7); }},
          {11, "point 2: polyline number", [](const Probed& p) { return LineElemValue(p.s, 8); }},
          {12, "point 2: polyline number, point number", [](const Probed& p) { return LineElemValue(p.s, 9); }},
          {13, "thickness at point 1", [](const Probed& p) { return LineElemValue(p.s, 10); }},
          {14, "thickness at point 2", [](const Probed& p) { return LineElemValue(p.s, 11); }}}},
        {"SUBAR",
         kGeneralSection,
         0,
         {{1, "reference-line number", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9) ? 1.0 : 0.0; }},
          {2, "station of the key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9) ? 20.0 : 0.0; }},
          {3, "sub-area number", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9) ? 9.0 : 0.0; }},
          {4, "type", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9)->GetType(); }},
          {9, "outline in order", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9)->GetSectPointArray().at(0)[0]; }},
          {10, "outline in order", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9)->GetSectPointArray().at(1)[0]; }},
          {11, "outline in order", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9)->GetSectPointArray().at(2)[0]; }},
          {12, "outline in order", [](const Probed& p) { return Key(p.s, 1, 20)->GetSubAreaPtr(9)->GetSectPointArray().at(3)[0]; }}}},
        {"SHEAR",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n"
         "PT, 1, 20, 1, 0, -500, -300\r\nPT, 1, 20, 2, 0, 500, -300\r\nPT, 1, 20, 3, 0, 500, 300\r\nPT, 1, 20, 4, 0, -500, "
         "300\r\nSUBAR, 1, 20, 9, 5,,,,, 1, 2, 3, 4\r\n",
         0,
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearAreaPtr(4) ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearAreaPtr(4) ? 20.0 : 0.0; }},
          {3, "shear area number", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearAreaPtr(4) ? 4.0 : 0.0; }},
          {4, "direction", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearAreaPtr(4)->GetDir(); }},
          {5, "sub-area number", [](const Probed& p) { return Key(p.s, 1, 20)->GetShearAreaPtr(4)->GetSubAreaNo(); }}}},
        {"TORAR",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n"
         "PT, 1, 20, 1, 0, -500, -300\r\nPT, 1, 20, 2, 0, 500, -300\r\nPT, 1, 20, 3, 0, 500, 300\r\nPT, 1, 20, 4, 0, -500, "
         "300\r\nSUBAR, 1, 20, 5, 0,,,,, 1, 2, 3, 4\r\n",
         0,
         // Area type 0 takes one sub-area; the other three are read for type 1 only.
         {{1, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetTorsionAreaPtr(3) ? 1.0 : 0.0; }},
          {2, "key section", [](const Probed& p) { return Key(p.s, 1, 20)->GetTorsionAreaPtr(3) ? 20.0 : 0.0; }},
          {3, "torsion area number", [](const Probed& p) { return Key(p.s, 1, 20)->GetTorsionAreaPtr(3) ? 3.0 : 0.0; }},
          {4, "area type", [](const Probed& p) { return Key(p.s, 1, 20)->GetTorsionAreaPtr(3)->GetAreaType(); }},
          {5, "sub-area 1 number", [](const Probed& p) { return Key(p.s, 1, 20)->GetTorsionAreaPtr(3)->GetSubArea1No(); }}}},
        {"SHREPT",
         "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\n"
         "DIM, 1, 20, 800, 1200\r\nMREINF, 2\r\nDPREINF, 3\r\nSHRETYP, 4, 2, 12, 150\r\nSHRE, 1, 20, 5\r\n",
         0,
         {{1, "reference-line number", [](const Probed& p) { return PathPoint(p.s, 2, 0) == 2 ? 1.0 : 0.0; }},
          {2, "station of the key section", [](const Probed& p) { return PathPoint(p.s, 2, 0) == 2 ? 20.0 : 0.0; }},
          {3, "number of an existing shear reinforcement", [](const Probed& p) { return PathPoint(p.s, 2, 0) == 2 ? 5.0 : 0.0; }},
          {4, "kind of the point", [](const Probed& p) { return PathPoint(p.s, 2, 1); }},
          {5, "section point number", [](const Probed& p) { return PathPoint(p.s, 2, 0); }},
          {6, "first cover", [](const Probed& p) { return PathPoint(p.s, 2, 2); }},
          {7, "second cover", [](const Probed& p) { return PathPoint(p.s, 2, 3); }},
          {8, "kind of the point", [](const Probed& p) { return PathPoint(p.s, 1, 1); }},
          {9, "section point number", [](const Probed& p) { return PathPoint(p.s, 1, 0); }},
          {10, "first cover", [](const Probed& p) { return PathPoint(p.s, 1, 2); }},
          {11, "second cover", [](const Probed& p) { return PathPoint(p.s, 1, 3); }}}},
    };
    return probes;
}

// The number a typed value stands for, NAN for a text or an empty position.
double Typed(const std::vector<std::string>& values, int position) {
    // Positions count from 1, so 0 is refused along with those past the last typed value. NAN then
    // makes the test say that the example has no number there.
    if (position < 1 || position > static_cast<int>(values.size())) return NAN;
    const std::string& v = values[position - 1];
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    // The text must be a number as a whole. A word such as SLS gives NAN, and so does an empty
    // position, where strtod does not move. For such a field the row has to name the number that
    // the word stands for.
    return end != v.c_str() && *end == '\0' ? d : NAN;
}

// The examples not checked on the model, each with the reason; every other example has a probe.
const std::vector<std::pair<const char*, const char*>>& NotOnTheModel() {
    // Shorter than the list for the written text, because many objects that the writer leaves out
    // or writes in another form can still be read from the model. An entry and a probe for the
    // same keyword exclude each other, so adding a probe means taking the entry off.
    static const std::vector<std::pair<const char*, const char*>> apart = {
        {"IF", "controls the reading; holds no object"},
        {"ELSEIF", "controls the reading; holds no object"},
        {"ELSE", "controls the reading; holds no object"},
        {"ENDIF", "controls the reading; holds no object"},
        {"DO", "controls the reading; holds no object"},
        {"ENDDO", "controls the reading; holds no object"},
        {"STOP", "ends the reading"},
        {"CLEAR", "empties the model"},
        {"DELETE", "removes objects; holds none"},
        {"INPUT", "reads another file"},
        {"OUTPUT", "writes a listing file; holds no object"},
        {"SAVE", "writes a file; holds no object"},
        {"LIBFILE", "reads a profile file"},
        {"SOLVE", "runs an analysis; holds no object"},
        {"ANSOLVE", "runs an analysis; holds no object"},
        {"DCSOLVE", "runs a design; holds no object"},
        {"CALCCOMB", "computes combinations; holds no object"},
        {"WINDVRTX", "reads its values and stores none"},
    };
    return apart;
}

// Every example has a probe above or a reason in the list, never both.
TEST(CommandExampleCoverage, EveryExampleIsCheckedOnTheModelOrSaysWhyNot) {
    // Starts no process and needs no files, so it is quick to say what is missing when a command
    // is added to the reference.
    int probed = 0;
    for (const CommandDoc& doc : CommandDocs()) {
        const std::string keyword = KeywordOf(doc.example);
        // The keyword of the example, a std::string, is compared with the probe's text by its
        // characters.
        const bool hasProbe = std::any_of(ExampleProbes().begin(), ExampleProbes().end(),
                                          [&](const ExampleProbe& p) { return keyword == p.keyword; });
        const bool listed = std::any_of(NotOnTheModel().begin(), NotOnTheModel().end(),
                                        [&](const auto& a) { return keyword == a.first; });
        // For two bools, being unequal means that exactly one of them is true. That covers both
        // mistakes at once, and the message tells them apart: both true is "probed and listed
        // apart", both false is "neither probed nor listed".
        EXPECT_NE(hasProbe, listed) << keyword
                                    << (hasProbe ? ": probed and listed apart" : ": neither probed nor listed");
        // A bool adds 1 or 0, so this counts the examples that have a probe.
        probed += hasProbe;
    }
    // The loop above goes over the examples and cannot see a probe whose keyword none of them has.
    // Such a probe, or a second one for the same keyword, makes the table longer than the count
    // and is caught here.
    EXPECT_EQ(probed, static_cast<int>(ExampleProbes().size())) << "a probe names a keyword no example has";
}

// A fixture of its own for the runs of single examples, with the same base as the one for the
// field tables. The two groups write files named alike, such as NODE.inp.
class CommandExamples : public docfix::DocumentTest {
protected:
    CommandExamples() : docfix::DocumentTest("examples") {}
};

// The body of the loop is a lambda called at once. A failed ASSERT returns from the function it
// stands in, so it leaves only the current probe and the rest still run. Within a probe the order
// is: compare the wording, collect the typed numbers, see that they can be told apart, run the
// example, and compare the saved model with what was typed.
TEST_F(CommandExamples, EachTypedValueLandsWhereTheTableSays) {
    for (const ExampleProbe& probe : ExampleProbes())
        [&] {
            const CommandDoc* doc = DocOf(probe.keyword);
            ASSERT_NE(doc, nullptr) << probe.keyword << ": no field table";
            // Shows the example itself with each failure below, which is more help than the
            // keyword, as the positions can be counted off in it.
            SCOPED_TRACE(doc->example);
            const std::vector<std::string> values = ValuesOf(doc->example);
            // Grows by one for each field or the lambda has already returned, so index i here
            // always belongs to field i of the probe. The loops below rely on that.
            std::vector<double> seen;
            for (const ExampleField& f : probe.fields) {
                // Uses the lookup that understands lists and ranges, as the examples reach
                // positions that the table describes together.
                const char* meaning = RowMeaning(*doc, f.position);
                ASSERT_NE(meaning, nullptr) << "value " << f.position << " is not in the table";
                // Ties the position to the documented meaning before any value is looked at, just
                // as the first test does. The words must be in lower case here as well.
                EXPECT_NE(Lower(meaning).find(f.words), std::string::npos)
                    << "value " << f.position << " reads \"" << meaning << "\", not \"" << f.words << "\"";
                // A number given in the row goes before the typed text. It is NAN unless set, so
                // only fields typed as a word, such as a limit state or a material, supply it.
                const double typed = std::isnan(f.typed) ? Typed(values, f.position) : f.typed;
                // Stops a probe whose position is empty in the example or holds a word. Without
                // this, NAN would go into the comparisons below and fail there with a message that
                // does not give the cause.
                ASSERT_FALSE(std::isnan(typed)) << "value " << f.position << " is not a number of the example";
                seen.push_back(typed);
            }
            // Two checked values alike could be exchanged unseen; on/off switches (0 and 1) cannot all
            // differ, and a swap of a 0 with a 1 shows.
            auto switchValue = [](double v) { return v == 0.0 || v == 1.0; };
            // Compares each pair once. The check is on the example and not on the program: if a
            // line had 3 in two of its checked places, exchanging them would go unnoticed. Such an
            // example needs other numbers in the reference.
            for (size_t i = 0; i < seen.size(); ++i)
                for (size_t j = i + 1; j < seen.size(); ++j)
                    if (!(switchValue(seen[i]) && switchValue(seen[j]))) {
                        // An expectation and no assertion, so that all pairs that are alike get
                        // reported and the run below still takes place.
                        EXPECT_NE(seen[i], seen[j]) << "values " << probe.fields[i].position << " and "
                                                    << probe.fields[j].position << " of the example are alike";
                    }
            // Serves as the stem of the three file names, and goes into the OUTPUT line through
            // the format, which needs its c_str().
            const std::string tag = probe.keyword;
            const std::string input = Path(tag + ".inp"), saved = Path(tag + ".vmd"), listed = Path(tag + ".lst");
            // The example is typed exactly as the reference shows it, with nothing filled in, so
            // the test also covers what the command does with the positions the example leaves
            // empty.
            std::string text = std::string(probe.before) + doc->example + "\r\n";
            if (probe.listing)
                text +=
                    vx::Format("OUTPUT, MODEL, %d, -1, -1, , , , , , , 0, \"%s.lst\"\r\n", probe.listing, tag.c_str());
            // The format comes from the probe, so it has to hold exactly one "%s" and no other
            // percent sign. The line end is added here and is not part of the probe.
            if (probe.output) text += vx::Format(probe.output, tag.c_str()) + "\r\n";
            docfix::WriteAll(input, text);
            // The listing is named without a path in the input, so it is looked for in the
            // directory handed over here, the same one that Path() is expected to lead to when the
            // file is read below.
            const auto r = RunBatch({"--save", saved, input}, m_doc.Dir());
            ASSERT_EQ(r.exitCode, 0) << text << r.out << r.err;
            // The exit code alone is not taken as proof: the printed text must be free of "***" as
            // well. Nothing has to be refused in this run, as the helper lines make all that the
            // example names, unlike in the run of all examples.
            EXPECT_EQ(r.out.find("***"), std::string::npos) << text << r.out;
            auto s = docfix::NewProject();
            std::string why;
            ASSERT_EQ(s->ReadFromFile(saved, &why), 1) << why;
            // The listing is read only when the probe asked for one, since no such file is written
            // otherwise. The project is bound by reference and stays alive to the end of the
            // lambda.
            const Probed probed{*s, probe.listing || probe.output ? vx::test::ReadWholeFile(listed) : std::string()};
            for (size_t i = 0; i < probe.fields.size(); ++i) {
                const ExampleField& f = probe.fields[i];
                // Reads the saved model or the listing. The tolerance comes along with the value,
                // so a field read from printed digits is held to those digits and one read from
                // the model to nearly full precision.
                const Found found = f.find(probed);
                // Compares with the number taken from the example. NAN on the found side is near
                // to nothing and fails. The listing is added to the message, so a changed heading
                // or column can be seen at once; for rows that read the model it is empty.
                EXPECT_NEAR(found.value, seen[i], found.tolerance)
                    << "value " << f.position << " (" << RowMeaning(*doc, f.position) << ")\n"
                    << probed.listing;
            }
        }();
}

}  // namespace
