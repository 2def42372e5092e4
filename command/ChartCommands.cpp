// CHART (a capacity chart of a key section) and CHARTLN (one line of a chart).
//
// CHART adds its chart to the project, replacing a chart of the same number together with that
// chart's lines. CHARTLN adds its line to the chart of its number and sets that chart's angle
// range; a chart the project lacks refuses the line (3473) and changes nothing. Both report a
// change of all charts. Numbers, types and switches are truncated toward zero.
#include <memory>

#include "command/StructureCmd.h"
#include "design/Chart.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrZero;

namespace {
constexpr int kChartValues = 10;
constexpr int kChartlnValues = 5;
constexpr size_t kChartNameBytes = 30;
}  // namespace

int CStructureCmd::Chart(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0.0, 0, 0, -3.5, 10, 10, 0.0};
    std::string name;
    int r = CommandValues(rest, v, kChartValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    auto chart = std::make_unique<CChart>();
    chart->SetStructure(m_structure);
    const std::string stored = vx::FirstBytes(name, kChartNameBytes);
    chart->SetName(&stored);
    chart->SetNo(WholeOrZero(v[0]));
    chart->SetType(WholeOrZero(v[1]));
    chart->SetRefLineNo(WholeOrZero(v[2]));
    chart->SetStationNo(v[3]);
    chart->SetLimitState(WholeOrZero(v[4]));
    chart->SetUseDesignEps(WholeOrZero(v[5]) == 0 ? 0 : 1);
    chart->SetEpslimC(v[6]);
    chart->SetEpslimS(v[7]);
    chart->SetEpslimP(v[8]);
    // The end of a strain chart's interval; a line without it keeps 0.0, as files read before.
    chart->SetEpslimC2(v[9]);
    m_structure->AddChart(std::move(chart));
    AddChange(CID_ALL_CHART, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Chartln(std::string& rest, int showBoxes) {
    double v[20] = {1, 0, 360, 0, 3};
    std::string name;
    int r = CommandValues(rest, v, kChartlnValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const int no = WholeOrZero(v[0]);
    CChart* chart = m_structure->GetChartPtr(no);
    if (!chart) return Refuse(3473, showBoxes, no);
    auto line = std::make_unique<CChartLine>();
    line->SetPhi(v[1]);
    line->SetN(v[3]);
    line->SetDensity(WholeOrZero(v[4]));
    chart->SetStructure(m_structure);
    chart->AddChartLine(std::move(line));
    chart->SetPhiMin(v[1]);
    chart->SetPhiMax(v[2]);
    AddChange(CID_ALL_CHART, nullptr, BASE_WRITE);
    return 0;
}
