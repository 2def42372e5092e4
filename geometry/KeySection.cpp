// CKeySection: the record itself: construction, copying, the owned lists and their
// operations, navigation along the flat point list and the modification tests.
//
// Invariants of the record:
//  1. Every owned list exists from construction to destruction (they are members).
//  2. The polylines own the points as entered; the flat list holds independent copies,
//     polyline after polyline (AddSectPoint with copy, MergeAllPolyLines).
//  3. Every design object, area element and line element in the lists points back to
//     this section (CopyFrom, UpdateSectionElem set it).
//  4. Add keeps a list that was ascending by number ascending (AddByNo).
//  5. The flat list's number index (m_FlatIndex) is reset wherever the list changes other
//     than through AddSectPoint (CopyFrom, DeleteAll, EmptySectPointList, MergeAllPolyLines,
//     the outline generators, SetSectPointList and the list's accessor for change).
#include "geometry/KeySection.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionOf.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace {

// Takes ownership of obj: replaces the first object with its number, else inserts
// before the first larger number, else appends.
template <class T>
T* AddByNo(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> owned)
{
    // A null object leaves the list as it is.
    if (!owned)
        return nullptr;
    // The raw pointer is taken before the move, since owned is empty afterwards. It stays good for
    // as long as the list keeps the object.
    T* obj = owned.get();
    const int no = obj->GetNo();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Replacing destroys the object that held the number, so pointers fetched for it earlier
        // end here. In a list 1, 3, 5 a new 3 takes the old one's place and a new 4 goes in before
        // the 5.
        if ((*it)->GetNo() == no) {
            *it = std::move(owned);
            return obj;
        }
        // The search stops at the first larger number, so an equal number further on is found only
        // if the list is ascending. The insert invalidates the iterator, hence the return straight
        // after it.
        if ((*it)->GetNo() > no) {
            list.insert(it, std::move(owned));
            return obj;
        }
    }
    list.push_back(std::move(owned));
    return obj;
}

template <class T>
void DeleteByNo(std::vector<std::unique_ptr<T>>& list, int no)
{
    // Removes the first object with the number and destroys it; an unknown number does nothing.
    // The loop must not go on after erase, which invalidates the iterator.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->GetNo() == no) {
            list.erase(it);
            return;
        }
    }
}

template <class T>
T* FindByNo(const std::vector<std::unique_ptr<T>>& list, int no)
{
    // The result still belongs to the list and is good until that object is replaced or deleted.
    // Entries are read without a null test, so a list must hold no empty pointers.
    for (const auto& o : list)
        if (o->GetNo() == no)
            return o.get();
    return nullptr;
}

template <class T>
int FirstFreeNo(const std::vector<std::unique_ptr<T>>& list)
{
    // Gaps are filled first: 1, 2, 4 gives 3, and an empty list gives 1. The loop ends because n
    // objects can occupy at most n of the first n + 1 numbers.
    for (int k = 1;; ++k)
        if (!FindByNo(list, k))
            return k;
}

bool SamePos(const CSectPoint& a, double x, double y, double tol)
{
    // Each axis is tested by itself, so the tolerance is a square around the point, and a
    // difference equal to tol already counts as apart.
    return std::fabs(a.GetX() - x) < tol && std::fabs(a.GetY() - y) < tol;
}

// The two-way comparison of two lists by number; cmp returns non-zero for a difference.
template <class T, class Cmp>
int ListsDiffer(const std::vector<std::unique_ptr<T>>& mine, const std::vector<std::unique_ptr<T>>& other, Cmp cmp)
{
    // The first pass finds objects that differ or are missing in the other list; the second finds
    // numbers only the other list has. The order of the entries does not matter, and two empty
    // lists are equal.
    for (const auto& o : mine) {
        bool partner = false;
        for (const auto& p : other) {
            if (p->GetNo() != o->GetNo())
                continue;
            partner = true;
            if (cmp(o.get(), p.get()))
                return 1;
        }
        if (!partner)
            return 1;
    }
    for (const auto& p : other)
        if (!FindByNo(mine, p->GetNo()))
            return 1;
    return 0;
}

}  // namespace

// --- construction ------------------------------------------------------------------

CKeySection::CKeySection() { m_SectDesParNo = 1; }

CKeySection::CKeySection(CStructure* structure) : m_Structure(structure) {}

CKeySection::CKeySection(double station, int type, const std::string& name) : m_Name(name)
{
    // The station goes through the setter so that it is rounded like any station set later.
    SetStationNo(station);
    m_Type = type;
}

CKeySection::CKeySection(const CKeySection& source, int mode)
{
    // The copy brings the structure pointer along, so the update runs only if the source belongs
    // to a structure. The lists have to be in place before it.
    CopyFrom(source);
    if (m_Structure)
        UpdateKeySection(mode);
}

CKeySection& CKeySection::operator=(const CKeySection& source)
{
    // Without this test a self-assignment would empty the lists before they were copied.
    if (this != &source) {
        DeleteAll();
        m_SteelSection.reset();
        CopyFrom(source);
    }
    return *this;
}

CKeySection::~CKeySection() { DeleteAll(); }

// The lists and the steel section are copied in depth, while m_Structure is shared, so both
// sections then refer to the same structure. A new field of the record has to be added here, or
// copies and assignments lose it.
void CKeySection::CopyFrom(const CKeySection& s)
{
    m_StationNo = s.m_StationNo;
    m_RefLineNo = s.m_RefLineNo;
    m_AxisNo = s.m_AxisNo;
    m_RelAxisDist = s.m_RelAxisDist;
    m_RotAngle = s.m_RotAngle;
    m_Name = s.m_Name;
    m_Info.clear();  // free text belongs to the one section it was written for
    m_OriginalType = s.m_OriginalType;
    m_Type = s.m_Type;
    m_MatType = s.m_MatType;
    m_MatParNo = s.m_MatParNo;
    m_DesParNo = s.m_DesParNo;
    m_TemporaryFlag = s.m_TemporaryFlag;
    m_ColorCode = s.m_ColorCode;
    m_OuterSectionArea = s.m_OuterSectionArea;
    for (int i = 0; i < kParamCount; ++i)
        m_Param[i] = s.m_Param[i];
    // The copy gets its own steel data, so changing it does not touch the source; a section
    // without any stays without.
    m_SteelSection = s.m_SteelSection ? std::make_unique<SteelSectionStruct>(*s.m_SteelSection) : nullptr;
    m_DeltaX = s.m_DeltaX;
    m_DeltaY = s.m_DeltaY;
    m_ConnectType = s.m_ConnectType;
    m_ConnectSectPointNo = s.m_ConnectSectPointNo;
    m_YoungsModulus = s.m_YoungsModulus;
    m_Poisson = s.m_Poisson;
    for (int i = 0; i < 5; ++i)
        m_Ic[i] = s.m_Ic[i];
    m_OutlineTorsion = s.m_OutlineTorsion;
    m_EffectivThicness = s.m_EffectivThicness;
    m_CoGX = s.m_CoGX;
    m_CoGY = s.m_CoGY;
    m_WarpingStiffness = s.m_WarpingStiffness;
    m_CoSX = s.m_CoSX;
    m_CoSY = s.m_CoSY;
    m_ReinfArea = s.m_ReinfArea;
    m_PrestArea = s.m_PrestArea;
    m_LastKeySection = s.m_LastKeySection;
    m_SectDesParNo = s.m_SectDesParNo;
    m_RoadProfile = s.m_RoadProfile;
    m_Structure = s.m_Structure;
    // Each list copy is given this section, so that the copied objects refer to the new owner and
    // not to the source.
    CopyList(s.m_PolyLineList, m_PolyLineList, this);
    // The index describes the points held so far, so it is dropped before they are replaced. The
    // flat list is then copied from the source's flat list, not rebuilt from the polylines, and
    // keeps any difference between the two.
    m_FlatIndex.Reset();
    CopyList(s.m_SectPointList, m_SectPointList, this);
    CopyList(s.m_ReinfGroupList, m_ReinfGroupList, this);
    CopyList(s.m_PrestGroupList, m_PrestGroupList, this);
    CopyList(s.m_ShearReinfList, m_ShearReinfList, this);
    CopyList(s.m_SubAreaList, m_SubAreaList, this);
    CopyList(s.m_ShearAreaList, m_ShearAreaList, this);
    CopyList(s.m_TorsionAreaList, m_TorsionAreaList, this);
    CopyList(s.m_ConvSectPointList, m_ConvSectPointList, this);
    CopyList(s.m_AreaElemList, m_AreaElemList, this);
    CopyList(s.m_LineElemList, m_LineElemList, this);
}

void CKeySection::DeleteAll()
{
    // The points of a section lie apart in memory, a few to a list: ask for all of them before
    // the first is freed, so that their cache misses overlap instead of following each other.
    auto ahead = [](const SectPointList& list) {
        for (const auto& p : list)
            PrefetchSectPoint(p.get());
    };
    // These passes walk the lists and the polylines inside the area elements, so they have to come
    // before the first free. An area element must have a polyline, as it is used without a test.
    ahead(m_SectPointList);
    ahead(m_ConvSectPointList);
    for (const auto& pl : m_PolyLineList) {
        ahead(*pl->GetSectPointList());
        ahead(*pl->GetConvSectPointList());
    }
    for (const auto& e : m_AreaElemList) {
        ahead(*e->GetPolyLine()->GetSectPointList());
        ahead(*e->GetPolyLine()->GetConvSectPointList());
    }
    // The order of the owned lists; elements last since they refer to points by number.
    m_FlatIndex.Reset();
    // Only lists are emptied here. Numbers, parameters, the name and the steel section keep their
    // values, which is why the assignment operator resets the steel section itself.
    FreeSectPoints(m_SectPointList);
    m_ReinfGroupList.clear();
    m_PrestGroupList.clear();
    m_ShearReinfList.clear();
    m_SubAreaList.clear();
    m_ShearAreaList.clear();
    m_TorsionAreaList.clear();
    FreeSectPoints(m_ConvSectPointList);
    m_PolyLineList.clear();
    m_AreaElemList.clear();
    m_LineElemList.clear();
}

void CKeySection::Empty() { DeleteAll(); }
// The polylines keep their own points, so MergeAllPolyLines can fill the flat list again.
void CKeySection::EmptySectPointList()
{
    m_FlatIndex.Reset();
    FreeSectPoints(m_SectPointList);
}
// The flat list is not touched: its copies of the points remain after the polylines are gone.
void CKeySection::EmptyPolyLineList() { m_PolyLineList.clear(); }

// --- fields with behaviour ----------------------------------------------------------------

void CKeySection::SetStationNo(double s)
{
    // Stations are identities on a reference line: keep exactly what "%.3lf" shows (to_chars
    // with a precision rounds as printf does, from_chars reads as strtod does).
    char text[400];
    // The largest double needs about 314 characters in this form, so 400 hold any value. 12.34567
    // becomes 12.346, and 100.0001 and 100.0004 both become 100.000 and so compare equal.
    const auto written = std::to_chars(text, text + sizeof text, s, std::chars_format::fixed, 3);
    double value = 0.0;
    if (written.ec == std::errc() && std::from_chars(text, written.ptr, value).ec == std::errc()) {
        m_StationNo = value;
        return;
    }
    // The slower way by way of printf and strtod, taken if either conversion above reports an
    // error.
    const std::string shown = vx::Format("%.3lf", s);
    m_StationNo = std::strtod(shown.c_str(), nullptr);
}

void CKeySection::SetParam(const double p[kParamCount])
{
    // A null array leaves the parameters unchanged; any other must hold kParamCount values, as
    // that many are read.
    if (!p)
        return;
    for (int i = 0; i < kParamCount; ++i)
        m_Param[i] = p[i];
}

void CKeySection::GetParamArray(double p[kParamCount]) const
{
    if (!p)
        return;
    for (int i = 0; i < kParamCount; ++i)
        p[i] = m_Param[i];
}

void CKeySection::SetSpecParam(int i, double v)
{
    // An index outside the array is ignored without a sign to the caller.
    if (i >= 0 && i < kParamCount)
        m_Param[i] = v;
}

// An index out of range reads as 0.0, which a caller cannot tell from a stored zero. GetIc below
// answers -1.0 instead.
double CKeySection::GetSpecParam(int i) const { return (i >= 0 && i < kParamCount) ? m_Param[i] : 0.0; }

double CKeySection::GetIc(int i) const { return (i >= 0 && i < 5) ? m_Ic[i] : -1.0; }

// The data is created on first request, so even a look through this accessor gives the section
// steel data, which later copies then carry. The section keeps ownership of the result.
SteelSectionStruct* CKeySection::GetSteelSectionStruct()
{
    if (!m_SteelSection)
        m_SteelSection = std::make_unique<SteelSectionStruct>();
    return m_SteelSection.get();
}

// Ownership of r passes to the section, so r must come from new and must not be deleted by the
// caller. The test guards against handing back the current pointer, which reset would delete while
// still holding it. Null removes the data.
void CKeySection::SetSteelSectionStruct(SteelSectionStruct* r)
{
    if (r != m_SteelSection.get())
        m_SteelSection.reset(r);
}

// --- list operations ------------------------------------------------------------------------

CPolyLine* CKeySection::AddPolyLine(std::unique_ptr<CPolyLine> p) { return AddByNo(m_PolyLineList, std::move(p)); }
// In these adders an object that already has the number is destroyed, so pointers fetched for it
// earlier must not be used afterwards.
void CKeySection::AddAreaElem(std::unique_ptr<CAreaElem> e) { AddByNo(m_AreaElemList, std::move(e)); }
void CKeySection::AddLineElem(std::unique_ptr<CLineElem> e) { AddByNo(m_LineElemList, std::move(e)); }
// A group in the list belongs to this section: its type look-ups and face codes go through it.
void CKeySection::AddReinfGroup(std::unique_ptr<CReinfGroup> g)
{
    // The owner is set before the move, because g is empty after it.
    if (g)
        g->SetKeySection(this);
    AddByNo(m_ReinfGroupList, std::move(g));
}
void CKeySection::AddPrestGroup(std::unique_ptr<CPrestGroup> g) { AddByNo(m_PrestGroupList, std::move(g)); }
void CKeySection::AddShearReinf(std::unique_ptr<CShearReinf> s) { AddByNo(m_ShearReinfList, std::move(s)); }
void CKeySection::AddShearArea(std::unique_ptr<CShearArea> s) { AddByNo(m_ShearAreaList, std::move(s)); }
void CKeySection::AddSubArea(std::unique_ptr<CSubArea> s) { AddByNo(m_SubAreaList, std::move(s)); }
void CKeySection::AddTorsionArea(std::unique_ptr<CTorsionArea> t) { AddByNo(m_TorsionAreaList, std::move(t)); }

void CKeySection::AddSectPoint(std::unique_ptr<CSectPoint> p, int copy)
{
    if (!p)
        return;
    // The point names its polyline by number, and a missing one is created on the spot: the first
    // point for polyline 3 brings polyline 3 into being.
    CPolyLine* pl = GetPolyLinePtr(p->GetPLine());
    if (!pl)
        pl = AddPolyLine(std::make_unique<CPolyLine>(p->GetPLine(), 1, 1));
    // The copy is taken before the point moves into its polyline, since p is empty from then on.
    // With copy = 0 the flat list does not get the point until MergeAllPolyLines runs.
    std::unique_ptr<CSectPoint> flat = copy ? NewPoint(*p) : nullptr;
    pl->AddSectPoint(std::move(p));
    // A point that replaced one of the same number in its polyline replaces that
    // point's flat copy too, so the flat list never holds two copies of one point.
    if (flat)
        m_FlatIndex.Add(m_SectPointList, std::move(flat));
}

void CKeySection::DeletePolyLine(int no) { DeleteByNo(m_PolyLineList, no); }
void CKeySection::DeleteAreaElem(int no) { DeleteByNo(m_AreaElemList, no); }
void CKeySection::DeleteLineElem(int no) { DeleteByNo(m_LineElemList, no); }
void CKeySection::DeleteReinfGroup(int no) { DeleteByNo(m_ReinfGroupList, no); }
void CKeySection::DeletePrestGroup(int no) { DeleteByNo(m_PrestGroupList, no); }

void CKeySection::DeleteSectPoint(int polyLineNo, double no)
{
    // Only the polyline's own point is removed; the flat copy stays until MergeAllPolyLines. The
    // number must match exactly, whereas the flat look-up in GetSectPointPtr allows 1e-5.
    CPolyLine* pl = GetPolyLinePtr(polyLineNo);
    if (!pl)
        return;
    auto& pts = *pl->GetSectPointList();
    for (auto it = pts.begin(); it != pts.end(); ++it) {
        if ((*it)->GetNo() == no) {
            pts.erase(it);
            return;
        }
    }
}

// These look-ups give null for an unknown number, and the section keeps ownership of what they
// return.
CPolyLine* CKeySection::GetPolyLinePtr(int no) const { return FindByNo(m_PolyLineList, no); }
CAreaElem* CKeySection::GetAreaElemPtr(int no) const { return FindByNo(m_AreaElemList, no); }
CLineElem* CKeySection::GetLineElemPtr(int no) const { return FindByNo(m_LineElemList, no); }
CReinfGroup* CKeySection::GetReinfGroupPtr(int no) const { return FindByNo(m_ReinfGroupList, no); }
CPrestGroup* CKeySection::GetPrestGroupPtr(int no) const { return FindByNo(m_PrestGroupList, no); }
CShearReinf* CKeySection::GetShearReinfPtr(int no) const { return FindByNo(m_ShearReinfList, no); }
CShearArea* CKeySection::GetShearAreaPtr(int no) const { return FindByNo(m_ShearAreaList, no); }
CSubArea* CKeySection::GetSubAreaPtr(int no) const { return FindByNo(m_SubAreaList, no); }
CTorsionArea* CKeySection::GetTorsionAreaPtr(int no) const { return FindByNo(m_TorsionAreaList, no); }

// This overload searches the flat list and returns a copy, so a change made through it does not
// reach the polyline. If polylines share a number, the first in flat order is returned.
CSectPoint* CKeySection::GetSectPointPtr(double no) const
{
    for (const auto& p : m_SectPointList)
        if (std::fabs(p->GetNo() - no) < 1e-5)
            return p.get();
    return nullptr;
}

// This overload returns the polyline's own point, so changes to it last through the next merge. An
// unknown polyline gives null.
CSectPoint* CKeySection::GetSectPointPtr(int polyLineNo, double no) const
{
    const CPolyLine* pl = GetPolyLinePtr(polyLineNo);
    return pl ? pl->GetSectPointNo(no) : nullptr;
}

void CKeySection::DisplayMessage(int kind, int textId) { vx::ShowKindMessage(kind, textId); }

int CKeySection::GetFirstFreeSectPointNo() const
{
    // Only whole numbers are tried, and only the flat list is looked at: 1, 2, 2.5 and 4 give 3,
    // and a point added without a flat copy does not count as used.
    for (int k = 1;; ++k) {
        bool used = false;
        for (const auto& p : m_SectPointList)
            if (p->GetNo() == double(k)) {
                used = true;
                break;
            }
        if (!used)
            return k;
    }
}

int CKeySection::GetFirstFreeReinfGroupNo() const { return FirstFreeNo(m_ReinfGroupList); }
int CKeySection::GetFirstFreePrestGroupNo() const { return FirstFreeNo(m_PrestGroupList); }

int CKeySection::GetSectPointCount() const
{
    // Counted over the polylines, so the result can differ from the length of the flat list while
    // the two are not merged.
    int n = 0;
    for (const auto& pl : m_PolyLineList)
        n += pl->GetCount();
    return n;
}

// --- navigation -------------------------------------------------------------------------------

CSectPoint* CKeySection::GetNextSectPointInList(double no) const { return outline::NextInList(m_SectPointList, no); }

int CKeySection::CheckPoint(const CSectPoint* p, int n) const { return outline::CheckPoint(m_SectPointList, p, n); }

int CKeySection::NumberOfPoints(const CSectPoint* p) const
{
    // The empty test has to stand before front(), which needs at least one point. Radius entries
    // are turned away on both sides before positions are compared.
    if (!p || p->IsRadius() || m_SectPointList.empty() || m_SectPointList.front()->IsRadius())
        return 0;
    const CSectPoint& first = *m_SectPointList.front();
    // The position decides, not the number: a later point that lies on the first one also gives 3,
    // and other points give 2.
    return SamePos(first, p->GetX(), p->GetY(), 1e-5) ? 3 : 2;
}

CSectPoint* CKeySection::SurfaceNeighbour(const CSectPoint* p, int step) const
{
    return outline::SurfaceNeighbour(m_SectPointList, p, step);
}

CSectPoint* CKeySection::GetNextSurfaceSectPoint(CSectPoint* p) const
{
    // This and the function below differ only in the step, +1 along the flat list's order and -1
    // against it.
    return SurfaceNeighbour(p, +1);
}

CSectPoint* CKeySection::GetPrevSurfaceSectPoint(CSectPoint* p) const
{
    return SurfaceNeighbour(p, -1);
}

double CKeySection::GetNextNonOverlappingSectPoint(double no) const
{
    // This and the next function share one search; the last argument alone makes the difference
    // between them.
    return outline::NextAway(m_SectPointList, no, true);
}

double CKeySection::GetNextNonRadiusSectPoint(double no) const { return outline::NextAway(m_SectPointList, no, false); }

void CKeySection::MergeAllPolyLines()
{
    // The flat list is rebuilt from the polylines, so edits made only to flat copies are lost and
    // pointers to them end here. Two polylines of 3 and 4 points give 7 entries, in polyline
    // order.
    m_FlatIndex.Reset();
    m_SectPointList.clear();
    for (const auto& pl : m_PolyLineList)
        for (const auto& p : *pl->GetSectPointList())
            m_SectPointList.push_back(std::make_unique<CSectPoint>(*p));
}

int CKeySection::GetSelIdSectPoints(std::vector<CSectPoint*>* out, int n, const int* ids) const
{
    // Hits are appended after whatever out already holds. They are the polylines' own points, so
    // the caller must not free them.
    if (!out || !ids || n < 0)
        return 0;
    int appended = 0;
    for (int k = 0; k < n; ++k) {
        for (const auto& pl : m_PolyLineList) {
            if (CSectPoint* p = pl->GetSectPointWithId(ids[k])) {
                out->push_back(p);
                ++appended;
            }
        }
    }
    // The number of hits is held against the number of ids: three ids with two hits return 0, yet
    // the two points found remain in out. No ids at all returns 1.
    return appended == n ? 1 : 0;
}

int CKeySection::SetSectPointVar(int id, int type, double k1, double k2, double k3)
{
    for (const auto& pl : m_PolyLineList) {
        for (const auto& p : *pl->GetSectPointList()) {
            // dir picks the set of coefficients, 1 for the X id and 2 for the Y id; if a point
            // carries the id for both, X wins.
            int dir = 0;
            if (p->GetDeltaXId() == id)
                dir = 1;
            else if (p->GetDeltaYId() == id)
                dir = 2;
            if (!dir)
                continue;
            // The first matching point takes the values and ends the search. It is the polyline's
            // own point, so the flat copy shows the change only after a merge.
            p->SetType(static_cast<short>(type));
            p->SetK(dir, 1, k1);
            p->SetK(dir, 2, k2);
            p->SetK(dir, 3, k3);
            return 1;
        }
    }
    return 0;
}

// --- modification tests --------------------------------------------------------------------------

void CKeySection::IsModified(CKeySection* other, int* geometryChanged, int* reinforcementChanged)
{
    // Both results are cleared before anything else, so a null partner reports no change. Either
    // pointer may be null if the caller does not need that answer.
    if (geometryChanged)
        *geometryChanged = 0;
    if (reinforcementChanged)
        *reinforcementChanged = 0;
    if (!other)
        return;
    // A geometry change ends the test. The reinforcement result then stays 0 without having been
    // tested, so it says something only when the geometry result is 0.
    if (IsGeometryModified(other) || IsParametersModified(other) || IsAreasModified(other)) {
        if (geometryChanged)
            *geometryChanged = 1;
        return;
    }
    if (IsReinfGroupsModified(other) || IsShearReinfModified(other) || IsPrestGroupsModified(other))
        if (reinforcementChanged)
            *reinforcementChanged = 1;
}

int CKeySection::IsGeometryModified(CKeySection* o)
{
    if (m_Type != o->m_Type)
        return 0;
    if (m_Type == 11 || m_Type == 12) {
        // Type 11 compares parameters 0 to 5 and type 12 parameters 0 and 1; the others are not
        // looked at. Differences up to 1e-5 count as equal.
        const int last = (m_Type == 11) ? 5 : 1;
        for (int i = 0; i <= last; ++i)
            if (std::fabs(m_Param[i] - o->m_Param[i]) > 1e-5)
                return 1;
        return 0;
    }
    if (m_Type == 13 || m_Type == 14) {
        // The points are compared place by place in the flat lists, so the same points in another
        // order count as a change. The sizes are tested first because the loop indexes both lists.
        if (m_SectPointList.size() != o->m_SectPointList.size())
            return 1;
        for (size_t i = 0; i < m_SectPointList.size(); ++i)
            if (!(*m_SectPointList[i] == *o->m_SectPointList[i]))
                return 1;
    }
    return 0;
}

int CKeySection::IsParametersModified(CKeySection* o)
{
    return (m_MatParNo != o->m_MatParNo || m_DesParNo != o->m_DesParNo || m_SectDesParNo != o->m_SectDesParNo) ? 1
                                                                                                                 : 0;
}

int CKeySection::IsAreasModified(CKeySection* o)
{
    // Sections of these types are reported as unchanged without a look at their areas.
    if ((m_Type >= 1 && m_Type <= 5) || m_Type == 20 || m_Type == 21)
        return 0;
    // The comparison has to return non-zero for a difference, as ListsDiffer expects. Shear areas
    // are compared only if the torsion areas agree.
    if (ListsDiffer(m_TorsionAreaList, o->m_TorsionAreaList,
                    [](CTorsionArea* a, CTorsionArea* b) { return a->CompareTorsionAreaSpec(b, 1); }))
        return 1;
    return ListsDiffer(m_ShearAreaList, o->m_ShearAreaList,
                       [](CShearArea* a, CShearArea* b) { return a->CompareShearAreaSpec(b, 1); });
}

int CKeySection::IsReinfGroupsModified(CKeySection* o)
{
    // Groups are paired by number, so a group that merely got a new number counts as a change even
    // if its data is the same. The two tests below work alike.
    return ListsDiffer(m_ReinfGroupList, o->m_ReinfGroupList,
                       [](CReinfGroup* a, CReinfGroup* b) { return a->CompareReinfSpec(b, 1); });
}

int CKeySection::IsPrestGroupsModified(CKeySection* o)
{
    return ListsDiffer(m_PrestGroupList, o->m_PrestGroupList,
                       [](CPrestGroup* a, CPrestGroup* b) { return a->ComparePrestSpec(b, 1); });
}

int CKeySection::IsShearReinfModified(CKeySection* o)
{
    return ListsDiffer(m_ShearReinfList, o->m_ShearReinfList,
                       [](CShearReinf* a, CShearReinf* b) { return a->CompareShearReinfSpec(b, 1); });
}

CStructure* ProjectOfSection(const CKeySection& key) { return key.GetStructure(); }

int SectionTypeOf(const CKeySection& key) { return key.GetType(); }

// The range rule of GetSpecParam holds here too: an index outside the parameters gives 0.0.
double SectionSpecParamOf(const CKeySection& key, int index) { return key.GetSpecParam(index); }
