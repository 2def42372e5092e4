// SUBAR through the interpreter and through vexa-batch: the layout of each design code (strut
// angle, corners, points), a second line of the same number replacing the first, and the box
// girder's sub-areas run silently, written and read back to the same file under both layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

class SubarCommandTest : public CommandFixture {
protected:
    void NewProject(int code)
    {
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(code);
        m_model->SetSteelCode(code == 105 ? 202 : 201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("XSECT, 0, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 20, 2400, 1300, 400, 350, 250, 200"), 0)
                << m_messages;
    }
    const CSubArea* Sub(int no) { return m_model->GetKeySectionPtr(0, 20.0)->GetSubAreaPtr(no); }
    static std::vector<double> Points(const CSubArea& a)
    {
        std::vector<double> p;
        for (const auto& e : a.GetSectPointArray())
            p.push_back(e[0]);
        return p;
    }
};

// Each code's layout: the strut angle (40 degrees when NS-EN 1992-1-1 gets none, always 45
// otherwise), the corners when the first is above 0, the points up to the first empty position.
TEST_F(SubarCommandTest, EachCodeReadsItsLayout)
{
    struct Row {
        int code;
        const char* line;
        int type;
        double strut;
        int cornerFlag;
        std::vector<double> corners;  // A to D when given
        std::vector<double> points;
    };
    const Row rows[] = {
        {101, "SUBAR, 0, 20, 1, 3,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13", 3, 45.0, 0, {},
         {1, 2, 14, 15, 9, 10, 11, 12, 13}},
        {101, "SUBAR, 0, 20, 1, 2, 10, 1, 2, 9, 1, 2, 14, 15, 9, 10", 2, 45.0, 1, {10, 1, 2, 9}, {1, 2, 14, 15, 9, 10}},
        {101, "SUBAR, 0, 20, 1, 3, 0, 1, 2, 9, 1, 2, 14,, 15", 3, 45.0, 0, {}, {1, 2, 14}},
        {105, "SUBAR, 0, 20, 1, 3,,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13", 3, 40.0, 0, {},
         {1, 2, 14, 15, 9, 10, 11, 12, 13}},
        {105, "SUBAR, 0, 20, 1, 4, 30, 10, 1, 2, 9, 1, 2, 14, 15, 9, 10", 4, 30.0, 1, {10, 1, 2, 9},
         {1, 2, 14, 15, 9, 10}},
        {105, "SUBAR, 0, 20, 1, 3, -2,,,,, 1, 2, 9, 10", 3, -2.0, 0, {}, {1, 2, 9, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        NewProject(row.code);
        ExpectRun(row.line, 0, "");
        const CSubArea* a = Sub(1);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetType(), row.type);
        EXPECT_DOUBLE_EQ(a->GetStrutAngle(), row.strut);
        EXPECT_EQ(a->GetCornerFlag(), row.cornerFlag);
        for (size_t c = 0; c < row.corners.size(); ++c)
            EXPECT_EQ(a->GetCornerPt(static_cast<int>(c) + 1), row.corners[c]) << "corner " << c + 1;
        EXPECT_EQ(Points(*a), row.points);
    }
}

// A second line of the same number replaces the sub-area; the section keeps one per number.
TEST_F(SubarCommandTest, SecondLineOfTheSameNumberReplacesTheFirst)
{
    NewProject(101);
    ExpectRun("SUBAR, 0, 20, 2, 3,,,,, 3, 4, 5\r\nSUBAR, 0, 20, 1, 3,,,,, 1, 2, 9, 10\r\n"
              "SUBAR, 0, 20, 2, 2,,,,, 3, 4, 5, 6, 7, 8, 16, 17, 3",
              0, "");
    const auto* list = m_model->GetKeySectionPtr(0, 20.0)->GetSubAreaList();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->GetNo(), 1);
    EXPECT_EQ(Sub(2)->GetType(), 2);
    EXPECT_EQ(Points(*Sub(2)), (std::vector<double>{3, 4, 5, 6, 7, 8, 16, 17, 3}));
}

// The box girder through vexa-batch under each layout: no message, the written lines as expected,
// and the written file read back writes the same file.
TEST(SubarBatchTest, BoxSubAreasRunSilentlyAndReadBack)
{
    const fs::path dir = fs::temp_directory_path() / ("subar-batch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Row {
        const char* fixture;
        std::vector<std::string> codes;  // extra arguments
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"box-subareas.inp",
         {},
         {"SUBAR, 0, 20.000, 1, 3,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13\r\n",
          "SUBAR, 0, 20.000, 2, 3,,,,, 3, 4, 5, 6, 7, 8, 16, 17, 3\r\n",
          "SUBAR, 0, 20.000, 3, 2,,,,, 6, 7, 8, 9, 10, 11, 15, 16, 6\r\n",
          "SUBAR, 0, 20.000, 4, 2,,,,, 1, 2, 3, 4, 5, 17, 18, 12, 13\r\n"}},
        {"box-subareas-105.inp",
         {"--codes", "105,202"},
         {"SUBAR, 0, 20.000, 1, 3, 30.0, 10, 1, 2, 9, 1, 2, 14, 15, 9, 10, 11, 12, 13\r\n",
          "SUBAR, 0, 20.000, 2, 3, 40.0,,,,, 3, 4, 5, 6, 7, 8, 16, 17, 3\r\n",
          "SUBAR, 0, 20.000, 3, 2, 40.0,,,,, 6, 7, 8, 9, 10, 11, 15, 16, 6\r\n",
          "SUBAR, 0, 20.000, 4, 2, -1.0,,,,, 1, 2, 3, 4, 5, 17, 18, 12, 13\r\n"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        auto run = [&](const fs::path& input, const fs::path& written, const std::string& doc) {
            std::vector<std::string> args = {"--time", "2026-12-14T09:05:03"};
            args.insert(args.end(), row.codes.begin(), row.codes.end());
            for (const std::string& a : {std::string("--doc"), (dir / doc).string(), std::string("--write"),
                                         written.string(), input.string()})
                args.push_back(a);
            return vx::test::RunBatch(args, dir);
        };
        const fs::path input = fs::path(VEXA_TEST_DATA) / "subareas" / row.fixture;
        vx::test::BatchResult r = run(input, dir / "model.inp", "box.vmd");
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("***"), std::string::npos) << r.out;
        const std::string written = vx::test::ReadWholeFile(dir / "model.inp");
        for (const std::string& line : row.lines)
            EXPECT_NE(written.find(line), std::string::npos) << line << written;
        r = run(dir / "model.inp", dir / "back.inp", "back.vmd");
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(vx::test::ReadWholeFile(dir / "back.inp"), written);
    }
    fs::remove_all(dir);
}

}  // namespace
