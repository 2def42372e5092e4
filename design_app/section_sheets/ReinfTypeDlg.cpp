// The reinforcement types dialog and its stirrup variant. The protocol of one modal run:
// 1. OnInitDialog copies the model's types into the project lists (DistributeProjectTypes, one
//    list per kind, types of other codes dropped) and the caller's types into the actual list of
//    the first one's kind, chooses that kind (OnKind) and prefills the input (PrefillInput).
// 2. Insert (OnInsert, after CheckInput) and Import (OnImport) add to a project list only
//    (InsertProjectType, which notes the type in m_NewTypes); Add, Cut and Paste and the file
//    mode change the actual list of the current kind only. The model is not touched.
// 3. OnOK reads the controls first: when they cannot be read nothing happens. Then one command
//    line per new type (CommandLine) runs through the interpreter at warning level 1; when one is
//    refused the model's types are put back (RestoreModelTypes), the interpreter's messages are
//    shown and the dialog stays open. The caller then takes the current actual list.
// 4. Cancel changes nothing in the model; the document stays marked modified when Insert or
//    Import reported a change.
#include "design_app/section_sheets/ReinfTypeDlg.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "command/AsciiWriter.h"
#include "command/StructureCmd.h"
#include "design/ReinfType.h"
#include "design_app/convert/DesignConvert.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/TextFile.h"

namespace vx {

// What the stirrups' dialog does differently, as data.
struct ReinfTypeDlgVariant {
    int captionId;
    bool kinds;           // the three kinds of radio group 1095; else centre distance only
    // Entry i goes with m_dValue[i]. DoDataExchange skips an entry of 0, so that value keeps
    // whatever the member holds.
    int valueIds[4];      // the edits of values 1 to 4; 0: none
    bool ranged;          // the edits' range tests run whenever the controls are read
    // Index of the radio button in its group: 0 replaces the actual list on import, 1 adds to it.
    int defaultFileMode;  // at opening
    bool checksNumber;    // a number below 1 is refused by the check (not by a range)
    // With 0.0 not allowed, a diameter of 0 is refused and 0.1 passes. With 2.0 allowed, 2.0
    // passes and 1.9 is refused.
    double minDiameter;   // refused below (at or below when !minDiameterAllowed)
    bool minDiameterAllowed;
    double maxDiameter;     // refused above
    bool oneBundleWarning;  // 40021 on a kind-1 type of one bundle
    bool prefillOnSelect;   // choosing an actual line puts its values into the edits
    const char* exportFilter;
    // Goes into the CId that InsertProjectType passes to the structure, so that a new stirrup type
    // is reported differently from a new reinforcement type.
    int changeCode;  // of the change reported per new project type
};

namespace {

using D = CReinfTypeDlg;
using S = CShearReinfTypeDlg;

// No finite diameter is greater than this, so the upper test in CheckInput never refuses one.
constexpr double kNoLimit = std::numeric_limits<double>::max();

constexpr ReinfTypeDlgVariant kReinf = {
    62191,         true,  {D::kIdValue1, D::kIdValue1 + 1, D::kIdValue1 + 2, D::kIdValue1 + 3},
    false,         0,     true,
    0.0,           false, kNoLimit,
    true,          true,  "Reinforcement files (*.rnf)|*.rnf |All files (*.*)|*.* ||",
    CID_REINF_TYPE};
// The number needs no check of its own here: the ranged edits already refuse a number below 1 when
// the controls are read, before CheckInput runs.
constexpr ReinfTypeDlgVariant kShear = {62231,
                                        false,
                                        {S::kIdBars, S::kIdDiameter, S::kIdSpacing, 0},
                                        true,
                                        1,
                                        false,
                                        2.0,
                                        true,
                                        32.0,
                                        false,
                                        false,
                                        "Reinforcement files (*.rnf)|*.rnf| All files (*.*)|*.* ||",
                                        CID_SHEAR_REINF_TYPE};

// Ranges of the stirrup dialog's edits (bars, diameter, centre distance) and of its type number.
constexpr double kShearRange[3][2] = {{0.0, 10.0}, {1.0, 1000000.0}, {2.0, 1000000.0}};
constexpr int kShearNoRange[2] = {1, 32000};

// The labels and units of the value edits by kind (0: none; the star follows the label).
struct KindRow {
    // Column i describes label i, unit i and m_dValue[i] alike. CreateTypeFromInput reads the
    // values in this same order, so a column moved here has to move there too.
    int label[4];
    bool star[4];
    int unit[4];
    double prefill[4];
};
constexpr int kMm = 35003, kMm2 = 35029;
// The row index is the kind, which is the type code less one. The first row is 5 bundles of 1 bar
// with diameter 25, the second 1 bar of 25 at 200, the third an area of 2000 with 1 bar of 25 at
// 200.
constexpr KindRow kKinds[3] = {
    {{62203, 62204, 62205, 0}, {false, false, false, false}, {0, 0, kMm, 0}, {5, 1, 25, 0}},
    {{62204, 62205, 62206, 0}, {false, false, false, false}, {0, kMm, kMm, 0}, {1, 25, 200, 0}},
    {{62202, 62204, 62205, 62206}, {false, true, true, true}, {kMm2, 0, kMm, kMm}, {2000, 1, 25, 200}},
};
constexpr int kStar = 62207, kTitle = 128, kFileNotOpened = 40010, kStrNo = 35030;
constexpr int kNoBelowOne = 40020, kNoUsed = 40018, kSameData = 40019, kNoBundles = 40013, kNoArea = 40014,
              kNoDiameter = 40015, kBadBars = 40016, kNoSpacing = 40017, kOneBundle = 40021;
constexpr const char* kVoidNotValid = "Reinforcement type '<void>' not valid";
// Bars per bundle: whole or half bars, 0.5 to 4.
constexpr double kHalfBarTolerance = 1e-5, kMinBars = 0.5, kMaxBars = 4.0;

// The ids of the labels, value edits and units run consecutively from their first, because
// SetKindTexts reaches row i by adding i. The fourth row starts hidden, as the first kind has
// three values. CS_GROUP on the first radio button of each set is what separates the sets for
// DDX_Radio.
constexpr DlgControl kControls[] = {
    {D::kIdKindGroup, CtlKind::GroupBox, "", 62192, {7, 7, 150, 50}, 0},
    {D::kIdKindBundles, CtlKind::RadioButton, "", 62193, {14, 18, 138, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdKindCentre, CtlKind::RadioButton, "", 62194, {14, 30, 138, 10}, 0},
    {D::kIdKindArea, CtlKind::RadioButton, "", 62195, {14, 42, 138, 10}, 0},
    {D::kIdSortGroup, CtlKind::GroupBox, "", 62215, {173, 7, 180, 50}, 0},
    {D::kIdSortByNo, CtlKind::RadioButton, "", 62216, {180, 20, 168, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdSortByArea, CtlKind::RadioButton, "", 62217, {180, 34, 168, 10}, 0},
    {D::kIdActualGroup, CtlKind::GroupBox, "", 62196, {7, 62, 120, 110}, 0},
    {D::kIdActualList, CtlKind::ListBox, "", 0, {13, 74, 108, 92}, CS_TABSTOP | CS_BORDER | CS_GROUP},
    {D::kIdAdd, CtlKind::PushButton, "", 62198, {132, 80, 36, 14}, CS_TABSTOP},
    {D::kIdCut, CtlKind::PushButton, "", 35026, {132, 122, 36, 14}, CS_TABSTOP},
    {D::kIdPaste, CtlKind::PushButton, "", 35027, {132, 140, 36, 14}, CS_TABSTOP},
    {D::kIdProjectGroup, CtlKind::GroupBox, "", 62209, {173, 62, 180, 110}, 0},
    {D::kIdProjectList, CtlKind::ListBox, "", 0, {179, 74, 168, 92}, CS_EXTENDEDSEL | CS_TABSTOP | CS_BORDER},
    {D::kIdNewGroup, CtlKind::GroupBox, "", 62200, {7, 177, 185, 113}, 0},
    {D::kIdNewNoLabel, CtlKind::Static, "", 62201, {13, 191, 84, 8}, 0},
    {D::kIdNewNo, CtlKind::Edit, "", 0, {100, 189, 40, 12}, CS_TABSTOP | CS_BORDER},
    {D::kIdInsert, CtlKind::PushButton, "", 35017, {144, 188, 44, 14}, CS_TABSTOP},
    {D::kIdLabel1, CtlKind::Static, "", 62203, {13, 207, 84, 8}, 0},
    {D::kIdValue1, CtlKind::Edit, "", 0, {100, 205, 40, 12}, CS_TABSTOP | CS_BORDER},
    {D::kIdUnit1, CtlKind::Static, "", 0, {144, 207, 25, 8}, 0},
    {D::kIdLabel1 + 1, CtlKind::Static, "", 62204, {13, 221, 84, 8}, 0},
    {D::kIdValue1 + 1, CtlKind::Edit, "", 0, {100, 219, 40, 12}, CS_TABSTOP | CS_BORDER},
    {D::kIdUnit1 + 1, CtlKind::Static, "", 0, {144, 221, 25, 8}, 0},
    {D::kIdLabel1 + 2, CtlKind::Static, "", 62205, {13, 235, 84, 8}, 0},
    {D::kIdValue1 + 2, CtlKind::Edit, "", 0, {100, 233, 40, 12}, CS_TABSTOP | CS_BORDER},
    {D::kIdUnit1 + 2, CtlKind::Static, "", kMm, {144, 235, 25, 8}, 0},
    {D::kIdLabel1 + 3, CtlKind::Static, "", 62206, {13, 249, 84, 8}, CS_HIDDEN},
    {D::kIdValue1 + 3, CtlKind::Edit, "", 0, {100, 247, 40, 12}, CS_TABSTOP | CS_BORDER | CS_HIDDEN},
    {D::kIdUnit1 + 3, CtlKind::Static, "", kMm, {144, 249, 25, 8}, CS_HIDDEN},
    {D::kIdAddToActual, CtlKind::CheckBox, "", 62208, {13, 264, 175, 10}, CS_TABSTOP},
    {D::kIdAreaNote, CtlKind::Static, "", 62213, {13, 277, 175, 8}, CS_HIDDEN},
    {D::kIdFileGroup, CtlKind::GroupBox, "", 62211, {197, 177, 156, 84}, 0},
    {D::kIdReplaceFile, CtlKind::RadioButton, "", 62212, {203, 189, 140, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdAddFile, CtlKind::RadioButton, "", 62218, {203, 201, 140, 10}, 0},
    {D::kIdImport, CtlKind::PushButton, "", 35019, {203, 216, 60, 14}, CS_TABSTOP | CS_GROUP},
    {D::kIdExport, CtlKind::PushButton, "", 35018, {268, 216, 60, 14}, CS_TABSTOP},
    {D::kIdFileNote, CtlKind::Static, "", 62214, {203, 236, 146, 20}, 0},
    {IDOK, CtlKind::PushButton, "", 35013, {242, 276, 34, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "", 35014, {280, 276, 34, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, "", 35015, {318, 276, 35, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 360, 297, "", 62191, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

// The stirrups' template: no kinds, three value edits with their own ids.
constexpr DlgControl kShearControls[] = {
    {D::kIdSortGroup, CtlKind::GroupBox, "", 62215, {7, 7, 346, 26}, 0},
    {D::kIdSortByNo, CtlKind::RadioButton, "", 62216, {14, 19, 160, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdSortByArea, CtlKind::RadioButton, "", 62217, {180, 19, 168, 10}, 0},
    {D::kIdActualGroup, CtlKind::GroupBox, "", 62196, {7, 36, 120, 110}, 0},
    {D::kIdActualList, CtlKind::ListBox, "", 0, {13, 48, 108, 92}, CS_TABSTOP | CS_BORDER | CS_GROUP},
    {D::kIdAdd, CtlKind::PushButton, "", 62198, {132, 54, 36, 14}, CS_TABSTOP},
    {D::kIdCut, CtlKind::PushButton, "", 35026, {132, 96, 36, 14}, CS_TABSTOP},
    {D::kIdPaste, CtlKind::PushButton, "", 35027, {132, 114, 36, 14}, CS_TABSTOP},
    {D::kIdProjectGroup, CtlKind::GroupBox, "", 62209, {173, 36, 180, 110}, 0},
    {D::kIdProjectList, CtlKind::ListBox, "", 0, {179, 48, 168, 92}, CS_EXTENDEDSEL | CS_TABSTOP | CS_BORDER},
    {D::kIdNewGroup, CtlKind::GroupBox, "", 62200, {7, 151, 185, 99}, 0},
    {D::kIdNewNoLabel, CtlKind::Static, "", 62201, {13, 165, 84, 8}, 0},
    {D::kIdNewNo, CtlKind::Edit, "", 0, {100, 163, 40, 12}, CS_TABSTOP | CS_BORDER},
    {D::kIdInsert, CtlKind::PushButton, "", 35017, {144, 162, 44, 14}, CS_TABSTOP},
    {1335, CtlKind::Static, "", 62204, {13, 181, 84, 8}, 0},
    {S::kIdBars, CtlKind::Edit, "", 0, {100, 179, 40, 12}, CS_TABSTOP | CS_BORDER},
    {1332, CtlKind::Static, "", 62205, {13, 195, 84, 8}, 0},
    {S::kIdDiameter, CtlKind::Edit, "", 0, {100, 193, 40, 12}, CS_TABSTOP | CS_BORDER},
    {1046, CtlKind::Static, "", 35001, {144, 195, 25, 8}, 0},
    {1333, CtlKind::Static, "", 62206, {13, 209, 84, 8}, 0},
    {S::kIdSpacing, CtlKind::Edit, "", 0, {100, 207, 40, 12}, CS_TABSTOP | CS_BORDER},
    {1018, CtlKind::Static, "", 35001, {144, 209, 25, 8}, 0},
    {D::kIdAddToActual, CtlKind::CheckBox, "", 62208, {13, 230, 175, 10}, CS_TABSTOP},
    {D::kIdFileGroup, CtlKind::GroupBox, "", 62211, {197, 151, 156, 84}, 0},
    {D::kIdReplaceFile, CtlKind::RadioButton, "", 62212, {203, 163, 140, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdAddFile, CtlKind::RadioButton, "", 62218, {203, 175, 140, 10}, 0},
    {D::kIdImport, CtlKind::PushButton, "", 35019, {203, 190, 60, 14}, CS_TABSTOP | CS_GROUP},
    {D::kIdExport, CtlKind::PushButton, "", 35018, {268, 190, 60, 14}, CS_TABSTOP},
    {D::kIdFileNote, CtlKind::Static, "", 62214, {203, 210, 146, 20}, 0},
    {IDOK, CtlKind::PushButton, "", 35013, {242, 240, 34, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "", 35014, {280, 240, 34, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, "", 35015, {318, 240, 35, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kShearTemplate = {S::kTemplateId, 360, 261, "", 62231, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                        kShearControls};

// Twice the count must be whole: 1.5 gives 3 and passes, 1.25 gives 2.5 and fails. The limits
// apply as well, so 4.5 fails although twice it is 9.
bool IsWholeOrHalfBars(double bars) {
    const double twice = 2.0 * bars;
    return std::fabs(twice - std::trunc(twice)) <= kHalfBarTolerance && bars >= kMinBars && bars <= kMaxBars;
}

// Lets the stirrups use the lists, sorting and checks written for CReinfType. The object is a new
// one, so the source stays with its owner.
std::unique_ptr<CReinfType> AsReinfType(const CShearReinfType& s) {
    auto t = std::make_unique<CReinfType>(s.GetNo(), s.GetType());
    t->SetBarsPrBundle(s.GetBarsPrBundle());
    t->SetBundleCount(s.GetBundleCount());
    t->SetSpacing(s.GetSpacing());
    t->SetArea(s.GetArea());
    t->SetDiameter(s.GetDiameter());
    return t;
}

// The way back, for the caller and for the command line. It has to carry the same values as
// AsReinfType: one left out of either function would be lost between opening the dialog and OK.
std::unique_ptr<CShearReinfType> AsShearType(const CReinfType& t) {
    auto s = std::make_unique<CShearReinfType>(t.GetNo(), t.GetType());
    s->SetBarsPrBundle(t.GetBarsPrBundle());
    s->SetBundleCount(t.GetBundleCount());
    s->SetSpacing(t.GetSpacing());
    s->SetArea(t.GetArea());
    s->SetDiameter(t.GetDiameter());
    return s;
}

}  // namespace

// ---- Construction and the caller's side --------------------------------------------------------

const DlgTemplate& CReinfTypeDlg::Template() { return kTemplate; }

CReinfTypeDlg::CReinfTypeDlg(CWnd* parent) : CReinfTypeDlg(kTemplate, kReinf, parent) {}

CReinfTypeDlg::CReinfTypeDlg(const DlgTemplate& tpl, const ReinfTypeDlgVariant& variant, CWnd* parent)
    : CDialog(tpl, parent), m_Variant(variant) {
    // Set from the variant so that the file mode is defined before the controls are first written.
    m_nFileMode = variant.defaultFileMode;
    if (!variant.kinds) {
        // The stirrups' edits hold values within their ranges from the start.
        m_nNewNo = 1;
        // All inside kShearRange, as 1 lies in 0 to 10, 10 is at least 1 and 100 is at least 2. A
        // value outside would make reading the controls fail.
        m_dValue[0] = 1.0, m_dValue[1] = 10.0, m_dValue[2] = 100.0;
        m_nKind = 1;
        // OnInitDialog does not call OnKind for the stirrups, so nothing later would point these
        // two at the lists of bars at a spacing.
        m_pActual = &m_Actual[1];
        m_pProject = &m_Project[1];
    }
}

CReinfTypeDlg::~CReinfTypeDlg() = default;

// Hands over the list of the current kind only; what was gathered under the other kinds stays in
// the dialog. Ownership moves to the caller, and the clear makes sure that a second call returns
// an empty list.
CReinfTypeDlg::TypeList CReinfTypeDlg::TakeActualTypes() {
    TypeList out = std::move(*m_pActual);
    m_pActual->clear();
    return out;
}

// Deep copies, so that sorting and moving types in the dialog leaves the model alone. Without a
// structure the list is empty and the dialog still works on the caller's types.
CReinfTypeDlg::TypeList CReinfTypeDlg::CopyModelTypes() const {
    TypeList out;
    if (m_pStructure)
        for (const CReinfType* t : *m_pStructure->GetReinfTypeList()) out.push_back(std::make_unique<CReinfType>(*t));
    return out;
}

// The caller's own list is not altered; it sees the edits only by taking the actual types
// afterwards.
CReinfTypeDlg::TypeList CReinfTypeDlg::CopyCallerTypes() const {
    TypeList out;
    if (m_pCallerTypes)
        for (const auto& t : *m_pCallerTypes) out.push_back(std::make_unique<CReinfType>(*t));
    return out;
}

std::string CReinfTypeDlg::LineText(const CReinfType& t) const {
    return LoadResourceString(kStrNo) + Format(" %i: ", t.GetNo()) + t.GetDescription();
}

std::string CReinfTypeDlg::CommandLine(const CReinfType& t) const { return ascii::RetypLine(t); }

// Called by OnOK just before the commands run, since that is the last moment the model is still as
// it was.
void CReinfTypeDlg::SaveModelTypes() { m_SavedModelTypes = CopyModelTypes(); }

// Needs a structure and a preceding SaveModelTypes; with nothing saved it would leave the model's
// list empty. The saved copies themselves move into the model, so one save serves one restore.
void CReinfTypeDlg::RestoreModelTypes() {
    m_pStructure->EmptyReinfTypeList();
    for (auto& t : m_SavedModelTypes) m_pStructure->GetReinfTypeList()->AddTail(std::move(t));
    m_SavedModelTypes.clear();
}

// ---- Initialisation -----------------------------------------------------------------------------

bool CReinfTypeDlg::OnInitDialog() {
    CWaitCursor wait;
    CDialog::OnInitDialog();
    // A document's structure takes precedence. Without a document, a structure set beforehand is
    // kept.
    if (m_pDoc) m_pStructure = m_pDoc->GetStructure();
    // DistributeProjectTypes takes its input from m_Scratch and empties it again, so the copies
    // have to be placed there first.
    m_Scratch = CopyModelTypes();
    DistributeProjectTypes();
    TypeList callers = CopyCallerTypes();
    int kind = m_Variant.kinds ? 0 : 1;
    // The first type decides for the whole list: if its code is 3, the kind becomes 2 and every
    // caller type goes into that actual list. FillTypeList later shows those of the matching code.
    // A first code outside 1 to 3 leaves the kind at 0.
    if (!callers.empty()) {
        const int code = callers.front()->GetType();
        if (m_Variant.kinds && code >= 1 && code <= 3) kind = code - 1;
        // The stirrups' dialog takes its caller's types only when they are bars at a spacing.
        if (m_Variant.kinds || code == 2) m_Actual[kind] = std::move(callers);
    }
    // A type cut in an earlier run of the same object must not be pasted into this one.
    m_pClipboard.reset();
    if (m_Variant.kinds) {
        m_nKind = kind;
        // The members go to the controls before OnKind, because OnKind and PrefillInput begin by
        // reading the controls back. Without this they would read empty edits and unset radio
        // buttons.
        UpdateData(false);
        OnKind(kind);
        // Only the button is disabled. A caller whose first type has code 3 still opens the dialog
        // on that kind.
        if (m_nSectionShape == 3) EnableItem(kIdKindArea, false);
    } else {
        m_nFileMode = m_Variant.defaultFileMode;
        m_bAddToActual = 1;
        UpdateData(false);
        // The lists are filled before PrefillInput, which looks for a selected line in the actual
        // list. Just after opening there is none, so the default values are used.
        FillTypeList(kIdActualList);
        SortProjectList(*m_pProject);
        FillTypeList(kIdProjectList);
        PrefillInput();
    }
    UpdateData(false);
    // Comes after the write above because it reads the check box back to decide whether the file
    // modes are enabled.
    OnAddToActual();
    return true;
}

// Runs both ways: UpdateData(false) writes the members to the controls, UpdateData(true) reads
// them and returns false when a text or a range is refused. Handlers that act on the input stop on
// false.
void CReinfTypeDlg::DoDataExchange(CDataExchange& dx) {
    if (m_Variant.kinds) DDX_Radio(dx, kIdKindBundles, m_nKind);
    // The stirrups have no kind buttons, so the kind is pinned to bars at a spacing on each
    // exchange.
    if (!m_Variant.kinds) m_nKind = 1;
    DDX_Radio(dx, kIdSortByNo, m_nProjectSort);
    DDX_Radio(dx, kIdReplaceFile, m_nFileMode);
    DDX_Check(dx, kIdAddToActual, m_bAddToActual);
    DDX_Text(dx, kIdNewNo, m_nNewNo);
    // A range test belongs directly after the exchange of the same edit, since it reports on the
    // control handled last.
    if (m_Variant.ranged) DDV_MinMaxInt(dx, kIdNewNo, m_nNewNo, kShearNoRange[0], kShearNoRange[1]);
    for (int i = 0; i < 4; ++i) {
        if (!m_Variant.valueIds[i]) continue;
        DDX_Text(dx, m_Variant.valueIds[i], m_dValue[i]);
        // The limit on i keeps the index within kShearRange, which has three rows for the three
        // stirrup edits.
        if (m_Variant.ranged && i < 3)
            DDV_MinMaxDouble(dx, m_Variant.valueIds[i], m_dValue[i], kShearRange[i][0], kShearRange[i][1]);
    }
}

bool CReinfTypeDlg::OnCommand(int id, unsigned code) {
    if (code == LBN_SELCHANGE && id == kIdActualList) {
        // For reinforcement a click on an actual line overwrites the typed values. The stirrups'
        // dialog leaves them as they are.
        if (m_Variant.prefillOnSelect) PrefillInput();
        return true;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdKindBundles: OnKind(0); return true;
        case kIdKindCentre: OnKind(1); return true;
        case kIdKindArea: OnKind(2); return true;
        case kIdSortByNo: OnSort(0); return true;
        case kIdSortByArea: OnSort(1); return true;
        case kIdAdd: OnAdd(); return true;
        case kIdCut: OnCut(); return true;
        case kIdPaste: OnPaste(); return true;
        case kIdInsert: OnInsert(); return true;
        case kIdAddToActual: OnAddToActual(); return true;
        case kIdImport: OnImport(); return true;
        case kIdExport: OnExport(); return true;
        case kIdHelp: return true;  // no help text
        default: break;
        }
    }
    // Whatever is not handled above goes to the base class, the OK and Cancel buttons included.
    return CDialog::OnCommand(id, code);
}

// ---- Kinds, numbers and the lists ---------------------------------------------------------------

void CReinfTypeDlg::SetKindTexts() {
    // The clamp keeps the index inside the table even when no kind button is set and DDX_Radio
    // delivers -1.
    const KindRow& row = kKinds[std::clamp(m_nKind, 0, 2)];
    for (int i = 0; i < 4; ++i) {
        const bool shown = row.label[i] != 0;
        if (shown)
            SetDlgItemText(kIdLabel1 + i,
                           LoadResourceString(row.label[i]) + (row.star[i] ? LoadResourceString(kStar) : ""));
        // The unit is written for hidden rows too, so a unit from the former kind does not linger:
        // row 1 has none for bundles, but mm² for areas.
        SetDlgItemText(kIdUnit1 + i, row.unit[i] ? LoadResourceString(row.unit[i]) : "");
        // Label, edit and unit of a row show or hide together. A hidden edit is still read by
        // DoDataExchange, so it keeps its text.
        for (int id : {kIdLabel1 + i, kIdValue1 + i, kIdUnit1 + i})
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(shown);
    }
    if (CWnd* note = GetDlgItem(kIdAreaNote)) note->ShowWindow(m_nKind == 2);
}

void CReinfTypeDlg::OnKind(int kind) {
    // Picks up the sort order, check box and file mode as the user left them. The kind read here
    // is replaced by the argument on the next line.
    UpdateData(true);
    m_nKind = std::clamp(kind, 0, 2);
    SetKindTexts();
    // Both pointers have to change before the lists are sorted and filled, as those steps work
    // through them. The lists of the other kinds keep their contents for when the user comes back.
    m_pActual = &m_Actual[m_nKind];
    m_pProject = &m_Project[m_nKind];
    SortProjectList(*m_pProject);
    FillTypeList(kIdProjectList);
    FillTypeList(kIdActualList);
    // Comes last because it depends on the selection in the newly filled actual list.
    PrefillInput();
}

void CReinfTypeDlg::OnSort(int sort) {
    UpdateData(true);
    m_nProjectSort = sort;
    // Sorts the current kind only; OnKind sorts another list with the new order when that kind is
    // chosen.
    SortProjectList(*m_pProject);
    FillTypeList(kIdProjectList);
}

void CReinfTypeDlg::PrefillInput() {
    // Reading first keeps the settings the user has made, because the write at the end covers all
    // the controls and not just the number and values.
    UpdateData(true);
    // The number offered is a free one even when the values are copied from a selected type, so
    // the result can be inserted as a new type.
    m_nNewNo = GetFirstFreeNo();
    const int at = SelectedActual();
    if (at >= 0) {
        const CReinfType& t = *(*m_pActual)[static_cast<size_t>(at)];
        for (int i = 0; i < 4; ++i) m_dValue[i] = t.GetValue(i + 1);
    } else {
        for (int i = 0; i < 4; ++i) m_dValue[i] = kKinds[std::clamp(m_nKind, 0, 2)].prefill[i];
        // The stirrups get a diameter of 10 where the shared row for bars at a spacing has 25.
        if (!m_Variant.kinds) m_dValue[0] = 1.0, m_dValue[1] = 10.0, m_dValue[2] = 200.0;
    }
    UpdateData(false);
}

int CReinfTypeDlg::GetFirstFreeNo() {
    // Gathers the types of all kinds, as the kinds share one series of numbers. The pointers are
    // moved out and put back by DistributeProjectTypes, so the call also sorts every project list
    // again and moves any type into the list of its own kind.
    for (TypeList& list : m_Project)
        for (auto& t : list) m_Scratch.push_back(std::move(t));
    std::vector<int> used;
    for (const auto& t : m_Scratch) used.push_back(t->GetNo());
    DistributeProjectTypes();
    // Takes the lowest gap: with 1, 2 and 4 in use the result is 3, and with no types at all it is
    // 1.
    int no = 1;
    while (std::find(used.begin(), used.end(), no) != used.end()) ++no;
    return no;
}

void CReinfTypeDlg::DistributeProjectTypes() {
    // When GetFirstFreeNo has moved the types out, the lists still hold null pointers. They have
    // to go before the types return, since the sorting below dereferences each entry.
    for (TypeList& list : m_Project) std::erase(list, nullptr);
    for (auto& t : m_Scratch) {
        const int code = t ? t->GetType() : 0;
        // Code 1 to 3 goes to list 0 to 2. For the stirrups only code 2 is kept. What is not taken
        // here is destroyed by the clear that follows.
        if (code >= 1 && code <= 3 && (m_Variant.kinds || code == 2)) m_Project[code - 1].push_back(std::move(t));
    }
    m_Scratch.clear();
    for (TypeList& list : m_Project) SortProjectList(list);
}

double CReinfTypeDlg::GetSortKey(const CReinfType& t) const {
    // With sort order 0 the number is the key, whatever the kind.
    if (m_nProjectSort == 0) return t.GetNo();
    switch (t.GetType()) {
    // The keys of bundles and bars grow with the diameter itself, not with its square.
    case 1: return t.GetBundleCount() * t.GetBarsPrBundle() * t.GetDiameter();
    // One bar of 25 at 200 gives 0.125. A spacing of 0 gives the key 0 instead of a division by
    // zero.
    case 2: return t.GetSpacing() != 0.0 ? t.GetBarsPrBundle() * t.GetDiameter() / t.GetSpacing() : 0.0;
    default: return t.GetArea();
    }
}

// Selection sort: the first type of greatest key among the front part moves to its end. Types of
// equal keys come out in the reverse of their order before.
void CReinfTypeDlg::SortProjectList(TypeList& list) const {
    const size_t n = list.size();
    // Each pass settles one place at the end. Keys 3, 1, 2 become 1, 2, 3 in the first pass, and
    // the second finds 2 already in place. Lists of no or one type skip the loop.
    for (size_t i = 1; i < n; ++i) {
        const size_t last = n - i;
        // The comparison below is a strict one, so of equal keys the first is moved to the back:
        // two types a and b of the same key come out as b, a.
        size_t best = 0;
        for (size_t j = 1; j <= last; ++j)
            if (GetSortKey(*list[j]) > GetSortKey(*list[best])) best = j;
        // Only the pointer moves and the type stays where it is in memory, so pointers to it in
        // m_NewTypes are not disturbed by sorting.
        std::unique_ptr<CReinfType> moved = std::move(list[best]);
        list.erase(list.begin() + static_cast<long>(best));
        list.insert(list.begin() + static_cast<long>(last), std::move(moved));
    }
}

void CReinfTypeDlg::FillTypeList(int listId) {
    auto* box = GetControl<CListBox>(listId);
    if (!box) return;
    const TypeList& list = listId == kIdActualList ? *m_pActual : *m_pProject;
    // Read before the box is emptied, which loses the selection. The project list allows several
    // selected lines and starts again with none.
    const int selected = listId == kIdActualList ? box->GetCurSel() : -1;
    box->ResetContent();
    for (size_t i = 0; i < list.size(); ++i) {
        const CReinfType& t = *list[i];
        std::string text;
        // A type numbered 0 gets a fixed text and is shown whatever its code; OnAdd refuses to
        // take it over.
        if (t.GetNo() == 0)
            text = LoadResourceString(35033);
        else if (t.GetType() == m_nKind + 1)
            text = LineText(t);
        else
            continue;
        box->SetItemData(box->AddString(text), static_cast<std::int64_t>(i));
    }
    // Keeps the selected position, moved back when the list got shorter: after the last of three
    // lines is cut, position 2 becomes 1.
    if (selected >= 0 && box->GetCount() > 0) box->SetCurSel(std::min(selected, box->GetCount() - 1));
}

// Returns an index into the actual list and not a line number, or -1 when nothing is selected.
int CReinfTypeDlg::SelectedActual() const {
    auto* box = GetControl<CListBox>(kIdActualList);
    const int line = box ? box->GetCurSel() : -1;
    return line >= 0 ? static_cast<int>(box->GetItemData(line)) : -1;
}

void CReinfTypeDlg::EnableItem(int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

void CReinfTypeDlg::ShowError(int stringId) const {
    vx::MessageBox(LoadResourceString(stringId), LoadResourceString(kTitle), MB_OK | MB_ICONERROR);
}

// ---- Add, cut and paste ---------------------------------------------------------------------------

void CReinfTypeDlg::OnAdd() {
    auto* project = GetControl<CListBox>(kIdProjectList);
    if (!project) return;
    const std::vector<int> lines = project->GetSelItems();
    if (lines.empty()) return;
    const int selected = SelectedActual();
    // New types go directly after the selected one, or at the end when none is selected.
    size_t place = selected >= 0 ? static_cast<size_t>(selected) + 1 : m_pActual->size();
    for (int line : lines) {
        const CReinfType& t = *(*m_pProject)[static_cast<size_t>(project->GetItemData(line))];
        if (t.GetNo() == 0) {
            vx::MessageBox(kVoidNotValid, LoadResourceString(kTitle), MB_OK);
            continue;
        }
        // A number may occur once in the actual list, so this also stops a second Add of the same
        // line. Each refused line gets its own message and the remaining lines are still handled.
        const bool used =
            std::any_of(m_pActual->begin(), m_pActual->end(), [&](const auto& a) { return a->GetNo() == t.GetNo(); });
        if (used) {
            ShowError(kNoUsed);
            continue;
        }
        // A copy goes in, because both lists own their types and the project list keeps its own.
        // Advancing the place keeps the order of the lines: with index 1 selected, two added types
        // land at 2 and 3.
        m_pActual->insert(m_pActual->begin() + static_cast<long>(place), std::make_unique<CReinfType>(t));
        ++place;
    }
    FillTypeList(kIdActualList);
}

void CReinfTypeDlg::OnCut() {
    const int at = SelectedActual();
    if (at < 0) return;
    // Replaces what was cut before, as the clipboard holds one type. The emptied slot is erased
    // before the list is filled again, because filling dereferences each entry.
    m_pClipboard = std::move((*m_pActual)[static_cast<size_t>(at)]);
    m_pActual->erase(m_pActual->begin() + at);
    FillTypeList(kIdActualList);
}

void CReinfTypeDlg::OnPaste() {
    const int at = SelectedActual();
    // A type cut under one kind cannot be pasted under another, since the clipboard outlives a
    // change of kind. With no line selected nothing happens.
    if (at < 0 || !m_pClipboard || m_pClipboard->GetType() != m_nKind + 1) return;
    // The type moves out of the clipboard, so one cut allows one paste.
    m_pActual->insert(m_pActual->begin() + at + 1, std::move(m_pClipboard));
    FillTypeList(kIdActualList);
}

// ---- New types ------------------------------------------------------------------------------------

std::unique_ptr<CReinfType> CReinfTypeDlg::CreateTypeFromInput() const {
    // The type code is the kind plus one. Relies on the members being current, so the controls
    // have to be read beforehand.
    auto t = std::make_unique<CReinfType>(m_nNewNo, m_nKind + 1);
    switch (m_nKind) {
    case 0:
        // The edit holds a double and the fraction is cut off: 5.9 becomes 5, and 0.9 becomes 0,
        // which CheckInput then refuses.
        t->SetBundleCount(static_cast<int>(m_dValue[0]));
        t->SetBarsPrBundle(m_dValue[1]);
        t->SetDiameter(m_dValue[2]);
        break;
    case 1:
        t->SetBarsPrBundle(m_dValue[0]);
        t->SetDiameter(m_dValue[1]);
        t->SetSpacing(m_dValue[2]);
        break;
    default:
        t->SetArea(m_dValue[0]);
        t->SetBarsPrBundle(m_dValue[1]);
        t->SetDiameter(m_dValue[2]);
        t->SetSpacing(m_dValue[3]);
        break;
    }
    return t;
}

// The checks in order; the first that fails shows its message. The caller has read the controls.
bool CReinfTypeDlg::CheckInput() {
    if (m_Variant.checksNumber && m_nNewNo < 1) return ShowError(kNoBelowOne), false;
    // Searches every kind, since a number is used once across all project lists.
    for (const TypeList& list : m_Project)
        for (const auto& t : list)
            if (t->GetNo() == m_nNewNo) return ShowError(kNoUsed), false;
    const std::unique_ptr<CReinfType> made = CreateTypeFromInput();
    // Equal data is looked for in the current kind only.
    for (const auto& t : *m_pProject)
        if (t->IsAllDataEqual(made.get())) return ShowError(kSameData), false;
    if (m_nKind == 0 && made->GetBundleCount() < 1) return ShowError(kNoBundles), false;
    if (m_nKind == 2 && made->GetArea() <= 0.0) return ShowError(kNoArea), false;
    const double d = made->GetDiameter();
    // Whether the limit itself passes depends on the variant: reinforcement refuses exactly 0,
    // stirrups accept exactly 2.
    const bool low = m_Variant.minDiameterAllowed ? d < m_Variant.minDiameter : d <= m_Variant.minDiameter;
    if (low || d > m_Variant.maxDiameter) return ShowError(kNoDiameter), false;
    if (!IsWholeOrHalfBars(made->GetBarsPrBundle())) return ShowError(kBadBars), false;
    // Bundles have no spacing edit, so the test applies to the other two kinds.
    if (m_nKind != 0 && made->GetSpacing() <= 0.0) return ShowError(kNoSpacing), false;
    // A warning only: the message appears and the type is still accepted.
    if (m_Variant.oneBundleWarning && m_nKind == 0 && made->GetBundleCount() == 1) ShowError(kOneBundle);
    return true;
}

void CReinfTypeDlg::InsertProjectType(std::unique_ptr<CReinfType> type) {
    const double key = GetSortKey(*type);
    // Finds the first type with a greater key, so the new one goes after its equals: with numbers
    // 1, 2 and 5, number 3 is placed before 5. This expects the list to be sorted by the current
    // order already.
    auto at = std::find_if(m_pProject->begin(), m_pProject->end(), [&](const auto& t) { return GetSortKey(*t) > key; });
    const CReinfType* added = m_pProject->insert(at, std::move(type))->get();
    // The plain pointer stays good while the type remains in a project list, as the lists pass the
    // owning pointer around and not the object. OnOK dereferences it to write the command.
    m_NewTypes.push_back(added);
    // Without a structure there is nobody to report to, and the type is simply listed.
    if (m_pStructure) {
        auto id = std::make_unique<CId>(added->GetNo(), m_Variant.changeCode, BASE_WRITE);
        id->SetNo(1, m_pStructure->GetNo());
        m_pStructure->AddChange(1, std::move(id));
    }
}

void CReinfTypeDlg::OnInsert() {
    // The order matters: CheckInput works on the members, which hold the typed values only after a
    // successful read.
    if (!UpdateData(true) || !CheckInput()) return;
    if (m_bAddToActual) {
        const int selected = SelectedActual();
        const size_t place = selected >= 0 ? static_cast<size_t>(selected) + 1 : m_pActual->size();
        // The actual and the project list each own their types, so the input is turned into two
        // separate objects.
        m_pActual->insert(m_pActual->begin() + static_cast<long>(place), CreateTypeFromInput());
        FillTypeList(kIdActualList);
    }
    InsertProjectType(CreateTypeFromInput());
    FillTypeList(kIdProjectList);
    // Moves on to the next free number, as the one just used would be refused at the next Insert.
    // The values stay for the user to alter.
    m_nNewNo = GetFirstFreeNo();
    UpdateData(false);
}

void CReinfTypeDlg::OnAddToActual() {
    UpdateData(true);
    // Replacing or adding has an effect on import only when read types also go into the actual
    // list, so the two buttons follow the check box.
    EnableItem(kIdReplaceFile, m_bAddToActual != 0);
    EnableItem(kIdAddFile, m_bAddToActual != 0);
}

// ---- Files ----------------------------------------------------------------------------------------

void CReinfTypeDlg::OnImport() {
    // Brings in the check box and the file mode, on which the handling of the read types depends.
    if (!UpdateData(true)) return;
    CFileDialog dlg(true, "rnf", m_strLastFile, "Reinforcement files (*.rnf)|*.rnf|All files (*.*)|*.*||",
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    // Declared outside the block so that its messages can still be shown after the wait cursor is
    // gone. The text and list given to it live only inside the block, so nothing may be read with
    // it afterwards.
    CDesignConvert reader;
    {
        CWaitCursor wait;
        m_strLastFile = dlg.GetPathName();
        std::string text;
        if (!ReadTextFile(m_strLastFile, text)) {
            ShowError(kFileNotOpened);
            return;
        }
        // Lines ending in LF or CR LF alike become CR LF lines, which the reader takes.
        CDesignConvert toLf(&text);
        toLf.ConvertLineEnds(1);
        CDesignConvert toCrLf(toLf.GetText());
        toCrLf.ConvertLineEnds(0);
        std::string lines = *toCrLf.GetText();
        ObjList<CReinfType> existing;
        // The reader gets copies of the current kind's project types, so it cannot alter or take
        // over the dialog's own.
        for (const auto& t : *m_pProject) existing.AddTail(std::make_unique<CReinfType>(*t));
        reader.SetText(&lines);
        reader.SetReinfTypeList(&existing);
        reader.ReadReinfTypes();
        // A reference to the reader's own list: the erasing and moving below take effect there.
        CDesignConvert::TypeList& read = *reader.GetResultList();
        // The stirrups hold bars at a spacing only.
        if (!m_Variant.kinds) std::erase_if(read, [](const auto& t) { return t->GetType() != 2; });
        // Copies, because the read types themselves may move into the actual list further down.
        // All go into the current project list for now, whatever their kind.
        for (const auto& t : read) InsertProjectType(std::make_unique<CReinfType>(*t));
        FillTypeList(kIdProjectList);
        // A file that yields no types leaves the actual list alone, even when the mode is to
        // replace it.
        if (m_bAddToActual && !read.empty()) {
            const int selected = SelectedActual();
            size_t place = m_pActual->size();
            // Mode 0 empties the list and starts at 0. Otherwise the types follow the selected
            // one, or go to the end: with index 2 selected the first lands at 3.
            if (m_nFileMode == 0)
                m_pActual->clear(), place = 0;
            else if (selected >= 0)
                place = static_cast<size_t>(selected) + 1;
            for (auto& t : read) m_pActual->insert(m_pActual->begin() + static_cast<long>(place++), std::move(t));
            // Only emptied pointers are left in the list after the moves.
            read.clear();
            FillTypeList(kIdActualList);
        }
        // Besides finding the number this sorts the types just read into the lists of their kinds.
        m_nNewNo = GetFirstFreeNo();
        UpdateData(false);
    }
    // Errors and warnings do not undo the import; the types that were read stay in the lists.
    if (!reader.GetErrors()->empty() || !reader.GetWarnings()->empty()) {
        CErrAndWarDlg box(this);
        box.m_OkOnly = 1;
        box.m_ErrText = *reader.GetErrors();
        box.m_WarText = *reader.GetWarnings();
        box.DoModal();
    }
}

void CReinfTypeDlg::OnExport() {
    if (!UpdateData(true)) return;
    CFileDialog dlg(false, "*.rnf", m_strLastFile, m_Variant.exportFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    // Every line ends in CR LF on disk.
    std::string text;
    // Writes the actual list of the current kind, not the project list. An empty list gives an
    // empty file.
    for (const auto& t : *m_pActual) text += ReinfTypeLine(*t);
    m_strLastFile = dlg.GetPathName();
    if (!WriteTextFile(m_strLastFile, text)) ShowError(kFileNotOpened);
}

// ---- OK -------------------------------------------------------------------------------------------

void CReinfTypeDlg::OnOK() {
    if (!UpdateData(true)) return;
    // With no new types, or no structure to send them to, the dialog closes without running a
    // command.
    if (!m_NewTypes.empty() && m_pStructure) {
        std::string lines;
        // The commands come in the order in which the types were added, one for each.
        for (const CReinfType* t : m_NewTypes) lines += CommandLine(*t);
        // All or none: a refused line puts the model's types back as they were.
        SaveModelTypes();
        std::string messages;
        CStructureCmd* cmd = m_pStructure->GetStructureCmd();
        // The level is remembered and put back directly after the command, before the result is
        // looked at, so that it is restored on failure as well.
        const int level = cmd ? cmd->GetWarningLevel() : 2;
        if (cmd) cmd->SetWarningLevel(1);
        const int result = m_pStructure->CommandConvert(&lines, &messages, 0, 0);
        if (cmd) cmd->SetWarningLevel(level);
        m_pStructure->ResetErrCount();
        // Only results below -1 count as a refusal; -1 itself goes on to close the dialog.
        if (result < -1) {
            RestoreModelTypes();
            CErrAndWarDlg box(this);
            box.m_OkOnly = 1;
            box.m_ErrText = messages;
            box.DoModal();
            // Leaving without the base class's OnOK keeps the dialog open. m_NewTypes is not
            // cleared, so the next OK sends all the new types again.
            return;
        }
        m_SavedModelTypes.clear();
        // The model now has these types, so they must not be sent a second time.
        m_NewTypes.clear();
    }
    CDialog::OnOK();
}

// ---- The stirrups' dialog -------------------------------------------------------------------------

const DlgTemplate& CShearReinfTypeDlg::Template() { return kShearTemplate; }

CShearReinfTypeDlg::CShearReinfTypeDlg(CWnd* parent) : CReinfTypeDlg(kShearTemplate, kShear, parent) {}

CShearReinfTypeDlg::~CShearReinfTypeDlg() = default;

CShearReinfTypeDlg::ShearTypeList CShearReinfTypeDlg::TakeShearTypes() {
    ShearTypeList out;
    // The base class gives up its list and each type is converted. The range-for keeps the
    // returned list alive until the loop ends.
    for (const auto& t : TakeActualTypes()) out.push_back(AsShearType(*t));
    return out;
}

// Converts on the way in, so the shared code sees the stirrups as ordinary types with the same
// numbers and codes.
CReinfTypeDlg::TypeList CShearReinfTypeDlg::CopyModelTypes() const {
    TypeList out;
    if (m_pStructure)
        for (const CShearReinfType* s : *m_pStructure->GetShearReinfTypeList()) out.push_back(AsReinfType(*s));
    return out;
}

CReinfTypeDlg::TypeList CShearReinfTypeDlg::CopyCallerTypes() const {
    TypeList out;
    if (m_pCallerShearTypes)
        for (const auto& s : *m_pCallerShearTypes) out.push_back(AsReinfType(*s));
    return out;
}

std::string CShearReinfTypeDlg::LineText(const CReinfType& t) const {
    // Two bars of diameter 10 at 200 read as 2, the diameter sign and then 10c200, after the
    // number.
    return LoadResourceString(kStrNo) + Format(" %i: ", t.GetNo()) + Format("%.0lf", t.GetBarsPrBundle()) +
           kDiameterSign + Format("%.0lf", t.GetDiameter()) + "c" + Format("%.0lf", t.GetSpacing());
}

std::string CShearReinfTypeDlg::CommandLine(const CReinfType& t) const { return ascii::ShretypLine(*AsShearType(t)); }

// Copies in the stirrups' own class, so a restore does not depend on what the conversion carries
// over. The clear is needed because OnOK empties only the base class's saved list after a success.
void CShearReinfTypeDlg::SaveModelTypes() {
    m_SavedShearTypes.clear();
    for (const CShearReinfType* s : *m_pStructure->GetShearReinfTypeList())
        m_SavedShearTypes.push_back(std::make_unique<CShearReinfType>(*s));
}

// Moves the saved copies into the model, so it needs a SaveModelTypes before each use.
void CShearReinfTypeDlg::RestoreModelTypes() {
    m_pStructure->EmptyShearReinfTypeList();
    for (auto& s : m_SavedShearTypes) m_pStructure->GetShearReinfTypeList()->AddTail(std::move(s));
    m_SavedShearTypes.clear();
}

}  // namespace vx
