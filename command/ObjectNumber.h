#pragma once
// The numbers a numbered object of the model may have (a node, an element, a load case, a
// combination, a spectrum, a set, a section, a design object, ...): a number and the next one
// fit an int, so that a range may end one past its last number, and the project's document and
// model base hold every number inside. The commands that make such objects refuse a number
// outside at its line (CStructureCmd::ObjectNumberCheck, command/DataCheck.cpp, with the table
// of those commands); the document and the base read nothing outside it either.
#include <climits>

namespace vx::cmd {

inline constexpr long long kMaxObjectNumber = INT_MAX - 1;
inline constexpr long long kMinObjectNumber = -(INT_MAX - 1);

}  // namespace vx::cmd
