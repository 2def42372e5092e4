/*
 * Holds a beam element's data and derives its geometry from the nodes it points to.
 * MakeTransMatrix turns node positions, axis code and alpha into length and local axes, and the
 * placing of temporary sections reads that stored matrix, so it has to run first. SectionWalk
 * decides the x/L positions from which UpdateSectionList lays design sections.
 * FindReflineConnection picks the reference line and stations that CreateTempSections cuts its
 * sections from. Most routines report an unresolved node by a return value or leave their output
 * alone, so pointers should be set before geometry is asked for.
 */
#include "model/Element.h"

#include <cmath>

#include "model/Axial.h"
#include "model/DesignSection.h"
#include "model/ElementNo.h"
#include "model/WindArea.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Mass.h"
#include "model/Node.h"
#include "model/OwnedLists.h"
#include "model/Structure.h"
#include "platform/MathConst.h"

namespace {
// The value of pi the local axes are built with.
using vx::kPi;
// Entries of the transformation matrix below this are set to exactly 0.
constexpr double kMatrixCleanup = 1e-5;
// Two x/L positions closer than this are one section.
constexpr double kXoverLTolerance = 1e-5;
// The most design sections an element can hold apart: one per tolerance step over x/L 0..1.
constexpr double kMaxDesignSections = 1.0 / kXoverLTolerance + 1.0;

}  // namespace

CElement::CElement() = default;

CElement::CElement(int no) : m_No(no) {}

// Lists and temporary sections are duplicated, while nodes, member and key section stay shared
// with the source until the owner sets other pointers. m_Updated starts at 0, so GetStiffMatrix
// returns null for the copy until its own Update. The list hook is not taken over either, as the
// copy is not yet in a list.
CElement::CElement(const CElement& other)
    : m_No(other.m_No),
      m_Type(other.m_Type),
      m_LocAxisCode(other.m_LocAxisCode),
      m_Alpha(other.m_Alpha),
      m_NDirCode(other.m_NDirCode),
      m_SectionNo(other.m_SectionNo),
      m_Visible(other.m_Visible),
      m_Length(other.m_Length),
      m_BL(other.m_BL),
      m_Birth(other.m_Birth),
      m_PartCreep(other.m_PartCreep),
      m_Updated(0),
      m_Member(other.m_Member),
      m_Section(other.m_Section) {
    for (int i = 0; i < 3; ++i) {
        m_NodeNo[i] = other.m_NodeNo[i];
        m_Node[i] = other.m_Node[i];
        for (int j = 0; j < 3; ++j) m_TransMatrix[i][j] = other.m_TransMatrix[i][j];
    }
    m_Joint[0] = other.m_Joint[0];
    m_Joint[1] = other.m_Joint[1];
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) m_BucklingData[r][c] = other.m_BucklingData[r][c];
    for (int i = 0; i < 4; ++i) m_BucklingLength[i] = other.m_BucklingLength[i];
    if (other.m_SectionMid) m_SectionMid = std::make_unique<CKeySection>(*other.m_SectionMid, 0);
    if (other.m_SectionEnd1) m_SectionEnd1 = std::make_unique<CKeySection>(*other.m_SectionEnd1, 0);
    if (other.m_SectionEnd2) m_SectionEnd2 = std::make_unique<CKeySection>(*other.m_SectionEnd2, 0);
    CopyList(other.m_DesignSections, m_DesignSections);
    CopyList(other.m_Masses, m_Masses);
    CopyList(other.m_Axials, m_Axials);
    CopyList(other.m_WindAreas, m_WindAreas);
}

CElement::~CElement() {
    EmptyFromTail(m_DesignSections);
    EmptyFromTail(m_Masses);
    EmptyFromTail(m_Axials);
    EmptyFromTail(m_WindAreas);
}

void CElement::SetSectionMidPtr(std::unique_ptr<CKeySection> section) { m_SectionMid = std::move(section); }
void CElement::SetSectionEnd1Ptr(std::unique_ptr<CKeySection> section) { m_SectionEnd1 = std::move(section); }
void CElement::SetSectionEnd2Ptr(std::unique_ptr<CKeySection> section) { m_SectionEnd2 = std::move(section); }

// Only the three spring section types change m_Type. Null or another section type leaves the
// element type as it was.
void CElement::SetSectionPtr(CKeySection* section) {
    m_Section = section;
    if (!section) return;
    switch (section->GetType()) {
        case 20: m_Type = 2; break;
        case 21: m_Type = 3; break;
        case 22: m_Type = 4; break;
        default: break;
    }
}

void CElement::SetTransMatrix(const double matrix[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_TransMatrix[i][j] = matrix[i][j];
}

void CElement::GetTransMatrix(double matrix[3][3]) const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) matrix[i][j] = m_TransMatrix[i][j];
}

void CElement::SetBucklingData(double a1, double a2, double a3, double b1, double b2, double b3) {
    m_BucklingData[0][0] = a1;
    m_BucklingData[0][1] = a2;
    m_BucklingData[0][2] = a3;
    m_BucklingData[1][0] = b1;
    m_BucklingData[1][1] = b2;
    m_BucklingData[1][2] = b3;
}

void CElement::GetBucklingData(double data[2][3]) const {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) data[r][c] = m_BucklingData[r][c];
}

// --- lists ---------------------------------------------------------------------------------------

void CElement::SetDesignSectionList(CDesignSectionList list) {
    EmptyFromTail(m_DesignSections);
    // The new list is taken in the order given; nothing is sorted here.
    m_DesignSections = std::move(list);
}

void CElement::AddMass(std::unique_ptr<CMass> mass) {
    if (mass) m_Masses.push_back(std::move(mass));
}

void CElement::AddAxial(std::unique_ptr<CAxial> axial) {
    if (axial) m_Axials.push_back(std::move(axial));
}

void CElement::AddWindArea(std::unique_ptr<CWindArea> area) {
    if (area) m_WindAreas.push_back(std::move(area));
}

void CElement::AddDesignSection(std::unique_ptr<CDesignSection> section) {
    if (!section) return;
    // The scan relies on ascending x/L. Adding 0.5 to 0, 0.5, 1 passes the held 0.5 and inserts
    // before 1. The position is read before the pointer is moved.
    auto it = m_DesignSections.begin();
    while (it != m_DesignSections.end() && (*it)->GetXoverL() <= section->GetXoverL()) ++it;
    m_DesignSections.insert(it, std::move(section));
}

void CElement::EmptyDesignSectionList() { EmptyFromTail(m_DesignSections); }
void CElement::EmptyMassList() { EmptyFromTail(m_Masses); }
void CElement::EmptyAxialList() { EmptyFromTail(m_Axials); }
void CElement::EmptyWindAreaList() { EmptyFromTail(m_WindAreas); }

CDesignSection* CElement::GetDesignSection(int index) const {
    if (index < 0 || index >= static_cast<int>(m_DesignSections.size())) return nullptr;
    return m_DesignSections[index].get();
}

// Compares with a tolerance because SectionWalk sums its steps: ten additions of 0.1 give
// 0.9999999999999999, which still has to be found as 1. With several matches the first in the list
// wins.
CDesignSection* CElement::GetSectXoverL(double xOverL) const {
    for (const auto& section : m_DesignSections)
        if (std::fabs(section->GetXoverL() - xOverL) < kXoverLTolerance) return section.get();
    return nullptr;
}

// Needs no element, so the positions can be worked out without touching any list. On a refusal xs
// is empty, but an empty xs with true is a valid answer too, so callers must test the result.
bool CElement::SectionWalk(double x1, double x2, double step, std::vector<double>& xs) {
    xs.clear();
    // The step must lead from x1 towards x2. After these two tests the quotient below cannot be
    // negative.
    if (x2 < x1 && step >= 0.0) return false;
    if (x2 > x1 && step <= 0.0) return false;
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(step)) return false;
    // x1 = x2 with a zero step has no count of sections (0/0): the list is emptied and
    // stays empty, which is how an element is cleared of its design sections. With any
    // step, x1 = x2 is one section at x1.
    const double countValue = (x2 == x1 && step == 0.0) ? 0.0 : (x2 - x1) / step + 1.01;
    // Sections closer than the x/L tolerance cannot be told apart, so an element never needs more
    // than one per tolerance step over 0..1; more is bad input and is refused with the list kept.
    if (!(countValue <= kMaxDesignSections)) return false;
    // Only the cleared case, with a count of 0, gets here below 1; it succeeds with no positions.
    if (!(countValue >= 1.0)) return true;
    // The cast truncates: 0 to 1 by 0.25 gives 4 + 1.01 = 5.01, so 5 positions, 0, 0.25, 0.5, 0.75
    // and 1. The upper bound tested before keeps the value within the range of long.
    const long count = static_cast<long>(countValue);
    // The count's slack of 0.01 takes in the end point when rounding leaves the quotient just under
    // a whole number; where the step does not divide the interval it must not add a section beyond
    // the end (x/L 1.002 from 0 to 1 by 0.501), which no line could give back.
    const double span = std::fabs(x2 - x1) + 1e-9;
    double x = x1;
    for (long i = 0; i < count && std::fabs(x - x1) <= span; ++i) {
        // A step too small to move x at its size would lay two sections at one x/L, which no
        // result could tell apart: the walk is refused.
        if (!xs.empty() && x == xs.back()) {
            xs.clear();
            return false;
        }
        xs.push_back(x);
        x += step;
    }
    return true;
}

// The walk is tested before the list is emptied, so a refused request leaves the held sections in
// place. Pointers to the old sections are invalid after a return of 1.
int CElement::UpdateSectionList(double x1, double x2, double step) {
    std::vector<double> xs;
    if (!SectionWalk(x1, x2, step, xs)) return 0;
    EmptyDesignSectionList();
    for (double x : xs) {
        // GetElemCoord writes nothing while a node is unresolved, so the zeros are what the
        // section then receives.
        double point[3] = {0.0, 0.0, 0.0};
        GetElemCoord(x, point);
        m_DesignSections.push_back(std::make_unique<CDesignSection>(point[0], point[1], point[2], x));
    }
    return 1;
}

// Replaces what is held, whereas AddWindArea adds a further record that CalcWindArea sums in.
void CElement::SetWindArea(const double values[10]) {
    EmptyWindAreaList();
    AddWindArea(values);
}

void CElement::AddWindArea(const double values[10]) {
    double rows[2][5];
    // The first five values fill row 0 and the last five row 1; index 7 goes to row 1, column 2.
    for (int i = 0; i < 10; ++i) rows[i / 5][i % 5] = values[i];
    auto area = std::make_unique<CWindArea>();
    area->SetAllAreas(rows);
    m_WindAreas.push_back(std::move(area));
}

void CElement::CalcWindArea(double out[2][5]) const {
    // Cleared first because the areas are added up in place; an element without wind areas yields
    // zeros.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) out[r][c] = 0.0;
    for (const auto& area : m_WindAreas) {
        double rows[2][5];
        area->GetAllAreas(rows);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c) out[r][c] += rows[r][c];
    }
}

double CElement::CalcAxialForce() {
    double sum = 0.0;
    for (const auto& axial : m_Axials) sum += axial->GetAxialValue();
    // The cached force is as old as the last call: changing the axial records does not refresh it.
    m_SectParam[SP_AXIAL] = sum;
    return sum;
}

double CElement::CalcMLMoment() const {
    double sum = 0.0;
    for (const auto& axial : m_Axials) sum += axial->GetMLValue();
    return sum;
}

double CElement::CalcMNMoment() const {
    double sum = 0.0;
    for (const auto& axial : m_Axials) sum += axial->GetMNValue();
    return sum;
}

// --- geometry ------------------------------------------------------------------------------------

void CElement::CalcElementLength() {
    if (!m_Node[0] || !m_Node[1]) return;
    const double dx = m_Node[1]->GetX() - m_Node[0]->GetX();
    const double dy = m_Node[1]->GetY() - m_Node[0]->GetY();
    const double dz = m_Node[1]->GetZ() - m_Node[0]->GetZ();
    m_Length = std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Returns 0 when the axes fail, yet the length has been stored by then.
int CElement::CalcElementProp(CStructure* structure) {
    if (!m_Node[0] || !m_Node[1]) return 0;
    CalcElementLength();
    return MakeTransMatrix(structure) ? 1 : 0;
}

// Works from the axis code: 2 and 4 turn the cross-section by alpha, 1, 3 and 5 aim N at a point,
// and other codes fail. m_TransMatrix is written only at the end, so a failure keeps the previous
// axes although m_Length is already new.
int CElement::MakeTransMatrix(CStructure* structure) {
    if (!m_Node[0] || !m_Node[1]) return 0;
    const double d[3] = {m_Node[1]->GetX() - m_Node[0]->GetX(), m_Node[1]->GetY() - m_Node[0]->GetY(),
                         m_Node[1]->GetZ() - m_Node[0]->GetZ()};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    m_Length = length;
    // Coinciding nodes have no axis to build axes on.
    if (!(length > 0.0)) return 0;
    // M, the unit vector from node 1 to node 2; l and n are completed to a right-handed set in
    // either branch.
    double m[3] = {d[0] / length, d[1] / length, d[2] / length};
    double l[3] = {0.0, 0.0, 0.0};
    double n[3] = {0.0, 0.0, 0.0};

    if (m_LocAxisCode == 2 || m_LocAxisCode == 4) {
        // The formulas use the complement of alpha. With alpha 0, a is 90 degrees, and an element
        // along +X gets L = (0, -1, 0) and N = (0, 0, 1), so N points up.
        const double a = (90.0 - m_Alpha) * kPi / 180.0;
        // Rounding can push a unit component slightly above 1, where acos has no value, hence the
        // cap. For small angles atan changes almost nothing, so the limit is about 0.001 rad from
        // the vertical. Such elements need their own formulas because the others divide by s2,
        // which tends to 0 there.
        if (std::atan(std::acos(std::fabs(m[2]) > 1.0 ? 1.0 : std::fabs(m[2]))) < 0.001) {
            // Vertical element.
            m[0] = 0.0;
            m[1] = 0.0;
            l[0] = std::sin(a);
            l[1] = -m[2] * std::cos(a);
            l[2] = 0.0;
            n[0] = -std::cos(a);
            n[1] = -m[2] * std::sin(a);
            n[2] = 0.0;
        } else {
            // Length of M's horizontal projection: 1 for a level element, near 0 for a steep one.
            const double s = std::sqrt(1.0 - m[2] * m[2]);
            const double S = std::fabs(std::sin(a) * s);
            const double C = std::cos(a) * s;
            const double s2 = s * s;
            l[0] = (m[1] * S - m[0] * m[2] * C) / s2;
            l[1] = -(m[0] * S + m[1] * m[2] * C) / s2;
            l[2] = C;
            n[0] = -(m[1] * C + m[0] * m[2] * S) / s2;
            n[1] = (m[0] * C - m[1] * m[2] * S) / s2;
            n[2] = S;
        }
    } else if (m_LocAxisCode == 1 || m_LocAxisCode == 3 || m_LocAxisCode == 5) {
        double p[3] = {0.0, 0.0, 0.0};
        if (m_LocAxisCode == 5) {
            // A column standing on another reference line: N points along that base line.
            if (m_Node[2] || !structure) return 0;
            CRefLine* column = structure->GetRefLinePtr(m_Node[0]->GetRefLineNo());
            if (!column || column->GetRefLineFromColumn() == 0) return 0;
            CRefLine* base = structure->GetRefLinePtr(column->GetRefLineFromColumn());
            if (!base) return 0;
            const double st = column->GetColumnAtStationNo();
            double p1[3] = {0.0, 0.0, 0.0}, p2[3] = {0.0, 0.0, 0.0};  // a line of vertical segments alone fills Z only
            // The direction of the base line is taken from two points 0.1 of a station apart,
            // starting where the column stands.
            if (base->CalcCoordByStation(st, p1) && base->CalcCoordByStation(st + 0.1, p2)) {
                const double dd[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
                const double len2 = dd[0] * dd[0] + dd[1] * dd[1] + dd[2] * dd[2];
                // Puts the aiming point far out along the base line, so that the column's own
                // position hardly affects the direction. Points 0.1 apart place it 1e6 / 0.1 = 1e7
                // away from p1.
                if (len2 > 0.0)
                    for (int i = 0; i < 3; ++i) p[i] = p1[i] + 1e6 * dd[i] / len2;
            }
        } else {
            // Code 1 starts from node 3, code 3 from the global origin; the direction code may
            // then replace one coordinate.
            if (m_LocAxisCode == 1) {
                if (!m_Node[2]) return 0;
                p[0] = m_Node[2]->GetX();
                p[1] = m_Node[2]->GetY();
                p[2] = m_Node[2]->GetZ();
            }
            // Codes 1 to 3 move the point far out along +X, +Y or +Z, codes 4 to 6 along the
            // negative axes. Code 3 with direction 3 aims at (0, 0, 1e6). The other two
            // coordinates stay, so N is close to the global axis but not exactly on it.
            switch (m_NDirCode) {
                case 1: p[0] = 1e6; break;
                case 2: p[1] = 1e6; break;
                case 3: p[2] = 1e6; break;
                case 4: p[0] = -1e6; break;
                case 5: p[1] = -1e6; break;
                case 6: p[2] = -1e6; break;
                default: break;
            }
        }
        const double v[3] = {p[0] - m_Node[0]->GetX(), p[1] - m_Node[0]->GetY(), p[2] - m_Node[0]->GetZ()};
        const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const double dv = d[0] * v[0] + d[1] * v[1] + d[2] * v[2];
        double w[3];
        // Removes from v its part along the element, scaled by the squared length to avoid a
        // division. For d = (2, 0, 0) and v = (1, 0, 3), dd is 4 and dv is 2, so w = (0, 0, 12)
        // and N becomes (0, 0, 1).
        for (int i = 0; i < 3; ++i) w[i] = dd * v[i] - dv * d[i];
        const double wl = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        // A point on the element's own axis leaves nothing perpendicular, so no N can be formed.
        if (!(wl > 0.0)) return 0;
        for (int i = 0; i < 3; ++i) n[i] = w[i] / wl;
        // L = M x N; swapping the factors would mirror the cross-section.
        l[0] = m[1] * n[2] - m[2] * n[1];
        l[1] = m[2] * n[0] - m[0] * n[2];
        l[2] = m[0] * n[1] - m[1] * n[0];
    } else {
        // Any other code has no defined axes.
        return 0;
    }

    // The row order L, M, N is what readers of m_TransMatrix index by: row 0 is L, row 1 is M.
    const double* rows[3] = {l, m, n};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double v = rows[i][j];
            // Clears rounding residue such as the cosine of 90 degrees, about 6e-17, so that
            // axis-parallel elements get true zeros.
            m_TransMatrix[i][j] = std::fabs(v) < kMatrixCleanup ? 0.0 : v;
        }
    return 1;
}

void CElement::GetElemCoord(double xOverL, double out[3]) const {
    if (!m_Node[0] || !m_Node[1]) return;
    // The weighted form gives the node coordinates exactly at x/L 0 and 1. Values outside that
    // range extrapolate along the axis.
    out[0] = m_Node[0]->GetX() * (1.0 - xOverL) + m_Node[1]->GetX() * xOverL;
    out[1] = m_Node[0]->GetY() * (1.0 - xOverL) + m_Node[1]->GetY() * xOverL;
    out[2] = m_Node[0]->GetZ() * (1.0 - xOverL) + m_Node[1]->GetZ() * xOverL;
}

int CElement::CalcCoordAndDirByXoverL(double xOverL, double point[3], double mDir[3], double lDir[3]) const {
    if (!m_Node[0] || !m_Node[1]) return 0;
    point[0] = m_Node[0]->GetX() + xOverL * (m_Node[1]->GetX() - m_Node[0]->GetX());
    point[1] = m_Node[0]->GetY() + xOverL * (m_Node[1]->GetY() - m_Node[0]->GetY());
    point[2] = m_Node[0]->GetZ() + xOverL * (m_Node[1]->GetZ() - m_Node[0]->GetZ());
    for (int i = 0; i < 3; ++i) {
        // The directions come from the stored matrix, not from the nodes just read. After a node
        // has moved, MakeTransMatrix must run before they match the point.
        mDir[i] = m_TransMatrix[1][i];
        lDir[i] = m_TransMatrix[0][i];
    }
    return 1;
}

// Tells two cases apart: 0 for an element with a negative number, -1 for a missing node 1.
int CElement::GetRefLineNo() const {
    if (m_No < 0) return 0;
    if (!m_Node[0]) return -1;
    return m_Node[0]->GetRefLineNo();
}

int CElement::GetNode1RefLineNo() const { return m_Node[0] ? m_Node[0]->GetRefLineNo() : -1; }
int CElement::GetNode2RefLineNo() const { return m_Node[1] ? m_Node[1]->GetRefLineNo() : -1; }

double CElement::GetNode1StationNo() const {
    // For a negative element number the station is the number without its sign: -12 gives 12.0,
    // whatever the nodes say.
    if (m_No < 0) return std::fabs(static_cast<double>(m_No));
    return m_Node[0] ? m_Node[0]->GetStationNo() : 0.0;
}

double CElement::GetNode2StationNo() const {
    if (m_No < 0) return std::fabs(static_cast<double>(m_No));
    return m_Node[1] ? m_Node[1]->GetStationNo() : 0.0;
}

// --- reference-line connection and temporary sections ------------------------------------------

int CElement::FindReflineConnection(CStructure* structure, int* refLineNo, double* station1, double* station2,
                                    int* hasSection) {
    if (hasSection) *hasSection = 0;
    if (m_No < 0 || !m_Node[0] || !m_Node[1]) return 0;
    const int r1 = m_Node[0]->GetRefLineNo();
    const int r2 = m_Node[1]->GetRefLineNo();
    const double s1 = m_Node[0]->GetStationNo();
    const double s2 = m_Node[1]->GetStationNo();
    CRefLine* line1 = structure ? structure->GetRefLinePtr(r1) : nullptr;
    CRefLine* line2 = structure ? structure->GetRefLinePtr(r2) : nullptr;
    // Fills whichever outputs were asked for and returns 1, so a result of 1 can still carry line
    // number 0.
    auto answer = [&](int line, double a, double b) {
        if (refLineNo) *refLineNo = line;
        if (station1) *station1 = a;
        if (station2) *station2 = b;
        return 1;
    };
    // An own key section settles the cross-section, so the lines are not compared. When the nodes
    // stand on different lines, node 1's station is given twice, since s2 would count along
    // another line.
    if (m_Section) {
        if (hasSection) *hasSection = 1;
        return answer(r1, s1, r1 == r2 ? s2 : s1);
    }
    if ((r1 == 0 && r2 == 0) || (!line1 && !line2)) return answer(0, 0.0, 0.0);
    if (r1 == r2) return answer(line1 ? line1->GetNo() : r1, s1, s2);

    // The nodes lie on different lines: take the line that runs along the element.
    MakeTransMatrix(structure);
    // Row 1 is M, so c1 and c2 are the cosines between the element and each line's direction at
    // its node. They stay 0, meaning not along, if the line or its direction is not available.
    // Building the axes here also refreshes m_Length, used below.
    const double* m = m_TransMatrix[1];
    double c1 = 0.0, c2 = 0.0, d[3];
    if (line1 && line1->CalcDirByStation(s1, d)) c1 = d[0] * m[0] + d[1] * m[1] + d[2] * m[2];
    if (line2 && line2->CalcDirByStation(s2, d)) c2 = d[0] * m[0] + d[1] * m[1] + d[2] * m[2];
    // The absolute value accepts either sense of travel. A cosine above 0.95 counts as along,
    // which is within about 18 degrees.
    const bool along1 = std::fabs(c1) + 0.05 > 1.0;
    const bool along2 = std::fabs(c2) + 0.05 > 1.0;
    // The far station is estimated from the length and the cosine: from station 20, 10 m against
    // the line with c1 = -1 gives 20 - 10 = 10.
    if (along1 && !along2) return answer(line1->GetNo(), s1, s1 + c1 * m_Length);
    // Here node 2 is the known station, so the same estimate runs backwards to node 1.
    if (along2 && !along1) return answer(line2->GetNo(), s2 - c2 * m_Length, s2);
    if (along1 && along2) return answer(line1->GetNo(), s1, s1);
    if (!line1) return answer(line2->GetNo(), s2, s2);
    return answer(line1->GetNo(), s1, s1);
}

void CElement::DeleteTempSections() {
    m_SectionMid.reset();
    m_SectionEnd1.reset();
    m_SectionEnd2.reset();
}

// The old sections go before new ones are sought, so when no source is found the element is left
// with none. An element with a negative number returns earlier and keeps what it holds.
void CElement::CreateTempSections(CStructure* structure) {
    if (m_No < 0 || !structure) return;
    DeleteTempSections();
    bool built = false;
    // The section number, not the pointer, decides the source: below 1 the sections are cut from
    // the reference line, otherwise they are copied from m_Section.
    if (m_SectionNo < 1) {
        int lineNo = 0, hasSection = 0;
        double s1 = 0.0, s2 = 0.0;
        if (FindReflineConnection(structure, &lineNo, &s1, &s2, &hasSection) && hasSection == 0) {
            CRefLine* line = structure->GetRefLinePtr(lineNo);
            if (line) {
                m_SectionEnd1 = line->CreateKeySection(s1, 5);
                // The middle section is cut at the mean station, so a cross-section that varies
                // along the line is followed.
                m_SectionMid = line->CreateKeySection((s1 + s2) / 2.0, 5);
                m_SectionEnd2 = line->CreateKeySection(s2, 5);
                built = true;
            }
        }
    } else if (m_Section) {
        m_SectionEnd1 = std::make_unique<CKeySection>(*m_Section, 5);
        m_SectionMid = std::make_unique<CKeySection>(*m_Section, 5);
        m_SectionEnd2 = std::make_unique<CKeySection>(*m_Section, 5);
        for (CKeySection* s : {m_SectionEnd1.get(), m_SectionMid.get(), m_SectionEnd2.get()}) s->SetTemporaryFlag(1);
        built = true;
    }
    if (built) {
        // CalcSectionCoord reads the stored axes, so they are rebuilt first.
        MakeTransMatrix(structure);
        CalcSectionCoord();
    }
}

void CElement::CalcSectionCoord() {
    // All three sections are needed; if one is null, none is placed.
    if (!m_SectionMid || !m_SectionEnd1 || !m_SectionEnd2) return;
    const struct {
        CKeySection* section;
        double xOverL;
    } places[] = {{m_SectionEnd1.get(), 0.0}, {m_SectionMid.get(), 0.5}, {m_SectionEnd2.get(), 1.0}};
    for (const auto& place : places) {
        double point[3], mDir[3], lDir[3];
        if (!CalcCoordAndDirByXoverL(place.xOverL, point, mDir, lDir)) continue;
        // The sections are placed with M reversed. mDir is a local copy, so the stored matrix
        // keeps its sign.
        for (double& v : mDir) v = -v;
        // Offsets that put the section's centre of gravity on the element axis.
        double offset[2] = {-place.section->GetCoGX(), -place.section->GetCoGY()};
        place.section->CalcGlobCoord(point, mDir, lDir, offset);
    }
}

// Lets callers write a number for an optional element, with 0 standing for none.
int ElementNoOf(const CElement* element) { return element ? element->GetNo() : 0; }
