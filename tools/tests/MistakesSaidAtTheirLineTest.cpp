// Inputs a new user wrote for a curved bridge and a staged beam that the program took silently, or
// blamed on another line: each is now refused or warned at the line that holds it, with the value,
// the rule and a remedy, and the exit code says so. Beside the table: a PROJECT line gives the new
// codes' default sets as --codes does, the two-stage creep beam gains the hand creep moment, a
// beam under AASHTO LRFD designs to the hand strain plane, and the curved three-span bridge's
// earthquake base shear is the hand one (spectral value times effective modal mass, per mode and
// combined), with its reactions' table saying why a dynamic load case has none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

class MistakesSaidAtTheirLineTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-mistakes-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Save(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
    // Runs `text` as job.inp of a new project; `codes` empty: the default codes, no --codes.
    vx::test::BatchResult Job(const std::string& text, const std::string& codes = "",
                              std::vector<std::string> more = {}) {
        Save("job.inp", text);
        std::vector<std::string> args;
        if (!codes.empty()) args = {"--codes", codes};
        args.insert(args.end(), {"--doc", (dir / "job.vmd").string()});
        args.insert(args.end(), more.begin(), more.end());
        args.push_back("job.inp");
        return vx::test::RunBatch(args, dir);
    }
    std::string Listing(const std::string& name) { return vx::test::ReadWholeFile(dir / name); }
};

// The text after "key" on the first line of `text` that holds it, read as a number.
double NumberAfter(const std::string& text, const std::string& key, size_t from = 0) {
    const size_t at = text.find(key, from);
    if (at == std::string::npos) return NAN;
    return std::atof(text.c_str() + at + key.size());
}

// The whitespace-separated fields of the listing row that starts with `head` (leading blanks
// ignored), or none.
std::vector<std::string> Row(const std::string& listing, const std::string& head) {
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line.compare(start, head.size(), head) != 0) continue;
        std::istringstream fields(line);
        std::vector<std::string> out;
        for (std::string f; fields >> f;) out.push_back(f);
        return out;
    }
    return {};
}

const char* const kBeam = "REFLINE, 0, 1, \"Sections\"\n"
                          "SECTINS, 1, 1, 30000, 0.2, 1, 0.5, 0.5, 0.5\n"
                          "NODE, 1, 3, 1, 0, 0, 0, 5\n"
                          "BOUNDINS, 1, 3, 2, 1, 1, 1, 1, 0, 0\n"
                          "ELEM, 1, 2, 1, 1, 2, 1\n";

// A column of two 5 m elements with 10 t at nodes 2 and 3: modes of 1.44 and 9.58 Hz (the
// earthquake example), and a points spectrum 1 whose point lines are `points`.
std::string QuakeColumn(const std::string& points) {
    return "REFLINE, 0, 1, \"Column\"\n"
           "SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02\n"
           "NODE, 1, 3, 1, 0, 0, 0, 5\n"
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
           "ELEM, 1, 2, 1, 1, 2, 1\n"
           "ELSPINS, 1, 2, 1, 1, 0, 4\n"
           "DESGINS, 1, 2, 1, 0, 1, 0.5\n"
           "MASS, 1, 2, 1, 4, 3, 10, 5\n"
           "SOLVE, EIGEN, 2\n"
           "EQSPEC, 1, 2, 1, 5, 0, \"Site\"\n" +
           points + "EARTHQUA, 10, 1, 2, 1, 1, 0, 0, 1, 5, \"Quake\"\nSOLVE, EQUAKE\n";
}

// A two-span beam: span 1 (elements 1 to 10) cast and loaded first, both spans continuous after;
// the lines of the creep and the stages in between.
std::string StagedBeam(const std::string& stages) {
    return "REFLINE, 0, 1, \"Sections\"\n"
           "SECTINS, 1, 1, 30000, 0.2, 1, 0.5, 0.5, 0.5\n"
           "NODE, 1, 21, 1, 0, 0, 0, 1\n"
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
           "BOUNDINS, 11, 21, 10, 0, 1, 1, 1, 0, 0\n"
           "ELEM, 1, 20, 1, 1, 2, 1\n"
           "ELSPINS, 1, 20, 1, 1, 0, 4\n"
           "DESGINS, 1, 20, 1, 0, 1, 0.1\n"
           "LOAD, 1, 1, 10, 1, 3, 3, -10, 0, 0, 0, \"Span 1 weight\"\n"
           "CREEPCMB, 1, 1, 1.0, 0, 0, 0, 0, \"Stage 1\"\n" +
           stages;
}

// The design of a plain 400 x 800 mm beam with 4 bars of 25 mm below and 2 of 12 mm above, on
// the default sets of the codes, for 300 kNm (ULS) and 200 kNm (SLS); `dcopt` its DCOPT line.
std::string PlainBeamDesign(const std::string& dcopt) {
    return "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R400x800\"\n"
           "DIM, 0, 1, 400, 800\n"
           "RETYP, 901, 1, 4, 1, 25\n"
           "RETYP, 902, 1, 2, 1, 12\n"
           "RE, 0, 1, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Bottom\"\n"
           "REAS, 0, 1, 1, 1, 1, -1, 901, 1\n"
           "RE, 0, 1, 2, 1, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Top\"\n"
           "REAS, 0, 1, 2, 1, 1, -1, 902, 1\n"
           "SECTFORCE, 1, ULS, 1, , 0, 300, 0, 0, 0, 0\n"
           "SECTFORCE, 2, SLS, 1, , 0, 200, 0, 0, 0, 0\n"
           "DCSETUP, 1, BYRFL, 1, , , \"Midspan\"\n"
           "DCSECT, 1, 0, , 1, 1\n"
           "DCCOMB, 1, ALL\n" +
           dcopt + "\nDCSOLVE, 1\nOUTPUT, CONRES, 0, 2, 1, 0, 0, 1, 1, 1, 2, 0, \"nm.lst\"\n";
}
const char* const kNoShear = "DCOPT, 1, CONCR, 0, 0, 0, 0, 1, 1, 0, 0, 1";

// A line of reference line 1: a straight of 10 m, then the chained segments of `segments`, a
// crest of legs 1 and 2 whose vertex radius is `radius`, and nodes every 5 m.
std::string Alignment(const std::string& segments, const std::string& radius = "-2000") {
    return "REFLINE, 1, 1, \"Deck\"\n"
           "RFLHORI, 1, 1, 1, 0, 0, 0, 10, 10, 0\n" +
           segments + "RFLVERT, 1, 1, 5, 0, 10, 52.5, 11.05, " + radius +
           "\n"
           "RFLVERT, 2, 1, 5, 52.5, 11.05, 105, 10, 0\n";
}

TEST_F(MistakesSaidAtTheirLineTest, EachIsSaidAtItsLineWithTheExitCodeItEarns) {
    struct Row {
        const char* what;
        std::string codes;
        std::string text;
        const char* at;       // "job.inp:N:" of the message
        const char* message;  // a part of its text
        int exitCode;
    };
    const Row rows[] = {
        // Codes and materials.
        {"a set given before a code change", "",
         "MCONCR, 2, 45, 2400, , , , , , , , 0.2, 36000, \"B45 deck\"\nPROJECT, 6, 105, 202, \"Curved\"\n",
         "job.inp:2:", "code 105 reads their values otherwise (its own line of each set makes another set)", 1},
        {"fy alone above the default fb", "", "MSTEEL, 2, 355\n", "job.inp:1:",
         "the tensile strength fb 340.0 MPa (value 5, not given: its default) lies below the yield strength fy 355.0",
         1},
        {"a steel profile of concrete", "", "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, ISS, CONCR, 1, 1, 1, \"Girder\"\n",
         "job.inp:2:", "section type 1001 is a steel profile, and a steel profile is of steel: value 4 must be 2", 2},
        {"a circle's radius in m", "105,202", "XSECT, 0, 1, 12, CONCR, 1, 1, 1, \"Pier\"\nDIM, 0, 1, 0.75\n",
         "job.inp:2:", "d1 = 0.75 mm; DIM takes the dimensions of a concrete section in mm", 1},
        // A title.
        {"a title line with an equals sign", "", "*** Footbridge on R = 250 m\nNODE, 1, 3, 1, 0, 0, 0, 5\n", nullptr,
         nullptr, 0},
        // Spectra: points after a gap, one point, modes beyond the last point.
        {"spectrum points after a gap", "", QuakeColumn("EQSPECPT, 1, 1, 0, 0.1, 0.5\nEQSPECPT, 1, 1, 2, 100, 0.5\n"),
         "job.inp:14:",
         "spectrum no. 1, horizontal point 2 (100.000 Hz) and those after it are left out: point 1 is not given", 1},
        {"a spectrum of one point", "", QuakeColumn("EQSPECPT, 1, 1, 0, 0.1, 0.5\n"),
         "job.inp:13:", "spectrum no. 1 has one horizontal point (0.100 Hz), which gives no curve", 1},
        {"modes beyond the last point", "", QuakeColumn("EQSPECPT, 1, 1, 0, 0.1, 0.5\nEQSPECPT, 1, 1, 1, 2, 0.5\n"),
         "job.inp:14:",
         "mode no. 2 (9.577 Hz) lies above the last horizontal point of spectrum no. 1 (2.000 Hz): its value is taken "
         "as the last point's times 2.000/9.577",
         1},
        {"a spectrum without point 0", "", QuakeColumn("EQSPECPT, 1, 1, 1, 0.1, 0.5\nEQSPECPT, 1, 1, 2, 100, 0.5\n"),
         "job.inp:14:", "spectrum no. 1 has no horizontal point at index 0", 2},
        // Alignments.
        {"a crest radius in mm", "", Alignment("", "-2000000"), "job.inp:4:",
         "the vertical curve of radius 2000000.000 m at the vertex at station 52.500 (the end of segment 1) has "
         "tangents of 39992.002 m",
         1},
        {"a straight longer than its stations", "", "REFLINE, 1, 1, \"Deck\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 10, 20, 0\n",
         "job.inp:2:",
         "RFLHORI 1 of reference line 1 (stations 0.000 to 10.000): Warning: Inconsistence in coordinate and station "
         "data.",
         1},
        {"a clothoid whose parameter does not fit", "",
         Alignment("RFLHORI, 2, 1, 13, 0, 0, 0, 40, 0, 0, 0, 250, 70.711\n"),
         "job.inp:3:", "the clothoid's parameter A = 70.711 m does not fit its radii and length", 1},
        {"a clothoid into -R before an arc of +R", "",
         Alignment(
             "RFLHORI, 2, 1, 13, 0, 0, 0, 30, 0, 0, 0, -250, 70.711\nRFLHORI, 3, 1, 12, 0, 0, 0, 85, 0, 0, 250\n"),
         "job.inp:4:", "segment 2 ends on a radius of -250.000 m and segment 3 starts on a radius of 250.000 m", 1},
        {"a node past the clothoid's own end", "",
         Alignment("RFLHORI, 2, 1, 13, 0, 0, 0, 40, 0, 0, 0, 250, 70.711\n") + "RFLNODE, 1, 9, 1, 1, 0, 40\n",
         "job.inp:6:", "RFLNODE: node 8 at station 35.000 of reference line 1 cannot be placed", 2},
        // Elements.
        {"a column element against its column", "",
         "REFLINE, 0, 1, \"Sections\"\nSECTINS, 1, 1, 30000, 0.2, 1.767, 0.25, 0.25, 0.5\n"
         "REFLINE, 1, 1, \"Deck\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\nRFLVERT, 1, 1, 1, 0, 10, 100, 10, 0\n"
         "REFLINE, 2, 2, \"Pier\"\nRFLCOLUM, 2, 1, 1, 50, 0, 0, 0, -2\n"
         "RFLNODE, 1, 1, 1, 1, 50, 50\nRFLNODE, 2, 2, 1, 2, 4, 4\nELEM, 1, 1, 1, 1, 2, 1\n"
         "ELSPINS, 1, 1, 1, 1, 0, 5\n",
         "job.inp:11:",
         "element 1 takes local axis code 5, whose axes follow the column line of its node 1, but node 1", 1},
        {"an element without a section", "",
         std::string(kBeam) + "ELSPINS, 2, 2, 1, 1, 0, 4\nLOAD, 1, 1, 2, 1, 3, 3, -10, 0, 0, 0, \"w\"\nSOLVE, STATIC\n",
         "job.inp:8:", "element 1 has no section: give it one with ELSPINS", 2},
        {"a model range past the elements", "", std::string(kBeam) + "MODEL, 1,, 3, 1, 4, 1, \"m\"\n",
         "job.inp:6:", "Elements 3..4 of the range 1..4 do not exist and are not in model 1", 1},
        {"a stage range past the elements", "", std::string(kBeam) + "CONSEQ, 1, 1, 5, 1, 0, 28, \"s\"\n",
         "job.inp:6:", "Elements 3..5 of the range 1..5 do not exist and are not in stage 1", 1},
        {"a stage born after its end", "", std::string(kBeam) + "CONSEQ, 1, 1, 2, 1, 28, 7, \"s\"\n",
         "job.inp:6:", "CONSEQ 1: the stage is born at 28.000 days (value 5), after its termination at 7.000 days", 1},
        // Creep.
        {"a creep factor in per cent", "", StagedBeam("CREEPLC, 3, 1, 20, 1, 1, 0, 200, 0, 0, \"Creep\"\n"),
         "job.inp:11:", "CREEPLC 3: the creep factor 200 (value 7) lies above 10", 1},
        {"mode 1 without an age at loading", "", StagedBeam("CREEPLC, 3, 1, 20, 1, 1, 1, 0, 28, 10000, \"Creep\"\n"),
         "job.inp:11:", "CREEPLC 3: mode 1 takes values 7 to 9 as the age at loading", 1},
        {"creep run before the load cases it creeps", "",
         StagedBeam("CREEPLC, 3, 1, 20, 1, 1, 0, 2.0, 0, 0, \"Creep\"\nMODEL, 2,, 3, 1, 20, 1, \"Continuous\"\n"
                    "CALCGRP, 3, CREEP, 3, 3, 1, \"Creep\"\nANALYSIS, 3, 2, 3, 0, \"Creep\"\nANSOLVE, 3, 3, 1\n"),
         "job.inp:15:",
         "Creep load case 3 creeps the load cases of creep combination no. 1:\nNo results found for loadcase no.: 1, "
         "in "
         "creep combination no.: 1\nTheir sustained forces count as zero",
         1},
        // Design.
        {"shear ordered without areas", "105,202", PlainBeamDesign("DCOPT, 1, CONCR, 1, 0, 0, 0, 1, 1, 0, 0, 1"),
         "job.inp:15:",
         "Design setup 1 orders the shear or torsion design (DCOPT values 3 and 4), but sections of it (1)", 1},
        {"a BBK94 set without strain limits", "103,202", PlainBeamDesign(kNoShear), "job.inp:15:",
         "Concrete set no. 1 (K45) holds no fcn 0.00 MPa, Ecn 0.00 MPa, Eck 0.00 MPa, epsco 0.00 per mille, epscu "
         "0.00 per mille under design code 103",
         2},
        {"a BS 5400 set without strain limits", "104,202", PlainBeamDesign(kNoShear), "job.inp:15:",
         "Concrete set no. 1 (fcu=50) holds no fcn 0.00 MPa, epscu 0.00 per mille under design code 104", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const vx::test::BatchResult run = Job(r.text, r.codes);
        EXPECT_EQ(run.exitCode, r.exitCode) << run.out << run.err;
        if (!r.at) {
            EXPECT_EQ(run.out, "");
            continue;
        }
        const size_t at = run.out.find(r.at);
        ASSERT_NE(at, std::string::npos) << run.out;
        // The message stands under the header of its line (another line's messages may come first).
        bool found = false;
        for (size_t from = at; from != std::string::npos && !found; from = run.out.find(r.at, from + 1)) {
            const size_t next = run.out.find("\njob.inp:", from + 1);
            found = run.out.substr(from, next == std::string::npos ? std::string::npos : next - from).find(r.message) !=
                    std::string::npos;
        }
        EXPECT_TRUE(found) << r.at << " " << r.message << "\n" << run.out;
    }
}

// The older syntax: a node on the straight before a chained clothoid converts where today's
// syntax places it, and a line short of values names the value that is missing.
TEST_F(MistakesSaidAtTheirLineTest, OlderSyntaxConvertsTheClothoidsNodeAndNamesTheMissingValue) {
    Save("old.txt", "REFLINE 1 1 Curve\n"
                    "RFLHORI 1 1 1 0 0 0 10 10 0 0 0 0\n"
                    "RFLHORI 2 1 13 0 0 0 30 0 0 0 250 70.711\n"
                    "RFLVERT 1 1 1 0 5 30 5 0\n"
                    "RFLNODE 1 5 1 1 5 25\n");
    Save("today.inp", "REFLINE, 1, 1, \"Curve\"\n"
                      "RFLHORI, 1, 1, 1, 0, 0, 0, 10, 10, 0, 0, 0, 0\n"
                      "RFLHORI, 2, 1, 13, 0, 0, 0, 30, 0, 0, 0, 250, 70.711\n"
                      "RFLVERT, 1, 1, 1, 0, 5, 30, 5, 0\n"
                      "RFLNODE, 1, 5, 1, 1, 5, 25\n");
    const auto converted = vx::test::RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "a.vmd").string(),
                                               "--write", "a.inp", "--convert", "old.txt"},
                                              dir);
    const auto today = vx::test::RunBatch(
        {"--time", "2026-12-14T09:05:03", "--doc", (dir / "b.vmd").string(), "--write", "b.inp", "today.inp"}, dir);
    EXPECT_EQ(converted.exitCode, 0) << converted.out;
    EXPECT_EQ(today.exitCode, 0) << today.out;
    const std::string a = Listing("a.inp"), b = Listing("b.inp");
    ASSERT_NE(a.find("NODE"), std::string::npos) << a;
    // The same model; the written files differ only in their project and document lines.
    EXPECT_EQ(a.substr(a.find("%%% NODE")), b.substr(b.find("%%% NODE")));

    Save("short.txt", "REFLINE 1 1 Curve\nRFLHORI 1 1 1 0 0 0 10 10 0\n");
    const auto shortLine = vx::test::RunBatch({"--doc", (dir / "c.vmd").string(), "--convert", "short.txt"}, dir);
    EXPECT_EQ(shortLine.exitCode, 2);
    EXPECT_NE(shortLine.out.find("short.txt:2: RFLHORI command no. 1 is not valid .\nshort.txt:2:  Value 10 of the 12 "
                                 "the command takes is missing or is not a number."),
              std::string::npos)
        << shortLine.out;
}

// A PROJECT line that changes the codes gives the project the new codes' default sets, as
// --codes does: a new project under 105 and 202 lists the same sets either way (NS-EN 1992's
// C35/45 with fcm = fck + 8 = 43 MPa, gamma_c 1.50; steel gamma 1.10).
TEST_F(MistakesSaidAtTheirLineTest, ProjectLineGivesTheNewCodesDefaultSets) {
    std::string text = "PROJECT, 6, 105, 202, \"Curved\"\n";
    for (int listing : {101, 102, 103, 104, 111, 112, 113, 114, 121})
        text += "OUTPUT, MODEL, " + std::to_string(listing) + ", -1, -1, 0, , , , , , APPEND, \"sets.lst\"\n";
    const vx::test::BatchResult byLine = Job(text);
    ASSERT_EQ(byLine.exitCode, 0) << byLine.out;
    const std::string sets = Listing("sets.lst");
    fs::remove(dir / "sets.lst");
    const vx::test::BatchResult byCodes = Job(text, "105,202");
    ASSERT_EQ(byCodes.exitCode, 0) << byCodes.out;
    EXPECT_EQ(sets, Listing("sets.lst"));
    EXPECT_DOUBLE_EQ(NumberAfter(sets, "fck        ="), 35.0);
    EXPECT_DOUBLE_EQ(NumberAfter(sets, "fcm        ="), 35.0 + 8.0);
    EXPECT_DOUBLE_EQ(NumberAfter(sets, "gamULS  ="), 1.50);                // the concrete design set comes first
    EXPECT_NE(sets.find("gamULS  =    1.10"), std::string::npos) << sets;  // steel, NS 3472 3rd edition
    EXPECT_EQ(sets.find("gamULS  =    1.40"), std::string::npos) << sets;  // no gamma_c of NS 3473 left
    // And back: a project of 105 and 202 changed to 101 and 201 lists what --codes 101,201 gives.
    fs::remove(dir / "sets.lst");
    const vx::test::BatchResult back =
        Job("PROJECT, 6, 101, 201, \"Curved\"\n" + text.substr(text.find("OUTPUT")), "105,202");
    ASSERT_EQ(back.exitCode, 0) << back.out;
    const std::string backSets = Listing("sets.lst");
    fs::remove(dir / "sets.lst");
    const vx::test::BatchResult plain = Job(text.substr(text.find("OUTPUT")), "101,201");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    EXPECT_EQ(backSets, Listing("sets.lst"));
}

// Listing 501 of a project without MODEL lines lists model 0, the whole structure, and not nothing.
TEST_F(MistakesSaidAtTheirLineTest, ModelListingOfAProjectWithoutModelsListsModel0) {
    const vx::test::BatchResult run =
        Job(std::string(kBeam) + "OUTPUT, MODEL, 501, -1, -1, 0, , , , , , , \"models.lst\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string models = Listing("models.lst");
    EXPECT_NE(models.find("MODEL NO.       :  0\r\nModel name      :  Default All"), std::string::npos) << models;
    EXPECT_EQ(Row(models, "2      2      3").size(), 7u) << models;  // element 2 from node 2 to node 3
}

// Span 1 of a two-span beam (2 x 10 m, E I = 30000 MPa x 0.5 m4) is cast and loaded with 10 kN/m
// as a simple span; then both spans are continuous and the load creeps with phi = 2. The creep
// moment over the middle support is the continuous beam's moment of that load, q L^2 / 16 =
// 62.5 kNm, times phi / (1 + 0.85 phi) = 46.296 kNm (Trost's ageing coefficient 0.85). With 1 m
// elements and design sections every 0.1 m the program gives it within 0.1 % (the listing rounds
// to 0.01 kNm).
TEST_F(MistakesSaidAtTheirLineTest, TwoStageCreepBeamGainsTheHandCreepMoment) {
    const std::string stages = "CREEPLC, 3, 1, 20, 1, 1, 0, 2.0, 0, 0, \"Creep\"\n"
                               "CONSEQ, 1, 1, 10, 1, 0, 28, \"Span 1\"\n"
                               "CONSEQ, 2, 1, 20, 1, 28, 10000, \"Both spans\"\n"
                               "MODEL, 1,, 3, 1, 10, 1, \"Span 1\"\n"
                               "MODEL, 2,, 3, 1, 20, 1, \"Continuous\"\n"
                               "CALCGRP, 1, STATIC, 1, 1, 1, \"Span 1\"\n"
                               "CALCGRP, 3, CREEP, 3, 3, 1, \"Creep\"\n"
                               "ANALYSIS, 1, 1, 1, 0, \"Stage 1\"\n"
                               "ANALYSIS, 3, 2, 3, 0, \"Creep\"\n"
                               "ANSOLVE, 1, 1, 1\n"
                               "ANSOLVE, 3, 3, 1\n"
                               "OUTPUT, ANRES, 1, 1, 10, 11, 1, 3, 0, 0, 0, , \"creep.lst\"\n"
                               "OUTPUT, MODEL, 512, -1, -1, 0, , , , , , APPEND, \"creep.lst\"\n";
    const vx::test::BatchResult run = Job(StagedBeam(stages));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string listing = Listing("creep.lst");
    const double q = 10.0, L = 10.0, phi = 2.0;
    const double hand = q * L * L / 16.0 * phi / (1.0 + 0.85 * phi);
    // Element 10 ends and element 11 starts on the middle support: Bending L of load case 3.
    const std::vector<std::string> end10 = Row(listing, "10   1.00    3"), start11 = Row(listing, "11   0.00    3");
    ASSERT_EQ(end10.size(), 9u) << listing;
    ASSERT_EQ(start11.size(), 9u) << listing;
    EXPECT_NEAR(std::fabs(std::atof(end10[6].c_str())), hand, 1e-3 * hand);
    EXPECT_NEAR(std::fabs(std::atof(start11[6].c_str())), hand, 1e-3 * hand);
    // Stage 1 carried the load as a simple span: no moment over the support.
    const std::vector<std::string> elastic = Row(listing, "10   1.00    1");
    ASSERT_EQ(elastic.size(), 9u);
    EXPECT_NEAR(std::atof(elastic[6].c_str()), 0.0, 0.01);
    // The stages are recorded (listing 512) as the CONSEQ lines gave them.
    EXPECT_NE(listing.find("    1               Span 1     0.000    28.000"), std::string::npos) << listing;

    // The creep page writes a factor of its value mode (2) with the interval beside it: the factor
    // is taken as given, not computed from the interval with the factor as the age at loading.
    std::string valueMode = stages;
    valueMode.replace(valueMode.find("1, 0, 2.0, 0, 0"), 15, "1, 2, 2.0, 28, 10000");
    const vx::test::BatchResult byPage = Job(StagedBeam(valueMode));
    ASSERT_EQ(byPage.exitCode, 0) << byPage.out;
    const std::vector<std::string> paged = Row(Listing("creep.lst"), "10   1.00    3");
    ASSERT_EQ(paged.size(), 9u);
    EXPECT_NEAR(std::fabs(std::atof(paged[6].c_str())), hand, 1e-3 * hand);
}

// The plain beam under AASHTO LRFD 2012 (code 106) on its default sets (f'c 28 MPa, Grade 60 bars
// of 420 MPa, all factors 1): the bars carry their stress, and the design finds the strain plane a
// hand solution finds: concrete 0.85 f'c by the parabola to 2 per mille and flat to 3, bars
// elastic with Es = 200000 MPa, N = 0 and M = 300 kNm, solved by Newton's method on the top strain
// and the curvature. The listing gives the stresses to 0.1 MPa.
TEST_F(MistakesSaidAtTheirLineTest, BeamUnderAashtoDesignsToTheHandStrainPlane) {
    const vx::test::BatchResult run = Job(PlainBeamDesign(kNoShear), "106,202");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> uls = Row(Listing("nm.lst"), "0         1     1     Value");
    ASSERT_GE(uls.size(), 6u) << Listing("nm.lst");

    const double b = 400, h = 800, fcd = 0.85 * 28, ec2 = 2e-3, Es = 200000;
    const double pi = 3.14159265358979;
    const double As[2] = {4 * pi * 12.5 * 12.5, 2 * pi * 6 * 6}, d[2] = {800 - 50 - 12.5, 50 + 6};  // mm², mm
    // N (N) and M (Nmm, about mid-height, tension below positive) of the plane eps(y) = e + k y, y
    // from the top down.
    const auto forces = [&](double e, double k, double* N, double* M) {
        *N = *M = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * h / n, eps = e + k * y;
            if (eps >= 0) continue;
            const double s = -eps < ec2 ? -fcd * (1 - std::pow(1 + eps / ec2, 2)) : -fcd;
            *N += s * b * h / n;
            *M += s * b * h / n * (y - h / 2);
        }
        for (int j = 0; j < 2; ++j) {
            const double s = Es * (e + k * d[j]);
            *N += s * As[j];
            *M += s * As[j] * (d[j] - h / 2);
        }
    };
    double e = -0.5e-3, k = 2e-6;
    for (int it = 0; it < 50; ++it) {
        double N, M, Ne, Me, Nk, Mk;
        forces(e, k, &N, &M);
        forces(e + 1e-9, k, &Ne, &Me);
        forces(e, k + 1e-12, &Nk, &Mk);
        const double a = (Ne - N) / 1e-9, c = (Me - M) / 1e-9, bb = (Nk - N) / 1e-12, dd = (Mk - M) / 1e-12;
        const double rN = -N, rM = 300e6 - M, det = a * dd - bb * c;
        e += (rN * dd - rM * bb) / det;
        k += (a * rM - c * rN) / det;
    }
    const double concrete = fcd * (1 - std::pow(1 + e / ec2, 2)), steel = Es * (e + k * d[0]);  // 9.79, 229.54
    EXPECT_NEAR(std::fabs(std::atof(uls[4].c_str())), concrete, 0.06);
    EXPECT_NEAR(std::atof(uls[5].c_str()), steel, 0.06);
}

// A curved steel girder of 30 + 45 + 30 m on a 250 m arc between clothoids, with a crest curve,
// on two concrete piers of 12 m (column lines) and short abutment columns hinged under the deck,
// 10 t at each deck node 1 to 21, in a transverse (Y) earthquake of a spectrum of accelerations
// given by points. Each mode's base shear, the Y shears at the feet of all four columns, is the
// hand one: the spectral acceleration at the mode's frequency (log-log between the points) times
// the mode's effective mass (sum m phi_Y)^2 / sum m (phi_X^2 + phi_Y^2 + phi_Z^2), from the mode
// shapes the run lists (their 0.1 mm of 1000 keep it within 0.5 %); the load case of all modes
// combines each foot's shear as the root of the sum of the squares of the modes'. Its reactions'
// table and its sums say that a dynamic load case has none, and where its forces are.
const char* const kCurvedBridge =
    "*** Curved steel girder, 30 + 45 + 30 m on R = 250 m, piers 12 m\n"
    "R = 250\n"
    "LCL = 20\n"
    "A = sqrt(R*LCL)\n"
    "REFLINE, 1, 1, \"Deck\"\n"
    "RFLHORI, 1, 1, 1, 0, 0, 0, 10, 10, 0\n"
    "RFLHORI, 2, 1, 13, 0, 0, 0, 10+LCL, 0, 0, 0, R, A\n"
    "RFLHORI, 3, 1, 12, 0, 0, 0, 105-LCL, 0, 0, R\n"
    "RFLHORI, 4, 1, 13, 0, 0, 0, 105, 0, 0, R, 0, A\n"
    "RFLVERT, 1, 1, 5, 0, 10, 52.5, 11.05, -2000\n"
    "RFLVERT, 2, 1, 5, 52.5, 11.05, 105, 10, 0\n"
    "REFLINE, 2, 2, \"Pier 1\"\n"
    "RFLCOLUM, 2, 1, 1, 30, 0, 0, 0, -1.5\n"
    "REFLINE, 3, 2, \"Pier 2\"\n"
    "RFLCOLUM, 3, 1, 1, 75, 0, 0, 0, -1.5\n"
    "! Girder: A 0.06 m2, I 0.05 / 0.01 m4 (steel, E 210000 MPa); piers: circle D = 1.5 m, E 30000 MPa\n"
    "REFLINE, 0, 1, \"Sections\"\n"
    "SECTINS, 1, 1, 210000, 0.3, 0.06, 0.05, 0.01, 0.02, \"Girder\"\n"
    "SECTINS, 2, 1, 30000, 0.2, 1.767, 0.2485, 0.2485, 0.497, \"Pier\"\n"
    "RFLNODE, 1, 22, 1, 1, 0, 105\n";
const char* const kCurvedBridgeQuake = "REFLINE, 4, 2, \"Abutment 1\"\n"
                                       "RFLCOLUM, 4, 1, 1, 0, 0, 0, 0, 8\n"
                                       "REFLINE, 5, 2, \"Abutment 2\"\n"
                                       "RFLCOLUM, 5, 1, 1, 105, 0, 0, 0, 8\n"
                                       "RFLNODE, 101, 104, 1, 2, -1.5, 7.5\n"
                                       "RFLNODE, 201, 204, 1, 3, -1.5, 7.5\n"
                                       "RFLNODE, 301, 301, 1, 4, 8, 8\n"
                                       "RFLNODE, 401, 401, 1, 5, 8, 8\n"
                                       "ELEM, 1, 21, 1, 1, 2, 1\n"
                                       "ELEM, 101, 103, 1, 101, 102, 1\n"
                                       "ELEM, 104, 104, 1, 104, 7, 1\n"
                                       "ELEM, 201, 203, 1, 201, 202, 1\n"
                                       "ELEM, 204, 204, 1, 204, 16, 1\n"
                                       "ELEM, 301, 301, 1, 301, 1, 1\n"
                                       "ELEM, 401, 401, 1, 401, 22, 1\n"
                                       "ELSPINS, 1, 21, 1, 1, 0, 4\n"
                                       "ELSPINS, 101, 104, 1, 2, 0, 4\n"
                                       "ELSPINS, 201, 204, 1, 2, 0, 4\n"
                                       "ELSPINS, 301, 401, 100, 2, 0, 4\n"
                                       "! The abutment bearings turn freely about their horizontal axes\n"
                                       "JOINT, 301, 401, 100, 0, 101\n"
                                       "DESGINS, 1, 21, 1, 0, 1, 0.5\n"
                                       "DESGINS, 101, 104, 1, 0, 1, 1\n"
                                       "DESGINS, 201, 204, 1, 0, 1, 1\n"
                                       "DESGINS, 301, 401, 100, 0, 1, 1\n"
                                       "BOUNDINS, 101, 201, 100, 1, 1, 1, 1, 1, 1\n"
                                       "BOUNDINS, 301, 401, 100, 1, 1, 1, 1, 1, 1\n"
                                       "MASS, 1, 21, 1, 4, 0, 10, 0\n"
                                       "SOLVE, EIGEN, 6\n"
                                       "EQSPEC, 1, 1, 1, 5, 0, \"Site\"\n"
                                       "EQSPECPT, 1, 1, 0, 0.1, 0.5\n"
                                       "EQSPECPT, 1, 1, 1, 1, 2.5\n"
                                       "EQSPECPT, 1, 1, 2, 10, 2.5\n"
                                       "EQSPECPT, 1, 1, 3, 50, 1.0\n"
                                       "EARTHQUA, 10, 1, 6, 1, 1, 0, 1, 0, 5, \"Transverse\"\n"
                                       "EARTHQUA, 11, 1, 1, 1, 1, 0, 1, 0, 5, \"Mode 1\"\n"
                                       "EARTHQUA, 12, 2, 2, 1, 1, 0, 1, 0, 5, \"Mode 2\"\n"
                                       "EARTHQUA, 13, 3, 3, 1, 1, 0, 1, 0, 5, \"Mode 3\"\n"
                                       "EARTHQUA, 14, 4, 4, 1, 1, 0, 1, 0, 5, \"Mode 4\"\n"
                                       "EARTHQUA, 15, 5, 5, 1, 1, 0, 1, 0, 5, \"Mode 5\"\n"
                                       "EARTHQUA, 16, 6, 6, 1, 1, 0, 1, 0, 5, \"Mode 6\"\n"
                                       "SOLVE, EQUAKE\n"
                                       "OUTPUT, MODEL, 505, -1, -1, 0, , , , , , , \"q.lst\"\n"
                                       "OUTPUT, MODEL, 722, -1, -1, 0, , , , , , APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 4, 1, 0, 1, 1, 22, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 4, 1, 0, 2, 1, 22, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 4, 1, 0, 3, 1, 22, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 4, 1, 0, 4, 1, 22, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 4, 1, 0, 5, 1, 22, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 4, 1, 0, 6, 1, 22, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 1, 1, 101, 401, 10, 16, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 2, 1, 1, 999, 10, 10, 0, 0, 0, APPEND, \"q.lst\"\n"
                                       "OUTPUT, ANRES, 3, 1, 1, 999, 10, 10, 0, 0, 0, APPEND, \"q.lst\"\n";

TEST_F(MistakesSaidAtTheirLineTest, CurvedBridgeEarthquakeBaseShearIsTheHandOne) {
    const vx::test::BatchResult run = Job(std::string(kCurvedBridge) + kCurvedBridgeQuake);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string listing = Listing("q.lst");
    constexpr int kModes = 6;
    const int bases[] = {101, 201, 301, 401};
    // The spectrum's points (Hz, m/s2), the ground acceleration 1 m/s2 and a normalization of 1.
    const double points[][2] = {{0.1, 0.5}, {1, 2.5}, {10, 2.5}, {50, 1.0}};
    const auto spectral = [&](double f) -> double {
        for (int i = 0; i < 3; ++i) {
            const double x0 = points[i][0], x1 = points[i + 1][0];
            if (f < x0 || f > x1) continue;
            const double t = std::log10(f / x0) / std::log10(x1 / x0);
            return std::pow(10.0, std::log10(points[i][1]) + t * std::log10(points[i + 1][1] / points[i][1]));
        }
        return NAN;
    };
    // Shear N of a column foot (x/L 0) of load case lc: a vertical column's N axis is minus global Y.
    const auto footShear = [&](int element, int lc) -> double {
        const std::vector<std::string> row =
            Row(listing, std::to_string(element) + "   0.00   " + std::to_string(lc) + " ");
        EXPECT_EQ(row.size(), 9u) << element << " " << lc;
        return row.size() == 9 ? -std::atof(row[5].c_str()) : NAN;
    };
    double handSquares = 0.0;
    for (int m = 1; m <= kModes; ++m) {
        SCOPED_TRACE(m);
        const std::vector<std::string> mode = Row(listing, std::to_string(m) + "    ");
        ASSERT_GE(mode.size(), 4u);
        const double f = std::atof(mode[1].c_str());
        // The mode's shape, in the listing of eigenmode m.
        const size_t at = listing.find("Eigenmode: " + std::to_string(m) + " ");
        ASSERT_NE(at, std::string::npos);
        const std::string shape = listing.substr(at, listing.find("\r\n\r\n", at) - at);
        double L = 0.0, generalised = 0.0;
        for (int node = 1; node <= 21; ++node) {
            const std::vector<std::string> u = Row(shape, std::to_string(node) + " ");
            ASSERT_EQ(u.size(), 7u) << node;
            const double ux = std::atof(u[1].c_str()), uy = std::atof(u[2].c_str()), uz = std::atof(u[3].c_str());
            L += 10.0 * uy;
            generalised += 10.0 * (ux * ux + uy * uy + uz * uz);
        }
        const double hand = spectral(f) * L * L / generalised;  // kN
        double shear = 0.0;
        for (int e : bases) shear += footShear(e, 10 + m);
        EXPECT_NEAR(std::fabs(shear), hand, 5e-3 * hand + 0.05) << "mode at " << f << " Hz";
        handSquares += hand * hand;
    }
    // The modes and the whole transverse shear (about 325 kN) lie within the points: no warning,
    // and the combined foot shears are the modes' combined.
    EXPECT_GT(std::sqrt(handSquares), 300.0);
    for (int e : bases) {
        double squares = 0.0;
        for (int m = 1; m <= kModes; ++m) squares += std::pow(footShear(e, 10 + m), 2);
        EXPECT_NEAR(std::fabs(footShear(e, 10)), std::sqrt(squares), 0.02) << e;
    }
    const std::string note = "   10   a dynamic load case (earthquake): its analysis gives no support reactions; its "
                             "forces at the supports are the section forces of the elements there (ANRES item 1)";
    const size_t reactions = listing.find(note);
    ASSERT_NE(reactions, std::string::npos) << listing;
    EXPECT_NE(listing.find(note, reactions + 1), std::string::npos) << "the sums say it too";
    EXPECT_EQ(listing.find("Sum reaction forces"), std::string::npos);
}

}  // namespace
