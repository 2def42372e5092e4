#pragma once
// The plot specification dialogs that work on drawing settings alone, opened modally by the
// "..." buttons of the frame attributes dialog: section forces (163), global-axis scale (155),
// geometric sections (156), displacements (161), masses (301), wind factors (300) and design
// results (330). Each reads its settings from the frame drawing settings of the model window's
// current frame when it opens and writes them back on OK, then refreshes the model window;
// Cancel writes nothing (except the wind-factor type, which follows its radios at once).
//
// CPlotSpecDlg is the family's base: the model window is the first CFrameInput among the
// parent and its ancestors. None of them owns anything or touches model data.
#include "platform/ui/Dialog.h"

class CFrameDrawAtt;

namespace vx {

class CFrameInput;

// The model window a dialog belongs to: the first CFrameInput among the window, its parents and
// owners (a modeless dialog of the model window is owned by it, not its child); null when none.
CFrameInput* FindModelWindow(CWnd* from);

class CPlotSpecDlg : public CDialog {
public:
    // The zoom radio pair every member has: the zoom flag is 1 minus the radio index.
    static constexpr int kIdZoomGroup = 1226, kIdZoom = 1224, kIdNoZoom = 1225;
    CFrameInput* ModelWindow() const;

protected:
    // helpId: the help button; helpTopic: its topic (0: none).
    CPlotSpecDlg(const DlgTemplate& tpl, CWnd* parent, int helpId, int helpTopic);
    CFrameDrawAtt* Att() const;

    // The settings into the members (before the controls show them) and back.
    virtual void Read(const CFrameDrawAtt& att) = 0;
    virtual void Write(CFrameDrawAtt& att) = 0;
    // Texts that depend on the settings, and control states, after the controls show the values.
    virtual void AfterInit() {}

    bool OnInitDialog() override;
    // The fields read and checked, the settings written, the dialog ended, the model refreshed.
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    CWnd* m_parent;
    int m_helpId, m_helpTopic;
};

// ---- Section forces (163)
class CSecForSpecDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 163;
    // The check boxes in section-force type-table order: shear L, axial, shear N, moment L,
    // torsion, moment N.
    static constexpr int kIdTypes[6] = {1279, 1278, 1280, 1282, 1281, 1283};
    static constexpr int kIdAll = 1305, kIdEnvelope = 1306, kIdNoValue = 1263, kIdMaxAll = 1264, kIdMaxEach = 1265,
                         kIdAllValues = 1267, kIdTextFac = 1288, kIdForceFac = 1228, kIdHelp = 1643;
    static const DlgTemplate& Template();
    explicit CSecForSpecDlg(CWnd* parent);

    int m_Types[6] = {};
    int m_Spec = 1, m_ValSpec = 1, m_NoZoom = 0;
    double m_TextFac = 1.0, m_ForceFac = 1.0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void AfterInit() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
};

// ---- Global-axis scale (155)
class CPureScaleDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 155;
    static constexpr int kIdFactor = 1228, kIdHelp = 1642;
    static const DlgTemplate& Template();
    explicit CPureScaleDlg(CWnd* parent);
    // Only mode 1 writes the factor; the frame attributes dialog always sets it.
    void SetMode(int mode) { m_mode = mode; }

    double m_Factor = 1.0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    int m_mode = 0;
};

// ---- Geometric sections (156)
class CSectSpecDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 156;
    // Number, colour, scaling by area, legend, sections, surfaces.
    static constexpr int kIdSwitches[6] = {1231, 1232, 1233, 1234, 1235, 1236};
    static constexpr int kIdFactor = 1228, kIdHelp = 1644;
    static const DlgTemplate& Template();
    explicit CSectSpecDlg(CWnd* parent);

    int m_Switches[6] = {};
    int m_NoZoom = 0;
    double m_Factor = 1.0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void DoDataExchange(CDataExchange& dx) override;
};

// ---- Displacements (161)
class CSpecDisplPlotDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 161;
    static constexpr int kIdNoValue = 1263, kIdMaxAll = 1264, kIdMaxEach = 1265, kIdAllValues = 1267, kIdTextFac = 1228,
                         kIdDisplFac = 1229, kIdHelp = 1631;
    static const DlgTemplate& Template();
    explicit CSpecDisplPlotDlg(CWnd* parent);

    int m_Spec = 1, m_NoZoom = 0;
    double m_TextFac = 1.0, m_DisplFac = 10.0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void AfterInit() override;
    void DoDataExchange(CDataExchange& dx) override;
};

// ---- Masses (301) and wind factors (300): the same controls on their own settings
class CSpecMassDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 301;
    static constexpr int kIdValue = 1956, kIdScale = 1957, kIdTextFac = 1276, kIdValueFac = 1959, kIdHelp = 1634;
    static const DlgTemplate& Template();
    explicit CSpecMassDlg(CWnd* parent);

    int m_Value = 0, m_Scale = 1, m_NoZoom = 0;
    double m_TextFac = 1.0, m_ValueFac = 1.0;

protected:
    CSpecMassDlg(const DlgTemplate& tpl, CWnd* parent, int helpTopic);
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};

class CSpecWindFact : public CSpecMassDlg {
public:
    static constexpr int kTemplateId = 300;
    static constexpr int kIdTypeGroup = 1229;
    // The ten radios in control order: WindFactType is the position + 1.
    static constexpr int kIdTypes[10] = {1227, 1228, 1230, 1234, 1235, 1231, 1232, 1233, 1236, 1237};
    static const DlgTemplate& Template();
    explicit CSpecWindFact(CWnd* parent);

    int m_Type = 0;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
};

// ---- Design results (330)
class CDesResPlotSpecifyDlg : public CPlotSpecDlg {
public:
    static constexpr int kTemplateId = 330;
    // The visible items, type-table entries 0 to 2: steel stress, buckling, envelope.
    static constexpr int kIdItems[3] = {2068, 2069, 2070};
    // Created hidden; never exchanged, so the concrete items kept in entries 3 to 6 survive.
    static constexpr int kIdHiddenItems[4] = {2071, 2072, 2073, 1284};
    static constexpr int kIdAll = 1148, kIdEnvelope = 2075, kIdNoValue = 1263, kIdMaxAll = 1264, kIdMaxEach = 1265,
                         kIdAllValues = 1267, kIdTextFac = 1288, kIdValueFac = 1228, kIdURFac = 1229, kIdHelp = 1643;
    static const DlgTemplate& Template();
    explicit CDesResPlotSpecifyDlg(CWnd* parent);

    int m_Items[3] = {};
    int m_Spec = 1, m_ValSpec = 1, m_NoZoom = 0;
    double m_TextFac = 1.0, m_ValueFac = 1.0, m_URFac = 0.9;

protected:
    void Read(const CFrameDrawAtt& att) override;
    void Write(CFrameDrawAtt& att) override;
    void DoDataExchange(CDataExchange& dx) override;
};

}  // namespace vx
