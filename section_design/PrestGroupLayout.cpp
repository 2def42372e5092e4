// The layout of a prestress group: its cables from its placement data, against the key section or
// the work section it is attached to; the face codes of parametric rectangles and boxes; the
// comparison of two placements; the cover and spacing taken over from reinforcement lying closer.
//
// Update runs these steps, in order:
//   1. a group made from a tendon keeps its cables (nothing else happens);
//   2. the cables are removed and the steel sums cleared;
//   3. the layout values: CalcKeyCableData (work section) or CalcKeyCableData2 (key section), which
//      check the section, the amount and the face points and then hand over to the straight
//      placement (CalcStraightValues), the circle (CalcCircGeomValues) or the bow
//      (CalcBowGeomValues, CalcBowValues); a failure ends Update with 0 and no cables;
//   4. the cables, numbered 1 to n, with their crack cover (CalcCrackCoverValues);
//   5. the area and the centre of the new cables.
//
// Units: section coordinates in m; every layout value in mm and rad (angles of the placement data
// in degrees).
#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

namespace {

enum SectionType { kFreeSection = 100, kRectangle = 11, kCircle = 12, kGeneral = 13 };
enum Placement { kFace = 1, kLine = 2, kCircleArc = 3 };

// Placement data closer than this (mm, degrees, point numbers) are the same.
constexpr double kTol = 1e-5;
// A reinforcement sector reaches this far (degrees) beyond its ends for the cables of a circle.
constexpr double kSectorReach = 5.0;
// The message when the lateral covers leave no length for several cables.
constexpr int kTooLargeCovers = 41129;
// More cables than this cannot come from a sensible spacing; such a layout is refused.
constexpr int kMaxCables = 10000;

// The outline points of each face of a parametric rectangle or box (face 1 top, 2 bottom, 3 left,
// 4 right): on the inner contour of a box, on the outer contour of a plain rectangle (points 1 to
// 5) and on the outer contour of a section with corner parts (points 1 to 13). Keep in face order.
struct FaceRow {
    int face;
    double inner[2], plain[2], corner[2];
};
constexpr FaceRow kFaceRows[] = {
    {1, {15, 16}, {3, 4}, {7, 10}},
    {2, {17, 18}, {1, 2}, {1, 4}},
    {3, {14, 15}, {4, 5}, {10, 13}},
    {4, {16, 17}, {2, 3}, {4, 7}},
};

bool SamePair(const double pair[2], double a, double b) { return a == pair[0] && b == pair[1]; }

// A rectangle without one of its wall or flange thicknesses (parameters 2 to 5) is plain.
bool IsPlain(const CKeySection& ks)
{
    double p[CKeySection::kParamCount];
    ks.GetParamArray(p);
    for (int i = 2; i <= 5; ++i)
        if (p[i] == 0.0)
            return true;
    return false;
}

// The cable count a length gives at a wanted spacing, whole spacings only; 0 when the spacing
// cannot give one.
int CountAtSpacing(double length, double spacing)
{
    if (!(spacing > 0.0))
        return 0;
    const double n = std::trunc(length / spacing);
    return n > kMaxCables ? -1 : static_cast<int>(n);
}

}  // namespace

struct CPrestGroup::LayoutValues {
    int n = 0;
    double d = 0.0;                  // cable diameter
    double c1 = 0.0, c2 = 0.0;       // covers at the two ends
    double l1 = 0.0, l2 = 0.0;       // lateral covers
    double x0 = 0.0, y0 = 0.0;       // the first cable
    double xc = 0.0, yc = 0.0;       // centre of a circle or bow
    double s = 0.0;                  // spacing of the cables
    double L = 0.0;                  // length of a straight placement
    double theta = 0.0;              // direction of a row; start angle of a circle; end flag of a bow
    double R = 0.0, dR = 0.0, dphi = 0.0;
    double offset = 0.0;             // angle of a single cable on a circle
    int bow = 0;
    int circleFromEdge = 0;          // the cables of a circle start one step inside the sector
    const CSectPoint* p1 = nullptr;  // face points (Type 1)
    const CSectPoint* p2 = nullptr;
};

// --- update --------------------------------------------------------------------------------------

int CPrestGroup::Update()
{
    if (m_TendonNo != 0)
        return 1;
    EmptyPrestList();
    m_As = 0.0;
    m_CoG[0] = m_CoG[1] = 0.0;
    m_Is[0] = m_Is[1] = 0.0;

    LayoutValues v;
    const int ok = m_KeySection ? CalcKeyCableData2(v) : CalcKeyCableData(v);
    if (!ok)
        return 0;
    for (int i = 0; i < v.n; ++i) {
        auto cable = std::make_unique<CPrest>();
        cable->SetNo(i + 1);
        if (m_Type == kFace && v.bow) {
            const double phi0 = std::atan2(v.y0 - v.yc, v.x0 - v.xc);
            const double r = v.R + i * v.dR, phi = phi0 + i * v.dphi;
            cable->SetX((v.xc + r * std::cos(phi)) / 1000.0);
            cable->SetY((v.yc + r * std::sin(phi)) / 1000.0);
            cable->SetThickness(m_EffThick);
            cable->SetSpacing(v.s);
            CalcCrackCoverValues(v, i, *cable);
        } else if (m_Type == kFace || m_Type == kLine) {
            cable->SetX((v.x0 + i * v.s * std::cos(v.theta)) / 1000.0);
            cable->SetY((v.y0 + i * v.s * std::sin(v.theta)) / 1000.0);
            cable->SetThickness(m_EffThick);
            cable->SetSpacing(v.s);
            if (m_Type == kLine)
                cable->SetCover(m_Cover1);
            else
                CalcCrackCoverValues(v, i, *cable);
        } else if (m_Type == kCircleArc) {
            double phi = v.offset;
            if (!(m_Description == 1 && v.n == 1))
                phi = (v.circleFromEdge ? i + 1 : i) * v.dphi;
            cable->SetX((v.xc + v.R * std::cos(phi + v.theta)) / 1000.0);
            cable->SetY((v.yc + v.R * std::sin(phi + v.theta)) / 1000.0);
            cable->SetThickness(m_EffThick);
            double cover = m_Cover1 - m_DuctDiam / 2.0;
            double spacing = v.dphi * v.R;
            GetActualCrackParam((phi + v.theta) * 180.0 / vx::kPi, cover, spacing);
            cable->SetCover(cover);
            cable->SetSpacing(spacing);
        }
        cable->SetDiameter(v.d);
        cable->SetDuctDiameter(m_DuctDiam);
        m_PrestList.push_back(std::move(cable));
    }
    // A group along a line keeps the end points it was given: read back from its first and last
    // cable they would move by rounding at every update (and every reading of the written model).
    if (m_Description == 2 && m_Type != kLine && !m_PrestList.empty()) {
        m_X1 = m_PrestList.front()->GetX(), m_Y1 = m_PrestList.front()->GetY();
        m_X2 = m_PrestList.back()->GetX(), m_Y2 = m_PrestList.back()->GetY();
    }
    CalculateAs();
    CalculateCoG();
    return 1;
}

// --- layout values -------------------------------------------------------------------------------

// Against a work section: its points by number, its own bow test and arc.
int CPrestGroup::CalcKeyCableData(LayoutValues& v) const
{
    const CWorkSection* ws = m_WorkSection;
    if (!ws || (ws->GetType() != kRectangle && ws->GetType() != kCircle && ws->GetType() != kGeneral))
        return 0;
    if (m_Description == 1) {
        v.n = m_NumOfCables;
        if (v.n <= 0)
            return 0;
        v.d = 2.0 * std::sqrt(m_PrestArea / vx::kPi);
    } else if (m_Description == 2) {
        if (std::fabs(m_PrestArea) <= kTol)
            return 0;
    } else {
        return 0;
    }
    const CSectPoint* radius = nullptr;
    if (m_Type == kFace) {
        v.p1 = ws->GetPointNo(m_PointNo1);
        v.p2 = ws->GetPointNo(m_PointNo2);
        if (!v.p1 || !v.p2)
            return 0;
        int flag = 0;
        radius = ws->BowTest(m_PointNo1, m_PointNo2, flag);
        v.bow = flag && radius;
    } else if (m_Type == kLine && m_X1 == m_X2 && m_Y1 == m_Y2) {
        return 0;
    }
    v.c1 = m_Cover1, v.c2 = m_Cover2, v.l1 = m_LatCover1, v.l2 = m_LatCover2;
    if (m_Type == kFace && v.bow)
        return CalcBowGeomValues(v, radius);
    if (m_Type == kFace || m_Type == kLine)
        return CalcStraightValues(v, 1);
    if (m_Type == kCircleArc)
        return CalcCircGeomValues(v);
    return 1;  // an unknown placement leaves its cables at the origin
}

// Against a key section: its points by polyline and number; the bow from the polyline.
int CPrestGroup::CalcKeyCableData2(LayoutValues& v) const
{
    const CKeySection* ks = m_KeySection;
    const int type = ks ? ks->GetType() : 0;
    if (type != kFreeSection && type != kRectangle && type != kCircle && type != kGeneral)
        return 0;
    if (m_Description == 1) {
        v.n = m_NumOfCables;
        if (v.n <= 0)
            return 0;
        v.d = 2.0 * std::sqrt(m_PrestArea / vx::kPi);
    } else if (m_Description == 2) {
        if (std::fabs(m_PrestArea) <= kTol)
            return 0;
    } else {
        return 0;
    }
    const CSectPoint* radius = nullptr;
    if (m_Type == kFace) {
        v.p1 = ks->GetSectPointPtr(m_PolyLineNo1, m_PointNo1);
        v.p2 = ks->GetSectPointPtr(m_PolyLineNo2, m_PointNo2);
        if (!v.p1 || !v.p2)
            return 0;
        if (m_PolyLineNo1 == m_PolyLineNo2) {
            if (const CPolyLine* line = ks->GetPolyLinePtr(m_PolyLineNo1)) {
                int reversed = 0;
                radius = line->GetRadiusPointBetween(m_PointNo1, m_PointNo2, reversed);
                if (radius && reversed)
                    std::swap(v.p1, v.p2);
            }
        }
        v.bow = radius != nullptr;
    } else if (m_Type == kLine) {
        if (m_X1 == m_X2 && m_Y1 == m_Y2)
            return 0;
    } else if (m_Type != kCircleArc) {
        return 0;
    }
    v.c1 = m_Cover1, v.c2 = m_Cover2, v.l1 = m_LatCover1, v.l2 = m_LatCover2;
    if (m_Type == kFace && v.bow)
        return CalcBowValues(v, radius);
    if (m_Type == kCircleArc)
        return CalcCircGeomValues(v);
    return CalcStraightValues(v, 0);
}

// A row along a straight face or a line: length, count, step, start and direction.
int CPrestGroup::CalcStraightValues(LayoutValues& v, int onWorkSection) const
{
    double lf = 0.0;
    if (m_Type == kFace) {
        lf = 1000.0 * std::hypot(v.p2->GetX() - v.p1->GetX(), v.p2->GetY() - v.p1->GetY());
        if (m_Description == 1 && v.n == 1) {  // a single cable: where its code puts it
            if (m_LatLocCode == 2)
                v.l2 = lf - v.l1;
            else if (m_LatLocCode == 3)
                v.l1 = lf - v.l2;
            else
                v.l1 = v.l2 = lf / 2.0;
        }
        v.L = std::sqrt((v.c2 - v.c1) * (v.c2 - v.c1) + (lf - v.l1 - v.l2) * (lf - v.l1 - v.l2));
        if (v.L == 0.0 && v.n > 1) {
            CStructure* project = m_WorkSection ? m_WorkSection->GetStructure() : nullptr;
            if (onWorkSection && project)
                project->SendMessageA(CStructure::GetString(kTooLargeCovers), 3, 0);
            return 0;
        }
    } else {
        v.L = 1000.0 * std::hypot(m_X2 - m_X1, m_Y2 - m_Y1);
    }

    if (m_Description == 1) {
        v.s = v.n > 1 ? v.L / (v.n - 1) : (m_Type == kFace ? lf : 1000.0);
    } else {
        // Cables at both ends, as many as fit at no less than the wanted spacing. A length shorter
        // than the spacing gives none: the layout fails rather than lose the group's prestress.
        v.n = CountAtSpacing(v.L, m_CrackSpacing);
        if (v.n <= 0)
            return 0;
        ++v.n;
        v.s = v.L / (v.n - 1);
        v.d = 2.0 * std::sqrt(m_PrestArea / (v.n * vx::kPi));
    }

    if (m_Type == kFace) {
        v.theta = std::atan2(v.p2->GetY() - v.p1->GetY(), v.p2->GetX() - v.p1->GetX());
        // The first cable lies l1 along the face and c1 to the left of it.
        const double beta = std::atan2(v.c1, v.l1), r = std::hypot(v.c1, v.l1);
        v.x0 = 1000.0 * v.p1->GetX() + r * std::cos(v.theta + beta);
        v.y0 = 1000.0 * v.p1->GetY() + r * std::sin(v.theta + beta);
        v.theta += std::atan2(v.c2 - v.c1, lf - v.l1 - v.l2);
    } else {
        v.theta = std::atan2(m_Y2 - m_Y1, m_X2 - m_X1);
        double along = 0.0;
        if (m_NumOfCables == 1)
            along = m_LatLocCode == 2 ? 0.0 : (m_LatLocCode == 3 ? v.L : v.L / 2.0);
        v.x0 = 1000.0 * m_X1 + along * std::cos(v.theta);
        v.y0 = 1000.0 * m_Y1 + along * std::sin(v.theta);
    }
    return 1;
}

// Cables on a circle about the section's origin, measured from its outer or inner face.
int CPrestGroup::CalcCircGeomValues(LayoutValues& v) const
{
    double p[CKeySection::kParamCount];
    if (m_KeySection)
        m_KeySection->GetParamArray(p);
    else if (m_WorkSection)
        m_WorkSection->GetParamArray(p);
    else
        return 0;
    const double outer = p[0], wall = p[1];
    double sweep = m_EndSect > m_StartSect ? m_EndSect - m_StartSect : 360.0 - m_StartSect + m_EndSect;
    sweep *= vx::kPi / 180.0;
    const bool full = std::fabs(sweep - vx::kTwoPi) <= kTol;
    v.R = m_FaceConnection == 1 ? outer - v.c1 : outer - wall + v.c1;

    if (m_Description == 1 && v.n == 1) {
        v.dphi = sweep / 2.0;
        if (m_LatLocCode == 1)
            v.offset = sweep / 2.0;
        else if (m_LatLocCode == 2)
            v.offset = 0.0;
        else if (m_LatLocCode == 3)
            v.offset = sweep;
        else
            return 0;
    } else if (m_Description == 1) {
        if (full) {
            v.dphi = sweep / v.n;
        } else if (m_SectEdgeCode == 1) {
            v.dphi = sweep / (v.n - 1);
        } else if (m_SectEdgeCode == 2) {
            v.dphi = sweep / (v.n + 1);
        } else {
            return 0;
        }
        v.circleFromEdge = m_SectEdgeCode != 1;
    } else {
        // By total area and spacing: the arc length gives the count as a straight row does, the
        // cables at both ends of a sector and spread evenly round a full circle.
        const int whole = CountAtSpacing(v.R * sweep, m_CrackSpacing);
        if (whole <= 0)
            return 0;
        v.n = full ? whole : whole + 1;
        v.dphi = full ? sweep / v.n : sweep / (v.n - 1);
        v.d = 2.0 * std::sqrt(m_PrestArea / (v.n * vx::kPi));
    }
    v.theta = m_StartSect * vx::kPi / 180.0;
    v.xc = v.yc = 0.0;
    return 1;
}

// The arc of a work section's bow, by the section's own arc through its radius point.
int CPrestGroup::CalcBowGeomValues(LayoutValues& v, const CSectPoint* radiusPoint) const
{
    double r = 0.0, cx = 0.0, cy = 0.0, x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    m_WorkSection->CalculateBow(const_cast<CSectPoint*>(radiusPoint), &r, &cx, &cy, &x1, &y1, &x2, &y2);
    if (r == 0.0)
        return 0;  // the arc cannot span its chord
    v.xc = 1000.0 * cx, v.yc = 1000.0 * cy;
    return CalcBowCables(v, r, x1, y1, x2, y2);
}

// The arc of a key section's bow, from the face points and the radius of the point between them.
int CPrestGroup::CalcBowValues(LayoutValues& v, const CSectPoint* radiusPoint) const
{
    const double rp = radiusPoint->GetR();
    const CSectPoint* p1 = v.p1;
    const CSectPoint* p2 = v.p2;
    const double c = std::hypot(p2->GetX() - p1->GetX(), p2->GetY() - p1->GetY());
    if (rp == 0.0 || c > std::fabs(2.0 * rp))
        return 0;
    const double alpha = std::atan2(p2->GetY() - p1->GetY(), p2->GetX() - p1->GetX());
    const double h = std::acos(c / (2.0 * rp));
    v.xc = 1000.0 * (p1->GetX() + rp * std::cos(alpha + h));
    v.yc = 1000.0 * (p1->GetY() + rp * std::sin(alpha + h));
    // The arc runs from P1 to P2 for a positive radius, from P2 to P1 for a negative one.
    const CSectPoint* s = rp >= 0.0 ? p1 : p2;
    const CSectPoint* e = rp >= 0.0 ? p2 : p1;
    return CalcBowCables(v, rp, s->GetX(), s->GetY(), e->GetX(), e->GetY());
}

// The cables of a bow whose centre is set: signed radius rp (m), arc from S to E (m).
int CPrestGroup::CalcBowCables(LayoutValues& v, double rp, double sx, double sy, double ex, double ey) const
{
    sx *= 1000.0, sy *= 1000.0, ex *= 1000.0, ey *= 1000.0;
    rp *= 1000.0;
    double f = 0.0;
    if (rp >= 0.0) {
        v.R = rp - v.c1;
    } else {
        std::swap(v.c1, v.c2);
        std::swap(v.l1, v.l2);
        v.R = -rp + v.c1;
        f = vx::kPi;
    }
    if (v.R == 0.0)
        return 0;
    double phi1 = v.l1 / v.R;
    const double phi2 = v.l2 / v.R;
    const double ts = std::atan2(sy - v.yc, sx - v.xc), te = std::atan2(ey - v.yc, ex - v.xc);
    double sweep = 0.0;
    if (ts <= 0.0 && te >= 0.0)
        sweep = te - ts;
    else if (ts >= 0.0 && te <= 0.0)
        sweep = vx::kTwoPi + te - ts;
    else if (ts <= 0.0 && te <= 0.0)
        sweep = ts <= te ? te - ts : vx::kTwoPi + te - ts;
    else
        sweep = te - ts;
    const double inner = sweep - phi1 - phi2;

    v.n = GetNumOfCables();
    if (v.n <= 0)
        return 0;
    if (v.n == 1) {
        v.dphi = v.dR = 0.0;
        if (m_LatLocCode == 1)
            phi1 += inner / 2.0;
        else if (m_LatLocCode == 2 && std::fabs(f - vx::kPi) <= kTol)
            phi1 += inner;
        else if (m_LatLocCode == 3 && std::fabs(f) <= kTol)
            phi1 += inner;
    } else {
        v.dphi = inner / (v.n - 1);
        v.dR = (m_Cover1 - m_Cover2) / (v.n - 1);
    }
    v.x0 = v.xc + v.R * std::cos(ts + phi1);
    v.y0 = v.yc + v.R * std::sin(ts + phi1);
    v.theta = f;
    v.bow = 1;
    if (m_Description == 1) {
        v.s = v.dphi * v.R;
    } else {
        v.s = m_CrackSpacing;
        v.d = 2.0 * std::sqrt(m_PrestArea / (v.n * vx::kPi));
    }
    return 1;
}

// The clear cover of cable i of a face placement, then the reinforcement lying closer.
void CPrestGroup::CalcCrackCoverValues(const LayoutValues& v, int i, CPrest& cable) const
{
    const double cc1 = m_Cover1 - m_DuctDiam / 2.0, cc2 = m_Cover2 - m_DuctDiam / 2.0;
    double cover = 0.0;
    if (v.n <= 1 || m_Description == 2)
        cover = std::fabs((cc1 + cc2) / 2.0);
    else if (v.bow)
        cover = std::fabs(v.theta == 0.0 ? cc1 - i * v.dR : cc2 + i * v.dR);
    else
        cover = std::fabs(cc1 + (cc2 - cc1) * (i * v.s) / ((v.n - 1) * v.s));
    double spacing = cable.GetSpacing();
    GetActualCrackParam(0.0, cover, spacing);
    cable.SetCover(cover);
    cable.SetSpacing(spacing);
}

// --- reinforcement lying closer ------------------------------------------------------------------

const CReinf* CPrestGroup::GetReinfWithLessCover(const CReinfGroup& g)
{
    const CReinf* best = nullptr;
    for (const auto& bar : *g.GetReinfList())
        if (!best || bar->GetCover() < best->GetCover())
            best = bar.get();
    return best;
}

int CPrestGroup::GetActualCrackParam(double angle, double& cover, double& spacing) const
{
    if (m_Type == kLine)
        return 0;
    const std::vector<std::unique_ptr<CReinfGroup>>* groups = nullptr;
    if (m_KeySection)
        groups = m_KeySection->GetReinfGroupList();
    else if (m_WorkSection)
        groups = m_WorkSection->GetReinfGroupList();
    if (!groups)
        return 0;
    int taken = 0;
    for (const auto& g : *groups) {
        bool match = false;
        if (m_Type == kFace && g->GetType() == kFace)
            match = std::fabs(g->GetPointNo1() - m_PointNo1) < kTol && std::fabs(g->GetPointNo2() - m_PointNo2) < kTol &&
                    !g->GetReinfList()->empty();
        else if (m_Type == kCircleArc && g->GetType() == kCircleArc) {
            const double start = g->GetStartSect(), end = g->GetEndSect();
            if (end >= start)
                match = angle - kSectorReach <= end && angle + kSectorReach >= start;
            else  // a sector across 0 degrees
                match = (angle <= 360.0 && angle + kSectorReach >= start) || (angle >= 0.0 && angle - kSectorReach <= end);
        }
        if (!match)
            continue;
        const CReinf* bar = GetReinfWithLessCover(*g);
        if (bar && cover > bar->GetCover()) {
            cover = bar->GetCover();
            spacing = bar->GetSpacing();
            taken = 1;
        }
    }
    return taken;
}

// --- sets, selection, face codes and comparison --------------------------------------------------

namespace {

template <class Group>
CStructure* ProjectOf(const Group& g)
{
    if (g.GetWorkSectionPtr())
        return g.GetWorkSectionPtr()->GetStructure();
    return g.GetKeySection() ? g.GetKeySection()->GetStructure() : nullptr;
}

}  // namespace

CPrestMatPar* CPrestGroup::GetPrestMatParPtr() const
{
    CStructure* s = ProjectOf(*this);
    return s ? s->GetPrestMatParPtr(m_PrestMatParNo) : nullptr;
}

CPrestDesPar* CPrestGroup::GetPrestDesParPtr() const
{
    CStructure* s = ProjectOf(*this);
    return s ? s->GetPrestDesParPtr(m_PrestDesParNo) : nullptr;
}

int CPrestGroup::IsAnyCablesSelected() const
{
    if (m_Selected)
        return 1;
    for (const auto& p : m_PrestList)
        if (p->GetSelected())
            return 1;
    return 0;
}

void CPrestGroup::SetFaceCodes(int face, int contour)
{
    if (!m_KeySection || m_KeySection->GetType() != kRectangle)
        return;
    m_PolyLineNo1 = m_PolyLineNo2 = 1;
    const bool plain = IsPlain(*m_KeySection);
    for (const FaceRow& r : kFaceRows) {
        if (r.face != face)
            continue;
        const double* pair = contour == 1 ? r.inner : (contour == 2 ? (plain ? r.plain : r.corner) : nullptr);
        if (pair)
            m_PointNo1 = pair[0], m_PointNo2 = pair[1];
        return;
    }
}

int CPrestGroup::GetFaceCode1() const
{
    if (!m_KeySection || m_KeySection->GetType() != kRectangle)
        return 0;
    for (const FaceRow& r : kFaceRows)
        if (SamePair(r.inner, m_PointNo1, m_PointNo2) || SamePair(r.plain, m_PointNo1, m_PointNo2) ||
            SamePair(r.corner, m_PointNo1, m_PointNo2))
            return r.face;
    return 0;
}

int CPrestGroup::GetFaceCode2() const
{
    if (!m_KeySection || m_KeySection->GetType() != kRectangle)
        return 0;
    for (const FaceRow& r : kFaceRows) {
        if (SamePair(r.inner, m_PointNo1, m_PointNo2))
            return 1;
        if (SamePair(r.plain, m_PointNo1, m_PointNo2) || SamePair(r.corner, m_PointNo1, m_PointNo2))
            return 2;
    }
    return 0;
}

// Areas and counts are compared as the group gives them on both sides, so that a group and its
// fresh copy agree whether or not either has computed its area yet.
int CPrestGroup::ComparePrestSpec(const CPrestGroup* o, int mode) const
{
    if (mode != 1 || !o)
        return 0;
    const bool same = m_Description == o->m_Description && GetNumOfCables() == o->GetNumOfCables() &&
                      m_PrestMatParNo == o->m_PrestMatParNo && m_PrestDesParNo == o->m_PrestDesParNo &&
                      m_Type == o->m_Type && m_PrestArea == o->m_PrestArea && m_CrackSpacing == o->m_CrackSpacing &&
                      m_PointNo1 == o->m_PointNo1 && m_PointNo2 == o->m_PointNo2 && m_X1 == o->m_X1 &&
                      m_Y1 == o->m_Y1 && m_X2 == o->m_X2 && m_Y2 == o->m_Y2 && m_EffThick == o->m_EffThick &&
                      m_Cover1 == o->m_Cover1 && m_Cover2 == o->m_Cover2 && m_LatCover1 == o->m_LatCover1 &&
                      m_LatCover2 == o->m_LatCover2 && m_StartSect == o->m_StartSect && m_EndSect == o->m_EndSect &&
                      m_LatLocCode == o->m_LatLocCode && m_FaceConnection == o->m_FaceConnection &&
                      m_SectEdgeCode == o->m_SectEdgeCode && m_Epssi == o->m_Epssi && GetAs() == o->GetAs();
    return same ? 0 : 1;
}
