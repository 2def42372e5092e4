// The frame's load-combination entries. They hand the work to a combination server over the
// frame's structure, so that the frame, the command language and the combination tracer share one
// implementation of every pass.
#include "analysis/CombServer.h"
#include "analysis/Frame.h"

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
