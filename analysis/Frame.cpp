#include "analysis/Frame.h"

#include "analysis/MemResBase.h"
#include "model/Mass.h"
#include "views/FrameDrawAtt.h"

CFrame::CFrame(CStructure* structure, CFrameDrawAtt* att)
    : m_Structure(structure), m_Att(att ? std::make_unique<CFrameDrawAtt>(*att) : std::make_unique<CFrameDrawAtt>())
{
}

CFrame::~CFrame()
{
    // Elements, nodes and load cases in this order, each list from its tail; then the attributes.
    while (!m_Elements.empty()) m_Elements.pop_back();
    while (!m_Nodes.empty()) m_Nodes.pop_back();
    while (!m_Loadcases.empty()) m_Loadcases.pop_back();
    m_Att.reset();
}

void CFrame::SetModelNo(int no)
{
    m_ModelNo = no;
    m_Att->SetModelNo(no);
}

CNode* CFrame::GetNodePtr(int no) const
{
    for (const auto& n : m_Nodes)
        if (n && n->GetNo() == no) return n.get();
    return nullptr;
}

CElement* CFrame::GetElementPtr(int no) const
{
    for (const auto& e : m_Elements)
        if (e && e->GetNo() == no) return e.get();
    return nullptr;
}

CLoadcase* CFrame::GetLoadcasePtr(int no) const
{
    for (const auto& lc : m_Loadcases)
        if (lc && lc->GetLoadcaseNo() == no) return lc.get();
    return nullptr;
}

void CFrame::UpdatePointers(int)
{
    for (const auto& e : m_Elements) {
        if (!e || e->GetNo() <= 0) continue;
        e->SetNodeNo1Ptr(GetNodePtr(e->GetNodeNo1()));
        e->SetNodeNo2Ptr(GetNodePtr(e->GetNodeNo2()));
        e->SetNodeNo3Ptr(GetNodePtr(e->GetNodeNo3()));
        e->CalcElementLength();
        for (const auto& m : *e->GetMassList())
            if (m) m->SetElemPtr(e.get());
    }
    for (const auto& lc : m_Loadcases) {
        if (!lc) continue;
        for (const auto& load : *lc->GetLoadList())
            if (load) load->SetElemPtr(GetElementPtr(load->GetElementNo()));
    }
}

void CFrame::SetFrameDrawAtt(CFrameDrawAtt* att)
{
    if (!att || att == m_Att.get()) return;
    m_Att.reset(att);
}

double CFrame::GetScaling() const { return m_Att->GetScaling(); }
void CFrame::SetScaling(double s) { m_Att->SetScaling(s); }
double CFrame::GetRatio() const { return m_Att->GetRatio(); }
void CFrame::SetRatio(double r) { m_Att->SetRatio(r); }
double CFrame::GetDrawExt() const { return m_Att->GetDrawExt(); }
void CFrame::SetDrawExt(double e) { m_Att->SetDrawExt(e); }
double CFrame::GetDisplPlotFac() const { return m_Att->GetDisplPlotFac(); }
double CFrame::GetMaxLoad(int loadType) const { return m_Att->GetMaxLoad(loadType); }
void CFrame::SetMaxLoad(int loadType, double value) { m_Att->SetMaxLoad(loadType, value); }
