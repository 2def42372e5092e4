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
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/FrameStatic.h"
#include "analysis/ModeNodeResults.h"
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
#include "platform/LargeArray.h"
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

namespace {

// The displacement amplitude of each mode first..last of load case `lcNo` from its mode record;
// a mode without a record (left out by its analysis, which said why) has none.
std::vector<std::optional<double>> ModeAmplitudes(CMemResBase* store, int structNo, int modelNo, int lcNo, int first,
                                                  int last) {
    std::vector<std::optional<double>> amplitude;
    for (int mode = first; mode <= last; ++mode) {
        CModeRes res(mode, 0);
        if (mode >= 1 && store->LoadcaseModeResInBase(0, BASE_GET, structNo, lcNo, modelNo, &res))
            amplitude.emplace_back(res.GetDisplaceAmplitude());
        else
            amplitude.emplace_back();
    }
    return amplitude;
}

// The six forces at x/L from the node-1 end forces P alone.
void OwnSectionForce(const CElement& e, const double P[6], double xl, double f[6]) {
    const double x = xl * e.GetLength();
    // Written value by value: a copy from a local array made the processor wait on its stores.
    f[0] = -P[0];
    f[1] = -P[1];
    f[2] = -P[2];
    f[3] = -P[3] + x * P[2];
    f[4] = -P[4];
    f[5] = -P[5] - x * P[0];
}

// Load cases whose end forces are computed together, element by element.
constexpr int kCaseBatch = 8;
using CaseColumns = double[12][kCaseBatch];

// The node-1 end forces in local axes without load terms of one element for kCaseBatch load cases at
// once, u[j][c] the twelve end displacements of case c: BCalcEndForces's arithmetic, each case's
// sums in the same order, so its bits; the cases side by side in the registers. k is the element's
// stiffness (its upper triangle read), R its transformation.
[[gnu::always_inline]] inline void BatchEndForcesBody(const double (*k)[12], const double R[3][3], const CaseColumns& u,
                                                      double (*out)[kCaseBatch]) {
    double f[6][kCaseBatch];
    for (int i = 0; i < 6; ++i) {
        double s[kCaseBatch];
        for (int c = 0; c < kCaseBatch; ++c) s[c] = 0.0;
        for (int j = 0; j < i; ++j) {
            const double kij = k[j][i];
            for (int c = 0; c < kCaseBatch; ++c) s[c] += kij * u[j][c];
        }
        for (int j = i; j < 12; ++j) {
            const double kij = k[i][j];
            for (int c = 0; c < kCaseBatch; ++c) s[c] += kij * u[j][c];
        }
        for (int c = 0; c < kCaseBatch; ++c) f[i][c] = s[c];
    }
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < kCaseBatch; ++c)
                out[3 * t + i][c] = R[i][0] * f[3 * t][c] + R[i][1] * f[3 * t + 1][c] + R[i][2] * f[3 * t + 2][c];
}

void BatchEndForcesPlain(const double (*k)[12], const double R[3][3], const CaseColumns& u, double (*out)[kCaseBatch]) {
    BatchEndForcesBody(k, R, u, out);
}

// Wider registers where the processor has them; products and sums stay separate operations.
[[gnu::target("avx2")]] void BatchEndForcesAvx2(const double (*k)[12], const double R[3][3], const CaseColumns& u,
                                                double (*out)[kCaseBatch]) {
    BatchEndForcesBody(k, R, u, out);
}

void BatchEndForces(const double (*k)[12], const double R[3][3], const CaseColumns& u, double (*out)[kCaseBatch]) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        BatchEndForcesAvx2(k, R, u, out);
    else
        BatchEndForcesPlain(k, R, u, out);
}

// The six forces at x/L from the node-1 end forces P (rule 3).
void SectionForce(CStructure* structure, int anType, CElement& e, CLoadcase& lc, const double P[6], double xl,
                  double f[6]) {
    OwnSectionForce(e, P, xl, f);
    if (anType == AN_CREEP) return;
    for (const auto& load : *lc.GetLoadList()) {
        if (!load || load->GetElementNo() != e.GetNo()) continue;
        double g[12] = {};
        e.FixedEndForces(structure, load.get(), g, xl, 3, anType);
        for (int i = 0; i < 6; ++i) f[i] += g[i];
    }
}

struct DynamicRun {
    CMemResBase* store;
    CStructure* structure;
    int anType, structNo, modelNo;
};

// The modes of one dynamic load case combined at every section (rule 3). Each section's modes are
// summed in a local record that starts from what the store holds and is written once: the same
// sums, in the same order, as a write and a read back per mode.
void DynamicSectionForces(const DynamicRun& run, const CElementList& elements, CLoadcase& lc, ModeShapeCache* shapes) {
    CMemResBase* store = run.store;
    const CDynLoad* dyn = lc.GetDynLoadPtr();
    const int lcNo = lc.GetLoadcaseNo();
    const int first = dyn ? dyn->GetFirstMode() : 0;
    const int last = dyn ? dyn->GetLastMode() : 0;
    const int count = last - first + 1;
    const std::vector<std::optional<double>> amplitude =
        ModeAmplitudes(store, run.structNo, run.modelNo, lcNo, first, last);
    std::vector<std::array<double, 6>> P;
    // Each end's shape by its place in the node list, found once for the run.
    const std::vector<std::array<size_t, 2>>& ends = shapes->EndPlaces(elements);
    size_t index = 0;
    for (const auto& e : elements) {
        const std::array<size_t, 2>& end = ends[index++];
        if (!e || e->GetNo() < 1 || e->GetSectionListPtr()->empty()) continue;
        P.clear();
        for (int mode = first; mode <= last; ++mode) {
            const std::optional<double>& a = amplitude[static_cast<size_t>(mode - first)];
            if (!a) continue;
            double d1[6], d2[6];
            auto shape = [&](size_t place, int node, double* phi) {
                if (place == ModeShapeCache::kNoPlace)
                    shapes->Get(mode, node, phi);
                else
                    shapes->GetAt(mode, place, phi);
            };
            shape(end[0], e->GetNodeNo1(), d1);
            shape(end[1], e->GetNodeNo2(), d2);
            double u[12];
            for (int i = 0; i < 6; ++i) {
                u[i] = *a * d1[i];
                u[6 + i] = *a * d2[i];
            }
            e->CalcEndForces(run.structure, run.anType, &lc, 0, u, P.emplace_back().data());
        }
        if (P.empty()) continue;
        for (const auto& ds : *e->GetSectionListPtr()) {
            if (!ds) continue;
            const double xl = ds->GetXoverL();
            double held[6], f[6];
            int limitState = 0, longTerm = -1;
            bool stored = store->SectionForceInBase(0, BASE_GET, run.structNo, e->GetNo(), xl, RES_CODE_LOADCASE, lcNo,
                                                    limitState, longTerm, held) != 0;
            for (const auto& Pm : P) {
                SectionForce(run.structure, run.anType, *e, lc, Pm.data(), xl, f);
                if (stored) {
                    if (count > 1)
                        for (int i = 0; i < 6; ++i) f[i] = std::sqrt(f[i] * f[i] + held[i] * held[i]);
                } else if (count >= 2) {
                    for (double& v : f) v = std::fabs(v);
                }
                // What a write and a read back would give the next mode.
                std::copy(f, f + 6, held);
                stored = true;
            }
            limitState = 0;
            longTerm = -1;
            store->SectionForceInBase(0, BASE_WRITE, run.structNo, e->GetNo(), xl, RES_CODE_LOADCASE, lcNo, limitState,
                                      longTerm, f);
        }
    }
}

// What a static pass over the load cases reads of the elements, gathered once for the run: the
// elements with design sections in list order, their end nodes as places in one ascending list of
// node numbers and their sections' x/L in one array. Each load case then reads the displacement of
// every node once, in ascending order, instead of twice per element through the store, and the
// sections' places without a visit to each section.
struct StaticSectionPass {
    struct Element {
        CElement* element = nullptr;
        size_t end1 = 0, end2 = 0;
        size_t firstSection = 0, lastSection = 0;
    };
    std::vector<Element> elements;
    std::vector<int> nodes;
    std::vector<double> xOverL;
    // Six per node of `nodes` for each load case of a batch: the displacements of the cases read
    // last, in huge pages where the system offers them (each small page first touched would cost
    // a fault of its own).
    vx::CLargeArray u;
    // The section forces of one element of one case, and the elements each case of the batch
    // loads, ascending.
    std::vector<double> forces;
    std::vector<int> loaded[kCaseBatch];

    void Build(const CElementList& list) {
        for (const auto& e : list) {
            if (!e || e->GetNo() < 1 || e->GetSectionListPtr()->empty()) continue;
            Element at;
            at.element = e.get();
            at.firstSection = xOverL.size();
            for (const auto& ds : *e->GetSectionListPtr())
                if (ds) xOverL.push_back(ds->GetXoverL());
            at.lastSection = xOverL.size();
            elements.push_back(at);
            nodes.push_back(e->GetNodeNo1());
            nodes.push_back(e->GetNodeNo2());
        }
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        auto place = [this](int node) {
            return static_cast<size_t>(std::lower_bound(nodes.begin(), nodes.end(), node) - nodes.begin());
        };
        for (Element& at : elements) {
            at.end1 = place(at.element->GetNodeNo1());
            at.end2 = place(at.element->GetNodeNo2());
        }
        u.Resize(6 * nodes.size() * kCaseBatch);
    }

    // The displacements of case `c` of the batch.
    double* Case(int c) { return u.data() + 6 * nodes.size() * static_cast<size_t>(c); }

    // A displacement the store does not hold reads as zero (rule 4).
    void ReadCase(CMemResBase* store, int lcNo, int c) {
        if (store)
            store->ReadDisplacements(RES_CODE_LOADCASE, lcNo, nodes, Case(c), nullptr);
        else
            std::fill(Case(c), Case(c) + 6 * nodes.size(), 0.0);
    }
};

// What a batch of static cases needs of its frame: the store (may be null), the structure and
// analysis type the load terms read, and one flag per section of the longest element.
struct StaticBatchRun {
    CMemResBase* store;
    CStructure* structure;
    int anType;
    bool* written;
};

// The section forces of up to kCaseBatch static cases, element by element.
void StaticSectionBatch(const StaticBatchRun& run, StaticSectionPass& pass, CLoadcase* const* batchCases, int batch) {
    CLoadcase* cases[kCaseBatch] = {};
    for (int c = 0; c < batch; ++c) {
        CLoadcase* lc = cases[c] = batchCases[c];
        pass.ReadCase(run.store, lc->GetLoadcaseNo(), c);
        pass.loaded[c].clear();
        for (const auto& load : *lc->GetLoadList())
            if (load) pass.loaded[c].push_back(load->GetElementNo());
        std::sort(pass.loaded[c].begin(), pass.loaded[c].end());
    }
    // The pass deletes nothing: one place for the sections of each case.
    CMemResBase::Cursor sections[kCaseBatch];
    for (const StaticSectionPass::Element& at : pass.elements) {
        CElement* e = at.element;
        CaseColumns u = {};
        for (int c = 0; c < batch; ++c) {
            const double* uc = pass.Case(c);
            for (int j = 0; j < 6; ++j) {
                u[j][c] = uc[6 * at.end1 + static_cast<size_t>(j)];
                u[6 + j][c] = uc[6 * at.end2 + static_cast<size_t>(j)];
            }
        }
        // The element's matrix of its last update; without one each case makes it.
        const vx::beam::Matrix12* k = e->GetStiffMatrix();
        double together[6][kCaseBatch];
        if (k) {
            double R[3][3];
            e->GetTransMatrix(R);
            BatchEndForces(*k, R, u, together);
        }
        const int count = static_cast<int>(at.lastSection - at.firstSection);
        pass.forces.resize(6 * static_cast<size_t>(count));
        for (int c = 0; c < batch; ++c) {
            CLoadcase* lc = cases[c];
            const int lcNo = lc->GetLoadcaseNo();
            // An element without loads of the case: its end forces and section forces are those
            // of its displacements alone (the loop over the case's loads would add nothing).
            const bool loaded = std::binary_search(pass.loaded[c].begin(), pass.loaded[c].end(), e->GetNo());
            double P[6];
            if (loaded || !k) {
                double uc[12];
                for (int j = 0; j < 12; ++j) uc[j] = u[j][c];
                if (loaded)
                    e->CalcEndForces(run.structure, run.anType, lc, 0, uc, P);
                else
                    e->BCalcEndForces(run.structure, run.anType, lc, 0, uc, P);
            } else {
                for (int i = 0; i < 6; ++i) P[i] = together[i][c];
            }
            // The element's sections stored together.
            for (int s = 0; s < count; ++s) {
                const double xl = pass.xOverL[at.firstSection + static_cast<size_t>(s)];
                double* f = &pass.forces[6 * static_cast<size_t>(s)];
                if (loaded)
                    SectionForce(run.structure, run.anType, *e, *lc, P, xl, f);
                else
                    OwnSectionForce(*e, P, xl, f);
            }
            if (run.store)
                run.store->SetForces(sections[c], RES_CODE_LOADCASE, lcNo, e->GetNo(), count,
                                     &pass.xOverL[at.firstSection], pass.forces.data(), 0, -1, run.written);
            else
                std::fill_n(run.written, count, false);
            if (run.anType != AN_TRAFFIC) continue;
            for (int s = 0; s < count; ++s)
                if (!run.written[static_cast<size_t>(s)])
                    vx::MessageBox(vx::Format("Writing temporary traffic load section forces failed for "
                                              "Elem=%i, X/L=%.3lf Lc=%i",
                                              e->GetNo(), pass.xOverL[at.firstSection + static_cast<size_t>(s)], lcNo),
                                   "", vx::MB_OK | vx::MB_ICONINFORMATION);
        }
    }
}

}  // namespace

int CFrame::CalcSectionForces() {
    if (m_Loadcases.empty()) return 0;
    CMemResBase* store = TargetStore();
    const bool dynamic = m_AnType == AN_WIND || m_AnType == AN_EARTHQUAKE;
    // A dynamic run answers for the load cases of its own kind of dynamic load only: a wind load
    // case in an earthquake frame keeps its results.
    const int dynType = m_AnType == AN_WIND ? 1 : 2;
    std::optional<ModeShapeCache> shapes;
    if (dynamic && store) shapes.emplace(store, m_Nodes, m_StructureNo, m_ModelNo);
    if (!dynamic && store) {
        // Every static case stores the same sections: sized once for the run.
        size_t records = 0, cases = 0, elements = 0;
        for (const auto& e : m_Elements)
            if (e && e->GetNo() >= 1) {
                for (const auto& ds : *e->GetSectionListPtr()) records += ds ? 1 : 0;
                elements += e->GetSectionListPtr()->empty() ? 0 : 1;
            }
        for (const auto& lc : m_Loadcases) cases += lc && !lc->GetExternal() ? 1 : 0;
        // The cases are written side by side (see below): each block sized, index and all, at once.
        store->ExpectRecords(CMemResBase::kSectionForces, RES_CODE_LOADCASE, records, cases, elements);
    }
    StaticSectionPass pass;
    if (!dynamic) pass.Build(m_Elements);
    size_t mostSections = 0;
    for (const StaticSectionPass::Element& at : pass.elements)
        mostSections = std::max(mostSections, at.lastSection - at.firstSection);
    const std::unique_ptr<bool[]> written(new bool[std::max<size_t>(mostSections, 1)]);
    std::vector<CLoadcase*> staticCases;
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetExternal()) continue;
        if (m_Elements.empty()) return 0;
        if (dynamic && (!lc->GetDynLoadPtr() || lc->GetDynLoadPtr()->GetType() != dynType)) continue;
        // Without a store a dynamic load case has no mode records to combine.
        if (dynamic) {
            if (store)
                DynamicSectionForces({store, m_Structure, m_AnType, m_StructureNo, m_ModelNo}, m_Elements, *lc,
                                     &*shapes);
            continue;
        }
        staticCases.push_back(lc.get());
    }
    // The static cases in batches: each element's matrix read once for the batch, its end forces
    // computed for the batch's cases side by side; each case's records still stored element by
    // element in ascending order, as a pass per case stores them.
    const StaticBatchRun run{store, m_Structure, m_AnType, written.get()};
    for (size_t b0 = 0; b0 < staticCases.size(); b0 += kCaseBatch) {
        const int batch = static_cast<int>(std::min<size_t>(kCaseBatch, staticCases.size() - b0));
        StaticSectionBatch(run, pass, &staticCases[b0], batch);
    }
    return 1;
}
