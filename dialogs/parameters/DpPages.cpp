// The concrete, reinforcement, tendon and steel design-parameter pages. On top of the common
// behaviour of CParamPage:
// 1. CDpConcrPage, CDpReinfPage, CDpTendPage and CDpSteelPage rename their groups and labels
//    under codes 103 and 104 when they open; CDpReinfPage and CDpTendPage hide the rows 104 does
//    not use (their values still go into the line as the fields hold them).
// 2. Each page shows the set's factors of limit states 1 to 3 (steel: 1 and 2) and its strain
//    limits in per mille, and sends them with the decimals of its line.
#include "dialogs/parameters/DpPages.h"

#include <cmath>

#include "design/DesPar.h"
#include "dialogs/parameters/ParamLayout.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

// Absolute tolerance for telling an edited field from the stored value. Strains are compared in
// per mille, so 1e-6 there means 1e-9 in the set's own unit.
constexpr double kTolerance = 1e-6;

// The three factor rows and the three strain rows, each in its group, from y.
#define VX_DP_FACTORS(groupId, group, strainGroup, ls1, ls2, ls3, y)                                                   \
    {(groupId), CtlKind::GroupBox, group, 0, {6, (y), 288, 58}, 0},                                                    \
        VX_DP_ROW(IDC_STATIC, ls1, IDC_STATIC, "", 1101, IDC_STATIC, "", (y) + 12, 0),                                 \
        VX_DP_ROW(IDC_STATIC, ls2, IDC_STATIC, "", 1102, IDC_STATIC, "", (y) + 27, 0),                                 \
        VX_DP_ROW(IDC_STATIC, ls3, IDC_STATIC, "", 1103, IDC_STATIC, "", (y) + 42, 0),                                 \
        {IDC_STATIC, CtlKind::GroupBox, strainGroup, 0, {6, (y) + 62, 288, 58}, 0},                                    \
        VX_DP_ROW(IDC_STATIC, ls1, IDC_STATIC, "", 1104, IDC_STATIC, "o/oo", (y) + 74, 0),                             \
        VX_DP_ROW(IDC_STATIC, ls2, IDC_STATIC, "", 1105, IDC_STATIC, "o/oo", (y) + 89, 0),                             \
        VX_DP_ROW(IDC_STATIC, ls3, IDC_STATIC, "", 1106, IDC_STATIC, "o/oo", (y) + 104, 0)

// These captions are shared by the Ec2 concrete and bar templates; the steel template uses the
// accidental one too.
constexpr const char* kEc2Uls = "ULS - Persistent and transient:";
constexpr const char* kEc2Acc = "ULS - Accidental:";

// ---- CDpConcrPage (1009) and CDpConcrEc2Page (1031)
#define VX_DP_CONCR(name, id, group, strainGroup, ls1, ls2)                                                            \
    constexpr DlgControl name##Controls[] = {                                                                          \
        VX_PARAM_IDENT(1534, 1060),                                                                                    \
        VX_DP_FACTORS(CDpConcrBase::kIdFactorGroup, group, strainGroup, ls1, ls2, "SLS:", 54),                         \
        {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 182, 60, 14}, CS_TABSTOP},                          \
    };                                                                                                                 \
    constexpr DlgTemplate name = {id, kParamPageCx, kDesignPageCy, "Concrete", 0, kParamPageStyle, name##Controls};
// Both concrete pages share one layout and the same control ids; only texts and template id
// differ. With y = 54 the factor group spans 54 to 112 with rows at 66, 81 and 96, the strain
// group spans 116 to 174 with rows at 128, 143 and 158, and the button follows at 182. Moving y
// means moving the button as well.
VX_DP_CONCR(kConcrTemplate, CDpConcrPage::kTemplateId, "Material safety factor",
            "Strain limits for design calculations and charts", "ULS:", "PLS:")
VX_DP_CONCR(kConcrEc2Template, CDpConcrEc2Page::kTemplateId, "Material safety factors (Table NA.2.1N)",
            "Strain limits for design calculations and charts (User defined)", kEc2Uls, kEc2Acc)
#undef VX_DP_CONCR

// The factor group's caption by code (the concrete, bar and steel pages).
struct FactorCaption {
    int code;
    const char* concr;  // concrete and bar pages
    const char* steel;  // null: the template's
};
// A code without a row keeps the captions written in the templates. Code 104 changes the concrete
// and bar pages but not the steel page.
constexpr FactorCaption kFactorCaptions[] = {
    {103, "Material safety factor (without safety class factor)", "Total material safety factor"},
    {104, "Total material safety factor", nullptr},
};
// Returns null for a code without a row, so callers test the result first. The pointer leads into
// the constant table and stays valid.
const FactorCaption* FactorCaptionOf(int code) {
    for (const FactorCaption& c : kFactorCaptions)
        if (c.code == code) return &c;
    return nullptr;
}

// ---- CDpReinfPage (1011) and CDpTendPage (1012)
using R = CDpBarPage;
// The crack group starts at 178, below the strain group that ends at 174, and reaches 266, just
// above the button at 272. Captions, symbols and units that InitControls renames or hides need ids
// of their own here; IDC_STATIC would not single them out.
#define VX_DP_BAR(name, id, caption, factorGroup, wkCaption)                                                           \
    constexpr DlgControl name##Controls[] = {                                                                          \
        VX_PARAM_IDENT(1534, 1060),                                                                                    \
        VX_DP_FACTORS(R::kIdFactorGroup, factorGroup, "Strain limits for design calculations and charts",              \
                      "ULS:", "PLS:", "SLS:", 54),                                                                     \
        {R::kIdCrackGroup,                                                                                             \
         CtlKind::GroupBox,                                                                                            \
         "Crack width calculations - (NS 3473, chapter 15.6)",                                                         \
         0,                                                                                                            \
         {6, 178, 288, 88},                                                                                            \
         0},                                                                                                           \
        VX_DP_ROW(R::kIdBondCaption, "Bond factor (15.6.2.1):", R::kIdBondLabel, "ftk/Tbk:", R::kIdBond, 1140, "",     \
                  190, 0),                                                                                             \
        VX_DP_ROW(R::kIdKtCaption, "Crack coefficient (table 10):", R::kIdKtLabel, "kt:", R::kIdKt, 1141, "", 205, 0), \
        VX_DP_ROW(R::kIdWkCaption, wkCaption, 1142, "wd:", R::kIdWk, R::kIdWkUnit, "mm", 220, 0),                      \
        VX_DP_ROW(R::kIdCoverCaption, "Minimum cover (17.1.1 and table 12):", R::kIdCoverLabel, "c1:", R::kIdCover,    \
                  R::kIdCoverUnit, "mm", 235, 0),                                                                      \
        {R::kIdScale,                                                                                                  \
         CtlKind::CheckBox,                                                                                            \
         "Adjust calculated crack widths (wk) if actual cover larger than c1",                                         \
         0,                                                                                                            \
         {12, 250, 270, 10},                                                                                           \
         CS_TABSTOP},                                                                                                  \
        {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 272, 60, 14}, CS_TABSTOP},                          \
    };                                                                                                                 \
    constexpr DlgTemplate name = {id, kParamPageCx, kDesignPageCy, caption, 0, kParamPageStyle, name##Controls};
VX_DP_BAR(kReinfTemplate, CDpReinfPage::kTemplateId, "Reinforcement", "Material safety factor ",
          "Crack width limit (table 9):")
VX_DP_BAR(kTendTemplate, CDpTendPage::kTemplateId, "Tendons", "Material safety factor", "Crack width limit (table 9)")
#undef VX_DP_BAR

// Labels of the bar pages by code; a null label hides its row.
struct BarLabels {
    // Compared with the model's concrete code; each code may have one row at most, since
    // InitControls applies every row that matches.
    int code;
    // A null bondCaption or ktCaption hides that row, and its label is then not read. A null
    // coverLabel hides nothing: the template's "c1:" stays. The other captions are set without a
    // test and must be given.
    const char *crackGroup, *bondCaption, *bondLabel, *ktCaption, *ktLabel, *wkCaption, *coverCaption, *coverLabel;
    // Whether the "mm" texts beside the crack width limit and the cover are visible.
    bool unitsShown;
};
// Codes without a row here keep all the template's crack width texts and the check box for
// adjusting crack widths.
constexpr BarLabels kBarLabels[] = {
    {103, "Crack width calculations - (BBK94, section 4.5.5)",
     "Bond factor (4.5.5):", "Kappa1:", "Crack coefficient (table 4.5.4):", "Psi:", "Crack width limit (table 4.5.4):",
     "Minimum cover (table 3.9.5b):", nullptr, true},
    {104, "Crack width calculations", nullptr, nullptr, nullptr, nullptr,
     "Crack width limit (table 1):", "Minimum cover (table 13):", "Cnom:", false},
};

// ---- CDpReinfEc2Page (1040) and CDpTendEc2Page (1041)
using G = CDpBarEc2Page;
// The crack group has three rows instead of four and a check box, so it ends at 236 and the button
// moves up to 242. Captions here are fixed texts, which is why only the edit fields carry ids of
// their own.
#define VX_DP_BAR_EC2(name, id, caption)                                                                               \
    constexpr DlgControl name##Controls[] = {                                                                          \
        VX_PARAM_IDENT(1534, 1060),                                                                                    \
        VX_DP_FACTORS(IDC_STATIC, "Material safety factors (Table NA.2.1N)",                                           \
                      "Strain limits for design calculations and charts (User defined)", kEc2Uls, kEc2Acc,             \
                      "SLS:", 54),                                                                                     \
        {IDC_STATIC, CtlKind::GroupBox, "Crack width calculations", 0, {6, 178, 288, 58}, 0},                          \
        VX_DP_ROW(IDC_STATIC, "Crack width limit (table NA.7.1N):", IDC_STATIC, "wmax:", G::kIdWk, IDC_STATIC, "mm",   \
                  190, 0),                                                                                             \
        VX_DP_ROW(IDC_STATIC, "Crack width scaling factor (cl. NA.7.3.1)", IDC_STATIC, "kc:", G::kIdKc, IDC_STATIC,    \
                  "", 205, 0),                                                                                         \
        VX_DP_ROW(IDC_STATIC, "Bond factor (cl. 7.3.4):", IDC_STATIC, "k1:", G::kIdK1, IDC_STATIC, "", 220, 0),        \
        {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 242, 60, 14}, CS_TABSTOP},                          \
    };                                                                                                                 \
    constexpr DlgTemplate name = {id, kParamPageCx, kDesignPageCy, caption, 0, kParamPageStyle, name##Controls};
VX_DP_BAR_EC2(kReinfEc2Template, CDpReinfEc2Page::kTemplateId, "Reinforcement")
VX_DP_BAR_EC2(kTendEc2Template, CDpTendEc2Page::kTemplateId, "Tendons")
#undef VX_DP_BAR_EC2

// ---- CDpSteelPage (1016)
using T = CDpSteelPage;
// Two limit states instead of three: each group is 43 high, one 15-unit row less than the 58 of
// the other pages. The ids 1103 and 1106 are left out, so the strain fields still start at 1104
// and ExchangeFactors works here with a count of 2.
constexpr DlgControl kSteelControls[] = {
    VX_PARAM_IDENT(1534, 1060),
    {T::kIdFactorGroup, CtlKind::GroupBox, "Material safety factor", 0, {6, 54, 288, 43}, 0},
    VX_DP_ROW(IDC_STATIC, "ULS:", IDC_STATIC, "", 1101, IDC_STATIC, "", 66, 0),
    VX_DP_ROW(IDC_STATIC, kEc2Acc, IDC_STATIC, "", 1102, IDC_STATIC, "", 81, 0),
    {IDC_STATIC, CtlKind::GroupBox, "Strain limits for design calculations (User defined)", 0, {6, 101, 288, 43}, 0},
    VX_DP_ROW(IDC_STATIC, "ULS:", IDC_STATIC, "", 1104, IDC_STATIC, "o/oo", 113, 0),
    VX_DP_ROW(IDC_STATIC, kEc2Acc, IDC_STATIC, "", 1105, IDC_STATIC, "o/oo", 128, 0),
    {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 150, 60, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kSteelTemplate = {T::kTemplateId,  kParamPageCx,  kDesignPageCy, "Steel", 0,
                                        kParamPageStyle, kSteelControls};
#undef VX_DP_FACTORS

// Moves values between the edit fields and f in the direction dx carries. Factors sit at 1101 + i
// and strain limits at 1104 + i, so the last pair for a count of 3 is 1103 and 1106. A higher
// count would run the factor ids into the strain ids.
void ExchangeFactors(CDataExchange& dx, DpFactors& f, int count) {
    for (int i = 0; i < count; ++i) DDX_Text(dx, 1101 + i, f.gamma[i]);
    for (int i = 0; i < count; ++i) DDX_Text(dx, 1104 + i, f.eps[i]);
}

// A template, so that one body serves both the concrete set and the common type of the bar and
// tendon sets. Limit states count from 1 and the arrays from 0, hence ls - 1.
template <class Set> void LoadFactors(const Set& s, DpFactors& f) {
    for (int ls = 1; ls <= 3; ++ls) {
        f.gamma[ls - 1] = s.GetGamma(ls, 0);
        // The set holds strains as plain ratios and the page shows per mille: 0.0035 becomes 3.5.
        f.eps[ls - 1] = s.GetEpslim(ls) * 1000.0;
    }
}

// Must convert just as LoadFactors does. If the factor of 1000 were missing on one side, a page
// just loaded would at once count as edited.
template <class Set> bool FactorsDiffer(const Set& s, const DpFactors& f) {
    for (int ls = 1; ls <= 3; ++ls)
        if (std::fabs(f.gamma[ls - 1] - s.GetGamma(ls, 0)) > kTolerance ||
            std::fabs(f.eps[ls - 1] - s.GetEpslim(ls) * 1000.0) > kTolerance)
            return true;
    return false;
}

}  // namespace

// ============================== CDpConcrBase

const DlgTemplate& CDpConcrPage::Template() { return kConcrTemplate; }
// The constructor below uses the same constant, so the page and the library's resource list refer
// to one template object.
const DlgTemplate& CDpConcrEc2Page::Template() { return kConcrEc2Template; }

CDpConcrBase::CDpConcrBase(const char* className, const DlgTemplate& tpl, CStructure* structure)
    : CParamPage(className, tpl, structure) {}
CDpConcrPage::CDpConcrPage(CStructure* structure) : CDpConcrBase("CDpConcrPage", kConcrTemplate, structure) {}
CDpConcrEc2Page::CDpConcrEc2Page(CStructure* structure)
    : CDpConcrBase("CDpConcrEc2Page", kConcrEc2Template, structure) {}

// Runs for both concrete pages, but only the plain one takes its caption from the code.
void CDpConcrBase::InitControls() {
    // The template id tells the two pages apart. The Ec2 page leaves here and keeps its caption
    // with the table reference.
    if (GetTemplate().id != CDpConcrPage::kTemplateId) return;
    if (const FactorCaption* c = FactorCaptionOf(m_structure->GetConcrCode())) SetDlgItemText(kIdFactorGroup, c->concr);
}

void CDpConcrBase::ExchangeFields(CDataExchange& dx) { ExchangeFactors(dx, m_f, 3); }

// The set is dereferenced without a test, so no must be one the model has. The number and name
// shown are read from the set itself, not taken from the argument.
void CDpConcrBase::LoadSet(int no) {
    const CConcrDesPar& s = *m_structure->GetConcrDesParPtr(no);
    m_no = s.GetNo();
    m_name = s.GetName();
    LoadFactors(s, m_f);
}

// Only factors and strain limits count as a difference; a changed name or number is not noticed
// here.
bool CDpConcrBase::DiffersFromSet(int no) { return FactorsDiffer(*m_structure->GetConcrDesParPtr(no), m_f); }

// Strain limits go out in per mille, as shown, not converted back. Plain %lf writes six decimals,
// so a factor of 1.25 becomes 1.250000. The line ends with CR and LF.
std::string CDpConcrBase::ComposeLine() const {
    return Format("DPCONCR, %d, %lf, %lf, %lf, %lf, %lf, %lf, \"%s\"\r\n", m_no, m_f.gamma[0], m_f.gamma[1],
                  m_f.gamma[2], m_f.eps[0], m_f.eps[1], m_f.eps[2], m_name.c_str());
}

// ============================== CDpSteelLawPage

CDpSteelLawPage::CDpSteelLawPage(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon,
                                 bool withCover, const DpBarFields& defaults)
    : CParamPage(className, tpl, structure), m_f(defaults), m_tendon(tendon), m_withCover(withCover) {
    // Set in the body because a constructor's initializer list cannot name a member that belongs
    // to a base class.
    m_no = 1;
}

// The one place where bars and tendons part: both kinds of set are handled through their common
// base, so loading and comparing need no further test of m_tendon.
const CSteelLawDesPar& CDpSteelLawPage::Set(int no) const {
    if (m_tendon) return *m_structure->GetPrestDesParPtr(no);
    return *m_structure->GetReinfDesParPtr(no);
}

// As on the concrete page, the set must exist. The factors go through the shared helper, and the
// crack width values are copied in the unit the set holds.
void CDpSteelLawPage::LoadSet(int no) {
    const CSteelLawDesPar& s = Set(no);
    m_no = s.GetNo();
    m_name = s.GetName();
    LoadFactors(s, m_f.f);
    m_f.bond = s.GetBondCoeff();
    m_f.kt = s.GetKt();
    m_f.wk = s.GetWkMax();
    // Pages without cover stop here, so the cover and the scale flag keep the values given to the
    // constructor. DiffersFromSet skips the same two fields.
    if (!m_withCover) return;
    m_f.cover = s.GetCover();
    // Kept as a number, 0 or 1, since the check box exchange and the %d of the composed line both
    // work on it.
    m_f.scale = s.GetScaleWk() ? 1 : 0;
}

// Compares the same fields that LoadSet fills; a field added to one must be added to the other, or
// its edits go unnoticed.
bool CDpSteelLawPage::DiffersFromSet(int no) {
    const CSteelLawDesPar& s = Set(no);
    if (FactorsDiffer(s, m_f.f) || Differs(m_f.bond, s.GetBondCoeff(), kTolerance) ||
        Differs(m_f.kt, s.GetKt(), kTolerance) || Differs(m_f.wk, s.GetWkMax(), kTolerance))
        return true;
    // The flag is turned into 0 or 1 exactly as in LoadSet before the two are compared. Without
    // cover the result is false at this point.
    return m_withCover && (Differs(m_f.cover, s.GetCover(), kTolerance) || m_f.scale != (s.GetScaleWk() ? 1 : 0));
}

// ============================== CDpBarPage

const DlgTemplate& CDpReinfPage::Template() { return kReinfTemplate; }
const DlgTemplate& CDpTendPage::Template() { return kTendTemplate; }

// The tendon flag picks the starting values as well as the kind of set. They stand until LoadSet
// overwrites them, and the true before them turns the cover fields on.
CDpBarPage::CDpBarPage(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon)
    : CDpSteelLawPage(className, tpl, structure, tendon, true,
                      tendon ? DpBarFields{{{1.25, 1.1, 1.0}, {10.0, 10.0, 0.0}}, 1.15, 2.0, 0.0, 0.0, 0}
                             : DpBarFields{{{1.25, 1.1, 1.0}, {5.0, 5.0, 5.0}}, 0.75, 1.5, 0.3, 40.0, 0}) {}
// The last argument is the tendon flag: false reads the reinforcement sets, true on the next page
// the prestressing sets.
CDpReinfPage::CDpReinfPage(CStructure* structure) : CDpBarPage("CDpReinfPage", kReinfTemplate, structure, false) {}
CDpTendPage::CDpTendPage(CStructure* structure) : CDpBarPage("CDpTendPage", kTendTemplate, structure, true) {}

// Adapts the texts of the template to the model's code once the controls exist. A code found in
// neither table leaves the page as the template made it.
void CDpBarPage::InitControls() {
    const int code = m_structure->GetConcrCode();
    if (const FactorCaption* c = FactorCaptionOf(code)) SetDlgItemText(kIdFactorGroup, c->concr);
    for (const BarLabels& l : kBarLabels) {
        if (l.code != code) continue;
        SetDlgItemText(kIdCrackGroup, l.crackGroup);
        // Only these two rows can disappear, so they are listed with all three of their controls
        // and handled by one loop.
        const struct {
            int captionId, labelId, editId;
            const char *caption, *label;
        } rows[] = {
            {kIdBondCaption, kIdBondLabel, kIdBond, l.bondCaption, l.bondLabel},
            {kIdKtCaption, kIdKtLabel, kIdKt, l.ktCaption, l.ktLabel},
        };
        for (const auto& r : rows) {
            if (r.caption) {
                SetDlgItemText(r.captionId, r.caption);
                SetDlgItemText(r.labelId, r.label);
            } else {
                // The caption, the symbol and the edit field are hidden together; the unit text of
                // these rows is empty and needs no hiding. A hidden edit field still exists, so
                // ExchangeFields can go on using it.
                for (int id : {r.captionId, r.labelId, r.editId})
                    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
            }
        }
        SetDlgItemText(kIdWkCaption, l.wkCaption);
        SetDlgItemText(kIdCoverCaption, l.coverCaption);
        // Code 103 has no symbol of its own for the cover, and the test keeps the template's text
        // in place.
        if (l.coverLabel) SetDlgItemText(kIdCoverLabel, l.coverLabel);
        // ShowWindow takes the flag as a number: true shows the control and false hides it, so
        // code 103 keeps both "mm" texts and code 104 loses them. The casts give the list one
        // element type.
        for (int id : {int(kIdWkUnit), int(kIdCoverUnit)})
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(l.unitsShown);
        // Reached only for a code with a row in kBarLabels, so both 103 and 104 lose the check
        // box. The flag itself is not cleared and still goes into the line.
        if (CWnd* w = GetDlgItem(kIdScale)) w->ShowWindow(false);
    }
}

// All fields are exchanged whatever the code, hidden ones included, because ComposeLine writes
// every one of them.
void CDpBarPage::ExchangeFields(CDataExchange& dx) {
    ExchangeFactors(dx, m_f.f, 3);
    DDX_Text(dx, kIdBond, m_f.bond);
    DDX_Text(dx, kIdKt, m_f.kt);
    DDX_Text(dx, kIdWk, m_f.wk);
    DDX_Text(dx, kIdCover, m_f.cover);
    DDX_Check(dx, kIdScale, m_f.scale);
}

// The keyword comes from the page's row, so bars and tendons share this format. The crack width
// values stand before the factors, and each value is rounded to its decimals: a bond factor of
// 1.157 goes out as 1.16 and a cover of 40 as 40.0.
std::string CDpBarPage::ComposeLine() const {
    const DpFactors& f = m_f.f;
    return Format("%s, %d, %.2lf, %.3lf, %.3lf, %.1lf, %d, %.3lf, %.3lf, %.3lf, %.3lf, %.3lf, %.3lf, \"%s\"\r\n",
                  Row().keyword, m_no, m_f.bond, m_f.kt, m_f.wk, m_f.cover, m_f.scale, f.gamma[0], f.gamma[1],
                  f.gamma[2], f.eps[0], f.eps[1], f.eps[2], m_name.c_str());
}

// ============================== CDpBarEc2Page

const DlgTemplate& CDpReinfEc2Page::Template() { return kReinfEc2Template; }
const DlgTemplate& CDpTendEc2Page::Template() { return kTendEc2Template; }

// The false after the tendon flag turns the cover fields off, so LoadSet and DiffersFromSet pass
// over them.
CDpBarEc2Page::CDpBarEc2Page(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon)
    : CDpSteelLawPage(className, tpl, structure, tendon, false,
                      tendon ? DpBarFields{{{1.25, 1.1, 1.0}, {10.0, 10.0, 0.0}}, 2.6, 1.0, 0.0, 0.0, 0}
                             : DpBarFields{{{1.25, 1.1, 1.0}, {5.0, 5.0, 5.0}}, 1.5, 1.0, 0.3, 0.0, 0}) {}
CDpReinfEc2Page::CDpReinfEc2Page(CStructure* structure)
    : CDpBarEc2Page("CDpReinfEc2Page", kReinfEc2Template, structure, false) {}
CDpTendEc2Page::CDpTendEc2Page(CStructure* structure)
    : CDpBarEc2Page("CDpTendEc2Page", kTendEc2Template, structure, true) {}

// This page has no fields of its own in m_f for kc and k1: kc is kept in kt and k1 in bond. That
// lets the loading and comparing of CDpSteelLawPage serve it unchanged.
void CDpBarEc2Page::ExchangeFields(CDataExchange& dx) {
    ExchangeFactors(dx, m_f.f, 3);
    DDX_Text(dx, kIdWk, m_f.wk);
    DDX_Text(dx, kIdKc, m_f.kt);
    DDX_Text(dx, kIdK1, m_f.bond);
}

// The cover and the scale flag stay empty: the code has neither.
std::string CDpBarEc2Page::ComposeLine() const {
    const DpFactors& f = m_f.f;
    // The two empty fields hold the places of cover and scale. Counting the keyword as field 1,
    // the crack width limit is field 5 and the first factor is field 8, just as in the line of
    // CDpBarPage; dropping a comma would shift all the factors and strains.
    return Format("%s, %d, %.2lf, %.2lf, %.3lf,,, %.3lf, %.3lf, %.3lf, %.3lf, %.3lf, %.3lf, \"%s\"\r\n", Row().keyword,
                  m_no, m_f.bond, m_f.kt, m_f.wk, f.gamma[0], f.gamma[1], f.gamma[2], f.eps[0], f.eps[1], f.eps[2],
                  m_name.c_str());
}

// ============================== CDpSteelPage

const DlgTemplate& CDpSteelPage::Template() { return kSteelTemplate; }

// Derives from CParamPage directly, since steel has no bond, crack or cover values. The number
// starts at 1 until a set is loaded.
CDpSteelPage::CDpSteelPage(CStructure* structure) : CParamPage("CDpSteelPage", kSteelTemplate, structure) { m_no = 1; }

// Both tests are needed: a code may have no row at all, or, like 104, a row whose steel caption is
// null. Only 103 changes the text here.
void CDpSteelPage::InitControls() {
    if (const FactorCaption* c = FactorCaptionOf(m_structure->GetConcrCode()); c && c->steel)
        SetDlgItemText(kIdFactorGroup, c->steel);
}

// The count must be 2, because the template has no fields 1103 and 1106.
void CDpSteelPage::ExchangeFields(CDataExchange& dx) { ExchangeFactors(dx, m_f, 2); }

// Has its own loop instead of LoadFactors: the steel set's GetGamma takes the limit state alone,
// and only states 1 and 2 are read. The third elements of m_f are left as they were.
void CDpSteelPage::LoadSet(int no) {
    const CSteelDesPar& s = *m_structure->GetSteelDesParPtr(no);
    m_no = s.GetNo();
    m_name = s.GetName();
    for (int ls = 1; ls <= 2; ++ls) {
        m_f.gamma[ls - 1] = s.GetGamma(ls);
        m_f.eps[ls - 1] = s.GetEpslim(ls) * 1000.0;
    }
}

// Covers the same two limit states as LoadSet, with strains again in per mille; the untouched
// third elements play no part.
bool CDpSteelPage::DiffersFromSet(int no) {
    const CSteelDesPar& s = *m_structure->GetSteelDesParPtr(no);
    for (int ls = 1; ls <= 2; ++ls)
        if (Differs(m_f.gamma[ls - 1], s.GetGamma(ls), kTolerance) ||
            Differs(m_f.eps[ls - 1], s.GetEpslim(ls) * 1000.0, kTolerance))
            return true;
    return false;
}

// Two factors and then two strain limits, each with three decimals, so a strain limit of 2.5 per
// mille is written as 2.500. The arrays' third elements are not sent.
std::string CDpSteelPage::ComposeLine() const {
    return Format("DPSTEEL, %d,  %.3lf, %.3lf, %.3lf, %.3lf, \"%s\"\r\n", m_no, m_f.gamma[0], m_f.gamma[1], m_f.eps[0],
                  m_f.eps[1], m_name.c_str());
}

}  // namespace vx
