// The material and design parameter sets and the bar types in a model base: their write-only
// transfers, list readers, bulk writers and deleters, and their rows of the table of kinds.
//
// Records (little-endian byte offsets; bytes no field covers are zero and read by no one). Every
// record starts with the structure number (0) and the set's or type's number (4); names are 64
// bytes at 8 (the section set's at 12), at most 63 of them characters. Integer settings of the
// sets are stored as doubles.
//   ConcrMatParStruct 328: 72 Fck, 80 Fcck, 88 Fcn, 96 Ftn, 104 Ecn, 112 Eck, 120 Rho, 128 Epsco,
//     136 Epscu, 144 M, 152 Young's modulus (-1.0: the code's), 160 Poisson, 176 Alpha, 200 RH,
//     248 Lwa, 256 cement class, 264 k2.
//   ConcrDesParStruct 200: 72/80/88 the stored factors of ULS, PLS, SLS; 96/104/112 limit strains.
//   ReinfMatParStruct and PrestMatParStruct 176: 72 Fsk, 80 Esk, 88 Epssu, 96 class, 104 curve,
//     112 Ft.
//   ReinfDesParStruct and PrestDesParStruct 240: 72/80/88 factors, 96 K1, 104 Kt, 112 WkMax,
//     120 cover, 128/136/144 limit strains, 160 bond coefficient.
//   SteelMatParStruct 248: 72 Fb, 80 Fy, 88 Es, 96 Ey, 104 Rho, 112 Epssu, 120 Young's modulus,
//     128 Poisson, 136 G, 144 Alpha, 152 temperature, 160 calculation option (int).
//   SteelDesParStruct 216: 72/80/88 factors, 104/112/120 limit strains.
//   SectDesParStruct 312: 8 type (int), 80 CoFX, 88 CoFY, 96 EccFX, 104 EccFY, 136 LambdaNmin,
//     144 LambdaNmax, 152 Ka, 160 LeX, 168 LeY, 192 creep factor, 200 Beta, 208 Kit, 232 safety
//     class, 240 CustTolX, 248 CustTolY, 256 Rmx, 264 Rmy, 272 Imperf.
//   ReinfTypeStruct 64 and ShearReinfTypeStruct 48: 8 kind, 12 bundle count (ints), 16 bars per
//     bundle, 24 spacing, 32 area, 40 diameter.
// What the records cannot hold travels in the extension attribute of the set (persistence/
// BaseExtension.h): the concrete design set's Acc and Act, the SrmMax and ScaleWk of the
// reinforcement and prestress design sets, the steel design set's FLS factor and limit strain, and
// the section set's SrmMax, class, production type, buckling curves, lateral moments, Fyw, Theta
// and lateral buckling lengths.
//
// Reading is bounded: a record is taken only when it has its stored length, its number lies where
// the commands put it, its name ends within its field and its reals are finite; a refusal answers
// 0 with LastError naming the kind, its keys and the field. Four stored values are read through
// the filters of older bases: a cement class other than 0, 1 or 2 reads 1; a k2 outside 0.001 to
// 1 reads 0.15; a safety class whose magnitude is not between 1e-20 and 1e20 reads 1; an
// imperfection whose magnitude is not between 0.5 and 1e6 reads 400.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "command/AsciiWriter.h"
#include "command/ObjectNumber.h"
#include "database/StructureObjects.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "model/Structure.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/LoadBaseKinds.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

using Op = CqStructure::Op;
using base_record::Get;
using base_record::GetText;
using base_record::Masked;
using base_record::Put;
using base_record::PutText;
using base_transfer::IsWrite;
using base_transfer::TakesLastKey;
using base_transfer::WholeRecord;
using base_transfer::WriteNewOrUpdate;

constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
constexpr int kNameField = 64;


// The first of `n` doubles at `offset` (8 apart) that is not finite, named from `names`; empty
// when all are.
std::string NonFinite(const void* rec, std::initializer_list<std::pair<int, const char*>> fields) {
    for (const auto& [offset, name] : fields)
        if (!std::isfinite(Get<double>(rec, offset))) return vx::Format("its %s is not a finite number", name);
    return {};
}

std::string NumberFault(long long no, long long lo) {
    if (no < lo || no > kMaxNo) return vx::Format("its number %lld is outside %lld to %lld", no, lo, kMaxNo);
    return {};
}

// Integer settings the records keep as doubles: whole numbers of an int.
std::string IntAsDouble(const void* rec, int offset, const char* name) {
    const double v = Get<double>(rec, offset);
    if (!std::isfinite(v) || v < INT_MIN || v > INT_MAX) return vx::Format("its %s is not a whole number", name);
    return {};
}

// --- The filters of stored values (see the head of the file)

int CementClassRead(double x) { return x == 0.0 || x == 1.0 || x == 2.0 ? static_cast<int>(x) : 1; }
double K2Read(double x) { return x >= 0.001 && x <= 1.0 ? x : 0.15; }
int SafetyClassRead(double x) {
    const double a = std::fabs(x);
    return a > 1e-20 && a < 1e20 ? static_cast<int>(x) : 1;
}
double ImperfRead(double x) {
    const double a = std::fabs(x);
    return a >= 0.5 && a < 1e6 ? x : 400.0;
}

// --- One kind each: its record, name, list and the fields in and out.

struct ConcrMat {
    using Obj = CConcrMatPar;
    using Rec = ConcrMatParStruct;
    static constexpr const char* kName = "concrete material set";
    static constexpr int kNameAt = 8;
    static constexpr long long kMinNo = -kMaxNo;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) {
        return q.QuObjConcrMatPar(op, m, c1, c2, r);
    }
    static ObjList<Obj>* List(const CStructure& s) { return s.GetConcrMatParList(); }
    static void Fill(const Obj& o, Rec& r) {
        const double v[] = {o.GetFck(), o.GetFcck(), o.GetFcn(),   o.GetFtn(),   o.GetEcn(),
                            o.GetEck(), o.GetRho(),  o.GetEpsco(), o.GetEpscu(), o.GetM()};
        for (int i = 0; i < 10; ++i) Put<double>(&r, 72 + 8 * i, v[i]);
        Put<double>(&r, 152, o.GetUseDefaultYoungsModulus() == 1 ? -1.0 : o.GetYoungsModulus());
        Put<double>(&r, 160, o.GetPoissonRatio());
        Put<double>(&r, 176, o.GetAlpha());
        Put<double>(&r, 200, o.GetRH());
        Put<double>(&r, 248, o.GetLwa());
        Put<double>(&r, 256, o.GetCementClass());
        Put<double>(&r, 264, o.GetK2());
    }
    static std::string Fault(const Rec& r) {
        std::string f = NonFinite(&r, {{72, "Fck"},
                                       {80, "Fcck"},
                                       {88, "Fcn"},
                                       {96, "Ftn"},
                                       {104, "Ecn"},
                                       {112, "Eck"},
                                       {120, "Rho"},
                                       {128, "Epsco"},
                                       {136, "Epscu"},
                                       {144, "M"},
                                       {152, "Young's modulus"},
                                       {160, "Poisson's ratio"},
                                       {176, "Alpha"},
                                       {200, "RH"}});
        return f.empty() ? IntAsDouble(&r, 248, "Lwa") : f;
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>&, Obj& o) {
        o.SetFck(Get<double>(&r, 72));
        o.SetFcck(Get<double>(&r, 80));
        o.SetFcn(Get<double>(&r, 88));
        o.SetFtn(Get<double>(&r, 96));
        o.SetEcn(Get<double>(&r, 104));
        o.SetEck(Get<double>(&r, 112));
        o.SetRho(Get<double>(&r, 120));
        o.SetEpsco(Get<double>(&r, 128));
        o.SetEpscu(Get<double>(&r, 136));
        o.SetM(Get<double>(&r, 144));
        o.SetRH(Get<double>(&r, 200));
        o.SetAlpha(Get<double>(&r, 176));
        o.SetYoungsModulus(Get<double>(&r, 152));
        o.SetPoissonRatio(Get<double>(&r, 160));
        o.SetLwa(static_cast<int>(Get<double>(&r, 248)));
        o.SetCementClass(CementClassRead(Get<double>(&r, 256)));
        o.SetK2(K2Read(Get<double>(&r, 264)));
    }
    static std::vector<BaseExtValue> Extension(const Obj&) { return {}; }
};

struct ConcrDes {
    using Obj = CConcrDesPar;
    using Rec = ConcrDesParStruct;
    static constexpr const char* kName = "concrete design set";
    static constexpr int kNameAt = 8;
    static constexpr long long kMinNo = -kMaxNo;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) {
        return q.QuObjConcrDesPar(op, m, c1, c2, r);
    }
    static ObjList<Obj>* List(const CStructure& s) { return s.GetConcrDesParList(); }
    static void Fill(const Obj& o, Rec& r) {
        for (int ls = 1; ls <= 3; ++ls) {
            Put<double>(&r, 64 + 8 * ls, o.GetGamma(ls, 0));
            Put<double>(&r, 88 + 8 * ls, o.GetEpslim(ls));
        }
    }
    static std::string Fault(const Rec& r) {
        return NonFinite(&r, {{72, "ULS factor"},
                              {80, "PLS factor"},
                              {88, "SLS factor"},
                              {96, "ULS limit strain"},
                              {104, "PLS limit strain"},
                              {112, "SLS limit strain"}});
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>& ext, Obj& o) {
        const double g[3] = {Get<double>(&r, 72), Get<double>(&r, 80), Get<double>(&r, 88)};
        o.SetGamma(g);
        for (int ls = 1; ls <= 3; ++ls) o.SetEpslim(ls, Get<double>(&r, 88 + 8 * ls));
        if (ext.size() == 2) {
            o.SetAcc(std::get<double>(ext[0]));
            o.SetAct(std::get<double>(ext[1]));
        }
    }
    static std::vector<BaseExtValue> Extension(const Obj& o) { return {o.GetAcc(), o.GetAct()}; }
};

// The reinforcement and prestress material sets share one layout.
template <class O, class R, int (CqStructure::*Q)(int, int*, long*, long*, R*), ObjList<O>* (CStructure::*L)() const>
struct BarMat {
    using Obj = O;
    using Rec = R;
    static constexpr int kNameAt = 8;
    static constexpr long long kMinNo = -kMaxNo;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) { return (q.*Q)(op, m, c1, c2, r); }
    static ObjList<Obj>* List(const CStructure& s) { return (s.*L)(); }
    static void Fill(const Obj& o, Rec& r) {
        Put<double>(&r, 72, o.GetFsk());
        Put<double>(&r, 80, o.GetEsk());
        Put<double>(&r, 88, o.GetEpssu());
        Put<double>(&r, 96, o.GetClass());
        Put<double>(&r, 104, o.GetCurve());
        Put<double>(&r, 112, o.GetFt());
    }
    static std::string Fault(const Rec& r) {
        std::string f = NonFinite(&r, {{72, "Fsk"}, {80, "Esk"}, {88, "Epssu"}, {112, "Ft"}});
        if (f.empty()) f = IntAsDouble(&r, 96, "class");
        return f.empty() ? IntAsDouble(&r, 104, "curve") : f;
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>&, Obj& o) {
        o.SetFsk(Get<double>(&r, 72));
        o.SetEsk(Get<double>(&r, 80));
        o.SetEpssu(Get<double>(&r, 88));
        o.SetFt(Get<double>(&r, 112));
        o.SetClass(static_cast<int>(Get<double>(&r, 96)));
        o.SetCurve(static_cast<int>(Get<double>(&r, 104)));
    }
    static std::vector<BaseExtValue> Extension(const Obj&) { return {}; }
};
struct ReinfMat
    : BarMat<CReinfMatPar, ReinfMatParStruct, &CqStructure::QuObjReinfMatPar, &CStructure::GetReinfMatParList> {
    static constexpr const char* kName = "reinforcement material set";
};
struct PrestMat
    : BarMat<CPrestMatPar, PrestMatParStruct, &CqStructure::QuObjPrestMatPar, &CStructure::GetPrestMatParList> {
    static constexpr const char* kName = "prestress material set";
};

// The reinforcement and prestress design sets share one layout.
template <class O, class R, int (CqStructure::*Q)(int, int*, long*, long*, R*), ObjList<O>* (CStructure::*L)() const>
struct BarDes {
    using Obj = O;
    using Rec = R;
    static constexpr int kNameAt = 8;
    static constexpr long long kMinNo = -kMaxNo;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) { return (q.*Q)(op, m, c1, c2, r); }
    static ObjList<Obj>* List(const CStructure& s) { return (s.*L)(); }
    static void Fill(const Obj& o, Rec& r) {
        for (int ls = 1; ls <= 3; ++ls) {
            Put<double>(&r, 64 + 8 * ls, o.GetGamma(ls, 0));
            Put<double>(&r, 120 + 8 * ls, o.GetEpslim(ls));
        }
        Put<double>(&r, 96, o.GetK1());
        Put<double>(&r, 104, o.GetKt());
        Put<double>(&r, 112, o.GetWkMax());
        Put<double>(&r, 120, o.GetCover());
        Put<double>(&r, 160, o.GetBondCoeff());
    }
    static std::string Fault(const Rec& r) {
        return NonFinite(&r, {{72, "ULS factor"},
                              {80, "PLS factor"},
                              {88, "SLS factor"},
                              {96, "K1"},
                              {104, "Kt"},
                              {112, "WkMax"},
                              {120, "cover"},
                              {128, "ULS limit strain"},
                              {136, "PLS limit strain"},
                              {144, "SLS limit strain"},
                              {160, "bond coefficient"}});
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>& ext, Obj& o) {
        o.SetBondCoeff(Get<double>(&r, 160));
        o.SetK1(Get<double>(&r, 96));
        o.SetKt(Get<double>(&r, 104));
        o.SetWkMax(Get<double>(&r, 112));
        o.SetCover(Get<double>(&r, 120));
        const double g[3] = {Get<double>(&r, 72), Get<double>(&r, 80), Get<double>(&r, 88)};
        o.SetGamma(g);
        for (int ls = 1; ls <= 3; ++ls) o.SetEpslim(ls, Get<double>(&r, 120 + 8 * ls));
        if (ext.size() == 2) {
            o.SetSrmMax(std::get<double>(ext[0]));
            o.SetScaleWk(std::get<int>(ext[1]));
        }
    }
    static std::vector<BaseExtValue> Extension(const Obj& o) { return {o.GetSrmMax(), o.GetScaleWk()}; }
};
struct ReinfDes
    : BarDes<CReinfDesPar, ReinfDesParStruct, &CqStructure::QuObjReinfDesPar, &CStructure::GetReinfDesParList> {
    static constexpr const char* kName = "reinforcement design set";
};
struct PrestDes
    : BarDes<CPrestDesPar, PrestDesParStruct, &CqStructure::QuObjPrestDesPar, &CStructure::GetPrestDesParList> {
    static constexpr const char* kName = "prestress design set";
};

struct SteelMat {
    using Obj = CSteelMatPar;
    using Rec = SteelMatParStruct;
    static constexpr const char* kName = "steel material set";
    static constexpr int kNameAt = 8;
    static constexpr long long kMinNo = -kMaxNo;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) {
        return q.QuObjSteelMatPar(op, m, c1, c2, r);
    }
    static ObjList<Obj>* List(const CStructure& s) { return s.GetSteelMatParList(); }
    static void Fill(const Obj& o, Rec& r) {
        const double v[] = {o.GetFb(),
                            o.GetFy(),
                            o.GetEs(),
                            o.GetEy(),
                            o.GetRho(),
                            o.GetEpssu(),
                            o.GetYoungsModulus(),
                            o.GetPoissonRatio(),
                            o.GetGModulus(),
                            o.GetAlpha(),
                            o.GetTemperature()};
        for (int i = 0; i < 11; ++i) Put<double>(&r, 72 + 8 * i, v[i]);
        Put<int32_t>(&r, 160, o.GetCalcOption());
    }
    static std::string Fault(const Rec& r) {
        return NonFinite(&r, {{72, "Fb"},
                              {80, "Fy"},
                              {88, "Es"},
                              {96, "Ey"},
                              {104, "Rho"},
                              {112, "Epssu"},
                              {120, "Young's modulus"},
                              {128, "Poisson's ratio"},
                              {136, "shear modulus"},
                              {144, "Alpha"},
                              {152, "temperature"}});
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>&, Obj& o) {
        o.SetFb(Get<double>(&r, 72));
        o.SetFy(Get<double>(&r, 80));
        o.SetEs(Get<double>(&r, 88));
        o.SetEy(Get<double>(&r, 96));
        o.SetRho(Get<double>(&r, 104));
        o.SetEpssu(Get<double>(&r, 112));
        o.SetYoungsModulus(Get<double>(&r, 120));
        o.SetPoissonRatio(Get<double>(&r, 128));
        o.SetGModulus(Get<double>(&r, 136));
        o.SetAlpha(Get<double>(&r, 144));
        o.SetTemperature(Get<double>(&r, 152));
        o.SetCalcOption(Get<int32_t>(&r, 160));
    }
    static std::vector<BaseExtValue> Extension(const Obj&) { return {}; }
};

struct SteelDes {
    using Obj = CSteelDesPar;
    using Rec = SteelDesParStruct;
    static constexpr const char* kName = "steel design set";
    static constexpr int kNameAt = 8;
    static constexpr long long kMinNo = -kMaxNo;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) {
        return q.QuObjSteelDesPar(op, m, c1, c2, r);
    }
    static ObjList<Obj>* List(const CStructure& s) { return s.GetSteelDesParList(); }
    static void Fill(const Obj& o, Rec& r) {
        for (int ls = 1; ls <= 3; ++ls) {
            Put<double>(&r, 64 + 8 * ls, o.GetGamma(ls));
            Put<double>(&r, 96 + 8 * ls, o.GetEpslim(ls));
        }
    }
    static std::string Fault(const Rec& r) {
        return NonFinite(&r, {{72, "ULS factor"},
                              {80, "PLS factor"},
                              {88, "SLS factor"},
                              {104, "ULS limit strain"},
                              {112, "PLS limit strain"},
                              {120, "SLS limit strain"}});
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>& ext, Obj& o) {
        o.SetGammaULS(Get<double>(&r, 72));
        o.SetGammaPLS(Get<double>(&r, 80));
        o.SetGammaSLS(Get<double>(&r, 88));
        for (int ls = 1; ls <= 3; ++ls) o.SetEpslim(ls, Get<double>(&r, 96 + 8 * ls));
        if (ext.size() == 2) {
            o.SetGammaFLS(std::get<double>(ext[0]));
            o.SetEpslim(4, std::get<double>(ext[1]));
        }
    }
    static std::vector<BaseExtValue> Extension(const Obj& o) { return {o.GetGammaFLS(), o.GetEpslim(4)}; }
};

struct SectDes {
    using Obj = CSectDesPar;
    using Rec = SectDesParStruct;
    static constexpr const char* kName = "section design set";
    static constexpr int kNameAt = 12;
    static constexpr long long kMinNo = -kMaxNo;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) {
        return q.QuObjSectDesPar(op, m, c1, c2, r);
    }
    static ObjList<Obj>* List(const CStructure& s) { return s.GetSectDesParList(); }
    static constexpr std::pair<int, const char*> kReals[] = {
        {80, "CoFX"},        {88, "CoFY"},          {96, "EccFX"}, {104, "EccFY"},
        {136, "LambdaNmin"}, {144, "LambdaNmax"},   {152, "Ka"},   {160, "LeX"},
        {168, "LeY"},        {192, "creep factor"}, {200, "Beta"}, {208, "Kit"},
        {240, "CustTolX"},   {248, "CustTolY"},     {256, "Rmx"},  {264, "Rmy"}};
    static void Fill(const Obj& o, Rec& r) {
        Put<int32_t>(&r, 8, o.GetType());
        const double v[] = {o.GetCoFX(),       o.GetCoFY(),        o.GetEccFX(), o.GetEccFY(),
                            o.GetLambdaNmin(), o.GetLambdaNmax(),  o.GetKa(),    o.GetLeX(),
                            o.GetLeY(),        o.GetCreepFactor(), o.GetBeta(),  o.GetKit(),
                            o.GetCustTolX(),   o.GetCustTolY(),    o.GetRmx(),   o.GetRmy()};
        for (size_t i = 0; i < std::size(kReals); ++i) Put<double>(&r, kReals[i].first, v[i]);
        Put<double>(&r, 232, o.GetSafClass());
        Put<double>(&r, 272, o.GetImperf());
    }
    static std::string Fault(const Rec& r) {
        for (const auto& [offset, name] : kReals)
            if (!std::isfinite(Get<double>(&r, offset))) return vx::Format("its %s is not a finite number", name);
        return {};
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>& ext, Obj& o) {
        o.SetType(Get<int32_t>(&r, 8));
        o.SetCoFX(Get<double>(&r, 80));
        o.SetCoFY(Get<double>(&r, 88));
        o.SetEccFX(Get<double>(&r, 96));
        o.SetEccFY(Get<double>(&r, 104));
        o.SetLambdaNmin(Get<double>(&r, 136));
        o.SetLambdaNmax(Get<double>(&r, 144));
        o.SetKa(Get<double>(&r, 152));
        o.SetLeX(Get<double>(&r, 160));
        o.SetLeY(Get<double>(&r, 168));
        o.SetCreepFactor(Get<double>(&r, 192));
        o.SetBeta(Get<double>(&r, 200));
        o.SetKit(Get<double>(&r, 208));
        o.SetCustTolX(Get<double>(&r, 240));
        o.SetCustTolY(Get<double>(&r, 248));
        o.SetRmx(Get<double>(&r, 256));
        o.SetRmy(Get<double>(&r, 264));
        o.SetSafClass(SafetyClassRead(Get<double>(&r, 232)));
        o.SetImperf(ImperfRead(Get<double>(&r, 272)));
        if (ext.size() == 12) {
            o.SetSrmMax(std::get<double>(ext[0]));
            o.SetSecClass(std::get<int>(ext[1]));
            o.SetProdType(std::get<int>(ext[2]));
            o.SetBucklCurveX(std::get<int>(ext[3]));
            o.SetBucklCurveY(std::get<int>(ext[4]));
            o.SetLatBucklCurve(std::get<int>(ext[5]));
            o.SetLatMomX(std::get<double>(ext[6]));
            o.SetLatMomY(std::get<double>(ext[7]));
            o.SetFyw(std::get<double>(ext[8]));
            o.SetTheta(std::get<double>(ext[9]));
            o.SetLvX(std::get<double>(ext[10]));
            o.SetLvY(std::get<double>(ext[11]));
        }
    }
    static std::vector<BaseExtValue> Extension(const Obj& o) {
        return {o.GetSrmMax(),      o.GetSecClass(),      o.GetProdType(), o.GetBucklCurveX(),
                o.GetBucklCurveY(), o.GetLatBucklCurve(), o.GetLatMomX(),  o.GetLatMomY(),
                o.GetFyw(),         o.GetTheta(),         o.GetLvX(),      o.GetLvY()};
    }
};

// The two bar types share one layout (the shear type's record is 16 bytes shorter, unused).
template <class O, class R, int (CqStructure::*Q)(int, int*, long*, long*, R*), ObjList<O>* (CStructure::*L)() const>
struct BarType {
    using Obj = O;
    using Rec = R;
    static constexpr int kNameAt = 0;  // no name
    static constexpr long long kMinNo = 0;
    static constexpr bool kUnsetTypes = true;
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* r) { return (q.*Q)(op, m, c1, c2, r); }
    static ObjList<Obj>* List(const CStructure& s) { return (s.*L)(); }
    static void Fill(const Obj& o, Rec& r) {
        Put<int32_t>(&r, 8, o.GetType());
        Put<int32_t>(&r, 12, o.GetBundleCount());
        Put<double>(&r, 16, o.GetBarsPrBundle());
        Put<double>(&r, 24, o.GetSpacing());
        Put<double>(&r, 32, o.GetArea());
        Put<double>(&r, 40, o.GetDiameter());
    }
    static std::string Fault(const Rec& r) {
        return NonFinite(&r, {{16, "bars per bundle"}, {24, "spacing"}, {32, "area"}, {40, "diameter"}});
    }
    static void Take(const Rec& r, const std::vector<BaseExtValue>&, Obj& o) {
        o.SetType(Get<int32_t>(&r, 8));
        o.SetBarsPrBundle(Get<double>(&r, 16));
        o.SetBundleCount(Get<int32_t>(&r, 12));
        o.SetSpacing(Get<double>(&r, 24));
        o.SetArea(Get<double>(&r, 32));
        o.SetDiameter(Get<double>(&r, 40));
    }
    static std::vector<BaseExtValue> Extension(const Obj&) { return {}; }
};
struct ReinfTyp : BarType<CReinfType, ReinfTypeStruct, &CqStructure::QuObjReinfType, &CStructure::GetReinfTypeList> {
    static constexpr const char* kName = "reinforcement type";
    // The unset types every project holds, one of each kind, in the order a new project makes them.
    static constexpr int kUnsetKinds[] = {1, 2, 3};
};
struct ShearTyp : BarType<CShearReinfType, ShearReinfTypeStruct, &CqStructure::QuObjShearReinfType,
                          &CStructure::GetShearReinfTypeList> {
    static constexpr const char* kName = "shear reinforcement type";
    static constexpr int kUnsetKinds[] = {2};
};

// --- The transfer, reader, writers and deleter of every kind

// Number 0 of a bar type is the unset type of its kind, of which a project holds one per kind: they
// share the number a record is keyed by, so they are not records; a project that reads types of the
// family gets them back, at the head of the list as a new project holds them.
template <class K> bool IsUnsetType(const typename K::Obj& o) {
    if constexpr (requires { K::kUnsetTypes; }) return o.GetNo() == 0;
    return false;
}

template <class K> void FillRecord(const typename K::Obj& o, typename K::Rec& rec) {
    if constexpr (K::kNameAt != 0) PutText(&rec, K::kNameAt, kNameField, o.GetName());
    K::Fill(o, rec);
}

// The first thing of the record read that a project cannot take; empty when it can.
template <class K> std::string RecordFault(CqStructure& q, const typename K::Rec& rec, std::string& name) {
    if (!WholeRecord<typename K::Rec>(q)) return "its record does not have its length";
    if (std::string f = NumberFault(rec.key2, K::kMinNo); !f.empty()) return f;
    if constexpr (K::kNameAt != 0)
        if (!GetText(&rec, K::kNameAt, kNameField, name)) return "its name does not end within its field";
    return K::Fault(rec);
}

// `position`: a bar type's place in its list (its extension), or -1 for none.
template <class K>
int SetInBase(CVexaBase& base, int openFlag, int op, int structureNo, typename K::Obj* obj, int position = -1) {
    if (!obj || (!base.GetQuaPtr() && !openFlag)) return 0;
    return base.Transfer(openFlag, [&](CqStructure& q) {
        using Rec = typename K::Rec;
        int mask[10];
        Masked(1, mask);
        long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
        Rec rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = obj->GetNo();
        if (!IsWrite(op)) {
            K::Run(q, op, mask, &code1, &code2, &rec);
            return 1;
        }
        FillRecord<K>(*obj, rec);
        if (!WriteNewOrUpdate(q, [&](int code) { return K::Run(q, code, mask, &code1, &code2, &rec); })) return 0;
        std::vector<BaseExtValue> ext = K::Extension(*obj);
        if (position >= 0) ext.push_back(position);
        if (!ext.empty() && !WriteBaseExtension(q, Rec::kType, ext)) return 0;
        return 1;
    });
}

template <class K> int RetrieveSets(CVexaBase& base, int openFlag, int structureNo, ObjList<typename K::Obj>* list) {
    if (!list || (!base.GetQuaPtr() && !openFlag)) return 0;
    return base.Transfer(openFlag, [&](CqStructure& q) {
        using Rec = typename K::Rec;
        int mask[10];
        Masked(1, mask);
        long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
        Rec rec{};
        std::vector<std::pair<int, std::unique_ptr<typename K::Obj>>> placed;
        std::set<int> numbers;  // a base holds one record per number: a second is damage
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!K::Run(q, op, mask, &code1, &code2, &rec)) break;
            std::string name, why = RecordFault<K>(q, rec, name);
            if (why.empty() && !numbers.insert(rec.key2).second) why = "its number is given twice";
            std::vector<BaseExtValue> ext;
            if (why.empty() && !ReadBaseExtension(q, Rec::kType, ext)) why = "its further values do not read";
            if (!why.empty())
                return base.Fail(vx::Format("%s: %s %d of structure %d: %s", base.GetBaseName().c_str(), K::kName,
                                            rec.key2, structureNo, why.c_str()));
            auto o = std::make_unique<typename K::Obj>();
            o->SetNo(rec.key2);
            if constexpr (K::kNameAt != 0) o->SetName(name);
            K::Take(rec, ext, *o);
            if constexpr (requires { K::kUnsetTypes; })
                placed.emplace_back(ext.size() == 1 ? std::get<int>(ext[0]) : INT_MAX, std::move(o));
            else
                list->AddTail(std::move(o));
        }
        // Bar types go back into the places they held in their list; those without one behind.
        std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [at, o] : placed) list->AddTail(std::move(o));
        const std::string code = base.ErrorCodeText();
        return code.empty() ? 1
                            : base.Fail(vx::Format("%s: the %ss of structure %d do not read",
                                                   base.GetBaseName().c_str(), K::kName, structureNo) +
                                        code);
    });
}

template <class K> int WriteAllSets(CVexaBase& base, int openFlag, int structureNo, ObjList<typename K::Obj>* list) {
    if (!list || list->IsEmpty()) return 0;
    for (typename K::Obj* o : *list)
        if (!IsUnsetType<K>(*o)) SetInBase<K>(base, openFlag, Op::kWrite, structureNo, o);
    return 1;
}

template <class K> int DeleteAllSets(CVexaBase& base, int openFlag, int structureNo) {
    if (!base.GetQuaPtr() && !openFlag) return 0;
    return base.Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
        typename K::Rec rec{};
        rec.structure = structureNo;
        for (int found = K::Run(q, Op::kFirst, mask, &code1, &code2, &rec); found;
             found = K::Run(q, Op::kNext, mask, &code1, &code2, &rec)) {
            K::Run(q, Op::kDelete, mask, &code1, &code2, &rec);
            rec.structure = structureNo;
        }
        return 1;
    });
}

// --- The rows of the table of kinds

template <class K> bool KeysOf(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> keys;
    for (typename K::Obj* o : *K::List(s)) {
        if (IsUnsetType<K>(*o)) continue;
        // The record the object would make must read back: the same checks as a read.
        typename K::Rec rec{};
        rec.key2 = o->GetNo();
        FillRecord<K>(*o, rec);
        std::string f = NumberFault(rec.key2, K::kMinNo);
        if (f.empty()) f = K::Fault(rec);
        if (!f.empty())
            return why = vx::Format("%s %d: ", K::kName, o->GetNo()) + f + ": a base could not give it back", false;
        keys.emplace_back(s.GetNo(), o->GetNo());
    }
    return CheckBaseKeys(K::kName, keys, why);
}

template <class K> bool WriteKind(CVexaBase& base, CStructure& s) {
    int position = 0;
    for (typename K::Obj* o : *K::List(s))
        if (IsUnsetType<K>(*o)) {
            continue;
        } else if (!SetInBase<K>(
                       base, 0, Op::kWrite, s.GetNo(), o, requires { K::kUnsetTypes; } ? position++ : -1)) {
            base.Fail(base.GetBaseName() +
                      vx::Format(": %s %d of structure %d was not written", K::kName, o->GetNo(), s.GetNo()) +
                      base.ErrorCodeText());
            return false;
        }
    return true;
}

template <class K> bool ReadKind(CVexaBase& base, CStructure& fresh) {
    ObjList<typename K::Obj> read;
    if (!RetrieveSets<K>(base, 0, fresh.GetNo(), &read)) return false;
    // A project that holds types holds the unset ones too (a new project makes them first).
    if constexpr (requires { K::kUnsetKinds; })
        if (!read.IsEmpty())
            for (int kind : K::kUnsetKinds) K::List(fresh)->AddTail(std::make_unique<typename K::Obj>(0, kind));
    while (!read.IsEmpty()) K::List(fresh)->AddTail(read.Remove(read.GetHeadPosition()));
    // A bar type no command line makes (a kind its command does not make, values its kind does
    // not keep) could not be written back as command text.
    if constexpr (requires { K::kUnsetKinds; }) {
        std::map<int, size_t> seen;
        for (const typename K::Obj* t : *K::List(fresh)) {
            const size_t k = seen[t->GetNo()]++;
            std::string why;
            if constexpr (std::is_same_v<typename K::Obj, CReinfType>)
                why = ascii::ReinfTypeFault(fresh, *t, k);
            else
                why = ascii::ShearTypeFault(fresh, *t, k);
            if (!why.empty()) {
                base.Fail(vx::Format("%s: %s %d of structure %d: ", base.GetBaseName().c_str(), K::kName, t->GetNo(),
                                     fresh.GetNo()) +
                          why);
                return false;
            }
        }
        // No command deletes a type either. The shear types are read after the others: both
        // lists stand by then.
        if constexpr (std::is_same_v<typename K::Obj, CShearReinfType>)
            if (const std::string why = ascii::MissingDefaultType(fresh); !why.empty()) {
                base.Fail(vx::Format("%s: the bar types of structure %d: ", base.GetBaseName().c_str(), fresh.GetNo()) +
                          why + ": no command deletes a type");
                return false;
            }
    }
    return true;
}

template <class K> void AdoptKind(CStructure& from, CStructure& to) {
    ObjList<typename K::Obj>& read = *K::List(from);
    ObjList<typename K::Obj>& list = *K::List(to);
    while (!read.IsEmpty()) {
        std::unique_ptr<typename K::Obj> o = read.Remove(read.GetHeadPosition());
        if constexpr (std::is_base_of_v<CParSetBase, typename K::Obj>) o->SetStructure(&to);
        list.AddTail(std::move(o));
    }
}

}  // namespace

#define VX_SET_MEMBERS(K, N, Obj)                                                                                      \
    int CVexaBase::N##InBase(int openFlag, int op, int structureNo, Obj* o) {                                          \
        return SetInBase<K>(*this, openFlag, op, structureNo, o);                                                      \
    }                                                                                                                  \
    int CVexaBase::Retrieve##N##List(int openFlag, int structureNo, ObjList<Obj>* list) {                              \
        return RetrieveSets<K>(*this, openFlag, structureNo, list);                                                    \
    }                                                                                                                  \
    int CVexaBase::WriteAll##N(int openFlag, int structureNo, ObjList<Obj>* list) {                                    \
        return WriteAllSets<K>(*this, openFlag, structureNo, list);                                                    \
    }                                                                                                                  \
    int CVexaBase::DeleteAll##N(int openFlag, int structureNo) {                                                       \
        return DeleteAllSets<K>(*this, openFlag, structureNo);                                                         \
    }                                                                                                                  \
    bool load_base::Write##N(CVexaBase& base, CStructure& s) { return WriteKind<K>(base, s); }                         \
    bool load_base::Read##N(CVexaBase& base, CStructure& fresh) { return ReadKind<K>(base, fresh); }                   \
    void load_base::Adopt##N(CStructure& from, CStructure& to) { AdoptKind<K>(from, to); }                             \
    bool load_base::N##Keys(const CStructure& s, std::string& why) { return KeysOf<K>(s, why); }

VX_SET_MEMBERS(ConcrMat, ConcrMatPar, CConcrMatPar)
VX_SET_MEMBERS(ConcrDes, ConcrDesPar, CConcrDesPar)
VX_SET_MEMBERS(ReinfMat, ReinfMatPar, CReinfMatPar)
VX_SET_MEMBERS(ReinfDes, ReinfDesPar, CReinfDesPar)
VX_SET_MEMBERS(PrestMat, PrestMatPar, CPrestMatPar)
VX_SET_MEMBERS(PrestDes, PrestDesPar, CPrestDesPar)
VX_SET_MEMBERS(SteelMat, SteelMatPar, CSteelMatPar)
VX_SET_MEMBERS(SteelDes, SteelDesPar, CSteelDesPar)
VX_SET_MEMBERS(SectDes, SectDesPar, CSectDesPar)
VX_SET_MEMBERS(ReinfTyp, ReinfType, CReinfType)
VX_SET_MEMBERS(ShearTyp, ShearReinfType, CShearReinfType)
#undef VX_SET_MEMBERS
