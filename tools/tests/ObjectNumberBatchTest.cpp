// The numbers a command may give a numbered object, through vexa-batch as a user runs it: a number
// a project's document and model base cannot hold (outside -2147483646 to 2147483646, so that a
// number and the next one fit an int) is refused at its line, naming the value, the rule and the
// remedy, by every command that makes such an object; the largest number a project holds is
// taken, and the project saves and opens again with it. (WINDSPEC, 2147483647 used to be taken,
// and the save that followed refused the project.)
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

class ObjectNumberBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-objno-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};

// `line` with every value "N" (the whole value between commas) replaced by `number`.
std::string WithNumber(const std::string& line, const std::string& number) {
    std::string out;
    for (size_t at = 0; at <= line.size();) {
        const size_t comma = std::min(line.find(',', at), line.size());
        const std::string value = line.substr(at, comma - at);
        out += value == " N" ? " " + number : value;
        if (comma < line.size()) out += ',';
        at = comma + 1;
    }
    return out;
}

TEST_F(ObjectNumberBatchTest, EveryCommandThatMakesANumberedObjectRefusesANumberNoFileHolds) {
    // The command's line with N where the number stands, and the position the refusal names.
    const struct {
        const char* line;
        int position;
    } rows[] = {
        {"ELEM, N, N, 1, 1, 2, 1", 1},
        {"ELEM, 1, N, 1, 1, 2, 1", 2},
        {"NODE, N, N, 1, 0, 0, 0, 1", 1},
        {"NODE, 1, N, 1, 0, 0, 0, 1", 2},
        {"POLY, 0, 1, N, 1", 3},
        {"SECTPT, 0, 1, 1, N, 0, 250, -150", 4},
        {"AREAELEM, 0, 1, N, 0", 3},
        {"LINEELEM, 0, 1, N, 0", 3},
        {"REFLINE, N, 1, \"Axis\"", 1},
        {"FORCE, 1, N, 1, 10, 20, 30, 40, 50, 60", 2},
        {"DISPL, 1, N, 1, 0.001, 0.002, 0.003, 0, 0, 0", 2},
        {"RETYP, N, 2, 1, 16, 150", 1},
        {"MCONCR, N, 45", 1},
        {"MSTEEL, N, 225", 1},
        {"MREINF, N, 500", 1},
        {"LOAD, N, 1, 1, 1, 3, 3, -10, 0, 0, 0", 1},
        {"ORDCOMB, N, ULS, LC, 1, 1.5", 1},
        {"TRAFLINE, N, 1, 9, 2, 20, 0.04, \"Lane\"", 1},
        {"TRAFLOAD, N, 2, 3, 1, 0.5, -0.5, 9, 300, 200, 100, 1.2, 2.5", 1},
        {"EARTHQUA, N, 1, 10, 0, 1.5, 0.8, 0.9, 0.5, 5", 1},
        {"DYNWIND, N, 2, 12, 0, 25, 30, 0.05, 0.008", 1},
        {"CREEPCMB, N, 2, 1.1, 1, 0.6, 5, 0.3", 1},
        {"CREEPLC, N, 2, 8, 3, 1, 1, 7, 28, 365", 1},
        {"MODEL, N, -1, 1", 1},
        {"CALCGRP, N, 1, 3, 7, 4", 1},
        {"ANALYSIS, N, 6, 2, 1", 1},
        {"SORTCOMB, N, ULS, OC, WORST, 10, 1.0", 1},
        {"SORTLINE, N, SLS, 1, 9, 8, 5, 7, 2, 101", 1},
        {"RFLNODE, N, N, 1, 1, 20, 60", 1},
        {"AXISNODE, N, N, 1, 1, 2, 3, 0.5, -2", 1},
        {"AXIS2NOD, N, N, 1, 1, 2, 4, 3", 1},
        {"NODECOORD, N, N, 1, 4, 3, 2", 1},
        {"MPREST, N, 1860, 195000", 1},
        {"DPSECT, N, 1, 12, 8, 10, 45", 1},
        {"DPCONCR, N, 1.4, 1.2, 1.0, 3.5, 3.2, 3.0", 1},
        {"DPSTEEL, N, 1.15, 1.05, 12, 10", 1},
        {"DPREINF, N, 0.75, 1.5, 0.3, 55", 1},
        {"DPPREST, N, 0.6, 1.4, 0.2, 60", 1},
        {"RE, 0, 1, N, 1, 2, 45, 55, 35, 40, 400, 3, 0.1, 0", 3},
        {"SHRE, 0, 1, N", 3},
        {"TEND, 0, 1, N, 1, 1, 2, 1, 4, 80, 70, 110, 90, 450, 3, 1, 0", 3},
        {"SHEAR, 0, 1, N, 2, 9", 3},
        {"TORAR, 0, 1, N, 0, 5, 6, 7, 8", 3},
        {"DCSETUP, N, 1, 2", 1},
        {"SECTFORCE, N, 2, 5, 4, -100, 20, 30, 40, 50, 60", 1},
        {"CHART, N, 3, 1, 20, 2, 0, -3.5, 10, 8", 1},
        {"SHRETYP, N, 2, 12, 150", 1},
        {"CONSEQ, N, 1, 9, 4, 7.0, 28.0", 1},
        {"TENDON, N, 1, 2, 4, 1500, 80, 40", 1},
        {"EQSPEC, N, 1, 0.9, 5, 0", 1},
        {"WINDSPEC, N, 1", 1},
        {"XSECT, 0, N, 11, CONCR, 1, 1, 1", 2},
        {"MEMBER, N, 2, 1, 9, 4", 1},
        {"ANSETUP, N, 1", 1},
        {"ESEL, N, 3, 9, 4", 1},
        {"PT, 0, 1, N, 0, 150, -400", 3},
        {"SECT, 0, N, 13, 2, 3, 4, 1, 5, 0.5, -0.25", 2},
        {"SUBAR, 0, 1, N, 5,,,,, 1, 2, 3, 4", 3},
        {"TE, 0, 1, N, 1, 1, 2, 80, 70, 110, 90, 450, 3, 1, 0", 3},
    };
    for (const auto& row : rows) {
        for (const char* number : {"2147483647", "-2147483647", "3e9"}) {
            const std::string line = WithNumber(row.line, number);
            SCOPED_TRACE(line);
            Write("job.inp", line + "\n");
            const auto run = RunBatch({"--doc", (dir / "job.vmd").string(), "job.inp"}, dir);
            EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
            const std::string keyword = line.substr(0, line.find(','));
            const std::string said =
                "job.inp:1: *** Error ***\n" + keyword + " value " + std::to_string(row.position) + ": ";
            // A kind numbered from 1 may refuse a negative number by that rule first.
            if (number[0] == '-' && run.out.find(said) == std::string::npos) {
                EXPECT_NE(run.out.find("job.inp:1: *** Error ***\n"), std::string::npos) << run.out;
                continue;
            }
            const size_t at = run.out.find(said);
            ASSERT_NE(at, std::string::npos) << run.out;
            const std::string rule = " is outside -2147483646 to 2147483646, the numbers a project's document and "
                                     "model base hold (a number and the next one must fit an int); give a number "
                                     "inside!\n" +
                                     line + "\n";
            const std::string value = std::string(number) == "3e9" ? "3000000000" : number;
            EXPECT_NE(run.out.find(value + rule, at), std::string::npos) << run.out;
        }
    }
}

// The largest number is a number a project holds: taken, saved into both files and read back from each.
TEST_F(ObjectNumberBatchTest, TheBoundsThemselvesAreTakenSavedAndOpenedAgain) {
    Write("job.inp", "NODE, 1, 1, 1, 0, 0, 0\nNODE, 2147483646, 2147483646, 1, 10, 0, 0\n"
                     "ELEM, 2147483646, 2147483646, 1, 1, 2147483646, 1\n"
                     "WINDSPEC, 2147483646, 1\nMCONCR, 2147483646, 45\n"
                     "LOAD, 2147483646, 2147483646, 2147483646, 1, 3, 3, -10, 0, 0, 0\n"
                     "ORDCOMB, 2147483646, ULS, LC, 2147483646, 1.5\n");
    const auto saved = RunBatch({"--doc", (dir / "job.vmd").string(), "--save", "saved.vmd", "--base-save", "saved.gdd",
                                 "--write", "written.inp", "job.inp"},
                                dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
    // The written text from its first block on (its head names the file it was read from).
    const auto body = [](const std::string& text) { return text.substr(std::min(text.find("%%% "), text.size())); };
    const std::string written = body(vx::test::ReadWholeFile(dir / "written.inp"));
    for (const char* open : {"--open", "--base-open"}) {
        SCOPED_TRACE(open);
        const auto reopened = RunBatch({open, std::string(open) == "--open" ? "saved.vmd" : "saved.gdd", "--doc",
                                        (dir / "again.vmd").string(), "--write", "again.inp"},
                                       dir);
        EXPECT_EQ(reopened.exitCode, 0) << reopened.out << reopened.err;
        EXPECT_EQ(body(vx::test::ReadWholeFile(dir / "again.inp")), written);
    }
    for (const char* kept : {"WINDSPEC, 2147483646", "NODE, 2147483646", "ORDCOMB, 2147483646"})
        EXPECT_NE(written.find(kept), std::string::npos) << written;
}

}  // namespace
