#pragma once
// Text helpers shared by the listings of CListServer: cutting names to a number of characters and
// the rows of load factors that several combination listings write. Free functions without state.
#include <string>

#include "model/Loadcomb.h"
#include "platform/Utf8.h"

namespace vx::listing {

using vx::FirstChars;

// The load factors of one code as rows of four "%6d%9.3f" groups after 13 blanks, each row ended by
// "\r\n"; `head` (a whole line) goes before the first row. Nothing when no factor has the code.
void AppendFactorRows(std::string& out, const CLoadfactList& factors, int code, const char* head);

// The heading line of the material and design parameter listings for a concrete design code, with
// its blank line; empty for the codes that have none (103, 104, 106). The NS 3473 codes are
// written "NS 3474" as the listings have always printed them.
const char* ConcreteCodeHeading(int concreteCode);

// The column head of load-case factors, over rows of AppendFactorRows.
inline constexpr const char* kLcFactorHead =
    "                 Lc     Fact    Lc     Fact    Lc     Fact    Lc     Fact\r\n";

}  // namespace vx::listing
