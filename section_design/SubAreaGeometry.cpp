// The sub-area's outline: its owner's points, its corners, the groups and stirrups of its faces,
// its region, and Update, which runs the steps in this order (the first failure shows its box and
// ends Update with 6; what the earlier steps found stays):
//   1. FindCornerPoints: corners A, B, C, D flagged in the point list.
//   2. FindFaceReinf for faces 1, 2, 3, 4: the face lists.
//   3. CreateAreaRgn: the outline region in whole millimetres.
//   4. CalcProperties (design/SubAreaProps.cpp).
//   5. ValidCheck: both smallest thicknesses above 0.
#include <algorithm>
#include <cmath>

#include "design/ReinfGroup.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace {

// Points and corners closer than this are one point.
constexpr double kSamePoint = 1e-5;
// The corner directions: 46 degrees either side of the x axis (DistancePointToLine turns the
// negative one by a whole turn).
constexpr double kCornerAngle = 0.8028514559174444;
// A face walk gives up after this many entries.
constexpr int kFaceWalkCap = 1000;
// Region coordinates are whole millimetres held in an int.
constexpr double kIntRange = 2147483647.0;

const char* const kNoCorners = "Unable to find corner points of area!";
const char* const kNoConnection = "Unable to complete connection of reinforcement to area faces!";
const char* const kNoProperties = "Unable to calculate area section properties!";
const char* const kNotAccepted = "Geometry not accepted!";

int Fail(const char* text)
{
    vx::MessageBox(text, "", vx::MB_OK | vx::MB_ICONERROR);
    return CSubArea::kFailed;
}

// The corners of face 1 to 4: face 1 runs A to B, face 2 C to D, face 3 B to C, face 4 D to A.
constexpr int kFaceCorners[4][2] = {{1, 2}, {3, 4}, {2, 3}, {4, 1}};

// Whether the type takes part in face 1 to 4: faces 1 and 2 carry the vertical legs of a BEAM,
// COLUMN, WEB or WALL, faces 3 and 4 the horizontal legs of a BEAM, COLUMN, FLANGE or PLATE.
bool TypeHasFace(int type, int face)
{
    if (face == 1 || face == 2)
        return type == CSubArea::kBeam || type == CSubArea::kColumn || type == CSubArea::kWeb ||
               type == CSubArea::kWall;
    return type == CSubArea::kBeam || type == CSubArea::kColumn || type == CSubArea::kFlange ||
           type == CSubArea::kPlate;
}

// Inserts {no, 0} before the first entry with a larger number; a number already there stays once.
void InsertSorted(CSubArea::NumberList& list, int no)
{
    auto at = std::find_if(list.begin(), list.end(), [no](const CSubArea::NumberEntry& e) { return e[0] >= no; });
    if (at != list.end() && (*at)[0] == no)
        return;
    list.insert(at, {no, 0});
}

bool SameXY(const CSectPoint* a, const CSectPoint* b)
{
    return std::fabs(a->GetX() - b->GetX()) < kSamePoint && std::fabs(a->GetY() - b->GetY()) < kSamePoint;
}

}  // namespace

// --- owner ------------------------------------------------------------------------------------------

CStructure* CSubArea::GetStructure() const
{
    if (m_WorkSection)
        return m_WorkSection->GetStructure();
    return m_KeySection ? m_KeySection->GetStructure() : nullptr;
}

CSectPoint* CSubArea::GetPointNo(int poly, double no) const
{
    if (m_WorkSection)
        return m_WorkSection->GetPointNo(no);
    if (m_KeySection)
        return m_KeySection->GetSectPointPtr(poly < 1 ? 1 : poly, no);
    return nullptr;
}

std::vector<std::unique_ptr<CReinfGroup>>* CSubArea::GetReinfGroupList() const
{
    if (m_WorkSection)
        return m_WorkSection->GetReinfGroupList();
    return m_KeySection ? m_KeySection->GetReinfGroupList() : nullptr;
}

std::vector<std::unique_ptr<CPrestGroup>>* CSubArea::GetPrestGroupList() const
{
    if (m_WorkSection)
        return m_WorkSection->GetPrestGroupList();
    return m_KeySection ? m_KeySection->GetPrestGroupList() : nullptr;
}

std::vector<std::unique_ptr<CShearReinf>>* CSubArea::GetShearReinfList() const
{
    if (m_WorkSection)
        return m_WorkSection->GetShearReinfList();
    return m_KeySection ? m_KeySection->GetShearReinfList() : nullptr;
}

CReinfGroup* CSubArea::GetReinfGroupPtr(int no) const
{
    if (m_WorkSection)
        return m_WorkSection->GetReinfGroupPtr(no);
    return m_KeySection ? m_KeySection->GetReinfGroupPtr(no) : nullptr;
}

CShearReinf* CSubArea::GetShearReinfPtr(int no) const
{
    if (m_WorkSection)
        return m_WorkSection->GetShearReinfPtr(no);
    return m_KeySection ? m_KeySection->GetShearReinfPtr(no) : nullptr;
}

double CSubArea::GetFtk() const
{
    if (m_WorkSection)
        return m_WorkSection->GetFtk();
    return m_KeySection ? m_KeySection->GetFtk() : 0.0;
}

void CSubArea::SetSelected(int on)
{
    m_Selected = on;
    auto* stirrups = GetShearReinfList();
    if (!stirrups)
        return;
    for (const auto& s : *stirrups) {
        bool onFace = false;
        for (const NumberList& face : m_ShearFaces)
            for (const NumberEntry& e : face)
                onFace = onFace || e[0] == s->GetNo();
        if (onFace)
            s->SetColor(on ? 3 : 0);
    }
}

// --- point list and corners ---------------------------------------------------------------------------

void CSubArea::DeleteSectPoint(double no)
{
    auto at = std::find_if(m_Points.begin(), m_Points.end(), [no](const PointEntry& p) { return p[0] == no; });
    if (at != m_Points.end())
        m_Points.erase(at);
}

int CSubArea::CornerIndex(int corner) const
{
    for (size_t i = 0; i < m_Points.size(); ++i)
        if (m_Points[i][1] == corner)
            return static_cast<int>(i);
    return -1;
}

int CSubArea::CornerPoly(int corner) const
{
    const int i = CornerIndex(corner);
    return i < 0 ? 0 : static_cast<int>(m_Points[static_cast<size_t>(i)][2]);
}

CSectPoint* CSubArea::CornerPtr(int corner) const
{
    const int i = CornerIndex(corner);
    if (i < 0)
        return nullptr;
    const PointEntry& e = m_Points[static_cast<size_t>(i)];
    return GetPointNo(static_cast<int>(e[2]), e[0]);
}

int CSubArea::IsCornerPoint(int poly, double no) const
{
    const CSectPoint* corners[4] = {GetPointAPtr(), GetPointBPtr(), GetPointCPtr(), GetPointDPtr()};
    const CSectPoint* p = GetPointNo(poly, no);
    if (!p)
        return 0;
    for (const CSectPoint* c : corners)
        if (!c)
            return 0;
    for (int k = 0; k < 4; ++k)
        if (corners[k]->DistanceTo(p) < kSamePoint)
            return k + 1;
    return 0;
}

int CSubArea::IsOnFace(int face, int poly, double no) const
{
    if (face < 1 || face > 4)
        return 0;
    const int first = kFaceCorners[face - 1][0];
    const int start = CornerIndex(first);
    if (start < 0)
        return 0;
    const size_t n = m_Points.size();
    size_t i = static_cast<size_t>(start);
    for (int step = 0; step < kFaceWalkCap; ++step, i = (i + 1) % n) {
        const PointEntry& e = m_Points[i];
        // A work section's points carry no polyline of their own: the number alone tells.
        if (std::fabs(e[0] - no) < kSamePoint && (m_WorkSection || static_cast<int>(e[2]) == poly))
            return 1;
        // Any other corner, the face's second one included, ends the face after its own test.
        const int flag = static_cast<int>(e[1]);
        if (flag >= 1 && flag <= 4 && flag != first)
            return 0;
    }
    return 0;
}

int CSubArea::FindCornerPoints()
{
    if (m_Points.size() < 3)
        return kFailed;
    CSectPoint* corner[4] = {};
    if (m_CornerFlag == 1) {
        // Given corners: where several entries carry a flag the last one counts. A corner whose
        // point is not found fails, as the automatic corners do.
        for (const PointEntry& e : m_Points) {
            const int flag = static_cast<int>(e[1]);
            if (flag >= 1 && flag <= 4) {
                corner[flag - 1] = GetPointNo(static_cast<int>(e[2]), e[0]);
                if (!corner[flag - 1])
                    return kFailed;
            }
        }
    } else {
        double dMax1 = 0, dMin1 = 0, dMax2 = 0, dMin2 = 0;
        for (PointEntry& e : m_Points) {
            e[1] = 0.0;
            CSectPoint* p = GetPointNo(static_cast<int>(e[2]), e[0]);
            if (!p)
                return kFailed;
            const double d1 = DistancePointToLine(p->GetX(), p->GetY(), 0.0, 0.0, kCornerAngle);
            const double d2 = DistancePointToLine(p->GetX(), p->GetY(), 0.0, 0.0, -kCornerAngle);
            // Strict comparisons: of equal values the first point in the list wins.
            if (!corner[2] || d1 > dMax1) corner[2] = p, dMax1 = d1;
            if (!corner[0] || d1 < dMin1) corner[0] = p, dMin1 = d1;
            if (!corner[1] || d2 > dMax2) corner[1] = p, dMax2 = d2;
            if (!corner[3] || d2 < dMin2) corner[3] = p, dMin2 = d2;
        }
    }
    for (int a = 0; a < 4; ++a) {
        if (!corner[a])
            return kFailed;
        for (int b = 0; b < a; ++b)
            if (corner[a] == corner[b])
                return kFailed;
    }
    // Every entry standing on a corner carries it, so a duplicated corner point is found from
    // either entry.
    for (PointEntry& e : m_Points) {
        const CSectPoint* p = GetPointNo(static_cast<int>(e[2]), e[0]);
        if (!p)
            return kFailed;
        for (int k = 0; k < 4; ++k)
            if (SameXY(p, corner[k])) {
                e[1] = k + 1;
                break;
            }
    }
    return kDone;
}

int CSubArea::FindFaceReinf(int face)
{
    if (face < 1 || face > 4)
        return kFailed;
    const bool takesPart = TypeHasFace(m_Type, face);
    if (m_DefReinfFace[face - 1]) {
        NumberList& list = m_ReinfFaces[face - 1];
        list.clear();
        if (takesPart)
            if (auto* groups = GetReinfGroupList())
                for (const auto& g : *groups) {
                    if (!g)
                        return kFailed;
                    if (g->GetType() == 1 && IsOnFace(face, g->GetPolyLineNo1(), g->GetPointNo1()) &&
                        IsOnFace(face, g->GetPolyLineNo2(), g->GetPointNo2()))
                        InsertSorted(list, g->GetNo());
                }
    }
    if (!m_DefFace[face - 1])
        return kDone;
    NumberList& list = m_ShearFaces[face - 1];
    list.clear();
    if (!takesPart)
        return kDone;
    auto* stirrups = GetShearReinfList();
    if (!stirrups)
        return kDone;
    const int c1 = kFaceCorners[face - 1][0], c2 = kFaceCorners[face - 1][1];
    for (const auto& s : *stirrups) {
        if (!s)
            return kFailed;
        // A stirrup stands on the face when its path runs straight from one of the face's
        // corners to the other; passing another corner breaks the run.
        int last = 0;
        for (const CShearReinf::Definition& d : s->GetReinfPointArray()) {
            const int c = IsCornerPoint(1, d[0]);
            if (c == 0)
                continue;
            const bool ofFace = c == c1 || c == c2;
            if (ofFace && last != 0 && last != c)
                InsertSorted(list, s->GetNo());
            if (last == 0 && ofFace)
                last = c;
            else if (!ofFace)
                last = 0;
        }
    }
    return kDone;
}

int CSubArea::WholeMillimetres(double metres)
{
    const double mm = metres * 1000.0;
    const double nearest = std::round(mm);
    return static_cast<int>(std::fabs(mm - nearest) < 1e-6 ? nearest : mm);
}

bool CSubArea::OutlineRgn(vx::CRgn& rgn) const
{
    if (m_Points.size() < 3)
        return false;
    std::vector<vx::CPoint> pts;
    pts.reserve(m_Points.size());
    for (const PointEntry& e : m_Points) {
        const CSectPoint* p = GetPointNo(static_cast<int>(e[2]), e[0]);
        if (!p || std::fabs(p->GetX() * 1000.0) > kIntRange || std::fabs(p->GetY() * 1000.0) > kIntRange)
            return false;
        pts.push_back({WholeMillimetres(p->GetX()), WholeMillimetres(p->GetY())});
    }
    return rgn.CreatePolygonRgn(pts.data(), static_cast<int>(pts.size()), vx::WINDING);
}

int CSubArea::CreateAreaRgn()
{
    m_AreaRgn.rgn = vx::CRgn();
    return OutlineRgn(m_AreaRgn.rgn) ? kDone : kFailed;
}

int CSubArea::ValidCheck()
{
    CStructure* s = GetStructure();
    if (!s)
        return kDone;
    if (m_Bmin > 0.0 && m_Hmin > 0.0)
        return kDone;
    s->Message(2510, 0, 0, 0.0, nullptr);
    return kFailed;
}

int CSubArea::Update()
{
    if (FindCornerPoints() != kDone)
        return Fail(kNoCorners);
    for (int face = 1; face <= 4; ++face)
        if (FindFaceReinf(face) != kDone)
            return Fail(kNoConnection);
    if (CreateAreaRgn() != kDone)
        return Fail(kNoCorners);
    if (CalcProperties() != kDone)
        return Fail(kNoProperties);
    if (ValidCheck() != kDone)
        return Fail(kNotAccepted);
    return kDone;
}

// --- face lists -----------------------------------------------------------------------------------------

CSubArea::NumberList CSubArea::SetReinfGroupFace(int face, NumberList list)
{
    if (face >= 1 && face <= 4)
        m_ReinfFaces[face - 1].swap(list);
    return list;
}

CSubArea::NumberList CSubArea::SetShearReinfFace(int face, NumberList list)
{
    if (face >= 1 && face <= 4)
        m_ShearFaces[face - 1].swap(list);
    return list;
}

void CSubArea::AddReinfGroupFace(int face, int no)
{
    if (face >= 1 && face <= 4)
        m_ReinfFaces[face - 1].push_back({no, 0});
}

void CSubArea::AddShearReinfFace(int face, int no)
{
    if (face >= 1 && face <= 4)
        m_ShearFaces[face - 1].push_back({no, 0});
}

void CSubArea::DeleteReinfGroup(int no)
{
    for (NumberList& list : m_ReinfFaces) {
        auto at = std::find_if(list.begin(), list.end(), [no](const NumberEntry& e) { return e[0] == no; });
        if (at != list.end())
            list.erase(at);
    }
}

void CSubArea::DeleteShearReinf(int no)
{
    for (NumberList& list : m_ShearFaces) {
        auto at = std::find_if(list.begin(), list.end(), [no](const NumberEntry& e) { return e[0] == no; });
        if (at != list.end())
            list.erase(at);
    }
}

int CSubArea::GetReinfGroupCount() const
{
    size_t n = 0;
    for (const NumberList& list : m_ReinfFaces)
        n += list.size();
    return static_cast<int>(n);
}

int CSubArea::GetShearReinfCount(int dir) const
{
    switch (OwnDir(dir)) {
    case 2:
        return static_cast<int>(m_ShearFaces[0].size() + m_ShearFaces[1].size());
    case 1:
        return static_cast<int>(m_ShearFaces[2].size() + m_ShearFaces[3].size());
    default:
        return 0;
    }
}

int CSubArea::OwnDir(int dir) const
{
    if (dir == 1 || dir == 2)
        return dir;
    if (dir != 0)
        return 0;
    switch (m_Type) {
    case kBeam:
    case kWeb:
    case kWall:
        return 2;
    case kColumn:
    case kFlange:
    case kPlate:
        return 1;
    default:
        return 0;
    }
}

void CSubArea::FaceCorners(int face, CSectPoint*& first, CSectPoint*& second) const
{
    first = second = nullptr;
    if (face < 1 || face > 4)
        return;
    first = CornerPtr(kFaceCorners[face - 1][0]);
    second = CornerPtr(kFaceCorners[face - 1][1]);
}
