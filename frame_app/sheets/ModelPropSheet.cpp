// The models-and-analyses sheet: its table of kinds, its command-file page, the model page and
// the model-modification text.
//
// MODEL line: "MODEL  " and "%i  %i  %i    %i  %i  %i " of the model number, the model used (-1
// when "Use existing Model" is off), the action code (1/-1 models, 2/-2 sequences, 3/-3 elements)
// and From, To, Step; then the name in double quotes and " \r\n".
//
// Apply all (CInputSheet::ApplyAllPages with this sheet's steps), in order: the change
// permission; the model window's model change; the typed pages read back; the frame's plot lists
// emptied (PrepareApplyAll); the five kinds in the table's order, each text stored under its code
// whatever its conversion said, the construction sequences through ApplyConstrSeqText
// (ApplyAllRow); the messages once; the model frame rebuilt (FollowApplyAll) and the model window
// refreshed; the pending flag cleared.
#include "frame_app/sheets/ModelPropSheet.h"

#include <iterator>

#include "frame_app/sheets/AnalysisPages.h"
#include "model/Element.h"
#include "model/Model.h"
#include "model/Structure.h"

namespace vx {

namespace {

constexpr int kChangeAction = 5;
constexpr int kAllModels = 702;
constexpr int kModelType = 43, kModifyType = 44;
// CONSEQ: the lines of an imported file that go to the construction-sequence text.
constexpr int kConstrSeqType = 92;
// Indexed by m_action, the position of the radio in kIdActions, not by control id. Even positions
// add and odd ones delete: position 4 (radio 1739, add element) gives 3, position 5 gives -3.
constexpr int kActionCodes[6] = {1, -1, 2, -2, 3, -3};

// Model 0 "Default All" with every element comes back first, whatever the text says.
void RemakeModels(CStructure& s) {
    s.EmptyModelList();
    // The null is typed as an element list and model 0 starts without elements; the loop below
    // adds them singly, so null entries and numbers of 0 or less stay out.
    auto all = std::make_unique<CModel>(0, "Default All", static_cast<const CElementList*>(nullptr));
    if (const ObjList<CElement>* elements = s.GetElementList())
        for (const CElement* e : *elements)
            if (e && e->GetNo() > 0) all->AddElementNo(e->GetNo());
    // The move leaves all empty, so the elements have to be in before this call.
    s.AddModel(std::move(all), 1);
}

// Clears the modifications in every model, model 0 included, and keeps the models themselves. The
// 1203 row names it as its clearing step, as RemakeModels is that of the 1202 row.
void RemoveModifications(CStructure& s) {
    if (auto* models = s.GetModelList())
        for (CModel* m : *models)
            if (m) m->DeleteAllModelModify();
}

void AfterModifications(CInputSheet& sheet) {
    if (CStructure* s = sheet.GetStructure()) s->ReCalcAllModelDependencies();
}

// The order of the rows is the order of applying: modifications belong to models, so 1203 has to
// come after 1202, which empties the model list. Row 1201 has no clearing function because
// ApplyConstrSeqText empties the sequences itself, and only when there is text to replace them.
constexpr InputKind kModelKinds[] = {
    {1201, InputKind::Built, "CConstrSeqPrP", 261, 62881, {kConstrSeqType}, nullptr, 0, 0, nullptr},
    {1202, InputKind::Page, "CModelPrP", 257, 62882, {kModelType}, RemakeModels, 0, 0, nullptr},
    {1203,
     InputKind::Page,
     "CModelModifyPrP",
     258,
     62883,
     {kModifyType},
     RemoveModifications,
     kAllModels,
     kChangeAction,
     AfterModifications},
};

constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;

using M = CModelPrP;
// The six radios form one group: CS_GROUP on 1737 opens it and CS_GROUP on the range label closes
// it. Their order here, not their ids, gives m_action its value, so it must match kIdActions and
// kActionCodes. A button moved or put in between would make ComposeLine write the wrong action
// code.
constexpr DlgControl kModelControls[] = {
    {1743, CtlKind::GroupBox, "Model", 0, {7, 4, 266, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Model No.:", 0, {14, 18, 44, 8}, 0},
    {M::kIdNumber, CtlKind::Edit, "", 0, {60, 16, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Model Name:", 0, {104, 18, 48, 8}, 0},
    {M::kIdName, CtlKind::Edit, "", 0, {154, 16, 112, 12}, kEdit},
    {1779, CtlKind::GroupBox, "Add to or delete from existing model:", 0, {14, 32, 252, 28}, 0},
    {M::kIdUseExisting, CtlKind::CheckBox, "Use existing Model", 0, {20, 44, 90, 10}, CS_TABSTOP},
    {M::kIdUsedLabel, CtlKind::Static, "Use Model No:", 0, {130, 45, 56, 8}, 0},
    {M::kIdUsed, CtlKind::Edit, "", 0, {188, 43, 40, 12}, kEdit},
    {1782, CtlKind::GroupBox, "Contents of new model: ", 0, {14, 62, 150, 48}, 0},
    {1737, CtlKind::RadioButton, "Add Mod.", 0, {20, 73, 66, 10}, CS_GROUP | CS_TABSTOP},
    {1738, CtlKind::RadioButton, "Delete Mod.", 0, {90, 73, 70, 10}, 0},
    {1735, CtlKind::RadioButton, "Add Seq.", 0, {20, 84, 66, 10}, 0},
    {1736, CtlKind::RadioButton, "Delete Seq.", 0, {90, 84, 70, 10}, 0},
    {1739, CtlKind::RadioButton, "Add Element", 0, {20, 95, 66, 10}, 0},
    {1740, CtlKind::RadioButton, "Delete Element", 0, {90, 95, 70, 10}, 0},
    {M::kIdRangeLabel, CtlKind::Static, "Elements:", 0, {170, 64, 60, 8}, CS_GROUP},
    {IDC_STATIC, CtlKind::Static, "From", 0, {170, 76, 24, 8}, 0},
    {M::kIdFrom, CtlKind::Edit, "", 0, {196, 74, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "To", 0, {170, 88, 24, 8}, 0},
    {M::kIdTo, CtlKind::Edit, "", 0, {196, 86, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Step", 0, {170, 100, 24, 8}, 0},
    {M::kIdStep, CtlKind::Edit, "", 0, {196, 98, 40, 12}, kEdit},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, 118, 266, 88}, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 130, 252, 70}, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, {64, 212, 50, 14}, CS_TABSTOP},
};
using MM = CModelModifyPrP;
// Both lists are sorted by their text, so an entry's place is not the order of adding. The numbers
// are therefore padded to five places, which puts 2 before 10, and each entry carries its number
// as item data.
constexpr unsigned kList = CS_TABSTOP | CS_SORTED;
// The three headers and the data labels are blank here because Relabel fills them for the chosen
// kind. Data1 to Data3 run down the middle column (1820, 1822, 1814) and Data4 to Data6 down the
// right one (1806, 1810, 1808); the ids do not rise with the rows, so use kIdData to reach them.
constexpr DlgControl kModifyControls[] = {
    {1784, CtlKind::GroupBox, "Change Model Parameters", 0, {7, 4, 266, 58}, 0},
    {IDC_STATIC, CtlKind::Static, "Model No.:", 0, {14, 18, 44, 8}, 0},
    {MM::kIdModels, CtlKind::ComboBox, "", 0, {60, 16, 140, 14}, kList},
    {IDC_STATIC, CtlKind::Static, "Available model modifications:", 0, {14, 34, 160, 8}, 0},
    {MM::kIdKinds, CtlKind::ComboBox, "", 0, {14, 44, 252, 14}, kList},
    {MM::kIdDataGroup, CtlKind::GroupBox, "Specific Data", 0, {7, 66, 266, 64}, 0},
    {MM::kIdRangeHeader, CtlKind::Static, "", 0, {14, 77, 66, 8}, 0},
    {MM::kIdFirstHeader, CtlKind::Static, "", 0, {84, 77, 90, 8}, 0},
    {MM::kIdSecondHeader, CtlKind::Static, "", 0, {178, 77, 90, 8}, 0},
    {1797, CtlKind::Static, "From", 0, {14, 90, 24, 8}, 0},
    {MM::kIdFrom, CtlKind::Edit, "", 0, {40, 88, 38, 12}, kEdit},
    {1819, CtlKind::Static, "", 0, {84, 90, 50, 8}, 0},
    {1820, CtlKind::Edit, "", 0, {134, 88, 40, 12}, kEdit},
    {1805, CtlKind::Static, "", 0, {178, 90, 48, 8}, 0},
    {1806, CtlKind::Edit, "", 0, {226, 88, 40, 12}, kEdit},
    {1801, CtlKind::Static, "To", 0, {14, 104, 24, 8}, 0},
    {MM::kIdTo, CtlKind::Edit, "", 0, {40, 102, 38, 12}, kEdit},
    {1821, CtlKind::Static, "", 0, {84, 104, 50, 8}, 0},
    {1822, CtlKind::Edit, "", 0, {134, 102, 40, 12}, kEdit},
    {1809, CtlKind::Static, "", 0, {178, 104, 48, 8}, 0},
    {1810, CtlKind::Edit, "", 0, {226, 102, 40, 12}, kEdit},
    {1803, CtlKind::Static, "Step", 0, {14, 118, 24, 8}, 0},
    {MM::kIdStep, CtlKind::Edit, "", 0, {40, 116, 38, 12}, kEdit},
    {1813, CtlKind::Static, "", 0, {84, 118, 50, 8}, 0},
    {1814, CtlKind::Edit, "", 0, {134, 116, 40, 12}, kEdit},
    {1807, CtlKind::Static, "", 0, {178, 118, 48, 8}, 0},
    {1808, CtlKind::Edit, "", 0, {226, 116, 40, 12}, kEdit},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, 134, 266, 72}, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 146, 252, 54}, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, {64, 212, 50, 14}, CS_TABSTOP},
};
// The construction-sequence text's page never shows: a text box alone.
constexpr DlgControl kConstrSeqControls[] = {
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 14, 252, 180}, kText},
};
// The number and caption id of each template repeat those in its kModelKinds row, here 257 and
// 62882; change both together.
constexpr DlgTemplate kModelTemplate = {257, 280, 232, nullptr, 62882, DS_CHILD, kModelControls};
constexpr DlgTemplate kModifyTemplate = {258, 280, 232, nullptr, 62883, DS_CHILD, kModifyControls};
constexpr DlgTemplate kConstrSeqTemplate = {261, 280, 232, nullptr, 62881, DS_CHILD, kConstrSeqControls};

// ---- The command-file page

constexpr AsciiBlock kModelBlocks[] = {
    {1412, 0, "Construction sequence text", 62045, 1201},
    {1414, 0, "Model text", 62046, 1202},
    {1415, 0, "Model modification text", 62047, 1203},
    {1416, 0, "Calculation group text", 62048, 1204},
    {1417, 0, "Analysis text", 62049, 1205},
};
constexpr AsciiMember kModelMember = {
    "CAsciiModelPrP",
    260,
    "mod",
    " Model files (*.mod)|*.mod| All files (*.*)|*.*||",
    kModelBlocks,
    true,
    true,
    true,
    true,
    false,
};

constexpr auto kAsciiControls = AsciiPageControls(kModelBlocks, {266, 3, 142, 124, {142, 142, 124, 10}});
constexpr DlgTemplate kAsciiTemplate = {260, 280, 176, nullptr, 62000, DS_CHILD, kAsciiControls};

// The first five ids are the ones kModelBlocks refers to, the last three the captions named by the
// templates and the kind rows.
constexpr ResourceString kStrings[] = {
    {62045, "*** CONSTRUCTION SEQUENCE INPUT *** "},
    {62046, "*** SUBMODELS  INPUT *** "},
    {62047, "*** SUBMODEL MODIFICATION INPUT *** "},
    {62048, "*** CALCULATION GROUP INPUT *** "},
    {62049, "*** ANALYSES INPUT *** "},
    {62881, "Costr. Seq."},
    {62882, "Models"},
    {62883, "Modify Mod. Param."},
};

// A text of blanks and line ends alone asks nothing of the model.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

CAsciiModelPrP::CAsciiModelPrP() : CAsciiFilePage(kAsciiTemplate, kModelMember) {}

const AsciiMember& ModelFileMember() { return kModelMember; }

std::span<const ResourceString> ModelSheetStrings() { return kStrings; }

std::vector<const DlgTemplate*> ModelSheetTemplates() {
    return {&kAsciiTemplate, &kModelTemplate, &kModifyTemplate, &kConstrSeqTemplate};
}

std::span<const InputKind> CModelPropSheet::ModelKinds() {
    // Built once, on the first call, and not changed afterwards. The span returned, which the
    // sheet's constructor hands to its base, stays valid for that reason; a vector local to each
    // call would leave it dangling. The analysis kinds follow the three rows of this file, so they
    // are applied after the models and their modifications.
    static const std::vector<InputKind> all = [] {
        std::vector<InputKind> v(std::begin(kModelKinds), std::end(kModelKinds));
        v.insert(v.end(), AnalysisKinds().begin(), AnalysisKinds().end());
        return v;
    }();
    return all;
}

// ==== The pages

CModelPrP::CModelPrP(const InputKind& kind) : CInputPage(kModelTemplate, kind) {}

bool CModelPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    // The sequence radios are hidden, not taken out of the template: they hold positions 2 and 3
    // of the group, and without them "Add Element" would no longer be position 4.
    for (int id : {1735, 1736})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
    // Writes the members to the controls first, because OnUseExisting begins by reading the
    // controls back and would otherwise replace the members with the template's blank fields.
    UpdateData(false);
    OnUseExisting();
    // The page opens on "Add Element" whatever m_action held before, so the label is set to match
    // and the members are written out a second time.
    m_action = kAddElement;
    SetDlgItemText(kIdRangeLabel, "Elements:");
    UpdateData(false);
    return true;
}

// Reads the page, brings m_used and m_action in line with the check box, then writes the page
// again. Both transfers are needed: the first keeps what the user has typed in the other fields,
// the second shows the corrected values.
void CModelPrP::OnUseExisting() {
    UpdateData(true);
    const bool on = m_useExisting != 0;
    if (on) {
        // -1 means that no model is used. Switching the box on turns it into model 0, while a
        // number already there is kept.
        if (m_used == -1) m_used = 0;
    } else {
        // A model that starts from nothing has nothing to delete, so the delete positions 1, 3 and
        // 5 fall back to adding elements; the add positions stay as they are.
        if (m_action == 1 || m_action == 3 || m_action == 5) m_action = kAddElement;
        m_used = -1;
    }
    for (int id : {kIdUsedLabel, kIdUsed})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on);
    // The delete radios, at the odd positions of kIdActions. They are greyed out rather than
    // hidden.
    for (int id : {1738, 1736, 1740})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    UpdateData(false);
}

bool CModelPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdUseExisting) return OnUseExisting(), true;
    // The ids come in pairs: 1735 and 1736 are sequences, 1737 and 1738 models, 1739 and 1740
    // elements. Only the label changes here; m_action follows at the next UpdateData(true).
    if (code == BN_CLICKED && id >= 1735 && id <= 1740) {
        SetDlgItemText(kIdRangeLabel, id <= 1736 ? "Sequences:" : id <= 1738 ? "Models:" : "Elements:");
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

void CModelPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDX_Check(dx, kIdUseExisting, m_useExisting);
    DDX_Text(dx, kIdUsed, m_used);
    // Takes the first button of the group and counts from it, so m_action is 0 to 5 in the order
    // of kIdActions. With no button set it is outside that range, which ComposeLine allows for.
    DDX_Radio(dx, kIdActions[0], m_action);
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
}

// Works from the members and does not read the controls itself. Number 5, no existing model, "Add
// Element", 1 to 10 step 1 and the name Deck give: MODEL  5  -1  3    1  10  1 "Deck" and the line
// end.
bool CModelPrP::ComposeLine(std::string& line) {
    // A position outside the six radios is written as code 0 instead of reading past the table.
    const int code = m_action >= 0 && m_action < 6 ? kActionCodes[m_action] : 0;
    // The vx:: is needed: inside the class the plain name finds this member function and hides the
    // formatting function of the namespace.
    line = "MODEL  " + vx::ComposeLine("%i  %i  %i    %i  %i  %i ", {m_number, m_used, code, m_from, m_to, m_step}) +
           "\"" + m_name + "\" \r\n";
    return true;
}

// ---- The model-modification page

namespace {

// What a kind shows. A null header is hidden, an empty one shown blank; a null label hides its
// data field.
struct ModifyKind {
    // Serves as the item data of the kinds list, as m_kind and as the second number of the
    // MODMODIF line.
    int kind;
    const char* name;
    const char* group;
    const char* headers[3];  // over the range, the first and the second data column
    // Entry i belongs to kIdDataLabels[i], kIdData[i] and m_data[i]. Entries left out of a row are
    // null, so a row with only "Fix code:" shows Data1 and hides the other five.
    const char* labels[6];   // Data1 to Data6
};

constexpr const char* kNode = "Specific node data:";
constexpr const char* kElement = "Specific element data:";
constexpr const char* kMass = "Specific element mass data:";
constexpr const char* kAxial = "Specific element axial force data:";
constexpr const char* kWind = "Specific element wind area data:";
// The repeated label lists are macros because an array member cannot be initialised from another
// array. They are undefined again right after the table.
#define VX_MASS_LABELS {" Type no.:", " Direction:", nullptr, "  Value 1:", "  Value 2:", nullptr}
#define VX_AXIAL_LABELS {"    Lc 1:", "    Lc 2:", "    Lc 3:", "   Fact. 1:", "   Fact. 2:", "   Fact. 3:"}
#define VX_WIND_LABELS {"Drag (CA)D", "Lift (CA)L0", "Lift (CA)L1", "Drag (CA)D", "Lift (CA)L0", "Lift (CA)L1"}
#define VX_WIND_DIR_LABELS {"Drag (CA)D", "Lift (CA)L0", "Lift (CA)L1", "Mom (CA)M0", "Mom (CA)M1", nullptr}
// The labels and the switch in CModelModifyPrP::ComposeLine have to agree, since a field without a
// label cannot be filled in. Kind 2, for instance, labels entries 0 and 2, and its case writes
// d[0] and d[2]. A new kind needs a row here and, unless the default format fits it, a case there.
constexpr ModifyKind kModifyKinds[] = {
    {1, "  NODE BOUNDARY CONDITIONS", kNode, {"Node no.:", "", ""}, {"Fix code:"}},
    {2, "  NODE MASTER SLAVE", kNode, {"Slave:", "Master:", nullptr}, {"    From", nullptr, "    Step"}},
    {10, " ELEMENT JOINTS ", kElement, {"Elem.no.:", "End 1:", "End 2:"}, {"Code:", nullptr, nullptr, "Code:"}},
    {11, " ELEMENT CROSS SECTION NO.", kElement, {"Elem.no.:", "Section no.:", nullptr}, {"From", nullptr, "Step"}},
    {20, " MASS: ADD TO EXISTING", kMass, {"Elem.no.:", "Mass:", "Param.:"}, VX_MASS_LABELS},
    {21, " MASS: REPLACE ELEMENT MASS", kMass, {"Elem.no.:", "Mass:", "Param.:"}, VX_MASS_LABELS},
    {30, " AXIAL: ADD TO EXISTING", kAxial, {"Elem.no.:", "Lc no.:", "Fact.:"}, VX_AXIAL_LABELS},
    {31, " AXIAL: REPLACE AXIAL LOADCASES", kAxial, {"Elem.no.:", "Lc no.:", "Fact.:"}, VX_AXIAL_LABELS},
    {32, " AXIAL: NEW VALUE", kAxial, {"Elem.no.:", "Value:", nullptr}, {"Axial force:"}},
    {33, " AXIAL: LOAD FROM DATABASE", kAxial, {"All elem!", nullptr, nullptr}, {}},
    {40, " WIND AREA: ADD TO EXISTING", kWind, {"Elem.no.:", "L-Dir.:", "N-Dir.:"}, VX_WIND_LABELS},
    {41, " WIND AREA: NEW VALUES", kWind, {"Elem.no.:", "L-Dir.:", "N-Dir.:"}, VX_WIND_LABELS},
    {42, " WIND AREA L-Dir: ADD TO EXISTING", kWind, {"Elem.no.:", "L-Dir.:", ""}, VX_WIND_DIR_LABELS},
    {43, " WIND AREA L-Dir: NEW VALUES", kWind, {"Elem.no.:", "L-Dir.:", ""}, VX_WIND_DIR_LABELS},
    {44, " WIND AREA N-Dir: ADD TO EXISTING", kWind, {"Elem.no.:", "N-Dir.:", ""}, VX_WIND_DIR_LABELS},
    {45, " WIND AREA N-Dir: NEW VALUES", kWind, {"Elem.no.:", "N-Dir.:", ""}, VX_WIND_DIR_LABELS},
};
#undef VX_MASS_LABELS
#undef VX_AXIAL_LABELS
#undef VX_WIND_LABELS
#undef VX_WIND_DIR_LABELS

// Kind 33 takes every element: no range.
constexpr int kAllElementsKind = 33;

// Gives null for a number that is not in the table; Relabel then leaves the page as it stands.
const ModifyKind* ModifyKindOf(int kind) {
    for (const ModifyKind& k : kModifyKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// A data value written as an integer: truncated toward zero, held inside the range of an int so
// that a huge value reaches the interpreter as a (refused) large number rather than undefined.
long Whole(double v) {
    // Both bounds fit a 32-bit long, so the cast below is defined for every number: 3e10 becomes
    // 2147483647 and -2.7 becomes -2.
    constexpr double lo = -2147483647.0, hi = 2147483647.0;
    // Only a NaN differs from itself. It would pass both comparisons below and reach the cast,
    // whose result is then undefined, so it is written as 0.
    if (!(v == v)) return 0;
    return static_cast<long>(v < lo ? lo : v > hi ? hi : v);
}

}  // namespace

CModelModifyPrP::CModelModifyPrP(const InputKind& kind) : CInputPage(kModifyTemplate, kind) {}

// The two lists are filled by hand because DoDataExchange leaves them out; UpdateData carries only
// the range and the six data values. FillKindList also sets m_kind and relabels the page for it.
bool CModelModifyPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    FillModelList();
    FillKindList();
    UpdateData(false);
    return true;
}

void CModelModifyPrP::FillModelList() {
    auto* list = GetControl<CComboBox>(kIdModels);
    if (!list) return;
    // Has to be read before ResetContent, which drops the entries together with the selection.
    const int kept = ChosenModel();
    list->ResetContent();
    CStructure* s = Sheet() ? Sheet()->GetStructure() : nullptr;
    if (auto* models = s ? s->GetModelList() : nullptr)
        for (const CModel* m : *models)
            if (m && m->GetModelNo() > 0)
                list->SetItemData(list->AddString(vx::ComposeLine("%5d   %-20s", {m->GetModelNo(), m->GetModelName()})),
                                  m->GetModelNo());
    // With the list sorted, entry 0 is the model with the lowest number; an empty list gets -1, no
    // selection.
    int at = list->GetCount() > 0 ? 0 : -1;
    // Looks for the model number, not the old position, since models added or removed move the
    // entries. When nothing was chosen, kept is -1 and matches no entry, as only numbers above 0
    // are listed.
    for (int i = 0; i < list->GetCount(); ++i)
        if (static_cast<int>(list->GetItemData(i)) == kept) at = i;
    list->SetCurSel(at);
}

void CModelModifyPrP::FillKindList() {
    auto* list = GetControl<CComboBox>(kIdKinds);
    if (!list) return;
    list->ResetContent();
    for (const ModifyKind& k : kModifyKinds)
        list->SetItemData(list->AddString(vx::ComposeLine("%5d %-20s", {k.kind, k.name})), k.kind);
    // Selecting from code sends no CBN_SELCHANGE, so m_kind and the labels are brought up to date
    // here. Entry 0 of the sorted list is kind 1.
    list->SetCurSel(0);
    m_kind = static_cast<int>(list->GetItemData(0));
    Relabel();
}

int CModelModifyPrP::ChosenModel() const {
    auto* list = GetControl<CComboBox>(kIdModels);
    const int at = list ? list->GetCurSel() : -1;
    // The number comes from the item data because the position in the sorted list says nothing
    // about it.
    return at >= 0 ? static_cast<int>(list->GetItemData(at)) : -1;
}

// Fits the page to m_kind, so it has to run after every change of it. It changes texts and
// visibility only: a value typed for one kind stays in its field, shown or not, and ComposeLine
// passes over the fields the present kind does not use.
void CModelModifyPrP::Relabel() {
    const ModifyKind* k = ModifyKindOf(m_kind);
    if (!k) return;
    // Null hides the control and leaves its old text, while an empty string is set and shown. This
    // is how a header from the kind before is wiped when the new one is blank.
    auto show = [this](int id, const char* text) {
        CWnd* w = GetDlgItem(id);
        if (!w) return;
        if (text) w->SetWindowText(text);
        w->ShowWindow(text != nullptr);
    };
    // Kind 33 loses the range fields and their labels, but its header over the range stays visible
    // and says that all elements are meant.
    const bool range = m_kind != kAllElementsKind;
    for (int i = 0; i < 3; ++i) {
        if (CWnd* w = GetDlgItem(kIdRangeLabels[i])) w->ShowWindow(range);
        if (CWnd* w = GetDlgItem(kIdRange[i])) w->ShowWindow(range);
    }
    show(kIdDataGroup, k->group);
    show(kIdRangeHeader, k->headers[0]);
    show(kIdFirstHeader, k->headers[1]);
    show(kIdSecondHeader, k->headers[2]);
    // A label and its field appear and disappear together, both decided by the label being null.
    for (int i = 0; i < 6; ++i) {
        show(kIdDataLabels[i], k->labels[i]);
        if (CWnd* w = GetDlgItem(kIdData[i])) w->ShowWindow(k->labels[i] != nullptr);
    }
}

bool CModelModifyPrP::OnCommand(int id, unsigned code) {
    // A list that takes the focus starts again: the models as they are now, the last one chosen;
    // the kinds from the first.
    if (code == CBN_SETFOCUS && id == kIdModels) {
        FillModelList();
        // Replaces the selection FillModelList has just restored. The last entry of the sorted
        // list is the model with the highest number.
        if (auto* list = GetControl<CComboBox>(kIdModels); list && list->GetCount() > 0)
            list->SetCurSel(list->GetCount() - 1);
        return true;
    }
    if (code == CBN_SETFOCUS && id == kIdKinds) return FillKindList(), true;
    if (code == CBN_SELCHANGE && id == kIdKinds) {
        auto* list = GetControl<CComboBox>(kIdKinds);
        // Without a selection m_kind keeps its value and Relabel only repeats the present state.
        const int at = list ? list->GetCurSel() : -1;
        if (at >= 0) m_kind = static_cast<int>(list->GetItemData(at));
        Relabel();
        return true;
    }
    // Nothing to update: ComposeLine asks ChosenModel for the selection when it writes the line.
    if (code == CBN_SELCHANGE && id == kIdModels) return true;
    return CInputPage::OnCommand(id, code);
}

void CModelModifyPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
    // All six values are transferred, those in hidden fields too. The lists are not part of this,
    // so UpdateData changes neither m_kind nor the chosen model.
    for (int i = 0; i < 6; ++i) DDX_Text(dx, kIdData[i], m_data[i]);
}

// Each case writes the fields its kind labels, in the order the MODMODIF line wants. For model 2,
// kind 11, elements 1 to 10 step 1, From 4 and Step 0, the numbers are 2 11 1 10 1 4 0.
bool CModelModifyPrP::ComposeLine(std::string& line) {
    const double* d = m_data;
    const int model = ChosenModel();
    std::string part;
    switch (m_kind) {
    case 1:
        // Data that are codes or numbers of something pass through Whole to fit an integer field;
        // measured values elsewhere are written with three decimals, so 0.0004 becomes 0.000.
        part = vx::ComposeLine(" %i  %i  %i  %i  %i  %8i \r\n", {model, m_kind, m_from, m_to, m_step, Whole(d[0])});
        break;
    case 2:
        part = vx::ComposeLine(" %i %i %i  %i  %i   %8i %8i \r\n",
                               {model, m_kind, m_from, m_to, m_step, Whole(d[0]), Whole(d[2])});
        break;
    case 10:
        // The code for end 2 is Data4, at the top of the right column, hence d[3].
        part = vx::ComposeLine(" %i  %i  %i  %i  %i     %8i %8i \r\n",
                               {model, m_kind, m_from, m_to, m_step, Whole(d[0]), Whole(d[3])});
        break;
    case 11:
        part = vx::ComposeLine(" %i  %i  %i  %i  %i     %3i %3i \r\n",
                               {model, m_kind, m_from, m_to, m_step, Whole(d[0]), Whole(d[2])});
        break;
    case 20:
    case 21:
        part = vx::ComposeLine(" %i  %i  %i  %i  %i    %3i  %3i  %9.3f  %9.3f \r\n",
                               {model, m_kind, m_from, m_to, m_step, Whole(d[0]), Whole(d[1]), d[3], d[4]});
        break;
    case 30:
    case 31:
        // Each load case beside its factor.
        part = vx::ComposeLine(
            " %i  %i  %i  %i  %i     %3i %6.3f %3i %6.3f %3i %6.3f\r\n",
            {model, m_kind, m_from, m_to, m_step, Whole(d[0]), d[3], Whole(d[1]), d[4], Whole(d[2]), d[5]});
        break;
    case 32:
        part = vx::ComposeLine(" %i  %i  %i  %i  %i     %9.3f \r\n", {model, m_kind, m_from, m_to, m_step, d[0]});
        break;
    case kAllElementsKind:
        // No range and no data, even if the hidden fields still hold values from another kind.
        part = vx::ComposeLine(" %i  %i  \r\n", {model, m_kind});
        break;
    case 40:
    case 41:
        part = vx::ComposeLine(" %i  %i  %i  %i  %i  %9.3f  %9.3f  %9.3f  %9.3f  %9.3f  %9.3f   \r\n",
                               {model, m_kind, m_from, m_to, m_step, d[0], d[1], d[2], d[3], d[4], d[5]});
        break;
    // These kinds label five fields, so d[5] is left out.
    default:  // 42 to 45
        part = vx::ComposeLine(" %i  %i  %i  %i  %i  %9.3f  %9.3f  %9.3f  %9.3f  %9.3f \r\n",
                               {model, m_kind, m_from, m_to, m_step, d[0], d[1], d[2], d[3], d[4]});
        break;
    }
    line = "MODMODIF " + part;
    return true;
}

// ==== The sheet

CModelPropSheet::CModelPropSheet(CWnd* frame, CFrameInput* window) : CInputSheet(frame, window, ModelKinds()) {
    // The command-file page takes tab 0. The construction-sequence page, first in m_pages but
    // without a tab, takes slot 0 there, so from 1 on a tab and its slot in m_pages have the same
    // number. GetInputPage relies on this: a kind row placed before it, or a further page without
    // a tab, would shift the two against each other.
    AddPage(&m_ascii);
    for (const InputKind& kind : ModelKinds()) {
        const std::string name = kind.pageClass;
        if (name == "CConstrSeqPrP") {
            // Made without a tab, and with an empty text in every new sheet.
            AddInputPage(std::make_unique<CInputPage>(kConstrSeqTemplate, kind), false);
        } else if (name == "CModelPrP") {
            AddInputPage(std::make_unique<CModelPrP>(kind), true);
        } else if (name == "CModelModifyPrP") {
            AddInputPage(std::make_unique<CModelModifyPrP>(kind), true);
        } else if (std::unique_ptr<CInputPage> page = MakeAnalysisPage(kind)) {
            // Reached by the rows from AnalysisKinds. A kind that MakeAnalysisPage returns null
            // for gets no page.
            AddInputPage(std::move(page), true);
        }
    }
    m_pending = 0;
    // Without a window the sheet starts as it would with the results marked invalid.
    m_givenUp = window ? window->GetChangeFlags().resultsInvalid : 1;
}

CInputPage* CModelPropSheet::GetInputPage(int tab) const {
    // The construction-sequence page comes first in the list but has no tab.
    return tab >= 1 && tab < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab)].get() : nullptr;
}

// For a blank text the result depends only on the messages already collected: 0 when there are
// none, else 1.
int CModelPropSheet::ApplyConstrSeqText(const std::string& text, std::string& messages) {
    // No page shows this text and only the CONSEQ lines of an imported file fill it, while the
    // project's construction sequences come from its document, the converter or a command file
    // too: an empty text must not delete them.
    if (!m_structure || IsBlank(text)) return messages.empty() ? 0 : 1;
    // Done by hand because the 1201 row has no clearing function. It comes after the blank test,
    // so existing sequences go only when there is text to replace them.
    m_structure->EmptyConstrSeqList();
    return ApplyGroup(1201, text, messages);
}

void CModelPropSheet::ApplyAllRow(const InputKind& kind, std::string& messages) {
    // The construction sequences have no tab, yet apply all applies and stores their text too.
    if (kind.groupCode != 1201) return CInputSheet::ApplyAllRow(kind, messages);
    // Fetched once, so the text applied and the text stored are the same. A blank text is stored
    // too, although the project's sequences then stay.
    const std::string text = PageText(kind.groupCode);
    ApplyConstrSeqText(text, messages);
    m_structure->SetASCIICommand(kind.groupCode, text);
}

void CModelPropSheet::FollowApplyAll() {
    if (m_window) m_window->UpdateModelFrame();
}

void CModelPropSheet::ComposeExportText(const int flags[kExportFlags], std::string* out) {
    // Brings the page texts up to date before they are composed, and does so even when out is
    // null. flags[0] is for the headings and flags[i] for kModelBlocks[i - 1], so flags[2] is the
    // model text.
    RefreshPageTexts();
    if (out) *out = vx::ComposeExportText(*this, kModelBlocks, flags);
}

}  // namespace vx
