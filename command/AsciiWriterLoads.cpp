// The command-text writer's loads: wind and earthquake spectra, load cases, traffic, dynamic
// wind, displacements, forces and creep.
#include <algorithm>
#include <cmath>
#include <string>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace ascii {

// A spectrum's WINDLEN, WINDTURB and WINDCOH lines reach only the first spectrum of its number, so
// a later spectrum of that number gets its WINDSPEC line alone: it reads back with the values a
// WINDSPEC line makes, and one holding other values is named.
void Windspec(Writer& w) {
    for (CWindSpectra* sp : *w.s.GetWindSpectraList()) {
        if (sp->GetNo() <= 0) continue;
        double a, b, c;
        w.Linef("WINDSPEC, %i, %i, %s,  %i , %s\r\n", sp->GetNo(), sp->GetType(),
                          Num("%.0lf", sp->GetRefHeight()).c_str(), sp->GetAeroInclude(), Quote(sp->GetName()).c_str());
        if (w.s.GetWindSpectraPtr(sp->GetNo()) != sp) {
            const CWindSpectra made(sp->GetNo(), sp->GetType(), sp->GetName());
            double v[6], m[6];
            sp->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            made.GetValues(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
            if (!std::equal(v, v + 6, m) || sp->GetHorCoherence() != made.GetHorCoherence() ||
                sp->GetVerCoherence() != made.GetVerCoherence())
                w.NotYet("WINDLEN");
            w.Line("\r\n");
            continue;
        }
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

// Ordinary load cases from their load-input rows; the first row carries the case's name. Rows of
// creep load lines are written by Creeplc. LOAD, the converter and the readers refuse an ordinary
// row on a case of another kind (a LOAD line would make the case an ordinary one before the case's
// own line): should one stand there all the same, it is named.
void LoadLines(Writer& w) {
    for (CLoadcase* lc : *w.s.GetLoadcaseList()) {
        const bool ordinary = lc->TakesLoads();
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
                const int nodeNo = numberNode->GetSlotID(i);
                CDisplace d;
                if (!numberNode->HoldsRecord(i) || !store->GetDisplace(10 + kind, numberNode->GetID(), nodeNo, &d))
                    continue;
                std::string text = vx::Format("DISPL, %d, %d, %d", kind, numberNode->GetID(), nodeNo);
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
                        if (!elementNode->HoldsRecord(k)) continue;
                        const double xOverL = elementNode->GetSlotData(k);
                        int place = 0;
                        if (element) {
                            int i = 0;
                            for (const auto& ds : *element->GetSectionListPtr()) {
                                ++i;
                                if (ds->GetXoverL() == xOverL) {
                                    place = i;
                                    break;
                                }
                            }
                        }
                        double forces[8] = {};
                        int limitState = 0, longTerm = 0;
                        if (!store->GetForce(10 + kind, no, elementNode->GetID(), xOverL, limitState, longTerm, forces))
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
            // Every load case written as 0 (none): an empty field would read back as load case 1.
            w.Linef("CREEPCMB, %d, 0, 0, 0, 0, 0, 0, %s\r\n", c->GetCreepCombNo(), Quote(c->GetName()).c_str());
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

}  // namespace ascii
