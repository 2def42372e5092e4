// The number reader: every row of the expression results table, with the rows that must fail
// (unknown names and functions, infinities and NaN) and the signed exponent inside an expression.
#include "command/StructureCmd.h"
#include "command/PlainNumber.h"
#include "model/Structure.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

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

// Names of every length are found, whatever names the tables held before: a name longer than
// any before it, two long names of different lengths past 63 characters, names with operators in
// them, a loop variable and a redefinition (the new value, the listing still sorted).
TEST_F(ExpressionTest, AliasesOfAnyLengthAreFoundAndRedefined) {
    double v = 0.0;
    const std::string longName(70, 'L'), longerName(90, 'M');
    EXPECT_EQ(cmd.GetNumber(longName, v, 0), 0);
    cmd.AddUserAlias(7.0, longName);
    EXPECT_EQ(cmd.GetNumber(longName + "*2", v, 0), 1);
    EXPECT_DOUBLE_EQ(v, 14.0);
    EXPECT_EQ(cmd.GetNumber(std::string(64, 'L'), v, 0), 0);
    cmd.AddUserAlias(3.0, longerName);
    EXPECT_EQ(cmd.GetNumber(longerName, v, 0), 1);
    EXPECT_DOUBLE_EQ(v, 3.0);
    cmd.AddUserAlias(4.0, "A-B*C");
    EXPECT_EQ(cmd.GetNumber("a-b*c", v, 0), 1);
    EXPECT_DOUBLE_EQ(v, 4.0);
    cmd.AddTempAlias(2.0, "LOOPVARIABLE12345");
    EXPECT_EQ(cmd.GetNumber("loopvariable12345 + 1", v, 0), 1);
    EXPECT_DOUBLE_EQ(v, 3.0);
    cmd.AddUserAlias(30.0, "span");
    EXPECT_EQ(cmd.GetNumber("SPAN", v, 0), 1);
    EXPECT_DOUBLE_EQ(v, 30.0);
    std::string listing;
    cmd.MakeUserAliasListing(listing);
    EXPECT_LT(listing.find("A-B*C"), listing.find(longName));
    EXPECT_LT(listing.find(longName), listing.find("SPAN"));
    EXPECT_NE(listing.find("SPAN            =       30.000"), std::string::npos);
}

// A line defines an alias when its '=' stands before any quote, comment mark or line end; the
// value is the text after the '=' up to a comment mark or the line end.
TEST_F(ExpressionTest, DefinitionLinesAndTheirValueTexts) {
    struct DefRow {
        const char* line;
        int isDef;
        bool split;
        const char* name;
        const char* expr;
    };
    const DefRow rows[] = {
        {"A = 1", 1, true, "A", " 1"},
        {"A = 1 ! note = 2", 1, true, "A", " 1 "},
        {"B=3%x", 1, true, "B", "3"},
        {"C = 4\r\n", 1, true, "C", " 4"},
        {"D =", 1, true, "D", ""},
        {"! A = 1", 0, false, "! A", " 1"},
        {"NODE, 1 % a = b", 0, false, "NODE, 1 % a", " b"},
        {"\"A\" = 1", 0, true, "\"A\"", " 1"},
        {"A\r\n= 1", 0, true, "A", " 1"},
        {"NODE, 1, 2", 0, false, "NODE, 1, 2", "NODE, 1, 2"},
        // A title line is a title, an "=" in it or not; a longer word of stars is a name.
        {"*** Footbridge on R = 250 m", 0, false, "*** Footbridge on R", " 250 m"},
        {"  ***\tR = 250", 0, false, "***\tR", " 250"},
        {"****A = 1", 1, true, "****A", " 1"},
        {"", 0, false, "", ""},
    };
    for (const DefRow& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(cmd.IsDefCommand(r.line), r.isDef);
        std::string name, expr;
        EXPECT_EQ(CStructureCmd::SplitDefLine(r.line, name, expr), r.split);
        EXPECT_EQ(name, r.name);
        EXPECT_EQ(expr, r.expr);
    }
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

struct PlainRow {
    const char* text;
    int plain;     // what the plain-number reader says: 1 read, 0 refused, -1 not its kind
    int ok;        // what the whole reader says
    double value;  // the value when read, to the bit
};

// The plain-number reader takes the plain numbers and nothing else, and what it reads is what
// the whole reader reads, to the bit; every other text is left to the whole reader.
TEST_F(ExpressionTest, PlainNumbersReadToTheBitAsTheWholeReaderReadsThem) {
    const PlainRow rows[] = {
        {"1", 1, 1, 1.0}, {"-0", 1, 1, -0.0}, {"1e3", 1, 1, 1000.0}, {"1.5E-3", 1, 1, 1.5e-3},
        {".5", 1, 1, 0.5}, {"5.", 1, 1, 5.0}, {" 12 ", 1, 1, 12.0}, {"+3", 1, 1, 3.0}, {"\t7\r\n", 1, 1, 7.0},
        {"0.1", 1, 1, 0.1}, {"2.5E+2", 1, 1, 250.0}, {"123456789012345678901234567890", 1, 1, 1.2345678901234568e29},
        // The longest leading part that forms a number, 0 when none does.
        {"1.2.3", 1, 1, 1.2}, {"-", 1, 1, 0.0}, {".", 1, 1, 0.0}, {"E5", 1, 1, 0.0},
        // Too small reads 0 with its sign; too large is refused.
        {"1e-400", 1, 1, 0.0}, {"-1e-400", 1, 1, -0.0}, {"1e400", 0, 0, 0.0}, {"-1E400", 0, 0, 0.0},
        // Not plain numbers: the whole reader decides.
        {"1,5", -1, 0, 0.0}, {"0x1A", -1, 0, 0.0}, {"nan", -1, 0, 0.0}, {"inf", -1, 0, 0.0}, {"1e", -1, 0, 0.0},
        {"", -1, 0, 0.0}, {"   ", -1, 0, 0.0}, {"1 2", -1, 0, 0.0}, {"1-2", -1, 1, -1.0}, {"SPAN", -1, 1, 20.0},
        {"--1", -1, 0, 0.0}, {"1e+", 1, 1, 1.0},
    };
    for (const PlainRow& row : rows) {
        SCOPED_TRACE(row.text);
        double plain = -7.0, whole = -7.0;
        EXPECT_EQ(ReadPlainNumber(row.text, plain), row.plain);
        EXPECT_EQ(cmd.GetNumber(row.text, whole, 0), row.ok);
        // Nothing read, nothing changed.
        const double plainRead = row.plain == 1 ? row.value : -7.0;
        const double wholeRead = row.ok == 1 ? row.value : -7.0;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(plain), std::bit_cast<std::uint64_t>(plainRead));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(whole), std::bit_cast<std::uint64_t>(wholeRead));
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
