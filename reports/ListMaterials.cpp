// Material parameter listings: concrete (101), reinforcing steel (102), prestressing steel (103)
// and structural steel (104), one block per set in list order.
//
// The concrete, reinforcement and prestress blocks follow the project's concrete design code: the
// code picks the heading line and the labels (NS-EN 1992-1-1 names the fields its own way and shows
// the cement class, the fractiles of the tensile strength and the steel's class and curve). Codes
// without a block of their own (103, 104, 106) list their concrete sets in the NS 3473 block,
// whose fields the sets hold alike. The steel listing does not depend on a code.
//
// Units: strengths and moduli are held in kN/m² and printed in MPa, strains held as ratios and
// printed in per mille, densities in kg/m³, the thermal expansion per °C printed times 1e5.
#include <span>

#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"
#include "reports/ListingText.h"

namespace {

// A text for an int code of a set, "Unknown" for a value the table does not hold: a column never
// shows what the set before it held.
struct CodeText {
    int value;
    const char* text;
};

const char* TextOf(std::span<const CodeText> table, int value) {
    for (const CodeText& row : table)
        if (row.value == value) return row.text;
    return "Unknown";
}

const CodeText kCementClasses[] = {{0, "S"}, {1, "N"}, {2, "R"}};

const CodeText kReinfClasses[] = {
    {1, "Ductility class A"}, {2, "Ductility class B"}, {3, "Ductility class C"}, {4, "User defined"}};
// Curve 1 is the law's inclined top branch up to ft / gamma, curve 2 its horizontal branch at the
// yield strength.
const CodeText kReinfCurves[] = {{1, "Utilize ultimate tensile strength capacity (ft)"},
                                 {2, "Limit capacity to characteristic yield strength (fyk)"}};
const CodeText kPrestClasses[] = {{1, "Default"}, {4, "User defined"}};
const CodeText kPrestCurves[] = {{1, "Utilize ultimate tensile strength capacity (ft)"},
                                 {2, "Limit capacity to characteristic yield strength (fp01k)"}};

// The line that opens every set of the material listings: its number and its name.
void AppendIdLine(std::string& out, const CParSetBase& set) {
    out += vx::Format("%2s%-3s%5d%4s", "", "ID:", set.GetNo(), "");
    out += vx::Format("%-8s%12s\r\n", "Name:", set.GetName().c_str());
}

// Density below which an NS 3473 concrete is marked as made with light-weight aggregate.
constexpr double kNormalDensity = 2400.0;

void AppendNs3473Concrete(std::string& out, const CConcrMatPar& m) {
    const char* first = m.GetRho() >= kNormalDensity ? "%15s%-8s=%8.0lf  %-14s%-8s=%8.1lf  %-10s\r\n"
                                                     : "%15s%-8s=%8.0lf  %-6s(LWA)   %-8s=%8.1lf  %-10s\r\n";
    out += vx::Format(first, "", "Rho", m.GetRho(), "kg/m3", "Ecn", m.GetEcn() / 1000.0, "MPa");
    out += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.1lf  %-12s\r\n", "", "fck", m.GetFck() / 1000.0, "MPa", "Eck",
                      m.GetEck() / 1000.0, "MPa");
    out += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.2lf  %-14s\r\n", "", "fcck", m.GetFcck() / 1000.0, "MPa", "Epsco",
                      m.GetEpsco() * 1000.0, "o/oo");
    out += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.2lf  %-14s\r\n", "", "fcn", m.GetFcn() / 1000.0, "MPa", "Epscu",
                      m.GetEpscu() * 1000.0, "o/oo");
    out += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.1lf  %-14s\r\n", "", "ftn", m.GetFtn() / 1000.0, "MPa", "Eframe",
                      m.GetYoungsModulus() / 1000.0, "MPa");
    out += vx::Format("%15s%-8s=%8.3lf  %-14s%-8s=%8.2lf  %-14s\r\n", "", "m", m.GetM(), "", "Vframe",
                      m.GetPoissonRatio(), "");
    out += vx::Format("%15s%-8s=%8.3lf  %-14s\r\n\r\n", "", "RH", m.GetRH(), "o/o");
}

// The labels of the NS-EN 1992-1-1 block: light-weight aggregate concrete has its own names.
struct EnLabels {
    const char *fck, *fckCube, *fcm, *fctm, *fctk05, *fctk95, *ecm, *epsc2, *epscu2;
};
const EnLabels kNormalLabels = {"fck", "fck,cube", "fcm", "fctm", "fctk,0.05", "fctk,0.95", "Ecm", "Epsc2", "Epscu2"};
const EnLabels kLightLabels = {"flck",       "flck,cube", "flcm",   "flctm",  "flctk,0.05",
                               "flctk,0.95", "Elcm",      "Epslc2", "Epslcu2"};

void AppendEnConcrete(std::string& out, const CConcrMatPar& m) {
    const bool light = m.GetLwa() == 1;
    const EnLabels& l = light ? kLightLabels : kNormalLabels;
    if (light)
        out += vx::Format("%15s%-11s=%31s\r\n", "", "Type", "Light weight aggregate (LB)");
    else
        out += vx::Format("%15s%-11s=%20s\r\n", "", "Type", "Normal          ");
    out += vx::Format("%15s%-11s=%8.0lf  %-14s%-8s=%8s  %-14s\r\n", "", "Rho", m.GetRho(), "kg/m3", "Cement",
                      TextOf(kCementClasses, m.GetCementClass()), "");
    out += vx::Format("%15s%-11s=%8.2lf  %-14s%-8s=%8.0lf  %-12s\r\n", "", l.fck, m.GetFcck() / 1000.0, "MPa", l.ecm,
                      m.GetEck() / 1000.0, "MPa");
    out += vx::Format("%15s%-11s=%8.2lf  %-14s%-8s=%8.2lf  %-14s\r\n", "", l.fckCube, m.GetFck() / 1000.0, "MPa",
                      l.epsc2, m.GetEpsc2() * 1000.0, "o/oo");
    out += vx::Format("%15s%-11s=%8.2lf  %-14s%-8s=%8.2lf  %-14s\r\n", "", l.fcm, m.GetFcm() / 1000.0, "MPa", l.epscu2,
                      m.GetEpscu2() * 1000.0, "o/oo");
    out += vx::Format("%15s%-11s=%8.2lf  %-14s%-8s=%8.1lf  %-14s\r\n", "", l.fctm, m.GetFctm() / 1000.0, "MPa", "n",
                      m.GetN(), "");
    out += vx::Format("%15s%-11s=%8.2lf  %-14s%-8s=%8.0lf  %-14s\r\n", "", l.fctk05, m.GetFctk05() / 1000.0, "MPa",
                      "Eframe", m.GetYoungsModulus() / 1000.0, "MPa");
    out += vx::Format("%15s%-11s=%8.2lf  %-14s%-8s=%8.2lf  %-14s\r\n\r\n", "", l.fctk95, m.GetFctk95() / 1000.0, "MPa",
                      "Vframe", m.GetPoissonRatio(), "");
}

// What tells reinforcing and prestressing steel apart in their listings.
struct BarSteelKind {
    const char *fsk, *esk;                       // NS-EN 1992-1-1 labels
    const char *shortFsk, *shortEsk, *shortEsu;  // labels of the other codes
    std::span<const CodeText> classes;
    std::span<const CodeText> curves;
};

const BarSteelKind kReinfKind = {"fyk", "Es", "fsk", "Esk", "esu", kReinfClasses, kReinfCurves};
const BarSteelKind kPrestKind = {"fp01k", "Ep", "fskp", "Eskp", "esup", kPrestClasses, kPrestCurves};

void AppendBarSteel(std::string& out, const CBarSteelMatPar& m, const BarSteelKind& kind, int code) {
    AppendIdLine(out, m);
    if (code == kNSEN1992) {
        out += vx::Format("%15s%-8s%8.1lf  %-s\r\n", "", kind.fsk, m.GetFsk() / 1000.0, "MPa");
        out += vx::Format("%15s%-8s%8.1lf  %-s\r\n", "", kind.esk, m.GetEsk() / 1000.0, "MPa");
        out += vx::Format("%15s%-8s%8.2lf  %-s\r\n", "", "epsud", m.GetEpssu() * 1000.0, "o/oo");
        out += vx::Format("%15s%-8s%8.2lf  %-s\r\n", "", "ft", m.GetFt() / 1000.0, "MPa");
        out += vx::Format("%15s%-8s%8s  %-s\r\n", "", "Class", TextOf(kind.classes, m.GetClass()), "");
        out += vx::Format("%15s%-8s%8s  %-s\r\n\r\n", "", "Curve", TextOf(kind.curves, m.GetCurve()), "");
    } else {
        out += vx::Format("%15s%-8s%8.1lf  %-s\r\n", "", kind.shortFsk, m.GetFsk() / 1000.0, "MPa");
        out += vx::Format("%15s%-8s%8.1lf  %-s\r\n", "", kind.shortEsk, m.GetEsk() / 1000.0, "MPa");
        out += vx::Format("%15s%-8s%8.2lf  %-s\r\n\r\n", "", kind.shortEsu, m.GetEpssu() * 1000.0, "o/oo");
    }
}

template <class List>
int AppendBarSteelListing(std::string& text, const List* list, const BarSteelKind& kind, int code) {
    if (!list || list->IsEmpty()) return 0;
    text += vx::listing::ConcreteCodeHeading(code);
    for (const auto* m : *list)
        if (m) AppendBarSteel(text, *m, kind, code);
    return 1;
}

}  // namespace

int CListServer::MakeConcrMatParListing(std::string& text) {
    if (!m_Structure || !m_Structure->GetConcrMatParList() || m_Structure->GetConcrMatParList()->IsEmpty()) return 0;
    const int code = m_Structure->GetConcrCode();
    text += vx::listing::ConcreteCodeHeading(code);
    for (const CConcrMatPar* m : *m_Structure->GetConcrMatParList()) {
        if (!m) continue;
        AppendIdLine(text, *m);
        if (code == kNSEN1992)
            AppendEnConcrete(text, *m);
        else
            AppendNs3473Concrete(text, *m);
    }
    return 1;
}

int CListServer::MakeReinfMatParListing(std::string& text) {
    if (!m_Structure) return 0;
    return AppendBarSteelListing(text, m_Structure->GetReinfMatParList(), kReinfKind, m_Structure->GetConcrCode());
}

int CListServer::MakePrestMatParListing(std::string& text) {
    if (!m_Structure) return 0;
    return AppendBarSteelListing(text, m_Structure->GetPrestMatParList(), kPrestKind, m_Structure->GetConcrCode());
}

int CListServer::MakeSteelMatParListing(std::string& text) {
    if (!m_Structure || !m_Structure->GetSteelMatParList() || m_Structure->GetSteelMatParList()->IsEmpty()) return 0;
    for (const CSteelMatPar* m : *m_Structure->GetSteelMatParList()) {
        if (!m) continue;
        AppendIdLine(text, *m);
        // Fb's unit is written "MPA", as the listing always has.
        text += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.1lf  %-10s\r\n", "", "Fb", m->GetFb() / 1000.0, "MPA", "Es",
                           m->GetEs() / 1000.0, "MPa");
        text += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.1lf  %-12s\r\n", "", "Fy", m->GetFy() / 1000.0, "MPa", "Ey",
                           m->GetEy() / 1000.0, "MPa");
        text += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.2lf  %-14s\r\n", "", "alfa", m->GetAlpha() * 100000.0,
                           "o/C *e-5", "Epssu", m->GetEpssu() * 1000.0, "o/oo");
        text += vx::Format("%15s%-8s=%8.1lf  %-14s%-8s=%8.1lf  %-14s\r\n", "", "rho", m->GetRho(), "kg/m3", "Eframe",
                           m->GetYoungsModulus() / 1000.0, "MPa");
    }
    return 1;
}
