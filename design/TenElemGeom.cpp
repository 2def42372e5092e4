// The tendon's rows on one element: slots, offsets and the tendon's point.
#include "design/TenElemGeom.h"

#include <cmath>
#include <memory>

#include "model/Element.h"
#include "design/TendonGeom.h"
#include "design/TendonOf.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {
// Keeps up to two geometry rows per direction for one element and turns a place x/L into offsets
// and a global point. SetElemGeom fills the slots; Evaluate picks the slot covering x and asks its
// row for offset, slope and curvature. CalcOffset does this for N and L, and CalcTendonCoord adds
// the offsets of the connected tendons and moves the result to the chosen reference. Until an N
// row has been stored, both of these return 0.
constexpr double kTol = 1e-5;
}  // namespace

CTenElemGeom::CTenElemGeom(CElement* element) : m_Element(element), m_ElementNo(element ? element->GetNo() : 0) {}

CTenElemGeom::Slot* CTenElemGeom::SlotsOf(int dir) { return dir == 2 ? m_N : dir == 1 ? m_L : nullptr; }
const CTenElemGeom::Slot* CTenElemGeom::SlotsOf(int dir) const { return dir == 2 ? m_N : dir == 1 ? m_L : nullptr; }

// The start is tested before the end, so a row over the whole element (0..1) lands in slot 1. A
// row over 0..0.4 also goes to slot 1, one over 0.4..1 to slot 2, and one over 0.3..0.6 to the
// first slot whose geom is null.
int CTenElemGeom::SetElemGeom(int dir, CTendonGeom* geom, double geomStart, double elemStart, double geomEnd,
                              double elemEnd) {
    Slot* slots = SlotsOf(dir);
    if (!m_Element || !slots) return 0;
    Slot* to = nullptr;
    if (std::fabs(elemStart) < kTol)
        to = &slots[0];
    else if (std::fabs(elemEnd - 1.0) < kTol)
        to = &slots[1];
    else if (elemStart > kTol && elemEnd < 1.0)
        to = !slots[0].geom ? &slots[0] : !slots[1].geom ? &slots[1] : nullptr;
    if (!to) return 0;
    *to = Slot{geom, geomStart, elemStart, geomEnd, elemEnd};
    return 1;
}

int CTenElemGeom::GetElemGeom(int dir, int slot, int* present, double* geomStart, double* elemStart, double* geomEnd,
                              double* elemEnd) const {
    const Slot* slots = SlotsOf(dir);
    if (!m_Element || !slots || slot < 1 || slot > 2) return 0;
    const Slot& s = slots[slot - 1];
    if (present) *present = s.geom ? 1 : 0;
    if (geomStart) *geomStart = s.geomStart;
    if (elemStart) *elemStart = s.elemStart;
    if (geomEnd) *geomEnd = s.geomEnd;
    if (elemEnd) *elemEnd = s.elemEnd;
    return 1;
}

CTendonGeom* CTenElemGeom::GetGeom(int dir, int slot) const {
    const Slot* slots = SlotsOf(dir);
    return (slots && slot >= 1 && slot <= 2) ? slots[slot - 1].geom : nullptr;
}

bool CTenElemGeom::Evaluate(const Slot slots[2], double x, double out[3]) {
    const Slot* s = nullptr;
    // Slot 1 includes its start, slot 2 not: a point where one row ends and the next begins belongs
    // to the first.
    if (slots[0].geom && slots[0].elemStart <= x && x <= slots[0].elemEnd)
        s = &slots[0];
    else if (slots[1].geom && slots[1].elemStart < x && x <= slots[1].elemEnd)
        s = &slots[1];
    if (!s) return false;
    const double span = s->elemEnd - s->elemStart;
    // Maps x from the covered part of the element to the row's own range. With ElemStart 0.5,
    // ElemEnd 1, GeomStart 0 and GeomEnd 0.2, x = 0.75 gives 0.25 * 0.2 / 0.5 = 0.1. A part
    // shorter than kTol uses its start, which avoids dividing by a span near zero.
    const double g =
        std::fabs(span) <= kTol ? s->geomStart : s->geomStart + (x - s->elemStart) * (s->geomEnd - s->geomStart) / span;
    s->geom->CalcTenGeom(g, &out[0], &out[1], &out[2]);
    return true;
}

int CTenElemGeom::CalcOffset(double x, double L[3], double N[3]) const {
    for (int i = 0; i < 3; ++i) L[i] = N[i] = 0.0;
    if (!m_Element) return 0;
    // SetElemGeom accepts a start up to kTol as the element's start; without this lift, x = 0
    // would lie before such a row and count as not covered.
    if (x < kTol) x = kTol;
    const bool n = Evaluate(m_N, x, N);
    if (!Evaluate(m_L, x, L))
        for (int i = 0; i < 3; ++i) L[i] = 0.0;
    return n ? 1 : 0;
}

int CTenElemGeom::CalcTendonCoord(const CTendon* tendon, CStructure* structure, double x, double coord[9], double L[3],
                                  double N[3], int relType, int relPointNo) const {
    if (!m_Element || !m_Element->GetNodeNo1Ptr() || !m_Element->GetNodeNo2Ptr()) return 0;
    if (!m_Element->MakeTransMatrix(structure)) return 0;
    double t[3][3];
    m_Element->GetTransMatrix(t);
    const double* eL = t[0];
    const double* eN = t[2];
    const CNode* n1 = m_Element->GetNodeNo1Ptr();
    const CNode* n2 = m_Element->GetNodeNo2Ptr();
    const double p0[3] = {n1->GetX() + x * (n2->GetX() - n1->GetX()), n1->GetY() + x * (n2->GetY() - n1->GetY()),
                          n1->GetZ() + x * (n2->GetZ() - n1->GetZ())};

    if (!CalcOffset(x, L, N)) return 0;
    double dL = 0.0, dN = 0.0;
    if (!TendonRelInfoOf(tendon, &dL, &dN, structure)) return 0;
    // Only the offsets are shifted by the chain; L[1], L[2], N[1] and N[2] stay as the rows gave
    // them.
    const double l = L[0] + dL, n = N[0] + dN;

    // The reference line and station of x; an element on no line is measured from its centroid.
    CRefLine* line = nullptr;
    double st = 0.0;
    if (relType >= 2 && relType <= 5 && structure) {
        int lineNo = 0;
        double st1 = 0.0, st2 = 0.0;
        if (m_Element->FindReflineConnection(structure, &lineNo, &st1, &st2) && lineNo != 0)
            line = structure->GetRefLinePtr(lineNo);
        st = st1 + x * (st2 - st1);
    }

    // These centroid values stand unless a reference below replaces them, so a failed station
    // lookup or a null section keeps them.
    double lo = l, no = n;
    double p[3] = {p0[0] + l * eL[0] + n * eN[0], p0[1] + l * eL[1] + n * eN[1], p0[2] + l * eL[2] + n * eN[2]};
    if (line && relType == 4) {
        double c[3] = {0.0, 0.0, 0.0}, d[3] = {0.0, 0.0, 0.0};  // a line of vertical segments alone fills Z only
        if (line->CalcCoordByStation(st, c) && line->CalcDirByStation(st, d)) {
            const double dx = d[0], dy = d[1];
            // The offset l is laid off square to the line in plan, along (dy, -dx), and n
            // vertically from the line's point. DX, DY and DZ lead from the axis point p0 to the
            // tendon. With d = (1, 0), c = p0 and l = 0.5, DX = 0 and DY = -0.5; the cross product
            // is 0.5, so lo stays +0.5.
            const double DX = l * dy + (c[0] - p0[0]);
            const double DY = (c[1] - p0[1]) - l * dx;
            const double DZ = c[2] + n - p0[2];
            lo = std::sqrt(DX * DX + DY * DY);
            if (DX * dy - DY * dx <= 0.0) lo = -lo;
            no = DZ;
            p[0] = p0[0] + DX;
            p[1] = p0[1] + DY;
            p[2] = p0[2] + DZ;
        }
    } else if (line) {
        std::unique_ptr<CKeySection> section = line->CreateSectionAt(st, nullptr, 4);
        if (section) {
            if (!section->TendonCoordByFaceOffset(relType, l, n, &lo, &no, relPointNo)) return 0;
            for (int i = 0; i < 3; ++i) p[i] = p0[i] + lo * eL[i] + no * eN[i];
        }
    }
    L[0] = lo;
    N[0] = no;
    for (int i = 0; i < 3; ++i) {
        coord[i] = p[i];
        coord[3 + i] = lo * eL[i];
        coord[6 + i] = no * eN[i];
    }
    return 1;
}
