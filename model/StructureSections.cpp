// The sections a design, chart or listing computes on, found or made for a place of the model.
//
// A place is an element and x/L (kind 0) or a reference line and a station (kind 1). Reference
// line 0 holds the numbered cross-sections of the frame: there the cross-section number stands
// where a station would, and element -N belongs to cross-section N.
//
// Steps of CreateWorkSection, in order:
//  1. Refuse a kind other than 0 and 1, and a model without a result store.
//  2. Make a temporary key section for the place (TempKeySectionAt); on a reference line numbered
//     1 or more a kind-1 place must also lie on an element design section (DesignPlaceOnLine),
//     else "Element not found" is shown and nothing is made.
//  3. Refuse a section that is not of concrete.
//  4. Build the work section from the temporary section, which is then deleted (a unique_ptr,
//     so that no return path leaks it).
//  5. On a reference line numbered 1 or more, give the groups and stirrups the types of the
//     stored design result at the element place (LoadReinfTypesFromResults).
//  6. Prestress from tendons: drop the groups entered by hand unless the setup keeps them, and
//     make the groups of the tendons unless the setup leaves them out (CreatePrestByTendons).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignSetup.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "section_design/WorkSection.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "model/StructureReinfTypes.h"
#include "platform/MessageBox.h"

namespace {

// A design section lies at a station when its station differs by no more than this (m).
constexpr double kStationTolerance = 1e-5;
// The copy kind that takes a cross-section of line 0 as it stands, and the update kind of a
// section interpolated for the design.
constexpr int kCopyAsStored = 3;
constexpr int kDesignInterpolation = 2;
constexpr int kConcrete = 1;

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

// Loss selections of the tendon update: creep, shrinkage and relaxation, or none of them.
constexpr int kAllLongTermLosses = 111;
constexpr int kNoLongTermLosses = 0;

}  // namespace

// The element place of a section on a reference line numbered 1 or more, where stored design
// results are filed.
struct ElementPlace {
    bool onNumberedLine = false;
    int element = 0;
    double xOverL = 0.0;
};

// Step 2: the temporary key section of a place, or null. `interpolateLevel` is the update kind
// of a section interpolated on a line numbered 1 or more. `place`, when given, receives the
// element place of a section on such a line.
static std::unique_ptr<CKeySection> TempKeySectionAt(CStructure& s, int kind, int no, double position,
                                                     int interpolateLevel, bool findDesignSection, bool* missing,
                                                     ElementPlace* place = nullptr)
{
    if (kind == 0) {
        CElement* e = s.GetElementPtr(no);
        if (!e || e->GetNo() <= 0)
            return nullptr;
        int lineNo = 0;
        double s1 = 0.0, s2 = 0.0;
        e->FindReflineConnection(&s, &lineNo, &s1, &s2);
        CRefLine* line = s.GetRefLinePtr(lineNo);
        if (!line)
            return nullptr;
        if (lineNo == 0)
            return CopyOfLineZeroSection(*line, e->GetSectionNo());
        if (place)
            *place = {lineNo >= 1, no, position};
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

CWorkSection* CStructure::CreateWorkSection(int, int kind, int no, double position, int, CDesignDrawAtt* drawAtt,
                                            CDesignSetup* setup, int)
{
    if ((kind != 0 && kind != 1) || !GetMemResBasePtr())
        return nullptr;
    bool missing = false;
    ElementPlace place;
    std::unique_ptr<CKeySection> key =
        TempKeySectionAt(*this, kind, no, position, kDesignInterpolation, true, &missing, &place);
    if (missing) {
        // A station between design sections has no forces or results to design for.
        vx::MessageBox("Element not found", "", vx::MB_OK | vx::MB_ICONERROR);
        return nullptr;
    }
    if (!key || key->GetMatType() != kConcrete)
        return nullptr;
    auto* work = new CWorkSection(this, *key, drawAtt);
    if (place.onNumberedLine)
        LoadReinfTypesFromResults(*this, 0, place.element, place.xOverL, work);

    // Without a setup the tendons are computed with every long-term loss and the hand groups kept.
    int lossSelection = kAllLongTermLosses, calcTendons = 1, givenTendons = 1;
    if (setup) {
        calcTendons = setup->GetCalcTendons();
        givenTendons = setup->GetGivenTendons();
        lossSelection = setup->GetLongLosses() == 0 ? kNoLongTermLosses : kAllLongTermLosses;
    }
    if (!givenTendons)
        work->EmptyPrestGroupList();
    if (calcTendons) {
        if (kind == 0) {
            work->SetXoverL(position);
            work->SetElNo(no);
        }
        std::string messages;  // the tendons' strains are not shown here
        work->CreatePrestByTendons(lossSelection, 0, 1, &messages);
    }
    return work;
}

namespace {

// Result codes whose stored design results give a section its reinforcement types, in the order
// they are tried: load combinations, external combinations, code 15, then the extremes of the six
// section forces of sorted combinations.
constexpr int kWorkSectionTypeCodes[] = {2, 12, 15, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};
constexpr int kKeySectionTypeCodes[] = {2, 12, 15};

// The first stored design result at the element place under the first code that has one.
template <size_t N>
std::unique_ptr<CSectionRes> FirstStoredResult(const CMemResBase& store, int lead, int structNo, int element,
                                               double xOverL, const int (&codes)[N])
{
    for (int code : codes) {
        std::vector<std::unique_ptr<CSectionRes>> found;
        store.RetrieveSectionResList(lead, structNo, element, xOverL, code, &found);
        if (!found.empty())
            return std::move(found.front());
    }
    return nullptr;
}

// Gives the groups and stirrups of `section` (a work or key section) the types of the result.
template <class Section>
void TakeReinfTypes(const CSectionRes& result, Section& section)
{
    for (const auto& r : *result.GetReinfGroupResList())
        if (CReinfGroup* g = r ? section.GetReinfGroupPtr(r->GetReinfGroupNo()) : nullptr)
            g->SetReinfTypeNo(r->GetReinfTypeNo());
    for (const auto& r : *result.GetShearReinfResList())
        if (CShearReinf* st = r ? section.GetShearReinfPtr(r->GetShearReinfNo()) : nullptr)
            st->SetShearReinfTypeNo(r->GetShearReinfTypeNo());
}

}  // namespace

void LoadReinfTypesFromResults(CStructure& structure, int lead, int elementNo, double xOverL,
                               CWorkSection* workSection)
{
    const CMemResBase* store = structure.GetMemResBasePtr();
    if (!store || !workSection)
        return;
    if (auto result = FirstStoredResult(*store, lead, structure.GetNo(), elementNo, xOverL, kWorkSectionTypeCodes))
        TakeReinfTypes(*result, *workSection);
}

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
