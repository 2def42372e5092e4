// Listing 410: a longitudinal-profile file ("*.vyl") checked before it is used. The user picks
// the file in the open-file dialog; each line gives one point of intersection of the grade lines
// (station, elevation, vertical-curve radius, in m) in the value syntax of a command line without
// its keyword. Nothing is stored in the model.
//
// Phases, in order (MakeVYLPListing):
// 1. Choose the file (vx::OpenFileDialog); a cancel ends with 1 and an empty text.
// 2. Read it (ReadProfilePoints): every line is echoed; blank and comment-only lines give no
//    point; the ten value positions are cleared once, so a short line takes the missing values
//    from the line before. A file that cannot be read ends with 0 and the caller's text as it was.
// 3. Check the points: stations must increase and stay within kMaxStation, at most kMaxPoints
//    points; the first fault ends the listing after the echo, naming its line in the file.
// 4. Derive the tangents and curves of every inner point and list them (DerivePoint).
// 5. With two points or more: build the vertical segments on a temporary reference line, list its
//    geometry, and tabulate the curved against the grade-line elevation every 10 m.
#include <cmath>
#include <memory>
#include <vector>

#include "command/StructureCmd.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "platform/FileDialog.h"
#include "platform/Format.h"
#include "platform/LineReader.h"
#include "reports/ListServer.h"

namespace {

// A line is taken in pieces of this many characters; a longer one is read as several lines.
constexpr size_t kPieceLength = 499;
// The value positions a line fills; values 4 to 10 are read and not used.
constexpr int kValueCount = 10;
// Bounds that keep the elevation table (a row every 10 m) and the segment walk small: 1000 km of
// road either side of station 0, and more points than any road has between two ends.
constexpr double kMaxStation = 1.0e6;
constexpr size_t kMaxPoints = 10000;

struct ProfilePoint {
    double s = 0.0, z = 0.0, r = 0.0;                   // station, elevation, radius (negated at a crest)
    double prevAng = 0.0, nextAng = 0.0, sumAng = 0.0;  // rad
    double xDist = 0.0;                                 // tangent length of the curve
    double sPrev = 0.0, zPrev = 0.0, sNext = 0.0, zNext = 0.0;
    int line = 0;  // line number in the file
};

bool BlankOrComment(const std::string& line) {
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '!' || c == '%';
    }
    return true;
}

// Tangent angles, tangent length and the curve's ends on the two grade lines of an inner point;
// a crest (the grade falls through the point) gets a negative radius.
void DerivePoint(ProfilePoint& pt, const ProfilePoint& p, const ProfilePoint& q) {
    pt.prevAng = std::atan((pt.z - p.z) / (pt.s - p.s));
    pt.nextAng = std::atan((q.z - pt.z) / (q.s - pt.s));
    pt.sumAng = pt.prevAng - pt.nextAng;
    pt.xDist = pt.r * std::tan(std::fabs(pt.sumAng) / 2.0);
    pt.sPrev = pt.s - pt.xDist * std::cos(pt.prevAng);
    pt.zPrev = p.z + (pt.z - p.z) * (pt.sPrev - p.s) / (pt.s - p.s);
    pt.sNext = pt.s + pt.xDist * std::cos(pt.nextAng);
    pt.zNext = pt.z + (q.z - pt.z) * (pt.sNext - pt.s) / (q.s - pt.s);
    if (pt.sumAng > 0.0) pt.r = -pt.r;
}

void AddSegment(CRefLine& line, int& no, int type, double s0, double z0, double s1, double z1, double r) {
    auto seg = std::make_unique<CVerSegment>(no++, &line, type, s0, z0, s1, z1, type == 1 ? 0.0 : r);
    seg->CalculateAndValidate();  // a degenerate curve stays in the list, as entered
    line.AddVerSegment(std::move(seg));
}

}  // namespace

int CListServer::MakeVYLPListing(std::string& text, int unused) {
    (void)unused;
    if (!m_Structure) return 0;  // the value reader reports through the project's interpreter
    vx::OpenFileRequest request;
    request.defaultExtension = "vyl";
    request.filter = " VYLP files (*.vyl)|*.vyl| All files (*.*)|*.*||";
    std::string path;
    if (!vx::OpenFileDialog(request, path)) {
        text.clear();
        return 1;
    }
    vx::CLineReader reader;
    if (!reader.Open(path)) return 0;

    std::string out = "Listing of VYLP file:\r\n";
    out += std::string(27, '-') + "\r\n\r\n";
    out += vx::Format("%s%s\r\n\r\n", "File name:  ", path.c_str());
    out += "Input read:\r\n";

    CStructureCmd cmd(m_Structure, 2);
    double values[kValueCount] = {};
    std::vector<ProfilePoint> points;
    std::string fault;  // the first fault of the file, which ends the listing after the echo
    std::string whole;
    for (int lineNo = 1; reader.Next(whole); ++lineNo) {
        for (size_t at = 0; at == 0 || at < whole.size(); at += kPieceLength) {
            std::string piece = whole.substr(at, kPieceLength) + "\r\n";
            std::string name;
            if (fault.empty() && !BlankOrComment(piece) &&
                cmd.CommandValues(piece, values, kValueCount, name, 0) == 0) {
                ProfilePoint pt;
                pt.s = values[0];
                pt.z = values[1];
                pt.r = values[2];
                pt.line = lineNo;
                if (!std::isfinite(pt.s) || !std::isfinite(pt.z) || !std::isfinite(pt.r) ||
                    std::fabs(pt.s) > kMaxStation)
                    fault = vx::Format("Value out of range: line %d", lineNo);
                else if (!points.empty() && !(pt.s > points.back().s))
                    fault = vx::Format("Station must increase: line %d", lineNo);
                else if (points.size() >= kMaxPoints)
                    fault = vx::Format("Too many points: line %d", lineNo);
                else
                    points.push_back(pt);
            }
            out += piece;
        }
    }
    reader.Close();
    if (!fault.empty()) {
        text = out + "\r\n\r\n" + fault + "\r\n";
        return 1;
    }

    out += "\r\n\r\nPoints read:\r\n";
    out += vx::Format("%6s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s\r\n", "", "Station", "  Z", "Radius", "PrevAng",
                      "NextAng", "SumAng", "X-dist", "S-prev", "Z-Prev", "S-next", "Znext");
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        ProfilePoint& pt = points[i];
        if (i > 0 && i + 1 < n) DerivePoint(pt, points[i - 1], points[i + 1]);
        out += vx::Format("%5i: %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f\r\n",
                          static_cast<int>(i + 1), pt.s, pt.z, pt.r, pt.prevAng, pt.nextAng, pt.sumAng, pt.xDist,
                          pt.sPrev, pt.zPrev, pt.sNext, pt.zNext);
    }
    // The segments and the elevation table need a first and a last station.
    if (n < 2) {
        text = out;
        return 1;
    }

    CRefLine line;
    int segNo = 1;
    for (size_t i = 0; i + 1 < n; ++i) {
        const ProfilePoint& pt = points[i];
        const ProfilePoint& next = points[i + 1];
        const bool nextIsLast = i + 2 == n;
        if (i == 0) {
            if (nextIsLast)
                AddSegment(line, segNo, CVerSegment::STRAIGHT, pt.s, pt.z, next.s, next.z, 0.0);
            else
                AddSegment(line, segNo, CVerSegment::STRAIGHT, pt.s, pt.z, next.sPrev, next.zPrev, 0.0);
            continue;
        }
        AddSegment(line, segNo, CVerSegment::ARC, pt.sPrev, pt.zPrev, pt.sNext, pt.zNext, pt.r);
        if (nextIsLast)
            AddSegment(line, segNo, CVerSegment::STRAIGHT, pt.sNext, pt.zNext, next.s, next.z, 0.0);
        else
            AddSegment(line, segNo, CVerSegment::STRAIGHT, pt.sNext, pt.zNext, next.sPrev, next.zPrev, 0.0);
    }
    std::string geometry;
    line.ListRefLineGeomDefinition(&geometry, 1, 1);
    out += geometry;

    out += "\r\n\r\n";
    const double start = points.front().s, end = points.back().s;
    bool firstRow = true;
    for (double s = start; s < end;) {
        double zTan = 0.0;
        for (size_t j = 0; j + 1 < n; ++j) {
            const ProfilePoint& a = points[j];
            const ProfilePoint& b = points[j + 1];
            if (a.s <= s && s <= b.s) zTan = a.z + (b.z - a.z) * (s - a.s) / (b.s - a.s);
        }
        double c[3] = {0.0, 0.0, 0.0};
        line.CalcCoordByStation(s, c);
        out += vx::Format("%9.3f %9.3f %9.3f %9.3f\r\n", s, zTan, c[2], c[2] - zTan);
        // After the first row the stations fall on whole tens.
        if (firstRow) {
            s = 10.0 * std::trunc((s + 10.0) / 10.0);
            firstRow = false;
        } else {
            s += 10.0;
        }
    }
    text = out;
    return 1;
}
