// CWorkSection: construction, copy and the plain list operations.
//
// Invariants kept here:
//  1. Every list exists from construction to destruction (members, never null).
//  2. Every reinforcement group, prestress group, stirrup, sub-area, shear area and torsion
//     area in a list names this section and no key section: the constructors and the list
//     setters link each object as it comes in (Link*).
//  3. The chosen point, forces, result record and structure are never deleted here.
#include "section_design/WorkSection.h"

#include "design/DesPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionOf.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"

namespace {

// Appends deep copies and drops null entries, without emptying the target. It sets no owner, so
// objects that point back to their section are copied in separate loops that link them.
template <class T>
void CopyList(const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to)
{
    for (const auto& o : from)
        if (o)
            to.push_back(std::make_unique<T>(*o));
}

// Answers the first object with the number, or null when there is none. The list keeps ownership,
// so the pointer lasts only as long as the object stays in the list.
template <class T>
T* FindNo(const std::vector<std::unique_ptr<T>>& list, int no)
{
    for (const auto& o : list)
        if (o && o->GetNo() == no)
            return o.get();
    return nullptr;
}

// Fills gaps before it extends the list: numbers 1, 2 and 4 give 3, and an empty list gives 1.
template <class T>
int FirstFree(const std::vector<std::unique_ptr<T>>& list)
{
    int k = 1;
    while (FindNo(list, k))
        ++k;
    return k;
}

}  // namespace

CWorkSection::CWorkSection() : m_DrawAtt(NewDrawAtt(nullptr)) {}

CWorkSection::CWorkSection(CStructure* structure, const CDesignDrawAtt* att)
    : m_Structure(structure), m_DrawAtt(NewDrawAtt(att))
{
}

// Builds an independent section from a key section: plain values are taken over, and the listed
// objects are copied and linked to the new owner. The steps run from points to reinforcement to
// areas, because stirrups and areas are updated as soon as they are linked.
CWorkSection::CWorkSection(CStructure* structure, const CKeySection& key, const CDesignDrawAtt* att)
    : m_Structure(structure)
{
    m_RefLineNo = key.GetRefLineNo();
    m_StationNo = key.GetStationNo();
    m_AxisNo = key.GetAxisNo();
    m_RelAxisDist = key.GetRelAxisDist();
    m_Name = key.GetName();
    m_Type = key.GetType();
    m_MatParNo = key.GetMatParNo();
    m_DesParNo = key.GetDesParNo();
    m_SectDesParNo = key.GetSectDesParNo();
    // The two lengths come from the section's design parameters. Without a structure or a matching
    // set they keep their initial values.
    if (const CSectDesPar* set = structure ? structure->GetSectDesParPtr(m_SectDesParNo) : nullptr) {
        m_LeX = set->GetLeX();
        m_LeY = set->GetLeY();
    }
    key.GetParamArray(m_Param);
    m_Ac = key.GetSectionArea();
    // Only three of the four values come from the key section. The fourth keeps its initial value.
    for (int i = 1; i <= 3; ++i)
        m_Ic[i - 1] = key.GetIc(i);
    m_CoG[0] = key.GetCoGX();
    m_CoG[1] = key.GetCoGY();
    m_DeltaX = key.GetDeltaX();
    m_DeltaY = key.GetDeltaY();
    m_ConnectType = key.GetConnectType();
    m_ConnectSectPointNo = key.GetConnectSectPointNo();

    // The key section's lists are read only; its non-const accessors hand out pointers.
    CKeySection& src = const_cast<CKeySection&>(key);
    CopyList(*src.GetPolyLineList(), m_PolyLineList);
    CopyList(*src.GetSectPointList(), m_SectPointList);
    // The key section's constant of its outline, the one the frame uses, stands while these
    // points do not move.
    m_OutlineTorsion = key.GetOutlineTorsion();
    for (const auto& g : *src.GetReinfGroupList()) {
        m_ReinfGroupList.push_back(std::make_unique<CReinfGroup>(*g));
        m_ReinfGroupList.back()->SetWorkSectionPtr(this);
    }
    // Groups made from tendons are made again from the tendons for the work section.
    for (const auto& g : *src.GetPrestGroupList()) {
        if (g->GetTendonNo() != 0)
            continue;
        m_PrestGroupList.push_back(std::make_unique<CPrestGroup>(*g));
        m_PrestGroupList.back()->SetWorkSectionPtr(this);
    }
    for (const auto& s : *src.GetShearReinfList()) {
        m_ShearReinfList.push_back(std::make_unique<CShearReinf>(*s));
        m_ShearReinfList.back()->SetWorkSectionPtr(this);
        // Update follows the link, so that the stirrup belongs to this section and the points and
        // groups are already in place when it runs.
        m_ShearReinfList.back()->Update();
    }
    CopyAreasFrom(*src.GetSubAreaList(), *src.GetShearAreaList(), *src.GetTorsionAreaList());
    m_DrawAtt = NewDrawAtt(att);
}

// The structure, forces and result record are shared with the source, while the listed objects are
// copied. The three temporary lists are not copied and start empty, so CalculateIs has nothing to
// add up until they are filled again.
CWorkSection::CWorkSection(const CWorkSection& s)
    : m_RefLineNo(s.m_RefLineNo), m_StationNo(s.m_StationNo), m_AxisNo(s.m_AxisNo),
      m_RelAxisDist(s.m_RelAxisDist), m_Name(s.m_Name), m_Type(s.m_Type), m_Ac(s.m_Ac),
      m_ReinfArea(s.m_ReinfArea), m_PrestArea(s.m_PrestArea), m_Structure(s.m_Structure),
      m_DeltaX(s.m_DeltaX), m_DeltaY(s.m_DeltaY), m_ConnectType(s.m_ConnectType),
      m_ConnectSectPointNo(s.m_ConnectSectPointNo), m_MatParNo(s.m_MatParNo), m_DesParNo(s.m_DesParNo),
      m_SectDesParNo(s.m_SectDesParNo), m_LeX(s.m_LeX), m_LeY(s.m_LeY), m_DrawAtt(NewDrawAtt(s.m_DrawAtt)),
      m_Ratio(s.m_Ratio), m_GlobOrgX(s.m_GlobOrgX), m_GlobOrgY(s.m_GlobOrgY), m_AdjustOrX(s.m_AdjustOrX),
      m_AdjustOrY(s.m_AdjustOrY), m_DrawMap(s.m_DrawMap), m_Force(s.m_Force), m_PermForce(s.m_PermForce),
      m_SectionRes(s.m_SectionRes)
{
    // Only the six shape parameters travel; the others are not used by the design.
    for (int i = 0; i < 6; ++i)
        m_Param[i] = s.m_Param[i];
    for (int i = 0; i < 4; ++i)
        m_Ic[i] = s.m_Ic[i];
    // The points are copied unchanged, so the constant of the outline remains valid for the copy.
    m_OutlineTorsion = s.m_OutlineTorsion;
    for (int i = 0; i < 2; ++i) {
        m_CoG[i] = s.m_CoG[i];
        m_Is[i] = s.m_Is[i];
    }
    CopyList(s.m_PolyLineList, m_PolyLineList);
    CopyList(s.m_SectPointList, m_SectPointList);
    CopyList(s.m_ConvSectPointList, m_ConvSectPointList);
    // The copied groups would otherwise still name the source section. Unlike CopyList, these
    // loops do not skip null entries, so the source lists must hold real objects.
    for (const auto& g : s.m_ReinfGroupList) {
        m_ReinfGroupList.push_back(std::make_unique<CReinfGroup>(*g));
        m_ReinfGroupList.back()->SetWorkSectionPtr(this);
    }
    for (const auto& g : s.m_PrestGroupList) {
        m_PrestGroupList.push_back(std::make_unique<CPrestGroup>(*g));
        m_PrestGroupList.back()->SetWorkSectionPtr(this);
    }
    for (const auto& r : s.m_ShearReinfList) {
        m_ShearReinfList.push_back(std::make_unique<CShearReinf>(*r));
        m_ShearReinfList.back()->SetWorkSectionPtr(this);
    }
    CopyAreasFrom(s.m_SubAreaList, s.m_ShearAreaList, s.m_TorsionAreaList);
    CopyList(s.m_ChangesList, m_ChangesList);
}

CWorkSection::~CWorkSection()
{
    // Emptied in a fixed order: points before the groups that are placed on them.
    m_PolyLineList.clear();
    m_SectPointList.clear();
    m_ConvSectPointList.clear();
    m_TempSectPointList.clear();
    m_TempReinfGroupList.clear();
    m_TempPrestGroupList.clear();
    m_ReinfGroupList.clear();
    m_PrestGroupList.clear();
    m_ShearReinfList.clear();
    m_SubAreaList.clear();
    m_ShearAreaList.clear();
    m_TorsionAreaList.clear();
    m_ChangesList.clear();
    // The drawing attributes are held by a raw pointer, so they need this explicit release. The
    // lists would free their objects by themselves.
    DeleteDrawAtt(m_DrawAtt);
}

// Sub-areas come first because a torsion area refers to them by number. Each copy is linked before
// its Update, which would otherwise work with the owner of the original.
void CWorkSection::CopyAreasFrom(const SubAreaList& sub, const ShearAreaList& shear, const TorsionAreaList& torsion)
{
    for (const auto& a : sub) {
        m_SubAreaList.push_back(std::make_unique<CSubArea>(*a));
        m_SubAreaList.back()->SetWorkSection(this);
        m_SubAreaList.back()->Update();
    }
    for (const auto& a : shear) {
        m_ShearAreaList.push_back(std::make_unique<CShearArea>(*a));
        m_ShearAreaList.back()->SetWorkSection(this);
        m_ShearAreaList.back()->Update();
    }
    for (const auto& a : torsion) {
        m_TorsionAreaList.push_back(std::make_unique<CTorsionArea>(*a));
        m_TorsionAreaList.back()->SetWorkSection(this);
        m_TorsionAreaList.back()->Update();
    }
}

// Ownership changes hands: this section deletes the new object in its destructor, and the caller
// becomes responsible for the one handed back.
CDesignDrawAtt* CWorkSection::SetDrawAttPtr(CDesignDrawAtt* att)
{
    CDesignDrawAtt* old = m_DrawAtt;
    m_DrawAtt = att;
    return old;
}

void CWorkSection::AddChange(std::unique_ptr<CId> id)
{
    // The change object is destroyed here and not added to m_ChangesList. What remains of the call
    // is the modified mark on the document and the notice to the structure, each skipped when its
    // target is absent.
    id.reset();
    if (vx::IActiveDocument* doc = vx::GetActiveDocument())
        doc->SetModifiedFlag(true);
    if (m_Structure)
        m_Structure->SetBaseBusy(0, m_Structure->ActiveApp(), 1, 1);
}

void CWorkSection::CalcReinfAndPrestArea(int kind)
{
    // Both areas are cleared whatever the kind, so kind 1 leaves the prestress area at 0 and kind
    // 2 the reinforcement area. Kind 0 sums both.
    m_ReinfArea = m_PrestArea = 0.0;
    // The Is values are cleared too, so CalculateIs has to run after this method and not before
    // it.
    m_Is[0] = m_Is[1] = 0.0;
    if (kind == 0 || kind == 1)
        for (const auto& g : m_ReinfGroupList)
            if (g)
                m_ReinfArea += g->GetAs();
    if (kind == 0 || kind == 2)
        for (const auto& g : m_PrestGroupList)
            if (g)
                m_PrestArea += g->GetAs();
}

void CWorkSection::CalculateIs()
{
    m_Is[0] = m_Is[1] = 0.0;
    double is[2];
    // The sum runs over the temporary groups, not the section's own list. Each group calculates
    // its values before they are read, and an empty list leaves both sums at 0.
    for (const auto& g : m_TempReinfGroupList) {
        if (!g)
            continue;
        g->CalculateIs();
        g->GetIs(is);
        m_Is[0] += is[0];
        m_Is[1] += is[1];
    }
}

void CWorkSection::GetParamArray(double p[kParamCount]) const
{
    for (int i = 0; i < kParamCount; ++i)
        p[i] = m_Param[i];
}

double CWorkSection::GetIc(int i, int scaled) const
{
    // The index counts from 1 to 4, and anything else answers -1.
    if (i < 1 || i > 4)
        return -1.0;
    // Only the third value can be scaled, by the factor in the section's design parameters.
    // Without a structure or a parameter set the unscaled value is returned even when scaling is
    // asked for.
    if (i == 3 && scaled != 0 && m_Structure)
        if (const CSectDesPar* set = m_Structure->GetSectDesParPtr(m_SectDesParNo))
            return m_Ic[2] * set->GetKit();
    return m_Ic[i - 1];
}

double CWorkSection::GetCoG(int i) const { return (i == 1 || i == 2) ? m_CoG[i - 1] : -1.0; }

// --- list setters: the section takes the new list, links it, and hands back the old one ---------

void CWorkSection::SetReinfGroupList(ReinfGroupList& list)
{
    // After the swap the caller's list holds the old groups, which still name this section as
    // their owner. The new list must have no null entries, since each one is linked without a
    // check.
    m_ReinfGroupList.swap(list);
    for (auto& g : m_ReinfGroupList)
        g->SetWorkSectionPtr(this);
}

void CWorkSection::SetPrestGroupList(PrestGroupList& list)
{
    m_PrestGroupList.swap(list);
    for (auto& g : m_PrestGroupList)
        g->SetWorkSectionPtr(this);
}

void CWorkSection::SetShearReinfList(ShearReinfList& list)
{
    m_ShearReinfList.swap(list);
    for (auto& s : m_ShearReinfList)
        s->SetWorkSectionPtr(this);
}

void CWorkSection::SetSubAreaList(SubAreaList& list)
{
    // The areas are linked but not updated, unlike in CopyAreasFrom, so a caller who needs fresh
    // geometry calls Update on them.
    m_SubAreaList.swap(list);
    for (auto& a : m_SubAreaList)
        a->SetWorkSection(this);
}

void CWorkSection::SetShearAreaList(ShearAreaList& list)
{
    m_ShearAreaList.swap(list);
    for (auto& a : m_ShearAreaList)
        a->SetWorkSection(this);
}

void CWorkSection::SetTorsionAreaList(TorsionAreaList& list)
{
    m_TorsionAreaList.swap(list);
    for (auto& a : m_TorsionAreaList)
        a->SetWorkSection(this);
}

// These lookups return null for an unknown number. The pointers stay owned by the section and end
// with a list swap that discards the old objects.
CReinfGroup* CWorkSection::GetReinfGroupPtr(int no) const { return FindNo(m_ReinfGroupList, no); }
CPrestGroup* CWorkSection::GetPrestGroupPtr(int no) const { return FindNo(m_PrestGroupList, no); }
CShearReinf* CWorkSection::GetShearReinfPtr(int no) const { return FindNo(m_ShearReinfList, no); }
CSubArea* CWorkSection::GetSubAreaPtr(int no) const { return FindNo(m_SubAreaList, no); }
CShearArea* CWorkSection::GetShearAreaPtr(int no) const { return FindNo(m_ShearAreaList, no); }
CTorsionArea* CWorkSection::GetTorsionAreaPtr(int no) const { return FindNo(m_TorsionAreaList, no); }
CPolyLine* CWorkSection::GetPolyLinePtr(int no) const { return FindNo(m_PolyLineList, no); }
// Only the permanent list is searched, so numbers used in the temporary groups are not reserved.
int CWorkSection::GetFirstFreeReinfGroupNo() const { return FirstFree(m_ReinfGroupList); }
int CWorkSection::GetFirstFreePrestGroupNo() const { return FirstFree(m_PrestGroupList); }

int CWorkSection::GetFirstFreeSectPointNo() const
{
    for (int k = 1;; ++k) {
        bool used = false;
        // Point numbers are compared as floating-point values, so a number such as 2.5 does not
        // occupy 2 or 3: points 1, 2, 2.5 and 4 give 3. Null entries are not allowed in this list.
        for (const auto& p : m_SectPointList)
            if (p->GetNo() == double(k))
                used = true;
        if (!used)
            return k;
    }
}

// Converted and temporary points have their own lists and stay.
void CWorkSection::EmptySectPointList() { m_SectPointList.clear(); }

CStructure* ProjectOfSection(const CWorkSection& work) { return work.GetStructure(); }
