// Hostile and mistaken command text: bounds on what one line, one loop and one file may do,
// refused blocks that skip their whole body, blocks left open at the end of a file, checks that a
// step warning must not cut short, column lines that would stand on themselves, and refusals that
// must say why. Each case runs as the user's text runs, through the interpreter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "command/tests/FrameFixture.h"
#include "geometry/RefLine.h"
#include "model/Node.h"

namespace {

namespace fs = std::filesystem;

class BadInputTest : public FrameFixture {
protected:
    int NodeCount() const { return m_model->GetNodeList() ? m_model->GetNodeList()->GetCount() : 0; }
    bool HasNode(int no) const { return m_model->GetNodePtr(no) != nullptr; }
    double Alias(const char* name) {
        double v = 0.0;
        return m_model->GetStructureCmd()->GetAlias(name, v) ? v : -999.0;
    }
    // Reads `text` as a command file, the way vexa-batch reads each FILE.
    int ReadFile(const std::string& text, const char* name = "bad-input.inp") {
        const fs::path dir = fs::temp_directory_path() / ("vexa-bad-input-" + std::to_string(getpid()));
        fs::create_directories(dir);
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        m_messages.clear();
        const int r = m_model->ReadCommandFile(p.string(), &m_messages, 0);
        fs::remove_all(dir);
        return r;
    }
};

TEST_F(BadInputTest, WorkOfOneLineIsBounded) {
    const std::string longLine = "X = " + std::string(100001, '1');
    const Case cases[] = {
        {1, "NODE, 1, 2E9", -2, "Range covers too many numbers, at most 1000000!"},
        {0, "NODE, 1, 2E9", -2, "Range covers too many numbers, at most 1000000!"},
        {1, "JOINT, 1, 2E9, 1", -2, "Range covers too many numbers, at most 1000000!"},
        {1, "DO I,1,1E9\nENDDO", -2, "DO loop runs too many passes, at most 100000!"},
        {1, "DO I,1,1E15\nENDDO", -2, "DO loop runs too many passes, at most 100000!"},
        {1, "INPUT, \"/dev/zero\"", -3, "INPUT reads only ordinary files: \"/dev/zero\"!"},
        {1, longLine.c_str(), -2, "Command line too long, characters at most 100000!"},
    };
    for (const Case& c : cases) {
        m_model = std::make_unique<CStructure>(2);
        SCOPED_TRACE(std::string(c.line).substr(0, 40));
        EXPECT_EQ(Run(c.line, c.level), c.result) << m_messages;
        EXPECT_TRUE(Says(c.message)) << m_messages;
        EXPECT_EQ(NodeCount(), 0);
    }
    // Nested loops share one budget of replayed lines: the pass beyond it ends them all, and the
    // outermost DO's line says so. A lowered budget keeps this fast; it can never be raised.
    CStructureCmd* cmd = m_model->GetStructureCmd();
    EXPECT_EQ(cmd->GetDoLineBudget(), 1000000);
    cmd->SetDoLineBudget(5000000);
    EXPECT_EQ(cmd->GetDoLineBudget(), 1000000);
    cmd->SetDoLineBudget(5000);
    EXPECT_EQ(Run("N = 0\nDO I, 1, 20000\nDO J, 1, 20000\nN = N + 1\nENDDO\nENDDO"), -2);
    EXPECT_TRUE(Says("DO loops replay too many command lines, at most 5000!")) << m_messages;
    // Each outer pass spends its one inner DO line; each inner pass its one body line.
    EXPECT_GT(Alias("N"), 2000.0);
    EXPECT_LT(Alias("N"), 5000.0);
    // The budget is per outermost DO: the next loop starts with all of it again.
    EXPECT_EQ(Run("M = 0\nDO I, 1, 4000\nM = M + 1\nENDDO"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(Alias("M"), 4000.0);
}

TEST_F(BadInputTest, RefusedBlocksSkipTheirWholeBody) {
    struct Row {
        const char* text;
        const char* message;
    } rows[] = {
        {"IF ((, EQ, 1\nNODE, 3\nELSE\nNODE, 3\nENDIF", "'((' is not a valid value"},
        {"IF 1, 9, 1\nNODE, 3\nENDIF", "'9' is not a valid value"},
        {"DO I, 1, 5, 0\nNODE, 3\nCLEAR, ALL\nENDDO", "Illegal step value!"},
        {"DO I, 1, 5, -1\nNODE, 3\nENDDO", "Wrong sign for step value!"},
        {"DO BEAM, 1, 2\nNODE, 3\nENDDO", "BEAM"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        m_model = std::make_unique<CStructure>(2);
        Run("NODE, 1, 1");
        EXPECT_EQ(Run(std::string(r.text) + "\nNODE, 4, 4"), -2);
        EXPECT_TRUE(Says(r.message)) << m_messages;
        EXPECT_FALSE(HasNode(3));
        EXPECT_TRUE(HasNode(1));  // CLEAR, ALL in the skipped body did not run
        EXPECT_TRUE(HasNode(4));  // the line after the block runs
        EXPECT_EQ(m_model->GetStructureCmd()->GetIfTop(), -1);
        EXPECT_EQ(m_model->GetStructureCmd()->GetDoDepth(), -1);
    }
    // Loops inside running loops: the 50th is refused with its message and its body skipped.
    std::string text;
    for (int i = 0; i < 50; ++i) text += "DO I" + std::to_string(i) + ", 1, 1\n";
    text += "NODE, 9, 9\n";
    for (int i = 0; i < 50; ++i) text += "ENDDO\n";
    m_model = std::make_unique<CStructure>(2);
    Run(text);
    EXPECT_FALSE(HasNode(9));
    EXPECT_EQ(m_model->GetStructureCmd()->GetDoDepth(), -1);
}

TEST_F(BadInputTest, ALoopVariableNamedAsAUserAliasIsNamedAloud) {
    EXPECT_EQ(Run("I = 10\nS = 0\nDO I, 1, 3\nS = S + I\nENDDO"), 0) << m_messages;
    EXPECT_TRUE(Says("'I' is a user alias: the loop reads the alias, not the loop variable!")) << m_messages;
    EXPECT_EQ(Alias("S"), 30.0);  // as the note says: the user alias wins
    EXPECT_EQ(Run("S = 0\nDO J, 1, 3\nS = S + J\nENDDO"), 0);
    EXPECT_FALSE(Says("user alias")) << m_messages;
    EXPECT_EQ(Alias("S"), 6.0);
}

TEST_F(BadInputTest, BlocksLeftOpenEndWithTheirFile) {
    struct Row {
        const char* text;
        const char* message;
    } rows[] = {
        {"IF 1, EQ, 1\nNODE, 1, 1", "IF without matching ENDIF at end of file: \""},
        {"IF 0, EQ, 1\nNODE, 1, 1", "IF without matching ENDIF at end of file: \""},
        {"DO I, 1, 2\nNODE, 1, 1", "DO without matching ENDDO at end of file: \""},
        {"NODE, 1, &", "Continued line (&) not completed at end of file: \""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        m_model = std::make_unique<CStructure>(2);
        ReadFile(r.text);
        EXPECT_TRUE(Says(r.message)) << m_messages;
        // The next file starts outside every block of the last one.
        ReadFile("NODE, 2, 2");
        EXPECT_TRUE(HasNode(2)) << m_messages;
        EXPECT_FALSE(HasNode(12));
        EXPECT_EQ(m_model->GetStructureCmd()->GetIfTop(), -1);
        EXPECT_EQ(m_model->GetStructureCmd()->GetDoDepth(), -1);
        EXPECT_TRUE(m_model->GetStructureCmd()->GetPendingLine().empty());
    }
}

TEST_F(BadInputTest, CombinationAndElementChecksStopAtTheirFirstFinding) {
    // Each line has two findings: only the first gives its message and its result. Refusals come
    // before warnings, since a warning lets the line go on and must not hide one. A combination of
    // another limit state still has its terms checked: a term not defined yet is kept and is named
    // again when the written model is read, so the line names it too.
    const char* setup =
        "NODE, 1, 9, 1, 0, 0, 0, 1\nLOADCASE, 1\nORDCOMB, 10, 1, 1, 1, 1.0\nSORTCOMB, 5, ULS, LC, ADD, 1, 1.0";
    struct Row {
        const char* line;
        int result;
        const char* shown;   // the first finding
        const char* absent;  // the second finding, never shown
    } rows[] = {
        {"ORDCOMB, 10, 3, 1, 98, 1.0, 99, 1.0", 0, "Another limit state has already been used for this load combination 10!",
         "Load case number 99"},
        {"ORDCOMB, 10, 3, 1, 98, 1.0, 99, 1.0", 0, "Load case number 98 is not defined!", "Load case number 99"},
        {"ORDCOMB, 10, 1, 1, 98, 1.0, 99, 1.0", 0, "Load case number 98 is not defined!", "Load case number 99"},
        {"ORDCOMB, 11, 1, 2, 97, 1.0, 96, 1.0", 0, "Load combination number 97 is not defined!", "number 96"},
        {"ORDCOMB, 10, 3, 2, 10, 1.0", -2, "Load combination number 10 is combined with itself!", "Another limit state"},
        {"ORDCOMB, 10, 3, 7, 1, 1.0", -2, "Type =  7 is not valid for load combinations!", "Another limit state"},
        {"SORTCOMB, 5, SLS, LC, ADD, 98, 1.0, 99, 1.0", 0,
         "Another limit state has already been used for this sorted load combination 5!", "Load case number 99"},
        {"SORTCOMB, 5, SLS, LC, ADD, 98, 1.0, 99, 1.0", 0, "Load case number 98 is not defined!", "Load case number 99"},
        {"SORTCOMB, 5, ULS, LC, ADD, 98, 1.0, 99, 1.0", 0, "Load case number 98 is not defined!", "Load case number 99"},
        {"SORTCOMB, 5, SLS, SC, ADD, 5, 1.0", -2, "Sorted load combination number 5 is combined with itself!",
         "Another limit state"},
        {"SORTCOMB, 5, 7, LC, ADD, 1, 1.0", -2, "7 is not a valid limit state!", "Another limit state"},
        {"ELEM, 20, 22, 1, 1, 2, 0", 0, "Several elements defined with same node 1 and node 2!", "opposite"},
        {"ELEM, -1, 1, 1, 1, 2, 0", -2, "", "Several elements defined"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        m_model = std::make_unique<CStructure>(2);
        ASSERT_EQ(Run(setup), 0) << m_messages;
        EXPECT_EQ(Run(r.line), r.result) << m_messages;
        if (*r.shown) { EXPECT_TRUE(Says(r.shown)) << m_messages; }
        EXPECT_FALSE(Says(r.absent)) << m_messages;
        EXPECT_EQ(m_model->GetElementPtr(-1), nullptr);
        EXPECT_EQ(m_model->GetElementPtr(0), nullptr);
    }
}

TEST_F(BadInputTest, StepWarningDoesNotEndTheChecks) {
    // Each line has a step larger than its range (warning 2200) and a fault the command's other
    // tests find; the line is refused and the model keeps what it had.
    const char* setup = "NODE, 1, 9, 1, 0, 0, 0, 1\nELEM, 1, 8, 1, 1, 2, 1";
    struct Row {
        const char* line;
        const char* message;  // the finding after the warning
    } rows[] = {
        {"NODE, 0, 3, 5", "Node number must be greater than 0"},
        {"ELEM, 0, 3, 5, 1, 1", "are same node"},
        {"JOINT, 1, 2, 5, 9999999", ""},
        {"MASS, 1, 2, 5, 9, 7, -5", ""},
        {"LOAD, 1, 1, 2, 5, 99, 9, 1", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        m_model = std::make_unique<CStructure>(2);
        Run(setup);
        EXPECT_EQ(Run(r.line), -2) << m_messages;
        EXPECT_TRUE(Says("Step value larger than interval!")) << m_messages;
        if (*r.message) { EXPECT_TRUE(Says(r.message)) << m_messages; }
        EXPECT_FALSE(HasNode(0));
        EXPECT_EQ(m_model->GetElementPtr(0), nullptr);
    }
    EXPECT_EQ(Run("CALCGRP, 0, 1"), -2);
    EXPECT_TRUE(Says("Calculation group number can't be 0!")) << m_messages;
}

TEST_F(BadInputTest, NumbersAtTheEdges) {
    // The largest number a project's files hold is taken; the int's own largest is refused.
    EXPECT_EQ(Run("NODE, 2147483647, 2147483647"), -2) << m_messages;
    EXPECT_TRUE(Says("NODE value 1: node 2147483647 is outside -2147483646 to 2147483646")) << m_messages;
    EXPECT_FALSE(HasNode(2147483647));
    EXPECT_EQ(Run("NODE, 2147483646, 2147483646"), 0) << m_messages;
    EXPECT_EQ(Run("NODE, 2147483644, 2147483644"), 0) << m_messages;
    EXPECT_EQ(m_model->GetNodeList()->GetFirstFreeNo(), 1);
    // A condition value beyond the int range is no operator.
    EXPECT_EQ(Run("IF,,3222222222\nNODE, 5, 5\nENDIF"), -2);
    EXPECT_FALSE(HasNode(5));
    // Generated node numbers beyond the int range are shown as they are.
    EXPECT_EQ(Run("ELEM, 1, 2, 1, 2147483644, 2147483646, 2"), -2);
    EXPECT_TRUE(Says("'2147483648' is not a valid value")) << m_messages;
    // Generated coordinates are never infinite.
    EXPECT_EQ(Run("NODE, 10, 12, 1, 0, 0, 0, 1E308"), -2);
    EXPECT_TRUE(Says("One or more of the values in command line are not valid!")) << m_messages;
    EXPECT_FALSE(HasNode(10));
}

TEST_F(BadInputTest, ColumnLinesThatStandOnThemselvesAreRefused) {
    Run("REFLINE, 1, 1, \"A\"\nREFLINE, 2, 2, \"B\"\nREFLINE, 3, 2, \"C\"");
    EXPECT_EQ(Run("RFLCOLUM, 2, 2, 1"), -2);
    EXPECT_TRUE(Says("Column reference line would stand on itself through its base lines, number 2!"))
        << m_messages;
    Run("RFLCOLUM, 3, 2, 1");  // accepted or refused for its values: either way no cycle yet
    EXPECT_EQ(Run("RFLCOLUM, 2, 3, 1"), -2);
    EXPECT_TRUE(m_messages.empty() == false) << m_messages;
    const CRefLine* two = m_model->GetRefLinePtr(2);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two->GetRefLineFromColumn(), 3);
}

TEST_F(BadInputTest, EveryRefusalSaysWhy) {
    const Case cases[] = {
        {1, "SECTINS, 1, 3, 35000, 0.2, 0.8, 1.6", -2, "Reference line number 0"},
        {0, "SECTINS, 1, 3, 35000, 0.2, 0.8, 1.6", -2, "Reference line number 0"},
    };
    RunCases(cases, 2);
    Run("REFLINE, 0, 1, \"R\"");
    EXPECT_EQ(Run("SECTINS, 1, 1006, 210000, 0.3"), -2);
    EXPECT_TRUE(Says("SECTINS: section type 1006 is a type without a cross-section.")) << m_messages;
    EXPECT_FALSE(Says("yet")) << m_messages;
    EXPECT_EQ(Run("SECTINS, 1, 1000, 210000, 0.3"), -2);
    EXPECT_TRUE(Says("the height h must be greater than 0")) << m_messages;
    EXPECT_EQ(m_model->GetKeySectionPtr(0, 1.0), nullptr);
}

}  // namespace
