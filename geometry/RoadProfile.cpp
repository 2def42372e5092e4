// Road profiles.
//
// The values of one side, by index: 0 offset to point 0.1 (points 0.1..0.3 are left out when it is
// zero), 1 and 2 width and cross-fall of the first part (0.2), 3 width of the second part (0.3),
// 4 lane count (whole part), 5 lane width, 6 cross-fall of the second part and the lanes (1.1, 1.2,
// ...), 7 and 8 width and cross-fall of the next part (2.1), 9..14 three optional (horizontal,
// vertical) offsets (2.2, 2.3, 2.4), 15 and 16 the last offset (3.1, always present), 17 and 18 the
// width and cross-fall of the last part (3.2, left out when the width is zero), 19 unused.
// On the left side horizontal quantities point to negative X and cross-falls raise the surface.
#include "geometry/RoadProfile.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kZero = 1e-5;

// Cross-fall of a part of width w whose height changes by dy towards the outside (right side).
double FallOf(double dy, double w)
{
    return w != 0.0 ? -dy / w : 0.0;
}

}  // namespace

CRoadProfile::CRoadProfile()
{
    InitPoly();
}

CRoadProfile::CRoadProfile(int refLineNo, double station) : m_refLineNo(refLineNo), m_stationNo(station)
{
    InitPoly();
}

CRoadProfile::CRoadProfile(const CRoadProfile& o)
    : m_refLineNo(o.m_refLineNo), m_stationNo(o.m_stationNo), m_profilePoly(o.m_profilePoly)
{
    std::copy(o.m_profLeft, o.m_profLeft + kValueCount, m_profLeft);
    std::copy(o.m_profRight, o.m_profRight + kValueCount, m_profRight);
}

CRoadProfile& CRoadProfile::operator=(const CRoadProfile& o)
{
    if (this == &o)
        return *this;
    m_refLineNo = o.m_refLineNo;
    m_stationNo = o.m_stationNo;
    std::copy(o.m_profLeft, o.m_profLeft + kValueCount, m_profLeft);
    std::copy(o.m_profRight, o.m_profRight + kValueCount, m_profRight);
    m_profilePoly = o.m_profilePoly;
    return *this;
}

void CRoadProfile::InitPoly()
{
    m_profilePoly.SetNo(0);
    m_profilePoly.SetClosed(0);
    m_profilePoly.SetColor(9);
}

void CRoadProfile::SetProfLeft(const double values[kValueCount])
{
    if (values)
        std::copy(values, values + kValueCount, m_profLeft);
}

void CRoadProfile::SetProfRight(const double values[kValueCount])
{
    if (values)
        std::copy(values, values + kValueCount, m_profRight);
}

void CRoadProfile::GetProfLeft(double values[kValueCount]) const
{
    if (values)
        std::copy(m_profLeft, m_profLeft + kValueCount, values);
}

void CRoadProfile::GetProfRight(double values[kValueCount]) const
{
    if (values)
        std::copy(m_profRight, m_profRight + kValueCount, values);
}

CSectPoint* CRoadProfile::GetRoadPoint(double no) const
{
    return m_profilePoly.GetSectPointNo(no);
}

void CRoadProfile::Empty()
{
    m_profilePoly.Empty();
}

// One side: right appends its points, left puts each at the head, so that the list runs from the
// outermost left point through 0.0 to the outermost right point.
void CRoadProfile::GenerateSide(int right)
{
    const double* v = right ? m_profRight : m_profLeft;
    double sx = right ? 1.0 : -1.0;   // direction of horizontal quantities
    double sf = right ? -1.0 : 1.0;   // effect of a cross-fall on the height
    double y = 0.0, z = 0.0;
    auto add = [&](double no, double py, double pz) {
        y = py;
        z = pz;
        auto p = std::make_unique<CSectPoint>(sx * no, 0, sx * py, pz);
        if (right)
            m_profilePoly.AddTail(std::move(p));
        else
            m_profilePoly.AddHead(std::move(p));
    };
    if (std::fabs(v[0]) > kZero) {
        add(0.1, v[0], 0.0);
        add(0.2, y + v[1], z + sf * v[2] * v[1]);
        add(0.3, y + v[3], z + sf * v[6] * v[3]);
    }
    // A lane count is a small whole number; beyond nine lanes the numbering would run into 2.1.
    int lanes = static_cast<int>(std::clamp(std::trunc(v[4]), 0.0, static_cast<double>(kMaxLanes)));
    double y0 = y, z0 = z;
    for (int i = 1; i <= lanes; ++i)
        add(1.0 + 0.1 * i, y0 + i * v[5], z0 + sf * i * v[5] * v[6]);
    add(2.1, y + v[7], z + sf * v[8] * v[7]);
    static const int kOffsetPairs[3] = {9, 11, 13};
    for (int k = 0; k < 3; ++k) {
        int j = kOffsetPairs[k];
        if (std::fabs(v[j]) > kZero || std::fabs(v[j + 1]) > kZero)
            add(2.2 + 0.1 * k, y + v[j], z + v[j + 1]);
    }
    add(3.1, y + v[15], z + v[16]);
    if (std::fabs(v[17]) > kZero)
        add(3.2, y + v[17], z + sf * v[18] * v[17]);
}

int CRoadProfile::GenerateRoadPoints()
{
    m_profilePoly.Empty();
    m_profilePoly.AddTail(std::make_unique<CSectPoint>(0.0, 0, 0.0, 0.0));
    GenerateSide(1);
    GenerateSide(0);
    m_profilePoly.MakeConvSectPointList();
    return 1;
}

int CRoadProfile::CalcProfValuesFromRoadPoints(const CSectPointList* points)
{
    m_profilePoly.Empty();
    std::fill(m_profLeft, m_profLeft + kValueCount, 0.0);
    std::fill(m_profRight, m_profRight + kValueCount, 0.0);
    if (points)
        for (const auto& p : *points)
            if (p)
                m_profilePoly.AddTail(std::make_unique<CSectPoint>(*p));

    for (int right = 1; right >= 0; --right) {
        double* v = right ? m_profRight : m_profLeft;
        double sx = right ? 1.0 : -1.0;
        double px = 0.0, py = 0.0;
        // Horizontal step (measured outwards) and height step to the point of that number, moving
        // the previous position there; false when the point is missing.
        auto step = [&](double no, double* dh, double* dv) {
            const CSectPoint* p = m_profilePoly.GetSectPointNo(sx * no);
            if (!p)
                return false;
            *dh = sx * (p->GetX() - px);
            *dv = p->GetY() - py;
            px = p->GetX();
            py = p->GetY();
            return true;
        };
        double dh = 0.0, dv = 0.0;
        // Cross-falls read back with the side's sign: the right side falls with +c, the left rises.
        auto fall = [&](double h, double vert) { return right ? FallOf(vert, h) : -FallOf(vert, h); };
        if (step(0.1, &dh, &dv))
            v[0] = dh;
        if (step(0.2, &dh, &dv)) {
            v[1] = dh;
            v[2] = fall(dh, dv);
        }
        if (step(0.3, &dh, &dv)) {
            v[3] = dh;
            v[6] = fall(dh, dv);
        }
        int lanes = 0;
        for (int i = 1; i <= 19; ++i) {
            if (!m_profilePoly.GetSectPointNo(sx * (1.0 + 0.1 * i))) {
                lanes = i - 1;
                break;
            }
        }
        v[4] = lanes;
        if (lanes > 0 && step(1.0 + 0.1 * lanes, &dh, &dv)) {
            v[5] = dh / lanes;
            v[6] = fall(dh, dv);
        }
        if (step(2.1, &dh, &dv)) {
            v[7] = dh;
            v[8] = fall(dh, dv);
        }
        static const double kOffsetPoints[4] = {2.2, 2.3, 2.4, 3.1};
        for (int k = 0; k < 4; ++k) {
            if (step(kOffsetPoints[k], &dh, &dv)) {
                v[9 + 2 * k] = dh;
                v[10 + 2 * k] = dv;
            }
        }
        if (step(3.2, &dh, &dv)) {
            v[17] = dh;
            v[18] = fall(dh, dv);
        }
    }
    return GenerateRoadPoints();
}

void CRoadProfile::AddRoadPoint(double no, double x, double y)
{
    auto insert = [no, x, y](CSectPointList* list) {
        auto it = std::find_if(list->begin(), list->end(),
                               [no](const std::unique_ptr<CSectPoint>& p) { return p && p->GetNo() > no; });
        list->insert(it, std::make_unique<CSectPoint>(no, 0, x, y));
    };
    insert(m_profilePoly.GetSectPointList());
    insert(m_profilePoly.GetConvSectPointList());
}

int CRoadProfile::CalcGlobCoord(double origin[3], double direction[3], double normal[3])
{
    double t[3][3] = {};
    if (!origin || !direction || !normal || !CPolyLine::MakeTransMatrix(origin, normal, direction, t))
        return 0;
    m_profilePoly.CalcGlobCoord(origin, t, 0.0, 0.0);
    return 1;
}

int CRoadProfile::CalcProfileAt(double station, const CRoadProfile* a, const CRoadProfile* b)
{
    Empty();
    m_stationNo = station;
    if (b && !a) {
        *this = *b;
        return 1;
    }
    if (a && !b) {
        *this = *a;
        return 1;
    }
    if (!a)
        return 1;
    double span = b->m_stationNo - a->m_stationNo;
    double t = span != 0.0 ? (station - a->m_stationNo) / span : 0.0;
    for (int i = 0; i < kValueCount; ++i) {
        m_profLeft[i] = a->m_profLeft[i] + (b->m_profLeft[i] - a->m_profLeft[i]) * t;
        m_profRight[i] = a->m_profRight[i] + (b->m_profRight[i] - a->m_profRight[i]) * t;
    }
    return GenerateRoadPoints();
}
