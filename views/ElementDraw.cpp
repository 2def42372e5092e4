// Drawing of a beam element in the frame view: its line in section colour, element and section
// numbers, master-slave links, end releases, local axes, design-section ticks, masses, wind
// factor and displaced shapes; the section-force and design-result diagrams are in
// ElementDiagram.cpp.
//
// Order of CElement::DrawMe (later items paint over earlier ones):
//   1. white blanking line (hidden-element mode), then the element line;
//   2. the mid section in three dimensions (styles 0, 1, 20, 21);
//   3. master-slave links, element number above and section number below the midpoint;
//   4. DrawJoints, DrawLocalAxis, DrawDesignSections, DrawMass, DrawWindFact, DrawDisplacements,
//      DrawSectionForces, DrawSectionDesRes, DrawRebar.
// Every routine restores the pens, fonts, brushes, colours, alignment and background it changed.
#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/Frame.h"
#include "geometry/KeySection.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Mass.h"
#include "model/Node.h"
#include "model/PlotInfo.h"
#include "model/WindArea.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

// The quantities every element drawing reads: settings in use, scaling c, ratio q, extent E, unit
// factor u (map-mode scaling / 10000) and device text factor d.
struct ElemDrawValues {
    // Borrowed, not owned: either the caller's settings or the frame's own, so a value set must
    // not outlive the drawing call that read it.
    CFrameDrawAtt* att = nullptr;
    double c = 1.0, q = 0.0, E = 0.0, d = 1.0;
    int u = 1;
};

// Takes the frame's own settings when att is null. Both frame and dc are used unchecked, so
// callers test them first.
ElemDrawValues ReadValues(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    ElemDrawValues v;
    v.att = att ? att : frame->GetFrameDrawAtt();
    v.c = v.att->GetScaling();
    v.q = frame->GetRatio();
    v.E = frame->GetDrawExt();
    // Integer division: a map-mode scaling of 25000 gives 2, not 2.5.
    v.u = v.att->GetMapModeScaling(0) / 10000;
    v.d = DeviceTextFactor(dc);
    return v;
}

// A node's view point times q and c, truncated.
CPoint ScreenPoint(const CNode* n, const ElemDrawValues& v) {
    return CPoint(TruncToInt(n->GetViewX() * v.q * v.c), TruncToInt(n->GetViewY() * v.q * v.c));
}

// A model point turned into the view, times q and c (not truncated).
void ViewPoint(const CFrame* frame, const ElemDrawValues& v, const double p[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = p[i];
    // The turn works in place, which is why p is copied first; callers use their model point again
    // afterwards.
    frame->CalcRotViewCoord(out);
    for (int i = 0; i < 3; ++i) out[i] *= v.q * v.c;
}

CFont LabelFont(double height, int escapement = 0, int orientation = 0, int weight = FW_NORMAL) {
    CFont font;
    font.CreateFont(TruncToInt(height), 0, escapement, orientation, weight, false, false, false, 0, 0, 0, 0, FF_SWISS,
                    "Swiss");
    return font;
}

// Section colour k (1..10) of a key section, 0 when it has none.
COLORREF SectionColor(int k) {
    // k indexes the table as k - 1 without a check, so the caller must have made sure of 1..10.
    // DrawMe does that before both of its calls.
    COLORREF colors[10];
    CFrame::CreateTenColors(colors);
    return colors[k - 1];
}

// The smaller of E / 700 and 3: the size unit of texts and diagrams.
double SmallExtent(double E) { return E / 700.0 < 3.0 ? E / 700.0 : 3.0; }

// Label height of masses and wind factors and its escapement (tenths of a degree, the element's
// screen direction minus 90 degrees).
void LabelHeightAndAngle(CDC* dc, const ElemDrawValues& v, CFrame* frame, const CNode* n1, const CNode* n2, bool zoom,
                         double factor, double* h, int* angle) {
    const double e2 = SmallExtent(v.E);
    // At E = 2100 and above e2 is 3, so a zoomed height passes the floor of 40 u only when c
    // exceeds 1600 / 3, about 533. The text factor is applied after the floor and can bring the
    // height below it.
    double height = (zoom ? e2 * v.c * v.u : v.u * e2) / 40.0;
    height = std::max(height, 40.0 * v.u);
    *h = height * factor * DeviceTextFactor(dc);
    *angle = 0;
    // DrawMass does not test the nodes itself; without both of them the label simply stays at
    // angle 0.
    if (frame && n1 && n2) {
        const double p1[3] = {n1->GetX(), n1->GetY(), n1->GetZ()};
        const double p2[3] = {n2->GetX(), n2->GetY(), n2->GetZ()};
        // A screen direction of 135 degrees gives 1350 - 900 = 450. A direction of 0 gives -900,
        // which the next step wraps to 2700 so that the result is not negative.
        int a = static_cast<int>(std::trunc(kRadToTenthDeg * frame->CalcViewDirection(p1, p2) - 900.0));
        if (a < 0) a += 3600;
        *angle = a;
    }
}

// One release symbol: a pair of strokes or a closed four-corner outline.
enum class JointShape { Strokes, Outline };
// Each symbol is a table row instead of code, so DrawJoints needs one loop for all of them.
// Coefficients are multiples of the projected axis vectors: strokes {0, 0, 0.25} to {0, 2, 0.25}
// run two b lengths along M, offset by a quarter of c'.
struct JointSymbol {
    bool rotation;  // blue; translations are green
    JointShape shape;
    // Corners as O + fa a + fb s b + fc c' (a, b, c' the screen vectors of L, M, N; s the end's
    // sign): strokes 0-1 and 2-3, or the outline 0-1-2-3 closed.
    double f[4][3];
};
// From the top place (100000) down to the units, the release code's order.
constexpr JointSymbol kJointSymbols[6] = {
    {false, JointShape::Strokes, {{1, 0, 0}, {-1, 0, 0}, {1, 0.5, 0}, {-1, 0.5, 0}}},          // translation L
    {false, JointShape::Strokes, {{0, 0, 0.25}, {0, 2, 0.25}, {0, 0, -0.25}, {0, 2, -0.25}}},  // translation M
    {false, JointShape::Strokes, {{0, 0, 1}, {0, 0, -1}, {0, 0.5, 1}, {0, 0.5, -1}}},          // translation N
    {true, JointShape::Outline, {{0, 0, 1}, {0, 0, -1}, {0, 2, -1}, {0, 2, 1}}},               // rotation L
    {true, JointShape::Outline, {{1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}}},             // rotation M
    {true, JointShape::Outline, {{1, 0, 0}, {-1, 0, 0}, {-1, 2, 0}, {1, 2, 0}}},               // rotation N
};

}  // namespace

// The pens, font, colour, alignment and background mode found in dc are kept first and put back
// last. att is handed on as it came, possibly null, and each routine called resolves it again
// through ReadValues.
void CElement::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame, double largestArea) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    const ElemDrawValues v = ReadValues(dc, att, frame);
    const CFrameDrawAtt* a = v.att;
    const int u = v.u;
    CalcElementProp(frame->GetStructurePtr());

    // Basic line width: grows with the extent and stays at 3 from E = 1200 on.
    const double e = std::min(v.E / 400.0, 3.0);
    int w;
    if (m_Section && a->GetGeomSectScaling() && a->GetShowGeomSect()) {
        const double area = m_Section->GetOuterSectionArea();
        // Width share of the section's area in the largest one. An area of about 0 counts as one
        // half, and a missing reference area as 1, which also avoids dividing by 0. With e = 3 the
        // largest section gets width 9, one of half its area 4 (4.5 truncated).
        const double f = std::fabs(area) <= 1e-5 ? 0.5 : (std::fabs(largestArea) <= 1e-5 ? 1.0 : area / largestArea);
        w = TruncToInt(e * f * 3.0);
    } else {
        w = TruncToInt(e);
    }
    // The unit factor comes after the truncation, so a thin line that truncated to 0 (E = 200
    // gives e = 0.5) is still 0 here and is raised to one unit u.
    w *= u;
    if (w == 0) w = u;
    // Light grey on a screen, black on other devices such as printers.
    const bool raster = dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
    const CPen mainPen(PS_SOLID, w, raster ? RGB(200, 200, 200) : RGB(0, 0, 0));

    const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 0));
    const CPen oldPen = dc->SelectStockPen(WHITE_PEN);
    const CFont oldFont = dc->SelectObject(CFont());
    const unsigned oldAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
    const int oldBk = dc->SetBkMode(TRANSPARENT);

    const CPoint P1 = ScreenPoint(m_Node[0], v), P2 = ScreenPoint(m_Node[1], v);
    // The white pen is 1.8 times as wide as the line, 16 for w = 9, so a white rim remains on both
    // sides of the line painted next. It covers only what was painted before this element, so the
    // order in which elements are drawn matters.
    if (a->GetHidElem()) {
        // Blank out what lies behind the element.
        dc->SelectObject(CPen(PS_SOLID, TruncToInt(w * 1.8), RGB(255, 255, 255)));
        dc->MoveTo(P1);
        dc->LineTo(P2);
    }
    // 0 stands for no section and fails the range test below, which leads to the plain pen.
    const int k = m_Section ? m_Section->GetColorCode() : 0;
    const bool colored = m_Section && a->GetGeomSectColor() && a->GetShowGeomSect() && k >= 1 && k <= 10;
    dc->SelectObject(colored ? CPen(PS_SOLID, w, SectionColor(k)) : mainPen);
    dc->MoveTo(P1);
    dc->LineTo(P2);

    const int style = a->GetStyle();
    if ((style == 0 || style == 1 || style == 20 || style == 21) && m_SectionMid) m_SectionMid->DrawMe3d(dc, v.att);

    dc->SelectObject(CPen(PS_DOT, u, RGB(200, 0, 0)));
    for (const CNode* node : {m_Node[0], m_Node[1]}) {
        // A negative entry holds the master node's number with its sign turned: -12 links this
        // node to node 12. Zero and positive values mean no link here, and a number the frame does
        // not find is passed over.
        const int fix = node->GetFix(0);
        if (fix >= 0) continue;
        if (const CNode* master = frame->GetNodePtr(-fix)) {
            dc->MoveTo(ScreenPoint(node, v));
            dc->LineTo(ScreenPoint(master, v));
        }
    }

    // The mean is taken from the untruncated view coordinates and truncated once, so the rounding
    // of the two end points does not add up.
    const CPoint mid(TruncToInt((m_Node[0]->GetViewX() + m_Node[1]->GetViewX()) / 2.0 * v.q * v.c),
                     TruncToInt((m_Node[0]->GetViewY() + m_Node[1]->GetViewY()) / 2.0 * v.q * v.c));
    if (a->GetShowElemNo()) {
        // With e = 3 and u = 1 the unzoomed height of 30 is raised to 40, while zooming at c = 2
        // gives 60. The user's factor and the device factor come after the floor, so a factor
        // below 1 still makes the number smaller.
        double s = a->GetZoomElemNo() ? e * v.c * 10.0 * u : e * 10.0 * u;
        s = std::max(s, 40.0 * u);
        s = a->GetElemNoFac() * s * v.d;
        dc->SelectObject(LabelFont(s));
        // Bottom alignment puts this number above the midpoint; the section number uses the same
        // point with top alignment, so the two do not cover each other.
        dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
        dc->TextOut(mid.x, mid.y, Format("%i", m_No));
    }
    if (a->GetShowGeomSect() && a->GetGeomSectNum() && m_Section) {
        // The base lacks the factor 10 of the element number: with e = 3 zooming enlarges this
        // text only once c exceeds 40 / 3, about 13.3.
        double s = a->GetZoomGeomSectNum() ? e * v.c * u : u * e;
        s = std::max(s, 40.0 * u);
        s = a->GetGeomSectFac() * s * v.d;
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        dc->SelectObject(LabelFont(s));
        dc->SetTextColor(a->GetGeomSectColor() && k >= 1 && k <= 10 ? SectionColor(k) : RGB(0, 0, 150));
        dc->TextOut(mid.x, mid.y, Format("%i", m_SectionNo));
    }

    DrawJoints(dc, att, frame);
    DrawLocalAxis(dc, att, frame);
    // w already contains the unit factor, and the ticks take both their length and their pen from
    // it, so they grow with the element line.
    DrawDesignSections(dc, att, frame, w);
    DrawMass(dc, att, frame);
    DrawWindFact(dc, att, frame);
    DrawDisplacements(dc, att, frame);
    DrawSectionForces(dc, att, frame);
    DrawSectionDesRes(dc, att, frame);
    DrawRebar(dc, att, frame);

    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
}

// A release code is a number whose six decimal places are switches: translations L, M, N from
// 100000 down to 1000, then rotations L, M, N from 100 down to 1. Each place that is set draws its
// entry of kJointSymbols at that element end, built from the element's local axes as they appear
// on the screen.
void CElement::DrawJoints(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    const ElemDrawValues v = ReadValues(dc, att, frame);
    const CFrameDrawAtt* a = v.att;
    if (!(m_Joint[0] >= 1.0 || m_Joint[1] >= 1.0) || !a->GetShowJoints()) return;
    const bool zoom = a->GetZoomJoints() != 0;
    const double e = std::min(v.E / 400.0, 4.0);
    // A model length: ViewPoint multiplies by q and c later, so dividing by q here makes the
    // symbol independent of the ratio. Without zoom c is divided out too. With e = 4 and a factor
    // of 3000 the length on the screen is 4 c zoomed and 4 unzoomed, before foreshortening.
    double len = v.q != 0.0 ? e * a->GetJointsFac() / (3000.0 * v.q) : 0.0;
    if (!zoom && v.c != 0.0) len /= v.c;
    const int width = TruncToInt(zoom ? e * v.c / 4.0 : e / 4.0);
    const CPen green(PS_SOLID, width, RGB(0, 175, 0));
    const CPen blue(PS_SOLID, width, RGB(0, 0, 175));
    const CPen oldPen = dc->SelectObject(green);
    // Polygon fills with the current brush; the null brush keeps the rotation outlines hollow, so
    // the element line stays visible through them.
    const CBrush oldBrush = dc->SelectStockBrush(NULL_BRUSH);

    for (int end = 0; end < 2; ++end) {
        double code = m_Joint[end];
        if (end == 0 ? !(code >= 1.0) : !(code > 0.0)) continue;
        const CNode* n = m_Node[end];
        const double P[3] = {n->GetX(), n->GetY(), n->GetZ()};
        double axisPt[3][3];
        // The rows of m_TransMatrix are the local axes L, M, N in model coordinates, so this gives
        // a point at distance len from the node on each axis.
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 3; ++i) axisPt[r][i] = P[i] + len * m_TransMatrix[r][i];
        double Ov[3], view[3][3];
        ViewPoint(frame, v, P, Ov);
        for (int r = 0; r < 3; ++r) ViewPoint(frame, v, axisPt[r], view[r]);
        // The origin is truncated before the axis vectors are taken from it, so all vectors are
        // whole units and the strokes of one symbol stay parallel and evenly spaced.
        const double O[2] = {static_cast<double>(TruncToInt(Ov[0])), static_cast<double>(TruncToInt(Ov[1]))};
        double vec[3][2];  // a, b, c' on the screen
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 2; ++i) vec[r][i] = TruncToInt(view[r][i]) - O[i];
        // Turns the M direction round at the second end, so the symbols there are mirrored to
        // those at the first.
        const double s = end == 0 ? 1.0 : -1.0;

        // The code is read from its top place down; a digit above 1 spills into the places below.
        static constexpr double kPlaces[6] = {99999.0, 9999.0, 999.0, 99.0, 9.0, 0.0};
        // Code 100010 exceeds 99999, draws translation L and leaves 10; the next three places
        // fail, 10 exceeds 9 and draws rotation M, and the remaining 0 draws nothing. Code 20
        // draws rotation M, leaves 10, and so draws rotation N as well.
        for (int place = 0; place < 6; ++place) {
            if (!(code > kPlaces[place])) continue;
            if (place < 5) code -= kPlaces[place] + 1.0;
            const JointSymbol& sym = kJointSymbols[place];
            CPoint pts[4];
            for (int j = 0; j < 4; ++j) {
                const double* f = sym.f[j];
                // Corner {-1, 2, 0} of rotation N, for example, lies at O - a + 2 s b.
                pts[j] = CPoint(TruncToInt(O[0] + f[0] * vec[0][0] + f[1] * s * vec[1][0] + f[2] * vec[2][0]),
                                TruncToInt(O[1] + f[0] * vec[0][1] + f[1] * s * vec[1][1] + f[2] * vec[2][1]));
            }
            dc->SelectObject(sym.rotation ? blue : green);
            if (sym.shape == JointShape::Outline) {
                dc->Polygon(pts, 4);
            } else {
                dc->MoveTo(pts[0]);
                dc->LineTo(pts[1]);
                dc->MoveTo(pts[2]);
                dc->LineTo(pts[3]);
            }
        }
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Draws the three axes from the element's midpoint. The tips are computed in the model and turned
// into the view, so an axis pointing towards the viewer looks short.
void CElement::DrawLocalAxis(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    const ElemDrawValues v = ReadValues(dc, att, frame);
    const CFrameDrawAtt* a = v.att;
    if (!a->GetShowLocalAxis()) return;
    const bool zoom = a->GetZoomLocalAxis() != 0;
    const double F = a->GetLocalAxisFac();
    const double e = std::min(v.E / 400.0, 4.0);
    const double Q[3] = {(m_Node[0]->GetX() + m_Node[1]->GetX()) / 2.0, (m_Node[0]->GetY() + m_Node[1]->GetY()) / 2.0,
                         (m_Node[0]->GetZ() + m_Node[1]->GetZ()) / 2.0};
    // As in DrawJoints, q and, without zoom, c are divided out because ViewPoint multiplies by
    // them. The test for 0 collapses the axes onto the midpoint instead of dividing by 0.
    double len = v.q != 0.0 ? e * F / (1000.0 * v.q) : 0.0;
    if (!zoom && v.c != 0.0) len /= v.c;
    // Letter height and pen width keep a ratio of ten to one: e = 4, F = 1 and u = 1 give 20 and 2
    // without zoom.
    const double h = zoom ? 5.0 * e * F * v.u * v.c : 5.0 * e * F * v.u;
    const int width = TruncToInt(zoom ? F * e * v.u * v.c / 2.0 : F * e * v.u / 2.0);

    // Axes L, M, N: letter, colour, tip in the view.
    struct Axis {
        const char* letter;
        COLORREF color;
        // The third coordinate takes no part in the drawing position; it only decides the painting
        // order.
        double tip[3];
    };
    Axis axes[3] = {{"L", RGB(0, 175, 0), {}}, {"M", RGB(175, 0, 0), {}}, {"N", RGB(0, 0, 175), {}}};
    for (int r = 0; r < 3; ++r) {
        double t[3];
        for (int i = 0; i < 3; ++i) t[i] = Q[i] + len * m_TransMatrix[r][i];
        ViewPoint(frame, v, t, axes[r].tip);
    }
    double Qv[3];
    ViewPoint(frame, v, Q, Qv);
    // The deepest tip is drawn last; equal depths keep the order N, M, L.
    Axis* order[3] = {&axes[2], &axes[1], &axes[0]};
    // Ascending view z, so the axis with the largest value is painted over the others: L at 5, M
    // at -2 and N at 0 are drawn M, N, L. The sort must be stable to keep the starting order for
    // equal depths.
    std::stable_sort(order, order + 3, [](const Axis* x, const Axis* y) { return x->tip[2] < y->tip[2]; });

    // This pen serves only to get hold of the old one; the loop selects a coloured pen before each
    // line.
    const CPen oldPen = dc->SelectObject(CPen(PS_SOLID, width, RGB(0, 0, 0)));
    const CFont oldFont = dc->SelectObject(LabelFont(h, 0, 0, FW_BOLD));
    const unsigned oldAlign = dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
    const COLORREF oldColor = dc->GetTextColor();
    for (const Axis* axis : order) {
        dc->SelectObject(CPen(PS_SOLID, width, axis->color));
        dc->SetTextColor(axis->color);
        const CPoint tip(TruncToInt(axis->tip[0]), TruncToInt(axis->tip[1]));
        dc->TextOut(tip.x, tip.y, axis->letter);
        dc->MoveTo(TruncToInt(Qv[0]), TruncToInt(Qv[1]));
        dc->LineTo(tip);
    }
    dc->SetTextColor(oldColor);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
}

// Marks each design section by a tick across the element line. lineWidth is the width DrawMe
// computed, and the tick reaches t to either side of the line.
void CElement::DrawDesignSections(CDC* dc, CFrameDrawAtt* att, CFrame* frame, int lineWidth) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    const ElemDrawValues v = ReadValues(dc, att, frame);
    CFrameDrawAtt* a = v.att;
    if (!a->GetShowDesSect()) return;
    const double D = a->GetDesSectFac();
    // Width 3 and factor 4 give t = 12 and a pen of 2; at c = 2 without zoom t is 6 and the pen 1.
    // The floor of 5 below keeps the pen width, t / 5 truncated, at 1 or more.
    double t = a->GetZoomDesSect() || v.c == 0.0 ? lineWidth * D : lineWidth * D / v.c;
    t = std::max(t, 5.0);
    const COLORREF color = RGB(175, 0, 0);
    const CPen pen(PS_SOLID, TruncToInt(t / 5.0), color);
    const CPen oldPen = dc->SelectObject(pen);
    // Stays null unless the ordered plot type is 5 and a traffic position is listed; then the
    // first entry alone decides which ticks are emphasised.
    const CPlotInfo* active = nullptr;
    if (a->GetOrderedPlotType() == 5 && !a->GetTrafPosToPlotList()->empty())
        active = a->GetTrafPosToPlotList()->front().get();

    const CPoint P1 = ScreenPoint(m_Node[0], v), P2 = ScreenPoint(m_Node[1], v);
    // Direction and length come from the truncated end points, the same ones the element line
    // uses, so the ticks sit on the drawn line. Coincident end points give 0 for both, and all
    // ticks fall on one spot.
    const double theta = std::atan2(static_cast<double>(P2.y - P1.y), static_cast<double>(P2.x - P1.x));
    const double len = std::hypot(static_cast<double>(P2.x - P1.x), static_cast<double>(P2.y - P1.y));
    // The tick stands across the element, at +90 and +270 degrees from its direction.
    const double up = kHalfPi, down = 3.0 * kHalfPi;
    for (const auto& ds : m_DesignSections) {
        if (!ds) continue;
        const double xl = ds->GetXoverL();
        const double S[2] = {P1.x + xl * len * std::cos(theta), P1.y + xl * len * std::sin(theta)};
        const bool marked = active && active->IsMatchingtTrafPos(m_No, xl);
        // Ten times the normal pen width: t = 12 gives 20 instead of 2.
        if (marked) dc->SelectObject(CPen(PS_SOLID, TruncToInt(10.0 * std::trunc(t / 5.0)), color));
        dc->MoveTo(TruncToInt(S[0] + t * std::cos(theta + up)), TruncToInt(S[1] + t * std::sin(theta + up)));
        dc->LineTo(TruncToInt(S[0] + t * std::cos(theta + down)), TruncToInt(S[1] + t * std::sin(theta + down)));
        // Back to the normal pen, or the following ticks would be drawn thick as well.
        if (marked) dc->SelectObject(pen);
    }
    dc->SelectObject(oldPen);
}

void CElement::DrawMass(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    if (!dc || !frame) return;
    const ElemDrawValues v = ReadValues(dc, att, frame);
    const CFrameDrawAtt* a = v.att;
    if (!a->GetShowMass()) return;
    double h = 0.0;
    int angle = 0;
    // The height is needed twice: for the font selected here and as an argument to each mass.
    LabelHeightAndAngle(dc, v, frame, m_Node[0], m_Node[1], a->GetZoomMass() != 0, a->GetMassTextFac(), &h, &angle);
    const CFont oldFont = dc->SelectObject(LabelFont(h, -angle, angle));
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const CBrush oldBrush = dc->SelectStockBrush(NULL_BRUSH);
    for (const auto& mass : m_Masses)
        if (mass) mass->DrawMe(dc, att, frame, h);
    dc->SelectObject(oldBrush);
    dc->SetBkMode(oldBk);
    dc->SelectObject(oldFont);
}

void CElement::DrawWindFact(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    double rows[2][5];
    CalcWindArea(rows);
    if (!dc || !frame) return;
    const ElemDrawValues v = ReadValues(dc, att, frame);
    const CFrameDrawAtt* a = v.att;
    if (!a->GetShowWindFact()) return;
    const int type = a->GetWindFactType();
    if (type < 1 || type > 10) return;  // no value of the table to draw
    // Types 1 to 5 select from the first row and 6 to 10 from the second: type 7 reads rows[1][1].
    const double value = type < 6 ? rows[0][type - 1] : rows[1][type - 6];
    // Written as a negated comparison so that a value that is not a number is rejected together
    // with those of about 0.
    if (!(std::fabs(value) > 1e-5)) return;
    double h = 0.0;
    int angle = 0;
    LabelHeightAndAngle(dc, v, frame, m_Node[0], m_Node[1], a->GetZoomWindFact() != 0, a->GetWindFactTextFac(), &h,
                        &angle);
    const CFont oldFont = dc->SelectObject(LabelFont(h, -angle, angle));
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const CBrush oldBrush = dc->SelectStockBrush(NULL_BRUSH);
    // Built for this one drawing from the value picked above; it is not stored in the element.
    const CWindArea area(this, type, 3, value);
    area.DrawMe(dc, att, frame, h);
    dc->SelectObject(oldBrush);
    dc->SetBkMode(oldBk);
    dc->SelectObject(oldFont);
}

// Joins the displaced positions of both nodes by a straight line for each displacement entry;
// bending between the nodes is not shown.
void CElement::DrawDisplacements(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    const ElemDrawValues v = ReadValues(dc, att, frame);
    if (!v.att->GetShowDispl()) return;
    const bool raster = dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
    // In opaque mode the gaps of a dotted pen are filled with the background colour, so both
    // settings are changed together and put back together.
    const COLORREF oldBkColor = dc->SetBkColor(RGB(250, 250, 250));
    const int oldBk = dc->SetBkMode(OPAQUE);
    const CPen oldPen = dc->SelectObject(CPen(raster ? PS_DOT : PS_SOLID, v.u, RGB(0, 0, 0)));
    const CDisplaceList* l1 = m_Node[0]->GetDisplaceList();
    const CDisplaceList* l2 = m_Node[1]->GetDisplaceList();
    // Entries are paired by position in the two lists, which must therefore be in the same order.
    // Surplus entries of the longer list have no partner and are not drawn.
    const size_t count = std::min(l1->size(), l2->size());
    for (size_t i = 0; i < count; ++i) {
        const CDisplace* d1 = (*l1)[i].get();
        const CDisplace* d2 = (*l2)[i].get();
        if (!d1 || !d2) continue;
        dc->MoveTo(TruncToInt(d1->GetViewX() * v.q * v.c), TruncToInt(d1->GetViewY() * v.q * v.c));
        dc->LineTo(TruncToInt(d2->GetViewX() * v.q * v.c), TruncToInt(d2->GetViewY() * v.q * v.c));
    }
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldBk);
    dc->SetBkColor(oldBkColor);
}
