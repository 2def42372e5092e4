// Report blocks 5.4 to 5.6: the sub areas, shear areas and torsion areas of each design-program
// cross-section, one block per area: a title line (reference line, station, area number and its
// kind), the rule, the properties and the area's connections.
//
// Lengths in m, areas in m2, section moduli in m3, second moments in m4; angles are held in
// radians and printed in degrees. A part without any area says "  No data entered!" and an empty
// line.
#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/SectionWalk.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

using namespace report;

// Ids in the report's string table. kBeam is the base of a run: the sub-area type is added to it,
// so 35116 to 35121 must stay consecutive and in type order.
enum Texts {
    kYes = 35045,
    kNo = 35046,
    kXDir = 35069,
    kYDir = 35070,
    kRefl = 35108,
    kStat = 35109,
    kBeam = 35116,  // to 35121: the sub-area types 0 to 5
    kDefault = 35122,
    kArea = 35124,
    kFace = 35125,
    kCorner = 35137,
    kLeftWeb = 62461,
    kRightWeb = 62462,
    kTopFlange = 62463,
    kBottomFlange = 62464,
    kMassive = 62485,
    kBox = 62486,
    kNoData = 64051,
    kTypeTitle = 64153,
    kProperties = 64200,
    kAreaPoints = 64201,
    kConnShear = 64203,
    kSectPt = 64204,
    kReinfGroupNo = 64205,
    kShearIn = 64207,
    kConnSubAreas = 64208,
    kSubAreaNo = 64209,
};

// Type 5 gives 35116 + 5 = 35121, the end of the run. Type 6 would reach 35122, which is kDefault,
// a text of another meaning.
constexpr int kLastSubAreaType = 5;
constexpr int kMassiveSection = 0, kBoxSection = 1;
// The torsion area's Ao is always the general form, whatever the project's code.
constexpr int kGeneralAoCode = 101;
// Several stirrup groups on one face are written "4, 7".
constexpr const char* kGroupSeparator = ", ";

double Degrees(double radians) { return radians * 180.0 / 3.14159265359; }

// The block's title line and the rule with its empty line.
std::string Title(const CRefLine& line, const CKeySection& k, int areaNo, const char* label, const char* value) {
    // Stations on the line numbered kSectionLineNo print without decimals, the others with three:
    // 12 against 12.500. Both formats take the same eight arguments in the same order, so a change
    // to one must be made to the other.
    std::string out = ReportRow(line.GetNo() == kSectionLineNo ? "   %s: %d      %s: %.0lf      %s: %d      %s: %s\r\n"
                                                               : "   %s: %d    %s: %.3lf    %s: %d    %s: %s\r\n",
                                {ReportString(kRefl), line.GetNo(), ReportString(kStat), k.GetStationNo(),
                                 ReportString(kArea), areaNo, label, value});
    // The empty string padded to width 2 makes the indent. The properties heading is written here
    // too, so the block functions start directly with their values.
    out += ReportRow("%2s%s\r\n\r\n", {"", ReportString(63051)});
    out += ReportRow("%2s%s\r\n", {"", ReportString(kProperties)});
    return out;
}

// A type outside 0 to 5 gives an empty text, which leaves the title's label without a value.
const char* SubAreaTypeText(int type) {
    return type >= 0 && type <= kLastSubAreaType ? ReportString(kBeam + type) : "";
}

// Corner codes are stored as doubles; the exact comparison works because small whole numbers have
// exact double values. Code 3.0 gives "C", while 0 or 1.5 gives null, which tells the caller to
// leave the corner column out.
const char* CornerLetter(double code) {
    if (code == 1.0) return "A";
    if (code == 2.0) return "B";
    if (code == 3.0) return "C";
    if (code == 4.0) return "D";
    return nullptr;
}

// Builds the block in three steps: properties, section points with their corners, then stirrup
// groups by face. Index 1 of GetIc, GetSc and GetCoG is printed as x and index 2 as y.
std::string SubAreaBlock(const CRefLine& line, const CKeySection& k, const CSubArea& a) {
    std::string out = Title(line, k, a.GetNo(), ReportString(kTypeTitle), SubAreaTypeText(a.GetType()));
    out += ReportRow("  Ac     =%10.3lf m2      Bmin   =%10.3lf m\r\n", {a.GetAc(), a.GetBmin()});
    out += ReportRow("  Icx    =%10.6lf m4      Hmin   =%10.3lf m\r\n", {a.GetIc(1), a.GetHmin()});
    // The second argument of Shown equals the decimals of the row's format, here 1 for %10.1lf;
    // change the two together. The two escaped bytes are the degree sign in UTF-8.
    out += ReportRow("  Icy    =%10.6lf m4      ThetaB =%10.1lf \xC2\xB0\r\n", {a.GetIc(2), Shown(Degrees(a.GetThetaB()), 1)});
    out += ReportRow("  Scx    =%10.6lf m3      ThetaH =%10.1lf \xC2\xB0\r\n", {a.GetSc(1), Shown(Degrees(a.GetThetaH()), 1)});
    out += ReportRow("  Scy    =%10.6lf m3      CoGx   =%10.3lf m\r\n", {a.GetSc(2), Shown(a.GetCoG(1), 3)});
    out += ReportRow("  B      =%10.3lf m       CoGy   =%10.3lf m\r\n", {a.GetB(), Shown(a.GetCoG(2), 3)});
    out += ReportRow("  H      =%10.3lf m\r\n", {a.GetH()});
    out += "\r\n";
    out += ReportRow("%2s%s\r\n", {"", ReportString(kAreaPoints)});
    out += ReportRow("  %10s%8s\r\n", {ReportString(kSectPt), ReportString(kCorner)});
    // Without points, the closing empty line is left out as well, and the next heading follows the
    // column titles directly.
    if (!a.GetSectPointArray().empty()) {
        for (const auto& p : a.GetSectPointArray()) {
            if (const char* letter = CornerLetter(p[1]))
                out += ReportRow("  %10.0lf%8s\r\n", {p[0], letter});
            else
                out += ReportRow("  %10.0lf\r\n", {p[0]});
        }
        out += "\r\n";
    }
    out += ReportRow("%2s%s\r\n", {"", ReportString(kConnShear)});
    out += ReportRow("  %8s%8s%23s\r\n", {ReportString(kFace), ReportString(kDefault), ReportString(kReinfGroupNo)});
    // A face with a null list gets no row, whereas an empty list still gets its number and the Yes
    // or No. Face 2 as a default face with groups 4 and 7 reads "2", "Yes", "4, 7".
    for (int face = 1; face <= 4; ++face) {
        const CSubArea::NumberList* groups = a.GetShearReinfFace(face);
        if (!groups) continue;
        out += ReportRow("  %8d%8s%8s",
                         {face, ReportString(a.GetDefShearReinfFace(face) == 1 ? kYes : kNo), ""});
        // The separator goes before every group but the first, so none trails at the end of the
        // row.
        bool first = true;
        for (const auto& g : *groups) {
            if (!first) out += kGroupSeparator;
            out += ReportRow("%d", {g[0]});
            first = false;
        }
        out += "\r\n";
    }
    return out;
}

// The title carries the shear direction in place of a type: 1 is x, 2 is y, and another value
// leaves it empty. A shear area refers to a single sub area.
std::string ShearAreaBlock(const CRefLine& line, const CKeySection& k, const CShearArea& a) {
    const int dir = a.GetShearDir();
    const char* dirText = dir == 1 ? ReportString(kXDir) : dir == 2 ? ReportString(kYDir) : "";
    std::string out = Title(line, k, a.GetNo(), ReportString(kShearIn), dirText);
    out += ReportRow("  Ac   =%10.3lf m2     H     =%10.3lf m\r\n", {a.GetAc(), a.GetH()});
    out += ReportRow("  Ic   =%10.6lf m4     Theta =%10.1lf \xC2\xB0\r\n", {a.GetIc(), Shown(Degrees(a.GetTheta()), 1)});
    out += ReportRow("  Sc   =%10.6lf m3     CoGx  =%10.3lf m\r\n", {a.GetSc(), Shown(a.GetCoG(1), 3)});
    out += ReportRow("  Bw   =%10.3lf m      CoGy   =%10.3lf m\r\n", {a.GetBw(), Shown(a.GetCoG(2), 3)});
    out += "\r\n";
    out += ReportRow("  %s\r\n", {ReportString(kConnSubAreas)});
    out += ReportRow("  %15s%5d\r\n", {ReportString(kSubAreaNo), a.GetSubAreaNo()});
    return out;
}

std::string TorsionAreaBlock(const CRefLine& line, const CKeySection& k, const CTorsionArea& a) {
    const int type = a.GetAreaType();
    const char* typeText = type == kMassiveSection ? ReportString(kMassive) : type == kBoxSection ? ReportString(kBox) : "";
    std::string out = Title(line, k, a.GetNo(), ReportString(kTypeTitle), typeText);
    out += ReportRow("  Ac  =%10.3lf m2      It   =%10.6lf m4\r\n", {a.GetAc(), a.GetIt()});
    out += ReportRow("  Act =%10.3lf m2      Tmin =%10.3lf m\r\n", {a.GetAct(), a.GetTmin()});
    out += ReportRow("  Ao  =%10.3lf m2      Tc   =%10.3lf m\r\n", {a.GetAo(kGeneralAoCode), a.GetTc()});
    out += "\r\n";
    out += ReportRow("  %s\r\n", {ReportString(kConnSubAreas)});
    // A massive section names one sub area and a box section four. Another type ends after the
    // heading, with no number.
    if (type == kMassiveSection) {
        out += ReportRow("  %-15s%5d\r\n", {ReportString(kSubAreaNo), a.GetSubArea1No()});
    } else if (type == kBoxSection) {
        out += ReportRow("  %-15s%5d\r\n", {ReportString(kLeftWeb), a.GetSubArea1No()});
        out += ReportRow("  %-15s%5d\r\n", {ReportString(kRightWeb), a.GetSubArea2No()});
        // Number 3 is the bottom flange and 4 the top one, the reverse of the text ids, where the
        // top flange comes first.
        out += ReportRow("  %-15s%5d\r\n", {ReportString(kBottomFlange), a.GetSubArea3No()});
        out += ReportRow("  %-15s%5d\r\n", {ReportString(kTopFlange), a.GetSubArea4No()});
    }
    return out;
}

// The frame of the three parts: a block per area of `List` of every design section.
template <class GetList, class Block>
void AreaPart(CStructure* s, CDesignDocText* text, GetList list, Block block) {
    // Without a target text or a structure, nothing is changed, not even the old text.
    if (!text || !s) return;
    text->RemoveText();
    std::string out;
    bool any = false;
    ForEachDesignSection(*s, [&](const CRefLine& line, CKeySection& k) {
        // The list function must return a non-null pointer, since it is dereferenced unchecked.
        // Null entries inside the list are skipped and do not count as data.
        for (const auto& a : *list(k)) {
            if (!a) continue;
            out += block(line, k, *a);
            out += "\r\n";
            any = true;
        }
    });
    // Reached with no block written, whether there are no design sections or their lists hold no
    // area.
    if (!any) out = std::string(ReportString(kNoData)) + "\r\n";
    text->SetText(out);
}

}  // namespace

// The three public methods differ only in the list they pick and the block function they pass; the
// clearing, the loop and the text for an empty part are shared in AreaPart.
void CDesignReportBuilder::MakeSubAreaText(CDesignDocText* text) {
    AreaPart(GetStructure(), text, [](CKeySection& k) { return k.GetSubAreaList(); }, SubAreaBlock);
}

void CDesignReportBuilder::MakeShearAreaText(CDesignDocText* text) {
    AreaPart(GetStructure(), text, [](CKeySection& k) { return k.GetShearAreaList(); }, ShearAreaBlock);
}

void CDesignReportBuilder::MakeTorsionAreaText(CDesignDocText* text) {
    AreaPart(GetStructure(), text, [](CKeySection& k) { return k.GetTorsionAreaList(); }, TorsionAreaBlock);
}

}  // namespace vx
