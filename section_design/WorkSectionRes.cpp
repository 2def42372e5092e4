// CWorkSection: the force being designed and its result record. While a force is set, each design
// object of the section points at the record of its number and the design writes through it; the
// records stay the force's.
#include "design/DesignSetup.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"

void CWorkSection::SetForce(CForce* force, CForce* permForce) {
    m_Force = nullptr;
    m_PermForce = nullptr;
    if (!force) return;
    CSectionRes* result = force->GetSectionResPtr();
    // A result kept from an earlier design of the section may lack objects added since (a
    // prestress group, a stirrup): they get their records, so that a design writes through every
    // object of the section as it stands. Records of objects removed since are passed over here
    // (a design drops them as it starts, StartForce).
    if (!result)
        result = force->CreateSectionRes(this);
    else
        result->FitTo(*this, false);
    LoadSectionRes(result);
    m_Force = force;
    m_PermForce = permForce ? permForce : force;
    // The section is computed for this force from here on: its properties and turned copies
    // must be those of the section as it now stands.
    Update(0);
    ClearTempLists();
    MakeTempLists();
}

int CWorkSection::ResetResults() { return m_SectionRes ? m_SectionRes->ResetResults() : 6; }

void CWorkSection::LoadSectionRes(CSectionRes* result) {
    if (!result) return;
    m_SectionRes = result;
    for (const auto& r : *result->GetReinfGroupResList()) {
        CReinfGroup* group = r ? GetReinfGroupPtr(r->GetReinfGroupNo()) : nullptr;
        if (!group) continue;
        group->SetReinfTypeNo(r->GetReinfTypeNo());
        group->SetReinfGroupRes(r.get());
    }
    for (const auto& r : *result->GetPrestGroupResList()) {
        CPrestGroup* group = r ? GetPrestGroupPtr(r->GetPrestGroupNo()) : nullptr;
        if (group) group->SetPrestGroupRes(r.get());
    }
    for (const auto& r : *result->GetShearReinfResList()) {
        CShearReinf* stirrup = r ? GetShearReinfPtr(r->GetShearReinfNo()) : nullptr;
        if (!stirrup) continue;
        stirrup->SetShearReinfTypeNo(r->GetShearReinfTypeNo());
        stirrup->SetShearReinfRes(r.get());
    }
    for (const auto& r : *result->GetSubAreaResList()) {
        CSubArea* area = r ? GetSubAreaPtr(r->GetSubAreaNo()) : nullptr;
        if (area) area->SetSubAreaRes(r.get());
    }
    for (const auto& r : *result->GetShearAreaResList()) {
        CShearArea* area = r ? GetShearAreaPtr(r->GetShearAreaNo()) : nullptr;
        if (area) area->SetShearAreaRes(r.get());
    }
    for (const auto& r : *result->GetTorsionAreaResList()) {
        CTorsionArea* area = r ? GetTorsionAreaPtr(r->GetTorsionAreaNo()) : nullptr;
        if (area) area->SetTorsionAreaRes(r.get());
    }
}

void CWorkSection::SetResObjectsToNull() {
    m_SectionRes = nullptr;
    for (auto& g : m_ReinfGroupList)
        if (g) g->SetReinfGroupRes(nullptr);
    for (auto& g : m_PrestGroupList)
        if (g) g->SetPrestGroupRes(nullptr);
    for (auto& s : m_ShearReinfList)
        if (s) s->SetShearReinfRes(nullptr);
    for (auto& a : m_SubAreaList)
        if (a) a->SetSubAreaRes(nullptr);
    for (auto& a : m_ShearAreaList)
        if (a) a->SetShearAreaRes(nullptr);
    for (auto& a : m_TorsionAreaList)
        if (a) a->SetTorsionAreaRes(nullptr);
}

double CWorkSection::GetPhi() const { return m_SectionRes ? m_SectionRes->GetPhi() : 0.0; }
double CWorkSection::GetEps() const { return m_SectionRes ? m_SectionRes->GetEps() : 0.0; }
double CWorkSection::GetKappa() const { return m_SectionRes ? m_SectionRes->GetKappa() : 0.0; }
double CWorkSection::GetE1() const { return m_SectionRes ? m_SectionRes->GetE1() : 0.0; }
double CWorkSection::GetE2() const { return m_SectionRes ? m_SectionRes->GetE2() : 0.0; }
double CWorkSection::GetMx2() const { return m_SectionRes ? m_SectionRes->GetMx2() : 0.0; }
double CWorkSection::GetMy2() const { return m_SectionRes ? m_SectionRes->GetMy2() : 0.0; }
// Without a record the concrete stress is a neutral 1.0, so that a ratio against it stays finite.
double CWorkSection::GetFc() const { return m_SectionRes ? m_SectionRes->GetFc() : 1.0; }

double CWorkSection::GetEpsAt(double x, double y) const {
    if (!m_SectionRes) return 0.0;
    return m_SectionRes->GetEps() +
           m_SectionRes->GetKappa() * DistancePointToLine(x, y, GetCoG(1), GetCoG(2), m_SectionRes->GetPhi());
}

int CWorkSection::StepShearReinfToRequirements(const CDesignSetup* setup, int*)
{
    constexpr int kMet = 3, kNotMet = 4;
    if (setup && setup->GetLockShearTypes())
        return kMet;
    const int spacing = setup ? setup->GetShearSpacing() : 0;
    int result = kMet;
    for (auto& s : m_ShearReinfList)
        if (s && s->StepToRequirements(spacing) == kNotMet)
            result = kNotMet;
    return result;
}

int CWorkSection::CalcShearReinfUR()
{
    constexpr int kDone = 3, kFailed = 6;
    for (auto& s : m_ShearReinfList)
        if (s && s->CalcUR() == kFailed)
            return kFailed;
    return kDone;
}
