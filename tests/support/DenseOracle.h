#pragma once
// The dense oracles of the tests, written for the tests alone: they share nothing with the band
// solvers, element kernels and eigen solvers they check.
//  - SolveDense / SolveDenseColumns: linear systems by Gaussian elimination with partial pivoting,
//    in long double.
//  - the buckling factors λ of K·x = λ·G·x (K symmetric positive definite, G symmetric) through
//    the Cholesky reduction K = C·Cᵀ and cyclic Jacobi rotations of C⁻¹·G·C⁻ᵀ, whose eigenvalues
//    are μ = 1/λ; the eigenvalues of a symmetric matrix by the same rotations.
//  - Simpson: an integral by Simpson's rule.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vx::oracle {

// The integral of f from a to b by Simpson's rule over n (even) steps.
template <class F> double Simpson(double a, double b, F f, int n = 200) {
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * f(a + i * h);
    return sum * h / 3.0;
}

// Solves a·x = b in place for `columns` right-hand sides held one after the other in b (n values
// each, n the rows of a).
inline void SolveDenseColumns(const std::vector<std::vector<double>>& a, std::vector<double>& b, int columns) {
    const int n = static_cast<int>(a.size());
    std::vector<std::vector<long double>> m(static_cast<std::size_t>(n),
                                            std::vector<long double>(static_cast<std::size_t>(n + columns)));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) m[i][j] = a[i][j];
        for (int r = 0; r < columns; ++r) m[i][n + r] = b[static_cast<std::size_t>(r) * n + i];
    }
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(m[i][k]) > std::fabs(m[p][k])) p = i;
        std::swap(m[k], m[p]);
        for (int i = k + 1; i < n; ++i) {
            const long double f = m[i][k] / m[k][k];
            if (f == 0) continue;
            for (int j = k; j < n + columns; ++j) m[i][j] -= f * m[k][j];
        }
    }
    for (int r = 0; r < columns; ++r)
        for (int i = n - 1; i >= 0; --i) {
            long double s = m[i][n + r];
            for (int j = i + 1; j < n; ++j) s -= m[i][j] * b[static_cast<std::size_t>(r) * n + j];
            b[static_cast<std::size_t>(r) * n + i] = static_cast<double>(s / m[i][i]);
        }
}

// The solution x of a·x = b.
inline std::vector<double> SolveDense(const std::vector<std::vector<double>>& a, std::vector<double> b) {
    SolveDenseColumns(a, b, 1);
    return b;
}

// A dense symmetric n × n matrix, row-major.
struct Dense {
    int n = 0;
    std::vector<double> a;
    explicit Dense(int size) : n(size), a(static_cast<size_t>(size * size), 0.0) {}
    double& operator()(int i, int j) { return a[static_cast<size_t>(i * n + j)]; }
    double operator()(int i, int j) const { return a[static_cast<size_t>(i * n + j)]; }
};

// Eigenvalues of the symmetric matrix by cyclic Jacobi rotations.
inline std::vector<double> SymmetricEigenvalues(Dense m) {
    const int n = m.n;
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0.0;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) off += m(p, q) * m(p, q);
        if (off < 1e-30) break;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) {
                if (m(p, q) == 0.0) continue;
                const double theta = (m(q, q) - m(p, p)) / (2.0 * m(p, q));
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double kp = m(k, p), kq = m(k, q);
                    m(k, p) = c * kp - s * kq;
                    m(k, q) = s * kp + c * kq;
                }
                for (int k = 0; k < n; ++k) {
                    const double pk = m(p, k), qk = m(q, k);
                    m(p, k) = c * pk - s * qk;
                    m(q, k) = s * pk + c * qk;
                }
            }
    }
    std::vector<double> ev(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ev[static_cast<size_t>(i)] = m(i, i);
    return ev;
}

// The eigenvalues μ = 1/λ of C⁻¹·G·C⁻ᵀ, K = C·Cᵀ, unordered.
inline std::vector<double> InverseFactors(const Dense& K, const Dense& G) {
    const int n = K.n;
    Dense C(n);
    for (int j = 0; j < n; ++j) {
        double d = K(j, j);
        for (int k = 0; k < j; ++k) d -= C(j, k) * C(j, k);
        C(j, j) = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double s = K(i, j);
            for (int k = 0; k < j; ++k) s -= C(i, k) * C(j, k);
            C(i, j) = s / C(j, j);
        }
    }
    // Y = C⁻¹·G, then M = Y·C⁻ᵀ = C⁻¹·(C⁻¹·G)ᵀ by symmetry of G.
    auto solveLower = [&](const Dense& B) {
        Dense Y(n);
        for (int c = 0; c < n; ++c)
            for (int i = 0; i < n; ++i) {
                double s = B(i, c);
                for (int k = 0; k < i; ++k) s -= C(i, k) * Y(k, c);
                Y(i, c) = s / C(i, i);
            }
        return Y;
    };
    Dense Y = solveLower(G);
    Dense Yt(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) Yt(i, j) = Y(j, i);
    return SymmetricEigenvalues(solveLower(Yt));
}

// The factors λ: positive ones ascending, then the rest from the largest down, as the solver
// orders them; eigenvalues μ of 0 have no factor and are left out.
inline std::vector<double> DenseFactors(const Dense& K, const Dense& G) {
    std::vector<double> pos, neg;
    for (double m : InverseFactors(K, G)) {
        if (std::fabs(m) < 1e-14) continue;
        (m > 0 ? pos : neg).push_back(1.0 / m);
    }
    std::sort(pos.begin(), pos.end());
    std::sort(neg.begin(), neg.end(), std::greater<double>());
    pos.insert(pos.end(), neg.begin(), neg.end());
    return pos;
}

// The positive factors alone, ascending.
inline std::vector<double> PositiveFactors(const Dense& K, const Dense& G) {
    std::vector<double> out;
    for (double mu : InverseFactors(K, G))
        if (mu > 1e-14) out.push_back(1.0 / mu);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace vx::oracle
