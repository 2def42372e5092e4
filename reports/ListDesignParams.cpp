// Design parameter listings: concrete (111), reinforcement (112), prestress (113) and structural
// steel (114) with their partial factors and strain limits per limit state, and the section design
// parameter sets (121).
//
// Reinforcement and prestress sets add the crack-width parameters that the concrete design code
// uses, under that code's names and clause references; AASHTO (106) has none. Strain limits are held
// as ratios and printed in per mille under the class library's unit text (string 35064). An empty
// list writes the running program's "no data" text (string 64051): the design program holds one,
// the frame program and vexa-batch do not, so there only the heading is written.
#include "design/DesPar.h"
#include "design/DesignCode.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/ListServer.h"
#include "reports/ListingText.h"

namespace {

constexpr int kStrainUnitString = 35064;
constexpr int kNoDataString = 64051;

// Limit states as the design sets number them.
constexpr int kULS = 1;
constexpr int kPLS = 2;
constexpr int kSLS = 3;

// The line that opens every set of the design listings: its number and its name.
void AppendIdLine(std::string& out, const CParSetBase& set, const char* nameFormat) {
    out += vx::Format("%2s%-3s%5d%4s", "", "No.:", set.GetNo(), "");
    out += vx::Format(nameFormat, "Name:", set.GetName().c_str());
}

struct LimitStateRow {
    int limitState;
    const char* gamma;
    const char* eps;
    // The ULS line left-aligns its empty column and the others right-align it: the same blanks.
    const char* format;
};

const LimitStateRow kLimitStates[] = {
    {kULS, "gamULS", "epsULS", "%15s%-8s=%8.2lf   %-16s  %-8s=%8.2lf  %-s\r\n"},
    {kPLS, "gamPLS", "epsPLS", "%15s%-8s=%8.2lf   %16s  %-8s=%8.2lf  %-s\r\n"},
    {kSLS, "gamSLS", "epsSLS", "%15s%-8s=%8.2lf   %16s  %-8s=%8.2lf  %-s\r\n"},
};

// The limit-state lines of a set up to `last`; `gamma` and `eps` give the factor and the strain
// limit (a ratio) of a limit state.
template <class GammaFn, class EpsFn>
void AppendLimitStates(std::string& out, int last, const std::string& unit, GammaFn gamma, EpsFn eps) {
    for (const LimitStateRow& row : kLimitStates) {
        if (row.limitState > last) break;
        out += vx::Format(row.format, "", row.gamma, gamma(row.limitState), "", row.eps, eps(row.limitState) * 1000.0,
                          unit.c_str());
    }
}

// The crack-width lines of a reinforcement or prestress set by the concrete design code.
void AppendCrackWidthLines(std::string& out, const CSteelLawDesPar& d, int code) {
    const char* f1 = "%15s%-8s=%8.2lf  %-4s%-15s%-8s=%8.2lf %-4s%-12s\r\n";
    const char* f2 = "%15s%-8s=%8.2lf  %-4s%-15s%-8s=%8.0lf %-4s%-12s\r\n";
    switch (code) {
    case kBBK94:
        out += vx::Format(f1, "", "Psi", d.GetKt(), "", "(Table 4.5.4)", "Kappa1", d.GetK1(), "", "(4.5.5)");
        out +=
            vx::Format(f2, "", "Wd", d.GetWkMax(), "mm", "(Table 4.5.4)", "Cmin", d.GetCover(), "mm", "(Table 3.9.5b)");
        break;
    case kNS3473_5:
    case kNS3473_4:
    case kBS5400:
        out += vx::Format(f1, "", "kt", d.GetKt(), "", "(Table 10)", "ftk/Tbk", d.GetBondCoeff(), "", "(A.15.6.2)");
        out += vx::Format(f2, "", "Wd", d.GetWkMax(), "mm", "(Table 9)", "c1", d.GetCover(), "mm", "(Table 12)");
        out += vx::Format("%15s%-8s %8s  %-4s%-12s\r\n", "", "Scale Wk", d.GetScaleWk() ? "YES" : "NO", "", "(15.2.4)");
        break;
    case kNSEN1992:
        out += vx::Format(f1, "", "k1", d.GetBondCoeff(), "", "(7.3.4(3))", "kc", d.GetKt(), "", "(NA.7.3.1)");
        out += vx::Format("%15s%-8s=%8.2lf  %-4s%-15s\r\n", "", "Wmax", d.GetWkMax(), "mm", "(Table NA.7.1N)");
        break;
    default:  // AASHTO has no crack-width parameters here
        break;
    }
}

// The frame every design listing shares: the code heading (when asked), the no-data text for an
// empty list, else the sets one after the other with a blank line between them.
template <class List, class AppendSet>
int AppendDesignListing(std::string& text, const List* list, const char* heading, AppendSet appendSet) {
    text += heading;
    if (!list || list->IsEmpty()) {
        text += vx::LoadResourceString(kNoDataString);
        return 1;
    }
    std::string work;
    bool first = true;
    for (const auto* set : *list) {
        if (!set) continue;
        if (!first) work += "\r\n";
        first = false;
        appendSet(work, *set);
    }
    text += work;
    return 1;
}

int AppendSteelLawListing(std::string& text, const CStructure& s, const auto* list) {
    const int code = s.GetConcrCode();
    const std::string unit = vx::LoadResourceString(kStrainUnitString);
    return AppendDesignListing(
        text, list, vx::listing::ConcreteCodeHeading(code), [&](std::string& out, const auto& d) {
            AppendIdLine(out, d, "%-8s%12s\r\n");
            AppendCrackWidthLines(out, d, code);
            AppendLimitStates(
                out, kSLS, unit, [&](int ls) { return d.GetGamma(ls, 0); }, [&](int ls) { return d.GetEpslim(ls); });
        });
}

void AppendConcreteSection(std::string& out, const CSectDesPar& d, int code) {
    const bool bbk = code == kBBK94;
    const char* f1 = "%15s%-8s=%8.3lf  %-4s%-12s   %-8s=%8.1lf %-4s%-12s\r\n";
    out += vx::Format(f1, "", "Lex", d.GetLeX(), "[m]", "", "Beta", d.GetBeta(), "", bbk ? "(4.5.5)" : "(A.15.6.2)");
    out += vx::Format("%15s%-8s=%8.3lf  %-4s%-12s   %-8s  %-10s %-18s\r\n", "", "Ley", d.GetLeY(), "[m]", "",
                      "Incl.tol.", d.GetInclTol() ? "  Always" : "If slender", "");
    // The X tolerance has no line end: with both given they share a line, with X alone the next
    // line goes on after it.
    if (d.GetCustTolX() >= 0.0) out += vx::Format("%15sCust. tol. X-dir: %6.3lf %s", "", d.GetCustTolX(), "[m]");
    if (d.GetCustTolY() >= 0.0) out += vx::Format("%10sCust. tol. Y-dir: %6.3lf %s\r\n", "", d.GetCustTolY(), "[m]");
    const char* f5 = "%15s%-8s=%8.1lf  %-4s%-12s   %-8s=%8.1lf %-4s%-12s\r\n";
    const char* f6 = "%15s%-8s=%8.1lf  %-4s%-12s   %-8s=%8.3lf %-4s%-12s\r\n";
    if (code == kNSEN1992) {
        // Under NS-EN 1992-1-1 the set holds the end-moment ratios, the method of the additional
        // moments and the imperfection (DPSECT positions 5, 6, 7 and 12) in place of the
        // slenderness limits and Ka of the other codes, which no design under this code reads.
        out += vx::Format("%15s%-8s=%8.2lf  %-4s%-12s   %-8s=%8.1lf %-4s%-12s\r\n", "", "Rmx", d.GetRmx(), "", "", "Phi",
                          d.GetCreepFactor(), "", "");
        out += vx::Format("%15s%-8s=%8.2lf  %-4s%-12s   %-8s=%8d %-4s%-12s\r\n", "", "Rmy", d.GetRmy(), "", "",
                          "Add.mom.", d.GetAddMomCode(), "", "");
        out += vx::Format("%15s%-8s=%8.2lf  %-4s%-12s   %-8s=%8.0lf %-4s%-12s\r\n", "", "Kit", d.GetKit(), "", "",
                          "Imperf.", d.GetImperf(), "", "");
    } else if (bbk) {
        out += vx::Format(f5, "", "Lnmin", d.GetLambdaNmin(), "", "", "Phi", d.GetCreepFactor(), "", "");
        out += vx::Format(f6, "", "Lnmax", d.GetLambdaNmax(), "", "", "Ka", d.GetKa(), "", "");
        out += vx::Format("%15s%-8s=%8.2lf  %-4s%-12s   %-8s=%8d %-4s%-12s\r\n", "", "Kit", d.GetKit(), "", "",
                          "S.class", d.GetSafClass(), "", "(1.1.1.4)");
    } else {
        out +=
            vx::Format(f5, "", "Lnmin", d.GetLambdaNmin(), "", "(12.2.5)", "Phi", d.GetCreepFactor(), "", "(A.12.2)");
        out += vx::Format(f6, "", "Lnmax", d.GetLambdaNmax(), "", "(12.2.4)", "Ka", d.GetKa(), "", "(A.12.2.4)");
        out += vx::Format("%15s%-8s=%8.2lf  %-4s%-12s\r\n", "", "Kit", d.GetKit(), "", "(A.12.4.1)");
    }
}

void AppendSteelSection(std::string& out, const CSectDesPar& d) {
    out += vx::Format("%-15s%-20s %i\r\n", "", "Prod. Type: ", d.GetProdType());
    const char* curve = "%15s%-8s=%8.3lf  %-4s%-12s %10s %5i \r\n";
    out += vx::Format(curve, "", "Lex", d.GetLeX(), "[m]", "", "Curve X:", d.GetBucklCurveX());
    out += vx::Format(curve, "", "Ley", d.GetLeY(), "[m]", "", "Curve Y:", d.GetBucklCurveY());
    const char* lateral = "%15s%-8s=%8.3lf  %-4s%-12s   %-8s=%8.1lf %-8s\r\n";
    out += vx::Format(lateral, "", "Lvx", d.GetLvX(), "[m]", "", "Mviox", d.GetLatMomX(), "[kNm]");
    out += vx::Format(lateral, "", "Lvy", d.GetLvY(), "[m]", "", "Mvioy", d.GetLatMomY(), "[kNm]");
    out += vx::Format("%15s%-12s %-4i\r\n", "", "Lat.Curve: ", d.GetLatBucklCurve());
    out += "\r\n";
}

// Section design set types.
constexpr int kConcreteSection = 1;
constexpr int kSteelSection = 2;

}  // namespace

int CListServer::MakeSteelDesParListing(std::string& text) {
    if (!m_Structure) return 1;
    const std::string unit = vx::LoadResourceString(kStrainUnitString);
    return AppendDesignListing(
        text, m_Structure->GetSteelDesParList(), "", [&](std::string& out, const CSteelDesPar& d) {
            AppendIdLine(out, d, "%-8s%12s\r\n");
            AppendLimitStates(
                out, kPLS, unit, [&](int ls) { return d.GetGamma(ls); }, [&](int ls) { return d.GetEpslim(ls); });
        });
}

int CListServer::MakeConcrDesParListing(std::string& text) {
    if (!m_Structure) return 1;
    const std::string unit = vx::LoadResourceString(kStrainUnitString);
    return AppendDesignListing(
        text, m_Structure->GetConcrDesParList(), vx::listing::ConcreteCodeHeading(m_Structure->GetConcrCode()),
        [&](std::string& out, const CConcrDesPar& d) {
            AppendIdLine(out, d, "%-8s%12s\r\n");
            AppendLimitStates(
                out, kSLS, unit, [&](int ls) { return d.GetGamma(ls, 0); }, [&](int ls) { return d.GetEpslim(ls); });
        });
}

int CListServer::MakeReinfDesParListing(std::string& text) {
    if (!m_Structure) return 1;
    return AppendSteelLawListing(text, *m_Structure, m_Structure->GetReinfDesParList());
}

int CListServer::MakePrestDesParListing(std::string& text) {
    if (!m_Structure) return 1;
    return AppendSteelLawListing(text, *m_Structure, m_Structure->GetPrestDesParList());
}

int CListServer::MakeSectionDesParListing(std::string& text, int which) {
    const auto* list = m_Structure ? m_Structure->GetSectDesParList() : nullptr;
    if (!list || list->IsEmpty()) {
        text += "No data entered";
        return 1;
    }
    const bool concrete = which == -1 || which == kConcreteSection;
    const bool steel = which == -1 || which == kSteelSection;
    const int code = m_Structure->GetConcrCode();
    std::string work;
    bool first = true;
    for (const CSectDesPar* d : *list) {
        if (!d) continue;
        const bool isConcrete = d->GetType() == kConcreteSection && concrete;
        const bool isSteel = d->GetType() == kSteelSection && steel;
        if (!isConcrete && !isSteel) continue;
        if (!first) work += "\r\n";
        first = false;
        AppendIdLine(work, *d, isConcrete ? "%-8s%12s\r\n" : "%-12s%12s\r\n");
        if (isConcrete)
            AppendConcreteSection(work, *d, code);
        else
            AppendSteelSection(work, *d);
    }
    text += work;
    return 1;
}
