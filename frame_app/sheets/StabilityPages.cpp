// The axial-force, buckling and buckling-design pages: their templates, fields and lines.
//
// Lines (the keyword text, then the values):
//   AXIAL     value mode "%i  %i  %i  %i      %.3f   " with kind 1, then "  \r\n"; load-case mode
//             "%i  %i  %i  %i      %i %.3f " with kind 2 and the first case, then "%i  %.3f  " for
//             the second and third case when their number is above 0, then "  \r\n";
//   BUCKLING  "%i  %i  %i    %6.3f %6.3f %6.3f    %6.3f %6.3f %6.3f\r\n";
//   BUCKLDES  "%s  %i  %i  %i   %s %s  %s %s" of the kind text (" OC  " or " SCL  "), the range,
//             "BUSECT" or "0", "BUELEM " or "0", and "BUMODEL  " with "ALL" or "  %i" (the model),
//             or "0" with nothing; then "\r\n".
//
// The buckling-design page departs from the page pattern: its Insert! asks only the change
// permission, its edit guard does nothing, and after its apply the model window's frame is
// rebuilt before the refresh.
#include "frame_app/sheets/StabilityPages.h"

#include "frame_app/sheets/IndataPropSheet.h"
#include "model/Element.h"
#include "model/Loadcomb.h"
#include "model/Model.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"

namespace vx {

namespace {

// Supplies the three stability pages of the input sheets, from control tables to the keyword lines
// they compose. A row of kKinds ties a page class and template to the function that clears the
// model before that page's text is run, and MakeStabilityPage turns such a row into a page. In a
// page, DoDataExchange moves values between controls and members in both directions, and
// ComposeLine reads the members, so they must be current when it runs. The axial and
// buckling-design pages also show or enable controls by mode. Clearing first matters because an
// element that no line names would otherwise keep its earlier buckling values.
void ResetBuckling(CStructure& s) {
    // A structure without an element list is left alone, and empty places in the list are passed
    // over.
    if (auto* elements = s.GetElementList())
        for (CElement* e : *elements) {
            if (!e) continue;
            e->SetBucklingData(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
            // The four lengths have setters of their own, so the reset does not rely on the
            // six-value call above to clear them.
            e->SetBucklingLengthLdir(0.0);
            e->SetBucklingLengthNdir(0.0);
            e->SetLatBucklingLengthLdir(0.0);
            e->SetLatBucklingLengthNdir(0.0);
        }
}

// Every combination back to "worst of all three sources, every model" before the lines run.
constexpr int kAllSources = 111, kEveryModel = -1;
// Ordinary combinations, sorted combinations and sorted lines stand in three separate lists, each
// of which may be absent, so each is tested and walked by itself. A combination that no BUCKLDES
// line names afterwards keeps the values set here.
void ResetBucklingDesign(CStructure& s) {
    if (auto* combs = s.GetLoadcombList())
        for (CLoadcomb* c : *combs) {
            c->SetBucklDes(kAllSources);
            c->SetBucklModel(kEveryModel);
        }
    if (auto* combs = s.GetSortCombList())
        for (CSortComb* c : *combs) {
            c->SetBucklDes(kAllSources);
            c->SetBucklModel(kEveryModel);
        }
    if (auto* lines = s.GetSortCombLineList())
        for (CSortCombLine* l : *lines) {
            l->SetBucklDes(kAllSources);
            l->SetBucklModel(kEveryModel);
        }
}

// The class name in each row must match a name tested in MakeStabilityPage letter for letter, or
// no page is made. The number after it is the id of the page's template below: 286, 208 and 328.
constexpr InputKind kKinds[] = {
    {1109, InputKind::Page, "CAxialPrP", 286, 20020, {42}, RemoveAxialForces, 0, 0, nullptr},
    {1501, InputKind::Page, "CBucklingPrP", 208, 0, {106}, ResetBuckling, 0, 0, nullptr},
    {1502, InputKind::Page, "CBucklingDesignPrP", 328, 0, {109}, ResetBucklingDesign, 0, 0, nullptr},
};

// The common page size. The lowest buttons of the axial and design pages end at 212 + 14 = 226,
// inside the height of 232; the buckling page needs more and gives its own height.
constexpr int kPageCx = 280, kPageCy = 232;
// The text box is monospaced so that the padded columns of the composed lines stand under each
// other.
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;

using A = CAxialPrP;
// A control takes its words either from a literal or, when that is null, from the string id after
// it. CS_GROUP on the Value button opens the radio group, and the order of the two buttons gives
// m_kind its meaning: Value is 0, Loadcase is 1. The force field ends at 66 + 60 = 126 and the
// load-case group starts at 134, so the two alternatives never overlap.
constexpr DlgControl kAxialControls[] = {
    {1861, CtlKind::GroupBox, "Axial force", 0, {7, 4, 266, 106}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62455, {70, 14, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62456, {118, 14, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62457, {166, 14, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62454, {14, 26, 54, 8}, 0},
    {A::kIdFirst, CtlKind::Edit, "", 0, {70, 24, 44, 12}, kEdit},
    {A::kIdLast, CtlKind::Edit, "", 0, {118, 24, 44, 12}, kEdit},
    {A::kIdIncrement, CtlKind::Edit, "", 0, {166, 24, 44, 12}, kEdit},
    {1133, CtlKind::GroupBox, "Apply by", 0, {14, 40, 80, 36}, 0},
    {A::kIdValue, CtlKind::RadioButton, "Value", 0, {20, 50, 70, 10}, CS_GROUP | CS_TABSTOP},
    {A::kIdLoadcase, CtlKind::RadioButton, "Loadcase", 0, {20, 62, 70, 10}, 0},
    {A::kIdForceLabel, CtlKind::Static, "Axial force:", 0, {14, 86, 50, 8}, 0},
    {A::kIdForce, CtlKind::Edit, "", 0, {66, 84, 60, 12}, kEdit},
    {A::kIdCaseGroup, CtlKind::GroupBox, "Loadcase no. and factor", 0, {134, 40, 132, 66}, 0},
    {1842, CtlKind::Static, "No.:", 0, {140, 54, 18, 8}, 0},
    {1843, CtlKind::Edit, "", 0, {160, 52, 36, 12}, kEdit},
    {1853, CtlKind::Static, "Fac.", 0, {202, 54, 18, 8}, 0},
    {1846, CtlKind::Edit, "", 0, {222, 52, 38, 12}, kEdit},
    {1850, CtlKind::Static, "No.:", 0, {140, 70, 18, 8}, 0},
    {1844, CtlKind::Edit, "", 0, {160, 68, 36, 12}, kEdit},
    {1854, CtlKind::Static, "Fac.", 0, {202, 70, 18, 8}, 0},
    {1847, CtlKind::Edit, "", 0, {222, 68, 38, 12}, kEdit},
    {1851, CtlKind::Static, "No.:", 0, {140, 86, 18, 8}, 0},
    {1845, CtlKind::Edit, "", 0, {160, 84, 36, 12}, kEdit},
    {1855, CtlKind::Static, "Fac.", 0, {202, 86, 18, 8}, 0},
    {1848, CtlKind::Edit, "", 0, {222, 84, 38, 12}, kEdit},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, 114, 266, 92}, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 126, 252, 74}, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62539, {64, 212, 50, 14}, CS_TABSTOP},
};

using K = CBucklingPrP;
// One use gives three controls: a label, an edit field and a unit text. The texts are 8 high and
// the field 12, so y + 2 centres them: with y = 52 the field covers 52 to 64 and the texts 54 to
// 62. The last brace has no comma after it, because the place of use writes it.
#define VX_BUCKLING_ROW(id, y, label, unit)                                                                            \
    {IDC_STATIC, CtlKind::Static, label, 0, {20, y + 2, 64, 8}, 0},                                                    \
        {id, CtlKind::Edit, "", 0, {86, y, 44, 12}, kEdit}, {                                                          \
        IDC_STATIC, CtlKind::Static, unit, 0, {134, y + 2, 80, 8}, 0                                                   \
    }
// The field ids alternate between the directions: the even ones, 1986 to 1990, belong to L and the
// odd ones, 1987 to 1991, to N. They must agree with kIdFactors, through which the fields are
// exchanged. The apply button has an id of its own, which ApplyButtonId hands to the base page.
constexpr DlgControl kBucklingControls[] = {
    {1004, CtlKind::GroupBox, "Element buckling lengths", 0, {7, 4, 266, 150}, 0},
    {IDC_STATIC, CtlKind::Static, "First elem.", 0, {60, 14, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Last elem.", 0, {108, 14, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Increment", 0, {156, 14, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Elements", 0, {14, 26, 44, 8}, 0},
    {K::kIdFirst, CtlKind::Edit, "", 0, {60, 24, 44, 12}, kEdit},
    {K::kIdLast, CtlKind::Edit, "", 0, {108, 24, 44, 12}, kEdit},
    {K::kIdIncrement, CtlKind::Edit, "", 0, {156, 24, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::GroupBox, "Buckling in L-direction", 0, {14, 40, 252, 54}, 0},
    VX_BUCKLING_ROW(1986, 52, "Euler length", "*elem. length"),
    VX_BUCKLING_ROW(1988, 66, "Lateral length", " *elem. length"),
    VX_BUCKLING_ROW(1990, 80, "Lateral moment ", "* Mvio (classic)"),
    {IDC_STATIC, CtlKind::GroupBox, "Buckling in N-direction", 0, {14, 98, 252, 54}, 0},
    VX_BUCKLING_ROW(1987, 110, "Euler length", "*elem. length"),
    VX_BUCKLING_ROW(1989, 124, "Lateral length", " *elem. length"),
    VX_BUCKLING_ROW(1991, 138, "Lateral moment ", "* Mvio (classic)"),
    {CInputPage::kIdFrame, CtlKind::GroupBox, "ASCII-file", 0, {7, 158, 266, 76}, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 170, 252, 58}, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, "Insert!", 0, {7, 240, 50, 14}, CS_TABSTOP},
    {K::kIdApplyButton, CtlKind::PushButton, "Apply!", 0, {64, 240, 50, 14}, CS_TABSTOP},
};
#undef VX_BUCKLING_ROW

using BD = CBucklingDesignPrP;
// The first radio button stands for ordinary combinations and gives m_combKind 0, the second gives
// 1. The model label and box follow the By model tick, as EnableModelBox greys them without it.
constexpr DlgControl kBucklingDesignControls[] = {
    {2052, CtlKind::GroupBox, "Combination buckling design setup", 0, {7, 4, 266, 108}, 0},
    {2054, CtlKind::GroupBox, "Actual combinations", 0, {14, 14, 116, 46}, 0},
    {BD::kIdOrdinary, CtlKind::RadioButton, "Ord. loadcomb.", 0, {20, 26, 100, 10}, CS_GROUP | CS_TABSTOP},
    {BD::kIdSortLine, CtlKind::RadioButton, "Sort comb. line", 0, {20, 40, 100, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "From:", 0, {140, 18, 24, 8}, 0},
    {BD::kIdFrom, CtlKind::Edit, "", 0, {166, 16, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "To:", 0, {140, 34, 24, 8}, 0},
    {BD::kIdTo, CtlKind::Edit, "", 0, {166, 32, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Step:", 0, {140, 50, 24, 8}, 0},
    {BD::kIdStep, CtlKind::Edit, "", 0, {166, 48, 40, 12}, kEdit},
    {2053,
     CtlKind::GroupBox,
     "Buckling setup: (How to calculate buckling lengths for the design)",
     0,
     {14, 64, 252, 44},
     0},
    {IDC_STATIC, CtlKind::Static, "Worst of:", 0, {20, 77, 40, 8}, 0},
    {BD::kIdBySection, CtlKind::CheckBox, "By section", 0, {62, 76, 60, 10}, CS_TABSTOP},
    {BD::kIdByElement, CtlKind::CheckBox, "By element", 0, {124, 76, 60, 10}, CS_TABSTOP},
    {BD::kIdByModel, CtlKind::CheckBox, "By model", 0, {186, 76, 60, 10}, CS_TABSTOP},
    {BD::kIdModelLabel, CtlKind::Static, "Model no.:", 0, {62, 93, 44, 8}, 0},
    {BD::kIdModel, CtlKind::ComboBox, "", 0, {108, 91, 120, 14}, CS_TABSTOP},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, 116, 266, 90}, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 128, 252, 72}, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62414, {64, 212, 50, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kAxialTemplate = {286, kPageCx, kPageCy, nullptr, 20020, DS_CHILD, kAxialControls};
// This page is 260 high rather than 232, since its buttons stand at 240 and end at 254.
constexpr DlgTemplate kBucklingTemplate = {208, kPageCx, 260, "Buckling", 0, DS_CHILD, kBucklingControls};
constexpr DlgTemplate kBucklingDesignTemplate = {
    328, kPageCx, kPageCy, "Buckling design", 0, DS_CHILD, kBucklingDesignControls};

// The apply texts 62414 and 62539, used by two of the templates above, stand in the string table
// of the structure pages, so a change of those words there concerns these pages too.
constexpr ResourceString kStrings[] = {
    {20020, "Axial force"}, {62454, "Element no.:"}, {62455, "First elem."},
    {62456, "Last elem."},  {62457, "Increment"},
};

}  // namespace

std::span<const InputKind> StabilityKinds() { return kKinds; }

// Picks the class by the name in the row. A row with no class name is read as an empty name, since
// a string cannot be built from null; it matches nothing and the result is null, as for a name of
// another page family. The caller owns the page.
std::unique_ptr<CInputPage> MakeStabilityPage(const InputKind& kind) {
    const std::string name = kind.pageClass ? kind.pageClass : "";
    if (name == "CAxialPrP") return std::make_unique<CAxialPrP>(kind);
    if (name == "CBucklingPrP") return std::make_unique<CBucklingPrP>(kind);
    if (name == "CBucklingDesignPrP") return std::make_unique<CBucklingDesignPrP>(kind);
    return nullptr;
}

std::span<const ResourceString> StabilityPageStrings() { return kStrings; }

// The pointers lead to constants that live as long as the program, so the caller may keep them and
// must not delete them.
std::vector<const DlgTemplate*> StabilityPageTemplates() {
    return {&kAxialTemplate, &kBucklingTemplate, &kBucklingDesignTemplate};
}

// ==== Axial forces

CAxialPrP::CAxialPrP(const InputKind& kind) : CInputPage(kAxialTemplate, kind) {}

// The page opens in value mode whatever m_kind held before. The mode is set before
// UpdateData(false), which writes the members to the controls and so marks the matching radio
// button.
bool CAxialPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    ShowMode(false);
    m_kind = 0;
    UpdateData(false);
    return true;
}

// Changes visibility only. Hidden fields keep their text and still take part in DoDataExchange, so
// switching to the other mode and back loses nothing; ComposeLine decides by m_kind which of them
// reach the line.
void CAxialPrP::ShowMode(bool loadcases) {
    for (int id : {kIdCaseGroup, 1842, 1850, 1851, 1853, 1854, 1855, 1843, 1844, 1845, 1846, 1847, 1848})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(loadcases);
    for (int id : {kIdForceLabel, kIdForce})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(!loadcases);
}

// The fields are read first, because the closing UpdateData(false) writes every member back and
// would otherwise replace what the user has just typed with older values. m_kind is set after the
// reading, which also fetches the radio state.
void CAxialPrP::SetValueMode() {
    UpdateData(true);
    ShowMode(false);
    m_kind = 0;
    UpdateData(false);
}

// The same order as in SetValueMode, for the same reason. The member becomes 1 here, while the
// composed line carries kind 2.
void CAxialPrP::SetLoadcaseMode() {
    UpdateData(true);
    ShowMode(true);
    m_kind = 1;
    UpdateData(false);
}

// The comma expression runs the mode change, which returns nothing, and then yields true to mark
// the command as handled. Everything else goes to the base page.
bool CAxialPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdValue) return SetValueMode(), true;
    if (code == BN_CLICKED && id == kIdLoadcase) return SetLoadcaseMode(), true;
    return CInputPage::OnCommand(id, code);
}

void CAxialPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Radio(dx, kIdValue, m_kind);
    DDX_Text(dx, kIdForce, m_force);
    // Case number and factor are paired by index: field 1843 goes with 1846, 1844 with 1847 and
    // 1845 with 1848.
    for (int i = 0; i < 3; ++i) {
        DDX_Text(dx, kIdCases[i], m_case[i]);
        DDX_Text(dx, kIdFactors[i], m_factor[i]);
    }
}

// A value of -250 for elements 1 to 10 in steps of 1 gives the numbers 1, 10, 1, 1 and -250.000.
// The helper needs its vx:: prefix here, because this method has the same name and hides it.
bool CAxialPrP::ComposeLine(std::string& line) {
    line = "AXIAL  ";
    if (m_kind == 0) {
        line += vx::ComposeLine("%i  %i  %i  %i      %.3f   ", {m_first, m_last, m_increment, 1, m_force});
    } else {
        line +=
            vx::ComposeLine("%i  %i  %i  %i      %i %.3f ", {m_first, m_last, m_increment, 2, m_case[0], m_factor[0]});
        // The first case is written whatever its number, the other two only when above 0, and a
        // gap is closed up: cases 3, 0 and 5 with factors 1, 0 and 0.5 give 3 1.000 and then 5
        // 0.500.
        for (int i = 1; i < 3; ++i)
            if (m_case[i] > 0) line += vx::ComposeLine("%i  %.3f  ", {m_case[i], m_factor[i]});
    }
    line += "  \r\n";
    return true;
}

// ==== Buckling lengths

CBucklingPrP::CBucklingPrP(const InputKind& kind) : CInputPage(kBucklingTemplate, kind) {}

void CBucklingPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    // d is the direction, 0 for L and 1 for N; k runs over Euler length, lateral length and
    // lateral moment.
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 3; ++k) DDX_Text(dx, kIdFactors[d][k], m_factor[d][k]);
}

bool CBucklingPrP::ComposeLine(std::string& line) {
    line = "BUCKLING  " + vx::ComposeLine("%i  %i  %i    %6.3f %6.3f %6.3f    %6.3f %6.3f %6.3f\r\n",
                                          {m_first, m_last, m_increment, m_factor[0][0], m_factor[0][1], m_factor[0][2],
                                           m_factor[1][0], m_factor[1][1], m_factor[1][2]});
    return true;
}

// ==== Buckling design

CBucklingDesignPrP::CBucklingDesignPrP(const InputKind& kind) : CInputPage(kBucklingDesignTemplate, kind) {}

// The box is filled by hand, as it is not part of DoDataExchange. EnableModelBox comes last and
// goes by the member m_byModel, which is 1 at first, so the box then opens enabled.
bool CBucklingDesignPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    FillModelBox();
    UpdateData(false);
    EnableModelBox();
    return true;
}

// Empties the box first, so a second call gives no double entries, though it also sets the choice
// back to ALL. Without a sheet, a structure or a model list, ALL is the only entry. Models
// numbered 0 or below are left out, since ComposeLine takes such a number to mean every model.
void CBucklingDesignPrP::FillModelBox() {
    auto* box = GetControl<CComboBox>(kIdModel);
    if (!box) return;
    box->ResetContent();
    // The item data is the model's number; "ALL" carries none (-1).
    box->SetItemData(box->AddString("ALL"), -1);
    CStructure* model = Sheet() ? Sheet()->GetStructure() : nullptr;
    if (auto* models = model ? model->GetModelList() : nullptr)
        for (CModel* m : *models)
            if (m && m->GetModelNo() > 0)
                box->SetItemData(box->AddString(vx::ComposeLine("%5d   %-20s", {m->GetModelNo(), m->GetModelName()})),
                                 m->GetModelNo());
    box->SetCurSel(0);
}

// Goes by the member and not by the check box, so the caller must have read the fields after a
// click.
void CBucklingDesignPrP::EnableModelBox() {
    for (int id : {kIdModel, kIdModelLabel})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_byModel != 0);
}

bool CBucklingDesignPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdByModel) {
        // Brings the new tick into m_byModel before the box is enabled or greyed by it.
        UpdateData(true);
        EnableModelBox();
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

// The chosen model has no member: it lives in the combo box alone, and ComposeLine asks the box
// for it.
void CBucklingDesignPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdOrdinary, m_combKind);
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
    DDX_Check(dx, kIdBySection, m_bySection);
    DDX_Check(dx, kIdByElement, m_byElement);
    DDX_Check(dx, kIdByModel, m_byModel);
}

// Each choice left out is written as 0, so the words after it keep their places. With the page's
// first values the words are BUCKLDES, OC, 1, 1, 1, BUSECT, BUELEM, BUMODEL and ALL; with By model
// unticked, the last two become a single 0.
bool CBucklingDesignPrP::ComposeLine(std::string& line) {
    std::string model, which;
    if (m_byModel) {
        model = "BUMODEL  ";
        auto* box = GetControl<CComboBox>(kIdModel);
        // No box, no selection and the ALL entry all end as -1, so one test for a number above 0
        // covers them and yields ALL. Choosing model 3 yields its number 3, whatever its place in
        // the list.
        const int at = box ? box->GetCurSel() : -1;
        const long no = at >= 0 ? static_cast<long>(box->GetItemData(at)) : -1;
        which = no > 0 ? vx::ComposeLine("  %i", {no}) : "ALL";
    } else {
        model = "0";
    }
    line = "BUCKLDES " +
           vx::ComposeLine("%s  %i  %i  %i   %s %s  %s %s",
                           {m_combKind == 1 ? " SCL  " : " OC  ", m_from, m_to, m_step, m_bySection ? "BUSECT" : "0",
                            m_byElement ? "BUELEM " : "0", model, which}) +
           "\r\n";
    return true;
}

// A page without a sheet, or a sheet without a model window, has no frame to rebuild and passes on
// quietly.
void CBucklingDesignPrP::BeforeRefresh() {
    CInputSheet* sheet = Sheet();
    if (CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr) window->UpdateModelFrame();
}

}  // namespace vx
