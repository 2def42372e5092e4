#pragma once
// CSectSheetEdit: the all-or-nothing bookkeeping the cross-section window's two modal sheets (the
// reinforcement sheet, the section-areas sheet) share. A sheet keeps copies of the key section's
// lists it edits (CopyList); its pages change the section's own lists at once. The sheet settles
// once: OK drops the copies, Cancel puts them back (PutBack) and hands the model base its lock
// status again; whichever comes first settles it, and the point-number display of the window
// returns to what it was either way.
//
// RunSectionLines is the page runner both sheets' pages use: command lines run through the
// interpreter on the window's working copy of the section, as a command file runs them.
//
// Owns nothing: the window, the model and the section are the opener's.
#include <memory>
#include <string>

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

}  // namespace vx
