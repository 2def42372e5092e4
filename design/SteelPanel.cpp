// The numeric building blocks of the thin-walled steel analysis: the membrane panel's stiffness
// and centre-stress matrices, the band solver for three load cases and the arc points.
//
// A panel joins two wall points at the two ends of a slice of length a. Its local nodes are
// 1 (first point, end 1), 2 (first point, end 2), 3 (second point, end 1), 4 (second point, end 2);
// each has the degrees z (along the member), s (along the wall) and n (normal to the wall, no
// stiffness), numbered 3(k - 1) + 1, + 2, + 3. The direction matrix T turns a node's global
// (longitudinal, x, y) displacements into (z, s, n).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "design/Inpol.h"
#include "design/SteelBeam.h"
#include "geometry/SectPoint.h"
#include "platform/MathConst.h"

namespace {

// One coefficient of the local panel stiffness: K(i, j) (1-based, i < j) = value.
struct Entry {
    int i, j;
};

// Global block (I, J) = Tᵀ · local block (I, J) · T, for the four 3×3 node blocks.
void TurnBlocks(const double local[13][13], const double T[4][4], double K[13][13]) {
    for (int bi = 0; bi < 4; ++bi)
        for (int bj = 0; bj < 4; ++bj) {
            double kt[4][4] = {};  // local block · T
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) {
                    double v = 0.0;
                    for (int m = 1; m <= 3; ++m) v += local[3 * bi + r][3 * bj + m] * T[m][c];
                    kt[r][c] = v;
                }
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) {
                    double v = 0.0;
                    for (int m = 1; m <= 3; ++m) v += T[m][r] * kt[m][c];
                    K[3 * bi + r][3 * bj + c] = v;
                }
        }
}

}  // namespace

int CSteelBeam::MakePanelStiffMatrix(double a, double b, double t, double E, double nu, const double T[4][4],
                                     double K[13][13]) {
    const double C = E * t / (12.0 * (1.0 - nu * nu));
    const double ba = b / a, ab = a / b;
    double local[13][13];
    std::memset(local, 0, sizeof local);
    auto set = [&](const Entry* list, int count, double v) {
        for (int k = 0; k < count; ++k) {
            local[list[k].i][list[k].j] = v;
            local[list[k].j][list[k].i] = v;
        }
    };
    // Longitudinal (z-z) terms.
    const double zzDiag = 4 * C * ba + 2 * (1 - nu) * C * ab;
    for (int k : {1, 4, 7, 10}) local[k][k] = zzDiag;
    const Entry zz1[] = {{1, 4}, {7, 10}}, zz2[] = {{1, 7}, {4, 10}}, zz3[] = {{1, 10}, {4, 7}};
    set(zz1, 2, -4 * C * ba + (1 - nu) * C * ab);
    set(zz2, 2, 2 * C * ba - 2 * (1 - nu) * C * ab);
    set(zz3, 2, -2 * C * ba - (1 - nu) * C * ab);
    // Along the wall (s-s).
    const double ssDiag = 4 * C * ab + 2 * (1 - nu) * C * ba;
    for (int k : {2, 5, 8, 11}) local[k][k] = ssDiag;
    const Entry ss1[] = {{2, 8}, {5, 11}}, ss2[] = {{2, 5}, {8, 11}}, ss3[] = {{2, 11}, {5, 8}};
    set(ss1, 2, -4 * C * ab + (1 - nu) * C * ba);
    set(ss2, 2, 2 * C * ab - 2 * (1 - nu) * C * ba);
    set(ss3, 2, -2 * C * ab - (1 - nu) * C * ba);
    // Coupling (z-s).
    const Entry zs1[] = {{1, 2}, {4, 8}, {5, 7}, {10, 11}}, zs2[] = {{1, 8}, {2, 4}, {5, 10}, {7, 11}};
    const Entry zs3[] = {{1, 5}, {2, 7}, {4, 11}, {8, 10}}, zs4[] = {{1, 11}, {2, 10}, {4, 5}, {7, 8}};
    set(zs1, 4, 1.5 * C * (1 + nu));
    set(zs2, 4, 1.5 * C * (1 - 3 * nu));
    set(zs3, 4, -1.5 * C * (1 - 3 * nu));
    set(zs4, 4, -1.5 * C * (1 + nu));
    TurnBlocks(local, T, K);
    return 1;
}

int CSteelBeam::MakePanelStressMatrix(double alpha, double beta, double E, double nu, const double T[4][4],
                                      double S[4][13]) {
    const double C = E / (4.0 * (1.0 - nu * nu));
    const double Cs = (1.0 - nu) * C / 2.0;
    double local[4][13];
    std::memset(local, 0, sizeof local);
    // z of node k is column 3(k-1)+1, s is 3(k-1)+2; sign per node for each pattern.
    auto z = [](int node) { return 3 * (node - 1) + 1; };
    auto s = [](int node) { return 3 * (node - 1) + 2; };
    for (int node = 1; node <= 4; ++node) {
        const double endSign = (node == 2 || node == 4) ? 1.0 : -1.0;   // end 2 against end 1
        const double wallSign = (node == 3 || node == 4) ? 1.0 : -1.0;  // second point against first
        local[1][z(node)] = endSign * C / alpha;
        local[1][s(node)] = wallSign * C * nu / beta;
        local[2][z(node)] = endSign * C * nu / alpha;
        local[2][s(node)] = wallSign * C / beta;
        local[3][z(node)] = wallSign * Cs / beta;
        local[3][s(node)] = endSign * Cs / alpha;
    }
    for (int r = 1; r <= 3; ++r)
        for (int b = 0; b < 4; ++b)
            for (int c = 1; c <= 3; ++c) {
                double v = 0.0;
                for (int m = 1; m <= 3; ++m) v += local[r][3 * b + m] * T[m][c];
                S[r][3 * b + c] = v;
            }
    return 1;
}

int CSteelBeam::BglPanel(int n, int bw, std::vector<double>& band, std::vector<double>& rhs) {
    auto K = [&](int i, int j) -> double& { return band[static_cast<size_t>(i - 1) * bw + (j - i)]; };
    auto F = [&](int c, int i) -> double& { return rhs[static_cast<size_t>(c) * n + (i - 1)]; };
    // The columns right of the diagonal that row i holds when it is eliminated, row after row. A
    // closed cell joins its last node to node 1, so the band spans every node while each row holds
    // only its neighbours and the cell's closing columns: the zeros are skipped, not multiplied.
    std::vector<int> cols;
    std::vector<size_t> rowStart(static_cast<size_t>(n) + 2, 0);
    for (int i = 1; i <= n; ++i) {
        rowStart[i] = cols.size();
        const int last = std::min(n, i + bw - 1);
        for (int j = i + 1; j <= last; ++j)
            if (K(i, j) != 0.0) cols.push_back(j);
        for (size_t a = rowStart[i]; a < cols.size(); ++a) {
            const int j = cols[a];
            const double f = K(i, j) / K(i, i);
            for (size_t b = a; b < cols.size(); ++b) K(j, cols[b]) -= f * K(i, cols[b]);
            for (int c = 0; c < 3; ++c) F(c, j) -= f * F(c, i);
        }
    }
    rowStart[n + 1] = cols.size();
    // Back substitution; the values already found are stored negated.
    for (int i = n; i >= 1; --i)
        for (int c = 0; c < 3; ++c) {
            double v = F(c, i);
            for (size_t b = rowStart[i]; b < rowStart[i + 1]; ++b) v += K(i, cols[b]) * F(c, cols[b]);
            F(c, i) = -v / K(i, i);
        }
    return 1;
}

double Inpol(int n, double x, const double* s, const double* v) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double l = 1.0;
        for (int j = 0; j < n; ++j)
            if (j != i) l *= (x - s[j]) / (s[i] - s[j]);
        sum += l * v[i];
    }
    return sum;
}

int CSteelBeam::MakeBow(int n, double x1, double y1, double R, double x2, double y2, double* x, double* y,
                        double* centre) {
    const double h = 0.5 * std::hypot(x2 - x1, y2 - y1);
    if (n < 1 || R == 0.0 || std::fabs(h / R) > 1.0) return 0;
    const double theta0 = std::atan2(y2 - y1, x2 - x1);
    const double alpha = -std::asin(h / R);
    double phi0, cx, cy;
    if (R > 0) {
        phi0 = theta0 - vx::kHalfPi + alpha;
        cx = x1 - R * std::cos(phi0);
        cy = y1 - R * std::sin(phi0);
    } else {
        phi0 = theta0 + vx::kHalfPi + alpha;
        cx = x1 + R * std::cos(phi0);
        cy = y1 + R * std::sin(phi0);
    }
    const double r = std::fabs(R);
    for (int i = 0; i <= n; ++i) {
        const double phi = phi0 - 2.0 * alpha * i / n;
        x[i] = cx + r * std::cos(phi);
        y[i] = cy + r * std::sin(phi);
    }
    if (centre) {
        centre[0] = cx;
        centre[1] = cy;
    }
    return 1;
}

int CSteelBeam::MakeBow(int n, const CSectPoint* start, const CSectPoint* radiusPoint, const CSectPoint* end, double* x,
                        double* y) {
    if (!start || !radiusPoint || !end) return 0;
    return MakeBow(n, start->GetX(), start->GetY(), radiusPoint->GetR(), end->GetX(), end->GetY(), x, y);
}
