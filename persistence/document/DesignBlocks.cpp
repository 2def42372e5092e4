// The design blocks of a key section, written right after its section points.
//
// Writing order, per key section (WriteKeySectionDesign):
// 1. Per reinforcement group: #2054 and its line, #2055 and one line per candidate type number.
// 2. #2056, one line per prestress group.
// 3. Per shear reinforcement: #2057 and its line, #2058 and its type numbers, #2059 and its path
//    points (the two offsets in mm: the model holds metres).
// 4. Per sub-area: #2060 and its line, #2061 and its points.
// 5. #2062, one line per shear area; #2063, one line per torsion area.
// 6. What those lines leave out, keyed by the object's number within the section: #2570
//    reinforcement groups, #2571 prestress groups, #2572 shear reinforcements, #2573 sub-areas,
//    each when the section holds any of its kind.
// #2056, #2062 and #2063 are written also when their lists are empty.
//
// Reading rules:
// 1. An object line needs a current key section; a #2055, #2058, #2059 or #2061 line needs the
//    group, stirrup or sub-area read last (DesignReadState), whichever section holds it. Without
//    one the file is refused: the writer never writes such a line.
// 2. Every real reads back as written (vx::doc::Real); point numbers, point kinds, corner indices
//    and polyline numbers are bounded before they are cut to whole numbers, so no cast overflows.
// 3. The key section keeps each list in number order; an object of a number it already holds
//    replaces the old one.
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "command/ObjectNumber.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/ConcreteShapeDims.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "persistence/document/DesignBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace vx::doc::blocks {

namespace {

// A section-point number, a path point's kind or fifth value: a real whose whole part must fit an
// int, as the commands and the layout cut them.
constexpr double kMaxWhole = static_cast<double>(vx::cmd::kMaxObjectNumber);
// A polyline number, read as a real and cut toward zero.
constexpr double kMaxPolyLine = static_cast<double>(vx::cmd::kMaxObjectNumber);
// Path-point offsets are written in mm, the model holds m.
constexpr double kMmPerM = 1000.0;
// Entries of one candidate-type array or one point array; the file's own size bounds them too.
constexpr size_t kMaxArrayEntries = 100000;

// Key-section types and group types whose covers RE sets.
constexpr int kRectangle = 11, kCircle = 12;
constexpr int kLineGroup = 1, kArcGroup = 3;

bool NoParent(std::string& problem, const char* child, const char* parent) {
    problem = std::string("this ") + child + " line has no " + parent + " line before it";
    return false;
}

// A design object's type number that names no type of the project: the types stand before the key
// sections, so the reference is resolved as the line is read.
bool NoType(Fields& f, const char* what, int objectNo, int typeNo, const char* block) {
    return f.RejectLine(vx::Format("%s %d: its type %d stands on no type line (%s)", what, objectNo, typeNo, block));
}

bool Bounded(Fields& f, double& v, const char* field, double lo, double hi) {
    if (!f.Real(v, field)) return false;
    if (v >= lo && v <= hi) return true;
    return f.Reject(field, vx::Format("is %.17g, outside %.17g to %.17g", v, lo, hi));
}

bool PointNo(Fields& f, double& v, const char* field) { return Bounded(f, v, field, -kMaxWhole, kMaxWhole); }

bool TooMany(std::string& problem, size_t count, const char* what) {
    if (count < kMaxArrayEntries) return false;
    problem = vx::Format("the %s holds %zu entries already, the most it takes", what, kMaxArrayEntries);
    return true;
}

// Blanks a fixed-width format put before the number.
std::string_view Trimmed(const std::string& text) {
    std::string_view t(text);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    return t;
}

bool Parse(std::string_view t, double& out) {
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

std::string Shortest(double v) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return r.ec == std::errc() ? std::string(buffer, r.ptr) : vx::Format("%.17g", v);
}

// A path point's value in its "%6.1lf" field, written as `scale` times the model's value: the
// fixed format where the reader's division by `scale` gives the model's value back, else the
// shortest text that does, right-aligned in the same six characters.
std::string PathValue(double value, double scale) {
    double written = value * scale;
    if (scale != 1.0 && std::isfinite(written) && written / scale != value) {
        // The product may round to a neighbour of the one whose quotient is `value`.
        double up = written, down = written;
        for (int i = 0; i < 4 && written / scale != value; ++i) {
            up = std::nextafter(up, HUGE_VAL);
            down = std::nextafter(down, -HUGE_VAL);
            if (up / scale == value)
                written = up;
            else if (down / scale == value)
                written = down;
        }
    }
    const std::string fixed = vx::Format("%6.1lf", written);
    double back = 0.0;
    if (!std::isfinite(written) || (Parse(Trimmed(fixed), back) && back / scale == value)) return fixed;
    const std::string shortest = Shortest(written);
    return shortest.size() < 6 ? std::string(6 - shortest.size(), ' ') + shortest : shortest;
}

// ---- writers ------------------------------------------------------------------------------------

// The writers below build each line in `l`, one line's memory for every line of a key section.
void WriteReinfGroup(const CReinfGroup& g, CDocTextWriter& w, LineOut& l) {
    w.Tag(2054);
    l.Clear().I(g.GetNo()).I(g.GetReinfMatParNo()).I(g.GetReinfDesParNo()).I(g.GetReinfTypeNo()).I(g.GetType());
    l.D3(g.GetPointNo1()).D3(g.GetPointNo2()).D3(g.GetPointNo3()).I(g.GetDirection()).D3(g.GetEffThick());
    l.D3(g.GetRotation()).D3(g.GetCover1()).D3(g.GetCover2()).D3(g.GetLatCover1()).D3(g.GetLatCover2());
    l.D3(g.GetStartSect()).D3(g.GetEndSect()).I(g.GetLatLocCode()).I(g.GetFaceConnection()).I(g.GetSectEdgeCode());
    l.D3(g.GetX1()).D3(g.GetY1()).D3(g.GetX2()).D3(g.GetY2()).I(g.GetCrackFlag()).I(g.GetReinfTypeLock());
    w.Line(l.Name(g.GetName()).Text());
    w.Tag(2055);
    for (int no : g.GetReinfTypeArray()) w.Line(l.Clear().I(no).Text());
}

void WritePrestGroup(const CPrestGroup& g, CDocTextWriter& w, LineOut& l) {
    l.Clear().I(g.GetNo()).I(g.GetTenType()).I(g.GetDescription()).I(g.GetNumOfCables()).D3(g.GetDuctDiam());
    l.I(g.GetPrestMatParNo()).I(g.GetPrestDesParNo()).I(g.GetType()).D3(g.GetPrestArea()).D3(g.GetCrackSpacing());
    l.D3(g.GetPointNo1()).D3(g.GetPointNo2()).D3(g.GetPointNo3()).D3(g.GetEffThick()).D3(g.GetCover1());
    l.D3(g.GetCover2()).D3(g.GetLatCover1()).D3(g.GetLatCover2()).D3(g.GetStartSect()).D3(g.GetEndSect());
    l.I(g.GetLatLocCode()).I(g.GetFaceConnection()).I(g.GetSectEdgeCode()).D3(g.GetX1()).D3(g.GetY1());
    l.D3(g.GetX2()).D3(g.GetY2()).D3(g.GetEpssi()).I(g.GetTendonNo()).I(g.GetCrackFlag());
    w.Line(l.Name(g.GetName()).Text());
}

void WriteShearReinf(const CShearReinf& r, CDocTextWriter& w, LineOut& l) {
    w.Tag(2057);
    l.Clear().I(r.GetNo()).I(r.GetReinfMatParNo()).I(r.GetReinfDesParNo()).I(r.GetShearReinfTypeNo());
    l.I(r.GetShearReinfTypeLock()).I(r.GetBendDiam()).I(r.GetEnd2EqEnd1()).I(r.GetEndBendDiam());
    l.I(r.GetEnd1Type()).I(r.GetEnd1Angle()).I(r.GetEnd1Dir()).I(r.GetEnd2Type()).I(r.GetEnd2Angle());
    l.I(r.GetEnd2Dir());
    w.Line(l.Name(r.GetName()).Text());
    w.Tag(2058);
    for (int no : r.GetShearReinfTypeArray()) w.Line(l.Clear().I(no).Text());
    w.Tag(2059);
    for (const CShearReinf::Definition& p : r.GetReinfPointArray())
        w.Line(PathValue(p[0], 1.0) + " " + PathValue(p[1], 1.0) + " " + PathValue(p[2], kMmPerM) + " " +
               PathValue(p[3], kMmPerM) + " " + PathValue(p[4], 1.0));
}

void WriteSubArea(const CSubArea& a, CDocTextWriter& w, LineOut& l) {
    w.Tag(2060);
    l.Clear().I(a.GetNo()).I(a.GetType()).D3(a.GetStrutAngle());
    for (int face = 1; face <= 4; ++face) l.I(a.GetDefReinfGroupFace(face));
    for (int face = 1; face <= 4; ++face) l.I(a.GetDefShearReinfFace(face));
    w.Line(l.Text());
    w.Tag(2061);
    for (const auto& p : a.GetSectPointArray()) w.Line(l.Clear().D3(p[0]).D3(p[1]).D3(p[2]).Text());
}

}  // namespace

void WriteKeySectionDesign(const CKeySection& section, CDocTextWriter& w) {
    // The section's lists have no read-only accessors; nothing below changes them.
    CKeySection& ks = const_cast<CKeySection&>(section);
    LineOut l;
    for (const auto& g : *ks.GetReinfGroupList()) WriteReinfGroup(*g, w, l);
    w.Tag(2056);
    for (const auto& g : *ks.GetPrestGroupList()) WritePrestGroup(*g, w, l);
    for (const auto& r : *ks.GetShearReinfList()) WriteShearReinf(*r, w, l);
    for (const auto& a : *ks.GetSubAreaList()) WriteSubArea(*a, w, l);
    w.Tag(2062);
    for (const auto& a : *ks.GetShearAreaList()) w.Line(l.Clear().I(a->GetNo()).I(a->GetDir()).I(a->GetSubAreaNo()).Text());
    w.Tag(2063);
    for (const auto& a : *ks.GetTorsionAreaList()) {
        l.Clear().I(a->GetNo()).I(a->GetAreaType()).I(a->GetSubArea1No()).I(a->GetSubArea2No()).I(a->GetSubArea3No());
        w.Line(l.I(a->GetSubArea4No()).Text());
    }

    if (!ks.GetReinfGroupList()->empty()) {
        w.Tag(2570);
        for (const auto& g : *ks.GetReinfGroupList()) {
            l.Clear().I(g->GetNo()).I(g->GetPolyLineNo1()).I(g->GetPolyLineNo2()).I(g->GetPolyLineNo3()).D6(g->GetEpssi());
            w.Line(l.Text());
        }
    }
    if (!ks.GetPrestGroupList()->empty()) {
        w.Tag(2571);
        for (const auto& g : *ks.GetPrestGroupList()) {
            double slope[2];
            g->GetInclination(slope);
            l.Clear().I(g->GetNo()).I(g->GetPolyLineNo1()).I(g->GetPolyLineNo2()).I(g->GetPolyLineNo3()).I(g->GetExternal());
            l.D6(slope[0]).D6(slope[1]).D6(g->GetAddEpssi());
            w.Line(l.Text());
        }
    }
    if (!ks.GetShearReinfList()->empty()) {
        w.Tag(2572);
        for (const auto& r : *ks.GetShearReinfList()) w.Line(l.Clear().I(r->GetNo()).I(r->GetColor()).Text());
    }
    if (!ks.GetSubAreaList()->empty()) {
        w.Tag(2573);
        for (const auto& a : *ks.GetSubAreaList())
            w.Line(l.Clear().I(a->GetNo()).I(a->GetCornerFlag()).Name(a->GetLabel()).Text());
    }
}

// ---- #2054, #2055 reinforcement groups ----------------------------------------------------------

bool ReadReinfGroup(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, mat = 0, des = 0, typeNo = 0, type = 0, dir = 0, latLoc = 0, faceConn = 0, edge = 0, crack = 0,
        lock = 0;
    double p1 = 0, p2 = 0, p3 = 0, thick = 0, rot = 0, c1 = 0, c2 = 0, lc1 = 0, lc2 = 0, start = 0, end = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    f.Int(no, "number");
    f.Int(mat, "material set");
    f.Int(des, "design set");
    f.Int(typeNo, "reinforcement type");
    f.Int(type, "type");
    PointNo(f, p1, "point number 1");
    PointNo(f, p2, "point number 2");
    PointNo(f, p3, "point number 3");
    f.Int(dir, "direction");
    f.Real(thick, "effective thickness");
    f.Real(rot, "rotation");
    f.Real(c1, "cover 1");
    f.Real(c2, "cover 2");
    f.Real(lc1, "lateral cover 1");
    f.Real(lc2, "lateral cover 2");
    f.Real(start, "start");
    f.Real(end, "end");
    f.Int(latLoc, "lateral location code");
    f.Int(faceConn, "face connection");
    f.Int(edge, "section edge code");
    f.Real(x1, "X1");
    f.Real(y1, "Y1");
    f.Real(x2, "X2");
    f.Real(y2, "Y2");
    f.Int(crack, "crack flag");
    f.Int(lock, "type lock");
    if (!f.Ok()) return false;
    CKeySection* ks = r.section;
    if (!ks) return NoParent(problem, "reinforcement group", "key-section (#2051)");
    if (!s.GetReinfTypePtr(typeNo)) return NoType(f, "reinforcement group", no, typeNo, "#2031");
    // The covers RE lays a group of a rectangle or circle by, as RE takes them.
    const int shape = ks->GetType();
    if ((shape == kRectangle && type == kLineGroup) || (shape == kCircle && type == kArcGroup)) {
        const double covers[4] = {c1, c2, lc1, lc2};
        for (int i = 0; i < (shape == kRectangle ? 4 : 2); ++i)
            if (!vx::IsBarCover(covers[i]))
                return f.RejectLine(vx::Format("reinforcement group %d: its cover %g mm lays its bars outside the "
                                               "concrete, as RE does not take it",
                                               no, covers[i]));
    }
    auto g = std::make_unique<CReinfGroup>();
    g->SetKeySection(ks);
    g->SetNo(no);
    g->SetReinfMatParNo(mat);
    g->SetReinfDesParNo(des);
    g->SetReinfTypeNo(typeNo);
    g->SetType(type);
    g->SetPointNo1(p1);
    g->SetPointNo2(p2);
    g->SetPointNo3(p3);
    g->SetDirection(dir);
    g->SetEffThick(thick);
    g->SetRotation(rot);
    g->SetCover1(c1);
    g->SetCover2(c2);
    g->SetLatCover1(lc1);
    g->SetLatCover2(lc2);
    g->SetStartSect(start);
    g->SetEndSect(end);
    g->SetLatLocCode(latLoc);
    g->SetFaceConnection(faceConn);
    g->SetSectEdgeCode(edge);
    g->SetX1(x1);
    g->SetY1(y1);
    g->SetX2(x2);
    g->SetY2(y2);
    g->SetCrackFlag(crack);
    g->SetReinfTypeLock(lock);
    g->SetName(f.Name());
    r.design.reinfGroup = g.get();
    ks->AddReinfGroup(std::move(g));
    return true;
}

bool ReadReinfGroupType(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    if (!f.Int(no, "type number")) return false;
    CReinfGroup* g = r.design.reinfGroup;
    if (!g) return NoParent(problem, "reinforcement-type number", "reinforcement-group (#2054)");
    if (!s.GetReinfTypePtr(no)) return NoType(f, "reinforcement group", g->GetNo(), no, "#2031");
    if (TooMany(problem, g->GetReinfTypeArray().size(), "group's type array")) return false;
    g->AddReinfTypeNo(no);
    return true;
}

// ---- #2056 prestress groups ---------------------------------------------------------------------

bool ReadPrestGroup(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, tenType = 0, desc = 0, cables = 0, mat = 0, des = 0, type = 0, latLoc = 0, faceConn = 0, edge = 0,
        tendon = 0, crack = 0;
    double duct = 0, area = 0, spacing = 0, p1 = 0, p2 = 0, p3 = 0, thick = 0, c1 = 0, c2 = 0, lc1 = 0, lc2 = 0,
           start = 0, end = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, epssi = 0;
    f.Int(no, "number");
    f.Int(tenType, "tendon kind");
    f.Int(desc, "description code");
    // The layout lays out this many cables: a count no section could hold is refused.
    f.Int(cables, "number of cables", 0, 10000);
    f.Real(duct, "duct diameter");
    f.Int(mat, "material set");
    f.Int(des, "design set");
    f.Int(type, "type");
    f.Real(area, "prestress area");
    f.Real(spacing, "crack spacing");
    PointNo(f, p1, "point number 1");
    PointNo(f, p2, "point number 2");
    PointNo(f, p3, "point number 3");
    f.Real(thick, "effective thickness");
    f.Real(c1, "cover 1");
    f.Real(c2, "cover 2");
    f.Real(lc1, "lateral cover 1");
    f.Real(lc2, "lateral cover 2");
    f.Real(start, "start");
    f.Real(end, "end");
    f.Int(latLoc, "lateral location code");
    f.Int(faceConn, "face connection");
    f.Int(edge, "section edge code");
    f.Real(x1, "X1");
    f.Real(y1, "Y1");
    f.Real(x2, "X2");
    f.Real(y2, "Y2");
    f.Real(epssi, "initial strain");
    f.Int(tendon, "tendon number");
    f.Int(crack, "crack flag");
    if (!f.Ok()) return false;
    CKeySection* ks = r.section;
    if (!ks) return NoParent(problem, "prestress group", "key-section (#2051)");
    auto g = std::make_unique<CPrestGroup>();
    g->SetKeySection(ks);
    g->SetNo(no);
    g->SetTenType(tenType);
    g->SetDescription(desc);
    g->SetNumOfCables(cables);
    g->SetDuctDiam(duct);
    g->SetPrestMatParNo(mat);
    g->SetPrestDesParNo(des);
    g->SetType(type);
    g->SetPrestArea(area);
    g->SetCrackSpacing(spacing);
    g->SetPointNo1(p1);
    g->SetPointNo2(p2);
    g->SetPointNo3(p3);
    g->SetEffThick(thick);
    g->SetCover1(c1);
    g->SetCover2(c2);
    g->SetLatCover1(lc1);
    g->SetLatCover2(lc2);
    g->SetStartSect(start);
    g->SetEndSect(end);
    g->SetLatLocCode(latLoc);
    g->SetFaceConnection(faceConn);
    g->SetSectEdgeCode(edge);
    g->SetX1(x1);
    g->SetY1(y1);
    g->SetX2(x2);
    g->SetY2(y2);
    g->SetEpssi(epssi);
    g->SetTendonNo(tendon);
    g->SetCrackFlag(crack);
    g->SetName(f.Name());
    ks->AddPrestGroup(std::move(g));
    return true;
}

// ---- #2057 to #2059 shear reinforcement ---------------------------------------------------------

bool ReadShearReinf(CStructure& structure, Fields& f, ReadState& r, std::string& problem) {
    int v[14] = {};
    static const char* const kFields[14] = {"number",        "material set", "design set",   "type number",
                                            "type lock",     "bend diameter", "end 2 as end 1", "end bend diameter",
                                            "end 1 type",    "end 1 angle",   "end 1 direction", "end 2 type",
                                            "end 2 angle",   "end 2 direction"};
    for (int i = 0; i < 14; ++i) f.Int(v[i], kFields[i]);
    if (!f.Ok()) return false;
    CKeySection* ks = r.section;
    if (!ks) return NoParent(problem, "shear-reinforcement", "key-section (#2051)");
    if (!structure.GetShearReinfTypePtr(v[3])) return NoType(f, "shear reinforcement", v[0], v[3], "#2032");
    auto s = std::make_unique<CShearReinf>();
    s->SetKeySection(ks);
    s->SetNo(v[0]);
    s->SetReinfMatParNo(v[1]);
    s->SetReinfDesParNo(v[2]);
    s->SetShearReinfTypeNo(v[3]);
    s->SetShearReinfTypeLock(v[4]);
    s->SetBendDiam(v[5]);
    s->SetEnd2EqEnd1(v[6]);
    s->SetEndBendDiam(v[7]);
    s->SetEnd1Type(v[8]);
    s->SetEnd1Angle(v[9]);
    s->SetEnd1Dir(v[10]);
    s->SetEnd2Type(v[11]);
    s->SetEnd2Angle(v[12]);
    s->SetEnd2Dir(v[13]);
    s->SetName(f.Name());
    r.design.shearReinf = s.get();
    ks->AddShearReinf(std::move(s));
    return true;
}

bool ReadShearReinfType(CStructure& structure, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    if (!f.Int(no, "type number")) return false;
    CShearReinf* s = r.design.shearReinf;
    if (!s) return NoParent(problem, "shear-reinforcement-type number", "shear-reinforcement (#2057)");
    if (!structure.GetShearReinfTypePtr(no)) return NoType(f, "shear reinforcement", s->GetNo(), no, "#2032");
    if (TooMany(problem, s->GetShearReinfTypeArray().size(), "stirrup's type array")) return false;
    s->AddShearReinfType(no);
    return true;
}

bool ReadPathPoint(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double p[5] = {};
    PointNo(f, p[0], "point number");
    PointNo(f, p[1], "point type");
    f.Real(p[2], "offset X");
    f.Real(p[3], "offset Y");
    PointNo(f, p[4], "fifth value");
    if (!f.Ok()) return false;
    CShearReinf* s = r.design.shearReinf;
    if (!s) return NoParent(problem, "path point", "shear-reinforcement (#2057)");
    if (TooMany(problem, s->GetReinfPointArray().size(), "stirrup's path")) return false;
    p[2] /= kMmPerM;
    p[3] /= kMmPerM;
    s->AddReinfPoint(p);
    return true;
}

// ---- #2060, #2061 sub-areas ---------------------------------------------------------------------

bool ReadSubArea(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, type = 0, reinf[4] = {}, shear[4] = {};
    double angle = 0;
    f.Int(no, "number");
    f.Int(type, "type");
    f.Real(angle, "strut angle");
    for (int& v : reinf) f.Int(v, "default reinforcement group");
    for (int& v : shear) f.Int(v, "default shear reinforcement");
    if (!f.Ok()) return false;
    CKeySection* ks = r.section;
    if (!ks) return NoParent(problem, "sub-area", "key-section (#2051)");
    auto a = std::make_unique<CSubArea>();
    a->SetKeySection(ks);
    a->SetNo(no);
    a->SetType(type);
    a->SetStrutAngle(angle);
    a->SetDefReinfGroupFace1(reinf[0]);
    a->SetDefReinfGroupFace2(reinf[1]);
    a->SetDefReinfGroupFace3(reinf[2]);
    a->SetDefReinfGroupFace4(reinf[3]);
    a->SetDefShearReinfFace1(shear[0]);
    a->SetDefShearReinfFace2(shear[1]);
    a->SetDefShearReinfFace3(shear[2]);
    a->SetDefShearReinfFace4(shear[3]);
    r.design.subArea = a.get();
    ks->AddSubArea(std::move(a));
    return true;
}

bool ReadSubAreaPoint(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double no = 0, corner = 0, polyLine = 0;
    PointNo(f, no, "point number");
    // Corners A to D are 1 to 4; the fraction is cut off.
    Bounded(f, corner, "corner index", 0.0, 4.999999);
    Bounded(f, polyLine, "polyline number", -kMaxPolyLine, kMaxPolyLine);
    if (!f.Ok()) return false;
    CSubArea* a = r.design.subArea;
    if (!a) return NoParent(problem, "sub-area point", "sub-area (#2060)");
    if (TooMany(problem, a->GetSectPointArray().size(), "sub-area's outline")) return false;
    a->AddSectPoint(static_cast<int>(polyLine), no, static_cast<int>(corner));
    return true;
}

// ---- #2062 shear areas, #2063 torsion areas -----------------------------------------------------

bool ReadShearArea(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, dir = 0, sub = 0;
    f.Int(no, "number");
    f.Int(dir, "direction");
    f.Int(sub, "sub-area number");
    if (!f.Ok()) return false;
    CKeySection* ks = r.section;
    if (!ks) return NoParent(problem, "shear-area", "key-section (#2051)");
    auto a = std::make_unique<CShearArea>();
    a->SetKeySection(ks);
    a->SetNo(no);
    a->SetDir(dir);
    a->SetSubAreaNo(sub);
    ks->AddShearArea(std::move(a));
    return true;
}

bool ReadTorsionArea(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, type = 0, sub[4] = {};
    f.Int(no, "number");
    f.Int(type, "area type");
    for (int& v : sub) f.Int(v, "sub-area number");
    if (!f.Ok()) return false;
    CKeySection* ks = r.section;
    if (!ks) return NoParent(problem, "torsion-area", "key-section (#2051)");
    auto a = std::make_unique<CTorsionArea>();
    a->SetKeySection(ks);
    a->SetNo(no);
    a->SetAreaType(type);
    a->SetSubArea1No(sub[0]);
    a->SetSubArea2No(sub[1]);
    a->SetSubArea3No(sub[2]);
    a->SetSubArea4No(sub[3]);
    ks->AddTorsionArea(std::move(a));
    return true;
}

// ---- #2570 to #2573: what the lines above leave out ---------------------------------------------

namespace {

// The section's object of the number the line starts with; null with `problem` set.
template <class T, class Find>
T* Numbered(Fields& f, ReadState& r, std::string& problem, const char* what, Find find) {
    int no = 0;
    if (!f.Int(no, "number")) return nullptr;
    if (!r.section) {
        NoParent(problem, what, "key-section (#2051)");
        return nullptr;
    }
    T* item = find(*r.section, no);
    if (!item) {
        problem = vx::Format("the key section holds no %s %d", what, no);
    } else if (!r.completed.insert(item).second) {
        problem = vx::Format("%s %d of the key section stands on an earlier line of this block too", what, no);
        return nullptr;
    }
    return item;
}

}  // namespace

bool ReadReinfGroupMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    CReinfGroup* g = Numbered<CReinfGroup>(f, r, problem, "reinforcement group",
                                           [](CKeySection& ks, int no) { return ks.GetReinfGroupPtr(no); });
    int pl[3] = {};
    double epssi = 0;
    for (int& v : pl) f.Int(v, "polyline number");
    f.Real(epssi, "initial strain");
    if (!g || !f.Ok()) return false;
    g->SetPolyLineNo1(pl[0]);
    g->SetPolyLineNo2(pl[1]);
    g->SetPolyLineNo3(pl[2]);
    g->SetEpssi(epssi);
    return true;
}

bool ReadPrestGroupMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    CPrestGroup* g = Numbered<CPrestGroup>(f, r, problem, "prestress group",
                                           [](CKeySection& ks, int no) { return ks.GetPrestGroupPtr(no); });
    int pl[3] = {}, external = 0;
    double slope[2] = {}, addEpssi = 0;
    for (int& v : pl) f.Int(v, "polyline number");
    f.Int(external, "external");
    f.Real(slope[0], "inclination L");
    f.Real(slope[1], "inclination N");
    f.Real(addEpssi, "added initial strain");
    if (!g || !f.Ok()) return false;
    g->SetPolyLineNo1(pl[0]);
    g->SetPolyLineNo2(pl[1]);
    g->SetPolyLineNo3(pl[2]);
    g->SetExternal(external);
    g->SetInclination(slope);
    g->SetAddEpssi(addEpssi);
    return true;
}

bool ReadShearReinfMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    CShearReinf* s = Numbered<CShearReinf>(f, r, problem, "shear reinforcement",
                                           [](CKeySection& ks, int no) { return ks.GetShearReinfPtr(no); });
    int color = 0;
    f.Int(color, "colour");
    if (!s || !f.Ok()) return false;
    s->SetColor(color);
    return true;
}

bool ReadSubAreaMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    CSubArea* a =
        Numbered<CSubArea>(f, r, problem, "sub-area", [](CKeySection& ks, int no) { return ks.GetSubAreaPtr(no); });
    int cornerFlag = 0;
    f.Int(cornerFlag, "corner flag");
    if (!a || !f.Ok()) return false;
    a->SetCornerFlag(cornerFlag);
    a->SetLabel(f.Name());
    return true;
}

}  // namespace vx::doc::blocks
