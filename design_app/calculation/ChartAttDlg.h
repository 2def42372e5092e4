#pragma once
// CChartAttDlg: the modal dialog "Chart attributes" (template 169): how a capacity chart is drawn,
// its name, grid lines, the range, step and text of each axis and where the axes cross. The
// dialog knows no chart: its opener (the capacity chart window) fills the values from its chart
// and, after OK, writes them back. OK closes only on values that pass the checks.
#include <string>

#include "platform/ui/Dialog.h"

namespace vx {

class CChartAttDlg : public CDialog {
public:
    static constexpr int kTemplateId = 169;
    // ---- Controls
    static constexpr int kIdName = 1202, kIdHorzGrid = 1186, kIdVertGrid = 1187, kIdHorzFrom = 1191, kIdHorzTo = 1193,
                         kIdHorzStep = 1205, kIdHorzText = 1197, kIdVertFrom = 1192, kIdVertTo = 1194,
                         kIdVertStep = 1206, kIdVertText = 1198, kIdBottomLeft = 1189, kIdOrigo = 1190, kIdHelp = 1199;
    // The longest name and axis texts.
    static constexpr int kMaxName = 30, kMaxAxisText = 12;
    // The messages of OK, with the program's name (128) as caption.
    static constexpr int kStrStepNotPositive = 41051, kStrFromNotBelowTo = 41050;
    static constexpr const char* kStepNotPositiveText = "Step value for axis must be greater than zero";
    static constexpr const char* kFromNotBelowToText = "Start value must be smaller than end value for axis!";

    static const DlgTemplate& Template();

    explicit CChartAttDlg(CWnd* parent = nullptr);

    // ---- The values, set by the opener and read back after OK
    int m_bInclHorzGrid = 0;
    int m_bInclVertGrid = 0;
    std::string m_strName;
    double m_dHorzFrom = 0.0, m_dHorzTo = 0.0, m_dHorzStep = 0.0;
    std::string m_strHorzText;
    double m_dVertFrom = 0.0, m_dVertTo = 0.0, m_dVertStep = 0.0;
    std::string m_strVertText;
    int m_nAxisPos = -1;  // 0 "Bottom-left", 1 "Origo", -1 neither

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};

}  // namespace vx
