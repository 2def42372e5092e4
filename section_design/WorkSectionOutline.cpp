// CWorkSection: points by number, walks along the outline and its bows. The walks and the
// bow geometry are those of the key section (geometry/SectOutline.h): one rule for both.
#include <cmath>

#include "design/ReinfPoint.h"
#include "geometry/SectOutline.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

const outline::PointIndex* CWorkSection::PointIndex(const CSectPoint* walkFrom) const
{
    // A walk goes on from the point its previous step returned: only then are the points taken to
    // stand where they stood. Any other step checks them first.
    const bool check = walkFrom && walkFrom != m_LastStep;
    // Fits is asked on every call, the check of the points themselves only for a step that does
    // not continue the last one. Look-ups by number pass no point, so for them Fits alone decides.
    // The index stays owned by the section, and the returned pointer lasts until the next rebuild.
    if (!m_PointIndex || !m_PointIndex->Fits(m_SectPointList) || (check && !m_PointIndex->PointsFit())) {
        m_PointIndex = std::make_unique<outline::PointIndex>(m_SectPointList);
        // A new index ends the walk in progress: the next step is checked unless a surface walk
        // has recorded a point again.
        m_LastStep = nullptr;
    }
    return m_PointIndex.get();
}

CSectPoint* CWorkSection::GetSectPointPtr(double no) const
{
    return outline::PointNo(m_SectPointList, no, PointIndex());
}

CSectPoint* CWorkSection::GetPointNo(double no) const { return outline::PointNo(m_SectPointList, no, PointIndex()); }
// The index is built over m_SectPointList, so the converted list is searched without it.
CSectPoint* CWorkSection::GetConvSectPointPtr(double no) const { return outline::PointNo(m_ConvSectPointList, no); }

CSectPoint* CWorkSection::GetNextSectPointInList(double no) const
{
    return outline::NextInList(m_SectPointList, no, PointIndex());
}

CSectPoint* CWorkSection::GetNextNextSectPointInList(double no) const
{
    const int i = PointIndex()->FirstNo(no);
    // The list is not treated as a ring: with six points, position 3 leads to position 5, and
    // position 4 gives null.
    return (i >= 0 && size_t(i) + 2 < m_SectPointList.size()) ? m_SectPointList[i + 2].get() : nullptr;
}

// Gives the position of the first point with each number. If only one is found the result is 0,
// but its position is still set and the other stays -1. Nothing demands that posA comes before
// posB.
int CWorkSection::GetSectPointsInterval(double a, double b, int& posA, int& posB) const
{
    posA = posB = -1;
    for (size_t i = 0; i < m_SectPointList.size(); ++i) {
        const double no = m_SectPointList[i]->GetNo();
        if (posA < 0 && std::fabs(no - a) < outline::kNoTol)
            posA = static_cast<int>(i);
        if (posB < 0 && std::fabs(no - b) < outline::kNoTol)
            posB = static_cast<int>(i);
    }
    return (posA >= 0 && posB >= 0) ? 1 : 0;
}

CSectPoint* CWorkSection::GetFirstCoordPoint() const
{
    CSectPoint* first = nullptr;
    int regular = 0;
    for (const auto& p : m_SectPointList) {
        if (p->IsRadius())
            continue;
        if (!first)
            first = p.get();
        // The first point that is not a radius point is returned only once a second one is known
        // to exist: radius, P1, P2 gives P1, while radius, P1 gives null.
        if (++regular >= 2)
            return first;
    }
    return nullptr;
}

CSectPoint* CWorkSection::BowTest(double a, double b, int& flag) const
{
    // Cleared first, so that every early return leaves it 0; it becomes 1 only together with a
    // returned radius point.
    flag = 0;
    const CSectPoint* pa = GetSectPointPtr(a);
    const CSectPoint* pb = GetSectPointPtr(b);
    if (!pa || !pb || pa == pb)
        return nullptr;
    // The three points must stand directly after each other in the order a, radius, b. Asking with
    // a and b swapped does not find the bow, and neither does a bow that runs over the end of the
    // list.
    CSectPoint* r = GetNextSectPointInList(a);
    if (!r || !r->IsRadius() || GetNextNextSectPointInList(a) != pb)
        return nullptr;
    flag = 1;
    return r;
}

// Numbers are compared within the point tolerance, as BowTest does.
CSectPoint* CWorkSection::GetRadiusBetween(double a, double b) const
{
    const size_t n = m_SectPointList.size();
    for (size_t i = 0; i < n; ++i) {
        if (std::fabs(m_SectPointList[i]->GetNo() - a) >= outline::kNoTol)
            continue;
        // A point numbered a that is not followed by a radius point ends the search, even if the
        // number occurs again later.
        if (i + 1 >= n || !m_SectPointList[i + 1]->IsRadius())
            return nullptr;
        // If the radius point leads to some number other than b, the loop goes on and tries later
        // points that also carry the number a.
        if (i + 2 < n && std::fabs(m_SectPointList[i + 2]->GetNo() - b) < outline::kNoTol)
            return m_SectPointList[i + 1].get();
    }
    return nullptr;
}

double CWorkSection::GetNextNonOverlappingSectPoint(double no) const
{
    return outline::NextAway(m_SectPointList, no, true, PointIndex());
}

double CWorkSection::GetNextNonRadiusSectPoint(double no) const
{
    return outline::NextAway(m_SectPointList, no, false, PointIndex());
}

// The forward walk on the reversed list.
double CWorkSection::GetPrevNonOverlappingSectPoint(double no) const
{
    const int n = static_cast<int>(m_SectPointList.size());
    int i = 0;
    while (i < n && std::fabs(m_SectPointList[i]->GetNo() - no) >= outline::kNoTol)
        ++i;
    if (i == n)
        return 0.0;
    const double x0 = m_SectPointList[i]->GetX(), y0 = m_SectPointList[i]->GetY();
    // Only a start at position 0 goes round to the end of the list; from any other position the
    // walk stops at the front and gives 0.0.
    for (int j = (i == 0) ? n - 1 : i - 1; j >= 0; --j) {
        if (j == i)
            return 0.0;
        const CSectPoint& q = *m_SectPointList[j];
        // A radius point is returned wherever it lies; only ordinary points are compared by
        // position.
        if (q.IsRadius())
            return q.GetNo();
        // Points on the same spot are passed over. In an outline 1, 2, 3, 4, 5 without radius
        // points, where 5 closes on 1, the walk from 1 skips 5 and gives 4.
        if (std::fabs(q.GetX() - x0) >= outline::kPosTol || std::fabs(q.GetY() - y0) >= outline::kPosTol)
            return q.GetNo();
    }
    return 0.0;
}

CSectPoint* CWorkSection::GetNextSurfaceSectPoint(CSectPoint* p) const
{
    CSectPoint* next = outline::SurfaceNeighbour(m_SectPointList, p, +1, PointIndex(p));
    // The returned point is remembered, so a call that continues from it skips the check of the
    // points. Points must therefore not be moved between the steps of a walk. The backward walk
    // shares m_LastStep, so a walk may also turn round.
    m_LastStep = next;
    return next;
}

CSectPoint* CWorkSection::GetPrevSurfaceSectPoint(CSectPoint* p) const
{
    CSectPoint* next = outline::SurfaceNeighbour(m_SectPointList, p, -1, PointIndex(p));
    m_LastStep = next;
    return next;
}

// Does not record a step, so testing the point a walk has just returned leaves that walk able to
// continue unchecked.
int CWorkSection::CheckPoint(const CSectPoint* p, int n) const
{
    return outline::CheckPoint(m_SectPointList, p, n, PointIndex(p));
}

void CWorkSection::CalculateBow(CSectPoint* point, double* r, double* cx, double* cy, double* x1, double* y1,
                                double* x2, double* y2) const
{
    // All outputs are required: if one pointer is null, none of them is written.
    if (!r || !cx || !cy || !x1 || !y1 || !x2 || !y2)
        return;
    outline::Bow(m_SectPointList, point, *r, *cx, *cy, *x1, *y1, *x2, *y2);
}

int CWorkSection::CalculateBow(CReinfPoint* arcPoint, CReinfPoint* first, CReinfPoint* second, double* r, double* cx,
                               double* cy, double* x1, double* y1, double* x2, double* y2) const
{
    // Returns 3 for a bow and 6 for none. With a null argument nothing is written, whereas when
    // BowOfChord finds no bow, r has already been loaded from the arc point.
    if (!arcPoint || !first || !second || !r || !cx || !cy || !x1 || !y1 || !x2 || !y2)
        return 6;
    *r = arcPoint->GetR();
    return outline::BowOfChord(first->GetX(), first->GetY(), second->GetX(), second->GetY(), *r, *cx, *cy, *x1, *y1,
                               *x2, *y2)
               ? 3
               : 6;
}

// A bow that cannot exist is taken straight and reported in the model's message log.
void CWorkSection::ConvertBows(int, SectPointList* out) const
{
    std::vector<std::string> messages;
    outline::ConvertBows(m_SectPointList, out, outline::kWorkSectionBows, &messages);
    // The conversion is complete by now and does not depend on the structure; without one the
    // messages are dropped.
    if (m_Structure)
        for (const std::string& m : messages)
            m_Structure->SendMessageA(m, 2, 0);
}
