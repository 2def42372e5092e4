// The start dialog's protocol:
// 1. OnInitDialog shows number and title, sets the choice code to 0 and fills the two code boxes
//    from kConcreteCodes and kSteelCodes, each with its first entry selected.
// 2. OnOK reads and checks the fields (a whole number; at most kMaxTitle characters, counted as
//    characters, not bytes); a failed check keeps the dialog open and the model untouched.
//    Otherwise the number, the name and the selected codes go into the model and the choice
//    code becomes 1.
// 3. Cancel changes nothing.
#include "dialogs/common/StartDlg.h"

#include "model/Structure.h"

namespace {

using namespace vx;

constexpr int kIdNumber = 1011, kIdTitle = 1003, kIdConcrete = 1148, kIdSteel = 1149;

struct CodeEntry {
    const char* text;
    int code;
};
// Keep this order: the first entry of each box is the default.
constexpr CodeEntry kConcreteCodes[] = {
    {"NS-EN 1992-1-1:2004+NA:2008", 105}, {"NS 3473, 5th ed.", 101}, {"AASHTO LRFD 2012", 106}};
constexpr CodeEntry kSteelCodes[] = {{"NS 3472, 3rd ed.2001", 202}, {"NS 3472, 2nd ed.1984", 201}};

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Project identification", 0, {7, 7, 240, 50}, 0},
    {IDC_STATIC, CtlKind::Static, "Project number:", 0, {14, 21, 60, 10}, 0},
    {kIdNumber, CtlKind::Edit, "", 0, {80, 19, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "Project title:", 0, {14, 38, 60, 10}, 0},
    {kIdTitle, CtlKind::Edit, "", 0, {80, 36, 160, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Design rules", 0, {7, 63, 240, 50}, 0},
    {IDC_STATIC, CtlKind::Static, "Concrete:", 0, {14, 77, 60, 10}, 0},
    {kIdConcrete, CtlKind::ComboBox, "", 0, {80, 75, 160, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Steel:", 0, {14, 94, 60, 10}, 0},
    {kIdSteel, CtlKind::ComboBox, "", 0, {80, 92, 160, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {254, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {254, 24, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CStartDlg::kTemplateId,
                                   311,
                                   120,
                                   "Start new project",
                                   0,
                                   DS_MODALFRAME | DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                   kControls};

template <size_t N> void Fill(CComboBox* box, const CodeEntry (&entries)[N]) {
    if (!box) return;
    box->ResetContent();
    for (const CodeEntry& e : entries) box->SetItemData(box->AddString(e.text), e.code);
    box->SetCurSel(0);
}

}  // namespace

const DlgTemplate& CStartDlg::Template() { return kTemplate; }

CStartDlg::CStartDlg(CWnd* parent, CStructure* structure) : CDialog(kTemplate, parent), m_structure(structure) {}

bool CStartDlg::OnInitDialog() {
    m_choice = 0;
    Fill(GetControl<CComboBox>(kIdConcrete), kConcreteCodes);
    Fill(GetControl<CComboBox>(kIdSteel), kSteelCodes);
    return CDialog::OnInitDialog();
}

void CStartDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_projectNo);
    DDX_Text(dx, kIdTitle, m_title);
    DDV_MaxChars(dx, kIdTitle, m_title, kMaxTitle);
}

void CStartDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (m_structure) {
        m_structure->SetProjectNo(m_projectNo);
        m_structure->SetName(m_title);
    }
    m_choice = 1;
    auto* concrete = GetControl<CComboBox>(kIdConcrete);
    if (m_structure && concrete && concrete->GetCurSel() != CListBox::kError)
        m_structure->SetConcrCode(static_cast<int>(concrete->GetItemData(concrete->GetCurSel())));
    auto* steel = GetControl<CComboBox>(kIdSteel);
    if (m_structure && steel && steel->GetCurSel() != CListBox::kError)
        m_structure->SetSteelCode(static_cast<int>(steel->GetItemData(steel->GetCurSel())));
    EndDialog(IDOK);
}
