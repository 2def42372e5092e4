// The design-setup commands: DCSETUP, DCSECT, DCCOMB and DCOPT build a setup line by line (the
// checks' corrections by warning level, refusals that leave an existing setup alone), and a file
// of them runs through vexa-batch, is written, read into a new project and written again unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "design/DesignSetup.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"

namespace {

namespace fs = std::filesystem;

using Sections = std::vector<CDesignSetup::SectionRow>;
using Combs = std::vector<CDesignSetup::CombRow>;

const char* const kSetup3 =
    "DCSETUP, 3, BYRFL, 1, , , \"Beam sections of line 0\"\r\n"
    "DCSECT, 3, 0, , 5, 5\r\n"
    "DCCOMB, 3, ULS, 1, 2\r\n"
    "DCCOMB, 3, ALL\r\n"
    "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1\r\n";

class DesignSetupCommandsTest : public CommandFixture {
protected:
    CDesignSetup* Setup(int no) { return m_model->GetDesignSetupPtr(no); }
};

TEST_F(DesignSetupCommandsTest, LinesBuildTheSetup) {
    ASSERT_EQ(Run(kSetup3), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    const CDesignSetup* d = Setup(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetName(), "Beam sections of line 0");
    EXPECT_EQ(d->GetType(), 1);
    EXPECT_EQ(d->GetCombCode(), 2);
    EXPECT_EQ(*d->GetSectionArrayPtr(), (Sections{{0, -1, 5, 5}}));
    EXPECT_EQ(*d->GetULSArrayPtr(), (Combs{{1, 2}, {-1, 0}}));
    EXPECT_EQ(*d->GetPLSArrayPtr(), (Combs{{-1, 0}}));
    EXPECT_EQ(*d->GetSLSArrayPtr(), (Combs{{-1, 0}}));
    const int switches[] = {d->GetShear(),        d->GetTorsion(),        d->GetSortMaxMin(),    d->GetSlender(),
                            d->GetLockTypes(),    d->GetCrack(),          d->GetStepCompr(),     d->GetOrdFirstType(),
                            d->GetLockShearTypes(), d->GetShearSpacing(), d->GetShearFirstType(), d->GetCalcTendons(),
                            d->GetGivenTendons(), d->GetLongLosses()};
    const int expected[] = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(switches[i], expected[i]) << "switch at position " << i + 3;

    // The defaults of every value; a name keeps its first 30 characters.
    ASSERT_EQ(Run("DCSETUP, 4,,,,, \"A name of more than thirty characters\"\r\nDCSECT, 4\r\nDCCOMB, 4\r\nDCOPT, 4\r\n"), 0)
        << m_messages;
    const CDesignSetup* e = Setup(4);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetName(), "A name of more than thirty cha");
    EXPECT_EQ(e->GetType(), 0);
    EXPECT_EQ(*e->GetSectionArrayPtr(), (Sections{{-1, -1, -1, -1}}));
    EXPECT_EQ(*e->GetULSArrayPtr(), (Combs{{-1, 0}}));
    EXPECT_EQ((std::vector<int>{e->GetShear(), e->GetTorsion(), e->GetSortMaxMin(), e->GetSlender(), e->GetLockTypes(),
                                e->GetLockShearTypes(), e->GetCalcTendons()}),
              (std::vector<int>{1, 1, 0, 1, 1, 1, 1}));
}

TEST_F(DesignSetupCommandsTest, SecondSetupLineReplacesTheRows) {
    ASSERT_EQ(Run(kSetup3), 0) << m_messages;
    ASSERT_EQ(Run("DCSETUP, 3, 0, 2,,, \"Again\"\r\nDCCOMB, 3, PLS, 4, 6\r\n"), 0) << m_messages;
    const CDesignSetup* d = Setup(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetName(), "Again");
    EXPECT_EQ(d->GetType(), 0);
    EXPECT_EQ(d->GetCombCode(), 4);
    EXPECT_TRUE(d->GetSectionArrayPtr()->empty());
    EXPECT_TRUE(d->GetULSArrayPtr()->empty());
    EXPECT_EQ(*d->GetPLSArrayPtr(), (Combs{{4, 6}}));
    EXPECT_EQ(d->GetShear(), 0);  // a new setup's defaults
}

// The checks correct reversed ranges at warning level 1 and above; level 0 stores them as given.
// A refused line leaves setup 3 as it was; a refusal the checks do not name gets the
// interpreter's general message.
TEST_F(DesignSetupCommandsTest, ChecksByLevel) {
    const char* const kNotValid = "One or more of the values in command line are not valid!";
    const struct {
        int level;
        const char* line;
        int result;
        const char* message;  // "" for none at all
        Sections sections;    // setup 3's rows after the line
        Combs sls;
        int combCode;
    } cases[] = {
        {1, "DCCOMB, 3, SLS, 20, 8", 0, "", {}, {{20, 20}}, 2},
        {0, "DCCOMB, 3, SLS, 20, 8", 0, "", {}, {{20, 8}}, 2},
        {1, "DCSECT, 3, 12, 4, 0.25, 0.75", 0, "", {{12, 12, 0.25, 0.75}}, {}, 2},
        {1, "DCSECT, 3, 1, 2, 3.5, 1", 0, "", {{1, 2, 3.5, 3.5}}, {}, 2},
        {0, "DCSECT, 3, 12, 4, 3, 1", 0, "", {{12, 4, 3, 1}}, {}, 2},
        {0, "DCSETUP, 3, 0, 3", -2, kNotValid, {}, {}, 2},
        {1, "DCSETUP, 3, 0, 3", -2, "3.000000 is not a valid option for design section type!", {}, {}, 2},
        {1, "DCCOMB, 3, FLS, 1, 2", -2, "4 is not a valid limit state!", {}, {}, 2},
        {0, "DCCOMB, 3, FLS, 1, 2", 0, "", {}, {}, 2},
        {1, "DCSECT, 9", -2, "Design calculation setup number", {}, {}, 2},
        {0, "DCSECT, 9", -2, kNotValid, {}, {}, 2},
        {0, "DCCOMB, 9, ULS", -2, kNotValid, {}, {}, 2},
        {1, "DCOPT, 9", -2, "is not defined!", {}, {}, 2},
        {1, "DCOPT, 3, STEEL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1", 0, "", {}, {}, 2},
        {1, "DCOPT, 3, 3", -2, kNotValid, {}, {}, 2},
        {1, "DCSETUP, 0", -2, "Design calculation setup number must be greater than 0!", {}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " at level " + std::to_string(c.level));
        m_model->DeleteDesignSetup(3);
        Level(1);
        ASSERT_EQ(Run("DCSETUP, 3, 1, 1,,, \"Kept\"\r\n"), 0) << m_messages;
        Level(c.level);
        EXPECT_EQ(Run(std::string(c.line) + "\r\n"), c.result) << m_messages;
        if (*c.message) {
            EXPECT_NE(m_messages.find(c.message), std::string::npos) << m_messages;
        }
        else EXPECT_EQ(m_messages, "");
        const CDesignSetup* d = Setup(3);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetName(), "Kept");
        EXPECT_EQ(d->GetCombCode(), c.combCode);
        EXPECT_EQ(*d->GetSectionArrayPtr(), c.sections);
        EXPECT_EQ(*d->GetSLSArrayPtr(), c.sls);
        EXPECT_EQ(d->GetShear(), 0);  // no DCOPT line above set a switch
    }
}

// DCOPT's positions 17 to 19 set ShearOrd, TorsionOrd and OrdSpacing; a line of 16 values leaves
// them at 0. The writer adds the three only when one is set, so the line reads back to the same
// switches.
TEST_F(DesignSetupCommandsTest, TheLastOptionPositionsSetTheOrderingSwitchesAndWriteBack) {
    struct Row {
        const char* tail;
        int shearOrd, torsionOrd, ordSpacing;
        const char* written;
    } rows[] = {
        {"", 0, 0, 0, "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1\r\n"},
        {", 1, 0, 1", 1, 0, 1, "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1\r\n"},
        {", 0, 1", 0, 1, 0, "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tail);
        ASSERT_EQ(Run(std::string(kSetup3).substr(0, std::string(kSetup3).size() - 2) + r.tail + "\r\n"), 0) << m_messages;
        const CDesignSetup* d = Setup(3);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetShearOrd(), r.shearOrd);
        EXPECT_EQ(d->GetTorsionOrd(), r.torsionOrd);
        EXPECT_EQ(d->GetOrdSpacing(), r.ordSpacing);
        std::string out;
        std::vector<std::string> leftOut;
        out = m_model->GenerateAsciiText(1, 0, &leftOut);
        EXPECT_NE(out.find(r.written), std::string::npos) << out;
        EXPECT_TRUE(leftOut.empty());
    }
}

// A file of setup lines through vexa-batch: no message; the written file holds the setup's lines,
// and read into a new project it writes the same file again.
TEST(DesignSetupBatchTest, SetupLinesRunWriteAndReadBack) {
    const fs::path dir = fs::temp_directory_path() / ("dcsetup-batch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream in(dir / "setup.inp", std::ios::binary);
        in << kSetup3 << "DCSECT, 3, 12, 4, 0.25, 0.75\r\nDCCOMB, 3, SLS, 20, 8\r\n"
           << "DCOPT, 3, STEEL\r\n";
    }
    auto run = [&](const fs::path& input, const fs::path& written, const std::string& doc) {
        return vx::test::RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / doc).string(), "--write",
                                   written.string(), input.string()},
                                  dir);
    };
    vx::test::BatchResult r = run(dir / "setup.inp", dir / "model.inp", "a.vmd");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out.find("***"), std::string::npos) << r.out;
    const std::string written = vx::test::ReadWholeFile(dir / "model.inp");
    for (const char* line : {"DCSETUP, 3, 1, 1, \"Beam sections of line 0\"\r\n",
                             "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1\r\n",
                             "DCSECT, 3, 0, -1, 5.000, 5.000\r\nDCSECT, 3, 12, 12, 0.250, 0.750\r\n",
                             "DCCOMB, 3, ULS, 1, 2\r\nDCCOMB, 3, ULS, -1, 0\r\nDCCOMB, 3, PLS, -1, 0\r\n"
                             "DCCOMB, 3, SLS, -1, 0\r\nDCCOMB, 3, SLS, 20, 20\r\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << written;
    r = run(dir / "model.inp", dir / "back.inp", "b.vmd");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "back.inp"), written);
    fs::remove_all(dir);
}

}  // namespace
