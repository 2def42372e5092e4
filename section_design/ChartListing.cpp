// The capacity table of a chart: a heading with the section's name, the limit state, the strain
// limits and the abbreviations, then per chart line its heading, the column heads, 87 dashes and
// one row per point. Every line ends with "\r\n"; lines are formatted into growable strings, so a
// long section name is listed whole.
#include <cstring>

#include "design/Chart.h"
#include "section_design/WorkSection.h"
#include "platform/Format.h"

namespace {

const char* const kTableTitles[] = {"MN-capacity table for section:", "MK-capacity table for section:",
                                    "MM-capacity table for section:", "ME-capacity table for section:"};
const char* const kLimitStates[] = {"ULS", "PLS", "SLS"};
const char* const kAbbreviations[] = {"Mphi   Calculated moment capacity about axis with angle Phi",
                                      "Phi    Angle of neutral axis", "e1     Maximum compressive strain",
                                      "e2     maximum tensile strain", "K      Curvature (1/R)"};
constexpr const char* kDesignValues = "Design parameter values";
constexpr const char* kColumns =
    "    Pt         N        Mx        My      Mphi       Phi        e1        e2         K";
constexpr const char* kUnits =
    "            [kN]     [kNm]     [kNm]     [kNm]       [\xC2\xB0]    [o/oo]    [o/oo]  [1e-3/m]";
constexpr const char* kDashes =
    "---------------------------------------------------------------------------------------";

// Value columns of a point row (point values 1 to 8), in listing order.
const char* const kRowFormats[] = {"%8.1lf", "%8.1lf", "%8.1lf", "%8.1lf", "%8.1lf", "%8.2lf", "%8.2lf", "%8.4lf"};

// A value that its format rounds to zero is written without a sign, so that rounding noise
// (a moment of 1e-17 on a symmetric section) does not decide between "0.0" and "-0.0".
std::string Unsigned0(const char* fmt, double v) {
    std::string s = vx::Format(fmt, v);
    if (s.find('-') != std::string::npos && s.find_first_of("123456789") == std::string::npos) s = vx::Format(fmt, 0.0);
    return s;
}

}  // namespace

void CChart::MakeListing(std::string* text) const {
    if (!text || !m_F.workSection) return;
    std::string& out = *text;
    const int type = m_F.type;
    const int ls = m_F.limitState;
    const char* title = type >= 1 && type <= 4 ? kTableTitles[type - 1] : "";
    const char* limitState = ls >= 1 && ls <= 3 ? kLimitStates[ls - 1] : "";
    out += "\r\n";
    vx::AppendFormat(out, "%s %s\r\n\r\n", title, m_F.workSection->GetName().c_str());
    vx::AppendFormat(out, "%-15s: %-s\r\n\r\n", "Limit state", limitState);
    const bool design = m_F.useDesignEps == 1;
    if (type == 4) {
        vx::AppendFormat(out, "%s %s: e1 =  %.2lf o/oo    %s: e1 =  %.2lf o/oo\r\n\r\n",
                         "Capacity is calculated for an interval of concrete strain", "From", m_F.epslimC, "To",
                         m_F.epslimC2);
        if (design) {
            vx::AppendFormat(out, "%35s: %s\r\n", "Ordinary reinforcement", kDesignValues);
            vx::AppendFormat(out, "%35s: %s\r\n\r\n", "Tendons", kDesignValues);
        } else {
            vx::AppendFormat(out, "%35s: %10.2lf o/oo\r\n", "Ordinary reinforcement", m_F.epslimS);
            vx::AppendFormat(out, "%35s: %10.2lf o/oo\r\n\r\n", "Tendons", m_F.epslimP);
        }
    } else if (design) {
        vx::AppendFormat(out, "%-15s: %-25s: %s\r\n", "Strain limits", "Concrete", kDesignValues);
        vx::AppendFormat(out, "%-15s  %-25s: %s\r\n", "", "Ordinary reinforcement", kDesignValues);
        vx::AppendFormat(out, "%-15s  %-25s: %s\r\n\r\n", "", "Tendons", kDesignValues);
    } else {
        vx::AppendFormat(out, "%-15s: %-25s: %10.2lf o/oo\r\n", "Strain limits", "Concrete", m_F.epslimC);
        vx::AppendFormat(out, "%-15s  %-25s: %10.2lf o/oo\r\n", "", "Ordinary reinforcement", m_F.epslimS);
        vx::AppendFormat(out, "%-15s  %-25s: %10.2lf o/oo\r\n\r\n", "", "Tendons", m_F.epslimP);
    }
    vx::AppendFormat(out, "%-15s: %-s\r\n", "Abbreviations", "Pt     Point number");
    for (const char* a : kAbbreviations) vx::AppendFormat(out, "%-15s  %-s\r\n", "", a);

    int i = 0;
    for (const auto& line : m_Lines) {
        ++i;
        out += "\r\n\r\n";
        if (type == 1)
            vx::AppendFormat(out, "%s: %d       %s = %.1lf\xC2\xB0\r\n\r\n", "Chartline no.", i,
                             "Angle of neutral axis", line->GetPhi());
        else if (type == 3)
            vx::AppendFormat(out, "%s: %d       %s = %.1lf kN\r\n\r\n", "Chartline no.", i, "Axial force",
                             line->GetN());
        else
            vx::AppendFormat(out, "%s: %d       %s = %.1lf\xC2\xB0       %s = %.1lf kN\r\n\r\n", "Chartline no.", i,
                             "Angle of neutral axis", line->GetPhi(), "Axial force", line->GetN());
        out += kColumns;
        out += "\r\n";
        out += kUnits;
        out += "\r\n";
        out += kDashes;
        out += "\r\n";
        int j = 0;
        for (const CChartPoint& p : *line->GetChartPointList()) {
            vx::AppendFormat(out, "%6d", ++j);
            for (int k = 0; k < 8; ++k) {
                out += "  ";
                out += Unsigned0(kRowFormats[k], p.GetValue(k + 1));
            }
            out += "\r\n";
        }
    }
}
