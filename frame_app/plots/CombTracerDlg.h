#pragma once
// CCombTracerDlg (template 325, "Combination tracer"): the model window's modal dialog that shows
// how one combination result at one design section is made up. It splits an ordinary
// combination, a sorted combination, or the governing sorted combination of a sorted line into
// the load cases that contribute, and lists each with its factor and factored forces, their sum
// and, beneath it, the sum the result store holds ("DB. sum"), in the dialog library's listing
// window.
//
// Made on the stack by the model window's "Combination tracer..." with the project. "Calculate!"
// recomputes the sorted combinations of the chosen element in the result store; nothing else is
// changed, and nothing survives the dialog.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

namespace vx {

class CFrameInput;

class CCombTracerDlg : public CDialog {
public:
    static constexpr int kTemplateId = 325;
    static constexpr int kIdGroup = 1422, kIdType = 2021, kIdCombination = 2024, kIdElement = 2023, kIdSection = 1752,
                         kIdComponent = 2025, kIdShowZero = 2035, kIdCalculate = 326;
    // Combination types: ordinary combinations, sorted combinations, sorted combination lines.
    enum Type { Ordinary = 1, Sorted = 2, SortedLines = 3 };
    static const DlgTemplate& Template();

    explicit CCombTracerDlg(CFrameInput* modelWindow);
    void SetStructure(CStructure* structure) { m_structure = structure; }

    // The text "Calculate!" made last (empty before).
    const std::string& GetText() const { return m_text; }
    int GetType() const { return m_type; }
    int GetComponent() const { return m_component; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void FillCombinations();
    void FillSections();
    void FillComponents();
    void OnElementChanged();
    void OnSectionChanged();
    void OnCalculate();

    CFrameInput* m_modelWindow;
    CStructure* m_structure = nullptr;
    int m_type = Ordinary;
    int m_elementNo = 0;
    double m_xOverL = 0.0;
    int m_component = 0;  // 0..11: Max-PL .. Max-MN, Min-PL .. Min-MN
    int m_showZero = 1;
    std::string m_text;
};

}  // namespace vx
