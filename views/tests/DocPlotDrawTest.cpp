// The figures of the reports drawn into the recording device: a design report plot of each type
// draws exactly what the drawing it stands for draws into the same rectangle, builds it from the
// project anew and leaves the plot and the project as they were; what is not in the project
// draws nothing; a frame report figure with cross-section settings draws as the key-section plot
// and keeps its own settings, one of the frame view is the frame's own paint.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/Frame.h"
#include "design/Chart.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/FrameDrawAtt.h"
#include "platform/DrawFont.h"
#include "platform/DrawRecordDC.h"
#include "reports/DesignDoc.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/PrimitiveDump.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;

namespace {

class DocPlotCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kCacheRelease = ::testing::AddGlobalTestEnvironment(new DocPlotCacheRelease);

// The box of the section drawings on reference line 1 at station 100, and a reinforced free
// section 2 on reference line 0.
const char* const kBox = "REFLINE, 1, 1, \"Deck\"\r\n"
                         "RFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\r\n"
                         "XSECT, 1, 100, 11, CONCR, 1, 1, 1, \"Box\"\r\n"
                         "DIM, 1, 100, 1200, 800, 200, 150, 180, 120\r\n";
const char* const kFree = "REFLINE, 0, 1\r\n"
                          "RETYP, 8, 1, 2, 1, 16\r\nRETYP, 9, 1, 2, 1, 20\r\n"
                          "XSECT, 0, 2, 11, CONCR, 1, 1, 1, \"Beam\"\r\nDIM, 0, 2, 300, 500\r\n"
                          "RE, 0, 2, 1, 2, 2\r\nRE, 0, 2, 2, 1, 2\r\n"
                          "REAS, 0, 2, 1, 1, 1,, 9, 0\r\nREAS, 0, 2, 2, 1, 1,, 8, 0\r\n";

const CRect kRect(0, 1400, 2000, 0);

// A recording of a printed sheet in 0.1 mm, y up, as the report prints.
struct Sheet {
    CRecordDC dc{DeviceKind::Printer};
    Sheet() { dc.SetMapMode(MM_LOMETRIC); }
    std::string Dump() const { return test::DumpPrimitives(dc); }
};

class DocPlotDraw : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
    }
    void RunFile(const std::string& text) {
        EXPECT_EQ(Run(text), 0) << m_messages;
        m_model->ReCalcAllRoadProfiles();
        m_model->ReCalcAllKeySections(0);
        m_model->UpdatePointers();
    }
    std::unique_ptr<CDesignDocPlot> Plot(int type, int line, double station) {
        auto plot = std::make_unique<CDesignDocPlot>(type);
        plot->SetRefLineNo(line);
        plot->SetStationNo(station);
        plot->SetStructure(m_model.get());
        return plot;
    }
    std::string DrawnBy(CDesignDocPlot& plot) {
        Sheet sheet;
        CRect r = kRect;
        plot.DrawMe(&sheet.dc, &r);
        return sheet.Dump();
    }
};

// Type 3: the key section with the extremes its settings computed; the plot's settings stay its
// own, lent ones are handed back.
TEST_F(DocPlotDraw, KeySectionPlotDrawsTheKeySection) {
    RunFile(kBox);
    auto plot = Plot(3, 1, 100);
    const std::string drawn = DrawnBy(*plot);
    Sheet oracle;
    std::unique_ptr<CKeySection> ks = m_model->GetRefLinePtr(1)->CreateKeySection(100, 0);
    ASSERT_NE(ks, nullptr);
    CDesignDrawAtt att(3);
    att.CalcMaxMinSectionRes(m_model.get(), ks.get());
    CRect r = kRect;
    ks->DrawMe(&oracle.dc, &att, &r, 0, nullptr);
    EXPECT_EQ(drawn, oracle.Dump());
    EXPECT_FALSE(oracle.dc.OfKind(DrawPrimitive::Polygon).empty() && oracle.dc.OfKind(DrawPrimitive::Line).empty());
    // Lent settings: Set hands back the ones held, which come back after drawing.
    CDesignDrawAtt* own = plot->GetDesignDrawAtt();
    auto lent = std::make_unique<CDesignDrawAtt>(3);
    CDesignDrawAtt* lentPtr = lent.get();
    std::unique_ptr<CDesignDrawAtt> held = plot->SetDesignDrawAtt(std::move(lent));
    EXPECT_EQ(held.get(), own);
    EXPECT_EQ(DrawnBy(*plot), drawn);
    EXPECT_EQ(plot->SetDesignDrawAtt(std::move(held)).get(), lentPtr);
    EXPECT_EQ(plot->GetDesignDrawAtt(), own);
    // A plot without settings draws with a section view's defaults.
    plot->SetDesignDrawAtt(nullptr);
    EXPECT_FALSE(DrawnBy(*plot).empty());
}

// Type 1: the work section of a free section, drawn with a copy of the plot's settings.
TEST_F(DocPlotDraw, WorkSectionPlotDrawsTheWorkSection) {
    RunFile(kFree);
    auto plot = Plot(1, 0, 2);
    const std::string drawn = DrawnBy(*plot);
    Sheet oracle;
    CDesignDrawAtt att(1);
    std::unique_ptr<CWorkSection> ws(m_model->CreateWorkSection(1, 1, 0, 2, 0, &att, nullptr, 0));
    ASSERT_NE(ws, nullptr);
    CRect r = kRect;
    ws->DrawMe(&oracle.dc, &r, 0, nullptr);
    EXPECT_EQ(drawn, oracle.Dump());
    EXPECT_FALSE(oracle.dc.OfKind(DrawPrimitive::Ellipse).empty()) << "the bars";
}

// What the project does not hold draws nothing and fails nothing.
TEST_F(DocPlotDraw, WhatIsMissingDrawsNothing) {
    RunFile(kBox);
    struct Row {
        const char* what;
        int type, line, chart;
        bool structure;
    };
    const Row rows[] = {{"type 3 on a missing line", 3, 7, 0, true},
                        {"type 1 on a missing line", 1, 7, 0, true},
                        {"type 1 on a line without its section", 1, 0, 0, true},
                        {"chart 9", 2, 0, 9, true},
                        {"no structure", 3, 1, 0, false},
                        {"type 4", 4, 1, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto plot = Plot(row.type, row.line, 100);
        plot->SetChartNo(row.chart);
        if (!row.structure) plot->SetStructure(nullptr);
        EXPECT_EQ(DrawnBy(*plot), "");
    }
    auto plot = Plot(3, 1, 100);
    CRect r = kRect;
    plot->DrawMe(nullptr, &r);
    Sheet sheet;
    plot->DrawMe(&sheet.dc, nullptr);
    EXPECT_EQ(sheet.Dump(), "");
}

// A frame figure with cross-section settings draws as the type-3 plot of their line and station
// and keeps its settings; a figure of the frame view over a project without nodes draws nothing.
TEST_F(DocPlotDraw, FrameFigureOfASectionDrawsAsTheKeySectionPlot) {
    RunFile(kBox);
    CFrameDocPlot figure;
    figure.SetStructure(m_model.get());
    figure.SetText("Box");
    auto att = std::make_unique<CDesignDrawAtt>(3);
    att->SetRefLineNo(1);
    att->SetStationNo(100);
    CDesignDrawAtt* own = att.get();
    figure.SetDesignDrawAtt(std::move(att));
    Sheet frameView;
    CRect r = kRect;
    figure.DrawMe(&frameView.dc, &r);
    EXPECT_EQ(frameView.Dump(), "") << "ordered plot type 0 is a view of the frame, which has nothing";
    figure.GetDrawAtt()->SetOrderedPlotType(100);
    Sheet drawn;
    figure.DrawMe(&drawn.dc, &r);
    auto plot = Plot(3, 1, 100);
    plot->SetDesignDrawAtt(std::make_unique<CDesignDrawAtt>(*own));
    EXPECT_EQ(drawn.Dump(), DrawnBy(*plot));
    EXPECT_NE(drawn.Dump(), "");
    EXPECT_EQ(figure.GetDesignDrawAtt(), own);
    figure.SetDrawAtt(nullptr);
    Sheet again;
    figure.DrawMe(&again.dc, &r);
    EXPECT_EQ(again.Dump(), drawn.Dump());
}

// A figure of the frame view is the frame's own paint into the figure's rectangle: a model number
// that names no model shows the whole structure; the figure's settings stay as they were.
TEST_F(DocPlotDraw, FrameFigureIsTheFramesPaint) {
    RunFile("NODE, 1, 3, 1, 0, 0, 0, 0, 10\r\nELEM, 1, 2, 1, 1, 2, 1\r\n");
    CFrameDocPlot figure;
    figure.SetStructure(m_model.get());
    figure.GetDrawAtt()->SetShowElemNo(1);
    figure.GetDrawAtt()->SetModelNo(7);
    Sheet drawn;
    CRect r = kRect;
    figure.DrawMe(&drawn.dc, &r);
    CFrame frame(m_model.get(), figure.GetDrawAtt());
    Sheet direct;
    CRect same = kRect;
    frame.DrawMe(&direct.dc, frame.GetFrameDrawAtt(), &same, 0, nullptr);
    EXPECT_NE(drawn.Dump(), "");
    EXPECT_EQ(drawn.Dump(), direct.Dump());
    EXPECT_NE(drawn.Dump().find("\"2\""), std::string::npos) << "element 2's number";
    EXPECT_EQ(figure.GetDrawAtt()->GetRatio(), 0.0);
}

class ChartPlotDraw : public CommandFixture {};

// Type 2: a copy of the project's chart as it stands, on a work section made at its line and
// station, without legend and dimension lines; the project's chart is not touched.
TEST_F(ChartPlotDraw, ChartPlotDrawsACopyOfTheProjectsChart) {
    UseNsEnProject();
    ASSERT_EQ(m_model->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/capacity-chart.inp", nullptr, 0), 0);
    CChart* chart = m_model->GetChartPtr(1);
    ASSERT_NE(chart, nullptr);
    // Computed as the user's --draw-chart computes it, so that the figure has curves to show.
    ASSERT_EQ(chart->Update(0), 1);
    chart->DeleteWorkSection();
    const CChart before(*chart);
    CDesignDocPlot plot(2);
    plot.SetChartNo(1);
    plot.SetStructure(m_model.get());
    Sheet drawn;
    CRect r = kRect;
    plot.DrawMe(&drawn.dc, &r);

    Sheet oracle;
    CChart copy(*chart);
    std::unique_ptr<CWorkSection> ws(
        m_model->CreateWorkSection(0, 1, copy.GetRefLineNo(), copy.GetStationNo(), 0, nullptr, nullptr, 0));
    ASSERT_NE(ws, nullptr);
    ASSERT_NE(ws->Update(0), 0);
    if (!ws->GetDrawAttPtr()) ws->SetDrawAttPtr(new CDesignDrawAtt());
    ws->GetDrawAttPtr()->SetShowLegend(0);
    ws->GetDrawAttPtr()->SetShowDimLines(0);
    copy.SetWorkSection(ws.get());
    copy.DrawMe(&oracle.dc, &r);
    copy.SetWorkSection(nullptr);
    EXPECT_EQ(drawn.Dump(), oracle.Dump());
    EXPECT_FALSE(oracle.dc.OfKind(DrawPrimitive::Polyline).empty()) << "the curve";
    // The project's chart: no work section left on it, the same lines and points.
    EXPECT_EQ(chart->GetWorkSection(), nullptr);
    ASSERT_EQ(chart->GetChartLineList()->size(), before.GetChartLineList()->size());
    for (size_t i = 0; i < before.GetChartLineList()->size(); ++i)
        EXPECT_EQ(chart->GetChartLineList()->at(i)->GetChartPointList()->size(),
                  before.GetChartLineList()->at(i)->GetChartPointList()->size());
}

}  // namespace
