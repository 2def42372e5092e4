// The value parser of command lines: fields, empty fields keeping their presets, names, brackets,
// comments, and the refusals (3006, 3002, 2002).
#include "command/StructureCmd.h"
#include "model/Structure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* rest;
    int count;
    std::vector<double> expected;  // values after the call, presets 1, 1, 1, ...
    const char* text;              // name after the call
    int result;
    const char* messages;          // collected message bodies ("" for none)
};

class ValuesTest : public ::testing::Test {
protected:
    CStructure structure{2};
    CStructureCmd cmd{&structure, 2};
};

TEST_F(ValuesTest, Cases) {
    const Case cases[] = {
        {",5\r\n", 3, {1, 5, 1}, "", 0, ""},
        {"7\r\n", 3, {7, 1, 1}, "", 0, ""},
        {"\r\n", 3, {1, 1, 1}, "", 0, ""},
        {"7,,9\r\n", 3, {7, 1, 9}, "", 0, ""},
        {"1 2 3\r\n", 3, {1, 2, 3}, "", 0, ""},
        {"1, 2, 3\r\n", 3, {1, 2, 3}, "", 0, ""},
        {"1 ,2 , 3\r\n", 3, {1, 2, 3}, "", 0, ""},
        {"(1 + 2)*3\r\n", 3, {9, 1, 1}, "  ", 0, ""},
        {"1, 2, 3, 4\r\n", 2, {1, 2}, "3 4", 0, ""},
        {"5, \"My name\", 7\r\n", 3, {5, 1, 7}, "My name", 0, ""},
        {"1, 2 first second\r\n", 2, {1, 2}, "first second", 0, ""},
        // Blanks after a closing quote end the line's name, as the input pages write it; a word
        // after them joins it as before.
        {"1  2  \"Dead load\"  \r\n", 2, {1, 2}, "Dead load", 0, ""},
        {"1  2  \"Dead\" load\r\n", 2, {1, 2}, "Dead load", 0, ""},
        {"\"A b\"  , 4\r\n", 2, {1, 4}, "A b", 0, ""},
        {"1, 2 ! 3, 4\r\n", 4, {1, 2, 1, 1}, "", 0, ""},
        {"1 % 3\r\n", 2, {1, 1}, "", 0, ""},
        {"\"a!b%c\", 4\r\n", 2, {1, 4}, "a!b%c", 0, ""},
        {"[3, 4]\r\n", 2, {3, 4}, "", 0, ""},
        {"SPAN, 2*SPAN\r\n", 2, {20, 40}, "", 0, ""},
        {"1, 2\r\n", 3, {1, 2, 1}, "", 0, ""},
        // A field without a line end after it is not read.
        {"1, 2", 3, {1, 1, 1}, "", 0, ""},
        // Refusals.
        {"1, NOSUCH, 3\r\n", 3, {1, 1, 1}, "", -2, "'NOSUCH' is not a valid value, alias or expression!\r\n"},
        {"(1 + 2) * 3\r\n", 3, {3, 1, 1}, "  ", -2, "'*' is not a valid value, alias or expression!\r\n"},
        {"1/0\r\n", 1, {1}, "", -2, "'1/0' is not a valid value, alias or expression!\r\n"},
        {"\"open\r\n", 2, {1, 1}, "open", -2, "Syntax error in quotation signs for name!\r\n"},
        {"1\"x\"\r\n", 2, {1, 1}, "", -2, "Syntax error in quotation signs for name!\r\n"},
        {"1, 2, (3), 4\r\n", 2, {1, 2}, "3", -2, "Too many values in command line!\r\n"},
        // Past the last field, a parenthesised field joins the name like any other text...
        {"1, 2, (3)\r\n", 2, {1, 2}, "()", 0, ""},
        // ...but one that left no text before it is only a warning.
        {"1, 2, ()\r\n", 2, {1, 2}, "", 0, "Too many values in command line!\r\n"},
    };
    cmd.AddUserAlias(20.0, "span");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        std::vector<double> values(c.expected.size(), 1.0);
        std::string text;
        std::string all;
        {
            // Messages go to the collection of the line being run; reach it through a probe run.
            std::string probe = "! probe\r\n";
            cmd.Command(probe, &all, 0, 0);
        }
        const int r = cmd.CommandValues(c.rest, values.data(), c.count, text, 0);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(values, c.expected);
        EXPECT_EQ(text, c.text);
        // Each message is head + body + the (comment) line part + CR LF.
        std::string bodies;
        size_t pos = 0;
        while ((pos = all.find("***\r\n", pos)) != std::string::npos) {
            pos += 5;
            const size_t end = all.find("\r\n", pos);
            bodies += all.substr(pos, end + 2 - pos);
        }
        EXPECT_EQ(bodies, c.messages);
    }
}

TEST_F(ValuesTest, TextIsKeptWhenNoNameIsGiven) {
    double v[2] = {0, 0};
    std::string text = "kept";
    EXPECT_EQ(cmd.CommandValues("1, 2\r\n", v, 2, text, 0), 0);
    EXPECT_EQ(text, "kept");
}

// A definition's value text is read once and replayed while no alias name is added or emptied;
// each row defines the same text again after the aliases it reads have changed, and the replay must
// read what the text reads now. Oracle: the value by hand, or no alias where the last line is refused.
TEST_F(ValuesTest, DefinitionsDefinedAgainReadTheirTextAsItReadsNow) {
    std::string many;  // more value texts than are kept, between two readings of the same text
    for (int i = 0; i < 1100; ++i) many += "V = X + " + std::to_string(i) + ".5\r\n";
    const struct {
        const char* name;
        std::string text;
        double value;  // of R; -999 where R is not defined
    } rows[] = {
        {"name unknown, then defined", "R = X + 1\r\nX = 5\r\nR = X + 1\r\n", 6},
        {"value changed in place", "X = 5\r\nR = X*2\r\nX = 7\r\nR = X*2\r\n", 14},
        {"refused, then read", "X = 5\r\nR = 1/(X-5)\r\nX = 6\r\nR = 1/(X-5)\r\n", 1},
        {"read, then refused", "X = 6\r\nR = 1/(X-5)\r\nX = 5\r\nR = 1/(X-5)\r\n", 1},
        {"table emptied", "X = 5\r\nR = X + 1\r\nCLEAR, 1\r\nR = X + 1\r\n", -999},
        {"user alias comes to hide a loop variable", "DO I, 1, 2\r\nENDDO\r\nR = I + 1\r\nI = 10\r\nR = I + 1\r\n",
         11},
        {"more texts than are kept", "X = 1\r\nR = X + 2.5\r\n" + many + "X = 3\r\nR = X + 2.5\r\n", 5.5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CStructure s(2);
        CStructureCmd c(&s, 2);
        c.CommandConvert(&r.text, nullptr, 0);
        double v = 0.0;
        if (!c.GetAlias("R", v)) v = -999.0;
        EXPECT_DOUBLE_EQ(v, r.value);
    }

    // A refused definition says what its text said the first time, every time it is refused.
    std::string said;
    cmd.SetMessageWatcher([&said](int, const std::string& t) { said += t; });
    const std::string twice = "R = Y/2\r\nR = Y/2\r\n";
    cmd.CommandConvert(&twice, nullptr, 0);
    const size_t first = said.find("Y/2");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(said.find("Y/2", first + 3), std::string::npos);
}

}  // namespace
