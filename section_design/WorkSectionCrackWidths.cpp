// CWorkSection: crack spacings and crack widths of the reinforcement and prestress groups for a
// serviceability force, by the project's concrete code. Spacings and widths are mm, strains per
// mille (compression negative), stresses of the laws kN/m² (divided by 1000 here: MPa).
//
// The phases of CalcCrackWidths, in order:
// 1. Refuse without the force (6); outside the serviceability limit state nothing is done (3).
// 2. The crack load (CalcCrackLoad) gives the crack state and the plane of the cracking load.
// 3. By the code: 102, 103, 104 each group by its own rules; 101 CalcSrk then CalcWk; 105 CalcSrmax,
//    CalcWks, CalcWkp, CalcEpscp; 106 nothing.
// 4. Every step runs even when one before it missed data; a miss gives 6 and one error naming the
//    first group at fault.
//
// Invariants: under 105 CalcWks reads the spacing CalcSrmax has just written and CalcWkp the bar
// widths CalcWks has just written; under 101 CalcWk reads the governing spacing that rests on what
// CalcSrk has just written. Markers: -2 a group without crack check, -1 nothing computed; a group
// marked so passes the crack checks as "not checked".
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/DesPar.h"
#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "section_design/SectionRegion.h"
#include "design/SectionRes.h"
#include "design/Utilisation.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "platform/DrawRegion.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

constexpr int kDone = 3, kMissing = 6;
// CPrestGroup::CalcCrackWidths: a cable in tension without the values that space its cracks.
constexpr int kNoCrackValues = 7;
// FacePoints: the group's layout has no face.
constexpr int kNoFace = 2;
constexpr int kServiceability = 3;
constexpr int kErrorKind = 3;
// Group layouts: along a face between two points, along a free line (no face), on a circle.
constexpr int kOnFace = 1, kFreeLine = 2, kOnCircle = 3;
// Markers of the crack values.
constexpr double kNoCheck = -2.0, kNotComputed = -1.0;
constexpr int kNoCheckUR = -2, kNotComputedUR = -1;
// Crack states of the crack load.
constexpr int kStateUncracked = 1, kStateCracked = 2;
// Force components.
constexpr int kN = 1, kMx = 3, kMy = 5;
// A spacing below this is none.
constexpr double kNoSpacing = 1e-5;
// A reference strain below this carries no crack width over.
constexpr double kNoStrain = 1e-5;
// A band of no more area than this (mm²) has none.
constexpr double kNoArea = 1e-5;
// Code 105: k3, k4 and the factor of the tension depth where the bundles lie far apart.
constexpr double kK3 = 3.4, kK4 = 0.425, kWideSpacingFactor = 1.3;
// The ring around a prestress unit: eight points, 20 mm beyond the unit or its duct.
constexpr int kRingPoints = 8;
constexpr double kRingMargin = 20.0;

void Blame(std::string* missing, const std::string& what) {
    if (missing && missing->empty()) *missing = what;
}
std::string ReinfName(const CReinfGroup& g) { return vx::Format("reinforcement group %d", g.GetNo()); }
std::string PrestName(const CPrestGroup& g) { return vx::Format("prestress group %d", g.GetNo()); }

// The depth (mm) of the tension zone under 105: the whole height when the least strained fibre is
// not in compression, else the part on the tension side of the neutral axis. Only asked with e2 > 0.
double TensionDepth(double e1, double e2, double h) { return e1 >= 0.0 ? h : h * e2 / (e2 - e1); }

// The parts of the reinforcement ratio of a group under 105 that CalcSrmax and CalcWks share.
struct EffectiveArea {
    double phi, m, c, s, hcef, rho;
};

EffectiveArea EffectiveAreaOf(const CReinfGroup& g, double hx) {
    EffectiveArea a{};
    a.phi = g.GetDiameter(1);
    a.m = g.GetNumberOfBarsPrBundle();
    a.c = (g.GetCover1() + g.GetCover2()) / 2.0;
    a.s = g.GetSpacing();
    a.hcef = std::fmin(hx / 3.0, g.GetEffThick() / 2.0);
    a.hcef = std::fmin(a.hcef, 2.5 * (a.c + a.phi / 2.0));
    a.hcef = std::fmax(a.hcef, a.c + 2.0 * a.phi);
    a.rho = 0.0;
    if (g.GetCrackFlag() == 1)
        a.rho = g.GetAs() / (a.hcef * g.GetDistrLength());
    else if (g.GetCrackFlag() == 2)
        a.rho = (a.m * vx::kPi * a.phi * a.phi / 4.0) / (a.s * a.hcef);
    // A face of no length or bundles at no spacing give no ratio to divide by.
    if (!(a.rho > 0.0) || !std::isfinite(a.rho)) a.rho = 0.0;
    return a;
}

// --- the band of effective concrete along a face (code 101) ---------------------------------------

// What a group gives the band: its layout and face, covers and the diameter of the cover rule.
struct FaceSpec {
    int type;
    double pointNo1, pointNo2, startSect, endSect;
    double h1, h2;      // cover-based heights at the face's two ends, mm
    double arcPointNo;  // the outline has a point of this number when a circle's face is an arc
};

struct Band {
    std::vector<vx::CPoint> polygon;  // the face points, then their offsets in reverse order
    std::vector<double> eps;          // strain of the plane at each face point
    double dmax = 0.0;                // the largest 2.5 times tension depth, mm
};

bool Millimetre(double metres, int& out) {
    const double mm = std::trunc(1000.0 * metres);
    if (!(std::fabs(mm) <= std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(mm);
    return true;
}

// The polar angle (degrees, 0 to 360) of a point in mm about the section's origin.
double PolarDegrees(const vx::CPoint& p) {
    double a = std::atan2(static_cast<double>(p.y), static_cast<double>(p.x)) / vx::kDegToRad;
    if (a < 0.0) a += 360.0;
    return a;
}

// The face points of a group, in mm: 3 found, 2 the group has no face, 6 a face point (or the end of
// an arc on the converted outline) is missing.
int FacePoints(CWorkSection& ws, const FaceSpec& spec, std::vector<vx::CPoint>& out) {
    out.clear();
    const CSectPoint* p1 = nullptr;
    const CSectPoint* p2 = nullptr;
    bool arc = false;
    if (spec.type == kOnFace) {
        p1 = ws.GetPointNo(spec.pointNo1);
        p2 = ws.GetPointNo(spec.pointNo2);
        arc = p1 && p2 && ws.GetRadiusBetween(p1->GetNo(), p2->GetNo());
    } else if (spec.type == kOnCircle) {
        const double s = spec.startSect, e = spec.endSect;
        const double first = s >= 0.0 && s < 90.0 ? 3 : s >= 90.0 && s < 180.0 ? 4 : s >= 180.0 && s < 270.0 ? 1 : 2;
        const double last = e >= 0.0 && e < 90.0 ? 4 : e >= 90.0 && e < 180.0 ? 1 : e >= 180.0 && e < 270.0 ? 2 : 3;
        p1 = ws.GetPointNo(first);
        p2 = ws.GetPointNo(last);
        arc = ws.GetPointNo(spec.arcPointNo) != nullptr;
    } else {
        return kNoFace;
    }
    if (!p1 || !p2) return kMissing;
    std::vector<const CSectPoint*> points{p1};
    if (arc) {
        // On along the converted outline from p1 to p2, round from its end to its head; a walk that
        // does not meet p2 within one round has no end.
        auto& conv = *ws.GetConvSectPointList();
        const size_t n = conv.size();
        size_t start = n;
        for (size_t i = 0; i < n && start == n; ++i)
            if (conv[i]->GetNo() == p1->GetNo()) start = i;
        if (start == n) return kMissing;
        bool met = false;
        for (size_t k = 1; k < n && !met; ++k) {
            const CSectPoint* q = conv[(start + k) % n].get();
            if (q->GetNo() == p2->GetNo())
                met = true;
            else
                points.push_back(q);
        }
        if (!met) return kMissing;
    }
    points.push_back(p2);
    out.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        if (!Millimetre(points[i]->GetX(), out[i].x) || !Millimetre(points[i]->GetY(), out[i].y)) return kMissing;
    return kDone;
}

// The band along the face points P at the record's plane: its polygon, the strains at the face points
// and dmax. The cover-based height runs linearly in the running face length from h1 to h2.
Band MakeBand(const CWorkSection& ws, const FaceSpec& spec, const std::vector<vx::CPoint>& p) {
    Band band;
    const size_t n = p.size();
    const double kappa = ws.GetKappa();
    std::vector<double> run(n, 0.0);
    for (size_t k = 1; k < n; ++k)
        run[k] = run[k - 1] + std::hypot(double(p[k].x - p[k - 1].x), double(p[k].y - p[k - 1].y));
    const double length = run[n - 1];
    std::vector<double> h(n, 0.0);
    std::vector<vx::CPoint> offset(n);
    band.eps.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const double eps = ws.GetEpsAt(p[k].x / 1000.0, p[k].y / 1000.0);
        band.eps[k] = eps;
        // The distance (mm) from the neutral axis to a point in tension; a plane without curvature
        // stretches the whole depth.
        const double d =
            eps > 0.0 ? (kappa > 0.0 ? 1000.0 * eps / kappa : std::numeric_limits<double>::infinity()) : 0.0;
        band.dmax = std::fmax(band.dmax, 2.5 * d);
        const double cover = length > 0.0 ? spec.h1 + (spec.h2 - spec.h1) * run[k] / length : spec.h1;
        double hk = std::fmin(cover, d);
        if (spec.type == kOnCircle) {
            const double a = PolarDegrees(k + 1 < n ? p[k + 1] : p[k]);
            if (!(spec.startSect <= a && a < spec.endSect)) hk = 0.0;
        }
        h[k] = std::fmax(hk, 0.0);
        // The inward normal: the direction of the segment that starts here (the last point takes the
        // last segment's) turned a quarter turn counter-clockwise.
        const size_t a = k + 1 < n ? k : k - 1;
        const double theta = std::atan2(double(p[a + 1].y - p[a].y), double(p[a + 1].x - p[a].x)) + vx::kHalfPi;
        offset[k] = vx::CPoint(p[k].x + static_cast<int>(std::trunc(h[k] * std::cos(theta))),
                               p[k].y + static_cast<int>(std::trunc(h[k] * std::sin(theta))));
    }
    band.polygon = p;
    for (size_t k = n; k-- > 0;) band.polygon.push_back(offset[k]);
    return band;
}

// k2 of a band: from the strains at the two ends of the face and at their offsets.
double BandK2(const CWorkSection& ws, const Band& band) {
    const size_t n = band.eps.size();
    const size_t m = band.polygon.size();
    double k2 = -1e100;
    bool any = false;
    const auto end = [&](size_t face, size_t off) {
        if (!(band.eps[face] > 0.0)) return;
        const double e = ws.GetEpsAt(band.polygon[off].x / 1000.0, band.polygon[off].y / 1000.0);
        k2 = std::fmax(k2, (e / band.eps[face] + 1.0) / 2.0);
        any = true;
    };
    end(0, m - 1);
    end(n - 1, n);
    // Neither end in tension: no gradient to go by; the bound holds.
    return any ? std::fmin(k2, 1.0) : 1.0;
}

}  // namespace

int CWorkSection::CalcCrackWidths(const double strain[3]) {
    if (!m_Force || !m_PermForce) return kMissing;
    if (m_Force->GetLimitState() != kServiceability) return kDone;
    double crack[3] = {0.0, 0.0, 0.0};
    const int state = CalcCrackLoad(strain, crack);
    std::string missing, reason;
    int result = kDone;
    const auto step = [&result](int r) {
        if (r == kMissing) result = kMissing;
    };
    if (state < 0) {
        step(kMissing);
        Blame(&missing, "the crack load");
    } else {
        switch (m_Structure ? m_Structure->GetConcrCode() : 0) {
        case kNS3473_4:
        case kBBK94:
        case kBS5400: {
            const double ref[2] = {m_CoG[0], m_CoG[1]};
            const double phi = GetPhi();
            for (const auto& g : m_ReinfGroupList)
                if (g->CalcCrackWidths(strain, crack, ref, state, phi) == kMissing)
                    step(kMissing), Blame(&missing, ReinfName(*g));
            for (const auto& g : m_PrestGroupList) {
                const int r = g->CalcCrackWidths(strain, crack, ref, state, phi);
                if (r == kNoCrackValues && missing.empty())
                    reason = "a cable in tension has no clear cover, spacing or member thickness to space its "
                             "cracks by (a cable of a calculated tendon takes them from bars on its face lying "
                             "closer to the face)";
                if (r == kMissing || r == kNoCrackValues) step(kMissing), Blame(&missing, PrestName(*g));
            }
            break;
        }
        case kNS3473_5:
            step(CalcSrk(&missing));
            step(CalcWk(state, strain, crack, &missing));
            break;
        case kNSEN1992:
            step(CalcSrmax(&missing));
            step(CalcWks(&missing));
            step(CalcWkp(&missing));
            step(CalcEpscp(strain, &missing));
            break;
        default: break;
        }
    }
    if (result == kMissing && m_Structure)
        m_Structure->SendMessageA(
            vx::Format("Crack widths for refline %d at station %.3lf: %s could not be computed, %s!", m_RefLineNo,
                       m_StationNo, missing.empty() ? "a group" : missing.c_str(),
                       reason.empty() ? "a parameter set or a face point is missing" : reason.c_str()),
            kErrorKind, 1);
    return result;
}

// --- NS 3473, 5th edition --------------------------------------------------------------------------

namespace {

// The crack spacing srk of one reinforcement group (mm): the band of the group's face, its area and
// k2, and the perimeter of the bars inside it. kMissing, the spacing marked not computed, when a
// face point is missing; 0 without a face or a band.
int ReinfGroupSrk(CWorkSection& ws, CReinfGroup& g, std::vector<vx::CPoint>& face, std::string* missing) {
    double phi = g.GetDiameter(1);
    if (static_cast<int>(g.GetNumberOfBarsPrBundle()) > 3) phi *= 2.0;
    const double c1 = g.GetCover1(), c2 = g.GetCover2();
    const FaceSpec spec{g.GetType(),
                        g.GetPointNo1(),
                        g.GetPointNo2(),
                        g.GetStartSect(),
                        g.GetEndSect(),
                        std::fmin(2.5 * (c1 + phi / 2.0), g.GetEffThick()),
                        std::fmin(2.5 * (c2 + phi / 2.0), g.GetEffThick()),
                        0.0};
    const int found = FacePoints(ws, spec, face);
    if (found == kMissing) {
        g.SetSrk(kNotComputed);
        Blame(missing, ReinfName(g));
        return kMissing;
    }
    if (found != kDone) {
        g.SetSrk(0.0);
        return kDone;
    }
    const Band band = MakeBand(ws, spec, face);
    const double ac = CWorkSection::CalcArea(band.polygon.data(), static_cast<int>(band.polygon.size()));
    if (!(ac > kNoArea)) {
        g.SetSrk(0.0);
        return kDone;
    }
    const double k2 = BandK2(ws, band);
    vx::CRgn region;
    region.CreatePolygonRgn(band.polygon.data(), static_cast<int>(band.polygon.size()), vx::WINDING);
    const double d1 = g.GetDiameter(1);
    double u = 0.0;
    for (const auto& bar : *g.GetReinfList()) {
        if (!design::InRegion(region, bar->GetX(), bar->GetY())) continue;
        const double d = bar->GetDiameter(), m = bar->GetBarsPrBundle();
        u += vx::kPi * m * d * (d / d1) / (0.85 + 0.15 * m);
    }
    double srk = 0.0;
    if (u > 0.0 && d1 > 0.0) {
        srk = 1.7 * (20.0 + 0.75 * k2 * ac / u);
        srk = std::fmin(srk, band.dmax);
        srk = std::fmax(srk, 2.5 * std::fmin(c1, c2));
    }
    g.SetSrk(srk);
    return kDone;
}

// The crack spacing srkp of one prestress group (mm), as ReinfGroupSrk gives it for a
// reinforcement group, from the perimeter of the units inside the band.
int PrestGroupSrk(CWorkSection& ws, CPrestGroup& g, std::vector<vx::CPoint>& face, std::string* missing) {
    const double phi = 2.0 * std::sqrt(g.GetPrestArea() / vx::kPi);
    const FaceSpec spec{g.GetType(),
                        g.GetPointNo1(),
                        g.GetPointNo2(),
                        g.GetStartSect(),
                        g.GetEndSect(),
                        2.5 * (g.GetCover1() + phi / 2.0),
                        2.5 * (g.GetCover2() + phi / 2.0),
                        1.0};
    const int found = FacePoints(ws, spec, face);
    if (found == kMissing) {
        g.SetSrkp(kNotComputed);
        Blame(missing, PrestName(g));
        return kMissing;
    }
    if (found != kDone) {
        g.SetSrkp(0.0);
        return kDone;
    }
    const Band band = MakeBand(ws, spec, face);
    const double ac = CWorkSection::CalcArea(band.polygon.data(), static_cast<int>(band.polygon.size()));
    if (!(ac > kNoArea)) {
        g.SetSrkp(0.0);
        return kDone;
    }
    const double k2 = BandK2(ws, band);
    vx::CRgn region;
    region.CreatePolygonRgn(band.polygon.data(), static_cast<int>(band.polygon.size()), vx::WINDING);
    double u = 0.0;
    for (const auto& unit : *g.GetPrestList())
        if (design::InRegion(region, unit->GetX(), unit->GetY())) u += vx::kPi * unit->GetDiameter();
    g.SetSrkp(u > 0.0 ? 1.7 * (20.0 + 1.15 * k2 * ac / u) : 0.0);
    return kDone;
}

}  // namespace

// Every group's spacing: ReinfGroupSrk, then PrestGroupSrk.
int CWorkSection::CalcSrk(std::string* missing) {
    int result = kDone;
    std::vector<vx::CPoint> face;
    for (const auto& g : m_ReinfGroupList)
        if (ReinfGroupSrk(*this, *g, face, missing) == kMissing) result = kMissing;
    for (const auto& g : m_PrestGroupList)
        if (PrestGroupSrk(*this, *g, face, missing) == kMissing) result = kMissing;
    return result;
}

namespace {

// What the crack widths of every group share: the crack state, the strain plane of the crack
// (per mille, per mille per m), the uncracked plane of the force, the centre of gravity the planes
// turn about (m), the tensile strength (MPa) and the bond factor beta.
struct CrackPlanes {
    int state;
    const double* crack;
    double u0, ux, uy, xg, yg, ftk, beta;
    // The strain of a plane at (x, y).
    double Plane(double e0, double kx, double ky, double x, double y) const {
        return e0 - (y - yg) * kx + (x - xg) * ky;
    }
};

// The crack width wk of one reinforcement group (mm), the largest of its bars' widths in the
// crack state, and its utilisation; marked not checked without a crack check, not computed
// without its parameter sets (kMissing) or without a spacing, a face or bars.
int ReinfGroupWk(const CrackPlanes& c, CReinfGroup& g, std::string* missing) {
    if (g.GetCrackFlag() == 0) {
        g.SetWk(kNoCheck);
        g.SetURwk(kNoCheckUR);
        return kDone;
    }
    g.SetWk(kNotComputed);
    g.SetURwk(kNotComputedUR);
    const CReinfMatPar* mat = g.GetReinfMatParPtr();
    const CReinfDesPar* des = g.GetReinfDesParPtr();
    if (!mat || !des) {
        Blame(missing, ReinfName(g));
        return kMissing;
    }
    const double srk = g.GetGoverningSrk();
    // A group without a spacing, without a face or without bars keeps "not computed".
    if (!(srk >= 0.0) || g.GetType() == kFreeLine || g.GetReinfList()->empty()) return kDone;
    const double gamma = g.GetGamma(kServiceability, 1, 0), epsU = 1000.0 * g.GetEpssu();
    const double es = mat->GetEsk() / 1000.0, eps0 = 1000.0 * g.GetEpssi();
    const double bond = des->GetBondCoeff(), cnom = des->GetCover();
    const auto sigma = [&](double e) { return mat->SigS(gamma, e, epsU, 0.0, nullptr, nullptr) / 1000.0; };
    double wk = -1.0;
    for (const auto& bar : *g.GetReinfList()) {
        const double m = bar->GetBarsPrBundle(), f = 0.85 + 0.15 * m;
        double w = 0.0, k = 1.0;
        const double eb = bar->GetEps() - eps0;
        const double er = c.Plane(c.crack[0], c.crack[1], c.crack[2], bar->GetX(), bar->GetY());
        const double ss = sigma(eb), ssr = std::fmin(sigma(er), ss);
        if (eb > 0.0) {
            if (des->GetScaleWk() != 0 && bar->GetCover() > 0.0) k = std::fmax(cnom / bar->GetCover(), 0.7);
            if (c.state == kStateUncracked) {
                const double su = sigma(c.Plane(c.u0, c.ux, c.uy, bar->GetX(), bar->GetY()));
                const double tau = c.ftk / bond;
                const double lt = bar->GetDiameter() * 0.25 * f * (ss - su) / tau;
                w = 2.0 * lt * 0.4 * ssr / es;
            } else if (c.state == kStateCracked) {
                w = (1.0 - c.beta * ssr / ss) * (ss / es) * srk;
            }
        }
        wk = std::fmax(wk, k * w);
    }
    g.SetWk(wk);
    g.SetURwk(design::UtilisationPercent(wk, g.GetWkMax()));
    return kDone;
}

// The crack width wkp of one prestress group (mm), as ReinfGroupWk gives a reinforcement group's,
// from its units.
int PrestGroupWk(const CrackPlanes& c, CPrestGroup& g, std::string* missing) {
    if (g.GetCrackFlag() == 0 || g.GetType() == kFreeLine) {
        g.SetWkp(kNoCheck);
        g.SetURwkp(kNoCheckUR);
        return kDone;
    }
    g.SetWkp(kNotComputed);
    g.SetURwkp(kNotComputedUR);
    const CPrestMatPar* mat = g.GetPrestMatParPtr();
    const CPrestDesPar* des = g.GetPrestDesParPtr();
    if (!mat || !des) {
        Blame(missing, PrestName(g));
        return kMissing;
    }
    const double srk = g.GetGoverningSrk();
    if (!(srk >= 0.0) || g.GetPrestList()->empty()) return kDone;
    const double gamma = g.GetGamma(kServiceability, 1, 0), epsU = 1000.0 * g.GetEpssu();
    const double es = mat->GetEsk() / 1000.0, eps0 = 1000.0 * g.GetEpssi();
    const double bond = des->GetBondCoeff(), cnom = des->GetCover();
    const auto sigma = [&](double e) { return mat->SigS(gamma, e, epsU, 0.0, nullptr) / 1000.0; };
    double wk = -1.0;
    for (const auto& unit : *g.GetPrestList()) {
        double w = 0.0, k = 1.0;
        const double eb = unit->GetEps() - eps0;
        const double er = c.Plane(c.crack[0], c.crack[1], c.crack[2], unit->GetX(), unit->GetY());
        const double ss = sigma(eb), ssr = sigma(er);
        if (eb > 0.0) {
            if (des->GetScaleWk() != 0 && unit->GetCover() > 0.0) k = std::fmax(cnom / unit->GetCover(), 0.7);
            if (c.state == kStateUncracked) {
                const double su = sigma(c.Plane(c.u0, c.ux, c.uy, unit->GetX(), unit->GetY()));
                const double lt = unit->GetDiameter() * 0.25 * (ss - su) / (c.ftk / bond);
                w = 2.0 * lt * 0.4 * ssr / es;
            } else if (c.state == kStateCracked) {
                w = (1.0 - 0.4 * ssr / ss) * (ss / es) * srk;
            }
        }
        wk = std::fmax(wk, k * w);
    }
    g.SetWkp(wk);
    g.SetURwkp(design::UtilisationPercent(wk, g.GetWkMax()));
    return kDone;
}

}  // namespace

// The planes of the crack and of the uncracked force, then every group's width: ReinfGroupWk, then
// PrestGroupWk.
int CWorkSection::CalcWk(int state, const double[3], const double crack[3], std::string* missing) {
    const double ftk = GetFtk() / 1000.0;
    const CSectDesPar* sect = SectDes();
    if (!m_Force || !sect) {
        Blame(missing, "the section design parameter set");
        return kMissing;
    }
    const double beta = sect->GetBeta();
    const double ec = GetEcd(kServiceability) * 0.001;
    const double np = m_SectionRes ? m_SectionRes->GetNp() : 0.0;
    const double mxp = m_SectionRes ? m_SectionRes->GetMxp() : 0.0;
    const double myp = m_SectionRes ? m_SectionRes->GetMyp() : 0.0;
    // The uncracked plane of the force (per mille, per mille per m).
    const double u0 = (m_Force->GetForce(kN) - np) / (m_Ac * ec);
    const double ux = (m_Force->GetForce(kMx) - mxp) / (m_Ic[0] * ec);
    const double uy = (m_Force->GetForce(kMy) - myp) / (m_Ic[1] * ec);
    const CrackPlanes planes{state, crack, u0, ux, uy, m_CoG[0], m_CoG[1], ftk, beta};
    int result = kDone;
    for (const auto& g : m_ReinfGroupList)
        if (ReinfGroupWk(planes, *g, missing) == kMissing) result = kMissing;
    for (const auto& g : m_PrestGroupList)
        if (PrestGroupWk(planes, *g, missing) == kMissing) result = kMissing;
    return result;
}

// --- NS-EN 1992-1-1 --------------------------------------------------------------------------------

int CWorkSection::CalcSrmax(std::string* missing) {
    const double e1 = GetE1(), e2 = GetE2();
    double dMin = 0.0, dMax = 0.0;
    MaxMinYphi(&dMin, &dMax);
    const double h = (dMax - dMin) * 1000.0;
    int result = kDone;
    for (const auto& g : m_ReinfGroupList) {
        // Without tension at the most strained fibre nothing cracks (and hx has no meaning).
        if (e2 <= 0.0) {
            g->SetSrk(0.0);
            continue;
        }
        const double hx = TensionDepth(e1, e2, h);
        const EffectiveArea a = EffectiveAreaOf(*g, hx);
        if (a.s > 5.0 * (a.c + a.phi / 2.0)) {
            g->SetSrk(kWideSpacingFactor * hx);
            continue;
        }
        if (g->GetCrackFlag() == 0) {
            g->SetSrk(kNoCheck);
            continue;
        }
        if (g->GetCrackFlag() != 1 && g->GetCrackFlag() != 2) continue;
        const CReinfDesPar* des = g->GetReinfDesParPtr();
        if (!des) {
            g->SetSrk(kNotComputed);
            result = kMissing;
            Blame(missing, ReinfName(*g));
            continue;
        }
        if (a.rho <= 0.0) {
            g->SetSrk(kNotComputed);
            continue;
        }
        const double k2 = (std::fmax(e1, 0.0) + e2) / (2.0 * e2);
        g->SetSrk(kK3 * a.c + des->GetBondCoeff() * k2 * kK4 * std::sqrt(a.m) * a.phi / a.rho);
    }
    return result;
}

int CWorkSection::CalcWks(std::string* missing) {
    const CConcrMatPar* concrete = ConcrMat();
    const CSectDesPar* sect = SectDes();
    if (!m_Structure || !m_Force || !concrete || !sect) {
        Blame(missing, "the concrete or the section design parameter set");
        return kMissing;
    }
    const double fctm = concrete->GetFctm() / 1000.0, ecm = concrete->GetEcm(), kt = sect->GetBeta();
    const double e1 = GetE1(), e2 = GetE2();
    double dMin = 0.0, dMax = 0.0;
    MaxMinYphi(&dMin, &dMax);
    const double hx = e2 > 0.0 ? TensionDepth(e1, e2, (dMax - dMin) * 1000.0) : 0.0;
    int result = kDone;
    for (const auto& g : m_ReinfGroupList) {
        g->SetWk(kNotComputed);
        g->SetURwk(kNotComputedUR);
        if (g->GetCrackFlag() == 0) {
            g->SetWk(kNoCheck);
            g->SetURwk(kNoCheckUR);
            continue;
        }
        const CReinfMatPar* mat = g->GetReinfMatParPtr();
        if (!mat) {
            result = kMissing;
            Blame(missing, ReinfName(*g));
            continue;
        }
        const double es = mat->GetEsk(), sr = g->GetSrk();
        if (std::fabs(sr) < kNoSpacing) {
            g->SetWk(0.0);
            g->SetURwk(0);
            continue;
        }
        if (g->GetType() == kFreeLine || sr < 0.0) continue;
        if (g->GetCrackFlag() == 1 && (!GetPointNo(g->GetPointNo1()) || !GetPointNo(g->GetPointNo2()))) {
            result = kMissing;
            Blame(missing, ReinfName(*g));
            continue;
        }
        const double rho = EffectiveAreaOf(*g, hx).rho;
        if (rho <= 0.0) continue;
        const double alpha = es / ecm;
        const double gamma = g->GetGamma(kServiceability, 1, 0), epsU = 1000.0 * g->GetEpssu();
        const double eps0 = 1000.0 * g->GetEpssi();
        double wk = -1.0;
        for (const auto& bar : *g->GetReinfList()) {
            const double eb = bar->GetEps() - eps0;
            const double ss = mat->SigS(gamma, eb, epsU, eps0, nullptr, nullptr) / 1000.0;
            double w = 0.0;
            if (ss > 0.0) {
                double de = (ss - kt * fctm / rho * (1.0 + alpha * rho)) / (es / 1000.0);
                de = std::fmax(de, 0.6 * ss / (es / 1000.0));
                w = sr * de;
            }
            bar->SetWk(w);
            wk = std::fmax(wk, w);
        }
        g->SetWk(wk);
        g->SetURwk(design::UtilisationPercent(wk, g->GetKc() * g->GetWkMax()));
    }
    return result;
}

int CWorkSection::CalcWkp(std::string* missing) {
    if (!m_Structure) {
        Blame(missing, "the project");
        return kMissing;
    }
    for (const auto& g : m_PrestGroupList) {
        const int flag = g->GetCrackFlag();
        if (flag == 0) {
            g->SetWkp(kNoCheck);
            g->SetURwkp(kNoCheckUR);
            g->SetSrkp(kNoCheck);
            continue;
        }
        const double wmax = g->GetWkMax(), kc = g->GetKc(), epsi = 1000.0 * g->GetEpssi();
        std::vector<const CReinfGroup*> reference;
        if (flag > 0) {
            if (const CReinfGroup* r = GetReinfGroupPtr(flag)) reference.push_back(r);
        } else {
            for (const auto& r : m_ReinfGroupList) reference.push_back(r.get());
        }
        if (reference.empty()) {
            g->SetWkp(kNotComputed);
            g->SetURwkp(kNotComputedUR);
            g->SetSrkp(kNotComputed);
            continue;
        }
        // The widest crack of the reference bars (the first of equal ones).
        double wref = -1.0, epsRef = 0.0, srk = -1.0;
        for (const CReinfGroup* r : reference)
            for (const auto& bar : *r->GetReinfList())
                if (bar->GetWk() > wref) wref = bar->GetWk(), epsRef = bar->GetEps(), srk = r->GetSrk();
        double wkp = -1.0;
        for (const auto& unit : *g->GetPrestList()) {
            const double ep = unit->GetEps() - epsi;
            const double w = std::fabs(epsRef) >= kNoStrain ? std::fmax(0.0, ep / epsRef * wref) : 0.0;
            wkp = std::fmax(wkp, w);
        }
        g->SetWkp(wkp);
        g->SetURwkp(design::UtilisationPercent(wkp, kc * wmax));
        g->SetSrkp(srk);
    }
    return kDone;
}

int CWorkSection::CalcEpscp(const double strain[3], std::string* missing) {
    if (!m_Structure) {
        Blame(missing, "the project");
        return kMissing;
    }
    for (const auto& g : m_PrestGroupList) {
        if (g->GetCrackFlag() == 0) {
            g->SetEpscp(kNoCheck);
            continue;
        }
        double largest = -1e100;
        for (const auto& unit : *g->GetPrestList()) {
            const double r = std::fmax(unit->GetDiameter(), g->GetDuctDiam()) / 2.0 + kRingMargin;
            for (int k = 0; k < kRingPoints; ++k) {
                const double a = k * vx::kPi / 4.0;
                const double x = unit->GetX() + 0.001 * r * std::cos(a), y = unit->GetY() + 0.001 * r * std::sin(a);
                largest = std::fmax(largest, strain[0] - (y - m_CoG[1]) * strain[1] + (x - m_CoG[0]) * strain[2]);
            }
        }
        g->SetEpscp(largest);
    }
    return kDone;
}
