// The rebuild of the design report (CDesignReportBuilder::UpdateDocument), in order:
// 1. No report, or a last chapter below 1: nothing happens, not even the owner's update.
// 2. Page count 1; the wait begins; the monotonic clock is read.
// 3. With automatic update on and contents asked for, the chapter texts from 1 to the last
//    chapter (RewriteChapters): the writers of kWriters for the blocks that exist, of included
//    chapters; chapter 7's chart plots (MakeChartPlots, included or not);
//    then chapter 8's result listings, one per part that has an order
//    (MakeResultListings), in blocks made on demand and never removed here.
// 4. UpdateIncludeFlags, UpdateChapterNumbers, UpdatePageBreaks, UpdateTableOfContents.
// 5. The wait ends; the whole seconds since step 2.
// 6. More than kSlowSeconds with automatic update, the prompt and the caller's prompt switch on:
//    the question (AskToSwitchOffAutoUpdate). Yes switches automatic update off and paginates
//    again; a ticked check box switches the prompt off, whichever the answer.
// 7. The owner's update of every view, under a wait.
#include "design_app/report/DesignReportBuilder.h"

#include <algorithm>
#include <vector>

#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/ObjList.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"
#include "reports/design_listings/DesignResOrder.h"

namespace vx {

namespace {

// The writer of one block of chapters 1 to 6, called with the block when it exists and its
// chapter is included. Keep in chapter order: the chapters are rewritten in this order.
struct WriterRow {
    int chapter;
    int part;
    void (CDesignReportBuilder::*write)(CDesignDocText*);
};
const WriterRow kWriters[] = {
    {1, 1, &CDesignReportBuilder::MakeProjectDataText},
    {2, 1, &CDesignReportBuilder::MakeConcrMatParText},
    {2, 2, &CDesignReportBuilder::MakeReinfMatParText},
    {2, 3, &CDesignReportBuilder::MakePrestMatParText},
    {3, 1, &CDesignReportBuilder::MakeSectDesParText},
    {3, 2, &CDesignReportBuilder::MakeConcrDesParText},
    {3, 3, &CDesignReportBuilder::MakeReinfDesParText},
    {3, 4, &CDesignReportBuilder::MakePrestDesParText},
    {4, 1, &CDesignReportBuilder::MakeRefLineText},
    {4, 2, &CDesignReportBuilder::MakeConnectedSectionText},
    {5, 1, &CDesignReportBuilder::MakeSectPropText},
    {5, 2, &CDesignReportBuilder::MakeSectGeomText},
    {5, 3, &CDesignReportBuilder::MakeReinfText},
    {5, 4, &CDesignReportBuilder::MakeSubAreaText},
    {5, 5, &CDesignReportBuilder::MakeShearAreaText},
    {5, 6, &CDesignReportBuilder::MakeTorsionAreaText},
    {6, 1, &CDesignReportBuilder::MakeReinfTypeText},
    {6, 2, &CDesignReportBuilder::MakeShearReinfTypeText},
};

// The blocks of the prestressing steel's sets: its material set in chapter 2, its design set in 3.
constexpr int kMaterialChapter = 2, kPrestressPart = 3, kDesignParChapter = 3, kPrestressDesignPart = 4;
// Chapter 7 holds the chart plots.
constexpr int kChartChapter = 7;
// Chapter 8 holds one listing per part.
constexpr int kResultChapter = 8, kResultParts = 12;

// The labels of block 1.1, left-aligned in 24 columns.
constexpr const char* kDatabaseLabel = "Database file:";
constexpr const char* kProjectNoLabel = "Project no.:";
constexpr const char* kProjectNameLabel = "Project name:";
constexpr const char* kConcreteCodeLabel = "Concrete design code:";
constexpr const char* kSteelCodeLabel = "Steel design code:";
// Every steel code is shown under this one name.
constexpr const char* kSteelCodeName = "NS 3472";

struct CodeName {
    int code;
    const char* name;
};
// The trailing blank of 105 belongs to its name.
constexpr CodeName kConcreteCodes[] = {
    {101, "NS 3473, 5th edition"},
    {102, "NS 3473, 4th edition"},
    {103, "BBK94"},
    {104, "BS 5400"},
    {105, "NS-EN 1992-1-1:2004+NA:2008 "},
    {106, "AASHTO LRFD 6th ed. 2012"},
};

// The table of contents: its head, and the page column of a part and of a chapter heading.
constexpr const char* kPageHead = "Page";
constexpr std::size_t kMaxLineChars = 119, kMaxPageChars = 14;

// Where pagination starts a front page and a table of contents on their sheet (fraction of the
// text height).
constexpr double kFrontPageStart = 0.2, kContentsStart = 0.1;

// A title begins with its outline number when it starts with a digit, a point and a digit.
bool HasOutlineNumber(const std::string& title) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return title.size() >= 3 && digit(title[0]) && title[1] == '.' && digit(title[2]);
}

// A line of the table of contents: cut so that it holds at most kMaxLineChars with its "\r\n".
std::string ContentsLine(std::string text) {
    if (text.size() > kMaxLineChars - 2) text.resize(kMaxLineChars - 2);
    return text + "\r\n";
}

}  // namespace

CDesignDoc* CDesignReportBuilder::ReportOf() const {
    CStructure* s = GetStructure();
    return s ? s->GetDesignDocPtr() : nullptr;
}

// ---- The rebuild

void CDesignReportBuilder::UpdateDocument(int, int, int lastChapter, int contents, int prompt) {
    if (!ReportOf() || lastChapter < 1) return;
    m_PageCount = 1;
    BeginWait();
    const std::int64_t started = GetTickCount();
    if (m_AutoUpdate && contents) {
        IncludePrestressingSteel();
        RewriteChapters(lastChapter);
    }
    UpdateIncludeFlags();
    UpdateChapterNumbers();
    UpdatePageBreaks();
    UpdateTableOfContents();
    EndWait();
    const std::int64_t elapsed = (GetTickCount() - started) / 1000;
    if (m_AutoUpdate && m_UpdatePrompt && prompt && elapsed > kSlowSeconds) {
        int dontAskAgain = 0;
        if (AskToSwitchOffAutoUpdate(&dontAskAgain)) {
            m_AutoUpdate = 0;
            UpdatePageBreaks();
        }
        if (dontAskAgain) m_UpdatePrompt = 0;
    }
    BeginWait();
    ReportChanged();
    EndWait();
}

void CDesignReportBuilder::RewriteChapters(int lastChapter) {
    const CDesignDoc& report = *ReportOf();
    for (const WriterRow& row : kWriters) {
        if (row.chapter > lastChapter || !report.GetInclChap(row.chapter)) continue;
        if (CDesignDocText* text = GetDocText(row.chapter, row.part)) (this->*row.write)(text);
    }
    // Chapter 7 follows the charts whatever its include flag says.
    if (lastChapter >= kChartChapter) MakeChartPlots(0);
    if (lastChapter >= kResultChapter && GetDocText(kResultChapter, 0)) MakeResultListings();
}

void CDesignReportBuilder::MakeResultListings() {
    for (int part = 1; part <= kResultParts; ++part) {
        CDesignResOrder* order = FindResOrder(kResultChapter, part);
        if (!order) continue;  // a block of this part keeps its text
        CDesignDocText* text = GetDocText(kResultChapter, part);
        if (!text) {
            auto made = std::make_unique<CDesignDocText>(kResultChapter, part);
            text = made.get();
            InsertDocText(std::move(made), kResultChapter, part);
        }
        CDesignResOrder::Chunks lines;
        order->MakeListing(0, GetStructure(), &lines, 42, kListingLimit);
        text->SetText(lines);
    }
}

// ---- Blocks and orders

CDesignDocText* CDesignReportBuilder::GetDocText(int chapter, int part) const {
    const CDesignDoc* report = ReportOf();
    return report ? report->GetChapAndPart(chapter, part) : nullptr;
}

void CDesignReportBuilder::InsertDocText(std::unique_ptr<CDesignDocText> text, int chapter, int part) {
    CDesignDoc* report = ReportOf();
    if (!report || !text) return;
    CDesignDoc::ContentList& list = *report->GetContentList();
    auto at = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<CDesignDocText>& t) {
        return t->GetChapter() > chapter || (t->GetChapter() == chapter && t->GetPart() > part);
    });
    list.insert(at, std::move(text));
}

void CDesignReportBuilder::RemoveDocText(int chapter, int part) {
    if (CDesignDoc* report = ReportOf()) report->RemoveChapAndPart(chapter, part);
}

CDesignResOrder* CDesignReportBuilder::FindResOrder(int chapter, int part) const {
    const CDesignDoc* report = ReportOf();
    if (!report) return nullptr;
    for (const auto& order : *report->GetResOrderList())
        if (order && order->GetChap() == chapter && order->GetPart() == part) return order.get();
    return nullptr;
}

// ---- Writers

const char* CDesignReportBuilder::ConcreteCodeName(int code) {
    for (const CodeName& c : kConcreteCodes)
        if (c.code == code) return c.name;
    return "Unknown code";
}

void CDesignReportBuilder::MakeProjectDataText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    const std::string lines = Format("%-24s%s\r\n", kDatabaseLabel, GetDatabasePath().c_str()) +
                              Format("%-24s%d\r\n", kProjectNoLabel, s->GetProjectNo()) +
                              Format("%-24s%s\r\n", kProjectNameLabel, s->GetName().c_str()) +
                              Format("%-24s%s\r\n", kConcreteCodeLabel, ConcreteCodeName(s->GetConcrCode())) +
                              Format("%-24s%s\r\n", kSteelCodeLabel, kSteelCodeName);
    text->SetText(lines);
}

// A new report leaves out the prestressing steel's material and design sets (blocks 2.3 and 3.4);
// a project whose frame has tendons or whose key sections hold prestress groups designs with
// them, so its rebuilt report lists them among the other sets.
void CDesignReportBuilder::IncludePrestressingSteel() {
    CDesignDoc* report = ReportOf();
    CStructure* s = GetStructure();
    if (!report || !s) return;
    bool prestressed = s->GetTendonList() && !s->GetTendonList()->IsEmpty();
    if (!prestressed && s->GetRefLineList())
        for (const CRefLine* line : *s->GetRefLineList())
            for (const auto& key : *line->GetKeySectionList())
                prestressed = prestressed || !key->GetPrestGroupList()->empty();
    if (!prestressed) return;
    report->SetInclChapAndPart(kMaterialChapter, kPrestressPart, 1);
    report->SetInclChapAndPart(kDesignParChapter, kPrestressDesignPart, 1);
}

// ---- Finishing steps

void CDesignReportBuilder::UpdateIncludeFlags() {
    const CDesignDoc* report = ReportOf();
    if (!report) return;
    if (CDesignDocText* t = GetDocText(0, 1)) t->SetInclude(report->GetInclFrontPage());
    if (CDesignDocText* t = GetDocText(0, 2)) t->SetInclude(report->GetInclTableOfCont());
    for (int c = 1; c <= CDesignDoc::kChapters; ++c) {
        const int chapterOn = report->GetInclChap(c);
        if (CDesignDocText* t = GetDocText(c, 0)) t->SetInclude(chapterOn);
        for (int p = 1; p <= CDesignDoc::kParts; ++p)
            if (CDesignDocText* t = GetDocText(c, p)) t->SetInclude(chapterOn ? report->GetInclChapAndPart(c, p) : 0);
    }
}

// Titles that carry no outline number ("Miscellaneous" of a result part the outline does not
// name) are counted but keep their text: writing digits into them would garble the words.
void CDesignReportBuilder::UpdateChapterNumbers() {
    const CDesignDoc* report = ReportOf();
    if (!report) return;
    int n = 1;
    for (int c = 1; c <= CDesignDoc::kChapters; ++c) {
        if (!report->GetInclChap(c)) continue;
        int m = 0;
        for (int p = 0; p <= CDesignDoc::kParts; ++p) {
            CDesignDocText* t = GetDocText(c, p);
            if (!t || !t->GetInclude()) continue;
            std::string title = t->GetTitle();
            if (HasOutlineNumber(title)) {
                const std::string digits = Format("%d%d", n, m);
                title[0] = digits[0];
                title[2] = digits[1];
                if (p >= 10 && title.size() > 3) title[3] = m >= 10 ? digits[2] : ' ';
                t->SetTitle(title);
            }
            ++m;
        }
        ++n;
    }
}

void CDesignReportBuilder::UpdatePageBreaks() {
    CDesignDoc* report = ReportOf();
    if (!report) return;
    CDesignDoc::ContentList& list = *report->GetContentList();
    std::vector<CDocTextBlock*> blocks;
    for (const auto& t : list) blocks.push_back(t.get());
    CDocTextBlock::NumberFiguresByChapter(blocks);
    const CRect body = GetPrintRect2();
    const int plotHeight = GetPlotHeightPt();
    double pos = 0.0;
    int page = 1;
    if (!list.empty() && report->GetInclFrontPage()) {
        pos = kFrontPageStart;
        list[0]->MakePageBreaks(body, plotHeight, &pos, &page, 0, 0);
        ++page;
        pos = 0.0;
    }
    if (!m_AutoUpdate) {
        m_PageCount = page;
        return;
    }
    if (list.size() > 1 && report->GetInclTableOfCont()) {
        pos = kContentsStart;
        list[1]->MakePageBreaks(body, plotHeight, &pos, &page, 0, 0);
        ++page;
        pos = 0.0;
    }
    for (std::size_t i = 2; i < list.size(); ++i)
        list[i]->MakePageBreaks(body, plotHeight, &pos, &page, 0, NextPartHasPlots(i));
    // The last page that holds something: a closing break leaves the page after it empty.
    m_PageCount = 1;
    for (const auto& t : list)
        if (t->GetInclude()) m_PageCount = std::max(m_PageCount, t->GetStartPageNo() + t->GetPageCount() - 1);
}

int CDesignReportBuilder::NextPartHasPlots(std::size_t position) const {
    const CDesignDoc* report = ReportOf();
    if (!report) return 0;
    const CDesignDoc::ContentList& list = *report->GetContentList();
    for (std::size_t i = position + 1; i < list.size(); ++i) {
        const CDesignDocText& t = *list[i];
        if (!t.GetInclude() || t.GetPart() == 0) continue;
        return t.PlotCount() > 0 ? 1 : 0;
    }
    return 0;
}

void CDesignReportBuilder::UpdateTableOfContents() {
    CDesignDoc* report = ReportOf();
    CDesignDocText* contents = GetDocText(0, 2);
    if (!report || !contents) return;
    std::string text = Format("%62s\r\n", kPageHead);
    for (const auto& t : *report->GetContentList()) {
        if (!t->GetInclude()) continue;
        const int page = t->GetStartPageNo() + report->GetStartPageNo() - 1;
        std::string pageText = Format("%s%d", report->GetPageNoText().c_str(), page);
        if (pageText.size() > kMaxPageChars) pageText.resize(kMaxPageChars);
        const std::string title = t->GetTitle();
        text += ContentsLine(t->GetPart() != 0 ? Format("       %-40s%15s", title.c_str(), pageText.c_str())
                                               : Format("%-47s%15s", title.c_str(), pageText.c_str()));
    }
    contents->SetText(text);
    double pos = kContentsStart;
    int page = contents->GetStartPageNo();
    contents->MakePageBreaks(GetPrintRect2(), GetPlotHeightPt(), &pos, &page, 0, 0);
}

}  // namespace vx
