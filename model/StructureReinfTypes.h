#pragma once
// The reinforcement and stirrup types last chosen for an element place, read from the stored
// section design results of the project's result store (model/StructureSections.cpp).
//
// Only types change: groups and stirrups the result does not name keep theirs, and without a
// store or a section nothing changes. The retrieved results are the caller's copies and are
// deleted here.
class CStructure;
class CWorkSection;
class CKeySection;

// For a work section: the first result under the first of codes 2, 12, 15, 41 ... 52 that holds
// one at the element place. `lead` goes to the store, which does not use it.
void LoadReinfTypesFromResults(CStructure& structure, int lead, int elementNo, double xOverL,
                               CWorkSection* workSection);
// For a key section: codes 2, 12 and 15 only.
void LoadReinfTypes(CStructure& structure, int elementNo, double xOverL, CKeySection* keySection);
