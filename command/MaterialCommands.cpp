// Material (MCONCR, MSTEEL, MREINF, MPREST) and design-parameter (DPCONCR, DPSTEEL, DPREINF,
// DPPREST, DPSECT) commands: each builds one numbered set and hands it to the project, which
// replaces a set of the same number.
//
// Input units: strengths and moduli MPa (stored ×1000 as kN/m²), strains per mille (stored /1000).
// MCONCR marks its optional positions "unset" (kUnset) and applies a position only when given;
// the other commands apply every position, their defaults included. Defaults depend on the
// project's concrete code; the tables are kept in code order with the "other" row last (code 0).
#include <cmath>
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "platform/NumberRange.h"
#include "platform/Utf8.h"
#include "command/StructureCmd.h"
#include "platform/Format.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "model/Id.h"
#include "model/Structure.h"

using vx::num::WholeOrMin;

using vx::FirstChars;

namespace {

constexpr double kUnset = -1e101;
// Change-record kinds of all structural-steel material and design sets.
constexpr int kAllSteelMatPar = 106, kAllSteelDesPar = 146;
bool Given(double v) { return v > -1e100; }

constexpr size_t kNameChars = 60;

// MCONCR defaults of positions 2 to 14 by concrete code (kUnset: not given).
struct MconcrDefaults {
    int code;
    double v[13];
};
constexpr double U = kUnset;
const MconcrDefaults kMconcr[] = {
    {101, {45, 2200, U, U, U, U, U, U, U, U, U, 1e-5, 70}},
    {102, {45, 2400, U, U, U, U, U, U, U, U, U, 1e-5, 70}},
    {103, {45, 2400, U, U, U, U, U, U, U, U, U, U, U}},
    {104, {45, 2300, U, U, U, U, U, U, U, U, U, 1e-5, 70}},
    {105, {35, 0, 2200, U, U, U, U, U, U, U, U, U, U}},
    // Positions 4 on are not read under other codes; left unset so that the value check, which
    // refuses a given value at or below 0, refuses only what the line gives.
    {0, {0, 0, U, U, U, U, U, U, U, U, U, U, U}},
};

// DPCONCR defaults of positions 2 to 7.
struct DpconcrDefaults {
    int code;
    double v[6];
};
const DpconcrDefaults kDpconcr[] = {
    {101, {1.4, 1.2, 1.0, 3.5, 3.5, 3.5}}, {102, {1.4, 1.2, 1.0, 3.5, 3.5, 3.5}},
    {103, {1.5, 1.5, 1.0, 3.5, 3.5, 3.5}}, {105, {1.5, 1.2, 1.0, 3.5, 3.5, 3.5}},
    {0, {1.4, 1.2, 1.0, 3.5, 3.5, 3.5}},
};

// DPREINF / DPPREST defaults of positions 2 to 12.
struct SteelDesDefaults {
    int code;
    double v[11];
};
const SteelDesDefaults kDpreinf[] = {
    {101, {0.75, 1.5, 0.3, 55, 0, 1.25, 1.1, 1.0, 5, 5, 5}},
    {102, {0.75, 1.5, 0.3, 55, 0, 1.25, 1.1, 1.0, 5, 5, 5}},
    {103, {1.2, 1.5, 0.2, 45, 0, 1.15, 1.15, 1.0, 5, 5, 5}},
    {104, {1.0, 1.0, 0.15, 50, 0, 1.15, 1.15, 1.0, 5, 5, 5}},
    {105, {0.8, 1.0, 0.3, 40, 0, 1.15, 1.15, 1.0, 5, 5, 5}},
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
const SteelDesDefaults kDpprest[] = {
    {101, {1.15, 2.0, 0.2, 65, 0, 1.25, 1.1, 1.0, 10, 10, 10}},
    {102, {1.15, 2.0, 0.2, 65, 0, 1.25, 1.1, 1.0, 10, 10, 10}},
    {103, {1.2, 2.0, 0.1, 45, 0, 1.15, 1.15, 1.0, 10, 10, 10}},
    {104, {1.0, 2.0, 0.1, 50, 0, 1.15, 1.15, 1.0, 10, 10, 10}},
    {105, {1.6, 1.0, 0.2, 50, 0, 1.15, 1.15, 1.0, 5, 5, 5}},
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// DPSECT defaults of positions 2 to 14 for concrete sets.
struct DpsectDefaults {
    int code;
    double v[13];
};
const DpsectDefaults kDpsect[] = {
    {101, {1, 0, 0, 10, 45, 0.66, 2.5, 0.4, 1, 0, -1, -1, -1}},
    {102, {1, 0, 0, 10, 45, 0.66, 2.5, 0.4, 1, 0, -1, -1, -1}},
    {103, {1, 0, 0, 12, 30, 0.66, 2.5, 0.5, 1, 0, 3, -1, -1}},
    {104, {1, 0, 0, 12, 30, 0.66, 2.5, 0.5, 1, 0, -1, -1, -1}},
    {105, {1, 0, 0, 1, 0, 0, 2.5, 1, 1, 2, 400, -1, -1}},
    {0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1}},
};

template <class Row, size_t N>
const Row& RowOf(const Row (&table)[N], int code)
{
    for (const Row& r : table)
        if (r.code == code)
            return r;
    return table[N - 1];
}

// Copies a row's defaults into positions 2 onward.
template <size_t N>
void Defaults(double* v, const double (&row)[N])
{
    for (size_t i = 0; i < N; ++i)
        v[i + 1] = row[i];
}

template <class Set>
void ApplySteelDesign(Set& set, const double* v)
{
    set.SetBondCoeff(v[1]);
    set.SetKt(v[2]);
    set.SetWkMax(v[3]);
    set.SetCover(v[4]);
    set.SetScaleWk(WholeOrMin(v[5]));
    set.SetGammaULS(v[6]);
    set.SetGammaPLS(v[7]);
    set.SetGammaSLS(v[8]);
    for (int ls = 1; ls <= 3; ++ls)
        set.SetEpslim(ls, v[8 + ls] / 1000.0);
}

// What a material or design set may store, checked before it is made. A value the set keeps in
// another unit (MPa as kPa, per mille as a ratio) must stay a finite number there: a strength of
// 1E308 MPa would be stored as an infinity. A position the set keeps as a whole number must fit
// one: 22147483648 would be stored wrapped. The line is refused naming the position.
int StoredValuesCheck(CStructureCmd& cmd, const double* v, int count, std::initializer_list<int> whole, int showBoxes)
{
    for (int pos = 2; pos <= count; ++pos) {
        if (!Given(v[pos - 1]) || std::isfinite(v[pos - 1] * 1000.0))
            continue;
        const std::string field = vx::Format("value %d", pos);
        cmd.Message(3384, showBoxes, 0, 0.0, &field);
        return -2;
    }
    for (int pos : whole) {
        if (!Given(v[pos - 1]) || vx::num::FitsWhole(v[pos - 1]))
            continue;
        cmd.Message(3387, showBoxes, pos, 0.0, nullptr);
        return -2;
    }
    return 0;
}

}  // namespace

int CStructureCmd::Mconcr(std::string& rest, int showBoxes)
{
    const int code = m_structure->GetConcrCode();
    double v[20];
    for (double& x : v)
        x = kUnset;
    v[0] = 1.0;
    Defaults(v, RowOf(kMconcr, code).v);
    std::string name;
    int r = CommandValues(rest, v, 14, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 14, {}, showBoxes) < 0)
        return -2;

    const bool en = code == 105;
    const int lwa = en ? WholeOrMin(v[2]) : 0;
    const double density = en ? v[3] : v[2];
    auto set = std::make_unique<CConcrMatPar>(WholeOrMin(v[0]), FirstChars(name, kNameChars), v[1], lwa, density,
                                              m_structure);
    auto apply = [&](int pos, auto setter) {
        if (Given(v[pos - 1]))
            setter(v[pos - 1]);
    };
    CConcrMatPar& c = *set;
    if (code == 101 || code == 102) {
        apply(4, [&](double x) { c.SetEck(x * 1000.0); });
        apply(5, [&](double x) { c.SetFcck(x * 1000.0); });
        apply(6, [&](double x) { c.SetFcn(x * 1000.0); });
        apply(7, [&](double x) { c.SetEcn(x * 1000.0); });
        apply(8, [&](double x) { c.SetFtn(x * 1000.0); });
        apply(9, [&](double x) { c.SetEpsco(x / 1000.0); });
        apply(10, [&](double x) { c.SetEpscu(x / 1000.0); });
    }
    if (code == 101 || code == 102 || code == 104) {
        apply(11, [&](double x) { c.SetPoissonRatio(x); });
        apply(12, [&](double x) { c.SetYoungsModulus(x * 1000.0); });
        apply(13, [&](double x) { c.SetAlpha(x); });
        apply(14, [&](double x) { c.SetRH(x); });
    } else if (code == 103) {
        apply(4, [&](double x) { c.SetPoissonRatio(x); });
        apply(5, [&](double x) { c.SetYoungsModulus(x * 1000.0); });
    } else if (en) {
        apply(5, [&](double x) { c.SetPoissonRatio(x); });
        // A modulus not above 0 (or left out) means the code's value.
        c.SetYoungsModulus(Given(v[5]) && v[5] > 0.0 ? v[5] * 1000.0 : -1.0);
        apply(7, [&](double x) { c.SetCementClass(WholeOrMin(x)); });
        apply(8, [&](double x) { c.SetK2(x); });
    }
    m_structure->AddConcrMatPar(std::move(set), 1);
    AddChange(CID_ALL_CONCR_MAT_PAR, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Msteel(std::string& rest, int showBoxes)
{
    double v[20] = {1, 225, 210000, 7850, 340, 12, 1.2e-5, 0.3, 210000, 0};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 10, {2}, showBoxes) < 0)
        return -2;

    const int no = WholeOrMin(v[0]);
    name = FirstChars(name, kNameChars);
    std::unique_ptr<CSteelMatPar> set;
    if (v[1] > 10000.0) {
        // A grade code (given by its alias) fixes the strengths; the other positions are not read.
        set = std::make_unique<CSteelMatPar>(no, WholeOrMin(v[1]), name);
    } else {
        set = std::make_unique<CSteelMatPar>();
        set->SetNo(no);
        set->SetName(name);
        set->SetFy(v[1] * 1000.0);
        set->SetEs(v[2] * 1000.0);
        set->SetRho(v[3]);
        set->SetFb(v[4] * 1000.0);
        set->SetEpssu(v[5] / 1000.0);
        set->SetAlpha(v[6]);
        set->SetPoissonRatio(v[7]);
        set->SetYoungsModulus(v[8] * 1000.0);
        set->SetEy(v[9] * 1000.0);
    }
    m_structure->AddSteelMatPar(std::move(set), 1);
    AddChange(kAllSteelMatPar, nullptr, BASE_WRITE);
    return 0;
}

template <class Set>
int CStructureCmd::BarSteelCommand(std::string& rest, int showBoxes, const double* defaults, int changeCode)
{
    double v[20] = {};
    for (int i = 0; i < 7; ++i)
        v[i] = defaults[i];
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 7, {5, 6}, showBoxes) < 0)
        return -2;
    auto set = std::make_unique<Set>();
    set->SetNo(WholeOrMin(v[0]));
    set->SetName(FirstChars(name, kNameChars));
    set->SetStructure(m_structure);
    set->SetFsk(v[1] * 1000.0);
    set->SetEsk(v[2] * 1000.0);
    set->SetEpssu(v[3] / 1000.0);
    set->SetClass(WholeOrMin(v[4]));
    set->SetCurve(WholeOrMin(v[5]));
    set->SetFt(v[6] * 1000.0);
    if constexpr (std::is_same_v<Set, CReinfMatPar>)
        m_structure->AddReinfMatPar(std::move(set), 1);
    else
        m_structure->AddPrestMatPar(std::move(set), 1);
    AddChange(changeCode, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Mreinf(std::string& rest, int showBoxes)
{
    static constexpr double kDefaults[7] = {1, 500, 200000, 10, 3, 1, 520};
    return BarSteelCommand<CReinfMatPar>(rest, showBoxes, kDefaults, CID_ALL_REINF_MAT_PAR);
}

int CStructureCmd::Mprest(std::string& rest, int showBoxes)
{
    static constexpr double kDefaults[7] = {1, 1670, 195000, 10, 1, 1, 1736.8};
    return BarSteelCommand<CPrestMatPar>(rest, showBoxes, kDefaults, CID_ALL_PREST_MAT_PAR);
}

int CStructureCmd::Dpconcr(std::string& rest, int showBoxes)
{
    double v[20] = {1};
    Defaults(v, RowOf(kDpconcr, m_structure->GetConcrCode()).v);
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 7, {}, showBoxes) < 0)
        return -2;
    auto set = std::make_unique<CConcrDesPar>(WholeOrMin(v[0]), FirstChars(name, kNameChars));
    set->SetGammaULS(v[1]);
    set->SetGammaPLS(v[2]);
    set->SetGammaSLS(v[3]);
    for (int ls = 1; ls <= 3; ++ls)
        set->SetEpslim(ls, v[3 + ls] / 1000.0);
    m_structure->AddConcrDesPar(std::move(set), 1);
    AddChange(CID_ALL_CONCR_DES_PAR, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dpsteel(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1.15, 1.0, 12, 12};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 5, {}, showBoxes) < 0)
        return -2;
    const int no = WholeOrMin(v[0]);
    auto set = std::make_unique<CSteelDesPar>(no);
    // The SLS factor and strain limit have no position on the line: they keep a new project's
    // values, or a set made with a factor of 0 would pass every SLS check with 0.00. A line
    // without a name keeps the name of the set it replaces.
    m_structure->SetSteelDesParDefaults(*set);
    const CSteelDesPar* replaced = m_structure->GetSteelDesParPtr(no);
    set->SetName(name.empty() && replaced ? replaced->GetName() : FirstChars(name, kNameChars));
    set->SetGammaULS(v[1]);
    set->SetGammaPLS(v[2]);
    set->SetEpslim(1, v[3] / 1000.0);
    set->SetEpslim(2, v[4] / 1000.0);
    m_structure->AddSteelDesPar(std::move(set), 1);
    AddChange(kAllSteelDesPar, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dpreinf(std::string& rest, int showBoxes)
{
    double v[20] = {1};
    Defaults(v, RowOf(kDpreinf, m_structure->GetConcrCode()).v);
    std::string name;
    int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 12, {6}, showBoxes) < 0)
        return -2;
    auto set = std::make_unique<CReinfDesPar>(WholeOrMin(v[0]), FirstChars(name, kNameChars));
    ApplySteelDesign(*set, v);
    m_structure->AddReinfDesPar(std::move(set), 1);
    AddChange(CID_ALL_REINF_DES_PAR, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dpprest(std::string& rest, int showBoxes)
{
    double v[20] = {1};
    Defaults(v, RowOf(kDpprest, m_structure->GetConcrCode()).v);
    std::string name;
    int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 12, {6}, showBoxes) < 0)
        return -2;
    auto set = std::make_unique<CPrestDesPar>(WholeOrMin(v[0]), FirstChars(name, kNameChars));
    ApplySteelDesign(*set, v);
    m_structure->AddPrestDesPar(std::move(set), 1);
    AddChange(CID_ALL_PREST_DES_PAR, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dpsect(std::string& rest, int showBoxes)
{
    const int code = m_structure->GetConcrCode();
    const DpsectDefaults& row = RowOf(kDpsect, code);
    // Positions 3 to 14 take their defaults after the type is known: a steel set starts from the
    // steel values of a new set, a concrete set from the code's row.
    double v[20];
    for (double& x : v)
        x = kUnset;
    v[0] = 1.0;
    v[1] = row.v[0];
    std::string name;
    int r = CommandValues(rest, v, 14, name, showBoxes);
    if (r < 0)
        return r;
    const int type = WholeOrMin(v[1]);
    const CSectDesPar fresh;
    const double steel[12] = {double(fresh.GetSecClass()), double(fresh.GetProdType()), fresh.GetLeX(), fresh.GetLeY(),
                              double(fresh.GetBucklCurveX()), double(fresh.GetBucklCurveY()), fresh.GetLvX(),
                              fresh.GetLvY(), fresh.GetLatMomX(), fresh.GetLatMomY(),
                              double(fresh.GetLatBucklCurve()), 0.0};
    for (int pos = 3; pos <= 14; ++pos)
        if (!Given(v[pos - 1]))
            v[pos - 1] = type == 2 ? steel[pos - 3] : row.v[pos - 2];
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (StoredValuesCheck(*this, v, 14, {}, showBoxes) < 0)
        return -2;
    if (StoredValuesCheck(*this, v, 0, type == 2 ? std::initializer_list<int>{3, 4, 7, 8, 13} : std::initializer_list<int>{7, 11, 12},
                          showBoxes) < 0)
        return -2;
    auto set = std::make_unique<CSectDesPar>(WholeOrMin(v[0]), FirstChars(name, kNameChars));
    set->SetType(type);
    CSectDesPar& s = *set;
    if (s.GetType() == 1) {
        s.SetLeX(v[2]);
        s.SetLeY(v[3]);
        if (code == 105) {
            s.SetRmx(v[4]);
            s.SetRmy(v[5]);
            s.SetAddMomCode(WholeOrMin(v[6]));
        } else {
            s.SetLambdaNmin(v[4]);
            s.SetLambdaNmax(v[5]);
            s.SetKa(v[6]);
        }
        s.SetCreepFactor(v[7]);
        s.SetBeta(v[8]);
        s.SetKit(v[9]);
        s.SetInclTol(WholeOrMin(v[10]));
        if (code == 105) {
            s.SetImperf(WholeOrMin(v[11]));
            s.SetLambdaNmax(0.0);
        } else {
            s.SetSafClass(WholeOrMin(v[11]));
        }
        s.SetCustTolX(v[12]);
        s.SetCustTolY(v[13]);
        s.SetSrmMax(1e6);
        s.SetCoFX(0.0);
        s.SetCoFY(0.0);
    } else if (s.GetType() == 2) {
        s.SetSecClass(WholeOrMin(v[2]));
        s.SetProdType(WholeOrMin(v[3]));
        s.SetLeX(v[4]);
        s.SetLeY(v[5]);
        s.SetBucklCurveX(WholeOrMin(v[6]));
        s.SetBucklCurveY(WholeOrMin(v[7]));
        s.SetLvX(v[8]);
        s.SetLvY(v[9]);
        s.SetLatMomX(v[10]);
        s.SetLatMomY(v[11]);
        s.SetLatBucklCurve(WholeOrMin(v[12]));
    }
    m_structure->AddSectDesPar(std::move(set), 1);
    AddChange(CID_ALL_SECT_DES_PAR, nullptr, BASE_WRITE);
    return 0;
}
