#pragma once
// The model window's modeless design-result plot dialogs: CPlotFrameConDesResDlg (template 262,
// "Plot of concrete design results") and CPlotFrameDesResDlg (329, "Plot of frame design
// results", steel). Both let the user pick a plot type and entries of its list and press "Load "
// to load the design results of those entries into the model window's current frame and list
// them for drawing. The concrete dialog chooses up to four items (section values or values of
// reinforcement groups, each with its group selection); the steel dialog the utilisation ratios
// drawn and three scales.
//
// Owned by the model window (see CResultPlotDlg for the life cycle; they post WM_USER + 22 and
// WM_USER + 17). They write the design-result type table and plot list of the frame's drawing
// settings; they keep no result data.
#include <span>

#include "frame_app/plots/ResultPlotDlg.h"

namespace vx {

// What the two share: the plot types, the list, "Load " and "Clear!".
class CDesResPlotDlg : public CResultPlotDlg {
public:
    static constexpr int kIdTypeGroup = 2064, kIdType = 1749, kIdListGroup = 2063, kIdList = 1259, kIdLoad = 2065,
                         kIdClear = 2066, kIdItemGroup = 2062;
    // The frame's message when more results are chosen than it can hold.
    static constexpr int kStrTooMany = 41991;
    enum Kind { LoadCases = 1, LoadCombinations = 2, TrafficLoads = 3, SortedLines = 4 };

    // One plot type of a dialog: its row text, kind and list title (a string id or a text).
    struct KindRow {
        const char* row;
        int kind;
        int titleId;
        const char* title;
    };

    void UpdateLists() override;
    int GetKind() const { return m_kind; }

protected:
    // mode: the design-result mode handed to the frame (1 concrete, 2 steel).
    CDesResPlotDlg(const DlgTemplate& tpl, CFrameInput* modelWindow, unsigned closeMessage, int helpContext, int mode,
                   std::span<const KindRow> kinds);
    // The plot types filled and the first chosen.
    void InitPlotTypes();
    void OnPlotTypeChanged();
    // The dialog's items into the design-result type table.
    virtual void StoreItems() = 0;
    void OnLoad();
    void OnClear();
    bool OnCommand(int id, unsigned code) override;
    void OnClosing() override { StoreItems(); }

private:
    int m_mode;
    std::span<const KindRow> m_kinds;
    int m_kind = 0;
};

class CPlotFrameConDesResDlg : public CDesResPlotDlg {
public:
    static constexpr int kTemplateId = 262;
    static constexpr unsigned kClosed = WM_USER + 22;
    // The rows' item and selection boxes.
    static constexpr int kIdItems[4] = {1921, 1922, 1923, 1925};
    static constexpr int kIdSelections[4] = {1926, 1927, 1928, 1929};
    static const DlgTemplate& Template();

    explicit CPlotFrameConDesResDlg(CFrameInput* modelWindow);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void StoreItems() override;

private:
    // Row k's selection box filled for its item.
    void FillSelection(int row);
};

class CPlotFrameDesResDlg : public CDesResPlotDlg {
public:
    static constexpr int kTemplateId = 329;
    static constexpr unsigned kClosed = WM_USER + 17;
    // The boxes of type-table entries 0 to 2: steel stress, buckling, envelope.
    static constexpr int kIdItems[3] = {2068, 2076, 2070};
    static constexpr int kIdMode = 1921, kIdValueEdit = 2085, kIdValueSpin = 2084, kIdTextEdit = 1369,
                         kIdTextSpin = 1838, kIdURLimitEdit = 1975, kIdURLimitSpin = 1977, kIdScaleGroup = 1264;
    static const DlgTemplate& Template();

    explicit CPlotFrameDesResDlg(CFrameInput* modelWindow);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void OnScale(int spinId, double factor) override;
    void StoreItems() override;
};

}  // namespace vx
