// Update of a stirrup: from its point definitions to the bar as bent, on the section it is
// attached to (the key section when set, else the work section). The steps, in order, each
// ending the update with 0 when it fails:
//
// 1. UpdateReinfPointList: one path point per definition; a radius definition makes a radius
//    point, any other is placed relative to its outline point P and P's neighbours along the
//    outer surface. A definition whose outline point or neighbour is missing is left out with a
//    warning (a file may hold one after the point was deleted).
// 2. CalcReinfPointCoordinates: every plain point placed, every radius point given the angle of
//    its arc between its neighbours. A point that cannot be placed fails the update: a point left
//    at the origin would pass for a bar through it.
// 3. AddBendReinfPoints: each sharp corner replaced by a bend of the bend radius (start S, radius
//    point, end E). The bends on one straight piece must fit on it: a corner where the path turns
//    back, or bends whose tangents overlap, would make the bar double back.
// 4. AddEndReinfPoints: the ends finished as a marker stub or an anchorage hook.
// 5. CalculateLength (design/ShearReinf.cpp).
//
// Every failure of steps 1 to 4 is logged to the project with the stirrup and the outline point.
#include <cmath>
#include <memory>

#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

// Turns below this (rad), or this close to a full turn, keep the corner sharp.
constexpr double kStraightTurn = 0.1;

// Length of a marker stub [m].
constexpr double kMarkerLength = 0.05;

// A hook's stored radius is larger than its placing radius by this factor on D/2.
constexpr double kHookRadiusFactor = 1.001;

// Hooks bent less than pi/2 / 1.005 (about 89.55 degrees) get the longer tail.
constexpr double kShortHookAngle = 1.5629814196965177;

// Tails in bar diameters, less half the hook's bend diameter.
constexpr double kShortHookTail = 9.5;
constexpr double kLongHookTail = 7.5;

// A turn whose sine is below this is a half turn: the bar runs back the way it came.
constexpr double kHalfTurnSin = 1e-12;

// Bends may fill a straight piece up to this much more than its length [m].
constexpr double kFitTol = 1e-9;

// Message kinds of the project's log.
constexpr int kWarning = 2;
constexpr int kError = 3;

double DirTo(const CReinfPoint& from, const CReinfPoint& to) {
    return std::atan2(to.GetY() - from.GetY(), to.GetX() - from.GetX());
}

std::unique_ptr<CReinfPoint> PlainAt(double x, double y) { return std::make_unique<CReinfPoint>(0, x, y); }

std::unique_ptr<CReinfPoint> RadiusPoint(double r, double theta) {
    auto p = std::make_unique<CReinfPoint>(r);
    p->SetTheta(theta);
    return p;
}

// The outline point a path point names, for messages.
std::string PointName(const CReinfPoint& p) { return vx::Format("%d", p.GetRefPoint1()); }

}  // namespace

void CShearReinf::Log(const std::string& what, int kind) const {
    CStructure* s = Project();
    if (!s) return;
    int line = 0;
    double station = 0.0;
    if (m_KeySection)
        line = m_KeySection->GetRefLineNo(), station = m_KeySection->GetStationNo();
    else if (m_WorkSection)
        line = m_WorkSection->GetRefLineNo(), station = m_WorkSection->GetStationNo();
    s->SendMessageA(vx::Format("Shear reinforcement %d \"%s\" of the section at reference line %d, station %.3lf: %s",
                               m_No, m_Name.c_str(), line, station, what.c_str()),
                    kind, 0);
}

int CShearReinf::Update() {
    if (!UpdateReinfPointList()) return 0;
    if (!UpdateDrawPointList()) return 0;
    return CalculateProperties();
}

int CShearReinf::UpdateReinfPointList() {
    if (!m_KeySection && !m_WorkSection) return 0;
    m_ReinfPointList.clear();
    for (const Definition& d : m_Definitions) {
        auto p = std::make_unique<CReinfPoint>();
        if (static_cast<int>(d[1]) == kRadiusDefinition) {
            p->SetR(d[2]);
            m_ReinfPointList.push_back(std::move(p));
            continue;
        }
        p->SetType(static_cast<int>(d[1]));
        p->SetRefPoint1(static_cast<int>(d[0]));
        p->SetDeltaX(d[2]);
        p->SetDeltaY(d[3]);
        CSectPoint *at = nullptr, *next = nullptr, *prev = nullptr;
        if (m_KeySection) {
            p->SetPoly1(1);
            if (m_KeySection->GetPolyLinePtr(1)) {
                at = m_KeySection->GetSectPointPtr(d[0]);
                next = at ? m_KeySection->GetNextSurfaceSectPoint(at) : nullptr;
                prev = at ? m_KeySection->GetPrevSurfaceSectPoint(at) : nullptr;
            }
        } else {
            at = m_WorkSection->GetPointNo(d[0]);
            next = at ? m_WorkSection->GetNextSurfaceSectPoint(at) : nullptr;
            prev = at ? m_WorkSection->GetPrevSurfaceSectPoint(at) : nullptr;
        }
        if (!at || !next || !prev) {
            Log(vx::Format("section point %s or a neighbour of it does not exist; the stirrup point is left out.",
                           PointName(*p).c_str()),
                kWarning);
            continue;
        }
        p->SetRefPoint1Ptr(at);
        p->SetRefPoint2Ptr(next);
        p->SetRefPoint3Ptr(at);
        p->SetRefPoint4Ptr(prev);
        m_ReinfPointList.push_back(std::move(p));
    }
    return CalcReinfPointCoordinates();
}

int CShearReinf::CalcReinfPointCoordinates() {
    if ((!m_KeySection && !m_WorkSection) || m_ReinfPointList.empty()) return 0;
    const double diameter = GetDiameter();
    auto place = [&](CReinfPoint& p) {
        const int r = m_KeySection ? p.CalcCoord(m_KeySection, diameter) : p.CalcCoordinates(m_WorkSection, diameter);
        switch (r) {
        case CReinfPoint::kPlaced: return true;
        case CReinfPoint::kArcNotFound:
            Log(vx::Format("the arc next to section point %s is not found; the stirrup is not placed!",
                           PointName(p).c_str()),
                kError);
            return false;
        case CReinfPoint::kParallelFaces:
            Log(vx::Format("the faces at section point %s run in the same direction; the corner cannot be placed!",
                           PointName(p).c_str()),
                kError);
            return false;
        default:
            Log(vx::Format("the stirrup point at section point %s cannot be placed!", PointName(p).c_str()), kError);
            return false;
        }
    };
    const size_t n = m_ReinfPointList.size();
    for (size_t i = 0; i < n; ++i) {
        CReinfPoint& p = *m_ReinfPointList[i];
        if (!p.IsRadius()) {
            if (!place(p)) return 0;
            continue;
        }
        CReinfPoint* before = i > 0 ? m_ReinfPointList[i - 1].get() : nullptr;
        CReinfPoint* after = i + 1 < n ? m_ReinfPointList[i + 1].get() : nullptr;
        if (!before || !after || before->IsRadius() || after->IsRadius()) {
            Log("a radius point needs a placed point on either side!", kError);
            return 0;
        }
        if (!place(*after)) return 0;
        double r = 0, cx = 0, cy = 0, sx = 0, sy = 0, ex = 0, ey = 0;
        const int arc = m_KeySection ? m_KeySection->CalculateBow(&p, before, after, r, cx, cy, sx, sy, ex, ey)
                                     : m_WorkSection->CalculateBow(&p, before, after, &r, &cx, &cy, &sx, &sy, &ex, &ey);
        if (arc == 6) {
            Log(vx::Format("the radius %.3lf m between section points %s and %s cannot span them!", p.GetR(),
                           PointName(*before).c_str(), PointName(*after).c_str()),
                kError);
            return 0;
        }
        double theta = std::fabs(std::atan2(ey - cy, ex - cx) - std::atan2(sy - cy, sx - cx));
        if (theta > vx::kPi) theta = vx::kTwoPi - theta;
        p.SetTheta(theta);
    }
    return 1;
}

int CShearReinf::UpdateDrawPointList() {
    if (!AddBendReinfPoints()) return 0;
    return AddEndReinfPoints();
}

namespace {

// The bends at both ends of a straight piece must fit on it: "" when every piece holds its bends
// (`tangent` the tangent length of the bend at each path point), else what does not fit.
std::string BendsNotFitting(const CShearReinf::PointList& path, const std::vector<double>& tangent) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const CReinfPoint& p = *path[i];
        const CReinfPoint& q = *path[i + 1];
        if (p.IsRadius() || q.IsRadius()) continue;
        if (tangent[i] + tangent[i + 1] > p.DistanceTo(&q) + kFitTol)
            return vx::Format("the bends at section points %s and %s do not fit on the %.3lf m between them; the "
                              "stirrup is not placed!",
                              PointName(p).c_str(), PointName(q).c_str(), p.DistanceTo(&q));
    }
    return "";
}

}  // namespace

// The draw points of the path: each corner between straight pieces (or arcs) bent with the bend
// radius, its two tangent points and the radius point between them; then BendsNotFitting.
int CShearReinf::AddBendReinfPoints() {
    if (!m_KeySection && !m_WorkSection) return 0;
    const PointList& path = m_ReinfPointList;
    if (path.empty()) return 1;
    m_DrawPointList.clear();
    const size_t n = path.size();
    if (path.front()->IsRadius() && path.back()->IsRadius()) {
        Log("the path begins and ends with a radius point!", kError);
        return 0;
    }
    // The arc of path[i] (a radius point) from path[from] to path[to]: its centre and radius.
    auto arcOf = [&](size_t i, size_t from, size_t to, double& r, double& cx, double& cy) {
        double sx, sy, ex, ey;
        CReinfPoint* q = path[i].get();
        return (m_KeySection
                    ? m_KeySection->CalculateBow(q, path[from].get(), path[to].get(), r, cx, cy, sx, sy, ex, ey)
                    : m_WorkSection->CalculateBow(q, path[from].get(), path[to].get(), &r, &cx, &cy, &sx, &sy, &ex,
                                                  &ey)) == 3;
    };
    // Tangent length of the bend at each path point (0 where the bar runs on sharp or straight).
    std::vector<double> tangent(n, 0.0);
    m_DrawPointList.push_back(std::make_unique<CReinfPoint>(*path.front()));
    for (size_t i = 1; i < n; ++i) {
        const CReinfPoint& b = *path[i];
        if (i + 1 == n || b.IsRadius()) {
            m_DrawPointList.push_back(std::make_unique<CReinfPoint>(b));
            continue;
        }
        const CReinfPoint& a = *path[i - 1];
        const CReinfPoint& c = *path[i + 1];
        double theta1 = DirTo(a, b);
        if (a.IsRadius()) {
            double r, cx, cy;
            if (i < 2 || !arcOf(i - 1, i - 2, i, r, cx, cy)) return 0;
            theta1 = std::atan2(cy - b.GetY(), cx - b.GetX()) + (r >= 0 ? -vx::kHalfPi : vx::kHalfPi);
        }
        double theta2 = DirTo(b, c);
        if (c.IsRadius()) {
            double r, cx, cy;
            if (i + 2 >= n || !arcOf(i + 1, i, i + 2, r, cx, cy)) {
                Log(vx::Format("the radius after section point %s cannot span its neighbours!", PointName(b).c_str()),
                    kError);
                return 0;
            }
            theta2 = std::atan2(cy - b.GetY(), cx - b.GetX()) + (r >= 0 ? -vx::kHalfPi : vx::kHalfPi);
        }
        const double delta = theta2 - theta1;
        if (std::fabs(delta) < kStraightTurn || std::fabs(std::fabs(delta) - vx::kTwoPi) < kStraightTurn) {
            m_DrawPointList.push_back(std::make_unique<CReinfPoint>(b));
            continue;
        }
        double rb = GetBendRadius();
        // A turn to the right bends with a negative radius.
        if ((theta1 - vx::kPi <= theta2 && theta2 < theta1) ||
            (theta1 + vx::kPi <= theta2 && theta2 < theta1 + vx::kTwoPi))
            rb = -rb;
        // A half turn has no bend: its tangent length is unbounded.
        const double t =
            std::fabs(std::sin(delta)) < kHalfTurnSin ? -1.0 : rb * (1.0 - std::cos(delta)) / std::sin(delta);
        if (!(t >= 0.0) || !std::isfinite(t)) {
            Log(vx::Format("the bar turns back on itself at section point %s; the stirrup is not placed!",
                           PointName(b).c_str()),
                kError);
            return 0;
        }
        tangent[i] = t;
        m_DrawPointList.push_back(PlainAt(b.GetX() - t * std::cos(theta1), b.GetY() - t * std::sin(theta1)));
        const double turn = std::fabs(delta);
        m_DrawPointList.push_back(RadiusPoint(rb, turn > vx::kPi ? vx::kTwoPi - turn : turn));
        m_DrawPointList.push_back(PlainAt(b.GetX() + t * std::cos(theta2), b.GetY() + t * std::sin(theta2)));
    }
    if (const std::string why = BendsNotFitting(path, tangent); !why.empty()) {
        Log(why, kError);
        return 0;
    }
    return 1;
}

namespace {

// One end of a stirrup as the bar finishes it: its kind (a marker or a hook), the way a hook turns,
// its angle (rad, signed as the end wants it), and the sizes of the bend (m): the offset of the
// bend's centre line from the bar's, the hook's radius, the bar's diameter and the bend's diameter.
struct EndShape {
    int kind;
    bool reverse;
    double angle;
    double o, hookR, d, bendD;
    // The straight tail beyond a hook: short below kShortHookAngle, long above it.
    double Tail() const { return (std::fabs(angle) < kShortHookAngle ? kShortHookTail : kLongHookTail) * d - bendD / 2.0; }
};

// (x, y) moved `len` along direction `angle`.
void Advance(double angle, double len, double& x, double& y) {
    x += len * std::cos(angle);
    y += len * std::sin(angle);
}

// End 1, at the front of the draw list: a marker before the first point, or a hook (the first
// point moved back by the offset, the hook's radius point, its end and its tail). `centre` gives
// the centre of a radius point's arc. False when the ends cannot be placed.
template <class Centre> bool PlaceFrontEnd(CShearReinf::PointList& draw, const EndShape& e, Centre centre) {
    CReinfPoint* p0 = draw[0].get();
    CReinfPoint* p1 = draw[1].get();
    CReinfPoint* p2 = draw.size() > 2 ? draw[2].get() : nullptr;
    if (p0->IsRadius()) return false;
    double theta = DirTo(*p1, *p0);
    if (p1->IsRadius()) {
        double r, cx, cy;
        if (!centre(p1, p0, p2, r, cx, cy)) return false;
        theta = std::atan2(cy - p0->GetY(), cx - p0->GetX()) + (r >= 0 ? vx::kHalfPi : -vx::kHalfPi);
    }
    if (e.kind == CShearReinf::kEndMarker) {
        double x = p0->GetX(), y = p0->GetY();
        Advance(theta + e.angle, kMarkerLength, x, y);
        draw.insert(draw.begin(), PlainAt(x, y));
    } else if (e.kind == CShearReinf::kEndHook) {
        double x0 = p0->GetX(), y0 = p0->GetY();
        Advance(theta, -e.o, x0, y0);
        p0->SetX(x0), p0->SetY(y0);
        double cx = x0, cy = y0;
        Advance(theta + (e.reverse ? vx::kHalfPi : -vx::kHalfPi), e.o, cx, cy);
        double hx = cx, hy = cy;
        Advance(theta + e.angle + (e.reverse ? -vx::kHalfPi : vx::kHalfPi), e.o, hx, hy);
        double tx = hx, ty = hy;
        Advance(theta + e.angle, e.Tail(), tx, ty);
        draw.insert(draw.begin(), RadiusPoint(e.reverse ? -e.hookR : e.hookR, e.angle));
        draw.insert(draw.begin(), PlainAt(hx, hy));
        draw.insert(draw.begin(), PlainAt(tx, ty));
    }
    return true;
}

// End 2, at the back of the draw list, as PlaceFrontEnd places end 1 with the turns mirrored.
template <class Centre> bool PlaceBackEnd(CShearReinf::PointList& draw, const EndShape& e, Centre centre) {
    const size_t last = draw.size() - 1;
    CReinfPoint* p0 = draw[last].get();
    CReinfPoint* p1 = draw[last - 1].get();
    CReinfPoint* p2 = last >= 2 ? draw[last - 2].get() : nullptr;
    if (p0->IsRadius()) return false;
    double theta = DirTo(*p1, *p0);
    if (p1->IsRadius()) {
        double r, cx, cy;
        if (!centre(p1, p2, p0, r, cx, cy)) return false;
        theta = std::atan2(cy - p0->GetY(), cx - p0->GetX()) + (r >= 0 ? -vx::kHalfPi : vx::kHalfPi);
    }
    if (e.kind == CShearReinf::kEndMarker) {
        double x = p0->GetX(), y = p0->GetY();
        Advance(theta + e.angle, kMarkerLength, x, y);
        draw.push_back(PlainAt(x, y));
    } else if (e.kind == CShearReinf::kEndHook) {
        double x0 = p0->GetX(), y0 = p0->GetY();
        Advance(theta, -e.o, x0, y0);
        p0->SetX(x0), p0->SetY(y0);
        double cx = x0, cy = y0;
        Advance(theta + (e.reverse ? -vx::kHalfPi : vx::kHalfPi), e.o, cx, cy);
        double hx = cx, hy = cy;
        Advance(theta + e.angle + (e.reverse ? vx::kHalfPi : -vx::kHalfPi), e.o, hx, hy);
        double tx = hx, ty = hy;
        Advance(theta + e.angle, e.Tail(), tx, ty);
        draw.push_back(RadiusPoint(e.reverse ? -e.hookR : e.hookR, e.angle));
        draw.push_back(PlainAt(hx, hy));
        draw.push_back(PlainAt(tx, ty));
    }
    return true;
}

}  // namespace

// The two ends' shapes from the stirrup's settings (end 2 as end 1, mirrored, when it is set so),
// then end 1 (PlaceFrontEnd) and end 2 (PlaceBackEnd).
int CShearReinf::AddEndReinfPoints() {
    if (!m_KeySection && !m_WorkSection) return 0;
    PointList& draw = m_DrawPointList;
    if (draw.size() < 2) return 1;
    const double d = GetDiameter() / 1000.0;
    const double bendD = m_EndBendDiam != 0 ? m_EndBendDiam / 1000.0 : 2.0 * GetDefaultBendRadius();
    const double o = bendD / 2.0 + d / 2.0;
    const double hookR = kHookRadiusFactor * bendD / 2.0 + d / 2.0;
    const int kind1 = m_End1Type;
    const bool reverse1 = m_End1Dir != 0;
    const double a1 = (reverse1 ? 1.0 : -1.0) * m_End1Angle * vx::kDegToRad;
    int kind2 = m_End2Type;
    bool reverse2 = m_End2Dir != 0;
    double a2 = (reverse2 ? -1.0 : 1.0) * m_End2Angle * vx::kDegToRad;
    if (m_End2EqEnd1) kind2 = kind1, reverse2 = reverse1, a2 = -a1;
    // Centre of the arc of radius point q from `from` to `to`; false when it cannot exist.
    auto centre = [&](CReinfPoint* q, CReinfPoint* from, CReinfPoint* to, double& r, double& cx, double& cy) {
        double sx, sy, ex, ey;
        if (!from || !to) return false;
        return (m_KeySection ? m_KeySection->CalculateBow(q, from, to, r, cx, cy, sx, sy, ex, ey)
                             : m_WorkSection->CalculateBow(q, from, to, &r, &cx, &cy, &sx, &sy, &ex, &ey)) == 3;
    };
    if (!PlaceFrontEnd(draw, EndShape{kind1, reverse1, a1, o, hookR, d, bendD}, centre)) return 0;
    if (!PlaceBackEnd(draw, EndShape{kind2, reverse2, a2, o, hookR, d, bendD}, centre)) return 0;
    return 1;
}
