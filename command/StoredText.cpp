// Stored command text run as data: a document's command-text blocks, a model base's command-text
// record and the input pages' texts replayed rebuild the model and nothing else.
//
// Rules of a stored-text run (RunStoredText):
// 1. Every line goes through Command as a line of CommandConvert does (store 0: nothing is filed);
//    the run counts the text's lines from 1, so that a refusal names the line.
// 2. A line whose command's row reaches beyond the model (CommandRow::reach) is not run: warning
//    2398 names the text's file, its block or record, the line and the keyword, and the line
//    gives -1 (RunCommandLine, RefuseStoredLine). The rest of the text runs.
// 3. The mode holds for every line run while the text runs: a loop body's lines, and a replay that
//    a line sets off (deleting results replays the external forces). A stored text run inside
//    another names its own place while it runs and gives the outer one back at its end.
// 4. A text is a closed unit: it starts with no block open and no line pending (TakeBlockState),
//    so a block line that would close or continue what was opened outside it is refused by name
//    (RefuseStoredBlockLine); what it leaves open at its end (a line continued with '&', a DO
//    body, IF levels) is warned by the line that opened it and dropped (CloseStoredText); then
//    the caller's block state comes back as it was (PutBackBlockState). A STOP ends no run from
//    inside a text: it is refused by name as well.
// 5. An IF or ELSEIF of a stored text gives all three of its values; one that leaves a value out is
//    refused by name and its block skipped up to its ENDIF (StoredConditionWhole).
#include "command/CommandString.h"
#include "command/CommandTable.h"
#include "command/StructureCmd.h"

#include "platform/Format.h"
#include "platform/Trim.h"

#include <cmath>

namespace {

// Group codes and their model-file tags: within a row, codes and tags correspond in order. Keep
// in code order; the model file's writer and reader and the refusals below walk this one table.
struct TextTagRow {
    int firstCode, lastCode, firstTag;
};
const TextTagRow kTextTags[] = {
    {901, 906, 9001},   {1001, 1010, 9011}, {1101, 1110, 9031}, {1201, 1206, 9051},
    {1301, 1303, 9061}, {1401, 1406, 9071}, {1501, 1502, 9081}, {1600, 1606, 9090},
    {1700, 1700, 9100}, {1800, 1801, 9110}, {1900, 1901, 9120}, {2001, 2001, 9131},
};

// Text ids of message 2398's parts (command/Messages.cpp).
enum : int {
    kStoredText = 1544,
    kOf = 1545,
    kLine = 1546,
    kReadsFiles = 1547,
    kRunsCalculations = 1548,
    kTearsDown = 1549,
    kNotRun = 1550,
    kLoopNotClosed = 1581,
    kBlockNotClosed = 1582,
    kContinuedPastEnd = 1583,
    kClosesOutside = 1584,
    kEndsTheRun = 1585,
    kLoopNotRun = 1586,
    kBlockEnds = 1587,
    kLineNotRun = 1588,
    kLeavesOutValue = 1589,
    kBlockSkipped = 1590,
};

int ReasonText(CommandReach reach) {
    switch (reach) {
    case CommandReach::kFiles: return kReadsFiles;
    case CommandReach::kRuns: return kRunsCalculations;
    case CommandReach::kTearsDown: return kTearsDown;
    case CommandReach::kModel: break;
    }
    return kReadsFiles;
}

}  // namespace

int CommandTextTag(int code) {
    for (const TextTagRow& row : kTextTags)
        if (code >= row.firstCode && code <= row.lastCode) return row.firstTag + (code - row.firstCode);
    return 0;
}

int CommandTextGroup(int tag) {
    for (const TextTagRow& row : kTextTags)
        if (tag >= row.firstTag && tag <= row.firstTag + (row.lastCode - row.firstCode))
            return row.firstCode + (tag - row.firstTag);
    return 0;
}

CStructureCmd::BlockState CStructureCmd::TakeBlockState() {
    BlockState was;
    was.ifState = m_ifState;
    was.ifTop = m_ifTop;
    was.skipIf = m_skipIf;
    was.skipDo = m_skipDo;
    was.doFrom = m_doFrom;
    was.doTo = m_doTo;
    was.doStep = m_doStep;
    was.doCurrent = m_doCurrent;
    was.doDepth = m_doDepth;
    was.doDiscard = m_doDiscard;
    was.doBody = std::move(m_doBody);
    was.doVariable = std::move(m_doVariable);
    was.pending = std::move(m_pending);
    BlockState fresh;
    fresh.ifState.fill(-1);
    PutBackBlockState(std::move(fresh));
    return was;
}

void CStructureCmd::PutBackBlockState(BlockState&& state) {
    m_ifState = state.ifState;
    m_ifTop = state.ifTop;
    m_skipIf = state.skipIf;
    m_skipDo = state.skipDo;
    m_doFrom = state.doFrom;
    m_doTo = state.doTo;
    m_doStep = state.doStep;
    m_doCurrent = state.doCurrent;
    m_doDepth = state.doDepth;
    m_doDiscard = state.doDiscard;
    m_doBody = std::move(state.doBody);
    m_doVariable = std::move(state.doVariable);
    m_pending = std::move(state.pending);
}

int CStructureCmd::RunStoredText(const std::string& text, const StoredTextPlace& place, std::string* messages,
                                 int showBoxes) {
    StoredTextRun run{&place, 0, {}, {}, {}};
    // Rule 4: the caller's blocks are set aside while the text runs, and come back after it.
    struct Restore {
        CStructureCmd& cmd;
        StoredTextRun* was;
        BlockState blocks;
        ~Restore() {
            cmd.m_storedText = was;
            cmd.PutBackBlockState(std::move(blocks));
        }
    } restore{*this, m_storedText, TakeBlockState()};
    m_storedText = &run;
    // The lines as CommandConvert cuts them (rule 1).
    int result = 0;
    size_t pos = 0;
    while (pos < text.size() || (pos == 0 && text.empty())) {
        const size_t lf = text.find('\n', pos);
        const size_t end = lf == std::string::npos ? text.size() : lf + 1;
        std::string line = text.substr(pos, end - pos);
        pos = end;
        ++run.line;
        const int r = Command(line, messages, showBoxes, 0);
        if (r < result) result = r;
        if (result == -3 || text.empty()) break;
    }
    {
        CLineStateGuard keep(*this);
        m_messages = messages;
        const bool open = !m_pending.empty() || m_doDepth >= 0 || m_ifTop >= 0;
        CloseStoredText(showBoxes);
        if (open && result > -1) result = -1;
    }
    return result;
}

void CStructureCmd::CloseStoredText(int showBoxes) {
    StoredTextRun& run = *m_storedText;
    if (!m_pending.empty()) {
        WarnStoredLine(run.pending.line, run.pending.text, kContinuedPastEnd, kLineNotRun, showBoxes);
        m_pending.clear();
    }
    if (m_doDepth >= 0) {
        WarnStoredLine(run.loop.line, run.loop.text, kLoopNotClosed, kLoopNotRun, showBoxes);
        m_doDepth = -1;
        m_doBody.clear();
    }
    // Each level still open, innermost first; a level the text opened past the limit of levels
    // has no line of its own (it was refused when it opened).
    for (; m_ifTop >= 0; --m_ifTop) {
        const size_t level = static_cast<size_t>(m_ifTop);
        if (level < run.levels.size())
            WarnStoredLine(run.levels[level].line, run.levels[level].text, kBlockNotClosed, kBlockEnds, showBoxes);
        m_ifState[level] = -1;
    }
    m_skipIf = m_skipDo = 0;
}

int CStructureCmd::WarnStoredLine(int line, const std::string& lineText, int reason, int outcome, int showBoxes) {
    const StoredTextPlace& place = *m_storedText->place;
    // The line's own keyword, as the user wrote it (DEL as well as DELETE).
    std::string rest = lineText, keyword;
    if (!CutKeyword(rest, keyword)) keyword = vx::TrimWhite(lineText.substr(0, lineText.find_first_of(",\r\n")));
    const int tag = CommandTextTag(place.code);
    std::string text = GetString(kStoredText) + (tag ? vx::Format(" #%04d", tag) : vx::Format(" %d", place.code));
    if (!place.file.empty()) text += " " + GetString(kOf) + " \"" + place.file + "\"";
    text += ", " + GetString(kLine) + vx::Format(" %d: '", line) + keyword + "' " + GetString(reason) + ": " +
            GetString(outcome);
    m_currentLine = lineText;
    Message(2398, showBoxes, 0, 0.0, &text);
    return -1;
}

int CStructureCmd::RefuseStoredBlockLine(int showBoxes) {
    const bool stop = GetCommandType(m_currentLine) == CMD_STOP;
    return WarnStoredLine(m_storedText->line, m_currentLine, stop ? kEndsTheRun : kClosesOutside,
                          stop ? kNotRun : kLineNotRun, showBoxes);
}

bool CStructureCmd::StoredConditionWhole(const double* given, int showBoxes) {
    if (!m_storedText || (!std::isnan(given[0]) && !std::isnan(given[1]) && !std::isnan(given[2]))) return true;
    WarnStoredLine(m_storedText->line, m_currentLine, kLeavesOutValue, kBlockSkipped, showBoxes);
    return false;
}

int CStructureCmd::RefuseStoredLine(const CommandRow& row, int showBoxes) {
    return WarnStoredLine(m_storedText->line, m_currentLine, ReasonText(row.reach), kNotRun, showBoxes);
}
