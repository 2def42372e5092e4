#pragma once
// The rows of the table of kinds (persistence/base/BaseKinds.h) that carry the calculation models with
// their modifications, the calculation groups, the analyses, the analysis setups
// (persistence/base/AnalysisBaseRecords.cpp) and the capacity charts with their lines
// (persistence/base/ChartBaseRecords.cpp).
#include <string>
#include <vector>

class CStructure;
class CVexaBase;

namespace analysis_base {

bool ModelKeys(const CStructure& s, std::string& why);
bool WriteModels(CVexaBase& base, CStructure& s);
bool ReadModels(CVexaBase& base, CStructure& fresh);
void AdoptModels(CStructure& from, CStructure& to);

bool CalcGroupKeys(const CStructure& s, std::string& why);
bool WriteCalcGroups(CVexaBase& base, CStructure& s);
bool ReadCalcGroups(CVexaBase& base, CStructure& fresh);
void AdoptCalcGroups(CStructure& from, CStructure& to);

bool AnalysisKeys(const CStructure& s, std::string& why);
bool WriteAnalyses(CVexaBase& base, CStructure& s);
bool ReadAnalyses(CVexaBase& base, CStructure& fresh);
void AdoptAnalyses(CStructure& from, CStructure& to);

bool AnalysisSetupKeys(const CStructure& s, std::string& why);
bool WriteAnalysisSetups(CVexaBase& base, CStructure& s);
bool ReadAnalysisSetups(CVexaBase& base, CStructure& fresh);
void AdoptAnalysisSetups(CStructure& from, CStructure& to);

bool ChartKeys(const CStructure& s, std::string& why);
bool WriteCharts(CVexaBase& base, CStructure& s);
bool ReadCharts(CVexaBase& base, CStructure& fresh);
void AdoptCharts(CStructure& from, CStructure& to);

// Whether these rows carry the structure's list of that name ("Model", "Chart").
bool CarriesList(const std::string& name);
// The parts of models no row carries yet (eigenmodes, buckling modes), as "name (count)".
void NameUncarriedParts(const CStructure& s, std::vector<std::string>& names);
// The names and axis texts of these kinds that a base keeps cut to their fields, each as a
// sentence naming the object and what the base keeps.
std::vector<std::string> TextsCut(const CStructure& s);
// The names of models, groups, analyses and setups among them.
std::vector<std::string> NamesCut(const CStructure& s);

}  // namespace analysis_base
