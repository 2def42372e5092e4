// The result record a design makes for one force on a work section: one record per design object
// of the section, numbered like it and in its order, each with the identity of the force.
#include <algorithm>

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

// The records of `list` in the order of `objects`: an object's own record where the list holds one
// of its number, else a new one made by `make`; records of numbers no object has are dropped with
// `dropGone`, else kept after the others.
template <class R, class Objects, class RecordNo, class Make>
void Fit(std::vector<std::unique_ptr<R>>& list, const Objects& objects, RecordNo recordNo, Make make, bool dropGone) {
    std::vector<std::unique_ptr<R>> fitted;
    for (const auto& object : objects) {
        if (!object) continue;
        const int no = object->GetNo();
        auto held = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r && recordNo(*r) == no; });
        if (held != list.end()) {
            fitted.push_back(std::move(*held));
            list.erase(held);
        } else {
            make(fitted, *object);
        }
    }
    if (!dropGone)
        for (auto& gone : list)
            if (gone) fitted.push_back(std::move(gone));
    list = std::move(fitted);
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

void CSectionRes::FitTo(CWorkSection& section, bool dropGone) {
    Fit(
        m_ReinfGroupResList, *section.GetReinfGroupList(), [](const CReinfGroupRes& r) { return r.GetReinfGroupNo(); },
        [this](auto& list, const CReinfGroup& g) { AddRecord(list, g.GetNo(), *this)->SetReinfTypeNo(g.GetReinfTypeNo()); },
        dropGone);
    Fit(
        m_PrestGroupResList, *section.GetPrestGroupList(), [](const CPrestGroupRes& r) { return r.GetPrestGroupNo(); },
        [this](auto& list, const CPrestGroup& g) { AddRecord(list, g.GetNo(), *this); }, dropGone);
    Fit(
        m_ShearReinfResList, *section.GetShearReinfList(), [](const CShearReinfRes& r) { return r.GetShearReinfNo(); },
        [this](auto& list, const CShearReinf& s) {
            AddRecord(list, s.GetNo(), *this)->SetShearReinfTypeNo(s.GetShearReinfTypeNo());
        },
        dropGone);
    Fit(
        m_SubAreaResList, *section.GetSubAreaList(), [](const CSubAreaRes& r) { return r.GetSubAreaNo(); },
        [this](auto& list, const CSubArea& a) { AddRecord(list, a.GetNo(), *this); }, dropGone);
    Fit(
        m_ShearAreaResList, *section.GetShearAreaList(), [](const CShearAreaRes& r) { return r.GetShearAreaNo(); },
        [this](auto& list, const CShearArea& a) { AddRecord(list, a.GetNo(), *this)->SetShearDir(a.GetDir()); },
        dropGone);
    Fit(
        m_TorsionAreaResList, *section.GetTorsionAreaList(),
        [](const CTorsionAreaRes& r) { return r.GetTorsionAreaNo(); },
        [this](auto& list, const CTorsionArea& a) { AddRecord(list, a.GetNo(), *this); }, dropGone);
}
