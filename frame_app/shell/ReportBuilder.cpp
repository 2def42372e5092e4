// The frame program's report builder: the texts of the project's calculation report (the model's
// CFrameDoc), filled from the model's listings and from the result orders placed in the report,
// numbered, laid out on pages and gathered in a table of contents.
//
// The content list holds at most one text per chapter and part, in ascending order of chapter,
// then part. Chapter 0 holds the front page (0.1) and the table of contents (0.2); chapters 1 to 4
// a head (part 0), listing parts, and one part that gathers the plots (19; 11 in chapter 4).
//
// A rebuild (RebuildReport), in order:
//   1. the page count 1, the seconds clock read;
//   2. with automatic update on and plots to move: the plots to their chapter's plot part
//      (MovePlotsToPlotParts), then at level 1 and up the included chapters up to the level filled
//      (FillGeometryChapter, FillResultsChapter, FillLoadcombChapter, FillSteelDesignChapter);
//   3. SyncIncludeFlags, NumberTitles, LayoutPages, BuildTableOfContents;
//   4. with automatic update on, a rebuild of more than 5 s asks whether to switch it off
//      (frame::CAutoUpdateDlg); Yes switches it off and lays the pages out again, and its box
//      "Do not display this message again" stops the question for this document;
//   5. the views updated.
// With automatic update off only step 3 changes anything: flags, numbers, the front page's layout
// and the table of contents; the other parts keep their contents and are not laid out.
#include <algorithm>

#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/ProjectDataDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/Analysis.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"
#include "reports/ListServer.h"

namespace vx {

namespace {

// The report's texts by resource number.
enum : int {
    IDS_FRONT_PAGE = 63000,
    IDS_NO_DATA = 63025,
    IDS_NO_RESULTS = 63026,
    IDS_PAGE = 63030,
    IDS_CONTENTS = 63031,
    IDS_RUN_STATISTICS = 63011,
    IDS_INPUT_AND_RUN_STATISTICS = 63024,
};

// The last part of chapters 1 to 3 and of chapter 4 that the part flags and the numbers reach.
constexpr int kLastPart = 19, kLastSteelPart = 11;
// Vertical start (share of the text area) of the front page and of the table of contents.
constexpr double kFrontPageStart = 0.2, kContentsStart = 0.1;
// A rebuild slower than this many whole seconds asks to switch automatic update off.
constexpr long long kSlowSeconds = 5;

using Listing = int (*)(CListServer&, std::string&);

// One text of an outline: its chapter and part, its name (a resource string, or the literal when
// the number is 0) and, for a listing part, the listing that fills it.
struct OutlineRow {
    int chapter, part, stringId;
    const char* name;
    Listing listing;
};

// Keep in chapter, then part order: the fills walk these rows.
constexpr OutlineRow kDefaultOutline[] = {
    {0, 1, IDS_FRONT_PAGE, nullptr, nullptr},
    {0, 2, IDS_CONTENTS, nullptr, nullptr},
    {1, 0, 63040, nullptr, nullptr},
    {1, 1, 63001, nullptr, [](CListServer& l, std::string& t) { return l.MakeProjectDataListing(t); }},
    {1, 2, 63002, nullptr, [](CListServer& l, std::string& t) { return l.MakeNodeListing(t, 0); }},
    {1, 3, 63003, nullptr, [](CListServer& l, std::string& t) { return l.MakeBoundaryListing(t, 0); }},
    {1, 4, 63004, nullptr, [](CListServer& l, std::string& t) { return l.MakeSectionGeomListing(t, 0); }},
    {1, 5, 63005, nullptr, [](CListServer& l, std::string& t) { return l.MakeElementListing(t, 0, -1); }},
    {1, 6, 63006, nullptr, [](CListServer& l, std::string& t) { return l.MakeLoadcaseListing(t); }},
    {1, 7, 63007, nullptr, [](CListServer& l, std::string& t) { return l.MakeTrafLineListing(t); }},
    {1, 8, 63008, nullptr, [](CListServer& l, std::string& t) { return l.MakeTrafLoadListing(t); }},
    {1, 9, 0, "Creep combinations", [](CListServer& l, std::string& t) { return l.MakeCreepCombListing(t); }},
    {1, 10, 0, "Axial force data in analysis",
     [](CListServer& l, std::string& t) { return l.MakeAxialForceListing(t); }},
    {1, 11, 0, "Model definitions", [](CListServer& l, std::string& t) { return l.MakeAllModelListing(t, nullptr); }},
    {1, 12, 0, "Calculation groups", [](CListServer& l, std::string& t) { return l.MakeCalcGroupListing(t); }},
    {1, 13, 0, "User defined spectras", [](CListServer& l, std::string& t) { return l.MakeDefinedSpectrasListing(t); }},
    {1, 14, 0, "Tendon data", [](CListServer& l, std::string& t) { return l.MakeTendonListing(t); }},
    {1, 15, 0, "Buckling data", [](CListServer& l, std::string& t) { return l.MakeBucklingLengthListing(t); }},
};

// 2.1 is filled by its own rule (FillResultsChapter).
constexpr OutlineRow kResultsOutline[] = {
    {2, 0, 63041, nullptr, nullptr},
    {2, 1, IDS_RUN_STATISTICS, nullptr, nullptr},
    {2, 2, 63012, nullptr, [](CListServer& l, std::string& t) { return l.MakeEqulibriumCheckListing(t); }},
};

constexpr OutlineRow kLoadcombOutline[] = {
    {3, 0, 63042, nullptr, nullptr},
    {3, 1, 63017, nullptr, [](CListServer& l, std::string& t) { return l.MakeLoadCombListing(t); }},
    {3, 6, 63027, nullptr, [](CListServer& l, std::string& t) { return l.MakeSortCombListing(t); }},
    {3, 7, 63028, nullptr, [](CListServer& l, std::string& t) { return l.MakeSortCombLineListing(t); }},
};

// 4.4 always holds the no-data text; 4.5 to 4.10 are result-order parts.
constexpr OutlineRow kSteelDesignOutline[] = {
    {4, 0, 0, "Steel design", nullptr},
    {4, 1, 0, "Steel materials", [](CListServer& l, std::string& t) { return l.MakeSteelMatParListing(t); }},
    {4, 2, 0, "Steel design parameters", [](CListServer& l, std::string& t) { return l.MakeSteelDesParListing(t); }},
    {4, 3, 0, "Steel section design param.",
     [](CListServer& l, std::string& t) { return l.MakeSectionDesParListing(t, 2); }},
    {4, 4, 0, "Steel sections", nullptr},
    {4, 5, 0, "Steel UR - ord. load comb.", nullptr},
    {4, 6, 0, "Steel stresses - ord. load comb.", nullptr},
    {4, 7, 0, "Steel UR - traffic loads.", nullptr},
    {4, 8, 0, "Steel stresses - traffic loads.", nullptr},
    {4, 9, 0, "Steel UR - sorted lines", nullptr},
    {4, 10, 0, "Steel stresses - sorted lines", nullptr},
};

// The name a missing result-order part is made with: with a listing, and with the no-results
// text (they differ only in chapter 4, where a listed traffic part loses its final dot).
struct ResOrderPartRow {
    int chapter, part, stringId;
    const char* listed;
    const char* noResults;
};
constexpr ResOrderPartRow kResOrderParts[] = {
    {2, 3, 63013, nullptr, nullptr},
    {2, 4, 63014, nullptr, nullptr},
    {2, 5, 63015, nullptr, nullptr},
    {2, 6, 63023, nullptr, nullptr},
    {2, 7, 0, "Calculated eigenfreq. and eigenmodes", nullptr},
    {2, 8, 0, "Calculated node accelrations", nullptr},
    {2, 9, 0, "Calculated buckling modes", nullptr},
    {3, 2, 63018, nullptr, nullptr},
    {3, 3, 63019, nullptr, nullptr},
    {3, 4, 63020, nullptr, nullptr},
    {3, 5, 63021, nullptr, nullptr},
    {3, 8, 63029, nullptr, nullptr},
    {4, 5, 0, "Calculated UR - ord. load comb.", "Calculated UR - ord. load comb."},
    {4, 6, 0, "Calculated stresses - ord. load comb.", "Calculated stresses - ord. load comb."},
    {4, 7, 0, "Calculated UR - traffic loads", "Calculated UR - traffic loads."},
    {4, 8, 0, "Calculated stresses - traffic loads", "Calculated stresses - traffic loads."},
    {4, 9, 0, "Calculated UR - sorted load comb.", "Calculated UR - sorted load comb."},
    {4, 10, 0, "Calculated stresses - sorted load comb.", "Calculated stresses - sorted load comb."},
};

std::string ResourceText(int id) {
    std::string text;
    FrameResources().FindString(id, text);
    return text;
}

std::string RowName(int stringId, const char* name) { return stringId ? ResourceText(stringId) : name; }

// A numbered title: chapter and part as "%d.%d", left-aligned in six characters, then the name.
std::string NumberedTitle(int chapter, int part, const std::string& name) {
    return Format("%-6s%s", Format("%d.%d", chapter, part).c_str(), name.c_str());
}

std::string OutlineTitle(const OutlineRow& row) {
    const std::string name = RowName(row.stringId, row.name);
    return row.chapter == 0 ? name : NumberedTitle(row.chapter, row.part, name);
}

// The name of a chapter's plot part.
std::string PlotPartName(int chapter) {
    switch (chapter) {
    case 1: return ResourceText(63009);
    case 2: return ResourceText(63016);
    case 3: return ResourceText(63022);
    case 4: return "Plots of steel design results";
    default: return "?Chapter";
    }
}

// A listing's text as the report keeps it: the no-data text for an empty listing, and a last line
// without its line end completed, so that the report's lines keep it.
std::string ListingText(const std::string& text) {
    if (text.empty()) return ResourceText(IDS_NO_DATA);
    return text.back() == '\n' ? text : text + "\r\n";
}

bool AnyStored(const CMemResBase* store, std::initializer_list<int> codes) {
    if (!store) return false;
    return std::any_of(codes.begin(), codes.end(), [&](int code) { return store->AnyResults(code, 0) != 0; });
}

// Any combination result: calculated or given ordinary combinations, key-section forces of
// combinations, and the extremes of sorted combinations and sorted-combination lines.
bool AnyCombinationResults(const CMemResBase* store) {
    if (!store) return false;
    if (AnyStored(store, {RES_CODE_LOADCOMB, RES_CODE_EXTERNAL_LOADCOMB, RES_CODE_EXTERNAL_KEY_SECTION})) return true;
    for (int row = 0; row < RES_CODE_EXTREME_ROWS; ++row)
        if (AnyStored(store, {RES_CODE_SORT_COMB_FIRST + row, RES_CODE_SORT_LINE_FIRST + row})) return true;
    return false;
}

}  // namespace

// ==== Outlines

void CVexaFrameDoc::BuildDefaultOutline() {
    for (const OutlineRow& row : kDefaultOutline)
        if (!FindText(row.chapter, row.part))
            InsertText(std::make_unique<CFrameDocText>(row.chapter, row.part, OutlineTitle(row)), row.chapter,
                       row.part);
}

namespace {
template <size_t N> void BuildOutline(CVexaFrameDoc& doc, const OutlineRow (&rows)[N]) {
    for (const OutlineRow& row : rows) {
        const std::string title = OutlineTitle(row);
        auto text = std::make_unique<CFrameDocText>(row.chapter, row.part, title);
        text->SetText(title + "\r\n");
        doc.InsertText(std::move(text), row.chapter, row.part);
    }
}
}  // namespace

void CVexaFrameDoc::BuildResultsOutline() { BuildOutline(*this, kResultsOutline); }
void CVexaFrameDoc::BuildLoadcombOutline() { BuildOutline(*this, kLoadcombOutline); }
void CVexaFrameDoc::BuildSteelDesignOutline() { BuildOutline(*this, kSteelDesignOutline); }

CFrameDocText* CVexaFrameDoc::FindOrMakeText(int chapter, int part, const std::string& title) {
    if (CFrameDocText* text = FindText(chapter, part)) return text;
    if (!Report()) return nullptr;
    InsertText(std::make_unique<CFrameDocText>(chapter, part, title), chapter, part);
    return FindText(chapter, part);
}

void CVexaFrameDoc::AddPlotToPart(int chapter, int part, std::unique_ptr<CFrameDocPlot> plot) {
    if (CFrameDocText* text = FindOrMakeText(chapter, part, NumberedTitle(chapter, part, PlotPartName(chapter))))
        text->AddPlot(std::move(plot));
}

void CVexaFrameDoc::AddTextToPart(int chapter, int part, const std::string& lines) {
    if (CFrameDocText* text = FindOrMakeText(chapter, part, NumberedTitle(chapter, part, PlotPartName(chapter))))
        text->AddText(lines);
}

void CVexaFrameDoc::AddTextToPart(int chapter, int part, const std::vector<std::string>& lines) {
    if (CFrameDocText* text = FindOrMakeText(chapter, part, NumberedTitle(chapter, part, PlotPartName(chapter))))
        text->AddText(lines);
}

// ==== Rebuild

void CVexaFrameDoc::RebuildReport(int, int level, int movePlots, int askIfSlow) {
    long long startSeconds = 0;
    {
        CWaitCursor wait;
        m_pageCount = 1;
        startSeconds = GetTickCount() / 1000;
        if (m_autoUpdate && movePlots) {
            MovePlotsToPlotParts();
            if (level >= 1 && Report()) {
                if (GetInclGeometry()) FillGeometryChapter();
                if (level >= 2 && GetInclResults()) FillResultsChapter();
                if (level >= 3 && GetInclLoadcomb()) FillLoadcombChapter();
                if (level >= 4 && GetInclSteelDesign()) FillSteelDesignChapter();
            }
        }
        SyncIncludeFlags();
        NumberTitles();
        LayoutPages();
        BuildTableOfContents();
    }
    const long long seconds = GetTickCount() / 1000 - startSeconds;
    if (m_autoUpdate && m_askWhenSlow && askIfSlow && seconds > kSlowSeconds) {
        frame::CAutoUpdateDlg ask;
        ask.m_DontAsk = 0;
        const int answer = ask.DoModal();
        if (ask.m_DontAsk) m_askWhenSlow = 0;
        if (answer == IDOK) {
            m_autoUpdate = 0;
            LayoutPages();
        }
    }
    CWaitCursor wait;
    UpdateAllViews(nullptr);
}

void CVexaFrameDoc::MovePlotsToPlotParts() {
    auto* list = GetContentList();
    if (!list) return;
    // Gathered first: the plot parts made on the way join the list being walked.
    std::vector<std::pair<int, std::unique_ptr<CFrameDocPlot>>> moved;
    for (const auto& text : *list) {
        if (text->GetChapter() >= 4 || text->GetPart() == kLastPart || text->PlotCount() == 0) continue;
        for (const auto& plot : text->GetPlotArray())
            moved.emplace_back(text->GetChapter(), std::make_unique<CFrameDocPlot>(*plot));
        text->RemoveAllPlots();
    }
    for (auto& [chapter, plot] : moved) AddPlotToPart(chapter, kLastPart, std::move(plot));
}

// ==== Chapter fills

namespace {
CListServer ModelListServer(CStructure* structure) {
    CListServer server;
    server.SetStructure(structure);
    server.SetFrame(nullptr);
    server.SetType(1);
    return server;
}

// Every listing part of the rows that exists gets its listing in place of its lines.
template <size_t N> void FillListingParts(CVexaFrameDoc& doc, CListServer& server, const OutlineRow (&rows)[N]) {
    for (const OutlineRow& row : rows) {
        CFrameDocText* text = row.listing ? doc.FindText(row.chapter, row.part) : nullptr;
        if (!text) continue;
        std::string listing;
        row.listing(server, listing);
        text->SetText(ListingText(listing));
    }
}
}  // namespace

void CVexaFrameDoc::FillGeometryChapter() {
    CListServer server = ModelListServer(m_structure.get());
    if (!FindText(1, 1)) BuildDefaultOutline();
    FillListingParts(*this, server, kDefaultOutline);
}

void CVexaFrameDoc::FillResOrderPart(int chapter, int part) {
    CFrameResOrder* order = FindResOrder(chapter, part);
    if (!order) return;
    const auto row = std::find_if(std::begin(kResOrderParts), std::end(kResOrderParts),
                                  [&](const ResOrderPartRow& r) { return r.chapter == chapter && r.part == part; });
    auto name = [&](bool listed) {
        if (row == std::end(kResOrderParts)) return PlotPartName(chapter);
        const char* literal = listed || !row->noResults ? row->listed : row->noResults;
        return RowName(row->stringId, literal);
    };
    CFrameDocText* text = FindText(chapter, part);
    if (m_loadcaseResultsFound) {
        std::vector<std::string> lines;
        order->MakeListingFromResOrder(m_structure.get(), 1, 0, &lines);
        if (text)
            text->SetText(lines);
        else if (FindOrMakeText(chapter, part, NumberedTitle(chapter, part, name(true))))
            AddTextToPart(chapter, part, lines);
    } else {
        const std::string none = ResourceText(IDS_NO_RESULTS);
        if (text)
            text->SetText(none);
        else if (FindOrMakeText(chapter, part, NumberedTitle(chapter, part, name(false))))
            AddTextToPart(chapter, part, none);
    }
}

namespace {

// True when the model base is open and `first` finds a number with results in it (the finders
// answer 0 for none and -1 or 0 when the base cannot answer, so only a number counts).
template <class First> bool ModelBaseFinds(const CStructure& s, First first) {
    CVexaBase* base = s.GetDatabasePtr();
    return base && base->IsBaseOpen() && first(*base) > 0;
}

}  // namespace

void CVexaFrameDoc::FillResultsChapter() {
    CListServer server = ModelListServer(m_structure.get());
    // The project's result store holds what the analyses stored; a model base the project holds
    // open may hold results of its own.
    if (AnyStored(m_structure->GetMemResBasePtr(), {RES_CODE_LOADCASE, RES_CODE_EXTERNAL_LOADCASE}) ||
        ModelBaseFinds(*m_structure, [&](CVexaBase& b) { return b.FindFirstLoadcaseNo(0, m_structure->GetNo()); }))
        m_loadcaseResultsFound = 1;
    if (m_loadcaseResultsFound && !FindText(2, 0)) BuildResultsOutline();
    if (CFrameDocText* text = FindText(2, 1)) {
        std::string listing;
        const ObjList<CAnalysis>* analyses = m_structure->GetAnalysisList();
        if (analyses && analyses->GetCount() > 0) {
            text->SetTitle(NumberedTitle(2, 1, ResourceText(IDS_RUN_STATISTICS)));
            server.MakeAnalysesListing(listing);
        } else {
            text->SetTitle(NumberedTitle(2, 1, ResourceText(IDS_INPUT_AND_RUN_STATISTICS)));
            server.MakeRunStatisticsListing(listing);
        }
        text->SetText(ListingText(listing));
    }
    FillListingParts(*this, server, kResultsOutline);
    for (int part = 3; part <= 9; ++part) FillResOrderPart(2, part);
}

void CVexaFrameDoc::FillLoadcombChapter() {
    CListServer server = ModelListServer(m_structure.get());
    const CStructure& s = *m_structure;
    const bool anyCombination = (s.GetLoadcombList() && s.GetLoadcombList()->GetCount() > 0) ||
                                (s.GetSortCombList() && s.GetSortCombList()->GetCount() > 0) ||
                                (s.GetSortCombLineList() && s.GetSortCombLineList()->GetCount() > 0);
    m_loadcombResultsFound =
        anyCombination && (AnyCombinationResults(s.GetMemResBasePtr()) ||
                           ModelBaseFinds(s, [&](CVexaBase& b) { return b.FindFirstLoadcombNo(0, s.GetNo()); }))
            ? 1
            : 0;
    if (m_loadcombResultsFound && !FindText(3, 0)) BuildLoadcombOutline();
    FillListingParts(*this, server, kLoadcombOutline);
    for (int part : {2, 3, 4, 5, 8}) FillResOrderPart(3, part);
}

void CVexaFrameDoc::FillSteelDesignChapter() {
    CListServer server = ModelListServer(m_structure.get());
    if (!FindText(4, 0)) BuildSteelDesignOutline();
    FillListingParts(*this, server, kSteelDesignOutline);
    if (CFrameDocText* text = FindText(4, 4)) text->SetText(ResourceText(IDS_NO_DATA));
    for (int part = 5; part <= 10; ++part) FillResOrderPart(4, part);
}

// ==== Flags, numbers, pages, contents

void CVexaFrameDoc::SyncIncludeFlags() {
    auto* list = GetContentList();
    if (!list) return;
    for (const auto& text : *list) {
        const int chapter = text->GetChapter(), part = text->GetPart();
        if (chapter == 0) {
            if (part == 1) text->SetInclude(GetInclFrontPage());
            if (part == 2) text->SetInclude(GetInclTableOfCont());
            continue;
        }
        int included = 0, last = kLastPart;
        int (CVexaFrameDoc::*flag)(int) const = nullptr;
        switch (chapter) {
        case 1: included = GetInclGeometry(), flag = &CVexaFrameDoc::GetGeometryPart; break;
        case 2: included = GetInclResults(), flag = &CVexaFrameDoc::GetResultsPart; break;
        case 3: included = GetInclLoadcomb(), flag = &CVexaFrameDoc::GetLoadcombPart; break;
        case 4:
            included = GetInclSteelDesign(), flag = &CVexaFrameDoc::GetSteelDesignPart, last = kLastSteelPart;
            break;
        default: continue;
        }
        if (part < 0 || part > last) continue;
        if (!included)
            text->SetInclude(0);
        else
            text->SetInclude(part == 0 ? 1 : (this->*flag)(part - 1));
    }
}

void CVexaFrameDoc::NumberTitles() {
    if (!Report()) return;
    const int included[] = {GetInclGeometry(), GetInclResults(), GetInclLoadcomb(), GetInclSteelDesign()};
    int number = 1;
    for (int chapter = 1; chapter <= 4; ++chapter) {
        if (!included[chapter - 1]) continue;
        int counter = 0;
        const int last = chapter == 4 ? kLastSteelPart : kLastPart;
        for (int part = 0; part <= last; ++part) {
            CFrameDocText* text = FindText(chapter, part);
            if (!text || !text->GetInclude()) continue;
            std::string title = text->GetTitle();
            title.resize(std::max<size_t>(title.size(), 6), ' ');
            text->SetTitle(Format("%-6s", Format("%d.%d", number, counter).c_str()) + title.substr(6));
            ++counter;
        }
        // A chapter that prints nothing (no results to list) takes no number: the next one
        // follows on, so the contents never skip a chapter.
        if (counter > 0) ++number;
    }
}

void CVexaFrameDoc::LayoutPages() {
    if (!Report()) return;
    if (GetContentList()->empty()) ResetReportLayout();
    auto& list = *GetContentList();
    std::vector<CDocTextBlock*> blocks;
    for (const auto& t : list) blocks.push_back(t.get());
    CDocTextBlock::NumberFiguresByChapter(blocks);
    double pos = 0;
    int page = 1;
    // The running page is where a next text would start; the report ends on the last page that
    // holds something of a text laid out here, so that a closing break adds no empty page to the
    // screen, the preview or the print range.
    int last = 0;
    auto laidOut = [&last](const CFrameDocText& text) {
        if (text.GetInclude()) last = std::max(last, text.GetStartPageNo() + text.GetPageCount() - 1);
    };
    if (!list.empty() && GetInclFrontPage()) {
        pos = kFrontPageStart;
        list[0]->MakePageBreaks(m_textArea, m_screenPlotWidth, &pos, &page, 0, 0);
        laidOut(*list[0]);
        ++page;
        pos = 0;
    }
    if (m_autoUpdate && list.size() > 1) {
        if (list[1]->GetInclude()) {
            pos = kContentsStart;
            list[1]->MakePageBreaks(m_textArea, m_screenPlotWidth, &pos, &page, 0, 0);
            laidOut(*list[1]);
            ++page;
            pos = 0;
        }
        for (size_t i = 2; i < list.size(); ++i) {
            // What the next included text is decides how this one ends.
            const auto next = std::find_if(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(),
                                           [](const auto& t) { return t->GetInclude() != 0; });
            const int nextIsChapter = next != list.end() && (*next)->GetPart() == 0 ? 1 : 0;
            const int nextHasPlots = next != list.end() && (*next)->PlotCount() > 0 ? 1 : 0;
            list[i]->MakePageBreaks(m_textArea, m_screenPlotWidth, &pos, &page, nextIsChapter, nextHasPlots);
            laidOut(*list[i]);
        }
    }
    m_pageCount = last;
}

void CVexaFrameDoc::BuildTableOfContents() {
    auto* list = GetContentList();
    CFrameDocText* contents = FindText(0, 2);
    if (!list || !contents) return;
    std::string lines = Format("%72s\r\n", ResourceText(IDS_PAGE).c_str());
    const std::string prefix = GetPageNoText();
    for (size_t i = 2; i < list->size(); ++i) {
        const CFrameDocText& text = *(*list)[i];
        if (!text.GetInclude()) continue;
        const std::string page = Format("%s%d", prefix.c_str(), text.GetStartPageNo());
        const std::string title = text.GetTitle();
        if (text.GetPart() == 0)
            AppendFormat(lines, "%-57s%15s\r\n", title.c_str(), page.c_str());
        else
            AppendFormat(lines, "       %-50s%15s\r\n", title.c_str(), page.c_str());
    }
    contents->SetText(lines);
    double pos = kContentsStart;
    int page = contents->GetStartPageNo();
    contents->MakePageBreaks(m_textArea, m_screenPlotWidth, &pos, &page, 0, 0);
}

}  // namespace vx
