// The model file's geometry and frame blocks (see ModelBlocks.h for their nesting).
//
// Writing order, each family after the one before it:
// 1. Reference lines (WriteRefLines), none at all when the model has none: per line #2041 and its
//    line, #2042 to #2045 (segments, points, axes; each tag also when its list is empty), then
//    #2504 and #2505 (the fields #2041 leaves out) and #2506 (road profiles) when they hold any.
// 2. Key sections (WriteKeySections), per line and in station order: #2051, #2052 (parameters 0 to
//    19), #2053 (the flat point list without temporary points), then #2511 (parameters 20 to 99),
//    #2512 and #2513 (polylines and every point they hold), #2514 (the rest of each flat point),
//    #2515 and #2516 (area and line elements), each when it holds any.
//    The profile lists of the lines (WriteProfileSections) follow, per line its standard profiles
//    and then its general sections, each in the order it was made: a #2576 line (the list, then
//    the fields of #2051) and the blocks that follow a #2051 line. A section of a profile list
//    keeps its station, which may be that of another section of its line.
// 3. Nodes (WriteNodes): #2101 always, then #2507 for the nodes whose sort value is set.
// 4. Elements (WriteElements): per element #2102, #2103 (design sections, also when none), then
//    #2521 (fields #2102 leaves out, when they differ from a new element's), #2522 masses, #2523
//    axial records, #2524 wind areas, each when it holds any.
// 5. Selections (WriteSelections): per selection #2104 and #2105 (its ranges).
// 6. Members (WriteMembers): per member #2531 and #2532 (its element numbers).
//
// Reading rules:
// 1. Every number is bounded before anything is made (the ranges the commands accept for node,
//    element, reference-line, key-section and point numbers), so a hostile file cannot make an
//    object no command could make.
// 2. A child line needs its parent before it (ReadState); without one the file is refused.
// 3. A #2041 line clears the current key section: the section may belong to a line of that number
//    that the new line replaces (and deletes).
// 4. A read that made profile sections ends with FinishProfileSections: their polylines' chords and
//    their line elements' properties are computed again, as the converter computed them.
#include "persistence/document/ModelBlocks.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "geometry/AreaElem.h"
#include "geometry/Axis.h"
#include "geometry/ConcreteShapeDims.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "model/Axial.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Mass.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Selection.h"
#include "model/Structure.h"
#include "model/WindArea.h"
#include "platform/NumberRange.h"

namespace vx::doc::blocks {

namespace {

// Object numbers: a number and the next one must fit an int, and the commands take none below
// these (nodes and members from 1; elements also below 0, as the companion elements of free
// sections are; reference lines from 0).
constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
constexpr long long kMinElementNo = vx::cmd::kMinObjectNumber;
// A point number or a key section's station on line 0 (its section number) is a real whose whole
// part must fit an int.
constexpr double kMaxPointNo = static_cast<double>(vx::cmd::kMaxObjectNumber);
// A selection range walks at most this many numbers, as one command line may.
constexpr long long kMaxRangeNumbers = 1000000;

bool NoParent(std::string& problem, const char* child, const char* parent) {
    problem = std::string("this ") + child + " line has no " + parent + " line before it";
    return false;
}

bool BoundedReal(Fields& f, double& v, const char* field, double most) {
    if (!f.Real(v, field)) return false;
    if (std::fabs(v) <= most) return true;
    return f.Reject(field, vx::Format("is %.17g, outside -%.0f to %.0f", v, most, most));
}

CKeySection* CurrentSection(ReadState& r) { return r.section; }

// ---- reference lines ----------------------------------------------------------------------------

void WriteRefLine(const CRefLine& line, CDocTextWriter& w) {
    double c[5];
    line.GetColumnValues(&c[0], &c[1], &c[2], &c[3], &c[4]);
    LineOut l;
    l.I(line.GetNo()).I(line.GetType()).I(line.GetRoadModel()).I(line.GetColumn()).I(line.GetRefLineFromColumn());
    l.D3(line.GetColumnAtStationNo()).I(line.GetColumnType());
    for (double v : c) l.D3(v);
    l.D3(line.GetColumnRotation()).D3(line.GetColumnRotationCalcType());
    l.I(line.GetConnect()).I(line.GetConnectRefLineNo()).I(line.GetConnectType()).Name(line.GetName());
    w.Tag(2041);
    w.Line(l.Text());
}

}  // namespace

void WriteRefLines(const CStructure& s, CDocTextWriter& w) {
    const ObjList<CRefLine>* lines = s.GetRefLineList();
    if (!lines) return;
    for (const CRefLine* line : *lines) {
        if (!line) continue;
        WriteRefLine(*line, w);
        w.Tag(2042);
        for (const auto& g : *line->GetHorSegList()) {
            LineOut l;
            l.I(g->GetHorSegNo()).I(g->GetRefLineNo()).I(g->GetType());
            for (double v : {g->GetStartStation(), g->GetStartX(), g->GetStartY(), g->GetStartR(), g->GetEndStation(),
                             g->GetEndX(), g->GetEndY(), g->GetEndR(), g->GetKlotoideParam()})
                l.D3(v);
            w.Line(l.Text());
        }
        w.Tag(2043);
        for (const auto& g : *line->GetVerSegList()) {
            LineOut l;
            l.I(g->GetVerSegNo()).I(g->GetRefLineNo()).I(g->GetType());
            for (double v : {g->GetStartStation(), g->GetStartZ(), g->GetRadius(), g->GetEndStation(), g->GetEndZ()})
                l.D3(v);
            w.Line(l.Text());
        }
        w.Tag(2044);
        for (const auto& c : *line->GetCoordList()) {
            LineOut l;
            l.I(c->GetCoordNo()).I(c->GetRefLineNo()).I(c->GetType());
            for (double v : {c->GetStationNo(), c->GetX(), c->GetY(), c->GetZ()}) l.D3(v);
            w.Line(l.Text());
        }
        w.Tag(2045);
        for (const auto& a : *line->GetAxisList())
            w.Line(LineOut().I(a->GetNo()).D3(a->GetStationNo()).I(a->GetVerRefLineNo()).Name(a->GetName()).Text());

        // The fields #2041 leaves out, when any differs from a new line's.
        const CRefLine blank;
        char zelp[CRefLine::kZelpNameSize + 1] = {}, blankZelp[CRefLine::kZelpNameSize + 1] = {};
        char path[CRefLine::kPathSize + 1] = {}, blankPath[CRefLine::kPathSize + 1] = {};
        line->GetZelpName(zelp);
        line->GetPathToRoadGeom(path);
        blank.GetZelpName(blankZelp);
        blank.GetPathToRoadGeom(blankPath);
        if (line->GetLimitPlot() != blank.GetLimitPlot() || line->GetStationMinPlot() != blank.GetStationMinPlot() ||
            line->GetStationMaxPlot() != blank.GetStationMaxPlot() ||
            line->GetFeatureCode() != blank.GetFeatureCode() || line->GetGroupNo() != blank.GetGroupNo() ||
            line->GetLinjePaalegg() != blank.GetLinjePaalegg() || std::strcmp(zelp, blankZelp) != 0) {
            w.Tag(2504);
            w.Line(LineOut()
                       .I(line->GetLimitPlot())
                       .D3(line->GetStationMinPlot())
                       .D3(line->GetStationMaxPlot())
                       .I(line->GetFeatureCode())
                       .I(line->GetGroupNo())
                       .I(line->GetLinjePaalegg())
                       .Name(zelp)
                       .Text());
        }
        if (std::strcmp(path, blankPath) != 0) {
            w.Tag(2505);
            w.Line(LineOut().Name(path).Text());
        }
        if (!line->GetRoadProfileList()->empty()) {
            w.Tag(2506);
            for (const auto& p : *line->GetRoadProfileList()) {
                double left[CRoadProfile::kValueCount], right[CRoadProfile::kValueCount];
                p->GetProfLeft(left);
                p->GetProfRight(right);
                LineOut l;
                l.I(p->GetRefLineNo()).D3(p->GetStationNo());
                for (double v : left) l.D3(v);
                for (double v : right) l.D3(v);
                w.Line(l.Text());
            }
        }
    }
}

bool ReadRefLine(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0, roadModel = 0, column = 0, fromColumn = 0, columnType = 0, connect = 0, connectNo = 0,
        connectType = 0;
    double at = 0, c[5] = {}, rotation = 0, rotationType = 0;
    f.Int(no, "number", 0, kMaxNo);
    f.Int(type, "type");
    f.Int(roadModel, "road model");
    f.Int(column, "column flag");
    f.Int(fromColumn, "line of the column", 0, kMaxNo);
    f.Real(at, "column station");
    f.Int(columnType, "column type");
    static const char* const kColumn[5] = {"column location", "column offset", "column angle", "column top",
                                           "column bottom"};
    for (int i = 0; i < 5; ++i) f.Real(c[i], kColumn[i]);
    f.Real(rotation, "column rotation");
    f.Real(rotationType, "column rotation type");
    f.Int(connect, "connect flag");
    f.Int(connectNo, "connected line", 0, kMaxNo);
    f.Int(connectType, "connection type");
    if (!f.Ok()) return false;
    // One object of a number: a second would replace the first without a word.
    if (s.GetRefLinePtr(no)) return f.RejectLine(vx::Format("reference line %d stands on an earlier line too", no));
    auto line = std::make_unique<CRefLine>(no, f.Name(kNameChars), type);
    line->SetRoadModel(roadModel);
    line->SetColumn(column);
    line->SetRefLineFromColumn(fromColumn);
    line->SetColumnAtStationNo(at);
    line->SetColumnType(columnType);
    line->SetColumnValues(c[0], c[1], c[2], c[3], c[4]);
    line->SetColumnRotation(rotation);
    line->SetColumnRotationCalcType(rotationType);
    line->SetConnect(connect);
    line->SetConnectRefLineNo(connectNo);
    line->SetConnectType(connectType);
    // A line of this number that the new one replaces takes its key sections with it.
    r.section = nullptr;
    r.design.ClearSectionItems();
    r.risingLine = nullptr;
    r.risingLast = nullptr;
    s.AddRefLine(std::move(line), 1);
    r.line = s.GetRefLinePtr(no);
    return true;
}

bool ReadHorSegment(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, lineNo = 0, type = 0;
    double v[9] = {};
    static const char* const kFields[9] = {"start station", "start X", "start Y",    "start radius",      "end station",
                                           "end X",         "end Y",   "end radius", "clothoid parameter"};
    f.Int(no, "segment number");
    f.Int(lineNo, "reference line");
    f.Int(type, "type");
    for (int i = 0; i < 9; ++i) f.Real(v[i], kFields[i]);
    if (!f.Ok()) return false;
    if (!r.line) return NoParent(problem, "horizontal segment", "reference-line (#2041)");
    // A second segment of one number would replace the first without a word.
    if (r.line->GetHorSegmPtr(no))
        return f.RejectLine(vx::Format("horizontal segment %d of reference line %d stands on an earlier line too", no,
                                       r.line->GetNo()));
    auto g = std::make_unique<CHorSegment>(no, r.line, type, v[0], v[1], v[2], v[4], v[5], v[6], v[3], v[7], v[8]);
    g->SetRefLineNo(lineNo);
    g->CalculateAndValidate();  // a segment that does not validate is kept as given
    r.line->AddHorSegment(std::move(g));
    r.line->RecalcChainedHorSegments();
    return true;
}

bool ReadVerSegment(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, lineNo = 0, type = 0;
    double startS = 0, startZ = 0, radius = 0, endS = 0, endZ = 0;
    f.Int(no, "segment number");
    f.Int(lineNo, "reference line");
    f.Int(type, "type");
    f.Real(startS, "start station");
    f.Real(startZ, "start Z");
    f.Real(radius, "radius");
    f.Real(endS, "end station");
    f.Real(endZ, "end Z");
    if (!f.Ok()) return false;
    if (!r.line) return NoParent(problem, "vertical segment", "reference-line (#2041)");
    // The rules RFLVERT keeps: a segment's number once per line, a radius with its millimetres,
    // heights that are finite numbers.
    if (r.line->GetVerSegmPtr(no))
        return f.RejectLine(
            vx::Format("vertical segment %d of reference line %d stands on an earlier line too", no, r.line->GetNo()));
    if (const char* fault = CVerSegment::RadiusFault(type, radius)) return f.Reject("radius", fault);
    auto g = std::make_unique<CVerSegment>(no, r.line, type, startS, startZ, endS, endZ, radius);
    g->SetRefLineNo(lineNo);
    g->CalculateAndValidate();
    if (!r.line->VerticalGeometryFiniteWith(*g))
        return f.RejectLine("with this vertical segment the heights of the line are not all finite numbers");
    r.line->AddVerSegment(std::move(g));
    return true;
}

bool ReadCoord(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, lineNo = 0, type = 0;
    double station = 0, x = 0, y = 0, z = 0;
    f.Int(no, "point number");
    f.Int(lineNo, "reference line");
    f.Int(type, "type");
    f.Real(station, "station");
    f.Real(x, "X");
    f.Real(y, "Y");
    f.Real(z, "Z");
    if (!f.Ok()) return false;
    if (!r.line) return NoParent(problem, "coordinate point", "reference-line (#2041)");
    // A second point of one number would replace the first without a word.
    if (r.line->GetCoordPtr(no))
        return f.RejectLine(
            vx::Format("coordinate point %d of reference line %d stands on an earlier line too", no, r.line->GetNo()));
    // The point takes the number of the line it is added to.
    r.line->AddCoord(std::make_unique<CCoord>(no, r.line, type, x, y, z, station));
    return true;
}

bool ReadAxis(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, vertical = 0;
    double station = 0;
    f.Int(no, "axis number");
    f.Real(station, "station");
    f.Int(vertical, "vertical reference line", 0, kMaxNo);
    if (!f.Ok()) return false;
    if (!r.line) return NoParent(problem, "axis", "reference-line (#2041)");
    if (r.line->GetAxisPtr(no))
        return f.RejectLine(
            vx::Format("axis %d of reference line %d stands on an earlier line too", no, r.line->GetNo()));
    auto axis = std::make_unique<CAxis>(no, f.Name(kNameChars), station);
    axis->SetVerRefLineNo(vertical);
    r.line->AddAxis(std::move(axis));
    return true;
}

bool ReadRefLineMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int limit = 0, feature = 0, group = 0, paalegg = 0;
    double minPlot = 0, maxPlot = 0;
    f.Int(limit, "plot limit flag");
    f.Real(minPlot, "first plotted station");
    f.Real(maxPlot, "last plotted station");
    f.Int(feature, "feature code");
    f.Int(group, "group number");
    f.Int(paalegg, "line load flag");
    if (!f.Ok()) return false;
    if (!r.line) return NoParent(problem, "reference-line field", "reference-line (#2041)");
    r.line->SetLimitPlot(limit);
    r.line->SetStationMinPlot(minPlot);
    r.line->SetStationMaxPlot(maxPlot);
    r.line->SetFeatureCode(feature);
    r.line->SetGroupNo(group);
    r.line->SetLinjePaalegg(paalegg);
    char zelp[CRefLine::kZelpNameSize] = {};
    const std::string name = f.Name();
    std::strncpy(zelp, name.c_str(), sizeof zelp - 1);
    r.line->SetZelpName(zelp);
    return true;
}

bool ReadRefLinePath(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    if (!r.line) return NoParent(problem, "road-geometry path", "reference-line (#2041)");
    char path[CRefLine::kPathSize] = {};
    const std::string name = f.Name();
    std::strncpy(path, name.c_str(), sizeof path - 1);
    r.line->SetPathToRoadGeom(path);
    return true;
}

bool ReadRoadProfile(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int lineNo = 0;
    double station = 0, left[CRoadProfile::kValueCount] = {}, right[CRoadProfile::kValueCount] = {};
    f.Int(lineNo, "reference line", 0, kMaxNo);
    f.Real(station, "station");
    for (double& v : left) f.Real(v, "left value");
    for (double& v : right) f.Real(v, "right value");
    if (!f.Ok()) return false;
    if (!r.line) return NoParent(problem, "road profile", "reference-line (#2041)");
    auto p = std::make_unique<CRoadProfile>(lineNo, station);
    p->SetProfLeft(left);
    p->SetProfRight(right);
    r.line->AddRoadProfile(std::move(p));
    return true;
}

// ---- key sections ---------------------------------------------------------------------------------

namespace {

// The fields of a section point that #2053 leaves out: its kind, offsets and slopes, and the laws
// that move it along the line.
void PutPointRest(LineOut& l, const CSectPoint& p) {
    l.I(p.GetType()).I(p.GetRadiusFlag()).D3(p.GetBaseDeltaX()).D3(p.GetBaseDeltaY()).I(p.GetDeltaXId());
    l.I(p.GetDeltaYId()).D3(p.GetSlopeX()).D3(p.GetSlopeY());
    for (int i = 0; i < 2; ++i) l.I(p.GetParaType(i)).D3(p.GetAfactor(i)).D3(p.GetBfactor(i)).D3(p.GetCfactor(i));
}

bool ReadPointRest(Fields& f, CSectPoint& p) {
    int type = 0, radius = 0, xId = 0, yId = 0, law[2] = {};
    double dx = 0, dy = 0, sx = 0, sy = 0, a[2] = {}, b[2] = {}, c[2] = {};
    f.Int(type, "point type", SHRT_MIN, SHRT_MAX);
    f.Int(radius, "radius flag", 0, 1);
    f.Real(dx, "delta X");
    f.Real(dy, "delta Y");
    f.Int(xId, "delta X point");
    f.Int(yId, "delta Y point");
    f.Real(sx, "slope X");
    f.Real(sy, "slope Y");
    for (int i = 0; i < 2; ++i) {
        f.Int(law[i], "law");
        f.Real(a[i], "law factor A");
        f.Real(b[i], "law factor B");
        f.Real(c[i], "law factor C");
    }
    if (!f.Ok()) return false;
    p.SetType(static_cast<short>(type));
    p.SetRadiusFlag(radius);
    p.SetDeltaX(dx);
    p.SetDeltaY(dy);
    p.SetDeltaXId(xId);
    p.SetDeltaYId(yId);
    p.SetSlopeX(sx);
    p.SetSlopeY(sy);
    for (int i = 0; i < 2; ++i) {
        p.SetParaType(i, law[i]);
        p.SetAfactor(a[i], i);
        p.SetBfactor(b[i], i);
        p.SetCfactor(c[i], i);
    }
    return true;
}

template <class E> void PutElemPoints(LineOut& l, const E& e) {
    l.I(e.GetPointCount());
    for (int i = 0; i < e.GetPointCount(); ++i) {
        int pl = 0;
        double no = 0;
        e.GetPoint(i, pl, no);
        l.I(pl).D3(no);
    }
}

template <class E> bool ReadElemPoints(Fields& f, E& e) {
    int count = 0;
    if (!f.Int(count, "point count", 0, E::kMaxPoints)) return false;
    for (int i = 0; i < count; ++i) {
        int pl = 0;
        double no = 0;
        f.Int(pl, "polyline");
        BoundedReal(f, no, "point number", kMaxPointNo);
        if (!f.Ok()) return false;
        e.SetPoint(i, pl, no);
    }
    e.SetPointCount(count);
    return true;
}

// #2511 (the parameters beyond the first twenty, when any is not 0), #2512 and #2513 (the
// polylines with their points) and #2514 (the rest of the section's own points).
void WriteKeySectionShapes(const CKeySection& ks, LineOut& l, CDocTextWriter& w) {
    const double* params = ks.GetParams();
    bool more = false;
    for (int i = 20; i < CKeySection::kParamCount; ++i) more = more || params[i] != 0.0;
    if (more) {
        l.Clear();
        for (int i = 20; i < CKeySection::kParamCount; ++i) l.D3(params[i]);
        w.Tag(2511);
        w.Line(l.Text());
    }
    if (!ks.GetPolyLineList()->empty()) {
        w.Tag(2512);
        for (const auto& pl : *ks.GetPolyLineList())
            w.Line(l.Clear().I(pl->GetNo()).I(pl->GetType()).I(pl->GetClosed()).Name(pl->GetName()).Text());
        w.Tag(2513);
        for (const auto& pl : *ks.GetPolyLineList())
            for (const auto& p : *pl->GetSectPointList()) {
                if (p->GetTemporaryFlag() != 0) continue;
                l.Clear().I(pl->GetNo()).D3(p->GetNo()).I(p->GetPointId()).D3(p->GetX()).D3(p->GetY()).D3(p->GetBulge());
                l.D3(p->GetR()).I(p->GetInside()).I(p->GetFaceConnection());
                PutPointRest(l, *p);
                w.Line(l.Name(p->GetPointName()).Text());
            }
    }
    bool flat = false;
    for (const auto& p : *ks.GetSectPointList()) flat = flat || p->GetTemporaryFlag() == 0;
    if (flat) {
        w.Tag(2514);
        for (const auto& p : *ks.GetSectPointList()) {
            if (p->GetTemporaryFlag() != 0) continue;
            PutPointRest(l.Clear(), *p);
            w.Line(l.Text());
        }
    }
}

// #2515 and #2516: the area and the line elements.
void WriteKeySectionElements(const CKeySection& ks, LineOut& l, CDocTextWriter& w) {
    if (!ks.GetAreaElemList()->empty()) {
        w.Tag(2515);
        for (const auto& e : *ks.GetAreaElemList()) {
            l.Clear().I(e->GetNo()).I(e->GetPhase()).I(e->GetShape()).I(e->GetType()).I(e->GetMatType()).I(e->GetMatNo());
            l.I(e->GetDesNo())
                .I(e->GetEffAge())
                .I(e->GetTemporary())
                .D3(e->GetSlope())
                .I(e->GetColor())
                .I(e->GetLayer());
            PutElemPoints(l, *e);
            w.Line(l.Text());
        }
    }
    if (!ks.GetLineElemList()->empty()) {
        w.Tag(2516);
        for (const auto& e : *ks.GetLineElemList()) {
            l.Clear().I(e->GetNo()).I(e->GetPhase()).I(e->GetShape()).I(e->GetType()).I(e->GetMatType()).I(e->GetMatNo());
            l.I(e->GetDesNo()).I(e->GetEffAge()).D3(e->GetSlope()).D3(e->GetThick1()).D3(e->GetThick2());
            l.D3(e->GetThick3()).I(e->GetIsClosed()).I(e->GetColor()).I(e->GetLayer());
            PutElemPoints(l, *e);
            w.Line(l.Text());
        }
    }
}

// The fields of a key section's own line (#2051, and #2576 after its list), from its reference
// line to its name.
void PutKeySectionHead(const CKeySection& ks, int lineNo, LineOut& l) {
    l.I(lineNo).D3(ks.GetStationNo()).I(ks.GetType()).I(ks.GetMatType()).I(ks.GetMatParNo()).I(ks.GetDesParNo());
    l.I(ks.GetSectDesParNo()).D3(ks.GetYoungsModulus()).D3(ks.GetPoisson()).D3(ks.GetDeltaX()).D3(ks.GetDeltaY());
    l.I(ks.GetConnectType()).I(ks.GetConnectSectPointNo()).D3(ks.GetEffectivThicness()).I(ks.GetLastKeySection());
    l.Name(ks.GetName());
}

// What follows a key section's own line, in file order: #2052 and #2053 (its parameters, its
// points), its design objects (WriteKeySectionDesign), its shapes (WriteKeySectionShapes) and its
// elements (WriteKeySectionElements).
void WriteKeySectionParts(const CKeySection& ks, LineOut& l, CDocTextWriter& w) {
    const double* params = ks.GetParams();
    l.Clear();
    for (int i = 0; i < 20; ++i) l.D3(params[i]);
    w.Tag(2052);
    w.Line(l.Text());
    w.Tag(2053);
    for (const auto& p : *ks.GetSectPointList()) {
        if (p->GetTemporaryFlag() != 0) continue;
        l.Clear()
            .D3(p->GetNo())
            .I(p->GetPLine())
            .I(p->GetPointId())
            .D3(p->GetX())
            .D3(p->GetY())
            .D3(p->GetBulge())
            .D3(p->GetR());
        w.Line(l.I(p->GetInside()).I(p->GetFaceConnection()).Name(p->GetPointName()).Text());
    }
    WriteKeySectionDesign(ks, w);

    WriteKeySectionShapes(ks, l, w);
    WriteKeySectionElements(ks, l, w);
}

// The list of a reference line that a #2576 line names: 1 the standard profiles, 2 the general
// (panel) sections.
enum ProfileList : int { kStandardProfiles = 1, kGeneralProfiles = 2 };

CKeySectionList* ProfileListOf(CRefLine& line, int list) {
    return list == kStandardProfiles ? line.GetProfileStdList() : line.GetProfileGenList();
}

// The fields of a key section's own line into a new section of `s`, and the station as the line
// gives it (the section rounds its own to 3 decimals); null when one is not read.
std::unique_ptr<CKeySection> ReadKeySectionHead(CStructure& s, Fields& f, double& station) {
    int lineNo = 0, type = 0, matType = 0, matNo = 0, desNo = 0, sectDesNo = 0, connectType = 0, connectPoint = 0,
        last = 0;
    double e = 0, nu = 0, dx = 0, dy = 0, thickness = 0;
    station = 0;
    f.Int(lineNo, "reference line", 0, kMaxNo);
    BoundedReal(f, station, "station", kMaxPointNo);
    f.Int(type, "type");
    f.Int(matType, "material type");
    f.Int(matNo, "material set");
    f.Int(desNo, "design set");
    f.Int(sectDesNo, "section design set");
    f.Real(e, "Young's modulus");
    f.Real(nu, "Poisson's ratio");
    f.Real(dx, "offset X");
    f.Real(dy, "offset Y");
    f.Int(connectType, "connection type");
    f.Int(connectPoint, "connecting point");
    f.Real(thickness, "effective thickness");
    f.Int(last, "last key section flag");
    if (!f.Ok()) return nullptr;
    auto ks = std::make_unique<CKeySection>(&s);
    ks->SetRefLineNo(lineNo);
    ks->SetStationNo(station);
    ks->SetType(type);
    ks->SetMatType(matType);
    ks->SetMatParNo(matNo);
    ks->SetDesParNo(desNo);
    ks->SetSectDesParNo(sectDesNo);
    ks->SetYoungsModulus(e);
    ks->SetPoisson(nu);
    ks->SetDeltaX(dx);
    ks->SetDeltaY(dy);
    ks->SetConnectType(connectType);
    ks->SetConnectSectPointNo(connectPoint);
    ks->SetEffectivThicness(thickness);
    ks->SetLastKeySection(last);
    ks->SetName(f.Name());
    return ks;
}

}  // namespace

void WriteKeySections(const CStructure& s, CDocTextWriter& w) {
    const ObjList<CRefLine>* lines = s.GetRefLineList();
    if (!lines) return;
    // One line's memory for every line of the sections.
    LineOut l;
    for (const CRefLine* line : *lines)
        if (line)
            for (const auto& ks : *line->GetKeySectionList())
                if (ks) {
                    w.Tag(2051);
                    PutKeySectionHead(*ks, line->GetNo(), l.Clear());
                    w.Line(l.Text());
                    WriteKeySectionParts(*ks, l, w);
                }
}

void WriteProfileSections(const CStructure& s, CDocTextWriter& w) {
    const ObjList<CRefLine>* lines = s.GetRefLineList();
    if (!lines) return;
    LineOut l;
    for (const CRefLine* line : *lines)
        if (line)
            for (const int list : {kStandardProfiles, kGeneralProfiles})
                for (const auto& ks : *ProfileListOf(const_cast<CRefLine&>(*line), list))
                    if (ks) {
                        w.Tag(2576);
                        PutKeySectionHead(*ks, line->GetNo(), l.Clear().I(list));
                        w.Line(l.Text());
                        WriteKeySectionParts(*ks, l, w);
                    }
}

bool ReadProfileSection(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int list = 0;
    f.Int(list, "profile list", kStandardProfiles, kGeneralProfiles);
    double station = 0;
    std::unique_ptr<CKeySection> ks = f.Ok() ? ReadKeySectionHead(s, f, station) : nullptr;
    if (!ks) return false;
    r.line = s.GetRefLinePtr(ks->GetRefLineNo());
    if (!r.line)
        return f.RejectLine(vx::Format("%s %s: no reference line %d stands before it",
                                       list == kStandardProfiles ? "standard profile" : "general section",
                                       ks->GetName().c_str(), ks->GetRefLineNo()));
    // A profile list keeps its sections in the order they were made, several at one station.
    r.flatPoints = 0;
    r.section = ks.get();
    ProfileListOf(*r.line, list)->push_back(std::move(ks));
    return true;
}

void FinishProfileSections(CStructure& s) {
    for (CRefLine* line : *s.GetRefLineList())
        for (const int list : {kStandardProfiles, kGeneralProfiles})
            for (const auto& ks : *ProfileListOf(*line, list)) {
                for (const auto& pl : *ks->GetPolyLineList()) pl->MakeConvSectPointList();
                for (const auto& e : *ks->GetLineElemList()) e->Update();
            }
}

bool ReadKeySection(CStructure& s, Fields& f, ReadState& r, std::string&) {
    double station = 0;
    std::unique_ptr<CKeySection> ks = ReadKeySectionHead(s, f, station);
    if (!ks) return false;
    const int lineNo = ks->GetRefLineNo();
    r.line = s.GetRefLinePtr(lineNo);
    // A section belongs to a line that stands before it: one without would be lost, with what
    // follows it.
    if (!r.line)
        return f.RejectLine(
            vx::Format("key section at station %.3f: no reference line %d stands before it", station, lineNo));
    CKeySectionList* list = r.line->GetKeySectionList();
    // Beyond every section of a line this read filled in rising order (the stored one and the one
    // the line orders by): no section stands at this station, and the line's ordered insertion
    // would append it.
    const bool rising =
        list && (list->empty() ||
                 (r.risingLine == r.line && list->size() == r.risingCount && list->back().get() == r.risingLast &&
                  r.risingLast->GetStationNo() < station && r.risingLast->GetStationNo() < ks->GetStationNo()));
    // The writer writes one section per station of a line: a second would replace the first.
    if (!rising)
        for (const auto& other : *list)
            if (other->GetStationNo() == ks->GetStationNo())
                return f.RejectLine(vx::Format("a key section of reference line %d at station %.3f stands on an "
                                               "earlier line too",
                                               lineNo, ks->GetStationNo()));
    // The design objects read last die with a section that is replaced.
    bool replaces = false;
    if (!rising)
        for (const auto& other : *list) replaces = replaces || other->GetStationNo() == station;
    if (replaces) r.design.ClearSectionItems();
    r.flatPoints = 0;
    r.section = ks.get();
    if (rising) {
        list->push_back(std::move(ks));
        r.risingLine = r.line;
        r.risingLast = r.section;
        r.risingCount = list->size();
    } else {
        r.line->AddKeySection(std::move(ks));
    }
    return true;
}

bool ReadKeySectionParams(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double p[CKeySection::kParamCount] = {};
    for (int i = 0; i < 20; ++i) f.Real(p[i], "parameter");
    if (!f.Ok()) return false;
    CKeySection* ks = CurrentSection(r);
    if (!ks) return NoParent(problem, "key-section parameter", "key-section (#2051)");
    // A concrete shape's dimensions as DIM takes them; all 0 is a shape never dimensioned.
    const vx::ConcreteShapeDims* row = vx::FindConcreteShapeDims(ks->GetType());
    if (row && row->dimOnly) {
        double mm[vx::kMaxShapeDims] = {};
        bool given = false;
        for (int i = 0; i < row->given; ++i) {
            given = given || p[i] != 0.0;
            mm[i] = p[i] / row->perMm;
        }
        const int i = given ? vx::ShapeDimensionFault(*row, mm) : -1;
        if (i >= 0)
            return f.RejectLine(vx::Format("key section of type %d: dimension d%d = %g mm is not a length %s 0 and at "
                                           "most %.0f mm, as DIM takes it",
                                           ks->GetType(), i + 1, mm[i], i < row->outer ? "above" : "of",
                                           vx::kMaxShapeDimensionMm));
    }
    ks->SetParam(p);
    return true;
}

bool ReadKeySectionMoreParams(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double p[CKeySection::kParamCount] = {};
    for (int i = 20; i < CKeySection::kParamCount; ++i) f.Real(p[i], "parameter");
    if (!f.Ok()) return false;
    CKeySection* ks = CurrentSection(r);
    if (!ks) return NoParent(problem, "key-section parameter", "key-section (#2051)");
    for (int i = 20; i < CKeySection::kParamCount; ++i) ks->SetSpecParam(i, p[i]);
    return true;
}

namespace {

// The fields #2053 and #2513 share, from the point number to the face connection.
bool ReadPointHead(Fields& f, double& no, int& pl, int& id, double& x, double& y, double& bulge, double& radius,
                   int& inside, int& face) {
    BoundedReal(f, no, "point number", kMaxPointNo);
    f.Int(pl, "polyline", -kMaxNo, kMaxNo);
    f.Int(id, "point id");
    f.Real(x, "X");
    f.Real(y, "Y");
    f.Real(bulge, "bulge");
    f.Real(radius, "radius");
    f.Int(inside, "inside flag");
    f.Int(face, "face connection");
    return f.Ok();
}

std::unique_ptr<CSectPoint> MakePoint(double no, int pl, int id, double x, double y, double bulge, double radius,
                                      int inside, int face) {
    auto p = std::make_unique<CSectPoint>(no, pl, x, y);
    p->SetPointId(id);
    p->SetBulge(bulge);
    p->SetR(radius);
    p->SetRadiusFlag(std::fabs(bulge) > 0.00001 || std::fabs(radius) > 0.00001 ? 1 : 0);
    p->SetInside(inside);
    p->SetFaceConnection(face);
    return p;
}

}  // namespace

bool ReadSectPoint(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double no = 0, x = 0, y = 0, bulge = 0, radius = 0;
    int pl = 0, id = 0, inside = 0, face = 0;
    if (!ReadPointHead(f, no, pl, id, x, y, bulge, radius, inside, face)) return false;
    CKeySection* ks = CurrentSection(r);
    if (!ks) return NoParent(problem, "section point", "key-section (#2051)");
    auto p = MakePoint(no, pl, id, x, y, bulge, radius, inside, face);
    p->SetPointName(f.Name());
    // The lines are the flat list as it stood, one entry each: a radius point shares its number
    // with others, and which points are radius points only the #2514 lines after them say, so no
    // entry may replace an earlier one here.
    auto flat = std::make_unique<CSectPoint>(*p);
    ks->AddSectPoint(std::move(p), 0);
    ks->GetSectPointList()->push_back(std::move(flat));
    return true;
}

bool ReadPolyLine(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, type = 0, closed = 0;
    f.Int(no, "polyline", -kMaxNo, kMaxNo);
    f.Int(type, "type");
    f.Int(closed, "closed flag", 0, 1);
    if (!f.Ok()) return false;
    CKeySection* ks = CurrentSection(r);
    if (!ks) return NoParent(problem, "polyline", "key-section (#2051)");
    CPolyLine* pl = ks->GetPolyLinePtr(no);
    if (!pl) pl = ks->AddPolyLine(std::make_unique<CPolyLine>(no, type, closed));
    // The points come back whole, in their order, from the #2513 lines that follow.
    pl->Empty();
    pl->SetType(type);
    pl->SetClosed(closed);
    pl->SetName(f.Name());
    return true;
}

bool ReadPolyLinePoint(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double no = 0, x = 0, y = 0, bulge = 0, radius = 0;
    int pl = 0, id = 0, inside = 0, face = 0;
    f.Int(pl, "polyline", -kMaxNo, kMaxNo);
    if (!f.Ok()) return false;
    BoundedReal(f, no, "point number", kMaxPointNo);
    f.Int(id, "point id");
    f.Real(x, "X");
    f.Real(y, "Y");
    f.Real(bulge, "bulge");
    f.Real(radius, "radius");
    f.Int(inside, "inside flag");
    f.Int(face, "face connection");
    if (!f.Ok()) return false;
    auto p = MakePoint(no, pl, id, x, y, bulge, radius, inside, face);
    if (!ReadPointRest(f, *p)) return false;
    CKeySection* ks = CurrentSection(r);
    if (!ks) return NoParent(problem, "polyline point", "key-section (#2051)");
    CPolyLine* line = ks->GetPolyLinePtr(pl);
    if (!line) {
        problem = vx::Format("no polyline %d of this key section stands before this line", pl);
        return false;
    }
    p->SetPointName(f.Name());
    line->AddTail(std::move(p));
    return true;
}

bool ReadSectPointMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    CSectPoint scratch;
    if (!ReadPointRest(f, scratch)) return false;
    CKeySection* ks = CurrentSection(r);
    if (!ks) return NoParent(problem, "section-point field", "key-section (#2051)");
    // One line per point of the flat list, in its order.
    auto& flat = *ks->GetSectPointList();
    if (r.flatPoints >= flat.size()) {
        problem = vx::Format("the key section holds %zu point(s) in its list, fewer than these lines", flat.size());
        return false;
    }
    CSectPoint& p = *flat[r.flatPoints++];
    CSectPoint whole = scratch;
    whole.SetNo(p.GetNo());
    whole.SetPLine(p.GetPLine());
    whole.SetPointId(p.GetPointId());
    whole.SetX(p.GetX());
    whole.SetY(p.GetY());
    whole.SetBulge(p.GetBulge());
    whole.SetR(p.GetR());
    whole.SetRadiusFlag(scratch.GetRadiusFlag());
    whole.SetInside(p.GetInside());
    whole.SetFaceConnection(p.GetFaceConnection());
    whole.SetPointName(p.GetPointName());
    p = whole;
    return true;
}

bool ReadAreaElem(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, phase = 0, shape = 0, type = 0, matType = 0, matNo = 0, desNo = 0, age = 0, temporary = 0, color = 0,
        layer = 0;
    double slope = 0;
    f.Int(no, "number");
    f.Int(phase, "phase");
    f.Int(shape, "shape");
    f.Int(type, "type");
    f.Int(matType, "material type");
    f.Int(matNo, "material set");
    f.Int(desNo, "design set");
    f.Int(age, "effective age");
    f.Int(temporary, "temporary flag");
    f.Real(slope, "slope");
    f.Int(color, "colour");
    f.Int(layer, "layer");
    if (!f.Ok()) return false;
    CKeySection* ks = CurrentSection(r);
    auto e = std::make_unique<CAreaElem>(ks);
    if (!ReadElemPoints(f, *e)) return false;
    if (!ks) return NoParent(problem, "area element", "key-section (#2051)");
    e->SetNo(no);
    e->SetPhase(phase);
    e->SetShape(shape);
    e->SetType(type);
    e->SetMatType(matType);
    e->SetMatNo(matNo);
    e->SetDesNo(desNo);
    e->SetEffAge(age);
    e->SetTemporary(temporary);
    e->SetSlope(slope);
    e->SetColor(color);
    e->SetLayer(layer);
    ks->AddAreaElem(std::move(e));
    return true;
}

bool ReadLineElem(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, phase = 0, shape = 0, type = 0, matType = 0, matNo = 0, desNo = 0, age = 0, closed = 0, color = 0,
        layer = 0;
    double slope = 0, t[3] = {};
    f.Int(no, "number");
    f.Int(phase, "phase");
    f.Int(shape, "shape");
    f.Int(type, "type");
    f.Int(matType, "material type");
    f.Int(matNo, "material set");
    f.Int(desNo, "design set");
    f.Int(age, "effective age");
    f.Real(slope, "slope");
    for (double& v : t) f.Real(v, "thickness");
    f.Int(closed, "closed flag");
    f.Int(color, "colour");
    f.Int(layer, "layer");
    if (!f.Ok()) return false;
    CKeySection* ks = CurrentSection(r);
    auto e = std::make_unique<CLineElem>(ks);
    if (!ReadElemPoints(f, *e)) return false;
    if (!ks) return NoParent(problem, "line element", "key-section (#2051)");
    e->SetNo(no);
    e->SetPhase(phase);
    e->SetShape(shape);
    e->SetType(type);
    e->SetMatType(matType);
    e->SetMatNo(matNo);
    e->SetDesNo(desNo);
    e->SetEffAge(age);
    e->SetSlope(slope);
    e->SetThick1(t[0]);
    e->SetThick2(t[1]);
    e->SetThick3(t[2]);
    e->SetIsClosed(closed);
    e->SetColor(color);
    e->SetLayer(layer);
    ks->AddLineElem(std::move(e));
    return true;
}

// ---- nodes ------------------------------------------------------------------------------------------

void WriteNodes(const CStructure& s, CDocTextWriter& w) {
    w.Tag(2101);
    const ObjList<CNode>* nodes = s.GetNodeList();
    if (!nodes) return;
    bool sorted = false;
    for (const CNode* n : *nodes) {
        if (!n) continue;
        LineOut l;
        l.I(n->GetNo()).I(n->GetState()).D3(n->GetX()).D3(n->GetY()).D3(n->GetZ()).I(n->GetVisible());
        for (int i = 0; i < 6; ++i) l.I(n->GetFix(i));
        l.I(n->GetRefLineNo()).D3(n->GetStationNo()).D3(n->GetDeltaM()).D3(n->GetDeltaN()).I(n->GetRefLineConnect());
        w.Line(l.Text());
        sorted = sorted || n->GetSortDisplace() != 0.0;
    }
    if (!sorted) return;
    w.Tag(2507);
    for (const CNode* n : *nodes)
        if (n && n->GetSortDisplace() != 0.0) w.Line(LineOut().I(n->GetNo()).D3(n->GetSortDisplace()).Text());
}

bool ReadNode(CStructure& s, Fields& f, ReadState&, std::string&) {
    int no = 0, state = 0, visible = 0, fix[6] = {}, lineNo = 0, connect = 0;
    double x = 0, y = 0, z = 0, station = 0, dm = 0, dn = 0;
    f.Int(no, "node number", 1, kMaxNo);
    f.Int(state, "state");
    f.Real(x, "X");
    f.Real(y, "Y");
    f.Real(z, "Z");
    f.Int(visible, "visible flag");
    for (int& v : fix) f.Int(v, "fixity");
    f.Int(lineNo, "reference line", 0, kMaxNo);
    f.Real(station, "station");
    f.Real(dm, "offset M");
    f.Real(dn, "offset N");
    f.Int(connect, "tie flag");
    if (!f.Ok()) return false;
    // A second line of a number would replace the first one silently: the file is damaged.
    if (s.GetNodePtr(no)) return f.RejectLine(vx::Format("node %d stands on an earlier line too", no));
    auto n = std::make_unique<CNode>(no, x, y, z);
    n->SetState(state);
    n->SetVisible(visible);
    for (int i = 0; i < 6; ++i) n->SetFix(i, fix[i]);
    n->SetRefLineNo(lineNo);
    n->SetStationNo(station);
    n->SetDeltaM(dm);
    n->SetDeltaN(dn);
    n->SetRefLineConnect(connect);
    s.AddNode(std::move(n));
    return true;
}

bool ReadNodeMore(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    double value = 0;
    f.Int(no, "node number", 1, kMaxNo);
    f.Real(value, "sort value");
    if (!f.Ok()) return false;
    CNode* n = s.GetNodePtr(no);
    if (!n) {
        problem = vx::Format("no node %d stands before this line", no);
        return false;
    }
    if (!r.completed.insert(n).second)
        return f.RejectLine(vx::Format("the sort value of node %d stands on an earlier line too", no));
    n->SetSortDisplace(value);
    return true;
}

// ---- elements -----------------------------------------------------------------------------------

void WriteElements(const CStructure& s, CDocTextWriter& w) {
    ObjList<CElement>* elements = const_cast<CStructure&>(s).GetElementList();
    if (!elements) return;
    const CElement blank(0);
    for (CElement* e : *elements) {
        if (!e) continue;
        double buckling[2][3];
        e->GetBucklingData(buckling);
        LineOut l;
        l.I(e->GetNo()).I(e->GetType()).I(e->GetLocAxisCode()).D3(e->GetAlpha()).I(e->GetNDirCode());
        l.I(e->GetNodeNo1()).I(e->GetNodeNo2()).I(e->GetNodeNo3()).I(e->GetSectionNo()).I(e->GetSectionNo());
        l.D3(e->GetJoint1()).D3(e->GetJoint2()).D3(e->GetBirth());
        for (const auto& row : buckling)
            for (double v : row) l.D3(v);
        w.Tag(2102);
        w.Line(l.Text());
        w.Tag(2103);
        for (const auto& ds : *e->GetSectionListPtr()) w.Line(vx::doc::Real("%.6lf", ds->GetXoverL()));
        if (e->GetVisible() != blank.GetVisible() || e->GetBL() != blank.GetBL()) {
            w.Tag(2521);
            w.Line(LineOut().I(e->GetVisible()).D3(e->GetBL()).Text());
        }
        if (!e->GetMassList()->empty()) {
            w.Tag(2522);
            for (const auto& m : *e->GetMassList()) {
                double v1 = 0, v2 = 0;
                m->GetMassValues(&v1, &v2);
                w.Line(LineOut().I(m->GetType()).I(m->GetDirection()).D3(v1).D3(v2).Text());
            }
        }
        if (!e->GetAxialList()->empty()) {
            w.Tag(2523);
            for (const auto& a : *e->GetAxialList())
                w.Line(LineOut()
                           .I(a->GetType())
                           .I(a->GetLoadcaseNo())
                           .D3(a->GetLoadcaseFac())
                           .D3(a->GetAxialValue())
                           .D3(a->GetMLValue())
                           .D3(a->GetMNValue())
                           .Text());
        }
        if (!e->GetWindAreaList()->empty()) {
            w.Tag(2524);
            for (const auto& a : *e->GetWindAreaList()) {
                double rows[2][5];
                a->GetAllAreas(rows);
                LineOut l;
                l.I(a->GetType()).I(a->GetDirection()).D3(a->GetArea());
                for (const auto& row : rows)
                    for (double v : row) l.D3(v);
                w.Line(l.Text());
            }
        }
    }
}

bool ReadElement(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0, axis = 0, ndir = 0, n1 = 0, n2 = 0, n3 = 0, sect9 = 0, sect10 = 0;
    double alpha = 0, j1 = 0, j2 = 0, birth = 0, b[6] = {};
    f.Int(no, "element number", kMinElementNo, kMaxNo);
    f.Int(type, "type");
    f.Int(axis, "local axis code");
    f.Real(alpha, "alpha");
    f.Int(ndir, "N direction code");
    f.Int(n1, "node 1", 0, kMaxNo);
    f.Int(n2, "node 2", 0, kMaxNo);
    f.Int(n3, "node 3", 0, kMaxNo);
    f.Int(sect9, "section number", -kMaxNo, kMaxNo);
    f.Int(sect10, "section number", -kMaxNo, kMaxNo);
    f.Real(j1, "joint 1");
    f.Real(j2, "joint 2");
    f.Real(birth, "birth");
    for (double& v : b) f.Real(v, "buckling value");
    if (!f.Ok()) return false;
    if (s.GetElementPtr(no)) return f.RejectLine(vx::Format("element %d stands on an earlier line too", no));
    // The section number stands twice: two different ones are a damaged line, one of them lost.
    if (sect9 != sect10)
        return f.RejectLine(
            vx::Format("element %d gives the section numbers %d and %d where it has one", no, sect9, sect10));
    // The nodes stand before the elements; an element on a node the file lacks is a damaged file.
    for (int node : {n1, n2})
        if (node != 0 && !s.GetNodePtr(node))
            return f.RejectLine(vx::Format("element %d: its node %d stands on no node line", no, node));
    auto e = std::make_unique<CElement>(no);
    e->SetType(type);
    e->SetLocAxisCode(axis);
    e->SetAlpha(alpha);
    e->SetNDirCode(ndir);
    e->SetNodeNo1(n1);
    e->SetNodeNo2(n2);
    e->SetNodeNo3(n3);
    e->SetSectionNo(sect10);
    e->SetJoint1(j1);
    e->SetJoint2(j2);
    e->SetBirth(birth);
    e->SetBucklingData(b[0], b[1], b[2], b[3], b[4], b[5]);
    r.element = e.get();
    s.AddElement(std::move(e));
    return true;
}

bool ReadDesignSection(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double x = 0;
    if (!f.Real(x, "x/L")) return false;
    if (!IsDesignSectionXoverL(x)) return f.Reject("x/L", vx::Format("%g is not between 0 and 1", x));
    if (!r.element) return NoParent(problem, "design-section", "element (#2102)");
    // A walk of DESGINS never lays two sections of an element at one x/L, and the second could
    // never be told from the first (their results are filed by x/L); the save would refuse such an
    // element ever after. The rule holds across blocks: a block of another element's sections
    // moved under this one is refused too. The companion elements of free cross-sections (numbers
    // below 1) are the design program's and keep what it gave them.
    const CDesignSectionList& sections = *r.element->GetSectionListPtr();
    if (r.element->GetNo() > 0)
        for (const auto& ds : sections)
            if (ds->GetXoverL() == x)
                return f.RejectLine(vx::Format("element %d: a design section at x/L %g stands on an earlier line too",
                                               r.element->GetNo(), x));
    r.element->AddDesignSection(std::make_unique<CDesignSection>(x));
    return true;
}

bool ReadElementMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int visible = 0;
    double bl = 0;
    f.Int(visible, "visible flag");
    f.Real(bl, "torsion value");
    if (!f.Ok()) return false;
    if (!r.element) return NoParent(problem, "element field", "element (#2102)");
    r.element->SetVisible(visible);
    r.element->SetBL(bl);
    return true;
}

bool ReadMass(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int type = 0, dir = 0;
    double v1 = 0, v2 = 0;
    f.Int(type, "mass type");
    f.Int(dir, "direction");
    f.Real(v1, "value 1");
    f.Real(v2, "value 2");
    if (!f.Ok()) return false;
    if (!r.element) return NoParent(problem, "mass", "element (#2102)");
    r.element->AddMass(std::make_unique<CMass>(r.element, type, dir, v1, v2));
    return true;
}

bool ReadAxial(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int type = 0, loadcase = 0;
    double factor = 0, axial = 0, ml = 0, mn = 0;
    f.Int(type, "axial type");
    f.Int(loadcase, "load case");
    f.Real(factor, "factor");
    f.Real(axial, "axial force");
    f.Real(ml, "moment L");
    f.Real(mn, "moment N");
    if (!f.Ok()) return false;
    if (!r.element) return NoParent(problem, "axial-force", "element (#2102)");
    auto a = std::make_unique<CAxial>(r.element->GetNo(), type);
    a->SetElemPtr(r.element);
    a->SetLoadcaseNo(loadcase);
    a->SetLoadcaseFac(factor);
    a->SetAxialValue(axial);
    a->SetMLValue(ml);
    a->SetMNValue(mn);
    r.element->AddAxial(std::move(a));
    return true;
}

bool ReadWindArea(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int type = 0, dir = 0;
    double area = 0, rows[2][5] = {};
    f.Int(type, "wind type");
    f.Int(dir, "direction");
    f.Real(area, "area");
    for (auto& row : rows)
        for (double& v : row) f.Real(v, "area value");
    if (!f.Ok()) return false;
    if (!r.element) return NoParent(problem, "wind-area", "element (#2102)");
    auto a = std::make_unique<CWindArea>(r.element, type, dir, area);
    a->SetAllAreas(rows);
    r.element->AddWindArea(std::move(a));
    return true;
}

bool RangeOk(Fields& f, int from, int to, int step) {
    const vx::num::Range range(from, to, step);
    if (from != to && step == 0) return f.Reject("step", "is 0: the range would never reach its last element");
    if (range.Check() == 3500) return f.Reject("step", "runs away from the last element");
    if (range.Count() > kMaxRangeNumbers)
        return f.Reject(
            "step", vx::Format("makes the range walk %lld numbers, more than %lld", range.Count(), kMaxRangeNumbers));
    return true;
}

// ---- selections and members -----------------------------------------------------------------------

void WriteSelections(const CStructure& s, CDocTextWriter& w) {
    ObjList<CSelection>* selections = const_cast<CStructure&>(s).GetSelectionList();
    if (!selections) return;
    for (CSelection* sel : *selections) {
        if (!sel) continue;
        w.Tag(2104);
        w.Line(LineOut().I(sel->GetNo()).I(sel->GetType()).Name(sel->GetName()).Text());
        w.Tag(2105);
        for (const auto& range : *sel->GetSelectionArrayPtr())
            w.Line(LineOut().I(range[0]).I(range[1]).I(range[2]).Text());
    }
}

bool ReadSelection(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0;
    f.Int(no, "selection number");
    f.Int(type, "type");
    if (!f.Ok()) return false;
    auto sel = std::make_unique<CSelection>(no, f.Name());
    sel->SetType(type);
    r.selection = sel.get();
    s.AddSelection(std::move(sel));
    return true;
}

bool ReadSelectionRange(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int from = 0, to = 0, step = 0;
    f.Int(from, "first element", kMinElementNo, kMaxNo);
    f.Int(to, "last element", kMinElementNo, kMaxNo);
    f.Int(step, "step");
    if (!f.Ok() || !RangeOk(f, from, to, step)) return false;
    if (!r.selection) return NoParent(problem, "selection-range", "selection (#2104)");
    r.selection->AddSelection(from, to, step);
    return true;
}

void WriteMembers(const CStructure& s, CDocTextWriter& w) {
    ObjList<CMember>* members = const_cast<CStructure&>(s).GetMemberList();
    if (!members) return;
    for (const CMember* m : *members) {
        if (!m) continue;
        w.Tag(2531);
        w.Line(LineOut().I(m->GetNo()).I(m->GetType()).Name(m->GetName()).Text());
        w.Tag(2532);
        for (const CElement* e : *m->GetElementList())
            if (e) w.Line(LineOut().I(e->GetNo()).Text());
    }
}

bool ReadMember(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0;
    f.Int(no, "member number", 1, kMaxNo);
    f.Int(type, "type");
    if (!f.Ok()) return false;
    auto m = std::make_unique<CMember>(no);
    m->SetType(type);
    m->SetName(f.Name());
    // Members of one number stand side by side; the lines that follow belong to this one.
    r.member = m.get();
    s.AddMember(std::move(m));
    return true;
}

bool ReadMemberElement(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    if (!f.Int(no, "element number", kMinElementNo, kMaxNo)) return false;
    if (!r.member) return NoParent(problem, "member-element", "member (#2531)");
    CElement* e = s.GetElementPtr(no);
    if (!e) {
        problem = vx::Format("no element %d stands before this line", no);
        return false;
    }
    // A member lists an element once: a second line of it would be lost.
    for (const CElement* listed : *r.member->GetElementList())
        if (listed && listed->GetNo() == no)
            return f.RejectLine(vx::Format("member %d lists element %d on an earlier line too", r.member->GetNo(), no));
    r.member->AddElement(e);
    return true;
}

}  // namespace vx::doc::blocks
