// The frame's load-combination entries. They hand the work to a combination server over the
// frame's structure, so that the frame, the command language and the combination tracer share one
// implementation of every pass.
#include <algorithm>
#include <vector>

#include "analysis/CombServer.h"
#include "analysis/Frame.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Structure.h"

int CFrame::ProsessOrdCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second)
{
    CCombServer server(m_Structure, this);
    return server.ProsessOrdCombinations(statusWnd, second);
}

int CFrame::ProsessSortCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second)
{
    CCombServer server(m_Structure, this);
    return server.ProsessSortCombinations(statusWnd, second);
}

int CFrame::ProsessSortLineCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second)
{
    CCombServer server(m_Structure, this);
    return server.ProsessSortLineCombinations(statusWnd, second);
}

int CFrame::CalcOrdCombSectionForces() { return CCombServer(m_Structure, this).CalcOrdCombSectionForces(); }
int CFrame::CalcOrdCombDisplacements() { return CCombServer(m_Structure, this).CalcOrdCombDisplacements(); }
int CFrame::CalcOrdCombReactions() { return CCombServer(m_Structure, this).CalcOrdCombReactions(); }
int CFrame::CalcOrdCombSumAppLoads() { return CCombServer(m_Structure, this).CalcOrdCombSumAppLoads(); }
int CFrame::CalcOrdCombSumReactions() { return CCombServer(m_Structure, this).CalcOrdCombSumReactions(); }
int CFrame::CalcSortCombSectionForces() { return CCombServer(m_Structure, this).CalcSortCombSectionForces(); }
int CFrame::CalcSortCombLineSectionForces() { return CCombServer(m_Structure, this).CalcSortCombLineSectionForces(); }

int CFrame::MakeModelElementResults(vx::CStaticText*) {
    CMemResBase* store = m_MemResBase ? m_MemResBase : (m_Structure ? m_Structure->GetMemResBasePtr() : nullptr);
    for (auto& e : m_Elements) {
        if (!e || e->GetNo() < 1) continue;
        CModelElemRes res(e->GetNo());
        double a = 0.0, il = 0.0, im = 0.0, in = 0.0, young = 0.0, poisson = 0.0, axial = 0.0;
        if (e->CalcElementSectParam(m_Structure, &a, &il, &im, &in, &young, &poisson, &axial) == 0) return 0;
        res.SetElementProperties(a, il, im, in);
        res.SetYoungsModulus(young);
        res.SetAxialForce(axial);
        if (m_AnType == AN_EULER_BUCKLING || m_AnType == AN_LATERAL_BUCKLING) {
            res.SetBucklingLengths(e->GetBucklingLengthLdir(), e->GetBucklingLengthNdir());
            res.SetLateralBucklingLengths(e->GetLatBucklingLengthLdir(), e->GetLatBucklingLengthNdir());
        } else if (store) {
            CModelElemRes old(e->GetNo());
            if (store->ModelElemResInBase(0, BASE_GET, m_StructureNo, m_ModelNo, &old) == 1) {
                double l = 0.0, n = 0.0;
                old.GetBucklingLengths(&l, &n);
                res.SetBucklingLengths(l, n);
                old.GetLateralBucklingLengths(&l, &n);
                res.SetLateralBucklingLengths(l, n);
            }
        }
        if (store) store->ModelElemResInBase(0, BASE_WRITE, m_StructureNo, m_ModelNo, &res);
    }
    return 1;
}

// Whether a combination takes results from outside the frame: a record asks the frame, so the
// question is answered here, beside the frame's other combination entries.
int CLoadcomb::IsExternal(CFrame* frame) {
    std::vector<const CLoadcomb*> path;
    return IsExternal(frame, path);
}

int CLoadcomb::IsExternal(CFrame* frame, std::vector<const CLoadcomb*>& path) {
    // With nothing to combine, or nothing to look in, the results can only come from outside.
    if (m_External || m_LoadfactList.empty() || !frame) return 1;
    path.push_back(this);
    int result = 0;
    for (const auto& fact : m_LoadfactList) {
        if (!fact) continue;
        if (fact->GetCode() == 1) {
            CLoadcase* loadcase = frame->GetLoadcasePtr(fact->GetNo());
            if (loadcase && loadcase->GetExternal()) {
                result = 1;
                break;
            }
            continue;
        }
        CStructure* structure = frame->GetStructurePtr();
        CLoadcomb* nested = structure ? structure->GetLoadcombPtr(fact->GetNo()) : nullptr;
        // A combination that (indirectly) names itself adds nothing new; following it would not end.
        if (!nested || std::find(path.begin(), path.end(), nested) != path.end()) continue;
        if (nested->IsExternal(frame, path) == 1) {
            result = 1;
            break;
        }
    }
    path.pop_back();
    return result;
}
