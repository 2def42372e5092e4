#pragma once
// The extension attribute of a record's object: the values a record cannot hold, written after
// the record on the current object and read back right after it (persistence/VexaBaseRecords.cpp
// keeps the layouts, one row per record type).
#include <string>
#include <variant>
#include <vector>

class CqStructure;

using BaseExtValue = std::variant<int, double, std::string>;

// Writes the values on the current object (rewriting an extension it holds); false on a failure
// of the base. A record type without a layout writes nothing.
bool WriteBaseExtension(CqStructure& q, int recordType, const std::vector<BaseExtValue>& values);
// Reads the current object's extension: true and no values when it has none; false when it does
// not agree with its layout.
bool ReadBaseExtension(CqStructure& q, int recordType, std::vector<BaseExtValue>& values);
