#pragma once
// CPageDlg (template 132, "Document page"): the page layout of the frame program's calculation
// report: header and footer texts and what the page header shows, the first page number and its
// prefix, the four margins. Opened modally by the report view (Options/Page setup) and by the
// report contents dialog, always with the report view as parent: the settings live in the view's
// document (CVexaFrameDoc) and the model's report (CFrameDoc).
//
// It derives the header and footer heights (0.1 mm) from what they show and refuses either above
// 50 mm. A refusal stores nothing: the document changes only when the dialog ends with IDOK,
// after which the caller records the change and rebuilds the report.
#include <string>

#include "platform/ui/Dialog.h"

namespace vx {

class CVexaFrameDoc;
class CVexaFrameView;

// In its own namespace: the design program has a page set-up dialog of the same name.
namespace frame {

class CPageDlg : public CDialog {
public:
    static constexpr int kTemplateId = 132, kHelpContext = 132;
    static constexpr int kIdBottom = 1030, kIdTop = 1025, kIdLeft = 1033, kIdRight = 1034, kIdFooter = 1029,
                         kIdInclFooter = 1021, kIdInclPageNo = 1040, kIdInclHeader = 1020, kIdStartPage = 1041,
                         kIdPrefix = 1044, kIdHeader = 1024, kIdInclDate = 1295, kIdInclProjectNo = 1294,
                         kIdInclResponsible = 1466, kIdHelp = 1636;
    // Heights in 0.1 mm: the least header, one line of the title block or of text, the title
    // block's date and time (two lines), the rule below the header, the least footer, one footer
    // line; and the most either may be.
    static constexpr int kMinHeader = 110, kLine = 37, kDateLines = 74, kHeaderRule = 40, kMinFooter = 80,
                         kFooterLine = 40, kMaxHeight = 500;
    // The A4 sheet's width in 0.1 mm.
    static constexpr int kSheetWidth = 2100;
    static constexpr const char* kHeaderTooLarge = "Header text too large!";
    static constexpr const char* kFooterTooLarge = "Footer text too large!";
    static const DlgTemplate& Template();

    // The parent must be the report view.
    explicit CPageDlg(CVexaFrameView* parent);

    // The heights a layout gives (0.1 mm); 0 when the header or footer is left out.
    static int HeaderHeight(int inclHeader, int inclPageNo, int inclProjectNo, int inclDate, int inclResponsible,
                            const std::string& header);
    static int FooterHeight(int inclFooter, const std::string& footer);

    // ---- Fields (margins in mm)
    int m_BottomMargin = 0, m_TopMargin = 0, m_LeftMargin = 0, m_RightMargin = 0;
    std::string m_Footer;
    int m_InclFooter = 0, m_InclPageNumber = 0, m_InclHeader = 0;
    int m_StartPage = 0;
    std::string m_PageNoText;
    std::string m_Header;
    int m_InclDate = 0, m_InclProjectNumber = 0, m_InclResponsible = 0;
    int m_HeaderHeight = 0, m_FooterHeight = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    CVexaFrameDoc* Document() const;
    // The fields into the document, the widths narrowed to the margins.
    void Store(CVexaFrameDoc& doc) const;

    CVexaFrameView* m_view;
};

}  // namespace frame
}  // namespace vx
