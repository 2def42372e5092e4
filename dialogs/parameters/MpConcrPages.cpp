// The concrete material pages. On top of the common behaviour of CParamPage:
// 1. A change of fck or rho sets the primary-data flag; each recalculation (OnCalcDetails)
//    clears it. The flag decides whether "Apply data" (CMpConcrPage) or "List"
//    (CMpConcrEc2Page) asks its question first.
// 2. The recalculation reads the fields, makes a scratch set of the model, lets the parameter
//    class compute the details for the model's code and shows them. Where the class computes
//    nothing (codes 103 and 104, whose details the user gives), the boxes stay as they stand.
// 3. CMpConcrPage recalculates before every apply under 104, and under the other codes when the
//    primary data changed and the user agrees; CMpConcrEc2Page recalculates before every apply.
// 4. The text pages send their boxes as typed; the Eurocode page formats its numbers.
#include "dialogs/parameters/MpConcrPages.h"

#include <iterator>

#include "design/MatPar.h"
#include "dialogs/common/ListingDlg.h"
#include "dialogs/parameters/ParamLayout.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"
#include "reports/ListServer.h"

namespace vx {

namespace {

// ---- CMpConcrPage (107)
using P = CMpConcrPage;
// Labels take 1202 + i and units 1212 + i. With i from 0 to 9 that gives 1202 to 1211 and 1212 to
// 1221, two ranges that touch without overlapping. An eleventh detail would give its label the id
// of the first unit.
constexpr int kDetailLabel = 1202, kDetailUnit = 1212;
// One detail cell whose label and unit get ids of their own instead of IDC_STATIC, so that
// InitControls can find and hide them.
#define VX_DETAIL(i, label, editId, unit, x, y)                                                                        \
    VX_PARAM_CELL(kDetailLabel + (i), label, editId, kDetailUnit + (i), unit, x, y, 0)
// The table is used twice: as the layout of the form, and by InitControls, which walks it to find
// what to hide under 104. The ftk box is disabled and has no field in ExchangeFields, so nothing
// is read from it or written to it.
constexpr DlgControl kConcrControls[] = {
    VX_PARAM_IDENT(1534, 1245),
    {IDC_STATIC, CtlKind::GroupBox, "Primary data", 0, {6, 54, 288, 44}, 0},
    VX_PARAM_ROW(IDC_STATIC, "Concrete cube strength:", P::kIdFckLabel, "fck:", P::kIdFck, IDC_STATIC, "MPa", 66, 0),
    {P::kIdCalc, CtlKind::PushButton, "Calc details", 0, {235, 65, 50, 14}, CS_TABSTOP},
    VX_PARAM_ROW(IDC_STATIC, "Density of aggregate:", IDC_STATIC, "rho:", P::kIdRho, IDC_STATIC, "kg/m3", 82, 0),
    {P::kIdDetails, CtlKind::GroupBox, "Details", 0, {6, 102, 288, 88}, 0},
    VX_DETAIL(0, "fcck:", P::kIdFcck, "MPa", 12, 114),
    VX_DETAIL(1, "fcn:", P::kIdFcn, "MPa", 12, 129),
    VX_DETAIL(2, "ftn:", P::kIdFtn, "MPa", 12, 144),
    VX_PARAM_CELL(kDetailLabel + 3, "ftk", P::kIdFtk, kDetailUnit + 3, "MPa", 12, 159, CS_DISABLED),
    VX_DETAIL(4, "alpha", P::kIdAlpha, "1/'C", 12, 174),
    VX_DETAIL(5, "Ecn:", P::kIdEcn, "MPa", 152, 114),
    VX_DETAIL(6, "Eck:", P::kIdEck, "MPa", 152, 129),
    VX_DETAIL(7, "Epsco:", P::kIdEpsco, "o/oo", 152, 144),
    VX_DETAIL(8, "Epscu:", P::kIdEpscu, "o/oo", 152, 159),
    VX_DETAIL(9, "Humidity", P::kIdRh, "%", 152, 174),
    {IDC_STATIC, CtlKind::GroupBox, "Frame analysis properties", 0, {6, 194, 288, 30}, 0},
    VX_PARAM_CELL(IDC_STATIC, "E:", P::kIdE, IDC_STATIC, "MPa", 12, 206, 0),
    VX_PARAM_CELL(IDC_STATIC, "v:", P::kIdV, IDC_STATIC, "", 152, 206, 0),
    {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 230, 60, 14}, CS_TABSTOP},
    {P::kIdListCurve, CtlKind::PushButton, "List curve...", 0, {78, 230, 60, 14}, CS_TABSTOP},
};
#undef VX_DETAIL
constexpr DlgTemplate kConcrTemplate = {P::kTemplateId,  kParamPageCx,  kParamPageCy, "Concrete", 0,
                                        kParamPageStyle, kConcrControls};

// ---- CMpConcrSwePage (1019)
using S = CMpConcrSwePage;
// The details are read-only, so the user types just the grade, the density, E and v. The Epsco box
// is hidden but must stay in the table, because ExchangeFields moves a text through it.
constexpr DlgControl kSweControls[] = {
    VX_PARAM_IDENT(1534, 1245),
    {IDC_STATIC, CtlKind::GroupBox, "Primary data", 0, {6, 54, 288, 44}, 0},
    VX_PARAM_ROW(IDC_STATIC, "Grade:", IDC_STATIC, "K", S::kIdGrade, IDC_STATIC, "", 66, 0),
    VX_PARAM_ROW(IDC_STATIC, "Density of aggregate:", IDC_STATIC, "rho:", S::kIdRho, IDC_STATIC, "kg/m3", 82, 0),
    {IDC_STATIC, CtlKind::GroupBox, "Details", 0, {6, 102, 288, 58}, 0},
    VX_PARAM_CELL(IDC_STATIC, "fcck:", S::kIdFcck, IDC_STATIC, "MPa", 12, 114, CS_READONLY),
    VX_PARAM_CELL(IDC_STATIC, "Eck:", S::kIdEck, IDC_STATIC, "MPa", 12, 129, CS_READONLY),
    VX_PARAM_CELL(IDC_STATIC, "fctk:", S::kIdFctk, IDC_STATIC, "MPa", 152, 114, CS_READONLY),
    VX_PARAM_CELL(IDC_STATIC, "Epscu:", S::kIdEpscu, IDC_STATIC, "o/oo", 152, 129, CS_READONLY),
    {S::kIdCalc, CtlKind::PushButton, "Calc details", 0, {12, 143, 50, 14}, CS_TABSTOP},
    {S::kIdEpsco, CtlKind::Edit, "", 0, {152, 144, 50, 12}, CS_HIDDEN | CS_READONLY},
    {IDC_STATIC, CtlKind::GroupBox, "Frame analysis properties", 0, {6, 164, 288, 30}, 0},
    VX_PARAM_CELL(IDC_STATIC, "E:", S::kIdE, IDC_STATIC, "MPa", 12, 176, 0),
    VX_PARAM_CELL(IDC_STATIC, "v:", S::kIdV, IDC_STATIC, "", 152, 176, 0),
    {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 200, 60, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kSweTemplate = {S::kTemplateId,  kParamPageCx, kParamPageCy, "Concrete", 0,
                                      kParamPageStyle, kSweControls};

// ---- CMpConcrEc2Page (1027) and the form of CMpConcrAashtoPage (1214), which shares its body.
using E = CMpConcrEc2Page;
// The controls both forms share, written once so that the two layouts cannot drift apart. The last
// entry ends without a comma; the place of use adds one where more entries follow.
#define VX_EC2_BODY                                                                                                    \
    {IDC_STATIC, CtlKind::GroupBox, "Grade", 0, {6, 54, 288, 28}, 0},                                                  \
        VX_PARAM_ROW(IDC_STATIC, "Concrete cylinder strength:", IDC_STATIC, "fck:", E::kIdFck, IDC_STATIC, "MPa", 65,  \
                     0),                                                                                               \
        {IDC_STATIC, CtlKind::GroupBox, "Cement and aggregate", 0, {6, 86, 288, 76}, 0},                               \
        {IDC_STATIC, CtlKind::Static, "Cement class:", 0, {12, 99, 104, 10}, 0},                                       \
        {E::kIdCement, CtlKind::ComboBox, "", 0, {146, 97, 50, 14}, CS_TABSTOP},                                       \
        VX_PARAM_ROW(IDC_STATIC, "Aggregate factor (cl NA.6.2.2)", IDC_STATIC, "k2:", E::kIdK2, IDC_STATIC, "", 114,   \
                     0),                                                                                               \
        {E::kIdLwa, CtlKind::CheckBox, "Light weight aggregate concrete (LB):", 0, {12, 130, 180, 10}, CS_TABSTOP},    \
        VX_PARAM_ROW(IDC_STATIC, "Aggregate dry density:", IDC_STATIC, "rho:", E::kIdRho, IDC_STATIC, "kg/m3", 144,    \
                     0),                                                                                               \
        {IDC_STATIC, CtlKind::GroupBox, "Frame analysis properties", 0, {6, 166, 288, 58}, 0},                         \
        {E::kIdDefault, CtlKind::CheckBox, "Use default (Ecm)", 0, {12, 178, 120, 10}, CS_TABSTOP},                    \
        VX_PARAM_ROW(IDC_STATIC, "Young's Modulus", IDC_STATIC, "E:", E::kIdE, IDC_STATIC, "MPa", 192, 0),             \
        VX_PARAM_ROW(IDC_STATIC, "Poisson's ratio", IDC_STATIC, "v:", E::kIdV, IDC_STATIC, "", 207, 0),                \
        {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 230, 60, 14}, CS_TABSTOP}, {                        \
        E::kIdList, CtlKind::PushButton, "List", 0, {78, 230, 60, 14}, CS_TABSTOP                                      \
    }
// The boxes stand 14 units apart and are 12 wide: box 0 starts at 146, box 8 at 146 + 14 * 8 = 258
// and ends at 270, just before the density class list at 274.
#define VX_HIDDEN(id, i)                                                                                               \
    { (id), CtlKind::Edit, "", 0, {146 + 14 * (i), 230, 12, 12}, CS_HIDDEN }
// The hidden boxes are part of the data path, not decoration: ExchangeFields writes the derived
// values into them and reads them back on every UpdateData(true). Removing one here means removing
// its exchange too.
constexpr DlgControl kEc2Controls[] = {
    VX_PARAM_IDENT(1534, 1245),
    VX_EC2_BODY,
    // The derived values, kept in boxes nobody sees, beside the buttons.
    VX_HIDDEN(E::kIdFckCube, 0),
    VX_HIDDEN(E::kIdFcm, 1),
    VX_HIDDEN(E::kIdFctm, 2),
    VX_HIDDEN(E::kIdFctk05, 3),
    VX_HIDDEN(E::kIdFctk95, 4),
    VX_HIDDEN(E::kIdEcm, 5),
    VX_HIDDEN(E::kIdEpsc2, 6),
    VX_HIDDEN(E::kIdEpscu2, 7),
    VX_HIDDEN(E::kIdN, 8),
    {E::kIdDensClass, CtlKind::ComboBox, "", 0, {274, 230, 18, 14}, CS_HIDDEN},
};
// The shared body alone: no identification rows and no hidden boxes, as this form exchanges no
// data.
constexpr DlgControl kAashtoControls[] = {VX_EC2_BODY};
#undef VX_HIDDEN
#undef VX_EC2_BODY
constexpr DlgTemplate kEc2Template = {E::kTemplateId,  kParamPageCx, kParamPageCy, "Concrete", 0,
                                      kParamPageStyle, kEc2Controls};
constexpr DlgTemplate kAashtoTemplate = {
    CMpConcrAashtoPage::kTemplateId, kParamPageCx, kParamPageCy, "Concrete", 0, kParamPageStyle, kAashtoControls};

// The ids the code-104 form hides: the details with their labels and units, and "Calc details".
bool HiddenUnder104(int id) {
    // Works on id ranges, so the numbering matters. 1014 to 1023 covers the detail boxes, with
    // ftk, alpha and humidity among them, and stops short of E at 1024. 1202 to 1221 covers their
    // labels and units in one test, since the two ranges are adjacent. A new control numbered
    // inside these ranges would vanish under 104.
    return id == P::kIdDetails || id == P::kIdCalc || (id >= P::kIdFcck && id <= P::kIdRh) ||
           (id >= kDetailLabel && id < kDetailUnit + 10);
}

// A scratch set of the model with the details the class computes for the model's code from fck
// (MPa) and rho; false when the class computes none for that code.
bool Recalculate(CStructure* structure, double fck, double rho, int lwa, CConcrMatPar& set) {
    // The set holds strengths at 1000 times the MPa of the boxes, so 35 goes in as 35000, while
    // CalculateParam takes the same strength in MPa. Callers divide by 1000 when they read the
    // results.
    set.SetStructure(structure);
    set.SetFcck(fck * 1000.0);
    set.CalculateParam(lwa, rho, fck);
    // A positive Ecn is the sign that details were computed. The text pages rely on it to keep
    // their boxes; the Eurocode page ignores it.
    return set.GetEcn() > 0.0;
}

std::string Fixed(const char* form, double v) { return Format(form, v); }

}  // namespace

// ============================== CMpConcrPage

const DlgTemplate& CMpConcrPage::Template() { return kConcrTemplate; }

// The code given here decides the form, the question before an apply and the shape of the line.
// The recalculation does not use it: it goes by the model handed to the scratch set.
CMpConcrPage::CMpConcrPage(CStructure* structure, int code)
    : CParamPage("CMpConcrPage", kConcrTemplate, structure), m_code(code) {}

// Under codes other than 104 the template is used as it stands. Under 104 the strength label
// becomes "fcu:" and the details disappear.
void CMpConcrPage::InitControls() {
    if (m_code != 104) return;
    SetDlgItemText(kIdFckLabel, "fcu:");
    // Controls with IDC_STATIC share one id and cannot be looked up singly, so they are passed
    // over; whatever has to be hidden needs an id of its own.
    for (const DlgControl& c : kConcrControls)
        if (c.id != IDC_STATIC && HiddenUnder104(c.id))
            if (CWnd* w = GetDlgItem(c.id)) w->ShowWindow(false);
}

// The fields are texts, so this exchange does not judge whether they are numbers; TextValue
// converts them where a number is needed. Under 104 the hidden boxes are exchanged too, which is
// how alpha and humidity keep their loaded values for the line.
void CMpConcrPage::ExchangeFields(CDataExchange& dx) {
    DDX_Text(dx, kIdFck, m_fck);
    DDX_Text(dx, kIdRho, m_rho);
    DDX_Text(dx, kIdFcck, m_fcck);
    DDX_Text(dx, kIdFcn, m_fcn);
    DDX_Text(dx, kIdFtn, m_ftn);
    DDX_Text(dx, kIdAlpha, m_alpha);
    DDX_Text(dx, kIdEcn, m_ecn);
    DDX_Text(dx, kIdEck, m_eck);
    DDX_Text(dx, kIdEpsco, m_epsco);
    DDX_Text(dx, kIdEpscu, m_epscu);
    DDX_Text(dx, kIdRh, m_rh);
    DDX_Text(dx, kIdE, m_e);
    DDX_Text(dx, kIdV, m_v);
}

// The number must belong to a stored set, as the pointer is used without a test. Stresses and
// moduli are divided by 1000 to show MPa, and strains multiplied by 1000 to show per mille: a
// strain of 0.0035 appears as "3.5000".
void CMpConcrPage::LoadSet(int no) {
    const CConcrMatPar& c = *m_structure->GetConcrMatParPtr(no);
    m_no = c.GetNo();
    m_name = c.GetName();
    m_fck = Fixed("%.2lf", c.GetFck() / 1000.0);
    m_rho = Fixed("%.0lf", c.GetRho());
    m_fcck = Fixed("%.2lf", c.GetFcck() / 1000.0);
    m_fcn = Fixed("%.2lf", c.GetFcn() / 1000.0);
    m_ftn = Fixed("%.3lf", c.GetFtn() / 1000.0);
    m_alpha = Fixed("%.2e", c.GetAlpha());
    m_ecn = Fixed("%.1lf", c.GetEcn() / 1000.0);
    m_eck = Fixed("%.1lf", c.GetEck() / 1000.0);
    m_epsco = Fixed("%.4lf", c.GetEpsco() * 1000.0);
    m_epscu = Fixed("%.4lf", c.GetEpscu() * 1000.0);
    m_rh = Fixed("%.3lf", c.GetRH());
    m_e = Fixed("%.1lf", c.GetYoungsModulus() / 1000.0);
    m_v = Fixed("%.3lf", c.GetPoissonRatio());
}

// Compares the texts, read as numbers, with the stored set brought to the units of the boxes; a
// row must therefore use the same factor as LoadSet. The set must exist here as well.
bool CMpConcrPage::DiffersFromSet(int no) {
    const CConcrMatPar& c = *m_structure->GetConcrMatParPtr(no);
    const struct {
        const std::string& text;
        double value, tolerance;
    } rows[] = {
        {m_rho, c.GetRho(), 0.1},
        {m_fck, c.GetFck() / 1000.0, 0.0001},
        {m_fcck, c.GetFcck() / 1000.0, 0.0001},
        {m_fcn, c.GetFcn() / 1000.0, 0.0001},
        {m_ftn, c.GetFtn() / 1000.0, 0.0001},
        {m_epsco, c.GetEpsco() * 1000.0, 0.0001},
        {m_epscu, c.GetEpscu() * 1000.0, 0.0001},
        {m_v, c.GetPoissonRatio(), 0.0001},
        {m_alpha, c.GetAlpha(), 0.0001},
        {m_rh, c.GetRH(), 0.0001},
        {m_ecn, c.GetEcn() / 1000.0, 0.1},
        {m_eck, c.GetEck() / 1000.0, 0.1},
        {m_e, c.GetYoungsModulus() / 1000.0, 0.1},
    };
    // The first row outside its tolerance settles the answer. The moduli get 0.1 because they are
    // shown with one decimal: 35999.96 is loaded as "36000.0", and that 0.04 must not count as an
    // edit.
    for (const auto& r : rows)
        if (Differs(TextValue(r.text), r.value, r.tolerance)) return true;
    return false;
}

// Works on a scratch set, so the model itself stays unchanged until an apply. When the fields do
// not read, it leaves before touching any detail or the flag.
bool CMpConcrPage::OnCalcDetails() {
    if (!UpdateData(true)) return false;
    CConcrMatPar set;
    // The formats match those of LoadSet, so a recalculated value looks like a loaded one. E and v
    // are replaced by the computed ones, typed values included; alpha and humidity are not
    // recalculated and keep their texts.
    if (Recalculate(m_structure, TextValue(m_fck), TextValue(m_rho), 0, set)) {
        m_fcck = Fixed("%.2lf", set.GetFcck() / 1000.0);
        m_fcn = Fixed("%.2lf", set.GetFcn() / 1000.0);
        m_ftn = Fixed("%.3lf", set.GetFtn() / 1000.0);
        m_ecn = Fixed("%.1lf", set.GetEcn() / 1000.0);
        m_eck = Fixed("%.1lf", set.GetEck() / 1000.0);
        m_epsco = Fixed("%.4lf", set.GetEpsco() * 1000.0);
        m_epscu = Fixed("%.4lf", set.GetEpscu() * 1000.0);
        m_e = Fixed("%.1lf", set.GetYoungsModulus() / 1000.0);
        m_v = Fixed("%.3lf", set.GetPoissonRatio());
    }
    // Cleared even when the class computed nothing, so the question does not come back for an
    // input already handled. The write-back follows so that the boxes show the new texts.
    m_primaryChanged = false;
    UpdateData(false);
    return true;
}

// Returns false only when a recalculation could not read the fields. Under 104 there is no
// question, since the "Calc details" button is hidden there.
bool CMpConcrPage::BeforeApply() {
    if (m_code == 104) return OnCalcDetails();
    // The question is asked only if the flag is set, as the second condition is not evaluated
    // otherwise. Answering no still returns true, and the details then go out as they stand in the
    // boxes.
    if (m_primaryChanged &&
        Ask("You have modified primary material data (fck, rho), but not recalculated detailed material "
            "data!\r\nRecalculate now?"))
        return OnCalcDetails();
    return true;
}

// The fields are positional. Under 104 the seven details are left empty but keep their commas, so
// v, E, alpha and humidity stay in the same places: set 1 with fck 40 and rho 2400 starts "MCONCR,
// 1, 40, 2400, , , , , , , , " and goes on with v.
std::string CMpConcrPage::ComposeLine() const {
    if (m_code == 104)
        return Format("MCONCR, %d, %s, %s, , , , , , , , %s, %s, %s, %s, \"%s\"\r\n", m_no, m_fck.c_str(),
                      m_rho.c_str(), m_v.c_str(), m_e.c_str(), m_alpha.c_str(), m_rh.c_str(), m_name.c_str());
    // The order is that of the line, not of the form: Eck comes before fcck, and Ecn stands
    // between fcn and ftn. The arguments are all strings, so swapping two of them would compile
    // without complaint.
    return Format("MCONCR, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, \"%s\"\r\n", m_no, m_fck.c_str(),
                  m_rho.c_str(), m_eck.c_str(), m_fcck.c_str(), m_fcn.c_str(), m_ecn.c_str(), m_ftn.c_str(),
                  m_epsco.c_str(), m_epscu.c_str(), m_v.c_str(), m_e.c_str(), m_alpha.c_str(), m_rh.c_str(),
                  m_name.c_str());
}

// Pairs each box with the text it sends, in the order of ComposeLine; a field added to the line
// belongs here too. The pointers lead to the page's own members, so they hold only while the page
// lives and show later changes of the texts.
std::vector<std::pair<int, const std::string*>> CMpConcrPage::TypedTexts() const {
    std::vector<std::pair<int, const std::string*>> texts = {{kIdFck, &m_fck}, {kIdRho, &m_rho}};
    // The seven details the line leaves empty under 104 are left out here as well. Alpha and
    // humidity stay in the list under every code, because they are sent even when their boxes are
    // hidden.
    if (m_code != 104)
        texts.insert(texts.end(), {{kIdEck, &m_eck},
                                   {kIdFcck, &m_fcck},
                                   {kIdFcn, &m_fcn},
                                   {kIdEcn, &m_ecn},
                                   {kIdFtn, &m_ftn},
                                   {kIdEpsco, &m_epsco},
                                   {kIdEpscu, &m_epscu}});
    texts.insert(texts.end(), {{kIdV, &m_v}, {kIdE, &m_e}, {kIdAlpha, &m_alpha}, {kIdRh, &m_rh}});
    return texts;
}

// Takes the number straight from its box without an UpdateData, so the other fields play no part
// and edits not yet applied do not show in the curve. A number that does not read, or one without
// a stored set, ends it without a message.
void CMpConcrPage::OnList() {
    if (!m_structure) return;
    int no = 0;
    if (!ReadInt(GetDlgItemText(kIdParamNo), no)) return;
    const CConcrMatPar* set = m_structure->GetConcrMatParPtr(no);
    if (!set) return;
    std::string text;
    set->ListStrainStress(1, 200, text);
    CListingDlg dlg(nullptr);
    dlg.SetStructure(m_structure);
    dlg.SetText(text);
    dlg.DoModal();
}

// Without a model, everything is passed to the base class. A change of fck or rho is used up here
// and does not reach CParamPage; commands not listed here do.
bool CMpConcrPage::OnCommand(int id, unsigned code) {
    if (m_structure && code == EN_CHANGE && (id == kIdFck || id == kIdRho)) {
        m_primaryChanged = true;
        return true;
    }
    if (m_structure && code == BN_CLICKED && id == kIdCalc) {
        // The result is dropped: for the button it is enough that a failed reading leaves the
        // details as they were.
        OnCalcDetails();
        return true;
    }
    if (m_structure && code == BN_CLICKED && id == kIdListCurve) {
        OnList();
        return true;
    }
    return CParamPage::OnCommand(id, code);
}

// ============================== CMpConcrSwePage

const DlgTemplate& CMpConcrSwePage::Template() { return kSweTemplate; }

CMpConcrSwePage::CMpConcrSwePage(CStructure* structure) : CParamPage("CMpConcrSwePage", kSweTemplate, structure) {}

// The read-only boxes and the hidden Epsco box take part like the others, so a recalculated text
// reaches the screen through the same call.
void CMpConcrSwePage::ExchangeFields(CDataExchange& dx) {
    DDX_Text(dx, kIdGrade, m_grade);
    DDX_Text(dx, kIdRho, m_rho);
    DDX_Text(dx, kIdFcck, m_fcck);
    DDX_Text(dx, kIdEck, m_eck);
    DDX_Text(dx, kIdFctk, m_fctk);
    DDX_Text(dx, kIdEpscu, m_epscu);
    DDX_Text(dx, kIdEpsco, m_epsco);
    DDX_Text(dx, kIdE, m_e);
    DDX_Text(dx, kIdV, m_v);
}

// The grade is the set's Fck in MPa without decimals, so 40000 shows as "40" beside the fixed "K"
// of the form. The fctk box is filled from Ftn. The set must exist, as the pointer is not tested.
void CMpConcrSwePage::LoadSet(int no) {
    const CConcrMatPar& c = *m_structure->GetConcrMatParPtr(no);
    m_no = c.GetNo();
    m_name = c.GetName();
    m_grade = Fixed("%.0lf", c.GetFck() / 1000.0);
    m_rho = Fixed("%.0lf", c.GetRho());
    m_fcck = Fixed("%.2lf", c.GetFcck() / 1000.0);
    m_eck = Fixed("%.1lf", c.GetEck() / 1000.0);
    m_fctk = Fixed("%.3lf", c.GetFtn() / 1000.0);
    m_epscu = Fixed("%.4lf", c.GetEpscu() * 1000.0);
    m_epsco = Fixed("%.4lf", c.GetEpsco() * 1000.0);
    m_e = Fixed("%.1lf", c.GetYoungsModulus() / 1000.0);
    m_v = Fixed("%.3lf", c.GetPoissonRatio());
}

// Only the four values the user can type, which are also the ones sent, are compared. The
// remaining boxes are read-only and cannot be edited away from the set.
bool CMpConcrSwePage::DiffersFromSet(int no) {
    const CConcrMatPar& c = *m_structure->GetConcrMatParPtr(no);
    return Differs(TextValue(m_rho), c.GetRho(), 0.1) || Differs(TextValue(m_grade), c.GetFck() / 1000.0, 0.00001) ||
           Differs(TextValue(m_e), c.GetYoungsModulus() / 1000.0, 0.1) ||
           Differs(TextValue(m_v), c.GetPoissonRatio(), 0.0001);
}

// This page keeps no primary-data flag and has no BeforeApply of its own, so the recalculation
// runs from the button alone. If the class computes nothing, the texts just read are written back
// unchanged.
bool CMpConcrSwePage::OnCalcDetails() {
    if (!UpdateData(true)) return false;
    CConcrMatPar set;
    if (Recalculate(m_structure, TextValue(m_grade), TextValue(m_rho), 0, set)) {
        m_fcck = Fixed("%.2lf", set.GetFcck() / 1000.0);
        m_fctk = Fixed("%.2lf", set.GetFtn() / 1000.0);
        m_eck = Fixed("%.1lf", set.GetEck() / 1000.0);
        m_epsco = Fixed("%.4lf", set.GetEpsco() * 1000.0);
        m_epscu = Fixed("%.4lf", set.GetEpscu() * 1000.0);
        // E is taken from the set's Ecn here, whereas LoadSet shows the set's Young's modulus.
        m_e = Fixed("%.1lf", set.GetEcn() / 1000.0);
        m_v = Fixed("%.3lf", set.GetPoissonRatio());
    }
    UpdateData(false);
    return true;
}

// Shorter than the line of CMpConcrPage: the computed details are not sent. Grade 40 with rho
// 2400, v 0.200 and E 33000.0 as set 2 gives "MCONCR, 2, 40, 2400, 0.200, 33000.0" followed by the
// quoted name.
std::string CMpConcrSwePage::ComposeLine() const {
    return Format("MCONCR, %d, %s, %s, %s, %s, \"%s\"\r\n", m_no, m_grade.c_str(), m_rho.c_str(), m_v.c_str(),
                  m_e.c_str(), m_name.c_str());
}

// The same four texts as in ComposeLine and in the same order; the two must be kept in step.
std::vector<std::pair<int, const std::string*>> CMpConcrSwePage::TypedTexts() const {
    return {{kIdGrade, &m_grade}, {kIdRho, &m_rho}, {kIdV, &m_v}, {kIdE, &m_e}};
}

// The button is the one command this page handles itself. Without a model it, too, goes to the
// base class.
bool CMpConcrSwePage::OnCommand(int id, unsigned code) {
    if (m_structure && code == BN_CLICKED && id == kIdCalc) {
        OnCalcDetails();
        return true;
    }
    return CParamPage::OnCommand(id, code);
}

// ============================== CMpConcrEc2Page

const DlgTemplate& CMpConcrEc2Page::Template() { return kEc2Template; }

CMpConcrEc2Page::CMpConcrEc2Page(CStructure* structure, int code)
    : CParamPage("CMpConcrEc2Page", kEc2Template, structure), m_code(code) {}

void CMpConcrEc2Page::InitControls() {
    if (auto* cement = GetControl<CComboBox>(kIdCement)) {
        // Emptied first, so that a second run does not double the entries. The order S, N, R
        // carries meaning: the exchange stores the index, and ComposeLine sends that index as the
        // cement class.
        cement->ResetContent();
        for (const char* c : {"S", "N", "R"}) cement->SetItemData(cement->AddString(c), cement->GetCount() - 1);
        // Index 1 is "N", the same choice as the initial value of the cement field.
        cement->SetCurSel(1);
    }
    if (auto* dens = GetControl<CComboBox>(kIdDensClass)) {
        dens->ResetContent();
        for (const char* c : {"1,0", "1,2", "1,4", "1,6", "1,8", "2,0"}) dens->AddString(c);
    }
    // Until a set is loaded the initial fields apply: default modulus on and lightweight off, so
    // both the E box and the density box start disabled.
    EnableBoxes();
}

// The fields are numbers here, so a text that is not a number already fails in the exchange and
// UpdateData(true) returns false.
void CMpConcrEc2Page::ExchangeFields(CDataExchange& dx) {
    DDX_Text(dx, kIdFck, m_f.fck);
    DDX_CBIndex(dx, kIdCement, m_f.cement);
    DDX_Text(dx, kIdK2, m_f.k2);
    DDX_Check(dx, kIdLwa, m_f.lwa);
    DDX_Text(dx, kIdRho, m_f.rho);
    // Stands right after the exchange of the density because it checks the value just read. It
    // does not look at the lightweight box. Both ends are allowed, so the 2200 that OnCommand puts
    // back passes.
    DDV_MinMaxDouble(dx, kIdRho, m_f.rho, 800.0, 2200.0);
    DDX_Check(dx, kIdDefault, m_f.useDefault);
    DDX_Text(dx, kIdE, m_f.e);
    DDX_Text(dx, kIdV, m_f.v);
    DDX_Text(dx, kIdFckCube, m_f.fckCube);
    DDX_Text(dx, kIdFcm, m_f.fcm);
    DDX_Text(dx, kIdFctm, m_f.fctm);
    DDX_Text(dx, kIdFctk05, m_f.fctk05);
    DDX_Text(dx, kIdFctk95, m_f.fctk95);
    DDX_Text(dx, kIdEcm, m_f.ecm);
    DDX_Text(dx, kIdEpsc2, m_f.epsc2);
    DDX_Text(dx, kIdEpscu2, m_f.epscu2);
    DDX_Text(dx, kIdN, m_f.n);
}

// Brings a stored set to the units of the page; LoadSet and DiffersFromSet share it, so a freshly
// loaded set compares as equal to itself. Note the crossing of names: the page's fck, the cylinder
// strength, is the set's Fcck, and the cube strength is its Fck.
CMpConcrEc2Page::Fields CMpConcrEc2Page::FromSet(const CConcrMatPar& c) {
    Fields f;
    f.fck = c.GetFcck() / 1000.0;
    f.lwa = c.GetLwa();
    f.rho = c.GetRho();
    f.fckCube = c.GetFck() / 1000.0;
    f.fcm = c.GetFcm() / 1000.0;
    f.fctm = c.GetFctm() / 1000.0;
    // Derived here rather than read: an fctm of 3.2 gives 0.7 * 3.2 = 2.24 and 1.3 * 3.2 = 4.16.
    // OnCalcDetails takes both from the scratch set instead, so the two ways must agree within
    // 0.0001 or the page counts as changed after a recalculation.
    f.fctk05 = 0.7 * f.fctm;
    f.fctk95 = 1.3 * f.fctm;
    f.ecm = c.GetEcm() / 1000.0;
    f.epsc2 = c.GetEpsc2() * 1000.0;
    f.epscu2 = c.GetEpscu2() * 1000.0;
    f.n = c.GetN();
    f.v = c.GetPoissonRatio();
    f.k2 = c.GetK2();
    f.cement = c.GetCementClass();
    f.useDefault = c.GetUseDefaultYoungsModulus();
    // With the default on, the box shows Ecm and the stored modulus is left aside; otherwise the
    // stored one is shown in MPa. It needs ecm and useDefault, so it comes after them.
    f.e = f.useDefault ? f.ecm : c.GetStoredYoungsModulus() / 1000.0;
    return f;
}

void CMpConcrEc2Page::LoadSet(int no) {
    const CConcrMatPar& c = *m_structure->GetConcrMatParPtr(no);
    m_no = c.GetNo();
    m_name = c.GetName();
    m_f = FromSet(c);
    // Comes after the fields are replaced, as the boxes are enabled by the new values.
    EnableBoxes();
}

// Goes by the fields, not by the check boxes, so a caller must update m_f first. E can be typed
// only with the default off, and the density only for lightweight concrete.
void CMpConcrEc2Page::EnableBoxes() {
    if (CWnd* e = GetDlgItem(kIdE)) e->EnableWindow(!m_f.useDefault);
    if (CWnd* rho = GetDlgItem(kIdRho)) rho->EnableWindow(m_f.lwa != 0);
}

// Both sides are Fields in the same units, so no conversion is needed. The lightweight flag is
// widened to double just to fit the table; the moduli have the wider tolerance of 0.1.
bool CMpConcrEc2Page::DiffersFromSet(int no) {
    const Fields s = FromSet(*m_structure->GetConcrMatParPtr(no));
    const struct {
        double a, b, tolerance;
    } rows[] = {
        {m_f.rho, s.rho, 0.0001},       {double(m_f.lwa), double(s.lwa), 0.0001},
        {m_f.fck, s.fck, 0.0001},       {m_f.fckCube, s.fckCube, 0.0001},
        {m_f.fcm, s.fcm, 0.0001},       {m_f.fctm, s.fctm, 0.0001},
        {m_f.fctk05, s.fctk05, 0.0001}, {m_f.fctk95, s.fctk95, 0.0001},
        {m_f.epsc2, s.epsc2, 0.0001},   {m_f.epscu2, s.epscu2, 0.0001},
        {m_f.v, s.v, 0.0001},           {m_f.k2, s.k2, 0.0001},
        {m_f.ecm, s.ecm, 0.1},          {m_f.e, s.e, 0.1},
    };
    for (const auto& r : rows)
        if (Differs(r.a, r.b, r.tolerance)) return true;
    // Indexes and flags are whole numbers and are compared exactly.
    return m_f.useDefault != s.useDefault || m_f.cement != s.cement;
}

// Unlike the text pages, this one takes over the results without asking whether the class computed
// any; the derived fields thus always come from the scratch set. The lightweight flag goes into
// the calculation along with fck and rho.
bool CMpConcrEc2Page::OnCalcDetails() {
    if (!UpdateData(true)) return false;
    CConcrMatPar set;
    Recalculate(m_structure, m_f.fck, m_f.rho, m_f.lwa, set);
    m_f.fcm = set.GetFcm() / 1000.0;
    m_f.fctm = set.GetFctm() / 1000.0;
    m_f.fckCube = set.GetFck() / 1000.0;
    m_f.fctk05 = set.GetFctk05() / 1000.0;
    m_f.fctk95 = set.GetFctk95() / 1000.0;
    m_f.ecm = set.GetEcm() / 1000.0;
    m_f.epscu2 = set.GetEpscu2() * 1000.0;
    m_f.epsc2 = set.GetEpsc2() * 1000.0;
    m_f.n = set.GetN();
    // A modulus the user typed with the default off survives the recalculation, which matters
    // because one runs before every apply.
    if (m_f.useDefault) m_f.e = set.GetYoungsModulus() / 1000.0;
    m_f.v = set.GetPoissonRatio();
    m_primaryChanged = false;
    UpdateData(false);
    return true;
}

// The derived strengths and strains are not sent. With the default on, -1 takes the place of E, so
// the line needs no separate flag: fck 35, rho 2200, v 0.2 and k2 0.15 as set 1 give "MCONCR, 1,
// 35.000000, 0, 2200.000000, 0.200000, -1, 1, 0.150000" and the name.
std::string CMpConcrEc2Page::ComposeLine() const {
    if (m_f.useDefault)
        return Format("MCONCR, %d, %lf, %d, %lf, %lf, %d, %d, %lf, \"%s\"\r\n", m_no, m_f.fck, m_f.lwa, m_f.rho, m_f.v,
                      -1, m_f.cement, m_f.k2, m_name.c_str());
    return Format("MCONCR, %d, %lf, %d, %lf, %lf, %lf, %d, %lf, \"%s\"\r\n", m_no, m_f.fck, m_f.lwa, m_f.rho, m_f.v,
                  m_f.e, m_f.cement, m_f.k2, m_name.c_str());
}

void CMpConcrEc2Page::OnListProp() {
    if (!m_structure) return;
    // Asked only if fck, rho or the lightweight box changed since the last recalculation. The
    // listing is made from the model, so it comes after the apply; it appears whatever the answer
    // or the outcome of the apply.
    if (m_primaryChanged && Ask("You have not applied modified material data!\r\nApply now?")) OnApplyData();
    std::string text;
    CListServer(m_structure).MakeListing(101, text);
    CListingDlg dlg(this);
    dlg.SetStructure(m_structure);
    dlg.SetText(text);
    dlg.DoModal();
}

// With no model the page has nothing to recalculate or list, so every command goes to the base
// class.
bool CMpConcrEc2Page::OnCommand(int id, unsigned code) {
    if (!m_structure) return CParamPage::OnCommand(id, code);
    if (code == EN_CHANGE && (id == kIdFck || id == kIdRho)) {
        m_primaryChanged = true;
        return true;
    }
    if (code == BN_CLICKED && id == kIdLwa) {
        // Only the box and the density are read: a density the range check refuses must not
        // keep the user from clearing the box, which is how a density comes back.
        m_f.lwa = IsDlgButtonChecked(kIdLwa);
        // Clearing the box puts back 2200, the upper end of the allowed range, in both the field
        // and its box, since no full exchange runs here; "%.15g" writes it as "2200". Ticking the
        // box keeps the density as it is.
        if (!m_f.lwa) {
            m_f.rho = 2200.0;
            SetDlgItemText(kIdRho, Format("%.15g", m_f.rho));
        }
        EnableBoxes();
        // The lightweight flag is an input of the calculation like fck and rho, so changing it
        // makes the derived values out of date as well.
        m_primaryChanged = true;
        return true;
    }
    if (code == BN_CLICKED && id == kIdDefault) {
        // Only the access to the E box changes at once. Its text stays until the next
        // recalculation, which fills in the computed modulus if the default is on. The
        // primary-data flag is left alone, as no input of the calculation changed.
        m_f.useDefault = IsDlgButtonChecked(kIdDefault);
        EnableBoxes();
        return true;
    }
    if (code == BN_CLICKED && id == kIdList) {
        OnListProp();
        return true;
    }
    return CParamPage::OnCommand(id, code);
}

// ============================== CMpConcrAashtoPage

const DlgTemplate& CMpConcrAashtoPage::Template() { return kAashtoTemplate; }

// Derives from CPropertyPage directly, not from CParamPage, so there is no model, no loading of
// sets and no apply behind the controls.
CMpConcrAashtoPage::CMpConcrAashtoPage() : CPropertyPage(kAashtoTemplate) {}

}  // namespace vx
