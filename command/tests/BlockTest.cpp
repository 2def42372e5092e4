// IF/ELSEIF/ELSE/ENDIF and DO/ENDDO blocks: branches, nesting (also inside skipped branches),
// loops, nested loops, refused loops that could never end, and the block state across texts.
// Lines are alias definitions, so which lines ran shows in the aliases they define.
#include "command/StructureCmd.h"
#include "model/Node.h"
#include "model/Structure.h"

#include <gtest/gtest.h>

namespace {

class BlockTest : public ::testing::Test {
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
    // The names A..F that a text defined, as a string such as "AC".
    std::string Ran() {
        std::string s;
        for (const char* n : {"A", "B", "C", "D", "E", "F"})
            if (Alias(n) != -999.0) s += n;
        return s;
    }
};

struct IfCase {
    const char* name;
    const char* text;
    const char* ran;
};

TEST_F(BlockTest, Branches) {
    const IfCase cases[] = {
        {"true if", "IF 1, EQ, 1\r\nA=1\r\nELSE\r\nB=1\r\nENDIF\r\nC=1\r\n", "AC"},
        {"false if", "IF 1, EQ, 2\r\nA=1\r\nELSE\r\nB=1\r\nENDIF\r\nC=1\r\n", "BC"},
        {"elseif chain", "IF 0, EQ, 1\r\nA=1\r\nELSEIF 2, GT, 1\r\nB=1\r\nELSEIF 3, GT, 1\r\nC=1\r\nELSE\r\nD=1\r\nENDIF\r\n", "B"},
        {"else after none", "IF 0, EQ, 1\r\nA=1\r\nELSEIF 0, GT, 1\r\nB=1\r\nELSE\r\nC=1\r\nENDIF\r\n", "C"},
        {"operators", "IF 1, LT, 2\r\nA=1\r\nENDIF\r\nIF 2, LE, 2\r\nB=1\r\nENDIF\r\nIF 2, GE, 3\r\nC=1\r\nENDIF\r\n"
                      "IF 2, NE, 3\r\nD=1\r\nENDIF\r\nIF 3, GT, 2.5\r\nE=1\r\nENDIF\r\nIF 1, 4.9, 1\r\nF=1\r\nENDIF\r\n", "ABDEF"},
        {"defaults 0 EQ 0", "IF\r\nA=1\r\nENDIF\r\n", "A"},
        {"nested true in false",
         "IF 0, EQ, 1\r\nIF 1, EQ, 1\r\nA=1\r\nELSE\r\nB=1\r\nENDIF\r\nC=1\r\nELSE\r\nD=1\r\nENDIF\r\n", "D"},
        {"nested elseif in skipped branch",
         "IF 0, EQ, 1\r\nIF 0, EQ, 1\r\nA=1\r\nELSEIF 1, EQ, 1\r\nB=1\r\nENDIF\r\nC=1\r\nENDIF\r\nE=1\r\n", "E"},
        {"nested in taken branch",
         "IF 1, EQ, 1\r\nIF 0, EQ, 1\r\nA=1\r\nELSE\r\nB=1\r\nENDIF\r\nC=1\r\nELSE\r\nD=1\r\nENDIF\r\n", "BC"},
        {"deep skipped nesting",
         "IF 0, EQ, 1\r\nIF 1, EQ, 1\r\nIF 1, EQ, 1\r\nA=1\r\nENDIF\r\nELSE\r\nB=1\r\nENDIF\r\nELSEIF 1, EQ, 1\r\nC=1\r\nENDIF\r\n",
         "C"},
        {"do inside skipped branch", "IF 0, EQ, 1\r\nDO I, 1, 2\r\nA=1\r\nENDDO\r\nELSE\r\nB=1\r\nENDIF\r\n", "B"},
    };
    for (const IfCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStructureCmd fresh(&structure, 2);
        std::string msgs;
        const std::string text = c.text;
        EXPECT_EQ(fresh.CommandConvert(&text, &msgs, 0), 0);
        std::string ran;
        for (const char* n : {"A", "B", "C", "D", "E", "F"}) {
            double v = 0.0;
            if (fresh.GetAlias(n, v)) ran += n;
        }
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(msgs, "");
        EXPECT_EQ(fresh.GetIfTop(), -1);
    }
}

TEST_F(BlockTest, ConditionOnAliases) {
    EXPECT_EQ(Run("X = 3\r\nIF X, LT, 5\r\nA=1\r\nELSEIF X, LT, 5\r\nB=1\r\nENDIF\r\n"), 0);
    EXPECT_EQ(Ran(), "A");
    EXPECT_EQ(Run("X = 7\r\nIF X, LT, 5\r\nC=1\r\nELSEIF X, LT, 5\r\nD=1\r\nENDIF\r\n"), 0);
    EXPECT_EQ(Ran(), "A");
}

TEST_F(BlockTest, UnpairedBlockLines) {
    std::string msgs;
    EXPECT_EQ(Run("ENDIF\r\n", &msgs), -2);
    EXPECT_EQ(Run("ELSE\r\n", &msgs), -2);
    EXPECT_EQ(Run("ELSEIF 1, EQ, 1\r\n", &msgs), -2);
    EXPECT_EQ(msgs, "");
    EXPECT_EQ(Run("ENDDO\r\n", &msgs), -2);
    EXPECT_EQ(msgs, "\r\n*** Error ***\r\nENDDO without matching DO!\r\nENDDO\r\n");
    msgs.clear();
    EXPECT_EQ(Run("IF 1, EQ, 1\r\nENDDO\r\nENDIF\r\n", &msgs), -2);
    EXPECT_EQ(msgs, "\r\n*** Error ***\r\nENDDO without matching DO!\r\nENDDO\r\n");
    // An unreadable condition opens a block that runs no branch, closed by its own ENDIF.
    msgs.clear();
    EXPECT_EQ(Run("IF NOSUCH, EQ, 1\r\nA=1\r\nELSE\r\nB=1\r\nENDIF\r\nC=1\r\n", &msgs), -2);
    EXPECT_NE(msgs.find("NOSUCH"), std::string::npos) << msgs;
    EXPECT_EQ(cmd.GetIfTop(), -1);
    EXPECT_EQ(Ran(), "C");
}

TEST_F(BlockTest, OperatorOutsideOneToSixIsRefused) {
    std::string msgs;
    EXPECT_EQ(Run("IF 1, 7, 1\r\nA=1\r\nELSE\r\nB=1\r\nENDIF\r\nC=1\r\n", &msgs), -2);
    EXPECT_EQ(Ran(), "C");
    EXPECT_EQ(msgs, "\r\n*** Error ***\r\n'7' is not a valid value, alias or expression!\r\nIF 1, 7, 1\r\n");
    EXPECT_EQ(cmd.GetIfTop(), -1);
    msgs.clear();
    EXPECT_EQ(Run("IF 0, EQ, 1\r\nD=1\r\nELSEIF 1, 0, 1\r\nE=1\r\nELSE\r\nF=1\r\nENDIF\r\n", &msgs), -2);
    EXPECT_EQ(Ran(), "C");
    EXPECT_EQ(cmd.GetIfTop(), -1);
}

TEST_F(BlockTest, FiftyLevelsAtMost) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += "IF 1, EQ, 1\r\n";
    EXPECT_EQ(Run(text), 0);
    EXPECT_EQ(cmd.GetIfTop(), 49);
    // The 51st is refused with its message and skipped whole, its own ENDIF included.
    std::string msgs;
    EXPECT_EQ(Run("IF 1, EQ, 1\r\nA=1\r\nIF 1, EQ, 1\r\nENDIF\r\nELSE\r\nB=1\r\nENDIF\r\n", &msgs), -2);
    EXPECT_NE(msgs.find("Too many IF blocks inside one another, at most 50!"), std::string::npos) << msgs;
    EXPECT_EQ(cmd.GetIfTop(), 49);
    EXPECT_EQ(Ran(), "");
}

TEST_F(BlockTest, OpenBlockCarriesOverToTheNextText) {
    EXPECT_EQ(Run("IF 0, EQ, 1\r\n"), 0);
    EXPECT_EQ(Run("A=1\r\nB=1\r\n"), 0);
    EXPECT_EQ(Run("ELSE\r\nC=1\r\nENDIF\r\n"), 0);
    EXPECT_EQ(Ran(), "C");
}

TEST_F(BlockTest, Loops) {
    EXPECT_EQ(Run("S = 0\r\nDO I, 1, 3\r\nS = S + I\r\nENDDO\r\n"), 0);
    EXPECT_EQ(Alias("S"), 6.0);
    EXPECT_EQ(Alias("I"), 3.0);  // the loop variable keeps its last value
    // Defaults 0, 1, 1: two passes.
    EXPECT_EQ(Run("N = 0\r\nDO J\r\nN = N + 1\r\nENDDO\r\n"), 0);
    EXPECT_EQ(Alias("N"), 2.0);
    EXPECT_EQ(Alias("J"), 1.0);
    // Start past the end: recorded, never run.
    EXPECT_EQ(Run("M = 0\r\nDO K 5 1\r\nM = M + 1\r\nENDDO\r\n"), 0);
    EXPECT_EQ(Alias("M"), 0.0);
    EXPECT_EQ(Alias("K"), 5.0);
    // A negative step from above the end: the loop runs while the value is at most the end, so
    // never; the variable keeps its start.
    EXPECT_EQ(Run("P = 0\r\nDO Q, 3, 1, -1\r\nP = P*10 + Q\r\nENDDO\r\n"), 0);
    EXPECT_EQ(Alias("P"), 0.0);
    EXPECT_EQ(Alias("Q"), 3.0);
}

TEST_F(BlockTest, NestedLoopsAndBlocksInBodies) {
    EXPECT_EQ(Run("TT = 0\r\nDO K, 1, 2\r\nDO L, 1, 3\r\nTT = TT*10 + K*L\r\nENDDO\r\nENDDO\r\n"), 0);
    EXPECT_EQ(Alias("TT"), 123246.0);
    EXPECT_EQ(Run("U = 0\r\nDO I, 1, 4\r\nIF I, GT, 2\r\nU = U + 100\r\nELSE\r\nU = U + 1\r\nENDIF\r\nENDDO\r\n"), 0);
    EXPECT_EQ(Alias("U"), 202.0);
    EXPECT_EQ(cmd.GetIfTop(), -1);
    EXPECT_EQ(cmd.GetDoDepth(), -1);
}

TEST_F(BlockTest, BodyMessagesAndStopDoNotLeaveTheLoop) {
    std::string msgs;
    // A failing body line and a STOP end nothing but their own pass; messages of the body are not
    // collected, and ENDDO gives 0.
    EXPECT_EQ(Run("V = 0\r\nDO I, 1, 3\r\nV = V + 1\r\nBAD = NOSUCH\r\nSTOP\r\nV = V + 100\r\nENDDO\r\n", &msgs), 0);
    EXPECT_EQ(Alias("V"), 3.0);
    EXPECT_EQ(msgs, "");
    EXPECT_EQ(cmd.GetErrCount(), 3);
}

TEST_F(BlockTest, LoopsThatCouldNeverEndAreRefused) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"DO I, 1, 5, 0\r\n", "Illegal step value!"},
        {"DO I, 5, 1, 0\r\n", "Illegal step value!"},
        {"DO I, 1, 5, -1\r\n", "Wrong sign for step value!"},
        {"DO I, 2, 2, -1\r\n", "Wrong sign for step value!"},
        {"DO I, 1E20, 2E20, 1\r\n", "Illegal step value!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string msgs;
        EXPECT_EQ(Run(c.line, &msgs), -2);
        EXPECT_EQ(msgs, std::string("\r\n*** Error ***\r\n") + c.message + "\r\n" +
                            std::string(c.line).substr(0, std::string(c.line).size() - 2) + "\r\n");
        EXPECT_EQ(cmd.GetDoDepth(), 0);  // the body is recorded, to be dropped at its ENDDO
        EXPECT_EQ(Run("ENDDO\r\n"), 0);
        EXPECT_EQ(cmd.GetDoDepth(), -1);
    }
    // The body of a refused loop never runs, nested loops included; its ENDDO closes it.
    std::string msgs;
    EXPECT_EQ(Run("DO I, 1, 5, 0\r\nW = 1\r\nDO J, 1, 2\r\nV = 1\r\nENDDO\r\nENDDO\r\nU = 1\r\n", &msgs), -2);
    EXPECT_EQ(Alias("W"), -999.0);
    EXPECT_EQ(Alias("V"), -999.0);
    EXPECT_EQ(Alias("U"), 1.0);
    EXPECT_EQ(msgs.find("ENDDO without matching DO!"), std::string::npos) << msgs;
}

TEST_F(BlockTest, RecordingSpansTexts) {
    EXPECT_EQ(Run("R = 0\r\nDO I, 1, 2\r\n"), 0);
    EXPECT_EQ(cmd.GetDoDepth(), 0);
    EXPECT_EQ(Run("R = R + I\r\n"), 0);
    EXPECT_EQ(Alias("R"), 0.0);  // recorded, not run
    EXPECT_EQ(Run("ENDDO\r\n"), 0);
    EXPECT_EQ(Alias("R"), 3.0);
}

TEST_F(BlockTest, LoopVariableIsHiddenByAUserAlias) {
    EXPECT_EQ(Run("I = 100\r\nZ = 0\r\nDO I, 1, 2\r\nZ = Z + I\r\nENDDO\r\n"), 0);
    EXPECT_EQ(Alias("Z"), 200.0);
}

// A loop body is read once and replayed; every pass reads its lines as their text would read now:
// aliases updated in place, names first defined on a later line or pass, a user alias that comes to
// hide the loop variable halfway, IF blocks and nested loops in the body. Oracles: sums by hand.
TEST_F(BlockTest, ReplayedBodiesReadTheirLinesAsTheTextWouldNow) {
    const struct {
        const char* name;
        const char* text;
        const char* alias;
        double value;
    } rows[] = {
        // sum over k, l, m of k*l + m, with an IF that adds 1000 where l = m
        {"nested with IF",
         "S = 0\r\nDO K, 1, 3\r\nDO L, 1, 4\r\nDO M, 1, 5\r\nS = S + K*L + M\r\n"
         "IF L, EQ, M\r\nS = S + 1000\r\nELSEIF M, GT, 4\r\nS = S + 0.5\r\nENDIF\r\n"
         "ENDDO\r\nENDDO\r\nENDDO\r\n",
         "S", 3 * 5 * (1 + 2 + 3 + 4) * 2.0 + 3 * 4 * 15 + 3 * 4 * 1000 + 3 * 4 * 0.5},
        {"name defined in the body", "DO I, 1, 3\r\nNEWV = I*2\r\nW = NEWV + 1\r\nENDDO\r\n", "W", 7},
        // pass 1 reads the loop variable; the user alias I = 10 then hides it for passes 2 and 3
        {"user alias hides the variable", "SH = 0\r\nDO I, 1, 3\r\nSH = SH + I\r\nI = 10\r\nENDDO\r\n", "SH", 21},
        // "X" is unknown on pass 1 (the line is refused), defined at the end of the pass
        {"name known from pass 2", "R = 0\r\nDO I, 1, 3\r\nR = R + X\r\nX = I*100\r\nENDDO\r\n", "R", 300},
        {"function and groups", "G = 0\r\nDO I, 0, 90, 30\r\nG = G + sqr(sin(I)) + (I/30)^2\r\nENDDO\r\n", "G",
         0.0 + 0.25 + 0.75 + 1.0 + 0 + 1 + 4 + 9},
        {"IF on an expression", "H = 0\r\nDO I, 1, 6\r\nIF I*2-5, GT, 0\r\nH = H + 1\r\nENDIF\r\nENDDO\r\n", "H", 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CStructure s(2);
        CStructureCmd c(&s, 2);
        std::string msgs;
        c.SetMessageWatcher([&msgs](int, const std::string& t) { msgs += t; });
        const std::string text = r.text;
        c.CommandConvert(&text, nullptr, 0);
        double v = -999.0;
        EXPECT_TRUE(c.GetAlias(r.alias, v));
        EXPECT_NEAR(v, r.value, 1e-9) << msgs;
    }
}

// A refused line of a body says so on every pass it is refused, quoting its own line, as the same
// lines run outside a loop say it; a value that cannot be read on one pass only refuses that pass.
TEST_F(BlockTest, RefusedBodyLinesQuoteTheirLineOnThePassesTheyFail) {
    // Body lines report to no caller's text; every message reaches the watcher (and the error file).
    auto heard = [](const std::string& text) {
        CStructure s(2);
        CStructureCmd c(&s, 2);
        std::string said;
        c.SetMessageWatcher([&said](int, const std::string& t) { said += t; });
        c.CommandConvert(&text, nullptr, 0);
        return said;
    };
    const std::string lines = "Q = NOSUCH + I\r\nIF 1, 9, 1\r\nENDIF\r\n";
    const std::string inLoop = heard("DO I, 1, 3\r\n" + lines + "ENDDO\r\n");
    EXPECT_EQ(inLoop, heard(lines + lines + lines));
    EXPECT_NE(inLoop.find("Q = NOSUCH + I"), std::string::npos);

    // Pass 2 divides by zero: its node is refused with the value's message, passes 1 and 3 make theirs.
    const std::string node = "NODE, I, 0, 0, 10/(I-2), 0, 0\r\n";
    EXPECT_EQ(heard("DO I, 1, 3\r\n" + node + "ENDDO\r\n"),
              heard("I = 1\r\n" + node + "I = 2\r\n" + node + "I = 3\r\n" + node));
    EXPECT_EQ(Run("DO I, 1, 3\r\n" + node + "ENDDO\r\n"), 0);
    ASSERT_NE(structure.GetNodePtr(1), nullptr);
    EXPECT_EQ(structure.GetNodePtr(2), nullptr);
    ASSERT_NE(structure.GetNodePtr(3), nullptr);
    EXPECT_DOUBLE_EQ(structure.GetNodePtr(1)->GetX(), -10.0);
    EXPECT_DOUBLE_EQ(structure.GetNodePtr(3)->GetX(), 10.0);
}

}  // namespace
