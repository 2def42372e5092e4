// The concrete design-parameter page over the shared page steps. A new set starts from the class's
// default constructor and takes number, name, the three coefficients and the three strain limits
// from the page; every other value (the acc and act factors) keeps its default.
#include "design_app/parameter_sheet/ConcrDesParPage.h"

#include <cmath>

#include "design/DesPar.h"
#include "design_app/parameter_sheet/DesParControls.h"
#include "design_app/parameter_sheet/ParList.h"
#include "model/Structure.h"

namespace vx::design {

namespace {

using P = CConcrDesParPage;

// These ten come first in the joined template, so the list, number and name precede the
// coefficient boxes in the tab order.
constexpr DlgControl kOwnControls[] = {
    {1520, CtlKind::Static, "ID", 0, {10, 4, 30, 8}, 0},
    {1522, CtlKind::Static, "Name", 0, {44, 4, 60, 8}, 0},
    {P::kIdList, CtlKind::ComboBox, "", 0, {7, 14, 180, 14}, CS_TABSTOP | CS_MONOSPACE},
    {P::kIdRemove, CtlKind::PushButton, "Remove", 0, {196, 14, 66, 14}, CS_TABSTOP},
    {1526, CtlKind::GroupBox, "Design parameters", 0, {7, 32, 255, 252}, 0},
    {1523, CtlKind::Static, "ID:", 0, {14, 48, 30, 8}, 0},
    {P::kIdNo, CtlKind::Edit, "", 0, {46, 46, 40, 12}, CS_TABSTOP},
    {P::kIdFirstFree, CtlKind::PushButton, "First free no.", 0, {92, 45, 66, 14}, CS_TABSTOP},
    {1009, CtlKind::Static, "Name:", 0, {14, 66, 30, 8}, 0},
    {P::kIdName, CtlKind::Edit, "", 0, {46, 64, 112, 12}, CS_TABSTOP},
};
// The coefficient and strain boxes under the set's number and name.
constexpr CoeffBlockLayout kCoeffLayout = {{86, 58, 106, 122, 100, 112},
                                           "Normal",
                                           {152, 50, 166, 178},
                                           "Strain limits for design calculations (positive values)",
                                           {1567, 1591, 1569}};
// "Apply!" sits in an array of its own only so that it can be joined after the coefficient and
// strain boxes; in kOwnControls it would come before them in the tab order.
constexpr DlgControl kApply[] = {{P::kIdApply, CtlKind::PushButton, "Apply!", 0, {14, 264, 66, 14}, CS_TABSTOP}};
// 10 own controls, 19 from the shared block and this one make 30, joined at compile time; the
// order of the arguments is the order in the template.
constexpr auto kControls = JoinControls(kOwnControls, CoeffBlockControls<P>(kCoeffLayout), kApply);
constexpr DlgTemplate kTemplate = {P::kTemplateId, 269, 289, nullptr, P::kCaptionId, DS_CHILD, kControls};

bool Near(double v, double target) { return std::fabs(v - target) <= kPresetTolerance; }

}  // namespace

// 0 means "not the reduced pair" rather than "equal to the normal preset". With the page's
// presets, 1.25 and 1.1 give 1, while 1.25 and 1.2 give 0 although they match neither preset.
int PresetChoice(const CoeffPresets& presets, double uls, double pls) {
    return Near(uls, presets.reduced[0]) && Near(pls, presets.reduced[1]) ? 1 : 0;
}

const DlgTemplate& CConcrDesParPage::Template() { return kTemplate; }

// The page has one half, index 0. The shared steps find the list box and the code for recorded
// changes through these two entries, so they must be set before the dialog is initialised.
CConcrDesParPage::CConcrDesParPage() : CParPage(kTemplate, 1) {
    m_halves[0].comboId = kIdList;
    m_halves[0].changeCode = 140;
}

// OnInitDialog calls this only with a structure present, so m_pStructure is used unchecked. The
// list pointer itself may be null; ParList then reports that no list exists.
std::unique_ptr<IParList> CConcrDesParPage::MakeList(int) {
    return std::make_unique<ParList<CConcrDesPar>>(m_pStructure, m_pStructure->GetConcrDesParList(),
                                                   &CStructure::GetFirstFreeConcrDesParNo);
}

void CConcrDesParPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdGammaPLS, m_dGammaPLS);
    DDX_Text(dx, kIdGammaSLS, m_dGammaSLS);
    DDX_Text(dx, kIdGammaULS, m_dGammaULS);
    ExchangeName(dx, 0, kIdName, m_Name, kNameChars);
    DDX_Text(dx, kIdNo, m_nNo);
    DDX_Text(dx, kIdEpsPLS, m_dEpsPLS);
    DDX_Text(dx, kIdEpsSLS, m_dEpsSLS);
    DDX_Text(dx, kIdEpsULS, m_dEpsULS);
    // The group starts at "Normal" and "Reduced" follows it in the template, which gives the
    // indices 0 and 1. The CS_GROUP style on the ULS edit ends the group, so moving controls there
    // would shift the meaning of m_nChoice.
    DDX_Radio(dx, kIdNormal, m_nChoice);
}

// Without a current set the fields keep what they held and are only written out again; as
// ClearParSet is empty on this page, removing the last set leaves its values on show.
void CConcrDesParPage::ShowParSet(int) {
    if (const auto* set = static_cast<const CConcrDesPar*>(m_halves[0].current)) {
        m_nNo = set->GetNo();
        m_Name = set->GetName();
        m_dGammaULS = set->GetGammaULS();
        m_dGammaSLS = set->GetGammaSLS();
        m_dGammaPLS = set->GetGammaPLS();
        // The strain index is 1 for ULS, 2 for PLS and 3 for SLS, and CreateParSet must use the
        // same order. A stored 0.0035 is shown as 3.5.
        m_dEpsULS = set->GetEpslim(1) * 1000.0;
        m_dEpsPLS = set->GetEpslim(2) * 1000.0;
        m_dEpsSLS = set->GetEpslim(3) * 1000.0;
        m_nChoice = PresetChoice(kPresets, m_dGammaULS, m_dGammaPLS);
    }
    WriteControls();
}

// The array is in the order ULS, PLS, SLS of CoeffPresets, which differs from the order of the
// members. "Reduced" thus writes 1.25, 1.1 and 1.0; the strain limits are not part of a preset.
void CConcrDesParPage::SetPreset(const double gamma[3], int choice) {
    m_dGammaULS = gamma[0];
    m_dGammaPLS = gamma[1];
    m_dGammaSLS = gamma[2];
    m_nChoice = choice;
    WriteControls();
}

void CConcrDesParPage::OnNormal() { SetPreset(kPresets.normal, 0); }
void CConcrDesParPage::OnReduced() { SetPreset(kPresets.reduced, 1); }

// The read comes first because the tests below look at the fields, not at the controls. Zero is
// refused like a negative value, and a failed read still refuses the page when the values left in
// the fields are all positive.
bool CConcrDesParPage::CheckParValues(int) {
    const bool read = UpdateData(true);
    const bool positive = m_nNo > 0 && m_dGammaULS > 0.0 && m_dGammaPLS > 0.0 && m_dGammaSLS > 0.0 && m_dEpsULS > 0.0 &&
                          m_dEpsPLS > 0.0 && m_dEpsSLS > 0.0;
    if (!positive) return RefuseValues();
    return read;
}

// Works from the fields alone, so CheckParValues must have read the controls before; OnApplyData
// keeps that order. The strains go back by the inverse of ShowParSet, 3.5 becoming 0.0035.
std::unique_ptr<CParSetBase> CConcrDesParPage::CreateParSet(int) {
    auto set = std::make_unique<CConcrDesPar>();
    set->SetNo(m_nNo);
    set->SetName(m_Name);
    set->SetGammaULS(m_dGammaULS);
    set->SetGammaSLS(m_dGammaSLS);
    set->SetGammaPLS(m_dGammaPLS);
    set->SetEpslim(1, m_dEpsULS / 1000.0);
    set->SetEpslim(2, m_dEpsPLS / 1000.0);
    set->SetEpslim(3, m_dEpsSLS / 1000.0);
    return set;
}

// A known id returns true even when the notification is not the one acted on, so the base class
// sees only ids that this page doesn't handle.
bool CConcrDesParPage::OnCommand(int id, unsigned code) {
    struct Button {
        int id;
        unsigned code;
        void (CConcrDesParPage::*step)();
    };
    static constexpr Button kButtons[] = {
        {kIdNormal, BN_CLICKED, &CConcrDesParPage::OnNormal},
        {kIdReduced, BN_CLICKED, &CConcrDesParPage::OnReduced},
    };
    for (const Button& b : kButtons)
        if (b.id == id) {
            if (code == b.code) (this->*b.step)();
            return true;
        }
    switch (id) {
    case kIdApply:
        if (code == BN_CLICKED) OnApplyData(0);
        return true;
    case kIdFirstFree:
        if (code == BN_CLICKED) OnFirstFreeNo(0);
        return true;
    case kIdList:
        if (code == CBN_SELCHANGE) OnSelchangeParList(0);
        return true;
    case kIdRemove:
        if (code == BN_CLICKED) OnRemove(0);
        return true;
    default: return CParPage::OnCommand(id, code);
    }
}

}  // namespace vx::design
