#pragma once
// CFrameDoc: the frame program's calculation report of one project: which chapters and parts it
// includes, the page margins, header, footer and title-block settings, its text blocks
// (CFrameDocText, ascending by chapter and then part) and the result orders of its tables.
//
// The project root owns one, copies it with the project (a deep copy) and deletes it with it; the
// report owns its blocks and result orders. Margins and heights are in 0.1 mm. The page layout
// (CVexaClassesDoc) reads the settings; nothing here draws.
#include <memory>
#include <string>
#include <vector>

#include "reports/FrameDocText.h"

class CFrameResOrder;

class CFrameDoc {
public:
    using ContentList = std::vector<std::unique_ptr<CFrameDocText>>;
    using ResOrderList = std::vector<std::unique_ptr<CFrameResOrder>>;
    static constexpr int kPartFlags = 20;  // chapters 1 to 3
    static constexpr int kChapter4PartFlags = 12;

    CFrameDoc();                    // the defaults; the date and time of now
    CFrameDoc(const CFrameDoc& o);  // a deep copy: every block, figure and result order
    CFrameDoc& operator=(const CFrameDoc&) = delete;
    virtual ~CFrameDoc();

    // ---- contents
    ContentList* GetContentList() { return &m_Content; }
    const ContentList* GetContentList() const { return &m_Content; }
    // Each Set takes the new list and hands the previous one back.
    ContentList SetContentList(ContentList list);
    ResOrderList* GetResOrderList() { return &m_ResOrders; }
    const ResOrderList* GetResOrderList() const { return &m_ResOrders; }
    ResOrderList SetResOrderList(ResOrderList list);
    // Takes `text` and puts it before the first block of a higher chapter, or of the same chapter
    // and a higher part; blocks of the same chapter and part stay before it.
    void AddToContent(std::unique_ptr<CFrameDocText> text, int chapter, int part);
    // The first block of that chapter and part, or null.
    CFrameDocText* GetDocText(int chapter, int part) const;

    // The date ("%d/%d-%d", day/month-year) and time ("%d:%02d") of the clock now.
    static std::string Date();
    static std::string Time();

    // ---- settings
    int GetFrameDocNo() const { return m_FrameDocNo; }
    void SetFrameDocNo(int v) { m_FrameDocNo = v; }
    int GetInclFrontPage() const { return m_InclFrontPage; }
    void SetInclFrontPage(int v) { m_InclFrontPage = v; }
    int GetInclTableOfCont() const { return m_InclTableOfCont; }
    void SetInclTableOfCont(int v) { m_InclTableOfCont = v; }
    int GetInclGeometry() const { return m_InclGeometry; }
    void SetInclGeometry(int v) { m_InclGeometry = v; }
    int GetInclResults() const { return m_InclResults; }
    void SetInclResults(int v) { m_InclResults = v; }
    int GetInclLoadcomb() const { return m_InclLoadcomb; }
    void SetInclLoadcomb(int v) { m_InclLoadcomb = v; }
    int GetInclSteelDesign() const { return m_InclSteelDesign; }
    void SetInclSteelDesign(int v) { m_InclSteelDesign = v; }
    int GetPaperPlotHeight() const { return m_PaperPlotHeight; }
    void SetPaperPlotHeight(int v) { m_PaperPlotHeight = v; }
    std::string GetFrontPageText() const { return m_FrontPageText; }
    void SetFrontPageText(std::string v) { m_FrontPageText = std::move(v); }
    std::string GetHeader() const { return m_Header; }
    void SetHeader(std::string v) { m_Header = std::move(v); }
    std::string GetFooter() const { return m_Footer; }
    void SetFooter(std::string v) { m_Footer = std::move(v); }
    std::string GetPageNoText() const { return m_PageNoText; }
    void SetPageNoText(std::string v) { m_PageNoText = std::move(v); }
    std::string GetDate() const { return m_Date; }
    void SetDate(std::string v) { m_Date = std::move(v); }
    std::string GetTime() const { return m_Time; }
    void SetTime(std::string v) { m_Time = std::move(v); }
    std::string GetResponsible() const { return m_Responsible; }
    void SetResponsible(std::string v) { m_Responsible = std::move(v); }
    int GetInclHeader() const { return m_InclHeader; }
    void SetInclHeader(int v) { m_InclHeader = v; }
    int GetInclFooter() const { return m_InclFooter; }
    void SetInclFooter(int v) { m_InclFooter = v; }
    int GetInclPageNumber() const { return m_InclPageNumber; }
    void SetInclPageNumber(int v) { m_InclPageNumber = v; }
    int GetInclProjectNumber() const { return m_InclProjectNumber; }
    void SetInclProjectNumber(int v) { m_InclProjectNumber = v; }
    int GetInclDate() const { return m_InclDate; }
    void SetInclDate(int v) { m_InclDate = v; }
    int GetInclResponsible() const { return m_InclResponsible; }
    void SetInclResponsible(int v) { m_InclResponsible = v; }
    int GetStartPageNo() const { return m_StartPageNo; }
    void SetStartPageNo(int v) { m_StartPageNo = v; }
    int GetTopMargin() const { return m_TopMargin; }
    void SetTopMargin(int v) { m_TopMargin = v; }
    int GetBottomMargin() const { return m_BottomMargin; }
    void SetBottomMargin(int v) { m_BottomMargin = v; }
    int GetLeftMargin() const { return m_LeftMargin; }
    void SetLeftMargin(int v) { m_LeftMargin = v; }
    int GetRightMargin() const { return m_RightMargin; }
    void SetRightMargin(int v) { m_RightMargin = v; }
    int GetHeaderHeight() const { return m_HeaderHeight; }
    void SetHeaderHeight(int v) { m_HeaderHeight = v; }
    int GetFooterHeight() const { return m_FooterHeight; }
    void SetFooterHeight(int v) { m_FooterHeight = v; }
    int GetCompress() const { return m_Compress; }
    void SetCompress(int v) { m_Compress = v; }

    // The include flags of the parts of chapters 1 to 4, read and written by the frame program.
    int m_PartsChapter1[kPartFlags] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    int m_PartsChapter2[kPartFlags] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_PartsChapter3[kPartFlags] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_PartsChapter4[kChapter4PartFlags] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

private:
    int m_FrameDocNo = 1;
    ContentList m_Content;
    ResOrderList m_ResOrders;
    int m_InclFrontPage = 1;
    int m_InclTableOfCont = 1;
    int m_InclGeometry = 1;
    int m_InclResults = 1;
    int m_InclLoadcomb = 1;
    int m_InclSteelDesign = 1;
    int m_PaperPlotHeight = 1167;
    std::string m_FrontPageText;
    std::string m_Header;
    std::string m_Footer;
    std::string m_PageNoText;
    std::string m_Date;
    std::string m_Time;
    std::string m_Responsible;
    int m_InclHeader = 1;
    int m_InclFooter = 0;
    int m_InclPageNumber = 1;
    int m_InclProjectNumber = 1;
    int m_InclDate = 1;
    int m_InclResponsible = 1;
    int m_StartPageNo = 1;
    int m_TopMargin = 100;
    int m_BottomMargin = 50;
    int m_LeftMargin = 250;
    int m_RightMargin = 100;
    int m_HeaderHeight = 225;
    int m_FooterHeight = 0;
    int m_Compress = 1;
};
