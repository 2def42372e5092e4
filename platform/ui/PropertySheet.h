#pragma once
// Property sheets: a sheet shows one of its pages at a time under a row of tabs captioned by the
// pages' templates. A page may refuse to be left (OnKillActive), marks itself modified to enable
// Apply, and applies its changes in OnApply. A modal sheet has OK, Cancel and Apply (and Help)
// buttons; a modeless one has none of its own and lives in a frame window that adds the buttons
// its program wants (CreateButton). The sheet does not own its pages.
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

    // The pages' rectangle inside the sheet, in pixels (below the tabs).
    Rect GetPageRect() const;

protected:
    bool OnCommand(int id, unsigned code) override;
    void OnClose() override { PressCancel(); }
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    // Called when a page's modified flag changes.
    virtual void OnPageModified();

private:
    friend class CPropertyPage;
    bool ApplyPages();
    void Forget(CPropertyPage* page);
    bool Build(CWnd* parent, bool modal);
    std::string m_caption;
    CWnd* m_parentWnd;
    std::vector<CPropertyPage*> m_pages;
    int m_active = -1, m_first;
    bool m_modal = false;
};

}  // namespace vx
