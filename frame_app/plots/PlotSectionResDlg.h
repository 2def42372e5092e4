#pragma once
// CPlotSectionResDlg (template 165, "Plot section results"): the model window's modeless dialog
// of section display mode that chooses the cross-section whose stresses are drawn (a design
// section of an element, mode 0, or a free key section of reference line 0, mode 1), the kind of
// results and the results themselves, and fills the section view's results-to-plot list.
// CPlotSecResSpecify (template 331, "Specify section results to plot"): the modal dialog, opened
// from the section drawing attributes dialog, that sets how those results are drawn.
//
// Both work on the model window's section drawing settings and hold no result data. While the
// section-result dialog's window exists, the model window's model and section selectors stay
// disabled; destroying the window enables them again in every case. It posts WM_USER + 18.
#include <string>
#include <vector>

#include "frame_app/plots/ResultPlotDlg.h"

class CElement;
class CKeySection;
class CStructure;

namespace vx {

class CPlotSectionResDlg : public CResultPlotDlg {
public:
    static constexpr int kTemplateId = 165;
    static constexpr int kIdByElements = 2006, kIdBySections = 1736, kIdElement = 1751, kIdDesignSection = 2078,
                         kIdKeySection = 1618, kIdTypeGroup = 1133, kIdType = 1749, kIdListGroup = 1262, kIdList = 1259,
                         kIdLoad = 1261, kIdClear = 1266, kIdSig = 2043, kIdTau = 2044, kIdSigJ = 1821,
                         kIdValueEdit = 1976, kIdValueSpin = 1978, kIdTextEdit = 1369, kIdTextSpin = 1838,
                         kIdHelp = 1637;
    static constexpr unsigned kClosed = WM_USER + 18;
    // Result kinds: load cases, load combinations, traffic loads, sorted lines, and the design
    // program's external combinations (mode 1).
    enum Kind { LoadCases = 1, LoadCombinations = 2, TrafficLoads = 3, SortedLines = 4, ExternalCombinations = 9 };
    static const DlgTemplate& Template();

    explicit CPlotSectionResDlg(CFrameInput* modelWindow);

    void UpdateLists() override;
    int GetMode() const { return m_mode; }
    int GetKind() const { return m_kind; }
    bool DestroyWindow() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void OnClosing() override;
    void OnScale(int spinId, double factor) override;

private:
    CStructure* Structure() const;
    CElement* ChosenElement() const;
    int ChosenDesignSection() const;
    CKeySection* ChosenKeySection() const;
    void EnterMode(int mode);
    void FillElements();
    void FillDesignSections();
    void FillKeySections();
    void FillTypes();
    void OnTypeChanged();
    // The choices into the section drawing settings: the stress type table and the stress item.
    void StoreSettings();
    void ShowSection();
    void OnLoadResults();
    // The model window's model and section selectors.
    void EnableSelectors(bool enable);

    int m_mode = -1;
    int m_kind = LoadCases;
    // The key sections of reference line 0 by combo item data.
    std::vector<CKeySection*> m_keySections;
};

class CPlotSecResSpecify : public CDialog {
public:
    static constexpr int kTemplateId = 331;
    // The item switches in stress type order: Sig, Tau, Sig J, UR Wk, UR Sig c, UR Sig re, UR Sig pre.
    static constexpr int kIdItems[7] = {2079, 2044, 2068, 2071, 2072, 2073, 1284};
    static constexpr int kIdItemsGroup = 2067, kIdDirection = 2080, kIdPlotTypeGroup = 2074, kIdAll = 1148,
                         kIdEnvelope = 2075, kIdValueGroup = 1285, kIdNoValue = 1263, kIdMaxAll = 1264,
                         kIdMaxEach = 1265, kIdAllValues = 1267, kIdZoomGroup = 1226, kIdZoom = 1224, kIdNoZoom = 1225,
                         kIdScaleGroup = 1268, kIdTextFac = 1288, kIdValueFac = 1228, kIdURFac = 1229, kIdHelp = 1643;
    static const DlgTemplate& Template();

    // parent: the section drawing attributes dialog (or the model window itself); the model window
    // is the first of the parent and its ancestors.
    explicit CPlotSecResSpecify(CWnd* parent);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    CFrameInput* ModelWindow() const;

    CWnd* m_parent;
    int m_items[7] = {};
    int m_direction = 0, m_spec = 0, m_valueSpec = 0, m_noZoom = 0;
    double m_textFac = 1.0, m_valueFac = 1.0, m_urFac = 1.0;
};

}  // namespace vx
