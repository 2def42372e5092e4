// Tendon inputs that cannot mean what they say, run through vexa-batch as a user runs them: a beam of
// 40 m in eight elements of a rectangle 0.8 x 2.0 m with a parabolic tendon sagging 0.7 m, loaded
// as load case 1 and solved, its losses listed. Each row changes some of the tendon's lines; the
// run must say so at the line that holds the slip (FILE:LINE with its heading and text) and end
// with the exit code of its worst message: a refused line or a tendon force at or below zero (at
// the SOLVE line and at the OUTPUT lines of its losses and of the force sums at the design
// sections, which would use it) 2, a value taken as typed but warned 1. The unchanged tendon runs
// clean.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

const char* const kBeam[] = {
    "REFLINE, 0, 1, \"Sections\"",
    "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"Rectangle\"",
    "DIM, 0, 1, 800, 2000",
    "NODE, 1, 9, 1, 0, 0, 0, 5",
    "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
    "BOUNDINS, 9, 0, 0, 0, 1, 1, 1, 0, 0",
    "ELEM, 1, 8, 1, 1, 2, 1",
    "ELSPINS, 1, 8, 1, 1, 0, 4",
    "DESGINS, 1, 8, 1, 0, 1, 0.5",
    "MPREST, 1, 1860, 195000",
};

// The tendon's lines, in this order; a row replaces some of them by index.
enum { kTendon, kTengeo, kRow1, kRow2, kRowL, kTenloss, kTenstress, kTendonLines };
const char* const kTendonBlock[kTendonLines] = {
    "TENDON, 1, POST, 1, 1, 3000, 80, 45, \"Parabola\"",
    "TENGEO, 1, BYELEM, 0, RELCOG, 0",
    "TENGEON, 1, 5, 1, 4, 1, 0, -0.7, 1",
    "TENGEON, 1, 5, 5, 8, 1, -0.7, 0, 0",
    "TENGEOL, 1, 4, 1, 8, 1, 0, 0, 0",
    "TENLOSS, 1, 0.2, 0.005, 6, 0, 0, 0, 0, 0",
    "TENSTRESS, 1, 75, 0, 1",
};

const char* const kUse[] = {
    "LOAD, 1, 1, 8, 1, 15, 5, 1, 0, 0, 111, \"Prestress\"",
    "SOLVE, STATIC",
    "OUTPUT, MODEL, 1109, -1, 0, \"losses.lst\"",
    "OUTPUT, MODEL, 1107, -1, 0, \"sums.lst\"",
};
// The lines of kUse a message may be told at: SOLVE, the losses and the force sums at the design
// sections.
enum { kSolve = -1, kOutput = -2, kSums = -3 };

struct Said {
    int at;               // the index of the tendon line, or kSolve, kOutput
    const char* heading;  // "Warning" or "Error"
    const char* text;     // a part of the message
};

struct Slip {
    const char* name;
    std::vector<std::pair<int, const char*>> lines;  // tendon lines replaced
    int exitCode;
    std::vector<Said> said;
};

class TendonSlipsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-tendon-slips-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// The job of a slip and the line number (from 1) of each tendon line and of the SOLVE and OUTPUT
// lines.
std::string Job(const Slip& slip, std::vector<int>* lineOf, int* solveLine, int* outputLine, int* sumsLine) {
    std::string text;
    int n = 0;
    for (const char* l : kBeam) text += std::string(l) + "\n", ++n;
    lineOf->assign(kTendonLines, 0);
    for (int i = 0; i < kTendonLines; ++i) {
        std::string line = kTendonBlock[i];
        for (const auto& [at, replaced] : slip.lines)
            if (at == i) line = replaced;
        text += line + "\n";
        (*lineOf)[i] = ++n;
    }
    for (const char* l : kUse) {
        text += std::string(l) + "\n";
        ++n;
        if (std::string(l).rfind("SOLVE", 0) == 0) *solveLine = n;
        if (std::string(l).rfind("OUTPUT, MODEL, 1109", 0) == 0) *outputLine = n;
        if (std::string(l).rfind("OUTPUT, MODEL, 1107", 0) == 0) *sumsLine = n;
    }
    return text;
}

TEST_F(TendonSlipsTest, EachSlipIsToldAtItsLine) {
    const std::vector<Slip> slips = {
        {"the tendon as typed", {}, 0, {}},
        // A jacking stress typed in kN (5022 for 75 % of fsk) jacks 280 227 kN; relaxation at that
        // level takes more than the whole force.
        {"jacking stress in kN",
         {{kTenloss, "TENLOSS, 1, 0.2, 0.005, 6, 0, 0, 55, 70, 2.5"}, {kTenstress, "TENSTRESS, 1, 5022, 0, 1"}},
         2,
         {{kTenstress, "Warning", "TENSTRESS stress 5022 at end 1 of tendon 1 is above 100 per cent of fsk"},
          {kSolve, "Error", "Load case 1 (load type 15): Tendon 1: its force after the losses is -"},
          {kOutput, "Error", "OUTPUT, MODEL, 1109 is not written:\nTendon 1: its force after the losses is -"},
          {kSums, "Error", "OUTPUT, MODEL, 1107 is not written:\nTendon 1: its force after the losses is -"}}},
        // In MN: 4.185 per cent jacks 233.5 kN, which creep and shrinkage take whole.
        {"jacking stress in MN",
         {{kTenloss, "TENLOSS, 1, 0.2, 0.005, 6, -0.2, -0.3"}, {kTenstress, "TENSTRESS, 1, 4.185, 0, 1"}},
         2,
         {{kSolve, "Error",
           "Load case 1 (load type 15): Tendon 1: its force after the losses is -189.5 kN at 0.000 m from end 1 "
           "(element 1, x/L 0.0): a tendon cannot push, so its forces are no result. Stressed with 233.5 kN at end 1 "
           "and 0.0 kN at end 2, it loses there 0.0 kN to friction and wobble, 130.5 kN to the draw-in, 175.5 kN to "
           "creep, 117.0 kN to shrinkage and 0.0 kN to relaxation. Check the units of its input"}}},
        // A wobble per 100 m: e^-(0.5 x 40) leaves nothing for the shrinkage to take.
        {"wobble per 100 m",
         {{kTenloss, "TENLOSS, 1, 0.2, 0.5, 6, -0.2"}},
         2,
         {{kSolve, "Error",
           "Load case 1 (load type 15): Tendon 1: its force after the losses is -19.7 kN at 7.512 m from end 1 "
           "(element 2, x/L 0.5)"}}},
        {"stressed at neither end",
         {{kTenstress, "TENSTRESS, 1, 0, 0, 1"}},
         2,
         {{kSolve, "Error",
           "Load case 1 (load type 15): Tendon 1 is stressed at neither end: its force is 0 along its whole length, "
           "so it carries nothing. Give its jacking stresses in per cent of fsk with TENSTRESS."},
          {kOutput, "Error", "OUTPUT, MODEL, 1109 is not written:\nTendon 1 is stressed at neither end"},
          {kSums, "Error", "OUTPUT, MODEL, 1107 is not written:\nTendon 1 is stressed at neither end"}}},
        {"friction above 1",
         {{kTenloss, "TENLOSS, 1, 20, 0.005, 6"}},
         1,
         {{kTenloss, "Warning", "TENLOSS friction coefficient 20 of tendon 1 is above 1"}}},
        {"jacking stress above 100 per cent",
         {{kTenstress, "TENSTRESS, 1, 110, 0, 1"}},
         1,
         {{kTenstress, "Warning",
           "TENSTRESS stress 110 at end 1 of tendon 1 is above 100 per cent of fsk: it jacks 6138.0 kN, more than the "
           "5580.0 kN the steel holds."}}},
        {"shrinkage and creep of the sign of gains",
         {{kTenloss, "TENLOSS, 1, 0.2, 0.005, 6, 0.2, 0.3"}},
         1,
         {{kTenloss, "Warning", "TENLOSS shrinkage strain 0.2 of tendon 1 is positive"},
          {kTenloss, "Warning", "TENLOSS creep strain 0.3 of tendon 1 is positive"}}},
        {"draw-in typed in m",
         {{kTenloss, "TENLOSS, 1, 0.2, 0.005, 0.006"}},
         1,
         {{kTenloss, "Warning", "TENLOSS wedge draw-in 0.006 of tendon 1 is below 0.1 mm"}}},
        // 1.0 m of the 2.0 m beam lies below its centroid: 0.3 m below the soffit at mid-span.
        {"a point below the soffit",
         {{kRow1, "TENGEON, 1, 5, 1, 4, 1, 0, -1.3, 1"}, {kRow2, "TENGEON, 1, 5, 5, 8, 1, -1.3, 0, 0"}},
         1,
         {{kRow1, "Warning", "Tendon 1: its point at element 3, x/L 0.2 lies 0.037 m outside the outline"},
          {kRow2, "Warning", "Tendon 1: its point at element 5, x/L 0.0 lies 0.300 m outside the outline"}}},
        {"a point beside the web",
         {{kRowL, "TENGEOL, 1, 4, 1, 8, 1, 0, 0.5, 0"}},
         1,
         {{kRowL, "Warning", "Tendon 1: its point at element 7, x/L 0.6 lies 0.012 m outside the outline"}}},
        {"a row over elements that do not exist",
         {{kRow1, "TENGEON, 1, 5, 1, 8, 1, 0, -0.7, 1"},
          {kRow2, "TENGEON, 1, 5, 9, 16, 1, -0.7, 0, 0"},
          {kRowL, "TENGEOL, 1, 4, 1, 8, 1, 0, 0, 0"}},
         1,
         {{kRow2, "Warning", "Tendon 1: no element of the row's range 9..16 exists (element 9 is the first)"}}},
        {"a row partly over elements that do not exist",
         {{kRow2, "TENGEON, 1, 5, 5, 12, 1, -0.7, 0, 0"}},
         1,
         {{kRow2, "Warning",
           "Tendon 1: element 9 of the row's range 5..12 does not exist. The row is laid over the elements of the "
           "range that exist (4 of 8)"}}},
        {"an element left out of the rows",
         {{kRow2, "TENGEON, 1, 5, 6, 8, 1, -0.7, 0, 0"}},
         1,
         {{kRow2, "Warning", "Tendon 1: elements 4 and 6 follow each other in its N rows but share no node"}}},
        {"a curve parameter C above 1",
         {{kRow1, "TENGEON, 1, 5, 1, 4, 1, 0, -0.7, 1.5"}},
         2,
         {{kRow1, "Error", "TENGEON row of kind 5 with C = 1.5: C must lie between 0 and 1"}}},
        {"a curve parameter C below 0",
         {{kRow2, "TENGEON, 1, 5, 5, 8, 1, -0.7, 0, -0.2"}},
         2,
         {{kRow2, "Error", "TENGEON row of kind 5 with C = -0.2: C must lie between 0 and 1"}}},
        {"a stressing code of 3",
         {{kTenstress, "TENSTRESS, 1, 75, 0, 3"}},
         2,
         {{kTenstress, "Error",
           "TENSTRESS stressing code 3 of tendon 1 is neither 1 (end 1 stressed before end 2) nor 2 (end 2 before "
           "end 1). Give 1 or 2."}}},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.name);
        std::vector<int> lineOf;
        int solveLine = 0, outputLine = 0, sumsLine = 0;
        const std::string job = Job(slip, &lineOf, &solveLine, &outputLine, &sumsLine);
        std::ofstream(dir / "job.inp", std::ios::binary) << job;
        const vx::test::BatchResult r =
            vx::test::RunBatch({"--codes", "101,201", "--doc", (dir / "job.vmd").string(), "job.inp"}, dir);
        EXPECT_EQ(r.exitCode, slip.exitCode) << job << r.out;
        if (slip.said.empty()) {
            EXPECT_EQ(r.out, "") << job;
        }
        for (const Said& s : slip.said) {
            const int line = s.at == kSolve    ? solveLine
                             : s.at == kOutput ? outputLine
                             : s.at == kSums   ? sumsLine
                                               : lineOf[s.at];
            const std::string where = "job.inp:" + std::to_string(line) + ": *** " + s.heading + " ***\n" + s.text;
            EXPECT_NE(r.out.find(where), std::string::npos) << where << "\nin:\n" << r.out;
        }
    }
}

}  // namespace
