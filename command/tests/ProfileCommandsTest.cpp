// PROFILE, LIBPROF and LIBFILE: parametric sections from their dimensions, profiles appended to
// the library under their names, and the library rebuilt from a file; refusals change nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "geometry/RefLine.h"
#include "model/LibProfile.h"
#include "model/ProfileLib.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace fs = std::filesystem;

namespace {

class ProfileCommandsTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The material and design sets of a new project, as vexa-batch starts it.
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        m_model->AddRefLine(std::make_unique<CRefLine>(1, "line 1", 1), 0);
        m_dir = fs::temp_directory_path() / ("vexa-libfile-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        CommandFixture::TearDown();
    }
    std::string File(const std::string& name, const std::string& text)
    {
        const fs::path p = m_dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    double Alias(const std::string& name)
    {
        double v = 0;
        return Cmd()->GetAlias(name, v) ? v : -1;
    }
    size_t LibSize() { return m_model->GetProfileLib().size(); }
    fs::path m_dir;
};

}  // namespace

TEST_F(ProfileCommandsTest, ProfileMakesAParametricSection)
{
    const struct {
        const char* line;
        int type;
        double params[8];
    } cases[] = {
        {"PROFILE, 1, 250, 1002, 400, 20, 300, 15, 0, 0, 0, 0, 0, \"Tee\"\r\n", 1002, {400, 20, 300, 15, 0, 0, 0, 0}},
        {"PROFILE, 1, 260\r\n", 1, {0, 1, 0, 0, 0, 0, 0, 0}},
        {"PROFILE, 1, 270, WBOX, 1000, 2000, 20, 1000, 1200, 20, 1000, 12\r\n", 1005, {1000, 2000, 20, 1000, 1200, 20, 1000, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(Run(c.line), 0) << m_messages;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const double station = c.type == 1002 ? 250 : c.type == 1 ? 260 : 270;
        CKeySection* ks = m_model->GetKeySectionPtr(1, station);
        ASSERT_NE(ks, nullptr);
        EXPECT_EQ(ks->GetType(), c.type);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(ks->GetSpecParam(i), c.params[i]) << i;
        EXPECT_EQ(ks->GetSpecParam(8), 0.0);
        EXPECT_EQ(ks->GetSectionArea(), 0.0);
    }
    EXPECT_EQ(m_model->GetKeySectionPtr(1, 250)->GetName(), "Tee");
    // A line that would put the section on no reference line is refused, not dropped unseen.
    EXPECT_EQ(Run("PROFILE, 7, 100, 1000, 300, 150, 10, 6\r\n"), -2);
    EXPECT_EQ(m_model->GetKeySectionPtr(7, 100), nullptr);
}

TEST_F(ProfileCommandsTest, LibprofAppendsAProfileUnderItsName)
{
    const size_t n = LibSize();
    ASSERT_EQ(Run("LIBPROF, TUBE, 150, 10, 4398, 10830.7, 49.62, 144.4, 196.3, 21661.4, 288.8, \"Tube150\"\r\n"
                  "LIBPROF, TUBE, 160, 10, 4712, 13300, 53.1, 166, 222, 26600, 333, \"Tube160\"\r\n"),
              0)
        << m_messages;
    ASSERT_EQ(LibSize(), n + 2);
    EXPECT_EQ(Alias("TUBE150"), 10000.0 + n);
    EXPECT_EQ(Alias("Tube160"), 10000.0 + n + 1);
    const double* v = m_model->GetLibProfileData(static_cast<int>(n) + 1);
    EXPECT_EQ(v[0], 140.0);
    EXPECT_EQ(v[1], 160.0);
    EXPECT_EQ(v[29], 0.0);
    // The same name again: a second entry, and the name stands for the later one.
    ASSERT_EQ(Run("LIBPROF, TUBE, 150, 12, \"Tube150\"\r\n"), 0) << m_messages;
    EXPECT_EQ(LibSize(), n + 3);
    EXPECT_EQ(Alias("Tube150"), 10000.0 + n + 2);
    // Its name is a section type.
    ASSERT_EQ(Run("XSECT, 1, 100, Tube160, STEEL, 1, 1, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(m_model->GetKeySectionPtr(1, 100)->GetType(), 10000 + static_cast<int>(n) + 1);
    // Without a name it names nothing: refused.
    ExpectRun("LIBPROF, TUBE, 150, 10\r\n", -2, "LIBPROF: a library profile needs its name.");
    EXPECT_EQ(LibSize(), n + 3);
}

TEST_F(ProfileCommandsTest, LibfileRebuildsTheLibraryFromItsFile)
{
    ASSERT_EQ(LibSize(), 980u);
    const std::string three = File("three.lib", "! three profiles\r\n"
                                                "LIBPROF, HEA, 96, 100, 5, 8, 12, \"A1\"\r\n"
                                                "\r\n"
                                                "LIBPROF, HEB, 100, 100, 6, 10, 12, \"B1\"\n"
                                                "LIBPROF, TUBE, 21.3, 2, \"T1\"\r\n");
    ASSERT_EQ(Run("LIBFILE, \"" + three + "\"\r\n"), 0) << m_messages;
    EXPECT_EQ(LibSize(), 3u);
    EXPECT_EQ(Alias("A1"), 10000);
    EXPECT_EQ(Alias("B1"), 10001);
    EXPECT_EQ(Alias("T1"), 10002);
    EXPECT_EQ(Alias("HEA100"), -1);
    EXPECT_EQ(m_model->GetProfileLibFile(), three);

    // A file that cannot be read: refused as INPUT refuses it, nothing changed.
    ExpectRun("LIBFILE, \"" + (m_dir / "missing.lib").string() + "\"\r\n", -2, "missing.lib");
    EXPECT_EQ(LibSize(), 3u);
    EXPECT_EQ(Alias("B1"), 10001);
    EXPECT_EQ(m_model->GetProfileLibFile(), three);

    // Only profiles are run from a library file: one warning names the first other line.
    const std::string mixed = File("mixed.lib", "LIBPROF, HEA, 96, 100, 5, 8, 12, \"A2\"\r\n"
                                                "NODE, 1, 1, 1, 0, 0, 0\r\n"
                                                "LIBFILE, \"" + three + "\"\r\n");
    ExpectRun("LIBFILE, \"" + mixed + "\"\r\n", 0, "the first: 'NODE, 1, 1, 1, 0, 0, 0'");
    EXPECT_TRUE(Says("2 line(s)")) << m_messages;
    EXPECT_EQ(LibSize(), 1u);
    EXPECT_EQ(Alias("A2"), 10000);
    EXPECT_EQ(m_model->GetNodePtr(1), nullptr);

    // Key sections name profiles by position: a reload under them is refused.
    ASSERT_EQ(Run("XSECT, 1, 100, A2, STEEL, 1, 1, 1\r\n"), 0) << m_messages;
    ExpectRun("LIBFILE, \"" + three + "\"\r\n", -2, "uses library profile A2");
    EXPECT_EQ(LibSize(), 1u);
}

// Every project starts from the one built-in table; what LIBPROF and LIBFILE change in one project
// is that project's alone, in projects made before and after the change alike.
TEST_F(ProfileCommandsTest, LibraryChangesStayInTheirProject)
{
    CStructure before(0);
    const size_t table = before.GetProfileLib().size();
    ASSERT_EQ(LibSize(), table);
    ASSERT_EQ(ProfileLibBuiltInRows(before), static_cast<int>(table));
    const std::string first = before.GetProfileLib()[0]->GetName();
    const std::vector<double> firstRow(before.GetLibProfileData(0), before.GetLibProfileData(0) + CLibProfile::kValueCount);

    ASSERT_EQ(Run("LIBPROF, TUBE, 150, 10, 4398, 10830.7, 49.62, 144.4, 196.3, 21661.4, 288.8, \"Tube150\"\r\n"), 0)
        << m_messages;
    // The changed project keeps the table's rows ahead of its own profile.
    EXPECT_EQ(LibSize(), table + 1);
    EXPECT_EQ(ProfileLibBuiltInRows(*m_model), static_cast<int>(table));
    EXPECT_EQ(m_model->GetProfileLib()[0]->GetName(), first);
    CStructure after(0);
    for (CStructure* other : {&before, &after}) {
        EXPECT_EQ(other->GetProfileLib().size(), table);
        EXPECT_EQ(ProfileLibBuiltInRows(*other), static_cast<int>(table));
        double v = 0;
        EXPECT_FALSE(other->GetStructureCmd()->GetAlias("TUBE150", v));
        EXPECT_TRUE(other->GetStructureCmd()->GetAlias(first, v));
        EXPECT_EQ(v, 10000.0);
    }

    const std::string one = File("one.lib", "LIBPROF, HEA, 96, 100, 5, 8, 12, \"A1\"\r\n");
    ASSERT_EQ(Run("LIBFILE, \"" + one + "\"\r\n"), 0) << m_messages;
    EXPECT_EQ(LibSize(), 1u);
    EXPECT_EQ(ProfileLibBuiltInRows(*m_model), -1);
    for (CStructure* other : {&before, &after}) {
        ASSERT_EQ(other->GetProfileLib().size(), table);
        EXPECT_EQ(other->GetProfileLib()[0]->GetName(), first);
        EXPECT_EQ(std::vector<double>(other->GetLibProfileData(0), other->GetLibProfileData(0) + CLibProfile::kValueCount),
                  firstRow);
        double v = 0;
        EXPECT_FALSE(other->GetStructureCmd()->GetAlias("A1", v));
    }
}

// The built-in table's names are aliases before any row of it is read: each names its row
// (10000 + position, the later row for a name given twice, any case), and what a project defines
// later under such a name wins, as a later definition does.
TEST_F(ProfileCommandsTest, BuiltInNamesNameTheirRows)
{
    CStructure fresh(0);
    CStructureCmd* cmd = fresh.GetStructureCmd();
    ASSERT_EQ(fresh.LoadProfileLibData(-1), 980);
    const auto& lib = fresh.GetProfileLib();
    ASSERT_EQ(lib.size(), 980u);
    std::map<std::string, double> expected;
    for (size_t i = 0; i < lib.size(); ++i) {
        std::string upper = lib[i]->GetName();
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        expected[upper] = 10000.0 + static_cast<double>(i);
    }
    for (const auto& [name, value] : expected) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        double v = 0;
        ASSERT_TRUE(cmd->GetAlias(lower, v)) << lower;
        EXPECT_EQ(v, value) << name;
    }

    const std::string first = lib[0]->GetName();
    ASSERT_EQ(Run("LIBPROF, TUBE, 150, 10, \"" + first + "\"\r\n"), 0) << m_messages;
    EXPECT_EQ(Alias(first), 10980.0);
    ASSERT_EQ(Run(first + " = 7\r\n"), 0) << m_messages;
    EXPECT_EQ(Alias(first), 7.0);
    EXPECT_EQ(Alias(lib[1]->GetName()), 10001.0);
    // The project's own copy of the table keeps every built-in name on its row.
    EXPECT_EQ(m_model->GetProfileLib()[1]->GetName(), lib[1]->GetName());
}

// One panel of a generated profile: its two points in their own polyline only, and the wall
// between them, brought up to date: 300 mm long and 12 mm thick, A = 0.3 * 0.012 m2, its centre
// halfway.
TEST_F(ProfileCommandsTest, AProfilePanelAddsItsPointsAndItsWall)
{
    // A cross-section of line 0, which places its walls without a reference line's geometry.
    ASSERT_EQ(Run("REFLINE, 0, 1\r\nXSECT, 0, 10, 14, STEEL, 1, 1, 1\r\n"), 0) << m_messages;
    CKeySection* ks = m_model->GetKeySectionPtr(0, 10);
    ASSERT_NE(ks, nullptr);
    const size_t flat = ks->GetSectPointList()->size();
    const double values[9] = {0, 0, 0, 0.0, 0.1, 0.3, 0.1, 0.012, 1.7};
    Cmd()->AddProfileGenData(ks, 0, 2, values, "not read");
    EXPECT_EQ(ks->GetSectPointList()->size(), flat) << "no copies in the flat list";
    const CPolyLine* pl = ks->GetPolyLinePtr(2);
    ASSERT_NE(pl, nullptr);
    ASSERT_EQ(pl->GetSectPointList()->size(), 2u);
    const CSectPoint& a = *(*pl->GetSectPointList())[0];
    const CSectPoint& b = *(*pl->GetSectPointList())[1];
    EXPECT_EQ(a.GetNo(), 3);
    EXPECT_EQ(b.GetNo(), 4);
    EXPECT_DOUBLE_EQ(b.GetX(), 0.3);
    EXPECT_DOUBLE_EQ(b.GetY(), 0.1);
    ASSERT_EQ(ks->GetLineElemList()->size(), 1u);
    const CLineElem& e = *ks->GetLineElemList()->front();
    EXPECT_EQ(e.GetNo(), 2);
    EXPECT_EQ(e.GetShape(), 1);
    EXPECT_EQ(e.GetIsClosed(), 1);
    for (double t : {e.GetThick1(), e.GetThick2(), e.GetThick3()}) EXPECT_DOUBLE_EQ(t, 0.012);
    EXPECT_NEAR(e.GetA(), 0.3 * 0.012, 1e-12);
    EXPECT_NEAR(e.GetCx(), 0.15, 1e-12);
    EXPECT_NEAR(e.GetCy(), 0.1, 1e-12);
}
