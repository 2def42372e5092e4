#pragma once
// The report contents dialogs of the frame program's calculation report:
// - CDocumentDlg (template 131, "Document"): what the report includes (front page, table of
//   contents, chapters 1 to 4), the height of the figure frames, and behind its "Specify"
//   buttons the front-page text and each chapter's parts and figures. Opened by the report
//   view's document set-up command with the view as parent; the view sets the include flags and
//   the height before DoModal and takes them back after IDOK. The rest the dialog keeps in
//   working copies (the front-page text, the part flags, a copy of every chapter's figures) and
//   writes into the report only on OK; Cancel leaves the report as it was.
// - The chapter dialogs CCustGeomDlg (164), CCustResultDlg (174), CCustCombDlg (175) and
//   CCustomSteelDesignDlg (333): one chapter's part flags (the check boxes of their table; the
//   flags without a box pass through) and its list of figures, which they edit in place: delete
//   one or all, move one up or down, edit its text with CPlotTextDlg. The opener hands them a
//   copy to edit, so that Cancel changes nothing of its own.
// - CCustFrontDlg (167): the front-page text, which ends with a line end after OK.
// All are modal and live on their opener's stack for one DoModal.
#include <array>
#include <span>
#include <string>

#include "platform/ui/Dialog.h"
#include "reports/FrameDocText.h"

namespace vx {

class CVexaFrameDoc;
class CVexaFrameView;

// One part check box of a chapter dialog: the part flag it shows (index into the chapter's part
// flags), its control and its label (a string number, or the literal when 0).
struct ChapterPartRow {
    int index;
    int checkId;
    int stringId;
    const char* label;
};

class CCustChapterDlg : public CDialog {
public:
    static constexpr int kMaxParts = 20;
    static constexpr int kIdList = 1324, kIdDelete = 1354, kIdEdit = 1382, kIdDeleteAll = 1383, kIdUp = 2019,
                         kIdDown = 2020;
    // The list line of figure i (from 0) of chapter `chapter`: "Fig.2.1    Caption".
    static std::string FigureLine(int chapter, int i, const std::string& caption);

    int m_Chapter = 0;                            // the chapter number of the captions
    CFrameDocText::PlotArray* m_Plots = nullptr;  // the figures edited, the opener's
    std::array<int, kMaxParts> m_Parts{};         // the chapter's part flags by index

protected:
    CCustChapterDlg(const DlgTemplate& tpl, std::span<const ChapterPartRow> rows, int helpId, int helpContext);
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillList();
    CListBox* List() const;
    void DeleteSelected();
    void DeleteAll();
    void EditSelected();
    // Exchanges the selected figure with its neighbour (-1 before, +1 after) and selects it.
    void MoveSelected(int step);

    std::span<const ChapterPartRow> m_rows;
    int m_helpId, m_helpContext;
};

class CCustGeomDlg : public CCustChapterDlg {
public:
    static constexpr int kTemplateId = 164;
    static const DlgTemplate& Template();
    CCustGeomDlg();
};

class CCustResultDlg : public CCustChapterDlg {
public:
    static constexpr int kTemplateId = 174;
    static const DlgTemplate& Template();
    CCustResultDlg();
};

class CCustCombDlg : public CCustChapterDlg {
public:
    static constexpr int kTemplateId = 175;
    static const DlgTemplate& Template();
    CCustCombDlg();
};

class CCustomSteelDesignDlg : public CCustChapterDlg {
public:
    static constexpr int kTemplateId = 333;
    static const DlgTemplate& Template();
    CCustomSteelDesignDlg();
};

class CCustFrontDlg : public CDialog {
public:
    static constexpr int kTemplateId = 167, kIdText = 1357, kIdHelp = 1629, kHelpContext = 167;
    static constexpr int kMaxChars = 500;
    static const DlgTemplate& Template();
    explicit CCustFrontDlg(CWnd* parent = nullptr);

    std::string m_Text;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;
};

class CDocumentDlg : public CDialog {
public:
    static constexpr int kTemplateId = 131, kHelpContext = 131;
    static constexpr int kIdFrontPage = 1308, kIdContents = 1359, kIdGeometry = 1309, kIdResults = 1310,
                         kIdLoadcomb = 1311, kIdSteelDesign = 1312, kIdPlotHeight = 1347, kIdSpecifyFront = 1325,
                         kIdSpecifyGeometry = 1327, kIdSpecifyResults = 1328, kIdSpecifyLoadcomb = 1329,
                         kIdSpecifySteel = 1330, kIdHelp = 1632;
    // The figure frame height's limits (mm).
    static constexpr int kMinPlotHeight = 30, kMaxPlotHeight = 130;
    static constexpr int kChapters = 4, kSteelParts = 12;
    static const DlgTemplate& Template();

    // The parent must be the report view.
    explicit CDocumentDlg(CVexaFrameView* parent);

    // ---- Set and read by the view
    int m_InclFrontPage = 0, m_InclTableOfCont = 0, m_InclGeometry = 0, m_InclResults = 0, m_InclLoadcomb = 0,
        m_InclSteelDesign = 0;
    int m_PlotHeight = 0;  // mm

    // ---- Working copies, from OnInitDialog to OK or Cancel
    std::string m_FrontPageText;
    // Part flags of chapters 1 to 4 (chapter 4 uses the first 12).
    std::array<std::array<int, CCustChapterDlg::kMaxParts>, kChapters> m_Parts{};
    // Copies of the figures of chapters 1 to 4.
    std::array<CFrameDocText::PlotArray, kChapters> m_Figures;

    // The figure block (chapter, part) of chapter c (1 to 4).
    static int FigurePart(int chapter);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int id, unsigned code) override;

private:
    CVexaFrameDoc* Document() const;
    int PartCount(int chapter) const { return chapter == kChapters ? kSteelParts : CCustChapterDlg::kMaxParts; }
    void SpecifyChapter(int chapter);
    void SpecifyFront();
    void ClearWorkingCopies();

    CVexaFrameView* m_view;
};

}  // namespace vx
