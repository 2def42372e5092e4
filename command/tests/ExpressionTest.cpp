// The number reader: every row of the expression results table, with the rows that must fail
// (unknown names and functions, infinities and NaN) and the signed exponent inside an expression.
#include "command/StructureCmd.h"
#include "model/Structure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Row {
    const char* text;
    bool ok;
    double value;  // expected when ok
};

class ExpressionTest : public ::testing::Test {
protected:
    CStructure structure{2};
    CStructureCmd cmd{&structure, 2};
    void SetUp() override { cmd.AddUserAlias(20.0, "SPAN"); }
};

TEST_F(ExpressionTest, ResultsTable) {
    const Row rows[] = {
        {"12.5", true, 12.5}, {"-3", true, -3}, {"+4", true, 4}, {"1E5", true, 100000},
        {"1e-3", true, 0.001}, {"2.5E+2", true, 250},
        {"1.2.3", true, 1.2},
        {"-", true, 0}, {"+", true, 0}, {".", true, 0}, {"E5", true, 0},
        {"1-2E3", true, -1999},
        {"SPAN", true, 20}, {"2*SPAN", true, 40}, {"span/4", true, 5},
        // A name that is no alias is no value.
        {"XYZ", false, 0}, {"XYZ+1", false, 0},
        {"sin(30)", true, 0.5}, {"SIN(30)", true, 0.5}, {"atan(1)", true, 45},
        {"sqrt(16)+sqr(3)", true, 13}, {"sqrt(sqr(3))", true, 3},
        // An unknown function (a blank makes "sin " one) is no value either.
        {"sin (30)", false, 0}, {"abs(-3)", false, 0}, {"SPAN(2)", false, 0},
        {"2(3+4)", true, 7}, {"(2)(3)", true, 3}, {"(1)abc+2", false, 0},
        {"(1+2)*3", true, 9}, {"3*(1+2)", true, 9},
        {"2^(-1)", true, 0.5}, {"2^-1", true, 0.5},
        {"2*3^2", true, 18}, {"1-2+3", true, 2}, {"1-2*3", true, -5},
        {"2++3", false, 0}, {"2--3", false, 0}, {"2+-3", false, 0}, {"2-+3", false, 0},
        {"(1+2", false, 0}, {"1+2)", false, 0},
        {"2*3**4", false, 0},
        {"2**3", true, 0},
        // Infinities and NaN are refused like any bad value.
        {"1/0", false, 0}, {"sqrt(-1)", false, 0}, {"0/0", false, 0}, {"1E999", false, 0},
        {"asin(2)", false, 0},
        // A signed exponent stays with its number.
        {"2*1E-5", true, 2e-5}, {"1+2E-3", true, 1.002}, {"2E-3*4", true, 0.008}, {"2^1E+1", true, 1024},
        // A signed exponent belongs to its number wherever the number stands.
        {"-2*1E-5", true, -2e-5}, {"4-2*1E-1", true, 3.8}, {"-2/1E-1", true, -20}, {"3+(2*1E-1)", true, 3.2},
        {"1-2.5e+1*2", true, -49},
        // Precedence, signs and grouping.
        {"2^3^2", true, 512}, {"-2*3", true, -6}, {"2*-3", true, -6}, {"-3^2", true, -9},
        {"8/2/2", true, 2}, {"10-4-3", true, 3},
        // Reserved aliases, whole-value names.
        {"ns3473_5", true, 101}, {"Ns3473_5", true, 101}, {"CALC", true, 0}, {"BEAM", true, 2},
        {"N/A", true, 0}, {"T", true, 1002},
        // Nothing to read: no operand, or text that no operator takes.
        {"*3", false, 0}, {"2*", false, 0}, {"3 4", false, 0},
        // Blanks before a sign (alias definition lines): the sign belongs to the operand.
        {"1- -2", true, 3}, {"2* -3", true, -6}, {" 2 + 3 ", true, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        double v = -7.0;
        const int ok = cmd.GetNumber(row.text, v, 0);
        EXPECT_EQ(ok, row.ok ? 1 : 0);
        if (row.ok && ok) {
            EXPECT_NEAR(v, row.value, 1e-9 * std::max(1.0, std::fabs(row.value)));
        }
    }
}

TEST_F(ExpressionTest, EmptyTextIsNoValue) {
    double v = 1.0;
    EXPECT_EQ(cmd.GetNumber("", v, 0), 0);
    EXPECT_EQ(cmd.GetNumber("   ", v, 0), 0);
}

TEST_F(ExpressionTest, DeepNestingFailsInsteadOfOverflowing) {
    std::string deep(5000, '(');
    deep += "1";
    deep += std::string(5000, ')');
    double v = 0.0;
    EXPECT_EQ(cmd.GetNumber(deep, v, 0), 0);
    EXPECT_EQ(cmd.GetNumber("((((1+1))))", v, 0), 1);
    EXPECT_DOUBLE_EQ(v, 2.0);
}

TEST_F(ExpressionTest, PlainNumberForm) {
    const std::pair<const char*, int> rows[] = {
        {"12", 1}, {"-1.5e3", 1}, {"1E+5", 1}, {"1e", 0}, {"1E5E", 0}, {"1-2", 0}, {"", 0}, {"1 2", 0}, {"a", 0},
    };
    for (auto [text, expected] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CStructureCmd::IsNumber(text), expected);
    }
}

TEST_F(ExpressionTest, RangeTest) {
    const double up[3] = {1, 5, 2}, down[3] = {9, 3, -3}, flat[3] = {1, 5, 0};
    EXPECT_EQ(cmd.LessOrEqual(5, up), 1);
    EXPECT_EQ(cmd.LessOrEqual(7, up), 0);
    EXPECT_EQ(cmd.LessOrEqual(3, down), 1);
    EXPECT_EQ(cmd.LessOrEqual(2, down), 0);
    EXPECT_EQ(cmd.LessOrEqual(1, flat), 0);
    EXPECT_EQ(cmd.LessOrEqual(1, nullptr), 0);
}

}  // namespace
