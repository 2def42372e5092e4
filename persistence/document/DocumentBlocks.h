#pragma once
// The blocks of the model file and of the result file, written through a document writer: one
// kept in memory (CStructure::SaveModelToFile, SaveResultsToFile) or one streaming to the file a
// save writes (CStructure::SaveToFile). Both go through these, so the bytes are the same either
// way. The end marker is the writer's own (CDocTextWriter::Finish).
#include <string>
#include <string_view>

class CMemResBase;
class CStructure;

namespace vx::doc {

class CDocTextWriter;

// Every block of the model file, in file order (ModelFile.cpp).
void WriteModelBlocks(const CStructure& s, CDocTextWriter& w);
// Every block of the result file (ResultFile.cpp); false, with nothing written, when the project
// holds no results.
bool WriteResultBlocks(const CStructure& s, CDocTextWriter& w);
// CStructure::ReadResultsFromFile for a text that is not held in a string (a file's bytes read
// into memory of their own).
int ReadResultText(std::string_view text, const std::string& fileName, CMemResBase* store, std::string* message,
                   std::string* stamp);

}  // namespace vx::doc
