// The reinforcement, tendon and steel material pages. On top of the common behaviour of
// CParamPage:
// 1. CMpReinfPage and CMpTendPage rename their labels under codes 103 and 104 when they open.
// 2. On the Eurocode pages a class radio button reads the fields first (typed values stay), then
//    sets the class's ultimate strength and strain limit and disables their boxes; "User
//    defined" keeps both and enables them. Showing a set checks its class and curve and takes
//    both values from the set.
// 3. On the steel page a grade writes its fy and fu and disables the boxes of the details;
//    "User Defined" enables them. A graded set is sent by its grade's name alone.
#include "dialogs/parameters/MpSteelPages.h"

#include <iterator>

#include "design/MatPar.h"
#include "dialogs/parameters/ParamLayout.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

// ---- CMpReinfPage (1003) and CMpTendPage (1002)
using B = CMpBarPage;
// Builds one bar page: the control array and the template that points to it. The strength caption
// and the three short labels have ids of their own because InitControls rewrites them by code; the
// texts given here stay for a code without a row in kBarLabels. The other captions are IDC_STATIC
// and can't be addressed one by one.
#define VX_BAR_PAGE(name, id, caption)                                                                                 \
    constexpr DlgControl name##Controls[] = {                                                                          \
        VX_PARAM_IDENT(1009, 1245),                                                                                    \
        {IDC_STATIC, CtlKind::GroupBox, "Material data", 0, {6, 54, 288, 62}, 0},                                      \
        VX_PARAM_ROW(B::kIdStrengthCaption, "Characteristic yield strength:", B::kIdStrengthLabel, "fsk:", B::kIdFsk,  \
                     IDC_STATIC, "MPa", 66, 0),                                                                        \
        VX_PARAM_ROW(IDC_STATIC, "Young's modulus:", B::kIdModulusLabel, "Esk:", B::kIdEsk, IDC_STATIC, "MPa", 82, 0), \
        VX_PARAM_ROW(IDC_STATIC, "Ultimate strain limit:", B::kIdStrainLabel, "Espsu:", B::kIdEpssu, IDC_STATIC,       \
                     "o/oo", 98, 0),                                                                                   \
        {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 122, 60, 14}, CS_TABSTOP},                          \
    };                                                                                                                 \
    constexpr DlgTemplate name = {id, kParamPageCx, kParamPageCy, caption, 0, kParamPageStyle, name##Controls};
// Both pages take their box ids from CMpBarPage, so the base class serves either template without
// knowing which one is open.
VX_BAR_PAGE(kReinfTemplate, CMpReinfPage::kTemplateId, "Reinforcement")
VX_BAR_PAGE(kTendTemplate, CMpTendPage::kTemplateId, "Tendons")
#undef VX_BAR_PAGE

// Labels by code: strength caption (null: unchanged), strength, modulus and strain labels.
struct BarLabels {
    // Matched against the page's m_tendon, so a row applies to one of the two pages.
    bool tendon;
    int code;
    const char *caption, *strength, *modulus, *strain;
};
// A page and code pair has at most one row. A code without a row keeps the template's own labels,
// so a new code needs an entry here only if its labels differ from those.
constexpr BarLabels kBarLabels[] = {
    {false, 103, nullptr, "fyk:", "Esk:", "Epssu:"},
    {false, 104, "Characteristic strength:", "fy:", "Es:", "Epssu:"},
    {true, 103, nullptr, "fyk:", "Esk:", "Epssu:"},
    {true, 104, "Characteristic strength:", "fpu:", "Ep:", "Epspu:"},
};

// ---- CMpReinfEc2Page (1030) and CMpTendEc2Page (1043)
using G = CMpBarEc2Page;
// The order and the CS_GROUP flags matter to the radio buttons. CS_GROUP on kIdClass opens the
// class group and the one on the ft box closes it; the one on kIdCurveA opens the curve group and
// the one on "Apply data" closes it. A control moved between them could join the wrong group. The
// class ids must also stay consecutive, as OnCommand turns an id into an index by subtraction.
#define VX_BAR_EC2_PAGE(name, id, caption, strength, modulus, classGroup, classA, classB, classC, classStyle, ft)      \
    constexpr DlgControl name##Controls[] = {                                                                          \
        VX_PARAM_IDENT(1009, 1245),                                                                                    \
        {IDC_STATIC, CtlKind::GroupBox, "Material data", 0, {6, 54, 288, 44}, 0},                                      \
        VX_PARAM_ROW(IDC_STATIC, "Characteristic yield strength:", IDC_STATIC, strength, G::kIdStrength, IDC_STATIC,   \
                     "MPa", 66, 0),                                                                                    \
        VX_PARAM_ROW(IDC_STATIC, "Young's modulus:", IDC_STATIC, modulus, G::kIdModulus, IDC_STATIC, "MPa", 82, 0),    \
        {IDC_STATIC, CtlKind::GroupBox, classGroup, 0, {6, 102, 288, 62}, 0},                                          \
        {G::kIdClass, CtlKind::RadioButton, classA, 0, {12, 114, 60, 10}, CS_GROUP | CS_TABSTOP},                      \
        {G::kIdClass + 1, CtlKind::RadioButton, classB, 0, {76, 114, 60, 10}, (classStyle)},                           \
        {G::kIdClass + 2, CtlKind::RadioButton, classC, 0, {140, 114, 60, 10}, (classStyle)},                          \
        {G::kIdClassOther, CtlKind::RadioButton, "User defined", 0, {204, 114, 80, 10}, 0},                            \
        VX_PARAM_ROW(IDC_STATIC, "Ultimate tensile strength:", IDC_STATIC, ft, G::kIdFt, IDC_STATIC, "MPa", 130,       \
                     CS_GROUP),                                                                                        \
        VX_PARAM_ROW(IDC_STATIC, "Design strain limit:", IDC_STATIC, "Epsud:", G::kIdEpsud, IDC_STATIC, "o/oo", 146,   \
                     0),                                                                                               \
        {IDC_STATIC, CtlKind::GroupBox, "Stress-strain design curve type", 0, {6, 168, 288, 40}, 0},                   \
        {G::kIdCurveA,                                                                                                 \
         CtlKind::RadioButton,                                                                                         \
         "Type a)   (Utilize ultimate tensile strength capacity)",                                                     \
         0,                                                                                                            \
         {12, 180, 270, 10},                                                                                           \
         CS_GROUP | CS_TABSTOP},                                                                                       \
        {G::kIdCurveB,                                                                                                 \
         CtlKind::RadioButton,                                                                                         \
         "Type b)   (Limit capacity to characteristic yield strength)",                                                \
         0,                                                                                                            \
         {12, 194, 270, 10},                                                                                           \
         0},                                                                                                           \
        {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 214, 60, 14}, CS_TABSTOP | CS_GROUP},               \
    };                                                                                                                 \
    constexpr DlgTemplate name = {id, kParamPageCx, kParamPageCy, caption, 0, kParamPageStyle, name##Controls};
// The 0 before "ft:" is the style of the Class B and C buttons, so all four choices show on this
// page.
VX_BAR_EC2_PAGE(kReinfEc2Template, CMpReinfEc2Page::kTemplateId, "Reinforcement",
                "fyk:", "Es:", "Reinforcement steel class", "Class A", "Class B", "Class C", 0, "ft:")
// Classes B and C of a tendon are kept but not offered: a set of either shows no visible choice.
VX_BAR_EC2_PAGE(kTendEc2Template, CMpTendEc2Page::kTemplateId, "Tendons", "fp01k:", "Ep:", "Tendon steel class",
                "Default", "Class B", "Class C", CS_HIDDEN, "fpk:")
#undef VX_BAR_EC2_PAGE

// The class values: ft as a factor of the strength (reinforcement) or a fixed MPa (tendon), and
// the strain limit in per mille.
struct ClassValues {
    // One row serves both pages: OnClass reads reinfFactor or tendonFt by m_tendon, and epsud for
    // either.
    double reinfFactor, tendonFt, epsud;
};
// Indexed by the radio index, so the rows must stay in the order A, B, C. Class B on the
// reinforcement page with a strength of 500 gives ft = 1.02 * 500 = 510 MPa and a strain limit of
// 20 per mille.
constexpr ClassValues kClasses[] = {{1.01, 1736.8, 10.0}, {1.02, 1703.4, 20.0}, {1.04, 1736.8, 30.0}};
// The index of "User defined", one past the last row of kClasses. It must never index that table.
constexpr int kUserClass = 3;

// ---- CMpSteelPage (1015)
using T = CMpSteelPage;
// Ids for the texts around the kIdEy box. They start hidden together with that box.
constexpr int kIdEyCaption = 1210, kIdEyLabel = 1211, kIdEyUnit = 1212;
// The kIdEy box is hidden but still in use: ExchangeFields moves its text, DiffersFromSet compares
// it and ComposeLine sends it for a user-defined set. Taking it out of the template would
// therefore affect more than the display.
constexpr DlgControl kSteelControls[] = {
    VX_PARAM_IDENT(1009, 1245),
    {IDC_STATIC, CtlKind::GroupBox, "Primary data", 0, {6, 54, 288, 44}, 0},
    VX_PARAM_ROW(IDC_STATIC, "Characteristic yield strength:", IDC_STATIC, "fy:", T::kIdFy, IDC_STATIC, "MPa", 66, 0),
    {IDC_STATIC, CtlKind::Static, "Select steel grade:", 0, {12, 84, 104, 10}, 0},
    {T::kIdGrade, CtlKind::ComboBox, "", 0, {146, 82, 70, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Details", 0, {6, 102, 288, 74}, 0},
    VX_PARAM_CELL(IDC_STATIC, "fu:", T::kIdFu, IDC_STATIC, "MPa", 12, 114, 0),
    VX_PARAM_CELL(IDC_STATIC, "Es:", T::kIdEs, IDC_STATIC, "MPa", 152, 114, 0),
    VX_PARAM_CELL(IDC_STATIC, "rho:", T::kIdRho, IDC_STATIC, "kg/m3", 12, 129, 0),
    VX_PARAM_CELL(IDC_STATIC, "alpha:", T::kIdAlpha, IDC_STATIC, "1/'C", 152, 129, 0),
    VX_PARAM_CELL(IDC_STATIC, "epsu", T::kIdEpsu, IDC_STATIC, "o/oo", 12, 144, 0),
    {kIdEyCaption, CtlKind::Static, "Young's modulus at yield:", 0, {12, 161, 104, 10}, CS_HIDDEN},
    {kIdEyLabel, CtlKind::Static, "E:", 0, {118, 161, 26, 10}, CS_HIDDEN},
    {T::kIdEy, CtlKind::Edit, "", 0, {146, 159, 50, 12}, CS_TABSTOP | CS_RIGHT | CS_HIDDEN},
    {kIdEyUnit, CtlKind::Static, "MPa", 0, {199, 161, 30, 10}, CS_HIDDEN},
    {IDC_STATIC, CtlKind::GroupBox, "Frame analysis properties", 0, {6, 180, 288, 30}, 0},
    VX_PARAM_CELL(IDC_STATIC, "E:", T::kIdE, IDC_STATIC, "MPa", 12, 192, 0),
    VX_PARAM_CELL(IDC_STATIC, "v:", T::kIdV, IDC_STATIC, "", 152, 192, 0),
    {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 216, 60, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kSteelTemplate = {T::kTemplateId,  kParamPageCx,  kParamPageCy, "Steel", 0,
                                        kParamPageStyle, kSteelControls};

// The grade list in its order; data 0 is "User Defined".
struct SteelGradeRow {
    // Both the list's text and the word ComposeLine sends for a graded set, so changing it changes
    // the command too.
    const char* name;
    // Stored as the list item's data, and compared with the set's GetCalcOption when a set is
    // shown.
    int code;
    // Kept as text in MPa, since OnBuCalc copies them straight into the page's text fields.
    const char *fy, *fu;
};
// m_grade is an index into this table as well as into the list, so the two must keep the same
// order. "User Defined" has to stay last: kUserGrade is derived from the table's size, and LoadSet
// searches the rows before it.
constexpr SteelGradeRow kSteelGrades[] = {
    {"S235", 10201, "235.0", "360.0"},  {"S275", 10202, "275.0", "430.0"},  {"S355", 10203, "355.0", "510.0"},
    {"S275N", 10301, "275.0", "390.0"}, {"S355N", 10302, "355.0", "490.0"}, {"S420N", 10303, "420.0", "540.0"},
    {"S460N", 10304, "460.0", "570.0"}, {"S275M", 10401, "275.0", "380.0"}, {"S355M", 10402, "355.0", "470.0"},
    {"S420M", 10403, "420.0", "520.0"}, {"S460M", 10404, "460.0", "550.0"}, {"ST37", 10101, "235.0", "370.0"},
    {"ST44", 10102, "275.0", "440.0"},  {"ST52", 10103, "355.0", "520.0"},  {"User Defined", 0, "", ""},
};
// With the 15 rows above this is 14. A grade added before the last row moves it along.
constexpr int kUserGrade = static_cast<int>(std::size(kSteelGrades)) - 1;
// The boxes a grade fixes.
constexpr int kGradeBoxes[] = {T::kIdFy, T::kIdFu, T::kIdEs, T::kIdRho, T::kIdAlpha, T::kIdEpsu, T::kIdE, T::kIdV};

}  // namespace

// ============================== CMpBarPage

const DlgTemplate& CMpReinfPage::Template() { return kReinfTemplate; }
const DlgTemplate& CMpTendPage::Template() { return kTendTemplate; }

// The tendon flag fixes the page's kind for good: it picks the defaults here, the model's list of
// sets in Set and the label rows in InitControls.
CMpBarPage::CMpBarPage(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon)
    : CParamPage(className, tpl, structure), m_tendon(tendon) {
    m_no = 1;
    // The defaults are text in the units of the boxes, MPa for the first two and per mille for the
    // strain.
    m_fsk = tendon ? "1670" : "500";
    m_esk = tendon ? "195000" : "210000";
    m_epssu = "10";
}

CMpReinfPage::CMpReinfPage(CStructure* structure) : CMpBarPage("CMpReinfPage", kReinfTemplate, structure, false) {}
CMpTendPage::CMpTendPage(CStructure* structure) : CMpBarPage("CMpTendPage", kTendTemplate, structure, true) {}

// The one place that chooses between the two kinds of set. Callers see both through
// CBarSteelMatPar, so loading and comparing need no case for tendons.
const CBarSteelMatPar* CMpBarPage::Set(int no) const {
    if (m_tendon) return m_structure->GetPrestMatParPtr(no);
    return m_structure->GetReinfMatParPtr(no);
}

void CMpBarPage::InitControls() {
    const int code = m_structure->GetConcrCode();
    for (const BarLabels& l : kBarLabels) {
        if (l.tendon != m_tendon || l.code != code) continue;
        // A null caption keeps the template's text, as under code 103.
        if (l.caption) SetDlgItemText(kIdStrengthCaption, l.caption);
        SetDlgItemText(kIdStrengthLabel, l.strength);
        SetDlgItemText(kIdModulusLabel, l.modulus);
        SetDlgItemText(kIdStrainLabel, l.strain);
    }
}

// Each call works in both directions, set by dx. The members are strings, so what was typed is
// kept as it stands and no number is parsed here.
void CMpBarPage::ExchangeFields(CDataExchange& dx) {
    DDX_Text(dx, kIdFsk, m_fsk);
    DDX_Text(dx, kIdEsk, m_esk);
    DDX_Text(dx, kIdEpssu, m_epssu);
}

// Fills the members only; the boxes get them through ExchangeFields. The number must belong to an
// existing set, as the pointer is used at once. The set holds strengths and moduli at 1000 times
// the page's value and strain as a plain ratio: 500000 becomes "500.0" and 0.01 becomes "10.00".
void CMpBarPage::LoadSet(int no) {
    const CBarSteelMatPar& s = *Set(no);
    m_no = s.GetNo();
    m_name = s.GetName();
    m_fsk = Format("%.1lf", s.GetFsk() / 1000.0);
    m_esk = Format("%.1lf", s.GetEsk() / 1000.0);
    m_epssu = Format("%.2lf", s.GetEpssu() * 1000.0);
}

// Compares in the page's units, with the same scaling as LoadSet. One decimal can round a modulus
// by up to 0.05 MPa, which the tolerance of 0.1 covers, so showing a set doesn't make its modulus
// count as changed.
bool CMpBarPage::DiffersFromSet(int no) {
    const CBarSteelMatPar& s = *Set(no);
    return Differs(TextValue(m_fsk), s.GetFsk() / 1000.0, 0.00001) ||
           Differs(TextValue(m_esk), s.GetEsk() / 1000.0, 0.1) ||
           Differs(TextValue(m_epssu), s.GetEpssu() * 1000.0, 0.0001);
}

// The typed texts go into the line unparsed. The reinforcement defaults give number 1, then 500,
// 210000 and 10, with the name last in quotes.
std::string CMpBarPage::ComposeLine() const {
    return Format("%s, %d, %s, %s, %s, \"%s\"\r\n", Row().keyword, m_no, m_fsk.c_str(), m_esk.c_str(), m_epssu.c_str(),
                  m_name.c_str());
}

// Pairs each box with the text it feeds into ComposeLine. The pointers lead into this page's
// members, so they must not outlive it.
std::vector<std::pair<int, const std::string*>> CMpBarPage::TypedTexts() const {
    return {{kIdFsk, &m_fsk}, {kIdEsk, &m_esk}, {kIdEpssu, &m_epssu}};
}

// ============================== CMpBarEc2Page

const DlgTemplate& CMpReinfEc2Page::Template() { return kReinfEc2Template; }
const DlgTemplate& CMpTendEc2Page::Template() { return kTendEc2Template; }

// As on the other bar pages, the flag selects the defaults and the model's sets; here it also
// selects how OnClass finds ft.
CMpBarEc2Page::CMpBarEc2Page(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon)
    : CParamPage(className, tpl, structure), m_tendon(tendon) {
    m_no = 1;
    // The order is strength, modulus, ft, epsud, cls, curve. The last two are radio indices, not
    // stored codes: cls 2 is the Class C button and is sent as 3.
    m_f = tendon ? Fields{1670.0, 195000.0, 0.0, 0.0, 0, 0} : Fields{500.0, 200000.0, 0.0, 7.5, 2, 0};
}

CMpReinfEc2Page::CMpReinfEc2Page(CStructure* structure)
    : CMpBarEc2Page("CMpReinfEc2Page", kReinfEc2Template, structure, false) {}
CMpTendEc2Page::CMpTendEc2Page(CStructure* structure)
    : CMpBarEc2Page("CMpTendEc2Page", kTendEc2Template, structure, true) {}

const CBarSteelMatPar* CMpBarEc2Page::Set(int no) const {
    if (m_tendon) return m_structure->GetPrestMatParPtr(no);
    return m_structure->GetReinfMatParPtr(no);
}

// DDX_Radio is given the first button of a group and exchanges a zero-based index for the whole
// group. Reading the page therefore overwrites cls and curve along with the numbers.
void CMpBarEc2Page::ExchangeFields(CDataExchange& dx) {
    DDX_Text(dx, kIdStrength, m_f.strength);
    DDX_Text(dx, kIdModulus, m_f.modulus);
    DDX_Radio(dx, kIdClass, m_f.cls);
    DDX_Text(dx, kIdFt, m_f.ft);
    DDX_Text(dx, kIdEpsud, m_f.epsud);
    DDX_Radio(dx, kIdCurveA, m_f.curve);
}

// Goes by m_f.cls, not by the buttons on screen, so callers must set that member first.
void CMpBarEc2Page::EnableBoxes() {
    const bool user = m_f.cls == kUserClass;
    if (CWnd* ft = GetDlgItem(kIdFt)) ft->EnableWindow(user);
    if (CWnd* eps = GetDlgItem(kIdEpsud)) eps->EnableWindow(user);
}

void CMpBarEc2Page::LoadSet(int no) {
    const CBarSteelMatPar& s = *Set(no);
    m_no = s.GetNo();
    m_name = s.GetName();
    m_f.strength = s.GetFsk() / 1000.0;
    m_f.modulus = s.GetEsk() / 1000.0;
    // Stored classes 1 to 3 become indices 0 to 2, and anything else becomes "User defined": class
    // 2 gives index 1, class 0 or 4 gives index 3.
    m_f.cls = s.GetClass() >= 1 && s.GetClass() <= 3 ? s.GetClass() - 1 : kUserClass;
    // Has to follow the line above, which sets the class it reads.
    EnableBoxes();
    // Any other stored curve code leaves the page's present choice as it is.
    if (s.GetCurve() == 1 || s.GetCurve() == 2) m_f.curve = s.GetCurve() - 1;
    m_f.ft = s.GetFt() / 1000.0;
    m_f.epsud = s.GetEpssu() * 1000.0;
}

// Uses LoadSet's scaling for the numbers, and adds 1 to the two indices to compare them with the
// stored codes.
bool CMpBarEc2Page::DiffersFromSet(int no) {
    const CBarSteelMatPar& s = *Set(no);
    return Differs(m_f.strength, s.GetFsk() / 1000.0, 0.00001) || Differs(m_f.modulus, s.GetEsk() / 1000.0, 0.1) ||
           Differs(m_f.epsud, s.GetEpssu() * 1000.0, 0.0001) || Differs(m_f.ft, s.GetFt() / 1000.0, 0.0001) ||
           m_f.cls + 1 != s.GetClass() || m_f.curve + 1 != s.GetCurve();
}

void CMpBarEc2Page::OnClass(int index) {
    // A failed read stops here, before the class, the two values or the boxes' state change.
    if (!UpdateData(true)) return;
    // Must come after the read, which sets cls from the buttons itself.
    m_f.cls = index;
    if (index >= 0 && index < kUserClass) {
        const ClassValues& c = kClasses[index];
        // The tendon value ignores the strength: index 0 gives 1736.8 MPa whatever was typed. The
        // reinforcement value uses the strength just read from the box.
        m_f.ft = m_tendon ? c.tendonFt : c.reinfFactor * m_f.strength;
        m_f.epsud = c.epsud;
    }
    EnableBoxes();
    // Writes the new ft and strain limit to their boxes. The other fields return as they were
    // read.
    UpdateData(false);
}

// The line's order is not that of Fields: the strain limit comes before the class and curve, and
// ft follows them. The indices are sent plus 1, so "User defined" goes out as 4, and %lf writes
// six decimals, so 500 is sent as 500.000000.
std::string CMpBarEc2Page::ComposeLine() const {
    return Format("%s, %d, %lf, %lf, %lf, %d, %d, %lf, \"%s\"\r\n", Row().keyword, m_no, m_f.strength, m_f.modulus,
                  m_f.epsud, m_f.cls + 1, m_f.curve + 1, m_f.ft, m_name.c_str());
}

// Ids 1013 to 1016 map to indices 0 to 3, so a click on 1015 calls OnClass(2). Without a model the
// page handles none of its own clicks and passes them to the base class.
bool CMpBarEc2Page::OnCommand(int id, unsigned code) {
    if (m_structure && code == BN_CLICKED && id >= kIdClass && id <= kIdClassOther) {
        OnClass(id - kIdClass);
        return true;
    }
    // A curve type changes no other field.
    if (m_structure && code == BN_CLICKED && (id == kIdCurveA || id == kIdCurveB)) return true;
    return CParamPage::OnCommand(id, code);
}

// ============================== CMpSteelPage

const DlgTemplate& CMpSteelPage::Template() { return kSteelTemplate; }

// The remaining defaults are the header's initialisers. Their fy of 235 and fu of 360 agree with
// the first grade, which m_grade = 0 selects.
CMpSteelPage::CMpSteelPage(CStructure* structure) : CParamPage("CMpSteelPage", kSteelTemplate, structure) {
    m_no = 1;
    m_name = "S235J";
}

void CMpSteelPage::InitControls() { FillGradeList(); }

// Clears the list first, so filling it again makes no duplicates. AddString returns the new item's
// index, which SetItemData uses to attach the grade's code. Selecting item 0 and setting m_grade
// to 0 keeps the list and the member in step.
void CMpSteelPage::FillGradeList() {
    auto* grades = GetControl<CComboBox>(kIdGrade);
    if (!grades) return;
    grades->ResetContent();
    for (const SteelGradeRow& g : kSteelGrades) grades->SetItemData(grades->AddString(g.name), g.code);
    grades->SetCurSel(0);
    m_grade = 0;
}

// A negative index means no selection and counts as user-defined. Code that indexes kSteelGrades
// by m_grade relies on this test to keep -1 out.
bool CMpSteelPage::UserDefined() const { return m_grade < 0 || m_grade == kUserGrade; }

void CMpSteelPage::EnableBoxes(bool enable) {
    for (int id : kGradeBoxes)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

// The list is exchanged by index, so a read also updates m_grade; OnSelchangeCoGrade depends on
// that.
void CMpSteelPage::ExchangeFields(CDataExchange& dx) {
    DDX_Text(dx, kIdFy, m_fy);
    DDX_CBIndex(dx, kIdGrade, m_grade);
    DDX_Text(dx, kIdFu, m_fu);
    DDX_Text(dx, kIdEs, m_es);
    DDX_Text(dx, kIdRho, m_rho);
    DDX_Text(dx, kIdAlpha, m_alpha);
    DDX_Text(dx, kIdEpsu, m_epsu);
    DDX_Text(dx, kIdEy, m_ey);
    DDX_Text(dx, kIdE, m_e);
    DDX_Text(dx, kIdV, m_v);
}

// Strengths and moduli are divided by 1000 and strain is multiplied by 1000, while density, alpha
// and Poisson's ratio stay unscaled. A yield strength of 235000 shows as "235.0", and an alpha of
// 0.000012 as "1.20e-05". The fu box takes its value from GetFb.
void CMpSteelPage::LoadSet(int no) {
    const CSteelMatPar& s = *m_structure->GetSteelMatParPtr(no);
    m_no = s.GetNo();
    m_name = s.GetName();
    m_fy = Format("%.1lf", s.GetFy() / 1000.0);
    m_fu = Format("%.1lf", s.GetFb() / 1000.0);
    m_es = Format("%.1lf", s.GetEs() / 1000.0);
    m_rho = Format("%.0lf", s.GetRho());
    m_alpha = Format("%.2e", s.GetAlpha());
    m_epsu = Format("%.2lf", s.GetEpssu() * 1000.0);
    m_ey = Format("%.1lf", s.GetEy() / 1000.0);
    m_e = Format("%.1lf", s.GetYoungsModulus() / 1000.0);
    m_v = Format("%.2lf", s.GetPoissonRatio());
    // A grade code the list does not hold is sent with its values, as a user-defined set.
    m_grade = kUserGrade;
    // Stops before the "User Defined" row, so a code with no match keeps the index set above. Code
    // 10203 gives index 2, S355. The strengths shown are still the set's own, as OnBuCalc isn't
    // called.
    for (int i = 0; i < kUserGrade; ++i)
        if (kSteelGrades[i].code == s.GetCalcOption()) m_grade = i;
    // Needs the final m_grade, so it comes after the search.
    EnableBoxes(UserDefined());
}

bool CMpSteelPage::DiffersFromSet(int no) {
    const CSteelMatPar& s = *m_structure->GetSteelMatParPtr(no);
    // Each row ties a page text to the set's value in the page's units and to its own tolerance.
    // The texts are references, so the table copies no strings.
    const struct {
        const std::string& text;
        double value, tolerance;
    } rows[] = {
        {m_fu, s.GetFb() / 1000.0, 0.00001},       {m_fy, s.GetFy() / 1000.0, 0.00001},
        {m_es, s.GetEs() / 1000.0, 0.1},           {m_rho, s.GetRho(), 0.1},
        {m_v, s.GetPoissonRatio(), 0.1},           {m_alpha, s.GetAlpha(), 0.1},
        {m_e, s.GetYoungsModulus() / 1000.0, 0.1}, {m_ey, s.GetEy() / 1000.0, 0.1},
        {m_epsu, s.GetEpssu() * 1000.0, 0.0001},
    };
    // One field beyond its tolerance is enough, and the rest are then skipped.
    for (const auto& r : rows)
        if (Differs(TextValue(r.text), r.value, r.tolerance)) return true;
    return false;
}

// Changes the members only; the caller must call UpdateData(false) to show them. The early return
// keeps an index of -1 out of the table and stops the empty texts of "User Defined" from wiping fy
// and fu.
void CMpSteelPage::OnBuCalc() {
    if (UserDefined()) return;
    m_fy = kSteelGrades[m_grade].fy;
    m_fu = kSteelGrades[m_grade].fu;
}

void CMpSteelPage::OnSelchangeCoGrade() {
    const auto* grades = GetControl<CComboBox>(kIdGrade);
    const int sel = grades ? grades->GetCurSel() : -1;
    // No exchange takes place on this path, so the typed texts stay in their boxes as a starting
    // point for the user's own values.
    if (sel < 0 || sel == kUserGrade) {
        m_grade = sel;
        EnableBoxes(true);
        return;
    }
    // Brings the new list index into m_grade and keeps the other typed texts, so OnBuCalc must run
    // after it. Going from S235 to S355 moves m_grade from 0 to 2, and fy and fu become "355.0"
    // and "510.0". If the read fails, the boxes keep their state.
    if (!UpdateData(true)) return;
    EnableBoxes(false);
    OnBuCalc();
    UpdateData(false);
}

// The line has two forms. The defaults give the short one: MSTEEL, 1, S235, "S235J". The long one
// lists fy, Es, rho, fu, epsu, alpha, v, E and Ey, which is not the order of the boxes or of
// ExchangeFields.
std::string CMpSteelPage::ComposeLine() const {
    if (!UserDefined()) return Format("MSTEEL, %d, %s, \"%s\"\r\n", m_no, kSteelGrades[m_grade].name, m_name.c_str());
    return Format("MSTEEL, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s, \"%s\"\r\n", m_no, m_fy.c_str(), m_es.c_str(),
                  m_rho.c_str(), m_fu.c_str(), m_epsu.c_str(), m_alpha.c_str(), m_v.c_str(), m_e.c_str(), m_ey.c_str(),
                  m_name.c_str());
}

// A graded set sends none of these texts, so there are none to report. Otherwise the order is that
// of the long form in ComposeLine, and a value added there belongs here too.
std::vector<std::pair<int, const std::string*>> CMpSteelPage::TypedTexts() const {
    if (!UserDefined()) return {};
    return {{kIdFy, &m_fy},       {kIdEs, &m_es}, {kIdRho, &m_rho}, {kIdFu, &m_fu}, {kIdEpsu, &m_epsu},
            {kIdAlpha, &m_alpha}, {kIdV, &m_v},   {kIdE, &m_e},     {kIdEy, &m_ey}};
}

// Takes only a change of the grade list, and only with a model; everything else goes to
// CParamPage.
bool CMpSteelPage::OnCommand(int id, unsigned code) {
    if (m_structure && id == kIdGrade && code == CBN_SELCHANGE) {
        OnSelchangeCoGrade();
        return true;
    }
    return CParamPage::OnCommand(id, code);
}

}  // namespace vx
