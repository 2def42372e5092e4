#pragma once
// What a design object reads of the section that owns it and of the project behind it. Each
// accessor is defined with its owner (geometry/KeySection.cpp, section_design/WorkSection.cpp,
// model/StructureLists.cpp), so that the design data includes neither section nor the project
// root, and the key section, its groups and the work section do not include one another.
#include "model/ObjList.h"

class CKeySection;
class CWorkSection;
class CStructure;
class CReinfType;

// The project of the section (null when it has none).
CStructure* ProjectOfSection(const CKeySection& key);
CStructure* ProjectOfSection(const CWorkSection& work);
// The key section's type code and its specification parameter `index`.
int SectionTypeOf(const CKeySection& key);
double SectionSpecParamOf(const CKeySection& key, int index);
// The project's reinforcement type of number `no`, or null; and its position in the type list.
CReinfType* ProjectReinfType(const CStructure& project, int no);
ObjList<CReinfType>::Pos ProjectReinfTypePos(const CStructure& project, int no);
