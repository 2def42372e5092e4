// The result record a design makes for one force on a work section: one record per design object
// of the section, numbered like it and in its order, each with the identity of the force.
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "model/Force.h"
#include "section_design/WorkSection.h"

namespace {

// A new record numbered like its design object, with the identity of the result.
template <class R> R* AddRecord(std::vector<std::unique_ptr<R>>& list, int no, const CSectionRes& owner) {
    auto record = std::make_unique<R>(no);
    record->SetElementNo(owner.GetElementNo());
    record->SetXoverL(owner.GetXoverL());
    record->SetCode(owner.GetCode());
    record->SetLcNo(owner.GetLcNo());
    list.push_back(std::move(record));
    return list.back().get();
}

}  // namespace

CSectionRes::CSectionRes(const CForce* force, CWorkSection* section) : m_URfc(0), m_URepsc(0) {
    if (force) {
        m_ElementNo = force->GetElementNo();
        m_XoverL = force->GetXoverL();
        m_Code = force->GetCode();
        m_LcNo = force->GetLoadCombNo();
    }
    if (!section) return;
    for (const auto& g : *section->GetReinfGroupList())
        if (g) AddRecord(m_ReinfGroupResList, g->GetNo(), *this)->SetReinfTypeNo(g->GetReinfTypeNo());
    for (const auto& g : *section->GetPrestGroupList())
        if (g) AddRecord(m_PrestGroupResList, g->GetNo(), *this);
    for (const auto& s : *section->GetShearReinfList())
        if (s) AddRecord(m_ShearReinfResList, s->GetNo(), *this)->SetShearReinfTypeNo(s->GetShearReinfTypeNo());
    for (const auto& a : *section->GetSubAreaList())
        if (a) AddRecord(m_SubAreaResList, a->GetNo(), *this);
    for (const auto& a : *section->GetShearAreaList())
        if (a) AddRecord(m_ShearAreaResList, a->GetNo(), *this)->SetShearDir(a->GetDir());
    for (const auto& a : *section->GetTorsionAreaList())
        if (a) AddRecord(m_TorsionAreaResList, a->GetNo(), *this);
}
