// Nothing lost on the way to a file, as a user's runs show it. Every example and fixture whose run
// ends without errors is run once with --write, --save and --base-save, then opened again from its
// document (--open) and from its model base (--base-open) in fresh processes that run the file's
// OUTPUT lines and write the model once more: every run exits as it should, the three command
// texts are the same but for their header lines, and every listing of the reopened projects is
// the first run's byte for byte, but listing 710 of the session's runs, which no file keeps: the
// reopened projects list what the files keep, the same from both. Then one test per object the files once lost: the line it is
// written with reads back to the same object, and the inputs no line can give back are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "design/DesignSetup.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/MathConst.h"
#include "tests/support/BatchRun.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/TestPaths.h"

namespace roundtrip {

namespace fs = std::filesystem;
using vx::test::BatchResult;
using vx::test::RunBatch;

const std::string kRoot = VEXA_TEST_DATA + "/../..";
constexpr const char* kTime = "2026-12-14T09:05:03";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A written command file without its header lines: the base's name and the date differ by run.
std::string WithoutHeader(const std::string& text) {
    std::string out;
    for (const std::string& line : Lines(text))
        if (line.rfind("% Database name", 0) != 0 && line.rfind("% Date", 0) != 0) out += line + "\n";
    return out;
}

// Whether an OUTPUT line asks for listing 710, the solution runs of the session.
bool ListsRunStatistics(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        field.erase(0, field.find_first_not_of(" \t"));
        field.erase(field.find_last_not_of(" \t") + 1);
        for (char& c : field) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        fields.push_back(field);
    }
    return fields.size() > 2 && (fields[1] == "MODEL" || fields[1] == "1") && fields[2] == "710";
}

// The file's OUTPUT lines, as a command file of their own, and the listing files they name. Listing
// 710 lists the runs of the session, which no file keeps: its lines are left out, and `runs` says
// whether the file had one.
struct Outputs {
    std::string text;
    std::set<std::string> files;
    bool runs = false;
};
Outputs OutputsOf(const std::vector<std::string>& paths) {
    Outputs o;
    for (const std::string& path : paths)
        for (const std::string& line : Lines(vx::test::ReadWholeFile(path))) {
            size_t at = line.find_first_not_of(" \t");
            if (at == std::string::npos) continue;
            std::string head = line.substr(at, 6);
            for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (head != "OUTPUT") continue;
            if (ListsRunStatistics(line)) {
                o.runs = true;
                continue;
            }
            o.text += line + "\r\n";
            const size_t close = line.rfind('"'),
                         open = close == std::string::npos ? close : line.rfind('"', close - 1);
            if (open != std::string::npos) o.files.insert(line.substr(open + 1, close - open - 1));
        }
    return o;
}

// A listing as a reopened project writes it. The change records (listing 801) are the changes not
// yet saved, and a project just opened has none: their lines are left out of both sides.
std::string Listing(const fs::path& path) {
    std::string out;
    for (const std::string& line : Lines(vx::test::ReadWholeFile(path)))
        if (line.rfind("BASE_", 0) != 0) out += line + "\n";
    return out;
}

// One file's run: the files read before it (the run it belongs to), its design codes and the exit
// code its own messages give (1: it warns).
// `held` are texts the reopened projects' listings and the written command text must hold, for
// the values the files once lost on the way (the modal masses, the buckling data, the objects the
// writer left out): an equal listing alone would not tell a value lost on both sides.
struct Row {
    std::vector<std::string> files;
    std::vector<std::string> codes;
    int exitCode;
    std::vector<std::string> listed = {};
    std::vector<std::string> written = {};
};

// A row in test names and messages: its files.
void PrintTo(const Row& r, std::ostream* os) {
    for (const std::string& f : r.files) *os << fs::path(f).lexically_relative(kRoot).string() << " ";
}

const std::vector<std::string> kDesign = {"--codes", "105,202"};

std::vector<Row> Rows() {
    const std::vector<std::string> none;
    std::vector<Row> rows;
    const auto add = [&](std::vector<std::string> files, const std::vector<std::string>& codes, int exitCode) {
        for (std::string& f : files) f = kRoot + "/" + f;
        rows.push_back(Row{files, codes, exitCode});
    };
    const auto held = [&](const std::string& file, std::vector<std::string> listed, std::vector<std::string> written) {
        for (Row& r : rows)
            if (r.files.size() == 1 && r.files[0] == kRoot + "/" + file) {
                r.listed = std::move(listed);
                r.written = std::move(written);
            }
    };
    for (const char* name : {"box-girder-sections",
                             "bridge",
                             "buckling",
                             "command-text-round-trip",
                             "earthquake",
                             "eigenvalues",
                             "frame-analysis-input",
                             "input-listings",
                             "materials-and-design-parameters",
                             "parameter-and-model-listings",
                             "post-tensioned-beam",
                             "prestress-groups",
                             "refline",
                             "sections-and-profile",
                             "simple-beam-listings",
                             "simple-beam-solve",
                             "steel-beam-ids",
                             "steel-checks",
                             "traffic-beam",
                             "two-span-frame",
                             "viaduct-static",
                             "wind"})
        add({std::string("examples/") + name + ".inp"}, none, std::string(name) == "bridge" ? 1 : 0);
    for (const char* name :
         {"beam-design", "box-shear-torsion", "capacity-chart", "design-listing-frames", "design-rc-beam",
          "design-rc-column-torsion",
          "design-rc-results", "design-rc-shear", "post-tensioned-design", "prestressed-girder", "stirrups"})
        add({std::string("examples/") + name + ".inp"}, kDesign, 0);
    for (const char* file : {"charts/box-charts",
                             "command-table/design-setups-written",
                             "command-table/every-section-written",
                             "command-table/every-section",
                             "command-table/prestress-groups-written",
                             "convert/frame-today",
                             "convert/line-setup",
                             "convert/loads-setup",
                             "convert/models-setup",
                             "convert/nodes-today",
                             "convert/reflines-today",
                             "design-report/code103",
                             "design-report/code104",
                             "design-report/code105",
                             "design-report/code106",
                             "design-report/sections",
                             "document/tendons",
                             "drawings/rect-beam",
                             "golden/prestressed-girder-written",
                             "golden/simple-beam-listings-written",
                             "golden/steel-beam-ids-written",
                             "golden/viaduct-static-written",
                             "shear/box-shear",
                             "subareas/box-subareas",
                             "supports/deck-on-springs",
                             "runs/ladder-runs",
                             "bases/simple-beam-opened",
                             "bases/design-rc-opened"})
        add({std::string("tests/data/") + file + ".inp"}, none, 0);
    for (const char* file : {"design-report/box-line1", "shear/box-shear-105", "subareas/box-subareas-105"})
        add({std::string("tests/data/") + file + ".inp"}, kDesign, 0);
    // Fixtures read after another file, as their tests read them.
    add({"tests/data/convert/line-setup.inp", "tests/data/convert/line-nodes-today.inp"}, none, 0);
    add({"tests/data/convert/loads-setup.inp", "tests/data/convert/loads-today.inp"}, none, 0);
    add({"tests/data/convert/models-setup.inp", "tests/data/convert/models-today.inp"}, none, 0);
    add({"examples/viaduct-static.inp", "tests/data/drawings/viaduct-deck.inp"}, none, 0);
    add({"examples/two-span-frame.inp", "tests/data/drawings/two-span-combination.inp"}, none, 0);
    add({"examples/steel-checks.inp", "tests/data/drawings/steel-plate-overload.inp"}, none, 0);
    add({"tests/data/girder/girder-model.inp", "tests/data/girder/girder-solve.inp",
         "tests/data/girder/girder-listings.inp"},
        kDesign, 0);
    // Listing 505's modal mass and Modal K (50 t on a spring of 30440.315 kN/m; 11.027 t and
    // 902.088 kN/m), and the buckling data's block with its axial forces.
    held("examples/eigenvalues.inp", {"50.000", "30440.315"}, {});
    held("examples/earthquake.inp", {"11.027", "902.088"}, {});
    held("examples/parameter-and-model-listings.inp",
         {"Element axial force and/or section properties based on reference lines", "-1000.00", "-250.00"}, {});
    // The steel plate section and its wall.
    held("examples/steel-checks.inp", {},
         {"XSECT, 0, 1.000, 14, STEEL, 2, 1, 2, \"Plate\"",
          "LELEM, 0, 1.000, 1, 0, 1, 0, 2, 2, 1, 1, 1, 2, 0.010, 0.010"});
    return rows;
}

// The command files no row reads as a run of its own, and why.
const std::set<std::string> kNotRunAlone = {
    "examples/two-span-frame-mistakes.inp",          // every line of it is a mistake the run refuses
    "tests/data/convert/line-nodes-today.inp",       // after line-setup.inp
    "tests/data/convert/loads-today.inp",            // after loads-setup.inp
    "tests/data/convert/models-today.inp",           // after models-setup.inp
    "tests/data/drawings/viaduct-deck.inp",          // after examples/viaduct-static.inp
    "tests/data/drawings/two-span-combination.inp",  // after examples/two-span-frame.inp
    "tests/data/drawings/steel-plate-overload.inp",  // after examples/steel-checks.inp
    "tests/data/bases/list-design-rc.inp",           // lists the fixture base design-rc once opened
    "tests/data/bases/list-simple-beam.inp",         // lists the fixture base simple-beam once opened
};

class RoundTripTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() / ("vexa-round-trip-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<std::string> Args(const std::vector<std::string>& codes, std::vector<std::string> rest) const {
        std::vector<std::string> args{"--time", kTime};
        args.insert(args.end(), codes.begin(), codes.end());
        args.insert(args.end(), rest.begin(), rest.end());
        return args;
    }
};

// Every command file of examples/ and tests/data is a row or has its reason not to be one: a new
// file takes part unless it says why not.
TEST_F(RoundTripTest, EveryCommandFileIsInTheTable) {
    std::set<std::string> read;
    for (const Row& row : Rows())
        for (const std::string& f : row.files) read.insert(fs::path(f).lexically_relative(kRoot).string());
    std::vector<std::string> missing;
    for (const char* folder : {"examples", "tests/data"})
        for (const auto& entry : fs::recursive_directory_iterator(kRoot + "/" + folder)) {
            if (entry.path().extension() != ".inp") continue;
            const std::string name = entry.path().lexically_relative(kRoot).string();
            if (!read.count(name) && !kNotRunAlone.count(name)) missing.push_back(name);
        }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// One row a test, so that the runs of the rows share the machine's cores under ctest.
class RoundTripFileTest : public RoundTripTest, public ::testing::WithParamInterface<Row> {};

TEST_P(RoundTripFileTest, ReadsBackWhole) {
    const Row& r = GetParam();
    const fs::path& first = dir;
    const fs::path doc = first / "doc", base = first / "base";
    for (const fs::path& d : {doc, base}) fs::create_directories(d);
    // The OUTPUT lines run once more after the files, so that the first run's listings show the
    // project as it is saved and not as it stood when a line of an earlier file ran.
    const Outputs outputs = OutputsOf(r.files);
    // Listing 710 of the session's runs: the first run's lists them, the reopened projects' list what
    // the files keep, the same from the document and from the model base.
    const std::string runsFile = "round-trip-runs.lst";
    std::ofstream(first / "outputs.inp", std::ios::binary)
        << outputs.text
        << (outputs.runs ? "OUTPUT, MODEL, 710, -1, 0, , , , , , , \"" + runsFile + "\"\r\n" : std::string());
    const std::string outputsFile = (first / "outputs.inp").string();
    std::vector<std::string> args = {"--doc",  (first / "x.vmd").string(), "--write",     "x.inp",
                                     "--save", (first / "x.vmd").string(), "--base-save", (first / "x.gdd").string()};
    args.insert(args.end(), r.files.begin(), r.files.end());
    args.push_back(outputsFile);
    const BatchResult made = RunBatch(Args(r.codes, args), first);
    ASSERT_EQ(made.exitCode, r.exitCode) << made.err;
    EXPECT_FALSE(Has(made.err, "not available yet") || Has(made.err, "cannot hold")) << made.err;
    const BatchResult opened = RunBatch(Args(r.codes, {"--doc", (doc / "y.vmd").string(), "--open",
                                                       (first / "x.vmd").string(), "--write", "y.inp", outputsFile}),
                                        doc);
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    const BatchResult fromBase = RunBatch(Args(r.codes, {"--doc", (base / "z.vmd").string(), "--base-open",
                                                         (first / "x.gdd").string(), "--write", "z.inp", outputsFile}),
                                          base);
    EXPECT_EQ(fromBase.exitCode, 0) << fromBase.err;

    const std::string written = WithoutHeader(vx::test::ReadWholeFile(first / "x.inp"));
    ASSERT_FALSE(written.empty());
    for (const std::string& text : r.written) EXPECT_TRUE(Has(written, text)) << text;
    EXPECT_EQ(WithoutHeader(vx::test::ReadWholeFile(doc / "y.inp")), written);
    EXPECT_EQ(WithoutHeader(vx::test::ReadWholeFile(base / "z.inp")), written);
    for (const std::string& file : outputs.files) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(first / file));
        const std::string listing = Listing(first / file);
        EXPECT_EQ(Listing(doc / file), listing);
        EXPECT_EQ(Listing(base / file), listing);
    }
    if (outputs.runs) {
        const std::string runs = Listing(doc / runsFile);
        EXPECT_EQ(Listing(first / runsFile).rfind("Solution runs since the project was opened", 0), 0u);
        EXPECT_EQ(runs.rfind("No analysis run since the project was opened", 0), 0u) << runs;
        EXPECT_EQ(Listing(base / runsFile), runs);
    }
    std::string reopened;
    for (const std::string& file : outputs.files) reopened += Listing(doc / file) + Listing(base / file);
    for (const std::string& text : r.listed) EXPECT_TRUE(Has(reopened, text)) << text;
}

// A row's name: its files' names, each character no test name takes as "_".
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const std::string& f : info.param.files) {
        const fs::path rel = fs::path(f).lexically_relative(kRoot);
        name += (name.empty() ? "" : "_then_") + (rel.parent_path().filename().string() + "_" + rel.stem().string());
    }
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, RoundTripFileTest, ::testing::ValuesIn(Rows()), RowName);

}  // namespace roundtrip

namespace roundtrip {

// One object the writer once left out or lost: the project that holds it (command files read
// first, then text of the older syntax converted, then lines of today's), the lines --write must
// write for it, and the listing that shows it.
struct ObjectRow {
    const char* name;
    std::vector<std::string> files;
    std::string old;
    std::string text;
    std::vector<std::string> lines;
    std::string output;
};

// Each object is written, saved, opened again and its written line read back as a command file:
// the three command texts are the same but for their headers, and so are the three listings.
TEST_F(RoundTripTest, EachObjectOnceLeftOutReadsBackFromItsLine) {
    const ObjectRow rows[] = {
        // Stages in their element order, one without elements, converted from the older syntax
        // (today's makes one with the range 0 to 0, which names no element).
        {"construction stages",
         {"tests/data/convert/models-setup.inp"},
         "CONSEQ 2 1 3 0 0.0 28.0 Deck\nCONSEQ 3 3 1 0 0.0 28.0 Back\nCONSEQ 4 0 0 0 1.5 2.25 Empty\n",
         "",
         {"CONSEQ, 2, 1, 3, 1, 0.000, 28.000, \"Deck\"\r\nCONSEQ, 3, 3, 3, 1, 0.000, 28.000, \"Back\"\r\n"
          "CONSEQ, 3, 2, 2, 1\r\nCONSEQ, 3, 1, 1, 1\r\nCONSEQ, 4, 0, 0, 0, 1.500, 2.250, \"Empty\"\r\n"},
         "OUTPUT, MODEL, 512, \"o.lst\"\r\n"},
        // Columns placed on an axis by a number that is not whole (the axis of its whole part).
        {"columns by axis number",
         {},
         "",
         "REFLINE, 1, 1, \"Main girder\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 300, 300, 0\r\n"
         "RFLAXIS, 1, 1, 0, \"Abutment A\"\r\nRFLAXIS, 2, 1, 125, \"Pier 2\"\r\n"
         "REFLINE, 3, 2, \"Column\"\r\nRFLCOLUM, 3, 1, 4, 2.5, 0, 0, 5, -10\r\n"
         "REFLINE, 4, 2, \"Column 2\"\r\nRFLCOLUM, 4, 1, 2, 1.75, 1, 30, 5, -10\r\n",
         {"RFLCOLUM   3    1    4   2.5     0.000     0.000     5.000   -10.000 \r\n",
          "RFLCOLUM   4    1    2  1.75     1.000    30.000     5.000   -10.000 \r\n"},
         "OUTPUT, MODEL, 401, -1, 0, \"o.lst\"\r\n"},
        // Reinforcement types of the highest numbers, of every kind.
        {"reinforcement types numbered 999999",
         {},
         "",
         "RETYP, 999999, 1, 4, 1, 25\r\nRETYP, 999998, 3, 1340, 1, 16, 150\r\nRETYP, 999997, 4, 1340, 1, 16\r\n"
         "RETYP, 999996, 2, 1, 16, 150\r\nSHRETYP, 999999, 1, 12, 200\r\n",
         {"RETYP, 999999, 1, 4.0, 1.0, 25.0, 0.0\r\n", "RETYP, 999998, 3, 1340.0, 1.0, 16.0, 150.0\r\n",
          "RETYP, 999997, 4, 1340.0, 1.0, 16.0, 0.0\r\n", "RETYP, 999996, 2, 1.0, 16.0, 150.0, 0.0\r\n",
          "SHRETYP, 999999, 1.0, 12.0, 200.0\r\n"},
         ""},
        // A new type of a default number: the line goes in before the first larger number of the
        // default list (which is not in number order), ahead of the default of its number, which stays.
        {"reinforcement types of a default number",
         {},
         "",
         "RETYP, 50, 1, 2, 1, 32\r\nSHRETYP, 50, 1, 12, 200\r\n",
         {"RETYP, 50, 1, 2.0, 1.0, 32.0, 0.0\r\n", "SHRETYP, 50, 1.0, 12.0, 200.0\r\n"},
         ""},
        // A tendon by stations converted from the older syntax: its L row by stations holds the
        // element numbers TENGEOL gives one, so its line reads back to the same row.
        {"tendon rows by stations, converted",
         {"tests/data/convert/models-setup.inp"},
         "TENDON 1 1 1 2800.0 90.0 35.0 T1\nTENGEO 1 1 0 1\nTENGEON 1 1 0 10 0 0 0 0\n"
         "TENGEOL 1 1 0 10 0 0.1 0.2 0.3\n",
         "",
         {"TENGEON, 1, 1, 0.000, 10.000,, 0.000, 0.000, 0.000\r\n",
          "TENGEOL, 1, 1, 0.000, 10.000,, 0.100, 0.200, 0.300\r\n"},
         ""},
        // Tendon groups the TE line has no form for on their section (a face on a key section of
        // given properties) and groups only a TEND line places (between points of another polyline,
        // a line with two covers of its own).
        {"tendon groups without a face form, and TEND groups",
         {},
         "",
         "REFLINE, 0, 1, \"R\"\r\nXSECT, 0, 1, 1, 30000, 0.2, \"Given\"\r\nXSECT, 0, 2, 13, CONCR, 1, 1, 1, "
         "\"Points\"\r\n"
         "TE, 0, 1, 1, 1, 2, 2, 50, 50, 50, 50, 500, 1, 1, 0, \"Face\"\r\n"
         "TEND, 0, 2, 5, 1, 1, 2, 1, 3, 100, 90, 80, 70, 500, 1, 0\r\n"
         "TEND, 0, 2, 6, 2, 10, 20, 30, 40, 100, 90, 80, 70, 500, 1, 0\r\n",
         {"TE, 0, 1.000, 1, 1,,,,,,, 500, 1, 1, 0, \"Face\"\r\n",
          "TEND, 0, 2.000, 5, 1, 1, 2, 1, 3, 100, 90, 80, 70, 500, 1, 0, 0, \"\"\r\n",
          "TEND, 0, 2.000, 6, 2, 10.000, 20.000, 30.000, 40.000, 100, 90, 80, 70, 500, 1, 0, 0, \"\"\r\n"},
         ""},
        // A member whose range walks no element: it stays, without elements.
        {"members without elements",
         {},
         "",
         "NODE, 1, 4, 1, 0, 0, 0, 5\r\nELEM, 1, 3, 1, 1, 2, 1\r\nMEMBER, 2, 1, , , , \"Empty\"\r\n"
         "MEMBER, 4, 1, 1, 2, 1, \"Pier\"\r\n",
         {"MEMBER, 2, 1, 0, 0, 0, \"Empty\"\r\n", "MEMBER, 4, 1, 1, 1, 1, \"Pier\"\r\n",
          "MEMBER, 4, 1, 2, 2, 1, \"Pier\"\r\n"},
         ""},
        // Ordinary combinations given no factors yet, one of them by a bare keyword.
        {"combinations without factors",
         {},
         "",
         "ORDCOMB\r\nORDCOMB, 3, SLS, LC, \"Empty\"\r\n",
         {"ORDCOMB, 1, ULS, LC, \"\"\r\n", "ORDCOMB, 3, SLS, LC, \"Empty\"\r\n"},
         "OUTPUT, MODEL, 601, \"o.lst\"\r\n"},
        // A setup of sorted combinations with every switch DCOPT sets, the orders and the
        // ordinary spacing of positions 17 to 19 among them.
        {"design setup switches",
         {},
         "",
         "DCSETUP, 7, 0, 2, \"Ordered\"\r\nDCOPT, 7, CONCR, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 2, 1, 3\r\n"
         "DCSECT, 7, 1, 20, -1, -1\r\nDCCOMB, 7, ULS, 1, 5\r\n",
         {"DCSETUP, 7, 0, 2, \"Ordered\"\r\n",
          "DCOPT, 7, CONCR, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 2, 1, 3\r\n"},
         ""},
    };
    for (const ObjectRow& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path first = dir / "first", doc = first / "doc", again = first / "again";
        fs::remove_all(first);
        for (const fs::path& d : {first, doc, again}) fs::create_directories(d);
        std::ofstream(first / "old.txt", std::ios::binary) << row.old;
        std::ofstream(first / "own.inp", std::ios::binary) << row.text;
        std::ofstream(first / "out.inp", std::ios::binary) << row.output;
        std::vector<std::string> args = {"--doc",  (first / "x.vmd").string(), "--write", "x.inp",
                                         "--save", (first / "x.vmd").string()};
        for (const std::string& f : row.files) args.push_back(kRoot + "/" + f);
        if (!row.old.empty()) args.insert(args.end(), {"--convert", (first / "old.txt").string()});
        args.insert(args.end(), {(first / "own.inp").string(), (first / "out.inp").string()});
        const BatchResult made = RunBatch(Args({}, args), first);
        ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
        const std::string written = vx::test::ReadWholeFile(first / "x.inp");
        for (const std::string& line : row.lines) EXPECT_TRUE(Has(written, line)) << line << written;

        const BatchResult opened =
            RunBatch(Args({}, {"--doc", (doc / "y.vmd").string(), "--open", (first / "x.vmd").string(), "--write",
                               "y.inp", (first / "out.inp").string()}),
                     doc);
        EXPECT_EQ(opened.exitCode, 0) << opened.out << opened.err;
        const BatchResult read = RunBatch(Args({}, {"--doc", (again / "z.vmd").string(), "--write", "z.inp",
                                                    (first / "x.inp").string(), (first / "out.inp").string()}),
                                          again);
        EXPECT_EQ(read.exitCode, 0) << read.out << read.err;
        EXPECT_EQ(WithoutHeader(vx::test::ReadWholeFile(doc / "y.inp")), WithoutHeader(written));
        EXPECT_EQ(WithoutHeader(vx::test::ReadWholeFile(again / "z.inp")), WithoutHeader(written));
        if (!row.output.empty()) {
            const std::string listing = Listing(first / "o.lst");
            EXPECT_FALSE(listing.empty());
            EXPECT_EQ(Listing(doc / "o.lst"), listing);
            EXPECT_EQ(Listing(again / "o.lst"), listing);
        }
    }
}


// Input that would make an object no command line gives back is refused at its line, at the line
// of the older syntax too (OLD:LINE), and the rest of the run goes on: the written text names no
// kind as left out (exit 2 for the error, never 5).
TEST_F(RoundTripTest, InputNoLineGivesBackIsRefusedAtItsLine) {
    const std::string beam = "NODE, 1, 4, 1, 0, 0, 0, 5\r\nELEM, 1, 3, 1, 1, 2, 1\r\n";
    const struct {
        const char* name;
        std::string text;  // read first
        std::string old;   // then converted
        std::string says;
    } rows[] = {
        {"loads for a load case of given displacements",
         beam + "DISPL, 1, 5, 3, 0, 0, -0.01, 0, 0, 0, \"Settlement\"\r\nLOAD, 5, 1, 3, 1, 3, 3, -10\r\n", "",
         "own.inp:4: *** Error ***\nLoad case 5 holds given displacements or section forces (DISPL, FORCE): its "
         "results do not come from loads, so LOAD cannot put loads on it. Give these loads a load case of their own."},
        {"loads for a traffic load case",
         beam + "TRAFLINE, 1, 1, 3, 1, 5, 0.0, \"Line\"\r\nTRAFLOAD, 101, 1, 1, 1, 1, 10, 0, 100, 0, 0, 0, 0, \"T\"\r\n"
                "LOAD, 101, 1, 3, 1, 3, 3, -10\r\n",
         "", "own.inp:5: *** Error ***\nLoad case 101 is a traffic load case (TRAFLOAD)"},
        {"converted loads for a load case of given displacements",
         beam + "DISPL, 1, 5, 3, 0, 0, -0.01, 0, 0, 0, \"Settlement\"\r\n", "LOADINS 5 1 3 1 3 3 -10 0 0 0 Deck\n",
         "old.txt:1: Loadcase no. 5 in LOADINS command no. 1 holds given displacements or section forces (DISPL, "
         "FORCE): its results do not come from loads."},
        {"a converted geometry type that would misread a tendon's rows",
         beam + "TENDON, 1, 0, 1, 1, 2800, 90, 35, \"T1\"\r\nTENGEO, 1, 0, 0, 1\r\n"
                "TENGEON, 1, 1, 1, 3, 1, 0, 0, 0\r\nTENGEOL, 1, 1, 1, 3, 1, 0.1, 0.2, 0.3\r\n",
         "TENGEO 1 1 0 1\n",
         "old.txt:1: TENGEO command no. 1 gives tendon no. 1 another geometry type than its geometry rows have."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dir / "run");
        fs::create_directories(dir / "run");
        std::ofstream(dir / "run" / "own.inp", std::ios::binary) << row.text;
        std::ofstream(dir / "run" / "old.txt", std::ios::binary) << row.old;
        std::vector<std::string> args = {"--write", "x.inp", (dir / "run" / "own.inp").string()};
        if (!row.old.empty()) args.insert(args.end(), {"--convert", (dir / "run" / "old.txt").string()});
        const BatchResult run = RunBatch(Args({}, args), dir / "run");
        EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
        std::string out = run.out;
        out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
        EXPECT_TRUE(Has(out, row.says)) << out;
        EXPECT_FALSE(Has(run.err, "lacks the objects")) << run.err;
    }
}

// What only a stored project can hold, since no command line makes it, and so no command text could
// give back: a document or a model base holding it is refused when opened, naming the file, the
// object and why, and nothing of it is read. Each project is made from its lines, changed as a
// stored file could hold it, and saved as a document and as a base.
TEST_F(RoundTripTest, StoredObjectsNoCommandMakesAreRefusedOnOpen) {
    const std::string beam = "NODE, 1, 4, 1, 0, 0, 0, 5\r\nELEM, 1, 3, 1, 1, 2, 1\r\n";
    const std::string sections = "REFLINE, 0, 1, \"R\"\r\nXSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R\"\r\nDIM, 0, 1, 400, 800\r\n";
    const std::string tendon = beam + "TENDON, 1, 0, 1, 1, 2800, 90, 35, \"T1\"\r\nTENGEO, 1, 0, 0, 1\r\n"
                                      "TENGEON, 1, 1, 1, 3, 1, 0, 0, 0\r\nTENGEOL, 1, 1, 1, 3, 1, 0.1, 0.2, 0.3\r\n";
    auto firstOfNo = [](CStructure& s, int no) -> CReinfType* {
        for (CReinfType* t : *s.GetReinfTypeList())
            if (t->GetNo() == no) return t;
        return nullptr;
    };
    const struct {
        const char* name;
        std::string text;
        std::function<void(CStructure&)> change;
        std::string document;  // what the refusal of the document says
        std::string base;      // of the base; empty where a base cannot hold it (one record a number)
        // A line of the model file put after the last line of the given tag, for what the
        // document's writer never writes (it keeps a model's own modifications only).
        std::pair<std::string, std::string> added = {};
    } rows[] = {
        {"an ordinary load row on a load case of given displacements",
         beam + "DISPL, 1, 5, 3, 0, 0, -0.01, 0, 0, 0, \"Settlement\"\r\n",
         [](CStructure& s) {
             s.GetLoadcasePtr(5)->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(1, 3, 1, 3, 3, -10, 0, 0, 0));
         },
         "this load input row is on load case 5, which holds given displacements or section forces (DISPL, FORCE) "
         "and takes no loads",
         "input row 1 of load case 5 of structure 1: the load case holds given displacements or section forces"},
        {"a design setup of combination code 3",
         "DCSETUP, 7, 0, 2, \"Sorted\"\r\n", [](CStructure& s) { s.GetDesignSetupPtr(7)->SetCombCode(3); },
         "3 is neither 2 (ordinary) nor 4 (sorted combinations)",
         "its combination code 3 is neither 2 (ordinary) nor 4 (sorted combinations)"},
        {"a chart line of 30 points",
         vx::test::ReadWholeFile(kRoot + "/examples/capacity-chart.inp"),
         [](CStructure& s) { s.GetChartList()->GetHead()->GetChartLineList()->front()->SetCount(30); },
         "30 is no density level's count (15, 25, 45 or 95)", "its point count 30 is no density level's count"},
        {"a second tendon of one number", tendon,
         [](CStructure& s) { s.GetTendonList()->AddTail(std::make_unique<CTendon>(1, 0)); },
         "tendon 1 stands on an earlier line too", ""},
        {"tendon rows of the other geometry type", tendon,
         [](CStructure& s) { s.GetTendonPtr(1)->SetGeomType(1); },
         "this geometry row of tendon 1 is given by elements, but the tendon's geometry type 1 reads its rows by "
         "stations or axes",
         "geometry row 1 of tendon 1 of structure 1: it is given otherwise than the tendon's geometry type 1"},
        {"a reinforcement type whose spacing its area does not give",
         "RETYP, 950, 4, 1340, 1, 16\r\n", [firstOfNo](CStructure& s) { firstOfNo(s, 950)->SetSpacing(123); },
         "reinforcement type 950 is one no RETYP line makes: its line would read back to another type",
         "reinforcement type 950 of structure 1: its line would read back to another type"},
        {"a second reinforcement type of one number", "RETYP, 950, 1, 4, 1, 25\r\n",
         [firstOfNo](CStructure& s) {
             s.GetReinfTypeList()->AddTail(std::make_unique<CReinfType>(*firstOfNo(s, 950)));
         },
         "it is a second type of its number, and a line replaces the first", ""},
        {"a default reinforcement type gone", "",
         [](CStructure& s) {
             for (CReinfType* t : *s.GetReinfTypeList())
                 if (t->GetNo() > 0) {
                     s.DeleteReinfType(t->GetNo());
                     break;
                 }
         },
         "the default reinforcement type", "the default reinforcement type"},
        {"a copy of a modification of a model that is not there",
         beam + "MODEL, 2, -1, 3, 1, 3, 1, \"Deck\"\r\n",
         [](CStructure& s) { s.GetModelPtr(2)->GetModelModifyList()->push_back(std::make_unique<CModelModify>(9, 1)); },
         "this modification of model 2 carries model 9's number",
         "modification 1 of model 2 of structure 1: it is a copy of one of model 9's, which the base does not hold",
         {"#2304", "9 1 0 0 0 0.000 0.000 0.000 0.000 0.000 0.000"}},
        {"a modification of model 0, the whole structure", beam + "MODEL, 2, -1, 3, 1, 3, 1, \"Deck\"\r\n",
         [](CStructure& s) {
             ASSERT_NE(s.GetModelPtr(0), nullptr);
             s.GetModelPtr(0)->GetModelModifyList()->push_back(std::make_unique<CModelModify>(0, 1));
         },
         "model 0 takes no modifications: MODMODIF modifies the models numbered from 1",
         "modification 1 of model 0 of structure 1: MODMODIF modifies the models numbered from 1"},
        {"a tendon group on an arc of a rectangle",
         sections + "TE, 0, 1, 2, 3, 2, 2, 50, 50, 50, 50, 500, 1, 1, 0, \"Arc\"\r\n",
         [](CStructure& s) { s.GetKeySectionPtr(0, 1)->GetPrestGroupPtr(2)->SetStartSect(30); },
         "prestress group 2: neither a TE nor a TEND line places it",
         "prestress group 2: neither a TE nor a TEND line places it"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path at = dir / "stored";
        fs::remove_all(at);
        fs::create_directories(at);
        auto s = docfix::NewProject(101);
        std::string messages;
        ASSERT_EQ(s->CommandConvert(&row.text, &messages, 0), 0) << messages;
        // Saved as made from its lines; then its model file as the changed project's (a save itself
        // refuses to write a model file that would not open again).
        const std::string docPath = (at / "x.vmd").string();
        std::string why, model;
        ASSERT_EQ(s->SaveToFile(docPath, &why), 1) << why;
        row.change(*s);
        ASSERT_EQ(s->SaveModelToFile(&model), 0);
        if (!row.added.first.empty()) {
            std::vector<std::string> lines = docfix::UnstampedLinesOf(model);
            const auto tag = std::find(lines.rbegin(), lines.rend(), row.added.first + "\r\n");
            ASSERT_NE(tag, lines.rend());
            lines.insert(tag.base(), row.added.second + "\r\n");
            lines.back() = std::to_string(lines.size() - 2) + "\r\n";  // the end marker's count
            model.clear();
            for (const std::string& l : lines) model += l;
        }
        std::ofstream(docPath, std::ios::binary | std::ios::trunc) << model;
        const BatchResult opened = RunBatch(Args({}, {"--open", docPath, "--write", "y.inp"}), at);
        EXPECT_EQ(opened.exitCode, 4) << opened.out << opened.err;
        EXPECT_TRUE(Has(opened.err, "cannot open the document \"" + docPath + "\": " + docPath)) << opened.err;
        EXPECT_TRUE(Has(opened.err, row.document)) << opened.err;
        EXPECT_FALSE(fs::exists(at / "y.inp"));
        if (row.base.empty()) continue;
        CVexaBase base(2);
        base.SetBaseNo(1);
        base.SetStructureNo(s->GetNo());
        ASSERT_TRUE(WriteProjectToNewBase(base, *s, (at / "x").string())) << base.LastError();
        base.CloseBase();
        const BatchResult read = RunBatch(Args({}, {"--base-open", (at / "x.gdd").string(), "--write", "z.inp"}), at);
        EXPECT_EQ(read.exitCode, 4) << read.out << read.err;
        EXPECT_TRUE(Has(read.err, "cannot read the base")) << read.err;
        EXPECT_TRUE(Has(read.err, row.base)) << read.err;
        EXPECT_FALSE(fs::exists(at / "z.inp"));
    }
}

}  // namespace roundtrip
