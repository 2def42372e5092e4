// Drawing of loads in the frame view: arrows, the lines through their ends, and labels.
//
// Rules every drawing here keeps:
//  1. Model points are turned into view points by CFrame::DrawArrow (or ToViewPoint), never by hand.
//  2. Drawing reads the load and never writes it (a wind load's direction stays as stored).
//  3. Every pen selected is put back before DrawMe returns.
#include <algorithm>
#include <cmath>

#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "model/FrameDrawAtt.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

using vx::kPi;

// The three wind types take their direction from the second value and their arrow lengths from the
// element's wind speeds, so a new wind type has to be added here to get both.
bool IsWind(int type) { return type == 10 || type == 60 || type == 61; }

// Colour-table entry of a load type (entry n of the frame's ten colours, counted from 0).
int LoadColorEntry(int type)
{
    // Types without a case, such as 12, share entry 0. The result indexes the ten-element array in
    // CLoad::DrawMe unchecked, so it must stay within 0 to 9.
    switch (type) {
    case 1: return 7;
    case 2: return 8;
    case 3: case 13: case 50: case 10: case 60: case 61: return 3;
    case 4: return 2;
    case 5: return 4;
    case 7: return 6;
    case 11: return 1;
    default: return 0;
    }
}

// Context of one CLoad::DrawMe call, which picks a shape method and passes it the arrow length A.
// For arrow loads the method places stations on the element in model coordinates, lets
// FindArrowEnd add the far end, and draws through Arrow. Line and the label then use the points as
// they come back from Arrow. DrawMe fills the struct by position in a brace list, so the field
// order must match that list.
struct LoadDraw {
    const CLoad& load;
    CDC* dc;
    CFrameDrawAtt* att; // as received (null: the frame's own)
    CFrame* frame;
    CElement* elem;
    FrameDrawValues v;
    double h;
    // Copies of the load's first four values. Their meaning changes with the type: val[1] is a
    // distance along the element for type 4, but a sideways offset for type 3.
    double val[4];

    // Fails when either node is missing, and the callers then draw nothing for the load.
    bool Ends(double p1[3], double p2[3]) const
    {
        const CNode* n1 = elem->GetNodeNo1Ptr();
        const CNode* n2 = elem->GetNodeNo2Ptr();
        if (!n1 || !n2) return false;
        p1[0] = n1->GetX(); p1[1] = n1->GetY(); p1[2] = n1->GetZ();
        p2[0] = n2->GetX(); p2[1] = n2->GetY(); p2[2] = n2->GetZ();
        return true;
    }
    // Row of the element's transformation matrix (0 L, 1 M, 2 N); false when it cannot be built.
    bool Row(int row, double out[3]) const
    {
        // The matrix has to be made before it is read; on failure out is left untouched, so
        // callers must check the result.
        if (!elem->MakeTransMatrix(frame->GetStructurePtr())) return false;
        double m[3][3];
        elem->GetTransMatrix(m);
        for (int i = 0; i < 3; ++i) out[i] = m[row][i];
        return true;
    }
    void Arrow(int style, double p[3], double t[3]) const { DrawArrowView(frame, dc, att, v, style, p, t); }
    // Takes view points and uses x and y alone, so model points must have gone through Arrow
    // first.
    void Line(const double a[3], const double b[3]) const
    {
        dc->MoveTo(TruncToInt(a[0]), TruncToInt(a[1]));
        dc->LineTo(TruncToInt(b[0]), TruncToInt(b[1]));
    }

    void Concentrated(double A) const;
    void Distributed(double A) const;
    void Temperature(double A) const;
    void EndStations(double A) const; // prestress, creep, wind
};

// The fraction is not clamped: values outside 0 to 1 land on the extension of the line beyond a or
// b.
void Lerp(const double a[3], const double b[3], double f, double out[3])
{
    for (int i = 0; i < 3; ++i) out[i] = a[i] + (b[i] - a[i]) * f;
}

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// Places a single arrow at distance val[1] from node 1, after moving the element's line sideways
// by val[2] along local axis L.
void LoadDraw::Concentrated(double A) const
{
    double p1[3], p2[3];
    if (!Ends(p1, p2)) return;
    if (std::fabs(val[2]) > 1e-5) {
        double row0[3];
        // Without a matrix the offset is skipped and the load is still drawn, on the element's own
        // axis.
        if (Row(0, row0))
            for (int i = 0; i < 3; ++i) {
                p1[i] += val[2] * row0[i];
                p2[i] += val[2] * row0[i];
            }
    }
    const double len = Dist(p1, p2);
    double P[3] = {p1[0], p1[1], p1[2]}, T[3];
    // With a length of 6 and val[1] = 1.5 the fraction is 0.25. An element of no length keeps the
    // point at node 1, which avoids dividing by zero.
    if (len > 1e-5) Lerp(p1, p2, val[1] / len, P);
    // FindArrowEnd has to run before Arrow because it works in model coordinates. For type 5 it
    // also swaps P and T, so P is then the far end.
    load.FindArrowEnd(P, T, 1.5 * A, frame->GetStructurePtr());
    Arrow(load.GetType() == 5 ? 3 : 1, P, T);
    load.DrawTextA(dc, att, frame, P, T, h);
}

// Draws four arrows at equal spacing over the loaded part of the element, then joins their far
// ends with a line. The loaded part runs from fraction f0 to f1, and a trapezoidal load varies the
// four lengths.
void LoadDraw::Distributed(double A) const
{
    const int type = load.GetType();
    double p1[3], p2[3];
    if (!Ends(p1, p2)) return;
    if ((type == 3 || type == 13) && (std::fabs(val[1]) > 1e-5 || std::fabs(val[2]) > 1e-5)) {
        double row0[3], row2[3] = {0, 0, 0};
        // Type 13 is shifted along L alone, since its val[2] is a start position and not an offset
        // along N.
        const bool ok = Row(0, row0) && (type == 13 || Row(2, row2));
        if (ok)
            for (int i = 0; i < 3; ++i) {
                const double off = val[1] * row0[i] + (type == 3 ? val[2] * row2[i] : 0.0);
                p1[i] += off;
                p2[i] += off;
            }
    }
    const double L = Dist(p1, p2);
    double f0 = 0.0, f1 = 1.0;
    // Type 8 gives the unloaded distance at each end. With a length of 10, val[1] = 2 and val[3] =
    // 3, the load runs from 0.2 to 0.7.
    if (type == 8 && (std::fabs(val[1]) > 1e-5 || std::fabs(val[3]) > 1e-5)) {
        f0 = L > 1e-5 ? val[1] / L : 0.0;
        f1 = L > 1e-5 ? 1.0 - val[3] / L : 1.0;
    } else if (type == 13) {
        // Type 13 measures both limits from node 1, so on a length of 10 the same stretch from 0.2
        // to 0.7 is val[2] = 2 and val[3] = 7.
        f0 = L > 1e-5 ? val[2] / L : 0.0;
        f1 = L > 1e-5 ? val[3] / L : 0.0;
    }

    double lengths[4] = {A, A, A, A};
    if (type == 8) {
        if (std::fabs(val[0]) <= 1e-5) {
            // A load starting at zero has no sign in val[0] for FindArrowEnd to act on, so the
            // sign goes into the lengths: a positive val[2] gives 0, -A/3, -2A/3 and -A.
            const double step = val[2] > 0.0 ? -A / 3.0 : A / 3.0;
            for (int i = 0; i < 4; ++i) lengths[i] = i * step;
        } else {
            // val[0] is the start value and val[2] the change up to the end; the larger end gets
            // length A. Values 2 and 2 give A/2, 2A/3, 5A/6 and A. Values 2 and -4 give A, A/3,
            // -A/3 and -A, so the arrows turn round where the load changes sign.
            const double end = std::fabs(val[0] + val[2]);
            const double start = std::fabs(val[0]) < end ? A * std::fabs(val[0]) / end : A;
            const double step = start * val[2] / (3.0 * val[0]);
            for (int i = 0; i < 4; ++i) lengths[i] = start + i * step;
        }
    }

    double first[2][3] = {}, last[2][3] = {}; // [0] the point at the element, [1] the far end
    const int style = type == 1 ? 2 : 1;
    for (int i = 0; i < 4; ++i) {
        double a[3], b[3];
        Lerp(p1, p2, f0 + (f1 - f0) * i / 3.0, a);
        load.FindArrowEnd(a, b, lengths[i], frame->GetStructurePtr());
        Arrow(style, a, b);
        // Dead weight swaps its points, so its far end is the first one.
        const double* station = type == 1 ? b : a;
        const double* far = type == 1 ? a : b;
        // The copies are taken after Arrow because Line and DrawTextA need view points, not model
        // points.
        if (i == 0) {
            std::copy(station, station + 3, first[0]);
            std::copy(far, far + 3, first[1]);
        }
        if (i == 3) {
            std::copy(station, station + 3, last[0]);
            std::copy(far, far + 3, last[1]);
        }
    }
    Line(first[1], last[1]);
    // A load offset along L no longer starts on the element, so its near ends get a line of their
    // own.
    if ((type == 3 || type == 13) && std::fabs(val[1]) > 1e-5) Line(first[0], last[0]);
    load.DrawTextA(dc, att, frame, first[1], last[1], h);
}

// Draws a band beside the element instead of arrows. It starts from the nodes' view coordinates,
// so neither FindArrowEnd nor Arrow is involved.
void LoadDraw::Temperature(double A) const
{
    const CNode* n1 = elem->GetNodeNo1Ptr();
    const CNode* n2 = elem->GetNodeNo2Ptr();
    if (!n1 || !n2) return;
    const double q1[2] = {n1->GetViewX(), n1->GetViewY()};
    const double q2[2] = {n2->GetViewX(), n2->GetViewY()};
    double th = std::atan2(q2[1] - q1[1], q2[0] - q1[0]);
    // The offset points to the upper side of the element.
    th += (th >= -kPi / 2.0 && th <= kPi / 2.0) ? kPi / 2.0 : -kPi / 2.0;
    // The offset is multiplied by rs once more below, so R enters twice. That cancels the R * R
    // divisor DrawMe uses for types 2 and 12, and the two must change together.
    const double off = A * v.R * v.S;
    const double rs = v.R * v.S;
    double Q1[3] = {q1[0] * rs, q1[1] * rs, 0}, Q2[3] = {q2[0] * rs, q2[1] * rs, 0};
    double U1[3] = {(q1[0] + off * std::cos(th)) * rs, (q1[1] + off * std::sin(th)) * rs, 0};
    double U2[3] = {(q2[0] + off * std::cos(th)) * rs, (q2[1] + off * std::sin(th)) * rs, 0};
    // The outline runs from node 1 out, along and back to node 2; the side on the element itself
    // stays open.
    const CPoint poly[4] = {CPoint(TruncToInt(Q1[0]), TruncToInt(Q1[1])), CPoint(TruncToInt(U1[0]), TruncToInt(U1[1])),
                            CPoint(TruncToInt(U2[0]), TruncToInt(U2[1])), CPoint(TruncToInt(Q2[0]), TruncToInt(Q2[1]))};
    dc->Polyline(poly, 4);
    load.DrawTextA(dc, att, frame, U1, U2, h);
}

// Wind gets four arrows, the other types one at each node, and a line joins the far ends. Type 50
// keeps the same length A at both.
void LoadDraw::EndStations(double A) const
{
    const int type = load.GetType();
    double p1[3], p2[3];
    if (!Ends(p1, p2)) return;
    const bool wind = IsWind(type);
    const int n = wind ? 4 : 2;
    double lengths[4] = {A, A, A, A};
    if (type == 7 || type == 11) {
        // Same scheme as type 8 in Distributed, but the start value is val[1] and one step spans
        // the whole element. Values 0.1 and 0.2 give lengths A/3 and A.
        if (std::fabs(val[1]) <= 1e-5) {
            const double step = val[2] > 0.0 ? -A : A;
            for (int i = 0; i < n; ++i) lengths[i] = i * step;
        } else {
            const double end = std::fabs(val[1] + val[2]);
            const double start = std::fabs(val[1]) < end ? A * std::fabs(val[1]) / end : A;
            const double step = start * val[2] / val[1];
            for (int i = 0; i < n; ++i) lengths[i] = start + i * step;
        }
    } else if (wind) {
        // The speed is taken at the two ends, and the arrows between follow a straight line.
        // Speeds 20 and 25 give A, 13A/12, 7A/6 and 5A/4.
        const double w0 = elem->CalcWindSpeed(0.0, &load), w1 = elem->CalcWindSpeed(1.0, &load);
        if (std::fabs(w0) <= 1e-5) {
            const double step = w0 - w1 > 0.0 ? -A / 3.0 : A / 3.0;
            for (int i = 0; i < n; ++i) lengths[i] = i * step;
        } else {
            const double step = (w1 - w0) * A / (3.0 * w0);
            for (int i = 0; i < n; ++i) lengths[i] = A + i * step;
        }
    }
    const int style = wind ? 1 : 4;
    double firstFar[3] = {}, lastFar[3] = {};
    for (int i = 0; i < n; ++i) {
        double a[3], b[3];
        // n is 2 or 4, so the divisor cannot be zero.
        Lerp(p1, p2, static_cast<double>(i) / (n - 1), a);
        load.FindArrowEnd(a, b, lengths[i], frame->GetStructurePtr());
        Arrow(style, a, b);
        if (i == 0) std::copy(b, b + 3, firstFar);
        if (i == n - 1) std::copy(b, b + 3, lastFar);
    }
    Line(firstFar, lastFar);
    load.DrawTextA(dc, att, frame, firstFar, lastFar, h);
}

}  // namespace

// Works out the pen and the arrow length A, then hands over to the LoadDraw method for the type.
// All early returns stand before the pen is selected; one added later would leave the load's pen
// in the device context.
void CLoad::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight) const
{
    CElement* elem = GetElement();
    if (!dc || !elem || !elem->GetVisible()) return;
    LoadDraw d{*this, dc, att, frame, elem, {}, textHeight, {m_Values[0], m_Values[1], m_Values[2], m_Values[3]}};
    if (!GetFrameDrawValues(att, frame, d.v)) return;
    if (!(d.v.R > 0.0)) return; // no drawing scale yet
    const CFrameDrawAtt* a = d.v.att;
    const double S = d.v.S, R = d.v.R, E = d.v.E;
    const int M = d.v.M, k = d.v.k;
    const bool zoom = a->GetZoomLoad() != 0;

    double width = E * S * M / 8000000.0;
    // Without load zoom the factor S is divided out again, here and in A below, so the two stay in
    // step.
    if (!zoom && S != 0.0) width /= S;
    COLORREF colors[10];
    CFrame::CreateTenColors(colors);
    const CPen oldPen = dc->SelectObject(CPen(PS_SOLID, TruncToInt(width), colors[LoadColorEntry(m_Type)]));

    const double v = a->GetLoadValueFac();
    double A = (m_Type == 2 || m_Type == 12) ? E * v * k / (40.0 * R * R) : E * v * k / (40.0 * M * R);
    if (!zoom && S != 0.0) A /= S;

    if (a->GetLoadScale()) {
        // The largest load of the type; "not computed" (-1) and 0 scale as 1.0. The magnitude is
        // used so that a negative table entry can never turn the arrows round.
        double m = std::fabs(a->GetMaxLoad(m_Type));
        if (m <= 1e-5) m = 1.0;
        if (IsWind(m_Type)) {
            // The speed at the element's start relative to the reference speed.
            A = std::fabs(m_Values[0]) > 1e-5 ? A * 1.4 * elem->CalcWindSpeed(0.0, this) / m_Values[0] : 0.0;
        } else {
            double w;
            switch (m_Type) {
            // Either end can be the larger one, and Distributed gives A to the larger, so that end
            // has to set the scale.
            case 8: w = std::max(std::fabs(m_Values[0]), std::fabs(m_Values[0] + m_Values[2])); break;
            case 7: case 11: w = std::max(std::fabs(m_Values[1]), std::fabs(m_Values[1] + m_Values[2])); break;
            case 50:
                // Direction 1 scales by the creep value, direction 2 by the element's partial creep
                // between the load's times (1.0 when it cannot be found), any other by 1.0.
                w = 1.0;
                if (m_Direction == 1) {
                    w = m_Values[0];
                } else if (m_Direction == 2) {
                    double phi = 1.0;
                    if (elem->CalcPartialCreep(frame->GetStructurePtr(), &phi, m_Values[1], m_Values[2], m_Values[3]))
                        w = phi;
                }
                break;
            default: w = std::fabs(m_Values[0]); break;
            }
            // A load equal to the table's largest is drawn at 1.4 times the unscaled length, one
            // half as large at 0.7 times.
            A = A * 1.4 * w / m;
        }
    }

    switch (m_Type) {
    case 4: case 5: d.Concentrated(A); break;
    case 1: case 3: case 8: case 13: d.Distributed(A); break;
    case 2: case 12: d.Temperature(A); break;
    case 7: case 11: case 50: case 10: case 60: case 61: d.EndStations(A); break;
    default: break; // 15, 20 to 22, 30, 40 and unknown types draw nothing
    }
    dc->SelectObject(oldPen);
}

// Sets end at the given distance from start, in model coordinates. When it returns 0 for a bad
// direction or a missing matrix, both points coincide; null pointers return 0 with nothing
// written.
int CLoad::FindArrowEnd(double* start, double* end, double length, CStructure* structure) const
{
    if (!start || !end) return 0;
    const int t = m_Type;
    const bool wind = IsWind(t);
    const bool tendon = t == 7 || t == 11 || t == 50;
    double L = length;
    // The arrow points the way the load acts: its tail lies on the far side.
    if ((m_Values[0] > 0.0 && t != 1 && t != 5 && !tendon && !wind) || ((t == 7 || t == 11) && m_Values[1] > 0.0) ||
        ((t == 1 || t == 5) && m_Values[0] < 0.0) || t == 50 || wind)
        L = -L;
    for (int i = 0; i < 3; ++i) end[i] = start[i];

    int ok = 1;
    if (wind) {
        // Wind blows in the X-Y plane at the direction in value 2 (degrees); its stored direction
        // code plays no part.
        const double alpha = m_Values[1] * vx::kTwoPi / 360.0;
        end[0] += L * std::cos(alpha);
        end[1] += L * std::sin(alpha);
    } else if (!tendon && m_Direction >= 1 && m_Direction <= 3) {
        end[m_Direction - 1] += L;
    } else if (tendon || (m_Direction >= 4 && m_Direction <= 6)) {
        CElement* elem = GetElement();
        if (elem && elem->MakeTransMatrix(structure)) {
            double m[3][3];
            elem->GetTransMatrix(m);
            // Directions 4, 5 and 6 select rows 0, 1 and 2 of the matrix, the local axes L, M and
            // N. The tendon types use N.
            const int row = tendon ? 2 : m_Direction - 4;
            for (int i = 0; i < 3; ++i) end[i] += L * m[row][i];
        } else {
            ok = 0;
        }
    } else {
        ok = 0; // a direction outside 1..6 gives no arrow
    }
    // Callers must expect start to change for these types: it returns as the far end, and end as
    // the point at the element.
    if (ok && (t == 1 || t == 5))
        for (int i = 0; i < 3; ++i) std::swap(start[i], end[i]);
    return ok;
}

// Writes the load number and the value, as the attributes ask, beside points that are already in
// view coordinates. For line loads p and t are the two ends of the line, for single loads the two
// ends of the arrow.
void CLoad::DrawTextA(CDC* dc, CFrameDrawAtt* att, CFrame* frame, const double* p, const double* t,
                      double textHeight) const
{
    FrameDrawValues v;
    if (!dc || !p || !t || !GetFrameDrawValues(att, frame, v)) return;
    const CFrameDrawAtt* a = v.att;
    const bool number = a->GetLoadNumber() != 0, value = a->GetLoadValue() != 0;
    if (!number && !value) return;
    const double h = textHeight;
    const bool concentrated = m_Type == 4 || m_Type == 5;
    const double th = concentrated ? std::atan2(p[1] - t[1], p[0] - t[0]) : std::atan2(t[1] - p[1], t[0] - p[0]);
    // For a line load running left from p the text starts to the right of p; for one running right
    // it ends to the left of p. Either way it stays off the line.
    const bool leftSide = th < -kPi / 2.0 || th > kPi / 2.0; // left-bottom alignment, text to the right
    // Type 5 had its points swapped by FindArrowEnd, so p for type 5 and t for type 4 are both the
    // far end of the arrow.
    const double* anchor = concentrated ? (m_Type == 5 ? p : t) : p;

    const unsigned oldAlign = dc->GetTextAlign();
    auto write = [&](const double* at, bool left, double dy, const std::string& text) {
        dc->SetTextAlign(left ? (TA_LEFT | TA_BOTTOM) : (TA_RIGHT | TA_BOTTOM));
        const double x = left ? at[0] + h / 2.0 : at[0] - h / 2.0;
        dc->TextOut(TruncToInt(x), TruncToInt(at[1] - dy), text);
    };
    double dy = 0.0;
    if (number) {
        write(anchor, leftSide, 0.0, Format("LC %i", m_LoadcaseNo));
        // Shifts the value by one text height so that it does not cover the load number; without a
        // number it takes that place itself.
        dy = h;
    }
    if (value) {
        const double v1 = m_Values[0];
        switch (m_Type) {
        case 4: write(anchor, leftSide, dy, Format("F = %.1f kN", v1)); break;
        case 3: case 8: case 13: write(anchor, leftSide, dy, Format("F = %.1f kN/m", v1)); break;
        case 1: write(anchor, leftSide, dy, Format("G = %.1f kN/m3", v1)); break;
        case 5: write(anchor, leftSide, dy, Format("M = %.1f kNm", v1)); break;
        case 7: case 11: write(anchor, leftSide, dy, Format("ecc. = %.0f mm.", m_Values[1] * 1000.0)); break;
        case 12: write(anchor, leftSide, dy, Format("eps = %.3f 0/00", v1)); break;
        case 50:
            // With all three times given the value is the element's partial creep between them, the
            // one the creep analysis uses; when it cannot be found no value is written.
            if (!(m_Values[1] > 0.0 && m_Values[2] > 0.0 && m_Values[3] > 0.0)) {
                write(anchor, leftSide, dy, Format("dFi = %.3f ", v1));
            } else if (CElement* elem = GetElement()) {
                double phi = v1;
                if (elem->CalcPartialCreep(frame->GetStructurePtr(), &phi, m_Values[1], m_Values[2], m_Values[3]))
                    write(anchor, leftSide, dy, Format("dFi = %.3f ", phi));
            }
            break;
        case 10: case 60: case 61: {
            const CElement* elem = GetElement();
            // This is the speed at node 2, so the label goes to t, with the alignment mirrored to
            // lead away from the line.
            const double speed = elem ? elem->CalcWindSpeed(1.0, this) : 0.0;
            write(t, !leftSide, dy, Format("V = %.1f m/s", speed));
            break;
        }
        default: write(anchor, leftSide, dy, Format("dT = %.1f Deg.", v1)); break;
        }
        // The end value is the start value plus the change: 2 and 3 write 2.0 at one end and 5.0
        // at the other.
        if (m_Type == 8) write(t, !leftSide, dy, Format("F = %.1f kN/m", m_Values[0] + m_Values[2]));
    }
    dc->SetTextAlign(oldAlign);
}

void CLoadcase::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight)
{
    // Loads are drawn in list order, so later ones cover earlier ones; empty entries are skipped.
    for (const auto& load : m_LoadList)
        if (load) load->DrawMe(dc, att, frame, textHeight);
}
