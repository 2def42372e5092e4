// The model file's command-text blocks: every stored command text of the model, one block per
// text, under the tag its group code selects (kTextTags). They are the last blocks of the file.
//
// A block is its tag line and then the text's lines. Each text line goes out with its own end as
// it stands in memory (usually "\r\n") followed by the file's "\r\n", so a text line ending in
// "\r\n" stands on disk ending "\r\r\n"; the reader takes one "\r\n" off, puts "\n" back, and so
// gives the text back character for character.
//
// Rules:
// 1. A text line that begins with "#" is written with one more "#" in front; under a command-text
//    tag the file reader gives a line that begins with "##" without its first "#" (and never takes
//    it for a tag line), so a text can hold any line.
// 2. A text that does not end with a line end is written as if it ended with "\r\n".
// 3. A text whose group code the tag table (CommandTextTag) does not name is not written (the system stores none),
//    so it can never run into another group's block; a tag of the command-text range that the table
//    does not name refuses the file.
// 4. Reading adds to the model it is given: a group's text grows by each line read under its tag.
#include <memory>
#include <string>
#include <string_view>

#include "command/CommandString.h"
#include "model/Structure.h"
#include "persistence/document/LoadBlocks.h"
#include "persistence/document/ModelBlocks.h"

namespace vx::doc::blocks {

void WriteCommandTexts(const CStructure& s, CDocTextWriter& w) {
    for (const CCommandString* c : *s.GetASCIICommandList()) {
        if (!c) continue;
        const int tag = CommandTextTag(c->GetCommandType());
        if (tag == 0) continue;
        w.Tag(tag);
        const std::string& text = c->GetText();
        size_t at = 0;
        while (at < text.size()) {
            const size_t nl = text.find('\n', at);
            std::string line;
            if (nl == std::string::npos) {
                line = text.substr(at) + "\r";  // the missing line end, as the system ends its lines
                at = text.size();
            } else {
                line = text.substr(at, nl - at);
                at = nl + 1;
            }
            if (!line.empty() && line[0] == '#') line.insert(0, 1, '#');
            w.Line(line);
        }
    }
}

bool ReadCommandTextLine(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    const int code = CommandTextGroup(r.tag);
    if (code == 0) {
        problem = vx::Format("tag #%04d names no command-text group", r.tag);
        return false;
    }
    ObjList<CCommandString>* list = s.GetASCIICommandList();
    if (!list) return true;
    std::string line(f.Line());
    line += '\n';
    if (CCommandString* entry = list->FindNo(code))
        entry->Append(line);
    else
        // Stored as read: the text comes back as it was saved, whatever its line ends.
        list->InsertReplace(std::make_unique<CCommandString>(code, line));
    return true;
}

}  // namespace vx::doc::blocks
