// The tendon blocks of the model file.
//
// Writing order, per tendon in list order (WriteTendons); nothing at all without tendons:
// 1. #2111 the tendon, #2112 its group and relative position;
// 2. #2113 its rows in the L direction, #2114 those in the N direction (both tags also when empty);
// 3. #2115 its loss values, #2116 its stressing values (twenty reals, eighteen of them 0);
// 4. #2574 what those lines leave out (the loss-parameter set number).
//
// Reading rules:
// 1. #2111 makes the current tendon (DesignReadState::tendon); the lines of #2112 to #2116 and
//    #2574 belong to it, and without one the file is refused.
// 2. Tendons enter in number order, one of a number already held after it, so two tendons of one
//    number both come back in file order.
// 3. The count of tendons in a group is bounded: the prestress of a section loops over it.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "design/Tendon.h"
#include "design/TendonGeom.h"
#include "model/Structure.h"
#include "persistence/document/DesignBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace vx::doc::blocks {

namespace {

// Tendons in one group: the section prestress makes a group per tendon of it.
constexpr long long kMaxGroupTendons = 10000;

bool NoTendon(std::string& problem, const char* child) {
    problem = std::string("this ") + child + " line has no tendon (#2111) line before it";
    return false;
}

void WriteGeomRows(const std::vector<std::unique_ptr<CTendonGeom>>& rows, CDocTextWriter& w) {
    for (const auto& g : rows) {
        int from = 0, to = 0, step = 0;
        double fromSt = 0, toSt = 0, a = 0, b = 0, c = 0;
        g->GetElements(&from, &to, &step, &fromSt, &toSt);
        g->GetValues(&a, &b, &c);
        LineOut l;
        l.I(g->GetType()).I(g->GetDir()).I(from).I(to).I(step).D3(fromSt).D3(toSt).D3(a).D3(b).D3(c);
        w.Line(l.D3(g->GetLength()).Text());
    }
}

bool ReadGeomRow(Fields& f, ReadState& r, std::string& problem, bool lDirection) {
    int type = 0, dir = 0, from = 0, to = 0, step = 0;
    double fromSt = 0, toSt = 0, a = 0, b = 0, c = 0, length = 0;
    f.Int(type, "curve type");
    f.Int(dir, "direction");
    f.Int(from, "first element");
    f.Int(to, "last element");
    f.Int(step, "element step");
    f.Real(fromSt, "first station");
    f.Real(toSt, "last station");
    f.Real(a, "value A");
    f.Real(b, "value B");
    f.Real(c, "value C");
    f.Real(length, "length");
    if (!f.Ok()) return false;
    CTendon* t = r.design.tendon;
    if (!t) return NoTendon(problem, "tendon geometry");
    // The list follows the tag; the direction field is kept as read.
    auto g = std::make_unique<CTendonGeom>(type, dir);
    g->SetElements(from, to, step, fromSt, toSt);
    g->SetValues(a, b, c);
    g->SetLength(length);
    // TENGEO refuses a geometry type that would read the rows standing otherwise, so a row of the
    // other type is one no command could make.
    if (!g->FitsGeomType(t->GetGeomType(), lDirection))
        return f.RejectLine(vx::Format("this geometry row of tendon %d is given by %s, but the tendon's geometry type "
                                       "%d reads its rows by %s",
                                       t->GetNo(), t->GetGeomType() == 0 ? "stations or axes" : "elements",
                                       t->GetGeomType(), t->GetGeomType() == 0 ? "elements" : "stations or axes"));
    if (lDirection)
        t->AddTendonGeomL(std::move(g));
    else
        t->AddTendonGeomN(std::move(g));
    return true;
}

}  // namespace

void WriteTendons(const CStructure& s, CDocTextWriter& w) {
    const auto* list = s.GetTendonList();
    if (!list) return;
    for (const CTendon* t : *list) {
        if (!t) continue;
        w.Tag(2111);
        LineOut head;
        head.I(t->GetNo()).I(t->GetType()).I(t->GetGeomType()).I(t->GetExternal()).I(t->GetRefLineNo());
        head.I(t->GetRelativeType()).I(t->GetRelPointNo()).I(t->GetMatParNo()).I(t->GetDesParNo());
        head.D3(t->GetArea()).D3(t->GetDuctDiameter()).D3(t->GetGroutStrength());
        w.Line(head.Name(t->GetName()).Text());
        w.Tag(2112);
        LineOut group;
        group.I(t->GetNoOfTendons()).D3(t->GetSpaceLDir()).D3(t->GetSpaceNDir()).I(t->GetConnectTendon());
        w.Line(group.D3(t->GetLOffset()).D3(t->GetNOffset()).Text());
        w.Tag(2113);
        WriteGeomRows(*t->GetL_GeomList(), w);
        w.Tag(2114);
        WriteGeomRows(*t->GetN_GeomList(), w);
        w.Tag(2115);
        LineOut loss;
        for (double v : t->GetLossParam()) loss.D3(v);
        w.Line(loss.Text());
        w.Tag(2116);
        double a[10], b[10];
        t->GetStressParam(a, b);
        LineOut stress;
        for (double v : a) stress.D3(v);
        for (double v : b) stress.D3(v);
        w.Line(stress.Text());
        w.Tag(2574);
        w.Line(LineOut().I(t->GetLossParNo()).Text());
    }
}

bool ReadTendon(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0, geomType = 0, external = 0, refLine = 0, relType = 0, relPoint = 0, mat = 0, des = 0;
    double area = 0, duct = 0, grout = 0;
    f.Int(no, "tendon number");
    f.Int(type, "tendon type");
    f.Int(geomType, "geometry type");
    f.Int(external, "external");
    f.Int(refLine, "reference line");
    f.Int(relType, "relative type");
    f.Int(relPoint, "section point");
    f.Int(mat, "material set");
    f.Int(des, "design set");
    f.Real(area, "area");
    f.Real(duct, "duct diameter");
    f.Real(grout, "grout strength");
    if (!f.Ok()) return false;
    // TENDON replaces a tendon of its number, and the other tendon commands reach the first alone.
    if (s.GetTendonPtr(no)) return f.RejectLine(vx::Format("tendon %d stands on an earlier line too", no));
    auto t = std::make_unique<CTendon>(no, type);
    t->SetGeomType(geomType);
    t->SetExternal(external);
    t->SetRefLineNo(refLine);
    t->SetRelativeType(relType);
    t->SetRelPointNo(relPoint);
    t->SetMatParNo(mat);
    t->SetDesParNo(des);
    t->SetArea(area);
    t->SetDuctDiameter(duct);
    t->SetGroutStrength(grout);
    t->SetName(f.Name(kNameChars));
    r.design.tendon = t.get();
    s.AddTendon(std::move(t));
    return true;
}

bool ReadTendonGroup(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int count = 0, connect = 0;
    double spaceL = 0, spaceN = 0, offL = 0, offN = 0;
    f.Int(count, "number of tendons", 0, kMaxGroupTendons);
    f.Real(spaceL, "spacing L");
    f.Real(spaceN, "spacing N");
    f.Int(connect, "connected tendon");
    f.Real(offL, "offset L");
    f.Real(offN, "offset N");
    if (!f.Ok()) return false;
    CTendon* t = r.design.tendon;
    if (!t) return NoTendon(problem, "tendon group");
    t->SetNoOfTendons(count);
    t->SetSpaceLDir(spaceL);
    t->SetSpaceNDir(spaceN);
    t->SetConnectTendon(connect);
    t->SetLOffset(offL);
    t->SetNOffset(offN);
    return true;
}

bool ReadTendonGeomL(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    return ReadGeomRow(f, r, problem, true);
}

bool ReadTendonGeomN(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    return ReadGeomRow(f, r, problem, false);
}

bool ReadTendonLoss(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    static const char* const kFields[8] = {"friction", "wobble", "wedge draw-in", "creep",
                                           "shrinkage", "relaxation S0", "relaxation S1", "relaxation T1"};
    double v[8] = {};
    for (int i = 0; i < 8; ++i) f.Real(v[i], kFields[i]);
    if (!f.Ok()) return false;
    CTendon* t = r.design.tendon;
    if (!t) return NoTendon(problem, "tendon loss");
    t->SetLossParam(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    return true;
}

bool ReadTendonStress(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    double a[10] = {}, b[10] = {};
    for (double& v : a) f.Real(v, "stressing value");
    for (double& v : b) f.Real(v, "stressing value");
    if (!f.Ok()) return false;
    // The order code is a whole number inside an int: a fraction would be cut, and another order
    // saved than the file gives.
    if (!(a[1] > -2147483648.0 && a[1] < 2147483648.0) || a[1] != std::trunc(a[1]))
        return f.RejectLine(vx::Format("field 2 (stressing order) is %.17g, not a whole number", a[1]));
    // A tendon holds three of the twenty values; the writer writes the others as 0, and a value
    // there would be lost.
    for (int i = 0; i < 20; ++i) {
        const double v = i < 10 ? a[i] : b[i - 10];
        if (i != 0 && i != 1 && i != 10 && v != 0.0)
            return f.RejectLine(vx::Format("stressing value %d is %g where the file holds 0", i + 1, v));
    }
    CTendon* t = r.design.tendon;
    if (!t) return NoTendon(problem, "tendon stressing");
    t->SetStressParam(a, b);
    return true;
}

bool ReadTendonMore(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int lossSet = 0;
    if (!f.Int(lossSet, "loss-parameter set")) return false;
    CTendon* t = r.design.tendon;
    if (!t) return NoTendon(problem, "tendon loss-parameter set");
    t->SetLossParNo(lossSet);
    return true;
}

}  // namespace vx::doc::blocks
