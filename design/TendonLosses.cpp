// The force along a tendon: friction and wobble from each stressed end, the anchor loss (wedge
// draw-in of a post-tensioned tendon, transmission of a pre-tensioned one), creep, shrinkage and
// relaxation, the elongations at the ends and the element results.
//
// CalcTendonLossesByVector, in order:
//  1. Set-up: the stressed ends and their jacking forces P01, P02; the old element results go; the
//     governing element geometry and the length of the N rows must exist (else 0).
//  2. Points (CollectPoints): eleven per element, x/L = 0, 0.1, ... 1.0, where the tendon has
//     geometry. Chord lengths and angle changes are summed from end 1; no chord joins two
//     elements (the first point of an element adds nothing), and the angle between the last chord
//     of one element and the first of the next still counts. The sums from end 2 are the totals
//     minus those from end 1.
//  3. Friction and elongations (ApplyFriction).
//  4. Anchor losses (ApplyWedge, ApplyTransmission).
//  5. Long-term losses by the loss code's digits; none on a tendon stressed at neither end, whose
//     force is 0 everywhere.
//  6. The force check: a point an N row covers that cannot be placed (UnplacedFault) makes the
//     tendon's forces no result, as does (ForceFault) a stressed tendon whose force after the
//     losses is at or below zero at a point (the free end of a pre-tensioned strand, which holds
//     nothing, aside): the point and why go into the tendon's force fault, and the calculation
//     keeps no element results and answers 0. A tendon stressed at neither end keeps its results
//     of 0 and answers 1, with a fault that says so for the callers that need a force.
//  7. Results: one section result per point into its element's result; the listing rows.
//
// Units: forces kN, lengths m, angles rad, Ep and fp MPa, areas mm2, strains per mille.
#include <algorithm>
#include <cmath>
#include <limits>

#include "design/Tendon.h"
#include "model/Element.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

constexpr double kTol = 1e-5;
constexpr int kPointsPerElement = 11;
// Curve radii above this are shown as this (a straight tendon).
constexpr double kMaxRadius = 99999.0;
// The jacking force shown when neither end is stressed.
constexpr double kNoJackingForce = -99.0;

// One computed point of the tendon.
struct TendonDataStruct {
    int pointNo = 0;
    int elementNo = 0;
    double xOverL = 0.0;
    double station = 0.0;
    double curveLength1 = 0.0, angle1 = 0.0;
    double curveLength2 = 0.0, angle2 = 0.0;
    double force = 0.0;
    double frictionForce = 0.0;  // after friction and wobble only
    bool transmission = false;   // inside a pre-tensioned strand's transmission length
    double wedgeLoss = 0.0;
    double creepLoss = 0.0, shrinkageLoss = 0.0, relaxationLoss = 0.0;
    double point[3] = {0, 0, 0};
    double lOffsetVector[3] = {0, 0, 0}, nOffsetVector[3] = {0, 0, 0};
    double axisPoint[3] = {0, 0, 0};
    double lValues[3] = {0, 0, 0}, nValues[3] = {0, 0, 0};
};

using Records = std::vector<TendonDataStruct>;

// The friction exponent k s + mu theta at a point, from end 1 or from end 2.
struct Friction {
    double k, mu;
    double From1(const TendonDataStruct& r) const { return k * r.curveLength1 + mu * r.angle1; }
    double From2(const TendonDataStruct& r) const { return k * r.curveLength2 + mu * r.angle2; }
};

// The draw-in length a, the angle sum there and the extra loss when the draw-in reaches past the
// tendon's end. Walks the points from the stressed end: s and theta of each point are given by
// `at(i)` for the i-th point of the walk. Returns true when the draw-in reaches the far end: then
// every point loses, the far end's point too.
//
// The draw-in takes the work W = delta Ep Ap from the force diagram: with the friction exponent
// g(s) = k s + mu theta, the force after draw-in mirrors the friction force about a,
// P0 e^(g(s) - 2 g(a)), so the work taken up to a is P0 (I1(a) - e^(-2 g(a)) I2(a)) with I1 and I2
// the integrals of e^-g and e^g from the end. F(a) = W - that work falls as a grows; a is where it
// reaches 0. Between two points g is taken linear in s, as the trapezoidal sums take it, and a is
// found inside the step where F turns negative, not at the point after it: the points lie 1/10 of
// an element apart, and the first point beyond would lengthen the zone by up to that much.
template <class At>
bool DrawInLength(size_t n, At at, double W, double P0, const Friction& fr, double* a, double* thetaA, double* extra) {
    double I1 = 0.0, I2 = 0.0, gPrev = 0.0, sPrev = 0.0, thetaPrev = 0.0, fPrev = W;
    double fMin = std::numeric_limits<double>::max();
    *extra = 0.0;
    // The work left after the walk has gone a share t (0..1) of the step from the previous point.
    const auto leftAt = [&](double t, double ds, double g) {
        const double gt = gPrev + t * (g - gPrev);
        const double i1 = I1 + t * ds / 2.0 * (std::exp(-gt) + std::exp(-gPrev));
        const double i2 = I2 + t * ds / 2.0 * (std::exp(gt) + std::exp(gPrev));
        return W - P0 * (i1 - std::exp(-2.0 * gt) * i2);
    };
    for (size_t i = 0; i < n; ++i) {
        double s = 0.0, theta = 0.0;
        at(i, &s, &theta);
        const double g = fr.k * s + fr.mu * theta;
        const double ds = s - sPrev;
        const double F = ds > 0.0 ? leftAt(1.0, ds, g) : fPrev;
        fMin = std::min(fMin, F);
        if (F < 0.0) {
            // F runs from fPrev >= 0 to F < 0 over the step; halving the step 60 times leaves a
            // share far below the rounding of s.
            double lo = 0.0, hi = 1.0;
            for (int k = 0; k < 60; ++k) {
                const double mid = 0.5 * (lo + hi);
                (leftAt(mid, ds, g) < 0.0 ? hi : lo) = mid;
            }
            const double t = 0.5 * (lo + hi);
            *a = sPrev + t * ds;
            *thetaA = thetaPrev + t * (theta - thetaPrev);
            return false;
        }
        if (ds > 0.0) {
            // Trapezoidal sums of exp(-g) and exp(g) over the walked length.
            I1 += ds / 2.0 * (std::exp(-g) + std::exp(-gPrev));
            I2 += ds / 2.0 * (std::exp(g) + std::exp(gPrev));
        }
        fPrev = F;
        gPrev = g;
        sPrev = s;
        thetaPrev = theta;
    }
    // The draw-in reaches past the far end: the whole tendon loses, and the work left over is
    // spread over its length.
    if (n == 0) return false;
    at(n - 1, a, thetaA);
    if (*a > 0.0) *extra = fMin / *a;
    return true;
}

// The loss by draw-in at a point s (s < a) of a tendon stressed to P0: the friction force there,
// P0 e^-g(s), less the force the draw-in leaves, P0 e^(g(s) - 2 g(a)). gS and gA are g(s), g(a).
double DrawInLoss(double P0, double gS, double gA) { return P0 * (std::exp(-gS) - std::exp(gS - 2.0 * gA)); }

// Why the force of a stressed tendon cannot stand: the first point whose force after the losses is
// at or below zero, with what each loss took there; empty when there is none. The free end of a
// pre-tensioned strand holds no force by its nature and is not such a point.
std::string ForceFault(int no, int refLineNo, bool byElements, const Records& recs, double P01, double P02) {
    for (const TendonDataStruct& r : recs) {
        if (r.force > 0.0 || (r.transmission && r.force >= 0.0)) continue;
        const std::string where =
            byElements ? vx::Format("element %d, x/L %.1f", r.elementNo, r.xOverL)
                       : vx::Format("station %.3f of reference line %d, element %d", r.station, refLineNo, r.elementNo);
        return vx::Format(
            "Tendon %d: its force after the losses is %.1f kN at %.3f m from end 1 (%s): a tendon cannot push, "
            "so its forces are no result. Stressed with %.1f kN at end 1 and %.1f kN at end 2, it loses there "
            "%.1f kN to friction and wobble, %.1f kN to the draw-in, %.1f kN to creep, %.1f kN to shrinkage and "
            "%.1f kN to relaxation. Check the units of its input: TENSTRESS in per cent of fsk, TENLOSS friction "
            "per radian, wobble per metre, draw-in in mm, creep and shrinkage in per mille (shortening negative), "
            "relaxation in per cent; and the area in mm2 on its TENDON line.",
            no, r.force, r.curveLength1, where.c_str(), P01, P02, std::max(P01, P02) - r.frictionForce, r.wedgeLoss,
            r.creepLoss, r.shrinkageLoss, r.relaxationLoss);
    }
    return {};
}

// Why a point an N row covers could not be placed: the reference its offsets are measured from is
// not there (a face no section point is marked with, a section point the section lacks, a
// reference line whose distance to the centroid cannot be found) or the tendon it is connected to
// cannot be placed. x is the point's x/L on element `elementNo`.
std::string UnplacedFault(int no, int elementNo, double x, int relativeType, int relPointNo) {
    std::string reference;
    switch (relativeType) {
    case 2:
    case 3:
        reference =
            vx::Format("its offsets are measured from the section's %s face (TENGEO relative type %d), and "
                       "no section point there is marked as that face. Mark the face's points with "
                       "SECTFACE (%s), or measure the offsets from the centroid (RELCOG)",
                       relativeType == 2 ? "upper" : "lower", relativeType, relativeType == 2 ? "UPPER" : "LOWER");
        break;
    case 4:
        reference = "its offsets are measured from the reference line (TENGEO relative type 4), whose distance to "
                    "the section's centroid cannot be found there. Give the element's section on the line, or "
                    "measure the offsets from the centroid (RELCOG)";
        break;
    case 5:
        reference = vx::Format("its offsets are measured from section point %d (TENGEO relative type 5), which the "
                               "section there does not have. Give a point the section has",
                               relPointNo);
        break;
    default:
        reference = "the tendon it is given relative to (TENGROUP) cannot be placed there, or the tendons given "
                    "relative to one another return to it. Connect it to a tendon that has a path there";
        break;
    }
    return vx::Format("Tendon %d: its point at element %d, x/L %.1f cannot be placed: %s. Without it the tendon "
                      "would run on past the point, so its forces are no result.",
                      no, elementNo, x, reference.c_str());
}

double CurveRadius(const double L[3], const double N[3]) {
    double k2 = 0.0;
    if (std::fabs(L[2]) > 1e-10) k2 += L[2] * L[2];
    if (std::fabs(N[2]) > 1e-10) k2 += N[2] * N[2];
    const double r = k2 > 1e-10 ? 1.0 / std::sqrt(k2) : 0.0;
    return r > kMaxRadius ? kMaxRadius : r;
}

// The table heading of a listing kind, after two empty lines; empty for kinds without a table.
std::string Heading(int kind) {
    switch (kind) {
    case 1103: {
        const char* f = "%6s%6s%-10s%10s%10s%10s%10s%10s%10s%10s \r\n";
        return "\r\n\r\n" +
               vx::Format(f, "El.No.", "X/L", " SumCurLen", "  SumAngle", "  SumForce", "   X-Coord", "   Y-Coord",
                          "   Z-Coord", "   Curve R", " Rel.N-Ang") +
               vx::Format(f, "El.No.", "X/L", "       [m]", "     [rad]", "      [kN]", "       [m]", "       [m]",
                          "       [m]", "       [m]", "     [rad]");
    }
    case 1102:
    case 1109: {
        const char* f = "%6s %6s %10s %10s %10s %10s %10s %10s %10s\r\n";
        return "\r\n\r\n" +
               vx::Format(f, "El.No.", "X/L", " SumCurLen", "  SumForce", " Shrinkage", "     Creep", "     Relax",
                          "     Wedge", "  sum loss") +
               vx::Format(f, "", "", "       [m]", "      [kN]", "      [kN]", "      [kN]", "      [kN]", "      [kN]",
                          "       [%]");
    }
    case 1105: {
        const char* f = "%6s%6s%10s%10s%10s%10s%10s%10s%10s%10s%10s\r\n";
        return "\r\n\r\n" +
               vx::Format(f, "El.No.", "   X/L", "   X-COG", "   Y-COG", "   Z-COG", "   X-TEN", "   Y-TEN", "   Z-TEN",
                          "   dZ   ", "   dXY  ", " Station") +
               vx::Format(f, "", "", "   [m]", "   [m]", "   [m]", "   [m]", "   [m]", "   [m]", "   [m]", "   [m]",
                          "   [m]");
    }
    case 1106: {
        // Eight columns, six of them named; the last two stay empty.
        const char* f = "%5s %16s %5s %5s %9s %6s %6s %6s \r\n";
        return "\r\n\r\n" + vx::Format(f, "Lc. El-From-To-Step", "Type", "Dir", "P", "EccD-ecc", "Fac.", "", "") +
               vx::Format(f, " ", "", "", "[kN]", "[m][m]", "", "", "");
    }
    default: return {};
    }
}

}  // namespace

CTendonElemRes* CTendon::GetTendonElemResPtr(int elementNo) const {
    for (const auto& r : m_ElemRes)
        if (r->GetElementNo() == elementNo) return r.get();
    return nullptr;
}

int CTendon::GetTenElementData(int elementNo, int* count, double rows[][6]) const {
    const CTendonElemRes* res = GetTendonElemResPtr(elementNo);
    if (!res) return 0;
    int n = 0;
    for (const auto& s : *res->GetSecResList()) {
        if (n == kMaxElemPoints) break;
        double v[8];
        s->GetValues(v);
        rows[n][0] = v[0];
        rows[n][1] = v[1];
        rows[n][2] = v[2];
        rows[n][3] = v[3];
        rows[n][4] = v[4];
        ++n;
    }
    if (count) *count = n;
    return 1;
}

double CTendonElemRes::CalcTendonForce(double x) const {
    if (m_SecRes.empty()) return 0.0;
    const CTendonDesSecRes* lower = nullptr;
    const CTendonDesSecRes* upper = nullptr;
    for (const auto& s : m_SecRes) {
        if (s->GetXoverL() <= x) lower = s.get();
        if (!upper && s->GetXoverL() >= x) upper = s.get();
        if (lower && upper) break;
    }
    if (lower && upper) {
        if (std::fabs(x - lower->GetXoverL()) < kTol) return lower->GetP();
        if (std::fabs(upper->GetXoverL() - x) < kTol) return upper->GetP();
        return lower->GetP() +
               (x - lower->GetXoverL()) * (upper->GetP() - lower->GetP()) / (upper->GetXoverL() - lower->GetXoverL());
    }
    const CTendonDesSecRes& first = *m_SecRes.front();
    const CTendonDesSecRes& last = *m_SecRes.back();
    if (first.GetXoverL() - 0.001 <= x && x < first.GetXoverL()) return first.GetP();
    if (last.GetXoverL() < x && x <= last.GetXoverL() + 0.001) return last.GetP();
    return 0.0;
}

double CTendon::CalcRelaxLoss(double s) const {
    if (!(m_F.relaxT1 > kTol && s > m_F.relaxS0)) return 0.0;
    if (std::fabs(m_F.relaxS1 - m_F.relaxS0) <= kTol) return 0.0;
    return (s - m_F.relaxS0) * m_F.relaxT1 / (m_F.relaxS1 - m_F.relaxS0);
}

int CTendon::CalcTendonLossesByVector(std::string* text, CStructure* structure, int kind) {
    if (text) text->clear();
    // 1.
    const double fp = GetFp(structure), Ep = GetEp(structure);
    const double area = m_F.area;
    m_Computed.end1Active = m_F.stress1 > 0.0 ? 1 : 0;
    m_Computed.end2Active = m_F.stress2 > 0.0 ? 1 : 0;
    const double P01 = m_Computed.end1Active ? area * fp * m_F.stress1 / 100000.0 : 0.0;
    const double P02 = m_Computed.end2Active ? area * fp * m_F.stress2 / 100000.0 : 0.0;
    m_Computed.elongation1 = m_Computed.elongation2 = 0.0;
    m_Computed.forceFault.clear();
    DeleteTenElementData();
    const auto* geomList = GetTendonGeomList(structure);
    if (!geomList || geomList->empty()) return 0;
    const double LN = CalcTendonLength();
    if (!(LN > 0.0)) return 0;

    // 2.
    Records recs;
    std::string unplaced;
    recs.reserve(geomList->size() * kPointsPerElement);
    double elementLength = 0.0, sumLen = 0.0, sumAngle = 0.0;
    double prevPoint[3] = {0, 0, 0}, dir[3] = {0, 0, 0}, prevDir[3] = {0, 0, 0};
    for (const auto& g : *geomList) {
        CElement* e = g->GetElement();
        if (!e || e->GetNo() <= 0) continue;
        elementLength += e->GetLength();
        m_ElemRes.push_back(std::make_unique<CTendonElemRes>(e->GetNo()));
        const double st1 = e->GetNode1StationNo(), st2 = e->GetNode2StationNo();
        bool firstOfElement = true;
        for (int i = 0; i < kPointsPerElement; ++i) {
            const double x = i / 10.0;
            double c[9], L[3], N[3];
            if (!g->CalcTendonCoord(this, structure, x, c, L, N, m_F.relativeType, m_F.relPointNo)) {
                // Where no N row covers x the tendon does not run; where one does, the point's
                // reference is missing and the tendon would run on without it.
                if (unplaced.empty() && g->CalcOffset(x, L, N))
                    unplaced = UnplacedFault(m_No, e->GetNo(), x, m_F.relativeType, m_F.relPointNo);
                continue;
            }
            double ds = 0.0, d[3] = {0, 0, 0};
            if (!firstOfElement) {
                for (int j = 0; j < 3; ++j) d[j] = c[j] - prevPoint[j];
                ds = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            }
            if (ds > 0.0) {
                for (int j = 0; j < 3; ++j) dir[j] = d[j] / ds;
                // The angle is taken from the third point of the tendon on: the first chord has no
                // chord before it.
                if (recs.size() >= 2) {
                    double dot = dir[0] * prevDir[0] + dir[1] * prevDir[1] + dir[2] * prevDir[2];
                    if (std::fabs(dot) > 1.0) dot = 1.0;
                    sumAngle += std::fabs(std::acos(dot));
                }
                sumLen += ds;
            }
            if (!firstOfElement)
                for (int j = 0; j < 3; ++j) prevDir[j] = dir[j];
            for (int j = 0; j < 3; ++j) prevPoint[j] = c[j];
            firstOfElement = false;

            TendonDataStruct r;
            r.pointNo = static_cast<int>(recs.size()) + 1;
            r.elementNo = e->GetNo();
            r.xOverL = x;
            r.station = st1 + x * (st2 - st1);
            r.curveLength1 = sumLen;
            r.angle1 = sumAngle;
            for (int j = 0; j < 3; ++j) {
                r.point[j] = c[j];
                r.lOffsetVector[j] = c[3 + j];
                r.nOffsetVector[j] = c[6 + j];
                r.lValues[j] = L[j];
                r.nValues[j] = N[j];
            }
            e->GetElemCoord(x, r.axisPoint);
            recs.push_back(r);
        }
    }
    for (auto& r : recs) {
        r.curveLength2 = sumLen - r.curveLength1;
        r.angle2 = sumAngle - r.angle1;
    }

    // 3. Friction and elongations. An area or modulus of 0 makes no strain rather than a division
    // by zero.
    const Friction fr{m_F.wobble, m_F.friction};
    const double strain = area * Ep > 0.0 ? 1000.0 / (area * Ep) : 0.0;
    double prevLen = 0.0;
    for (auto& r : recs) {
        const double P1 = m_Computed.end1Active ? P01 * std::exp(-fr.From1(r)) : 0.0;
        const double P2 = m_Computed.end2Active ? P02 * std::exp(-fr.From2(r)) : 0.0;
        r.force = r.frictionForce = std::max(P1, P2);
        const double ds = r.curveLength1 - prevLen;
        prevLen = r.curveLength1;
        const bool one = m_Computed.end1Active != 0, two = m_Computed.end2Active != 0;
        if (one && !two) {
            m_Computed.elongation1 += P1 * strain * ds;
        } else if (two && !one) {
            m_Computed.elongation2 += P2 * strain * ds;
        } else if (one && two && m_F.stressCode == 2) {
            // End 2 first: end 1 only stretches where its force exceeds what end 2 left.
            m_Computed.elongation2 += P2 * strain * ds;
            if (P2 < P1) m_Computed.elongation1 += (P1 - P2) * strain * ds;
        } else if (one && two) {
            m_Computed.elongation1 += P1 * strain * ds;
            if (P1 < P2) m_Computed.elongation2 += (P2 - P1) * strain * ds;
        }
    }

    // 4. Anchor losses.
    const size_t n = recs.size();
    if (m_Type == 0) {
        if (m_F.wedge1 > 0.0 && m_Computed.end1Active && n > 0) {
            double a = 0.0, thetaA = 0.0, extra = 0.0;
            const double W = m_F.wedge1 * Ep * area * 0.001;
            const bool whole = DrawInLength(
                n,
                [&](size_t i, double* s, double* t) {
                    *s = recs[i].curveLength1;
                    *t = recs[i].angle1;
                },
                W, P01, fr, &a, &thetaA, &extra);
            for (auto& r : recs) {
                // The point where the draw-in ends keeps its force, unless the draw-in reaches past
                // the far end: then the far end's point loses as every other does.
                if (!(r.curveLength1 < a || whole)) continue;
                r.wedgeLoss = DrawInLoss(P01, fr.From1(r), fr.k * a + fr.mu * thetaA) + extra;
                r.force -= r.wedgeLoss;
            }
        }
        if (m_F.wedge2 > 0.0 && m_Computed.end2Active && n > 0) {
            double a = 0.0, thetaA = 0.0, extra = 0.0;
            const double W = m_F.wedge2 * Ep * area * 0.001;
            DrawInLength(
                n,
                [&](size_t i, double* s, double* t) {
                    *s = recs[n - 1 - i].curveLength2;
                    *t = recs[n - 1 - i].angle2;
                },
                W, P02, fr, &a, &thetaA, &extra);
            for (auto& r : recs) {
                if (!(r.curveLength2 <= a)) continue;
                r.wedgeLoss = DrawInLoss(P02, fr.From2(r), fr.k * a + fr.mu * thetaA) + extra;
                r.force -= r.wedgeLoss;
            }
        }
    } else if (m_Type == 1) {
        // Transmission: the force grows linearly from 0 at the end over the transmission length.
        const double lt1 = m_F.wedge1, lt2 = m_F.wedge2;
        for (auto& r : recs) {
            if (lt1 > 0.0 && m_Computed.end1Active && r.curveLength1 < lt1) {
                r.wedgeLoss = P01 * (lt1 - r.curveLength1) / lt1;
                r.force -= r.wedgeLoss;
                r.transmission = true;
            }
            if (lt2 > 0.0 && m_Computed.end2Active && r.curveLength2 < lt2) {
                r.wedgeLoss = P02 * (lt2 - r.curveLength2) / lt2;
                r.force -= r.wedgeLoss;
                r.transmission = true;
            }
        }
    }

    // 5. Long-term losses; strains per mille with shortening negative, so shortening loses force.
    // A tendon stressed at neither end has no force to lose.
    const bool stressed = m_Computed.end1Active || m_Computed.end2Active;
    const int code = stressed ? m_Computed.lossCode : 0;
    const bool creep = code % 10 == 1, shrinkage = code / 10 % 10 == 1, relaxation = code / 100 % 10 == 1;
    const double fpArea = area * fp;
    for (auto& r : recs) {
        const double F = r.force;
        // 0 - x rather than -x: a strain of 0 loses 0, never -0 (listed as "-0.0").
        r.creepLoss = creep ? 0.0 - m_F.creep * Ep * area * 1e-6 : 0.0;
        r.shrinkageLoss = shrinkage ? 0.0 - m_F.shrinkage * Ep * area * 1e-6 : 0.0;
        if (r.transmission && r.frictionForce > 0.0) {
            // Inside the transmission length the bond holds only the share of the force it has
            // built up, and the strand loses that share of the shortening: its free end holds 0.
            const double share = std::clamp(F / r.frictionForce, 0.0, 1.0);
            r.creepLoss *= share;
            r.shrinkageLoss *= share;
        }
        const double level = fpArea > 0.0 ? 100.0 * F * 1000.0 / fpArea : 0.0;
        r.relaxationLoss = relaxation ? CalcRelaxLoss(level) * F / 100.0 : 0.0;
        r.force = F - r.creepLoss - r.shrinkageLoss - r.relaxationLoss;
    }

    // 6.
    if (!unplaced.empty())
        m_Computed.forceFault = unplaced;
    else if (stressed)
        m_Computed.forceFault = ForceFault(m_No, m_F.refLineNo, m_F.geomType == 0, recs, P01, P02);
    else
        m_Computed.forceFault =
            vx::Format("Tendon %d is stressed at neither end: its force is 0 along its whole length, so it carries "
                       "nothing. Give its jacking stresses in per cent of fsk with TENSTRESS.",
                       m_No);
    const bool keep = unplaced.empty() && (!stressed || m_Computed.forceFault.empty());

    // 7.
    double P0 = std::max(P01, P02);
    if (std::fabs(P0) < kTol) P0 = kNoJackingForce;
    std::string out = text ? Heading(kind) : std::string();
    for (const auto& r : recs) {
        if (CTendonElemRes* res = keep ? GetTendonElemResPtr(r.elementNo) : nullptr) {
            auto s = std::make_unique<CTendonDesSecRes>(r.xOverL, r.force, r.lValues[0], r.nValues[0], r.lValues[1],
                                                        r.nValues[1], r.lValues[2], r.nValues[2]);
            const double c[9] = {r.point[0],         r.point[1],         r.point[2],
                                 r.lOffsetVector[0], r.lOffsetVector[1], r.lOffsetVector[2],
                                 r.nOffsetVector[0], r.nOffsetVector[1], r.nOffsetVector[2]};
            s->SetCoord(c);
            res->AddSecRes(std::move(s));
        }
        if (!text) continue;
        switch (kind) {
        case 1103:
            out += vx::Format("%5i %6.3f %9.3f %9.3f %9.1f %9.3f %9.3f %9.3f %9.1f %9.6f \r\n", r.elementNo, r.xOverL,
                              r.curveLength1, r.angle1, r.force, r.point[0], r.point[1], r.point[2],
                              CurveRadius(r.lValues, r.nValues), r.nValues[1]);
            break;
        case 1102:
        case 1109:
            if (kind == 1102 && std::fabs(r.xOverL) > kTol) break;
            out += vx::Format("%5i%7.3f %10.3f %10.3f %10.1f %10.3f %10.3f %10.3f %10.2f\r\n", r.elementNo, r.xOverL,
                              r.curveLength1, r.force, r.shrinkageLoss, r.creepLoss, r.relaxationLoss, r.wedgeLoss,
                              (P0 - r.force) * 100.0 / P0);
            break;
        case 1105: {
            const double dx = r.axisPoint[0] - r.point[0], dy = r.axisPoint[1] - r.point[1];
            out += vx::Format("%5i%6.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f\r\n", r.elementNo,
                              r.xOverL, r.axisPoint[0], r.axisPoint[1], r.axisPoint[2], r.point[0], r.point[1],
                              r.point[2], r.axisPoint[2] - r.point[2], std::sqrt(dx * dx + dy * dy), r.station);
            break;
        }
        case 1106:
            // One load line per element: its start opens the line, its end closes it.
            if (r.xOverL < kTol)
                out += vx::Format("%5i %5i %5i %3i %3i %3i %9.3f %6.3f", m_No, r.elementNo, r.elementNo, 1, 7, 5,
                                  r.force, r.point[2] - r.axisPoint[2]);
            else if (std::fabs(r.xOverL - 1.0) < kTol)
                out += vx::Format(" %6.3f %6.3f\r\n", r.point[2] - r.axisPoint[2], 1.0);
            break;
        default: break;
        }
    }
    if (text) {
        if (kind == 1103) {
            out += vx::Format("%s%9.3f\r\n", "Total length ten. geom. objects: ", LN);
            out += vx::Format("%s%9.3f\r\n", "Total length along elements:     ", elementLength);
            out += vx::Format("%s%9.3f\r\n", "Total length along tendon:       ", sumLen);
        }
        if (kind == 1103 || kind == 1110) {
            out += vx::Format("%s%9.3f [mm]\r\n", "Elongation end 1:                ", m_Computed.elongation1 * 1000.0);
            out += vx::Format("%s%9.3f [mm]\r\n", "Elongation end 2:                ", m_Computed.elongation2 * 1000.0);
        }
        *text = out;
    }
    if (!keep) {
        DeleteTenElementData();
        return 0;
    }
    return 1;
}
