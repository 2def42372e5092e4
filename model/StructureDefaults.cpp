// The default contents of a new project: reference line 0, model 0, selection 0, one set of each
// material and design-parameter kind for the project's design codes, the standard reinforcement and
// shear-reinforcement types, two design setups and the default wind spectrum.
//
// The codes are read, never changed; a code outside the listed ones takes the "other" row. The
// tables below are kept in concrete-code order, with the "other" row last (code 0).
#include "model/StructureKinds.h"
#include "platform/MathConst.h"

namespace {

// The default texts that follow the project language. Both rows below are filled by position, so a
// new field must be added at the same place in each.
struct Names {
    const char* refLine;
    const char* model;
    const char* selection;
    const char* defaults;
    const char* setup1;
    const char* setup2;
};
const Names kEnglish = {"Cross sections", "Default All", "<All>", "Default values", "Reference line 0",
                        "All frame elements"};
const Names kNorwegian = {"Tverrsnitt", "Hele modellen", "<Hele>", "Standard verdier", "Referanselinje 0",
                          "Alle elementer i rammeanalyse"};

// One row gives the name, strength and density of the single concrete set made for a concrete
// code.
struct ConcreteRow {
    int code;
    const char* name;
    double fck, density;  // MPa, kg/m³
};
// 101 and 102 differ in density alone. RowOf falls back on the last element, so a new code goes in
// before the 0 row, never after it.
const ConcreteRow kConcrete[] = {
    {101, "C45", 45.0, 2200.0},    {102, "C45", 45.0, 2400.0},     {103, "K45", 45.0, 2400.0},
    {104, "fcu=50", 50.0, 2300.0}, {105, "B35 (C35/45)", 35.0, 2200.0}, {106, "f'c=28", 28.0, 2200.0},
    {0, "C45", 45.0, 2200.0},
};

// Steel of bars and cables; the long form (class, curve, ft) is used when longForm is set.
struct BarSteelRow {
    int code;
    // When false, steelClass, curve and ft are never read; the zeros in those rows are fillers,
    // not values.
    bool longForm;
    const char* name;
    double fsk;
    int steelClass, curve;
    double ft;
};
const BarSteelRow kReinf[] = {
    {101, false, "B500NC", 500.0, 0, 0, 0},   {102, false, "B500NC", 500.0, 0, 0, 0},
    {103, false, "BBK94 default values", 500.0, 0, 0, 0}, {104, false, "SD50", 490.0, 0, 0, 0},
    {105, true, "B500NC", 500.0, 3, 1, 520.0}, {106, true, "Grade 60", 420.0, 3, 1, 520.0},
    {0, false, "B500NC", 500.0, 0, 0, 0},
};
// The fallback differs from its neighbours here: an unlisted code gets 1640, while 101 and 102 get
// 1670.
const BarSteelRow kPrest[] = {
    {101, false, "1670", 1670.0, 0, 0, 0},
    {102, false, "1670", 1670.0, 0, 0, 0},
    {103, false, "BBK94 default values", 1670.0, 0, 0, 0},
    {104, false, "fpu=1760", 1760.0, 0, 0, 0},
    {105, true, "fp01k=1640", 1640.0, 1, 1, 1860.0},
    {106, true, "Grade 270 (low relaxation)", 1670.0, 1, 1, 1860.0},
    {0, false, "1640", 1640.0, 0, 0, 0},
};

// Concrete design set; epslim < 0 stands for the ultimate strain of the concrete set.
struct ConcrDesRow {
    int code;
    const char* name;  // null: the default name
    // When false, the three gammas are not set, so the constructor's values stay and the zeros in
    // the row go unused.
    bool factors;
    double gULS, gPLS, gSLS, epslim;
};
// 101 and 102 have no row of their own and so share the last one with the unlisted codes.
const ConcrDesRow kConcrDes[] = {
    {103, "BBK94 default values", true, 1.5, 1.2, 1.0, -1.0},
    {104, "BS 5400 default values", true, 1.5, 1.5, 1.0, 0.0035},
    {105, "NS-EN 1992 default values", true, 1.5, 1.2, 1.0, 0.0035},
    {106, "AASHTO LRFD 2012", true, 1.0, 1.0, 1.0, 0.003},
    {0, nullptr, false, 0, 0, 0, -1.0},
};

// Reinforcement and prestressing design sets; a negative value leaves the constructor's value.
struct SteelDesRow {
    int code;
    const char* name;  // null: the default name and no setter at all
    // In a named row only bond, k1 and kt are tested for a negative value. The gammas, wk and
    // cover are set as they stand, so a named row must give real values for them.
    double gULS, gPLS, gSLS, bond, k1, kt, wk, cover;
};
const SteelDesRow kReinfDes[] = {
    {103, "BBK94 default values", 1.15, 1.0, 1.0, 1.2, 1.2, 1.5, 0.2, 45.0},
    {104, "BS 5400 default values", 1.15, 1.0, 1.0, -1, -1, -1, 0.15, 40.0},
    {105, "NS-EN 1992 default values", 1.15, 1.0, 1.0, 0.8, -1, 1.0, 0.3, 40.0},
    {106, "AASHTO LRFD 2012", 1.0, 1.0, 1.0, 0.8, -1, 1.0, 0.3, 40.0},
    {0, nullptr, -1, -1, -1, -1, -1, -1, -1, -1},
};
const SteelDesRow kPrestDes[] = {
    {103, "BBK94 default values", 1.15, 1.0, 1.0, 1.2, 1.2, 2.0, 0.1, 45.0},
    {104, "BS 5400 default values", 1.15, 1.0, 1.0, -1, -1, -1, 0.15, 40.0},
    {105, "NS-EN 1992 default values", 1.15, 1.0, 1.0, 1.6, -1, 1.0, 0.2, 50.0},
    {106, "AASHTO LRFD 2012", 1.0, 1.0, 1.0, 1.6, -1, 1.0, 0.2, 50.0},
    {0, nullptr, -1, -1, -1, -1, -1, -1, -1, -1},
};

// Concrete section design set; negative values leave the constructor's value.
struct SectDesRow {
    int code;
    const char* name;  // null keeps "Concrete default values"
    // beta is set without a test and needs a real value in every row, the last one included.
    double beta;
    int inclTol, safClass;
    double lambdaMin, lambdaMax, rmx, rmy, imperf;
};
const SectDesRow kSectDes[] = {
    {101, nullptr, 0.4, 1, -1, -1, -1, -1, -1, -1},
    {102, nullptr, 0.4, -1, -1, -1, -1, -1, -1, -1},
    {103, "BBK94 default values", 0.5, -1, 3, -1, -1, -1, -1, -1},
    {104, "BS 5400 default values", 0.6, 1, -1, 12.0, 30.0, -1, -1, -1},
    {105, "NS-EN 1992 default values", 0.4, 1, -1, -1, -1, 1.0, 1.0, 400.0},
    {106, "AASHTO LRFD 2012", 0.4, 1, -1, -1, -1, 1.0, 1.0, 400.0},
    {0, nullptr, 0.5, 1, -1, -1, -1, -1, -1, -1},
};

// The row of a concrete code: its own, else the "other" row (code 0, last).
template <class Row, size_t N>
const Row& RowOf(const Row (&table)[N], int code)
{
    // A linear search is enough for a handful of rows. In kConcrDes, code 104 stops at the second
    // row, while 101 matches none and falls through.
    for (const Row& r : table)
        if (r.code == code)
            return r;
    // The reference points into a constant table that lives as long as the program, so callers may
    // keep it.
    return table[N - 1];
}

// Serves both bar and cable steel, whose classes take the same two constructor forms. The set gets
// number 1 either way.
template <class Set>
std::unique_ptr<Set> BarSteel(const BarSteelRow& r, CStructure* s)
{
    if (r.longForm)
        return std::make_unique<Set>(1, r.name, r.fsk, r.steelClass, r.curve, r.ft, s);
    return std::make_unique<Set>(1, r.name, r.fsk, s);
}

// Shared by the reinforcement and prestressing design sets, which have the same setters. The
// language-dependent name is given at construction and survives only for a row without a name.
template <class Set>
std::unique_ptr<Set> SteelDes(const SteelDesRow& r, const char* defaultName)
{
    auto set = std::make_unique<Set>(1, defaultName);
    // Leaving here keeps the -1 fillers of the last row away from the setters below that have no
    // test.
    if (!r.name)
        return set;
    set->SetName(r.name);
    set->SetGammaULS(r.gULS);
    set->SetGammaPLS(r.gPLS);
    set->SetGammaSLS(r.gSLS);
    if (r.bond >= 0)
        set->SetBondCoeff(r.bond);
    if (r.k1 >= 0)
        set->SetK1(r.k1);
    if (r.kt >= 0)
        set->SetKt(r.kt);
    set->SetWkMax(r.wk);
    set->SetCover(r.cover);
    return set;
}

// Gives both default setups the same limit state rows and switches. It must run before the setup
// is moved into the model, as the caller's pointer is empty afterwards.
void AddRows(CDesignSetup& setup)
{
    setup.InsertULS(-1, -1, -1);
    setup.InsertPLS(-1, -1, -1);
    setup.InsertSLS(-1, -1, -1);
    setup.SetSlender(1);
    setup.SetShear(1);
    setup.SetLockTypes(1);
    setup.SetLockShearTypes(1);
}

// Bar area per metre (mm²/m) of b bars of diameter d at spacing s, with the system's value of pi.
double AreaPerMetre(double b, double d, double s) { return b * d * d * vx::kPi * 1000.0 / (s * 4.0); }

// The order decides the numbers of the default types, since both Make methods count upwards while
// walking it. Reordering or inserting a spacing renumbers the types that follow.
const double kSpacings[] = {300, 250, 225, 200, 175, 150, 125, 100, 75, 50};  // mm, largest first

}  // namespace

// Works on a set the caller owns. For a steel code other than 201 and 202 the gammas are left as
// the caller had them; the strain limits are overwritten for every code.
void CStructure::SetSteelDesParDefaults(CSteelDesPar& set) const
{
    const int steelCode = GetSteelCode();
    if (steelCode == 201 || steelCode == 202) {
        set.SetGammaULS(steelCode == 202 ? 1.1 : 1.15);
        set.SetGammaPLS(1.0);
        set.SetGammaSLS(1.0);
    }
    for (int ls = 1; ls <= 3; ++ls)
        set.SetEpslim(ls, 0.012);
}

// Builds each object completely, then hands it over with std::move. Nothing is emptied first, and
// the numbers are fixed (0, 1 or 2), so the lists are expected not to hold those numbers already.
// The selection and the wind spectrum are added without `report`.
void CStructure::CreateDefaultContents(int language, int report)
{
    // Only 2 gives English; every other value gives the Norwegian texts.
    const Names& n = language == 2 ? kEnglish : kNorwegian;
    const int concrCode = GetConcrCode();
    const int steelCode = GetSteelCode();

    AddRefLine(std::make_unique<CRefLine>(0, n.refLine, 0), report);
    // The cast gives the null a type, which settles the constructor overload.
    AddModel(std::make_unique<CModel>(0, n.model, static_cast<const CElementList*>(nullptr)), report);
    AddSelection(std::make_unique<CSelection>(0, n.selection));

    const ConcreteRow& c = RowOf(kConcrete, concrCode);
    auto concrete = std::make_unique<CConcrMatPar>(1, c.name, c.fck, 0, c.density, this);
    // Must be read before the move on the next line, which leaves `concrete` empty. The strain
    // limits of the concrete design set need it further down.
    const double epscu = concrete->GetEpscu();
    AddConcrMatPar(std::move(concrete), report);
    AddReinfMatPar(BarSteel<CReinfMatPar>(RowOf(kReinf, concrCode), this), report);
    AddPrestMatPar(BarSteel<CPrestMatPar>(RowOf(kPrest, concrCode), this), report);
    // Every steel code but 202, unlisted ones included, gets the ST37 set.
    if (steelCode == 202)
        AddSteelMatPar(std::make_unique<CSteelMatPar>(1, 10201, "S235"), report);
    else
        AddSteelMatPar(std::make_unique<CSteelMatPar>(1, 10101, "ST37"), report);

    const ConcrDesRow& cd = RowOf(kConcrDes, concrCode);
    auto concrDes = std::make_unique<CConcrDesPar>(1, n.defaults);
    if (cd.name) {
        concrDes->SetName(cd.name);
    }
    if (cd.factors) {
        concrDes->SetGammaULS(cd.gULS);
        concrDes->SetGammaPLS(cd.gPLS);
        concrDes->SetGammaSLS(cd.gSLS);
    }
    // Code 104 gives 0.0035 for all three indices; code 103 has -1.0 and takes the ultimate strain
    // of the concrete set made above.
    for (int ls = 1; ls <= 3; ++ls)
        concrDes->SetEpslim(ls, cd.epslim < 0 ? epscu : cd.epslim);
    AddConcrDesPar(std::move(concrDes), report);

    auto steelDes = std::make_unique<CSteelDesPar>(1);
    // For other steel codes the name given by the constructor stays.
    if (steelCode == 201 || steelCode == 202)
        steelDes->SetName(n.defaults);
    SetSteelDesParDefaults(*steelDes);
    AddSteelDesPar(std::move(steelDes), report);

    AddReinfDesPar(SteelDes<CReinfDesPar>(RowOf(kReinfDes, concrCode), n.defaults), report);
    AddPrestDesPar(SteelDes<CPrestDesPar>(RowOf(kPrestDes, concrCode), n.defaults), report);

    const SectDesRow& sd = RowOf(kSectDes, concrCode);
    auto sect = std::make_unique<CSectDesPar>(1, n.defaults);
    // Replaces the constructor's name in every case, so codes 101, 102 and unlisted ones get this
    // English text in either language.
    sect->SetName(sd.name ? sd.name : "Concrete default values");
    sect->SetType(1);
    sect->SetBeta(sd.beta);
    // Zero counts as a value in these tests; only a negative entry leaves the constructor's value.
    if (sd.inclTol >= 0)
        sect->SetInclTol(sd.inclTol);
    if (sd.safClass >= 0)
        sect->SetSafClass(sd.safClass);
    if (sd.lambdaMin >= 0)
        sect->SetLambdaNmin(sd.lambdaMin);
    if (sd.lambdaMax >= 0)
        sect->SetLambdaNmax(sd.lambdaMax);
    if (sd.rmx >= 0)
        sect->SetRmx(sd.rmx);
    if (sd.rmy >= 0)
        sect->SetRmy(sd.rmy);
    if (sd.imperf >= 0)
        sect->SetImperf(sd.imperf);
    AddSectDesPar(std::move(sect), report);

    // The steel counterpart has number 2 beside the concrete set's 1. It depends on the steel code
    // alone, and keeps the language-dependent name when that is neither 201 nor 202.
    auto steelSect = std::make_unique<CSectDesPar>(2, n.defaults);
    steelSect->SetType(2);
    if (steelCode == 201)
        steelSect->SetName("NS 3472 default values");
    else if (steelCode == 202)
        steelSect->SetName("NS 3472-3 default values");
    steelSect->SetBeta(0.5);
    AddSectDesPar(std::move(steelSect), report);

    MakeDefaultReinfTypes(report);
    MakeDefaultShearReinfTypes(report);

    auto byStation = std::make_unique<CDesignSetup>(1, n.setup1);
    byStation->SetType(1);
    byStation->InsertSection(-1, 0.0, 0.0, -1.0, -1.0);
    AddRows(*byStation);
    AddDesignSetup(std::move(byStation), report);
    auto byElement = std::make_unique<CDesignSetup>(2, n.setup2);
    byElement->SetType(0);
    byElement->InsertSection(-1, -1.0, -1.0, -1.0, -1.0);
    AddRows(*byElement);
    AddDesignSetup(std::move(byElement), report);

    auto wind = std::make_unique<CWindSpectra>();
    wind->SetDefaultSpectra();
    AddWindSpectra(std::move(wind));
}

// Fills the list with 207 types: 3 with number 0, 56 of kind 1, and 74 each of kinds 2 and 3.
// Without a list nothing is made or reported.
void CStructure::MakeDefaultReinfTypes(int report)
{
    if (!m_ReinfTypeList)
        return;
    // All three get number 0, one for each kind, so number 0 alone does not identify a type; the
    // kind is needed too.
    for (int kind = 1; kind <= 3; ++kind)
        m_ReinfTypeList->AddTail(std::make_unique<CReinfType>(0, kind));
    // n numbers kind 1 from 1 to 56. m is shared by kinds 2 and 3 and reaches 74, giving 101 to
    // 174 and 201 to 274. Past 100 combinations the second series would run into the third.
    int n = 0, m = 0;
    for (double d : {16.0, 20.0, 25.0, 32.0}) {
        for (double b : {1.0, 2.0}) {
            for (int k = 2; k <= 8; ++k) {
                auto t = std::make_unique<CReinfType>(++n, 1);
                t->SetBarsPrBundle(b);
                t->SetBundleCount(k);
                t->SetDiameter(d);
                m_ReinfTypeList->AddTail(std::move(t));
            }
            for (double s : kSpacings) {
                // Of the listed spacings only 50 can fail. It is kept for single bars of 16 and
                // 20, and dropped for 25 and 32 and for all pairs.
                const bool allowed = b == 1.0 ? (d < 25.0 || s >= 75.0) : s >= 75.0;
                if (!allowed)
                    continue;
                // Counted after the test, so a dropped spacing leaves no gap. The two types made
                // from one combination always lie 100 apart, such as 101 and 201.
                ++m;
                auto bars = std::make_unique<CReinfType>(100 + m, 2);
                bars->SetBarsPrBundle(b);
                bars->SetSpacing(s);
                bars->SetDiameter(d);
                m_ReinfTypeList->AddTail(std::move(bars));
                auto area = std::make_unique<CReinfType>(200 + m, 3);
                // For one bar of 16 at 300: 1 * 16 * 16 * pi * 1000 / (300 * 4), about 670 mm²/m;
                // a pair gives twice that.
                area->SetArea(AreaPerMetre(b, d, s));
                area->SetBarsPrBundle(b);
                area->SetSpacing(s);
                area->SetDiameter(d);
                m_ReinfTypeList->AddTail(std::move(area));
            }
        }
    }
    // One change stands for the whole list, made once it is complete.
    if (report)
        ReportChange(CID_ALL_REINF_TYPE, BASE_WRITE);
}

// Makes number 0 and then 78 types numbered from 1. There is a single kind here, so one counter
// suffices and no offsets are needed.
void CStructure::MakeDefaultShearReinfTypes(int report)
{
    if (!m_ShearReinfTypeList)
        return;
    m_ShearReinfTypeList->AddTail(std::make_unique<CShearReinfType>(0, 2));
    int n = 0;
    for (double d : {8.0, 10.0, 12.0, 16.0}) {
        for (double b : {1.0, 2.0}) {
            for (double s : kSpacings) {
                // Drops only spacing 50 for pairs of 12 and 16; single bars keep every spacing,
                // unlike the larger ones in MakeDefaultReinfTypes.
                const bool allowed = b == 1.0 || d < 12.0 || s >= 75.0;
                if (!allowed)
                    continue;
                auto t = std::make_unique<CShearReinfType>(++n, 2);
                t->SetBarsPrBundle(b);
                t->SetSpacing(s);
                t->SetDiameter(d);
                m_ShearReinfTypeList->AddTail(std::move(t));
            }
        }
    }
    if (report)
        ReportChange(CID_ALL_SHEAR_REINF_TYPE, BASE_WRITE);
}
