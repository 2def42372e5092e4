#pragma once
// CReinfSheetPage: what every page of a reinforcement sheet (a CReinfSheetBase) shares, whether it
// edits reinforcement groups, tendon groups, groups by coordinates or stirrups: the links to the
// sheet, the model, the key section and the window, taken when the page opens (TakeSheet); OK and
// Cancel, which settle the sheet; F1 on the page's help; the leave question of a page with input
// not applied; the table that routes a control's notification to its command; and the combo boxes
// of numbered items (groups, stirrups) and of candidate types, with Remove of the chosen item.
// CGroupListPage adds what the pages of numbered groups share: the selected group and its mark,
// choosing a group on the list and Remove.
//
// Owns nothing: the sheet, the window and the model are the opener's, and the edited items live in
// the key section's lists.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/StringTable.h"
#include "platform/ui/PropertySheet.h"

class CKeySection;
class CReinfType;
class CStructure;

namespace vx {

class CReinfSheetBase;
class CSectionDesignDlg;
class CVexaDesignDoc;

class CReinfSheetPage : public CPropertyPage {
public:
    CReinfSheetPage(const DlgTemplate& tpl, unsigned helpContext);
    ~CReinfSheetPage() override;

protected:
    // ---- The sheet
    // Takes the sheet, the model, the key section, the window and its document (the first step of
    // every page's initialisation); the links stay null on a sheet of another kind.
    void TakeSheet();
    // OK keeps the sheet's edits; Cancel puts its copies back, and the page forgets its item.
    bool OnApply() override;
    void OnReset() override;
    // The item the page showed went with the edited list.
    virtual void ForgetSelection() {}
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

    // ---- Commands and questions
    // One control a page routes: the notification that runs it and what it runs.
    struct Command {
        int id;
        unsigned code;
        std::function<void()> run;
    };
    // Runs the command of `id` when `code` is its notification; true when the table has `id`.
    static bool RouteCommand(std::span<const Command> table, int id, unsigned code);
    // Leaving with input not applied (`modified`) asks whether to apply it: Yes runs `apply`, No
    // `reload`. False when `apply` refused: input that cannot be applied keeps the page.
    bool SettleOnLeave(bool modified, const std::function<bool()>& apply, const std::function<void()>& reload);
    // A yes/no question of the string `textId` under the pages' title: true for Yes.
    bool Ask(int textId);
    void Redraw();
    void SetUpdateLevel();

    // ---- Controls
    // The chosen line's item data of the combo `id`; -1 when none.
    int ChosenData(int id) const;
    void EnableControl(int id, bool on);

    // The numbered items of `list` that `keep` takes, a line each in `format` (number and name),
    // with the number as item data. The line of `selected` is chosen when the combo shows it,
    // found by its number, as a sorted combo moves lines; otherwise none is.
    template <class List, class Keep>
    void FillNumberedCombo(int id, const List* list, const char* format, const void* selected, Keep keep);

    // The candidate types on the combo `id`, a line each: the no-type entry (number 0), else the
    // type's number and `describe`'s text, or no line where `describe` gives none; "! " marks the
    // locked type. The line of `typeNo` is chosen, else the first, whose number `typeNo` becomes;
    // on an empty list `typeNo` becomes -1 when `forgetWhenEmpty`, else it stays.
    template <class TypeList, class Describe>
    void FillTypeCombo(int id, const TypeList& types, bool locked, int& typeNo, bool forgetWhenEmpty,
                       Describe describe);
    // The text of a longitudinal type (bundles, centre or area): its description; none for another.
    static std::optional<std::string> LongitudinalTypeText(const CReinfType& type);

    // Remove of the item the chosen line of the combo `id` names, found in `list` by `find`: the
    // window's update level is raised and the item leaves the list. `nextNo` is the number of the
    // line that takes its place, the next line, else the first; -1 when no line is left. False
    // when nothing was removed.
    template <class List, class Find> bool RemoveChosenItem(int id, List* list, Find find, int& nextNo);

    CReinfSheetBase* m_pSheet = nullptr;
    CSectionDesignDlg* m_pSectionWnd = nullptr;
    CStructure* m_pStructure = nullptr;
    CKeySection* m_pKeySection = nullptr;
    CVexaDesignDoc* m_pDoc = nullptr;

private:
    unsigned m_nHelpContext;
};

// The pages of numbered groups in one of the key section's lists (reinforcement groups, tendon
// groups, groups by coordinates). `Group` is the list's item class; the list holds groups of
// every placement, and group numbers are one range over all of them.
template <class Group> class CGroupListPage : public CReinfSheetPage {
public:
    CGroupListPage(const DlgTemplate& tpl, unsigned helpContext, int groupListId)
        : CReinfSheetPage(tpl, helpContext), m_nGroupListId(groupListId) {}

    Group* GetSelGroup() const { return m_pSelGroup; }
    // Choosing a line shows its group; input not applied is dropped.
    void OnSelchangeGroup();
    // The group of the chosen line leaves the list (no line removes a group); the group of the
    // next line, else of the first, is shown; without one, the first free number.
    void OnRemoveGroup();

protected:
    void ForgetSelection() override { m_pSelGroup = nullptr; }
    // The key section's group of number `no`, of any placement; null when none. The key section
    // is there.
    virtual Group* FindGroup(int no) const = 0;
    virtual int FirstFreeGroupNo() const = 0;
    virtual void FillGroupList() = 0;
    virtual void LoadGroup() = 0;
    // After the page's last group was removed.
    virtual void OnLastGroupRemoved() {}
    // The mark moves from the selected group to `g`.
    void SelectGroup(Group* g) {
        if (m_pSelGroup) m_pSelGroup->SetSelected(0);
        m_pSelGroup = g;
        if (m_pSelGroup) m_pSelGroup->SetSelected(1);
    }

    std::vector<std::unique_ptr<Group>>* m_pGroupList = nullptr;
    Group* m_pSelGroup = nullptr;
    int m_nGroupNo = 0;

private:
    int m_nGroupListId;
};

// ---- templates ---------------------------------------------------------------------------------

template <class Group> void CGroupListPage<Group>::OnSelchangeGroup() {
    Group* found = m_pKeySection ? FindGroup(ChosenData(m_nGroupListId)) : nullptr;
    if (!found) return;
    SelectGroup(found);
    LoadGroup();
    Redraw();
}

template <class Group> void CGroupListPage<Group>::OnRemoveGroup() {
    int nextNo = -1;
    if (!m_pKeySection || !RemoveChosenItem(
                              m_nGroupListId, m_pGroupList, [this](int no) { return FindGroup(no); }, nextNo))
        return;
    m_pSelGroup = nullptr;
    if (nextNo < 0) {
        m_nGroupNo = FirstFreeGroupNo();
        FillGroupList();
        OnLastGroupRemoved();
        Redraw();
        UpdateData(false);
        return;
    }
    SelectGroup(FindGroup(nextNo));
    FillGroupList();
    LoadGroup();
    Redraw();
}

template <class List, class Keep>
void CReinfSheetPage::FillNumberedCombo(int id, const List* list, const char* format, const void* selected, Keep keep) {
    auto* box = GetControl<CComboBox>(id);
    if (!box || !list) return;
    box->ResetContent();
    int selectedNo = -1;
    bool shown = false;
    for (const auto& item : *list) {
        if (!keep(*item)) continue;
        box->SetItemData(box->AddString(Format(format, item->GetNo(), item->GetName().c_str())), item->GetNo());
        if (item.get() == selected) {
            selectedNo = item->GetNo();
            shown = true;
        }
    }
    box->SetCurSel(-1);
    for (int i = 0; shown && i < box->GetCount(); ++i)
        if (static_cast<int>(box->GetItemData(i)) == selectedNo) box->SetCurSel(i);
}

template <class TypeList, class Describe>
void CReinfSheetPage::FillTypeCombo(int id, const TypeList& types, bool locked, int& typeNo, bool forgetWhenEmpty,
                                    Describe describe) {
    // The string-table entries of the list's lines: "No type" and the "No." head.
    constexpr int kStrNoType = 35033, kStrNo = 35030;
    auto* box = GetControl<CComboBox>(id);
    if (!box) return;
    box->ResetContent();
    for (const auto& t : types) {
        std::string text;
        if (t->GetNo() == 0) {
            text = LoadResourceString(kStrNoType);
        } else if (std::optional<std::string> described = describe(*t)) {
            text = LoadResourceString(kStrNo) + Format(" %i: ", t->GetNo()) + *described;
        } else {
            continue;
        }
        if (locked && t->GetNo() == typeNo) text = "! " + text;
        box->SetItemData(box->AddString(text), t->GetNo());
    }
    int sel = -1;
    if (typeNo > 0)
        for (int i = 0; i < box->GetCount(); ++i)
            if (box->GetItemData(i) == typeNo) sel = i;
    if (sel < 0 && box->GetCount() > 0) {
        sel = 0;
        typeNo = static_cast<int>(box->GetItemData(0));
    } else if (sel < 0 && forgetWhenEmpty) {
        typeNo = -1;
    }
    box->SetCurSel(sel);
}

template <class List, class Find> bool CReinfSheetPage::RemoveChosenItem(int id, List* list, Find find, int& nextNo) {
    auto* box = GetControl<CComboBox>(id);
    if (!box || box->GetCount() == 0 || !list) return false;
    const int sel = box->GetCurSel();
    const auto* gone = find(ChosenData(id));
    if (!gone) return false;
    nextNo = -1;
    if (box->GetCount() > 1) nextNo = static_cast<int>(box->GetItemData(sel + 1 < box->GetCount() ? sel + 1 : 0));
    SetUpdateLevel();
    std::erase_if(*list, [gone](const auto& item) { return item.get() == gone; });
    return true;
}

}  // namespace vx
