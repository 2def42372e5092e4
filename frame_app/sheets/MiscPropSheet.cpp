// The miscellaneous sheet: its table of kinds, the member page and its apply all.
//
// MEMBER line: "MEMBER  " and "%i  %i  %i  %i  %i  " of the member number, the type word (COLUMN,
// BEAM, or "-1" when no type is chosen), the first and last element and the increment; then the
// name as typed, without quotes, and "\r\n".
//
// Apply all (CInputSheet::ApplyAllPages with this sheet's steps), in order: the change
// permission; the model window's model change (ApplyAllDataChanged); the typed pages read back;
// the frame's plot lists emptied (PrepareApplyAll); members, buckling data and axial
// forces, each text stored under its code whatever its conversion said; the messages once; the
// model frame rebuilt, the model window refreshed and the result plot dialogs' lists reloaded;
// the pending flag cleared. The model frame is rebuilt in FollowApplyAll.
#include "frame_app/sheets/MiscPropSheet.h"

#include <iterator>

#include "frame_app/sheets/StabilityPages.h"
#include "model/Structure.h"

namespace vx {

namespace {

constexpr int kMemberType = 132;

void RemoveMembers(CStructure& s) { s.EmptyMemberList(); }

constexpr InputKind kMemberKind = {1800, InputKind::Page, "CMemberPrP", 211, 0, {kMemberType}, RemoveMembers,
                                   0,    0,               nullptr};

// The apply order; the tabs are axial forces, buckling, members.
constexpr int kApplyOrder[] = {1800, 1501, 1109};
constexpr int kTabOrder[] = {1109, 1501, 1800};

constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;

using M = CMemberPrP;
constexpr DlgControl kMemberControls[] = {
    {1800, CtlKind::GroupBox, "Members", 0, {7, 4, 266, 50}, 0},
    {IDC_STATIC, CtlKind::Static, "Member No.:", 0, {14, 18, 48, 8}, 0},
    {M::kIdNumber, CtlKind::Edit, "", 0, {64, 16, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Name:", 0, {112, 18, 26, 8}, 0},
    {M::kIdName, CtlKind::Edit, "", 0, {140, 16, 126, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Member Type:", 0, {14, 36, 48, 8}, 0},
    {M::kIdType, CtlKind::ComboBox, "", 0, {64, 34, 74, 14}, CS_TABSTOP},
    {1801, CtlKind::GroupBox, "Elements ", 0, {7, 58, 266, 34}, 0},
    {IDC_STATIC, CtlKind::Static, "From", 0, {14, 72, 20, 8}, 0},
    {M::kIdFrom, CtlKind::Edit, "", 0, {36, 70, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "To", 0, {90, 72, 14, 8}, 0},
    {M::kIdTo, CtlKind::Edit, "", 0, {106, 70, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Incr.", 0, {160, 72, 20, 8}, 0},
    {M::kIdStep, CtlKind::Edit, "", 0, {182, 70, 40, 12}, kEdit},
    {CInputPage::kIdFrame, CtlKind::GroupBox, "ASCII - file", 0, {7, 96, 266, 110}, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 108, 252, 92}, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, "Insert!", 0, {7, 212, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, "Apply !", 0, {64, 212, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kMemberTemplate = {211, 280, 232, "Member data", 0, DS_CHILD, kMemberControls};

constexpr const char* kMemberTypes[] = {"COLUMN", "BEAM"};

}  // namespace

std::vector<const DlgTemplate*> MiscSheetTemplates() { return {&kMemberTemplate}; }

std::span<const InputKind> CMiscPropSheet::MiscKinds() {
    static const std::vector<InputKind> all = [] {
        std::vector<InputKind> v;
        for (int code : kApplyOrder) {
            if (code == kMemberKind.groupCode) v.push_back(kMemberKind);
            for (const InputKind& k : StabilityKinds())
                if (k.groupCode == code) v.push_back(k);
        }
        return v;
    }();
    return all;
}

// ==== The member page

CMemberPrP::CMemberPrP(const InputKind& kind) : CInputPage(kMemberTemplate, kind) {}

bool CMemberPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    // The page keeps its template's captions.
    SetDlgItemText(kIdFrame, "ASCII - file");
    SetDlgItemText(kIdApply, "Apply !");
    if (auto* types = GetControl<CComboBox>(kIdType)) {
        types->ResetContent();
        for (const char* t : kMemberTypes) types->AddString(t);
    }
    m_type = 0;
    UpdateData(false);
    return true;
}

bool CMemberPrP::OnCommand(int id, unsigned code) {
    const bool handled = CInputPage::OnCommand(id, code);
    if (id == kIdText && code == EN_CHANGE) MarkPending();
    return handled;
}

void CMemberPrP::MarkPending() {
    if (auto* sheet = dynamic_cast<CMiscPropSheet*>(Sheet())) sheet->MarkPending();
}

void CMemberPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDX_CBIndex(dx, kIdType, m_type);
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
}

bool CMemberPrP::ComposeLine(std::string& line) {
    const char* type = m_type == 0 ? "COLUMN" : m_type == 1 ? "BEAM" : "-1";
    line = "MEMBER  " + vx::ComposeLine("%i  %s  %i  %i  %i  ", {m_number, type, m_from, m_to, m_step}) + m_name +
           "\r\n";
    MarkPending();
    return true;
}

void CMemberPrP::BeforeRefresh() {
    CInputSheet* sheet = Sheet();
    if (CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr) window->UpdateModelFrame();
}

void CMemberPrP::AfterApply() {
    CInputSheet* sheet = Sheet();
    if (CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr) window->RefreshModel();
}

// ==== The sheet

CMiscPropSheet::CMiscPropSheet(CWnd* frame, CFrameInput* window)
    : CInputSheet(frame, window, MiscKinds()), m_results(m_structure ? m_structure->GetMemResBasePtr() : nullptr) {
    for (int code : kTabOrder)
        for (const InputKind& kind : m_kinds) {
            if (kind.groupCode != code) continue;
            std::unique_ptr<CInputPage> page =
                code == kMemberKind.groupCode ? std::make_unique<CMemberPrP>(kind) : MakeStabilityPage(kind);
            if (page) AddInputPage(std::move(page), true);
        }
    m_pending = 0;
    m_givenUp = window ? window->GetChangeFlags().resultsInvalid : 1;
}

CInputPage* CMiscPropSheet::GetInputPage(int tab) const {
    return tab >= 0 && tab < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab)].get() : nullptr;
}

void CMiscPropSheet::DataChanged() {
    if (m_window) m_window->OnLoadDataChanged();
}

void CMiscPropSheet::ApplyAllDataChanged() {
    if (m_window) m_window->OnModelDataChanged();
}

void CMiscPropSheet::FollowApplyAll() {
    if (m_window) m_window->UpdateModelFrame();
}

}  // namespace vx
