#pragma once
// The extension attribute of a record (persistence/base/VexaBaseRecords.cpp): the values a record
// cannot hold, on the record's object, in the order of the record type's layout row.
#include <string>
#include <variant>
#include <vector>

class CqStructure;

using BaseExtValue = std::variant<int, double, std::string>;

// Writes the values on the current object (rewriting an extension it holds); true for a record
// type without a layout row. False when the database refused it.
bool WriteBaseExtension(CqStructure& q, int recordType, const std::vector<BaseExtValue>& values);
// Reads the extension of the current object: true and no values when it has none; false when it
// does not agree with its layout.
bool ReadBaseExtension(CqStructure& q, int recordType, std::vector<BaseExtValue>& values);
