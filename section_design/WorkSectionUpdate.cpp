// Keeping a work section consistent after an edit: the update of every part, the turning of
// change records into result deletions, the comparisons with another work section, the wall
// thicknesses of the groups, the groups whose parameter set was deleted, and the default areas.
//
// Update runs in this order, each step on the result of the one before:
//   1. the converted outlines (MakeConvSectPointList, then each polyline's);
//   2. the groups, the steel totals (CalcReinfAndPrestArea), the stirrups and the areas;
//   3. the section properties (CalculateSectionProp).
// Update(1) stops after step 1. A part that fails clears the result but stops nothing.
#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/DefaultAreas.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectOutline.h"
#include "section_design/WorkSection.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"

namespace {

enum SectionType { kRectangle = 11, kCircle = 12, kGeneral = 13 };

// The result an area's update gives when its geometry failed.
constexpr int kAreaUpdateFailed = 6;

// Kinds of result deletion (CStructure::DeleteNonConsistResults).
constexpr int kDeleteDesignResults = 6;
constexpr int kDeleteAllResults = 7;

// What a change record asks of the saved results: a change of the section's concrete or outline
// invalidates every result; a change of its steel only the design results.
enum class ChangeEffect { kNone, kAllResults, kDesignResults };

ChangeEffect EffectOf(const CId& id)
{
    const int action = id.GetAction();
    if (action != BASE_DELETE && action != BASE_WRITE && action != BASE_UPDATE)
        return ChangeEffect::kNone;
    switch (id.GetCode()) {
    case CID_SECTION_POINT:
    case CID_SUB_AREA:
    case CID_TORSION_AREA:
    case CID_CONCR_MAT_PAR:
    case CID_SECT_DES_PAR:
        return ChangeEffect::kAllResults;
    case CID_REINF_GROUP:
    case CID_PREST_GROUP:
    case CID_SHEAR_REINF:
    case CID_SHEAR_AREA:
    case CID_REINF_MAT_PAR:
    case CID_REINF_DES_PAR:
    case CID_PREST_MAT_PAR:
    case CID_PREST_DES_PAR:
        return ChangeEffect::kDesignResults;
    default:
        return ChangeEffect::kNone;
    }
}

}  // namespace

int CWorkSection::Update(int geometryOnly)
{
    m_PointIndex.reset();  // the points may have moved
    m_LastStep = nullptr;
    MakeConvSectPointList();
    for (const auto& line : m_PolyLineList)
        line->MakeConvSectPointList();
    if (geometryOnly)
        return 1;

    int ok = 1;
    for (const auto& g : m_ReinfGroupList)
        if (g->Update() == 0)
            ok = 0;
    for (const auto& g : m_PrestGroupList)
        if (g->Update() == 0)
            ok = 0;
    CalcReinfAndPrestArea(0);
    for (const auto& s : m_ShearReinfList)
        if (s->Update() == 0)
            ok = 0;
    for (const auto& a : m_SubAreaList)
        if (a->Update() == kAreaUpdateFailed)
            ok = 0;
    for (const auto& a : m_ShearAreaList)
        if (a->Update() == 0)
            ok = 0;
    for (const auto& a : m_TorsionAreaList)
        if (a->Update() == kAreaUpdateFailed)
            ok = 0;
    if (CalculateSectionProp() == 0)
        ok = 0;
    return ok;
}

// The results themselves live in the structure's memory store; the result base the structure is
// bound to is opened (openBase), stamped with the time and the active program, closed and
// compressed, so that the other program sees that the section's results changed. A binding that
// names no base stands for none: nothing is opened, stamped or compressed through it.
int CWorkSection::SaveChanges(int openBase)
{
    if (!m_Structure)
        return 0;
    CVexaBase* base = m_Structure->GetResBasePtr();
    if (base && base->GetBaseName().empty())
        base = nullptr;
    if (base && openBase && !base->OpenVexaBase())
        return 0;
    // Without its reference line the section has no key section whose charts could be recalculated.
    CKeySection* key = nullptr;
    if (CRefLine* line = m_Structure->GetRefLinePtr(m_RefLineNo)) {
        key = line->GetKeySectionPtr(m_StationNo);
        if (!key) {
            if (base && openBase)
                base->CloseBase();
            return 1;
        }
    }
    bool chartsDone = false;
    for (const auto& id : m_ChangesList) {
        if (!id)
            continue;
        const ChangeEffect effect = EffectOf(*id);
        if (effect == ChangeEffect::kAllResults) {
            m_Structure->DeleteNonConsistResults(0, kDeleteAllResults, nullptr);
            if (!chartsDone)
                m_Structure->RecalcConnectedCharts(0, key);
            break;
        }
        if (effect == ChangeEffect::kDesignResults && !chartsDone) {
            m_Structure->DeleteNonConsistResults(0, kDeleteDesignResults, nullptr);
            m_Structure->RecalcConnectedCharts(0, key);
            chartsDone = true;
        }
    }
    if (base) {
        int app = m_Structure->ActiveApp();
        base->SetTime(0, app);
        if (openBase)
            base->CloseBase();
        base->CompressBase();
    }
    m_ChangesList.clear();
    return 1;
}

int CWorkSection::IsNameModified(const CWorkSection* other) const
{
    return (!other || m_Name != other->m_Name) ? 1 : 0;
}

int CWorkSection::IsStationNoModified(const CWorkSection* other) const
{
    return (!other || m_StationNo != other->m_StationNo) ? 1 : 0;
}

int CWorkSection::IsGeometryModified(const CWorkSection* other) const
{
    if (!other)
        return 1;
    // Parameters in mm: a hundredth of a micrometre is no change.
    const int params = m_Type == kRectangle ? 6 : m_Type == kCircle ? 2 : 0;
    for (int i = 0; i < params; ++i)
        if (std::fabs(m_Param[i] - other->m_Param[i]) > 1e-5)
            return 1;
    if (m_Type != kGeneral)
        return 0;
    if (m_SectPointList.size() != other->m_SectPointList.size())
        return 1;
    for (size_t i = 0; i < m_SectPointList.size(); ++i)
        if (!(*m_SectPointList[i] == *other->m_SectPointList[i]))
            return 1;
    return 0;
}

int CWorkSection::IsRefLineInterSectModified(const CWorkSection* other) const
{
    if (!other)
        return 1;
    return (m_ConnectType != other->m_ConnectType || m_ConnectSectPointNo != other->m_ConnectSectPointNo ||
            m_DeltaX != other->m_DeltaX || m_DeltaY != other->m_DeltaY)
               ? 1
               : 0;
}

int CWorkSection::IsParametersModified(const CWorkSection* other) const
{
    if (!other)
        return 1;
    return (m_MatParNo != other->m_MatParNo || m_DesParNo != other->m_DesParNo ||
            m_SectDesParNo != other->m_SectDesParNo)
               ? 1
               : 0;
}

int CWorkSection::CalcRectSectFace(const CReinfGroup* reinf, const CPrestGroup* prest, int& face) const
{
    double a, b;
    if (reinf) {
        a = reinf->GetPointNo1();
        b = reinf->GetPointNo2();
    } else if (prest) {
        a = prest->GetPointNo1();
        b = prest->GetPointNo2();
    } else {
        return 0;
    }
    // A box's outline has its inner ring; a massive rectangle's has its four corners and the
    // closing point (the rule of GetEfficientThickness).
    const bool box = m_SectPointList.size() >= 6;
    const int found = CReinfGroup::RectFaceOfPoints(static_cast<int>(a), static_cast<int>(b), box);
    if (!found)
        return 0;
    face = found;
    return 1;
}

void CWorkSection::ConsistentThicknesses()
{
    // A group that lies on no face of a rectangle keeps its thickness; the others go on.
    for (const auto& g : m_ReinfGroupList) {
        int face = 0;
        if (m_Type == kRectangle && !CalcRectSectFace(g.get(), nullptr, face))
            continue;
        g->SetEffThick(GetEfficientThickness(face));
    }
    for (const auto& g : m_PrestGroupList) {
        int face = 0;
        if (m_Type == kRectangle && !CalcRectSectFace(nullptr, g.get(), face))
            continue;
        g->SetEffThick(GetEfficientThickness(face));
    }
}

void CWorkSection::ConsistentRemovedReinfMat(int no)
{
    for (const auto& g : m_ReinfGroupList)
        if (g->GetReinfMatParNo() == no)
            g->SetReinfMatParNo(-1);
}

void CWorkSection::ConsistentRemovedReinfDes(int no)
{
    for (const auto& g : m_ReinfGroupList)
        if (g->GetReinfDesParNo() == no)
            g->SetReinfDesParNo(-1);
}

void CWorkSection::ConsistentRemovedPrestMat(int no)
{
    for (const auto& g : m_PrestGroupList)
        if (g->GetPrestMatParNo() == no)
            g->SetPrestMatParNo(-1);
}

void CWorkSection::ConsistentRemovedPrestDes(int no)
{
    for (const auto& g : m_PrestGroupList)
        if (g->GetPrestDesParNo() == no)
            g->SetPrestDesParNo(-1);
}

// The work section's sub-areas name their points on polyline 1.
void CWorkSection::MakeDefaultAreas()
{
    outline::MakeDefaultAreas(this, m_Type, 1, m_SectPointList, m_SubAreaList, m_ShearAreaList, m_TorsionAreaList);
}
