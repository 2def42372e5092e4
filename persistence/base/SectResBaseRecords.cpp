// The section design results in a model base: one record per result (element, x/L, result code,
// load case or combination number) and, beneath it, one record per part result of a reinforcement
// group, prestressing group, stirrup, sub-area, shear area and torsion area (their number the
// sixth key); the transfers and the list readers. Writing whole result families into a result
// base, and reading them into the store, belong to the result readers and writers.
//
// Records (little-endian; bytes no field covers are zero and read by no one):
//   SectionResStruct 456: 28 always 0, 32..104 Phi, Eps, Kappa, E1, E2, Fc, Np, Mxp, Myp, Phi2,
//     112 Ne, 128 Wt, 136 Lambda, 144 LambdaNx, 152/160 Mx2 My2, 168..216 four pairs M2ea, M2al,
//     M2ae, Meu, 232 slender flag, 236 URfc, 240 URepsc, 248..264 LambdaNy, LambdaNlimx,
//     LambdaNlimy, 440/448 LeX LeY. Extension: status, Hc and the six display values.
//   The part records: the offsets of their tables (kReinf..., kPrest..., and so on). Extensions:
//     Srk of a reinforcement group, Srkp of a prestressing group, CCmax and the applied force of a
//     shear area, Theta and the applied moment of a torsion area.
//
// Invariants:
// 1. Every transfer holds the five keys of the section result (mask entries 0 to 4): stepping
//    visits the results of one section and code in number order, and the part results of one
//    result in the order of their own number.
// 2. A result is written before its parts; a code-0 read of a result replaces its six lists by the
//    stored ones (SectResInBase).
// 3. URvrdcc of a shear area is stored as a double and read back truncated to an int.
#include <climits>
#include <cmath>
#include <cstring>

#include "database/StructureObjects.h"
#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

using namespace base_transfer;
using base_record::Get;
using base_record::Masked;
using base_record::Put;

// --- The section result

enum SectOffset { kSrZero = 28, kSrPhi = 32, kSrEps = 40, kSrKappa = 48, kSrE1 = 56, kSrE2 = 64, kSrFc = 72,
                  // Ne is a pair of doubles and fills bytes 112 to 127, so Wt follows at 128 and
                  // not at 120. A new pair has to reserve 16 bytes in the same way.
                  kSrNp = 80, kSrMxp = 88, kSrMyp = 96, kSrPhi2 = 104, kSrNe = 112, kSrWt = 128, kSrLambda = 136,
                  kSrLambdaNx = 144, kSrMx2 = 152, kSrMy2 = 160, kSrM2ea = 168, kSrM2al = 184, kSrM2ae = 200,
                  // The three ints at 232, 236 and 240 take four bytes each, so bytes 244 to 247
                  // belong to no field and LambdaNy starts at 248, a multiple of eight.
                  kSrMeu = 216, kSrSlender = 232, kSrURfc = 236, kSrURepsc = 240, kSrLambdaNy = 248,
                  // Limy ends at byte 271 and LeX starts at 440; the bytes between have no name
                  // here and stay zero because SectResInBase starts from a value-initialised
                  // record. LeY ends at 455, the last of the 456 bytes.
                  kSrLimx = 256, kSrLimy = 264, kSrLeX = 440, kSrLeY = 448 };

// Copies the values of a result into the record but not its keys, which SectResInBase sets
// beforehand from its arguments. TakeSectionRes is the mirror image: a value added here needs an
// offset above and a setter there, or it is stored and never comes back.
void FillSectionRes(const CSectionRes& r, SectionResStruct& rec) {
    Put<int32_t>(&rec, kSrZero, 0);
    // Single doubles are listed as offset and value, so one loop can store them. The order of the
    // rows has no effect, because each one carries its own offset.
    const std::pair<int, double> reals[] = {
        {kSrPhi, r.GetPhi()},       {kSrEps, r.GetEps()},         {kSrKappa, r.GetKappa()},
        {kSrE1, r.GetE1()},         {kSrE2, r.GetE2()},           {kSrFc, r.GetFc()},
        {kSrNp, r.GetNp()},         {kSrMxp, r.GetMxp()},         {kSrMyp, r.GetMyp()},
        {kSrPhi2, r.GetPhi2()},     {kSrWt, r.GetWt()},           {kSrLambda, r.GetLambda()},
        {kSrLambdaNx, r.GetLambdaNx()}, {kSrMx2, r.GetMx2()},     {kSrMy2, r.GetMy2()},
        {kSrLambdaNy, r.GetLambdaNy()}, {kSrLimx, r.GetLambdaNlimx()}, {kSrLimy, r.GetLambdaNlimy()},
        {kSrLeX, r.GetLeX()},       {kSrLeY, r.GetLeY()}};
    for (const auto& [at, v] : reals) Put<double>(&rec, at, v);
    double pair[2];
    // Stores whatever the last getter left in the shared pair array, the first value at the offset
    // and the second eight bytes on. Each getter must therefore run directly before its putPair;
    // swapping two lines would store one pair under another's offset.
    const auto putPair = [&](int at) {
        Put<double>(&rec, at, pair[0]);
        Put<double>(&rec, at + 8, pair[1]);
    };
    r.GetNe(pair);
    putPair(kSrNe);
    r.GetM2ea(pair);
    putPair(kSrM2ea);
    r.GetM2al(pair);
    putPair(kSrM2al);
    r.GetM2ae(pair);
    putPair(kSrM2ae);
    r.GetMeu(pair);
    putPair(kSrMeu);
    Put<int32_t>(&rec, kSrSlender, r.IsSlender());
    Put<int32_t>(&rec, kSrURfc, r.GetURfc());
    Put<int32_t>(&rec, kSrURepsc, r.GetURepsc());
}

// Takes the four keys from the record as well, so the result ends up identified by what was read,
// whatever it held before. The structure number in the record is not passed on, since the result
// gets no setter call for it.
void TakeSectionRes(const SectionResStruct& rec, CSectionRes& r) {
    r.SetElementNo(rec.key2);
    r.SetXoverL(rec.key3);
    r.SetCode(rec.key4);
    r.SetLcNo(rec.key5);
    r.SetPhi(Get<double>(&rec, kSrPhi));
    r.SetEps(Get<double>(&rec, kSrEps));
    r.SetKappa(Get<double>(&rec, kSrKappa));
    r.SetE1(Get<double>(&rec, kSrE1));
    r.SetE2(Get<double>(&rec, kSrE2));
    r.SetFc(Get<double>(&rec, kSrFc));
    r.SetNp(Get<double>(&rec, kSrNp));
    r.SetMxp(Get<double>(&rec, kSrMxp));
    r.SetMyp(Get<double>(&rec, kSrMyp));
    r.SetPhi2(Get<double>(&rec, kSrPhi2));
    // Reads two neighbouring doubles and hands them to the given setter as one array. For Meu at
    // 216 these are the doubles at 216 and 224, the same places putPair writes.
    const auto pair = [&](int at, void (CSectionRes::*set)(const double*)) {
        const double v[2] = {Get<double>(&rec, at), Get<double>(&rec, at + 8)};
        (r.*set)(v);
    };
    pair(kSrNe, &CSectionRes::SetNe);
    r.SetWt(Get<double>(&rec, kSrWt));
    r.SetLambda(Get<double>(&rec, kSrLambda));
    r.SetLambdaNx(Get<double>(&rec, kSrLambdaNx));
    r.SetMx2(Get<double>(&rec, kSrMx2));
    r.SetMy2(Get<double>(&rec, kSrMy2));
    pair(kSrM2ea, &CSectionRes::SetM2ea);
    pair(kSrM2al, &CSectionRes::SetM2al);
    pair(kSrM2ae, &CSectionRes::SetM2ae);
    pair(kSrMeu, &CSectionRes::SetMeu);
    r.SetSlender(Get<int32_t>(&rec, kSrSlender));
    r.SetURfc(Get<int32_t>(&rec, kSrURfc));
    r.SetURepsc(Get<int32_t>(&rec, kSrURepsc));
    r.SetLambdaNy(Get<double>(&rec, kSrLambdaNy));
    r.SetLambdaNlimx(Get<double>(&rec, kSrLimx));
    r.SetLambdaNlimy(Get<double>(&rec, kSrLimy));
    r.SetLeX(Get<double>(&rec, kSrLeX));
    r.SetLeY(Get<double>(&rec, kSrLeY));
}

// A result's values may be any double (a design that did not converge leaves what it had): the
// extension keeps their bits.
std::vector<BaseExtValue> SectionResExtension(const CSectionRes& r) {
    // The order in this list is the stored format: Hc comes first, then stress 0 to 5, seven
    // doubles in all. TakeSectionResExtension relies on both the order and the count.
    std::vector<double> reals{r.GetHc()};
    for (int i = 0; i < 6; ++i) reals.push_back(r.GetStress(i));
    // Two extension values: the status as an int, then all seven doubles in one text.
    return {r.GetStatus(), HexDoubles(reals)};
}

// False when a stored extension does not give its seven values.
bool TakeSectionResExtension(const std::vector<BaseExtValue>& ext, CSectionRes& r) {
    // No extension counts as success and leaves the status, Hc and the six stress values of r as
    // they were. Only an extension that is there but malformed gives false.
    if (ext.empty()) return true;
    std::vector<double> reals;
    // The tests run from left to right, so the second value is touched only when there are exactly
    // two. No setter has been called yet at this point, so a false answer leaves r unchanged.
    if (ext.size() != 2 || !ParseHexDoubles(std::get<std::string>(ext[1]), reals) || reals.size() != 7) return false;
    r.SetStatus(std::get<int>(ext[0]));
    r.SetHc(reals[0]);
    // Index 0 holds Hc, so stress i sits at 1 + i: stress 5 comes from reals[6], the last of the
    // seven.
    for (int i = 0; i < 6; ++i) r.SetStress(i, reals[1 + static_cast<size_t>(i)]);
    return true;
}

// The doubles of a part result's extension: one, or two where it keeps the applied force or
// moment too (a base written before that holds one); false when the text is no such list.
bool ExtDoubles(const std::vector<BaseExtValue>& e, std::vector<double>& reals) {
    reals.clear();
    // Exactly one value is accepted, and get_if gives null instead of throwing when that value is
    // an int. The null then makes the answer false in the next line.
    const std::string* text = e.size() == 1 ? std::get_if<std::string>(&e[0]) : nullptr;
    // One or two doubles pass, none or three do not. reals may hold parsed numbers even when the
    // answer is false, so callers use it only after true.
    return text && ParseHexDoubles(*text, reals) && !reals.empty() && reals.size() <= 2;
}

// The first double of the extension into `first`, the second, where it stands, into `second`.
void TakeDoubles(const std::vector<BaseExtValue>& e, double& first, double& second) {
    std::vector<double> reals;
    // A list that does not parse is passed over without a report, and both outputs keep what the
    // caller put there. PartInBase therefore runs ExtDoubles itself before it takes a part, so
    // that a bad text becomes an error.
    if (!ExtDoubles(e, reals)) return;
    first = reals[0];
    // With a single stored double, second keeps the caller's value; the TakeExt methods load the
    // result's current values first for this reason.
    if (reals.size() == 2) second = reals[1];
}

// --- The part results: one row of fields each, walked by one writer and one reader.

// A field of a part record: its offset, and how it moves: 'i' an int, 'd' a double, 'f' an int
// flag stored as a double.
template <class R> struct PartField {
    // Byte offset from the start of the record, in the same sense as the offsets of the section
    // result.
    int offset;
    char kind;
    // Of the two accessor pairs only one is set: the int pair for kinds 'i' and 'f', the double
    // pair for 'd'. The other pair is null, so FillPart and TakePart must look at kind before they
    // call through a pointer.
    int (R::*getInt)() const;
    void (R::*setInt)(int);
    double (R::*getReal)() const;
    void (R::*setReal)(double);
};
// Builds a row for a plain int, which takes four bytes in the record. The two null pointers stand
// for the unused double accessors.
template <class R> PartField<R> I(int at, int (R::*g)() const, void (R::*s)(int)) {
    return {at, 'i', g, s, nullptr, nullptr};
}
// Builds a row for a double, which takes eight bytes; the int accessors stay null.
template <class R> PartField<R> D(int at, double (R::*g)() const, void (R::*s)(double)) {
    return {at, 'd', nullptr, nullptr, g, s};
}
template <class R> PartField<R> F(int at, int (R::*g)() const, void (R::*s)(int)) {
    return {at, 'f', g, s, nullptr, nullptr};
}

// The six kinds' field rows, the sixth key excepted; the constant zeros are written by the writer.
template <class R> struct PartKind;

// Each specialisation supplies the same set of members, and the templates below reach a kind only
// through them. A further kind needs a specialisation with all of these and its own record type,
// but no new transfer code.
template <> struct PartKind<CReinfGroupRes> {
    using Rec = ReinfGroupResStruct;
    using R = CReinfGroupRes;
    static constexpr const char* kName = "reinforcement group";
    // Offsets of ints written as zero. Here they fill the places between the int at 104 and the
    // double at 112, and after the int at 152.
    static constexpr int kZeros[2] = {108, 156};
    // The part's own number serves as the sixth key, which tells apart the parts beneath one
    // result.
    static int No(const R& r) { return r.GetReinfGroupNo(); }
    static void SetNo(R& r, int no) { r.SetReinfGroupNo(no); }
    static std::vector<PartField<R>> Fields() {
        // A field's width follows from its letter, so neighbouring offsets can be checked by hand:
        // the ints at 32 and 36 take four bytes each, and the double at 40 starts right after
        // them. The numbers are a storage format, and changing one makes existing records read
        // wrongly.
        return {I<R>(32, &R::GetReinfTypeNo, &R::SetReinfTypeNo), I<R>(36, &R::GetTypeLocked, &R::SetTypeLocked),
                D<R>(40, &R::GetEpssc, &R::SetEpssc),             D<R>(48, &R::GetEpss, &R::SetEpss),
                D<R>(56, &R::GetFsc, &R::SetFsc),                 D<R>(64, &R::GetFs, &R::SetFs),
                D<R>(72, &R::GetWk, &R::SetWk),                   D<R>(80, &R::GetAsl, &R::SetAsl),
                D<R>(88, &R::GetCCmax, &R::SetCCmax),             I<R>(96, &R::GetBarEpssc, &R::SetBarEpssc),
                I<R>(100, &R::GetBarEpss, &R::SetBarEpss),        I<R>(104, &R::GetBarWk, &R::SetBarWk),
                D<R>(112, &R::GetNp, &R::SetNp),                  D<R>(120, &R::GetMxp, &R::SetMxp),
                D<R>(128, &R::GetMyp, &R::SetMyp),                I<R>(136, &R::GetURepss, &R::SetURepss),
                I<R>(140, &R::GetURfs, &R::SetURfs),              I<R>(144, &R::GetURwk, &R::SetURwk),
                I<R>(148, &R::GetURasl, &R::SetURasl),            I<R>(152, &R::GetURccmax, &R::SetURccmax)};
    }
    static std::vector<BaseExtValue> Ext(const R& r) { return {HexDoubles({r.GetSrk()})}; }
    static void TakeExt(const std::vector<BaseExtValue>& e, R& r) {
        // Starting from the current Srk means that a missing extension sets the same value again.
        // The second double has no meaning for this kind and is dropped if it is there.
        double srk = r.GetSrk(), unused = 0.0;
        TakeDoubles(e, srk, unused);
        r.SetSrk(srk);
    }
    // Passes the call on to the base routine of this record type, so that the templates need not
    // know its name. The answer is nonzero when a record was found or written, which is how the
    // callers test it.
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* rec) {
        return q.QuObjReinfGroupRes(op, m, c1, c2, rec);
    }
    static auto* List(CSectionRes& s) { return s.GetReinfGroupResList(); }
};

template <> struct PartKind<CPrestGroupRes> {
    using Rec = PrestGroupResStruct;
    using R = CPrestGroupRes;
    static constexpr const char* kName = "prestressing group";
    // Byte 72 lies between the double at 64 and the int at 76, byte 124 between the int at 120 and
    // the double at 128.
    static constexpr int kZeros[2] = {72, 124};
    static int No(const R& r) { return r.GetPrestGroupNo(); }
    static void SetNo(R& r, int no) { r.SetPrestGroupNo(no); }
    static std::vector<PartField<R>> Fields() {
        return {D<R>(32, &R::GetEpspc, &R::SetEpspc),       D<R>(40, &R::GetEpsp, &R::SetEpsp),
                D<R>(48, &R::GetFpc, &R::SetFpc),           D<R>(56, &R::GetFp, &R::SetFp),
                D<R>(64, &R::GetWkp, &R::SetWkp),           I<R>(76, &R::GetBarEpspc, &R::SetBarEpspc),
                I<R>(80, &R::GetBarEpsp, &R::SetBarEpsp),   I<R>(84, &R::GetBarWkp, &R::SetBarWkp),
                D<R>(88, &R::GetNp, &R::SetNp),             D<R>(96, &R::GetMxp, &R::SetMxp),
                D<R>(104, &R::GetMyp, &R::SetMyp),          I<R>(112, &R::GetURepsp, &R::SetURepsp),
                I<R>(116, &R::GetURfp, &R::SetURfp),        I<R>(120, &R::GetURwkp, &R::SetURwkp),
                D<R>(128, &R::GetEpscp, &R::SetEpscp)};
    }
    static std::vector<BaseExtValue> Ext(const R& r) { return {HexDoubles({r.GetSrkp()})}; }
    static void TakeExt(const std::vector<BaseExtValue>& e, R& r) {
        double srkp = r.GetSrkp(), unused = 0.0;
        TakeDoubles(e, srkp, unused);
        r.SetSrkp(srkp);
    }
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* rec) {
        return q.QuObjPrestGroupRes(op, m, c1, c2, rec);
    }
    static auto* List(CSectionRes& s) { return s.GetPrestGroupResList(); }
};

template <> struct PartKind<CShearReinfRes> {
    using Rec = ShearReinfResStruct;
    using R = CShearReinfRes;
    static constexpr const char* kName = "stirrup";
    // Zero marks an empty entry, which FillPart skips; this kind has no constant field to write.
    static constexpr int kZeros[2] = {0, 0};
    static int No(const R& r) { return r.GetShearReinfNo(); }
    static void SetNo(R& r, int no) { r.SetShearReinfNo(no); }
    static std::vector<PartField<R>> Fields() {
        return {I<R>(32, &R::GetShearReinfTypeNo, &R::SetShearReinfTypeNo), I<R>(36, &R::GetTypeLocked, &R::SetTypeLocked),
                D<R>(40, &R::GetAsvx, &R::SetAsvx),   D<R>(48, &R::GetAsvy, &R::SetAsvy),
                D<R>(56, &R::GetAst, &R::SetAst),     D<R>(64, &R::GetCCmax, &R::SetCCmax),
                I<R>(72, &R::GetURasvx, &R::SetURasvx), I<R>(76, &R::GetURasvy, &R::SetURasvy),
                I<R>(80, &R::GetURast, &R::SetURast), I<R>(84, &R::GetURccmax, &R::SetURccmax)};
    }
    // An empty list means that PartInBase writes no extension for this kind, and TakeExt has
    // nothing to take over.
    static std::vector<BaseExtValue> Ext(const R&) { return {}; }
    static void TakeExt(const std::vector<BaseExtValue>&, R&) {}
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* rec) {
        return q.QuObjShearReinfRes(op, m, c1, c2, rec);
    }
    static auto* List(CSectionRes& s) { return s.GetShearReinfResList(); }
};

template <> struct PartKind<CSubAreaRes> {
    using Rec = SubAreaResStruct;
    using R = CSubAreaRes;
    static constexpr const char* kName = "sub-area";
    // The one constant field is named twice because the array has two entries. FillPart writes the
    // same zero there twice, which does no harm.
    static constexpr int kZeros[2] = {132, 132};
    static int No(const R& r) { return r.GetSubAreaNo(); }
    static void SetNo(R& r, int no) { r.SetSubAreaNo(no); }
    static std::vector<PartField<R>> Fields() {
        return {D<R>(32, &R::GetVfx, &R::SetVfx),         D<R>(40, &R::GetVfy, &R::SetVfy),
                D<R>(48, &R::GetAsvx, &R::SetAsvx),       D<R>(56, &R::GetAsvy, &R::SetAsvy),
                D<R>(64, &R::GetAstx, &R::SetAstx),       D<R>(72, &R::GetAsty, &R::SetAsty),
                D<R>(80, &R::GetAsl, &R::SetAsl),         D<R>(88, &R::GetAstmin, &R::SetAstmin),
                D<R>(96, &R::GetCCmax, &R::SetCCmax),     I<R>(104, &R::GetURasvx, &R::SetURasvx),
                I<R>(108, &R::GetURasvy, &R::SetURasvy),  I<R>(112, &R::GetURastx, &R::SetURastx),
                I<R>(116, &R::GetURasty, &R::SetURasty),  I<R>(120, &R::GetURasl, &R::SetURasl),
                I<R>(124, &R::GetURastmin, &R::SetURastmin), I<R>(128, &R::GetURccmax, &R::SetURccmax)};
    }
    static std::vector<BaseExtValue> Ext(const R&) { return {}; }
    static void TakeExt(const std::vector<BaseExtValue>&, R&) {}
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* rec) {
        return q.QuObjSubAreaRes(op, m, c1, c2, rec);
    }
    static auto* List(CSectionRes& s) { return s.GetSubAreaResList(); }
};

template <> struct PartKind<CShearAreaRes> {
    using Rec = ShearAreaResStruct;
    using R = CShearAreaRes;
    static constexpr const char* kName = "shear area";
    static constexpr int kZeros[2] = {124, 124};
    static int No(const R& r) { return r.GetShearAreaNo(); }
    static void SetNo(R& r, int no) { r.SetShearAreaNo(no); }
    static std::vector<PartField<R>> Fields() {
        // After the int at 32 the next field starts at 40, so bytes 36 to 39 belong to no row and
        // keep the zero of the fresh record. The last row is the only 'f' row of the six kinds and
        // thus the only one PartFault examines.
        return {I<R>(32, &R::GetShearDir, &R::SetShearDir), D<R>(40, &R::GetAs, &R::SetAs),
                D<R>(48, &R::GetD, &R::SetD),               D<R>(56, &R::GetNf, &R::SetNf),
                D<R>(64, &R::GetMf, &R::SetMf),             D<R>(72, &R::GetVcd, &R::SetVcd),
                D<R>(80, &R::GetVco, &R::SetVco),           D<R>(88, &R::GetVccd, &R::SetVccd),
                D<R>(96, &R::GetAsv, &R::SetAsv),           D<R>(104, &R::GetFsv, &R::SetFsv),
                I<R>(112, &R::GetURvcd, &R::SetURvcd),      I<R>(116, &R::GetURvccd, &R::SetURvccd),
                I<R>(120, &R::GetURasv, &R::SetURasv),      D<R>(128, &R::GetVrdcc, &R::SetVrdcc),
                F<R>(136, &R::GetURvrdcc, &R::SetURvrdcc)};
    }
    // The applied force too, so that a listing forms its ratios from the force the design had.
    static std::vector<BaseExtValue> Ext(const R& r) { return {HexDoubles({r.GetCCmax(), r.GetVf()})}; }
    static void TakeExt(const std::vector<BaseExtValue>& e, R& r) {
        // When only one double is stored, vf keeps what the result has at this moment. TakePart
        // has reset the result by then, so this is the value after the reset, not one from an
        // earlier use of the object.
        double ccmax = r.GetCCmax(), vf = r.GetVf();
        TakeDoubles(e, ccmax, vf);
        r.SetCCmax(ccmax);
        r.SetVf(vf);
    }
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* rec) {
        return q.QuObjShearAreaRes(op, m, c1, c2, rec);
    }
    static auto* List(CSectionRes& s) { return s.GetShearAreaResList(); }
};

template <> struct PartKind<CTorsionAreaRes> {
    using Rec = TorsionAreaResStruct;
    using R = CTorsionAreaRes;
    static constexpr const char* kName = "torsion area";
    static constexpr int kZeros[2] = {0, 0};
    static int No(const R& r) { return r.GetTorsionAreaNo(); }
    static void SetNo(R& r, int no) { r.SetTorsionAreaNo(no); }
    // The ints from 88 to 108 are six in a row and end at byte 111, so the double at 112 follows
    // without a gap and no zero entry is needed.
    static std::vector<PartField<R>> Fields() {
        return {D<R>(32, &R::GetTc, &R::SetTc),            D<R>(40, &R::GetTcr, &R::SetTcr),
                D<R>(48, &R::GetTccd, &R::SetTccd),        D<R>(56, &R::GetCCmax, &R::SetCCmax),
                D<R>(64, &R::GetAst, &R::SetAst),          D<R>(72, &R::GetAsl, &R::SetAsl),
                D<R>(80, &R::GetAstmin, &R::SetAstmin),    I<R>(88, &R::GetURtcr, &R::SetURtcr),
                I<R>(92, &R::GetURtccd, &R::SetURtccd),    I<R>(96, &R::GetURccmax, &R::SetURccmax),
                I<R>(100, &R::GetURast, &R::SetURast),     I<R>(104, &R::GetURasl, &R::SetURasl),
                I<R>(108, &R::GetURastmin, &R::SetURastmin), D<R>(112, &R::GetFccd, &R::SetFccd)};
    }
    // Theta must stay first and the applied moment second: TakeExt takes them by position, and a
    // text with a single double is read as Theta alone.
    static std::vector<BaseExtValue> Ext(const R& r) { return {HexDoubles({r.GetTheta(), r.GetTf()})}; }
    static void TakeExt(const std::vector<BaseExtValue>& e, R& r) {
        double theta = r.GetTheta(), tf = r.GetTf();
        TakeDoubles(e, theta, tf);
        r.SetTheta(theta);
        r.SetTf(tf);
    }
    static int Run(CqStructure& q, int op, int* m, long* c1, long* c2, Rec* rec) {
        return q.QuObjTorsionAreaRes(op, m, c1, c2, rec);
    }
    static auto* List(CSectionRes& s) { return s.GetTorsionAreaResList(); }
};

// Writes the fields only; the six keys have to be in the record already. The same Fields rows
// drive TakePart, so writer and reader cannot disagree about an offset or a type.
template <class R> void FillPart(const R& r, typename PartKind<R>::Rec& rec) {
    // An entry of 0 means no field. Without the test the kinds with {0, 0} would write over the
    // first four bytes of the record.
    for (int zero : PartKind<R>::kZeros)
        if (zero) Put<int32_t>(&rec, zero, 0);
    for (const PartField<R>& f : PartKind<R>::Fields()) {
        if (f.kind == 'i') Put<int32_t>(&rec, f.offset, (r.*f.getInt)());
        else if (f.kind == 'f') Put<double>(&rec, f.offset, static_cast<double>((r.*f.getInt)()));
        else Put<double>(&rec, f.offset, (r.*f.getReal)());
    }
}

// The record's fields into the part result; a fresh result's governing-value setters take any
// first value, so the result is reset first.
template <class R> void TakePart(const typename PartKind<R>::Rec& rec, const std::vector<BaseExtValue>& ext, R& r) {
    // This must come before every setter. A setter that keeps the governing value would otherwise
    // compare the stored number with one left from earlier use and might refuse it.
    r.ResetResults();
    r.SetElementNo(rec.key2);
    r.SetXoverL(rec.key3);
    r.SetCode(rec.key4);
    r.SetLcNo(rec.key5);
    PartKind<R>::SetNo(r, rec.key6);
    for (const PartField<R>& f : PartKind<R>::Fields()) {
        if (f.kind == 'i') (r.*f.setInt)(Get<int32_t>(&rec, f.offset));
        else if (f.kind == 'f') (r.*f.setInt)(static_cast<int>(Get<double>(&rec, f.offset)));
        else (r.*f.setReal)(Get<double>(&rec, f.offset));
    }
    // Runs last, on the freshly reset result, so values missing from the extension are those the
    // reset left.
    PartKind<R>::TakeExt(ext, r);
}

// A stored int flag as a double: finite and within an int, else it cannot be truncated.
template <class R> std::string PartFault(const typename PartKind<R>::Rec& rec) {
    // Gives an empty text when the record can be taken, otherwise the reason for the error
    // message. Kinds without an 'f' row always pass.
    for (const PartField<R>& f : PartKind<R>::Fields())
        if (f.kind == 'f') {
            const double v = Get<double>(&rec, f.offset);
            // The bounds are open and one beyond the int range, because truncation goes towards
            // zero: 2147483647.5 passes and becomes 2147483647, while 2147483648.0 is refused.
            // Not-a-number fails both comparisons, and the negation turns that into a fault too.
            if (!(v > INT_MIN - 1.0 && v < INT_MAX + 1.0)) return vx::Format("its flag at byte %d is not an int", f.offset);
        }
    return {};
}

// The common wording for the error messages. Element 12 at 0.5 with code 3 and number 7 reads
// "element 12 at x/L 0.5, code 3, number 7".
std::string SectionName(int element, double xOverL, int code, int loadcase) {
    return vx::Format("element %d at x/L %g, code %d, number %d", element, xOverL, code, loadcase);
}

}  // namespace

// The one transfer of the six part kinds.
template <class R>
static int PartInBase(CVexaBase& base, int openFlag, int op, int structureNo, int element, double xOverL, int code,
                      int loadcase, R* res) {
    using K = PartKind<R>;
    // Either the base is already open or the caller asks for it to be opened. Calls from within
    // another transfer pass 0 and rely on the open handle.
    if (!res || (!base.GetQuaPtr() && !openFlag)) return 0;
    return base.Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(5, mask);
        long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
        // The record starts as zeros, so bytes without a field are written as zero, and the sixth
        // key is 0 for an operation that does not take it.
        typename K::Rec rec{};
        rec.structure = structureNo;
        rec.key2 = element;
        rec.key3 = xOverL;
        rec.key4 = code;
        rec.key5 = loadcase;
        // The number comes from the result object, not from an argument. A caller that reads one
        // part must therefore set its number first, as PartList does.
        if (TakesLastKey(op)) rec.key6 = K::No(*res);
        if (IsWrite(op)) {
            FillPart(*res, rec);
            // The operation given only decides that this is a write; the code that reaches the
            // base is the one WriteNewOrUpdate passes in as c.
            const int how = WriteNewOrUpdate(q, [&](int c) { return K::Run(q, c, mask, &code1, &code2, &rec); });
            if (!how) return 0;
            const std::vector<BaseExtValue> ext = K::Ext(*res);
            // The extension belongs to the record just written and is given no keys of its own, so
            // no other record call may come between. Stirrups and sub-areas return an empty list
            // and skip this step.
            if (!ext.empty() && !WriteBaseExtension(q, K::Rec::kType, ext)) return 0;
            return 1;
        }
        const int found = K::Run(q, op, mask, &code1, &code2, &rec);
        // Other operations answer 1 without handing anything to *res, and so does a get that finds
        // no record. The answer 1 alone thus does not tell that the part was read; SectResInBase
        // differs and gives 0 when the result is not there.
        if (op != Op::kGet || !found) return 1;
        std::vector<BaseExtValue> ext;
        // The length is tested before PartFault looks at a field, so no flag is judged from a
        // record that is too short to hold it. The checks go on only while why is empty, and the
        // first reason is the one reported.
        std::string why = !WholeRecord<typename K::Rec>(q) ? "its record does not have its length" : PartFault<R>(rec);
        if (why.empty() && !ReadBaseExtension(q, K::Rec::kType, ext)) why = "its further values do not read";
        std::vector<double> extra;
        // The numbers in extra are thrown away; only the answer counts. TakeDoubles would ignore a
        // bad text silently, so it has to be caught here, before TakePart changes the result.
        if (why.empty() && !ext.empty() && !ExtDoubles(ext, extra)) why = "its further values do not read";
        if (!why.empty())
            return base.Fail(vx::Format("%s: the %s result %d of ", base.GetBaseName().c_str(), K::kName, rec.key6) +
                             SectionName(element, xOverL, code, loadcase) +
                             vx::Format(" of structure %d: %s", structureNo, why.c_str()));
        // The first change to *res, made after all checks have passed. A failed read leaves the
        // caller's object as it was.
        TakePart(rec, ext, *res);
        return 1;
    });
}

// The list reader of the six part kinds: each record found gives its number, and the transfer
// fills a new result.
template <class R>
static int PartList(CVexaBase& base, int openFlag, int structureNo, int element, double xOverL, int code, int loadcase,
                    std::vector<std::unique_ptr<R>>* list) {
    using K = PartKind<R>;
    // The list is added to and not emptied, so a caller that wants only the stored parts has to
    // pass an empty one.
    if (!list || (!base.GetQuaPtr() && !openFlag)) return 0;
    return base.Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(5, mask);
        long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
        typename K::Rec rec{};
        q.qunerr();
        // The first turn asks for the first record, each later one for the next. The five outer
        // keys are set again every time, while key6 keeps the number the last step returned.
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            rec.key2 = element;
            rec.key3 = xOverL;
            rec.key4 = code;
            rec.key5 = loadcase;
            // A zero answer ends the loop both at the last record and on an error; the error text
            // read after the loop tells the two apart. A result without parts of this kind leaves
            // at once and gives 1.
            if (!K::Run(q, op, mask, &code1, &code2, &rec)) break;
            auto r = std::make_unique<R>();
            // PartInBase builds its key from this number, so it must be set before the get.
            K::SetNo(*r, rec.key6);
            // Clears older messages, so that a text found after the get can only come from that
            // get.
            base.ClearError();
            // The get works on a record of its own, so the one used for stepping keeps its keys.
            // Both the answer and the error text are tested, and either one ends the reading with
            // 0; parts added before that stay in the list.
            if (!PartInBase(base, 0, Op::kGet, structureNo, element, xOverL, code, loadcase, r.get()) ||
                !base.LastError().empty())
                return 0;
            list->push_back(std::move(r));
        }
        // An empty text means the steps simply ran out. Otherwise the text is put at the end of
        // the message, and the whole list counts as not read.
        const std::string err = base.ErrorCodeText();
        return err.empty() ? 1
                           : base.Fail(base.GetBaseName() + ": the " + K::kName + " results of " +
                                       SectionName(element, xOverL, code, loadcase) +
                                       vx::Format(" of structure %d do not read", structureNo) + err);
    });
}

// The type of res picks the PartKind, so the six transfers differ only in that argument. They have
// to keep the same parameters before it, because SectResInBase calls them all through one generic
// lambda.
int CVexaBase::ReinfGroupResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                                   int loadcase, CReinfGroupRes* res) {
    return PartInBase(*this, openFlag, op, structureNo, elementNo, xOverL, code, loadcase, res);
}
int CVexaBase::PrestGroupResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                                   int loadcase, CPrestGroupRes* res) {
    return PartInBase(*this, openFlag, op, structureNo, elementNo, xOverL, code, loadcase, res);
}
int CVexaBase::ShearReinfResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                                   int loadcase, CShearReinfRes* res) {
    return PartInBase(*this, openFlag, op, structureNo, elementNo, xOverL, code, loadcase, res);
}
int CVexaBase::SubAreaResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                                int loadcase, CSubAreaRes* res) {
    return PartInBase(*this, openFlag, op, structureNo, elementNo, xOverL, code, loadcase, res);
}
int CVexaBase::ShearAreaResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                                  int loadcase, CShearAreaRes* res) {
    return PartInBase(*this, openFlag, op, structureNo, elementNo, xOverL, code, loadcase, res);
}
int CVexaBase::TorsionAreaResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                                    int loadcase, CTorsionAreaRes* res) {
    return PartInBase(*this, openFlag, op, structureNo, elementNo, xOverL, code, loadcase, res);
}

// The element type of the vector picks the kind here, as the result type does in the transfers.
int CVexaBase::RetrieveReinfGroupResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                         int loadcase, std::vector<std::unique_ptr<CReinfGroupRes>>* results) {
    return PartList(*this, openFlag, structureNo, elementNo, xOverL, code, loadcase, results);
}
int CVexaBase::RetrievePrestGroupResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                         int loadcase, std::vector<std::unique_ptr<CPrestGroupRes>>* results) {
    return PartList(*this, openFlag, structureNo, elementNo, xOverL, code, loadcase, results);
}
int CVexaBase::RetrieveShearReinfResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                         int loadcase, std::vector<std::unique_ptr<CShearReinfRes>>* results) {
    return PartList(*this, openFlag, structureNo, elementNo, xOverL, code, loadcase, results);
}
int CVexaBase::RetrieveSubAreaResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                      int loadcase, std::vector<std::unique_ptr<CSubAreaRes>>* results) {
    return PartList(*this, openFlag, structureNo, elementNo, xOverL, code, loadcase, results);
}
int CVexaBase::RetrieveShearAreaResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                        int loadcase, std::vector<std::unique_ptr<CShearAreaRes>>* results) {
    return PartList(*this, openFlag, structureNo, elementNo, xOverL, code, loadcase, results);
}
int CVexaBase::RetrieveTorsionAreaResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                          int loadcase, std::vector<std::unique_ptr<CTorsionAreaRes>>* results) {
    return PartList(*this, openFlag, structureNo, elementNo, xOverL, code, loadcase, results);
}

int CVexaBase::SectResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                             int loadcase, CSectionRes* res) {
    // The same condition as for the parts: a result object, and a base that is open or is to be
    // opened.
    if (!res || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(5, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        SectionResStruct rec{};
        rec.structure = structureNo;
        rec.key2 = elementNo;
        rec.key3 = xOverL;
        rec.key4 = code;
        rec.key5 = loadcase;
        if (IsWrite(op)) {
            FillSectionRes(*res, rec);
            // The record must be in place before the extension and the parts follow. If it fails,
            // nothing beneath the result is written.
            if (!WriteNewOrUpdate(q, [&](int c) { return q.QuObjSectionRes(c, mask, &code1, &code2, &rec); }))
                return 0;
            if (!WriteBaseExtension(q, SectionResStruct::kType, SectionResExtension(*res))) return 0;
            // The parts beneath it, in the order of the six lists; their answers are not looked at.
            const auto each = [&](auto* list, auto transfer) {
                // The base is open inside this transfer, hence openFlag 0. The keys are those of
                // the section result, so whatever element, x/L, code or number a part holds itself
                // has no effect on where it is stored; only its own part number is used.
                for (const auto& p : *list) (this->*transfer)(0, op, structureNo, elementNo, xOverL, code, loadcase,
                                                              p.get());
            };
            each(res->GetReinfGroupResList(), &CVexaBase::ReinfGroupResInBase);
            each(res->GetPrestGroupResList(), &CVexaBase::PrestGroupResInBase);
            each(res->GetShearReinfResList(), &CVexaBase::ShearReinfResInBase);
            each(res->GetSubAreaResList(), &CVexaBase::SubAreaResInBase);
            each(res->GetShearAreaResList(), &CVexaBase::ShearAreaResInBase);
            each(res->GetTorsionAreaResList(), &CVexaBase::TorsionAreaResInBase);
            return 1;
        }
        const int found = q.QuObjSectionRes(op, mask, &code1, &code2, &rec);
        // Steps and other operations end here with 1, whether or not a record was found, and do
        // not touch *res.
        if (op != Op::kGet) return 1;
        // A missing result gives 0 without an error text. RetrieveSectionResList relies on this
        // and adds a message of its own in that case.
        if (!found) return 0;
        std::vector<BaseExtValue> ext;
        // The length is checked first, since the fields are taken by fixed offsets. Like the
        // extension read after it, the check is given no keys, so both must come before the part
        // readers below make further calls on q.
        std::string why = WholeRecord<SectionResStruct>(q) ? "" : "its record does not have its length";
        if (why.empty() && !ReadBaseExtension(q, SectionResStruct::kType, ext)) why = "its further values do not read";
        if (!why.empty())
            return Fail(vx::Format("%s: the section result of ", m_BaseName.c_str()) +
                        SectionName(elementNo, xOverL, code, loadcase) +
                        vx::Format(" of structure %d: %s", structureNo, why.c_str()));
        // Read into new lists first: the result changes only when all of it reads.
        CSectionRes read;
        // The lists of a fresh object are empty, so they hold exactly the stored parts afterwards.
        // The first reader that fails stops the rest and ends the get with 0, while *res still has
        // its old values and lists.
        if (!RetrieveReinfGroupResList(0, structureNo, elementNo, xOverL, code, loadcase,
                                       read.GetReinfGroupResList()) ||
            !RetrievePrestGroupResList(0, structureNo, elementNo, xOverL, code, loadcase,
                                       read.GetPrestGroupResList()) ||
            !RetrieveShearReinfResList(0, structureNo, elementNo, xOverL, code, loadcase,
                                       read.GetShearReinfResList()) ||
            !RetrieveSubAreaResList(0, structureNo, elementNo, xOverL, code, loadcase, read.GetSubAreaResList()) ||
            !RetrieveShearAreaResList(0, structureNo, elementNo, xOverL, code, loadcase, read.GetShearAreaResList()) ||
            !RetrieveTorsionAreaResList(0, structureNo, elementNo, xOverL, code, loadcase,
                                        read.GetTorsionAreaResList()))
            return 0;
        // A trial object for the extension: its setters may run here without touching *res. Only
        // whether the text parses matters, and the object is then dropped.
        CSectionRes values;
        if (!TakeSectionResExtension(ext, values))
            return Fail(vx::Format("%s: the section result of ", m_BaseName.c_str()) +
                        SectionName(elementNo, xOverL, code, loadcase) +
                        vx::Format(" of structure %d: its further values do not read", structureNo));
        // From here on nothing can be refused, since the record, the extension and all six lists
        // have been read. Checks added later belong above this line, or a failed read would leave
        // *res half changed.
        TakeSectionRes(rec, *res);
        // The same extension has just parsed into the trial object, so the answer needs no second
        // test. With an empty extension the status, Hc and the stress values of *res stay.
        TakeSectionResExtension(ext, *res);
        // A read gives the stored result whole: its part lists replace the ones the object held.
        *res->GetReinfGroupResList() = std::move(*read.GetReinfGroupResList());
        *res->GetPrestGroupResList() = std::move(*read.GetPrestGroupResList());
        *res->GetShearReinfResList() = std::move(*read.GetShearReinfResList());
        *res->GetSubAreaResList() = std::move(*read.GetSubAreaResList());
        *res->GetShearAreaResList() = std::move(*read.GetShearAreaResList());
        *res->GetTorsionAreaResList() = std::move(*read.GetTorsionAreaResList());
        return 1;
    });
}

int CVexaBase::RetrieveSectionResList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                      std::vector<std::unique_ptr<CSectionRes>>* results) {
    // As with the part lists, results are added to what the vector already holds.
    if (!results || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(5, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        SectionResStruct rec{};
        q.qunerr();
        // Walks the numbers under one element, x/L and code. key5 is not set in the loop: it
        // starts at 0 and then carries the number each step returned, which is also the number the
        // get below asks for.
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            rec.key2 = elementNo;
            rec.key3 = xOverL;
            rec.key4 = code;
            if (!q.QuObjSectionRes(op, mask, &code1, &code2, &rec)) break;
            auto r = std::make_unique<CSectionRes>();
            ClearError();
            // Reads the whole result with its parts through the get, which uses its own record and
            // leaves the stepping keys alone. If the get failed with a message, that message is
            // kept and 0 returned; if it failed without one, a message naming the number is made
            // here.
            if (!SectResInBase(0, Op::kGet, structureNo, elementNo, xOverL, code, rec.key5, r.get()) ||
                !LastError().empty())
                return LastError().empty()
                           ? Fail(vx::Format("%s: the section result of ", m_BaseName.c_str()) +
                                  SectionName(elementNo, xOverL, code, rec.key5) +
                                  vx::Format(" of structure %d does not read", structureNo))
                           : 0;
            // Reached only by results that read completely. When a later one fails, those already
            // added remain in the vector although the answer is 0.
            results->push_back(std::move(r));
        }
        // Separates the normal end of the steps from a failed step. The message shows number 0
        // because it concerns the whole series and not one result.
        const std::string err = ErrorCodeText();
        return err.empty() ? 1
                           : Fail(vx::Format("%s: the section results of ", m_BaseName.c_str()) +
                                  SectionName(elementNo, xOverL, code, 0) +
                                  vx::Format(" of structure %d do not read", structureNo) + err);
    });
}
