// The temporary turned section: the copies of the converted outline and of the groups that the
// design, check and chart calculations look at, measured from the centre and turned by an angle;
// and the small routines on the outline (extremes, polygon area, outer area, nearest face).
//
// Life of the copies, in order:
//   1. MakeConvSectPointList (from Update) rebuilds the converted outline from the points, walked
//      counter-clockwise.
//   2. MakeTempLists appends one copy of each converted point and each group, turned to angle 0,
//      and sums the steel; it is called on empty lists (ClearTempLists runs just before).
//   3. RotateTempSection overwrites every copy's coordinates from its source for a new angle:
//      turns are absolute, never cumulative. UpdateTempLists renews one group's copy and leaves
//      every copy at angle 0.
//   4. ClearTempLists empties the three lists; the converted outline stays.
// The i-th copy belongs to the i-th source object and the i-th bar of a copy to the i-th bar of
// its source; nothing but position links them, so every walk pairs in list order and stops at
// the end of the shorter list.
//
// Nothing here is quadratic: the engine repeats steps 1 to 3 for every force.
#include <algorithm>
#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/SectOutline.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/DrawTypes.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

// The section types whose parameters are in mm; the others keep their own units.
enum SectionType { kRectangle = 11, kCircle = 12, kGeneral = 13 };

// One turn about the centre: a shift to (xg, yg), then the turn by the angle whose cosine and
// sine are c and s.
struct Turn {
    double xg, yg, c, s;
    double X(double x, double y) const { return (x - xg) * c + (y - yg) * s; }
    double Y(double x, double y) const { return -(x - xg) * s + (y - yg) * c; }
};

// Turns the copies of one list of bars or cables from their sources, in step.
template <class Item>
void TurnItems(const std::vector<std::unique_ptr<Item>>& source, std::vector<std::unique_ptr<Item>>& copy,
               const Turn& t)
{
    const size_t n = std::min(source.size(), copy.size());
    for (size_t i = 0; i < n; ++i) {
        const Item& s = *source[i];
        copy[i]->SetX(t.X(s.GetX(), s.GetY()));
        copy[i]->SetY(t.Y(s.GetX(), s.GetY()));
        copy[i]->SetDiameter(s.GetDiameter());
    }
}

// Simpson's rule of x dy along one edge (8 intervals): exactly (xa + xb) / 2 (yb - ya).
double EdgeArea(const vx::CPoint& a, const vx::CPoint& b, double minDy)
{
    static constexpr double w[9] = {1, 4, 2, 4, 2, 4, 2, 4, 1};
    const double dy = (b.y - a.y) / 8.0;
    if (std::fabs(dy) < minDy)
        return 0.0;
    const double dx = (b.x - a.x) / 8.0;
    double sum = 0.0;
    for (int k = 0; k <= 8; ++k)
        sum += w[k] * dy * (a.x + k * dx) / 3.0;
    return sum;
}

}  // namespace

void CWorkSection::MakeConvSectPointList()
{
    m_ConvSectPointList.clear();
    ConvertBows(0, &m_ConvSectPointList);
    // A general outline may be given either way round: the internal forces and the properties are
    // boundary sums that take the concrete on the left, as the key section's do.
    if (m_Type == 13 || m_Type == 14) outline::WalkCounterClockwise(&m_ConvSectPointList);
}

void CWorkSection::MakeTempLists()
{
    m_TempSectPointList.reserve(m_TempSectPointList.size() + m_ConvSectPointList.size());
    for (const auto& p : m_ConvSectPointList)
        m_TempSectPointList.push_back(std::make_unique<CSectPoint>(*p));
    for (const auto& g : m_ReinfGroupList)
        m_TempReinfGroupList.push_back(std::make_unique<CReinfGroup>(*g));
    for (const auto& g : m_PrestGroupList)
        m_TempPrestGroupList.push_back(std::make_unique<CPrestGroup>(*g));
    RotateTempSection(0.0);
    CalcReinfAndPrestArea(0);
    CalculateIs();
}

void CWorkSection::UpdateTempLists(int no)
{
    auto source = std::find_if(m_ReinfGroupList.begin(), m_ReinfGroupList.end(),
                               [no](const auto& g) { return g->GetNo() == no; });
    auto copy = std::find_if(m_TempReinfGroupList.begin(), m_TempReinfGroupList.end(),
                             [no](const auto& g) { return g->GetNo() == no; });
    if (source != m_ReinfGroupList.end() && copy != m_TempReinfGroupList.end())
        *copy = std::make_unique<CReinfGroup>(**source);
    RotateTempSection(0.0);
}

void CWorkSection::ClearTempLists()
{
    m_TempSectPointList.clear();
    m_TempReinfGroupList.clear();
    m_TempPrestGroupList.clear();
}

void CWorkSection::RotateTempSection(double angle)
{
    const Turn t{m_CoG[0], m_CoG[1], std::cos(angle), std::sin(angle)};
    const size_t points = std::min(m_ConvSectPointList.size(), m_TempSectPointList.size());
    for (size_t i = 0; i < points; ++i) {
        const CSectPoint& s = *m_ConvSectPointList[i];
        m_TempSectPointList[i]->SetX(t.X(s.GetX(), s.GetY()));
        m_TempSectPointList[i]->SetY(t.Y(s.GetX(), s.GetY()));
    }
    const size_t groups = std::min(m_ReinfGroupList.size(), m_TempReinfGroupList.size());
    for (size_t i = 0; i < groups; ++i) {
        const auto& source = *m_ReinfGroupList[i]->GetReinfList();
        auto& copy = *m_TempReinfGroupList[i]->GetReinfList();
        if (source.size() != copy.size() && m_Structure)
            m_Structure->SendMessageA(
                vx::Format("Calculation of reinforcement lists for reference line %d at station %.3lf failed!",
                           m_RefLineNo, m_StationNo),
                3, 1);
        TurnItems(source, copy, t);
    }
    const size_t prest = std::min(m_PrestGroupList.size(), m_TempPrestGroupList.size());
    for (size_t i = 0; i < prest; ++i)
        TurnItems(*m_PrestGroupList[i]->GetPrestList(), *m_TempPrestGroupList[i]->GetPrestList(), t);
}

void CWorkSection::TransformMoments(double mx, double my, double angle, double* out1, double* out2)
{
    *out1 = mx * std::cos(angle) + my * std::sin(angle);
    *out2 = -mx * std::sin(angle) + my * std::cos(angle);
}

void CWorkSection::MaxMinYphi(double* min, double* max) const
{
    *min = 1e100;
    *max = -1e100;
    // The strain plane's angle comes with the result record; without one the axis is x.
    const double phi = GetPhi();
    if (m_SectPointList.empty())
        *min = *max = 0.0;
    for (const auto& p : m_ConvSectPointList) {
        const double h = DistancePointToLine(p->GetX(), p->GetY(), m_CoG[0], m_CoG[1], phi);
        *min = std::min(*min, h);
        *max = std::max(*max, h);
    }
}

void CWorkSection::MaxMinXY(double* xmin, double* xmax, double* ymin, double* ymax) const
{
    if (m_ConvSectPointList.empty())
        return;
    *xmin = *xmax = m_ConvSectPointList.front()->GetX();
    *ymin = *ymax = m_ConvSectPointList.front()->GetY();
    for (const auto& p : m_ConvSectPointList) {
        if (p->GetX() < *xmin)
            *xmin = p->GetX();
        else if (p->GetX() > *xmax)
            *xmax = p->GetX();
        if (p->GetY() < *ymin)
            *ymin = p->GetY();
        else if (p->GetY() > *ymax)
            *ymax = p->GetY();
    }
}

void CWorkSection::MaxMinCoord(double r[4]) const
{
    if (m_TempSectPointList.empty())
        return;
    r[0] = r[1] = m_TempSectPointList.front()->GetX();
    r[2] = r[3] = m_TempSectPointList.front()->GetY();
    for (const auto& p : m_TempSectPointList) {
        if (p->GetX() < r[0])
            r[0] = p->GetX();
        else if (p->GetX() > r[1])
            r[1] = p->GetX();
        if (p->GetY() < r[2])
            r[2] = p->GetY();
        else if (p->GetY() > r[3])
            r[3] = p->GetY();
    }
}

void CWorkSection::MaxMinYCoord(double& ymin, double& ymax) const
{
    ymin = 1e100;
    ymax = -1e100;
    for (const auto& p : m_TempSectPointList) {
        ymin = std::min(ymin, p->GetY());
        ymax = std::max(ymax, p->GetY());
    }
}

void CWorkSection::CalcOuterSectionArea()
{
    const bool mm = m_Type == kRectangle || m_Type == kCircle || m_Type == kGeneral;
    const double w = mm ? m_Param[0] / 1000.0 : m_Param[0];
    const double h = mm ? m_Param[1] / 1000.0 : m_Param[1];
    switch (m_Type) {
    case 1:
        m_OuterSectionArea = w;
        break;
    case 2:
        m_OuterSectionArea = vx::kPi * w * w / 4;
        break;
    case kCircle:
        // The first parameter of a circular section is its radius, not a diameter.
        m_OuterSectionArea = vx::kPi * w * w;
        break;
    case 3:
    case 4:
    case 5:
    case kRectangle:
        m_OuterSectionArea = w * h;
        break;
    case kGeneral:
        m_OuterSectionArea = m_Ac;
        break;
    case 20:
    case 21:
        m_OuterSectionArea = 0.0;
        break;
    default:
        break;
    }
}

double CWorkSection::CalcArea(const vx::CPoint* p, int n)
{
    if (!p || n < 3)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i + 1 < n; ++i)
        sum += EdgeArea(p[i], p[i + 1], 0.0001);
    if (p[n - 1] == p[0])
        return sum;
    return sum + EdgeArea(p[n - 1], p[0], 1e-7);
}

int CWorkSection::CalcFaceConnection(double x, double y, double* no1, double* no2, double* dist) const
{
    *dist = 1e20;
    *no1 = *no2 = 0.0;
    const CSectPoint* p1 = GetFirstCoordPoint();
    const CSectPoint* p2 = p1 ? GetNextSectPointInList(p1->GetNo()) : nullptr;
    // A list whose numbers repeat could send the walk round for ever: at most two rounds.
    const size_t limit = 2 * m_SectPointList.size();
    for (size_t pass = 1; p1 && p2 && p1 != p2; ++pass) {
        const bool skip = p1->IsRadius() || p2->IsRadius() || ((p1->GetInside() != 0) != (p2->GetInside() != 0));
        if (!skip) {
            const double ux = p2->GetX() - p1->GetX(), uy = p2->GetY() - p1->GetY();
            const double L = std::hypot(ux, uy);
            const double r1 = std::hypot(x - p1->GetX(), y - p1->GetY());
            const double r2 = std::hypot(x - p2->GetX(), y - p2->GetY());
            // A face of no length, or a point on a face's end, has no angle: it does not qualify.
            if (L > 0.0 && r1 > 0.0 && r2 > 0.0) {
                // Rounding may carry a cosine just past 1 for a point on the face's line.
                const double c1 = std::clamp((ux * (x - p1->GetX()) + uy * (y - p1->GetY())) / (L * r1), -1.0, 1.0);
                const double c2 = std::clamp(-(ux * (x - p2->GetX()) + uy * (y - p2->GetY())) / (L * r2), -1.0, 1.0);
                const double a1 = std::acos(c1), a2 = std::acos(c2);
                if (a1 >= 0.0 && a1 <= vx::kHalfPi && a2 >= 0.0 && a2 <= vx::kHalfPi) {
                    const double d = std::sin(a1) * r1;
                    if (d >= 0.0 && d < *dist) {
                        *dist = d;
                        *no1 = p1->GetNo();
                        *no2 = p2->GetNo();
                    }
                }
            }
        }
        if (pass > limit)
            break;
        p1 = p2;
        p2 = GetNextSectPointInList(p1->GetNo());
    }
    return (*no1 == 0.0 || *no2 == 0.0 || *no1 == *no2) ? 0 : 1;
}
