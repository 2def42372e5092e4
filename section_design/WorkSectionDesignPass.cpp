// CWorkSection: the work of one force in a design calculation (the passes are in
// section_design/WorkSectionDesign.cpp).
//
// The stepping loop of the longitudinal reinforcement (CalcDesignForNandM), in order:
//  1. the strain plane that carries the force (CalcStrainVector); a plane that does not converge
//     is replaced by the elastic first guess and counts as an exceeded limit;
//  2. the strains and crack widths of every group at that plane;
//  3. a converged plane whose strain and crack limits hold: the stresses, and the force is done;
//  4. otherwise the most stretched steppable group takes its next type (StepOrdinaryReinforcement,
//     FindGroupToStep) and the loop starts again at 1.
// Each stepping moves one group one entry along its type list, so the loop ends once no group can
// step; a list that names a type twice could lead a group round in a circle, so the loop also ends
// after as many steps as the lists have entries.
//
// Answers: 2 nothing to do, 3 done, 4 a limit is exceeded, 5 the plane did not converge, 6 data
// missing, 10 a type was stepped, 11 nothing can be stepped or the types are locked.
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignSetup.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/SortRows.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"

namespace {

constexpr int kFailure = 0, kDone = 1, kNothingToDo = 2, kPassed = 3, kNotConverged = 5, kMissing = 6;
constexpr int kStepped = 10, kNoStep = 11;
constexpr int kServiceability = 3;
constexpr int kEurocode = 105;
constexpr int kN = 1, kMx = 3, kMy = 5;  // components of a design force
// The answers of the group operations the stepping calls.
constexpr int kGroupCannotStep = 4;
// The model's texts of a plane that did not converge; and the message of a force whose plane lies
// beyond the strain limits (or that no plane carries) while its normal force alone does not.
constexpr int kMsgNoConvergence = 3900;
constexpr int kKindWarning = 2, kKindError = 3;
const char* const kBeyondCapacity = "Required forces (N, Mx, My) beyond section capacity for given strain limits!";
// Result codes of the forces a design takes (besides the load combinations, 2).
constexpr int kExternalCombination = 12, kForceSet = 15, kFirstSortLineCode = 41;

// The force a design works on, named as its setup gives it: a load combination (code 2), an
// external one (12), a force set of a cross-section (15), or the maximum or minimum of one force
// of a sort line (41 to 52).
std::string DesignedForceText(const CForce& f) {
    const int code = f.GetCode(), no = f.GetLoadCombNo();
    if (code >= kFirstSortLineCode && code < kFirstSortLineCode + vx::sortrow::kRows) {
        const int row = code - kFirstSortLineCode;
        return vx::Format("sort line %d (the %s of %s)", no, vx::sortrow::IsMaximum(row) ? "maximum" : "minimum",
                          vx::sortrow::DesignComponent(row));
    }
    if (code == kExternalCombination) return vx::Format("external load combination %d", no);
    if (code == kForceSet) return vx::Format("force set %d", no);
    return vx::Format("load combination %d", no);
}

// The section a force acts on: an element's design section for the force of an element, with the
// cross-section of reference line 0 it takes when it has its own; else the cross-section.
std::string DesignedSectionText(const CForce& f, int refLineNo, double station) {
    const std::string key = vx::Format("the cross-section of reference line %d at station %.3lf", refLineNo, station);
    // The force sets of a cross-section are filed under an element key the section gives.
    if (f.GetElementNo() <= 0 || f.GetCode() == kForceSet || f.GetCode() == kForceSet + 1) return key;
    const std::string element = vx::Format("the design section of element %d at x/L %.3lf", f.GetElementNo(), f.GetXoverL());
    return refLineNo == 0 ? element + " (" + key + ")" : element;
}

}  // namespace

CForce* CWorkSection::FindLongTermForce(const CForce& force, const std::vector<CForce*>& allForces) {
    for (CForce* f : allForces)
        if (f && f->GetLoadCombNo() == force.GetLongTermCombNo() && f->GetElementNo() == force.GetElementNo() &&
            f->GetXoverL() == force.GetXoverL())
            return f;
    return nullptr;
}

int CWorkSection::TransformForces(CForce* force) {
    if (!force) return kFailure;
    // Without a section design set there is no attack point: the forces stay where they act. The
    // torsion needs no change: moving the axial force leaves the torque about the section as it is.
    double xa = 0.0, ya = 0.0;
    if (!SectDes()) return kDone;
    GetForceAttackPoint(xa, ya);
    double f[6];
    force->GetForces(f);
    const double n = f[kN];
    f[kMx] -= n * ya;
    f[kMy] += n * xa;
    force->SetForces(f);
    return kDone;
}

int CWorkSection::CalcPrestressExternalForces() {
    double n = 0.0, mx = 0.0, my = 0.0;
    return CalcPrestressExternalForces(&n, &mx, &my);
}

int CWorkSection::CalcPrestressExternalForces(double* nOut, double* mxOut, double* myOut) {
    if (!m_Force || !m_PermForce) return kFailure;
    const int limitState = m_Force->GetLimitState();
    const bool eurocode = m_Structure && m_Structure->GetConcrCode() == kEurocode;
    const double xg = GetCoG(1), yg = GetCoG(2);
    double n = 0.0, mx = 0.0, my = 0.0;
    for (const auto& g : m_PrestGroupList) {
        if (!g) continue;
        const CPrestMatPar* steel = m_Structure ? m_Structure->GetPrestMatParPtr(g->GetPrestMatParNo()) : nullptr;
        if (!steel) return kMissing;
        const double gamma = g->GetGamma(limitState, 1, 0);
        // Outside NS-EN 1992-1-1 the steel law divides the modulus by gamma: the prestrain is
        // scaled up by it so that the prestress itself carries no factor.
        const double factor = eurocode ? 1.0 : gamma;
        const double epsI = 1000.0 * g->GetEpssi(), epsU = 1000.0 * steel->GetEpssu();
        for (const auto& c : *g->GetPrestList()) {
            const double sigma = steel->SigS(gamma, 0.0, epsU, epsI * factor, nullptr);
            const double p = 1e-6 * c->GetAs() * sigma;  // kN: mm² times kN/m²
            n += p;
            mx -= (c->GetY() - yg) * p;
            my += (c->GetX() - xg) * p;
        }
    }
    if (m_SectionRes) {
        m_SectionRes->SetNp(-n);
        m_SectionRes->SetMxp(-mx);
        m_SectionRes->SetMyp(-my);
    }
    if (nOut) *nOut = n;
    if (mxOut) *mxOut = mx;
    if (myOut) *myOut = my;
    return kDone;
}

int CWorkSection::CalcDesignForNandM(double q[3], const CDesignSetup* setup, int* typesChanged) {
    if (!m_Force || !m_PermForce) return kMissing;
    const int limitState = m_Force->GetLimitState();
    const int slender = setup->GetSlender();
    size_t stepsLeft = 0;
    for (const auto& g : m_ReinfGroupList)
        if (g) stepsLeft += g->GetReinfTypeArray().size();
    for (;;) {
        const bool converged = CalcStrainVector(q, slender) != kNotConverged;
        if (!converged) CalcElasticStrainVector(q);
        if (CalcStrain(q) == kMissing) return kMissing;
        if (CalcCrackWidths(q) == kMissing) return kMissing;
        if (converged && CheckStrainAndCrackLimits(setup->GetCrack()) == kPassed)
            return CalcStress() == kMissing ? kMissing : kPassed;
        if (setup->GetLockTypes()) return kNoStep;
        if (stepsLeft == 0) return kNoStep;
        --stepsLeft;
        const int stepped = StepOrdinaryReinforcement(q, setup->GetStepCompr());
        if (stepped != kStepped) return stepped;
        *typesChanged = 1;
        CalcReinfDepSlenderness(limitState, slender);
    }
}

int CWorkSection::StepOrdinaryReinforcement(const double[3], int stepCompr) {
    const int no = FindGroupToStep(stepCompr);
    if (no == 0) return kNoStep;
    CReinfGroup* group = GetReinfGroupPtr(no);
    if (!group) return kMissing;
    if (group->StepReinfType() == kGroupCannotStep) return kMissing;
    if (!group->Update()) return kMissing;
    UpdateTempLists(no);
    return kStepped;
}

int CWorkSection::FindGroupToStep(int stepCompr) {
    const CReinfGroup* stretched = nullptr;
    const CReinfGroup* compressed = nullptr;
    double largest = -1e100, smallest = 1e100;
    for (const auto& g : m_ReinfGroupList) {
        if (!g || !g->CanStepReinfType()) continue;
        double cog[2];
        g->GetCoG(cog);
        const double eps = GetEpsAt(cog[0], cog[1]);
        // Only a strictly larger (smaller) strain takes over: the first group of a tie is stepped.
        if (eps > largest) {
            largest = eps;
            stretched = g.get();
        }
        if (eps < smallest) {
            smallest = eps;
            compressed = g.get();
        }
    }
    if (stretched && largest >= 0.0) return stretched->GetNo();
    if (stepCompr && compressed) return compressed->GetNo();
    return 0;
}

int CWorkSection::CalcDesignForVandT(double[3], const CDesignSetup* setup, int* typesChanged) {
    const int shear = setup->GetShear(), torsion = setup->GetTorsion();
    if ((!shear && !torsion) || !m_Force || m_Force->GetLimitState() == kServiceability) return kNothingToDo;
    if (shear) {
        if (!CalcVcd() || !CalcAsv()) return kMissing;
        PassAsv();
    }
    if (torsion) {
        CalcTcr();
        CalcTccd();
        CalcAslAstCCmax();
        PassAslAstCCmax();
    }
    StepReinfToRequirements(setup, typesChanged);
    return kPassed;
}

int CWorkSection::StepReinfToRequirements(const CDesignSetup* setup, int*) {
    return setup && setup->GetLockTypes() ? 0 : 1;
}

int CWorkSection::CalcResultsForNandM(double q[3], int slender) {
    if (!m_Force || !m_PermForce) return kMissing;
    if (CalcStrainVector(q, slender) == kNotConverged) return kNotConverged;
    if (CalcStrain(q) == kMissing) return kMissing;
    if (CalcCrackWidths(q) == kMissing) return kMissing;
    // The crack load inside the crack widths leaves other strains in the groups.
    if (CalcStrain(q) == kMissing) return kMissing;
    if (CalcStress() == kMissing) return kMissing;
    return kPassed;
}

void CWorkSection::TellForceNotCarried(int result) {
    if (!m_Structure || !m_Force || !m_PermForce) return;
    const int limitState = m_Force->GetLimitState();
    const bool converged = result == kPassed;
    if (converged && CheckStrainAndCrackLimits(0) == kPassed) return;
    if (!converged && result != kNotConverged) return;
    const std::string force = DesignedForceText(*m_Force);
    const std::string section = DesignedSectionText(*m_Force, m_RefLineNo, m_StationNo);
    // A plane the search could not find, and could not show to be missing, is no verdict.
    if (!converged && !m_PlaneOutOfReach) {
        m_Structure->SendMessageA(vx::Format("%s\r\nNo strain plane was found for %s of %s.",
                                             CStructure::GetString(kMsgNoConvergence).c_str(), force.c_str(),
                                             section.c_str()),
                                  kKindWarning, 1);
        return;
    }
    const int axial = AxialCapacityExceeded(limitState, 1, m_Force->GetForce(kN), 0.0, 0.0, 0.0);
    const std::string why = axial ? CStructure::GetString(axial) : std::string(kBeyondCapacity);
    // A plane that was found names the limit it passes; the normal force's own texts say which
    // component no plane carries.
    const std::string limit = converged ? ExceededLimitText() : std::string();
    std::string head = section;
    head[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(head[0])));
    std::string text = vx::Format("%s\r\n%s does not carry %s", why.c_str(), head.c_str(), force.c_str());
    text += limit.empty() ? "." : ": " + limit + ".";
    m_Structure->SendMessageA(text, kKindError, 1);
}

int CWorkSection::CalcResultsForVandT(double[3], int shear, int torsion) {
    if (!m_Force || m_Force->GetLimitState() == kServiceability) return kNothingToDo;
    if (shear) {
        CalcVcd();
        CalcAsv();
        PassAsv();
        CalcVccd();
    }
    if (torsion) {
        CalcTcr();
        CalcTccd();
        CalcAslAstCCmax();
        PassAslAstCCmax();
    }
    if (!shear && !torsion) return kPassed;
    if (CalcShearReinfUR() == kMissing || CalcSubAreaUR() == kMissing || CalcShearAreaUR() == kMissing ||
        CalcTorsionAreaUR() == kMissing)
        return kMissing;
    return kPassed;
}
