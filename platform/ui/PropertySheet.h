#pragma once
// Property sheets: a sheet shows one of its pages at a time under a row of tabs captioned by the
// pages' templates. A page may refuse to be left (OnKillActive), marks itself modified to enable
// Apply, and applies its changes in OnApply. A modal sheet has OK, Cancel and Apply (and Help)
// buttons; a modeless one has none of its own and lives in a frame window that adds the buttons
// its program wants (CreateButton). The sheet does not own its pages.
// A sheet in wizard mode (SetWizardMode before DoModal) has no tabs: its buttons are Back,
// Next or Finish, and Cancel; each page sets which of them serve (SetWizardButtons) when it is
// activated, and its OnWizardBack, OnWizardNext and OnWizardFinish may refuse the step.
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

namespace vx {

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(const DlgTemplate& tpl) : CDialog(tpl) {}
    // A page that goes before its sheet (a member of the sheet's class) leaves the sheet.
    ~CPropertyPage() override;
    // The tab caption: the template's caption.
    std::string GetCaption() const;
    CPropertySheet* GetSheet() const { return m_sheet; }
    // Marks the page as having changes to apply; the sheet's Apply follows.
    void SetModified(bool modified = true);
    bool IsModified() const { return m_modified; }

    // False keeps the sheet on another page than this one (rarely used).
    virtual bool OnSetActive() { return true; }
    // False keeps the sheet on this page; the default reads and checks the fields.
    virtual bool OnKillActive() { return UpdateData(true); }
    // False keeps the sheet open on this page; true clears the modified flag.
    virtual bool OnApply() { return true; }
    // Cancel: the page's changes are dropped.
    virtual void OnReset() {}

    // ---- Wizard mode. Back and Next: 0 goes to the page before (after) this one, -1 stays,
    // any other value is the template id of the page to go to. Finish: true ends the sheet.
    virtual int OnWizardBack() { return 0; }
    virtual int OnWizardNext() { return 0; }
    // The default reads and checks the fields, as leaving the page does.
    virtual bool OnWizardFinish() { return OnKillActive(); }

protected:
    // A page has no OK or Cancel of its own: Enter and Escape in it are the sheet's.
    void OnOK() override {}
    void OnCancel() override {}
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    friend class CPropertySheet;
    bool Make(CPropertySheet* sheet, CWnd* parent);
    CPropertySheet* m_sheet = nullptr;
    bool m_modified = false;
};

class CPropertySheet : public CWnd {
public:
    explicit CPropertySheet(std::string caption, CWnd* parent = nullptr, int firstPage = 0);
    ~CPropertySheet() override;

    // ---- Pages (not owned), in tab order
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return m_active; }
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    // Leaves the active page (which may refuse) and shows the page at index. False when refused
    // or the index is out of range; the sheet then stays where it was.
    bool SetActivePage(int index);
    // The user clicks a tab: as SetActivePage, refused when the sheet cannot take input.
    bool ClickTab(int index);
    std::string GetTabCaption(int index) const;

    // ---- Modal: the end code (IDOK or IDCANCEL), -1 when there are no pages.
    int DoModal();
    // ---- Modeless, a child of a frame window (or any parent); shown at once.
    bool Create(CWnd* parent);

    // ---- The sheet's buttons (a modal sheet's own, or a frame program's through these).
    // OK: leave the active page, apply every page made so far, end with IDOK.
    bool PressOK();
    void PressCancel();
    // Apply: leave the active page and apply the pages made so far; enabled while a page is
    // modified.
    bool PressApply();
    bool IsApplyEnabled() const;
    void EndDialog(int result);

    // The pages' rectangle inside the sheet, in pixels (below the tabs; a wizard has none).
    Rect GetPageRect() const;

    // ---- Wizard mode: set before the sheet is made. The buttons' flags combine PSWIZB_*;
    // Finish takes Next's place while PSWIZB_FINISH or PSWIZB_DISABLEDFINISH is set.
    void SetWizardMode() { m_wizard = true; }
    bool IsWizard() const { return m_wizard; }
    void SetWizardButtons(unsigned flags);
    unsigned GetWizardButtons() const { return m_wizardButtons; }
    // The buttons as a user presses them: false when the button does not serve now or the page
    // (or a page left) refuses. Finish ends the sheet with ID_WIZFINISH.
    bool PressBack();
    bool PressNext();
    bool PressFinish();

protected:
    bool OnCommand(int id, unsigned code) override;
    void OnClose() override { PressCancel(); }
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    // Called when a page's modified flag changes.
    virtual void OnPageModified();

private:
    friend class CPropertyPage;
    bool ApplyPages();
    // Back or Next: the page the active page's answer names (0: the one `step` away).
    bool WizardStep(int answer, int step);
    bool ButtonServes(int id) const;
    void Forget(CPropertyPage* page);
    bool Build(CWnd* parent, bool modal);
    std::string m_caption;
    CWnd* m_parentWnd;
    std::vector<CPropertyPage*> m_pages;
    int m_active = -1, m_first;
    bool m_modal = false;
    bool m_wizard = false;
    unsigned m_wizardButtons = 0;
};

// F1 pressed in a top-level window as the user presses it: it goes to the control that has the
// focus inside the window, else to the active page of the sheet the window is or holds, else to
// the window; from there it climbs (page, sheet, frame) to the first that gives help. False when
// the window cannot take the key.
bool PressHelpKey(CWnd& top);

// The flags of SetWizardButtons.
enum : unsigned { PSWIZB_BACK = 1, PSWIZB_NEXT = 2, PSWIZB_FINISH = 4, PSWIZB_DISABLEDFINISH = 8 };

}  // namespace vx
