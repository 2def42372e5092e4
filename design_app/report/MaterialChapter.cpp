// Chapter 2 of the design report: the project's material sets, one block per set in the frame of
// ParameterSetText.h, its rows laid out by the project's concrete design code.
//
// Units: the sets hold stresses and moduli in kN/m2 and strains as ratios; the rows print MPa
// (divided by 1000) and per mille (times 1000). Densities (kg/m3) and factors print as held.
// A code without a layout (106, or any number outside 101-106) gives each set its heading alone.
#include <span>

#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/ParameterSetText.h"
#include "model/Structure.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

using report::kIndent;

// Ids that ReportString turns into the texts of the unit columns. Each belongs to a scale:
// kMpaText goes with values divided by kToMpa, kStrainText with values multiplied by kToPerMille,
// so a row that changes one must change the other.
constexpr int kMpaText = 35059, kDensityText = 35061, kStrainText = 35064;
// The first is a divisor and the second a factor: a stored 35000 kN/m2 prints as 35 MPa, a stored
// strain of 0.0035 as 3.50 per mille.
constexpr double kToMpa = 1000.0, kToPerMille = 1000.0;

// Below these densities (kg/m3) a concrete is light-weight aggregate concrete; a density exactly at
// the threshold is normal concrete.
constexpr double kLwaBelowBBK94 = 2400.0, kLwaBelowBS5400 = 2300.0, kLwaBelowNS3473 = 2200.0;

// The tensile fractiles of NS-EN 1992-1-1 from the mean tensile strength.
constexpr double kFctk005 = 0.7, kFctk095 = 1.3;

// What a selector outside its listed values shows (the parameter input never makes one).
constexpr const char* kUnknown = "Unknown";

// One stored selector value and the text shown for it. The values are compared, not used as an
// index, so a table may have gaps and may start at any number.
struct Choice {
    int value;
    const char* text;
};
// Searches from the front, so the first of two equal values would win. The texts are string
// literals, so the returned pointer stays valid.
const char* ChoiceText(std::span<const Choice> table, int value) {
    for (const Choice& c : table)
        if (c.value == value) return c.text;
    // Reached for values in a table's gaps too: tendon class 2 or 3 ends here, because
    // kTendonClasses lists 1 and 4 alone.
    return kUnknown;
}

// This table starts at 0, the four below at 1. A selector left at 0 therefore reads as "S" here
// but as "Unknown" in the others.
constexpr Choice kCementClasses[] = {{0, "S"}, {1, "N"}, {2, "R"}};
// These texts are longer than the 8 columns of their row's "%8s". That width is a minimum, so they
// print in full, and since the unit after them is empty no column is pushed out of place.
constexpr Choice kDuctilityClasses[] = {
    {1, "Ductility class A"}, {2, "Ductility class B"}, {3, "Ductility class C"}, {4, "User defined"}};
constexpr Choice kReinfCurves[] = {{1, "Utilize ultimate tensile strength capacity (ft)"},
                                   {2, "Limit capacity to characteristic yield stress (fyk)"}};
constexpr Choice kTendonClasses[] = {{1, "Default"}, {4, "User defined"}};
constexpr Choice kTendonCurves[] = {{1, "Utilize ultimate tensile strength capacity (ft)"},
                                    {2, "Limit capacity to characteristic yield stress (fp01k)"}};

// ---- 2.1 concrete

// NS-EN 1992-1-1 labels: normal concrete, then light-weight aggregate concrete (GetLwa 1).
struct En1992Labels {
    // Both label tables fill these fields by position and all fields have the same type, so a
    // swapped pair would compile and put a wrong label beside a value. Change the order here and
    // in both tables together.
    const char* type;
    // Stands beside GetFcck, not GetFck; see the rows of kNSEN1992.
    const char* fck;
    const char* ecm;
    const char* fckCube;
    const char* epsc2;
    const char* fcm;
    const char* epscu2;
    const char* fctm;
    const char* fctk005;
    const char* fctk095;
};
// The type is padded with blanks to 16 characters so that it lines up with the light-weight text:
// 16 in "%20s" and 27 in "%31s" both leave 4 blanks after the "=". Trimming the blanks would move
// the word to the right.
constexpr En1992Labels kNormalLabels = {"Normal          ", "fck",  "Ecm",       "fck,cube", "Epsc2", "fcm",
                                        "Epscu2",           "fctm", "fctk,0.05", "fctk,0.95"};
constexpr En1992Labels kLwaLabels = {"Light weight aggregate (LB)",
                                     "flck",
                                     "Elcm",
                                     "flck,cube",
                                     "Epslc2",
                                     "flcm",
                                     "Epslcu2",
                                     "flctm",
                                     "flctk,0.05",
                                     "flctk,0.95"};

// Appends the rows of one set to `out` and leaves what is already there. In each format the
// conversions must match the listed values in number, order and kind, beginning with kIndent for
// "%15s".
void ConcreteRows(int code, const CConcrMatPar& c, std::string& out) {
    // The three pointers are held side by side while the rows are made, which relies on
    // ReportString not overwriting an earlier text on a later call.
    const char* mpa = ReportString(kMpaText);
    const char* kgm3 = ReportString(kDensityText);
    const char* perMille = ReportString(kStrainText);
    switch (code) {
    case kBBK94: {
        // The class is made as text first because its column is a "%8s": a stored fck of 35000
        // gives "K35".
        const std::string klass = ReportRow("K%.0lf", {c.GetFck() / kToMpa});
        // Both formats take the same seven values. "%-8s(LWA)   " fills 8 + 5 + 3 = 16 columns,
        // just as "%-16s" does, so the right-hand pair stays aligned with the rows below.
        out += ReportRow(c.GetRho() >= kLwaBelowBBK94 ? "%15s%-8s=%8s  %-16s%-8s=%8.0lf  %-10s\r\n"
                                                      : "%15s%-8s=%8s  %-8s(LWA)   %-8s=%8.0lf  %-10s\r\n",
                         {kIndent, "Class", klass, "", "Rho", c.GetRho(), kgm3});
        out += ReportRow("%15s%-8s=%8.2lf  %-16s%-8s=%8.0lf  %-12s\r\n",
                         {kIndent, "fcck", c.GetFcck() / kToMpa, mpa, "Eck", c.GetEck() / kToMpa, mpa});
        // GetFtn is labelled by code: "fctk" here, "ftn" under NS 3473 and "fctm" or "flctm" under
        // NS-EN 1992-1-1.
        out += ReportRow("%15s%-8s=%8.2lf  %-16s%-8s=%8.0lf  %-12s\r\n",
                         {kIndent, "fctk", c.GetFtn() / kToMpa, mpa, "Eframe", c.GetYoungsModulus() / kToMpa, mpa});
        // The ratio has no unit; the empty text is still needed to feed the last "%-14s".
        out += ReportRow("%15s%-8s=%8.2lf  %-16s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, "ecu", c.GetEpscu() * kToPerMille, perMille, "Vframe", c.GetPoissonRatio(), ""});
        break;
    }
    case kBS5400:
        out += ReportRow(c.GetRho() >= kLwaBelowBS5400 ? "%15s%-8s=%8.0lf  %-16s%-8s=%8.2lf  %-10s\r\n"
                                                       : "%15s%-8s=%8.0lf  %-8s(LWA)   %-8s=%8.2lf  %-10s\r\n",
                         {kIndent, "Rho", c.GetRho(), kgm3, "epsco", c.GetEpsco() * kToPerMille, perMille});
        out += ReportRow("%15s%-8s=%8.1lf  %-16s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, "fck", c.GetFck() / kToMpa, mpa, "epscu", c.GetEpscu() * kToPerMille, perMille});
        out += ReportRow("%15s%-8s=%8.1lf  %-16s%-8s=%8.0lf  %-14s\r\n",
                         {kIndent, "fcn", c.GetFcn() / kToMpa, mpa, "Eframe", c.GetYoungsModulus() / kToMpa, mpa});
        // The left pair is blank: the value stands in the right column.
        out += ReportRow("%15s%-8s %8s  %-16s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, "", "", "", "Vframe", c.GetPoissonRatio(), ""});
        break;
    // Both editions of NS 3473 share one layout, so a change here shows under 101 and 102 alike.
    case kNS3473_5:
    case kNS3473_4:
        // The light-weight modulus has one decimal, the normal one none.
        out += ReportRow(c.GetRho() >= kLwaBelowNS3473 ? "%15s%-8s=%8.0lf  %-16s%-8s=%8.0lf  %-10s\r\n"
                                                       : "%15s%-8s=%8.0lf  %-8s(LWA)   %-8s=%8.1lf  %-10s\r\n",
                         {kIndent, "Rho", c.GetRho(), kgm3, "Ecn", c.GetEcn() / kToMpa, mpa});
        out += ReportRow("%15s%-8s=%8.1lf  %-16s%-8s=%8.0lf  %-12s\r\n",
                         {kIndent, "fck", c.GetFck() / kToMpa, mpa, "Eck", c.GetEck() / kToMpa, mpa});
        out += ReportRow("%15s%-8s=%8.1lf  %-16s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, "fcck", c.GetFcck() / kToMpa, mpa, "epsco", c.GetEpsco() * kToPerMille, perMille});
        out += ReportRow("%15s%-8s=%8.1lf  %-16s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, "fcn", c.GetFcn() / kToMpa, mpa, "epscu", c.GetEpscu() * kToPerMille, perMille});
        out += ReportRow("%15s%-8s=%8.2lf  %-16s%-8s=%8.0lf  %-14s\r\n",
                         {kIndent, "ftn", c.GetFtn() / kToMpa, mpa, "Eframe", c.GetYoungsModulus() / kToMpa, mpa});
        out += ReportRow("%15s%-8s=%8.3lf  %-16s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, "m", c.GetM(), "", "Vframe", c.GetPoissonRatio(), ""});
        break;
    case kNSEN1992: {
        // Here the set's own flag decides, not the density as in the other codes: a set of 1800
        // kg/m3 whose flag is 0 prints as normal concrete.
        const bool lwa = c.GetLwa() == 1;
        const En1992Labels& l = lwa ? kLwaLabels : kNormalLabels;
        out += ReportRow(lwa ? "%15s%-11s=%31s\r\n" : "%15s%-11s=%20s\r\n", {kIndent, "Type", l.type});
        out +=
            ReportRow("%15s%-11s=%8.0lf  %-14s%-8s=%8s  %-14s\r\n",
                      {kIndent, "Rho", c.GetRho(), kgm3, "Cement", ChoiceText(kCementClasses, c.GetCementClass()), ""});
        // The getters cross the labels under this code: "fck" shows GetFcck, while "fck,cube" in
        // the next row shows GetFck. Matching them by name would swap the two strengths.
        out += ReportRow("%15s%-11s=%8.2lf  %-14s%-8s=%8.0lf  %-12s\r\n",
                         {kIndent, l.fck, c.GetFcck() / kToMpa, mpa, l.ecm, c.GetEck() / kToMpa, mpa});
        out += ReportRow("%15s%-11s=%8.2lf  %-14s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, l.fckCube, c.GetFck() / kToMpa, mpa, l.epsc2, c.GetEpsco() * kToPerMille, perMille});
        // The value printed as "fcn" under NS 3473 and BS 5400 appears here as "fcm" or "flcm".
        out += ReportRow("%15s%-11s=%8.2lf  %-14s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, l.fcm, c.GetFcn() / kToMpa, mpa, l.epscu2, c.GetEpscu() * kToPerMille, perMille});
        // "n" is the same stored number that NS 3473 prints as "m", there with three decimals and
        // here with one.
        out += ReportRow("%15s%-11s=%8.2lf  %-14s%-8s=%8.1lf  %-14s\r\n",
                         {kIndent, l.fctm, c.GetFtn() / kToMpa, mpa, "n", c.GetM(), ""});
        // The fractiles are taken of the stored strength before it is turned into MPa.
        out += ReportRow(
            "%15s%-11s=%8.2lf  %-14s%-8s=%8.0lf  %-14s\r\n",
            {kIndent, l.fctk005, c.GetFtn() * kFctk005 / kToMpa, mpa, "Eframe", c.GetYoungsModulus() / kToMpa, mpa});
        // With a stored tensile strength of 3000 kN/m2 the mean prints as 3.00, the lower fractile
        // as 2.10 and this upper one as 3.90.
        out += ReportRow("%15s%-11s=%8.2lf  %-14s%-8s=%8.2lf  %-14s\r\n",
                         {kIndent, l.fctk095, c.GetFtn() * kFctk095 / kToMpa, mpa, "Vframe", c.GetPoissonRatio(), ""});
        // The empty line after k2 sets concrete sets of this code two empty lines apart.
        out += ReportRow("%15s%-11s=%8.2lf\r\n\r\n", {kIndent, "k2", c.GetK2()});
        break;
    }
    // Nothing is appended, so `out` stays as the caller passed it.
    default: break;
    }
}

// ---- 2.2 and 2.3: reinforcement and tendon steel, one layout with two sets of labels

// What a row of a bar-steel set shows.
enum class SteelValue { Strength, Modulus, Tensile, Strain, Class, Curve };

// One printed line: its format, its label and the value to fetch. The third conversion must suit
// `value`: a number for the first four kinds, "%8s" for Class and Curve, since SteelRows passes a
// text for those two.
struct SteelRow {
    const char* format;
    const char* label;
    SteelValue value;
};

// Codes 101 to 104 write no "=" between label and value; 105 does, and adds the tensile strength,
// the class and the curve. Keep in row order.
constexpr SteelRow kReinfRows103[] = {{"%15s%-8s%8.1lf  %-s\r\n", "fyk", SteelValue::Strength},
                                      {"%15s%-8s%8.1lf  %-s\r\n", "Esk", SteelValue::Modulus},
                                      {"%15s%-8s%8.2lf  %-s\r\n", "epssu", SteelValue::Strain}};
// Serves BS 5400 as well as both editions of NS 3473.
constexpr SteelRow kReinfRowsNS[] = {{"%15s%-8s%8.1lf  %-s\r\n", "fsk", SteelValue::Strength},
                                     {"%15s%-8s%8.0lf  %-s\r\n", "Esk", SteelValue::Modulus},
                                     {"%15s%-8s%8.2lf  %-s\r\n", "epssu", SteelValue::Strain}};
constexpr SteelRow kReinfRows105[] = {{"%15s%-8s=%8.1lf  %-s\r\n", "fyk", SteelValue::Strength},
                                      {"%15s%-8s=%8.0lf  %-s\r\n", "Es", SteelValue::Modulus},
                                      {"%15s%-8s=%8.0lf  %-s\r\n", "ft", SteelValue::Tensile},
                                      {"%15s%-8s=%8.2lf  %-s\r\n", "epssu", SteelValue::Strain},
                                      {"%15s%-8s=  %8s  %-s\r\n", "Class", SteelValue::Class},
                                      {"%15s%-8s=  %8s  %-s\r\n", "Curve", SteelValue::Curve}};
// The tendon modulus has no decimal under 103, unlike the reinforcement's.
constexpr SteelRow kPrestRows103[] = {{"%15s%-8s%8.1lf  %-s\r\n", "fskp", SteelValue::Strength},
                                      {"%15s%-8s%8.0lf  %-s\r\n", "Eskp", SteelValue::Modulus},
                                      {"%15s%-8s%8.2lf  %-s\r\n", "epssup", SteelValue::Strain}};
// Differs from kReinfRowsNS in the first label alone.
constexpr SteelRow kPrestRowsNS[] = {{"%15s%-8s%8.1lf  %-s\r\n", "fyk", SteelValue::Strength},
                                     {"%15s%-8s%8.0lf  %-s\r\n", "Esk", SteelValue::Modulus},
                                     {"%15s%-8s%8.2lf  %-s\r\n", "epssu", SteelValue::Strain}};
// "fp01k" is filled from GetFsk, the same getter that gives "fyk" for reinforcement.
constexpr SteelRow kPrestRows105[] = {{"%15s%-8s=%8.1lf  %-s\r\n", "fp01k", SteelValue::Strength},
                                      {"%15s%-8s=%8.0lf  %-s\r\n", "Ep", SteelValue::Modulus},
                                      {"%15s%-8s=%8.0lf  %-s\r\n", "ft", SteelValue::Tensile},
                                      {"%15s%-8s=%8.2lf  %-s\r\n", "epsud", SteelValue::Strain},
                                      {"%15s%-8s=  %8s  %-s\r\n", "Class", SteelValue::Class},
                                      {"%15s%-8s=  %8s  %-s\r\n", "Curve", SteelValue::Curve}};

// The rows of one kind of bar steel under a code: empty for a code without a layout.
struct SteelLayout {
    // The spans only refer to the tables above and copy nothing, so whatever they point to must
    // live as long as the layout; the constant tables at namespace scope do.
    std::span<const SteelRow> rows103, rowsNS, rows105;
    std::span<const Choice> classes, curves;
};
// The members are filled by position. The three row tables share one type, so exchanging two of
// them would compile and print the wrong layout.
constexpr SteelLayout kReinfLayout = {kReinfRows103, kReinfRowsNS, kReinfRows105, kDuctilityClasses, kReinfCurves};
constexpr SteelLayout kPrestLayout = {kPrestRows103, kPrestRowsNS, kPrestRows105, kTendonClasses, kTendonCurves};

// Picks the row table by code, then appends one line per row in table order. Reinforcement and
// tendons both come in as CBarSteelMatPar; what differs between them is held in `layout`.
void SteelRows(int code, const SteelLayout& layout, const CBarSteelMatPar& s, std::string& out) {
    // Stays empty when no branch below matches, as for 106, and the loop then adds nothing.
    std::span<const SteelRow> rows;
    if (code == kBBK94)
        rows = layout.rows103;
    else if (code == kNS3473_5 || code == kNS3473_4 || code == kBS5400)
        rows = layout.rowsNS;
    else if (code == kNSEN1992)
        rows = layout.rows105;
    for (const SteelRow& r : rows) {
        switch (r.value) {
        case SteelValue::Strength:
            out += ReportRow(r.format, {kIndent, r.label, s.GetFsk() / kToMpa, ReportString(kMpaText)});
            break;
        case SteelValue::Modulus:
            // The format of the row sets the decimals: a stored 200000000 kN/m2 prints as 200000.0
            // from kReinfRows103 and as 200000 from the other tables.
            out += ReportRow(r.format, {kIndent, r.label, s.GetEsk() / kToMpa, ReportString(kMpaText)});
            break;
        case SteelValue::Tensile:
            out += ReportRow(r.format, {kIndent, r.label, s.GetFt() / kToMpa, ReportString(kMpaText)});
            break;
        case SteelValue::Strain:
            // A stored 0.05 prints as 50.00.
            out += ReportRow(r.format, {kIndent, r.label, s.GetEpssu() * kToPerMille, ReportString(kStrainText)});
            break;
        case SteelValue::Class:
            // The table comes from the layout because the same number can differ in meaning: class
            // 2 is "Ductility class B" for reinforcement but is not listed for tendons.
            out += ReportRow(r.format, {kIndent, r.label, ChoiceText(layout.classes, s.GetClass()), ""});
            break;
        case SteelValue::Curve:
            out += ReportRow(r.format, {kIndent, r.label, ChoiceText(layout.curves, s.GetCurve()), ""});
            break;
        }
    }
}

}  // namespace

// RewriteChapters calls this through kWriters for block 2.1. ParameterSetText goes through the
// sets and calls the lambda for the rows of a set, and the finished text goes into the block in
// one piece.
void CDesignReportBuilder::MakeConcrMatParText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    // Returns before RemoveText, so without a structure the block keeps its earlier text.
    if (!text || !s) return;
    text->RemoveText();
    // Read once and captured by value, so all sets of the block are laid out by the same code.
    const int code = s->GetConcrCode();
    text->SetText(
        report::ParameterSetText(s->GetConcrMatParList(), report::kConcreteNoLabel,
                                 [code](const CConcrMatPar& c, std::string& out) { ConcreteRows(code, c, out); }));
}

// Same course as the concrete writer, with the reinforcement labels and choices of kReinfLayout.
void CDesignReportBuilder::MakeReinfMatParText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const int code = s->GetConcrCode();
    text->SetText(report::ParameterSetText(
        s->GetReinfMatParList(), report::kSetNoLabel,
        [code](const CReinfMatPar& r, std::string& out) { SteelRows(code, kReinfLayout, r, out); }));
}

// Runs whenever block 2.3 exists and chapter 2 is included, even if the part's own include flag is
// off. That flag decides only later, in UpdateIncludeFlags, whether the block is shown.
void CDesignReportBuilder::MakePrestMatParText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    const int code = s->GetConcrCode();
    text->SetText(report::ParameterSetText(
        s->GetPrestMatParList(), report::kSetNoLabel,
        [code](const CPrestMatPar& p, std::string& out) { SteelRows(code, kPrestLayout, p, out); }));
}

}  // namespace vx
