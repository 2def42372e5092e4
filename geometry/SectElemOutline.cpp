// The members of the area and line elements that walk the points of the key section
// owning them: the point an element refers to and the outline built from those points.
//
// They are defined here, beside the key section, because the key section owns its
// elements: the elements' own files then know the section only by name, and the
// section and its elements do not include each other.
#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"

// Returns a pointer to the section's own point, found again on every call by its polyline number
// and point number. Null for no section or an index outside 0..m_PointCount-1.
CSectPoint* CAreaElem::RefPoint(int index) const
{
    if (!m_KeySection || index < 0 || index >= m_PointCount)
        return nullptr;
    return m_KeySection->GetSectPointPtr(m_PointPLine[index], m_PointNo[index]);
}

// Rebuilds the outline from copies, so later changes to the section's points show only after
// another call. Corners whose point is not found are skipped, and the result is still 1; 0 means
// only that there is no section.
int CAreaElem::CalcPoly()
{
    m_PolyLine.Empty();
    if (!m_KeySection)
        return 0;
    // Its corners and the radius points between them, at most twice as many.
    m_PolyLine.ReservePoints(2 * static_cast<std::size_t>(std::max(m_PointCount, 0)));
    for (int i = 0; i < m_PointCount; ++i) {
        if (const CSectPoint* p = RefPoint(i))
            m_PolyLine.AddTail(std::make_unique<CSectPoint>(*p));
        // A radius point can lie only between two corners of the same polyline; where the polyline
        // number changes, the corners are joined directly.
        if (i + 1 < m_PointCount && m_PointPLine[i] == m_PointPLine[i + 1]) {
            const CPolyLine* pl = m_KeySection->GetPolyLinePtr(m_PointPLine[i]);
            int dir = 0;
            const CSectPoint* r = pl ? pl->GetRadiusPointBetween(m_PointNo[i], m_PointNo[i + 1], dir) : nullptr;
            if (r) {
                auto copy = std::make_unique<CSectPoint>(*r);
                // The copy's radius changes sign when the look-up reports dir 1; the section's own
                // point keeps its sign.
                if (dir == 1)
                    copy->SetR(-copy->GetR());
                m_PolyLine.AddSectPoint(std::move(copy));
            }
        }
    }
    // Must follow the loop: a radius point is added before the corner that ends its arc.
    m_PolyLine.CalcRadPtCoord();
    m_PolyLine.MakeConvSectPointList();
    return 1;
}

// Here the limit is the array size kMaxPoints, not m_PointCount, so the caller keeps to the points
// in use.
CSectPoint* CLineElem::GetSectPointPtrAtIndex(int index) const
{
    if (!m_KeySection || index < 0 || index >= kMaxPoints)
        return nullptr;
    return m_KeySection->GetSectPointPtr(m_PointPLine[index], m_PointNo[index]);
}

CSectPoint* CLineElem::GetSectPointPtr(int polyLineNo, double pointNo) const
{
    return m_KeySection ? m_KeySection->GetSectPointPtr(polyLineNo, pointNo) : nullptr;
}

// Builds the centre line from the section's points, then the area outline from it by shape, and
// places the outline in space if the section has a position. Both polylines are emptied first, so
// a return of 0 leaves no old outline, though the new centre line may already be filled.
int CLineElem::CalcPoly()
{
    m_LinePolyLine.Empty();
    m_AreaPolyLine.Empty();
    if (!m_KeySection || !m_KeySection->GetStructure())
        return 0;
    for (int i = 0; i < m_PointCount; ++i) {
        if (const CSectPoint* p = GetSectPointPtrAtIndex(i))
            m_LinePolyLine.AddSectPoint(std::make_unique<CSectPoint>(*p));
        if (i + 1 < m_PointCount && m_PointPLine[i] == m_PointPLine[i + 1]) {
            const CPolyLine* pl = m_KeySection->GetPolyLinePtr(m_PointPLine[i]);
            int dir = 0;
            const CSectPoint* r = pl ? pl->GetRadiusPointBetween(m_PointNo[i], m_PointNo[i + 1], dir) : nullptr;
            if (r) {
                auto copy = std::make_unique<CSectPoint>(*r);
                if (dir == 1)
                    copy->SetR(-copy->GetR());
                m_LinePolyLine.AddSectPoint(std::move(copy));
            }
        }
    }
    m_LinePolyLine.CalcRadPtCoord();
    m_LinePolyLine.MakeConvSectPointList();

    const CSectPointList& line = *m_LinePolyLine.GetSectPointList();
    // Shape 1 is a strip of thickness t1 at the first point and t2 at the last, straight or with
    // one arc.
    if (m_Shape == 1) {
        const size_t n = line.size();
        if (n < 2)
            return 0;
        const CSectPoint* p1 = line.front().get();
        const CSectPoint* p2 = line.back().get();
        const CSectPoint* pm = (n == 3) ? line[1].get() : nullptr;
        if (p1->IsRadius() || p2->IsRadius() || (pm && !pm->IsRadius()))
            return 0;
        const double t1 = m_Thick[0], t2 = m_Thick[1];
        const double len = std::hypot(p2->GetX() - p1->GetX(), p2->GetY() - p1->GetY());
        const double phi = std::atan2(p2->GetY() - p1->GetY(), p2->GetX() - p1->GetX());
        double phi1 = phi, phi2 = phi, phim = phi;
        if (pm) {
            const double c = std::hypot(pm->GetX() - p1->GetX(), pm->GetY() - p1->GetY());
            // With pm midway on the arc, s is the arc's rise over the chord, and gamma the angle
            // between chord and end tangents. Chord 2 and rise 1 give 2*atan(1) = 90 degrees, a
            // half circle. The fmax keeps rounding from giving a negative root.
            const double s = std::sqrt(std::fmax(0.0, c * c - (len / 2) * (len / 2)));
            const double gamma = 2.0 * std::atan2(s, len / 2);
            // A radius of zero or less bulges to the left of the direction p1 to p2, a positive
            // one to the right.
            if (pm->GetR() <= 0) {
                phi1 = phi + gamma;
                phi2 = phi - gamma;
            } else {
                phi1 = phi - gamma;
                phi2 = phi + gamma;
            }
            phim = (phi1 + phi2) / 2;
        }
        auto temp = [](double x, double y) {
            auto q = std::make_unique<CSectPoint>(x, y);
            q->SetTemporaryFlag(1);
            return q;
        };
        // Points right of the line go to the tail and points left of it to the head, so the list
        // runs round the strip. From (0,0) to (4,0) with thickness 0.2 it reads (4,0.1), (0,0.1),
        // (0,-0.1), (4,-0.1).
        m_AreaPolyLine.AddTail(temp(p1->GetX() + std::sin(phi1) * t1 / 2, p1->GetY() - std::cos(phi1) * t1 / 2));
        m_AreaPolyLine.AddHead(temp(p1->GetX() - std::sin(phi1) * t1 / 2, p1->GetY() + std::cos(phi1) * t1 / 2));
        if (pm) {
            // Half the mean thickness: 0.2 and 0.4 give 0.15.
            const double off = (t1 + t2) / 4;
            auto m1 = temp(pm->GetX() + std::sin(phim) * off, pm->GetY() - std::cos(phim) * off);
            m1->SetR(pm->GetR() + off);
            m_AreaPolyLine.AddTail(std::move(m1));
            auto m2 = temp(pm->GetX() - std::sin(phim) * off, pm->GetY() + std::cos(phim) * off);
            // The left side is passed from p2 back to p1, hence the opposite sign. R = -1 and off
            // = 0.15 give -0.85 on the right and 1.15 on the left.
            m2->SetR(-(pm->GetR() - off));
            m_AreaPolyLine.AddHead(std::move(m2));
        }
        m_AreaPolyLine.AddTail(temp(p2->GetX() + std::sin(phi2) * t2 / 2, p2->GetY() - std::cos(phi2) * t2 / 2));
        m_AreaPolyLine.AddHead(temp(p2->GetX() - std::sin(phi2) * t2 / 2, p2->GetY() + std::cos(phi2) * t2 / 2));
        m_AreaPolyLine.CalcRadPtCoord();
    } else if (m_Shape == 2) {
        for (const auto& p : line)
            m_AreaPolyLine.AddTail(std::make_unique<CSectPoint>(*p));
        m_AreaPolyLine.CalcRadPtCoord();
    }
    m_AreaPolyLine.MakeConvSectPointList();

    double origin[3], dir1[3], dir2[3];
    int placed = 0;
    if (!m_KeySection->GetStationFrame(origin, dir1, dir2, &placed))
        return 0;
    // Without a position the outline stays in section coordinates and the call still succeeds.
    if (placed) {
        double t[3][3];
        if (!CPolyLine::MakeTransMatrix(origin, dir2, dir1, t))
            return 0;
        m_AreaPolyLine.CalcGlobCoord(origin, t, m_KeySection->GetDeltaX(), m_KeySection->GetDeltaY());
    }
    return 1;
}
