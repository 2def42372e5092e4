// The region of an outline for its torsion constant (see geometry/TorsionMesh.h).
//
// MakeRegion runs these steps in order, each by the function named:
//  1. scale to the half size, one index per spot (points within the outline's
//     position tolerance are one)                                         Spots
//  2. an edge split at every spot that lies on it                        SplitAtSpots
//  3. the two ways of a joint cancel; an edge twice the same way overlaps  CancelJoints
//  4. the edges chained into closed loops (every spot as many edges in as out) ChainLoops
//  5. runs of points within kThin of the chord between their ends thinned  Thin
//  6. no two edges may cross or lie on each other                         Crosses
//  7. each loop's depth (how many loops hold it), the boundary parts, the
//     voids' areas and the material's area                                Classify
//  8. the re-entrant corners                                              Reentrant
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "geometry/SectOutline.h"
#include "geometry/TorsionMesh.h"

namespace torsion {

namespace {

// Points of a run that lie within this distance (region units: 1e-5 of the half size) of the
// chord between the run's ends are left out: the outline moves less than that, and a wall as
// thin as 1/1000 of the section's size changes its constant by well under 0.1 %.
constexpr double kThin = 1e-5;

using Loop = std::vector<int>;  // spot indices in order, closed from the last to the first

struct Work {
    std::vector<MeshPoint> spots;
    std::vector<std::array<int, 2>> edges;
    std::vector<Loop> loops;
    double tol = 0.0;
};

uint64_t Key(int a, int b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

uint64_t CellKey(long long i, long long j) {
    return (static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(j);
}

// A uniform grid of cells over [-1, 1]^2 that lists items by the cells their boxes touch.
class Grid {
public:
    explicit Grid(double cell) : m_Cell(cell) {}
    template <class F> void Cells(double x1, double y1, double x2, double y2, F&& f) const {
        const long long i1 = Ix(std::min(x1, x2)), i2 = Ix(std::max(x1, x2));
        const long long j1 = Ix(std::min(y1, y2)), j2 = Ix(std::max(y1, y2));
        for (long long i = i1; i <= i2; ++i)
            for (long long j = j1; j <= j2; ++j) f(CellKey(i, j));
    }
    void Add(double x1, double y1, double x2, double y2, int item) {
        Cells(x1, y1, x2, y2, [&](uint64_t k) { m_Items[k].push_back(item); });
    }
    const std::vector<int>* At(uint64_t key) const {
        const auto it = m_Items.find(key);
        return it == m_Items.end() ? nullptr : &it->second;
    }

private:
    long long Ix(double v) const { return static_cast<long long>(std::floor(v / m_Cell)); }
    double m_Cell;
    std::unordered_map<uint64_t, std::vector<int>> m_Items;
};

// Step 1.
bool Spots(const std::vector<Segment>& edges, Region* region, Work* w) {
    double x1 = edges[0].x1, x2 = x1, y1 = edges[0].y1, y2 = y1;
    for (const Segment& e : edges) {
        if (!std::isfinite(e.x1) || !std::isfinite(e.y1) || !std::isfinite(e.x2) || !std::isfinite(e.y2)) return false;
        x1 = std::min({x1, e.x1, e.x2}), x2 = std::max({x2, e.x1, e.x2});
        y1 = std::min({y1, e.y1, e.y2}), y2 = std::max({y2, e.y1, e.y2});
    }
    region->cx = (x1 + x2) / 2, region->cy = (y1 + y2) / 2;
    region->scale = std::max(x2 - x1, y2 - y1) / 2;
    if (!(region->scale > 0.0)) return false;
    w->tol = std::clamp(outline::kPosTol / region->scale, 1e-12, 1e-4);
    std::unordered_map<uint64_t, std::vector<int>> byCell;
    auto spot = [&](double x, double y) {
        const double X = (x - region->cx) / region->scale, Y = (y - region->cy) / region->scale;
        const auto ci = static_cast<long long>(std::floor(X / w->tol)),
                   cj = static_cast<long long>(std::floor(Y / w->tol));
        for (long long i = ci - 1; i <= ci + 1; ++i)
            for (long long j = cj - 1; j <= cj + 1; ++j)
                if (const auto it = byCell.find(CellKey(i, j)); it != byCell.end())
                    for (int s : it->second)
                        if (std::fabs(w->spots[s].x - X) <= w->tol && std::fabs(w->spots[s].y - Y) <= w->tol) return s;
        w->spots.push_back({X, Y, -1});
        byCell[CellKey(ci, cj)].push_back(static_cast<int>(w->spots.size()) - 1);
        return static_cast<int>(w->spots.size()) - 1;
    };
    for (const Segment& e : edges) {
        const int a = spot(e.x1, e.y1), b = spot(e.x2, e.y2);
        if (a != b) w->edges.push_back({a, b});
    }
    return true;
}

// A cell about as large as the edges are long, and at least 1/sqrt(n) of the region.
double CellSize(const Work& w) {
    double total = 0.0;
    for (const auto& e : w.edges)
        total += std::hypot(w.spots[e[1]].x - w.spots[e[0]].x, w.spots[e[1]].y - w.spots[e[0]].y);
    const double n = static_cast<double>(std::max<size_t>(w.edges.size(), 1));
    return std::max(total / n, 2.0 / std::sqrt(n));
}

// Step 2: a spot within the tolerance of an edge's inside splits it there.
void SplitAtSpots(Work* w) {
    Grid grid(CellSize(*w));
    for (size_t s = 0; s < w->spots.size(); ++s)
        grid.Add(w->spots[s].x, w->spots[s].y, w->spots[s].x, w->spots[s].y, static_cast<int>(s));
    std::vector<std::array<int, 2>> out;
    out.reserve(w->edges.size());
    std::vector<std::pair<double, int>> on;
    for (const auto& e : w->edges) {
        const MeshPoint& a = w->spots[e[0]];
        const MeshPoint& b = w->spots[e[1]];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        on.clear();
        grid.Cells(a.x - w->tol, a.y - w->tol, b.x + w->tol, b.y + w->tol, [&](uint64_t k) {
            if (const std::vector<int>* items = grid.At(k))
                for (int s : *items) {
                    const MeshPoint& p = w->spots[s];
                    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
                    const double off = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(len2);
                    if (s != e[0] && s != e[1] && t > 0.0 && t < 1.0 && off <= w->tol) on.push_back({t, s});
                }
        });
        std::sort(on.begin(), on.end());
        on.erase(std::unique(on.begin(), on.end()), on.end());
        int from = e[0];
        for (const auto& [t, s] : on) {
            out.push_back({from, s});
            from = s;
        }
        out.push_back({from, e[1]});
    }
    w->edges.swap(out);
}

// Step 3. False when an edge is there twice the same way (two loops lie on each other).
bool CancelJoints(Work* w) {
    std::unordered_map<uint64_t, std::vector<int>> open;
    std::vector<char> gone(w->edges.size(), 0);
    for (size_t i = 0; i < w->edges.size(); ++i) {
        const auto& e = w->edges[i];
        auto back = open.find(Key(e[1], e[0]));
        if (back != open.end() && !back->second.empty()) {
            gone[back->second.back()] = gone[i] = 1;
            back->second.pop_back();
        } else {
            open[Key(e[0], e[1])].push_back(static_cast<int>(i));
        }
    }
    for (const auto& [key, list] : open)
        if (list.size() > 1) return false;
    std::vector<std::array<int, 2>> kept;
    for (size_t i = 0; i < w->edges.size(); ++i)
        if (!gone[i]) kept.push_back(w->edges[i]);
    w->edges.swap(kept);
    return true;
}

// Step 4. False when some spot has more edges in than out (the outline is open).
bool ChainLoops(Work* w) {
    const size_t n = w->spots.size();
    std::vector<int> in(n, 0);
    std::vector<std::vector<int>> out(n);
    for (size_t i = 0; i < w->edges.size(); ++i) {
        ++in[w->edges[i][1]];
        out[w->edges[i][0]].push_back(static_cast<int>(i));
    }
    for (size_t s = 0; s < n; ++s)
        if (static_cast<size_t>(in[s]) != out[s].size()) return false;
    for (size_t s = 0; s < n; ++s) {
        while (!out[s].empty()) {
            Loop loop;
            int at = static_cast<int>(s);
            do {
                const int e = out[at].back();
                out[at].pop_back();
                loop.push_back(at);
                at = w->edges[e][1];
            } while (at != static_cast<int>(s));  // with as many edges in as out, only s can end it
            w->loops.push_back(std::move(loop));
        }
    }
    return true;
}

double DistanceToChord(const MeshPoint& p, const MeshPoint& a, const MeshPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len == 0.0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
}

// Marks the points of loop positions (i, j) to keep: the farthest from the chord i-j while it
// lies beyond kThin (Douglas-Peucker, without recursion).
void KeepAlongRun(const Work& w, const Loop& loop, size_t i, size_t j, std::vector<char>* keep) {
    const size_t n = loop.size();
    std::vector<std::pair<size_t, size_t>> runs{{i, j}};
    while (!runs.empty()) {
        const auto [a, b] = runs.back();
        runs.pop_back();
        double far = kThin;
        size_t at = n;
        for (size_t k = (a + 1) % n; k != b; k = (k + 1) % n) {
            const double d = DistanceToChord(w.spots[loop[k]], w.spots[loop[a]], w.spots[loop[b]]);
            if (d > far) far = d, at = k;
        }
        if (at == n) continue;
        (*keep)[at] = 1;
        runs.push_back({a, at});
        runs.push_back({at, b});
    }
}

// Step 5. Spots that start several edges (where loops touch) stay, so do the loops' turning
// points; a loop thinned to fewer than three points encloses nothing and goes.
void Thin(Work* w) {
    std::vector<int> starts(w->spots.size(), 0);
    for (const Loop& loop : w->loops)
        for (int s : loop) ++starts[s];
    std::vector<Loop> thinned;
    for (const Loop& loop : w->loops) {
        const size_t n = loop.size();
        std::vector<char> keep(n, 0);
        std::vector<size_t> anchors;
        for (size_t k = 0; k < n; ++k)
            if (starts[loop[k]] > 1) anchors.push_back(k);
        if (anchors.empty()) {
            size_t far = 0;
            for (size_t k = 1; k < n; ++k)
                if (std::hypot(w->spots[loop[k]].x - w->spots[loop[0]].x, w->spots[loop[k]].y - w->spots[loop[0]].y) >
                    std::hypot(w->spots[loop[far]].x - w->spots[loop[0]].x,
                               w->spots[loop[far]].y - w->spots[loop[0]].y))
                    far = k;
            anchors = far == 0 ? std::vector<size_t>{0} : std::vector<size_t>{0, far};
        }
        for (size_t k : anchors) keep[k] = 1;
        for (size_t a = 0; a < anchors.size(); ++a)
            KeepAlongRun(*w, loop, anchors[a], anchors[(a + 1) % anchors.size()], &keep);
        Loop kept;
        for (size_t k = 0; k < n; ++k)
            if (keep[k]) kept.push_back(loop[k]);
        if (kept.size() >= 3) thinned.push_back(std::move(kept));
    }
    w->loops.swap(thinned);
}

// Whether segments p1-p2 and q1-q2 (sharing no end) touch, within the tolerance.
bool Touch(const MeshPoint& p1, const MeshPoint& p2, const MeshPoint& q1, const MeshPoint& q2, double tol) {
    auto side = [](const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        return len == 0.0 ? 0.0 : ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / len;
    };
    auto within = [tol](const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
        return std::min(a.x, b.x) - tol <= c.x && c.x <= std::max(a.x, b.x) + tol && std::min(a.y, b.y) - tol <= c.y &&
               c.y <= std::max(a.y, b.y) + tol;
    };
    const double d1 = side(q1, q2, p1), d2 = side(q1, q2, p2), d3 = side(p1, p2, q1), d4 = side(p1, p2, q2);
    if (((d1 > tol && d2 < -tol) || (d1 < -tol && d2 > tol)) && ((d3 > tol && d4 < -tol) || (d3 < -tol && d4 > tol)))
        return true;
    return (std::fabs(d1) <= tol && within(q1, q2, p1)) || (std::fabs(d2) <= tol && within(q1, q2, p2)) ||
           (std::fabs(d3) <= tol && within(p1, p2, q1)) || (std::fabs(d4) <= tol && within(p1, p2, q2));
}

// Step 6 on the loops' segments: true when two of them cross or overlap.
bool Crosses(const Work& w, const std::vector<std::array<int, 2>>& segs) {
    Work sized;
    sized.spots = w.spots;
    sized.edges = segs;
    Grid grid(CellSize(sized));
    for (size_t i = 0; i < segs.size(); ++i) {
        const MeshPoint& a = w.spots[segs[i][0]];
        const MeshPoint& b = w.spots[segs[i][1]];
        grid.Add(a.x, a.y, b.x, b.y, static_cast<int>(i));
    }
    std::vector<size_t> seen(segs.size(), segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
        const MeshPoint& a = w.spots[segs[i][0]];
        const MeshPoint& b = w.spots[segs[i][1]];
        bool crossed = false;
        grid.Cells(a.x, a.y, b.x, b.y, [&](uint64_t k) {
            for (int j : *grid.At(k)) {
                if (crossed || static_cast<size_t>(j) <= i || seen[j] == i) continue;
                seen[j] = i;
                const auto& s = segs[i];
                const auto& t = segs[j];
                const int shared = (s[0] == t[0]) + (s[0] == t[1]) + (s[1] == t[0]) + (s[1] == t[1]);
                if (shared == 0) {
                    crossed = Touch(a, b, w.spots[t[0]], w.spots[t[1]], w.tol);
                } else if (shared == 1) {
                    // Two edges from one spot overlap when the one runs back along the other.
                    const int near = (s[0] == t[0] || s[0] == t[1]) ? s[0] : s[1];
                    const MeshPoint& p = w.spots[near];
                    const MeshPoint& q = w.spots[near == s[0] ? s[1] : s[0]];
                    const MeshPoint& r = w.spots[near == t[0] ? t[1] : t[0]];
                    const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
                    const double dot = (q.x - p.x) * (r.x - p.x) + (q.y - p.y) * (r.y - p.y);
                    crossed = dot > 0.0 && std::fabs(cross) <= w.tol * std::hypot(q.x - p.x, q.y - p.y);
                } else {
                    crossed = true;  // the same two spots joined twice
                }
            }
        });
        if (crossed) return true;
    }
    return false;
}

double Area(const Work& w, const Loop& loop) {
    double twice = 0.0;
    for (size_t k = 0; k < loop.size(); ++k) {
        const MeshPoint& a = w.spots[loop[k]];
        const MeshPoint& b = w.spots[loop[(k + 1) % loop.size()]];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Whether loop `outer` holds the midpoint of the first edge of loop `inner` (even-odd).
bool Holds(const Work& w, const Loop& outer, const Loop& inner) {
    const MeshPoint& a = w.spots[inner[0]];
    const MeshPoint& b = w.spots[inner[1]];
    const double x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
    bool in = false;
    for (size_t k = 0; k < outer.size(); ++k) {
        const MeshPoint& p = w.spots[outer[k]];
        const MeshPoint& q = w.spots[outer[(k + 1) % outer.size()]];
        if ((p.y > y) != (q.y > y) && x < p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y)) in = !in;
    }
    return in;
}

int Root(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// Step 8 for one loop of the given depth: the material lies on its left when it runs
// counter-clockwise round material (even depth) or clockwise round a void.
void Reentrant(const Work& w, const Loop& loop, int depth, Region* region) {
    const bool left = (Area(w, loop) > 0) == (depth % 2 == 0);
    const size_t n = loop.size();
    for (size_t k = 0; k < n; ++k) {
        const MeshPoint& a = w.spots[loop[(k + n - 1) % n]];
        const MeshPoint& v = w.spots[loop[k]];
        const MeshPoint& b = w.spots[loop[(k + 1) % n]];
        const double ux = v.x - a.x, uy = v.y - a.y, vx = b.x - v.x, vy = b.y - v.y;
        const double turn = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);  // left positive
        const double angle = left ? 3.14159265359 - turn : 3.14159265359 + turn;
        if (angle > kReentrant) region->reentrant.push_back({v.x, v.y});
    }
}

// Step 7. False when the loops enclose no material.
bool Classify(const Work& w, Region* region) {
    const size_t n = w.loops.size();
    std::vector<std::vector<char>> holds(n, std::vector<char>(n, 0));
    std::vector<int> depth(n, 0), parent(n), owner(w.spots.size(), -1);
    for (size_t i = 0; i < n; ++i) {
        parent[i] = static_cast<int>(i);
        for (size_t j = 0; j < n; ++j)
            if (i != j && Holds(w, w.loops[j], w.loops[i])) holds[j][i] = 1, ++depth[i];
    }
    for (size_t i = 0; i < n; ++i)
        for (int s : w.loops[i]) {
            if (owner[s] >= 0) parent[Root(parent, static_cast<int>(i))] = Root(parent, owner[s]);
            owner[s] = static_cast<int>(i);
        }
    std::vector<int> part(n, -1);
    region->held.clear();
    region->voidArea.clear();
    region->area = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const int root = Root(parent, static_cast<int>(i));
        if (part[root] < 0) {
            part[root] = static_cast<int>(region->held.size());
            region->held.push_back(0);
            region->voidArea.push_back(0.0);
        }
        part[i] = part[root];
        const double a = std::fabs(Area(w, w.loops[i]));
        region->area += depth[i] % 2 == 0 ? a : -a;
        if (depth[i] % 2 == 0) {
            region->held[part[i]] = 1;
            continue;
        }
        double hole = a;
        for (size_t j = 0; j < n; ++j)
            if (holds[i][j] && depth[j] == depth[i] + 1) hole -= std::fabs(Area(w, w.loops[j]));
        region->voidArea[part[i]] += hole;
    }
    region->reentrant.clear();
    for (size_t i = 0; i < n; ++i) Reentrant(w, w.loops[i], depth[i], region);
    std::vector<int> corner(w.spots.size(), -1);
    region->corners.clear();
    region->segments.clear();
    for (size_t i = 0; i < n; ++i) {
        const Loop& loop = w.loops[i];
        for (size_t k = 0; k < loop.size(); ++k)
            for (int s : {loop[k], loop[(k + 1) % loop.size()]})
                if (corner[s] < 0) {
                    corner[s] = static_cast<int>(region->corners.size());
                    region->corners.push_back({w.spots[s].x, w.spots[s].y, part[i]});
                }
        for (size_t k = 0; k < loop.size(); ++k)
            region->segments.push_back({corner[loop[k]], corner[loop[(k + 1) % loop.size()]]});
    }
    return region->area > 1e-12;
}

}  // namespace

RegionOutcome MakeRegion(const std::vector<Segment>& edges, Region* region) {
    *region = Region();
    Work w;
    if (edges.size() < 3 || !Spots(edges, region, &w)) return RegionOutcome::kNoArea;
    SplitAtSpots(&w);
    if (!CancelJoints(&w)) return RegionOutcome::kCrossing;
    if (!ChainLoops(&w)) return RegionOutcome::kOpen;
    Thin(&w);
    std::vector<std::array<int, 2>> segs;
    for (const Loop& loop : w.loops)
        for (size_t k = 0; k < loop.size(); ++k) segs.push_back({loop[k], loop[(k + 1) % loop.size()]});
    if (segs.empty()) return RegionOutcome::kNoArea;
    if (Crosses(w, segs)) return RegionOutcome::kCrossing;
    return Classify(w, region) ? RegionOutcome::kDone : RegionOutcome::kNoArea;
}

}  // namespace torsion
