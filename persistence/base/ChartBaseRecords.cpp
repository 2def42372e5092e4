// The capacity charts and their lines in a model base: the transfers, the list readers, the bulk
// writer and deleter, and the row of the table of kinds that carries them.
//
// Records (little-endian; bytes no field covers are zero and read by no one):
//   ChartStruct 576: 8 type, 12 reference line, 16 station, 24 name, 88 limit state, 92 use of the
//     design strain limits, 96/104 the angle range, 112..136 four strain limits, 144 moment axis,
//     148 axis position, 152..176 the plot extent, 184/248 the axis texts, 312 eight axis values,
//     376/380/384 grid and number flags, 388 always 0, 392 the 26 load-combination selectors.
//   ChartLineStruct 7312, keys chart and line (1, 2, 3 in list order): 12 point-count setting,
//     16 phi, 24 N, 32 the point table: 101 rows of nine doubles, row 0 the number of points in
//     the table, rows 1 to 100 the points. The density is the point-count setting seen another way.
//
// Invariants:
// 1. The table holds at most 100 points: the points from 101 on go into the line's extension
//    attribute (their doubles in hexadecimal), so that nothing is written past the table
//    (FillLine). A line of more points than the extension can carry is refused before anything is
//    written (ChartKeys).
// 2. A row-0 count that is not a number of 0 to 100 is damage: the table is never read past row
//    100 (TakeLine).
// 3. A chart hands its own open flag to its lines; each line is written, or read, with the same
//    code as the chart (ChartInBase).
#include <climits>
#include <cmath>
#include <cstring>

#include "command/ObjectNumber.h"
#include "database/StructureObjects.h"
#include "design/Chart.h"
#include "model/Structure.h"
#include "persistence/base/AnalysisBaseKinds.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/TextFile.h"

namespace {

using namespace base_transfer;
using base_record::Get;
using base_record::GetText;
using base_record::Masked;
using base_record::Put;
using base_record::PutText;

constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
constexpr long long kMinNo = vx::cmd::kMinObjectNumber;
constexpr size_t kTextField = 64;

enum ChartOffset { kChType = 8, kChLine = 12, kChStation = 16, kChName = 24, kChLimit = 88, kChUseEps = 92,
                   kChPhiMin = 96, kChPhiMax = 104, kChEpsC = 112, kChEpsC2 = 120, kChEpsS = 128, kChEpsP = 136,
                   kChMomAxis = 144, kChAxisPos = 148, kChMinX = 152, kChMaxX = 160, kChMinY = 168, kChMaxY = 176,
                   kChHorz = 184, kChVert = 248, kChAxisDef = 312, kChHorzGrid = 376, kChVertGrid = 380,
                   kChNumber = 384, kChZero = 388, kChPlot = 392 };
enum LineOffset { kLnCount = 12, kLnPhi = 16, kLnN = 24, kLnTable = 32 };
constexpr int kRowValues = 9;
constexpr int kTablePoints = 100;
// Points beyond the table that the extension carries: 144 hexadecimal digits a point, within the
// extension's 65,536 words.
constexpr int kMaxExtraPoints = 1500;
constexpr int kMaxPoints = kTablePoints + kMaxExtraPoints;

double TableValue(const ChartLineStruct& rec, int row, int i) {
    return Get<double>(&rec, kLnTable + 8 * (kRowValues * row + i));
}

// --- Charts

void FillChart(CChart& c, ChartStruct& rec) {
    Put<int32_t>(&rec, kChType, c.GetType());
    Put<int32_t>(&rec, kChLine, c.GetRefLineNo());
    Put<double>(&rec, kChStation, c.GetStationNo());
    PutText(&rec, kChName, kTextField, *c.GetName());
    Put<int32_t>(&rec, kChLimit, c.GetLimitState());
    Put<int32_t>(&rec, kChUseEps, c.GetUseDesignEps());
    Put<double>(&rec, kChPhiMin, c.GetPhiMin());
    Put<double>(&rec, kChPhiMax, c.GetPhiMax());
    Put<double>(&rec, kChEpsC, c.GetEpslimC());
    Put<double>(&rec, kChEpsC2, c.GetEpslimC2());
    Put<double>(&rec, kChEpsS, c.GetEpslimS());
    Put<double>(&rec, kChEpsP, c.GetEpslimP());
    Put<int32_t>(&rec, kChMomAxis, c.GetMomAxis());
    Put<int32_t>(&rec, kChAxisPos, c.GetAxisPos());
    Put<double>(&rec, kChMinX, c.GetMinX());
    Put<double>(&rec, kChMaxX, c.GetMaxX());
    Put<double>(&rec, kChMinY, c.GetMinY());
    Put<double>(&rec, kChMaxY, c.GetMaxY());
    // Texts longer than the field are cut at a character boundary; the writer of the base names
    // them (TextsCut).
    PutText(&rec, kChHorz, kTextField, *c.GetHorzText());
    PutText(&rec, kChVert, kTextField, *c.GetVertText());
    const std::array<double, 8>& def = c.GetAllAxisDef();
    for (int i = 0; i < 8; ++i) Put<double>(&rec, kChAxisDef + 8 * i, def[static_cast<size_t>(i)]);
    Put<int32_t>(&rec, kChHorzGrid, c.GetInclHorzGrid());
    Put<int32_t>(&rec, kChVertGrid, c.GetInclVertGrid());
    Put<int32_t>(&rec, kChNumber, c.GetInclNumber());
    Put<int32_t>(&rec, kChZero, 0);
    const std::array<int, 26>& plot = c.GetPlotLoadcomb();
    for (int i = 0; i < 26; ++i) Put<int32_t>(&rec, kChPlot + 4 * i, plot[static_cast<size_t>(i)]);
}

constexpr int kChartReals[] = {kChStation, kChPhiMin, kChPhiMax, kChEpsC,  kChEpsC2, kChEpsS,
                               kChEpsP,    kChMinX,   kChMaxX,   kChMinY,  kChMaxY};
constexpr const char* kChartRealNames[] = {"station", "least angle", "greatest angle", "concrete strain limit",
                                           "second concrete strain limit", "reinforcement strain limit",
                                           "prestressing strain limit", "least x", "greatest x", "least y",
                                           "greatest y"};

// The first unsound field of a chart record; empty when none. The texts are read into `texts`.
std::string ChartFault(const ChartStruct& rec, std::string (&texts)[3]) {
    if (!(rec.key2 >= kMinNo && rec.key2 <= kMaxNo)) return "its number is outside -2147483646 to 2147483646";
    if (rec.key2 == 0) return "its number is 0";
    static const char* const kText[3] = {"name", "horizontal axis text", "vertical axis text"};
    const int at[3] = {kChName, kChHorz, kChVert};
    for (int i = 0; i < 3; ++i)
        if (!GetText(&rec, at[i], kTextField, texts[i])) return vx::Format("its %s has no zero byte", kText[i]);
    for (size_t i = 0; i < std::size(kChartReals); ++i)
        if (!std::isfinite(Get<double>(&rec, kChartReals[i])))
            return vx::Format("its %s is not a finite number", kChartRealNames[i]);
    for (int i = 0; i < 8; ++i)
        if (!std::isfinite(Get<double>(&rec, kChAxisDef + 8 * i)))
            return vx::Format("its axis value %d is not a finite number", i + 1);
    return {};
}

// The record's fields into the chart, in the setters' order of the table.
void TakeChart(const ChartStruct& rec, const std::string (&texts)[3], CChart& c) {
    c.SetNo(rec.key2);
    c.SetType(Get<int32_t>(&rec, kChType));
    c.SetRefLineNo(Get<int32_t>(&rec, kChLine));
    c.SetStationNo(Get<double>(&rec, kChStation));
    c.SetName(&texts[0]);
    c.SetLimitState(Get<int32_t>(&rec, kChLimit));
    c.SetUseDesignEps(Get<int32_t>(&rec, kChUseEps));
    c.SetPhiMin(Get<double>(&rec, kChPhiMin));
    c.SetPhiMax(Get<double>(&rec, kChPhiMax));
    c.SetEpslimC(Get<double>(&rec, kChEpsC));
    c.SetEpslimC2(Get<double>(&rec, kChEpsC2));
    c.SetEpslimS(Get<double>(&rec, kChEpsS));
    c.SetEpslimP(Get<double>(&rec, kChEpsP));
    c.SetMomAxis(Get<int32_t>(&rec, kChMomAxis));
    c.SetAxisPos(Get<int32_t>(&rec, kChAxisPos));
    std::array<double, 8> def{};
    for (int i = 0; i < 8; ++i) def[static_cast<size_t>(i)] = Get<double>(&rec, kChAxisDef + 8 * i);
    c.SetAllAxisDef(def);
    c.SetMinX(Get<double>(&rec, kChMinX));
    c.SetMaxX(Get<double>(&rec, kChMaxX));
    c.SetMinY(Get<double>(&rec, kChMinY));
    c.SetMaxY(Get<double>(&rec, kChMaxY));
    // The texts after the type and moment axis, whose setters put their default titles.
    c.SetHorzText(&texts[1]);
    c.SetVertText(&texts[2]);
    c.SetInclHorzGrid(Get<int32_t>(&rec, kChHorzGrid));
    c.SetInclVertGrid(Get<int32_t>(&rec, kChVertGrid));
    c.SetInclNumber(Get<int32_t>(&rec, kChNumber));
    std::array<int, 26> plot{};
    for (int i = 0; i < 26; ++i) plot[static_cast<size_t>(i)] = Get<int32_t>(&rec, kChPlot + 4 * i);
    c.SetPlotLoadcomb(plot);
}

// --- Lines

// The point table (at most 100 points) and, for the points beyond it, their text for the
// extension (empty when the table holds them all).
std::string FillLine(const CChartLine& line, ChartLineStruct& rec) {
    Put<int32_t>(&rec, kLnCount, line.GetCount());
    Put<double>(&rec, kLnPhi, line.GetPhi());
    Put<double>(&rec, kLnN, line.GetN());
    const std::vector<CChartPoint>& points = *line.GetChartPointList();
    const int inTable = std::min<int>(static_cast<int>(points.size()), kTablePoints);
    Put<double>(&rec, kLnTable, static_cast<double>(inTable));
    for (int k = 0; k < inTable; ++k)
        for (int i = 0; i < kRowValues; ++i)
            Put<double>(&rec, kLnTable + 8 * (kRowValues * (k + 1) + i), points[static_cast<size_t>(k)].GetValue(i));
    std::vector<double> extra;
    for (size_t k = static_cast<size_t>(inTable); k < points.size(); ++k)
        for (int i = 0; i < kRowValues; ++i) extra.push_back(points[k].GetValue(i));
    return HexDoubles(extra);
}

// The points of an extension's text; false when it is not whole points of finite values.
bool ExtraPoints(const std::string& text, std::vector<CChartPoint>& points) {
    std::vector<double> values;
    if (!ParseHexDoubles(text, values) || values.size() % kRowValues != 0 ||
        values.size() / kRowValues > static_cast<size_t>(kMaxExtraPoints))
        return false;
    for (size_t at = 0; at < values.size(); at += kRowValues) {
        CChartPoint p;
        for (int i = 0; i < kRowValues; ++i) {
            const double x = values[at + static_cast<size_t>(i)];
            if (!std::isfinite(x)) return false;
            p.SetValue(i, x);
        }
        points.push_back(p);
    }
    return true;
}

// The first unsound field of a line record and its extension; empty when none. `points` gets the
// line's points.
std::string LineFault(const ChartLineStruct& rec, const std::vector<BaseExtValue>& ext,
                      std::vector<CChartPoint>& points) {
    if (!std::isfinite(Get<double>(&rec, kLnPhi))) return "its angle phi is not a finite number";
    if (!std::isfinite(Get<double>(&rec, kLnN))) return "its axial force N is not a finite number";
    // A line's count is that of one of its density levels, the only counts CHARTLN gives.
    if (const int setting = Get<int32_t>(&rec, kLnCount); setting != 15 && setting != 25 && setting != 45 && setting != 95)
        return vx::Format("its point count %d is no density level's count (15, 25, 45 or 95)", setting);
    const double n = TableValue(rec, 0, 0);
    if (!std::isfinite(n) || n < 0.0 || n > kTablePoints)
        return vx::Format("its point count %g is not a number of 0 to %d", n, kTablePoints);
    const int count = static_cast<int>(n);
    for (int k = 1; k <= count; ++k) {
        CChartPoint p;
        for (int i = 0; i < kRowValues; ++i) {
            const double v = TableValue(rec, k, i);
            if (!std::isfinite(v)) return vx::Format("value %d of its point %d is not a finite number", i + 1, k);
            p.SetValue(i, v);
        }
        points.push_back(p);
    }
    if (ext.size() == 1) {
        const std::string& extra = std::get<std::string>(ext[0]);
        if (!extra.empty() && count != kTablePoints) return "it holds further points after a table that is not full";
        if (!ExtraPoints(extra, points)) return "its points beyond the table do not read";
    }
    return {};
}

// The line's fields in the setters' order: the point-count setting, phi, N, then the points.
void TakeLine(const ChartLineStruct& rec, std::vector<CChartPoint>&& points, CChartLine& line) {
    line.SetCount(Get<int32_t>(&rec, kLnCount));
    line.SetPhi(Get<double>(&rec, kLnPhi));
    line.SetN(Get<double>(&rec, kLnN));
    line.Empty();
    *line.GetChartPointList() = std::move(points);
}

}  // namespace

// --- The transfers

int CVexaBase::ChartLineInBase(int openFlag, int op, int structureNo, int chartNo, int lineNo, CChartLine* line) {
    if (!line || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        auto rec = std::make_unique<ChartLineStruct>();
        rec->structure = structureNo;
        rec->key2 = chartNo;
        rec->key4 = lineNo;
        if (IsWrite(op)) {
            const std::string extra = FillLine(*line, *rec);
            const int how =
                WriteNewOrUpdate(q, [&](int c) { return q.QuObjChartLine(c, mask, &code1, &code2, rec.get()); });
            if (!how) return 0;
            if ((how == 2 || !extra.empty()) && !WriteBaseExtension(q, ChartLineStruct::kType, {extra})) return 0;
            return 1;
        }
        const int found = q.QuObjChartLine(op, mask, &code1, &code2, rec.get());
        if (op != Op::kGet || !found) return 1;
        std::vector<BaseExtValue> ext;
        std::vector<CChartPoint> points;
        std::string why = ReadBaseExtension(q, ChartLineStruct::kType, ext) ? LineFault(*rec, ext, points)
                                                                           : "its further points do not read";
        if (!why.empty())
            return Fail(vx::Format("%s: line %d of chart %d of structure %d: %s", m_BaseName.c_str(), lineNo, chartNo,
                                   structureNo, why.c_str()));
        TakeLine(*rec, std::move(points), *line);
        return 1;
    });
}

namespace {

// The chart's record (the base open), then its lines numbered by position with `openFlag`. 0 when
// the record could not be written; `linesOk` false when a line could not.
int WriteChart(CVexaBase& base, CqStructure& q, int openFlag, int op, int structureNo, int chartNo, CChart& chart,
               bool* linesOk) {
    int mask[10];
    Masked(2, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    ChartStruct rec{};
    rec.structure = structureNo;
    rec.key2 = chartNo;
    FillChart(chart, rec);
    if (!WriteNewOrUpdate(q, [&](int c) { return q.QuObjChart(c, mask, &code1, &code2, &rec); })) return 0;
    bool ok = true;
    int lineNo = 0;
    for (const auto& line : *chart.GetChartLineList())
        if (!base.ChartLineInBase(openFlag, op, structureNo, chartNo, ++lineNo, line.get())) ok = false;
    if (linesOk) *linesOk = ok;
    return 1;
}

}  // namespace

int CVexaBase::ChartInBase(int openFlag, int op, int structureNo, int chartNo, CChart* chart) {
    if (!chart || (!m_Handle && !openFlag)) return 0;
    if (openFlag && !OpenVexaBase()) return 0;
    if (!m_Handle) return 0;
    CqStructure& q = *m_Handle;
    // A line opened with the chart's own flag closes the base when it ends: closed already, the
    // base is not closed twice.
    const auto done = [&](int answer) {
        if (openFlag && IsBaseOpen()) CloseBase();
        return answer;
    };
    if (IsWrite(op)) return done(WriteChart(*this, q, openFlag, op, structureNo, chartNo, *chart, nullptr));
    int mask[10];
    Masked(2, mask);
    long code1 = kObjectClass, code2 = kObjectCode;
    ChartStruct rec{};
    rec.structure = structureNo;
    rec.key2 = chartNo;
    const int found = q.QuObjChart(op, mask, &code1, &code2, &rec);
    if (op != Op::kGet || !found) return done(1);
    std::string texts[3];
    std::string why = WholeRecord<ChartStruct>(q) ? ChartFault(rec, texts) : "its record does not have its length";
    if (!why.empty())
        return done(Fail(vx::Format("%s: chart %d of structure %d: %s", m_BaseName.c_str(), chartNo, structureNo,
                                    why.c_str())));
    TakeChart(rec, texts, *chart);
    return done(RetrieveChartLineList(0, structureNo, chartNo, chart->GetChartLineList()) ? 1 : 0);
}

// --- The list readers

int CVexaBase::RetrieveChartLineList(int openFlag, int structureNo, int chartNo,
                                     std::vector<std::unique_ptr<CChartLine>>* lines) {
    if (!lines || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        auto rec = std::make_unique<ChartLineStruct>();
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec->structure = structureNo;
            rec->key2 = chartNo;
            if (!q.QuObjChartLine(op, mask, &code1, &code2, rec.get())) break;
            std::vector<BaseExtValue> ext;
            std::vector<CChartPoint> points;
            std::string why = ReadBaseExtension(q, ChartLineStruct::kType, ext) ? LineFault(*rec, ext, points)
                                                                               : "its further points do not read";
            if (!why.empty())
                return Fail(vx::Format("%s: line %d of chart %d of structure %d: %s", m_BaseName.c_str(), rec->key4,
                                       chartNo, structureNo, why.c_str()));
            auto line = std::make_unique<CChartLine>();
            TakeLine(*rec, std::move(points), *line);
            lines->push_back(std::move(line));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the lines of chart %d of structure %d do not read",
                                                  m_BaseName.c_str(), chartNo, structureNo) + code);
    });
}

int CVexaBase::RetrieveChartList(int openFlag, int structureNo, ObjList<CChart>* charts) {
    if (!charts || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        ChartStruct rec{};
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!q.QuObjChart(op, mask, &code1, &code2, &rec)) break;
            std::string texts[3];
            std::string why =
                WholeRecord<ChartStruct>(q) ? ChartFault(rec, texts) : "its record does not have its length";
            if (!why.empty())
                return Fail(vx::Format("%s: chart %d of structure %d: %s", m_BaseName.c_str(), rec.key2, structureNo,
                                       why.c_str()));
            auto c = std::make_unique<CChart>();
            TakeChart(rec, texts, *c);
            if (!RetrieveChartLineList(0, structureNo, rec.key2, c->GetChartLineList())) return 0;
            charts->AddTail(std::move(c));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the charts of structure %d do not read", m_BaseName.c_str(),
                                                  structureNo) + code);
    });
}

// --- The bulk writer and deleter

int CVexaBase::WriteChartList(int openFlag, int structureNo, ObjList<CChart>* charts) {
    if (!charts || charts->IsEmpty()) return 0;
    for (CChart* c : *charts) ChartInBase(openFlag, Op::kWrite, structureNo, c->GetNo(), c);
    return 1;
}

int CVexaBase::DeleteAllCharts(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        // The lines first: a chart's records go with it whatever the database removes.
        auto line = std::make_unique<ChartLineStruct>();
        line->structure = structureNo;
        for (int found = q.QuObjChartLine(Op::kFirst, mask, &code1, &code2, line.get()); found;
             found = q.QuObjChartLine(Op::kNext, mask, &code1, &code2, line.get())) {
            q.QuObjChartLine(Op::kDelete, mask, &code1, &code2, line.get());
            line->structure = structureNo;
        }
        ChartStruct rec{};
        rec.structure = structureNo;
        for (int found = q.QuObjChart(Op::kFirst, mask, &code1, &code2, &rec); found;
             found = q.QuObjChart(Op::kNext, mask, &code1, &code2, &rec)) {
            q.QuObjChart(Op::kDelete, mask, &code1, &code2, &rec);
            rec.structure = structureNo;
        }
        return 1;
    });
}

// --- The row of the table of kinds

namespace analysis_base {

bool ChartKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::pair<long long, long long>> keys, lines;
    for (CChart* c : *s.GetChartList()) {
        const int no = c->GetNo();
        if (no == 0 || no < kMinNo || no > kMaxNo)
            return why = vx::Format("chart %d: its number is 0 or outside -2147483646 to 2147483646: a base could not "
                                    "give it back",
                                    no),
                   false;
        const double reals[] = {c->GetStationNo(), c->GetPhiMin(), c->GetPhiMax(), c->GetEpslimC(), c->GetEpslimC2(),
                                c->GetEpslimS(),   c->GetEpslimP(), c->GetMinX(),   c->GetMaxX(),    c->GetMinY(),
                                c->GetMaxY()};
        for (size_t i = 0; i < std::size(reals); ++i)
            if (!std::isfinite(reals[i]))
                return why = vx::Format("chart %d: its %s is not a finite number: a base could not give it back", no,
                                        kChartRealNames[i]),
                       false;
        for (double v : c->GetAllAxisDef())
            if (!std::isfinite(v))
                return why = vx::Format("chart %d: an axis value is not a finite number: a base could not give it back",
                                        no),
                       false;
        keys.emplace_back(s.GetNo(), no);
        long long lineNo = 0;
        for (const auto& line : *c->GetChartLineList()) {
            ++lineNo;
            bool finite = std::isfinite(line->GetPhi()) && std::isfinite(line->GetN());
            for (const CChartPoint& p : *line->GetChartPointList())
                for (double v : p.values) finite = finite && std::isfinite(v);
            if (!finite)
                return why = vx::Format("line %lld of chart %d: a value is not a finite number: a base could not give "
                                        "it back",
                                        lineNo, no),
                       false;
            if (line->GetChartPointList()->size() > static_cast<size_t>(kMaxPoints))
                return why = vx::Format("line %lld of chart %d has %zu points: a base holds at most %d a line", lineNo,
                                        no, line->GetChartPointList()->size(), kMaxPoints),
                       false;
            lines.emplace_back(no, lineNo);
        }
    }
    return CheckBaseKeys("chart", keys, why) && CheckBaseKeys("chart line", lines, why);
}

bool WriteCharts(CVexaBase& base, CStructure& s) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return base.Fail(base.GetBaseName() + ": the base is not open"), false;
    for (CChart* c : *s.GetChartList()) {
        bool lines = true;
        if (!WriteChart(base, *q, 0, Op::kWrite, s.GetNo(), c->GetNo(), *c, &lines))
            return base.Fail(base.GetBaseName() +
                             vx::Format(": chart %d of structure %d was not written", c->GetNo(), s.GetNo()) +
                             base.ErrorCodeText()),
                   false;
        if (!lines)
            return base.Fail(base.GetBaseName() + vx::Format(": a line of chart %d of structure %d was not written",
                                                             c->GetNo(), s.GetNo()) +
                             base.ErrorCodeText()),
                   false;
    }
    return true;
}

bool ReadCharts(CVexaBase& base, CStructure& fresh) {
    ObjList<CChart> read;
    if (!base.RetrieveChartList(0, fresh.GetNo(), &read)) return false;
    while (!read.IsEmpty()) fresh.AddChart(read.Remove(read.GetHeadPosition()));
    return true;
}

void AdoptCharts(CStructure& from, CStructure& to) {
    ObjList<CChart>& charts = *from.GetChartList();
    while (!charts.IsEmpty()) {
        std::unique_ptr<CChart> c = charts.Remove(charts.GetHeadPosition());
        c->SetStructure(&to);
        to.AddChart(std::move(c));
    }
}

std::vector<std::string> TextsCut(const CStructure& cs) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::string> cut = NamesCut(s);
    for (CChart* c : *s.GetChartList()) {
        const std::pair<const char*, const std::string*> texts[] = {
            {"name", c->GetName()}, {"horizontal axis text", c->GetHorzText()}, {"vertical axis text", c->GetVertText()}};
        for (const auto& [what, text] : texts) {
            const std::string kept = vx::FirstBytes(*text, kTextField - 1);
            if (kept != *text)
                cut.push_back(vx::Format("the %s of chart %d cut to \"%s\"", what, c->GetNo(), kept.c_str()));
        }
    }
    return cut;
}

}  // namespace analysis_base
