// Chapter 4 of the design report: the reference lines with their named axes (4.1) and the key
// sections that stand on them (4.2), as tables under column titles and a rule.
//
// Stations and offsets in m, as held. A station on reference line 0 is a section number and prints
// without decimals; on every other line with three. A table that gets no row says so under its
// rule ("    No data entered!" and an empty line); a project without reference lines gives the
// single line "  No data entered!".
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/ReportText.h"
#include "geometry/Axis.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

enum Texts {
    kMetreUnit = 35002,
    kNoTitle = 35030,
    kNameTitle = 35058,
    kReflTitle = 35108,
    kStatTitle = 35109,
    kRule = 63051,
    kNoData = 64051,
    kTypeTitle = 64153,
    kHorizontal = 64159,
    kVertical = 64160,
    kNoProjection = 64161,
    kRefLinesTitle = 64162,
    kAxisTitle = 64164,
    kDistTitle = 64165,
    kConnectTitle = 64166,
    kXconnTitle = 64167,
    kYconnTitle = 64168,
    kToCoG = 64169,
    kToPoint = 64170,
    kRect = 64171,
    kCirc = 64172,
    kGen = 64173,
    kExt = 64174,
    kAxesTitle = 64181,
};

// The reference line whose stations are section numbers.
constexpr int kSectionLineNo = 0;
// Key-section kinds with a text of their own; any other kind is an external section.
enum SectionKind { kRectangular = 11, kCircular = 12, kGeneral = 13 };

std::string RuleLine() { return ReportRow("%2s%s\r\n", {"", ReportString(kRule)}); }

// Under a table that got no row: the text indented by two more blanks, and its empty line.
std::string NoRowsLine() { return ReportRow("  %-s\r\n", {ReportString(kNoData)}); }

const char* ProjectionText(int type) {
    switch (type) {
    case CRefLine::ST_HORIZONTAL: return ReportString(kHorizontal);
    case CRefLine::ST_VERTICAL: return ReportString(kVertical);
    default: return ReportString(kNoProjection);
    }
}

const char* SectionKindText(int type) {
    switch (type) {
    case kRectangular: return ReportString(kRect);
    case kCircular: return ReportString(kCirc);
    case kGeneral: return ReportString(kGen);
    default: return ReportString(kExt);
    }
}

// Connection kinds 1 and 2 place the section by its centre of gravity; any other by a point.
std::string ConnectionText(const CKeySection& k) {
    if (k.GetConnectType() == 1 || k.GetConnectType() == 2) return ReportString(kToCoG);
    return ReportRow("%s %d", {ReportString(kToPoint), k.GetConnectSectPointNo()});
}

}  // namespace

void CDesignReportBuilder::MakeRefLineText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const auto* lines = s->GetRefLineList();
    if (!lines || lines->GetCount() == 0) {
        text->SetText(std::string(ReportString(kNoData)));
        return;
    }
    std::string out = ReportRow("%2s%s\r\n", {"", ReportString(kRefLinesTitle)});
    out += ReportRow("%6s%4s%-20s%-s\r\n",
                     {ReportString(kNoTitle), "", ReportString(kTypeTitle), ReportString(kNameTitle)});
    out += RuleLine();
    for (const CRefLine* line : *lines)
        if (line)
            out +=
                ReportRow("%6d%4s%-20s%-s\r\n", {line->GetNo(), "", ProjectionText(line->GetType()), line->GetName()});
    out += "\r\n";
    out += ReportRow("%2s%s\r\n", {"", ReportString(kAxesTitle)});
    out += ReportRow("%6s%8s%10s%4s%-s\r\n", {ReportString(kReflTitle), ReportString(kAxisTitle),
                                              ReportString(kStatTitle), "", ReportString(kNameTitle)});
    out += RuleLine();
    bool rows = false;
    for (const CRefLine* line : *lines) {
        if (!line || line->GetNo() <= kSectionLineNo) continue;
        for (const auto& axis : *line->GetAxisList()) {
            if (!axis) continue;
            out += ReportRow("%6d%8d%10.3lf%4s%-s\r\n",
                             {line->GetNo(), axis->GetNo(), axis->GetStationNo(), "", axis->GetName()});
            rows = true;
        }
    }
    if (!rows) out += NoRowsLine();
    text->SetText(out);
}

void CDesignReportBuilder::MakeConnectedSectionText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const auto* lines = s->GetRefLineList();
    if (!lines || lines->GetCount() == 0) {
        text->SetText(std::string(ReportString(kNoData)));
        return;
    }
    std::string out = ReportRow("%6s%8s%8s%8s%8s%8s%8s%8s%4s%-s\r\n",
                                {ReportString(kReflTitle), ReportString(kStatTitle), ReportString(kTypeTitle),
                                 ReportString(kConnectTitle), ReportString(kXconnTitle), ReportString(kYconnTitle),
                                 ReportString(kAxisTitle), ReportString(kDistTitle), "", ReportString(kNameTitle)});
    const char* m = ReportString(kMetreUnit);
    out += ReportRow("%6s%8s%8s%8s%8s%8s%8s%8s\r\n", {"", "", "", "", m, "", m, m});
    out += RuleLine();
    bool rows = false;
    for (const CRefLine* line : *lines) {
        if (!line) continue;
        for (const auto& k : *line->GetKeySectionList()) {
            if (!k) continue;
            std::string axisText, distText;
            if (k->GetAxisNo() != 0) {
                axisText = ReportRow("%d", {k->GetAxisNo()});
                distText = ReportRow("%.3lf", {k->GetRelAxisDist()});
            }
            out += ReportRow(line->GetNo() == kSectionLineNo ? "%6d%8.0lf%8s%8s%8.3lf%8.3lf%8s%8s%4s%-s\r\n"
                                                             : "%6d%8.3lf%8s%8s%8.3lf%8.3lf%8s%8s%4s%-s\r\n",
                             {line->GetNo(), k->GetStationNo(), SectionKindText(k->GetType()), ConnectionText(*k),
                              k->GetDeltaX(), k->GetDeltaY(), axisText, distText, "", k->GetName()});
            rows = true;
        }
    }
    if (!rows) out += NoRowsLine();
    text->SetText(out);
}

}  // namespace vx
