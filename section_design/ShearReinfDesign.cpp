// The stirrup in the shear design: its current type and what it gives (diameter, spacing, area
// per metre, weight, steel strengths), type stepping and utilisation.
//
// Types are the project's: a stirrup names them by number and finds them, each time it is asked,
// through the project of its section (a work section first, since a design copy is placed
// there; else the key section). A stirrup without a section has no types.
//
// Type stepping only moves forward through the stirrup's list: from the current type's position
// (before the first when the type is not listed) to the first type that carries the required
// area, and the spacing when asked; the last type tried stays when none does.
#include <cmath>
#include <memory>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/MathConst.h"

namespace {

// Kinds of shear-reinforcement type as the stirrup reads them.
enum TypeKind { kCountedBundles = 1, kBarsAtSpacing = 2, kRequiredArea = 3 };

// Steel density [kg/m³].
constexpr double kSteelDensity = 7850.0;

// Results of stepping and of the utilisation.
constexpr int kMet = 3;
constexpr int kNotMet = 4;

// Utilisation given when a requirement meets no stirrup area at all [%].
constexpr int kNoAreaUR = 9999;

// Required values below this count as none [mm²/m].
constexpr double kNoRequirement = 1e-5;

// Per cent truncated toward zero; a ratio beyond the int range gives the largest int.
int Percent(double ratio) {
    const double p = ratio * 100.0;
    return p >= 2147483647.0 ? 2147483647 : static_cast<int>(p);
}

}  // namespace

CStructure* CShearReinf::Project() const {
    if (m_WorkSection) return m_WorkSection->GetStructure();
    return m_KeySection ? m_KeySection->GetStructure() : nullptr;
}

CShearReinfType* CShearReinf::GetShearReinfTypePtr(int no) const {
    const CStructure* s = Project();
    if (!s || no < 1) return nullptr;
    return s->GetShearReinfTypePtr(no);
}

double CShearReinf::GetDiameter() const {
    const CShearReinfType* t = CurrentType();
    return t && t->GetType() != kCountedBundles ? t->GetDiameter() : 0.0;
}

double CShearReinf::GetSpacing() const {
    const CShearReinfType* t = CurrentType();
    return t && t->GetType() != kCountedBundles ? t->GetSpacing() : 0.0;
}

double CShearReinf::GetAs() const {
    const CShearReinfType* t = CurrentType();
    if (!t) return 0.0;
    if (t->GetType() == kBarsAtSpacing) {
        // A type without a spacing has no area per metre (not an infinite one).
        const double s = t->GetSpacing();
        if (!(s > 0.0)) return 0.0;
        const double r = t->GetDiameter() / 2.0;
        return vx::kPi * 1000.0 * r * r * t->GetBarsPrBundle() / s;
    }
    if (t->GetType() == kRequiredArea) return t->GetArea();
    return 0.0;
}

double CShearReinf::GetWeight() {
    const double r = GetDiameter() / 2000.0;  // m
    return GetLength() * kSteelDensity * vx::kPi * r * r;
}

double CShearReinf::GetFsk() const {
    const CStructure* s = m_WorkSection ? m_WorkSection->GetStructure() : nullptr;
    const CReinfMatPar* m = s ? s->GetReinfMatParPtr(m_ReinfMatParNo) : nullptr;
    return m ? m->GetFsk() : -1.0;
}

double CShearReinf::GetEsk() const {
    const CStructure* s = m_WorkSection ? m_WorkSection->GetStructure() : nullptr;
    const CReinfMatPar* m = s ? s->GetReinfMatParPtr(m_ReinfMatParNo) : nullptr;
    return m ? m->GetEsk() : -1.0;
}

// A missing set, or a factor that is not positive, gives no design value.
double CShearReinf::GetFsd(int limitState) const {
    const CStructure* s = m_WorkSection ? m_WorkSection->GetStructure() : nullptr;
    const CReinfDesPar* d = s ? s->GetReinfDesParPtr(m_ReinfDesParNo) : nullptr;
    const double fsk = GetFsk();
    if (!d || fsk < 0.0) return -1.0;
    const double gamma = d->GetGamma(limitState, 0);
    return gamma > 0.0 ? fsk / gamma : -1.0;
}

double CShearReinf::GetEsd(int limitState) const {
    const CStructure* s = m_WorkSection ? m_WorkSection->GetStructure() : nullptr;
    const CReinfDesPar* d = s ? s->GetReinfDesParPtr(m_ReinfDesParNo) : nullptr;
    const double esk = GetEsk();
    if (!d || esk < 0.0) return -1.0;
    const double gamma = d->GetGamma(limitState, 0);
    return gamma > 0.0 ? esk / gamma : -1.0;
}

// The change goes to the work section only: a key section's stirrup is not being designed.
void CShearReinf::ReportTypeChange() const {
    if (!m_WorkSection) return;
    auto id = std::make_unique<CId>();
    id->SetNo(4, m_No);
    id->SetCode(CID_SHEAR_REINF);
    id->SetAction(BASE_WRITE);
    m_WorkSection->AddChange(std::move(id));
}

void CShearReinf::SetSelTypeIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_TypeArray.size())) return;
    const int no = m_TypeArray[static_cast<size_t>(index)];
    if (no == m_ShearReinfTypeNo) return;
    ReportTypeChange();
    if (m_WorkSection) m_WorkSection->CalcReinfAndPrestArea(1);
    SetShearReinfTypeNo(no);
}

// The required area is the sum of the requirements that were computed (Asvy and Ast are -1
// when not); CCmax is in m, the spacing in mm.
bool CShearReinf::MeetsRequirement(int checkSpacing) const {
    double required = 0.0;
    for (double a : {GetAsvx(), GetAsvy(), GetAst()})
        if (a > 0.0) required += a;
    if (GetAs() < required) return false;
    if (!checkSpacing) return true;
    const double s = GetSpacing();
    return s > 0.0 && GetCCmax() * 1000.0 >= s;
}

int CShearReinf::StepToRequirements(int checkSpacing) {
    if (!m_Res) return kNotMet;
    if (m_TypeLock) return kMet;
    if (MeetsRequirement(checkSpacing)) return kMet;
    int index = GetTypeArrayIndex(GetShearReinfTypeNo());
    while (const CShearReinfType* t = GetNextTypeInArray(&index)) {
        SetShearReinfTypeNo(t->GetNo());
        ReportTypeChange();
        if (MeetsRequirement(checkSpacing)) return kMet;
    }
    return kNotMet;
}

int CShearReinf::CalcUR() {
    const double as = GetAs();
    const double s = GetSpacing();
    const double cc = GetCCmax() * 1000.0;
    auto ur = [as](double required) {
        if (as > 0.0) return Percent(required / as);
        return required > kNoRequirement ? kNoAreaUR : 0;
    };
    if (GetAsvx() > -1.0) SetURasvx(ur(GetAsvx()));
    if (GetAsvy() > -1.0) SetURasvy(ur(GetAsvy()));
    if (GetAst() > -1.0) SetURast(ur(GetAst()));
    if (cc > 0.0) SetURccmax(Percent(s / cc));
    return kMet;
}
