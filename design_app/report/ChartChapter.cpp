// Chapter 7 of the design report: the capacity charts as figures. Each chart becomes one chart plot
// (plot type 2) captioned by the chart's name, in the part of its chart type: 1 moment and axial
// force (7.1), 2 moment and curvature (7.2), 3 biaxial moments (7.3), 4 moment and concrete strain
// (7.4). The parts are made anew on every call, so a part exists only while a chart of its type
// does, and the chapter heading only while any chart does.
#include <memory>

#include "design/Chart.h"
#include "design_app/report/DesignReportBuilder.h"
#include "model/Structure.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

constexpr int kChapter = 7;
constexpr int kFirstChartType = 1, kLastChartType = 4;
// The plot type that draws a capacity chart.
constexpr int kChartPlot = 2;

}  // namespace

void CDesignReportBuilder::MakeChartPlots(int) {
    CStructure* s = GetStructure();
    if (!s || !ReportOf()) return;
    for (int part = kFirstChartType; part <= kLastChartType; ++part) RemoveDocText(kChapter, part);
    const auto* charts = s->GetChartList();
    if (!charts || charts->GetCount() == 0) {
        RemoveDocText(kChapter, 0);
        return;
    }
    if (!GetDocText(kChapter, 0)) InsertDocText(std::make_unique<CDesignDocText>(kChapter, 0), kChapter, 0);
    for (const CChart* chart : *charts) {
        if (!chart) continue;
        const int type = chart->GetType();
        if (type < kFirstChartType || type > kLastChartType) continue;
        CDesignDocText* block = GetDocText(kChapter, type);
        if (!block) {
            InsertDocText(std::make_unique<CDesignDocText>(kChapter, type), kChapter, type);
            block = GetDocText(kChapter, type);
        }
        auto plot = std::make_unique<CDesignDocPlot>(kChartPlot);
        plot->SetChartNo(chart->GetNo());
        plot->SetStructure(s);
        plot->SetText(*chart->GetName());
        block->AddPlot(std::move(plot));
    }
}

}  // namespace vx
