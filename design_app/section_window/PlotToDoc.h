#pragma once
// The captions and the figure list of the report's plots. CPlotToDoc (template 264) edits one
// plot caption; CChapPlSetupDlg (template 266) is the set-up of a chapter that holds plots (5,
// cross sections; 7, capacity charts): its part switches and the list of its plots as numbered
// figures, from which a plot is deleted or re-captioned. Both are modal and live on their
// caller's stack. The figure list never owns the plots: it acts on the report's plot array at
// once (a deleted plot is gone and a caption changed, whichever button then closes the dialog).
#include <string>

#include "platform/ui/Dialog.h"
#include "reports/DesignDoc.h"

namespace vx {

// printf into a buffer of 100 bytes (99 and the terminating zero), cut back to a whole UTF-8
// character: short texts of the chart set-ups. Captions are not cut through it.
std::string FormatText100(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

class CPlotToDoc : public CDialog {
public:
    static constexpr int kTemplateId = 264;
    enum : int { kIdLabel = 1210, kIdText = 1369 };
    enum : int { kCopyPlot = 1, kEditText = 2, kCopyChart = 3 };
    static constexpr int kMaxChars = 100;
    static const DlgTemplate& Template();
    explicit CPlotToDoc(CWnd* parent = nullptr);

    int m_Mode = 0;      // 1 copy plot, 2 edit text, 3 copy chart; others leave the caption empty
    std::string m_Text;  // the caption, at most 100 characters

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

class CChapPlSetupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 266;
    enum : int { kIdGroup = 1976, kIdList = 1973, kIdDelete = 1380, kIdEdit = 1972 };
    static constexpr int kParts = 8;
    // The part boxes, parts 1 to 8.
    static constexpr int kPartIds[kParts] = {1370, 1372, 1389, 1963, 1964, 1965, 1966, 1967};
    static const DlgTemplate& Template();
    explicit CChapPlSetupDlg(CWnd* parent = nullptr);

    // Set by the caller: the chapter, its plot block's plots (null: none) and the part flags,
    // read back after OK.
    int m_ChapterNo = 0;
    CDesignDocText::PlotArray* m_pPlots = nullptr;
    int m_Incl[kParts] = {};

    // The list's entries: "Fig.%d.%d    %s" of the chapter, place and caption.
    void FillPlotList();
    void DeletePlot();
    void EditPlotText();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    CListBox* List() const { return GetControl<CListBox>(kIdList); }
};

}  // namespace vx
