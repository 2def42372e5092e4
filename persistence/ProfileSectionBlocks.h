#pragma once
// The sections of the reference lines' profile lists (the standard profiles and the general
// sections of panels the older syntax's PROFILE and PANEL make) as model-file text. A model base
// has no record type for them: it keeps the blocks the model file writes for them (#2576 and the
// blocks of a key section after it) in a command text of its own
// (persistence/base/CommandTextBaseRecord.cpp). Declared here, where the document files and the
// base binding may both include them, and defined with the model file
// (persistence/document/ModelFile.cpp), so that the binding never includes the document's own
// headers.
#include <string>

class CStructure;

namespace vx::doc {

// The profile sections of `s` as a model-file text: the version line, a stamp of counter 0 and
// their blocks.
std::string ProfileSectionBlocks(const CStructure& s);
// The profile sections of a model-file text read into the profile lists of `s`, whose reference
// lines stand already; a block of any other kind refuses the text. False with `why` naming the line
// refused.
bool ReadProfileSectionBlocks(CStructure& s, const std::string& text, std::string& why);

}  // namespace vx::doc
