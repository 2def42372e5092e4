// The sections a listing, chart or design computes on, found or made for a place of the model.
//
// A place is an element and x/L (kind 0) or a reference line and a station (kind 1). Reference
// line 0 holds the numbered cross-sections of the frame: there the cross-section number stands
// where a station would, and element -N belongs to cross-section N. The work section a design
// makes from such a place is section_design/StructureWorkSection.cpp.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "model/StructureReinfTypes.h"

namespace {

// A design section lies at a station when its station differs by no more than this (m).
constexpr double kStationTolerance = 1e-5;
// The copy kind that takes a cross-section of line 0 as it stands, and the update kind of a
// section interpolated for the design.
constexpr int kCopyAsStored = 3;

bool Encloses(double s1, double s2, double s)
{
    return (s >= s1 && s <= s2) || (s >= s2 && s <= s1);
}

// The first design section, walking the elements from the head and each element's sections in
// list order, whose station lies within the tolerance of `station` on line `lineNo`. The element
// is taken when `onLine` names the line and the ends enclose the station.
template <class OnLine>
CDesignSection* FindDesignSectionAt(ObjList<CElement>* elements, double station, OnLine onLine,
                                    int* elementNo = nullptr)
{
    if (!elements)
        return nullptr;
    for (CElement* e : *elements) {
        double s1 = 0.0, s2 = 0.0;
        if (!e || !onLine(*e, &s1, &s2) || !Encloses(s1, s2, station))
            continue;
        for (const auto& d : *e->GetSectionListPtr()) {
            if (d && std::fabs(s1 + (s2 - s1) * d->GetXoverL() - station) <= kStationTolerance) {
                if (elementNo)
                    *elementNo = e->GetNo();
                return d.get();
            }
        }
    }
    return nullptr;
}

// A copy of cross-section `no` of line 0 as it stands, or null.
std::unique_ptr<CKeySection> CopyOfLineZeroSection(const CRefLine& line0, double no)
{
    CKeySection* k = line0.GetKeySectionPtr(no);
    return k ? std::make_unique<CKeySection>(*k, kCopyAsStored) : nullptr;
}

}  // namespace

std::unique_ptr<CKeySection> TempKeySectionAt(CStructure& s, int kind, int no, double position, int interpolateLevel,
                                              bool findDesignSection, bool* missing, ElementPlace* place)
{
    if (kind == 0) {
        CElement* e = s.GetElementPtr(no);
        if (!e || e->GetNo() <= 0)
            return nullptr;
        int lineNo = 0, hasSection = 0;
        double s1 = 0.0, s2 = 0.0;
        e->FindReflineConnection(&s, &lineNo, &s1, &s2, &hasSection);
        CRefLine* line = s.GetRefLinePtr(lineNo);
        if (!line)
            return nullptr;
        if (lineNo == 0)
            return CopyOfLineZeroSection(*line, e->GetSectionNo());
        if (place)
            *place = {lineNo >= 1, no, position};
        // An element given a cross-section of its own (ELSPINS) is made of it wherever its nodes
        // lie, as its frame stiffness and key section are: its line need have no key sections.
        if (hasSection) {
            const CRefLine* line0 = s.GetRefLinePtr(0);
            return line0 ? CopyOfLineZeroSection(*line0, e->GetSectionNo()) : nullptr;
        }
        return line->CreateKeySection(s1 + (s2 - s1) * position, interpolateLevel);
    }
    CRefLine* line = s.GetRefLinePtr(no);
    if (!line || no < 0)
        return nullptr;
    if (no == 0)
        return CopyOfLineZeroSection(*line, position);
    std::unique_ptr<CKeySection> key = line->CreateKeySection(position, interpolateLevel);
    if (findDesignSection) {
        auto onLine = [&s, no](CElement& e, double* s1, double* s2) {
            int lineNo = -1;
            return e.GetNo() >= 1 && e.FindReflineConnection(&s, &lineNo, s1, s2) && lineNo == no;
        };
        int element = 0;
        CDesignSection* design = FindDesignSectionAt(s.GetElementList(), position, onLine, &element);
        if (!design) {
            *missing = true;
            return nullptr;
        }
        if (place)
            *place = {true, element, design->GetXoverL()};
    }
    return key;
}

namespace {

// Result codes whose stored design results give a key section its reinforcement types.
constexpr int kKeySectionTypeCodes[] = {2, 12, 15};

}  // namespace

void LoadReinfTypes(CStructure& structure, int elementNo, double xOverL, CKeySection* keySection)
{
    const CMemResBase* store = structure.GetMemResBasePtr();
    if (!store || !keySection)
        return;
    if (auto result = FirstStoredResult(*store, 0, structure.GetNo(), elementNo, xOverL, kKeySectionTypeCodes))
        TakeReinfTypes(*result, *keySection);
}

CKeySection* CStructure::CreateKeySection(int, int kind, int no, double position, int, CDesignDrawAtt*,
                                          CDesignSetup*, int)
{
    if ((kind != 0 && kind != 1) || !GetMemResBasePtr())
        return nullptr;
    if (kind == 0) {
        CElement* e = GetElementPtr(no);
        if (!e || e->GetNo() <= 0)
            return nullptr;
        int hasSection = 0;
        e->FindReflineConnection(this, nullptr, nullptr, nullptr, &hasSection);
        if (hasSection)
            return e->GetSectionPtr() ? new CKeySection(*e->GetSectionPtr(), 0) : nullptr;
    }
    bool missing = false;
    return TempKeySectionAt(*this, kind, no, position, 0, false, &missing).release();
}

CDesignSection* CStructure::GetDesignSectionPtr(int kind, int no, double position) const
{
    if (kind == 0) {
        CElement* e = GetElementPtr(no);
        return e ? e->GetSectXoverL(position) : nullptr;
    }
    if (kind != 1 || !GetElementList())
        return nullptr;
    if (no == 0) {
        if (CElement* e = GetElementPtr(-static_cast<int>(position)))
            return e->GetSectXoverL(0.0);
    }
    auto onLine = [no](CElement& e, double* s1, double* s2) {
        *s1 = e.GetNode1StationNo();
        *s2 = e.GetNode2StationNo();
        return e.GetRefLineNo() == no;
    };
    return FindDesignSectionAt(GetElementList(), position, onLine);
}

CForce* CStructure::GetForcePtr(int lead, int elementNo, double xOverL, int code, int caseNo) const
{
    CMemResBase* store = GetMemResBasePtr();
    if (!store)
        return nullptr;
    if (caseNo != -2) {
        int limitState = 0, longTermNo = 0;
        double forces[6] = {};
        if (!store->SectionForceInBase(lead, BASE_GET, GetNo(), elementNo, xOverL, code, caseNo, limitState,
                                       longTermNo, forces))
            return nullptr;
        auto* f = new CForce();
        f->SetElementNo(elementNo);
        f->SetXoverL(xOverL);
        f->SetCode(code);
        f->SetLoadCombNo(caseNo);
        f->SetLimitState(limitState);
        f->SetLongTermCombNo(longTermNo);
        f->SetForces(forces);
        return f;
    }
    // Any case: load combinations first, then external combinations, then code 15.
    CForceList found;
    for (int anyCode : {2, 12, 15}) {
        store->RetrieveSectionForceList(lead, GetNo(), elementNo, xOverL, anyCode, &found);
        if (!found.empty())
            return found.front().release();
    }
    return nullptr;
}

CDisplace* CStructure::GetDisplacePtr(int lead, int nodeNo, int code, int caseNo) const
{
    CMemResBase* store = GetMemResBasePtr();
    if (!store)
        return nullptr;
    auto d = std::make_unique<CDisplace>();
    if (!store->NodeDisplaceInBase(lead, BASE_GET, GetNo(), nodeNo, code, caseNo, d.get()))
        return nullptr;
    return d.release();
}

CKeySection* CStructure::GetKeySectionFor(int elementNo, double xOverL) const
{
    if (elementNo <= 0) {
        CRefLine* line0 = GetRefLinePtr(0);
        return line0 ? line0->GetKeySectionFor(-elementNo) : nullptr;
    }
    CElement* e = GetElementPtr(elementNo);
    if (!e)
        return nullptr;
    const double s1 = e->GetNode1StationNo();
    const double s2 = e->GetNode2StationNo();
    if (s1 < 0.0 || s2 < 0.0)
        return nullptr;
    CRefLine* line = GetRefLinePtr(e->GetRefLineNo());
    return line ? line->GetKeySectionFor(s1 + (s2 - s1) * xOverL) : nullptr;
}
