#pragma once
// The rows of the table of kinds (persistence/base/BaseKinds.h) that carry the material and design
// parameter sets and the bar types (persistence/base/SetBaseRecords.cpp), and the design setups, load
// cases with their loads and input rows, load combinations, sorted combinations and sort lines
// (persistence/base/LoadBaseRecords.cpp). Each row's functions take the kind's list of the project
// whole: Write<Kind>, Read<Kind>, Adopt<Kind> and <Kind>Keys.
#include <string>
#include <vector>

class CStructure;
class CVexaBase;

namespace load_base {

#define VX_LOAD_BASE_FUNCTIONS(N)                                                                                      \
    bool Write##N(CVexaBase& base, CStructure& s);                                                                     \
    bool Read##N(CVexaBase& base, CStructure& fresh);                                                                  \
    void Adopt##N(CStructure& from, CStructure& to);                                                                   \
    bool N##Keys(const CStructure& s, std::string& why);

// Keep in the order of the rows: the nine sets, the two types, then the loading.
#define VX_LOAD_BASE_KINDS(X)                                                                                          \
    X(ConcrMatPar)                                                                                                     \
    X(ReinfMatPar)                                                                                                     \
    X(PrestMatPar)                                                                                                     \
    X(SteelMatPar)                                                                                                     \
    X(ConcrDesPar)                                                                                                     \
    X(ReinfDesPar)                                                                                                     \
    X(PrestDesPar)                                                                                                     \
    X(SteelDesPar)                                                                                                     \
    X(SectDesPar)                                                                                                      \
    X(ReinfType)                                                                                                       \
    X(ShearReinfType)                                                                                                  \
    X(DesignSetup)                                                                                                     \
    X(Loadcase)                                                                                                        \
    X(Loadcomb)                                                                                                        \
    X(SortComb)                                                                                                        \
    X(SortCombLine)

VX_LOAD_BASE_KINDS(VX_LOAD_BASE_FUNCTIONS)
#undef VX_LOAD_BASE_FUNCTIONS

// A row of the table of kinds for kind N (name for messages, then its record types).
#define VX_LOAD_BASE_ROW(name, N, ...)                                                                                 \
    { name, {__VA_ARGS__, 0}, false, load_base::Write##N, load_base::Read##N, load_base::Adopt##N, load_base::N##Keys }

// Whether these rows carry the structure's list of that name ("ConcrMatPar", "Loadcase").
bool CarriesList(const std::string& name);
// The parts of load cases no row carries yet (dynamic loads), as "name (count)".
void NameUncarriedParts(const CStructure& s, std::vector<std::string>& names);

}  // namespace load_base
