// The reinforcement group's copy, its candidate types, the look-ups of its current type, its face
// codes and the comparison of two groups' specifications.
//
// Types are the project's: a group names them by number and finds them, each time it is asked,
// through the project of the section that owns it (a work section first, since a design copy
// is placed there; else the key section). A group without an owner has no types.
#include "design/ReinfGroup.h"

#include <algorithm>
#include <cmath>

#include "design/ReinfType.h"
#include "design/SectionOf.h"
#include "platform/MathConst.h"

namespace {

// Kinds of reinforcement type as the group reads them.
enum TypeKind { kBundles = 1, kBarsAtSpacing = 2, kArea = 3, kAreaDerivedSpacing = 4 };

// An area type is laid out in at least this many bundles.
constexpr int kAreaBundles = 11;

// Section type of the parametric rectangle and box.
constexpr int kRectangleSection = 11;

// The outline points of each face of a parametric rectangle or box, by contour and face
// (face 1 top, 2 bottom, 3 left, 4 right). The outer outline of a box runs 1 to 13 round its
// corners and flange ends, its inner one 14 to 18; a massive rectangle has the points 1 to 5.
struct FaceRow {
    int contour, face;
    double boxFirst, boxSecond;      // points when the section is a box
    double plainFirst, plainSecond;  // points of a massive rectangle
};
constexpr FaceRow kFaceRows[] = {
    {2, 1, 7, 10, 3, 4},    {2, 2, 1, 4, 1, 2},     {2, 3, 10, 13, 4, 5},   {2, 4, 4, 7, 2, 3},
    {1, 1, 15, 16, 15, 16}, {1, 2, 17, 18, 17, 18}, {1, 3, 14, 15, 14, 15}, {1, 4, 16, 17, 16, 17},
};

// A rectangle is a box exactly when its outline has the inner contour: the outline is built as a
// box whenever the first wall thickness is given (geometry/KeySectionOutline.cpp), so the face
// points follow the same test.
bool IsBox(const CKeySection& ks) { return std::fabs(SectionSpecParamOf(ks, 2)) >= 1e-5; }

}  // namespace

CReinfGroup::CReinfGroup(const CReinfGroup& o)
    : m_KeySection(o.m_KeySection), m_WorkSection(o.m_WorkSection), m_No(o.m_No), m_Name(o.m_Name), m_Type(o.m_Type),
      m_Cover1(o.m_Cover1), m_Cover2(o.m_Cover2), m_LatCover1(o.m_LatCover1), m_LatCover2(o.m_LatCover2),
      m_StartSect(o.m_StartSect), m_EndSect(o.m_EndSect), m_PointNo1(o.m_PointNo1), m_PointNo2(o.m_PointNo2),
      m_EffThick(o.m_EffThick), m_Rotation(o.m_Rotation), m_FaceConnection(o.m_FaceConnection),
      m_SectEdgeCode(o.m_SectEdgeCode), m_LatLocCode(o.m_LatLocCode), m_CrackFlag(o.m_CrackFlag),
      m_ReinfTypeNo(o.m_ReinfTypeNo), m_ReinfMatParNo(o.m_ReinfMatParNo), m_ReinfDesParNo(o.m_ReinfDesParNo),
      m_ReinfTypeLock(o.m_ReinfTypeLock), m_PolyLineNo1(o.m_PolyLineNo1), m_PolyLineNo2(o.m_PolyLineNo2),
      m_PolyLineNo3(o.m_PolyLineNo3), m_PointNo3(o.m_PointNo3), m_Direction(o.m_Direction), m_X1(o.m_X1), m_Y1(o.m_Y1),
      m_X2(o.m_X2), m_Y2(o.m_Y2), m_Epssi(o.m_Epssi), m_LayoutSpacing(o.m_LayoutSpacing), m_FaceLength(o.m_FaceLength),
      m_Selected(o.m_Selected), m_As(o.m_As), m_CoG{o.m_CoG[0], o.m_CoG[1]}, m_Is{o.m_Is[0], o.m_Is[1]},
      m_ReinfTypeArray(o.m_ReinfTypeArray)
{
    for (const auto& r : o.m_ReinfList)
        m_ReinfList.push_back(std::make_unique<CReinf>(*r));
}

// --- the project's types ------------------------------------------------------------------------

CStructure* CReinfGroup::Project() const
{
    if (m_WorkSection)
        return ProjectOfSection(*m_WorkSection);
    return m_KeySection ? ProjectOfSection(*m_KeySection) : nullptr;
}

CReinfType* CReinfGroup::GetReinfTypePtr(int no) const
{
    const CStructure* s = Project();
    return s ? ProjectReinfType(*s, no) : nullptr;
}

ObjList<CReinfType>::Pos CReinfGroup::GetReinfTypePos(int no) const
{
    const CStructure* s = Project();
    return s ? ProjectReinfTypePos(*s, no) : ObjList<CReinfType>::Pos();
}

const CReinfType* CReinfGroup::CurrentType() const { return GetReinfTypePtr(GetReinfTypeNo()); }

int CReinfGroup::GetReinfTypeType() const
{
    const CReinfType* t = CurrentType();
    if (!t)
        return 0;
    const int kind = t->GetType();
    if (kind == kAreaDerivedSpacing)
        return kArea;
    return kind >= kBundles && kind <= kArea ? kind : 0;
}

double CReinfGroup::GetDiameter(int fromType) const
{
    if (fromType) {
        const CReinfType* t = CurrentType();
        return t ? t->GetDiameter() : 0.0;
    }
    return m_ReinfList.empty() ? 0.0 : m_ReinfList.front()->GetDiameter();
}

double CReinfGroup::GetSpacing() const
{
    const CReinfType* t = CurrentType();
    if (!t)
        return 0.0;
    return t->GetType() == kBundles ? m_LayoutSpacing : t->GetSpacing();
}

double CReinfGroup::GetNumberOfBarsPrBundle() const
{
    const CReinfType* t = CurrentType();
    return t ? t->GetBarsPrBundle() : 0.0;
}

int CReinfGroup::GetNumberOfBundles() const
{
    switch (GetReinfTypeType()) {
    case kBundles:
        return CurrentType()->GetBundleCount();
    case kArea:
        return kAreaBundles;
    default:
        return 0;
    }
}

double CReinfGroup::GetReinfArea() const
{
    const CReinfType* t = CurrentType();
    if (!t || t->GetType() == kBundles || t->GetType() == kBarsAtSpacing)
        return 0.0;
    return t->GetArea();
}

// --- candidate types ----------------------------------------------------------------------------

void CReinfGroup::SetReinfTypes(const TypeList& types)
{
    m_ReinfTypeArray.clear();
    for (const auto& t : types)
        if (t)
            m_ReinfTypeArray.push_back(t->GetNo());
}

void CReinfGroup::GetReinfTypes(TypeList& types) const
{
    types.clear();
    for (int no : m_ReinfTypeArray)
        if (const CReinfType* t = GetReinfTypePtr(no))
            types.push_back(std::make_unique<CReinfType>(*t));
}

CReinfType* CReinfGroup::GetTypeInArray(int index) const
{
    const int no = GetTypeNoInArray(index);
    return no ? GetReinfTypePtr(no) : nullptr;
}

CReinfType* CReinfGroup::GetNextTypeInArray(int* index) const
{
    if (!index)
        return nullptr;
    ++*index;
    if (*index < 0 || *index >= static_cast<int>(m_ReinfTypeArray.size())) {
        *index = -1;
        return nullptr;
    }
    return GetTypeInArray(*index);
}

// --- face codes ---------------------------------------------------------------------------------

void CReinfGroup::SetFaceCodes(int face, int contour)
{
    if (!m_KeySection || SectionTypeOf(*m_KeySection) != kRectangleSection)
        return;
    m_PolyLineNo1 = m_PolyLineNo2 = 1;
    const bool box = IsBox(*m_KeySection);
    for (const FaceRow& r : kFaceRows)
        if (r.face == face && r.contour == contour) {
            m_PointNo1 = box ? r.boxFirst : r.plainFirst;
            m_PointNo2 = box ? r.boxSecond : r.plainSecond;
            return;
        }
}

int CReinfGroup::GetFaceCode1() const
{
    if (!m_KeySection || SectionTypeOf(*m_KeySection) != kRectangleSection)
        return 0;
    for (const FaceRow& r : kFaceRows)
        if ((m_PointNo1 == r.boxFirst && m_PointNo2 == r.boxSecond) ||
            (m_PointNo1 == r.plainFirst && m_PointNo2 == r.plainSecond))
            return r.face;
    return 0;
}

int CReinfGroup::GetFaceCode2() const
{
    if (!m_KeySection || SectionTypeOf(*m_KeySection) != kRectangleSection)
        return 0;
    for (const FaceRow& r : kFaceRows)
        if ((m_PointNo1 == r.boxFirst && m_PointNo2 == r.boxSecond) ||
            (m_PointNo1 == r.plainFirst && m_PointNo2 == r.plainSecond))
            return r.contour;
    return 0;
}

int CReinfGroup::RectFaceOfPoints(int no1, int no2, bool box)
{
    for (const FaceRow& r : kFaceRows) {
        const int a = static_cast<int>(box ? r.boxFirst : r.plainFirst);
        const int b = static_cast<int>(box ? r.boxSecond : r.plainSecond);
        if ((no1 == a && no2 == b) || (no1 == b && no2 == a))
            return r.face;
    }
    return 0;
}

// --- steel sums ---------------------------------------------------------------------------------

double CReinf::GetAs() const { return vx::kPi * m_BarsPrBundle * m_Diameter * m_Diameter / 4.0; }

double CReinfGroup::GetAs() const
{
    if (m_As < 0.0) {
        m_As = 0.0;
        for (const auto& r : m_ReinfList)
            m_As += r->GetAs();
    }
    return m_As;
}

double CReinfGroup::CalculateAs()
{
    m_As = -1.0;
    return GetAs();
}

int CReinfGroup::CalculateCoG()
{
    double as = 0.0, sx = 0.0, sy = 0.0;
    for (const auto& r : m_ReinfList) {
        const double a = r->GetAs();
        as += a;
        sx += a * r->GetX();
        sy += a * r->GetY();
    }
    // Bars of no area have no centre: the old one stays.
    if (!(as > 0.0))
        return m_ReinfList.empty() ? 0 : 1;
    m_CoG[0] = sx / as;
    m_CoG[1] = sy / as;
    return 1;
}

void CReinfGroup::GetCoG(double out[2])
{
    if (m_CoG[0] < -1e99 && m_CoG[1] < -1e99)
        CalculateCoG();
    out[0] = m_CoG[0];
    out[1] = m_CoG[1];
}

int CReinfGroup::CalculateIs()
{
    m_Is[0] = m_Is[1] = 0.0;
    for (const auto& r : m_ReinfList) {
        const double a = r->GetAs();
        m_Is[0] += a * r->GetY() * r->GetY() / 1e6;
        m_Is[1] += a * r->GetX() * r->GetX() / 1e6;
    }
    return 1;
}

void CReinfGroup::GetIs(double out[2]) const
{
    out[0] = m_Is[0];
    out[1] = m_Is[1];
}

double CReinfGroup::GetYmin() const
{
    double y = 1e100;
    for (const auto& r : m_ReinfList)
        y = std::min(y, r->GetY());
    return y;
}

double CReinfGroup::GetYmax() const
{
    double y = -1e100;
    for (const auto& r : m_ReinfList)
        y = std::max(y, r->GetY());
    return y;
}

// --- comparison ---------------------------------------------------------------------------------

int CReinfGroup::CompareReinfSpec(const CReinfGroup* o, int mode) const
{
    if (mode != 1 || !o)
        return 0;
    return (m_ReinfMatParNo != o->m_ReinfMatParNo || m_ReinfDesParNo != o->m_ReinfDesParNo ||
            m_ReinfTypeNo != o->GetReinfTypeNo() || m_Type != o->m_Type || m_PointNo1 != o->m_PointNo1 ||
            m_PointNo2 != o->m_PointNo2 || m_X1 != o->m_X1 || m_Y1 != o->m_Y1 || m_X2 != o->m_X2 ||
            m_Y2 != o->m_Y2 || m_EffThick != o->m_EffThick || m_Cover1 != o->m_Cover1 || m_Cover2 != o->m_Cover2 ||
            m_LatCover1 != o->m_LatCover1 || m_LatCover2 != o->m_LatCover2 || m_StartSect != o->m_StartSect ||
            m_EndSect != o->m_EndSect || m_LatLocCode != o->m_LatLocCode || m_FaceConnection != o->m_FaceConnection ||
            m_SectEdgeCode != o->m_SectEdgeCode || m_CrackFlag != o->m_CrackFlag || m_Epssi != o->m_Epssi ||
            GetAs() != o->GetAs())
               ? 1
               : 0;
}
