// The construction sequences' blocks as a text of their own (persistence/ConstrSeqBlocks.h): the
// model file's writer and readers of #2543 and #2544 (LoadBlocks.cpp), run on a text in memory.
#include "persistence/ConstrSeqBlocks.h"

#include <string_view>

#include "persistence/document/DocumentText.h"
#include "persistence/document/LoadBlocks.h"
#include "persistence/document/ModelBlocks.h"

namespace vx::doc {

namespace {
constexpr int kSequenceTag = 2543;
constexpr int kSequenceElementTag = 2544;
}  // namespace

std::string ConstrSeqBlocks(const CStructure& s) {
    CDocTextWriter w(StampText(0, "-"));
    blocks::WriteConstrSeqs(s, w);
    return w.Finish();
}

bool ReadConstrSeqBlocks(CStructure& s, const std::string& text, std::string& why) {
    CDocTextReader reader("construction sequences", text);
    if (!reader.Start()) return why = reader.Problem(), false;
    ReadState state;
    std::string_view line;
    while (reader.Next(line)) {
        if (reader.IsTag()) continue;
        const int tag = reader.Tag();
        if (tag != kSequenceTag && tag != kSequenceElementTag) continue;
        CDocFields fields(line);
        state.tag = tag;
        std::string problem;
        const bool read = tag == kSequenceTag ? blocks::ReadConstrSeq(s, fields, state, problem)
                                              : blocks::ReadConstrSeqElement(s, fields, state, problem);
        if (!read) return why = reader.At(problem.empty() ? fields.Problem() : problem), false;
    }
    if (reader.Failed()) return why = reader.Problem(), false;
    return true;
}

}  // namespace vx::doc
