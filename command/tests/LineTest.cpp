// The line pipeline: STOP, continued lines, comments, alias definitions, unknown and obsolete
// keywords, keywords whose handler is not built, and a missing model.
#include "command/StructureCmd.h"
#include "model/Structure.h"

#include <gtest/gtest.h>

namespace {

class LineTest : public ::testing::Test {
protected:
    CStructure structure{2};
    CStructureCmd cmd{&structure, 2};

    int Run(const std::string& text, std::string* messages = nullptr) {
        return cmd.CommandConvert(&text, messages, 0);
    }
    double Alias(const char* name) {
        double v = 0.0;
        return cmd.GetAlias(name, v) ? v : -999.0;
    }
};

TEST_F(LineTest, StopEndsTheText) {
    EXPECT_EQ(Run("A = 1\r\nSTOP\r\nB = 2\r\n"), -3);
    EXPECT_EQ(Alias("A"), 1.0);
    EXPECT_EQ(Alias("B"), -999.0);
}

TEST_F(LineTest, ContinuedLines) {
    // "A & B" then "C" runs as "A C".
    EXPECT_EQ(Run("X = 1 + &ignored\r\n2\r\n"), 0);
    EXPECT_EQ(Alias("X"), 3.0);
    // A '!' or a quote before the '&' makes no continued line.
    EXPECT_EQ(Run("Y = 4 ! a & b\r\n"), 0);
    EXPECT_EQ(Alias("Y"), 4.0);
    EXPECT_TRUE(cmd.GetPendingLine().empty());
    // The pending start carries over to the next text.
    EXPECT_EQ(Run("Z = 5 &\r\n"), 0);
    EXPECT_EQ(cmd.GetPendingLine(), "Z = 5 ");
    EXPECT_EQ(Run("+ 1\r\n"), 0);
    EXPECT_EQ(Alias("Z"), 6.0);
    // The writer's " &&" continuation.
    EXPECT_EQ(Run("W = 2 &&\r\n* 3\r\n"), 0);
    EXPECT_EQ(Alias("W"), 6.0);
}

TEST_F(LineTest, CommentsAndEmptyLinesDoNothing) {
    std::string msgs;
    EXPECT_EQ(Run("*** heading\r\n\r\n   \r\n! note = 3\r\n% other\r\n", &msgs), 0);
    EXPECT_EQ(msgs, "");
    EXPECT_EQ(Run(""), 0);
}

TEST_F(LineTest, AliasDefinitions) {
    std::string msgs;
    EXPECT_EQ(Run("L = 2*3\r\n", &msgs), 0);
    EXPECT_EQ(Alias("l"), 6.0);
    EXPECT_EQ(Run("LOOP = 5\r\nloop = 7\r\n"), 0);
    std::string listing;
    cmd.MakeUserAliasListing(listing);
    EXPECT_EQ(listing, "L               =        6.000\r\nLOOP            =        7.000\r\n");
    EXPECT_EQ(msgs, "");

    EXPECT_EQ(Run("MY NAME = 1\r\n", &msgs), -1);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'MY NAME' is not a valid alias!\r\nMY NAME = 1\r\n");
    // A name holding a control character is refused: written, it would lose the character.
    for (const std::string& name : {std::string("\0N", 2), std::string("N\x01"), std::string("A\x7f")}) {
        msgs.clear();
        EXPECT_EQ(Run(name + " = 4\r\n", &msgs), -1) << name.size();
        EXPECT_NE(msgs.find("is not a valid alias!"), std::string::npos);
    }
    listing.clear();
    cmd.MakeUserAliasListing(listing);
    EXPECT_EQ(listing, "L               =        6.000\r\nLOOP            =        7.000\r\n");
    msgs.clear();
    EXPECT_EQ(Run("on = 3\r\n", &msgs), -1);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'on' is a reserved alias!\r\non = 3\r\n");
    EXPECT_EQ(Alias("ON"), 1.0);
    msgs.clear();
    EXPECT_EQ(Run("Q = 1 + NOSUCH ! why\r\n", &msgs), -2);
    EXPECT_EQ(msgs, "\r\n*** Error ***\r\n'1 + NOSUCH' is not a valid value, alias or expression!\r\n"
                    "Q = 1 + NOSUCH ! why\r\n");
    EXPECT_EQ(Alias("Q"), -999.0);
    msgs.clear();
    EXPECT_EQ(Run("E = 1/0\r\nF =\r\n", &msgs), -2);
    EXPECT_EQ(Alias("E"), -999.0);
    EXPECT_EQ(Alias("F"), -999.0);
    // A quote or comment before the '=' makes no definition: here an unknown keyword.
    msgs.clear();
    EXPECT_EQ(Run("\"A\" = 1\r\n", &msgs), 0);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'\"A\"' is not a valid command!\r\n\"A\" = 1\r\n");
}

TEST_F(LineTest, UnknownAndObsoleteKeywords) {
    std::string msgs;
    EXPECT_EQ(Run("NODES 1\r\n", &msgs), 0);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'NODES' is not a valid command!\r\nNODES 1\r\n");
    msgs.clear();
    EXPECT_EQ(Run("nodedel 1\r\n", &msgs), 0);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'NODEDEL' command is no longer in use!\r\nnodedel 1\r\n"
                    "\r\n*** Warning ***\r\n'NODEDEL' is not a valid command!\r\nnodedel 1\r\n");
    EXPECT_EQ(cmd.GetNoteCount(), 3);
}

TEST_F(LineTest, KeywordWithoutHandlerIsRefused) {
    // Whatever handlers are built, a keyword without one never pretends its line was carried out.
    for (const char* keyword : {"NODE", "ELEM", "LOAD", "SOLVE", "CLEAR", "INPUT", "TE", "MEMBER"}) {
        SCOPED_TRACE(keyword);
        const std::string line = std::string(keyword) + " 1, 0, 0, 0\r\n";
        if (CStructureCmd::GetHandler(cmd.GetCommandType(line))) continue;
        std::string msgs;
        EXPECT_EQ(Run(line, &msgs), -2);
        EXPECT_EQ(msgs, "\r\n*** Error ***\r\n'" + std::string(keyword) + "' command is not available yet!\r\n" +
                            keyword + " 1, 0, 0, 0\r\n");
    }
}

TEST_F(LineTest, SmallestResultOfTheText) {
    EXPECT_EQ(Run("A = 1\r\nB C = 1\r\nD = 2\r\n"), -1);
    EXPECT_EQ(Run("A = 1\r\nB = x\r\nB C = 1\r\n"), -2);
    EXPECT_EQ(Alias("D"), 2.0);
}

TEST_F(LineTest, LineFeedOnlyTextReadsLikeCrLf) {
    std::string msgs;
    EXPECT_EQ(Run("A = 1\nNODES\nB = 2", &msgs), 0);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'NODES' is not a valid command!\r\nNODES\r\n");
    EXPECT_EQ(Alias("B"), 2.0);
}

TEST_F(LineTest, LastLineWithoutLineEndQuotesNothing) {
    std::string msgs;
    EXPECT_EQ(Run("NODES", &msgs), 0);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'NODES' is not a valid command!\r\n\r\n");
}

TEST(LineNoModel, EveryLineStops) {
    CStructureCmd orphan(nullptr, 2);
    std::string msgs;
    const std::string text = "A = 1\r\nB = 2\r\n";
    EXPECT_EQ(orphan.CommandConvert(&text, &msgs, 0), -3);
    EXPECT_EQ(msgs, "\r\n*** Error ***\r\nUnknown command in command line!\r\nA = 1\r\n");
}

TEST(LineNoModel, ProjectForwardsToItsInterpreter) {
    // The project root runs text through its own interpreter: the alias lands there, and the
    // line result and messages come back to the caller.
    CStructure structure(2);
    ASSERT_NE(structure.GetStructureCmd(), nullptr);
    std::string msgs;
    const std::string text = "A = 4\r\nB C = 1\r\n";
    EXPECT_EQ(structure.CommandConvert(&text, &msgs, 0), -1);
    EXPECT_EQ(msgs, "\r\n*** Warning ***\r\n'B C' is not a valid alias!\r\nB C = 1\r\n");
    double a = 0.0;
    ASSERT_TRUE(structure.GetStructureCmd()->GetAlias("A", a));
    EXPECT_EQ(a, 4.0);
}

}  // namespace
