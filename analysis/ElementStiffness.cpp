// Element preparation for analysis: section parameters, stiffness matrices and the Update that
// caches them.
//
// Invariants of the cache:
// 1. Update clears the updated flag first; only a complete success sets it again.
// 2. While updated is 1, m_SectParam holds all ten section values, m_StiffMatrix the global
//    stiffness of the analysis type and geometric flag Update was called with, and
//    m_Transformation the axes and releases it was condensed with (CondenseVector).
// 3. Nothing but Update writes the global matrix; loads, end forces and section forces read it
//    (GetStiffMatrix) instead of rebuilding it per load case.
#include <cmath>
#include <memory>

#include "solver/BeamKernel.h"
#include "solver/BeamTransformation.h"
#include "model/Element.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

// Two stations closer than this are one section.
constexpr double kSameStation = 1e-5;
// Marks a creep value that neither the section nor the project's first concrete set defines.
constexpr double kUndefined = -99.0;
// Creep multiplies the modulus down by 1 + this times the partial creep coefficient.
constexpr double kCreepShare = 0.85;

// Key-section types that make the element a spring.
enum SpringSection { kTranslationalSpring = 20, kRotationalSpring = 21, kSpringMatrix = 22 };
// Element types.
enum ElementType { kBeam0 = 0, kBeam = 1, kSpring = 2, kRotSpring = 3, kSpringMat = 4 };

// --- material values of a key section (strengths in kN/m2 in the sets, MPa in the element) -------
double SectionE(const CKeySection* ks, CStructure* structure) { return ks->GetYoungsModulus(structure); }
double SectionPoisson(const CKeySection* ks, CStructure* structure) { return ks->GetPoisson(structure); }
double SectionFck(const CKeySection* ks, CStructure* structure) { return ks->GetFcck(structure) / 1000.0; }
double SectionRH(const CKeySection* ks, CStructure* structure) { return ks->GetRH(structure); }
const CConcrMatPar* ConcreteSet1(CStructure* structure) {
    return structure ? structure->GetConcrMatParPtr(1) : nullptr;
}
double ConcreteSet1Fck(CStructure* structure) {
    const CConcrMatPar* set = ConcreteSet1(structure);
    return set ? set->GetFcck() / 1000.0 : kUndefined;
}
double ConcreteSet1RH(CStructure* structure) {
    const CConcrMatPar* set = ConcreteSet1(structure);
    return set ? set->GetRH() : kUndefined;
}

}  // namespace

// --- section parameters ------------------------------------------------------------------------

int CElement::SectionValues(CStructure* structure, double out[SP_COUNT], bool creepData) {
    if (m_Updated) {
        for (int i = 0; i < SP_COUNT; ++i) out[i] = m_SectParam[i];
        return 1;
    }
    if (m_Section) {
        // A section of a reference line is reached through the line, never given directly.
        if (m_Section->GetRefLineNo() != 0) return 0;
        m_Section->Update(1, 1, 1, 0);
        out[SP_A] = m_Section->GetSectionArea();
        out[SP_IL] = m_Section->GetMomInertL();
        out[SP_IM] = m_Section->GetMomInertM();
        out[SP_IN] = m_Section->GetMomInertN();
        out[SP_E] = SectionE(m_Section, structure);
        out[SP_POISSON] = SectionPoisson(m_Section, structure);
        if (creepData) {
            out[SP_NOTIONAL] = m_Section->GetEffectivThicness() * 1000.0;
            out[SP_RH] = SectionRH(m_Section, structure);
            out[SP_FCK] = SectionFck(m_Section, structure);
            // A section without its own concrete takes the project's first concrete set.
            if (out[SP_FCK] < 0.0) out[SP_FCK] = ConcreteSet1Fck(structure);
            if (out[SP_RH] < 0.0) out[SP_RH] = ConcreteSet1RH(structure);
        }
        out[SP_AXIAL] = CalcAxialForce();
        return 1;
    }
    int lineNo = 0;
    double s1 = 0.0, s2 = 0.0;
    if (!structure || !FindReflineConnection(structure, &lineNo, &s1, &s2)) return 0;
    CRefLine* line = structure->GetRefLinePtr(lineNo);
    if (!line) return 0;
    std::unique_ptr<CKeySection> first = line->CreateKeySection(s1, 1);
    if (!first) return 0;
    std::unique_ptr<CKeySection> second;
    if (std::fabs(s1 - s2) >= kSameStation) {
        second = line->CreateKeySection(s2, 1);
        if (!second) return 0;
    }
    const CKeySection* S1 = first.get();
    const CKeySection* S2 = second ? second.get() : S1;
    // The concrete area: the frame carries the concrete, reinforcement is for the design.
    out[SP_A] = (S1->GetAc() + S2->GetAc()) * 0.5;
    out[SP_IL] = (S1->GetMomInertL() + S2->GetMomInertL()) * 0.5;
    out[SP_IM] = (S1->GetMomInertM() + S2->GetMomInertM()) * 0.5;
    out[SP_IN] = (S1->GetMomInertN() + S2->GetMomInertN()) * 0.5;
    out[SP_E] = SectionE(S1, structure);
    out[SP_POISSON] = SectionPoisson(S1, structure);
    if (creepData) {
        out[SP_NOTIONAL] = (S1->GetEffectivThicness() + S2->GetEffectivThicness()) * 500.0;
        out[SP_RH] = SectionRH(S1, structure);
        out[SP_FCK] = SectionFck(S1, structure);
    }
    out[SP_AXIAL] = CalcAxialForce();
    return 1;
}

int CElement::CalcElementSectParam(CStructure* structure, double* A, double* IL, double* IM, double* IN, double* E,
                                   double* poisson, double* axial, double* h0, double* RH, double* fck) {
    double values[SP_COUNT] = {};
    const bool creepData = h0 && RH && fck;
    if (!SectionValues(structure, values, creepData)) return 0;
    double* outputs[SP_COUNT] = {A, IL, IM, IN, E, poisson, axial, nullptr, nullptr, nullptr};
    if (creepData || m_Updated) {
        outputs[SP_NOTIONAL] = h0;
        outputs[SP_RH] = RH;
        outputs[SP_FCK] = fck;
    }
    for (int i = 0; i < SP_COUNT; ++i)
        if (outputs[i]) *outputs[i] = values[i];
    return 1;
}

double CElement::FindSectionArea(CStructure* structure, double xOverL) const {
    if (m_Updated) return m_SectParam[SP_A];
    if (m_Section) return m_Section->GetSectionArea();
    if (structure && m_Node[0] && m_Node[1] && m_Node[0]->GetRefLineConnect() && m_Node[0]->GetRefLineNo() > 0) {
        CRefLine* line = structure->GetRefLinePtr(m_Node[0]->GetRefLineNo());
        if (line) {
            const double s1 = m_Node[0]->GetStationNo(), s2 = m_Node[1]->GetStationNo();
            std::unique_ptr<CKeySection> section = line->CreateKeySection(s1 + (s2 - s1) * xOverL, 5);
            if (section) return section->GetAc();
        }
    }
    return -1.0;
}

double CElement::FindYoungsModulus(CStructure* structure) const {
    if (m_Updated) return m_SectParam[SP_E];
    if (m_Section) return SectionE(m_Section, structure);
    if (structure && m_Node[0] && m_Node[0]->GetRefLineConnect() && m_Node[0]->GetRefLineNo() > 0) {
        CRefLine* line = structure->GetRefLinePtr(m_Node[0]->GetRefLineNo());
        std::unique_ptr<CKeySection> section = line ? line->CreateKeySection(m_Node[0]->GetStationNo(), 3) : nullptr;
        if (section) return SectionE(section.get(), structure);
    }
    return 0.0;
}

double CElement::FindPoisson(CStructure* structure) const {
    if (m_Updated) return m_SectParam[SP_POISSON];
    // The element's own section answers as it does to the stiffness (its material set's ratio).
    if (m_Section) return SectionPoisson(m_Section, structure);
    if (structure && m_Node[0] && m_Node[0]->GetRefLineConnect() && m_Node[0]->GetRefLineNo() > 0) {
        CRefLine* line = structure->GetRefLinePtr(m_Node[0]->GetRefLineNo());
        std::unique_ptr<CKeySection> section = line ? line->CreateKeySection(m_Node[0]->GetStationNo(), 3) : nullptr;
        if (section) return SectionPoisson(section.get(), structure);
    }
    return 0.0;
}

// --- stiffness ------------------------------------------------------------------------------------

int CElement::LocalStiffness(const double values[SP_COUNT], int analysisType, bool geometric, bool mirrorSpring,
                             vx::beam::Matrix12 k) const {
    // The beam kernel writes the whole matrix; a spring writes only its own terms.
    if (m_Type != kBeam0 && m_Type != kBeam) vx::beam::Zero(k);
    switch (m_Type) {
        case kBeam0:
        case kBeam: {
            if (!(m_Length > 0.0)) return 0;
            vx::beam::Section s;
            s.A = values[SP_A];
            s.IL = values[SP_IL];
            s.IM = values[SP_IM];
            s.IN = values[SP_IN];
            s.E = values[SP_E] * 1000.0;  // MPa to kN/m2
            s.nu = values[SP_POISSON];
            s.P = values[SP_AXIAL];
            if (analysisType == 3) s.E /= kCreepShare * m_PartCreep + 1.0;
            vx::beam::ElasticStiffness(s, m_Length, geometric, k);
            return 1;
        }
        // A spring acts at node 1 only, towards fixed ground, in the element's local axes.
        case kSpring:
            k[0][0] = values[SP_IL];
            k[1][1] = values[SP_IM];
            k[2][2] = values[SP_IN];
            return 1;
        case kRotSpring:
            k[3][3] = values[SP_IL];
            k[4][4] = values[SP_IM];
            k[5][5] = values[SP_IN];
            return 1;
        case kSpringMat: {
            if (!m_Section) return 1;
            double p[CKeySection::kParamCount] = {};
            m_Section->GetParamArray(p);
            // Row I, column J (1-based) of the node-1 block is parameter 6 I + J.
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) k[i][j] = p[6 * (i + 1) + (j + 1)];
            if (mirrorSpring) vx::beam::MirrorUpper(k);
            return 1;
        }
        default: return 0;
    }
}

int CElement::MakeStiffMatrix(CStructure* structure, vx::beam::Matrix12 K, double v[12], int analysisType,
                              int geometric) {
    double values[SP_COUNT] = {};
    if (!SectionValues(structure, values, false)) return 0;
    double k[12][12];
    if (!LocalStiffness(values, analysisType, geometric == 1, true, k)) return 0;
    CBeamTransformation transformation(m_TransMatrix, m_Joint[0], m_Joint[1]);
    // Springs stand outside the element's releases.
    if (m_Type == kBeam0 || m_Type == kBeam) transformation.Condense(k, v);
    transformation.ToGlobal(k, K);
    return 1;
}

int CElement::CondenseVector(double v[12]) const {
    if (!m_Updated) return 0;
    m_Transformation.CondenseVector(v);
    return 1;
}

int CElement::Update(CStructure* structure, int analysisType, int geometric, std::string* messages) {
    m_Updated = 0;
    if (!CalcElementProp(structure)) {
        if (messages)
            *messages = vx::Format(
                "Element update error: Unable to calc. local axis or node(s) non exsisting, element no. %i\r\n", m_No);
        return 0;
    }
    // The section values are found once and serve the stiffness and the cache alike; a section
    // that cannot be found fails the stiffness first.
    double values[SP_COUNT] = {};
    double k[12][12];
    const bool ok = SectionValues(structure, values, true) &&
                    LocalStiffness(values, analysisType, geometric == 1, true, k);
    if (!ok) {
        if (messages) *messages = vx::Format("Element update error: Unable to calc. stiff. matrix., Element no. %i\r\n", m_No);
        return 0;
    }
    for (double& c : m_CondVector) c = 0.0;
    m_Transformation = CBeamTransformation(m_TransMatrix, m_Joint[0], m_Joint[1]);
    if (m_Type == kBeam0 || m_Type == kBeam) m_Transformation.Condense(k, m_CondVector);
    // Every reader of the cached matrix takes its upper triangle; the lower one is its mirror.
    m_Transformation.ToGlobalUpper(k, m_StiffMatrix);
    vx::beam::MirrorUpper(m_StiffMatrix);
    for (int i = 0; i < SP_COUNT; ++i) m_SectParam[i] = values[i];
    m_Updated = 1;
    return 1;
}

void CElement::PrefetchForUpdate() const {
    // Everything up to the transformation, which comes last, and the transformation's head: its
    // elimination factors are written only for released degrees of freedom.
    const char* p = reinterpret_cast<const char*>(this);
    const char* end = reinterpret_cast<const char*>(&m_Transformation) + CBeamTransformation::HeadBytes();
    for (; p < end; p += 64) __builtin_prefetch(p, 1);
}

// --- buckling -------------------------------------------------------------------------------------

int CElement::BMakeStiffMatrix0(CStructure* structure, vx::beam::Matrix12 K, double v[12], int analysisType,
                                int flag) {
    (void)flag;
    double values[SP_COUNT] = {};
    if (!CalcElementSectParam(structure, &values[SP_A], &values[SP_IL], &values[SP_IM], &values[SP_IN],
                              &values[SP_E], &values[SP_POISSON], &values[SP_AXIAL]))
        return 0;
    values[SP_AXIAL] = 0.0;
    double k[12][12];
    if (!LocalStiffness(values, analysisType, false, false, k)) return 0;
    CBeamTransformation transformation(m_TransMatrix, m_Joint[0], m_Joint[1]);
    if (m_Type == kBeam0 || m_Type == kBeam) transformation.Condense(k, v);
    transformation.ToGlobal(k, K);
    return 1;
}

int CElement::BMakeStiffMatrix1(CStructure* structure, vx::beam::Matrix12 K, double v[12]) {
    (void)structure, (void)v;
    double k[12][12];
    vx::beam::Zero(k);
    CBeamTransformation transformation(m_TransMatrix, m_Joint[0], m_Joint[1]);
    switch (m_Type) {
        case kBeam0:
        case kBeam:
            if (!(m_Length > 0.0)) return 0;
            vx::beam::AxialGeometricPlanes(CalcAxialForce(), m_Length, transformation.Released(), k);
            break;
        case kSpring:
        case kRotSpring:
        case kSpringMat: break;
        default: return 0;
    }
    transformation.ToGlobal(k, K);
    return 1;
}

int CElement::LMakeStiffMatrix1(CStructure* structure, vx::beam::Matrix12 K, double v[12]) {
    (void)structure;
    double k[12][12];
    vx::beam::Zero(k);
    CBeamTransformation transformation(m_TransMatrix, m_Joint[0], m_Joint[1]);
    switch (m_Type) {
        case kBeam0:
        case kBeam:
            if (!(m_Length > 0.0)) return 0;
            vx::beam::LateralGeometricMatrix(CalcMLMoment(), CalcMNMoment(), m_Length, k);
            // No diagonal terms: every released degree of freedom meets a zero pivot and is
            // cleared rather than eliminated.
            transformation.Condense(k, v);
            break;
        case kSpring:
        case kRotSpring: break;
        default: return 0;
    }
    transformation.ToGlobal(k, K);
    return 1;
}
