// The frame report in a model base: its transfers, its list readers, the stored plot descriptions
// and plot data of its plots, and the row of the table of kinds that carries it.
//
// Records (little-endian; bytes no field covers are zero and read by no one):
//   FrameDocStruct 2104, key document: 8 compress, 16 paper plot height, 24/28 front page and
//     contents, 32/36/40 chapters 1 to 3, 68/148/228 the 20 part flags of chapters 1 to 3, 596
//     front-page text [504], 1100 header [352], 1452 footer [352], 1804 page-number text [16], 1820
//     date [24], 1844 time [24], 1868 responsible [16], 1884 thirteen page settings.
//   FrameDocTextStruct 128, keys document and block: 12 chapter, 16 part, 20 include, 24 title [104].
//   FrameResOrderStruct 48 + tails, keys document and order: 12 chapter ... 36 sort component, 40
//     the item-interval count, 44 the load-interval count; the tails hold the item intervals, then
//     the load intervals, two ints each.
//   FrameDocPlotStruct 752 + tails, keys document, block and plot: 16 caption [104], then the frame
//     drawing settings (kPlotInts, kPlotReals and the tables), 492 the design-result factor x 1000
//     truncated, 736 ordered plot type, 740/744/748 the counts of the loads, combination results and
//     reference lines the tails hold, in that order.
//   FramePlotInfoStruct 288, keys document, block, plot and position: 20 type, 24 ten ints, 64 ten
//     doubles, 144 and 216 two tables of six rows of three ints.
//   FramePlotDataStruct 184, keys document, block, plot and kind (1 mass, 2 wind factor, 3 section
//     geometry): 20 type, 24 ten ints, 64 ten ints, 104 ten doubles.
// Extensions: the report's seven texts whole when a field cuts them, its steel-design flag and the
// part flags of chapter 4; a block's whole title; an order's label, detail level and local axis; a
// plot's whole caption and the text form of its whole drawing settings (CFrameDrawAtt::Write),
// which gives what the record has no field for (the exact design-result factor, the reference
// lines' stations, the attributes a packed cross-section plot carries without a record field, the
// tendon and displacement lists ...). The record's fields rule: the text form only fills in.
//
// Invariants:
// 1. Writing a report removes what is stored under it first; writing a block removes the plots
//    stored under the block, writing a plot the descriptions stored under the plot; children are
//    numbered 1, 2, 3 in list order and the objects keep the numbers.
// 2. A plot's record is written before its descriptions and data. A parent answers 0 when any
//    child was not written; a plot without drawing settings is not written (no LastError); the
//    writer of the table of kinds names it.
// 3. Nested reads and writes run with open flag 0 in the base their parent holds open.
// 4. Reading is bounded: chapters 0 to 4, parts 0 to 20, description types 1 to 11, data kinds 1
//    to 3, counts that agree with the stored length, finite reals, texts with their zero byte; a
//    refusal names the kind, its keys and the field.
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include "database/StructureObjects.h"
#include "model/FrameDrawAtt.h"
#include "model/PlotData.h"
#include "model/PlotInfo.h"
#include "model/Structure.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/RecordChecks.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/ReportBaseKinds.h"
#include "persistence/base/ReportRecords.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/Utf8.h"
#include "reports/FrameDoc.h"
#include "reports/FrameDocText.h"
#include "reports/FrameResOrder.h"
#include "views/DesignDrawAtt.h"

namespace {

using namespace base_transfer;
using namespace report_records;
using base_record::Get;
using base_record::Masked;
using base_record::Put;
using base_record::Sound;

// Chapter and part numbers are bounded by these two on both sides: FrameReportKeys refuses a
// report outside them before it is written, and the list readers refuse a record outside them.
// Changing one alters what an already stored base may hold.
constexpr int kChapters = 4;
constexpr int kParts = CFrameDoc::kPartFlags;
// Largest list length FrameReportKeys lets through, for text blocks, for result orders, for the
// plots of one block and for the descriptions of one plot. The test there is "greater than", so a
// list of exactly 65535 passes.
constexpr size_t kMostChildren = 65535;
// The attribute types RefusedCounts looks up to reread a plot or order record as raw words, after
// the normal step has refused it.
constexpr int kPlotAttribute = 284;
constexpr int kOrderAttribute = 289;
// Head lengths in 4-byte words. The plot head is 188 words, and its three counts at bytes 740, 744
// and 748 are the last three, words 185 to 187. The order head is 12 words and ends with its two
// counts at bytes 40 and 44. RefusedCounts needs the whole head to reach them.
constexpr int kPlotHeadWords = 752 / 4;
constexpr int kOrderHeadWords = 48 / 4;
// A packed cross-section plot has this ordered plot type or more.
constexpr int kPackedSection = 100;

// The common tail of the failure messages; PlotKeys builds on it, and RetrieveFrameDocList hands
// the function itself to ReadReports.
std::string DocKeys(int structureNo, int docNo) {
    return vx::Format("frame report %d of structure %d", docNo, structureNo);
}

// --- The report record

enum DocOffset {
    kDocCompress = 8,
    kDocPlotHeight = 16,
    kDocFront = 24,
    kDocContents = 28,
    kDocGeometry = 32,
    kDocResults = 36,
    kDocLoadcomb = 40,
    // The flags of chapters 1 to 3 lie in blocks of 80 bytes, 20 ints of 4 bytes. With chapter and
    // part counted from 0, the flag of chapter 1, part 3 is at 68 + 80 + 12 = 160.
    kDocParts = 68,
    kDocSettings = 1884
};

// One fixed-width text field of the report record: where it starts, its bytes, and the name a
// refusal gives it.
struct DocText {
    int offset;
    size_t width;
    const char* name;
};
// The row number here is also the index in DocTexts, in SetDocTexts and in the first seven
// extension values, so the four orders must change together. The fields lie end to end (596 + 504
// = 1100, 1100 + 352 = 1452, and so on up to the settings at 1884), so a width too large would run
// into the next field.
const DocText kDocTexts[] = {
    {596, 504, "front-page text"}, {1100, 352, "header"}, {1452, 352, "footer"},
    {1804, 16, "page-number text"}, {1820, 24, "date"},   {1844, 24, "time"},
    {1868, 16, "responsible person"},
};
constexpr size_t kDocTextCount = std::size(kDocTexts);

// Must give the texts in the row order of kDocTexts; SetDocTexts is its inverse.
std::array<std::string, kDocTextCount> DocTexts(const CFrameDoc& d) {
    return {d.GetFrontPageText(), d.GetHeader(), d.GetFooter(), d.GetPageNoText(),
            d.GetDate(),          d.GetTime(),   d.GetResponsible()};
}

void SetDocTexts(CFrameDoc& d, const std::array<std::string, kDocTextCount>& t) {
    d.SetFrontPageText(t[0]);
    d.SetHeader(t[1]);
    d.SetFooter(t[2]);
    d.SetPageNoText(t[3]);
    d.SetDate(t[4]);
    d.SetTime(t[5]);
    d.SetResponsible(t[6]);
}

// The extension: the seven whole texts (empty where the field holds them), the steel-design flag
// and the part flags of chapter 4.
constexpr size_t kDocExtensionValues = kDocTextCount + 1 + CFrameDoc::kChapter4PartFlags;

// Fills the record and returns the extension that belongs to it. The order of the returned values
// is fixed by TakeDoc and RetrieveFrameDocList, which pick them by position: 0 to 6 the texts, 7
// the steel-design flag, from 8 on the flags of chapter 4.
std::vector<BaseExtValue> FillDoc(const CFrameDoc& d, FrameDocStruct& rec) {
    Put<int32_t>(&rec, kDocCompress, d.GetCompress());
    Put<int32_t>(&rec, kDocPlotHeight, d.GetPaperPlotHeight());
    Put<int32_t>(&rec, kDocFront, d.GetInclFrontPage());
    Put<int32_t>(&rec, kDocContents, d.GetInclTableOfCont());
    Put<int32_t>(&rec, kDocGeometry, d.GetInclGeometry());
    Put<int32_t>(&rec, kDocResults, d.GetInclResults());
    Put<int32_t>(&rec, kDocLoadcomb, d.GetInclLoadcomb());
    const int* parts[3] = {d.m_PartsChapter1, d.m_PartsChapter2, d.m_PartsChapter3};
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < kParts; ++p) Put<int32_t>(&rec, kDocParts + 80 * c + 4 * p, parts[c][p]);
    std::vector<BaseExtValue> ext;
    // The texts are pushed before anything else, so that a text's extension index stays equal to
    // its row in kDocTexts. A text that fits its field still pushes an empty string, which holds
    // its place.
    const auto texts = DocTexts(d);
    for (size_t i = 0; i < kDocTextCount; ++i)
        ext.emplace_back(PutWholeText(&rec, kDocTexts[i].offset, kDocTexts[i].width, texts[i]));
    PutDocSettings(d, kDocSettings, rec);
    ext.emplace_back(d.GetInclSteelDesign());
    for (int flag : d.m_PartsChapter4) ext.emplace_back(flag);
    return ext;
}

// The record's fields into a report made with the defaults.
void TakeDoc(const FrameDocStruct& rec, const std::array<std::string, kDocTextCount>& texts,
             const std::vector<BaseExtValue>& ext, CFrameDoc& d) {
    // The report takes its number from the record's key, so writing it again addresses the same
    // record.
    d.SetFrameDocNo(rec.key2);
    d.SetCompress(Get<int32_t>(&rec, kDocCompress));
    d.SetPaperPlotHeight(Get<int32_t>(&rec, kDocPlotHeight));
    d.SetInclFrontPage(Get<int32_t>(&rec, kDocFront));
    d.SetInclTableOfCont(Get<int32_t>(&rec, kDocContents));
    d.SetInclGeometry(Get<int32_t>(&rec, kDocGeometry));
    d.SetInclResults(Get<int32_t>(&rec, kDocResults));
    d.SetInclLoadcomb(Get<int32_t>(&rec, kDocLoadcomb));
    int* parts[3] = {d.m_PartsChapter1, d.m_PartsChapter2, d.m_PartsChapter3};
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < kParts; ++p) parts[c][p] = Get<int32_t>(&rec, kDocParts + 80 * c + 4 * p);
    SetDocTexts(d, texts);
    TakeDocSettings(rec, kDocSettings, d);
    // An extension of any other size, an absent one included, is passed over whole: the
    // steel-design flag and the chapter 4 flags then keep the defaults the report was made with.
    // The texts do not depend on this test, since the caller has already merged them.
    if (ext.size() == kDocExtensionValues) {
        d.SetInclSteelDesign(std::get<int>(ext[kDocTextCount]));
        for (int p = 0; p < CFrameDoc::kChapter4PartFlags; ++p)
            d.m_PartsChapter4[p] = std::get<int>(ext[kDocTextCount + 1 + static_cast<size_t>(p)]);
    }
}

// --- Result orders

struct OrderField {
    int offset;
    int (CFrameResOrder::*get)() const;
    void (CFrameResOrder::*set)(int);
};
const OrderField kOrderFields[] = {
    {12, &CFrameResOrder::GetChap, &CFrameResOrder::SetChap},
    {16, &CFrameResOrder::GetPart, &CFrameResOrder::SetPart},
    {20, &CFrameResOrder::GetItem, &CFrameResOrder::SetItem},
    {24, &CFrameResOrder::GetLoad, &CFrameResOrder::SetLoad},
    {28, &CFrameResOrder::GetLeading, &CFrameResOrder::SetLeading},
    {32, &CFrameResOrder::GetSort, &CFrameResOrder::SetSort},
    {36, &CFrameResOrder::GetSortComp, &CFrameResOrder::SetSortComp},
};
enum OrderOffset { kOrderChapter = 12, kOrderPart = 16, kOrderItems = 40, kOrderLoads = 44 };

// --- Plots

enum PlotOffset {
    // Offsets of the plot fields that are arrays or need special handling; the plain single values
    // are in kPlotInts and kPlotReals. The three counts must stay adjacent and in this order,
    // since RefusedCounts is given only the first offset and steps on by one word for each count.
    kPlotCaption = 16,
    kPlotRect = 128,
    kPlotHorScroll = 168,
    kPlotVertScroll = 176,
    kPlotRotation = 208,
    kPlotFactor = 492,
    kPlotMaxLoad = 496,
    kPlotSecForTypes = 536,
    kPlotDesResTypes = 616,
    kPlotOrdered = 736,
    kPlotLoads = 740,
    kPlotCombs = 744,
    kPlotLines = 748
};

// A single int setting with its accessors. It has no name, unlike PlotReal, because PlotFault
// takes any int as it stands and never has to report one.
struct PlotInt {
    int offset;
    int (CFrameDrawAtt::*get)() const;
    void (CFrameDrawAtt::*set)(int);
};
// A single real setting. The name is what PlotFault puts into the refusal when the stored value is
// not finite.
struct PlotReal {
    int offset;
    const char* name;
    double (CFrameDrawAtt::*get)() const;
    void (CFrameDrawAtt::*set)(double);
};
// Each row names its attribute once, so the getter and setter cannot drift apart: 120 with ModelNo
// becomes the offset 120, GetModelNo and SetModelNo. An attribute fits only if the class has both,
// with exactly these prefixes.
#define VX_PLOT_I(offset, attr) {offset, &CFrameDrawAtt::Get##attr, &CFrameDrawAtt::Set##attr}
#define VX_PLOT_D(offset, name, attr) {offset, name, &CFrameDrawAtt::Get##attr, &CFrameDrawAtt::Set##attr}
// Keep in record order; the ordered plot type is the last.
const PlotInt kPlotInts[] = {
    VX_PLOT_I(120, ModelNo),           VX_PLOT_I(124, ShowLegend),        VX_PLOT_I(232, HidElem),
    VX_PLOT_I(236, Style),             VX_PLOT_I(240, ShowNodeNo),        VX_PLOT_I(244, ZoomNodeNo),
    VX_PLOT_I(256, ShowElemNo),        VX_PLOT_I(260, ZoomElemNo),        VX_PLOT_I(272, ShowRefLines),
    VX_PLOT_I(276, ShowRefLineNo),     VX_PLOT_I(288, ZoomRefLineNo),     VX_PLOT_I(292, ShowRefLineAxis),
    VX_PLOT_I(304, ShowRefLineAxisNo), VX_PLOT_I(308, ZoomRefLineAxisNo), VX_PLOT_I(312, ShowBoundCond),
    VX_PLOT_I(316, ZoomBoundCond),     VX_PLOT_I(328, ShowJoints),        VX_PLOT_I(332, ZoomJoints),
    VX_PLOT_I(344, ShowLocalAxis),     VX_PLOT_I(348, ZoomLocalAxis),     VX_PLOT_I(360, ShowDesSect),
    VX_PLOT_I(364, ZoomDesSect),       VX_PLOT_I(376, ShowGlobAxis),      VX_PLOT_I(392, ShowGeomSect),
    VX_PLOT_I(396, GeomSectNum),       VX_PLOT_I(400, GeomSectColor),     VX_PLOT_I(404, GeomSectScaling),
    VX_PLOT_I(408, GeomSectLegend),    VX_PLOT_I(412, ZoomGeomSectNum),   VX_PLOT_I(424, ShowDispl),
    VX_PLOT_I(428, ZoomDispl),         VX_PLOT_I(452, DisplSpec),         VX_PLOT_I(456, ShowLoad),
    VX_PLOT_I(460, ZoomLoad),          VX_PLOT_I(480, LoadNumber),        VX_PLOT_I(484, LoadValue),
    VX_PLOT_I(488, LoadScale),         VX_PLOT_I(528, ShowSecFor),        VX_PLOT_I(532, ZoomSecFor),
    VX_PLOT_I(600, SecForSpec),        VX_PLOT_I(604, SecForValSpec),     VX_PLOT_I(608, ShowDesRes),
    VX_PLOT_I(612, ZoomDesRes),        VX_PLOT_I(728, DesResSpec),        VX_PLOT_I(732, DesResValSpec),
    VX_PLOT_I(736, OrderedPlotType),
};
const PlotReal kPlotReals[] = {
    VX_PLOT_D(144, "scaling", Scaling),
    VX_PLOT_D(152, "zoom origin x", ZoomOrgX),
    VX_PLOT_D(160, "zoom origin y", ZoomOrgY),
    VX_PLOT_D(184, "horizontal size factor", HorSizeFac),
    VX_PLOT_D(192, "vertical size factor", VertSizeFac),
    VX_PLOT_D(200, "zoom size factor", ZoomSizeFac),
    VX_PLOT_D(248, "node-number factor", NodeNoFac),
    VX_PLOT_D(264, "element-number factor", ElemNoFac),
    VX_PLOT_D(280, "reference-line number factor", RefLineNoFac),
    VX_PLOT_D(296, "reference-line axis number factor", RefLineAxisNoFac),
    VX_PLOT_D(320, "boundary-condition factor", BoundCondFac),
    VX_PLOT_D(336, "joint factor", JointsFac),
    VX_PLOT_D(352, "local-axis factor", LocalAxisFac),
    VX_PLOT_D(368, "design-section factor", DesSectFac),
    VX_PLOT_D(384, "global-axis factor", GlobAxisFac),
    VX_PLOT_D(416, "cross-section geometry factor", GeomSectFac),
    VX_PLOT_D(432, "displacement factor", DisplFac),
    VX_PLOT_D(440, "displacement plot factor", DisplPlotFac),
    VX_PLOT_D(464, "load text factor", LoadTextFac),
    VX_PLOT_D(472, "load value factor", LoadValueFac),
    VX_PLOT_D(584, "section-force value factor", SecForValFac),
    VX_PLOT_D(592, "section-force factor", SecForFac),
    VX_PLOT_D(712, "design-result value factor", DesResValFac),
    VX_PLOT_D(720, "design-result factor", DesResFac),
};
#undef VX_PLOT_I
#undef VX_PLOT_D

// The design-result factor as the record holds it: times 1000, truncated, within the int range.
int32_t StoredFactor(double f) {
    // Truncation goes toward zero: 1.2345 gives 1234 and -1.2345 gives -1234. The result can
    // therefore stand for many exact factors, which is why TakePlot compares before it overwrites.
    const double v = std::trunc(f * 1000.0);
    // The comparisons are written negated so that a NaN, which fails each comparison, leaves here
    // as INT_MIN. Converting a NaN or a value out of range to int would be undefined behaviour, so
    // the cast may only be reached after both tests.
    if (!(v > static_cast<double>(INT_MIN))) return INT_MIN;
    if (!(v < static_cast<double>(INT_MAX))) return INT_MAX;
    return static_cast<int32_t>(v);
}

// The settings a plot stores: its frame settings, or for a cross-section plot its section
// settings packed into a frame record; null when it has neither.
std::unique_ptr<CFrameDrawAtt> StoredSettings(const CFrameDocPlot& p) {
    // Section settings win when a plot has both. That matters after a read, because
    // RetrieveFrameDocPlotArray gives a packed cross-section plot both kinds: edits to its section
    // settings are stored, edits to its packed frame settings are not.
    if (p.GetDesignDrawAtt()) return CFrameDrawAtt::ConvertDesignDrawAtt_To_FrameDrawAtt(p.GetDesignDrawAtt());
    // A copy, so the caller owns what it fills the record from, and the plot keeps its own
    // settings.
    if (p.GetDrawAtt()) return std::make_unique<CFrameDrawAtt>(*p.GetDrawAtt());
    return nullptr;
}

// The head of the record and the three tails.
void FillPlot(const CFrameDocPlot& p, CFrameDrawAtt& a, FrameDocPlotStruct& rec, std::vector<int32_t>& loads,
              std::vector<int32_t>& combs, std::vector<int32_t>& lines) {
    // The three vectors belong to the caller and must outlive the write, because the record ends
    // up holding bare pointers into them. The tables cover the single values; the arrays follow
    // one by one.
    for (const PlotInt& f : kPlotInts) Put<int32_t>(&rec, f.offset, (a.*f.get)());
    for (const PlotReal& f : kPlotReals) Put<double>(&rec, f.offset, (a.*f.get)());
    for (int i = 0; i < 4; ++i) Put<int32_t>(&rec, kPlotRect + 4 * i, a.GetRect()[i]);
    Put<double>(&rec, kPlotHorScroll, a.GetHorScroll());
    Put<double>(&rec, kPlotVertScroll, a.GetVertScroll());
    for (int i = 0; i < 3; ++i) Put<double>(&rec, kPlotRotation + 8 * i, a.GetRotation()[i]);
    Put<int32_t>(&rec, kPlotFactor, StoredFactor(a.GetDesResURFac()));
    double maxLoad[4];
    a.GetMaxLoadTabl(maxLoad);
    for (int i = 0; i < 4; ++i) Put<double>(&rec, kPlotMaxLoad + 8 * i, maxLoad[i]);
    int secFor[12], desRes[24];
    a.GetSecForType(secFor);
    a.GetDesResType(desRes);
    for (int i = 0; i < 12; ++i) Put<int32_t>(&rec, kPlotSecForTypes + 4 * i, secFor[i]);
    for (int i = 0; i < 24; ++i) Put<int32_t>(&rec, kPlotDesResTypes + 4 * i, desRes[i]);
    (void)p;
    // Null entries are skipped, so the counts must come from the filled vectors and not from the
    // sizes of the lists.
    for (const auto& e : *a.GetLoadsToPlotList())
        if (e) loads.push_back(e->GetLoadcaseNo());
    for (const auto& e : *a.GetLCombResToPlotList())
        if (e) combs.push_back(e->GetLoadcaseNo());
    // Only the number of a reference line goes into the tail. Its two stations travel in the text
    // form alone, and TakeTails joins the two again by place, so this loop and the one there must
    // skip the same entries.
    for (const auto& e : *a.GetRefLinesToPlotList()) {
        int no = 0;
        double lo = 0.0, hi = 0.0;
        if (e && e->GetRefLineInfo(&no, &lo, &hi)) lines.push_back(no);
    }
    // Counts and pointers are set last: a later push_back could move a vector's storage and leave
    // the record pointing at freed memory. An empty list gives count 0 and a null pointer.
    rec.a = static_cast<int32_t>(loads.size());
    rec.b = static_cast<int32_t>(combs.size());
    rec.c = static_cast<int32_t>(lines.size());
    rec.aItems = loads.empty() ? nullptr : loads.data();
    rec.bItems = combs.empty() ? nullptr : combs.data();
    rec.cItems = lines.empty() ? nullptr : lines.data();
}

// Answers "" when the caption and the reals are sound, and hands the caption out on the way. It
// must run after the record has been read and before TakePlot, which sets the values without
// testing them. Int fields are not tested here.
std::string PlotFault(const FrameDocPlotStruct& rec, std::string& caption) {
    Sound sound;
    sound.Text(&rec, kPlotCaption, kTitleField, caption, "caption");
    for (const PlotReal& f : kPlotReals) sound.Real(Get<double>(&rec, f.offset), f.name);
    sound.Real(Get<double>(&rec, kPlotHorScroll), "horizontal scroll");
    sound.Real(Get<double>(&rec, kPlotVertScroll), "vertical scroll");
    // The names count from 1 while the index counts from 0, so "rotation 1" in a message is the
    // double at byte 208.
    for (int i = 0; i < 3; ++i)
        sound.Real(Get<double>(&rec, kPlotRotation + 8 * i), vx::Format("rotation %d", i + 1).c_str());
    for (int i = 0; i < 4; ++i)
        sound.Real(Get<double>(&rec, kPlotMaxLoad + 8 * i), vx::Format("maximum load %d", i + 1).c_str());
    return sound.why;
}

// The record's fields over `a` (which holds what the extension gave, or the defaults). The
// extension's design-result factor stays when the record's truncated one agrees with it.
void TakePlot(const FrameDocPlotStruct& rec, CFrameDrawAtt& a) {
    // Runs after the extension's text form has been read into the settings, so that the record's
    // fields win wherever both hold a value. In the other order the text form would rule.
    for (const PlotInt& f : kPlotInts) (a.*f.set)(Get<int32_t>(&rec, f.offset));
    for (const PlotReal& f : kPlotReals) (a.*f.set)(Get<double>(&rec, f.offset));
    int rect[4];
    for (int i = 0; i < 4; ++i) rect[i] = Get<int32_t>(&rec, kPlotRect + 4 * i);
    a.SetRect(rect);
    // The scrolls as stored: the scroll setters would scale them by the drawing extent.
    a.SetStoredScrolls(Get<double>(&rec, kPlotHorScroll), Get<double>(&rec, kPlotVertScroll));
    double rotation[3];
    for (int i = 0; i < 3; ++i) rotation[i] = Get<double>(&rec, kPlotRotation + 8 * i);
    a.SetRotation(rotation);
    // Example: the extension gave 1.23456 and the record holds 1234. Truncating the exact factor
    // gives 1234 as well, so 1.23456 stays. If the record held 1500, the two would disagree and
    // the factor would become 1.5. The divisor must be a real, or the decimals would be lost.
    const int32_t factor = Get<int32_t>(&rec, kPlotFactor);
    if (StoredFactor(a.GetDesResURFac()) != factor) a.SetDesResURFac(factor / 1000.0);
    double maxLoad[4];
    for (int i = 0; i < 4; ++i) maxLoad[i] = Get<double>(&rec, kPlotMaxLoad + 8 * i);
    a.SetMaxLoadTabl(maxLoad);
    int secFor[12], desRes[24];
    for (int i = 0; i < 12; ++i) secFor[i] = Get<int32_t>(&rec, kPlotSecForTypes + 4 * i);
    for (int i = 0; i < 24; ++i) desRes[i] = Get<int32_t>(&rec, kPlotDesResTypes + 4 * i);
    a.SetSecForTypeTabl(secFor);
    a.SetDesResTypeTabl(desRes);
}

// The tails into the lists; a reference line takes the stations the extension gave for the line
// at its place, else the whole line (0.0 to 99999999.0).
void TakeTails(const std::vector<int32_t>& loads, const std::vector<int32_t>& combs,
               const std::vector<int32_t>& lines, CFrameDrawAtt& a) {
    // The text form may have filled these lists already. Without emptying them first, a load named
    // in both the extension and the tail would be in the list twice.
    a.EmptyLoadsToPlotList();
    for (int32_t no : loads) a.AddLoadToPlot(no);
    a.EmptyLCombResToPlotList();
    for (int32_t no : combs) a.AddLCombResToPlot(no);
    // The stations must be saved before the list is emptied below, since the tail holds only line
    // numbers. The two vectors run in parallel, one entry for each line that gives its data.
    std::vector<std::array<double, 2>> stations;
    std::vector<int> given;
    for (const auto& e : *a.GetRefLinesToPlotList()) {
        int no = 0;
        double lo = 0.0, hi = 0.0;
        if (e && e->GetRefLineInfo(&no, &lo, &hi)) {
            given.push_back(no);
            stations.push_back({lo, hi});
        }
    }
    a.EmptyRefLinesToPlotList();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i < given.size() && given[i] == lines[i])
            a.AddRefLinesToPlot(lines[i], stations[i][0], stations[i][1]);
        else
            a.AddRefLinesToPlot(lines[i], 0.0, 99999999.0);
    }
}

// The descriptions a plot stores in order: the list of its ordered plot type, then the design
// results of type 11.
std::vector<const CPlotInfo*> StoredInfos(CFrameDrawAtt& a) {
    // The pointers are borrowed from the lists of the settings passed in: they hold only while
    // those settings live and their lists are unchanged. FrameReportKeys uses the same function to
    // count, so what is checked is what gets written.
    std::vector<const CPlotInfo*> infos;
    // Only ordered plot types 5, 6 and 8 have a list of their own that is stored as descriptions.
    // The reader repeats these three numbers in its table of kinds, and the two must agree, or a
    // list would be written and then not taken as the stored one.
    const CFrameDrawAtt::PlotInfoList* ordered = a.GetOrderedPlotType() == 5   ? a.GetTrafPosToPlotList()
                                                 : a.GetOrderedPlotType() == 6 ? a.GetEigenModeToPlotList()
                                                 : a.GetOrderedPlotType() == 8 ? a.GetBucklingModeToPlotList()
                                                                               : nullptr;
    if (ordered)
        for (const auto& e : *ordered)
            if (e) infos.push_back(e.get());
    // Design results are stored whatever the ordered plot type is; entries of another type in this
    // list are left out of the descriptions.
    for (const auto& e : *a.GetLCDesResToPlotList())
        if (e && e->GetPlotInfoType() == CPlotInfo::kDesRes) infos.push_back(e.get());
    return infos;
}

// The three plot-data records of a plot's settings, kinds 1 to 3.
std::array<CPlotData, 3> DataOf(const CFrameDrawAtt& a) {
    // Kind k sits at index k - 1, which FrameDocPlotInBase relies on when it uses the same number
    // as the record's key. Each object is made with its own type, since DataFault refuses a record
    // whose type and key differ.
    std::array<CPlotData, 3> data{CPlotData(CPlotData::kMass), CPlotData(CPlotData::kWindFact),
                                  CPlotData(CPlotData::kSectGeom)};
    data[0].SetMassPlotData(a.GetShowMass(), a.GetZoomMass(), a.GetMassValue(), a.GetMassScale(),
                            a.GetMassTextFac(), a.GetMassValueFac());
    data[1].SetWindFactPlotData(a.GetShowWindFact(), a.GetZoomWindFact(), a.GetWindFactValue(),
                                a.GetWindFactScale(), a.GetWindFactType(), a.GetWindFactTextFac(),
                                a.GetWindFactValueFac());
    data[2].SetSectGeomPlotData(a.GetShowSectPoly(), a.GetShowSurfaces());
    return data;
}

// Each getter's answer decides the branch, so exactly one group of settings is touched, and none
// when all three getters answer 0. Values of the other kinds stay as they were, which lets
// ReadPlotData lay one record after another over the same settings.
void TakeData(const CPlotData& d, CFrameDrawAtt& a) {
    int i[4] = {}, t = 0, poly = 0, surfaces = 0;
    double f[2] = {};
    if (d.GetMassPlotData(&i[0], &i[1], &i[2], &i[3], &f[0], &f[1])) {
        a.SetShowMass(i[0]);
        a.SetZoomMass(i[1]);
        a.SetMassValue(i[2]);
        a.SetMassScale(i[3]);
        a.SetMassTextFac(f[0]);
        a.SetMassValueFac(f[1]);
    } else if (d.GetWindFactPlotData(&i[0], &i[1], &i[2], &i[3], &t, &f[0], &f[1])) {
        a.SetShowWindFact(i[0]);
        a.SetZoomWindFact(i[1]);
        a.SetWindFactValue(i[2]);
        a.SetWindFactScale(i[3]);
        a.SetWindFactType(t);
        a.SetWindFactTextFac(f[0]);
        a.SetWindFactValueFac(f[1]);
    } else if (d.GetSectGeomPlotData(&poly, &surfaces)) {
        a.SetShowSectPoly(poly);
        a.SetShowSurfaces(surfaces);
    }
}

// --- Plot descriptions and data

enum InfoOffset { kInfoType = 20, kInfoInts = 24, kInfoReals = 64, kInfoMax = 144, kInfoMin = 216 };
// The payload fills the record to its end: ten ints from 24 to 64, ten more to 104, then ten
// doubles to 184, the record's length.
enum DataOffset { kDataType = 20, kDataFirst = 24, kDataSecond = 64, kDataReals = 104 };

// Answers "" for a sound description. Besides the type, only the reals are tested; the ten ints
// and the two position tables are taken as they stand.
std::string InfoFault(const FramePlotInfoStruct& rec) {
    Sound sound;
    sound.Int(Get<int32_t>(&rec, kInfoType), 1, 11, "type");
    for (int i = 0; i < 10; ++i)
        sound.Real(Get<double>(&rec, kInfoReals + 8 * i), vx::Format("real %d", i + 1).c_str());
    return sound.why;
}

// The kind is stored twice, as the last key and as a field, and the two have to agree: the key
// says which record was asked for, but the field decides which settings TakeData fills.
std::string DataFault(const FramePlotDataStruct& rec) {
    Sound sound;
    sound.Int(rec.key6, 1, 3, "kind");
    sound.Int(Get<int32_t>(&rec, kDataType), 1, 3, "type");
    // Compared only when both values are in range, so that this message does not replace one about
    // a value out of range.
    if (sound.Ok() && Get<int32_t>(&rec, kDataType) != rec.key6)
        sound.why = vx::Format("its type %d is not its kind %d", Get<int32_t>(&rec, kDataType), rec.key6);
    for (int i = 0; i < 10; ++i)
        sound.Real(Get<double>(&rec, kDataReals + 8 * i), vx::Format("real %d", i + 1).c_str());
    return sound.why;
}

// A data record's type and payload into `d`.
void TakeDataRecord(const FramePlotDataStruct& rec, CPlotData& d) {
    // Does no checking of its own: both callers run WholeRecord and DataFault first. The two int
    // arrays and the reals share one loop because each has ten entries.
    int first[10], second[10];
    double reals[10];
    for (int i = 0; i < 10; ++i) {
        first[i] = Get<int32_t>(&rec, kDataFirst + 4 * i);
        second[i] = Get<int32_t>(&rec, kDataSecond + 4 * i);
        reals[i] = Get<double>(&rec, kDataReals + 8 * i);
    }
    d.SetPlotDataType(Get<int32_t>(&rec, kDataType));
    d.SetAllValues(first, second, reals);
}

// Expects a record that InfoFault has passed. It is the inverse of the filling in PlotInfoInBase,
// field for field.
void TakeInfo(const FramePlotInfoStruct& rec, CPlotInfo& info) {
    int ints[10], maxPos[6][3], minPos[6][3];
    double reals[10];
    for (int i = 0; i < 10; ++i) ints[i] = Get<int32_t>(&rec, kInfoInts + 4 * i);
    for (int i = 0; i < 10; ++i) reals[i] = Get<double>(&rec, kInfoReals + 8 * i);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) {
            // A row is three ints, 12 bytes. Row 2, column 1, counted from 0, is at 144 + 24 + 4 =
            // 172 in the first table and at 216 + 28 = 244 in the second, whose last int ends at
            // 288, the record's length.
            maxPos[r][c] = Get<int32_t>(&rec, kInfoMax + 12 * r + 4 * c);
            minPos[r][c] = Get<int32_t>(&rec, kInfoMin + 12 * r + 4 * c);
        }
    info.SetPlotInfoType(Get<int32_t>(&rec, kInfoType));
    info.SetAllValues(ints, reals, maxPos, minPos);
}

// Reads, for example, "plot 2 of text block 3 of frame report 1 of structure 4".
std::string PlotKeys(int structureNo, int docNo, int textNo, int plotNo) {
    return vx::Format("plot %d of text block %d of ", plotNo, textNo) + DocKeys(structureNo, docNo);
}

// Deletes every record of a kind whose leading `keyCount` keys are those of `keys`, stepping from
// the first each time (the step's place goes with the record deleted).
template <class Rec> void DeleteUnder(CqStructure& q, QuObj<Rec> call, const Rec& keys, int keyCount) {
    // The query is set to the number of leading keys that must match; keys after them are left at
    // 0 by the caller.
    RecordQuery<Rec> query(q, call, keyCount);
    // The guard caps the loop at 1048576 deletions, so a base that reports a deletion but still
    // finds the same record cannot hold the program here for ever.
    for (size_t guard = 0; guard < (size_t{1} << 20); ++guard) {
        // The record is set back to the search keys in each round, because the query works on this
        // same variable and the next step must start from the first record again.
        Rec rec = keys;
        if (!query(Op::kFirst, rec)) break;
        if (!query(Op::kDelete, rec)) break;
    }
}

// Removes what is stored under the leading `keyCount` keys (2: the report's blocks, plots,
// descriptions, data and orders; 3: a block's plots with theirs; 4: a plot's descriptions).
void RemoveUnder(CqStructure& q, int keyCount, int structureNo, int docNo, int textNo, int plotNo) {
    // The three tests nest: 4 keys remove descriptions only, 3 also plot data and plots, 2 also
    // text blocks and orders. Plot data needs no removal at 4 keys, since FrameDocPlotInBase
    // writes the same three kinds for each plot, while the number of descriptions can shrink.
    // Arguments beyond keyCount are not looked at by the search and are passed as 0.
    if (keyCount <= 4) {
        FramePlotInfoStruct info{};
        info.structure = structureNo;
        info.key2 = docNo;
        info.key4 = textNo;
        info.key5 = plotNo;
        DeleteUnder(q, &CqStructure::QuObjFramePlotInfo, info, keyCount);
    }
    if (keyCount <= 3) {
        FramePlotDataStruct data{};
        data.structure = structureNo;
        data.key2 = docNo;
        data.key4 = textNo;
        DeleteUnder(q, &CqStructure::QuObjFramePlotData, data, keyCount);
        FrameDocPlotStruct plot{};
        plot.structure = structureNo;
        plot.key2 = docNo;
        plot.key4 = textNo;
        DeleteUnder(q, &CqStructure::QuObjFrameDocPlot, plot, keyCount);
    }
    if (keyCount <= 2) {
        FrameDocTextStruct text{};
        text.structure = structureNo;
        text.key2 = docNo;
        DeleteUnder(q, &CqStructure::QuObjFrameDocText, text, keyCount);
        FrameResOrderStruct order{};
        order.structure = structureNo;
        order.key2 = docNo;
        DeleteUnder(q, &CqStructure::QuObjFrameResOrder, order, keyCount);
    }
    q.qunerr();  // a scan that found nothing is no failure of the write
}

// The counts of a large record's head whose step was refused (its counts disagree with its
// stored length): "" when the head does not read.
std::string RefusedCounts(CqStructure& q, int attribute, int headWords, int firstCountOffset, int counts,
                          const char* const* names, int& keyOut, int keyOffset) {
    // The buffer holds one word ahead of the record, so the word for a byte offset is 1 + offset /
    // 4. In an order record the number at byte 8 is word 3 and the first count at byte 40 is word
    // 11.
    long length = 0;
    std::vector<int32_t> head(static_cast<size_t>(1 + headWords), 0);
    // A stored length shorter than the head is allowed: only what is there gets read, and the
    // remaining words stay 0 in the message. The output key is left alone when this step fails, so
    // callers use it only if the text returned is not empty.
    if (!q.QuFindAttrType(1, attribute, &length) || length < 1 ||
        !q.QuReadPartOfCurrLargeAttr(std::min<long>(length, 1 + headWords), head.data()))
        return std::string();
    keyOut = head[static_cast<size_t>(1 + keyOffset / 4)];
    // The names are joined as a sentence: with three counts "its load count 2, combination count 3
    // and reference-line count 1", with two just "and" between them. The leading colon lets the
    // caller put the record's keys in front.
    std::string t = ": its ";
    for (int i = 0; i < counts; ++i)
        t += vx::Format("%s%s %d", i == 0 ? "" : i + 1 == counts ? " and " : ", ", names[i],
                        head[static_cast<size_t>(1 + firstCountOffset / 4 + i)]);
    return t + vx::Format(" do not agree with its stored length of %ld words", length);
}

}  // namespace

// --- The transfers

int CVexaBase::FrameDocInBase(int openFlag, int op, int structureNo, CFrameDoc* doc) {
    // An open flag of 0 means the base is already open, so without a handle there is nothing to
    // work on and the answer is 0. The other transfers and the list readers begin with the same
    // test.
    if (!doc || (!m_Handle && !openFlag)) return 0;
    const int docNo = doc->GetFrameDocNo();
    return Transfer(openFlag, [&](CqStructure& q) {
        // Sets the search keys. The report's own number is added only when asked for, so that a
        // step through the reports of a structure is not tied to one of them.
        const auto keys = [&](FrameDocStruct& rec, bool last) {
            rec.structure = structureNo;
            if (last) rec.key2 = docNo;
        };
        const auto fill = [&](FrameDocStruct& rec) { return FillDoc(*doc, rec); };
        return TransferRecord(
            *this, q, &CqStructure::QuObjFrameDoc, 1, op, keys, fill, m_BaseName + ": " + DocKeys(structureNo, docNo),
            [&] {
                // Old blocks, plots, descriptions, data and orders must go before the new ones are
                // written. Otherwise a report that shrank from five blocks to three would still
                // show blocks 4 and 5 when read.
                RemoveUnder(q, 2, structureNo, docNo, 0, 0);
                // Blocks and orders are written as two separate statements on purpose of the
                // result: were the calls joined by "&&", a failed block would keep the orders from
                // being written at all.
                const bool texts =
                    WriteNumbered(*doc->GetContentList(), &CFrameDocText::SetDocTextNo,
                                  [&](CFrameDocText& t) { return FrameDocTextInBase(0, op, structureNo, docNo, &t); });
                const bool orders =
                    WriteNumbered(*doc->GetResOrderList(), &CFrameResOrder::SetResOrderNo, [&](CFrameResOrder& o) {
                        return FrameResOrderInBase(0, op, structureNo, docNo, &o);
                    });
                return texts && orders ? 1 : 0;
            });
    });
}

int CVexaBase::FrameDocTextInBase(int openFlag, int op, int structureNo, int docNo, CFrameDocText* text) {
    if (!text || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        const auto keys = [&](FrameDocTextStruct& rec, bool last) {
            rec.structure = structureNo;
            rec.key2 = docNo;
            // The block's number is its key, so it must be set before the call; in a report write
            // that is done through SetDocTextNo, and the plots below take the same number as their
            // third key.
            if (last) rec.key4 = text->GetDocTextNo();
        };
        // The extension is a single value, the whole title, which RetrieveFrameDocTextList expects
        // when it tests for a size of 1.
        const auto fill = [&](FrameDocTextStruct& rec) { return std::vector<BaseExtValue>{FillTextBlock(*text, rec)}; };
        const std::string failure =
            vx::Format("%s: text block %d of ", m_BaseName.c_str(), text->GetDocTextNo()) + DocKeys(structureNo, docNo);
        return TransferRecord(*this, q, &CqStructure::QuObjFrameDocText, 2, op, keys, fill, failure, [&] {
            // Three keys limit the removal to this block. The plots of the other blocks and the
            // report's orders stay.
            RemoveUnder(q, 3, structureNo, docNo, text->GetDocTextNo(), 0);
            return WriteNumbered(text->GetPlotArray(), &CFrameDocPlot::SetDocPlotNo,
                                 [&](CFrameDocPlot& p) {
                                     return FrameDocPlotInBase(0, op, structureNo, docNo, text->GetDocTextNo(), &p);
                                 })
                       ? 1
                       : 0;
        });
    });
}

int CVexaBase::FrameDocPlotInBase(int openFlag, int op, int structureNo, int docNo, int textNo, CFrameDocPlot* plot) {
    if (!plot || (!m_Handle && !openFlag)) return 0;
    // Built before the base is touched, so that a plot without settings leaves the base unchanged.
    // For any other operation the pointer stays null, and everything after the RunUnlessWrite step
    // below, which uses it, is for writes only.
    std::unique_ptr<CFrameDrawAtt> att = IsWrite(op) ? StoredSettings(*plot) : nullptr;
    // Without drawing settings there is nothing to fill the record from: nothing is written.
    if (IsWrite(op) && !att) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        FrameDocPlotStruct rec{};
        RecordQuery<FrameDocPlotStruct> query(q, &CqStructure::QuObjFrameDocPlot, 3);
        rec.structure = structureNo;
        rec.key2 = docNo;
        rec.key4 = textNo;
        const int plotNo = plot->GetDocPlotNo();
        if (TakesLastKey(op)) rec.key5 = plotNo;
        if (query.RunUnlessWrite(op, rec)) return 1;
        // These must live until the record is written, since FillPlot leaves pointers to them in
        // the record.
        std::vector<int32_t> loads, combs, lines;
        FillPlot(*plot, *att, rec, loads, combs, lines);
        // Puts the caption into its field and returns the whole text for the extension. The reader
        // takes the extension by position: value 0 the caption, value 1 the text form of the
        // settings.
        const std::string whole = PutWholeText(&rec, kPlotCaption, kTitleField, plot->GetText());
        // The plot first: a refused plot leaves no descriptions or data behind.
        if (!query.Write(rec) || !WriteBaseExtension(q, FrameDocPlotStruct::kType, {whole, att->Write()}))
            return Fail(m_BaseName + ": " + PlotKeys(structureNo, docNo, textNo, plotNo) + " was not written" +
                        ErrorCodeText());
        // Descriptions are numbered from 1 in each write. If the plot had five before and has two
        // now, numbers 3 to 5 would survive without this removal and be read back as part of the
        // plot.
        RemoveUnder(q, 4, structureNo, docNo, textNo, plotNo);
        // A failed description or data record only clears the flag; the remaining ones are still
        // tried, and the plot answers 0 at the end.
        bool ok = true;
        int k = 0;
        for (const CPlotInfo* info : StoredInfos(*att)) {
            // The transfer takes a pointer it may change, while StoredInfos hands out const ones,
            // so it works on a copy.
            CPlotInfo copy(*info);
            if (!PlotInfoInBase(0, op, structureNo, docNo, textNo, plotNo, ++k, &copy)) ok = false;
        }
        std::array<CPlotData, 3> data = DataOf(*att);
        for (int kind = 1; kind <= 3; ++kind)
            if (!PlotDataInBase(0, op, structureNo, docNo, textNo, plotNo, kind, &data[static_cast<size_t>(kind - 1)]))
                ok = false;
        return ok ? 1 : 0;
    });
}

int CVexaBase::FrameResOrderInBase(int openFlag, int op, int structureNo, int docNo, CFrameResOrder* order) {
    if (!order || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        FrameResOrderStruct rec{};
        RecordQuery<FrameResOrderStruct> query(q, &CqStructure::QuObjFrameResOrder, 2);
        rec.structure = structureNo;
        rec.key2 = docNo;
        if (TakesLastKey(op)) rec.key4 = order->GetResOrderNo();
        if (query.RunUnlessWrite(op, rec)) return 1;
        // Intervals and their counts follow separately, because the table covers only the single
        // ints.
        for (const OrderField& f : kOrderFields) Put<int32_t>(&rec, f.offset, (order->*f.get)());
        // Each interval is flattened into two ints: 1 to 5 and 8 to 8 become 1, 5, 8, 8. The
        // counts below are of intervals, hence the division by 2, here 4 / 2 = 2; the reader
        // multiplies by 2 again to size its buffers.
        std::vector<int32_t> items, loads;
        for (const auto& i : *order->GetItemIntervalList())
            if (i) items.insert(items.end(), {i->GetFrom(), i->GetTo()});
        for (const auto& i : *order->GetLoadIntervalList())
            if (i) loads.insert(loads.end(), {i->GetFrom(), i->GetTo()});
        rec.a = static_cast<int32_t>(items.size() / 2);
        rec.b = static_cast<int32_t>(loads.size() / 2);
        // The tail arrays are copied byte for byte: an interval is two ints, one tail item.
        rec.aItems = items.empty() ? nullptr : reinterpret_cast<double*>(items.data());
        rec.bItems = loads.empty() ? nullptr : reinterpret_cast<double*>(loads.data());
        // The extension is tried only once the record itself is written. Its three values are read
        // back by position: label, detail level, local axis.
        if (!query.Write(rec) ||
            !WriteBaseExtension(q, FrameResOrderStruct::kType,
                                {order->GetLabel(), order->GetDetailLevel(), order->GetLocalElemAxis()}))
            return Fail(vx::Format("%s: result order %d of ", m_BaseName.c_str(), order->GetResOrderNo()) +
                        DocKeys(structureNo, docNo) + " was not written" + ErrorCodeText());
        return 1;
    });
}

int CVexaBase::PlotInfoInBase(int openFlag, int op, int structureNo, int docNo, int textNo, int plotNo, int infoNo,
                              CPlotInfo* info) {
    // A description has no extension and no children, so its record is all there is to write. The
    // last key is the running number given by the plot writer, not the description's type, and the
    // type is a field in the record.
    if (!info || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        FramePlotInfoStruct rec{};
        RecordQuery<FramePlotInfoStruct> query(q, &CqStructure::QuObjFramePlotInfo, 4);
        rec.structure = structureNo;
        rec.key2 = docNo;
        rec.key4 = textNo;
        rec.key5 = plotNo;
        if (TakesLastKey(op)) rec.key6 = infoNo;
        if (query.RunUnlessWrite(op, rec)) return 1;
        int ints[10], maxPos[6][3], minPos[6][3];
        double reals[10];
        info->GetAllValues(ints, reals, maxPos, minPos);
        Put<int32_t>(&rec, kInfoType, info->GetPlotInfoType());
        for (int i = 0; i < 10; ++i) Put<int32_t>(&rec, kInfoInts + 4 * i, ints[i]);
        for (int i = 0; i < 10; ++i) Put<double>(&rec, kInfoReals + 8 * i, reals[i]);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c) {
                Put<int32_t>(&rec, kInfoMax + 12 * r + 4 * c, maxPos[r][c]);
                Put<int32_t>(&rec, kInfoMin + 12 * r + 4 * c, minPos[r][c]);
            }
        if (!query.Write(rec))
            return Fail(vx::Format("%s: plot description %d of ", m_BaseName.c_str(), infoNo) +
                        PlotKeys(structureNo, docNo, textNo, plotNo) + " was not written" + ErrorCodeText());
        return 1;
    });
}

int CVexaBase::PlotDataInBase(int openFlag, int op, int structureNo, int docNo, int textNo, int plotNo, int dataKind,
                              CPlotData* data) {
    // Besides writing, this transfer can fill the object it is given on a get; PlotInfoInBase does
    // not unpack its record.
    if (!data || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        FramePlotDataStruct rec{};
        RecordQuery<FramePlotDataStruct> query(q, &CqStructure::QuObjFramePlotData, 4);
        rec.structure = structureNo;
        rec.key2 = docNo;
        rec.key4 = textNo;
        rec.key5 = plotNo;
        if (TakesLastKey(op)) rec.key6 = dataKind;
        const std::string at = vx::Format("%s: plot data %d of ", m_BaseName.c_str(), dataKind) +
                               PlotKeys(structureNo, docNo, textNo, plotNo);
        // The get is handled before RunUnlessWrite, which would run the query without checking or
        // unpacking the record. A record that is not found answers 0 without a message of its own;
        // one that is found but not sound fails with its reason and leaves the object untouched.
        if (op == Op::kGet) {
            if (!query(op, rec)) return 0;
            std::string why = !WholeRecord<FramePlotDataStruct>(q) ? "its record does not have its length"
                                                                    : DataFault(rec);
            if (!why.empty()) return Fail(at + ": " + why);
            TakeDataRecord(rec, *data);
            return 1;
        }
        if (query.RunUnlessWrite(op, rec)) return 1;
        int first[10], second[10];
        double reals[10];
        data->GetAllValues(first, second, reals);
        // The type comes from the object and the key from the argument. A caller must pass a
        // matching pair, since DataFault refuses the record on reading when they differ.
        Put<int32_t>(&rec, kDataType, data->GetPlotDataType());
        for (int i = 0; i < 10; ++i) {
            Put<int32_t>(&rec, kDataFirst + 4 * i, first[i]);
            Put<int32_t>(&rec, kDataSecond + 4 * i, second[i]);
            Put<double>(&rec, kDataReals + 8 * i, reals[i]);
        }
        if (!query.Write(rec)) return Fail(at + " was not written" + ErrorCodeText());
        return 1;
    });
}

// --- The list readers

int CVexaBase::RetrieveFrameDocList(int openFlag, int structureNo, std::vector<std::unique_ptr<CFrameDoc>>* docs) {
    if (!docs || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Turns one record into a report, or answers why it cannot. The report is made only after
        // all checks, so a refused record leaves the output pointer empty.
        const auto take = [&](const FrameDocStruct& rec, std::unique_ptr<CFrameDoc>& doc) {
            std::array<std::string, kDocTextCount> texts;
            std::vector<BaseExtValue> ext;
            Sound sound;
            if (!WholeRecord<FrameDocStruct>(q)) sound.why = "its record does not have its length";
            for (size_t i = 0; i < kDocTextCount; ++i)
                sound.Text(&rec, kDocTexts[i].offset, kDocTexts[i].width, texts[i], kDocTexts[i].name);
            // The extension is read only for a record sound so far, so the first reason found is
            // the one reported.
            if (sound.Ok() && !ReadBaseExtension(q, FrameDocStruct::kType, ext))
                sound.why = "its whole texts and chapter 4 flags do not read";
            if (!sound.Ok()) return sound.why;
            // A whole text replaces the one from the field only if it is not empty. Empty means
            // the field already held the text in full, and taking it would wipe that text out.
            if (ext.size() == kDocExtensionValues)
                for (size_t i = 0; i < kDocTextCount; ++i)
                    if (!std::get<std::string>(ext[i]).empty()) texts[i] = std::get<std::string>(ext[i]);
            doc = std::make_unique<CFrameDoc>();
            TakeDoc(rec, texts, ext, *doc);
            return std::string();
        };
        // Fills the report's two lists after the report itself exists. Both must read; a failure
        // among the text blocks ends it before the orders are tried.
        const auto children = [&](int docNo, CFrameDoc& doc) {
            return RetrieveFrameDocTextList(0, structureNo, docNo, doc.GetContentList()) &&
                   RetrieveFrameResOrderList(0, structureNo, docNo, doc.GetResOrderList());
        };
        return ReadReports(*this, q, &CqStructure::QuObjFrameDoc, structureNo, "frame reports", DocKeys, take, children,
                           *docs);
    });
}

int CVexaBase::RetrieveFrameDocTextList(int openFlag, int structureNo, int docNo,
                                        std::vector<std::unique_ptr<CFrameDocText>>* texts) {
    if (!texts || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // The chapter and part bounds are handed to the shared block reader, which calls the
        // function below for a record, its title and its extension.
        return ReadTextBlocks(
            *this, q, &CqStructure::QuObjFrameDocText, structureNo, docNo, kChapters, kParts,
            "its whole title does not read", DocKeys(structureNo, docNo),
            [&](const FrameDocTextStruct& rec, std::string& title, const std::vector<BaseExtValue>& ext) {
                // The title arrives as the record's field gave it; the whole one takes its place
                // when the extension has one.
                if (ext.size() == 1 && !std::get<std::string>(ext[0]).empty()) title = std::get<std::string>(ext[0]);
                const int chapter = Get<int32_t>(&rec, kTextChapter), part = Get<int32_t>(&rec, kTextPart);
                auto text = std::make_unique<CFrameDocText>(chapter, part, title);
                text->SetDocTextNo(rec.key4);
                text->SetInclude(Get<int32_t>(&rec, kTextInclude));
                // The record has no field for a font, so this block gets its text font here.
                // ReadFrameReport sets the title fonts later for the same reason.
                if (chapter == 0 && part == 1) text->SetTextFont("Arial", 9, 700);
                // The plots are read into a local list first, and the block joins the caller's
                // list only after they have all read. A failure therefore adds no half-filled
                // block, though blocks read earlier stay in the list.
                std::vector<std::unique_ptr<CFrameDocPlot>> plots;
                if (!RetrieveFrameDocPlotArray(0, structureNo, docNo, rec.key4, &plots)) return false;
                for (auto& plot : plots) text->AddPlot(std::move(plot));
                texts->push_back(std::move(text));
                return true;
            });
    });
}

int CVexaBase::RetrieveFrameResOrderList(int openFlag, int structureNo, int docNo,
                                         std::vector<std::unique_ptr<CFrameResOrder>>* orders) {
    if (!orders || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        FrameResOrderStruct rec{};
        RecordQuery<FrameResOrderStruct> query(q, &CqStructure::QuObjFrameResOrder, 2);
        // Clears an error left by earlier work. The test after the loop takes any error word as a
        // failure of this scan.
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // The step goes on from the record passed: its keys stay, its tails do not.
            const int32_t passed = rec.key4;
            // The reset is needed because the tail pointers of the previous round point into
            // vectors that ended with that round. The order number is carried over, as the next
            // step starts from it; in the first round it is 0.
            rec = FrameResOrderStruct{};
            rec.structure = structureNo;
            rec.key2 = docNo;
            rec.key4 = passed;
            if (!query(op, rec)) break;
            // Reading takes two steps: the query gives the head with the counts, then the
            // attribute read fills buffers of that size. A negative count becomes 0 here;
            // converted to size_t directly it would ask for an enormous buffer.
            std::vector<int32_t> items(2 * static_cast<size_t>(std::max(0, rec.a)));
            std::vector<int32_t> loads(2 * static_cast<size_t>(std::max(0, rec.b)));
            rec.aItems = items.empty() ? nullptr : reinterpret_cast<double*>(items.data());
            rec.bItems = loads.empty() ? nullptr : reinterpret_cast<double*>(loads.data());
            Sound sound;
            std::vector<BaseExtValue> ext;
            if (!q.QuAttrFrameResOrder(0, &rec)) sound.why = "its intervals do not read";
            sound.Int(Get<int32_t>(&rec, kOrderChapter), 0, kChapters, "chapter");
            sound.Int(Get<int32_t>(&rec, kOrderPart), 0, kParts, "part");
            if (sound.Ok() && !ReadBaseExtension(q, FrameResOrderStruct::kType, ext))
                sound.why = "its label, detail level and local axis do not read";
            if (!sound.Ok())
                return Fail(vx::Format("%s: result order %d of ", m_BaseName.c_str(), rec.key4) +
                            DocKeys(structureNo, docNo) + ": " + sound.why);
            auto order = std::make_unique<CFrameResOrder>();
            order->SetResOrderNo(rec.key4);
            for (const OrderField& f : kOrderFields) ((*order).*f.set)(Get<int32_t>(&rec, f.offset));
            // Steps by two, one pair per interval. The buffers were sized as twice the count, so i
            // + 1 is always within them.
            for (size_t i = 0; i < items.size(); i += 2) order->AddItemInterval(items[i], items[i + 1]);
            for (size_t i = 0; i < loads.size(); i += 2) order->AddLoadInterval(loads[i], loads[i + 1]);
            // Without these three values the order keeps what its constructor gave for label,
            // detail level and local axis.
            if (ext.size() == 3) {
                order->SetLabel(std::get<std::string>(ext[0]));
                order->SetDetailLevel(std::get<int>(ext[1]));
                order->SetLocalElemAxis(std::get<int>(ext[2]));
            }
            orders->push_back(std::move(order));
        }
        // The loop ends alike at the last order and at a refused one; the error word tells them
        // apart. For a refused one the raw head is reread to name the order and its counts. If
        // that gives nothing, the general message below serves. The last argument, 8, is the byte
        // offset of the order number.
        if (q.GetErrorWord() != 0) {
            static const char* const kNames[] = {"item-interval count", "load-interval count"};
            int orderNo = 0;
            const std::string counts =
                RefusedCounts(q, kOrderAttribute, kOrderHeadWords, kOrderItems, 2, kNames, orderNo, 8);
            if (!counts.empty()) {
                const std::string code = ErrorCodeText();
                return Fail(vx::Format("%s: result order %d of ", m_BaseName.c_str(), orderNo) +
                            DocKeys(structureNo, docNo) + counts + code);
            }
        }
        return ListReadEnd(*this, vx::Format("%s: the result orders of ", m_BaseName.c_str()) +
                                      DocKeys(structureNo, docNo) + " do not read");
    });
}

namespace {

// The load, combination and reference-line lists of a plot record, as many entries as its counts
// say, for the attribute read to fill (AimAt points the record at them).
struct PlotLists {
    std::vector<int32_t> loads, combs, lines;
    // Call it after the query has filled in the counts and before the attribute read, which writes
    // through these pointers. The object must outlive that use of the record, and its vectors must
    // not grow meanwhile. Negative counts are taken as 0.
    void AimAt(FrameDocPlotStruct& rec) {
        loads.assign(static_cast<size_t>(std::max(0, rec.a)), 0);
        combs.assign(static_cast<size_t>(std::max(0, rec.b)), 0);
        lines.assign(static_cast<size_t>(std::max(0, rec.c)), 0);
        rec.aItems = loads.empty() ? nullptr : loads.data();
        rec.bItems = combs.empty() ? nullptr : combs.data();
        rec.cItems = lines.empty() ? nullptr : lines.data();
    }
};

// The data records of a plot, each kind over the drawing settings it carries. "" when every
// record read sound; else what is wrong, to follow the base's name.
std::string ReadPlotData(CqStructure& q, int structureNo, int docNo, int textNo, int plotNo, CFrameDrawAtt& att) {
    // The text returned starts with a colon because the caller puts the base's name in front. The
    // loop stops in the same way at the end of the records and on an error, so "" alone does not
    // prove that the scan finished; the caller looks at the error code afterwards.
    RecordQuery<FramePlotDataStruct> dataQuery(q, &CqStructure::QuObjFramePlotData, 4);
    FramePlotDataStruct data{};
    for (int dop = Op::kFirst;; dop = Op::kNext) {
        // The kind just read is kept as the place from which the next step goes on, while the rest
        // of the record is cleared.
        const int32_t kind = data.key6;
        data = FramePlotDataStruct{};
        data.structure = structureNo;
        data.key2 = docNo;
        data.key4 = textNo;
        data.key5 = plotNo;
        data.key6 = kind;
        if (!dataQuery(dop, data)) break;
        const std::string dataWhy =
            !WholeRecord<FramePlotDataStruct>(q) ? "its record does not have its length" : DataFault(data);
        if (!dataWhy.empty())
            return vx::Format(": plot data %d of ", data.key6) + PlotKeys(structureNo, docNo, textNo, plotNo) + ": " +
                   dataWhy;
        CPlotData d;
        TakeDataRecord(data, d);
        // A kind with no record leaves its settings as the text form or the defaults gave them.
        TakeData(d, att);
    }
    return "";
}

}  // namespace

int CVexaBase::RetrieveFrameDocPlotArray(int openFlag, int structureNo, int docNo, int textNo,
                                         std::vector<std::unique_ptr<CFrameDocPlot>>* plots) {
    if (!plots || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        FrameDocPlotStruct rec{};
        RecordQuery<FrameDocPlotStruct> query(q, &CqStructure::QuObjFrameDocPlot, 3);
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // Same pattern as in the order reader: only the plot number is carried into the next
            // step, and the pointers to the last round's lists are dropped.
            const int32_t passed = rec.key5;
            rec = FrameDocPlotStruct{};
            rec.structure = structureNo;
            rec.key2 = docNo;
            rec.key4 = textNo;
            rec.key5 = passed;
            if (!query(op, rec)) break;
            const int plotNo = rec.key5;
            const std::string at = m_BaseName + ": " + PlotKeys(structureNo, docNo, textNo, plotNo) + ": ";
            PlotLists lists;
            // The counts are known only now, after the query, and the attribute read below needs
            // the buffers in place.
            lists.AimAt(rec);
            std::string caption;
            std::vector<BaseExtValue> ext;
            std::string why = !q.QuAttrFrameDocPlot(0, &rec) ? "its lists do not read" : PlotFault(rec, caption);
            if (why.empty() && !ReadBaseExtension(q, FrameDocPlotStruct::kType, ext))
                why = "its further drawing settings do not read";
            // Starts with the default settings; the text form is laid over them if the extension
            // has one, and the record's fields follow. A plot with no extension thus still reads,
            // from defaults and record alone.
            auto att = std::make_unique<CFrameDrawAtt>();
            std::string textWhy;
            if (why.empty() && ext.size() == 2 && !std::get<std::string>(ext[1]).empty() &&
                !att->Read(std::get<std::string>(ext[1]), &textWhy))
                why = "its further drawing settings do not read: " + textWhy;
            if (!why.empty()) return Fail(at + why);
            if (ext.size() == 2 && !std::get<std::string>(ext[0]).empty()) caption = std::get<std::string>(ext[0]);
            // These two must follow the reading of the text form: TakePlot so that the record
            // rules, TakeTails because it takes the reference lines' stations from the list the
            // text form filled.
            TakePlot(rec, *att);
            TakeTails(lists.loads, lists.combs, lists.lines, *att);
            // The descriptions: the lists the writer stores come from the base alone; another list
            // keeps what the extension gave unless the base holds entries for it.
            const int ordered = att->GetOrderedPlotType();
            const struct {
                int type;
                CFrameDrawAtt::PlotInfoList* list;
                bool stored;
            } kinds[] = {
                {CPlotInfo::kTrafPos, att->GetTrafPosToPlotList(), ordered == 5},
                {CPlotInfo::kEigenMode, att->GetEigenModeToPlotList(), ordered == 6},
                {CPlotInfo::kBucklingMode, att->GetBucklingModeToPlotList(), ordered == 8},
                {CPlotInfo::kDesRes, att->GetLCDesResToPlotList(), true},
            };
            // Example with ordered plot type 6: the eigenmode list is replaced even when the base
            // holds no entries, because the writer would have stored them. The other two mode and
            // position lists change only if the base has entries for them. Each round scans all
            // descriptions of the plot and keeps one type.
            for (const auto& kind : kinds) {
                CFrameDrawAtt::PlotInfoList read;
                // No message is added here, as the nested reader has already failed with its own.
                if (!RetrievePlotInfoList(0, structureNo, docNo, textNo, plotNo, &read, kind.type)) return 0;
                if (kind.stored || !read.empty()) *kind.list = std::move(read);
            }
            if (const std::string dataWhy = ReadPlotData(q, structureNo, docNo, textNo, plotNo, *att); !dataWhy.empty())
                return Fail(m_BaseName + dataWhy);
            // An error code left now means the scan of the plot data was cut short, not that it
            // came to its end.
            const std::string dataCode = ErrorCodeText();
            if (!dataCode.empty())
                return Fail(vx::Format("%s: the plot data of ", m_BaseName.c_str()) +
                            PlotKeys(structureNo, docNo, textNo, plotNo) + " do not read" + dataCode);
            auto plot = std::make_unique<CFrameDocPlot>();
            plot->SetDocPlotNo(plotNo);
            plot->SetText(caption);
            // The section settings are unpacked from the frame settings, so this must come before
            // the pointer is moved into the plot. Such a plot then carries both, and
            // StoredSettings packs the section settings again on the next write.
            if (att->GetOrderedPlotType() >= kPackedSection)
                plot->SetDesignDrawAtt(CFrameDrawAtt::ConvertFrameDrawAtt_To_DesignDrawAtt(att.get()));
            plot->SetDrawAtt(std::move(att));
            plots->push_back(std::move(plot));
        }
        if (q.GetErrorWord() != 0) {
            static const char* const kNames[] = {"load count", "combination count", "reference-line count"};
            int plotNo = 0;
            // The names follow the order of the counts at bytes 740, 744 and 748. The last
            // argument, 12, is the byte offset of the plot number, which is needed because the
            // refused step did not deliver a usable record.
            const std::string counts =
                RefusedCounts(q, kPlotAttribute, kPlotHeadWords, kPlotLoads, 3, kNames, plotNo, 12);
            if (!counts.empty()) {
                const std::string code = ErrorCodeText();
                return Fail(m_BaseName + ": " + PlotKeys(structureNo, docNo, textNo, plotNo) + counts + code);
            }
        }
        return ListReadEnd(*this, vx::Format("%s: the plots of text block %d of ", m_BaseName.c_str(), textNo) +
                                      DocKeys(structureNo, docNo) + " do not read");
    });
}

int CVexaBase::RetrievePlotInfoList(int openFlag, int structureNo, int docNo, int textNo, int plotNo,
                                    std::vector<std::unique_ptr<CPlotInfo>>* infos, int infoType) {
    // Entries are appended to the list in the order of their numbers; what the caller's list
    // already holds stays.
    if (!infos || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        FramePlotInfoStruct rec{};
        RecordQuery<FramePlotInfoStruct> query(q, &CqStructure::QuObjFramePlotInfo, 4);
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // The record is not cleared between steps, as it has no tails; its own number remains
            // in it, and the next step goes on from there.
            rec.structure = structureNo;
            rec.key2 = docNo;
            rec.key4 = textNo;
            rec.key5 = plotNo;
            if (!query(op, rec)) break;
            const std::string why =
                !WholeRecord<FramePlotInfoStruct>(q) ? "its record does not have its length" : InfoFault(rec);
            if (!why.empty())
                return Fail(vx::Format("%s: plot description %d of ", m_BaseName.c_str(), rec.key6) +
                            PlotKeys(structureNo, docNo, textNo, plotNo) + ": " + why);
            // Filtered only after the checks, so an unsound description refuses the plot even when
            // its type is not the one asked for.
            if (Get<int32_t>(&rec, kInfoType) != infoType) continue;
            auto info = std::make_unique<CPlotInfo>(infoType);
            TakeInfo(rec, *info);
            infos->push_back(std::move(info));
        }
        return ListReadEnd(*this, vx::Format("%s: the plot descriptions of ", m_BaseName.c_str()) +
                                      PlotKeys(structureNo, docNo, textNo, plotNo) + " do not read");
    });
}

// --- The row of the table of kinds

namespace report_base {

namespace {

// Visits the plots for which StoredSettings would answer null, so the two conditions must stay the
// same. It serves both the check after a failed write and the list of what a base does not carry.
template <class Each> void FramePlotsWithoutSettings(const CFrameDoc& doc, Each each) {
    for (const auto& text : *doc.GetContentList())
        if (text)
            for (const auto& plot : text->GetPlotArray())
                if (plot && !plot->GetDrawAtt() && !plot->GetDesignDrawAtt()) each(*text, *plot);
}

}  // namespace

// Looks for what a base could not give back, without touching a base. True means nothing was
// found, a structure without a report included; otherwise the reason is in `why`.
bool FrameReportKeys(const CStructure& s, std::string& why) {
    const CFrameDoc* doc = s.GetFrameDocPtr();
    if (!doc) return true;
    const auto refuse = [&](const std::string& what) {
        why = "the frame report: " + what + ": a base could not give it back";
        return false;
    };
    if (doc->GetContentList()->size() > kMostChildren || doc->GetResOrderList()->size() > kMostChildren)
        return refuse(vx::Format("it holds more than %zu text blocks or result orders", kMostChildren));
    size_t textNo = 0;
    for (const auto& text : *doc->GetContentList()) {
        if (!text) continue;
        // Counted here, over the entries that are not null, because the numbers in the objects are
        // set only by a write.
        ++textNo;
        const std::string outside =
            ChapterPartFault("text block", textNo, text->GetChapter(), text->GetPart(), kChapters, kParts);
        if (!outside.empty()) return refuse(outside);
        if (text->GetPlotArray().size() > kMostChildren)
            return refuse(vx::Format("text block %zu holds more than %zu plots", textNo, kMostChildren));
        size_t plotNo = 0;
        for (const auto& plot : text->GetPlotArray()) {
            if (!plot) continue;
            ++plotNo;
            // The same conversion the writer uses, so a cross-section plot is checked in its
            // packed form.
            std::unique_ptr<CFrameDrawAtt> att = StoredSettings(*plot);
            // A plot without settings is no reason to refuse the report; NameUncarriedFrameParts
            // names it instead.
            if (!att) continue;
            const std::string at = vx::Format("plot %zu of text block %zu", plotNo, textNo);
            // What the text form cannot give back (a real that is not finite) a base cannot either.
            CFrameDrawAtt probe;
            std::string reason;
            // A trial round trip: the text form the extension would hold is written and read into
            // a scratch object. The reader's own reason goes into the message.
            if (!probe.Read(att->Write(), &reason)) return refuse(at + ": a drawing setting does not keep: " + reason);
            // The largest whole factor that passes is 2147483, as 2147484 times 1000 exceeds
            // INT_MAX. A NaN fails both comparisons and is refused too. Without this test
            // StoredFactor would clamp the value silently.
            const double f = att->GetDesResURFac() * 1000.0;
            if (!(f > static_cast<double>(INT_MIN) && f < static_cast<double>(INT_MAX)))
                return refuse(at + ": its design-result factor is beyond what its record holds");
            if (StoredInfos(*att).size() > kMostChildren)
                return refuse(at + vx::Format(": it holds more than %zu plot descriptions", kMostChildren));
        }
    }
    size_t orderNo = 0;
    for (const auto& order : *doc->GetResOrderList()) {
        if (!order) continue;
        ++orderNo;
        const std::string outside =
            ChapterPartFault("result order", orderNo, order->GetChap(), order->GetPart(), kChapters, kParts);
        if (!outside.empty()) return refuse(outside);
    }
    return true;
}

bool WriteFrameReport(CVexaBase& base, CStructure& s) {
    // No report means nothing to write, which counts as success.
    CFrameDoc* doc = s.GetFrameDocPtr();
    if (!doc) return true;
    return WriteReportRow(
        base, DocKeys(s.GetNo(), doc->GetFrameDocNo()),
        [&] { return base.FrameDocInBase(0, CVexaBase::kWrite, s.GetNo(), doc); },
        [&] {
            // Tells whether some plot has no drawing settings, the one case in which the plot
            // writer answers 0 without leaving an error text.
            bool named = false;
            FramePlotsWithoutSettings(*doc, [&](const CFrameDocText&, const CFrameDocPlot&) { named = true; });
            return named;
        });
}

bool ReadFrameReport(CVexaBase& base, CStructure& fresh) {
    std::vector<std::unique_ptr<CFrameDoc>> docs;
    // On failure the structure keeps the report it had, since the pointer is replaced only after
    // the whole list has read.
    if (!base.RetrieveFrameDocList(0, fresh.GetNo(), &docs)) return false;
    // The last report read is the project's; without one, the default report.
    fresh.SetFrameDocPtr(docs.empty() ? std::make_unique<CFrameDoc>() : std::move(docs.back()));
    // The title fonts of the front page and of the heads of chapters 1 to 3.
    for (const auto& text : *fresh.GetFrameDocPtr()->GetContentList()) {
        if (!text) continue;
        // Sets fonts by place, since the records do not hold them: size 24 for the front page, 9
        // for the blocks at part 0 of chapters 1 to 3. Other blocks, those of chapter 4 included,
        // keep the font they were made with.
        if (text->GetChapter() == 0 && text->GetPart() == 1)
            text->SetTitleFont("Arial", 24, 700);
        else if (text->GetChapter() >= 1 && text->GetChapter() <= 3 && text->GetPart() == 0)
            text->SetTitleFont("Arial", 9, 700);
    }
    return true;
}

void AdoptFrameReport(CStructure& from, CStructure& to) {
    // Setting null hands the old report out, so ownership moves and `from` is left without one. A
    // missing report is replaced by a default one, so `to` always ends with a report.
    std::unique_ptr<CFrameDoc> doc = from.SetFrameDocPtr(nullptr);
    if (!doc) doc = std::make_unique<CFrameDoc>();
    // The plots hold a pointer to their structure. It has to be turned to the new owner, or they
    // would go on pointing at the structure the report was taken from.
    for (const auto& text : *doc->GetContentList())
        if (text)
            for (const auto& plot : text->GetPlotArray())
                if (plot) plot->SetStructure(&to);
    to.SetFrameDocPtr(std::move(doc));
}

void NameUncarriedFrameParts(const CStructure& s, std::vector<std::string>& names) {
    const CFrameDoc* doc = s.GetFrameDocPtr();
    if (!doc) return;
    // Adds one line per plot to the caller's list and clears nothing. The numbers are those the
    // objects carry at the time of the call.
    FramePlotsWithoutSettings(*doc, [&](const CFrameDocText& text, const CFrameDocPlot& plot) {
        names.push_back(vx::Format("frame report plot %d of text block %d without drawing settings",
                                   plot.GetDocPlotNo(), text.GetDocTextNo()));
    });
}

}  // namespace report_base
