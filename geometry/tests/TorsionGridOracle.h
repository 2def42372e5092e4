#pragma once
// An oracle for the torsion constant that shares nothing with the library's: bilinear elements on
// a square grid of cells for an outline made of grid cells (walls along the grid), the stress
// function 0 on the outside, one value on each void (a region of empty cells that does not reach
// the grid's border), solved by conjugate gradients with a diagonal preconditioner. It is a lower
// bound that converges as h squared; Richardson's rule over h and h/2 gives It to about 0.1 %
// for the walls of a tenth of their length and more.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace torsion_oracle {

// It of the material `solid(x, y)` (tested at cell centres) on nx by ny cells of size h from (0, 0).
inline double GridTorsion(int nx, int ny, double h, const std::function<bool(double, double)>& solid) {
    std::vector<char> cell(nx * ny);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) cell[j * nx + i] = solid((i + 0.5) * h, (j + 0.5) * h);
    // Regions of empty cells; those touching the border are the outside.
    std::vector<int> region(nx * ny, -1);
    std::vector<char> outside;
    std::vector<double> area;
    for (int c0 = 0; c0 < nx * ny; ++c0) {
        if (cell[c0] || region[c0] >= 0) continue;
        const int r = static_cast<int>(outside.size());
        outside.push_back(0);
        area.push_back(0.0);
        std::vector<int> todo{c0};
        region[c0] = r;
        while (!todo.empty()) {
            const int c = todo.back();
            todo.pop_back();
            const int i = c % nx, j = c / nx;
            area[r] += h * h;
            if (i == 0 || j == 0 || i == nx - 1 || j == ny - 1) outside[r] = 1;
            const int next[4][2] = {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}};
            for (const auto& q : next)
                if (q[0] >= 0 && q[1] >= 0 && q[0] < nx && q[1] < ny && !cell[q[1] * nx + q[0]] &&
                    region[q[1] * nx + q[0]] < 0) {
                    region[q[1] * nx + q[0]] = r;
                    todo.push_back(q[1] * nx + q[0]);
                }
        }
    }
    // Unknowns: a node of the material that touches no empty cell; one per void; the rest 0.
    const int NX = nx + 1, NY = ny + 1;
    std::vector<int> unknown(NX * NY, -1), voidUnknown(outside.size(), -1);
    int n = 0;
    std::vector<int> nodeVoid(NX * NY, -1);
    std::vector<char> held(NX * NY, 0), inMaterial(NX * NY, 0);
    for (int J = 0; J < NY; ++J)
        for (int I = 0; I < NX; ++I)
            for (int j = J - 1; j <= J; ++j)
                for (int i = I - 1; i <= I; ++i) {
                    const int k = J * NX + I;
                    if (i < 0 || j < 0 || i >= nx || j >= ny)
                        held[k] = 1;
                    else if (cell[j * nx + i])
                        inMaterial[k] = 1;
                    else if (outside[region[j * nx + i]])
                        held[k] = 1;
                    else
                        nodeVoid[k] = region[j * nx + i];
                }
    for (int k = 0; k < NX * NY; ++k)
        if (inMaterial[k] && !held[k] && nodeVoid[k] < 0) unknown[k] = n++;
    for (int k = 0; k < NX * NY; ++k)
        if (inMaterial[k] && !held[k] && nodeVoid[k] >= 0) {
            if (voidUnknown[nodeVoid[k]] < 0) voidUnknown[nodeVoid[k]] = n++;
            unknown[k] = voidUnknown[nodeVoid[k]];
        }
    // Element of a square, corners (0,0) (1,0) (1,1) (0,1): stiffness [4 -1 -2 -1] / 6 round.
    const double ke[4][4] = {{4, -1, -2, -1}, {-1, 4, -1, -2}, {-2, -1, 4, -1}, {-1, -2, -1, 4}};
    std::vector<std::array<int, 4>> elements;
    std::vector<double> load(n, 0.0), diagonal(n, 0.0);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            if (!cell[j * nx + i]) continue;
            const std::array<int, 4> e{unknown[j * NX + i], unknown[j * NX + i + 1], unknown[(j + 1) * NX + i + 1],
                                       unknown[(j + 1) * NX + i]};
            elements.push_back(e);
            for (int a = 0; a < 4; ++a)
                if (e[a] >= 0) {
                    load[e[a]] += 2 * h * h / 4;
                    diagonal[e[a]] += ke[a][a] / 6;
                }
        }
    for (size_t r = 0; r < voidUnknown.size(); ++r)
        if (voidUnknown[r] >= 0) load[voidUnknown[r]] += 2 * area[r];
    auto multiply = [&](const std::vector<double>& x, std::vector<double>& y) {
        std::fill(y.begin(), y.end(), 0.0);
        for (const auto& e : elements)
            for (int a = 0; a < 4; ++a) {
                if (e[a] < 0) continue;
                double s = 0.0;
                for (int b = 0; b < 4; ++b)
                    if (e[b] >= 0) s += ke[a][b] * x[e[b]];
                y[e[a]] += s / 6;
            }
    };
    std::vector<double> x(n, 0.0), r = load, z(n), p(n), q(n);
    double rz = 0.0;
    for (int i = 0; i < n; ++i) z[i] = r[i] / diagonal[i], rz += r[i] * z[i];
    p = z;
    const double first = rz;
    for (int it = 0; it < 100000 && rz > 1e-26 * first; ++it) {
        multiply(p, q);
        double pq = 0.0;
        for (int i = 0; i < n; ++i) pq += p[i] * q[i];
        const double alpha = rz / pq;
        double next = 0.0;
        for (int i = 0; i < n; ++i) {
            x[i] += alpha * p[i];
            r[i] -= alpha * q[i];
            z[i] = r[i] / diagonal[i];
            next += r[i] * z[i];
        }
        for (int i = 0; i < n; ++i) p[i] = z[i] + next / rz * p[i];
        rz = next;
    }
    double it = 0.0;
    for (int i = 0; i < n; ++i) it += load[i] * x[i];
    return it;
}

// Richardson's rule over cells of size h and h/2 on a box of width w and height hgt from (0, 0).
inline double ExtrapolatedTorsion(double w, double hgt, double h, const std::function<bool(double, double)>& solid) {
    const double coarse =
        GridTorsion(static_cast<int>(std::lround(w / h)), static_cast<int>(std::lround(hgt / h)), h, solid);
    const double fine =
        GridTorsion(static_cast<int>(std::lround(2 * w / h)), static_cast<int>(std::lround(2 * hgt / h)), h / 2, solid);
    return fine + (fine - coarse) / 3;
}

}  // namespace torsion_oracle
