// The rules of a section outline, shared by the key section and the work section: an ordered
// list of section points in which a radius point stands for the circular arc between the
// regular points before and after it, and in which a hollow section passes from one ring to
// the next through points that lie on top of each other (joints).
//
// Free functions over a point list; they own nothing and change nothing but the output list
// they are given. Points are looked up by number within 1e-5.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/SectPoint.h"

namespace outline {

// Point tolerances: numbers within kNoTol, positions on the walk within kPosTol.
constexpr double kNoTol = 1e-5;
constexpr double kPosTol = 1e-6;
// Largest opening of one chord of a converted bow, rad (about 10 degrees).
constexpr double kChordStep = 0.1745;

// An index of an outline's points by list position, by number and by spot, so that a walk along
// the whole outline costs a constant per step instead of a pass through the list. It answers
// exactly what the list walks answer (the first point in list order carrying a number; every
// regular point on a spot) while the list keeps its storage, its length and its points' numbers
// and places: Fits() checks the list's shape at once, PointsFit() the points in one pass. The
// owner builds a new index when either fails. It owns nothing and changes nothing.
class PointIndex {
public:
    explicit PointIndex(const CSectPointList& list);
    // Built on this list as it stands: same list, storage, length and end points.
    bool Fits(const CSectPointList& list) const
    {
        return &list == m_List && list.data() == m_Data && list.size() == m_Size &&
               (list.empty() || (list.front().get() == m_Front && list.back().get() == m_Back));
    }
    // 1 when every point still has the number, place and kind it had when the index was built
    // (a pass through the list).
    bool PointsFit() const;
    // Position of p in the list; -1 when it is not there.
    int PositionOf(const CSectPoint* p) const;
    // Position of the first point carrying `no` (within kNoTol); -1 when none.
    int FirstNo(double no) const;
    // Number of regular points within tol (at most kNoTol) of (x, y) in both coordinates.
    int CountAt(double x, double y, double tol) const;
    // The regular point within tol of (x, y) met first going from position `start` by `step`
    // round the list, provided it comes before `stop`; -1 otherwise.
    int FirstAtFrom(double x, double y, double tol, int start, int step, int stop) const;
    // Positions, ascending, of the regular points within tol (any size) of (x, y) in both
    // coordinates: what a pass through the list finds, in its order.
    void RegularAt(double x, double y, double tol, std::vector<int>& positions) const;

private:
    struct CellHash {
        size_t operator()(const std::pair<long long, long long>& c) const
        {
            return std::hash<long long>()(c.first) * 1000003u ^ std::hash<long long>()(c.second);
        }
    };
    template <class F>
    void ForEachNear(double x, double y, F&& f) const;

    const CSectPointList* m_List;
    const void* m_Data;
    size_t m_Size;
    const CSectPoint* m_Front = nullptr;
    const CSectPoint* m_Back = nullptr;
    // Number, x, y and radius flag of every point when the index was built.
    std::vector<std::array<double, 4>> m_Snapshot;
    std::unordered_map<const CSectPoint*, int> m_Position;
    std::unordered_map<long long, std::vector<int>> m_ByNo;                                   // positions, ascending
    std::unordered_map<std::pair<long long, long long>, std::vector<int>, CellHash> m_BySpot;  // regular points
};

// The look-ups and walks below take an optional index of `list` (PointIndex); without one they
// pass through the list. Both give the same answers.
// The first point carrying `no`, or null.
CSectPoint* PointNo(const CSectPointList& list, double no, const PointIndex* index = nullptr);
// The point after the first carrying `no`; null when missing or last.
CSectPoint* NextInList(const CSectPointList& list, double no, const PointIndex* index = nullptr);
// 1 when p is a regular point on whose spot at least n entries of the list lie (itself counted).
int CheckPoint(const CSectPointList& list, const CSectPoint* p, int n, const PointIndex* index = nullptr);
// The neighbour of p along its own surface: forward for step +1, backward for step -1.
CSectPoint* SurfaceNeighbour(const CSectPointList& list, const CSectPoint* p, int step,
                             const PointIndex* index = nullptr);
// Number of the next point away from the spot of point `no` (a radius point counts when
// radiusCounts); 0.0 when there is none.
double NextAway(const CSectPointList& list, double no, bool radiusCounts, const PointIndex* index = nullptr);

// The arc through radius point `point` of the list: signed radius, centre and the arc's start
// and end (start and end exchanged for a negative radius). 0 (outputs untouched) when the point
// has no neighbours on both sides or the arc cannot span the chord; 1 when computed.
int Bow(const CSectPointList& list, const CSectPoint* point, double& r, double& cx, double& cy, double& x1,
        double& y1, double& x2, double& y2);

// The arc of signed radius rad from (xa, ya) to (xb, yb), built as Bow builds it: centre on the
// left of the chord for rad >= 0, start and end exchanged for a negative radius. 0 (outputs
// untouched) when rad is 0 or the chord is longer than 2|rad|, with no tolerance; 1 when computed.
int BowOfChord(double xa, double ya, double xb, double yb, double rad, double& cx, double& cy, double& x1,
               double& y1, double& x2, double& y2);

// How a bow is cut into chords: fixedChords > 0 gives that many chords per bow; 0 cuts by
// kChordStep with at least two chords. tagContour marks chord points with the start point's
// polyline and the temporary flag.
struct BowRule {
    int fixedChords;
    bool tagContour;
};

// Fills `out` (emptied first) with copies of the regular points and the chord points of every
// bow. A bow that cannot exist (R = 0, or a chord over 2|R|) is taken straight; its message is
// added to `messages` (one line per such bow). Returns the number of such bows.
int ConvertBows(const CSectPointList& in, CSectPointList* out, BowRule rule, std::vector<std::string>* messages);
// The bows of a key section and of a work section.
inline constexpr BowRule kKeySectionBows{18, true};
inline constexpr BowRule kWorkSectionBows{0, false};

// Hands `visit` the coordinates of the points ConvertBows would give, in the same order, with
// the same messages and result, without copying a point: for the walks that only read
// coordinates (a drawing's extent), so that each drawing allocates nothing per point.
int ForEachBowPoint(const CSectPointList& in, BowRule rule, std::vector<std::string>* messages,
                    const std::function<void(double x, double y)>& visit);

// A digest (64 bits) of what shapes an outline: each point's place, polyline and radius, in order.
// Two lists with the same digest give the same converted outline.
uint64_t Digest(const CSectPointList& list);

// Twice the signed area of the polygon through the points of `list` in order, closed from the
// last back to the first: positive when the points run counter-clockwise.
double SignedArea2(const CSectPointList& list);

// Reverses a converted outline (no radius points) whose points run clockwise, so that every sum
// and walk that takes the concrete on the left of the outline sees it there: 1 when it was
// reversed, 0 when it already ran counter-clockwise (or encloses nothing).
int WalkCounterClockwise(CSectPointList* list);

// The distance (m) from (x, y) to the nearest edge of a converted outline (no radius points),
// closed from its last point back to its first; a large number for an empty list.
double DistanceToEdges(const CSectPointList& converted, double x, double y);
// Whether (x, y) lies in the material of a converted outline (holes passed through by joints, so by
// the even-odd rule), or within `slack` of its edges.
bool HoldsPoint(const CSectPointList& converted, double x, double y, double slack);

// A straight edge of an outline, from its first point to its second.
using Edge = std::pair<const CSectPoint*, const CSectPoint*>;

// Sums of Simpson's rule along the edges, nine points per edge (weights 1 4 2 4 2 4 2 4 1), with
// coordinates measured from (x0, y0); an edge whose ends differ in y by less than 8e-7 adds
// nothing. For an outline walked counter-clockwise: area, the first moments whose ratios to the
// area give the centre (mx for x, my for y), and the second moments about the axes through
// (x0, y0) (ix about x, iy about y, ixy the product moment). Units those of the points.
struct EdgeSums {
    double area = 0.0, mx = 0.0, my = 0.0, ix = 0.0, iy = 0.0, ixy = 0.0;
};
EdgeSums SimpsonSums(const std::vector<Edge>& edges, double x0, double y0);

// Torsion constant (m⁴) of a parametric rectangle or box from its six parameters in mm (width,
// height, left and right web, upper and lower flange): a box with all four walls given is a
// closed thin-walled cell (4 Am² over the sum of s/t along its centre line); otherwise the
// massive rectangle t³ s (0.33 - 0.19 t/s), t the smaller and s the larger side.
double RectangleTorsion(const double p[6]);

// Wall thickness (mm) of a parametric rectangle (parameters as for RectangleTorsion) at a face: 1
// and 2 the upper and lower flange, 3 and 4 the left and right web, 0 the thinnest. A massive
// rectangle (hollow false) is as thick as it is high at its flanges and as wide at its webs. -1
// for a face it lacks.
double RectangleThickness(const double p[6], bool hollow, int face);

// Wall thickness of a circle (parameters: diameter, wall): the wall, or the diameter for a
// massive circle (wall 0); -1 for a negative wall.
double CircleThickness(const double p[2]);

}  // namespace outline
