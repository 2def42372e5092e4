#pragma once
// The chart set-up dialogs: one modal dialog per capacity-chart type sets up a chart before the
// capacity chart window calculates it: number and title, the cross-section (a reference line and
// a station, or a numbered section of line 0), the limit state, the strain limits, the range of the
// curves (biaxial and strain charts) and the list of chart lines. CMnSetupDlg, CMkSetupDlg,
// CMmSetupDlg and CMeSetupDlg are one family, CChartSetupDlg, whose differences are one table row
// (ChartSetupKind). The dialog computes nothing; it changes its chart on OK only (New line also
// clears the chart's plotted load combinations at once) and never owns the chart or the model.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CChart;
class CChartLine;
class CStructure;

namespace vx {

// What one chart type's set-up dialog does differently from the others.
struct ChartSetupKind {
    int type;                // chart type 1 to 4
    int templateId;          // 166, 164, 165, 167
    int captionId;           // 62310 to 62313
    int lineMode;            // the line dialog's mode (the chart type)
    bool showPhi;            // the lines carry an angle
    bool showN;              // the lines carry an axial force
    const char* lineFormat;  // one entry of the line list
};

class CChartSetupDlg : public CDialog {
public:
    // ---- Controls common to the four dialogs
    static constexpr int kIdNumberGroup = 1752, kIdChartNo = 1393, kIdTitle = 1775, kIdSectionGroup = 1150,
                         kIdRefLine = 1798, kIdStation = 1975, kIdSection = 2026, kIdLimitGroup = 1181, kIdUls = 1155,
                         kIdPls = 1156, kIdSls = 1157, kIdStrainGroup = 1180, kIdUseDesignEps = 1781, kIdEpsC = 1152,
                         kIdEpsS = 1153, kIdEpsP = 1154, kIdLinesGroup = 1165, kIdLineHead = 1008, kIdPhiHead = 1173,
                         kIdNHead = 1183, kIdPointsHead = 1182, kIdLines = 1158, kIdNewLine = 1159,
                         kIdModifyLine = 1176, kIdDeleteLine = 1160, kIdHelp = 1179;
    // ---- The biaxial chart's interval of the neutral axis' direction, the strain chart's interval
    static constexpr int kIdPhiGroup = 1786, kIdPhiFrom = 1787, kIdPhiTo = 1374, kIdEpsGroup = 1785, kIdEpsCTo = 1161;
    static constexpr int kMaxTitle = 30;
    // Points per line of the four levels.
    static constexpr int kLevelPoints[4] = {15, 25, 45, 95};
    static constexpr const char* kStationOutOfRange =
        "Spesified station is not within range of reference line!\nPlease enter a new station number!";
    static constexpr const char* kStrainBeyondUltimate =
        "Specified concrete strain limit exceeds ultimate strain value for the cross section concrete (";
    static constexpr const char* kPleaseEnterNew = "Please enter a new new value!";

    // The row of a chart type (1 to 4); null for another type.
    static const ChartSetupKind* Kind(int type);
    static const DlgTemplate& TemplateOf(int type);

    ~CChartSetupDlg() override;

    // ---- Set by the chart window before DoModal (not owned); m_pChart is needed
    CChart* m_pChart = nullptr;
    CStructure* m_pStructure = nullptr;
    CWnd* m_pParent = nullptr;

    // ---- The values shown
    int m_nChartNo = 0;
    std::string m_strTitle;
    int m_nRefLineNo = 0;
    double m_dStation = 0.0;
    int m_nLimitState = 0;  // 0 ULS, 1 PLS, 2 SLS
    int m_bUseDesignEps = 0;
    double m_dEpsC = 0.0, m_dEpsS = 0.0, m_dEpsP = 0.0;  // per mille
    double m_dPhiFrom = 0.0, m_dPhiTo = 0.0;             // biaxial chart, degrees
    double m_dEpsCTo = 0.0;                              // strain chart, per mille

    const ChartSetupKind& GetKind() const { return m_kind; }
    // The working lines, while the dialog is open.
    const std::vector<std::unique_ptr<CChartLine>>& GetLines() const { return m_lines; }

    // ---- Buttons and lists
    void OnNewLine();
    void OnModifyLine();
    void OnDeleteLine();
    void OnUseDesignEps();
    void OnSelChangeRefLine();

protected:
    CChartSetupDlg(int type, CWnd* parent);
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillRefLineList();
    void FillSectionList();
    void FillStationList();
    void FillLineList();
    void ShowStationOrSection();
    // The line dialog on one line's values: true on OK, with the values in phi, n and level.
    bool RunLineDialog(double& phi, double& n, int& level) const;

    const ChartSetupKind& m_kind;
    std::vector<std::unique_ptr<CChartLine>> m_lines;
    int m_nShownRefLine = -1;  // the line whose stations the station list holds
};

class CMnSetupDlg : public CChartSetupDlg {
public:
    static constexpr int kType = 1, kTemplateId = 166;
    static const DlgTemplate& Template() { return TemplateOf(kType); }
    explicit CMnSetupDlg(CWnd* parent = nullptr) : CChartSetupDlg(kType, parent) {}
};

class CMkSetupDlg : public CChartSetupDlg {
public:
    static constexpr int kType = 2, kTemplateId = 164;
    static const DlgTemplate& Template() { return TemplateOf(kType); }
    explicit CMkSetupDlg(CWnd* parent = nullptr) : CChartSetupDlg(kType, parent) {}
};

class CMmSetupDlg : public CChartSetupDlg {
public:
    static constexpr int kType = 3, kTemplateId = 165;
    static const DlgTemplate& Template() { return TemplateOf(kType); }
    explicit CMmSetupDlg(CWnd* parent = nullptr) : CChartSetupDlg(kType, parent) {}
};

class CMeSetupDlg : public CChartSetupDlg {
public:
    static constexpr int kType = 4, kTemplateId = 167;
    static const DlgTemplate& Template() { return TemplateOf(kType); }
    explicit CMeSetupDlg(CWnd* parent = nullptr) : CChartSetupDlg(kType, parent) {}
};

// The set-up dialog of a chart type (1 to 4), with its parent; null for another type.
std::unique_ptr<CChartSetupDlg> MakeChartSetupDlg(int type, CWnd* parent);

}  // namespace vx
