#pragma once
// The model file's blocks of a project's loading and analysis set-up: load cases with their loads,
// traffic loads and lines, wind and earthquake spectra and creep combinations (LoadBlocks.cpp);
// models with their modifications and modes, calculation groups, analyses and setups
// (AnalysisBlocks.cpp); load combinations, sorted combinations and sort lines (CombBlocks.cpp); the
// stored command texts (CommandTextBlocks.cpp). ModelFile.cpp lists them in its block table; this
// header is that file's alone.
//
// The blocks nest as the geometry blocks do: a load line belongs to the load case read last, a
// factor line to the combination read last. LoadReadState holds those current objects during one
// read; a child line with no parent before it refuses the file, since the writer never writes one.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "persistence/document/DocumentText.h"

class CStructure;
class CLoadcase;
class CTrafLoad;
class CTrafLine;
class CEarthquakeSpectra;
class CCreepComb;
class CConstrSeq;
class CModel;
class CCalcGroup;
class CLoadcomb;
class CSortComb;
class CSortCombLine;
class CLoadfact;

namespace vx::doc {

struct ReadState;

// The current objects of the loading and analysis blocks during one read (all none when it starts).
struct LoadReadState {
    CLoadcase* loadcase = nullptr;        // #2201
    CTrafLoad* trafLoad = nullptr;        // #2203
    CTrafLine* trafLine = nullptr;        // #2205
    CEarthquakeSpectra* quake = nullptr;  // #2212
    CCreepComb* creepComb = nullptr;      // #2221
    CConstrSeq* constrSeq = nullptr;      // #2543
    CModel* model = nullptr;              // #2301
    CCalcGroup* calcGroup = nullptr;      // #2310
    CLoadcomb* loadcomb = nullptr;        // #2401
    CSortComb* sortComb = nullptr;        // #2411
    CSortCombLine* sortLine = nullptr;    // #2421
    // The numbers the current model, group and sort line hold, so that "append unless present"
    // costs no walk of an array of a hundred thousand numbers.
    std::unordered_set<int> modelElements, groupLoads, sortLineElements;
};

namespace blocks {

using Fields = CDocFields;

// The load-factor line that creep combinations, load combinations and sorted combinations share
// ("%i %i %.6lf": code, number, factor); the reader refuses it with the fields' problem.
void WriteFactors(const std::vector<std::unique_ptr<CLoadfact>>& factors, CDocTextWriter& w);
bool ReadFactor(Fields& f, std::unique_ptr<CLoadfact>& out);

// ---- writers: each writes its blocks' tag lines itself ----
void WriteLoadcases(const CStructure& s, CDocTextWriter& w);       // #2201, #2202, #2540, #2541
void WriteTrafLoads(const CStructure& s, CDocTextWriter& w);       // #2203, #2204, #2542
void WriteTrafLines(const CStructure& s, CDocTextWriter& w);       // #2205 to #2207
void WriteWindSpectra(const CStructure& s, CDocTextWriter& w);     // #2211
void WriteQuakeSpectra(const CStructure& s, CDocTextWriter& w);    // #2212 to #2215
void WriteCreepCombs(const CStructure& s, CDocTextWriter& w);      // #2221, #2222
void WriteModels(const CStructure& s, CDocTextWriter& w);          // #2301 to #2306
void WriteCalcGroups(const CStructure& s, CDocTextWriter& w);      // #2310, #2311
void WriteAnalyses(const CStructure& s, CDocTextWriter& w);        // #2321
void WriteAnalysisSetups(const CStructure& s, CDocTextWriter& w);  // #2322
void WriteLoadcombs(const CStructure& s, CDocTextWriter& w);       // #2401, #2402
void WriteSortCombs(const CStructure& s, CDocTextWriter& w);       // #2411, #2412
void WriteSortLines(const CStructure& s, CDocTextWriter& w);       // #2421, #2422
void WriteConstrSeqs(const CStructure& s, CDocTextWriter& w);      // #2543, #2544
void WriteUserAliases(const CStructure& s, CDocTextWriter& w);     // #2545
void WriteCommandTexts(const CStructure& s, CDocTextWriter& w);    // #9001 to #9131

// ---- readers: false refuses the line, with the fields' problem or `problem` set ----
bool ReadLoadcase(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadLoad(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadLoadInput(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadDynLoad(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTrafLoad(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTrafTrack(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTrafPrint(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTrafLine(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTrafLineElem(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTrafLineInp(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadWindSpectrum(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadQuakeSpectrum(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadQuakePoints1(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadQuakePoints2(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadQuakePoints3(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadCreepComb(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadCreepFactor(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadConstrSeq(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadConstrSeqElement(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadUserAlias(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadModel(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadDepModel(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadModelElement(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadModelModify(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadEigenMode(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadBucklingMode(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadModalMasses(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadCalcGroup(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadCalcGroupLoad(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadAnalysis(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadAnalysisSetup(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadLoadcomb(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadLoadcombFactor(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSortComb(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSortCombFactor(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSortLine(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSortLineElement(CStructure& s, Fields& f, ReadState& r, std::string& problem);
// One line of a stored command text, under the tag in ReadState::tag.
bool ReadCommandTextLine(CStructure& s, Fields& f, ReadState& r, std::string& problem);

}  // namespace blocks
}  // namespace vx::doc
