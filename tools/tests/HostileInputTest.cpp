// Hostile and faulty input through vexa-batch, as a user or a script feeds it: values that would
// store a non-finite number, names that would not read back, refused lines that must change
// nothing, deletes that would leave elements dangling, work out of proportion to the model, and
// files under faults. Every case ends with the model written by --write reading back into a new
// project silently, to the same text.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using RunResult = vx::test::BatchResult;
using vx::test::RunBatch;
const auto& ReadAll = vx::test::ReadWholeFile;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether a listing prints "inf" or "nan" (any case, signed or not) as a field of its own rather
// than inside a word.
bool PrintsNoNumber(const std::string& text) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string word = text.substr(i, 3);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word != "inf" && word != "nan") continue;
        if ((i == 0 || !letter(text[i - 1])) && (i + 3 == text.size() || !letter(text[i + 3]))) return true;
    }
    return false;
}

class HostileInputTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-hostile-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Runs `input` writing the model, then reads the written model into a new project writing it
    // again: the second run must be silent and give the same text.
    RunResult RunAndReadBack(const fs::path& input, const std::string& tag) {
        const fs::path first = dir / (tag + "-first.inp"), second = dir / (tag + "-second.inp");
        RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / (tag + "-a.vmd")).string(), "--write",
                                first.string(), input.string()},
                               dir);
        const RunResult back = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / (tag + "-b.vmd")).string(),
                                         "--write", second.string(), first.string()},
                                        dir);
        EXPECT_EQ(back.out, "") << "reading the written model back";
        EXPECT_LE(back.exitCode, 1) << back.err;
        EXPECT_FALSE(ReadAll(first).empty());
        EXPECT_EQ(ReadAll(first), ReadAll(second));
        return r;
    }
};

// A simple beam of ten elements on which the cases put their loads and lines.
const char* const kBeam =
    "REFLINE, 0, 1, \"Beam sections\"\n"
    "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
    "NODE, 1, 11, 1, 0, 0, 0, 1\n"
    "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
    "BOUNDINS, 11, 0, 0, 0, 1, 1, 1, 0, 0\n"
    "ELEM, 1, 10, 1, 1, 2, 1\n"
    "ELSPINS, 1, 10, 1, 1, 0, 4\n"
    "DESGINS, 1, 10, 1, 0, 1, 0.5\n";

// A name with a NUL inside: a std::string of the whole array, past the NUL.
constexpr char kNulName[] = "LOAD, 1, 1, 10, 1, 3, 3, -1, 0, 0, 0, \"a\0b\"\n";

// A rectangle on reference line 0 at station 4 for an element, and the design of its section for
// the forces given to it.
const char* const kDesignHead =
    "NODE, 1, 2, 1, 0, 0, 0, 1\nELEM, 1, 1, 1, 1, 2, 1\nXSECT, 0, 4, 11, CONCR, 1, 1, 1, \"R\"\n";
const char* const kDesignRun =
    "DCSETUP, 6, BYRFL, 1\nDCSECT, 6, 0, , 4, 4\nDCCOMB, 6, ALL\nDCOPT, 6, CONCR, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"
    "DCSOLVE, 6\n";

// A road whose first vertical curve has a radius of 1E300, with five nodes on it.
const char* const kRoadOfNodes =
    "REFLINE, 1, 1, \"Road\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
    "RFLVERT, 1, 1, 5, 0, 10, 50, 11, 1E300\nRFLVERT, 2, 1, 5, 50, 11, 100, 5, 0\nRFLNODE, 1, 5, 1, 1, 0, 100\n";

// Each case: its lines after the beam (or alone), the exit code, a text of its message, and a text
// the written model must not hold (what a refused line would have stored).
struct Case {
    const char* what;
    bool onBeam;
    std::string lines;
    int exitCode;
    const char* message;
    const char* notWritten;
};

TEST_F(HostileInputTest, BadInputIsRefusedAndTheModelReadsBack) {
    const std::vector<Case> cases = {
        {"a load so large its sums overflow", true,
         "LOAD, 1, 1, 10, 1, 3, 3, 1E307, 0, 0, 0, \"Huge\"\nLOAD, 1, 1, 10, 1, 3, 3, 1E307\nSOLVE, STATIC\n", 2,
         "Load case no. 1", nullptr},
        {"combination factors whose sums overflow", true,
         "LOAD, 1, 1, 10, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\nORDCOMB, 10, ULS, LC, 1, 1E307, 1, 1E307, \"Huge\"\n"
         "SOLVE, STATIC\nCALCCOMB, 1\n",
         2, "Load combination number 10", nullptr},
        // Combination 0 would make a document that does not open, and no save would succeed.
        {"a combination numbered 0", false, "ORDCOMB, 0, 1, 1, 0, 0.0, \"Zero\"\n", 2,
         "is not a valid value for parameter number 1", "\"Zero\""},
        {"a combination numbered .1, cut to 0", false, "ORDCOMB, .1, 1, 1, 0, 0.0, \"Tenth\"\n", 2,
         "is not a valid value for parameter number 1", "\"Tenth\""},
        {"a concrete of negative strength", false, "MCONCR, 2, -45, 2400, , , , , , , , , , , \"Bad\"\n", 2,
         "is not a valid value for parameter number 2", "\"Bad\""},
        {"a steel strength that overflows in kPa", false, "MSTEEL, 3, 1E307, , , , , , , , , \"Bad\"\n", 2,
         "is not a valid value for parameter number 2", "\"Bad\""},
        {"an element whose length is infinite", false,
         "NODE, 1, 1, 1, -1E308, 0, 0\nNODE, 2, 2, 1, 1E308, 0, 0\nELEM, 1, 1, 1, 1, 2, 1\n", 2,
         "Value is not a finite number: length of element 1!", "ELEM,"},
        {"a whole number beyond the int range", false, "DPSECT, 2, 2, 22147483648, , , , , , , , , , , \"Bad\"\n", 2,
         "A whole number is out of range in position 3!", "\"Bad\""},
        {"a NUL inside a quoted name", true, std::string(kNulName, sizeof(kNulName) - 1), 2,
         "Name holds a control character!", "LOAD,"},
        {"a UTF-8 name cut at its field", true,
         "LOAD, 1, 1, 10, 1, 3, 3, -1, 0, 0, 0, \"Brua over Storelvane ved Sæbø\"\n", 0, "", "\xC3\x83"},
        {"a mode count beyond the equations", true, "SOLVE, EIGEN, 1000000\n", 2, "exceeds the number of equations",
         nullptr},
        {"deleting every node that elements use", true, "DELETE, NODE, ALL, ALL\n", 2,
         "Can not delete node already connected to element number 1!", nullptr},
        {"a model modification of a missing node", true,
         "MODEL, 1, -1, 3, 1, 10, 1, \"M\"\nMODMODIF, 1, 1, 99, 99, 1, 1\n", 2, "Node number 99 is not defined!",
         "MODMODIF,"},
        {"a mass of no type on no element", true, "MASS, 0\n", 2, "is not a valid mass type", "MASS,"},
        {"reference line 0 made anew under its key sections", true, "REFLINE, 0, 1, \"Again\"\n", 2,
         "Reference line number 0 holds key sections", "\"Again\""},
        // A document's reader takes load cases from 1: a dynamic wind load case 0 was saved in a
        // document that did not open.
        {"a dynamic wind load case numbered 0", false, "DYNWIND, 0, 1, 4, 3, 25.0, 90.0, 0.05, 0.008\n", 2,
         "Load case number must be greater than 0!", "DYNWIND,"},
        {"an earthquake on a load case of external results", true,
         "DISPL, 1, 5, 1, 0.001, 0, 0, 0, 0, 0, \"Measured\"\nEARTHQUA, 5, 1, 1, 0, 1, 0, 0\n", 2,
         "conflict with existing load case", "EARTHQUA,"},
        // Parameter sets keep the values of the code they were made under; the written model
        // switches to that code around each set the project's code would read otherwise.
        {"sets made under three concrete codes", false,
         "PROJECT, 0, 105, 201, \"P\"\nMCONCR, 2, 35, 0, 2400, , , , , \"C35\"\nDPREINF, 2, 0.8, 1.2\n"
         "PROJECT, 0, 103, 201, \"P\"\n",
         0, "", nullptr},
        {"a chained segment that would be its line's first", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 12, 0, 0, 10, 1, 0, -50, -1, 0, 25\n", 2,
         "Errors found in segment values!", "RFLHORI,"},
        {"a chained clothoid whose start is carried past its end", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\nRFLHORI, 2, 1, 13, 40, 0, 0, 50, 0, 0, 0, 500, "
         "100\n",
         2, "Zero or negative segment length.", "RFLHORI, 2,"},
        {"a segment that would carry the next one's start past its end", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\nRFLHORI, 2, 1, 13, 100, 100, 0, 150, 0, 0, 0, "
         "500, 100\n"
         "RFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\n",
         2, "Zero or negative segment length.", "200.000"},
        {"a node moved so far that its element's length is infinite", true, "NODE, 1, 1, 1, -1E308, 0, 0\n", 2,
         "Value is not a finite number: length of element 1!", "NODE, 1, 1, 1, -1"},
        // Only the first spectrum of a number takes value lines; the second reads back as made.
        {"a wind spectrum given twice", false,
         "WINDSPEC, 1, 1, 0, 1, \"A\"\nWINDSPEC, 1, 1, 0, 1, \"B\"\nWINDLEN, 1, 150, 50, 20\n", 0, "", nullptr},
        {"a structural steel with its Ey", false,
         "MSTEEL, 3, 355, 210000, 7850, 510, 12, 1.2e-5, 0.3, 210000, 195000, \"S\"\n", 0, "", "195000000"},
        {"a reinforcement group no REAS line reached", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\nMREINF, 1, 500, 200000, 10, \"B500NC\"\n"
         "RETYP, 57, 3, 1005.3, 1, 16, 200\nXSECT, 1, 12.5, 11, CONCR, 1, 1, 1, \"Beam\"\nDIM, 1, 12.5, 400, 1000\n"
         "RE, 1, 12.5, 1, 1, 2, 50, 50, 40, 40, 400, 1, 1.5708, 1, \"Top\"\n"
         "RE, 1, 12.5, 2, 2, 2, 45, 45, 40, 40, 400, 2, 0, 0, \"Bottom\"\nREAS, 1, 12.5, 1, 1, 1,, 57, 0\n",
         0, "", "REAS, 1, 12.500, 2,"},
        // Nodes the line no longer places keep their coordinates (their elements keep them) and are
        // written by those.
        {"a reference line made anew under its nodes", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\nRFLNODE, 1, 5, 1, 1, 0, 40\n"
         "ELEM, 1, 4, 1, 1, 2, 1\nREFLINE, 1, 1, \"Again\"\n",
         0, "", "RFLNODE"},
        {"a key section made so that its line cannot interpolate", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\nRFLVERT, 1, 1, 5, 0, 10, 40, 10, 0\n"
         "MCONCR, 2, 45, 2400, , , , , , , , 0.2, 36000, \"B45\"\n"
         "XSECT, 1, 0, 11, CONCR, 2, 1, 1, \"Box\"\nDIM, 1, 0, 5000, 2000, 450, 450, 300, 250\n"
         "XSECT, 1, 40, 11, CONCR, 2, 1, 1, \"Box\"\nDIM, 1, 40, 5000, 2000, 450, 450, 300, 250\n"
         "RFLNODE, 1, 5, 1, 1, 0, 40\nELEM, 1, 4, 1, 1, 2, 1\nDIM, 1, 40, 5000, 2000\n",
         0, "", "RFLNODE, 2,"},
        // The station warning of a key section beyond its line's end hid the refusal of its
        // undefined concrete: the section was kept, and refused when the written model was read.
        {"a key section beyond its line naming an undefined concrete", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 30, 30, 0\nXSECT, 1, 40, 11, CONCR, 2, 1, 1, \"Box\"\n", 2,
         "Concrete number 2 is not defined!", "XSECT"},
        // Nodes along a line are numbered as NODE numbers them, and a walk is bounded before its
        // first node: node 0 was made and written, and refused on reading; two billion numbers ran
        // out of memory.
        {"nodes along a line numbered from 0", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\nRFLNODE, 0, 4, 1, 1, 0, 40\n", 2,
         "Node number must be greater than 0!", "RFLNODE"},
        {"nodes along a line walking down past 1", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\nRFLNODE, 3, -1, -1, 1, 0, 40\n", 2,
         "Node number must be greater than 0!", "RFLNODE"},
        {"two billion nodes along a line", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\nRFLNODE, 1, 2000000000, 1, 1, 0, 40\n", 2,
         "Range covers too many numbers, at most 1000000!", "RFLNODE"},
        // A tendon group of a placement TE cannot write back was made, and its TEAS line was
        // written without it.
        {"a tendon group of no placement TE knows", false,
         "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, 1200, 600\nTE, 0, 4, 4, 4\n"
         "TEAS, 0, 4, 4, 1, 1, 5.5, 50, 2, 1200, 300\n",
         2, "Not valid prestress group type", "TEAS"},
        // A column line's geometry is the points RFLCOLUM makes from its base line (here a line
        // with no geometry yet): segments or points given besides were kept, and the written
        // model, whose column line follows the segments, was refused on reading.
        {"segments and a point on a column line", false,
         "REFLINE, 2, 2, \"C\"\nREFLINE, 3, 2, \"Base\"\nRFLCOLUM, 2, 3, 1\n"
         "RFLHORI, 1, 2, 1, 0, 0, 0, 40, 40, 0\nRFLVERT, 1, 2, 5, 0, 10, 40, 10, 0\nRFLCOORD, 1, 2, 0, 0, 0\n",
         2, "Reference line number 2 is a column line: RFLCOLUM makes its geometry!", "RFLHORI"},
        // A given corner must be a point of the outline: one that is not was dropped, and the
        // sub-area was written with corners it could not find.
        {"a sub-area corner off its outline", false,
         "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, 350, 600\nSUBAR, 0, 4, 1, 0, 9, 2, 3, 4, 1, 2, 3, 4, 5\n", 2,
         "Corner A of the sub-area, point 9, is not a point of its outline!", "SUBAR"},
        // The sub-area line of NS-EN 1992-1-1 read under the default code leaves the area without
        // its outline: the section cannot be designed, which the run must not call clean.
        {"a design whose section cannot be made", false,
         "NODE, 1, 2, 1, 0, 0, 0, 1\nELEM, 1, 1, 1, 1, 2, 1\nXSECT, 0, 4, 11, CONCR, 1, 1, 1, \"R\"\n"
         "DIM, 0, 4, 350, 600\nRE, 0, 4, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Bottom\"\n"
         "REAS, 0, 4, 1, 1, 1, , 17, 1\nSUBAR, 0, 4, 1, 0,,,,,, 1, 2, 3, 4, 5\nSHEAR, 0, 4, 1, 2, 1\n"
         "SECTFORCE, 1, ULS, 4, , 0, 150, 0, 0, 250, 0\nDCSETUP, 6, BYRFL, 1\nDCSECT, 6, 0, , 4, 4\n"
         "DCCOMB, 6, ALL\nDCOPT, 6, CONCR, 1, 0, 0, 0, 1, 0, 0, 0, 1\nDCSOLVE, 6\n",
         2, "The design calculation of setup 6 gave 1 error(s) and 0 warning(s)", nullptr},
        // Twenty steps of 0.05 end at x/L 1.0000000000000002: written so, the line was refused on
        // reading.
        {"design sections walked to just past x/L 1", true, "DESGINS, 1, 1, 1, 0, 1, 0.05\n", 0, "",
         "1.0000000000000002"},
        {"design sections of 0.05 to x/L 1 on a new element", false,
         "NODE\nNODE, 2, 2\nELEM\nDESGINS, 1,,, 0, 1, 0.05\n", 0, "", "1.0000000000000002"},
        // With a step each element gets its own reference node: nodes 3503, 7003, ... that do not
        // exist were stored and written.
        {"element springs whose reference node steps past the nodes", true, "ELSPINS, 1, 8, 1, 1, 0, 1, 3, 3500\n", 2,
         "Specified node 3 does not exist!", "3503"},
        // The column line stood at the axis's first station; written, its line named the moved axis
        // and was refused on reading.
        {"an axis moved from under the column line made at it", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\nRFLVERT, 1, 1, 5, 0, 10, 40, 10, 0\n"
         "REFLINE, 5, 2, \"C\"\nRFLAXIS, 2\nRFLCOLUM, 5, 1, 4, 2\nRFLAXIS, 2, 1, 450\n",
         2, "RFLAXIS: axis 2 of reference line 1 carries column line 5: it cannot move.", "450"},
        {"a column line made at an axis that was moved first", false,
         "REFLINE, 1, 1, \"L\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 1000, 1000, 0\nRFLVERT, 1, 1, 5, 0, 10, 1000, 10, 0\n"
         "REFLINE, 5, 2, \"C\"\nRFLAXIS, 2\nRFLAXIS, 2, 1, 450\nRFLCOLUM, 5, 1, 4, 2\n",
         0, "", nullptr},
        {"a column line at an axis past its line's end", false,
         "REFLINE, 1, 1, \"L\"\nREFLINE, 5, 2, \"C\"\nRFLAXIS, 2\nRFLAXIS, 2, 1, 450\nRFLCOLUM, 5, 1, 4, 2\n", 2,
         "Not able to calculate reference line coordinates at axis...!", "RFLCOLUM"},
        // Dimensions that make no section were taken and designed with placeholder results.
        {"a rectangle of no height", false, "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, 300, 0\n", 2,
         "DIM: section type 11: d2 = 0 mm is not a length above 0", "DIM"},
        {"a rectangle of negative width", false, "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, -300, 500\n", 2,
         "DIM: section type 11: d1 = -300 mm is not a length above 0", "DIM"},
        {"a rectangle of 1e300 mm", false, "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, 1e300, 500\n", 2,
         "d1 = 1e+300 mm is not a length above 0 and at most 1000000 mm.", "DIM"},
        {"a rectangle whose hole is negative", false, "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, 300, 500, -50\n", 2,
         "DIM: section type 11: d3 = -50 mm is not a length of 0 and at most 1000000 mm.", "DIM"},
        // Covers are measured into the concrete: bars 500 mm outside it were designed as if inside.
        {"bars laid outside the concrete", false,
         "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, 350, 600\nRE, 0, 4, 1, 2, 2, -500, 40, 40, 40, 500, 1, 0, 1\n", 2,
         "RE: the cover -500 mm of group 1 lays its bars outside the concrete.", "RE,"},
        // A design that converged for no force set said "0 errors" while only a listing said "No
        // Convergence!".
        {"a design that converges for no force set", false,
         std::string(kDesignHead) +
             "DIM, 0, 4, 350, 600\nRE, 0, 4, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Bottom\"\n" +
             "REAS, 0, 4, 1, 1, 1, , 17, 1\nSECTFORCE, 1, ULS, 4, , 1E6, 0, 0, 0, 0, 0\n" + kDesignRun,
         2, "The design of the cross section of reference line 0 at station 4.000 failed: it converged for none",
         nullptr},
        // Bars laid outside a general section's outline were designed as if inside.
        {"bars outside a general section", false,
         "NODE, 1, 2, 1, 0, 0, 0, 1\nELEM, 1, 1, 1, 1, 2, 1\nXSECT, 0, 4, 13, CONCR, 1, 1, 1, \"G\"\n"
         "PT, 0, 4, 1, 0, 0, 0\nPT, 0, 4, 2, 0, 350, 0\nPT, 0, 4, 3, 0, 350, 600\nPT, 0, 4, 4, 0, 0, 600\n"
         "RE, 0, 4, 1, 1, 2, -500, -500, 40, 40, 500, 1, 0, 1, \"Bottom\"\nREAS, 0, 4, 1, 1, 1, , 17, 1\n"
         "SECTFORCE, 1, ULS, 4, , 0, 150, 0, 0, 250, 0\n" +
             std::string(kDesignRun),
         2, "of reinforcement group 1 lies outside the concrete", nullptr},
        // A step too small to move x/L laid every section at one x/L, which the writer then divided by.
        {"design sections by a step that does not move x/L", true, "DESGINS, 1, 1, 1, 0.5, 0.5000000000000001, 1E-17\n",
         2, "is no walk of design sections", "0.5000000000000001"},
        // A finite radius whose square is not: the nodes on the line stood at NaN, and the save
        // wrote a document its reader refused.
        {"a vertical curve of radius 1e300 over a row of nodes", false, kRoadOfNodes, 2,
         "the radius lies beyond 1e9 m, the largest radius of a vertical curve", "RFLVERT, 1,"},
        // The modulus was taken, and --write overflowed turning it into a whole number.
        {"a concrete modulus of 3.61e66", false, "MCONCR, 2, 45, 2400, , , , , , , , 0.2, 3.61E66, \"B45\"\n", 2,
         "3.61e+66 is not a valid value for parameter number 12: it must be above 0 and at most 10000000", "\"B45\""},
        // The base model would read as 0, the whole structure, and not be written back as typed.
        {"a base model beyond the whole numbers", false, "MODEL, 1, 2147483648, 2, -2\n", 2,
         "A whole number is out of range in position 2!", "MODEL,"},
        {"design forces of 1e308", false,
         "XSECT, 0, 4, 11, CONCR, 1, 1, 1\nDIM, 0, 4, 300, 500\nSECTFORCE, 1, ULS, 4, , -1E308, 1E308, 0, 0, 0, 0\n", 2,
         "SECTFORCE: force 1 = -1e+308 is not a finite force of at most 1e+12 in size.", "SECTFORCE"},
    };
    // A PROJECT line that changes the concrete code over a new project's default sets.
    std::vector<Case> all = cases;
    for (int code = 102; code <= 106; ++code)
        all.push_back({"the concrete code changed over the default sets", false,
                       "PROJECT, 0, " + std::to_string(code) + ", 201, \"P\"\n", 0, "", nullptr});
    int k = 0;
    for (const Case& c : all) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.lines.substr(0, 60));
        const fs::path input = Write("case" + std::to_string(k) + ".inp", (c.onBeam ? std::string(kBeam) : "") + c.lines);
        const RunResult r = RunAndReadBack(input, "case" + std::to_string(k));
        ++k;
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_TRUE(Has(r.out, c.message)) << r.out;
        EXPECT_FALSE(Has(r.out, "Status: Completed") && c.exitCode == 2 && Has(c.lines, "SOLVE, STATIC")) << r.out;
        // No listing prints a number that is none ("inf", "-nan" as a field, not in a word).
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".lst") continue;
            const std::string listing = ReadAll(entry.path());
            EXPECT_FALSE(PrintsNoNumber(listing)) << entry.path() << "\n" << listing;
        }
        if (c.notWritten) {
            const std::string written = ReadAll(dir / ("case" + std::to_string(k - 1) + "-first.inp"));
            EXPECT_FALSE(Has(written, c.notWritten)) << written;
        }
    }
}

// What a run saves opens again: a value refused at its line leaves nothing that the document's
// reader would refuse (the radius of 1E300 saved five "nan" elevations).
TEST_F(HostileInputTest, WhatARunSavesOpensAgain) {
    const struct {
        const char* what;
        std::string lines;
    } rows[] = {
        {"a vertical curve of radius 1e300", kRoadOfNodes},
        {"a concrete modulus of 3.61e66", "MCONCR, 2, 45, 2400, , , , , , , , 0.2, 3.61E66, \"B45\"\n"},
        {"design sections placed twice", std::string(kBeam) + "DESGINS, 1, 10, 1, 0, 1, 0.25\n"},
    };
    int k = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string n = std::to_string(k++);
        const fs::path input = Write("save" + n + ".inp", row.lines);
        const RunResult saved = RunBatch({"--doc", (dir / ("s" + n + ".vmd")).string(), "--save",
                                          (dir / ("s" + n + ".vmd")).string(), input.string()},
                                         dir);
        EXPECT_LE(saved.exitCode, 2) << saved.out << saved.err;
        EXPECT_FALSE(Has(ReadAll(dir / ("s" + n + ".vmd")), "nan"));
        const RunResult opened =
            RunBatch({"--doc", (dir / ("o" + n + ".vmd")).string(), "--open", (dir / ("s" + n + ".vmd")).string(),
                      "--write", (dir / ("o" + n + ".inp")).string()},
                     dir);
        EXPECT_EQ(opened.exitCode, 0) << opened.err;
    }
}

// A result table with no body is refused at its line, not written as an empty file: 42 is no item
// at all; the tables that are built still write.
TEST_F(HostileInputTest, ResultTablesWithoutABodyAreRefused) {
    struct Row {
        int item;
        const char* says;
    };
    const Row rows[] = {{42, "'OUTPUT, ANRES, 42' is not a listing number of the system!"},
                        {-1, "'OUTPUT, ANRES, -1' is not a listing number of the system!"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        const std::string table = "t" + std::to_string(row.item) + ".lst";
        const fs::path input =
            Write("table.inp", std::string(kBeam) + "LOAD, 1, 1, 10, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\nSOLVE, STATIC\n" +
                                   "OUTPUT, ANRES, " + std::to_string(row.item) + ", 1, -1, 0, 1, 1, 0, 0, 0, 0, \"" +
                                   table + "\"\nOUTPUT, ANRES, 0, 1, -1, 0, 1, 1, 0, 0, 0, 0, \"nodes.lst\"\n");
        const RunResult r = RunBatch({"--doc", (dir / "a.vmd").string(), input.string()}, dir);
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_TRUE(Has(r.out, row.says)) << r.out;
        EXPECT_FALSE(fs::exists(dir / table));
        EXPECT_TRUE(Has(ReadAll(dir / "nodes.lst"), "Ux")) << "the built table still writes";
    }
}

using vx::test::RunBatchLimited;

// Files under faults: a listing, the written model and the error file that cannot be written
// whole say so, and leave the old file whole and no temporary behind.
TEST_F(HostileInputTest, FilesUnderFaultsSayWhatFailed) {
    // A listing of eleven nodes is larger than the 512 bytes the writes may use.
    const fs::path input = Write("list.inp", std::string(kBeam) + "OUTPUT, MODEL, 201, -1, 0, \"nodes.lst\"\n");
    Write("nodes.lst", "old listing\r\n");
    RunResult r = RunBatchLimited(1, {"--doc", (dir / "a.vmd").string(), input.string()}, dir);
    EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "Unable to write the file \"nodes.lst\": File too large")) << r.out;
    EXPECT_TRUE(Has(r.err, "vexa-batch: \"nodes.lst\" not written: File too large")) << r.err;
    EXPECT_EQ(ReadAll(dir / "nodes.lst"), "old listing\r\n");
    EXPECT_FALSE(fs::exists(dir / "nodes.lst.tmp"));
    // Without the limit the same line writes the listing.
    r = RunBatch({"--doc", (dir / "a.vmd").string(), input.string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_GT(ReadAll(dir / "nodes.lst").size(), 512u);

    // --write under the limit: exit 5 and the reason; an older file and a stale temporary of an
    // earlier killed run: the file stays whole, the temporary goes.
    Write("model.inp", "older model\r\n");
    Write("model.inp.tmp", "left by a killed run");
    r = RunBatchLimited(1, {"--doc", (dir / "b.vmd").string(), "--write", (dir / "model.inp").string(), input.string()}, dir);
    EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
    EXPECT_TRUE(Has(r.err, "Unable to write the command file")) << r.err;
    EXPECT_EQ(ReadAll(dir / "model.inp"), "older model\r\n");
    EXPECT_FALSE(fs::exists(dir / "model.inp.tmp"));
    Write("model.inp.tmp", "left by a killed run");
    r = RunBatch({"--doc", (dir / "b.vmd").string(), "--write", (dir / "model.inp").string(), input.string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(Has(ReadAll(dir / "model.inp"), "NODE, 11"));
    EXPECT_FALSE(fs::exists(dir / "model.inp.tmp"));
}

// Messages the error file cannot take are not lost without a word: stderr says so, once, and the
// run fails as a run that could not write its files (exit 5), naming the file.
TEST_F(HostileInputTest, ErrorFileThatFillsUpIsNamedOnce) {
    std::string lines;
    for (int i = 0; i < 60; ++i) lines += "NOSUCH, " + std::to_string(i) + "\n";
    const fs::path input = Write("many.inp", lines);
    const RunResult r = RunBatchLimited(1, {"--doc", (dir / "c.vmd").string(), input.string()}, dir);
    EXPECT_EQ(r.exitCode, 5) << r.err;
    const std::string said = "Messages could not be written to the error file";
    ASSERT_TRUE(Has(r.err, said)) << r.err;
    EXPECT_EQ(r.err.find(said), r.err.rfind(said)) << r.err;
    EXPECT_TRUE(Has(r.err, "vexa-batch: \"" + (dir / "c.err").string() + "\" not written: File too large")) << r.err;
    // The message that did not fit was cut back off: the file ends with a whole message.
    const std::string err = ReadAll(dir / "c.err");
    EXPECT_LE(err.size(), 512u);
    EXPECT_TRUE(err.empty() || err.substr(err.size() - 4) == "\r\n\r\n") << err;
}

// An owner flag that is no file (/dev/full) is refused before anything runs, in the language
// chosen: the run would replace a device or write into it. (A flag that cannot be written because
// the disk is full is told once: FullDiskTest.)
TEST_F(HostileInputTest, OwnerFlagThatIsNoFileIsRefusedBeforeTheRun) {
    const fs::path base = dir / "b.gdd";
    RunResult r = RunBatch(
        {"--doc", (dir / "a.vmd").string(), "--base-save", base.string(), Write("beam.inp", kBeam).string()}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const fs::path input = Write("change.inp", "NODE, 21, 25, 1, 0, 0, 0, 1\n"
                                               "BOUNDINS, 21, 0, 0, 1, 1, 1, 1, 0, 0\n"
                                               "BOUNDINS, 25, 0, 0, 0, 1, 1, 1, 0, 0\n");
    fs::create_symlink("/dev/full", dir / "f.adm");
    for (const char* language : {"2", "1"}) {
        SCOPED_TRACE(language);
        r = RunBatch(
            {"--lang", language, "--doc", (dir / "f.vmd").string(), "--base-open", base.string(), input.string()}, dir);
        EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
        const std::string said = std::string(language) == "1"
                                     ? "vexa-batch: kan ikke skrive eierflaggfilen \"" + (dir / "f.adm").string() +
                                           "\": det er ikke en vanlig fil\n"
                                     : "vexa-batch: cannot write the owner-flag file \"" + (dir / "f.adm").string() +
                                           "\": it is not an ordinary file\n";
        EXPECT_EQ(r.err, said);
        EXPECT_EQ(r.out, "");
    }
}

// A FILE that is no ordinary file is refused before anything runs, in the language chosen.
TEST_F(HostileInputTest, FileThatIsNoOrdinaryFileIsRefusedInTheLanguageChosen) {
    const RunResult english = RunBatch({"--doc", (dir / "d.vmd").string(), "/dev/null"}, dir);
    EXPECT_EQ(english.exitCode, 4);
    EXPECT_EQ(english.err, "vexa-batch: cannot read command file \"/dev/null\": it is not an ordinary file\n");
    const RunResult norwegian = RunBatch({"--lang", "1", "--doc", (dir / "d.vmd").string(), "/dev/null"}, dir);
    EXPECT_EQ(norwegian.exitCode, 4);
    EXPECT_TRUE(Has(norwegian.err, "det er ikke en vanlig fil")) << norwegian.err;
}

// A pipe wherever a user names a file, with nothing at its other end: each is refused as no
// ordinary file, never waited for (every run is bounded, and a killed one fails with 137).
TEST_F(HostileInputTest, APipeNamedAsAnyFileIsRefusedNotWaitedFor) {
    const fs::path beam = Write("beam.inp", kBeam);
    RunResult r = RunBatch({"--doc", (dir / "beam.vmd").string(), "--save", (dir / "beam.vmd").string(),
                            "--base-save", (dir / "beam.gdd").string(), beam.string()},
                           dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    struct Case {
        const char* what;
        const char* pipe;  // the pipe made in the run's folder
        std::vector<std::string> args;
        int exitCode;
        const char* said;  // on stdout or stderr
    };
    const std::string doc = (dir / "run.vmd").string();
    const Case cases[] = {
        {"the command file", "p.inp", {"--doc", doc, "p.inp"}, 4, "\"p.inp\": it is not an ordinary file"},
        {"an INPUT file", "p.inp", {"--doc", doc, "input.inp"}, 3, "INPUT reads only ordinary files: \"p.inp\""},
        {"the document of --open", "p.vmd", {"--open", "p.vmd", "--doc", doc}, 4, "cannot open the document \"p.vmd\""},
        {"the result file of --open", "beam.vrd", {"--open", "beam.vmd", "--doc", doc}, 4, "beam.vrd"},
        {"a base file of --base-open", "beam.GDD", {"--base-open", "beam.gdd", "--doc", doc}, 4, "cannot read the base"},
        {"the view settings", "p.txt", {"--doc", doc, "--picture", "f.png", "--view", "p.txt", beam.string()}, 4,
         "cannot read the view settings \"p.txt\": it is not an ordinary file"},
        {"the dialog's answer", "p.lst", {"--doc", doc, "--dialog-file", "p.lst", beam.string()}, 4,
         "\"p.lst\": it is not an ordinary file"},
        {"the file to convert", "p.old", {"--doc", doc, "--convert", "p.old"}, 4, "it is not an ordinary file"},
        {"a listing of OUTPUT", "nodes.lst", {"--doc", doc, beam.string(), "output.inp"}, 5,
         "\"nodes.lst\" not written: it is not an ordinary file"},
        {"the model text of --write", "p.inp", {"--doc", doc, "--write", "p.inp", beam.string()}, 5,
         "it is not an ordinary file"},
        {"the document of --save", "p.vmd", {"--doc", doc, "--save", "p.vmd", beam.string()}, 5,
         "it is not an ordinary file"},
        {"the report of --print", "p.pdf", {"--doc", doc, "--print", "p.pdf", beam.string(), "output-here.inp"}, 5,
         "it is not an ordinary file"},
        {"the error file", "e.err", {"--doc", (dir / "e.vmd").string(), beam.string()}, 4,
         "cannot write the error file"},
    };
    Write("input.inp", "INPUT, 0, 0, \"p.inp\"\n");
    Write("output.inp", "OUTPUT, MODEL, 201, -1, 0, \"nodes.lst\"\n");
    Write("output-here.inp", "OUTPUT, MODEL, 201, -1, 0, \"here.lst\"\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path pipe = dir / c.pipe;
        const fs::path kept = dir / (std::string(c.pipe) + ".kept");
        if (fs::exists(pipe)) fs::rename(pipe, kept);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0) << std::strerror(errno);
        r = vx::test::RunBatchWithin(60, c.args, dir);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_TRUE(Has(r.out + r.err, c.said)) << c.said << "\n" << r.out << r.err;
        // The pipe is still a pipe: nothing replaced it.
        EXPECT_TRUE(fs::is_fifo(pipe));
        fs::remove(pipe);
        if (fs::exists(kept)) fs::rename(kept, pipe);
    }
}

// One LOAD line over many elements appends in order; a SORTLINE over a long interval is written
// as one line and reads back as one.
TEST_F(HostileInputTest, LongRangesStayLinear) {
    const fs::path input = Write("long.inp",
                                 "NODE, 1, 20001, 1, 0, 0, 0, 1\n"
                                 "ELEM, 1, 20000, 1, 1, 2, 1\n"
                                 "LOAD, 1, 1, 20000, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\n"
                                 "SORTCOMB, 1, 1, 1, 0, 0, 0\n"
                                 "SORTLINE, 1, ULS, 1, 1000000, 2, 1, 1, 1, 111111, \"Long\"\n");
    const RunResult r = RunAndReadBack(input, "long");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string written = ReadAll(dir / "long-first.inp");
    EXPECT_TRUE(Has(written, "SORTLINE, 1, ULS, 1, 999999, 2, 1, 1, 1, 111111, \"Long\"\r\n")) << written.substr(0, 2000);
}

}  // namespace
