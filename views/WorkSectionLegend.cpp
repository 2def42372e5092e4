// The legend strip of a work-section drawing and the section's message boxes.
//
// Legend layout (logical units, whole numbers, y up): text height hA = 0.08 W on a screen and
// 0.06 W on any other device, line unit s = hA / 2 or hA * 0.09 / 0.12; the frame's left edge at
// x0 = right - W, headings at xL = x0 + s, numbers at xL + s, values at xL + 3s, names at xL + 6s
// (xL + 9s after a station). A cursor starts at the top and moves down before each line: 2s for
// the first heading and every body line, 4s for every later heading; a second text on one line
// leaves it. Texts hang from their upper left corner. The rows are one table, written in order;
// a row whose condition fails is left out and does not move the cursor.
#include <string>

#include "design/MatPar.h"
#include "geometry/RefLine.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "views/SectionDrawSupport.h"

namespace {

// Below this concrete area (m²) the properties are written in millimetres.
constexpr double kMetreArea = 0.1;
// Stations at or below this value mean the section stands on no station.
constexpr double kNoStation = -1.0e50;

bool WithoutDesign(int type) { return (type >= 1 && type <= 5) || type == 20 || type == 21; }
bool Massive(int type) { return type >= 11 && type <= 13; }

struct TypeText {
    int type;
    const char* text;
};
// Keep in type order.
const TypeText kTypeTexts[] = {
    {1, "VF general section"}, {2, "VF circular section"}, {3, "VF rectangular section"}, {4, "VF box section"},
    {5, "VF T-section"},       {20, "VF spring section"},  {21, "VF spring section"},
};

std::string TypeTextOf(int type) {
    for (const TypeText& t : kTypeTexts)
        if (t.type == type) return t.text;
    return std::string();
}

// A value written with its format; one that the format rounds to zero loses its minus sign.
std::string Value(const char* fmt, double v) {
    std::string text = vx::Format(fmt, v);
    const size_t minus = text.find('-');
    if (minus != std::string::npos && text.find_first_of("123456789") == std::string::npos) text.erase(minus, 1);
    return text;
}

}  // namespace

void CWorkSection::DrawLegend(vx::CDC* dc, vx::CRect* rect, int W) {
    if (!dc || !rect) return;
    const bool raster = IsRasterDisplay(dc);
    const int hA = raster ? static_cast<int>(W * 0.08) : static_cast<int>(W * 0.06);
    const int s = raster ? static_cast<int>(hA / 2.0) : static_cast<int>(hA * 0.09 / 0.12);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_LEFT | vx::TA_TOP);
    const vx::CFont heading = SectionFont(hA, vx::FW_BOLD);
    const vx::CFont body = SectionFont(hA);
    const vx::CFont oldFont = dc->SelectObject(body);
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, vx::RGB(0, 0, 0)));

    const int x0 = rect->right - W, xL = x0 + s;
    dc->MoveTo(x0, rect->top);
    dc->LineTo(x0, rect->bottom);
    dc->LineTo(rect->right, rect->bottom);
    dc->LineTo(rect->right, rect->top);
    dc->LineTo(x0, rect->top);

    int y = rect->top;
    bool firstHeading = true;
    auto headingLine = [&](const char* text) {
        y -= firstHeading ? 2 * s : 4 * s;
        firstHeading = false;
        dc->SelectObject(heading);
        dc->TextOut(xL, y, text);
    };
    // A body line; `down` false writes a second text on the same line. Empty texts are not written.
    auto bodyLine = [&](int x, const std::string& text, bool down = true) {
        if (down) y -= 2 * s;
        dc->SelectObject(body);
        if (!text.empty()) dc->TextOut(x, y, text);
    };

    const CStructure* st = m_Structure;
    headingLine("Project");
    bodyLine(xL + s, st ? vx::Format("%d", st->GetProjectNo()) : std::string());
    bodyLine(xL + 6 * s, st ? vx::Format("%-25s", st->GetName().c_str()) : std::string(), false);
    headingLine("Reference line");
    if (const CRefLine* line = st ? st->GetRefLinePtr(m_RefLineNo) : nullptr) {
        bodyLine(xL + s, vx::Format("%d", m_RefLineNo));
        bodyLine(xL + 6 * s, vx::Format("%-25s", line->GetName().c_str()), false);
    }
    if (m_StationNo > kNoStation) {
        headingLine("Section");
        bodyLine(xL + s, vx::Format(m_RefLineNo == 0 ? "%.0lf" : "%.3lf", m_StationNo));
        bodyLine(m_RefLineNo == 0 ? xL + 6 * s : xL + 9 * s, vx::Format("%-25s", m_Name.c_str()), false);

        if (WithoutDesign(m_Type)) {
            headingLine("Type");
            bodyLine(xL + 3 * s, TypeTextOf(m_Type));
        }
        if (Massive(m_Type)) {
            headingLine("Concrete");
            if (const CConcrMatPar* set = st ? st->GetConcrMatParPtr(m_MatParNo) : nullptr) {
                bodyLine(xL + 3 * s, "fck   =" + Value(" %2.0f ", set->GetGradeStrength(st->GetConcrCode()) / 1000.0) + "[MPa]");
                bodyLine(xL + 3 * s, "Rho   =" + Value(" %4.0f ", set->GetRho()) + "kg/m3");
            } else {
                bodyLine(xL + 3 * s, "Not specified");
            }
        }
        const bool mm = m_Ac < kMetreArea;
        if ((m_Type >= 1 && m_Type <= 5) || Massive(m_Type)) {
            headingLine("Section properties:");
            bodyLine(xL + 3 * s, "A =" + (mm ? Value(" %4.0f ", m_Ac * 1.0e6) + "mm2" : Value(" %4.6f ", m_Ac) + "m2"));
            const char* names[3] = {"Ix   =", "Iy   =", "It   ="};
            for (int i = 1; i <= 3; ++i) {
                const double v = GetIc(i);
                bodyLine(xL + 3 * s,
                         names[i - 1] + (mm ? Value(" %4.0f ", v * 1.0e12) + "mm4" : Value(" %4.6f ", v) + "m4"));
            }
        }
        if (Massive(m_Type)) {
            headingLine("Center of gravity:");
            const char* names[2] = {"CoGx =", "CoGy ="};
            for (int i = 1; i <= 2; ++i) {
                const double v = GetCoG(i);
                bodyLine(xL + 3 * s,
                         names[i - 1] + (mm ? Value(" %4.0f ", v * 1000.0) + "mm" : Value(" %4.3f ", v) + "m"));
            }
            headingLine("Total reinforcement area:");
            bodyLine(xL + 3 * s, "As  =" + Value(" %4.0f ", m_ReinfArea) + "mm2");
            headingLine("Total tendon area:");
            bodyLine(xL + 3 * s, "Asp =" + Value(" %4.0f ", m_PrestArea) + "mm2");
        }
    }

    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    dc->SetTextAlign(oldAlign);
}

void CWorkSection::DisplayMessage(int kind, int number) { vx::ShowKindMessage(kind, number); }
