#pragma once
// CChartListDlg: the modal dialog "Chart listing" (template 171). It shows the text listing of one
// capacity chart (CChart::MakeListing) in a fixed-pitch font and prints it on the design report's
// pages or saves it as a listing file. The chart and the document stay the opener's (the capacity
// chart window); the dialog keeps only the listing text and its font.
#include <string>

#include "platform/DrawTypes.h"
#include "platform/ui/Dialog.h"

class CChart;

namespace vx {

class CVexaDesignDoc;

class CChartListDlg : public CDialog {
public:
    static constexpr int kTemplateId = 171;
    // ---- Controls
    static constexpr int kIdListing = 1215, kIdHelp = 1216, kIdPrint = 1217, kIdSendToFile = 1218;
    // The listing font: "Courier New", 14 logical units high.
    static constexpr int kListingFontHeight = 14;

    static const DlgTemplate& Template();

    explicit CChartListDlg(CWnd* parent = nullptr);

    // ---- Set by the opener before DoModal (not owned); both are needed
    CChart* m_pChart = nullptr;
    CVexaDesignDoc* m_pDoc = nullptr;

    const std::string& GetListing() const { return m_strListing; }

    // ---- Buttons
    void OnPrint();
    void OnSendToFile();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    std::string m_strListing;
    CFont m_font;
};

}  // namespace vx
