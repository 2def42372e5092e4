#pragma once
// CBeamWizSheet: the beam wizard. Its pages edit one BeamWizInput; Calculate writes the model
// that input describes into the project as command scripts (CBeamWizScript) and runs them,
// Finish closes the wizard once the project holds what the pages show. The sheet does not own
// the project; without one it can be filled in but neither calculates nor finishes. It changes
// the project only through the command interpreter, and never on a project whose design code
// the scripts do not fit.
#include <string>
#include <vector>

#include "dialogs/wizard/BeamWizInput.h"
#include "dialogs/wizard/BeamWizPages.h"
#include "platform/ui/PropertySheet.h"

class CStructure;

namespace vx {

class CBeamWizSheet : public CPropertySheet {
public:
    explicit CBeamWizSheet(CStructure* structure, CWnd* parent = nullptr);

    CStructure* GetStructure() const { return m_structure; }
    BeamWizInput& Input() { return m_input; }
    const BeamWizInput& Input() const { return m_input; }

    // Closes the wizard (1) once the project holds what the pages show: after a change it asks
    // "Include changes before finishing?" (Cancel: 0; Yes: Calculate first, 0 when that fails).
    // Without a project: 0. The frame program's auxiliary elements go.
    int Finish();

    // ---- The wizard input file. Loading sets the pages line by line and marks each page it
    // sets; 1 after all thirteen lines, 0 for a short file (silently), a refused line or a file
    // that cannot be opened (each with its message). Saving writes every page.
    int LoadInputFile(const std::string& path);
    bool SaveInputFile(const std::string& path);
    // The summary of the last calculation in the listing dialog (no model attached).
    void ViewResults();
    // The page's index in the sheet, -1 for none of its pages.
    int GetPageIndex(const CPropertyPage* page) const;

    // Pages 1 to 6 (every page but the introduction): any modified, or clear them all.
    int AnyModifications() const;
    void SetNoModifications();

    // 1 when the pages' input is in the project: the scripts ran and the project was solved,
    // combined and designed. 0 otherwise (a step refused, or a question answered Yes).
    int Calculate();

    // ---- The script steps, in the order Calculate runs them: 1 when the interpreter took the
    // step's text (a result of -1 or above), else 0.
    int LoadClearInput();
    int LoadSectionInput();
    int LoadReinfInput();
    int LoadSystemInput();
    int LoadStdLoadInput();
    int LoadAddLoadInput();
    int LoadLoadcombInput();
    int LoadDesignParamInput();
    int LoadDesignSetupInput();
    int LoadRunInput();

    // The step texts of the last Calculate, in the order they ran.
    const std::vector<std::string>& GetRunTexts() const { return m_ran; }

    // The only concrete codes the scripts fit, and what Calculate says on any other.
    static bool FitsCode(int concreteCode) { return concreteCode == 101 || concreteCode == 102; }
    static constexpr const char* kWrongCode =
        "The beam wizard needs a project under NS 3473 (concrete code 101 or 102).";
    static constexpr const char* kCannotOpen = "Klarer ikke å åpne fil";
    static constexpr const char* kBadFileLine = "Wizard input file %s, line %d: %s";
    static constexpr const char* kAskToInclude = "Include changes before finishing?";

private:
    int RunText(const std::string& text);
    CStructure* m_structure;
    BeamWizInput m_input;
    std::vector<std::string> m_ran;

public:
    // The pages, in the order shown.
    CBeamWizPage0 m_page0{this};
    CBeamWizPage1 m_page1{this};
    CBeamWizPage2 m_page2{this};
    CBeamWizPage3 m_page3{this};
    CBeamWizPage4 m_page4{this};
    CBeamWizPage5 m_page5{this};
    CBeamWizPage6 m_page6{this};
};

}  // namespace vx
