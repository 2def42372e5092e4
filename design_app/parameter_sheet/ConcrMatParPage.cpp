// The concrete material page. Showing a set converts its values (kN/m2 to MPa, ratios to per
// mille) into texts; "Apply!" reads the texts back, refuses a text that is no number and values
// not above 0, and builds a new set from them (attached to the model, so that its code-dependent
// operations work). "Calc. details!" computes on a set of its own and changes nothing in the
// model.
#include "design_app/parameter_sheet/ConcrMatParPage.h"

#include <cstdio>

#include "design/MatPar.h"
#include "design_app/parameter_sheet/ParList.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace vx::design {

namespace {

using P = CConcrMatParPage;
// Columns of a value row: label, symbol, edit, unit.
constexpr int kLx = 14, kLcx = 150, kSx = 166, kScx = 28, kEx = 196, kEcx = 40, kUx = 238, kUcx = 20;

// In these helpers y is the top of the row's edit. Texts are 8 units high and edits 12, so the
// texts start 2 units lower to stand centred: a row at 78 has its label at 80.
constexpr DlgControl Label(int id, const char* text, int y) { return {id, CtlKind::Static, text, 0, {kLx, y + 2, kLcx, 8}, 0}; }
constexpr DlgControl Sym(int id, const char* text, int y) { return {id, CtlKind::Static, text, 0, {kSx, y + 2, kScx, 8}, 0}; }
constexpr DlgControl Value(int id, int y) { return {id, CtlKind::Edit, "", 0, {kEx, y, kEcx, 12}, CS_TABSTOP | CS_RIGHT}; }
constexpr DlgControl Unit(int id, const char* text, int y) { return {id, CtlKind::Static, text, 0, {kUx, y + 2, kUcx, 8}, 0}; }

// The two density buttons form one radio group that starts at "Normal density concrete" and is
// ended by CS_GROUP on the density edit; DDX_Radio relies on this. The m-factor edit at the end is
// hidden and disabled but still holds a text that is checked and stored like the others.
constexpr DlgControl kControls[] = {
    {1520, CtlKind::Static, "ID", 0, {10, 4, 30, 8}, 0},
    {1522, CtlKind::Static, "Name", 0, {44, 4, 60, 8}, 0},
    {P::kIdList, CtlKind::ComboBox, "", 0, {7, 14, 180, 14}, CS_TABSTOP | CS_MONOSPACE},
    {P::kIdRemove, CtlKind::PushButton, "Remove", 0, {196, 14, 66, 14}, CS_TABSTOP},
    {1526, CtlKind::GroupBox, "Material parameters", 0, {7, 32, 255, 264}, 0},
    {1523, CtlKind::Static, "ID:", 0, {kLx, 46, 30, 8}, 0},
    {P::kIdNo, CtlKind::Edit, "", 0, {46, 44, 40, 12}, CS_TABSTOP},
    {P::kIdFirstFree, CtlKind::PushButton, "First free no.", 0, {92, 43, 66, 14}, CS_TABSTOP},
    {1009, CtlKind::Static, "Name:", 0, {kLx, 62, 30, 8}, 0},
    {P::kIdName, CtlKind::Edit, "", 0, {46, 60, 112, 12}, CS_TABSTOP},
    {P::kIdCalcDetails, CtlKind::PushButton, "Calc. details!", 0, {188, 59, 66, 14}, CS_TABSTOP},
    Label(1509, "Compressive cube strength:", 78),
    Sym(1528, "(fck)", 78),
    Value(P::kIdFck, 78),
    Unit(1513, "MPa", 78),
    {P::kIdNormal, CtlKind::RadioButton, "Normal density concrete", 0, {kLx, 94, 140, 10}, CS_GROUP | CS_TABSTOP},
    {P::kIdLight, CtlKind::RadioButton, "Light aggregate concrete", 0, {kLx, 106, 140, 10}, 0},
    Sym(1531, "(Rho)", 99),
    {P::kIdRho, CtlKind::Edit, "", 0, {kEx, 99, kEcx, 12}, CS_TABSTOP | CS_RIGHT | CS_GROUP},
    // The density unit is the longest: it takes the room up to the frame.
    {1530, CtlKind::Static, "kg/m3", 0, {kUx, 101, 23, 8}, 0},
    {1533, CtlKind::GroupBox, "Details", 0, {10, 120, 249, 110}, 0},
    Label(1510, "Characteristic compr. cylinder strength:", 132),
    Sym(1541, "(fcck)", 132),
    Value(P::kIdFcck, 132),
    Unit(1514, "MPa", 132),
    Label(1511, "Nominal compressive strength:", 146),
    Sym(1542, "(fcn)", 146),
    Value(P::kIdFcn, 146),
    Unit(1515, "MPa", 146),
    Label(1535, "Nominal tensile strength:", 160),
    Sym(1543, "(ftn)", 160),
    Value(P::kIdFtn, 160),
    Unit(1516, "MPa", 160),
    Label(1536, "Nominal Young's modulus:", 174),
    Sym(1544, "(Ecn)", 174),
    Value(P::kIdEcn, 174),
    Unit(1517, "MPa", 174),
    Label(1537, "Characteristic Young's modulus  (9.2.1)", 188),
    Sym(1545, "(Eck)", 188),
    Value(P::kIdEck, 188),
    Unit(1518, "MPa", 188),
    Label(1538, "Compressive strain at maximum stress:", 202),
    Sym(1546, "(EPSco)", 202),
    Value(P::kIdEpsco, 202),
    Unit(1519, "o/oo", 202),
    Label(1539, "Ultimate compressive strain limit:", 216),
    Sym(1547, "(EPScu)", 216),
    Value(P::kIdEpscu, 216),
    Unit(1521, "o/oo", 216),
    {1954, CtlKind::GroupBox, "Frame analysis properties", 0, {10, 234, 170, 56}, 0},
    {1555, CtlKind::Static, "Young's modulus:", 0, {18, 250, 70, 8}, 0},
    {P::kIdYoung, CtlKind::Edit, "", 0, {92, 248, 50, 12}, CS_TABSTOP | CS_RIGHT},
    {1560, CtlKind::Static, "MPa", 0, {146, 250, 20, 8}, 0},
    {1557, CtlKind::Static, "Poisson's ratio:", 0, {18, 268, 70, 8}, 0},
    {P::kIdPoisson, CtlKind::Edit, "", 0, {92, 266, 50, 12}, CS_TABSTOP | CS_RIGHT},
    {P::kIdApply, CtlKind::PushButton, "Apply!", 0, {188, 276, 66, 14}, CS_TABSTOP},
    {P::kIdMLabel, CtlKind::Static, "The m-factor:", 0, {188, 240, 60, 8}, CS_HIDDEN | CS_DISABLED},
    {P::kIdM, CtlKind::Edit, "", 0, {188, 250, 50, 12}, CS_HIDDEN | CS_DISABLED | CS_RIGHT},
};
constexpr DlgTemplate kTemplate = {P::kTemplateId, 269, 300, nullptr, P::kCaptionId, DS_CHILD, kControls};

std::string F(const char* format, double v) { return Format(format, v); }

// The text as "%lf" reads it; false when it starts with no number.
bool Read(const std::string& text, double& v) { return std::sscanf(text.c_str(), "%lf", &v) == 1; }

}  // namespace

const DlgTemplate& CConcrMatParPage::Template() { return kTemplate; }

// A single half, as on the design-parameter page; only the change code differs, which lets
// recorded changes to materials be told from those to design sets.
CConcrMatParPage::CConcrMatParPage() : CParPage(kTemplate, 1) {
    m_halves[0].comboId = kIdList;
    m_halves[0].changeCode = 110;
}

// The template argument fixes the type of every set behind half 0, and the static_cast in
// ShowParSet depends on it.
std::unique_ptr<IParList> CConcrMatParPage::MakeList(int) {
    return std::make_unique<ParList<CConcrMatPar>>(m_pStructure, m_pStructure->GetConcrMatParList(),
                                                   &CStructure::GetFirstFreeConcrMatParNo);
}

// The flag is cleared before the base step, not after it, so the writes made while the page is
// filled can raise it again.
bool CConcrMatParPage::OnInitDialog() {
    m_bDetailsStale = 0;
    return CParPage::OnInitDialog();
}

// Apart from the name, the number and the density choice, everything is exchanged as plain text. A
// successful UpdateData(true) therefore says nothing about whether these texts are numbers; that
// is tested later with Read.
void CConcrMatParPage::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, 0, kIdName, m_Name, kNameChars);
    DDX_Text(dx, kIdNo, m_nNo);
    DDX_Radio(dx, kIdNormal, m_nDensityKind);
    DDX_Text(dx, kIdEck, m_Eck);
    DDX_Text(dx, kIdEcn, m_Ecn);
    DDX_Text(dx, kIdEpsco, m_Epsco);
    DDX_Text(dx, kIdEpscu, m_Epscu);
    DDX_Text(dx, kIdFcck, m_Fcck);
    DDX_Text(dx, kIdFck, m_Fck);
    DDX_Text(dx, kIdFcn, m_Fcn);
    DDX_Text(dx, kIdFtn, m_Ftn);
    DDX_Text(dx, kIdM, m_M);
    DDX_Text(dx, kIdRho, m_Rho);
    DDX_Text(dx, kIdPoisson, m_Poisson);
    DDX_Text(dx, kIdYoung, m_Young);
}

// Overrides the shared write step, so writes made by the base class pass through here too. It can
// raise the flag but never clears it.
void CConcrMatParPage::WriteControls() {
    // The page writing another fck or density than shown makes the details stale, as typing does.
    const std::string fck = GetDlgItemText(kIdFck), rho = GetDlgItemText(kIdRho);
    // The old texts must be taken before this call, since it overwrites them. The comparison is
    // between texts, not values: replacing "35" by "35.00" counts as a change.
    UpdateData(false);
    if (GetDlgItemText(kIdFck) != fck || GetDlgItemText(kIdRho) != rho) m_bDetailsStale = 1;
}

// With no current set nothing is written at all; the empty state is the work of ClearParSet.
void CConcrMatParPage::ShowParSet(int) {
    const auto* set = static_cast<const CConcrMatPar*>(m_halves[0].current);
    if (!set) return;
    m_nNo = set->GetNo();
    m_Name = set->GetName();
    // The format also limits the precision of what can be stored later, because "Apply!" reads
    // these texts back. An fck of 35004 kN/m2 is shown as "35.00" and would be applied as 35000.
    m_Fck = F("%3.2f", set->GetFck() / 1000.0);
    m_Fcck = F("%3.2f", set->GetFcck() / 1000.0);
    m_Fcn = F("%3.2f", set->GetFcn() / 1000.0);
    m_Ftn = F("%3.2f", set->GetFtn() / 1000.0);
    m_Ecn = F("%3.0f", set->GetEcn() / 1000.0);
    m_Eck = F("%3.0f", set->GetEck() / 1000.0);
    m_Rho = F("%3.0f", set->GetRho());
    m_Epsco = F("%3.3f", set->GetEpsco() * 1000.0);
    m_Epscu = F("%3.3f", set->GetEpscu() * 1000.0);
    m_M = F("%3.3f", set->GetM());
    m_Young = F("%3.0f", set->GetYoungsModulus() / 1000.0);
    m_Poisson = F("%3.3f", set->GetPoissonRatio());
    // The choice is derived from the density, as the set is not asked for a kind. The unrounded
    // value counts: 2200 is normal, while 2199.6 is shown as "2200" and still selects light
    // aggregate.
    m_nDensityKind = set->GetRho() < kNormalDensity ? 1 : 0;
    WriteControls();
}

// The zeros are valid numbers, so applying a cleared page ends in the refusal of values not above
// 0 and not in the request for a number.
void CConcrMatParPage::ClearParSet(int) {
    m_nNo = 0;
    m_Name.clear();
    m_Fck = m_Fcck = m_Fcn = m_Ftn = m_Ecn = m_Eck = m_Young = "0.00";
    m_Rho = "0";
    m_Epsco = m_Epscu = m_M = m_Poisson = "0.000";
    m_nDensityKind = 0;
    WriteControls();
}

// The controls are read first so that other typed values survive the write that follows; only the
// density and the choice are replaced. A typed density of 2300 becomes "2200".
void CConcrMatParPage::OnNormalDensity() {
    UpdateData(true);
    m_Rho = F("%3.0f", kNormalDensity);
    m_nDensityKind = 0;
    WriteControls();
    // Set here outright because WriteControls raises the flag only when a text differs; a click
    // with 2200 already shown counts as a change too.
    m_bDetailsStale = 1;
}

// Same steps as OnNormalDensity with 1800, which lies below kNormalDensity, so ShowParSet will
// select the same button again once the set is stored.
void CConcrMatParPage::OnLightAggregate() {
    UpdateData(true);
    m_Rho = F("%3.0f", kLightDensity);
    m_nDensityKind = 1;
    WriteControls();
    m_bDetailsStale = 1;
}

// Needs only the density and fck to be numbers; the other texts may hold anything, as they are
// overwritten. On a text that is no number it returns before any field or the flag has changed.
void CConcrMatParPage::OnCalcDetails() {
    if (!UpdateData(true)) return;
    double rho = 0.0, fck = 0.0;
    if (!Read(m_Rho, rho)) {
        Box(kNotANumber, MB_OK | MB_ICONERROR);
        if (CWnd* c = GetDlgItem(kIdRho)) c->SetFocus();
        return;
    }
    if (!Read(m_Fck, fck)) {
        Box(kNotANumber, MB_OK | MB_ICONERROR);
        if (CWnd* c = GetDlgItem(kIdFck)) c->SetFocus();
        return;
    }
    // A local set that is gone when the method returns; only its results reach the page. The
    // structure has to be attached before the calculation, which depends on the model's concrete
    // code.
    CConcrMatPar work;
    work.SetStructure(m_pStructure);
    // Density and fck go in as typed, the latter in MPa, whereas the strengths and moduli come
    // back in kN/m2 and are divided by 1000 for display.
    work.CalculateParam(0, rho, fck);
    m_Fcck = F("%3.2f", work.GetFcck() / 1000.0);
    m_Fcn = F("%3.2f", work.GetFcn() / 1000.0);
    m_Ftn = F("%3.2f", work.GetFtn() / 1000.0);
    m_Ecn = F("%3.2f", work.GetEcn() / 1000.0);
    m_Eck = F("%3.2f", work.GetEck() / 1000.0);
    m_Epsco = F("%3.3f", work.GetEpsco() * 1000.0);
    m_Epscu = F("%3.3f", work.GetEpscu() * 1000.0);
    m_M = F("%3.3f", work.GetM());
    // The modulus for the frame analysis is set to the calculated Ecn, so a value typed there by
    // hand is lost with each calculation.
    m_Young = F("%3.2f", work.GetEcn() / 1000.0);
    m_Poisson = F("%3.3f", work.GetPoissonRatio());
    WriteControls();
    // Must stay after WriteControls, which could raise the flag again.
    m_bDetailsStale = 0;
}

// Runs before the controls are checked. Answering yes doesn't clear the flag, so the next "Apply!"
// asks again unless the details have been calculated in between.
bool CConcrMatParPage::ApplyPrecondition(int) {
    if (!m_bDetailsStale) return true;
    return Box(kAskStale, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Checks all twelve texts, and the number, before anything in the list is touched. A value not
// above 0 is only noted, while a text that is no number stops the loop. With fck "0" and density
// "abc" the user is therefore asked for a number first, and hears of the zero on the next try.
bool CConcrMatParPage::CheckParValues(int) {
    if (!UpdateData(true)) return false;
    const std::pair<int, const std::string*> texts[] = {
        {kIdFck, &m_Fck},     {kIdFcck, &m_Fcck},   {kIdFcn, &m_Fcn}, {kIdFtn, &m_Ftn},
        {kIdEcn, &m_Ecn},     {kIdEck, &m_Eck},     {kIdRho, &m_Rho}, {kIdEpsco, &m_Epsco},
        {kIdEpscu, &m_Epscu}, {kIdM, &m_M},         {kIdYoung, &m_Young}, {kIdPoisson, &m_Poisson},
    };
    bool positive = m_nNo > 0;
    for (const auto& [id, text] : texts) {
        double v = 0.0;
        if (!Read(*text, v)) {
            // A text that is no number has no value to check: the page asks for one.
            Box(kNotANumber, MB_OK | MB_ICONERROR);
            // The m-factor edit is hidden, and a hidden control should not get the focus.
            if (CWnd* c = GetDlgItem(id); c && c->IsWindowVisible()) c->SetFocus();
            return false;
        }
        // Written as a negation so that NaN, which "%lf" accepts, is refused as well; v <= 0.0
        // would let it pass.
        if (!(v > 0.0)) positive = false;
    }
    return positive ? true : RefuseValues();
}

// Relies on CheckParValues having read the controls and accepted the texts: the helper below turns
// an unreadable text into 0 without a word. The factors undo those of ShowParSet, so "35.00" MPa
// is stored as 35000 and "3.500" per mille as 0.0035. The density choice is not stored; when the
// set is next shown, its density decides.
std::unique_ptr<CParSetBase> CConcrMatParPage::CreateParSet(int) {
    auto set = std::make_unique<CConcrMatPar>();
    auto v = [](const std::string& text) {
        double x = 0.0;
        Read(text, x);
        return x;
    };
    set->SetStructure(m_pStructure);
    set->SetNo(m_nNo);
    set->SetName(m_Name);
    set->SetFck(v(m_Fck) * 1000.0);
    set->SetFcck(v(m_Fcck) * 1000.0);
    set->SetFcn(v(m_Fcn) * 1000.0);
    set->SetFtn(v(m_Ftn) * 1000.0);
    set->SetEcn(v(m_Ecn) * 1000.0);
    set->SetEck(v(m_Eck) * 1000.0);
    set->SetRho(v(m_Rho));
    set->SetEpsco(v(m_Epsco) / 1000.0);
    set->SetEpscu(v(m_Epscu) / 1000.0);
    set->SetM(v(m_M));
    set->SetYoungsModulus(v(m_Young) * 1000.0);
    set->SetPoissonRatio(v(m_Poisson));
    return set;
}

// As on the design-parameter page, a known id is reported as handled whatever its notification
// code.
bool CConcrMatParPage::OnCommand(int id, unsigned code) {
    switch (id) {
    case kIdNormal:
        if (code == BN_CLICKED) OnNormalDensity();
        return true;
    case kIdLight:
        if (code == BN_CLICKED) OnLightAggregate();
        return true;
    case kIdFck:
    case kIdRho:
        // Typing in either key value makes the derived values out of date, even if the old text is
        // typed back.
        if (code == EN_CHANGE) m_bDetailsStale = 1;
        return true;
    case kIdCalcDetails:
        if (code == BN_CLICKED) OnCalcDetails();
        return true;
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
