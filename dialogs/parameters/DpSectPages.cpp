// The section pages. On top of the common behaviour of CParamPage:
// 1. InitControls fills the lists (the steel lists select their first entry, so that a steel line
//    always names a class, a method and curves), and CDpSectPage adapts its labels and rows to
//    the design code.
// 2. Showing a set (LoadSet) takes both halves from it and shows the half of its material; a
//    material button (OnRaConcrete, OnRaSteel) reads the controls, switches the form and takes
//    that half's values from the selected set.
// 3. "Apply data" sends the line of the material shown: the concrete line of the page, or the
//    steel line both pages share, whose lists give their words ("CALC", "ROLLED", "CURVEA", ...).
// 4. The sheet's OK (OnApply) asks once more about fields that differ from the shown set.
#include "dialogs/parameters/DpSectPages.h"

#include <iterator>

#include "design/DesPar.h"
#include "dialogs/parameters/ParamLayout.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

using B = CDpSectBase;

// The concrete lines print six decimals, so writing a value as text moves it by at most 0.0000005,
// half of this tolerance, and that rounding alone does not count as an edit.
constexpr double kTolerance = 1e-6;

// The lists, in their order; the index is the set's code.
constexpr const char* kSecClasses[] = {"CLASS 1", "CLASS 2", "CLASS 3", "CLASS 4"};
// The texts in the list. They must keep the order and length of kProdWords, because the index
// picked here is looked up there when the steel line is written.
constexpr const char* kProdShown[] = {"CALC", "ROLLED", "WELDED"};
// The words of the steel line; index 1 shows as "ROLLED" and is sent as "ROLLED". LoadSteel uses
// this array for its length alone.
constexpr const char* kProdWords[] = {"CALC", "ROLLED", "WELDED"};
constexpr const char* kCurvesShown[] = {"CALC", "A", "B", "C"};
// Paired with kCurvesShown by position: picking "A" gives index 1, which is sent as "CURVEA". An
// entry added to one array needs its partner at the same place in the other.
constexpr const char* kCurveWords[] = {"CALC", "CURVEA", "CURVEB", "CURVEC"};
// Shown and sent in the same spelling, so changing a text here also changes the steel line.
constexpr const char* kLatCurves[] = {"CALC", "V15", "V20"};
// The set counts its classes from 1 and the list from 0: class 2 selects index 1, and ConcreteLine
// adds the 1 back.
constexpr const char* kSafetyClasses[] = {"Class 1 (low)", "Class 2 (normal)", "Class 3 (high)"};
// The index itself goes into the concrete line as a number, so reordering these entries would
// change what a stored option means.
constexpr const char* kTolerances[] = {"If slender", "Always"};
// Four options where CDpSectPage has two, under the same control id 1211. Option 3 selects the
// last entry here but would give no selection on the other page.
constexpr const char* kEc2Tolerances[] = {"No", "Yes", "In x-direction only (M2y)", "In y-direction only (M2x)"};
// A single entry, so code 0 is the one code that Index turns into a selection.
constexpr const char* kCurvatures[] = {"Default (cl. 5.8.8.3)"};

// A list's word for an index; empty for no selection.
template <size_t N> std::string Word(const char* const (&words)[N], int index) {
    // The range test comes before the array access, so an index of -1 from a list without a
    // selection never reads outside the array.
    return index >= 0 && index < static_cast<int>(N) ? words[index] : "";
}

// A list's index for a code of the set; -1 (no selection) for a code it does not hold.
template <size_t N> int Index(const char* const (&)[N], int code) {
    // Only the array's length counts. With the three entries of kLatCurves, code 2 stays 2 and
    // code 3 becomes -1; a class stored as 0 arrives here as -1 after the caller's subtraction and
    // stays -1.
    return code >= 0 && code < static_cast<int>(N) ? code : -1;
}

// The steel half, at the rows from y (both pages share it, the section class row first).
#define VX_STEEL_HALF(y, euler, lateral, lengths, moments, curve)                                                      \
    {1321, CtlKind::GroupBox, "General", 0, {6, (y), 288, 44}, CS_ALTERNATE},                                          \
        VX_DP_LIST(B::kIdSecClassCaption, "Section class:", B::kIdSecClass, (y) + 12, 60, CS_ALTERNATE),               \
        VX_DP_LIST(1322, "Production method:", B::kIdProd, (y) + 27, 60, CS_ALTERNATE),                                \
        {1323, CtlKind::GroupBox, euler, 0, {6, (y) + 48, 288, 30}, CS_ALTERNATE},                                     \
        {1324, CtlKind::Static, "Buckling curves:", 0, {12, (y) + 62, 120, 10}, CS_ALTERNATE},                         \
        {1325, CtlKind::Static, "x-dir:", 0, {134, (y) + 62, 24, 10}, CS_ALTERNATE},                                   \
        {B::kIdCurveX, CtlKind::ComboBox, "", 0, {160, (y) + 60, 45, 14}, CS_TABSTOP | CS_ALTERNATE},                  \
        {1326, CtlKind::Static, "y-dir:", 0, {210, (y) + 62, 24, 10}, CS_ALTERNATE},                                   \
        {B::kIdCurveY, CtlKind::ComboBox, "", 0, {236, (y) + 60, 45, 14}, CS_TABSTOP | CS_ALTERNATE},                  \
        {1327, CtlKind::GroupBox, lateral, 0, {6, (y) + 82, 288, 60}, CS_ALTERNATE},                                   \
        VX_DP_PAIR(1328, lengths, 1329, "lvx:", B::kIdLvx, 1330, "lvy:", B::kIdLvy, (y) + 94, CS_ALTERNATE),           \
        VX_DP_PAIR(1331, moments, 1332, "*Mvio", B::kIdMomX, 1333, "*Mvio", B::kIdMomY, (y) + 109, CS_ALTERNATE),      \
        VX_DP_LIST(1334, curve, B::kIdLatCurve, (y) + 124, 45, CS_ALTERNATE)

// ---- CDpSectPage (1010)
using P = CDpSectPage;
// Material decides by id alone what to show, so a control of either half needs an id in that
// half's range, captions included; IDC_STATIC serves for what both materials show. The two halves
// overlap on purpose: both start at row 86, and the steel half ends at 86 + 82 + 60 = 228, above
// the button at 264.
constexpr DlgControl kSectControls[] = {
    VX_PARAM_IDENT(1534, 1060),
    {IDC_STATIC, CtlKind::Static, "Material:", 0, {12, 58, 40, 10}, 0},
    {B::kIdConcrete, CtlKind::RadioButton, "Concrete", 0, {55, 57, 50, 10}, CS_GROUP | CS_TABSTOP},
    {B::kIdSteel, CtlKind::RadioButton, "Steel", 0, {110, 57, 50, 10}, 0},
    VX_DP_PAIR(IDC_STATIC, "Buckling lengths:", IDC_STATIC, "lex:", B::kIdLex, IDC_STATIC, "ley:", B::kIdLey, 70, 0),
    // The concrete half.
    {1230, CtlKind::GroupBox, "General", 0, {6, 86, 288, 58}, CS_ALTERNATE},
    VX_DP_LIST(P::kIdSafetyCaption, "Safety class (BBK94, 1.1.1.4):", P::kIdSafety, 98, 90, CS_ALTERNATE),
    VX_DP_LIST(P::kIdTolCaption, "Include construction tolerances:", P::kIdTol, 113, 90, CS_ALTERNATE),
    VX_DP_ROW(1233, "Creep coefficient (total)", 1234, "Ø:", P::kIdCreep, 1250, "", 128, CS_ALTERNATE),
    {P::kIdSlenderGroup,
     CtlKind::GroupBox,
     "Slender structural members - (NS3473 chapter 12.2)",
     0,
     {6, 148, 288, 44},
     CS_ALTERNATE},
    VX_DP_PAIR(P::kIdSlenderLabel, "Slenderness limits:", 1237, "min:", P::kIdMin, 1238, "max:", P::kIdMax, 160,
               CS_ALTERNATE),
    VX_DP_ROW(P::kIdKaCaption, "Ration of total As in wt", P::kIdKaLabel, "ka:", P::kIdKa, 1251, "", 175, CS_ALTERNATE),
    {P::kIdCrackGroup,
     CtlKind::GroupBox,
     "Crack width calculations - (NS 3473, chapter 15.6)",
     0,
     {6, 196, 288, 28},
     CS_ALTERNATE},
    VX_DP_ROW(P::kIdLoadTypeLabel, "Load type coefficient", P::kIdLoadTypeSymbol, "ßs:", P::kIdBeta, 1252, "", 208,
              CS_ALTERNATE),
    {1244, CtlKind::GroupBox, "Frame analysis", 0, {6, 228, 288, 28}, CS_ALTERNATE},
    VX_DP_ROW(P::kIdTorsionLabel, "Reduction factor for torsion stiffness:", 1246, "Kit:", P::kIdKit, 1253, "", 240,
              CS_ALTERNATE),
    // The steel half, in the same place.
    VX_STEEL_HALF(86, "Euler buckling parameters - (NS3472 chapter 5.4)",
                  "Lateral buckling parameters - (NS3472 chapter 5.5)",
                  "Lat. bucl. lengths:", "Lat. bucl. moment:", "Lat buckl.curve:"),
    {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 264, 60, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kSectTemplate = {P::kTemplateId,  kParamPageCx, kDesignPageCy, "Section", 0,
                                       kParamPageStyle, kSectControls};

// ---- CDpSectEc2Page (1035)
using E = CDpSectEc2Page;
// The imperfection denominator has id 1104, outside both halves, so it stays visible for steel
// too. The steel half starts at 115 and ends at 115 + 82 + 60 = 257, above the button at 275.
constexpr DlgControl kSectEc2Controls[] = {
    VX_PARAM_IDENT(1534, 1060),
    {IDC_STATIC, CtlKind::GroupBox, "Material", 0, {6, 54, 288, 26}, 0},
    {IDC_STATIC, CtlKind::Static, "Section material type:", 0, {12, 66, 90, 10}, 0},
    {B::kIdConcrete, CtlKind::RadioButton, "Concrete", 0, {106, 65, 50, 10}, CS_GROUP | CS_TABSTOP},
    {B::kIdSteel, CtlKind::RadioButton, "Steel", 0, {160, 65, 50, 10}, 0},
    VX_DP_PAIR(IDC_STATIC, "Euler buckl.lengths:", IDC_STATIC, "lox:", B::kIdLex, IDC_STATIC, "loy:", B::kIdLey, 84, 0),
    {IDC_STATIC,
     CtlKind::Static,
     "Denominator for geometric imperfection (cl. 5.8.2)       lo/",
     0,
     {12, 101, 220, 10},
     0},
    {E::kIdImperf, CtlKind::Edit, "", 0, {236, 99, 45, 12}, CS_TABSTOP | CS_RIGHT},
    // The concrete half.
    {1230, CtlKind::GroupBox, "1.order additional moments (ULS and ULSacc)", 0, {6, 115, 288, 28}, CS_ALTERNATE},
    VX_DP_LIST(1231, "Include imperf. and min eccentr.:", E::kIdTol, 127, 120, CS_ALTERNATE),
    {1232, CtlKind::GroupBox, "2.order additional moments", 0, {6, 147, 288, 58}, CS_ALTERNATE},
    VX_DP_ROW(1233, "Creep coefficient (cl.5.8.4):", 1234, "Øef:", E::kIdCreep, 1250, "", 159, CS_ALTERNATE),
    VX_DP_PAIR(1235, "Member end moment ratio:", 1236, "rmx:", E::kIdRmx, 1237, "rmy:", E::kIdRmy, 174, CS_ALTERNATE),
    VX_DP_LIST(1238, "Curvature (1/ro) for deflection moments:", E::kIdCurvature, 189, 120, CS_ALTERNATE),
    {1239, CtlKind::GroupBox, "Crack width calculations", 0, {6, 209, 288, 28}, CS_ALTERNATE},
    VX_DP_ROW(1240, "Load duration coefficient (cl. 7.3.4)", 1241, "kt:", E::kIdKt, 1251, "", 221, CS_ALTERNATE),
    {1242, CtlKind::GroupBox, "Frame analysis", 0, {6, 241, 288, 28}, CS_ALTERNATE},
    VX_DP_ROW(1243, "Scaling factor for torsion stiffness:", 1244, "Kit:", E::kIdKit, 1252, "", 253, CS_ALTERNATE),
    // The steel half; its section class row is never shown.
    VX_STEEL_HALF(115, "Euler buckling parameters - (NS3472 chapter 5.4)",
                  "Lateral buckling parameters - (NS3472 chapter 5.5)",
                  "Lat. buckl. lengths:", "Lat. buckl. moment:", "Lat. buckl.curve:"),
    {kIdParamApply, CtlKind::PushButton, "Apply data", 0, {12, 275, 60, 14}, CS_TABSTOP},
};
#undef VX_STEEL_HALF
constexpr DlgTemplate kSectEc2Template = {E::kTemplateId,  kParamPageCx,    kDesignPageCy, "Section", 0,
                                          kParamPageStyle, kSectEc2Controls};

// Labels and rows of CDpSectPage by design code; other codes keep the template's.
struct SectLabels {
    // Compared with the structure's GetConcrCode; the texts after it replace those of the controls
    // named in InitConcrete.
    int code;
    const char *slenderGroup, *crackGroup, *slenderLabel, *loadTypeLabel, *loadTypeSymbol;
};
// One row per design code. The template's own texts name NS3473, and they remain for a code
// without a row.
constexpr SectLabels kSectLabels[] = {
    {103, "Slender structural members", "Crack width calculations - (BBK 94, chapter 4.5.5)",
     "Slenderness limits:", "Load type coefficient", "ß:"},
    {104, "Slender structural members section - (BS 5400-4, section 5.5.1)",
     "Crack width calculations - (BS 5400-4, section 5.8.8.2)",
     "Slenderness limit (le/h):", "Load type ratio (Mq/Mg):", ""},
};

// The reset keeps a second call from doubling the entries. Items are added in array order, so that
// a list position equals the array index that DDX_CBIndex exchanges. A page without the control is
// left alone.
template <size_t N> void FillList(CDialog& page, int id, const char* const (&items)[N]) {
    auto* list = page.GetControl<CComboBox>(id);
    if (!list) return;
    list->ResetContent();
    for (const char* item : items) list->AddString(item);
}

}  // namespace

// ============================== CDpSectBase

CDpSectBase::CDpSectBase(const char* className, const DlgTemplate& tpl, CStructure* structure)
    : CParamPage(className, tpl, structure) {}

// The pointer is dereferenced as it comes, so the number must belong to an existing set.
// OnMaterial tests this first; LoadSet and the comparisons rely on their caller for it.
const CSectDesPar& CDpSectBase::Set(int no) const { return *m_structure->GetSectDesParPtr(no); }

// InitConcrete is virtual and therefore runs from here and not from the constructor, where the
// derived page's override would not yet be reached. Material comes last and leaves only the half
// of the current material visible, which is concrete on a new page.
void CDpSectBase::InitControls() {
    FillList(*this, kIdSecClass, kSecClasses);
    FillList(*this, kIdProd, kProdShown);
    FillList(*this, kIdCurveX, kCurvesShown);
    FillList(*this, kIdCurveY, kCurvesShown);
    FillList(*this, kIdLatCurve, kLatCurves);
    InitConcrete();
    Material(m_material);
}

// Changes visibility only: neither m_material nor any field is touched, so a caller sets
// m_material itself. Going through the template's controls means that a control added there with
// an id in range needs no change here.
void CDpSectBase::Material(int material) {
    const bool steel = material == 1;
    for (const DlgControl& c : GetTemplate().controls) {
        // Ids outside both ranges, such as the radio buttons 1100 and 1101 and the buckling
        // lengths 1102 and 1103, are skipped and keep their visibility.
        const bool concreteHalf = c.id >= 1200 && c.id < 1300, steelHalf = c.id >= 1300 && c.id < 1400;
        if (!concreteHalf && !steelHalf) continue;
        // For material 0, control 1201 gives false == false and shows, while 1304 gives true ==
        // false and hides. RowHidden can only take a control away from the shown half; it never
        // brings back one of the other half.
        if (CWnd* w = GetDlgItem(c.id)) w->ShowWindow(steelHalf == steel && !RowHidden(c.id));
    }
}

// Serves both directions, as dx tells. Both halves are exchanged whichever is shown, so the
// members of the hidden half follow its controls as well.
void CDpSectBase::ExchangeFields(CDataExchange& dx) {
    // The group starts at kIdConcrete, so the first button is 0 and the second 1, the same numbers
    // as m_material. The two buttons must stay next to each other in the template, in this order.
    DDX_Radio(dx, kIdConcrete, m_material);
    DDX_Text(dx, kIdLex, m_lex);
    DDX_Text(dx, kIdLey, m_ley);
    ExchangeConcrete(dx);
    DDX_CBIndex(dx, kIdSecClass, m_steel.secClass);
    DDX_CBIndex(dx, kIdProd, m_steel.prod);
    DDX_CBIndex(dx, kIdCurveX, m_steel.curveX);
    DDX_CBIndex(dx, kIdCurveY, m_steel.curveY);
    DDX_Text(dx, kIdLvx, m_steel.lvx);
    DDX_Text(dx, kIdLvy, m_steel.lvy);
    DDX_Text(dx, kIdMomX, m_steel.momX);
    DDX_Text(dx, kIdMomY, m_steel.momY);
    DDX_CBIndex(dx, kIdLatCurve, m_steel.latCurve);
}

// Fills members only; the controls follow at the next UpdateData(false). A code without a list
// entry becomes -1, which leaves the list without a selection.
void CDpSectBase::LoadSteel(const CSectDesPar& s) {
    // The set counts from 1: class 3 selects index 2, and ComposeLine sends 3 again.
    m_steel.secClass = Index(kSecClasses, s.GetSecClass() - 1);
    m_steel.prod = Index(kProdWords, s.GetProdType());
    m_steel.curveX = Index(kCurveWords, s.GetBucklCurveX());
    m_steel.curveY = Index(kCurveWords, s.GetBucklCurveY());
    m_steel.latCurve = Index(kLatCurves, s.GetLatBucklCurve());
    m_steel.lvx = s.GetLvX();
    m_steel.lvy = s.GetLvY();
    m_steel.momX = s.GetLatMomX();
    m_steel.momY = s.GetLatMomY();
}

// Loads both halves whatever the set's type, so no value of the previously shown set remains in
// the hidden half.
void CDpSectBase::LoadSet(int no) {
    const CSectDesPar& s = Set(no);
    m_no = s.GetNo();
    m_name = s.GetName();
    m_lex = s.GetLeX();
    m_ley = s.GetLeY();
    LoadConcrete(s);
    LoadSteel(s);
    // Type 2 is a steel set; every other type shows as concrete.
    m_material = s.GetType() == 2 ? 1 : 0;
    Material(m_material);
}

// Reads first, so that edits in the half being left survive in the members. The number, the name
// and the buckling lengths are then taken from the selected set again, which drops edits to those.
void CDpSectBase::OnMaterial(int material) {
    // A field that does not read has said so; the form switches all the same.
    UpdateData(true);
    // Set after the read, because UpdateData also fills m_material from the radio buttons, and
    // these may still show the old choice when OnRaConcrete or OnRaSteel is called directly.
    m_material = material;
    Material(material);
    // Without a selected set the form still switches and the fields keep what was read.
    const int no = SelectedNo();
    if (no >= 0 && m_structure->GetSectDesParPtr(no)) {
        const CSectDesPar& s = Set(no);
        m_no = s.GetNo();
        m_name = s.GetName();
        m_lex = s.GetLeX();
        m_ley = s.GetLeY();
        // Only the half being shown is reloaded. A creep value of 2.5 typed before switching to
        // steel stays in its member, but switching back to concrete replaces it with the set's.
        if (material == 1)
            LoadSteel(s);
        else
            LoadConcrete(s);
    }
    // Writes the members back to the controls, the radio buttons included, so the buttons agree
    // with the half shown.
    UpdateData(false);
}

// Uses the members as they are, so the controls must have been read before. The material shown
// picks the line, and the values of the other half are not sent.
std::string CDpSectBase::ComposeLine() const {
    if (m_material != 1) return ConcreteLine();
    // Lengths and moments go out with three decimals: 2.3456 is sent as 2.346. The strings from
    // Word live until the end of the statement, which is long enough for their c_str pointers.
    return Format("DPSECT, %d, STEEL, %d, %s, %.3lf, %.3lf, %s, %s, %.3lf, %.3lf, %.3lf, %.3lf, %s, \"%s\"\r\n", m_no,
                  m_steel.secClass + 1, Word(kProdWords, m_steel.prod).c_str(), m_lex, m_ley,
                  Word(kCurveWords, m_steel.curveX).c_str(), Word(kCurveWords, m_steel.curveY).c_str(), m_steel.lvx,
                  m_steel.lvy, m_steel.momX, m_steel.momY, Word(kLatCurves, m_steel.latCurve).c_str(), m_name.c_str());
}

// Every value of the steel half, the material too: a set shown as steel that is a concrete set
// differs. (Comparing fewer values would drop the others' edits without a question, and comparing
// the concrete half would ask about a steel set that was just applied.)
bool CDpSectBase::SteelDiffers(const CSectDesPar& s) const {
    // The type is tested first, so a concrete set differs at once. Codes pass through Index as
    // they do in LoadSteel: a code without a list entry gives -1 on both sides and does not count
    // as an edit.
    return s.GetType() != 2 || Differs(m_lex, s.GetLeX(), kTolerance) || Differs(m_ley, s.GetLeY(), kTolerance) ||
           m_steel.secClass != Index(kSecClasses, s.GetSecClass() - 1) ||
           m_steel.prod != Index(kProdWords, s.GetProdType()) ||
           m_steel.curveX != Index(kCurveWords, s.GetBucklCurveX()) ||
           m_steel.curveY != Index(kCurveWords, s.GetBucklCurveY()) ||
           m_steel.latCurve != Index(kLatCurves, s.GetLatBucklCurve()) ||
           Differs(m_steel.lvx, s.GetLvX(), kTolerance) || Differs(m_steel.lvy, s.GetLvY(), kTolerance) ||
           Differs(m_steel.momX, s.GetLatMomX(), kTolerance) || Differs(m_steel.momY, s.GetLatMomY(), kTolerance);
}

// A click on a material button ends here, and everything else goes on to CParamPage. Without a
// structure the clicks go there too, since OnMaterial works on the model.
bool CDpSectBase::OnCommand(int id, unsigned code) {
    if (m_structure && code == BN_CLICKED && (id == kIdConcrete || id == kIdSteel)) {
        OnMaterial(id == kIdSteel ? 1 : 0);
        return true;
    }
    return CParamPage::OnCommand(id, code);
}

// The question must come before CParamPage::OnApply, while the edits can still be applied as
// usual. Declining it skips OnApplyData but not the base call, whose result is returned either
// way.
bool CDpSectBase::OnApply() {
    if (m_structure && DataModified() &&
        Ask("You have modified data in dialog but not pressed 'Apply'!\r\nApply now data now?"))
        OnApplyData();
    return CParamPage::OnApply();
}

// ============================== CDpSectPage

const DlgTemplate& CDpSectPage::Template() { return kSectTemplate; }

CDpSectPage::CDpSectPage(CStructure* structure) : CDpSectBase("CDpSectPage", kSectTemplate, structure) {}

// Runs from InitControls, before Material decides which rows show, so the texts are in place by
// then.
void CDpSectPage::InitConcrete() {
    FillList(*this, kIdSafety, kSafetyClasses);
    FillList(*this, kIdTol, kTolerances);
    const int code = m_structure->GetConcrCode();
    for (const SectLabels& l : kSectLabels) {
        // The codes in the table are distinct, so at most one row passes and its texts are set
        // once.
        if (l.code != code) continue;
        SetDlgItemText(kIdSlenderGroup, l.slenderGroup);
        SetDlgItemText(kIdCrackGroup, l.crackGroup);
        SetDlgItemText(kIdSlenderLabel, l.slenderLabel);
        SetDlgItemText(kIdLoadTypeLabel, l.loadTypeLabel);
        SetDlgItemText(kIdLoadTypeSymbol, l.loadTypeSymbol);
    }
}

// Replaces the base version without calling it, so the steel section class row, hidden by the
// base, does show on this page.
bool CDpSectPage::RowHidden(int id) const {
    // Without a structure the code counts as 0, which hides the safety class and keeps the other
    // rows.
    const int code = m_structure ? m_structure->GetConcrCode() : 0;
    // The list and its caption are tested together, or a caption would stand without its list.
    // Code 103 alone shows this row.
    if (id == kIdSafety || id == kIdSafetyCaption) return code != 103;
    if (id == kIdKa || id == kIdKaCaption || id == kIdKaLabel || id == kIdTol || id == kIdTolCaption)
        return code == 104;
    return false;
}

// Rows that RowHidden hides are exchanged too: under code 104 the ka value is not visible, yet it
// still travels from the set through its control into the concrete line.
void CDpSectPage::ExchangeConcrete(CDataExchange& dx) {
    DDX_CBIndex(dx, kIdSafety, m_c.safety);
    DDX_CBIndex(dx, kIdTol, m_c.tol);
    DDX_Text(dx, kIdCreep, m_c.creep);
    DDX_Text(dx, kIdMin, m_c.lambdaMin);
    DDX_Text(dx, kIdMax, m_c.lambdaMax);
    DDX_Text(dx, kIdKa, m_c.ka);
    DDX_Text(dx, kIdBeta, m_c.beta);
    DDX_Text(dx, kIdKit, m_c.kit);
}

// Members only, as in LoadSteel. LoadSet calls it for steel sets as well.
void CDpSectPage::LoadConcrete(const CSectDesPar& s) {
    m_c.creep = s.GetCreepFactor();
    m_c.ka = s.GetKa();
    m_c.kit = s.GetKit();
    m_c.beta = s.GetBeta();
    m_c.lambdaMin = s.GetLambdaNmin();
    m_c.lambdaMax = s.GetLambdaNmax();
    m_c.tol = Index(kTolerances, s.GetInclTol());
    // One less than the set's class, matching the + 1 in ConcreteLine.
    m_c.safety = Index(kSafetyClasses, s.GetSafClass() - 1);
}

// The order of the values is part of the line's format and differs from the order on the form: ka
// comes before creep. With the defaults the part after the buckling lengths reads 10.000000,
// 45.000000, 0.660000, 2.000000, 0.400000, 0.300000, 1, 1, where the last 1 is safety index 0 plus
// 1.
std::string CDpSectPage::ConcreteLine() const {
    return Format("DPSECT, %d, CONCR, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %d, %d, \"%s\"\r\n", m_no, m_lex, m_ley,
                  m_c.lambdaMin, m_c.lambdaMax, m_c.ka, m_c.creep, m_c.beta, m_c.kit, m_c.tol, m_c.safety + 1,
                  m_name.c_str());
}

bool CDpSectPage::DiffersFromSet(int no) {
    const CSectDesPar& s = Set(no);
    // With the steel half shown, the concrete fields take no part, so an edit left in the hidden
    // half raises no question.
    if (m_material == 1) return SteelDiffers(s);
    // The form shows concrete while the set is steel: the change of material is itself an
    // unapplied edit, even if no field was touched.
    if (s.GetType() == 2) return true;
    return Differs(m_c.creep, s.GetCreepFactor(), kTolerance) || Differs(m_c.ka, s.GetKa(), kTolerance) ||
           Differs(m_c.kit, s.GetKit(), kTolerance) || Differs(m_lex, s.GetLeX(), kTolerance) ||
           Differs(m_ley, s.GetLeY(), kTolerance) || m_c.tol != s.GetInclTol() ||
           Differs(m_c.lambdaMin, s.GetLambdaNmin(), kTolerance) ||
           Differs(m_c.lambdaMax, s.GetLambdaNmax(), kTolerance) || Differs(m_c.beta, s.GetBeta(), kTolerance);
}

// ============================== CDpSectEc2Page

const DlgTemplate& CDpSectEc2Page::Template() { return kSectEc2Template; }

CDpSectEc2Page::CDpSectEc2Page(CStructure* structure) : CDpSectBase("CDpSectEc2Page", kSectEc2Template, structure) {}

// The template's labels stay as they are, because this page serves a single design code.
void CDpSectEc2Page::InitConcrete() {
    FillList(*this, kIdTol, kEc2Tolerances);
    FillList(*this, kIdCurvature, kCurvatures);
}

void CDpSectEc2Page::ExchangeConcrete(CDataExchange& dx) {
    DDX_Text(dx, kIdImperf, m_c.imperf);
    // Checks the value just read, so it has to follow the DDX_Text above. The lower limit of 1
    // keeps the denominator of lo/ from being zero. It applies to steel too, since ExchangeFields
    // calls this function for both materials.
    DDV_MinMaxDouble(dx, kIdImperf, m_c.imperf, 1.0, 1000000.0);
    DDX_CBIndex(dx, kIdTol, m_c.tol);
    DDX_Text(dx, kIdCreep, m_c.creep);
    DDX_Text(dx, kIdRmx, m_c.rmx);
    DDX_Text(dx, kIdRmy, m_c.rmy);
    DDX_CBIndex(dx, kIdCurvature, m_c.curvature);
    DDX_Text(dx, kIdKt, m_c.kt);
    DDX_Text(dx, kIdKit, m_c.kit);
}

void CDpSectEc2Page::LoadConcrete(const CSectDesPar& s) {
    m_c.creep = s.GetCreepFactor();
    m_c.kit = s.GetKit();
    // The set has one field for this coefficient, GetBeta, which CDpSectPage shows as beta and
    // this page as kt; DiffersFromSet compares kt with the same field.
    m_c.kt = s.GetBeta();
    m_c.rmx = s.GetRmx();
    m_c.rmy = s.GetRmy();
    m_c.imperf = s.GetImperf();
    m_c.tol = Index(kEc2Tolerances, s.GetInclTol());
    m_c.curvature = Index(kCurvatures, s.GetAddMomCode());
}

// The same "DPSECT, n, CONCR" opening as in CDpSectPage, but other values in another order. With
// the defaults the part after the buckling lengths holds 1.0 and 1.0 for the end moment ratios,
// curvature index 0, then 1.5, 0.4, 0.3, tolerance index 1 and the denominator 400.
std::string CDpSectEc2Page::ConcreteLine() const {
    return Format("DPSECT, %d, CONCR, %lf, %lf, %lf, %lf,%d, %lf, %lf, %lf, %d, %lf, \"%s\"\r\n", m_no, m_lex, m_ley,
                  m_c.rmx, m_c.rmy, m_c.curvature, m_c.creep, m_c.kt, m_c.kit, m_c.tol, m_c.imperf, m_name.c_str());
}

// Follows the steps of CDpSectPage::DiffersFromSet: the steel form compares the steel half, a
// concrete form on a steel set differs at once, and otherwise the concrete values decide.
bool CDpSectEc2Page::DiffersFromSet(int no) {
    const CSectDesPar& s = Set(no);
    if (m_material == 1) return SteelDiffers(s);
    if (s.GetType() == 2) return true;
    return Differs(m_c.creep, s.GetCreepFactor(), kTolerance) || Differs(m_c.kit, s.GetKit(), kTolerance) ||
           Differs(m_lex, s.GetLeX(), kTolerance) || Differs(m_ley, s.GetLeY(), kTolerance) ||
           m_c.tol != s.GetInclTol() || Differs(m_c.rmx, s.GetRmx(), kTolerance) ||
           Differs(m_c.rmy, s.GetRmy(), kTolerance) || Differs(m_c.kt, s.GetBeta(), kTolerance) ||
           Differs(m_c.imperf, s.GetImperf(), kTolerance);
}

}  // namespace vx
