// The prestress groups of a key section or a work section made from the project's tendons. The
// groups a section holds from an earlier call (tendon number above 0) are removed first, so that a
// second call replaces them instead of doubling them; the groups entered by hand keep their order
// and come first. Each tendon along the section's reference line then adds its groups
// (CTendon::GenerateSectionPrest).
#include <algorithm>

#include "design/PrestGroup.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/ObjList.h"
#include "model/Structure.h"

namespace {

// Tendons whose geometry rows give element ranges.
constexpr int kByElements = 0;

void RemoveTendonGroups(std::vector<std::unique_ptr<CPrestGroup>>& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& g) { return g->GetTendonNo() > 0; }),
               list.end());
}

}  // namespace

int CKeySection::CreatePrestByTendons(int lossCode, int key, int, std::string* text)
{
    RemoveTendonGroups(m_PrestGroupList);
    CStructure* structure = GetStructure();
    if (!structure || !structure->GetTendonList())
        return 0;
    int count = 0;
    // A key section has no place on an element: only tendons along a reference line can pass it.
    for (CTendon* t : *structure->GetTendonList())
        if (t && t->GetGeomType() != kByElements && t->GetRefLineNo() == m_RefLineNo)
            count += t->GenerateSectionPrest(structure, this, lossCode, key, text);
    return count;
}

int CWorkSection::CreatePrestByTendons(int lossCode, int key, int, std::string* text)
{
    RemoveTendonGroups(m_PrestGroupList);
    if (!m_Structure || !m_Structure->GetTendonList())
        return 0;
    int count = 0;
    for (CTendon* t : *m_Structure->GetTendonList())
        if (t && t->GetRefLineNo() == m_RefLineNo)
            count += t->GenerateSectionPrest(m_Structure, this, lossCode, key, text);
    return count;
}

void CWorkSection::EmptyPrestGroupList() { m_PrestGroupList.clear(); }
