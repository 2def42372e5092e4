// CDesignSetup: editing its rows, and what one design run asks of it, in this order:
//  1. the key sections the section rows connect (GetAllConnectedKeySections);
//  2. for each, every design force of the key section with its stored result attached
//     (GetAllConnectedForces); the caller's array owns these forces from then on;
//  3. the forces the combination rows include (SelectIncludedForces), a view of that array;
//  4. on request, that view reduced to the governing forces (RemoveButMaxMinForces).
// Only key sections of reference line 0 that the design program makes (types 11, 12, 13) take
// part: their station is the section number the elements name.
#include <cmath>
#include <memory>
#include <vector>

#include "design/DesignSetup.h"
#include "design/SectionRes.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/GoverningForces.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

namespace {

using SectionRows = std::vector<CDesignSetup::SectionRow>;
using CombRows = std::vector<CDesignSetup::CombRow>;
using ResultList = std::vector<std::unique_ptr<CSectionRes>>;

constexpr int kByElement = 0;
constexpr int kByStation = 1;
// Combination codes: ordinary load combinations, sort-line extremes.
constexpr int kCombOrdinary = 2;
constexpr int kCombSortLines = 4;
// Result codes: combinations computed and given, sort-line extremes, forces given at a section.
constexpr int kCodesOrdinary[] = {2, 12};
constexpr int kFirstSortLineCode = 41, kLastSortLineCode = 52;
constexpr int kCodeSectionForces = 16;

// The key section types the design program makes.
bool IsDesignKeySection(const CKeySection* k) { return k && (k->GetType() == 11 || k->GetType() == 12 || k->GetType() == 13); }

bool ValidIndex(size_t size, int index) { return index >= 0 && static_cast<size_t>(index) < size; }

template <class Row>
void Modify(std::vector<Row>& rows, int index, const Row& row) {
    if (ValidIndex(rows.size(), index)) rows[static_cast<size_t>(index)] = row;
}

template <class Row>
void Delete(std::vector<Row>& rows, int index) {
    if (ValidIndex(rows.size(), index)) rows.erase(rows.begin() + index);
}

bool RowHasElement(const CDesignSetup::SectionRow& r, int elementNo) {
    return r[0] == -1.0 || (r[0] <= elementNo && elementNo <= r[1]);
}

bool RowHasXoverL(const CDesignSetup::SectionRow& r, double xOverL) {
    return r[2] == -1.0 || (r[2] <= xOverL && xOverL <= r[3]);
}

bool Included(const CombRows& rows, int lc) {
    for (const CDesignSetup::CombRow& r : rows)
        if (r[0] == -1 || (r[0] <= lc && lc <= r[1])) return true;
    return false;
}

// Attaches to each force, from the head, the first remaining result of the same combination (and,
// when compareCode, the same result code), then appends every force to out. The results that
// found no force are deleted with the list.
void AttachAndAppend(CForceList& forces, ResultList& results, bool compareCode, CForceList* out) {
    for (std::unique_ptr<CForce>& f : forces) {
        for (auto it = results.begin(); it != results.end(); ++it) {
            if ((*it)->GetLcNo() != f->GetLoadCombNo() || (compareCode && (*it)->GetCode() != f->GetCode())) continue;
            std::unique_ptr<CSectionRes> previous(f->SetSectionResPtr(std::move(*it)));
            results.erase(it);
            break;
        }
        out->push_back(std::move(f));
    }
    forces.clear();
    results.clear();
}

// Reads the forces and results of one place under one code into the lists; false when the store
// cannot be read.
bool Retrieve(const CMemResBase& store, int structNo, int elementNo, double xOverL, int code, CForceList& forces,
              ResultList& results) {
    return store.RetrieveSectionForceList(0, structNo, elementNo, xOverL, code, &forces) &&
           store.RetrieveSectionResList(0, structNo, elementNo, xOverL, code, &results);
}

}  // namespace

int CDesignSetup::GetTendonLossCode() const { return m_LongLosses == 0 ? 0 : CTendon::kDefaultLossCode; }

void CDesignSetup::ModifyStation(int index, double a, double b, double c, double d) { Modify(m_Sections, index, {a, b, c, d}); }
void CDesignSetup::ModifyULS(int index, int first, int last) { Modify(m_ULS, index, {first, last}); }
void CDesignSetup::ModifyPLS(int index, int first, int last) { Modify(m_PLS, index, {first, last}); }
void CDesignSetup::ModifySLS(int index, int first, int last) { Modify(m_SLS, index, {first, last}); }
void CDesignSetup::DeleteStation(int index) { Delete(m_Sections, index); }
void CDesignSetup::DeleteULS(int index) { Delete(m_ULS, index); }
void CDesignSetup::DeletePLS(int index) { Delete(m_PLS, index); }
void CDesignSetup::DeleteSLS(int index) { Delete(m_SLS, index); }

int CDesignSetup::GetAllConnectedKeySections(std::vector<CKeySection*>* out, CStructure* structure) const {
    if (!structure || !out) return 0;
    ObjList<CElement>* elements = structure->GetElementList();
    const CRefLine* line = structure->GetRefLinePtr(0);
    if (!elements || !line) return 0;
    if (m_Type == kByElement) {
        for (CElement* element : *elements) {
            if (!element || element->GetSectionNo() <= 0) continue;
            CKeySection* key = line->GetKeySectionPtr(element->GetSectionNo());
            if (!IsDesignKeySection(key)) continue;
            bool connected = false;
            for (const SectionRow& r : m_Sections)
                if (RowHasElement(r, element->GetNo())) {
                    connected = true;
                    break;
                }
            if (!connected) continue;
            bool listed = false;
            for (const CKeySection* k : *out) listed = listed || k == key;
            if (!listed) out->push_back(key);
        }
    } else if (m_Type == kByStation) {
        for (const std::unique_ptr<CKeySection>& key : *line->GetKeySectionList()) {
            if (!IsDesignKeySection(key.get())) continue;
            const double s = key->GetStationNo();
            for (const SectionRow& r : m_Sections)
                if (static_cast<int>(std::trunc(r[0])) == 0 && (r[2] == -1.0 || (r[2] <= s && s <= r[3]))) {
                    out->push_back(key.get());
                    break;
                }
        }
    }
    return 1;
}

int CDesignSetup::GetAllConnectedForces(CForceList* out, const CKeySection* key, CStructure* structure) const {
    if (!structure || !out || !key) return 0;
    ObjList<CElement>* elements = structure->GetElementList();
    const CMemResBase* store = structure->GetMemResBasePtr();
    if (!elements || !store) return 0;
    const int structNo = structure->GetNo();
    const int sectionNo = static_cast<int>(std::trunc(key->GetStationNo()));
    if (m_Type == kByElement) {
        std::vector<int> codes;
        if (m_CombCode == kCombOrdinary) codes.assign(std::begin(kCodesOrdinary), std::end(kCodesOrdinary));
        if (m_CombCode == kCombSortLines)
            for (int code = kFirstSortLineCode; code <= kLastSortLineCode; ++code) codes.push_back(code);
        for (CElement* element : *elements) {
            if (!element) return 0;
            if (element->GetSectionNo() != sectionNo) continue;
            // A design section that several rows include gives its forces once per row.
            for (const SectionRow& r : m_Sections) {
                if (!RowHasElement(r, element->GetNo())) continue;
                for (const std::unique_ptr<CDesignSection>& ds : *element->GetSectionListPtr()) {
                    if (!ds || !RowHasXoverL(r, ds->GetXoverL())) continue;
                    CForceList forces;
                    ResultList results;
                    for (int code : codes)
                        if (!Retrieve(*store, structNo, element->GetNo(), ds->GetXoverL(), code, forces, results)) return 0;
                    AttachAndAppend(forces, results, true, out);
                }
            }
        }
    } else if (m_Type == kByStation) {
        CForceList forces;
        ResultList results;
        if (!Retrieve(*store, structNo, -sectionNo, 0.0, kCodeSectionForces, forces, results)) return 0;
        AttachAndAppend(forces, results, false, out);
    }
    return 1;
}

void CDesignSetup::SelectIncludedForces(const std::vector<CForce*>& all, std::vector<CForce*>* selected) const {
    if (!selected) return;
    for (CForce* f : all) {
        if (!f) continue;
        const CombRows* rows = nullptr;
        switch (f->GetLimitState()) {
            case 1: rows = &m_ULS; break;
            case 2: rows = &m_PLS; break;
            case 3: rows = &m_SLS; break;
            default: break;  // fatigue and unknown limit states are never designed here
        }
        if (rows && Included(*rows, f->GetLoadCombNo())) selected->push_back(f);
    }
}

void CDesignSetup::RemoveButMaxMinForces(std::vector<CForce*>* selected) const {
    // Sort-line results are extremes already.
    if (!selected || m_CombCode == kCombSortLines || m_SortMaxMin == 0) return;
    governing::ReduceToGoverning(selected);
}
