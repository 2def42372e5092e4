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
#include "command/AsciiWriter.h"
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
#include "platform/NumberText.h"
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
