// The design report blocks of the model file: what the report includes and its text blocks with
// their plots.
//
// Writing order (WriteDesignReport), when the project has a design report:
// 1. #7001 to #7009, one line per chapter 1 to 9: the document number, the front-page and contents
//    switches (the same on every line) and the chapter's twelve part flags.
// 2. Per text block in content order: #7011 its line; per plot in array order #7012 its line, and
//    for a plot with drawing settings #7013 to #7015 the settings kept (view geometry, then the
//    section items as show/factor/zoom triples, kDrawItems and kSteelItems).
//
// Reading rules:
// 1. #7011, #7012 and #7013 make the current text block, plot and drawing settings
//    (DesignReadState); #7012 needs a text block, #7013 a plot, #7014 and #7015 drawing settings
//    read before them, and without one the file is refused.
// 2. Chapters are 0 to 9 and parts 0 to 12, as the report's tables hold them. The first text
//    block read replaces the blocks the new report holds (its outline); a file without text
//    blocks keeps them. A text block enters after the blocks of its chapter and part already read.
// 3. A text block without a title is the outline's block of its chapter and part (title, fonts
//    and "No data" text), as the file keeps no lines; one with a title has that title.
// 4. Drawing settings read start from the defaults of a section view, not from the plot type's.
#include <iterator>
#include <memory>
#include <string>

#include "model/Structure.h"
#include "persistence/document/DesignBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"
#include "views/DesignDrawAtt.h"

namespace vx::doc::blocks {

namespace {

// One section item of the drawing settings: show switch, size factor and zoom switch.
struct DrawItem {
    const char* name;
    int (CDesignDrawAtt::*getShow)() const;
    void (CDesignDrawAtt::*setShow)(int);
    double (CDesignDrawAtt::*getFac)() const;
    void (CDesignDrawAtt::*setFac)(double);
    int (CDesignDrawAtt::*getZoom)() const;
    void (CDesignDrawAtt::*setZoom)(int);
};

#define VX_DRAW_ITEM(label, show, fac, zoom)                                                                     \
    {                                                                                                            \
        label, &CDesignDrawAtt::Get##show, &CDesignDrawAtt::Set##show, &CDesignDrawAtt::Get##fac,              \
            &CDesignDrawAtt::Set##fac, &CDesignDrawAtt::Get##zoom, &CDesignDrawAtt::Set##zoom                  \
    }

// #7014, in line order.
const DrawItem kDrawItems[] = {
    VX_DRAW_ITEM("point numbers", ShowPointNo, PointNoFac, ZoomPointNo),
    VX_DRAW_ITEM("panel numbers", ShowPanelNo, PanelNoFac, ZoomPanelNo),
    VX_DRAW_ITEM("dimension lines", ShowDimLines, DimLinesFac, ZoomDimLines),
    VX_DRAW_ITEM("coordinates", ShowCoord, CoordFac, ZoomCoord),
    VX_DRAW_ITEM("sub-areas", ShowSubArea, SubAreaFac, ZoomSubArea),
    VX_DRAW_ITEM("shear areas", ShowShearArea, ShearAreaFac, ZoomShearArea),
    VX_DRAW_ITEM("torsion areas", ShowTorsionArea, TorsionAreaFac, ZoomTorsionArea),
};

// #7015, in line order; a switch of its own stands before the reinforcement and the prestress.
const DrawItem kSteelItems[] = {
    VX_DRAW_ITEM("reinforcement numbers", ShowReinfNo, ReinfNoFac, ZoomReinfNo),
    VX_DRAW_ITEM("reinforcement diameters", ShowReinfDiam, ReinfDiamFac, ZoomReinfDiam),
    VX_DRAW_ITEM("prestress numbers", ShowPrestNo, PrestNoFac, ZoomPrestNo),
    VX_DRAW_ITEM("prestress areas", ShowPrestArea, PrestAreaFac, ZoomPrestArea),
    VX_DRAW_ITEM("centre of gravity", ShowCog, CogFac, ZoomCog),
    VX_DRAW_ITEM("connections", ShowConnect, ConnectFac, ZoomConnect),
};

#undef VX_DRAW_ITEM

void PutItem(LineOut& l, const CDesignDrawAtt& a, const DrawItem& item) {
    l.I((a.*item.getShow)()).D3((a.*item.getFac)()).I((a.*item.getZoom)());
}

struct ItemValues {
    int show = 0, zoom = 0;
    double fac = 0;
};

void ReadItem(Fields& f, ItemValues& v, const DrawItem& item) {
    f.Int(v.show, item.name);
    f.Real(v.fac, item.name);
    f.Int(v.zoom, item.name);
}

void SetItem(CDesignDrawAtt& a, const ItemValues& v, const DrawItem& item) {
    (a.*item.setShow)(v.show);
    (a.*item.setFac)(v.fac);
    (a.*item.setZoom)(v.zoom);
}

bool NoParent(std::string& problem, const char* child, const char* parent) {
    problem = std::string("this ") + child + " line has no " + parent + " line before it";
    return false;
}

void WriteDrawAtt(const CDesignDrawAtt& a, CDocTextWriter& w) {
    w.Tag(7013);
    LineOut view;
    for (double v : {a.GetScaling(), a.GetRatio(), a.GetDrawExt(), a.GetZoomOrgX(), a.GetZoomOrgY(), a.GetHorScroll(),
                     a.GetVertScroll(), a.GetHorSizeFac(), a.GetVertSizeFac(), a.GetZoomSizeFac()})
        view.D3(v);
    w.Line(view.I(a.GetShowLegend()).I(a.GetName()).I(a.GetConQual()).Text());
    w.Tag(7014);
    LineOut items;
    for (const DrawItem& item : kDrawItems) PutItem(items, a, item);
    w.Line(items.Text());
    w.Tag(7015);
    LineOut steel;
    steel.I(a.GetShowReinf());
    PutItem(steel, a, kSteelItems[0]);
    PutItem(steel, a, kSteelItems[1]);
    steel.I(a.GetShowPrest());
    for (size_t i = 2; i < std::size(kSteelItems); ++i) PutItem(steel, a, kSteelItems[i]);
    w.Line(steel.Text());
}

}  // namespace

void WriteDesignReport(const CStructure& s, CDocTextWriter& w) {
    const CDesignDoc* doc = s.GetDesignDocPtr();
    if (!doc) return;
    for (int chapter = 1; chapter <= CDesignDoc::kChapters; ++chapter) {
        w.Tag(7000 + chapter);
        LineOut l;
        l.I(doc->GetDocNo()).I(doc->GetInclFrontPage()).I(doc->GetInclTableOfCont());
        for (int part = 1; part <= CDesignDoc::kParts; ++part) l.I(doc->GetInclChapAndPart(chapter, part));
        w.Line(l.Text());
    }
    for (const auto& text : *doc->GetContentList()) {
        w.Tag(7011);
        w.Line(LineOut().I(text->GetDocTextNo()).I(text->GetInclude()).I(text->GetChapter()).I(text->GetPart()).Text());
        for (const auto& plot : *text->GetPlotArray()) {
            w.Tag(7012);
            LineOut l;
            l.I(plot->GetDocPlotNo()).I(plot->GetType()).I(plot->GetChartNo()).I(plot->GetRefLineNo());
            w.Line(l.D3(plot->GetStationNo()).Name(plot->GetText()).Text());
            if (const CDesignDrawAtt* a = plot->GetDesignDrawAtt()) WriteDrawAtt(*a, w);
        }
    }
}

// ---- #7001 to #7009 chapters --------------------------------------------------------------------

bool ReadReportChapter(CStructure& s, Fields& f, ReadState&, std::string& problem, int chapter) {
    int docNo = 0, front = 0, contents = 0, parts[CDesignDoc::kParts] = {};
    f.Int(docNo, "document number");
    f.Int(front, "front page");
    f.Int(contents, "table of contents");
    for (int& v : parts) f.Int(v, "part flag");
    if (!f.Ok()) return false;
    CDesignDoc* doc = s.GetDesignDocPtr();
    if (!doc) {
        problem = "the project has no design report to take this line";
        return false;
    }
    // Every chapter's line repeats the document number and the two switches of the first: a line
    // that gives others is damaged, and the values of one line or the other would be lost.
    if (chapter > 1 &&
        (docNo != doc->GetDocNo() || front != doc->GetInclFrontPage() || contents != doc->GetInclTableOfCont()))
        return f.RejectLine(vx::Format("chapter %d gives the document number and switches %d %d %d, where the first "
                                       "chapter gives %d %d %d",
                                       chapter, docNo, front, contents, doc->GetDocNo(), doc->GetInclFrontPage(),
                                       doc->GetInclTableOfCont()));
    doc->SetDocNo(docNo);
    doc->SetInclFrontPage(front);
    doc->SetInclTableOfCont(contents);
    for (int part = 1; part <= CDesignDoc::kParts; ++part) doc->SetInclChapAndPart(chapter, part, parts[part - 1]);
    return true;
}

// ---- #7011 text blocks, #7012 plots, #7013 to #7015 drawing settings ---------------------------

bool ReadReportText(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, include = 0, chapter = 0, part = 0;
    f.Int(no, "text-block number");
    f.Int(include, "include");
    f.Int(chapter, "chapter", 0, CDesignDoc::kChapters);
    f.Int(part, "part", 0, CDesignDoc::kParts);
    if (!f.Ok()) return false;
    // Up to seven more numbers may follow (files of the first version carry them); they are not
    // used, but each must be a number.
    for (int i = 0; i < 7 && !f.AtName() && !f.AtEnd(); ++i) f.SkipReal("text-block setting");
    if (!f.Ok()) return false;
    CDesignDoc* doc = s.GetDesignDocPtr();
    if (!doc) {
        problem = "the project has no design report to take this line";
        return false;
    }
    const std::string title = f.Name();
    // The blocks the file holds stand in place of the outline a new report starts with.
    if (!r.design.reportBlocksRead) doc->GetContentList()->clear();
    r.design.reportBlocksRead = true;
    // The file keeps no lines: a block without a title of its own is the outline's block.
    std::unique_ptr<CDesignDocText> text = title.empty() ? CDesignDoc::OutlineBlock(chapter, part)
                                                         : std::make_unique<CDesignDocText>(chapter, part, title);
    text->SetDocTextNo(no);
    text->SetInclude(include);
    r.design.text = text.get();
    doc->AddToContent(std::move(text), chapter, part);
    return true;
}

bool ReadReportPlot(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, type = 0, chart = 0, line = 0;
    double station = 0;
    f.Int(no, "plot number");
    f.Int(type, "type");
    f.Int(chart, "chart number");
    f.Int(line, "reference line");
    f.Real(station, "station");
    if (!f.Ok()) return false;
    CDesignDocText* text = r.design.text;
    if (!text) return NoParent(problem, "report plot", "text-block (#7011)");
    if (text->GetPlotArray()->size() >= 100000) {
        problem = "the text block holds 100000 plots already, the most it takes";
        return false;
    }
    auto plot = std::make_unique<CDesignDocPlot>(type);
    plot->SetDocPlotNo(no);
    plot->SetChartNo(chart);
    plot->SetRefLineNo(line);
    plot->SetStationNo(station);
    plot->SetText(f.Name());
    r.design.plot = plot.get();
    text->AddPlot(std::move(plot));
    return true;
}

bool ReadReportDrawView(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double v[10] = {};
    static const char* const kFields[10] = {"scaling",           "ratio",           "drawing extent",
                                            "zoom origin X",     "zoom origin Y",   "horizontal scroll",
                                            "vertical scroll",   "horizontal size", "vertical size",
                                            "zoom size"};
    int legend = 0, name = 0, quality = 0;
    for (int i = 0; i < 10; ++i) f.Real(v[i], kFields[i]);
    f.Int(legend, "legend");
    f.Int(name, "name");
    f.Int(quality, "concrete quality");
    if (!f.Ok()) return false;
    CDesignDocPlot* plot = r.design.plot;
    if (!plot) return NoParent(problem, "drawing-settings", "report-plot (#7012)");
    auto a = std::make_unique<CDesignDrawAtt>();
    a->SetScaling(v[0]);
    a->SetRatio(v[1]);
    a->SetDrawExt(v[2]);
    a->SetZoomOrgX(v[3]);
    a->SetZoomOrgY(v[4]);
    a->SetHorScroll(v[5], -1);
    a->SetVertScroll(v[6], -1);
    a->SetHorSizeFac(v[7]);
    a->SetVertSizeFac(v[8]);
    a->SetZoomSizeFac(v[9]);
    a->SetShowLegend(legend);
    a->SetName(name);
    a->SetConQual(quality);
    r.design.drawAtt = a.get();
    plot->SetDesignDrawAtt(std::move(a));
    return true;
}

bool ReadReportDrawItems(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    ItemValues v[std::size(kDrawItems)];
    for (size_t i = 0; i < std::size(kDrawItems); ++i) ReadItem(f, v[i], kDrawItems[i]);
    if (!f.Ok()) return false;
    CDesignDrawAtt* a = r.design.drawAtt;
    if (!a) return NoParent(problem, "section-item settings", "drawing-settings (#7013)");
    for (size_t i = 0; i < std::size(kDrawItems); ++i) SetItem(*a, v[i], kDrawItems[i]);
    return true;
}

bool ReadReportDrawSteel(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int reinf = 0, prest = 0;
    ItemValues v[std::size(kSteelItems)];
    f.Int(reinf, "reinforcement");
    ReadItem(f, v[0], kSteelItems[0]);
    ReadItem(f, v[1], kSteelItems[1]);
    f.Int(prest, "prestress");
    for (size_t i = 2; i < std::size(kSteelItems); ++i) ReadItem(f, v[i], kSteelItems[i]);
    if (!f.Ok()) return false;
    CDesignDrawAtt* a = r.design.drawAtt;
    if (!a) return NoParent(problem, "steel-item settings", "drawing-settings (#7013)");
    a->SetShowReinf(reinf);
    a->SetShowPrest(prest);
    for (size_t i = 0; i < std::size(kSteelItems); ++i) SetItem(*a, v[i], kSteelItems[i]);
    return true;
}

}  // namespace vx::doc::blocks
