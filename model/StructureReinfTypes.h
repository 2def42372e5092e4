#pragma once
// The sections of a place of the model (an element and x/L, or a reference line and a station),
// and the reinforcement and stirrup types last chosen there, read from the stored section design
// results of the project's result store (model/StructureSections.cpp; the work section's half is
// section_design/StructureWorkSection.cpp).
//
// Only types change: groups and stirrups the result does not name keep theirs, and without a
// store or a section nothing changes. The retrieved results are the caller's copies and are
// deleted here.
#include <memory>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearReinf.h"
#include "model/MemResBase.h"

class CStructure;
class CWorkSection;
class CKeySection;

// The element place of a section on a reference line numbered 1 or more, where stored design
// results are filed.
struct ElementPlace {
    bool onNumberedLine = false;
    int element = 0;
    double xOverL = 0.0;
};

// The temporary key section of a place, or null. `interpolateLevel` is the update kind of a
// section interpolated on a line numbered 1 or more. With `findDesignSection` a kind-1 place on
// such a line must lie on an element design section, else `*missing` is set and null returned.
// `place`, when given, receives the element place of a section on such a line.
std::unique_ptr<CKeySection> TempKeySectionAt(CStructure& s, int kind, int no, double position, int interpolateLevel,
                                              bool findDesignSection, bool* missing, ElementPlace* place = nullptr);

// The first stored design result at the element place under the first code that has one.
template <size_t N>
std::unique_ptr<CSectionRes> FirstStoredResult(const CMemResBase& store, int lead, int structNo, int element,
                                               double xOverL, const int (&codes)[N]) {
    for (int code : codes) {
        std::vector<std::unique_ptr<CSectionRes>> found;
        store.RetrieveSectionResList(lead, structNo, element, xOverL, code, &found);
        if (!found.empty()) return std::move(found.front());
    }
    return nullptr;
}

// Gives the groups and stirrups of `section` (a work or key section) the types of the result.
template <class Section> void TakeReinfTypes(const CSectionRes& result, Section& section) {
    for (const auto& r : *result.GetReinfGroupResList())
        if (CReinfGroup* g = r ? section.GetReinfGroupPtr(r->GetReinfGroupNo()) : nullptr)
            g->SetReinfTypeNo(r->GetReinfTypeNo());
    for (const auto& r : *result.GetShearReinfResList())
        if (CShearReinf* st = r ? section.GetShearReinfPtr(r->GetShearReinfNo()) : nullptr)
            st->SetShearReinfTypeNo(r->GetShearReinfTypeNo());
}

// For a work section: the first result under the first of codes 2, 12, 15, 41 ... 52 that holds
// one at the element place. `lead` goes to the store, which does not use it.
void LoadReinfTypesFromResults(CStructure& structure, int lead, int elementNo, double xOverL,
                               CWorkSection* workSection);
// For a key section: codes 2, 12 and 15 only.
void LoadReinfTypes(CStructure& structure, int elementNo, double xOverL, CKeySection* keySection);
