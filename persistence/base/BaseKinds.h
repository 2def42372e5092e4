#pragma once
// The table of kinds a model base carries: one row per kind of model object, with its name for
// messages, the record types it writes and reads, its writer (every object through its transfer,
// each result and the database's error word checked), its reader (its list reader, into a fresh
// project), how the project takes over what was read, and the check of its keys. Writing a whole
// structure (CVexaBase::WriteAllStructureData) and reading one back (CStructure::RetrieveFromDbb)
// walk it; a new kind costs a row.
//
// A base keeps only the low 16 bits of an integer key: two numbers of one kind under one parent
// whose low 16 bits agree (4464 and 70000, -1 and 65535) would land on one record. Every row's
// key check refuses them before anything is written, naming both (CheckBaseKeys).
#include <span>
#include <string>
#include <utility>
#include <vector>

class CStructure;
class CVexaBase;

struct BaseKind {
    const char* name;
    int types[4];  // the record types of the row (0 ends the list)
    bool head;     // the structure record: written after every other row, read before them
    // Writes every object of the kind into the open base: false with the base's LastError set.
    bool (*write)(CVexaBase& base, CStructure& s);
    // Reads the kind from the open base into `fresh`: false with the base's LastError set.
    bool (*read)(CVexaBase& base, CStructure& fresh);
    // Moves what `read` filled from `fresh` into `to`.
    void (*adopt)(CStructure& fresh, CStructure& to);
    // False with `why` set when two of the kind's keys would share one record.
    bool (*keys)(const CStructure& s, std::string& why);
};

// Every row, in reading order.
std::span<const BaseKind> BaseKinds();
// True when a row reads records of `type`.
bool RowReadsType(int type);
// The kinds the project holds objects of that no row carries yet, each as "name (count)".
std::vector<std::string> KindsNoRowCarries(const CStructure& s);
// Every row's key check; false with `why` naming the first pair that would share a record.
bool CheckAllBaseKeys(const CStructure& s, std::string& why);

// One kind's keys: (parent, number) pairs. False with `why` naming the first two numbers under
// one parent whose low 16 bits agree ("command text 4464 and 70000 ...").
bool CheckBaseKeys(const char* kind, const std::vector<std::pair<long long, long long>>& keys, std::string& why);

// Writes the project as its structure into a new base at `path` (no extension), built under
// temporary names and renamed over the old files only when whole, and stamped (program 2).
// False with the binding's LastError set: the old files as they were, no temporary left.
bool WriteProjectToNewBase(CVexaBase& base, CStructure& s, const std::string& path);
