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
// The sections of the reference lines' profile lists, which no command makes either, travel the
// same way under code 9003 (#2576 and the blocks of a key section after it; ReadProfileSectionText).
#include <string>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "command/CommandString.h"
#include "command/StructureCmd.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/ConstrSeq.h"
#include "model/Structure.h"
#include "persistence/ConstrSeqBlocks.h"
#include "persistence/ProfileSectionBlocks.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

constexpr int kTextCode = 9001;
constexpr int kSequenceCode = 9002;
constexpr int kProfileCode = 9003;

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

namespace {

// A model-file text under `code`, or none when the project holds nothing of its kind (a text
// stored before goes).
bool WriteBlockText(CVexaBase& base, CStructure& s, int code, bool none, std::string (*blocks)(const CStructure&)) {
    if (none) {
        std::string empty;
        base.CommandStringInBase(0, CVexaBase::kDelete, s.GetNo(), code, &empty);
        base.ClearError();
        return true;
    }
    std::string text = blocks(s);
    if (base.CommandStringInBase(0, CVexaBase::kWrite, s.GetNo(), code, &text)) return true;
    base.Fail(vx::Format("%s: the command text %d of structure %d was not written", base.GetBaseName().c_str(), code,
                         s.GetNo()) +
              base.ErrorCodeText());
    return false;
}

// The model-file text under `code`, taken out of the fresh project's command texts and read by
// `read`; none stored reads nothing.
bool ReadBlockText(CVexaBase& base, CStructure& fresh, int code,
                   bool (*read)(CStructure&, const std::string&, std::string&)) {
    CCommandString* stored = StoredText(fresh, code);
    if (!stored) return true;
    std::string why;
    const std::string text = stored->GetCommandString();
    fresh.GetASCIICommandList()->Erase(stored);
    if (read(fresh, text, why)) return true;
    base.Fail(vx::Format("%s: the command text %d of structure %d does not read: %s", base.GetBaseName().c_str(), code,
                         fresh.GetNo(), why.c_str()));
    return false;
}

bool HasProfileSections(const CStructure& s) {
    for (const CRefLine* line : *s.GetRefLineList())
        if (!line->GetProfileStdList()->empty() || !line->GetProfileGenList()->empty()) return true;
    return false;
}

}  // namespace

bool WriteConstrSeqText(CVexaBase& base, CStructure& s) {
    return WriteBlockText(base, s, kSequenceCode, s.GetConstrSeqList()->IsEmpty(), vx::doc::ConstrSeqBlocks);
}

bool ReadConstrSeqText(CVexaBase& base, CStructure& fresh) {
    return ReadBlockText(base, fresh, kSequenceCode, vx::doc::ReadConstrSeqBlocks);
}

bool WriteProfileSectionText(CVexaBase& base, CStructure& s) {
    return WriteBlockText(base, s, kProfileCode, !HasProfileSections(s), vx::doc::ProfileSectionBlocks);
}

bool ReadProfileSectionText(CVexaBase& base, CStructure& fresh) {
    return ReadBlockText(base, fresh, kProfileCode, vx::doc::ReadProfileSectionBlocks);
}

void AdoptProfileSections(CStructure&, CStructure& to) {
    for (CRefLine* line : *to.GetRefLineList())
        for (const CKeySectionList* list : {line->GetProfileStdList(), line->GetProfileGenList()})
            for (const auto& ks : *list) ks->SetStructure(&to);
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
        if (text->GetCommandType() == kTextCode || text->GetCommandType() == kSequenceCode ||
            text->GetCommandType() == kProfileCode)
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
