// The combination pages: their templates, fields and lines.
//
// Lines (the keyword text, then the values):
//   ORDCOMB   "ORDCOMB  " and "%li  %s  %s    %i  %.3f  " of the number, the limit-state text, the
//             type text (LC, OC) and term 1; "%i  %.3f  " for term 2, then term 3, when its number
//             is above 0; then the name in double quotes and "  \r\n";
//   SORTCOMB  "SORTCOMB  " and "%li  %s  %s  %s    %i  %.3f  " of the number, the limit-state text,
//             the type text (LC, OC, TL, SC), the method text and term 1; the other terms and the
//             name as ORDCOMB;
//   SORTLINE  "SORTLINE  " and "%4i %s   %5i %5i %5i    %5i %5i %5i  %6s " of the number, the
//             limit-state text, the element range, the sorted combination range and the component
//             code (a "1" for each ticked component, PL to MN); then the name in double quotes and
//             "  \r\n".
// A choice the user left empty writes "0" for the limit state or the method and "1" for the type.
#include "frame_app/sheets/LoadCombPages.h"

#include <iterator>

namespace vx {

namespace {

// Builds the three combination pages and turns their fields into command text. MakeLoadCombPage
// picks the page class. The page's OnInitDialog fills the limit-state box and then shows the
// members, and DoDataExchange moves values between members and controls in both directions.
// ComposeLine formats the members as they stand, so an edit in a control counts only after the
// exchange has read it back. The tables tie radio and box indices to the keywords written, so
// their order is part of the line format.
constexpr int kPageCx = 280, kPageCy = 262;
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;

// The limit states of the two combination pages (the entry index is the limit-state code) and of
// the line page, which has no NA.
constexpr const char* kLimits[] = {"NA", "ULS", "PLS", "SLS"};
// Runs parallel to kLimits. An id of 0 means the box shows the kLimits text itself. PLS comes
// before SLS in the index although its id is the higher one, so keep the order 63204, 63206,
// 63205. These ids affect the box alone, because the composed lines take their text from kLimits.
constexpr int kLimitIds[] = {0, 63204, 63206, 63205};
// Indexed by the type radio, counted from kIdLoadcase: 1453 is LC, 1454 OC, 1455 TL and 1456 SC.
constexpr const char* kTypes[] = {"LC", "OC", "TL", "SC"};

// The methods of a sorted combination, in radio order (1801 to 1810).
struct Method {
    // The caption is used by the template kSortControls, while the two flags are applied later, in
    // CSortCombPrP::OnInitDialog.
    const char* button;
    bool shown, enabled;
    // The keywords are padded on the left to six characters, because the %s that writes them sets
    // no width of its own. The "0" rows write the same text as a page with no method chosen.
    const char* written;
};
// Row i belongs to button 1801 + i and to m_method == i, so a moved row must move together with
// its control. The array size is fixed: too few rows would still compile and leave null texts at
// the end.
constexpr Method kMethodRows[CSortCombPrP::kMethods] = {
    {"Add all", true, true, "   ADD"},
    {"Only the worst", true, true, " WORST"},
    {"Only the worst (+/-)", true, true, "SWORST"},
    {"Add if unfavourable", true, true, " ADDIF"},
    {"Add if unfavourable (+/-)", true, true, "SADDIF"},
    {"RMS", true, true, "   RMS"},
    {"RMS v/Phase", false, false, " RMSPH"},
    {"CQC", true, false, "0"},
    {"Dyn wind (+/-)", true, true, " SDYNW"},
    {"Wave", true, false, "0"},
};

// The captions of the terms' group on the sorted page by the chosen type.
constexpr const char* kSortTermCaptions[] = {"Loadcases to combine:", "Loadcombinations to combine:",
                                             "Traffic loads to combine:", "Sort combinations to combine:"};

// The command text box, Insert! and Apply! below the fields, from y to the page's foot.
#define VX_PAGE_TEXT(y)                                                                                                \
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, y, 266, 236 - y}, 0},                                \
        {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, y + 12, 252, 218 - y}, kText},                                \
        {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 242, 50, 14}, CS_TABSTOP}, {                  \
        CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62807, {64, 242, 50, 14}, CS_TABSTOP                       \
    }
// One term: its number and its factor, side by side.
#define VX_TERM_ROW(y, noLabel, no, factorLabel, factor)                                                               \
    {noLabel, CtlKind::Static, nullptr, 62802, {24, y + 2, 24, 8}, 0},                                                 \
        {no, CtlKind::Edit, "", 0, {50, y, 44, 12}, kEdit},                                                            \
        {factorLabel, CtlKind::Static, nullptr, 62806, {110, y + 2, 34, 8}, 0}, {                                      \
        factor, CtlKind::Edit, "", 0, {146, y, 56, 12}, kEdit                                                          \
    }
// The number, the name and the limit state.
#define VX_COMB_HEAD(numberLabel, number)                                                                              \
    {numberLabel, CtlKind::Static, nullptr, 62802, {14, 18, 24, 8}, 0},                                                \
        {number, CtlKind::Edit, "", 0, {40, 16, 44, 12}, kEdit},                                                       \
        {1168, CtlKind::Static, nullptr, 62803, {96, 18, 26, 8}, 0},                                                   \
        {CCombTermsPage::kIdName, CtlKind::Edit, "", 0, {124, 16, 142, 12}, kEdit},                                    \
        {1430, CtlKind::Static, nullptr, 62804, {14, 34, 50, 8}, 0}, {                                                 \
        CCombTermsPage::kIdLimit, CtlKind::ComboBox, "", 0, {66, 32, 60, 14}, CS_GROUP | CS_TABSTOP                    \
    }

using CT = CCombTermsPage;
// The two type radios must stay in this order, since m_type 0 is written as LC and 1 as OC.
// CS_GROUP on the first one opens their group and CS_GROUP on the terms' box closes it.
// VX_PAGE_TEXT(158) gives a frame from 158 to 236 and a text box from 170 to 230, which leaves the
// buttons at 242 clear.
constexpr DlgControl kOrdControls[] = {
    {1422, CtlKind::GroupBox, nullptr, 62801, {7, 4, 266, 150}, 0},
    VX_COMB_HEAD(1423, COrdLoadCombPrP::kIdNumber),
    {1133, CtlKind::GroupBox, nullptr, 62809, {14, 50, 252, 26}, 0},
    {CT::kIdLoadcase, CtlKind::RadioButton, nullptr, 62811, {20, 61, 100, 10}, CS_GROUP | CS_TABSTOP},
    {COrdLoadCombPrP::kIdOrdComb, CtlKind::RadioButton, nullptr, 62810, {130, 61, 120, 10}, 0},
    {CT::kIdTermGroup, CtlKind::GroupBox, nullptr, 62805, {14, 82, 252, 66}, CS_GROUP},
    VX_TERM_ROW(94, 1426, CT::kIdNumbers[0], 1431, CT::kIdFactors[0]),
    VX_TERM_ROW(112, 1427, CT::kIdNumbers[1], 1432, CT::kIdFactors[1]),
    VX_TERM_ROW(130, 1428, CT::kIdNumbers[2], 1433, CT::kIdFactors[2]),
    VX_PAGE_TEXT(158),
};

// Holds two separate radio groups, the types from 1453 and the methods from 1801, each opened by
// CS_GROUP on its first button. Both id runs must stay without gaps because the code adds an index
// to the first id. The extra rows leave less room for the command text: VX_PAGE_TEXT(198) makes
// its box 218 - 198 = 20 units high, against 60 on the ordinary page.
constexpr DlgControl kSortControls[] = {
    {1422, CtlKind::GroupBox, "Sorted Loadcombination", 0, {7, 4, 266, 190}, 0},
    VX_COMB_HEAD(1813, CSortCombPrP::kIdNumber),
    {1134, CtlKind::GroupBox, nullptr, 62809, {14, 48, 252, 24}, 0},
    {CT::kIdLoadcase, CtlKind::RadioButton, nullptr, 62811, {18, 59, 56, 10}, CS_GROUP | CS_TABSTOP},
    {1454, CtlKind::RadioButton, nullptr, 62810, {76, 59, 68, 10}, 0},
    {1455, CtlKind::RadioButton, "Traffic loads", 0, {146, 59, 60, 10}, 0},
    {1456, CtlKind::RadioButton, "Sort comb.", 0, {208, 59, 56, 10}, 0},
    {1133, CtlKind::GroupBox, "Method of combination:", 0, {14, 74, 252, 62}, 0},
    {1801, CtlKind::RadioButton, kMethodRows[0].button, 0, {20, 85, 120, 10}, CS_GROUP | CS_TABSTOP},
    {1802, CtlKind::RadioButton, kMethodRows[1].button, 0, {20, 95, 120, 10}, 0},
    {1803, CtlKind::RadioButton, kMethodRows[2].button, 0, {20, 105, 120, 10}, 0},
    {1804, CtlKind::RadioButton, kMethodRows[3].button, 0, {20, 115, 120, 10}, 0},
    {1805, CtlKind::RadioButton, kMethodRows[4].button, 0, {20, 125, 120, 10}, 0},
    {1806, CtlKind::RadioButton, kMethodRows[5].button, 0, {144, 85, 118, 10}, 0},
    {1807, CtlKind::RadioButton, kMethodRows[6].button, 0, {144, 95, 118, 10}, 0},
    {1808, CtlKind::RadioButton, kMethodRows[7].button, 0, {144, 105, 118, 10}, 0},
    {1809, CtlKind::RadioButton, kMethodRows[8].button, 0, {144, 115, 118, 10}, 0},
    {1810, CtlKind::RadioButton, kMethodRows[9].button, 0, {144, 125, 118, 10}, 0},
    {CT::kIdTermGroup, CtlKind::GroupBox, nullptr, 62805, {14, 138, 252, 52}, CS_GROUP},
    VX_TERM_ROW(148, 1426, CT::kIdNumbers[0], 1431, CT::kIdFactors[0]),
    VX_TERM_ROW(162, 1427, CT::kIdNumbers[1], 1432, CT::kIdFactors[1]),
    VX_TERM_ROW(176, 1428, CT::kIdNumbers[2], 1433, CT::kIdFactors[2]),
    VX_PAGE_TEXT(198),
};

using SL = CSortCombLinePrP;
// Control ids are local to a page. Here 1809 is a group box and 1810 to 1815 are check boxes,
// while on the sorted page 1809 and 1810 are method radios and 1812 is the number field. Use the
// constants of the page's own class.
constexpr DlgControl kLineControls[] = {
    {1422, CtlKind::GroupBox, "Sort combination line", 0, {7, 4, 266, 150}, 0},
    {1599, CtlKind::Static, "Line no:", 0, {14, 18, 32, 8}, 0},
    {SL::kIdNumber, CtlKind::Edit, "", 0, {48, 16, 40, 12}, kEdit},
    {1168, CtlKind::Static, nullptr, 62803, {96, 18, 26, 8}, 0},
    {SL::kIdName, CtlKind::Edit, "", 0, {124, 16, 142, 12}, kEdit},
    {1431, CtlKind::Static, nullptr, 62804, {14, 34, 50, 8}, 0},
    {SL::kIdLimit, CtlKind::ComboBox, "", 0, {66, 32, 60, 14}, CS_GROUP | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "From element no:", 0, {14, 54, 74, 8}, 0},
    {SL::kIdFromElem, CtlKind::Edit, "", 0, {90, 52, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "To element no:", 0, {14, 70, 74, 8}, 0},
    {SL::kIdToElem, CtlKind::Edit, "", 0, {90, 68, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Step element:", 0, {14, 86, 74, 8}, 0},
    {SL::kIdStepElem, CtlKind::Edit, "", 0, {90, 84, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "From sort comb. no:", 0, {142, 54, 78, 8}, 0},
    {SL::kIdFromComb, CtlKind::Edit, "", 0, {222, 52, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "To sort comb. no:", 0, {142, 70, 78, 8}, 0},
    {SL::kIdToComb, CtlKind::Edit, "", 0, {222, 68, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Step sort comb.:", 0, {142, 86, 78, 8}, 0},
    {SL::kIdStepComb, CtlKind::Edit, "", 0, {222, 84, 40, 12}, kEdit},
    {1809, CtlKind::GroupBox, "Components to process", 0, {14, 104, 252, 44}, 0},
    {SL::kIdComponents[0], CtlKind::CheckBox, "PL", 0, {22, 116, 40, 10}, CS_GROUP | CS_TABSTOP},
    {SL::kIdComponents[1], CtlKind::CheckBox, "PM", 0, {102, 116, 40, 10}, CS_TABSTOP},
    {SL::kIdComponents[2], CtlKind::CheckBox, "PN", 0, {182, 116, 40, 10}, CS_TABSTOP},
    {SL::kIdComponents[3], CtlKind::CheckBox, "ML", 0, {22, 132, 40, 10}, CS_TABSTOP},
    {SL::kIdComponents[4], CtlKind::CheckBox, "MM", 0, {102, 132, 40, 10}, CS_TABSTOP},
    {SL::kIdComponents[5], CtlKind::CheckBox, "MN", 0, {182, 132, 40, 10}, CS_TABSTOP},
    VX_PAGE_TEXT(158),
};
#undef VX_COMB_HEAD
#undef VX_TERM_ROW
#undef VX_PAGE_TEXT

// The template numbers and title ids (178 with 62800, 277 with 62820, 275 with 62821) are repeated
// in the sheet's kCombKinds table, so change both together.
constexpr DlgTemplate kOrdTemplate = {178, kPageCx, kPageCy, nullptr, 62800, DS_CHILD, kOrdControls};
constexpr DlgTemplate kSortTemplate = {277, kPageCx, kPageCy, nullptr, 62820, DS_CHILD, kSortControls};
constexpr DlgTemplate kLineTemplate = {275, kPageCx, kPageCy, nullptr, 62821, DS_CHILD, kLineControls};

// LoadCombSheetStrings appends these to the sheet's own strings. Some are looked up while the page
// runs: 62812 when the ordinary page changes its caption, and 63204 to 63206 when a limit-state
// box is filled.
constexpr ResourceString kStrings[] = {
    {62800, "Ordinary load comb."},
    {62801, "Load combination"},
    {62804, "Limit state:"},
    {62809, "Combination type"},
    {62811, "Loadcase"},
    {62812, "Load combination number and factor"},
    {62820, "Sort combination"},
    {62821, "Sort combination line"},
    {63204, "ULS"},
    {63205, "SLS"},
    {63206, "PLS"},
};

// Fills a limit-state box with the entries from `first` on and chooses the first.
void FillLimits(CDialog& page, int id, int first) {
    // A page without such a box is left alone.
    auto* box = page.GetControl<CComboBox>(id);
    if (!box) return;
    // Emptying first keeps a second fill from doubling the entries.
    box->ResetContent();
    // Starting at 1 shifts the box against kLimits: entry 0 is then ULS, and
    // CSortCombLinePrP::ComposeLine adds the 1 back.
    for (int i = first; i < static_cast<int>(std::size(kLimits)); ++i)
        box->AddString(kLimitIds[i] ? SheetText(kLimitIds[i]) : kLimits[i]);
    // Both callers follow with UpdateData(false), which puts the selection from m_limit in place
    // of this one.
    box->SetCurSel(0);
}

// Carries the line end as well as the quotes, so it has to be the last piece of a line. An empty
// name still writes its pair of quotes.
std::string Quoted(const std::string& text) { return "\"" + text + "\"  \r\n"; }

}  // namespace

// The caller owns the page. Null means the kind is not one of these three; the sheet's constructor
// relies on that to try MakeStabilityPage next.
std::unique_ptr<CInputPage> MakeLoadCombPage(const InputKind& kind) {
    // A std::string must not be built from a null pointer, so a kind without a page class is given
    // an empty name.
    const std::string name = kind.pageClass ? kind.pageClass : "";
    if (name == "COrdLoadCombPrP") return std::make_unique<COrdLoadCombPrP>(kind);
    if (name == "CSortCombPrP") return std::make_unique<CSortCombPrP>(kind);
    if (name == "CSortCombLinePrP") return std::make_unique<CSortCombLinePrP>(kind);
    return nullptr;
}

std::span<const ResourceString> LoadCombPageStrings() { return kStrings; }

// The templates have static storage, so the pointers stay valid after the vector is gone.
std::vector<const DlgTemplate*> LoadCombPageTemplates() { return {&kOrdTemplate, &kSortTemplate, &kLineTemplate}; }

// ==== The terms both combination pages share

CCombTermsPage::CCombTermsPage(const DlgTemplate& tpl, const InputKind& kind, int numberId, double factor)
    : CInputPage(tpl, kind), m_factor{factor, factor, factor}, m_numberId(numberId) {}

// The box is filled before UpdateData(false), because m_limit can select an entry only once the
// entries exist.
bool CCombTermsPage::OnInitDialog() {
    CInputPage::OnInitDialog();
    FillLimits(*this, kIdLimit, 0);
    UpdateData(false);
    return true;
}

void CCombTermsPage::DoDataExchange(CDataExchange& dx) {
    // The member is long, to match %li in the lines, but is exchanged through an int. The copy
    // back runs in both directions; when the controls are being filled it just returns the same
    // number.
    int number = static_cast<int>(m_number);
    DDX_Text(dx, m_numberId, number);
    m_number = number;
    DDX_Text(dx, kIdName, m_name);
    // The length check belongs directly after the exchange of the field it checks.
    DDV_MaxChars(dx, kIdName, m_name, kMaxName);
    // An empty choice comes back as a negative index, here and for the radios; the composing code
    // tests for it before using a table.
    DDX_CBIndex(dx, kIdLimit, m_limit);
    DDX_Radio(dx, kIdLoadcase, m_type);
    for (int i = 0; i < 3; ++i) {
        // The ids come from tables because they do not follow one another: the numbers are 1434,
        // 1052 and 1054.
        DDX_Text(dx, kIdNumbers[i], m_term[i]);
        DDX_Text(dx, kIdFactors[i], m_factor[i]);
    }
}

// Takes the text from kLimits and not from the box, so the wording shown there cannot change the
// line. Index 2 gives PLS; -1 gives "0".
std::string CCombTermsPage::LimitText() const {
    return m_limit >= 0 && m_limit < static_cast<int>(std::size(kLimits)) ? kLimits[m_limit] : "0";
}

// Starts at the second term because the callers write the first. A skipped term leaves no gap:
// with m_term {3, 0, 7} and m_factor[2] 1.5 the tail is "7  1.500  " and the name, so 7 stands
// where term 2 would. The vx:: prefix is needed because the class's own ComposeLine hides the free
// function.
std::string CCombTermsPage::TailOfLine() const {
    std::string tail;
    // A later term is written even when the one before it is left out.
    for (int i = 1; i < 3; ++i)
        if (m_term[i] > 0) tail += vx::ComposeLine("%i  %.3f  ", {m_term[i], m_factor[i]});
    return tail + Quoted(m_name);
}

// ==== Ordinary combinations

COrdLoadCombPrP::COrdLoadCombPrP(const InputKind& kind) : CCombTermsPage(kOrdTemplate, kind, kIdNumber, 1.0) {
    // A new ordinary page starts at number 1 with factors of 1.0, while the sorted page starts at
    // number 0 with factors of 0.0.
    m_number = 1;
}

bool COrdLoadCombPrP::OnCommand(int id, unsigned code) {
    // Changes the caption over the terms and nothing else; m_type follows at the next exchange.
    // Returning true here ends the handling, so CInputPage does not get these two clicks.
    if (code == BN_CLICKED && (id == kIdLoadcase || id == kIdOrdComb)) {
        SetDlgItemText(kIdTermGroup, SheetText(id == kIdOrdComb ? 62812 : 62805));
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

// Term 1 is written even when its number is 0, unlike the later terms. Number 1, limit index 1,
// type 0 and term 3 with factor 1.0 give "ORDCOMB  1  ULS  LC    3  1.000  " and then the tail. No
// value is checked, and the result is true in each case.
bool COrdLoadCombPrP::ComposeLine(std::string& line) {
    const char* type = m_type == 0 ? "LC" : m_type == 1 ? "OC" : "1";
    line = "ORDCOMB  " +
           vx::ComposeLine("%li  %s  %s    %i  %.3f  ", {m_number, LimitText(), type, m_term[0], m_factor[0]}) +
           TailOfLine();
    return true;
}

// ==== Sorted combinations

CSortCombPrP::CSortCombPrP(const InputKind& kind) : CCombTermsPage(kSortTemplate, kind, kIdNumber, 0.0) {}

// The base call comes first, then each method button gets its state from kMethodRows. Visibility
// and enabling are separate: CQC and Wave are seen but greyed, RMS v/Phase is hidden too.
bool CSortCombPrP::OnInitDialog() {
    CCombTermsPage::OnInitDialog();
    for (int i = 0; i < kMethods; ++i)
        if (CWnd* w = GetDlgItem(kIdFirstMethod + i)) {
            w->ShowWindow(kMethodRows[i].shown);
            w->EnableWindow(kMethodRows[i].enabled);
        }
    return true;
}

bool CSortCombPrP::OnCommand(int id, unsigned code) {
    // The 4 must match the type radios, kTypes and kSortTermCaptions. Button 1455 gives index 2,
    // the traffic-load caption, and is later written as TL.
    if (code == BN_CLICKED && id >= kIdLoadcase && id < kIdLoadcase + 4) {
        SetDlgItemText(kIdTermGroup, kSortTermCaptions[id - kIdLoadcase]);
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

// Adds the method to the shared fields; it is a radio group of its own, counted from 1801.
void CSortCombPrP::DoDataExchange(CDataExchange& dx) {
    CCombTermsPage::DoDataExchange(dx);
    DDX_Radio(dx, kIdFirstMethod, m_method);
}

// Both indices are tested against their tables first, as either may be negative. Number 2, ULS,
// LC, method 3 and term 4 with factor 1.35 give "SORTCOMB  2  ULS  LC   ADDIF    4  1.350  "; the
// third space before ADDIF is the keyword's own padding.
bool CSortCombPrP::ComposeLine(std::string& line) {
    const char* type = m_type >= 0 && m_type < 4 ? kTypes[m_type] : "1";
    const char* method = m_method >= 0 && m_method < kMethods ? kMethodRows[m_method].written : "0";
    line = "SORTCOMB  " +
           vx::ComposeLine("%li  %s  %s  %s    %i  %.3f  ",
                           {m_number, LimitText(), type, method, m_term[0], m_factor[0]}) +
           TailOfLine();
    return true;
}

// ==== Sorted combination lines

CSortCombLinePrP::CSortCombLinePrP(const InputKind& kind) : CInputPage(kLineTemplate, kind) {}

bool CSortCombLinePrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    // Begins at ULS, so m_limit on this page is one lower than the same limit state on the
    // combination pages.
    FillLimits(*this, kIdLimit, 1);
    UpdateData(false);
    return true;
}

void CSortCombLinePrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDX_CBIndex(dx, kIdLimit, m_limit);
    DDX_Text(dx, kIdFromElem, m_fromElem);
    DDX_Text(dx, kIdToElem, m_toElem);
    DDX_Text(dx, kIdStepElem, m_stepElem);
    DDX_Text(dx, kIdFromComb, m_fromComb);
    DDX_Text(dx, kIdToComb, m_toComb);
    DDX_Text(dx, kIdStepComb, m_stepComb);
    // The loop index is also the position in the component code, so kIdComponents must keep the
    // order PL, PM, PN, ML, MM, MN.
    for (int i = 0; i < 6; ++i) DDX_Check(dx, kIdComponents[i], m_component[i]);
}

bool CSortCombLinePrP::ComposeLine(std::string& line) {
    // Each unticked component keeps its "0", so the code stays six characters long. PL and MM
    // ticked give "100010"; a new page, with all six ticked, gives "111111".
    std::string code = "000000";
    for (int i = 0; i < 6; ++i)
        if (m_component[i]) code[static_cast<size_t>(i)] = '1';
    // The box has three entries and lacks NA, hence the bound of 3 and the + 1: entry 2 reads
    // kLimits[3], SLS.
    const std::string limit = m_limit >= 0 && m_limit < 3 ? kLimits[m_limit + 1] : "0";
    line =
        "SORTLINE  " +
        vx::ComposeLine("%4i %s   %5i %5i %5i    %5i %5i %5i  %6s ",
                        {m_number, limit, m_fromElem, m_toElem, m_stepElem, m_fromComb, m_toComb, m_stepComb, code}) +
        Quoted(m_name);
    return true;
}

}  // namespace vx
