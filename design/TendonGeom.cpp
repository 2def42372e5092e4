// The curve of one tendon geometry row, the length of its range and its listing row.
//
// Every shape is a cubic y(u) = a u^3 + b u^2 + c u + d over a local parameter u in 0..1 that runs
// over a length Ls of the range: the value is y(u), the slope y'(u)/Ls and the curvature
// |y''(u)| / Ls^2 / (1 + slope^2)^1.5. Types 5, 8 and 9 are made of two pieces, each with its own
// cubic and its own u and Ls.
#include "design/TendonGeom.h"

#include <algorithm>
#include <cmath>

#include "model/Element.h"
#include "design/TendonOf.h"
#include "geometry/Axis.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

namespace {

// One piece of a curve: the cubic's coefficients, where u is on the piece, and the length u spans.
struct Piece {
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    double u = 0.0;
    double ls = 0.0;
};

// The piece of a type that covers x of a range of length len; false for a type outside 1 to 9.
bool PieceAt(int type, double A, double B, double C, double len, double x, Piece& p) {
    const double D = B - A;
    p.u = x;
    p.ls = len;
    switch (type) {
    case 1:
        p.a = -D / 2.0;
        p.c = 1.5 * D;
        p.d = A;
        return true;
    case 2:
        p.a = -2.0 * D;
        p.b = 3.0 * D;
        p.d = A;
        return true;
    case 3:
        p.a = -D / 2.0;
        p.b = 1.5 * D;
        p.d = A;
        return true;
    case 4:
        p.c = D;
        p.d = A;
        return true;
    case 5:
        // The first parabola needs room before the turn (1 - C > 0), the second a length (C > 0).
        if (C <= 0.0 || (1.0 - C > 0.0 && x <= 1.0 - C)) {
            p.b = D / (1.0 - C);
            p.d = A;
        } else {
            p.b = (A - B) / C;
            p.c = 2.0 * D / C;
            p.d = ((C - 1.0) * B + A) / C;
        }
        return true;
    case 6:
        p.a = C * len - 2.0 * D;
        p.b = 3.0 * D - 2.0 * C * len;
        p.c = C * len;
        p.d = A;
        return true;
    case 7:
        p.a = C * len - 2.0 * D;
        p.b = 3.0 * D - C * len;
        p.d = A;
        return true;
    case 8:
    case 9: {
        const double cosC = std::cos(C), sinC = std::sin(C);
        // A straight piece that fills the range leaves no room for the curve: the row is the
        // straight line from A to B.
        if (!(len > cosC)) {
            p.c = D;
            p.d = A;
            return true;
        }
        if (type == 8) {
            const double t0 = cosC / len, t1 = (len - cosC) / len;
            if (x <= t0) {
                p.u = x / t0;
                p.ls = t0 * len;
                p.c = C * t0 * len;
                p.d = A;
            } else {
                const double a1 = A + sinC;
                p.u = (x - t0) / t1;
                p.ls = t1 * len;
                p.a = C * t1 * len - 2.0 * (B - a1);
                p.b = 3.0 * (B - a1) - 2.0 * C * t1 * len;
                p.c = C * t1 * len;
                p.d = a1;
            }
        } else {
            const double t0 = (len - cosC) / len, t1 = cosC / len;
            const double b1 = B - sinC;
            if (x < t0) {
                p.u = x / t0;
                p.ls = t0 * len;
                p.a = C * t0 * len - 2.0 * (b1 - A);
                p.b = 3.0 * (b1 - A) - C * t0 * len;
                p.d = A;
            } else {
                p.u = (x - t0) / t1;
                p.ls = t1 * len;
                p.c = C * t1 * len;
                p.d = b1;
            }
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace

std::vector<CElement*> CTendonGeom::GetRangeElements(const CStructure* structure) const {
    std::vector<CElement*> out;
    if (!structure || !structure->GetElementList()) return out;
    std::vector<int> numbers;
    for (CElement* e : *structure->GetElementList())
        if (e) numbers.push_back(e->GetNo());
    const int step = std::max(m_StepElement, 1);
    for (int no : vx::num::VisitedOf(std::move(numbers), m_FromElement, m_ToElement, step))
        if (CElement* e = structure->GetElementPtr(no)) out.push_back(e);
    return out;
}

void CTendonGeom::CalcLength(CStructure* structure) {
    m_Length = kNoLength;
    if (!m_Tendon) return;
    if (m_StepElement < 1) m_StepElement = 1;
    switch (TendonGeomTypeOf(m_Tendon)) {
    case 0:
        m_Length = 0.0;
        if (m_FromElement > 0 && m_ToElement > 0)
            for (const CElement* e : GetRangeElements(structure)) m_Length += e->GetLength();
        break;
    case 1:
        if (m_FromStation < m_ToStation) m_Length = m_ToStation - m_FromStation;
        break;
    case 2: {
        const CRefLine* line = structure ? structure->GetRefLinePtr(TendonRefLineNoOf(m_Tendon)) : nullptr;
        const CAxis* from = line ? line->GetAxisPtr(vx::num::WholeClamped(m_FromStation)) : nullptr;
        const CAxis* to = line ? line->GetAxisPtr(vx::num::WholeClamped(m_ToStation)) : nullptr;
        if (from && to) m_Length = to->GetStationNo() - from->GetStationNo();
        break;
    }
    default: break;
    }
}

void CTendonGeom::CalcTenGeom(double x, double* value, double* slope, double* curvature) const {
    double v = 0.0, s = 0.0, k = 0.0;
    Piece p;
    if (PieceAt(m_Type, m_A, m_B, m_C, m_Length, x, p)) {
        const double u = p.u;
        v = ((p.a * u + p.b) * u + p.c) * u + p.d;
        // A range without a length has no slope or curvature to give.
        if (p.ls > 0.0) {
            s = (3.0 * p.a * u * u + 2.0 * p.b * u + p.c) / p.ls;
            k = std::fabs(6.0 * p.a * u + 2.0 * p.b) / (p.ls * p.ls) / std::pow(1.0 + s * s, 1.5);
        }
    }
    if (value) *value = v;
    if (slope) *slope = s;
    if (curvature) *curvature = k;
}

void CTendonGeom::CalcTenGeom(double x1, double x2, double* y1, double* y2, double* dy1, double* dy2) const {
    double out[4] = {0.0, 0.0, 0.0, 0.0};
    if (m_Type >= 1 && m_Type <= 5) {
        const double xs[2] = {x1, x2};
        for (int i = 0; i < 2; ++i) {
            Piece p;
            PieceAt(m_Type, m_A, m_B, m_C, 1.0, xs[i], p);
            const double u = p.u;
            out[i] = ((p.a * u + p.b) * u + p.c) * u + p.d;
            out[2 + i] = 3.0 * p.a * u * u + 2.0 * p.b * u + p.c;
        }
    }
    if (y1) *y1 = out[0];
    if (y2) *y2 = out[1];
    if (dy1) *dy1 = out[2];
    if (dy2) *dy2 = out[3];
}

void CTendonGeom::ListTendonGeomData(std::string* text, int heading) const {
    if (!text) return;
    std::string out;
    if (heading)
        out = m_Dir == 2 ? "\r\nTendon geometry in N-direction:\r\n" : "\r\nTendon geometry in L-direction:\r\n";
    if (std::fabs(m_FromStation) > 1e-5 || std::fabs(m_ToStation) > 1e-5) {
        if (heading)
            out += vx::Format("%10s%10s%10s%10s%10s%10s%12s\r\n", "  From St. ", "    To St.", "      Type",
                              "    A [m]", "    B [m]", "    C [m]", "  Length [m]");
        out += vx::Format("%10.3f%10.3f%10i%10.3f%10.3f%10.3f%12.3f\r\n", m_FromStation, m_ToStation, m_Type, m_A, m_B,
                          m_C, m_Length);
    } else {
        if (heading)
            out += vx::Format("%10s%10s%10s%10s%10s%10s%10s%12s\r\n", "  From El. ", "    To El.", "  Step El.",
                              "      Type", "    A [m]", "    B [m]", "    C [] ", "  Length [m]");
        out += vx::Format("%10i%10i%10i%10i%10.3f%10.3f%10.3f%12.3f\r\n", m_FromElement, m_ToElement, m_StepElement,
                          m_Type, m_A, m_B, m_C, m_Length);
    }
    *text = out;
}
