// The table of ParSetRules.h and the walk over it, and the turn of a stored set back into the
// positions and units of its command.
#include "design/ParSetRules.h"

#include <limits>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "platform/NumberRange.h"

namespace vx {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
// Stored per command unit: strengths and moduli in kN/m² per MPa, strains as ratios per mille.
constexpr double kKPaPerMPa = 1000.0, kRatioPerMille = 0.001;
constexpr int kEnCode = 105, kAashtoCode = 106;
// No strength, modulus, density or strain of a material comes near 10,000,000 in its command's
// unit (MPa, kg/m³, per mille): a value above it is a slip of the keyboard, and what the set
// derives from it (kN/m², products and squares of moduli) would run out of range.
constexpr double kMaxMaterialValue = 1e7;

using P = ParSet;

// Keep the rows of one set together, in position order: the first broken row is the one named.
constexpr ParSetRule kRules[] = {
    // MCONCR: the strength above 0 (the derived values take roots and powers of it), the density
    // not below 0; under code 105 position 3 is the lightweight-aggregate flag.
    {P::Concrete, 0, 2, 2, 0.0, kInf, true, false, true},
    {P::Concrete, -kEnCode, 3, 3, 0.0, kInf, false, false, true},
    {P::Concrete, kEnCode, 3, 3, 0.0, kIntMax, false, true, true},
    // Given strengths, moduli and strains; unless given, the set derives them under its code, and
    // a set made under code 105 and kept under another holds what that code derived (0 for a
    // strength beyond its limit).
    {P::Concrete, -kEnCode, 4, 10, 0.0, kMaxMaterialValue, true, false, false},
    {P::Concrete, -kEnCode, 12, 12, 0.0, kMaxMaterialValue, true, false, true},
    // Young's modulus under code 105 (0 or below: the code's value).
    {P::Concrete, kEnCode, 6, 6, -kInf, kMaxMaterialValue, false, false, false},
    // Density and Poisson's ratio under code 105, which a set made under another code need not meet.
    {P::Concrete, kEnCode, 4, 5, 0.0, kInf, true, false, false},
    // MSTEEL: strengths, moduli, density, strain, expansion and Poisson's ratio.
    {P::Steel, 0, 2, 8, 0.0, kMaxMaterialValue, false, false, true},
    // Young's modulus and Ey, which a set keeps apart from Es.
    {P::Steel, 0, 9, 10, -kMaxMaterialValue, kMaxMaterialValue, false, false, true},
    // MREINF: strength, modulus and ultimate strain; the class 1 to 4, the curve 1 or 2, the
    // tensile strength.
    {P::ReinfSteel, 0, 2, 4, 0.0, kMaxMaterialValue, true, false, true},
    {P::ReinfSteel, 0, 5, 5, 1.0, 4.0, false, true, true},
    {P::ReinfSteel, 0, 6, 6, 1.0, 2.0, false, true, true},
    {P::ReinfSteel, 0, 7, 7, 0.0, kMaxMaterialValue, true, false, true},
    // MPREST: strength, modulus and ultimate strain.
    {P::PrestSteel, 0, 2, 4, 0.0, kMaxMaterialValue, true, false, true},
    // DPCONCR: the three material factors (a design divides by them).
    {P::ConcreteDesign, 0, 2, 4, 0.0, kInf, true, false, true},
    // DPSTEEL: two material factors and two limit strains.
    {P::SteelDesign, 0, 2, 5, 0.0, kInf, true, false, true},
    // DPREINF, DPPREST: bond coefficient, kt, crack width and the ULS and PLS factors under every
    // code; under code 105 kt at most 1.3 and the cover, the SLS factor and the limit strains too;
    // the bond factor Kappa1 of the crack spacing not below 0.
    {P::ReinfDesign, 0, 2, 4, 0.0, kInf, true, false, true},
    {P::ReinfDesign, kEnCode, 3, 3, 0.0, 1.3, true, false, false},
    {P::ReinfDesign, kEnCode, 5, 5, 0.0, kInf, true, false, false},
    {P::ReinfDesign, 0, 7, 8, 0.0, kInf, true, false, true},
    {P::ReinfDesign, kEnCode, 9, 12, 0.0, kInf, true, false, false},
    {P::ReinfDesign, 0, 13, 13, 0.0, kInf, false, false, true},
    {P::PrestDesign, 0, 2, 4, 0.0, kInf, true, false, true},
    {P::PrestDesign, kEnCode, 3, 3, 0.0, 1.3, true, false, false},
    {P::PrestDesign, kEnCode, 5, 5, 0.0, kInf, true, false, false},
    {P::PrestDesign, 0, 7, 8, 0.0, kInf, true, false, true},
    {P::PrestDesign, kEnCode, 9, 12, 0.0, kInf, true, false, false},
    {P::PrestDesign, 0, 13, 13, 0.0, kInf, false, false, true},
    // DPSECT: buckling lengths (concrete) or class and product type (steel) not below 0; a
    // concrete set under code 105 takes an imperfection of 1 to 1,000,000.
    {P::Section, 0, 3, 4, 0.0, kInf, false, false, true},
    {P::ConcreteSection, kEnCode, 12, 12, 1.0, 1e6, false, false, false},
};

bool HoldsUnder(const ParSetRule& row, int code) {
    return row.code == 0 || row.code == code || (row.code < 0 && -row.code != code);
}

bool InRange(const ParSetRule& row, double x) {
    if (row.whole) x = num::WholeOrMin(x);
    return (row.loOpen ? x > row.lo : x >= row.lo) && x <= row.hi;
}

void NoneGiven(double* v) {
    for (int i = 0; i < kParSetPositions; ++i) v[i] = kParSetNotGiven;
}

}  // namespace

const ParSetRule* ParSetValueFault(ParSet set, int code, const double* v, int* pos, bool documentOnly) {
    for (const ParSetRule& row : kRules) {
        if (row.set != set || !HoldsUnder(row, code) || (documentOnly && !row.inDocument)) continue;
        for (int p = row.first; p <= row.last; ++p) {
            const double x = v[p - 1];
            if (x <= kParSetUnsetBelow || InRange(row, x)) continue;
            if (pos) *pos = p;
            return &row;
        }
    }
    return nullptr;
}

void ParSetInputValues(const CConcrMatPar& set, int code, double* v) {
    NoneGiven(v);
    // Codes 105 and 106 take the cylinder strength as the grade: a set made under a code that
    // does not derive it, or beyond code 105's limit, keeps 0 there.
    const double grade = set.GetGradeStrength(code) / kKPaPerMPa;
    const bool cylinder = code == kEnCode || code == kAashtoCode;
    if (!(cylinder && grade == 0.0)) v[1] = grade;
    v[2] = code == kEnCode ? set.GetLwa() : set.GetRho();
    if (set.GetUseDefaultYoungsModulus() == 0) v[11] = set.GetStoredYoungsModulus() / kKPaPerMPa;
}

void ParSetInputValues(const CSteelMatPar& set, double* v) {
    NoneGiven(v);
    const double values[7] = {set.GetFy() / kKPaPerMPa, set.GetEs() / kKPaPerMPa,        set.GetRho(),
                              set.GetFb() / kKPaPerMPa, set.GetEpssu() / kRatioPerMille, set.GetAlpha(),
                              set.GetPoissonRatio()};
    for (int i = 0; i < 7; ++i) v[i + 1] = values[i];
}

void ParSetInputValues(const CBarSteelMatPar& set, double* v) {
    NoneGiven(v);
    v[1] = set.GetFsk() / kKPaPerMPa;
    v[2] = set.GetEsk() / kKPaPerMPa;
    v[3] = set.GetEpssu() / kRatioPerMille;
    v[4] = set.GetClass();
    v[5] = set.GetCurve();
    v[6] = set.GetFt() / kKPaPerMPa;
}

void ParSetInputValues(const CConcrDesPar& set, double* v) {
    NoneGiven(v);
    v[1] = set.GetGammaULS();
    v[2] = set.GetGammaPLS();
    v[3] = set.GetGammaSLS();
}

void ParSetInputValues(const CSteelDesPar& set, double* v) {
    NoneGiven(v);
    v[1] = set.GetGammaULS();
    v[2] = set.GetGammaPLS();
    v[3] = set.GetEpslim(1) / kRatioPerMille;
    v[4] = set.GetEpslim(2) / kRatioPerMille;
}

void ParSetInputValues(const CSteelLawDesPar& set, double* v) {
    NoneGiven(v);
    v[1] = set.GetBondCoeff();
    v[2] = set.GetKt();
    v[3] = set.GetWkMax();
    v[6] = set.GetGammaULS();
    v[7] = set.GetGammaPLS();
    v[12] = set.GetK1();
}

void ParSetInputValues(const CSectDesPar& set, double* v) {
    NoneGiven(v);
    if (set.GetType() == 2) {
        v[2] = set.GetSecClass();
        v[3] = set.GetProdType();
    } else {
        v[2] = set.GetLeX();
        v[3] = set.GetLeY();
    }
}

}  // namespace vx
