// Creep preparation: the partial creep coefficient of an element, its creep restraint forces under
// the sustained section forces of a creep combination, and the frame's check before a creep run.
//
// The creep model: with phi the element's partial creep and the aging coefficient 0.85, the
// effective modulus is E' = E / (1 + 0.85 phi) and the sustained forces S cause the free creep
// curvature c S / (E' I), c = phi / (1 + 0.85 phi). The restraint forces are the creep stiffness
// times minus the element's free creep deformation of node 2 against node 1 held fixed.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/CreepComb.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

constexpr double kAging = 0.85;
// Design sections within this of x/L 0 or 1 stand at the element's end.
constexpr double kAtEnd = 1e-5;

// Creep from t1 to t2 for loading at t0, from the section's own notional size, RH and strength.
double CreepBetween(const CKeySection& ks, CStructure* structure, double t0, double t1, double t2) {
    return ks.GetCreepFactor(structure, t0, t2, 0.0, 0.0, 0.0) - ks.GetCreepFactor(structure, t0, t1, 0.0, 0.0, 0.0);
}

// Sustained forces (PL, PM, PN, ML, MM, MN) at a place x/L of an element.
struct SustainedPoint {
    double xOverL;
    double s[6];
};

// Minus the free creep deformation of node 2 against node 1 held fixed (local, 0-based), so
// that K d is the force the restraints exert. L the element's length, c the creep factor, and
// the creep stiffnesses EA, EIL, EIN and GIM.
void FreeCreepDeformation(const std::vector<SustainedPoint>& points, double L, double c, double EA, double EIL,
                          double EIN, double GIM, double d[12]) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double* s0 = points[i].s;
        const double* s1 = points[i + 1].s;
        const double delta = (points[i + 1].xOverL - points[i].xOverL) * L;
        const double r = (1.0 - points[i + 1].xOverL) * L;
        const double thetaL = -c * (s0[3] / 2.0 + s1[3] / 2.0) * delta / EIL;
        d[9] += thetaL;
        d[8] += thetaL * r + (-c) * (s0[3] / 3.0 + s1[3] / 6.0) * delta * delta / EIL;
        const double thetaN = -c * (s0[5] / 2.0 + s1[5] / 2.0) * delta / EIN;
        d[11] += thetaN;
        d[6] -= thetaN * r + (-c) * (s0[5] / 3.0 + s1[5] / 6.0) * delta * delta / EIN;
        d[7] += -c * (s0[1] / 2.0 + s1[1] / 2.0) * delta / EA;
        d[10] += -c * (s0[4] / 2.0 + s1[4] / 2.0) * delta / GIM;
    }
}

}  // namespace

int CElement::CalcPartialCreep(CStructure* structure, double* phi, double t0, double t1, double t2) {
    if (!phi) return 0;
    if (m_Section && m_Section->GetType() != 1) {
        *phi = CreepBetween(*m_Section, structure, t0, t1, t2);
        return 1;
    }
    int lineNo = 0;
    double s1 = 0.0, s2 = 0.0;
    if (!structure || !FindReflineConnection(structure, &lineNo, &s1, &s2)) return 0;
    CRefLine* line = structure->GetRefLinePtr(lineNo);
    if (!line) return 0;
    std::unique_ptr<CKeySection> S1 = line->CreateKeySection(s1, 2);
    std::unique_ptr<CKeySection> S2 = line->CreateKeySection(s2, 2);
    if (S1 && S2)
        *phi = (CreepBetween(*S1, structure, t0, t1, t2) + CreepBetween(*S2, structure, t0, t1, t2)) / 2.0;
    else if (S1)
        *phi = CreepBetween(*S1, structure, t0, t1, t2);
    else if (S2)
        *phi = CreepBetween(*S2, structure, t0, t1, t2);
    return 1;
}

int CElement::CalcCreepParam(CStructure* structure, double* h0, double* RH, double* fck) {
    double A = 0, IL = 0, IM = 0, IN = 0, E = 0, nu = 0, axial = 0;
    double h = 0, rh = 0, fc = 0;
    if (!CalcElementSectParam(structure, &A, &IL, &IM, &IN, &E, &nu, &axial, &h, &rh, &fc)) return -1;
    if (h0) *h0 = h;
    if (RH) *RH = rh;
    if (fck) *fck = fc;
    return 1;
}

int CElement::FixCreep(CStructure* structure, int comb, double phi, const double unused[6], double f[12], double x) {
    (void)unused;
    double A = 0, IL = 0, IM = 0, IN = 0, E = 0, nu = 0, axial = 0;
    if (!CalcElementSectParam(structure, &A, &IL, &IM, &IN, &E, &nu, &axial)) return 0;
    for (int i = 0; i < 12; ++i) f[i] = 0.0;
    const double L = m_Length;
    const double Ee = E * 1000.0 / (kAging * phi + 1.0);
    const double EA = Ee * A, EIL = Ee * IL, EIN = Ee * IN;
    const double GIM = Ee / ((nu + 1.0) * 2.0) * IM;
    const double c = phi / (kAging * phi + 1.0);
    CCreepComb* creepComb = structure ? structure->GetCreepCombPtr(comb) : nullptr;
    if (!creepComb || m_DesignSections.empty()) return 0;
    if (!(L > 0.0) || !(EA != 0.0) || !(EIL != 0.0) || !(EIN != 0.0) || !(GIM != 0.0)) return 0;

    // Sustained forces (PL, PM, PN, ML, MM, MN) at the design sections, the first and last carried
    // out to the element's ends so that the whole element creeps.
    std::vector<SustainedPoint> points;
    for (const auto& ds : m_DesignSections) {
        SustainedPoint p{ds->GetXoverL(), {}};
        creepComb->CalcSectForces(structure, m_No, p.xOverL, p.s);
        points.push_back(p);
    }
    if (points.front().xOverL > kAtEnd) {
        SustainedPoint p = points.front();
        p.xOverL = 0.0;
        points.insert(points.begin(), p);
    }
    if (points.back().xOverL < 1.0 - kAtEnd) {
        SustainedPoint p = points.back();
        p.xOverL = 1.0;
        points.push_back(p);
    }

    double d[12] = {};
    FreeCreepDeformation(points, L, c, EA, EIL, EIN, GIM, d);

    // Restraint forces K d in the creep stiffness (reduced modulus, releases condensed).
    const double savedCreep = m_PartCreep;
    m_PartCreep = phi;
    double K[12][12];
    const int built = MakeStiffMatrix(structure, K, nullptr, 3, 0);
    m_PartCreep = savedCreep;
    if (!built) return 0;
    double dg[12];
    for (int t = 0; t < 4; ++t)
        for (int j = 0; j < 3; ++j)
            dg[3 * t + j] = m_TransMatrix[0][j] * d[3 * t] + m_TransMatrix[1][j] * d[3 * t + 1] +
                            m_TransMatrix[2][j] * d[3 * t + 2];
    double fg[12];
    for (int i = 0; i < 12; ++i) {
        fg[i] = 0.0;
        for (int j = 0; j < 12; ++j) fg[i] += K[i][j] * dg[j];
    }
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 3; ++i)
            f[3 * t + i] = m_TransMatrix[i][0] * fg[3 * t] + m_TransMatrix[i][1] * fg[3 * t + 1] +
                           m_TransMatrix[i][2] * fg[3 * t + 2];
    // A creep restraint acts at the element's ends only.
    if (x > 0.0)
        for (int i = 0; i < 6; ++i) f[i] = 0.0;
    return 1;
}

int CFrame::PrepareCreepAnalysis(std::string* errors, std::string* warnings) {
    if (m_Loadcases.size() > 1) {
        if (errors) *errors += "More than one loadcase defined in a creep analysis!\r\n";
        return 0;
    }
    if (m_Loadcases.empty() || !m_Loadcases.front()) return 0;
    int combNo = 0;
    bool anyLoad = false;
    for (const auto& load : *m_Loadcases.front()->GetLoadList()) {
        if (!load) continue;
        anyLoad = true;
        combNo = load->GetCreepCombNo();
        CElement* element = GetElementPtr(load->GetElementNo());
        if (!element || load->GetType() != LOAD_CREEP) continue;
        double v1 = 0, t0 = 0, t1 = 0, t2 = 0;
        load->GetLoadValues(&v1, &t0, &t1, &t2);
        double phi = v1;
        if (t0 > 0.0 && t1 > 0.0 && t2 > 0.0 && !element->CalcPartialCreep(m_Structure, &phi, t0, t1, t2) &&
            warnings)
            *warnings += vx::Format("Calculation of partial creep for element: %i, failed.\r\n", element->GetNo());
        element->SetPartCreep(phi);
    }
    CCreepComb* comb = (anyLoad && m_Structure) ? m_Structure->GetCreepCombPtr(combNo) : nullptr;
    if (!comb) return 0;
    // Load cases without results creep nothing: said where the run is heard, with what to do,
    // since their creep comes out as zero however the analysis ends.
    std::string missing;
    comb->CheckIfResultsExits(m_Structure, &missing);
    if (!missing.empty()) {
        if (warnings) *warnings += missing;
        const std::string text =
            vx::Format("Creep load case %i creeps the load cases of creep combination no. %i:\r\n",
                       m_Loadcases.front()->GetLoadcaseNo(), combNo) +
            missing +
            "Their sustained forces count as zero, and so does their creep. Run the analyses of these load cases "
            "before the creep analysis (ANSOLVE in that order).\r\n";
        DisplayMessage(MSG_WARNING, 0, &text);
    }
    return 1;
}
