// The command-text writer: the whole project model back to command text that rebuilds it.
//
// Every section is generated from the model as it stands, never copied from stored command texts:
// a stored text still holds objects that DELETE removed, lacks what DO loops made and replays an
// alias with its last value. Each section writes one line per object in the value layout of the
// command that makes it, so that the file reads back through the interpreter into a fresh project
// as the same model.
//
// Invariants:
// 1. The writer only reads the model; it changes nothing and makes no change record.
// 2. Every line reads back to the stored value: where a section's fixed format would change a
//    value (Num), the shortest text that reads back to the same double is written instead.
// 3. Nothing is dropped silently: a section whose objects cannot be written yet names itself in
//    the writer's result (-1 and a message, CStructure::GenerateAsciiFile), and the file is still
//    written with everything else.
// 4. The file is written to a temporary file beside the target (a stale one is removed first),
//    flushed to disk and renamed over it
//    (GenerateAsciiFile), so a failed write leaves an older file whole.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "command/AsciiSections.h"
#include "command/CommandTable.h"
#include "model/StructureKinds.h"
#include "model/Axial.h"
#include "model/DynLoad.h"
#include "model/Displace.h"
#include "model/WindArea.h"
#include "model/Mass.h"
#include "model/Utility.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/VerSegment.h"
#include "geometry/RoadProfile.h"
#include "geometry/AreaElem.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "platform/Format.h"
#include "model/LibProfile.h"
#include "profiles/SteelProfiles.h"
#include "platform/TextFile.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "command/StructureCmd.h"

namespace ascii {

// How the reader turns the number on the line into the stored value.
enum class Back { Same, Times1000, Per1000 };

double ReadBack(double written, Back back) {
    switch (back) {
    case Back::Times1000: return written * 1000.0;
    case Back::Per1000: return written / 1000.0;
    default: return written;
    }
}

// "%[width].<precision>[l]f" of a section format: fixed notation, formatted with std::to_chars
// (locale-free and fast: a large model writes millions of numbers), digit for digit what printf
// gives. False for any other format, which then goes through vx::Format.
bool FixedFormat(const char* fmt, int& width, int& precision) {
    if (!fmt || fmt[0] != '%') return false;
    const char* p = fmt + 1;
    width = 0;
    while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    precision = 6;
    if (*p == '.') {
        ++p;
        precision = 0;
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
    }
    if (*p == 'l') ++p;
    return p[0] == 'f' && p[1] == '\0' && precision <= 17;
}

std::string Formatted(const char* fmt, double value) {
    int width = 0, precision = 0;
    if (!FixedFormat(fmt, width, precision)) return vx::Format(fmt, value);
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (r.ec != std::errc()) return vx::Format(fmt, value);
    std::string text(buffer, r.ptr);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

double Parsed(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    double value = 0.0;
    if (std::from_chars(first, last, value).ec != std::errc()) return vx::StrToD(text.c_str(), nullptr);
    return value;
}

// The number `stored` in the section's fixed format `fmt` (one real conversion), or, where that
// text would read back to another value, the shortest text that reads back to it.
std::string Num(const char* fmt, double stored, Back back = Back::Same) {
    if (!std::isfinite(stored)) return vx::Format("%g", stored);
    const double written = back == Back::Times1000 ? stored / 1000.0 : back == Back::Per1000 ? stored * 1000.0 : stored;
    std::string text = Formatted(fmt, written);
    auto readsBack = [&](const std::string& t) { return ReadBack(Parsed(t), back) == stored; };
    if (readsBack(text)) return text;
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, written);
    if (r.ec == std::errc() && readsBack(text.assign(buffer, r.ptr))) return text;
    for (int p = 1; p <= 17; ++p) {
        text = vx::Format("%.*g", p, written);
        if (readsBack(text)) return text;
    }
    return vx::Format("%.17g", written);
}

// A name as a quoted value: a quote is doubled (the value parser reads "" inside a quoted name as
// one quote) and a line break, which would end the line, becomes a blank.
std::string Quote(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += "\"\"";
        else if (c == '\r' || c == '\n') out += ' ';
        else out += c;
    }
    out += '"';
    return out;
}

const char* ConcrCodeWord(int code) {
    switch (code) {
    case 101: return "NS3473_5";
    case 102: return "NS3473_4";
    case 103: return "BBK94";
    case 104: return "BS5400";
    case 105: return "NS_EN_1992";
    default: return nullptr;  // written as its number
    }
}

const char* LimitStateWord(int ls) {
    switch (ls) {
    case 1: return "ULS";
    case 2: return "PLS";
    case 3: return "SLS";
    case 4: return "FLS";
    default: return nullptr;
    }
}

std::string WordOrNumber(const char* word, int value) { return word ? std::string(word) : vx::Format("%d", value); }

constexpr int kFirstConcrCode = 101, kLastConcrCode = 106;

// Scratch projects of each concrete code for the trial reads of parameter sets (UnderOwnCode),
// made when first needed and shared by the sections of one text: a set read into one replaces
// the set of its number there, and sets of other sections do not meet it.
struct TrialProjects {
    std::unique_ptr<CStructure> project[kLastConcrCode - kFirstConcrCode + 1];
    std::unique_ptr<CStructureCmd> reader[kLastConcrCode - kFirstConcrCode + 1];
};

struct Writer {
    CStructure& s;
    std::string& out;  // the text the section is appended to
    bool wrote = false;
    std::vector<std::string> leftOut;  // sections whose objects cannot be written yet

    void Line(const std::string& line) {
        out += line;
        wrote = true;
    }
    // Appends one printf-formatted line straight into the text (C locale; no string per line).
    void Linef(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        va_list args, copy;
        va_start(args, fmt);
        va_copy(copy, args);
        const size_t at = out.size();
        out.resize(at + 256);
        const int n = std::vsnprintf(out.data() + at, 257, fmt, args);  // writes into the string's own end byte at most
        va_end(args);
        if (n < 0) {
            out.resize(at);
        } else if (n > 256) {
            out.resize(at + static_cast<size_t>(n));
            std::vsnprintf(out.data() + at, static_cast<size_t>(n) + 1, fmt, copy);
        } else {
            out.resize(at + static_cast<size_t>(n));
        }
        va_end(copy);
        wrote = true;
    }
    void NotYet(const char* what) {
        for (const std::string& w : leftOut)
            if (w == what) return;
        leftOut.emplace_back(what);
    }
    int concr = 0;  // the concrete code the lines are written under; 0: the project's own
    TrialProjects* trial = nullptr;  // shared scratch projects; null: each section makes its own
    int Concr() const { return concr ? concr : s.GetConcrCode(); }
};

// ---- project, spectra, aliases, reference lines ------------------------------------------------

void Project(Writer& w) {
    const int concr = w.Concr();
    const std::string steel = w.s.GetSteelCode() == 202 ? "NS3472_3" : "NS3472";
    w.Linef("PROJECT, %d, %s, %s, %s\r\n", w.s.GetProjectNo(), WordOrNumber(ConcrCodeWord(concr), concr).c_str(),
                      steel.c_str(), Quote(w.s.GetName()).c_str());
}

void Windspec(Writer& w) {
    for (CWindSpectra* sp : *w.s.GetWindSpectraList()) {
        if (sp->GetNo() <= 0) continue;
        double a, b, c;
        w.Linef("WINDSPEC, %i, %i, %s,  %i , %s\r\n", sp->GetNo(), sp->GetType(),
                          Num("%.0lf", sp->GetRefHeight()).c_str(), sp->GetAeroInclude(), Quote(sp->GetName()).c_str());
        sp->GetLengthScales(&a, &b, &c);
        w.Linef("WINDLEN,  %i, %9s, %9s, %9s \r\n", sp->GetNo(), Num("%.3f", a).c_str(), Num("%.3f", b).c_str(),
                          Num("%.3f", c).c_str());
        sp->GetTurbIntensity(&a, &b, &c);
        w.Linef("WINDTURB, %i, %9s, %9s, %9s \r\n", sp->GetNo(), Num("%.3f", a).c_str(), Num("%.3f", b).c_str(),
                          Num("%.3f", c).c_str());
        w.Linef("WINDCOH,  %i, %9s, %9s\r\n\r\n", sp->GetNo(), Num("%.3f", sp->GetHorCoherence()).c_str(),
                          Num("%.3f", sp->GetVerCoherence()).c_str());
    }
}

void Eqspec(Writer& w) {
    for (CEarthquakeSpectra* sp : *w.s.GetEarthquakeSpectraList()) {
        if (sp->GetType() == 0) {
            w.Linef("EQSPEC, %i, %i, %i, %i, %s, %s\r\n", sp->GetNo(), sp->GetType(),
                              static_cast<int>(sp->GetCodeData(0)), static_cast<int>(sp->GetCodeData(1)),
                              Num("%5.3f", sp->GetCodeData(2)).c_str(), Quote(sp->GetName()).c_str());
            continue;
        }
        w.Linef("EQSPEC, %i, %i, %s, %s, %i, %s\r\n", sp->GetNo(), sp->GetType(),
                          Num("%.0lf", sp->GetNormalization()).c_str(), Num("%5.3f", sp->GetDampening()).c_str(),
                          sp->GetDampCorrMethod(), Quote(sp->GetName()).c_str());
        for (int curve = 1; curve <= 2; ++curve)
            for (int i = 0; i < 20; ++i) {
                double x = 0.0, y = 0.0;
                sp->GetPoint(curve, i, &x, &y);
                if (x > 0.0)
                    w.Linef("EQSPECPT, %i, %d ,%i, %7s, %7s\r\n", sp->GetNo(), curve, i, Num("%7.3f", x).c_str(),
                                      Num("%7.3f", y).c_str());
            }
        w.Line("\r\n");
    }
}

void Aliases(Writer& w) {
    const CStructureCmd* cmd = w.s.GetStructureCmd();
    if (!cmd) return;
    for (const auto& [name, value] : cmd->GetUserAliasTable())
        w.Linef("%s = %s\r\n", name.c_str(), Num("%.15g", value).c_str());
}

// The reference line 0 of a new project's default contents (type 0, which no REFLINE line gives).
bool IsDefaultRefLine0(const CRefLine& line) {
    return line.GetNo() == 0 && line.GetType() == 0 && (line.GetName() == "Cross sections" || line.GetName() == "Tverrsnitt");
}

void Refline(Writer& w) {
    for (CRefLine* line : *w.s.GetRefLineList())
        if (!IsDefaultRefLine0(*line))
            w.Linef("REFLINE, %d, %d, %s\r\n", line->GetNo(), line->GetType(), Quote(line->GetName()).c_str());
}

void Rflaxis(Writer& w) {
    for (CRefLine* line : *w.s.GetRefLineList()) {
        if (line->GetColumn() != 0) continue;
        for (const auto& axis : *line->GetAxisList())
            w.Linef("RFLAXIS, %d, %d, %s, %s\r\n", axis->GetNo(), line->GetNo(), Num("%5.3lf", axis->GetStationNo()).c_str(),
                              Quote(axis->GetName()).c_str());
    }
}

// Horizontal and vertical segments in the value order of RFLHORI and RFLVERT, from the values the
// segments keep (a chained segment's start is copied from its predecessor again when read).
void Rflhori(Writer& w) {
    for (CRefLine* line : *w.s.GetRefLineList())
        for (const auto& g : *line->GetHorSegList())
            w.Linef("RFLHORI, %d, %d, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s\r\n", g->GetHorSegNo(), line->GetNo(), g->GetType(),
                              Num("%.3lf", g->GetStartStation()).c_str(), Num("%.3lf", g->GetStartX()).c_str(),
                              Num("%.3lf", g->GetStartY()).c_str(), Num("%.3lf", g->GetEndStation()).c_str(),
                              Num("%.3lf", g->GetEndX()).c_str(), Num("%.3lf", g->GetEndY()).c_str(),
                              Num("%.3lf", g->GetStartR()).c_str(), Num("%.3lf", g->GetEndR()).c_str(),
                              Num("%.3lf", g->GetKlotoideParam()).c_str());
}
void Rflvert(Writer& w) {
    for (CRefLine* line : *w.s.GetRefLineList())
        for (const auto& g : *line->GetVerSegList())
            w.Linef("RFLVERT, %d, %d, %d, %s, %s, %s, %s, %s\r\n", g->GetVerSegNo(), line->GetNo(), g->GetType(),
                              Num("%.3lf", g->GetStartStation()).c_str(), Num("%.3lf", g->GetStartZ()).c_str(),
                              Num("%.3lf", g->GetEndStation()).c_str(), Num("%.3lf", g->GetEndZ()).c_str(),
                              Num("%.3lf", g->GetRadius()).c_str());
}
// Coordinate points and column lines, values separated by blanks. The points and axes of a
// column line are made by its RFLCOLUM line and are not written as points.
void Rflcoord(Writer& w) {
    for (CRefLine* line : *w.s.GetRefLineList()) {
        if (line->GetColumn() != 0) continue;
        for (const auto& c : *line->GetCoordList())
            w.Linef("RFLCOORD %4i  %4i  %4i  %9s  %9s  %9s  %9s  \r\n", c->GetCoordNo(), line->GetNo(), c->GetType(),
                    Num("%9.3f", c->GetX()).c_str(), Num("%9.3f", c->GetY()).c_str(), Num("%9.3f", c->GetZ()).c_str(),
                    Num("%9.3f", c->GetStationNo()).c_str());
    }
}
void Rflcolum(Writer& w) {
    for (CRefLine* line : *w.s.GetRefLineList()) {
        if (line->GetColumn() == 0) continue;
        const int type = line->GetColumnType();
        double location = 0.0, offset = 0.0, angle = 0.0, top = 0.0, bottom = 0.0;
        line->GetColumnValues(&location, &offset, &angle, &top, &bottom);
        const std::string rest = Num("%8.3f", offset) + "  " + Num("%8.3f", angle) + "  " + Num("%8.3f", top) + "  " + Num("%8.3f", bottom);
        if (type == 1 || type == 3) {
            w.Linef("RFLCOLUM %3d  %3d %3d  %8s  %s \r\n", line->GetNo(), line->GetRefLineFromColumn(), type, Num("%8.3f", location).c_str(),
                    rest.c_str());
        } else if (location == std::trunc(location) && std::fabs(location) < 2147483647.0) {
            w.Linef("RFLCOLUM %3d  %3d  %3d  %4d  %s \r\n", line->GetNo(), line->GetRefLineFromColumn(), type, static_cast<int>(location),
                    rest.c_str());
        } else {
            w.NotYet("RFLCOLUM");
        }
    }
}

void Rflprof(Writer& w) {
    for (CRefLine* line : *w.s.GetRefLineList())
        for (const auto& prof : *line->GetRoadProfileList()) {
            double l[CRoadProfile::kValueCount], r[CRoadProfile::kValueCount];
            prof->GetProfLeft(l);
            prof->GetProfRight(r);
            std::string text = vx::Format("RFLPROF, %d, %s", prof->GetRefLineNo(), Num("%.3lf", prof->GetStationNo()).c_str());
            // Value 5 of each side (index 4), the lane count, is a whole number.
            for (int i = 0; i < 13; ++i) text += ", " + Num(i == 4 ? "%.0lf" : "%.3lf", l[i]);
            // Values 14 to 20 of each side are not written; the continuation starts with nine blanks.
            text += ", &&\r\n         ";
            for (int i = 0; i < 13; ++i) text += (i ? ", " : "") + Num(i == 4 ? "%.0lf" : "%.3lf", r[i]);
            w.Line(text + "\r\n");
        }
}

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

void Msteel(Writer& w) {
    for (CSteelMatPar* m : *w.s.GetSteelMatParList()) {
        auto mpa = [](double v, const char* f) { return Num(f, v, Back::Times1000); };
        w.Linef("MSTEEL, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s %s\r\n", m->GetNo(), mpa(m->GetFy(), "%.1lf").c_str(),
                          mpa(m->GetEs(), "%.0lf").c_str(), Num("%.0lf", m->GetRho()).c_str(), mpa(m->GetFb(), "%.1lf").c_str(),
                          Num("%.2lf", m->GetEpssu(), Back::Per1000).c_str(), Num("%.7lf", m->GetAlpha()).c_str(),
                          Num("%.2lf", m->GetPoissonRatio()).c_str(), mpa(m->GetYoungsModulus(), "%.0lf").c_str(),
                          Num("%.01f", m->GetEy()).c_str(), Quote(m->GetName()).c_str());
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

// The formats of DPREINF and DPTEND: gamma decimals, then strain-limit decimals, per code.
template <class Set>
void SteelLaw(Writer& w, const char* keyword, ObjList<Set>* list, const char* wk104, const char* gamma104) {
    for (Set* d : *list) {
        const int code = w.Concr();
        const char* g = code == 104 ? gamma104 : code == 105 ? "%.3lf" : "%.2lf";
        const std::string gammas = Num(g, d->GetGammaULS()) + ", " + Num(g, d->GetGammaPLS()) + ", " + Num(g, d->GetGammaSLS()) +
                                   ", " + Permille(d->GetEpslim(1), "%.2lf") + ", " + Permille(d->GetEpslim(2), "%.2lf") + ", " +
                                   Permille(d->GetEpslim(3), "%.2lf") + ", " + Quote(d->GetName());
        if (code == 104)
            w.Linef("%s, %d, , , %s, %s, , %s\r\n", keyword, d->GetNo(), Num(wk104, d->GetWkMax()).c_str(),
                              Num("%.1lf", d->GetCover()).c_str(), gammas.c_str());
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
        const std::string ka = code == 104 ? std::string() : Num("%.3lf", d->GetKa());
        const std::string saf = code == 103 ? vx::Format("%d", d->GetSafClass()) : std::string();
        w.Linef("DPSECT, %d, CONCR, %s, %s, %s, %s, %s, %s, %d, %s, %s, %s, %s\r\n", d->GetNo(), le.c_str(), lambda.c_str(),
                          ka.c_str(), Num("%.2lf", d->GetCreepFactor()).c_str(), Num("%.1lf", d->GetBeta()).c_str(),
                          Num("%.2lf", d->GetKit()).c_str(), d->GetInclTol(), saf.c_str(), Num("%.3lf", d->GetCustTolX()).c_str(),
                          Num("%.3lf", d->GetCustTolY()).c_str(), name.c_str());
    }
}

// ---- key sections of reference lines 1 and up ----------------------------------------------------

// A section of reference line 0 that SECTINS makes (its types, a whole section number of 1 or
// more) is written as SECTINS. Any other section of line 0, such as a concrete section given by
// XSECT, is written by the key-section lines: SECTINS would refuse it and lose the elements'
// section data.
bool IsFrameSection(const CKeySection& ks) {
    if (ks.GetRefLineNo() != 0) return false;
    const int t = ks.GetType();
    // SECTINS gives a steel section four dimensions and no material set; any other is an XSECT.
    if (t >= 1000 && t <= 1005) {
        if (ks.GetMatType() != 0) return false;
        for (int i = 4; i < 8; ++i)
            if (ks.GetSpecParam(i) != 0.0) return false;
    }
    const bool sectinsType = (t >= 1 && t <= 5) || t == 20 || t == 21 || (t >= 99 && t <= 599) || (t >= 999 && t <= 2999);
    const double no = ks.GetStationNo();
    return sectinsType && no >= 1.0 && no == std::floor(no) && no <= 2147483647.0;
}

// Walks every key section of the reference lines in list order, except the frame sections.
template <class F>
void EachKeySection(Writer& w, F f) {
    for (CRefLine* line : *w.s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList())
            if (!IsFrameSection(*ks)) f(*ks);
}

std::string Place(const CKeySection& ks) {
    return vx::Format("%d, %s", ks.GetRefLineNo(), Num("%.3lf", ks.GetStationNo()).c_str());
}

// ---- section points given by SECTPT, and the laws of points (PTFUNC) -----------------------------

// The PTFUNC lines that give direction `xy` (1 x, 2 y) of point `p` the law it holds, starting from
// the law every new point has (type 1 without coefficients). A type-1 coefficient the reader
// computes itself after the file (`derived`: towards the next key section of the line) is left to
// it. False where no line gives the law back.
bool LawLines(std::string& text, const std::string& head, const CSectPoint& p, int xy, bool derived) {
    const int i = xy - 1, type = p.GetParaType(i);
    const double a = p.GetAfactor(i), b = p.GetBfactor(i), c = p.GetCfactor(i);
    auto line = [&](int t) {
        text += head + vx::Format(", %d, %d, ", xy, t) + Num("%.6lf", a) + ", " + Num("%.6lf", b) + ", " +
                Num("%.6lf", c) + "\r\n";
    };
    const bool none = a == 0.0 && b == 0.0 && c == 0.0;
    switch (type) {
    case 1:  // a line keeps only its third coefficient
        if (a != 0.0 || b != 0.0) return false;
        if (!derived && c != 0.0) line(1);
        return true;
    case 0:  // a line clears all three
        if (!none) return false;
        line(0);
        return true;
    case 2: line(2); return true;
    case 3:  // divides the distance by B: a line with B = 0 is refused
        if (b == 0.0) return false;
        line(3);
        return true;
    default:  // a line records the type alone, over the coefficients a type-2 line gives first
        if (!none) line(2);
        line(type);
        return true;
    }
}

// The SECTPT line of a point of a polyline, or "" where no line gives the point back.
std::string SectptLine(const std::string& head, int polyLineNo, const CSectPoint& p) {
    const std::string at = "SECTPT, " + head + vx::Format(", %d, ", polyLineNo) + Num("%.0lf", p.GetNo());
    const std::string slopes = Num("%.6lf", p.GetSlopeX()) + ", " + Num("%.6lf", p.GetSlopeY()) + "\r\n";
    if (p.GetPLine() != polyLineNo || (p.IsRadius() != 0) != (p.GetType() == -1)) return "";
    if (!p.IsRadius())
        return at + vx::Format(", %d, ", p.GetType()) + Num("%.3lf", p.GetBaseDeltaX()) + ", " +
               Num("%.3lf", p.GetBaseDeltaY()) + ", " + slopes;
    // A radius point keeps delta R; a line of radius 0 is refused, and it gives no delta Y.
    if (p.GetBaseDeltaX() == 0.0 || p.GetBaseDeltaY() != 0.0) return "";
    return at + ", RAD, " + Num("%.3lf", p.GetBaseDeltaX()) + ",, " + slopes;
}

// The points of a key section's polylines that SECTPT made (those without a copy in the flat
// point list, where PT puts one) as SECTPT lines, then every law of a point that is not the one a
// new point starts with as PTFUNC lines. `head` is the section's place ("line, station");
// `flatWritten`: lines before these give back the points with flat copies (PT); `next`: the line
// holds a key section after this one, towards which the reader computes type-1 laws.
// A section type that makes its own points makes them anew when the file is read: laws given
// to them cannot come back, and are named.
void PointLines(Writer& w, const CKeySection& ks, const std::string& head, bool flatWritten, bool next) {
    const bool regenerated = ks.RegeneratesSectPoints() != 0;
    std::set<std::pair<int, double>> flat, flatRadius;
    for (const auto& q : *ks.GetSectPointList()) (q->IsRadius() ? flatRadius : flat).emplace(q->GetPLine(), q->GetNo());
    std::string sectpt, ptfunc;
    for (const auto& pl : *ks.GetPolyLineList()) {
        for (const auto& p : *pl->GetSectPointList()) {
            const bool own = (p->IsRadius() ? flatRadius : flat).count({p->GetPLine(), p->GetNo()}) != 0;
            if (!regenerated && !own) {
                const std::string line = SectptLine(head, pl->GetNo(), *p);
                if (line.empty()) w.NotYet("SECTPT");
                sectpt += line;
            }
            const int x = p->GetParaType(0);
            const bool derivedX = next && x == 1, derivedY = next && (x == 1 || x == -1) && p->GetParaType(1) == 1;
            std::string lines;
            const std::string at = "PTFUNC, " + head + vx::Format(", %d, ", pl->GetNo()) + Num("%.0lf", p->GetNo());
            const bool exact = LawLines(lines, at, *p, 1, derivedX) && LawLines(lines, at, *p, 2, derivedY);
            if (exact && lines.empty()) continue;
            // A line finds the first point of its number in the polyline.
            if (!exact || regenerated || (own && !flatWritten) || pl->GetSectPointNo(p->GetNo()) != p.get())
                w.NotYet("PTFUNC");
            else
                ptfunc += lines;
        }
    }
    if (!sectpt.empty()) w.Line(sectpt);
    if (!ptfunc.empty()) w.Line(ptfunc);
}

// The key-section types that have an XSECT line (the others are named by Xsect).
bool HasXsectLine(int type) { return (type >= 1 && type <= 13) || type == 20 || type == 21; }
// The steel types whose XSECT (and DIM) line makes points, elements and stresses anew.
bool IsSteelXsect(int type) { return (type >= 1000 && type <= 1005) || type >= 10000; }

// The type of a steel section's XSECT line: a library profile by its name where the name gives it
// back (a name the table holds twice names the later one), else the number.
std::string SteelTypeText(Writer& w, int type) {
    if (type >= 10000) {
        const auto& lib = w.s.GetProfileLib();
        const size_t i = static_cast<size_t>(type - 10000);
        double value = 0;
        if (i < lib.size() && lib[i] && w.s.GetStructureCmd() &&
            w.s.GetStructureCmd()->GetAlias(lib[i]->GetName(), value) && value == type)
            return lib[i]->GetName();
    }
    return vx::Format("%d", type);
}

// Profiles the built-in table lacks, appended to it by LIBPROF: written before the key sections
// that name them. A library reloaded from a file (LIBFILE) cannot be given back by these lines;
// it is named when key sections use it.
void Libprof(Writer& w) {
    std::vector<std::string> rows;
    CSteelProfiles().InitializeProfileList(rows, CSteelProfiles::kAllFamilies);
    const auto& lib = w.s.GetProfileLib();
    auto sameAsRow = [](CLibProfile& p, const std::string& row) {
        const char* c = row.c_str();
        const char* end = c + row.size();
        auto word = [&]() {
            while (c < end && (*c == ' ' || *c == '\t' || *c == '\r' || *c == '\n')) ++c;
            const char* start = c;
            while (c < end && !(*c == ' ' || *c == '\t' || *c == '\r' || *c == '\n')) ++c;
            return std::string(start, c);
        };
        word();  // LIBPROF
        const std::string family = word(), name = word();
        const double* v = p.GetValues();
        double f = 0.0;
        std::from_chars(family.data(), family.data() + family.size(), f);
        if (name != p.GetName() || f != v[0]) return false;
        for (int k = 1; k < CLibProfile::kValueCount; ++k) {
            const std::string x = word();
            double d = 0.0;
            if (!x.empty()) std::from_chars(x.data(), x.data() + x.size(), d);
            if (d != v[k]) return false;
        }
        return true;
    };
    size_t same = 0;
    while (same < rows.size() && same < lib.size() && lib[same] && sameAsRow(*lib[same], rows[same])) ++same;
    if (same < rows.size()) {
        // Only sections that name a profile need the library back.
        for (CRefLine* line : *w.s.GetRefLineList())
            for (const auto& ks : *line->GetKeySectionList())
                if (ks->GetType() >= 10000) {
                    w.NotYet("LIBFILE");
                    return;
                }
        return;
    }
    for (size_t i = rows.size(); i < lib.size(); ++i) {
        if (!lib[i]) continue;
        const double* v = lib[i]->GetValues();
        int last = CLibProfile::kValueCount - 1;
        while (last > 1 && v[last] == 0.0) --last;
        std::string text = "LIBPROF";
        for (int k = 0; k <= last; ++k) text += ", " + Num("%.15g", v[k]);
        w.Line(text + ", " + Quote(lib[i]->GetName()) + "\r\n");
    }
}

// Whether the section's reference line holds a key section after it: reading a file ends by
// computing the type-1 laws of its points towards that section.
bool HasNextKeySection(Writer& w, const CKeySection& ks) {
    CRefLine* line = w.s.GetRefLinePtr(ks.GetRefLineNo());
    if (!line || line->GetNo() < 1 || line->GetKeySectionList()->empty()) return false;
    return line->GetKeySectionList()->back().get() != &ks;
}

void Xsect(Writer& w) {
    EachKeySection(w, [&](const CKeySection& ks) {
        const int t = ks.GetType();
        if (t >= 11 && t <= 13)
            w.Linef("XSECT, %s, %d, CONCR, %d, %d, %d, %s\r\n", Place(ks).c_str(), t, ks.GetMatParNo(), ks.GetDesParNo(),
                              ks.GetSectDesParNo(), Quote(ks.GetName()).c_str());
        else if (t >= 1 && t <= 10)
            w.Linef("XSECT, %s, %d, %s, %s, %s\r\n", Place(ks).c_str(), t, Num("%.3lf", ks.GetYoungsModulus()).c_str(),
                              Num("%.3lf", ks.GetPoisson()).c_str(), Quote(ks.GetName()).c_str());
        else if (t == 20 || t == 21)
            w.Linef("XSECT, %s, %d, %s\r\n", Place(ks).c_str(), t, Quote(ks.GetName()).c_str());
        else if (IsSteelXsect(t) && (ks.GetMatType() == 1 || ks.GetMatType() == 2))
            w.Linef("XSECT, %s, %s, %s, %d, %d, %d, %s\r\n", Place(ks).c_str(), SteelTypeText(w, t).c_str(),
                    ks.GetMatType() == 2 ? "STEEL" : "CONCR", ks.GetMatParNo(), ks.GetDesParNo(), ks.GetSectDesParNo(),
                    Quote(ks.GetName()).c_str());
        else
            w.NotYet("XSECT");
    });
}

void Dim(Writer& w) {
    EachKeySection(w, [&](const CKeySection& ks) {
        const int t = ks.GetType();
        auto p = [&](int i, const char* f) { return Num(f, ks.GetSpecParam(i)); };
        if (t == 11)
            w.Linef("DIM, %s, %s, %s, %s, %s, %s, %s\r\n", Place(ks).c_str(), p(0, "%.0lf").c_str(), p(1, "%.0lf").c_str(),
                              p(2, "%.0lf").c_str(), p(3, "%.0lf").c_str(), p(4, "%.0lf").c_str(), p(5, "%.0lf").c_str());
        else if (t == 12)
            w.Linef("DIM, %s, %s, %s\r\n", Place(ks).c_str(), p(0, "%.0lf").c_str(), p(1, "%.0lf").c_str());
        else if (t == 1)
            w.Linef("DIM, %s, %s, %s, %s, %s\r\n", Place(ks).c_str(), p(0, "%.6lf").c_str(), p(1, "%.6lf").c_str(),
                              p(2, "%.6lf").c_str(), p(3, "%.6lf").c_str());
        else if (t == 20 || t == 21)
            w.Linef("DIM, %s, %s, %s,  %s\r\n", Place(ks).c_str(), p(0, "%.3lf").c_str(), p(1, "%.3lf").c_str(),
                              p(2, "%.3lf").c_str());
        else if (t >= 2 && t <= 10) {
            std::string text = "DIM, " + Place(ks);
            for (int i = 0; i < 6; ++i) text += ", " + Num("%.1lf", ks.GetSpecParam(i), Back::Per1000);
            w.Line(text + "\r\n");
        } else if (t >= 1000 && t <= 1005) {
            std::string text = "DIM, " + Place(ks);
            for (int i = 0; i < 8; ++i) text += ", " + Num("%.1lf", ks.GetSpecParam(i));
            w.Line(text + "\r\n");
        }
    });
}

// The area elements of a section, but the default one a section type makes for itself (it is
// temporary), as the AELEM lines that make them; `head` is the section's place.
void AelemLines(Writer& w, const CKeySection& ks, const std::string& head) {
    for (const auto& e : *ks.GetAreaElemList()) {
        if (e->GetTemporary()) continue;
        std::string text = "AELEM, " + head + vx::Format(", %d, %d, %d, %d, %d, %d", e->GetNo(), e->GetPhase(), e->GetShape(),
                                                         e->GetType(), e->GetMatType(), e->GetMatNo());
        for (int i = 0; i < e->GetPointCount(); ++i) {
            int plNo = 0;
            double ptNo = 0;
            e->GetPoint(i, plNo, ptNo);
            text += vx::Format(", %d, ", plNo) + Num("%.0lf", ptNo);
        }
        w.Line(text + "\r\n");
    }
}

// Whether PT lines give back a key section's own points: every section with an XSECT line whose
// type does not make its points itself (polygon sections and the types 6 to 10).
bool HasPtLines(const CKeySection& ks) { return HasXsectLine(ks.GetType()) && !ks.RegeneratesSectPoints(); }

// The POLY lines of a key section's polylines that neither its type nor its PT lines make, written
// before the SECTPT lines that put points into them (a POLY line replaces its polyline, points
// and all). PT lines make polyline 1 as an open polyline of type 4; another polyline 1 under PT
// points cannot be given back and is named.
void KeySectionPolyLines(Writer& w, const CKeySection& ks) {
    CKeySection plain(ks.GetStationNo(), ks.GetType(), ks.GetName());
    if (ks.RegeneratesSectPoints()) {
        double p[CKeySection::kParamCount];
        ks.GetParamArray(p);
        plain.SetParam(p);
        plain.CalcSectPoints();
    }
    const bool ptLines = HasPtLines(ks) && !ks.GetSectPointList()->empty();
    for (const auto& pl : *ks.GetPolyLineList()) {
        if (plain.GetPolyLinePtr(pl->GetNo())) continue;
        if (ptLines && pl->GetNo() == 1) {
            if (pl->GetType() != 4 || pl->GetClosed() != 0) w.NotYet("POLY");
            continue;
        }
        w.Linef("POLY, %s, %d, %d, %d\r\n", Place(ks).c_str(), pl->GetNo(), pl->GetClosed(), pl->GetType());
    }
}

// A section type that makes its own points makes them anew when its DIM line is read: points that
// differ from those (as PT may have put there) cannot come back, and are named.
void RegeneratedPointsCheck(Writer& w, const CKeySection& ks) {
    CKeySection plain(ks.GetStationNo(), ks.GetType(), ks.GetName());
    double p[CKeySection::kParamCount];
    ks.GetParamArray(p);
    plain.SetParam(p);
    plain.CalcSectPoints();
    const auto& mine = *ks.GetSectPointList();
    const auto& made = *plain.GetSectPointList();
    bool same = mine.size() == made.size();
    for (size_t i = 0; same && i < mine.size(); ++i)
        same = mine[i]->GetNo() == made[i]->GetNo() && mine[i]->GetX() == made[i]->GetX() && mine[i]->GetY() == made[i]->GetY();
    if (!same) w.NotYet("PT");
}

void Pt(Writer& w) {
    EachKeySection(w, [&](const CKeySection& ks) {
        if (!HasPtLines(ks)) {
            if (HasXsectLine(ks.GetType()) && !ks.GetSectPointList()->empty()) RegeneratedPointsCheck(w, ks);
            return;
        }
        for (const auto& pt : *ks.GetSectPointList()) {
            if (pt->IsRadius())
                w.Linef("PT, %s, %s, RAD, %s\r\n", Place(ks).c_str(), Num("%.0lf", pt->GetNo()).c_str(),
                                  Num("%.0lf", pt->GetR(), Back::Per1000).c_str());
            else
                w.Linef("PT, %s, %s, %d, %s, %s\r\n", Place(ks).c_str(), Num("%.0lf", pt->GetNo()).c_str(), pt->GetType(),
                                  Num("%.0lf", pt->GetX(), Back::Per1000).c_str(), Num("%.0lf", pt->GetY(), Back::Per1000).c_str());
        }
    });
    // After every point: the SECTPT points and the laws of points (PTFUNC) of each key section
    // that has an XSECT line.
    EachKeySection(w, [&](const CKeySection& ks) {
        if (!HasXsectLine(ks.GetType())) return;
        KeySectionPolyLines(w, ks);
        PointLines(w, ks, Place(ks), HasPtLines(ks), HasNextKeySection(w, ks));
    });
}

void Conn(Writer& w) {
    EachKeySection(w, [&](const CKeySection& ks) {
        if (ks.GetRefLineNo() <= 0) return;  // sections of line 0 hang on no line
        const int c = ks.GetConnectType();
        if (c == 2)
            w.Linef("CONN, %s, 1,, %s, %s\r\n", Place(ks).c_str(), Num("%.3lf", ks.GetDeltaX()).c_str(),
                              Num("%.3lf", ks.GetDeltaY()).c_str());
        else if (c == 3)
            w.Linef("CONN, %s, 2, %d, 0.000, 0.000\r\n", Place(ks).c_str(), ks.GetConnectSectPointNo());
        else if (c == 4)
            w.Linef("CONN, %s, 2, %d, %s, %s\r\n", Place(ks).c_str(), ks.GetConnectSectPointNo(),
                              Num("%.3lf", ks.GetDeltaX()).c_str(), Num("%.3lf", ks.GetDeltaY()).c_str());
    });
}

void Sectface(Writer& w) {
    static const char* const kFaces[] = {"0", "UPPER", "LOWER", "LEFT", "RIGHT"};
    EachKeySection(w, [&](const CKeySection& ks) {
        for (const auto& pt : *ks.GetSectPointList()) {
            const int f = pt->GetFaceConnection();
            if (f < 0) continue;
            const int no = static_cast<int>(pt->GetNo());
            w.Linef("SECTFACE, %s, %d, %d, 1, %s\r\n", Place(ks).c_str(), no, no, f <= 4 ? kFaces[f] : "");
        }
    });
}

// What a PANEL line makes: type 1, shape 1, two points of polyline 1, the section's material, one
// thickness given twice and no third.
bool IsPanel(const CKeySection& ks, const CLineElem& e) {
    if (e.GetType() != 1 || e.GetShape() != 1 || e.GetPhase() != 0 || e.GetEffAge() != 0 || e.GetDesNo() != 1 ||
        e.GetMatType() != ks.GetMatType() || e.GetMatNo() != ks.GetMatParNo() || e.GetPointCount() != 2 ||
        e.GetThick2() != e.GetThick1() || e.GetThick3() != 0.0)
        return false;
    for (int i = 0; i < 2; ++i) {
        int plNo = 0;
        double no = 0;
        e.GetPoint(i, plNo, no);
        if (plNo != 1) return false;
    }
    return true;
}

// Whether a LELEM line gives the element back: its shape's count of points, a first and a last
// thickness above 0 with their mean between them, and the age and design number a line gives.
bool IsLelem(const CLineElem& e) {
    const int points = e.GetShape() == 1 ? 2 : e.GetShape() == 2 ? 3 : 0;
    return points != 0 && e.GetPointCount() == points && e.GetEffAge() == 0 && e.GetDesNo() == 1 && e.GetThick1() > 0 &&
           e.GetThick3() > 0 && e.GetThick2() == (e.GetThick1() + e.GetThick3()) / 2;
}

// Area elements of key sections as AELEM lines, then their line elements: a panel as its PANEL line (number, the two point numbers,
// thickness in mm), any other line element as the LELEM line that makes it. A PANEL line is
// checked against the section's flat point list by the whole part of each point number, so
// those points must be there when it is read: PT lines (type 13) or DIM (the types that make
// their own points) put them there before this section.
void Panel(Writer& w) {
    EachKeySection(w, [&](const CKeySection& ks) {
        if (!HasXsectLine(ks.GetType())) {
            // A steel section's own line and area elements are made anew by its XSECT and DIM.
            if (!ks.GetLineElemList()->empty() && !IsSteelXsect(ks.GetType())) w.NotYet("PANEL");
            return;
        }
        // Area elements first: like panels, they stand on points the lines before this section make.
        AelemLines(w, ks, Place(ks));
        const bool pointsBack = HasPtLines(ks) || ks.RegeneratesSectPoints();
        auto pointThere = [&](double no) {
            return pointsBack && std::fabs(no) < 2e9 && ks.GetSectPointPtr(std::trunc(no)) != nullptr;
        };
        for (const auto& e : *ks.GetLineElemList()) {
            double p[2] = {0, 0};
            for (int i = 0; i < e->GetPointCount() && i < 2; ++i) {
                int plNo = 0;
                e->GetPoint(i, plNo, p[i]);
            }
            if (IsPanel(ks, *e)) {
                if (e->GetNo() < 1 || !(e->GetThick1() > 0) || !pointThere(p[0]) || !pointThere(p[1])) {
                    w.NotYet("PANEL");
                    continue;
                }
                w.Linef("PANEL, %s, %d, %s, %s, %s\r\n", Place(ks).c_str(), e->GetNo(), Num("%.0lf", p[0]).c_str(),
                        Num("%.0lf", p[1]).c_str(), Num("%.0lf", e->GetThick1(), Back::Per1000).c_str());
            } else if (IsLelem(*e)) {
                std::string text =
                    vx::Format("LELEM, %s, %d, %d, %d, %d, %d, %d", Place(ks).c_str(), e->GetNo(), e->GetPhase(),
                               e->GetShape(), e->GetType(), e->GetMatType(), e->GetMatNo());
                for (int i = 0; i < e->GetPointCount(); ++i) {
                    int plNo = 0;
                    double no = 0;
                    e->GetPoint(i, plNo, no);
                    text += vx::Format(", %d, ", plNo) + Num("%.0lf", no);
                }
                w.Line(text + ", " + Num("%.3lf", e->GetThick1()) + ", " + Num("%.3lf", e->GetThick3()) + "\r\n");
            } else {
                w.NotYet("LELEM");
            }
        }
    });
}

// ---- reinforcement, tendon groups, shear and torsion areas of key sections ---------------------

// Parts of frame sections (the SECTINS sections of reference line 0) cannot be written yet: their
// lines would stand before the SECTINS line that makes the section. They are named, not dropped.
template <class GetList>
void FramePartsNotYet(Writer& w, const char* keyword, GetList list) {
    CRefLine* line0 = w.s.GetRefLinePtr(0);
    if (!line0) return;
    for (const auto& ks : *line0->GetKeySectionList())
        if (IsFrameSection(*ks) && !list(*ks)->empty()) w.NotYet(keyword);
}

// A number the format writes as "%d" after truncation: as that where the value is whole, else as
// the shortest text that reads back to it.
std::string Whole(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 2147483647.0) return vx::Format("%d", static_cast<int>(v));
    return Num("%.0lf", v);
}

void Re(Writer& w) {
    FramePartsNotYet(w, "RE", [](CKeySection& k) { return k.GetReinfGroupList(); });
    EachKeySection(w, [&](CKeySection& ks) {
        const int t = ks.GetType();
        for (const auto& g : *ks.GetReinfGroupList()) {
            auto n = [](double v) { return Num("%.0lf", v); };
            const std::string tail = vx::Format(", %s, %d, %s, %d, ", n(g->GetEffThick()).c_str(), g->GetLatLocCode(),
                                                n(g->GetRotation()).c_str(), g->GetCrackFlag()) + Quote(g->GetName()) + "\r\n";
            if (t == 11)
                w.Line(vx::Format("RE, %s, %d, %d, %d, %s, %s, %s, %s", Place(ks).c_str(), g->GetNo(), g->GetFaceCode1(),
                                  g->GetFaceCode2(), n(g->GetCover1()).c_str(), n(g->GetCover2()).c_str(),
                                  n(g->GetLatCover1()).c_str(), n(g->GetLatCover2()).c_str()) + tail);
            else if (t == 12)
                w.Line(vx::Format("RE, %s, %d, %s, %s, %d, %d, %s,", Place(ks).c_str(), g->GetNo(), n(g->GetStartSect()).c_str(),
                                  n(g->GetEndSect()).c_str(), g->GetFaceConnection(), g->GetSectEdgeCode(),
                                  n(g->GetCover1()).c_str()) + tail);
            else if (t == 13)
                w.Line(vx::Format("RE, %s, %d, %s, %s, %s, %s, %s, %s", Place(ks).c_str(), g->GetNo(), n(g->GetPointNo1()).c_str(),
                                  n(g->GetPointNo2()).c_str(), n(g->GetCover1()).c_str(), n(g->GetCover2()).c_str(),
                                  n(g->GetLatCover1()).c_str(), n(g->GetLatCover2()).c_str()) + tail);
        }
    });
}

// One line per group however many candidate types it has; a group without candidates ends after
// its type lock.
void Reas(Writer& w) {
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& g : *ks.GetReinfGroupList()) {
            std::string text = vx::Format("REAS, %s, %d, %d, %d,, %d, %d", Place(ks).c_str(), g->GetNo(), g->GetReinfMatParNo(),
                                          g->GetReinfDesParNo(), g->GetReinfTypeNo(), g->GetReinfTypeLock());
            for (int no : g->GetReinfTypeArray()) text += vx::Format(", %d", no);
            w.Line(text + "\r\n");
        }
    });
}

void Shre(Writer& w) {
    FramePartsNotYet(w, "SHRE", [](CKeySection& k) { return k.GetShearReinfList(); });
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& r : *ks.GetShearReinfList())
            w.Line(vx::Format("SHRE, %s, %d,, ", Place(ks).c_str(), r->GetNo()) + Quote(r->GetName()) + "\r\n");
    });
}

void Shreas(Writer& w) {
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& r : *ks.GetShearReinfList()) {
            std::string text = vx::Format("SHREAS, %s, %d, %d, %d,, %d, %d", Place(ks).c_str(), r->GetNo(), r->GetReinfMatParNo(),
                                          r->GetReinfDesParNo(), r->GetShearReinfTypeNo(), r->GetShearReinfTypeLock());
            for (int no : r->GetShearReinfTypeArray()) text += vx::Format(", %d", no);
            w.Line(text + "\r\n");
        }
    });
}

// One line per stirrup point, its two numbers in the order the SHREPT command reads them (the
// command stores them the other way round) and its coordinates in mm.
void Shrept(Writer& w) {
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& r : *ks.GetShearReinfList())
            for (const auto& p : r->GetReinfPointArray())
                w.Linef("SHREPT, %s, %d, %s, %s, %s, %s\r\n", Place(ks).c_str(), r->GetNo(), Whole(p[1]).c_str(),
                        Whole(p[0]).c_str(), Num("%.0lf", p[2], Back::Per1000).c_str(),
                        Num("%.0lf", p[3], Back::Per1000).c_str());
    });
}

// The form follows the group type and, for groups on a face, the key-section type; an
// NS-EN 1992-1-1 project writes the crack flag before the tendon type.
void Te(Writer& w) {
    FramePartsNotYet(w, "TE", [](CKeySection& k) { return k.GetPrestGroupList(); });
    const bool crack = w.Concr() == 105;
    EachKeySection(w, [&](CKeySection& ks) {
        const int t = ks.GetType();
        for (const auto& g : *ks.GetPrestGroupList()) {
            auto n = [](double v) { return Num("%.0lf", v); };
            const int type = g->GetType();
            std::string tail = vx::Format(", %s, %d, ", n(g->GetEffThick()).c_str(), g->GetLatLocCode());
            if (crack) tail += vx::Format("%d, ", g->GetCrackFlag());
            tail += vx::Format("%d, ", g->GetTenType()) + Quote(g->GetName()) + "\r\n";
            const std::string head = vx::Format("TE, %s, %d, %d, ", Place(ks).c_str(), g->GetNo(), type);
            if (type == 2)
                w.Line(head + vx::Format("%s, %s, %s, %s, %s,", Num("%.3lf", g->GetX1()).c_str(), Num("%.3lf", g->GetY1()).c_str(),
                                         Num("%.3lf", g->GetX2()).c_str(), Num("%.3lf", g->GetY2()).c_str(),
                                         n(g->GetCover1()).c_str()) + tail);
            else if ((type == 1 || type == 3) && t == 11)
                w.Line(head + vx::Format("%d, %d, %s, %s, %s, %s", g->GetFaceCode1(), g->GetFaceCode2(), n(g->GetCover1()).c_str(),
                                         n(g->GetCover2()).c_str(), n(g->GetLatCover1()).c_str(),
                                         n(g->GetLatCover2()).c_str()) + tail);
            else if ((type == 1 || type == 3) && t == 12)
                w.Line(head + vx::Format("%s, %s, %d, %d, %s,", n(g->GetStartSect()).c_str(), n(g->GetEndSect()).c_str(),
                                         g->GetFaceConnection(), g->GetSectEdgeCode(), n(g->GetCover1()).c_str()) + tail);
            else if ((type == 1 || type == 3) && t == 13)
                w.Line(head + vx::Format("%s, %s, %s, %s, %s, %s", n(g->GetPointNo1()).c_str(), n(g->GetPointNo2()).c_str(),
                                         n(g->GetCover1()).c_str(), n(g->GetCover2()).c_str(), n(g->GetLatCover1()).c_str(),
                                         n(g->GetLatCover2()).c_str()) + tail);
        }
    });
}

// The amount of a tendon group, by how it is given; the prestrain in per mille.
void Teas(Writer& w) {
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& g : *ks.GetPrestGroupList()) {
            const std::string head = vx::Format("TEAS, %s, %d, %d, %d, %s, %s, %d, ", Place(ks).c_str(), g->GetNo(), g->GetPrestMatParNo(),
                                                g->GetPrestDesParNo(), Num("%.2lf", g->GetEpssi(), Back::Per1000).c_str(),
                                                Num("%.0lf", g->GetDuctDiam()).c_str(), g->GetDescription());
            if (g->GetDescription() == 1)
                w.Line(head + vx::Format("%d, %s\r\n", g->GetNumOfCables(), Num("%.1lf", g->GetPrestArea()).c_str()));
            else if (g->GetDescription() == 2)
                w.Line(head + vx::Format("%s, %s\r\n", Num("%.1lf", g->GetPrestArea()).c_str(),
                                         Num("%.0lf", g->GetCrackSpacing()).c_str()));
        }
    });
}

// The corners (when given) and then every section point of the outline, on one line.
void Subar(Writer& w) {
    FramePartsNotYet(w, "SUBAR", [](CKeySection& k) { return k.GetSubAreaList(); });
    const bool strut = w.Concr() == 105;
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& a : *ks.GetSubAreaList()) {
            std::string text = vx::Format("SUBAR, %s, %d, %d", Place(ks).c_str(), a->GetNo(), a->GetType());
            if (strut) text += ", " + Num("%.1lf", a->GetStrutAngle());
            if (a->GetCornerFlag())
                for (int c = 1; c <= 4; ++c) text += ", " + Num("%.0lf", a->GetCornerPt(c));
            else
                text += ",,,,";
            for (const auto& p : a->GetSectPointArray()) text += ", " + Num("%.0lf", p[0]);
            w.Line(text + "\r\n");
        }
    });
}

void Shear(Writer& w) {
    FramePartsNotYet(w, "SHEAR", [](CKeySection& k) { return k.GetShearAreaList(); });
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& a : *ks.GetShearAreaList())
            w.Linef("SHEAR, %s, %d, %d, %d\r\n", Place(ks).c_str(), a->GetNo(), a->GetDir(), a->GetSubAreaNo());
    });
}

void Torar(Writer& w) {
    FramePartsNotYet(w, "TORAR", [](CKeySection& k) { return k.GetTorsionAreaList(); });
    EachKeySection(w, [&](CKeySection& ks) {
        for (const auto& a : *ks.GetTorsionAreaList())
            w.Linef("TORAR, %s, %d, %d, %d, %d, %d, %d\r\n", Place(ks).c_str(), a->GetNo(), a->GetAreaType(), a->GetSubArea1No(),
                    a->GetSubArea2No(), a->GetSubArea3No(), a->GetSubArea4No());
    });
}

// The default contents of a new project of the same codes, to tell the user's objects from them.
std::unique_ptr<CStructure> Defaults(const CStructure& s, int language) {
    auto d = std::make_unique<CStructure>(0);
    d->SetConcrCode(s.GetConcrCode());
    d->SetSteelCode(s.GetSteelCode());
    d->CreateDefaultContents(language, 0);
    return d;
}

bool SameType(const CReinfType& a, const CReinfType& b) {
    return a.GetNo() == b.GetNo() && a.GetType() == b.GetType() && a.GetArea() == b.GetArea() &&
           a.GetBarsPrBundle() == b.GetBarsPrBundle() && a.GetBundleCount() == b.GetBundleCount() &&
           a.GetSpacing() == b.GetSpacing() && a.GetDiameter() == b.GetDiameter();
}
bool SameType(const CShearReinfType& a, const CShearReinfType& b) {
    return a.GetNo() == b.GetNo() && a.GetType() == b.GetType() && a.GetBarsPrBundle() == b.GetBarsPrBundle() &&
           a.GetSpacing() == b.GetSpacing() && a.GetDiameter() == b.GetDiameter();
}

// The objects of `list` that are not the default object at the same place of `defaults` (types
// share numbers, so they are matched by place, not by number). A project without the defaults
// reads back into one with them, which no line can change.
template <class T>
int UserObjects(ObjList<T>* list, ObjList<T>* defaults) {
    int count = 0;
    auto d = defaults->begin();
    for (T* t : *list) {
        const bool same = d != defaults->end() && SameType(*t, **d);
        if (d != defaults->end()) ++d;
        if (!same) ++count;
    }
    return count;
}

// Reinforcement and shear-reinforcement types: every type that differs from the default types of a
// new project of the same codes, a redefined default type included, in list order. A line replaces
// the first type of its number in the project that reads it, or inserts a new number where the
// project's own command put it, so the list reads back in the same order. A line needs the value
// check's level 1, the level a command file read into a new project runs at; at level 2 the reader
// asked for existing numbers to be kept, and a redefined default type is then refused with its
// warning.
//
// What no line can give back is named instead of written: a default type the project no longer
// holds (no command deletes a type), a second type of one number (a line replaces the first), and
// a type whose line would read back to another one (a kind no command makes, fields its kind does
// not set, a kind-4 spacing that is not the one its area gives). A project without any types never
// had the default contents: it has nothing to write, and reads back into a project with them.
template <class T, class Make, class WriteLine>
void TypeLines(Writer& w, const char* keyword, ObjList<T>* list, ObjList<T>* defaults, Make make, WriteLine writeLine) {
    if (list->IsEmpty()) return;
    // The k-th type of each number in the defaults, matched with the k-th of that number here.
    std::map<int, std::vector<const T*>> byNo;
    for (const T* d : *defaults) byNo[d->GetNo()].push_back(d);
    std::map<int, size_t> seen;
    for (const T* t : *list) {
        const size_t k = seen[t->GetNo()]++;
        const auto d = byNo.find(t->GetNo());
        if (d != byNo.end() && k < d->second.size() && SameType(*t, *d->second[k])) continue;
        if (k > 0) {
            w.NotYet(keyword);
            continue;
        }
        const std::unique_ptr<T> back = make(*t);
        if (!back || !SameType(*t, *back)) {
            w.NotYet(keyword);
            continue;
        }
        writeLine(*t);
    }
    for (const auto& [no, types] : byNo) {
        const auto here = seen.find(no);
        if (here == seen.end() || here->second < types.size()) w.NotYet(keyword);
    }
}

void Retyp(Writer& w) {
    auto d = Defaults(w.s, 2);
    // The values of a type's line as the reader gets them (Num writes text that reads back to the
    // same double), built into a type as the command builds it.
    auto make = [](const CReinfType& t) {
        const double v[6] = {double(t.GetNo()), double(t.GetType()), t.GetValue(1),
                             t.GetValue(2),     t.GetValue(3),       t.GetValue(4)};
        return CStructureCmd::MakeReinfType(v);
    };
    TypeLines(w, "RETYP", w.s.GetReinfTypeList(), d->GetReinfTypeList(), make, [&](const CReinfType& t) {
        w.Linef("RETYP, %d, %d, %s, %s, %s, %s\r\n", t.GetNo(), t.GetType(), Num("%.1lf", t.GetValue(1)).c_str(),
                Num("%.1lf", t.GetValue(2)).c_str(), Num("%.1lf", t.GetValue(3)).c_str(),
                Num("%.1lf", t.GetValue(4)).c_str());
    });
}
void Shretyp(Writer& w) {
    auto d = Defaults(w.s, 2);
    auto make = [](const CShearReinfType& t) -> std::unique_ptr<CShearReinfType> {
        if (t.GetType() != 2) return nullptr;  // SHRETYP makes bars at a spacing only
        const double v[4] = {double(t.GetNo()), t.GetBarsPrBundle(), t.GetDiameter(), t.GetSpacing()};
        return CStructureCmd::MakeShearReinfType(v);
    };
    TypeLines(w, "SHRETYP", w.s.GetShearReinfTypeList(), d->GetShearReinfTypeList(), make,
              [&](const CShearReinfType& t) {
                  w.Linef("SHRETYP, %d, %s, %s, %s\r\n", t.GetNo(), Num("%.1lf", t.GetBarsPrBundle()).c_str(),
                          Num("%.1lf", t.GetDiameter()).c_str(), Num("%.1lf", t.GetSpacing()).c_str());
              });
}

bool SameSetup(const CDesignSetup& a, const CDesignSetup& b) {
    return a.GetNo() == b.GetNo() && a.GetName() == b.GetName() && a.GetType() == b.GetType() && a.GetCombCode() == b.GetCombCode() &&
           *a.GetSectionArrayPtr() == *b.GetSectionArrayPtr() && *a.GetULSArrayPtr() == *b.GetULSArrayPtr() &&
           *a.GetPLSArrayPtr() == *b.GetPLSArrayPtr() && *a.GetSLSArrayPtr() == *b.GetSLSArrayPtr() &&
           a.GetSlender() == b.GetSlender() && a.GetShear() == b.GetShear() && a.GetLockTypes() == b.GetLockTypes() &&
           a.GetLockShearTypes() == b.GetLockShearTypes() && a.GetTorsion() == b.GetTorsion() &&
           a.GetSortMaxMin() == b.GetSortMaxMin() && a.GetShearOrd() == b.GetShearOrd() &&
           a.GetTorsionOrd() == b.GetTorsionOrd() && a.GetOrdSpacing() == b.GetOrdSpacing() &&
           a.GetShearSpacing() == b.GetShearSpacing() && a.GetCrack() == b.GetCrack() && a.GetStepCompr() == b.GetStepCompr() &&
           a.GetOrdFirstType() == b.GetOrdFirstType() && a.GetShearFirstType() == b.GetShearFirstType() &&
           a.GetCalcTendons() == b.GetCalcTendons() && a.GetGivenTendons() == b.GetGivenTendons() &&
           a.GetLongLosses() == b.GetLongLosses();
}

// The design setups that make lines: every setup but one equal to the default setup of its number
// (in either language), which a new project already holds, so that an empty project stays the
// frame, PROJECT and DCCONV lines.
std::vector<const CDesignSetup*> UserSetups(Writer& w) {
    std::vector<const CDesignSetup*> user;
    if (w.s.GetDesignSetupList()->IsEmpty()) return user;
    auto english = Defaults(w.s, 2), norwegian = Defaults(w.s, 1);
    for (const CDesignSetup* setup : *w.s.GetDesignSetupList()) {
        const CDesignSetup* e = english->GetDesignSetupPtr(setup->GetNo());
        const CDesignSetup* n = norwegian->GetDesignSetupPtr(setup->GetNo());
        if ((e && SameSetup(*setup, *e)) || (n && SameSetup(*setup, *n))) continue;
        user.push_back(setup);
    }
    return user;
}

void Dcsetup(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w)) {
        const int code = d->GetCombCode();
        if (code == 2 || code == 4)
            w.Linef("DCSETUP, %d, %d, %d, %s\r\n", d->GetNo(), d->GetType(), code == 2 ? 1 : 2, Quote(d->GetName()).c_str());
        else
            w.NotYet("DCSETUP");  // no line makes a setup of another combination code
    }
}

void Dcopt(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w)) {
        w.Linef("DCOPT, %d, CONCR, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d\r\n", d->GetNo(), d->GetShear(),
                d->GetTorsion(), d->GetSortMaxMin(), d->GetSlender(), d->GetLockTypes(), d->GetCrack(), d->GetStepCompr(),
                d->GetOrdFirstType(), d->GetLockShearTypes(), d->GetShearSpacing(), d->GetShearFirstType(),
                d->GetCalcTendons(), d->GetGivenTendons(), d->GetLongLosses());
        // Kept with the setup, but no line sets them.
        if (d->GetShearOrd() != 0 || d->GetTorsionOrd() != 0 || d->GetOrdSpacing() != 0) w.NotYet("DCOPT");
    }
}

// A range whose end lies below its start is turned around by the reader's check (the end becomes
// the start), so such a row would not read back: it is written and named.
void Dcsect(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w))
        for (const CDesignSetup::SectionRow& r : *d->GetSectionArrayPtr()) {
            w.Linef("DCSECT, %d, %s, %s, %s, %s\r\n", d->GetNo(), Num("%.0lf", r[0]).c_str(), Num("%.0lf", r[1]).c_str(),
                    Num("%.3lf", r[2]).c_str(), Num("%.3lf", r[3]).c_str());
            if ((std::trunc(r[0]) > 0 && r[1] < r[0]) || (std::trunc(r[2]) >= 1 && r[3] < r[2])) w.NotYet("DCSECT");
        }
}

void Dccomb(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w)) {
        const std::pair<const char*, const std::vector<CDesignSetup::CombRow>*> runs[] = {
            {"ULS", d->GetULSArrayPtr()}, {"PLS", d->GetPLSArrayPtr()}, {"SLS", d->GetSLSArrayPtr()}};
        for (const auto& [word, rows] : runs)
            for (const CDesignSetup::CombRow& r : *rows) {
                w.Linef("DCCOMB, %d, %s, %d, %d\r\n", d->GetNo(), word, r[0], r[1]);
                if (r[0] > 0 && r[1] < r[0]) w.NotYet("DCCOMB");  // turned around on reading, as DCSECT
            }
    }
}

// ---- frame model --------------------------------------------------------------------------------

void NodeLines(Writer& w) {
    for (CNode* n : *w.s.GetNodeList()) {
        if (n->GetRefLineConnect() != 0)
            w.Linef("RFLNODE, %d, %d, 1, %d, %s, %s\r\n", n->GetNo(), n->GetNo(), n->GetRefLineNo(),
                              Num("%.3lf", n->GetStationNo()).c_str(), Num("%.3lf", n->GetStationNo()).c_str());
        else
            w.Linef("NODE, %d, %d, 1, %s, %s, %s\r\n", n->GetNo(), n->GetNo(), Num("%.3lf", n->GetX()).c_str(),
                              Num("%.3lf", n->GetY()).c_str(), Num("%.3lf", n->GetZ()).c_str());
    }
}

void ElemLines(Writer& w) {
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0) continue;  // negative numbers are the temporary carriers of section forces
        w.Linef("ELEM, %d, %d, 1, %d, %d, 1\r\n", e->GetNo(), e->GetNo(), e->GetNodeNo1(), e->GetNodeNo2());
    }
}

// Frame sections: the key sections of reference line 0, numbered by their station.
// The faces given to points of a frame section by SECTFACE: written after the lines that make
// the points, and only where they differ from what the section type gives its points itself. A
// SECTFACE line sets the point of its number in the section's own list and in polyline 1, so the
// lines are tried on the plain section first: faces the lines would not give back are named.
void FrameSectionFaces(Writer& w, const CKeySection& ks, CKeySection& plain) {
    static const char* const kFaces[] = {"0", "UPPER", "LOWER", "LEFT", "RIGHT"};
    auto at = [](const auto& list, size_t i) -> CSectPoint* { return i < list.size() ? list[i].get() : nullptr; };
    auto differs = [](const CSectPoint& mine, const CSectPoint* base) {
        return mine.GetFaceConnection() != (base ? base->GetFaceConnection() : -1);
    };
    std::vector<std::pair<double, int>> lines;  // point number, face
    auto consider = [&](const CSectPoint& mine, const CSectPoint* base) {
        if (!differs(mine, base)) return;
        for (const auto& [no, face] : lines)
            if (no == mine.GetNo()) return;
        lines.emplace_back(mine.GetNo(), mine.GetFaceConnection());
    };
    const CPolyLine* own1 = ks.GetPolyLinePtr(1);
    const CPolyLine* plain1 = plain.GetPolyLinePtr(1);
    for (size_t i = 0; i < ks.GetSectPointList()->size(); ++i) consider(*(*ks.GetSectPointList())[i], at(*plain.GetSectPointList(), i));
    if (own1)
        for (size_t i = 0; i < own1->GetSectPointList()->size(); ++i)
            consider(*(*own1->GetSectPointList())[i], plain1 ? at(*plain1->GetSectPointList(), i) : nullptr);
    bool lost = false;
    for (const auto& [no, face] : lines) {
        if (face < 0 || face > 4 || no != std::floor(no) || no < 0 || no > 1e9) {
            lost = true;
            continue;
        }
        if (CSectPoint* p = plain.GetSectPointPtr(no)) p->SetFaceConnection(face);
        if (CSectPoint* p = plain.GetSectPointPtr(1, no)) p->SetFaceConnection(face);
    }
    if (!lines.empty()) plain.Update(1, 1, 1, 1);  // as the SECTFACE line does after setting faces
    // Every point, in every list, must now have its face as the lines give it back.
    for (size_t i = 0; i < ks.GetSectPointList()->size(); ++i)
        lost = lost || differs(*(*ks.GetSectPointList())[i], at(*plain.GetSectPointList(), i));
    for (const auto& pl : *ks.GetPolyLineList()) {
        const CPolyLine* base = plain.GetPolyLinePtr(pl->GetNo());
        for (size_t i = 0; i < pl->GetSectPointList()->size(); ++i)
            lost = lost || differs(*(*pl->GetSectPointList())[i], base ? at(*base->GetSectPointList(), i) : nullptr);
    }
    // Lines that would give another point a face are not written either.
    if (lost) {
        w.NotYet("SECTFACE");
        return;
    }
    for (const auto& [no, face] : lines) {
        const int n = static_cast<int>(no);
        w.Linef("SECTFACE, %s, %d, %d, 1, %s\r\n", Place(ks).c_str(), n, n, kFaces[face]);
    }
}

void Sectins(Writer& w) {
    CRefLine* line0 = w.s.GetRefLinePtr(0);
    if (!line0) return;
    for (const auto& ks : *line0->GetKeySectionList()) {
        if (!IsFrameSection(*ks)) continue;  // written by the key-section lines
        // The outline and area a section type generates for itself, to tell POLY, PTFUNC, AELEM
        // and LELEM input from them.
        CKeySection plain(ks->GetStationNo(), ks->GetType(), ks->GetName());
        double p[CKeySection::kParamCount];
        ks->GetParamArray(p);
        plain.SetParam(p);
        plain.CalcSectPoints();
        // Polylines the type does not generate come from POLY lines.
        std::vector<const CPolyLine*> extraPolys;
        for (const auto& pl : *ks->GetPolyLineList())
            if (!plain.GetPolyLinePtr(pl->GetNo())) extraPolys.push_back(pl.get());
        // Points PT put into a frame section (those with flat copies) have no line here; the
        // points of a type that makes its own are made anew when the file is read.
        if (!ks->RegeneratesSectPoints() && !ks->GetSectPointList()->empty()) w.NotYet("PT");
        w.Linef("SECTINS, %s, %d, %s, %s, %s, %s, %s, %s, %s\r\n", Num("%.0lf", ks->GetStationNo()).c_str(), ks->GetType(),
                          Num("%.3lf", ks->GetYoungsModulus()).c_str(), Num("%.3lf", ks->GetPoisson()).c_str(),
                          Num("%.6lf", ks->GetSpecParam(0)).c_str(), Num("%.6lf", ks->GetSpecParam(1)).c_str(),
                          Num("%.6lf", ks->GetSpecParam(2)).c_str(), Num("%.6lf", ks->GetSpecParam(3)).c_str(),
                          Quote(ks->GetName()).c_str());
        const std::string at = Num("%.0lf", ks->GetStationNo());
        for (const CPolyLine* pl : extraPolys)
            w.Linef("POLY, 0, %s, %d, %d, %d\r\n", at.c_str(), pl->GetNo(), pl->GetClosed(), pl->GetType());
        // Their points given by SECTPT and the laws of points, before the elements that use them.
        PointLines(w, *ks, "0, " + at, false, false);
        // Area and line elements by their section points (polyline and point number); the
        // default area element a section type makes for itself is temporary and not written.
        AelemLines(w, *ks, "0, " + at);
        for (const auto& e : *ks->GetLineElemList()) {
            std::string text = vx::Format("LELEM, 0, %s, %d, %d, %d, %d, %d, %d", at.c_str(), e->GetNo(), e->GetPhase(),
                                          e->GetShape(), e->GetType(), e->GetMatType(), e->GetMatNo());
            for (int i = 0; i < e->GetPointCount(); ++i) {
                int plNo = 0;
                double ptNo = 0;
                e->GetPoint(i, plNo, ptNo);
                text += vx::Format(", %d, ", plNo) + Num("%.0lf", ptNo);
            }
            w.Line(text + ", " + Num("%.3lf", e->GetThick1()) + ", " + Num("%.3lf", e->GetThick3()) + "\r\n");
        }
        FrameSectionFaces(w, *ks, plain);
    }
}

void Elspins(Writer& w) {
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0) continue;
        const int code = e->GetLocAxisCode();
        std::string a1 = "0";
        if (code == 1) a1 = vx::Format("%d", e->GetNodeNo3());
        else if (code == 2) a1 = Num("%.6lf", e->GetAlpha());
        else if (code == 3) a1 = vx::Format("%d", e->GetNDirCode());
        w.Linef("ELSPINS, %d, %d, 1, %d, 0, %d, %s, 0\r\n", e->GetNo(), e->GetNo(), e->GetSectionNo(), code, a1.c_str());
    }
}

void Boundins(Writer& w) {
    for (CNode* n : *w.s.GetNodeList()) {
        bool any = false;
        for (int d = 0; d < 6; ++d) any = any || n->GetFix(d) != 0;
        if (!any) continue;
        // The code form takes every value as it is, a slave's -m included.
        w.Linef("BOUNDINS, %d, %d, 1, %d, %d, %d, %d, %d, %d\r\n", n->GetNo(), n->GetNo(), n->GetFix(0), n->GetFix(1),
                          n->GetFix(2), n->GetFix(3), n->GetFix(4), n->GetFix(5));
    }
}

void Joint(Writer& w) {
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0 || (e->GetJoint1() == 0.0 && e->GetJoint2() == 0.0)) continue;
        w.Linef("JOINT, %d, %d, 1, %s, %s\r\n", e->GetNo(), e->GetNo(), Num("%.0lf", e->GetJoint1()).c_str(),
                          Num("%.0lf", e->GetJoint2()).c_str());
    }
}

// DESGINS lays sections out as from, to, step (x/L): written when the element's sections are such
// a layout, which every DESGINS line makes.
void Desgins(Writer& w) {
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0) continue;
        CDesignSectionList* list = e->GetSectionListPtr();
        const size_t n = list->size();
        if (n == 0) continue;
        const double x1 = (*list)[0]->GetXoverL(), x2 = (*list)[n - 1]->GetXoverL();
        const double step = n > 1 ? (*list)[1]->GetXoverL() - x1 : 1.0;
        // Replay the handler's walk: the same count and every x/L reached by the same additions.
        const double countValue = (x2 == x1 && step == 0.0) ? 0.0 : (x2 - x1) / step + 1.01;
        bool same = countValue >= 1.0 && static_cast<size_t>(countValue) == n;
        double x = x1;
        for (size_t i = 0; same && i < n; ++i, x += step) same = (*list)[i]->GetXoverL() == x;
        if (!same) {
            w.NotYet("DESGINS");
            continue;
        }
        w.Linef("DESGINS, %d, %d, 1, %s, %s, %s\r\n", e->GetNo(), e->GetNo(), Num("%.3lf", x1).c_str(),
                          Num("%.3lf", x2).c_str(), Num("%.3lf", step).c_str());
    }
}

void Mass(Writer& w) {
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0) continue;
        for (const auto& m : *e->GetMassList()) {
            double v1 = 0.0, v2 = 0.0;
            m->GetMassValues(&v1, &v2);
            w.Linef("MASS, %d, %d, 1, %d, %d, %s, %s\r\n", e->GetNo(), e->GetNo(), m->GetType(), m->GetDirection(),
                              Num("%.3lf", v1).c_str(), Num("%.3lf", v2).c_str());
        }
    }
}

// Each wind area of an element gives the line that adds it: the element as a range of one, then
// both rows of five values.
void Windfact(Writer& w) {
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0) continue;
        for (const auto& a : *e->GetWindAreaList()) {
            double rows[2][5];
            a->GetAllAreas(rows);
            std::string line = vx::Format("WINDFACT, %d, %d, 1", e->GetNo(), e->GetNo());
            for (const auto& row : rows)
                for (double x : row) line += ", " + Num("%.3lf", x);
            w.Line(line + "\r\n");
        }
    }
}

// The additional torsion value of an element, where it has one.
void Torsionad(Writer& w) {
    for (CElement* e : *w.s.GetElementList())
        if (e->GetNo() > 0 && e->GetBL() != 0.0)
            w.Linef("TORSIONAD, %d, %d, 1, %s\r\n", e->GetNo(), e->GetNo(), Num("%.3lf", e->GetBL()).c_str());
}

// The buckling data of an element, where any of its six values is set.
void Buckling(Writer& w) {
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0) continue;
        double d[2][3];
        e->GetBucklingData(d);
        bool set = false;
        for (const auto& row : d)
            for (double x : row) set = set || x != 0.0;
        if (!set) continue;
        std::string line = vx::Format("BUCKLING, %d, %d, 1", e->GetNo(), e->GetNo());
        for (const auto& row : d)
            for (double x : row) line += ", " + Num("%.3lf", x);
        w.Line(line + "\r\n");
    }
}

// The buckling-design mark (three digits, each 0 or 1) and buckling model of a combination, where
// they differ from those the combination's own command leaves; a mark whose digits are not 0 or 1
// no line gives back, so it is named.
template <class Object>
void BuckldesLine(Writer& w, int kind, int no, const Object& o, const Object& fresh) {
    const int mark = o.GetBucklDes(), model = o.GetBucklModel();
    if (mark == fresh.GetBucklDes() && model == fresh.GetBucklModel()) return;
    const int a = mark / 100, b = mark / 10 % 10, c = mark % 10;
    if (mark < 0 || a > 1 || b > 1 || c > 1) return w.NotYet("BUCKLDES");
    w.Linef("BUCKLDES, %d, %d, %d, 1, %d, %d, %d, %d\r\n", kind, no, no, a, b, c, model);
}
void Buckldes(Writer& w) {
    const CLoadcomb freshComb;
    for (CLoadcomb* c : *w.s.GetLoadcombList()) BuckldesLine(w, 2, c->GetLoadcombNo(), *c, freshComb);
    const CSortComb freshSort;
    for (CSortComb* c : *w.s.GetSortCombList()) BuckldesLine(w, 4, c->GetSortCombNo(), *c, freshSort);
    const CSortCombLine freshLine;
    for (CSortCombLine* c : *w.s.GetSortCombLineList()) BuckldesLine(w, 5, c->GetSortCombLineNo(), *c, freshLine);
}
// Traffic displacement points: a node keeps the element number with the position x/L behind it
// (element 12 at 0.5 is 12.05); the line gives the element, the shortest x/L that reads back to
// the same value, and the node. A value no line gives back (no such element, x/L outside 0 to 1)
// is named.
void Trafdisp(Writer& w) {
    for (CNode* n : *w.s.GetNodeList()) {
        const double d = n->GetSortDisplace();
        if (d == 0.0) continue;
        const double whole = std::trunc(d);
        const CElement* e = std::isfinite(d) && whole >= 1.0 && whole < 2147483647.0 ? w.s.GetElementPtr(static_cast<int>(whole)) : nullptr;
        std::string x;
        if (e)
            for (int p = 1; p <= 17 && x.empty(); ++p) {
                const std::string text = vx::Format("%.*g", p, (d - whole) * 10.0);
                const double back = Parsed(text);
                if (back >= 0.0 && back <= 1.0 && e->GetNo() + back / 10.0 == d) x = text;
            }
        if (x.empty()) {
            w.NotYet("TRAFDISP");
            continue;
        }
        w.Linef("TRAFDISP, %d, %s, %d\r\n", e->GetNo(), x.c_str(), n->GetNo());
    }
}

// ---- tendons: one line per tendon and section, in the value layout of the command ------------------
//
// The commands after TENDON reach the first tendon of a number only: a later tendon of the same
// number gets its TENDON line, and is named when it holds more than that line gives back.

bool FirstOfNumber(Writer& w, const CTendon& t) { return w.s.GetTendonPtr(t.GetNo()) == &t; }

void Tendon(Writer& w) {
    for (const CTendon* t : *w.s.GetTendonList()) {
        // An external tendon is type 2; a pre-tensioned external one has no type.
        if (t->GetExternal() != 0 && (t->GetExternal() != 1 || t->GetType() != 0)) w.NotYet("TENDON");
        w.Linef("TENDON, %d, %d, %d, %d, %s, %s, %s, %s\r\n", t->GetNo(), t->GetExternal() == 1 ? 2 : t->GetType(),
                t->GetMatParNo(), t->GetDesParNo(), Num("%.1lf", t->GetArea()).c_str(),
                Num("%.1lf", t->GetDuctDiameter()).c_str(), Num("%.1lf", t->GetGroutStrength()).c_str(),
                Quote(t->GetName()).c_str());
    }
}

std::string TengroupLine(const CTendon& t) {
    return vx::Format("TENGROUP, %d, %d, ", t.GetNo(), t.GetNoOfTendons()) + Num("%.3lf", t.GetSpaceLDir()) + ", " +
           Num("%.3lf", t.GetSpaceNDir()) + vx::Format(", %d, ", t.GetConnectTendon()) + Num("%.3lf", t.GetLOffset()) +
           ", " + Num("%.3lf", t.GetNOffset()) + "\r\n";
}
std::string TengeoLine(const CTendon& t) {
    return vx::Format("TENGEO, %d, %d, %d, %d, %d\r\n", t.GetNo(), t.GetGeomType(), t.GetRefLineNo(), t.GetRelativeType(),
                      t.GetRelPointNo());
}
std::string TenlossLine(const CTendon& t) {
    std::array<double, 8> p = t.GetLossParam();
    std::swap(p[3], p[4]);  // the line gives shrinkage before creep
    std::string line = vx::Format("TENLOSS, %d", t.GetNo());
    for (size_t i = 0; i < p.size(); ++i) line += ", " + Num("%.3lf", p[i], i == 2 ? Back::Per1000 : Back::Same);  // wedge in mm
    return line + "\r\n";
}
std::string TenstressLine(const CTendon& t) {
    return vx::Format("TENSTRESS, %d, ", t.GetNo()) + Num("%.3lf", t.GetStress1()) + ", " + Num("%.3lf", t.GetStress2()) +
           vx::Format(", %d\r\n", t.GetStressCode());
}

// The section's line of every tendon that is the first of its number; a later tendon of the
// same number is named when its line differs from that of a tendon its TENDON line makes.
void TendonSection(Writer& w, std::string (*line)(const CTendon&), const char* kind) {
    for (const CTendon* t : *w.s.GetTendonList()) {
        if (FirstOfNumber(w, *t))
            w.Line(line(*t));
        else if (line(*t) != line(CTendon(t->GetNo(), 0)))
            w.NotYet(kind);
    }
}
void Tengroup(Writer& w) { TendonSection(w, TengroupLine, "TENGROUP"); }
void Tengeo(Writer& w) { TendonSection(w, TengeoLine, "TENGEO"); }
void Tenloss(Writer& w) { TendonSection(w, TenlossLine, "TENLOSS"); }
void Tenstress(Writer& w) { TendonSection(w, TenstressLine, "TENSTRESS"); }

// Geometry rows, the N rows of a tendon before its L rows (an L row is checked against the extent
// of the N rows). A row gives its element range when the tendon goes by elements, else its two
// stations or axes; a row whose other fields a line would not give back (made under another
// geometry type) is named.
void Tengeol(Writer& w) {
    for (const CTendon* t : *w.s.GetTendonList()) {
        const bool first = FirstOfNumber(w, *t);
        const std::pair<const char*, const std::vector<std::unique_ptr<CTendonGeom>>*> runs[] = {
            {"TENGEON", t->GetN_GeomList()}, {"TENGEOL", t->GetL_GeomList()}};
        for (const auto& [keyword, rows] : runs)
            for (const auto& g : *rows) {
                int from = 0, to = 0, step = 0;
                double fromStation = 0.0, toStation = 0.0, a = 0.0, b = 0.0, c = 0.0;
                g->GetElements(&from, &to, &step, &fromStation, &toStation);
                g->GetValues(&a, &b, &c);
                const int fill = keyword[6] == 'L' ? -1 : 0;  // the element numbers of a row by stations
                const bool byElements = t->GetGeomType() == 0;
                // Measuring its range stores a step below 1 as 1.
                const bool fillStep = step == fill || step == 1;
                if (!first || (byElements ? (fromStation != 0.0 || toStation != 0.0) : (from != fill || to != fill || !fillStep))) {
                    w.NotYet("TENGEOL");
                    continue;
                }
                const std::string range = byElements ? vx::Format("%d, %d, %d", from, to, step)
                                                     : Num("%.3lf", fromStation) + ", " + Num("%.3lf", toStation) + ",";
                w.Linef("%s, %d, %d, %s, %s, %s, %s\r\n", keyword, t->GetNo(), g->GetType(), range.c_str(),
                        Num("%.3lf", a).c_str(), Num("%.3lf", b).c_str(), Num("%.3lf", c).c_str());
            }
    }
}

// Ordinary load cases from their load-input rows; the first row carries the case's name. Rows of
// creep load lines are written by Creeplc. An ordinary row on a case of another kind no LOAD line
// gives back (it would make the case an ordinary one before the case's own line): named.
void LoadLines(Writer& w) {
    for (CLoadcase* lc : *w.s.GetLoadcaseList()) {
        const bool ordinary = lc->GetType() == 1 && !lc->GetExternal();
        bool first = true;
        for (const auto& in : *lc->GetLoadInpList()) {
            if (in->GetCreep()) continue;
            if (!ordinary) {
                w.NotYet("LOAD");
                continue;
            }
            double v[4];
            in->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            std::string text = vx::Format("LOAD, %d, %d, %d, %d, %d, %d", lc->GetLoadcaseNo(), in->GetFromElemNo(), in->GetToElemNo(),
                                          in->GetElemInc(), in->GetType(), in->GetDirection());
            for (double x : v) text += ", " + Num("%.3lf", x);
            if (first) text += ", " + Quote(lc->GetName());
            first = false;
            w.Line(text + "\r\n");
        }
        if (ordinary && first) w.NotYet("LOAD");  // a load case without input rows
    }
}

// Traffic lines from their input rows (the element records of a line are made from them and the
// element lengths when read); the first row carries the name. A line without rows is named.
void Trafline(Writer& w) {
    for (CTrafLine* line : *w.s.GetTrafLineList()) {
        bool first = true;
        for (const auto& in : *line->GetTrafLineInpList()) {
            std::string text = vx::Format("TRAFLINE, %d, %d, %d, %d, %d, %s", line->GetTrafLineNo(), in->GetFromElemNo(), in->GetToElemNo(),
                                          in->GetElemInc(), in->GetPosNo(), Num("%.3lf", in->GetMinPosDist()).c_str());
            if (first) text += ", " + Quote(*line->GetName());
            first = false;
            w.Line(text + "\r\n");
        }
        if (first) w.NotYet("TRAFLINE");
    }
}

// Traffic loads: one line per track, the first carrying the load's name (reading it makes the
// load's load cases again). A track whose direction is set cannot be given by the line: named.
void Trafload(Writer& w) {
    for (CTrafLoad* load : *w.s.GetTrafLoadList()) {
        bool first = true;
        for (const auto& t : *load->GetTrafTrackList()) {
            if (t->GetTrafDirection() != 0) {
                w.NotYet("TRAFLOAD");
                continue;
            }
            double v[8];
            t->GetTrafTrackValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
            std::string text = vx::Format("TRAFLOAD, %d, %d, %d, %d", load->GetTrafLoadNo(), t->GetTrafTrackNo(), load->GetTrafLineNo(),
                                          t->GetTrafType());
            for (double x : v) text += ", " + Num("%.3lf", x);
            if (first) text += ", " + Quote(*load->GetName());
            first = false;
            w.Line(text + "\r\n");
        }
        if (first) w.NotYet("TRAFLOAD");
    }
}
// Dynamic load cases: a wind-buffeting load by DYNWIND, a response-spectrum earthquake by
// EARTHQUA, each in the value layout of its command. A dynamic load case without such a load no
// line gives back: named.
void Dynwind(Writer& w) {
    for (CLoadcase* lc : *w.s.GetLoadcaseList()) {
        if (lc->GetType() != 3) continue;
        const CDynLoad* d = lc->GetDynLoadPtr();
        if (d && d->GetType() == 1 && d->GetGroundLevel() == 0.0) {
            w.Linef("DYNWIND, %d, %d, %d, %d, %s, %s, %s, %s, %s\r\n", lc->GetLoadcaseNo(), d->GetFirstMode(), d->GetLastMode(),
                    d->GetWindSpectraNo(), Num("%.3lf", d->GetWindSpeed()).c_str(), Num("%.3lf", d->GetWindDirection()).c_str(),
                    Num("%.3lf", d->GetRoughness()).c_str(), Num("%.3lf", d->GetDamping()).c_str(), Quote(lc->GetName()).c_str());
        } else if (d && d->GetType() == 2) {
            w.Linef("EARTHQUA, %d, %d, %d, %d, %s, %s, %s, %s, %s, %s\r\n", lc->GetLoadcaseNo(), d->GetFirstMode(), d->GetLastMode(),
                    d->GetEarthquakeSpectraNo(), Num("%.3lf", d->GetGroundAcc()).c_str(), Num("%.3lf", d->GetScaleX()).c_str(),
                    Num("%.3lf", d->GetScaleY()).c_str(), Num("%.3lf", d->GetScaleZ()).c_str(), Num("%.3lf", d->GetDamping()).c_str(),
                    Quote(lc->GetName()).c_str());
        } else {
            w.NotYet("DYNWIND");
        }
    }
}
// External results, read from the result store: code 11 holds those of load cases (kind 1), code
// 12 those of load combinations (kind 2). The line of an external load case or combination carries
// its name, so that whichever line comes first creates it as it was.
std::string ExternalName(CStructure& s, int kind, int no) {
    if (kind == 1) {
        CLoadcase* lc = s.GetLoadcasePtr(no);
        return lc && lc->GetExternal() ? ", " + Quote(lc->GetName()) : std::string();
    }
    CLoadcomb* c = s.GetLoadcombPtr(no);
    return c && c->GetExternal() ? ", " + Quote(c->GetName()) : std::string();
}

void Displ(Writer& w) {
    const CMemResBase* store = w.s.GetMemResBasePtr();
    if (!store) return;
    for (int kind : {1, 2}) {
        const CMemResNode* codeNode = store->GetCodeResNode(RES_ITEM_DISPLACEMENTS, 10 + kind);
        if (!codeNode) continue;
        for (int n = 0; n < codeNode->GetSize(); ++n) {
            const CMemResNode* numberNode = codeNode->GetChild(n);
            if (!numberNode) continue;
            const std::string name = ExternalName(w.s, kind, numberNode->GetID());
            for (int i = 0; i < numberNode->GetSize(); ++i) {
                const CMemResNode* leaf = numberNode->GetChild(i);
                CDisplace d;
                if (!leaf || !store->GetDisplace(10 + kind, numberNode->GetID(), leaf->GetID(), &d)) continue;
                std::string text = vx::Format("DISPL, %d, %d, %d", kind, numberNode->GetID(), leaf->GetID());
                for (int k = 0; k < 6; ++k) text += ", " + Num("%.6lf", d.GetDisp(k));
                w.Line(text + name + "\r\n");
            }
        }
    }
}

// FORCE gives the design section by its place in the element's list (from 1); forces at a place
// that is no design section of the element no line gives back, so they are named.
void Force(Writer& w) {
    const CMemResBase* store = w.s.GetMemResBasePtr();
    if (store)
        for (int kind : {1, 2}) {
            const CMemResNode* codeNode = store->GetCodeResNode(RES_ITEM_SECT_FORCE, 10 + kind);
            if (!codeNode) continue;
            for (int n = 0; n < codeNode->GetSize(); ++n) {
                const CMemResNode* numberNode = codeNode->GetChild(n);
                if (!numberNode) continue;
                const int no = numberNode->GetID();
                const std::string name = ExternalName(w.s, kind, no);
                for (int e = 0; e < numberNode->GetSize(); ++e) {
                    const CMemResNode* elementNode = numberNode->GetChild(e);
                    if (!elementNode) continue;
                    CElement* element = w.s.GetElementPtr(elementNode->GetID());
                    for (int k = 0; k < elementNode->GetSize(); ++k) {
                        const CMemResNode* section = elementNode->GetChild(k);
                        if (!section) continue;
                        int place = 0;
                        if (element) {
                            int i = 0;
                            for (const auto& ds : *element->GetSectionListPtr()) {
                                ++i;
                                if (ds->GetXoverL() == section->GetData()) {
                                    place = i;
                                    break;
                                }
                            }
                        }
                        double forces[8] = {};
                        int limitState = 0, longTerm = 0;
                        if (!store->GetForce(10 + kind, no, elementNode->GetID(), section->GetData(), limitState, longTerm, forces))
                            continue;
                        if (place == 0) {
                            w.NotYet("FORCE/DISPL");
                            continue;
                        }
                        std::string text = vx::Format("FORCE, %d, %d, %d, %d", kind, no, elementNode->GetID(), place);
                        for (int i = 0; i < 6; ++i) text += ", " + Num("%.2lf", forces[i]);
                        w.Line(text + name + "\r\n");
                    }
                }
            }
        }
    // An external load case or combination without any result has no line that gives it back.
    auto hasResults = [&](int kind, int no) {
        if (!store) return false;
        for (int item : {RES_ITEM_DISPLACEMENTS, RES_ITEM_SECT_FORCE})
            if (const CMemResNode* codeNode = store->GetCodeResNode(item, 10 + kind))
                if (const CMemResNode* numberNode = codeNode->GetChildByID(no); numberNode && numberNode->GetSize() > 0) return true;
        return false;
    };
    for (CLoadcase* lc : *w.s.GetLoadcaseList())
        if (lc->GetExternal() && !hasResults(1, lc->GetLoadcaseNo())) w.NotYet("FORCE/DISPL");
    for (CLoadcomb* c : *w.s.GetLoadcombList())
        if (c->GetExternal() && !hasResults(2, c->GetLoadcombNo())) w.NotYet("FORCE/DISPL");
}
// Creep combinations: three load cases with their factors a line, the first line named.
void Creepcmb(Writer& w) {
    for (CCreepComb* c : *w.s.GetCreepCombList()) {
        const CLoadfactList* facts = c->GetLoadfactList();
        if (facts->empty()) {
            w.Linef("CREEPCMB, %d,,,,,,, %s\r\n", c->GetCreepCombNo(), Quote(c->GetName()).c_str());
            continue;
        }
        for (size_t i = 0; i < facts->size(); i += 3) {
            std::string text = vx::Format("CREEPCMB, %d", c->GetCreepCombNo());
            for (size_t j = i; j < i + 3; ++j)
                text += j < facts->size() ? vx::Format(", %d, %s", (*facts)[j]->GetNo(), Num("%.3lf", (*facts)[j]->GetFact()).c_str())
                                          : std::string(", 0, 0");
            if (i == 0) text += ", " + Quote(c->GetName());
            w.Line(text + "\r\n");
        }
    }
}

// Creep load rows, on whatever load case their line added them to (every line that makes a load
// case comes before): the row keeps the creep combination in its type field and the creep type in
// its direction field. The first row of a creep load case carries its name.
void Creeplc(Writer& w) {
    for (CLoadcase* lc : *w.s.GetLoadcaseList()) {
        const bool creepCase = lc->GetType() == 4;
        bool first = true;
        for (const auto& in : *lc->GetLoadInpList()) {
            if (!in->GetCreep()) continue;
            double v[4];
            in->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            std::string text = vx::Format("CREEPLC, %d, %d, %d, %d, %d, %d, %s, %s, %s", lc->GetLoadcaseNo(), in->GetFromElemNo(),
                                          in->GetToElemNo(), in->GetElemInc(), in->GetType(), in->GetDirection(),
                                          Num("%.3lf", v[0]).c_str(), Num("%.3lf", v[2]).c_str(), Num("%.3lf", v[3]).c_str());
            if (first && creepCase) text += ", " + Quote(lc->GetName());
            first = false;
            w.Line(text + "\r\n");
        }
        if (creepCase && first) w.NotYet("CREEPLC");
    }
}
// Runs of consecutive numbers, in the order of the list: (first, last) pairs.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& numbers) {
    std::vector<std::pair<int, int>> runs;
    for (int n : numbers) {
        if (!runs.empty() && runs.back().second != INT_MAX && n == runs.back().second + 1) runs.back().second = n;
        else runs.emplace_back(n, n);
    }
    return runs;
}

// Runs of numbers that step evenly, in their order: (first, last, step), at most `most` numbers
// each. A run of one number steps by 1; a step that does not fit an int ends the run.
struct StepRun {
    int first, last, step;
};
std::vector<StepRun> StepRuns(const std::vector<int>& numbers, long long most) {
    std::vector<StepRun> runs;
    size_t i = 0;
    while (i < numbers.size()) {
        StepRun run{numbers[i], numbers[i], 1};
        size_t j = i + 1;
        if (j < numbers.size()) {
            const long long step = static_cast<long long>(numbers[j]) - numbers[i];
            if (step != 0 && step >= INT_MIN && step <= INT_MAX) {
                run.step = static_cast<int>(step);
                long long count = 1;
                while (j < numbers.size() && count < most && static_cast<long long>(numbers[j]) - numbers[j - 1] == step) {
                    run.last = numbers[j];
                    ++j;
                    ++count;
                }
            }
        }
        if (run.first == run.last) run.step = 1;
        runs.push_back(run);
        i = j;
    }
    return runs;
}

// A model is written as its first line (no base, nothing added, the name), one line per model it
// depends on (which adds that model's elements and the dependency, as reading the line again
// does), and, where the elements those give are not the model's own elements in their order, a
// line removing each run of them and a line adding each run of the model's own elements. The
// model 0 is the whole structure and no line makes it.
// A model is left out (named) where a line could not give it back: it depends on a model that is
// not written before it, or holds the number of an element that is not there.
void Model(Writer& w) {
    std::set<int> written;
    for (CModel* m : *w.s.GetModelList()) {
        const int no = m->GetModelNo();
        if (no == 0) continue;
        if (no < 0) {
            w.NotYet("MODEL");
            continue;
        }
        std::vector<int> got;  // the elements the dependency lines give when read
        std::unordered_set<int> gotSet;  // keeps the test linear in a large model's elements
        bool writable = true;
        for (int dep : *m->GetDepModelNoArray()) {
            CModel* other = written.count(dep) ? w.s.GetModelPtr(dep) : nullptr;
            if (!other) {
                writable = false;
                break;
            }
            for (int e : *other->GetElementNoArray())
                if (gotSet.insert(e).second) got.push_back(e);
        }
        for (int e : *m->GetElementNoArray())
            if (!w.s.GetElementPtr(e)) writable = false;
        if (!writable) {
            w.NotYet("MODEL");
            continue;
        }
        written.insert(no);
        w.Linef("MODEL, %d, -1, 0, 0, 0, 0, %s\r\n", no, Quote(m->GetModelName()).c_str());
        for (int dep : *m->GetDepModelNoArray()) w.Linef("MODEL, %d, -1, 1, %d, %d, 1\r\n", no, dep, dep);
        if (got == *m->GetElementNoArray()) continue;
        for (const auto& [from, to] : Runs(got)) w.Linef("MODEL, %d, -1, -3, %d, %d, 1\r\n", no, from, to);
        for (const auto& [from, to] : Runs(*m->GetElementNoArray())) w.Linef("MODEL, %d, -1, 3, %d, %d, 1\r\n", no, from, to);
    }
}

// A model's own modifications in the value order of MODMODIF. The copies a model holds of the
// modifications of the models it depends on are not written: reading a file makes them again from
// the models it depends on. Copies from a model that is gone cannot be made again: named.
void Modmodif(Writer& w) {
    for (CModel* m : *w.s.GetModelList())
        for (const auto& mod : *m->GetModelModifyList()) {
            const bool copied = mod->GetModel() != -1 && m->IsInheritedModify(mod.get());
            if (copied && w.s.GetModelPtr(mod->GetModel())) continue;
            if (copied || m->GetModelNo() <= 0) {
                w.NotYet("MODMODIF");
                continue;
            }
            int from = 0, to = 0, step = 0;
            mod->GetInterval(&from, &to, &step);
            double d[6];
            mod->GetValues(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
            std::string text = vx::Format("MODMODIF, %d, %d, %d, %d, %d", m->GetModelNo(), mod->GetType(), from, to, step);
            for (double x : d) text += ", " + Num("%.3lf", x);
            w.Line(text + "\r\n");
        }
}

// A calculation group: its first line makes it with its name; every load number is given by a
// line of a run of consecutive numbers (or by one line per number for the types that take one
// number a line). A group without load numbers cannot be given back (the line's number 0 would be
// taken or warned about) and is named instead.
// A group without load numbers, or of a type no line gives, cannot be written.
bool CalcGroupWritable(const CCalcGroup& g) {
    const int type = g.GetAnalysisType();
    return !g.GetLoadNoArray()->empty() && type >= 1 && type <= 8;
}

void Calcgrp(Writer& w) {
    for (CCalcGroup* g : *w.s.GetCalcGroupList()) {
        const int type = g->GetAnalysisType();
        const std::vector<int>& loads = *g->GetLoadNoArray();
        if (!CalcGroupWritable(*g)) {
            w.NotYet("CALCGRP");
            continue;
        }
        std::vector<std::pair<int, int>> runs;
        if (type == 1 || type == 2 || type == 5 || type == 6) runs = Runs(loads);
        else
            for (int n : loads) runs.emplace_back(n, n);
        bool first = true;
        for (const auto& [from, to] : runs) {
            std::string text = vx::Format("CALCGRP, %d, %d, %d, %d, 1", g->GetCalcGroupNo(), type, from, to);
            if (first) text += ", " + Quote(g->GetName());
            first = false;
            w.Line(text + "\r\n");
        }
    }
}

// An analysis whose model or first calculation group is gone, or whose group is not written
// itself, would be refused when read: it is named instead.
void Analysis(Writer& w) {
    for (CAnalysis* a : *w.s.GetAnalysisList()) {
        const CCalcGroup* group = w.s.GetCalcGroupPtr(a->GetFirstCalcGroup());
        if (a->GetModel() == 0 || !w.s.GetModelPtr(a->GetModel()) || !group || !CalcGroupWritable(*group))
            w.NotYet("ANALYSIS");
        else
            w.Linef("ANALYSIS, %d, %d, %d, %d, 0, %s\r\n", a->GetAnalysisNo(), a->GetModel(), a->GetFirstCalcGroup(), a->GetAnSetupNo(),
                Quote(a->GetName()).c_str());
    }
}

void Ansetup(Writer& w) {
    for (CAnalysisSetup* a : *w.s.GetAnalysisSetupList())
        w.Linef("ANSETUP, %i, %i, 0, 0, 0  %s\r\n", a->GetNo(), a->GetIncludeAxial(), Quote(a->GetName()).c_str());
}

// Axial forces of elements, one line per record in the element's order: a given force with its
// moments (type 1) or a load case with its factor (type 2). Records taken from stored results
// (type 3) are made by a model modification, not by a line, and are named.
void Axial(Writer& w) {
    for (CElement* e : *w.s.GetElementList())
        for (const auto& a : *e->GetAxialList()) {
            if (a->GetType() == 1)
                w.Linef("AXIAL, %d, %d, 1, 1, %s, %s, %s\r\n", e->GetNo(), e->GetNo(), Num("%.3lf", a->GetAxialValue()).c_str(),
                        Num("%.3lf", a->GetMLValue()).c_str(), Num("%.3lf", a->GetMNValue()).c_str());
            else if (a->GetType() == 2 && a->GetLoadcaseNo() > 0)
                w.Linef("AXIAL, %d, %d, 1, 2, %d, %s\r\n", e->GetNo(), e->GetNo(), a->GetLoadcaseNo(),
                        Num("%.3lf", a->GetLoadcaseFac()).c_str());
            else
                w.NotYet("AXIAL");
        }
}

void MemberLines(Writer& w) {
    for (CMember* m : *w.s.GetMemberList()) {
        const auto* elements = m->GetElementList();
        if (elements->empty()) {
            w.NotYet("MEMBER");
            continue;
        }
        for (const CElement* e : *elements)
            w.Linef("MEMBER, %d, %d, %d, %d, 1, %s\r\n", m->GetNo(), m->GetType(), e->GetNo(), e->GetNo(),
                              Quote(m->GetName()).c_str());
    }
}

void Esel(Writer& w) {
    for (CSelection* sel : *w.s.GetSelectionList()) {
        const auto* ranges = sel->GetSelectionArrayPtr();
        for (size_t i = 0; i < ranges->size(); ++i) {
            const auto& r = (*ranges)[i];
            if (i == 0)
                w.Linef("ESEL, %d, %d, %d, %d, %s\r\n", sel->GetNo(), r[0], r[1], r[2], Quote(sel->GetName()).c_str());
            else
                w.Linef("ESEL, %d, %d, %d, %d\r\n", sel->GetNo(), r[0], r[1], r[2]);
        }
    }
}

// Ordinary combinations: three factors a line; a combination of more factors takes more lines of
// its number, and a combination of cases and combinations one run of lines per kind.
void Ordcomb(Writer& w) {
    for (CLoadcomb* c : *w.s.GetLoadcombList()) {
        if (c->GetExternal()) continue;
        const std::string ls = WordOrNumber(LimitStateWord(c->GetLimitState()), c->GetLimitState());
        bool named = false;
        for (int kind = 1; kind <= 2; ++kind) {
            std::vector<const CLoadfact*> facts;
            for (const auto& f : *c->GetLoadfactList())
                if ((f->GetCode() == 1) == (kind == 1)) facts.push_back(f.get());
            for (size_t i = 0; i < facts.size(); i += 3) {
                std::string text = vx::Format("ORDCOMB, %d, %s, %s", c->GetLoadcombNo(), ls.c_str(), kind == 1 ? "LC" : "OC");
                for (size_t j = i; j < i + 3 && j < facts.size(); ++j)
                    text += vx::Format(", %d, %s", facts[j]->GetNo(), Num("%.2lf", facts[j]->GetFact()).c_str());
                if (!named) text += std::string(", ") + Quote(c->GetName());
                named = true;
                w.Line(text + "\r\n");
            }
        }
        if (!named) w.NotYet("ORDCOMB");  // a combination without factors
    }
}

// Sorted combinations: each run of factors of one kind, in the order of the list, three factors a
// line; the first line carries the name. A combination without factors is one line without them.
void Sortcomb(Writer& w) {
    for (CSortComb* c : *w.s.GetSortCombList()) {
        const int ls = c->GetLimitState();
        const std::string head = vx::Format("SORTCOMB, %d, %s, ", c->GetSortCombNo(), WordOrNumber(LimitStateWord(ls), ls).c_str());
        const CLoadfactList* facts = c->GetLoadfactList();
        bool named = false;
        auto line = [&](int kind, const std::string& factors) {
            std::string text = head + vx::Format("%d, %d", kind, c->GetCombMethod()) + factors;
            if (!named) text += ", " + Quote(*c->GetName());
            named = true;
            w.Line(text + "\r\n");
        };
        for (size_t i = 0; i < facts->size();) {
            const int kind = (*facts)[i]->GetCode();
            std::string factors;
            size_t j = i;
            for (; j < facts->size() && j < i + 3 && (*facts)[j]->GetCode() == kind; ++j)
                factors += vx::Format(", %d, %s", (*facts)[j]->GetNo(), Num("%.2lf", (*facts)[j]->GetFact()).c_str());
            for (size_t k = j; k < i + 3; ++k) factors += ", 0, 0";
            line(kind, factors);
            i = j;
        }
        if (!named) line(1, ", 0, 0, 0, 0, 0, 0");
    }
}

// Sort-combination lines: each run of evenly stepping element numbers a line, every line with the
// line's limit state, interval and code (later lines of a number only add elements). A line
// without element numbers cannot be given back (a range adds at least one number): it is named.
// A run holds at most as many numbers as one SORTLINE range may name.
constexpr long long kSortLineMostNumbers = 1000000;
void Sortline(Writer& w) {
    for (CSortCombLine* l : *w.s.GetSortCombLineList()) {
        if (l->GetElementNoArray()->empty()) {
            w.NotYet("SORTLINE");
            continue;
        }
        int first = 0, last = 0, step = 0;
        l->GetSortCombInterval(&first, &last, &step);
        const int ls = l->GetLimitState();
        bool named = false;
        for (const StepRun& run : StepRuns(*l->GetElementNoArray(), kSortLineMostNumbers)) {
            std::string text = vx::Format("SORTLINE, %d, %s, %d, %d, %d, %d, %d, %d, %d", l->GetSortCombLineNo(),
                                          WordOrNumber(LimitStateWord(ls), ls).c_str(), run.first, run.last, run.step,
                                          first, last, step, l->GetCalcCode(7));
            if (!named) text += ", " + Quote(l->GetName());
            named = true;
            w.Line(text + "\r\n");
        }
    }
}

// External design forces: every section force of the result store filed under the design code on
// an element numbered below 0 (a design section of reference line 0).
void Sectforce(Writer& w) {
    constexpr int kDesignForceCode = 16;
    const CMemResBase* store = w.s.GetMemResBasePtr();
    if (!store) return;
    const CMemResNode* codeNode = store->GetCodeResNode(RES_ITEM_SECT_FORCE, kDesignForceCode);
    if (!codeNode) return;
    std::set<int> elements;
    for (int n = 0; n < codeNode->GetSize(); ++n)
        if (const CMemResNode* numberNode = codeNode->GetChild(n))
            for (int e = 0; e < numberNode->GetSize(); ++e)
                if (const CMemResNode* el = numberNode->GetChild(e); el && el->GetID() < 0) elements.insert(-el->GetID());
    for (int positive : elements) {
        std::vector<std::unique_ptr<CForce>> list;
        store->RetrieveSectionForceList(0, w.s.GetNo(), -positive, 0.0, kDesignForceCode, &list);
        for (const auto& f : list) {
            const int ls = f->GetLimitState();
            std::string text = vx::Format("SECTFORCE, %d, %s, %d, %d", f->GetLoadCombNo(), WordOrNumber(LimitStateWord(ls), ls).c_str(),
                                          -f->GetElementNo(), f->GetLongTermCombNo());
            for (int i : {1, 3, 5, 0, 2, 4}) text += ", " + Num("%.2lf", f->GetForce(i));
            w.Line(text + "\r\n");
        }
    }
}


void Dcconv(Writer& w) {
    double o[6];
    w.s.GetConvOptions(o);
    w.Linef("DCCONV, %d, %s, %s, %s, %d\r\n", static_cast<int>(o[0]), Num("%lf", o[1]).c_str(), Num("%lf", o[2]).c_str(),
                      Num("%lf", o[3]).c_str(), static_cast<int>(o[4]));
}

// Capacity charts from the project's chart list; the computed points and the plotting settings
// are no input and make no line.
void Chart(Writer& w) {
    for (const CChart* c : *w.s.GetChartList())
        w.Linef("CHART, %d, %d, %d, %s, %d, %d, %s, %s, %s, %s\r\n", c->GetNo(), c->GetType(), c->GetRefLineNo(),
                Num("%.3lf", c->GetStationNo()).c_str(), c->GetLimitState(), c->GetUseDesignEps(),
                Num("%.3lf", c->GetEpslimC()).c_str(), Num("%.3lf", c->GetEpslimS()).c_str(),
                Num("%.3lf", c->GetEpslimP()).c_str(), Quote(*c->GetName()).c_str());
}

// A line of a biaxial chart (type 3) carries the chart's angle range, any other line its own angle.
void Chartln(Writer& w) {
    for (const CChart* c : *w.s.GetChartList())
        for (const auto& l : *c->GetChartLineList()) {
            if (c->GetType() == 3)
                w.Linef("CHARTLN, %d, %s, %s, %s, %d\r\n", c->GetNo(), Num("%.1lf", c->GetPhiMin()).c_str(),
                        Num("%.1lf", c->GetPhiMax()).c_str(), Num("%.1lf", l->GetN()).c_str(), l->GetDensity());
            else
                w.Linef("CHARTLN, %d, %s,, %s, %d\r\n", c->GetNo(), Num("%.1lf", l->GetPhi()).c_str(),
                        Num("%.3lf", l->GetN()).c_str(), l->GetDensity());
            // A point count that is no density level has no value on the line.
            const int count = l->GetCount();
            if (count != 15 && count != 25 && count != 45 && count != 95) w.NotYet("CHARTLN");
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

// The lines of a section under every concrete code, one vector of lines per code.
std::vector<std::vector<std::string>> LinesByCode(CStructure& s, void (*section)(Writer&)) {
    std::vector<std::vector<std::string>> byCode;
    for (int code = kFirstConcrCode; code <= kLastConcrCode; ++code) {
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
        byCode.push_back(std::move(lines));
    }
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

// The six sets whose line layout follows the concrete code; the command table names these.
template void UnderOwnCode<Mconcr>(Writer&);
template void UnderOwnCode<Mreinf>(Writer&);
template void UnderOwnCode<Mtend>(Writer&);
template void UnderOwnCode<Dpreinf>(Writer&);
template void UnderOwnCode<Dptend>(Writer&);
template void UnderOwnCode<Dpsect>(Writer&);

// Appends the section (header, legend, lines) to `out`: 1 when it holds a line, else 0.
int RunSection(CStructure& s, const CommandRow& row, std::string& out, int header, std::vector<std::string>* leftOut,
               TrialProjects* trial = nullptr) {
    Writer w{s, out, false, {}};
    w.trial = trial;
    if (header != 0 && row.header != 0) {
        out += CStructure::GetString(row.header);
        out += "\r\n";
        if (row.legend != 0) out += CStructure::GetString(row.legend);
    }
    row.writer(w);
    if (leftOut)
        for (std::string& k : w.leftOut) leftOut->push_back(std::move(k));
    return w.wrote ? 1 : 0;
}

}  // namespace ascii

int CStructure::GenerateAscii(int command, std::string& out, int header, int /*sectionMode*/, int /*unused*/) {
    out.clear();
    const CommandRow* row = FindCommandRow(command);
    return row && row->writer ? ascii::RunSection(*this, *row, out, header, nullptr) : 0;
}

std::string CStructure::GenerateAsciiText(int header, int keepEmpty, std::vector<std::string>* leftOut) {
    const std::string rule = GetString(900);
    std::string text = rule + "\r\n";
    text += GetString(901) + GetName() + "\r\n";
    // Without a model-database binding the line ends after its colon.
    text += GetString(902) + "\r\n";
    text += GetString(903) + GetDateString() + " - " + GetTimeString() + "\r\n";
    text += rule + "\r\n";
    // Each section goes straight into the text, after its two empty lines; a section without
    // lines is cut off again unless empty sections are kept.
    ascii::TrialProjects trial;
    for (const CommandRow& row : CommandRows()) {
        if (!row.writer) continue;
        const size_t start = text.size();
        text += "\r\n\r\n";
        if (!ascii::RunSection(*this, row, text, header, leftOut, &trial) && !keepEmpty) text.resize(start);
    }
    text += "\r\n\r\n" + GetString(909) + "\r\n";
    return text;
}

int CStructure::GenerateAsciiFile(const std::string& path, int header, int keepEmpty, std::string* message) {
    namespace fs = std::filesystem;
    auto fail = [&](const std::string& why) {
        if (message) *message = "Unable to write the command file \"" + path + "\": " + why;
        return -2;
    };
    if (path.empty()) return fail("no file name");
    std::error_code probe;
    if (fs::is_directory(path, probe)) return fail("it is a folder");
    std::vector<std::string> leftOut;
    const std::string text = GenerateAsciiText(header, keepEmpty, &leftOut);

    // A temporary file beside the target, on disk before it is renamed over it.
    std::string why;
    if (!vx::ReplaceTextFile(path, text, false, &why)) return fail(why);
    if (leftOut.empty()) {
        if (message) message->clear();
        return 0;
    }
    if (message) {
        std::string kinds;
        for (const std::string& k : leftOut) kinds += (kinds.empty() ? "" : ", ") + k;
        *message = "The command file \"" + path + "\" lacks the objects of " + kinds +
                   ": writing them is not available yet.";
    }
    return -1;
}
