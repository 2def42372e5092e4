// Stored command texts and command files: order and appending rules of the stored texts, which
// lines a command file files (and which it does not), CRLF and LF files alike, STOP in a file,
// failures of the reader, and the flags it leaves behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "command/CommandString.h"
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "tests/support/CommandFixture.h"

namespace {

class CommandFileTest : public CommandFixture {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path().string() + "/vexa_cmdfile_" + std::to_string(::getpid()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        CommandFixture::SetUp();
    }
    void TearDown() override {
        CommandFixture::TearDown();
        std::filesystem::remove_all(m_dir);
    }
    // Writes a file with the bytes given (line ends as the caller wrote them).
    std::string File(const std::string& name, const std::string& bytes) {
        std::string path = m_dir + "/" + name;
        vx::WriteTextFile(path, bytes);
        return path;
    }
    std::string Stored(int code) {
        std::string text = "unset";
        EXPECT_EQ(1, m_model->GetASCIICommand(code, &text));
        return text;
    }
    std::vector<int> Codes() {
        std::vector<int> codes;
        for (const CCommandString* c : *m_model->GetASCIICommandList()) codes.push_back(c->GetCommandType());
        return codes;
    }
    std::string m_dir;
};

TEST_F(CommandFileTest, StoredTextsKeepAscendingCodesAndReplace) {
    m_model->SetASCIICommand(1002, "ELEM, 1, 1, 1, 1, 2\r\n");
    m_model->SetASCIICommand(901, "RFL, 1\r\n");
    m_model->SetASCIICommand(1101, "LOAD, 1\r\n");
    EXPECT_EQ((std::vector<int>{901, 1002, 1101}), Codes());

    m_model->SetASCIICommand(1002, "ELEM, 2, 2, 2, 2, 3\r\n");
    EXPECT_EQ((std::vector<int>{901, 1002, 1101}), Codes());
    EXPECT_EQ("ELEM, 2, 2, 2, 2, 3\r\n", Stored(1002));

    // A text without its last line end gets one; one that has it keeps it single.
    m_model->SetASCIICommand(1005, "");
    EXPECT_EQ("\r\n", Stored(1005));
    EXPECT_EQ(2, m_model->GetASCIICommandLength(1005));
    m_model->SetASCIICommand(1003, "BOUNDINS, 1");
    EXPECT_EQ("BOUNDINS, 1\r\n", Stored(1003));
    EXPECT_EQ((std::vector<int>{901, 1002, 1003, 1005, 1101}), Codes());

    // A code never stored reads as an empty text, with success.
    EXPECT_EQ("", Stored(1700));
    EXPECT_EQ(0, m_model->GetASCIICommandLength(1700));
    EXPECT_EQ(0, m_model->GetASCIICommand(1700, nullptr));
}

TEST_F(CommandFileTest, AppendingAddsTextUnchangedOrStoresANewGroup) {
    EXPECT_EQ(1, m_model->AddASCIICommand(1001, "NODE, 1"));  // new group: line end added
    EXPECT_EQ(1, m_model->AddASCIICommand(1001, "NODE, 2"));  // appended as it stands
    EXPECT_EQ("NODE, 1\r\nNODE, 2", Stored(1001));
    EXPECT_EQ(0, m_model->AddASCIICommand(0, "X\r\n"));
    EXPECT_EQ(0, m_model->AddASCIICommand(-5, "X\r\n"));
    EXPECT_EQ((std::vector<int>{1001}), Codes());
}

// Text run with the store flag files its lines as a command file does; without it (every caller
// that only runs text) nothing is filed.
TEST_F(CommandFileTest, ConvertedTextIsFiledOnlyWhenAskedTo) {
    const std::string text = "NODE, 1, 0, 0, 0\r\nL = 2\r\n! note\r\nNODE, 2, L, 0, 0\r\nELEM, 1, 1, 1, 1, 2\r\n";
    std::string messages;
    EXPECT_EQ(0, m_model->CommandConvert(&text, &messages, 0)) << messages;
    EXPECT_TRUE(Codes().empty());
    const std::string more = "NODE, 3, 0, 0, 0\r\nL = 3\r\nELEM, 2, 2, 1, 2, 3\r\n";
    EXPECT_EQ(0, m_model->CommandConvert(&more, &messages, 0, 1)) << messages;
    EXPECT_EQ("NODE, 3, 0, 0, 0\r\n", Stored(1001));
    EXPECT_EQ("ELEM, 2, 2, 1, 2, 3\r\n", Stored(1002));
    EXPECT_EQ("L = 3\r\n", Stored(2001));
}

// A text appended line by line far past many chunks, read now and then between the appends, and
// one append longer than a chunk: every read gives the lines as appended, and the length agrees.
TEST_F(CommandFileTest, LongAppendedTextsReadWhole) {
    std::string want;
    for (int i = 0; i < 20000; ++i) {
        const std::string line = "NODE, " + std::to_string(i) + ", " + std::to_string(0.5 * i) + ", 0, 0\r\n";
        ASSERT_EQ(1, m_model->AddASCIICommand(1001, line));
        want += line;
        if (i % 4999 == 0) {
            ASSERT_EQ(want, Stored(1001)) << i;
        }
    }
    const std::string longLine = std::string(200000, 'x') + "\r\n";
    m_model->AddASCIICommand(1001, longLine);
    m_model->AddASCIICommand(1001, "");
    want += longLine;
    EXPECT_EQ(want, Stored(1001));
    EXPECT_EQ(static_cast<int>(want.size()), m_model->GetASCIICommandLength(1001));
}

// Appended text belongs to its own entry: a copy taken between appends keeps what it had, a text
// set anew drops what was appended before, and a change through the text itself follows it.
TEST(CommandString, CopiesAndNewTextsKeepTheirOwnText) {
    CCommandString c(1001, "A\r\n");
    c.Append("B\r\n");
    const CCommandString copy = c;
    c.Append("C\r\n");
    EXPECT_EQ("A\r\nB\r\n", copy.GetText());
    EXPECT_EQ("A\r\nB\r\nC\r\n", c.GetCommandString());
    c.Append("D\r\n");
    c.SetText("E\r\n");
    EXPECT_EQ("E\r\n", c.GetText());
    c.Append("F");
    *c.GetCommandStringPtr() += "G";
    c.Append("H");
    EXPECT_EQ("E\r\nFGH", c.GetText());
}

TEST_F(CommandFileTest, FilesEachKindOfLineUnderItsGroup) {
    const std::string path = File("kinds.inp",
                                  "! a comment\r\n"
                                  "% another\r\n"
                                  "*** header\r\n"
                                  "\r\n"
                                  "NODE, 1, 0, 0, 0\r\n"
                                  "L = 2*3\r\n"
                                  "node 2, 1, 0, 0\r\n"
                                  "NODE, 3, &\r\n"
                                  "   4, 0, 0\r\n"
                                  "ELEM, 1, 1, 1, 1, 2\r\n"
                                  "LOAD, 1, 1, 1, 1, 3, 3, -10\r\n"
                                  "FOOBAR, 1\r\n"
                                  "NODEDEL, 1\r\n"
                                  "PROJECT, 7, 101, 201, \"Bro\"\r\n"
                                  "IF, 1, EQ, 1\r\n"
                                  "M = 1\r\n"
                                  "ELSE\r\n"
                                  "M = 2\r\n"
                                  "ENDIF\r\n"
                                  "DO I, 1, 2\r\n"
                                  "K = I\r\n"
                                  "ENDDO\r\n");
    std::string messages;
    EXPECT_EQ(0, m_model->ReadCommandFile(path, &messages, 0));

    // Definitions under 2001 (group of number 102), nodes under 1001 (continued line joined once).
    EXPECT_EQ("L = 2*3\r\nM = 1\r\n", Stored(2001));
    EXPECT_EQ("NODE, 1, 0, 0, 0\r\nnode 2, 1, 0, 0\r\nNODE, 3,    4, 0, 0\r\n", Stored(1001));
    EXPECT_EQ("ELEM, 1, 1, 1, 1, 2\r\n", Stored(1002));
    EXPECT_EQ("LOAD, 1, 1, 1, 1, 3, 3, -10\r\n", Stored(1101));
    // Comments, unknown and obsolete keywords, control and block lines, skipped branches and the
    // loop body are filed nowhere.
    EXPECT_EQ((std::vector<int>{1001, 1002, 1101, 2001}), Codes());

    double v = 0.0;
    ASSERT_TRUE(Cmd()->GetAlias("K", v));
    EXPECT_EQ(2.0, v);  // the loop body did run
    EXPECT_EQ(7, m_model->GetProjectNo());
    EXPECT_EQ(0, Cmd()->GetRecalcFlag(1));
    EXPECT_EQ(0, Cmd()->GetSimpleFormat());
}

TEST_F(CommandFileTest, CrLfAndLfFilesGiveTheSameModelAndTexts) {
    const std::vector<std::string> lines = {
        "PROJECT, 42, 102, 202, \"Fjord bridge\"", "SPAN = 40.5", "NODE, 1, 0, 0, 0", "NODE, 2, SPAN, 0, &",
        "0", "ELEM, 1, 1, 1, 1, 2", "B = SPAN/2 ! half"};
    std::string crlf, lf;
    for (const std::string& l : lines) {
        crlf += l + "\r\n";
        lf += l + "\n";
    }
    lf.pop_back();  // and a last line without its end

    auto snapshot = [](CStructure& s) {
        std::string out = std::to_string(s.GetProjectNo()) + "|" + std::to_string(s.GetConcrCode()) + "|" +
                          std::to_string(s.GetSteelCode()) + "|" + s.GetName() + "|";
        for (const CCommandString* c : *s.GetASCIICommandList())
            out += std::to_string(c->GetCommandType()) + ":" + c->GetCommandString() + "|";
        for (const CNode* n : *s.GetNodeList())
            out += std::to_string(n->GetNo()) + "(" + std::to_string(n->GetX()) + "," + std::to_string(n->GetY()) +
                   "," + std::to_string(n->GetZ()) + ")|";
        std::string aliases;
        s.GetStructureCmd()->MakeUserAliasListing(aliases);
        return out + aliases;
    };

    EXPECT_EQ(0, m_model->ReadCommandFile(File("crlf.inp", crlf), nullptr, 0));
    CStructure other(2);
    EXPECT_EQ(0, other.ReadCommandFile(File("lf.inp", lf), nullptr, 0));
    EXPECT_EQ(snapshot(*m_model), snapshot(other));
    EXPECT_EQ("NODE, 1, 0, 0, 0\r\nNODE, 2, SPAN, 0, 0\r\n", Stored(1001));
    EXPECT_EQ("Fjord bridge", other.GetName());
}

TEST_F(CommandFileTest, StopEndsTheFileButTheModelIsStillRecalculated) {
    const std::string path = File("stop.inp", "A = 1\r\nNODE, 1, 0, 0, 0\r\nSTOP\r\nB = 2\r\nNODE, 2, 0, 0, 0\r\n");
    EXPECT_EQ(-3, m_model->ReadCommandFile(path, nullptr, 0));
    double v = 0.0;
    EXPECT_TRUE(Cmd()->GetAlias("A", v));
    EXPECT_FALSE(Cmd()->GetAlias("B", v));
    EXPECT_EQ("A = 1\r\n", Stored(2001));
    EXPECT_EQ("NODE, 1, 0, 0, 0\r\n", Stored(1001));
    // The read ended properly: flags cleared, nothing left open.
    EXPECT_EQ(0, Cmd()->GetRecalcFlag(1));
    EXPECT_EQ(0, Cmd()->GetSimpleFormat());
}

TEST_F(CommandFileTest, ReaderResultsForBadNamesAndUnknownKeywords) {
    EXPECT_EQ(-1, m_model->ReadCommandFile("", nullptr, 0));
    EXPECT_TRUE(m_boxes.empty());

    EXPECT_EQ(-3, m_model->ReadCommandFile(m_dir + "/missing.inp", nullptr, 0));
    ASSERT_EQ(1u, m_boxes.size());
    // In the interpreter's language, naming the file.
    EXPECT_EQ("Unable to open the command file \"" + m_dir + "/missing.inp\"!", m_boxes[0]);
    EXPECT_EQ(-3, m_model->ReadCommandFile(m_dir, nullptr, 0));  // a folder is no file

    // Lines that fail do not change the result; unknown keywords are only warnings.
    std::string messages;
    EXPECT_EQ(0, m_model->ReadCommandFile(File("unknown.inp", "FOO, 1\r\nBAR\r\nX = \r\n"), &messages, 0));
    EXPECT_NE(std::string::npos, messages.find("'FOO' is not a valid command!"));
    // A definition is filed before it runs, so a refused one is filed all the same.
    EXPECT_EQ((std::vector<int>{2001}), Codes());
    EXPECT_EQ("X = \r\n", Stored(2001));
}

TEST_F(CommandFileTest, ReadingTwiceFilesTwiceAndSimpleFormatFilesNothing) {
    const std::string path = File("twice.inp", "NODE, 1, 0, 0, 0\r\n");
    m_model->ReadCommandFile(path, nullptr, 0);
    m_model->ReadCommandFile(path, nullptr, 0);
    EXPECT_EQ("NODE, 1, 0, 0, 0\r\nNODE, 1, 0, 0, 0\r\n", Stored(1001));

    // The read-input dialog's option (warning level -1): simple format for one read, then cleared.
    CStructure other(2);
    other.SetWarnLevel(-1);
    EXPECT_EQ(1, other.GetStructureCmd()->GetSimpleFormat());
    EXPECT_EQ(0, other.ReadCommandFile(path, nullptr, 0));
    EXPECT_TRUE(other.GetASCIICommandList()->IsEmpty());
    EXPECT_EQ(0, other.GetStructureCmd()->GetSimpleFormat());
}

TEST_F(CommandFileTest, MessageCountsResetOnlyWhenTheFileWasReadToItsEnd) {
    EXPECT_EQ(0, m_model->ReadCommandFile(File("bad.inp", "FOO\r\n"), nullptr, 0));
    EXPECT_EQ(0, Cmd()->GetNoteCount());
    EXPECT_EQ(-3, m_model->ReadCommandFile(File("badstop.inp", "FOO\r\nSTOP\r\n"), nullptr, 0));
    EXPECT_EQ(1, Cmd()->GetNoteCount());
}

struct LoopCase {
    const char* name;
    std::vector<std::string> lines;
    double s;  // S as the lines leave it: each body line that ran appended a digit
};

// A loop body is replayed line by line as it was recorded, whatever ended the file's lines; the
// digits of S spell the lines that ran, in order.
TEST_F(CommandFileTest, LoopBodiesReplayTheirLinesInOrderWhateverEndsTheLines) {
    const LoopCase cases[] = {
        {"three passes", {"S = 0", "DO I, 1, 3", "S = S*10 + I", "ENDDO"}, 123},
        {"nested, the inner end from the outer variable",
         {"S = 0", "DO I, 1, 3", "S = S*10 + I", "DO J, 1, I-1", "S = S*10 + J + 4", "ENDDO", "ENDDO"}, 125356},
        {"three levels",
         {"S = 0", "DO I, 1, 2", "DO J, 1, 2", "DO K, 1, 2", "S = S*10 + K", "ENDDO", "ENDDO", "ENDDO"}, 12121212},
        {"branches in the body",
         {"S = 0", "DO I, 1, 4", "IF I, GT, 2", "S = S*10 + I", "ELSE", "S = S*10 + 9", "ENDIF", "ENDDO"}, 9934},
        {"continued line in the body", {"S = 0", "DO I, 1, 2", "S = S*10 + &", "I", "ENDDO"}, 12},
        {"comments and blank lines", {"S = 0", "DO I, 1, 2", "! note", "", "S = S*10 + I ! tail", "ENDDO"}, 12},
        {"stop ends a pass only", {"S = 0", "DO I, 1, 3", "S = S*10 + I", "STOP", "S = S*10 + 9", "ENDDO"}, 123},
        {"empty body", {"S = 5", "DO I, 1, 3", "ENDDO", "S = S*10 + 7"}, 57},
    };
    const char* const ends[] = {"\r\n", "\n", "\r"};
    int file = 0;
    for (const LoopCase& c : cases) {
        for (const char* end : ends) {
            for (const bool lastEnd : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (end[0] == '\n' ? " lf" : end[1] ? " crlf" : " cr") +
                             (lastEnd ? "" : ", last line without end"));
                std::string bytes;
                for (const std::string& line : c.lines) bytes += line + end;
                if (!lastEnd) bytes.resize(bytes.size() - std::string(end).size());
                CStructure project(2);
                std::string messages;
                project.ReadCommandFile(File("loop" + std::to_string(++file) + ".inp", bytes), &messages, 0);
                double s = -1.0;
                EXPECT_EQ(1, project.GetStructureCmd()->GetAlias("S", s));
                EXPECT_EQ(c.s, s) << messages;
            }
        }
    }
}

// Messages name the line of the file they belong to, however its lines end; a line in a loop body
// speaks for the ENDDO line that replays it.
TEST_F(CommandFileTest, MessagesNameTheirLineWhateverEndsTheLines) {
    const std::string bytes = "A = 1\rB = NOALIAS\r\n\nC = 2\nD = NOALIAS2\r\rDO I, 1, 2\nE = NOALIAS3\rENDDO";
    CStructureCmd* cmd = m_model->GetStructureCmd();
    std::vector<int> lines;
    cmd->SetMessageWatcher([&](int, const std::string&) {
        std::string name;
        int line = 0;
        lines.push_back(cmd->CurrentPosition(name, line) ? line : -1);
    });
    m_model->ReadCommandFile(File("lines.inp", bytes), nullptr, 0);
    cmd->SetMessageWatcher({});
    EXPECT_EQ((std::vector<int>{2, 5, 9, 9}), lines);
}

}  // namespace
