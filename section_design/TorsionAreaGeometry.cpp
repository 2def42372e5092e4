// The torsion area's point list and cell properties.
//
// Update, in order:
// 1. UpdateSectPointArray: a solid area copies its sub-area's ring from corner A and closes it at
//    A; a box finds the eight cell corners (each the first point of one sub-area's face that
//    stands on the neighbour's face), walks the four outer faces A-B-C-D-A and the four inner
//    faces E-F-G-H-E into the list, and labels every entry standing on a corner with its code.
// 2. CalcProperties: Ac, Act, Uc, Dmax, Tmin, Uo, Ak, Zi, It, each from those before it.
// A failing step 1 shows the box of string 41106 and Update answers 0; a failing step 2 answers 0
// without a word. Any area type other than 0 and 1 fails step 1 (it has no cell to build).
#include <algorithm>
#include <cmath>
#include <limits>

#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/DrawRegion.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace {

constexpr double kSamePoint = 1e-5;     // two points closer than this coincide
// The test is made on an eighth of the edge's rise, so an edge is skipped when its ends differ by
// less than 8e-7 in y. A level edge adds nothing to an integral over y anyway.
constexpr double kFlatEdge = 1e-7;      // an edge with a smaller step in y adds no area
constexpr double kIntRange = 2147483647.0;
constexpr int kCaptionString = 128;
constexpr int kPointsNotFoundString = 41106;
enum Code { kNs3473 = 101, kNs3473Old = 102, kBbk94 = 103, kEurocode = 105 };
// Sub-area corner codes.
constexpr double kA = 1.0, kB = 2.0, kC = 3.0, kD = 4.0;

// A missing point coincides with nothing, and a negative distance counts as no match. FindCorner
// relies on this: the corner it returns has a real point, so the labelling loop can read it
// without a null test.
bool Coincide(const CSectPoint* p, const CSectPoint* q)
{
    if (!p || !q)
        return false;
    const double d = p->DistanceTo(q);
    return d >= 0.0 && d < kSamePoint;
}

bool Carries(double code, std::initializer_list<double> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int CornerIndex(const CSubArea& s, double code)
{
    switch (static_cast<int>(code)) {
    case 1: return s.GetPointAIndex();
    case 2: return s.GetPointBIndex();
    case 3: return s.GetPointCIndex();
    case 4: return s.GetPointDIndex();
    default: return -1;
    }
}

// Simpson's rule on nine points along each edge of the closed polygon (exact on straight edges):
// area and first moments.
struct AreaSums {
    // The area is the integral of x over y, so its sign follows the walking direction:
    // counter-clockwise (y upwards) is positive, clockwise negative. The moments integrate x²/2
    // and x·y the same way. For the edge (2,0) to (2,1), h is 0.125 and the weights sum to 24, so
    // a grows by 24 · 0.125 · 2 / 3 = 2, the area between the edge and the y axis.
    double a = 0.0, qx = 0.0, qy = 0.0;
    void Edge(double x1, double y1, double x2, double y2)
    {
        const double h = (y2 - y1) / 8.0;
        if (std::fabs(h) < kFlatEdge)
            return;
        static constexpr double w[9] = {1, 4, 2, 4, 2, 4, 2, 4, 1};
        for (int i = 0; i <= 8; ++i) {
            const double x = x1 + i * (x2 - x1) / 8.0, y = y1 + i * h;
            a += w[i] * h * x / 3.0;
            qx += w[i] * h * x * x / 6.0;
            qy += w[i] * h * x * y / 3.0;
        }
    }
};

}  // namespace

// --- look-ups ------------------------------------------------------------------------------------

CSubArea* CTorsionArea::GetSubAreaPtr(int no) const
{
    // A work section takes precedence over a key section, here and in the other look-ups. An area
    // attached to neither gets null, which the calculations turn into a failure.
    if (m_WorkSection)
        return m_WorkSection->GetSubAreaPtr(no);
    if (m_KeySection)
        return m_KeySection->GetSubAreaPtr(no);
    return nullptr;
}

CStructure* CTorsionArea::GetStructure() const
{
    if (m_WorkSection)
        return m_WorkSection->GetStructure();
    if (m_KeySection)
        return m_KeySection->GetStructure();
    return nullptr;
}

CSectPoint* CTorsionArea::GetPointNo(double no) const
{
    if (m_WorkSection)
        return m_WorkSection->GetPointNo(no);
    if (m_KeySection)
        return m_KeySection->GetSectPointPtr(no);
    return nullptr;
}

// The polygon number matters only in a key section, where it is needed to pick the point; a work
// section finds the point by its number alone.
CSectPoint* CTorsionArea::GetPointNo(int poly, double no) const
{
    if (m_WorkSection)
        return m_WorkSection->GetPointNo(no);
    if (m_KeySection)
        return m_KeySection->GetSectPointPtr(poly, no);
    return nullptr;
}

// An entry holds the point number, the corner code and the polygon number. A box lists its corners
// more than once, because neighbouring walks both store the corner they share, and the first match
// wins. GetCornerPoly scans in the same way, so number and polygon come from the same entry.
double CTorsionArea::GetCornerPoint(int corner) const
{
    for (const PointEntry& e : m_Points)
        if (e[1] == corner)
            return e[0];
    return 0.0;
}

int CTorsionArea::GetCornerPoly(int corner) const
{
    for (const PointEntry& e : m_Points)
        if (e[1] == corner)
            return static_cast<int>(e[2]);
    return 0;
}

CSectPoint* CTorsionArea::GetCornerPtr(int corner) const
{
    return GetPointNo(GetCornerPoly(corner), GetCornerPoint(corner));
}

double CTorsionArea::GetFsld(int limitState) const
{
    return m_WorkSection ? m_WorkSection->GetFsld(limitState) : 0.0;
}

double CTorsionArea::GetFstd(int limitState) const
{
    return m_WorkSection ? m_WorkSection->GetFstd(limitState) : 0.0;
}

double CTorsionArea::GetFtk() const
{
    if (m_WorkSection)
        return m_WorkSection->GetFtk();
    if (m_KeySection) {
        const CSubArea* sub = m_KeySection->GetSubAreaPtr(m_SubArea[0]);
        return sub ? sub->GetFtk() : 0.0;
    }
    return 0.0;
}

// Signed distance from point 1 to the line through point 2 at the given angle: negative to the
// left of the direction, positive to the right. For (0,1) and a line through the origin at angle
// 0, the sine of -90° times 1 gives -1. CalcDmax takes the absolute value.
double CTorsionArea::DistancePointToLine(double x1, double y1, double x2, double y2, double angle)
{
    if (angle < 0.0)
        angle += 6.28318530718;
    const double d = std::hypot(x1 - x2, y1 - y2);
    // With the point practically on the line's base point the direction between them means
    // nothing, so the distance is set to 0 before atan2 is reached.
    if (std::fabs(d) < 1e-5)
        return 0.0;
    return std::sin(angle - std::atan2(y1 - y2, x1 - x2)) * d;
}

// Sums the distances of consecutive entries from the first entry carrying `code` until an edge
// ends at an entry carrying it again; -1.0 when a point is missing or the ring never closes.
static double RingLength(const CTorsionArea& t, double code)
{
    const auto& list = t.GetSectPointArray();
    size_t first = 0;
    while (first < list.size() && list[first][1] != code)
        ++first;
    if (first >= list.size())
        return -1.0;
    double sum = 0.0;
    for (size_t i = first; i + 1 < list.size(); ++i) {
        const CSectPoint* p = t.GetPointNo(static_cast<int>(list[i][2]), list[i][0]);
        const CSectPoint* q = t.GetPointNo(static_cast<int>(list[i + 1][2]), list[i + 1][0]);
        if (!p || !q)
            return -1.0;
        sum += std::hypot(q->GetX() - p->GetX(), q->GetY() - p->GetY());
        // The sum must be positive before the ring may close, since a repeated first point at zero
        // distance would otherwise end it at once with length 0.
        if (list[i + 1][1] == code && sum > 0.0)
            return sum;
    }
    return -1.0;
}

double CTorsionArea::GetOuterSurfaceLength() const
{
    if (m_Points.empty() || m_Points.front()[1] != 1.0)
        return -1.0;
    return RingLength(*this, 1.0);
}

double CTorsionArea::GetInnerSurfaceLength() const
{
    if (!m_WorkSection)
        return m_KeySection ? 0.0 : -1.0;
    if (m_AreaType == kSolid)
        return 0.0;
    return RingLength(*this, 5.0);
}

double CTorsionArea::GetAo(int code) const
{
    if (code == kBbk94 && m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return 0.0;
        return (s->GetB() - s->GetCoverAtFace(1, 1) - s->GetCoverAtFace(2, 1)) *
               (s->GetH() - s->GetCoverAtFace(3, 1) - s->GetCoverAtFace(4, 1));
    }
    return m_Act - m_Uc * m_Tmin / 2.0;
}

// Index k holds the sub-area of wall k + 1: the webs at 0 and 1, the flanges at 2 and 3. The
// filling stops at the first missing one, so the array may be read only after true.
bool CTorsionArea::BoxSubAreas(CSubArea* sub[4]) const
{
    for (int k = 0; k < 4; ++k) {
        sub[k] = GetSubAreaPtr(m_SubArea[k]);
        if (!sub[k])
            return false;
    }
    return true;
}

// Needs the corner labels of UpdateSectPointArray. The inner ring runs opposite to the outer one,
// which is why B pairs with H and D with F. The four midpoints come out in the order of A, B, C, D
// and so form a counter-clockwise polygon with a positive area.
bool CTorsionArea::CentreLine(double m[4][2]) const
{
    // M1 = A-E, M2 = B-H, M3 = C-G, M4 = D-F.
    static constexpr int pairs[4][2] = {{1, 5}, {2, 8}, {3, 7}, {4, 6}};
    for (int k = 0; k < 4; ++k) {
        const CSectPoint* p = GetPointNo(GetCornerPoint(pairs[k][0]));
        const CSectPoint* q = GetPointNo(GetCornerPoint(pairs[k][1]));
        if (!p || !q)
            return false;
        m[k][0] = (p->GetX() + q->GetX()) / 2.0;
        m[k][1] = (p->GetY() + q->GetY()) / 2.0;
    }
    return true;
}

// --- the point list ------------------------------------------------------------------------------

namespace {

// One sub-area's ring, walked from an index forwards or backwards once round.
struct Walk {
    const CSubArea* sub;
    int start;
    bool forward;
    int Count() const { return static_cast<int>(sub->GetSectPointArray().size()); }
    int At(int step) const
    {
        const int n = Count();
        // The remainder of a negative number is negative in C++, so a backward step is lifted by n
        // before the last remainder: with n = 8, start 2 and step 5, -3 becomes 5. The ring must
        // not be empty; UpdateSectPointArray rejects empty rings before any walk.
        return forward ? (start + step) % n : ((start - step) % n + n) % n;
    }
    const CSubArea::PointEntry& Entry(int step) const { return sub->GetSectPointArray()[static_cast<size_t>(At(step))]; }
    CSectPoint* Point(int step) const
    {
        const auto& e = Entry(step);
        return sub->GetPointNo(static_cast<int>(e[2]), e[0]);
    }
};

// One cell corner as the meeting of two faces. The outer walk leaves its sub-area's start corner,
// and each of its points is compared with the other sub-area's face from innerStart to innerEnd.
// For A, sub-area 4 is walked from its D towards its A until a point stands on face A-B of
// sub-area 1. Reaching a failing code means the walk has left the face without a meeting, and the
// whole build fails.
struct CornerRule {
    int outerSub;
    double outerStart;
    bool forward;
    std::initializer_list<double> outerFailing;
    int innerSub;
    double innerStart;
    std::initializer_list<double> innerFailing;
    double innerEnd;
};

// Keep in corner order A to H.
const CornerRule kCornerRules[8] = {
    {4, kD, true, {kB, kC}, 1, kA, {kC, kD}, kB},   {3, kC, false, {kA, kD}, 1, kA, {kC, kD}, kB},
    {3, kB, true, {kA, kD}, 2, kC, {kA, kB}, kD},   {4, kA, false, {kB, kC}, 2, kC, {kA, kB}, kD},
    {4, kC, false, {kA, kD}, 1, kC, {kA, kB}, kD},  {4, kB, true, {kA, kD}, 2, kA, {kC, kD}, kB},
    {3, kA, false, {kB, kC}, 2, kA, {kC, kD}, kB},  {3, kD, true, {kB, kC}, 1, kC, {kA, kB}, kD},
};

// One stretch of the list, walked forwards on one sub-area between two cell corners. The first
// stretch runs on sub-area 1 from cell corner A to B, and meeting that sub-area's C or D first
// means B was missed.
struct BuildWalk {
    int sub;
    double subStart;
    int startCorner, endCorner;  // cell corners 1 to 8
    std::initializer_list<double> failing;
};

// Keep in list order: the outer ring, then the inner ring.
const BuildWalk kBuildWalks[8] = {
    {1, kA, 1, 2, {kC, kD}}, {3, kB, 2, 3, {kA, kD}}, {2, kC, 3, 4, {kA, kB}}, {4, kD, 4, 1, {kB, kC}},
    {4, kB, 5, 6, {kA, kD}}, {2, kA, 6, 7, {kC, kD}}, {3, kD, 7, 8, {kB, kC}}, {1, kC, 8, 5, {kA, kB}},
};

struct FoundCorner {
    CSectPoint* point = nullptr;
    CSubArea::PointEntry entry{};
};

// The corner of one rule: the first point of the outer walk that stands on the inner walk's face.
bool FindCorner(const CornerRule& rule, CSubArea* const sub[4], FoundCorner& found)
{
    const CSubArea& outer = *sub[rule.outerSub - 1];
    const CSubArea& inner = *sub[rule.innerSub - 1];
    const int outerStart = CornerIndex(outer, rule.outerStart), innerStart = CornerIndex(inner, rule.innerStart);
    if (outerStart < 0 || innerStart < 0)
        return false;
    const Walk ow{&outer, outerStart, rule.forward}, iw{&inner, innerStart, true};
    for (int i = 0; i < ow.Count(); ++i) {
        // The failing code is tested before the comparison, so a point carrying it can never
        // become the corner, even if it stands on the other face.
        if (Carries(ow.Entry(i)[1], rule.outerFailing))
            return false;
        CSectPoint* p = ow.Point(i);
        for (int j = 0; j < iw.Count(); ++j) {
            const double code = iw.Entry(j)[1];
            if (Carries(code, rule.innerFailing))
                return false;
            if (Coincide(p, iw.Point(j))) {
                found.point = p;
                found.entry = ow.Entry(i);
                return true;
            }
            // The end corner has already been compared at this point, so it still belongs to the
            // face; the points after it do not.
            if (code == rule.innerEnd)
                break;
        }
    }
    return false;
}

}  // namespace

int CTorsionArea::UpdateSectPointArray()
{
    m_Points.clear();
    if (m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s || s->GetSectPointArray().empty())
            return kFailed;
        const auto& list = s->GetSectPointArray();
        // Without a corner A the index is negative and the copy starts at the head of the list.
        // GetOuterSurfaceLength then fails unless that entry carries code 1.
        const int start = std::max(s->GetPointAIndex(), 0);
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i)
            m_Points.push_back(list[static_cast<size_t>((start + i) % n)]);
        if (m_Points.back()[1] != 1.0)
            m_Points.push_back(m_Points.front());
        return kDone;
    }
    if (m_AreaType != kBox)
        return kFailed;
    CSubArea* sub[4];
    if (!BoxSubAreas(sub))
        return kFailed;
    for (int k = 0; k < 4; ++k) {
        // The roles are fixed by position: the first two must be of a web type, the last two of a
        // flange type. Later steps depend on it, taking widths as wall thickness for the webs and
        // heights for the flanges.
        const int t = sub[k]->GetType();
        const bool web = t == CSubArea::kBeam || t == CSubArea::kWeb || t == CSubArea::kWall;
        const bool flange = t == CSubArea::kColumn || t == CSubArea::kFlange || t == CSubArea::kPlate;
        if ((k < 2 ? !web : !flange) || sub[k]->GetSectPointArray().empty())
            return kFailed;
    }
    FoundCorner corners[8];
    for (int c = 0; c < 8; ++c)
        if (!FindCorner(kCornerRules[c], sub, corners[c]))
            return kFailed;
    for (const BuildWalk& bw : kBuildWalks) {
        const CSubArea& s = *sub[bw.sub - 1];
        const int start = CornerIndex(s, bw.subStart);
        if (start < 0)
            return kFailed;
        const Walk w{&s, start, true};
        bool storing = false, ended = false;
        for (int i = 0; i < w.Count() && !ended; ++i) {
            const auto& r = w.Entry(i);
            const CSectPoint* x = w.Point(i);
            // The end corner is tested before the failing codes, so a cell corner that falls on a
            // sub-area corner with such a code still closes the stretch. Points ahead of the start
            // corner are passed over, because the sub-area's own corner need not be the cell's.
            if (Coincide(x, corners[bw.endCorner - 1].point)) {
                m_Points.push_back({r[0], double(bw.endCorner), r[2]});
                ended = true;
            } else if (Carries(r[1], bw.failing)) {
                return kFailed;
            } else if (storing) {
                m_Points.push_back({r[0], 0.0, r[2]});
            } else if (Coincide(x, corners[bw.startCorner - 1].point)) {
                m_Points.push_back({r[0], double(bw.startCorner), r[2]});
                storing = true;
            }
        }
        if (!ended)
            return kFailed;
    }
    // Every entry standing on a corner carries its code, the first corner (A to H) that matches.
    for (PointEntry& e : m_Points) {
        const CSectPoint* x = GetPointNo(static_cast<int>(e[2]), e[0]);
        if (!x)
            continue;
        for (int c = 0; c < 8; ++c)
            if (std::fabs(x->GetX() - corners[c].point->GetX()) < kSamePoint &&
                std::fabs(x->GetY() - corners[c].point->GetY()) < kSamePoint) {
                e[1] = c + 1;
                break;
            }
    }
    return kDone;
}

int CTorsionArea::Update()
{
    if (UpdateSectPointArray() == kFailed) {
        vx::MessageBox(vx::LoadResourceString(kPointsNotFoundString), vx::LoadResourceString(kCaptionString),
                       vx::MB_OK | vx::MB_ICONWARNING);
        return 0;
    }
    return CalcProperties() == kFailed ? 0 : 1;
}

// --- properties ------------------------------------------------------------------------------------

int CTorsionArea::CalcProperties()
{
    // The order is a dependency chain: CalcTmin reads m_Act, m_Uc and m_Dmax, CalcAk and CalcIt
    // read m_Tmin. The first failure stops the chain and leaves the later properties as they were.
    for (int (CTorsionArea::*step)() : {&CTorsionArea::CalcAc, &CTorsionArea::CalcAct, &CTorsionArea::CalcUc}) {
        if ((this->*step)() == kFailed)
            return kFailed;
    }
    CalcDmax();  // a failure keeps the value before
    for (int (CTorsionArea::*step)() : {&CTorsionArea::CalcTmin, &CTorsionArea::CalcUo, &CTorsionArea::CalcAk,
                                        &CTorsionArea::CalcZi, &CTorsionArea::CalcIt}) {
        if ((this->*step)() == kFailed)
            return kFailed;
    }
    return kDone;
}

int CTorsionArea::CalcAc()
{
    if (m_Points.size() <= 2)
        return kFailed;
    std::vector<const CSectPoint*> pts;
    for (const PointEntry& e : m_Points) {
        const CSectPoint* p = GetPointNo(static_cast<int>(e[2]), e[0]);
        if (!p)
            return kFailed;
        pts.push_back(p);
    }
    AreaSums s;
    // One closed pass gives the net area of a box. The inner ring runs clockwise and is
    // subtracted, and the link from A to E is walked once each way and cancels. An outer square of
    // 1.0 with a cell of 0.6 gives 1.0 - 0.36 = 0.64.
    for (size_t i = 0; i < pts.size(); ++i) {
        const CSectPoint* p = pts[i];
        const CSectPoint* q = pts[(i + 1) % pts.size()];
        s.Edge(p->GetX(), p->GetY(), q->GetX(), q->GetY());
    }
    m_Ac = s.a;
    m_Xcg = s.a != 0.0 ? s.qx / s.a : 0.0;
    m_Ycg = s.a != 0.0 ? s.qy / s.a : 0.0;
    return kDone;
}

int CTorsionArea::CalcAct()
{
    if (m_Points.empty())
        return kFailed;
    if (m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return kFailed;
        m_Act = s->GetAc();
        return kDone;
    }
    if (m_AreaType != kBox) {
        m_Act = 0.0;
        return kDone;
    }
    AreaSums s;
    for (size_t i = 0; i + 1 < m_Points.size(); ++i) {
        const CSectPoint* p = GetPointNo(static_cast<int>(m_Points[i][2]), m_Points[i][0]);
        const CSectPoint* q = GetPointNo(static_cast<int>(m_Points[i + 1][2]), m_Points[i + 1][0]);
        if (!p || !q)
            return kFailed;
        s.Edge(p->GetX(), p->GetY(), q->GetX(), q->GetY());
        // Back at A the outer ring is complete. Going on would take in the inner ring and subtract
        // the cell, which this area must include.
        if (m_Points[i + 1][1] == 1.0)
            break;
    }
    m_Act = s.a;
    return kDone;
}

int CTorsionArea::CalcUc()
{
    m_Uc = GetOuterSurfaceLength();
    return m_Uc >= 0.0 ? kDone : kFailed;
}

// The largest inscribed circle: three passes over an 11 x 11 grid of candidates, each pass
// narrowed round the best centre so far; a candidate counts inside the outer surface only.
int CTorsionArea::CalcDmax()
{
    if (m_Points.empty() || m_Points.front()[1] != 1.0)
        return 0;
    std::vector<const CSectPoint*> outer;
    for (const PointEntry& e : m_Points) {
        if (e[1] == 5.0)
            break;
        // Missing points stay in the list as null, so that the edges on either side of them are
        // skipped below and no false edge is drawn across the gap.
        outer.push_back(GetPointNo(static_cast<int>(e[2]), e[0]));
    }
    std::vector<vx::CPoint> whole;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool first = true;
    for (const CSectPoint* p : outer) {
        if (!p)
            continue;
        const double x = 1000.0 * p->GetX(), y = 1000.0 * p->GetY();
        if (std::fabs(x) > kIntRange || std::fabs(y) > kIntRange)
            return 0;
        // The inside test works on whole millimetres, cut off towards zero, while the radii below
        // are measured in metres to the unrounded points.
        whole.push_back({static_cast<int>(x), static_cast<int>(y)});
        if (first) {
            xmin = xmax = whole.back().x;
            ymin = ymax = whole.back().y;
            first = false;
        }
        xmin = std::min<double>(xmin, whole.back().x);
        xmax = std::max<double>(xmax, whole.back().x);
        ymin = std::min<double>(ymin, whole.back().y);
        ymax = std::max<double>(ymax, whole.back().y);
    }
    if (whole.empty())
        return 0;
    // Starting from the middle of the bounding box gives the next pass a window even when no
    // candidate has been inside yet.
    double best = 0.0, bx = (xmin + xmax) / 2.0, by = (ymin + ymax) / 2.0;
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass keeps one grid step on either side of the best centre, so the step shrinks to
        // a fifth: a width of 1000 mm is searched in steps of 100, 20 and 4 mm.
        const double dx = (xmax - xmin) / 10.0, dy = (ymax - ymin) / 10.0;
        if (dx < 0.1 && dy < 0.1)
            break;
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double cx = xmin + i * dx, cy = ymin + j * dy;
                if (!vx::PointInPolygon(whole, vx::WINDING, static_cast<int>(cx), static_cast<int>(cy)))
                    continue;
                const double x = cx / 1000.0, y = cy / 1000.0;
                double radius = std::numeric_limits<double>::max();
                for (size_t k = 0; k + 1 < outer.size(); ++k) {
                    const CSectPoint *p = outer[k], *q = outer[k + 1];
                    if (!p || !q || p == q)
                        continue;
                    const double ex = q->GetX() - p->GetX(), ey = q->GetY() - p->GetY();
                    double d = std::min(std::hypot(p->GetX() - x, p->GetY() - y), std::hypot(q->GetX() - x, q->GetY() - y));
                    // The perpendicular distance counts only when its foot falls between the
                    // edge's ends; otherwise the nearer end decides.
                    if ((p->GetX() - x) * ex + (p->GetY() - y) * ey <= 0.0 && (q->GetX() - x) * ex + (q->GetY() - y) * ey > 0.0)
                        d = std::fabs(DistancePointToLine(x, y, p->GetX(), p->GetY(), std::atan2(ey, ex)));
                    radius = std::min(radius, d);
                }
                if (radius != std::numeric_limits<double>::max() && radius > best) {
                    best = radius;
                    bx = cx;
                    by = cy;
                }
            }
        xmin = bx - dx;
        xmax = bx + dx;
        ymin = by - dy;
        ymax = by + dy;
    }
    m_Dmax = 2.0 * best;
    return 1;
}

int CTorsionArea::CalcTmin()
{
    const CStructure* structure = GetStructure();
    if (!structure)
        return kFailed;
    m_Tmin = 0.0;
    const int code = structure->GetConcrCode();
    CSubArea* sub[4] = {};
    auto walls = [&](double& b1, double& b2, double& h3, double& h4) {
        b1 = sub[0]->GetBmin();
        b2 = sub[1]->GetBmin();
        h3 = sub[2]->GetHmin();
        h4 = sub[3]->GetHmin();
    };
    // With codes 101 and 102 a solid area gets a fifth of m_Dmax. Codes without a branch here
    // leave m_Tmin at 0.
    if (code == kNs3473 || code == kNs3473Old) {
        if (m_AreaType != kSolid && m_AreaType != kBox)
            return kDone;
        double t = 0.2 * m_Dmax;
        if (m_AreaType == kBox) {
            if (!BoxSubAreas(sub))
                return kFailed;
            double b1, b2, h3, h4;
            walls(b1, b2, h3, h4);
            double c[4];
            for (int k = 0; k < 4; ++k)
                c[k] = sub[k]->GetCoverAtFace(k + 1, 1);
            // The covers are deducted only if each is at most half its wall. With m_Dmax 1.0,
            // covers 0.05 and a thinnest wall of 0.2, this gives min(0.2 · 0.95, 0.2 - 0.05) =
            // 0.15. If one cover is larger, the full diameter and walls are used, here 0.2.
            if (c[0] <= b1 / 2 && c[1] <= b2 / 2 && c[2] <= h3 / 2 && c[3] <= h4 / 2) {
                t = 0.2 * (m_Dmax - *std::max_element(c, c + 4));
                t = std::min({t, b1 - c[0], b2 - c[1], h3 - c[2], h4 - c[3]});
            } else {
                t = std::min({0.2 * m_Dmax, b1, b2, h3, h4});
            }
        }
        m_Tmin = t;
    } else if (code == kEurocode) {
        // Area over perimeter, but at least twice the default cover, which mode 2 returns. The
        // walls of a box cap it last and so override the cover: 0.6 / 3.2 = 0.1875 with a cover of
        // 0.05 stays, and a wall of 0.15 brings it down to 0.15.
        double t = m_Uc != 0.0 ? m_Act / m_Uc : 0.0;
        if (const CSubArea* s = GetSubAreaPtr(m_SubArea[0]))
            t = std::max(t, 2.0 * s->GetCoverAtFace(1, 2));
        if (m_AreaType == kBox) {
            if (!BoxSubAreas(sub))
                return kFailed;
            double b1, b2, h3, h4;
            walls(b1, b2, h3, h4);
            t = std::min({t, b1, b2, h3, h4});
        }
        m_Tmin = t;
    }
    return kDone;
}

int CTorsionArea::CalcUo()
{
    if (!m_WorkSection && !m_KeySection)
        return kFailed;
    const double length = GetOuterSurfaceLength();
    m_Uo = length;
    double c[4];
    if (m_AreaType == kBox) {
        CSubArea* sub[4];
        if (!BoxSubAreas(sub))
            return kFailed;
        // Sub-area k + 1 forms the outer side of the box with its own face k + 1, so the one index
        // picks both.
        for (int k = 0; k < 4; ++k)
            c[k] = sub[k]->GetCoverAtFace(k + 1, 1);
    } else {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return kFailed;
        for (int k = 0; k < 4; ++k)
            c[k] = s->GetCoverAtFace(k + 1, 1);
    }
    if (length < 0.0 || *std::min_element(c, c + 4) < 0.0)
        return kFailed;
    // Each cover shortens two sides of the perimeter, hence the factor 2. For 1.0 by 0.6 with
    // covers of 0.04, 3.2 - 2 · 0.16 = 2.88, which is twice 0.92 + 0.52.
    m_Uo = length - 2.0 * (c[0] + c[1] + c[2] + c[3]);
    return kDone;
}

int CTorsionArea::CalcAk()
{
    if (m_Points.empty())
        return kFailed;
    m_Ak = 0.0;
    m_Uk = 0.0;
    if (m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return kFailed;
        const double t = m_Tmin;
        // The centre line of a wall of thickness t lies t / 2 inside each side, so both dimensions
        // lose t: 1.0 by 0.6 with 0.1 gives an area of 0.45 and a perimeter of 2.8. A box uses the
        // midpoints of its real walls instead, so m_Tmin does not enter there.
        m_Ak = (s->GetH() - t) * (s->GetB() - t);
        m_Uk = 2.0 * (s->GetH() - t) + 2.0 * (s->GetB() - t);
        return kDone;
    }
    if (m_AreaType != kBox)
        return kDone;
    CSubArea* sub[4];
    double m[4][2];
    if (!BoxSubAreas(sub) || !CentreLine(m))
        return kFailed;
    AreaSums s;
    for (int k = 0; k < 4; ++k) {
        const double* p = m[k];
        const double* q = m[(k + 1) % 4];
        m_Uk += std::hypot(q[0] - p[0], q[1] - p[1]);
        s.Edge(p[0], p[1], q[0], q[1]);
    }
    m_Ak = s.a;
    return kDone;
}

int CTorsionArea::CalcZi()
{
    if (!GetStructure())
        return kFailed;
    if (m_AreaType == kSolid) {
        if (CSubArea* s = GetSubAreaPtr(m_SubArea[0]))
            s->SetZi(s->GetH());
        return kDone;
    }
    if (m_AreaType != kBox)
        return kDone;
    CSubArea* sub[4];
    double m[4][2];
    if (!BoxSubAreas(sub) || !CentreLine(m))
        return kFailed;
    auto length = [&](int a, int b) { return std::hypot(m[b][0] - m[a][0], m[b][1] - m[a][1]); };
    // The results are stored in the sub-areas, not here. The midpoints follow the ring, which
    // passes the walls in the order 1, 3, 2, 4, so the indices must not be sorted.
    sub[0]->SetZi(length(0, 1));
    sub[2]->SetZi(length(1, 2));
    sub[1]->SetZi(length(2, 3));
    sub[3]->SetZi(length(3, 0));
    return kDone;
}

int CTorsionArea::CalcIt()
{
    m_It = 0.0;
    if (m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s || s->GetH() <= 0.0)
            return kFailed;
        // The width is the one of a rectangle with the same area and height. A square of 0.5 gives
        // (0.33 - 0.19) · 0.5 · 0.125 = 0.00875.
        const double h = s->GetH(), b = s->GetAc() / h;
        const double a = std::max(h, b), t = std::min(h, b);
        m_It = (0.33 - 0.19 * t / a) * a * t * t * t;
        return kDone;
    }
    if (m_AreaType != kBox)
        return kDone;
    CSubArea* sub[4];
    if (!BoxSubAreas(sub))
        return kFailed;
    const double ao = m_Act - m_Uc * m_Tmin / 2.0;
    double sum = 0.0;
    for (int k = 0; k < 4; ++k) {
        const double l = k < 2 ? sub[k]->GetH() : sub[k]->GetB();
        if (l <= 0.0 || sub[k]->GetAc() <= 0.0)
            return kFailed;
        // Each wall adds its length over its mean thickness, the thickness being area over length.
        // Walls of length 1.0 and area 0.2 add 5 each, and with an enclosed area of 0.6 the result
        // is 4 · 0.36 / 20 = 0.072. The test above keeps both divisions from a zero divisor.
        sum += l / (sub[k]->GetAc() / l);
    }
    m_It = 4.0 * ao * ao / sum;
    return kDone;
}
