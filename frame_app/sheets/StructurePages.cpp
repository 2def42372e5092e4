// The element, boundary, element-specification and design-section pages: their templates, their
// texts, their fields and the lines they compose.
//
// Lines (the keyword text, then the values; "\r\n" ends each):
//   ELEMINS  "%5d%5d%4d%5d%5d%4d"; a number that fills its field gets a blank before it from the
//            compose helper, so that two full fields never run into one number;
//   BOUNDINS ordinary "%4i  %4i  %4i  %3i  %3i  %3i  %3i  %3i  %3i", master-slave
//            "%4i  %4i  %4i  %4i  %4i  %3i  %3i  %3i  %3i " with four zeros the interpreter skips;
//   ELSPINS  one of five variants by the local-axis code (node 3 written as a whole number,
//            truncated toward zero);
//   DESGINS  "%4i  %4i  %4i  %4.3f  %4.3f  %4.3f  ".
#include "frame_app/sheets/StructurePages.h"

#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"

namespace vx {

namespace {

// Builds four pages of the input sheets that describe elements, supports, element properties and
// design sections, each from a constant control table with a shared text part below it. A page's
// DoDataExchange moves values between fields and members, and ComposeLine turns the members into
// one keyword line. The boundary and specification pages also keep a mode that decides which
// controls are shown or enabled and which form the line takes. The specification page reads the
// key sections of the structure's first reference line each time it needs them, so its list and
// the section number it fills in follow the model.
constexpr int kPageCx = 280, kPageCy = 232;
// The text part starts at 108, below the data groups, which end at 103, and its frame ends at 206,
// above the buttons at 212. A taller data group would run into it on all four pages.
constexpr DlgRect kTextFrame = {7, 108, 266, 98}, kTextBox = {14, 120, 252, 80};
constexpr DlgRect kInsertRect = {7, 212, 50, 14}, kApplyRect = {64, 212, 50, 14};
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;

// Adds the text frame, text box, Insert and Apply buttons to a table. The apply button's id and
// text are parameters because two of the pages use an id of their own. The last brace has no comma
// after it, because the place of use writes it.
#define VX_TEXT_PART(applyId, applyText)                                                                               \
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},                                          \
        {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},                                                  \
        {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, kInsertRect, CS_TABSTOP}, {                       \
        applyId, CtlKind::PushButton, nullptr, applyText, kApplyRect, CS_TABSTOP                                       \
    }

using E = CElementPrp;
// The fields form a grid with a column each for element numbers, left node and right node. The
// single node increment stands under the left node but is written after both nodes.
constexpr DlgControl kElementControls[] = {
    {1113, CtlKind::GroupBox, nullptr, 62257, {7, 7, 266, 96}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62254, {96, 19, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62255, {146, 19, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62256, {196, 19, 50, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62251, {14, 32, 78, 8}, 0},
    {E::kIdFirst, CtlKind::Edit, "", 0, {96, 30, 44, 12}, kEdit},
    {E::kIdLeftNode, CtlKind::Edit, "", 0, {146, 30, 44, 12}, kEdit},
    {E::kIdRightNode, CtlKind::Edit, "", 0, {196, 30, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62252, {14, 48, 78, 8}, 0},
    {E::kIdLast, CtlKind::Edit, "", 0, {96, 46, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62259, {14, 64, 78, 8}, 0},
    {E::kIdIncrement, CtlKind::Edit, "", 0, {96, 62, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62253, {14, 84, 78, 8}, 0},
    {E::kIdNodeIncrement, CtlKind::Edit, "", 0, {146, 82, 44, 12}, kEdit},
    VX_TEXT_PART(E::kIdApplyButton, 62258),
};

using B = CBoundCondPrP;
// The master fields start hidden, so they do not show before the page sets its mode. The six check
// boxes must keep consecutive ids, 1123 to 1128, since they are reached by adding to kIdFixFirst,
// and both rows share the texts 62411 to 62413.
constexpr DlgControl kBoundControls[] = {
    // 62401 belongs to another program's text: the group box carries its words itself.
    {1119, CtlKind::GroupBox, "Boundary conditions", 0, {7, 7, 266, 96}, 0},
    {IDC_STATIC, CtlKind::Static, "First node", 0, {64, 17, 40, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Last node", 0, {104, 17, 40, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Increment", 0, {144, 17, 40, 8}, 0},
    {B::kIdRowLabel, CtlKind::Static, "Node no.:", 0, {14, 30, 46, 8}, 0},
    {B::kIdFirst, CtlKind::Edit, "", 0, {64, 28, 36, 12}, kEdit},
    {B::kIdLast, CtlKind::Edit, "", 0, {104, 28, 36, 12}, kEdit},
    {B::kIdIncrement, CtlKind::Edit, "", 0, {144, 28, 36, 12}, kEdit},
    {B::kIdMasterLabel, CtlKind::Static, nullptr, 62415, {14, 46, 46, 8}, CS_HIDDEN},
    {B::kIdMaster, CtlKind::Edit, "", 0, {64, 44, 36, 12}, kEdit | CS_HIDDEN},
    {B::kIdMasterIncrement, CtlKind::Edit, "", 0, {144, 44, 36, 12}, kEdit | CS_HIDDEN},
    {1130, CtlKind::GroupBox, "Specification", 0, {186, 14, 80, 38}, 0},
    {B::kIdOrdinary, CtlKind::RadioButton, nullptr, 62407, {190, 25, 74, 10}, CS_GROUP | CS_TABSTOP},
    {B::kIdMasterSlave, CtlKind::RadioButton, nullptr, 62408, {190, 37, 74, 10}, 0},
    {B::kIdTranslation, CtlKind::Static, nullptr, 62409, {14, 66, 46, 8}, 0},
    {1123, CtlKind::CheckBox, nullptr, 62411, {64, 65, 38, 10}, CS_TABSTOP},
    {1124, CtlKind::CheckBox, nullptr, 62412, {104, 65, 38, 10}, CS_TABSTOP},
    {1125, CtlKind::CheckBox, nullptr, 62413, {144, 65, 38, 10}, CS_TABSTOP},
    {B::kIdRotation, CtlKind::Static, nullptr, 62410, {14, 84, 46, 8}, 0},
    {1126, CtlKind::CheckBox, nullptr, 62411, {64, 83, 38, 10}, CS_TABSTOP},
    {1127, CtlKind::CheckBox, nullptr, 62412, {104, 83, 38, 10}, CS_TABSTOP},
    {1128, CtlKind::CheckBox, nullptr, 62413, {144, 83, 38, 10}, CS_TABSTOP},
    VX_TEXT_PART(CInputPage::kIdApply, 62414),
};

using S = CElemSpecPrP;
// Each CS_GROUP button opens a radio group, and the order of the buttons in the table gives their
// index. The axis group must keep the order of kAxisIds in OnCommand. The N-direction group runs
// X, Y, Z, -X, -Y, -Z although its ids jump from 1144 to 1238; moving a row would change the
// number written to the line.
constexpr DlgControl kSpecControls[] = {
    {IDC_STATIC, CtlKind::Static, "Available Key Sections:", 0, {7, 5, 120, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "No.:", 0, {14, 15, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Name:", 0, {50, 15, 60, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Type:", 0, {150, 15, 40, 8}, 0},
    {S::kIdSections, CtlKind::ComboBox, "", 0, {7, 25, 266, 14}, CS_TABSTOP},
    {1004, CtlKind::GroupBox, nullptr, 62531, {7, 43, 166, 60}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62535, {40, 52, 42, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62536, {84, 52, 44, 8}, 0},
    {S::kIdValueLabel, CtlKind::Static, nullptr, 62537, {130, 52, 42, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62532, {12, 64, 26, 8}, 0},
    {S::kIdFirst, CtlKind::Edit, "", 0, {40, 62, 40, 12}, kEdit},
    {S::kIdSection, CtlKind::Edit, "", 0, {84, 62, 40, 12}, kEdit},
    {S::kIdValue, CtlKind::Edit, "", 0, {128, 62, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62534, {12, 76, 26, 8}, 0},
    {S::kIdLast, CtlKind::Edit, "", 0, {40, 74, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62533, {12, 88, 26, 8}, 0},
    {S::kIdIncrement, CtlKind::Edit, "", 0, {40, 86, 40, 12}, kEdit},
    {S::kIdSectionIncrement, CtlKind::Edit, "", 0, {84, 86, 40, 12}, kEdit},
    {S::kIdValueIncrement, CtlKind::Edit, "", 0, {128, 86, 40, 12}, kEdit},
    {1243, CtlKind::GroupBox, nullptr, 62540, {176, 43, 48, 60}, 0},
    {1236, CtlKind::RadioButton, nullptr, 62541, {180, 52, 42, 9}, CS_GROUP | CS_TABSTOP},
    {1237, CtlKind::RadioButton, nullptr, 62542, {180, 62, 42, 9}, 0},
    {1241, CtlKind::RadioButton, nullptr, 62543, {180, 72, 42, 9}, 0},
    {1242, CtlKind::RadioButton, nullptr, 62544, {180, 82, 42, 9}, 0},
    {1245, CtlKind::RadioButton, nullptr, 62551, {180, 92, 42, 9}, 0},
    {S::kIdNDirGroup, CtlKind::GroupBox, nullptr, 62470, {227, 43, 46, 60}, 0},
    {1142, CtlKind::RadioButton, nullptr, 62545, {231, 52, 19, 9}, CS_GROUP | CS_TABSTOP},
    {1143, CtlKind::RadioButton, nullptr, 62546, {231, 62, 19, 9}, 0},
    {1144, CtlKind::RadioButton, nullptr, 62547, {231, 72, 19, 9}, 0},
    {1238, CtlKind::RadioButton, nullptr, 62548, {251, 52, 21, 9}, 0},
    {1239, CtlKind::RadioButton, nullptr, 62549, {251, 62, 21, 9}, 0},
    {1240, CtlKind::RadioButton, nullptr, 62550, {251, 72, 21, 9}, 0},
    VX_TEXT_PART(CInputPage::kIdApply, 62539),
};

using D = CDesSectPrP;
// The left column holds element numbers, the right one distances along the element as parts of its
// length, so 0.5 is the middle.
constexpr DlgControl kDesSectControls[] = {
    {1113, CtlKind::GroupBox, nullptr, 62571, {7, 7, 266, 96}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62575, {76, 19, 50, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62579, {212, 19, 50, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62572, {14, 32, 58, 8}, 0},
    {D::kIdFirst, CtlKind::Edit, "", 0, {76, 30, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62576, {146, 32, 62, 8}, 0},
    {D::kIdFrom, CtlKind::Edit, "", 0, {212, 30, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62573, {14, 48, 58, 8}, 0},
    {D::kIdLast, CtlKind::Edit, "", 0, {76, 46, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62577, {146, 48, 62, 8}, 0},
    {D::kIdTo, CtlKind::Edit, "", 0, {212, 46, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62574, {14, 64, 58, 8}, 0},
    {D::kIdIncrement, CtlKind::Edit, "", 0, {76, 62, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62578, {146, 64, 62, 8}, 0},
    {D::kIdStep, CtlKind::Edit, "", 0, {212, 62, 44, 12}, kEdit},
    {1253, CtlKind::Static, nullptr, 62580, {14, 84, 252, 8}, 0},
    VX_TEXT_PART(D::kIdApplyButton, 62581),
};

#undef VX_TEXT_PART

// The four pages share one size, which leaves room below the buttons: they end at 212 + 14 = 226
// of 232.
constexpr DlgTemplate kElementTemplate = {140, kPageCx, kPageCy, nullptr, 62250, DS_CHILD, kElementControls};
constexpr DlgTemplate kBoundTemplate = {147, kPageCx, kPageCy, nullptr, 62400, DS_CHILD, kBoundControls};
constexpr DlgTemplate kSpecTemplate = {150, kPageCx, kPageCy, nullptr, 62530, DS_CHILD, kSpecControls};
constexpr DlgTemplate kDesSectTemplate = {157, kPageCx, kPageCy, nullptr, 62570, DS_CHILD, kDesSectControls};

// The ids 62411 to 62413 must stay in a row, since SetOrdinary counts up from the first. The texts
// 62415, 62416, 62537 and 62538 are put into labels while the page runs, when its mode changes.
// The apply texts 62414 and 62539 also serve the stability pages.
constexpr ResourceString kStrings[] = {
    {62251, "First element:"},
    {62252, "Last element:"},
    {62253, "Node increment:"},
    {62254, "Numbers"},
    {62255, "Left node"},
    {62256, "Right node"},
    {62257, "Element data"},
    {62258, "Apply!"},
    {62259, "Element increment:"},
    {62407, "Ordinary"},
    {62408, "Master - slave"},
    {62409, "Translation:"},
    {62410, "Rotation:"},
    {62411, "X fixed"},
    {62412, "Y fixed"},
    {62413, "Z fixed"},
    {62414, "Apply!"},
    {62415, "Master"},
    {62416, "Slave"},
    {62470, "N-dir."},
    {62531, "Element data"},
    {62532, "First:"},
    {62533, "Incr.:"},
    {62534, "Last:"},
    {62535, "Element no."},
    {62536, "Key Sect. no."},
    {62537, "Node 3 no."},
    {62538, "Alpha [Deg.]"},
    {62539, "Apply!"},
    {62540, "Loc. axis"},
    {62541, "Node 3"},
    {62542, "Alpha"},
    {62543, "N-dir."},
    {62544, "Default"},
    {62545, "X"},
    {62546, "Y"},
    {62547, "Z"},
    {62548, "-X"},
    {62549, "-Y"},
    {62550, "-Z"},
    {62551, "Column"},
    {62571, "Design sections"},
    {62572, "First element:"},
    {62573, "Last element:"},
    {62574, "Increment:"},
    {62575, "Element no."},
    {62576, "First section:"},
    {62577, "Last section:"},
    {62578, "Increment:"},
    {62579, "Distance *"},
    {62580, "* Relative distance from first node [0,1]"},
    {62581, "Apply!"},
};

// The row label of the boundary page in each mode; 62402 is another program's text, so the
// ordinary label is the page's own.
constexpr const char* kNodeNoLabel = "Node no.:";

}  // namespace

std::span<const ResourceString> StructurePageStrings() { return kStrings; }

// These are addresses of constants that last as long as the program; the caller owns only the
// vector.
std::vector<const DlgTemplate*> StructurePageTemplates() {
    return {&kElementTemplate, &kBoundTemplate, &kSpecTemplate, &kDesSectTemplate};
}

// ==== Elements

CElementPrp::CElementPrp(const InputKind& kind) : CInputPage(kElementTemplate, kind) {}

void CElementPrp::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Text(dx, kIdLeftNode, m_leftNode);
    DDX_Text(dx, kIdRightNode, m_rightNode);
    DDX_Text(dx, kIdNodeIncrement, m_nodeIncrement);
}

// The six numbers stand in columns of 5, 5, 4, 5, 5 and 4 places with no blanks between them in
// the format, so the widths alone part them. Elements 1 to 10 in steps of 1, from node 1 to node 2
// with node increment 1, give 1 in column 5, 10 in columns 9 and 10, and so on to column 28.
bool CElementPrp::ComposeLine(std::string& line) {
    line = "ELEMINS " + vx::ComposeLine("%5d%5d%4d%5d%5d%4d\r\n",
                                        {m_first, m_last, m_increment, m_leftNode, m_rightNode, m_nodeIncrement});
    return true;
}

// ==== Boundary conditions

CBoundCondPrP::CBoundCondPrP(const InputKind& kind) : CInputPage(kBoundTemplate, kind) {}

// The members are written to the fields first, then SetOrdinary sets the mode, so the page opens
// as ordinary even if m_spec held 1.
bool CBoundCondPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    UpdateData(false);
    SetOrdinary();
    return true;
}

// Switches without UpdateData: only visibility, labels, m_spec and the two radio buttons change,
// so text typed into the fields is neither read nor overwritten. The radio buttons are therefore
// set by hand, and they must agree with m_spec, because the next reading of the fields takes
// m_spec from them.
void CBoundCondPrP::SetOrdinary() {
    for (int id : {kIdMasterLabel, kIdMaster, kIdMasterIncrement})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
    for (int id : {kIdTranslation, kIdRotation, 1123, 1124, 1125, 1126, 1127, 1128})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(true);
    // Row 0 is translation and row 1 rotation, with X, Y and Z in each. For row 1 and k = 2 the
    // box is the sixth, kIdFixFirst + 5, and its text is 62413, Z fixed.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3; ++k) SetDlgItemText(kIdFixFirst + 3 * row + k, SheetText(62411 + k));
    SetDlgItemText(kIdRowLabel, kNodeNoLabel);
    m_spec = 0;
    CheckDlgButton(kIdOrdinary, 1);
    CheckDlgButton(kIdMasterSlave, 0);
}

// The counterpart of SetOrdinary. The ticks of the hidden boxes stay as they were and come back
// with the ordinary mode, but they are not written to a master-slave line.
void CBoundCondPrP::SetMasterSlave() {
    for (int id : {kIdMasterLabel, kIdMaster, kIdMasterIncrement})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(true);
    SetDlgItemText(kIdMasterLabel, SheetText(62415));
    for (int id : {kIdTranslation, kIdRotation, 1123, 1124, 1125, 1126, 1127, 1128})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
    // In this mode the node range in the first row names the slaves, so its label changes with the
    // meaning of the fields.
    SetDlgItemText(kIdRowLabel, SheetText(62416));
    m_spec = 1;
    CheckDlgButton(kIdOrdinary, 0);
    CheckDlgButton(kIdMasterSlave, 1);
}

// Both mode changes return nothing, so the comma expression supplies the true that marks the click
// as handled.
bool CBoundCondPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdOrdinary) return SetOrdinary(), true;
    if (code == BN_CLICKED && id == kIdMasterSlave) return SetMasterSlave(), true;
    return CInputPage::OnCommand(id, code);
}

void CBoundCondPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Radio(dx, kIdOrdinary, m_spec);
    // Places 0 to 2 of m_fix are the translations in X, Y and Z, places 3 to 5 the rotations.
    for (int k = 0; k < 6; ++k) DDX_Check(dx, kIdFixFirst + k, m_fix[k]);
    DDX_Text(dx, kIdMaster, m_master);
    DDX_Text(dx, kIdMasterIncrement, m_masterIncrement);
}

// Both forms carry nine numbers: the node range with six fixities, or the range, the master and
// its increment with four zeros. Node 1 alone, fixed against translation only, gives 1 1 1 1 1 1 0
// 0 0. Slaves 11 to 15 in steps of 1 with master 2 and increment 0 give 11 15 1 2 0 0 0 0 0. Any
// tick that is not zero is written as 1.
bool CBoundCondPrP::ComposeLine(std::string& line) {
    if (m_spec == 1)
        line = "BOUNDINS  " + vx::ComposeLine("%4i  %4i  %4i  %4i  %4i  %3i  %3i  %3i  %3i \r\n",
                                              {m_first, m_last, m_increment, m_master, m_masterIncrement, 0, 0, 0, 0});
    else
        line = "BOUNDINS  " + vx::ComposeLine("%4i  %4i  %4i  %3i  %3i  %3i  %3i  %3i  %3i\r\n",
                                              {m_first, m_last, m_increment, m_fix[0] ? 1 : 0, m_fix[1] ? 1 : 0,
                                               m_fix[2] ? 1 : 0, m_fix[3] ? 1 : 0, m_fix[4] ? 1 : 0, m_fix[5] ? 1 : 0});
    return true;
}

// ==== Element specifications

CElemSpecPrP::CElemSpecPrP(const InputKind& kind) : CInputPage(kSpecTemplate, kind) {}

const std::vector<CKeySection*> CElemSpecPrP::KeySections() const {
    std::vector<CKeySection*> all;
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    if (CRefLine* line = model ? model->GetRefLinePtr(0) : nullptr)
        for (const auto& ks : *line->GetKeySectionList())
            if (ks) all.push_back(ks.get());
    return all;
}

// The members must reach the fields before the list is filled, because filling it ends in
// TakeSelectedSection, which reads all the fields back. SetAxis comes last and greys the value and
// N-direction controls, which the default axis does not use.
bool CElemSpecPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    m_axis = Default;
    m_nDir = 0;
    UpdateData(false);
    FillSectionList(nullptr);
    SetAxis(Default);
    return true;
}

// Fills the list again each time the page comes to the front, so that it shows the key sections as
// they now are in the model.
bool CElemSpecPrP::OnSetActive() {
    CInputPage::OnSetActive();
    FillSectionList(nullptr);
    return true;
}

// With null the list keeps its present position; with a section it moves to that one, or to the
// first when the section is not found. Either way the call also puts the selected section's number
// into the section field, through TakeSelectedSection.
void CElemSpecPrP::FillSectionList(const CKeySection* given) {
    auto* list = GetControl<CComboBox>(kIdSections);
    if (!list) return;
    const std::vector<CKeySection*> sections = KeySections();
    // Must be read before ResetContent, which clears the selection along with the entries.
    int index = list->GetCurSel();
    if (given) {
        CInputSheet* sheet = Sheet();
        CRefLine* line = sheet && sheet->GetStructure() ? sheet->GetStructure()->GetRefLinePtr(0) : nullptr;
        index = line ? line->GetKeySectionIndex(given) : -1;
    }
    list->ResetContent();
    for (const CKeySection* ks : sections) {
        const int type = ks->GetType();
        // The type number falls into bands: 3 gives VF, 12 gives VD and 20 gives VFS. Any other
        // type, such as 7, gives four blanks, as long as the other tags, so the column keeps its
        // width.
        const char* tag = type >= 1 && type <= 5     ? " VF "
                          : type >= 11 && type <= 13 ? " VD "
                          : type == 20 || type == 21 ? " VFS"
                                                     : "    ";
        const std::string origin = vx::ComposeLine("%-4s", {tag});
        list->AddString(
            vx::ComposeLine("%6d   %-20s   %-5s", {static_cast<long>(ks->GetStationNo()), ks->GetName(), origin}));
    }
    // Brings the position into the list: -1 becomes 0, and position 4 becomes 2 when only three
    // sections are left. In an empty list nothing can be selected, and m_selected is read back
    // from the box to reflect that.
    if (index < 0) index = 0;
    if (list->GetCount() > 0 && index >= list->GetCount()) index = list->GetCount() - 1;
    list->SetCurSel(index);
    m_selected = list->GetCurSel();
    TakeSelectedSection();
}

// Reads all the fields, changes only m_section and writes all of them back, so other values typed
// but not yet applied survive.
void CElemSpecPrP::TakeSelectedSection() {
    // A field that does not read is left as the user typed it.
    if (!UpdateData(true)) return;
    const std::vector<CKeySection*> sections = KeySections();
    auto* list = GetControl<CComboBox>(kIdSections);
    const int at = list ? list->GetCurSel() : -1;
    // The rows of the box were added from the same list of sections in the same order, so the row
    // number serves as index. With no valid row m_section keeps its value.
    if (!sections.empty() && at >= 0 && at < static_cast<int>(sections.size()))
        m_section = static_cast<int>(sections[at]->GetStationNo());
    UpdateData(false);
}

// Only node 3 and alpha use the value fields, and only the N-direction axis uses its six buttons;
// the default and column axes grey both. The radio buttons themselves are not touched here: they
// follow the user's click or UpdateData.
void CElemSpecPrP::SetAxis(int axis) {
    m_axis = axis;
    const bool nDir = axis == NDir, value = axis == Node3 || axis == Alpha;
    for (int id : {int(kIdNDirGroup), 1142, 1143, 1144, 1238, 1239, 1240})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(nDir);
    for (int id : {kIdValueLabel, kIdValue, kIdValueIncrement})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(value);
    if (axis == Node3) SetDlgItemText(kIdValueLabel, SheetText(62537));
    if (axis == Alpha) SetDlgItemText(kIdValueLabel, SheetText(62538));
}

bool CElemSpecPrP::OnCommand(int id, unsigned code) {
    // The ids have gaps, so they are looked up in a table whose index is the axis value: a click
    // on 1241, at index 2, selects the N-direction.
    static constexpr int kAxisIds[] = {1236, 1237, 1241, 1242, 1245};
    if (code == BN_CLICKED)
        for (int i = 0; i < 5; ++i)
            if (id == kAxisIds[i]) return SetAxis(i), true;
    // Entering the box rebuilds the list and selects the first section, which also puts that
    // section's number into the section field. With no sections the list is left as it is.
    if (id == kIdSections && code == CBN_SETFOCUS) {
        const std::vector<CKeySection*> sections = KeySections();
        if (!sections.empty()) FillSectionList(sections.front());
        return true;
    }
    if (id == kIdSections && code == CBN_SELCHANGE) {
        auto* list = GetControl<CComboBox>(kIdSections);
        m_selected = list ? list->GetCurSel() : -1;
        TakeSelectedSection();
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

// One pair of fields, the value and its increment, serves both the node 3 number and the alpha
// angle; m_axis tells which is meant.
void CElemSpecPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Text(dx, kIdSection, m_section);
    DDX_Text(dx, kIdSectionIncrement, m_sectionIncrement);
    DDX_Text(dx, kIdValue, m_value);
    DDX_Text(dx, kIdValueIncrement, m_valueIncrement);
    // The two radio groups are exchanged as indexes counted from 0, and ComposeLine adds 1 to each
    // when it writes them.
    DDX_Radio(dx, kIdAxisFirst, m_axis);
    DDX_Radio(dx, kIdNDirFirst, m_nDir);
}

// Elements 1 to 10 in steps of 1 with section 2, section increment 0 and the N-direction -X give 1
// 10 1 2 0 3 4: the third axis button is written as 3 and the fourth direction button as 4.
bool CElemSpecPrP::ComposeLine(std::string& line) {
    const long code = m_axis + 1;
    const ComposeValue head[] = {m_first, m_last, m_increment, m_section, m_sectionIncrement, code};
    // Hands the compose helper eight values each time: the six common ones and up to two from the
    // variant, with zeros in the places left over. The format decides how many are written, so a
    // variant with six or seven places leaves the zeros out.
    auto with = [&](const char* format, std::initializer_list<ComposeValue> tail) {
        return "ELSPINS  " + vx::ComposeLine(format, {head[0], head[1], head[2], head[3], head[4], head[5],
                                                      tail.size() > 0 ? tail.begin()[0] : ComposeValue(0),
                                                      tail.size() > 1 ? tail.begin()[1] : ComposeValue(0)});
    };
    switch (m_axis) {
    case Node3:
        // A node number typed with decimals is written whole, truncated toward zero.
        line = with("%li  %li  %li  %li  %li  %li  %li  %li  \r\n",
                    {static_cast<long>(m_value), static_cast<long>(m_valueIncrement)});
        break;
    // The angle and its increment keep three decimals, so 12.5 becomes 12.500, unlike the whole
    // node numbers above.
    case Alpha: line = with("%li  %li  %li  %li  %li  %li  %.3f  %.3f  \r\n", {m_value, m_valueIncrement}); break;
    case NDir: line = with("%li  %li  %li  %li  %li  %li  %li  \r\n", {static_cast<long>(m_nDir + 1)}); break;
    // Takes the default and column axes, which need no further value: their code, 4 or 5, ends the
    // line.
    default: line = with("%li  %li  %li  %li  %li  %li  \r\n", {}); break;
    }
    return true;
}

// ==== Design sections

CDesSectPrP::CDesSectPrP(const InputKind& kind) : CInputPage(kDesSectTemplate, kind) {}

void CDesSectPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
}

// The relative distances are rounded to three decimals, so a step of 0.3333 is written as 0.333.
// The width of 4 is less than the five characters of 0.000 and adds no padding; the blanks in the
// format part the numbers.
bool CDesSectPrP::ComposeLine(std::string& line) {
    line = "DESGINS  " + vx::ComposeLine("%4i  %4i  %4i  %4.3f  %4.3f  %4.3f  \r\n",
                                         {m_first, m_last, m_increment, m_from, m_to, m_step});
    return true;
}

}  // namespace vx
