// vexa-batch --base-save and --base-open as a user runs them: a project written into a model base
// and read back in a fresh process, the kinds a base cannot hold yet, and a damaged base that
// runs nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"
#include "tests/support/BatchRun.h"
#include "tests/support/Describe.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;
const auto& ReadAll = vx::test::ReadWholeFile;

constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kExample = VEXA_TEST_DATA + "/../../examples/command-text-round-trip.inp";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of a written command file that start with `keyword`.
std::vector<std::string> LinesOf(const std::string& text, const std::string& keyword) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(keyword, 0) == 0) lines.push_back(line);
    return lines;
}

// The first field after the keyword of each line (the object's number).
std::vector<std::string> Firsts(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const size_t a = line.find(',') + 1, b = line.find(',', a);
        out.push_back(line.substr(a, b - a));
    }
    return out;
}

// Each line up to its `n`th comma-separated field.
std::vector<std::string> Fields(const std::vector<std::string>& lines, int n) {
    std::vector<std::string> out;
    for (std::string line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t at = 0;
        for (int i = 0; i < n && at != std::string::npos; ++i) at = line.find(',', at + 1);
        out.push_back(line.substr(0, at));
    }
    return out;
}

// A project read from a base writes whole, but for the dynamic loads of its dynamic load cases,
// which a base does not carry yet: the writer names them and nothing else.
bool OpenedWhole(const vx::test::BatchResult& r) {
    return r.exitCode == 0 ||
           (r.exitCode == 5 && Has(r.err, "lacks the objects of DYNWIND: no line of the language gives them back"));
}

class BaseOptionsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-base-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(BaseOptionsTest, AProjectWrittenToABaseReadsBackInAFreshProcess) {
    const vx::test::BatchResult saved =
        RunBatch({"--time", kTime, "--write", "x.inp", "--base-save", "x.gdd", kExample}, dir);
    // Every kind the example holds is carried: nothing is named.
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_FALSE(Has(saved.err, "cannot hold these kinds yet")) << saved.err;
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) EXPECT_TRUE(fs::exists(dir / (std::string("x") + ext)));

    const vx::test::BatchResult opened = RunBatch({"--time", kTime, "--base-open", "x.gdd", "--write", "y.inp"}, dir);
    EXPECT_TRUE(OpenedWhole(opened)) << opened.err;
    const std::string x = ReadAll(dir / "x.inp"), y = ReadAll(dir / "y.inp");
    ASSERT_FALSE(LinesOf(x, "PROJECT,").empty());
    EXPECT_EQ(LinesOf(y, "PROJECT,"), LinesOf(x, "PROJECT,"));
    EXPECT_EQ(LinesOf(y, "DCCONV,"), LinesOf(x, "DCCONV,"));
    EXPECT_TRUE(Has(y, "% Database name :  x.gdd\r\n")) << y.substr(0, 400);
    EXPECT_TRUE(Has(x, "% Database name :  \r\n"));
}

// Reference lines, key sections and traffic data: the sections of the written command file that
// carry them are the same after the base, line for line.
TEST_F(BaseOptionsTest, LinesSectionsAndTrafficReadBackInAFreshProcess) {
    const char* const examples[] = {"refline", "box-girder-sections", "viaduct-static", "traffic-beam",
                                    "command-text-round-trip"};
    const char* const sections[] = {"REFLINE,", "RFLAXIS,", "RFLHORI,", "RFLVERT,", "RFLCOORD,",
                                    "RFLCOLUM,", "XSECT,",   "DIM,",     "PT,",      "POLY,",
                                    "CONN,",     "SECTFACE,", "TRAFLINE,", "TRAFLOAD,"};
    for (const char* name : examples) {
        SCOPED_TRACE(name);
        const std::string example = VEXA_TEST_DATA + "/../../examples/" + std::string(name) + ".inp";
        const vx::test::BatchResult saved =
            RunBatch({"--time", kTime, "--write", "x.inp", "--base-save", "x.gdd", example}, dir);
        ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
        const vx::test::BatchResult opened =
            RunBatch({"--time", kTime, "--base-open", "x.gdd", "--write", "y.inp"}, dir);
        ASSERT_TRUE(OpenedWhole(opened)) << opened.err;
        const std::string x = ReadAll(dir / "x.inp"), y = ReadAll(dir / "y.inp");
        size_t carried = 0;
        for (const char* keyword : sections) {
            SCOPED_TRACE(keyword);
            EXPECT_EQ(LinesOf(y, keyword), LinesOf(x, keyword));
            carried += LinesOf(x, keyword).size();
        }
        EXPECT_GT(carried, 0u);
    }
}

// The design objects, area and line elements of key sections and the road profiles of lines: the
// sections of the written command file that carry them are the same after the base.
TEST_F(BaseOptionsTest, KeySectionPartsReadBackInAFreshProcess) {
    const struct {
        const char* example;
        std::vector<std::string> codes;
    } rows[] = {{"box-shear-torsion", {"--codes", "105,202"}},
                {"design-rc-shear", {"--codes", "105,202"}},
                {"design-rc-column-torsion", {"--codes", "105,202"}},
                {"stirrups", {"--codes", "105,202"}},
                {"prestress-groups", {}},
                {"refline", {}},
                {"command-text-round-trip", {}}};
    const char* const sections[] = {"RE,",    "REAS,",  "SHRE,",  "SHREAS,", "SHREPT,",  "TE,",     "TEAS,",
                                    "SUBAR,", "SHEAR,", "TORAR,", "PANEL,",  "RFLPROF,", "SECTINS,", "AELEM,",
                                    "LELEM,"};
    size_t carried = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.example);
        std::vector<std::string> save{"--time", kTime};
        save.insert(save.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--write", "x.inp", "--base-save", "x.gdd"}) save.push_back(a);
        save.push_back(VEXA_TEST_DATA + "/../../examples/" + std::string(row.example) + ".inp");
        const vx::test::BatchResult saved = RunBatch(save, dir);
        ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
        std::vector<std::string> open{"--time", kTime};
        open.insert(open.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--base-open", "x.gdd", "--write", "y.inp"}) open.push_back(a);
        const vx::test::BatchResult opened = RunBatch(open, dir);
        ASSERT_TRUE(OpenedWhole(opened)) << opened.err;
        const std::string x = ReadAll(dir / "x.inp"), y = ReadAll(dir / "y.inp");
        for (const char* keyword : sections) {
            SCOPED_TRACE(keyword);
            EXPECT_EQ(LinesOf(y, keyword), LinesOf(x, keyword));
            carried += LinesOf(x, keyword).size();
        }
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) fs::remove(dir / (std::string("x") + ext));
    }
    EXPECT_GT(carried, 60u);
}

// A section read back from a base designs as before: the item 12 summary of the box girder's
// shear and torsion design, with the sets, types and design setup the base carried.
TEST_F(BaseOptionsTest, ASectionReadFromABaseDesignsAsBefore) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/box-shear-torsion.inp";
    const char* const output = "OUTPUT, CONRES, 12, 2, 1, 0, 0, 20, 20, 1, 1, 0, \"%s\"\r\n";
    {
        std::ofstream(dir / "first.inp") << vx::Format(output, "first.lst");
    }
    const vx::test::BatchResult saved = RunBatch({"--time", kTime, "--codes", "105,202", "--write", "x.inp",
                                                  "--base-save", "x.gdd", example, "first.inp"},
                                                 dir);
    ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
    std::ofstream(dir / "again.inp") << "DCSOLVE, 1\r\n" + vx::Format(output, "back.lst");
    const vx::test::BatchResult opened =
        RunBatch({"--time", kTime, "--codes", "105,202", "--base-open", "x.gdd", "again.inp"}, dir);
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    const std::string first = ReadAll(dir / "first.lst"), back = ReadAll(dir / "back.lst");
    EXPECT_TRUE(Has(first, "     0        20     1     Value     186     416    1816    3683    3949    0.57    1109"))
        << first;
    EXPECT_EQ(back, first);
}

TEST_F(BaseOptionsTest, ADamagedBaseRunsNothing) {
    std::ofstream(dir / "p.inp") << "PROJECT, 7, NS3473_5, NS3472_3, \"Fjord\"\r\n";
    std::ofstream(dir / "after.inp") << "NODE, 1, 0, 0, 0\r\n";
    // The header cut within the words it uses, and the grid index cut where it holds no word in
    // use yet: either way the base does not open, and the message names the file. With its
    // digest the digest sees the cut; without, the base's own structure does.
    for (const char* ext : {".GDH", ".GDI"}) {
        for (const bool digest : {true, false}) {
            SCOPED_TRACE(std::string(ext) + (digest ? " with its digest" : " without a digest"));
            const vx::test::BatchResult saved = RunBatch({"--time", kTime, "--base-save", "p.gdd", "p.inp"}, dir);
            ASSERT_EQ(saved.exitCode, 0) << saved.err;
            fs::resize_file(dir / (std::string("p") + ext), 64);
            if (!digest) fs::remove(dir / "p.GDS");
            const vx::test::BatchResult opened =
                RunBatch({"--time", kTime, "--base-open", "p.gdd", "--write", "y.inp", "after.inp"}, dir);
            EXPECT_EQ(opened.exitCode, 4);
            EXPECT_TRUE(Has(opened.err, "vexa-batch: cannot read the base \"p.gdd\": ")) << opened.err;
            const std::string why = digest ? ": it holds 64 bytes, and its save wrote " : ": the file is cut short or damaged";
            EXPECT_TRUE(Has(opened.err, std::string("p") + ext + why)) << opened.err;
            EXPECT_FALSE(fs::exists(dir / "y.inp"));
            EXPECT_TRUE(opened.out.empty()) << opened.out;
        }
    }

    const vx::test::BatchResult missing = RunBatch({"--base-open", "none.gdd"}, dir);
    EXPECT_EQ(missing.exitCode, 4);
    const vx::test::BatchResult wrongName = RunBatch({"--base-save", "q.vmd", "p.inp"}, dir);
    EXPECT_EQ(wrongName.exitCode, 4);
    EXPECT_TRUE(Has(wrongName.err, "--base-save needs a base name ending in .gdd")) << wrongName.err;
}

// A save writes a digest of the base's four files beside them: a byte changed after the save is
// refused by the file it is in; a base without a digest (of an earlier version) opens as it
// stands and says so; a change the program makes in place leaves the base with a new digest.
TEST_F(BaseOptionsTest, ADigestHoldsTheBaseToItsSave) {
    const vx::test::BatchResult saved = RunBatch({"--time", kTime, "--base-save", "p.gdd", kExample}, dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    ASSERT_TRUE(fs::exists(dir / "p.GDS"));
    auto open = [&](std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--time", kTime, "--base-open", "p.gdd", "--doc", "run.vmd", "--write", "y.inp"};
        args.insert(args.end(), more.begin(), more.end());
        return RunBatch(args, dir);
    };
    vx::test::BatchResult r = open();
    EXPECT_TRUE(OpenedWhole(r)) << r.err;
    EXPECT_FALSE(Has(r.err, "digest")) << r.err;
    const std::string whole = ReadAll(dir / "y.inp");

    // One byte of the data file changed (a value its writer could have written among them).
    const std::string data = ReadAll(dir / "p.GDD");
    for (const size_t at : {size_t{4096 + 17}, data.size() / 2, data.size() - 1}) {
        SCOPED_TRACE(at);
        std::string changed = data;
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        std::ofstream(dir / "p.GDD", std::ios::binary | std::ios::trunc) << changed;
        fs::remove(dir / "y.inp");
        r = open();
        EXPECT_EQ(r.exitCode, 4) << r.err;
        EXPECT_TRUE(Has(r.err, "p.GDD: its bytes are not the ones its save wrote")) << r.err;
        EXPECT_TRUE(Has(r.err, "changed or damaged after the base was saved")) << r.err;
        EXPECT_FALSE(fs::exists(dir / "y.inp"));
    }
    std::ofstream(dir / "p.GDD", std::ios::binary | std::ios::trunc) << data;

    // Without its digest the base opens as it stands, and says so (no warning of the run: the base
    // is one of an earlier version); it is given one when it closes.
    fs::remove(dir / "p.GDS");
    r = open();
    EXPECT_TRUE(OpenedWhole(r)) << r.err;
    EXPECT_TRUE(Has(r.err, "has no digest")) << r.err;
    EXPECT_EQ(ReadAll(dir / "y.inp"), whole);
    r = open();
    EXPECT_TRUE(OpenedWhole(r)) << r.err;
    EXPECT_FALSE(Has(r.err, "digest")) << r.err;

    // A change the program makes to the base in place (its command-text record given one more
    // alias): the base keeps a digest of what it now holds.
    {
        CVexaBase b(2);
        b.SetBaseNo(1);
        b.SetBaseName((dir / "p.GDD").string());
        ASSERT_EQ(b.OpenVexaBase(), 1);
        std::string text;
        ASSERT_EQ(b.CommandStringInBase(0, CVexaBase::kGet, 1, 9001, &text), 1);
        text += "DIGESTED = 3\r\n";
        ASSERT_EQ(b.CommandStringInBase(0, CVexaBase::kWrite, 1, 9001, &text), 1);
        b.CloseBase();
    }
    r = open();
    EXPECT_TRUE(OpenedWhole(r)) << r.err;
    EXPECT_FALSE(Has(r.err, "digest")) << r.err;
    EXPECT_TRUE(Has(ReadAll(dir / "y.inp"), "DIGESTED")) << ReadAll(dir / "y.inp").substr(0, 500);
}

// The frame model through a base: the written command file's frame sections come back line for
// line (the reference lines are not carried yet: their nodes come back by coordinates).
TEST_F(BaseOptionsTest, TheFrameModelComesBackLineForLine) {
    const struct {
        const char* example;
        std::vector<std::string> codes;
        std::vector<const char*> sections;
    } rows[] = {
        {"command-text-round-trip.inp",
         {},
         {"NODE,", "RFLNODE,", "ELEM,", "ELSPINS,", "BOUNDINS,", "JOINT,", "DESGINS,", "TORSIONAD,", "BUCKLING,",
          "TRAFDISP,", "DISPL,", "FORCE,"}},
        {"design-rc-beam.inp", {"--codes", "105,202"}, {"SECTFORCE,"}},
        {"refline.inp", {}, {"NODE,", "RFLNODE,", "ELEM,"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.example);
        std::vector<std::string> save{"--time", kTime};
        save.insert(save.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--write", "x.inp", "--base-save", "x.gdd"}) save.push_back(a);
        save.push_back(VEXA_TEST_DATA + "/../../examples/" + std::string(row.example));
        const vx::test::BatchResult saved = RunBatch(save, dir);
        ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
        std::vector<std::string> open{"--time", kTime};
        open.insert(open.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--base-open", "x.gdd", "--write", "y.inp"}) open.push_back(a);
        const vx::test::BatchResult opened = RunBatch(open, dir);
        EXPECT_TRUE(OpenedWhole(opened)) << opened.err;
        const std::string x = ReadAll(dir / "x.inp"), y = ReadAll(dir / "y.inp");
        size_t lines = 0;
        for (const char* section : row.sections) {
            SCOPED_TRACE(section);
            lines += LinesOf(x, section).size();
            const std::string name = section;
            if (name == "NODE," && LinesOf(y, "RFLNODE,").empty()) {
                // Until the base carries reference lines, their nodes come back by coordinates.
                std::vector<std::string> numbers = Firsts(LinesOf(x, "NODE,"));
                for (const std::string& n : Firsts(LinesOf(x, "RFLNODE,"))) numbers.push_back(n);
                std::sort(numbers.begin(), numbers.end());
                std::vector<std::string> back = Firsts(LinesOf(y, "NODE,"));
                std::sort(back.begin(), back.end());
                EXPECT_EQ(back, numbers);
                for (const std::string& line : LinesOf(x, "NODE,")) EXPECT_TRUE(Has(y, line)) << line;
            } else if (name == "RFLNODE," && LinesOf(y, section).empty()) {
            } else if (name == "FORCE," || name == "DISPL,") {
                // The name of the external case stays with the load cases, which the base does not
                // carry yet.
                const int values = name == "FORCE," ? 11 : 10;
                EXPECT_EQ(Fields(LinesOf(y, section), values), Fields(LinesOf(x, section), values));
            } else {
                EXPECT_EQ(LinesOf(y, section), LinesOf(x, section));
            }
        }
        EXPECT_GT(lines, 0u);
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) fs::remove(dir / (std::string("x") + ext));
    }
}

// Models, calculation groups, analyses, setups and capacity charts: their command lines come back
// line for line in a fresh process.
TEST_F(BaseOptionsTest, ModelsAnalysesAndChartsComeBackLineForLine) {
    const struct {
        const char* example;
        std::vector<std::string> codes;
        std::vector<const char*> sections;
    } rows[] = {
        {"frame-analysis-input.inp", {}, {"MODEL,", "MODMODIF,", "CALCGRP,", "ANALYSIS,", "ANSETUP,"}},
        {"command-text-round-trip.inp", {}, {"MODEL,", "MODMODIF,", "CALCGRP,", "ANALYSIS,", "ANSETUP,"}},
        {"capacity-chart.inp", {"--codes", "105,202"}, {"CHART,", "CHARTLN,"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.example);
        std::vector<std::string> save{"--time", kTime};
        save.insert(save.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--write", "x.inp", "--base-save", "x.gdd"}) save.push_back(a);
        save.push_back(VEXA_TEST_DATA + "/../../examples/" + std::string(row.example));
        const vx::test::BatchResult saved = RunBatch(save, dir);
        ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
        EXPECT_FALSE(Has(saved.err, "Model (") || Has(saved.err, "Chart (") || Has(saved.err, "Analysis ("))
            << saved.err;
        std::vector<std::string> open{"--time", kTime};
        open.insert(open.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--base-open", "x.gdd", "--write", "y.inp"}) open.push_back(a);
        const vx::test::BatchResult opened = RunBatch(open, dir);
        EXPECT_TRUE(OpenedWhole(opened)) << opened.err;
        const std::string x = ReadAll(dir / "x.inp"), y = ReadAll(dir / "y.inp");
        for (const char* section : row.sections) {
            SCOPED_TRACE(section);
            EXPECT_FALSE(LinesOf(x, section).empty());
            EXPECT_EQ(LinesOf(y, section), LinesOf(x, section));
        }
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) fs::remove(dir / (std::string("x") + ext));
    }
}

// Parameter sets, bar types, the loading and design setups through a base: the sections of the
// written command file that carry them are the same after it, line for line.
TEST_F(BaseOptionsTest, SetsLoadingAndSetupsComeBackLineForLine) {
    const struct {
        const char* example;
        std::vector<std::string> codes;
        std::vector<const char*> sections;
    } rows[] = {
        {"materials-and-design-parameters.inp",
         {"--codes", "105,202"},
         {"MCONCR,", "MSTEEL,", "MREINF,", "MPREST,", "DPCONCR,", "DPSTEEL,", "DPREINF,", "DPPREST,", "DPSECT,"}},
        {"command-text-round-trip.inp",
         {},
         {"LOAD,", "CREEPLC,", "ORDCOMB,", "SORTCOMB,", "SORTLINE,", "BUCKLDES,", "RETYP,", "SHRETYP,"}},
        {"design-rc-beam.inp", {"--codes", "105,202"}, {"DCSETUP,", "DCOPT,", "DCSECT,", "DCCOMB,"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.example);
        std::vector<std::string> save{"--time", kTime};
        save.insert(save.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--write", "x.inp", "--base-save", "x.gdd"}) save.push_back(a);
        save.push_back(VEXA_TEST_DATA + "/../../examples/" + std::string(row.example));
        const vx::test::BatchResult saved = RunBatch(save, dir);
        ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
        std::vector<std::string> open{"--time", kTime};
        open.insert(open.end(), row.codes.begin(), row.codes.end());
        for (const char* a : {"--base-open", "x.gdd", "--write", "y.inp"}) open.push_back(a);
        const vx::test::BatchResult opened = RunBatch(open, dir);
        EXPECT_TRUE(OpenedWhole(opened)) << opened.err;
        const std::string x = ReadAll(dir / "x.inp"), y = ReadAll(dir / "y.inp");
        size_t lines = 0;
        for (const char* section : row.sections) {
            SCOPED_TRACE(section);
            lines += LinesOf(x, section).size();
            EXPECT_EQ(LinesOf(y, section), LinesOf(x, section));
        }
        EXPECT_GT(lines, row.sections.size());
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) fs::remove(dir / (std::string("x") + ext));
    }
}

TEST_F(BaseOptionsTest, NodesThatWouldShareARecordWriteNoBase) {
    std::ofstream(dir / "p.inp") << "NODE, 4464, 4464, 1, 0, 0, 0\r\nNODE, 70000, 70000, 1, 1, 0, 0\r\n";
    const vx::test::BatchResult saved = RunBatch({"--time", kTime, "--base-save", "p.gdd", "p.inp"}, dir);
    EXPECT_EQ(saved.exitCode, 5);
    EXPECT_TRUE(Has(saved.err, "node 4464 and 70000 would share one record")) << saved.err;
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) EXPECT_FALSE(fs::exists(dir / (std::string("p") + ext)));
}

// The user's path for every example: --base-save adds no failure to the run, and a fresh process
// that opens the base writes the command file the original writes, but for its database line.
TEST_F(BaseOptionsTest, EveryExampleWritesTheSameCommandTextFromItsBase) {
    const std::string examples = VEXA_TEST_DATA + "/../../examples";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(examples))
        if (entry.path().extension() == ".inp") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 20u);
    const auto dropBaseLine = [](std::string text) {
        const size_t at = text.find("% Database name :");
        if (at != std::string::npos) text.erase(at, text.find('\n', at) - at);
        return text;
    };
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        SCOPED_TRACE(name);
        std::vector<std::string> codes;
        if (name.rfind("design-", 0) == 0 || name == "box-shear-torsion" || name == "stirrups" ||
            name == "capacity-chart" || name == "beam-design" || name == "prestressed-girder")
            codes = {"--codes", "105,202"};
        std::vector<std::string> plain{"--time", kTime};
        plain.insert(plain.end(), codes.begin(), codes.end());
        for (const char* a : {"--write", "x.inp"}) plain.push_back(a);
        std::vector<std::string> save = plain;
        plain.push_back(file.string());
        for (const char* a : {"--base-save", "x.gdd"}) save.push_back(a);
        save.push_back(file.string());
        const vx::test::BatchResult first = RunBatch(plain, dir);
        const vx::test::BatchResult saved = RunBatch(save, dir);
        // A solved example may name its computed results, which a base does not carry yet.
        const bool namesResults = Has(saved.err, "cannot hold these kinds yet") &&
                                  !Has(saved.err, "lines the command text cannot hold");
        EXPECT_TRUE(saved.exitCode == first.exitCode || (saved.exitCode == 5 && namesResults)) << saved.err;
        ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
        std::vector<std::string> open{"--time", kTime};
        open.insert(open.end(), codes.begin(), codes.end());
        for (const char* a : {"--base-open", "x.gdd", "--write", "y.inp"}) open.push_back(a);
        const vx::test::BatchResult opened = RunBatch(open, dir);
        EXPECT_EQ(opened.exitCode, first.exitCode == 5 ? 5 : 0) << opened.err;
        EXPECT_EQ(dropBaseLine(ReadAll(dir / "y.inp")), dropBaseLine(ReadAll(dir / "x.inp")));
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) fs::remove(dir / (std::string("x") + ext));
    }
}

// The lines of the design report blocks (#7001 to #7015) of a document, each tag with its line.
std::vector<std::string> ReportBlocks(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    bool take = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') {
            const int tag = std::atoi(line.c_str() + 1);
            take = tag >= 7001 && tag <= 7015;
        }
        if (take) out.push_back(line);
    }
    return out;
}

// The design report's lines of Describe (document fields) of the project a document holds.
std::vector<std::string> ReportLinesOf(const fs::path& doc) {
    CStructure s(2);
    s.SetNo(1);
    s.CreateDefaultContents(2, 0);
    std::string why;
    EXPECT_EQ(s.ReadFromFile(doc.string(), &why), 1) << why;
    std::vector<std::string> lines;
    bool in = false;
    for (const std::string& line : Describe(s, true)) {
        if (line.rfind("report ", 0) == 0) in = true;
        else if (!line.empty() && line[0] != ' ') in = false;
        if (in) lines.push_back(line);
    }
    return lines;
}

// A document whose design report holds titled blocks with plots of every type and their drawing
// settings: written into a base and read back in a fresh process, its report blocks come back line
// for line and its report lines alike.
TEST_F(BaseOptionsTest, TheDesignReportComesBackLineForLine) {
    const vx::test::BatchResult made =
        RunBatch({"--time", kTime, "--doc", "plain.vmd", "--save", "plain.vmd", kExample}, dir);
    ASSERT_TRUE(fs::exists(dir / "plain.vmd")) << made.err;
    {
        CStructure s(2);
        s.SetNo(1);
        s.CreateDefaultContents(2, 0);
        std::string why;
        ASSERT_EQ(s.ReadFromFile((dir / "plain.vmd").string(), &why), 1) << why;
        CDesignDoc& doc = *s.GetDesignDocPtr();
        doc.SetInclChapAndPart(3, 2, 0);
        auto text = std::make_unique<CDesignDocText>(2, 4, "2.4    Girder");
        text->SetInclude(0);
        for (int type = 1; type <= 3; ++type) {
            auto plot = std::make_unique<CDesignDocPlot>(type);
            plot->SetStationNo(12.5 * type);
            plot->SetRefLineNo(type - 1);
            plot->SetChartNo(type == 2 ? 1 : 0);
            plot->SetText(vx::Format("Figure %d", type));
            CDesignDrawAtt& a = *plot->GetDesignDrawAtt();
            a.SetScaling(2.5);
            a.SetHorScroll(0.25, -1);
            a.SetVertScroll(-0.5, -1);
            a.SetShowPrestNo(1);
            a.SetPrestNoFac(1.75);
            a.SetShowCog(type == 3);
            a.SetConnectFac(0.5);
            text->AddPlot(std::move(plot));
        }
        doc.AddToContent(std::move(text), 2, 4);
        // Numbered in list order, as a base numbers them.
        int no = 0;
        for (const auto& t : *doc.GetContentList()) {
            t->SetDocTextNo(++no);
            int plotNo = 0;
            for (const auto& p : *t->GetPlotArray()) p->SetDocPlotNo(++plotNo);
        }
        ASSERT_EQ(s.SaveToFile((dir / "doc.vmd").string()), 1);
    }
    const vx::test::BatchResult saved =
        RunBatch({"--time", kTime, "--open", "doc.vmd", "--base-save", "x.gdd"}, dir);
    ASSERT_TRUE(fs::exists(dir / "x.GDD")) << saved.err;
    EXPECT_FALSE(Has(saved.err, "design report")) << saved.err;
    const vx::test::BatchResult opened =
        RunBatch({"--time", kTime, "--base-open", "x.gdd", "--doc", "y.vmd", "--save", "y.vmd"}, dir);
    EXPECT_TRUE(OpenedWhole(opened)) << opened.err;
    const std::vector<std::string> before = ReportBlocks(ReadAll(dir / "doc.vmd"));
    EXPECT_GT(before.size(), 60u);
    EXPECT_TRUE(std::find(before.begin(), before.end(), "#7015") != before.end());
    EXPECT_EQ(ReportBlocks(ReadAll(dir / "y.vmd")), before);
    const std::vector<std::string> lines = ReportLinesOf(dir / "doc.vmd");
    EXPECT_EQ(ReportLinesOf(dir / "y.vmd"), lines);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return Has(l, "Figure 3 view"); }));
}

}  // namespace

// A --base-save over a base stopped during its switch (the files as the renames left them): the
// next --base-open puts back the base that was whole, says what it did, and leaves no temporary.
TEST_F(BaseOptionsTest, ABaseSaveStoppedInItsSwitchIsPutBackByTheNextOpen) {
    const std::string other = VEXA_TEST_DATA + "/../../examples/frame-analysis-input.inp";
    struct Case {
        const char* what;
        const char* asideOld;  // the old files moved to ".old~"
        const char* placed;    // the new files already in place (the rest still ".new~")
        bool oldComesBack;
        const char* said;
    };
    const Case cases[] = {
        {"half moved aside", "DI", "", true, "Put back \"p.GDD\" from \"p.old~.GDD\""},
        {"half placed", "DINH", "DI", true, "Put back \"p.GDH\" from \"p.old~.GDH\""},
        {"placed, two old left", "NH", "DINH", false, "Removed \"p.old~.GDN\""},
    };
    const auto file = [](const std::string& stem, char e) {
        const std::string ext = e == 'D' ? ".GDD" : e == 'I' ? ".GDI" : e == 'N' ? ".GDN" : ".GDH";
        return stem + ext;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(RunBatch({"--time", kTime, "--write", "old.inp", "--base-save", "p.gdd", kExample}, dir).exitCode, 0);
        ASSERT_EQ(RunBatch({"--time", kTime, "--write", "new.inp", "--base-save", "n.gdd", other}, dir).exitCode, 0);
        for (char e : std::string("DINH")) fs::rename(dir / file("n", e), dir / file("p.new~", e));
        for (const char* e = c.asideOld; *e; ++e) fs::rename(dir / file("p", *e), dir / file("p.old~", *e));
        for (const char* e = c.placed; *e; ++e) fs::rename(dir / file("p.new~", *e), dir / file("p", *e));
        std::ofstream(dir / "p.new~.GDJ") << "a journal of the build";

        const vx::test::BatchResult opened =
            RunBatch({"--time", kTime, "--base-open", "p.gdd", "--write", "y.inp"}, dir);
        EXPECT_EQ(opened.exitCode, 1) << opened.err;
        EXPECT_TRUE(Has(opened.err, c.said)) << opened.err;
        EXPECT_TRUE(Has(opened.err, "Removed \"p.new~.GDJ\", left by a base save that did not finish.")) << opened.err;
        const std::string y = ReadAll(dir / "y.inp"), want = ReadAll(dir / (c.oldComesBack ? "old.inp" : "new.inp"));
        ASSERT_NE(LinesOf(ReadAll(dir / "old.inp"), "NODE,"), LinesOf(ReadAll(dir / "new.inp"), "NODE,"));
        EXPECT_EQ(LinesOf(y, "NODE,"), LinesOf(want, "NODE,"));
        EXPECT_EQ(LinesOf(y, "PROJECT,"), LinesOf(want, "PROJECT,"));
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
        // Put right once: the next open says nothing.
        const vx::test::BatchResult again = RunBatch({"--time", kTime, "--base-open", "p.gdd"}, dir);
        EXPECT_EQ(again.exitCode, 0) << again.err;
    }
}
