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
#include "command/CommandString.h"
#include "command/CommandTable.h"
#include "command/StructureCmd.h"

#include "platform/Format.h"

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

int CStructureCmd::RunStoredText(const std::string& text, const StoredTextPlace& place, std::string* messages,
                                 int showBoxes) {
    StoredTextRun run{&place, 0};
    struct Restore {
        StoredTextRun*& at;
        StoredTextRun* was;
        ~Restore() { at = was; }
    } restore{m_storedText, m_storedText};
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
    return result;
}

int CStructureCmd::RefuseStoredLine(const CommandRow& row, int showBoxes) {
    const StoredTextPlace& place = *m_storedText->place;
    // The line's own keyword, as the user wrote it (DEL as well as DELETE).
    std::string rest = m_currentLine, keyword;
    CutKeyword(rest, keyword);
    const int tag = CommandTextTag(place.code);
    std::string text = GetString(kStoredText) + (tag ? vx::Format(" #%04d", tag) : vx::Format(" %d", place.code));
    if (!place.file.empty()) text += " " + GetString(kOf) + " \"" + place.file + "\"";
    text += ", " + GetString(kLine) + vx::Format(" %d: '", m_storedText->line) + keyword + "' " +
            GetString(ReasonText(row.reach)) + ": " + GetString(kNotRun);
    Message(2398, showBoxes, 0, 0.0, &text);
    return -1;
}
