// TEND, TEAS and TE: prestress groups made and filled by command text on a new project, the lines
// they refuse (changing nothing), and the round trip of the example file through the writer under
// the codes that write the crack flag differently before.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "design/PrestGroup.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Twelve digits are enough here: against full pi the 13.820 mm diameter moves by about 5e-13,
// inside the 1e-12 tolerance it is tested with.
constexpr double kPi = 3.14159265359;

class PrestGroupCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // A failed ASSERT in SetUp keeps the test body from running, so the bodies can use
        // Section() without a null check.
        ASSERT_EQ(0, Run("XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"Beam\"\r\nDIM, 0, 5, 1200, 600\r\n")) << m_messages;
    }
    CKeySection* Section() const { return m_model->GetKeySectionPtr(0, 5); }
};

// Group 3 runs from point 1 to point 2 of polyline 1, with covers 80 and 120 at its ends and 100
// on each side. The name is longer than eight characters on purpose, to show where it is cut.
const char* const kTend = "TEND, 0, 5, 3, 1, 1, 1, 1, 2, 80, 120, 100, 100, 400, 1, 1, POST, \"TENDONS-BOTTOM\"\r\n";
// The 1 before the 4 selects the description by cables: 4 cables of 150 mm² each. The 6.0 is per
// mille and is stored as 0.006.
const char* const kTeas = "TEAS, 0, 5, 3, 1, 1, 6.0, 60, 1, 4, 150\r\n";

// Four cables of 150 mm² (d = 2 sqrt(150/pi) = 13.820 mm) along the bottom face from 100 mm
// inside each end, at 80 mm above it on the left and 120 mm on the right.
TEST_F(PrestGroupCommandsTest, TendAndTeasMakeAGroupAlongTheBottomFace) {
    // TEND has to come first: TEAS only fills a group that exists and is refused for an undefined
    // number.
    ASSERT_EQ(0, Run(std::string(kTend) + kTeas)) << m_messages;
    CPrestGroup* g = Section()->GetPrestGroupPtr(3);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetName(), "TENDONS-");
    EXPECT_EQ(g->GetType(), 1);
    // The line names two points only, so the third keeps -1 for both its polyline and its point.
    EXPECT_EQ(g->GetPolyLineNo3(), -1);
    EXPECT_EQ(g->GetPointNo3(), -1.0);
    EXPECT_EQ(g->GetCrackFlag(), 1);
    EXPECT_EQ(g->GetTenType(), 0);
    EXPECT_NEAR(g->GetEpssi(), 0.006, 1e-15);
    EXPECT_EQ(g->GetDuctDiam(), 60.0);
    EXPECT_EQ(g->GetNumOfCables(), 4);
    // The single cables are read only after Update() has succeeded; the checks before it concern
    // the group's own fields.
    ASSERT_EQ(g->Update(), 1);
    ASSERT_EQ(g->GetPrestList()->size(), 4u);
    const CPrest& first = *g->GetPrestList()->front();
    const CPrest& last = *g->GetPrestList()->back();
    // Positions are in metres from the middle of the section. Across: 600 - 100 = 500 mm, so x
    // runs from -0.5 to 0.5. Up: -300 + 80 = -220 mm on the left and -300 + 120 = -180 mm on the
    // right.
    EXPECT_NEAR(first.GetX(), -0.5, 1e-9);
    EXPECT_NEAR(first.GetY(), -0.22, 1e-9);
    EXPECT_NEAR(last.GetX(), 0.5, 1e-9);
    EXPECT_NEAR(last.GetY(), -0.18, 1e-9);
    EXPECT_NEAR(first.GetDiameter(), 2 * std::sqrt(150 / kPi), 1e-12);
    EXPECT_NEAR(first.GetDiameter(), 13.820, 5e-4);
}

// A refused line says why and changes nothing.
TEST_F(PrestGroupCommandsTest, RefusedLinesChangeNothing) {
    ASSERT_EQ(0, Run(std::string(kTend) + kTeas)) << m_messages;
    struct Row {
        std::string line;
        std::string message;
    };
    // The rows are chosen so that a partial change would show. The first and last name new groups,
    // 4 and 6, which would raise the count; the second gives group 3 a strain of 9.0, a duct of 70
    // and description 3, all different from what kTeas stored.
    const Row rows[] = {
        {"TEND, 0, 5, 4, 3, 1, 1, 1, 2", "Not valid prestress group type (must be 1=between section points or 2=between coordinates): 3!"},
        {"TEAS, 0, 5, 3, 1, 1, 9.0, 70, 3, 5, 200", "Not valid prestress amount description (must be 1=by cables or 2=by area): 3!"},
        {"TEAS, 0, 5, 9, 1, 1, 6.0, 60, 1, 4, 150", "Tendon group number 9 is not defined!"},
        {"TE, 0, 5, 6, 2, -0.3, -0.2, 0.3, -0.2, 60,, 400, 1, 1, 2", "Not valid tendon type"},
    };
    // These refusals do not depend on the warning level: with the checks at 0 the same lines still
    // give -2 and the same message.
    for (int level : {1, 0}) {
        Level(level);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.line);
            SCOPED_TRACE(level);
            ExpectRun(r.line + "\r\n", -2, r.message);
            // An ASSERT, because group 3 is dereferenced just below.
            ASSERT_EQ(Section()->GetPrestGroupList()->size(), 1u);
            const CPrestGroup* g = Section()->GetPrestGroupPtr(3);
            EXPECT_EQ(g->GetPrestMatParNo(), 1);
            EXPECT_NEAR(g->GetEpssi(), 0.006, 1e-15);
            EXPECT_EQ(g->GetDuctDiam(), 60.0);
            EXPECT_EQ(g->GetDescription(), 1);
        }
    }
}

// TE by placement kind and section type: what each kind sets; a pre-tensioned group stays so.
TEST_F(PrestGroupCommandsTest, TeSetsThePlacementOfItsKind) {
    // Group numbers count per section, so group 1 on station 5 and group 1 on station 6 are
    // different groups. The fourth line is accepted as well, although its kind does not suit the
    // rectangle.
    ASSERT_EQ(0, Run("XSECT, 0, 6, 12, CONCR, 1, 1, 1, \"Ring\"\r\nDIM, 0, 6, 600, 150\r\n"
                     "TE, 0, 5, 1, 1, 3, 2, 70, 75, 80, 85, 300, 2, 1, PRE, \"A-very-long-name\"\r\n"
                     "TE, 0, 5, 2, 2, -0.3, -0.2, 0.3, -0.1, 60,, 400, 3, 0, POST\r\n"
                     "TE, 0, 6, 1, 3, 30, 150, 1, 2, 100,, 400, 1, 1\r\n"
                     "TE, 0, 5, 4, 3, 30, 150, 1, 2, 100\r\n"))
        << m_messages;
    const CPrestGroup* face = Section()->GetPrestGroupPtr(1);
    EXPECT_EQ(face->GetName(), "A-very-l");
    EXPECT_EQ(face->GetPointNo1(), 4.0);  // the left face of the plain rectangle
    EXPECT_EQ(face->GetPointNo2(), 5.0);
    EXPECT_EQ(face->GetCover1(), 70.0);
    EXPECT_EQ(face->GetLatCover2(), 85.0);
    EXPECT_EQ(face->GetEffThick(), 300.0);
    EXPECT_EQ(face->GetLatLocCode(), 2);
    EXPECT_EQ(face->GetCrackFlag(), 1);
    // PRE is stored as 1; POST gives 0, as the TEND test shows.
    EXPECT_EQ(face->GetTenType(), 1);
    const CPrestGroup* line = Section()->GetPrestGroupPtr(2);
    EXPECT_EQ(line->GetY2(), -0.1);
    EXPECT_EQ(line->GetCover1(), 60.0);
    // The second cover is left empty in the line ("60,,") and takes the value of the first. The
    // ring's "100,," does the same.
    EXPECT_EQ(line->GetCover2(), 60.0);
    const CPrestGroup* ring = m_model->GetKeySectionPtr(0, 6)->GetPrestGroupPtr(1);
    EXPECT_EQ(ring->GetStartSect(), 30.0);
    EXPECT_EQ(ring->GetEndSect(), 150.0);
    EXPECT_EQ(ring->GetFaceConnection(), 1);
    EXPECT_EQ(ring->GetSectEdgeCode(), 2);
    EXPECT_EQ(ring->GetCover2(), 100.0);
    EXPECT_EQ(ring->GetLatCover1(), 9.0);
    // A circle placement on a rectangle sets no placement at all.
    const CPrestGroup* none = Section()->GetPrestGroupPtr(4);
    // The group is made and keeps its kind, 3, but the 30, 150 and 100 of its line are not stored.
    EXPECT_EQ(none->GetType(), 3);
    EXPECT_EQ(none->GetStartSect(), 0.0);
    EXPECT_EQ(none->GetCover1(), 0.0);
}

// ---- the round trip of the example -----------------------------------------------------------------

std::string ReadAll(const fs::path& p) {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty string, which the caller tests for.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every field of every prestress group of every key section, one line per group.
std::vector<std::string> Groups(CStructure& s) {
    // The strings follow list order, so two projects can be compared index by index. %.17g prints
    // a double with enough digits to tell any two different values apart. A new field needs its
    // conversion and its argument at the same place in both lists.
    std::vector<std::string> out;
    for (CRefLine* line : *s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList())
            for (const auto& g : *ks->GetPrestGroupList()) {
                double incl[2];
                g->GetInclination(incl);
                out.push_back(vx::Format(
                    "%d %.3f %d %s t%d d%d e%d n%d %.17g m%d %d %.17g %.17g tn%d %.17g %.17g p%d %.17g %d %.17g %d %.17g "
                    "%.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g f%d s%d l%d %d %.17g %.17g c%d",
                    line->GetNo(), ks->GetStationNo(), g->GetNo(), g->GetName().c_str(), g->GetTenType(),
                    g->GetDescription(), g->GetExternal(), g->GetNumOfCables(), g->GetDuctDiam(), g->GetPrestMatParNo(),
                    g->GetPrestDesParNo(), g->GetPrestArea(), g->GetCrackSpacing(), g->GetTendonNo(), incl[0], incl[1],
                    g->GetPolyLineNo1(), g->GetPointNo1(), g->GetPolyLineNo2(), g->GetPointNo2(), g->GetType(),
                    g->GetEffThick(), g->GetCover1(), g->GetCover2(), g->GetLatCover1(), g->GetLatCover2(),
                    g->GetStartSect(), g->GetEndSect(), g->GetX1(), g->GetY1(), g->GetX2(), g->GetY2(), g->GetEpssi(),
                    g->GetAddEpssi(), g->GetFaceConnection(), g->GetSectEdgeCode(), g->GetLatLocCode(),
                    g->GetSelected(), g->GetPointNo3(), g->GetEffThick(), g->GetCrackFlag()));
            }
    return out;
}

TEST(PrestGroupRoundTrip, ExampleReadsBackToTheSameGroupsUnderEveryCrackFlagForm) {
    const std::string example = ReadAll(VEXA_TEST_DATA + "/../../examples/prestress-groups.inp");
    ASSERT_FALSE(example.empty());
    // The process number keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / vx::Format("vexa-prest-%d", static_cast<int>(getpid()));
    fs::create_directories(dir);
    for (int code : {101, 105}) {
        SCOPED_TRACE(code);
        std::string input = example;
        const std::string from = "PROJECT, 7, NS3473_5,";
        // The example must contain this exact text: if find() fails, replace() throws
        // std::out_of_range.
        input.replace(input.find(from), from.size(), vx::Format("PROJECT, 7, %d,", code));
        // A ring with cables on a sector (its generated outline points are not written as PT lines,
        // so the example file leaves it out).
        input += "XSECT, 1, 15, 12, CONCR, 1, 1, 1, \"Ring\"\r\nDIM, 1, 15, 600, 150\r\n"
                 "TE, 1, 15, 2, 3, 30, 150, 1, 2, 100,, 400, 1, 1, POST, \"Ring\"\r\n"
                 "TEAS, 1, 15, 2, 1, 1, 6.0, 50, 1, 5, 150\r\n";
        const fs::path source = dir / "source.inp", first = dir / "first.inp";
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // it is read.
        std::ofstream(source, std::ios::binary) << input;

        // Each reading gets a fresh project, set up as in the fixture but without its section, so
        // nothing from the first can reach the second.
        auto project = [code] {
            auto s = std::make_unique<CStructure>(2);
            s->SetConcrCode(code);
            s->SetSteelCode(201);
            s->CreateDefaultContents(2, 0);
            return s;
        };
        auto a = project();
        std::string messages;
        EXPECT_EQ(0, a->ReadCommandFile(source.string(), &messages, 0)) << messages;
        const std::string written = a->GenerateAsciiText(1, 0, nullptr);
        std::ofstream(first, std::ios::binary) << written;
        auto b = project();
        messages.clear();
        EXPECT_EQ(0, b->ReadCommandFile(first.string(), &messages, 0)) << messages;
        const std::string again = b->GenerateAsciiText(1, 0, nullptr);
        // Only the text from this marker on has to match; whatever stands ahead of it is left out
        // of the comparison.
        EXPECT_EQ(written.substr(written.find("%%% PROJECT")), again.substr(again.find("%%% PROJECT")));

        // Equal texts are not enough: a field the writer left out would be missing from both
        // alike. Comparing the groups in memory shows such a loss.
        const std::vector<std::string> ga = Groups(*a), gb = Groups(*b);
        // Four groups come from the example and one from the ring added above.
        EXPECT_EQ(ga.size(), 5u);
        ASSERT_EQ(ga.size(), gb.size());
        for (size_t i = 0; i < ga.size(); ++i) EXPECT_EQ(ga[i], gb[i]);
        // The pre-tensioned strands stay pre-tensioned.
        EXPECT_NE(written.find("TE, 1, 5.000, 5, 2, -0.300, -0.200, 0.300, -0.200, 60,, 400, 1, 1, 1, \"Strands\"\r\n"),
                  std::string::npos);
    }
    fs::remove_all(dir);
}

}  // namespace
