// Report blocks 5.1 and 5.2: the properties of each design-program cross-section and the points of
// its outline, one table each under column titles, units and a rule.
//
// Lengths in m, areas in m2, second moments in m4, as the key section holds them; It is the torsion
// constant the key section reports (already scaled by its section design set). A project without
// reference lines gives the single line "  No data entered!".
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/SectionWalk.h"
#include "geometry/SectPoint.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

using namespace report;

enum Texts {
    kMetre = 35002,
    kRefl = 35108,
    kStat = 35109,
    kSquareMetre = 35128,
    kMetre4 = 35131,
    kX = 35134,
    kY = 35135,
    kR = 35136,
    kNoData = 64051,
    kCoGX = 64175,
    kCoGY = 64176,
    kA = 64177,
    kIx = 64178,
    kIy = 64179,
    kIt = 64180,
    kPointNo = 64183,
};

constexpr const char* kMatNoTitle = "MatNo";
// GetIc's axes: 1 about x, 2 about y.
constexpr int kAxisX = 1, kAxisY = 2;

}  // namespace

void CDesignReportBuilder::MakeSectPropText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    if (!HasRefLines(*s)) {
        text->SetText(std::string(ReportString(kNoData)));
        return;
    }
    const char* format = "%6s%8s%6s%10s%8s%12s%12s%12s%12s\r\n";
    std::string out = ReportRow(format, {ReportString(kRefl), ReportString(kStat), kMatNoTitle, ReportString(kCoGX),
                                         ReportString(kCoGY), ReportString(kA), ReportString(kIx), ReportString(kIy),
                                         ReportString(kIt)});
    const char* m = ReportString(kMetre);
    const char* m4 = ReportString(kMetre4);
    out += ReportRow(format, {"", "", "", m, m, ReportString(kSquareMetre), m4, m4, m4});
    out += RuleLine();
    ForEachDesignSection(*s, [&](const CRefLine& line, const CKeySection& k) {
        out += ReportRow(line.GetNo() == kSectionLineNo ? "%6d%8.0lf%6d%10.3lf%8.3lf%12.3lf%12.6lf%12.6lf%12.6lf\r\n"
                                                        : "%6d%8.3lf%6d%10.3lf%8.3lf%12.3lf%12.6lf%12.6lf%12.6lf\r\n",
                         {line.GetNo(), k.GetStationNo(), k.GetMatParNo(), Shown(k.GetCoGX(), 3), Shown(k.GetCoGY(), 3), k.GetAc(),
                          k.GetIc(kAxisX), k.GetIc(kAxisY), k.GetMomInertM()});
    });
    text->SetText(out);
}

void CDesignReportBuilder::MakeSectGeomText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    if (!HasRefLines(*s)) {
        text->SetText(std::string(ReportString(kNoData)));
        return;
    }
    const char* format = "%6s%8s%8s%10s%8s%8s\r\n";
    std::string out = ReportRow(format, {ReportString(kRefl), ReportString(kStat), ReportString(kPointNo),
                                         ReportString(kX), ReportString(kY), ReportString(kR)});
    const char* m = ReportString(kMetre);
    out += ReportRow(format, {"", "", "", m, m, m});
    out += RuleLine();
    ForEachDesignSection(
        *s,
        [&](const CRefLine& line) {
            if (line.GetKeySectionList()->empty()) out += ReportString(kNoData);
        },
        [&](const CRefLine& line, const CKeySection& k) {
            const bool numbered = line.GetNo() == kSectionLineNo;
            bool any = false;
            for (const auto& p : *k.GetSectPointList()) {
                if (!p) continue;
                if (p->IsRadius())
                    out += ReportRow(numbered ? "%6d%8.0lf%8s%10s%8s%8.3lf\r\n" : "%6d%8.3lf%8s%10s%8s%8.3lf\r\n",
                                     {line.GetNo(), k.GetStationNo(), "", "", "", p->GetR()});
                else
                    out += ReportRow(numbered ? "%6d%8.0lf%8.0lf%10.3lf%8.3lf\r\n" : "%6d%8.3lf%8.0lf%10.3lf%8.3lf\r\n",
                                     {line.GetNo(), k.GetStationNo(), p->GetNo(), Shown(p->GetX(), 3), Shown(p->GetY(), 3)});
                any = true;
            }
            if (any) out += "\r\n";
        });
    text->SetText(out);
}

}  // namespace vx
