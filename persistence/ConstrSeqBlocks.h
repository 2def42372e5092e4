#pragma once
// The construction sequences as model-file text. A model base has no record type for them: it
// keeps the blocks the model file writes for them (#2543, #2544) in a command text of its own
// (persistence/base/CommandTextBaseRecord.cpp). The two are declared here, where the document
// files and the base binding may both include them, and defined with the blocks
// (persistence/document/ConstrSeqBlocks.cpp), so that the binding never includes the document's
// own headers.
#include <string>

class CStructure;

namespace vx::doc {

// The sequences of `s` as a model-file text: the version line, a stamp of counter 0 and their
// blocks.
std::string ConstrSeqBlocks(const CStructure& s);
// The sequences' blocks of a model-file text read into `s`, every other block passed over; false
// with `why` naming the line refused.
bool ReadConstrSeqBlocks(CStructure& s, const std::string& text, std::string& why);

}  // namespace vx::doc
