// SHEAR and TORAR through the interpreter and through vexa-batch: the fields each line sets, a
// refused direction or area type, a second line of the same number replacing the first, and the
// box girder's areas run silently, written and read back to the same file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "design/ShearArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

class ShearAreaCommandsTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_model = std::make_unique<CStructure>(2);
        UseNsEnProject();
        ASSERT_EQ(Run("XSECT, 0, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 20, 2400, 1300, 400, 350, 250, 200\r\n"
                      "SUBAR, 0, 20, 1, 3, 30,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13\r\n"
                      "SUBAR, 0, 20, 2, 3, 30,,,,, 3, 4, 5, 6, 7, 8, 16, 17, 3\r\n"
                      "SUBAR, 0, 20, 3, 2, 30,,,,, 6, 7, 8, 9, 10, 11, 15, 16, 6\r\n"
                      "SUBAR, 0, 20, 4, 2, 30,,,,, 1, 2, 3, 4, 5, 17, 18, 12, 13"),
                  0)
                << m_messages;
    }
    CKeySection& Ks() { return *m_model->GetKeySectionPtr(0, 20.0); }
};

// Each line sets its fields; a TORAR of type 0 sets only its first sub-area, one of type 1 all
// four; a second line of the same number replaces the area.
TEST_F(ShearAreaCommandsTest, LinesSetTheirAreas)
{
    ExpectRun("SHEAR, 0, 20, 1, 2, 1\r\nSHEAR, 0, 20, 3, 0, 3\r\nSHEAR, 0, 20, 1, 1, 2", 0, "");
    ASSERT_EQ(Ks().GetShearAreaList()->size(), 2u);
    const CShearArea* a = Ks().GetShearAreaPtr(1);
    EXPECT_EQ(a->GetDir(), 1);
    EXPECT_EQ(a->GetSubAreaNo(), 2);
    EXPECT_EQ(Ks().GetShearAreaPtr(3)->GetDir(), 0);
    EXPECT_EQ(Ks().GetShearAreaPtr(3)->GetShearDir(), 1);  // a flange carries x

    struct Row {
        const char* line;
        int type;
        std::array<int, 4> sub;
    };
    const Row rows[] = {
        {"TORAR, 0, 20, 1, 0, 2, 3, 4, 1", 0, {2, 0, 0, 0}},
        {"TORAR, 0, 20, 1, 1, 1, 2, 4, 3", 1, {1, 2, 4, 3}},
        {"TORAR, 0, 20, 1", 0, {1, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ExpectRun(row.line, 0, "");
        ASSERT_EQ(Ks().GetTorsionAreaList()->size(), 1u);
        const CTorsionArea* t = Ks().GetTorsionAreaPtr(1);
        EXPECT_EQ(t->GetAreaType(), row.type);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(t->GetSubAreaNo(k), row.sub[k - 1]) << k;
    }
}

// A direction other than 0, 1, 2 and an area type other than 0 and 1 are refused with their
// messages; nothing is added.
TEST_F(ShearAreaCommandsTest, BadDirectionOrTypeIsRefused)
{
    for (const char* line : {"SHEAR, 0, 20, 1, 3, 1", "TORAR, 0, 20, 1, 2, 1"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), -2);
        EXPECT_FALSE(m_messages.empty());
    }
    EXPECT_TRUE(Ks().GetShearAreaList()->empty());
    EXPECT_TRUE(Ks().GetTorsionAreaList()->empty());
}

// The box with its shear and torsion areas through vexa-batch under NS-EN 1992-1-1: no message,
// the written lines as entered, and the written file read back into a new project writes the same
// file.
TEST(ShearAreaBatchTest, BoxAreasRunSilentlyAndReadBack)
{
    const fs::path dir = fs::temp_directory_path() / ("shear-batch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto run = [&](const fs::path& input, const fs::path& written, const std::string& doc) {
        return vx::test::RunBatch({"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc", (dir / doc).string(),
                                   "--write", written.string(), input.string()},
                                  dir);
    };
    const fs::path input = fs::path(VEXA_TEST_DATA) / "shear" / "box-shear-105.inp";
    vx::test::BatchResult r = run(input, dir / "model.inp", "box.vmd");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out.find("***"), std::string::npos) << r.out;
    const std::string written = vx::test::ReadWholeFile(dir / "model.inp");
    for (const char* line : {"SHEAR, 0, 20.000, 1, 2, 1\r\n", "SHEAR, 0, 20.000, 2, 2, 2\r\n", "SHEAR, 0, 20.000, 3, 1, 3\r\n",
                             "SHEAR, 0, 20.000, 4, 1, 4\r\n", "TORAR, 0, 20.000, 1, 1, 1, 2, 4, 3\r\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << written;
    r = run(dir / "model.inp", dir / "back.inp", "back.vmd");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "back.inp"), written);
    fs::remove_all(dir);
}

}  // namespace
