// CSteelBeam::NewBeamSection and BeamSection: the stress utilisation of a general steel section.
//
// NewBeamSection sums the stress points' coefficients times the forces. BeamSection solves the
// section as strips instead; its phases, in order, each with the function that makes it:
//  1. recompute the key section (type 14 runs the thin-walled analysis)   CKeySection::CalcSectionPropByElem
//  2. one strip per wall from its point pair 2k+1, 2k+2 of polyline 1     StripsFromWalls
//  3. cut every strip into five                                          Expand
//  4. clear the deformations; the spans of the strip centres             Start
//  5. Newton iteration on the six section deformations: strip strains,
//     transverse strain (Eq2), stresses (Str3d), forces and tangent       Elmnt, Bgl
//  6. strip utilisations and the table of wall-end values                UtilizationRatioStress, SteelStress
// Both need reference line 0 with generated profiles. The strip state belongs to this object and
// is rebuilt by every BeamSection; nothing of the key section changes but its properties (phase 1).
#include <algorithm>
#include <cmath>

#include "design/MatPar.h"
#include "design/SteelBeam.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "geometry/StressPoint.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/MathConst.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

namespace {

constexpr int kStripsPerWall = 5;
constexpr int kTableWalls = 49;  // a table row holds 100 values: the count and 2 per wall
constexpr double kShearFactor = 1.732;
constexpr double kVonMises = 1.1;

// The design strength of a wall of thickness t (m) in kN/m²; 0 without a steel set.
double DesignStrength(const CStructure* s, const CKeySection* ks, double t, double gamma) {
    const CSteelMatPar* mat = (s && ks) ? s->GetSteelMatParPtr(ks->GetMatParNo()) : nullptr;
    if (!mat || !(gamma > 0)) return 0.0;
    return mat->GetFy(1000.0 * t) / gamma;
}

// Keeps the largest of each ratio: [1] |σ/fd|, [2] |1.732 τ/fd|, [3] √(σ² + 3τ²)/(1.1 fd), [0] all.
void Utilise(double sigma, double tau, double fd, double* results) {
    if (!(fd > 0)) return;
    const double r[3] = {std::fabs(sigma / fd), std::fabs(kShearFactor * tau / fd),
                         std::sqrt(sigma * sigma + 3.0 * tau * tau) / (kVonMises * fd)};
    for (int i = 0; i < 3; ++i) {
        if (r[i] > results[i + 1]) results[i + 1] = r[i];
        if (r[i] > results[0]) results[0] = r[i];
    }
}

}  // namespace

int CSteelBeam::HasGeneratedProfiles() const {
    const CRefLine* line = m_Structure ? m_Structure->GetRefLinePtr(0) : nullptr;
    if (!line || !line->GetProfileGenList()) return 0;
    if (line->GetProfileGenList()->empty()) {
        vx::MessageBox(" No general profiles are defined.\r\n Forgotten to load your profiles?", "",
                       vx::MB_ICONWARNING);
        return 0;
    }
    return 1;
}

int CSteelBeam::NewBeamSection(int, const double* forces, double*, double gamma, double* results,
                               double table[7][100]) {
    for (int i = 0; i < 4; ++i) results[i] = 0.0;
    if (!HasGeneratedProfiles() || !m_KeySection || !forces) return 0;
    int k = 0;
    for (const auto& w : *m_KeySection->GetLineElemList()) {
        const double t = w->GetThick1();
        const double fd = DesignStrength(m_Structure, m_KeySection, t, gamma) / 1000.0;  // MPa
        const CStressPointList& points = *w->GetStressPointList();
        for (const auto& p : points) {
            double n[6], s[6];
            p->GetStressVectors(n, s);
            double sigma = 0.0, tau = 0.0;  // MPa: coefficients per kN or kNm times the forces
            for (int i = 0; i < 6; ++i) {
                sigma += n[i] * forces[i];
                tau += s[i] * forces[i];
            }
            // The wall's first and last points give the values at its ends.
            const bool first = p->GetNo() == 0, last = p->GetNo() == kStressPoints - 1;
            if ((first || last) && k < kTableWalls) {
                const int e = first ? 2 * k + 1 : 2 * k + 2;
                table[0][e] = 1000.0 * p->GetX();
                table[1][e] = 1000.0 * p->GetY();
                table[2][e] = sigma;
                table[3][e] = tau;
                table[4][e] = sigma;
                table[5][e] = 1000.0 * t;
                table[6][e] = fd;
                table[0][0] = 2 * k + 2;
            }
            Utilise(sigma, tau, fd, results);
        }
        ++k;
    }
    return 1;
}

int CSteelBeam::BeamSection(int, const double* forces, double* v, double gamma, double* results, double table[7][100]) {
    for (int i = 0; i < 4; ++i) results[i] = 0.0;
    if (!HasGeneratedProfiles() || !m_KeySection || !forces) return 0;
    m_KeySection->CalcSectionPropByElem(0);
    const double A = m_KeySection->GetSectionArea(), IL = m_KeySection->GetMomInertL();
    const double IM = m_KeySection->GetMomInertM(), IN = m_KeySection->GetMomInertN();
    if (v) {
        v[1] = A;
        v[2] = IL;
        v[3] = IM;
        v[4] = IN;
        v[8] = 0.0;
        v[11] = 10.0;
        v[22] = IL;
        v[23] = IM;
        v[24] = IN;
    }
    m_E = kStripFy / kStripYieldStrain;
    const double P[7] = {0, forces[1], -forces[0], forces[2], forces[4], forces[3], forces[5]};
    std::copy(P, P + 7, m_P);
    if (!StripsFromWalls(v)) return 0;
    Expand();
    Start();
    for (int it = 0; it < kNewtonSteps; ++it) {
        Elmnt();
        for (int i = 1; i <= 6; ++i)
            if (std::fabs(m_K[i][i]) < 1.0) m_K[i][i] = kPenalty;
        double inv[7][7] = {};
        for (int i = 1; i <= 6; ++i) inv[i][i] = 1.0;
        double K[7][7];
        std::copy(&m_K[0][0], &m_K[0][0] + 49, &K[0][0]);
        Bgl(K, inv);  // inv now holds -K⁻¹
        double du[7] = {};
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) du[i] -= inv[i][j] * (m_P[j] - m_R[j]);
        const double measure[6] = {
            m_U[1], m_U[2] / 2, m_U[3] / 2, m_Rmax * m_U[4] / 2, m_SpanY * m_U[5] / 2, m_SpanX * m_U[6] / 2};
        double largest = 0.0;
        for (double m : measure) largest = std::max(largest, std::fabs(m));
        bool small = true;
        for (int i = 1; i <= 6; ++i)
            if (std::fabs(du[i]) > kNewtonTolerance * largest) small = false;
        if (it > 0 && small) break;
        for (int i = 1; i <= 6; ++i) m_U[i] += du[i];
    }
    // The stresses of the deformations reached.
    Elmnt();
    UtilizationRatioStress(gamma, results);
    SteelStress(table);
    return 1;
}

int CSteelBeam::StripsFromWalls(double* v) {
    m_Strips.clear();
    const double X0 = m_KeySection->GetCoGX(), Y0 = m_KeySection->GetCoGY();
    double xMin = 1e10, yMin = 1e10, xMax = -1e10, yMax = -1e10, tMax = 0.0;
    int k = 0;
    for (const auto& w : *m_KeySection->GetLineElemList()) {
        const CSectPoint* p1 = m_KeySection->GetSectPointPtr(1, 2.0 * k + 1);
        const CSectPoint* p2 = m_KeySection->GetSectPointPtr(1, 2.0 * k + 2);
        // Without both end points the wall has no place: no strip stress can be trusted.
        if (!p1 || !p2) return 0;
        const double x1 = p1->GetX() - X0, y1 = p1->GetY() - Y0, x2 = p2->GetX() - X0, y2 = p2->GetY() - Y0;
        xMin = std::min({xMin, x1, x2});
        xMax = std::max({xMax, x1, x2});
        yMin = std::min({yMin, y1, y2});
        yMax = std::max({yMax, y1, y2});
        tMax = std::max(tMax, w->GetThick1());
        Strip s;
        s.t = w->GetThick1();
        s.L = std::hypot(x2 - x1, y2 - y1);
        s.x = 0.5 * (x1 + x2);
        s.y = 0.5 * (y1 + y2);
        s.phi = std::atan2(-(x2 - x1), y2 - y1) / vx::kDegToRad;
        s.closed = w->GetIsClosed();
        m_Strips.push_back(s);
        ++k;
    }
    if (v) {
        const double IL = v[2], IN = v[4];
        v[21] = tMax;
        v[12] = IL / (yMax + 1e-10);
        v[13] = IN / (xMax + 1e-10);
        v[15] = IL / (yMin + 1e-10);
        v[16] = IN / (xMin + 1e-10);
        v[9] = xMax - xMin;
        v[10] = yMax - yMin;
    }
    return m_Strips.empty() ? 0 : 1;
}

int CSteelBeam::Expand() {
    std::vector<Strip> cut;
    cut.reserve(m_Strips.size() * kStripsPerWall);
    for (const Strip& s : m_Strips) {
        const double r = s.phi * vx::kDegToRad;
        const double dx = -std::sin(r), dy = std::cos(r);
        const double x1 = s.x - 0.5 * s.L * dx, y1 = s.y - 0.5 * s.L * dy;
        for (int i = 0; i < kStripsPerWall; ++i) {
            Strip c = s;
            c.L = s.L / kStripsPerWall;
            c.x = x1 + (i + 0.5) * c.L * dx;
            c.y = y1 + (i + 0.5) * c.L * dy;
            cut.push_back(c);
        }
    }
    m_Strips.swap(cut);
    return 1;
}

int CSteelBeam::Start() {
    std::fill(m_U, m_U + 7, 0.0);
    std::fill(m_R, m_R + 7, 0.0);
    m_Failures = 0;
    double xMin = 1e10, xMax = -1e10, yMin = 1e10, yMax = -1e10;
    for (Strip& s : m_Strips) {
        xMin = std::min(xMin, s.x);
        xMax = std::max(xMax, s.x);
        yMin = std::min(yMin, s.y);
        yMax = std::max(yMax, s.y);
        const double r = s.phi * vx::kDegToRad;
        const double sn = std::sin(r), cs = std::cos(r);
        for (auto& row : s.B) row[0] = row[1] = row[2] = 0.0;
        s.B[0][0] = 1.0;                  // ε0
        s.B[1][2] = -sn;                  // γx
        s.B[2][2] = cs;                   // γy
        s.B[3][2] = s.x * cs + s.y * sn;  // θ'
        s.B[4][0] = -s.y;                 // κx
        s.B[5][0] = -s.x;                 // κy
        s.epsS = s.sigma = s.tau = 0.0;
        s.cond[0] = s.cond[1] = s.cond[2] = 0.0;
    }
    m_SpanX = xMax - xMin;
    m_SpanY = yMax - yMin;
    m_Rmax = std::max({std::fabs(xMin), std::fabs(xMax), std::fabs(yMin), std::fabs(yMax)});
    return 1;
}

void CSteelBeam::Qqmat(double theta, double q[3][3]) {
    const double c = std::cos(theta), s = std::sin(theta);
    const double rows[3][3] = {{c * c, s * s, -2 * c * s}, {s * s, c * c, 2 * c * s}, {c * s, -c * s, c * c - s * s}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] = rows[i][j];
}

void CSteelBeam::Str3d(double ez, double es, double g, double stress[3], double tangent[3][3]) const {
    const double d = ez - es;
    const double theta = (std::fabs(g) < 1e-10 && std::fabs(d) < 1e-10) ? vx::kPi / 4 : 0.5 * std::atan2(g, d);
    const double c = std::cos(theta), s = std::sin(theta);
    const double e1 = ez * c * c + es * s * s + g * s * c;
    const double e2 = ez * s * s + es * c * c - g * s * c;
    double q[3][3];
    Qqmat(theta, q);
    const double principal[3] = {m_E * e1, m_E * e2, 0.0};
    for (int i = 0; i < 3; ++i) stress[i] = q[i][0] * principal[0] + q[i][1] * principal[1] + q[i][2] * principal[2];
    // Equal principal moduli (E, E and E/2 in shear): the tangent is the same in every direction.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) tangent[i][j] = 0.0;
    tangent[0][0] = tangent[1][1] = m_E;
    tangent[2][2] = m_E / 2;
}

int CSteelBeam::Eq2(Strip& s, double ez, double g) {
    const double tol = 0.001 * kStripFy * s.t;
    if (tol <= 0.0001) return 1;
    double stress[3], tangent[3][3];
    auto transverse = [&](double es) {
        Str3d(ez, es, g, stress, tangent);
        return stress[1];
    };
    double es = s.epsS;
    double f = transverse(es);
    // Secant steps from the stored strain, each probing a change against the stress's sign.
    for (int i = 0; i < kSecantSteps && std::fabs(f) > tol; ++i) {
        const double probe = es - (f > 0 ? kSearchStep : -kSearchStep);
        const double fp = transverse(probe);
        if (fp == f) break;
        es = es - f * (probe - es) / (fp - f);
        f = transverse(es);
    }
    if (std::fabs(f) > tol) {
        // Stepping from the stored strain until the stress changes sign, then interpolating.
        double a = s.epsS, fa = transverse(a);
        bool bracketed = false;
        for (int i = 0; i < kSearchSteps && std::fabs(fa) > tol; ++i) {
            const double b = a - (fa > 0 ? kSearchStep : -kSearchStep);
            const double fb = transverse(b);
            if ((fa > 0) != (fb > 0)) {
                es = a + (b - a) * fa / (fa - fb);
                bracketed = true;
                break;
            }
            a = b;
            fa = fb;
        }
        if (!bracketed && std::fabs(fa) > tol) {
            if (++m_Failures > kSearchFailures) return 0;
            es = a;
        } else if (!bracketed) {
            es = a;
        }
    }
    s.epsS = es;
    return 1;
}

int CSteelBeam::Force(const Strip& s) {
    const double area = s.t * s.L;
    for (int i = 0; i < 6; ++i) m_R[i + 1] += (s.B[i][0] * s.sigma + s.B[i][2] * s.tau) * area;
    return 1;
}

int CSteelBeam::Stiff(const Strip& s, const double D[3][3]) {
    // The transverse strain is condensed out: D - D(:,s) D(s,:) / D(s,s).
    double Dc[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Dc[i][j] = D[1][1] != 0.0 ? D[i][j] - D[i][1] * D[1][j] / D[1][1] : D[i][j];
    const double area = s.t * s.L;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double v = 0.0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) v += s.B[i][a] * Dc[a][b] * s.B[j][b];
            m_K[i + 1][j + 1] += v * area;
        }
    return 1;
}

int CSteelBeam::Elmnt() {
    for (auto& row : m_K) std::fill(row, row + 7, 0.0);
    std::fill(m_R, m_R + 7, 0.0);
    for (Strip& s : m_Strips) {
        double ez = 0.0, g = 0.0;
        for (int i = 0; i < 6; ++i) {
            ez += s.B[i][0] * m_U[i + 1];
            g += s.B[i][2] * m_U[i + 1];
        }
        Eq2(s, ez, g);
        double stress[3], D[3][3];
        Str3d(ez, s.epsS, g, stress, D);
        s.sigma = stress[0];
        s.tau = stress[2];
        for (int i = 0; i < 3; ++i) s.cond[i] = D[1][1] != 0.0 ? D[1][i] / D[1][1] : 0.0;
        Force(s);
        Stiff(s, D);
    }
    return 1;
}

int CSteelBeam::Bgl(double K[7][7], double rhs[7][7]) {
    const int n = 6;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (K[i][j] == 0.0) continue;
            const double f = K[i][j] / K[i][i];
            for (int k = j; k <= n; ++k) K[j][k] -= f * K[i][k];
            for (int c = 1; c <= n; ++c) rhs[j][c] -= f * rhs[i][c];
        }
    for (int i = n; i >= 1; --i)
        for (int c = 1; c <= n; ++c) {
            double v = rhs[i][c];
            for (int j = i + 1; j <= n; ++j) v += K[i][j] * rhs[j][c];
            rhs[i][c] = -v / K[i][i];
        }
    return 1;
}

int CSteelBeam::UtilizationRatioStress(double gamma, double* results) {
    for (Strip& s : m_Strips) {
        s.fd = DesignStrength(m_Structure, m_KeySection, s.t, gamma);
        Utilise(s.sigma, s.tau, s.fd, results);
    }
    return 1;
}

int CSteelBeam::SteelStress(double table[7][100]) const {
    const int walls = static_cast<int>(m_Strips.size()) / kStripsPerWall;
    int k = 0;
    for (; k < walls && k < kTableWalls; ++k) {
        const Strip& a = m_Strips[static_cast<size_t>(k) * kStripsPerWall];
        const Strip& b = m_Strips[static_cast<size_t>(k) * kStripsPerWall + kStripsPerWall - 1];
        // Centres at 0.1 and 0.9 of the wall: linear extrapolation to its ends.
        auto end = [](double va, double vb, int which) {
            return which == 0 ? 1.125 * va - 0.125 * vb : -0.125 * va + 1.125 * vb;
        };
        for (int which = 0; which < 2; ++which) {
            const int e = 2 * k + 1 + which;
            const double sigma = end(a.sigma, b.sigma, which), tau = end(a.tau, b.tau, which);
            table[0][e] = 1000.0 * end(a.x, b.x, which);
            table[1][e] = 1000.0 * end(a.y, b.y, which);
            table[2][e] = sigma / 1000.0;
            table[3][e] = tau / 1000.0;
            table[4][e] = std::sqrt(sigma * sigma + 3.0 * tau * tau) / 1000.0;
            table[5][e] = 1000.0 * end(a.t, b.t, which);
            table[6][e] = end(a.fd, b.fd, which) / 1000.0;
        }
    }
    table[0][0] = 2 * k;
    return 1;
}

int CSteelBeam::Dkon(double inverse[7][7]) {
    // The deformation limits of the six degrees (ε0, γx, γy, θ', κx, κy); a span of 0 gives none.
    auto per = [](double span) { return span > 0.0 ? 0.004 / span : 0.0; };
    const double limit[7] = {0, 0.002, 0.004, 0.004, per(m_Rmax), per(m_SpanY), per(m_Rmax)};
    int control = 0;
    double du = 0.0, largest = 0.0;
    for (int i = 1; i <= 6; ++i) {
        if (!(limit[i] > 0.0)) continue;
        double d = 0.0;
        for (int j = 1; j <= 6; ++j) d += inverse[i][j] * m_P[j];
        if (std::fabs(d / limit[i]) > largest) largest = std::fabs(d / limit[i]), control = i, du = d;
    }
    if (control == 0) return 0;
    m_Control = control;
    m_ControlStep = (du > 0.0 ? 0.1 : -0.1) * limit[control];
    m_LoadFactor = m_ControlStep / du;
    return 1;
}

bool CSteelBeam::OnSendToFile(const std::string& text, const std::string& name, std::string* why) const {
    const vx::IActiveDocument* doc = m_Structure ? m_Structure->GetDocumentPtr() : nullptr;
    return vx::ReplaceFileBeside(doc ? doc->GetPathName() : std::string(), name, text, why);
}
