#pragma once
// CChartLineDlg: the small modal dialog "Chart line" (template 168): one line of a capacity chart,
// the angle of the neutral axis, the axial force or both, and the level of points it is
// calculated with. The chart set-up dialogs preset the values and the chart type, run it and turn
// the values into a chart line; the dialog only shows the rows that fit the type.
#include "platform/ui/Dialog.h"

namespace vx {

class CChartLineDlg : public CDialog {
public:
    static constexpr int kTemplateId = 168;
    // ---- Controls: the angle row, the axial-force row, the four levels
    static constexpr int kIdPhiLabel = 1173, kIdPhi = 1170, kIdPhiUnit = 1178, kIdNLabel = 1174, kIdN = 1171,
                         kIdNUnit = 1177, kIdLevelGroup = 1172, kIdLevel1 = 1166, kIdLevel2 = 1167, kIdLevel3 = 1168,
                         kIdLevel4 = 1169, kIdHelp = 1175;
    // Chart types: the moment-axial force chart has no axial-force row, the biaxial one no angle.
    static constexpr int kModeMomentAxial = 1, kModeBiaxial = 3;

    static const DlgTemplate& Template();

    explicit CChartLineDlg(CWnd* parent = nullptr);

    // ---- Set by the opener; the three values are read back after OK
    int m_nMode = 0;      // chart type 1 to 4
    double m_dPhi = 0.0;  // angle of the neutral axis, degrees
    double m_dN = 0.0;    // axial force, kN
    int m_nLevel = -1;    // points per line: 0 to 3 (15, 25, 45, 95 points); -1 none chosen

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

}  // namespace vx
