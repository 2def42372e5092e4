// The triangle mesh of a region for the torsion constant (see geometry/TorsionMesh.h).
//
// MakeMesh runs these phases in order, each by the function named:
//  1. a triangle far round the region, then every corner inserted (Bowyer-Watson)  Insert
//  2. every boundary segment split until it is an edge with no point in its
//     diametral circle (then no triangle crosses it)                             Recover
//  3. the triangles marked inside or outside by crossing segments from the
//     outer triangle                                                             Classify
//  4. triangles of the material that are too flat or too large get their
//     circumcentre, or the segment that centre would fall beside is split;
//     phases 2 to 4 repeat until no such triangle is left                       Refine
// Invariants between insertions:
//  a. every live triangle is counter-clockwise and its neighbour links are mutual;
//  b. no point lies inside the circumcircle of a live triangle, up to rounding (Delaunay);
//  c. after phase 2, every live segment is an edge of the triangulation, and a point that comes
//     into a segment's diametral circle queues that segment (AfterInsert).
// A segment next to a corner of the outline is split at a power of two from that corner
// (concentric shells), so that two segments meeting at a sharp corner stop splitting each other.
#include "geometry/TorsionMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "platform/Verify.h"

namespace torsion {

namespace {

// Quality bound: circumradius over shortest edge, 1 / (2 sin 22 degrees).
constexpr double kRadiusEdgeRatio = 1.335;
// Triangles whose shortest edge is shorter than this (region units, about 1e-7 of the section's
// size) are left as they are: they sit in a corner sharper than the quality bound allows.
constexpr double kSmallestEdge = 1e-7;
// The smallest triangles at a re-entrant corner: the largest over this.
constexpr double kGrading = 16.0;

struct Tri {
    int v[3];
    int n[3];  // the neighbour across the edge opposite v[i]; -1 none
    bool alive;
};

struct Seg {
    int a, b, boundary;
    bool alive;
};

uint64_t EdgeKey(int a, int b) {
    const auto lo = static_cast<uint64_t>(std::min(a, b)), hi = static_cast<uint64_t>(std::max(a, b));
    return (lo << 32) | hi;
}

double Orient(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Which side of the line a-b point p lies on (positive on the left), computed from the same end
// whichever way the edge is named: the two triangles of an edge then never both see a point on it
// (a segment's midpoint) as outside, as rounding would make them.
double Side(const MeshPoint& a, const MeshPoint& b, const MeshPoint& p) {
    if (a.x < b.x || (a.x == b.x && a.y < b.y)) return Orient(a, b, p);
    return -Orient(b, a, p);
}

// Positive when d lies inside the circle through the counter-clockwise a, b, c.
double InCircle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, const MeshPoint& d) {
    const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    return (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) + (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
           (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
}

// True when q lies strictly inside the circle on the diameter a-b.
bool InDiametralCircle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& q) {
    const double dot = (q.x - a.x) * (q.x - b.x) + (q.y - a.y) * (q.y - b.y);
    const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    return dot < -1e-12 * len2;
}

class Triangulation {
public:
    Triangulation(const Region& region, double maxRadius, std::size_t maxPoints);
    MeshOutcome Run();
    void Output(Mesh* mesh) const;

private:
    int NewTri(int a, int b, int c);
    int Locate(const MeshPoint& p, int start) const;
    int Insert(const MeshPoint& p, int start, bool corner = false);
    bool GrowCavity(const MeshPoint& p);
    bool CavityKeepsPoints();
    int FillCavity();
    int EdgeApexes(int a, int b, int apex[2]) const;
    bool Encroached(const Seg& s) const;
    bool SplitSegment(int s);
    void AfterInsert(int point);
    bool Recover();
    bool Classify();
    bool Refine(bool* changed);
    bool IsBad(const Tri& t) const;
    bool RefineTriangle(int t);

    std::vector<MeshPoint> m_Corners;
    std::vector<std::array<double, 2>> m_Reentrant;
    std::vector<MeshPoint> m_Points;
    std::vector<char> m_Corner;  // 1 for a corner of the region (not a point the mesh added)
    std::vector<Tri> m_Tris;
    std::vector<int> m_FreeTris;
    std::vector<int> m_PointTri;  // a live triangle at each point
    std::vector<Seg> m_Segs;
    std::unordered_set<uint64_t> m_SegEdges;
    std::deque<int> m_SegQueue;
    std::vector<signed char> m_Inside;  // per triangle after Classify: 1 material, 0 not, -1 unknown
    // Scratch of one insertion (members, so that insertions allocate nothing once warm).
    std::vector<int> m_Cavity;
    std::vector<char> m_InCavity;
    std::vector<int> m_Stamp;
    int m_StampNo = 0;
    struct Rim {
        int a, b, outer;
    };
    std::vector<Rim> m_Rim;
    std::vector<int> m_Fan, m_ByStart, m_ByEnd;
    int m_Last = 0;
    double m_MaxRadius;
    std::size_t m_MaxPoints;
};

Triangulation::Triangulation(const Region& region, double maxRadius, std::size_t maxPoints)
    : m_Corners(region.corners), m_Reentrant(region.reentrant), m_MaxRadius(maxRadius), m_MaxPoints(maxPoints) {
    // The region lies within [-1, 1] in both directions; the outer triangle far round it.
    m_Points = {{-60.0, -40.0, -1}, {60.0, -40.0, -1}, {0.0, 80.0, -1}};
    m_Corner.assign(3, 0);
    m_PointTri.assign(3, 0);
    NewTri(0, 1, 2);
    // Corner k becomes point 3 + k (Run inserts them in order and stops at the first that fails).
    for (const auto& s : region.segments) {
        m_Segs.push_back({s[0] + 3, s[1] + 3, region.corners[s[0]].boundary, true});
        m_SegEdges.insert(EdgeKey(s[0] + 3, s[1] + 3));
    }
}

int Triangulation::NewTri(int a, int b, int c) {
    int t;
    if (!m_FreeTris.empty()) {
        t = m_FreeTris.back();
        m_FreeTris.pop_back();
    } else {
        t = static_cast<int>(m_Tris.size());
        m_Tris.push_back({});
        m_InCavity.push_back(0);
    }
    m_Tris[t] = {{a, b, c}, {-1, -1, -1}, true};
    m_PointTri[a] = m_PointTri[b] = m_PointTri[c] = t;
    return t;
}

// The triangle holding p (on its edge counts), walking from `start`; -1 when p lies outside.
int Triangulation::Locate(const MeshPoint& p, int start) const {
    int t = (start >= 0 && start < static_cast<int>(m_Tris.size()) && m_Tris[start].alive) ? start : m_Last;
    const size_t limit = 4 * m_Tris.size() + 64;
    for (size_t step = 0; step < limit; ++step) {
        const Tri& T = m_Tris[t];
        int next = -2;
        for (int k = 0; k < 3 && next == -2; ++k) {
            const int i = static_cast<int>((k + step) % 3);  // a turning first edge cannot cycle
            if (Side(m_Points[T.v[(i + 1) % 3]], m_Points[T.v[(i + 2) % 3]], p) < 0.0) next = T.n[i];
        }
        if (next == -2) return t;
        if (next < 0) return -1;
        t = next;
    }
    // The walk went round in rounding: look at every triangle.
    for (size_t k = 0; k < m_Tris.size(); ++k) {
        const Tri& T = m_Tris[k];
        if (T.alive && Side(m_Points[T.v[0]], m_Points[T.v[1]], p) >= 0.0 &&
            Side(m_Points[T.v[1]], m_Points[T.v[2]], p) >= 0.0 && Side(m_Points[T.v[2]], m_Points[T.v[0]], p) >= 0.0)
            return static_cast<int>(k);
    }
    return -1;
}

// The cavity of p: the triangles whose circumcircle holds p, grown until p sees every rim edge
// from inside. False when it would reach past the outer triangle.
bool Triangulation::GrowCavity(const MeshPoint& p) {
    for (size_t k = 0; k < m_Cavity.size(); ++k) {
        const Tri& T = m_Tris[m_Cavity[k]];
        for (int nb : T.n) {
            if (nb < 0 || m_InCavity[nb]) continue;
            const Tri& N = m_Tris[nb];
            if (InCircle(m_Points[N.v[0]], m_Points[N.v[1]], m_Points[N.v[2]], p) > 0.0) {
                m_InCavity[nb] = 1;
                m_Cavity.push_back(nb);
            }
        }
    }
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t k = 0; k < m_Cavity.size(); ++k) {
            const Tri& T = m_Tris[m_Cavity[k]];
            for (int i = 0; i < 3; ++i) {
                const int nb = T.n[i];
                if (nb >= 0 && m_InCavity[nb]) continue;
                if (Side(m_Points[T.v[(i + 1) % 3]], m_Points[T.v[(i + 2) % 3]], p) > 0.0) continue;
                if (nb < 0) return false;
                m_InCavity[nb] = 1;
                m_Cavity.push_back(nb);
                grown = true;
            }
        }
    }
    return true;
}

// True when every point of the cavity's triangles lies on its rim (none would be lost).
bool Triangulation::CavityKeepsPoints() {
    if (m_Stamp.size() < m_Points.size()) m_Stamp.resize(m_Points.size() + 1024, 0);
    ++m_StampNo;
    m_Rim.clear();
    for (int t : m_Cavity) {
        const Tri& T = m_Tris[t];
        for (int i = 0; i < 3; ++i) {
            const int nb = T.n[i];
            if (nb >= 0 && m_InCavity[nb]) continue;
            m_Rim.push_back({T.v[(i + 1) % 3], T.v[(i + 2) % 3], nb});
            m_Stamp[T.v[(i + 1) % 3]] = m_StampNo;
        }
    }
    for (int t : m_Cavity)
        for (int v : m_Tris[t].v)
            if (m_Stamp[v] != m_StampNo) return false;
    return true;
}

// Replaces the cavity by the fan of triangles from the newest point to the cavity's rim. The
// cavity's slots are freed only after the fan is linked, so that no link names a reused slot.
int Triangulation::FillCavity() {
    const int p = static_cast<int>(m_Points.size()) - 1;
    if (m_ByStart.size() < m_Points.size()) {
        m_ByStart.resize(m_Points.size() + 1024, -1);
        m_ByEnd.resize(m_Points.size() + 1024, -1);
    }
    m_Fan.clear();
    for (const Rim& r : m_Rim) {
        const int nt = NewTri(r.a, r.b, p);
        m_Tris[nt].n[2] = r.outer;
        if (r.outer >= 0) {
            Tri& O = m_Tris[r.outer];
            for (int i = 0; i < 3; ++i)
                if (O.v[(i + 1) % 3] == r.b && O.v[(i + 2) % 3] == r.a) O.n[i] = nt;
        }
        m_Fan.push_back(nt);
        m_ByStart[r.a] = nt;
        m_ByEnd[r.b] = nt;
    }
    // (a, b, p) meets (b, c, p) across b-p and (z, a, p) across p-a: the rim is one closed cycle.
    for (int nt : m_Fan) {
        Tri& T = m_Tris[nt];
        T.n[0] = m_ByStart[T.v[1]];
        T.n[1] = m_ByEnd[T.v[0]];
    }
    for (int t : m_Cavity) {
        m_Tris[t].alive = false;
        m_InCavity[t] = 0;
        m_FreeTris.push_back(t);
    }
    m_Last = m_Fan.back();
    return p;
}

// Inserts p, walking from `start`: its index, or -1 when it falls outside or on a point, or its
// cavity cannot be made (rounding); nothing changes then.
int Triangulation::Insert(const MeshPoint& p, int start, bool corner) {
    const int t0 = Locate(p, start);
    if (t0 < 0) return -1;
    for (int v : m_Tris[t0].v)
        if (std::fabs(m_Points[v].x - p.x) < 1e-13 && std::fabs(m_Points[v].y - p.y) < 1e-13) return -1;
    m_Cavity.assign(1, t0);
    m_InCavity[t0] = 1;
    const bool ok = GrowCavity(p) && CavityKeepsPoints();
    if (!ok) {
        for (int t : m_Cavity) m_InCavity[t] = 0;
        return -1;
    }
    m_Points.push_back(p);
    m_Corner.push_back(corner ? 1 : 0);
    m_PointTri.push_back(-1);
    return FillCavity();
}

int IndexOf(const Tri& t, int v) { return t.v[0] == v ? 0 : (t.v[1] == v ? 1 : 2); }

// The points opposite edge a-b in the triangles that hold it; their count (0: not an edge).
int Triangulation::EdgeApexes(int a, int b, int apex[2]) const {
    const int t0 = m_PointTri[a];
    if (t0 < 0 || !m_Tris[t0].alive) return 0;
    int count = 0;
    auto visit = [&](const Tri& T, int i) {
        const int next = T.v[(i + 1) % 3], prev = T.v[(i + 2) % 3];
        if (next == b)
            apex[count++] = prev;
        else if (prev == b)
            apex[count++] = next;
    };
    // Round a across its edges a-next; when the fan meets the outside, from t0 the other way.
    int t = t0;
    do {
        const Tri& T = m_Tris[t];
        const int i = IndexOf(T, a);
        visit(T, i);
        t = T.n[(i + 2) % 3];
    } while (t >= 0 && t != t0 && count < 2);
    if (t == t0 || count == 2) return count;
    t = m_Tris[t0].n[(IndexOf(m_Tris[t0], a) + 1) % 3];
    while (t >= 0 && count < 2) {
        const Tri& T = m_Tris[t];
        const int i = IndexOf(T, a);
        visit(T, i);
        t = T.n[(i + 1) % 3];
    }
    return count;
}

bool Triangulation::Encroached(const Seg& s) const {
    int apex[2];
    const int n = EdgeApexes(s.a, s.b, apex);
    if (n == 0) return true;
    for (int k = 0; k < n; ++k)
        if (InDiametralCircle(m_Points[s.a], m_Points[s.b], m_Points[apex[k]])) return true;
    return false;
}

// Splits segment s at its midpoint, or at a power of two from its one corner end.
bool Triangulation::SplitSegment(int s) {
    const Seg seg = m_Segs[s];
    const MeshPoint& a = m_Points[seg.a];
    const MeshPoint& b = m_Points[seg.b];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    double f = 0.5;
    if (m_Corner[seg.a] != m_Corner[seg.b] && len > 0.0) {
        const double d = std::exp2(std::round(std::log2(len / 2)));
        f = m_Corner[seg.a] ? d / len : 1.0 - d / len;
    }
    const MeshPoint m{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), seg.boundary};
    const int p = Insert(m, m_PointTri[seg.a]);
    if (p < 0) return false;
    m_Segs[s].alive = false;
    m_SegEdges.erase(EdgeKey(seg.a, seg.b));
    for (const auto& [u, w] : {std::pair{seg.a, p}, std::pair{p, seg.b}}) {
        m_Segs.push_back({u, w, seg.boundary, true});
        m_SegEdges.insert(EdgeKey(u, w));
        m_SegQueue.push_back(static_cast<int>(m_Segs.size()) - 1);
    }
    AfterInsert(p);
    return true;
}

// Queues every segment whose diametral circle the new point entered (its edge may be gone).
void Triangulation::AfterInsert(int point) {
    const MeshPoint& q = m_Points[point];
    for (size_t s = 0; s < m_Segs.size(); ++s) {
        const Seg& seg = m_Segs[s];
        if (seg.alive && seg.a != point && seg.b != point && InDiametralCircle(m_Points[seg.a], m_Points[seg.b], q))
            m_SegQueue.push_back(static_cast<int>(s));
    }
}

// Phase 2: splits queued segments until none is encroached. False when a split fails or the
// points run out.
bool Triangulation::Recover() {
    while (!m_SegQueue.empty()) {
        const int s = m_SegQueue.front();
        m_SegQueue.pop_front();
        if (!m_Segs[s].alive || !Encroached(m_Segs[s])) continue;
        if (m_Points.size() >= m_MaxPoints + 3 || !SplitSegment(s)) return false;
    }
    return true;
}

// Phase 3: marks each triangle 1 (material) or 0 by the parity of the segments crossed from the
// outer triangle. False when two ways give different marks (a segment missing).
bool Triangulation::Classify() {
    m_Inside.assign(m_Tris.size(), -1);
    std::vector<int> todo;
    for (size_t t = 0; t < m_Tris.size(); ++t) {
        const Tri& T = m_Tris[t];
        if (T.alive && (T.v[0] < 3 || T.v[1] < 3 || T.v[2] < 3)) {
            m_Inside[t] = 0;
            todo.push_back(static_cast<int>(t));
        }
    }
    while (!todo.empty()) {
        const int t = todo.back();
        todo.pop_back();
        const Tri& T = m_Tris[t];
        for (int i = 0; i < 3; ++i) {
            const int nb = T.n[i];
            if (nb < 0) continue;
            const bool wall = m_SegEdges.count(EdgeKey(T.v[(i + 1) % 3], T.v[(i + 2) % 3])) != 0;
            const signed char side = static_cast<signed char>(wall ? 1 - m_Inside[t] : m_Inside[t]);
            if (m_Inside[nb] < 0) {
                m_Inside[nb] = side;
                todo.push_back(nb);
            } else if (m_Inside[nb] != side) {
                return false;
            }
        }
    }
    return true;
}

// Too large, or too flat for its size; a triangle in a corner sharper than the bound is left.
bool Triangulation::IsBad(const Tri& t) const {
    const MeshPoint& a = m_Points[t.v[0]];
    const MeshPoint& b = m_Points[t.v[1]];
    const MeshPoint& c = m_Points[t.v[2]];
    const double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y);
    const double ca = std::hypot(a.x - c.x, a.y - c.y);
    const double shortest = std::min({ab, bc, ca});
    const double area2 = Orient(a, b, c);
    if (shortest < kSmallestEdge || area2 <= 0.0) return false;
    const double radius = ab * bc * ca / (2.0 * area2);
    if (radius > m_MaxRadius || radius > kRadiusEdgeRatio * shortest) return true;
    // Towards a re-entrant corner the size falls with the distance from it (the singular stress
    // function then costs a few rings of triangles, not a finer mesh everywhere).
    const double cx = (a.x + b.x + c.x) / 3, cy = (a.y + b.y + c.y) / 3;
    double near = m_MaxRadius * 2;
    for (const auto& r : m_Reentrant) near = std::min(near, std::hypot(cx - r[0], cy - r[1]));
    return radius > std::max(near / 2, m_MaxRadius / kGrading);
}

// The circumcentre of triangle t goes in, unless it falls in the diametral circle of a segment:
// then those segments are split instead (a centre beside the boundary would leave the region).
bool Triangulation::RefineTriangle(int t) {
    const Tri& T = m_Tris[t];
    const MeshPoint& a = m_Points[T.v[0]];
    const double bx = m_Points[T.v[1]].x - a.x, by = m_Points[T.v[1]].y - a.y;
    const double cx = m_Points[T.v[2]].x - a.x, cy = m_Points[T.v[2]].y - a.y;
    const double d = 2.0 * (bx * cy - by * cx);
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const MeshPoint centre{a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d, -1};
    std::vector<int> beside;
    for (size_t s = 0; s < m_Segs.size(); ++s)
        if (m_Segs[s].alive && InDiametralCircle(m_Points[m_Segs[s].a], m_Points[m_Segs[s].b], centre))
            beside.push_back(static_cast<int>(s));
    for (int s : beside)
        if (m_Segs[s].alive && (m_Points.size() >= m_MaxPoints + 3 || !SplitSegment(s))) return false;
    if (beside.empty()) {
        const int p = Insert(centre, t);
        if (p >= 0) AfterInsert(p);
    }
    return Recover();
}

// Phase 4 over the triangles Classify marked as material. *changed when a point went in.
bool Triangulation::Refine(bool* changed) {
    *changed = false;
    std::vector<std::pair<int, std::array<int, 3>>> bad;
    for (size_t t = 0; t < m_Tris.size() && t < m_Inside.size(); ++t)
        if (m_Tris[t].alive && m_Inside[t] == 1 && IsBad(m_Tris[t]))
            bad.push_back({static_cast<int>(t), {m_Tris[t].v[0], m_Tris[t].v[1], m_Tris[t].v[2]}});
    for (const auto& [t, v] : bad) {
        const Tri& T = m_Tris[t];
        // Only a triangle that still stands as it was classified.
        if (!T.alive || T.v[0] != v[0] || T.v[1] != v[1] || T.v[2] != v[2] || !IsBad(T)) continue;
        const size_t before = m_Points.size();
        if (!RefineTriangle(t)) return false;
        if (m_Points.size() != before) *changed = true;
    }
    return true;
}

MeshOutcome Triangulation::Run() {
    for (const MeshPoint& c : m_Corners)
        if (Insert(c, m_Last, true) < 0)
            return MeshOutcome::kFailed;  // a corner outside the outer triangle or on another
    auto stopped = [this] {
        return m_Points.size() >= m_MaxPoints + 3 ? MeshOutcome::kTooManyPoints : MeshOutcome::kFailed;
    };
    for (size_t s = 0; s < m_Segs.size(); ++s) m_SegQueue.push_back(static_cast<int>(s));
    if (!Recover()) return stopped();
    for (bool changed = true; changed;) {
        if (!Classify()) return MeshOutcome::kFailed;
        if (!Refine(&changed)) return stopped();
    }
    return Classify() ? MeshOutcome::kDone : MeshOutcome::kFailed;
}

void Triangulation::Output(Mesh* mesh) const {
    mesh->points.assign(m_Points.begin() + 3, m_Points.end());
    mesh->triangles.clear();
    for (size_t t = 0; t < m_Tris.size(); ++t) {
        const Tri& T = m_Tris[t];
        if (T.alive && m_Inside[t] == 1) mesh->triangles.push_back({T.v[0] - 3, T.v[1] - 3, T.v[2] - 3});
    }
}

}  // namespace

MeshOutcome MakeMesh(const Region& region, double maxRadius, std::size_t maxPoints, Mesh* mesh) {
    mesh->points.clear();
    mesh->triangles.clear();
    Triangulation tri(region, maxRadius, maxPoints);
    const MeshOutcome outcome = tri.Run();
    if (outcome == MeshOutcome::kDone) tri.Output(mesh);
    return outcome;
}

Mesh RefineUniformly(const Mesh& mesh) {
    Mesh fine;
    fine.points = mesh.points;
    std::unordered_map<uint64_t, int> uses;
    uses.reserve(3 * mesh.triangles.size());
    for (const auto& t : mesh.triangles)
        for (int i = 0; i < 3; ++i) ++uses[EdgeKey(t[i], t[(i + 1) % 3])];
    std::unordered_map<uint64_t, int> middle;
    middle.reserve(uses.size());
    auto midpoint = [&](int a, int b) {
        const auto [it, added] = middle.try_emplace(EdgeKey(a, b), static_cast<int>(fine.points.size()));
        if (added) {
            const MeshPoint& p = mesh.points[a];
            const MeshPoint& q = mesh.points[b];
            const bool onBoundary = uses[EdgeKey(a, b)] == 1;
            VX_VERIFY(!onBoundary || p.boundary >= 0, "an edge of the region's boundary has an end inside it");
            fine.points.push_back({(p.x + q.x) / 2, (p.y + q.y) / 2, onBoundary ? p.boundary : -1});
        }
        return it->second;
    };
    fine.triangles.reserve(4 * mesh.triangles.size());
    for (const auto& t : mesh.triangles) {
        const int ab = midpoint(t[0], t[1]), bc = midpoint(t[1], t[2]), ca = midpoint(t[2], t[0]);
        fine.triangles.push_back({t[0], ab, ca});
        fine.triangles.push_back({ab, t[1], bc});
        fine.triangles.push_back({ca, bc, t[2]});
        fine.triangles.push_back({ab, bc, ca});
    }
    return fine;
}

double MeshArea(const Mesh& mesh) {
    double twice = 0.0;
    for (const auto& t : mesh.triangles) twice += Orient(mesh.points[t[0]], mesh.points[t[1]], mesh.points[t[2]]);
    return twice / 2;
}

}  // namespace torsion
