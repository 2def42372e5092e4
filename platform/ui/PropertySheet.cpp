// A sheet's page protocol:
// 1. A page's window is made the first time the page is shown (CPropertyPage::Make, which runs
//    its OnInitDialog); the sheet opens on its first page, or the one its constructor names.
// 2. Changing pages (SetActivePage) asks the active page's OnKillActive first; false keeps the
//    sheet on it. Then the new page's OnSetActive; false keeps the old page.
// 3. OK and Apply leave the active page as in 2, then run OnApply of every page made so far, in
//    tab order (ApplyPages); a page that refuses becomes the active page and the sheet stays.
//    A page whose OnApply succeeds is no longer modified; Apply is enabled while any page is.
// 4. Cancel runs OnReset of every page made so far and ends the sheet with IDCANCEL.
// 5. Wizard mode: no tabs and no Apply. Back and Next serve only while the active page's last
//    SetWizardButtons allows them; the page's OnWizardBack/OnWizardNext answers first (-1 stays),
//    then the step is as in 2 (PressBack, PressNext). Finish asks the page's OnWizardFinish and
//    ends the sheet with ID_WIZFINISH only when it agrees (PressFinish). Enter is Next or Finish.
#include "platform/ui/PropertySheet.h"

#include <algorithm>

#include "platform/ui/Menu.h"
#include "platform/ui/WindowHost.h"

namespace vx {

namespace {

// The height of the tab row and of the button row of a modal sheet, and the button size, in
// pixels.
constexpr int kTabHeight = 24, kButtonRow = 32, kButtonWidth = 75, kButtonHeight = 23, kMargin = 7;

}  // namespace

// ---- Page

CPropertyPage::~CPropertyPage() {
    if (m_sheet) m_sheet->Forget(this);
}

std::string CPropertyPage::GetCaption() const { return TemplateText(GetTemplate().caption, GetTemplate().captionId); }

void CPropertyPage::SetModified(bool modified) {
    m_modified = modified;
    if (m_sheet) m_sheet->OnPageModified();
}

bool CPropertyPage::Make(CPropertySheet* sheet, CWnd* parent) {
    m_sheet = sheet;
    if (IsWindow()) return true;
    if (!CreateFromTemplate(parent)) return false;
    const Rect r = sheet->GetPageRect();
    MoveWindow(Rect{r.x, r.y, GetWindowRect().cx, GetWindowRect().cy});
    OnInitDialog();
    return IsWindow();
}

std::int64_t CPropertyPage::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_KEYDOWN && m_sheet && (wParam == VK_RETURN || wParam == VK_ESCAPE))
        return m_sheet->SendMessage(msg, wParam, lParam);
    return CDialog::WindowProc(msg, wParam, lParam);
}

// ---- Sheet

CPropertySheet::CPropertySheet(std::string caption, CWnd* parent, int firstPage)
    : m_caption(std::move(caption)), m_parentWnd(parent), m_first(firstPage) {}

CPropertySheet::~CPropertySheet() {
    // The pages are not ours, but their windows live inside ours.
    for (CPropertyPage* p : m_pages) {
        p->DestroyWindow();
        p->m_sheet = nullptr;
    }
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page) return;
    page->m_sheet = this;
    m_pages.push_back(page);
}

void CPropertySheet::Forget(CPropertyPage* page) {
    const auto at = std::find(m_pages.begin(), m_pages.end(), page);
    if (at == m_pages.end()) return;
    const int index = static_cast<int>(at - m_pages.begin());
    m_pages.erase(at);
    if (m_active == index)
        m_active = -1;
    else if (m_active > index)
        --m_active;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

std::string CPropertySheet::GetTabCaption(int index) const {
    const CPropertyPage* p = GetPage(index);
    return p ? p->GetCaption() : std::string();
}

Rect CPropertySheet::GetPageRect() const {
    int cx = 0, cy = 0;
    for (const CPropertyPage* p : m_pages) {
        const Rect r = DialogToPixels(DlgRect{0, 0, p->GetTemplate().cx, p->GetTemplate().cy});
        cx = std::max(cx, r.cx);
        cy = std::max(cy, r.cy);
    }
    return Rect{kMargin, kMargin + (m_wizard ? 0 : kTabHeight), cx, cy};
}

bool CPropertySheet::Build(CWnd* parent, bool modal) {
    if (m_pages.empty()) return false;
    const Rect page = GetPageRect();
    const int cx = page.Right() + kMargin;
    const int cy = page.Bottom() + kMargin + (modal ? kButtonRow : 0);
    CreateWindowObject(parent, 0, m_caption, Rect{0, 0, cx, cy}, modal ? 0u : unsigned(DS_CHILD), modal);
    ShowWindow(true);
    m_modal = modal;
    if (modal) {
        // From the right edge leftwards, as sheets place them; a wizard's Finish shares Next's
        // place and shows while the page says so.
        struct Button {
            int id;
            const char* text;
            unsigned style;
        };
        static constexpr Button kSheetButtons[] = {{IDOK, "OK", CS_DEFAULT},
                                                   {IDCANCEL, "Cancel", 0},
                                                   {ID_APPLY_NOW, "&Apply", CS_DISABLED},
                                                   {IDHELP, "Help", 0}};
        static constexpr Button kWizardButtons[] = {{ID_WIZBACK, "< &Back", CS_DISABLED},
                                                    {ID_WIZNEXT, "&Next >", CS_DEFAULT | CS_DISABLED},
                                                    {ID_WIZFINISH, "&Finish", CS_DEFAULT | CS_DISABLED},
                                                    {IDCANCEL, "Cancel", 0}};
        const Button* buttons = m_wizard ? kWizardButtons : kSheetButtons;
        const int slots = m_wizard ? 3 : 4;
        int x = cx - kMargin - slots * kButtonWidth - (slots - 1) * kMargin;
        const int y = page.Bottom() + kMargin;
        for (int i = 0; i < 4; ++i) {
            const Button& b = buttons[i];
            CButton* made = CreateButton(b.id, b.text, Rect{x, y, kButtonWidth, kButtonHeight}, b.style);
            if (b.id == ID_WIZFINISH) made->ShowWindow(false);
            if (b.id != ID_WIZNEXT) x += kButtonWidth + kMargin;
        }
    }
    m_active = -1;
    const int first = m_first >= 0 && m_first < GetPageCount() ? m_first : 0;
    if (!SetActivePage(first)) return false;
    PlaceAsShown();
    if (CWindowHost* host = GetWindowHost()) host->WindowMade(*this);
    return true;
}

bool CPropertySheet::SetActivePage(int index) {
    CPropertyPage* next = GetPage(index);
    if (!next || !IsWindow()) return false;
    if (index == m_active) return true;
    CPropertyPage* old = GetActivePage();
    if (old && old->IsWindow() && !old->OnKillActive()) return false;
    if (!next->Make(this, this) || !next->OnSetActive()) return false;
    if (old) old->ShowWindow(false);
    next->ShowWindow(true);
    m_active = index;
    return true;
}

bool CPropertySheet::ClickTab(int index) { return !m_wizard && CanTakeInput() && SetActivePage(index); }

// ---- Wizard mode

void CPropertySheet::SetWizardButtons(unsigned flags) {
    m_wizardButtons = flags;
    const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    if (CWnd* back = GetDlgItem(ID_WIZBACK)) back->EnableWindow((flags & PSWIZB_BACK) != 0);
    if (CWnd* next = GetDlgItem(ID_WIZNEXT)) {
        next->ShowWindow(!finish);
        next->EnableWindow(!finish && (flags & PSWIZB_NEXT) != 0);
    }
    if (CWnd* done = GetDlgItem(ID_WIZFINISH)) {
        done->ShowWindow(finish);
        done->EnableWindow((flags & PSWIZB_FINISH) != 0);
    }
}

bool CPropertySheet::ButtonServes(int id) const {
    if (!m_wizard || !IsWindow()) return false;
    const CWnd* button = GetDlgItem(id);
    return button && button->IsWindowVisible() && button->IsWindowEnabled();
}

bool CPropertySheet::WizardStep(int answer, int step) {
    if (answer == -1) return false;
    int index = m_active + step;
    if (answer != 0) {
        index = -1;
        for (int i = 0; i < GetPageCount(); ++i)
            if (m_pages[static_cast<size_t>(i)]->GetTemplate().id == answer) index = i;
    }
    return SetActivePage(index);
}

bool CPropertySheet::PressBack() {
    CPropertyPage* page = GetActivePage();
    return ButtonServes(ID_WIZBACK) && page && WizardStep(page->OnWizardBack(), -1);
}

bool CPropertySheet::PressNext() {
    CPropertyPage* page = GetActivePage();
    return ButtonServes(ID_WIZNEXT) && page && WizardStep(page->OnWizardNext(), 1);
}

bool CPropertySheet::PressFinish() {
    CPropertyPage* page = GetActivePage();
    if (!ButtonServes(ID_WIZFINISH) || !page || !page->OnWizardFinish()) return false;
    EndDialog(ID_WIZFINISH);
    return true;
}

bool PressHelpKey(CWnd& top) {
    CWnd* target = &top;
    if (CWnd* focus = CWnd::GetFocus(); focus && focus->GetTopLevel() == &top && focus->CanTakeInput()) {
        target = focus;
    } else {
        auto* sheet = dynamic_cast<CPropertySheet*>(&top);
        for (CWnd* child : top.GetChildren())
            if (!sheet) sheet = dynamic_cast<CPropertySheet*>(child);
        CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr;
        if (page && page->CanTakeInput()) target = page;
    }
    return target->PressKey(VK_F1);
}

int CPropertySheet::DoModal() {
    const CModalDisabler disabled(GetSafeOwner(m_parentWnd), this);
    PrepareModalLoop();
    int result = -1;
    if (Build(m_parentWnd, true)) {
        // The window the user works in, as a modal dialog is (CDialog::DoModal).
        if (IsWindowVisible()) SetActiveWindow();
        RunModalScript();
        result = RunModalLoop();
    }
    for (CPropertyPage* p : m_pages) p->DestroyWindow();
    DestroyWindow();
    m_active = -1;
    return result;
}

bool CPropertySheet::Create(CWnd* parent) {
    if (IsWindow()) return true;
    return Build(parent, false);
}

bool CPropertySheet::ApplyPages() {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* p = m_pages[static_cast<size_t>(i)];
        if (!p->IsWindow()) continue;
        if (!p->OnApply()) {
            if (i != m_active) {
                if (CPropertyPage* old = GetActivePage()) old->ShowWindow(false);
                p->ShowWindow(true);
                m_active = i;
            }
            return false;
        }
        p->m_modified = false;
    }
    OnPageModified();
    return true;
}

bool CPropertySheet::PressOK() {
    CPropertyPage* active = GetActivePage();
    if (active && active->IsWindow() && !active->OnKillActive()) return false;
    if (!ApplyPages()) return false;
    EndDialog(IDOK);
    return true;
}

void CPropertySheet::PressCancel() {
    for (CPropertyPage* p : m_pages)
        if (p->IsWindow()) p->OnReset();
    EndDialog(IDCANCEL);
}

bool CPropertySheet::PressApply() {
    if (!IsApplyEnabled()) return false;
    CPropertyPage* active = GetActivePage();
    if (active && active->IsWindow() && !active->OnKillActive()) return false;
    return ApplyPages();
}

bool CPropertySheet::IsApplyEnabled() const {
    return std::any_of(m_pages.begin(), m_pages.end(),
                       [](const CPropertyPage* p) { return p->IsWindow() && p->IsModified(); });
}

void CPropertySheet::OnPageModified() {
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(IsApplyEnabled());
}

void CPropertySheet::EndDialog(int result) {
    if (m_modal)
        EndModalLoop(result);
    else
        ShowWindow(false);
}

bool CPropertySheet::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED) return false;
    switch (id) {
    case IDOK: PressOK(); return true;
    case IDCANCEL: PressCancel(); return true;
    case ID_WIZBACK: PressBack(); return true;
    case ID_WIZNEXT: PressNext(); return true;
    case ID_WIZFINISH: PressFinish(); return true;
    case ID_APPLY_NOW: PressApply(); return true;
    case IDHELP:
        // Help on a page is asked by the page's template number.
        if (CPropertyPage* p = GetActivePage()) ShowHelp(static_cast<unsigned>(p->GetTemplate().id));
        return true;
    default: return false;
    }
}

std::int64_t CPropertySheet::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    // F1: the active page's help (its own Help button), else the sheet's Help button, else the
    // help of the window around a modeless sheet (its frame's Help button).
    if (msg == WM_KEYDOWN && wParam == VK_F1) {
        CPropertyPage* page = GetActivePage();
        if ((page && page->IsWindow() && page->OnHelpKey()) || PressHelpButton(*this)) return 0;
        return CWnd::WindowProc(msg, wParam, lParam);
    }
    if (msg == WM_KEYDOWN && m_modal) {
        if (wParam == VK_RETURN && m_wizard) {
            if (!PressNext()) PressFinish();
        } else if (wParam == VK_RETURN) {
            PressOK();
        }
        if (wParam == VK_ESCAPE) PressCancel();
        return 0;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

}  // namespace vx
