// What the shear and torsion design of a work section reads from a sub-area and hands back to it:
// the longitudinal steel on the tension side with its lever arm, the compression-zone test, the
// stirrups' cover and provided areas, the strengths, the utilisation flags and the distribution
// of the torsion requirements to the groups and stirrups of the faces.
//
// Units: coordinates m (whole millimetres in the regions), bar areas mm², stirrup areas mm²/m,
// strengths kN/m² (area times strength over 1e6 is kN), strains as ratios unless said.
// The tension side follows the sign of the work section's current force: direction x with
// My >= 0 and direction y with Mx >= 0 have their tension at face 2 and face 3, their
// compression at face 1 and face 4; a negative moment turns both round.
#include <algorithm>
#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "design/DesPar.h"

namespace {

constexpr int kMx = 3, kMy = 5;  // components of a design force
constexpr double kIntRange = 2147483647.0;
constexpr double kSamePoint = 1e-5;
// When no group or stirrup of the faces tells its steel.
constexpr double kFallbackFsk = 500000.0;
constexpr double kFallbackFsd = 400000.0;
// A corner strain at most this counts as compressed across a web.
constexpr double kCompressedY = 1e-5;
// Utilisation of a demand without any provided steel.
constexpr int kNoSteelUR = 9999;
constexpr int kNotComputed = -1;

bool InIntRange(double metres) { return std::fabs(metres * 1000.0) <= kIntRange; }

// Utilisation in per cent of a provided area; a demand never computed (below 0) stays unmarked.
int Utilisation(double required, double provided)
{
    if (required < 0.0)
        return kNotComputed;
    if (provided > 0.0)
        return static_cast<int>(required / provided * 100.0);
    return required > 0.0 ? kNoSteelUR : kNotComputed;
}

}  // namespace

int CSubArea::GetTensileAreaCoord(int dir, double fraction, int& x1, int& y1, int& x2, int& y2) const
{
    const CForce* force = m_WorkSection ? m_WorkSection->GetForce() : nullptr;
    const CSectPoint *a = GetPointAPtr(), *b = GetPointBPtr(), *c = GetPointCPtr(), *d = GetPointDPtr();
    if (!force || !a || !b || !c || !d)
        return 0;
    double r[4];
    switch (OwnDir(dir)) {
    case 1: {
        const double xc = (a->GetX() + b->GetX() + c->GetX() + d->GetX()) / 4.0;
        if (force->GetForce(kMy) >= 0.0) {
            const double m = (c->GetX() + d->GetX()) / 2.0;
            r[0] = m + (xc - m) * fraction;
            r[2] = std::max(c->GetX(), d->GetX());
        } else {
            const double m = (a->GetX() + b->GetX()) / 2.0;
            r[0] = std::min(a->GetX(), b->GetX());
            r[2] = m + (xc - m) * fraction;
        }
        r[1] = std::max(a->GetY(), d->GetY());
        r[3] = std::min(b->GetY(), c->GetY());
        break;
    }
    case 2: {
        const double yc = (a->GetY() + b->GetY() + c->GetY() + d->GetY()) / 4.0;
        if (force->GetForce(kMx) >= 0.0) {
            const double m = (b->GetY() + c->GetY()) / 2.0;
            r[1] = m + (yc - m) * fraction;
            r[3] = std::min(b->GetY(), c->GetY());
        } else {
            const double m = (a->GetY() + d->GetY()) / 2.0;
            r[1] = std::max(a->GetY(), d->GetY());
            r[3] = m + (yc - m) * fraction;
        }
        r[0] = std::min(a->GetX(), b->GetX());
        r[2] = std::max(c->GetX(), d->GetX());
        break;
    }
    default:
        return 0;
    }
    for (double v : r)
        if (!InIntRange(v))
            return 0;
    x1 = WholeMillimetres(r[0]), y1 = WholeMillimetres(r[1]), x2 = WholeMillimetres(r[2]), y2 = WholeMillimetres(r[3]);
    return 1;
}

int CSubArea::CalcAs(int dir, double fraction, double& fs, double& as, double& d) const
{
    auto* groups = GetReinfGroupList();
    auto* prest = GetPrestGroupList();
    const CSectPoint *a = GetPointAPtr(), *b = GetPointBPtr(), *c = GetPointCPtr(), *pd = GetPointDPtr();
    const CForce* force = m_WorkSection ? m_WorkSection->GetForce() : nullptr;
    const int own = OwnDir(dir);
    if (!groups || !prest || !a || !b || !c || !pd || !force || m_Points.empty() || own == 0)
        return 0;
    fs = 0.0;
    double total = 0.0, sumAy = 0.0, sumAx = 0.0;
    const int limitState = force->GetLimitState();
    vx::CRgn outline, tension;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!OutlineRgn(outline) || !GetTensileAreaCoord(own, fraction, x1, y1, x2, y2) ||
        !tension.CreateRectRgn(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
        return 0;
    // Adds a bar in both regions; false when its coordinates leave the whole-millimetre range.
    auto take = [&](double x, double y, double area, double& groupSum) {
        if (!InIntRange(x) || !InIntRange(y))
            return false;
        const int xm = WholeMillimetres(x), ym = WholeMillimetres(y);
        if (outline.PtInRegion(xm, ym) && tension.PtInRegion(xm, ym)) {
            groupSum += area;
            total += area;
            sumAy += area * y;
            sumAx += area * x;
        }
        return true;
    };
    for (const auto& g : *groups) {
        const double fsd = g->GetFsd(limitState);
        double sum = 0.0;
        for (const auto& bar : *g->GetReinfList())
            if (!take(bar->GetX(), bar->GetY(), bar->GetAs(), sum))
                return 0;
        fs += sum * fsd / 1000000.0;
    }
    for (const auto& g : *prest) {
        const double fsd = g->GetFsd(limitState);
        double sum = 0.0;
        for (const auto& cable : *g->GetPrestList())
            if (!take(cable->GetX(), cable->GetY(), cable->GetAs(), sum))
                return 0;
        fs += sum * fsd / 1000000.0;
    }
    if (total == 0.0) {
        as = 0.0;
        d = 0.0;
        return 0;
    }
    if (own == 1) {
        const double xs = sumAx / total;
        d = force->GetForce(kMy) >= 0.0 ? std::fabs(xs - (a->GetX() + b->GetX()) / 2.0)
                                        : std::fabs(xs - (c->GetX() + pd->GetX()) / 2.0);
    } else {
        const double ys = sumAy / total;
        d = force->GetForce(kMx) >= 0.0 ? std::fabs(ys - (a->GetY() + pd->GetY()) / 2.0)
                                        : std::fabs(ys - (b->GetY() + c->GetY()) / 2.0);
    }
    as = total;
    return 1;
}

// The compression face: face 1 (A, B) or face 2 (C, D) for x, face 4 (D, A) or face 3 (B, C) for
// y, by the sign of the moment; the tension face is the other one.
static int CompressionFace(int ownDir, const CForce& force)
{
    if (ownDir == 1)
        return force.GetForce(kMy) >= 0.0 ? 1 : 2;
    return force.GetForce(kMx) >= 0.0 ? 4 : 3;
}

static int OppositeFace(int face)
{
    static constexpr int kOpposite[5] = {0, 2, 1, 4, 3};
    return (face >= 1 && face <= 4) ? kOpposite[face] : 0;
}

int CSubArea::HasCompZone(int dir) const
{
    const CForce* force = m_WorkSection ? m_WorkSection->GetForce() : nullptr;
    const int own = OwnDir(dir);
    if (!force || own == 0)
        return 0;
    CSectPoint *p1 = nullptr, *p2 = nullptr;
    FaceCorners(CompressionFace(own, *force), p1, p2);
    if (!p1 || !p2)
        return 0;
    const double e1 = m_WorkSection->GetEpsAt(p1->GetX(), p1->GetY());
    const double e2 = m_WorkSection->GetEpsAt(p2->GetX(), p2->GetY());
    if (own == 1)
        return (e1 < 0.0 || e2 < 0.0) ? 1 : 0;
    return (e1 <= kCompressedY || e2 <= kCompressedY) ? 1 : 0;
}

double CSubArea::GetWc(int dir, int side) const
{
    const CForce* force = m_WorkSection ? m_WorkSection->GetForce() : nullptr;
    const int own = OwnDir(dir);
    if (!force || own == 0)
        return 0.0;
    int face = CompressionFace(own, *force);
    if (side != 0)
        face = OppositeFace(face);
    CSectPoint *p1 = nullptr, *p2 = nullptr;
    FaceCorners(face, p1, p2);
    if (!p1 || !p2)
        return 0.0;
    const double mean = own == 1 ? (p1->GetX() + p2->GetX()) / 2.0 : (p1->GetY() + p2->GetY()) / 2.0;
    const double distance = mean - GetCoG(own);
    return distance == 0.0 ? 0.0 : GetIc(own) / distance;
}

// The stirrups of a face are walked along their path points: a run starts at one corner of the
// face and is counted when it reaches the other, each segment weighted by the mean of the offsets
// at its ends (the offset across the face: DeltaY at the face's first corner, DeltaX at its second
// and along the face). Passing another corner drops the run.
double CSubArea::GetCoverAtFace(int face, int mode) const
{
    CStructure* structure = GetStructure();
    if (!m_WorkSection && !m_KeySection)
        return -1.0;
    const CReinfDesPar* first = structure ? structure->GetReinfDesParList()->GetHead() : nullptr;
    const double c0 = first ? first->GetCover() / 1000.0 : 0.0;
    if (mode != 1 || face < 1 || face > 4)
        return c0;
    const NumberList& stirrups = m_ShearFaces[face - 1];
    if (stirrups.empty() && first)
        return c0;
    CSectPoint *firstCorner = nullptr, *secondCorner = nullptr;
    FaceCorners(face, firstCorner, secondCorner);
    CSectPoint* other[2] = {};
    {
        int k = 0;
        for (int corner = 1; corner <= 4; ++corner) {
            CSectPoint* p = CornerPtr(corner);
            if (p != firstCorner && p != secondCorner && k < 2)
                other[k++] = p;
        }
    }
    enum { kNone, kFirst, kSecond } run = kNone;
    const CReinfPoint* previous = nullptr;
    double previousOffset = 0.0, runSum = 0.0, runLength = 0.0, totalSum = 0.0, totalLength = 0.0;
    auto near = [](const CSectPoint* p, const CSectPoint* corner) {
        return corner && p->DistanceTo(corner) < kSamePoint;
    };
    for (const NumberEntry& e : stirrups) {
        const CShearReinf* s = GetShearReinfPtr(e[0]);
        if (!s)
            continue;
        for (const auto& r : *s->GetReinfPointList()) {
            if (!r)
                return -1.0;
            const CSectPoint* p = GetPointNo(r->GetPoly1(), r->GetRefPoint1());
            if (!p)
                return -1.0;
            const bool atFirst = near(p, firstCorner), atSecond = !atFirst && near(p, secondCorner);
            if (atFirst || atSecond) {
                const bool closes = run == (atFirst ? kSecond : kFirst);
                const double offset = atFirst ? r->GetDeltaY() : r->GetDeltaX();
                if (closes && previous) {
                    const double length = previous->DistanceTo(r.get());
                    runLength += length;
                    runSum += (previousOffset + offset) / 2.0 * length;
                }
                if (closes) {
                    totalSum += runSum;
                    totalLength += runLength;
                }
                run = atFirst ? kFirst : kSecond;
                previous = r.get();
                previousOffset = offset;
                runSum = runLength = 0.0;
            } else if (near(p, other[0]) || near(p, other[1])) {
                run = kNone;
                previous = nullptr;
            } else {
                if (previous) {
                    const double length = previous->DistanceTo(r.get());
                    runLength += length;
                    runSum += (previousOffset + r->GetDeltaX()) / 2.0 * length;
                }
                previous = r.get();
                previousOffset = r->GetDeltaY();
            }
        }
    }
    // A face without a run from one of its corners to the other has no cover of its own: the
    // default cover stands in.
    if (totalLength <= 0.0)
        return c0;
    return totalSum / totalLength;
}

int CSubArea::GetEpssEpssy(double& epss, double& epssy) const
{
    if (m_Points.empty())
        return 0;
    epss = 0.0;
    epssy = 0.0025;
    vx::CRgn outline;
    auto* groups = GetReinfGroupList();
    if (!OutlineRgn(outline) || !groups)
        return 1;
    for (const auto& g : *groups)
        for (const auto& bar : *g->GetReinfList()) {
            const double e = bar->GetEps() / 1000.0;
            if (!(std::fabs(bar->GetX() * 1000.0) < kIntRange) || !(std::fabs(bar->GetY() * 1000.0) < kIntRange))
                continue;
            if (outline.PtInRegion(WholeMillimetres(bar->GetX()), WholeMillimetres(bar->GetY())) && e > epss) {
                epss = e;
                epssy = g->GetEpssy();
            }
        }
    return 1;
}

double CSubArea::GetFsk() const
{
    for (const NumberList& face : m_ReinfFaces)
        if (!face.empty())
            if (const CReinfGroup* g = GetReinfGroupPtr(face.front()[0]))
                return g->GetFsk();
    for (const NumberList& face : m_ShearFaces)
        if (!face.empty())
            if (const CShearReinf* s = GetShearReinfPtr(face.front()[0]))
                return s->GetFsk();
    return kFallbackFsk;
}

double CSubArea::GetFsd(int limitState) const
{
    for (const NumberList& face : m_ShearFaces)
        if (!face.empty())
            if (const CShearReinf* s = GetShearReinfPtr(face.front()[0]))
                return s->GetFsd(limitState);
    for (const NumberList& face : m_ReinfFaces)
        if (!face.empty())
            if (const CReinfGroup* g = GetReinfGroupPtr(face.front()[0]))
                return g->GetFsd(limitState);
    return kFallbackFsd;
}

double CSubArea::GetAsvAtFace(int face) const
{
    if (face < 1 || face > 4)
        return 0.0;
    double sum = 0.0;
    for (const NumberEntry& e : m_ShearFaces[face - 1])
        if (const CShearReinf* s = GetShearReinfPtr(e[0]))
            sum += s->GetAs();
    return sum;
}

double CSubArea::GetAsvxd() const { return GetAsvAtFace(3) + GetAsvAtFace(4); }
double CSubArea::GetAsvyd() const { return GetAsvAtFace(1) + GetAsvAtFace(2); }

double CSubArea::GetAsvd(int dir) const
{
    switch (OwnDir(dir)) {
    case 1: return GetAsvxd();
    case 2: return GetAsvyd();
    default: return 0.0;
    }
}

double CSubArea::GetAs() const
{
    double sum = 0.0;
    for (const NumberList& face : m_ReinfFaces)
        for (const NumberEntry& e : face)
            if (const CReinfGroup* g = GetReinfGroupPtr(e[0]))
                sum += g->GetAs();
    return sum;
}

// Asl goes to the faces in proportion to their lengths, each at least Astmin per metre when both
// stirrup directions are needed; a face without stirrups or groups leaves its share to its
// partner (1 with 2, 3 with 4). With stirrups in one direction only, the faces of that direction
// share Asl equally.
void CSubArea::PassAslToReinfGroup()
{
    const CSectPoint *a = GetPointAPtr(), *b = GetPointBPtr(), *c = GetPointCPtr(), *d = GetPointDPtr();
    if (!a || !b || !c || !d)
        return;
    const double asl = GetAsl(), astx = GetAstx(), asty = GetAsty(), astmin = GetAstmin();
    const double length[4] = {a->GetY() - b->GetY(), d->GetY() - c->GetY(), c->GetX() - b->GetX(),
                              d->GetX() - a->GetX()};
    const double total = length[0] + length[1] + length[2] + length[3];
    bool qualifies[4];
    for (int k = 0; k < 4; ++k)
        qualifies[k] = !m_ShearFaces[k].empty() && !m_ReinfFaces[k].empty();
    const int partner[4] = {1, 0, 3, 2};
    double amount[4] = {0, 0, 0, 0};
    if (astx > 0.0 && asty > 0.0) {
        if (total == 0.0)
            return;
        for (int k = 0; k < 4; ++k) {
            if (!qualifies[k])
                continue;
            const double l = qualifies[partner[k]] ? length[k] : length[k] + length[partner[k]];
            amount[k] = std::max(asl * l / total, astmin * l);
        }
    } else if (asty > 0.0 || astx > 0.0) {
        const int f = asty > 0.0 ? 0 : 2;
        const bool both = qualifies[f] && qualifies[f + 1];
        for (int k = f; k < f + 2; ++k)
            if (qualifies[k])
                amount[k] = both ? asl / 2.0 : asl;
    } else {
        return;
    }
    for (int k = 0; k < 4; ++k) {
        if (!qualifies[k])
            continue;
        const double part = amount[k] / static_cast<double>(m_ReinfFaces[k].size());
        for (const NumberEntry& e : m_ReinfFaces[k])
            if (CReinfGroup* g = GetReinfGroupPtr(e[0]))
                g->SetAsl(part);
    }
}

void CSubArea::PassAstToShearReinf()
{
    const double astx = GetAstx(), asty = GetAsty();
    auto pass = [this](int f1, int f2, double ast) {
        const size_t n = m_ShearFaces[f1].size() + m_ShearFaces[f2].size();
        if (n == 0)
            return;
        for (int f : {f1, f2})
            for (const NumberEntry& e : m_ShearFaces[f])
                if (CShearReinf* s = GetShearReinfPtr(e[0]))
                    s->SetAst(ast / static_cast<double>(n));
    };
    pass(2, 3, astx);
    pass(0, 1, asty);
}

void CSubArea::PassCCmaxToReinfGroup()
{
    const double cc = GetCCmax();
    for (const NumberList& face : m_ReinfFaces)
        for (const NumberEntry& e : face)
            if (CReinfGroup* g = GetReinfGroupPtr(e[0]))
                g->SetCCmax(cc);
}

void CSubArea::PassCCmaxToShearReinf()
{
    const double cc = GetCCmax();
    for (const NumberList& face : m_ShearFaces)
        for (const NumberEntry& e : face)
            if (CShearReinf* s = GetShearReinfPtr(e[0]))
                s->SetCCmax(cc);
}

// The flags keep "not computed" (-1) for a demand the design never computed, so a listing can tell
// it from a true 0 %.
int CSubArea::CalcUR()
{
    const double asvxd = GetAsvxd(), asvyd = GetAsvyd();
    if (asvxd > -1.0) {
        SetURasvx(Utilisation(GetAsvx(), asvxd));
        SetURastx(Utilisation(GetAstx(), asvxd));
    }
    if (asvyd > -1.0) {
        SetURasvy(Utilisation(GetAsvy(), asvyd));
        SetURasty(Utilisation(GetAsty(), asvyd));
    }
    return kDone;
}
