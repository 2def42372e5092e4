// Capacity chart operations: construction on a work section, the point rows of the model
// database, the extremes, plotting ranges, tick steps and axis crossings, and the angle class.
//
// Computed state and who makes it:
//  1. The lines' points: CalculateChart (through Update), which hands the chart to the work
//     section's curve of its type (section_design/WorkSectionChart.cpp).
//  2. MinX..MaxY and the plotting ranges: FindExtremeValues, which also resets both steps to 0.0.
//  3. The axis crossings and the steps left at 0.0: FindTickInterval.
//  4. PlotAngle: CheckPhi only.
#include <cmath>

#include "design/Chart.h"
#include "section_design/WorkSection.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

namespace {

constexpr int kKindForces = 1;          // result kind of the store that holds section forces
constexpr int kCodeDesignForces = 16;   // external design forces given at reference-line stations
constexpr int kReadAction = 0;          // the store's read action
constexpr int kNewChartLineCount = 45;  // points of the line a chart on a work section starts with
// Chart types: normal force and moment, moment and curvature, Mx and My, moment and strain.
constexpr int kTypeNM = 1, kTypeMK = 2, kTypeMM = 3, kTypeME = 4;

// Plotting range of one axis: a band of +-0.21 when both extremes are small, else a 5 % margin
// on each side whose extreme is not near zero.
void PlotRange(double min, double max, double* from, double* to) {
    if (std::fabs(min) < 0.15 && std::fabs(max) < 0.15) {
        *from = -0.21;
        *to = 0.21;
        return;
    }
    *from = std::fabs(min) <= 0.01 ? min : min - 0.05 * (max - min);
    *to = std::fabs(max) <= 0.01 ? max : max + 0.05 * (max - min);
}

// Where the other axis crosses this one; AxisPos 1 puts it at the origin when the origin lies in
// the plot. A plot that ends exactly at 0 keeps the crossing it had.
void AxisCrossing(int axisPos, double from, double to, double* origin) {
    if (axisPos == 0) {
        *origin = from;
    } else if (axisPos == 1) {
        if (to < 0.0 || from > 0.0)
            *origin = from;
        else if (to > 0.0)
            *origin = 0.0;
    }
}

// Tick steps by r = (max - min) / 7, each band open below and closed above; keep in ascending
// order. There is no step 0.2 on purpose: (0.25, 0.75] gives 0.5.
struct StepBand {
    double upTo, step;
};
constexpr StepBand kStepBands[] = {
    {0.25, 0.1},    {0.75, 0.5},      {1.5, 1.0},       {2.5, 2.0},       {7.5, 5.0},
    {15.0, 10.0},   {25.0, 20.0},     {75.0, 50.0},     {150.0, 100.0},   {250.0, 200.0},
    {750.0, 500.0}, {1500.0, 1000.0}, {2500.0, 2000.0}, {7500.0, 5000.0}, {15000.0, 1e4},
    {25000.0, 2e4}, {75000.0, 5e4},   {150000.0, 1e5},  {250000.0, 2e5},  {750000.0, 5e5},
    {1.5e6, 1e6},   {2.5e6, 2e6},     {7.5e6, 5e6},     {1.5e7, 1e7},     {1e12, 2e7},
};
constexpr double kSmallestRange = 1e-12;  // r at or below it keeps the default step
constexpr double kDefaultStep = 0.1;

double StepFor(double range) {
    const double r = range / 7.0;
    if (r <= kSmallestRange) return kDefaultStep;
    for (const StepBand& b : kStepBands)
        if (r <= b.upTo) return b.step;
    return kDefaultStep;
}

void Widen(double x, double y, double* minX, double* maxX, double* minY, double* maxY) {
    if (x < *minX) *minX = x;
    if (x > *maxX) *maxX = x;
    if (y < *minY) *minY = y;
    if (y > *maxY) *maxY = y;
}

}  // namespace

void CChartLine::GetAllChartPoints(ChartPointRow* rows) const {
    rows[0][0] = static_cast<double>(m_Points.size());
    for (size_t k = 0; k < m_Points.size(); ++k) rows[k + 1] = m_Points[k].values;
}

void CChartLine::SetAllChartPoints(const ChartPointRow* rows) {
    m_Points.clear();
    const double count = std::trunc(rows[0][0]);
    for (int k = 1; k <= count; ++k) m_Points.push_back(CChartPoint{rows[k]});
}

CChart::CChart(int type, const std::string& name, CWorkSection* ws) {
    m_F.type = type;
    m_F.name = name;
    m_F.workSection = ws;
    if (ws && !ws->GetSectPointList()->empty()) {
        // Per mille, cut (not rounded) to two decimals: 0.0028835 gives -2.88.
        m_F.epslimC = -0.01 * std::trunc(ws->GetEpscu() * 100000.0);
        m_F.structure = ws->GetStructure();
        m_F.refLineNo = ws->GetRefLineNo();
        m_F.stationNo = ws->GetStationNo();
    }
    m_F.momAxis = 1;
    Titles();
    AddChartLine(std::make_unique<CChartLine>(0.0, 0.0, kNewChartLineCount));
}

int CChart::Update(int flag) {
    if (!m_F.structure) return 0;
    delete m_F.workSection;
    // Kind 1: the key section at a station of a reference line (on line 0 the section number).
    m_F.workSection = m_F.structure->CreateWorkSection(0, 1, m_F.refLineNo, m_F.stationNo, 0, nullptr, nullptr, 0);
    if (!m_F.workSection) return 0;
    m_F.workSection->Update(0);
    return CalculateChart(flag) != 0 ? 1 : 0;
}

int CChart::CalculateChart(int) {
    CWorkSection* ws = m_F.workSection;
    if (!ws || ws->GetSectPointList()->empty()) return 0;
    // A curve that stops early has told why; the extremes are found from what it computed.
    switch (m_F.type) {
    case kTypeNM: ws->CalculateMN(this); break;
    case kTypeMK: ws->CalculateMK(this); break;
    case kTypeMM: ws->CalculateMM(this); break;
    case kTypeME: ws->CalculateME(this); break;
    default: break;
    }
    if (!FindExtremeValues(0)) return 0;
    FindTickInterval();
    return 1;
}

int CChart::FindExtremeValues(int) {
    if (!m_F.structure || !m_F.workSection || !m_F.structure->GetMemResBasePtr()) return 0;
    m_F.axisDef[3] = 0.0;
    m_F.axisDef[7] = 0.0;
    int h = 1, v = 2;
    GetPlottedIndices(&h, &v);
    if (m_Lines.empty()) return 0;
    const auto& first = *m_Lines.front()->GetChartPointList();
    if (first.empty()) return 1;
    double minX = first.front().GetValue(h), maxX = minX;
    double minY = first.front().GetValue(v), maxY = minY;
    for (const auto& line : m_Lines)
        for (const CChartPoint& p : *line->GetChartPointList())
            Widen(p.GetValue(h), p.GetValue(v), &minX, &maxX, &minY, &maxY);
    // Plotted load combinations widen the plot where the chart can show them.
    const bool nMx = m_F.type == 1 && m_F.momAxis == 1, nMy = m_F.type == 1 && m_F.momAxis == 2;
    const bool mxMy = m_F.type == 3;
    const int combs = m_F.plotLoadcomb[0];
    if (combs > 0 && (nMx || nMy || mxMy)) {
        for (int i = 1; i <= combs && i < static_cast<int>(m_F.plotLoadcomb.size()); ++i) {
            double n = 0.0, mx = 0.0, my = 0.0;
            if (!LoadcombPoint(m_F.plotLoadcomb[static_cast<size_t>(i)], &n, &mx, &my)) continue;
            if (nMx) Widen(n, mx, &minX, &maxX, &minY, &maxY);
            if (nMy) Widen(n, my, &minX, &maxX, &minY, &maxY);
            if (mxMy) Widen(mx, my, &minX, &maxX, &minY, &maxY);
        }
    }
    m_F.minX = minX;
    m_F.maxX = maxX;
    m_F.minY = minY;
    m_F.maxY = maxY;
    PlotRange(minX, maxX, &m_F.axisDef[0], &m_F.axisDef[1]);
    PlotRange(minY, maxY, &m_F.axisDef[4], &m_F.axisDef[5]);
    return 1;
}

int CChart::LoadcombPoint(int comb, double* n, double* mx, double* my) const {
    if (!m_F.structure) return 0;
    CMemResBase* store = m_F.structure->GetMemResBasePtr();
    if (!store) return 0;
    // The design forces of a section are stored under minus its number; the record's limit state
    // and long-term combination are not the chart's business.
    const double key = std::trunc(-m_F.stationNo);
    if (!(key > -2147483648.0 && key < 2147483648.0)) return 0;
    int limitState = 0, longTerm = 0;
    double forces[6] = {};
    if (!store->SectionForceInBase(kKindForces, kReadAction, m_F.structure->GetNo(), static_cast<int>(key), 0.0,
                                   kCodeDesignForces, comb, limitState, longTerm, forces))
        return 0;
    *n = forces[1];
    *mx = forces[3];
    *my = forces[5];
    return 1;
}

void CChart::FindTickInterval() {
    AxisCrossing(m_F.axisPos, m_F.axisDef[0], m_F.axisDef[1], &m_F.axisDef[2]);
    AxisCrossing(m_F.axisPos, m_F.axisDef[4], m_F.axisDef[5], &m_F.axisDef[6]);
    if (m_F.axisDef[3] == 0.0) m_F.axisDef[3] = StepFor(m_F.maxX - m_F.minX);
    if (m_F.axisDef[7] == 0.0) m_F.axisDef[7] = StepFor(m_F.maxY - m_F.minY);
}

int CChart::CheckPhi() {
    // PlotAngle classes: 1 only 0 degrees, 2 only 180, 3 both; 11 only 90, 12 only 270, 13 both.
    int& cls = m_F.plotAngle;
    cls = 0;
    int result = 0;
    for (auto it = m_Lines.begin(); it != m_Lines.end() && result == 0; ++it) {
        const double phi = (*it)->GetPhi();
        const bool aboutX = cls == 1 || cls == 2 || cls == 3;
        const bool aboutY = cls == 11 || cls == 12 || cls == 13;
        if (phi == 0.0 || phi == 360.0 || phi == -360.0) {
            if (aboutY)
                result = 2;
            else if (cls == 0)
                cls = 1;
            else if (cls == 2)
                cls = 3;
        } else if (phi == 180.0 || phi == -180.0) {
            if (aboutY)
                result = 2;
            else if (cls == 0)
                cls = 2;
            else if (cls == 1)
                cls = 3;
        } else if (phi == 90.0 || phi == -270.0) {
            if (aboutX)
                result = 2;
            else if (cls == 0)
                cls = 11;
            else if (cls == 12)
                cls = 13;
        } else if (phi == 270.0 || phi == -90.0) {
            if (aboutX)
                result = 2;
            else if (cls == 0)
                cls = 12;
            else if (cls == 11)
                cls = 13;
        } else {
            result = 1;
        }
    }
    return result;
}

void CChart::DeleteWorkSection() {
    delete m_F.workSection;
    m_F.workSection = nullptr;
}
