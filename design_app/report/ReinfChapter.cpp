// Report block 5.3: the ordinary reinforcement, tendons and shear reinforcement of each
// design-program cross-section, and four short group tables of the same sections that no report
// part asks for.
//
// Rectangular and general sections place groups by two section points or two coordinate pairs;
// circular sections by face and sector angles, and have no stirrup table. Covers in mm, coordinates
// in m, stirrup offsets and radii in mm (stored in m), prestrain in per mille (stored as a ratio),
// sector angles in degrees. A group whose type number names no type gets an empty description.
#include <algorithm>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/ShearReinf.h"
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/SectionWalk.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

using namespace report;

// Text ids handed to ReportString for titles, units and notes. A column title that is missing here
// is spelled out as a literal in the constants below.
enum Texts {
    kName = 35074,
    kGroupShort = 35103,
    kRefl = 35108,
    kStat = 35109,
    kFace = 35125,
    kNoData = 64051,
    kSectDesp = 64184,
    kConcrMatp = 64185,
    kConcrDesp = 64186,
    kReType = 64187,
    kMatp = 64188,
    kDesp = 64189,
    kNoReinf = 64190,
    kPt1 = 64191,
    kPt2 = 64192,
    kX1 = 64193,
    kY1 = 64194,
    kX2 = 64195,
    kY2 = 64196,
    kEpsiShort = 64198,
    kNoTendons = 64199,
    kOrdinary = 64211,
    kTendons = 64212,
    kShear = 64213,
    kDescr = 64214,
    kGroup = 64215,
    kSect1 = 64216,
    kSect2 = 64217,
    kOuter = 64218,
    kInner = 64219,
    kN = 64220,
    kAs = 64221,
    kEpsi = 64222,
    kCov = 64223,
    kC1 = 64224,
    kC2 = 64225,
    kRadius = 64226,
    kRefPt = 64227,
    kPtType = 64228,
};

// Labels and units held as literals, so they do not pass through ReportString. In kDegree the two
// hex escapes are the UTF-8 bytes of the degree sign; the bracket after them is no hex digit and
// so ends the second escape.
constexpr const char* kMatNo = "MatNo";
constexpr const char* kDesNo = "DesNo";
constexpr const char* kMetre = "[m]";
constexpr const char* kMm = "[mm]";
constexpr const char* kMm2 = "[mm2]";
constexpr const char* kPerMille = "[o/oo]";
constexpr const char* kDegree = "[\xC2\xB0]";  // "[°]"
// The note of a section without shear reinforcement groups in MakeShearReinfGroupText.
constexpr const char* kNoShearReinf = "No shear reinforcement";

// Group kinds: laid between two section points, between two coordinate points.
constexpr int kByPoints = 1, kByCoordinates = 2;
// A tendon group described by its number of tendons.
constexpr int kByTendonCount = 1;
// The outer face of a circular section.
constexpr int kOuterFace = 1;

// `kind` is the second value of a stirrup point entry, a whole number held as a double, hence the
// exact comparisons. Whatever is not 0, 1 or 2 gives null, so a caller must test the result before
// printing it; the shear table uses that null to choose its radius row.
const char* CornerLetter(double kind) {
    if (kind == 0.0) return "A";
    if (kind == 1.0) return "B";
    if (kind == 2.0) return "C";
    return nullptr;  // a radius entry
}

// The smaller cover; the second when they are equal.
double LeastCover(double c1, double c2) { return c1 < c2 ? c1 : c2; }

// The title line above one table of a section; the column titles follow directly, with no rule
// between.
std::string Heading(int id) { return ReportRow("%2s%s\r\n", {"", ReportString(id)}); }

// An unknown type number yields an empty text instead of an error, so the group's row still prints
// and its padded description column keeps the later columns in place.
std::string ReinfDescription(const CStructure& s, int typeNo) {
    const CReinfType* t = s.GetReinfTypePtr(typeNo);
    return t ? t->GetDescription() : std::string();
}
// The same lookup in the separate list of shear reinforcement types: a given number may name one
// type there and another among the ordinary ones, so the two functions are not interchangeable.
std::string ShearReinfDescription(const CStructure& s, int typeNo) {
    const CShearReinfType* t = s.GetShearReinfTypePtr(typeNo);
    return t ? t->GetDescription() : std::string();
}

// GetDescription is a numeric kind here, not a text. The count comes back as text so that the
// column can stay blank for a group described in another way; the row formats therefore take it
// with %6s, not %6d.
std::string TendonCountText(const CPrestGroup& g) {
    return g.GetDescription() == kByTendonCount ? ReportRow("%d", {g.GetNumOfCables()}) : std::string();
}

// Only kOuterFace reads as the outer face; every other value, 0 included, prints as the inner one.
const char* FaceText(int connection) { return ReportString(connection == kOuterFace ? kOuter : kInner); }

// The tables of a rectangular or general section.
std::string PointSectionTables(const CStructure& s, CKeySection& k) {
    // Up to three tables are joined in a fixed order: ordinary reinforcement, tendons, shear
    // reinforcement. Each is left out whole, heading and closing empty line included, when its
    // list is empty, so a section without groups returns an empty text.
    std::string out;
    if (!k.GetReinfGroupList()->empty()) {
        out += Heading(kOrdinary);
        // One all-text format serves both the title line and the unit line. Its widths must match
        // those of the two row formats below, or the numbers drift away from their titles; a
        // change to one column means changing all three formats.
        const char* labels = "  %6s%6s%6s   %-19s%6s%6s%6s%6s%6s%6s%6s   %-s\r\n";
        out += ReportRow(labels, {ReportString(kGroup), kMatNo, kDesNo, ReportString(kDescr), ReportString(kCov),
                                  ReportString(kPt1), ReportString(kPt2), ReportString(kX1), ReportString(kY1),
                                  ReportString(kX2), ReportString(kY2), ReportString(kName)});
        // The unit line has an entry for every column, blank where there is no unit, because the
        // format expects twelve arguments.
        out += ReportRow(labels, {"", "", "", "", kMm, "", "", kMetre, kMetre, kMetre, kMetre, ""});
        for (const auto& g : *k.GetReinfGroupList()) {
            if (!g) continue;
            const std::string descr = ReinfDescription(s, g->GetReinfTypeNo());
            // The group kind decides which columns are filled: point numbers with blank
            // coordinates, or coordinates with blank point numbers. The cover differs too: with
            // covers 30 and 25 a group between points prints 25, the smaller, while a group
            // between coordinates prints its first, 30. A group of another kind prints no row.
            if (g->GetType() == kByPoints)
                out += ReportRow("  %6d%6d%6d   %-19s%6.0lf%6.0lf%6.0lf%6s%6s%6s%6s   %-s\r\n",
                                 {g->GetNo(), g->GetReinfMatParNo(), g->GetReinfDesParNo(), descr,
                                  LeastCover(g->GetCover1(), g->GetCover2()), g->GetPointNo1(), g->GetPointNo2(), "",
                                  "", "", "", g->GetName()});
            else if (g->GetType() == kByCoordinates)
                out += ReportRow("  %6d%6d%6d   %-19s%6.0lf%6s%6s%6.3lf%6.3lf%6.3lf%6.3lf   %-s\r\n",
                                 {g->GetNo(), g->GetReinfMatParNo(), g->GetReinfDesParNo(), descr, g->GetCover1(), "",
                                  "", g->GetX1(), g->GetY1(), g->GetX2(), g->GetY2(), g->GetName()});
        }
        out += "\r\n";
    }
    if (!k.GetPrestGroupList()->empty()) {
        out += Heading(kTendons);
        // Tendon rows show area and prestrain where the ordinary table shows parameter numbers and
        // a type description. The coordinate columns are 8 wide here against 6 above, so the
        // formats of the two tables cannot be shared.
        const char* labels = "  %6s%6s%8s%8s%6s%6s%6s%8s%8s%8s%8s   %-s\r\n";
        out += ReportRow(labels, {ReportString(kGroup), ReportString(kN), ReportString(kAs), ReportString(kEpsi),
                                  ReportString(kCov), ReportString(kPt1), ReportString(kPt2), ReportString(kX1),
                                  ReportString(kY1), ReportString(kX2), ReportString(kY2), ReportString(kName)});
        out += ReportRow(labels, {"", "", kMm2, kPerMille, kMm, "", "", kMetre, kMetre, kMetre, kMetre, ""});
        for (const auto& g : *k.GetPrestGroupList()) {
            if (!g) continue;
            // Held as a ratio, printed in per mille with one decimal: 0.0055 becomes 5.5.
            const double strain = g->GetEpssi() * 1000.0;
            // The same choice by group kind as in the ordinary table, including the smaller cover
            // for groups between points and the first cover for groups between coordinates.
            if (g->GetType() == kByPoints)
                out += ReportRow("  %6d%6s%8.0lf%8.1lf%6.0lf%6.0lf%6.0lf%8s%8s%8s%8s   %-s\r\n",
                                 {g->GetNo(), TendonCountText(*g), g->GetPrestArea(), strain,
                                  LeastCover(g->GetCover1(), g->GetCover2()), g->GetPointNo1(), g->GetPointNo2(), "",
                                  "", "", "", g->GetName()});
            else if (g->GetType() == kByCoordinates)
                out += ReportRow("  %6d%6s%8.0lf%8.1lf%6.0lf%6s%6s%8.3lf%8.3lf%8.3lf%8.3lf   %-s\r\n",
                                 {g->GetNo(), TendonCountText(*g), g->GetPrestArea(), strain, g->GetCover1(), "", "",
                                  g->GetX1(), g->GetY1(), g->GetX2(), g->GetY2(), g->GetName()});
        }
        out += "\r\n";
    }
    if (!k.GetShearReinfList()->empty()) {
        out += Heading(kShear);
        // Corner entries fill the reference point, C1 and C2 columns and leave the radius blank;
        // radius entries do the reverse.
        const char* labels = "  %6s%8s  %-11s%6s%6s%6s%6s%6s   %-s\r\n";
        out += ReportRow(labels, {ReportString(kGroup), ReportString(kReType), ReportString(kDescr),
                                  ReportString(kPtType), ReportString(kRefPt), ReportString(kC1), ReportString(kC2),
                                  ReportString(kRadius), ReportString(kName)});
        out += ReportRow(labels, {"", "", "", "", "", kMm, kMm, kMm, ""});
        // A group takes one row for each entry of its point array, so a group with no entries
        // leaves no trace in the table.
        for (const auto& g : *k.GetShearReinfList()) {
            if (!g) continue;
            const std::string descr = ShearReinfDescription(s, g->GetShearReinfTypeNo());
            // Marks the group's first row, the one that carries its number, type, description and
            // name. Later rows leave those columns blank, so that the entries read as one group.
            bool first = true;
            // In an entry, r[1] is the kind. For a corner, r[0] is the section point and r[2] and
            // r[3] are the offsets in m: {3, 1, 0.04, 0.05} prints B, 3, 40, 50. For a radius,
            // r[2] is the radius and r[0] and r[3] are not read: a kind of 3 with r[2] = 0.02
            // prints R and 20.
            for (const auto& r : g->GetReinfPointArray()) {
                const char* letter = CornerLetter(r[1]);
                // Four formats cover first or later row against corner or radius entry, because a
                // column that is blank in one case and a number in another needs %s in place of a
                // numeric conversion.
                if (first && letter)
                    out += ReportRow("  %6d%8d  %-11s%6s%6.0lf%6.0lf%6.0lf%6s   %-s\r\n",
                                     {g->GetNo(), g->GetShearReinfTypeNo(), descr, letter, r[0], r[2] * 1000.0,
                                      r[3] * 1000.0, "", g->GetName()});
                else if (first)
                    out += ReportRow("  %6d%8d  %-11s%6s%6s%6s%6s%6.0lf   %-s\r\n",
                                     {g->GetNo(), g->GetShearReinfTypeNo(), descr, "R", "", "", "", r[2] * 1000.0,
                                      g->GetName()});
                else if (letter)
                    out += ReportRow("  %6s%8s  %-11s%6s%6.0lf%6.0lf%6.0lf%6s   %-s\r\n",
                                     {"", "", "", letter, r[0], r[2] * 1000.0, r[3] * 1000.0, "", ""});
                else
                    out += ReportRow("  %6s%8s  %-11s%6s%6s%6s%6s%6.0lf   %-s\r\n",
                                     {"", "", "", "R", "", "", "", r[2] * 1000.0, ""});
                // Cleared after an entry of either kind, so a group that starts with a radius
                // entry still names itself once only.
                first = false;
            }
        }
        out += "\r\n";
    }
    return out;
}

// The tables of a circular section.
std::string CircularSectionTables(const CStructure& s, CKeySection& k) {
    // Built like the tables for point sections, but with a face and two sector angles in place of
    // points and coordinates, and without a choice by group kind: every group present prints a
    // row.
    std::string out;
    if (!k.GetReinfGroupList()->empty()) {
        out += Heading(kOrdinary);
        const char* labels = "  %6s%6s%6s   %-19s%6s%6s%6s%6s   %-s\r\n";
        out += ReportRow(labels, {ReportString(kGroup), kMatNo, kDesNo, ReportString(kDescr), ReportString(kCov),
                                  ReportString(kFace), ReportString(kSect1), ReportString(kSect2), ReportString(kName)});
        out += ReportRow(labels, {"", "", "", "", kMm, "", kDegree, kDegree, ""});
        for (const auto& g : *k.GetReinfGroupList()) {
            if (!g) continue;
            // The first cover is printed as it stands; the smaller of two covers matters only for
            // groups laid between section points. Angles print with one decimal.
            out += ReportRow("  %6d%6d%6d   %-19s%6.0lf%6s%6.1lf%6.1lf   %-s\r\n",
                             {g->GetNo(), g->GetReinfMatParNo(), g->GetReinfDesParNo(),
                              ReinfDescription(s, g->GetReinfTypeNo()), g->GetCover1(),
                              FaceText(g->GetFaceConnection()), g->GetStartSect(), g->GetEndSect(), g->GetName()});
        }
        out += "\r\n";
    }
    if (!k.GetPrestGroupList()->empty()) {
        out += Heading(kTendons);
        // Face and sector columns are 8 wide here and 6 in the ordinary table above, so each
        // table's titles must be changed together with its own rows.
        const char* labels = "  %6s%6s%8s%8s%6s%8s%8s%8s   %-s\r\n";
        out += ReportRow(labels, {ReportString(kGroup), ReportString(kN), ReportString(kAs), ReportString(kEpsi),
                                  ReportString(kCov), ReportString(kFace), ReportString(kSect1), ReportString(kSect2),
                                  ReportString(kName)});
        out += ReportRow(labels, {"", "", kMm2, kPerMille, kMm, "", kDegree, kDegree, ""});
        for (const auto& g : *k.GetPrestGroupList()) {
            if (!g) continue;
            out += ReportRow("  %6d%6s%8.0lf%8.1lf%6.0lf%8s%8.1lf%8.1lf   %-s\r\n",
                             {g->GetNo(), TendonCountText(*g), g->GetPrestArea(), g->GetEpssi() * 1000.0,
                              g->GetCover1(), FaceText(g->GetFaceConnection()), g->GetStartSect(), g->GetEndSect(),
                              g->GetName()});
        }
        out += "\r\n";
    }
    return out;
}

// The frame of the four short tables: the label line and the rule, "No data entered!" for a line
// without sections, and `rows` for each design section. Nothing but "No data entered!" without
// reference lines.
template <class Rows>
void ShortTable(CStructure* s, CDesignDocText* text, const std::string& labels, Rows rows) {
    // Callers pass GetStructure() unchecked and rely on this test. With either pointer null the
    // document's text is left untouched.
    if (!text || !s) return;
    // Cleared before the early return below, so that no earlier table can remain in the document.
    text->RemoveText();
    if (!HasRefLines(*s)) {
        text->SetText(std::string(ReportString(kNoData)));
        return;
    }
    std::string out = labels + RuleLine();
    // The first callback deals with a reference line, the second with a section on it. Both append
    // to `out`, so the text follows the order of the walk. `rows` gets the line number, whether
    // stations print as whole section numbers, and the section, and returns finished lines.
    ForEachDesignSection(
        *s,
        [&](const CRefLine& line) {
            // Looks at the line's own key-section list, so the note stands for a line holding no
            // sections at all.
            if (line.GetKeySectionList()->empty()) out += ReportString(kNoData);
        },
        [&](const CRefLine& line, CKeySection& k) { out += rows(line.GetNo(), line.GetNo() == kSectionLineNo, k); });
    text->SetText(out);
}

// The note row of a section without groups of the table's kind; its station printed as in the
// rows (125.5 on a numbered line must not read 126).
std::string NoteRow(int lineNo, bool numbered, double station, const char* note) {
    return ReportRow(numbered ? "%6d%8.0lf%4s%8s\r\n\r\n" : "%6d%8.3lf%4s%8s\r\n\r\n", {lineNo, station, "", note});
}

}  // namespace

// Writes one block per design section: a line with reference line and station, a rule, the tables
// that apply and an empty line. Unlike the short tables it has no note for missing data, so when
// the walk visits no section the document gets an empty text.
void CDesignReportBuilder::MakeReinfText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    std::string out;
    ForEachDesignSection(*s, [&](const CRefLine& line, CKeySection& k) {
        // The two formats differ in the station's decimals, none for a section number and three
        // otherwise, and in the blanks before the station label.
        out += ReportRow(line.GetNo() == kSectionLineNo ? "   %s: %d      %s: %.0lf\r\n" : "   %s: %d    %s: %.3lf\r\n",
                         {ReportString(kRefl), line.GetNo(), ReportString(kStat), k.GetStationNo()});
        out += ReportRow("%2s%s\r\n\r\n", {"", ReportString(63051)});
        // Only the circular type has face and sector data to print; every other kind goes to the
        // point and coordinate tables.
        out += k.GetType() == kCircularType ? CircularSectionTables(*s, k) : PointSectionTables(*s, k);
        out += "\r\n";
    });
    text->SetText(out);
}

// One row per design section with its three parameter numbers. These belong to the section itself
// and not to a group list, so there is no note row and no empty line between sections.
void CDesignReportBuilder::MakeSectParNoText(CDesignDocText* text) {
    const std::string labels =
        ReportRow("%6s%8s%10s%10s%10s\r\n", {ReportString(kRefl), ReportString(kStat), ReportString(kSectDesp),
                                             ReportString(kConcrMatp), ReportString(kConcrDesp)});
    ShortTable(GetStructure(), text, labels, [](int lineNo, bool numbered, CKeySection& k) {
        return ReportRow(numbered ? "%6d%8.0lf%10d%10d%10d\r\n" : "%6d%8.3lf%10d%10d%10d\r\n",
                         {lineNo, k.GetStationNo(), k.GetSectDesParNo(), k.GetMatParNo(), k.GetDesParNo()});
    });
}

// One row per group, repeating line number and station on each row so that it can be read alone.
// Sections without groups get a note row instead.
void CDesignReportBuilder::MakeReinfGroupText(CDesignDocText* text) {
    const std::string labels = ReportRow(
        "%6s%8s%8s%8s%10s%8s%8s\r\n", {ReportString(kRefl), ReportString(kStat), ReportString(kGroupShort),
                                       ReportString(kName), ReportString(kReType), ReportString(kMatp),
                                       ReportString(kDesp)});
    ShortTable(GetStructure(), text, labels, [](int lineNo, bool numbered, CKeySection& k) {
        // The note depends on the list being empty, not on the number of rows written; null
        // entries count as content here and are then skipped below.
        if (k.GetReinfGroupList()->empty()) return NoteRow(lineNo, numbered, k.GetStationNo(), ReportString(kNoReinf));
        std::string rows;
        for (const auto& g : *k.GetReinfGroupList())
            if (g)
                rows += ReportRow(numbered ? "%6d%8.0lf%8d%8s%10d%8d%8d\r\n" : "%6d%8.3lf%8d%8s%10d%8d%8d\r\n",
                                  {lineNo, k.GetStationNo(), g->GetNo(), g->GetName(), g->GetReinfTypeNo(),
                                   g->GetReinfMatParNo(), g->GetReinfDesParNo()});
        // The empty line closes the section's rows, as the one in NoteRow does, so sections stay
        // evenly spaced either way.
        return rows + "\r\n";
    });
}

// One format serves titles and units, as the prestrain column needs its per mille sign; both lines
// go to ShortTable as a single label text, above the rule.
void CDesignReportBuilder::MakePrestGroupText(CDesignDocText* text) {
    const char* format = "%6s%8s%8s%8s%8s%8s%8s\r\n";
    const std::string labels =
        ReportRow(format, {ReportString(kRefl), ReportString(kStat), ReportString(kGroupShort), ReportString(kName),
                           ReportString(kMatp), ReportString(kDesp), ReportString(kEpsiShort)}) +
        ReportRow(format, {"", "", "", "", "", "", kPerMille});
    // Prestrain is scaled from ratio to per mille as in MakeReinfText but keeps two decimals:
    // 0.00625 prints as 6.25.
    ShortTable(GetStructure(), text, labels, [](int lineNo, bool numbered, CKeySection& k) {
        if (k.GetPrestGroupList()->empty()) return NoteRow(lineNo, numbered, k.GetStationNo(), ReportString(kNoTendons));
        std::string rows;
        for (const auto& g : *k.GetPrestGroupList())
            if (g)
                rows += ReportRow(numbered ? "%6d%8.0lf%8d%8s%8d%8d%8.2lf\r\n" : "%6d%8.3lf%8d%8s%8d%8d%8.2lf\r\n",
                                  {lineNo, k.GetStationNo(), g->GetNo(), g->GetName(), g->GetPrestMatParNo(),
                                   g->GetPrestDesParNo(), g->GetEpssi() * 1000.0});
        return rows + "\r\n";
    });
}

// The columns of MakeReinfGroupText, with the type column 8 wide instead of 10 and type numbers
// that refer to the shear reinforcement types.
void CDesignReportBuilder::MakeShearReinfGroupText(CDesignDocText* text) {
    const std::string labels = ReportRow(
        "%6s%8s%8s%8s%8s%8s%8s\r\n", {ReportString(kRefl), ReportString(kStat), ReportString(kGroupShort),
                                      ReportString(kName), ReportString(kReType), ReportString(kMatp),
                                      ReportString(kDesp)});
    ShortTable(GetStructure(), text, labels, [](int lineNo, bool numbered, CKeySection& k) {
        if (k.GetShearReinfList()->empty()) return NoteRow(lineNo, numbered, k.GetStationNo(), kNoShearReinf);
        std::string rows;
        for (const auto& g : *k.GetShearReinfList())
            if (g)
                rows += ReportRow(numbered ? "%6d%8.0lf%8d%8s%8d%8d%8d\r\n" : "%6d%8.3lf%8d%8s%8d%8d%8d\r\n",
                                  {lineNo, k.GetStationNo(), g->GetNo(), g->GetName(), g->GetShearReinfTypeNo(),
                                   g->GetReinfMatParNo(), g->GetReinfDesParNo()});
        // Sections with groups follow one another directly here; the empty line comes only with a
        // note row.
        return rows;
    });
}

}  // namespace vx
