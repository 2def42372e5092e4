// The report of one dynamic load case at one design section: the modal section forces, the
// correlation of the modes, the RMS and CQC combinations, the correlation of the six force
// components and stresses at three stress points of each line element of the element's section.
//
// Steps (CalcDynSectionForces):
// 1. Per mode of the load case's dynamic load (ModeRow): its shape at both element ends times the
//    amplitude of its mode record gives the end forces, and the section rule the six forces; a
//    mode without a record or a shape gives zero forces.
// 2. RMS and the mode correlation (CombineModes) with the damping ratio of each mode (earthquake:
//    the load case's ratio; wind: value 3 of the record); a ratio below 1e-10 in magnitude counts
//    as 1e-4.
// 3. CQC and the force correlation (CombineModes), the tables (AppendDynTables) and the
//    stress-point lines (AppendStressPoints).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "analysis/ModeNodeResults.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/StressPoint.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "platform/Format.h"

namespace {

// Force products at or below this magnitude have no meaningful correlation.
constexpr double kCorrelationFloor = 0.1;
// A damping ratio this small counts as kSmallDamping in the correlation.
constexpr double kZeroDamping = 1e-10;
constexpr double kSmallDamping = 0.0001;

}  // namespace

double CFrame::ModeCorrelation(double fi, double fj, double xi, double xj) {
    if (std::fabs(xi) < kZeroDamping) xi = kSmallDamping;
    if (std::fabs(xj) < kZeroDamping) xj = kSmallDamping;
    if (fj == 0.0) return fi == 0.0 ? 1.0 : 0.0;
    const double r = fi / fj;
    const double num = 8.0 * std::sqrt(xi * xj) * (xi + r * xj) * std::pow(r, 1.5);
    const double den = (1.0 - r * r) * (1.0 - r * r) + 4.0 * xi * xj * r * (1.0 + r * r) + 4.0 * (xi * xi + xj * xj) * r * r;
    return den != 0.0 ? num / den : 1.0;
}

int CFrame::StartCalcDynSectionForces(int loadcaseNo, int elementNo, int sectionIndex, std::string* text) {
    if (m_Loadcases.empty() || !text) return 0;
    const CLoadcase* lc = nullptr;
    for (const auto& l : m_Loadcases)
        if (l && l->GetLoadcaseNo() == loadcaseNo) lc = l.get();
    const CDynLoad* dyn = lc ? lc->GetDynLoadPtr() : nullptr;
    if (!dyn) return 0;
    const int count = dyn->GetLastMode() - dyn->GetFirstMode() + 1;
    if (count < 1) return 0;
    return CalcDynSectionForces(loadcaseNo, elementNo, sectionIndex, text);
}

namespace {

// The section forces of each mode of the report (step 1), with the frequency and damping ratio
// of its row.
struct DynModes {
    int n = 0;
    std::vector<double> freq, damp;
    std::vector<std::array<double, 6>> S;
};

// What the modes combine to (steps 2 and 3): RMS R and CQC Q per force, the mode correlation rho
// (n x n, row-major) and the force correlation C.
struct DynCombination {
    double R[6] = {}, Q[6] = {};
    std::vector<double> rho;
    double C[6][6] = {};
};

// Where a mode's stored results are and what the rows are made of.
struct DynSource {
    CMemResBase* store;
    CStructure* structure;
    int structureNo, modelNo, anType, loadcaseNo;
    CLoadcase* lc;
    const CDynLoad* dyn;
    CElement* e;
    double x;  // the section's distance from node 1
    // The element's two end nodes' shapes, each mode read once, and the ends' places in it.
    ModeShapeCache* shapes;
    std::array<size_t, 2> ends;
};

// Step 1, one mode m in row i: its shape at both element ends times the amplitude of its mode
// record gives the end forces, and the section rule the six forces; a mode without a record or a
// shape gives zero forces.
void ModeRow(const DynSource& in, int m, int i, DynModes* modes) {
    double A = 1.0;
    double u[12] = {};
    bool have = m <= 0;
    CModeRes res(m, 0);
    double values[CModeRes::kValueCount] = {};
    CMemResBase* store = in.store;
    if (m > 0 && store && store->LoadcaseModeResInBase(0, BASE_GET, in.structureNo, in.loadcaseNo, in.modelNo, &res)) {
        A = res.GetDisplaceAmplitude();
        res.GetModeRes(values);
        double phi1[6], phi2[6];
        const bool s1 = in.shapes->GetAt(m, in.ends[0], phi1);
        const bool s2 = in.shapes->GetAt(m, in.ends[1], phi2);
        for (int k = 0; k < 6; ++k) {
            u[k] = A * phi1[k];
            u[6 + k] = A * phi2[k];
        }
        have = s1 || s2;
    }
    // The frequency and damping of the row; the damping as a fraction of critical damping.
    if (in.dyn->GetType() == 1) {
        modes->freq[i] = values[3];
        modes->damp[i] = values[2];
    } else {
        modes->freq[i] = values[0];
        modes->damp[i] = in.dyn->GetDampingRatio();
    }
    modes->S[i] = {0, 0, 0, 0, 0, 0};
    if (!have || m <= 0) return;
    double P[6];
    in.e->CalcEndForces(in.structure, in.anType, in.lc, 0, u, P);
    const double x = in.x;
    modes->S[i] = {-P[0], -P[1], -P[2], -P[3] + x * P[2], -P[4], -P[5] - x * P[0]};
}

// Steps 2 and 3: RMS, the mode correlation, CQC and the force correlation.
DynCombination CombineModes(const DynModes& modes) {
    const int n = modes.n;
    const auto& S = modes.S;
    DynCombination k;
    for (int c = 0; c < 6; ++c) {
        for (int i = 0; i < n; ++i) k.R[c] += S[i][c] * S[i][c];
        k.R[c] = std::sqrt(k.R[c]);
    }
    std::vector<double>& rho = k.rho;
    rho.assign(static_cast<size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            rho[i * n + j] = rho[j * n + i] =
                CFrame::ModeCorrelation(modes.freq[i], modes.freq[j], modes.damp[i], modes.damp[j]);
    auto combined = [&](int c, int d) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) sum += rho[i * n + j] * S[i][c] * S[j][d];
        return sum;
    };
    for (int c = 0; c < 6; ++c) {
        const double q = combined(c, c);
        k.Q[c] = q > 0.0 ? std::sqrt(q) : 0.0;
    }
    for (int c = 0; c < 6; ++c)
        for (int d = 0; d < 6; ++d) {
            const double qq = k.Q[c] * k.Q[d];
            k.C[c][d] = c == d ? 1.0 : (std::fabs(qq) > kCorrelationFloor ? combined(c, d) / qq : 0.0);
        }
    return k;
}

// The report's tables: the modes' rows, the mode correlation, RMS and CQC, the force correlation.
void AppendDynTables(const DynModes& modes, const DynCombination& k, std::string* text) {
    const int n = modes.n;
    const auto& S = modes.S;
    std::string& out = *text;
    out += "\r\nMode frequencies, damping and forces:  \r\n  \r\n";
    out += " Mode   Freq   Damp          PL          PM          PN          ML          MM          MN\r\n";
    for (int i = 0; i < n; ++i)
        vx::AppendFormat(out, "%5d%7.3f%7.3f%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f \r\n", i + 1, modes.freq[i],
                         modes.damp[i], S[i][0], S[i][1], S[i][2], S[i][3], S[i][4], S[i][5]);
    out += "\r\nMode correlation:  \r\n  \r\n  Modes";
    for (int i = 0; i < n; ++i) vx::AppendFormat(out, "%7d", i + 1);
    out += "\r\n";
    for (int i = 0; i < n; ++i) {
        vx::AppendFormat(out, "%7d", i + 1);
        for (int j = 0; j < n; ++j) vx::AppendFormat(out, "%7.3f", k.rho[i * n + j]);
        out += "\r\n";
    }
    const double* R = k.R;
    const double* Q = k.Q;
    out += "\r\nRMS and CQC-forces:  \r\n  \r\n";
    out += " Type          PL          PM          PN          ML          MM          MN\r\n";
    vx::AppendFormat(out, "  RMS%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f \r\n", R[0], R[1], R[2], R[3], R[4], R[5]);
    vx::AppendFormat(out, "  CQC%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f \r\n", Q[0], Q[1], Q[2], Q[3], Q[4], Q[5]);
    out += "\r\nForce correlation:  \r\n  \r\n";
    out += "Forces     PL     PM     PN     ML     MM     MN\r\n\r\n";
    static const char* const kHeads[6] = {"    PL", "    PM", "    PN", "    ML", "    MM", "    MN"};
    for (int c = 0; c < 6; ++c) {
        out += kHeads[c];
        for (int d = 0; d < 6; ++d) vx::AppendFormat(out, "%7.3f", k.C[c][d]);
        out += "\r\n";
    }
}

// Stresses at the first, middle and last stress point of every line element: the shear vector
// carries the forces PL, PN and MM, the normal vector PM, ML and MN.
void AppendStressPoints(const CKeySection* ks, const DynCombination& k, std::string* text) {
    if (!ks) return;
    for (const auto& le : *ks->GetLineElemList()) {
        if (!le) continue;
        const auto& points = *le->GetStressPointList();
        if (points.empty()) continue;
        const size_t picks[3] = {0, points.size() / 2, points.size() - 1};
        for (size_t p : picks) {
            if (!points[p]) continue;
            double normal[6] = {}, shear[6] = {};
            points[p]->GetStressVectors(normal, shear);
            double s[6];
            for (int c = 0; c < 6; ++c) s[c] = std::fabs((c % 2 == 0 ? shear[c] : normal[c]) * k.R[c]);
            double total = 0.0, sum = 0.0;
            for (int c = 0; c < 6; ++c) {
                sum += s[c];
                for (int d = 0; d < 6; ++d) total += k.C[c][d] * s[c] * s[d];
            }
            vx::AppendFormat(*text, "%6.0f%6.0f%6.0f%6.0f%6.0f%6.0f%6.0f%6.0f\r\n", s[0], s[1], s[2], s[3], s[4], s[5],
                             total > 0.0 ? std::sqrt(total) : 0.0, sum);
        }
    }
}

}  // namespace

int CFrame::CalcDynSectionForces(int loadcaseNo, int elementNo, int sectionIndex, std::string* text) {
    if (m_Loadcases.empty() || m_Elements.empty()) return 0;
    CLoadcase* lc = nullptr;
    for (const auto& l : m_Loadcases)
        if (l && l->GetLoadcaseNo() == loadcaseNo) lc = l.get();
    CElement* e = GetElementPtr(elementNo);
    const CDynLoad* dyn = lc ? lc->GetDynLoadPtr() : nullptr;
    if (!dyn || !e || e->GetSectionListPtr()->empty()) return 0;
    const auto& sections = *e->GetSectionListPtr();
    if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size()) || !sections[sectionIndex]) return 0;
    if (e->Update(m_Structure, m_AnType, 0) == 0) return 0;
    const double xl = sections[sectionIndex]->GetXoverL();
    const double x = xl * e->GetLength();

    const int first = dyn->GetFirstMode(), last = dyn->GetLastMode();
    const int n = last - first + 1;
    if (n < 1) return 0;
    DynModes modes;
    modes.n = n;
    modes.freq.assign(n, 0.0);
    modes.damp.assign(n, 0.0);
    modes.S.resize(n);
    const int node1 = e->GetNodeNo1(), node2 = e->GetNodeNo2();
    ModeShapeCache shapes(m_MemResBase, std::vector<int>{node1, node2}, m_StructureNo, m_ModelNo);
    const std::array<size_t, 2> ends{shapes.Place(node1), shapes.Place(node2)};
    const DynSource source{m_MemResBase, m_Structure, m_StructureNo, m_ModelNo, m_AnType, loadcaseNo, lc, dyn, e, x,
                           &shapes,      ends};
    for (int i = 0; i < n; ++i) ModeRow(source, first + i, i, &modes);
    const DynCombination k = CombineModes(modes);

    std::string out = "\r\n";
    out += "Mode and force correlation \r\n--------------------------- \r\n  \r\n";
    vx::AppendFormat(out, "Element no   =%5d \r\n", elementNo);
    vx::AppendFormat(out, "Section x/L  =%5.3f \r\n", xl);
    vx::AppendFormat(out, "Load case no =%5d \r\n", loadcaseNo);
    AppendDynTables(modes, k, &out);
    AppendStressPoints(e->GetSectionPtr(), k, &out);
    *text += out;
    return 1;
}

ModeShapeCache::ModeShapeCache(CMemResBase* store, const CNodeList& nodes, int structureNo, int modelNo)
    : m_Store(store), m_StructureNo(structureNo), m_ModelNo(modelNo) {
    for (const auto& n : nodes)
        if (n) AddNode(n->GetNo());
}

ModeShapeCache::ModeShapeCache(CMemResBase* store, const std::vector<int>& nodeNos, int structureNo, int modelNo)
    : m_Store(store), m_StructureNo(structureNo), m_ModelNo(modelNo) {
    for (int no : nodeNos) AddNode(no);
}

void ModeShapeCache::AddNode(int no) {
    if (m_Position.emplace(no, m_NodeNos.size()).second) m_NodeNos.push_back(no);
}

bool ModeShapeCache::Fetch(int mode, int node, double phi[6]) const {
    CDisplace d;
    const bool found = m_Store->EigenModeDisplInBase(0, BASE_GET, m_StructureNo, m_ModelNo, mode, node, &d) != 0;
    for (int k = 0; k < 6; ++k) phi[k] = d.GetDisp(k);
    return found;
}

const ModeShapeCache::Mode* ModeShapeCache::Read(int mode) {
    if (mode < 1) return nullptr;
    if (static_cast<size_t>(mode) >= m_Modes.size()) m_Modes.resize(static_cast<size_t>(mode) + 1);
    Mode& m = m_Modes[static_cast<size_t>(mode)];
    if (!m.read) {
        m.values.resize(6 * m_NodeNos.size());
        m_Store->ReadModeShape(CMemResBase::kEigenModes, m_ModelNo, mode, m_NodeNos, m.values.data(), &m.found);
        m.read = true;
    }
    return &m;
}

size_t ModeShapeCache::Place(int node) const {
    const auto at = m_Position.find(node);
    return at == m_Position.end() ? kNoPlace : at->second;
}

bool ModeShapeCache::GetAt(int mode, size_t place, double phi[6]) {
    const Mode* m = place < m_NodeNos.size() ? Read(mode) : nullptr;
    if (!m) {
        std::fill_n(phi, 6, 0.0);
        return false;
    }
    std::copy_n(&m->values[6 * place], 6, phi);
    return m->found[place] != 0;
}

bool ModeShapeCache::Get(int mode, int node, double phi[6]) {
    const size_t place = Place(node);
    // A node outside the list is rare enough to be read from the store each time.
    if (place == kNoPlace || mode < 1) return Fetch(mode, node, phi);
    return GetAt(mode, place, phi);
}

const std::vector<std::array<size_t, 2>>& ModeShapeCache::EndPlaces(const CElementList& elements) {
    if (!m_HaveEndPlaces) {
        m_EndPlaces.reserve(elements.size());
        for (const auto& e : elements)
            m_EndPlaces.push_back(e ? std::array<size_t, 2>{Place(e->GetNodeNo1()), Place(e->GetNodeNo2())}
                                    : std::array<size_t, 2>{kNoPlace, kNoPlace});
        m_HaveEndPlaces = true;
    }
    return m_EndPlaces;
}

ModeNodeResults::ModeNodeResults(CMemResBase* store, const CNodeList& nodes, int structureNo, int lcNo)
    : m_Store(store), m_Nodes(nodes), m_StructureNo(structureNo), m_LcNo(lcNo), m_Sums(nodes.size()) {}

void ModeNodeResults::Add(ModeShapeCache* shapes, int mode, double dispScale, double accScale, bool combine) {
    size_t i = 0;
    for (const auto& n : m_Nodes) {
        Sums& s = m_Sums[i++];
        if (!n) continue;
        const int no = n->GetNo();
        double phi[6];
        if (!shapes->Get(mode, no, phi)) continue;
        double u[6], acc[6];
        for (int k = 0; k < 6; ++k) {
            u[k] = dispScale * phi[k];
            acc[k] = accScale * phi[k];
        }
        if (combine) {
            if (!s.read) {
                CDisplace held;
                CNodeAccel heldAcc;
                m_Store->NodeDisplaceInBase(0, BASE_GET, m_StructureNo, no, RES_CODE_LOADCASE, m_LcNo, &held);
                m_Store->NodeAccelInBase(0, BASE_GET, m_StructureNo, no, RES_CODE_LOADCASE, m_LcNo, &heldAcc);
                for (int k = 0; k < 6; ++k) {
                    s.u[k] = held.GetDisp(k);
                    s.acc[k] = heldAcc.GetDisp(k);
                }
            }
            for (int k = 0; k < 6; ++k) {
                u[k] = std::sqrt(u[k] * u[k] + s.u[k] * s.u[k]);
                acc[k] = std::sqrt(acc[k] * acc[k] + s.acc[k] * s.acc[k]);
            }
        }
        std::copy_n(u, 6, s.u);
        std::copy_n(acc, 6, s.acc);
        s.read = s.reached = true;
    }
}

void ModeNodeResults::Write() const {
    size_t i = 0;
    for (const auto& n : m_Nodes) {
        const Sums& s = m_Sums[i++];
        if (!n || !s.reached) continue;
        const int no = n->GetNo();
        CDisplace d;
        d.SetValues(no, RES_CODE_LOADCASE, m_LcNo, s.u);
        m_Store->NodeDisplaceInBase(0, BASE_WRITE, m_StructureNo, no, RES_CODE_LOADCASE, m_LcNo, &d);
        CNodeAccel na;
        na.SetAccValues(no, RES_CODE_LOADCASE, m_LcNo, s.acc);
        m_Store->NodeAccelInBase(0, BASE_WRITE, m_StructureNo, no, RES_CODE_LOADCASE, m_LcNo, &na);
    }
}

std::string CloseModesWarning(const char* analysis, int lcNo, std::vector<std::pair<int, double>> modes) {
    // Frequencies this close (a share of the lower) correlate: the root of the sum of squares no
    // longer holds for them.
    constexpr double kCloseShare = 0.1;
    constexpr size_t kMostPairs = 5;
    if (modes.size() < 2) return "";
    std::sort(modes.begin(), modes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::string pairs;
    size_t named = 0, more = 0;
    for (size_t i = 0; i + 1 < modes.size(); ++i) {
        const auto& [a, fa] = modes[i];
        const auto& [b, fb] = modes[i + 1];
        if (!(fa > 0.0) || !(fb - fa <= kCloseShare * fa)) continue;
        if (named == kMostPairs) {
            ++more;
            continue;
        }
        pairs += vx::Format("%smodes %i and %i (%.3f and %.3f Hz)", named++ ? ", " : "", a, b, fa, fb);
    }
    if (named == 0) return "";
    if (more > 0) pairs += vx::Format(" and %i more pairs", static_cast<int>(more));
    return vx::Format(
        "Warning! %s:\r\nLoad case %i combines modes whose frequencies lie within 10 %% of each other by the root "
        "of the sum of squares: %s. The sum takes them as independent; where they share a response (the "
        "mirror-image piers of a symmetric structure) it may be split between them at random. The correlated sum "
        "(CQC) of the frame program's List dynamic properties shows it at a design section.\r\n",
        analysis, lcNo, pairs.c_str());
}

std::string NotConvergedModeWarning(const char* analysis, int lcNo, int mode) {
    return vx::Format("Warning! %s:\r\nLoad case %i uses mode no. %i, which the eigenvalue analysis did not "
                      "converge: its frequency and shape are those of the last iteration.\r\n",
                      analysis, lcNo, mode);
}

void ResetDynamicLoadcase(CMemResBase* store, const CNodeList& nodes, const CElementList& elements, int structureNo,
                          int modelNo, int lcNo) {
    const double zero[6] = {};
    for (const auto& n : nodes) {
        if (!n) continue;
        CDisplace d;
        d.SetValues(n->GetNo(), RES_CODE_LOADCASE, lcNo, zero);
        store->NodeDisplaceInBase(0, BASE_WRITE, structureNo, n->GetNo(), RES_CODE_LOADCASE, lcNo, &d);
        CNodeAccel a;
        a.SetAccValues(n->GetNo(), RES_CODE_LOADCASE, lcNo, zero);
        store->NodeAccelInBase(0, BASE_WRITE, structureNo, n->GetNo(), RES_CODE_LOADCASE, lcNo, &a);
    }
    for (const auto& e : elements) {
        if (!e || e->GetNo() < 1) continue;
        for (const auto& ds : *e->GetSectionListPtr()) {
            if (!ds) continue;
            double forces[6] = {};
            int limitState = 0, longTerm = -1;
            store->SectionForceInBase(0, BASE_WRITE, structureNo, e->GetNo(), ds->GetXoverL(), RES_CODE_LOADCASE, lcNo,
                                      limitState, longTerm, forces);
        }
    }
    store->DeleteLoadcaseModeRes(modelNo, lcNo);
}
