// Support reactions and section forces of a solved frame, from the displacements in the target
// store (the traffic store for analysis type 2, the structure's otherwise).
//
// Rules:
// 1. A support reaction is the support spring's force: 1e20 times the displacement of every degree
//    of freedom whose code is 1 or more (the element pass holds the same ones).
// 2. A spring element (types 2 to 4) is a support too: it acts at its node 1 towards fixed ground,
//    so its node-1 force joins that node's reaction (beside any held degree of freedom of it). The
//    listed reactions of a load case then sum to its loads, springs included.
// 3. Reaction sums per load case are minus the reactions plus minus the node-1 forces of the spring
//    elements; they reach the load cases for types 1 and 2 only. A static case's moment sums are
//    the moments about the origin (its reactions' resultant), as its load sums are (MakeLoadMatrix):
//    the two then balance. Traffic cases keep the plain sums of their moment components.
// 4. Section forces at x/L run from the negated node-1 end forces (local axes, the load case's
//    fixed-end forces included) plus the span loads between node 1 and the section; creep adds no
//    span loads. Wind and earthquake combine their modes component by component by the root of the
//    sum of squares over what is stored, for the load cases of their own kind of dynamic load.
// 5. A displacement the store does not hold counts as zero; a mode without a mode record (left out
//    by its analysis) adds nothing.
// 6. The resultants of the load column (MakeLoadMatrix) and of the reactions and spring forces
//    (CalcReactionForces) about the origin are what an unbalanced load case shows
//    (CheckEquilibrium, analysis/FrameEquilibrium.cpp).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/FrameStatic.h"
#include "analysis/ModeNodeResults.h"
#include "analysis/SectionForces.h"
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

// The reaction of every supporting node, six values per load-case column: its held degrees of
// freedom and the springs that act at it (rule 2), written once both are in.
struct NodeReactions {
    explicit NodeReactions(size_t c) : columns(c) {}
    size_t columns;
    std::unordered_map<int, std::vector<double>> of;
    std::vector<int> order;  // the supporting nodes in the order they were met

    std::vector<double>& Of(int node) {
        auto [it, added] = of.try_emplace(node);
        if (added) {
            it->second.assign(columns * 6, 0.0);
            order.push_back(node);
        }
        return it->second;
    }
    void Write(CMemResBase* store, int structNo, const CLoadcaseList& loadcases) {
        for (int node : order) {
            std::vector<double>& R = of.at(node);
            size_t c = 0;
            for (const auto& lc : loadcases) {
                if (!lc || lc->GetExternal()) continue;
                store->NodeReactionInBase(0, BASE_WRITE, structNo, node, RES_CODE_LOADCASE, lc->GetLoadcaseNo(),
                                          &R[6 * c++]);
            }
        }
    }
};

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
    const size_t cols = static_cast<size_t>(columns);
    std::vector<double> sums(cols * 6, 0.0);
    std::vector<Resultant> carried(cols);
    NodeReactions reactions(cols);

    for (const auto& n : m_Nodes) {
        if (!n || n->GetState() == 0) continue;
        bool held = false;
        for (int d = 0; d < 6; ++d) held = held || n->GetFix(d) > 0;
        if (!held) continue;
        std::vector<double>& R = reactions.Of(n->GetNo());
        int c = 0;
        for (const auto& lc : m_Loadcases) {
            if (!lc || lc->GetExternal()) continue;
            double u[6];
            double* r = &R[static_cast<size_t>(c) * 6];
            ReadDisplacement(store, m_StructureNo, n->GetNo(), lc->GetLoadcaseNo(), u);
            for (int d = 0; d < 6; ++d) {
                r[d] = n->GetFix(d) > 0 ? kSupportStiffness * u[d] : 0.0;
                sums[static_cast<size_t>(c) * 6 + d] -= r[d];
            }
            carried[static_cast<size_t>(c)].Add(*n, r);
            ++c;
        }
    }
    for (const auto& e : m_Elements) {
        if (!e || e->GetType() < 2 || e->GetType() > 4) continue;
        std::vector<double>* R = e->GetNodeNo1Ptr() ? &reactions.Of(e->GetNodeNo1()) : nullptr;
        int c = 0;
        for (const auto& lc : m_Loadcases) {
            if (!lc || lc->GetExternal()) continue;
            double u[12], f[6];
            ReadDisplacement(store, m_StructureNo, e->GetNodeNo1(), lc->GetLoadcaseNo(), u);
            ReadDisplacement(store, m_StructureNo, e->GetNodeNo2(), lc->GetLoadcaseNo(), u + 6);
            e->CalcEndForces(m_Structure, m_AnType, lc.get(), 1, u, f);
            for (int d = 0; d < 6; ++d) sums[static_cast<size_t>(c) * 6 + d] -= f[d];
            if (const CNode* at = e->GetNodeNo1Ptr()) carried[static_cast<size_t>(c)].Add(*at, f);
            if (R)
                for (int d = 0; d < 6; ++d) (*R)[static_cast<size_t>(c) * 6 + d] += f[d];
            ++c;
        }
    }
    if (store) reactions.Write(store, m_StructureNo, m_Loadcases);
    int c = 0;
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetExternal()) continue;
        carried[static_cast<size_t>(c++)].loadcase = lc->GetLoadcaseNo();
    }
    if (m_AnType == AN_STATIC || m_AnType == AN_TRAFFIC) {
        int c = 0;
        for (const auto& lc : m_Loadcases) {
            if (!lc || lc->GetExternal()) continue;
            double* s = &sums[static_cast<size_t>(c) * 6];
            // The moments about the origin (rule 3): the supports push back with minus what they
            // carry.
            if (m_AnType == AN_STATIC)
                for (int d = 3; d < 6; ++d) s[d] = -carried[static_cast<size_t>(c)].sum[d] + 0.0;
            lc->SetSumReaForces(s);
            ++c;
        }
    }
    m_ReactionResultants = std::move(carried);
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

}  // namespace

void OwnSectionForce(double length, const double P[6], double xl, double f[6]) {
    const double x = xl * length;
    // Written value by value: a copy from a local array made the processor wait on its stores.
    f[0] = -P[0];
    f[1] = -P[1];
    f[2] = -P[2];
    f[3] = -P[3] + x * P[2];
    f[4] = -P[4];
    f[5] = -P[5] - x * P[0];
}

namespace {

// Load cases whose end forces are computed together, element by element: each element's matrix
// is read once for all of them.
constexpr int kCaseBatch = kEndForceBatch;
// Four cases side by side, one vector of the compiler: lane by lane the same operations as on
// single values (256 bits where the instruction set has them, two halves where not).
typedef double V4 __attribute__((vector_size(32)));
typedef double V4Unaligned __attribute__((vector_size(32), aligned(8), may_alias));
constexpr int kLanes = 4;
static_assert(kCaseBatch % kLanes == 0, "a batch is whole vectors of cases");
// u[j][c]: the twelve end displacements of case c of a batch; columns past the batch's cases are
// zeros, whose results nobody reads.
using CaseColumns = EndForceColumns;

// By reference, so that no vector crosses a call in the registers of one instruction set or another.
[[gnu::always_inline]] inline void LoadLanes(V4& v, const double* p) { v = *reinterpret_cast<const V4Unaligned*>(p); }

// The node-1 end forces in local axes without load terms of one element for the first 4 NV cases
// of u at once: BCalcEndForces's arithmetic, each case's sums in the same order from +0.0, so its
// bits. k is the element's stiffness (its upper triangle read, mirrored where it lies), R its
// transformation.
template <int NV>
[[gnu::always_inline]] inline void BatchEndForcesBody(const double (*k)[12], const double R[3][3], const CaseColumns& u,
                                                      double (*out)[kCaseBatch]) {
    V4 f[6][NV];
    for (int i = 0; i < 6; ++i) {
        V4 s[NV];
        for (int v = 0; v < NV; ++v) s[v] = V4{};
        for (int j = 0; j < 12; ++j) {
            const double kij = j < i ? k[j][i] : k[i][j];
            for (int v = 0; v < NV; ++v) {
                V4 uj;
                LoadLanes(uj, &u[j][kLanes * v]);
                s[v] += kij * uj;
            }
        }
        for (int v = 0; v < NV; ++v) f[i][v] = s[v];
    }
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i)
            for (int v = 0; v < NV; ++v) {
                const V4 r = R[i][0] * f[3 * t][v] + R[i][1] * f[3 * t + 1][v] + R[i][2] * f[3 * t + 2][v];
                *reinterpret_cast<V4Unaligned*>(&out[3 * t + i][kLanes * v]) = r;
            }
}

// The batch's cases in as few whole vectors as hold them.
[[gnu::always_inline]] inline void BatchEndForcesBody(int cases, const double (*k)[12], const double R[3][3],
                                                      const CaseColumns& u, double (*out)[kCaseBatch]) {
    static_assert(kCaseBatch == 4 * kLanes, "one branch per count of vectors");
    switch ((cases + kLanes - 1) / kLanes) {
    case 1: BatchEndForcesBody<1>(k, R, u, out); break;
    case 2: BatchEndForcesBody<2>(k, R, u, out); break;
    case 3: BatchEndForcesBody<3>(k, R, u, out); break;
    default: BatchEndForcesBody<4>(k, R, u, out); break;
    }
}

void BatchEndForcesPlain(int cases, const double (*k)[12], const double R[3][3], const CaseColumns& u,
                         double (*out)[kCaseBatch]) {
    BatchEndForcesBody(cases, k, R, u, out);
}

// Wider registers where the processor has them; products and sums stay separate operations.
[[gnu::target("avx2")]] void BatchEndForcesAvx2(int cases, const double (*k)[12], const double R[3][3],
                                                const CaseColumns& u, double (*out)[kCaseBatch]) {
    BatchEndForcesBody(cases, k, R, u, out);
}

}  // namespace

void BatchEndForces(int cases, const double (*k)[12], const double R[3][3], const CaseColumns& u,
                    double (*out)[kCaseBatch]) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        BatchEndForcesAvx2(cases, k, R, u, out);
    else
        BatchEndForcesPlain(cases, k, R, u, out);
}

void SectionForce(CStructure* structure, int anType, CElement& e, CLoadcase& lc, const double P[6], double xl,
                  double f[6]) {
    OwnSectionForce(e.GetLength(), P, xl, f);
    if (anType == AN_CREEP) return;
    for (const auto& load : *lc.GetLoadList()) {
        if (!load || load->GetElementNo() != e.GetNo()) continue;
        double g[12] = {};
        e.FixedEndForces(structure, load.get(), g, xl, 3, anType);
        for (int i = 0; i < 6; ++i) f[i] += g[i];
    }
}

namespace {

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

// Elements whose end forces are computed for every case of a batch before the cases are stored
// one after the other: each case's records then go to its block in one run of writes, instead of
// a few values between every other case's, which keeps the processor waiting on its writes.
constexpr size_t kChunk = 32;

// Elements between the steps of the reads ahead in StaticSectionPass::Build.
constexpr size_t kBuildAhead = 8;

// What a static pass over the load cases reads of the elements, gathered once for the run, so
// that a batch reads these arrays instead of objects scattered over the heap: the elements with
// design sections in list order with their number, length, transformation and matrix, their end
// nodes as places in one ascending list of node numbers, and their sections' x/L in one array.
// Each load case then reads the displacement of every node where the store holds it, found once
// per case, instead of twice per element through the store.
struct StaticSectionPass {
    struct Element {
        CElement* element = nullptr;
        // The matrix of the element's last update; null: each case makes it (BCalcEndForces), and
        // the length and transformation are the element's own after that.
        const double (*k)[12] = nullptr;
        double R[3][3] = {};
        double length = 0.0;
        int no = 0;
        int sections = 0;
        int node1 = 0, node2 = 0;
        size_t end1 = 0, end2 = 0;
        size_t firstSection = 0;
    };
    std::vector<Element> elements;
    std::vector<int> nodes;
    std::vector<double> xOverL;
    // (element number, index in `elements`), ascending: the elements a load names.
    std::vector<std::pair<int, size_t>> byNumber;
    size_t mostSections = 0;
    // Where each node's displacements of case c of a batch lie: records[c * nodes.size() + place],
    // `zeros` where the store holds none (rule 4).
    std::vector<const double*> records;
    const double zeros[6] = {};
    // The section forces of a chunk's elements for one case, and per element the cases of the
    // batch whose loads name it (bit c for case c).
    std::vector<double> forces;
    std::vector<std::uint32_t> loaded;
    // The end forces of a chunk's elements for the cases of a batch.
    std::unique_ptr<double[][6][kCaseBatch]> together{new double[kChunk][6][kCaseBatch]};
    static_assert(kCaseBatch <= 32, "one bit per case of a batch");

    void Build(const CElementList& list) {
        // Each element and each of its sections is an object of its own, far from the last one:
        // asked for ahead, the element, then its list of sections, then the sections, each once
        // the step before has brought what the asking reads.
        const size_t listed = list.size();
        elements.reserve(listed);
        for (size_t i = 0; i < listed; ++i) {
            if (i + 3 * kBuildAhead < listed)
                if (CElement* ahead = list[i + 3 * kBuildAhead].get()) {
                    __builtin_prefetch(ahead);
                    __builtin_prefetch(ahead->GetSectionListPtr());
                }
            if (i + 2 * kBuildAhead < listed)
                if (CElement* ahead = list[i + 2 * kBuildAhead].get(); ahead && !ahead->GetSectionListPtr()->empty())
                    __builtin_prefetch(ahead->GetSectionListPtr()->data());
            if (i + kBuildAhead < listed)
                if (CElement* ahead = list[i + kBuildAhead].get())
                    for (const auto& ds : *ahead->GetSectionListPtr()) __builtin_prefetch(ds.get());
            CElement* e = list[i].get();
            if (!e || e->GetNo() < 1 || e->GetSectionListPtr()->empty()) continue;
            Element& at = elements.emplace_back();
            at.element = e;
            at.no = e->GetNo();
            at.node1 = e->GetNodeNo1();
            at.node2 = e->GetNodeNo2();
            if (const vx::beam::Matrix12* k = e->GetStiffMatrix()) at.k = *k;
            e->GetTransMatrix(at.R);
            at.length = e->GetLength();
            at.firstSection = xOverL.size();
            for (const auto& ds : *e->GetSectionListPtr())
                if (ds) xOverL.push_back(ds->GetXoverL());
            at.sections = static_cast<int>(xOverL.size() - at.firstSection);
            mostSections = std::max(mostSections, static_cast<size_t>(at.sections));
        }
        PlaceEnds();
        byNumber.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) byNumber.emplace_back(elements[i].no, i);
        // The list is usually in number order already.
        if (!std::is_sorted(byNumber.begin(), byNumber.end())) std::sort(byNumber.begin(), byNumber.end());
        forces.resize(6 * kChunk * std::max<size_t>(mostSections, 1));
        loaded.resize(elements.size());
    }

    // The displacement records of case `c` of the batch.
    const double* const* Case(int c) const { return records.data() + nodes.size() * static_cast<size_t>(c); }

    // The ascending list of the elements' end nodes and each end's place in it. Node numbers
    // mostly fill a range not much wider than their count: a table over the range then gives the
    // list in order and every place without a search (a search per end, its branches taken at
    // random, costs more than the rest of the list's making).
    void PlaceEnds() {
        if (elements.empty()) return;
        long long lo = elements.front().node1, hi = lo;
        for (const Element& at : elements)
            for (const int node : {at.node1, at.node2}) {
                lo = std::min<long long>(lo, node);
                hi = std::max<long long>(hi, node);
            }
        const unsigned long long range = static_cast<unsigned long long>(hi - lo) + 1;
        if (range <= 8 * elements.size() + 1024) {
            constexpr size_t kAbsent = static_cast<size_t>(-1), kEnd = kAbsent - 1;
            std::vector<size_t> place(static_cast<size_t>(range), kAbsent);
            for (const Element& at : elements)
                for (const int node : {at.node1, at.node2}) place[static_cast<size_t>(node - lo)] = kEnd;
            for (size_t r = 0; r < place.size(); ++r)
                if (place[r] == kEnd) {
                    place[r] = nodes.size();
                    nodes.push_back(static_cast<int>(lo + static_cast<long long>(r)));
                }
            for (Element& at : elements) {
                at.end1 = place[static_cast<size_t>(at.node1 - lo)];
                at.end2 = place[static_cast<size_t>(at.node2 - lo)];
            }
            return;
        }
        for (const Element& at : elements) {
            nodes.push_back(at.node1);
            nodes.push_back(at.node2);
        }
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        auto place = [this](int node) {
            return static_cast<size_t>(std::lower_bound(nodes.begin(), nodes.end(), node) - nodes.begin());
        };
        for (Element& at : elements) {
            at.end1 = place(at.node1);
            at.end2 = place(at.node2);
        }
    }

    void FindCase(CMemResBase* store, int lcNo, int c) {
        const size_t room = nodes.size() * (static_cast<size_t>(c) + 1);
        if (records.size() < room) records.resize(room);
        const double** at = records.data() + nodes.size() * static_cast<size_t>(c);
        if (store) store->FindDisplacements(RES_CODE_LOADCASE, lcNo, nodes, at);
        for (size_t i = 0; i < nodes.size(); ++i)
            if (!at[i]) at[i] = zeros;
    }

    // Marks the elements each load of case c names.
    void MarkLoaded(CLoadcase& lc, int c) {
        for (const auto& load : *lc.GetLoadList()) {
            if (!load) continue;
            const int no = load->GetElementNo();
            auto it = std::lower_bound(byNumber.begin(), byNumber.end(), std::make_pair(no, size_t{0}));
            for (; it != byNumber.end() && it->first == no; ++it) loaded[it->second] |= std::uint32_t{1} << c;
        }
    }
};

// What a batch of static cases needs of its frame: the store (may be null), the structure and
// analysis type the load terms read, and one flag per section of kChunk of the longest elements.
struct StaticBatchRun {
    CMemResBase* store;
    CStructure* structure;
    int anType;
    bool* written;
};

// Elements ahead of the one computed whose matrix and displacements are asked for: the matrix is
// a few cache lines of an object of its own, far from the last one's.
constexpr size_t kAhead = 2;

// The section forces of up to kCaseBatch static cases, a chunk of elements at a time (Run): the
// chunk's end forces for every case (EndForces), then each case's section forces of the chunk
// (SectionForces), stored in one call (Store).
class StaticSectionBatch {
public:
    StaticSectionBatch(const StaticBatchRun& run, StaticSectionPass& pass, CLoadcase* const* cases, int batch)
        : m_Run(run), m_Pass(pass), m_Cases(cases), m_Batch(batch), m_Together(pass.together.get()) {
        std::fill(pass.loaded.begin(), pass.loaded.end(), 0u);
        for (int c = 0; c < batch; ++c) {
            m_LcNos[c] = cases[c]->GetLoadcaseNo();
            pass.FindCase(run.store, m_LcNos[c], c);
            pass.MarkLoaded(*cases[c], c);
        }
    }

    void Run() {
        const size_t count = m_Pass.elements.size();
        for (size_t a0 = 0; a0 < count; a0 += kChunk) {
            const size_t a1 = std::min(count, a0 + kChunk);
            EndForces(a0, a1);
            for (int c = 0; c < m_Batch; ++c) Store(c, a0, a1, SectionForces(c, a0, a1));
            TellUnwritten();
        }
    }

private:
    // The end forces without load terms of elements a0 to a1 of every case, from the element's
    // matrix; an element without one has none here.
    void EndForces(size_t a0, size_t a1) {
        const size_t count = m_Pass.elements.size();
        for (size_t a = a0; a < a1; ++a) {
            const StaticSectionPass::Element& at = m_Pass.elements[a];
            if (a + kAhead < count) AskAhead(m_Pass.elements[a + kAhead]);
            if (!at.k) continue;
            for (int c = 0; c < m_Batch; ++c) {
                const double* const* uc = m_Pass.Case(c);
                const double* u1 = uc[at.end1];
                const double* u2 = uc[at.end2];
                for (int j = 0; j < 6; ++j) {
                    m_U[j][c] = u1[j];
                    m_U[6 + j][c] = u2[j];
                }
            }
            BatchEndForces(m_Batch, at.k, at.R, m_U, m_Together[a - a0]);
        }
    }

    // What the end forces of `next` read, asked for a few elements before.
    void AskAhead(const StaticSectionPass::Element& next) const {
        if (next.k) {
            // Rows 0 to 5, the rows of node 1: 72 values on 9 or 10 cache lines.
            const char* p = reinterpret_cast<const char*>(next.k[0]);
            for (size_t b = 0; b < 6 * 12 * sizeof(double); b += 64) __builtin_prefetch(p + b);
            __builtin_prefetch(p + 6 * 12 * sizeof(double) - 1);
        }
        // Both ends' displacements of every case, six values on one or two lines each.
        for (int c = 0; c < m_Batch; ++c) {
            const double* const* uc = m_Pass.Case(c);
            for (const double* r : {uc[next.end1], uc[next.end2]}) {
                __builtin_prefetch(r);
                __builtin_prefetch(r + 5);
            }
        }
    }

    // The section forces of elements a0 to a1 of case c into the pass's forces, section after
    // section; returns their count.
    size_t SectionForces(int c, size_t a0, size_t a1) {
        CLoadcase* lc = m_Cases[c];
        const double* const* uc = m_Pass.Case(c);
        double* f = m_Pass.forces.data();
        for (size_t a = a0; a < a1; ++a) {
            const StaticSectionPass::Element& at = m_Pass.elements[a];
            CElement* e = at.element;
            // An element without loads of the case: its end forces and section forces are those
            // of its displacements alone (the loop over the case's loads would add nothing).
            const bool loaded = (m_Pass.loaded[a] >> c) & 1u;
            double P[6];
            if (loaded || !at.k) {
                double ue[12];
                for (int j = 0; j < 6; ++j) {
                    ue[j] = uc[at.end1][j];
                    ue[6 + j] = uc[at.end2][j];
                }
                if (loaded)
                    e->CalcEndForces(m_Run.structure, m_Run.anType, lc, 0, ue, P);
                else
                    e->BCalcEndForces(m_Run.structure, m_Run.anType, lc, 0, ue, P);
            } else {
                for (int i = 0; i < 6; ++i) P[i] = m_Together[a - a0][i][c];
            }
            const double length = at.k ? at.length : e->GetLength();
            const double* x = &m_Pass.xOverL[at.firstSection];
            for (int s = 0; s < at.sections; ++s, f += 6) {
                if (loaded)
                    SectionForce(m_Run.structure, m_Run.anType, *e, *lc, P, x[s], f);
                else
                    OwnSectionForce(length, P, x[s], f);
            }
        }
        return static_cast<size_t>(f - m_Pass.forces.data()) / 6;
    }

    // Case c's `sections` section forces of elements a0 to a1, whose sections follow one another
    // in the pass's list, in one call.
    void Store(int c, size_t a0, size_t a1, size_t sections) {
        int numbers[kChunk], counts[kChunk];
        for (size_t a = a0; a < a1; ++a) {
            numbers[a - a0] = m_Pass.elements[a].no;
            counts[a - a0] = m_Pass.elements[a].sections;
        }
        const size_t firstSection = m_Pass.elements[a0].firstSection;
        if (m_Run.store)
            m_Run.store->SetForcesOfElements(m_Sections[c], RES_CODE_LOADCASE, m_LcNos[c], static_cast<int>(a1 - a0),
                                             numbers, counts, &m_Pass.xOverL[firstSection], m_Pass.forces.data(), 0, -1,
                                             m_Run.written);
        else
            std::fill_n(m_Run.written, sections, false);
        if (m_Run.anType != AN_TRAFFIC) return;
        for (size_t a = a0; a < a1; ++a) {
            const StaticSectionPass::Element& at = m_Pass.elements[a];
            for (int s = 0; s < at.sections; ++s)
                if (!m_Run.written[at.firstSection - firstSection + static_cast<size_t>(s)])
                    m_Unwritten.push_back({a, c, s});
        }
    }

    // A traffic run names every section it could not write, element by element, case by case.
    void TellUnwritten() {
        std::sort(m_Unwritten.begin(), m_Unwritten.end());
        for (const Unwritten& w : m_Unwritten) {
            const StaticSectionPass::Element& at = m_Pass.elements[w.element];
            vx::MessageBox(vx::Format("Writing temporary traffic load section forces failed for "
                                      "Elem=%i, X/L=%.3lf Lc=%i",
                                      at.no, m_Pass.xOverL[at.firstSection + static_cast<size_t>(w.s)], m_LcNos[w.c]),
                           "", vx::MB_OK | vx::MB_ICONINFORMATION);
        }
        m_Unwritten.clear();
    }

    struct Unwritten {
        size_t element;
        int c, s;
        bool operator<(const Unwritten& o) const {
            return element != o.element ? element < o.element : c != o.c ? c < o.c : s < o.s;
        }
    };
    const StaticBatchRun& m_Run;
    StaticSectionPass& m_Pass;
    CLoadcase* const* m_Cases;
    const int m_Batch;
    int m_LcNos[kCaseBatch] = {};
    // The pass deletes nothing: one place for the sections of each case.
    CMemResBase::Cursor m_Sections[kCaseBatch];
    // Zeros in the columns past the batch's cases, once.
    alignas(32) CaseColumns m_U = {};
    double (*m_Together)[6][kCaseBatch];
    std::vector<Unwritten> m_Unwritten;
};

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
    StaticSectionPass pass;
    if (!dynamic) pass.Build(m_Elements);
    if (!dynamic && store) {
        // Every static case stores the same sections: sized once for the run.
        size_t cases = 0;
        for (const auto& lc : m_Loadcases) cases += lc && !lc->GetExternal() ? 1 : 0;
        // The cases are written side by side (see below): each block sized, index and all, at once.
        store->ExpectRecords(CMemResBase::kSectionForces, RES_CODE_LOADCASE, pass.xOverL.size(), cases,
                             pass.elements.size());
    }
    const size_t mostSections = pass.mostSections;
    const std::unique_ptr<bool[]> written(new bool[kChunk * std::max<size_t>(mostSections, 1)]);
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
        StaticSectionBatch(run, pass, &staticCases[b0], batch).Run();
    }
    return 1;
}
