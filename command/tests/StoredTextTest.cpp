// A stored command text replayed as data: every command that reaches beyond the model (a file, a
// calculation, emptying the model) is refused by name in it, wherever it stands (a loop body, a
// replay that a replay sets off), while the same line typed runs; the lines around it still run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "command/CommandString.h"
#include "command/CommandTable.h"
#include "command/StructureCmd.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace {

class StoredTextTest : public CommandFixture {
protected:
    // Runs `text` as the stored text of group 1105 read from "b.vmd".
    int Replay(const std::string& text) {
        m_messages.clear();
        return m_model->GetStructureCmd()->RunStoredText(text, {"b.vmd", 1105}, &m_messages, 0);
    }
    int Nodes() const { return m_model->GetNodeList()->GetCount(); }
};

// The commands that never run from stored text, one row each, with the reason the warning gives.
TEST_F(StoredTextTest, EveryCommandBeyondTheModelIsRefusedByName) {
    const struct {
        const char* line;
        const char* reason;
    } rows[] = {
        {"INPUT, 0, 0, \"/tmp/x.inp\"", "reads, writes or runs a file"},
        {"OUTPUT, MODEL, 201, 1, 100, , , , , , , 0, \"/tmp/x.lst\"", "reads, writes or runs a file"},
        {"SAVE, \"/tmp/x\"", "reads, writes or runs a file"},
        {"LIBFILE, \"/tmp/lib.txt\"", "reads, writes or runs a file"},
        {"SOLVE, STATIC", "runs an analysis, a combination or a design calculation"},
        {"ANSOLVE, -1", "runs an analysis, a combination or a design calculation"},
        {"CALCCOMB, 1", "runs an analysis, a combination or a design calculation"},
        {"DCSOLVE, 1", "runs an analysis, a combination or a design calculation"},
        {"CLEAR, ALL", "empties the model or deletes its objects"},
        {"DEL, NODE, 1, 1, 1", "empties the model or deletes its objects"},
    };
    std::set<int> numbers;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_EQ(Run("NODE, 1, 1, 1, 0, 0, 0\r\n"), 0) << m_messages;
        EXPECT_EQ(Replay(std::string("NODE, 2, 2, 1, 1, 0, 0\r\n") + row.line + "\r\nNODE, 3, 3, 1, 2, 0, 0\r\n"), -1);
        std::string keyword = row.line;
        keyword = keyword.substr(0, keyword.find(','));
        EXPECT_TRUE(Says("*** Warning ***\r\nStored command text #9035 of \"b.vmd\", line 2: '" + keyword + "' " +
                         row.reason + ": a stored text only rebuilds the model, and the line is not run!\r\n" +
                         row.line + "\r\n"))
            << m_messages;
        // The lines around the refused one ran; the refused one changed nothing.
        EXPECT_EQ(Nodes(), 3);
        numbers.insert(m_model->GetStructureCmd()->GetCommandType(row.line));
    }
    // The table of commands holds no other command that reaches beyond the model.
    std::set<int> beyond;
    for (const CommandRow& row : CommandRows())
        if (row.reach != CommandReach::kModel) beyond.insert(row.number);
    EXPECT_EQ(beyond, numbers);
}

// The mode is a state of the run: a loop body inside the text is refused too, and a text typed
// after it runs every command again. Norwegian names the text in Norwegian.
TEST_F(StoredTextTest, TheModeLastsForTheTextAndEndsWithIt) {
    // A loop body's lines report to no caller's text; the watcher hears every message.
    std::string heard;
    m_model->GetStructureCmd()->SetMessageWatcher([&heard](int, const std::string& text) { heard += text; });
    EXPECT_EQ(Replay("DO I, 1, 2\r\nCLEAR, ALL\r\nENDDO\r\nNODE, 5, 5, 1, 0, 0, 0\r\n"), 0);
    m_model->GetStructureCmd()->SetMessageWatcher({});
    EXPECT_TRUE(heard.find("Stored command text #9035 of \"b.vmd\", line 3: 'CLEAR'") != std::string::npos) << heard;
    EXPECT_EQ(Nodes(), 1);
    EXPECT_FALSE(m_model->GetStructureCmd()->RunningStoredText());
    // Typed, the same line runs.
    EXPECT_EQ(Run("CLEAR, ALL\r\n"), 0) << m_messages;
    EXPECT_EQ(Nodes(), 0);

    m_model->GetStructureCmd()->SetLanguage(1);
    m_messages.clear();
    m_model->GetStructureCmd()->RunStoredText("OUTPUT, MODEL, 201, 1, 1, , , , , , , 0, \"x.lst\"\r\n", {"", 9001},
                                              &m_messages, 0);
    EXPECT_TRUE(Says("Lagret kommandotekst 9001, linje 1: 'OUTPUT' leser, skriver eller kjører en fil: en lagret "
                     "tekst bygger bare opp modellen, og linjen kjøres ikke!"))
        << m_messages;
}

// The project's own replays go through the mode: the external forces that deleting results
// replays, named by the document they were read from.
TEST_F(StoredTextTest, ReplayedGroupsNameTheFileTheyWereReadFrom) {
    m_model->SetASCIICommand(1105, "NODE, 7, 7, 1, 0, 0, 0\r\nOUTPUT, MODEL, 201, 1, 1, , , , , , , 0, \"x.lst\"\r\n");
    m_model->GetASCIICommandList()->FindNo(1105)->SetSourceFile("/docs/bridge.vmd");
    m_messages.clear();
    EXPECT_EQ(m_model->ReplayASCIICommand(1105, &m_messages, 0), -1);
    EXPECT_TRUE(Says("Stored command text #9035 of \"/docs/bridge.vmd\", line 2: 'OUTPUT'")) << m_messages;
    EXPECT_NE(m_model->GetNodePtr(7), nullptr);
    // Replacing the text (a page applied) keeps where it came from.
    m_model->SetASCIICommand(1105, "SAVE, \"x\"\r\n");
    m_messages.clear();
    m_model->ReplayASCIICommand(1105, &m_messages, 0);
    EXPECT_TRUE(Says("Stored command text #9035 of \"/docs/bridge.vmd\", line 1: 'SAVE'")) << m_messages;
}

TEST_F(StoredTextTest, GroupCodesAndTheirBlocksCorrespond) {
    const struct {
        int code, tag;
    } rows[] = {{901, 9001}, {906, 9006}, {1001, 9011}, {1105, 9035}, {1600, 9090}, {1700, 9100}, {2001, 9131}};
    for (const auto& row : rows) {
        EXPECT_EQ(CommandTextTag(row.code), row.tag) << row.code;
        EXPECT_EQ(CommandTextGroup(row.tag), row.code) << row.tag;
    }
    for (int code : {0, 900, 907, 1011, 1207, 1605 + 2, 9001}) EXPECT_EQ(CommandTextTag(code), 0) << code;
}

}  // namespace
