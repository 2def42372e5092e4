// A dialog's OK/Cancel protocol:
// 1. DoModal disables the program's other windows that are enabled (CModalDisabler; a working
//    window leaves the main window enabled), makes the window from the template
//    (CreateFromTemplate), runs OnInitDialog (which writes the fields, UpdateData(false)), makes it
//    the active window, runs the waiting modal script, then the modal loop; afterwards it destroys the window, gives the others
//    back the enabled state they had and brings the window that was active before it in front.
// 2. OK (the IDOK command, or Enter on a dialog whose default button is OK) runs OnOK: the fields
//    are read and checked (UpdateData(true)); a field that fails keeps the dialog open, with the
//    focus on that field. Otherwise EndDialog(IDOK).
// 3. Cancel, Escape and the close box run OnCancel: EndDialog(IDCANCEL), no fields read.
// 4. EndDialog ends a modal loop; a modeless dialog is hidden and its owner notified.
#include "platform/ui/Dialog.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ResourceModule.h"
#include "platform/ui/WindowHost.h"

namespace vx {

namespace {

// The average character width and height of the dialogs' 8-point font, in pixels: a dialog unit
// is a quarter of the width and an eighth of the height.
constexpr int kBaseX = 6, kBaseY = 13;

FileDialogHandler& FileHandler() {
    thread_local FileDialogHandler handler;
    return handler;
}

bool OnlyBlanks(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return *p == '\0';
}

}  // namespace

Rect DialogToPixels(const DlgRect& r) {
    return Rect{r.x * kBaseX / 4, r.y * kBaseY / 8, r.cx * kBaseX / 4, r.cy * kBaseY / 8};
}

// ---- Data exchange

void CDataExchange::Fail(int id, const std::string& prompt) {
    if (m_failed) return;
    m_failed = true;
    MessageBox(prompt, "", MB_OK | MB_ICONWARNING);
    if (CWnd* c = m_dlg->GetDlgItem(id)) c->SetFocus();
}

bool ReadDouble(const std::string& text, double& value) {
    const char* s = text.c_str();
    while (*s == ' ' || *s == '\t') ++s;
    if (*s == '\0') return false;
    char* end = nullptr;
    const double v = StrToD(s, &end);
    if (end == s || !OnlyBlanks(end) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ReadInt(const std::string& text, int& value) {
    const char* s = text.c_str();
    while (*s == ' ' || *s == '\t') ++s;
    if (*s == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (end == s || !OnlyBlanks(end) || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

static CWnd* Field(CDataExchange& dx, int id) {
    CWnd* c = dx.Dialog()->GetDlgItem(id);
    if (!c) dx.Fail(id, Format("Control %d is missing from dialog %d.", id, dx.Dialog()->GetTemplate().id));
    return c;
}

void DDX_Text(CDataExchange& dx, int id, std::string& value) {
    if (dx.Failed()) return;
    CWnd* c = Field(dx, id);
    if (!c) return;
    if (dx.Saving())
        value = c->GetWindowText();
    else
        c->SetWindowText(value);
}

void DDX_Text(CDataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    CWnd* c = Field(dx, id);
    if (!c) return;
    if (!dx.Saving()) {
        c->SetWindowText(std::to_string(value));
        return;
    }
    int v = 0;
    if (ReadInt(c->GetWindowText(), v))
        value = v;
    else
        dx.Fail(id, kPromptInteger);
}

void DDX_Text(CDataExchange& dx, int id, double& value) {
    if (dx.Failed()) return;
    CWnd* c = Field(dx, id);
    if (!c) return;
    if (!dx.Saving()) {
        c->SetWindowText(Format("%.15g", value));
        return;
    }
    double v = 0.0;
    if (ReadDouble(c->GetWindowText(), v))
        value = v;
    else
        dx.Fail(id, kPromptNumber);
}

void DDX_Check(CDataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    auto* b = dynamic_cast<CButton*>(Field(dx, id));
    if (!b) return;
    if (dx.Saving())
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

void DDX_Radio(CDataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    CWnd* first = Field(dx, id);
    if (!first) return;
    const std::vector<CWnd*>& all = dx.Dialog()->GetChildren();
    int index = 0, checked = -1;
    bool inGroup = false;
    for (CWnd* c : all) {
        if (c == first) inGroup = true;
        if (!inGroup) continue;
        auto* r = dynamic_cast<CButton*>(c);
        if (!r || r->GetKind() != CtlKind::RadioButton || (c != first && (c->GetStyle() & CS_GROUP))) break;
        if (dx.Saving()) {
            if (r->GetCheck() == BST_CHECKED) checked = index;
        } else {
            r->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
    if (dx.Saving()) value = checked;
}

static void ExchangeIndex(CDataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    auto* l = dynamic_cast<CListBox*>(Field(dx, id));
    if (!l) return;
    if (dx.Saving())
        value = l->GetCurSel();
    else
        l->SetCurSel(value);
}

std::string ShortestNumberText(double value) {
    for (int precision = 1; precision < 17; ++precision) {
        const std::string t = Format("%.*g", precision, value);
        if (StrToD(t.c_str(), nullptr) == value) return t;
    }
    return Format("%.17g", value);
}

static int CharacterCount(const std::string& text) {
    int n = 0;
    for (char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

void DDV_MaxChars(CDataExchange& dx, int id, const std::string& value, int count) {
    if (!dx.Failed() && dx.Saving() && CharacterCount(value) > count) dx.Fail(id, Format(kPromptMaxChars, count));
}

void DDV_MinMaxInt(CDataExchange& dx, int id, int value, int minValue, int maxValue) {
    if (!dx.Failed() && dx.Saving() && (value < minValue || value > maxValue))
        dx.Fail(id, Format(kPromptIntRange, minValue, maxValue));
}

// A bound of a range prompt as a user types it: whole numbers up to fifteen digits in full
// ("1000000", not "1e+06"), others as short as they read back.
static std::string RangeBoundText(double value) {
    const std::string t = Format("%.15g", value);
    return StrToD(t.c_str(), nullptr) == value ? t : ShortestNumberText(value);
}

void DDV_MinMaxDouble(CDataExchange& dx, int id, double value, double minValue, double maxValue) {
    if (!dx.Failed() && dx.Saving() && (value < minValue || value > maxValue))
        dx.Fail(id, Format(kPromptNumberRange, RangeBoundText(minValue).c_str(), RangeBoundText(maxValue).c_str()));
}

void DDX_CBIndex(CDataExchange& dx, int id, int& value) { ExchangeIndex(dx, id, value); }
void DDX_LBIndex(CDataExchange& dx, int id, int& value) { ExchangeIndex(dx, id, value); }

// ---- Dialog

CDialog::CDialog(const DlgTemplate& tpl, CWnd* parent) : m_tpl(tpl), m_parentWnd(parent) {}

namespace {
// What a template id no module has stands for: no controls, so nothing can be made of it.
constexpr DlgTemplate kMissingTemplate = {0, 0, 0, "", 0, 0, {}};
}  // namespace

CDialog::CDialog(int templateId, CWnd* parent)
    : m_tpl(FindTemplate(templateId) ? *FindTemplate(templateId) : kMissingTemplate), m_parentWnd(parent) {}

CDialog::~CDialog() { CDialog::DestroyWindow(); }

bool CDialog::CreateFromTemplate(CWnd* parent) {
    if (&m_tpl == &kMissingTemplate) return false;
    CreateWindowObject(parent, m_tpl.id, TemplateText(m_tpl.caption, m_tpl.captionId),
                       DialogToPixels(DlgRect{0, 0, m_tpl.cx, m_tpl.cy}), m_tpl.style, (m_tpl.style & DS_CHILD) == 0);
    if (m_tpl.menuId != 0) SetMenu(m_tpl.menuId);
    CWnd* previous = nullptr;
    for (const DlgControl& t : m_tpl.controls) {
        std::unique_ptr<CWnd> c = MakeControlObject(t);
        const bool bitmap = ShowsBitmap(t);
        CWnd* made = CreateControl(std::move(c), t.id, bitmap ? std::string() : TemplateText(t.text, t.textId),
                                   DialogToPixels(t.rect), t.style);
        if (!made) return false;
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(made)) spin->SetBuddy(previous);
        if (bitmap) {
            if (auto* s = dynamic_cast<CStatic*>(made)) s->SetBitmap(t.textId);
            if (auto* b = dynamic_cast<CButton*>(made)) b->SetBitmap(t.textId);
        }
        previous = made;
    }
    if (m_tpl.style & DS_RESIZABLE) SendFirstSize();
    return true;
}

int CDialog::DoModal() {
    const CModalDisabler disabled(GetSafeOwner(m_parentWnd), this, m_working);
    m_modal = true;
    PrepareModalLoop();
    int result = -1;
    if (CreateFromTemplate(m_parentWnd)) {
        ShowWindow(true);
        OnInitDialog();
        PlaceAsShown();
        if (CWindowHost* host = GetWindowHost(); host && IsWindow()) host->WindowMade(*this);
        // Shown modal, it is the window the user works in: the window system's own activation of
        // it then changes nothing, and does not bring the widgets back to their objects over
        // typing still queued.
        if (IsWindow() && IsWindowVisible()) SetActiveWindow();
        RunModalScript();
        result = RunModalLoop();
    }
    DestroyWindow();
    m_modal = false;
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_modal) {
        EndModalLoop(result);
        return;
    }
    ShowWindow(false);
    if (CWnd* owner = FromHandle(m_notifyOwner)) owner->PostMessage(m_notifyMessage, 0, 0);
}

bool CDialog::Create(CWnd* parent) {
    if (IsWindow()) return true;
    m_parentWnd = parent;
    m_modal = false;
    if (!CreateFromTemplate(parent)) {
        DestroyWindow();
        return false;
    }
    ShowWindow((m_tpl.style & DS_VISIBLE) != 0);
    OnInitDialog();
    PlaceAsShown();
    if (CWindowHost* host = GetWindowHost(); host && IsWindow()) host->WindowMade(*this);
    return IsWindow();
}

void CDialog::SetCloseNotification(CWnd* owner, unsigned closeMessage) {
    m_notifyOwner = owner ? owner->GetSafeHwnd() : 0;
    m_notifyMessage = closeMessage;
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int id) const {
    CWnd* c = GetDlgItem(id);
    return c ? c->GetWindowText() : std::string();
}

void CDialog::CheckDlgButton(int id, int check) {
    if (auto* b = GetControl<CButton>(id)) b->SetCheck(check);
}

int CDialog::IsDlgButtonChecked(int id) const {
    auto* b = GetControl<CButton>(id);
    return b ? b->GetCheck() : BST_UNCHECKED;
}

int CDialog::GetDefID() const {
    for (CWnd* c : GetChildren())
        if ((c->GetStyle() & CS_DEFAULT) && dynamic_cast<CButton*>(c)) return c->GetDlgCtrlID();
    return 0;
}

void CDialog::NextDlgCtrl(bool back) {
    std::vector<CWnd*> stops;
    for (CWnd* c : GetChildren())
        if ((c->GetStyle() & CS_TABSTOP) && c->CanTakeInput()) stops.push_back(c);
    if (stops.empty()) return;
    const CWnd* focus = GetFocus();
    size_t at = stops.size();
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == focus) at = i;
    const size_t n = stops.size();
    size_t next;
    if (at == n)
        next = back ? n - 1 : 0;
    else
        next = back ? (at + n - 1) % n : (at + 1) % n;
    stops[next]->SetFocus();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    NextDlgCtrl();
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED) return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    // A Help button its dialog does not answer does nothing: its id may be a command of the
    // owner's that is no help at all.
    if (const CButton* help = FindHelpButton(*this); help && help->GetDlgCtrlID() == id) return true;
    // A menu or tool-bar command, or a button nobody else took: the dialog's chain.
    return CWnd::OnCommand(id, code);
}

bool CDialog::OnHelpKey() { return PressHelpButton(*this); }

std::int64_t CDialog::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg != WM_KEYDOWN) return CWnd::WindowProc(msg, wParam, lParam);
    switch (wParam) {
    case VK_F1:
        // A window that gives no help of its own (a sheet's page without a Help button) hands the
        // key on.
        if (OnHelpKey()) return 0;
        return CWnd::WindowProc(msg, wParam, lParam);
    case VK_RETURN: {
        // Enter presses the default button, or means OK in a dialog without one.
        const int def = GetDefID();
        CWnd* b = def ? GetDlgItem(def) : nullptr;
        if (def && (!b || !b->CanTakeInput())) return 0;
        SendMessage(WM_COMMAND, MakeCommand(def ? def : IDOK, BN_CLICKED), 0);
        return 0;
    }
    case VK_ESCAPE: SendMessage(WM_COMMAND, MakeCommand(IDCANCEL, BN_CLICKED), 0); return 0;
    case VK_TAB: NextDlgCtrl(); return 0;
    default: return CWnd::WindowProc(msg, wParam, lParam);
    }
}

// ---- File dialogs

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    return std::exchange(FileHandler(), std::move(handler));
}

CFileDialog::CFileDialog(bool open, const std::string& defaultExt, const std::string& fileName,
                         const std::string& filter, unsigned flags) {
    m_request.open = open;
    m_request.flags = flags;
    m_request.defaultExt = defaultExt;
    m_request.fileName = fileName;
    // Pairs of label and pattern separated by '|'; an empty label ends the list.
    size_t at = 0;
    while (at < filter.size()) {
        const size_t bar = filter.find('|', at);
        if (bar == std::string::npos || bar == at) break;
        const size_t bar2 = filter.find('|', bar + 1);
        const std::string pattern =
            filter.substr(bar + 1, bar2 == std::string::npos ? std::string::npos : bar2 - bar - 1);
        m_request.filters.emplace_back(filter.substr(at, bar - at), pattern);
        if (bar2 == std::string::npos) break;
        at = bar2 + 1;
    }
}

int CFileDialog::DoModal() {
    const FileDialogHandler& h = FileHandler();
    std::string path;
    if (!h || !h(m_request, path)) return IDCANCEL;
    if (!m_request.defaultExt.empty()) {
        const size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name.find('.') == std::string::npos) path += "." + m_request.defaultExt;
    }
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (m_request.open && (m_request.flags & OFN_FILEMUSTEXIST) && !exists) return IDCANCEL;
    if (!m_request.open && (m_request.flags & OFN_OVERWRITEPROMPT) && exists &&
        MessageBox(Format(kAskToReplace, path.c_str()), "", MB_YESNO | MB_ICONWARNING) != IDYES)
        return IDCANCEL;
    m_path = path;
    return IDOK;
}

}  // namespace vx
