#pragma once
// The results a frame view's plot list names, read in the one way every drawing of the frame
// loads them (the frame program's plot window, the report's figures, vexa-batch --picture).
// Under OrderedPlotType 1 to 4 an entry is a load case, a combination, a traffic load or a sort
// line: a traffic load stands for the twelve extremes filed under its number and the eleven after
// it, a sort line numbered below 100000 for its twelve rows (the numbers line * 100000 + 41 to 52,
// the form the plot dialog lists them in, which is read as it stands). Reads the model only.
#include <string>
#include <vector>

class CFrameDrawAtt;
class CStructure;

namespace vx::view {

// The numbers to load under the settings' OrderedPlotType, each once, in the order of the list;
// every load case or combination of the structure for an entry of -1. Empty under another type.
std::vector<int> PlottedNumbers(const CStructure& s, const CFrameDrawAtt& lists);
// Why the plot list names results the project does not hold: the entries with no stored result
// under their OrderedPlotType, and the numbers of the kind that do hold some; "" when every entry
// has results (or the type is not 1 to 4).
std::string PlottedResultsMissing(const CStructure& s, const CFrameDrawAtt& lists);

}  // namespace vx::view
