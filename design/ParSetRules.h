// The ranges the values of a material or design-parameter set must keep, as one table: the
// commands that make the sets (MCONCR, MSTEEL, MREINF, MPREST, DPCONCR, DPSTEEL, DPREINF, DPPREST,
// DPSECT) refuse a value outside its row, and a document's set lines are held to the same rows, so
// that a value the command refuses cannot come in through a file either.
//
// A row speaks of command positions and command units (MPa, per mille). A document holds the
// values as the set stores them (kN/m², ratios); ParSetInputValues turns a stored set back into
// the positions of its command before the same walk. The walk never makes or changes a set.
#pragma once

namespace vx {

// The set a row belongs to. ConcreteSection rows hold for DPSECT's concrete sets (type 1) only,
// on top of the Section rows.
enum class ParSet {
    Concrete,
    Steel,
    ReinfSteel,
    PrestSteel,
    ConcreteDesign,
    SteelDesign,
    ReinfDesign,
    PrestDesign,
    Section,
    ConcreteSection,
};

// Command positions a set line may take (the longest command, MCONCR and DPSECT, has 14).
inline constexpr int kParSetPositions = 14;
// A position of the values given to ParSetValueFault that holds no value passes every row: the
// commands mark a value not given by one at or below kParSetUnsetBelow.
inline constexpr double kParSetNotGiven = -1e101;
inline constexpr double kParSetUnsetBelow = -1e100;

struct ParSetRule {
    ParSet set;
    // The concrete code under which the row holds: 0 under every code, a code only under it, a
    // negative code under every code but that one (MCONCR's positions mean other values under
    // code 105).
    int code;
    int first, last;  // command positions, 1-based
    double lo, hi;
    bool loOpen;  // lo itself is refused ("above 0")
    bool whole;   // the value is compared as the whole number the command stores
    // A document's set line is held to the row too. Rows whose position means another stored value
    // under another code stay out: the project's code may change after a set was made (PROJECT), so
    // a saved set may hold what its command took under the code it was made under.
    bool inDocument;
};

// The first row of `set` that the values `v` (v[pos - 1] is position pos) break under concrete
// code `code`, with the position in `*pos`; null when none does. A value not given passes; with
// `documentOnly`, so does every value of a row not held in a document.
const ParSetRule* ParSetValueFault(ParSet set, int code, const double* v, int* pos, bool documentOnly = false);

}  // namespace vx

class CConcrMatPar;
class CSteelMatPar;
class CBarSteelMatPar;
class CConcrDesPar;
class CSteelDesPar;
class CSectDesPar;
class CSteelLawDesPar;

namespace vx {

// The positions of its command that a stored set holds, in command units, for the rows held in a
// document (ParSetValueFault with documentOnly); kParSetNotGiven where the set keeps no such value
// or one the command leaves to the code (a concrete modulus of -1; a grade of 0 under codes 105
// and 106, which take the cylinder strength that a set made under another code, or beyond code
// 105's limit, never derived). `v` holds
// kParSetPositions values.
void ParSetInputValues(const CConcrMatPar& set, int code, double* v);
void ParSetInputValues(const CSteelMatPar& set, double* v);
void ParSetInputValues(const CBarSteelMatPar& set, double* v);
void ParSetInputValues(const CConcrDesPar& set, double* v);
void ParSetInputValues(const CSteelDesPar& set, double* v);
void ParSetInputValues(const CSteelLawDesPar& set, double* v);
void ParSetInputValues(const CSectDesPar& set, double* v);

}  // namespace vx
