// The design report in a model base: its transfers, its list readers and the row of the table of
// kinds that carries it.
//
// Records (little-endian; bytes no field covers are zero and read by no one):
//   DesignDocStruct 2008, key document: 8 compress flag, 16 always 2, 20 paper plot height,
//     24/28 front-page and contents flags, 32 the flags of chapters 1 to 9, 68 the part flags
//     (part p of chapter c at 68 + 48 (c - 1) + 4 (p - 1)), 500 front-page text [504], 1004 header
//     [352], 1356 footer [352], 1708 page-number text [16], 1724 date [24], 1748 time [24], 1772
//     responsible [16], 1788 thirteen page settings (include header to footer height).
//   DesignDocTextStruct 128, keys document and block: 12 chapter, 16 part, 20 include, 24 title [104].
//   DesignDocPlotStruct 432, keys document, block and plot: 16 type, 20 reference line, 24 station,
//     32 chart, 40 caption [104], 160 the drawing settings (kDrawFields).
//   DesignResOrderStruct 64 + tails, keys document and order: 12 chapter ... 52 (kOrderFields), 56
//     the section count s, 60 the combination count k; the tails hold the k combination entries
//     (two ints) before the s section entries (four doubles).
// Extensions: the report's seven texts whole when a field cuts them; a block's start page and
// whole title; a plot's ratio, drawing extent, centre-of-gravity and connection items and whole
// caption.
//
// Invariants:
// 1. Writing a report removes the blocks, plots and orders stored under it before it writes its
//    own, numbered 1, 2, 3 in list order (the objects keep the numbers), so that a report written
//    again with fewer leaves none behind (DesignDocInBase, RemoveChildren).
// 2. A parent's write answers 0 when any child was not written; the children still written are
//    kept (DesignDocInBase, DesignDocTextInBase). A plot without drawing settings is not written;
//    the writer of the table of kinds names it (NameUncarriedParts).
// 3. Nested reads and writes run with open flag 0 in the base their parent holds open.
// 4. Reading is bounded: chapters 0 to 9, parts 0 to 12, plot types 1 to 3, entry counts that
//    agree with the stored length, finite reals, texts with their zero byte; a refusal names the
//    kind, its keys and the field, and nothing of that record is taken.
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include "database/StructureObjects.h"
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
#include "reports/DesignDoc.h"
#include "reports/design_listings/DesignResOrder.h"
#include "views/DesignDrawAtt.h"

namespace {

using namespace base_transfer;
using namespace report_records;
using base_record::Get;
using base_record::Masked;
using base_record::Put;
using base_record::Sound;

// The record layout holds exactly these counts: nine chapter flags from 32 end at 68, and 9 x 12
// part flags of four bytes from 68 end at 500, where the front-page text starts. A larger count in
// CDesignDoc would run the flags into the texts, so the offsets and the two counts must change
// together.
constexpr int kChapters = CDesignDoc::kChapters;
constexpr int kParts = CDesignDoc::kParts;
// A base keeps the low 16 bits of a number: blocks, plots and orders are numbered from 1 up to this.
constexpr size_t kMostChildren = 65535;
// Only the listing-order reader needs this number and the word count below, to fetch the head of a
// record that the normal step has refused.
constexpr int kOrderAttribute = 307;
// Sixteen 4-byte words are the 64 bytes ahead of the tails, the two entry counts at 56 and 60
// being the last of them.
constexpr int kOrderFixedWords = 16;

// --- The report record

enum DocOffset {
    kDocCompress = 8,
    // Written as the constant 2 with each report; TakeDoc does not read it back.
    kDocTwo = 16,
    kDocPlotHeight = 20,
    kDocFront = 24,
    kDocContents = 28,
    kDocChapters = 32,
    kDocParts = 68,
    kDocSettings = 1788
};

// The seven texts in record order: offset, field width, name.
struct DocText {
    // The getter is a member pointer so that filling and checking can walk one table. The matching
    // setters are in SetDocText, by index.
    int offset;
    size_t width;
    const char* name;
    const std::string& (CDesignDoc::*get)() const;
};
// The fields follow each other without a gap: 500 + 504 = 1004, 1004 + 352 = 1356, and so on to
// 1772 + 16 = 1788, where the page settings begin. The position in this table is also the position
// in the extension and in the `texts` arrays, so a reordering here changes what a stored extension
// means.
const DocText kDocTexts[] = {
    {500, 504, "front-page text", &CDesignDoc::GetFrontPageText},
    {1004, 352, "header", &CDesignDoc::GetHeader},
    {1356, 352, "footer", &CDesignDoc::GetFooter},
    {1708, 16, "page-number text", &CDesignDoc::GetPageNoText},
    {1724, 24, "date", &CDesignDoc::GetDateText},
    {1748, 24, "time", &CDesignDoc::GetTimeText},
    {1772, 16, "responsible person", &CDesignDoc::GetResponsible},
};

// The index is the row in kDocTexts, and the cases must stay in that order. The default takes
// index 6, the last row; TakeDoc calls this with 0 to 6.
void SetDocText(CDesignDoc& d, int i, const std::string& v) {
    switch (i) {
    case 0: d.SetFrontPageText(v); break;
    case 1: d.SetHeader(v); break;
    case 2: d.SetFooter(v); break;
    case 3: d.SetPageNoText(v); break;
    case 4: d.SetDateText(v); break;
    case 5: d.SetTimeText(v); break;
    default: d.SetResponsible(v); break;
    }
}

// Fills everything but the keys and returns the extension: one string per row of kDocTexts, empty
// where the field holds the text uncut. The strings are kept even when empty, so that DocFault can
// find each one by its index.
std::vector<BaseExtValue> FillDoc(const CDesignDoc& d, DesignDocStruct& rec) {
    Put<int32_t>(&rec, kDocCompress, d.GetCompress());
    Put<int32_t>(&rec, kDocTwo, 2);
    Put<int32_t>(&rec, kDocPlotHeight, d.GetPaperPlotHeight());
    Put<int32_t>(&rec, kDocFront, d.GetInclFrontPage());
    Put<int32_t>(&rec, kDocContents, d.GetInclTableOfCont());
    // Chapters and parts count from 1 while the offsets count from 0. One chapter's parts take 12
    // x 4 = 48 bytes, so part 2 of chapter 3 is at 68 + 96 + 4 = 168, and the last one, part 12 of
    // chapter 9, is at 68 + 384 + 44 = 496.
    for (int c = 1; c <= kChapters; ++c) {
        Put<int32_t>(&rec, kDocChapters + 4 * (c - 1), d.GetInclChap(c));
        for (int p = 1; p <= kParts; ++p)
            Put<int32_t>(&rec, kDocParts + 48 * (c - 1) + 4 * (p - 1), d.GetInclChapAndPart(c, p));
    }
    std::vector<BaseExtValue> ext;
    for (const DocText& t : kDocTexts) ext.emplace_back(PutWholeText(&rec, t.offset, t.width, (d.*t.get)()));
    PutDocSettings(d, kDocSettings, rec);
    return ext;
}

// The first unsound field of a report record; empty when none. `texts` gets its seven texts.
std::string DocFault(const DesignDocStruct& rec, const std::vector<BaseExtValue>& ext, std::string (&texts)[7]) {
    // The text in the field is checked first, even when the extension holds a longer one. An
    // extension string replaces it only if the checks so far passed, the extension has exactly
    // seven values and the string is not empty; an empty one means that the field already holds
    // the whole text. A record without an extension therefore still reads, with its texts as the
    // fields hold them.
    Sound sound;
    for (size_t i = 0; i < std::size(kDocTexts); ++i) {
        sound.Text(&rec, kDocTexts[i].offset, kDocTexts[i].width, texts[i], kDocTexts[i].name);
        if (sound.Ok() && ext.size() == std::size(kDocTexts) && !std::get<std::string>(ext[i]).empty())
            texts[i] = std::get<std::string>(ext[i]);
    }
    return sound.why;
}

// The record's fields into a report made empty (CDesignDoc()), member by member.
void TakeDoc(const DesignDocStruct& rec, const std::string (&texts)[7], CDesignDoc& d) {
    // The report takes its number from the record's second key. The caller has run DocFault
    // before, which also filled `texts`; this function checks nothing itself.
    d.SetDocNo(rec.key2);
    d.SetCompress(Get<int32_t>(&rec, kDocCompress));
    d.SetPaperPlotHeight(Get<int32_t>(&rec, kDocPlotHeight));
    d.SetInclFrontPage(Get<int32_t>(&rec, kDocFront));
    d.SetInclTableOfCont(Get<int32_t>(&rec, kDocContents));
    // The same offsets as in FillDoc; the two loops must be changed together.
    for (int c = 1; c <= kChapters; ++c) {
        d.SetInclChap(c, Get<int32_t>(&rec, kDocChapters + 4 * (c - 1)));
        for (int p = 1; p <= kParts; ++p)
            d.SetInclChapAndPart(c, p, Get<int32_t>(&rec, kDocParts + 48 * (c - 1) + 4 * (p - 1)));
    }
    for (int i = 0; i < 7; ++i) SetDocText(d, i, texts[i]);
    TakeDocSettings(rec, kDocSettings, d);
}

// --- Plots

enum PlotOffset {
    kPlotType = 16,
    kPlotLine = 20,
    kPlotStation = 24,
    kPlotChart = 32,
    kPlotCaption = 40,
    // The two scrolls lie between zoom origin y (176) and the horizontal size factor (200). They
    // are missing from kDrawFields, so filling, checking, reading and the check before a write
    // each handle them by name.
    kPlotHorScroll = 184,
    kPlotVertScroll = 192
};

// The drawing settings of the plot record but the two scrolls, whose setters take a mode.
struct DrawField {
    // A row describes either a double or an int: one getter and setter pair is set and the other
    // is null. The loops test the double's pointer and take the int pair otherwise, so a row with
    // both pairs null would call through a null pointer.
    int offset;
    const char* name;
    double (CDesignDrawAtt::*getD)() const;
    void (CDesignDrawAtt::*setD)(double);
    int (CDesignDrawAtt::*getI)() const;
    void (CDesignDrawAtt::*setI)(int);
};
// The attribute name is pasted behind Get and Set, so a setting fits this table only if its
// accessors are named alike and its setter takes just the value.
#define VX_DRAW_D(offset, name, attr)                                                                                  \
    { offset, name, &CDesignDrawAtt::Get##attr, &CDesignDrawAtt::Set##attr, nullptr, nullptr }
// For a four-byte field. Where a double follows a single int, four bytes can stay unused to bring
// the double to a multiple of 8: the int at 352 ends at 356, the next double starts at 360.
#define VX_DRAW_I(offset, name, attr)                                                                                  \
    { offset, name, nullptr, nullptr, &CDesignDrawAtt::Get##attr, &CDesignDrawAtt::Set##attr }
// Keep in record order.
const DrawField kDrawFields[] = {
    VX_DRAW_D(160, "scaling", Scaling),
    VX_DRAW_D(168, "zoom origin x", ZoomOrgX),
    VX_DRAW_D(176, "zoom origin y", ZoomOrgY),
    VX_DRAW_D(200, "horizontal size factor", HorSizeFac),
    VX_DRAW_D(208, "vertical size factor", VertSizeFac),
    VX_DRAW_D(216, "zoom size factor", ZoomSizeFac),
    VX_DRAW_I(224, "legend switch", ShowLegend),
    VX_DRAW_I(228, "name switch", Name),
    VX_DRAW_I(232, "concrete quality switch", ConQual),
    VX_DRAW_I(236, "point-number switch", ShowPointNo),
    VX_DRAW_D(240, "point-number factor", PointNoFac),
    VX_DRAW_I(248, "point-number zoom", ZoomPointNo),
    VX_DRAW_I(252, "dimension-line switch", ShowDimLines),
    VX_DRAW_D(256, "dimension-line factor", DimLinesFac),
    VX_DRAW_I(264, "dimension-line zoom", ZoomDimLines),
    VX_DRAW_I(268, "panel-number switch", ShowPanelNo),
    VX_DRAW_D(272, "panel-number factor", PanelNoFac),
    VX_DRAW_I(280, "panel-number zoom", ZoomPanelNo),
    VX_DRAW_I(284, "coordinate switch", ShowCoord),
    VX_DRAW_D(288, "coordinate factor", CoordFac),
    VX_DRAW_I(296, "coordinate zoom", ZoomCoord),
    VX_DRAW_I(300, "sub-area switch", ShowSubArea),
    VX_DRAW_D(304, "sub-area factor", SubAreaFac),
    VX_DRAW_I(312, "sub-area zoom", ZoomSubArea),
    VX_DRAW_I(316, "shear-area switch", ShowShearArea),
    VX_DRAW_D(320, "shear-area factor", ShearAreaFac),
    VX_DRAW_I(328, "shear-area zoom", ZoomShearArea),
    VX_DRAW_I(332, "torsion-area switch", ShowTorsionArea),
    VX_DRAW_D(336, "torsion-area factor", TorsionAreaFac),
    VX_DRAW_I(344, "torsion-area zoom", ZoomTorsionArea),
    VX_DRAW_I(348, "reinforcement switch", ShowReinf),
    VX_DRAW_I(352, "reinforcement-number switch", ShowReinfNo),
    VX_DRAW_D(360, "reinforcement-number factor", ReinfNoFac),
    VX_DRAW_I(368, "reinforcement-number zoom", ZoomReinfNo),
    VX_DRAW_I(372, "reinforcement-diameter switch", ShowReinfDiam),
    VX_DRAW_D(376, "reinforcement-diameter factor", ReinfDiamFac),
    VX_DRAW_I(384, "reinforcement-diameter zoom", ZoomReinfDiam),
    VX_DRAW_I(388, "prestressing switch", ShowPrest),
    VX_DRAW_I(392, "prestressing-number switch", ShowPrestNo),
    VX_DRAW_D(400, "prestressing-number factor", PrestNoFac),
    VX_DRAW_I(408, "prestressing-number zoom", ZoomPrestNo),
    VX_DRAW_I(412, "prestressing-area switch", ShowPrestArea),
    VX_DRAW_D(416, "prestressing-area factor", PrestAreaFac),
    VX_DRAW_I(424, "prestressing-area zoom", ZoomPrestArea),
};
#undef VX_DRAW_D
#undef VX_DRAW_I

// The settings the record has no field for, in the extension's order (after them the whole caption).
std::vector<BaseExtValue> DrawExtension(const CDesignDrawAtt& a) {
    // The position of each value is its meaning: TakeDrawExtension reads by index and by type.
    // DesignReportKeys runs over this list too, so a double added here is also checked for being
    // finite before a write.
    return {a.GetRatio(),   a.GetDrawExt(),     a.GetShowCog(),    a.GetCogFac(),
            a.GetZoomCog(), a.GetShowConnect(), a.GetConnectFac(), a.GetZoomConnect()};
}
// Must equal the number of values DrawExtension returns. The plot reader expects this count plus
// one, the caption, and passes over an extension of another size, leaving these settings as the
// new plot has them.
constexpr size_t kDrawExtensionValues = 8;

void TakeDrawExtension(const std::vector<BaseExtValue>& ext, CDesignDrawAtt& a) {
    // The caller must have checked the size, as nothing here does. std::get throws
    // std::bad_variant_access when a value has the other type, so the doubles have to stay at 0,
    // 1, 3 and 6 and the ints at 2, 4, 5 and 7.
    a.SetRatio(std::get<double>(ext[0]));
    a.SetDrawExt(std::get<double>(ext[1]));
    a.SetShowCog(std::get<int>(ext[2]));
    a.SetCogFac(std::get<double>(ext[3]));
    a.SetZoomCog(std::get<int>(ext[4]));
    a.SetShowConnect(std::get<int>(ext[5]));
    a.SetConnectFac(std::get<double>(ext[6]));
    a.SetZoomConnect(std::get<int>(ext[7]));
}

// The settings come as a separate reference because a plot may have none; the caller tests the
// pointer first. The result has nine values: the eight of DrawExtension, then the whole caption,
// empty when the field holds it uncut.
std::vector<BaseExtValue> FillPlot(const CDesignDocPlot& p, const CDesignDrawAtt& a, DesignDocPlotStruct& rec) {
    Put<int32_t>(&rec, kPlotType, p.GetType());
    Put<int32_t>(&rec, kPlotLine, p.GetRefLineNo());
    Put<double>(&rec, kPlotStation, p.GetStationNo());
    Put<int32_t>(&rec, kPlotChart, p.GetChartNo());
    const std::string whole = PutWholeText(&rec, kPlotCaption, kTitleField, p.GetText());
    Put<double>(&rec, kPlotHorScroll, a.GetHorScroll());
    Put<double>(&rec, kPlotVertScroll, a.GetVertScroll());
    for (const DrawField& f : kDrawFields) {
        // The type of the getter decides the width written, eight bytes for a double and four for
        // an int. Storing an int setting as a double would overwrite the field behind it.
        if (f.getD)
            Put<double>(&rec, f.offset, (a.*f.getD)());
        else
            Put<int32_t>(&rec, f.offset, (a.*f.getI)());
    }
    std::vector<BaseExtValue> ext = DrawExtension(a);
    ext.emplace_back(whole);
    return ext;
}

std::string PlotFault(const DesignDocPlotStruct& rec, std::string& caption) {
    Sound sound;
    // The type is the one int with a range here. The reference line, the chart and the int
    // settings are taken as stored, while the doubles of the record must be finite. `caption` gets
    // the text of the field, which the reader may then replace by the whole one.
    sound.Int(Get<int32_t>(&rec, kPlotType), 1, 3, "plot type");
    sound.Real(Get<double>(&rec, kPlotStation), "station");
    sound.Text(&rec, kPlotCaption, kTitleField, caption, "caption");
    sound.Real(Get<double>(&rec, kPlotHorScroll), "horizontal scroll");
    sound.Real(Get<double>(&rec, kPlotVertScroll), "vertical scroll");
    for (const DrawField& f : kDrawFields)
        if (f.getD) sound.Real(Get<double>(&rec, f.offset), f.name);
    return sound.why;
}

// --- Listing orders

// The head fields from offset 12, in record order.
struct OrderField {
    // There is no setter in this table, unlike in kDrawFields: reading has to set the item code
    // ahead of chapter and part, which is not the record order. The reader therefore goes by the
    // named offsets of OrderOffset, and a new head field needs an entry in both places.
    int offset;
    int (CDesignResOrder::*get)() const;
};
const OrderField kOrderFields[] = {
    {12, &CDesignResOrder::GetChap},       {16, &CDesignResOrder::GetPart},       {20, &CDesignResOrder::GetSelectBy},
    {24, &CDesignResOrder::GetRefLineNo},  {28, &CDesignResOrder::GetItemCode},   {32, &CDesignResOrder::GetCombCode},
    {36, &CDesignResOrder::GetPresCode},   {40, &CDesignResOrder::GetAllSect},    {44, &CDesignResOrder::GetAllComb},
    {48, &CDesignResOrder::GetMaxAllSect}, {52, &CDesignResOrder::GetMaxAllComb},
};
enum OrderOffset {
    kOrderChapter = 12,
    kOrderPart = 16,
    kOrderSelectBy = 20,
    kOrderLine = 24,
    kOrderItem = 28,
    kOrderComb = 32,
    kOrderPres = 36,
    kOrderAllSect = 40,
    kOrderAllComb = 44,
    kOrderMaxSect = 48,
    kOrderMaxComb = 52
};

// Steps from the first record under the report's keys and deletes each one found.
template <class Rec> void DeleteUnder(CqStructure& q, QuObj<Rec> call, int structureNo, int docNo) {
    // Two keys are held, structure and report. For plots, whose own transfer holds three, this
    // makes the scan run across the blocks of the report.
    RecordQuery<Rec> query(q, call, 2);
    Rec rec{};
    rec.structure = structureNo;
    rec.key2 = docNo;
    for (int found = query(Op::kFirst, rec); found; found = query(Op::kNext, rec)) {
        // The keys are set again after the delete, so that the next step stays under this report
        // whatever the call left in the record.
        query(Op::kDelete, rec);
        rec.structure = structureNo;
        rec.key2 = docNo;
    }
}

// Removes the blocks, plots and orders stored under the report.
void RemoveChildren(CqStructure& q, int structureNo, int docNo) {
    // The two-key scan reaches the plots without their blocks having to exist, so plots of a block
    // number that the new report no longer uses go as well.
    DeleteUnder(q, &CqStructure::QuObjDesignDocPlot, structureNo, docNo);
    DeleteUnder(q, &CqStructure::QuObjDesignDocText, structureNo, docNo);
    DeleteUnder(q, &CqStructure::QuObjDesignResOrder, structureNo, docNo);
    q.qunerr();  // a scan that found nothing is no failure of the write
}

// Used as the tail of the failure messages, and passed to ReadReports as a function.
std::string DocKeys(int structureNo, int docNo) {
    return vx::Format("design report %d of structure %d", docNo, structureNo);
}

}  // namespace

// --- The transfers

int CVexaBase::DesignDocInBase(int openFlag, int op, int structureNo, CDesignDoc* doc) {
    // With open flag 0 the base must already be open, which the handle shows. The other transfers
    // and list readers here start with the same test, since the nested calls rely on their
    // parent's open base.
    if (!doc || (!m_Handle && !openFlag)) return 0;
    const int docNo = doc->GetDocNo();
    return Transfer(openFlag, [&](CqStructure& q) {
        // `last` tells whether the operation names one record: then the report number is set too,
        // otherwise the structure alone. The key count given to TransferRecord, here 1, is the
        // number of keys set without the last one; it is 2 for blocks and 3 for plots.
        const auto keys = [&](DesignDocStruct& rec, bool last) {
            rec.structure = structureNo;
            if (last) rec.key2 = docNo;
        };
        const auto fill = [&](DesignDocStruct& rec) { return FillDoc(*doc, rec); };
        return TransferRecord(
            *this, q, &CqStructure::QuObjDesignDoc, 1, op, keys, fill, m_BaseName + ": " + DocKeys(structureNo, docNo),
            [&] {
                // Must come before the children are written. The deletion goes by the report's
                // keys alone and would remove the new blocks and orders as well.
                RemoveChildren(q, structureNo, docNo);
                // Both results are taken before they are joined, so the orders are still written
                // when a block failed. Writing the two calls directly into the && would skip them.
                const bool texts =
                    WriteNumbered(*doc->GetContentList(), &CDesignDocText::SetDocTextNo, [&](CDesignDocText& t) {
                        return DesignDocTextInBase(0, op, structureNo, docNo, &t);
                    });
                const bool orders =
                    WriteNumbered(*doc->GetResOrderList(), &CDesignResOrder::SetResOrderNo, [&](CDesignResOrder& o) {
                        return DesignResOrderInBase(0, op, structureNo, docNo, &o);
                    });
                return texts && orders ? 1 : 0;
            });
    });
}

int CVexaBase::DesignDocTextInBase(int openFlag, int op, int structureNo, int docNo, CDesignDocText* text) {
    if (!text || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // The block number is read from the object at this moment, so it has to be set before the
        // call. WriteNumbered does that with the setter it is given; a caller from elsewhere must
        // do it itself.
        const auto keys = [&](DesignDocTextStruct& rec, bool last) {
            rec.structure = structureNo;
            rec.key2 = docNo;
            if (last) rec.key4 = text->GetDocTextNo();
        };
        const auto fill = [&](DesignDocTextStruct& rec) {
            // The start page has no field in the record and is kept in the extension alone, ahead
            // of the whole title. RetrieveDesignDocTextList reads the two by these positions.
            return std::vector<BaseExtValue>{text->GetStartPageNo(), FillTextBlock(*text, rec)};
        };
        const std::string failure =
            vx::Format("%s: text block %d of ", m_BaseName.c_str(), text->GetDocTextNo()) + DocKeys(structureNo, docNo);
        return TransferRecord(*this, q, &CqStructure::QuObjDesignDocText, 2, op, keys, fill, failure, [&] {
            // A plot without drawing settings answers 0, which makes this block answer 0 and then
            // the report too, although the rest has been written. WriteDesignReport has to allow
            // for that.
            return WriteNumbered(*text->GetPlotArray(), &CDesignDocPlot::SetDocPlotNo,
                                 [&](CDesignDocPlot& p) {
                                     return DesignDocPlotInBase(0, op, structureNo, docNo, text->GetDocTextNo(), &p);
                                 })
                       ? 1
                       : 0;
        });
    });
}

int CVexaBase::DesignDocPlotInBase(int openFlag, int op, int structureNo, int docNo, int textNo, CDesignDocPlot* plot) {
    if (!plot || (!m_Handle && !openFlag)) return 0;
    // Without drawing settings there is nothing to fill the record from: nothing is written.
    if (IsWrite(op) && !plot->GetDesignDrawAtt()) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        const auto keys = [&](DesignDocPlotStruct& rec, bool last) {
            rec.structure = structureNo;
            rec.key2 = docNo;
            rec.key4 = textNo;
            if (last) rec.key5 = plot->GetDocPlotNo();
        };
        // Dereferences the settings without a test; the return for writes above is what makes this
        // valid.
        const auto fill = [&](DesignDocPlotStruct& rec) { return FillPlot(*plot, *plot->GetDesignDrawAtt(), rec); };
        const std::string failure =
            vx::Format("%s: plot %d of text block %d of ", m_BaseName.c_str(), plot->GetDocPlotNo(), textNo) +
            DocKeys(structureNo, docNo);
        // A plot has no children, so the step after its own record just reports success.
        return TransferRecord(*this, q, &CqStructure::QuObjDesignDocPlot, 3, op, keys, fill, failure, [] { return 1; });
    });
}

// Goes without TransferRecord because this record has two tails of varying length and no
// extension.
int CVexaBase::DesignResOrderInBase(int openFlag, int op, int structureNo, int docNo, CDesignResOrder* order) {
    if (!order || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DesignResOrderStruct rec{};
        RecordQuery<DesignResOrderStruct> query(q, &CqStructure::QuObjDesignResOrder, 2);
        rec.structure = structureNo;
        rec.key2 = docNo;
        if (TakesLastKey(op)) rec.key4 = order->GetResOrderNo();
        // Operations other than a write end here. What follows fills the record for a write.
        if (query.RunUnlessWrite(op, rec)) return 1;
        for (const OrderField& f : kOrderFields) Put<int32_t>(&rec, f.offset, (order->*f.get)());
        // Both vectors must live until the write below, since the record holds only pointers into
        // them. An empty list gives a null pointer and the count 0.
        std::vector<double> sections;
        for (const CDesignResOrder::SectEntry& e : *order->GetSectArrayPtr())
            sections.insert(sections.end(), e.begin(), e.end());
        std::vector<int32_t> combs;
        for (const CDesignResOrder::CombEntry& e : *order->GetCombArrayPtr())
            combs.insert(combs.end(), e.begin(), e.end());
        // The counts are entries, not numbers. Three section entries give b = 3 and 12 doubles (96
        // bytes), five combination entries give a = 5 and 10 ints (40 bytes), so the record takes
        // 64 + 40 + 96 = 200 bytes.
        rec.b = static_cast<int32_t>(order->GetSectArrayPtr()->size());
        rec.a = static_cast<int32_t>(order->GetCombArrayPtr()->size());
        rec.bItems = sections.empty() ? nullptr : sections.data();
        // The tail arrays are copied byte for byte: the combination entries are ints.
        rec.aItems = combs.empty() ? nullptr : reinterpret_cast<double*>(combs.data());
        if (!query.Write(rec))
            return Fail(vx::Format("%s: listing order %d of ", m_BaseName.c_str(), order->GetResOrderNo()) +
                        DocKeys(structureNo, docNo) + " was not written" + ErrorCodeText());
        return 1;
    });
}

// --- The list readers

int CVexaBase::RetrieveDesignDocList(int openFlag, int structureNo, std::vector<std::unique_ptr<CDesignDoc>>* docs) {
    if (!docs || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // Returns the reason for a refusal, or an empty string. The order of the tests matters:
        // the length is checked before any field is looked at, and the report object is made only
        // after the last test, so a refused record leaves none behind.
        const auto take = [&](const DesignDocStruct& rec, std::unique_ptr<CDesignDoc>& doc) {
            std::string texts[7];
            std::vector<BaseExtValue> ext;
            std::string why = !WholeRecord<DesignDocStruct>(q) ? "its record does not have its length"
                              : !ReadBaseExtension(q, DesignDocStruct::kType, ext) ? "its whole texts do not read"
                                                                                   : DocFault(rec, ext, texts);
            if (!why.empty()) return why;
            doc = std::make_unique<CDesignDoc>();
            TakeDoc(rec, texts, *doc);
            return std::string();
        };
        // The blocks are read first, and the orders only if that succeeded. Both go into the lists
        // of the report just made, under its stored number.
        const auto children = [&](int docNo, CDesignDoc& doc) {
            return RetrieveDesignDocTextList(0, structureNo, docNo, doc.GetContentList()) &&
                   RetrieveDesignResOrderList(0, structureNo, docNo, doc.GetResOrderList());
        };
        return ReadReports(*this, q, &CqStructure::QuObjDesignDoc, structureNo, "design reports", DocKeys, take,
                           children, *docs);
    });
}

int CVexaBase::RetrieveDesignDocTextList(int openFlag, int structureNo, int docNo,
                                         std::vector<std::unique_ptr<CDesignDocText>>* texts) {
    if (!texts || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        return ReadTextBlocks(
            *this, q, &CqStructure::QuObjDesignDocText, structureNo, docNo, kChapters, kParts,
            "its start page and whole title do not read", DocKeys(structureNo, docNo),
            [&](const DesignDocTextStruct& rec, std::string& title, const std::vector<BaseExtValue>& ext) {
                // Chapter and part go in through the constructor; ReadTextBlocks is given
                // kChapters and kParts as their limits.
                auto text =
                    std::make_unique<CDesignDocText>(Get<int32_t>(&rec, kTextChapter), Get<int32_t>(&rec, kTextPart));
                text->SetDocTextNo(rec.key4);
                text->SetInclude(Get<int32_t>(&rec, kTextInclude));
                // An extension of another size is passed over: the start page then stays as the
                // constructor set it, and the title is the one from the field. An empty second
                // value likewise means that the field holds the whole title.
                if (ext.size() == 2) {
                    text->SetStartPageNo(std::get<int>(ext[0]));
                    if (!std::get<std::string>(ext[1]).empty()) title = std::get<std::string>(ext[1]);
                }
                text->SetTitle(title);
                // The plots are read before the block is added, so a block whose plots do not read
                // does not reach the list.
                if (!RetrieveDesignDocPlotArray(0, structureNo, docNo, rec.key4, text->GetPlotArray())) return false;
                texts->push_back(std::move(text));
                return true;
            });
    });
}

int CVexaBase::RetrieveDesignDocPlotArray(int openFlag, int structureNo, int docNo, int textNo,
                                          std::vector<std::unique_ptr<CDesignDocPlot>>* plots) {
    if (!plots || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DesignDocPlotStruct rec{};
        RecordQuery<DesignDocPlotStruct> query(q, &CqStructure::QuObjDesignDocPlot, 3);
        // Clears an error left by an earlier call, which could otherwise be taken for a failure of
        // this scan when its end is judged.
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // The three keys are set before each step, while key5 keeps the number of the plot
            // just read.
            rec.structure = structureNo;
            rec.key2 = docNo;
            rec.key4 = textNo;
            if (!query(op, rec)) break;
            std::string caption;
            std::vector<BaseExtValue> ext;
            std::string why =
                !WholeRecord<DesignDocPlotStruct>(q) ? "its record does not have its length" : PlotFault(rec, caption);
            // The extension is read only for a record that passed its own checks, so the message
            // names the first reason found.
            if (why.empty() && !ReadBaseExtension(q, DesignDocPlotStruct::kType, ext))
                why = "its further drawing settings do not read";
            if (!why.empty())
                return Fail(vx::Format("%s: plot %d of text block %d of ", m_BaseName.c_str(), rec.key5, textNo) +
                            DocKeys(structureNo, docNo) + ": " + why);
            auto plot = std::make_unique<CDesignDocPlot>();
            // The new plot must already own drawing settings from its constructor, as the
            // reference is taken without a test.
            CDesignDrawAtt& a = *plot->GetDesignDrawAtt();
            plot->SetType(Get<int32_t>(&rec, kPlotType));
            plot->SetRefLineNo(Get<int32_t>(&rec, kPlotLine));
            plot->SetStationNo(Get<double>(&rec, kPlotStation));
            plot->SetChartNo(Get<int32_t>(&rec, kPlotChart));
            plot->SetDocPlotNo(rec.key5);
            // Nine values are expected, the caption being the last. The field's caption stays when
            // the extension has another size or an empty string there.
            if (ext.size() == kDrawExtensionValues + 1 && !std::get<std::string>(ext.back()).empty())
                caption = std::get<std::string>(ext.back());
            plot->SetText(caption);
            // The scrolls as stored (mode -1), in record order with the rest.
            a.SetHorScroll(Get<double>(&rec, kPlotHorScroll), -1);
            a.SetVertScroll(Get<double>(&rec, kPlotVertScroll), -1);
            for (const DrawField& f : kDrawFields) {
                if (f.setD)
                    (a.*f.setD)(Get<double>(&rec, f.offset));
                else
                    (a.*f.setI)(Get<int32_t>(&rec, f.offset));
            }
            if (ext.size() == kDrawExtensionValues + 1) TakeDrawExtension(ext, a);
            plots->push_back(std::move(plot));
        }
        return ListReadEnd(*this, vx::Format("%s: the plots of text block %d of ", m_BaseName.c_str(), textNo) +
                                      DocKeys(structureNo, docNo) + " do not read");
    });
}

int CVexaBase::RetrieveDesignResOrderList(int openFlag, int structureNo, int docNo,
                                          std::vector<std::unique_ptr<CDesignResOrder>>* orders) {
    if (!orders || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DesignResOrderStruct rec{};
        RecordQuery<DesignResOrderStruct> query(q, &CqStructure::QuObjDesignResOrder, 2);
        // The error word has to start at zero because it is tested after the loop, where it tells
        // a refused step from the plain end of the list.
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            // The step goes on from the record passed: its keys stay, its tails do not.
            const int32_t passed = rec.key4;
            // Clearing the whole record also drops the tail pointers of the last pass, which
            // pointed into vectors that no longer exist. On the first pass the number passed is 0.
            rec = DesignResOrderStruct{};
            rec.structure = structureNo;
            rec.key2 = docNo;
            rec.key4 = passed;
            if (!query(op, rec)) break;
            // The step brought the head, whose counts agree with the stored length; they size the
            // arrays the attribute read fills.
            std::vector<double> sections(4 * static_cast<size_t>(std::max(0, rec.b)));
            std::vector<int32_t> combs(2 * static_cast<size_t>(std::max(0, rec.a)));
            rec.bItems = sections.empty() ? nullptr : sections.data();
            rec.aItems = combs.empty() ? nullptr : reinterpret_cast<double*>(combs.data());
            Sound sound;
            // The second read of the same record, now with the tail pointers set; the step before
            // had none to fill.
            if (!q.QuAttrDesignResOrder(0, &rec)) sound.why = "its entries do not read";
            sound.Int(Get<int32_t>(&rec, kOrderChapter), 0, kChapters, "chapter");
            sound.Int(Get<int32_t>(&rec, kOrderPart), 0, kParts, "part");
            // The message counts entries and values from 1: index 6 is value 3 of entry 2.
            for (size_t i = 0; i < sections.size(); ++i)
                sound.Real(sections[i], vx::Format("section entry %zu value %zu", i / 4 + 1, i % 4 + 1).c_str());
            if (!sound.Ok())
                return Fail(vx::Format("%s: listing order %d of ", m_BaseName.c_str(), rec.key4) +
                            DocKeys(structureNo, docNo) + ": " + sound.why);
            auto order = std::make_unique<CDesignResOrder>();
            order->SetResOrderNo(rec.key4);
            // The item code first: its setter moves chapter and part, which are then set as stored.
            order->SetItemCode(Get<int32_t>(&rec, kOrderItem));
            order->SetChap(Get<int32_t>(&rec, kOrderChapter));
            order->SetPart(Get<int32_t>(&rec, kOrderPart));
            order->SetSelectBy(Get<int32_t>(&rec, kOrderSelectBy));
            order->SetRefLineNo(Get<int32_t>(&rec, kOrderLine));
            order->SetCombCode(Get<int32_t>(&rec, kOrderComb));
            order->SetPresCode(Get<int32_t>(&rec, kOrderPres));
            order->SetAllSect(Get<int32_t>(&rec, kOrderAllSect));
            order->SetAllComb(Get<int32_t>(&rec, kOrderAllComb));
            order->SetMaxAllSect(Get<int32_t>(&rec, kOrderMaxSect));
            order->SetMaxAllComb(Get<int32_t>(&rec, kOrderMaxComb));
            // The flat arrays are cut back into entries. Their sizes were made as multiples of 4
            // and 2, so the last group is always complete.
            for (size_t i = 0; i < sections.size(); i += 4)
                order->GetSectArrayPtr()->push_back({sections[i], sections[i + 1], sections[i + 2], sections[i + 3]});
            for (size_t i = 0; i < combs.size(); i += 2) order->GetCombArrayPtr()->push_back({combs[i], combs[i + 1]});
            orders->push_back(std::move(order));
        }
        if (q.GetErrorWord() != 0) {
            // A step refused a record whose counts disagree with its length: name it from its head.
            long length = 0;
            // One word precedes the record here, so record word n is head[1 + n]: head[3] is the
            // order number at byte 8, and head[15] and head[16] are the counts at bytes 56 and 60.
            // The buffer starts as zeros because a record shorter than this fills only part of it.
            std::vector<int32_t> head(1 + kOrderFixedWords, 0);
            if (q.QuFindAttrType(1, kOrderAttribute, &length) && length >= 1 &&
                q.QuReadPartOfCurrLargeAttr(std::min<long>(length, 1 + kOrderFixedWords), head.data())) {
                // The text of the error code is taken before the message is put together and is
                // added at its end.
                const std::string code = ErrorCodeText();
                return Fail(vx::Format("%s: listing order %d of ", m_BaseName.c_str(), head[3]) +
                            DocKeys(structureNo, docNo) +
                            vx::Format(": its section count %d and combination count %d do not agree with its "
                                       "stored length of %ld words",
                                       head[1 + 56 / 4], head[1 + 60 / 4], length) +
                            code);
            }
        }
        // Reached at the plain end of the list, and also after an error whose record head could
        // not be fetched; the message then names the report alone.
        return ListReadEnd(*this, vx::Format("%s: the listing orders of ", m_BaseName.c_str()) +
                                      DocKeys(structureNo, docNo) + " do not read");
    });
}

// --- The row of the table of kinds

namespace report_base {

namespace {

// Calls `each` for every plot of the report without drawing settings, with its block's number.
template <class Each> void PlotsWithoutSettings(const CDesignDoc& doc, Each each) {
    // Goes through blocks and plots in list order. The entries of both lists must not be null, as
    // they are dereferenced without a test.
    for (const auto& text : *doc.GetContentList())
        for (const auto& plot : *text->GetPlotArray())
            if (!plot->GetDesignDrawAtt()) each(*text, *plot);
}

}  // namespace

bool DesignReportKeys(const CStructure& s, std::string& why) {
    // A project without a report has nothing that could be refused, so the answer is true and
    // `why` stays as it was. WriteDesignReport treats the missing report alike.
    const CDesignDoc* doc = s.GetDesignDocPtr();
    if (!doc) return true;
    const auto refuse = [&](const std::string& what) {
        why = "the design report: " + what + ": a base could not give it back";
        return false;
    };
    // The limit comes from the 16 bits kept of a number: the 65536th block would be stored as
    // number 0.
    if (doc->GetContentList()->size() > kMostChildren || doc->GetResOrderList()->size() > kMostChildren)
        return refuse(vx::Format("it holds more than %zu text blocks or listing orders", kMostChildren));
    // Blocks, plots and orders are counted here by their place in the list. The numbers in the
    // objects are set during the write, so before it they may be old ones.
    size_t textNo = 0;
    for (const auto& text : *doc->GetContentList()) {
        ++textNo;
        const std::string outside =
            ChapterPartFault("text block", textNo, text->GetChapter(), text->GetPart(), kChapters, kParts);
        if (!outside.empty()) return refuse(outside);
        if (text->GetPlotArray()->size() > kMostChildren)
            return refuse(vx::Format("text block %zu holds more than %zu plots", textNo, kMostChildren));
        size_t plotNo = 0;
        for (const auto& plot : *text->GetPlotArray()) {
            ++plotNo;
            const std::string at = vx::Format("plot %zu of text block %zu", plotNo, textNo);
            if (plot->GetType() < 1 || plot->GetType() > 3)
                return refuse(at + vx::Format(" is of type %d, none of 1 to 3", plot->GetType()));
            if (!std::isfinite(plot->GetStationNo())) return refuse(at + ": its station is not a finite number");
            const CDesignDrawAtt* a = plot->GetDesignDrawAtt();
            // Missing settings are no reason to refuse the report: that plot is left out of the
            // base and named by NameUncarriedParts. Its type and station have been checked all the
            // same.
            if (!a) continue;
            bool finite = std::isfinite(a->GetHorScroll()) && std::isfinite(a->GetVertScroll());
            // Rows for ints count as finite. Together with the scrolls above and the extension
            // below, this covers the doubles that FillPlot stores.
            for (const DrawField& f : kDrawFields) finite = finite && (!f.getD || std::isfinite((a->*f.getD)()));
            for (const BaseExtValue& v : DrawExtension(*a))
                finite = finite && (!std::holds_alternative<double>(v) || std::isfinite(std::get<double>(v)));
            if (!finite) return refuse(at + ": a drawing setting is not a finite number");
        }
    }
    size_t orderNo = 0;
    for (const auto& order : *doc->GetResOrderList()) {
        // An empty entry is passed over without being counted, so the numbers in the messages go
        // by the orders that exist.
        if (!order) continue;
        ++orderNo;
        const std::string outside =
            ChapterPartFault("listing order", orderNo, order->GetChap(), order->GetPart(), kChapters, kParts);
        if (!outside.empty()) return refuse(outside);
        for (const CDesignResOrder::SectEntry& e : *order->GetSectArrayPtr())
            for (double v : e)
                if (!std::isfinite(v))
                    return refuse(vx::Format("listing order %zu: a section entry is not a finite number", orderNo));
    }
    return true;
}

bool WriteDesignReport(CVexaBase& base, CStructure& s) {
    CDesignDoc* doc = s.GetDesignDocPtr();
    if (!doc) return true;
    // The second function answers whether some plot has no drawing settings. DesignDocInBase
    // returns 0 in that case too, and the 0 alone does not tell a plot left out from a record that
    // failed.
    return WriteReportRow(
        base, DocKeys(s.GetNo(), doc->GetDocNo()),
        [&] { return base.DesignDocInBase(0, CVexaBase::kWrite, s.GetNo(), doc); },
        [&] {
            bool named = false;
            PlotsWithoutSettings(*doc, [&](const CDesignDocText&, const CDesignDocPlot&) { named = true; });
            return named;
        });
}

bool ReadDesignReport(CVexaBase& base, CStructure& fresh) {
    std::vector<std::unique_ptr<CDesignDoc>> docs;
    // Open flag 0: the caller holds the base open. On failure `fresh` keeps the report it had, and
    // the reports read so far are freed with the local list.
    if (!base.RetrieveDesignDocList(0, fresh.GetNo(), &docs)) return false;
    // The last report read is the project's; without one, the default report.
    fresh.SetDesignDocPtr(docs.empty() ? std::make_unique<CDesignDoc>(1) : std::move(docs.back()));
    return true;
}

void AdoptDesignReport(CStructure& from, CStructure& to) {
    // Setting null hands the report over, so `from` is left without one and the two projects never
    // share it.
    std::unique_ptr<CDesignDoc> doc = from.SetDesignDocPtr(nullptr);
    if (!doc) doc = std::make_unique<CDesignDoc>(1);
    // The plots point to their project. They are bound to `to` before the report is handed over,
    // so that none still refers to `from`, which may be gone sooner.
    for (const auto& text : *doc->GetContentList())
        for (const auto& plot : *text->GetPlotArray()) plot->SetStructure(&to);
    // The former report of `to` comes back as the result and is destroyed here, so pointers to it
    // or to its blocks and plots are invalid afterwards.
    to.SetDesignDocPtr(std::move(doc));
}

void NameUncarriedParts(const CStructure& s, std::vector<std::string>& names) {
    const CDesignDoc* doc = s.GetDesignDocPtr();
    if (!doc) return;
    // Uses the numbers held by the objects, which a write sets in list order. Called after the
    // write, the names therefore match the numbering in the base; a plot left out still takes up
    // its number.
    PlotsWithoutSettings(*doc, [&](const CDesignDocText& text, const CDesignDocPlot& plot) {
        names.push_back(vx::Format("design report plot %d of text block %d without drawing settings",
                                   plot.GetDocPlotNo(), text.GetDocTextNo()));
    });
}

}  // namespace report_base
