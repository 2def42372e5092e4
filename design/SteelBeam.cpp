// CSteelBeam::RunSectionAnalysis: the thin-walled analysis of a type-14 key section.
//
// The phases of one run, in order, each with the function that performs it:
//  1. cut every wall into five panels (chords of the arc for a curved wall)    CutPanels
//  2. second moments, the principal axes and the turned panel points            TurnToPrincipal
//  3. merge panel ends closer than 0.001 m into nodes; the band width           NumberNodes
//  4. assemble the panel stiffnesses, fix the in-plane degrees by penalty,
//     load the three cases (two bending-stress states and an imposed twist)    Assemble
//  5. solve the three cases at once (the solutions come back negated)          BglPanel
//  6. shear forces and torque at end 1: shear centre and closed-cell torsion   Recover
//  7. stress points of every wall, the warping constant, the steel record      PlaceStressPoints, Warping
// Invariants: the panels are numbered wall by wall and node numbers follow them, so the band
// stays narrow; nothing of the key section changes before phase 6 except the stress points that
// phase 1 removes; every container is local to the run.
#include <algorithm>
#include <cmath>
#include <memory>

#include "design/SteelBeam.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "geometry/StressPoint.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

struct Panel {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ends relative to the centroid (principal axes after phase 2)
    double t = 0;                           // thickness, m
    double L = 0;                           // chord length, m
    int n1 = -1, n2 = -1;                   // node numbers, 1-based
    double tau[3] = {};                     // centre shear stress per load case
};

// The direction matrix of a panel from its unit vector (λx, λy).
void Direction(double lx, double ly, double T[4][4]) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) T[i][j] = 0.0;
    T[1][1] = 1.0;
    T[2][2] = lx;
    T[2][3] = ly;
    T[3][2] = -ly;
    T[3][3] = lx;
}

// The panel's global degree of freedom for its local index k (1..12): the six of its first node,
// then the six of its second.
int GlobalDof(const Panel& p, int k) { return k <= 6 ? (p.n1 - 1) * 6 + k : (p.n2 - 1) * 6 + (k - 6); }

// Principal angle in [-π/4, π/4], so that x' stays the axis nearest to the section's x axis.
double PrincipalAngle(double Ixx, double Iyy, double Ixy) {
    if (Iyy == Ixx) return Ixy == 0.0 ? 0.0 : vx::kPi / 4.0;
    return 0.5 * std::atan(2.0 * Ixy / (Iyy - Ixx));
}

}  // namespace

int CSteelBeam::WallPoints(const CPolyLine* outline, const CSectPoint* p1, const CSectPoint* p2, double* px, double* py,
                           double* radiusOut) {
    int dir = 0;
    const CSectPoint* radius = outline ? outline->GetRadiusPointBetween(p1->GetNo(), p2->GetNo(), dir) : nullptr;
    if (radius && MakeBow(kPanelsPerWall, p1, radius, p2, px, py) == 1) return 1;
    for (int i = 0; i <= kPanelsPerWall; ++i) {
        px[i] = p1->GetX() + i * (p2->GetX() - p1->GetX()) / kPanelsPerWall;
        py[i] = p1->GetY() + i * (p2->GetY() - p1->GetY()) / kPanelsPerWall;
    }
    if (radius && radiusOut) *radiusOut = radius->GetR();
    return radius ? 0 : 1;
}

std::vector<std::vector<int>> CSteelBeam::WallPieces(const CKeySection& ks) {
    // The panel ends of every wall, as the analysis merges them into nodes.
    struct End {
        double x, y;
        size_t wall;
    };
    std::vector<End> ends;
    std::vector<int> numbers;
    const CPolyLine* outline = ks.GetPolyLinePtr(1);
    for (const auto& w : *ks.GetLineElemList()) {
        const CSectPoint* p1 = w ? w->GetSectPointPtrAtIndex(0) : nullptr;
        const CSectPoint* p2 = w ? w->GetSectPointPtrAtIndex(1) : nullptr;
        if (!p1 || !p2) continue;
        double px[kPanelsPerWall + 1], py[kPanelsPerWall + 1];
        WallPoints(outline, p1, p2, px, py, nullptr);
        for (int i = 0; i <= kPanelsPerWall; ++i) ends.push_back({px[i], py[i], numbers.size()});
        numbers.push_back(w->GetNo());
    }
    // Walls joined through a shared node are one piece (union by a root per wall).
    std::vector<size_t> root(numbers.size());
    for (size_t i = 0; i < root.size(); ++i) root[i] = i;
    const auto find = [&root](size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    for (size_t i = 0; i < ends.size(); ++i)
        for (size_t j = i + 1; j < ends.size(); ++j)
            if (ends[i].wall != ends[j].wall && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < kNodeMerge)
                root[find(ends[i].wall)] = find(ends[j].wall);
    std::vector<std::vector<int>> pieces;
    std::vector<int> pieceOf(numbers.size(), -1);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const size_t r = find(i);
        if (pieceOf[r] < 0) {
            pieceOf[r] = static_cast<int>(pieces.size());
            pieces.emplace_back();
        }
        pieces[static_cast<size_t>(pieceOf[r])].push_back(numbers[i]);
    }
    return pieces;
}

int CSteelBeam::RunSectionAnalysis() {
    CKeySection* ks = m_KeySection;
    m_Notes.clear();
    if (!ks) return 1;
    auto& walls = *ks->GetLineElemList();
    int wallCount = 0;
    for (const auto& w : walls)
        if (w) ++wallCount;
    if (wallCount == 0) return 1;
    const double X0 = ks->GetCoGX(), Y0 = ks->GetCoGY();
    const double A = ks->GetSectionArea();

    // Phase 1: panels, extremes, open torsion constant.
    std::vector<Panel> panels;
    panels.reserve(static_cast<size_t>(wallCount) * kPanelsPerWall);
    double xMin = 1e10, xMax = 0.0, yMin = 1e10, yMax = 0.0, tMax = 0.0;
    double totalLength = 0.0, Jo = 0.0;
    const CPolyLine* outline = ks->GetPolyLinePtr(1);
    for (const auto& w : walls) {
        if (!w) continue;
        w->EmptyStressPointList();
        const double t = w->GetThick1();
        const CSectPoint* p1 = w->GetSectPointPtrAtIndex(0);
        const CSectPoint* p2 = w->GetSectPointPtrAtIndex(1);
        if (!p1 || !p2) {
            m_Notes.push_back(vx::Format("Line element %d lacks a section point: the thin-walled steel analysis "
                                         "is not run.",
                                         w->GetNo()));
            return -1;
        }
        const double x1 = p1->GetX() - X0, y1 = p1->GetY() - Y0;
        // A wall without length or thickness would leave degrees of freedom without stiffness.
        if (std::hypot(p2->GetX() - p1->GetX(), p2->GetY() - p1->GetY()) < 1e-9 || !(t > 0.0)) {
            m_Notes.push_back(vx::Format("Line element %d has no length or no thickness: the thin-walled steel "
                                         "analysis is not run.",
                                         w->GetNo()));
            return -1;
        }
        const double x2 = p2->GetX() - X0, y2 = p2->GetY() - Y0;
        xMin = std::min({xMin, x1, x2});
        xMax = std::max({xMax, x1, x2});
        yMin = std::min({yMin, y1, y2});
        yMax = std::max({yMax, y1, y2});
        tMax = std::max(tMax, t);
        double px[kPanelsPerWall + 1], py[kPanelsPerWall + 1];
        double r = 0.0;
        if (WallPoints(outline, p1, p2, px, py, &r) == 0)
            m_Notes.push_back(vx::Format("Line element %d: the radius %g m is less than half its chord; the "
                                         "wall is taken as straight.",
                                         w->GetNo(), r));
        for (int i = 0; i <= kPanelsPerWall; ++i) {
            px[i] -= X0;
            py[i] -= Y0;
        }
        for (int i = 1; i <= kPanelsPerWall; ++i) {
            Panel p;
            p.x1 = px[i - 1];
            p.y1 = py[i - 1];
            p.x2 = px[i];
            p.y2 = py[i];
            p.t = t;
            p.L = std::hypot(p.x2 - p.x1, p.y2 - p.y1);
            totalLength += p.L;
            Jo += p.L * t * t * t / 3.0;
            panels.push_back(p);
        }
    }
    const int nPanels = static_cast<int>(panels.size());
    const double a = totalLength / nPanels;

    // Phase 2: second moments in section axes, the principal angle, the turned points.
    auto moments = [&](double& Ixx, double& Iyy, double& Ixy) {
        Ixx = Iyy = Ixy = 0.0;
        for (const Panel& p : panels) {
            const double Ap = p.L * p.t;
            const double xm = 0.5 * (p.x1 + p.x2), ym = 0.5 * (p.y1 + p.y2);
            const double dx = p.x2 - p.x1, dy = p.y2 - p.y1;
            Ixx += Ap * dy * dy / 12.0 + Ap * ym * ym;
            Iyy += Ap * dx * dx / 12.0 + Ap * xm * xm;
            Ixy += Ap * xm * ym;
        }
    };
    double Ixx, Iyy, Ixy;
    moments(Ixx, Iyy, Ixy);
    const double phi = PrincipalAngle(Ixx, Iyy, Ixy);
    const double c = std::cos(phi), s = std::sin(phi);
    for (Panel& p : panels) {
        const double a1 = p.x1 * c + p.y1 * s, b1 = -p.x1 * s + p.y1 * c;
        const double a2 = p.x2 * c + p.y2 * s, b2 = -p.x2 * s + p.y2 * c;
        p.x1 = a1;
        p.y1 = b1;
        p.x2 = a2;
        p.y2 = b2;
    }
    const double xc = X0 * c + Y0 * s, yc = -X0 * s + Y0 * c;
    moments(Ixx, Iyy, Ixy);  // now Ixx' and Iyy'

    // Phase 3: nodes. A later match overrides an earlier one.
    panels[0].n1 = 1;
    panels[0].n2 = 2;
    int nNodes = 2;
    for (int i = 1; i < nPanels; ++i) {
        Panel& p = panels[i];
        for (int end = 0; end < 2; ++end) {
            const double ex = end == 0 ? p.x1 : p.x2, ey = end == 0 ? p.y1 : p.y2;
            int found = 0;
            for (int j = 0; j < i; ++j) {
                const Panel& q = panels[j];
                if (std::hypot(ex - q.x1, ey - q.y1) < kNodeMerge) found = q.n1;
                if (std::hypot(ex - q.x2, ey - q.y2) < kNodeMerge) found = q.n2;
            }
            (end == 0 ? p.n1 : p.n2) = found ? found : ++nNodes;
        }
    }
    const int n = 6 * nNodes;
    int bw = 0;
    for (const Panel& p : panels) bw = std::max(bw, 6 * std::abs(p.n2 - p.n1) + 6);
    bw = std::min(bw, n);

    // Phase 4: assembly, supports and loads.
    std::vector<double> band(static_cast<size_t>(n) * bw, 0.0);
    std::vector<double> rhs(static_cast<size_t>(3) * n, 0.0);
    auto B = [&](int i, int j) -> double& {  // i <= j
        return band[static_cast<size_t>(i - 1) * bw + (j - i)];
    };
    auto F = [&](int cs, int dof) -> double& { return rhs[static_cast<size_t>(cs) * n + (dof - 1)]; };
    double T[4][4], K[13][13];
    for (const Panel& p : panels) {
        Direction((p.x2 - p.x1) / p.L, (p.y2 - p.y1) / p.L, T);
        MakePanelStiffMatrix(a, p.L, p.t, kE, kNu, T, K);
        for (int i = 1; i <= 12; ++i)
            for (int j = i; j <= 12; ++j) {
                const int gi = GlobalDof(p, i), gj = GlobalDof(p, j);
                B(std::min(gi, gj), std::max(gi, gj)) += K[i][j];
            }
    }
    B(1, 1) = kPenalty;
    for (int node = 1; node <= nNodes; ++node)
        for (int k : {2, 3, 5, 6}) B((node - 1) * 6 + k, (node - 1) * 6 + k) = kPenalty;
    for (const Panel& p : panels) {
        const double ends[2][2] = {{p.x1, p.x2}, {p.y1, p.y2}};
        for (int cs = 0; cs < 2; ++cs) {
            const double q1 = kLoadScale * ends[cs][0] * p.L * p.t;
            const double q2 = (kLoadScale * ends[cs][1] - kLoadScale * ends[cs][0]) * p.L * p.t / 2.0;
            F(cs, (p.n1 - 1) * 6 + 4) += q1 / 2.0 + q2 / 3.0;
            F(cs, (p.n2 - 1) * 6 + 4) += q1 / 2.0 + 2.0 * q2 / 3.0;
        }
        F(2, (p.n1 - 1) * 6 + 5) = -kPenalty * kTwist * p.y1;
        F(2, (p.n1 - 1) * 6 + 6) = kPenalty * kTwist * p.x1;
        F(2, (p.n2 - 1) * 6 + 5) = -kPenalty * kTwist * p.y2;
        F(2, (p.n2 - 1) * 6 + 6) = kPenalty * kTwist * p.x2;
    }

    // Phase 5: the solutions, negated.
    BglPanel(n, bw, band, rhs);

    // Phase 6: shear forces and torque at end 1 of the slice.
    const double tolV = (kE / 1000.0) * 1e-6 * A;
    const double tolT = (kE / 1000.0) * 1e-6 * Jo;
    double Vx = 0.0, Vy = 0.0, Tq = 0.0, xs = 0.0, ys = 0.0, Jc = 0.0;
    double S[4][13];
    for (int cs = 0; cs < 3; ++cs) {
        Tq = 0.0;
        for (Panel& p : panels) {
            Direction((p.x2 - p.x1) / p.L, (p.y2 - p.y1) / p.L, T);
            double w[13];
            for (int k = 1; k <= 12; ++k) w[k] = F(cs, GlobalDof(p, k));
            MakePanelStressMatrix(a / 2.0, p.L / 2.0, kE, kNu, T, S);
            double tau = 0.0;
            for (int k = 1; k <= 12; ++k) tau += S[3][k] * w[k];
            p.tau[cs] = tau;
            MakePanelStiffMatrix(a, p.L, p.t, kE, kNu, T, K);
            double f[13];
            for (int i = 1; i <= 12; ++i) {
                f[i] = 0.0;
                for (int j = 1; j <= 12; ++j) f[i] += K[std::min(i, j)][std::max(i, j)] * w[j];
            }
            Vx += f[2] + f[8];
            Vy += f[3] + f[9];
            Tq += f[3] * p.x1 - f[2] * p.y1 - f[8] * p.y2 + f[9] * p.x2;
        }
        if (cs == 0 && std::fabs(Vx) > tolV) ys = -Tq / Vx;
        if (cs == 1 && std::fabs(Vy) > tolV) xs = Tq / Vy;
        if (cs == 2 && std::fabs(Tq) > tolT) Jc = std::max(0.0, Tq * a / (kTwist * kE * 0.5));
    }
    ks->SetMomInertM(Jc + Jo);
    const double sx = xs + xc, sy = ys + yc;
    ks->SetCoSX(sx * c - sy * s);
    ks->SetCoSY(sy * c + sx * s);
    for (Panel& p : panels) {
        if (std::fabs(Vx) > tolV) p.tau[0] /= Vx;
        if (std::fabs(Vy) > tolV) p.tau[1] /= Vy;
        if (std::fabs(Tq) > tolT) p.tau[2] /= Tq;
    }

    // Phase 7: stress points of every wall.
    int first = 0;
    for (const auto& w : walls) {
        if (!w) continue;
        double sp[kPanelsPerWall], xm[kPanelsPerWall], ym[kPanelsPerWall];
        double normal[6][kPanelsPerWall], shear[6][kPanelsPerWall];
        for (int k = 0; k < kPanelsPerWall; ++k) {
            const Panel& p = panels[first + k];
            sp[k] = (k + 0.5) / kPanelsPerWall;
            xm[k] = 0.5 * (p.x1 + p.x2);
            ym[k] = 0.5 * (p.y1 + p.y2);
            // A principal moment of 0 (every wall on one line) gives no bending stress about it.
            const double ml = Ixx != 0.0 ? -kToMPa * ym[k] / Ixx : 0.0;
            const double mn = Iyy != 0.0 ? -kToMPa * xm[k] / Iyy : 0.0;
            const double pl = kToMPa * p.tau[0], pn = -kToMPa * p.tau[1];
            normal[0][k] = 0.0;
            normal[1][k] = A != 0.0 ? kToMPa / A : 0.0;
            normal[2][k] = 0.0;
            normal[3][k] = s * mn + c * ml;
            normal[4][k] = 0.0;
            normal[5][k] = c * mn - s * ml;
            shear[0][k] = s * pn + c * pl;
            shear[1][k] = 0.0;
            shear[2][k] = c * pn - s * pl;
            shear[3][k] = 0.0;
            shear[4][k] = -kToMPa * p.tau[2];
            shear[5][k] = 0.0;
        }
        for (int k = 0; k < kStressPoints; ++k) {
            const double xL = static_cast<double>(k) / (kStressPoints - 1);
            double nv[6], sv[6];
            for (int i = 0; i < 6; ++i) {
                nv[i] = Inpol(kPanelsPerWall, xL, sp, normal[i]);
                sv[i] = Inpol(kPanelsPerWall, xL, sp, shear[i]);
            }
            const double xp = Inpol(kPanelsPerWall, xL, sp, xm) + xc;
            const double yp = Inpol(kPanelsPerWall, xL, sp, ym) + yc;
            w->AddStressPoint(std::make_unique<CStressPoint>(k, xp * c - yp * s, yp * c + xp * s, 0.0, xL, nv, sv));
        }
        first += kPanelsPerWall;
    }

    // Warping: the longitudinal displacement of end 1 per unit rate of twist.
    const double scale = a / kTwist;
    auto u = [&](int node) { return F(2, (node - 1) * 6 + 1) * scale; };
    double m = 0.0;
    for (const Panel& p : panels) m += p.t * p.L * (u(p.n1) + u(p.n2)) / 2.0;
    m = A != 0.0 ? -m / A : 0.0;
    double Iw = 0.0;
    for (const Panel& p : panels) {
        const double w1 = u(p.n1) + m + ys * p.x1 - xs * p.y1;
        const double w2 = u(p.n2) + m + ys * p.x2 - xs * p.y2;
        Iw += ((w1 + w2) / 2.0) * ((w1 + w2) / 2.0) * p.t * p.L;
    }
    ks->SetWarpingStiffness(Iw);

    SteelSectionStruct& r = *ks->GetSteelSectionStruct();
    r.Area = A;
    r.InertL = Ixx;
    r.InertM = Jc + Jo;
    r.InertN = Iyy;
    r.Warping = Iw;
    r.SectionCode = 14;
    r.Width = xMax - xMin;
    r.Height = yMax - yMin;
    r.MaxThickness = r.FlangeThickness = r.WebThickness = tMax;
    r.ProdType = 1;
    r.XMin = xMin;
    r.XMax = xMax;
    r.YMin = yMin;
    r.YMax = yMax;
    return 1;
}
