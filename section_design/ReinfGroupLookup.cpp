// The look-ups of a reinforcement group through the section that owns it: its section points, the
// section's group lists, and the project's parameter sets the group names. A design copy answers
// from its work section first, a stored group from its key section.
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

CSectPoint* CReinfGroup::GetSectPointPtr(int polyLine, double point) const
{
    if (m_WorkSection)
        return m_WorkSection->GetPointNo(point);
    return m_KeySection ? m_KeySection->GetSectPointPtr(polyLine, point) : nullptr;
}

CSectPoint* CReinfGroup::GetPointNo(double point) const
{
    if (m_WorkSection)
        return m_WorkSection->GetPointNo(point);
    if (m_KeySection)
        vx::MessageBox("Error in class CReinfGroup!");
    return nullptr;
}

std::vector<std::unique_ptr<CReinfGroup>>* CReinfGroup::GetReinfGroupList() const
{
    if (m_WorkSection)
        return m_WorkSection->GetReinfGroupList();
    return m_KeySection ? m_KeySection->GetReinfGroupList() : nullptr;
}

std::vector<std::unique_ptr<CPrestGroup>>* CReinfGroup::GetPrestGroupList() const
{
    if (m_WorkSection)
        return m_WorkSection->GetPrestGroupList();
    return m_KeySection ? m_KeySection->GetPrestGroupList() : nullptr;
}

CReinfMatPar* CReinfGroup::GetReinfMatParPtr() const
{
    const CStructure* s = Project();
    return s ? s->GetReinfMatParPtr(m_ReinfMatParNo) : nullptr;
}

CReinfDesPar* CReinfGroup::GetReinfDesParPtr() const
{
    const CStructure* s = Project();
    return s ? s->GetReinfDesParPtr(m_ReinfDesParNo) : nullptr;
}

CSectDesPar* CReinfGroup::GetSectDesParPtr() const
{
    const CStructure* s = Project();
    if (!s)
        return nullptr;
    const int no = m_WorkSection ? m_WorkSection->GetSectDesParNo() : m_KeySection->GetSectDesParNo();
    return s->GetSectDesParPtr(no);
}

double CReinfGroup::GetCnom() const
{
    const CReinfDesPar* p = GetReinfDesParPtr();
    return p ? p->GetCover() : 0.0;
}

