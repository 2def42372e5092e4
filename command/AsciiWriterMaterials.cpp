// The command-text writer's materials and design parameters, and the parameter sets written
// under the concrete code they were made under.
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace ascii {

// ---- materials and design parameters -----------------------------------------------------------

void Mconcr(Writer& w) {
    const int code = w.Concr();
    for (CConcrMatPar* m : *w.s.GetConcrMatParList()) {
        const std::string name = Quote(m->GetName());
        auto mpa = [](double v, const char* f) { return Num(f, v, Back::Times1000); };
        // A stored modulus below 0 means the code's own modulus: the field is left empty, which
        // reads back to the same (a value would be refused, or taken as a real modulus).
        const double storedE = m->GetStoredYoungsModulus();
        const std::string modulus = storedE < 0.0 ? std::string() : mpa(storedE, "%.0lf");
        if (code == 103) {
            w.Linef("MCONCR, %d, %s, %s, %s, %s, %s\r\n", m->GetNo(), mpa(m->GetFck(), "%.1lf").c_str(),
                              Num("%.0lf", m->GetRho()).c_str(), Num("%.2lf", m->GetPoissonRatio()).c_str(),
                              modulus.c_str(), name.c_str());
        } else if (code == 104) {
            w.Linef("MCONCR, %d, %s, %s, , , , , , , , %s, %s, %s, %s, %s\r\n", m->GetNo(),
                              mpa(m->GetFck(), "%.1lf").c_str(), Num("%.0lf", m->GetRho()).c_str(),
                              Num("%.2lf", m->GetPoissonRatio()).c_str(), modulus.c_str(),
                              Num("%.2e", m->GetAlpha()).c_str(), Num("%.2lf", m->GetRH()).c_str(), name.c_str());
        } else if (code == 105) {
            const std::string e = m->GetUseDefaultYoungsModulus() ? "-1" : mpa(m->GetStoredYoungsModulus(), "%.0lf");
            w.Linef("MCONCR, %d, %s, %d, %s, %s, %s, %d, %s, %s\r\n", m->GetNo(), mpa(m->GetFcck(), "%.2lf").c_str(),
                              m->GetLwa(), Num("%.0lf", m->GetRho()).c_str(), Num("%.2lf", m->GetPoissonRatio()).c_str(),
                              e.c_str(), m->GetCementClass(), Num("%.2lf", m->GetK2()).c_str(), name.c_str());
        } else {
            w.Linef("MCONCR, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s %s\r\n", m->GetNo(),
                              mpa(m->GetFck(), "%.2lf").c_str(), Num("%.0lf", m->GetRho()).c_str(),
                              mpa(m->GetEck(), "%.0lf").c_str(), mpa(m->GetFcck(), "%.2lf").c_str(),
                              mpa(m->GetFcn(), "%.2lf").c_str(), mpa(m->GetEcn(), "%.0lf").c_str(),
                              mpa(m->GetFtn(), "%.2lf").c_str(), Num("%.2lf", m->GetEpsco(), Back::Per1000).c_str(),
                              Num("%.2lf", m->GetEpscu(), Back::Per1000).c_str(), Num("%.2lf", m->GetPoissonRatio()).c_str(),
                              modulus.c_str(), Num("%.2e", m->GetAlpha()).c_str(),
                              Num("%.2lf", m->GetRH()).c_str(), name.c_str());
        }
    }
}

// Ey is stored in kN/m² and read in MPa like the moduli before it, so it is written in MPa too.
void Msteel(Writer& w) {
    for (CSteelMatPar* m : *w.s.GetSteelMatParList()) {
        auto mpa = [](double v, const char* f) { return Num(f, v, Back::Times1000); };
        w.Linef("MSTEEL, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s %s\r\n", m->GetNo(), mpa(m->GetFy(), "%.1lf").c_str(),
                          mpa(m->GetEs(), "%.0lf").c_str(), Num("%.0lf", m->GetRho()).c_str(), mpa(m->GetFb(), "%.1lf").c_str(),
                          Num("%.2lf", m->GetEpssu(), Back::Per1000).c_str(), Num("%.7lf", m->GetAlpha()).c_str(),
                          Num("%.2lf", m->GetPoissonRatio()).c_str(), mpa(m->GetYoungsModulus(), "%.0lf").c_str(),
                          mpa(m->GetEy(), "%.01f").c_str(), Quote(m->GetName()).c_str());
    }
}

template <class Set>
void BarSteel(Writer& w, const char* keyword, ObjList<Set>* list) {
    for (Set* m : *list) {
        const std::string fsk = Num("%.1lf", m->GetFsk(), Back::Times1000), esk = Num("%.0lf", m->GetEsk(), Back::Times1000),
                          eps = Num("%.2lf", m->GetEpssu(), Back::Per1000);
        if (w.Concr() == 105)
            w.Linef("%s, %d, %s, %s, %s, %d, %d, %s, %s\r\n", keyword, m->GetNo(), fsk.c_str(), esk.c_str(), eps.c_str(),
                              m->GetClass(), m->GetCurve(), Num("%.2lf", m->GetFt(), Back::Times1000).c_str(),
                              Quote(m->GetName()).c_str());
        else
            w.Linef("%s, %d, %s, %s, %s, %s\r\n", keyword, m->GetNo(), fsk.c_str(), esk.c_str(), eps.c_str(),
                              Quote(m->GetName()).c_str());
    }
}
void Mreinf(Writer& w) { BarSteel(w, "MREINF", w.s.GetReinfMatParList()); }
void Mtend(Writer& w) { BarSteel(w, "MTEND", w.s.GetPrestMatParList()); }

std::string Permille(double v, const char* f) { return Num(f, v, Back::Per1000); }

void Dpconcr(Writer& w) {
    for (CConcrDesPar* d : *w.s.GetConcrDesParList())
        w.Linef("DPCONCR, %d, %s, %s, %s, %s, %s, %s, %s\r\n", d->GetNo(), Num("%.3lf", d->GetGammaULS()).c_str(),
                          Num("%.3lf", d->GetGammaPLS()).c_str(), Num("%.3lf", d->GetGammaSLS()).c_str(),
                          Permille(d->GetEpslim(1), "%.3lf").c_str(), Permille(d->GetEpslim(2), "%.3lf").c_str(),
                          Permille(d->GetEpslim(3), "%.3lf").c_str(), Quote(d->GetName()).c_str());
}

void Dpsteel(Writer& w) {
    for (CSteelDesPar* d : *w.s.GetSteelDesParList())
        w.Linef("DPSTEEL, %d, %s, %s, %s, %s, %s\r\n", d->GetNo(), Num("%.3lf", d->GetGammaULS()).c_str(),
                          Num("%.3lf", d->GetGammaPLS()).c_str(), Permille(d->GetEpslim(1), "%.3lf").c_str(),
                          Permille(d->GetEpslim(2), "%.3lf").c_str(), Quote(d->GetName()).c_str());
}

// The formats of DPREINF and DPTEND: gamma decimals, then strain-limit decimals, per code. Every
// value the set holds goes on its line: the bond factor Kappa1 (position 13) where it differs from
// the line's default under the code, which an empty position gives back.
template <class Set>
void SteelLaw(Writer& w, const char* keyword, ObjList<Set>* list, const char* wk104, const char* gamma104) {
    constexpr bool prestress = std::is_same_v<Set, CPrestDesPar>;
    for (Set* d : *list) {
        const int code = w.Concr();
        const char* g = code == 104 ? gamma104 : code == 105 ? "%.3lf" : "%.2lf";
        const double k1Default = CStructureCmd::SteelDesignDefault(prestress, code, 13);
        const std::string k1 = d->GetK1() == k1Default ? std::string() : Num("%.2lf", d->GetK1());
        const std::string gammas = Num(g, d->GetGammaULS()) + ", " + Num(g, d->GetGammaPLS()) + ", " + Num(g, d->GetGammaSLS()) +
                                   ", " + Permille(d->GetEpslim(1), "%.2lf") + ", " + Permille(d->GetEpslim(2), "%.2lf") + ", " +
                                   Permille(d->GetEpslim(3), "%.2lf") + (k1.empty() ? "" : ", " + k1) + ", " +
                                   Quote(d->GetName());
        if (code == 104)
            w.Linef("%s, %d, %s, %s, %s, %s, %d, %s\r\n", keyword, d->GetNo(), Num("%.2lf", d->GetBondCoeff()).c_str(),
                              Num("%.2lf", d->GetKt()).c_str(), Num(wk104, d->GetWkMax()).c_str(),
                              Num("%.1lf", d->GetCover()).c_str(), d->GetScaleWk(), gammas.c_str());
        else if (code == 105)
            w.Linef("%s, %d, %s, %s, %s, %s, , %s\r\n", keyword, d->GetNo(), Num("%.2lf", d->GetBondCoeff()).c_str(),
                              Num("%.2lf", d->GetKt()).c_str(), Num("%.3lf", d->GetWkMax()).c_str(),
                              Num("%.1lf", d->GetCover()).c_str(), gammas.c_str());
        else
            w.Linef("%s, %d, %s, %s, %s, %s, %d, %s\r\n", keyword, d->GetNo(), Num("%.2lf", d->GetBondCoeff()).c_str(),
                              Num("%.2lf", d->GetKt()).c_str(), Num("%.2lf", d->GetWkMax()).c_str(),
                              Num("%.1lf", d->GetCover()).c_str(), d->GetScaleWk(), gammas.c_str());
    }
}
void Dpreinf(Writer& w) { SteelLaw(w, "DPREINF", w.s.GetReinfDesParList(), "%.3lf", "%.3lf"); }
void Dptend(Writer& w) { SteelLaw(w, "DPTEND", w.s.GetPrestDesParList(), "%.2lf", "%.2lf"); }

const char* CurveWord(int c) {
    static const char* const kWords[] = {"CALC", "CURVEA", "CURVEB", "CURVEC"};
    return c >= 0 && c <= 3 ? kWords[c] : "";
}
const char* LatCurveWord(int c) {
    static const char* const kWords[] = {"CALC", "V15", "V20"};
    return c >= 0 && c <= 2 ? kWords[c] : "";
}
// The reserved aliases ROLLED and WELDED are 1 and 2; the line carries exactly the stored type.
std::string ProdTypeWord(int t) { return t == 1 ? "ROLLED" : t == 2 ? "WELDED" : vx::Format("%d", t); }

void Dpsect(Writer& w) {
    const int code = w.Concr();
    for (CSectDesPar* d : *w.s.GetSectDesParList()) {
        const std::string name = Quote(d->GetName());
        if (d->GetType() == 2) {
            w.Linef("DPSECT, %d, STEEL, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s\r\n", d->GetNo(), d->GetSecClass(),
                              ProdTypeWord(d->GetProdType()).c_str(), Num("%.2lf", d->GetLeX()).c_str(),
                              Num("%.2lf", d->GetLeY()).c_str(), CurveWord(d->GetBucklCurveX()), CurveWord(d->GetBucklCurveY()),
                              Num("%.2lf", d->GetLvX()).c_str(), Num("%.2lf", d->GetLvY()).c_str(),
                              Num("%.2lf", d->GetLatMomX()).c_str(), Num("%.2lf", d->GetLatMomY()).c_str(),
                              LatCurveWord(d->GetLatBucklCurve()), name.c_str());
            continue;
        }
        const std::string le = Num("%.3lf", d->GetLeX()) + ", " + Num("%.3lf", d->GetLeY());
        if (code == 105) {
            w.Linef("DPSECT, %d, CONCR, %s, %s, %s, %d, %s, %s, %s, %d, %s, %s\r\n", d->GetNo(), le.c_str(),
                              Num("%.2lf", d->GetRmx()).c_str(), Num("%.2lf", d->GetRmy()).c_str(), d->GetAddMomCode(),
                              Num("%.3lf", d->GetCreepFactor()).c_str(), Num("%.2lf", d->GetBeta()).c_str(),
                              Num("%.3lf", d->GetKit()).c_str(), d->GetInclTol(), Num("%.0lf", d->GetImperf()).c_str(),
                              name.c_str());
            continue;
        }
        const std::string lambda = Num("%.2lf", d->GetLambdaNmin()) + ", " + Num("%.2lf", d->GetLambdaNmax());
        const std::string ka = Num("%.3lf", d->GetKa());
        const std::string saf = code == 103 ? vx::Format("%d", d->GetSafClass()) : std::string();
        w.Linef("DPSECT, %d, CONCR, %s, %s, %s, %s, %s, %s, %d, %s, %s, %s, %s\r\n", d->GetNo(), le.c_str(), lambda.c_str(),
                          ka.c_str(), Num("%.2lf", d->GetCreepFactor()).c_str(), Num("%.1lf", d->GetBeta()).c_str(),
                          Num("%.2lf", d->GetKit()).c_str(), d->GetInclTol(), saf.c_str(), Num("%.3lf", d->GetCustTolX()).c_str(),
                          Num("%.3lf", d->GetCustTolY()).c_str(), name.c_str());
    }
}

// ---- parameter sets made under another concrete code ---------------------------------------------

// A parameter set keeps the values of the concrete code it was made under: after a PROJECT line
// that changes the code, the sets made before it (the default sets of a new project among them)
// hold values that the new code's line layout cannot carry or reads otherwise. Each set of a
// section whose layout follows the code is therefore read back on trial: its line under the
// project's code, then under each other code, is run into a scratch project of that code, and the
// first line that reads without a message and whose set, under the project's code, writes the
// same line as the original is kept. A set that
// needs another code is written between two PROJECT lines, the first switching to that code and
// the second back. A set that reads back under no code is written under the project's code and
// named as not written.

std::vector<std::string> SectionLinesUnder(CStructure& s, void (*section)(Writer&), int code) {
    std::string text;
    Writer t{s, text, false, {}};
    t.concr = code;
    section(t);
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        const size_t next = end == std::string::npos ? text.size() : end + 2;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    return lines;
}

// The lines of a section under every concrete code, one vector of lines per code.
std::vector<std::vector<std::string>> LinesByCode(CStructure& s, void (*section)(Writer&)) {
    std::vector<std::vector<std::string>> byCode;
    for (int code = kFirstConcrCode; code <= kLastConcrCode; ++code)
        byCode.push_back(SectionLinesUnder(s, section, code));
    return byCode;
}

// True when `line`, read into a project of concrete code `readCode` whose code then becomes
// `finalCode` (the PROJECT line after it), makes a set that writes `want` under `finalCode`.
bool ReadsBackAs(const CStructure& s, void (*section)(Writer&), TrialProjects& trial, const std::string& line, int readCode,
                 int finalCode, const std::string& want) {
    const size_t k = static_cast<size_t>(readCode - kFirstConcrCode);
    if (!trial.project[k]) {
        trial.project[k] = std::make_unique<CStructure>(0);
        trial.project[k]->SetSteelCode(s.GetSteelCode());
        trial.reader[k] = std::make_unique<CStructureCmd>(trial.project[k].get(), 2);
    }
    CStructure& scratch = *trial.project[k];
    scratch.SetConcrCode(readCode);
    std::string messages;
    const int read = trial.reader[k]->CommandConvert(&line, &messages, 0);
    scratch.SetConcrCode(finalCode);
    if (read != 0 || !messages.empty()) return false;
    // The set's lines start "KEYWORD, number,", the same under every code.
    const size_t second = line.find(',', line.find(',') + 1);
    if (second == std::string::npos) return false;
    const std::string head = line.substr(0, second + 1);
    std::string text;
    Writer t{scratch, text, false, {}};
    section(t);
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        const size_t next = end == std::string::npos ? text.size() : end + 2;
        if (text.compare(at, head.size(), head) == 0) return text.compare(at, next - at, want) == 0;
        at = next;
    }
    return false;
}

template <void (*Section)(Writer&)>
void UnderOwnCode(Writer& w) {
    const int code = w.Concr();
    if (code < kFirstConcrCode || code > kLastConcrCode) return Section(w);
    const std::vector<std::vector<std::string>> byCode = LinesByCode(w.s, Section);
    const std::vector<std::string>& own = byCode[static_cast<size_t>(code - kFirstConcrCode)];
    for (const std::vector<std::string>& lines : byCode)
        if (lines.size() != own.size()) return Section(w);  // not one line per set
    TrialProjects local;
    TrialProjects& trial = w.trial ? *w.trial : local;
    for (size_t i = 0; i < own.size(); ++i) {
        int found = ReadsBackAs(w.s, Section, trial, own[i], code, code, own[i]) ? code : 0;
        for (int other = kFirstConcrCode; !found && other <= kLastConcrCode; ++other)
            if (other != code &&
                ReadsBackAs(w.s, Section, trial, byCode[static_cast<size_t>(other - kFirstConcrCode)][i], other, code, own[i]))
                found = other;
        if (found == code || found == 0) {
            w.Line(own[i]);
            if (!found) w.NotYet(own[i].substr(0, own[i].find(',')).c_str());
            continue;
        }
        Writer other{w.s, w.out, false, {}};
        other.concr = found;
        Project(other);
        w.Line(byCode[static_cast<size_t>(found - kFirstConcrCode)][i]);
        Project(w);
    }
}

namespace {

// "KEYWORD, number," of a set line: the same under every code.
std::string SetHead(const std::string& line) {
    const size_t second = line.find(',', line.find(',') + 1);
    return second == std::string::npos ? std::string() : line.substr(0, second + 1);
}

// The line of `lines` that starts with `head`, or "".
std::string LineOf(const std::vector<std::string>& lines, const std::string& head) {
    for (const std::string& l : lines)
        if (l.compare(0, head.size(), head) == 0) return l;
    return std::string();
}

}  // namespace

std::vector<int> SetsReadOtherwiseUnder(CStructure& s, void (*section)(Writer&), int code, TrialProjects& trial) {
    std::vector<int> otherwise;
    if (code < kFirstConcrCode || code > kLastConcrCode) return otherwise;
    const std::vector<std::vector<std::string>> own = LinesByCode(s, section);
    const size_t k = static_cast<size_t>(code - kFirstConcrCode);
    if (!trial.project[k]) {
        trial.project[k] = std::make_unique<CStructure>(0);
        trial.reader[k] = std::make_unique<CStructureCmd>(trial.project[k].get(), 2);
    }
    CStructure& scratch = *trial.project[k];
    scratch.SetConcrCode(code);
    scratch.SetSteelCode(s.GetSteelCode());
    for (size_t i = 0; i < own[k].size(); ++i) {
        const std::string& line = own[k][i];
        const std::string head = SetHead(line);
        std::string messages;
        bool same = !head.empty() && trial.reader[k]->CommandConvert(&line, &messages, 0) == 0 && messages.empty();
        if (same) {
            const std::vector<std::vector<std::string>> back = LinesByCode(scratch, section);
            for (size_t c = 0; same && c < back.size(); ++c)
                same = c < own.size() && i < own[c].size() && LineOf(back[c], head) == own[c][i];
        }
        if (!same) otherwise.push_back(std::atoi(head.c_str() + head.find(',') + 1));
    }
    return otherwise;
}

// The six sets whose line layout follows the concrete code; the command table names these.
template void UnderOwnCode<Mconcr>(Writer&);
template void UnderOwnCode<Mreinf>(Writer&);
template void UnderOwnCode<Mtend>(Writer&);
template void UnderOwnCode<Dpreinf>(Writer&);
template void UnderOwnCode<Dptend>(Writer&);
template void UnderOwnCode<Dpsect>(Writer&);

}  // namespace ascii
