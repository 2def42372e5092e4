// The layout of a reinforcement group: Update turns the group's description and its current
// reinforcement type into bundles, and type stepping moves the group through its candidates.
//
// Update, in order:
//   1. the old bundles go, the sums are reset (EmptyReinfList);
//   2. a layout step finds the bundle data: on a key section LayoutOnKeySection, on a design copy
//      LayoutOnWorkSection; each uses EffectiveCovers, then LayoutStraight, LayoutFreeLine,
//      LayoutCircle or LayoutArc by the group's type;
//   3. the bundles are made and placed (PlaceBundle), with their crack covers (CrackCovers, which
//      asks GetActualCrackParam for a group lying nearer the same face);
//   4. As and CoG are summed and the smallest crack cover is kept for the other groups'
//      outer-layer search (KeepLeastCover).
// A failed step leaves the group without bundles.
//
// Units: covers, spacings and the bundle data in mm, section points in m, angles in rad (the
// circle's StartSect and EndSect in degrees). A type given as an area is an area per metre of
// width: the bundles of a group hold that area times the distribution length.
#include <algorithm>
#include <cmath>

#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "platform/MessageBox.h"
#include "section_design/WorkSection.h"

namespace {

// Kinds of reinforcement type as the layout reads them (an area with derived spacing reads as 3).
enum TypeKind { kBundles = 1, kBarsAtSpacing = 2, kArea = 3 };

// Group types.
enum GroupType { kOnFace = 1, kFreeLine = 2, kOnCircle = 3, kOnAreaElem = 4, kOnLineElem = 5 };

// Where the free length goes (and where a single bundle sits).
enum LatLoc { kCentred = 1, kFreeAtEnd = 2, kFreeAtStart = 3 };

// An area type is laid out in at least this many bundles.
constexpr int kAreaBundles = 11;
// The parametric sections a design copy lays groups out on: rectangle or box, tube, general.
constexpr int kFirstParametric = 11, kLastParametric = 13;
// A group on a circle counts as lying on another group's sector this far (degrees) outside it.
constexpr double kSectorMargin = 5.0;

constexpr double kTol = 1e-5;

const char* const kKeyDistributionText = "Distribution line not valid for reinforcement group";
const char* const kWorkDistributionText = "You have given too large cover values for this group.";

}  // namespace

// The key bundle data: what a layout step hands to Update. All start at 0.
struct CReinfGroup::BundleData {
    int n = 0;          // bundles
    int kind = 0;       // of the current type
    double d = 0.0;     // bar diameter, mm
    double m = 0.0;     // bars per bundle
    double c1 = 0.0, c2 = 0.0, lc1 = 0.0, lc2 = 0.0;  // effective covers, mm
    double x0 = 0.0, y0 = 0.0;                        // first bundle centre, mm
    double xc = 0.0, yc = 0.0;                        // centre of an arc or circle, mm
    double s = 0.0;     // spacing, mm (on a circle an angle step, rad)
    double dA = 0.0;    // angle step of an arc, rad
    double phi = 0.0;   // direction, rad
    double R = 0.0;     // radius of the first bundle, mm
    double q = 0.0;     // arc: radius change per bundle (mm); circle: angle of the first bundle (rad)
    int arc = 0;        // 1 when the group follows an arc of the outline
};

// --- Update -------------------------------------------------------------------------------------

int CReinfGroup::Update()
{
    EmptyReinfList();
    m_As = 0.0;
    m_CoG[0] = m_CoG[1] = 0.0;
    m_Is[0] = m_Is[1] = 0.0;
    m_SpacingReported = 0;

    BundleData b;
    int ok = 0;
    if (m_KeySection)
        ok = LayoutOnKeySection(b);
    else if (m_WorkSection)
        ok = LayoutOnWorkSection(b);
    if (!ok) {
        KeepLeastCover();
        return 0;
    }

    const double whole = std::trunc(b.m);
    const bool wholeBars = std::fabs(b.m - whole) < 1e-12;
    m_ReinfList.reserve(static_cast<size_t>(std::max(b.n, 0)));
    for (int i = 0; i < b.n; ++i) {
        auto r = std::make_unique<CReinf>();
        r->SetParent(this);
        r->SetNo(i + 1);
        // A broken bar count alternates: 1.5 bars per bundle lays 2, 1, 2, 1, ...
        r->SetDiameter(b.d);
        r->SetBarsPrBundle(wholeBars ? b.m : (i % 2 == 0 ? whole + 1.0 : whole));
        PlaceBundle(b, i, *r);
        m_ReinfList.push_back(std::move(r));
    }
    if (b.kind == kArea && !m_ReinfList.empty()) {
        m_X1 = m_ReinfList.front()->GetX();
        m_Y1 = m_ReinfList.front()->GetY();
        m_X2 = m_ReinfList.back()->GetX();
        m_Y2 = m_ReinfList.back()->GetY();
    }
    CalculateAs();
    CalculateCoG();
    KeepLeastCover();
    return 1;
}

void CReinfGroup::EmptyReinfList()
{
    while (!m_ReinfList.empty())
        m_ReinfList.pop_back();
    m_LeastCoverKept = 0;
}

int CReinfGroup::IsEmpty() const { return (GetReinfTypeNo() == 0 || m_ReinfList.empty()) ? 1 : 0; }

int CReinfGroup::IsAnyBundleSelected() const
{
    if (m_Selected)
        return 1;
    for (const auto& r : m_ReinfList)
        if (r->GetSelected())
            return 1;
    return 0;
}

// --- the layout steps ---------------------------------------------------------------------------

// A distribution line that has no length or runs backwards; always 0 (fail). With a project the
// message goes to its log, heard at the line that laid the group out, with the group, its section
// and covers (a cover larger than the section is mostly a dimension given in m where DIM takes
// mm); without one, the box.
int CReinfGroup::DistributionLineFails(int onKeySection) const
{
    const char* text = onKeySection ? kKeyDistributionText : kWorkDistributionText;
    CStructure* project = Project();
    const CKeySection* key = m_KeySection;
    if (!project || !(key || m_WorkSection)) {
        vx::MessageBox(text, "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    const int line = key ? key->GetRefLineNo() : m_WorkSection->GetRefLineNo();
    const double station = key ? key->GetStationNo() : m_WorkSection->GetStationNo();
    project->SendMessageA(
        vx::Format("%s\r\nGroup %d of the section at station %.3f of reference line %d: its covers "
                   "(%.1f and %.1f mm from the face, %.1f and %.1f mm from the ends) leave no line to "
                   "lay its bars on. Give covers that fit the section, or the section's dimensions "
                   "in mm (DIM).",
                   text, m_No, station, line, m_Cover1, m_Cover2, m_LatCover1, m_LatCover2),
        2, 1);
    return 0;
}

// The distance from the face (c) and from the ends (lc) to the bundle centres, from the bar
// pattern turned by the group's Rotation. 0 for more than 4 bars per bundle.
int CReinfGroup::EffectiveCovers(BundleData& b) const
{
    const double d = b.d, m = b.m, rho = m_Rotation;
    double square = 0.0, along = 0.0;  // the pattern's reach square to the face and along it
    if (m <= 1.0) {
        square = along = d / 2.0;
    } else if (m <= 2.0) {
        square = (1.0 + std::fabs(std::sin(rho))) * d / 2.0;
        along = (1.0 + std::fabs(std::cos(rho))) * d / 2.0;
    } else if (m <= 3.0) {
        square = (0.7887 + 0.2887 * std::fabs(std::sin(1.5 * rho))) * d;
        along = (0.7887 + 0.2887 * std::fabs(std::sin(1.5 * (rho - 0.5235987755983333)))) * d;
    } else if (m <= 4.0) {
        square = along = (1.0 + 0.20711 * std::fabs(std::sin(rho))) * d;
    } else {
        return 0;
    }
    b.c1 = square + m_Cover1;
    b.c2 = square + m_Cover2;
    b.lc1 = along + m_LatCover1;
    b.lc2 = along + m_LatCover2;
    return 1;
}

// End points by group type; an element face is laid out as a straight face. 0 when an element or
// a point is missing or the group lies on a free line.
int CReinfGroup::FaceEndsOnKeySection(const CSectPoint*& p1, const CSectPoint*& p2) const
{
    const CKeySection* ks = m_KeySection;
    switch (m_Type) {
    case kOnFace:
        p1 = ks->GetSectPointPtr(m_PolyLineNo1, m_PointNo1);
        p2 = ks->GetSectPointPtr(m_PolyLineNo2, m_PointNo2);
        break;
    case kOnCircle:
        break;
    case kOnAreaElem: {
        const CAreaElem* e = ks->GetAreaElemPtr(m_PolyLineNo1);
        if (!e)
            return 0;
        p1 = e->GetFaceSectPointPtr(m_PolyLineNo2, 1);
        p2 = e->GetFaceSectPointPtr(m_PolyLineNo2, 2);
        break;
    }
    case kOnLineElem: {
        const CLineElem* e = ks->GetLineElemPtr(m_PolyLineNo1);
        if (!e)
            return 0;
        p1 = e->GetFaceSectPointPtr(m_PolyLineNo2, 1);
        p2 = e->GetFaceSectPointPtr(m_PolyLineNo2, 2);
        break;
    }
    default:
        return 0;  // a free line belongs to design copies only
    }
    return m_Type == kOnCircle || (p1 && p2) ? 1 : 0;
}

// The bundles of the current type: its kind, the count of bundles or the spacing (an area's
// spacing with its area), the bars per bundle and the diameter; 0 when any is missing.
int CReinfGroup::BundlesOfType(BundleData& b) const
{
    if (!CurrentType())
        return 0;
    b.kind = GetReinfTypeType();
    if (b.kind < kBundles || b.kind > kArea)
        return 0;
    if (b.kind == kBundles) {
        b.n = GetNumberOfBundles();
        if (b.n <= 0)
            return 0;
    } else {
        b.s = GetSpacing();
        if (std::fabs(b.s) <= kTol)
            return 0;
        if (b.kind == kArea && std::fabs(GetReinfArea()) <= kTol)
            return 0;
    }
    b.m = GetNumberOfBarsPrBundle();
    b.d = GetDiameter(1);
    if (std::fabs(b.m) <= kTol || std::fabs(b.d) <= kTol)
        return 0;
    return 1;
}

// The layout on the key section: the face's ends (FaceEndsOnKeySection), the bundles
// (BundlesOfType), the effective covers, then a circle, a straight face or an arc of the outline.
int CReinfGroup::LayoutOnKeySection(BundleData& b)
{
    CKeySection* ks = m_KeySection;
    if (!ks)
        return 0;
    const CSectPoint* p1 = nullptr;
    const CSectPoint* p2 = nullptr;
    if (!FaceEndsOnKeySection(p1, p2) || !BundlesOfType(b))
        return 0;

    // An arc of the outline: a radius point between the two points of one polyline.
    const CSectPoint* radius = nullptr;
    if (m_Type == kOnFace && m_PolyLineNo1 == m_PolyLineNo2) {
        if (const CPolyLine* line = ks->GetPolyLinePtr(m_PolyLineNo1)) {
            int backwards = 0;
            radius = line->GetRadiusPointBetween(m_PointNo1, m_PointNo2, backwards);
            if (radius && backwards)
                std::swap(p1, p2);
        }
    }
    if (!EffectiveCovers(b))
        return 0;
    if (m_Type == kOnCircle)
        return LayoutCircle(b, 1);
    const double a[2] = {p1->GetX(), p1->GetY()}, e[2] = {p2->GetX(), p2->GetY()};
    if (!radius)
        return LayoutStraight(b, a, e, 1);

    // The arc's centre from its chord and signed radius (m).
    const double rad = radius->GetR();
    const double chord = std::hypot(e[0] - a[0], e[1] - a[1]);
    const double psi = std::atan2(e[1] - a[1], e[0] - a[0]);
    if (std::fabs(rad) <= 0.0)
        return 0;
    const double ratio = std::clamp(chord / (2.0 * rad), -1.0, 1.0);
    const double alpha = std::acos(ratio);
    const double centre[2] = {1000.0 * (a[0] + rad * std::cos(psi + alpha)), 1000.0 * (a[1] + rad * std::sin(psi + alpha))};
    const double a1[2] = {1000.0 * a[0], 1000.0 * a[1]}, e1[2] = {1000.0 * e[0], 1000.0 * e[1]};
    // A negative arc runs from the second point to the first.
    if (rad >= 0.0)
        return LayoutArc(b, rad, centre, a1, e1, 1);
    return LayoutArc(b, rad, centre, e1, a1, 1);
}

int CReinfGroup::LayoutOnWorkSection(BundleData& b)
{
    CWorkSection* ws = m_WorkSection;
    if (!ws || ws->GetType() < kFirstParametric || ws->GetType() > kLastParametric)
        return 0;
    b.kind = GetReinfTypeType();
    if (b.kind < kBundles || b.kind > kArea)
        return 0;
    b.m = GetNumberOfBarsPrBundle();
    if (b.kind == kBundles) {
        b.n = GetNumberOfBundles();
        if (b.n <= 0)
            return 1;  // a design copy may carry a group of no bundles
    } else {
        b.s = GetSpacing();
        if (std::fabs(b.s) <= kTol)
            return 0;
        if (b.kind == kArea && std::fabs(GetReinfArea()) <= kTol)
            return 0;
    }
    b.d = GetDiameter(1);
    if (std::fabs(b.m) <= kTol || std::fabs(b.d) <= kTol)
        return 0;

    switch (m_Type) {
    case kFreeLine:
        if (b.m > 4.0)
            return 0;
        return LayoutFreeLine(b);
    case kOnCircle:
        return EffectiveCovers(b) && LayoutCircle(b, 0);
    case kOnFace:
        break;
    default:
        return 0;  // element faces are the key section's alone
    }
    const CSectPoint* p1 = GetPointNo(m_PointNo1);
    const CSectPoint* p2 = GetPointNo(m_PointNo2);
    if (!p1 || !p2 || !EffectiveCovers(b))
        return 0;
    int flag = 0;
    CSectPoint* radius = ws->BowTest(m_PointNo1, m_PointNo2, flag);
    if (!radius || !flag) {
        const double a[2] = {p1->GetX(), p1->GetY()}, e[2] = {p2->GetX(), p2->GetY()};
        return LayoutStraight(b, a, e, 0);
    }
    double rad = 0.0, cx = 0.0, cy = 0.0, x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    ws->CalculateBow(radius, &rad, &cx, &cy, &x1, &y1, &x2, &y2);
    if (std::fabs(rad) <= 0.0)
        return 0;
    // The bow computation gives the ends in the arc's own direction already.
    const double centre[2] = {1000.0 * cx, 1000.0 * cy};
    const double a[2] = {1000.0 * x1, 1000.0 * y1}, e[2] = {1000.0 * x2, 1000.0 * y2};
    return LayoutArc(b, rad, centre, a, e, 0);
}

// A straight face from p1 to p2 (m), the concrete on its left.
int CReinfGroup::LayoutStraight(BundleData& b, const double p1[2], const double p2[2], int onKeySection)
{
    const double L = 1000.0 * std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
    m_FaceLength = L;
    // Lateral covers wider than the face would turn the line backwards and put bundles outside.
    const double along = L - b.lc1 - b.lc2;
    if (along < 0.0)
        return DistributionLineFails(onKeySection);
    const double Ld = std::hypot(along, b.c2 - b.c1);
    if (Ld <= 0.0)
        return DistributionLineFails(onKeySection);

    double r = 0.0;  // the free length
    if (b.kind == kBundles) {
        b.s = b.n >= 2 ? Ld / (b.n - 1) : L;
        m_LayoutSpacing = b.s;
    } else if (b.kind == kBarsAtSpacing) {
        b.n = static_cast<int>(std::trunc(Ld / b.s)) + 1;
        r = Ld - (b.n - 1) * b.s;
    } else {
        b.n = std::max(static_cast<int>(std::trunc(Ld / b.s)), kAreaBundles);
        b.s = Ld / (b.n - 1);
        // The type's area is per metre of width: the group holds it over its distribution length.
        const double total = GetReinfArea() * Ld / 1000.0;
        b.d = 2.0 * std::sqrt(total / (std::trunc(b.n * b.m) * vx::kPi));
    }
    const double psi = std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
    const double reach = std::hypot(b.lc1, b.c1), turn = std::atan2(b.c1, b.lc1);
    b.x0 = 1000.0 * p1[0] + reach * std::cos(psi + turn);
    b.y0 = 1000.0 * p1[1] + reach * std::sin(psi + turn);
    b.phi = psi + std::atan2(b.c2 - b.c1, along);
    const double before = m_LatLocCode == kFreeAtEnd ? 0.0 : (m_LatLocCode == kFreeAtStart ? r : r / 2.0);
    b.x0 += before * std::cos(b.phi);
    b.y0 += before * std::sin(b.phi);
    return 1;
}

// A free line of a design copy from (X1, Y1) to (X2, Y2): the bundle centres lie on it.
int CReinfGroup::LayoutFreeLine(BundleData& b)
{
    if (m_X1 == m_X2 && m_Y1 == m_Y2)
        return 0;
    const double Ld = 1000.0 * std::hypot(m_X2 - m_X1, m_Y2 - m_Y1);
    m_FaceLength = Ld;
    b.phi = std::atan2(m_Y2 - m_Y1, m_X2 - m_X1);
    double r = 0.0;
    if (b.kind == kBundles) {
        b.s = b.n >= 2 ? Ld / (b.n - 1) : 1000.0;
        m_LayoutSpacing = b.s;
        if (b.n == 1) {
            const double x = m_LatLocCode == kFreeAtEnd ? m_X1 : (m_LatLocCode == kFreeAtStart ? m_X2 : (m_X1 + m_X2) / 2.0);
            const double y = m_LatLocCode == kFreeAtEnd ? m_Y1 : (m_LatLocCode == kFreeAtStart ? m_Y2 : (m_Y1 + m_Y2) / 2.0);
            b.x0 = 1000.0 * x;
            b.y0 = 1000.0 * y;
            return 1;
        }
    } else if (b.kind == kBarsAtSpacing) {
        b.n = static_cast<int>(std::trunc(Ld / b.s)) + 1;
        r = Ld - (b.n - 1) * b.s;
    } else {
        b.n = std::max(static_cast<int>(std::trunc(Ld / b.s)), kAreaBundles);
        b.s = Ld / (b.n - 1);
        const double total = GetReinfArea() * Ld / 1000.0;
        b.d = 2.0 * std::sqrt(total / (std::trunc(b.n * b.m) * vx::kPi));
    }
    const double before = m_LatLocCode == kFreeAtEnd ? 0.0 : (m_LatLocCode == kFreeAtStart ? r : r / 2.0);
    b.x0 = 1000.0 * m_X1 + before * std::cos(b.phi);
    b.y0 = 1000.0 * m_Y1 + before * std::sin(b.phi);
    return 1;
}

// A circle about the section origin, on the outer (FaceConnection 1) or the inner face of a tube.
int CReinfGroup::LayoutCircle(BundleData& b, int onKeySection)
{
    double p[CKeySection::kParamCount] = {};
    if (m_KeySection)
        m_KeySection->GetParamArray(p);
    else if (m_WorkSection)
        m_WorkSection->GetParamArray(p);
    else
        return 0;
    const double degrees = m_EndSect > m_StartSect ? m_EndSect - m_StartSect : 360.0 - m_StartSect + m_EndSect;
    const double span = degrees * vx::kDegToRad;
    const bool full = std::fabs(span - vx::kTwoPi) <= kTol;
    b.R = m_FaceConnection == 1 ? p[0] - b.c1 : p[0] - p[1] + b.c1;
    // A cover deeper than the tube leaves no circle to lay the bundles on.
    if (b.R <= 0.0)
        return DistributionLineFails(onKeySection);
    m_FaceLength = b.R * span;

    if (b.kind == kBarsAtSpacing) {
        b.s = GetSpacing() / b.R;
        const int steps = static_cast<int>(std::trunc(span / b.s));
        double f = 0.0;
        if (full) {
            b.n = steps;
            f = span - b.n * b.s;
        } else if (m_SectEdgeCode == 1) {
            b.n = steps + 1;
            f = span - (b.n - 1) * b.s;
        } else if (m_SectEdgeCode == 2) {
            b.n = std::max(steps - 1, 0);
            f = span - (b.n + 1) * b.s;
        } else {
            return 0;
        }
        if (m_LatLocCode == kCentred)
            b.q = f / 2.0;
        else if (m_LatLocCode == kFreeAtEnd)
            b.q = 0.0;
        else if (m_LatLocCode == kFreeAtStart)
            b.q = f;
        else
            return 0;
    } else if (b.kind == kBundles) {
        if (b.n == 1) {
            b.s = span / 2.0;
            if (m_LatLocCode == kCentred)
                b.q = span / 2.0;
            else if (m_LatLocCode == kFreeAtEnd)
                b.q = 0.0;
            else if (m_LatLocCode == kFreeAtStart)
                b.q = span;
            else
                return 0;
        } else {
            b.q = 0.0;
            if (full)
                b.s = span / b.n;
            else if (m_SectEdgeCode == 1)
                b.s = span / (b.n - 1);
            else if (m_SectEdgeCode == 2)
                b.s = span / (b.n + 1);
            else
                return 0;
        }
        m_LayoutSpacing = b.s * b.R;
    } else {
        b.n = 0;  // an area has no circle layout
    }
    b.phi = m_StartSect * vx::kDegToRad;
    b.xc = b.yc = 0.0;
    return 1;
}

// The bundles over the arc's free angle w: a count of bundles (one placed by the lateral location
// code), bars at a spacing (the rest of the angle placed so too) or an area spread over at least
// kAreaBundles bundles; e1 and e2 the covers at the group's own ends.
int CReinfGroup::SpreadOnArc(BundleData& b, double w, double e1, double e2, double& first, int onKeySection)
{
    const bool forwards = std::fabs(b.phi) <= kTol, backwards = std::fabs(b.phi - vx::kPi) <= kTol;
    if (b.kind == kBundles) {
        b.n = GetNumberOfBundles();
        if (b.n <= 0)
            return 0;
        if (b.n == 1) {
            b.dA = b.q = 0.0;
            if (m_LatLocCode == kCentred)
                first += w / 2.0;
            else if (m_LatLocCode == kFreeAtEnd && backwards)
                first += w;
            else if (m_LatLocCode == kFreeAtStart && forwards)
                first += w;
        } else {
            b.dA = w / (b.n - 1);
            b.q = (e1 - e2) / (b.n - 1);
        }
    } else if (b.kind == kBarsAtSpacing) {
        const double sp = GetSpacing();
        if (std::fabs(sp) < kTol)
            return 0;
        if (w <= 0.0)
            return DistributionLineFails(onKeySection);
        b.dA = sp / b.R;
        b.q = (e1 - e2) * b.dA / w;
        b.n = static_cast<int>(std::trunc(w * b.R / sp)) + 1;
        const double f = w - (b.n - 1) * b.dA;
        if (m_LatLocCode == kCentred)
            first += f / 2.0;
        else if (m_LatLocCode == kFreeAtStart)
            first += f;
    } else {
        const double area = GetReinfArea();
        const double sp = GetSpacing();
        if (std::fabs(area) <= kTol || std::fabs(sp) < kTol || std::fabs(b.m) <= kTol)
            return 0;
        const double length = w * b.R;  // the distribution length along the arc
        b.n = std::max(static_cast<int>(std::trunc(length / sp)), kAreaBundles);
        b.dA = w / (b.n - 1);
        b.q = (e1 - e2) / (b.n - 1);
        b.d = 2.0 * std::sqrt(area * length / 1000.0 / (std::trunc(b.n * b.m) * vx::kPi));
    }
    return 1;
}

// An arc from a to e (mm) about centre (mm) with the signed radius rad (m); a and e are already in
// the arc's own direction (a negative arc runs from the group's second point to its first).
int CReinfGroup::LayoutArc(BundleData& b, double rad, const double centre[2], const double a[2], const double e[2],
                           int onKeySection)
{
    b.arc = 1;
    b.xc = centre[0];
    b.yc = centre[1];
    // The covers at the group's own ends, before a negative arc exchanges them.
    const double e1 = b.c1, e2 = b.c2;
    if (rad >= 0.0) {
        b.R = 1000.0 * rad - b.c1;
        b.phi = 0.0;
    } else {
        std::swap(b.c1, b.c2);
        std::swap(b.lc1, b.lc2);
        b.R = -1000.0 * rad + b.c1;
        b.phi = vx::kPi;
    }
    if (b.R <= 0.0)
        return DistributionLineFails(onKeySection);
    const double tA = std::atan2(a[1] - b.yc, a[0] - b.xc);
    const double tB = std::atan2(e[1] - b.yc, e[0] - b.xc);
    // The arc runs counter-clockwise about its centre from a to e (the centre lies on the left of
    // its chord), so its angle is taken in (0, 2 pi] whichever half-planes the ends lie in.
    double span = tB - tA;
    if (span < 0.0)
        span += vx::kTwoPi;
    m_FaceLength = span * b.R;
    double first = b.lc1 / b.R;                 // the angle before the first bundle
    const double w = span - first - b.lc2 / b.R;  // the angle the bundles may fill
    // Lateral covers wider than the arc would leave a negative angle and bundles off the face.
    if (w < 0.0)
        return DistributionLineFails(onKeySection);

    if (!SpreadOnArc(b, w, e1, e2, first, onKeySection))
        return 0;
    b.x0 = b.xc + b.R * std::cos(tA + first);
    b.y0 = b.yc + b.R * std::sin(tA + first);
    b.s = b.dA * b.R;
    m_LayoutSpacing = b.s;
    return 1;
}

// --- placing the bundles ------------------------------------------------------------------------

void CReinfGroup::PlaceBundle(const BundleData& b, int i, CReinf& r) const
{
    r.SetThickness(m_EffThick);
    const double spacing = b.kind == kArea ? GetSpacing() : b.s;
    if (m_Type == kOnCircle) {
        r.SetCover(m_Cover1);
        const int k = m_SectEdgeCode == 1 ? 0 : 1;
        double t = 0.0;
        if (b.kind == kBundles)
            t = b.n == 1 ? b.q : (i + k) * b.s;
        else
            t = b.q + (i + k) * b.s;
        const double at = t + b.phi;
        r.SetRotation(at + (m_FaceConnection == 1 ? vx::kHalfPi : -vx::kHalfPi) + m_Rotation);
        r.SetX((b.xc + b.R * std::cos(at)) / 1000.0);
        r.SetY((b.yc + b.R * std::sin(at)) / 1000.0);
        r.SetSpacing(b.kind == kArea ? GetSpacing() : b.s * b.R);
        double cover = m_Cover1, sp = r.GetSpacing();
        // Angles past a full turn are read on the circle, as the sectors are given.
        double degrees = std::fmod(at / vx::kDegToRad, 360.0);
        if (degrees < 0.0)
            degrees += 360.0;
        if (GetActualCrackParam(degrees, &cover, &sp)) {
            r.SetCover(cover);
            r.SetSpacing(sp);
            r.SetInOuterLayer(0);
        } else {
            r.SetInOuterLayer(1);
        }
        return;
    }
    r.SetSpacing(spacing);
    if (b.arc) {
        const double a0 = std::atan2(b.y0 - b.yc, b.x0 - b.xc);
        auto at = [&](int j, double xy[2]) {
            const double rr = b.R + j * b.q, t = a0 + j * b.dA;
            xy[0] = b.xc + rr * std::cos(t);
            xy[1] = b.yc + rr * std::sin(t);
        };
        double p[2];
        at(i, p);
        r.SetX(p[0] / 1000.0);
        r.SetY(p[1] / 1000.0);
        double dir = 0.0;
        if (b.c1 == b.c2 || b.n < 2) {
            dir = std::atan2(p[1] - b.yc, p[0] - b.xc) + vx::kHalfPi;
        } else {
            double prev[2], next[2];
            if (i == 0) {
                at(1, next);
                dir = std::atan2(next[1] - p[1], next[0] - p[0]);
            } else if (i == b.n - 1) {
                at(i - 1, prev);
                dir = std::atan2(p[1] - prev[1], p[0] - prev[0]);
            } else {
                at(i - 1, prev);
                at(i + 1, next);
                dir = (std::atan2(next[1] - p[1], next[0] - p[0]) + std::atan2(p[1] - prev[1], p[0] - prev[0])) / 2.0;
            }
        }
        r.SetRotation(dir + b.phi + m_Rotation);
    } else {
        r.SetRotation(b.phi + m_Rotation);
        r.SetX((b.x0 + i * b.s * std::cos(b.phi)) / 1000.0);
        r.SetY((b.y0 + i * b.s * std::sin(b.phi)) / 1000.0);
    }
    if (m_Type == kFreeLine)
        r.SetCover(m_Cover1);
    else
        CrackCovers(b, i, r);
}

// The cover a bundle's cracking sees: interpolated along the face (or the arc), then the cover of
// a group lying nearer the same face when there is one.
void CReinfGroup::CrackCovers(const BundleData& b, int i, CReinf& r) const
{
    double cover = 0.0;
    if (b.n <= 1 || b.kind == kArea)
        cover = std::fabs((m_Cover1 + m_Cover2) / 2.0);
    else if (b.arc)
        cover = std::fabs(b.phi == 0.0 ? m_Cover1 - i * b.q : m_Cover2 + i * b.q);
    else
        cover = std::fabs(m_Cover1 + (m_Cover2 - m_Cover1) * i / (b.n - 1));
    double spacing = r.GetSpacing();
    if (GetActualCrackParam(0.0, &cover, &spacing)) {
        r.SetSpacing(spacing);
        r.SetInOuterLayer(0);
    } else {
        r.SetInOuterLayer(1);
    }
    r.SetCover(cover);
}

// --- outer layers -------------------------------------------------------------------------------

void CReinfGroup::KeepLeastCover()
{
    m_LeastCoverKept = 1;
    m_LeastCover = m_LeastCoverSpacing = 0.0;
    bool any = false;
    for (const auto& r : m_ReinfList)
        if (!any || r->GetCover() < m_LeastCover) {
            m_LeastCover = r->GetCover();
            m_LeastCoverSpacing = r->GetSpacing();
            any = true;
        }
}

int CReinfGroup::GetReinfWithLessCover(double* cover, double* spacing) const
{
    if (m_ReinfList.empty())
        return 0;
    if (!m_LeastCoverKept)
        const_cast<CReinfGroup*>(this)->KeepLeastCover();
    *cover = m_LeastCover;
    *spacing = m_LeastCoverSpacing;
    return 1;
}

// Several groups may lie on one face in layers: the cracks of an inner layer are governed by the
// bundle nearest the surface. angle (degrees) places a bundle of a circular group.
int CReinfGroup::GetActualCrackParam(double angle, double* cover, double* spacing) const
{
    const auto* groups = GetReinfGroupList();
    if (m_Type == kFreeLine || !groups)
        return 0;
    int changed = 0;
    for (const auto& g : *groups) {
        if (!g || g.get() == this || g->m_No == m_No)
            continue;
        bool candidate = false;
        if (m_Type == kOnFace && g->m_Type == kOnFace)
            candidate = std::fabs(g->m_PointNo1 - m_PointNo1) < kTol && std::fabs(g->m_PointNo2 - m_PointNo2) < kTol;
        else if (m_Type == kOnCircle && g->m_Type == kOnCircle) {
            const double start = g->m_StartSect, end = g->m_EndSect;
            if (start <= end)
                candidate = start - kSectorMargin <= angle && angle <= end + kSectorMargin;
            else
                candidate = (angle <= 360.0 && angle + kSectorMargin >= start) ||
                            (angle >= 0.0 && angle - kSectorMargin <= end);
        }
        double c = 0.0, s = 0.0;
        if (candidate && g->GetReinfWithLessCover(&c, &s) && c < *cover) {
            *cover = c;
            *spacing = s;
            changed = 1;
        }
    }
    return changed;
}

// --- type stepping ------------------------------------------------------------------------------

namespace {

// The index of the first entry after `from` that names a type of the project; -1 when none.
template <class Group>
int NextNamedEntry(const Group& g, int from)
{
    const auto& array = g.GetReinfTypeArray();
    for (int i = from + 1; i < static_cast<int>(array.size()); ++i)
        if (g.GetReinfTypePtr(array[static_cast<size_t>(i)]))
            return i;
    return -1;
}

}  // namespace

int CReinfGroup::CanStepReinfType() const
{
    if (m_ReinfTypeLock == 1)
        return 0;
    const int at = GetTypeArrayIndex(GetReinfTypeNo());
    return at >= 0 && NextNamedEntry(*this, at) >= 0 ? 1 : 0;
}

int CReinfGroup::StepReinfType()
{
    const int at = GetTypeArrayIndex(GetReinfTypeNo());
    const int next = at >= 0 ? NextNamedEntry(*this, at) : -1;
    if (next < 0)
        return 4;
    SetReinfTypeNo(m_ReinfTypeArray[static_cast<size_t>(next)]);
    ReportTypeChange();
    return 3;
}

void CReinfGroup::SetSelTypeIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(m_ReinfTypeArray.size()) || !m_WorkSection)
        return;
    const int no = m_ReinfTypeArray[static_cast<size_t>(index)];
    if (!GetReinfTypePtr(no) || no == GetReinfTypeNo())
        return;
    ReportTypeChange();
    SetReinfTypeNo(no);
}

void CReinfGroup::ReportTypeChange()
{
    if (!m_WorkSection)
        return;
    auto id = std::make_unique<CId>();
    id->SetNo(4, m_No);
    id->SetCode(CID_REINF_GROUP);
    id->SetAction(BASE_WRITE);
    m_WorkSection->AddChange(std::move(id));
    m_WorkSection->CalcReinfAndPrestArea(1);
}
