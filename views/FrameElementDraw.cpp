// The frame's side of the element drawing: the section colour codes, the element pass, the face
// list of the shaded view, and the section-force extremes the diagrams are scaled by.
//
// The face list is kept by mean depth (far to near), so that painting it in order lets nearer
// faces cover farther ones. Filing a face costs a search in the ordered list, not a walk of it:
// the grillage of a bridge deck has some ten thousand faces.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "analysis/Frame.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/DesignSection.h"
#include "model/Force.h"
#include "model/FrameDrawAtt.h"
#include "model/SecForInfo.h"
#include "model/Structure.h"
#include "views/ExtremeRecords.h"

namespace {

// Envelope entries of a design section: componentwise minima and maxima of its forces.
constexpr int kEnvelopeMin = -10;
constexpr int kEnvelopeMax = -20;
// Two faces over sections whose mean depths differ by less than this lie on each other.
constexpr double kSameDepth = 1e-5;

}  // namespace

double CFrame::SetKeySectColorCode() {
    CRefLine* line = m_Structure ? m_Structure->GetRefLinePtr(0) : nullptr;
    if (!line || !line->GetKeySectionList()) return 1.0;
    std::unordered_set<int> used;
    for (const auto& e : m_Elements)
        if (e) used.insert(e->GetSectionNo());
    for (const auto& ks : *line->GetKeySectionList())
        if (ks) ks->SetColorCode(0);
    int count = 0;
    double largest = 0.0;
    for (const auto& ks : *line->GetKeySectionList()) {
        if (!ks || !used.count(static_cast<int>(std::trunc(ks->GetStationNo())))) continue;
        ++count;
        ks->SetColorCode(count % 10 == 0 ? 10 : count % 10);
        largest = std::max(largest, ks->GetOuterSectionArea());
    }
    return largest;
}

void CFrame::DrawElements(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!dc || m_Elements.empty()) return;
    const double largest = SetKeySectColorCode();
    // The extremes do not change while the elements draw: found once, not once per element.
    m_SecForExtremes.clear();
    for (int c = 0; c < 6; ++c) m_SecForExtremes.push_back(GetAbsExtremeSecForVal(c));
    for (const auto& e : m_Elements)
        if (e && e->GetVisible()) e->DrawMe(dc, att, this, largest);
    m_SecForExtremes.clear();
}

void CFrame::CalcSurfaces(CFrameDrawAtt* att) {
    EmptySurfaceList();
    if (!att || !att->GetShowGeomSect() || !att->GetShowSurfaces()) return;
    const int style = att->GetStyle();
    if (style == 1 || style == 10 || style == 21) return;
    for (const auto& e : m_Elements)
        if (e && e->GetNo() > 0 && e->GetVisible() == 1) e->CalcSurfaces(this, att);
}

void CFrame::AddSurface(std::unique_ptr<CSurface> surface) {
    if (!surface) return;
    const double z = surface->GetZcog();
    if (surface->GetType() > 0) {
        // The nearest-to-the-tail face over a section at (almost) the same depth lies on this one.
        auto lo = m_Surfaces.lower_bound(z - 2.0 * kSameDepth);
        auto hi = m_Surfaces.upper_bound(z + 2.0 * kSameDepth);
        // Walked from the tail end so that a flat deck, whose faces share one depth, finds its
        // partner in one step instead of walking every face of that depth.
        CSurface* partner = nullptr;
        for (auto it = hi; it != lo && !partner;) {
            --it;
            if (it->second && it->second->GetType() > 0 && std::fabs(it->first - z) < kSameDepth)
                partner = it->second.get();
        }
        if (partner) {
            partner->SetHidden(1);
            surface->SetHidden(1);
        }
    }
    // In front of faces of the same depth: it is painted before them.
    m_Surfaces.emplace_hint(m_Surfaces.lower_bound(z), z, std::move(surface));
}

int CFrame::GetSectForces(int elemNo, int sectIndex, int code, double* forces) const {
    const CElement* e = GetElementPtr(elemNo);
    const CDesignSection* ds = e ? e->GetDesignSection(sectIndex) : nullptr;
    return ds ? ds->GetSectForces(code, forces) : 0;
}

void CFrame::SetMaxMinSecForInEachSection() {
    for (const auto& e : m_Elements) {
        if (!e) continue;
        for (const auto& ds : *e->GetSectionListPtr()) {
            if (!ds) continue;
            double lo[6], hi[6];
            const auto forces = [](const std::unique_ptr<CForce>& force, double* f) {
                if (force) force->GetForces(f);
                return force != nullptr;
            };
            if (!vx::view::EnvelopeOf(*ds->GetForceList(), forces, lo, hi)) continue;
            ds->AddSectForces(kEnvelopeMin, lo);
            ds->AddSectForces(kEnvelopeMax, hi);
        }
    }
}

double CFrame::GetAbsExtremeSecForVal(int component) const {
    if (component < 0 || component > 5) return -1.0;
    if (m_SecForExtremes.size() == 6) return m_SecForExtremes[static_cast<size_t>(component)];
    const auto* list = m_Att->GetSecForInfoList();
    if (list->empty() || !list->back()) return -1.0;
    // The summary of all plotted results is the tail record.
    const CSecForInfo& summary = *list->back();
    int maxPos[6][3], minPos[6][3];
    summary.GetMax(maxPos);
    summary.GetMin(minPos);
    double atMax[6], atMin[6];
    const int* p = maxPos[component];
    const int* q = minPos[component];
    if (!GetSectForces(p[0], p[1], p[2], atMax) || !GetSectForces(q[0], q[1], q[2], atMin)) return -1.0;
    const double a = std::fabs(atMax[component]), b = std::fabs(atMin[component]);
    return a > b ? a : b;
}

CFrameDrawAtt::SecForInfoList* CFrame::GetSecForInfoList() const { return m_Att->GetSecForInfoList(); }
