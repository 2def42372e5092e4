// The later kinds in a model base: eigen and buckling modes with their displacements, element
// masses, axial forces and wind areas, dynamic loads of load cases, model-element and modal
// results, node accelerations, wind and earthquake spectra, creep combinations with their factors
// and tendons with their loss record and geometry rows. Their transfers, list readers, bulk
// writers and deleters, the owned records of elements, load cases and models, the rows of the
// table of kinds that carry them, and the whole project read from a base.
//
// Records (little-endian byte offsets; bytes no field covers are zero and read by no one):
//   EigenModeStruct 32: 12 type, 16 frequency, 24 status. Extension: the six modal masses.
//   BucklingModeStruct 32: 12 type, 16 eigenvalue, 28 status.
//   EigenModeDisplStruct, BucklingModeDisplStruct, NodeAccelStruct 88: four keys, 16 six values.
//   MassStruct 96: 12 type, 16 direction, 24/32 the two values.
//   AxialStruct 96: 12 type, 16 axial value, 40 load case, 48 factor. Extension: ML and MN.
//   WindAreaStruct 168: 12 type, 16/20 zero, 24 first row of five, 72 second row, 120 0.0.
//   DynLoadStruct 144: 12 type, 16/20 modes, 24/32/40 speed, direction, roughness, 48 wind
//     spectrum, 56 ground acceleration, 64/72/80 scales, 88 earthquake spectrum, 96 damping.
//     Extension: the wind load's ground level, which has no field of its own.
//   ModelElemResStruct 128: 16 axial force, 24/32 buckling lengths, 40 four properties, 72 E,
//     88/96 lateral buckling lengths.
//   LoadcaseModeResStruct 144: keys load case, model, mode; 16 result type, 24 fifteen values.
//   WindSpectraStruct 400: 8 type, 12 name, 80 reference height, 88 six values, 136/144 coherence,
//     152 ten 0.0, 232 intermediate-results flag, 236 aerodynamic flag.
//   EarthquakeSpectraStruct 1120: 8 type, 12 name, 80 normalisation, 88 dampening, 96 damping
//     correction method as a double, 104 four code values, 160/480/800 three tables of 20 points.
//   CreepCombStruct 120: 8 name. CreepLoadFactStruct 72: 12 code, 16 number, 24 factor.
//   TendonStruct 680: 8 type, 12 name, 76..88 geometry type, line, relative type and point,
//     108/112/116 material, design and loss sets, 120 area, 128 duct, 160/168 spacings, 176 count,
//     180 connected tendon, 184/192 offsets, 200/280 stress parameters, 600 external as 1.0/0.0.
//     Extension: the grout strength.
//   TendonLossStruct 256: 8 name, 72 friction, 80 wobble, 88 creep, 96 shrinkage, 104 0.0, 112 and
//     120 wedge, 128/136 S1 S2, 176 T2, 208 wedge.
//   TendonGeomStruct 176: keys tendon, direction, position; 16 type, 20/24/28 elements, 32/40
//     stations, 48/56/64 values, 128 length.
//
// Writing an owner (element, load case, model, tendon, creep combination):
// 1. its stored children are removed (RemoveChildren), so a shorter list leaves no old ones;
// 2. its own record is written new or replaced (WriteNewOrUpdate);
// 3. its children are written at their positions (masses, axial forces and wind areas from 0,
//    factors and tendon rows from 1, L rows before N rows).
//
// Reading is bounded: a record is taken only when it has its kind's length, its mode number is at
// least 1, its direction and type are known ones, its reals are finite and its name has its zero
// byte. A refusal names the kind, its keys and the field; nothing of that record is taken.
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "database/StructureObjects.h"
#include "design/Tendon.h"
#include "design/TendonGeom.h"
#include "model/Axial.h"
#include "model/CreepComb.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Mass.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/WindArea.h"
#include "model/WindSpectra.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/RecordChecks.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

namespace {

using namespace base_transfer;
using base_record::Get;
using base_record::Masked;
using base_record::Put;
using base_record::PutText;
using base_record::Sound;

// A name field holds 64 bytes including the closing zero byte, so at most 63 bytes of a name
// survive; NamesCut reports against the same constant. In a tendon record the field runs from byte
// 12 to 75 and the geometry type starts at 76, so a wider field would run into it.
constexpr size_t kNameField = 64;
// A stored external flag within this of 1.0 reads as external.
constexpr double kExternalTolerance = 0.00001;
// The two directions are stored as a key of the geometry rows. TendonKeys refuses other values
// before a write and RetrieveTendonGeomList refuses them on reading, so changing a number here
// makes rows in existing bases unreadable.
constexpr int kTendonDirL = 1;
constexpr int kTendonDirN = 2;
// Type numbers of a dynamic load as they stand in the record at byte 12. OwnedPartKeys lets these
// two through to a write and RetrieveDynLoadList takes these two back; a further type has to be
// added in both places.
constexpr int kDynWind = 1;
constexpr int kDynQuake = 2;

// The database calls for the single record kinds share this signature and differ in the record
// type alone. Passing the member pointer lets Move, RemoveChildren and Scan be written once, with
// Rec deduced from it.
template <class Rec> using QuObj = int (CqStructure::*)(int, int*, long*, long*, Rec*);

// One record moved for `op`: a write fills the record and its extension values (`fill` answers
// them; none for a kind without a layout row) and writes new or replaces; a get hands a found
// record to `take`; any other code goes to the database unchanged. 1 done, 0 not.
template <class Rec, class Fill, class Take>
int Move(CqStructure& q, QuObj<Rec> run, int op, int fixed, Rec& rec, Fill fill, Take take) {
    // The mask holds the first `fixed` keys, so that a step to the first or next record stays
    // under one owner. With `fixed` 2, an eigenmode step stays within its structure and model.
    int mask[10];
    Masked(fixed, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    // The lambda refers to `rec` itself, not a copy: what `fill` puts into the record later is
    // what the write sends, and what a get brings back is what `take` sees. WriteNewOrUpdate
    // receives the same lambda and chooses the operation code.
    const auto call = [&](int c) { return (q.*run)(c, mask, &code1, &code2, &rec); };
    if (IsWrite(op)) {
        // Filling has to come before the write, since `call` sends the record as it stands at that
        // moment. The extension values are kept aside here, because they can be written only once
        // the record they belong to is there.
        const std::vector<BaseExtValue> ext = fill(rec);
        if (!WriteNewOrUpdate(q, call)) return 0;
        // The extension call is given the record type but no keys, so it must follow the write of
        // its own record directly, with no other database call in between. A kind without an
        // extension is done here; a failed extension makes the whole move count as failed.
        return ext.empty() || WriteBaseExtension(q, Rec::kType, ext) ? 1 : 0;
    }
    // A get that finds nothing leaves the caller's object as it was. First, next and delete answer
    // whether a record was found, but do not copy its fields into the object.
    const int found = call(op);
    if (op == Op::kGet && found) take(rec);
    return found ? 1 : 0;
}

// Removes every record whose first `fixed` keys are those `keys` sets.
template <class Rec, class Keys> void RemoveChildren(CqStructure& q, QuObj<Rec> run, int fixed, Keys keys) {
    // The fixed-key count decides how much goes: for tendon geometry, 2 removes the rows of one
    // tendon, while 1 removes the rows of all tendons of the structure.
    int mask[10];
    Masked(fixed, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    // The record starts as zeros, so the keys that `keys` does not set are 0 when the scan for the
    // first record begins.
    Rec rec{};
    keys(rec);
    for (int found = (q.*run)(Op::kFirst, mask, &code1, &code2, &rec); found;
         found = (q.*run)(Op::kNext, mask, &code1, &code2, &rec)) {
        (q.*run)(Op::kDelete, mask, &code1, &code2, &rec);
        // The step has filled `rec` with the record it found. Its fixed keys are set again before
        // the next step, while the remaining keys stay where the scan has come to.
        keys(rec);
    }
    // Clearing the error state matters because callers go on to write straight afterwards, and a
    // later report built from ErrorCodeText would otherwise carry a code left over from this scan.
    q.qunerr();  // the end of the scan is no failure
}

// Steps every record whose first `fixed` keys are those `keys` sets; `take` checks and takes each
// (false: refused, the failure set). 1, or 0 with LastError set, the records named by `what()`
// (made only then: an element's parts are scanned for every element).
template <class Rec, class Keys, class Take, class What>
int Scan(CVexaBase& base, CqStructure& q, QuObj<Rec> run, int fixed, Keys keys, Take take, What what) {
    // Mask, codes and record are local to the call, so a `take` may itself run a Scan of another
    // kind on the same connection. The tendon reader does so for its geometry rows and the
    // creep-combination reader for its factors.
    int mask[10];
    Masked(fixed, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    Rec rec{};
    // Old errors are cleared first, because the scan judges its own success by the error text at
    // the end. A code left by an earlier call would make a good scan look failed.
    q.qunerr();
    for (int op = Op::kFirst;; op = Op::kNext) {
        // The fixed keys are set before every step, the first one included, since the previous
        // step has overwritten the record with what it found.
        keys(rec);
        // A step that finds nothing means either the end of the records or a database failure. The
        // loop does not tell them apart; the error text read after it does.
        if (!(q.*run)(op, mask, &code1, &code2, &rec)) break;
        // `take` has already set the message naming the record, so nothing is added here. Objects
        // taken from earlier records stay in the caller's list; the 0 tells the caller that the
        // list is incomplete.
        if (!take(rec)) return 0;
    }
    // No error text means that the scan simply ran out of records. An owner without any records is
    // therefore a success that takes nothing, not a failure.
    const std::string code = base.ErrorCodeText();
    if (code.empty()) return 1;
    // `what` may be a callable that builds the text or a text made in advance. The choice is made
    // at compile time, because calling a string or converting a lambda to a string would not
    // compile.
    if constexpr (std::is_invocable_v<What>)
        return base.Fail(base.GetBaseName() + ": " + what() + " do not read" + code);
    else
        return base.Fail(base.GetBaseName() + ": " + std::string(what) + " do not read" + code);
}

// The refusal of one record: the base, the kind with its keys, the structure and the field.
int Refuse(CVexaBase& base, const std::string& what, int structureNo, const std::string& why) {
    // With base "b", the call for tendon 4 of structure 1 gives "b: tendon 4 of structure 1: its
    // loss record is missing". The list readers write `return Refuse(...), false`, so that their
    // `take` answers a bool whatever Fail returns.
    return base.Fail(
        vx::Format("%s: %s of structure %d: %s", base.GetBaseName().c_str(), what.c_str(), structureNo, why.c_str()));
}

// The record's length and its extension, checked before anything of it is taken.
template <class Rec> void CheckRecord(CqStructure& q, Sound& ok, std::vector<BaseExtValue>* ext) {
    // Both checks ask the connection about the record read last and are given no keys. CheckRecord
    // therefore has to come first in a `take`, before any nested read moves the connection to
    // another record.
    if (!ok.Ok()) return;
    // The extension is looked at only when the record itself is whole, and only for kinds whose
    // reader passes a list for it. Kinds without an extension pass null.
    if (!WholeRecord<Rec>(q))
        ok.why = "its record does not have its length";
    else if (ext && !ReadBaseExtension(q, Rec::kType, *ext))
        ok.why = "its further values do not read";
}

// Checks `count` doubles standing 8 bytes apart and stops at the first bad one, so the reason
// names the first failure. Offset 24 with count 2, as for a mass, covers bytes 24 and 32.
void Reals(Sound& ok, const void* rec, int offset, int count, const char* field) {
    for (int i = 0; i < count && ok.Ok(); ++i) ok.Real(Get<double>(rec, offset + 8 * i), field);
}

// Answers `otherwise` when the extension is too short or holds something other than a double at
// that place. Callers pass the object's present value where a missing entry should leave it
// unchanged.
double ExtReal(const std::vector<BaseExtValue>& ext, size_t i, double otherwise) {
    return i < ext.size() && std::holds_alternative<double>(ext[i]) ? std::get<double>(ext[i]) : otherwise;
}

// --- Field moves, kind by kind

void PutSix(void* rec, int offset, const double v[6]) {
    // Six doubles one after another: from offset 16 they fill 16, 24, 32, 40, 48 and 56, so the
    // next free byte is 64.
    for (int i = 0; i < 6; ++i) Put<double>(rec, offset + 8 * i, v[i]);
}

void FillDispl(const CDisplace& d, void* rec) {
    // The order is the stored order: three translations, then three rotations. TakeDispl reads the
    // same offsets back one by one, so the two have to be changed together.
    const double v[6] = {d.GetUx(), d.GetUy(), d.GetUz(), d.GetRotx(), d.GetRoty(), d.GetRotz()};
    PutSix(rec, 16, v);
}

void TakeDispl(const void* rec, int nodeNo, CDisplace& d) {
    // The node number comes from the record's key, handed in by the caller, because the six values
    // carry no node of their own.
    d.SetNodeNo(nodeNo);
    d.SetUx(Get<double>(rec, 16));
    d.SetUy(Get<double>(rec, 24));
    d.SetUz(Get<double>(rec, 32));
    d.SetRotx(Get<double>(rec, 40));
    d.SetRoty(Get<double>(rec, 48));
    d.SetRotz(Get<double>(rec, 56));
}

std::vector<BaseExtValue> ModalMasses(const CEigenMode& m) {
    // The position in this list is the position in the stored extension. TakeModalMasses depends
    // on there being exactly six, in this order.
    double masses[6];
    m.GetModalMass(masses);
    return {masses[0], masses[1], masses[2], masses[3], masses[4], masses[5]};
}

void TakeModalMasses(const std::vector<BaseExtValue>& ext, CEigenMode& m) {
    // Any other count, such as the empty list from a base that stored no extension, leaves the
    // mode's masses as its constructor or caller set them. Partial lists are not mixed in.
    if (ext.size() != 6) return;
    double masses[6];
    for (size_t i = 0; i < 6; ++i) masses[i] = ExtReal(ext, i, 0.0);
    m.SetModalMass(masses);
}

void FillMass(const CMass& m, MassStruct& rec) {
    // GetMassData also hands out the element number, which is dropped here: the element is a key
    // of the record and the transfer sets it from its own parameter.
    int element = 0, type = 0, direction = 0;
    double v1 = 0.0, v2 = 0.0;
    m.GetMassData(&element, &type, &direction, &v1, &v2);
    Put<int32_t>(&rec, 12, type);
    Put<int32_t>(&rec, 16, direction);
    Put<double>(&rec, 24, v1);
    Put<double>(&rec, 32, v2);
}

void TakeMass(const MassStruct& rec, CMass& m) {
    // The element number is not among these fields. RetrieveMassList sets it on the new mass from
    // the element it was asked for.
    m.SetType(Get<int32_t>(&rec, 12));
    m.SetDirection(Get<int32_t>(&rec, 16));
    m.SetMassValues(Get<double>(&rec, 24), Get<double>(&rec, 32));
}

std::vector<BaseExtValue> FillAxial(const CAxial& a, AxialStruct& rec) {
    Put<int32_t>(&rec, 12, a.GetType());
    Put<double>(&rec, 16, a.GetAxialValue());
    Put<int32_t>(&rec, 40, a.GetLoadcaseNo());
    Put<double>(&rec, 48, a.GetLoadcaseFac());
    // The two moments go to the extension in the order ML, MN; TakeAxial picks them up by index 0
    // and 1.
    return {a.GetMLValue(), a.GetMNValue()};
}

void TakeAxial(const AxialStruct& rec, const std::vector<BaseExtValue>& ext, CAxial& a) {
    // The owner is taken from the key, so an axial force read back always carries the element it
    // was stored under, whatever the object held before.
    a.SetElementNo(rec.key2);
    a.SetType(Get<int32_t>(&rec, 12));
    a.SetAxialValue(Get<double>(&rec, 16));
    a.SetLoadcaseNo(Get<int32_t>(&rec, 40));
    a.SetLoadcaseFac(Get<double>(&rec, 48));
    // When the base stored no extension, each moment falls back to the value the object already
    // has, so the setter changes nothing.
    a.SetMLValue(ExtReal(ext, 0, a.GetMLValue()));
    a.SetMNValue(ExtReal(ext, 1, a.GetMNValue()));
}

void FillWindArea(const CWindArea& a, WindAreaStruct& rec) {
    // Column c of the first row goes to 24 + 8c and of the second to 72 + 8c. Column 3, for
    // example, stands at 48 and 96. The first row ends at byte 63, which leaves 64 to 71 unused
    // between the rows.
    double rows[2][5];
    a.GetAllAreas(rows);
    Put<int32_t>(&rec, 12, a.GetType());
    for (int c = 0; c < 5; ++c) {
        Put<double>(&rec, 24 + 8 * c, rows[0][c]);
        Put<double>(&rec, 72 + 8 * c, rows[1][c]);
    }
}

void TakeWindArea(const WindAreaStruct& rec, CWindArea& a) {
    double rows[2][5];
    for (int c = 0; c < 5; ++c) {
        rows[0][c] = Get<double>(&rec, 24 + 8 * c);
        rows[1][c] = Get<double>(&rec, 72 + 8 * c);
    }
    a.SetType(Get<int32_t>(&rec, 12));
    a.SetAllAreas(rows);
}

std::vector<BaseExtValue> FillDynLoad(const CDynLoad& d, DynLoadStruct& rec) {
    // Both getters write the mode range and the damping into the same variables, because the
    // record has one place for each. The earthquake call comes second, so its values for these
    // three are the ones stored.
    int first = 0, last = 0;
    double speed = 0, direction = 0, roughness = 0, damping = 0, groundLevel = 0;
    double acc = 0, sx = 0, sy = 0, sz = 0;
    d.GetWindData(&first, &last, &speed, &direction, &roughness, &damping, &groundLevel);
    d.GetEarthQuakeData(&first, &last, &acc, &sx, &sy, &sz, &damping);
    Put<int32_t>(&rec, 12, d.GetType());
    Put<int32_t>(&rec, 16, first);
    Put<int32_t>(&rec, 20, last);
    Put<double>(&rec, 24, speed);
    Put<double>(&rec, 32, direction);
    Put<double>(&rec, 40, roughness);
    Put<int32_t>(&rec, 48, d.GetWindSpectraNo());
    Put<double>(&rec, 56, acc);
    Put<double>(&rec, 64, sx);
    Put<double>(&rec, 72, sy);
    Put<double>(&rec, 80, sz);
    Put<int32_t>(&rec, 88, d.GetEarthquakeSpectraNo());
    Put<double>(&rec, 96, damping);
    // The ground level goes only into the extension. TakeDynLoad expects it as the first and sole
    // entry.
    return {groundLevel};
}

void TakeDynLoad(const DynLoadStruct& rec, const std::vector<BaseExtValue>& ext, CDynLoad& d) {
    // The mode range and the damping are stored once and handed to both the wind and the
    // earthquake data, so after a read the two sides agree on them.
    const int first = Get<int32_t>(&rec, 16), last = Get<int32_t>(&rec, 20);
    // The acceleration is read ahead because it serves twice: as the earthquake value, and as the
    // stand-by for the ground level. Without an extension, 10.0 at byte 56 becomes both the ground
    // level and the ground acceleration.
    const double acc = Get<double>(&rec, 56), damping = Get<double>(&rec, 96);
    d.SetType(Get<int32_t>(&rec, 12));
    d.SetWindSpectraNo(Get<int32_t>(&rec, 48));
    d.SetEarthquakeSpectraNo(Get<int32_t>(&rec, 88));
    // A base without the extension holds the ground level where the acceleration went.
    d.SetWindData(first, last, Get<double>(&rec, 24), Get<double>(&rec, 32), Get<double>(&rec, 40), damping,
                  ExtReal(ext, 0, acc));
    d.SetEarthQuakeData(first, last, acc, Get<double>(&rec, 64), Get<double>(&rec, 72), Get<double>(&rec, 80), damping);
}

void FillModelElemRes(const CModelElemRes& r, ModelElemResStruct& rec) {
    // From 16 to 72 the values follow each other without a gap: axial force, two buckling lengths,
    // four properties and the modulus. The reader checks them as one run of eight. Bytes 80 to 87
    // stay zero, and the lateral lengths begin at 88.
    double b[2], p[4], lb[2];
    r.GetBucklingLengths(&b[0], &b[1]);
    r.GetElementProperties(&p[0], &p[1], &p[2], &p[3]);
    r.GetLateralBucklingLengths(&lb[0], &lb[1]);
    Put<double>(&rec, 16, r.GetAxialForce());
    Put<double>(&rec, 24, b[0]);
    Put<double>(&rec, 32, b[1]);
    for (int i = 0; i < 4; ++i) Put<double>(&rec, 40 + 8 * i, p[i]);
    Put<double>(&rec, 72, r.GetYoungsModulus());
    Put<double>(&rec, 88, lb[0]);
    Put<double>(&rec, 96, lb[1]);
}

// The element number is the record's last key and is not set here; RetrieveModelElemResList sets
// it on the new object before calling this.
void TakeModelElemRes(const ModelElemResStruct& rec, CModelElemRes& r) {
    r.SetAxialForce(Get<double>(&rec, 16));
    r.SetBucklingLengths(Get<double>(&rec, 24), Get<double>(&rec, 32));
    r.SetElementProperties(Get<double>(&rec, 40), Get<double>(&rec, 48), Get<double>(&rec, 56), Get<double>(&rec, 64));
    r.SetYoungsModulus(Get<double>(&rec, 72));
    r.SetLateralBucklingLengths(Get<double>(&rec, 88), Get<double>(&rec, 96));
}

void FillWindSpectra(const CWindSpectra& w, WindSpectraStruct& rec) {
    // The six values fill 88 to 135 and the two coherences follow at 136 and 144. Together with
    // the height at 80 they make nine doubles in a row, which the reader checks in one go.
    double v[6];
    w.GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    Put<int32_t>(&rec, 8, w.GetType());
    PutText(&rec, 12, kNameField, w.GetName());
    Put<double>(&rec, 80, w.GetRefHeight());
    PutSix(&rec, 88, v);
    Put<double>(&rec, 136, w.GetHorCoherence());
    Put<double>(&rec, 144, w.GetVerCoherence());
    Put<int32_t>(&rec, 232, w.GetIntermedRes());
    Put<int32_t>(&rec, 236, w.GetAeroInclude());
}

void FillQuake(const CEarthquakeSpectra& e, EarthquakeSpectraStruct& rec) {
    Put<int32_t>(&rec, 8, e.GetType());
    PutText(&rec, 12, kNameField, e.GetName());
    Put<double>(&rec, 80, e.GetNormalization());
    Put<double>(&rec, 88, e.GetDampening());
    // The method is an integer in the object but a double in the record. The reader bounds it by
    // INT_MAX and truncates it back, so a whole number returns unchanged.
    Put<double>(&rec, 96, static_cast<double>(e.GetDampCorrMethod()));
    for (int i = 0; i < 4; ++i) Put<double>(&rec, 104 + 8 * i, e.GetCodeData(i));
    // A table takes 20 points of two doubles, that is 320 bytes, which is the step between the
    // tables. Table 1, point 3, second value lies at 160 + 320 + 48 + 8 = 536. The third table
    // ends at 1120, the length of the record, so another point count would not fit this layout.
    double a[3][CEarthquakeSpectra::kPointCount][2];
    e.GetPointArray(a[0], a[1], a[2]);
    for (int t = 0; t < 3; ++t)
        for (int p = 0; p < CEarthquakeSpectra::kPointCount; ++p)
            for (int k = 0; k < 2; ++k) Put<double>(&rec, 160 + 320 * t + 16 * p + 8 * k, a[t][p][k]);
}

void FillFactor(const CLoadfact& f, CreepLoadFactStruct& rec) {
    // Code comes before number in the record, while the CLoadfact constructor used on reading
    // takes the number first. RetrieveCreepLoadFactList swaps them accordingly.
    Put<int32_t>(&rec, 12, f.GetCode());
    Put<int32_t>(&rec, 16, f.GetNo());
    Put<double>(&rec, 24, f.GetFact());
}

std::vector<BaseExtValue> FillTendon(const CTendon& t, TendonStruct& rec) {
    Put<int32_t>(&rec, 8, t.GetType());
    PutText(&rec, 12, kNameField, t.GetName());
    Put<int32_t>(&rec, 76, t.GetGeomType());
    Put<int32_t>(&rec, 80, t.GetRefLineNo());
    Put<int32_t>(&rec, 84, t.GetRelativeType());
    Put<int32_t>(&rec, 88, t.GetRelPointNo());
    Put<int32_t>(&rec, 108, t.GetMatParNo());
    Put<int32_t>(&rec, 112, t.GetDesParNo());
    Put<int32_t>(&rec, 116, t.GetLossParNo());
    Put<double>(&rec, 120, t.GetArea());
    Put<double>(&rec, 128, t.GetDuctDiameter());
    Put<double>(&rec, 160, t.GetSpaceLDir());
    Put<double>(&rec, 168, t.GetSpaceNDir());
    Put<int32_t>(&rec, 176, t.GetNoOfTendons());
    Put<int32_t>(&rec, 180, t.GetConnectTendon());
    Put<double>(&rec, 184, t.GetLOffset());
    Put<double>(&rec, 192, t.GetNOffset());
    // The two stress lists stand back to back, ten doubles from 200 and ten from 280, so that the
    // reader can check all twenty in one run starting at 200.
    double a[10], b[10];
    t.GetStressParam(a, b);
    for (int i = 0; i < 10; ++i) {
        Put<double>(&rec, 200 + 8 * i, a[i]);
        Put<double>(&rec, 280 + 8 * i, b[i]);
    }
    // The flag is stored as a double, so the reader compares it with 1.0 within kExternalTolerance
    // rather than testing for equality.
    Put<double>(&rec, 600, t.GetExternal() ? 1.0 : 0.0);
    return {t.GetGroutStrength()};
}

void FillTendonLoss(const CTendon& t, TendonLossStruct& rec) {
    // The object's order differs from the record's: the wedge is third in the array but is written
    // after creep and shrinkage. It goes to three places, so a wedge of 5.0 stands at 112, 120 and
    // 208; TendonLossInBase reads it back from 112.
    const std::array<double, 8> p = t.GetLossParam();  // friction, wobble, wedge, creep, shrinkage, S0, S1, T1
    PutText(&rec, 8, kNameField, t.GetName());
    Put<double>(&rec, 72, p[0]);
    Put<double>(&rec, 80, p[1]);
    Put<double>(&rec, 88, p[3]);
    Put<double>(&rec, 96, p[4]);
    Put<double>(&rec, 112, p[2]);
    Put<double>(&rec, 120, p[2]);
    Put<double>(&rec, 128, p[5]);
    Put<double>(&rec, 136, p[6]);
    Put<double>(&rec, 176, p[7]);
    Put<double>(&rec, 208, p[2]);
}

// Direction and position are keys and are set by TendonGeomInBase, not here. The two stations and
// three values fill 32 to 71 without a gap, which the reader uses to check five doubles at once;
// the length stands apart at 128.
void FillTendonGeom(const CTendonGeom& g, TendonGeomStruct& rec) {
    int from = 0, to = 0, step = 0;
    double fromSt = 0.0, toSt = 0.0, a = 0.0, b = 0.0, c = 0.0;
    g.GetElements(&from, &to, &step, &fromSt, &toSt);
    g.GetValues(&a, &b, &c);
    Put<int32_t>(&rec, 16, g.GetType());
    Put<int32_t>(&rec, 20, from);
    Put<int32_t>(&rec, 24, to);
    Put<int32_t>(&rec, 28, step);
    Put<double>(&rec, 32, fromSt);
    Put<double>(&rec, 40, toSt);
    Put<double>(&rec, 48, a);
    Put<double>(&rec, 56, b);
    Put<double>(&rec, 64, c);
    Put<double>(&rec, 128, g.GetLength());
}

// Used by the kinds whose fields are filled by the list readers alone. For them a single get tells
// whether the record exists and leaves the object untouched.
const auto kNoTake = [](auto&) {};

}  // namespace

// --- The transfers

int CVexaBase::EigenModeInBase(int openFlag, int op, int structureNo, int modelNo, CEigenMode* mode) {
    // Without an object, or with the base closed and no request to open it, the answer is 0 before
    // anything is touched, and no message is set here. The transfers and list readers that follow
    // start with the same guard.
    if (!mode || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // The record is zeroed before its keys are set, so the bytes that no field covers reach
        // the base as zeros and not as chance memory.
        EigenModeStruct rec{};
        rec.structure = structureNo;
        rec.key2 = modelNo;
        // The mode number becomes a key only for the operations TakesLastKey accepts; for the
        // others it stays 0. The caller has to set the number on the mode before such an
        // operation.
        if (TakesLastKey(op)) rec.key4 = mode->GetEigenModeNo();
        return Move(
            q, &CqStructure::QuObjEigenMode, op, 2, rec,
            [&](EigenModeStruct& r) {
                Put<int32_t>(&r, 12, mode->GetType());
                Put<double>(&r, 16, mode->GetEigenFreq());
                Put<int32_t>(&r, 24, mode->GetCalcStatus());
                return ModalMasses(*mode);
            },
            [&](EigenModeStruct& r) {
                // The extension belongs to the record just found, so it is read before any other
                // database call. Its masses are taken only if there are six of them.
                std::vector<BaseExtValue> ext;
                ReadBaseExtension(q, EigenModeStruct::kType, ext);
                mode->SetEigenModeNo(r.key4);
                mode->SetType(Get<int32_t>(&r, 12));
                mode->SetEigenFreq(Get<double>(&r, 16));
                mode->SetCalcStatus(Get<int32_t>(&r, 24));
                TakeModalMasses(ext, *mode);
            });
    });
}

int CVexaBase::BucklingModeInBase(int openFlag, int op, int structureNo, int modelNo, CBucklingMode* mode) {
    if (!mode || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        BucklingModeStruct rec{};
        rec.structure = structureNo;
        rec.key2 = modelNo;
        if (TakesLastKey(op)) rec.key4 = mode->GetModeNo();
        return Move(
            q, &CqStructure::QuObjBucklingMode, op, 2, rec,
            [&](BucklingModeStruct& r) {
                Put<int32_t>(&r, 12, mode->GetType());
                Put<double>(&r, 16, mode->GetEigenVal());
                // The status of a buckling mode stands at 28, that of an eigenmode at 24. The two
                // layouts look alike but cannot share one fill.
                Put<int32_t>(&r, 28, mode->GetCalcStatus());
                return std::vector<BaseExtValue>{};
            },
            [&](BucklingModeStruct& r) {
                mode->SetModeNo(r.key4);
                mode->SetType(Get<int32_t>(&r, 12));
                mode->SetEigenVal(Get<double>(&r, 16));
                mode->SetCalcStatus(Get<int32_t>(&r, 28));
            });
    });
}

namespace {

// Eigenmode and buckling-mode displacements have the same layout and differ only in the record
// type and the database call, so one template serves both. Three keys are held (structure, model,
// mode); the node is the last one.
template <class Rec>
int ModeDispl(CqStructure& q, QuObj<Rec> run, int op, int structureNo, int modelNo, int modeNo, int nodeNo,
              CDisplace& d) {
    Rec rec{};
    rec.structure = structureNo;
    rec.key2 = modelNo;
    rec.key4 = modeNo;
    // The node comes from the parameter. A write does not look at the node number inside the
    // displacement, whereas a get sets that number from the key it found.
    if (TakesLastKey(op)) rec.key5 = nodeNo;
    return Move(
        q, run, op, 3, rec,
        [&](Rec& r) {
            FillDispl(d, &r);
            return std::vector<BaseExtValue>{};
        },
        [&](Rec& r) { TakeDispl(&r, r.key5, d); });
}

}  // namespace

// Mode displacements are records of their own with their own calls. WriteModelParts removes and
// writes the modes alone and does not go through here.
int CVexaBase::EigenModeDisplInBase(int openFlag, int op, int structureNo, int modelNo, int modeNo, int nodeNo,
                                    CDisplace* displ) {
    if (!displ || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return ModeDispl(q, &CqStructure::QuObjEigenModeDispl, op, structureNo, modelNo, modeNo, nodeNo, *displ);
    });
}

int CVexaBase::BucklingModeDisplInBase(int openFlag, int op, int structureNo, int modelNo, int modeNo, int nodeNo,
                                       CDisplace* displ) {
    if (!displ || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return ModeDispl(q, &CqStructure::QuObjBucklingModeDispl, op, structureNo, modelNo, modeNo, nodeNo, *displ);
    });
}

int CVexaBase::MassInBase(int openFlag, int op, int structureNo, int elementNo, int massNo, CMass* mass) {
    if (!mass || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        MassStruct rec{};
        rec.structure = structureNo;
        rec.key2 = elementNo;
        if (TakesLastKey(op)) rec.key4 = massNo;
        return Move(
            q, &CqStructure::QuObjMass, op, 2, rec,
            [&](MassStruct& r) {
                // A write also changes the object: the mass takes the number of the element it is
                // stored under, so that object and key agree afterwards.
                mass->SetElementNo(elementNo);
                FillMass(*mass, r);
                return std::vector<BaseExtValue>{};
            },
            [&](MassStruct& r) { TakeMass(r, *mass); });
    });
}

int CVexaBase::AxialInBase(int openFlag, int op, int structureNo, int elementNo, int axialNo, CAxial* axial) {
    if (!axial || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        AxialStruct rec{};
        rec.structure = structureNo;
        // On a write the axial force's own element number is the key and the parameter is not
        // used. The object therefore has to carry its owner's number beforehand; otherwise the
        // record ends up under another element than the one whose old records were removed.
        rec.key2 = IsWrite(op) ? axial->GetElementNo() : elementNo;
        if (TakesLastKey(op)) rec.key4 = axialNo;
        return Move(
            q, &CqStructure::QuObjAxial, op, 2, rec, [&](AxialStruct& r) { return FillAxial(*axial, r); },
            [&](AxialStruct& r) {
                std::vector<BaseExtValue> ext;
                ReadBaseExtension(q, AxialStruct::kType, ext);
                TakeAxial(r, ext, *axial);
            });
    });
}

int CVexaBase::WindAreaInBase(int openFlag, int op, int structureNo, int elementNo, int areaNo, CWindArea* area) {
    if (!area || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        WindAreaStruct rec{};
        rec.structure = structureNo;
        rec.key2 = elementNo;
        if (TakesLastKey(op)) rec.key4 = areaNo;
        // The area's number lies only in the key. On a get the object receives its type and two
        // rows, but neither the element nor its position.
        return Move(
            q, &CqStructure::QuObjWindArea, op, 2, rec,
            [&](WindAreaStruct& r) {
                FillWindArea(*area, r);
                return std::vector<BaseExtValue>{};
            },
            [&](WindAreaStruct& r) { TakeWindArea(r, *area); });
    });
}

int CVexaBase::DynLoadInBase(int openFlag, int op, int structureNo, int loadcaseNo, CDynLoad* dynLoad) {
    if (!dynLoad || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DynLoadStruct rec{};
        rec.structure = structureNo;
        rec.key2 = loadcaseNo;
        // A load case has one dynamic load: its number is always 1.
        if (TakesLastKey(op)) rec.key4 = 1;
        return Move(
            q, &CqStructure::QuObjDynLoad, op, 2, rec, [&](DynLoadStruct& r) { return FillDynLoad(*dynLoad, r); },
            [&](DynLoadStruct& r) {
                std::vector<BaseExtValue> ext;
                ReadBaseExtension(q, DynLoadStruct::kType, ext);
                TakeDynLoad(r, ext, *dynLoad);
            });
    });
}

int CVexaBase::ModelElemResInBase(int openFlag, int op, int structureNo, int modelNo, CModelElemRes* result) {
    if (!result || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        ModelElemResStruct rec{};
        rec.structure = structureNo;
        rec.key2 = modelNo;
        // The element is taken from the result object. For a get the caller sets the wanted
        // element number on it first; the take fills the values and leaves that number alone.
        if (TakesLastKey(op)) rec.key4 = result->GetElementNo();
        return Move(
            q, &CqStructure::QuObjModelElemRes, op, 2, rec,
            [&](ModelElemResStruct& r) {
                FillModelElemRes(*result, r);
                return std::vector<BaseExtValue>{};
            },
            [&](ModelElemResStruct& r) { TakeModelElemRes(r, *result); });
    });
}

int CVexaBase::NodeAccelInBase(int openFlag, int op, int structureNo, int nodeNo, int code, int loadcombNo,
                               CNodeAccel* accel) {
    if (!accel || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        NodeAccelStruct rec{};
        rec.structure = structureNo;
        rec.key2 = nodeNo;
        // Code and load combination are both part of the key, so one node can hold several
        // accelerations. Stepping keeps structure, node and code fixed and moves over the
        // combinations.
        rec.key4 = code;
        if (TakesLastKey(op)) rec.key5 = loadcombNo;
        return Move(
            q, &CqStructure::QuObjNodeAccel, op, 3, rec,
            [&](NodeAccelStruct& r) {
                const double v[6] = {accel->GetAccUx(),   accel->GetAccUy(),   accel->GetAccUz(),
                                     accel->GetAccRotx(), accel->GetAccRoty(), accel->GetAccRotz()};
                PutSix(&r, 16, v);
                return std::vector<BaseExtValue>{};
            },
            [&](NodeAccelStruct& r) {
                // A get copies the three identifying keys into the object as well, so a blank
                // object comes back complete.
                accel->SetNodeNo(r.key2);
                accel->SetCode(r.key4);
                accel->SetLoadComb(r.key5);
                accel->SetAccUx(Get<double>(&r, 16));
                accel->SetAccUy(Get<double>(&r, 24));
                accel->SetAccUz(Get<double>(&r, 32));
                accel->SetAccRotx(Get<double>(&r, 40));
                accel->SetAccRoty(Get<double>(&r, 48));
                accel->SetAccRotz(Get<double>(&r, 56));
            });
    });
}

int CVexaBase::LoadcaseModeResInBase(int openFlag, int op, int structureNo, int loadcaseNo, int modelNo,
                                     CModeRes* result) {
    if (!result || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        LoadcaseModeResStruct rec{};
        rec.structure = structureNo;
        rec.key2 = loadcaseNo;
        rec.key4 = modelNo;
        if (TakesLastKey(op)) rec.key5 = result->GetEigenModeNo();
        return Move(
            q, &CqStructure::QuObjLoadcaseModeRes, op, 3, rec,
            [&](LoadcaseModeResStruct& r) {
                // The values start at 24 and there are fifteen of them, so the last one stands at
                // 24 + 8 * 14 = 136 and ends at 144, the record's length. A larger count would
                // write past the record.
                double v[CModeRes::kValueCount];
                result->GetModeRes(v);
                Put<int32_t>(&r, 16, result->GetResType());
                for (int i = 0; i < CModeRes::kValueCount; ++i) Put<double>(&r, 24 + 8 * i, v[i]);
                return std::vector<BaseExtValue>{};
            },
            [&](LoadcaseModeResStruct& r) {
                double v[CModeRes::kValueCount];
                for (int i = 0; i < CModeRes::kValueCount; ++i) v[i] = Get<double>(&r, 24 + 8 * i);
                result->SetResType(Get<int32_t>(&r, 16));
                result->SetModeRes(v);
            });
    });
}

int CVexaBase::WindSpectraInBase(int openFlag, int op, int structureNo, CWindSpectra* spectra) {
    if (!spectra || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        WindSpectraStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = spectra->GetNo();
        return Move(
            q, &CqStructure::QuObjWindSpectra, op, 1, rec,
            [&](WindSpectraStruct& r) {
                FillWindSpectra(*spectra, r);
                return std::vector<BaseExtValue>{};
            },
            kNoTake);
    });
}

int CVexaBase::EarthquakeSpectraInBase(int openFlag, int op, int structureNo, CEarthquakeSpectra* spectra) {
    if (!spectra || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        EarthquakeSpectraStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = spectra->GetNo();
        return Move(
            q, &CqStructure::QuObjEarthquakeSpectra, op, 1, rec,
            [&](EarthquakeSpectraStruct& r) {
                FillQuake(*spectra, r);
                return std::vector<BaseExtValue>{};
            },
            kNoTake);
    });
}

int CVexaBase::CreepCombFactInBase(int openFlag, int op, int structureNo, int creepCombNo, int factorNo,
                                   CLoadfact* factor) {
    if (!factor || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        CreepLoadFactStruct rec{};
        rec.structure = structureNo;
        rec.key2 = creepCombNo;
        // The factor's place in its combination is its key, counted from 1 by CreepCombInBase.
        // CLoadfact has no position of its own that is stored.
        if (TakesLastKey(op)) rec.key4 = factorNo;
        return Move(
            q, &CqStructure::QuObjCreepLoadFact, op, 2, rec,
            [&](CreepLoadFactStruct& r) {
                FillFactor(*factor, r);
                return std::vector<BaseExtValue>{};
            },
            kNoTake);
    });
}

int CVexaBase::CreepCombInBase(int openFlag, int op, int structureNo, CCreepComb* comb) {
    if (!comb || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        CreepCombStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = comb->GetCreepCombNo();
        // The number is read from the object for every operation, while the record's key is set
        // only for those that name one record. The factors before and after the move need it in
        // either case.
        const int no = comb->GetCreepCombNo();
        // The old factors go first, because the write loop replaces only the positions it reaches.
        // If five factors were stored and three remain, positions 4 and 5 would otherwise come
        // back on the next read.
        if (IsWrite(op))
            RemoveChildren(q, &CqStructure::QuObjCreepLoadFact, 2, [&](CreepLoadFactStruct& r) {
                r.structure = structureNo;
                r.key2 = no;
            });
        const int done = Move(
            q, &CqStructure::QuObjCreepComb, op, 1, rec,
            [&](CreepCombStruct& r) {
                PutText(&r, 8, kNameField, comb->GetName());
                return std::vector<BaseExtValue>{};
            },
            [&](CreepCombStruct& r) {
                // The name is put into a local string and then set. This get fills the combination
                // itself, unlike the spectrum and tendon transfers, where a get does not fill the
                // object.
                std::string name;
                base_record::GetText(&r, 8, kNameField, name);
                comb->SetName(name);
            });
        // If the combination's own record was not written or not found, its factors are neither
        // written nor read.
        if (!done) return 0;
        if (IsWrite(op)) {
            // Positions count from 1 in list order. The nested calls pass 0 as open flag, because
            // they run inside a Transfer that already has the base at hand.
            int position = 0;
            for (const auto& f : *comb->GetLoadfactList())
                if (!CreepCombFactInBase(0, op, structureNo, no, ++position, f.get())) return 0;
        } else if (op == Op::kGet) {
            // The factors are appended to the list the combination already has. Hand in a
            // combination with an empty list, or its old factors stand before the stored ones.
            if (!RetrieveCreepLoadFactList(0, structureNo, no, comb->GetLoadfactList())) return 0;
        }
        return 1;
    });
}

int CVexaBase::TendonLossInBase(int openFlag, int op, int structureNo, CTendon* tendon) {
    if (!tendon || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        TendonLossStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = tendon->GetNo();
        return Move(
            q, &CqStructure::QuObjTendonLoss, op, 1, rec,
            [&](TendonLossStruct& r) {
                FillTendonLoss(*tendon, r);
                return std::vector<BaseExtValue>{};
            },
            [&](TendonLossStruct& r) {
                // The order here is the parameter order of SetLossParam: friction, wobble, wedge,
                // creep, shrinkage, then the three stresses. That is why 112 is read between 80
                // and 88; it must stay the mirror of FillTendonLoss.
                tendon->SetLossParam(Get<double>(&r, 72), Get<double>(&r, 80), Get<double>(&r, 112),
                                     Get<double>(&r, 88), Get<double>(&r, 96), Get<double>(&r, 128),
                                     Get<double>(&r, 136), Get<double>(&r, 176));
            });
    });
}

int CVexaBase::TendonGeomInBase(int openFlag, int op, int structureNo, int tendonNo, int geomNo, CTendonGeom* geom) {
    if (!geom || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        TendonGeomStruct rec{};
        rec.structure = structureNo;
        rec.key2 = tendonNo;
        // The direction comes from the row itself and is one of the three fixed keys, so the
        // object must know its direction for every operation, stepping included.
        rec.key4 = geom->GetDir();
        if (TakesLastKey(op)) rec.key5 = geomNo;
        return Move(
            q, &CqStructure::QuObjTendonGeom, op, 3, rec,
            [&](TendonGeomStruct& r) {
                FillTendonGeom(*geom, r);
                return std::vector<BaseExtValue>{};
            },
            kNoTake);
    });
}

int CVexaBase::TendonInBase(int openFlag, int op, int structureNo, CTendon* tendon) {
    if (!tendon || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        TendonStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = tendon->GetNo();
        // The number is kept for the rows, which need it as owner key even when the operation does
        // not set it on the tendon's record.
        const int no = tendon->GetNo();
        // Holding structure and tendon but not the direction removes the L and the N rows in one
        // pass. This has to happen before the new rows are written, since the two lists share one
        // run of positions.
        if (IsWrite(op))
            RemoveChildren(q, &CqStructure::QuObjTendonGeom, 2, [&](TendonGeomStruct& r) {
                r.structure = structureNo;
                r.key2 = no;
            });
        const int done = Move(
            q, &CqStructure::QuObjTendon, op, 1, rec, [&](TendonStruct& r) { return FillTendon(*tendon, r); }, kNoTake);
        if (op == Op::kDelete) {
            // The loss record depends on the tendon alone: it goes with it.
            TendonLossInBase(0, Op::kDelete, structureNo, tendon);
            // The answer tells whether the tendon's own record was deleted; the result of deleting
            // the loss record does not enter into it.
            return done;
        }
        // A get or a step ends here. Only a write whose tendon record succeeded goes on to the
        // loss record and the rows.
        if (!done || !IsWrite(op)) return done;
        // The loss record has no number set of its own beyond the tendon's, so writing it again
        // replaces the old one. Move picks new or replace by itself, whichever write code the
        // tendon came with.
        if (!TendonLossInBase(0, Op::kWrite, structureNo, tendon)) return 0;
        // One counter runs through both lists. Two L rows and three N rows get positions 1, 2 and
        // 3, 4, 5, not 1, 2 and 1, 2, 3. The first row that fails ends the write, and what was
        // written before it stays.
        int position = 0;
        for (const auto* rows : {tendon->GetL_GeomList(), tendon->GetN_GeomList()})
            for (const auto& g : *rows)
                if (!TendonGeomInBase(0, op, structureNo, no, ++position, g.get())) return 0;
        return 1;
    });
}

// --- The list readers

namespace {

// Gives the key setter for records scanned by structure alone. The number is captured by value,
// because the returned lambda outlives this call.
template <class Rec> auto FixKeys(int structureNo) {
    return [=](Rec& r) { r.structure = structureNo; };
}

// The same for records under a second owner such as an element, model or tendon, for scans that
// hold two keys.
template <class Rec> auto FixKeys(int structureNo, int second) {
    return [=](Rec& r) {
        r.structure = structureNo;
        r.key2 = second;
    };
}

}  // namespace

int CVexaBase::RetrieveEigenModeList(int openFlag, int structureNo, int modelNo,
                                     std::vector<std::unique_ptr<CEigenMode>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjEigenMode, 2, FixKeys<EigenModeStruct>(structureNo, modelNo),
            [&](EigenModeStruct& r) {
                Sound ok;
                std::vector<BaseExtValue> ext;
                CheckRecord<EigenModeStruct>(q, ok, &ext);
                // The number is checked although it is a key, since a stored 0 or negative number
                // would give a mode that OwnedPartKeys refuses on the next write.
                ok.Int(r.key4, 1, INT_MAX, "mode number");
                ok.Real(Get<double>(&r, 16), "frequency");
                // The loop covers whatever values are there: none for a base without the
                // extension, which is accepted and leaves the masses unset.
                for (size_t i = 0; i < ext.size() && ok.Ok(); ++i) ok.Real(ExtReal(ext, i, 0.0), "modal mass");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("eigenmode %d of model %d", r.key4, modelNo), structureNo, ok.why),
                           false;
                // The object is made only after all checks have passed, so a refused record leaves
                // nothing half-filled in the list.
                auto m = std::make_unique<CEigenMode>(r.key4, modelNo);
                m->SetType(Get<int32_t>(&r, 12));
                m->SetEigenFreq(Get<double>(&r, 16));
                m->SetCalcStatus(Get<int32_t>(&r, 24));
                TakeModalMasses(ext, *m);
                list->push_back(std::move(m));
                return true;
            },
            [&] { return vx::Format("the eigenmodes of model %d of structure %d", modelNo, structureNo); });
    });
}

int CVexaBase::RetrieveBucklingModeList(int openFlag, int structureNo, int modelNo,
                                        std::vector<std::unique_ptr<CBucklingMode>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjBucklingMode, 2, FixKeys<BucklingModeStruct>(structureNo, modelNo),
            [&](BucklingModeStruct& r) {
                Sound ok;
                // Buckling modes pass null because they have no extension; the check is then one
                // of the record's length alone.
                CheckRecord<BucklingModeStruct>(q, ok, nullptr);
                ok.Int(r.key4, 1, INT_MAX, "mode number");
                ok.Real(Get<double>(&r, 16), "eigenvalue");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("buckling mode %d of model %d", r.key4, modelNo), structureNo,
                                  ok.why),
                           false;
                auto m = std::make_unique<CBucklingMode>(r.key4, modelNo);
                m->SetType(Get<int32_t>(&r, 12));
                m->SetEigenVal(Get<double>(&r, 16));
                m->SetCalcStatus(Get<int32_t>(&r, 28));
                list->push_back(std::move(m));
                return true;
            },
            [&] { return vx::Format("the buckling modes of model %d of structure %d", modelNo, structureNo); });
    });
}

namespace {

// Shared by both mode kinds. `kind` appears only in messages, so that a failure tells an eigenmode
// displacement from a buckling-mode one.
template <class Rec>
int ReadModeDispl(CVexaBase& base, CqStructure& q, QuObj<Rec> run, int structureNo, int modelNo, int modeNo,
                  const char* kind, std::vector<std::unique_ptr<CDisplace>>& list) {
    return Scan(
        base, q, run, 3,
        [&](Rec& r) {
            r.structure = structureNo;
            r.key2 = modelNo;
            r.key4 = modeNo;
        },
        [&](Rec& r) {
            Sound ok;
            CheckRecord<Rec>(q, ok, nullptr);
            Reals(ok, &r, 16, 6, "displacement");
            if (!ok.Ok())
                return Refuse(base,
                              vx::Format("the %s displacement of node %d, mode %d of model %d", kind, r.key5, modeNo,
                                         modelNo),
                              structureNo, ok.why),
                       false;
            auto d = std::make_unique<CDisplace>();
            // The last key is the node the displacement belongs to. It is handed over separately,
            // since the values do not contain it.
            TakeDispl(&r, r.key5, *d);
            list.push_back(std::move(d));
            return true;
        },
        [&] { return vx::Format("the %s displacements of model %d of structure %d", kind, modelNo, structureNo); });
}

}  // namespace

int CVexaBase::RetrieveEigenModeDisplList(int openFlag, int structureNo, int modelNo, int modeNo,
                                          std::vector<std::unique_ptr<CDisplace>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return ReadModeDispl(*this, q, &CqStructure::QuObjEigenModeDispl, structureNo, modelNo, modeNo, "eigenmode",
                             *list);
    });
}

int CVexaBase::RetrieveBucklingModeDisplList(int openFlag, int structureNo, int modelNo, int modeNo,
                                             std::vector<std::unique_ptr<CDisplace>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return ReadModeDispl(*this, q, &CqStructure::QuObjBucklingModeDispl, structureNo, modelNo, modeNo,
                             "buckling-mode", *list);
    });
}

int CVexaBase::RetrieveMassList(int openFlag, int structureNo, int elementNo,
                                std::vector<std::unique_ptr<CMass>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjMass, 2, FixKeys<MassStruct>(structureNo, elementNo),
            [&](MassStruct& r) {
                Sound ok;
                CheckRecord<MassStruct>(q, ok, nullptr);
                // Type and direction are taken as they are; only the two masses are tested, as
                // only reals can hold a value that is not a finite number.
                Reals(ok, &r, 24, 2, "mass value");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("mass %d of element %d", r.key4, elementNo), structureNo, ok.why),
                           false;
                auto m = std::make_unique<CMass>();
                m->SetElementNo(elementNo);
                TakeMass(r, *m);
                list->push_back(std::move(m));
                return true;
            },
            [&] { return vx::Format("the masses of element %d of structure %d", elementNo, structureNo); });
    });
}

int CVexaBase::RetrieveAxialList(int openFlag, int structureNo, int elementNo,
                                 std::vector<std::unique_ptr<CAxial>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjAxial, 2, FixKeys<AxialStruct>(structureNo, elementNo),
            [&](AxialStruct& r) {
                Sound ok;
                std::vector<BaseExtValue> ext;
                CheckRecord<AxialStruct>(q, ok, &ext);
                ok.Real(Get<double>(&r, 16), "axial value");
                ok.Real(Get<double>(&r, 48), "load-case factor");
                // The extension's two entries are ML and MN. With no extension the loop does
                // nothing, and TakeAxial keeps the new object's own moments.
                for (size_t i = 0; i < ext.size() && ok.Ok(); ++i) ok.Real(ExtReal(ext, i, 0.0), "moment");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("axial force %d of element %d", r.key4, elementNo), structureNo,
                                  ok.why),
                           false;
                auto a = std::make_unique<CAxial>();
                TakeAxial(r, ext, *a);
                list->push_back(std::move(a));
                return true;
            },
            [&] { return vx::Format("the axial forces of element %d of structure %d", elementNo, structureNo); });
    });
}

int CVexaBase::RetrieveWindAreaList(int openFlag, int structureNo, int elementNo,
                                    std::vector<std::unique_ptr<CWindArea>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjWindArea, 2, FixKeys<WindAreaStruct>(structureNo, elementNo),
            [&](WindAreaStruct& r) {
                Sound ok;
                CheckRecord<WindAreaStruct>(q, ok, nullptr);
                // Two runs of five, because the rows are separated by unused bytes from 64 to 71;
                // a single run of ten would read the gap as a value and miss the last column.
                Reals(ok, &r, 24, 5, "area value");
                Reals(ok, &r, 72, 5, "area value");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("wind area %d of element %d", r.key4, elementNo), structureNo,
                                  ok.why),
                           false;
                auto a = std::make_unique<CWindArea>();
                TakeWindArea(r, *a);
                list->push_back(std::move(a));
                return true;
            },
            [&] { return vx::Format("the wind areas of element %d of structure %d", elementNo, structureNo); });
    });
}

int CVexaBase::RetrieveDynLoadList(int openFlag, int structureNo, int loadcaseNo,
                                   std::vector<std::unique_ptr<CDynLoad>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjDynLoad, 2, FixKeys<DynLoadStruct>(structureNo, loadcaseNo),
            [&](DynLoadStruct& r) {
                Sound ok;
                std::vector<BaseExtValue> ext;
                CheckRecord<DynLoadStruct>(q, ok, &ext);
                // The same two types that OwnedPartKeys allows before a write. Any other type
                // stops the reading of the load case instead of giving a load of unknown kind.
                ok.OneOf(Get<int32_t>(&r, 12), {kDynWind, kDynQuake}, "type");
                // The offsets are listed one by one because the integers at 48 and 88, the two
                // spectrum numbers, stand between the reals and must not be read as doubles.
                for (int off : {24, 32, 40, 56, 64, 72, 80, 96}) ok.Real(Get<double>(&r, off), "value");
                ok.Real(ExtReal(ext, 0, 0.0), "ground level");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("the dynamic load of load case %d", loadcaseNo), structureNo,
                                  ok.why),
                           false;
                auto d = std::make_unique<CDynLoad>();
                TakeDynLoad(r, ext, *d);
                list->push_back(std::move(d));
                return true;
            },
            [&] { return vx::Format("the dynamic load of load case %d of structure %d", loadcaseNo, structureNo); });
    });
}

int CVexaBase::RetrieveLoadcaseModeResList(int openFlag, int structureNo, int loadcaseNo,
                                           std::vector<std::unique_ptr<CModeRes>>* list, std::vector<int>* modelNos) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Only structure and load case are held, so the results of all models come back in one
        // list. The model is the next key and is not kept in the result object.
        return Scan(
            *this, q, &CqStructure::QuObjLoadcaseModeRes, 2, FixKeys<LoadcaseModeResStruct>(structureNo, loadcaseNo),
            [&](LoadcaseModeResStruct& r) {
                Sound ok;
                CheckRecord<LoadcaseModeResStruct>(q, ok, nullptr);
                ok.Int(r.key5, 1, INT_MAX, "mode number");
                Reals(ok, &r, 24, CModeRes::kValueCount, "result value");
                if (!ok.Ok())
                    return Refuse(*this,
                                  vx::Format("the modal result of mode %d, load case %d, model %d", r.key5, loadcaseNo,
                                             r.key4),
                                  structureNo, ok.why),
                           false;
                double v[CModeRes::kValueCount];
                for (int i = 0; i < CModeRes::kValueCount; ++i) v[i] = Get<double>(&r, 24 + 8 * i);
                auto m = std::make_unique<CModeRes>(r.key5, Get<int32_t>(&r, 16));
                m->SetModeRes(v);
                list->push_back(std::move(m));
                // `modelNos` runs parallel to the list: its entry n is the model of result n,
                // provided both were empty at the call. A caller that does not need the models
                // passes null.
                if (modelNos) modelNos->push_back(r.key4);
                return true;
            },
            [&] { return vx::Format("the modal results of load case %d of structure %d", loadcaseNo, structureNo); });
    });
}

int CVexaBase::RetrieveModelElemResList(int openFlag, int structureNo, int modelNo,
                                        std::vector<std::unique_ptr<CModelElemRes>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjModelElemRes, 2, FixKeys<ModelElemResStruct>(structureNo, modelNo),
            [&](ModelElemResStruct& r) {
                Sound ok;
                CheckRecord<ModelElemResStruct>(q, ok, nullptr);
                // Eight doubles from 16 to 72, then two from 88. The bytes at 80 belong to no
                // field and are left out of the check.
                Reals(ok, &r, 16, 8, "value");
                Reals(ok, &r, 88, 2, "lateral buckling length");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("the result of element %d in model %d", r.key4, modelNo),
                                  structureNo, ok.why),
                           false;
                auto m = std::make_unique<CModelElemRes>();
                m->SetElementNo(r.key4);
                TakeModelElemRes(r, *m);
                list->push_back(std::move(m));
                return true;
            },
            [&] { return vx::Format("the model-element results of model %d of structure %d", modelNo, structureNo); });
    });
}

int CVexaBase::RetrieveWindSpectraList(int openFlag, int structureNo, ObjList<CWindSpectra>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjWindSpectra, 1, FixKeys<WindSpectraStruct>(structureNo),
            [&](WindSpectraStruct& r) {
                Sound ok;
                std::string name;
                CheckRecord<WindSpectraStruct>(q, ok, nullptr);
                ok.Text(&r, 12, kNameField, name, "name");
                // The range check comes first and catches wild numbers; IsKnownType then sorts out
                // the numbers inside 0 to 101 that are no type. It is asked only while nothing has
                // failed, so the first reason is kept.
                ok.Int(Get<int32_t>(&r, 8), 0, 101, "type");
                if (ok.Ok() && !CWindSpectra::IsKnownType(Get<int32_t>(&r, 8)))
                    ok.why = vx::Format("its type %d is no wind spectrum type", Get<int32_t>(&r, 8));
                // One run covers reference height, six values and both coherences: 80 to 144 in
                // steps of 8 is nine doubles.
                Reals(ok, &r, 80, 9, "value");
                if (!ok.Ok()) return Refuse(*this, vx::Format("wind spectrum %d", r.key2), structureNo, ok.why), false;
                auto w = std::make_unique<CWindSpectra>();
                w->SetNo(r.key2);
                w->SetType(Get<int32_t>(&r, 8));
                w->SetName(name);
                w->SetValues(Get<double>(&r, 88), Get<double>(&r, 96), Get<double>(&r, 104), Get<double>(&r, 112),
                             Get<double>(&r, 120), Get<double>(&r, 128));
                w->SetRefHeight(Get<double>(&r, 80));
                w->SetHorCoherence(Get<double>(&r, 136));
                w->SetVerCoherence(Get<double>(&r, 144));
                w->SetIntermedRes(Get<int32_t>(&r, 232));
                w->SetAeroInclude(Get<int32_t>(&r, 236));
                list->AddTail(std::move(w));
                return true;
            },
            [&] { return vx::Format("the wind spectra of structure %d", structureNo); });
    });
}

int CVexaBase::RetrieveEarthquakeSpectraList(int openFlag, int structureNo, ObjList<CEarthquakeSpectra>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjEarthquakeSpectra, 1, FixKeys<EarthquakeSpectraStruct>(structureNo),
            [&](EarthquakeSpectraStruct& r) {
                Sound ok;
                std::string name;
                CheckRecord<EarthquakeSpectraStruct>(q, ok, nullptr);
                ok.Text(&r, 12, kNameField, name, "name");
                ok.Int(Get<int32_t>(&r, 8), 0, 3, "type");
                if (ok.Ok() && !CEarthquakeSpectra::IsKnownType(Get<int32_t>(&r, 8)))
                    ok.why = vx::Format("its type %d is no earthquake spectrum type", Get<int32_t>(&r, 8));
                // Seven doubles from 80 to 128: normalisation, dampening, correction method and
                // the four code values. The method, at 96, is included and gets a narrower check
                // next.
                Reals(ok, &r, 80, 7, "value");
                // The bound is needed because the value is cast to int further down, and in C++
                // casting a double outside the range of int is undefined.
                ok.Real(Get<double>(&r, 96), "damping-correction method", INT_MAX);
                // Three tables of twenty points with two values make 120 doubles, from 160 up to
                // the end of the record at 1120.
                Reals(ok, &r, 160, 3 * 2 * CEarthquakeSpectra::kPointCount, "point value");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("earthquake spectrum %d", r.key2), structureNo, ok.why), false;
                auto e = std::make_unique<CEarthquakeSpectra>();
                e->SetNo(r.key2);
                e->SetType(Get<int32_t>(&r, 8));
                e->SetName(name);
                e->SetNormalization(Get<double>(&r, 80));
                e->SetDampening(Get<double>(&r, 88));
                // Stored as a double: read truncated toward zero.
                e->SetDampCorrMethod(static_cast<int>(std::trunc(Get<double>(&r, 96))));
                for (int i = 0; i < 4; ++i) e->SetCodeData(i, Get<double>(&r, 104 + 8 * i));
                // Offsets follow the same formula as in FillQuake: 320 bytes per table, 16 per
                // point, 8 per value. Both places must change together.
                double a[3][CEarthquakeSpectra::kPointCount][2];
                for (int t = 0; t < 3; ++t)
                    for (int p = 0; p < CEarthquakeSpectra::kPointCount; ++p)
                        for (int k = 0; k < 2; ++k) a[t][p][k] = Get<double>(&r, 160 + 320 * t + 16 * p + 8 * k);
                e->SetPointArray(a[0], a[1], a[2]);
                list->AddTail(std::move(e));
                return true;
            },
            vx::Format("the earthquake spectra of structure %d", structureNo));
    });
}

int CVexaBase::RetrieveCreepLoadFactList(int openFlag, int structureNo, int creepCombNo,
                                         std::vector<std::unique_ptr<CLoadfact>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjCreepLoadFact, 2, FixKeys<CreepLoadFactStruct>(structureNo, creepCombNo),
            [&](CreepLoadFactStruct& r) {
                Sound ok;
                CheckRecord<CreepLoadFactStruct>(q, ok, nullptr);
                ok.Real(Get<double>(&r, 24), "factor");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("factor %d of creep combination %d", r.key4, creepCombNo),
                                  structureNo, ok.why),
                           false;
                // The constructor takes number, code and factor in that order, while the record
                // holds the code at 12 and the number at 16.
                list->push_back(
                    std::make_unique<CLoadfact>(Get<int32_t>(&r, 16), Get<int32_t>(&r, 12), Get<double>(&r, 24)));
                return true;
            },
            [&] {
                return vx::Format("the factors of creep combination %d of structure %d", creepCombNo, structureNo);
            });
    });
}

int CVexaBase::RetrieveCreepCombList(int openFlag, int structureNo, ObjList<CCreepComb>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjCreepComb, 1, FixKeys<CreepCombStruct>(structureNo),
            [&](CreepCombStruct& r) {
                Sound ok;
                std::string name;
                CheckRecord<CreepCombStruct>(q, ok, nullptr);
                ok.Text(&r, 8, kNameField, name, "name");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("creep combination %d", r.key2), structureNo, ok.why), false;
                auto c = std::make_unique<CCreepComb>(r.key2, name);
                // The factors are read before the combination joins the list. If they fail, the
                // inner scan has already set the message and the combination is dropped with them.
                if (!RetrieveCreepLoadFactList(0, structureNo, r.key2, c->GetLoadfactList())) return false;
                list->AddTail(std::move(c));
                return true;
            },
            [&] { return vx::Format("the creep combinations of structure %d", structureNo); });
    });
}

// The tendon must already have its geometry type, because the rows are tested against it. Rows are
// added to the lists the tendon has, so it should come in without any.
int CVexaBase::RetrieveTendonGeomList(int openFlag, int structureNo, int tendonNo, CTendon* tendon) {
    if (!tendon || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjTendonGeom, 2, FixKeys<TendonGeomStruct>(structureNo, tendonNo),
            [&](TendonGeomStruct& r) {
                Sound ok;
                CheckRecord<TendonGeomStruct>(q, ok, nullptr);
                // A row of another direction belongs to neither list: the base is damaged.
                ok.OneOf(r.key4, {kTendonDirL, kTendonDirN}, "direction");
                // Five doubles from 32 to 64: the two stations and the three values. The integers
                // at 16 to 28 are taken as they stand.
                Reals(ok, &r, 32, 5, "value");
                ok.Real(Get<double>(&r, 128), "length");
                if (!ok.Ok())
                    return Refuse(*this, vx::Format("geometry row %d of tendon %d", r.key5, tendonNo), structureNo,
                                  ok.why),
                           false;
                auto g = std::make_unique<CTendonGeom>(Get<int32_t>(&r, 16), r.key4);
                g->SetElements(Get<int32_t>(&r, 20), Get<int32_t>(&r, 24), Get<int32_t>(&r, 28), Get<double>(&r, 32),
                               Get<double>(&r, 40));
                g->SetValues(Get<double>(&r, 48), Get<double>(&r, 56), Get<double>(&r, 64));
                g->SetLength(Get<double>(&r, 128));
                // TENGEO refuses a geometry type that would read the rows standing otherwise.
                if (!g->FitsGeomType(tendon->GetGeomType(), r.key4 == kTendonDirL))
                    return Refuse(*this, vx::Format("geometry row %d of tendon %d", r.key5, tendonNo), structureNo,
                                  vx::Format("it is given otherwise than the tendon's geometry type %d reads its rows",
                                             tendon->GetGeomType())),
                           false;
                // The direction was limited to L and N above, so everything that is not L is an N
                // row here.
                if (r.key4 == kTendonDirL)
                    tendon->AddTendonGeomL(std::move(g));
                else
                    tendon->AddTendonGeomN(std::move(g));
                return true;
            },
            [&] { return vx::Format("the geometry rows of tendon %d of structure %d", tendonNo, structureNo); });
    });
}

int CVexaBase::RetrieveTendonList(int openFlag, int structureNo, ObjList<CTendon>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return Scan(
            *this, q, &CqStructure::QuObjTendon, 1, FixKeys<TendonStruct>(structureNo),
            [&](TendonStruct& r) {
                Sound ok;
                std::string name;
                std::vector<BaseExtValue> ext;
                CheckRecord<TendonStruct>(q, ok, &ext);
                ok.Text(&r, 12, kNameField, name, "name");
                // These reals lie scattered among integer fields, so they are named one by one;
                // the twenty stress parameters after them form a single run.
                for (int off : {120, 128, 160, 168, 184, 192}) ok.Real(Get<double>(&r, off), "value");
                Reals(ok, &r, 200, 20, "stress parameter");
                ok.Real(Get<double>(&r, 600), "external flag");
                // The second stress parameter, at 208, serves as a code as well. It has passed the
                // finite test in the run above and is now held within INT_MAX too.
                ok.Real(Get<double>(&r, 200 + 8), "stress code", INT_MAX);
                ok.Real(ExtReal(ext, 0, 0.0), "grout strength");
                if (!ok.Ok()) return Refuse(*this, vx::Format("tendon %d", r.key2), structureNo, ok.why), false;
                auto t = std::make_unique<CTendon>();
                t->SetNo(r.key2);
                t->SetType(Get<int32_t>(&r, 8));
                t->SetName(name);
                t->SetMatParNo(Get<int32_t>(&r, 108));
                t->SetDesParNo(Get<int32_t>(&r, 112));
                t->SetLossParNo(Get<int32_t>(&r, 116));
                // The geometry type has to be set before the rows are read, because
                // RetrieveTendonGeomList compares every row with it.
                t->SetGeomType(Get<int32_t>(&r, 76));
                t->SetRefLineNo(Get<int32_t>(&r, 80));
                t->SetRelativeType(Get<int32_t>(&r, 84));
                t->SetRelPointNo(Get<int32_t>(&r, 88));
                t->SetArea(Get<double>(&r, 120));
                t->SetDuctDiameter(Get<double>(&r, 128));
                t->SetNoOfTendons(Get<int32_t>(&r, 176));
                t->SetSpaceLDir(Get<double>(&r, 160));
                t->SetSpaceNDir(Get<double>(&r, 168));
                t->SetConnectTendon(Get<int32_t>(&r, 180));
                t->SetLOffset(Get<double>(&r, 184));
                t->SetNOffset(Get<double>(&r, 192));
                double a[10], b[10];
                for (int i = 0; i < 10; ++i) {
                    a[i] = Get<double>(&r, 200 + 8 * i);
                    b[i] = Get<double>(&r, 280 + 8 * i);
                }
                t->SetStressParam(a, b);
                // A stored 0.999995 differs from 1.0 by 0.000005 and reads as external; 0.9999
                // differs by 0.0001 and does not.
                t->SetExternal(std::fabs(Get<double>(&r, 600) - 1.0) < kExternalTolerance ? 1 : 0);
                // Without the one-value extension, the grout strength a new tendon starts with
                // stays in place.
                if (ext.size() == 1) t->SetGroutStrength(ExtReal(ext, 0, t->GetGroutStrength()));
                // The rows and the loss record are separate records and are read while the tendon
                // is still owned here. If either fails, the unfinished tendon is destroyed and
                // does not reach the list.
                if (!RetrieveTendonGeomList(0, structureNo, r.key2, t.get())) return false;
                // The loss record is found by the number set on the tendon above. TendonInBase
                // writes one with each tendon, so its absence is refused rather than replaced by
                // default losses.
                if (!TendonLossInBase(0, Op::kGet, structureNo, t.get())) {
                    Sound loss;
                    loss.why = "its loss record is missing";
                    return Refuse(*this, vx::Format("tendon %d", r.key2), structureNo, loss.why), false;
                }
                // Runs after the fields, rows and losses are all in, so that it works on the
                // complete tendon and not on a part of it.
                t->Update(nullptr, 0, 0);
                list->AddTail(std::move(t));
                return true;
            },
            vx::Format("the tendons of structure %d", structureNo));
    });
}

// --- Bulk writers and deleters

namespace {

// Answers 0 for a missing or empty list and 1 otherwise; the results of the single writes are not
// gathered. Code that has to know whether each object was written uses the Write functions of
// later_base, which stop at the first failure.
template <class T, class Write> int WriteEach(ObjList<T>* list, Write write) {
    if (!list || list->IsEmpty()) return 0;
    for (T* object : *list) write(object);
    return 1;
}

}  // namespace

int CVexaBase::WriteAllCreepCombs(int openFlag, int structureNo, ObjList<CCreepComb>* list) {
    // The open flag goes along with each object, so every combination has a transfer of its own;
    // there is no single transfer around the whole list.
    return WriteEach(list, [&](CCreepComb* c) { CreepCombInBase(openFlag, Op::kWrite, structureNo, c); });
}

int CVexaBase::WriteAllWindSpectras(int openFlag, int structureNo, ObjList<CWindSpectra>* list) {
    return WriteEach(list, [&](CWindSpectra* w) { WindSpectraInBase(openFlag, Op::kWrite, structureNo, w); });
}

int CVexaBase::WriteAllEarthquakeSpectras(int openFlag, int structureNo, ObjList<CEarthquakeSpectra>* list) {
    return WriteEach(list,
                     [&](CEarthquakeSpectra* e) { EarthquakeSpectraInBase(openFlag, Op::kWrite, structureNo, e); });
}

int CVexaBase::WriteAllTendons(int openFlag, int structureNo, ObjList<CTendon>* list) {
    return WriteEach(list, [&](CTendon* t) { TendonInBase(openFlag, Op::kWrite, structureNo, t); });
}

int CVexaBase::DeleteAllCreepCombs(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Holding only the structure removes the factors of all its combinations at once. They go
        // before the combinations, so a stop in between leaves no factor without its owner.
        RemoveChildren(q, &CqStructure::QuObjCreepLoadFact, 1, FixKeys<CreepLoadFactStruct>(structureNo));
        RemoveChildren(q, &CqStructure::QuObjCreepComb, 1, FixKeys<CreepCombStruct>(structureNo));
        return 1;
    });
}

int CVexaBase::DeleteAllWindSpectras(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RemoveChildren(q, &CqStructure::QuObjWindSpectra, 1, FixKeys<WindSpectraStruct>(structureNo));
        return 1;
    });
}

int CVexaBase::DeleteAllEarthquakeSpectras(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RemoveChildren(q, &CqStructure::QuObjEarthquakeSpectra, 1, FixKeys<EarthquakeSpectraStruct>(structureNo));
        return 1;
    });
}

int CVexaBase::DeleteAllTendons(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Rows and loss records go before the tendons for the same reason as with creep
        // combinations: an interrupted deletion leaves a tendon without rows, not rows without a
        // tendon.
        RemoveChildren(q, &CqStructure::QuObjTendonGeom, 1, FixKeys<TendonGeomStruct>(structureNo));
        RemoveChildren(q, &CqStructure::QuObjTendonLoss, 1, FixKeys<TendonLossStruct>(structureNo));
        RemoveChildren(q, &CqStructure::QuObjTendon, 1, FixKeys<TendonStruct>(structureNo));
        return 1;
    });
}

// --- A whole project

CStructure* CVexaBase::LoadAllStructureData() {
    // Sets the failure, shows it to the user and answers null, so each early way out is a single
    // statement.
    const auto refuse = [&](const std::string& why) -> CStructure* {
        Fail(why);
        vx::MessageBox(LastError(), "", vx::MB_OK | vx::MB_ICONERROR);
        return nullptr;
    };
    // This function does not open the base itself; the caller has to have done so.
    if (!m_Handle || !m_Open) return refuse(m_BaseName + ": the base is not open");
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    // The project's default contents are no unsaved changes of a user.
    ObjList<CId>& changes = *s->GetChangesList();
    while (!changes.IsEmpty()) changes.Remove(changes.GetHeadPosition());
    // The structure's own database pointer is put aside while this base takes its place for the
    // read. It is put back before the result is tested, so a failed read goes through the same
    // restoring step.
    CVexaBase* const bound = s->GetDatabasePtr();
    s->SetDatabasePtr(this);
    s->SetRetrieveFromBaseInAnyCase();
    const int read = s->RetrieveFromDbb(0, 20);
    s->SetDatabasePtr(bound);
    // RetrieveFromDbb has said why.
    if (!read) return nullptr;
    // The caller becomes the owner of the project. On the failing ways out, the unique_ptr
    // destroys it and null is returned.
    return s.release();
}

// --- Owned records of elements, load cases and models

namespace later_base {

namespace {

// For failures of the database or of a write: the text is followed by the database's error code.
// Refuse, in contrast, reports a record that was read but cannot be taken.
bool Refused(CVexaBase& base, const std::string& why) {
    base.Fail(base.GetBaseName() + ": " + why + base.ErrorCodeText());
    return false;
}

}  // namespace

bool WriteElementParts(CVexaBase& base, int structureNo, CElement& e) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return Refused(base, "the base is not open");
    const int no = e.GetNo();
    // The three removals run even when the element's lists are empty. That is how an element whose
    // last mass was deleted loses the stored one.
    RemoveChildren(*q, &CqStructure::QuObjMass, 2, FixKeys<MassStruct>(structureNo, no));
    RemoveChildren(*q, &CqStructure::QuObjAxial, 2, FixKeys<AxialStruct>(structureNo, no));
    RemoveChildren(*q, &CqStructure::QuObjWindArea, 2, FixKeys<WindAreaStruct>(structureNo, no));
    // The counter starts again at 0 for each kind, because the position is a key within that kind
    // alone.
    int position = 0;
    // The position is raised as the record is written, so the message subtracts 1 to name the one
    // that failed. The first failure ends the function; records written before it stay in the
    // base.
    for (const auto& m : *e.GetMassList())
        if (!base.MassInBase(0, Op::kWrite, structureNo, no, position++, m.get()))
            return Refused(base, vx::Format("mass %d of element %d was not written", position - 1, no));
    position = 0;
    for (const auto& a : *e.GetAxialList())
        if (!base.AxialInBase(0, Op::kWrite, structureNo, no, position++, a.get()))
            return Refused(base, vx::Format("axial force %d of element %d was not written", position - 1, no));
    position = 0;
    for (const auto& w : *e.GetWindAreaList())
        if (!base.WindAreaInBase(0, Op::kWrite, structureNo, no, position++, w.get()))
            return Refused(base, vx::Format("wind area %d of element %d was not written", position - 1, no));
    return true;
}

bool ReadElementParts(CVexaBase& base, int structureNo, CElement& e) {
    // A default ElementPartsHeld has all three flags true, so this form looks for every kind. The
    // form with a given `held` suits a loop over many elements, where it saves scans that would
    // find nothing.
    return ReadElementParts(base, structureNo, e, ElementPartsHeld{});
}

ElementPartsHeld HeldElementParts(CVexaBase& base, int structureNo) {
    // Starts with everything marked as held. With no connection the answer stays so, and the
    // element readers then run and report the problem themselves.
    ElementPartsHeld held;
    CqStructure* q = base.GetQuaPtr();
    if (!q) return held;
    // The first record of the structure (all 32 bits of its number held) of each kind.
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    MassStruct mass{};
    mass.structure = structureNo;
    AxialStruct axial{};
    axial.structure = structureNo;
    WindAreaStruct wind{};
    wind.structure = structureNo;
    // One record is enough for an answer, so a single step to the first one is made per kind and
    // its contents are not looked at.
    held.masses = q->QuObjMass(Op::kFirst, mask, &code1, &code2, &mass) != 0;
    held.axials = q->QuObjAxial(Op::kFirst, mask, &code1, &code2, &axial) != 0;
    held.windAreas = q->QuObjWindArea(Op::kFirst, mask, &code1, &code2, &wind) != 0;
    // A base that failed while asked is asked again per element, which says so.
    if (q->GetErrorWord() != 0) held = ElementPartsHeld{};
    // The error state is cleared so that whatever the three questions left behind does not show up
    // in the report of a later call.
    q->qunerr();
    return held;
}

bool ReadElementParts(CVexaBase& base, int structureNo, CElement& e, const ElementPartsHeld& held) {
    // Masses are collected aside and handed over by AddMass at the end, while axial forces and
    // wind areas are read straight into the element's lists. When any of the three fails, no mass
    // has been added yet.
    std::vector<std::unique_ptr<CMass>> masses;
    if ((held.masses && !base.RetrieveMassList(0, structureNo, e.GetNo(), &masses)) ||
        (held.axials && !base.RetrieveAxialList(0, structureNo, e.GetNo(), e.GetAxialList())) ||
        (held.windAreas && !base.RetrieveWindAreaList(0, structureNo, e.GetNo(), e.GetWindAreaList())))
        return false;
    for (auto& m : masses) e.AddMass(std::move(m));
    return true;
}

bool WriteLoadcaseParts(CVexaBase& base, int structureNo, CLoadcase& lc) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return Refused(base, "the base is not open");
    // The removal comes before the test for a dynamic load, so a load case that is no longer
    // dynamic also loses the record it had.
    RemoveChildren(*q, &CqStructure::QuObjDynLoad, 2, FixKeys<DynLoadStruct>(structureNo, lc.GetLoadcaseNo()));
    CDynLoad* dyn = lc.GetDynLoadPtr();
    // Both the switch and the object are needed for a record. A load case lacking either is a
    // success with nothing to write.
    if (!lc.GetDynamic() || !dyn) return true;
    if (!base.DynLoadInBase(0, Op::kWrite, structureNo, lc.GetLoadcaseNo(), dyn))
        return Refused(base, vx::Format("the dynamic load of load case %d was not written", lc.GetLoadcaseNo()));
    return true;
}

bool ReadLoadcaseParts(CVexaBase& base, int structureNo, CLoadcase& lc) {
    std::vector<std::unique_ptr<CDynLoad>> read;
    if (!base.RetrieveDynLoadList(0, structureNo, lc.GetLoadcaseNo(), &read)) return false;
    // The writer stores one load per load case; if a base holds more, the last one read is used.
    // With none stored, the load case keeps what it has.
    if (!read.empty()) lc.SetDynLoadPtr(std::move(read.back()));
    return true;
}

bool WriteModelParts(CVexaBase& base, int structureNo, CModel& m) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return Refused(base, "the base is not open");
    // Modes are stored under their own mode numbers, not under list positions. The numbers within
    // a model therefore have to differ, as a second mode with the same number would replace the
    // first.
    const int no = m.GetModelNo();
    RemoveChildren(*q, &CqStructure::QuObjEigenMode, 2, FixKeys<EigenModeStruct>(structureNo, no));
    RemoveChildren(*q, &CqStructure::QuObjBucklingMode, 2, FixKeys<BucklingModeStruct>(structureNo, no));
    for (const auto& e : *m.GetEigenModeList())
        if (!base.EigenModeInBase(0, Op::kWrite, structureNo, no, e.get()))
            return Refused(base, vx::Format("eigenmode %d of model %d was not written", e->GetEigenModeNo(), no));
    for (const auto& b : *m.GetBucklingModeList())
        if (!base.BucklingModeInBase(0, Op::kWrite, structureNo, no, b.get()))
            return Refused(base, vx::Format("buckling mode %d of model %d was not written", b->GetModeNo(), no));
    return true;
}

bool ReadModelParts(CVexaBase& base, int structureNo, CModel& m) {
    // The buckling modes are read only when the eigenmodes succeeded, so the message left in the
    // base belongs to the first failure. Both lists are appended to and should be empty.
    return base.RetrieveEigenModeList(0, structureNo, m.GetModelNo(), m.GetEigenModeList()) &&
           base.RetrieveBucklingModeList(0, structureNo, m.GetModelNo(), m.GetBucklingModeList());
}

// --- The rows of the table of kinds

namespace {

// Takes objects from the head until the source is empty, so their order is kept and ownership
// passes through `add`. Source and target must be different lists: adding to the tail of the list
// being emptied would never end.
template <class T, class Add> void MoveAll(ObjList<T>& from, Add add) {
    while (!from.IsEmpty()) add(from.Remove(from.GetHeadPosition()));
}

// Numbers of one kind under the structure, with the reals a base could not give back.
template <class T, class No>
bool NumberKeys(const char* kind, const CStructure& cs, ObjList<T>* list, No no, std::string& why) {
    // The key of an object is the pair of structure number and own number: tendons 3 and 7 of
    // structure 1 give (1, 3) and (1, 7). CheckBaseKeys judges the pairs and fills `why`.
    std::vector<std::pair<long long, long long>> keys;
    for (T* object : *list) keys.emplace_back(cs.GetNo(), no(*object));
    return CheckBaseKeys(kind, keys, why);
}

// False for a NaN and for both infinities, the values the list readers refuse.
bool Finite(double v) { return std::isfinite(v); }

}  // namespace

bool OwnedPartKeys(const CStructure& cs, std::string& why) {
    // The cast is there because the list getters used here are not const. The function only reads
    // through the reference and has to stay that way, as its callers hand in a const structure.
    CStructure& s = const_cast<CStructure&>(cs);
    // Completes the text, for example "element 12: a mass value is not a finite number: a base
    // could not give it back". The first finding ends the check.
    const auto refuse = [&](const std::string& what) {
        why = what + ": a base could not give it back";
        return false;
    };
    for (CElement* e : *s.GetElementList()) {
        for (const auto& m : *e->GetMassList()) {
            double v1 = 0.0, v2 = 0.0;
            m->GetMassValues(&v1, &v2);
            if (!Finite(v1) || !Finite(v2))
                return refuse(vx::Format("element %d: a mass value is not a finite number", e->GetNo()));
        }
        for (const auto& a : *e->GetAxialList())
            if (!Finite(a->GetAxialValue()) || !Finite(a->GetLoadcaseFac()) || !Finite(a->GetMLValue()) ||
                !Finite(a->GetMNValue()))
                return refuse(vx::Format("element %d: an axial force value is not a finite number", e->GetNo()));
        for (const auto& w : *e->GetWindAreaList()) {
            double rows[2][5];
            w->GetAllAreas(rows);
            for (const auto& row : rows)
                for (double v : row)
                    if (!Finite(v))
                        return refuse(vx::Format("element %d: a wind area value is not a finite number", e->GetNo()));
        }
    }
    for (CLoadcase* lc : *s.GetLoadcaseList()) {
        const CDynLoad* d = lc->GetDynLoadPtr();
        // Loads that WriteLoadcaseParts would not write are not judged, so a leftover load of a
        // load case that is not dynamic does not block saving.
        if (!lc->GetDynamic() || !d) continue;
        if (d->GetType() != kDynWind && d->GetType() != kDynQuake)
            return refuse(
                vx::Format("load case %d: its dynamic load is of type %d", lc->GetLoadcaseNo(), d->GetType()));
        // Nine values: the eight reals of the record and the ground level of the extension.
        // RetrieveDynLoadList tests the same nine on the way back.
        for (double v : {d->GetWindSpeed(), d->GetWindDirection(), d->GetRoughness(), d->GetGroundLevel(),
                         d->GetGroundAcc(), d->GetScaleX(), d->GetScaleY(), d->GetScaleZ(), d->GetDamping()})
            if (!Finite(v))
                return refuse(
                    vx::Format("load case %d: a dynamic-load value is not a finite number", lc->GetLoadcaseNo()));
    }
    for (CModel* m : *s.GetModelList()) {
        // The lower limit 1 and the finite frequency match what RetrieveEigenModeList demands; the
        // buckling modes below follow their own reader in the same way.
        for (const auto& e : *m->GetEigenModeList())
            if (e->GetEigenModeNo() < 1 || !Finite(e->GetEigenFreq()))
                return refuse(vx::Format("eigenmode %d of model %d: its number is below 1 or its frequency not "
                                         "finite",
                                         e->GetEigenModeNo(), m->GetModelNo()));
        for (const auto& b : *m->GetBucklingModeList())
            if (b->GetModeNo() < 1 || !Finite(b->GetEigenVal()))
                return refuse(vx::Format("buckling mode %d of model %d: its number is below 1 or its eigenvalue "
                                         "not finite",
                                         b->GetModeNo(), m->GetModelNo()));
    }
    return true;
}

bool CreepCombKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    // The factors are looked at before the numbers. The comma form assigns the reason and then
    // answers false.
    for (CCreepComb* c : *s.GetCreepCombList())
        for (const auto& f : *c->GetLoadfactList())
            if (!Finite(f->GetFact()))
                return why = vx::Format("creep combination %d: a factor is not a finite number: a base could not "
                                        "give it back",
                                        c->GetCreepCombNo()),
                       false;
    return NumberKeys(
        "creep combination", cs, s.GetCreepCombList(), [](CCreepComb& c) { return c.GetCreepCombNo(); }, why);
}

bool WriteCreepCombs(CVexaBase& base, CStructure& s) {
    // The first combination that fails ends the loop and is named in the message. CreepCombInBase
    // takes care of its factors, so they need no step here.
    for (CCreepComb* c : *s.GetCreepCombList())
        if (!base.CreepCombInBase(0, Op::kWrite, s.GetNo(), c))
            return Refused(base, vx::Format("creep combination %d of structure %d was not written", c->GetCreepCombNo(),
                                            s.GetNo()));
    return true;
}

bool ReadCreepCombs(CVexaBase& base, CStructure& fresh) {
    // The records are looked up under the number of the structure passed in, so that number has to
    // be set before the call.
    return base.RetrieveCreepCombList(0, fresh.GetNo(), fresh.GetCreepCombList()) != 0;
}

void AdoptCreepCombs(CStructure& from, CStructure& to) {
    // The combinations are added behind those already in the target, whose list is not emptied
    // here. A caller that wants a replacement has to clear it first.
    MoveAll(*from.GetCreepCombList(),
            [&](std::unique_ptr<CCreepComb> c) { to.GetCreepCombList()->AddTail(std::move(c)); });
}

bool TendonKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    for (CTendon* t : *s.GetTendonList()) {
        std::vector<std::pair<long long, long long>> rows;
        // A row of another direction could be written but not read again, since
        // RetrieveTendonGeomList refuses it. It is stopped here, before anything reaches the base.
        for (const auto* list : {t->GetL_GeomList(), t->GetN_GeomList()})
            for (const auto& g : *list)
                if (g->GetDir() != kTendonDirL && g->GetDir() != kTendonDirN)
                    return why = vx::Format("tendon %d: a geometry row of direction %d: a base could not give it "
                                            "back",
                                            t->GetNo(), g->GetDir()),
                           false;
        // All eight loss values are tested, the wedge once, although the record holds it in three
        // places.
        const std::array<double, 8> loss = t->GetLossParam();
        for (double v : loss)
            if (!Finite(v))
                return why = vx::Format("tendon %d: a loss parameter is not a finite number: a base could not give "
                                        "it back",
                                        t->GetNo()),
                       false;
    }
    return NumberKeys(
        "tendon", cs, s.GetTendonList(), [](CTendon& t) { return t.GetNo(); }, why);
}

bool WriteTendons(CVexaBase& base, CStructure& s) {
    for (CTendon* t : *s.GetTendonList())
        if (!base.TendonInBase(0, Op::kWrite, s.GetNo(), t))
            return Refused(base, vx::Format("tendon %d of structure %d was not written", t->GetNo(), s.GetNo()));
    return true;
}

bool ReadTendons(CVexaBase& base, CStructure& fresh) {
    // Rows and loss record come with each tendon, so a fault in any one of them fails the whole
    // list.
    return base.RetrieveTendonList(0, fresh.GetNo(), fresh.GetTendonList()) != 0;
}

void AdoptTendons(CStructure& from, CStructure& to) {
    MoveAll(*from.GetTendonList(), [&](std::unique_ptr<CTendon> t) { to.GetTendonList()->AddTail(std::move(t)); });
}

bool WindSpectraKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    return NumberKeys(
        "wind spectrum", cs, s.GetWindSpectraList(), [](CWindSpectra& w) { return w.GetNo(); }, why);
}

bool WriteWindSpectras(CVexaBase& base, CStructure& s) {
    for (CWindSpectra* w : *s.GetWindSpectraList())
        if (!base.WindSpectraInBase(0, Op::kWrite, s.GetNo(), w))
            return Refused(base, vx::Format("wind spectrum %d of structure %d was not written", w->GetNo(), s.GetNo()));
    return true;
}

bool ReadWindSpectras(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveWindSpectraList(0, fresh.GetNo(), fresh.GetWindSpectraList()) != 0;
}

void AdoptWindSpectras(CStructure& from, CStructure& to) {
    MoveAll(*from.GetWindSpectraList(),
            [&](std::unique_ptr<CWindSpectra> w) { to.GetWindSpectraList()->AddTail(std::move(w)); });
}

bool EarthquakeSpectraKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    return NumberKeys(
        "earthquake spectrum", cs, s.GetEarthquakeSpectraList(), [](CEarthquakeSpectra& e) { return e.GetNo(); }, why);
}

bool WriteEarthquakeSpectras(CVexaBase& base, CStructure& s) {
    for (CEarthquakeSpectra* e : *s.GetEarthquakeSpectraList())
        if (!base.EarthquakeSpectraInBase(0, Op::kWrite, s.GetNo(), e))
            return Refused(base,
                           vx::Format("earthquake spectrum %d of structure %d was not written", e->GetNo(), s.GetNo()));
    return true;
}

bool ReadEarthquakeSpectras(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveEarthquakeSpectraList(0, fresh.GetNo(), fresh.GetEarthquakeSpectraList()) != 0;
}

void AdoptEarthquakeSpectras(CStructure& from, CStructure& to) {
    MoveAll(*from.GetEarthquakeSpectraList(),
            [&](std::unique_ptr<CEarthquakeSpectra> e) { to.GetEarthquakeSpectraList()->AddTail(std::move(e)); });
}

bool CarriesList(const std::string& name) {
    // The comparison is exact, including upper and lower case. The last three names are lists that
    // travel as command text and not as records of their own kind.
    return name == "CreepComb" || name == "Tendon" || name == "WindSpectra" || name == "EarthquakeSpectra" ||
           name == "Member" || name == "Selection" || name == "ConstrSeq";
}

std::vector<std::string> NamesCut(const CStructure& cs) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::string> cut;
    const auto name = [&](const char* what, int no, const std::string& text) {
        // One byte of the field is left for the closing zero. A name of exactly 63 bytes is kept
        // whole and not reported; one of 70 bytes is, together with the part that remains.
        const std::string kept = vx::FirstBytes(text, kNameField - 1);
        if (kept != text) cut.push_back(vx::Format("the name of %s %d cut to \"%s\"", what, no, kept.c_str()));
    };
    // The four kinds listed are those whose names go through kNameField in the fill functions
    // above. A new kind with such a name has to be added here, or its cut names go unreported.
    for (CWindSpectra* w : *s.GetWindSpectraList()) name("wind spectrum", w->GetNo(), w->GetName());
    for (CEarthquakeSpectra* e : *s.GetEarthquakeSpectraList()) name("earthquake spectrum", e->GetNo(), e->GetName());
    for (CCreepComb* c : *s.GetCreepCombList()) name("creep combination", c->GetCreepCombNo(), c->GetName());
    for (CTendon* t : *s.GetTendonList()) name("tendon", t->GetNo(), t->GetName());
    return cut;
}

}  // namespace later_base
