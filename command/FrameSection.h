#pragma once
// A frame section: the key section of reference line 0 standing at station s, which is section
// number s of the elements. One rule for every command that makes one (the interpreter's SECTINS
// and the converter's SECTINS): which types have a cross-section, which of the four dimensions
// each type takes, and the key section with its material values and set numbers.
#include <memory>
#include <string>

class CKeySection;
class CStructure;

// True for the types SECTINS takes: 1 to 5, 20, 21, 99 to 599 and 999 to 2999. A frame section of
// any other type has no line that gives it back.
bool IsFrameSectionType(int type);

// True for the types 1006 to 2999: they have no cross-section, and a section of zero area and
// stiffness would pass for a real one.
bool IsTypeWithoutSection(int type);

// The parameter array (CKeySection::kParamCount values) of a frame section of `type` from its
// four dimensions: p0 to p3 for 1, 4, 5, 100 to 599 and 1000 to 2999; p0 to p2 for 20 and 21; p0
// and p1 for every other type. Every other parameter is 0.
void FrameSectionParams(int type, const double dims[4], double* params);

// The frame section `station` of `type` in `structure`, not yet on its line: its name cut to the
// 30 bytes a section name holds, Young's modulus and Poisson's ratio, no material or design sets,
// the parameters as given (FrameSectionParams) and its properties computed. The caller adds it to
// reference line 0.
std::unique_ptr<CKeySection> MakeFrameSection(CStructure* structure, double station, int type, const std::string& name,
                                              double youngsModulus, double poisson, const double* params);
