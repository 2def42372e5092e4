// Support reactions and section forces of a solved frame, from the displacements in the target
// store (the traffic store for analysis type 2, the structure's otherwise).
//
// Rules:
// 1. A support reaction is the support spring's force: 1e20 times the displacement of every degree
//    of freedom whose code is 1 or more (the element pass holds the same ones).
// 2. Reaction sums per load case are minus the reactions plus minus the node-1 forces of the spring
//    elements; they reach the load cases for types 1 and 2 only.
// 3. Section forces at x/L run from the negated node-1 end forces (local axes, the load case's
//    fixed-end forces included) plus the span loads between node 1 and the section; creep adds no
//    span loads. Wind and earthquake combine their modes component by component by the root of the
//    sum of squares over what is stored, for the load cases of their own kind of dynamic load.
// 4. A displacement the store does not hold counts as zero; a mode without a mode record (left out
//    by its analysis) adds nothing.
// 5. The resultants of the load column (MakeLoadMatrix) and of the reactions and spring forces
//    (CalcReactionForces) about the origin are what an unbalanced load case shows
//    (CheckEquilibrium, analysis/FrameEquilibrium.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/FrameStatic.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace {

void ReadDisplacement(CMemResBase* store, int structNo, int node, int lcNo, double u[6]) {
    CDisplace d;
    if (!store || !store->NodeDisplaceInBase(0, BASE_GET, structNo, node, RES_CODE_LOADCASE, lcNo, &d)) d = CDisplace();
    for (int i = 0; i < 6; ++i) u[i] = d.GetDisp(i);
}

}  // namespace

void CFrame::Resultant::Add(const CNode& at, const double f[6]) {
    const double r[3] = {at.GetX(), at.GetY(), at.GetZ()};
    // M = m + r × F.
    const double m[3] = {f[3] + r[1] * f[2] - r[2] * f[1], f[4] + r[2] * f[0] - r[0] * f[2],
                         f[5] + r[0] * f[1] - r[1] * f[0]};
    for (int d = 0; d < 3; ++d) {
        sum[d] += f[d];
        sum[3 + d] += m[d];
        forceScale += std::fabs(f[d]);
        momentScale += std::fabs(f[3 + d]) + std::fabs(r[(d + 1) % 3] * f[(d + 2) % 3]) +
                       std::fabs(r[(d + 2) % 3] * f[(d + 1) % 3]);
    }
}

int CFrame::CalcReactionForces() {
    m_ReactionResultants.clear();
    if (m_Nodes.empty() || m_Elements.empty()) return 0;
    int columns = 0;
    for (const auto& lc : m_Loadcases)
        if (lc && !lc->GetExternal()) ++columns;
    if (columns == 0) return 0;
    if (m_AnType != AN_STATIC && m_AnType != AN_TRAFFIC && m_AnType != AN_CREEP) return 1;
    CMemResBase* store = TargetStore();
    std::vector<double> sums(static_cast<size_t>(columns) * 6, 0.0);
    std::vector<Resultant> carried(static_cast<size_t>(columns));

    for (const auto& n : m_Nodes) {
        if (!n || n->GetState() == 0) continue;
        bool held = false;
        for (int d = 0; d < 6; ++d) held = held || n->GetFix(d) > 0;
        if (!held) continue;
        int c = 0;
        for (const auto& lc : m_Loadcases) {
            if (!lc || lc->GetExternal()) continue;
            double u[6], R[6];
            ReadDisplacement(store, m_StructureNo, n->GetNo(), lc->GetLoadcaseNo(), u);
            for (int d = 0; d < 6; ++d) {
                R[d] = n->GetFix(d) > 0 ? kSupportStiffness * u[d] : 0.0;
                sums[static_cast<size_t>(c) * 6 + d] -= R[d];
            }
            carried[static_cast<size_t>(c)].Add(*n, R);
            if (store)
                store->NodeReactionInBase(0, BASE_WRITE, m_StructureNo, n->GetNo(), RES_CODE_LOADCASE,
                                          lc->GetLoadcaseNo(), R);
            ++c;
        }
    }
    for (const auto& e : m_Elements) {
        if (!e || e->GetType() < 2 || e->GetType() > 4) continue;
        int c = 0;
        for (const auto& lc : m_Loadcases) {
            if (!lc || lc->GetExternal()) continue;
            double u[12], f[6];
            ReadDisplacement(store, m_StructureNo, e->GetNodeNo1(), lc->GetLoadcaseNo(), u);
            ReadDisplacement(store, m_StructureNo, e->GetNodeNo2(), lc->GetLoadcaseNo(), u + 6);
            e->CalcEndForces(m_Structure, m_AnType, lc.get(), 1, u, f);
            for (int d = 0; d < 6; ++d) sums[static_cast<size_t>(c) * 6 + d] -= f[d];
            if (const CNode* at = e->GetNodeNo1Ptr()) carried[static_cast<size_t>(c)].Add(*at, f);
            ++c;
        }
    }
    int c = 0;
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetExternal()) continue;
        carried[static_cast<size_t>(c++)].loadcase = lc->GetLoadcaseNo();
    }
    m_ReactionResultants = std::move(carried);
    if (m_AnType == AN_STATIC || m_AnType == AN_TRAFFIC) {
        int c = 0;
        for (const auto& lc : m_Loadcases) {
            if (!lc || lc->GetExternal()) continue;
            lc->SetSumReaForces(&sums[static_cast<size_t>(c++) * 6]);
        }
    }
    return 1;
}

// The end displacements of `e` in mode `mode` of load case `lcNo`, times the mode's amplitude;
// false when the mode has no record.
static bool ModeEndDisplacements(CMemResBase* store, int structNo, int modelNo, int lcNo, int mode, const CElement& e,
                                 double u[12]) {
    CModeRes res(mode, 0);
    if (mode < 1 || !store || !store->LoadcaseModeResInBase(0, BASE_GET, structNo, lcNo, modelNo, &res)) return false;
    const double a = res.GetDisplaceAmplitude();
    CDisplace d1, d2;
    store->EigenModeDisplInBase(0, BASE_GET, structNo, modelNo, mode, e.GetNodeNo1(), &d1);
    store->EigenModeDisplInBase(0, BASE_GET, structNo, modelNo, mode, e.GetNodeNo2(), &d2);
    for (int i = 0; i < 6; ++i) {
        u[i] = a * d1.GetDisp(i);
        u[6 + i] = a * d2.GetDisp(i);
    }
    return true;
}

int CFrame::CalcSectionForces() {
    if (m_Loadcases.empty()) return 0;
    CMemResBase* store = TargetStore();
    const bool dynamic = m_AnType == AN_WIND || m_AnType == AN_EARTHQUAKE;
    // A dynamic run answers for the load cases of its own kind of dynamic load only: a wind load
    // case in an earthquake frame keeps its results.
    const int dynType = m_AnType == AN_WIND ? 1 : 2;
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetExternal()) continue;
        if (m_Elements.empty()) return 0;
        if (dynamic && (!lc->GetDynLoadPtr() || lc->GetDynLoadPtr()->GetType() != dynType)) continue;
        const int lcNo = lc->GetLoadcaseNo();
        for (const auto& e : m_Elements) {
            if (!e || e->GetNo() < 1 || e->GetSectionListPtr()->empty()) continue;
            int first = 0, last = 0;
            if (dynamic) {
                const CDynLoad* dyn = lc->GetDynLoadPtr();
                first = dyn ? dyn->GetFirstMode() : 0;
                last = dyn ? dyn->GetLastMode() : 0;
            }
            const int count = last - first + 1;
            for (int mode = first; mode <= last; ++mode) {
                double u[12];
                if (dynamic) {
                    // A mode without a record was left out by the analysis, which said why.
                    if (!ModeEndDisplacements(store, m_StructureNo, m_ModelNo, lcNo, mode, *e, u)) continue;
                } else {
                    ReadDisplacement(store, m_StructureNo, e->GetNodeNo1(), lcNo, u);
                    ReadDisplacement(store, m_StructureNo, e->GetNodeNo2(), lcNo, u + 6);
                }
                double P[6];
                e->CalcEndForces(m_Structure, m_AnType, lc.get(), 0, u, P);
                for (const auto& ds : *e->GetSectionListPtr()) {
                    if (!ds) continue;
                    const double xl = ds->GetXoverL();
                    const double x = xl * e->GetLength();
                    double f[6] = {-P[0], -P[1], -P[2], -P[3] + x * P[2], -P[4], -P[5] - x * P[0]};
                    if (m_AnType != AN_CREEP) {
                        for (const auto& load : *lc->GetLoadList()) {
                            if (!load || load->GetElementNo() != e->GetNo()) continue;
                            double g[12] = {};
                            e->FixedEndForces(m_Structure, load.get(), g, xl, 3, m_AnType);
                            for (int i = 0; i < 6; ++i) f[i] += g[i];
                        }
                    }
                    int limitState = 0, longTerm = -1;
                    if (dynamic && store) {
                        double held[6];
                        int ls = 0, lt = 0;
                        if (store->SectionForceInBase(0, BASE_GET, m_StructureNo, e->GetNo(), xl, RES_CODE_LOADCASE,
                                                      lcNo, ls, lt, held)) {
                            if (count > 1)
                                for (int i = 0; i < 6; ++i) f[i] = std::sqrt(f[i] * f[i] + held[i] * held[i]);
                        } else if (count >= 2) {
                            for (double& v : f) v = std::fabs(v);
                        }
                    }
                    const int written =
                        store ? store->SectionForceInBase(0, BASE_WRITE, m_StructureNo, e->GetNo(), xl,
                                                          RES_CODE_LOADCASE, lcNo, limitState, longTerm, f)
                              : 0;
                    if (!written && m_AnType == AN_TRAFFIC)
                        vx::MessageBox(vx::Format("Writing temporary traffic load section forces failed for "
                                                  "Elem=%i, X/L=%.3lf Lc=%i",
                                                  e->GetNo(), xl, lcNo),
                                       "", vx::MB_OK | vx::MB_ICONINFORMATION);
                }
            }
        }
    }
    return 1;
}
