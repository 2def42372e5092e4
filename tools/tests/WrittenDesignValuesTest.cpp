// What a design set, a key section and a traffic displacement hold comes back whole from the
// --write text, through vexa-batch as a user runs it: the sets' listings (112, 113 and 121) of a
// project rerun from its written text equal those of the project built, under codes 103, 104 and
// 105; a key section hung by a point keeps its offsets; a TRAFDISP position no line could write
// is refused at its line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

class WrittenDesignValuesTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-written-sets-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string Whole(const std::string& name) { return vx::test::ReadWholeFile(dir / name); }
};

const char* const kListings =
    "OUTPUT, MODEL, 112, -1, 0, \"sets.lst\"\n"
    "OUTPUT, MODEL, 113, -1, 0, 0, 0, 0, 0, 0, 0, APPEND, \"sets.lst\"\n"
    "OUTPUT, MODEL, 121, -1, 0, 0, 0, 0, 0, 0, 0, APPEND, \"sets.lst\"\n";

TEST_F(WrittenDesignValuesTest, DesignSetsComeBackWholeUnderEveryCode) {
    struct Row {
        const char* codes;
        const char* sets;  // set 3 of each kind with values apart from the code's defaults
        const char* listed;  // a value the listing must show for set 3
    };
    const Row rows[] = {
        // Kappa1 of the default sets is 1.20 under 103; set 3 gives its own.
        {"103,202",
         "DPREINF, 3, 0.65, 1.3, 0.25, 45, 1, 1.2, 1.1, 1.0, 5, 5, 5, 0.9, \"Bars\"\n"
         "DPTEND, 3, 0.7, 1.2, 0.2, 50, 1, 1.2, 1.1, 1.0, 5, 5, 5, 0.8, \"Cables\"\n"
         "DPSECT, 3, 1, 12, 8, 10, 45, 0.8, 2.5, 0.4, 1, 0, 3, -1, -1, \"Piers\"\n",
         "0.90"},
        // Under 104 the bond coefficient, kt, the scaling switch and Ka were lost.
        {"104,202",
         "DPREINF, 3, 0.65, 1.3, 0.25, 45, 1, 1.2, 1.1, 1.0, 5, 5, 5, 0.9, \"Bars\"\n"
         "DPTEND, 3, 0.7, 1.2, 0.2, 50, 1, 1.2, 1.1, 1.0, 5, 5, 5, 0.8, \"Cables\"\n"
         "DPSECT, 3, 1, 12, 8, 10, 45, 0.8, 2.5, 0.4, 1, 0, -1, -1, -1, \"Piers\"\n",
         "0.800"},
        // Under 105 the section set's slenderness limits are no positions: a new set's stay.
        {"105,202",
         "DPREINF, 3, 0.65, 1.3, 0.25, 45, 1, 1.2, 1.1, 1.0, 5, 5, 5, 0.9, \"Bars\"\n"
         "DPTEND, 3, 0.7, 1.2, 0.2, 50, 1, 1.2, 1.1, 1.0, 5, 5, 5, 0.8, \"Cables\"\n"
         "DPSECT, 3, 1, 12, 8, 0.9, 0.8, 1, 2.5, 1, 1, 2, 300, -1, -1, \"Piers\"\n",
         "300"},
    };
    Write("listings.inp", kListings);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.codes);
        Write("sets.inp", row.sets);
        const auto built = RunBatch({"--codes", row.codes, "--doc", (dir / "built.vmd").string(), "--write",
                                     "written.inp", "sets.inp", "listings.inp"},
                                    dir);
        ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
        const std::string listed = Whole("sets.lst");
        EXPECT_NE(listed.find(row.listed), std::string::npos) << listed;
        fs::remove(dir / "sets.lst");
        const auto rerun = RunBatch({"--codes", row.codes, "--doc", (dir / "rerun.vmd").string(), "--write",
                                     "rewritten.inp", "written.inp", "listings.inp"},
                                    dir);
        ASSERT_EQ(rerun.exitCode, 0) << rerun.out << rerun.err;
        EXPECT_EQ(Whole("sets.lst"), listed);
        EXPECT_EQ(Whole("rewritten.inp"), Whole("written.inp"));
    }
}

TEST_F(WrittenDesignValuesTest, AKeySectionHungByAPointKeepsItsOffsets) {
    Write("section.inp",
          "REFLINE, 1, 1, \"Deck line\"\n"
          "RFLHORI, 1, 1, 1, 0, 0, 0, 50, 50, 0\n"
          "SECT, 1, 25, 11, 1, 1, 1, 1, 5, 0.5, -0.25, \"Deck\"\n"
          "DIM, 1, 25, 1000, 800\n");
    const auto built =
        RunBatch({"--doc", (dir / "built.vmd").string(), "--write", "written.inp", "section.inp"}, dir);
    ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
    const std::string written = Whole("written.inp");
    EXPECT_NE(written.find("0.500, -0.250"), std::string::npos) << written;
    const auto rerun =
        RunBatch({"--doc", (dir / "rerun.vmd").string(), "--write", "rewritten.inp", "written.inp"}, dir);
    ASSERT_EQ(rerun.exitCode, 0) << rerun.out << rerun.err;
    EXPECT_EQ(Whole("rewritten.inp"), written);
}

TEST_F(WrittenDesignValuesTest, ATrafficDisplacementOffItsElementIsRefusedAtItsLine) {
    Write("traffic.inp",
          "NODE, 1, 11, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 10, 1, 1, 2, 1\n"
          "TRAFDISP, 4, 0.5, 9\n"
          "TRAFDISP, 5, 1.0037, 9\n");
    const auto r = RunBatch({"--doc", (dir / "t.vmd").string(), "--write", "written.inp", "traffic.inp"}, dir);
    EXPECT_NE(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("traffic.inp:4:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TRAFDISP: the position 1.0037 is not on the element; give x/L from 0 (node 1) to 1 (node "
                         "2)!"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("traffic.inp:3:"), std::string::npos) << r.out;
}

}  // namespace
