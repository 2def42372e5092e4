// Reference line: record, lists, geometry by station, key sections along the line, road profiles
// at any station, listing and geometry copy.
//
// Invariants kept by the list operations:
//  1. The key-section list and the road-profile list are in ascending station order with no two
//     equal stations (AddKeySection, AddRoadProfile: exact comparison; equal replaces).
//  2. The axis, horizontal-segment, vertical-segment and coordinate-point lists are in ascending
//     number order with no two equal numbers (AddAxis, AddHorSegment, AddVerSegment, AddCoord).
//  3. Temporary key sections (drawing aids) sit between the permanent ones only between
//     CreateTempSections and DeleteTempSections; CreateSectionAt never takes one as governing
//     section.
//  4. The geometry is horizontal + vertical segments, or coordinate points; a line that holds
//     both kinds has no geometry (every station fails).
#include "geometry/RefLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLineNo.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "platform/MessageBox.h"

namespace {

constexpr double kStationTol = 1e-5;     // axis and key-section station matching
constexpr double kTempSectionStep = 5.0; // m between temporary drawing sections
constexpr int kMaxTempSectionsPerInterval = 100000;  // bounds a mistyped station far away
constexpr double kDirectionStep = 0.1;   // m between the two points of FindRefLineDirection

// Deep copy of an owning list with the element's own copy constructor.
template <class T>
std::vector<std::unique_ptr<T>> CopyList(const std::vector<std::unique_ptr<T>>& src)
{
    // Null entries are dropped, so the copy may be shorter than its source and positions need not
    // agree.
    std::vector<std::unique_ptr<T>> out;
    out.reserve(src.size());
    for (const auto& p : src)
        if (p)
            out.push_back(std::make_unique<T>(*p));
    return out;
}

// Ordered insertion with replacement of an equal key: before the first object with an equal key
// (which is removed and deleted) or a greater key; appended at the end.
template <class T, class Key>
void InsertOrdered(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> obj, Key key)
{
    if (!obj)
        return;
    // Needs a list already in ascending order, because the search ends at the first greater key.
    // In 1, 3, 5 a new 3 takes the place of the old one, 4 goes in before 5, and 9 is appended.
    // Whoever holds a pointer to a replaced object must drop it.
    double k = key(*obj);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!*it)
            continue;
        double kk = key(**it);
        if (kk == k) {
            *it = std::move(obj);  // the old object is deleted here
            return;
        }
        if (kk > k) {
            list.insert(it, std::move(obj));
            return;
        }
    }
    list.push_back(std::move(obj));
}

// The object stays owned by the list. Its address survives insertions and removals of other
// elements, since only the owning pointers move, but not its own replacement or deletion.
template <class T, class Pred>
T* FindFirst(const std::vector<std::unique_ptr<T>>& list, Pred pred)
{
    for (const auto& p : list)
        if (p && pred(*p))
            return p.get();
    return nullptr;
}

// Removes and deletes every element of a list from its tail.
template <class T>
void EmptyFromTail(std::vector<std::unique_ptr<T>>& list)
{
    while (!list.empty())
        list.pop_back();
}

// Copies n bytes whatever they hold and does not stop at a terminator, so both buffers must be n
// bytes long. With a null on either side nothing is copied.
void CopyBytes(char* dst, const char* src, int n)
{
    if (dst && src)
        std::memcpy(dst, src, static_cast<size_t>(n));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Construction

CRefLine::CRefLine()
{
    // Takes 11 bytes with the terminator, which m_zelpName must be able to hold.
    std::strcpy(m_zelpName, "Not in use");
}

CRefLine::CRefLine(int no, const std::string& name, int type) : m_no(no), m_name(name), m_type(type)
{
    std::strcpy(m_zelpName, "Not in use");
}

CRefLine::CRefLine(const CRefLine& o)
    : m_no(o.m_no), m_name(o.m_name), m_type(o.m_type), m_roadModel(o.m_roadModel),
      m_featureCode(o.m_featureCode), m_groupNo(o.m_groupNo), m_column(o.m_column),
      m_refLineFromColumn(o.m_refLineFromColumn), m_columnAtStationNo(o.m_columnAtStationNo),
      m_columnType(o.m_columnType), m_columnLocation(o.m_columnLocation), m_columnOffset(o.m_columnOffset),
      m_columnAngle(o.m_columnAngle), m_columnRotation(o.m_columnRotation),
      m_columnRotationCalcType(o.m_columnRotationCalcType), m_columnTop(o.m_columnTop),
      m_columnBottom(o.m_columnBottom), m_connect(o.m_connect), m_connectRefLineNo(o.m_connectRefLineNo),
      m_connectType(o.m_connectType), m_axisList(CopyList(o.m_axisList)),
      m_horSegList(CopyList(o.m_horSegList)), m_verSegList(CopyList(o.m_verSegList)),
      m_coordList(CopyList(o.m_coordList)), m_roadProfileList(CopyList(o.m_roadProfileList)),
      m_limitPlot(o.m_limitPlot), m_stationMinPlot(o.m_stationMinPlot), m_stationMaxPlot(o.m_stationMaxPlot),
      m_linjePaalegg(o.m_linjePaalegg)
{
    std::memcpy(m_zelpName, o.m_zelpName, sizeof m_zelpName);
    std::memcpy(m_pathToRoadGeom, o.m_pathToRoadGeom, sizeof m_pathToRoadGeom);
    // Key sections are copied without a further update (temporary ones too, flag included).
    for (const auto* src : {&o.m_keySectionList, &o.m_profileStdList, &o.m_profileGenList}) {
        // The three lists have the same type; the address of the source list tells which list of
        // this line is its counterpart.
        CKeySectionList* dst = src == &o.m_keySectionList  ? &m_keySectionList
                               : src == &o.m_profileStdList ? &m_profileStdList
                                                            : &m_profileGenList;
        for (const auto& k : *src)
            if (k)
                dst->push_back(std::make_unique<CKeySection>(*k, 0));
    }
}

CRefLine::~CRefLine()
{
    EmptyFromTail(m_axisList);
    EmptyFromTail(m_keySectionList);
    EmptyFromTail(m_horSegList);
    EmptyFromTail(m_verSegList);
    EmptyFromTail(m_profileStdList);
    EmptyFromTail(m_profileGenList);
    EmptyFromTail(m_coordList);
    EmptyFromTail(m_roadProfileList);
}

// The caller's buffer must have kZelpNameSize readable bytes, even for a short name. The last byte
// is then forced to zero, so that a longer name is cut and the stored one always ends.
void CRefLine::SetZelpName(const char* buffer)
{
    CopyBytes(m_zelpName, buffer, kZelpNameSize);
    m_zelpName[kZelpNameSize - 1] = '\0';
}

// Writes the full kZelpNameSize bytes, not just the text, so the buffer must be that large.
void CRefLine::GetZelpName(char* buffer) const
{
    CopyBytes(buffer, m_zelpName, kZelpNameSize);
}

// Works as SetZelpName does, with kPathSize bytes read from the caller's buffer.
void CRefLine::SetPathToRoadGeom(const char* buffer)
{
    CopyBytes(m_pathToRoadGeom, buffer, kPathSize);
    m_pathToRoadGeom[kPathSize - 1] = '\0';
}

void CRefLine::GetPathToRoadGeom(char* buffer) const
{
    CopyBytes(buffer, m_pathToRoadGeom, kPathSize);
}

void CRefLine::SetColumnValues(double location, double offset, double angle, double top, double bottom)
{
    m_columnLocation = location;
    m_columnOffset = offset;
    m_columnAngle = angle;
    m_columnTop = top;
    m_columnBottom = bottom;
}

// Each pointer may be null when the caller has no use for that value.
void CRefLine::GetColumnValues(double* location, double* offset, double* angle, double* top, double* bottom) const
{
    if (location) *location = m_columnLocation;
    if (offset) *offset = m_columnOffset;
    if (angle) *angle = m_columnAngle;
    if (top) *top = m_columnTop;
    if (bottom) *bottom = m_columnBottom;
}

// ---------------------------------------------------------------------------------------------------
// Look-ups

CAxis* CRefLine::GetAxisPtr(int no) const
{
    return FindFirst(m_axisList, [no](const CAxis& a) { return a.GetNo() == no; });
}

// The list runs by axis number, not by station, so if several axes lie within the tolerance the
// lowest number is returned rather than the nearest axis.
CAxis* CRefLine::GetAxisPtrFromStNo(double station) const
{
    return FindFirst(m_axisList,
                     [station](const CAxis& a) { return std::fabs(station - a.GetStationNo()) <= kStationTol; });
}

CHorSegment* CRefLine::GetHorSegmPtr(int no) const
{
    return FindFirst(m_horSegList, [no](const CHorSegment& h) { return h.GetHorSegNo() == no; });
}

CVerSegment* CRefLine::GetVerSegmPtr(int no) const
{
    return FindFirst(m_verSegList, [no](const CVerSegment& v) { return v.GetVerSegNo() == no; });
}

CCoord* CRefLine::GetCoordPtr(int no) const
{
    return FindFirst(m_coordList, [no](const CCoord& c) { return c.GetCoordNo() == no; });
}

// Compares exactly, as AddRoadProfile does: what is found here is the very profile that adding one
// at this station would replace.
CRoadProfile* CRefLine::GetRoadProfilePtr(double station) const
{
    return FindFirst(m_roadProfileList, [station](const CRoadProfile& r) { return r.GetStationNo() == station; });
}

// Finds the section by address, not by station. The index holds only until the next insertion or
// removal; null and sections of other lines give -1.
int CRefLine::GetKeySectionIndex(const CKeySection* section) const
{
    for (size_t i = 0; i < m_keySectionList.size(); ++i)
        if (m_keySectionList[i].get() == section && section)
            return static_cast<int>(i);
    return -1;
}

// Uses the same exact comparison as AddKeySection, so 1 means that a section added at this station
// replaces none. Temporary sections occupy their stations too.
int CRefLine::IsStationNoFree(double station) const
{
    return FindFirst(m_keySectionList, [station](const CKeySection& k) { return k.GetStationNo() == station; })
               ? 0
               : 1;
}

double CRefLine::GetNextAvailStationNo() const
{
    if (m_keySectionList.empty() || !m_keySectionList.back())
        return 1.0;
    // The last section has the highest station because the list is ascending. 12.7 and 12.0 both
    // give 13, so the result lies beyond every section present.
    return std::trunc(m_keySectionList.back()->GetStationNo()) + 1.0;
}

int CRefLine::GetFirstFreeAxisNo() const
{
    // Among the numbers 1 to count + 1 at least one must be free when there are count axes. Axes
    // 1, 2, 4 give 3; axes 1, 2, 3 give 4.
    int count = static_cast<int>(m_axisList.size());
    for (int n = 1; n <= count; ++n)
        if (!GetAxisPtr(n))
            return n;
    return count + 1;
}

int CRefLine::IsModified(const CRefLine*, int* a, int* b) const
{
    if (a) *a = 1;
    if (b) *b = 1;
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// List changes

void CRefLine::AddAxis(std::unique_ptr<CAxis> axis)
{
    // The number is compared as a double, which represents every 32-bit integer exactly, so
    // distinct numbers never fall together.
    InsertOrdered(m_axisList, std::move(axis), [](const CAxis& a) { return static_cast<double>(a.GetNo()); });
}

void CRefLine::AddHorSegment(std::unique_ptr<CHorSegment> segment)
{
    InsertOrdered(m_horSegList, std::move(segment),
                  [](const CHorSegment& h) { return static_cast<double>(h.GetHorSegNo()); });
}

void CRefLine::AddVerSegment(std::unique_ptr<CVerSegment> segment)
{
    InsertOrdered(m_verSegList, std::move(segment),
                  [](const CVerSegment& v) { return static_cast<double>(v.GetVerSegNo()); });
}

void CRefLine::AddCoord(std::unique_ptr<CCoord> coord)
{
    // The number also decides where the point lies along the line: the station walks add up
    // distances in list order, so a new point between two numbers changes the stations of those
    // that follow by distance.
    InsertOrdered(m_coordList, std::move(coord), [](const CCoord& c) { return static_cast<double>(c.GetCoordNo()); });
}

void CRefLine::AddKeySection(std::unique_ptr<CKeySection> section)
{
    InsertOrdered(m_keySectionList, std::move(section), [](const CKeySection& k) { return k.GetStationNo(); });
}

void CRefLine::AddRoadProfile(std::unique_ptr<CRoadProfile> profile)
{
    InsertOrdered(m_roadProfileList, std::move(profile), [](const CRoadProfile& r) { return r.GetStationNo(); });
}

// Removes just the segment. Segments chained to it keep the start they have until
// RecalcChainedHorSegments runs.
void CRefLine::DeleteHorSegment(int no)
{
    auto it = std::find_if(m_horSegList.begin(), m_horSegList.end(),
                           [no](const auto& h) { return h && h->GetHorSegNo() == no; });
    if (it != m_horSegList.end())
        m_horSegList.erase(it);
}

void CRefLine::DeleteVerSegment(int no)
{
    auto it = std::find_if(m_verSegList.begin(), m_verSegList.end(),
                           [no](const auto& v) { return v && v->GetVerSegNo() == no; });
    if (it != m_verSegList.end())
        m_verSegList.erase(it);
}

void CRefLine::DeleteRoadProfile(double station)
{
    auto it = std::find_if(m_roadProfileList.begin(), m_roadProfileList.end(),
                           [station](const auto& r) { return r && r->GetStationNo() == station; });
    if (it != m_roadProfileList.end())
        m_roadProfileList.erase(it);
}

// The caller's pointer is dead once this returns 1. With null or a section that is not in this
// list nothing changes and 0 is returned.
int CRefLine::DeleteKeySection(const CKeySection* section)
{
    auto it = std::find_if(m_keySectionList.begin(), m_keySectionList.end(),
                           [section](const auto& k) { return section && k.get() == section; });
    if (it == m_keySectionList.end())
        return 0;
    m_keySectionList.erase(it);
    return 1;
}

int CRefLine::DeleteAxis(const CAxis* axis)
{
    auto it = std::find_if(m_axisList.begin(), m_axisList.end(),
                           [axis](const auto& a) { return axis && a.get() == axis; });
    if (it == m_axisList.end())
        return 0;
    m_axisList.erase(it);
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Geometry by station

// A segment that was never validated (calculated flag 0, no validation text yet) is validated once
// before use; one whose validation failed keeps its text and is not used. Chained segments take
// their start from their predecessor, so they are brought up to date together.
void CRefLine::ValidateHorSegments()
{
    // A type above 10 marks a segment chained to its predecessor: 12 is type 2 with its start
    // taken over. Such segments are only noted here and recalculated together after the loop, when
    // the independent ones have been dealt with.
    bool pendingChained = false;
    for (const auto& h : m_horSegList) {
        if (!h || h->GetSegmCalc() == 1)
            continue;
        std::string msg;
        h->GetValidateMessage(&msg);
        if (!msg.empty())
            continue;
        if (h->GetType() > 10)
            pendingChained = true;
        else
            h->CalculateAndValidate();
    }
    if (pendingChained)
        RecalcChainedHorSegments();
}

CHorSegment* CRefLine::FindHorSegment(double s)
{
    // Both ends of a segment belong to it and the last match wins. With segments 0-100 and
    // 100-200, station 100 is answered by the second one.
    CHorSegment* found = nullptr;
    for (const auto& h : m_horSegList)
        if (h && h->GetStartStation() <= s && h->GetEndStation() >= s)
            found = h.get();
    if (!found)
        return nullptr;
    if (found->GetSegmCalc() != 1)
        ValidateHorSegments();
    // Asked again because the validation just made may have failed; a segment without valid data
    // counts as no segment.
    return found->GetSegmCalc() == 1 ? found : nullptr;
}

// Being const, this validates nothing, so VerifyVerticalCurve must have run before it; an
// uncalculated segment is reported as none. As with horizontal segments, the last match wins.
CVerSegment* CRefLine::FindVerSegment(double s) const
{
    CVerSegment* found = nullptr;
    for (const auto& v : m_verSegList)
        if (v && v->IsStationOnSegment(s))
            found = v.get();
    return found && found->GetCalculated() == 1 ? found : nullptr;
}

// Measures length the way the line counts its stations. For differences of 3, 4 and 12 in X, Y and
// Z a horizontal line gets 5, a vertical one 12 and others 13.
double CRefLine::CoordDistance(const CCoord& p, const CCoord& q) const
{
    double dx = q.GetX() - p.GetX(), dy = q.GetY() - p.GetY(), dz = q.GetZ() - p.GetZ();
    switch (m_type) {
    case ST_HORIZONTAL:
        return std::sqrt(dx * dx + dy * dy);
    case ST_VERTICAL:
        return std::fabs(dz);
    default:
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
}

// Returns 1 when the station lies on the geometry. On a line of vertical segments alone only c[2]
// is written, so a caller that reads X and Y must set them beforehand.
int CRefLine::CalcCoordByStation(double s, double c[3])
{
    if (!c)
        return 0;
    bool hor = !m_horSegList.empty(), ver = !m_verSegList.empty(), crd = !m_coordList.empty();
    if ((!hor && !ver && !crd) || ((hor || ver) && crd)) {
        c[0] = c[1] = c[2] = 0.0;
        return 0;
    }
    if (hor) {
        CHorSegment* h = FindHorSegment(s);
        double xy[2] = {0.0, 0.0};
        if (!h || !h->CalcXYCoord(s, xy)) {
            c[0] = c[1] = c[2] = 0.0;
            return 0;
        }
        c[0] = xy[0];
        c[1] = xy[1];
    }
    if (hor || ver) {
        // Must come before FindVerSegment, which accepts only segments that are already
        // calculated.
        VerifyVerticalCurve(0);
        if (ver) {
            CVerSegment* v = FindVerSegment(s);
            if (!v) {
                c[2] = 0.0;
                return 0;
            }
            c[2] = v->CalcZCoordByStation(s);
            return 1;
        }
        // Horizontal segments without vertical ones: the line lies at height zero.
        c[2] = 0.0;
        return 1;
    }

    // Coordinate points: linear between a point and the following type-2 point.
    const CCoord* prev = nullptr;
    double s0 = 0.0, s1 = 0.0;
    for (const auto& p : m_coordList) {
        if (!p)
            continue;
        // A type-1 point carries its own station and starts a run; the others get theirs from the
        // distance to the point before. A run that starts beyond s gives no starting point.
        if (p->GetType() == 1) {
            s0 = p->GetStationNo();
            if (s >= s0)
                prev = p.get();
            continue;
        }
        if (!prev)
            continue;
        s1 = s0 + CoordDistance(*prev, *p);
        if (s >= s0 && s <= s1) {
            // With a type-1 point (0,0,0) at station 100 and the next point (30,40,0) on a
            // horizontal line, s1 is 150; station 125 gives t = 0.5 and (15,20,0). Coinciding
            // points give t = 0 instead of a division by zero.
            double t = s1 > s0 ? (s - s0) / (s1 - s0) : 0.0;
            c[0] = prev->GetX() + (p->GetX() - prev->GetX()) * t;
            c[1] = prev->GetY() + (p->GetY() - prev->GetY()) * t;
            c[2] = prev->GetZ() + (p->GetZ() - prev->GetZ()) * t;
            return 1;
        }
        prev = p.get();
        s0 = s1;
    }
    c[0] = c[1] = c[2] = 0.0;
    return 0;
}

int CRefLine::CalcDirByStation(double s, double d[3])
{
    if (!d)
        return 0;
    bool hor = !m_horSegList.empty(), ver = !m_verSegList.empty(), crd = !m_coordList.empty();
    if ((!hor && !ver && !crd) || ((hor || ver) && crd)) {
        d[0] = d[1] = d[2] = 0.0;
        return 0;
    }
    if (hor) {
        CHorSegment* h = FindHorSegment(s);
        double xy[2] = {0.0, 0.0};
        if (!h || !h->CalcXYDirVector(s, xy)) {
            d[0] = d[1] = d[2] = 0.0;
            return 0;
        }
        d[0] = xy[0];
        d[1] = xy[1];
    } else if (ver) {
        // Vertical segments alone have no plan direction: the tangent is the grade's own, never
        // one made up from whatever the caller's array held.
        d[0] = d[1] = 0.0;
    }
    if (hor || ver) {
        if (ver) {
            // The vertical curves are refreshed here too, so that a direction asked for on its own
            // never reads curve data older than the legs.
            VerifyVerticalCurve(0);
            CVerSegment* v = FindVerSegment(s);
            if (!v) {
                d[2] = 0.0;
                return 0;
            }
            d[2] = v->CalcZDirVector(s);
            // The plan direction and the vertical component come from different segments, so the
            // combined vector is scaled to unit length here.
            double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            if (len <= 0.0)
                return 0;
            d[0] /= len;
            d[1] /= len;
            d[2] /= len;
            return 1;
        }
        d[2] = 0.0;
        return 1;
    }

    // Coordinate points, with a tolerance of 1e-5 at both ends of a pair.
    const CCoord* prev = nullptr;
    double s0 = 0.0, s1 = 0.0;
    for (const auto& p : m_coordList) {
        if (!p)
            continue;
        if (p->GetType() == 1) {
            s0 = p->GetStationNo();
            if (s0 - s < kStationTol)
                prev = p.get();
            continue;
        }
        if (!prev)
            continue;
        s1 = s0 + CoordDistance(*prev, *p);
        // At a point shared by two pairs the earlier pair answers, because a station up to the
        // tolerance past its end still belongs to it. At a corner the direction is therefore that
        // of the leg arriving there.
        if ((s < s0 && s0 - s >= kStationTol) || (s > s1 && s - s1 >= kStationTol)) {
            prev = p.get();
            s0 = s1;
            continue;
        }
        double v[3] = {p->GetX() - prev->GetX(), p->GetY() - prev->GetY(), p->GetZ() - prev->GetZ()};
        double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (len <= 0.0)
            break;  // two coinciding points give no direction
        d[0] = v[0] / len;
        d[1] = v[1] / len;
        d[2] = v[2] / len;
        return 1;
    }
    d[0] = d[1] = d[2] = 0.0;
    return 0;
}

int CRefLine::CalcCoordAndDirByStation(double s, double c[3], double d[3], double n[3], CStructure* structure)
{
    return CalcCoordAndDirByStation(s, c, d, n, structure, 0);
}

// depth counts the column lines passed so far; each step to a base line adds one, which ends a
// ring of lines that refer to each other. When a coordinate or direction cannot be found the
// result is 0 and n is not written.
int CRefLine::CalcCoordAndDirByStation(double s, double c[3], double d[3], double n[3], CStructure* structure,
                                       int depth)
{
    if (!c || !d || !n)
        return 0;
    if (!CalcCoordByStation(s, c))
        return 0;
    if (!CalcDirByStation(s, d))
        return 0;
    // The tangent is handed out reversed, and the normal below is formed from the reversed vector.
    // A line running along +X gives d = (-1,0,0) and n = (0,-1,0), which is to its right.
    for (int i = 0; i < 3; ++i)
        d[i] = -d[i];
    if (m_column) {
        // The normal kept when no structure is given or the base line yields no direction.
        n[0] = 0.0;
        n[1] = 1.0;
        n[2] = 0.0;
        if (structure) {
            CRefLine* base = structure->GetRefLinePtr(m_refLineFromColumn);
            double bc[3], bd[3] = {0.0, 0.0, 0.0}, bn[3];
            // A column standing on itself would recurse without end: treat it as a missing base line.
            if (depth >= kMaxColumnChain) {
                base = nullptr;  // a chain of column lines that returns to itself
            } else if (base && base != this &&
                       base->CalcCoordAndDirByStation(m_columnAtStationNo, bc, bd, bn, structure, depth + 1)) {
                // A column's normal is the tangent of its base line at the column's station,
                // already reversed by the inner call.
                double len = std::sqrt(bd[0] * bd[0] + bd[1] * bd[1] + bd[2] * bd[2]);
                if (len > 0.0)
                    for (int i = 0; i < 3; ++i)
                        n[i] = bd[i] / len;
            }
            // A missing base line is reported but does not fail the call: the coordinate and the
            // tangent are good, and n holds the default Y direction.
            if (!base || base == this) {
                vx::MessageBox("Error: Unable to calculate column normal vector!", "", vx::MB_OK);
            }
        }
        return 1;
    }
    double h = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    if (h > 0.0) {
        n[0] = -d[1] / h;
        n[1] = d[0] / h;
    } else {
        // A vertical tangent on a line that is not a column has no horizontal normal of its own.
        n[0] = 0.0;
        n[1] = 1.0;
    }
    n[2] = 0.0;
    return 1;
}

int CRefLine::FindRefLineDirVector(double s, double d[3])
{
    return CalcDirByStation(s, d) ? 1 : 0;
}

// Angle in radians of the chord from s to a point 0.1 m further on. A station outside the geometry
// gives 0.0, which is also the angle of a line along +X, so the result alone does not show a
// failure.
double CRefLine::FindRefLineDirection(double s)
{
    double p[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};  // a line of vertical segments alone fills Z only
    if (!CalcCoordByStation(s, p))
        return 0.0;
    if (!CalcCoordByStation(s + kDirectionStep, q)) {
        if (CalcCoordByStation(s - kDirectionStep, q)) {
            // At the end of the line the second point lies behind s. The exchange keeps the chord
            // pointing towards rising stations; without it the angle would be turned by half a
            // circle.
            std::swap(p, q);
        } else {
            // No second point within the step: the tangent itself gives the direction.
            double d[3];
            if (!CalcDirByStation(s, d))
                return 0.0;
            return std::atan2(d[1], d[0]);
        }
    }
    return std::atan2(q[1] - p[1], q[0] - p[0]);
}

int CRefLine::RecalcChainedHorSegments()
{
    if (m_horSegList.empty())
        return 1;
    CHorSegment* first = m_horSegList.front().get();
    if (!first)
        return 0;
    if (first->GetType() > 10)
        first->SetType(first->GetType() - 10);  // the first segment has nothing to chain to
    // If the first segment fails, the chained ones are left as they are, for there is no valid end
    // to start from.
    if (!first->CalculateAndValidate())
        return 0;
    CHorSegment* prev = first;
    for (size_t i = 1; i < m_horSegList.size(); ++i) {
        CHorSegment* h = m_horSegList[i].get();
        if (!h || h->GetType() <= 10)
            continue;
        // The start data have to be set before the calculation, which works from them.
        h->SetStartUnitX(prev->GetEndUnitX());
        h->SetStartUnitY(prev->GetEndUnitY());
        h->SetStartStation(prev->GetEndStation());
        h->SetStartX(prev->GetEndX());
        h->SetStartY(prev->GetEndY());
        // A failure here does not change the return value. Users of a segment look at its own
        // calculated flag, as FindHorSegment does.
        h->CalculateAndValidate();
        prev = h;
    }
    return 1;
}

namespace {

// The vertex curves of every polygon leg from its neighbours, as the line evaluates them; a leg
// alone or a pair of legs gets them as well (a pair has one rounded vertex).
void LinkVerticalCurves(const CVerSegmentList& list) {
    // A segment can be finished only when its successor is known, so the loop always completes the
    // one before the current one. For A, B, C the calls are A with (none, B), B with (A, C), and
    // after the loop C with (B, none). Each leg is calculated just before it first serves as a
    // neighbour.
    CVerSegment* prevprev = nullptr;
    CVerSegment* prev = nullptr;
    for (const auto& v : list) {
        if (!v)
            continue;
        if (v->GetType() == CVerSegment::POLYGON_LEG)
            v->CalculateAndValidate();
        if (prev)
            prev->CalculateTangentPoints(prevprev, v.get());
        prevprev = prev;
        prev = v.get();
    }
    if (prev)
        prev->CalculateTangentPoints(prevprev, nullptr);
}

}  // namespace

// Tries a new or changed segment on copies, so the line itself is untouched whatever the outcome.
// InsertOrdered replaces a segment of the same number, which makes the trial serve for edits as
// well as additions.
bool CRefLine::VerticalGeometryFiniteWith(const CVerSegment& segment) const {
    CVerSegmentList copies;
    for (const auto& v : m_verSegList)
        if (v) copies.push_back(std::make_unique<CVerSegment>(*v));
    InsertOrdered(copies, std::make_unique<CVerSegment>(segment),
                  [](const CVerSegment& v) { return static_cast<double>(v.GetVerSegNo()); });
    // Straights and arcs come first, since LinkVerticalCurves calculates only the polygon legs
    // itself and uses the others as neighbours.
    for (const auto& v : copies)
        if (v->GetType() != CVerSegment::POLYGON_LEG) v->CalculateAndValidate();
    LinkVerticalCurves(copies);
    for (const auto& v : copies)
        if (!v->DerivedFinite()) return false;
    return true;
}

int CRefLine::VerifyVerticalCurve(int) {
    // Straights and arcs that were never validated are validated once (their gradient is derived).
    for (const auto& v : m_verSegList) {
        // Legs are passed over because LinkVerticalCurves recalculates them on every call anyway.
        if (!v || v->GetType() == CVerSegment::POLYGON_LEG || v->GetCalculated() == 1) continue;
        std::string msg;
        v->GetValidateMessage(&msg);
        // A text left by an earlier failure stops the segment from being tried again on each
        // query.
        if (msg.empty()) v->CalculateAndValidate();
    }
    // Every polygon leg gets its vertex curves from both neighbours.
    LinkVerticalCurves(m_verSegList);
    return 1;
}

// Writes the station of every point that is not type 1 as the previous station plus the distance.
// A type-1 point at station 100 in (0,0), followed by (30,40) and (30,100) on a horizontal line,
// gives 150 and 210. Until a point has been read, the previous one is the origin.
void CRefLine::FillCoordListStations()
{
    double s0 = 0.0;
    double px = 0.0, py = 0.0, pz = 0.0;
    for (const auto& p : m_coordList) {
        if (!p)
            continue;
        if (p->GetType() == 1) {
            s0 = p->GetStationNo();
        } else {
            CCoord origin;
            origin.SetX(px);
            origin.SetY(py);
            origin.SetZ(pz);
            p->SetStation(s0 + CoordDistance(origin, *p));
            s0 = p->GetStationNo();
        }
        px = p->GetX();
        py = p->GetY();
        pz = p->GetZ();
    }
}

// If there are coordinate points they decide, otherwise the first horizontal segment. A line of
// vertical segments alone starts at 0.
double CRefLine::GetStationStart() const
{
    double s = 0.0;
    if (!m_horSegList.empty() && m_horSegList.front())
        s = m_horSegList.front()->GetStartStation();
    if (!m_coordList.empty() && m_coordList.front())
        s = m_coordList.front()->GetStationNo();
    return s;
}

double CRefLine::GetStationEnd()
{
    double s = 0.0;
    if (!m_horSegList.empty() && m_horSegList.back())
        s = m_horSegList.back()->GetEndStation();
    if (!m_coordList.empty()) {
        // The last point's station is usually derived from distances, so it has to be brought up
        // to date before it is read. This is why the method is not const.
        FillCoordListStations();
        if (m_coordList.back())
            s = m_coordList.back()->GetStationNo();
    }
    return s;
}

int CRefLine::AnyGeometry() const
{
    return (!m_horSegList.empty() || !m_verSegList.empty() || !m_coordList.empty()) ? 1 : 0;
}

int CRefLine::CalcRefLineToCoGByStation(double s, double v[3])
{
    if (!v)
        return -1;
    // Ahead of the first section there is no cross section and so no offset; this is a valid
    // answer of zero, not a failure, which would return -1.
    if (m_keySectionList.empty() || !m_keySectionList.front() || m_keySectionList.front()->GetStationNo() > s) {
        v[0] = v[1] = v[2] = 0.0;
        return 1;
    }
    std::unique_ptr<CKeySection> k = CreateSectionAt(s, nullptr, 4);
    if (!k) {
        v[0] = v[1] = v[2] = 0.0;
        return -1;
    }
    double ef[2] = {0.0, 0.0};
    k->CalcDistRefLineToCoG(ef);
    k.reset();
    if (m_type == ST_HORIZONTAL) {
        // Vertical segments alone give no plan direction (X and Y stay as given): the offset then
        // has no direction to turn by and is refused below rather than read from unset memory.
        double t[3] = {0.0, 0.0, 0.0};
        if (!FindRefLineDirVector(s, t)) {
            v[0] = v[1] = v[2] = 0.0;
            return -1;
        }
        double len = std::sqrt(t[0] * t[0] + t[1] * t[1]);
        if (len <= 0.0) {
            v[0] = v[1] = v[2] = 0.0;
            return -1;
        }
        // The sideways offset is laid off to the right of the line in plan, and ef[1] goes
        // straight into Z. With ef = (0.5, -1.2) and a line along +X the result is (0, -0.5,
        // -1.2). Dividing by the plan length keeps a sloping tangent from shortening the offset.
        v[0] = ef[0] * t[1] / len;
        v[1] = -ef[0] * t[0] / len;
        v[2] = ef[1];
        return 1;
    }
    if (m_type == ST_VERTICAL || m_type == ST_SPATIAL) {
        v[0] = v[1] = v[2] = 0.0;
        return 1;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------
// Key sections along the line

CKeySection* CRefLine::GetKeySectionPtr(double s) const
{
    // Stations are identities to three decimals: round s as text, as a key section stores its own.
    double rounded = std::strtod(vx::Format("%.3lf", s).c_str(), nullptr);
    // For s = 12.34567 the rounded value is 12.346, which finds the section stored at 12.346.
    return FindFirst(m_keySectionList,
                     [rounded](const CKeySection& k) { return std::fabs(k.GetStationNo() - rounded) < kStationTol; });
}

CKeySection* CRefLine::GetKeySectionFor(double s) const
{
    // On line number 0 a section answers only for its own station; on other lines it holds until
    // the next one begins.
    if (m_no == 0)
        return GetKeySectionPtr(s);
    // Going backwards, the first section not beyond s is the governing one. With sections at 0, 10
    // and 20, station 15 gives the one at 10, and a station before 0 gives null. Temporary
    // sections take part.
    for (auto it = m_keySectionList.rbegin(); it != m_keySectionList.rend(); ++it)
        if (*it && (*it)->GetStationNo() <= s)
            return it->get();
    return nullptr;
}

std::unique_ptr<CKeySection> CRefLine::CreateKeySection(double s, int level)
{
    return CreateSectionAt(s, nullptr, level);
}

std::unique_ptr<CKeySection> CRefLine::CreateSectionAt(double s, CKeySection* from, int level)
{
    if (m_no == 0) {
        CKeySection* k = GetKeySectionPtr(s);
        return k ? std::make_unique<CKeySection>(*k, level) : nullptr;
    }
    if (!from) {
        for (const auto& k : m_keySectionList) {
            if (!k || k->GetTemporaryFlag())
                continue;
            // The list is ascending, so no later section can qualify. The last permanent one
            // passed is the governing section.
            if (k->GetStationNo() > s)
                break;
            from = k.get();
        }
        if (!from)
            return nullptr;
    }
    // The section must stand in this line's list, because the partner for the interpolation is
    // found by its position there.
    int index = GetKeySectionIndex(from);
    if (index < 0)
        return nullptr;
    // After the last section there is no partner, so the section is paired with itself and stays
    // constant along the rest of the line.
    CKeySection* to = from;
    if (static_cast<size_t>(index) + 1 < m_keySectionList.size() && m_keySectionList[index + 1])
        to = m_keySectionList[index + 1].get();

    // Sets up the change of each point towards the next section. It has to precede the copy, whose
    // points are the ones moved below.
    from->CalcParaFactors(to);
    auto k = std::make_unique<CKeySection>(*from, 3);
    double ds = s - from->GetStationNo();
    // Within a millimetre the section is taken over unchanged, including its own station, and no
    // interpolation is made.
    if (std::fabs(ds) < 0.001) {
        k->UpdateKeySection(level);
        if (level == 0)
            k->CreatePrestByTendons(0, 0, 1, nullptr);
        return k;
    }
    double span = to->GetStationNo() - from->GetStationNo();
    // With from at 10, to at 20 and s = 14, ds is 4 and t is 0.4. A section paired with itself has
    // no span; t = 1 then avoids the division, and each difference it multiplies is zero.
    double t = std::fabs(span) < kStationTol ? 1.0 : ds / span;
    k->SetStationNo(s);

    size_t nFrom = from->GetSectPointList()->size(), nTo = to->GetSectPointList()->size();
    // Points are matched one to one, so sections with different numbers of points cannot be
    // blended. The user is told which two are involved and the caller gets null.
    if (nFrom != nTo) {
        std::string text = "Creating cross section failed!\r\n";
        text += "Unable to interpolate between:\r\n";
        text += vx::Format("Refline: %i station: %12.3f, %i section points.\r\n", from->GetRefLineNo(),
                           from->GetStationNo(), static_cast<int>(nFrom));
        text += vx::Format("Refline: %i station: %12.3f, %i section points.\r\n", to->GetRefLineNo(),
                           to->GetStationNo(), static_cast<int>(nTo));
        vx::MessageBox(text, "", vx::MB_OK);
        return nullptr;
    }

    // Points move by their own laws over the distance ds.
    auto movePoint = [ds](CSectPoint* p) {
        if (!p)
            return;
        // A radius point has no position law to follow here; its radius is what varies along the
        // line.
        if (p->GetRadiusFlag() == 1) {
            p->SetDeltaR(p->GetDeltaR(ds));
        } else {
            double dx = p->GetDeltaX(ds), dy = p->GetDeltaY(ds);
            p->SetDeltaX(dx);
            p->SetDeltaY(dy);
        }
    };
    for (auto& pl : *k->GetPolyLineList()) {
        if (!pl)
            continue;
        pl->SetColor(8);
        for (auto& p : *pl->GetSectPointList())
            movePoint(p.get());
    }
    // The flat list owns points of its own, so moving those of the polylines has not moved these.
    for (auto& p : *k->GetSectPointList())
        movePoint(p.get());

    if (from->GetType() != 13) {
        double pf[CKeySection::kParamCount], pt[CKeySection::kParamCount], pn[CKeySection::kParamCount];
        from->GetParamArray(pf);
        to->GetParamArray(pt);
        // Each parameter runs linearly: from 0.3 to 0.5 with t = 0.4 gives 0.38. Sections of type
        // 13 do not come here and keep the copied values.
        for (int i = 0; i < CKeySection::kParamCount; ++i)
            pn[i] = pf[i] + (pt[i] - pf[i]) * t;
        k->SetParam(pn);
    }
    int cf = from->GetConnectType(), ct = to->GetConnectType();
    // Connect types up to 2 and from 3 upwards form two groups. The offsets are blended only when
    // both ends are in the same group; otherwise the copy keeps those of from.
    if ((cf <= 2 && ct <= 2) || (cf >= 3 && ct >= 3)) {
        k->SetDeltaX(from->GetDeltaX() + (to->GetDeltaX() - from->GetDeltaX()) * t);
        k->SetDeltaY(from->GetDeltaY() + (to->GetDeltaY() - from->GetDeltaY()) * t);
    }
    // A failed update is reported, yet the section is still returned, so a result that is not null
    // does not prove that the update succeeded.
    if (!k->UpdateKeySection(level))
        vx::MessageBox("Creating cross section failed!", "", vx::MB_OK);
    else if (level == 0)  // a full update: the section also carries the prestress of the tendons
        k->CreatePrestByTendons(0, 0, 1, nullptr);
    return k;
}

int CRefLine::CreateTempSections(CKeySection* from, CKeySection* to)
{
    if (m_no == 0 || m_keySectionList.empty())
        return 1;

    // Builds the temporary sections of one interval [a, end]; every one of them is interpolated
    // between a and the section that follows a, since none is inserted before all are built.
    auto buildInterval = [this](CKeySection* a, double end) {
        std::vector<std::unique_ptr<CKeySection>> made;
        double len = end - a->GetStationNo();
        double nd = std::trunc(len / kTempSectionStep);
        // Fewer than two whole steps leave nothing to insert. The negated test also catches a
        // length that is not a number.
        if (!(nd >= 2.0))
            return made;
        // The limit is applied while the count is still a double, because converting a value
        // beyond the range of int is undefined.
        int n = static_cast<int>(std::min(nd, static_cast<double>(kMaxTempSectionsPerInterval)));
        // The step is stretched so that the pieces fill the interval evenly. A length of 23 gives
        // n = 4 and d = 5.75, with sections at 5.75, 11.5 and 17.25 from its start; the ends
        // already have theirs.
        double d = len / n;
        for (int i = 1; i < n; ++i) {
            std::unique_ptr<CKeySection> k = CreateSectionAt(a->GetStationNo() + i * d, a, 2);
            if (!k)
                continue;
            k->SetTemporaryFlag(1);
            k->Update(1, 1, 1, 1);
            made.push_back(std::move(k));
        }
        return made;
    };
    auto insertAfter = [this](CKeySection* a, std::vector<std::unique_ptr<CKeySection>> made) {
        int index = GetKeySectionIndex(a);
        if (index < 0)
            return;
        auto pos = m_keySectionList.begin() + index + 1;
        // insert may move the whole list to new storage, so the position is taken anew from its
        // result. Stepping one past it keeps the new sections in ascending order.
        for (auto& k : made)
            pos = m_keySectionList.insert(pos, std::move(k)) + 1;
    };

    if (!from && !to) {
        // The pairs of neighbours as they stand before this call.
        std::vector<CKeySection*> sections;
        for (const auto& k : m_keySectionList)
            if (k)
                sections.push_back(k.get());
        // Section pointers are used rather than positions, which shift with every insertion. The
        // sections themselves do not move when the list grows.
        for (size_t i = 0; i + 1 < sections.size(); ++i)
            insertAfter(sections[i], buildInterval(sections[i], sections[i + 1]->GetStationNo()));
        return 1;
    }
    if (!from)
        from = m_keySectionList.front().get();
    if (!from || GetKeySectionIndex(from) < 0)
        return 0;
    // Without a closing section the interval runs to the end of the line's geometry, not to the
    // next key section.
    double end = to ? to->GetStationNo() : GetStationEnd();
    insertAfter(from, buildInterval(from, end));
    return 1;
}

void CRefLine::DeleteTempSections(const CKeySection* around)
{
    if (m_no == 0 || m_keySectionList.empty())
        return;
    auto isTemp = [](const std::unique_ptr<CKeySection>& k) { return k && k->GetTemporaryFlag(); };
    // Without a reference section all temporary sections go; otherwise only the unbroken runs
    // directly before and after it, and the section itself stays.
    if (!around) {
        m_keySectionList.erase(std::remove_if(m_keySectionList.begin(), m_keySectionList.end(), isTemp),
                               m_keySectionList.end());
        return;
    }
    int index = GetKeySectionIndex(around);
    if (index < 0)
        return;
    size_t last = static_cast<size_t>(index) + 1;
    while (last < m_keySectionList.size() && isTemp(m_keySectionList[last]))
        ++last;
    // The run behind is removed first, since that leaves index valid for the run in front. For P T
    // T A T P around A, position 4 goes first, then positions 1 and 2, leaving P A P.
    m_keySectionList.erase(m_keySectionList.begin() + index + 1, m_keySectionList.begin() + last);
    size_t first = static_cast<size_t>(index);
    while (first > 0 && isTemp(m_keySectionList[first - 1]))
        --first;
    m_keySectionList.erase(m_keySectionList.begin() + first, m_keySectionList.begin() + index);
}

// ---------------------------------------------------------------------------------------------------
// Road profiles

int CRefLine::GetRoadProfileAt(double s, CRoadProfile* out) const
{
    if (!out)
        return 0;
    // Emptied before the list is read, so out must not be one of this line's own profiles. If the
    // line has none, out stays empty and 0 is returned.
    out->Empty();
    const CRoadProfile* prev = nullptr;
    for (const auto& r : m_roadProfileList) {
        if (!r)
            continue;
        // Needs a pair of neighbours, the second at or after s. For a station at or ahead of the
        // first profile the first two form the pair. Past the last profile, or with a single one,
        // the loop ends and that profile is copied instead.
        if (r->GetStationNo() >= s && prev)
            return out->CalcProfileAt(s, prev, r.get());
        prev = r.get();
    }
    if (!prev)
        return 0;
    *out = *prev;
    // The assignment brought the station of the copied profile along; the result has to carry the
    // one asked for.
    out->SetStationNo(s);
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Listing and copy

int CRefLine::ListRefLineGeomDefinition(std::string* out, int header, int positions)
{
    if (!out)
        return 1;
    std::string text;
    if (header) {
        std::string typeText;
        switch (m_type) {
        case ST_HORIZONTAL: typeText = "Station no. referenced to horizontal projection!"; break;
        case ST_VERTICAL: typeText = "Station no. referenced to vertical projection!"; break;
        case ST_SPATIAL: typeText = "Station no. referenced to length of line!"; break;
        default: break;
        }
        if (m_roadModel)
            typeText += " (RoadModel)";
        text += vx::Format("\r\n%24s%-i\r\n%24s%-s\r\n%24s%-s\r\n%24s%12.3f\r\n%24s%12.3f\r\n",
                           "Reference line no. :  ", m_no, "Reference line name:  ", m_name.substr(0, 24).c_str(),
                           "Reference line type:  ", typeText.c_str(), "Start station      :  ", GetStationStart(),
                           "End station        :  ", GetStationEnd());
    }
    if (!m_axisList.empty()) {
        text += vx::Format("\r\n\r\n%8s%12s%4s%-s\r\n", "  Axis no.", " Station no.", "", "Name:");
        for (const auto& a : m_axisList)
            if (a)
                text += vx::Format("  %8d%12.3lf%4s%-s\r\n", a->GetNo(), a->GetStationNo(), "", a->GetName().c_str());
    }
    if (m_horSegList.empty() && m_verSegList.empty() && m_coordList.empty())
        text += "\r\n   No geometry data!\r\n";
    std::string part;
    if (!m_horSegList.empty()) {
        text += "\r\n";
        // Is 1 for the first entry listed and 0 afterwards; null entries are passed over without
        // using it up.
        int first = 1;
        for (const auto& h : m_horSegList) {
            if (!h)
                continue;
            h->ListHorSegData(&part, first);
            text += part;
            first = 0;
        }
    }
    if (!m_verSegList.empty()) {
        text += "\r\n";
        int first = 1;
        for (const auto& v : m_verSegList) {
            if (!v)
                continue;
            v->ListVerSegData(&part, first);
            text += part;
            first = 0;
        }
    }
    if (!m_coordList.empty()) {
        text += "\r\n";
        int first = 1;
        for (const auto& c : m_coordList) {
            if (!c)
                continue;
            c->ListCoordData(&part, first);
            text += part;
            first = 0;
        }
    }
    if (positions) {
        text += "\r\n\r\n\r\n";
        text += "Calculated position of reference line:\r\n";
        text += vx::Format("%12s %12s %12s %12s\r\n", "Station no.:", "X-Coord", "Y-Coord", "Z-Coord");
        double end = GetStationEnd();
        double s = GetStationStart();
        // Rows at the start and at every whole ten metres after it.
        while (s <= end) {
            double c[3] = {0.0, 0.0, 0.0}, t[3] = {0.0, 0.0, 0.0};
            CalcCoordByStation(s, c);
            CalcDirByStation(s, t);
            // Rounding can leave a unit component slightly above 1, for which acos gives no
            // number.
            double tx = std::clamp(t[0], -1.0, 1.0);
            // acos covers only the half circle with Y at or above zero; for a negative Y the angle
            // is taken from the full circle. A tangent (0,-1) gives 360 - 90 = 270 degrees.
            double angle = t[1] >= 0.0 ? std::acos(tx) : vx::kTwoPi - std::acos(tx);
            text += vx::Format("%12.3f %12.3f %12.3f %12.3f %12.3f\r\n", s, c[0], c[1], c[2], angle * 180.0 / vx::kPi);
            // From 3.5 the next row is 10 (13.5 becomes 13, then 1.3 becomes 1), and from 10 it is
            // 20. The end of the line gets a row only when the steps land on it.
            double next = 10.0 * std::trunc(std::trunc(s + 10.0) / 10.0);
            if (!(next > s))
                break;  // beyond the precision of a double no further row can be reached
            s = next;
        }
    }
    text += "\r\n";
    *out = text;
    return 1;
}

void CRefLine::GetMaxMinCoord(double min[3], double max[3])
{
    if (!min || !max)
        return;
    auto widen = [min, max](const double c[3]) {
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], c[i]);
            max[i] = std::max(max[i], c[i]);
        }
    };
    if (!m_horSegList.empty()) {
        double c[3] = {0.0, 0.0, 0.0};
        // The extent starts from a point of the line itself, so the caller's values are
        // overwritten and need no preparation. Only the start and the segment ends are sampled; a
        // curve bulging out between them does not widen the result.
        CalcCoordByStation(m_horSegList.front()->GetStartStation(), c);
        for (int i = 0; i < 3; ++i)
            min[i] = max[i] = c[i];
        for (const auto& h : m_horSegList) {
            if (!h)
                continue;
            CalcCoordByStation(h->GetEndStation(), c);
            widen(c);
        }
        return;
    }
    if (!m_coordList.empty()) {
        FillCoordListStations();
        bool first = true;
        for (const auto& p : m_coordList) {
            if (!p)
                continue;
            double c[3] = {p->GetX(), p->GetY(), p->GetZ()};
            if (first) {
                for (int i = 0; i < 3; ++i)
                    min[i] = max[i] = c[i];
                first = false;
            } else {
                widen(c);
            }
        }
        return;
    }
    // No geometry: an empty extent at the origin.
    for (int i = 0; i < 3; ++i)
        min[i] = max[i] = 0.0;
}

int CRefLine::CopyGeometry(const CRefLine* source, double from, double to, double dX, double dY,
                           std::string* horText, std::string* verText, int swap)
{
    // Copies only into a numbered line that has no geometry yet, so nothing present is overwritten
    // or mixed with the copy. A refusal returns 0.
    if (m_no < 1 || AnyGeometry() || !source || source == this)
        return 0;
    // A from of -1 stands for the whole line. Because of the truncation, values down to but not
    // including -2 count as well.
    bool all = std::trunc(from) == -1.0;
    if (source->m_horSegList.empty())
        return 1;
    std::string line;
    bool first = true;
    for (const auto& h : source->m_horSegList) {
        // A segment that overlaps or just touches the range is copied whole, not cut to it. For
        // the range 50 to 120 the segments 0-100 and 100-200 are both taken.
        if (!h || !(all || (h->GetStartStation() <= to && h->GetEndStation() >= from)))
            continue;
        auto copy = std::make_unique<CHorSegment>(*h);
        // The copy still carries what the source segment held, so it is tied to this line and its
        // number before anything uses it.
        copy->SetRefLinePtr(this);
        copy->SetRefLineNo(m_no);
        // The shift is made in the source's axes, ahead of any exchange. A start of (10,20) with
        // dX = 1 and dY = 2 becomes (11,22), and with swap (22,11).
        double sx = h->GetStartX() + dX, sy = h->GetStartY() + dY;
        double ex = h->GetEndX() + dX, ey = h->GetEndY() + dY;
        if (swap) {
            // Exchanging X and Y mirrors the plan, which turns every curve the other way.
            std::swap(sx, sy);
            std::swap(ex, ey);
            copy->SetStartR(-h->GetStartR());
            copy->SetEndR(-h->GetEndR());
        }
        copy->SetStartX(sx);
        copy->SetStartY(sy);
        copy->SetEndX(ex);
        copy->SetEndY(ey);
        // The predecessor of the first copied segment may be left behind, so that segment becomes
        // independent: type 12 turns into 2, with the start set above.
        if (first && copy->GetType() > 10)
            copy->SetType(copy->GetType() - 10);
        first = false;
        // Written out only after all changes, so that the text describes the copied segment and
        // not its source.
        copy->ConvertToASCII(&line, 0);
        if (horText)
            *horText += line;
        // Appending is enough: the source is in ascending number order and this list was empty, so
        // the order carries over.
        m_horSegList.push_back(std::move(copy));
    }
    // Vertical segments are chosen by station in the same way, but neither the shift nor the
    // exchange of X and Y applies to them.
    for (const auto& v : source->m_verSegList) {
        if (!v || !(all || (v->GetStartStation() <= to && v->GetEndStation() >= from)))
            continue;
        auto copy = std::make_unique<CVerSegment>(*v);
        copy->SetRefLinePtr(this);
        copy->SetRefLineNo(m_no);
        copy->ConvertToASCII(&line, 0);
        if (verText)
            *verText += line;
        m_verSegList.push_back(std::move(copy));
    }
    return 1;
}

// Null gives 0, so a caller cannot tell it from a line that really has number 0.
int RefLineNoOf(const CRefLine* line) { return line ? line->GetNo() : 0; }
