// The St. Venant torsion constant of an outline (see geometry/SectTorsion.h).
//
// TorsionConstant runs these steps in order, each by the function named:
//  1. the region: loops, boundary parts, voids                     MakeRegion
//  2. the coarse mesh, checked to cover the region's area           MakeMesh, MeshArea
//  3. quadratic elements numbered: a node inside is an unknown, a
//     node on a void's boundary the void's one unknown, a node on the
//     outside of a piece held at 0                                  Number
//  4. the coarse stiffness ordered (reverse Cuthill-McKee), assembled
//     into a profile and factorised (Cholesky); solved               Solver::Start
//  5. It = the load times the stress function (twice its integral,
//     the voids' plateaus included)                                 Energy
//  6. the mesh cut into four and solved again (conjugate gradients,
//     each step preconditioned by one multigrid cycle down the meshes
//     before, the coarse factor at its foot) while It changes by more
//     than kConverged, at most kMaxCuts times                       RefineUniformly, Solver::Next
// The cuts nest the meshes: the coarse stress function is exactly one of the fine ones
// (Prolongation), so the fine It is never below the coarse one and every cycle costs about
// as much as a few products with the finest stiffness.
#include "geometry/SectTorsion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/Verify.h"

namespace torsion {

namespace {

// Circumradius of the coarse mesh's triangles, as a part of the root of the material's area.
constexpr double kCoarseRadius = 0.1;
// A cut of the mesh that changes It by less than this ends the refinement: with the mesh graded at
// the corners what is left is a small part of the last change.
constexpr double kConverged = 0.005;
constexpr int kMaxCuts = 3;
constexpr std::size_t kMaxMeshPoints = 200000;
// Entries of the coarse factor's profile (8 bytes each), and unknowns of a cut mesh, the solve
// may hold.
constexpr std::size_t kMaxProfile = 12000000;
constexpr int kMaxUnknowns = 600000;
// Conjugate gradients stop when the residual's energy has fallen by this factor.
constexpr double kSolved = 1e-24;
constexpr int kMaxIterations = 200;

uint64_t EdgeKey(int a, int b) {
    const auto lo = static_cast<uint64_t>(std::min(a, b)), hi = static_cast<uint64_t>(std::max(a, b));
    return (lo << 32) | hi;
}

// The quadratic triangle's nodes: its corners, then the midpoints of edges 0-1, 1-2 and 2-0.
struct Nodes {
    std::vector<std::array<int, 6>> element;  // node numbers per triangle
    std::vector<int> unknown;                 // per node: its unknown, -1 when held at 0
    int interior = 0;                         // unknowns 0 .. interior-1 are nodes inside
    int count = 0;                            // all unknowns, the voids' last
    std::vector<double> load;                 // per unknown: twice the integral of its shape function
    std::vector<int> voidUnknown;             // per boundary part: its unknown, -1 when held
};

// The stiffness of the quadratic triangle for the Laplacian (the edge midpoints' rule, exact for
// the products of its linear gradients) and its area.
double ElementMatrix(const MeshPoint& p0, const MeshPoint& p1, const MeshPoint& p2, double k[6][6]) {
    const double area2 = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    const double g[3][2] = {{(p1.y - p2.y) / area2, (p2.x - p1.x) / area2},
                            {(p2.y - p0.y) / area2, (p0.x - p2.x) / area2},
                            {(p0.y - p1.y) / area2, (p1.x - p0.x) / area2}};
    const double points[3][3] = {{0.5, 0.5, 0.0}, {0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}};
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) k[a][b] = 0.0;
    for (const auto& l : points) {
        double d[6][2];
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            d[i][0] = (4 * l[i] - 1) * g[i][0];
            d[i][1] = (4 * l[i] - 1) * g[i][1];
            d[3 + i][0] = 4 * (l[j] * g[i][0] + l[i] * g[j][0]);
            d[3 + i][1] = 4 * (l[j] * g[i][1] + l[i] * g[j][1]);
        }
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b) k[a][b] += (d[a][0] * d[b][0] + d[a][1] * d[b][1]) * area2 / 6;  // weight A/3
    }
    return area2 / 2;
}

// Step 3.
void Number(const Mesh& mesh, const Region& region, Nodes* nodes) {
    const int corners = static_cast<int>(mesh.points.size());
    std::unordered_map<uint64_t, int> edgeNode;
    std::vector<int> uses;
    edgeNode.reserve(3 * mesh.triangles.size());
    nodes->element.clear();
    for (const auto& t : mesh.triangles) {
        std::array<int, 6> e{t[0], t[1], t[2], 0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            const auto [it, added] = edgeNode.try_emplace(EdgeKey(t[i], t[(i + 1) % 3]), static_cast<int>(uses.size()));
            if (added) uses.push_back(0);
            ++uses[it->second];
            e[3 + i] = corners + it->second;
        }
        nodes->element.push_back(e);
    }
    // The boundary part of each node: a corner's own; an edge's when only one triangle has it.
    std::vector<int> part(corners + uses.size(), -1);
    for (int v = 0; v < corners; ++v) part[v] = mesh.points[v].boundary;
    for (const auto& e : nodes->element)
        for (int i = 0; i < 3; ++i)
            if (uses[e[3 + i] - corners] == 1) {
                VX_VERIFY(part[e[i]] >= 0, "an edge of the region's boundary has an end inside it");
                part[e[3 + i]] = part[e[i]];
            }
    nodes->unknown.assign(part.size(), -1);
    nodes->interior = 0;
    for (size_t n = 0; n < part.size(); ++n)
        if (part[n] < 0) nodes->unknown[n] = nodes->interior++;
    std::vector<int>& voidUnknown = nodes->voidUnknown;
    voidUnknown.assign(region.held.size(), -1);
    nodes->count = nodes->interior;
    for (size_t n = 0; n < part.size(); ++n)
        if (part[n] >= 0 && !region.held[part[n]]) {
            if (voidUnknown[part[n]] < 0) voidUnknown[part[n]] = nodes->count++;
            nodes->unknown[n] = voidUnknown[part[n]];
        }
    nodes->load.assign(nodes->count, 0.0);
    for (const auto& e : nodes->element) {
        const MeshPoint& a = mesh.points[e[0]];
        const MeshPoint& b = mesh.points[e[1]];
        const MeshPoint& c = mesh.points[e[2]];
        const double area = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        for (int i = 3; i < 6; ++i)  // the corners' shape functions integrate to 0, the edges' to A/3
            if (nodes->unknown[e[i]] >= 0) nodes->load[nodes->unknown[e[i]]] += 2 * area / 3;
    }
    for (size_t p = 0; p < voidUnknown.size(); ++p)
        if (voidUnknown[p] >= 0) nodes->load[voidUnknown[p]] += 2 * region.voidArea[p];
}

// The level structure from `start` over the unvisited nodes: the nodes in order of their distance.
void Levels(const std::vector<std::vector<int>>& adj, int start, std::vector<int>& dist, std::vector<int>* order) {
    order->assign(1, start);
    dist[start] = 0;
    for (size_t k = 0; k < order->size(); ++k)
        for (int nb : adj[(*order)[k]])
            if (dist[nb] < 0) {
                dist[nb] = dist[(*order)[k]] + 1;
                order->push_back(nb);
            }
}

// Reverse Cuthill-McKee over the nodes inside: each connected piece from a node far out on it.
std::vector<int> Order(const std::vector<std::vector<int>>& adj) {
    const size_t n = adj.size();
    std::vector<int> dist(n, -1), result, level;
    result.reserve(n);
    std::vector<char> placed(n, 0);
    for (size_t s = 0; s < n; ++s) {
        if (placed[s]) continue;
        // A start far out on the piece (George and Liu): from s, then from the node of the last
        // level with the fewest neighbours while that reaches further.
        auto farthest = [&](int from, int* reach) {
            Levels(adj, from, dist, &level);
            *reach = dist[level.back()];
            int best = level.back();
            for (auto it = level.rbegin(); it != level.rend() && dist[*it] == *reach; ++it)
                if (adj[*it].size() < adj[best].size()) best = *it;
            for (int v : level) dist[v] = -1;
            return best;
        };
        int start = static_cast<int>(s), reach = 0, further = 0;
        int candidate = farthest(start, &reach);
        for (int pass = 0; pass < 4; ++pass) {
            const int next = farthest(candidate, &further);
            if (further <= reach) break;
            start = candidate, reach = further, candidate = next;
        }
        const size_t from = result.size();
        result.push_back(start);
        placed[start] = 1;
        for (size_t k = from; k < result.size(); ++k) {
            std::vector<int> next;
            for (int nb : adj[result[k]])
                if (!placed[nb]) next.push_back(nb), placed[nb] = 1;
            std::sort(next.begin(), next.end(), [&](int a, int b) { return adj[a].size() < adj[b].size(); });
            result.insert(result.end(), next.begin(), next.end());
        }
    }
    std::reverse(result.begin(), result.end());
    return result;
}

// The stiffness in profile form, lower triangle by rows: row i holds columns first[i] .. i.
struct Profile {
    std::vector<int> first;
    std::vector<std::size_t> start;
    std::vector<double> a;
    double& At(int i, int j) { return a[start[i] + (j - first[i])]; }
};

// Step 4: the new number of each unknown, and the profile's shape. False when it would be too large.
bool Shape(const Nodes& nodes, std::vector<int>* renumber, Profile* p) {
    std::vector<std::vector<int>> adj(nodes.interior);
    for (const auto& e : nodes.element)
        for (int a : e)
            for (int b : e) {
                const int ua = nodes.unknown[a], ub = nodes.unknown[b];
                if (ua >= 0 && ub >= 0 && ua != ub && ua < nodes.interior && ub < nodes.interior) adj[ua].push_back(ub);
            }
    for (auto& list : adj) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    const std::vector<int> order = Order(adj);
    renumber->assign(nodes.count, 0);
    for (size_t k = 0; k < order.size(); ++k) (*renumber)[order[k]] = static_cast<int>(k);
    for (int u = nodes.interior; u < nodes.count; ++u)
        (*renumber)[u] = u;  // the voids' unknowns last: their rows are long, their columns few
    p->first.resize(nodes.count);
    for (int i = 0; i < nodes.count; ++i) p->first[i] = i;
    for (const auto& e : nodes.element) {
        int low = nodes.count;
        for (int a : e)
            if (nodes.unknown[a] >= 0) low = std::min(low, (*renumber)[nodes.unknown[a]]);
        for (int a : e)
            if (nodes.unknown[a] >= 0)
                p->first[(*renumber)[nodes.unknown[a]]] = std::min(p->first[(*renumber)[nodes.unknown[a]]], low);
    }
    p->start.resize(nodes.count);
    std::size_t size = 0;
    for (int i = 0; i < nodes.count; ++i) {
        p->start[i] = size;
        size += static_cast<std::size_t>(i - p->first[i] + 1);
    }
    if (size > kMaxProfile) return false;
    p->a.assign(size, 0.0);
    return true;
}

void Assemble(const Mesh& mesh, const Nodes& nodes, const std::vector<int>& renumber, Profile* p) {
    double k[6][6];
    for (const auto& e : nodes.element) {
        ElementMatrix(mesh.points[e[0]], mesh.points[e[1]], mesh.points[e[2]], k);
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b) {
                const int ua = nodes.unknown[e[a]], ub = nodes.unknown[e[b]];
                if (ua < 0 || ub < 0) continue;
                const int i = renumber[ua], j = renumber[ub];
                if (i >= j) p->At(i, j) += k[a][b];
            }
    }
}

// In place: the profile becomes its Cholesky factor. False when a pivot is not positive.
bool Factorise(Profile* p) {
    const int n = static_cast<int>(p->first.size());
    for (int i = 0; i < n; ++i) {
        const int fi = p->first[i];
        double* ri = &p->a[p->start[i]];
        for (int j = fi; j < i; ++j) {
            const int fj = p->first[j];
            const double* rj = &p->a[p->start[j]];
            double s = ri[j - fi];
            for (int k = std::max(fi, fj); k < j; ++k) s -= ri[k - fi] * rj[k - fj];
            ri[j - fi] = s / rj[j - fj];
        }
        const double diagonal = ri[i - fi];
        double d = diagonal;
        for (int k = fi; k < i; ++k) d -= ri[k - fi] * ri[k - fi];
        if (!(d > 1e-14 * std::fabs(diagonal))) return false;
        ri[i - fi] = std::sqrt(d);
    }
    return true;
}

void Substitute(const Profile& p, std::vector<double>* x) {
    const int n = static_cast<int>(p.first.size());
    std::vector<double>& v = *x;
    for (int i = 0; i < n; ++i) {
        const double* ri = &p.a[p.start[i]];
        double s = v[i];
        for (int k = p.first[i]; k < i; ++k) s -= ri[k - p.first[i]] * v[k];
        v[i] = s / ri[i - p.first[i]];
    }
    for (int i = n - 1; i >= 0; --i) {
        const double* ri = &p.a[p.start[i]];
        v[i] /= ri[i - p.first[i]];
        for (int k = p.first[i]; k < i; ++k) v[k] -= ri[k - p.first[i]] * v[i];
    }
}

// A sparse symmetric matrix by rows, every entry stored.
struct Csr {
    std::vector<int> start, col;
    std::vector<double> val;
    void Multiply(const std::vector<double>& x, std::vector<double>* y) const {
        y->resize(start.size() - 1);
        for (size_t i = 0; i + 1 < start.size(); ++i) {
            double s = 0.0;
            for (int k = start[i]; k < start[i + 1]; ++k) s += val[k] * x[col[k]];
            (*y)[i] = s;
        }
    }
};

// Rows of (column, value) pairs, summed where a column repeats, into a Csr.
Csr Pack(std::vector<std::vector<std::pair<int, double>>>& rows) {
    Csr m;
    m.start.assign(1, 0);
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t k = 0; k < row.size(); ++k) {
            if (!m.col.empty() && static_cast<int>(m.col.size()) > m.start.back() && m.col.back() == row[k].first)
                m.val.back() += row[k].second;
            else
                m.col.push_back(row[k].first), m.val.push_back(row[k].second);
        }
        m.start.push_back(static_cast<int>(m.col.size()));
        std::vector<std::pair<int, double>>().swap(row);
    }
    return m;
}

Csr Stiffness(const Mesh& mesh, const Nodes& nodes) {
    std::vector<std::vector<std::pair<int, double>>> rows(nodes.count);
    double k[6][6];
    for (const auto& e : nodes.element) {
        ElementMatrix(mesh.points[e[0]], mesh.points[e[1]], mesh.points[e[2]], k);
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b)
                if (nodes.unknown[e[a]] >= 0 && nodes.unknown[e[b]] >= 0)
                    rows[nodes.unknown[e[a]]].push_back({nodes.unknown[e[b]], k[a][b]});
    }
    return Pack(rows);
}

// The value of the coarse quadratic shape function m (corners 0-2, edges 0-1, 1-2, 2-0) at
// barycentric coordinates l.
double Shape(int m, const double l[3]) { return m < 3 ? l[m] * (2 * l[m] - 1) : 4 * l[m - 3] * l[(m - 2) % 3]; }

// The coarse stress function on the fine nodes: row u of the fine unknowns. The four children of
// coarse triangle T are fine triangles 4T to 4T+3 (RefineUniformly), their corners at these
// barycentric coordinates of T.
Csr Prolongation(const Nodes& coarse, const Nodes& fine) {
    static constexpr double kChild[4][3][3] = {{{1, 0, 0}, {.5, .5, 0}, {.5, 0, .5}},
                                               {{.5, .5, 0}, {0, 1, 0}, {0, .5, .5}},
                                               {{.5, 0, .5}, {0, .5, .5}, {0, 0, 1}},
                                               {{.5, .5, 0}, {0, .5, .5}, {.5, 0, .5}}};
    std::vector<std::vector<std::pair<int, double>>> rows(fine.count);
    std::vector<char> done(fine.count, 0);
    for (size_t p = 0; p < fine.voidUnknown.size(); ++p)
        if (fine.voidUnknown[p] >= 0 && coarse.voidUnknown[p] >= 0) {
            rows[fine.voidUnknown[p]].push_back({coarse.voidUnknown[p], 1.0});
            done[fine.voidUnknown[p]] = 1;
        }
    for (size_t t = 0; t < coarse.element.size(); ++t)
        for (int c = 0; c < 4; ++c) {
            const auto& fe = fine.element[4 * t + c];
            for (int n = 0; n < 6; ++n) {
                const int u = fine.unknown[fe[n]];
                if (u < 0 || done[u]) continue;
                double l[3];
                for (int i = 0; i < 3; ++i)
                    l[i] = n < 3 ? kChild[c][n][i] : (kChild[c][n - 3][i] + kChild[c][(n - 2) % 3][i]) / 2;
                for (int m = 0; m < 6; ++m) {
                    const int cu = coarse.unknown[coarse.element[t][m]];
                    const double w = Shape(m, l);
                    if (cu >= 0 && std::fabs(w) > 1e-14) rows[u].push_back({cu, w});
                }
                done[u] = 1;
            }
        }
    return Pack(rows);
}

// The stress function on the coarse mesh by its Cholesky factor; on each cut mesh by conjugate
// gradients, preconditioned by one symmetric multigrid cycle through the meshes before.
class Solver {
public:
    explicit Solver(const Region& region) : m_Region(region) {}
    // Steps 3 to 5 on the coarse mesh: *it in region units.
    Outcome Start(const Mesh& mesh, double* it, int* unknowns);
    // Step 6 on `fine`, the last mesh cut into four.
    Outcome Next(const Mesh& fine, double* it, int* unknowns);

private:
    struct Level {
        Nodes nodes;
        Csr a;                  // stiffness
        Csr p;                  // prolongation from the level before
        std::vector<double> x;  // the stress function's unknowns
    };
    void Cycle(size_t k, const std::vector<double>& r, std::vector<double>* z) const;
    bool Conjugate(Level* level) const;
    double Energy(const Level& level) const;

    const Region& m_Region;
    std::vector<int> m_Renumber;
    Profile m_Factor;
    std::vector<Level> m_Levels;
};

double Solver::Energy(const Level& level) const {
    double sum = 0.0;
    for (int u = 0; u < level.nodes.count; ++u) sum += level.nodes.load[u] * level.x[u];
    return sum;
}

Outcome Solver::Start(const Mesh& mesh, double* it, int* unknowns) {
    m_Levels.assign(1, Level());
    Level& l = m_Levels[0];
    Number(mesh, m_Region, &l.nodes);
    *unknowns = l.nodes.count;
    if (l.nodes.count == 0) return Outcome::kMeshFailed;
    if (!Shape(l.nodes, &m_Renumber, &m_Factor)) return Outcome::kTooFine;
    Assemble(mesh, l.nodes, m_Renumber, &m_Factor);
    if (!Factorise(&m_Factor)) return Outcome::kMeshFailed;
    Cycle(0, l.nodes.load, &l.x);
    *it = Energy(l);
    return Outcome::kDone;
}

Outcome Solver::Next(const Mesh& fine, double* it, int* unknowns) {
    Level l;
    Number(fine, m_Region, &l.nodes);
    if (l.nodes.count > kMaxUnknowns) return Outcome::kTooFine;
    *unknowns = l.nodes.count;
    l.a = Stiffness(fine, l.nodes);
    l.p = Prolongation(m_Levels.back().nodes, l.nodes);
    l.p.Multiply(m_Levels.back().x, &l.x);  // the coarse solution starts the iteration
    m_Levels.push_back(std::move(l));
    if (!Conjugate(&m_Levels.back())) return Outcome::kMeshFailed;
    *it = Energy(m_Levels.back());
    return Outcome::kDone;
}

// Symmetric Gauss-Seidel sweeps round the coarse correction: forward before, backward after.
void Solver::Cycle(size_t k, const std::vector<double>& r, std::vector<double>* z) const {
    if (k == 0) {
        std::vector<double> v(r.size());
        for (size_t u = 0; u < r.size(); ++u) v[m_Renumber[u]] = r[u];
        Substitute(m_Factor, &v);
        z->resize(r.size());
        for (size_t u = 0; u < r.size(); ++u) (*z)[u] = v[m_Renumber[u]];
        return;
    }
    const Csr& a = m_Levels[k].a;
    const int n = static_cast<int>(r.size());
    z->assign(n, 0.0);
    auto sweep = [&](int i) {
        double s = r[i], d = 0.0;
        for (int q = a.start[i]; q < a.start[i + 1]; ++q) a.col[q] == i ? d = a.val[q] : s -= a.val[q] * (*z)[a.col[q]];
        (*z)[i] = s / d;
    };
    for (int i = 0; i < n; ++i) sweep(i);
    std::vector<double> res;
    a.Multiply(*z, &res);
    for (int i = 0; i < n; ++i) res[i] = r[i] - res[i];
    const Csr& p = m_Levels[k].p;
    std::vector<double> rc(m_Levels[k - 1].nodes.count, 0.0), zc;
    for (int i = 0; i < n; ++i)
        for (int q = p.start[i]; q < p.start[i + 1]; ++q) rc[p.col[q]] += p.val[q] * res[i];
    Cycle(k - 1, rc, &zc);
    for (int i = 0; i < n; ++i)
        for (int q = p.start[i]; q < p.start[i + 1]; ++q) (*z)[i] += p.val[q] * zc[p.col[q]];
    for (int i = n - 1; i >= 0; --i) sweep(i);
}

// Conjugate gradients on the level from its x. False when they do not converge.
bool Solver::Conjugate(Level* level) const {
    const size_t k = m_Levels.size() - 1;
    std::vector<double>& x = level->x;
    std::vector<double> r, z, q;
    level->a.Multiply(x, &r);
    for (size_t i = 0; i < r.size(); ++i) r[i] = level->nodes.load[i] - r[i];
    Cycle(k, r, &z);
    std::vector<double> d = z;
    double rz = 0.0;
    for (size_t i = 0; i < r.size(); ++i) rz += r[i] * z[i];
    const double first = rz;
    for (int step = 0; step < kMaxIterations; ++step) {
        if (!(rz > kSolved * first)) return true;
        level->a.Multiply(d, &q);
        double dq = 0.0;
        for (size_t i = 0; i < d.size(); ++i) dq += d[i] * q[i];
        const double alpha = rz / dq;
        for (size_t i = 0; i < d.size(); ++i) x[i] += alpha * d[i], r[i] -= alpha * q[i];
        Cycle(k, r, &z);
        double next = 0.0;
        for (size_t i = 0; i < r.size(); ++i) next += r[i] * z[i];
        for (size_t i = 0; i < d.size(); ++i) d[i] = z[i] + next / rz * d[i];
        rz = next;
    }
    return !(rz > kSolved * first) || rz < 1e-30;
}

Outcome OfRegion(RegionOutcome o) {
    switch (o) {
    case RegionOutcome::kDone: return Outcome::kDone;
    case RegionOutcome::kOpen: return Outcome::kOpen;
    case RegionOutcome::kCrossing: return Outcome::kCrossing;
    default: return Outcome::kNoArea;
    }
}

}  // namespace

Result TorsionConstant(const std::vector<Segment>& edges) {
    Result r;
    Region region;
    if ((r.outcome = OfRegion(MakeRegion(edges, &region))) != Outcome::kDone) return r;
    Mesh mesh;
    const MeshOutcome made = MakeMesh(region, kCoarseRadius * std::sqrt(region.area), kMaxMeshPoints, &mesh);
    if (made != MeshOutcome::kDone) {
        r.outcome = made == MeshOutcome::kTooManyPoints ? Outcome::kTooFine : Outcome::kMeshFailed;
        return r;
    }
    // A mesh that does not cover the region exactly has lost a triangle or gained one outside.
    if (std::fabs(MeshArea(mesh) - region.area) > 1e-9 * region.area) {
        r.outcome = Outcome::kMeshFailed;
        return r;
    }
    Solver solver(region);
    double it = 0.0;
    if ((r.outcome = solver.Start(mesh, &it, &r.unknowns)) != Outcome::kDone) return r;
    r.triangles = static_cast<int>(mesh.triangles.size());
    r.change = 1.0;
    for (int cut = 0; cut < kMaxCuts && r.change >= kConverged; ++cut) {
        Mesh fine = RefineUniformly(mesh);
        double finer = 0.0;
        int unknowns = 0;
        const Outcome o = solver.Next(fine, &finer, &unknowns);
        if (o == Outcome::kTooFine) break;  // the last mesh that could be solved stands, with its change
        if (o != Outcome::kDone) {
            r.outcome = o;
            return r;
        }
        r.change = std::fabs(finer - it) / finer;
        it = finer;
        r.unknowns = unknowns;
        r.triangles = static_cast<int>(fine.triangles.size());
        mesh = std::move(fine);
    }
    r.it = it * std::pow(region.scale, 4);
    return r;
}

const char* OutcomeText(Outcome outcome) {
    struct Row {
        Outcome outcome;
        const char* text;
    };
    // Keep in the order of Outcome.
    static constexpr Row kRows[] = {
        {Outcome::kDone, ""},
        {Outcome::kNoArea, "The outline encloses no area: the section has no torsion constant."},
        {Outcome::kOpen, "The outline does not close: the section's torsion constant cannot be computed."},
        {Outcome::kCrossing,
         "The outline crosses or overlaps itself: the section's torsion constant cannot be computed."},
        {Outcome::kMeshFailed,
         "The outline could not be divided into elements: the section's torsion constant cannot be "
         "computed."},
        {Outcome::kTooFine, "The outline has features too small for the elements its torsion constant may take: the "
                            "section's torsion constant cannot be computed."},
    };
    for (const Row& row : kRows)
        if (row.outcome == outcome) return row.text;
    return "";
}

const Result& OutlineTorsion::Of(uint64_t digest, const std::function<std::vector<Segment>()>& edges) {
    if (!m_Known || digest != m_Digest) {
        m_Result = TorsionConstant(edges());
        m_Digest = digest;
        m_Known = true;
    }
    return m_Result;
}

}  // namespace torsion
