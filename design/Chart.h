#pragma once
// CChart: a capacity chart of one cross-section (reference line and station) for one limit state.
// The project root owns the charts by number. This is the chart's data: its lines, their computed
// points and the plotting settings; computing the points belongs to the working cross-section,
// and drawing and listing to the chart operations.
//
// Types: 1 axial force and moment, 2 moment and curvature, 3 moment about x and about y (one line
// per axial force over the angle range PhiMin..PhiMax), 4 moment and strain. Strain limits are in
// per mille (the concrete limit negative) and are used only when UseDesignEps is 0.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawTypes.h"

class CStructure;
class CWorkSection;
namespace vx {
class CDC;
}

// One computed point of a chart line: angle of the strain plane (rad), N, Mx, My, Mr, direction of
// the moment (degrees), e1 and e2 (per mille), curvature (1e-3/m).
struct CChartPoint {
    std::array<double, 9> values{};

    // Value i for 0 <= i <= 8, otherwise 0.0.
    double GetValue(int i) const { return i >= 0 && i < 9 ? values[static_cast<size_t>(i)] : 0.0; }
    // Stores nothing for an index outside 0..8; the result is always 0.0.
    double SetValue(int i, double v) {
        if (i >= 0 && i < 9) values[static_cast<size_t>(i)] = v;
        return 0.0;
    }
};

// Rows of nine point values that carry a line's points to and from the model database: row 0
// holds the point count in its first value, row k the values of point k.
using ChartPointRow = std::array<double, 9>;

class CChartLine {
public:
    CChartLine() = default;
    CChartLine(double phi, double n, int count) : m_Count(count), m_Phi(phi), m_N(n) {}
    CChartLine(const CChartLine&) = default;
    CChartLine& operator=(const CChartLine&) = default;
    virtual ~CChartLine() = default;

    int GetCount() const { return m_Count; }
    void SetCount(int count) { m_Count = count; }
    double GetPhi() const { return m_Phi; }
    void SetPhi(double phi) { m_Phi = phi; }
    double GetN() const { return m_N; }
    void SetN(double n) { m_N = n; }
    // The density level is another view of the point count: 1 is 15 points, 2 is 25, 3 is 45 and
    // 4 (and any other level) 95.
    void SetDensity(int level) { m_Count = level == 1 ? 15 : level == 2 ? 25 : level == 3 ? 45 : 95; }
    int GetDensity() const { return m_Count == 15 ? 1 : m_Count == 25 ? 2 : m_Count == 45 ? 3 : 4; }
    std::vector<CChartPoint>* GetChartPointList() { return &m_Points; }
    const std::vector<CChartPoint>* GetChartPointList() const { return &m_Points; }
    void Empty() { m_Points.clear(); }
    // Writes the point count into rows[0][0] and point k into rows[k]; `rows` must hold at least
    // count + 1 rows (section_design/ChartOps.cpp).
    void GetAllChartPoints(ChartPointRow* rows) const;
    // Replaces the points by trunc(rows[0][0]) points from rows 1.. (a count below 1 gives none).
    void SetAllChartPoints(const ChartPointRow* rows);

private:
    int m_Count = 25;
    double m_Phi = 0.0;
    double m_N = 0.0;
    std::vector<CChartPoint> m_Points;
};

class CChart {
public:
    CChart() = default;
    // A chart of `type` on a work section (not owned): takes the structure, the section's place and,
    // when the section has points, the concrete limit from the section's ultimate strain; one line
    // (angle 0, N 0, 45 points).
    CChart(int type, const std::string& name, CWorkSection* ws);
    // Copies every field and every line with its points; the model pointer is shared.
    CChart(const CChart& o) { *this = o; }
    CChart& operator=(const CChart& o) {
        if (this == &o) return *this;
        m_F = o.m_F;
        m_Lines.clear();
        for (const auto& line : o.m_Lines) m_Lines.push_back(std::make_unique<CChartLine>(*line));
        return *this;
    }
    virtual ~CChart() = default;

    int GetNo() const { return m_F.no; }
    void SetNo(int no) { m_F.no = no; }
    std::string* GetName() { return &m_F.name; }
    const std::string* GetName() const { return &m_F.name; }
    void SetName(const std::string* name) { m_F.name = name ? *name : std::string(); }
    int GetType() const { return m_F.type; }
    void SetType(int type) {
        m_F.type = type;
        Titles();
    }
    int GetRefLineNo() const { return m_F.refLineNo; }
    void SetRefLineNo(int no) { m_F.refLineNo = no; }
    double GetStationNo() const { return m_F.stationNo; }
    void SetStationNo(double station) { m_F.stationNo = station; }
    int GetLimitState() const { return m_F.limitState; }
    void SetLimitState(int ls) { m_F.limitState = ls; }
    int GetUseDesignEps() const { return m_F.useDesignEps; }
    void SetUseDesignEps(int use) { m_F.useDesignEps = use; }
    double GetPhiMin() const { return m_F.phiMin; }
    void SetPhiMin(double v) { m_F.phiMin = v; }
    double GetPhiMax() const { return m_F.phiMax; }
    void SetPhiMax(double v) { m_F.phiMax = v; }
    double GetEpslimC() const { return m_F.epslimC; }
    void SetEpslimC(double v) { m_F.epslimC = v; }
    double GetEpslimC2() const { return m_F.epslimC2; }
    void SetEpslimC2(double v) { m_F.epslimC2 = v; }
    double GetEpslimS() const { return m_F.epslimS; }
    void SetEpslimS(double v) { m_F.epslimS = v; }
    double GetEpslimP() const { return m_F.epslimP; }
    void SetEpslimP(double v) { m_F.epslimP = v; }
    CStructure* GetStructure() const { return m_F.structure; }
    void SetStructure(CStructure* s) { m_F.structure = s; }
    // The work section the chart is computed on. The chart never deletes it: whoever attaches one
    // (or calls Update) deletes it when done and detaches it with SetWorkSection(nullptr). A copy
    // shares the pointer.
    CWorkSection* GetWorkSection() const { return m_F.workSection; }
    void SetWorkSection(CWorkSection* ws) { m_F.workSection = ws; }
    // Deletes the attached work section and detaches it (section_design/ChartOps.cpp).
    void DeleteWorkSection();

    int GetMomAxis() const { return m_F.momAxis; }
    void SetMomAxis(int axis) {
        m_F.momAxis = axis;
        Titles();
    }
    int GetAxisPos() const { return m_F.axisPos; }
    void SetAxisPos(int v) { m_F.axisPos = v; }
    // Plotting ranges and steps: 0 HorzFrom, 1 HorzTo, 2 HorzOrigin, 3 HorzStep, 4 VertFrom,
    // 5 VertTo, 6 VertOrigin, 7 VertStep.
    void SetAxisDef(int i, double v) {
        if (i >= 0 && i < 8) m_F.axisDef[static_cast<size_t>(i)] = v;
    }
    const std::array<double, 8>& GetAllAxisDef() const { return m_F.axisDef; }
    void SetAllAxisDef(const std::array<double, 8>& d) { m_F.axisDef = d; }
    double GetHorzFrom() const { return m_F.axisDef[0]; }
    void SetHorzFrom(double v) { m_F.axisDef[0] = v; }
    double GetHorzTo() const { return m_F.axisDef[1]; }
    void SetHorzTo(double v) { m_F.axisDef[1] = v; }
    double GetHorzStep() const { return m_F.axisDef[3]; }
    void SetHorzStep(double v) { m_F.axisDef[3] = v; }
    double GetVertFrom() const { return m_F.axisDef[4]; }
    void SetVertFrom(double v) { m_F.axisDef[4] = v; }
    double GetVertTo() const { return m_F.axisDef[5]; }
    void SetVertTo(double v) { m_F.axisDef[5] = v; }
    double GetVertStep() const { return m_F.axisDef[7]; }
    void SetVertStep(double v) { m_F.axisDef[7] = v; }
    double GetMinX() const { return m_F.minX; }
    void SetMinX(double v) { m_F.minX = v; }
    double GetMaxX() const { return m_F.maxX; }
    void SetMaxX(double v) { m_F.maxX = v; }
    double GetMinY() const { return m_F.minY; }
    void SetMinY(double v) { m_F.minY = v; }
    double GetMaxY() const { return m_F.maxY; }
    void SetMaxY(double v) { m_F.maxY = v; }
    std::string* GetHorzText() { return &m_F.horzText; }
    void SetHorzText(const std::string* t) { m_F.horzText = t ? *t : std::string(); }
    std::string* GetVertText() { return &m_F.vertText; }
    void SetVertText(const std::string* t) { m_F.vertText = t ? *t : std::string(); }
    int GetInclHorzGrid() const { return m_F.inclHorzGrid; }
    void SetInclHorzGrid(int v) { m_F.inclHorzGrid = v; }
    int GetInclVertGrid() const { return m_F.inclVertGrid; }
    void SetInclVertGrid(int v) { m_F.inclVertGrid = v; }
    int GetInclNumber() const { return m_F.inclNumber; }
    void SetInclNumber(int v) { m_F.inclNumber = v; }
    int GetPlotAngle() const { return m_F.plotAngle; }
    // Which force component decides the plot's side: 1, 2, 3 component 3, 11, 12, 13 component 5
    // (CChartPlotDlg); CheckPhi sets it from the lines' angles.
    void SetPlotAngle(int angle) { m_F.plotAngle = angle; }
    // Load combinations to plot: element 0 the count (0 to 25), elements 1..n the numbers.
    const std::array<int, 26>& GetPlotLoadcomb() const { return m_F.plotLoadcomb; }
    void SetPlotLoadcomb(const std::array<int, 26>& p) { m_F.plotLoadcomb = p; }
    void InitLoadcombPlot() { m_F.plotLoadcomb.fill(0); }

    // The chart takes the line; the result is its zero-based index.
    int AddChartLine(std::unique_ptr<CChartLine> line) {
        m_Lines.push_back(std::move(line));
        return static_cast<int>(m_Lines.size()) - 1;
    }
    std::vector<std::unique_ptr<CChartLine>>* GetChartLineList() { return &m_Lines; }
    const std::vector<std::unique_ptr<CChartLine>>* GetChartLineList() const { return &m_Lines; }
    // Deletes the computed points of every line; the lines stay.
    void ClearChart() {
        for (auto& line : m_Lines) line->Empty();
    }

    // --- computing, ranges and listing (section_design/ChartOps.cpp, section_design/ChartListing.cpp) ---
    // Makes a new work section for the chart's own section (deleting the one it holds) and
    // computes the chart: 1, or 0 without a structure, a work section or a computed chart.
    int Update(int flag);
    // Computes the lines on the work section, then the ranges and steps: 1, or 0 when there is
    // nothing to compute on or nothing could be computed.
    int CalculateChart(int flag);
    // Extremes of the points (and of the plotted load combinations) and the plotting ranges;
    // resets both steps to 0.0. 0 without structure, work section, result store or lines.
    int FindExtremeValues(int flag);
    // Axis crossings and, for a step of 0.0, a step chosen from the extremes.
    void FindTickInterval();
    // Classifies the lines' angles into PlotAngle: 0, or 1 when an angle is no multiple of 90
    // degrees, 2 when lines turn about both axes.
    int CheckPhi();
    // The stored design forces of load combination `comb` at the chart's section as (N, Mx, My):
    // 1, or 0 when the store holds none.
    int LoadcombPoint(int comb, double* n, double* mx, double* my) const;
    // Appends the capacity table of the chart to `text`; nothing without a work section.
    void MakeListing(std::string* text) const;

    // The point values plotted across and up (CChartPoint indices): N (1), Mx (2), My (3),
    // Mr (4), e1 (6), curvature (8); the vertical one follows the moment axis except in type 3.
    void GetPlottedIndices(int* horz, int* vert) const {
        *vert = m_F.type == 3 ? 3 : m_F.momAxis + 1;
        *horz = m_F.type == 2 ? 8 : m_F.type == 3 ? 2 : m_F.type == 4 ? 6 : 1;
    }

    // --- drawing the chart page (views/ChartDraw.cpp) ---
    // The rectangles of the page, in logical units of the device's mapping: the plot on the left,
    // and in the right column of width `side` the max/min box (left of the column, beside the
    // section box), the section sketch, the strip of its identification, the set-up and the legend.
    struct PageRects {
        vx::CRect plot, maxMin, section, sectionText, setup, legend;
        int side = 0;
    };
    // Draws the chart as one page into `rect`: frames, curves, load combinations, the section
    // sketch, axes, the max/min and set-up boxes and the legend. Everything selected into the
    // device is put back; the device is left without a clip region.
    void DrawMe(vx::CDC* dc, vx::CRect* rect) const;
    // The parts of DrawMe, in the order it calls them.
    PageRects CalculateRects(const vx::CDC* dc, const vx::CRect& rect) const;
    // The normal and the bold font, their heights a share of the legend box's width.
    void CreateChartFonts(const vx::CDC* dc, int legendWidth, vx::CFont* normal, vx::CFont* bold) const;
    void DrawFrames(vx::CDC* dc, const vx::CRect& page, const vx::CRect& sectionText, const vx::CRect& setup,
                    const vx::CRect& legend) const;
    void DrawChartLines(vx::CDC* dc, const vx::CFont& font, const vx::CRect& plot) const;
    void DrawLoadComb(vx::CDC* dc, const vx::CFont& font, const vx::CRect& plot) const;
    void DrawSection(vx::CDC* dc, const vx::CFont& font, const vx::CRect& section, const vx::CRect& sectionText) const;
    void DrawAxis(vx::CDC* dc, const vx::CFont& font, const vx::CRect& plot) const;
    void DrawMaxMin(vx::CDC* dc, const vx::CFont& font, const vx::CRect& box) const;
    void DrawSetup(vx::CDC* dc, const vx::CFont& font, const vx::CFont& bold, const vx::CRect& box) const;
    void DrawLegend(vx::CDC* dc, const vx::CFont& font, const vx::CFont& bold, const vx::CRect& box) const;

private:
    // The axis titles follow the type and the moment axis; a type outside 1 to 4 leaves them, and
    // a moment axis outside 1 to 3 leaves the vertical title of types 1, 2 and 4.
    void Titles() {
        static const char* const kHorz[] = {"N  [kN]", "K  [1e-3/m]", "Mx  [kNm]", "Eps [o/oo]"};
        static const char* const kVert[] = {"Mx [kNm]", "My [kNm]", "Mr [kNm]"};
        const int t = m_F.type;
        if (t < 1 || t > 4) return;
        m_F.horzText = kHorz[t - 1];
        if (t == 3)
            m_F.vertText = "My  [kNm]";
        else if (m_F.momAxis >= 1 && m_F.momAxis <= 3)
            m_F.vertText = kVert[m_F.momAxis - 1];
    }

    struct Fields {
        int no = 0;
        int type = 1;
        int refLineNo = -1;
        double stationNo = -1.0;
        std::string name;
        int limitState = 1;
        int useDesignEps = 1;
        double phiMin = 0.0, phiMax = 360.0;
        double epslimC = -3.5, epslimC2 = 0.0, epslimS = 10.0, epslimP = 10.0;
        CStructure* structure = nullptr;  // not owned
        // Not owned, see SetWorkSection.
        CWorkSection* workSection = nullptr;
        int momAxis = 1;
        int axisPos = 0;
        std::array<double, 8> axisDef{};
        double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
        std::string horzText = "N   [kN]", vertText = "M   [kNm]";
        int inclHorzGrid = 1, inclVertGrid = 1, inclNumber = 1;
        int plotAngle = 0;
        std::array<int, 26> plotLoadcomb{};
    };
    Fields m_F;
    std::vector<std::unique_ptr<CChartLine>> m_Lines;
};
