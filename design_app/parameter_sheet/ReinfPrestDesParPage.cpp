// The reinforcement and tendon design-parameter pages over the shared page steps. A new set starts
// from its class's default constructor and takes number, name, the crack values, the three
// coefficients and the three strain limits from the page; its bond value and maximum crack spacing
// keep their defaults.
#include "design_app/parameter_sheet/ReinfPrestDesParPage.h"

#include <array>
#include <cmath>
#include <tuple>

#include "design/DesPar.h"
#include "design_app/parameter_sheet/DesParControls.h"
#include "design_app/parameter_sheet/ParList.h"
#include "model/Structure.h"

namespace vx::design {

namespace {

using P = CSteelLawDesParPage;

// Columns of a crack row: label, symbol, edit, unit.
constexpr int kLx = 22, kLcx = 120, kSx = 144, kScx = 24, kEx = 170, kEcx = 40, kUx = 214, kUcx = 20;

// The page's own controls before the coefficient and strain boxes.
constexpr std::array<DlgControl, 26> HeadControls(int coverId) {
    return {{
        {1520, CtlKind::Static, "ID", 0, {10, 4, 30, 8}, 0},
        {1522, CtlKind::Static, "Name", 0, {44, 4, 60, 8}, 0},
        {P::kIdList, CtlKind::ComboBox, "", 0, {7, 14, 180, 14}, CS_TABSTOP | CS_MONOSPACE},
        {P::kIdRemove, CtlKind::PushButton, "Remove", 0, {196, 14, 66, 14}, CS_TABSTOP},
        {1526, CtlKind::GroupBox, "Design parameters", 0, {7, 32, 255, 252}, 0},
        {1523, CtlKind::Static, "ID:", 0, {14, 46, 30, 8}, 0},
        {P::kIdNo, CtlKind::Edit, "", 0, {46, 44, 40, 12}, CS_TABSTOP},
        {P::kIdFirstFree, CtlKind::PushButton, "First free no.", 0, {92, 43, 66, 14}, CS_TABSTOP},
        {1009, CtlKind::Static, "Name:", 0, {14, 62, 30, 8}, 0},
        {P::kIdName, CtlKind::Edit, "", 0, {46, 60, 112, 12}, CS_TABSTOP},
        {1616, CtlKind::GroupBox, "Crack calculation", 0, {14, 76, 241, 92}, 0},
        {1615, CtlKind::Static, "Crack width limit (table 9):", 0, {kLx, 90, kLcx, 8}, 0},
        {1622, CtlKind::Static, "(Wd)", 0, {kSx, 90, kScx, 8}, 0},
        {P::kIdWd, CtlKind::Edit, "", 0, {kEx, 88, kEcx, 12}, CS_TABSTOP | CS_RIGHT},
        {1017, CtlKind::Static, "mm", 0, {kUx, 90, kUcx, 8}, 0},
        {1081, CtlKind::Static, "Minimum  cover  (table 12):", 0, {kLx, 104, kLcx, 8}, 0},
        {IDC_STATIC, CtlKind::Static, "c1:", 0, {kSx, 104, kScx, 8}, 0},
        {coverId, CtlKind::Edit, "", 0, {kEx, 102, kEcx, 12}, CS_TABSTOP | CS_RIGHT},
        {1018, CtlKind::Static, "mm", 0, {kUx, 104, kUcx, 8}, 0},
        {P::kIdAdjust,
         CtlKind::CheckBox,
         "Adjust calculated crack widths if cover larger than c1 (cl.15.2.4)",
         0,
         {kLx, 117, 228, 10},
         CS_TABSTOP},
        {1614, CtlKind::Static, "Crack coefficient:", 0, {kLx, 134, kLcx, 8}, 0},
        {1621, CtlKind::Static, "(kt)", 0, {kSx, 134, kScx, 8}, 0},
        {P::kIdKt, CtlKind::Edit, "", 0, {kEx, 132, kEcx, 12}, CS_TABSTOP | CS_RIGHT},
        {1613, CtlKind::Static, "Bond coefficient:", 0, {kLx, 150, kLcx, 8}, 0},
        {1620, CtlKind::Static, "(k1)", 0, {kSx, 150, kScx, 8}, 0},
        {P::kIdK1, CtlKind::Edit, "", 0, {kEx, 148, kEcx, 12}, CS_TABSTOP | CS_RIGHT},
    }};
}

// The coefficient and strain boxes under the crack box.
constexpr CoeffBlockLayout kCoeffLayout = {{172, 46, 186, 202, 184, 196},
                                           "Normal:",
                                           {220, 42, 232, 244},
                                           "Strain limits for design calculations",
                                           {1569, 1567, 1591}};

constexpr DlgControl kTailControls[] = {
    {P::kIdApply, CtlKind::PushButton, "Apply!", 0, {14, 266, 66, 14}, CS_TABSTOP},
    // Never shown: the class and sensitivity live in the page only.
    {P::kIdSlightly,
     CtlKind::RadioButton,
     "Slightly sensitive to corrosion",
     0,
     {86, 266, 40, 10},
     CS_GROUP | CS_HIDDEN | CS_DISABLED},
    {P::kIdSensitive, CtlKind::RadioButton, "Sensitive to corrosion", 0, {128, 266, 40, 10}, CS_HIDDEN | CS_DISABLED},
    {P::kIdClassMA, CtlKind::RadioButton, "MA:", 0, {170, 266, 26, 10}, CS_GROUP | CS_HIDDEN | CS_DISABLED},
    {P::kIdClassNA, CtlKind::RadioButton, "NA:", 0, {198, 266, 26, 10}, CS_HIDDEN | CS_DISABLED},
    {P::kIdClassLA, CtlKind::RadioButton, "LA:", 0, {226, 266, 26, 10}, CS_HIDDEN | CS_DISABLED},
};

constexpr std::array<DlgControl, 51> Controls(int coverId) {
    return JoinControls(HeadControls(coverId), CoeffBlockControls<P>(kCoeffLayout), kTailControls);
}

constexpr auto kReinfControls = Controls(CReinfDesParPage::kIdCover);
constexpr auto kPrestControls = Controls(CPrestDesParPage::kIdCover);
constexpr DlgTemplate kReinfTemplate = {CReinfDesParPage::kTemplateId, 269,      289,           nullptr,
                                        CReinfDesParPage::kCaptionId,  DS_CHILD, kReinfControls};
constexpr DlgTemplate kPrestTemplate = {CPrestDesParPage::kTemplateId, 269,      289,           nullptr,
                                        CPrestDesParPage::kCaptionId,  DS_CHILD, kPrestControls};

// The crack presets: Wd (mm), kt, c1 (mm) by class (rows MA, NA, LA) and sensitivity (slightly
// sensitive, sensitive).
struct CrackValues {
    double wd, kt, cover;
};
constexpr CrackValues kCrackPresets[3][2] = {
    {{0.3, 1.5, 40}, {0.2, 2.0, 50}},
    {{0.4, 1.0, 25}, {0.2, 1.5, 35}},
    {{1.0, 1.0, 15}, {0.4, 1.0, 25}},
};

// Recognising a class from crack values: the first row whose test holds. Row 3 takes Wd as a
// least value (the page's own bound); row 6 repeats row 2's values and so is never reached.
// Keep this order.
struct ClassRow {
    CrackValues values;
    bool wdAtLeast;
    int envClass, sensitivity;
};
constexpr ClassRow kClassRows[] = {
    {{0.3, 1.5, 40}, false, P::kMA, 0}, {{0.4, 1.0, 25}, false, P::kNA, 0}, {{1.0, 1.0, 15}, true, P::kLA, 0},
    {{0.2, 2.0, 50}, false, P::kMA, 1}, {{0.2, 1.5, 35}, false, P::kNA, 1}, {{0.4, 1.0, 25}, false, P::kLA, 1},
};

bool Is(double v, double target) { return std::fabs(v - target) <= kPresetTolerance; }

}  // namespace

std::pair<int, int> CSteelLawDesParPage::CrackClass(const Kind& kind, double wd, double kt, double cover) {
    for (const ClassRow& row : kClassRows) {
        const bool wdHolds = row.wdAtLeast ? wd >= kind.laSlightlyWd : Is(wd, row.values.wd);
        if (wdHolds && Is(kt, row.values.kt) && Is(cover, row.values.cover)) return {row.envClass, row.sensitivity};
    }
    return {kNoClass, kNoClass};
}

CSteelLawDesParPage::CSteelLawDesParPage(const DlgTemplate& tpl, const Kind& kind)
    : CParPage(tpl, 1),
      // The hidden bond coefficient starts at the class's default: the user cannot see or type it,
      // so a start of 0 would refuse every "Apply!" on an empty list without a visible reason.
      m_dK1(kind.prestressing ? CPrestDesPar().GetK1() : CReinfDesPar().GetK1()), m_nClass(kind.startClass),
      m_nSensitivity(kind.startClass), m_kind(kind) {
    m_halves[0].comboId = kIdList;
    m_halves[0].changeCode = kind.changeCode;
}

std::unique_ptr<IParList> CSteelLawDesParPage::MakeList(int) {
    if (m_kind.prestressing)
        return std::make_unique<ParList<CPrestDesPar>>(m_pStructure, m_pStructure->GetPrestDesParList(),
                                                       &CStructure::GetFirstFreePrestDesParNo);
    return std::make_unique<ParList<CReinfDesPar>>(m_pStructure, m_pStructure->GetReinfDesParList(),
                                                   &CStructure::GetFirstFreeReinfDesParNo);
}

bool CSteelLawDesParPage::OnInitDialog() {
    CParPage::OnInitDialog();
    for (int id : kBondRow)
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
    return true;
}

void CSteelLawDesParPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdK1, m_dK1);
    DDX_Text(dx, kIdKt, m_dKt);
    DDX_Text(dx, kIdGammaPLS, m_dGammaPLS);
    DDX_Text(dx, kIdGammaSLS, m_dGammaSLS);
    DDX_Text(dx, kIdGammaULS, m_dGammaULS);
    ExchangeName(dx, 0, kIdName, m_Name, m_kind.nameChars);
    DDX_Text(dx, kIdNo, m_nNo);
    DDX_Text(dx, kIdEpsPLS, m_dEpsPLS);
    DDX_Text(dx, kIdEpsSLS, m_dEpsSLS);
    DDX_Text(dx, kIdEpsULS, m_dEpsULS);
    DDX_Text(dx, kIdWd, m_dWd);
    DDX_Radio(dx, kIdNormal, m_nChoice);
    DDX_Radio(dx, kIdClassMA, m_nClass);
    DDX_Radio(dx, kIdSlightly, m_nSensitivity);
    DDX_Text(dx, m_kind.coverId, m_dCover);
    DDX_Check(dx, kIdAdjust, m_bAdjust);
}

void CSteelLawDesParPage::ShowParSet(int) {
    if (const auto* set = static_cast<const CSteelLawDesPar*>(m_halves[0].current)) {
        m_nNo = set->GetNo();
        m_Name = set->GetName();
        m_dK1 = set->GetK1();
        m_dKt = set->GetKt();
        m_dWd = set->GetWkMax();
        m_dCover = set->GetCover();
        m_bAdjust = set->GetScaleWk();
        m_dGammaULS = set->GetGammaULS();
        m_dGammaSLS = set->GetGammaSLS();
        m_dGammaPLS = set->GetGammaPLS();
        m_dEpsULS = set->GetEpslim(1) * 1000.0;
        m_dEpsPLS = set->GetEpslim(2) * 1000.0;
        m_dEpsSLS = set->GetEpslim(3) * 1000.0;
        m_nChoice = PresetChoice(kPresets, m_dGammaULS, m_dGammaPLS);
        std::tie(m_nClass, m_nSensitivity) = CrackClass(m_kind, m_dWd, m_dKt, m_dCover);
    }
    WriteControls();
}

void CSteelLawDesParPage::SetCoeffPreset(const double gamma[3], int choice) {
    m_dGammaULS = gamma[0];
    m_dGammaPLS = gamma[1];
    m_dGammaSLS = gamma[2];
    m_nChoice = choice;
    WriteControls();
}

void CSteelLawDesParPage::OnNormal() { SetCoeffPreset(kPresets.normal, 0); }
void CSteelLawDesParPage::OnReduced() { SetCoeffPreset(kPresets.reduced, 1); }

void CSteelLawDesParPage::SetCrackPreset(int envClass, int sensitivity) {
    const int row = envClass == kMA ? 0 : envClass == kNA ? 1 : 2;
    const int column = sensitivity == 0 ? 0 : 1;
    const CrackValues& v = kCrackPresets[row][column];
    m_dWd = v.wd;
    m_dKt = v.kt;
    m_dCover = v.cover;
}

void CSteelLawDesParPage::OnClass(int envClass) {
    SetCrackPreset(envClass, m_nSensitivity);
    m_nClass = envClass;
    WriteControls();
}

void CSteelLawDesParPage::OnSensitivity(int sensitivity) {
    SetCrackPreset(m_nClass, sensitivity);
    m_nSensitivity = sensitivity;
    WriteControls();
}

bool CSteelLawDesParPage::CheckParValues(int) {
    const bool read = UpdateData(true);
    const double values[] = {m_dGammaULS, m_dGammaPLS, m_dGammaSLS, m_dEpsULS, m_dEpsPLS,
                             m_dEpsSLS,   m_dWd,       m_dKt,       m_dK1,     m_dCover};
    bool positive = m_nNo > 0;
    for (double v : values)
        if (!(v > 0.0)) positive = false;
    if (!positive) return RefuseValues();
    return read;
}

std::unique_ptr<CParSetBase> CSteelLawDesParPage::CreateParSet(int) {
    std::unique_ptr<CSteelLawDesPar> set;
    if (m_kind.prestressing)
        set = std::make_unique<CPrestDesPar>();
    else
        set = std::make_unique<CReinfDesPar>();
    set->SetNo(m_nNo);
    set->SetName(m_Name);
    set->SetK1(m_dK1);
    set->SetKt(m_dKt);
    set->SetWkMax(m_dWd);
    set->SetCover(m_dCover);
    set->SetScaleWk(m_bAdjust);
    set->SetGammaULS(m_dGammaULS);
    set->SetGammaSLS(m_dGammaSLS);
    set->SetGammaPLS(m_dGammaPLS);
    set->SetEpslim(1, m_dEpsULS / 1000.0);
    set->SetEpslim(2, m_dEpsPLS / 1000.0);
    set->SetEpslim(3, m_dEpsSLS / 1000.0);
    return set;
}

bool CSteelLawDesParPage::OnCommand(int id, unsigned code) {
    struct Button {
        int id;
        void (CSteelLawDesParPage::*step)();
    };
    static constexpr Button kButtons[] = {
        {kIdNormal, &CSteelLawDesParPage::OnNormal},       {kIdReduced, &CSteelLawDesParPage::OnReduced},
        {kIdClassMA, &CSteelLawDesParPage::OnClassMA},     {kIdClassNA, &CSteelLawDesParPage::OnClassNA},
        {kIdClassLA, &CSteelLawDesParPage::OnClassLA},     {kIdSlightly, &CSteelLawDesParPage::OnSlightlySensitive},
        {kIdSensitive, &CSteelLawDesParPage::OnSensitive},
    };
    for (const Button& b : kButtons)
        if (b.id == id) {
            if (code == BN_CLICKED) (this->*b.step)();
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

const DlgTemplate& CReinfDesParPage::Template() { return kReinfTemplate; }
CReinfDesParPage::CReinfDesParPage() : CSteelLawDesParPage(kReinfTemplate, kKind) {}

const DlgTemplate& CPrestDesParPage::Template() { return kPrestTemplate; }
CPrestDesParPage::CPrestDesParPage() : CSteelLawDesParPage(kPrestTemplate, kKind) {}

}  // namespace vx::design
