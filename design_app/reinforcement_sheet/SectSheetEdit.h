#pragma once
// CSectSheetEdit: the all-or-nothing bookkeeping the cross-section window's two modal sheets (the
// reinforcement sheet, the section-areas sheet) share. A sheet keeps copies of the key section's
// lists it edits (CopyList); its pages change the section's own lists at once. The sheet settles
// once: OK drops the copies, Cancel puts them back (PutBack) and hands the model base its lock
// status again; whichever comes first settles it, and the point-number display of the window
// returns to what it was either way.
//
// RunSectionLines is the page runner both sheets' pages use: command lines run through the
// interpreter on the window's working copy of the section, as a command file runs them; TakeOut,
// ItemsOf and UndoRun keep such a run all or nothing on the list it changes.
//
// Owns nothing: the window, the model and the section are the opener's.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class CKeySection;
class CStructure;

namespace vx {

class CSectionDesignDlg;
class CWnd;

class CSectSheetEdit {
public:
    // Reads the base's lock status, keeps the window's point-number display and, with
    // `showPointNo`, switches the numbers on. Unsettled afterwards.
    void Begin(CStructure* model, CSectionDesignDlg* wnd, bool showPointNo);
    // The first call after Begin gives the point-number display back and answers true; every
    // later call answers false and does nothing.
    bool Settle();
    // After a revert: the lock status read by Begin goes back to the base.
    void RestoreBase();
    bool IsSettled() const { return m_bSettled != 0; }

private:
    CStructure* m_pStructure = nullptr;
    CSectionDesignDlg* m_pSectionWnd = nullptr;
    int m_nBaseStatus = 0;
    int m_bBaseBusy = 0;
    int m_nShowPointNo = 0;
    int m_bSettled = 1;
};

// A copy of every item of `from`, in list order, into `to` (emptied first).
template <class List> void CopyList(const List& from, List& to) {
    to.clear();
    to.reserve(10);
    for (const auto& item : from) to.push_back(std::make_unique<typename List::value_type::element_type>(*item));
}

// The backup becomes the section's list; the edited items are deleted and the backup left empty.
template <class List> void PutBack(List& live, List& backup) {
    live.clear();
    live.swap(backup);
}

// Runs `lines` on the window's working copy `section` (bound into the interpreter for the run).
// True when every line was taken; otherwise the interpreter's messages are shown over `parent`
// in the error dialog and false comes back: the caller undoes what the lines made.
bool RunSectionLines(CWnd* parent, CStructure* model, CKeySection* section, const std::string& lines);

// The question a page with input not applied asks when it is left: true to apply the input now.
bool AskApplyOnLeave();

// A replaced item leaves `list` before the lines run: it comes back with its place in `at`; null
// when the list does not hold `item`.
template <class List> typename List::value_type TakeOut(List& list, const void* item, size_t& at) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) {
            typename List::value_type taken = std::move(list[i]);
            list.erase(list.begin() + static_cast<long>(i));
            at = i;
            return taken;
        }
    return nullptr;
}

// The items of `list` before a run, to tell what the run made.
template <class List> std::vector<const void*> ItemsOf(const List& list) {
    std::vector<const void*> items;
    for (const auto& item : list) items.push_back(item.get());
    return items;
}

// All or nothing after a refused run: what the lines made (every item not in `kept`) goes, and
// what the page took out comes back at its place.
template <class List>
void UndoRun(List& list, const std::vector<const void*>& kept, typename List::value_type taken, size_t at) {
    std::erase_if(list,
                  [&](const auto& item) { return std::find(kept.begin(), kept.end(), item.get()) == kept.end(); });
    if (taken) list.insert(list.begin() + static_cast<long>(std::min(at, list.size())), std::move(taken));
}

}  // namespace vx
