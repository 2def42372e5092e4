#pragma once
// The beam wizard's summary: a header with the project's data, one block per input page and the
// result block of the last calculation, one column per beam field. Plain text, every line ended
// by CR LF, read from the input record and the project's results; nothing is changed.
#include <string>

class CStructure;

namespace vx {

struct BeamWizInput;

// The block of input page 1 … 6 (page 3 reads the reinforcement the project's key section holds).
std::string BeamWizIndataListing(const BeamWizInput& in, const CStructure* structure, int page);
// The result block: section forces and design results at the design sections of design setup 1,
// deflections over the SLS combinations and support reactions over all combinations.
std::string BeamWizResultListing(const BeamWizInput& in, const CStructure* structure);
// Header, the six input blocks and the result block.
std::string BeamWizSummary(const BeamWizInput& in, const CStructure* structure);

}  // namespace vx
