// The command-text writer's charts and tendons: chart lines, and one line per tendon and section.
#include <memory>
#include <string>
#include <vector>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace ascii {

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
// A stressing code other than 2 (one a document or an older file holds) stresses end 1 first, as 1
// does; the line gives 1, which TENSTRESS takes, for it.
std::string TenstressLine(const CTendon& t) {
    return vx::Format("TENSTRESS, %d, ", t.GetNo()) + Num("%.3lf", t.GetStress1()) + ", " +
           Num("%.3lf", t.GetStress2()) + vx::Format(", %d\r\n", t.GetStressCode() == 2 ? 2 : 1);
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
                const bool byElements = t->GetGeomType() == 0;
                if (!first || !g->FitsGeomType(t->GetGeomType(), keyword[6] == 'L')) {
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

// Capacity charts from the project's chart list; the computed points and the plotting settings
// are no input and make no line. Only a strain chart (type 4) has the end of its strain interval
// as value 10.
void Chart(Writer& w) {
    for (const CChart* c : *w.s.GetChartList()) {
        const std::string end = c->GetType() == 4 ? Num("%.3lf", c->GetEpslimC2()) + ", " : std::string();
        w.Linef("CHART, %d, %d, %d, %s, %d, %d, %s, %s, %s, %s%s\r\n", c->GetNo(), c->GetType(), c->GetRefLineNo(),
                Num("%.3lf", c->GetStationNo()).c_str(), c->GetLimitState(), c->GetUseDesignEps(),
                Num("%.3lf", c->GetEpslimC()).c_str(), Num("%.3lf", c->GetEpslimS()).c_str(),
                Num("%.3lf", c->GetEpslimP()).c_str(), end.c_str(), Quote(*c->GetName()).c_str());
    }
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

}  // namespace ascii
