// The command-text writer's frame model: nodes, elements, section, support and joint lines,
// masses, wind and torsion factors, buckling input and members with their element selections.
#include <cmath>
#include <string>
#include <vector>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Mass.h"
#include "model/StructureKinds.h"
#include "model/WindArea.h"
#include "platform/Format.h"

namespace ascii {

// ---- frame model --------------------------------------------------------------------------------

// A node on a reference line is written by its station while the line can place it there; one the
// line no longer places (its geometry or the sections at the station changed after the node was
// made, and the node kept its coordinates) is written by those coordinates, which read back.
bool PlacedByItsLine(const CStructure& s, const CNode& n) {
    CRefLine* line = s.GetRefLinePtr(n.GetRefLineNo());
    // The writer places with the station as it writes it.
    const double station = Parsed(Num("%.3lf", n.GetStationNo()));
    double p[3], d[3];
    return line && line->CalcCoordByStation(station, p) && line->CalcRefLineToCoGByStation(station, d) > 0;
}

void NodeLines(Writer& w) {
    for (CNode* n : *w.s.GetNodeList()) {
        if (n->GetRefLineConnect() != 0 && PlacedByItsLine(w.s, *n))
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
        w.Linef("SECTFACE, %s, %d, %d, 1, %s\r\n", w.PlaceOf(ks).c_str(), n, n, kFaces[face]);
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
        w.Linef("SECTINS, %s, %d, %s, %s, %s, %s, %s, %s, %s\r\n", Num("%.0lf", ks->GetStationNo()).c_str(), ks->GetType(),
                          Num("%.3lf", ks->GetYoungsModulus()).c_str(), Num("%.3lf", ks->GetPoisson()).c_str(),
                          Num("%.6lf", ks->GetSpecParam(0)).c_str(), Num("%.6lf", ks->GetSpecParam(1)).c_str(),
                          Num("%.6lf", ks->GetSpecParam(2)).c_str(), Num("%.6lf", ks->GetSpecParam(3)).c_str(),
                          Quote(ks->GetName()).c_str());
        const std::string at = Num("%.0lf", ks->GetStationNo());
        // Points PT put into the section (those with flat copies), after the line that makes it;
        // the points of a type that makes its own are made anew when the file is read.
        const bool ptLines = !ks->RegeneratesSectPoints() && !ks->GetSectPointList()->empty();
        if (ptLines) PtLines(w, *ks);
        for (const CPolyLine* pl : extraPolys)
            w.Linef("POLY, 0, %s, %d, %d, %d\r\n", at.c_str(), pl->GetNo(), pl->GetClosed(), pl->GetType());
        // Their points given by SECTPT and the laws of points, before the elements that use them.
        PointLines(w, *ks, "0, " + at, ptLines, false);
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
        DesignPartLines(w, *ks);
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

// The value a DESGINS field gets back from `text`.
double ReadBack(const std::string& text) { return vx::StrToD(text.c_str(), nullptr); }

// DESGINS lays sections out as from, to, step (x/L): written when the element's sections are such
// a layout, which every DESGINS line makes. The walk's last x/L may stand just past the end the
// line gave (20 steps of 0.05 from 0 end at 1.0000000000000002), which the line's own check would
// refuse: the end and the step are written as the line gave them (three decimals) wherever the
// walk from those values gives the same sections, and exactly only where it does not.
void Desgins(Writer& w) {
    std::vector<double> xs, walked;
    for (CElement* e : *w.s.GetElementList()) {
        if (e->GetNo() <= 0) continue;
        CDesignSectionList* list = e->GetSectionListPtr();
        const size_t n = list->size();
        if (n == 0) continue;
        xs.clear();
        for (const auto& section : *list) xs.push_back(section->GetXoverL());
        const double x1 = xs.front(), x2 = xs.back();
        const double step = n > 1 ? xs[1] - x1 : 1.0;
        std::string found[3];
        bool same = false;
        for (const std::string& to : {vx::Format("%.3lf", x2), Num("%.3lf", x2)}) {
            for (const std::string& by : {vx::Format("%.3lf", step), Num("%.3lf", step)}) {
                const std::string from = Num("%.3lf", x1);
                same = CElement::SectionWalk(ReadBack(from), ReadBack(to), ReadBack(by), walked) && walked == xs;
                if (same) {
                    found[0] = from, found[1] = to, found[2] = by;
                    break;
                }
            }
            if (same) break;
        }
        if (!same) {
            w.NotYet("DESGINS");
            continue;
        }
        w.Linef("DESGINS, %d, %d, 1, %s, %s, %s\r\n", e->GetNo(), e->GetNo(), found[0].c_str(), found[1].c_str(),
                found[2].c_str());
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

void MemberLines(Writer& w) {
    for (CMember* m : *w.s.GetMemberList()) {
        const auto* elements = m->GetElementList();
        if (elements->empty()) {
            // A MEMBER line whose range walks nothing makes the member and gives it no element.
            w.Linef("MEMBER, %d, %d, 0, 0, 0, %s\r\n", m->GetNo(), m->GetType(), Quote(m->GetName()).c_str());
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

}  // namespace ascii
