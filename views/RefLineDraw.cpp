// Reference line in the frame view: view positions by station, the view extent, and the drawing of
// the line, its number labels and its axis ticks.
//
// Sizes are logical units of the view's map mode: a view point (map-mode scaling times the turned
// model point) times the frame's ratio and the attributes' scaling, truncated to an integer.
// u = map-mode scaling / 10000 (1 or 10) is the unit of pen widths and text heights; texts are at
// least 40 u high and 0.6 times as high on any device that is not a raster display.
#include <algorithm>
#include <cmath>

#include "analysis/Frame.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "model/FrameDrawAtt.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

using vx::kHalfPi;
// The direction opposite to kHalfPi; the two of them give the ends of a tick on either side of the
// line.
constexpr double kThreeHalfPi = 3.0 * vx::kHalfPi;
// Font angles are given in tenths of a degree, so a quarter turn becomes 900.
constexpr double kTenthsOfDegreePerRadian = 1800.0 / vx::kPi;
const vx::COLORREF kBlue = vx::RGB(0, 0, 230);
const vx::COLORREF kBlack = vx::RGB(0, 0, 0);

// Cuts the height to a whole number. Both angles are in tenths of a degree, and 0 gives level
// text.
vx::CFont SwissFont(double height, int escapement, int orientation)
{
    vx::CFont font;
    font.CreateFont(static_cast<int>(height), 0, escapement, orientation, vx::FW_NORMAL, false, false, false, 0, 0, 0,
                    0, vx::FF_SWISS, "Swiss");
    return font;
}

}  // namespace

// Returns 1 and fills v when the station has a coordinate; otherwise it returns 0 and leaves v
// untouched, so callers must test the result or set v beforehand. The map-mode scaling is
// included, while ratio and drawing scaling are left to the caller.
int CRefLine::GetViewByStation(double v[2], CFrame* frame, double s)
{
    if (!v || !frame || !frame->GetFrameDrawAtt())
        return 0;
    double k = frame->GetFrameDrawAtt()->GetMapModeScaling(0);
    double c[3] = {0.0, 0.0, 0.0};  // a line of vertical segments alone fills Z only
    if (!CalcCoordByStation(s, c))
        return 0;
    frame->CalcRotCoord(c);  // (depth, screen x, screen y)
    v[0] = k * c[1];
    v[1] = k * c[2];
    return 1;
}

// Gives the angle of the line as it appears on the screen, in radians, from the view points at s
// and 0.1 further on. Without a frame the overload that takes only the station answers. It returns
// 0 when no direction can be found.
double CRefLine::FindRefLineDirection(double s, CFrame* frame)
{
    if (!frame)
        return FindRefLineDirection(s);
    double c[3] = {0.0, 0.0, 0.0};  // a line of vertical segments alone fills Z only
    if (!CalcCoordByStation(s, c))
        return 0.0;
    double p[2], q[2];
    if (!GetViewByStation(p, frame, s))
        return 0.0;
    if (!GetViewByStation(q, frame, s + 0.1)) {
        if (!GetViewByStation(q, frame, s - 0.1))
            return 0.0;  // no second point within the step: no direction to show
        // At the end of the line the second point lies behind s. For s = 50 the pair is 50 and
        // 49.9, and the swap makes the angle point towards rising stations again.
        std::swap(p, q);
    }
    return std::atan2(q[1] - p[1], q[0] - p[0]);
}

// Takes the extent from the view points at the segment ends or, when there are no horizontal
// segments, at the listed coordinates. With no stations at all both corners stay at zero.
void CRefLine::GetMaxMinView(double min[2], double max[2], CFrame* frame)
{
    if (!min || !max)
        return;
    min[0] = min[1] = max[0] = max[1] = 0.0;
    std::vector<double> stations;
    if (!m_horSegList.empty()) {
        // The first start and then every end, so a chain of three segments gives four stations
        // without repeating the joints.
        stations.push_back(m_horSegList.front()->GetStartStation());
        for (const auto& h : m_horSegList)
            if (h)
                stations.push_back(h->GetEndStation());
    } else if (!m_coordList.empty()) {
        // The stations of the coordinates are read just below, so they have to be filled in first.
        FillCoordListStations();
        for (const auto& c : m_coordList)
            if (c)
                stations.push_back(c->GetStationNo());
    }
    bool first = true;
    for (double s : stations) {
        double v[2] = {0.0, 0.0};
        GetViewByStation(v, frame, s);
        for (int i = 0; i < 2; ++i) {
            // The first point sets both limits, so the zeros from above do not count: values 5 and
            // 8 give a minimum of 5, not 0.
            min[i] = first ? v[i] : std::min(min[i], v[i]);
            max[i] = first ? v[i] : std::max(max[i], v[i]);
        }
        first = false;
    }
}

// Draws the line, its number near both ends and the axis ticks, each under its own switch in the
// attributes. Line number 0 is not drawn. The frame's own attributes stand in when none are
// passed.
void CRefLine::DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame)
{
    if (!dc || m_no == 0 || !frame)
        return;
    if (!att)
        att = frame->GetFrameDrawAtt();
    if (!att)
        return;
    const int u = att->GetMapModeScaling(0) / 10000;
    const double r = frame->GetRatio();
    const double k = att->GetScaling();
    const double w = std::min(frame->GetDrawExt() / 400.0, 3.0);
    const bool screen = dc->GetDeviceCaps(vx::TECHNOLOGY) == vx::DT_RASDISPLAY;

    const int oldBkMode = dc->SetBkMode(vx::TRANSPARENT);
    // A width of 2.5 is cut to 2 units, and anything below 1 becomes one unit, so the line does
    // not lose its width on a small drawing.
    int penWidth = static_cast<int>(std::trunc(w)) * u;
    if (penWidth == 0)
        penWidth = u;
    vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, penWidth, screen ? kBlue : kBlack));
    // As w is at most 3, the height without zoom stays at the floor of 40 u; with zoom, w = 3 and
    // k = 2 give 60 u. The user's factor and the device factor come after the floor, so paper text
    // can be 24 u high.
    double h = 10.0 * (att->GetZoomRefLineNo() ? w * k * u : w * u);
    if (40.0 * u > h)
        h = 40.0 * u;
    h = att->GetRefLineNoFac() * h * (screen ? 1.0 : 0.6);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_BOTTOM | vx::TA_CENTER);
    const vx::COLORREF oldColor = dc->SetTextColor(kBlack);
    vx::CFont oldFont = dc->SelectObject(SwissFont(h, 0, 0));

    // The view point already contains the map-mode scaling, so only ratio and drawing scaling are
    // missing here.
    auto toDevice = [r, k](const double v[2]) {
        return vx::CPoint{static_cast<int>(std::trunc(v[0] * r * k)), static_cast<int>(std::trunc(v[1] * r * k))};
    };
    if (att->GetShowRefLines()) {
        FillCoordListStations();
        const double start = GetStationStart(), end = GetStationEnd();
        // A plot limit counts only if it lies on the line. For a line from 0 to 100 with limits -5
        // and 60 the start stays at 0 and the end becomes 60.
        double a = start, b = end;
        if (m_limitPlot) {
            if (start <= m_stationMinPlot && m_stationMinPlot <= end)
                a = m_stationMinPlot;
            if (start <= m_stationMaxPlot && m_stationMaxPlot <= end)
                b = m_stationMaxPlot;
        }
        if (b - a > 0.01) {
            // At most 200 pieces, none shorter than 0.1 m unless the line is.
            const int n = static_cast<int>(std::trunc(std::min((b - a) / 0.1, 200.0)));
            // A length of 50 m gives 200 pieces of 0.25 m, and 5.05 m gives 50 pieces of 0.101 m.
            const double d = (b - a) / n;
            for (int i = 0; i < n; ++i) {
                // Both ends are worked out for each piece, so a station without a coordinate
                // leaves a gap and does not join its neighbours. The min keeps rounding from
                // carrying the last piece past b.
                double p[2], q[2];
                if (!GetViewByStation(p, frame, a + i * d) ||
                    !GetViewByStation(q, frame, std::min(a + (i + 1) * d, b)))
                    continue;
                dc->MoveTo(toDevice(p));
                dc->LineTo(toDevice(q));
            }
        }
    }
    if (att->GetShowRefLineNo()) {
        dc->SetTextColor(kBlue);
        const std::string text = vx::Format("%i", m_no);
        for (double s : {std::max(m_stationMinPlot, GetStationStart()), std::min(m_stationMaxPlot, GetStationEnd())}) {
            double v[2];
            if (GetViewByStation(v, frame, s))
                dc->TextOut(static_cast<int>(std::trunc(v[0] * r * k + 30)),
                            static_cast<int>(std::trunc(v[1] * r * k + 10)), text);
        }
    }
    // Called whether or not the line itself is shown, as the ticks have their own switch. The pen
    // width is passed on because the tick length is derived from it.
    DrawRefLineAxis(dc, att, frame, penWidth);

    dc->SelectObject(oldPen);
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
}

// Draws a tick square to the line at each axis within the plotted range and, if wanted, the axis
// name at its lower end. Font, pen, alignment and text colour are put back at the end.
void CRefLine::DrawRefLineAxis(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int penWidth)
{
    if (!dc || !frame)
        return;
    CFrameDrawAtt* source = att ? att : frame->GetFrameDrawAtt();
    if (!source || !source->GetShowRefLineAxis())
        return;
    const int u = source->GetMapModeScaling(0) / 10000;
    const double r = frame->GetRatio();
    const double k = source->GetScaling();
    const double w = std::min(frame->GetDrawExt() / 400.0, 3.0);
    const bool screen = dc->GetDeviceCaps(vx::TECHNOLOGY) == vx::DT_RASDISPLAY;
    const bool zoomNo = source->GetZoomRefLineAxisNo() != 0;
    const double noFac = source->GetRefLineAxisNoFac();

    // This is half the tick, since it reaches len to both sides. A pen width of 3 and a factor of
    // 2 give 6, which the floor lifts to 25 u.
    double len = zoomNo ? penWidth * noFac : (k != 0.0 ? penWidth * noFac / k : 0.0);
    if (25.0 * u > len)
        len = 25.0 * u;
    double a = GetStationStart(), b = GetStationEnd();
    if (m_limitPlot) {
        // Narrows the range to what line and limits share. If they share nothing, a is greater
        // than b and the test below skips every axis.
        a = std::max(m_stationMinPlot, a);
        b = std::min(m_stationMaxPlot, b);
    }
    const vx::COLORREF oldColor = dc->SetTextColor(kBlack);
    vx::CFont oldFont = dc->SelectObject(vx::CFont());  // the device's system font
    vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, static_cast<int>(std::trunc(len / 10.0)), kBlue));
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_BOTTOM);

    for (const auto& axis : m_axisList) {
        if (!axis)
            continue;
        double st = axis->GetStationNo();
        // An axis within 0.01 of an end is moved onto it. With b = 100 an axis at 100.004 is still
        // drawn, at a station that the line does have.
        if (std::fabs(st - a) < 0.01)
            st = a;
        if (std::fabs(st - b) < 0.01)
            st = b;
        if (st < a || st > b)
            continue;
        double v[2];
        if (!GetViewByStation(v, frame, st))
            continue;
        const double px = v[0] * r * k, py = v[1] * r * k;
        const double theta = FindRefLineDirection(st, frame);
        // For a level line, theta = 0, the tick runs from len above the point to len below it.
        dc->MoveTo(static_cast<int>(std::trunc(px + len * std::cos(theta + kHalfPi))),
                   static_cast<int>(std::trunc(py + len * std::sin(theta + kHalfPi))));
        const vx::CPoint end{static_cast<int>(std::trunc(px + len * std::cos(theta + kThreeHalfPi))),
                             static_cast<int>(std::trunc(py + len * std::sin(theta + kThreeHalfPi)))};
        dc->LineTo(end);
        if (source->GetShowRefLineAxisNo()) {
            double h = 10.0 * (zoomNo ? w * k * u : w * u);
            if (40.0 * u > h)
                h = 40.0 * u;
            h = h * noFac * (screen ? 1.0 : 0.6);
            // Turns the name to run along the tick. A level line gives -900, which becomes 2700; a
            // line rising straight up gives 0. Adding 3600 brings negative angles into the range
            // of one full turn.
            int e = static_cast<int>(std::trunc(kTenthsOfDegreePerRadian * theta - 900));
            if (e < 0)
                e += 3600;
            dc->SelectObject(SwissFont(h, -e, e));
            dc->SetTextAlign(vx::TA_BOTTOM | vx::TA_CENTER);
            dc->SetTextColor(kBlue);
            // The name is padded on the right to 20 characters, and the centring works on the
            // padded text. Longer names are written in full.
            dc->TextOut(end.x + 3, end.y + 3, vx::Format("%-20s", axis->GetName().c_str()));
            dc->SelectObject(vx::CFont());
        }
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
}

// Line 0 holds the section library: its sections stand at no station in space, and their
// global coordinates were never placed, so they are not drawn.
void CRefLine::DrawKeySections(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!dc || !att || m_no <= 0) return;
    // One thin pen is selected around the whole loop, with a width of 1 that does not grow with
    // the map mode.
    const vx::CPen old = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, kBlack));
    for (const auto& ks : m_keySectionList)
        if (ks) ks->DrawMe3d(dc, att);
    dc->SelectObject(old);
}

// Unlike the key sections, the profiles are drawn for any line number, including 0.
void CRefLine::DrawRoadProfiles(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!dc || !att) return;
    const vx::CPen old = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, vx::RGB(0, 0, 130)));
    for (const auto& profile : m_roadProfileList)
        if (profile) profile->DrawMe3d(dc, att);
    dc->SelectObject(old);
}
