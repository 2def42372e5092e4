#pragma once
// CPlotDispDlg (template 160, "Results to plot"): the model window's modeless dialog that chooses
// which analysis results the frame drawing shows: displacements and section forces of load
// cases, load combinations, traffic loads (their twelve envelope results) and sorted combination
// lines (twelve components each), or eigen and buckling mode shapes with an animation; and which
// force components, at what force and text scale.
//
// Owned by the model window (see CResultPlotDlg for the life cycle; it posts WM_USER + 8). It
// loads results into the model window's current frame and fills the plot lists of that frame's
// drawing settings; it keeps no result data itself.
#include <vector>

#include "frame_app/plots/ResultPlotDlg.h"

namespace vx {

class CPlotDispDlg : public CResultPlotDlg {
public:
    static constexpr int kTemplateId = 160;
    static constexpr int kIdTypeGroup = 1133, kIdType = 1749, kIdListGroup = 1262, kIdList = 1259, kIdLoad = 1261,
                         kIdClear = 1266, kIdAnimate = 1265, kIdComponentGroup = 1263, kIdScaleGroup = 1264,
                         kIdForceEdit = 1839, kIdForceSpin = 1837, kIdTextEdit = 1369, kIdTextSpin = 1838,
                         kIdHelp = 1637;
    // The component check boxes PL, PM, PN, ML, MM, MN.
    static constexpr int kIdComponents[6] = {1818, 1819, 1820, 1821, 1822, 1823};
    // The "Animate" button's pictures, idle and running.
    static constexpr int kIdleBitmap = 173, kRunningBitmap = 290;
    static constexpr unsigned kClosed = WM_USER + 8;
    // The frame's message when more results are chosen than it can hold.
    static constexpr int kStrTooMany = 41991;
    // Result kinds (the plot-type rows' item data).
    enum Kind {
        LoadCases = 1,
        LoadCombinations = 2,
        TrafficLoads = 3,
        SortedLines = 4,
        EigenModes = 6,
        BucklingModes = 8
    };
    static const DlgTemplate& Template();

    explicit CPlotDispDlg(CFrameInput* modelWindow);

    // The list of the current kind filled again from the project and its results.
    void UpdateLists() override;
    int GetKind() const { return m_kind; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void OnClosing() override { StoreComponentFlags(); }
    void OnScale(int spinId, double factor) override;

private:
    void OnPlotTypeChanged();
    // The six check boxes into the drawing settings' component table, written twice.
    void StoreComponentFlags();
    void OnLoadResults();
    void OnClear();
    void OnAnimate();

    int m_kind = LoadCases;
    int m_components[6] = {};
    // The modes the list shows, by item data: model, mode and frequency or eigenvalue.
    struct ModeRow {
        int modelNo, modeNo;
        double value;
    };
    std::vector<ModeRow> m_modes;
};

}  // namespace vx
