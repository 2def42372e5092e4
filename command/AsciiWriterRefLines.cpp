// The command-text writer's opening sections and the reference lines: the PROJECT line, the
// aliases, and each reference line with its axis, segments, coordinates, columns and profiles.
#include <cmath>
#include <string>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/RoadProfile.h"
#include "geometry/VerSegment.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace ascii {

// ---- project, spectra, aliases, reference lines ------------------------------------------------

void Project(Writer& w) {
    const int concr = w.Concr();
    const std::string steel = w.s.GetSteelCode() == 202 ? "NS3472_3" : "NS3472";
    w.Linef("PROJECT, %d, %s, %s, %s\r\n", w.s.GetProjectNo(), WordOrNumber(ConcrCodeWord(concr), concr).c_str(),
                      steel.c_str(), Quote(w.s.GetName()).c_str());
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
        } else {
            // The axis number as the line gave it: a non-whole one reads back as itself and places
            // the column on the axis of its whole part again.
            w.Linef("RFLCOLUM %3d  %3d  %3d  %4s  %s \r\n", line->GetNo(), line->GetRefLineFromColumn(), type,
                    Num("%4.0f", location).c_str(), rest.c_str());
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

}  // namespace ascii
