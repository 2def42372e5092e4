// Element loads: the twelve fixed-end forces of a load on the fully fixed element, and the load's
// contribution to the section forces at a point of the element.
//
// Conventions kept throughout:
// 1. Fixed-end forces are the forces the restraints exert on the element, in local axes; they
//    balance the load: their resultant and moment equal minus the load's.
// 2. A section contribution is minus the resultant and minus the moment about the section point
//    of the part of the load between node 1 and the section. The calculation frame adds it to
//    minus the node-1 end forces carried to the section, so that at node 2 the section forces meet
//    node 2's end forces.
// 3. Moments follow the right-handed axes L = M x N: a force FN at distance m along M turns about
//    L by +m FN, a force FL by -m FL about N.
// 4. Releases condense the fixed-end forces exactly as the matrix of the last Update was condensed
//    (CondenseVector); only an element that is not updated builds a matrix to condense with.
#include <cmath>
#include <utility>

#include "design/Tendon.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Structure.h"
#include "platform/MathConst.h"

namespace {

constexpr double kFixedEndXoverL = -1000.0;
// A section is taken this far past its x/L so that a load standing exactly at it counts.
constexpr double kSectionShift = 0.0001;
// Air density times the units that make 0.5 rho V^2 a pressure in kN/m2.
constexpr double kAirDensity = 0.00125;
constexpr double kDefaultExpansion = 1e-5;

// Simpson's rule over 10 intervals: weights without h / 3.
constexpr double kSimpson[11] = {1, 4, 2, 4, 2, 4, 2, 4, 2, 4, 1};

bool IsWind(int type) { return type == LOAD_WIND || type == LOAD_WIND_MEAN || type == LOAD_WIND_PEAK; }

}  // namespace

int CElement::PointLoad(const double load[6], double a, double f[12], double x, int action) const {
    for (int i = 0; i < 12; ++i) f[i] = 0.0;
    const double L = m_Length;
    if (a > L) a = L;
    const double FL = load[0], FM = load[1], FN = load[2];
    const double ML = load[3], MM = load[4], MN = load[5];
    if (x > 0.0) {
        if (std::fabs(x - L) < 0.001) x = L - 0.001;
        if (a <= x && action != 1) {
            f[0] = -FL;
            f[1] = -FM;
            f[2] = -FN;
            f[3] = (x - a) * FN - ML;
            f[4] = -MM;
            f[5] = -(x - a) * FL - MN;
        }
        return 1;
    }
    if (!(L > 0.0)) return 0;
    const double b = L - a;
    const double L2 = L * L, L3 = L2 * L;
    // The force: the fixed-fixed beam under a point load.
    const double f1 = (a * b + L2 - a * a) / L3;
    const double f2 = (a * b + L2 - b * b) / L3;
    f[0] += -b * f1 * FL;
    f[1] += -b / L * FM;
    f[2] += -b * f1 * FN;
    f[3] += -a * b * b / L2 * FN;
    f[5] += a * b * b / L2 * FL;
    f[6] += -a * f2 * FL;
    f[7] += -a / L * FM;
    f[8] += -a * f2 * FN;
    f[9] += a * a * b / L2 * FN;
    f[11] += -a * a * b / L2 * FL;
    // The moment: the fixed-fixed beam under a point moment.
    const double c1 = -(a * a + b * b - L2) / L2;
    const double c2 = (a * a + 2.0 * b * b - L2) / L2;
    const double c3 = (2.0 * a * a + b * b - L2) / L2;
    f[0] += -3.0 * MN * c1 / L;
    f[2] += 3.0 * ML * c1 / L;
    f[3] += -ML * c2;
    f[4] += -MM * b / L;
    f[5] += -MN * c2;
    f[6] += 3.0 * MN * c1 / L;
    f[8] += -3.0 * ML * c1 / L;
    f[9] += -ML * c3;
    f[10] += -MM * a / L;
    f[11] += -MN * c3;
    return 0;
}

namespace {

// One load's values as FixType hands them to the handler of its type; f is added to (or set, by
// the handlers that say so). section: x > 0, the contribution at x rather than the fixed-end forces.
struct FixLoad {
    const CElement& element;
    CStructure* structure;
    int type;
    double d1, d2, d3, d4;
    const double* q;
    double* f;
    double x;
    double L, L2;
    bool section;
};

// Linear load from d3 to L - d4: q(1..3) at its start, increased by q(4..6) to its end.
int FixLinear(const FixLoad& in) {
    const double L = in.L, L2 = in.L2, d3 = in.d3;
    const double* q = in.q;
    double* f = in.f;
    const double l = L - d3 - in.d4;
    // A load without length is no load.
    if (!(l > 0.0)) return 1;
    if (!in.section) {
        const double h = l / 10.0;
        for (int k = 0; k <= 10; ++k) {
            const double xk = d3 + k * h, s = L - xk;
            const double w = kSimpson[k] * h / 3.0;
            const double qL = q[0] + q[3] * k / 10.0;
            const double qM = q[1] + q[4] * k / 10.0;
            const double qN = q[2] + q[5] * k / 10.0;
            const double a1 = -s * (xk * s + L2 - xk * xk) / (L2 * L);
            const double a2 = -xk * (xk * s + L2 - s * s) / (L2 * L);
            f[0] += w * a1 * qL;
            f[2] += w * a1 * qN;
            f[1] += w * (-s / L) * qM;
            f[3] += w * (-xk * s * s / L2) * qN;
            f[5] += w * (xk * s * s / L2) * qL;
            f[6] += w * a2 * qL;
            f[8] += w * a2 * qN;
            f[7] += w * (-xk / L) * qM;
            f[9] += w * (xk * xk * s / L2) * qN;
            f[11] += w * (-xk * xk * s / L2) * qL;
        }
        return 1;
    }
    if (in.x < d3) return 1;
    double t = in.x - d3, extra = 0.0;
    if (l <= t) {
        extra = t - l;
        t = l;
    }
    const double r = t / l;
    const double FL = (r * 0.5 * q[3] + q[0]) * t;
    const double FM = (0.5 * r * q[4] + q[1]) * t;
    const double FN = (0.5 * r * q[5] + q[2]) * t;
    // Moments of the loaded part about the section, taken directly rather than as force
    // times lever arm, so that a load whose net force is nil keeps its moment.
    const double momL = q[3] * r * t * t / 6.0 + q[0] * t * t * 0.5 + FL * extra;
    const double momN = q[5] * r * t * t / 6.0 + q[2] * t * t * 0.5 + FN * extra;
    f[0] = -FL;
    f[1] = -FM;
    f[2] = -FN;
    f[3] = momN;
    f[5] = -momL;
    return 1;
}

// Restraint of a free strain: self-balanced end forces (set), nothing along the element.
int FixFreeStrain(const FixLoad& in) {
    if (in.section) return 1;
    double* f = in.f;
    f[1] = in.d1;
    f[7] = -in.d1;
    f[3] = in.d2;
    f[9] = -in.d2;
    f[5] = in.d3;
    f[11] = -in.d3;
    return 1;
}

// q(1..3) over the whole element at eccentricities d3 (along L) and d4 (along N); sets f.
int FixUniform(const FixLoad& in) {
    const double L = in.L, L2 = in.L2, x = in.x;
    const double qL = in.q[0], qM = in.q[1], qN = in.q[2];
    const double eL = in.d3, eN = in.d4;
    double* f = in.f;
    if (in.section) {
        f[0] = -x * qL;
        f[1] = -x * qM;
        f[2] = -x * qN;
        // qM at eccentricity eN turns about L as the fixed-end forces have it.
        f[3] = qN * x * x / 2.0 + x * qM * eN;
        f[4] = x * (qN * eL - qL * eN);
        f[5] = -qL * x * x / 2.0 - x * qM * eL;
        return 1;
    }
    f[0] = -qL * L / 2.0 - qM * eL;
    f[1] = -qM * L / 2.0;
    f[2] = -qN * L / 2.0 - qM * eN;
    f[3] = -qN * L2 / 12.0;
    f[4] = (qN * eL - qL * eN) * L / 2.0;
    f[5] = qL * L2 / 12.0;
    f[6] = qM * eL - qL * L / 2.0;
    f[7] = -qM * L / 2.0;
    f[8] = qM * eN - qN * L / 2.0;
    f[9] = qN * L2 / 12.0;
    f[10] = f[4];
    f[11] = -qL * L2 / 12.0;
    return 1;
}

// A point force (or moment) q(1..3) at d3, at most L.
int FixPoint(const FixLoad& in) {
    const double a = in.d3 > in.L ? in.L : in.d3;
    const double* q = in.q;
    double* f = in.f;
    if (in.section) {
        if (a > in.x) return 1;
        if (in.type == LOAD_POINT_FORCE) {
            // The shift past the section decides only that a force standing at it counts; its
            // lever arm is measured from the section itself, so that the moments of a force on
            // either side of a section, and of its mirror image, are the statics of the beam.
            const double lever = in.x - kSectionShift - a;
            f[0] = -q[0];
            f[1] = -q[1];
            f[2] = -q[2];
            f[3] = lever * q[2];
            f[5] = -lever * q[0];
        } else {
            f[3] = -q[0];
            f[4] = -q[1];
            f[5] = -q[2];
        }
        return 1;
    }
    double load[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) load[in.type == LOAD_POINT_FORCE ? i : i + 3] = q[i];
    in.element.PointLoad(load, a, f, -1.0, 0);
    return 1;
}

// Torque d1 at node 1, rising linearly by d2 to node 2.
int FixTorsion(const FixLoad& in) {
    const double L = in.L, d1 = in.d1, d2 = in.d2;
    if (in.section) {
        in.f[4] = -d1 * in.x - d2 * 0.5 * in.x * in.x / L;
        return 1;
    }
    // A shaft shares a torque at x between its ends as (L - x) / L and x / L, so the rising
    // part goes one third to node 1 and two thirds to node 2.
    in.f[4] = -d1 * L / 2.0 - d2 * L / 6.0;
    in.f[10] = -d1 * L / 2.0 - d2 * L / 3.0;
    return 1;
}

// d1 per cable, d2 cables, eccentricity d3 at node 1 changing by d4 to node 2.
int FixPrestress(const FixLoad& in) {
    const double L = in.L, d3 = in.d3, d4 = in.d4;
    const double P = in.d2 > 0.001 ? in.d1 * in.d2 : in.d1;
    const double e1 = d3, e2 = d3 + d4;
    const double theta = std::atan(d4 / L);
    const double c = P * std::cos(theta), s = P * std::sin(theta);
    double* f = in.f;
    if (in.section) {
        // The straight cable of type 7 acts on the element only at its anchors.
        if (in.type == LOAD_PRESTRESS) return 1;
        f[1] = -c;
        f[2] = -s;
        f[3] = ((e2 - e1) * in.x / L + e1) * c;
        return 1;
    }
    f[1] = -c;
    f[2] = -s;
    f[3] = c * e1;
    f[7] = c;
    f[8] = s;
    f[9] = -c * e2;
    return 1;
}

// Force per length from d4 (start distance) to L - d2 (end distance).
int FixPartial(const FixLoad& in) {
    const double L = in.L, x = in.x, d2 = in.d2, d4 = in.d4;
    if (in.section && x <= d4 + 0.001) return 1;
    double end = L - d2;
    if (in.section && x <= L - d2 + 0.001) end = x - 0.001;
    const double h = (end - d4) / 10.0;
    if (!(h > 0.0)) return 1;
    double g[12];
    for (int k = 0; k <= 10; ++k) {
        const double w = kSimpson[k] * h / 3.0;
        in.element.PointLoad(in.q, d4 + k * h, g, x, 0);
        for (int i = 0; i < 12; ++i) in.f[i] += w * g[i];
    }
    return 1;
}

// d1 the tendon, d4 the update key, d2 the loss code, d3 the action (1: fixed-end forces only, no
// section contribution). A tendon that is missing or cannot be recomputed counts as missing (0),
// never as a force.
int FixTendon(const FixLoad& in) {
    CStructure* structure = in.structure;
    CTendon* tendon = structure ? structure->GetTendonPtr(static_cast<int>(in.d1)) : nullptr;
    if (!tendon) return 0;
    const int key = static_cast<int>(in.d4), lossCode = static_cast<int>(in.d2);
    if (!tendon->IsUpdate(key, lossCode) && !tendon->Update(structure, key, lossCode)) return 0;
    double rows[CTendon::kMaxElemPoints][6];
    int n = 0;
    if (!tendon->GetTenElementData(in.element.GetNo(), &n, rows) || n < 2) return 1;
    const double L = in.L;
    const double nT = tendon->GetNoOfTendons();
    const int action = static_cast<int>(in.d3);
    // The tendon's pull on the concrete at a point: the force along its chord with the
    // moment of its offset (yL, yN) from the axis, added at distance a.
    auto add = [&](double P, double thetaL, double thetaN, double yL, double yN, double a) {
        const double FL = P * std::sin(thetaL) * std::cos(thetaN);
        const double FM = P * std::cos(thetaL) * std::cos(thetaN);
        const double FN = P * std::cos(thetaL) * std::sin(thetaN);
        const double load[6] = {FL, FM, FN, -FM * yN, FL * yN - FN * yL, FM * yL};
        double g[12];
        in.element.PointLoad(load, a, g, in.x, action);
        for (int i = 0; i < 12; ++i) in.f[i] += g[i];
    };
    // Each chord between two points: the anchor pull at its start, the opposite at its end,
    // and the friction difference at its middle. The points stand at their own x/L, so a
    // tendon that covers only part of the element loads only that part.
    for (int i = 0; i + 1 < n; ++i) {
        const double a0 = rows[i][0] * L, a1 = rows[i + 1][0] * L;
        const double h = a1 - a0;
        if (!(h > 0.0)) continue;
        const double P0 = nT * rows[i][1], P1 = nT * rows[i + 1][1];
        const double yL0 = rows[i][2], yN0 = rows[i][3], yL1 = rows[i + 1][2], yN1 = rows[i + 1][3];
        const double tL = std::atan((yL1 - yL0) / h), tN = std::atan((yN1 - yN0) / h);
        add(P0, tL, tN, yL0, yN0, a0);
        add(-P1, tL, tN, yL1, yN1, a1);
        add(P1 - P0, tL, tN, 0.5 * (yL0 + yL1), 0.5 * (yN0 + yN1), 0.5 * (a0 + a1));
    }
    return 1;
}

// The handler of each load type FixType takes; a type not here is no element load (0).
struct FixRow {
    int type;
    int (*fix)(const FixLoad&);
};
constexpr FixRow kFixTypes[] = {
    {LOAD_DEAD_WEIGHT, FixLinear},          {LOAD_TRAPEZOID, FixLinear}, {LOAD_TEMPERATURE, FixFreeStrain},
    {LOAD_SHRINKAGE, FixFreeStrain},        {LOAD_UNIFORM, FixUniform},  {LOAD_POINT_FORCE, FixPoint},
    {LOAD_POINT_MOMENT, FixPoint},          {LOAD_TORSION, FixTorsion},  {LOAD_PRESTRESS, FixPrestress},
    {LOAD_PRESTRESS_SECTION, FixPrestress}, {LOAD_PARTIAL, FixPartial},  {LOAD_TENDON, FixTendon},
};

}  // namespace

int CElement::FixType(CStructure* structure, int type, double d1, double d2, double d3, double d4, const double q[6],
                      double f[12], double x) const {
    const double L = m_Length;
    if (!(L > 0.0)) return 0;
    for (const FixRow& row : kFixTypes) {
        if (row.type != type) continue;
        const FixLoad in{*this, structure, type, d1, d2, d3, d4, q, f, x, L, L * L, x > 0.0};
        return row.fix(in);
    }
    return 0;
}

namespace {

// The values FixType takes for a load of `type`: v[0..3] are the load's values 1..4 on entry,
// turned into end forces or moments where the element's section makes them (the area of a dead
// weight, the restraint of a free strain); *dir is 5 where the values act along local axes
// already. 0 when the element has no section to make them from.
int SectionLoadValues(CElement& e, CStructure* structure, int type, int* dir, double v[4]) {
    switch (type) {
    case LOAD_DEAD_WEIGHT: {
        // The load covers the element and follows its area.
        const double w = v[0];
        const double A0 = e.FindSectionArea(structure, 0.0);
        const double A1 = e.FindSectionArea(structure, 1.0);
        v[0] = w * A0;
        v[3] = w * (A1 - A0);
        v[1] = v[2] = 0.0;
        return 1;
    }
        case LOAD_TEMPERATURE:
        case LOAD_SHRINKAGE: {
            double A = 0, IL = 0, IM = 0, IN = 0, E = 0, nu = 0, axial = 0;
            if (!e.CalcElementSectParam(structure, &A, &IL, &IM, &IN, &E, &nu, &axial)) return 0;
            E *= 1000.0;  // MPa to kN/m2
            if (type == LOAD_TEMPERATURE) {
                const double alpha = v[3] < 1e-5 ? kDefaultExpansion : v[3] * 1e-5;
                v[0] = v[0] * alpha * E * A;
                v[1] = v[1] * alpha * E * IN;
                v[3] = -v[2] * alpha * E * IL;
                v[2] = 0.0;
            } else {
                // Strain in per mille.
                v[0] = v[0] / 1000.0 * E * A;
                v[1] = v[2] = v[3] = 0.0;
            }
            *dir = 5;
            return 1;
        }
        case LOAD_PRESTRESS:
        case LOAD_PRESTRESS_SECTION:
        case LOAD_TENDON: *dir = 5; return 1;
        case LOAD_TRAPEZOID: std::swap(v[2], v[3]); return 1;
        default: return 1;
        }
}

// The fixed-end forces (or the section contribution at x) of a wind load in direction theta
// [degrees]: the pressure at each end on the element's wind areas, spread linearly, with its
// torsion. T: the element's local axes, row i axis i in global components.
void WindFixedEndForces(const CElement& e, CStructure* structure, const CLoad* load, const double T[3][3],
                        double thetaDeg, double x, double f[12]) {
    double areas[2][5];
    e.CalcWindArea(areas);
    const double theta = thetaDeg * vx::kWindLoadPi / 180.0;
    double forceL[2], forceN[2], torsion[2];
    for (int end = 0; end < 2; ++end) {
        const double V = e.CalcWindSpeed(end, load);
        const double p = (V < 0.0 ? -1.0 : 1.0) * 0.5 * kAirDensity * V * V;
        const double g[3] = {p * std::cos(theta), p * std::sin(theta), 0.0};
        const double pL = T[0][0] * g[0] + T[0][1] * g[1] + T[0][2] * g[2];
        const double pN = T[2][0] * g[0] + T[2][1] * g[1] + T[2][2] * g[2];
        // Row 0 for wind along L, row 1 along N: drag, lift, lift slope, moment, moment slope.
        forceL[end] = pL * areas[0][0] + std::fabs(pN) * areas[1][1];
        forceN[end] = std::fabs(pL) * areas[0][1] + pN * areas[1][0];
        torsion[end] = pL * areas[0][3] + pN * areas[1][3];
    }
    double q[6] = {0, 0, 0, 0, 0, 0};
    q[0] = forceL[0];
    q[2] = forceN[0];
    q[3] = forceL[1] - forceL[0];
    q[5] = forceN[1] - forceN[0];
    double g[12] = {};
    e.FixType(structure, LOAD_TRAPEZOID, 0.0, 0.0, 0.0, 0.0, q, g, x);
    double none[6] = {0, 0, 0, 0, 0, 0};
    e.FixType(structure, LOAD_TORSION, torsion[0], torsion[1] - torsion[0], 0.0, 0.0, none, g, x);
    for (int i = 0; i < 12; ++i) f[i] += g[i];
}

// The local load vector q (start values 1..3, change to the end 4..6) of value 1 at the start and
// value 4 at the end in direction dir: 1..3 global X, Y, Z, 4..6 local L, M, N.
void LocalLoadVector(const double T[3][3], int type, int dir, double v1, double v4, double q[6]) {
    if (dir >= 4 && dir <= 6) {
        q[dir - 4] = v1;
        q[dir - 1] = v4;
    } else if (dir >= 1 && dir <= 3) {
        for (int i = 0; i < 3; ++i) {
            q[i] = v1 * T[i][dir - 1];
            q[i + 3] = v4 * T[i][dir - 1];
        }
    }
    // The end distance of a partial load is value 4 and nothing else: it carries no moment.
    if (type == LOAD_PARTIAL) q[3] = q[4] = q[5] = 0.0;
}

}  // namespace

int CElement::FixedEndForces(CStructure* structure, const CLoad* load, double f[12], double xOverL, int mode,
                             int analysisType) {
    if (!load) return 0;
    const double L = m_Length;
    int result = 1;
    if (analysisType == 3) {
        if (load->GetType() == LOAD_CREEP && load->GetElementNo() == m_No) {
            double unused[6] = {0, 0, 0, 0, 0, 0};
            result = FixCreep(structure, load->GetCreepCombNo(), m_PartCreep, unused, f, xOverL * L + kSectionShift);
        }
    } else {
        for (int i = 0; i < 12; ++i) f[i] = 0.0;
        int lc = 0, elem = 0, type = 0, dir = 0;
        double v[4] = {0, 0, 0, 0};
        load->GetLoadData(&lc, &elem, &type, &dir, &v[0], &v[1], &v[2], &v[3]);
        const double x = xOverL * L + kSectionShift;
        if (!SectionLoadValues(*this, structure, type, &dir, v)) return 0;
        if (IsWind(type)) {
            WindFixedEndForces(*this, structure, load, m_TransMatrix, v[1], x, f);
        } else if (type != LOAD_CREEP) {
            double q[6] = {0, 0, 0, 0, 0, 0};
            LocalLoadVector(m_TransMatrix, type, dir, v[0], v[3], q);
            result = FixType(structure, type, v[0], v[3], v[1], v[2], q, f, x);
        }
    }
    if (mode == 3) return result;
    if (m_Joint[0] + m_Joint[1] > 0.0 && (m_Type == 0 || m_Type == 1)) {
        if (!CondenseVector(f)) {
            double scratch[12][12];
            MakeStiffMatrix(structure, scratch, f, analysisType, 0);
        }
    }
    if (mode == 2) {
        for (int t = 0; t < 4; ++t) {
            double local[3] = {f[3 * t], f[3 * t + 1], f[3 * t + 2]};
            for (int j = 0; j < 3; ++j)
                f[3 * t + j] = m_TransMatrix[0][j] * local[0] + m_TransMatrix[1][j] * local[1] +
                               m_TransMatrix[2][j] * local[2];
        }
    }
    return result;
}
