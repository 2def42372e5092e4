// The results of a project in its model base: the row "results" of the table of kinds, the bulk
// readers and writers of section forces, section results, displacements and reactions, and the
// members that count and copy every result of a base.
//
// Writing the row (WriteResults), kind by kind in the store's order:
// 1. Displacements, section forces, reactions and section results go one load case (or
//    combination) at a time through the bulk writers; the commands' codes stay with their rows.
// 2. Mode displacements, accelerations, traffic positions, governing sort combinations, modal
//    results and model-element results go one by one through their transfers.
// 3. The first record a base refuses ends the row with false, LastError naming it.
//
// Reading (ReadResultKinds), for each kind asked, every record of the structure in key order:
// 1. The record is checked before it reaches the store: a known code, a number of at least 1, an
//    x/L from 0 to 1, finite values, a mode of at least 1, a text of the length stored.
// 2. The first unsound record ends the read with false and LastError naming kind, keys and fault.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "database/StructureObjects.h"
#include "database/StructureRecords.h"
#include "design/SectionRes.h"
#include "model/Displace.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "persistence/base/FrameBaseKinds.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/ResultBaseKinds.h"
#include "persistence/base/ResultScan.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

using base_record::Get;
using base_record::Masked;

namespace {

// Byte offsets into the raw database records, read with Get and ReadSix. They have to match the
// layout of the record structs, because nothing in this file checks them. Six doubles from byte 16
// end just before byte 64 (16 + 6 * 8).
constexpr int kNodeValues = 16;  // the six values of a node result, from byte 16
// In a section-force record the limit state and the long-term combination are 32-bit integers at
// bytes 24 and 28, and the six forces are doubles in bytes 40 to 87.
enum SectForceOffset { kSfLimit = 24, kSfLongTerm = 28, kSfForces = 40 };
// In a modal result the type is a 32-bit integer at byte 16, while the doubles start at byte 24,
// so bytes 20 to 23 are not read here.
constexpr int kModeResType = 16, kModeResValues = 24;
// The two twenties are different things: the first is a byte offset, the second a number of
// integers. The last entry starts at byte 20 + 4 * 19 = 96.
constexpr int kGovValues = 20, kGovEntries = 20;
// Result codes the store files records under (1 load cases ... 52 the last sort-line code).
constexpr int kMaxCode = 99;

// The codes the commands give, carried by their own rows: displacements and section forces of
// external load cases and combinations, and the design forces.
bool CommandDisplCode(int code) { return code == RES_CODE_EXTERNAL_LOADCASE || code == RES_CODE_EXTERNAL_LOADCOMB; }
// ReadForces and WriteSectionForces both ask this test, so a code added here leaves this row in
// both directions and needs another row to carry it. The displacement codes are part of it because
// external load cases and combinations give both kinds of result.
bool CommandForceCode(int code) { return CommandDisplCode(code) || code == RES_CODE_EXTERNAL_KEY_SECTION_NEG; }

// ---- the store's walk

struct Leaf {
    // The integer key of each level, the code first. For a section force these are code, number
    // and element, and the place is taken from data[3] instead. Six levels are enough for the
    // deepest walk here, the traffic positions; a deeper kind needs larger arrays.
    int keys[6] = {};
    // The double a level is filed under, used where the key is a place along the element: x/L is
    // data[3] of section forces, section results, traffic positions and governing combinations.
    double data[6] = {};
    // The node that holds the leaf and the slot within it. A leaf may be stored in a block of its
    // parent without a node of its own, so visitors read values through parent->ReadLeaf(slot) and
    // not through a child pointer.
    const CMemResNode* parent = nullptr;
    int slot = -1;
    // The object attached to the leaf's own node, or null when the slot has no node or the node
    // has no payload of this type. Callers test the result before using it.
    template <class T> const T* Payload() const {
        const CMemResNode* node = parent->GetChild(slot);
        return node ? node->GetPayload<T>() : nullptr;
    }
};

// Goes down `depth` levels and calls `visit` at the last one. One Leaf is reused for the whole
// walk: each level overwrites its own entry and leaves the entries above it in place, so at a leaf
// the full key path is present. A visitor must copy what it wants to keep, as the next leaf
// changes the same object.
template <class Visit> void Walk(const CMemResNode* node, int depth, int level, Leaf& leaf, Visit& visit) {
    for (int i = 0; i < node->GetSize(); ++i) {
        const CMemResNode* child = node->GetChild(i);
        // At the last level a slot counts when it has a child node or is a block leaf. The keys
        // therefore come from the slot itself (GetSlotID, GetSlotData), which works for both
        // forms, whereas the upper levels can ask the child.
        if (depth == 1) {
            if (!child && !node->IsBlockLeaf(i)) continue;
            leaf.keys[level] = node->GetSlotID(i);
            leaf.data[level] = node->GetSlotData(i);
            leaf.parent = node;
            leaf.slot = i;
            visit(static_cast<const Leaf&>(leaf));
            continue;
        }
        if (!child) continue;
        leaf.keys[level] = child->GetID();
        leaf.data[level] = child->GetData();
        Walk(child, depth - 1, level + 1, leaf, visit);
    }
}

// Every leaf `depth` levels below the kind node (the code level first), in the store's order.
template <class Visit> void WalkKind(const CMemResBase& store, int kindNode, int depth, Visit visit) {
    // A store without a root, or without a node for this kind, has no results of it: the visitor
    // is then not called, and the writers treat that as success.
    const CMemResNode* root = store.GetRootNode();
    const CMemResNode* kind = root ? root->GetChildByID(kindNode) : nullptr;
    if (!kind) return;
    Leaf leaf;
    // Level 0 is the code, so a depth of 4 for section forces visits code, number, element and
    // x/L. The depth must be that of the kind in the store, or the keys would be read at the wrong
    // level.
    Walk(kind, depth, 0, leaf, visit);
}

// Objects of one code and number gathered for a bulk writer, handed over when the next begins.
template <class T> struct Batch {
    // No result has code or number -1, and the list starts empty, so the first call of Next hands
    // nothing over.
    int code = -1, number = -1;
    std::vector<std::unique_ptr<T>> list;
    // To be called before the new object is added. For leaves of code and number (1,1), (1,1),
    // (1,2) the third call flushes the first two objects and empties the list. It relies on the
    // walk giving equal codes and numbers one after another. The last batch has no successor, so
    // the caller must flush it after the walk.
    template <class Flush> void Next(int c, int n, Flush& flush) {
        if ((c != code || n != number) && !list.empty()) {
            flush(list);
            list.clear();
        }
        code = c;
        number = n;
    }
};

// Readers, writers and bulk members share these names, so a refused record reads the same in each
// message, for example "the reaction of node 12, code 1, number 3".
std::string NodeName(const char* kind, int node, int code, int number) {
    return vx::Format("the %s of node %d, code %d, number %d", kind, node, code, number);
}
// %g shows six significant digits, so an x/L of one third appears as 0.333333. The text is meant
// for messages and is too coarse to find the record again by its key.
std::string SectionName(const char* kind, int element, double x, int code, int number) {
    return vx::Format("the %s of element %d at x/L %g, code %d, number %d", kind, element, x, code, number);
}

// The first fault of a result's keys and values; empty when none. `x` is checked when `keyed`.
std::string Fault(int code, int number, bool keyed, double x, const double* values, int count) {
    // Written as a negated range so that a NaN fails as well: each comparison with NaN is false,
    // and the negation turns that into a fault.
    if (keyed && !(x >= 0.0 && x <= 1.0)) return "its x/L is not between 0 and 1";
    if (code < 1 || code > kMaxCode) return vx::Format("its result code %d is not one this program knows", code);
    if (number < 1) return vx::Format("its number %d is below 1", number);
    // Values are named from 1: an infinite third force, index 2, gives "its value 3 is not a
    // finite number". A count of 0 skips the loop, and `values` may then be null.
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return vx::Format("its value %d is not a finite number", i + 1);
    return {};
}

// For the mode records, which have no result code or number for Fault to check.
bool Finite(const double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// The array is taken by reference to exactly six doubles, so a buffer of another size does not
// compile. The offset is the byte of the first value, and the rest follow 8 bytes apart.
void ReadSix(const void* rec, int offset, double (&v)[6]) {
    for (int i = 0; i < 6; ++i) v[i] = Get<double>(rec, offset + 8 * i);
}

// Keeps the first refusal of a read on the base.
struct ReadLog {
    CVexaBase& base;
    int structNo;
    bool ok = true;
    // Returns false every time, so a visitor can write `return log.Bad(...)` to record the fault
    // and stop the scan in one step. Only the first call sets the base's error, and later ones
    // cannot replace the message that names the original fault.
    bool Bad(const std::string& what, const std::string& why) {
        if (ok)
            base.Fail(vx::Format("%s: structure %d: %s: %s", base.GetBaseName().c_str(), structNo, what.c_str(),
                                 why.c_str()));
        ok = false;
        return false;  // ends the scan
    }
};

// A scan the base's error word ended, said as the commands' rows say it.
bool ScanFailed(CVexaBase& base, const char* kind, int structNo, long code) {
    // Keeps a scan that broke off apart from one that reached its end. Without it, a register read
    // halfway would look like a project with fewer results.
    base.Fail(vx::Format("%s: the %s of structure %d do not read (the database's error code %ld)",
                         base.GetBaseName().c_str(), kind, structNo, code));
    return false;
}

// ---- reading each kind into the store

// Each record's name is made only when it is refused.
bool ReadDispl(CVexaBase& base, CqStructure& q, CStoreReceiver& to, CMemResBase& store, int structNo, bool reactions,
               bool along) {
    // Displacements and reactions have the same key and value layout, so one function reads both;
    // `reactions` picks the register and the place in the store. `along` concerns displacements
    // alone, and the caller passes false for reactions.
    ReadLog log{base, structNo};
    // Marks which keys the scan holds fixed. Only the first, the structure number, is set, so the
    // scan gives each node, code and number of that structure.
    const int m[10] = {1};
    const auto take = [&](auto& r) {
        // `take` is compiled once for each record type, and this branch exists only for
        // displacements. Reactions with the external codes are not filtered out: they have no row
        // of their own and are stored here like other reactions.
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, NodeDisplaceStruct>) {
            if (CommandDisplCode(r.key4)) {
                // Skipping a command's record returns true, which keeps the scan going; it is not
                // a fault, as the record belongs to another row.
                if (!along || !frame_base::IsExternalCode(r.key4)) return true;
                // The row's own function is given the base, so only the flag is cleared here.
                // Calling Bad would put a general text over what that function reported.
                return frame_base::TakeExternalDispl(base, q, store, structNo, r) ? true : (log.ok = false);
            }
        }
        double v[6];
        ReadSix(&r, kNodeValues, v);
        const auto name = [&] { return NodeName(reactions ? "reaction" : "displacement", r.key2, r.key4, r.key5); };
        // Node results have no place along an element, so `keyed` is false and the 0.0 passed for
        // x is not looked at.
        if (const std::string why = Fault(r.key4, r.key5, false, 0.0, v, 6); !why.empty()) return log.Bad(name(), why);
        int put;
        if (reactions) {
            put = to.PutReaction(structNo, r.key2, r.key4, r.key5, v);
        } else {
            CDisplace d;
            d.SetValues(r.key2, r.key4, r.key5, v);
            put = to.PutDisplace(structNo, r.key2, r.key4, r.key5, &d);
        }
        return put ? true : log.Bad(name(), "the result store did not take it");
    };
    // Receives the database's error word from the scan, 0 when it ended normally.
    long left = 0;
    if (reactions) {
        NodeReactionStruct p{};
        p.structure = structNo;
        result_scan::Scan(q, &CqStructure::QuObjNodeReaction, m, p, take, &left);
    } else {
        NodeDisplaceStruct p{};
        p.structure = structNo;
        result_scan::Scan(q, &CqStructure::QuObjNodeDisplace, m, p, take, &left);
    }
    // The external row checked its scan for a failure of the base: so does the pass that took its
    // records along.
    if (log.ok && along && left != 0) return ScanFailed(base, "displacements", structNo, left);
    return log.ok;
}

bool ReadForces(CVexaBase& base, CqStructure& q, CStoreReceiver& to, CMemResBase& store, int structNo,
                const result_base::CommandRecords& along) {
    ReadLog log{base, structNo};
    const int m[10] = {1};
    SectForceStruct p{};
    p.structure = structNo;
    long left = 0;
    result_scan::Scan(
        q, &CqStructure::QuObjSectForce, m, p,
        [&](SectForceStruct& r) {
            if (CommandForceCode(r.key4)) {
                // Picks the flag of the row the code belongs to: external codes follow
                // externalForces, the design code follows designForces, and another command code
                // is not taken. With externalForces set and designForces not, a record of code 11
                // is stored in this pass and one of code 16 is left to its own row.
                const bool taken = frame_base::IsExternalCode(r.key4)      ? along.externalForces
                                   : frame_base::IsDesignForceCode(r.key4) ? along.designForces
                                                                           : false;
                if (!taken) return true;
                return frame_base::TakeCommandForce(base, q, store, structNo, r) ? true : (log.ok = false);
            }
            double f[6];
            ReadSix(&r, kSfForces, f);
            const auto name = [&] { return SectionName("section force", r.key2, r.key3, r.key4, r.key5); };
            // x/L is a key of this record, so it is checked with the code, the number and the six
            // forces before anything reaches the store.
            if (const std::string why = Fault(r.key4, r.key5, true, r.key3, f, 6); !why.empty())
                return log.Bad(name(), why);
            return to.PutSectForce(structNo, r.key2, r.key3, r.key4, r.key5, Get<int32_t>(&r, kSfLimit),
                                   Get<int32_t>(&r, kSfLongTerm), f)
                       ? true
                       : log.Bad(name(), "the result store did not take it");
        },
        &left);
    // One flag is enough to need this check: the row whose records were taken along does not scan
    // the register again, so a broken scan has to be reported here.
    if (log.ok && (along.externalForces || along.designForces) && left != 0)
        return ScanFailed(base, "section forces", structNo, left);
    return log.ok;
}

bool ReadSectionResults(CVexaBase& base, CqStructure& q, CStoreReceiver& to, int structNo) {
    ReadLog log{base, structNo};
    const int m[10] = {1};
    SectionResStruct p{};
    p.structure = structNo;
    result_scan::Scan(q, &CqStructure::QuObjSectionRes, m, p, [&](SectionResStruct& r) {
        const std::string name = SectionName("section result", r.key2, r.key3, r.key4, r.key5);
        // Only the keys are checked at this point. The count of 0 skips the value loop, because
        // the design values are not taken from the scanned record but fetched by the transfer
        // below.
        if (const std::string why = Fault(r.key4, r.key5, true, r.key3, nullptr, 0); !why.empty())
            return log.Bad(name, why);
        CSectionRes res;
        // The scanned record serves as the key, and the transfer fills `res`. ErrorCodeText is
        // added to the message because the failure comes from the database and not from an unsound
        // key.
        if (!base.SectResInBase(0, CVexaBase::kGet, structNo, r.key2, r.key3, r.key4, r.key5, &res))
            return log.Bad(name, "it does not read" + base.ErrorCodeText());
        return to.PutSectionRes(structNo, r.key2, r.key3, r.key4, r.key5, &res)
                   ? true
                   : log.Bad(name, "the result store did not take it");
    });
    return log.ok;
}

// `eigen` must agree with Rec: the type chooses the register that is scanned, the flag chooses the
// place in the store and the wording. Both calls in ReadResultKinds pass them as a pair.
template <class Rec> bool ReadModeDispl(CVexaBase& base, CqStructure& q, CStoreReceiver& to, int structNo, bool eigen) {
    ReadLog log{base, structNo};
    const int m[10] = {1};
    Rec p{};
    p.structure = structNo;
    result_scan::QuObjFn<Rec> fn;
    // Has to be decided at compile time, since the two member functions take different record
    // types and only one of them fits QuObjFn<Rec>.
    if constexpr (std::is_same_v<Rec, EigenModeDisplStruct>)
        fn = &CqStructure::QuObjEigenModeDispl;
    else
        fn = &CqStructure::QuObjBucklingModeDispl;
    result_scan::Scan(q, fn, m, p, [&](Rec& r) {
        double v[6];
        ReadSix(&r, kNodeValues, v);
        const std::string name = vx::Format("the %s displacement of model %d, mode %d, node %d",
                                            eigen ? "eigenmode" : "buckling mode", r.key2, r.key4, r.key5);
        if (r.key4 < 1) return log.Bad(name, "its mode is below 1");
        if (!Finite(v, 6)) return log.Bad(name, "a value is not a finite number");
        CDisplace d;
        // A mode displacement belongs to no load case, so code and number are set to 0. The model
        // and the mode are not kept in the object; they are passed as keys of the store.
        d.SetValues(r.key5, 0, 0, v);
        const int put = eigen ? to.PutEigenModeDispl(structNo, r.key2, r.key4, r.key5, &d)
                              : to.PutBucklingModeDispl(structNo, r.key2, r.key4, r.key5, &d);
        return put ? true : log.Bad(name, "the result store did not take it");
    });
    return log.ok;
}

bool ReadAccelerations(CVexaBase& base, CqStructure& q, CStoreReceiver& to, int structNo) {
    ReadLog log{base, structNo};
    const int m[10] = {1};
    NodeAccelStruct p{};
    p.structure = structNo;
    result_scan::Scan(q, &CqStructure::QuObjNodeAccel, m, p, [&](NodeAccelStruct& r) {
        double v[6];
        ReadSix(&r, kNodeValues, v);
        const std::string name = NodeName("acceleration", r.key2, r.key4, r.key5);
        if (const std::string why = Fault(r.key4, r.key5, false, 0.0, v, 6); !why.empty()) return log.Bad(name, why);
        // The constructor takes number, code and node, the reverse of the order used by the record
        // and by PutNodeAccel. All three are integers, so a swap would compile without a warning.
        CNodeAccel a(r.key5, r.key4, r.key2, v[0], v[1], v[2], v[3], v[4], v[5]);
        return to.PutNodeAccel(structNo, r.key2, r.key4, r.key5, &a)
                   ? true
                   : log.Bad(name, "the result store did not take it");
    });
    return log.ok;
}

// Has its own loop instead of result_scan::Scan because the record carries a pointer to its text,
// which needs a buffer at each step. The scan finds the keys, and the transfer then reads the
// whole text.
bool ReadTrafTrackPos(CVexaBase& base, CqStructure& q, CStoreReceiver& to, int structNo) {
    ReadLog log{base, structNo};
    int mask[10];
    Masked(1, mask);
    long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
    TrafTrackPosResStruct rec{};
    q.qunerr();
    for (int op = CqStructure::kFirst;; op = CqStructure::kNext) {
        char blank[10] = {};
        // Set again on each pass, because the record that was read overwrites the struct which
        // also holds the key for the next step.
        rec.structure = structNo;
        rec.text = blank;
        const int found = q.QuObjTrafTrackPosRes(op, mask, &c1, &c2, &rec);
        // `blank` lives for one pass of the loop, so the pointer is dropped before the record is
        // used further.
        rec.text = nullptr;
        if (!found) break;
        const std::string name =
            vx::Format("the position result %d of track %d of traffic load %d at x/L %g of element %d", rec.key6,
                       rec.key5, rec.key4, rec.key3, rec.key2);
        // The place is checked before the transfer is asked, so a record with an unsound x/L is
        // named for that reason and its text is not fetched.
        if (!(rec.key3 >= 0.0 && rec.key3 <= 1.0)) return log.Bad(name, "its x/L is not between 0 and 1");
        std::string text;
        // The transfer checks the text's length against the stored one before it reads it.
        if (!base.TrafTrackPosResInBase(0, CVexaBase::kGet, structNo, rec.key2, rec.key3, rec.key4, rec.key5, rec.key6,
                                        &text))
            return log.ok = false, false;
        if (!to.PutTrafTrackPosRes(structNo, rec.key2, rec.key3, rec.key4, rec.key5, rec.key6, &text))
            return log.Bad(name, "the result store did not take it");
    }
    q.qunerr();
    return log.ok;
}

// The place and the sort line are checked, while the twenty integers are stored as they are: an
// integer has no non-finite value, and no range is set for them here.
bool ReadGovSortComb(CVexaBase& base, CqStructure& q, CStoreReceiver& to, int structNo) {
    ReadLog log{base, structNo};
    const int m[10] = {1};
    GovSortCombStruct p{};
    p.structure = structNo;
    result_scan::Scan(q, &CqStructure::QuObjGovSortComb, m, p, [&](GovSortCombStruct& r) {
        const std::string name =
            vx::Format("the governing combinations of element %d at x/L %g, sort line %d", r.key2, r.key3, r.key4);
        if (!(r.key3 >= 0.0 && r.key3 <= 1.0)) return log.Bad(name, "its x/L is not between 0 and 1");
        if (r.key4 < 1) return log.Bad(name, vx::Format("its sort line %d is below 1", r.key4));
        int v[kGovEntries];
        // Copied one by one from the raw bytes: entry 0 is at byte 20, entry 1 at byte 24, and so
        // on up to byte 96.
        for (int i = 0; i < kGovEntries; ++i) v[i] = Get<int32_t>(&r, kGovValues + 4 * i);
        return to.PutGovSortComb(structNo, r.key2, r.key3, r.key4, v)
                   ? true
                   : log.Bad(name, "the result store did not take it");
    });
    return log.ok;
}

bool ReadModeResults(CVexaBase& base, CqStructure& q, CStoreReceiver& to, int structNo) {
    ReadLog log{base, structNo};
    const int m[10] = {1};
    LoadcaseModeResStruct p{};
    p.structure = structNo;
    result_scan::Scan(q, &CqStructure::QuObjLoadcaseModeRes, m, p, [&](LoadcaseModeResStruct& r) {
        const std::string name =
            vx::Format("the modal result of load case %d, model %d, mode %d", r.key2, r.key4, r.key5);
        // Load case and model are taken over unchecked; only the mode has a lower bound here, and
        // the values must be finite.
        if (r.key5 < 1) return log.Bad(name, "its mode is below 1");
        double v[CModeRes::kValueCount];
        for (int i = 0; i < CModeRes::kValueCount; ++i) v[i] = Get<double>(&r, kModeResValues + 8 * i);
        if (!Finite(v, CModeRes::kValueCount)) return log.Bad(name, "a value is not a finite number");
        // The mode number goes into the object, and PutLoadcaseModeRes is not given it separately.
        // Building the object with another number would file the result under the wrong mode.
        CModeRes res(r.key5, Get<int32_t>(&r, kModeResType));
        res.SetModeRes(v);
        return to.PutLoadcaseModeRes(structNo, r.key2, r.key4, &res)
                   ? true
                   : log.Bad(name, "the result store did not take it");
    });
    return log.ok;
}

bool ReadModelElemResults(CVexaBase& base, CqStructure& q, CStoreReceiver& to, int structNo) {
    ReadLog log{base, structNo};
    const int m[10] = {1};
    ModelElemResStruct p{};
    p.structure = structNo;
    result_scan::Scan(q, &CqStructure::QuObjModelElemRes, m, p, [&](ModelElemResStruct& r) {
        const std::string name = vx::Format("the model-element result of model %d, element %d", r.key2, r.key4);
        // The element number is set before the transfer is called, because the call passes only
        // the structure and the model as keys: the object itself tells which element is meant.
        CModelElemRes res(r.key4);
        if (!base.ModelElemResInBase(0, CVexaBase::kGet, structNo, r.key2, &res))
            return log.Bad(name, "it does not read" + base.ErrorCodeText());
        return to.PutModelElemRes(structNo, r.key2, &res) ? true : log.Bad(name, "the result store did not take it");
    });
    return log.ok;
}

}  // namespace

namespace result_base {

bool ReadResultKinds(CVexaBase& base, CMemResBase& store, int structNo, unsigned kinds) {
    // An empty CommandRecords has its three flags false, so this form leaves the commands' codes
    // to their own rows.
    return ReadResultKinds(base, store, structNo, kinds, CommandRecords{});
}

// Runs the reader of each kind whose bit is set and stops at the first that fails, so later kinds
// are not tried after a fault. For kDisplacements | kReactions (1 | 4 = 5) it calls ReadDispl
// twice, once for each register. No bits set gives true with the store unchanged, provided the
// base is open.
bool ReadResultKinds(CVexaBase& base, CMemResBase& store, int structNo, unsigned kinds, const CommandRecords& along) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return base.Fail(base.GetBaseName() + ": the base is not open"), false;
    CStoreReceiver to(store);
    if ((kinds & kSectionResults) && !ReadSectionResults(base, *q, to, structNo)) return false;
    if ((kinds & kDisplacements) && !ReadDispl(base, *q, to, store, structNo, false, along.externalDispl)) return false;
    // Passes false for `along` whatever the caller asked: the commands' flags speak of
    // displacements and section forces, not of reactions.
    if ((kinds & kReactions) && !ReadDispl(base, *q, to, store, structNo, true, false)) return false;
    if ((kinds & kSectionForces) && !ReadForces(base, *q, to, store, structNo, along)) return false;
    if ((kinds & kTrafTrackPos) && !ReadTrafTrackPos(base, *q, to, structNo)) return false;
    if ((kinds & kModeResults) && !ReadModeResults(base, *q, to, structNo)) return false;
    if ((kinds & kEigenModeDispl) && !ReadModeDispl<EigenModeDisplStruct>(base, *q, to, structNo, true)) return false;
    if ((kinds & kBucklingModeDispl) && !ReadModeDispl<BucklingModeDisplStruct>(base, *q, to, structNo, false))
        return false;
    if ((kinds & kModelElemResults) && !ReadModelElemResults(base, *q, to, structNo)) return false;
    if ((kinds & kAccelerations) && !ReadAccelerations(base, *q, to, structNo)) return false;
    if ((kinds & kGovSortComb) && !ReadGovSortComb(base, *q, to, structNo)) return false;
    return true;
}

bool ReadResults(CVexaBase& base, CStructure& fresh) {
    CMemResBase* store = fresh.GetMemResBasePtr();
    if (!store) return base.Fail("the project has no result store"), false;
    // kAllKinds is 2047, the eleven lowest bits set. A new kind needs its bit inside that mask and
    // a line in ReadResultKinds, or a full read would pass over it.
    return ReadResultKinds(base, *store, fresh.GetNo(), kAllKinds);
}

// Clears the target first and then exchanges contents, so `to` ends with what was read and `from`
// with an empty store; no record is copied. The two must be different structures, since clearing
// would otherwise destroy the results to be handed over. If either has no store, nothing changes.
void AdoptResults(CStructure& from, CStructure& to) {
    CMemResBase* read = from.GetMemResBasePtr();
    CMemResBase* store = to.GetMemResBasePtr();
    if (!read || !store) return;
    store->Clear();
    store->SwapContent(*read);
}

// Looks for a section force or section result whose x/L lies outside 0 to 1, the same range the
// readers demand. It covers each code, those of the commands too. `why` is set only when the
// answer is false, and a structure without a store passes.
bool ResultKeys(const CStructure& s, std::string& why) {
    const CMemResBase* store = s.GetMemResBasePtr();
    if (!store) return true;
    // A section's place is a key of the base: one outside 0 to 1 could not be read back.
    bool ok = true;
    for (int kind : {RES_ITEM_SECT_FORCE, RES_ITEM_SECTION_RES})
        WalkKind(*store, kind, 4, [&](const Leaf& l) {
            // The walk cannot be stopped early, so after the first fault the remaining leaves are
            // passed over and `why` keeps the first one. A NaN fails the range test as well.
            if (!ok || (l.data[3] >= 0.0 && l.data[3] <= 1.0)) return;
            ok = false;
            why = SectionName(kind == RES_ITEM_SECT_FORCE ? "section force" : "section result", l.keys[2], l.data[3],
                              l.keys[0], l.keys[1]) +
                  ": its x/L is not between 0 and 1";
        });
    return ok;
}

namespace {

// What the steps of WriteResults share: the base written into, the store read, the structure's
// number, and whether every record so far was written (the first refusal names its record).
struct ResultWriter {
    // Holds references, so it must not outlive the base and the store; WriteResults keeps it on
    // the stack for the length of one call.
    CVexaBase& base;
    const CMemResBase& store;
    int no;
    bool ok = true;
    // A transfer that names nothing refused `what`.
    void Refused(const std::string& what) {
        // Sets the error only for the first refusal, before the flag is cleared. ErrorCodeText is
        // read straight away, while the base's error state is still that of the refused write.
        if (ok) base.Fail(base.GetBaseName() + ": " + what + " was not written" + base.ErrorCodeText());
        ok = false;
    }
    // A bulk writer's answer: it has named the record it refused.
    void Bulk(int answer) {
        // Clears the flag without a text, because calling Fail again would replace the name of the
        // record the bulk writer has already reported.
        if (!answer) ok = false;
    }
};

// Displacements, one load case at a time, each written as the store's walk reaches it; the first
// the base refuses ends the kind, named.
void WriteDisplacements(ResultWriter& w) {
    WalkKind(w.store, RES_ITEM_DISPLACEMENTS, 3, [&](const Leaf& l) {
        // After a refusal the walk still passes the remaining leaves, and this test keeps them
        // from the base. The external codes are passed over without a fault, as another row writes
        // them.
        if (!w.ok || CommandDisplCode(l.keys[0])) return;
        CDisplace d;
        if (!l.parent->ReadLeaf(l.slot, &d)) return;
        // The keys come from the leaf's path in the store: keys[0] is the code, keys[1] the
        // number, keys[2] the node. They are set after ReadLeaf so that the object carries the
        // keys it is filed under.
        d.SetNodeNo(l.keys[2]);
        d.SetCode(l.keys[0]);
        d.SetLoadComb(l.keys[1]);
        if (!w.base.NodeDisplaceInBase(0, CVexaBase::kWrite, w.no, l.keys[2], l.keys[0], l.keys[1], &d))
            w.Refused(NodeName("displacement", l.keys[2], l.keys[0], l.keys[1]));
    });
}

// Section forces, one load case at a time, as the displacements.
void WriteSectionForces(ResultWriter& w) {
    WalkKind(w.store, RES_ITEM_SECT_FORCE, 4, [&](const Leaf& l) {
        if (!w.ok || CommandForceCode(l.keys[0])) return;
        CMemResForce v{};
        if (!l.parent->ReadLeaf(l.slot, &v)) return;
        // The stored value is one row of doubles: entries 0 to 5 are the forces, 6 the limit state
        // and 7 the long-term combination. The last two go back to integers in local variables, as
        // the transfer uses the same parameters to hand them out when it reads.
        int limit = static_cast<int>(v[6]), longTerm = static_cast<int>(v[7]);
        if (!w.base.SectionForceInBase(0, CVexaBase::kWrite, w.no, l.keys[2], l.data[3], l.keys[0], l.keys[1], limit,
                                       longTerm, v.data()))
            w.Refused(SectionName("section force", l.keys[2], l.data[3], l.keys[0], l.keys[1]));
    });
}

// Reactions, the node held as the force's element.
void WriteReactions(ResultWriter& w) {
    // Unlike the two kinds above, reactions are gathered by code and number and go through
    // WriteAllNodeReactionObjects. No code is left out here, so the reactions of external load
    // cases are written by this row.
    Batch<CForce> batch;
    auto flush = [&](std::vector<std::unique_ptr<CForce>>& l) {
        // After a refusal the walk goes on gathering, but the batches are dropped unwritten, so
        // the first refusal still ends the writing.
        if (w.ok) w.Bulk(w.base.WriteAllNodeReactionObjects(0, w.no, &l));
    };
    WalkKind(w.store, RES_ITEM_SUPPORT_REACT, 3, [&](const Leaf& l) {
        CMemResReaction r{};
        if (!l.parent->ReadLeaf(l.slot, &r)) return;
        batch.Next(l.keys[0], l.keys[1], flush);
        auto f = std::make_unique<CForce>();
        f->SetCode(l.keys[0]);
        f->SetLoadCombNo(l.keys[1]);
        f->SetElementNo(l.keys[2]);
        f->SetForces(r.data());
        batch.list.push_back(std::move(f));
    });
    // The batch of the last code and number is still waiting here; without this call it would be
    // missing from the base with no error.
    if (!batch.list.empty()) flush(batch.list);
}

// Section design results, each with its parts.
void WriteSectionResults(ResultWriter& w) {
    Batch<CSectionRes> batch;
    auto flush = [&](std::vector<std::unique_ptr<CSectionRes>>& l) {
        if (w.ok) w.Bulk(w.base.WriteAllSectResObjects(0, w.no, &l));
    };
    WalkKind(w.store, RES_ITEM_SECTION_RES, 4, [&](const Leaf& l) {
        const CMemResSectionRes* held = l.Payload<CMemResSectionRes>();
        // A leaf can have a node without a result attached, and there is then nothing to write for
        // it.
        if (!held || !held->Get()) return;
        batch.Next(l.keys[0], l.keys[1], flush);
        auto r = std::make_unique<CSectionRes>();
        r->Copy(held->Get());
        // The keys are set after Copy, which would otherwise replace them with those held in the
        // source object. The place in the store decides under which code, number, element and x/L
        // the result is written.
        r->SetCode(l.keys[0]);
        r->SetLcNo(l.keys[1]);
        r->SetElementNo(l.keys[2]);
        r->SetXoverL(l.data[3]);
        batch.list.push_back(std::move(r));
    });
    if (!batch.list.empty()) flush(batch.list);
}

// Mode displacements: code, model, mode, node.
void WriteModeDisplacements(ResultWriter& w) {
    for (int kind : {RES_ITEM_EIGEN_MODES, RES_ITEM_BUCKLING_MODES})
        WalkKind(w.store, kind, 4, [&](const Leaf& l) {
            // The code in keys[0] is not passed on: these transfers know a record by model, mode
            // and node, which are keys[1] to keys[3].
            CDisplace d;
            if (!w.ok || !l.parent->ReadLeaf(l.slot, &d)) return;
            d.SetNodeNo(l.keys[3]);
            const int put =
                kind == RES_ITEM_EIGEN_MODES
                    ? w.base.EigenModeDisplInBase(0, CVexaBase::kWrite, w.no, l.keys[1], l.keys[2], l.keys[3], &d)
                    : w.base.BucklingModeDisplInBase(0, CVexaBase::kWrite, w.no, l.keys[1], l.keys[2], l.keys[3], &d);
            if (!put)
                w.Refused(vx::Format("the %s displacement of model %d, mode %d, node %d",
                                     kind == RES_ITEM_EIGEN_MODES ? "eigenmode" : "buckling mode", l.keys[1], l.keys[2],
                                     l.keys[3]));
        });
}

// Accelerations (code, number, node) and traffic positions (code, traffic load, element,
// section, track, position).
void WriteAccelerationsAndPositions(ResultWriter& w) {
    WalkKind(w.store, RES_ITEM_ACCELRATIONS, 3, [&](const Leaf& l) {
        CNodeAccel copy;
        if (!w.ok || !l.parent->ReadLeaf(l.slot, &copy)) return;
        if (!w.base.NodeAccelInBase(0, CVexaBase::kWrite, w.no, l.keys[2], l.keys[0], l.keys[1], &copy))
            w.Refused(NodeName("acceleration", l.keys[2], l.keys[0], l.keys[1]));
    });
    WalkKind(w.store, RES_ITEM_TRAF_TRACK_POS, 6, [&](const Leaf& l) {
        // The levels are code, traffic load, element, section, track and position, but the
        // transfer wants the element and its place first. Hence the order keys[2], data[3],
        // keys[1], keys[4], keys[5].
        const CMemResPosText* text = l.Payload<CMemResPosText>();
        if (!w.ok || !text) return;
        // A copy, because the transfer takes a pointer to a string it can change (it fills it when
        // reading) and the store is read-only here.
        std::string copy = text->Text();
        if (!w.base.TrafTrackPosResInBase(0, CVexaBase::kWrite, w.no, l.keys[2], l.data[3], l.keys[1], l.keys[4],
                                          l.keys[5], &copy))
            w.ok = false;  // the transfer has named it
    });
}

// Governing sort combinations (code, sort line, element, section), modal results of dynamic load
// cases (code, model, load case, mode) and model-element results.
void WriteGoverningAndModal(ResultWriter& w) {
    WalkKind(w.store, RES_ITEM_GOV_SORT_COMB, 4, [&](const Leaf& l) {
        const CMemResGovSortComb* g = l.Payload<CMemResGovSortComb>();
        if (!w.ok || !g) return;
        // The entries are copied into a plain array of kGovEntries integers, the same number
        // ReadGovSortComb takes back from the record.
        int v[kGovEntries];
        for (int i = 0; i < kGovEntries; ++i) v[i] = (*g)[i];
        if (!w.base.GovSortCombInBase(0, CVexaBase::kWrite, w.no, l.keys[2], l.data[3], l.keys[1], v))
            w.Refused(vx::Format("the governing combinations of element %d at x/L %g, sort line %d", l.keys[2],
                                 l.data[3], l.keys[1]));
    });
    WalkKind(w.store, 13, 4, [&](const Leaf& l) {
        const CModeRes* m = l.Payload<CModeRes>();
        if (!w.ok || !m) return;
        // The keys passed are load case and model, in that order, though the store files the model
        // above the load case. The mode is not passed: it travels inside the copied object.
        CModeRes copy(*m);
        if (!w.base.LoadcaseModeResInBase(0, CVexaBase::kWrite, w.no, l.keys[2], l.keys[1], &copy))
            w.Refused(vx::Format("the modal result of load case %d, model %d, mode %d", l.keys[2], l.keys[1],
                                 m->GetEigenModeNo()));
    });
    // Model-element results are kept in a map by model and element, apart from the tree the other
    // kinds are walked in, so WalkKind does not reach them. Only the model is passed as a key, and
    // the element goes with the object.
    for (const auto& [key, res] : w.store.GetModelElemResMap()) {
        if (!w.ok || !res) break;
        CModelElemRes copy(*res);
        if (!w.base.ModelElemResInBase(0, CVexaBase::kWrite, w.no, key.first, &copy))
            w.Refused(vx::Format("the model-element result of model %d, element %d", key.first, key.second));
    }
}

}  // namespace

// The steps, in the store's order (the file's head): WriteDisplacements, WriteSectionForces,
// WriteReactions and WriteSectionResults through the bulk writers, then WriteModeDisplacements,
// WriteAccelerationsAndPositions and WriteGoverningAndModal one record at a time.
bool WriteResults(CVexaBase& base, CStructure& s) {
    const CMemResBase* store = s.GetMemResBasePtr();
    // No store means no results, which counts as written.
    if (!store) return true;
    // One writer is shared by the steps, so a refusal in one of them leaves `ok` false for those
    // that follow, and they write nothing more. Records written before the refusal are not taken
    // back here.
    ResultWriter w{base, *store, s.GetNo()};
    for (void (*step)(ResultWriter&) : {WriteDisplacements, WriteSectionForces, WriteReactions, WriteSectionResults,
                                        WriteModeDisplacements, WriteAccelerationsAndPositions, WriteGoverningAndModal})
        step(w);
    return w.ok;
}

}  // namespace result_base

// ---- bulk readers and writers

namespace {

// Opens when asked; the scan and the close around `body`, which answers the member's result.
template <class Body> int BulkRun(CVexaBase& base, int openFlag, Body body) {
    // With openFlag 0 the base must be open already, and it stays open afterwards. Otherwise it is
    // opened here and closed again on the way out, also when the body failed. A base without a
    // handle answers 0, and the body is not run.
    if (openFlag && !base.OpenVexaBase()) return 0;
    CqStructure* q = base.GetQuaPtr();
    // The answer is taken before the base is closed, so closing does not affect the result that is
    // returned.
    const int answer = q ? body(*q) : 0;
    if (openFlag) base.CloseBase();
    return answer;
}

}  // namespace

// Works in two passes: the scan gathers the record keys, then each record is read through its
// transfer into an object of its own. The answer is 1 also when the structure has no section
// forces. Objects are added to the list, and what it held before stays.
int CVexaBase::ReadAllForceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure& q) {
        const int m[10] = {1};
        SectForceStruct p{};
        p.structure = structNo;
        std::vector<SectForceStruct> keys;
        result_scan::Scan(q, &CqStructure::QuObjSectForce, m, p, [&](SectForceStruct& r) {
            keys.push_back(r);
            return true;
        });
        for (const SectForceStruct& r : keys) {
            auto f = std::make_unique<CForce>();
            f->SetElementNo(r.key2);
            f->SetXoverL(r.key3);
            f->SetCode(r.key4);
            f->SetLoadCombNo(r.key5);
            // Each force its own record's limit state and long-term combination.
            int limit = 0, longTerm = 0;
            double forces[6] = {};
            SectionForceInBase(0, kGet, structNo, r.key2, r.key3, r.key4, r.key5, limit, longTerm, forces);
            f->SetLimitState(limit);
            f->SetLongTermCombNo(longTerm);
            f->SetForces(forces);
            if (list) list->push_back(std::move(f));
        }
        return 1;
    });
}

// The same two passes as for section forces. The keys are set after the transfer has filled the
// object, so they are those of the scanned record.
int CVexaBase::ReadAllSectResObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CSectionRes>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure& q) {
        const int m[10] = {1};
        SectionResStruct p{};
        p.structure = structNo;
        std::vector<SectionResStruct> keys;
        result_scan::Scan(q, &CqStructure::QuObjSectionRes, m, p, [&](SectionResStruct& r) {
            keys.push_back(r);
            return true;
        });
        for (const SectionResStruct& r : keys) {
            auto res = std::make_unique<CSectionRes>();
            SectResInBase(0, kGet, structNo, r.key2, r.key3, r.key4, r.key5, res.get());
            res->SetElementNo(r.key2);
            res->SetXoverL(r.key3);
            res->SetCode(r.key4);
            res->SetLcNo(r.key5);
            if (list) list->push_back(std::move(res));
        }
        return 1;
    });
}

// One pass is enough here, because the six values are in the scanned record itself and need no
// further transfer. The values are handed on as stored, without the checks ReadDispl makes before
// it fills a store.
int CVexaBase::ReadAllNodeDisplaceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CDisplace>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure& q) {
        const int m[10] = {1};
        NodeDisplaceStruct p{};
        p.structure = structNo;
        result_scan::Scan(q, &CqStructure::QuObjNodeDisplace, m, p, [&](NodeDisplaceStruct& r) {
            double v[6];
            ReadSix(&r, kNodeValues, v);
            auto d = std::make_unique<CDisplace>();
            d->SetValues(r.key2, r.key4, r.key5, v);
            if (list) list->push_back(std::move(d));
            return true;
        });
        return 1;
    });
}

// Gives reactions back as forces with the node number in the element field, the form
// WriteAllNodeReactionObjects expects, so a list read here can be passed to it directly.
int CVexaBase::ReadAllNodeReactionObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure& q) {
        const int m[10] = {1};
        NodeReactionStruct p{};
        p.structure = structNo;
        result_scan::Scan(q, &CqStructure::QuObjNodeReaction, m, p, [&](NodeReactionStruct& r) {
            double v[6];
            ReadSix(&r, kNodeValues, v);
            auto f = std::make_unique<CForce>();
            f->SetElementNo(r.key2);
            f->SetCode(r.key4);
            f->SetLoadCombNo(r.key5);
            f->SetForces(v);
            if (list) list->push_back(std::move(f));
            return true;
        });
        return 1;
    });
}

// The writers answer 0 at the first record the base refuses, LastError naming it: a result that
// silently stayed behind would be lost to whoever reads the base.
int CVexaBase::WriteAllForceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure&) {
        // No list means nothing to write and counts as success; empty pointers within a list are
        // passed over in the same way. The list keeps its objects.
        if (!list) return 1;
        for (const auto& f : *list) {
            if (!f) continue;
            // Limit state and long-term combination are copied into locals because the transfer
            // takes them as variables it can also write to.
            int limit = f->GetLimitState(), longTerm = f->GetLongTermCombNo();
            double forces[6];
            f->GetForces(forces);
            // Leaves the loop at the first refusal: objects earlier in the list are in the base by
            // then, later ones have not been tried.
            if (!SectionForceInBase(0, kWrite, structNo, f->GetElementNo(), f->GetXoverL(), f->GetCode(),
                                    f->GetLoadCombNo(), limit, longTerm, forces))
                return Fail(
                    m_BaseName + ": " +
                    SectionName("section force", f->GetElementNo(), f->GetXoverL(), f->GetCode(), f->GetLoadCombNo()) +
                    " was not written" + ErrorCodeText());
        }
        return 1;
    });
}

int CVexaBase::WriteAllSectResObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CSectionRes>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure&) {
        if (!list) return 1;
        for (const auto& r : *list) {
            if (!r) continue;
            // The object is both the source of the keys and the value written, so its element,
            // x/L, code and number must be set before it is put into the list; WriteSectionResults
            // does that after its copy.
            if (!SectResInBase(0, kWrite, structNo, r->GetElementNo(), r->GetXoverL(), r->GetCode(), r->GetLcNo(),
                               r.get()))
                return Fail(
                    m_BaseName + ": " +
                    SectionName("section result", r->GetElementNo(), r->GetXoverL(), r->GetCode(), r->GetLcNo()) +
                    " was not written" + ErrorCodeText());
        }
        return 1;
    });
}

int CVexaBase::WriteAllNodeDisplaceObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CDisplace>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure&) {
        if (!list) return 1;
        for (const auto& d : *list) {
            if (!d) continue;
            // Takes the keys from the object itself, so two objects with the same node, code and
            // number name the same record.
            if (!NodeDisplaceInBase(0, kWrite, structNo, d->GetNodeNo(), d->GetCode(), d->GetLoadComb(), d.get()))
                return Fail(m_BaseName + ": " +
                            NodeName("displacement", d->GetNodeNo(), d->GetCode(), d->GetLoadComb()) +
                            " was not written" + ErrorCodeText());
        }
        return 1;
    });
}

int CVexaBase::WriteAllNodeReactionObjects(int openFlag, int structNo, std::vector<std::unique_ptr<CForce>>* list) {
    return BulkRun(*this, openFlag, [&](CqStructure&) {
        if (!list) return 1;
        for (const auto& f : *list) {
            if (!f) continue;
            double v[6];
            f->GetForces(v);
            // GetElementNo is the node number here, as in ReadAllNodeReactionObjects, and it is
            // also named as the node in the error text.
            if (!NodeReactionInBase(0, kWrite, structNo, f->GetElementNo(), f->GetCode(), f->GetLoadCombNo(), v))
                return Fail(m_BaseName + ": " +
                            NodeName("reaction", f->GetElementNo(), f->GetCode(), f->GetLoadCombNo()) +
                            " was not written" + ErrorCodeText());
        }
        return 1;
    });
}

// ---- counting and copying all results

namespace {

// One line of the counting report. `byCode` tells whether the kind can be limited to one result
// code; for the others CountVexaBaseObjects ignores the caller's code.
struct CountRow {
    const char* text;
    bool byCode;
};
// Keep in kind order (1 to 11).
const CountRow kCountRows[] = {
    {"Section force objects", true},      {"Node displacements", true},        {"Node reactions", true},
    {"TrafTrackPosRes objects", false},   {"Governing sort comb.", false},     {"Model element results", false},
    {"Eigen mode objects.", false},       {"Eigen Mode Displ results", false}, {"Node Accelrations ", false},
    {"Loadcase Eig.Mod. results", false}, {"Section res objects", true},
};
// Must equal the number of rows in kCountRows, as kind k uses row k - 1, and CountKind must know
// the same numbers. A new kind needs a change in all three.
constexpr int kCountKinds = 11;

// The section forces of structure 1 (of code `code` when `byCode`); `toSave` counts those outside
// the sorted combinations' codes 20 to 32.
int CountSectionForces(CqStructure& q, int code, bool byCode, int& toSave) {
    // Adds to `toSave` without resetting it; CountKind sets it to 0 first. With `byCode`, records
    // of other codes reach neither of the two counts.
    SectForceStruct p{};
    p.structure = 1;
    p.key4 = code;
    int count = 0;
    // The code is the fourth key: the element and x/L between stay free and are checked here.
    const int m[10] = {1};
    result_scan::Scan(q, &CqStructure::QuObjSectForce, m, p, [&](SectForceStruct& r) {
        if (byCode && r.key4 != code) return true;
        ++count;
        if (r.key4 < 20 || r.key4 > 32) ++toSave;
        return true;
    });
    return count;
}

// The traffic positions of structure 1. The text tail is not read: the buffer stays as the scan
// found it.
int CountTrafficPositions(CqStructure& q) {
    int count = 0;
    int mask[10];
    Masked(1, mask);
    long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
    // The text pointer has to be set for each step and cleared after it, because the buffer
    // belongs to a single pass of the loop.
    TrafTrackPosResStruct rec{};
    for (int op = CqStructure::kFirst;; op = CqStructure::kNext) {
        char blank[10] = {};
        rec.structure = 1;
        rec.text = blank;
        const int found = q.QuObjTrafTrackPosRes(op, mask, &c1, &c2, &rec);
        rec.text = nullptr;
        if (!found) break;
        ++count;
    }
    q.qunerr();
    return count;
}

// Every record of structure 1 of a kind counted whole (5 to 10); 0 for another kind.
int CountWholeKind(CqStructure& q, int kind) {
    constexpr int kStruct = 1;
    const int m[10] = {1};
    // Accepts each record, so the scan runs to its end and the number it returns is the count.
    const auto all = [&](auto&) { return true; };
    switch (kind) {
    case 5: {
        GovSortCombStruct p{};
        p.structure = kStruct;
        return result_scan::Scan(q, &CqStructure::QuObjGovSortComb, m, p, all);
    }
    case 6: {
        ModelElemResStruct p{};
        p.structure = kStruct;
        return result_scan::Scan(q, &CqStructure::QuObjModelElemRes, m, p, all);
    }
    case 7: {
        // Counts the eigenmodes themselves; their node displacements are a register of their own,
        // counted as kind 8.
        EigenModeStruct p{};
        p.structure = kStruct;
        return result_scan::Scan(q, &CqStructure::QuObjEigenMode, m, p, all);
    }
    case 8: {
        EigenModeDisplStruct p{};
        p.structure = kStruct;
        return result_scan::Scan(q, &CqStructure::QuObjEigenModeDispl, m, p, all);
    }
    case 9: {
        NodeAccelStruct p{};
        p.structure = kStruct;
        return result_scan::Scan(q, &CqStructure::QuObjNodeAccel, m, p, all);
    }
    case 10: {
        LoadcaseModeResStruct p{};
        p.structure = kStruct;
        return result_scan::Scan(q, &CqStructure::QuObjLoadcaseModeRes, m, p, all);
    }
    default: return 0;
    }
}

// The records of structure 1 of one kind (1 to 11); `toSave` counts the section forces outside
// the sorted combinations' codes 20 to 32. Section forces (CountSectionForces), displacements,
// reactions and section results may be counted by code; traffic positions
// (CountTrafficPositions) and the other kinds (CountWholeKind) are counted whole.
int CountKind(CqStructure& q, int kind, int code, bool byCode, int& toSave) {
    constexpr int kStruct = 1;
    int count = 0;
    // Reset here, so the kinds other than section forces report 0.
    toSave = 0;
    const int c = byCode ? 1 : 0;
    switch (kind) {
    case 1: return CountSectionForces(q, code, c != 0, toSave);
    case 2: {
        NodeDisplaceStruct p{};
        p.structure = kStruct;
        const int m[10] = {1};
        result_scan::Scan(q, &CqStructure::QuObjNodeDisplace, m, p, [&](NodeDisplaceStruct& r) {
            // The code is compared record by record, since the scan holds only the structure
            // fixed. With `byCode` off, `code` is not looked at.
            if (!c || r.key4 == code) ++count;
            return true;
        });
        return count;
    }
    case 3: {
        NodeReactionStruct p{};
        p.structure = kStruct;
        const int m[10] = {1};
        result_scan::Scan(q, &CqStructure::QuObjNodeReaction, m, p, [&](NodeReactionStruct& r) {
            if (!c || r.key4 == code) ++count;
            return true;
        });
        return count;
    }
    case 4: return CountTrafficPositions(q);
    case 11: {
        SectionResStruct p{};
        p.structure = kStruct;
        const int m[10] = {1};
        result_scan::Scan(q, &CqStructure::QuObjSectionRes, m, p, [&](SectionResStruct& r) {
            if (!c || r.key4 == code) ++count;
            return true;
        });
        return count;
    }
    default: return CountWholeKind(q, kind);
    }
}

}  // namespace

// Counts one kind, or with -1 the eleven in turn, and adds lines to `report` if one is given. The
// return value is the count of the last kind done and not a sum: with -1 it is the number of
// section results. Another kind number counts nothing and gives 0. The base is not opened here,
// and without a handle the counts are 0.
int CVexaBase::CountVexaBaseObjects(int kind, int code, int useCode, std::string* report) {
    CqStructure* q = m_Handle.get();
    int last = 0;
    for (int k = 1; k <= kCountKinds; ++k) {
        if (kind == k || kind == -1) {
            const CountRow& row = kCountRows[k - 1];
            int toSave = 0;
            // The filter applies only if the row allows it and the caller asks for it. Asking for
            // code 1 with kind 5 still counts the governing combinations of each sort line.
            last = q ? CountKind(*q, k, code, row.byCode && useCode, toSave) : 0;
            if (report)
                *report += k == 1
                               ? vx::Format("%-30s%3s%15i%s%i%s", row.text, ":", last, "    To Save: ", toSave, "\r\n")
                               : vx::Format("%-30s%3s%15i%s", row.text, ":", last, "\r\n");
        }
        // The empty lines stand after the places of kinds 3, 6 and 10 whatever was counted.
        if (report && (k == 3 || k == 6 || k == 10)) *report += "\r\n";
    }
    return last;
}

namespace {

// One kind's records of the source copied into the target, `skip` deciding which stay behind.
// A record already in the target keeps its values (the write is refused, no update is tried);
// any other refused write is a failure, named on `self`.
template <class Rec, class Skip>
bool CopyKind(CVexaBase& self, CqStructure& from, CqStructure& to, int structNo, result_scan::QuObjFn<Rec> fn,
              const char* kind, Skip skip) {
    // Reads the source with one record and writes the target with copies of it, so a call on the
    // target cannot disturb the record the scan goes on from. A failed record does not end the
    // loop: the remaining ones are still tried, and the first failure is the one named. With 100
    // records in the source and 40 of them already in the target, 60 are written and the result is
    // true.
    int mask[10];
    Masked(1, mask);
    long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
    Rec rec{};
    bool ok = true;
    from.qunerr();
    for (int op = CqStructure::kFirst;; op = CqStructure::kNext) {
        // Put back before each step, because the record just read has overwritten the struct.
        rec.structure = structNo;
        if (!(from.*fn)(op, mask, &c1, &c2, &rec)) break;
        if (skip(rec)) continue;
        Rec copy = rec;
        int wmask[10];
        std::fill(std::begin(wmask), std::end(wmask), 0);
        long w1 = CVexaBase::kObjectClass, w2 = CVexaBase::kObjectCode;
        // Called before the write so that the error word read after it belongs to this write. A
        // write counts only when the call succeeds and the error word is 0.
        to.qunerr();
        if ((to.*fn)(CqStructure::kWrite, wmask, &w1, &w2, &copy) && to.GetErrorWord() == 0) continue;
        // Refused: a record with these keys is there already (it stays), or the write failed.
        Rec probe = rec;
        int gmask[10];
        std::fill(std::begin(gmask), std::end(gmask), 0);
        to.qunerr();
        // Asks the target for the same keys, on a fresh copy because a read fills the struct.
        // Found means the write was refused for a record already there, which is no failure; not
        // found means the write itself failed.
        if ((to.*fn)(CqStructure::kGet, gmask, &w1, &w2, &probe)) continue;
        if (ok)
            self.Fail(vx::Format("%s: a %s record of structure %d could not be written", self.GetBaseName().c_str(),
                                 kind, structNo) +
                      self.ErrorCodeText());
        ok = false;
    }
    from.qunerr();
    to.qunerr();
    return ok;
}

// The position texts travel in their tail: each record found is read whole (its tail's length
// from the fixed part) before it is written.
bool CopyTrafTrackPos(CVexaBase& self, CqStructure& from, CqStructure& to, int structNo) {
    // Has the loop of CopyKind, with a step added in the middle to fetch the text, which the scan
    // does not deliver whole. Records that fail are noted and the loop goes on, so one bad text
    // does not keep the others from being copied.
    int mask[10];
    Masked(1, mask);
    long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
    TrafTrackPosResStruct rec{};
    bool ok = true;
    const auto bad = [&](const std::string& why) {
        if (ok) self.Fail(self.GetBaseName() + ": " + why);
        ok = false;
    };
    from.qunerr();
    for (int op = CqStructure::kFirst;; op = CqStructure::kNext) {
        char blank[10] = {' '};
        rec.structure = structNo;
        rec.text = blank;
        const int found = from.QuObjTrafTrackPosRes(op, mask, &c1, &c2, &rec);
        rec.text = nullptr;
        if (!found) break;
        const std::string name = vx::Format("the position result %d of track %d of traffic load %d of element %d",
                                            rec.key6, rec.key5, rec.key4, rec.key2);
        // A negative length must be caught before the buffer is made: converted to size_t, -1
        // would become an enormous size.
        if (found != CqStructure::kReadRecord || rec.n < 0) {
            bad(name + " does not read");
            continue;
        }
        // Ten bytes more than the stored length, all zero, so the text is followed by zeros: a
        // length of 40 gives a buffer of 50. The buffer must live until the write below, since
        // `whole` only points into it.
        std::vector<char> buffer(static_cast<size_t>(rec.n) + 10, 0);
        TrafTrackPosResStruct whole = rec;
        whole.text = buffer.data();
        if (!from.QuAttrTrafTrackPosRes(0, &whole)) {
            bad(name + " does not read");
            continue;
        }
        int wmask[10] = {};
        long w1 = CVexaBase::kObjectClass, w2 = CVexaBase::kObjectCode;
        to.qunerr();
        // The same rule as in CopyKind: written without an error word, or else looked up in the
        // target to tell an existing record from a failed write.
        if (to.QuObjTrafTrackPosRes(CqStructure::kWrite, wmask, &w1, &w2, &whole) && to.GetErrorWord() == 0) continue;
        TrafTrackPosResStruct probe = rec;
        char pb[10] = {};
        probe.text = pb;
        to.qunerr();
        if (to.QuObjTrafTrackPosRes(CqStructure::kGet, wmask, &w1, &w2, &probe)) continue;  // there: it stays
        bad(name + " was not written");
    }
    from.qunerr();
    to.qunerr();
    return ok;
}

// Section results go through their transfers, so that their further values and their parts come
// along; one already in the target stays as it is.
bool CopySectionResults(CVexaBase& self, CVexaBase& source, CqStructure& from, CqStructure& to, int structNo) {
    const int m[10] = {1};
    SectionResStruct p{};
    p.structure = structNo;
    // The keys are gathered first and the records copied after the scan has ended.
    std::vector<SectionResStruct> keys;
    result_scan::Scan(from, &CqStructure::QuObjSectionRes, m, p, [&](SectionResStruct& r) {
        keys.push_back(r);
        return true;
    });
    bool ok = true;
    for (const SectionResStruct& r : keys) {
        const std::string name = SectionName("section result", r.key2, r.key3, r.key4, r.key5);
        SectionResStruct probe = r;
        int gmask[10] = {};
        long w1 = CVexaBase::kObjectClass, w2 = CVexaBase::kObjectCode;
        to.qunerr();
        // The target is asked before anything is written, the other way round from CopyKind: a
        // section result brings several values and parts with it, and one already there must not
        // be touched at all.
        if (to.QuObjSectionRes(CqStructure::kGet, gmask, &w1, &w2, &probe)) continue;
        to.qunerr();
        CSectionRes res;
        // The source is read first, and the write is tried only if that succeeded. Either failure
        // is reported on this base, which is the one the caller asks for LastError.
        if (!source.SectResInBase(0, CVexaBase::kGet, structNo, r.key2, r.key3, r.key4, r.key5, &res) ||
            !self.SectResInBase(0, CVexaBase::kWrite, structNo, r.key2, r.key3, r.key4, r.key5, &res)) {
            if (ok) self.Fail(self.GetBaseName() + ": " + name + " was not copied" + self.ErrorCodeText());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// Copies the results of one structure, under the same number, from `source` into this base.
// Records already here stay as they are, so running it twice adds nothing the second time. Each
// base is closed at the end only if this call opened it.
int CVexaBase::WriteAllResults(int openFlag, int openSource, CVexaBase* source, int structNo, int) {
    if (openFlag && !OpenVexaBase()) return 0;
    // The way out once this base is open: it closes the base if it was opened here and passes the
    // answer through. A plain return after this point would leave the base open.
    const auto done = [&](int answer) {
        if (openFlag) CloseBase();
        return answer;
    };
    if (!source) return done(Fail(m_BaseName + ": no base to copy results from"));
    if (openSource && !source->OpenVexaBase()) return done(0);
    CqStructure* from = source->GetQuaPtr();
    CqStructure* to = m_Handle.get();
    bool ok = from && to;
    // Each line below uses `ok &=`, which makes the call even when `ok` is already false. A
    // failing kind therefore does not keep the later ones from being copied, and the answer is 1
    // only if none failed.
    if (ok) {
        const auto none = [](const auto&) { return false; };
        // Kind by kind in this order; section forces of the sorted combinations' codes stay behind.
        ok &= CopyKind<SectForceStruct>(*this, *from, *to, structNo, &CqStructure::QuObjSectForce, "section force",
                                        [](const SectForceStruct& r) { return r.key4 >= 21 && r.key4 <= 32; });
        ok &= CopyKind<NodeDisplaceStruct>(*this, *from, *to, structNo, &CqStructure::QuObjNodeDisplace, "displacement",
                                           none);
        ok &= CopyKind<NodeReactionStruct>(*this, *from, *to, structNo, &CqStructure::QuObjNodeReaction, "reaction",
                                           none);
        // Stands before the part registers that follow. Parts the transfer has already written are
        // found there as existing records and stay; the later passes add part records whose keys
        // the target still lacks.
        ok &= CopySectionResults(*this, *source, *from, *to, structNo);
        ok &= CopyKind<ReinfGroupResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjReinfGroupRes,
                                            "reinforcement-group result", none);
        ok &= CopyKind<PrestGroupResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjPrestGroupRes,
                                            "prestress-group result", none);
        ok &= CopyKind<ShearReinfResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjShearReinfRes,
                                            "shear-reinforcement result", none);
        ok &= CopyKind<SubAreaResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjSubAreaRes, "sub-area result",
                                         none);
        ok &= CopyKind<ShearAreaResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjShearAreaRes,
                                           "shear-area result", none);
        ok &= CopyKind<TorsionAreaResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjTorsionAreaRes,
                                             "torsion-area result", none);
        ok &= CopyTrafTrackPos(*this, *from, *to, structNo);
        ok &= CopyKind<GovSortCombStruct>(*this, *from, *to, structNo, &CqStructure::QuObjGovSortComb,
                                          "governing sort combination", none);
        ok &= CopyKind<EigenModeStruct>(*this, *from, *to, structNo, &CqStructure::QuObjEigenMode, "eigenmode", none);
        ok &= CopyKind<BucklingModeStruct>(*this, *from, *to, structNo, &CqStructure::QuObjBucklingMode,
                                           "buckling mode", none);
        ok &= CopyKind<LoadcaseModeResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjLoadcaseModeRes,
                                              "modal result", none);
        ok &= CopyKind<ModelElemResStruct>(*this, *from, *to, structNo, &CqStructure::QuObjModelElemRes,
                                           "model-element result", none);
        ok &=
            CopyKind<NodeAccelStruct>(*this, *from, *to, structNo, &CqStructure::QuObjNodeAccel, "acceleration", none);
        ok &= CopyKind<EigenModeDisplStruct>(*this, *from, *to, structNo, &CqStructure::QuObjEigenModeDispl,
                                             "eigenmode displacement", none);
        ok &= CopyKind<BucklingModeDisplStruct>(*this, *from, *to, structNo, &CqStructure::QuObjBucklingModeDispl,
                                                "buckling-mode displacement", none);
    }
    // The source is closed before this base, and only if it was opened by this call; an already
    // open source stays open for its owner.
    if (openSource) source->CloseBase();
    return done(ok ? 1 : 0);
}
