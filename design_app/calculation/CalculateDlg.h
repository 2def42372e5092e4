#pragma once
// CCalculateDlg: the modal dialog "Run design calculations" (template 260). It lists the model's
// design setups, one line each with the setup number as item data, and on "Calculate!" runs the
// design calculation of every selected setup in list order, one after the other, then closes.
// It keeps no result and never owns the model. "Close" runs nothing.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

namespace vx {

class CCalculateDlg : public CDialog {
public:
    static constexpr int kTemplateId = 260, kIdList = 1369;
    // A line of the list: the setup number right-aligned in five characters, six blanks, the name
    // between double quotes.
    static constexpr const char* kLineFormat = "%5d      \"%s\"";
    // String 41172, word for word.
    static constexpr const char* kNothingToProcess =
        "Nothing to process based on selections made in design calculation setup(s)!";
    static const DlgTemplate& Template();

    explicit CCalculateDlg(CWnd* parent = nullptr);

    // Set by the opener before DoModal (not owned).
    CStructure* m_pStructure = nullptr;
    // After "Calculate!": which setups ran and whether any section was designed, for the status
    // bar and the error file; empty when nothing ran.
    std::string m_summary;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    // "Calculate!" is enabled exactly while a line is selected.
    void UpdateCalculateButton();
    void CalculateSelectedSetups();
};

// Opens the run dialog modally on the model, with no parent (the program's resources current); the
// cross-section window's openers call it.
// The run dialog over the model; `ran` (when given) takes its summary.
int OpenCalculateDlg(CStructure* structure, std::string* ran = nullptr);

}  // namespace vx
