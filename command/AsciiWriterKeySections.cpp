// The command-text writer's key sections: cross-section types and dimensions, points, panels,
// connections and faces, and the reinforcement, tendon, shear and torsion areas of key sections,
// with the reinforcement and shear-reinforcement types.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "command/FrameSection.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/LineElem.h"
#include "geometry/SectPoint.h"
#include "model/LibProfile.h"
#include "model/ProfileLib.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace ascii {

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
    const double no = ks.GetStationNo();
    return IsFrameSectionType(t) && no >= 1.0 && no == std::floor(no) && no <= 2147483647.0;
}

// Walks every key section of the reference lines in list order, except the frame sections.
template <class F>
void EachKeySection(Writer& w, F f) {
    for (CRefLine* line : *w.s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList())
            if (!IsFrameSection(*ks)) f(*ks);
}

// "%d, %s" of the line number and Num("%.3lf", station).
std::string Place(const CKeySection& ks) {
    char field[16];
    std::string text(field, std::to_chars(field, field + sizeof field, ks.GetRefLineNo()).ptr);
    text += ", ";
    if (!vx::AppendWholeFixed(text, ks.GetStationNo(), 3)) text += Num("%.3lf", ks.GetStationNo());
    return text;
}

const std::string& Writer::PlaceOf(const CKeySection& ks) {
    if (placed != &ks) {
        place = Place(ks);
        placed = &ks;
    }
    return place;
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

// Whether LawLines writes no line for direction `xy` of `p` and gives it back: the law every new
// point starts with.
bool StartingLaw(const CSectPoint& p, int xy, bool derived) {
    const int i = xy - 1;
    return p.GetParaType(i) == 1 && p.GetAfactor(i) == 0.0 && p.GetBfactor(i) == 0.0 &&
           (derived || p.GetCfactor(i) == 0.0);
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
    // The flat list's points by polyline and number; a type that makes its points needs none.
    std::set<std::pair<int, double>> flat, flatRadius;
    if (!regenerated)
        for (const auto& q : *ks.GetSectPointList())
            (q->IsRadius() ? flatRadius : flat).emplace(q->GetPLine(), q->GetNo());
    std::string sectpt, ptfunc;
    for (const auto& pl : *ks.GetPolyLineList()) {
        for (const auto& p : *pl->GetSectPointList()) {
            const bool own = !regenerated && (p->IsRadius() ? flatRadius : flat).count({p->GetPLine(), p->GetNo()}) != 0;
            if (!regenerated && !own) {
                const std::string line = SectptLine(head, pl->GetNo(), *p);
                if (line.empty()) w.NotYet("SECTPT");
                sectpt += line;
            }
            const int x = p->GetParaType(0);
            const bool derivedX = next && x == 1, derivedY = next && (x == 1 || x == -1) && p->GetParaType(1) == 1;
            // Most points keep the law they started with: no line, and no text made for one.
            if (StartingLaw(*p, 1, derivedX) && StartingLaw(*p, 2, derivedY)) continue;
            std::string lines;
            const std::string at = "PTFUNC, " + head + vx::Format(", %d, ", pl->GetNo()) + Num("%.0lf", p->GetNo());
            const bool exact = LawLines(lines, at, *p, 1, derivedX) && LawLines(lines, at, *p, 2, derivedY);
            // A line finds the first point of its number in the polyline. A type that makes its
            // points makes them anew, laws and all.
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
bool HasXsectLine(int type) { return (type >= 1 && type <= 14) || type == 20 || type == 21; }
// The steel types whose XSECT (and DIM) line makes points, elements and stresses anew.
bool IsSteelXsect(int type) { return (type >= 1000 && type <= 1005) || type >= 10000; }

// How the written file gives back the library profiles that key sections use. It is read into a
// new project, whose library is the built-in table: a used row that the new library holds under
// its name with the same values is named alone; any other is written as a LIBPROF line first
// (library order, one line per distinct row), which appends it and makes its name stand for it.
// A section is written by its profile's name where the name stands for its row when the line is
// read: not where a user alias or a later row of the same name shadows it.
struct ProfilePlan {
    std::vector<CLibProfile*> libprof;  // the LIBPROF lines, in order
    std::set<int> byName;               // the section types whose name gives their row back
};

std::string UpperName(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

ProfilePlan PlanProfiles(Writer& w) {
    ProfilePlan plan;
    const auto& lib = w.s.GetProfileLib();
    std::set<int> used;
    for (CRefLine* line : *w.s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList())
            if (ks->GetType() >= 10000 && static_cast<size_t>(ks->GetType() - 10000) < lib.size() &&
                lib[static_cast<size_t>(ks->GetType() - 10000)])
                used.insert(ks->GetType());
    if (used.empty()) return plan;
    CStructure* fresh = Defaults(w.s, 2);
    const auto& freshLib = fresh->GetProfileLib();
    // The row a name stands for in a new project, or null.
    auto freshRow = [&](const std::string& name) -> CLibProfile* {
        double v = 0;
        if (!fresh->GetStructureCmd() || !fresh->GetStructureCmd()->GetAlias(name, v) || v < 10000) return nullptr;
        const size_t i = static_cast<size_t>(v - 10000);
        return i < freshLib.size() ? freshLib[i].get() : nullptr;
    };
    for (int type : used) {
        CLibProfile& p = *lib[static_cast<size_t>(type - 10000)];
        CLibProfile* known = freshRow(p.GetName());
        if (known && SameLibProfile(*known, p)) continue;
        bool planned = false;
        for (CLibProfile* q : plan.libprof) planned = planned || SameLibProfile(*q, p);
        if (!planned) plan.libprof.push_back(&p);
    }
    const CStructureCmd* cmd = w.s.GetStructureCmd();
    for (int type : used) {
        CLibProfile& p = *lib[static_cast<size_t>(type - 10000)];
        const std::string upper = UpperName(p.GetName());
        if (cmd && (cmd->IsReservedAlias(p.GetName()) || cmd->GetUserAliasTable().count(upper))) continue;
        CLibProfile* stands = freshRow(p.GetName());
        for (CLibProfile* q : plan.libprof)
            if (UpperName(q->GetName()) == upper) stands = q;
        if (stands && SameLibProfile(*stands, p)) plan.byName.insert(type);
    }
    return plan;
}

// The type of a steel section's XSECT line: a library profile by its name where the name gives it
// back, else the number (and the profile is named as not written).
std::string SteelTypeText(Writer& w, const ProfilePlan& plan, int type) {
    if (type >= 10000) {
        if (plan.byName.count(type)) return w.s.GetProfileLib()[static_cast<size_t>(type - 10000)]->GetName();
        w.NotYet("LIBPROF");
    }
    return vx::Format("%d", type);
}

// The library profiles the key sections need, as LIBPROF lines before the sections that name them.
void Libprof(Writer& w) {
    for (CLibProfile* p : PlanProfiles(w).libprof) {
        const double* v = p->GetValues();
        int last = CLibProfile::kValueCount - 1;
        while (last > 1 && v[last] == 0.0) --last;
        std::string text = "LIBPROF";
        for (int k = 0; k <= last; ++k) text += ", " + Num("%.15g", v[k]);
        w.Line(text + ", " + Quote(p->GetName()) + "\r\n");
    }
}

// Whether the section's reference line holds a key section after it: reading a file ends by
// computing the type-1 laws of its points towards that section.
bool HasNextKeySection(Writer& w, const CKeySection& ks) {
    CRefLine* line = w.s.GetRefLinePtr(ks.GetRefLineNo());
    if (!line || line->GetNo() < 1 || line->GetKeySectionList()->empty()) return false;
    return line->GetKeySectionList()->back().get() != &ks;
}

// Whether the section gets a DIM line: a shape whose dimensions were never given holds zeros,
// which DIM refuses, and its XSECT line alone reads back to the same section.
bool DimGiven(const CKeySection& ks) {
    const int t = ks.GetType();
    bool given = false;
    for (int i = 0; i < 8; ++i) given = given || ks.GetSpecParam(i) != 0.0;
    return given || !(t == 11 || t == 12 || (t >= 2 && t <= 5) || (t >= 1000 && t <= 1005));
}

// A section hung by one of its points that no line before CONN makes on reading: SECT names the
// point before DIM or PT make it, and these may never come (or make no such point). The points
// of an undimensioned shape appear only when the whole file has been read, so CONN, which checks
// its point, would be refused.
bool HangsByMissingPoint(const CKeySection& ks) {
    const int c = ks.GetConnectType();
    return ks.GetRefLineNo() > 0 && (c == 3 || c == 4) &&
           (!DimGiven(ks) || !ks.GetSectPointPtr(static_cast<double>(ks.GetConnectSectPointNo())));
}

// Whether a CONN line gives the section's connection back: CONN makes the kind with offsets (2 or
// 4) exactly when an offset is given, the kind without (1 or 3) otherwise, and stores the offsets
// as given. A section made by SECT keeps its kind as given, so that it may hold offsets under a
// kind without them (or none under a kind with them), which only a SECT line gives back.
bool ConnReadsBack(const CKeySection& ks) {
    const int c = ks.GetConnectType();
    const bool offsets = std::fabs(ks.GetDeltaX()) > 1e-5 || std::fabs(ks.GetDeltaY()) > 1e-5;
    return (c == 1 || c == 3) ? !offsets : (c == 2 || c == 4) ? offsets : false;
}

// The sections whose connection is written by their SECT line instead of a CONN line.
bool ConnectedBySect(const CKeySection& ks) {
    return ks.GetRefLineNo() > 0 && (HangsByMissingPoint(ks) || !ConnReadsBack(ks));
}

void Xsect(Writer& w) {
    const ProfilePlan plan = PlanProfiles(w);
    EachKeySection(w, [&](const CKeySection& ks) {
        const int t = ks.GetType();
        if (t >= 11 && t <= 13 && ConnectedBySect(ks) && ks.GetMatType() == 1)
            // SECT carries the connection itself, takes a point that is yet to come and keeps the
            // kind and the offsets as given.
            w.Linef("SECT, %s, %d, %d, %d, %d, %d, %d, %s, %s, %s\r\n", w.PlaceOf(ks).c_str(), t, ks.GetMatParNo(),
                    ks.GetDesParNo(), ks.GetSectDesParNo(), ks.GetConnectType(), ks.GetConnectSectPointNo(),
                    Num("%.3lf", ks.GetDeltaX()).c_str(), Num("%.3lf", ks.GetDeltaY()).c_str(),
                    Quote(ks.GetName()).c_str());
        else if (t >= 11 && t <= 14 && (ks.GetMatType() == 1 || ks.GetMatType() == 2))
            // A concrete or a steel section, as the material kind of its line gives it.
            FieldLine(w, "XSECT").Text(w.PlaceOf(ks)).Int(t).Text(ks.GetMatType() == 2 ? "STEEL" : "CONCR")
                .Int(ks.GetMatParNo()).Int(ks.GetDesParNo()).Int(ks.GetSectDesParNo()).Name(ks.GetName()).End();
        else if (t >= 1 && t <= 10)
            w.Linef("XSECT, %s, %d, %s, %s, %s\r\n", w.PlaceOf(ks).c_str(), t,
                    Num("%.3lf", ks.GetYoungsModulus()).c_str(), Num("%.3lf", ks.GetPoisson()).c_str(),
                    Quote(ks.GetName()).c_str());
        else if (t == 20 || t == 21)
            w.Linef("XSECT, %s, %d, %s\r\n", w.PlaceOf(ks).c_str(), t, Quote(ks.GetName()).c_str());
        else if (IsSteelXsect(t) && (ks.GetMatType() == 1 || ks.GetMatType() == 2))
            w.Linef("XSECT, %s, %s, %s, %d, %d, %d, %s\r\n", w.PlaceOf(ks).c_str(), SteelTypeText(w, plan, t).c_str(),
                    ks.GetMatType() == 2 ? "STEEL" : "CONCR", ks.GetMatParNo(), ks.GetDesParNo(), ks.GetSectDesParNo(),
                    Quote(ks.GetName()).c_str());
        else
            w.NotYet("XSECT");
    });
    // The profile lists of the lines, which only the older syntax's PROFILE and PANEL fill: no line
    // of the language makes such a section, so the document and the base keep them and the command
    // file names them.
    for (const CRefLine* line : *w.s.GetRefLineList()) {
        if (!line->GetProfileStdList()->empty()) w.NotYet("PROFILE of the older syntax");
        if (!line->GetProfileGenList()->empty()) w.NotYet("PANEL of the older syntax");
    }
}

void Dim(Writer& w) {
    EachKeySection(w, [&](const CKeySection& ks) {
        const int t = ks.GetType();
        auto p = [&](int i, const char* f) { return Num(f, ks.GetSpecParam(i)); };
        if (!DimGiven(ks)) return;
        if (t == 11)
            w.Linef("DIM, %s, %s, %s, %s, %s, %s, %s\r\n", w.PlaceOf(ks).c_str(), p(0, "%.0lf").c_str(),
                    p(1, "%.0lf").c_str(), p(2, "%.0lf").c_str(), p(3, "%.0lf").c_str(), p(4, "%.0lf").c_str(),
                    p(5, "%.0lf").c_str());
        else if (t == 12)
            w.Linef("DIM, %s, %s, %s\r\n", w.PlaceOf(ks).c_str(), p(0, "%.0lf").c_str(), p(1, "%.0lf").c_str());
        else if (t == 1)
            w.Linef("DIM, %s, %s, %s, %s, %s\r\n", w.PlaceOf(ks).c_str(), p(0, "%.6lf").c_str(), p(1, "%.6lf").c_str(),
                    p(2, "%.6lf").c_str(), p(3, "%.6lf").c_str());
        else if (t == 20 || t == 21)
            w.Linef("DIM, %s, %s, %s,  %s\r\n", w.PlaceOf(ks).c_str(), p(0, "%.3lf").c_str(), p(1, "%.3lf").c_str(),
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

// What a section type makes of its parameters by itself: the points and polylines CalcSectPoints
// gives a plain section of the same type and parameters (nothing else of the section goes into
// them), against which the writer tells the user's points and polylines from the type's. Each
// distinct shape is made once per text and kept: the sections of one girder mostly share theirs.
class PlainShapes {
public:
    const CKeySection& Of(const CKeySection& ks) {
        const int type = ks.GetType();
        double p[CKeySection::kParamCount];
        ks.GetParamArray(p);
        // The parameters' bytes: a minus zero makes other points than a zero.
        std::string key(sizeof type + sizeof p, '\0');
        std::memcpy(key.data(), &type, sizeof type);
        std::memcpy(key.data() + sizeof type, p, sizeof p);
        std::unique_ptr<CKeySection>& made = m_made[key];
        if (!made) {
            made = std::make_unique<CKeySection>(ks.GetStationNo(), type, ks.GetName());
            made->SetParam(p);
            made->CalcSectPoints();
        }
        return *made;
    }

private:
    std::unordered_map<std::string, std::unique_ptr<CKeySection>> m_made;
};

// The POLY lines of a key section's polylines that neither its type nor its PT lines make, written
// before the SECTPT lines that put points into them (a POLY line replaces its polyline, points
// and all). PT lines make polyline 1 as an open polyline of type 4; another polyline 1 under PT
// points cannot be given back and is named.
void KeySectionPolyLines(Writer& w, const CKeySection& ks, PlainShapes& shapes) {
    if (ks.GetPolyLineList()->empty()) return;
    // A type that does not make its points makes no polyline either.
    const CKeySection* plain = ks.RegeneratesSectPoints() ? &shapes.Of(ks) : nullptr;
    const bool ptLines = HasPtLines(ks) && !ks.GetSectPointList()->empty();
    for (const auto& pl : *ks.GetPolyLineList()) {
        if (plain && plain->GetPolyLinePtr(pl->GetNo())) continue;
        if (ptLines && pl->GetNo() == 1) {
            if (pl->GetType() != 4 || pl->GetClosed() != 0) w.NotYet("POLY");
            continue;
        }
        FieldLine(w, "POLY").Text(w.PlaceOf(ks)).Int(pl->GetNo()).Int(pl->GetClosed()).Int(pl->GetType()).End();
    }
}

// A section type that makes its own points makes them anew when its DIM line is read: points that
// differ from those (as PT may have put there) cannot come back, and are named.
void RegeneratedPointsCheck(Writer& w, const CKeySection& ks, PlainShapes& shapes) {
    const auto& mine = *ks.GetSectPointList();
    const auto& made = *shapes.Of(ks).GetSectPointList();
    bool same = mine.size() == made.size();
    // An arc's entry (number 0) is no point of its own: the type makes it anew from the DIM line,
    // its radius with it (a circle's arcs hold theirs only once the section is updated).
    for (size_t i = 0; same && i < mine.size(); ++i)
        same = mine[i]->GetNo() == made[i]->GetNo() &&
               (mine[i]->GetNo() == 0 || (mine[i]->GetX() == made[i]->GetX() && mine[i]->GetY() == made[i]->GetY()));
    if (!same) w.NotYet("PT");
}

void PtLines(Writer& w, const CKeySection& ks) {
    for (const auto& pt : *ks.GetSectPointList()) {
        FieldLine line(w, "PT");
        line.Text(w.PlaceOf(ks)).Real(pt->GetNo(), 0);
        if (pt->IsRadius())
            line.Text("RAD").Real(pt->GetR(), 0, Back::Per1000);
        else
            line.Int(pt->GetType()).Real(pt->GetX(), 0, Back::Per1000).Real(pt->GetY(), 0, Back::Per1000);
        line.End();
    }
}

void Pt(Writer& w) {
    PlainShapes shapes;
    EachKeySection(w, [&](const CKeySection& ks) {
        if (!HasPtLines(ks)) {
            if (HasXsectLine(ks.GetType()) && !ks.GetSectPointList()->empty()) RegeneratedPointsCheck(w, ks, shapes);
            return;
        }
        PtLines(w, ks);
    });
    // After every point: the SECTPT points and the laws of points (PTFUNC) of each key section
    // that has an XSECT line.
    EachKeySection(w, [&](const CKeySection& ks) {
        if (!HasXsectLine(ks.GetType())) return;
        KeySectionPolyLines(w, ks, shapes);
        PointLines(w, ks, w.PlaceOf(ks), HasPtLines(ks), HasNextKeySection(w, ks));
    });
}

void Conn(Writer& w) {
    EachKeySection(w, [&](const CKeySection& ks) {
        if (ks.GetRefLineNo() <= 0) return;  // sections of line 0 hang on no line
        const int c = ks.GetConnectType();
        if (ConnectedBySect(ks)) {
            const int t = ks.GetType();
            // Only SECT takes such a point or such offsets, for these types and concrete.
            if (t < 11 || t > 13 || ks.GetMatType() != 1) w.NotYet("CONN");
        } else if (c == 2 || (c == 1 && (ks.GetDeltaX() != 0.0 || ks.GetDeltaY() != 0.0)))
            w.Linef("CONN, %s, 1,, %s, %s\r\n", w.PlaceOf(ks).c_str(), Num("%.3lf", ks.GetDeltaX()).c_str(),
                    Num("%.3lf", ks.GetDeltaY()).c_str());
        else if (c == 3 || c == 4)
            w.Linef("CONN, %s, 2, %d, %s, %s\r\n", w.PlaceOf(ks).c_str(), ks.GetConnectSectPointNo(),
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
            w.Linef("SECTFACE, %s, %d, %d, 1, %s\r\n", w.PlaceOf(ks).c_str(), no, no, f <= 4 ? kFaces[f] : "");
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
                w.Linef("PANEL, %s, %d, %s, %s, %s\r\n", w.PlaceOf(ks).c_str(), e->GetNo(), Num("%.0lf", p[0]).c_str(),
                        Num("%.0lf", p[1]).c_str(), Num("%.0lf", e->GetThick1(), Back::Per1000).c_str());
            } else if (IsLelem(*e)) {
                std::string text =
                    vx::Format("LELEM, %s, %d, %d, %d, %d, %d, %d", w.PlaceOf(ks).c_str(), e->GetNo(), e->GetPhase(),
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

// A number the format writes as "%d" after truncation: as that where the value is whole, else as
// the shortest text that reads back to it.
std::string Whole(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 2147483647.0) return vx::Format("%d", static_cast<int>(v));
    return Num("%.0lf", v);
}

constexpr int kReinfByCoordinates = 2;

// Whether a reinforcement group is as an RE line on a section without a form of its own makes it:
// of type 1, with every field of the forms as a new group has it.
bool AsFormlessReLeavesIt(const CReinfGroup& g) {
    const CReinfGroup fresh;
    return g.GetType() == 1 && g.GetFaceCode1() == fresh.GetFaceCode1() && g.GetFaceCode2() == fresh.GetFaceCode2() &&
           g.GetCover1() == fresh.GetCover1() && g.GetCover2() == fresh.GetCover2() &&
           g.GetLatCover1() == fresh.GetLatCover1() && g.GetLatCover2() == fresh.GetLatCover2() &&
           g.GetStartSect() == fresh.GetStartSect() && g.GetEndSect() == fresh.GetEndSect() &&
           g.GetFaceConnection() == fresh.GetFaceConnection() && g.GetSectEdgeCode() == fresh.GetSectEdgeCode() &&
           g.GetPointNo1() == fresh.GetPointNo1() && g.GetPointNo2() == fresh.GetPointNo2();
}

// Why no RE line gives a group of a section back, or "".
std::string ReFault(const CKeySection& ks, const CReinfGroup& g) {
    // No line places a group by coordinates: written as a face, arc or point group it would come
    // back as another group.
    if (g.GetType() == kReinfByCoordinates) return "it is placed by coordinates, which no RE line does";
    // On a section of another type (a frame section's too) the line reads none of its form fields
    // and makes a group of type 1: only a group as such a line leaves it comes back.
    const int t = ks.GetType();
    if ((t < 11 || t > 13) && !AsFormlessReLeavesIt(g))
        return vx::Format("it holds face, arc or point fields on a key section of type %d, whose RE line takes none", t);
    return {};
}

void ReLines(Writer& w, CKeySection& ks) {
    const int t = ks.GetType();
    for (const auto& g : *ks.GetReinfGroupList()) {
        if (!ReFault(ks, *g).empty()) {
            w.NotYet("RE");
            continue;
        }
        const bool formless = t < 11 || t > 13;
        // Each line in one piece: the fields of its form, then the fields every form ends with
        // (effective thickness, lateral location, rotation, crack flag, name).
        FieldLine line(w, "RE");
        line.Text(w.PlaceOf(ks)).Int(g->GetNo());
        if (formless)
            line.Empty().Empty().Empty().Empty().Empty().Empty();
        else if (t == 11)
            line.Int(g->GetFaceCode1()).Int(g->GetFaceCode2()).Real(g->GetCover1(), 0).Real(g->GetCover2(), 0)
                .Real(g->GetLatCover1(), 0).Real(g->GetLatCover2(), 0);
        else if (t == 12)
            line.Real(g->GetStartSect(), 0).Real(g->GetEndSect(), 0).Int(g->GetFaceConnection())
                .Int(g->GetSectEdgeCode()).Real(g->GetCover1(), 0).Empty();
        else
            line.Real(g->GetPointNo1(), 0).Real(g->GetPointNo2(), 0).Real(g->GetCover1(), 0).Real(g->GetCover2(), 0)
                .Real(g->GetLatCover1(), 0).Real(g->GetLatCover2(), 0);
        line.Real(g->GetEffThick(), 0).Int(g->GetLatLocCode()).Real(g->GetRotation(), 0).Int(g->GetCrackFlag());
        line.Name(g->GetName()).End();
    }
}
void Re(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { ReLines(w, ks); }); }

// One line per group however many candidate types it has; a group without candidates ends after
// its type lock. A group that no REAS line has reached (no material, design set, type or lock) gets
// none: REAS refuses material 0, and the RE line alone makes that group again.
void ReasLines(Writer& w, CKeySection& ks) {
    for (const auto& g : *ks.GetReinfGroupList()) {
        if (g->GetType() == kReinfByCoordinates) continue;  // its RE line is not written
        if (g->GetReinfMatParNo() == 0 && g->GetReinfDesParNo() == 0 && g->GetReinfTypeNo() == 0 &&
            g->GetReinfTypeLock() == 0 && g->GetReinfTypeArray().empty())
            continue;
        FieldLine line(w, "REAS");
        line.Text(w.PlaceOf(ks)).Int(g->GetNo()).Int(g->GetReinfMatParNo()).Int(g->GetReinfDesParNo()).Empty();
        line.Int(g->GetReinfTypeNo()).Int(g->GetReinfTypeLock());
        for (int no : g->GetReinfTypeArray()) line.Int(no);
        line.End();
    }
}
void Reas(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { ReasLines(w, ks); }); }

void ShreLines(Writer& w, CKeySection& ks) {
    for (const auto& r : *ks.GetShearReinfList()) w.Line(ShreLine(ks, *r));
}
void ShreasLines(Writer& w, CKeySection& ks) {
    for (const auto& r : *ks.GetShearReinfList())
        if (std::string line = ShreasLine(ks, *r); !line.empty()) w.Line(line);
}
void ShreptLinesOf(Writer& w, CKeySection& ks) {
    for (const auto& r : *ks.GetShearReinfList()) w.Line(ShreptLines(ks, *r));
}
void Shre(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { ShreLines(w, ks); }); }
void Shreas(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { ShreasLines(w, ks); }); }
void Shrept(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { ShreptLinesOf(w, ks); }); }

// Whether two prestress groups have the same input fields of their type: what a TE or TEND line
// gives a group. The coordinates of a group on a face or an arc are its layout's, made from these
// when its section is updated, and are not compared.
bool SamePlacement(const CPrestGroup& a, const CPrestGroup& b) {
    if (a.GetType() != b.GetType() || a.GetCover1() != b.GetCover1() || a.GetCover2() != b.GetCover2() ||
        a.GetLatCover1() != b.GetLatCover1() || a.GetLatCover2() != b.GetLatCover2() ||
        a.GetEffThick() != b.GetEffThick() || a.GetLatLocCode() != b.GetLatLocCode() ||
        a.GetCrackFlag() != b.GetCrackFlag() || a.GetTenType() != b.GetTenType())
        return false;
    switch (a.GetType()) {
        case 1:
            return a.GetPolyLineNo1() == b.GetPolyLineNo1() && a.GetPolyLineNo2() == b.GetPolyLineNo2() &&
                   a.GetPolyLineNo3() == b.GetPolyLineNo3() && a.GetPointNo1() == b.GetPointNo1() &&
                   a.GetPointNo2() == b.GetPointNo2() && a.GetPointNo3() == b.GetPointNo3();
        case 2:
            return a.GetX1() == b.GetX1() && a.GetY1() == b.GetY1() && a.GetX2() == b.GetX2() && a.GetY2() == b.GetY2();
        case 3:
            return a.GetStartSect() == b.GetStartSect() && a.GetEndSect() == b.GetEndSect() &&
                   a.GetFaceConnection() == b.GetFaceConnection() && a.GetSectEdgeCode() == b.GetSectEdgeCode();
        default:
            return false;
    }
}

// One field of a group's line: its text, and the value the reader gets from it ("" for an empty
// field, which keeps the command's default).
struct GroupField {
    std::string text;
    double back;
};
GroupField Given(const std::string& text) { return {text, Parsed(text)}; }
GroupField Given(int v) { return {std::to_string(v), double(v)}; }

// The line of a group whose fields 5 on are `fields`, if the command `keyword` reading them gives
// the group back; "" when it would not. `defaults` are the command's own.
template <class Fill>
std::string GroupLine(CKeySection& ks, const CPrestGroup& g, const char* keyword, const double* defaults,
                      const std::vector<GroupField>& fields, Fill fill) {
    double v[20];
    std::copy(defaults, defaults + 20, v);
    v[3] = g.GetType();
    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].text.empty()) v[4 + i] = fields[i].back;
    CPrestGroup made;
    made.SetKeySection(&ks);
    made.SetType(g.GetType());
    fill(made, v);
    if (!SamePlacement(g, made)) return {};
    std::string line = vx::Format("%s, %s, %d, %d", keyword, Place(ks).c_str(), g.GetNo(), g.GetType());
    for (const GroupField& f : fields) line += f.text.empty() ? std::string(",") : ", " + f.text;
    return line + ", " + Quote(g.GetName()) + "\r\n";
}

// A group's TE line, in the form of its placement on the section's type (the faces of a rectangle,
// two points of a general section, an arc of a circle, a line; on a section without a face form
// the placement fields stay empty, as the command reads none), or else its TEND line (a face group
// between two points of any polylines, or a line with two covers of its own). A group neither
// line gives back is named. The crack flag and the tendon type close every line. Groups made from
// tendons are left out: the tendons make them again.
std::string TeLine(CKeySection& ks, const CPrestGroup& g) {
    const int t = ks.GetType();
    auto n = [](double v) { return Given(Num("%.0lf", v)); };
    auto x = [](double v) { return Given(Num("%.3lf", v)); };
    const int type = g.GetType();
    std::vector<GroupField> te;
    if (type == 2)
        te = {x(g.GetX1()), x(g.GetY1()), x(g.GetX2()), x(g.GetY2()), n(g.GetCover1()), {}};
    else if (type == 1 && t == 11)
        te = {Given(g.GetFaceCode1()), Given(g.GetFaceCode2()), n(g.GetCover1()), n(g.GetCover2()),
              n(g.GetLatCover1()), n(g.GetLatCover2())};
    else if (type == 1 && t == 13)
        te = {n(g.GetPointNo1()), n(g.GetPointNo2()), n(g.GetCover1()), n(g.GetCover2()), n(g.GetLatCover1()),
              n(g.GetLatCover2())};
    else if (type == 3 && t == 12)
        te = {n(g.GetStartSect()), n(g.GetEndSect()), Given(g.GetFaceConnection()), Given(g.GetSectEdgeCode()),
              n(g.GetCover1()), {}};
    else
        te = {{}, {}, {}, {}, {}, {}};
    const std::vector<GroupField> tail = {n(g.GetEffThick()), Given(g.GetLatLocCode()), Given(g.GetCrackFlag()),
                                          Given(g.GetTenType())};
    te.insert(te.end(), tail.begin(), tail.end());
    std::string line = type >= 1 && type <= 3
                           ? GroupLine(ks, g, "TE", CStructureCmd::kTeDefaults, te,
                                       [t](CPrestGroup& m, const double* v) { CStructureCmd::PlaceTeGroup(m, t, v); })
                           : std::string();
    if (line.empty() && (type == 1 || type == 2)) {
        std::vector<GroupField> tend;
        if (type == 1)
            tend = {Given(g.GetPolyLineNo1()), n(g.GetPointNo1()), Given(g.GetPolyLineNo2()), n(g.GetPointNo2())};
        else
            tend = {x(g.GetX1()), x(g.GetY1()), x(g.GetX2()), x(g.GetY2())};
        for (double c : {g.GetCover1(), g.GetCover2(), g.GetLatCover1(), g.GetLatCover2()}) tend.push_back(n(c));
        tend.insert(tend.end(), tail.begin(), tail.end());
        line = GroupLine(ks, g, "TEND", CStructureCmd::kTendDefaults, tend, CStructureCmd::PlaceTendGroup);
    }
    return line;
}

void TeLines(Writer& w, CKeySection& ks) {
    for (const auto& g : *ks.GetPrestGroupList()) {
        if (g->GetTendonNo() > 0) continue;
        if (std::string line = TeLine(ks, *g); line.empty())
            w.NotYet("TE");
        else
            w.Line(line);
    }
}

std::string DesignGroupFault(CStructure& s) {
    for (CRefLine* line : *s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList()) {
            const std::string at =
                vx::Format("key section %s of reference line %d: ", Num("%.3lf", ks->GetStationNo()).c_str(), ks->GetRefLineNo());
            // A group by coordinates is the design program's own (its sheet's page places one): the
            // stored project keeps it, and the writer names it.
            for (const auto& g : *ks->GetReinfGroupList())
                if (std::string why = ReFault(*ks, *g); !why.empty() && g->GetType() != kReinfByCoordinates)
                    return at + vx::Format("reinforcement group %d: ", g->GetNo()) + why;
            for (const auto& g : *ks->GetPrestGroupList())
                if (g->GetTendonNo() <= 0 && TeLine(*ks, *g).empty())
                    return at + vx::Format("prestress group %d: ", g->GetNo()) +
                           "neither a TE nor a TEND line places it as it stands (its placement does not fit the "
                           "section's type)";
        }
    return {};
}
void Te(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { TeLines(w, ks); }); }

// The amount of a tendon group, by how it is given; the prestrain in per mille. Groups made from
// tendons are left out, as their TE lines are.
void TeasLines(Writer& w, CKeySection& ks) {
    for (const auto& g : *ks.GetPrestGroupList()) {
        if (g->GetTendonNo() > 0) continue;
        const std::string head = vx::Format("TEAS, %s, %d, %d, %d, %s, %s, %d, ", w.PlaceOf(ks).c_str(), g->GetNo(),
                                            g->GetPrestMatParNo(), g->GetPrestDesParNo(),
                                            Num("%.2lf", g->GetEpssi(), Back::Per1000).c_str(),
                                            Num("%.0lf", g->GetDuctDiam()).c_str(), g->GetDescription());
        if (g->GetDescription() == 1)
            w.Line(head + vx::Format("%d, %s\r\n", g->GetNumOfCables(), Num("%.1lf", g->GetPrestArea()).c_str()));
        else if (g->GetDescription() == 2)
            w.Line(head + vx::Format("%s, %s\r\n", Num("%.1lf", g->GetPrestArea()).c_str(),
                                     Num("%.0lf", g->GetCrackSpacing()).c_str()));
    }
}
void Teas(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { TeasLines(w, ks); }); }

// The corners (when given) and then every section point of the outline, on one line.
std::string SubarLine(const CKeySection& ks, const CSubArea& a, int concr) {
    std::string text = vx::Format("SUBAR, %s, %d, %d", Place(ks).c_str(), a.GetNo(), a.GetType());
    if (concr == 105) text += ", " + Num("%.1lf", a.GetStrutAngle());
    if (a.GetCornerFlag())
        for (int c = 1; c <= 4; ++c) text += ", " + Num("%.0lf", a.GetCornerPt(c));
    else
        text += ",,,,";
    for (const auto& p : a.GetSectPointArray()) text += ", " + Num("%.0lf", p[0]);
    return text + "\r\n";
}

std::string ShearLine(const CKeySection& ks, const CShearArea& a) {
    return vx::Format("SHEAR, %s, %d, %d, %d\r\n", Place(ks).c_str(), a.GetNo(), a.GetDir(), a.GetSubAreaNo());
}

std::string TorarLine(const CKeySection& ks, const CTorsionArea& a) {
    return vx::Format("TORAR, %s, %d, %d, %d, %d, %d, %d\r\n", Place(ks).c_str(), a.GetNo(), a.GetAreaType(),
                      a.GetSubArea1No(), a.GetSubArea2No(), a.GetSubArea3No(), a.GetSubArea4No());
}

void SubarLines(Writer& w, CKeySection& ks) {
    for (const auto& a : *ks.GetSubAreaList()) w.Line(SubarLine(ks, *a, w.Concr()));
}
void ShearLines(Writer& w, CKeySection& ks) {
    for (const auto& a : *ks.GetShearAreaList()) w.Line(ShearLine(ks, *a));
}
void TorarLines(Writer& w, CKeySection& ks) {
    for (const auto& a : *ks.GetTorsionAreaList()) w.Line(TorarLine(ks, *a));
}
void Subar(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { SubarLines(w, ks); }); }
void Shear(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { ShearLines(w, ks); }); }
void Torar(Writer& w) { EachKeySection(w, [&](CKeySection& ks) { TorarLines(w, ks); }); }

// The design parts of one section in the order of their sections of the file: a frame section's
// come after its SECTINS line, which makes the section they stand on.
void DesignPartLines(Writer& w, CKeySection& ks) {
    for (void (*lines)(Writer&, CKeySection&) : {ReLines, ReasLines, ShreLines, ShreasLines, ShreptLinesOf, TeLines,
                                                 TeasLines, SubarLines, ShearLines, TorarLines})
        lines(w, ks);
}

// The default contents of a new project of the same codes, to tell the user's objects from them.
// They depend on the codes and the language only, and making them costs more than a whole write of
// a small project, so each is made once per process and kept: the writer only reads them. The
// cache is never freed, so no write can meet one half destroyed at exit.
CStructure* Defaults(int concr, int steel, int language) {
    static std::mutex guard;
    static auto* cache = new std::map<std::tuple<int, int, int>, std::unique_ptr<CStructure>>;
    const std::lock_guard<std::mutex> lock(guard);
    std::unique_ptr<CStructure>& d = (*cache)[{concr, steel, language}];
    if (!d) {
        d = std::make_unique<CStructure>(0);
        d->SetConcrCode(concr);
        d->SetSteelCode(steel);
        d->CreateDefaultContents(language, 0);
    }
    return d.get();
}

CStructure* Defaults(const CStructure& s, int language) {
    return Defaults(s.GetConcrCode(), s.GetSteelCode(), language);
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

// The k-th type (from 0) of number `no` in `list`, or null.
template <class T>
const T* KthOfNumber(ObjList<T>* list, int no, size_t k) {
    for (const T* t : *list)
        if (t->GetNo() == no && k-- == 0) return t;
    return nullptr;
}

// Whether `t`, the k-th type (from 0) of its number in `list`, is a default type of its place. A
// type line walks the list from its start and replaces the first type of its number, or goes in
// before the first larger number it meets; the default lists are not in number order, so a new
// type may stand before the default of its number, which then is the second of that number.
template <class T>
bool IsDefaultType(const T& t, size_t k, ObjList<T>* list, ObjList<T>* defaults) {
    if (const T* d = KthOfNumber(defaults, t.GetNo(), k); d && SameType(t, *d)) return true;
    if (k == 0) return false;
    const T* first = KthOfNumber(list, t.GetNo(), 0);
    const T* firstDefault = KthOfNumber(defaults, t.GetNo(), 0);
    if (!first || (firstDefault && SameType(*first, *firstDefault))) return false;
    const T* d = KthOfNumber(defaults, t.GetNo(), k - 1);
    return d && SameType(t, *d);
}

// Why `t`, the k-th type of its number and no default type, has no line that gives it back; "" when
// its line does.
template <class T, class Make>
std::string TypeFault(const T& t, size_t k, Make make) {
    if (k > 0) return "it is a second type of its number, and a line replaces the first";
    const std::unique_ptr<T> back = make(t);
    if (!back || !SameType(t, *back))
        return "its line would read back to another type (a kind its command does not make, or values its kind "
               "does not keep)";
    return {};
}

// The first default type a list that holds types lacks: "" or its number.
template <class T>
std::string MissingDefault(ObjList<T>* list, ObjList<T>* defaults) {
    if (list->IsEmpty()) return {};
    std::map<int, size_t> here, wanted;
    for (const T* t : *list) ++here[t->GetNo()];
    for (const T* d : *defaults)
        if (++wanted[d->GetNo()] > here[d->GetNo()]) return std::to_string(d->GetNo());
    return {};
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
    std::map<int, size_t> seen;
    for (const T* t : *list) {
        const size_t k = seen[t->GetNo()]++;
        if (IsDefaultType(*t, k, list, defaults)) continue;
        if (!TypeFault(*t, k, make).empty()) {
            w.NotYet(keyword);
            continue;
        }
        writeLine(*t);
    }
    if (!MissingDefault(list, defaults).empty()) w.NotYet(keyword);
}

// The values of a type's line as the reader gets them (Num writes text that reads back to the same
// double), built into a type as the command builds it.
std::unique_ptr<CReinfType> ReinfTypeBack(const CReinfType& t) {
    const double v[6] = {double(t.GetNo()), double(t.GetType()), t.GetValue(1), t.GetValue(2), t.GetValue(3), t.GetValue(4)};
    return CStructureCmd::MakeReinfType(v);
}
std::unique_ptr<CShearReinfType> ShearTypeBack(const CShearReinfType& t) {
    if (t.GetType() != 2) return nullptr;  // SHRETYP makes bars at a spacing only
    const double v[4] = {double(t.GetNo()), t.GetBarsPrBundle(), t.GetDiameter(), t.GetSpacing()};
    return CStructureCmd::MakeShearReinfType(v);
}

void Retyp(Writer& w) {
    TypeLines(w, "RETYP", w.s.GetReinfTypeList(), Defaults(w.s, 2)->GetReinfTypeList(), ReinfTypeBack,
              [&](const CReinfType& t) { w.Line(RetypLine(t)); });
}
void Shretyp(Writer& w) {
    TypeLines(w, "SHRETYP", w.s.GetShearReinfTypeList(), Defaults(w.s, 2)->GetShearReinfTypeList(), ShearTypeBack,
              [&](const CShearReinfType& t) { w.Line(ShretypLine(t)); });
}

std::string ReinfTypeFault(const CStructure& s, const CReinfType& t, size_t k) {
    if (IsDefaultType(t, k, s.GetReinfTypeList(), Defaults(s, 2)->GetReinfTypeList())) return {};
    return TypeFault(t, k, ReinfTypeBack);
}
std::string ShearTypeFault(const CStructure& s, const CShearReinfType& t, size_t k) {
    if (IsDefaultType(t, k, s.GetShearReinfTypeList(), Defaults(s, 2)->GetShearReinfTypeList())) return {};
    return TypeFault(t, k, ShearTypeBack);
}
std::string MissingDefaultType(CStructure& s) {
    CStructure* d = Defaults(s, 2);
    if (std::string no = MissingDefault(s.GetReinfTypeList(), d->GetReinfTypeList()); !no.empty())
        return "the default reinforcement type " + no + " is missing";
    if (std::string no = MissingDefault(s.GetShearReinfTypeList(), d->GetShearReinfTypeList()); !no.empty())
        return "the default shear reinforcement type " + no + " is missing";
    return {};
}

std::string RetypLine(const CReinfType& t) {
    return vx::Format("RETYP, %d, %d, %s, %s, %s, %s\r\n", t.GetNo(), t.GetType(), Num("%.1lf", t.GetValue(1)).c_str(),
                      Num("%.1lf", t.GetValue(2)).c_str(), Num("%.1lf", t.GetValue(3)).c_str(),
                      Num("%.1lf", t.GetValue(4)).c_str());
}

std::string ShretypLine(const CShearReinfType& t) {
    return vx::Format("SHRETYP, %d, %s, %s, %s\r\n", t.GetNo(), Num("%.1lf", t.GetBarsPrBundle()).c_str(),
                      Num("%.1lf", t.GetDiameter()).c_str(), Num("%.1lf", t.GetSpacing()).c_str());
}

// ---- one stirrup: the writer's sections and the shear reinforcement page write the same text ----

std::string ShreLine(const CKeySection& ks, const CShearReinf& r) {
    return vx::Format("SHRE, %s, %d,, ", Place(ks).c_str(), r.GetNo()) + Quote(r.GetName()) + "\r\n";
}

// As for REAS: a stirrup no SHREAS line has reached gets none. SHREAS always leaves at least one
// candidate, so an empty list with the values SHRE gives a new stirrup (or none at all) is a
// stirrup SHRE alone makes again; a line would read back with its own type as a candidate.
std::string ShreasLine(const CKeySection& ks, const CShearReinf& r) {
    static const CShearReinf fresh;
    if (r.GetShearReinfTypeArray().empty() && r.GetShearReinfTypeLock() == 0) {
        const bool none = r.GetReinfMatParNo() == 0 && r.GetReinfDesParNo() == 0 && r.GetShearReinfTypeNo() == 0;
        const bool asMade = r.GetReinfMatParNo() == fresh.GetReinfMatParNo() &&
                            r.GetReinfDesParNo() == fresh.GetReinfDesParNo() &&
                            r.GetShearReinfTypeNo() == fresh.GetShearReinfTypeNo();
        if (none || asMade) return {};
    }
    std::string text = vx::Format("SHREAS, %s, %d, %d, %d,, %d, %d", Place(ks).c_str(), r.GetNo(), r.GetReinfMatParNo(),
                                  r.GetReinfDesParNo(), r.GetShearReinfTypeNo(), r.GetShearReinfTypeLock());
    for (int no : r.GetShearReinfTypeArray()) text += vx::Format(", %d", no);
    return text + "\r\n";
}

// One line per stirrup point, its two numbers in the order the SHREPT command reads them (the
// command stores them the other way round) and its coordinates in mm.
std::string ShreptLines(const CKeySection& ks, const CShearReinf& r) {
    std::string text;
    for (const auto& p : r.GetReinfPointArray())
        text += vx::Format("SHREPT, %s, %d, %s, %s, %s, %s\r\n", Place(ks).c_str(), r.GetNo(), Whole(p[1]).c_str(),
                           Whole(p[0]).c_str(), Num("%.0lf", p[2], Back::Per1000).c_str(),
                           Num("%.0lf", p[3], Back::Per1000).c_str());
    return text;
}

std::string ShearReinfLines(const CKeySection& ks, const CShearReinf& r) {
    return ShreLine(ks, r) + ShreasLine(ks, r) + ShreptLines(ks, r);
}

}  // namespace ascii
