#pragma once
// CSolveAnalysisDlg (template 272, "Solve Analysis"): the frame program's modal dialog that runs
// the defined analyses of a project of several models, all of them or a chosen list, each
// through CAnalysis::RunAnalysis on this thread, with the status of every analysis in its lists;
// afterwards it can form the combination results anew and save. It also deletes every result.
//
// Made on the stack of the model window's "&Solve analysis..." command. It never owns an
// analysis: both lists refer to the structure's own analyses, which it never adds or deletes.
// A run can be stopped only between analyses, at an analysis's warnings ("Stop run"); the
// analyses after it keep status 0 and no combination is formed, so model and results agree.
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/ui/Dialog.h"

class CAnalysis;
class CStructure;

namespace vx {

class CFrameInput;
class CVexaFrameDoc;

// A static control of a dialog as the status or information window of a run: every text set
// goes into the control, which is redrawn at once, since nothing else paints during a run.
class CDlgItemStatus : public CStaticText {
public:
    CDlgItemStatus(CDialog& dlg, int id) : m_dlg(dlg), m_id(id) {}
    void SetWindowText(const std::string& text) override;

private:
    CDialog& m_dlg;
    int m_id;
};

class CSolveAnalysisDlg : public CDialog {
public:
    static constexpr int kTemplateId = 272;
    static constexpr int kIdAllGroup = 1127, kIdAll = 1093, kIdAdd = 1106, kIdRemove = 1098, kIdClearAll = 1099,
                         kIdSelectedGroup = 1109, kIdSelected = 1094, kIdSolveAll = 1807, kIdSolveSelected = 1806,
                         kIdInfoGroup = 1729, kIdInfo = 1408, kIdStatusGroup = 1409, kIdStatus = 1406,
                         kIdMessagesGroup = 1410, kIdMessages = 1809, kIdRecalc = 1491, kIdSave = 1492,
                         kIdDeleteAll = 1811, kIdClose = 1805;
    static const DlgTemplate& Template();

    explicit CSolveAnalysisDlg(CFrameInput* modelWindow);

    // The text of one list entry: number and name, then the status column.
    static std::string EntryText(CAnalysis& analysis);
    // The information text of a completed analysis.
    static std::string InfoText(CAnalysis& analysis);
    // The combination results formed anew on the model window's whole-structure frame, each kind
    // with its label and its change record. Shared with the solve dialog of one model.
    static void RecalcCombinations(CFrameInput& modelWindow, CStaticText* label, CStaticText* progress);

    // ---- State the tests read
    const std::vector<CAnalysis*>& GetSelectedList() const { return m_selected; }
    const std::string& GetErrorsText() const { return m_errors; }
    const std::string& GetWarningsText() const { return m_warnings; }
    // After the last run: the analyses it ran and whether it went through ("Solve done:",
    // "Solve done with errors:" or "Solve stopped:"), for the status bar and the error file;
    // empty when nothing ran.
    const std::string& RunSummary() const { return m_summary; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override {}

private:
    // Empties the list box and lists the analyses of number other than 0.
    void FillAnalysisList(const std::vector<CAnalysis*>& analyses, int listId);
    std::vector<CAnalysis*> AllAnalyses() const;
    void RefillLists();
    void AddSelected();
    void RemoveSelected();
    void ShowSelectedInfo();
    // Runs the analyses of the list; true unless the user stopped it at a warning.
    bool RunAnalyses(const std::vector<CAnalysis*>& analyses, int deleteOld);
    void ViewMessages();
    void DeleteAllResults();

    CFrameInput* m_modelWindow;
    CVexaFrameDoc* m_doc;
    CStructure* m_structure;
    std::vector<CAnalysis*> m_selected;
    std::string m_errors, m_warnings, m_summary;
    int m_recalc = 0, m_save = 0;
    CDlgItemStatus m_infoWnd, m_statusWnd;
};

}  // namespace vx
