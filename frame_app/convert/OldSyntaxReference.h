#pragma once
// The reference of the older command syntax, docs/old-syntax.md: what `vexa-batch --convert`
// reads, written from the converter's table of value layouts (ConvertFields.h) and its keyword
// table, so that the reference cannot say another order, another default or another keyword
// than the converter reads. A test of convert_tests compares the file with what this gives.
#include <string>

std::string WriteOldSyntaxReference();
