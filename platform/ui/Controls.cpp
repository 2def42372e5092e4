/*
 * Holds the state and arithmetic behind the dialog controls, from edits and lists to up-downs and
 * progress bars. An edit's text lives in its window while selection, top line and undo text are
 * kept beside it, so whatever changes the text has to settle those as well. A list keeps each
 * selection flag inside its entry, so the flag moves with the entry when indexes shift. Combo
 * boxes and up-downs also write their state out as text, into their own field or a buddy control.
 * The help functions at the end search a window's children and send the button's click to that
 * window.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <strings.h>
#include <utility>

namespace vx {

// Kinds that share a class pass their kind on, which later tells a group box from a push button. A
// value that matches no case gives null.
std::unique_ptr<CWnd> MakeControl(CtlKind kind) {
    switch (kind) {
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::RadioButton:
    case CtlKind::GroupBox: return std::make_unique<CButton>(kind);
    case CtlKind::Static:
    case CtlKind::Icon:
    case CtlKind::Bitmap: return std::make_unique<CStatic>(kind);
    case CtlKind::Edit: return std::make_unique<CEdit>();
    case CtlKind::ListBox: return std::make_unique<CListBox>();
    case CtlKind::ComboBox: return std::make_unique<CComboBox>();
    case CtlKind::UpDown: return std::make_unique<CSpinButtonCtrl>();
    case CtlKind::Progress: return std::make_unique<CProgressCtrl>();
    }
    return nullptr;
}

int CStatic::SetBitmap(int bitmapId) {
    const int before = std::exchange(m_bitmap, bitmapId);
    if (before != bitmapId) Invalidate();
    return before;
}

// ---- Edit

void CEdit::SetWindowText(const std::string& text) {
    // The call names the base class because this override would otherwise call itself without end.
    CWnd::SetWindowText(text);
    m_selStart = m_selEnd = static_cast<int>(text.size());
    m_firstLine = 0;  // a new text shows from its top
}

void CEdit::SetSel(int start, int end) {
    const int n = static_cast<int>(GetWindowText().size());
    // The end is settled first because it bounds the start. In a text of 5 bytes, (0, -1) gives 0
    // to 5 and (4, 2) gives 2 to 2.
    if (end < 0 || end > n) end = n;
    start = std::clamp(start, 0, end);
    m_selStart = start;
    m_selEnd = end;
}

void CEdit::ReplaceSel(const std::string& text) {
    std::string t = GetWindowText();
    t.replace(static_cast<size_t>(m_selStart), static_cast<size_t>(m_selEnd - m_selStart), text);
    const int caret = m_selStart + static_cast<int>(text.size());
    // The base setter is used here because the edit's own would scroll to the top. Replacing bytes
    // 1 to 3 of "abcdef" with "Z" gives "aZdef" with the caret at 2.
    CWnd::SetWindowText(t);
    m_selStart = m_selEnd = caret;
}

void CEdit::Copy() const {
    // An empty selection leaves the clipboard as it was.
    if (m_selEnd > m_selStart)
        SetClipboardText(
            GetWindowText().substr(static_cast<size_t>(m_selStart), static_cast<size_t>(m_selEnd - m_selStart)));
}

void CEdit::Cut() {
    if (IsReadOnly() || m_selEnd <= m_selStart) return;
    // The copy has to come first, since the replacement removes the selected text and collapses
    // the selection.
    Copy();
    ReplaceSel("");
}

void CEdit::Paste() {
    if (!IsReadOnly()) ReplaceSel(GetClipboardText());
}

std::string CEdit::Typed(const std::string& typed) const {
    std::string t = typed;
    if (GetStyle() & CS_UPPERCASE)
        for (char& ch : t)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (m_limit > 0) {
        // Count characters, not bytes: a UTF-8 character is never cut in two.
        int chars = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a character and are not counted. With a limit of
            // 2, "aéb" takes 4 bytes; the third character starts at offset 3, so the cut there
            // keeps "aé" whole.
            if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
            if (++chars > m_limit) {
                t.resize(i);
                break;
            }
        }
    }
    return t;
}

int CEdit::GetLineCount() const {
    const std::string& t = GetWindowText();
    int lines = 1;
    // A line end counts only when something follows it: "a\nb" and "a\nb\n" both have 2 lines.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n' && i + 1 < t.size()) ++lines;
    return lines;
}

bool CEdit::Undo() {
    if (!m_canUndo) return false;
    std::string before = GetWindowText();
    SetWindowText(m_undoText);
    // The swap is complete before the parent hears of it, so a handler that reads the edit or
    // empties its undo buffer works on the final state.
    m_undoText = std::move(before);
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(WM_COMMAND, MakeCommand(GetDlgCtrlID(), EN_UPDATE), 0);
        parent->SendMessage(WM_COMMAND, MakeCommand(GetDlgCtrlID(), EN_CHANGE), 0);
    }
    return true;
}

void CEdit::LineScroll(int lines) { m_firstLine = std::clamp(m_firstLine + lines, 0, GetLineCount() - 1); }

// ---- List box

int CListBox::AddString(const std::string& text) {
    size_t at = m_entries.size();
    if (GetStyle() & CS_SORTED) {
        // After every entry that does not sort after it, so equal texts keep their adding order.
        at = static_cast<size_t>(std::upper_bound(m_entries.begin(), m_entries.end(), text,
                                                  [](const std::string& t, const Entry& e) {
                                                      // The binary search needs the entries to be in this
                                                      // same order already; InsertString does not keep it.
                                                      // Adding "b" to "A", "B", "c" gives index 2.
                                                      return strcasecmp(t.c_str(), e.text.c_str()) < 0;
                                                  }) -
                                 m_entries.begin());
    }
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{text, 0, false});
    return static_cast<int>(at);
}

int CListBox::InsertString(int index, const std::string& text) {
    if (index == -1) index = GetCount();
    if (index < 0 || index > GetCount()) return kError;
    m_entries.insert(m_entries.begin() + index, Entry{text, 0, false});
    return index;
}

int CListBox::DeleteString(int index) {
    if (!Valid(index)) return kError;
    m_entries.erase(m_entries.begin() + index);
    return GetCount();
}

void CListBox::ResetContent() { m_entries.clear(); }

int CListBox::SetItemData(int index, std::int64_t data) {
    if (!Valid(index)) return kError;
    m_entries[static_cast<size_t>(index)].data = data;
    return 0;
}

std::int64_t CListBox::GetItemData(int index) const {
    // Stored data of -1 looks the same as the error result.
    return Valid(index) ? m_entries[static_cast<size_t>(index)].data : kError;
}

std::string CListBox::GetText(int index) const {
    return Valid(index) ? m_entries[static_cast<size_t>(index)].text : std::string();
}

int CListBox::FindStringExact(int start, const std::string& text) const {
    // Passing the last hit as start finds the next one; the search does not wrap around.
    for (int i = std::max(start + 1, 0); i < GetCount(); ++i)
        if (strcasecmp(m_entries[static_cast<size_t>(i)].text.c_str(), text.c_str()) == 0) return i;
    return kError;
}

int CListBox::SetCurSel(int index) {
    if (IsExtended()) return kError;
    // Flags are cleared before the index is checked, so a bad index also leaves nothing selected.
    for (Entry& e : m_entries) e.selected = false;
    if (!Valid(index)) return kError;
    m_entries[static_cast<size_t>(index)].selected = true;
    return index;
}

int CListBox::GetCurSel() const {
    if (IsExtended()) return kError;
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[static_cast<size_t>(i)].selected) return i;
    return kError;
}

int CListBox::SetSel(int index, bool select) {
    if (!IsExtended()) return kError;
    if (index == -1) {
        for (Entry& e : m_entries) e.selected = select;
        return 0;
    }
    if (!Valid(index)) return kError;
    m_entries[static_cast<size_t>(index)].selected = select;
    return 0;
}

bool CListBox::GetSel(int index) const { return Valid(index) && m_entries[static_cast<size_t>(index)].selected; }

int CListBox::GetSelCount() const {
    if (!IsExtended()) return kError;
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.selected; }));
}

std::vector<int> CListBox::GetSelItems() const {
    std::vector<int> items;
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[static_cast<size_t>(i)].selected) items.push_back(i);
    return items;
}

int CComboBox::SetCurSel(int index) {
    const int r = CListBox::SetCurSel(index);
    // A failed selection empties the field, so it does not go on showing an entry that is no
    // longer selected.
    CWnd::SetWindowText(r == kError ? std::string() : GetText(index));
    return r;
}

// ---- Up-down

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    // Pulls the position into the new range and rewrites the buddy's text, even if the position
    // stays the same.
    SetPos(m_pos);
}

int CSpinButtonCtrl::SetPos(int pos) {
    const int old = m_pos;
    // The bounds may be given in reverse, such as 100 to 0, but std::clamp needs the lower one
    // first.
    const int lo = std::min(m_lower, m_upper), hi = std::max(m_lower, m_upper);
    m_pos = std::clamp(pos, lo, hi);
    if (CWnd* buddy = GetBuddy()) buddy->SetWindowText(std::to_string(m_pos));
    return old;
}

// ---- Progress bar

void CProgressCtrl::SetRange(int lower, int upper) {
    // The bar keeps 16-bit bounds.
    m_lower = static_cast<std::int16_t>(lower);
    m_upper = static_cast<std::int16_t>(upper);
    // Reversed bounds shrink the range to the single value of the lower one.
    if (m_upper < m_lower) m_upper = m_lower;
    m_pos = Clamp(m_pos);
}

int CProgressCtrl::SetPos(int pos) {
    const int old = m_pos;
    m_pos = Clamp(pos);
    return old;
}

// Stops at either bound, where StepIt starts over.
int CProgressCtrl::OffsetPos(int delta) { return SetPos(m_pos + delta); }

int CProgressCtrl::SetStep(int step) { return std::exchange(m_step, step); }

int CProgressCtrl::StepIt() {
    const int old = m_pos;
    const int next = m_pos + m_step;
    // In 0 to 100 with step 30, a step from 90 goes to 0, not 20, while landing exactly on 100
    // stays there. A negative step stops at the lower bound.
    m_pos = next > m_upper ? m_lower : Clamp(next);
    return old;
}

namespace {

// A button's caption as the words it shows: the "&" that marks its key and the blanks around it
// left out, in lower case.
std::string ShownWords(const std::string& caption) {
    std::string words;
    for (char c : caption)
        if (c != '&') words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t first = words.find_first_not_of(' '), last = words.find_last_not_of(' ');
    // A caption of blanks alone has no first word character, and substr would throw on npos. "
    // &Help " becomes "help".
    return first == std::string::npos ? std::string() : words.substr(first, last - first + 1);
}

}  // namespace

CButton* FindHelpButton(CWnd& wnd) {
    for (CWnd* child : wnd.GetChildren()) {
        auto* b = dynamic_cast<CButton*>(child);
        // CButton also serves check boxes, radio buttons and group boxes, so the class alone does
        // not prove a push button.
        if (!b || b->GetKind() != CtlKind::PushButton || !b->CanTakeInput()) continue;
        if (b->GetDlgCtrlID() == IDHELP || ShownWords(b->GetWindowText()) == "help") return b;
    }
    return nullptr;
}

bool PressHelpButton(CWnd& wnd) {
    CButton* b = FindHelpButton(wnd);
    if (!b) return false;
    // The message carries the button's own id, which need not be IDHELP, so the window handles it
    // as that button's click. True means a button was found, whatever the window did with the
    // message.
    wnd.SendMessage(WM_COMMAND, MakeCommand(b->GetDlgCtrlID(), BN_CLICKED),
                    static_cast<std::int64_t>(b->GetSafeHwnd()));
    return true;
}

}  // namespace vx
