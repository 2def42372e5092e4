// The field tables of docs/commands.md against the commands' own reading, through vexa-batch: a
// line is built from a command's table (a distinct value at each position a check names, the
// table's default elsewhere), run by vexa-batch into a saved project, and the saved object must
// hold each value where the table's meaning says. A table that lists two fields in the wrong order
// reads as documented yet lands a value in the wrong field, which only this catches.
#include <gtest/gtest.h>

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

}  // namespace
