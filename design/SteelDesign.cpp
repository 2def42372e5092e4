// CSteelDesign: the stress and member buckling checks of a steel element.
//
// A buckling check runs these steps in order, each with the function that makes it:
//  1. the material factor, the section's record and its curve factors    Gamma, SteelBucklingCurveFactor
//  2. the buckling lengths of the element                                 CStructure::CalculateBucklingLenghts
//  3. the equivalent moments (201) or moment factors (202) along the
//     member, from the stored section forces of the result named          EqMoment84, EqMoment99
//  4. flexural and lateral-torsional reductions and the interaction       BucklingCurve84, BucklingCurve99
// Nothing is written but the caller's result arrays and the notes (GetNotes); a missing record or
// set leaves the results 0, and so does a load in a direction the section has no stiffness for.
#include "design/SteelDesign.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/StressPoint.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Member.h"
#include "model/Structure.h"
#include "platform/MathConst.h"

namespace {

constexpr int kCode84 = 201;
constexpr int kCode99 = 202;

// The imperfection factors of the curves a0, a, b, c, d and the lateral exponents of code 201.
constexpr double kA0 = 0.13, kA = 0.21, kB = 0.34, kC = 0.49, kD = 0.76;
constexpr double kRolledExponent = 2.0, kWeldedExponent = 1.5;

constexpr double kFloor = 1e-10;        // lengths, factors and divisors never go below it
constexpr double kNoLateralMcr = 1e99;  // no lateral buckling length: no lateral reduction
constexpr double kMidSpan = 0.505;      // records before it give the moment near mid-member
constexpr double kStressCheck84 = 1.1;  // von Mises allowance of code 201
constexpr double kShearFactor = 1.732;  // √3 of the shear check

enum ProfileType {
    kGeneral = 14,
    kDoublyI = 1000,
    kSinglyI = 1001,
    kTee = 1002,
    kBox = 1003,
    kTube = 1004,
    kWing = 1005
};

// A library family and the profile type its sections check as; 0 where no row matches.
int FamilyType(int family) {
    if (family >= 101 && family <= 105) return kDoublyI;
    if ((family >= 110 && family <= 113) || (family >= 120 && family <= 123)) return kTee;
    if (family >= 130 && family <= 133) return kBox;
    if (family == 140 || family == 141) return kTube;
    return 0;
}

double Floor(double v) { return v < kFloor ? kFloor : v; }

// The share of a capacity a load uses. No load uses nothing, whatever the capacity: a direction
// without stiffness (a flat plate about its own axis) stays checkable while it carries nothing.
double Share(double load, double capacity) { return load == 0.0 ? 0.0 : load / capacity; }

// A factor applied to a share; a share of 0 stays 0 even beside an infinite factor.
double Weigh(double factor, double share) { return share == 0.0 ? 0.0 : factor * share; }

// The elastic modulus I / extent; 0 for a section without extent in that direction.
double Modulus(double inertia, double extent) { return extent > 0.0 ? inertia / extent : 0.0; }

// Elastic lateral-torsional moment for lateral length lv and moment factor c (kNm).
double Mcr(double E, double lv, double c, double iOther, double it, double iw) {
    lv = Floor(lv);
    c = Floor(c);
    double mcr0 = kNoLateralMcr;
    if (lv > 0.001) {
        it = Floor(it);
        mcr0 = (E / lv) * 1.95 * std::sqrt(iOther * it) * std::sqrt(25.662 * iw / (lv * lv * it) + 1.0);
    }
    return c * mcr0;
}

// λ̄LT = √(fy·W/Mcr); 0 for a direction without modulus, whatever Mcr.
double LateralSlenderness(double fy, double W, double mcr) { return std::sqrt(Share(fy * W, mcr)); }

// The end moments, the record nearest before mid-member and the largest value of one moment.
struct Course {
    double m1 = 0, m2 = 0, m0 = 0, mid = 0, mmax = 0;
};

Course MakeCourse(const std::vector<double>& x, const std::vector<double>& m, double length) {
    Course c;
    c.m1 = m.front();
    c.m2 = m.back();
    for (double v : m) c.mmax = std::max(c.mmax, std::fabs(v));
    for (size_t i = 0; i < m.size(); ++i) {
        const double xi = length > 0 ? x[i] / length : 0.0;
        if (xi < kMidSpan) {
            const double lin = c.m1 + (c.m2 - c.m1) * xi;
            c.m0 = m[i] - lin;
            c.mid = m[i];
        }
    }
    if (std::fabs(c.m2) < std::fabs(c.m1)) std::swap(c.m1, c.m2);
    if (c.m2 < 0) {
        c.m0 = -c.m0;
        c.m1 = -c.m1;
        c.m2 = -c.m2;
        c.mid = -c.mid;
    }
    return c;
}

}  // namespace

CSteelDesign::CSteelDesign(CStructure* structure, CElement* element, CKeySection* section)
    : m_Structure(structure), m_Element(element), m_KeySection(section) {
    if (!m_Structure || !m_KeySection) return;
    m_SteelCode = m_Structure->GetSteelCode();
    m_SectDesPar = m_Structure->GetSectDesParPtr(m_KeySection->GetSectDesParNo());
    m_SteelMatPar = m_Structure->GetSteelMatParPtr(m_KeySection->GetMatParNo());
    m_SteelDesPar = m_Structure->GetSteelDesParPtr(m_KeySection->GetDesParNo());
}

double CSteelDesign::Gamma(int limitState) const {
    if (!m_SteelDesPar) return 0.0;
    return limitState > 0 ? m_SteelDesPar->GetGamma(limitState) : m_SteelDesPar->GetGammaULS();
}

const SteelSectionStruct* CSteelDesign::Record() const {
    const SteelSectionStruct* r = m_KeySection ? m_KeySection->PeekSteelSectionStruct() : nullptr;
    // A record without area has no plastic resistance: nothing can be checked. A direction without
    // second moment or extent is checked through its shares (no load, no share).
    if (!r || !(r->Area > 0)) return nullptr;
    return r;
}

int CSteelDesign::SteelStressCheck(const double forces[6], double results[6], int limitState) {
    for (int i = 0; i < 6; ++i) results[i] = 0.0;
    const double gamma = Gamma(limitState);
    if (!m_SteelDesPar || !m_SteelMatPar || !m_KeySection || !(gamma > 0)) return 0;
    const double vonMises = m_SteelCode == kCode84 ? kStressCheck84 : 1.0;
    for (const auto& e : *m_KeySection->GetLineElemList()) {
        const double fd = m_SteelMatPar->GetFy(1000.0 * e->GetThick1()) / gamma / 1000.0;
        if (!(fd > 0)) continue;
        for (const auto& p : *e->GetStressPointList()) {
            double s[6];
            p->CalcStresses(forces, s);
            double candidates[3] = {std::fabs(s[0] / fd), std::fabs(kShearFactor * s[1] / fd), s[2] / (vonMises * fd)};
            const int count = (m_SteelCode == kCode84 || m_SteelCode == kCode99) ? 3 : 2;
            for (int k = 0; k < count; ++k)
                if (candidates[k] > results[0]) results[0] = candidates[k];
        }
    }
    return 1;
}

int CSteelDesign::SteelBucklingCurveFactor(double f[3]) {
    f[0] = f[1] = f[2] = 0.0;
    const SteelSectionStruct* r = m_KeySection ? m_KeySection->PeekSteelSectionStruct() : nullptr;
    if (!r) return 0;
    // The record says 0 rolled, 1 welded; a set says 1 (ROLLED) or 2 (WELDED), 0 for the record's.
    int prod = r->ProdType;
    if (m_SectDesPar && m_SectDesPar->GetProdType() > 0) prod = m_SectDesPar->GetProdType() - 1;
    int type = r->SectionCode;
    if (type > 10000) type = FamilyType(type - 10000);
    const bool rolled = prod == 0, welded = prod == 1;
    const double ratio = r->Width != 0.0 ? r->Height / r->Width : 0.0;
    const double t1 = r->MaxThickness, t2 = r->FlangeThickness, tw = r->WebThickness;
    const bool s460 = m_SteelMatPar && m_SteelMatPar->GetName().compare(0, 4, "S460") == 0;
    const bool c201 = m_SteelCode == kCode84;
    // The lateral factor: its rolled value, or the welded one.
    const double latRolled = c201 ? kRolledExponent : kA, latWelded = c201 ? kWeldedExponent : kC;
    int matched = 1;
    switch (type) {
    case kDoublyI:
    case kSinglyI:
        if (c201) {
            if (rolled) {
                f[0] = kB;
                f[1] = kC;
                if (ratio > 1.2) {
                    f[0] = kA;
                    f[1] = kB;
                }
            } else if (welded) {
                f[0] = kB;
                f[1] = kC;
            }
        } else if (type == kDoublyI && rolled) {
            if (ratio > 1.2 && t2 <= 0.04) {
                f[0] = s460 ? kA0 : kA;
                f[1] = s460 ? kA0 : kB;
            } else if (ratio > 1.2) {
                f[0] = s460 ? kA : kB;
                f[1] = s460 ? kA : kC;
            } else if (t2 <= 0.1) {
                f[0] = s460 ? kA : kB;
                f[1] = s460 ? kA : kC;
            } else {
                f[0] = s460 ? kC : kD;
                f[1] = s460 ? kC : kD;
            }
        } else if (rolled || welded) {
            f[0] = t2 <= 0.04 ? kB : kC;
            f[1] = t2 <= 0.04 ? kC : kD;
        }
        f[2] = rolled ? latRolled : latWelded;
        break;
    case kTee:
        f[0] = f[1] = kC;
        f[2] = welded ? latWelded : latRolled;
        break;
    case kBox:
        f[0] = f[1] = c201 ? kA : kB;
        if (!c201 && m_Structure && m_KeySection->GetType() > 10000)
            if (const double* v = m_Structure->GetLibProfileData(m_KeySection->GetType() - 10000)) {
                const int family = static_cast<int>(v[0]);
                if (family == 130 || family == 131) f[0] = f[1] = kA;
            }
        f[2] = welded ? latWelded : latRolled;
        break;
    case kTube:
        f[0] = f[1] = c201 ? kA : kB;
        f[2] = welded ? latWelded : latRolled;
        break;
    case kWing:
        f[0] = (t2 > 0 && r->Height / t2 < 30) ? kC : kB;
        f[1] = (tw > 0 && r->Height / tw < 30) ? kC : kB;
        f[2] = latWelded;
        break;
    case kGeneral:
        f[0] = f[1] = (t1 > 0 && r->Height / t1 < 30) ? kC : kB;
        f[2] = latWelded;
        break;
    default:
        // No row: the curve c of welded sections, which no profile's row undercuts.
        matched = 0;
        f[0] = f[1] = kC;
        f[2] = latWelded;
        break;
    }
    // A production type of neither kind leaves the I rows open: they check as welded, curve c.
    if ((type == kDoublyI || type == kSinglyI) && f[0] == 0.0) {
        f[0] = f[1] = kC;
    }
    if (m_SectDesPar) {
        static constexpr double kCurves[4] = {0.0, kA, kB, kC};
        const int cx = m_SectDesPar->GetBucklCurveX(), cy = m_SectDesPar->GetBucklCurveY();
        if (cx >= 1 && cx <= 3) f[0] = kCurves[cx];
        if (cy >= 1 && cy <= 3) f[1] = kCurves[cy];
        // Setting 1 is the welded lateral curve, 2 the rolled one; under code 202 they select
        // the imperfection factors those exponents stand for.
        const int lt = m_SectDesPar->GetLatBucklCurve();
        if (lt == 1)
            f[2] = c201 ? kWeldedExponent : kC;
        else if (lt == 2)
            f[2] = c201 ? kRolledExponent : kA;
    }
    return matched;
}

double CSteelDesign::BucklingCurve84(double lambda, double alpha) {
    if (lambda < 0.2) return 1.0;
    if (std::isinf(lambda)) return 0.0;  // no stiffness: the limit of the curve
    const double B = 1.0 + alpha * (lambda - 0.2) + lambda * lambda;
    return (B - std::sqrt(B * B - 4.0 * lambda * lambda)) / (2.0 * lambda * lambda);
}

double CSteelDesign::BucklingCurve99(double lambda, double alpha, double lambda0) {
    if (lambda < lambda0) return 1.0;
    if (std::isinf(lambda)) return 0.0;  // no stiffness: the limit of the curve
    const double phi = 0.5 * (1.0 + alpha * (lambda - lambda0) + lambda * lambda);
    return 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
}

int CSteelDesign::MemberMoments(int kind, int number, double& length, std::vector<double>& x,
                                std::vector<double> m[2]) const {
    x.clear();
    m[0].clear();
    m[1].clear();
    length = 0.0;
    const CMember* member = m_Element ? m_Element->GetMemberPtr() : nullptr;
    if (!member || !member->GetElementList() || !m_Structure) return 0;
    CMemResBase* store = m_Structure->GetMemResBasePtr();
    for (CElement* e : *member->GetElementList()) {
        if (!e) continue;
        for (const auto& ds : *e->GetSectionListPtr()) {
            double f[8] = {};
            int limitState = 0, longTerm = 0;
            const double pos = ds->GetXoverL();
            if (store && store->SectionForceInBase(0, BASE_GET, m_Structure->GetNo(), e->GetNo(), pos, kind, number,
                                                   limitState, longTerm, f)) {
                x.push_back(length + e->GetLength() * pos);
                m[0].push_back(f[3]);
                m[1].push_back(f[5]);
            }
        }
        length += e->GetLength();
    }
    return x.empty() ? 0 : 1;
}

int CSteelDesign::EqMoment84(int kind, int number, double moments[2]) {
    if (kind > 2) return 1;
    double length = 0.0;
    std::vector<double> x, m[2];
    if (!MemberMoments(kind, number, length, x, m)) return 1;
    for (int k = 0; k < 2; ++k) {
        Course c = MakeCourse(x, m[k], length);
        if (c.m1 < -0.5 * c.m2) c.m1 = -0.5 * c.m2;
        const double base = 0.6 * c.m2 + 0.4 * c.m1;
        double meq = base;
        if (c.m1 > 0 && c.m0 > 0) meq = base + c.m0;
        if (c.m1 < 0 && c.m0 > 0) meq = base + c.m0;
        if (c.m1 > 0 && c.m0 < 0 && c.mid > 0) meq = base;
        if (c.m1 > 0 && c.m0 < 0 && c.mid < 0) meq = std::min(std::fabs(c.m0) - base, c.mmax);
        if (c.m1 < 0 && c.m0 < 0) {
            meq = std::max(base, std::fabs(c.m0));
            if (std::fabs(meq) > c.mmax) meq = c.mmax;
        }
        moments[k] = meq;
    }
    return 0;
}

int CSteelDesign::EqMoment99(int kind, int number, double factors[2]) {
    factors[0] = factors[1] = 1.1;
    if (kind >= 41 && kind <= 51) number /= 100000;
    double length = 0.0;
    std::vector<double> x, m[2];
    if (!MemberMoments(kind, number, length, x, m)) return 1;
    for (int k = 0; k < 2; ++k) {
        const Course c = MakeCourse(x, m[k], length);
        double dm = c.mid;
        if (c.m1 > 0 && c.m0 < 0 && c.mid > 0) dm = c.m2;
        if (c.m1 > 0 && c.m0 < 0 && c.mid < 0) dm = c.m2 - c.mid;
        if (c.m1 < 0 && c.mid > 0) dm = c.m2;
        if (c.m1 < 0 && c.mid < 0) dm = c.m2 - c.mid;
        if (std::fabs(c.m2) > 1e-5) {
            const double psi = 1.8 - 0.7 * c.m1 / c.m2;
            // A moment course without a middle part (ΔM 0) has no share of the transverse load.
            factors[k] = std::fabs(dm) > kFloor ? psi + (1.3 - psi) * std::fabs(c.m0) / std::fabs(dm) : psi;
        }
    }
    return 0;
}

int CSteelDesign::SteelBucklingCheck(int source, int model, int kind, int number, const double forces[6],
                                     double results[6], int limitState) {
    for (int i = 0; i < 6; ++i) results[i] = 0.0;
    if (m_SteelCode == kCode84)
        SteelBucklingCheck84(source, model, kind, number, forces, results, limitState);
    else if (m_SteelCode == kCode99)
        SteelBucklingCheck99(source, model, kind, number, forces, results, limitState);
    else
        return 1;
    // A loaded direction without stiffness (a flat plate pressed or bent about its own axis) has
    // no resistance to share: the check cannot be made there and leaves its results 0, as a
    // section without record does.
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(results[i])) {
            std::fill(results, results + 6, 0.0);
            return 0;
        }
    return Record() && m_SteelMatPar && m_SteelDesPar && m_SectDesPar && Gamma(limitState) > 0 ? 1 : 0;
}

namespace {

// What both rule sets take from the record, the sets and the buckling lengths.
struct Basis {
    double gamma, A, I1, I2, It, Iw, W1, W2, E, fy, fyd, Npl, lambdaE;
    double L[2][3];
    double N, My, Mz;
};

}  // namespace

// The factor of a uniform moment along the lateral length, the smallest a moment course gives.
constexpr double kUniformMomentFactor = 1.0;
constexpr double kNoFactor = 1e-5;    // a factor at or below it was given by no source
constexpr double kNoLateral = 0.001;  // a lateral length at or below it acts as none

// Fills the common quantities; false when the record or a set is missing (results stay 0). The
// buckling lengths give 0 for a lateral moment factor that no source gave: where a lateral length
// acts, the check takes the uniform moment's factor and says so in `notes`, for Mcr = c·Mcr0 would
// otherwise fall to nothing and the utilisation run to 1e9.
static bool MakeBasis(CStructure* s, CKeySection* ks, CElement* el, const SteelSectionStruct* r,
                      const CSteelMatPar* mat, double gamma, int source, int model, const double forces[6], Basis& b,
                      int& notes) {
    if (!r || !mat || !(gamma > 0) || !s || !ks) return false;
    b.gamma = gamma;
    b.A = r->Area;
    b.I1 = r->InertL;
    b.I2 = r->InertN;
    b.It = r->InertM;
    b.Iw = r->Warping;
    b.W1 = Modulus(b.I1, std::max(std::fabs(r->YMax), std::fabs(r->YMin)));
    b.W2 = Modulus(b.I2, std::max(std::fabs(r->XMax), std::fabs(r->XMin)));
    b.E = mat->GetYoungsModulus();
    b.fy = mat->GetFy(1000.0 * r->MaxThickness);
    if (!(b.E > 0) || !(b.fy > 0)) return false;
    b.fyd = b.fy / gamma;
    b.Npl = b.fyd * b.A;
    b.lambdaE = vx::kSteelCheckPi * std::sqrt(b.E / b.fy);
    for (auto& row : b.L)
        for (double& v : row) v = 0.0;
    s->CalculateBucklingLenghts(source, el ? el->GetNo() : 0, ks->GetSectDesParNo(), b.L, model);
    for (auto& row : b.L)
        if (row[1] > kNoLateral && !(row[2] > kNoFactor)) {
            row[2] = kUniformMomentFactor;
            notes |= CSteelDesign::NOTE_LATERAL_FACTOR_TAKEN;
        }
    for (auto& row : b.L)
        for (double& v : row) v = Floor(v);
    b.N = forces[1] > 0 ? 0.0 : std::fabs(forces[1]);
    b.My = std::fabs(forces[3]);
    b.Mz = std::fabs(forces[5]);
    if (b.My > 0.0 && !(b.L[0][1] > kNoLateral)) notes |= CSteelDesign::NOTE_NO_LATERAL_LENGTH;
    return true;
}

int CSteelDesign::SteelBucklingCheck84(int source, int model, int kind, int number, const double forces[6],
                                       double results[6], int limitState) {
    double f[3];
    Basis b{};
    if (!m_SectDesPar || !m_SteelDesPar ||
        !MakeBasis(m_Structure, m_KeySection, m_Element, Record(), m_SteelMatPar, Gamma(limitState), source, model,
                   forces, b, m_Notes))
        return 0;
    SteelBucklingCurveFactor(f);
    const double n = f[2];
    if (b.N > 0) {
        double eq[2] = {b.My, b.Mz};
        if (EqMoment84(kind, number, eq) == 0) {
            b.My = eq[0];
            b.Mz = eq[1];
        }
    }
    const double lk1 = b.L[1][0] / std::sqrt(b.I1 / b.A), lk2 = b.L[0][0] / std::sqrt(b.I2 / b.A);
    const double Nk1 = BucklingCurve84(lk1 / b.lambdaE, f[0]) * b.Npl;
    const double Nk2 = BucklingCurve84(lk2 / b.lambdaE, f[1]) * b.Npl;
    const double NE1 = 9.87 * b.E * b.A / (b.gamma * lk1 * lk1);
    const double NE2 = 9.87 * b.E * b.A / (b.gamma * lk2 * lk2);
    auto chiLT = [&](double lv, double c, double iOther, double W) {
        const double lt = LateralSlenderness(b.fy, W, Mcr(b.E, lv, c, iOther, b.It, b.Iw));
        return std::pow(1.0 + std::pow(lt, 2.0 * n), -1.0 / n);
    };
    const double MRd1 = b.fyd * chiLT(b.L[0][1], b.L[0][2], b.I2, b.W1) * b.W1, MRd2 = b.fyd * b.W2;
    const double MRd1y = b.fyd * chiLT(b.L[1][1], b.L[1][2], b.I1, b.W2) * b.W2, MRd2y = b.fyd * b.W1;
    const double N = b.N, tension = forces[1] > 0 ? forces[1] / b.Npl : -1.0;
    // One pass of the interaction with primary moment Mp (resistances R1, R2) and secondary Ms.
    auto pass = [&](double Mp, double R1, double Ms, double R2, double NEa, double NEb, double Nka, double Nkb,
                    double& Ua, double& Ub) {
        const double beta = (1.0 - Share(N, NEa)) / (1.0 - Share(N, NEb));
        const double a1 = 1.0 / (1.0 - Share(N, NEa) * (Nka / b.Npl));
        const double a2 = 1.0 / (1.0 - Share(N, NEb) * (Nkb / b.Npl));
        const double na = tension >= 0 ? tension : Share(N, Nka), nb = tension >= 0 ? tension : Share(N, Nkb);
        if (beta > 0) {
            Ua = (Share(Mp, R1) + beta * Share(Ms, R2)) * a1 + na;
            Ub = (Share(Mp, R1) / beta + Share(Ms, R2)) * a2 + nb;
        } else {
            Ua = (Share(Mp, R1) + Share(Ms, R2)) * a1 + na;
            Ub = (Share(Mp, R1) + Share(Ms, R2)) * a2 + nb;
        }
    };
    double U1, U2, U3, U4;
    pass(b.My, MRd1, b.Mz, MRd2, NE1, NE2, Nk1, Nk2, U1, U2);
    pass(b.Mz, MRd1y, b.My, MRd2y, NE2, NE1, Nk2, Nk1, U3, U4);
    results[0] = std::max(std::max(U1, U4), std::max(U2, U3));
    results[1] = Share(N, Nk1);
    results[2] = Share(N, Nk2);
    results[3] = Share(b.My, MRd1);
    results[4] = Share(b.Mz, MRd1y);
    return 0;
}

int CSteelDesign::SteelBucklingCheck99(int source, int model, int kind, int number, const double forces[6],
                                       double results[6], int limitState) {
    double beta[2];
    EqMoment99(kind, number, beta);
    double f[3];
    Basis b{};
    if (!m_SectDesPar || !m_SteelDesPar ||
        !MakeBasis(m_Structure, m_KeySection, m_Element, Record(), m_SteelMatPar, Gamma(limitState), source, model,
                   forces, b, m_Notes))
        return 0;
    SteelBucklingCurveFactor(f);
    const double nN = b.N / b.Npl, my = Share(b.My, b.fyd * b.W1), mz = Share(b.Mz, b.fyd * b.W2);
    const double lam[2] = {(b.L[1][0] / std::sqrt(b.I1 / b.A)) / b.lambdaE,
                           (b.L[0][0] / std::sqrt(b.I2 / b.A)) / b.lambdaE};
    double nAxis[2], k[2];
    for (int i = 0; i < 2; ++i) {
        const double chi = BucklingCurve99(lam[i], f[i], 0.2);
        nAxis[i] = Share(nN, chi);
        // An unloaded axis keeps k = 1 however slender it is.
        const double mu = std::min((2.0 * beta[i] - 4.0) * lam[i], 0.9);
        k[i] = std::min(1.0 - Weigh(mu, nAxis[i]) / b.gamma, 1.5);
    }
    const double lv[2][3] = {{b.L[0][1], b.L[0][2], b.I2}, {b.L[1][1], b.L[1][2], b.I1}};
    const double W[2] = {b.W1, b.W2};
    double chiLT[2], muLT[2];
    for (int i = 0; i < 2; ++i) {
        const double lt = LateralSlenderness(b.fy, W[i], Mcr(b.E, lv[i][0], lv[i][1], lv[i][2], b.It, b.Iw));
        chiLT[i] = BucklingCurve99(lt, f[2], 0.4);
        muLT[i] = std::min((lt * beta[i] - 1.0) * 0.15, 0.9);
    }
    const double nx = nAxis[0], ny = nAxis[1];
    const double kLT1 = std::min(1.0 - Weigh(muLT[0], ny) / b.gamma, 1.0);
    const double kLT2 = std::min(1.0 - Weigh(muLT[1], nx) / b.gamma, 1.0);
    const double myLT = Share(my, chiLT[0]), mzLT = Share(mz, chiLT[1]);
    const double U[4] = {nx + Weigh(k[0], my) + Weigh(k[1], mz), ny + Weigh(k[0], my) + Weigh(k[1], mz),
                         ny + Weigh(kLT1, myLT) + Weigh(k[1], mz), nx + Weigh(k[0], my) + Weigh(kLT2, mzLT)};
    results[0] = U[0];
    for (int i = 1; i < 4; ++i)
        if (U[i] > results[0]) results[0] = U[i];
    results[1] = nx;
    results[2] = ny;
    results[3] = myLT;
    results[4] = mzLT;
    return 0;
}
