// The beam wizard's command scripts and its calculation, headless: the step texts at the pages'
// defaults, the stored groups, the questions of the reinforcement step, the refusal of a project
// the scripts do not fit, and the same texts run as a command file through vexa-batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/tests/DlgTestSupport.h"
#include "dialogs/wizard/BeamWizScript.h"
#include "dialogs/wizard/BeamWizSheet.h"
#include "tests/support/BatchRun.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

// Checks the wizard's command texts against fixed lines, and the forces they lead to against hand
// values. The fixture tests build a CBeamWizSheet on the fixture's model, call Calculate and then
// read GetRunTexts, where the index is the step; message texts collect in boxes, which the tests
// share with their base fixture. The tests at the end need no project: they fill a BeamWizInput
// and ask CBeamWizScript for its texts directly. Lines cuts such texts up, so that whole lines can
// be compared without their line ends.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of a text, without their CR LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    // Stopping at the size keeps a final CR LF from adding an empty entry: "A\r\nB\r\n" moves at
    // from 0 to 3 to 6 and gives A and B. Two line ends in a row do give an empty entry, and an
    // empty text gives no entry.
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // npos + 2 wraps round to 1, so without this break a text that lacks a final CR LF would
        // be cut again from its second character.
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return lines;
}

// Starts each test on a new project under codes 101 and 201. A test that needs another code
// replaces the model after SetUp and before it builds its sheet, because the sheet takes the model
// pointer in its constructor.
class BeamWizTest : public DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        NewProject(101, 201);
    }
    // Returns the command text filed under the group number. The text starts empty, so a group for
    // which the model writes nothing reads as "".
    std::string Stored(int group) const {
        std::string text;
        model->GetASCIICommand(group, &text);
        return text;
    }
};

TEST_F(BeamWizTest, DefaultsWriteTheExpectedStepsAndFileEachStoredLineOnce) {
    CBeamWizSheet sheet(model.get());
    // The level is 2 here and 1 in the tests below, so a run that left one fixed level behind
    // would fail in one of them.
    model->SetWarnLevel(2);
    ASSERT_EQ(sheet.Calculate(), 1) << ::testing::PrintToString(boxes);
    EXPECT_EQ(model->GetWarnLevel(), 2);  // put back as it was
    const std::vector<std::string>& ran = sheet.GetRunTexts();
    // Fatal on purpose: the checks below index ran up to 8, which would read past the end of a
    // shorter vector.
    ASSERT_EQ(ran.size(), 10u);
    // Lines that must occur in the text of a step; their order and further lines are not checked.
    // Three spans of four elements give 12 elements and 13 nodes, 5.0 / 4 = 1.25 m apart, the last
    // span taking the closing node. An ORDCOMB line has room for three pairs of case and factor:
    // the ten cases of ULS1 fill three lines, and the fourth holds case 34 and two pairs of zeros.
    const struct {
        int step;
        std::vector<std::string> lines;
    } expected[] = {
        {0, {"CLEAR, ALL"}},
        {2,
         {"RETYP, 101, 1, 2, 1, 20", "RETYP, 102, 1, 3, 1, 20", "RETYP, 103, 1, 4, 1, 20", "RETYP, 104, 1, 2, 2, 20",
          "RETYP, 105, 1, 5, 1, 20", "RETYP, 106, 1, 3, 2, 20", "RE, 0, 1, 1, 1, 2, 55, 55, 55, 55, 600, \"OK\"",
          "REAS, 0, 1, 1, 1, 1,, 101, , 101, 102, 103, 104, 105, 106", "SHRETYP  201, 1, 10, 275",
          "SHRETYP  210, 1, 10, 50", "SHREPT, 0, 1, 1, 0, 1, 45, 45"}},
        {3,
         {"NODEINS, 1, 4, 1, 0.000, 0.000, 0.000, 0.000, 1.250, 0.000",
          "NODEINS, 5, 8, 1, 0.000, 5.000, 0.000, 0.000, 1.250, 0.000",
          "NODEINS, 9, 13, 1, 0.000, 10.000, 0.000, 0.000, 1.250, 0.000", "BOUNDINS, 1, 13, 4, 1, 0, 1, 0, 0, 0",
          "BOUNDINS, 1, 1, 1, 1, 1, 1, 0, 1, 0", "ELEMINS, 1, 12, 1, 1, 2, 1"}},
        {4,
         {"LOADINS  1, 1, 12, 1, 3, 3, -0.300, 0.0, 0.0, 0.0, \"DEAD WEIGHT (INCL. BEAM)\"",
          "LOADINS  2, 1, 12, 1, 3, 3, -0.000, 0.0, 0.0, 0.0, \"SNOW LOAD\"",
          "LOADINS  13, 9, 12, 1, 3, 3, -0.900, 0.0, 0.0, 0.0, \"LIVE LOAD 3\""}},
        {6,
         {"ORDCOMB, 1 ,1 ,1 ,1 ,1.200, 2 ,1.600, 21 ,1.600, \"ULS1\"",
          "ORDCOMB, 1 ,1 ,1 ,22 ,1.600, 23 ,1.600, 24 ,1.600, \"ULS1\"",
          "ORDCOMB, 1 ,1 ,1 ,31 ,1.600, 32 ,1.600, 33 ,1.600, \"ULS1\"",
          "ORDCOMB, 1 ,1 ,1 ,34 ,1.600, 0 ,0.000, 0 ,0.000, \"ULS1\"",
          "ORDCOMB, 3 ,1 ,2 ,1 ,1.000, 0 ,0.000, 0 ,0.000, \"ULS3\"",
          "ORDCOMB, 3 ,1 ,1 ,11 ,1.600, 13 ,1.600, 0 ,0.000, \"ULS3\"",
          "ORDCOMB, 107 ,3 ,2 ,101 ,1.000, 0 ,0.000, 0 ,0.000, \"SLS7\"",
          "ORDCOMB, 107 ,3 ,1 ,12 ,1.000, 13 ,1.000, 0 ,0.000, \"SLS7\""}},
        {7, {"DPCONCR, 1, 1.40, 1.20, 1.00, 3.48, 3.48, 3.48, \"Default values\""}},
        {8,
         {"DCSECT, 1, -1, -1, 0.0, 0.1", "DCSECT, 1, 4, 4, 0.9, 1.0", "DCSECT, 1, 8, 8, 0.9, 1.0",
          "DCSECT, 1, 12, 12, 0.9, 1.0"}},
    };
    for (const auto& e : expected) {
        const std::vector<std::string> lines = Lines(ran[size_t(e.step)]);
        for (const std::string& line : e.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << ran[size_t(e.step)];
    }
    // Seven ULS and seven SLS combinations for three fields.
    EXPECT_TRUE(Has(ran[6], "\"ULS7\"") && !Has(ran[6], "\"ULS8\"") && Has(ran[6], "\"SLS7\""));

    // Each stored group holds its lines once: what the step wrote, not what it wrote twice.
    const BeamWizSystem system = CBeamWizScript(sheet.Input()).System();
    // Compared as whole texts, so a line filed twice, a changed order or a lost line end fails.
    // Group 1101 collects two steps, 4 and 5, in that order.
    const struct {
        int group;
        std::string text;
    } groups[] = {
        {1001, system.nodes},    {1002, system.elements}, {1003, system.supports}, {1006, system.springs},
        {1007, system.sections}, {1101, ran[4] + ran[5]}, {1301, ran[6]},
    };
    for (const auto& g : groups) EXPECT_EQ(Stored(g.group), g.text) << g.group;
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

// The user's path: the step texts as a command file of a new project under codes 101 and 201 give
// the results a hand calculation gives. Three equal spans of 5 m under q = 25 x 0.24 + 0.5 x 0.6
// = 6.3 kN/m (ULS1: x 1.2); the three-moment equation gives the reactions 0.4 qL and 1.1 qL, the
// support moment -0.1 qL2; with live load p = 0.9 kN/m (x 1.6) on spans 1 and 2 (ULS5) the
// reactions 0.383, 1.2, 0.45, -0.033 pL more. SLS1 deflects node 3 (2.5 m) by -0.136 mm with
// E = 27173.6 MPa, I = 0.4 x 0.6^3 / 12.
TEST_F(BeamWizTest, TheStepTextsRunThroughVexaBatchGiveTheHandValues) {
    CBeamWizSheet sheet(model.get());
    ASSERT_EQ(sheet.Calculate(), 1);
    std::string input;
    // The texts are joined in step order, which the batch run needs: CLEAR comes first, and nodes
    // and elements precede the loads placed on them.
    for (const std::string& text : sheet.GetRunTexts()) input += text;
    const std::filesystem::path job = dir / "job";
    std::filesystem::create_directories(job);
    // Binary mode keeps the CR LF of the texts as they are. The stream is a temporary, so the file
    // is flushed and closed at the end of this statement, before the batch run reads it.
    std::ofstream(job / "wizard.inp", std::ios::binary)
        << input << "OUTPUT, ANRES, 2, 2, 1, 13, -1, -1, 0, 0, 0, 0, \"reactions.lst\"\r\n"
        << "OUTPUT, ANRES, 1, 2, 4, 4, 1, 1, 0, 0, 0, 0, \"forces.lst\"\r\n"
        << "OUTPUT, ANRES, 0, 2, 3, 3, 101, 101, 0, 0, 0, 0, \"deflection.lst\"\r\n";
    const test::BatchResult r = test::RunBatch({"--codes", "101,201", "wizard.inp"}, job);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");  // not a note or a warning
    const std::string reactions = test::ReadWholeFile(job / "reactions.lst");
    // Node, combination and forces, the last being the vertical reaction. ULS1 has qL = 6.3 x 1.2
    // x 5 = 37.8 kN, so 0.4 qL = 15.12 and 1.1 qL = 41.58. ULS5 adds pL = 0.9 x 1.6 x 5 = 7.2 kN:
    // 15.12 + 0.383 x 7.2 = 17.88 at node 1, and 15.12 - 0.033 x 7.2 = 14.88 at node 13.
    const char* pz[] = {
        "    1    1       -0.00       -0.00       15.12", "    5    1       -0.00       -0.00       41.58",
        "    9    1       -0.00       -0.00       41.58", "   13    1       -0.00       -0.00       15.12",
        "    1    5       -0.00       -0.00       17.88", "    5    5       -0.00       -0.00       50.22",
        "    9    5       -0.00       -0.00       44.82", "   13    5       -0.00       -0.00       14.88",
    };
    for (const char* line : pz) EXPECT_TRUE(Has(reactions, line)) << line << "\n" << reactions;
    const std::string forces = test::ReadWholeFile(job / "forces.lst");
    // The end of element 4 lies just left of the second support: shear 37.8 - 15.12 = 22.68 kN,
    // moment -0.1 x 7.56 x 25 = -18.90 kNm.
    EXPECT_TRUE(Has(forces, "    4   1.00    1        0.00        0.00       22.68      -18.90")) << forces;
    const std::string deflection = test::ReadWholeFile(job / "deflection.lst");
    // Midspan value 5qL^4/384EI less ML^2/16EI: with EI = 195650 kNm2 and M = 15.75 kNm this is
    // (51.27 - 24.61) / 195650 m, or 0.136 mm.
    EXPECT_TRUE(Has(deflection, "    3  101     0.000     0.000    -0.136")) << deflection;
}

TEST_F(BeamWizTest, AnotherConcreteCodeIsRefusedWithoutTouchingTheProject) {
    model = std::make_unique<CStructure>(2);
    model->SetConcrCode(105);
    model->CreateDefaultContents(2, 0);
    // Gives the project nodes of its own, so that a run which got as far as the clearing step
    // would show in the node count and in group 1001.
    Read("NODEINS, 1, 3, 1, 0, 0, 0, 0, 1, 0");
    const std::string nodesBefore = Stored(1001);
    const int concreteSets = model->GetConcrMatParList()->GetCount();
    model->SetWarnLevel(1);
    CBeamWizSheet sheet(model.get());
    EXPECT_EQ(sheet.Calculate(), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{CBeamWizSheet::kWrongCode});
    EXPECT_EQ(Stored(1001), nodesBefore);
    EXPECT_EQ(model->GetNodeList()->GetCount(), 3);
    EXPECT_EQ(model->GetConcrMatParList()->GetCount(), concreteSets);
    EXPECT_EQ(model->GetWarnLevel(), 1);
    // The refusal comes before the first step, so not even the clearing text is recorded.
    EXPECT_TRUE(sheet.GetRunTexts().empty());
    // Without a project nothing is calculated.
    EXPECT_EQ(CBeamWizSheet(nullptr).Calculate(), 0);
}

// Each question offers to terminate: No carries on to the next check, while Yes makes Calculate
// return 0 at once. The warn level must be restored on both ways out.
TEST_F(BeamWizTest, ANarrowSectionAsksTwiceAndYesEndsTheRun) {
    struct Row {
        const char* what;
        std::vector<int> answers;
        int result;
        size_t questions;
    };
    const Row rows[] = {{"No twice", {IDNO, IDNO}, 1, 2}, {"Yes at the first", {IDYES}, 0, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        boxes.clear();
        size_t asked = 0;
        SetMessageBoxHandler([&](const std::string& text, const std::string& caption, unsigned) {
            boxes.push_back(text);
            EXPECT_EQ(caption, "Beam wizard");
            // Past the listed answers the handler returns IDOK instead of reading beyond the
            // vector; the surplus question then shows in the count of boxes.
            return asked < row.answers.size() ? row.answers[asked++] : IDOK;
        });
        CBeamWizSheet sheet(model.get());
        sheet.Input().width = 0.2;
        sheet.Input().bar = 32;
        model->SetWarnLevel(1);
        EXPECT_EQ(sheet.Calculate(), row.result);
        EXPECT_EQ(model->GetWarnLevel(), 1);
        ASSERT_EQ(boxes.size(), row.questions);
        EXPECT_EQ(boxes[0],
                  "Section width too small for specified concrete cover and bar diameter!\nTerminate calculations?");
        if (row.questions > 1) {
            EXPECT_EQ(boxes[1], "Not enough space for minimum reinforcement!\nTerminate calculations?");
        }
        const std::vector<std::string>& ran = sheet.GetRunTexts();
        if (row.result == 0) {
            EXPECT_EQ(ran.size(), 2u);  // clear and section: nothing of the reinforcement or later
            continue;
        }
        std::vector<std::string> types;
        // With bars of 32 on the narrow width two types remain of the six in the default run.
        // Their numbers stay consecutive, so 102 stands for another arrangement here than it does
        // there.
        for (const std::string& line : Lines(ran[2]))
            if (line.rfind("RETYP", 0) == 0) types.push_back(line);
        EXPECT_EQ(types, (std::vector<std::string>{"RETYP, 101, 1, 2, 1, 32", "RETYP, 102, 1, 2, 2, 32"}));
    }
    // The width needed, 238 mm, exceeds the 200 mm given, which is what raises the first question.
    // Members not named in the initializer keep their defaults.
    EXPECT_EQ(CBeamWizScript(BeamWizInput{.width = 0.2, .bar = 32}).Reinf(2550.0).widthNeeded, 238.0);
}

// Case numbers are handed out only to loads on the beam, while the names keep the number of the
// entry. The second and fourth entries thus become cases 21 and 22 but are still called P2 and P4.
TEST(BeamWizScript, PointLoadsOffTheBeamGiveTheirCaseToTheNextAndKeepTheirOwnFactors) {
    BeamWizInput in;
    in.point[0] = {99.0, 10.0, 1.1, 0.9};  // beyond the 15 m beam
    in.point[1] = {2.5, 20.0, 1.3, 0.8};
    in.point[2] = {-1.0, 5.0, 1.4, 0.7};   // before it
    in.point[3] = {15.0, 30.0, 1.5, 0.6};  // on the last node
    const CBeamWizScript script(in);
    const std::vector<std::string> loads = Lines(script.AddLoads());
    // A load on a node goes to the element that ends there: 2.5 m is 1.250 m into element 2, and
    // 15 m is 1.250 m into element 12, so the last node needs no element 13.
    EXPECT_EQ(loads[0], "LOADINS  21, 2, 0, 0, 4, 3, -20.000, 1.250, 0.0, 0.0, \"P2\"");
    EXPECT_EQ(loads[1], "LOADINS  22, 12, 0, 0, 4, 3, -30.000, 1.250, 0.0, 0.0, \"P4\"");
    EXPECT_EQ(loads[2], "LOADINS, 31, 1, 12, 1, 21, 3, -0.000, 0.000, -0.000, 0.000, \"Q1\"");
    const std::vector<std::string> combs = Lines(script.Loadcombs());
    // The factor must follow the load and not the case number: case 21 carries P2's 1.3 and case
    // 22 P4's 1.5. After 22 the list goes straight on to 31.
    EXPECT_EQ(combs[0], "ORDCOMB, 1 ,1 ,1 ,1 ,1.200, 2 ,1.600, 21 ,1.300, \"ULS1\"");
    EXPECT_EQ(combs[1], "ORDCOMB, 1 ,1 ,1 ,22 ,1.500, 31 ,1.600, 32 ,1.600, \"ULS1\"");
    EXPECT_FALSE(Has(script.Loadcombs(), " 23 ,"));
    EXPECT_FALSE(Has(script.Loadcombs(), " 24 ,"));
}

TEST(BeamWizScript, SystemsOfTheEdgeCases) {
    struct Row {
        const char* what;
        BeamWizInput in;
        std::vector<std::string> nodes, supports;
        int fields;
    };
    // Unlike the default run, these lists must match in full. The cantilever counts as a field, so
    // two spans make three fields; its nodes are 2.0 / 4 = 0.5 m apart, and the supports start at
    // node 5, leaving the free end alone. The last entry of the clamped case is empty because that
    // text ends in two line ends.
    const Row rows[] = {
        {"one span",
         BeamWizInput{.spans = 1},
         {"NODEINS, 1, 5, 1, 0.000, 0.000, 0.000, 0.000, 1.250, 0.000"},
         {"BOUNDINS, 1, 5, 4, 1, 0, 1, 0, 0, 0", "BOUNDINS, 1, 1, 1, 1, 1, 1, 0, 1, 0"},
         1},
        {"left cantilever, two spans",
         BeamWizInput{.leftCant = 2.0, .spans = 2},
         {"NODEINS, 1, 4, 1, 0.000, 0.000, 0.000, 0.000, 0.500, 0.000",
          "NODEINS, 5, 8, 1, 0.000, 2.000, 0.000, 0.000, 1.250, 0.000",
          "NODEINS, 9, 13, 1, 0.000, 7.000, 0.000, 0.000, 1.250, 0.000"},
         {"BOUNDINS, 5, 13, 4, 1, 0, 1, 0, 0, 0", "BOUNDINS, 5, 5, 1, 1, 1, 1, 0, 1, 0"},
         3},
        {"both clamped",
         BeamWizInput{.spans = 1, .leftClamped = true, .rightClamped = true},
         {"NODEINS, 1, 5, 1, 0.000, 0.000, 0.000, 0.000, 1.250, 0.000"},
         {"BOUNDINS, 1, 5, 4, 1, 0, 1, 0, 0, 0", "BOUNDINS, 1, 1, 0, 1, 1, 1, 1, 1, 1",
          "BOUNDINS, 5, 5, 1, 1, 1, 1, 1, 1, 1", ""},
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const BeamWizSystem s = CBeamWizScript(row.in).System();
        EXPECT_EQ(Lines(s.nodes), row.nodes);
        EXPECT_EQ(Lines(s.supports), row.supports);
        EXPECT_EQ(row.in.Fields(), row.fields);
    }
    // One field: ULS1, ULS2, SLS1, SLS2.
    const std::string combs = CBeamWizScript(BeamWizInput{.spans = 1}).Loadcombs();
    EXPECT_TRUE(Has(combs, "\"ULS2\"") && Has(combs, "\"SLS2\"") && !Has(combs, "\"ULS3\""));
    // No stirrups: no stirrup lines.
    EXPECT_FALSE(Has(CBeamWizScript(BeamWizInput{.stirrup = 0}).Reinf(2550.0).text, "SHRE"));
}

TEST(BeamWizScript, TheLiveLoadSetsEndAtTheLastRowOfTheirColumn) {
    // Number of live load sets for one to seven fields, at index f - 1. Three fields have 7 sets,
    // matching the seven ULS and SLS combinations of the default run; asking for one set more must
    // give an empty list.
    const int last[] = {2, 4, 7, 9, 11, 13, 15};
    for (int f = 1; f <= 7; ++f) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(CBeamWizScript::LiveLoadSet(f, last[f - 1]).empty());
        EXPECT_TRUE(CBeamWizScript::LiveLoadSet(f, last[f - 1] + 1).empty());
    }
    // The values are load cases, 10 plus the field number: the last set for seven fields loads
    // fields 2, 4, 6 and 7.
    EXPECT_EQ(CBeamWizScript::LiveLoadSet(7, 15), (std::vector<int>{12, 14, 16, 17}));
    EXPECT_EQ(CBeamWizScript::LiveLoadSet(3, 7), (std::vector<int>{12, 13}));
}

}  // namespace
