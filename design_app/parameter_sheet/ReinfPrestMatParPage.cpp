// The steel material page: two halves over the shared page steps, reinforcement (upper) and
// tendons (lower). A new set keeps its class's class, curve and tensile strength; only number,
// name, strength, modulus and strain limit come from the page.
#include "design_app/parameter_sheet/ReinfPrestMatParPage.h"

#include <array>

#include "design/MatPar.h"
#include "design_app/parameter_sheet/ParList.h"
#include "model/Structure.h"

namespace vx::design {

namespace {

using P = CReinfPrestMatParPage;
// Column positions and widths for label, symbol, edit and unit, shared by both halves. Each column
// ends before the next begins: the label runs 18 to 158, the symbol 160 to 190, the edit 192 to
// 236 and the unit 238 to 258, just inside the parameter frame's right edge at 259. Widening one
// means moving those to its right.
constexpr int kLx = 18, kLcx = 140, kSx = 160, kScx = 30, kEx = 192, kEcx = 44, kUx = 238, kUcx = 20;

// Ids of one half's 24 controls. The two constants below fill it by position and every member is
// an int, so a swapped pair would still compile and put an id on the wrong control. Change the
// member order only together with both lists.
struct HalfIds {
    int group, idHead, nameHead, list, remove, paramGroup, noLabel, no, firstFree, nameLabel, name;
    int fskL, fskS, fsk, fskU, eskL, eskS, esk, eskU, epsL, epsS, eps, epsU, apply;
};
constexpr HalfIds kReinfIds = {1556, 1537, 1540, P::kIdReinfList, P::kIdReinfRemove, 1581, 1561, P::kIdReinfNo,
                               P::kIdReinfFirstFree, 1564, P::kIdReinfName, 1569, 1573, P::kIdReinfFsk, 1590, 1585,
                               1586, P::kIdReinfEsk, 1514, 1568, 1572, P::kIdReinfEps, 1567, P::kIdReinfApply};
constexpr HalfIds kPrestIds = {1559, 1557, 1558, P::kIdPrestList, P::kIdPrestRemove, 1582, 1533, P::kIdPrestNo,
                               P::kIdPrestFirstFree, 1012, P::kIdPrestName, 1570, 1574, P::kIdPrestFsk, 1515, 1571,
                               1575, P::kIdPrestEsk, 1516, 1588, 1589, P::kIdPrestEps, 1591, P::kIdPrestApply};

// One half's controls from its top `y`: 146 units high.
constexpr std::array<DlgControl, 24> HalfControls(const HalfIds& i, int y, const char* title, const char* fskText,
                                                  const char* fskSym, const char* eskSym, const char* epsSym) {
    // Every row is placed relative to `y`, so a half moves as one block: the list lies at y + 21,
    // which is 25 in the upper half and 173 in the lower.
    return {{
        {i.group, CtlKind::GroupBox, title, 0, {7, y, 255, 144}, 0},
        {i.idHead, CtlKind::Static, "ID", 0, {14, y + 11, 30, 8}, 0},
        {i.nameHead, CtlKind::Static, "Name", 0, {48, y + 11, 60, 8}, 0},
        {i.list, CtlKind::ComboBox, "", 0, {14, y + 21, 172, 14}, CS_TABSTOP | CS_MONOSPACE},
        {i.remove, CtlKind::PushButton, "Remove", 0, {192, y + 21, 62, 14}, CS_TABSTOP},
        {i.paramGroup, CtlKind::GroupBox, "Material parameters", 0, {10, y + 38, 249, 102}, 0},
        {i.noLabel, CtlKind::Static, "ID:", 0, {kLx, y + 52, 26, 8}, 0},
        {i.no, CtlKind::Edit, "", 0, {46, y + 50, 40, 12}, CS_TABSTOP},
        {i.firstFree, CtlKind::PushButton, "First free no.", 0, {92, y + 49, 62, 14}, CS_TABSTOP},
        {i.nameLabel, CtlKind::Static, "Name:", 0, {kLx, y + 68, 26, 8}, 0},
        {i.name, CtlKind::Edit, "", 0, {46, y + 66, 108, 12}, CS_TABSTOP},
        {i.fskL, CtlKind::Static, fskText, 0, {kLx, y + 84, kLcx, 8}, 0},
        {i.fskS, CtlKind::Static, fskSym, 0, {kSx, y + 84, kScx, 8}, 0},
        {i.fsk, CtlKind::Edit, "", 0, {kEx, y + 82, kEcx, 12}, CS_TABSTOP | CS_RIGHT},
        {i.fskU, CtlKind::Static, "MPa", 0, {kUx, y + 84, kUcx, 8}, 0},
        {i.eskL, CtlKind::Static, "Characteristic Young's modulus:", 0, {kLx, y + 100, kLcx, 8}, 0},
        {i.eskS, CtlKind::Static, eskSym, 0, {kSx, y + 100, kScx, 8}, 0},
        {i.esk, CtlKind::Edit, "", 0, {kEx, y + 98, kEcx, 12}, CS_TABSTOP | CS_RIGHT},
        {i.eskU, CtlKind::Static, "MPa", 0, {kUx, y + 100, kUcx, 8}, 0},
        {i.epsL, CtlKind::Static, "Strain limits for design calculations:", 0, {kLx, y + 116, kLcx, 8}, 0},
        {i.epsS, CtlKind::Static, epsSym, 0, {kSx, y + 116, kScx, 8}, 0},
        {i.eps, CtlKind::Edit, "", 0, {kEx, y + 114, kEcx, 12}, CS_TABSTOP | CS_RIGHT},
        {i.epsU, CtlKind::Static, "o/oo", 0, {kUx, y + 116, kUcx, 8}, 0},
        {i.apply, CtlKind::PushButton, "Apply!", 0, {192, y + 49, 62, 14}, CS_TABSTOP},
    }};
}

// The upper frame starts at 4 and is 144 high, so it ends at 148. The lower one starts at 152 and
// ends at 296, which fits the template's height of 300.
constexpr auto kReinfControls = HalfControls(kReinfIds, 4, "Reinforcement", "Characteristic reinforcement strength:",
                                             "(Fsk)", "(Esk)", "(EPSsu)");
constexpr auto kPrestControls = HalfControls(kPrestIds, 152, "Tendons", "Characteristic tendon steel strength:",
                                             "(Fskp)", "(Eskp)", "(EPSup)");
// Joins the halves into the single control list the template takes, reinforcement at 0 to 23 and
// tendons at 24 to 47. The sizes 48 and 24 are written out, so a control added to HalfControls
// needs both raised.
constexpr auto Both() {
    std::array<DlgControl, 48> all{};
    for (size_t i = 0; i < 24; ++i) {
        all[i] = kReinfControls[i];
        all[24 + i] = kPrestControls[i];
    }
    return all;
}
constexpr auto kControls = Both();
constexpr DlgTemplate kTemplate = {P::kTemplateId, 269, 300, nullptr, P::kCaptionId, DS_CHILD, kControls};

}  // namespace

const DlgTemplate& CReinfPrestMatParPage::Template() { return kTemplate; }

// Asks the base for two halves and sets each one's list id and change code. The Half values are
// the indices into m_halves, so kReinf and kPrest must stay 0 and 1.
CReinfPrestMatParPage::CReinfPrestMatParPage() : CParPage(kTemplate, 2) {
    m_halves[kReinf].comboId = kIdReinfList;
    m_halves[kReinf].changeCode = 120;
    m_halves[kPrest].comboId = kIdPrestList;
    m_halves[kPrest].changeCode = 130;
}

// Any half other than kReinf gets the tendon list. The set type, the structure's list and the
// first-free function must belong together, and m_pStructure must be set by now because it is
// dereferenced here.
std::unique_ptr<IParList> CReinfPrestMatParPage::MakeList(int half) {
    if (half == kReinf)
        return std::make_unique<ParList<CReinfMatPar>>(m_pStructure, m_pStructure->GetReinfMatParList(),
                                                       &CStructure::GetFirstFreeReinfMatParNo);
    return std::make_unique<ParList<CPrestMatPar>>(m_pStructure, m_pStructure->GetPrestMatParList(),
                                                   &CStructure::GetFirstFreePrestMatParNo);
}

// One exchange serves both directions and both halves. A read therefore covers the other half's
// fields too, and if one of those cannot be read, the Apply of this half is refused as well.
void CReinfPrestMatParPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdReinfEsk, m_dReinfEsk);
    DDX_Text(dx, kIdPrestEsk, m_dPrestEsk);
    DDX_Text(dx, kIdReinfFsk, m_dReinfFsk);
    DDX_Text(dx, kIdPrestFsk, m_dPrestFsk);
    ExchangeName(dx, kPrest, kIdPrestName, m_PrestName, kNameChars);
    ExchangeName(dx, kReinf, kIdReinfName, m_ReinfName, kNameChars);
    DDX_Text(dx, kIdPrestNo, m_nPrestNo);
    DDX_Text(dx, kIdReinfNo, m_nReinfNo);
    DDX_Text(dx, kIdReinfEps, m_dReinfEpssu);
    DDX_Text(dx, kIdPrestEps, m_dPrestEpsup);
}

// Copies the half's current set into that half's members and converts to page units: a stored
// strength of 500000 shows as 500 MPa, and a stored strain of 0.01 as 10 per mille. The cast
// relies on `current` holding a steel set. CreateParSet applies the inverse factors, so change
// both together.
void CReinfPrestMatParPage::ShowParSet(int half) {
    if (const auto* set = static_cast<const CBarSteelMatPar*>(m_halves[half].current)) {
        const bool reinf = half == kReinf;
        (reinf ? m_nReinfNo : m_nPrestNo) = set->GetNo();
        (reinf ? m_ReinfName : m_PrestName) = set->GetName();
        (reinf ? m_dReinfFsk : m_dPrestFsk) = set->GetFsk() / 1000.0;
        (reinf ? m_dReinfEsk : m_dPrestEsk) = set->GetEsk() / 1000.0;
        (reinf ? m_dReinfEpssu : m_dPrestEpsup) = set->GetEpssu() * 1000.0;
    }
    // Also runs when there is no current set; the members then keep their last values and the
    // controls are written from them.
    WriteControls();
}

// Reads the controls into the members, then tests only the half being applied. The number and the
// three values must be strictly above zero, so an entry of 0 is refused. The name is not tested
// here.
bool CReinfPrestMatParPage::CheckParValues(int half) {
    if (!UpdateData(true)) return false;
    const bool ok = half == kReinf
                        ? m_nReinfNo > 0 && m_dReinfFsk > 0.0 && m_dReinfEsk > 0.0 && m_dReinfEpssu > 0.0
                        : m_nPrestNo > 0 && m_dPrestFsk > 0.0 && m_dPrestEsk > 0.0 && m_dPrestEpsup > 0.0;
    return ok ? true : RefuseValues();
}

// Builds the set from the members, not from the controls, so the half must have passed
// CheckParValues first. The caller owns the result.
std::unique_ptr<CParSetBase> CReinfPrestMatParPage::CreateParSet(int half) {
    std::unique_ptr<CBarSteelMatPar> set;
    if (half == kReinf)
        set = std::make_unique<CReinfMatPar>();
    else
        set = std::make_unique<CPrestMatPar>();
    const bool reinf = half == kReinf;
    set->SetStructure(m_pStructure);
    set->SetNo(reinf ? m_nReinfNo : m_nPrestNo);
    set->SetName(reinf ? m_ReinfName : m_PrestName);
    // Back from page units: 500 MPa is stored as 500000, and below a limit of 10 per mille as
    // 0.01.
    set->SetFsk((reinf ? m_dReinfFsk : m_dPrestFsk) * 1000.0);
    set->SetEsk((reinf ? m_dReinfEsk : m_dPrestEsk) * 1000.0);
    set->SetEpssu((reinf ? m_dReinfEpssu : m_dPrestEpsup) / 1000.0);
    return set;
}

// Finds the control in a table and passes its half to the shared step. A new button needs a row
// here, and a new kind of step also needs a case in the switch.
bool CReinfPrestMatParPage::OnCommand(int id, unsigned code) {
    struct Button {
        int id;
        unsigned code;
        int half;
        int step;  // 0 select, 1 first free, 2 remove, 3 apply
    };
    static constexpr Button kButtons[] = {
        {kIdPrestList, CBN_SELCHANGE, kPrest, 0}, {kIdReinfList, CBN_SELCHANGE, kReinf, 0},
        {kIdPrestFirstFree, BN_CLICKED, kPrest, 1}, {kIdReinfFirstFree, BN_CLICKED, kReinf, 1},
        {kIdPrestRemove, BN_CLICKED, kPrest, 2},    {kIdReinfRemove, BN_CLICKED, kReinf, 2},
        {kIdPrestApply, BN_CLICKED, kPrest, 3},     {kIdReinfApply, BN_CLICKED, kReinf, 3},
    };
    for (const Button& b : kButtons) {
        if (b.id != id) continue;
        // Other notifications of a listed control, such as a list being dropped down, count as
        // handled and do not reach the base class.
        if (code != b.code) return true;
        switch (b.step) {
        case 0: OnSelchangeParList(b.half); break;
        case 1: OnFirstFreeNo(b.half); break;
        case 2: OnRemove(b.half); break;
        default: OnApplyData(b.half); break;
        }
        return true;
    }
    // Ids outside the table, the edit fields among them, are left to the base class.
    return CParPage::OnCommand(id, code);
}

}  // namespace vx::design
