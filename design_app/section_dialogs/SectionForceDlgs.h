#pragma once
// Two dialogs that show design forces of one cross-section, made by their callers:
// - CSectionForceViewDlg (template 244, "Section forces view"): every design force connected to
//   the station of the caller's work section (SetWorkSection; not owned), one tab-separated line
//   each. Without a work section the list stays empty. It changes nothing.
// - CChartPlotDlg (template 173, "Plot loadcombinations"): the load combinations whose forces
//   belong on a capacity chart, read from the result store (code 16 on element -section, as
//   SECTFORCE writes them) and filtered by the chart's limit state, plot angle and a ratio test on
//   two components. The chart's plot combinations show selected. It only reads the chart; the
//   check box's state is handed back in m_WriteNumbers.
#include "platform/ui/Dialog.h"

class CChart;
class CForce;
class CWorkSection;

namespace vx::design {

class CSectionForceViewDlg : public CDialog {
public:
    static constexpr int kTemplateId = 244;
    static constexpr int kIdHeading = 1897, kIdList = 1896, kIdNote = 1116, kIdHelp = 1895;
    static const DlgTemplate& Template();

    explicit CSectionForceViewDlg(CWnd* parent = nullptr);

    // ---- Set by the caller before DoModal
    void SetWorkSection(CWorkSection* section) { m_pWorkSection = section; }
    int m_Sorted = 0;  // non-zero: only the governing forces of each limit state

protected:
    bool OnInitDialog() override;

private:
    void FillForceList();
    CWorkSection* m_pWorkSection = nullptr;
};

// One line of the force list: combination, limit state, element and place, long-term combination
// and the six values under the heads N, Mx, My, Vx, Vy, T.
std::string SectionForceLine(const CForce& force);

class CChartPlotDlg : public CDialog {
public:
    static constexpr int kTemplateId = 173;
    static constexpr int kIdList = 1219, kIdGroup = 1220, kIdHelp = 1221, kIdWriteNumbers = 1222;
    // |r| above this puts a force in the chart's plane.
    static constexpr double kPlaneRatio = 50.0;
    static const DlgTemplate& Template();

    explicit CChartPlotDlg(CWnd* parent = nullptr);

    // ---- Set by the caller before DoModal
    CChart* m_pChart = nullptr;  // required
    int m_WriteNumbers = 0;      // check box 1222, read back on OK
    // 1 after the user changed the selection or the check box.
    int m_Changed = 0;

    bool IsForceInPlotPlane(const CForce* force) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillLoadCombList();
};

}  // namespace vx::design
