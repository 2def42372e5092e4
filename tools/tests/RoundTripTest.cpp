// Nothing lost on the way to a file, as a user's runs show it. Every example and fixture whose run
// ends without errors is run once with --write, --save and --base-save, then opened again from its
// document (--open) and from its model base (--base-open) in fresh processes that run the file's
// OUTPUT lines and write the model once more: every run exits as it should, the three command
// texts are the same but for their header lines, and every listing of the reopened projects is
// the first run's byte for byte. Then one test per object the files once lost: the line it is
// written with reads back to the same object, and the inputs no line can give back are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/MathConst.h"
#include "tests/support/BatchRun.h"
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

// The file's OUTPUT lines, as a command file of their own, and the listing files they name.
struct Outputs {
    std::string text;
    std::set<std::string> files;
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
          "design-rc-results", "design-rc-shear", "prestressed-girder", "stirrups"})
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
    // Listing 505's modal mass and Modal K (50 t on a spring of 30440.315 kN/m; 11.027 t and
    // 902.088 kN/m), and the buckling data's block with its axial forces.
    held("examples/eigenvalues.inp", {"50.000", "30440.315"}, {});
    held("examples/earthquake.inp", {"11.027", "902.088"}, {});
    held("examples/parameter-and-model-listings.inp",
         {"Element axial force and/or section properties based on reference lines", "-1000.00", "-250.00"}, {});
    // The steel plate section and its wall.
    held("examples/steel-checks.inp", {},
         {"XSECT, 0, 1.000, 14, STEEL, 2, 1, 1, \"Plate\"",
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
    std::ofstream(first / "outputs.inp", std::ios::binary) << outputs.text;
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
        // (today's has no other way to make one).
        {"construction stages",
         {"tests/data/convert/models-setup.inp"},
         "CONSEQ 2 1 3 0 0.0 28.0 Deck\nCONSEQ 3 3 1 0 0.0 28.0 Back\nCONSEQ 4 0 0 0 1.5 2.25 Empty\n",
         "",
         {"CONSEQ, 2, 1, 3, 1, 0.000, 28.000, \"Deck\"\r\nCONSEQ, 3, 3, 3, 1, 0.000, 28.000, \"Back\"\r\n"
          "CONSEQ, 3, 2, 2, 1\r\nCONSEQ, 3, 1, 1, 1\r\nCONSEQ, 4, 5, 5, 1, 1.500, 2.250, \"Empty\"\r\n"},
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

}  // namespace roundtrip
