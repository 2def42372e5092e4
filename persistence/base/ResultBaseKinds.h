#pragma once
// The row "results" of the table of kinds (persistence/base/BaseKinds.h): every record of the project's
// result store carried by a model base, and the result blocks a retrieval reads back into the
// store. The displacements and section forces the commands give (codes 11 and 12, and the design
// forces of code 16) travel with their own rows; this row carries every other record. Its
// functions are in persistence/base/ResultBaseRecords.cpp.
#include <string>

class CMemResBase;
class CStructure;
class CVexaBase;

namespace result_base {

// The result kinds a block reads, as bits.
enum Kinds : unsigned {
    kDisplacements = 1u << 0,
    kSectionForces = 1u << 1,
    kReactions = 1u << 2,
    kSectionResults = 1u << 3,
    kEigenModeDispl = 1u << 4,
    kBucklingModeDispl = 1u << 5,
    kAccelerations = 1u << 6,
    kTrafTrackPos = 1u << 7,
    kGovSortComb = 1u << 8,
    kModeResults = 1u << 9,
    kModelElemResults = 1u << 10,
    // The modal results levels 1, 3 and 4 read without the result codes.
    kModal = kEigenModeDispl | kBucklingModeDispl | kModelElemResults,
    // What the codes of a base select: results of load cases and combinations.
    kCoded = kDisplacements | kSectionForces | kReactions | kSectionResults,
    kAllKinds = (1u << 11) - 1,
};

// Every record of the store but the commands' own codes, through the base's transfers: false with
// the base's LastError naming the first record not written.
bool WriteResults(CVexaBase& base, CStructure& s);
// Every result kind of the structure into the fresh project's store.
bool ReadResults(CVexaBase& base, CStructure& fresh);
// The kinds of `kinds` of structure `structNo` into `store`, each record checked before it is
// stored: false with the base's LastError naming kind, keys and fault at the first that is not
// sound (the store then half filled: the caller drops it).
bool ReadResultKinds(CVexaBase& base, CMemResBase& store, int structNo, unsigned kinds);
// The records of the commands' rows (persistence/base/FrameBaseKinds.h) that a results pass takes
// along from the registers it scans, so that each register is scanned once: the rows then leave
// them out. Each is checked and stored as its own row does it.
struct CommandRecords {
    bool externalDispl = false;   // displacements of codes 11 and 12
    bool externalForces = false;  // section forces of codes 11 and 12
    bool designForces = false;    // section forces of code 16
};
bool ReadResultKinds(CVexaBase& base, CMemResBase& store, int structNo, unsigned kinds, const CommandRecords& along);
// The fresh project's store handed over whole (the commands' rows have read into it too).
void AdoptResults(CStructure& from, CStructure& to);
bool ResultKeys(const CStructure& s, std::string& why);

}  // namespace result_base
