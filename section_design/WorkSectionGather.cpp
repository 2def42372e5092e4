// CWorkSection: the design forces that belong to the section, gathered from the result store.
//
// A section of reference line 0 is a frame section: its StationNo is the section number that the
// elements name. Its forces are those the frame analysis, the combinations and FORCE stored at the
// design sections of those elements (codes 2, 12, 15), and those SECTFORCE gave the section itself
// (code 16 under element -StationNo, x/L 0). The gathering works in phases:
//  1. element forces, element by element in list order, design section by design section, each
//     design section's codes 2, 12, 15 collected in one temporary list and then moved;
//  2. the section's own forces;
//  3. on request, the reduction of the view to the governing forces (model/GoverningForces.h).
// Every force read is owned by the caller's array of all forces; the reduction works on the view.
#include <cmath>
#include <memory>
#include <vector>

#include "section_design/WorkSection.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/GoverningForces.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

namespace {

// The result codes of the element forces, in the order they are read.
constexpr int kElementCodes[] = {2, 12, 15};
// The code of the forces given for a frame section.
constexpr int kSectionCode = 16;

// Moves the temporary list, from its head, to the end of both arrays; the owner takes each force.
void MoveForces(CForceList& temp, CForceList* owned, std::vector<CForce*>* forces) {
    for (std::unique_ptr<CForce>& f : temp) {
        forces->push_back(f.get());
        owned->push_back(std::move(f));
    }
    temp.clear();
}

}  // namespace

int CWorkSection::GetArrayOfConnectedForces(int fromElements, int fromSection, int governingOnly, CForceList* owned,
                                            std::vector<CForce*>* forces) const {
    if (!m_Structure || !owned || !forces) return 0;
    ObjList<CElement>* elements = m_Structure->GetElementList();
    const CMemResBase* store = m_Structure->GetMemResBasePtr();
    if (!elements || !store) return 0;
    const int structNo = m_Structure->GetNo();
    // A section on another reference line has no forces of its own in the store.
    if (m_RefLineNo == 0) {
        if (fromElements) {
            for (CElement* element : *elements) {
                if (!element) return 0;
                if (element->GetSectionNo() != m_StationNo) continue;
                for (const std::unique_ptr<CDesignSection>& ds : *element->GetSectionListPtr()) {
                    if (!ds) continue;
                    CForceList temp;
                    for (int code : kElementCodes)
                        if (!store->RetrieveSectionForceList(0, structNo, element->GetNo(), ds->GetXoverL(), code, &temp))
                            return 0;
                    MoveForces(temp, owned, forces);
                }
            }
        }
        if (fromSection) {
            CForceList temp;
            const int elementNo = -static_cast<int>(std::trunc(m_StationNo));
            if (!store->RetrieveSectionForceList(0, structNo, elementNo, 0.0, kSectionCode, &temp)) return 0;
            MoveForces(temp, owned, forces);
        }
    }
    if (governingOnly) governing::ReduceToGoverning(forces);
    return 1;
}

int CWorkSection::MakeSortedCopyArray(int limitState, const std::vector<CForce*>* source, std::vector<CForce*>* target) {
    return governing::AppendGoverning(limitState, source, target);
}

void CWorkSection::RemoveDoubleObjects(std::vector<CForce*>* forces) { governing::RemoveRepeats(forces); }

void CWorkSection::MergeForceArrays(std::vector<CForce*>* target, std::vector<CForce*>* source) {
    if (!target || !source) return;
    target->insert(target->end(), source->begin(), source->end());
    source->clear();
}

// On reference line 0 the last design section visited decides, also when its list is empty: a
// frame section used by several elements shows the forces of the last one.
CForce* CWorkSection::GetForceNo(int) const {
    if (!m_Structure || m_RefLineNo < 0) return nullptr;
    ObjList<CElement>* elements = m_Structure->GetElementList();
    if (!elements || elements->IsEmpty()) return nullptr;
    if (m_RefLineNo > 0) {
        CDesignSection* ds = m_Structure->GetDesignSectionPtr(1, m_RefLineNo, m_StationNo);
        if (!ds || ds->GetForceList()->empty()) return nullptr;
        return ds->GetForceList()->front().get();
    }
    const int sectionNo = static_cast<int>(std::trunc(m_StationNo));
    CForce* found = nullptr;
    for (CElement* element : *elements) {
        if (!element || (element->GetSectionNo() != sectionNo && element->GetNo() != -sectionNo)) continue;
        for (const std::unique_ptr<CDesignSection>& ds : *element->GetSectionListPtr()) {
            if (!ds) continue;
            found = ds->GetForceList()->empty() ? nullptr : ds->GetForceList()->front().get();
        }
    }
    return found;
}
