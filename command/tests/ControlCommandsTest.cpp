// Control commands: CLEAR, DELETE (every number of its range), INPUT (with its recursion guard),
// OUTPUT and PROJECT, each with the edge cases that guard the model.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/WindSpectra.h"
#include "command/CommandString.h"
#include "command/OutputConres.h"
#include "command/StructureCmd.h"
#include "design/DesignSetup.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "reports/design_listings/DesignResOrder.h"
#include "tests/support/CommandFixture.h"

namespace {

class ControlCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path().string() + "/vexa_ctrl_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        CommandFixture::SetUp();
    }
    void TearDown() override {
        CommandFixture::TearDown();
        std::filesystem::remove_all(m_dir);
    }
    std::string File(const std::string& name, const std::string& bytes) {
        std::string path = m_dir + "/" + name;
        vx::WriteTextFile(path, bytes);
        return path;
    }
    bool Said(const std::string& part) const { return m_messages.find(part) != std::string::npos; }
    void AddNodes(int count) {
        for (int i = 1; i <= count; ++i) m_model->AddNode(std::make_unique<CNode>(i, double(i), 0.0, 0.0));
    }
    void AddElement(int no, int n1, int n2) {
        auto e = std::make_unique<CElement>(no);
        e->SetNodeNo1(n1);
        e->SetNodeNo2(n2);
        m_model->AddElement(std::move(e));
    }
    std::vector<int> NodeNumbers() {
        std::vector<int> v;
        for (const CNode* n : *m_model->GetNodeList()) v.push_back(n->GetNo());
        return v;
    }
    std::vector<int> ElementNumbers() {
        std::vector<int> v;
        for (const CElement* e : *m_model->GetElementList()) v.push_back(e->GetNo());
        return v;
    }
    bool HasAlias(const char* name) {
        double v = 0.0;
        return m_model->GetStructureCmd()->GetAlias(name, v) != 0;
    }
    void SetLevel(int level) { Level(level); }

    std::string m_dir;
};

TEST_F(ControlCommandsTest, ClearEmptiesModelTextsAndUserAliases) {
    AddNodes(3);
    m_model->SetASCIICommand(1001, "NODE, 1\r\n");
    ASSERT_EQ(0, Run("X = 5\r\n"));
    EXPECT_EQ(0, Run("CLEAR\r\n"));
    EXPECT_TRUE(NodeNumbers().empty());
    EXPECT_TRUE(m_model->GetASCIICommandList()->IsEmpty());
    EXPECT_FALSE(HasAlias("X"));
    EXPECT_TRUE(HasAlias("ALL"));  // reserved aliases stay
}

TEST_F(ControlCommandsTest, ClearAllLeavesTheDefaultContentsOfTheCodes) {
    m_model->SetConcrCode(105);
    m_model->SetSteelCode(202);
    ASSERT_EQ(0, Run("MCONCR, 7, 30\r\n")) << m_messages;
    ASSERT_NE(m_model->GetConcrMatParPtr(7), nullptr);
    EXPECT_EQ(0, Run("CLEAR, ALL\r\n"));
    EXPECT_EQ(m_model->GetConcrMatParPtr(7), nullptr);
    ASSERT_NE(m_model->GetConcrMatParPtr(1), nullptr);
    EXPECT_EQ(m_model->GetConcrMatParPtr(1)->GetName(), "B35 (C35/45)");
    EXPECT_EQ(m_model->GetSteelMatParPtr(1)->GetName(), "S235");
    ASSERT_NE(m_model->GetRefLinePtr(0), nullptr);
    EXPECT_EQ(m_model->GetReinfTypeList()->GetCount(), 207);
    EXPECT_EQ(m_model->GetDesignSetupList()->GetCount(), 2);
    EXPECT_EQ(m_model->GetWindSpectraList()->GetCount(), 1);
    // A second CLEAR gives the same contents, not a second series.
    EXPECT_EQ(0, Run("CLEAR\r\n"));
    EXPECT_EQ(m_model->GetReinfTypeList()->GetCount(), 207);
    EXPECT_EQ(m_model->GetShearReinfTypeList()->GetCount(), 79);
}

TEST_F(ControlCommandsTest, ClearResultsKeepsObjectsAndTexts) {
    AddNodes(2);
    m_model->SetASCIICommand(1001, "NODE, 1\r\n");
    Run("X = 5\r\n");
    EXPECT_EQ(0, Run("CLEAR, RES\r\n"));
    EXPECT_EQ((std::vector<int>{1, 2}), NodeNumbers());
    EXPECT_EQ(1, m_model->GetASCIICommandList()->GetCount());
    EXPECT_FALSE(HasAlias("X"));
}

TEST_F(ControlCommandsTest, ClearWithAnUnknownOption) {
    AddNodes(1);
    Run("X = 5\r\n");
    EXPECT_EQ(-2, Run("CLEAR, 5\r\n"));
    EXPECT_TRUE(Said("Not valid option for clear command!"));
    SetLevel(0);
    EXPECT_EQ(-1, Run("CLEAR, 5\r\n"));  // passes no check, does nothing
    EXPECT_EQ((std::vector<int>{1}), NodeNumbers());
    EXPECT_TRUE(HasAlias("X"));
}

TEST_F(ControlCommandsTest, DeleteNodeRanges) {
    struct Row {
        int level;
        const char* line;
        int result;
        std::vector<int> left;
        const char* said;  // a part of the messages, or ""
    };
    const Row rows[] = {
        {1, "DELETE, NODE, 5", -2, {1, 2, 3, 4, 5, 6, 7, 8}, "Illegal step value!"},
        {0, "DELETE, NODE, 5", -2, {1, 2, 3, 4, 5, 6, 7, 8}, "Illegal step value!"},
        {1, "DELETE, NODE, 5, 5", 0, {1, 2, 3, 4, 6, 7, 8}, ""},
        {1, "DELETE, NODE, 5, 0", 0, {1, 2, 3, 4, 6, 7, 8}, ""},
        {1, "DEL, NODE, 2, 6, 2", 0, {1, 3, 5, 7, 8}, ""},  // every number of the range
        {1, "DELETE, NODE, 7, 3, -2", 0, {1, 2, 4, 6, 8}, ""},
        {1, "DELETE, NODE, 4, 100, 1", 0, {1, 2, 3}, ""},    // numbers that do not exist are skipped
        {1, "DELETE, NODE, 4, 100", -2, {1, 2, 3, 4, 5, 6, 7, 8}, "Illegal step value!"},
        {1, "DELETE, NODE, 5, 1, 1", -2, {1, 2, 3, 4, 5, 6, 7, 8}, "Wrong sign for step value!"},
        {1, "DELETE, NODE, 1, 2, 5", 0, {2, 3, 4, 5, 6, 7, 8}, "Step value larger than interval!"},
        {1, "DELETE, NODE, ALL, ALL", 0, {}, ""},
        {1, "DELETE, 3, 1, 1", -2, {1, 2, 3, 4, 5, 6, 7, 8}, "is not a valid item type for this delete command!"},
        {0, "DELETE, 3, 1, 1", 0, {1, 2, 3, 4, 5, 6, 7, 8}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        m_model = std::make_unique<CStructure>(2);
        AddNodes(8);
        SetLevel(r.level);
        EXPECT_EQ(r.result, Run(std::string(r.line) + "\r\n"));
        EXPECT_EQ(r.left, NodeNumbers());
        if (*r.said) {
            EXPECT_TRUE(Said(r.said)) << m_messages;
        }
    }
}

TEST_F(ControlCommandsTest, DeleteRefusesNodesInUseAtLevelOne) {
    AddNodes(5);
    AddElement(1, 1, 2);
    AddElement(7, 2, 3);
    EXPECT_EQ(-2, Run("DELETE, NODE, 3, 3\r\n"));
    EXPECT_TRUE(Said("Can not delete node already connected to element number 7!")) << m_messages;
    // One used node anywhere in the range refuses the whole line.
    EXPECT_EQ(-2, Run("DELETE, NODE, 3, 5, 1\r\n"));
    EXPECT_EQ(-2, Run("DELETE, NODE, 5, 3, -1\r\n"));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), NodeNumbers());
    EXPECT_EQ(0, Run("DELETE, NODE, 4, 5, 1\r\n"));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), NodeNumbers());

    // Without checks the node goes and the element keeps node number 0.
    SetLevel(0);
    EXPECT_EQ(0, Run("DELETE, NODE, 3, 3\r\n"));
    EXPECT_EQ((std::vector<int>{1, 2}), NodeNumbers());
    EXPECT_EQ(0, m_model->GetElementPtr(7)->GetNodeNo2());
}

TEST_F(ControlCommandsTest, DeleteElementRanges) {
    AddNodes(4);
    AddElement(1, 1, 2);
    AddElement(2, 2, 3);
    AddElement(3, 3, 4);
    AddElement(4, 4, 1);
    EXPECT_EQ(0, Run("DELETE, ELEM, 1, 1\r\n"));  // its nodes are in use: no matter
    EXPECT_EQ((std::vector<int>{2, 3, 4}), ElementNumbers());
    EXPECT_EQ(0, Run("DELETE, ELEM, 2, 3, 1\r\n"));
    EXPECT_EQ((std::vector<int>{4}), ElementNumbers());
    EXPECT_EQ(0, Run("DELETE, ELEM, ALL, ALL\r\n"));
    EXPECT_TRUE(ElementNumbers().empty());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), NodeNumbers());
}

TEST_F(ControlCommandsTest, InputRunsAndFilesAFile) {
    const std::string inner = File("inner.inp", "A = 1\nNODE, 9, 0, 0, 0\n");
    EXPECT_EQ(0, Run("INPUT, 0, 0, \"" + inner + "\"\r\nB = 2\r\n"));
    EXPECT_TRUE(HasAlias("A"));
    EXPECT_TRUE(HasAlias("B"));
    std::string text;
    m_model->GetASCIICommand(2001, &text);
    EXPECT_EQ("A = 1\r\n", text);  // the page's own line is not filed, the file's are
    m_model->GetASCIICommand(1001, &text);
    EXPECT_EQ("NODE, 9, 0, 0, 0\r\n", text);

    EXPECT_EQ(-1, Run("INPUT\r\n"));
    EXPECT_EQ(-3, Run("INPUT, 0, 0, \"" + m_dir + "/nope.inp\"\r\nC = 3\r\n"));
    EXPECT_TRUE(Said("Unable to locate, or open specified input file:"));
    EXPECT_FALSE(HasAlias("C"));  // the run stopped
}

TEST_F(ControlCommandsTest, InputWithClearAndStop) {
    AddNodes(2);
    Run("OLD = 1\r\n");
    const std::string inner = File("stop.inp", "A = 1\r\nSTOP\r\nB = 2\r\n");
    EXPECT_EQ(-3, Run("INPUT, 1, \"" + inner + "\"\r\nC = 3\r\n"));
    EXPECT_TRUE(NodeNumbers().empty());  // cleared first
    EXPECT_FALSE(HasAlias("OLD"));
    EXPECT_TRUE(HasAlias("A"));
    EXPECT_FALSE(HasAlias("B"));
    EXPECT_FALSE(HasAlias("C"));
    EXPECT_EQ(0, m_model->GetStructureCmd()->GetSimpleFormat());
}

TEST_F(ControlCommandsTest, InputSimpleFormatFilesNothingAndStays) {
    const std::string inner = File("simple.inp", "A = 1\r\n");
    EXPECT_EQ(0, Run("INPUT, 0, 1, \"" + inner + "\"\r\n"));
    EXPECT_TRUE(m_model->GetASCIICommandList()->IsEmpty());
    EXPECT_EQ(1, m_model->GetStructureCmd()->GetSimpleFormat());  // page text leaves it set

    // Read from a command file, the reader clears it at its end.
    CStructure other(2);
    EXPECT_EQ(0, other.ReadCommandFile(File("outer.inp", "INPUT, 0, 1, \"" + inner + "\"\r\n"), nullptr, 0));
    EXPECT_EQ(0, other.GetStructureCmd()->GetSimpleFormat());
}

TEST_F(ControlCommandsTest, InputOfAFileBeingReadIsRefused) {
    // A file that inputs itself.
    const std::string self = m_dir + "/self.inp";
    File("self.inp", "A = 1\r\nINPUT, 0, 0, \"" + self + "\"\r\nB = 2\r\n");
    std::string messages;
    EXPECT_EQ(-3, m_model->ReadCommandFile(self, &messages, 0));
    EXPECT_NE(std::string::npos, messages.find("Input file is already being read: \"" + self + "\"!")) << messages;
    EXPECT_TRUE(HasAlias("A"));
    EXPECT_FALSE(HasAlias("B"));

    // A cycle of two files, entered from page text and by a different spelling of the path.
    const std::string a = m_dir + "/a.inp", b = m_dir + "/b.inp";
    File("a.inp", "INPUT, 0, 0, \"" + b + "\"\r\n");
    File("b.inp", "INPUT, 0, 0, \"" + m_dir + "/./a.inp\"\r\n");
    EXPECT_EQ(-3, Run("INPUT, 0, 0, \"" + a + "\"\r\n"));
    // The same file may be read again once its reading has ended.
    const std::string plain = File("plain.inp", "P = 1\r\n");
    EXPECT_EQ(0, Run("INPUT, 0, 0, \"" + plain + "\"\r\nINPUT, 0, 0, \"" + plain + "\"\r\n"));
}

TEST_F(ControlCommandsTest, InputNestsAtMostSixteenDeep) {
    // f0 inputs f1, ... f19; each defines ZQ<k> first.
    for (int k = 0; k < 20; ++k) {
        std::string body = "ZQ" + std::to_string(k) + " = " + std::to_string(k) + "\r\n";
        if (k < 19) body += "INPUT, 0, 0, \"" + m_dir + "/f" + std::to_string(k + 1) + ".inp\"\r\n";
        File("f" + std::to_string(k) + ".inp", body);
    }
    // Messages of lines inside INPUT files go to boxes and the error file: watch the boxes.
    std::vector<std::string> boxes;
    vx::SetMessageBoxHandler([&boxes](const std::string& text, const std::string&, unsigned) {
        boxes.push_back(text);
        return vx::IDOK;
    });
    EXPECT_EQ(-3, m_model->ReadCommandFile(m_dir + "/f0.inp", nullptr, 1));
    EXPECT_TRUE(HasAlias("ZQ15"));
    EXPECT_FALSE(HasAlias("ZQ16"));
    ASSERT_EQ(1u, boxes.size());
    EXPECT_NE(std::string::npos,
              boxes[0].find("Too many input files read inside one another (at most 16): \"" + m_dir + "/f16.inp\"!"))
        << boxes[0];

    // Sixteen deep is allowed: starting at f4 reads f4 to f19.
    CStructure probe(2);
    EXPECT_EQ(0, probe.ReadCommandFile(m_dir + "/f4.inp", nullptr, 0));
    double v = 0.0;
    EXPECT_TRUE(probe.GetStructureCmd()->GetAlias("ZQ19", v));
}

TEST_F(ControlCommandsTest, OutputWritesCreatesAppendsAndWarns) {
    // The base census of a project without a model base: its headings and two zero counts,
    // twice for 9901.
    const std::string path = m_dir + "/out.txt";
    EXPECT_EQ(0, Run("OUTPUT, MODEL, 9901, 1, 1, \"" + path + "\"\r\n"));
    std::string census;
    ASSERT_TRUE(vx::ReadTextFile(path, census));
    const std::string zero = "Status antall Positive elementer funnet:   0 \r\n";
    const size_t first = census.find(zero);
    ASSERT_NE(first, std::string::npos) << census;
    EXPECT_NE(census.find(zero, first + 1), std::string::npos) << census;
    std::filesystem::remove(path);

    // A model listing: the nodes of the interval, then two line ends.
    AddNodes(3);
    EXPECT_EQ(0, Run("OUTPUT, MODEL, 1002, 2, 3, \"" + path + "\"\r\n"));
    std::string listing;
    ASSERT_TRUE(vx::ReadTextFile(path, listing));
    EXPECT_EQ(listing.find("NODEINS      1"), std::string::npos);
    EXPECT_NE(listing.find("  NODEINS      3      3      1     3.000     0.000     0.000"), std::string::npos);
    EXPECT_EQ(listing.substr(listing.size() - 9), "000\r\n\r\n\r\n");
    std::filesystem::remove(path);

    // Any other kind writes an empty listing and its two line ends.
    EXPECT_EQ(0, Run("OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \"" + path + "\"\r\n"));
    std::string text;
    ASSERT_TRUE(vx::ReadTextFile(path, text));
    EXPECT_EQ("\r\n\r\n", text);
    EXPECT_EQ(0, Run("OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, APPEND, \"" + path + "\"\r\n"));
    ASSERT_TRUE(vx::ReadTextFile(path, text));
    EXPECT_EQ("\r\n\r\n\r\n\r\n", text);
    EXPECT_EQ(0, Run("OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \"" + path + "\"\r\n"));  // emptied first
    ASSERT_TRUE(vx::ReadTextFile(path, text));
    EXPECT_EQ("\r\n\r\n", text);

    // A listing that cannot be written refuses the line and says why.
    EXPECT_EQ(-2, Run("OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \"" + m_dir + "/no/such/dir.txt\"\r\n"));
    EXPECT_TRUE(Said("Unable to write the file \"" + m_dir + "/no/such/dir.txt\": No such file or directory")) << m_messages;
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/no/such/dir.txt.tmp"));
}

// OUTPUT, CONRES: the order a line asks for, position by position.
TEST_F(ControlCommandsTest, OutputConresBuildsItsOrderFromTheLine) {
    const struct {
        double v[10];
        int item, combCode, pres, maxSect, maxComb, selectBy, refLine;
    } rows[] = {
        {{3, 11, 2, 1, 0, -1, 1, 4, 10, 12}, 11, 2, 1, 0, 0, 0, -1},
        {{3, 5, 4, 0, 1, 0, 1, 4, 10, 12}, 5, 4, 0, 1, 0, 1, 0},
        {{3, 5, 4, 0, 2, 2, 1, 4, 10, 12}, 5, 4, 0, 0, 1, 1, 2},
        // Both extremes at once.
        {{3, 5, 4, 0, 3, 2, 1, 4, 10, 12}, 5, 4, 0, 1, 1, 1, 2},
        {{3, 5, 4, 0, 4, 2, 1, 4, 10, 12}, 5, 4, 0, 0, 0, 1, 2},
        {{3, 5, 4, 0, -1, -2, 1, 4, 10, 12}, 5, 4, 0, 0, 0, 1, -2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.v[4] << " " << row.v[5]);
        CDesignResOrder o;
        ConresOrderFromValues(row.v, o);
        EXPECT_EQ(o.GetItemCode(), row.item);
        EXPECT_EQ(o.GetCombCode(), row.combCode);
        EXPECT_EQ(o.GetPresCode(), row.pres);
        EXPECT_EQ(o.GetMaxAllSect(), row.maxSect);
        EXPECT_EQ(o.GetMaxAllComb(), row.maxComb);
        EXPECT_EQ(o.GetSelectBy(), row.selectBy);
        EXPECT_EQ(o.GetRefLineNo(), row.refLine);
        EXPECT_EQ(*o.GetSectArrayPtr(), (std::vector<CDesignResOrder::SectEntry>{{1, 4, 0, 0}}));
        EXPECT_EQ(*o.GetCombArrayPtr(), (std::vector<CDesignResOrder::CombEntry>{{10, 12}}));
    }
}

// OUTPUT, CONRES writes the listings whose bodies exist and the frames listed alone, appends with
// APPEND, and refuses the items whose bodies are not built yet.
TEST_F(ControlCommandsTest, OutputConresWritesAppendsAndRefuses) {
    const std::string path = m_dir + "/conres.lst";
    const std::string dashes = std::string(102, '-') + "\r\n";
    ASSERT_EQ(0, Run("OUTPUT, CONRES, 11, 2, 1, 0, -1, 1, 4, 10, 12, 0, \"" + path + "\"\r\n")) << m_messages;
    std::string text;
    ASSERT_TRUE(vx::ReadTextFile(path, text));
    EXPECT_EQ(text.rfind(dashes + "Listing of max-min sorted section forces\r\n" + dashes, 0), 0u) << text;
    EXPECT_NE(text.find("Included elements:\r\n1-4\r\n\r\nIncluded load combinations\r\n10-12\r\n\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - dashes.size() - 4), dashes + "\r\n\r\n");

    ASSERT_EQ(0, Run("OUTPUT, CONRES, 4, 2, 1, 0, 3, 0, 100, 1, 2, APPEND, \"" + path + "\"\r\n")) << m_messages;
    std::string appended;
    ASSERT_TRUE(vx::ReadTextFile(path, appended));
    EXPECT_EQ(appended.substr(0, text.size()), text);
    EXPECT_EQ(appended.substr(text.size(), dashes.size() + 41),
              dashes + "Listing of ordinary reinforcement results");
    EXPECT_NE(appended.find("Reference line\r\n3\r\n\r\nIncluded stations:\r\n0.000-100.000\r\n"),
              std::string::npos);

    // Every item has its body now: none is refused as not available yet, and each appends to the file.
    for (const char* line : {"OUTPUT, CONRES, 6, 2, 1, 0, -1, 1, 4, 10, 12, APPEND, \"",
                             "OUTPUT, CONRES, 12, 2, 1, 0, 0, 1, 4, 10, 12, APPEND, \""}) {
        SCOPED_TRACE(line);
        const size_t before = m_messages.size();
        EXPECT_EQ(0, Run(line + path + "\"\r\n")) << m_messages;
        EXPECT_EQ(m_messages.find("not available yet", before), std::string::npos) << m_messages;
        std::string now;
        ASSERT_TRUE(vx::ReadTextFile(path, now));
        EXPECT_GT(now.size(), appended.size());
        EXPECT_EQ(now.substr(0, appended.size()), appended);
        appended = now;
    }

    // The concrete, reinforcement and tendon listings are written, by element and by section: with
    // nothing designed, each closes with the text that says so.
    for (const char* line : {"OUTPUT, CONRES, 3, 2, 1, 0, -1, 1, 4, 10, 12, 0, \"",
                             "OUTPUT, CONRES, 4, 2, 0, 0, -1, 1, 4, 10, 12, 0, \"",
                             "OUTPUT, CONRES, 5, 2, 1, 3, 0, 1, 2, 1, 2, 0, \""}) {
        SCOPED_TRACE(line);
        const std::string built = m_dir + "/built.lst";
        ASSERT_EQ(0, Run(line + built + "\"\r\n")) << m_messages;
        std::string listing;
        ASSERT_TRUE(vx::ReadTextFile(built, listing));
        const std::string end =
            dashes + "No results available for selected sections and loadcombinations\r\n" + dashes + "\r\n\r\n\r\n";
        ASSERT_GE(listing.size(), end.size());
        EXPECT_EQ(listing.substr(listing.size() - end.size()), end);
    }

    // A listing that cannot be written refuses the line and says why.
    const std::string bad = m_dir + "/no/such/conres.lst";
    EXPECT_EQ(-2, Run("OUTPUT, CONRES, 11, 2, 1, 0, -1, 1, 4, 10, 12, 0, \"" + bad + "\"\r\n"));
    EXPECT_TRUE(Said("Unable to write the file \"" + bad + "\": No such file or directory")) << m_messages;
}

// The shear and torsion summary, the additional moments, the slenderness and the torsion areas are
// written by element and by section number, in every layout; on a project without design results
// each closes as its body says (the slenderness with a row of empty values, the others with the
// no-result text).
TEST_F(ControlCommandsTest, OutputConresListsShearTorsionAndColumnItems) {
    const std::string path = m_dir + "/items.lst";
    const std::string dashes = std::string(102, '-') + "\r\n";
    const struct {
        int item;
        const char* title;
        const char* closing;
    } items[] = {
        {12, "Listing of section shear and torsion results summary",
         "No results available for selected sections and loadcombinations\r\n"},
        {1, "Listing of additional bending moments", "No results available for selected sections and loadcombinations\r\n"},
        {2, "Listing of slenderness results", "Extreme values                         -       -       -       -       -       -       -       -       -\r\n"},
        {9, "Listing of torsion area results", "No results available for selected sections and loadcombinations\r\n"},
    };
    for (const auto& it : items)
        for (int extremes = 0; extremes <= 3; ++extremes)
            for (int refLine : {-1, 0}) {
                SCOPED_TRACE(std::to_string(it.item) + " " + std::to_string(extremes) + " " + std::to_string(refLine));
                const std::string line = "OUTPUT, CONRES, " + std::to_string(it.item) + ", 2, 1, " +
                                         std::to_string(extremes) + ", " + std::to_string(refLine) +
                                         ", 1, 4, 1, 2, 0, \"" + path + "\"\r\n";
                ASSERT_EQ(0, Run(line)) << m_messages;
                std::string text;
                ASSERT_TRUE(vx::ReadTextFile(path, text));
                EXPECT_EQ(text.rfind(dashes + it.title + "\r\n" + dashes, 0), 0u) << text;
                // OUTPUT ends the listing with two more line ends.
                const std::string closing = dashes + it.closing + dashes + "\r\n\r\n\r\n";
                ASSERT_GE(text.size(), closing.size());
                EXPECT_EQ(text.substr(text.size() - closing.size()), closing) << text;
            }
}

// Position 5 of OUTPUT, MODEL names a calculation model: the listing reads a frame made for it
// (element 2 is not in model 1, so the model's element listing leaves it out), and a model that
// does not exist refuses the line without writing the file.
TEST_F(ControlCommandsTest, OutputListsOneModelByPosition5) {
    AddNodes(3);
    AddElement(1, 1, 2);
    AddElement(2, 2, 3);
    ASSERT_EQ(0, Run("MODEL, 1, -1, 3, 1, 1, 1, \"West\"\r\nMODMODIF, 1, 32, 1, 1, 1, -500\r\n"));
    const std::string path = m_dir + "/model.txt";
    EXPECT_EQ(-2, Run("OUTPUT, MODEL, 504, -1, 0, 7, 0, 0, 0, 0, 0, 0, \"" + path + "\"\r\n"));
    EXPECT_TRUE(Said("Model number 7 is not defined!")) << m_messages;
    EXPECT_FALSE(std::filesystem::exists(path));

    EXPECT_EQ(0, Run("OUTPUT, MODEL, 504, -1, 0, 1, 0, 0, 0, 0, 0, 0, \"" + path + "\"\r\n"));
    EXPECT_EQ(0, Run("OUTPUT, MODEL, 210, -1, 0, 1, 0, 0, 0, 0, 0, APPEND, \"" + path + "\"\r\n"));
    std::string listing;
    ASSERT_TRUE(vx::ReadTextFile(path, listing));
    EXPECT_NE(listing.find("  32 New axial value          1     1     1 -500.000\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("MODEL NO.       :  1\r\nModel name      :  West"), std::string::npos) << listing;
    EXPECT_NE(listing.find("     1      1      2"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("     2      2      3"), std::string::npos) << listing;

    // Position 5 at 0: the whole structure, which has no model to list modifications of.
    EXPECT_EQ(0, Run("OUTPUT, MODEL, 504, -1, 0, 0, 0, 0, 0, 0, 0, 0, \"" + path + "\"\r\n"));
    ASSERT_TRUE(vx::ReadTextFile(path, listing));
    EXPECT_EQ(listing, "\r\n\r\n");
}

TEST_F(ControlCommandsTest, ProjectSetsNumberCodesAndName) {
    EXPECT_EQ(0, Run("PROJECT, 12, 105, 202, \"Fjord bridge\"\r\n"));
    EXPECT_EQ(12, m_model->GetProjectNo());
    EXPECT_EQ(105, m_model->GetConcrCode());
    EXPECT_EQ(202, m_model->GetSteelCode());
    EXPECT_EQ("Fjord bridge", m_model->GetName());

    // Every code with default contents is accepted (a project of code 103, 104 or 106 must read
    // its own command-text backup); codes outside 101 to 106 are not.
    for (int code : {103, 104, 106}) {
        EXPECT_EQ(0, Run("PROJECT, 12, " + std::to_string(code) + ", 202, \"Fjord bridge\"\r\n"));
        EXPECT_EQ(code, m_model->GetConcrCode());
    }
    EXPECT_EQ(-2, Run("PROJECT, 13, 107\r\n"));
    EXPECT_TRUE(Said("Selected concrete design code is not valid!"));
    EXPECT_EQ(-2, Run("PROJECT, 13, 100\r\n"));
    EXPECT_EQ(-2, Run("PROJECT, 13, 101, 203\r\n"));
    EXPECT_TRUE(Said("Selected steel design code is not valid!"));
    EXPECT_EQ(12, m_model->GetProjectNo());

    SetLevel(0);
    EXPECT_EQ(0, Run("PROJECT, 13, 103\r\n"));
    EXPECT_EQ(103, m_model->GetConcrCode());
    EXPECT_EQ("", m_model->GetName());

    // The name keeps its first 64 characters (not bytes).
    std::string longName;
    for (int i = 0; i < 70; ++i) longName += "ø";
    EXPECT_EQ(0, Run("PROJECT, 1, 101, 201, \"" + longName + "\"\r\n"));
    EXPECT_EQ(longName.substr(0, 128), m_model->GetName());
}

}  // namespace
