// SHRE, SHREAS and SHREPT through the interpreter: the example file of a closed stirrup round a
// rectangle runs silently and leaves the stirrup bent and measured; SHREAS's type list and
// SHREPT's groups; refusals; and the command text the writer makes reads back to the same
// stirrups and the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

const std::string kExample = std::string(VEXA_TEST_DATA) + "/../../examples/stirrups.inp";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShearReinfCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        NewProject(m_model);
    }
    static void NewProject(std::unique_ptr<CStructure>& s) {
        s = std::make_unique<CStructure>(2);
        s->SetConcrCode(105);
        s->SetSteelCode(202);
        s->CreateDefaultContents(2, 0);
    }
    int ReadExample() {
        m_messages.clear();
        return Cmd()->ReadCommandFile(kExample, &m_messages, 0);
    }
    CKeySection& Ks() {
        CKeySection* ks = m_model->GetKeySectionPtr(0, 10.0);
        EXPECT_NE(ks, nullptr);
        return *ks;
    }
    CShearReinf* Stirrup(int no) { return Ks().GetShearReinfPtr(no); }
};

// The closed stirrup of the example: corners at 1, 2, 3, 4 and 1 with 44 mm covers, a 12 mm bar
// with the default hooks. The centre line runs 50 mm in from the faces (0.3 x 0.9 m); the three
// inner corners are bent with r = 0.016 m and each end adds a hook: 0.074 m of tail and half a turn
// of radius 1.001 * 0.016 + 0.006, less the 0.022 m the end moves back.
TEST_F(ShearReinfCommandsTest, ExampleFileMakesAMeasuredStirrup) {
    ASSERT_EQ(ReadExample(), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    CShearReinf* s = Stirrup(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetName(), "Stirrup-");
    EXPECT_EQ(s->GetShearReinfTypeNo(), 91);
    EXPECT_EQ(s->GetShearReinfTypeArray(), (std::vector<int>{91, 92, 93}));
    ASSERT_EQ(s->GetReinfPointArray().size(), 5u);
    EXPECT_EQ(s->GetReinfPointArray()[1], (CShearReinf::Definition{2, 0, 0.044, 0.044, 0}));
    const double pi = 3.14159265359, r = 0.016;
    const double plain = 2 * (0.3 + 0.9) - 3 * 2 * r + 3 * r * pi / 2;
    const double hook = 0.074 + (1.001 * 0.016 + 0.006) * pi - 0.022;
    EXPECT_NEAR(s->GetLength(), plain + 2 * hook, 1e-6);
    EXPECT_NEAR(s->GetLength(), 2.621729, 1e-6);
    EXPECT_NEAR(s->GetWeight(), (plain + 2 * hook) * 7850 * pi * 0.006 * 0.006, 1e-9);
}

// SHREAS: the list of types from position 9 up to the first empty position; without one, the
// stirrup's own type alone. A repeated line replaces the list.
TEST_F(ShearReinfCommandsTest, ShreasTypeLists) {
    ASSERT_EQ(ReadExample(), 0) << m_messages;
    struct Row {
        const char* line;
        int type, lock;
        std::vector<int> list;
    };
    const Row rows[] = {
        {"SHREAS, 0, 10, 1, 1, 1,, 91, 0", 91, 0, {91}},
        {"SHREAS, 0, 10, 1, 1, 1,, 92, 1, 91, 93", 92, 1, {91, 93}},
        {"SHREAS, 0, 10, 1, 1, 1,, 91, 0, 92,, 93", 91, 0, {92}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_EQ(Run(row.line), 0) << m_messages;
        const CShearReinf* s = Stirrup(1);
        EXPECT_EQ(s->GetShearReinfTypeNo(), row.type);
        EXPECT_EQ(s->GetShearReinfTypeLock(), row.lock);
        EXPECT_EQ(s->GetShearReinfTypeArray(), row.list);
    }
}

// SHREPT appends (outline point, kind, x / 1000, y / 1000, 0) per group and stops at the first
// group without its kind; a group cut short takes 0 for what it lacks. A line for a stirrup or
// a section that does not exist changes nothing and says nothing.
TEST_F(ShearReinfCommandsTest, ShreptGroupsAndRefusals) {
    ASSERT_EQ(Run("XSECT, 0, 10, 11, CONCR, 1, 1, 1, \"Beam\"\r\nDIM, 0, 10, 400, 1000\r\nSHRE, 0, 10, 2\r\n"), 0)
        << m_messages;
    struct Row {
        const char* line;
        int result;
        std::vector<CShearReinf::Definition> added;
    };
    const Row rows[] = {
        {"SHREPT, 0, 10, 2", 0, {{0, 0, 0, 0, 0}}},
        {"SHREPT, 0, 10, 2, 1, 7, 100, 200, 1, 8, 150, 200, 1, 9, 200, 250",
         0,
         {{7, 1, 0.1, 0.2, 0}, {8, 1, 0.15, 0.2, 0}, {9, 1, 0.2, 0.25, 0}}},
        {"SHREPT, 0, 10, 2, 0, 1, 44, 44,, 2, 44, 44", 0, {{1, 0, 0.044, 0.044, 0}}},
        {"SHREPT, 0, 10, 2, 0, 1, 44, 44, 3, 4", 0, {{1, 0, 0.044, 0.044, 0}, {4, 3, 0, 0, 0}}},
        {"SHREPT, 0, 10, 5, 0, 1, 44, 44", -2, {}},
        {"SHREPT, 0, 30, 2, 0, 1, 44, 44", -2, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const std::vector<CShearReinf::Definition> before = Stirrup(2)->GetReinfPointArray();
        EXPECT_EQ(Run(row.line), row.result);
        if (row.result == -2) {
            EXPECT_EQ(m_messages.find("SHREPT"), std::string::npos) << m_messages;
        }
        std::vector<CShearReinf::Definition> expected = before;
        expected.insert(expected.end(), row.added.begin(), row.added.end());
        const auto& got = Stirrup(2)->GetReinfPointArray();
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(got[i][k], expected[i][k], 1e-12) << i << "," << k;
    }
}

// The written text read into a new project gives the same stirrups and writes the same text.
TEST_F(ShearReinfCommandsTest, WrittenTextReadsBack) {
    ASSERT_EQ(ReadExample(), 0) << m_messages;
    ASSERT_EQ(Run("SHRE, 0, 10, 2,, \"Link\"\r\nSHREAS, 0, 10, 2, 1, 1,, 92, 1\r\n"
                  "SHREPT, 0, 10, 2, 1, 1, 100, 44, 2, 2, 80, 44\r\n"),
              0)
        << m_messages;
    const fs::path dir = fs::temp_directory_path() / ("shear-reinf-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string why;
    ASSERT_EQ(m_model->GenerateAsciiFile((dir / "first.inp").string(), 1, 0, &why), 0) << why;
    std::unique_ptr<CStructure> fresh;
    NewProject(fresh);
    std::string messages;
    ASSERT_EQ(fresh->GetStructureCmd()->ReadCommandFile((dir / "first.inp").string(), &messages, 0), 0) << messages;
    EXPECT_EQ(messages, "");
    ASSERT_EQ(fresh->GenerateAsciiFile((dir / "second.inp").string(), 1, 0, &why), 0) << why;
    EXPECT_EQ(ReadAll(dir / "first.inp"), ReadAll(dir / "second.inp"));
    CKeySection* copy = fresh->GetKeySectionPtr(0, 10.0);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetShearReinfList()->size(), 2u);
    for (int no : {1, 2}) {
        SCOPED_TRACE(no);
        const CShearReinf* a = Stirrup(no);
        const CShearReinf* b = copy->GetShearReinfPtr(no);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->IsIdentical(b), 1);
        EXPECT_EQ(a->CompareShearReinfSpec(b, 1), 0);
        EXPECT_EQ(b->GetName(), a->GetName());
        EXPECT_EQ(b->GetShearReinfTypeArray(), a->GetShearReinfTypeArray());
        EXPECT_EQ(b->GetShearReinfTypeLock(), a->GetShearReinfTypeLock());
    }
    fs::remove_all(dir);
}

}  // namespace
