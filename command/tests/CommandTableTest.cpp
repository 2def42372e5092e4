// The command table through the user's path: every row with a writer section writes its exact
// line back (a command file of written lines, read into a new project, gives each line again),
// and the whole written text reads back to itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "command/CommandTable.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each "\r\n" as it stands, which the comparisons and Body rely on. A file that
// cannot be opened gives an empty string and no error, so a caller that needs the file must check
// for that.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text after the five frame lines (rule, project, database, date, rule), which name the
// project and the hour of writing.
std::string Body(const std::string& text) {
    // Start of the current line. Each pass moves it past one "\r\n": in "ab\r\ncd" the search from
    // 0 finds 2 and the next line starts at 4. Text with fewer than five line ends ends up at npos
    // and gives an empty body.
    size_t at = 0;
    for (int i = 0; i < 5 && at != std::string::npos; ++i) {
        at = text.find("\r\n", at);
        // Without this check npos + 2 would wrap round to 1, and the search would start again near
        // the top of the text.
        if (at != std::string::npos) at += 2;
    }
    return at == std::string::npos ? std::string() : text.substr(at);
}

// A new project as vexa-batch makes it, with a command file read into it.
std::unique_ptr<CStructure> Read(const fs::path& file, std::string& messages) {
    auto s = std::make_unique<CStructure>(2);
    // The number and both codes are set before the default contents are made, because the default
    // materials follow the design codes. The command file comes last, so its lines meet a project
    // that already holds those defaults.
    s->SetNo(1);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    // The result code is not passed on. A caller learns of a refused line through the messages,
    // which is why the tests expect them to be empty after a read.
    s->ReadCommandFile(file.string(), &messages, 0);
    return s;
}

// One exact line of every row with a writer section and a handler: the fixture (under
// tests/data) whose written lines make it, and the line as the section writes it.
struct ExactLine {
    // The key into the command table, used both to find the row and to ask a project for that
    // row's section.
    int number;
    // Relative to VEXA_TEST_DATA. It may climb out of that directory, as the stirrups example does
    // with "../../".
    const char* fixture;
    // Without its line end. The whole line is matched, so blanks count too: the RFLCOORD line ends
    // in two of them.
    const char* line;
};

// A new row with both a writer and a handler needs an entry here, or the last loop of the first
// test fails. Some values stand with their full digits, such as 28.000000000000004, so a change in
// the arithmetic that moves only the last digit shows up as a failed line. Entries that name the
// same fixture share one pair of projects, so reusing a fixture costs no further reading.
const ExactLine kExactLines[] = {
    {117, "command-table/every-section-written.inp", "PROJECT, 0, NS3473_5, NS3472, \"Table\""},
    {125, "command-table/every-section-written.inp", "WINDSPEC, 1, 1, 0,  1 , \"Wind\""},
    {120, "command-table/every-section-written.inp", "EQSPEC, 1, 1, 1, 5.000, 0, \"Site spectrum\""},
    {102, "golden/simple-beam-listings-written.inp", "SPAN = 10"},
    {11, "command-table/every-section-written.inp", "REFLINE, 0, 1, \"Sections\""},
    {16, "command-table/every-section-written.inp", "RFLAXIS, 1, 1, 0.000, \"Start\""},
    {12, "command-table/every-section-written.inp",
     "RFLHORI, 1, 1, 1, 0.000, 0.000, 0.000, 30.000, 30.000, 0.000, 1.000, 0.000, 0.000"},
    {13, "command-table/every-section-written.inp", "RFLVERT, 1, 1, 5, 0.000, 10.000, 50.000, 11.000, 5000.000"},
    {15, "command-table/every-section-written.inp",
     "RFLCOORD    1     6     1      0.000      0.000      0.000      0.000  "},
    {14, "command-table/every-section-written.inp",
     "RFLCOLUM   5    1   1    30.000     2.000    45.000    20.000     3.000 "},
    {17, "command-table/every-section-written.inp",
     "RFLPROF, 1, 0.000, 0.000, 0.000, 0.000, 0.000, 0, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, &&"},
    {22, "command-table/every-section-written.inp",
     "MCONCR, 1, 45.00, 2200, 27836.48249004345, 36.00, 28.000000000000004, 27173.614464666312, 2.00, 2.012, "
     "3.4839999999999995, 0.20, 27173.614464666312, 1.00e-05, 70.00 \"C45\""},
    {23, "command-table/every-section-written.inp",
     "MSTEEL, 1, 235.0, 210000, 7850, 370.0, 12.00, 0.0000120, 0.30, 210000, 0.0 \"ST37\""},
    {24, "command-table/every-section-written.inp", "MREINF, 1, 500.0, 200000, 10.00, \"B500NC\""},
    {53, "command-table/every-section-written.inp", "MTEND, 1, 1670.0, 195000, 20.00, \"1670\""},
    {57, "command-table/every-section-written.inp",
     "DPCONCR, 1, 1.400, 1.200, 1.000, 3.4839999999999995, 3.4839999999999995, 3.4839999999999995, \"Default values\""},
    {58, "command-table/every-section-written.inp", "DPSTEEL, 1, 1.150, 1.000, 12.000, 12.000, \"Default values\""},
    {59, "command-table/every-section-written.inp",
     "DPREINF, 1, 0.75, 1.50, 0.30, 55.0, 0, 1.25, 1.10, 1.00, 5.00, 5.00, 5.00, \"Default values\""},
    {60, "command-table/every-section-written.inp",
     "DPTEND, 1, 1.15, 2.00, 0.20, 65.0, 0, 1.25, 1.10, 1.00, 10.00, 10.00, 10.00, \"Default values\""},
    {56, "command-table/every-section-written.inp",
     "DPSECT, 1, CONCR, 0.000, 0.000, 10.00, 45.00, 0.666, 2.50, 0.4, 1.00, 1, , -1.000, -1.000, \"Concrete default "
     "values\""},
    {140, "golden/steel-beam-ids-written.inp",
     "LIBPROF, 140, 150, 10, 4398, 10830.7, 49.62, 144.4, 196.3, 21661.4, 288.8, \"TUBE150x10\""},
    {130, "command-table/every-section-written.inp", "XSECT, 1, 20.000, 13, CONCR, 1, 1, 1, \"Poly\""},
    {1001, "golden/prestressed-girder-written.inp", "DIM, 1, 0.000, 600.0, 1600.0, 0.0, 0.0, 0.0, 0.0"},
    {1002, "command-table/every-section-written.inp", "PT, 1, 20.000, 3, 0, 0, -400"},
    {108, "command-table/every-section-written.inp", "PANEL, 1, 20.000, 7, 1, 2, 12"},
    {131, "command-table/every-section-written.inp", "CONN, 1, 20.000, 2, 2, 0.500, 0.000"},
    {103, "golden/prestressed-girder-written.inp", "SECTFACE, 1, 0.000, 1, 1, 1, LOWER"},
    {20, "command-table/every-section-written.inp", "RETYP, 5, 2, 1.0, 16.0, 150.0, 0.0"},
    {80, "command-table/every-section-written.inp", "SHRETYP, 3, 1.0, 10.0, 150.0"},
    {1003, "command-table/every-section-written.inp", "RE, 1, 25.000, 1, 1, 2, 50, 50, 40, 40, 400, 1, 0, 1, \"Top\""},
    {62, "command-table/every-section-written.inp", "REAS, 1, 25.000, 1, 1, 1,, 5, 0, 5"},
    {63, "../../examples/stirrups.inp", "SHRE, 0, 10.000, 1,, \"Stirrup-\""},
    {64, "../../examples/stirrups.inp", "SHREAS, 0, 10.000, 1, 1, 1,, 91, 0, 91, 92, 93"},
    {1006, "../../examples/stirrups.inp", "SHREPT, 0, 10.000, 1, 0, 2, 44, 44"},
    {1007, "command-table/prestress-groups-written.inp",
     "TE, 1, 5.000, 5, 2, -0.300, -0.200, 0.300, -0.200, 60,, 400, 1, 1, 1, \"Strands\""},
    {1005, "subareas/box-subareas.inp", "SUBAR, 0, 20.000, 1, 3,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13"},
    {68, "shear/box-shear.inp", "SHEAR, 0, 20.000, 3, 1, 3"},
    {70, "shear/box-shear.inp", "TORAR, 0, 20.000, 1, 1, 1, 2, 4, 3"},
    {67, "command-table/prestress-groups-written.inp", "TEAS, 1, 5.000, 4, 1, 1, 5.50, 50, 2, 1200.0, 300"},
    {2, "command-table/every-section-written.inp", "NODE, 1, 1, 1, 0.000, 0.000, 0.000"},
    {1, "command-table/every-section-written.inp", "ELEM, 1, 1, 1, 1, 2, 1"},
    {31, "command-table/every-section-written.inp",
     "SECTINS, 1, 3, 35000.000, 0.200, 0.800000, 1.600000, 0.000000, 0.000000, \"Pier\""},
    {32, "command-table/every-section-written.inp", "ELSPINS, 1, 1, 1, 1, 0, 4, 0, 0"},
    {3, "command-table/every-section-written.inp", "BOUNDINS, 1, 1, 1, 1, 1, 1, 1, 0, 1"},
    {28, "command-table/every-section-written.inp", "JOINT, 1, 1, 1, 0, 100"},
    {34, "command-table/every-section-written.inp", "DESGINS, 1, 1, 1, 0.000, 1.000, 0.500"},
    {33, "command-table/every-section-written.inp", "MASS, 1, 1, 1, 3, 0, 12.500, 0.000"},
    {35, "command-table/every-section-written.inp",
     "WINDFACT, 1, 1, 1, 2.500, 0.100, 0.200, 0.000, 0.000, 1.500, 0.000, 0.000, 0.000, 0.000"},
    {176, "command-table/every-section-written.inp", "TORSIONAD, 1, 1, 1, 0.250"},
    {110, "golden/prestressed-girder-written.inp", "TENDON, 1, 0, 1, 1, 1800.0, 90.0, 45.0, \"Cable 1\""},
    {111, "golden/prestressed-girder-written.inp", "TENGROUP, 1, 1, 0.000, 0.000, 0, 0.000, 0.000"},
    {112, "golden/prestressed-girder-written.inp", "TENGEO, 1, 0, 0, 1, 0"},
    {114, "golden/prestressed-girder-written.inp", "TENGEOL, 1, 4, 1, 8, 1, 0.000, 0.000, 0.000"},
    {115, "golden/prestressed-girder-written.inp",
     "TENLOSS, 1, 0.190, 0.008, 6.000, -0.200, -0.300, 0.000, 0.000, 0.000"},
    {116, "golden/prestressed-girder-written.inp", "TENSTRESS, 1, 75.000, 75.000, 1"},
    {26, "command-table/every-section-written.inp", "LOAD, 1, 1, 4, 1, 3, 3, -25.000, 0.000, 0.000, 0.000, \"\""},
    {36, "command-table/every-section-written.inp", "TRAFLINE, 1, 1, 4, 1, 20, 0.000, \"Lane\""},
    {37, "golden/viaduct-static-written.inp",
     "TRAFLOAD, 101, 1, 1, 1, 0.500, -0.500, 9.000, 300.000, 200.000, 0.000, 1.200, 0.000, \"LM1\""},
    {134, "command-table/every-section-written.inp", "TRAFDISP, 2, 0.5, 3"},
    {39, "command-table/every-section-written.inp", "DYNWIND, 21, 1, 4, 1, 25.000, 0.000, 0.050, 0.008, \"Wind\""},
    {19, "command-table/every-section-written.inp",
     "DISPL, 1, 5, 1, 0.000000, 0.000000, 0.000000, 0.000000, 0.000000, 0.000000, \"Ext\""},
    {18, "command-table/every-section-written.inp", "FORCE, 1, 5, 1, 1, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, \"Ext\""},
    {40, "command-table/every-section-written.inp", "CREEPCMB, 1, 1, 1.000, 0, 0, 0, 0, \"Creep\""},
    {41, "command-table/every-section-written.inp", "CREEPLC, 2, 1, 1, 1, 1, 0, 0.000, 0.000, 0.000, \"Creep\""},
    {92, "command-table/every-section-written.inp", "CONSEQ, 1, 1, 4, 1, 0.000, 28.000, \"Deck\""},
    {43, "command-table/every-section-written.inp", "MODEL, 1, -1, 0, 0, 0, 0, \"\""},
    {44, "command-table/every-section-written.inp",
     "MODMODIF, 1, 1, 1, 1, 1, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000"},
    {45, "golden/viaduct-static-written.inp", "CALCGRP, 1, 1, 1, 3, 1, \"Permanent and temperature\""},
    {46, "golden/viaduct-static-written.inp", "ANALYSIS, 1, 1, 1, 1, 0, \"Static viaduct\""},
    {133, "command-table/every-section-written.inp", "ANSETUP, 1, 0, 0, 0, 0  \"Setup\""},
    {42, "command-table/every-section-written.inp", "AXIAL, 1, 1, 1, 1, -1000.000, 0.000, 0.000"},
    {106, "command-table/every-section-written.inp", "BUCKLING, 1, 1, 1, 1.000, 1.000, 1.000, 0.000, 0.000, 0.000"},
    {132, "command-table/every-section-written.inp", "MEMBER, 1, 1, 1, 1, 1, \"Deck\""},
    {151, "command-table/every-section-written.inp", "ESEL, 1, 1, 4, 1, \"Span 1\""},
    {30, "command-table/every-section-written.inp", "ORDCOMB, 1, ULS, LC, 1, 1.35, \"\""},
    {47, "golden/viaduct-static-written.inp",
     "SORTCOMB, 1, ULS, 2, 1, 10, 1.00, 11, 1.00, 0, 0, \"Worst of ULS and SLS\""},
    {48, "golden/viaduct-static-written.inp", "SORTLINE, 1, ULS, 1, 20, 1, 1, 1, 1, 111111, \"Deck\""},
    {109, "command-table/every-section-written.inp", "BUCKLDES, 2, 1, 1, 1, 1, 0, 1, 3"},
    {77, "command-table/every-section-written.inp", "SECTFORCE, 1, ULS, 1, -1, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00"},
    {118, "command-table/every-section-written.inp", "DCCONV, 50, 0.500000, 0.500000, 0.500000, 0"},
    {72, "command-table/design-setups-written.inp", "DCSETUP, 3, 1, 1, \"Beam sections of line 0\""},
    {76, "command-table/design-setups-written.inp", "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1"},
    {74, "command-table/design-setups-written.inp", "DCSECT, 3, 12, 12, 0.250, 0.750"},
    {75, "command-table/design-setups-written.inp", "DCCOMB, 3, SLS, -1, 0"},
    {78, "charts/box-charts.inp", "CHART, 1, 1, 0, 30.000, 1, 0, -3.500, 10.000, 10.000, \"N-M\""},
    {79, "charts/box-charts.inp", "CHARTLN, 2, 0.0, 90.0, -800.0, 1"},
};

// Gives each test an empty directory of its own and a clock that stands still, so that the date in
// the frame lines does not depend on when the test runs.
class CommandTableRoundTrip : public ::testing::Test {
protected:
    fs::path m_dir;
    void SetUp() override {
        vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
        // The process number keeps test programs that run at the same time out of each other's
        // files. Tests within one process get the same name, and so may a later process after a
        // run that broke off, hence the removal before the directory is made.
        m_dir = fs::temp_directory_path() / ("command-table-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        // Puts an empty function in place of the fixed clock, so that the fixture's time does not
        // stay set for tests that run later in the process.
        vx::SetClock({});
    }
};

// Checks the table in both directions. First each expected line is looked up in what its row
// writes, before and after a round trip through a file. Then the command rows are walked to find
// any that could have a line here and has none.
TEST_F(CommandTableRoundTrip, EveryRowWithAWriterWritesItsExactLineBack) {
    // Each fixture read once, and the project its own written text makes.
    struct Pair {
        // The first is made from the fixture, the second from the text that the first one writes.
        std::unique_ptr<CStructure> read, back;
    };
    // Keyed by fixture path. A std::map leaves its elements in place when others are added, so the
    // references handed out below stay valid.
    std::map<std::string, Pair> projects;
    auto projectsOf = [&](const std::string& fixture) -> Pair& {
        // The first use of a fixture creates an empty pair here. A null read pointer therefore
        // means that nothing has been loaded for it yet.
        Pair& p = projects[fixture];
        if (p.read) return p;
        std::string messages;
        p.read = Read(fs::path(VEXA_TEST_DATA) / fixture, messages);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // must return a Pair. As the pair is kept even after a failure, a bad fixture is reported
        // once and not for each of its lines.
        EXPECT_EQ(messages, "") << fixture;
        const fs::path written = m_dir / "written.inp";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the next one reads the file. The name can be reused for the next fixture because
        // the text has been read back by then.
        std::ofstream(written, std::ios::binary) << p.read->GenerateAsciiText(1, 0, nullptr);
        p.back = Read(written, messages);
        EXPECT_EQ(messages, "") << fixture;
        return p;
    };
    std::set<int> covered;
    for (const ExactLine& c : kExactLines) {
        SCOPED_TRACE(c.line);
        const CommandRow* row = FindCommandRow(c.number);
        // Ends the whole test when the number has no row or the row has no writer, since there
        // would be no section to compare. The number is marked as covered only after this.
        ASSERT_TRUE(row && row->writer) << c.number;
        covered.insert(c.number);

        Pair& p = projectsOf(c.fixture);
        std::string section;
        p.read->GenerateAscii(c.number, section, 0, -1, -1);
        // The line ends on both sides demand a whole line: "SPAN = 10" is not found in "SPAN =
        // 100". The one put in front of the section lets its very first line match as well.
        EXPECT_NE(("\r\n" + section).find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos) << section;
        // The written text, read into a new project, writes the line again.
        std::string again;
        p.back->GenerateAscii(c.number, again, 0, -1, -1);
        // Compares the whole section, so a neighbouring line that is lost or changed in the round
        // trip fails here too, even though it is not in the table above.
        EXPECT_EQ(again, section);
    }
    // A row with a writer has its case, unless its lines cannot be read yet: then its keyword is
    // refused as not available, and the row waits for its handler (and its case).
    for (const CommandRow& row : CommandRows()) {
        // Leaves the rows that write nothing and those checked above. What remains are writers
        // without an expected line.
        if (!row.writer || covered.count(row.number)) continue;
        SCOPED_TRACE(row.number);
        // Giving such a row a handler makes this fail until its line is added to kExactLines,
        // which keeps the table complete as commands become readable.
        EXPECT_EQ(row.handler, nullptr) << "a row with a writer and a handler needs its exact line here";
    }
}

// The fixture of the commands the example files leave out: the user's lines write the written
// fixture, and the written fixture writes itself again, byte for byte after the frame lines.
TEST_F(CommandTableRoundTrip, WrittenFixturesReadBackToThemselves) {
    std::string messages;
    auto user = Read(fs::path(VEXA_TEST_DATA) / "command-table/every-section.inp", messages);
    EXPECT_EQ(messages, "");
    const std::string written = ReadAll(fs::path(VEXA_TEST_DATA) / "command-table/every-section-written.inp");
    // A missing fixture reads as empty text. Stopping here names that cause, where the comparison
    // below would only show two differing texts.
    ASSERT_FALSE(written.empty());
    // Only the bodies are compared, as the frame lines carry the date and would differ from those
    // stored in the fixture.
    EXPECT_EQ(Body(user->GenerateAsciiText(1, 0, nullptr)), Body(written));

    // Many lines name the same fixture, and the set lets each one go through the round trip once.
    std::set<std::string> fixtures;
    for (const ExactLine& c : kExactLines) fixtures.insert(c.fixture);
    for (const std::string& f : fixtures) {
        SCOPED_TRACE(f);
        // Starts each fixture with no messages, so that a refused line in one is not reported
        // again for the next.
        messages.clear();
        auto a = Read(fs::path(VEXA_TEST_DATA) / f, messages);
        EXPECT_EQ(messages, "");
        const fs::path first = m_dir / "first.inp";
        std::ofstream(first, std::ios::binary) << a->GenerateAsciiText(1, 0, nullptr);
        auto b = Read(first, messages);
        EXPECT_EQ(messages, "");
        // Compares the second writing with the first, not with the fixture itself. A fixture of
        // hand-written lines, such as the stirrups example, can therefore take part: its layout
        // may differ from the written form as long as that form is stable once written.
        EXPECT_EQ(Body(b->GenerateAsciiText(1, 0, nullptr)), Body(ReadAll(first)));
    }
}

}  // namespace
