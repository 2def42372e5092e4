// The prestress a tendon gives a cross-section: where the tendon passes a key section or a work
// section, one prestress group per tendon of its group, each with one cable at its place and the
// prestrain of the tendon force after losses.
//
// GenerateSectionPrest runs these steps, in order:
//   1. the element geometry of the tendon (none: 0);
//   2. the element that holds the section and the section's x/L on it (ElementAt; none: 1, no
//      group);
//   3. the path's offsets there (CTenElemGeom::CalcTendonCoord; none: 1, no group);
//   4. per tendon of the group: the group, its duct, the tendon's update when it is not current,
//      the strain (CalcStrainByStation or CalcStrainByElement), the cable and its face.
#include <cmath>
#include <memory>

#include "design/PrestGroup.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Element.h"
#include "model/ObjList.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

// Tendons whose geometry rows give element ranges (the others run along a reference line).
constexpr int kByElements = 0;
// Stations closer than this are one station.
constexpr double kStationTol = 1e-5;
// A duct narrower than this (mm) is not given: the steel's own diameter stands for it.
constexpr double kSmallestDuct = 10.0;
// Member thickness given to the cables of a tendon, mm.
constexpr double kTendonEffThick = 250.0;
// NS-EN 1992-1-1 checks no crack width at tendons; the other codes do.
constexpr int kEurocode = 105;

// The section forms' differences: where the section lies, its centre, its faces and its groups.
struct KeyForm {
    CKeySection* s;
    double Station() const { return s->GetStationNo(); }
    double CoGX() const { return s->GetCoGX(); }
    double CoGY() const { return s->GetCoGY(); }
    int Face(double x, double y, double* no1, double* no2, double* dist) const
    {
        return s->CalcFaceConnection(x, y, no1, no2, dist);
    }
    bool HasGroup(int no) const { return s->GetPrestGroupPtr(no) != nullptr; }
    int FirstFree() const { return s->GetFirstFreePrestGroupNo(); }
    std::unique_ptr<CPrestGroup> NewGroup(int no) const
    {
        auto g = std::make_unique<CPrestGroup>();
        g->SetNo(no);
        g->SetKeySection(s);
        return g;
    }
    void Add(std::unique_ptr<CPrestGroup> g) const { s->GetPrestGroupList()->push_back(std::move(g)); }
};

struct WorkForm {
    CWorkSection* s;
    double Station() const { return s->GetStationNo(); }
    double CoGX() const { return s->GetCoG(1); }
    double CoGY() const { return s->GetCoG(2); }
    int Face(double x, double y, double* no1, double* no2, double* dist) const
    {
        return s->CalcFaceConnection(x, y, no1, no2, dist);
    }
    bool HasGroup(int no) const { return s->GetPrestGroupPtr(no) != nullptr; }
    int FirstFree() const { return s->GetFirstFreePrestGroupNo(); }
    std::unique_ptr<CPrestGroup> NewGroup(int no) const { return std::make_unique<CPrestGroup>(no, s); }
    void Add(std::unique_ptr<CPrestGroup> g) const { s->GetPrestGroupList()->push_back(std::move(g)); }
};

// The stations of an element's ends on its reference line; false for an element that does not
// exist or has no connection.
bool StationsOf(CStructure* structure, int elementNo, int* lineNo, double* st1, double* st2)
{
    CElement* e = structure->GetElementPtr(elementNo);
    return e && e->FindReflineConnection(structure, lineNo, st1, st2);
}

enum class Found { kElement, kNone, kFailed };

// The element of the geometry list that holds a section at `station` of the tendon's line, and the
// section's x/L on it. An element along the line with both ends at one station fails the search.
Found ElementOnLine(CStructure* structure, const std::vector<std::unique_ptr<CTenElemGeom>>& list, double station,
                    const CTenElemGeom** at, double* x)
{
    for (const auto& g : list) {
        int lineNo = 0;
        double st1 = 0.0, st2 = 0.0;
        if (!StationsOf(structure, g->GetElementNo(), &lineNo, &st1, &st2))
            continue;
        if (std::fabs(st1 - st2) < kStationTol)
            return Found::kFailed;
        if (st1 < st2 && st1 <= station && station <= st2) {
            *at = g.get();
            *x = (station - st1) / (st2 - st1);
            return Found::kElement;
        }
    }
    return Found::kNone;
}

// The element and x/L of a work section on an element.
Found ElementOfWorkSection(const CWorkSection& ws, const std::vector<std::unique_ptr<CTenElemGeom>>& list,
                           const CTenElemGeom** at, double* x)
{
    *x = ws.GetXoverL();
    if (*x < -kStationTol)
        return Found::kFailed;
    for (const auto& g : list)
        if (g->GetElementNo() == ws.GetElNo()) {
            *at = g.get();
            return Found::kElement;
        }
    return Found::kNone;
}

// The group of one cable of tendon `t` at (xi, yi) (m) on the face nearest it, with the cover to
// it, or along a line where no face is near; and the cable's crack values, as a group laid on a
// face gives its cables: the member thickness, its own clear cover or the cover and spacing of bars
// on the face lying closer to it. The cables of one tendon lie at its spacing; a cable alone has
// none of its own, and without such bars its crack width cannot be computed.
template <class Form>
void PlaceOnFace(const Form& form, const CTendon& t, int count, double xi, double yi, CPrestGroup& g, CPrest& cable)
{
    g.SetEffThick(kTendonEffThick);
    cable.SetThickness(kTendonEffThick);
    double no1 = 0.0, no2 = 0.0, dist = 0.0;
    if (!form.Face(xi, yi, &no1, &no2, &dist) || no1 == 0.0 || no2 == 0.0) {
        g.SetType(2);
        return;
    }
    g.SetType(1);
    g.SetPointNo1(no1);
    g.SetPointNo2(no2);
    const double cover = dist * 1000.0 - t.GetDuctDiameter() / 2.0;
    g.SetCover1(cover);
    g.SetCover2(cover);
    g.SetLatCover1(cover);
    g.SetLatCover2(cover);
    double crackCover = std::fabs(cover);
    double spacing = count > 1 ? std::hypot(t.GetSpaceLDir(), t.GetSpaceNDir()) : 0.0;
    g.GetActualCrackParam(0.0, crackCover, spacing);
    cable.SetCover(crackCover);
    cable.SetSpacing(spacing);
}

template <class Form>
int Generate(CTendon& t, CStructure* structure, const Form& form, Found found, const CTenElemGeom* at, double x,
             int lossCode, int key, std::string* text)
{
    if (found == Found::kFailed)
        return 0;
    if (found == Found::kNone)
        return 1;
    double coord[9] = {}, L[3] = {}, N[3] = {};
    if (!at->CalcTendonCoord(&t, structure, x, coord, L, N, t.GetRelativeType(), t.GetRelPointNo()))
        return 1;
    const double cx = form.CoGX() + L[0], cy = form.CoGY() + N[0];
    // The tendon's update below rebuilds its element geometry: keep the element's number only.
    const int elementNo = at->GetElementNo();
    at = nullptr;
    const int count = t.GetNoOfTendons();
    const double spanL = (count - 1) * t.GetSpaceLDir() / 1000.0, spanN = (count - 1) * t.GetSpaceNDir() / 1000.0;
    const int code = structure->GetConcrCode();
    for (int i = 1; i <= count; ++i) {
        int no = count == 1 ? t.GetNo() : t.GetNo() * 10 + i;
        if (form.HasGroup(no))
            no = form.FirstFree();
        std::unique_ptr<CPrestGroup> g = form.NewGroup(no);
        g->SetName(vx::Format("T: %i.%i", t.GetNo(), i));
        g->SetDescription(1);
        g->SetNumOfCables(1);
        g->SetTendonNo(t.GetNo());
        g->SetPrestArea(t.GetArea());
        g->SetPrestMatParNo(t.GetMatParNo());
        g->SetPrestDesParNo(t.GetDesParNo());
        const double slopes[2] = {L[1], N[1]};
        g->SetInclination(slopes);
        if (t.GetDuctDiameter() < kSmallestDuct)
            t.SetDuctDiameter(2.0 * std::sqrt(t.GetArea() / vx::kPi));
        g->SetDuctDiam(t.GetDuctDiameter());
        g->SetExternal(t.GetExternal());
        g->SetTenType(t.GetType());
        if (!t.IsUpdate(key, lossCode))
            t.Update(structure, key, lossCode);

        double eps = 0.0;
        if (t.GetGeomType() == kByElements)
            t.CalcStrainByElement(elementNo, x, structure, &eps);
        else
            t.CalcStrainByStation(form.Station(), structure, &eps);
        g->SetEpssi(eps);
        if (text)
            *text += vx::Format("Ten.: %i  %5.3f [o/oo] \r\n", t.GetNo(), eps * 1000.0);

        // The tendons of the group lie evenly spaced on a line centred on the path.
        const double xi = (i - 1) * t.GetSpaceLDir() / 1000.0 + cx - spanL / 2.0;
        const double yi = (i - 1) * t.GetSpaceNDir() / 1000.0 + cy - spanN / 2.0;
        auto cable = std::make_unique<CPrest>(i, xi, yi);
        cable->SetDiameter(2.0 * std::sqrt(t.GetArea() / vx::kPi));
        cable->SetDuctDiameter(t.GetDuctDiameter());

        PlaceOnFace(form, t, count, xi, yi, *g, *cable);
        g->SetCrackFlag(code == kEurocode ? -1 : 1);
        g->GetPrestList()->push_back(std::move(cable));
        form.Add(std::move(g));
    }
    return 1;
}

}  // namespace

int CTendon::GenerateSectionPrest(CStructure* structure, CKeySection* section, int lossCode, int key,
                                  std::string* text)
{
    if (!structure || !section)
        return 0;
    const auto* list = GetTendonGeomList(structure);
    if (!list || list->empty())
        return 0;
    // A key section has no place on an element: a tendon located by elements cannot pass it.
    if (GetGeomType() == kByElements)
        return 1;
    const CTenElemGeom* at = nullptr;
    double x = 0.0;
    const Found found = ElementOnLine(structure, *list, section->GetStationNo(), &at, &x);
    return Generate(*this, structure, KeyForm{section}, found, at, x, lossCode, key, text);
}

int CTendon::GenerateSectionPrest(CStructure* structure, CWorkSection* section, int lossCode, int key,
                                  std::string* text)
{
    if (!structure || !section)
        return 0;
    const auto* list = GetTendonGeomList(structure);
    if (!list || list->empty())
        return 0;
    const CTenElemGeom* at = nullptr;
    double x = 0.0;
    const Found found = GetGeomType() == kByElements ? ElementOfWorkSection(*section, *list, &at, &x)
                                                      : ElementOnLine(structure, *list, section->GetStationNo(), &at, &x);
    return Generate(*this, structure, WorkForm{section}, found, at, x, lossCode, key, text);
}

// eps = P / (A Ep) with P in kN, A in mm² and Ep in MPa.
int CTendon::CalcStrainByStation(double station, CStructure* structure, double* eps) const
{
    *eps = 0.0;
    if (!structure || GetGeomType() == kByElements)
        return 0;
    for (const auto& res : m_ElemRes) {
        int lineNo = 0;
        double st1 = 0.0, st2 = 0.0;
        if (!StationsOf(structure, res->GetElementNo(), &lineNo, &st1, &st2) || lineNo != GetRefLineNo())
            continue;
        if (std::fabs(st1 - st2) < kStationTol)
            return 0;
        if (st1 < st2 && st1 <= station && station <= st2) {
            const double p = res->CalcTendonForce((station - st1) / (st2 - st1));
            *eps = p * 1000.0 / (GetArea() * GetEp(structure));
            return 1;
        }
    }
    return 0;
}

int CTendon::CalcStrainByElement(int elementNo, double x, CStructure* structure, double* eps) const
{
    *eps = 0.0;
    if (!structure || GetGeomType() != kByElements)
        return 0;
    const CTendonElemRes* res = GetTendonElemResPtr(elementNo);
    if (!res)
        return 0;
    *eps = res->CalcTendonForce(x) * 1000.0 / (GetArea() * GetEp(structure));
    return 1;
}
