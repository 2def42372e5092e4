// The shear area's geometry, read through its sub-area, its strut angle and the hand-over of the
// required stirrups. Every value a missing owner or sub-area cannot give is 0.0.
#include "design/ShearArea.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/MatPar.h"
#include "design/SectionRes.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr int kN = 1;  // axial component of a design force
// Strut-angle settings of a sub-area: the code's smallest and largest angle.
constexpr double kCodeAngle = -1.0;
constexpr double kLargestAngle = -2.0;

}  // namespace

// A result of 0 means equal, but also an unsupported mode or a null argument, so it does not prove
// that two areas match. Directions are compared as resolved, so an area with a derived direction
// equals one where the same direction is set outright.
int CShearArea::CompareShearAreaSpec(const CShearArea* o, int mode) const
{
    if ((mode != 1 && mode != 2) || !o)
        return 0;
    return (GetShearDir() == o->GetShearDir() && m_SubAreaNo == o->m_SubAreaNo && GetAc() == o->GetAc()) ? 0 : 1;
}

// The key section is consulted only when there is no work section; a number the work section
// cannot find is not looked up there.
CSubArea* CShearArea::GetSubAreaPtr(int subAreaNo) const
{
    if (m_WorkSection)
        return m_WorkSection->GetSubAreaPtr(subAreaNo);
    if (m_KeySection)
        return m_KeySection->GetSubAreaPtr(subAreaNo);
    return nullptr;
}

// A stored 0 derives the direction from the sub-area's type, and gives 2 when there is no
// sub-area. Other stored values give -1, which callers testing for 1 handle as direction 2.
int CShearArea::GetShearDir() const
{
    if (m_Dir == 1 || m_Dir == 2)
        return m_Dir;
    if (m_Dir != 0)
        return -1;
    const CSubArea* sub = GetSubArea();
    const int type = sub ? sub->GetType() : -1;
    return (type == CSubArea::kColumn || type == CSubArea::kFlange || type == CSubArea::kPlate) ? 1 : 2;
}

double CShearArea::GetAc() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetAc() : 0.0;
}

// The direction goes to the sub-area as stored, so a 0 arrives there unresolved, unlike in the
// methods that ask GetShearDir.
double CShearArea::GetIc() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetIc(m_Dir) : 0.0;
}

double CShearArea::GetCoG(int axis) const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetCoG(axis) : 0.0;
}

double CShearArea::GetSc() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetSc(m_Dir) : 0.0;
}

double CShearArea::GetBw() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetBw(m_Dir) : 0.0;
}

double CShearArea::GetH() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetH(m_Dir) : 0.0;
}

double CShearArea::GetTheta() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetTheta(m_Dir) : 0.0;
}

int CShearArea::GetCutCount() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetShearReinfCount(m_Dir) : 0;
}

int CShearArea::GetType() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetType() : 0;
}

double CShearArea::GetAsvd() const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetAsvd(m_Dir) : 0.0;
}

double CShearArea::GetFsd(int limitState) const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetFsd(limitState) : 0.0;
}

// With d in metres the factor falls from 1.4 at d = 0.1 to 1.0 at d = 0.5; d = 0.3 gives 1.2. It
// reads the stored d, so CalcAs must have run for the zone in question.
double CShearArea::GetKv() const
{
    return std::clamp(1.5 - GetD(), 1.0, 1.4);
}

double CShearArea::GetZ() const
{
    const CSubArea* sub = GetSubArea();
    if (!sub)
        return 0.0;
    // Without a compression zone the arm is 2d - h: d = 0.45 and h = 0.5 give 0.40, against 0.405
    // by 0.9d. It turns negative when d is below h/2, which CalcVccd and CalcAsv reject.
    return sub->HasCompZone(m_Dir) ? 0.9 * GetD() : 2.0 * GetD() - GetH();
}

double CShearArea::GetHi() const
{
    return GetSubArea() ? 2.0 * GetD() - GetH() : 0.0;
}

double CShearArea::GetZ1() const
{
    const double sc = GetSc();
    const double fromSection = sc != 0.0 ? GetIc() / sc : 0.0;
    return std::max(fromSection, 0.7 * GetD());
}

// The result keeps the sign of the face's distance from the centroid, and CalcVcdNs3473 relies on
// that sign under compression.
double CShearArea::GetWc(int side) const
{
    const CSubArea* sub = GetSubArea();
    if (!m_WorkSection || !sub)
        return 0.0;
    const bool x = GetShearDir() == 1;
    // Direction 1 measures x across the faces through A and B (side 0) or C and D; direction 2
    // measures y across B and C (side 0) or A and D.
    const CSectPoint* p = x ? (side == 0 ? sub->GetPointAPtr() : sub->GetPointCPtr())
                            : (side == 0 ? sub->GetPointBPtr() : sub->GetPointAPtr());
    const CSectPoint* q = x ? (side == 0 ? sub->GetPointBPtr() : sub->GetPointDPtr())
                            : (side == 0 ? sub->GetPointCPtr() : sub->GetPointDPtr());
    if (!p || !q)
        return 0.0;
    const double mean = x ? (p->GetX() + q->GetX()) / 2.0 : (p->GetY() + q->GetY()) / 2.0;
    const double distance = mean - m_WorkSection->GetCoG(x ? 1 : 2);
    return distance == 0.0 ? 0.0 : m_WorkSection->GetIc(x ? 2 : 1) / distance;
}

// A setting of 0 or below other than the two marks counts as the code angle: an angle of 0 would
// give no stirrups and divide the strut force by zero.
double CShearArea::GetStrutAngle() const
{
    const CForce* force = m_WorkSection ? m_WorkSection->GetForce() : nullptr;
    const CSubArea* sub = GetSubArea();
    if (!force || !sub)
        return 0.0;
    const CSectionRes* res = force->GetSectionResPtr();
    if (!res)
        return kNoSectionRes;
    const CConcrMatPar* mat = m_WorkSection->GetConcrMatPar();
    const double fctk05 = mat ? mat->GetFctk05() : 0.0;
    const double ac = m_WorkSection->GetAc();
    const double stress = ac > 0.0 ? (force->GetForce(kN) + res->GetNp()) / ac : 0.0;
    // The lower bound is about 21.8 degrees, or 38.7 once the mean axial stress, positive in
    // tension, exceeds fctk05.
    const double smallest = std::atan(stress > fctk05 ? 0.8 : 0.4);
    const double largest = std::atan(1.0);
    const double setting = sub->GetStrutAngle();
    // This mark is itself negative, so it must be tested before the general case below.
    if (setting == kLargestAngle)
        return largest;
    if (setting <= 0.0)
        return smallest;
    // The setting is in degrees and the result in radians: 30 gives 0.524, but is raised to 0.675
    // when the tension bound applies.
    return std::clamp(setting * kPi / 180.0, smallest, largest);
}

void CShearArea::SetVf(double v)
{
    CSubArea* sub = GetSubArea();
    if (!sub)
        return;
    if (GetShearDir() == 1)
        sub->SetVfx(v);
    else
        sub->SetVfy(v);
}

double CShearArea::GetVf() const
{
    const CSubArea* sub = GetSubArea();
    if (!sub)
        return 0.0;
    return GetShearDir() == 1 ? sub->GetVfx() : sub->GetVfy();
}

// A capacity of 0 with a force on it is the 9999 of the utilisations, not a division by zero.
void CShearArea::SetVccd(double v)
{
    if (m_Res)
        m_Res->SetVccd(v);
    CSubArea* sub = GetSubArea();
    if (!sub)
        return;
    // The ratio uses the shear force held now, so SetVf has to come first; a later change of force
    // does not refresh it.
    const double vf = std::fabs(GetVf());
    const double ratio = v > 0.0 ? vf / v : (vf < 1e-5 ? 0.0 : 9999.0);
    if (GetShearDir() == 1)
        sub->SetRccdx(ratio);
    else
        sub->SetRccdy(ratio);
}

// Hands on the value CalcAsv stored: the sub-area gets the whole requirement, each stirrup its
// share per cut, so 1200 over 4 cuts gives 300. Only a missing sub-area returns 0.
int CShearArea::PassAsv()
{
    CSubArea* sub = GetSubArea();
    if (!sub)
        return 0;
    const int count = GetCutCount();
    const double asv = GetAsv();
    const bool x = GetShearDir() == 1;
    if (x)
        sub->SetAsvx(asv);
    else
        sub->SetAsvy(asv);
    if (count <= 0 || !m_WorkSection)
        return 1;
    // Shares are assigned, not added, so a stirrup listed twice on these faces still carries one
    // share.
    for (int face : x ? std::array<int, 2>{3, 4} : std::array<int, 2>{1, 2})
        for (const auto& e : *sub->GetShearReinfFace(face))
            if (CShearReinf* s = m_WorkSection->GetShearReinfPtr(e[0])) {
                if (x)
                    s->SetAsvx(asv / count);
                else
                    s->SetAsvy(asv / count);
            }
    return 1;
}

int CShearArea::CalcAs(double fraction, double& fs, double& as, double& d)
{
    fs = as = d = 0.0;
    const CSubArea* sub = GetSubArea();
    const int found = sub ? sub->CalcAs(m_Dir, fraction, fs, as, d) : 0;
    // Every call overwrites the stored d, even when no steel is found. Loops over several
    // fractions therefore store the governing d again afterwards, as CalcVco and CalcVcdEurocode
    // do.
    SetD(d);
    return found;
}

int CShearArea::GetTensileAreaCoord(double fraction, int& x1, int& y1, int& x2, int& y2) const
{
    const CSubArea* sub = GetSubArea();
    return sub ? sub->GetTensileAreaCoord(m_Dir, fraction, x1, y1, x2, y2) : 0;
}
