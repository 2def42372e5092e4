// Descriptions and comparison of reinforcement and shear-reinforcement types.
#include "design/ReinfType.h"

#include <cmath>

#include "platform/Format.h"

namespace {

// Bars per bundle: whole counts 1 to 4 without decimals, anything else with one.
std::string Bars(double b)
{
    const bool whole = b == 1.0 || b == 2.0 || b == 3.0 || b == 4.0;
    return vx::Format(whole ? "%.0lf" : "%.1lf", b);
}

// "bØDcS", the bars at a spacing of kinds 2 and 3.
std::string BarsAtSpacing(double bars, double diameter, double spacing)
{
    return Bars(bars) + kDiameterSign + vx::Format("%.0lfc%.0lf", diameter, spacing);
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-5; }

// Bar and stirrup types hold the same description of a bar layout and compare it alike.
template <class Type>
bool SameData(const Type& a, const Type& b)
{
    return a.GetType() == b.GetType() && a.GetBarsPrBundle() == b.GetBarsPrBundle() &&
           a.GetBundleCount() == b.GetBundleCount() && Near(a.GetSpacing(), b.GetSpacing()) &&
           Near(a.GetArea(), b.GetArea()) && Near(a.GetDiameter(), b.GetDiameter());
}

}  // namespace

std::string CReinfType::GetDescription() const
{
    if (m_No == 0)
        return kVoidTypeText;
    switch (m_Type) {
    case 1:
        return vx::Format("%ix(", m_BundleCount) + Bars(m_BarsPrBundle) + kDiameterSign +
               vx::Format("%.0lf)", m_Diameter);
    case 2:
        return BarsAtSpacing(m_BarsPrBundle, m_Diameter, m_Spacing);
    case 3:
    case 4:  // an area with its derived spacing reads as an area with bars at a spacing
        return vx::Format("As=%.0lf (", m_Area) + BarsAtSpacing(m_BarsPrBundle, m_Diameter, m_Spacing) + ")";
    default:
        return std::string();
    }
}

int CReinfType::IsAllDataEqual(const CReinfType* o) const
{
    return o && SameData(*this, *o) ? 1 : 0;
}

std::string CShearReinfType::GetDescription() const
{
    if (m_No == 0)
        return kVoidTypeText;
    return m_Type == 2 ? BarsAtSpacing(m_BarsPrBundle, m_Diameter, m_Spacing) : std::string();
}

int CShearReinfType::IsAllDataEqual(const CShearReinfType* o) const
{
    return o && SameData(*this, *o) ? 1 : 0;
}
