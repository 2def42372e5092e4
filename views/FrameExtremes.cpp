// The extremes that scale the frame view's diagrams and name the legend's values: the tables of
// load, mass and wind-factor extremes of a set of drawing attributes, the displacement summary,
// the design-result envelopes of each design section, the summary records over every loaded number
// and the single values an element's diagram is scaled by. The section-force envelopes and the
// section-force extreme are in views/FrameElementDraw.cpp.
//
// Summary records go at the tail of their list: callers empty the lists before they load anew
// (views/FrameResults.cpp), so that the tail is the summary of the current load.
#include <cmath>
#include <memory>

#include "analysis/Frame.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "model/DesignSection.h"
#include "model/FrameDrawAtt.h"
#include "model/Load.h"
#include "model/Mass.h"
#include "model/SecForInfo.h"
#include "views/ExtremeRecords.h"

namespace {

// Envelope entries of a design section: componentwise minima and maxima of its results.
constexpr int kEnvelopeMin = -10;
constexpr int kEnvelopeMax = -20;
// The load type whose value adds its third value when that makes it larger.
constexpr int kLoadTypeWithOffset = 8;
// GetAbsExtremeReinfVal kinds.
constexpr int kReinfTypeNo = 11;
constexpr int kReinfArea = 12;

}  // namespace

void CFrame::CalculateMaxLoads(CFrameDrawAtt* att) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    const auto* plotted = a->GetLoadsToPlotList();
    if (plotted->empty()) return;
    const double zeros[4] = {0.0, 0.0, 0.0, 0.0};
    a->SetMaxLoadTabl(zeros);
    for (const auto& entry : *plotted) {
        CLoadcase* lc = entry ? GetLoadcasePtr(entry->GetLoadcaseNo()) : nullptr;
        if (!lc) continue;
        for (const auto& load : *lc->GetLoadList()) {
            if (!load) continue;
            double v[4] = {};
            load->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            double value = std::fabs(v[0]);
            if (load->GetType() == kLoadTypeWithOffset && std::fabs(v[0]) < std::fabs(v[0] + v[2]))
                value = std::fabs(v[0] + v[2]);
            // Types outside the table read -1.0 and ignore the store.
            if (a->GetMaxLoad(load->GetType()) < value) a->SetMaxLoad(load->GetType(), value);
        }
    }
}

void CFrame::CalculateMaxMass(CFrameDrawAtt* att) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    const double zeros[4] = {0.0, 0.0, 0.0, 0.0};
    a->SetMaxMassTabl(zeros);
    for (const auto& e : m_Elements) {
        if (!e) continue;
        for (const auto& m : *e->GetMassList()) {
            if (!m) continue;
            double v1 = 0.0, v2 = 0.0;
            m->GetMassValues(&v1, &v2);
            if (a->GetMaxMass(m->GetType()) < std::fabs(v1)) a->SetMaxMass(m->GetType(), std::fabs(v1));
        }
    }
}

void CFrame::CalculateMaxWindFact(CFrameDrawAtt* att) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    const double zeros[10] = {};
    a->SetMaxWindFactTabl(zeros);
    for (const auto& e : m_Elements) {
        if (!e) continue;
        double w[2][5];
        e->GetWindArea(w);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 5; ++j) {
                const int key = 5 * i + j + 1;
                if (std::fabs(w[i][j]) > a->GetMaxWindFact(key)) a->SetMaxWindFact(key, std::fabs(w[i][j]));
            }
    }
}

void CFrame::AddDisplInfoListObject(int number, int nodeNo, double maxDispl) {
    m_Att->AddDisplInfoListObject(number, nodeNo, maxDispl);
}

void CFrame::EmptyAllDisplLists() {
    EmptyDisplInfoList();
    for (const auto& n : m_Nodes)
        if (n) n->EmptyDisplaceList();
}

int CFrame::SetMaxDisplacement() { return m_Att->SetMaxDisplacement(); }

int CFrame::SetMaxMinSecForForAllLC() { return m_Att->SetMaxMinSecForForAllLC(this); }

void CFrame::SetMaxMinDesResInEachSection() {
    for (const auto& e : m_Elements) {
        if (!e) continue;
        for (const auto& ds : *e->GetSectionListPtr()) {
            if (!ds) continue;
            double lo[6], hi[6];
            const CSectionRes* last = nullptr;
            const auto stresses = [&last](const COwnedRecord<CSectionRes>& res, double* v) {
                if (!res.Get()) return false;
                res.Get()->GetStress(v);
                last = res.Get();
                return true;
            };
            if (!vx::view::EnvelopeOf(*ds->GetSectionResList(), stresses, lo, hi)) continue;
            auto minima = std::make_unique<CSectionRes>(*last);
            minima->SetLoadCombNo(kEnvelopeMin);
            minima->SetStress(lo);
            auto maxima = std::make_unique<CSectionRes>(*last);
            maxima->SetLoadCombNo(kEnvelopeMax);
            maxima->SetStress(hi);
            ds->AddSectionResObject(std::move(minima));
            ds->AddSectionResObject(std::move(maxima));
        }
    }
}

int CFrame::SetMaxMinDesResForAllLC() {
    const vx::view::RunningExtremes ext =
        vx::view::SummaryOf(*m_Att->GetDesResInfoList(), [this](int elem, int index, int no, double* v) {
            return GetSectionRes(elem, index, no, v);
        });
    if (!ext.any) return 0;
    m_Att->AddDesResInfoListObject(ext.Record(true, false));
    return 1;
}

double CFrame::GetAbsExtremeDesResVal(int component) const {
    if (component < 0 || component > 5) return -1.0;
    const auto* list = m_Att->GetDesResInfoList();
    if (list->empty() || !list->back()) return -1.0;
    int maxPos[6][3], minPos[6][3];
    list->back()->GetMax(maxPos);
    list->back()->GetMin(minPos);
    double atMax[6], atMin[6];
    const int* p = maxPos[component];
    const int* q = minPos[component];
    if (!GetSectionRes(p[0], p[1], p[2], atMax) || !GetSectionRes(q[0], q[1], q[2], atMin)) return -1.0;
    const double a = std::fabs(atMax[component]), b = std::fabs(atMin[component]);
    return a > b ? a : b;
}

double CFrame::GetAbsExtremeReinfVal(int kind, int groupNo) const {
    double largest = 0.0;
    if (kind != kReinfTypeNo && kind != kReinfArea) return largest;
    for (const auto& e : m_Elements) {
        if (!e || e->GetNo() <= 0 || e->GetVisible() != 1) continue;
        const CKeySection* ks = GetKeySectionPtr(e->GetSectionNo());
        const CReinfGroup* group = ks ? ks->GetReinfGroupPtr(groupNo) : nullptr;
        if (!group) continue;
        double value = 0.0;
        if (kind == kReinfTypeNo) {
            value = group->GetReinfTypeNo();
        } else {
            const CReinfType* type = group->GetReinfTypePtr(group->GetReinfTypeNo());
            if (!type) continue;
            value = type->GetArea();
        }
        if (value > largest) largest = value;
    }
    return largest;
}
