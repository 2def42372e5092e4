// The stirrup's own data: copies, point definitions, the validity check of a path, comparisons,
// the bend radii and the bar length measured along the drawn path.
#include "design/ShearReinf.h"

#include <algorithm>
#include <cmath>

#include "design/ReinfType.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace {

// Outline point numbers match within this.
constexpr double kNoTol = 1e-5;

// The program's title, the caption of the check's boxes.
constexpr int kCaptionString = 128;

// The faults of a path, in the order the check tests them, with their texts' numbers.
enum PathFault {
    kTooFewPoints = 41116,
    kStartsWithRadius = 41117,
    kEndsWithRadius = 41118,
    kTwoRadiiInARow = 41119,
};

// Default corner bend radius [m] by bar diameter [mm]: the first row whose bound the diameter
// stays below. Keep in ascending order.
struct BendRadiusRow {
    double below;   // mm
    double radius;  // m
};
constexpr BendRadiusRow kDefaultBendRadius[] = {
    {10.0, 0.01}, {12.0, 0.0125}, {16.0, 0.016}, {20.0, 0.025}, {25.0, 0.04}, {32.0, 0.0625},
};
constexpr double kLargestBendRadius = 0.08;  // d of 32 mm or more

int KindOf(const CShearReinf::Definition& d) { return static_cast<int>(d[1]); }

}  // namespace

CShearReinf::CShearReinf(const CShearReinf& o)
    : m_KeySection(o.m_KeySection), m_WorkSection(o.m_WorkSection), m_No(o.m_No), m_Name(o.m_Name),
      m_ReinfMatParNo(o.m_ReinfMatParNo), m_ReinfDesParNo(o.m_ReinfDesParNo), m_ShearReinfTypeNo(o.m_ShearReinfTypeNo),
      m_TypeLock(o.m_TypeLock), m_BendDiam(o.m_BendDiam), m_End2EqEnd1(o.m_End2EqEnd1), m_EndBendDiam(o.m_EndBendDiam),
      m_End1Type(o.m_End1Type), m_End1Angle(o.m_End1Angle), m_End1Dir(o.m_End1Dir), m_End2Type(o.m_End2Type),
      m_End2Angle(o.m_End2Angle), m_End2Dir(o.m_End2Dir), m_Length(o.m_Length), m_Color(o.m_Color),
      m_Selected(o.m_Selected), m_TypeArray(o.m_TypeArray), m_Definitions(o.m_Definitions) {
    for (const auto& p : o.m_ReinfPointList) m_ReinfPointList.push_back(std::make_unique<CReinfPoint>(*p));
    for (const auto& p : o.m_DrawPointList) m_DrawPointList.push_back(std::make_unique<CReinfPoint>(*p));
}

CShearReinf::~CShearReinf() = default;

void CShearReinf::AddReinfPoint(const double point[5]) {
    Definition d{};
    std::copy(point, point + 5, d.begin());
    m_Definitions.push_back(d);
}

const double* CShearReinf::GetReinfPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Definitions.size())) return nullptr;
    return m_Definitions[static_cast<size_t>(index)].data();
}

void CShearReinf::DeleteSectPoint(double no) {
    if (no < 1.0) return;
    m_Definitions.erase(std::remove_if(m_Definitions.begin(), m_Definitions.end(),
                                       [no](const Definition& d) { return std::fabs(d[0] - no) < kNoTol; }),
                        m_Definitions.end());
}

CReinfPoint* CShearReinf::GetReinfPointPtr(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ReinfPointList.size())) return nullptr;
    return m_ReinfPointList[static_cast<size_t>(index)].get();
}

int CShearReinf::ValidCheck() const {
    int fault = 0;
    const long placed = std::count_if(m_Definitions.begin(), m_Definitions.end(),
                                      [](const Definition& d) { return KindOf(d) >= 0 && KindOf(d) <= 2; });
    if (placed < 2) {
        fault = kTooFewPoints;
    } else if (KindOf(m_Definitions.front()) == kRadiusDefinition) {
        fault = kStartsWithRadius;
    } else if (KindOf(m_Definitions.back()) == kRadiusDefinition) {
        fault = kEndsWithRadius;
    } else {
        for (size_t i = 1; i < m_Definitions.size() && !fault; ++i)
            if (KindOf(m_Definitions[i - 1]) == kRadiusDefinition && KindOf(m_Definitions[i]) == kRadiusDefinition)
                fault = kTwoRadiiInARow;
    }
    if (!fault) return 1;
    vx::MessageBox(vx::LoadResourceString(fault), vx::LoadResourceString(kCaptionString),
                   vx::MB_OK | vx::MB_ICONWARNING);
    return 0;
}

int CShearReinf::CompareShearReinfSpec(const CShearReinf* o, int level) const {
    if (level != 1 || !o) return 0;
    if (m_ReinfMatParNo != o->m_ReinfMatParNo || m_ReinfDesParNo != o->m_ReinfDesParNo ||
        m_ShearReinfTypeNo != o->GetShearReinfTypeNo() || m_BendDiam != o->m_BendDiam)
        return 1;
    if (m_Definitions.size() != o->m_Definitions.size()) return 1;
    // The outline point and the kind of each point: the covers take no part.
    for (size_t i = 0; i < m_Definitions.size(); ++i)
        for (size_t k = 0; k < 2; ++k)
            if (m_Definitions[i][k] != o->m_Definitions[i][k]) return 1;
    return 0;
}

int CShearReinf::IsIdentical(const CShearReinf* o) const {
    if (!o || m_Definitions.size() != o->m_Definitions.size()) return 0;
    return m_Definitions == o->m_Definitions ? 1 : 0;
}

int CShearReinf::GetTypeArrayIndex(int no) const {
    if (no < 1) return -1;
    const auto it = std::find(m_TypeArray.begin(), m_TypeArray.end(), no);
    return it == m_TypeArray.end() ? -1 : static_cast<int>(it - m_TypeArray.begin());
}

int CShearReinf::GetTypeNoInArray(int index) const {
    if (index < 0 || index >= static_cast<int>(m_TypeArray.size())) return 0;
    return m_TypeArray[static_cast<size_t>(index)];
}

CShearReinfType* CShearReinf::GetTypeInArray(int index) const { return GetShearReinfTypePtr(GetTypeNoInArray(index)); }

CShearReinfType* CShearReinf::GetNextTypeInArray(int* index) const {
    if (!index) return nullptr;
    ++*index;
    if (*index >= static_cast<int>(m_TypeArray.size())) {
        *index = -1;
        return nullptr;
    }
    return GetTypeInArray(*index);
}

void CShearReinf::SetShearReinfTypes(const TypeList* types) {
    if (!types) return;
    m_TypeArray.clear();
    for (const auto& t : *types)
        if (t) m_TypeArray.push_back(t->GetNo());
}

void CShearReinf::GetShearReinfTypes(TypeList* types) const {
    if (!types) return;
    types->clear();
    for (int no : m_TypeArray)
        if (const CShearReinfType* t = GetShearReinfTypePtr(no))
            types->push_back(std::make_unique<CShearReinfType>(*t));
}

double CShearReinf::GetBendRadius() const { return m_BendDiam > 0 ? m_BendDiam / 2000.0 : GetDefaultBendRadius(); }

double CShearReinf::GetDefaultBendRadius() const {
    const double d = GetDiameter();
    for (const BendRadiusRow& row : kDefaultBendRadius)
        if (d < row.below) return row.radius;
    return kLargestBendRadius;
}

// Along the drawn path: a straight piece between plain points, |R·Theta| for an arc (counted at
// its radius point, so the piece that leaves the radius point adds nothing). Marker stubs are
// drawn but take no part.
int CShearReinf::CalculateLength() {
    const int kind1 = m_End1Type;
    const int kind2 = m_End2EqEnd1 ? m_End1Type : m_End2Type;
    size_t first = kind1 == kEndMarker ? 1 : 0;
    size_t end = m_DrawPointList.size();
    if (kind2 == kEndMarker && end > 0) --end;
    double length = 0.0;
    for (size_t i = first + 1; i < end; ++i) {
        const CReinfPoint& p = *m_DrawPointList[i - 1];
        const CReinfPoint& q = *m_DrawPointList[i];
        if (p.IsRadius()) continue;
        length += q.IsRadius() ? std::fabs(q.GetR() * q.GetTheta()) : p.DistanceTo(&q);
    }
    m_Length = length;
    return 1;
}

double CShearReinf::GetLength() {
    if (m_Length < 0.0) CalculateLength();
    return m_Length;
}
