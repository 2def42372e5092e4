#pragma once
// The controls of the headless window layer: buttons (push, check, radio, group box), statics,
// edits, list and combo boxes with 64-bit item data, up-downs and progress bars. A dialog makes
// them from its template and owns them; a list box may also stand alone, as a container that code
// filling a list hands over (the listing server fills one). Changing a control from code sends no
// notification; what the user does (CWnd::Click, Type, SelectItem, Spin) does.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Template.h"
#include "platform/ui/Window.h"

namespace vx {

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1 };

class CButton : public CWnd {
public:
    explicit CButton(CtlKind kind = CtlKind::PushButton) : m_kind(kind) {}
    CtlKind GetKind() const { return m_kind; }
    int GetCheck() const { return m_check; }
    void SetCheck(int check) { m_check = check; }
    // A push button may show a bitmap resource (0: its text); the previous one.
    int SetBitmap(int bitmapId) { return std::exchange(m_bitmap, bitmapId); }
    int GetBitmap() const { return m_bitmap; }

private:
    CtlKind m_kind;
    int m_check = BST_UNCHECKED;
    int m_bitmap = 0;
};

// A text, an icon or a bitmap (CtlKind::Bitmap: the bitmap resource it shows, by id).
class CStatic : public CWnd {
public:
    explicit CStatic(CtlKind kind = CtlKind::Static) : m_kind(kind) {}
    CtlKind GetKind() const { return m_kind; }
    // The previous bitmap; a binding shows the new one.
    int SetBitmap(int bitmapId);
    int GetBitmap() const { return m_bitmap; }

private:
    CtlKind m_kind;
    int m_bitmap = 0;
};

// Edit: a selection (start and end, byte offsets; the end is open) for cut, copy and paste.
class CEdit : public CWnd {
public:
    void SetWindowText(const std::string& text) override;
    bool IsReadOnly() const { return (GetStyle() & CS_READONLY) != 0; }
    void SetReadOnly(bool readOnly) { ModifyStyle(CS_READONLY, readOnly ? unsigned(CS_READONLY) : 0u); }
    bool IsMultiLine() const { return (GetStyle() & CS_MULTILINE) != 0; }
    // end -1: to the end of the text; both are kept inside the text.
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const { start = m_selStart, end = m_selEnd; }
    void ReplaceSel(const std::string& text);
    // Cut, paste and clear change nothing in a read-only edit; copy works in any.
    void Cut();
    void Copy() const;
    void Paste();
    void Clear() {
        if (!IsReadOnly()) ReplaceSel("");
    }

    // ---- Typing rules: at most n characters (0: no limit); what the user types is cut there,
    // what code sets is not. With CS_UPPERCASE typed letters become capitals.
    void LimitText(int n) { m_limit = n < 0 ? 0 : n; }
    int GetLimitText() const { return m_limit; }
    // The text as it stands after the user typed `typed`.
    std::string Typed(const std::string& typed) const;

    // ---- Lines of a multi-line edit: a line ends at "\n" ("\r\n" alike); a final line end
    // adds no line, and an empty text has one line.
    int GetLineCount() const;
    // The first line shown at the top; LineScroll moves it by lines (kept between the first
    // line and the last).
    int GetFirstVisibleLine() const { return m_firstLine; }
    void LineScroll(int lines);

    // ---- Undo: one step, the text before the user's last change (code that sets the text
    // keeps it). Undo swaps the two texts, so a second Undo redoes, and tells the parent as a
    // change by the user does (EN_UPDATE, then EN_CHANGE); false when there is nothing to undo.
    bool CanUndo() const { return m_canUndo; }
    bool Undo();
    void EmptyUndoBuffer() {
        m_canUndo = false;
        m_undoText.clear();
    }
    // The user's change (CWnd::Type): keeps the text before it for Undo.
    void KeepForUndo() {
        m_undoText = GetWindowText();
        m_canUndo = true;
    }

private:
    std::string m_undoText;
    bool m_canUndo = false;
    int m_selStart = 0, m_selEnd = 0;
    int m_limit = 0;
    int m_firstLine = 0;
};

// List box: entries of a text and a 64-bit item data, in the order added, or in case-blind text
// order with CS_SORTED. One selected entry, or any number with CS_EXTENDEDSEL.
class CListBox : public CWnd {
public:
    // The error result of the index-taking operations, as list boxes give it.
    static constexpr int kError = -1;

    // Adds an entry with item data 0 (at the end, or in its place in a sorted list); its index.
    int AddString(const std::string& text);
    // Inserts at index (-1: at the end), unsorted; the index, or kError beyond the end.
    int InsertString(int index, const std::string& text);
    // The number of entries left, or kError.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // kError for an index outside the entries, else 0.
    int SetItemData(int index, std::int64_t data);
    // kError for an index outside the entries.
    std::int64_t GetItemData(int index) const;
    // The entry's text; empty for an index outside the entries.
    std::string GetText(int index) const;
    // The first entry after start (-1: from the first) whose text is text, case-blind; kError.
    int FindStringExact(int start, const std::string& text) const;

    // Single selection: -1 clears it; kError for an index outside the entries (then nothing
    // is selected), else the index.
    virtual int SetCurSel(int index);
    // The selected entry; kError when none (and always in an extended list).
    int GetCurSel() const;
    // Extended selection: selects or clears one entry (-1: all). kError in a single list.
    int SetSel(int index, bool select = true);
    bool GetSel(int index) const;
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;
    bool IsExtended() const { return (GetStyle() & CS_EXTENDEDSEL) != 0; }

protected:
    bool Valid(int index) const { return index >= 0 && index < GetCount(); }

private:
    struct Entry {
        std::string text;
        std::int64_t data = 0;
        bool selected = false;
    };
    std::vector<Entry> m_entries;
};

// Combo box: a list with one selection whose text shows in the field; with CS_DROPDOWN the user
// may also type into the field.
class CComboBox : public CListBox {
public:
    int SetCurSel(int index) override;
};

// Up-down: a position kept in a range, written as a whole number into its buddy (the control
// before it in the template) when it moves.
class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const { lower = m_lower, upper = m_upper; }
    // Kept in the range; the previous position.
    int SetPos(int pos);
    int GetPos() const { return m_pos; }
    void SetBuddy(CWnd* buddy) { m_buddy = buddy ? buddy->GetSafeHwnd() : 0; }
    CWnd* GetBuddy() const { return CWnd::FromHandle(m_buddy); }

private:
    int m_lower = 0, m_upper = 100, m_pos = 0;
    HWND m_buddy = 0;
};

// Progress bar: 16-bit bounds, a step, a position kept in the range. StepIt past the upper bound
// starts over from the lower one.
class CProgressCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const { lower = m_lower, upper = m_upper; }
    // Each returns the previous position (SetStep the previous step).
    int SetPos(int pos);
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
    int GetPos() const { return m_pos; }
    int GetStep() const { return m_step; }

private:
    int Clamp(int pos) const { return pos < m_lower ? m_lower : pos > m_upper ? m_upper : pos; }
    int m_lower = 0, m_upper = 100, m_step = 10, m_pos = 0;
};

// Makes the control object of a template kind (not yet a window).
std::unique_ptr<CWnd> MakeControl(CtlKind kind);

// A window's Help button, found by what it is whatever its id: a push button that can take input,
// the platform's IDHELP or captioned "Help" in any case (an "&" that marks its key and blanks
// around it left out). Null when the window has none.
CButton* FindHelpButton(CWnd& wnd);
// F1 in a window works as its Help button does: the button FindHelpButton finds is clicked. False
// when the window has no such button.
bool PressHelpButton(CWnd& wnd);

}  // namespace vx
