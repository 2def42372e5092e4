// The kinds without a record type of their own in a model base: user aliases, the project's
// library profiles, members and selections travel as command text in one command-text record
// under code 9001, which no input group uses. It holds the lines the command-text writer writes
// for them, without section headers.
//
// Reading (RetrieveFromDbb walks the table of kinds: every read, then every take-over):
// 1. the structure row reads the 9001 record with the project's other command texts;
// 2. the row of aliases and profiles (right after the structure row) replays their lines into the
//    fresh project: a line refused refuses the retrieval, the project unchanged;
// 3. the row of members and selections (after the elements) replays theirs the same way;
// 4. taking over, the same lines are replayed into the project in the same places, and the 9001
//    text is taken out of the project's command texts.
//
// Construction sequences have no command: their model-file blocks (#2543, #2544) travel as a
// model-file text in a command-text record under code 9002, read back by the model file's block
// readers with the sequences' row (ReadConstrSeqText), and taken out of the command texts too.
#include <string>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "command/CommandString.h"
#include "command/StructureCmd.h"
#include "model/ConstrSeq.h"
#include "model/Structure.h"
#include "persistence/ConstrSeqBlocks.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

constexpr int kTextCode = 9001;
constexpr int kSequenceCode = 9002;

// The lines of the kinds, as the writer writes them; `leftOut` the sections it could not write.
std::string ComposeText(CStructure& s, std::vector<std::string>* leftOut) {
    std::string text;
    ascii::Writer w{s, text, false, {}};
    ascii::Aliases(w);
    ascii::Libprof(w);
    ascii::MemberLines(w);
    ascii::Esel(w);
    if (leftOut) *leftOut = w.leftOut;
    return text;
}

CCommandString* StoredText(CStructure& s, int code = kTextCode) {
    for (CCommandString* text : *s.GetASCIICommandList())
        if (text->GetCommandType() == code) return text;
    return nullptr;
}

// The lines of the stored text that belong to members and selections (`members` true) or to the
// other kinds. A line's kind is its command's; a comment goes with the line before it. A line of
// the other part stands as an empty line, so that each line keeps its number in the record.
std::string Part(CStructure& s, const std::string& text, bool members) {
    CStructureCmd* cmd = s.GetStructureCmd();
    std::string part;
    bool inMembers = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        at = end;
        const int type = cmd ? cmd->GetCommandType(line) : 0;
        if (type != 0) inMembers = type == 132 || type == 151;
        part += inMembers == members ? line : std::string("\r\n");
    }
    return part;
}

// Runs the lines through the project's interpreter as the base's stored text: nothing is filed as
// a command text, and a line that reaches beyond the model is not run (RunStoredText). False with
// `why` holding the interpreter's messages when a line is refused.
bool Replay(CStructure& s, const std::string& baseName, const std::string& lines, std::string& why) {
    CStructureCmd* cmd = s.GetStructureCmd();
    if (lines.empty()) return true;
    if (!cmd) return why = "the project has no interpreter", false;
    std::string messages;
    // What a base gives back is no change of the user's.
    const int noChanges = cmd->GetNoAddChanges();
    cmd->SetNoAddChanges(1);
    const int result = cmd->RunStoredText(lines, {baseName, kTextCode}, &messages, 0);
    cmd->SetNoAddChanges(noChanges);
    if (result > -2) return true;
    why = messages.empty() ? "a line was refused" : messages;
    return false;
}

bool ReplayPart(CVexaBase& base, CStructure& fresh, bool members) {
    CCommandString* stored = StoredText(fresh);
    if (!stored) return true;
    std::string why;
    if (Replay(fresh, base.GetBaseName(), Part(fresh, stored->GetCommandString(), members), why)) return true;
    base.Fail(vx::Format("%s: the command text %d of structure %d does not run: %s", base.GetBaseName().c_str(),
                         kTextCode, fresh.GetNo(), why.c_str()));
    return false;
}

void AdoptPart(CStructure& to, bool members) {
    CCommandString* stored = StoredText(to);
    if (!stored) return;
    std::string why;
    Replay(to, stored->GetSourceFile(), Part(to, stored->GetCommandString(), members), why);
    if (!members) return;
    to.GetASCIICommandList()->Erase(stored);
}

}  // namespace

namespace later_base {

bool WriteCommandText(CVexaBase& base, CStructure& s) {
    std::string text = ComposeText(s, nullptr);
    if (text.empty()) {
        // A text stored before goes: the project has none of these kinds now.
        std::string none;
        base.CommandStringInBase(0, CVexaBase::kDelete, s.GetNo(), kTextCode, &none);
        base.ClearError();
        return true;
    }
    if (base.CommandStringInBase(0, CVexaBase::kWrite, s.GetNo(), kTextCode, &text)) return true;
    base.Fail(vx::Format("%s: the command text %d of structure %d was not written", base.GetBaseName().c_str(),
                         kTextCode, s.GetNo()) +
              base.ErrorCodeText());
    return false;
}

bool WriteConstrSeqText(CVexaBase& base, CStructure& s) {
    if (s.GetConstrSeqList()->IsEmpty()) {
        std::string none;
        base.CommandStringInBase(0, CVexaBase::kDelete, s.GetNo(), kSequenceCode, &none);
        base.ClearError();
        return true;
    }
    std::string text = vx::doc::ConstrSeqBlocks(s);
    if (base.CommandStringInBase(0, CVexaBase::kWrite, s.GetNo(), kSequenceCode, &text)) return true;
    base.Fail(vx::Format("%s: the command text %d of structure %d was not written", base.GetBaseName().c_str(),
                         kSequenceCode, s.GetNo()) +
              base.ErrorCodeText());
    return false;
}

bool ReadConstrSeqText(CVexaBase& base, CStructure& fresh) {
    CCommandString* stored = StoredText(fresh, kSequenceCode);
    if (!stored) return true;
    std::string why;
    const std::string text = stored->GetCommandString();
    fresh.GetASCIICommandList()->Erase(stored);
    if (vx::doc::ReadConstrSeqBlocks(fresh, text, why)) return true;
    base.Fail(vx::Format("%s: the command text %d of structure %d does not read: %s", base.GetBaseName().c_str(),
                         kSequenceCode, fresh.GetNo(), why.c_str()));
    return false;
}

void AdoptConstrSeqs(CStructure& from, CStructure& to) {
    ObjList<CConstrSeq>& read = *from.GetConstrSeqList();
    while (!read.IsEmpty()) to.GetConstrSeqList()->AddTail(read.Remove(read.GetHeadPosition()));
}

bool ReadAliasText(CVexaBase& base, CStructure& fresh) { return ReplayPart(base, fresh, false); }
void AdoptAliasText(CStructure&, CStructure& to) { AdoptPart(to, false); }
bool ReadMemberText(CVexaBase& base, CStructure& fresh) { return ReplayPart(base, fresh, true); }
void AdoptMemberText(CStructure&, CStructure& to) { AdoptPart(to, true); }

bool CommandTextKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    for (const CCommandString* text : *s.GetASCIICommandList())
        if (text->GetCommandType() == kTextCode || text->GetCommandType() == kSequenceCode)
            return why = vx::Format("the project holds a command text of code %d, which a base keeps for its own "
                                    "use",
                                    text->GetCommandType()),
                   false;
    return true;
}

std::vector<std::string> CommandTextLeftOut(const CStructure& cs) {
    std::vector<std::string> leftOut;
    ComposeText(const_cast<CStructure&>(cs), &leftOut);
    return leftOut;
}

}  // namespace later_base
