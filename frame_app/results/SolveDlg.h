#pragma once
// CSolveDlg (template 158, "Solve"): the frame program's modal dialog that solves a project of
// one model. Each ticked kind of analysis runs as a temporary analysis "Default All" of model 0
// through CAnalysis::RunAnalysis, in type order 1 to 7; errors end the run, warnings ask whether
// it goes on. Afterwards it can form the combination results anew and save. "Start solving!"
// always ends the dialog: IDOK after a run that went through, IDCANCEL after a stop.
//
// Made on the stack of the model window's "&Solve..." command; it owns only its temporary
// analyses, each for its own run. Lateral buckling (type 8) is never offered.
#include <string>

#include "frame_app/results/SolveAnalysisDlg.h"

namespace vx {

class CSolveDlg : public CDialog {
public:
    static constexpr int kTemplateId = 158;
    static constexpr int kIdTypesGroup = 1606, kIdStatic = 1601, kIdTraffic = 1602, kIdCreep = 1603, kIdEigen = 1604,
                         kIdWind = 1605, kIdQuake = 1607, kIdEuler = 1966, kIdLateral = 2012;
    static constexpr int kIdModesLabel = 1909, kIdModes = 1910, kIdEulerLabel = 2026, kIdEulerModesLabel = 2027,
                         kIdEulerModes = 1967, kIdLateralLabel = 2029, kIdLateralModesLabel = 2028,
                         kIdLateralModes = 2013;
    static constexpr int kIdOptionsGroup = 1408, kIdRecalc = 1491, kIdSave = 1492, kIdStatusGroup = 1407,
                         kIdStatus = 1406, kIdStart = 1493, kIdDeleteAll = 1811;
    static constexpr double kStopWaitSeconds = 2.0;
    static const DlgTemplate& Template();

    explicit CSolveDlg(CFrameInput* modelWindow);

    // The check box of an analysis type (1 to 8).
    static int TypeBox(int type);
    // After a run: what ran and whether it went through ("Solve done: ...", "Solve failed: ..."
    // when an analysis ended failed, "Solve stopped: ..." when an error or the user stopped it),
    // for the status bar and the error file; empty when nothing ran.
    const std::string& RunSummary() const { return m_summary; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override {}
    // A Cancel that arrives while analyses run stops the run after the one running.
    void OnCancel() override;
    void OnMove(int x, int y) override;

private:
    void EnableModeFields();
    void StartSolving();
    // After each analysis: its messages shown, and whether the run goes on (ok).
    void CheckMessages(const std::string& errors, const std::string& warnings, int& ok);
    void StopWithMessage(const std::string& text);
    void DeleteAllResults();

    CFrameInput* m_modelWindow;
    CVexaFrameDoc* m_doc;
    CStructure* m_structure;
    CDlgItemStatus m_statusWnd;
    int m_recalc = 0, m_save = 0;
    int m_type[8] = {};
    int m_eigenModes = 10, m_bucklingModes = 5, m_lateralModes = 5;
    bool m_running = false, m_cancelAsked = false;
    std::string m_summary;
};

}  // namespace vx
