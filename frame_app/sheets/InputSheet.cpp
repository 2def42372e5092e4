// The input-sheet protocol:
// 1. The frame (CInputSheetFrame::Create) makes its sheet, which restores each page's text from
//    the model's stored text of its group code, and sizes both 40 px taller than the pages; the
//    button row 1054 ("Cancel"), 1055 ("Apply all!"), 1056 ("Help") and the hidden 1057 ("Abort")
//    stands in that band. The pending flag starts at 0, the given-up flag at the model window's
//    results-invalid flag.
// 2. Typing into a page's text (EN_UPDATE) asks the change permission, then, once per sheet while
//    the model holds results, question 40500 (ConfirmInputEdit): No undoes the keystroke and
//    empties the box's undo buffer; the undo's own update passes on the page class's skip toggle.
// 3. A page's Apply! (OnApplyPage) runs its kind's apply operation (ApplyKind): the kind's
//    objects go, the change is recorded, the text converts with store flag 0, the follow-up runs,
//    the pending flag is set and 1054 reads "OK". The messages show in CErrAndWarDlg; nothing is
//    stored.
// 4. "Apply all!" (ApplyAllPages) deletes the results, reads back the typed pages, applies every
//    kind of the table in its order, stores every page's text whatever its conversion said,
//    re-runs the stored texts of the Reapply rows, shows the messages once and refreshes.
// 5. 1054 applies all while the pending flag is set, then posts the close notification
//    (wParam 1) to the model window, which destroys the frame.
#include "frame_app/sheets/InputSheet.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

#include "analysis/Frame.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "model/FrameDrawAtt.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

constexpr int kStrOk = 61600, kStrCancel = 61601, kStrHelp = 61602, kStrApplyAll = 61607, kStrAbort = 61611;
constexpr int kStrInsert = 62209, kStrAsciiFile = 62210, kStrApply = 62212;
// The frame program's id in change records.
constexpr int kProgramId = 2;

std::string Text(int id) {
    std::string text;
    if (FrameResources().FindString(id, text)) return text;
    return LoadResourceString(id);
}

// The skip-next-update toggle of the edit guard, one per page class.
int& SkipToggle(const char* pageClass) {
    static std::map<std::string, int> toggles;
    return toggles[pageClass ? pageClass : ""];
}

}  // namespace

std::string SheetText(int id) { return Text(id); }

// ==== Page

CInputPage::CInputPage(const DlgTemplate& tpl, const InputKind& kind) : CPropertyPage(tpl), m_kind(kind) {}

int CInputPage::ApplyTextId() const { return kStrApply; }

CInputSheet* CInputPage::Sheet() const { return dynamic_cast<CInputSheet*>(GetSheet()); }

bool CInputPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetDlgItemText(kIdFrame, Text(kStrAsciiFile));
    SetDlgItemText(kIdInsert, Text(kStrInsert));
    SetDlgItemText(ApplyButtonId(), Text(ApplyTextId()));
    if (auto* box = GetControl<CEdit>(kIdText)) box->LimitText(0);
    WriteTextControl();
    return true;
}

bool CInputPage::OnSetActive() {
    // A text that changed while the page was hidden (an import) shows when its tab does.
    WriteTextControl();
    return true;
}

void CInputPage::ReadTextControl() {
    if (auto* box = GetControl<CEdit>(kIdText)) m_text = box->GetWindowText();
}

void CInputPage::WriteTextControl() {
    if (auto* box = GetControl<CEdit>(kIdText); box && box->GetWindowText() != m_text) box->SetWindowText(m_text);
}

bool CInputPage::OnCommand(int id, unsigned code) {
    if (id == kIdText && code == EN_UPDATE) return OnTextUpdate(), true;
    if (id == kIdText && code == EN_CHANGE) {
        UpdateData(true);
        ReadTextControl();
        return true;
    }
    if (code == BN_CLICKED && id == kIdInsert) return OnInsert(), true;
    if (code == BN_CLICKED && id == ApplyButtonId()) return OnApplyPage(), true;
    return CPropertyPage::OnCommand(id, code);
}

void CInputPage::OnTextUpdate() {
    CInputSheet* sheet = Sheet();
    if (!GuardsEdits() || !sheet || !sheet->CanChange()) return;
    int& skip = SkipToggle(m_kind.pageClass);
    if (skip) {
        skip = 0;
    } else {
        skip = sheet->ConfirmInputEdit();
        if (skip == 1)
            if (auto* box = GetControl<CEdit>(kIdText)) {
                box->Undo();
                box->EmptyUndoBuffer();
            }
    }
    m_edited = 1;
}

void CInputPage::OnInsert() {
    CInputSheet* sheet = Sheet();
    if (!sheet || !sheet->CanChange()) return;
    ReadTextControl();
    if (!UpdateData(true)) return;
    if (GuardsEdits() && sheet->ConfirmInputEdit() == 1) return;
    std::string line;
    if (!ComposeLine(line)) return;
    m_text += line;
    WriteTextControl();
    if (auto* box = GetControl<CEdit>(kIdText)) {
        const int n = InsertLinesInView(), lines = box->GetLineCount();
        if (lines > n) box->LineScroll(lines - n - box->GetFirstVisibleLine());
    }
}

void CInputPage::OnApplyPage() {
    CInputSheet* sheet = Sheet();
    if (!sheet) return;
    CWaitCursor wait;
    if (!sheet->CanChange()) return;
    // A declined question leaves the model as it was, as the edit guard does.
    if (AsksOnApply() && sheet->ConfirmInputEdit() == 1) return;
    ReadTextControl();
    std::string messages;
    const int any = sheet->ApplyKind(m_kind, m_text, messages);
    const bool first = MessagesBeforeRefresh();
    if (any && first) sheet->ShowMessages(messages);
    BeforeRefresh();
    if (CFrameInput* window = sheet->GetModelWindow()) window->RefreshModel();
    if (any && !first) sheet->ShowMessages(messages);
    AfterApply();
}

// ==== Sheet

CInputSheet::CInputSheet(CWnd* frame, CFrameInput* window, std::span<const InputKind> kinds)
    : CPropertySheet(Text(102), frame), m_frame(frame), m_window(window),
      m_structure(window ? window->GetStructure() : nullptr), m_kinds(kinds) {}

CInputSheet::~CInputSheet() {
    // The pages' windows live in the sheet's: they go first.
    for (auto& p : m_pages)
        if (p->IsWindow()) p->DestroyWindow();
}

void CInputSheet::AddInputPage(std::unique_ptr<CInputPage> page, bool tab) {
    if (m_structure && page->Kind().role == InputKind::Page) {
        std::string stored;
        m_structure->GetASCIICommand(page->Kind().groupCode, &stored);
        page->SetCommandText(std::move(stored));
    }
    if (tab) AddPage(page.get());
    m_pages.push_back(std::move(page));
}

CInputPage* CInputSheet::PageOf(int groupCode) const {
    for (const auto& p : m_pages)
        if (p->Kind().groupCode == groupCode && p->Kind().role == InputKind::Page) return p.get();
    return nullptr;
}

CInputPage* CInputSheet::PageOfType(int commandType) const {
    if (commandType <= 0) return nullptr;
    for (const auto& p : m_pages) {
        if (p->Kind().role != InputKind::Page) continue;
        for (int t : p->Kind().commandTypes) {
            if (t == 0) break;
            if (t == commandType) return p.get();
        }
    }
    return nullptr;
}

int CInputSheet::ButtonRowTop(const Rect& sheet) const {
    // The band added below the pages, the buttons centred in it.
    const int band = sheet.cy + (AddedHeight() - kButtonHeight) / 2;
    if (!m_row) return band;
    // The rule was made for a sheet window that is smaller when it is made than when it shows
    // its pages; a sheet made at its full size would put the row below the frame, out of sight.
    return std::min(m_row->ButtonRowTop(sheet.Bottom(), sheet.cy), band);
}

bool CInputSheet::MakeWindow(bool withAbort) {
    if (!Create(m_frame)) return false;
    const Rect sheet = GetWindowRect();
    MoveWindow(Rect{sheet.x, sheet.y, sheet.cx, sheet.cy + AddedHeight()});
    // The row stands in the band added below the pages. The buttons are the frame's children,
    // as a frame's own buttons are shown, and the frame hands their clicks to the sheet.
    const int y = ButtonRowTop(sheet);
    struct Button {
        int id, x, text;
        unsigned style;
    };
    const Button buttons[] = {{kIdClose, 15, kStrCancel, CS_DEFAULT | CS_TABSTOP},
                              {kIdApplyAll, 95, kStrApplyAll, CS_TABSTOP},
                              {kIdHelp, 175, kStrHelp, CS_TABSTOP},
                              {kIdAbort, 255, kStrAbort, CS_TABSTOP}};
    for (const Button& b : buttons) {
        if (b.id == kIdAbort && !withAbort) continue;
        CButton* made = m_frame->CreateButton(b.id, Text(b.text), Rect{b.x, y, kButtonWidth, kButtonHeight}, b.style);
        if (b.id == kIdAbort) made->ShowWindow(false);
    }
    return true;
}

int CInputSheet::CanChange() const { return m_window ? m_window->CanChangesBePerformed() : 1; }

int CInputSheet::ConfirmInputEdit() {
    const SheetFrameRow::Guard guard = m_row ? m_row->guard : SheetFrameRow::GivenUp;
    const bool ask = guard == SheetFrameRow::GivenUp     ? !m_givenUp
                     : guard == SheetFrameRow::Results ? m_structure && m_structure->AnyResults(0, 0, 0) == 1
                                                       : false;
    if (!ask) {
        m_pending = 1;
        SetOkCaption();
        return 0;
    }
    if (MessageBox(Text(kStrConfirmEdit), Text(IDS_FRAME_APP_TITLE), MB_YESNO | MB_ICONQUESTION) != IDYES) return 1;
    CWaitCursor wait;
    m_pending = 1;
    if (guard == SheetFrameRow::GivenUp) {
        m_givenUp = 1;
        SetOkCaption();
        DataChanged();
    } else {
        // The results go with the model's data, whichever kind the sheet edits.
        SetOkCaption();
        if (m_window) m_window->OnModelDataChanged();
    }
    return 0;
}

void CInputSheet::DataChanged() {
    if (m_window) m_window->OnModelDataChanged();
}

CWnd* CInputSheet::GetButton(int id) const { return m_frame ? m_frame->GetDlgItem(id) : nullptr; }

void CInputSheet::SetOkCaption() {
    if (CWnd* close = GetButton(kIdClose)) close->SetWindowText(Text(kStrOk));
}

void CInputSheet::RefreshPageTexts() {
    for (auto& p : m_pages)
        if (p->IsEdited() && p->IsWindow()) p->ReadTextControl();
}

void CInputSheet::RefreshPages() {
    for (auto& p : m_pages)
        if (p->IsEdited() && p->IsWindow()) {
            p->UpdateData(false);
            p->WriteTextControl();
        }
}

int CInputSheet::ApplyKind(const InputKind& kind, const std::string& text, std::string& messages) {
    if (!m_structure) return messages.empty() ? 0 : 1;
    if (kind.needsResultStore && !m_structure->GetMemResBasePtr()) return 0;
    CWaitCursor wait;
    if (kind.prepare) kind.prepare(*m_structure);
    if (kind.changeCode) RecordChange(kind.changeCode, kind.changeAction);
    // A page's text is the group's stored text, and is run as one.
    m_structure->RunASCIICommand(kind.groupCode, text, &messages, 0);
    if (kind.followUp) kind.followUp(*this);
    m_pending = 1;
    SetOkCaption();
    return messages.empty() ? 0 : 1;
}

void CInputSheet::RecordChange(int code, int action) {
    if (!m_structure) return;
    auto id = std::make_unique<CId>();
    id->SetNo(1, m_structure->GetNo());
    id->SetCode(code);
    id->SetAction(action);
    m_structure->AddChange(kProgramId, std::move(id));
}

int CInputSheet::ApplyGroup(int groupCode, const std::string& text, std::string& messages) {
    for (const InputKind& k : m_kinds)
        if (k.groupCode == groupCode) return ApplyKind(k, text, messages);
    return messages.empty() ? 0 : 1;
}

void CInputSheet::ApplyAllPages() {
    if (!CanChange() || !m_structure || !MayApplyAll()) return;
    CWaitCursor wait;
    m_pending = 0;
    ApplyAllDataChanged();
    SetOkCaption();
    RefreshPageTexts();
    PrepareApplyAll();
    std::string messages;
    ApplyAllRows(messages);
    if (!messages.empty()) ShowMessages(messages);
    FollowApplyAll();
    if (m_window) {
        m_window->RefreshModel();
        m_window->UpdatePlotDialogs();
    }
    m_pending = 0;
}

void CInputSheet::ApplyAllRows(std::string& messages) {
    for (const InputKind& k : m_kinds) ApplyAllRow(k, messages);
}

void CInputSheet::ApplyAllRow(const InputKind& kind, std::string& messages) {
    if (kind.role == InputKind::Page) {
        const std::string text = PageText(kind.groupCode);
        ApplyKind(kind, text, messages);
        m_structure->SetASCIICommand(kind.groupCode, text);
    } else if (kind.role == InputKind::Reapply) {
        std::string stored;
        m_structure->GetASCIICommand(kind.groupCode, &stored);
        if (stored.size() > 5) ApplyKind(kind, stored, messages);
    }
}

std::string CInputSheet::PageText(int groupCode) const {
    const CInputPage* page = PageOf(groupCode);
    return page ? page->GetCommandText() : std::string();
}

void CInputSheet::EmptyFramePlotLists() {
    if (m_window)
        if (CFrame* frame = m_window->GetFrame())
            if (CFrameDrawAtt* att = frame->GetFrameDrawAtt()) att->EmptyPlotLists(-1);
}

void CInputSheet::ClearPageTexts() {
    for (auto& p : m_pages)
        if (p->Kind().role == InputKind::Page) p->SetCommandText("");
}

bool CInputSheet::AddImportedLine(int commandType, int append, const std::string& line) {
    CInputPage* page = PageOfType(commandType);
    if (!page) return false;
    if (!append) page->SetCommandText("");
    page->AppendCommandText(line);
    return true;
}

void CInputSheet::ShowMessages(const std::string& messages) const {
    CResourceGuard resources(FrameResources());
    frame::CErrAndWarDlg dlg;
    dlg.m_Text = messages;
    dlg.m_Errors = 1;
    dlg.DoModal();
}

void CInputSheet::OnCloseButton() {
    if (m_pending) {
        ApplyAllPages();
        m_pending = 0;
    }
    if (m_window) {
        m_window->PostMessage(WM_USER + CloseMessage(), 1, 0);
        m_window->SetActiveWindow();
    }
}

bool CInputSheet::PressButton(int id) {
    switch (id) {
    case kIdClose: OnCloseButton(); return true;
    case kIdApplyAll: ApplyAllPages(); return true;
    case kIdHelp: ShowHelp(HelpContext()); return true;
    case kIdAbort: return true;
    default: return false;
    }
}

bool CInputSheet::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && PressButton(id)) return true;
    return CPropertySheet::OnCommand(id, code);
}

bool CInputSheetFrame::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && m_sheet && m_sheet->PressButton(id)) return true;
    return CFrameWnd::OnCommand(id, code);
}

void CInputSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    if (m_window) m_window->SetKeepImage(1);
}

// ==== Frame

CInputSheetFrame::~CInputSheetFrame() {
    if (m_sheet && m_sheet->IsWindow()) m_sheet->DestroyWindow();
    m_sheet.reset();
    if (IsWindow()) DestroyWindow();
}

bool CInputSheetFrame::Create(const std::string& title) {
    if (!CFrameWnd::Create(title, m_window)) return false;
    m_sheet = MakeSheet();
    if (m_sheet) m_sheet->SetFrameRow(m_row);
    if (!m_sheet || !m_sheet->MakeWindow(HasAbortButton())) {
        m_sheet.reset();
        DestroyWindow();
        return false;
    }
    const Rect sheet = m_sheet->GetWindowRect();
    m_sheet->MoveWindow(Rect{0, 0, sheet.cx, sheet.cy});
    MoveWindow(Rect{0, 0, sheet.cx, sheet.cy});
    CenterWindow();
    return true;
}

void CInputSheetFrame::OnMove(int x, int y) {
    CFrameWnd::OnMove(x, y);
    if (m_window) m_window->SetKeepImage(1);
}

void CInputSheetFrame::OnActivate(unsigned state, CWnd* other) {
    CFrameWnd::OnActivate(state, other);
    if (m_sheet && m_sheet->IsWindow())
        m_sheet->SendMessage(WM_ACTIVATE, state, other ? static_cast<std::int64_t>(other->GetSafeHwnd()) : 0);
}

// ==== Composing lines

namespace {

// The conversion's text in the C locale.
std::string FormatOne(const std::string& spec, const ComposeValue& v) {
    char buf[512];
    const char conv = spec.back();
    if (conv == 's')
        std::snprintf(buf, sizeof buf, spec.c_str(), v.text.c_str());
    else if (conv == 'd' || conv == 'i')
        std::snprintf(buf, sizeof buf, (spec.substr(0, spec.size() - 1) + "l" + conv).c_str(),
                      v.isReal ? static_cast<long>(v.real) : v.whole);
    else
        std::snprintf(buf, sizeof buf, spec.c_str(), v.isReal ? v.real : static_cast<double>(v.whole));
    return buf;
}

// The field width a conversion asks for (0: none).
int FieldWidth(const std::string& spec) {
    size_t i = 1;
    while (i < spec.size() && std::strchr("-+ #0", spec[i])) ++i;
    return std::atoi(spec.c_str() + i);
}

}  // namespace

std::string ComposeLine(const char* format, std::initializer_list<ComposeValue> values) {
    std::string out;
    auto next = values.begin();
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        const char* start = p++;
        while (*p && !std::strchr("diufFeEgGs", *p)) ++p;
        if (!*p) break;
        std::string spec(start, p + 1);
        // "%li" and "%ld" take the same whole number.
        spec.erase(std::remove(spec.begin() + 1, spec.end(), 'l'), spec.end());
        const ComposeValue v = next != values.end() ? *next++ : ComposeValue(0);
        std::string text = FormatOne(spec, v);
        const char conv = spec.back();
        if (conv != 's' && conv != 'd' && conv != 'i' && v.isReal) {
            const double back = std::strtod(text.c_str(), nullptr);
            if (back != v.real) {
                char shortest[400];
                const auto r = std::to_chars(shortest, shortest + sizeof shortest, v.real, std::chars_format::fixed);
                if (r.ec == std::errc()) text.assign(shortest, r.ptr);
            }
        }
        const int width = FieldWidth(spec);
        // A whole number fills its field when the field holds no padding.
        if ((conv == 'd' || conv == 'i') && width > 0 && static_cast<int>(text.size()) >= width &&
            text.find(' ') == std::string::npos)
            text = " " + text;
        out += text;
    }
    return out;
}

}  // namespace vx
