// Chapter 3 of the design report: the project's design parameter sets, one block per set in the
// frame of ParameterSetText.h, its rows laid out by the project's concrete design code. Many rows
// name the clause or table of the design code their value belongs to.
//
// Units: effective lengths in m, crack widths and covers in mm, strain limits held as ratios and
// printed in per mille (times 1000); every other value is a factor, a class or a code, printed as
// held. A code without a layout gives each set its heading alone; a section set is a concrete set
// (kind 1), laid out by the code, or a steel set (kind 2), laid out alike under every code.
#include <span>

#include "design/DesPar.h"
#include "design/DesignCode.h"
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/ParameterSetText.h"
#include "model/Structure.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

using report::kIndent;

constexpr int kLengthText = 35004, kStrainText = 35064;
// The unit of crack widths and covers is the program's own text, not a table string.
constexpr const char* kMillimetre = "mm";
constexpr double kToPerMille = 1000.0;

enum SectionSetKind { kConcreteSection = 1, kSteelSection = 2 };
enum LimitState { kULS = 1, kPLS = 2, kSLS = 3 };

// What a selector outside its listed values shows (the parameter input never makes one).
constexpr const char* kUnknown = "Unknown";

struct Choice {
    int value;
    const char* text;
};
const char* ChoiceText(std::span<const Choice> table, int value) {
    for (const Choice& c : table)
        if (c.value == value) return c.text;
    return kUnknown;
}

constexpr Choice kProductionMethods[] = {{0, "Calc."}, {1, "Rolled"}, {2, "Welded"}};
constexpr Choice kBucklingCurves[] = {{0, "Calc."}, {1, "Curve A"}, {2, "Curve B"}, {3, "Curve C"}};
constexpr Choice kLateralCurves[] = {{0, "Calc."}, {1, "V15"}, {2, "V20"}};
// NS-EN 1992-1-1: the construction tolerances and the initial curvature, each the tail of a
// sentence (the sentence's head below).
constexpr const char* kToleranceHead = "Include construction tolerances (cl.7.3.4): ";
constexpr Choice kTolerances[] = {{0, "No"},
                                  {1, "In both x- and y-direction"},
                                  {2, "In critical direction only"},
                                  {3, "In x-direction only (M2y)"},
                                  {4, "In y-direction only (M2x)"}};
constexpr const char* kCurvatureHead = "Initial curvature 1/ro (cl.5.8.8.3): ";
constexpr Choice kCurvatures[] = {{0, "Default value "}, {1, "Use actual curvature"}};

// ---- 3.1 section design parameters

// The tolerance text of the other codes: 0 includes tolerances only for a slender section.
const char* SlenderToleranceText(int inclTol) { return inclTol == 0 ? "If slender" : "  Always"; }

// The references of a concrete set under BBK94 and under NS 3473 / BS 5400; the rows are alike.
struct SectionRefs {
    const char* beta;
    const char* lambdaMin;
    const char* phi;
    const char* lambdaMax;
    const char* ka;
};
constexpr SectionRefs kBBK94Refs = {"(4.5.5)", "", "", "", ""};
constexpr SectionRefs kNSRefs = {"(A.15.6.2)", "(12.2.5)", "(A.12.2)", "(12.2.4)", "(A.12.2.4)"};

void ConcreteSectionRows(int code, const CSectDesPar& d, std::string& out) {
    const char* m = ReportString(kLengthText);
    const bool bbk = code == kBBK94;
    if (bbk || code == kNS3473_5 || code == kNS3473_4 || code == kBS5400) {
        const SectionRefs& r = bbk ? kBBK94Refs : kNSRefs;
        out += ReportRow("%15s%-8s=%8.3lf  %-4s%-12s   %-8s=%8.1lf %-4s%-12s\r\n",
                         {kIndent, "Lex", d.GetLeX(), m, "", "Beta", d.GetBeta(), "", r.beta});
        out += ReportRow("%15s%-8s=%8.3lf  %-4s%-12s   %-8s  %-10s %-18s\r\n",
                         {kIndent, "Ley", d.GetLeY(), m, "", "Incl.tol.", SlenderToleranceText(d.GetInclTol()), ""});
        out += ReportRow("%15s%-8s=%8.1lf  %-4s%-12s   %-8s=%8.1lf %-4s%-12s\r\n",
                         {kIndent, "Lnmin", d.GetLambdaNmin(), "", r.lambdaMin, "Phi", d.GetCreepFactor(), "", r.phi});
        out += ReportRow("%15s%-8s=%8.1lf  %-4s%-12s   %-8s=%8.3lf %-4s%-12s\r\n",
                         {kIndent, "Lnmax", d.GetLambdaNmax(), "", r.lambdaMax, "Ka", d.GetKa(), "", r.ka});
        if (bbk)
            out += ReportRow("%15s%-8s=%8.2lf  %-4s%-12s   %-8s=%8d %-4s%-12s\r\n",
                             {kIndent, "Kit", d.GetKit(), "", "", "S.class", d.GetSafClass(), "", "(1.1.1.4)"});
        else
            out += ReportRow("%15s%-8s=%8.2lf  %-4s%-12s\r\n", {kIndent, "Kit", d.GetKit(), "", "(A.12.4.1)"});
    } else if (code == kNSEN1992) {
        out += ReportRow("%15s%-8s=%11s\r\n", {kIndent, "Type", "Concrete"});
        out +=
            ReportRow("%15s%-s\r\n", {kIndent, std::string(kToleranceHead) + ChoiceText(kTolerances, d.GetInclTol())});
        out += ReportRow("%15s%-8s=%8.3lf  %-4s%-12s   %-8s=%8.2lf %-4s%-12s\r\n",
                         {kIndent, "Lox", d.GetLeX(), m, "", "rmx", d.GetRmx(), "", "(cl.5.8.3.1)"});
        out += ReportRow("%15s%-8s=%8.3lf  %-4s%-12s   %-8s=%8.2lf %-4s%-12s\r\n",
                         {kIndent, "Loy", d.GetLeY(), m, "", "rmy", d.GetRmy(), "", "(cl.5.8.3.1)"});
        out += ReportRow("%15s%-s\r\n",
                         {kIndent, std::string(kCurvatureHead) + ChoiceText(kCurvatures, d.GetAddMomCode())});
        // The effective creep ratio (phi ef) and the set's Beta, which this code calls kt.
        out += ReportRow("%15s%-8s=%8.2lf  %-4s%-12s\r\n", {kIndent,
                                                            "\xC3\x98"
                                                            "ef",
                                                            d.GetCreepFactor(), "", "(cl.5.8.4)"});
        out += ReportRow("%15s%-8s=%8.1lf  %-4s%-12s\r\n", {kIndent, "kt", d.GetBeta(), "", "(cl.7.3.4)"});
        out += ReportRow("%15s%-8s=%8.2lf  %-4s%-12s\r\n", {kIndent, "Kit", d.GetKit(), "", "(A.12.4.1)"});
    }
}

void SteelSectionRows(const CSectDesPar& d, std::string& out) {
    const char* m = ReportString(kLengthText);
    out += ReportRow("%15s%-8s=%9s\r\n", {kIndent, "Type", "Steel"});
    out += ReportRow("%15s%-8s=%8.3lf  %-4s%-12s   %-8s=%8.2lf %-4s%-12s\r\n",
                     {kIndent, "Lox", d.GetLeX(), m, "", "Lvx", d.GetLvX(), m, ""});
    out += ReportRow("%15s%-8s=%8.3lf  %-4s%-12s   %-8s=%8.2lf %-4s%-12s\r\n",
                     {kIndent, "Loy", d.GetLeY(), m, "", "Lvy", d.GetLvY(), m, ""});
    out += ReportRow("%15s%-21s=%8d\r\n", {kIndent, "Section class:", d.GetSecClass()});
    out += ReportRow("%15s%-21s=%8s\r\n",
                     {kIndent, "Production method:", ChoiceText(kProductionMethods, d.GetProdType())});
    out += ReportRow("%15s%-21s=%8s\r\n",
                     {kIndent, "Buckl. curve x-dir:", ChoiceText(kBucklingCurves, d.GetBucklCurveX())});
    out += ReportRow("%15s%-21s=%8s\r\n",
                     {kIndent, "Buckl. curve y-dir:", ChoiceText(kBucklingCurves, d.GetBucklCurveY())});
    // One label for both directions: x first, then y.
    out += ReportRow("%15s%-21s=%8.1lf%7s\r\n", {kIndent, "Lateral buckl. mom", d.GetLatMomX(), "* Mvio"});
    out += ReportRow("%15s%-21s=%8.1lf%7s\r\n", {kIndent, "Lateral buckl. mom", d.GetLatMomY(), "* Mvio"});
    out += ReportRow("%15s%-21s=%8s\r\n",
                     {kIndent, "Lateral buckl. curve", ChoiceText(kLateralCurves, d.GetLatBucklCurve())});
}

// ---- 3.2 to 3.4: the limit-state rows

// The labels of limit state 2: the accidental state under NS-EN 1992-1-1, PLS elsewhere.
struct LimitLabels {
    const char* gamma;
    const char* eps;
};
LimitLabels LimitStateLabels(int code, int limitState) {
    switch (limitState) {
    case kULS: return {"gamULS", "epsULS"};
    case kPLS: return code == kNSEN1992 ? LimitLabels{"gamULSac", "epsULSac"} : LimitLabels{"gamPLS", "epsPLS"};
    default: return {"gamSLS", "epsSLS"};
    }
}

// The factor and strain limit of one limit state. Rows 2 and 3 of block 3.2 right-align their empty
// middle field, row 1 and blocks 3.3 and 3.4 left-align it: both give sixteen blanks.
template <class Set>
void LimitStateRow(int code, const Set& set, int limitState, const char* format, std::string& out) {
    const LimitLabels l = LimitStateLabels(code, limitState);
    out += ReportRow(format, {kIndent, l.gamma, set.GetGamma(limitState, 0), "", l.eps,
                              set.GetEpslim(limitState) * kToPerMille, ReportString(kStrainText)});
}
constexpr const char* kLimitRowLeft = "%15s%-8s=%8.2lf   %-16s  %-8s=%8.2lf  %-s\r\n";
constexpr const char* kLimitRowRight = "%15s%-8s=%8.2lf   %16s  %-8s=%8.2lf  %-s\r\n";

// Every code has the three rows, 106 and unknown codes too.
void ConcreteDesignRows(int code, const CConcrDesPar& d, std::string& out) {
    LimitStateRow(code, d, kULS, kLimitRowLeft, out);
    LimitStateRow(code, d, kPLS, kLimitRowRight, out);
    LimitStateRow(code, d, kSLS, kLimitRowRight, out);
}

// Blocks 3.3 and 3.4 write the same rows, each from its own set.
void SteelLawDesignRows(int code, const CSteelLawDesPar& d, std::string& out) {
    constexpr const char* kPairRow = "%15s%-8s=%8.2lf  %-4s%  -15s%-8s=%8.2lf %-4s%-12s\r\n";
    constexpr const char* kCoverRow = "%15s%-8s=%8.2lf  %-4s%  -15s%-8s=%8.0lf %-4s%-12s\r\n";
    switch (code) {
    case kBBK94:
        out +=
            ReportRow(kPairRow, {kIndent, "Psi", d.GetKt(), "", "(Table 4.5.4)", "Kappa1", d.GetK1(), "", "(4.5.5)"});
        out += ReportRow(kCoverRow, {kIndent, "Wd", d.GetWkMax(), kMillimetre, "(Table 4.5.4)", "Cmin", d.GetCover(),
                                     kMillimetre, "(Table 3.9.5b)"});
        break;
    case kNS3473_5:
    case kNS3473_4:
    case kBS5400:
        out += ReportRow(kPairRow,
                         {kIndent, "kt", d.GetKt(), "", "(Table 10)", "ftk/Tbk", d.GetBondCoeff(), "", "(A.15.6.2)"});
        out += ReportRow(kCoverRow, {kIndent, "Wd", d.GetWkMax(), kMillimetre, "(Table 9)", "c1", d.GetCover(),
                                     kMillimetre, "(Table 12)"});
        out += ReportRow("%15s%-8s %8s  %-4s%-12s\r\n",
                         {kIndent, "Scale Wk", d.GetScaleWk() != 0 ? "YES" : "NO", "", "(15.2.4)"});
        break;
    case kNSEN1992:
        out +=
            ReportRow(kPairRow, {kIndent, "k1", d.GetBondCoeff(), "", "(7.3.4(3))", "kc", d.GetKt(), "", "(NA.7.3.1)"});
        out += ReportRow("%15s%-8s=%8.2lf  %-4s%  -15s\r\n",
                         {kIndent, "Wmax", d.GetWkMax(), kMillimetre, "(Table NA.7.1N)"});
        break;
    default: return;  // 106 and unknown codes: the heading alone
    }
    for (int ls : {kULS, kPLS, kSLS}) LimitStateRow(code, d, ls, kLimitRowLeft, out);
}

}  // namespace

void CDesignReportBuilder::MakeSectDesParText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const int code = s->GetConcrCode();
    text->SetText(report::ParameterSetText(s->GetSectDesParList(), report::kSetNoLabel,
                                           [code](const CSectDesPar& d, std::string& out) {
                                               if (d.GetType() == kConcreteSection)
                                                   ConcreteSectionRows(code, d, out);
                                               else if (d.GetType() == kSteelSection)
                                                   SteelSectionRows(d, out);
                                           }));
}

void CDesignReportBuilder::MakeConcrDesParText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const int code = s->GetConcrCode();
    text->SetText(report::ParameterSetText(
        s->GetConcrDesParList(), report::kSetNoLabel,
        [code](const CConcrDesPar& d, std::string& out) { ConcreteDesignRows(code, d, out); }));
}

void CDesignReportBuilder::MakeReinfDesParText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const int code = s->GetConcrCode();
    text->SetText(report::ParameterSetText(
        s->GetReinfDesParList(), report::kSetNoLabel,
        [code](const CReinfDesPar& d, std::string& out) { SteelLawDesignRows(code, d, out); }));
}

void CDesignReportBuilder::MakePrestDesParText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const int code = s->GetConcrCode();
    text->SetText(report::ParameterSetText(
        s->GetPrestDesParList(), report::kSetNoLabel,
        [code](const CPrestDesPar& d, std::string& out) { SteelLawDesignRows(code, d, out); }));
}

}  // namespace vx
