#pragma once
// The input-sheet framework of the frame program: a modeless property sheet in a frame window of
// its own, whose data pages each hold one command text. A page's Insert! appends one composed
// line, its Apply! removes the model's objects of the page's kind and runs the text through the
// interpreter, and the sheet's "Apply all!" re-applies every page in the sheet's order and stores
// each text under its group code, so that the text comes back with the sheet and the document.
//
// Every sheet is a table of input kinds (InputKind) in its apply order; a page is a row of that
// table, and the later sheets add rows, not code. The sheet and its pages never own model
// objects; the sheet's frame belongs to the model window, which destroys it on the sheet's close
// notification.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/model_window/FrameInput.h"
#include "platform/ui/PropertySheet.h"

class CStructure;

namespace vx {

class CInputSheet;
class CInputSheetFrame;

// One of the model window's seven sheets, a row of the sheet frames table (SheetFrames.h).
struct SheetFrameRow {
    // The edit guard's forms: the question once, until the user gave the results up (GivenUp);
    // the question whenever the model holds results (Results); never a question (AlwaysOn).
    enum Guard { GivenUp, Results, AlwaysOn };
    int command;             // the model window's command that opens the sheet
    const char* frameClass;  // the host frame's class
    int titleId;             // the frame's title
    unsigned closeMessage;   // n of the close notification WM_USER + n
    unsigned helpContext;
    int addedHeight;         // pixels added below the pages for the button row
    // The button row's top from the sheet's rectangle: its bottom + rowBelowBottom, or, when
    // rowHeightFactor is not 0, its height + rowHeightFactor x height, truncated toward zero.
    int rowBelowBottom;
    double rowHeightFactor;
    Guard guard;
    // The host frame of the sheet.
    std::unique_ptr<CInputSheetFrame> (*make)(CFrameInput* window);

    int ButtonRowTop(int bottom, int height) const {
        return rowHeightFactor != 0.0 ? height + static_cast<int>(rowHeightFactor * height) : bottom + rowBelowBottom;
    }
};

// One kind of input a sheet applies.
struct InputKind {
    enum Role {
        Page,     // a tab of the sheet: its text is restored, applied and stored under groupCode
        Reapply,  // no tab: apply-all re-runs the model's stored text of groupCode when it is
                  // longer than 5 characters
        Built,    // a page object of the sheet that is not a tab; its apply operation exists
    };
    int groupCode;
    Role role;
    const char* pageClass;               // the page's class: its edit guard's skip toggle is one per class
    int templateId;                      // the page's dialog template, also its help context
    int captionId;                       // the tab's caption string
    int commandTypes[6];                 // the command types the page owns (0 ends the list)
    void (*prepare)(CStructure& model);  // what goes before the interpreter runs
    int changeCode, changeAction;        // the change record (0: none)
    void (*followUp)(CInputSheet& sheet);
    // Given results go into the result store: without one the kind takes nothing.
    bool needsResultStore = false;
};

// A data page: command text box 1081 in group box 1091, Insert! 1082 and Apply! 1096.
class CInputPage : public CPropertyPage {
public:
    static constexpr int kIdText = 1081, kIdInsert = 1082, kIdApply = 1096, kIdFrame = 1091;
    CInputPage(const DlgTemplate& tpl, const InputKind& kind);

    const InputKind& Kind() const { return m_kind; }
    const std::string& GetCommandText() const { return m_text; }
    void SetCommandText(std::string text) { m_text = std::move(text); }
    void AppendCommandText(const std::string& line) { m_text += line; }
    int IsEdited() const { return m_edited; }
    // The text box into the command text, and the command text into the box (no notification).
    void ReadTextControl();
    void WriteTextControl();

    // The buttons as the user presses them.
    void OnInsert();
    void OnApplyPage();

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int id, unsigned code) override;
    // The line Insert! appends (with its "\r\n"); false composes nothing. Text pages compose
    // nothing: their fields come with their own pages.
    virtual bool ComposeLine(std::string& line) {
        (void)line;
        return false;
    }
    // Insert! keeps the last this many lines in view.
    virtual int InsertLinesInView() const { return 9; }
    // The apply button (1096 on most pages, 1118 on some) and its text's string.
    virtual int ApplyButtonId() const { return kIdApply; }
    virtual int ApplyTextId() const;
    // Pages that ask the edit question before their apply (a No stops the apply).
    virtual bool AsksOnApply() const { return false; }
    // A page whose edits need no question: its edit guard does nothing and Insert! asks only the
    // change permission.
    virtual bool GuardsEdits() const { return true; }
    // Where the messages of an apply show: after the model window's refresh (the default), or
    // before it.
    virtual bool MessagesBeforeRefresh() const { return false; }
    // What a page does after its apply converted, before the refresh and after the messages.
    virtual void BeforeRefresh() {}
    virtual void AfterApply() {}
    CInputSheet* Sheet() const;

private:
    void OnTextUpdate();
    const InputKind& m_kind;
    std::string m_text;
    int m_edited = 0;
};

// A sheet of input pages. The derived sheet lists its kinds, makes its pages and its command-file
// page, and names its close notification and help context.
class CInputSheet : public CPropertySheet {
public:
    static constexpr int kIdClose = 1054, kIdApplyAll = 1055, kIdHelp = 1056, kIdAbort = 1057;
    static constexpr int kButtonWidth = 70, kButtonHeight = 25, kAddedHeight = 40;
    // The question before the first edit of a model with results; the export's failure message.
    static constexpr int kStrConfirmEdit = 40500, kStrCannotOpen = 41990;

    CInputSheet(CWnd* frame, CFrameInput* window, std::span<const InputKind> kinds);
    ~CInputSheet() override;

    CStructure* GetStructure() const { return m_structure; }
    CFrameInput* GetModelWindow() const { return m_window; }
    // The sheet's row of the frames table (null for a sheet outside it: the defaults then are
    // 40 px added height and the given-up edit guard).
    void SetFrameRow(const SheetFrameRow* row) { m_row = row; }
    const SheetFrameRow* FrameRow() const { return m_row; }
    int AddedHeight() const { return m_row ? m_row->addedHeight : kAddedHeight; }
    int IsPending() const { return m_pending; }
    std::span<const InputKind> Kinds() const { return m_kinds; }
    // The page of a group code (null when the sheet has none).
    CInputPage* PageOf(int groupCode) const;

    // The model window's change permission (1 go on).
    int CanChange() const;
    // 0: the page may change its text or the model; 1: the user declined. The form is the
    // row's guard.
    virtual int ConfirmInputEdit();
    void SetOkCaption();
    // The pages the user typed into read their boxes; the same pages show their texts again.
    void RefreshPageTexts();
    void RefreshPages();
    // The apply operation of a kind: returns 1 when the messages text is not empty afterwards.
    virtual int ApplyKind(const InputKind& kind, const std::string& text, std::string& messages);
    int ApplyGroup(int groupCode, const std::string& text, std::string& messages);
    // A change record of the frame program for the whole structure (code, action).
    void RecordChange(int code, int action);
    virtual void ApplyAllPages();
    // ---- The command-file page's services
    void ClearPageTexts();
    // Sends a line to the page that owns its command type (append 0: that page is emptied
    // first); a type no page owns is dropped. False when dropped.
    bool AddImportedLine(int commandType, int append, const std::string& line);
    // The page text a command type goes to (null when none owns it).
    CInputPage* PageOfType(int commandType) const;

    // Makes the window, the added height taller than its pages, and its button row (1057
    // hidden, when the sheet has it); false when it cannot be made. The row's top is the
    // table's rule on the sheet's rectangle, kept inside the added band (ButtonRowTop).
    bool MakeWindow(bool withAbort);
    int ButtonRowTop(const Rect& sheet) const;
    // The buttons of the row (children of the frame); PressButton: a click on one, false for
    // another id.
    CWnd* GetButton(int id) const;
    bool PressButton(int id);
    void OnCloseButton();
    void ShowMessages(const std::string& messages) const;

protected:
    bool OnCommand(int id, unsigned code) override;
    void OnMove(int x, int y) override;
    // The sheet's close notification (WM_USER + n) and help context: the row's by default.
    virtual unsigned CloseMessage() const { return m_row ? m_row->closeMessage : 0; }
    virtual unsigned HelpContext() const { return m_row ? m_row->helpContext : 0; }
    // Apply all's particular steps: whether it may run at all, the model window's data-changed
    // operation (OnModelDataChanged unless the sheet says), what goes before the kinds run and
    // what follows them (before the model window's refresh).
    virtual bool MayApplyAll() const { return true; }
    virtual void DataChanged();
    // The data change apply all announces: DataChanged unless the sheet says.
    virtual void ApplyAllDataChanged() { DataChanged(); }
    virtual void PrepareApplyAll() {}
    virtual void FollowApplyAll() {}
    // Apply all's walk of the table, in its order: each row's step, the messages gathered.
    void ApplyAllRows(std::string& messages);
    // One row's step: a page row's text (empty without its page) applied and stored under its
    // group code whatever its conversion said; a reapply row's stored text applied again when it
    // is longer than 5 characters; a built row nothing.
    virtual void ApplyAllRow(const InputKind& kind, std::string& messages);
    // The text of the page of a group code; empty when the sheet has no such page.
    std::string PageText(int groupCode) const;
    // The plot lists of the model window's frame emptied: what they name may go with the apply.
    void EmptyFramePlotLists();
    void AddInputPage(std::unique_ptr<CInputPage> page, bool tab);

    CWnd* m_frame;
    CFrameInput* m_window;
    CStructure* m_structure;
    std::span<const InputKind> m_kinds;
    std::vector<std::unique_ptr<CInputPage>> m_pages;
    const SheetFrameRow* m_row = nullptr;
    int m_pending = 0;
    int m_givenUp = 0;
};

// The frame window a sheet lives in: its close box only hides it; it answers the model window's
// questions before a save, a solve and the close.
class CInputSheetFrame : public CFrameWnd, public IModelWindowSheet {
public:
    explicit CInputSheetFrame(CFrameInput* window) : m_window(window) {}
    ~CInputSheetFrame() override;
    // The frame's row of the frames table, before Create (its sheet takes it too).
    void SetFrameRow(const SheetFrameRow* row) { m_row = row; }
    const SheetFrameRow* FrameRow() const { return m_row; }
    // Makes the window with its title, then the sheet; false (nothing left) when either fails.
    bool Create(const std::string& title);
    CInputSheet* GetSheet() const { return m_sheet.get(); }
    bool HasPendingInput() const override { return m_sheet && m_sheet->IsPending(); }
    void ApplyAllPages() override {
        if (m_sheet) m_sheet->ApplyAllPages();
    }

protected:
    virtual std::unique_ptr<CInputSheet> MakeSheet() = 0;
    virtual bool HasAbortButton() const { return false; }
    void OnClose() override { ShowWindow(false); }
    bool OnCommand(int id, unsigned code) override;
    void OnMove(int x, int y) override;
    void OnActivate(unsigned state, CWnd* other) override;
    CFrameInput* m_window;
    const SheetFrameRow* m_row = nullptr;
    std::unique_ptr<CInputSheet> m_sheet;
};

// One command line from a printf format in the C locale. Each conversion takes the next value;
// a real that the format would change (0.0004 under "%.3f") is written as the shortest text
// that reads back to the same double, and a whole number whose text fills its field or runs
// over it is preceded by one blank, so that it never runs into the value before it. Lines whose values
// fit are the format's own bytes.
struct ComposeValue {
    ComposeValue(int v) : isReal(false), whole(v) {}
    ComposeValue(long v) : isReal(false), whole(v) {}
    ComposeValue(double v) : isReal(true), real(v) {}
    ComposeValue(const char* s) : isText(true), text(s ? s : "") {}
    ComposeValue(const std::string& s) : isText(true), text(s) {}
    bool isReal = false, isText = false;
    long whole = 0;
    double real = 0.0;
    std::string text;
};
std::string ComposeLine(const char* format, std::initializer_list<ComposeValue> values);

// A text of the sheets: the frame program's string of that id, else the platform's.
std::string SheetText(int id);

}  // namespace vx
