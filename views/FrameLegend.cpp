// The legends of the frame drawing, in a box at the right edge of the drawing rectangle.
//
// The standard legend (DrawLegend), in order:
//  1. The sections present (LegendsToPlot); none draws nothing, not even the box.
//  2. Sizes from the legend width W: text height th and unit u; every offset below is in u.
//  3. The box, white with a black frame, split into equal bands, one per section, top-down in
//     the order of the flags.
//  4. Each section writes its rows from the top of its band and stops when the next row would
//     reach the band's bottom (geometric sections, displacements, section forces, design
//     results); the traffic, eigen-mode and buckling-mode sections have no such limit.
//  5. An eigen- or buckling-mode record that cannot be read ends the legend; either way the
//     device gets its alignment, font, pen, text colour and brush back (LegendDevice's end).
// The mixed legend of styles 20 and 21 (DrawMiksLegend) is a title block in Norwegian: project,
// system, the plotted numbers, the largest displacement and the section-force envelope.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/FrameDrawAtt.h"
#include "model/Model.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"

using namespace vx;

namespace {

// Legend flags (CFrame::LegendsToPlot), index = section.
enum LegendSection {
    // DrawLegend passes these values through a switch and reads the flags by the same index, so a
    // renumbering has to match what LegendsToPlot fills in. The flag array holds ten entries but
    // the names cover 0 to 6: a set flag 7, 8 or 9 would still take a band and leave it blank.
    kGeomSections = 0,
    kDisplacements = 1,
    kSectionForces = 2,
    kTrafficPosition = 3,
    kEigenModes = 4,
    kBucklingModes = 5,
    kDesignResults = 6,
};

// Plot types of the legend's case columns and subtitles.
constexpr int kPlotLoadcases = 1, kPlotLoadcombs = 2, kPlotTraffic = 3, kPlotSortLines = 4;
// Sorted combination lines keep line * 100000 + code as their number.
constexpr int kLineFactor = 100000;
// The component names PL .. MN are strings 63500 to 63505.
constexpr int kComponentNames = 63500;

// Picks between the two size formulas of each legend. Devices that do not report a raster display,
// printers among them, get smaller text and a unit that is larger in relation to that text.
bool IsRasterDisplay(const CDC* dc) { return dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY; }

CFont SwissFont(int height, int weight) {
    CFont font;
    font.CreateFont(height, 0, 0, 0, weight, false, false, false, 0, 0, 0, 0, FF_SWISS, "Swiss");
    return font;
}

// The device while a legend draws: what it selects, and what it puts back at the end.
class LegendDevice {
public:
    // Each select call returns what was in force before, so the members are filled with the
    // caller's state while the legend's defaults go in. The empty font is selected just to obtain
    // the old one; the drawing functions select their own font before they write.
    explicit LegendDevice(CDC* dc)
        : m_dc(dc), m_oldAlign(dc->SetTextAlign(TA_LEFT | TA_TOP)), m_oldFont(dc->SelectObject(CFont())),
          m_oldPen(dc->SelectStockPen(BLACK_PEN)), m_oldColor(dc->SetTextColor(RGB(0, 0, 0))),
          m_oldBrush(dc->SelectStockBrush(WHITE_BRUSH)) {}
    // Runs on every way out of a drawing function, including the early returns after an unreadable
    // mode record or an empty plot list, so those returns need no clean-up of their own.
    ~LegendDevice() {
        m_dc->SetTextAlign(m_oldAlign);
        m_dc->SelectObject(m_oldFont);
        m_dc->SelectObject(m_oldPen);
        m_dc->SetTextColor(m_oldColor);
        m_dc->SelectObject(m_oldBrush);
    }
    // Left- or right-aligned text with its top at y.
    void Left(int x, int y, const std::string& text) {
        // The alignment is set for each text, so Left and Right can be called in any order without
        // one disturbing the other.
        m_dc->SetTextAlign(TA_LEFT | TA_TOP);
        m_dc->TextOut(x, y, text);
    }
    // Here x is the right edge of the text, which lines up the last digits of numbers in a column.
    void Right(int x, int y, const std::string& text) {
        m_dc->SetTextAlign(TA_RIGHT | TA_TOP);
        m_dc->TextOut(x, y, text);
    }
    CDC* dc() const { return m_dc; }

private:
    CDC* m_dc;
    unsigned m_oldAlign;
    CFont m_oldFont;
    CPen m_oldPen;
    COLORREF m_oldColor;
    CBrush m_oldBrush;
};

std::string Text(int id) { return LoadResourceString(id); }

// The case column's header of the section-force section by plot type.
std::string CaseHeader(int type) {
    // The load case header is the same string as in the displacement section. An unlisted type
    // gives an empty text, which leaves the column without a header but keeps its place.
    switch (type) {
    case kPlotLoadcases: return Text(62565);
    case kPlotLoadcombs: return Text(63055);
    case kPlotTraffic: return Text(63060);
    case kPlotSortLines: return Text(63061);
    default: return std::string();
    }
}

std::string PlotSubtitle(int type) {
    switch (type) {
    case kPlotLoadcases: return Text(63056);
    case kPlotLoadcombs: return Text(63057);
    case kPlotTraffic: return Text(63058);
    case kPlotSortLines: return Text(63059);
    default: return std::string();
    }
}

// The records an extreme section lists: the summary only (value setting 1, or traffic loads and
// sorted lines, whose curves are not told apart), else every record, without the summary under
// value setting 2.
struct ListedRecords {
    // A half-open index range [first, end); the default 0, 0 lists nothing.
    size_t first = 0, end = 0;
};
// Relies on the summary being the last record of the list. With count 4, three numbers and the
// summary, value setting 1 gives [3, 4), setting 2 gives [0, 3) and any other setting [0, 4).
// Traffic loads and sorted lines give [3, 4) under every setting. The early return for 0 keeps
// count - 1 from wrapping round to a huge index.
ListedRecords RecordsToList(size_t count, int valueSpec, int type) {
    ListedRecords r;
    if (count == 0) return r;
    if (valueSpec == 1 || type == kPlotTraffic || type == kPlotSortLines) {
        r.first = count - 1;
        r.end = count;
    } else {
        r.end = valueSpec == 2 ? count - 1 : count;
    }
    return r;
}

// One standard legend being drawn: its fonts, sizes and the band being written.
struct StandardLegend {
    // The section methods share this state and hand on nothing else: each gets its own start y and
    // moves downwards by subtracting, as y grows upwards here. X0 is the left edge of the box. The
    // reference to the LegendDevice means that the device object must outlive this one.
    CFrame* frame;
    CFrameDrawAtt* a;
    LegendDevice& out;
    CFont title, text;
    int X0, u;
    int flags[10];
    // Once a minimum row did not fit, no minimum row is written any more.
    bool minimaLeftOut = false;

    void Geometric(int y, int bottom);
    void Displacements(int y, int bottom);
    void SectionForces(int y, int bottom);
    void TrafficPosition(int y);
    // False when a record cannot be read: the legend ends there.
    bool Modes(int y, bool eigen);
    void DesignResults(int y, int bottom);
};

// Writes one row per key section of the structure's first reference line. With colours switched
// on, the columns move right to make room for a colour sample in front of each station number.
void StandardLegend::Geometric(int y, int bottom) {
    CDC* dc = out.dc();
    const bool colors = a->GetGeomSectColor() != 0;
    dc->SelectObject(title);
    out.Left(X0 + u, y, Text(62560));
    dc->SelectObject(text);
    y -= 3 * u;
    const int noX = colors ? X0 + 5 * u : X0 + 2 * u;
    out.Left(noX, y, Text(62564));
    out.Left(noX + 5 * u, y, Text(62561));
    y -= 3 * u;
    CStructure* s = frame->GetStructurePtr();
    CRefLine* line = s ? s->GetRefLinePtr(0) : nullptr;
    // Without a structure or reference line the title and column headers stay, with no rows below
    // them.
    if (!line) return;
    COLORREF tenColors[10];
    CFrame::CreateTenColors(tenColors);
    for (const auto& ks : *line->GetKeySectionList()) {
        const int code = ks ? ks->GetColorCode() : 0;
        // A key section with colour code 0, like an empty list entry, gets no row and takes no
        // space.
        if (code == 0) continue;
        int x = X0 + 4 * u;
        if (colors) {
            // Ten colours repeat over the codes: code 1 takes index 0, code 10 index 9, and code
            // 11 index 0 again. The pen is u wide and drawn u below the top of the row, which on a
            // screen is about the middle of the text, as u is half the text height there.
            const CPen old = dc->SelectObject(CPen(PS_SOLID, u, tenColors[(code - 1) % 10]));
            dc->MoveTo(X0 + 2 * u, y - u);
            dc->LineTo(X0 + 3 * u, y - u);
            dc->SelectObject(old);
            x = X0 + 7 * u;
        }
        out.Right(x, y, Format("%i", static_cast<int>(std::trunc(ks->GetStationNo()))));
        out.Left(x + 3 * u, y, ks->GetName());
        y -= 3 * u;
        // Tested after the step, so y is already the top of the next row, which needs about 2u.
        // With u = 9 and bottom = 0, a row at y = 27 is written (27 - 18 = 9), while one at y = 18
        // is not. The first row is written without a test.
        if (y - 2 * u <= bottom) break;
    }
}

// Setting 1 shows the last record, the summary, as a single row; any other setting lists the
// records before it, numbered. Only load combinations have their own subtitle and header: all
// other plot types get the load case texts.
void StandardLegend::Displacements(int y, int bottom) {
    CDC* dc = out.dc();
    const int spec = a->GetDisplSpec(), type = a->GetOrderedPlotType();
    const auto& infos = *a->GetDisplInfoList();
    dc->SelectObject(title);
    out.Left(X0 + u, y, Text(spec == 1 ? 62562 : 62563));
    y -= 4 * u;
    out.Left(X0 + u, y, Text(type == kPlotLoadcombs ? 63057 : 63056));
    dc->SelectObject(text);
    y -= 4 * u;
    const std::string caseHeader = Text(type == kPlotLoadcombs ? 63055 : 62565);
    if (spec == 1) {
        out.Left(X0 + u, y, caseHeader);
        out.Left(X0 + 8 * u, y, Text(62566));
    } else {
        out.Left(X0 + u, y, Text(62564));
        out.Left(X0 + 7 * u, y, caseHeader);
        out.Left(X0 + 14 * u, y, Text(62566));
    }
    y -= 3 * u;
    if (infos.empty()) return;
    if (spec == 1) {
        if (const CDisplaceInfo* d = infos.back().get()) {
            out.Right(X0 + 6 * u, y, Format("%i", d->GetLoadComb()));
            // The records hold metres; the factor 1000 shows millimetres, so 0.0123 is written as
            // 12.3.
            out.Right(X0 + 13 * u, y, Format("%.1f", d->GetMaxDispl() * 1000.0));
        }
        return;
    }
    int k = 1;
    // Writing i + 1 < size leaves out the summary without subtracting from an unsigned size. The
    // number k follows the place in the list, and an empty record keeps its blank row, so the
    // numbers after it do not shift.
    for (size_t i = 0; i + 1 < infos.size(); ++i, ++k) {
        if (const CDisplaceInfo* d = infos[i].get()) {
            out.Right(X0 + 3 * u, y, Format("%i", k));
            out.Right(X0 + 12 * u, y, Format("%i", d->GetLoadComb()));
            out.Right(X0 + 20 * u, y, Format("%.1f", d->GetMaxDispl() * 1000.0));
        }
        y -= 3 * u;
        if (y - 2 * u <= bottom) break;
    }
}

// The records hold where each extreme occurs, not its value. Every row therefore looks its number
// up again through GetSectForces, which makes the legend depend on the section forces still being
// loaded on the frame.
void StandardLegend::SectionForces(int y, int bottom) {
    CDC* dc = out.dc();
    const int valueSpec = a->GetSecForValSpec(), type = a->GetOrderedPlotType();
    const bool withDispl = flags[kDisplacements] != 0;
    dc->SelectObject(title);
    out.Left(X0 + u, y, Text(valueSpec == 1 ? 62567 : 62568));
    dc->SelectObject(text);
    // The displacement section, when present, already carries a plot-type subtitle, so it is not
    // repeated here. The envelope line below then steps 4u from the title instead of 2u from the
    // subtitle, since a title needs more room under it.
    if (!withDispl) {
        y -= 4 * u;
        out.Left(X0 + u, y, PlotSubtitle(type));
    }
    if (a->GetSecForSpec() == 1) {
        y -= withDispl ? 4 * u : 2 * u;
        out.Left(X0 + u, y, Text(63052));
    }
    y -= 4 * u;
    out.Left(X0 + u, y, Text(63053));
    if (valueSpec == 1) {
        out.Left(X0 + 10 * u, y, Text(63054));
    } else {
        out.Left(X0 + 8 * u, y, CaseHeader(type));
        out.Left(X0 + 15 * u, y, Text(63054));
    }
    y -= 3 * u;
    // The array has the twelve entries that GetSecForType is given room for; the legend uses the
    // first six, one per component.
    int types[12];
    a->GetSecForType(types);
    const auto& infos = *a->GetSecForInfoList();
    const ListedRecords r = RecordsToList(infos.size(), valueSpec, type);
    for (int j = 0; j < 6; ++j) {
        if (!types[j]) continue;
        const std::string name = Text(kComponentNames + j);
        bool full = false;
        int k = 1;
        for (size_t i = r.first; i < r.end; ++i, ++k) {
            if (!infos[i]) continue;
            // One row per component, each a triple: element number, index of the design section in
            // the element, and the number the result was loaded under.
            int maxPos[6][3], minPos[6][3];
            infos[i]->GetMax(maxPos);
            infos[i]->GetMin(minPos);
            std::string maxName = "Max" + name, minName = "Min" + name;
            if (valueSpec == 2) {
                maxName += Format("%i", k);
                minName += Format("%i", k);
            }
            // The minimum row starts at y - 2u and needs another 2u. The test matters for the
            // first block: before any later one, the check at the end of the loop has kept 7u
            // free, of which a change of component uses 2u, leaving at least the 4u needed here.
            if (y - 4 * u <= bottom) minimaLeftOut = true;
            out.Left(X0 + 2 * u, y, maxName);
            if (!minimaLeftOut) out.Left(X0 + 2 * u, y - 2 * u, minName);
            const int valueX = valueSpec == 2 ? X0 + 22 * u : X0 + 17 * u;
            auto row = [&](const int* at, int rowY) {
                if (valueSpec == 2) {
                    // The shown number is the line alone: 1200041 / 100000 gives 12. The look-up
                    // below still needs the whole number, because the loader files the forces
                    // under it.
                    const int caseNo = type == kPlotSortLines ? at[2] / kLineFactor : at[2];
                    out.Right(X0 + 13 * u, rowY, Format("%i", caseNo));
                }
                double values[6];
                // When the look-up fails, the name and case number stay and the value is left
                // blank; values is not read, as it has not been filled.
                if (frame->GetSectForces(at[0], at[1], at[2], values))
                    out.Right(valueX, rowY, Format("%.2f", values[j]));
            };
            row(maxPos[j], y);
            if (!minimaLeftOut) row(minPos[j], y - 2 * u);
            // A block takes 5u: two rows of 2u and a gap of 1u. The 7u tested next are that block
            // plus the 2u between components, so a block is not begun that would run out of the
            // band.
            y -= 5 * u;
            if (y - 7 * u <= bottom) {
                full = true;
                break;
            }
        }
        if (full) break;
        y -= 2 * u;
    }
}

// The load, element, section and component come from the first entry that can be read; later
// entries add just their track number. This holds together as long as the listed entries belong to
// the same position. Entries that cannot be read are skipped, unlike in Modes.
void StandardLegend::TrafficPosition(int y) {
    CDC* dc = out.dc();
    dc->SelectObject(title);
    out.Left(X0 + u, y, "Position of gov. traffic load.");
    dc->SelectObject(text);
    const int x = X0 + 4 * u;
    bool first = true;
    for (const auto& entry : *a->GetTrafPosToPlotList()) {
        int load = 0, track = 0, elem = 0, component = 0;
        double xOverL = 0.0;
        if (!entry || !entry->GetTrafPosInfo(&load, &track, &elem, &xOverL, &component)) continue;
        if (first) {
            first = false;
            y -= 3 * u;
            out.Left(x, y, Format("%-17s", "Traffic load no:"));
            out.Left(x + 12 * u, y, Format("%-5i", load));
            y -= 2 * u;
            out.Left(x, y, Format("%-17s", "Element no:"));
            out.Left(x + 12 * u, y, Format("%-5i", elem));
            y -= 2 * u;
            out.Left(x, y, Format("%-17s", "Section X/L:"));
            out.Left(x + 12 * u, y, Format("%-5.3f", xOverL));
            y -= 2 * u;
            // Components 1..6 are maxima of PL..MN, 7..12 their minima; others name none.
            std::string what;
            // Both ranges map to the same six name strings: component 1 gives 63499 + 1 = 63500,
            // and component 7 gives 63493 + 7 = 63500 as well; 6 and 12 both give 63505.
            if (component >= 1 && component <= 6)
                what = "Component max. " + Text(63499 + component);
            else if (component >= 7 && component <= 12)
                what = "Component min. " + Text(63493 + component);
            if (!what.empty()) out.Left(x, y, Format("%-30s", what.c_str()));
            // The step is taken even when no component was named, so the track list starts at the
            // same height either way.
            y -= 4 * u;
            out.Left(x, y, Format("%-17s", "Selected tracks:"));
        }
        y -= 2 * u;
        out.Left(x + 2 * u, y, Format("%-17s", "Track no:"));
        out.Left(x + 12 * u, y, Format("%-5i", track));
    }
}

// Eigen and buckling modes share one layout and differ in list, labels and unit. Entries written
// before an unreadable one stay on the drawing.
bool StandardLegend::Modes(int y, bool eigen) {
    CDC* dc = out.dc();
    dc->SelectObject(title);
    out.Left(X0 + u, y, eigen ? "Plot of eigen modes:" : "Plot of buckling modes:");
    dc->SelectObject(text);
    const int x = X0 + 4 * u;
    CStructure* s = frame->GetStructurePtr();
    for (const auto& entry : eigen ? *a->GetEigenModeToPlotList() : *a->GetBucklingModeToPlotList()) {
        int model = 0, mode = 0;
        double value = 0.0;
        const bool read = entry && (eigen ? entry->GetEigenModeInfo(&model, &mode, &value)
                                          : entry->GetBucklingModeInfo(&model, &mode, &value));
        if (!read) return false;
        // The frequency stored on the model's own mode replaces the value of the plot entry. If
        // the structure, model or mode is not found, the entry's value stands; a buckling mode
        // shows the entry's value in every case.
        if (eigen && s) {
            CModel* m = s->GetModelPtr(model);
            if (const CEigenMode* em = m ? m->GetEigenModePtr(mode) : nullptr) value = em->GetEigenFreq();
        }
        y -= 3 * u;
        out.Left(x, y, Format("%-17s", "Model no.:"));
        out.Left(x + 15 * u, y, Format("%-5i", model));
        y -= 2 * u;
        out.Left(x, y, Format("%-17s", eigen ? "Eigen mode no.:" : "Buckling mode no.:"));
        out.Left(x + 15 * u, y, Format("%-5i", mode));
        y -= 2 * u;
        out.Left(x, y, Format("%-17s", eigen ? "Eigen Frequency:" : "Eigen val.:"));
        out.Left(x + 15 * u, y, Format("%-5.3f", value));
        out.Left(x + 19 * u, y, Format("%3s", eigen ? " Hz" : "*Po"));
        y -= u;
    }
    return true;
}

// Follows the pattern of SectionForces but lists maxima only, each with its case number and
// element number in one column. Utilisations are stored as fractions and shown in percent.
void StandardLegend::DesignResults(int y, int bottom) {
    CDC* dc = out.dc();
    const int valueSpec = a->GetDesResValSpec(), type = a->GetOrderedPlotType();
    const bool withDispl = flags[kDisplacements] != 0;
    dc->SelectObject(title);
    out.Left(X0 + u, y, valueSpec == 1 ? "Max. UR for all curves" : "Max. UR for each curve");
    y -= 2 * u;
    // The unit is added outside Format, so its percent sign is not taken for a conversion.
    out.Left(X0 + u, y, Format("(UR red limit: %.1f", a->GetDesResURFac() * 100.0) + " [%])");
    dc->SelectObject(text);
    if (!withDispl) {
        static const char* const kSubtitles[] = {"", "Loadcases are plotted", "Loadcombinations are plotted",
                                                 "Traffic loads are plotted", "Sorted comb. lines are plotted"};
        y -= 4 * u;
        out.Left(X0 + u, y, type >= 1 && type <= 4 ? kSubtitles[type] : "");
    }
    if (a->GetDesResSpec() == 1) {
        y -= withDispl ? 4 * u : 2 * u;
        out.Left(X0 + u, y, "Envelope curves are plotted");
    }
    y -= 4 * u;
    static const char* const kCaseHeaders[] = {"", "L.Case", "L.Comb.", "Traf.L.", "SCLine."};
    out.Left(X0 + u, y, "Type");
    out.Left(X0 + 9 * u, y, std::string(type >= 1 && type <= 4 ? kCaseHeaders[type] : "") + " El.no.");
    out.Left(X0 + 20 * u, y, "Value [%]");
    y -= 3 * u;
    int types[24];
    // Of these 24 switches the legend reads the first five, in the same order as the names below
    // and the values that GetSectionRes returns.
    a->GetDesResType(types);
    static const char* const kNames[5] = {"Max URS", "Max URB", "Max URE", "Max", "Max"};
    const auto& infos = *a->GetDesResInfoList();
    const ListedRecords r = RecordsToList(infos.size(), valueSpec, type);
    // Five components: the sixth has no legend row.
    for (int j = 0; j < 5; ++j) {
        if (!types[j]) continue;
        bool full = false;
        int k = 1;
        for (size_t i = r.first; i < r.end; ++i, ++k) {
            if (!infos[i]) continue;
            int maxPos[6][3];
            infos[i]->GetMax(maxPos);
            const int* at = maxPos[j];
            std::string name = kNames[j];
            if (valueSpec == 2) name += Format("%i", k);
            const int caseNo = type == kPlotSortLines ? at[2] / kLineFactor : at[2];
            out.Left(X0 + 2 * u, y, name);
            out.Right(X0 + 19 * u, y, Format("%-5i %-5i", caseNo, at[0]));
            // GetSectionRes takes the whole number at[2], not the line shown in caseNo, because
            // LoadDesignResults files its records under the number they were loaded with. It fills
            // values only when it returns non-zero.
            double values[6];
            if (frame->GetSectionRes(at[0], at[1], at[2], values))
                out.Right(X0 + 26 * u, y, Format("%.2f", values[j] * 100.0));
            y -= 2 * u;
            if (y - 7 * u <= bottom) {
                full = true;
                break;
            }
        }
        if (full) break;
        y -= 2 * u;
    }
}

// The plotted numbers of the mixed legend as at most two rows: " %d," per number and " %d" for
// the last, a row closed once it holds 15 characters; numbers left after the second row are
// shown as "...".
std::vector<std::string> NumberRows(const std::vector<int>& numbers) {
    // With 101 to 108, each " 101," takes 5 characters, so three numbers fill a row. The rows are
    // " 101, 102, 103," and " 104, 105, 106,...", with 107 and 108 left out. The length is tested
    // before a number is added, so a row can end up longer than 15. No numbers give no rows, and
    // rows.back() is then not reached.
    std::vector<std::string> rows;
    size_t i = 0;
    while (i < numbers.size() && rows.size() < 2) {
        std::string row;
        while (i < numbers.size() && row.size() < 15) {
            row += Format(i + 1 < numbers.size() ? " %d," : " %d", numbers[i]);
            ++i;
        }
        rows.push_back(row);
    }
    if (i < numbers.size()) rows.back() += "...";
    return rows;
}

}  // namespace

// Without att the frame's own attributes are used. The rectangle must have its top at a larger y
// than its bottom, since heights are taken as top minus bottom and rows go down by subtraction.
void CFrame::DrawLegend(CDC* dc, CFrameDrawAtt* att, CRect* rect, int W) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !rect || !a) return;
    int flags[10];
    if (!LegendsToPlot(a, flags)) return;
    int n = 0;
    for (int f : flags) n += f ? 1 : 0;
    if (n == 0) return;

    const bool raster = IsRasterDisplay(dc);
    // For W = 300 a screen gets th = 18 and u = 9, other devices th = 15 and u = 11. The box is
    // then about 33u or 27u wide. The columns reach out to 26u in the design results, so an offset
    // beyond that would leave the box on a printer.
    const int th = raster ? static_cast<int>(std::trunc(0.06 * W)) : static_cast<int>(std::trunc(0.05 * W));
    const int u = raster ? static_cast<int>(std::trunc(th / 2.0)) : static_cast<int>(std::trunc(th * 0.075 / 0.1));
    const int t = rect->top, b = rect->bottom, r = rect->right, X0 = r - W;

    // Declared before the legend that refers to it, so it is destroyed after it and puts the
    // device back last.
    LegendDevice out(dc);
    StandardLegend legend{this, a, out, SwissFont(th, FW_BOLD), SwissFont(th, FW_NORMAL), X0, u, {}};
    // An array member cannot be initialised from another array, so the flags start at zero and are
    // copied in here.
    std::copy(flags, flags + 10, legend.flags);
    dc->SelectObject(legend.title);
    const CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    dc->SelectObject(black);
    dc->SelectStockPen(WHITE_PEN);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SelectStockBrush(WHITE_BRUSH);
    // The white pen and brush blank out the drawing under the legend; the black frame is then
    // drawn over the white outline as four separate lines.
    dc->Rectangle(X0, t, r, b);
    dc->SelectObject(black);
    dc->MoveTo(X0, t);
    dc->LineTo(X0, b);
    dc->LineTo(r, b);
    dc->LineTo(r, t);
    dc->LineTo(X0, t);

    // H is cut to a whole number, so the rest is left under the last band. A height of 100 with
    // three sections gives H = 33, bands starting at 100, 67 and 34, and 1 unit over at the
    // bottom.
    const int H = n > 1 ? static_cast<int>(std::trunc(static_cast<double>(t - b) / n)) : t - b;
    for (int i = 2; i <= n; ++i) {
        dc->MoveTo(X0, t - (i - 1) * H);
        dc->LineTo(r, t - (i - 1) * H);
    }
    int band = 0;
    for (int section = 0; section < 10; ++section) {
        if (!flags[section]) continue;
        // band counts only the sections present. With flags 0, 2 and 6 set, section 2 is band 1
        // and starts at t - H. The first text begins 2u below the top of its band.
        const int T = t - band * H, y = T - 2 * u, bottom = T - H;
        ++band;
        switch (section) {
        case kGeomSections: legend.Geometric(y, bottom); break;
        case kDisplacements: legend.Displacements(y, bottom); break;
        case kSectionForces: legend.SectionForces(y, bottom); break;
        case kTrafficPosition: legend.TrafficPosition(y); break;
        case kEigenModes:
        case kBucklingModes:
            // The sections after this one are not written, though their bands are already ruled.
            // The return still restores the device.
            if (!legend.Modes(y, section == kEigenModes)) return;
            break;
        case kDesignResults: legend.DesignResults(y, bottom); break;
        default: break;
        }
    }
}

// Shown or hidden by GetShowLegend rather than by the section flags, and set off by a single line
// at its left instead of a filled box. The texts run down without any test against the bottom of
// the rectangle.
void CFrame::DrawMiksLegend(CDC* dc, CFrameDrawAtt* att, CRect* rect, int W) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !rect || !a || !a->GetShowLegend()) return;
    const bool raster = IsRasterDisplay(dc);
    // The text is larger than in the standard legend, which leaves fewer units across: W = 300
    // gives th = 24 and u = 12 on a screen, about 25u, and th = 18 and u = 13 elsewhere, about
    // 23u.
    const int th = raster ? static_cast<int>(std::trunc(0.08 * W)) : static_cast<int>(std::trunc(0.06 * W));
    const int u = raster ? static_cast<int>(std::trunc(th / 2.0)) : static_cast<int>(std::trunc(th * 0.09 / 0.12));
    const int t = rect->top, b = rect->bottom, X0 = rect->right - W;

    LegendDevice out(dc);
    const CFont font = SwissFont(th, FW_NORMAL);
    dc->SelectObject(font);
    dc->SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    dc->MoveTo(X0, t);
    dc->LineTo(X0, b);
    const int x = X0 + 2 * u;
    int y = t - 2 * u;

    out.Left(x, y, "MIKS MODELL");
    y -= 4 * u;
    CStructure* s = GetStructurePtr();
    out.Left(x, y, "PROSJEKT:");
    if (s) out.Left(x + 10 * u, y, Format("%d  %s", s->GetNo(), s->GetName().c_str()));
    y -= 2 * u;
    out.Left(x, y, "SYSTEM:");
    if (CModel* model = s ? s->GetModelPtr(a->GetModelNo()) : nullptr)
        out.Left(x + 10 * u, y, Format("%s", model->GetModelName().c_str()));
    y -= 2 * u;

    const auto& plotted = *a->GetLCombResToPlotList();
    // With nothing plotted the legend ends after the project and system, even if displacement or
    // force records are present.
    if (plotted.empty()) return;
    const int type = a->GetOrderedPlotType();
    if (type == kPlotLoadcases) out.Left(x, y, "LASTTILF.:");
    if (type == kPlotLoadcombs) out.Left(x, y, "LASTKOMB.:");
    std::vector<int> numbers;
    for (const auto& entry : plotted)
        if (entry) numbers.push_back(entry->GetItemNo());
    const std::vector<std::string> rows = NumberRows(numbers);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Moves down only between rows, so y stays on the last row written and the next heading
        // keeps its distance for one row or two.
        if (i > 0) y -= 2 * u;
        out.Left(x + 10 * u, y, rows[i]);
    }

    const auto& displ = *a->GetDisplInfoList();
    if (a->GetShowDispl() && !displ.empty()) {
        y -= 4 * u;
        out.Left(x, y, "FORSKYVNINGER:");
        y -= 2 * u;
        // Figures appear for the summary setting alone; under other settings the heading stands by
        // itself. The value ends at x + 10u, exactly where the unit begins, and the two blanks in
        // the unit text keep them apart.
        if (a->GetDisplSpec() == 1 && displ.back()) {
            out.Left(x, y, "Umaks");
            out.Right(x + 10 * u, y, Format("%.1lf", displ.back()->GetMaxDispl() * 1000.0));
            out.Left(x + 10 * u, y, "  mm");
            out.Left(x + 16 * u, y, Format("(%d)", displ.back()->GetLoadComb()));
        }
    }

    const auto& forces = *a->GetSecForInfoList();
    if (a->GetShowSecFor() && !forces.empty()) {
        y -= 4 * u;
        out.Left(x, y, "KREFTER:");
        if (a->GetSecForSpec() == 1) out.Left(x + 10 * u, y, "Omhylningskurve");
        y -= 2 * u;
        if (a->GetSecForValSpec() == 1 && forces.back()) {
            static const char* const kNames[6] = {"PL", "PM", "PN", "ML", "MM", "MN"};
            int types[12];
            a->GetSecForType(types);
            int maxPos[6][3], minPos[6][3];
            forces.back()->GetMax(maxPos);
            forces.back()->GetMin(minPos);
            for (int j = 0; j < 6; ++j) {
                if (!types[j]) continue;
                // The first three components are forces and the last three moments, which decides
                // the unit.
                const char* unit = j < 3 ? "  kN" : "  kNm";
                auto row = [&](const int* at, const char* sign) {
                    out.Left(x, y, std::string(kNames[j]) + sign);
                    double values[6];
                    if (GetSectForces(at[0], at[1], at[2], values))
                        out.Right(x + 10 * u, y, Format("%.1lf", values[j]));
                    out.Left(x + 10 * u, y, unit);
                    out.Left(x + 16 * u, y, Format("(%d)", at[2]));
                };
                // The plus and minus mark the maximum and minimum, not the sign of the figure: a
                // maximum may be negative, and is then written with its own sign.
                row(maxPos[j], " +");
                y -= 2 * u;
                row(minPos[j], " -");
                y -= 3 * u;
            }
        }
    }
}
