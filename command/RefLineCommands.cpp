// Command handlers and value checks of reference lines: REFLINE (RFL), RFLAXIS, RFLHORI, RFLVERT,
// RFLCOLUM, RFLCOORD, RFLPROF (ROADPROF) and RFLNODE.
//
// Every handler follows the protocol of the interpreter:
//  1. preset the values with the keyword's defaults and read the line (CommandValues);
//  2. run the value check of its command number (DataCheck); below -1 refuses the line;
//  3. find the reference line (and other objects) the line names; a missing one gives -2;
//  4. create or change the model objects, handing new ones to their owner;
//  5. report the change (AddChange, action 5) and return 0.
// RFLVERT value layout: number, line, type, start station, start Z, end station, end Z, radius -
// the layout CVerSegment::ConvertToASCII writes, so that written lines read back unchanged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "command/ColumnOnLine.h"
#include "command/NodeOnLine.h"
#include "command/StructureCmd.h"
#include "platform/Utf8.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/VerSegment.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;
constexpr int kChangeRoadProfiles = 321;

std::unique_ptr<CHorSegment> HorFromValues(const double* v, CRefLine* line)
{
    return std::make_unique<CHorSegment>(WholeOrZero(v[0]), line, WholeOrZero(v[2]), v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                         v[10], v[11]);
}

std::unique_ptr<CVerSegment> VerFromValues(const double* v, CRefLine* line)
{
    return std::make_unique<CVerSegment>(WholeOrZero(v[0]), line, WholeOrZero(v[2]), v[3], v[4], v[5], v[6], v[7]);
}

bool FiniteGeometry(const CHorSegment& g)
{
    for (double x : {g.GetStartStation(), g.GetStartX(), g.GetStartY(), g.GetStartR(), g.GetEndStation(), g.GetEndX(),
                     g.GetEndY(), g.GetEndR(), g.GetKlotoideParam(), g.GetStartUnitX(), g.GetStartUnitY(), g.GetEndUnitX(),
                     g.GetEndUnitY()})
        if (!std::isfinite(x))
            return false;
    return true;
}

// The curvature (1/m, a positive one turning left) at a horizontal segment's start or end: a
// straight's is 0, an arc's 1/R, a clothoid's that of the radius at that end (a radius below 1 m
// in size is a straight end, as the chained clothoid reads it).
double Curvature(const CHorSegment& g, bool atEnd) {
    const int type = g.GetType() % 10;
    if (type == CHorSegment::STRAIGHT) return 0.0;
    const double r = type == CHorSegment::ARC ? g.GetStartR() : (atEnd ? g.GetEndR() : g.GetStartR());
    return std::fabs(r) < 1.0 ? 0.0 : 1.0 / r;
}

std::string RadiusText(double curvature) {
    return curvature == 0.0 ? std::string("a straight (no curvature)")
                            : vx::Format("a radius of %.3f m", 1.0 / curvature);
}

}  // namespace

// What a horizontal segment, accepted, makes otherwise than its values say: the validation's
// warnings (stations that do not fit the points), a chained clothoid whose parameter does not fit
// its radii and length, and a clothoid that does not meet the curvature of a segment beside it.
// One warning each, at the segment's line.
void CStructureCmd::WarnHorizontalSegment(CRefLine& line, int segNo, int showBoxes) {
    const CHorSegmentList& list = *line.GetHorSegList();
    const CHorSegment* before = nullptr;
    const CHorSegment* seg = nullptr;
    const CHorSegment* after = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->GetHorSegNo() != segNo) continue;
        seg = list[i].get();
        if (i > 0) before = list[i - 1].get();
        if (i + 1 < list.size()) after = list[i + 1].get();
    }
    if (!seg) return;
    const std::string where = vx::Format("RFLHORI %d of reference line %d (stations %.3f to %.3f)", segNo, line.GetNo(),
                                         seg->GetStartStation(), seg->GetEndStation());
    std::string validation;
    seg->GetValidateMessage(&validation);
    if (validation.find("Warning:") != std::string::npos) {
        std::string text = where + ": " + validation;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        text += vx::Format(" The segment runs from (%.3f, %.3f) to (%.3f, %.3f) with a radius of %.3f m: check its "
                           "stations against its points and radius.",
                           seg->GetStartX(), seg->GetStartY(), seg->GetEndX(), seg->GetEndY(), seg->GetStartR());
        Message(2413, showBoxes, 0, 0.0, &text);
    }
    // A chained clothoid's end comes from its parameter and its station length: A^2 = R L between a
    // straight and a radius R, A^2 = L / |1/R1 - 1/R2| between two radii.
    if (seg->GetType() == CHorSegment::CHAINED_CLOTHOID) {
        const double a = seg->GetKlotoideParam(), length = seg->GetEndStation() - seg->GetStartStation();
        const double k1 = Curvature(*seg, false), k2 = Curvature(*seg, true);
        const double dk = std::fabs(k2 - k1);
        const double own = a * a * dk;  // the clothoid's length between its radii
        if (length > 0.0 && dk > 0.0 && (own <= 0.0 || length / own < 0.99 || length / own > 1.01)) {
            const std::string text = vx::Format(
                "%s: the clothoid's parameter A = %.3f m does not fit its radii and length: between %s and %s it "
                "runs %.3f m (A^2 = L / |1/R1 - 1/R2|), while its stations give %.3f m, so the stations along it do "
                "not fall where its points lie. Give A = %.3f m, or the end station %.3f.",
                where.c_str(), a, RadiusText(k1).c_str(), RadiusText(k2).c_str(), own, length, std::sqrt(length / dk),
                seg->GetStartStation() + own);
            Message(2413, showBoxes, 0, 0.0, &text);
        }
    }
    // A clothoid leads from one curvature to another: one that ends on another curvature than the
    // segment it meets puts a kink of curvature into the line.
    const auto jump = [&](const CHorSegment& a, const CHorSegment& b) {
        const bool clothoid = a.GetType() % 10 == CHorSegment::CLOTHOID || b.GetType() % 10 == CHorSegment::CLOTHOID;
        const double ka = Curvature(a, true), kb = Curvature(b, false);
        if (!clothoid || std::fabs(ka - kb) <= 1e-3 * std::max(std::fabs(ka), std::fabs(kb)) + 1e-9) return;
        const std::string text = vx::Format(
            "RFLHORI: at station %.3f of reference line %d segment %d ends on %s and segment %d starts on %s: the "
            "curvature jumps where a clothoid meets its neighbour. Give the clothoid the radius of the segment it "
            "meets, with the same sign (a positive radius turns left, a negative one right).",
            a.GetEndStation(), line.GetNo(), a.GetHorSegNo(), RadiusText(ka).c_str(), b.GetHorSegNo(),
            RadiusText(kb).c_str());
        Message(2413, showBoxes, 0, 0.0, &text);
    };
    if (before && std::fabs(before->GetEndStation() - seg->GetStartStation()) < 1e-3) jump(*before, *seg);
    if (after && std::fabs(seg->GetEndStation() - after->GetStartStation()) < 1e-3) jump(*seg, *after);
}

// The vertex curves of polygon legs (type 5) at the vertices next to leg `segNo` whose tangents run
// past a leg: the curve at one end of a leg meets the curve at its other end, or runs beyond it,
// and the heights there are no curve's. One warning per vertex, with the radius that fits.
void CStructureCmd::WarnVertexCurvesPastLegs(CRefLine& line, int segNo, int showBoxes) {
    line.VerifyVerticalCurve(0);
    std::vector<const CVerSegment*> legs;
    for (const auto& v : *line.GetVerSegList())
        if (v) legs.push_back(v.get());
    for (size_t i = 0; i + 1 < legs.size(); ++i) {
        const CVerSegment& in = *legs[i];
        const CVerSegment& out = *legs[i + 1];
        if (in.GetType() != CVerSegment::POLYGON_LEG || out.GetType() != CVerSegment::POLYGON_LEG) continue;
        if (in.GetVerSegNo() != segNo && out.GetVerSegNo() != segNo) continue;
        if (std::fabs(in.GetRadius()) <= 1e-5) continue;
        // Along each leg, in stations: the part the vertex curve takes and the part left to it by
        // the curve at the leg's other end.
        const double usedIn = in.GetEndStation() - in.GetExitTangentStation();
        const double freeIn = in.GetEndStation() - in.GetEntryTangentStation();
        const double usedOut = out.GetEntryTangentStation() - out.GetStartStation();
        const double freeOut = out.GetExitTangentStation() - out.GetStartStation();
        // The curve at the far end of the next leg is not there yet when that leg is the last one.
        const double roomOut = i + 2 < legs.size() ? freeOut : out.GetEndStation() - out.GetStartStation();
        const double tolerance = 1e-6;
        if (usedIn <= freeIn + tolerance && usedOut <= roomOut + tolerance) continue;
        double fit = 1.0;
        if (usedIn > 0.0) fit = std::min(fit, std::max(freeIn, 0.0) / usedIn);
        if (usedOut > 0.0) fit = std::min(fit, std::max(roomOut, 0.0) / usedOut);
        const std::string text = vx::Format(
            "RFLVERT: the vertical curve of radius %.3f m at the vertex at station %.3f (the end of segment %d) has "
            "tangents of %.3f m along segment %d and %.3f m along segment %d, longer than the %.3f m and %.3f m of "
            "those legs the curves beside it leave: the curves overlap and the heights there are wrong (the tangent "
            "is R |grade change| / 2, grades %.5f and %.5f). Give a radius of at most %.0f m (radii in m).",
            std::fabs(in.GetRadius()), in.GetEndStation(), in.GetVerSegNo(), usedIn, in.GetVerSegNo(), usedOut,
            out.GetVerSegNo(), std::max(freeIn, 0.0), std::max(roomOut, 0.0), in.GetK1(), out.GetK1(),
            std::floor(std::fabs(in.GetRadius()) * fit));
        Message(2413, showBoxes, 0, 0.0, &text);
    }
}

// A segment's own validation text, after the interpreter's refusal message: the engineer sees
// what is wrong with the values, not only that something is.
void CStructureCmd::ReportValidationText(const std::string& text)
{
    if (text.empty())
        return;
    if (m_messages)
        *m_messages += text;
    if (m_watcher) m_watcher(0, text);
    if (m_structure)
        m_structure->AddErrMessage(text);
}

// ---------------------------------------------------------------------------------------------------
// Value checks

namespace {

// The common start of the horizontal and vertical segment checks: a segment number, a line number
// other than 0, a line that exists and has no coordinate points (a line given by points takes no
// segments; nor does a column line, whose points RFLCOLUM makes from its base line, also while that
// base line has no geometry to make them from yet). Gives the message of the first failure and
// null, or the line.
CRefLine* SegmentLineOrRefuse(CStructureCmd& cmd, CStructure* structure, int segNo, int lineNo, int showBoxes)
{
    int code = 0, n = lineNo;
    CRefLine* line = nullptr;
    if (segNo == 0) {
        code = 3119;
        n = segNo;
    } else if (lineNo == 0) {
        code = 3120;
    } else if (!(line = structure ? structure->GetRefLinePtr(lineNo) : nullptr)) {
        code = 3010;
    } else if (line->GetColumn()) {
        code = 3388;
        line = nullptr;
    } else if (!line->GetCoordList()->empty()) {
        code = 3507;
        line = nullptr;
    }
    if (code)
        cmd.Message(code, showBoxes, n, 0.0, nullptr);
    return line;
}

}  // namespace

int CStructureCmd::RflDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel <= 0)
        return 0;
    const int no = WholeOrZero(v[0]), type = WholeOrZero(v[1]);
    if (no < 0) return Refuse(3101, showBoxes, no);
    if (type < 1 || type > 3) return Refuse(3301, showBoxes, type);
    if (m_warnLevel >= 2 && no != 0 && m_structure && m_structure->GetRefLinePtr(no)) {
        return Refuse(2011, showBoxes, no);
    }
    // A line made anew replaces the old one whole: its key sections, which elements name by
    // line and station, would go with it.
    const CRefLine* old = m_structure ? m_structure->GetRefLinePtr(no) : nullptr;
    if (old && !old->GetKeySectionList()->empty()) return Refuse(3386, showBoxes, no);
    return 0;
}

int CStructureCmd::RflaxisDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel <= 0)
        return 0;
    const int axis = WholeOrZero(v[0]), lineNo = WholeOrZero(v[1]);
    if (axis < 1) return Refuse(3100, showBoxes, axis);
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(lineNo) : nullptr;
    if (!line) return Refuse(3010, showBoxes, lineNo);
    if (m_warnLevel >= 2 && line->GetAxisPtr(axis)) return Refuse(2010, showBoxes, axis);
    // A column line made at an axis (types 2 and 4) stands at the station the axis had: moving the
    // axis would leave the column where no line of the written model puts it.
    const CAxis* before = line->GetAxisPtr(axis);
    if (before && before->GetStationNo() != v[2] && m_structure->GetRefLineList()) {
        for (const CRefLine* column : *m_structure->GetRefLineList()) {
            if (!column || !column->GetColumn() || column->GetRefLineFromColumn() != lineNo) continue;
            const int type = column->GetColumnType();
            double location = 0.0, offset = 0.0, angle = 0.0, top = 0.0, bottom = 0.0;
            column->GetColumnValues(&location, &offset, &angle, &top, &bottom);
            if ((type != 2 && type != 4) || WholeOrZero(location) != axis) continue;
            const std::string text = vx::Format("RFLAXIS: axis %d of reference line %d carries column line %d: it "
                                                "cannot move.",
                                                axis, lineNo, column->GetNo());
            return Refuse(3397, showBoxes, 0, 0.0, &text);
        }
    }
    return 0;
}

int CStructureCmd::RflhorDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel <= 0)
        return 0;
    const int segNo = WholeOrZero(v[0]), lineNo = WholeOrZero(v[1]);
    CRefLine* line = SegmentLineOrRefuse(*this, m_structure, segNo, lineNo, showBoxes);
    if (!line)
        return -2;
    std::unique_ptr<CHorSegment> probe = HorFromValues(v, line);
    if (!probe->CalculateAndValidate()) return Refuse(3508, showBoxes, lineNo);
    if (m_warnLevel >= 2 && line->GetHorSegmPtr(segNo)) {
        Message(2018, showBoxes, segNo, 0.0, nullptr);
        return -1;
    }
    return 0;
}

int CStructureCmd::RflverDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel <= 0)
        return 0;
    const int segNo = WholeOrZero(v[0]), lineNo = WholeOrZero(v[1]);
    CRefLine* line = SegmentLineOrRefuse(*this, m_structure, segNo, lineNo, showBoxes);
    if (!line)
        return -2;
    std::unique_ptr<CVerSegment> probe = VerFromValues(v, line);
    if (!probe->CalculateAndValidate()) {
        // The segment's own account of the fault follows the refusal.
        const int refused = Refuse(3508, showBoxes, lineNo);
        std::string text;
        probe->GetValidateMessage(&text);
        ReportValidationText(text);
        return refused;
    }
    // The first failing test gives the only message.
    if (m_warnLevel >= 2 && line->GetVerSegmPtr(segNo)) {
        Message(2018, showBoxes, segNo, 0.0, nullptr);
        return -1;
    }
    if (m_warnLevel >= 2 && WholeOrZero(v[2]) == 1 && std::fabs(v[7]) > 0.00001) {
        Message(3171, showBoxes, 0, 0.0, nullptr);
        return -1;
    }
    return 0;
}

int CStructureCmd::RflcolDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel <= 0)
        return 0;
    const int colNo = WholeOrZero(v[0]), roadNo = WholeOrZero(v[1]), type = WholeOrZero(v[2]);
    if (colNo == 0) return Refuse(3120, showBoxes, colNo);
    CRefLine* column = m_structure ? m_structure->GetRefLinePtr(colNo) : nullptr;
    if (!column) return Refuse(3010, showBoxes, colNo);
    if (column->GetType() != CRefLine::ST_VERTICAL) return Refuse(3509, showBoxes, colNo);
    // The column's own coordinate points are the ones this command writes; a repeated RFLCOLUM
    // replaces them. Segments are another kind of geometry and are refused.
    if (!column->GetHorSegList()->empty() || !column->GetVerSegList()->empty()) return Refuse(3510, showBoxes, colNo);
    if (roadNo == 0) return Refuse(3121, showBoxes, roadNo);
    CRefLine* road = m_structure->GetRefLinePtr(roadNo);
    if (!road) return Refuse(3010, showBoxes, roadNo);
    // A column may stand on a column, but the chain of base lines must end on a line that is no
    // column; one that comes back to this column would make its geometry stand on itself.
    {
        const CRefLine* base = road;
        int links = 0;
        const int most = m_structure->GetRefLineList() ? m_structure->GetRefLineList()->GetCount() : 0;
        while (base && base->GetColumn() && links <= most) {
            if (base == column) return Refuse(3380, showBoxes, colNo);
            base = m_structure->GetRefLinePtr(base->GetRefLineFromColumn());
            ++links;
        }
        if (base == column) return Refuse(3380, showBoxes, colNo);
    }
    if (type < 1 || type > 4) return Refuse(3325, showBoxes, type);
    if (type == 2 || type == 4) {
        const CAxis* axis = road->GetAxisPtr(WholeOrZero(v[3]));
        if (!axis) return Refuse(3031, showBoxes, WholeOrZero(v[3]));
        double c[3];
        if (!road->CalcCoordByStation(axis->GetStationNo(), c)) return Refuse(3512, showBoxes, roadNo);
    }
    return 0;
}

int CStructureCmd::RflcoordDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel <= 0)
        return 0;
    const int pointNo = WholeOrZero(v[0]), lineNo = WholeOrZero(v[1]);
    if (pointNo == 0) return Refuse(3122, showBoxes, pointNo);
    if (lineNo == 0) return Refuse(3120, showBoxes, lineNo);
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(lineNo) : nullptr;
    if (!line) return Refuse(3010, showBoxes, lineNo);
    // A column line's points are made anew from its base line, which would drop a point given here.
    if (line->GetColumn()) return Refuse(3388, showBoxes, lineNo);
    if (!line->GetHorSegList()->empty() || !line->GetVerSegList()->empty()) return Refuse(3513, showBoxes, lineNo);
    if (m_warnLevel >= 2 && line->GetCoordPtr(pointNo)) {
        Message(2019, showBoxes, pointNo, 0.0, nullptr);
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Handlers

int CStructureCmd::Rfl(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1};
    std::string name;
    int r = CommandValues(rest, v, 2, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    m_structure->AddRefLine(std::make_unique<CRefLine>(WholeOrZero(v[0]), vx::FirstBytes(name, kNameLength), WholeOrZero(v[1])), 1);
    AddChange(CID_REF_LINE, v, BASE_WRITE);
    return 0;
}

int CStructureCmd::Rflaxis(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 3, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[1])) : nullptr;
    if (!line)
        return -2;
    line->AddAxis(std::make_unique<CAxis>(WholeOrZero(v[0]), vx::FirstBytes(name, kNameLength), v[2]));
    AddChange(CID_ALL_AXIS, nullptr, BASE_WRITE);
    return 0;
}

// Key sections keep their stations when their line changes: one that a changed line no longer
// reaches gets the warning XSECT gives for a station outside the line, so that the run says what
// a later reading of the written model will say.
void CStructureCmd::WarnKeySectionsLeftOutside(CRefLine& line, double startBefore, double endBefore, int showBoxes)
{
    const double start = line.GetStationStart(), end = line.GetStationEnd();
    for (const auto& ks : *line.GetKeySectionList()) {
        if (!ks)
            continue;
        const double s = ks->GetStationNo();
        if (s < startBefore || s > endBefore || (s >= start && s <= end))
            continue;
        const std::string interval = vx::Format("<%.3lf, %.3lf>", start, end);
        Message(2104, showBoxes, line.GetNo(), std::trunc(s), &interval);
    }
}

int CStructureCmd::Rflhor(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0, 0.0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[1])) : nullptr;
    if (!line)
        return -2;
    std::unique_ptr<CHorSegment> segment = HorFromValues(v, line);
    segment->CalculateAndValidate();
    // A segment whose computed geometry is no finite number (radii and parameters that overflow)
    // would spread its NaN to every node on the line: refused, naming what failed.
    const std::string field = "geometry of the horizontal segment";
    if (!FiniteGeometry(*segment)) {
        Message(3384, showBoxes, 0, 0.0, &field);
        return -2;
    }
    // Chaining gives each chained segment its start from the one before, so the new segment can
    // leave itself or a chained segment after it without geometry (a chained segment that becomes
    // the line's first one, a start station carried past its end). Such a segment would be
    // written and then refused on reading: the line is refused and the segments stay as they were.
    const int segNo = segment->GetHorSegNo();
    const double startBefore = line->GetStationStart(), endBefore = line->GetStationEnd();
    CHorSegmentList before;
    for (const auto& h : *line->GetHorSegList())
        before.push_back(h ? std::make_unique<CHorSegment>(*h) : nullptr);
    line->AddHorSegment(std::move(segment));
    line->RecalcChainedHorSegments();
    for (const auto& h : *line->GetHorSegList()) {
        if (!h || (h->GetSegmCalc() == 1 && FiniteGeometry(*h)))
            continue;
        const bool wasWhole = h->GetHorSegNo() == segNo || std::any_of(before.begin(), before.end(), [&](const auto& b) {
                                  return b && b->GetHorSegNo() == h->GetHorSegNo() && b->GetSegmCalc() == 1;
                              });
        if (!wasWhole)
            continue;
        const bool finite = FiniteGeometry(*h);
        std::string text;
        h->GetValidateMessage(&text);
        line->SetHorSegList(before);
        line->RecalcChainedHorSegments();
        if (!finite) {
            Message(3384, showBoxes, 0, 0.0, &field);
        } else {
            Message(3508, showBoxes, WholeOrZero(v[1]), 0.0, nullptr);
            ReportValidationText(text);
        }
        return -2;
    }
    WarnKeySectionsLeftOutside(*line, startBefore, endBefore, showBoxes);
    if (m_warnLevel >= 1) WarnHorizontalSegment(*line, segNo, showBoxes);
    AddChange(CID_ALL_REF_LINE_GEOM, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Rflver(std::string& rest, int showBoxes)
{
    // Number, line, type, start station, start Z, end station, end Z, radius.
    double v[20] = {1, 1, 0, 1.0, 0.0, 1.0, 0.0, 1.0};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[1])) : nullptr;
    if (!line)
        return -2;
    if (WholeOrZero(v[2]) == CVerSegment::POLYGON_LEG)
        line->SetLinjePaalegg(1);
    std::unique_ptr<CVerSegment> segment = VerFromValues(v, line);
    if (!segment->CalculateAndValidate()) {
        // An invalid segment would leave a gap in the line's heights: refuse the line.
        Message(3508, showBoxes, WholeOrZero(v[1]), 0.0, nullptr);
        std::string text;
        segment->GetValidateMessage(&text);
        ReportValidationText(text);
        return -2;
    }
    // A value may be finite and still give the line heights that are not, or heights without
    // their millimetres (a radius of 1e300, squared): the line's nodes would stand at NaN, and no
    // document could hold them. Refused at every warning level, as an invalid segment is.
    const char* radiusFault = CVerSegment::RadiusFault(segment->GetType(), segment->GetRadius());
    if (radiusFault || !line->VerticalGeometryFiniteWith(*segment)) {
        Message(3508, showBoxes, WholeOrZero(v[1]), 0.0, nullptr);
        ReportValidationText(radiusFault ? vx::Format("Error: %s (radius %g m).\r\n", radiusFault, segment->GetRadius())
                                         : std::string("Error: with this segment the heights of the line are not all "
                                                       "finite numbers.\r\n"));
        return -2;
    }
    const int segNo = segment->GetVerSegNo();
    line->AddVerSegment(std::move(segment));
    if (m_warnLevel >= 1) WarnVertexCurvesPastLegs(*line, segNo, showBoxes);
    AddChange(CID_ALL_REF_LINE_GEOM, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Rflcoord(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 0, 1.0, 1.0, 0.0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[1])) : nullptr;
    if (!line)
        return -2;
    const double startBefore = line->GetStationStart(), endBefore = line->GetStationEnd();
    line->AddCoord(std::make_unique<CCoord>(WholeOrZero(v[0]), line, WholeOrZero(v[2]), v[3], v[4], v[5], v[6]));
    WarnKeySectionsLeftOutside(*line, startBefore, endBefore, showBoxes);
    AddChange(CID_ALL_REF_LINE_GEOM, nullptr, BASE_WRITE);
    return 0;
}

bool PlaceColumn(CRefLine& column, CRefLine& base, int type, const double values[5])
{
    double station = values[0];
    if (type != 1 && type != 3) {
        const CAxis* axis = base.GetAxisPtr(WholeOrZero(values[0]));
        if (!axis)
            return false;
        station = axis->GetStationNo();
    }
    column.SetColumn(1);
    column.SetRefLineFromColumn(base.GetNo());
    column.SetColumnAtStationNo(station);
    column.SetColumnType(type);
    column.SetColumnValues(values[0], values[1], values[2], values[3], values[4]);

    double p[3] = {0.0, 0.0, 0.0};
    const int onBase = base.CalcCoordByStation(station, p);
    double top = values[3];
    if (type == 1 || type == 2)
        top = p[2];
    const double bottom = values[4];
    double dx = 0.0, dy = 0.0;
    const double offset = values[1];
    if (std::fabs(offset) > 1e-5) {
        double d[3] = {0.0, 0.0, 0.0};
        base.FindRefLineDirVector(station, d);
        double h = std::sqrt(d[0] * d[0] + d[1] * d[1]);
        if (h > 0.0) {
            double ux = d[0] / h, uy = d[1] / h;
            double t = offset * std::tan(values[2] * vx::kPi / 180.0);
            dx = offset * uy + t * ux;
            dy = -offset * ux + t * uy;
        }
    }
    if (onBase) {
        // Column stations are measured vertically: from the lower to the upper elevation.
        column.AddCoord(std::make_unique<CCoord>(1, &column, 1, p[0] + dx, p[1] + dy, bottom, bottom));
        column.AddCoord(std::make_unique<CCoord>(2, &column, 2, p[0] + dx, p[1] + dy, top, top));
    }
    if (column.GetAxisList()->empty()) {
        column.AddAxis(std::make_unique<CAxis>(1, vx::Format("%12s %5.2f", "Col. Elev.:", bottom), bottom));
        column.AddAxis(std::make_unique<CAxis>(2, vx::Format("%12s %5.2f", "Col. Elev.:", top), top));
    }
    return true;
}

int CStructureCmd::Rflcol(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CRefLine* column = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[0])) : nullptr;
    CRefLine* road = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[1])) : nullptr;
    if (!column || !road || !PlaceColumn(*column, *road, WholeOrZero(v[2]), v + 3))
        return -2;
    AddChange(CID_ALL_REF_LINE_GEOM, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Rflprof(std::string& rest, int showBoxes)
{
    double v[30] = {1, 0};
    std::string name;
    int r = CommandValues(rest, v, 28, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[0])) : nullptr;
    if (!line)
        return -2;
    auto profile = std::make_unique<CRoadProfile>(line->GetNo(), v[1]);
    double left[CRoadProfile::kValueCount] = {}, right[CRoadProfile::kValueCount] = {};
    for (int i = 0; i < 13; ++i) {
        left[i] = v[2 + i];
        right[i] = v[15 + i];
    }
    profile->SetProfLeft(left);
    profile->SetProfRight(right);
    if (!profile->GenerateRoadPoints())
        return -2;
    if (m_structure->AddRoadProfile(std::move(profile)))
        return -2;  // handed back: no line of that number
    AddChange(kChangeRoadProfiles, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Rflnode(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrZero(v[3])) : nullptr;
    if (!line)
        return -2;
    const int first = WholeOrZero(v[0]), last = WholeOrZero(v[1]), step = WholeOrZero(v[2]);
    if (step == 0 && v[2] != 0.0) {
        // A step below one node number would never advance the walk.
        Message(3501, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    if (step != 0) {
        // The walk makes a node for every number it visits: bounded before any is made, and node
        // numbers below 1, which NODE refuses and reading the written line would too, refused.
        const vx::num::Range walk(first, vx::num::WholeClamped(v[1]), step);
        if (walk.Count() > kMaxRangeNumbers)
            return Refuse(3373, showBoxes, static_cast<int>(kMaxRangeNumbers));
        int bad = 0;
        if (m_warnLevel >= 1 && !walk.Walk([&bad](int n, int) { bad = n; return n >= 1; }))
            return Refuse(3102, showBoxes, bad);
    }
    // The line and station of each node the line replaces, as they were.
    std::unordered_map<int, LinePlace> replaced;
    if (step != 0) {
        double range[3] = {v[0], v[1], static_cast<double>(step)};
        const long long count = (static_cast<long long>(last) - first) / step + 1;
        const double spacing = count > 1 ? (v[5] - v[4]) / static_cast<double>(count - 1) : 0.0;
        long long i = 0;
        for (long long n = first; n >= INT32_MIN && n <= INT32_MAX && LessOrEqual(static_cast<int>(n), range);
             n += step, ++i) {
            const double s = v[4] + static_cast<double>(i) * spacing;
            LinePlaceFault fault = LinePlaceFault::kNone;
            std::unique_ptr<CNode> node = NodeOnLine(*line, static_cast<int>(n), s, &fault);
            if (!node) {
                // The nodes before it stand; the line says which node found no place, and why.
                const std::string where = vx::Format(
                    "RFLNODE: node %lld at station %.3f of reference line %d cannot be placed: ", n, s, line->GetNo());
                const std::string text =
                    where + (fault == LinePlaceFault::kOffset
                                 ? std::string("the key section there gives no offset to its centre of gravity. Check "
                                               "the line's key sections at that station.")
                                 : vx::Format("the line gives no point there. Check the line's segments at that "
                                              "station (the line runs from %.3f to %.3f).",
                                              line->GetStationStart(), line->GetStationEnd()));
                return Refuse(3397, showBoxes, 0, 0.0, &text);
            }
            if (const CNode* old = m_structure->GetNodePtr(static_cast<int>(n)))
                replaced.emplace(old->GetNo(), LinePlace{old->GetRefLineNo(), old->GetStationNo()});
            m_structure->AddNode(std::move(node));
        }
    }
    WarnElementsTurnedAgainstTheirLine(replaced, showBoxes);
    AddChange(CID_ALL_NODES, nullptr, BASE_WRITE);
    return 0;
}

// Nodes moved along their line can turn an element against the line's direction: the line is taken
// with the warning ELEM gives for such an element (once), so that the run says what a later
// reading of the written model will say.
void CStructureCmd::WarnElementsTurnedAgainstTheirLine(const std::unordered_map<int, LinePlace>& before, int showBoxes)
{
    if (before.empty())
        return;
    const auto place = [&](int no, bool old) -> std::optional<LinePlace> {
        if (old)
            if (const auto it = before.find(no); it != before.end())
                return it->second;
        const CNode* node = m_structure->GetNodePtr(no);
        if (!node)
            return std::nullopt;
        return LinePlace{node->GetRefLineNo(), node->GetStationNo()};
    };
    const auto opposite = [&](const CElement& e, bool old) {
        const auto a = place(e.GetNodeNo1(), old), b = place(e.GetNodeNo2(), old);
        return a && b && a->line > 0 && a->line == b->line && b->station < a->station;
    };
    for (const CElement* e : *m_structure->GetElementList()) {
        if (!e || (!before.count(e->GetNodeNo1()) && !before.count(e->GetNodeNo2())))
            continue;
        if (opposite(*e, false) && !opposite(*e, true)) {
            Message(2105, showBoxes, 0, 0.0, nullptr);
            return;
        }
    }
}
