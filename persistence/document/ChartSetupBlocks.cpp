// The chart and design-setup blocks of the model file.
//
// Writing order (WriteCharts, WriteDesignSetups); nothing at all for an empty list:
// 1. Per chart in number order: #4001 its header, #4002 its axes, #4003 one line per curve (the
//    tag also for a chart without curves). A curve's points are computed and not stored.
// 2. Per design setup in number order: #4011 the setup, #4012 its section ranges, #4013 to #4015
//    its ULS, PLS and SLS combination ranges (every tag also for an empty array).
//
// Reading rules:
// 1. #4001 and #4011 make the current chart and setup (DesignReadState); the lines of #4002,
//    #4003 and #4012 to #4015 belong to them, whatever stands between, and without one the file
//    is refused.
// 2. A curve keeps the point count read (1 to 10,000); the density code beside it is derived
//    from the count and not applied, so a curve of 30 points stays one of 30.
// 3. Setups enter with change reporting off and their names cut to 60 characters; a chart of a
//    number already held replaces it, as does a setup.
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "command/ObjectNumber.h"
#include "design/Chart.h"
#include "design/DesignSetup.h"
#include "model/Structure.h"
#include "persistence/document/DesignBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace vx::doc::blocks {

namespace {

// Points of one curve: the densest code gives 95.
constexpr long long kMaxCurvePoints = 10000;
// Entries of one setup array; the file's own size bounds them too.
constexpr size_t kMaxSetupRows = 100000;
// The element and reference-line numbers of a section range are whole numbers held as reals.
constexpr double kMaxWhole = static_cast<double>(vx::cmd::kMaxObjectNumber);

bool NoParent(std::string& problem, const char* child, const char* parent) {
    problem = std::string("this ") + child + " line has no " + parent + " line before it";
    return false;
}

bool Whole(Fields& f, double& v, const char* field) {
    if (!f.Real(v, field)) return false;
    if (std::fabs(v) <= kMaxWhole) return true;
    return f.Reject(field, vx::Format("is %.17g, outside -%.0f to %.0f", v, kMaxWhole, kMaxWhole));
}

bool TooMany(std::string& problem, size_t count) {
    if (count < kMaxSetupRows) return false;
    problem = vx::Format("the design setup holds %zu rows of this kind already, the most it takes", kMaxSetupRows);
    return true;
}

}  // namespace

void WriteCharts(const CStructure& s, CDocTextWriter& w) {
    const auto* list = s.GetChartList();
    if (!list) return;
    for (const CChart* c : *list) {
        if (!c) continue;
        w.Tag(4001);
        LineOut head;
        head.I(c->GetNo()).I(c->GetType()).I(c->GetRefLineNo()).D3(c->GetStationNo()).I(c->GetLimitState());
        head.D3(c->GetPhiMin()).D3(c->GetPhiMax()).I(c->GetUseDesignEps()).D3(c->GetEpslimC()).D3(c->GetEpslimC2());
        head.D3(c->GetEpslimS()).D3(c->GetEpslimP());
        w.Line(head.Name(*c->GetName()).Text());
        w.Tag(4002);
        LineOut axes;
        axes.I(c->GetMomAxis());
        for (double v : c->GetAllAxisDef()) axes.D3(v);
        axes.I(c->GetAxisPos()).D3(c->GetMinX()).D3(c->GetMaxX()).D3(c->GetMinY()).D3(c->GetMaxY());
        w.Line(axes.I(c->GetInclHorzGrid()).I(c->GetInclVertGrid()).I(c->GetInclNumber()).Text());
        w.Tag(4003);
        for (const auto& line : *c->GetChartLineList())
            w.Line(LineOut().I(line->GetCount()).D3(line->GetPhi()).D3(line->GetN()).I(line->GetDensity()).Text());
    }
}

void WriteDesignSetups(const CStructure& s, CDocTextWriter& w) {
    const auto* list = s.GetDesignSetupList();
    if (!list) return;
    for (const CDesignSetup* d : *list) {
        if (!d) continue;
        w.Tag(4011);
        LineOut l;
        for (int v : {d->GetNo(), d->GetType(), d->GetCombCode(), d->GetSlender(), d->GetShear(), d->GetTorsion(),
                      d->GetSortMaxMin(), d->GetShearOrd(), d->GetTorsionOrd(), d->GetShearSpacing(), d->GetOrdSpacing(),
                      d->GetCrack(), d->GetLockTypes(), d->GetLockShearTypes(), d->GetStepCompr(), d->GetOrdFirstType(),
                      d->GetShearFirstType(), d->GetCalcTendons(), d->GetGivenTendons(), d->GetLongLosses()})
            l.I(v);
        w.Line(l.Name(d->GetName()).Text());
        w.Tag(4012);
        for (const auto& row : *d->GetSectionArrayPtr()) {
            LineOut r;
            for (double v : row) r.D3(v);
            w.Line(r.Text());
        }
        int tag = 4013;
        for (const auto* rows : {d->GetULSArrayPtr(), d->GetPLSArrayPtr(), d->GetSLSArrayPtr()}) {
            w.Tag(tag++);
            for (const auto& row : *rows) w.Line(LineOut().I(row[0]).I(row[1]).Text());
        }
    }
}

// ---- #4001 to #4003 charts ----------------------------------------------------------------------

bool ReadChart(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0, line = 0, limit = 0, useEps = 0;
    double station = 0, phiMin = 0, phiMax = 0, c = 0, c2 = 0, steel = 0, prest = 0;
    f.Int(no, "number");
    f.Int(type, "type");
    f.Int(line, "reference line");
    f.Real(station, "station");
    f.Int(limit, "limit state");
    f.Real(phiMin, "phi min");
    f.Real(phiMax, "phi max");
    f.Int(useEps, "design strain limits");
    f.Real(c, "strain limit C");
    f.Real(c2, "strain limit C2");
    f.Real(steel, "strain limit S");
    f.Real(prest, "strain limit P");
    if (!f.Ok()) return false;
    // One object of a number: a second would replace the first without a word.
    if (s.GetChartPtr(no)) return f.RejectLine(vx::Format("chart %d stands on an earlier line too", no));
    auto chart = std::make_unique<CChart>();
    chart->SetNo(no);
    chart->SetType(type);
    chart->SetRefLineNo(line);
    chart->SetStationNo(station);
    chart->SetLimitState(limit);
    chart->SetPhiMin(phiMin);
    chart->SetPhiMax(phiMax);
    chart->SetUseDesignEps(useEps);
    chart->SetEpslimC(c);
    chart->SetEpslimC2(c2);
    chart->SetEpslimS(steel);
    chart->SetEpslimP(prest);
    const std::string name = f.Name();
    chart->SetName(&name);
    chart->SetStructure(&s);
    r.design.chart = chart.get();
    s.AddChart(std::move(chart));
    return true;
}

bool ReadChartAxes(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int axis = 0, pos = 0, horzGrid = 0, vertGrid = 0, numbers = 0;
    std::array<double, 8> def{};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    f.Int(axis, "moment axis");
    for (double& v : def) f.Real(v, "axis definition");
    f.Int(pos, "axis position");
    f.Real(minX, "min X");
    f.Real(maxX, "max X");
    f.Real(minY, "min Y");
    f.Real(maxY, "max Y");
    f.Int(horzGrid, "horizontal grid");
    f.Int(vertGrid, "vertical grid");
    f.Int(numbers, "numbers");
    if (!f.Ok()) return false;
    CChart* c = r.design.chart;
    if (!c) return NoParent(problem, "chart axis", "chart (#4001)");
    c->SetMomAxis(axis);
    c->SetAllAxisDef(def);
    c->SetAxisPos(pos);
    c->SetMinX(minX);
    c->SetMaxX(maxX);
    c->SetMinY(minY);
    c->SetMaxY(maxY);
    c->SetInclHorzGrid(horzGrid);
    c->SetInclVertGrid(vertGrid);
    c->SetInclNumber(numbers);
    return true;
}

bool ReadChartLine(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int count = 0, density = 0;
    double phi = 0, n = 0;
    f.Int(count, "point count", 1, kMaxCurvePoints);
    f.Real(phi, "phi");
    f.Real(n, "N");
    f.Int(density, "density");
    // A curve's count is that of one of its density levels, the only counts CHARTLN gives.
    if (f.Ok() && count != 15 && count != 25 && count != 45 && count != 95)
        return f.Reject("point count", vx::Format("%d is no density level's count (15, 25, 45 or 95)", count));
    if (!f.Ok()) return false;
    CChart* c = r.design.chart;
    if (!c) return NoParent(problem, "chart curve", "chart (#4001)");
    if (c->GetChartLineList()->size() >= kMaxSetupRows) {
        problem = vx::Format("the chart holds %zu curves already, the most it takes", kMaxSetupRows);
        return false;
    }
    // The density code only names the count; the count read is the curve's.
    c->AddChartLine(std::make_unique<CChartLine>(phi, n, count));
    return true;
}

// ---- #4011 to #4015 design setups ---------------------------------------------------------------

bool ReadDesignSetup(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int v[20] = {};
    static const char* const kFields[20] = {
        "number",          "type",          "combination code", "slenderness",    "shear",
        "torsion",         "sort max min",  "shear order",      "torsion order",  "shear spacing",
        "ordinary spacing", "crack",        "lock types",       "lock shear types", "step compression",
        "ordinary first type", "shear first type", "calculated tendons", "given tendons", "long-term losses"};
    for (int i = 0; i < 20; ++i) f.Int(v[i], kFields[i]);
    // DCSETUP makes setups of ordinary (2) or sorted (4) combinations only.
    if (f.Ok() && v[2] != 2 && v[2] != 4)
        return f.Reject("combination code", vx::Format("%d is neither 2 (ordinary) nor 4 (sorted combinations), the "
                                                       "codes a design setup takes",
                                                       v[2]));
    if (!f.Ok()) return false;
    // A second setup of one number would replace the first without a word.
    if (s.GetDesignSetupPtr(v[0]))
        return f.RejectLine(vx::Format("design setup %d stands on an earlier line too", v[0]));
    auto d = std::make_unique<CDesignSetup>(v[0], f.Name(kNameChars));
    d->SetType(v[1]);
    d->SetCombCode(v[2]);
    d->SetSlender(v[3]);
    d->SetShear(v[4]);
    d->SetTorsion(v[5]);
    d->SetSortMaxMin(v[6]);
    d->SetShearOrd(v[7]);
    d->SetTorsionOrd(v[8]);
    d->SetShearSpacing(v[9]);
    d->SetOrdSpacing(v[10]);
    d->SetCrack(v[11]);
    d->SetLockTypes(v[12]);
    d->SetLockShearTypes(v[13]);
    d->SetStepCompr(v[14]);
    d->SetOrdFirstType(v[15]);
    d->SetShearFirstType(v[16]);
    d->SetCalcTendons(v[17]);
    d->SetGivenTendons(v[18]);
    d->SetLongLosses(v[19]);
    r.design.setup = d.get();
    s.AddDesignSetup(std::move(d), 0);
    return true;
}

bool ReadSetupSection(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double v[4] = {};
    Whole(f, v[0], "first");
    Whole(f, v[1], "second");
    f.Real(v[2], "third");
    f.Real(v[3], "fourth");
    if (!f.Ok()) return false;
    CDesignSetup* d = r.design.setup;
    if (!d) return NoParent(problem, "design-setup section", "design-setup (#4011)");
    if (TooMany(problem, d->GetSectionArrayPtr()->size())) return false;
    d->InsertSection(-1, v[0], v[1], v[2], v[3]);
    return true;
}

namespace {

bool ReadCombRange(Fields& f, ReadState& r, std::string& problem, int limitState) {
    int first = 0, last = 0;
    f.Int(first, "first combination");
    f.Int(last, "last combination");
    if (!f.Ok()) return false;
    CDesignSetup* d = r.design.setup;
    if (!d) return NoParent(problem, "design-setup combination", "design-setup (#4011)");
    const auto* rows = limitState == 1 ? d->GetULSArrayPtr() : limitState == 2 ? d->GetPLSArrayPtr() : d->GetSLSArrayPtr();
    if (TooMany(problem, rows->size())) return false;
    if (limitState == 1)
        d->InsertULS(-1, first, last);
    else if (limitState == 2)
        d->InsertPLS(-1, first, last);
    else
        d->InsertSLS(-1, first, last);
    return true;
}

}  // namespace

bool ReadSetupULS(CStructure&, Fields& f, ReadState& r, std::string& problem) { return ReadCombRange(f, r, problem, 1); }
bool ReadSetupPLS(CStructure&, Fields& f, ReadState& r, std::string& problem) { return ReadCombRange(f, r, problem, 2); }
bool ReadSetupSLS(CStructure&, Fields& f, ReadState& r, std::string& problem) { return ReadCombRange(f, r, problem, 3); }

}  // namespace vx::doc::blocks
