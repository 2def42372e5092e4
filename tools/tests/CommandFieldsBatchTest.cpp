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
#include <functional>
#include <string>
#include <vector>

#include "command/CommandReference.h"
#include "design/ReinfType.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "tests/support/BatchRun.h"
#include "tests/support/DocumentFixture.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const CommandDoc* DocOf(const std::string& keyword) {
    for (const CommandDoc& doc : CommandDocs()) {
        const std::string example = doc.example;
        if (example.substr(0, example.find_first_of(" ,")) == keyword) return &doc;
    }
    return nullptr;
}

// One field: the words its row's meaning must hold, the value typed there and where the saved
// project keeps it.
struct FieldCheck {
    int position;
    const char* words;
    double value;
    std::function<double(const CStructure&)> stored;
};

struct CommandProbe {
    const char* keyword;
    const char* before;  // the objects the line names
    std::vector<FieldCheck> fields;
};

CRefLine* Line(const CStructure& s, int n) { return s.GetRefLinePtr(n); }

const std::vector<CommandProbe>& Probes() {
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
               double at = 0, offset = 0, angle = 0, top = 0, bottom = 0;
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
               double at = 0, offset = 0, angle = 0, top = 0, bottom = 0;
               Line(s, 2)->GetColumnValues(&at, &offset, &angle, &top, &bottom);
               return top;
           }},
          {8, "lower elevation", -2,
           [](const CStructure& s) {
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
    int last = 0;
    for (const FieldCheck& f : probe.fields) last = std::max(last, f.position);
    std::string line = probe.keyword;
    for (int position = 1; position <= last; ++position) {
        std::string value;
        for (const CommandFieldDoc& row : doc.fields) {
            if (!row.position) break;
            if (std::string(row.position) != std::to_string(position)) continue;
            char* end = nullptr;
            std::strtod(row.defaultValue, &end);
            if (end && *end == '\0' && end != row.defaultValue) value = row.defaultValue;
        }
        for (const FieldCheck& f : probe.fields)
            if (f.position == position) value = vx::Format("%.10g", f.value);
        line += ", " + value;
    }
    return line + "\r\n";
}

const char* MeaningAt(const CommandDoc& doc, int position) {
    for (const CommandFieldDoc& row : doc.fields) {
        if (!row.position) break;
        if (std::string(row.position) == std::to_string(position)) return row.meaning;
    }
    return nullptr;
}

class CommandFieldsBatch : public docfix::DocumentTest {
protected:
    CommandFieldsBatch() : docfix::DocumentTest("fields") {}
};

TEST_F(CommandFieldsBatch, EachFieldLandsWhereTheTableSays) {
    for (const CommandProbe& probe : Probes()) {
        SCOPED_TRACE(probe.keyword);
        const CommandDoc* doc = DocOf(probe.keyword);
        ASSERT_NE(doc, nullptr) << "no field table";
        for (const FieldCheck& f : probe.fields) {
            const char* meaning = MeaningAt(*doc, f.position);
            ASSERT_NE(meaning, nullptr) << "field " << f.position << " not in the table";
            EXPECT_NE(Lower(meaning).find(f.words), std::string::npos)
                << "field " << f.position << " reads \"" << meaning << "\", not \"" << f.words << "\"";
        }
        const std::string line = LineFromTable(probe, *doc);
        const std::string input = Path(std::string(probe.keyword) + ".inp");
        const std::string saved = Path(std::string(probe.keyword) + ".vmd");
        docfix::WriteAll(input, std::string(probe.before) + line);
        const auto r = RunBatch({"--save", saved, input}, m_doc.Dir());
        ASSERT_EQ(r.exitCode, 0) << line << r.out << r.err;
        auto s = docfix::NewProject();
        std::string why;
        ASSERT_EQ(s->ReadFromFile(saved, &why), 1) << why;
        for (const FieldCheck& f : probe.fields)
            EXPECT_NEAR(f.stored(*s), f.value, 1e-9)
                << line << "field " << f.position << ": " << MeaningAt(*doc, f.position);
    }
}

// The reference's own RFLVERT example, typed as shown: its values land where the table says.
TEST_F(CommandFieldsBatch, TheVerticalSegmentExampleReadsAsTheTableSays) {
    // The RFLVERT example of the reference: its end station and radius where the table puts them.
    const CommandDoc* doc = DocOf("RFLVERT");
    ASSERT_NE(doc, nullptr);
    const std::string input = Path("example.inp"), saved = Path("example.vmd");
    docfix::WriteAll(input, std::string("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n") + doc->example +
                                "\r\n");
    const auto r = RunBatch({"--save", saved, input}, m_doc.Dir());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto s = docfix::NewProject();
    std::string why;
    ASSERT_EQ(s->ReadFromFile(saved, &why), 1) << why;
    const CVerSegment* seg = s->GetRefLinePtr(1)->GetVerSegmPtr(1);
    ASSERT_NE(seg, nullptr);
    // "RFLVERT, 1, 1, 5, 0, 10, 50, 11, 5000"
    EXPECT_EQ(std::string(MeaningAt(*doc, 6)).find("end station"), 0u);
    EXPECT_DOUBLE_EQ(seg->GetEndStation(), 50.0);
    EXPECT_DOUBLE_EQ(seg->GetEndZ(), 11.0);
    EXPECT_DOUBLE_EQ(seg->GetRadius(), 5000.0);
}

// Every example line of the reference, run in one vexa-batch process and written back with --write.
// The writer writes what the model holds, so an example value that the reading lost, clamped,
// defaulted or turned into another quantity (a grade read to a far station) shows as a written
// field that differs from the typed one, and an example that does not read shows as a line not
// written. Two fields exchanged alike by the reading and the writer write back as typed: the probes
// above check those by the stored object. The writer writes one line per object, so the fields that
// span a range (a last number, an increment) are not compared; the probes check those too.
struct Apart {
    const char* keyword;
    bool run;  // false: the line would end, wipe or redirect the run, so it is not typed
    const char* why;
};

// The commands whose written line cannot show the example's fields, each with the reason.
const std::vector<Apart>& ApartFromTheWrittenLine() {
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
        {"NODE", true,
         "the RFLNODE example re-places nodes 1 to 7 on the reference line, written as RFLNODE; NODE is checked field "
         "by field above"},
        {"BOUNDINS", true, "its node is re-placed by the RFLNODE example; BOUNDINS is checked field by field above"},
        {"POLY", true, "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"SECTPT", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"PTFUNC", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"AREAELEM", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"LINEELEM", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"RFLCOLUM", true,
         "refused on a new project: the example names objects the examples do not make (a column line must be a line "
         "of type 2; checked field by field above)"},
        {"RFLCOORD", true,
         "refused on a new project: the example names objects the examples do not make (a line with segments takes no "
         "points; checked field by field above)"},
        {"FORCINS", true,
         "refused on a new project: the example names objects the examples do not make (no design section on element "
         "1)"},
        {"DISPINS", true, "written as DISPL, the keyword both displacement lines share"},
        {"MREINF", true, "the writer writes number, strength, modulus and strain limit only"},
        {"LOAD", true,
         "its row goes into load case 1, which the DISPINS example made a case of given displacements: the writer "
         "names such a row (says so on stderr) instead of writing it"},
        {"JOINT", true, "an empty step (0) is held as 1"},
        {"MODMODIF", true, "an empty step (0) is held as 1"},
        {"ORDCOMB", true, "written with the names (ULS, LC) for the numbers typed, empty pairs left out"},
        {"SORTCOMB", true, "written with the names and numbers of another spelling (kind, method)"},
        {"DCCOMB", true, "the limit state is written by its name"},
        {"SECTFORCE", true, "the limit state is written by its name"},
        {"BUCKLDES", true, "the kind is written as its number"},
        {"PROJECT", true, "the design codes are written by their names"},
        {"DPSECT", true, "the type is written by its name, an unused -1 as empty"},
        {"CREEPLC", true,
         "refused on a new project: the example names objects the examples do not make (no creep combination 0)"},
        {"AXISNODE", true,
         "refused on a new project: the example names objects the examples do not make (\"values not valid\" on a new "
         "project)"},
        {"AXIS2NOD", true,
         "refused on a new project: the example names objects the examples do not make (an empty step is refused)"},
        {"NODECOORD", true, "the nodes it places are written as NODE lines"},
        {"MPREST", true, "written as MTEND"},
        {"DPPREST", true, "written as DPTEND"},
        {"RE", true, "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"REAS", true, "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"SHRE", true, "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"SHREAS", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"TEND", true, "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"TEAS", true, "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"SHEAR", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"TORAR", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"DCSETUP", true,
         "the example gives positions 4 and 5, which the table does not describe and the writer does not write"},
        {"SHRETYP", true, "the writer does not write it"},
        {"SECTFACE", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
        {"SELE", true, "a selection of the run; the writer does not write it"},
        {"SELEDEL", true, "removes a selection; holds no object"},
        {"PROFILE", true, "the writer does not write it"},
        {"TENGROUP", true,
         "refused on a new project: the example names objects the examples do not make (no tendon 0)"},
        {"PT", true, "the writer writes no section points (their coordinates are not in the written text)"},
        {"CONN", true, "written inside the SECT line of its key section"},
        {"SUBAR", true,
         "refused: the section's points are numbered anew by then (\"Section point number 1 is not defined\")"},
        {"CHARTLN", true, "the writer does not write charts"},
        {"DCCONV", true, "option 6 is kept but not written, as the table says"},
        {"EQSPECPT", true, "the writer does not write it"},
        {"WINDVRTX", true, "the writer does not write it"},
        {"TRAFDISP", true, "the writer does not write it"},
        {"LIBPROF", true, "a library profile, not a model object; the writer does not write it"},
        {"SECT", true, "written as XSECT, the keyword both key-section lines share"},
        {"SHREPT", true,
         "refused on a new project: the example names objects the examples do not make (no key section)"},
    };
    return apart;
}

// The objects an example line names, made just before it.
const char* Before(const std::string& keyword) {
    static const std::vector<std::pair<const char*, const char*>> before = {
        {"ELEM", "NODE, 1, 11, 1, 0, 0, 0, 1\r\n"},
        {"XSECT", "MCONCR, 2, 45, 2400\r\n"},
        {"CHARTLN", "CHART, 1, 1, 1, 0.0, 0, 0, -3.5, 10, 10\r\n"},
        // A concrete key section with two points and a steel one: the section lines name them.
        {"PANEL", "XSECT, 1, 20, 11, CONCR, 1, 1, 1\r\nXSECT, 1, 30, ISS, STEEL, 1, 1, 1\r\n"
                  "PT, 1, 20, 1, 0, 500, -200\r\nPT, 1, 20, 2, 0, 500, 200\r\n"},
    };
    for (const auto& [k, lines] : before)
        if (keyword == k) return lines;
    return "";
}

std::string KeywordOf(const std::string& line) { return line.substr(0, line.find_first_of(" ,")); }

// The values of a command line after its keyword, a quoted text as one value; a written line that
// goes on ("&&") is joined first.
std::vector<std::string> ValuesOf(const std::string& line) {
    std::vector<std::string> values;
    std::string rest = line.substr(std::min(line.size(), line.find_first_of(" ,")));
    const size_t comma = rest.find(',');
    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    std::string value;
    bool quoted = false;
    auto push = [&] {
        const size_t b = value.find_first_not_of(" \t\r\n");
        const size_t e = value.find_last_not_of(" \t\r\n");
        values.push_back(b == std::string::npos ? "" : value.substr(b, e - b + 1));
        value.clear();
    };
    for (char c : rest) {
        if (c == '"') {
            // A text written after a number without a comma is a value of its own.
            if (!quoted && value.find_first_not_of(" \t") != std::string::npos) push();
            quoted = !quoted;
            value += c;
        } else if (c == ',' && !quoted) {
            push();
        } else {
            value += c;
        }
    }
    push();
    // The name is matched on its own: a writer may give it after more positions than were typed.
    if (!values.empty() && !values.back().empty() && values.back().front() == '"') values.pop_back();
    return values;
}

std::string NameOf(const std::string& line) {
    const size_t b = line.find('"');
    const size_t e = line.rfind('"');
    return b == std::string::npos || e == b ? "" : line.substr(b + 1, e - b - 1);
}

bool SameValue(const std::string& typed, const std::string& written) {
    char* e1 = nullptr;
    char* e2 = nullptr;
    const double a = std::strtod(typed.c_str(), &e1);
    const double b = std::strtod(written.c_str(), &e2);
    if (e1 != typed.c_str() && *e1 == '\0' && e2 != written.c_str() && *e2 == '\0')
        return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
    auto bare = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
        return Lower(s);
    };
    return bare(typed) == bare(written);
}

// The positions of a line where the written value differs from the typed one; empty when they agree.
std::vector<int> Differing(const CommandDoc& doc, const std::vector<std::string>& typed,
                           const std::vector<std::string>& written) {
    std::vector<int> differ;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (typed[i].empty()) continue;
        const char* meaning = MeaningAt(doc, static_cast<int>(i) + 1);
        const std::string m = meaning ? Lower(meaning) : "";
        if (m.find("last ") != std::string::npos || m.find("increment") != std::string::npos) continue;
        if (i >= written.size() || !SameValue(typed[i], written[i])) differ.push_back(static_cast<int>(i) + 1);
    }
    return differ;
}

TEST_F(CommandFieldsBatch, EveryExampleLineIsWrittenBackAsTheTableSays) {
    std::string input = "REFLINE, 1, 1\r\n";
    for (const CommandDoc& doc : CommandDocs()) {
        const std::string keyword = KeywordOf(doc.example);
        bool run = true;
        for (const Apart& a : ApartFromTheWrittenLine())
            if (keyword == a.keyword) run = a.run;
        if (run) input += std::string(Before(keyword)) + doc.example + "\r\n";
    }
    const std::string in = Path("examples.inp"), written = Path("written.inp");
    docfix::WriteAll(in, input);
    // Lines a new project refuses (the objects they name are not there) are errors of the run;
    // what matters is the text written after it.
    const auto r = RunBatch({"--write", written, in}, m_doc.Dir());
    ASSERT_TRUE(fs::exists(written)) << r.out << r.err;

    std::vector<std::string> lines;
    {
        std::ifstream file(written);
        std::string line, joined;
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const size_t on = line.find("&&");
            if (on != std::string::npos) {
                joined += line.substr(0, on);
                continue;
            }
            lines.push_back(joined + line);
            joined.clear();
        }
    }
    int compared = 0;
    for (const CommandDoc& doc : CommandDocs()) {
        const std::string keyword = KeywordOf(doc.example);
        SCOPED_TRACE(doc.example);
        const Apart* apart = nullptr;
        for (const Apart& a : ApartFromTheWrittenLine())
            if (keyword == a.keyword) apart = &a;
        const std::vector<std::string> typed = ValuesOf(doc.example);
        std::vector<int> best;
        std::string closest;
        bool found = false;
        for (const std::string& line : lines) {
            if (KeywordOf(line) != keyword) continue;
            std::vector<int> differ = Differing(doc, typed, ValuesOf(line));
            if (Lower(NameOf(line)) != Lower(NameOf(doc.example))) differ.push_back(0);
            if (!found || differ.size() < best.size()) {
                best = differ;
                closest = line;
                found = true;
            }
        }
        const bool agrees = found && best.empty();
        if (apart) {
            EXPECT_FALSE(agrees) << keyword << " is listed apart (" << apart->why
                                 << ") yet is written back as typed: take it off the list";
            continue;
        }
        ++compared;
        if (!found) {
            ADD_FAILURE() << keyword << " is not written back";
            continue;
        }
        std::string where;
        for (int p : best)
            where += vx::Format(" %d (%s)", p, MeaningAt(doc, p) ? MeaningAt(doc, p) : "not in the table");
        EXPECT_TRUE(agrees) << "written as " << closest << "\ndiffers at" << where;
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
