#pragma once
// The load case (kind 1) or load combination (kind 2) that results given from outside the
// analysis (section forces, node displacements) are stored for, marked external. Both readers of
// such lines (the command interpreter and the converter of the older syntax) make it here.
#include <string>

class CStructure;

namespace vx {

// Makes the external load case or load combination `no` with `name` (its first 30 bytes) when the
// model lacks it. The change code to report (CID_ALL_LOADCASES or CID_ALL_ORD_LOADCOMB), or 0 when
// nothing was made.
int CreateExternal(CStructure& s, int kind, int no, const std::string& name);

}  // namespace vx
