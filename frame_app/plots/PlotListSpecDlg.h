#pragma once
// The plot specification dialogs that also choose model objects to draw, opened modally by the
// "..." buttons of the frame attributes dialog: load cases (162), tendons (303), reference lines
// with the station range drawn of each (253) and the reinforcement groups (254, which lists them
// and sets nothing). The chosen objects go into the plot lists of the frame drawing settings of
// the model window's current frame.
//
// The load-case and tendon dialogs change nothing before OK. The reference-line dialog rebuilds
// its plot list on every selection change and stores a line's plot range in the line as soon as
// a "To plot:" field is left; both stay after Cancel (the range belongs to the line and is not a
// model change). None of them owns model objects.
#include <vector>

#include "frame_app/plots/PlotSpecDlg.h"

class CStructure;

namespace vx {

// ---- Load cases (162)
class CLcPlotSpecDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 162;
    static constexpr int kIdList = 1259, kIdNumber = 1271, kIdValue = 1272, kIdScale = 1233, kIdTextFac = 1276,
                         kIdValueFac = 1277, kIdHelp = 1634;
    static const DlgTemplate& Template();
    explicit CLcPlotSpecDlg(CWnd* parent);

    int m_Number = 1, m_Value = 0, m_Scale = 1, m_NoZoom = 0;
    double m_TextFac = 1.0, m_ValueFac = 1.0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void AfterInit() override;
    void DoDataExchange(CDataExchange& dx) override;
};

// ---- Tendons (303)
class CPlotTendonSpecify : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 303;
    static constexpr int kIdList = 1259, kIdNumber = 1231, kIdOffsetL = 1980, kIdOffsetN = 1979, kIdTextFac = 1276,
                         kIdValueFac = 1277, kIdOffsetLFac = 1280, kIdOffsetNFac = 1281, kIdHelp = 1634;
    static const DlgTemplate& Template();
    explicit CPlotTendonSpecify(CWnd* parent);

    int m_Number = 0, m_OffsetL = 0, m_OffsetN = 0, m_NoZoom = 1;
    double m_TextFac = 1.0, m_ValueFac = 1.0, m_OffsetLFac = 1.0, m_OffsetNFac = 1.0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void AfterInit() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnMove(int x, int y) override;
};

// ---- Reference lines (253)
class CRefLineSpecDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 253;
    static constexpr int kIdList = 1661, kIdStationMin = 1286, kIdStationMax = 1287, kIdPlotLabel = 1289,
                         kIdPlotMin = 1284, kIdPlotMax = 1285, kIdShowNo = 1659, kIdZoomNo = 1224, kIdNoZoomNo = 1225,
                         kIdNoFac = 1943, kIdShowAxisNo = 1424, kIdZoomAxisNo = 1227, kIdNoZoomAxisNo = 1228,
                         kIdAxisNoFac = 1277, kIdHelp = 1634;
    static const DlgTemplate& Template();
    explicit CRefLineSpecDlg(CWnd* parent);

    int m_ShowNo = 0, m_NoZoomNo = 0, m_ShowAxisNo = 0, m_NoZoomAxisNo = 0;
    double m_NoFac = 1.0, m_AxisNoFac = 1.0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void AfterInit() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnMove(int x, int y) override;

private:
    // The numbers of the selected lines, in list order.
    std::vector<int> SelectedLines() const;
    // The station texts for the selection; a line chosen alone without a limit takes its whole
    // range as its plot range.
    void FillStations();
    // The plot list rebuilt from the selected lines and the ranges stored in them.
    void RebuildPlotList();
    // A "To plot:" field left: with one line selected, its limit flag set and both fields stored
    // as its range. False when a field does not read (the prompt shown, the focus kept there).
    bool StorePlotRange(int fieldId);
};

// ---- Reinforcement groups (254)
class CPlotSpecRebarDlg : public CDialog {
public:
    static constexpr int kTemplateId = 254;
    static constexpr int kIdList = 1748, kIdZoom = 1810, kIdFactor = 1765;
    static const DlgTemplate& Template();
    explicit CPlotSpecRebarDlg(CWnd* parent);

protected:
    bool OnInitDialog() override;
    // Both end the dialog and write nothing.
    void OnOK() override { EndDialog(IDOK); }

private:
    CWnd* m_parent;
};

}  // namespace vx
