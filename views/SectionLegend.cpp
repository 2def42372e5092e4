// The text legend of a key-section drawing: a strip at the right edge of the drawing rectangle
// that names the project and the section, its type and material, its properties, its
// reinforcement amounts and, when the view plots stresses, their extremes.
//
// Layout (logical units, truncated): text height h = 0.065 L on a raster display and 0.055 L on
// other devices, margin m = h / 2 or h * 0.085 / 0.12; labels at x0 = right - L + 2m, values at
// x0 + 10m (x0 + 6m where a row says so). A cursor starts 2m below the top and moves down by each
// row's step before the row is written, so one text line on a screen is 2m.
//
// Two forms: the road-model form (style 20, Norwegian rows, no stresses) and the standard form,
// whose property rows come in one block per material kind: none (the section's own stiffness
// values, or spring constants), concrete, steel.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

// The grade a legend shows for a material set: its name, or for a set without a name its number,
// so that the row is never printed blank.
template <class Set>
std::string GradeOf(const Set* set, int no) {
    // A missing set and a nameless one read differently: the first gives "No material!", the
    // second for example "set 3".
    if (!set) return "No material!";
    return set->GetName().empty() ? vx::Format("set %d", no) : set->GetName();
}

constexpr int kRoadModelStyle = 20;
// The title of the road-model form.
const char* const kRoadModelTitle = "VEGDATA MODELL";
// Text of the legend's extra stress line, by string number.
constexpr int kStressSpecString = 63052;

// One row of the lookup from a section type number to the text in the legend.
struct TypeName {
    int type;
    const char* name;
};
// Keep in type order.
const TypeName kTypeNames[] = {
    {1, "General - no design"}, {2, "Circ. - no design"}, {3, "Rect. - no design"}, {4, "Pipe - no design"},
    {5, "T-sect. - no design"}, {11, "Rect. - massive"},  {12, "Circ. - massive"},  {13, "General - massive"},
    {14, "General - panel"},    {20, "Transl. spring"},   {21, "Rotation spring"},  {22, "Spring matrix"},
};

// Types from 10000 up share one text and are caught before the table is searched. A number that is
// not in the table gives blanks, so its row keeps its label and shows no name.
std::string SectionTypeName(int type) {
    if (type >= 10000) return "Catalogue profile";
    for (const TypeName& t : kTypeNames)
        if (t.type == type) return t.name;
    return "   ";
}

std::string MaterialName(int matType) {
    switch (matType) {
    case 1: return "Concrete";
    case 2: return "Steel";
    default: return "Unknown!";
    }
}

// Labels of the stress kinds by position among the flags.
const char* const kMaxLabels[6] = {"Max SigN", "Max Tau", "Max SigJ", "Max", "Max", "Max"};
// Index i here, in kMaxLabels and in the stress flags means the same stress kind, so the arrays
// must keep the same order.
const char* const kMinLabels[6] = {"Min SigN", "Min Tau", "Min SigJ", "Min", "Min", "Min"};

}  // namespace

// Formats a value with a power-of-ten suffix chosen from its size. Each threshold is 100 times its
// divisor, so a scaled number prints above 100: 250000 with unit mm2 becomes "250.0 mm2x1E3",
// while 80000 stays as it is. steps limits how many suffixes may be used. Negative values pass no
// threshold and print unscaled.
std::string SteelScaledValue(double V, const char* unit, int steps) {
    static const double kThreshold[5] = {1.0e5, 1.0e8, 1.0e11, 1.0e14, 1.0e17};
    static const double kDivisor[5] = {1.0e3, 1.0e6, 1.0e9, 1.0e12, 1.0e15};
    static const char* const kSuffix[5] = {"x1E3", "x1E6", "x1E9", "x1E12", "x1E15"};
    int level = -1;
    // The thresholds rise, so the last one passed is the largest that fits and the loop needs no
    // early exit. The test is strict: exactly 1.0e5 stays unscaled.
    for (int i = 0; i < steps && i < 5; ++i)
        if (V > kThreshold[i]) level = i;
    if (level < 0) return vx::Format("%12.1lf %s", V, unit);
    return vx::Format("%12.1lf %s%s", V / kDivisor[level], unit, kSuffix[level]);
}

// Sets up the device context, then writes the rows from top to bottom with one cursor. Once the
// context has been changed, every way out must call finish(), or the caller's font, pen, brush and
// text alignment stay replaced.
void CKeySection::DrawLegend(vx::CDC* dc, vx::CRect* rect, int L, CDesignDrawAtt* att) {
    if (!dc || !rect || !att) return;
    // Of items, entry 0 is the element number, entry 1 selects its design section and entry 2 is
    // the kind of loading plotted. Only the first six stress flags are read below.
    int stressType[12], items[6];
    att->GetStressType(stressType);
    att->GetStressItem(items);
    const int valSpec = att->GetStressValSpec();
    const int stressSpec = att->GetStressSpec();
    const int style = att->GetStyle();

    const bool raster = IsRasterDisplay(dc);
    // With L = 2000 a raster display gets h = 130 and m = 65, so a line step of 2m equals the text
    // height. Other devices get h = 110 and m = 77, which spaces the lines at 1.4 times the text
    // height.
    const int h = raster ? static_cast<int>(0.065 * L) : static_cast<int>(0.055 * L);
    const int m = raster ? h / 2 : static_cast<int>(h * 0.085 / 0.12);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_LEFT | vx::TA_TOP);
    const vx::CFont oldFont = dc->SelectObject(SectionFont(h));
    const vx::CPen oldPen = dc->SelectStockPen(vx::WHITE_PEN);
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::WHITE_BRUSH);
    // Stays 1 when there is no structure or no design parameter set, so the "It * Kit" row then
    // repeats It.
    double kit = 1.0;
    const CStructure* st = m_Structure;
    if (st)
        if (const CSectDesPar* sd = st->GetSectDesParPtr(m_SectDesParNo)) kit = sd->GetKit();
    // The caller's pen was already saved when the white pen was selected, so the pen this call
    // returns is not needed.
    dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, vx::RGB(0, 0, 0)));

    const int xL = rect->right - L;
    dc->MoveTo(xL, rect->top);
    dc->LineTo(xL, rect->bottom);
    const int x0 = xL + 2 * m;
    const int xv = x0 + 10 * m, xv6 = x0 + 6 * m;
    // y grows upward here, so moving down the strip means subtracting.
    int y = rect->top - 2 * m;
    // Moves the cursor first and then writes, so step 0 writes at the present position. An empty
    // label or value is left out, but the step is still taken and the rows below keep their
    // places.
    auto row = [&](int step, const std::string& label, int xValue = 0, const std::string& value = std::string()) {
        y -= step * m;
        if (!label.empty()) dc->TextOut(x0, y, label);
        if (!value.empty()) dc->TextOut(xValue, y, value);
    };
    const CRefLine* line = st ? st->GetRefLinePtr(m_RefLineNo) : nullptr;
    const int projectNo = st ? st->GetProjectNo() : 0;
    const std::string projectName = st ? st->GetName() : std::string();
    // Puts back what was selected on entry. It captures by reference and writes nothing, so it can
    // be called from any point after the setup.
    auto finish = [&]() {
        dc->SetTextAlign(oldAlign);
        dc->SelectObject(oldFont);
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
    };

    if (style == kRoadModelStyle) {
        row(0, kRoadModelTitle);
        row(4, "PROSJEKT:", xv, vx::Format("%d  %s", projectNo, projectName.c_str()));
        row(2, "REFLINJE:", xv, line ? vx::Format("%d", line->GetNo()) : std::string());
        row(2, "PROFIL:", xv, vx::Format("%.3lf", m_StationNo));
        row(2, "NAVN:", xv, m_Name);
        row(2, "TYPE:", xv, m_Type == 13 ? "Egendefinert" : "   ");
        row(4, "A:", xv, vx::Format("%12.3lf m2", GetSectionArea()));
        row(2, "Cx:", xv, vx::Format("%12.3lf m", m_CoGX));
        row(2, "Cy:", xv, vx::Format("%12.3lf m", m_CoGY));
        finish();
        return;
    }

    row(0, "PROJECT:");
    row(2, "No.:", xv, vx::Format("%d", projectNo));
    row(2, "Name:", xv, vx::Format("%s", projectName.c_str()));
    row(4, "CROSS SECTION:");
    row(2, "Ref. line:", xv, line ? vx::Format("%d", line->GetNo()) : std::string());
    // The step is taken here and the next row uses step 0, so whichever branch follows starts on
    // the same line.
    y -= 2 * m;
    // Type -1 ends the legend after the reference line row: no station, material or stresses.
    if (m_Type == -1) {
        finish();
        return;
    }
    // Without a reference line the station value serves as a section number and prints without
    // decimals: 3.0 shows as "3". On a line, 12.5 shows as "12.500".
    if (m_RefLineNo == 0)
        row(0, "Section no.:", xv, vx::Format("%.0lf", m_StationNo));
    else
        row(0, "Station:", xv, vx::Format("%.3lf", m_StationNo));
    row(2, "Name:", xv, m_Name);
    row(2, "Type:", xv, SectionTypeName(m_Type));
    row(4, "MATERIAL:");
    y -= 2 * m;
    // Material kind 0 has no type row, and its block starts on the line that row would have taken.
    if (m_MatType != 0) {
        row(0, "Type:", xv, MaterialName(m_MatType));
        y -= 2 * m;
    }

    // For these types the shear centre rows (CoSx, CoSy) and the Cw row are left out of the
    // concrete and steel blocks.
    const bool massive = m_Type == 11 || m_Type == 12 || m_Type == 13;
    // Areas go from m2 to mm2 with 1.0e6 and second moments from m4 to mm4 with 1.0e12, so 0.25 m2
    // prints as 2.500e+05 mm2.
    const double area = GetSectionArea() * 1.0e6;
    const double it = GetIc(3) * 1.0e12;
    auto mm4 = [](double v) { return vx::Format("%5.3e mm4", v); };
    auto mm = [](double v) { return vx::Format("%12.1lf mm", v); };
    // Only types 1 to 5 and the springs 20 and 21 have rows here; another type, such as 22, leaves
    // the space under the heading empty.
    if (m_MatType == 0) {
        if (m_Type >= 1 && m_Type <= 5) {
            row(0, "Y.modulus:", xv, vx::Format("%12.1lf MPa", m_YoungsModulus));
            row(2, "P.ratio:", xv, vx::Format("%12.2lf", m_Poisson));
            row(4, "PROPERTIES:");
            row(2, "Area:", xv, vx::Format("%5.3e mm2", area));
            row(2, "CoGx:", xv, mm(m_CoGX * 1000.0));
            row(2, "CoGy:", xv, mm(m_CoGY * 1000.0));
            row(2, "Ix:", xv, mm4(GetMomInertL() * 1.0e12));
            row(2, "Iy:", xv, mm4(GetMomInertN() * 1.0e12));
            row(2, "It:", xv, mm4(it));
            y -= 2 * m;
        } else if (m_Type == 20 || m_Type == 21) {
            // The same three parameters hold the stiffness of both spring types; only the unit
            // differs.
            const char* fmt = m_Type == 20 ? "%12.3lf kN/m" : "%12.3lf kNm/rad";
            row(0, "PROPERTIES:");
            row(2, "KL:", xv, vx::Format(fmt, m_Param[0]));
            row(2, "KM:", xv, vx::Format(fmt, m_Param[1]));
            row(2, "KN:", xv, vx::Format(fmt, m_Param[2]));
            y -= 4 * m;
        }
    } else if (m_MatType == 1) {
        const CConcrMatPar* set = st ? st->GetConcrMatParPtr(m_MatParNo) : nullptr;
        row(0, "Grade:", xv, GradeOf(set, m_MatParNo));
        row(4, "PROPERTIES:");
        row(2, "Area:", xv, vx::Format("%5.3e mm2", area));
        row(2, "CoGx:", xv, mm(m_CoGX * 1000.0));
        row(2, "CoGy:", xv, mm(m_CoGY * 1000.0));
        if (!massive) {
            row(2, "CoSx:", xv, mm(m_CoSX * 1000.0));
            row(2, "CoSy:", xv, mm(m_CoSY * 1000.0));
        }
        row(2, "Ix:", xv, mm4(GetMomInertL() * 1.0e12));
        row(2, "Iy:", xv, mm4(GetMomInertN() * 1.0e12));
        row(2, "It:", xv, mm4(it));
        row(2, "It * Kit:", xv, mm4(kit * it));
        // The unit carries 1E9 of the 1E18 between m6 and mm6, so the factor is only 1.0e9: 2.0e-6
        // m6 prints as 2000.0 mm6x1E9.
        if (!massive) row(2, "Cw:", xv6, vx::Format("%12.1lf mm6x1E9", m_WarpingStiffness * 1.0e9));
        row(4, "REINFORCEMENT AMOUNTS:");
        row(2, "As:", xv6, vx::Format("%12.0lf mm2", m_ReinfArea));
        if (m_PrestArea > 1.0e-5) row(2, "Atend:", xv6, vx::Format("%12.0lf mm2", m_PrestArea));
        y -= 2 * m;
    } else if (m_MatType == 2) {
        const CSteelMatPar* set = st ? st->GetSteelMatParPtr(m_MatParNo) : nullptr;
        row(0, "Grade:", xv, GradeOf(set, m_MatParNo));
        row(4, "PROPERTIES:");
        // The limit of 2 keeps areas to x1E3 and x1E6; the moments below may go to x1E12 and Cw to
        // x1E15.
        row(2, "Area:", xv6, SteelScaledValue(area, "mm2", 2));
        row(2, "CoGx:", xv6, mm(m_CoGX * 1000.0));
        row(2, "CoGy:", xv6, mm(m_CoGY * 1000.0));
        if (!massive) {
            row(2, "CoSx:", xv6, mm(m_CoSX * 1000.0));
            row(2, "CoSy:", xv6, mm(m_CoSY * 1000.0));
        }
        row(2, "Ix:", xv6, SteelScaledValue(GetMomInertL() * 1.0e12, "mm4", 4));
        row(2, "Iy:", xv6, SteelScaledValue(GetMomInertN() * 1.0e12, "mm4", 4));
        row(2, "It:", xv6, SteelScaledValue(it, "mm4", 4));
        if (!massive) row(2, "Cw:", xv6, SteelScaledValue(m_WarpingStiffness * 1.0e18, "mm6", 5));
        y -= 2 * m;
    }
    y -= 4 * m;

    if (att->GetStressShow()) {
        const int kind = items[2];
        if (kind != 9) {
            // Stays 0 when the element or its design section is not found, and the row is still
            // written.
            double xOverL = 0.0;
            if (const CElement* e = st ? st->GetElementPtr(items[0]) : nullptr)
                if (const CDesignSection* ds = e->GetDesignSection(items[1])) xOverL = ds->GetXoverL();
            row(0, "Element No.: ", x0 + 9 * m, vx::Format("%i", items[0]));
            row(2, "Des. sect.: ", x0 + 9 * m, vx::Format("%5.3f", xOverL));
            y -= 2 * m;
        }
        // For other settings both texts are empty and nothing is written, but the row after it
        // still lands in the same place.
        row(0,
            valSpec == 1 ? "Max./min. stress for all curves" : (valSpec == 2 ? "Max./min. stress for each curve" : ""));
        const char* kindText = kind == 1                  ? "Loadcases are plotted"
                               : (kind == 2 || kind == 9) ? "Loadcombinations are plotted"
                               : kind == 3                ? "Traffic loads are plotted"
                               : kind == 4                ? "Sorted comb. lines are plotted"
                                                          : "";
        row(4, kindText);
        if (stressSpec == 1) row(2, vx::LoadResourceString(kStressSpecString));
        if (valSpec == 1) {
            row(4, "Type", x0 + 9 * m, "Value [MPa]");
        } else {
            const char* caseHeader = kind == 1                  ? "L.Case"
                                     : (kind == 2 || kind == 9) ? "L.Comb."
                                     : kind == 3                ? "Traf.L."
                                     : kind == 4                ? "Line no."
                                                                : "";
            row(4, "Type", x0 + 7 * m, caseHeader);
            // row() writes one value per line, so the third column is added directly at the y it
            // left behind.
            dc->TextOut(x0 + 14 * m, y, "Value [MPa]");
        }
        y -= 3 * m;

        const CDesignDrawAtt::SecForInfoList& list = *att->GetResInfoList();
        const size_t n = list.size();
        // Picks the records to list. With four records, valSpec 1 takes only the last, valSpec 2
        // the first three and valSpec 0 all four. Kinds 3 and 4 take only the last whatever
        // valSpec is. A single record is kept under valSpec 2, and an empty list gives an empty
        // range.
        size_t first = 0, last = n;  // records [first, last)
        if (valSpec == 1 || kind == 3 || kind == 4) {
            first = n ? n - 1 : 0;
        } else if (valSpec == 2 && n > 1) {
            last = n - 1;
        }
        for (int i = 0; i < 6; ++i) {
            if (!stressType[i]) continue;
            int count = 1;
            // count advances with r even when a record is null, so a curve's number still tells
            // its place in the list.
            for (size_t r = first; r < last; ++r, ++count) {
                const CSecForInfo* info = list[r].get();
                if (!info) continue;
                int maxPos[6][3], minPos[6][3];
                double maxV[6], minV[6];
                info->GetMax(maxPos);
                info->GetMin(minPos);
                info->GetMaxValue(maxV);
                info->GetMinValue(minV);
                dc->SetTextAlign(vx::TA_LEFT | vx::TA_TOP);
                // Under valSpec 2 the curve number is joined to the label, as in "Max SigN2".
                const std::string suffix = valSpec == 2 ? vx::Format("%i", count) : std::string();
                dc->TextOut(x0 + m, y, kMaxLabels[i] + suffix);
                dc->TextOut(x0 + m, y - 2 * m, kMinLabels[i] + suffix);
                dc->SetTextAlign(vx::TA_RIGHT | vx::TA_TOP);
                if (valSpec == 0 || valSpec == 2) {
                    // Element 2 of a position is the number shown under the load case,
                    // combination, traffic load or line heading.
                    dc->TextOut(x0 + 12 * m, y, vx::Format("%i", maxPos[i][2]));
                    dc->TextOut(x0 + 12 * m, y - 2 * m, vx::Format("%i", minPos[i][2]));
                    dc->TextOut(x0 + 21 * m, y, vx::Format("%.2f", maxV[i]));
                    dc->TextOut(x0 + 21 * m, y - 2 * m, vx::Format("%.2f", minV[i]));
                } else {
                    dc->TextOut(x0 + 16 * m, y, vx::Format("%.2f", maxV[i]));
                    dc->TextOut(x0 + 16 * m, y - 2 * m, vx::Format("%.2f", minV[i]));
                }
                // The maximum and minimum take two lines of 2m each; the extra m separates this
                // pair from the next.
                y -= 5 * m;
            }
            y -= 2 * m;
        }
        dc->SetTextAlign(vx::TA_LEFT | vx::TA_TOP);
    }
    finish();
}
