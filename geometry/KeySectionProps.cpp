// CKeySection: bringing a section up to date and its section properties.
//
// The full update (UpdateKeySection) runs these steps in order; each names the
// function that makes it:
//  1. regenerate the points of parametric types            CalcSectPoints
//  2. resolve every point to coordinates (failure stops)    CalcSectPointCoord
//  3. bulges, then the converted list without arcs          CalcBulgeValues, MakeConvSectPointList
//  4. the default area element of the standard types       MakeDefaultAreaElem
//  5. recalculate the attached objects of the mode         UpdateSectionElem
//  6. place the section on its reference line               GetStationFrame, CalcGlobCoord
//  7. section properties (failure stops)                   CalcSectionProp
//  8. steel areas (mode 0)                                 CalcReinfAndPrestArea
// A failed step leaves the points and elements as far as they were computed and the
// properties of the last successful calculation; it never leaves non-numbers.
//
// Units: properties in m, m2, m4; parameters of types 1 to 5 in m, of types 11 to 14
// in mm. pi is the system's own constant 3.14159265359.
#include <cmath>
#include <typeinfo>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SteelBeam.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectOutline.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/LibProfile.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

using vx::kPi;

// The general sections, whose concrete outline is the point list the user gives.
bool IsGeneralOutline(int t) { return t == 13 || t == 14; }

bool IsStdProfileType(int t)
{
    return (t >= 1 && t <= 5) || t == 11 || t == 12 || t == 20 || t == 21 || t == 22 || (t >= 1000 && t <= 1999);
}

}  // namespace

// --- update ----------------------------------------------------------------------------------

int CKeySection::UpdateKeySection(int mode)
{
    m_LastMessage.clear();
    CalcSectPoints();
    if (mode == 3)
        return 1;
    if (!CalcSectPointCoord())
        return 0;
    CalcBulgeValues();
    MakeConvSectPointList();
    MakeDefaultAreaElem();
    UpdateSectionElem(mode);
    if (mode == 0 || mode == 1 || mode == 2 || mode == 4) {
        double origin[3], dir1[3], dir2[3];
        int placed = 0;
        if (!GetStationFrame(origin, dir1, dir2, &placed)) {
            AddMessage(vx::Format("Key section at station %.3f: the reference line gives no position there.",
                                  m_StationNo));
            return 0;
        }
        if (placed && !CalcGlobCoord(origin, dir1, dir2, nullptr))
            return 0;
    }
    if (!CalcSectionProp(mode))
        return 0;
    if (mode == 0)
        CalcReinfAndPrestArea(0);
    return 1;
}

// The default area element (number 0, temporary) of the standard solid types: the
// whole outline, so that a section computed by elements carries its own concrete.
void CKeySection::MakeDefaultAreaElem()
{
    int matType = 0, matNo = 0;
    if (m_Type == 11 || m_Type == 12 || m_Type == 13) {
        matType = m_MatType;
        matNo = m_MatParNo;
    } else if (!(m_Type >= 2 && m_Type <= 5)) {
        return;
    }
    auto e = std::make_unique<CAreaElem>(0, 1, 1, matType, matNo, this);
    e->SetTemporary(1);
    bool truncated = false;
    for (const auto& p : m_SectPointList)
        if (!p->IsRadius() && !e->AddSectPoint(1, p->GetNo()))
            truncated = true;
    if (truncated)
        AddMessage("The default area element holds the first 100 section points only.");
    AddAreaElem(std::move(e));
}

int CKeySection::Update(int geometry, int areas, int, int groups)
{
    m_LastMessage.clear();
    if (!m_Structure || !m_Structure->GetRefLinePtr(m_RefLineNo))
        return 0;
    if (geometry) {
        CalcSectPoints();
        // Properties from stale coordinates would look valid: a point that cannot be
        // resolved fails the update here.
        if (!CalcSectPointCoord())
            return 0;
        MakeConvSectPointList();
        for (auto& e : m_AreaElemList) {
            e->SetKeySection(this);
            e->Update();
        }
        for (auto& e : m_LineElemList) {
            e->SetKeySection(this);
            e->Update();
        }
        double origin[3], dir1[3], dir2[3];
        int placed = 0;
        if (!GetStationFrame(origin, dir1, dir2, &placed))
            return 0;
        if (placed && !CalcGlobCoord(origin, dir1, dir2, nullptr))
            return 0;
    }
    if (groups) {
        for (auto& g : m_ReinfGroupList) {
            g->SetKeySection(this);
            g->Update();
        }
        for (auto& g : m_PrestGroupList) {
            g->SetKeySection(this);
            if (!g->Update())
                return 0;
        }
        for (auto& s : m_ShearReinfList) {
            s->SetKeySection(this);
            s->Update();
        }
        CalcReinfAndPrestArea(0);
    }
    if (areas) {
        for (auto& a : m_SubAreaList) {
            a->SetKeySection(this);
            a->Update();
        }
        for (auto& a : m_ShearAreaList) {
            a->SetKeySection(this);
            a->Update();
        }
        for (auto& a : m_TorsionAreaList) {
            a->SetKeySection(this);
            a->Update();
        }
    }
    if (geometry)
        CalcSectionProp(0);
    return 1;
}

int CKeySection::UpdateSectionElem(int mode)
{
    // Which attached objects each mode recalculates (mode 3 none).
    const bool elems = mode != 3;
    const bool subShear = mode == 0 || mode == 1 || mode == 4 || mode == 5;
    const bool torsion = mode == 0 || mode == 1;
    const bool groups = mode == 0;
    int ok = 1;
    auto run = [&](auto& list, bool on) {
        if (!on)
            return;
        for (auto& o : list) {
            o->SetKeySection(this);
            if (!o->Update())
                ok = 0;
        }
    };
    run(m_AreaElemList, elems);
    run(m_LineElemList, elems);
    // A sub-area answers 3 for done and 6 for failed.
    if (subShear)
        for (auto& a : m_SubAreaList) {
            a->SetKeySection(this);
            if (a->Update() != CSubArea::kDone)
                ok = 0;
        }
    run(m_ShearAreaList, subShear);
    run(m_TorsionAreaList, torsion);
    run(m_ReinfGroupList, groups);
    run(m_PrestGroupList, groups);
    run(m_ShearReinfList, groups);
    return ok;
}

int CKeySection::RegeneratesSectPoints() const
{
    return IsStdProfileType(m_Type) || m_Type >= 10000;
}

int CKeySection::CalcSectPoints()
{
    const int t = m_Type;
    if (t == 14) {
        MakeConvSectPointList();
        return 1;
    }
    if (!RegeneratesSectPoints())
        return 1;
    // The face connections given to the generated points survive regeneration.
    int faces[kSavedFaces];
    SavePointFaces(faces);
    // An opened or updated section regenerates as many points as it had: the new outline takes
    // the old points' memory instead of a fresh allocation per point.
    SparePointsOfOutline();
    m_FlatIndex.Reset();
    m_SectPointList.clear();
    m_PolyLineList.clear();
    if (t >= 10000)
        RefreshLibProfile();
    else
        RefreshStdProfile();
    m_SparePoints.clear();
    RestorePointFaces(faces);
    return 1;
}

void CKeySection::SparePointsOfOutline()
{
    size_t n = m_SectPointList.size();
    for (const auto& pl : m_PolyLineList)
        n += pl->GetSectPointList()->size() + pl->GetConvSectPointList()->size();
    m_SparePoints.reserve(m_SparePoints.size() + n);
    // Only plain points are reused: a point of a derived kind must not become a plain one.
    auto spare = [this](SectPointList& list) {
        for (auto& p : list)
            if (p && typeid(*p) == typeid(CSectPoint))
                m_SparePoints.push_back(std::move(p));
        list.clear();
    };
    m_FlatIndex.Reset();
    spare(m_SectPointList);
    for (auto& pl : m_PolyLineList) {
        spare(*pl->GetSectPointList());
        spare(*pl->GetConvSectPointList());
    }
}

std::unique_ptr<CSectPoint> CKeySection::NewPoint(const CSectPoint& value)
{
    if (m_SparePoints.empty())
        return std::make_unique<CSectPoint>(value);
    std::unique_ptr<CSectPoint> p = std::move(m_SparePoints.back());
    m_SparePoints.pop_back();
    *p = value;
    return p;
}

namespace {

// For each whole number 0 to 39, the first point of the flat list that GetSectPointPtr finds for
// it (within 1e-5), in one walk of the list instead of one walk per number.
void FirstPointsByWholeNo(const std::vector<std::unique_ptr<CSectPoint>>& points, CSectPoint* first[40]) {
    for (int no = 0; no < 40; ++no) first[no] = nullptr;
    for (const auto& p : points) {
        const double no = p->GetNo();
        if (!(no > -1.0 && no < 40.0)) continue;
        const int k = static_cast<int>(std::nearbyint(no));
        // The tolerance is below one half: no other whole number can match this point.
        if (k >= 0 && k < 40 && !first[k] && std::fabs(no - double(k)) < 1e-5) first[k] = p.get();
    }
}

}  // namespace

// The faces of the points numbered 0 to 39; 0 for a number without a point.
void CKeySection::SavePointFaces(int faces[kSavedFaces]) const
{
    static_assert(kSavedFaces == 40);
    CSectPoint* first[kSavedFaces];
    FirstPointsByWholeNo(m_SectPointList, first);
    for (int no = 0; no < kSavedFaces; ++no) faces[no] = first[no] ? first[no]->GetFaceConnection() : 0;
}

void CKeySection::RestorePointFaces(const int faces[kSavedFaces])
{
    CSectPoint* first[kSavedFaces];
    FirstPointsByWholeNo(m_SectPointList, first);
    for (int no = 0; no < kSavedFaces; ++no) {
        if (CSectPoint* p = first[no]) {
            p->SetFaceConnection(faces[no]);
            if (CSectPoint* q = GetSectPointPtr(p->GetPLine(), double(no)))
                q->SetFaceConnection(faces[no]);
        }
    }
}

void CKeySection::CalcParaFactors(CKeySection* next)
{
    if (m_RefLineNo == 0)
        return;
    const double d = next ? next->m_StationNo - m_StationNo : 0.0;
    for (auto& pl : m_PolyLineList)
        pl->CalcParaFactors(next ? next->GetPolyLinePtr(pl->GetNo()) : nullptr, d);
    for (size_t i = 0; i < m_SectPointList.size(); ++i) {
        const CSectPoint* np = (next && i < next->m_SectPointList.size()) ? next->m_SectPointList[i].get() : nullptr;
        m_SectPointList[i]->CalcParaFactors(np, d);
    }
}

void CKeySection::MakeConvSectPointList()
{
    for (auto& pl : m_PolyLineList)
        pl->MakeConvSectPointList();
    ConvertBows(18, &m_ConvSectPointList);
    // A general outline may be given either way round; the sums take the concrete on the left.
    if (IsGeneralOutline(m_Type)) outline::WalkCounterClockwise(&m_ConvSectPointList);
}

// Arcs of the flat list replaced by 17 interpolated points each. An arc that cannot
// exist (radius 0, or a chord longer than the diameter) is taken as its straight chord
// and reported; it never yields non-numbers. Every output point carries the polyline
// number of the contour it belongs to.
void CKeySection::ConvertBows(int, SectPointList* out) const
{
    std::vector<std::string> messages;
    outline::ConvertBows(m_SectPointList, out, outline::kKeySectionBows, &messages);
    for (const std::string& m : messages)
        AddMessage(m);
}

// --- properties ---------------------------------------------------------------------------------

int CKeySection::CalcSectionProp(int mode)
{
    m_Ic[1] = m_Ic[2] = m_Ic[3] = m_Ic[4] = 0.0;
    const int t = m_Type;
    const double scale = (t >= 11 && t <= 14) ? 1000.0 : 1.0;
    const double P0 = m_Param[0] / scale, P1 = m_Param[1] / scale, P2 = m_Param[2] / scale, P3 = m_Param[3] / scale;
    double& A = m_Ic[0];
    double& IL = m_Ic[1];
    double& IN = m_Ic[2];
    double& IT = m_Ic[3];
    double& h0 = m_EffectivThicness;
    // Effective thickness 2A/u, or -1 (not defined) where the perimeter is not positive.
    auto thickness = [](double a, double u) { return u > 0.0 ? 2.0 * a / u : -1.0; };

    switch (t) {
    case 1:
        A = P0;
        IL = P1;
        IT = P2;
        IN = P3;
        h0 = -1.0;
        break;
    case 2: {
        const double D = P0, d = P1;
        A = kPi * D * D / 4 - kPi * d * d / 4;
        IL = IN = kPi * std::pow(D, 4) / 64 - kPi * std::pow(d, 4) / 64;
        IT = 2 * IL;
        h0 = thickness(A, kPi * D + kPi / 2 * d);
        break;
    }
    case 3: {
        const double b = P0, h = P1;
        A = b * h;
        IL = b * h * h * h / 12;
        IN = h * b * b * b / 12;
        const double tt = std::fmin(b, h), s = std::fmax(b, h);
        IT = s > 0 ? tt * tt * tt * s * (0.33 - 0.19 * tt / s) : 0.0;
        h0 = thickness(A, 2 * (b + h));
        break;
    }
    case 4: {
        const double B = P0, H = P1, tw = P2, tf = P3;
        const double bi = B - 2 * tw, hi = H - 2 * tf;
        A = B * H - bi * hi;
        IL = (B * H * H * H - bi * hi * hi * hi) / 12;
        IN = (H * B * B * B - hi * bi * bi * bi) / 12;
        const double bm = B - tw, hm = H - tf;
        const double den = (tf != 0.0 && tw != 0.0) ? bm / tf + hm / tw : 0.0;
        IT = den > 0.0 ? 2 * (bm * hm) * (bm * hm) / den : 0.0;
        h0 = thickness(A, 2 * (B + H) + bi + hi);
        break;
    }
    case 5: {
        const double bf = P0, H = P1, bw = P2, tf = P3;
        const double Aw = (H - tf) * bw, Af = bf * tf;
        A = Aw + Af;
        IL = std::pow(H - tf, 3) * bw / 12 + tf * tf * tf * bf / 12 + (A != 0.0 ? (H / 2) * (H / 2) * Aw * Af / A : 0.0);
        IN = (Aw * bw * bw + Af * bf * bf) / 12;
        IT = bw * bw * bw * (0.33 * H) + tf * tf * tf * (0.33 * bf);
        h0 = thickness(A, 2 * (bf + H));
        break;
    }
    case 20:
    case 21:
        A = 0.0;
        IL = P0;
        IT = P1;
        IN = P2;
        h0 = -1.0;
        break;
    case 12: {
        const double R = P0, r = P1 > 0 ? R - P1 : 0.0;
        A = kPi * R * R - kPi * r * r;
        IL = IN = kPi * std::pow(R, 4) / 4 - kPi * std::pow(r, 4) / 4;
        IT = 2 * IL;
        m_CoGX = m_CoGY = 0.0;
        h0 = thickness(A, 2 * kPi * R + kPi * r);
        break;
    }
    case 11:
    case 13:
    case 14:
        if (!m_LineElemList.empty())
            CalcSectionPropByElem(mode);
        else
            CalcSectionPropBySectPoint(mode);
        break;
    case 100:
        CalcSectionPropByElem(mode);
        break;
    default:
        if (t >= 2500 && t <= 2999)
            return 1;
        if (t >= 10000)
            return CalcLibProfileProp();
        if (t >= 1000 && t <= 1005) {
            // The thin-walled steel generators own these properties.
            // Regenerated as the point update does it: the points keep their faces.
            int faces[kSavedFaces];
            SavePointFaces(faces);
            const int made = SteelSection();
            RestorePointFaces(faces);
            if (!made)
                return 0;
            CalcOuterSectionArea();
            return 1;
        }
        return 0;
    }
    CalcOuterSectionArea();
    return 1;
}

int CKeySection::CalcLibProfileProp()
{
    if (!m_Structure)
        return 0;
    auto& lib = m_Structure->GetProfileLib();
    const long i = static_cast<long>(m_Type) - 10000;
    if (i < 0 || i >= static_cast<long>(lib.size()) || !lib[i])
        return 0;
    const double* v = lib[i]->GetValues();
    const int family = static_cast<int>(v[0]);
    double& A = m_Ic[0];
    if (family >= 101 && family <= 105) {
        A = v[7] * 1e-6;
        m_Ic[1] = v[8] * 1e-12;
        m_Ic[2] = v[12] * 1e-12;
        m_Ic[3] = v[16] * 1e-12;
    } else if (family == 130 || family == 132) {
        A = v[5] * 1e-6;
        m_Ic[1] = m_Ic[2] = v[6] * 1000 * 1e-12;
        m_Ic[3] = v[10] * 1000 * 1e-12;
    } else if (family == 131 || family == 133) {
        A = v[5] * 1e-6;
        m_Ic[1] = v[6] * 1000 * 1e-12;
        m_Ic[2] = v[7] * 1000 * 1e-12;
        m_Ic[3] = v[14] * 1000 * 1e-12;
    } else if (family == 140 || family == 141) {
        A = v[3] * 1e-6;
        m_Ic[1] = m_Ic[2] = v[4] * 1000 * 1e-12;
        m_Ic[3] = v[8] * 1000 * 1e-12;
    }
    m_EffectivThicness = -1.0;
    CalcOuterSectionArea();
    return 1;
}

// Splits the converted list into contours: [first, last] index pairs. A contour ends
// where the walk returns to a shared position (CheckPoint with NumberOfPoints), and
// where the next point belongs to another polyline (a jump between contours is no
// edge of the section).
std::vector<std::pair<size_t, size_t>> CKeySection::ConvContours() const
{
    std::vector<std::pair<size_t, size_t>> runs;
    const SectPointList& pts = m_ConvSectPointList;
    size_t start = 0;
    for (size_t i = 1; i <= pts.size(); ++i) {
        if (i == pts.size()) {
            runs.push_back({start, i - 1});
            break;
        }
        if (pts[i]->GetPLine() != pts[i - 1]->GetPLine()) {
            runs.push_back({start, i - 1});
            start = i;
            continue;
        }
        const int shared = NumberOfPoints(pts[i].get());
        if (i > start && shared > 0 && CheckPoint(pts[i].get(), shared) && i + 1 < pts.size()) {
            runs.push_back({start, i});
            start = i + 1;
        }
    }
    return runs;
}

bool CKeySection::ClosesContour(const CSectPoint& last) const {
    // The points PT gives sit on polyline 1, which the command language keeps open (it marks
    // centre lines); concrete still needs a closed boundary.
    if (IsGeneralOutline(m_Type)) return true;
    const CPolyLine* pl = GetPolyLinePtr(last.GetPLine());
    return !pl || pl->GetClosed() != 0;
}

int CKeySection::ClosesOpenOutline() const {
    if (!IsGeneralOutline(m_Type) || !m_LineElemList.empty() || m_ConvSectPointList.size() < 3) return 0;
    return m_ConvSectPointList.back()->CompareCoord(m_ConvSectPointList.front().get()) ? 0 : 1;
}

// Edges of the section outline for integration: consecutive converted points within
// one polyline; where a closed polyline (or a general outline) does not return to its
// first point, its closing edge is added.
void CKeySection::OutlineEdges(std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges) const
{
    edges.clear();
    const SectPointList& pts = m_ConvSectPointList;
    edges.reserve(pts.size());  // at most one edge per point
    size_t start = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const bool lastOfRun = (i + 1 == pts.size()) || pts[i + 1]->GetPLine() != pts[i]->GetPLine();
        if (!lastOfRun) {
            edges.push_back({pts[i].get(), pts[i + 1].get()});
            continue;
        }
        if (ClosesContour(*pts[i]) && i > start && !pts[i]->CompareCoord(pts[start].get()))
            edges.push_back({pts[i].get(), pts[start].get()});
        start = i + 1;
    }
}

int CKeySection::CalcSectionPropBySectPoint(int mode)
{
    if (mode == 3)
        return 1;
    if (m_ConvSectPointList.size() < 3)
        return 0;
    std::vector<std::pair<const CSectPoint*, const CSectPoint*>> edges;
    OutlineEdges(edges);
    const outline::EdgeSums first = outline::SimpsonSums(edges, 0.0, 0.0);
    const double A = first.area;
    m_Ic[0] = A;
    if (A > 0) {
        m_CoGX = first.mx / A;
        m_CoGY = first.my / A;
    } else {
        m_CoGX = m_CoGY = 0.0;
    }
    if (mode == 4)
        return 1;
    const outline::EdgeSums about = outline::SimpsonSums(edges, m_CoGX, m_CoGY);
    const double IL = about.ix, IN = about.iy, Ixy = about.ixy;
    m_Ic[1] = IL;
    m_Ic[2] = IN;
    m_Ic[4] = std::fabs(Ixy) <= 1e-8 ? 0.0 : Ixy;
    if (mode == 0 || mode == 1) m_Ic[3] = PointsTorsion(IL, IN, edges);
    const double u = CalcU();
    m_EffectivThicness = u > 0.0 ? 2 * A / u : -1.0;
    CalcOuterSectionArea();
    return 1;
}

// With torsion areas, the sum of theirs: each carries the torsion of its own part, and a section
// of several parts is as stiff as its parts together. Without, by type: the rectangle's or box's
// formula, the circle's, the general outline's St. Venant constant, and for a panel section (whose
// walls are still to be given) the polar moment.
double CKeySection::PointsTorsion(double IL, double IN,
                                  const std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges) {
    if (!m_TorsionAreaList.empty()) {
        double sum = 0.0;
        for (const auto& ta : m_TorsionAreaList) sum += ta->GetIt();
        return sum;
    }
    switch (m_Type) {
    case 11: return outline::RectangleTorsion(m_Param);
    case 12: return 2 * IL;
    case 13: return OutlineTorsion(edges);
    case 14: return IL + IN;
    default: return 0.0;
    }
}

// The outline's own torsion constant (geometry/SectTorsion.h), solved again only when a point of
// the outline has changed. An outline that cannot give one (open, crossing itself) gets 0 and
// says why: a stiffness made up for it would be silently wrong.
double CKeySection::OutlineTorsion(const std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges) {
    const torsion::Result& r = m_OutlineTorsion.Of(outline::Digest(m_SectPointList), [&edges] {
        std::vector<torsion::Segment> segments;
        segments.reserve(edges.size());
        for (const auto& [a, b] : edges) segments.push_back({a->GetX(), a->GetY(), b->GetX(), b->GetY()});
        return segments;
    });
    if (r.outcome != torsion::Outcome::kDone) {
        AddMessage(torsion::OutcomeText(r.outcome));
        return 0.0;
    }
    if (r.change > 0.01)
        AddMessage(vx::Format("The torsion constant of the outline is known to about %.0f %% only: its features are "
                              "too small for a finer mesh.",
                              100 * r.change));
    return r.it;
}

double CKeySection::CalcU() const
{
    if (!(m_Type >= 11 && m_Type <= 14))
        return -1.0;
    if (m_ConvSectPointList.empty())
        return 0.0;
    // Each contour counts fully when it runs counter-clockwise (solid) and by one half
    // when it runs clockwise (a void), so u is the outer perimeter plus half the voids.
    double u = 0.0;
    const SectPointList& pts = m_ConvSectPointList;
    for (const auto& [first, last] : ConvContours()) {
        double len = 0.0, area2 = 0.0;
        for (size_t i = first; i < last; ++i) {
            const CSectPoint& a = *pts[i];
            const CSectPoint& b = *pts[i + 1];
            len += std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
            area2 += a.GetX() * b.GetY() - b.GetX() * a.GetY();
        }
        const CSectPoint& a = *pts[last];
        const CSectPoint& b = *pts[first];
        if (last > first && !a.CompareCoord(&b) && ClosesContour(a))
            len += std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
        area2 += a.GetX() * b.GetY() - b.GetX() * a.GetY();
        u += area2 < 0 ? 0.5 * len : len;
    }
    return u;
}

int CKeySection::CalcSectionPropByElem(int)
{
    m_Ic[0] = 0.0;
    m_CoGX = m_CoGY = 0.0;
    m_Ic[1] = m_Ic[2] = 0.0;
    if (!m_Structure)
        return 0;
    double sumA = 0.0, sumEA = 0.0, sumEAx = 0.0, sumEAy = 0.0, sumAx = 0.0, sumAy = 0.0;
    auto accumulate = [&](double a, double cx, double cy, int matType, int matNo) {
        const double E = m_Structure->GetYoungsModulus(matType, matNo);
        sumA += a;
        sumAx += a * cx;
        sumAy += a * cy;
        sumEA += E * a;
        sumEAx += E * a * cx;
        sumEAy += E * a * cy;
    };
    for (const auto& e : m_AreaElemList)
        accumulate(e->GetA(), e->GetCx(), e->GetCy(), e->GetMatType(), e->GetMatNo());
    for (const auto& e : m_LineElemList)
        accumulate(e->GetA(), e->GetCx(), e->GetCy(), e->GetMatType(), e->GetMatNo());
    m_Ic[0] = sumA;
    if (sumEA > 0) {
        m_CoGX = sumEAx / sumEA;
        m_CoGY = sumEAy / sumEA;
    } else if (sumA > 0) {
        // Without stiffnesses there is no elastic centre; second moments about the
        // section's origin would be wrong, so the centroid of area stands in.
        m_CoGX = sumAx / sumA;
        m_CoGY = sumAy / sumA;
        AddMessage("The materials of the section's elements have no Young's modulus: the centre of gravity is "
                   "the centroid of area.");
    }
    double IL = 0.0, IN = 0.0;
    for (const auto& e : m_AreaElemList) {
        const double dx = e->GetCx() - m_CoGX, dy = e->GetCy() - m_CoGY;
        IL += e->GetA() * dy * dy + e->GetIx();
        IN += e->GetA() * dx * dx + e->GetIy();
    }
    for (const auto& e : m_LineElemList) {
        const double dx = e->GetCx() - m_CoGX, dy = e->GetCy() - m_CoGY;
        IL += e->GetA() * dy * dy + e->GetIx();
        IN += e->GetA() * dx * dx + e->GetIy();
    }
    double IT = 0.0;
    CalcTorsionFromLineElems(IT);
    m_Ic[1] = IL;
    m_Ic[2] = IN;
    m_Ic[3] = IT;
    m_Ic[4] = 0.0;
    if (m_Type == 14 && !m_LineElemList.empty()) {
        // Torsion constant, shear centre, warping and the steel record of the walls.
        CSteelBeam beam(m_Structure, this);
        const int done = beam.RunSectionAnalysis();
        for (const std::string& note : beam.GetNotes())
            AddMessage(note);
        return done;
    }
    return 1;
}

// Torsion constant of the line elements: open plates add t^3 L / 3; the closed plates
// form one cell whose Bredt constant 4 Ae^2 / Σ(L/t) is added. The enclosed area is
// summed as triangles about the mean of the cell's end points, so that it does not
// depend on where the section's origin lies (exact for a convex cell).
int CKeySection::CalcTorsionFromLineElems(double& it) const
{
    it = 0.0;
    struct Plate {
        double x1, y1, x2, y2, t;
        bool closed;
    };
    std::vector<Plate> plates;
    for (const auto& e : m_LineElemList) {
        const int last = e->GetPointCount() - 1;
        const CSectPoint* p1 = last >= 1 ? e->GetSectPointPtrAtIndex(0) : nullptr;
        const CSectPoint* p2 = last >= 1 ? e->GetSectPointPtrAtIndex(last) : nullptr;
        if (!p1 || !p2)
            continue;
        plates.push_back({p1->GetX(), p1->GetY(), p2->GetX(), p2->GetY(), e->GetThick1(), e->GetIsClosed() != 0});
    }
    double mx = 0.0, my = 0.0;
    int nClosed = 0;
    for (const auto& p : plates)
        if (p.closed) {
            mx += p.x1 + p.x2;
            my += p.y1 + p.y2;
            nClosed += 2;
        }
    if (nClosed) {
        mx /= nClosed;
        my /= nClosed;
    }
    double ae = 0.0, s = 0.0;
    for (const auto& p : plates) {
        const double L = std::hypot(p.x2 - p.x1, p.y2 - p.y1);
        if (!p.closed) {
            it += p.t * p.t * p.t * L / 3;
            continue;
        }
        ae += std::fabs((p.x1 - mx) * (p.y2 - my) - (p.x2 - mx) * (p.y1 - my)) / 2;
        if (p.t > 0)
            s += L / p.t;
    }
    if (s > 0)
        it += 4 * ae * ae / s;
    return 1;
}

void CKeySection::CalcOuterSectionArea()
{
    switch (m_Type) {
    case 1:
        m_OuterSectionArea = m_Param[0];
        break;
    case 2:
        m_OuterSectionArea = kPi * m_Param[0] * m_Param[0] / 4;
        break;
    case 3:
    case 4:
    case 5:
        m_OuterSectionArea = m_Param[0] * m_Param[1];
        break;
    case 20:
    case 21:
        m_OuterSectionArea = 0.0;
        break;
    default:
        m_OuterSectionArea = m_Ic[0];
        break;
    }
}

int CKeySection::CalcDistRefLineToCoG(double d[2]) const
{
    switch (m_ConnectType) {
    case 0:
        d[0] = m_CoGX + m_DeltaX;
        d[1] = m_CoGY + m_DeltaY;
        return 1;
    case 1:
        d[0] = d[1] = 0.0;
        return 1;
    case 2:
        d[0] = m_DeltaX;
        d[1] = m_DeltaY;
        return 1;
    case 3:
    case 4: {
        const CSectPoint* p = GetSectPointPtr(double(m_ConnectSectPointNo));
        if (!p)
            return 0;
        d[0] = m_CoGX - p->GetX();
        d[1] = m_CoGY - p->GetY();
        if (m_ConnectType == 4) {
            d[0] += m_DeltaX;
            d[1] += m_DeltaY;
        }
        return 1;
    }
    default:
        return 0;
    }
}

void CKeySection::CalcReinfAndPrestArea(int what)
{
    if (!m_Structure)
        return;
    if (what == 0 || what == 1) {
        m_ReinfArea = 0.0;
        for (const auto& g : m_ReinfGroupList) {
            // An area type is an area per metre of width: its bars hold it over the group's length.
            if (!m_Structure->GetReinfTypePtr(g->GetReinfTypeNo()))
                continue;
            for (const auto& bar : *g->GetReinfList())
                m_ReinfArea += bar->GetAs();
        }
    }
    if (what == 0 || what == 2) {
        m_PrestArea = 0.0;
        for (const auto& g : m_PrestGroupList)
            for (const auto& p : *g->GetPrestList())
                m_PrestArea += p->GetAs();
    }
}

// --- placement on the reference line ---------------------------------------------------------------

int CKeySection::GetStationFrame(double origin[3], double dir1[3], double dir2[3], int* placed) const
{
    if (placed)
        *placed = 0;
    // A line of vertical segments alone gives Z only and leaves X and Y as they are: they start
    // at zero, so that the section's place never depends on what the caller's arrays held.
    for (int i = 0; i < 3; ++i)
        origin[i] = dir1[i] = dir2[i] = 0.0;
    if (!m_Structure)
        return 1;
    CRefLine* line = m_Structure->GetRefLinePtr(m_RefLineNo);
    if (!line || line->GetNo() <= 0)
        return 1;
    if (!line->CalcCoordAndDirByStation(m_StationNo, origin, dir1, dir2, m_Structure))
        return 0;
    if (placed)
        *placed = 1;
    return 1;
}

void CKeySection::AddMessage(const std::string& text) const
{
    if (!m_LastMessage.empty())
        m_LastMessage += "\r\n";
    m_LastMessage += text;
}
