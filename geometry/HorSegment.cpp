// Horizontal alignment segments.
//
// Points on straights and arcs are closed forms from the start point and start direction. Points on
// clothoids come from the model database's clothoid routine, which fits the clothoid between the
// two radii onto the segment's start and end points; a chained clothoid first finds its own end
// point from the local series. The routine never answers at the clothoid's end itself, so a point
// at the end station is taken a micrometre before it.
#include "geometry/HorSegment.h"

#include <algorithm>
#include <cmath>

#include "database/Zintra.h"
#include "geometry/RefLineNo.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

using vx::kHalfPi;
using vx::kTwoPi;
constexpr double kMinLength = 0.0001;    // shorter segments give no point
constexpr double kMinRadius = 0.0001;    // arcs of smaller radius give no point
constexpr double kEndStepBack = 1e-6;    // m before the end station, where the clothoid routine answers
constexpr double kDbInfiniteRadius = 0.0009;  // the clothoid routine's straight-end threshold

// Each message ends with its own line break, because the validators append to one string and a
// segment can collect several.
const char* const kMsgZeroLength = "Error: Zero segment length.\r\n";
const char* const kMsgCircle = "Error: Circle does not make sence.\r\n";
const char* const kMsgClotLength = "Error: Zero or negative segment length.\r\n";
const char* const kMsgClotSign = "Error: Clotoide; change of sign on radiuses not allowed.\r\n";
const char* const kMsgClotChord = "Error: Clotoide station length VS coordinates.\r\n";
const char* const kMsgClotData = "Warning: Inconsistence in clotoide data.\r\n";
const char* const kMsgInconsistent = "Warning: Inconsistence in coordinate and station data.\r\n";

// The limits count as inside, so a ratio of exactly 0.95 passes a 0.95 to 1.05 band.
int OutsideBand(double ratio, double lo, double hi)
{
    return (ratio < lo || ratio > hi) ? 1 : 0;
}

}  // namespace

// The segment starts uncalculated: the flag and the four unit vector components keep their zero
// defaults until CalculateAndValidate runs. CalcXYCoord does not test the flag, so on a straight
// it would return the start point for each station before that.
CHorSegment::CHorSegment(int no, CRefLine* refLine, int type, double startStation, double startX, double startY,
                         double endStation, double endX, double endY, double startR, double endR,
                         double klotoideParam)
    : m_refLine(refLine), m_refLineNo(RefLineNoOf(refLine)), m_horSegNo(no), m_type(type),
      m_startStation(startStation), m_startX(startX), m_startY(startY), m_startR(startR),
      m_endStation(endStation), m_endX(endX), m_endY(endY), m_endR(endR), m_klotoideParam(klotoideParam)
{
}

// ---------------------------------------------------------------------------------------------------
// Validation

int CHorSegment::CalculateAndValidate()
{
    // Messages are appended and not cleared here, so a second validation of the same segment adds
    // its text after that of the first. An unknown type changes nothing and reports the flag as it
    // stood.
    switch (m_type) {
    case STRAIGHT:
        return ValidateStraight();
    case ARC:
        return ValidateArc();
    case CLOTHOID:
        return ValidateClothoid();
    case CHAINED_STRAIGHT: {
        double ux = m_startUnitX, uy = m_startUnitY;
        double len2 = ux * ux + uy * uy;
        // The squared length tells a direction that has been handed over from one still at its
        // zero default: (0.6, 0.8) gives 1.0 and passes, (0, 0) gives 0 and leaves the end point
        // and end direction as they were.
        if (len2 > 0.999 && len2 < 1.001) {
            m_endUnitX = ux;
            m_endUnitY = uy;
            m_endX = m_startX + (m_endStation - m_startStation) * ux;
            m_endY = m_startY + (m_endStation - m_startStation) * uy;
        }
        m_segmCalc = 1;
        return 1;
    }
    case CHAINED_ARC: {
        double ux = m_startUnitX, uy = m_startUnitY;
        double len2 = ux * ux + uy * uy;
        if (len2 > 0.999 && len2 < 1.001) {
            if (std::fabs(m_startR) <= kMinRadius) {
                // No arc can be drawn: refuse rather than leave an end point the next segment would chain to.
                m_segmCalc = 0;
                m_validateMessage += kMsgCircle;
                return 0;
            }
            double theta0 = std::atan2(uy, ux);
            // Length over signed radius is the turn, so the sign of the radius picks the side: 10
            // m at radius -100 turns the direction by -0.1 rad, to the right.
            double thetaE = theta0 + (m_endStation - m_startStation) / m_startR;
            m_endUnitX = std::cos(thetaE);
            m_endUnitY = std::sin(thetaE);
            // xy begins as the start point, so an arc shorter than kMinLength, for which
            // CalcXYCoord gives no point, ends where it starts. The call reads the start values,
            // the radius and the two stations, so it works before the end point is known.
            double xy[2] = {m_startX, m_startY};
            if (m_endStation - m_startStation >= kMinLength)
                CalcXYCoord(m_endStation, xy);
            m_endX = xy[0];
            m_endY = xy[1];
        }
        m_segmCalc = 1;
        return 1;
    }
    case CHAINED_CLOTHOID:
        return ValidateChainedClothoid();
    default:
        return m_segmCalc;
    }
}

int CHorSegment::ValidateStraight()
{
    // The direction comes from the coordinates alone. The stations are only compared with it
    // afterwards, and a mismatch there adds a warning but leaves the segment calculated.
    double dx = m_endX - m_startX, dy = m_endY - m_startY;
    double c = std::sqrt(dx * dx + dy * dy);
    // Coinciding end points give no direction. The unit vectors are zeroed so that values from an
    // earlier validation do not survive the failure.
    if (c <= 0.0) {
        m_startUnitX = m_startUnitY = m_endUnitX = m_endUnitY = 0.0;
        m_segmCalc = 0;
        m_validateMessage += kMsgZeroLength;
        return 0;
    }
    m_startUnitX = m_endUnitX = dx / c;
    m_startUnitY = m_endUnitY = dy / c;
    m_segmCalc = 1;
    double ds = m_endStation - m_startStation;
    // The zero test comes first because ds divides next. Points 100 m apart with stations 96 m
    // apart give 1.04 and pass in silence; stations 90 m apart give 1.11 and add the warning.
    if (ds == 0.0 || OutsideBand(std::fabs(c / ds), 0.95, 1.05))
        m_validateMessage += kMsgInconsistent;
    return 1;
}

// The arc is rebuilt from its chord and the start radius; the end radius plays no part. With
// radius 100 and a chord of 100 along X, h is 13.4 and phi is 30 degrees, so the arc starts at -30
// degrees, ends at +30 degrees and is 104.72 m long.
int CHorSegment::ValidateArc()
{
    double r = m_startR;
    double dx = m_endX - m_startX, dy = m_endY - m_startY;
    double c = std::sqrt(dx * dx + dy * dy);
    // A chord longer than the diameter fits no circle. A zero radius is caught here as well, since
    // 0 is less than any positive chord, which protects the division by ar below.
    if (c <= 0.0 || std::fabs(2.0 * r) < c) {
        m_startUnitX = m_startUnitY = m_endUnitX = m_endUnitY = 0.0;
        m_segmCalc = 0;
        m_validateMessage += kMsgCircle;
        return 0;
    }
    double ar = std::fabs(r);
    // When the chord equals the diameter, rounding can push the difference just below zero; the
    // max keeps the square root real, and the min on the next line keeps the acos argument within
    // its range.
    double h = ar - std::sqrt(std::max(r * r - c * c / 4.0, 0.0));
    double phi = std::acos(std::min((ar - h) / ar, 1.0));  // half the central angle: never beyond a half circle
    // acos covers only the upper half circle, so the sign of dy decides the half: dx = 0 with dy =
    // -5 gives 2 pi - pi/2, which is 270 degrees.
    double alpha = dy >= 0.0 ? std::acos(dx / c) : kTwoPi - std::acos(dx / c);
    // The tangents lie half the central angle to either side of the chord. On a left turn the
    // start direction is the smaller angle, on a right turn the larger.
    double a1 = r > 0.0 ? alpha - phi : alpha + phi;
    double a2 = r > 0.0 ? alpha + phi : alpha - phi;
    m_startUnitX = std::cos(a1);
    m_startUnitY = std::sin(a1);
    m_endUnitX = std::cos(a2);
    m_endUnitY = std::sin(a2);
    m_segmCalc = 1;
    double ds = m_endStation - m_startStation;
    // The arc length 2 * phi * |r| is held against the station length. Only the arc is made
    // positive, so a negative station length also falls outside the band and warns.
    if (ds == 0.0 || OutsideBand(std::fabs(2.0 * phi * r) / ds, 0.95, 1.05))
        m_validateMessage += kMsgInconsistent;
    return 1;
}

// A clothoid point of radius R lies A * A / R along the curve from its zero curvature point, so
// the length is the difference of two such distances. A = 100 with radii 0 and 200 gives 50; radii
// 200 and 100 give 100 - 50 = 50.
double CHorSegment::ClotoideLength() const
{
    double a2 = m_klotoideParam * m_klotoideParam;
    double l1 = std::fabs(m_startR) >= kDbInfiniteRadius ? a2 / std::fabs(m_startR) : 0.0;
    double l2 = std::fabs(m_endR) >= kDbInfiniteRadius ? a2 / std::fabs(m_endR) : 0.0;
    return std::fabs(l1 - l2);
}

int CHorSegment::ValidateClothoid()
{
    // The flag is set first and cleared by each failure through the lambda. The checks run from
    // cheap to dear, and the database routine is asked only for data that passed them. On a
    // failure the unit vectors are not reset.
    m_segmCalc = 1;
    double len = m_endStation - m_startStation;
    auto fail = [this](const char* msg) {
        m_segmCalc = 0;
        m_validateMessage += msg;
        return 0;
    };
    if (len <= 0.0)
        return fail(kMsgClotLength);
    // The product is negative only for two curved ends that bend opposite ways; a zero radius at
    // either end passes with either sign at the other.
    if (m_startR * m_endR < 0.0)
        return fail(kMsgClotSign);
    double dx = m_endX - m_startX, dy = m_endY - m_startY;
    // No curve is shorter than its chord, so a chord longer than the station length means that
    // stations and coordinates disagree.
    if (std::sqrt(dx * dx + dy * dy) > len)
        return fail(kMsgClotChord);
    double a2 = m_klotoideParam * m_klotoideParam;
    double l1 = std::fabs(m_startR) > 1e-5 ? std::fabs(a2 / m_startR) : 0.0;
    double l2 = std::fabs(m_endR) > 1e-5 ? std::fabs(a2 / m_endR) : 0.0;
    double dl = std::fabs(l1 - l2);
    // Equal radii or two straight ends give dl = 0, which describes no clothoid. Otherwise the
    // station length must match within one percent, and a miss is a failure here, not a warning:
    // with dl = 50, 50.4 passes and 51 does not.
    if (dl == 0.0 || OutsideBand(len / dl, 0.99, 1.01))
        return fail(kMsgClotData);

    // Both end directions come from the routine, which needs the given start and end points to fit
    // the curve; they are not derived from the radii here.
    double x = 0.0, y = 0.0, g = 0.0;
    if (!ClotoidePoint(m_startStation, &x, &y, &g))
        return fail(kMsgClotData);
    m_startUnitX = std::cos(g);
    m_startUnitY = std::sin(g);
    // The end direction is the tangent at the end point, which lies at the clothoid's own end even
    // when the station length runs a little past it.
    double endStation = std::min(m_endStation, m_startStation + ClotoideLength());
    if (!ClotoidePoint(endStation, &x, &y, &g))
        return fail(kMsgClotData);
    m_endUnitX = std::cos(g);
    m_endUnitY = std::sin(g);
    return 1;
}

int CHorSegment::ValidateChainedClothoid()
{
    double len = m_endStation - m_startStation;
    if (len <= 0.0) {
        m_segmCalc = 0;
        m_validateMessage += kMsgClotLength;
        return 0;
    }
    // The start point and start direction must be set before this call, as the end point is laid
    // out from them. A failure above or just below leaves the end values unchanged.
    double r1 = m_startR, r2 = m_endR;
    if (r1 * r2 < 0.0) {
        m_segmCalc = 0;
        m_validateMessage += kMsgClotSign;
        return 0;
    }
    // Here a radius below 1 m in magnitude counts as a straight end.
    bool r1Zero = std::trunc(std::fabs(r1)) == 0.0;
    bool r2Zero = std::trunc(std::fabs(r2)) == 0.0;
    double ux = m_startUnitX, uy = m_startUnitY;
    double theta0 = std::atan2(uy, ux);
    // These three values belong to a clothoid that runs the full segment length from zero
    // curvature, so only the four branches with one straight end use them. With A = 100 and len =
    // 50 they are x = 49.922, y = 2.081 and tau = 0.125 rad.
    double x = CalcClotoideXCartesian(len);
    double y = CalcClotoideYCartesian(len);
    double tau = CalcClotoideAccumAngle(len);
    double thetaE = 0.0, ex = 0.0, ey = 0.0;
    bool matched = true;
    // With the straight end first, the local series starts at the start point along the start
    // direction. x goes forward and y goes to the side of the turn: right here, left in the next
    // branch.
    if (r1Zero && !r2Zero && r2 < 0.0) {
        thetaE = theta0 - tau;
        ex = m_startX + x * ux + y * uy;
        ey = m_startY + x * uy - y * ux;
    } else if (r1Zero && !r2Zero && r2 > 0.0) {
        thetaE = theta0 + tau;
        ex = m_startX + x * ux - y * uy;
        ey = m_startY + x * uy + y * ux;
    } else if (r2Zero && !r1Zero && r1 > 0.0) {
        // With the straight end last, the series runs backwards from the end point. Its axes
        // therefore follow the end direction thetaE, and the y term has the opposite sign to the
        // branches above for the same turning side.
        thetaE = theta0 + tau;
        ex = m_startX + x * std::cos(thetaE) + y * std::sin(thetaE);
        ey = m_startY + x * std::sin(thetaE) - y * std::cos(thetaE);
    } else if (r2Zero && !r1Zero && r1 < 0.0) {
        thetaE = theta0 - tau;
        ex = m_startX + x * std::cos(thetaE) - y * std::sin(thetaE);
        ey = m_startY + x * std::sin(thetaE) + y * std::cos(thetaE);
    } else if (!r1Zero && !r2Zero && std::fabs(r1) != std::fabs(r2)) {
        // With two curved ends the segment is the piece between l1 and l2 of one clothoid, so the
        // end point is a difference of two series points. Its length follows from the radii and
        // the parameter; len is not used. Radii 200 and 100 with A = 100 give l1 = 50, l2 = 100
        // and a turn of 0.5 - 0.125 = 0.375 rad.
        double a2 = m_klotoideParam * m_klotoideParam;
        double l1 = a2 / std::fabs(r1), l2 = a2 / std::fabs(r2);
        double dx = std::fabs(CalcClotoideXCartesian(l2) - CalcClotoideXCartesian(l1));
        double dy = std::fabs(CalcClotoideYCartesian(l2) - CalcClotoideYCartesian(l1));
        double tau1 = CalcClotoideAccumAngle(l1), tau2 = CalcClotoideAccumAngle(l2);
        double psi = 0.0;
        if (r1 < 0.0 && std::fabs(r2) < std::fabs(r1)) {  // right turn, curvature growing
            thetaE = theta0 - (tau2 - tau1);
            // psi is the direction at the zero curvature point, found by undoing the turn tau1
            // made before the start. dx is laid along it and dy to the right.
            psi = theta0 + tau1;
            ex = m_startX + dx * std::cos(psi) + dy * std::sin(psi);
            ey = m_startY + dx * std::sin(psi) - dy * std::cos(psi);
        } else if (r1 < 0.0) {  // right turn, curvature falling
            thetaE = theta0 + tau2 - tau1;
            // Here the zero curvature point lies ahead, in direction theta0 - tau1. psi is a
            // quarter turn to the left of that, so dy goes along psi and the dx terms carry
            // swapped sine and cosine.
            psi = theta0 + kHalfPi - tau1;
            ex = m_startX + dy * std::cos(psi) + dx * std::sin(psi);
            ey = m_startY + dy * std::sin(psi) - dx * std::cos(psi);
        } else if (std::fabs(r2) < std::fabs(r1)) {  // left turn, curvature growing
            thetaE = theta0 + tau2 - tau1;
            psi = theta0 - tau1;
            ex = m_startX + dx * std::cos(psi) - dy * std::sin(psi);
            ey = m_startY + dx * std::sin(psi) + dy * std::cos(psi);
        } else {  // left turn, curvature falling
            thetaE = theta0 - tau2 + tau1;
            // This mirrors the falling right turn: the straight direction ahead is theta0 + tau1,
            // and psi lies a quarter turn to its right.
            psi = theta0 - kHalfPi + tau1;
            ex = m_startX + dy * std::cos(psi) - dx * std::sin(psi);
            ey = m_startY + dy * std::sin(psi) + dx * std::cos(psi);
        }
    } else {
        matched = false;  // equal radius magnitudes or two straight ends: nothing to derive
    }
    // Without a match the end point and end direction stay as they were set, and the segment still
    // counts as calculated.
    if (matched) {
        m_endX = ex;
        m_endY = ey;
        m_endUnitX = std::cos(thetaE);
        m_endUnitY = std::sin(thetaE);
    }
    m_segmCalc = 1;
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Points and directions

int CHorSegment::CalcXYCoord(double station, double xy[2]) const
{
    // Both end stations are allowed. The return comes before any write, which keeps the caller's
    // xy as it was.
    if (!xy || station < m_startStation || station > m_endStation || m_endStation - m_startStation < kMinLength)
        return 0;
    double s = station - m_startStation;
    switch (m_type) {
    case STRAIGHT:
    case CHAINED_STRAIGHT:
        xy[0] = m_startX + s * m_startUnitX;
        xy[1] = m_startY + s * m_startUnitY;
        return 1;
    case ARC:
    case CHAINED_ARC: {
        double r = m_startR;
        if (std::fabs(r) <= kMinRadius)
            return 0;
        // The centre lies r to the left of the start direction, and a negative r moves it to the
        // right without a separate case. From (0, 0) along X with r = 100 the centre is (0, 100),
        // and s = 157.08 leads to (100, 100).
        double phi0 = std::atan2(m_startUnitY, m_startUnitX);
        double phi = phi0 + s / r;
        double cx = m_startX - r * std::sin(phi0);
        double cy = m_startY + r * std::cos(phi0);
        xy[0] = cx + r * std::sin(phi);
        xy[1] = cy - r * std::cos(phi);
        return 1;
    }
    case CLOTHOID:
    case CHAINED_CLOTHOID:
        return CalcClotoideXYByZintra(station, xy);
    default:
        return 0;
    }
}

int CHorSegment::CalcXYDirVector(double station, double dir[2]) const
{
    // The same limits as in CalcXYCoord, so on straights and arcs a station that gives a point
    // also gives a direction.
    if (!dir || station < m_startStation || station > m_endStation || m_endStation - m_startStation < kMinLength)
        return 0;
    double s = station - m_startStation;
    switch (m_type) {
    case STRAIGHT:
    case CHAINED_STRAIGHT:
        dir[0] = m_startUnitX;
        dir[1] = m_startUnitY;
        return 1;
    case ARC:
    case CHAINED_ARC: {
        double r = m_startR;
        if (std::fabs(r) <= kMinRadius)
            return 0;
        // The start angle plus the signed turn; the centre is not needed for a direction.
        double phi = std::atan2(m_startUnitY, m_startUnitX) + s / r;
        dir[0] = std::cos(phi);
        dir[1] = std::sin(phi);
        return 1;
    }
    case CLOTHOID:
    case CHAINED_CLOTHOID:
        return CalcClotoideDirVector(station, dir);
    default:
        return 0;
    }
}

// The first three terms of the series, which suit arc lengths up to about the parameter; the terms
// left out grow quickly beyond that. The parameter divides here and in the two functions below, so
// it must not be 0.
double CHorSegment::CalcClotoideXCartesian(double l) const
{
    double a4 = std::pow(m_klotoideParam, 4);
    return l - std::pow(l, 5) / (40.0 * a4) + std::pow(l, 9) / (3456.0 * a4 * a4);
}

double CHorSegment::CalcClotoideYCartesian(double l) const
{
    double a2 = m_klotoideParam * m_klotoideParam;
    return std::pow(l, 3) / (6.0 * a2) - std::pow(l, 7) / (336.0 * a2 * a2 * a2) +
           std::pow(l, 11) / (42240.0 * a2 * a2 * a2 * a2 * a2);
}

// The angle is unsigned and the same for both turning sides; the caller adds or subtracts it. l =
// 50 with A = 100 gives 2500 / 20000 = 0.125 rad.
double CHorSegment::CalcClotoideAccumAngle(double l) const
{
    return l * l / (2.0 * m_klotoideParam * m_klotoideParam);
}

int CHorSegment::ClotoidePoint(double station, double* x, double* y, double* direction) const
{
    // station is a by-value parameter, so stepping back changes only what the routine is asked,
    // not the segment.
    if (station >= m_endStation)
        station = m_endStation - kEndStepBack;
    double stations[2] = {m_startStation, m_endStation};
    double radii[2] = {m_startR, m_endR};
    // Two curved ends of the same side go to the routine with their signs turned. With a straight
    // end the product is 0 and the radii go as stored, so the two cases have to stay apart.
    if (m_startR * m_endR > 1e-5) {
        radii[0] = -m_startR;
        radii[1] = -m_endR;
    }
    double xs[2] = {m_startX, m_endX};
    double ys[2] = {m_startY, m_endY};
    double outStation = 0.0, gon = 0.0;
    int found = 0;
    CvZintra zintra;  // opens no base: used for this one computation only
    // The routine's direction is in gon, with 400 to the full circle: 100 gon becomes pi/2.
    zintra.QlFindOnePtOnClotoide(station, stations, radii, m_klotoideParam, xs, ys, &outStation, x, y, &gon, &found);
    if (!found)
        return 0;
    *direction = gon / 400.0 * kTwoPi;
    return 1;
}

int CHorSegment::CalcClotoideXYByZintra(double station, double xy[2]) const
{
    // The routine writes into locals, and xy is filled only after it has found the point, so a
    // miss leaves the caller's values alone. The station is not checked against the segment's
    // start here.
    double x = 0.0, y = 0.0, g = 0.0;
    if (!xy || !ClotoidePoint(station, &x, &y, &g))
        return 0;
    xy[0] = x;
    xy[1] = y;
    return 1;
}

int CHorSegment::CalcClotoideDirVector(double station, double dir[2]) const
{
    // Only the direction is used; x and y are there because ClotoidePoint delivers all three
    // together.
    double x = 0.0, y = 0.0, g = 0.0;
    if (!dir || !ClotoidePoint(station, &x, &y, &g))
        return 0;
    dir[0] = std::cos(g);
    dir[1] = std::sin(g);
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Text

int CHorSegment::ListHorSegData(std::string* out, int withHeader) const
{
    // A null target is no error: nothing is written and the result is still 1.
    if (!out)
        return 1;
    std::string text;
    if (withHeader)
        text = vx::Format("%5s %5s %12s %12s %12s %9s \r\n%12s%12s %12s %12s %9s %10s\r\n", "No.", "Type",
                          "Start-St.", "Start-X", "Start-Y", "Start-R", "", "End-St.", "End-X", "End-Y", "End-R",
                          "Clot. par");
    // The column widths repeat those of the header above, so a change to one format needs the same
    // change in the other. The caller's string is replaced, not extended.
    text += vx::Format("%5i %5i %12.3f %12.3f %12.3f %9.3f \r\n%12s%12.3f %12.3f %12.3f %9.3f %10.3f\r\n",
                       m_horSegNo, m_type, m_startStation, m_startX, m_startY, m_startR, "", m_endStation, m_endX,
                       m_endY, m_endR, m_klotoideParam);
    *out = text;
    return 1;
}

int CHorSegment::ConvertToASCII(std::string* out, int) const
{
    // After the three numbers the values follow the constructor's order: start, end, radii,
    // parameter. Three decimals are written, so anything finer than a millimetre is not in the
    // text.
    if (!out)
        return 1;
    *out = vx::Format("RFLHORI  %5i %5i %5i %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f\r\n", m_horSegNo,
                      m_refLineNo, m_type, m_startStation, m_startX, m_startY, m_endStation, m_endX, m_endY,
                      m_startR, m_endR, m_klotoideParam);
    return 1;
}
