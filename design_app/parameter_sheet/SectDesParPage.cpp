// The section design-parameter page over the shared page steps. Its exchange checks each ranged
// field as it reads it; a field out of range stops the read there with the platform's prompt. A
// new set starts from the class's default constructor and takes every value the page holds;
// the rest keep their defaults.
#include "design_app/parameter_sheet/SectDesParPage.h"

#include <cmath>

#include "design/DesPar.h"
#include "design_app/parameter_sheet/ParList.h"
#include "model/Structure.h"

namespace vx::design {

namespace {

using P = CSectDesParPage;
// Never shown, so they may lie under the controls that are.
constexpr unsigned kHiddenOff = CS_HIDDEN | CS_DISABLED | CS_ALTERNATE;
constexpr unsigned kValue = CS_TABSTOP | CS_RIGHT;
// Columns: label, symbol, first edit, its unit, second label, second edit, its unit.
constexpr int kLx = 22, kSx = 144, kE1 = 106, kU1 = 148, kL2 = 164, kE2 = 182, kU2 = 224;

// The hidden edits at the end have to stay in the template, since DoDataExchange reads and writes
// them by id like the visible ones. Labels that share IDC_STATIC cannot be told apart by id, so a
// label that code must find needs an id of its own.
constexpr DlgControl kControls[] = {
    {1520, CtlKind::Static, "ID", 0, {10, 4, 30, 8}, 0},
    {1522, CtlKind::Static, "Name", 0, {44, 4, 60, 8}, 0},
    {P::kIdList, CtlKind::ComboBox, "", 0, {7, 14, 180, 14}, CS_TABSTOP | CS_MONOSPACE},
    {P::kIdRemove, CtlKind::PushButton, "Remove", 0, {195, 14, 66, 14}, CS_TABSTOP},
    {1526, CtlKind::GroupBox, "Design parameters", 0, {7, 32, 254, 252}, 0},
    {1523, CtlKind::Static, "ID:", 0, {14, 46, 30, 8}, 0},
    {P::kIdNo, CtlKind::Edit, "", 0, {46, 44, 40, 12}, CS_TABSTOP},
    {P::kIdFirstFree, CtlKind::PushButton, "First free no.", 0, {92, 43, 66, 14}, CS_TABSTOP},
    {1009, CtlKind::Static, "Name:", 0, {14, 62, 30, 8}, 0},
    {P::kIdName, CtlKind::Edit, "", 0, {46, 60, 112, 12}, CS_TABSTOP},
    {1623, CtlKind::GroupBox, "Slender structural members - NS 3473, chapter 12.2", 0, {14, 76, 240, 76}, 0},
    {1628, CtlKind::Static, "Buckling length:", 0, {kLx, 90, 62, 8}, 0},
    {1624, CtlKind::Static, "lex:", 0, {88, 90, 16, 8}, 0},
    {P::kIdLeX, CtlKind::Edit, "", 0, {kE1, 88, 40, 12}, kValue},
    {IDC_STATIC, CtlKind::Static, "m", 0, {kU1, 90, 10, 8}, 0},
    {1625, CtlKind::Static, "ley:", 0, {kL2, 90, 16, 8}, 0},
    {P::kIdLeY, CtlKind::Edit, "", 0, {kE2, 88, 40, 12}, kValue},
    {1647, CtlKind::Static, "m", 0, {kU2, 90, 10, 8}, 0},
    {1640, CtlKind::Static, "Lambda N:", 0, {kLx, 106, 62, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "min:", 0, {88, 106, 16, 8}, 0},
    {P::kIdLambdaMin, CtlKind::Edit, "", 0, {kE1, 104, 40, 12}, kValue},
    {IDC_STATIC, CtlKind::Static, "max:", 0, {kL2, 106, 18, 8}, 0},
    {P::kIdLambdaMax, CtlKind::Edit, "", 0, {kE2, 104, 40, 12}, kValue},
    {1641, CtlKind::Static, "Ratio of total As in Wt::", 0, {kLx, 122, 120, 8}, 0},
    {1651, CtlKind::Static, "(ka)", 0, {kSx, 122, 30, 8}, 0},
    {P::kIdKa, CtlKind::Edit, "", 0, {kE2, 120, 40, 12}, kValue},
    {1642, CtlKind::Static, "Creep coefficient  (cl. 9.3.2):", 0, {kLx, 138, 120, 8}, 0},
    {1652, CtlKind::Static, "(ø)", 0, {kSx, 138, 30, 8}, 0},
    {P::kIdCreep, CtlKind::Edit, "", 0, {kE2, 136, 40, 12}, kValue},
    {1376, CtlKind::GroupBox, "Crack width calculations - NS 3473, chapter 15.6", 0, {14, 156, 240, 30}, 0},
    {1627, CtlKind::Static, "Load type coefficient:", 0, {kLx, 170, 120, 8}, 0},
    {1653, CtlKind::Static, "(ßs)", 0, {kSx, 170, 30, 8}, 0},
    {P::kIdBeta, CtlKind::Edit, "", 0, {kE2, 168, 40, 12}, kValue},
    {1643, CtlKind::GroupBox, "General", 0, {14, 188, 240, 62}, 0},
    {P::kIdInclTol,
     CtlKind::CheckBox,
     "Include excentricity due to constr. tolerance (cl. 12.1.2, cl. 12.2.3)",
     0,
     {kLx, 199, 228, 10},
     CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Reduction factor for It (cl. A.12.4)", 0, {kLx, 216, 120, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "(Kit)", 0, {kSx, 216, 30, 8}, 0},
    {P::kIdKit, CtlKind::Edit, "", 0, {kE2, 214, 40, 12}, kValue},
    {1618, CtlKind::Static, "Offset of forces:", 0, {kLx, 232, 62, 8}, 0},
    {1655, CtlKind::Static, "X:", 0, {88, 232, 16, 8}, 0},
    {P::kIdCoFX, CtlKind::Edit, "", 0, {kE1, 230, 40, 12}, kValue},
    {IDC_STATIC, CtlKind::Static, "m", 0, {kU1, 232, 10, 8}, 0},
    {1656, CtlKind::Static, "Y:", 0, {kL2, 232, 16, 8}, 0},
    {P::kIdCoFY, CtlKind::Edit, "", 0, {kE2, 230, 40, 12}, kValue},
    {1648, CtlKind::Static, "m", 0, {kU2, 232, 10, 8}, 0},
    {2005, CtlKind::Static, "Maximum crack distance (BBK94):", 0, {kLx, 255, 120, 8}, CS_ALTERNATE},
    {P::kIdSrmMax, CtlKind::Edit, "", 0, {kE2, 253, 40, 12}, kValue | CS_ALTERNATE},
    {2006, CtlKind::Static, "mm", 0, {kU2, 255, 14, 8}, 0},
    {P::kIdApply, CtlKind::PushButton, "Apply!", 0, {14, 268, 66, 14}, CS_TABSTOP},
    // Never shown: the set keeps the tolerance values in the eccentricities' storage.
    {1626, CtlKind::Static, "Unintendend eccentricity:", 0, {86, 262, 90, 8}, kHiddenOff},
    {1649, CtlKind::Static, "(eu)", 0, {86, 272, 16, 8}, kHiddenOff},
    {1644, CtlKind::Static, "X:", 0, {104, 272, 10, 8}, kHiddenOff},
    {P::kIdEccX, CtlKind::Edit, "", 0, {116, 270, 30, 12}, kValue | kHiddenOff},
    {IDC_STATIC, CtlKind::Static, "m", 0, {148, 272, 8, 8}, kHiddenOff},
    {1645, CtlKind::Static, "Y:", 0, {158, 272, 10, 8}, kHiddenOff},
    {P::kIdEccY, CtlKind::Edit, "", 0, {170, 270, 30, 12}, kValue | kHiddenOff},
    {1646, CtlKind::Static, "m", 0, {202, 272, 8, 8}, kHiddenOff},
    {1632, CtlKind::Static, "LambdaNmx  (cl. 12.2.4):", 0, {86, 252, 90, 8}, kHiddenOff},
    {1650, CtlKind::Static, "(le)", 0, {178, 252, 16, 8}, kHiddenOff},
    {P::kIdMinTol, CtlKind::Edit, "", 0, {212, 270, 30, 12}, kValue | kHiddenOff},
    {1659, CtlKind::Static, "mm", 0, {244, 272, 12, 8}, kHiddenOff},
};
constexpr DlgTemplate kTemplate = {P::kTemplateId, 268, 289, nullptr, P::kCaptionId, DS_CHILD, kControls};

// Field ranges, both bounds inclusive.
struct Range {
    double low, high;
};
// Zero is allowed by every range here except kKitRange, whose lower bound of 1e-8 makes the
// exchange refuse a factor of 0. CheckParValues is stricter for two of the fields: Beta and Ka may
// be 0 here but are refused there.
constexpr Range kBetaRange = {0, 9}, kKaRange = {0, 9}, kLambdaRange = {0, 1e6}, kLeXRange = {0, 1e7},
                kLeYRange = {0, 1e6}, kSrmRange = {0, 1e7}, kKitRange = {1e-8, 1e7}, kMinTolRange = {0, 1e8};
// Bounds for the set number, both allowed: 1 and 100000 pass, 0 and 100001 do not.
constexpr int kNoLow = 1, kNoHigh = 100000;
// A lower slenderness limit this close to 0 sets no order on the upper one.
constexpr double kZeroLimit = 1e-5;

// Exchanges one field and then checks it. The check must come second and directly after its DDX
// call: it tests the value just read, and the platform ties a failed check to the control
// exchanged last.
void Ranged(CDataExchange& dx, int id, double& value, Range r) {
    DDX_Text(dx, id, value);
    DDV_MinMaxDouble(dx, id, value, r.low, r.high);
}

}  // namespace

const DlgTemplate& CSectDesParPage::Template() { return kTemplate; }

// This page has a single half, so index 0 is used throughout and the overrides ignore their half
// argument.
CSectDesParPage::CSectDesParPage() : CParPage(kTemplate, 1) {
    m_halves[0].comboId = kIdList;
    m_halves[0].changeCode = 170;
}

// Needs m_pStructure to be set, because the structure's list is fetched here.
std::unique_ptr<IParList> CSectDesParPage::MakeList(int) {
    return std::make_unique<ParList<CSectDesPar>>(m_pStructure, m_pStructure->GetSectDesParList(),
                                                  &CStructure::GetFirstFreeSectDesParNo);
}

// The base class runs first because the controls must exist before GetDlgItem can find them.
bool CSectDesParPage::OnInitDialog() {
    CParPage::OnInitDialog();
    // Hiding changes only what is seen. The exchange goes by id and still covers kIdSrmMax, so its
    // value is read, range-checked and passed on to a new set whether or not the field is visible.
    for (int id : kCrackDistanceRow)
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
    return true;
}

// The order of the calls decides which bad field is reported first and how far a stopped read
// gets. With a Ka of 12, above its limit of 9, Beta, the eccentricities and the creep factor have
// already been taken over, while the slenderness limits and everything after them keep their
// earlier values.
void CSectDesParPage::DoDataExchange(CDataExchange& dx) {
    Ranged(dx, kIdBeta, m_dBeta, kBetaRange);
    DDX_Text(dx, kIdEccX, m_dEccX);
    DDX_Text(dx, kIdEccY, m_dEccY);
    DDX_Text(dx, kIdCreep, m_dCreep);
    Ranged(dx, kIdKa, m_dKa, kKaRange);
    Ranged(dx, kIdLambdaMin, m_dLambdaMin, kLambdaRange);
    Ranged(dx, kIdLambdaMax, m_dLambdaMax, kLambdaRange);
    Ranged(dx, kIdLeX, m_dLeX, kLeXRange);
    Ranged(dx, kIdLeY, m_dLeY, kLeYRange);
    ExchangeName(dx, 0, kIdName, m_Name, kNameChars);
    DDX_Text(dx, kIdNo, m_nNo);
    // The number is checked right after it is read, so a failure here leaves the force offsets and
    // the fields below them unread.
    DDV_MinMaxInt(dx, kIdNo, m_nNo, kNoLow, kNoHigh);
    DDX_Text(dx, kIdCoFX, m_dCoFX);
    DDX_Text(dx, kIdCoFY, m_dCoFY);
    Ranged(dx, kIdSrmMax, m_dSrmMax, kSrmRange);
    Ranged(dx, kIdKit, m_dKit, kKitRange);
    DDX_Check(dx, kIdInclTol, m_bInclTol);
    Ranged(dx, kIdMinTol, m_dMinTol, kMinTolRange);
}

// Copies the current set into the members without any scaling, so the page shows the values in the
// units the set uses. With no current set the members stay as they are and are simply written out
// again. A field added here also belongs in DoDataExchange and CreateParSet, or its value is lost
// on Apply.
void CSectDesParPage::ShowParSet(int) {
    if (const auto* set = static_cast<const CSectDesPar*>(m_halves[0].current)) {
        m_nNo = set->GetNo();
        m_Name = set->GetName();
        m_dBeta = set->GetBeta();
        m_dEccX = set->GetEccFX();
        m_dEccY = set->GetEccFY();
        m_dCreep = set->GetCreepFactor();
        m_dKa = set->GetKa();
        m_dLambdaMin = set->GetLambdaNmin();
        m_dLambdaMax = set->GetLambdaNmax();
        m_dLeX = set->GetLeX();
        m_dLeY = set->GetLeY();
        m_dCoFX = set->GetCoFX();
        m_dCoFY = set->GetCoFY();
        m_dKit = set->GetKit();
        m_dSrmMax = set->GetSrmMax();
        // The flag and the tolerance share storage in the set with the eccentricities read above,
        // so these members are two views of the same data, not independent values.
        m_bInclTol = set->GetInclTol();
        m_dMinTol = set->GetMinTol();
    }
    WriteControls();
}

// Accepts the page only if the read succeeded and both tests below pass. The read result is held
// until the end, so a test that fails shows its own message even after a failed read.
bool CSectDesParPage::CheckParValues(int) {
    const bool read = UpdateData(true);
    // Strictly above zero, which narrows the exchange ranges: a Beta or Ka of 0 lies within 0 to 9
    // but is refused here. The creep factor has no range in the exchange, so this is its only
    // limit. Testing the negated condition also refuses a value that is not a number.
    if (!(m_nNo > 0 && m_dBeta > 0.0 && m_dCreep > 0.0 && m_dKa > 0.0)) {
        Box(kMustBePositive, MB_OK | MB_ICONERROR);
        return false;
    }
    // The upper limit must be greater than the lower one unless the lower is practically zero.
    // Limits of 25 and 80 pass, 10 and 10 are refused, and 0 and 0 pass because 0 is not above
    // kZeroLimit.
    if (!(m_dLambdaMax > m_dLambdaMin) && std::fabs(m_dLambdaMin) > kZeroLimit) {
        Box(kSlendernessOrder, MB_OK | MB_ICONERROR);
        return false;
    }
    // Reached when both tests pass; a failed read still refuses the page here.
    return read;
}

// Builds the set from the members alone, so CheckParValues must have accepted them first. The
// caller owns the result.
std::unique_ptr<CParSetBase> CSectDesParPage::CreateParSet(int) {
    auto set = std::make_unique<CSectDesPar>();
    set->SetNo(m_nNo);
    set->SetName(m_Name);
    set->SetBeta(m_dBeta);
    // The eccentricities have to be written before the tolerance setters at the end. Moved below
    // them, these two calls would overwrite the tolerance flag and value in the shared storage.
    set->SetEccFX(m_dEccX);
    set->SetEccFY(m_dEccY);
    set->SetCreepFactor(m_dCreep);
    set->SetKa(m_dKa);
    set->SetLambdaNmin(m_dLambdaMin);
    set->SetLambdaNmax(m_dLambdaMax);
    set->SetLeX(m_dLeX);
    set->SetLeY(m_dLeY);
    set->SetCoFX(m_dCoFX);
    set->SetCoFY(m_dCoFY);
    set->SetKit(m_dKit);
    set->SetSrmMax(m_dSrmMax);
    // Last: they share storage with the eccentricities written above.
    set->SetInclTol(m_bInclTol);
    // The tolerance has no visible field. It travels from the shown set through the hidden edit
    // into m_dMinTol and from there into the new set, which is how an Apply carries it over.
    set->SetMinTol(m_dMinTol);
    return set;
}

// Each of the four controls acts on one notification only. Its other notifications return true as
// well, so the base class does not see them.
bool CSectDesParPage::OnCommand(int id, unsigned code) {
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
    // The edit fields and the tolerance check box have no case of their own: changing them does
    // nothing in this handler, and their contents reach the members at the next read.
    default: return CParPage::OnCommand(id, code);
    }
}

}  // namespace vx::design
