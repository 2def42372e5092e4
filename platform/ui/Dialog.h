#pragma once
// CDialog: a window built from a dialog template, shown modally (DoModal returns the end code) or
// modelessly (Create; its owner keeps the object and shows it again). Data exchange binds fields
// of the dialog object to its controls: UpdateData(false) writes them, UpdateData(true) reads
// and checks them, and a number field that does not read as a number stops the action with the
// platform's prompt. Headless, a modal dialog is driven by its own initialisation or by a modal
// script (PushModalScript of platform/ui/Window.h) that clicks, types and posts before the modal loop runs.
#include <functional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Template.h"
#include "platform/ui/Window.h"

namespace vx {

class CDialog;

// Dialog units to pixels, with the base units of the dialogs' 8-point font.
Rect DialogToPixels(const DlgRect& r);

// One pass of data exchange. A failed field shows its prompt through the message sink and takes
// the focus; the fields after it are left alone.
class CDataExchange {
public:
    CDataExchange(CDialog* dlg, bool saveAndValidate) : m_dlg(dlg), m_save(saveAndValidate) {}
    CDialog* Dialog() const { return m_dlg; }
    bool Saving() const { return m_save; }
    bool Failed() const { return m_failed; }
    void Fail(int id, const std::string& prompt);

private:
    CDialog* m_dlg;
    bool m_save;
    bool m_failed = false;
};

// The prompts of number fields.
inline constexpr const char* kPromptNumber = "Please enter a number.";
inline constexpr const char* kPromptInteger = "Please enter an integer.";

// The readers of number fields: blanks around the number are allowed, nothing else; the C locale.
bool ReadDouble(const std::string& text, double& value);
bool ReadInt(const std::string& text, int& value);

void DDX_Text(CDataExchange& dx, int id, std::string& value);
void DDX_Text(CDataExchange& dx, int id, int& value);
void DDX_Text(CDataExchange& dx, int id, double& value);
void DDX_Check(CDataExchange& dx, int id, int& value);
// The index of the checked radio button of the group starting at id; -1 when none.
void DDX_Radio(CDataExchange& dx, int id, int& value);
// Checks of fields already read (call each right after the DDX_Text of its field): a value
// outside its bounds fails like a field that does not read, with the prompt below, the focus on
// the field and the action stopped. Lengths count characters, not bytes.
inline constexpr const char* kPromptMaxChars = "Please enter no more than %d characters.";
inline constexpr const char* kPromptIntRange = "Please enter an integer between %d and %d.";
inline constexpr const char* kPromptNumberRange = "Please enter a number between %s and %s.";
void DDV_MaxChars(CDataExchange& dx, int id, const std::string& value, int count);
void DDV_MinMaxInt(CDataExchange& dx, int id, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange& dx, int id, double value, double minValue, double maxValue);
// The shortest decimal text that reads back to the value ("0.1", "1e+20").
std::string ShortestNumberText(double value);

// The selected index of a combo or list box; -1 when none.
void DDX_CBIndex(CDataExchange& dx, int id, int& value);
void DDX_LBIndex(CDataExchange& dx, int id, int& value);

class CDialog : public CWnd {
public:
    explicit CDialog(const DlgTemplate& tpl, CWnd* parent = nullptr);
    // The template of an id in the current resource module (platform/ui/ResourceModule.h), looked
    // up now; an id that no module has gives a dialog that cannot be made (DoModal gives -1).
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;
    const DlgTemplate& GetTemplate() const { return m_tpl; }

    // ---- Modal: disables the program's other windows while it runs (CModalDisabler); the end
    // code, -1 when the window could not be made.
    int DoModal();
    // A modal window the user works in beside the main window (one with a menu of its own): while
    // it runs the main window's commands work, and the main window's Exit and the close of a
    // document end its loop first, through its close. Set before DoModal.
    void SetWorkingWindow(bool working = true) { m_working = working; }
    bool IsWorkingWindow() const { return m_working; }
    // Modal: ends the loop with the code. Modeless: hides the window and notifies the owner.
    void EndDialog(int result);
    bool IsModal() const { return m_modal; }

    // ---- Modeless: makes the window (again, when it was destroyed); shown when the template is
    // visible. A modeless dialog ended by OK, Cancel, Escape or its close box is hidden, and
    // its owner gets closeMessage posted when one is set.
    bool Create(CWnd* parent = nullptr);
    void SetCloseNotification(CWnd* owner, unsigned closeMessage);

    // ---- Data exchange
    bool UpdateData(bool saveAndValidate = true);

    // ---- Controls by id; null when there is none of that type.
    template <class T> T* GetControl(int id) const { return dynamic_cast<T*>(GetDlgItem(id)); }
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    // The id of the button Enter presses; 0 for none.
    int GetDefID() const;
    // Moves the focus to the next control with a tab stop that can take input (back: previous).
    void NextDlgCtrl(bool back = false);

    // ---- Help
    // F1 in the dialog or in one of its controls (in a sheet's page, the sheet asks its active
    // page first): the help the dialog gives, true when it gave some. The platform's presses the
    // dialog's Help button (PressHelpButton); a page or dialog whose help is a topic of its own
    // asks for it here instead.
    virtual bool OnHelpKey();

protected:
    // Builds the window, its menu and its controls from the template; a resizable one gets its
    // first WM_SIZE then, before OnInitDialog.
    bool CreateFromTemplate(CWnd* parent);
    // The object of a template's control: the platform's control of its kind, unless a dialog
    // makes one of its own classes for it (a link in place of a text).
    virtual std::unique_ptr<CWnd> MakeControlObject(const DlgControl& control) { return MakeControl(control.kind); }
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx) { (void)dx; }
    virtual void OnOK();
    virtual void OnCancel();
    bool OnCommand(int id, unsigned code) override;
    void OnClose() override { OnCancel(); }
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    const DlgTemplate& m_tpl;
    CWnd* m_parentWnd;
    bool m_modal = false, m_working = false;
    HWND m_notifyOwner = 0;
    unsigned m_notifyMessage = 0;
};

// The platform's open and save file dialogs. Headless they ask an installable handler (tests);
// without one they are cancelled. Filters as "Text (*.txt)|*.txt|All files (*.*)|*.*||".
// Flags of a file dialog, with the platform's usual values.
enum : unsigned { OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_FILEMUSTEXIST = 0x1000 };
// The question before a save dialog's answer replaces a file that exists.
inline constexpr const char* kAskToReplace = "%s already exists.\nDo you want to replace it?";

struct FileDialogRequest {
    bool open = true;
    unsigned flags = 0;
    std::string defaultExt, fileName;
    // The dialog's title; empty: the platform's own ("Open", "Save As").
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;  // (label, pattern)
};
using FileDialogHandler = std::function<bool(const FileDialogRequest& request, std::string& path)>;
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

class CFileDialog {
public:
    // With OFN_OVERWRITEPROMPT a save dialog asks kAskToReplace (Yes/No) when the file chosen
    // exists; No cancels it. With OFN_FILEMUSTEXIST an open dialog's answer must exist.
    CFileDialog(bool open, const std::string& defaultExt, const std::string& fileName, const std::string& filter,
                unsigned flags = 0);
    const FileDialogRequest& Request() const { return m_request; }
    void SetTitle(const std::string& title) { m_request.title = title; }
    int DoModal();
    std::string GetPathName() const { return m_path; }

private:
    FileDialogRequest m_request;
    std::string m_path;
};

}  // namespace vx
