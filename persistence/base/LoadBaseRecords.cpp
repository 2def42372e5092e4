// Load cases with their loads and input rows, load combinations, sorted combinations with their
// factors, sort lines, governing sorted combinations and design setups in a model base: their
// transfers, list readers, bulk writers and deleters, and their rows of the table of kinds.
//
// Records (little-endian byte offsets; bytes no field covers are zero and read by no one):
//   LoadcaseStruct 272: 4 number, 8 external, 12 active, 16 type, 20 name, 84 load class,
//     96.. the six sums of applied forces, 144.. the six sums of reactions.
//   LoadStruct 88: keys load case (4), element (8), index (12); 16 type, 20 direction, 24.. four
//     values.
//   LoadInpStruct 96: keys load case (4), index (8); 12 first, 16 last element, 20 step, 24 type,
//     28 direction, 32.. four values.
//   LoadcombStruct 272: 4 number, 12 limit state, 20 external, 24 name, 136.. applied sums,
//     184.. reaction sums, 232 buckling design and 240 buckling model (doubles).
//   LoadfactStruct 72: keys combination (4), index (8); 12 code, 16 number, 24 factor.
//   SortLoadFactStruct 72: as LoadfactStruct with the number at 20.
//   SortCombStruct 128: 4 number, 8 name, 72 method, 76 limit state, 88/96 buckling (doubles).
//   SortCombLineStruct 152 + 4n: 4 number, 8 name, 72 limit state, 76/80/84 interval, 88
//     calculation code, 104/112 buckling (doubles), 148 n, then the n element numbers.
//   GovSortCombStruct 104: keys element (4), x/L (8), line (16); 20.. twenty entries.
//   DesignSetupStruct 520 + tail: 4 number, 8 name, 72 type, 84 combination code, 88..140 the
//     switches, 224/228/232 the tendon choices, 264/268/272/276 the counts of sections and of ULS,
//     PLS and SLS rows; the tail holds the ULS, PLS and SLS rows (two ints each), then the
//     sections (four doubles each).
// Names are 64-byte fields of at most 63 characters. Children are numbered by position from 1:
// input rows and factors in list order; a load by the count of loads of its element before it in
// its load case's list, so that loads of one element keep a record each wherever they stand.
//
// Values the records cannot hold go into the extension attribute: an input row's creep mark (a
// row of a creep load line) and a combination's long-term combination and external code.
//
// Reading is bounded: numbers where the commands put them, load types and directions in the sets
// the load line takes (a creep row keeps its creep combination and type there instead), limit
// states 0 to 4, finite reals, names ending within their fields, and tails whose counts agree with
// the stored length (the database checks those). A refusal answers 0 with LastError naming kind,
// keys and field, and hands nothing on.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "command/ObjectNumber.h"
#include "database/StructureObjects.h"
#include "design/DesignSetup.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/LaterBaseKinds.h"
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

// Held as long long because NumberFault formats its bounds with %lld and the signed kinds use
// -kMaxNo as their lower bound. The limit is the one object numbers have in commands, so a base
// cannot bring in a number that no command could address.
constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
// Handed to both PutText and GetText, so that writer and reader agree on the byte by which a name
// has to end.
constexpr int kNameField = 64;
// Must equal the length of the values array of GovSortCombInBase. Twenty four-byte entries from
// byte 20 end at byte 99, inside the 104 bytes of the record; a larger count would run into and
// past its end.
constexpr int kGovEntries = 20;


// Both ends count as inside. The long long parameters let int fields and the wider object-number
// limit be compared without narrowing.
bool InRange(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// Answers an empty string for a number in range, as the other fault functions here do, so that a
// caller can chain checks and return the first text that is not empty. `lo` is 1 for load cases
// and load combinations and -kMaxNo for sorted combinations, sort lines and design setups, where
// zero and negative numbers therefore pass.
std::string NumberFault(long long no, long long lo) {
    return InRange(no, lo, kMaxNo) ? std::string()
                                   : vx::Format("its number %lld is outside %lld to %lld", no, lo, kMaxNo);
}

// Shared by load combinations, sorted combinations and sort lines. Limit states 0 and 4 pass; 5
// gives "its limit state 5 is outside 0 to 4".
std::string LimitFault(int limit) {
    return InRange(limit, 0, 4) ? std::string() : vx::Format("its limit state %d is outside 0 to 4", limit);
}

// Checks `count` doubles lying side by side from byte `offset`. `what` names the group and the
// message adds the position from 1: with offset 96, a NaN at byte 112 is i = 2 and is reported as
// the third sum.
std::string FiniteFault(const void* rec, int offset, int count, const char* what) {
    // Stops at the first value that is not finite, so a record with several of them names the
    // lowest position.
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(Get<double>(rec, offset + 8 * i)))
            return vx::Format("its %s %d is not a finite number", what, i + 1);
    return {};
}

// The buckling fields are int in the objects but double in the records. This check has to come
// before the static_cast<int> in the readers, since converting a NaN, an infinity or a value
// beyond int is undefined in C++. INT_MIN and INT_MAX are exact as doubles, so the comparison
// loses nothing at the ends.
std::string IntAsDoubleFault(const void* rec, int offset, const char* name) {
    const double v = Get<double>(rec, offset);
    return std::isfinite(v) && v >= INT_MIN && v <= INT_MAX ? std::string()
                                                            : vx::Format("its %s is not a whole number", name);
}

// The load types the load line takes, and the creep type whose direction field holds a creep
// combination number.
bool KnownLoadType(int type) {
    // A type absent from this list is refused on reading and also by LoadcaseKeys on the objects
    // to be written. A new load type has to be entered here, or load cases that use it can be
    // neither stored nor read back.
    static const int kTypes[] = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 15, 20, 21, 22, 30, 40, 50, 60, 61};
    for (int t : kTypes)
        if (t == type) return true;
    // Reached when no entry matched; LoadTypeFault turns this into the message with the type's
    // number.
    return false;
}
// The type is judged first because it decides what the direction field means. Direction 7 with an
// ordinary type is refused, while with LOAD_CREEP it passes, since the field then holds a
// combination number.
std::string LoadTypeFault(int type, int direction) {
    if (!KnownLoadType(type)) return vx::Format("its load type %d is not one the load line takes", type);
    if (type != LOAD_CREEP && !InRange(direction, 1, 6))
        return vx::Format("its direction %d is outside 1 to 6", direction);
    return {};
}

// Puts a fault into the one form used for LastError: base name, object, structure, reason. For
// combination 3 of structure 1 with limit state 7 the text after the base name reads "load
// combination 3 of structure 1: its limit state 7 is outside 0 to 4". The caller hands the result
// to Fail.
std::string Refusal(CVexaBase& base, const std::string& kind, int structureNo, const std::string& why) {
    return vx::Format("%s: %s of structure %d: %s", base.GetBaseName().c_str(), kind.c_str(), structureNo, why.c_str());
}

// A load case's input rows as a command could have made them: LOAD refuses a load case of another
// kind, so an ordinary row there is refused, naming the row.
std::string InputsFault(const CLoadcase& lc, const CLoadInpList& inputs, int& row) {
    // A load case that takes loads may hold rows of either sort, so nothing more is checked. In
    // another load case the creep rows pass and the first ordinary row is the fault.
    if (lc.TakesLoads()) return {};
    for (size_t i = 0; i < inputs.size(); ++i)
        if (!inputs[i]->GetCreep()) {
            // `row` is set just when a fault is returned and counts from 1, as the stored index of
            // the row does. Callers start it at 0 and use it in the refusal alone.
            row = static_cast<int>(i) + 1;
            return vx::Format("the load case %s and takes no loads", lc.OtherKind().c_str());
        }
    return {};
}

// --- Load cases

enum LoadcaseOffset {
    kLcExternal = 8,
    kLcActive = 12,
    kLcType = 16,
    kLcName = 20,
    kLcClass = 84,
    // Six doubles from here fill bytes 96 to 143, so the reactions start right behind them at 144.
    // Neither group can grow without moving what follows.
    kLcApp = 96,
    kLcRea = 144
};

// Fills the fields but not the keys: the caller sets structure and key2. WriteLoadcase uses it for
// the record that goes to the base and LoadcaseKeys for a trial record that is checked and
// dropped, so a field added here reaches both. The record has to come in zeroed, since bytes no
// field covers are left as they are.
void FillLoadcase(CLoadcase& lc, LoadcaseStruct& rec) {
    Put<int32_t>(&rec, kLcExternal, lc.GetExternal());
    Put<int32_t>(&rec, kLcActive, lc.GetActive());
    Put<int32_t>(&rec, kLcType, lc.GetType());
    PutText(&rec, kLcName, kNameField, lc.GetName());
    Put<int32_t>(&rec, kLcClass, lc.GetLoadClass());
    // One buffer serves both groups of sums: the first loop has copied the applied forces out
    // before the reactions overwrite it.
    double sums[6];
    lc.GetSumAppForces(sums);
    for (int i = 0; i < 6; ++i) Put<double>(&rec, kLcApp + 8 * i, sums[i]);
    lc.GetSumReaForces(sums);
    for (int i = 0; i < 6; ++i) Put<double>(&rec, kLcRea + 8 * i, sums[i]);
}

// Gives the first fault of a load case record, or an empty string. The name is decoded here as
// part of the check and handed out through `name`, which TakeLoadcase then takes; so this has to
// run, and pass, before TakeLoadcase.
std::string LoadcaseFault(const LoadcaseStruct& rec, std::string& name) {
    if (std::string f = NumberFault(rec.key2, 1); !f.empty()) return f;
    if (!GetText(&rec, kLcName, kNameField, name)) return "its name does not end within its field";
    if (std::string f = FiniteFault(&rec, kLcApp, 6, "sum of applied forces"); !f.empty()) return f;
    return FiniteFault(&rec, kLcRea, 6, "sum of reactions");
}

// Every field of the record into the load case (its number is the caller's).
void TakeLoadcase(const LoadcaseStruct& rec, const std::string& name, CLoadcase& lc) {
    // Nothing is checked from here on: number, name and sums are those LoadcaseFault has passed.
    // LoadcaseInBase calls this twice, first on a scratch load case to learn its kind and then on
    // the caller's.
    lc.SetName(name);
    lc.SetExternal(Get<int32_t>(&rec, kLcExternal));
    lc.SetType(Get<int32_t>(&rec, kLcType));
    lc.SetActive(Get<int32_t>(&rec, kLcActive));
    lc.SetLoadClass(Get<int32_t>(&rec, kLcClass));
    double sums[6];
    for (int i = 0; i < 6; ++i) sums[i] = Get<double>(&rec, kLcApp + 8 * i);
    lc.SetSumAppForces(sums);
    for (int i = 0; i < 6; ++i) sums[i] = Get<double>(&rec, kLcRea + 8 * i);
    lc.SetSumReaForces(sums);
}

// --- Loads and input rows

enum LoadOffset { kLoadType = 16, kLoadDir = 20, kLoadValues = 24 };
// The four values are doubles at 32, 40, 48 and 56. An input row keeps its element range and step
// in front of the type, so its type and direction lie 8 bytes further on than those of a load.
enum InpOffset { kInpFrom = 12, kInpTo = 16, kInpStep = 20, kInpType = 24, kInpDir = 28, kInpValues = 32 };

// Element number and load index are keys and are set by LoadInBase, not here. The four values go
// to bytes 24, 32, 40 and 48.
void FillLoad(const CLoad& l, LoadStruct& rec) {
    Put<int32_t>(&rec, kLoadType, l.GetType());
    Put<int32_t>(&rec, kLoadDir, l.GetDirection());
    double v[4];
    l.GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
    for (int i = 0; i < 4; ++i) Put<double>(&rec, kLoadValues + 8 * i, v[i]);
}

// Used on records read from a base and on those LoadcaseKeys makes from the objects, so that what
// is written is held to the same rule as what is read.
std::string LoadFault(const LoadStruct& rec) {
    if (std::string f = LoadTypeFault(Get<int32_t>(&rec, kLoadType), Get<int32_t>(&rec, kLoadDir)); !f.empty())
        return f;
    return FiniteFault(&rec, kLoadValues, 4, "load value");
}

// The creep mark has no field in this record. LoadInpInBase puts it into the extension attribute
// after the record has been written.
void FillLoadInp(const CLoadInp& in, LoadInpStruct& rec) {
    int from, to, step, type, dir;
    double v[4];
    in.GetLoadData(&from, &to, &step, &type, &dir, &v[0], &v[1], &v[2], &v[3]);
    Put<int32_t>(&rec, kInpFrom, from);
    Put<int32_t>(&rec, kInpTo, to);
    Put<int32_t>(&rec, kInpStep, step);
    Put<int32_t>(&rec, kInpType, type);
    Put<int32_t>(&rec, kInpDir, dir);
    for (int i = 0; i < 4; ++i) Put<double>(&rec, kInpValues + 8 * i, v[i]);
}

// A creep row keeps its creep combination and type in the type and direction fields.
std::string LoadInpFault(const LoadInpStruct& rec, bool creep) {
    // With the creep mark set, the type and direction fields hold other things than a load type
    // and a direction, and the test of an ordinary row would refuse a sound record. The four
    // values are checked either way. The caller must therefore know the mark before it calls this.
    if (!creep)
        if (std::string f = LoadTypeFault(Get<int32_t>(&rec, kInpType), Get<int32_t>(&rec, kInpDir)); !f.empty())
            return f;
    return FiniteFault(&rec, kInpValues, 4, "load value");
}

// --- Combinations and factors

enum CombOffset {
    kCombLimit = 12,
    kCombExternal = 20,
    kCombName = 24,
    kCombApp = 136,
    kCombRea = 184,
    // Both buckling settings are stored as doubles although the object holds them as int. The
    // reactions fill bytes 184 to 231, so the first setting follows at 232 and the second at 240.
    kCombBucklDes = 232,
    kCombBucklModel = 240
};
// A factor of a load combination has its number at byte 16, one of a sorted combination at byte
// 20; code and value lie at the same place in both. WriteFactor and ReadFactors take the differing
// offset as `noAt`, and passing the wrong one would read a byte range the other record does not
// use for the number.
constexpr int kFactCode = 12, kFactNo = 16, kSortFactNo = 20, kFactValue = 24;

// The long-term combination and the external code have no field here; LoadcombExtension supplies
// them for the extension attribute. Number and structure are the caller's to set, and the record
// has to come in zeroed.
void FillLoadcomb(CLoadcomb& c, LoadcombStruct& rec) {
    Put<int32_t>(&rec, kCombLimit, c.GetLimitState());
    Put<int32_t>(&rec, kCombExternal, c.GetExternal());
    PutText(&rec, kCombName, kNameField, c.GetName());
    double sums[6];
    c.GetSumAppForces(sums);
    for (int i = 0; i < 6; ++i) Put<double>(&rec, kCombApp + 8 * i, sums[i]);
    c.GetSumReaForces(sums);
    for (int i = 0; i < 6; ++i) Put<double>(&rec, kCombRea + 8 * i, sums[i]);
    // The int is widened to the double the record wants. Every int is exact as a double, so the
    // cast back in TakeLoadcomb gives the same value.
    Put<double>(&rec, kCombBucklDes, c.GetBucklDes());
    Put<double>(&rec, kCombBucklModel, c.GetBucklModel());
}

// Checks in the order number, name, limit state, sums, buckling settings, and reports the first
// fault. `name` hands the decoded name on to TakeLoadcomb. The two buckling checks are what allows
// the casts there.
std::string LoadcombFault(const LoadcombStruct& rec, std::string& name) {
    if (std::string f = NumberFault(rec.key2, 1); !f.empty()) return f;
    if (!GetText(&rec, kCombName, kNameField, name)) return "its name does not end within its field";
    if (std::string f = LimitFault(Get<int32_t>(&rec, kCombLimit)); !f.empty()) return f;
    if (std::string f = FiniteFault(&rec, kCombApp, 6, "sum of applied forces"); !f.empty()) return f;
    if (std::string f = FiniteFault(&rec, kCombRea, 6, "sum of reactions"); !f.empty()) return f;
    if (std::string f = IntAsDoubleFault(&rec, kCombBucklDes, "buckling-design setting"); !f.empty()) return f;
    return IntAsDoubleFault(&rec, kCombBucklModel, "buckling model");
}

void TakeLoadcomb(const LoadcombStruct& rec, const std::string& name, const std::vector<BaseExtValue>& ext,
                  CLoadcomb& c) {
    // Unlike TakeLoadcase, this sets the number too, so a caller has nothing to add but the
    // factors.
    c.SetLoadcombNo(rec.key2);
    c.SetName(name);
    c.SetLimitState(Get<int32_t>(&rec, kCombLimit));
    c.SetExternal(Get<int32_t>(&rec, kCombExternal));
    // The cast relies on LoadcombFault having refused values that int cannot hold.
    c.SetBucklDes(static_cast<int>(Get<double>(&rec, kCombBucklDes)));
    c.SetBucklModel(static_cast<int>(Get<double>(&rec, kCombBucklModel)));
    double sums[6];
    for (int i = 0; i < 6; ++i) sums[i] = Get<double>(&rec, kCombApp + 8 * i);
    c.SetSumAppForces(sums);
    for (int i = 0; i < 6; ++i) sums[i] = Get<double>(&rec, kCombRea + 8 * i);
    c.SetSumReaForces(sums);
    // Position 0 is the long-term combination and position 1 the external code, in the order
    // LoadcombExtension writes them. With any other count of values both members stay as the
    // object had them.
    if (ext.size() == 2) {
        c.SetLongTermCombNo(std::get<int>(ext[0]));
        c.SetExternalCode(std::get<int>(ext[1]));
    }
}

// The order of the two values is part of the stored form: TakeLoadcomb reads them back by
// position, so a further value belongs at the end, and the test of the count there has to change
// with it.
std::vector<BaseExtValue> LoadcombExtension(const CLoadcomb& c) { return {c.GetLongTermCombNo(), c.GetExternalCode()}; }

// --- Sorted combinations and sort lines

enum SortOffset { kScName = 8, kScMethod = 72, kScLimit = 76, kScBucklDes = 88, kScBucklModel = 96 };
// The interval is three ints at 76, 80 and 84. The element numbers have no entry here, since they
// are the record's tail and are carried through n and nItems.
enum LineOffset { kSlName = 8, kSlLimit = 72, kSlInterval = 76, kSlCode = 88, kSlBucklDes = 104, kSlBucklModel = 112 };

// Sets neither the keys nor the factors, which are records of their own. GetName gives a pointer
// here, hence the dereference.
void FillSortComb(CSortComb& c, SortCombStruct& rec) {
    PutText(&rec, kScName, kNameField, *c.GetName());
    Put<int32_t>(&rec, kScMethod, c.GetCombMethod());
    Put<int32_t>(&rec, kScLimit, c.GetLimitState());
    Put<double>(&rec, kScBucklDes, c.GetBucklDes());
    Put<double>(&rec, kScBucklModel, c.GetBucklModel());
}

// The lower bound is -kMaxNo, so sorted combination -3 is accepted where a load combination -3
// would be refused. The factors are checked apart from this, in ReadFactors when reading and in
// SortCombKeys before writing.
std::string SortCombFault(const SortCombStruct& rec, std::string& name) {
    if (std::string f = NumberFault(rec.key2, -kMaxNo); !f.empty()) return f;
    if (!GetText(&rec, kScName, kNameField, name)) return "its name does not end within its field";
    if (std::string f = LimitFault(Get<int32_t>(&rec, kScLimit)); !f.empty()) return f;
    if (std::string f = IntAsDoubleFault(&rec, kScBucklDes, "buckling-design setting"); !f.empty()) return f;
    return IntAsDoubleFault(&rec, kScBucklModel, "buckling model");
}

// Fills the fixed head alone. SortCombLineInBase adds the count and the element numbers, and
// SortCombLineKeys uses the head as it is, with n still 0.
void FillSortLine(const CSortCombLine& l, SortCombLineStruct& rec) {
    PutText(&rec, kSlName, kNameField, l.GetName());
    Put<int32_t>(&rec, kSlLimit, l.GetLimitState());
    int iv[3];
    l.GetSortCombInterval(&iv[0], &iv[1], &iv[2]);
    for (int i = 0; i < 3; ++i) Put<int32_t>(&rec, kSlInterval + 4 * i, iv[i]);
    Put<int32_t>(&rec, kSlCode, l.GetCalcCode(7));
    Put<double>(&rec, kSlBucklDes, l.GetBucklDes());
    Put<double>(&rec, kSlBucklModel, l.GetBucklModel());
}

// The count of elements is tested here because RetrieveSortCombLineList sizes a vector from it: a
// negative count turned into size_t would ask for an enormous array. Whether the count agrees with
// the stored length is settled later, when the elements are fetched.
std::string SortLineFault(const SortCombLineStruct& rec, std::string& name) {
    if (std::string f = NumberFault(rec.key2, -kMaxNo); !f.empty()) return f;
    if (!GetText(&rec, kSlName, kNameField, name)) return "its name does not end within its field";
    if (std::string f = LimitFault(Get<int32_t>(&rec, kSlLimit)); !f.empty()) return f;
    if (rec.n < 0) return vx::Format("its count of elements %d is below 0", rec.n);
    if (std::string f = IntAsDoubleFault(&rec, kSlBucklDes, "buckling-design setting"); !f.empty()) return f;
    return IntAsDoubleFault(&rec, kSlBucklModel, "buckling model");
}

// --- Design setups

enum SetupOffset { kDsName = 8, kDsType = 72, kDsComb = 84, kDsTendons = 224 };
// The switches at 88, 92, ... 140 in stored order.
struct SetupSwitch {
    // Byte offset of the int in the record. Getter and setter stand beside it as member pointers,
    // so a loop over the table can move each switch without naming it.
    int offset;
    int (CDesignSetup::*get)() const;
    void (CDesignSetup::*set)(int);
};
// One table serves both directions: FillSetup walks it with the getters and ReadSetup with the
// setters, so a switch entered here is both written and read. The first fourteen entries lie four
// bytes apart from 88 to 140; the last three, at 224, 228 and 232, are the tendon choices. An
// entry with a wrong offset would overwrite another field of the head.
constexpr SetupSwitch kSwitches[] = {
    {88, &CDesignSetup::GetSlender, &CDesignSetup::SetSlender},
    {92, &CDesignSetup::GetShear, &CDesignSetup::SetShear},
    {96, &CDesignSetup::GetTorsion, &CDesignSetup::SetTorsion},
    {100, &CDesignSetup::GetSortMaxMin, &CDesignSetup::SetSortMaxMin},
    {104, &CDesignSetup::GetShearOrd, &CDesignSetup::SetShearOrd},
    {108, &CDesignSetup::GetTorsionOrd, &CDesignSetup::SetTorsionOrd},
    {112, &CDesignSetup::GetOrdSpacing, &CDesignSetup::SetOrdSpacing},
    {116, &CDesignSetup::GetShearSpacing, &CDesignSetup::SetShearSpacing},
    {120, &CDesignSetup::GetCrack, &CDesignSetup::SetCrack},
    {124, &CDesignSetup::GetLockTypes, &CDesignSetup::SetLockTypes},
    {128, &CDesignSetup::GetLockShearTypes, &CDesignSetup::SetLockShearTypes},
    {132, &CDesignSetup::GetStepCompr, &CDesignSetup::SetStepCompr},
    {136, &CDesignSetup::GetOrdFirstType, &CDesignSetup::SetOrdFirstType},
    {140, &CDesignSetup::GetShearFirstType, &CDesignSetup::SetShearFirstType},
    {224, &CDesignSetup::GetCalcTendons, &CDesignSetup::SetCalcTendons},
    {228, &CDesignSetup::GetGivenTendons, &CDesignSetup::SetGivenTendons},
    {232, &CDesignSetup::GetLongLosses, &CDesignSetup::SetLongLosses},
};

// The setup's head and its four tail arrays (sections, ULS, PLS, SLS rows), which `rec` points at.
struct SetupTails {
    // Flat, four doubles to a section: the values of section i, counted from 0, start at 4 * i.
    std::vector<double> sections;
    // Index 0 holds the ULS rows, 1 the PLS rows and 2 the SLS rows, flat with two ints to a row.
    // ReadSetup relies on the same order when it picks the counts and the insert calls.
    std::vector<int32_t> rows[3];
    // Sets the record's pointers to the data of these vectors. Call it after the last insert or
    // resize, because a vector that grows may move its data and leave the record pointing at freed
    // memory. The vectors have to outlive every database call that uses the record.
    void Point(DesignSetupStruct& rec) {
        rec.dItems = sections.empty() ? nullptr : sections.data();
        // The record declares the pointer as double* while the rows are 32-bit ints, so the cast
        // passes on an address and nothing more. The same holds for the two pointers below. An
        // empty list gives a null pointer.
        rec.aItems = rows[0].empty() ? nullptr : reinterpret_cast<double*>(rows[0].data());
        rec.bItems = rows[1].empty() ? nullptr : reinterpret_cast<double*>(rows[1].data());
        rec.cItems = rows[2].empty() ? nullptr : reinterpret_cast<double*>(rows[2].data());
    }
};

// `tails` must come in empty, since sections and rows are appended to it. On return the record
// points into `tails`, which the caller has to keep alive and unchanged until the write is done.
void FillSetup(const CDesignSetup& d, DesignSetupStruct& rec, SetupTails& tails) {
    PutText(&rec, kDsName, kNameField, d.GetName());
    Put<int32_t>(&rec, kDsType, d.GetType());
    Put<int32_t>(&rec, kDsComb, d.GetCombCode());
    for (const SetupSwitch& s : kSwitches) Put<int32_t>(&rec, s.offset, (d.*s.get)());
    // Lays the section rows end to end. Two sections give eight doubles, the second one beginning
    // at index 4.
    for (const auto& row : *d.GetSectionArrayPtr()) tails.sections.insert(tails.sections.end(), row.begin(), row.end());
    const std::vector<CDesignSetup::CombRow>* lists[3] = {d.GetULSArrayPtr(), d.GetPLSArrayPtr(), d.GetSLSArrayPtr()};
    for (int i = 0; i < 3; ++i)
        for (const auto& row : *lists[i]) tails.rows[i].insert(tails.rows[i].end(), row.begin(), row.end());
    // The counts are of rows, not of values: three ULS rows give a = 3 and six ints in the tail.
    // ReadSetup multiplies back by 4 and by 2.
    rec.d = static_cast<int32_t>(d.GetSectionArrayPtr()->size());
    rec.a = static_cast<int32_t>(lists[0]->size());
    rec.b = static_cast<int32_t>(lists[1]->size());
    rec.c = static_cast<int32_t>(lists[2]->size());
    // Comes last because the inserts above may have moved the vectors' data.
    tails.Point(rec);
}

// Covers what can be told from the head alone. The counts are refused below 0 before ReadSetup
// turns them into array sizes. Combination code and section values are judged by ReadSetup itself,
// once the tail is in.
std::string SetupHeadFault(const DesignSetupStruct& rec, std::string& name) {
    if (std::string f = NumberFault(rec.key2, -kMaxNo); !f.empty()) return f;
    if (!GetText(&rec, kDsName, kNameField, name)) return "its name does not end within its field";
    if (rec.d < 0 || rec.a < 0 || rec.b < 0 || rec.c < 0) return "a count of its rows is below 0";
    return {};
}

// The head just read (the record current) with its tail into the setup, which must be new; ""
// or what stops it. The database checks the counts against the stored length.
std::string ReadSetup(CqStructure& q, DesignSetupStruct& rec, CDesignSetup& d) {
    // The head is judged before anything is allocated, as its counts decide the sizes below.
    std::string name;
    if (std::string f = SetupHeadFault(rec, name); !f.empty()) return f;
    SetupTails tails;
    // Room for the tail as the head announces it. With d = 2 and b = 3 there are eight doubles for
    // the sections and six ints for the PLS rows. The arrays are sized first and then pointed at,
    // so the fetch writes into memory of the right length.
    tails.sections.resize(static_cast<size_t>(rec.d) * 4);
    for (int i = 0; i < 3; ++i) tails.rows[i].resize(static_cast<size_t>(i == 0 ? rec.a : i == 1 ? rec.b : rec.c) * 2);
    tails.Point(rec);
    // The second step of reading: the head is already here, and this call fills the arrays the
    // record points at from the record the database stands on. No other query for a design setup
    // may come between the two steps.
    const int read = q.QuAttrDesignSetup(0, &rec);
    // `tails` dies with this function while the record is the caller's and goes into the next
    // query of its loop. The pointers are cleared at once, so that the early returns below leave
    // none dangling either.
    rec.aItems = rec.bItems = rec.cItems = nullptr;
    rec.dItems = nullptr;
    if (!read) return "its rows do not agree with its stored length";
    // DCSETUP makes setups of ordinary (2) or sorted (4) combinations only.
    if (const int comb = Get<int32_t>(&rec, kDsComb); comb != 2 && comb != 4)
        return vx::Format("its combination code %d is neither 2 (ordinary) nor 4 (sorted combinations)", comb);
    // Finds the row from the flat index: i = 6 is row 6 / 4 + 1 = 2 and value 6 % 4 + 1 = 3. The
    // ints of the combination rows take any value, so only the doubles need this.
    for (size_t i = 0; i < tails.sections.size(); ++i)
        if (!std::isfinite(tails.sections[i]))
            return vx::Format("its section row %d value %d is not a finite number", static_cast<int>(i / 4) + 1,
                              static_cast<int>(i % 4) + 1);
    // Every refusal lies above this line, so the setup is changed only when the whole record is
    // accepted.
    d.SetNo(rec.key2);
    d.SetName(name);
    d.SetType(Get<int32_t>(&rec, kDsType));
    for (const SetupSwitch& s : kSwitches) (d.*s.set)(Get<int32_t>(&rec, s.offset));
    d.SetCombCode(Get<int32_t>(&rec, kDsComb));
    // The insert position rises with i, which keeps the sections in stored order.
    for (size_t i = 0; i < tails.sections.size() / 4; ++i)
        d.InsertSection(static_cast<int>(i), tails.sections[4 * i], tails.sections[4 * i + 1],
                        tails.sections[4 * i + 2], tails.sections[4 * i + 3]);
    for (int k = 0; k < 3; ++k)
        for (size_t i = 0; i < tails.rows[k].size() / 2; ++i) {
            // A row is the pair at 2 * i and 2 * i + 1: row index 1 takes the ints 2 and 3. `k`
            // follows the order of SetupTails::rows, so 0 goes to ULS, 1 to PLS and 2 to SLS.
            const int at = static_cast<int>(i), first = tails.rows[k][2 * i], last = tails.rows[k][2 * i + 1];
            if (k == 0)
                d.InsertULS(at, first, last);
            else if (k == 1)
                d.InsertPLS(at, first, last);
            else
                d.InsertSLS(at, first, last);
        }
    return {};
}

// The database refuses a stored large record whose counts do not agree with its length before
// its head reaches the caller: the refusal names the record by the one read before it.
constexpr long kLargeUnsound = -1077;
std::string UnsoundTail(CqStructure& q, const char* kind, long long last, const char* field) {
    // For another error, or none, nothing is added, and the caller's message has the error code
    // text alone.
    if (q.GetErrorWord() != kLargeUnsound) return {};
    const std::string which =
        last == LLONG_MIN ? vx::Format("the first %s", kind) : vx::Format("the %s after %s %lld", kind, kind, last);
    return ": " + which + ": " + field;
}

// --- Writing a parent with its children (the base open)

// The load index of each load of the list: the count of loads of its element before it, plus 1.
std::vector<int> LoadIndices(const CLoadList& loads) {
    // The map starts each element at 0 and the increment comes before the value is taken, so the
    // first load of an element gets 1. Loads on elements 5, 7, 5 get the indices 1, 1, 2, which
    // gives the keys (5,1), (7,1) and (5,2). Without the count the third load would overwrite the
    // first.
    std::map<int, int> seen;
    std::vector<int> indices;
    for (const auto& l : loads) indices.push_back(++seen[l->GetElementNo()]);
    return indices;
}

}  // namespace

// --- Load cases, loads and input rows

namespace {

// The load case's record, then its loads and input rows. 0 when the record could not be written;
// `childrenOk` false when a child could not.
int WriteLoadcase(CVexaBase& base, CqStructure& q, int op, int structureNo, CLoadcase& lc, bool* childrenOk) {
    // The parent goes first and ends the work if it fails, so no loads are written for a load case
    // that has no record. `q` must belong to the open base, since the children are written through
    // `base` with an open flag of 0.
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    // Value-initialised, so the bytes no field covers are stored as zero.
    LoadcaseStruct rec{};
    rec.structure = structureNo;
    rec.key2 = lc.GetLoadcaseNo();
    FillLoadcase(lc, rec);
    // WriteNewOrUpdate chooses the operation and calls back with it, which is why the query is
    // passed as a function of its code. The record is filled before, as the callback may run more
    // than once.
    if (!WriteNewOrUpdate(q, [&](int code) { return q.QuObjLoadcase(code, mask, &code1, &code2, &rec); })) return 0;
    bool ok = true;
    // Computed over the whole list at once, since the index of a load depends on the loads before
    // it.
    const std::vector<int> indices = LoadIndices(*lc.GetLoadList());
    // A child that fails sets the flag but does not stop the loop, so the remaining loads and rows
    // are still tried.
    for (size_t i = 0; i < indices.size(); ++i)
        if (!base.LoadInBase(0, op, structureNo, lc.GetLoadcaseNo(), indices[i], (*lc.GetLoadList())[i].get()))
            ok = false;
    // Input rows are keyed by position: the increment comes before the call, so the first row is
    // stored as 1.
    int index = 0;
    for (const auto& in : *lc.GetLoadInpList())
        if (!base.LoadInpInBase(0, op, structureNo, lc.GetLoadcaseNo(), ++index, in.get())) ok = false;
    if (!later_base::WriteLoadcaseParts(base, structureNo, lc)) ok = false;
    // The pointer may be null. LoadcaseInBase passes null and so reports on the load case's own
    // record; load_base::WriteLoadcase passes a flag and refuses when a child was not written.
    if (childrenOk) *childrenOk = ok;
    return 1;
}

}  // namespace

// One entry for writing, reading and moving, chosen by `op`. A write stores the load case with its
// children, kGet fills `loadcase`, and any other operation just moves the database's position and
// answers 1. For kGet the caller sets the load case's number first, as that is the key.
int CVexaBase::LoadcaseInBase(int openFlag, int op, int structureNo, CLoadcase* loadcase) {
    // Either the base is open already or the call is allowed to open it; with neither there is
    // nothing to work on. The same guard stands at the head of each transfer and list reader here.
    if (!loadcase || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        if (IsWrite(op)) return WriteLoadcase(*this, q, op, structureNo, *loadcase, nullptr);
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadcaseStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = loadcase->GetLoadcaseNo();
        const int result = q.QuObjLoadcase(op, mask, &code1, &code2, &rec);
        // A kGet that finds no record also answers 1, with the load case untouched; 0 is kept for
        // a refusal or a failed read. A caller that must know whether the record exists has to
        // look at the load case.
        if (op != Op::kGet || !result) return 1;
        // The length comes before the fields, because LoadcaseFault reads at fixed offsets and its
        // findings mean nothing in a record of another length.
        std::string name,
            why = !WholeRecord<LoadcaseStruct>(q) ? "its record does not have its length" : LoadcaseFault(rec, name);
        if (!why.empty()) return Fail(Refusal(*this, vx::Format("load case %d", rec.key2), structureNo, why));
        // The children are read first, so that a refusal among them leaves the load case as it was.
        CLoadList loads;
        CLoadInpList inputs;
        // The open flag is 0 because Transfer has the base open at this point. On failure the
        // inner call has set LastError already, so 0 is passed on without a new message.
        if (!RetrieveLoadList(0, structureNo, rec.key2, &loads) ||
            !RetrieveLoadInpList(0, structureNo, rec.key2, &inputs))
            return 0;
        // A scratch load case that takes the record's fields so that InputsFault can ask what kind
        // it is. The caller's object could not answer that without being changed first.
        CLoadcase kind;
        TakeLoadcase(rec, name, kind);
        int row = 0;
        if (const std::string fault = InputsFault(kind, inputs, row); !fault.empty())
            return Fail(Refusal(*this, vx::Format("input row %d of load case %d", row, rec.key2), structureNo, fault));
        // The first change to the caller's object, after everything has been read and accepted.
        // Loads and rows are appended, not exchanged, so a load case that comes in with loads
        // keeps them in front of the stored ones.
        TakeLoadcase(rec, name, *loadcase);
        for (auto& l : loads) loadcase->GetLoadList()->push_back(std::move(l));
        for (auto& in : inputs) loadcase->GetLoadInpList()->push_back(std::move(in));
        return 1;
    });
}

// `loadIndex` is the count LoadIndices gives, not the place in the load case's list. An operation
// that does not write moves the position and answers 1 without filling `load`; stored loads are
// brought back by RetrieveLoadList.
int CVexaBase::LoadInBase(int openFlag, int op, int structureNo, int loadcaseNo, int loadIndex, CLoad* load) {
    if (!load || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadStruct rec{};
        rec.structure = structureNo;
        rec.key2 = loadcaseNo;
        // A load needs two keys below its load case. The second load on element 7 has key4 = 7 and
        // key5 = 2.
        if (TakesLastKey(op)) {
            rec.key4 = load->GetElementNo();
            rec.key5 = loadIndex;
        }
        if (!IsWrite(op)) {
            q.QuObjLoad(op, mask, &code1, &code2, &rec);
            return 1;
        }
        FillLoad(*load, rec);
        // The helper's answer tells a new record from an updated one; here both count as success
        // and become 1.
        return WriteNewOrUpdate(q, [&](int code) { return q.QuObjLoad(code, mask, &code1, &code2, &rec); }) ? 1 : 0;
    });
}

// `inputIndex` is the row's position from 1. As with a load, an operation that does not write
// leaves `input` unfilled.
int CVexaBase::LoadInpInBase(int openFlag, int op, int structureNo, int loadcaseNo, int inputIndex, CLoadInp* input) {
    if (!input || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadInpStruct rec{};
        rec.structure = structureNo;
        rec.key2 = loadcaseNo;
        if (TakesLastKey(op)) rec.key4 = inputIndex;
        if (!IsWrite(op)) {
            q.QuObjLoadInp(op, mask, &code1, &code2, &rec);
            return 1;
        }
        FillLoadInp(*input, rec);
        // The answer is kept this time because the creep mark depends on it: 0 is a failure and 2
        // an update of a record that was there. A new ordinary row gets no mark, and
        // RetrieveLoadInpList reads its absence as not creep.
        const int how = WriteNewOrUpdate(q, [&](int code) { return q.QuObjLoadInp(code, mask, &code1, &code2, &rec); });
        if (!how) return 0;
        // Only a creep row needs its mark; an updated record loses what an earlier row left.
        if ((how == 2 || input->GetCreep()) &&
            !WriteBaseExtension(q, LoadInpStruct::kType, {input->GetCreep() ? 1 : 0}))
            return 0;
        return 1;
    });
}

// Appends the loads of one load case in the order the database gives them. Those accepted before a
// refusal stay in `list`, so a caller that must not keep half a result passes a list of its own,
// as LoadcaseInBase does.
int CVexaBase::RetrieveLoadList(int openFlag, int structureNo, int loadcaseNo,
                                std::vector<std::unique_ptr<CLoad>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadStruct rec{};
        // The loop below ends in the same way when the records run out and when the database
        // fails, and the error code asked for afterwards is what tells the two apart. An error
        // left over from earlier work would make a complete list look like a failed one, so it is
        // cleared first.
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // The query writes the record it finds into `rec`, so the keys that bound the search
            // are set again before each step.
            rec.structure = structureNo;
            rec.key2 = loadcaseNo;
            if (!q.QuObjLoad(op, mask, &code1, &code2, &rec)) break;
            const std::string why =
                !WholeRecord<LoadStruct>(q) ? "its record does not have its length" : LoadFault(rec);
            if (!why.empty())
                return Fail(Refusal(*this,
                                    vx::Format("load %d of element %d in load case %d", rec.key5, rec.key4, loadcaseNo),
                                    structureNo, why));
            // The load case number comes from the argument and the element from the record's key.
            // key5 is not kept, since the next write counts the index afresh from the list.
            auto l = std::make_unique<CLoad>();
            l->SetLoadcaseNo(loadcaseNo);
            l->SetElementNo(rec.key4);
            l->SetType(Get<int32_t>(&rec, kLoadType));
            l->SetDirection(Get<int32_t>(&rec, kLoadDir));
            l->SetLoadValues(Get<double>(&rec, kLoadValues), Get<double>(&rec, kLoadValues + 8),
                             Get<double>(&rec, kLoadValues + 16), Get<double>(&rec, kLoadValues + 24));
            list->push_back(std::move(l));
        }
        // Empty after a plain end of the records. Otherwise the text goes at the end of the
        // message, and the answer is 0.
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the loads of load case %d of structure %d do not read",
                                              m_BaseName.c_str(), loadcaseNo, structureNo) +
                                   code);
    });
}

// As RetrieveLoadList, with one more step per row: the creep mark is read from the extension
// attribute before the row is judged, because it changes what the type and direction fields may
// hold.
int CVexaBase::RetrieveLoadInpList(int openFlag, int structureNo, int loadcaseNo,
                                   std::vector<std::unique_ptr<CLoadInp>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadInpStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            rec.key2 = loadcaseNo;
            if (!q.QuObjLoadInp(op, mask, &code1, &code2, &rec)) break;
            std::vector<BaseExtValue> ext;
            std::string why;
            // The extension is asked for only when the record has its length, and the fields are
            // checked only when both have passed, so the message names the first thing that went
            // wrong.
            if (!WholeRecord<LoadInpStruct>(q))
                why = "its record does not have its length";
            else if (!ReadBaseExtension(q, LoadInpStruct::kType, ext))
                why = "its further values do not read";
            // One value other than 0 marks a creep row. A row without the value is an ordinary
            // one, which agrees with LoadInpInBase leaving the mark out for new ordinary rows.
            const bool creep = ext.size() == 1 && std::get<int>(ext[0]) != 0;
            if (why.empty()) why = LoadInpFault(rec, creep);
            if (!why.empty())
                return Fail(
                    Refusal(*this, vx::Format("input row %d of load case %d", rec.key4, loadcaseNo), structureNo, why));
            // Type and direction are taken as stored even in a creep row; SetCreep below tells the
            // object how they are meant.
            auto in = std::make_unique<CLoadInp>();
            in->SetFromElemNo(Get<int32_t>(&rec, kInpFrom));
            in->SetToElemNo(Get<int32_t>(&rec, kInpTo));
            in->SetElemInc(Get<int32_t>(&rec, kInpStep));
            in->SetType(Get<int32_t>(&rec, kInpType));
            in->SetDirection(Get<int32_t>(&rec, kInpDir));
            in->SetLoadValues(Get<double>(&rec, kInpValues), Get<double>(&rec, kInpValues + 8),
                              Get<double>(&rec, kInpValues + 16), Get<double>(&rec, kInpValues + 24));
            in->SetCreep(creep);
            list->push_back(std::move(in));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the input rows of load case %d of structure %d do not read",
                                              m_BaseName.c_str(), loadcaseNo, structureNo) +
                                   code);
    });
}

// Reads each load case with its loads, input rows and further parts before going to the next. The
// children are read on the same base between two steps of this loop, so kNext relies on the
// database keeping the position among load cases while loads and rows are read.
int CVexaBase::RetrieveLoadcaseList(int openFlag, int structureNo, ObjList<CLoadcase>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadcaseStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!q.QuObjLoadcase(op, mask, &code1, &code2, &rec)) break;
            std::string name, why = !WholeRecord<LoadcaseStruct>(q) ? "its record does not have its length"
                                                                    : LoadcaseFault(rec, name);
            if (!why.empty()) return Fail(Refusal(*this, vx::Format("load case %d", rec.key2), structureNo, why));
            auto lc = std::make_unique<CLoadcase>();
            // TakeLoadcase leaves the number to its caller. It has to be set before
            // ReadLoadcaseParts, which is given no number besides the one in the load case.
            lc->SetLoadcaseNo(rec.key2);
            TakeLoadcase(rec, name, *lc);
            // Here the lists of the new load case can be filled directly: it belongs to this loop,
            // and on a failure it is destroyed with whatever it had received.
            if (!RetrieveLoadList(0, structureNo, rec.key2, lc->GetLoadList()) ||
                !RetrieveLoadInpList(0, structureNo, rec.key2, lc->GetLoadInpList()) ||
                !later_base::ReadLoadcaseParts(*this, structureNo, *lc))
                return 0;
            // Asked once the load case is complete, on the object itself; no scratch copy is
            // needed as in LoadcaseInBase.
            int row = 0;
            if (const std::string fault = InputsFault(*lc, *lc->GetLoadInpList(), row); !fault.empty())
                return Fail(
                    Refusal(*this, vx::Format("input row %d of load case %d", row, rec.key2), structureNo, fault));
            // The load case passes to the list when all its checks are behind it. Load cases added
            // before a later refusal stay in the list, so the answer has to be looked at before
            // the list is used.
            list->AddTail(std::move(lc));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the load cases of structure %d do not read", m_BaseName.c_str(),
                                              structureNo) +
                                   code);
    });
}

// Answers 0 for a null or empty list. The answer 1 says that the list was gone through; the single
// writes report through LastError. A caller that must stop at the first failure uses
// load_base::WriteLoadcase. Each write gets the open flag and so opens the base by itself if asked
// to.
int CVexaBase::WriteAllLoadcases(int openFlag, int structureNo, ObjList<CLoadcase>* list) {
    if (!list || list->IsEmpty()) return 0;
    for (CLoadcase* lc : *list) LoadcaseInBase(openFlag, Op::kWrite, structureNo, lc);
    return 1;
}

// --- Load combinations and their factors

namespace {

// Serves the factors of load combinations and of sorted combinations. Rec gives the record layout,
// `run` the query that belongs to it and `noAt` the place of the number; these three have to
// belong to the same kind.
template <class Rec, class Run>
int WriteFactor(CqStructure& q, int op, int structureNo, int parentNo, int index, const CLoadfact& f, int noAt,
                Run run) {
    int mask[10];
    Masked(2, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    Rec rec{};
    rec.structure = structureNo;
    rec.key2 = parentNo;
    if (TakesLastKey(op)) rec.key4 = index;
    // Moving operations end here with 1. The record found is dropped, and `f` is const and stays
    // as it was.
    if (!IsWrite(op)) {
        run(op, mask, &code1, &code2, &rec);
        return 1;
    }
    Put<int32_t>(&rec, kFactCode, f.GetCode());
    Put<int32_t>(&rec, noAt, f.GetNo());
    Put<double>(&rec, kFactValue, f.GetFact());
    return WriteNewOrUpdate(q, [&](int code) { return run(code, mask, &code1, &code2, &rec); }) ? 1 : 0;
}

// The reading side of WriteFactor, with the same three things to keep in step. `kind` serves the
// messages alone. Factors come back in the order of the database's steps, and those read before a
// refusal stay in the list.
template <class Rec, class Run>
int ReadFactors(CVexaBase& base, CqStructure& q, int structureNo, int parentNo, int noAt, const char* kind,
                std::vector<std::unique_ptr<CLoadfact>>* list, Run run) {
    int mask[10];
    Masked(2, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    Rec rec{};
    q.qunerr();
    for (int op = Op::kFirst;; op = Op::kNext) {
        rec.structure = structureNo;
        rec.key2 = parentNo;
        if (!run(op, mask, &code1, &code2, &rec)) break;
        // The value is the one field checked: number and code pass as they are stored. A count of
        // 1 makes the message say "factor 1" for the value, while the refusal around it names the
        // factor's own index.
        const std::string why =
            !WholeRecord<Rec>(q) ? "its record does not have its length" : FiniteFault(&rec, kFactValue, 1, "factor");
        if (!why.empty())
            return base.Fail(
                Refusal(base, vx::Format("factor %d of %s %d", rec.key4, kind, parentNo), structureNo, why));
        // The constructor takes number, code, value, whereas the record has the code in front of
        // the number. Swapping the first two arguments would compile without a word, both being
        // int.
        list->push_back(std::make_unique<CLoadfact>(Get<int32_t>(&rec, noAt), Get<int32_t>(&rec, kFactCode),
                                                    Get<double>(&rec, kFactValue)));
    }
    const std::string code = base.ErrorCodeText();
    return code.empty() ? 1
                        : base.Fail(vx::Format("%s: the factors of %s %d of structure %d do not read",
                                               base.GetBaseName().c_str(), kind, parentNo, structureNo) +
                                    code);
}

// Writes in the order record, extension, factors. The first two end the work with 0 when they
// fail; a factor that fails is noted in the flag and the rest are still tried.
int WriteLoadcomb(CVexaBase& base, CqStructure& q, int op, int structureNo, CLoadcomb& c, bool* childrenOk) {
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    LoadcombStruct rec{};
    rec.structure = structureNo;
    rec.key2 = c.GetLoadcombNo();
    FillLoadcomb(c, rec);
    if (!WriteNewOrUpdate(q, [&](int code) { return q.QuObjLoadcomb(code, mask, &code1, &code2, &rec); })) return 0;
    // The call gets a record type but no keys, so it concerns the combination the database has
    // just written. It has to stay directly behind that write. Both values are written each time,
    // which also replaces those of an earlier state of the combination.
    if (!WriteBaseExtension(q, LoadcombStruct::kType, LoadcombExtension(c))) return 0;
    bool ok = true;
    // Factors are keyed by their position from 1, so a reordered list is stored under other keys
    // than before.
    int index = 0;
    for (const auto& f : *c.GetLoadfactList())
        if (!base.LoadfactInBase(0, op, structureNo, c.GetLoadcombNo(), ++index, f.get())) ok = false;
    if (childrenOk) *childrenOk = ok;
    return 1;
}

}  // namespace

// kGet fills the combination's own values but not its factors, for which RetrieveLoadFactList is
// to be called. That differs from LoadcaseInBase, which brings the loads along.
int CVexaBase::LoadcombInBase(int openFlag, int op, int structureNo, CLoadcomb* combination) {
    if (!combination || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        if (IsWrite(op)) return WriteLoadcomb(*this, q, op, structureNo, *combination, nullptr);
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadcombStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = combination->GetLoadcombNo();
        const int result = q.QuObjLoadcomb(op, mask, &code1, &code2, &rec);
        // Other operations end here, and so does a kGet without a find, which answers 1 and leaves
        // the combination as it was.
        if (op != Op::kGet || !result) return 1;
        std::string name,
            why = !WholeRecord<LoadcombStruct>(q) ? "its record does not have its length" : LoadcombFault(rec, name);
        std::vector<BaseExtValue> ext;
        // Read while the database still stands on this combination, and only if the record itself
        // is sound. The caller's object is not touched until both have passed.
        if (why.empty() && !ReadBaseExtension(q, LoadcombStruct::kType, ext)) why = "its further values do not read";
        if (!why.empty()) return Fail(Refusal(*this, vx::Format("load combination %d", rec.key2), structureNo, why));
        TakeLoadcomb(rec, name, ext, *combination);
        return 1;
    });
}

// The lambda binds the shared WriteFactor to the query for load combination factors, together with
// the number at byte 16.
int CVexaBase::LoadfactInBase(int openFlag, int op, int structureNo, int loadcombNo, int factorIndex,
                              CLoadfact* factor) {
    if (!factor || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return WriteFactor<LoadfactStruct>(q, op, structureNo, loadcombNo, factorIndex, *factor, kFactNo,
                                           [&](int code, int* m, long* c1, long* c2, LoadfactStruct* r) {
                                               return q.QuObjLoadfact(code, m, c1, c2, r);
                                           });
    });
}

// Must use the same record type, query and number offset as LoadfactInBase, or the numbers would
// be read from a byte the writer did not fill.
int CVexaBase::RetrieveLoadFactList(int openFlag, int structureNo, int loadcombNo,
                                    std::vector<std::unique_ptr<CLoadfact>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return ReadFactors<LoadfactStruct>(*this, q, structureNo, loadcombNo, kFactNo, "load combination", list,
                                           [&](int code, int* m, long* c1, long* c2, LoadfactStruct* r) {
                                               return q.QuObjLoadfact(code, m, c1, c2, r);
                                           });
    });
}

// Each combination is completed, extension and factors included, before it goes into the list. As
// with load cases, the factors are read between two steps of the outer loop.
int CVexaBase::RetrieveLoadCombList(int openFlag, int structureNo, ObjList<CLoadcomb>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        LoadcombStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!q.QuObjLoadcomb(op, mask, &code1, &code2, &rec)) break;
            std::string name, why = !WholeRecord<LoadcombStruct>(q) ? "its record does not have its length"
                                                                    : LoadcombFault(rec, name);
            std::vector<BaseExtValue> ext;
            if (why.empty() && !ReadBaseExtension(q, LoadcombStruct::kType, ext))
                why = "its further values do not read";
            if (!why.empty())
                return Fail(Refusal(*this, vx::Format("load combination %d", rec.key2), structureNo, why));
            auto c = std::make_unique<CLoadcomb>();
            TakeLoadcomb(rec, name, ext, *c);
            // A failure here has already been worded by ReadFactors, so 0 is passed on and the
            // half-read combination is dropped with its pointer.
            if (!RetrieveLoadFactList(0, structureNo, rec.key2, c->GetLoadfactList())) return 0;
            list->AddTail(std::move(c));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the load combinations of structure %d do not read",
                                              m_BaseName.c_str(), structureNo) +
                                   code);
    });
}

int CVexaBase::WriteAllLoadcombs(int openFlag, int structureNo, ObjList<CLoadcomb>* list) {
    if (!list || list->IsEmpty()) return 0;
    for (CLoadcomb* c : *list) LoadcombInBase(openFlag, Op::kWrite, structureNo, c);
    return 1;
}

int CVexaBase::WriteAllOrdLoadcombs(int openFlag, int structureNo, ObjList<CLoadcomb>* list) {
    if (!list || list->IsEmpty()) return 0;
    for (CLoadcomb* c : *list) LoadcombInBase(openFlag, Op::kWrite, structureNo, c);
    return 1;
}

// --- Sorted combinations

namespace {

// As WriteLoadcomb but without an extension attribute, because the record has a field for each
// value that is stored. The factors follow the record, keyed by position from 1.
int WriteSortComb(CVexaBase& base, CqStructure& q, int op, int structureNo, CSortComb& c, bool* childrenOk) {
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    SortCombStruct rec{};
    rec.structure = structureNo;
    rec.key2 = c.GetSortCombNo();
    FillSortComb(c, rec);
    if (!WriteNewOrUpdate(q, [&](int code) { return q.QuObjSortComb(code, mask, &code1, &code2, &rec); })) return 0;
    bool ok = true;
    int index = 0;
    for (const auto& f : *c.GetLoadfactList())
        if (!base.SortLoadFactInBase(0, op, structureNo, c.GetSortCombNo(), ++index, f.get())) ok = false;
    if (childrenOk) *childrenOk = ok;
    return 1;
}

}  // namespace

// Writes the combination with its factors. For any operation that does not write, the database
// moves and the answer is 1, but `sortComb` receives nothing; RetrieveSortCombList is the way to
// read the values.
int CVexaBase::SortCombInBase(int openFlag, int op, int structureNo, CSortComb* sortComb) {
    if (!sortComb || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        if (IsWrite(op)) return WriteSortComb(*this, q, op, structureNo, *sortComb, nullptr);
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        SortCombStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = sortComb->GetSortCombNo();
        q.QuObjSortComb(op, mask, &code1, &code2, &rec);
        return 1;
    });
}

// The number of a sorted combination's factor lies at byte 20, hence kSortFactNo here and in
// RetrieveSortLoadFactList.
int CVexaBase::SortLoadFactInBase(int openFlag, int op, int structureNo, int sortCombNo, int factorIndex,
                                  CLoadfact* factor) {
    if (!factor || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return WriteFactor<SortLoadFactStruct>(q, op, structureNo, sortCombNo, factorIndex, *factor, kSortFactNo,
                                               [&](int code, int* m, long* c1, long* c2, SortLoadFactStruct* r) {
                                                   return q.QuObjSortLoadFact(code, m, c1, c2, r);
                                               });
    });
}

int CVexaBase::RetrieveSortLoadFactList(int openFlag, int structureNo, int sortCombNo,
                                        std::vector<std::unique_ptr<CLoadfact>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return ReadFactors<SortLoadFactStruct>(*this, q, structureNo, sortCombNo, kSortFactNo, "sorted combination",
                                               list, [&](int code, int* m, long* c1, long* c2, SortLoadFactStruct* r) {
                                                   return q.QuObjSortLoadFact(code, m, c1, c2, r);
                                               });
    });
}

// Same course as RetrieveLoadCombList without the extension step: length, field checks, object,
// factors, then into the list.
int CVexaBase::RetrieveSortCombList(int openFlag, int structureNo, ObjList<CSortComb>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        SortCombStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!q.QuObjSortComb(op, mask, &code1, &code2, &rec)) break;
            std::string name, why = !WholeRecord<SortCombStruct>(q) ? "its record does not have its length"
                                                                    : SortCombFault(rec, name);
            if (!why.empty())
                return Fail(Refusal(*this, vx::Format("sorted combination %d", rec.key2), structureNo, why));
            auto c = std::make_unique<CSortComb>();
            c->SetSortCombNo(rec.key2);
            c->SetName(&name);
            c->SetLimitState(Get<int32_t>(&rec, kScLimit));
            c->SetCombMethod(Get<int32_t>(&rec, kScMethod));
            // SortCombFault has made sure that both values fit an int, so the casts are defined.
            c->SetBucklDes(static_cast<int>(Get<double>(&rec, kScBucklDes)));
            c->SetBucklModel(static_cast<int>(Get<double>(&rec, kScBucklModel)));
            if (!RetrieveSortLoadFactList(0, structureNo, rec.key2, c->GetLoadfactList())) return 0;
            list->AddTail(std::move(c));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the sorted combinations of structure %d do not read",
                                              m_BaseName.c_str(), structureNo) +
                                   code);
    });
}

int CVexaBase::WriteAllSortCombs(int openFlag, int structureNo, ObjList<CSortComb>* list) {
    if (!list || list->IsEmpty()) return 0;
    for (CSortComb* c : *list) SortCombInBase(openFlag, Op::kWrite, structureNo, c);
    return 1;
}

// --- Sort lines and governing sorted combinations

int CVexaBase::SortCombLineInBase(int openFlag, int op, int structureNo, CSortCombLine* line) {
    if (!line || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        SortCombLineStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = line->GetSortCombLineNo();
        if (!IsWrite(op)) {
            q.QuObjSortCombLine(op, mask, &code1, &code2, &rec);
            return 1;
        }
        FillSortLine(*line, rec);
        // The element numbers behind the head, for the one write.
        std::vector<int32_t> elements(line->GetElementNoArray()->begin(), line->GetElementNoArray()->end());
        // The database takes the tail from n and nItems, so both have to describe the same vector,
        // and the vector must not change until the write has returned. Five elements make a record
        // of 152 + 4 * 5 = 172 bytes.
        rec.n = static_cast<int32_t>(elements.size());
        rec.nItems = elements.empty() ? nullptr : elements.data();
        const int how =
            WriteNewOrUpdate(q, [&](int code) { return q.QuObjSortCombLine(code, mask, &code1, &code2, &rec); });
        rec.nItems = nullptr;
        return how ? 1 : 0;
    });
}

// Reads in two steps per line: the query brings the head with the count, then QuAttrSortCombLine
// brings that many element numbers. There is no test for a fixed length, since the length varies
// with n; the second step does the comparing.
int CVexaBase::RetrieveSortCombLineList(int openFlag, int structureNo, ObjList<CSortCombLine>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        SortCombLineStruct rec{};
        long long last = LLONG_MIN;  // the last line read, which the one refused follows
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            // No array exists yet while the head is read, so the pointer is kept null until the
            // vector below has its size.
            rec.nItems = nullptr;
            if (q.QuObjSortCombLine(op, mask, &code1, &code2, &rec) != CqStructure::kReadRecord) break;
            std::string name, why = SortLineFault(rec, name);
            std::vector<int32_t> elements;
            if (why.empty()) {
                // SortLineFault has refused a count below 0, so the conversion to size_t keeps its
                // value.
                elements.resize(static_cast<size_t>(rec.n));
                rec.nItems = elements.empty() ? nullptr : elements.data();
                // Fetches the elements of the line the database stands on, and so has to precede
                // the next kNext. The pointer is cleared right after, because the vector ends with
                // this round and the record does not.
                const int read = q.QuAttrSortCombLine(0, &rec);
                rec.nItems = nullptr;
                if (!read) why = "its elements do not agree with its stored length";
            }
            if (!why.empty()) return Fail(Refusal(*this, vx::Format("sort line %d", rec.key2), structureNo, why));
            auto l = std::make_unique<CSortCombLine>(rec.key2, name);
            l->SetCalcCode(Get<int32_t>(&rec, kSlCode));
            l->SetLimitState(Get<int32_t>(&rec, kSlLimit));
            l->SetSortCombInterval(Get<int32_t>(&rec, kSlInterval), Get<int32_t>(&rec, kSlInterval + 4),
                                   Get<int32_t>(&rec, kSlInterval + 8));
            l->SetBucklDes(static_cast<int>(Get<double>(&rec, kSlBucklDes)));
            l->SetBucklModel(static_cast<int>(Get<double>(&rec, kSlBucklModel)));
            // Added one by one in stored order, which is the order FillSortLine's caller took them
            // from.
            for (int32_t e : elements) l->AddElementNo(e);
            // Updated only for a line that was accepted, so that a refusal by the database in the
            // next step can be described as the one after this line.
            last = rec.key2;
            list->AddTail(std::move(l));
        }
        // A line whose count contradicts its length does not reach the loop body; the query fails
        // and the loop ends. The text made here says where that was, and is empty for every other
        // ending.
        const std::string unsound =
            UnsoundTail(q, "sort line", last, "its count of elements does not agree with its stored length");
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the sort lines of structure %d do not read", m_BaseName.c_str(),
                                              structureNo) +
                                   unsound + code);
    });
}

int CVexaBase::WriteAllSortCombLines(int openFlag, int structureNo, ObjList<CSortCombLine>* list) {
    if (!list || list->IsEmpty()) return 0;
    for (CSortCombLine* l : *list) SortCombLineInBase(openFlag, Op::kWrite, structureNo, l);
    return 1;
}

// One record for each element, place x/L and sort line. `values` has to have room for twenty ints:
// a write takes them all and kGet fills them all. In contrast to the other single transfers, an
// operation that does not write gives back the database's own result, so 0 tells that no record
// was found.
int CVexaBase::GovSortCombInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL,
                                 int sortCombLineNo, int values[20]) {
    if (!values || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(4, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        GovSortCombStruct rec{};
        rec.structure = structureNo;
        rec.key2 = elementNo;
        rec.key3 = xOverL;
        // Element and x/L are set for every operation and bound the search; the sort line is the
        // last key and is left at 0 for operations that do not take it.
        if (TakesLastKey(op)) rec.key4 = sortCombLineNo;
        if (IsWrite(op)) {
            // Entry i goes to byte 20 + 4 * i, so the last one, i = 19, starts at byte 96.
            for (int i = 0; i < kGovEntries; ++i) Put<int32_t>(&rec, 20 + 4 * i, values[i]);
            return WriteNewOrUpdate(q, [&](int code) { return q.QuObjGovSortComb(code, mask, &code1, &code2, &rec); })
                       ? 1
                       : 0;
        }
        const int result = q.QuObjGovSortComb(op, mask, &code1, &code2, &rec);
        // The array is written only after the record has proved to have its length; otherwise the
        // caller's values stay as they were.
        if (op == Op::kGet && result) {
            if (!WholeRecord<GovSortCombStruct>(q))
                return Fail(Refusal(*this,
                                    vx::Format("the governing combinations of element %d at x/L %g, sort line %d",
                                               elementNo, xOverL, sortCombLineNo),
                                    structureNo, "its record does not have its length"));
            for (int i = 0; i < kGovEntries; ++i) values[i] = Get<int32_t>(&rec, 20 + 4 * i);
        }
        return result;
    });
}

// --- Design setups

int CVexaBase::DesignSetupInBase(int openFlag, int op, int structureNo, int setupNo, CDesignSetup* setup) {
    // The record is keyed by `setupNo`, not by the number inside `setup`, so a caller that writes
    // has to pass the two in agreement, as WriteAllDesignSetup does. Operations other than writing
    // and kGet move the position and answer 1.
    if (!setup || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        DesignSetupStruct rec{};
        rec.structure = structureNo;
        rec.key2 = setupNo;
        if (IsWrite(op)) {
            SetupTails tails;
            // The record points into `tails` from here on, so `tails` is declared in the same
            // block as the write and lives until it is done.
            FillSetup(*setup, rec, tails);
            const int how =
                WriteNewOrUpdate(q, [&](int code) { return q.QuObjDesignSetup(code, mask, &code1, &code2, &rec); });
            tails.Point(rec);
            return how ? 1 : 0;
        }
        const int result = q.QuObjDesignSetup(op, mask, &code1, &code2, &rec);
        // Tests for kReadRecord and not just for a result other than 0, because the tail can be
        // fetched only from a record whose head was really read. When nothing was read the answer
        // is 1 and the setup is unchanged.
        if (op != Op::kGet || result != CqStructure::kReadRecord) return 1;
        // Read into a copy, so that a refusal leaves the caller's setup as it was.
        CDesignSetup read;
        // ReadSetup may fail after the head is in, on the tail, the combination code or a section
        // value; each of these leaves through this one refusal.
        if (const std::string why = ReadSetup(q, rec, read); !why.empty())
            return Fail(Refusal(*this, vx::Format("design setup %d", setupNo), structureNo, why));
        *setup = read;
        return 1;
    });
}

// Heads are stepped through here and ReadSetup fetches each tail. It clears the record's pointers
// before it returns, so the same record can go into the next query without pointing at freed
// arrays.
int CVexaBase::RetrieveDesignSetupList(int openFlag, int structureNo, ObjList<CDesignSetup>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        DesignSetupStruct rec{};
        long long last = LLONG_MIN;
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (q.QuObjDesignSetup(op, mask, &code1, &code2, &rec) != CqStructure::kReadRecord) break;
            // A new setup each round, as ReadSetup inserts rows and expects none to be there.
            auto d = std::make_unique<CDesignSetup>();
            if (const std::string why = ReadSetup(q, rec, *d); !why.empty())
                return Fail(Refusal(*this, vx::Format("design setup %d", rec.key2), structureNo, why));
            last = rec.key2;
            list->AddTail(std::move(d));
        }
        // As for sort lines: a setup whose counts contradict its stored length ends the loop
        // inside the query, and `last` lets the message say which one it followed.
        const std::string unsound =
            UnsoundTail(q, "design setup", last, "its counts of rows do not agree with its stored length");
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the design setups of structure %d do not read", m_BaseName.c_str(),
                                              structureNo) +
                                   unsound + code);
    });
}

int CVexaBase::WriteAllDesignSetup(int openFlag, int structureNo, ObjList<CDesignSetup>* list) {
    if (!list || list->IsEmpty()) return 0;
    for (CDesignSetup* d : *list) DesignSetupInBase(openFlag, Op::kWrite, structureNo, d->GetNo(), d);
    return 1;
}

// --- Deleting every record of a kind

namespace {

// First, then delete and next while a record is found; `keep` spares a record.
template <class Rec, class Run, class Keep> void DeleteEvery(int structureNo, Run run, Keep keep) {
    // Goes through the records of one type in one structure. `run` is the query for that type, and
    // `keep` is asked once for each record found. Records are deleted during the walk, which
    // relies on kNext going on from the place of the record just deleted.
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    Rec rec{};
    rec.structure = structureNo;
    for (int found = run(Op::kFirst, mask, &code1, &code2, &rec); found;
         found = run(Op::kNext, mask, &code1, &code2, &rec)) {
        if (!keep(rec)) run(Op::kDelete, mask, &code1, &code2, &rec);
        // Set again because the query has written into the record; the next step must stay within
        // this structure.
        rec.structure = structureNo;
    }
}

// The plain case in which no record is spared. It takes `structureNo` and `q` from the place of
// use, so it works only inside the lambdas below and is undefined again after them.
#define VX_DELETE_EVERY(Rec, Q)                                                                                        \
    DeleteEvery<Rec>(                                                                                                  \
        structureNo, [&](int op, int* m, long* c1, long* c2, Rec* r) { return q.Q(op, m, c1, c2, r); },                \
        [](const Rec&) { return false; })

}  // namespace

// Removes loads and input rows before the load cases they belong to, so that a stop halfway leaves
// load cases without loads rather than loads without a load case. The search is bounded by the
// structure alone, so the loads of all its load cases go in one pass. The answer is 1 even when
// there was nothing to delete.
int CVexaBase::DeleteAllLoadcases(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        VX_DELETE_EVERY(LoadStruct, QuObjLoad);
        VX_DELETE_EVERY(LoadInpStruct, QuObjLoadInp);
        VX_DELETE_EVERY(LoadcaseStruct, QuObjLoadcase);
        return 1;
    });
}

// Factors first, then combinations, for the same reason as in DeleteAllLoadcases.
int CVexaBase::DeleteAllLoadcombs(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        VX_DELETE_EVERY(LoadfactStruct, QuObjLoadfact);
        VX_DELETE_EVERY(LoadcombStruct, QuObjLoadcomb);
        return 1;
    });
}

// Deletes the combinations that are not external and spares those whose external field is 1, along
// with their factors. The order is the reverse of the other deleters: a factor record does not
// tell whether its combination is external, so the combinations are gone through first to learn
// which numbers stay.
int CVexaBase::DeleteAllOrdLoadcombs(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Filled by the first pass and read by the second. With combination 1 ordinary and 2
        // external it ends as {2}: the factors with key2 = 1 are deleted and those with key2 = 2
        // remain.
        std::vector<int> kept;
        DeleteEvery<LoadcombStruct>(
            structureNo,
            [&](int op, int* m, long* c1, long* c2, LoadcombStruct* r) { return q.QuObjLoadcomb(op, m, c1, c2, r); },
            [&](const LoadcombStruct& r) {
                // The external mark is a field of the head, so it is read from the record in hand
                // and no object has to be built.
                const bool external = Get<int32_t>(&r, kCombExternal) == 1;
                if (external) kept.push_back(r.key2);
                return external;
            });
        // The factors of the combinations deleted, those of the kept ones spared.
        DeleteEvery<LoadfactStruct>(
            structureNo,
            [&](int op, int* m, long* c1, long* c2, LoadfactStruct* r) { return q.QuObjLoadfact(op, m, c1, c2, r); },
            [&](const LoadfactStruct& r) { return std::find(kept.begin(), kept.end(), r.key2) != kept.end(); });
        return 1;
    });
}

// Factors before sorted combinations. Load combination factors are records of another type and are
// not touched.
int CVexaBase::DeleteAllSortCombs(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        VX_DELETE_EVERY(SortLoadFactStruct, QuObjSortLoadFact);
        VX_DELETE_EVERY(SortCombStruct, QuObjSortComb);
        return 1;
    });
}

// One pass is enough, since the element numbers are part of the line's own record.
int CVexaBase::DeleteAllSortCombLines(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        VX_DELETE_EVERY(SortCombLineStruct, QuObjSortCombLine);
        return 1;
    });
}

// Sections and combination rows are the tail of the setup's record and go with it, so there is no
// second type to delete.
int CVexaBase::DeleteAllDesignSetup(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        VX_DELETE_EVERY(DesignSetupStruct, QuObjDesignSetup);
        return 1;
    });
}
#undef VX_DELETE_EVERY

// --- The rows of the table of kinds

namespace {

// The rows of the table of kinds answer bool. This sets LastError with the base's name in front
// and gives the false to return, so a refusal fits in one statement.
bool Refuse(CVexaBase& base, const std::string& why) {
    base.Fail(base.GetBaseName() + ": " + why);
    return false;
}

// A record the object makes that a read would refuse: `why` set naming the object.
bool Unreadable(const std::string& object, const std::string& fault, std::string& why) {
    // Answers true for a fault, so the <Kind>Keys functions return false on it. An empty `fault`
    // leaves `why` as it was.
    if (fault.empty()) return false;
    why = object + ": " + fault + ": a base could not give it back";
    return true;
}

// Takes the head each time until the source is empty, so the order is kept and the objects pass
// over without being copied. `add` receives the ownership. It must not put the object back into
// `from`, as the loop would then not end; the two structures have to be different ones.
template <class T, class Add> void MoveAll(ObjList<T>& from, Add add) {
    while (!from.IsEmpty()) add(from.Remove(from.GetHeadPosition()));
}

}  // namespace

namespace load_base {

// Runs before a write and looks for what ReadSetup would refuse in the sections. The pairs of
// structure and setup number then go to CheckBaseKeys, whose answer is the final one.
bool DesignSetupKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> keys;
    for (CDesignSetup* d : *s.GetDesignSetupList()) {
        for (const auto& row : *d->GetSectionArrayPtr())
            for (double v : row)
                if (Unreadable(vx::Format("design setup %d", d->GetNo()),
                               std::isfinite(v) ? "" : "a section value is not a finite number", why))
                    return false;
        keys.emplace_back(s.GetNo(), d->GetNo());
    }
    return CheckBaseKeys("design setup", keys, why);
}

// Stops at the first setup that fails and names it; those written before it are in the base by
// then. The open flag of 0 means that the base has to be open already.
bool WriteDesignSetup(CVexaBase& base, CStructure& s) {
    for (CDesignSetup* d : *s.GetDesignSetupList())
        if (!base.DesignSetupInBase(0, Op::kWrite, s.GetNo(), d->GetNo(), d))
            return Refuse(base, vx::Format("design setup %d of structure %d was not written", d->GetNo(), s.GetNo()) +
                                    base.ErrorCodeText());
    return true;
}

// Fills `fresh` directly, so after a failure it may hold some of the setups and is not to be
// adopted. AdoptDesignSetup moves the list on once the read has succeeded.
bool ReadDesignSetup(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveDesignSetupList(0, fresh.GetNo(), fresh.GetDesignSetupList()) != 0;
}

// Adds behind what `to` already holds and leaves the list of `from` empty.
void AdoptDesignSetup(CStructure& from, CStructure& to) {
    MoveAll(*from.GetDesignSetupList(),
            [&](std::unique_ptr<CDesignSetup> d) { to.GetDesignSetupList()->AddTail(std::move(d)); });
}

// A trial of the write: each object is put into a record by the same Fill function the writer uses
// and judged by the same Fault function the reader uses. A load with an infinite value is thus
// found here, before the base is touched, and not when the base is next read.
bool LoadcaseKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> keys;
    for (CLoadcase* lc : *s.GetLoadcaseList()) {
        const std::string object = vx::Format("load case %d", lc->GetLoadcaseNo());
        // The number is set by hand because FillLoadcase leaves the keys alone and LoadcaseFault
        // checks key2; left at 0 it would be refused.
        LoadcaseStruct rec{};
        rec.key2 = lc->GetLoadcaseNo();
        FillLoadcase(*lc, rec);
        std::string name;
        if (Unreadable(object, LoadcaseFault(rec, name), why)) return false;
        // Loads have no number a user would know, so the message names the element they stand on.
        // Input rows below are named by their element range for the same reason.
        for (const auto& l : *lc->GetLoadList()) {
            LoadStruct r{};
            FillLoad(*l, r);
            if (Unreadable(object + vx::Format(", a load on element %d", l->GetElementNo()), LoadFault(r), why))
                return false;
        }
        for (const auto& in : *lc->GetLoadInpList()) {
            LoadInpStruct r{};
            FillLoadInp(*in, r);
            if (Unreadable(object + vx::Format(", input row %d-%d", in->GetFromElemNo(), in->GetToElemNo()),
                           LoadInpFault(r, in->GetCreep()), why))
                return false;
        }
        // Collected only after the load case and all its children have passed.
        keys.emplace_back(s.GetNo(), lc->GetLoadcaseNo());
    }
    return CheckBaseKeys("load case", keys, why);
}

// Goes to the record writer directly instead of through LoadcaseInBase, because that one does not
// report on the children. The leading :: below picks the writer of this file, which has the same
// name as this function.
bool WriteLoadcase(CVexaBase& base, CStructure& s) {
    CqStructure* q = base.GetQuaPtr();
    // The query object stands for the open base; without it there is nothing to write through.
    if (!q) return Refuse(base, "the base is not open");
    for (CLoadcase* lc : *s.GetLoadcaseList()) {
        // Set anew for each load case. Two messages are kept apart: the load case's own record
        // failed, or the record is there but one of its children is not.
        bool children = true;
        if (!::WriteLoadcase(base, *q, Op::kWrite, s.GetNo(), *lc, &children))
            return Refuse(base,
                          vx::Format("load case %d of structure %d was not written", lc->GetLoadcaseNo(), s.GetNo()) +
                              base.ErrorCodeText());
        if (!children)
            return Refuse(base, vx::Format("a load or input row of load case %d of structure %d was not written",
                                           lc->GetLoadcaseNo(), s.GetNo()) +
                                    base.ErrorCodeText());
    }
    return true;
}

// The load cases arrive with their loads, rows and further parts, so no other row has to be read
// to complete them.
bool ReadLoadcase(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveLoadcaseList(0, fresh.GetNo(), fresh.GetLoadcaseList()) != 0;
}

void AdoptLoadcase(CStructure& from, CStructure& to) {
    MoveAll(*from.GetLoadcaseList(),
            [&](std::unique_ptr<CLoadcase> lc) { to.GetLoadcaseList()->AddTail(std::move(lc)); });
}

// Checks the same record the write would make, then the factors by themselves, since they are
// records of their own with the value as the one field a reader refuses.
bool LoadcombKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> keys;
    for (CLoadcomb* c : *s.GetLoadcombList()) {
        LoadcombStruct rec{};
        rec.key2 = c->GetLoadcombNo();
        FillLoadcomb(*c, rec);
        std::string name;
        if (Unreadable(vx::Format("load combination %d", c->GetLoadcombNo()), LoadcombFault(rec, name), why))
            return false;
        for (const auto& f : *c->GetLoadfactList())
            if (Unreadable(vx::Format("load combination %d", c->GetLoadcombNo()),
                           std::isfinite(f->GetFact()) ? "" : "a factor is not a finite number", why))
                return false;
        keys.emplace_back(s.GetNo(), c->GetLoadcombNo());
    }
    return CheckBaseKeys("load combination", keys, why);
}

// Record, extension and factors share one message here: a combination that lacks a factor counts
// as not written.
bool WriteLoadcomb(CVexaBase& base, CStructure& s) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return Refuse(base, "the base is not open");
    for (CLoadcomb* c : *s.GetLoadcombList()) {
        bool children = true;
        if (!::WriteLoadcomb(base, *q, Op::kWrite, s.GetNo(), *c, &children) || !children)
            return Refuse(
                base, vx::Format("load combination %d of structure %d was not written", c->GetLoadcombNo(), s.GetNo()) +
                          base.ErrorCodeText());
    }
    return true;
}

bool ReadLoadcomb(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveLoadCombList(0, fresh.GetNo(), fresh.GetLoadcombList()) != 0;
}

void AdoptLoadcomb(CStructure& from, CStructure& to) {
    MoveAll(*from.GetLoadcombList(),
            [&](std::unique_ptr<CLoadcomb> c) { to.GetLoadcombList()->AddTail(std::move(c)); });
}

// As LoadcombKeys, with the bounds of SortCombFault, so zero and negative numbers pass.
bool SortCombKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> keys;
    for (CSortComb* c : *s.GetSortCombList()) {
        SortCombStruct rec{};
        rec.key2 = c->GetSortCombNo();
        FillSortComb(*c, rec);
        std::string name;
        if (Unreadable(vx::Format("sorted combination %d", c->GetSortCombNo()), SortCombFault(rec, name), why))
            return false;
        for (const auto& f : *c->GetLoadfactList())
            if (Unreadable(vx::Format("sorted combination %d", c->GetSortCombNo()),
                           std::isfinite(f->GetFact()) ? "" : "a factor is not a finite number", why))
                return false;
        keys.emplace_back(s.GetNo(), c->GetSortCombNo());
    }
    return CheckBaseKeys("sorted combination", keys, why);
}

// The flag is needed because WriteSortComb answers 1 as soon as the combination's own record is
// in, even if a factor failed.
bool WriteSortComb(CVexaBase& base, CStructure& s) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return Refuse(base, "the base is not open");
    for (CSortComb* c : *s.GetSortCombList()) {
        bool children = true;
        if (!::WriteSortComb(base, *q, Op::kWrite, s.GetNo(), *c, &children) || !children)
            return Refuse(base, vx::Format("sorted combination %d of structure %d was not written", c->GetSortCombNo(),
                                           s.GetNo()) +
                                    base.ErrorCodeText());
    }
    return true;
}

bool ReadSortComb(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveSortCombList(0, fresh.GetNo(), fresh.GetSortCombList()) != 0;
}

void AdoptSortComb(CStructure& from, CStructure& to) {
    MoveAll(*from.GetSortCombList(),
            [&](std::unique_ptr<CSortComb> c) { to.GetSortCombList()->AddTail(std::move(c)); });
}

// FillSortLine sets no count, so n is 0 in this trial record and the check of the count passes;
// the element numbers are ints and need no test of their own.
bool SortCombLineKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> keys;
    for (CSortCombLine* l : *s.GetSortCombLineList()) {
        SortCombLineStruct rec{};
        rec.key2 = l->GetSortCombLineNo();
        FillSortLine(*l, rec);
        std::string name;
        if (Unreadable(vx::Format("sort line %d", l->GetSortCombLineNo()), SortLineFault(rec, name), why)) return false;
        keys.emplace_back(s.GetNo(), l->GetSortCombLineNo());
    }
    return CheckBaseKeys("sort line", keys, why);
}

// A line is one record, so the answer of SortCombLineInBase covers the elements too and no flag
// for children is needed.
bool WriteSortCombLine(CVexaBase& base, CStructure& s) {
    for (CSortCombLine* l : *s.GetSortCombLineList())
        if (!base.SortCombLineInBase(0, Op::kWrite, s.GetNo(), l))
            return Refuse(
                base, vx::Format("sort line %d of structure %d was not written", l->GetSortCombLineNo(), s.GetNo()) +
                          base.ErrorCodeText());
    return true;
}

bool ReadSortCombLine(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveSortCombLineList(0, fresh.GetNo(), fresh.GetSortCombLineList()) != 0;
}

void AdoptSortCombLine(CStructure& from, CStructure& to) {
    MoveAll(*from.GetSortCombLineList(),
            [&](std::unique_ptr<CSortCombLine> l) { to.GetSortCombLineList()->AddTail(std::move(l)); });
}

// The comparison is exact, upper and lower case included: "Loadcase" is carried, "loadcase" is
// not.
bool CarriesList(const std::string& name) {
    // Has to hold the same sixteen names as VX_LOAD_BASE_KINDS in LoadBaseKinds.h. It is a list of
    // its own, so a kind added there has to be entered here as well, or its list would be reported
    // as not carried.
    static const char* const kCarried[] = {"ConcrMatPar", "ReinfMatPar", "PrestMatPar",    "SteelMatPar",
                                           "ConcrDesPar", "ReinfDesPar", "PrestDesPar",    "SteelDesPar",
                                           "SectDesPar",  "ReinfType",   "ShearReinfType", "DesignSetup",
                                           "Loadcase",    "Loadcomb",    "SortComb",       "SortCombLine"};
    for (const char* c : kCarried)
        if (name == c) return true;
    return false;
}

void NameUncarriedParts(const CStructure& s, std::vector<std::string>& names) {
    // The dynamic load of a load case travels with it.
    (void)s;
    (void)names;
}

}  // namespace load_base
