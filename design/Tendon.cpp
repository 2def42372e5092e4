// The tendon's computed data: element geometry, the chain of connected tendons, update and listing.
//
// Element geometry (GenerateTendonGeom), in order:
//  1. The element geometry list is emptied and every row gets this tendon as its tendon.
//  2. A chain of connected tendons that returns to a tendon met before is refused (ChainFrom).
//  3. A tendon by stations or axes collects the elements along its reference line that run with
//     the line (CollectCandidates); an element against the line inside the tendon's range is
//     refused, one outside it is left out.
//  4. N rows, then L rows, each in list order, are mapped onto the elements they cover (CoverRow);
//     the list grows in the order elements are first covered, which is the tendon's direction
//     from end 1 to end 2.
//
// Update: Updated becomes 0 and the key and loss code are stored; the rows are linked; the element
// geometry is built; the forces and losses are computed (design/TendonLosses.cpp); then Updated
// becomes 1.
#include "design/Tendon.h"

#include <cmath>
#include <set>
#include <unordered_map>

#include "model/Element.h"
#include "design/MatPar.h"
#include "design/TendonOf.h"
#include "geometry/Axis.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

namespace {

// Derives a tendon's element geometry from its rows, follows its chain of connected tendons, and
// prints its listing. GenerateTendonGeom is the common base: Update, ListTendonData and
// GetTendonGeomList all call it, and it refills m_ElemGeom from the start, so pointers to earlier
// records end there. ChainFrom serves the checks on the chain, while GetRelInfo walks the same
// links to add up offsets. The outcome of an update sits in m_Computed, whose updated flag is
// raised last, so a failed step leaves it 0.
constexpr double kTol = 1e-5;

// The tendons after `start` along its chain of connected tendons.
struct Chain {
    std::vector<CTendon*> links;  // in order, `start` not included
    bool broken = false;          // ends at a number that names no tendon
    int twice = 0;                // number of the tendon met a second time, 0 when none
};

// Follows the connect numbers until a tendon has none, a number finds no tendon, or a tendon turns
// up again. The set of visited tendons makes the loop end. For 1 -> 2 -> 3 -> 2 the result is
// links {2, 3} and twice = 2; a tendon connected to itself gives no links and its own number in
// twice.
Chain ChainFrom(const CTendon& start, const CStructure* structure) {
    Chain c;
    std::set<const CTendon*> seen{&start};
    const CTendon* at = &start;
    while (at->GetConnectTendon() != 0) {
        CTendon* next = structure ? structure->GetTendonPtr(at->GetConnectTendon()) : nullptr;
        if (!next) {
            c.broken = true;
            break;
        }
        if (!seen.insert(next).second) {
            c.twice = next->GetNo();
            break;
        }
        c.links.push_back(next);
        at = next;
    }
    return c;
}

// An element along the tendon's reference line, with the stations of its nodes.
struct Candidate {
    CElement* element;
    // st1 is below st2 by more than kTol; only such elements are collected, and the cases in
    // coverRow count on it.
    double st1, st2;
};

}  // namespace

// Reads only the first and the last N row, so the result is the tendon's extent only when the rows
// are listed from end 1 to end 2.
void CTendon::GetTendonNGeom(double* from, double* to) const {
    if (m_N.empty()) return;
    if (m_F.geomType == 0) {
        int first = 0, last = 0;
        m_N.front()->GetElements(&first, nullptr, nullptr);
        m_N.back()->GetElements(nullptr, &last, nullptr);
        if (from) *from = first;
        if (to) *to = last;
    } else {
        double unused = 0.0;
        m_N.front()->GetStations(from, &unused);
        m_N.back()->GetStations(&unused, to);
    }
}

// Adds the lengths held by the rows. GenerateTendonGeom has the N rows recalculate them when it is
// given a structure, so run it first after changing a row.
double CTendon::CalcTendonLength() const {
    double sum = 0.0;
    for (const auto& g : m_N) sum += g->GetLength();
    return sum;
}

CTenElemGeom* CTendon::GetTenElemGeomPtr(int elementNo) const {
    // Compares the number kept in the record, so the search does not touch the elements.
    for (const auto& g : m_ElemGeom)
        if (g->GetElementNo() == elementNo) return g.get();
    return nullptr;
}

void CTendon::DeleteStressData() {
    m_Computed.end1Active = m_Computed.end2Active = 0;
    // The jacking stresses are input, unlike the other values reset here: a later Update does not
    // bring them back and computes an unstressed tendon until they are set again.
    m_F.stress1 = m_F.stress2 = 0.0;
    m_Computed.elongation1 = m_Computed.elongation2 = 0.0;
    m_Computed.updated = 0;
}

double CTendon::GetFp(const CStructure* structure) const {
    const CPrestMatPar* set = structure ? structure->GetPrestMatParPtr(m_F.matParNo) : nullptr;
    // Division by 1000 brings the set's value to MPa, the unit of the default.
    return set ? set->GetFsk() / 1000.0 : kDefaultFp;
}

double CTendon::GetEp(const CStructure* structure) const {
    const CPrestMatPar* set = structure ? structure->GetPrestMatParPtr(m_F.matParNo) : nullptr;
    return set ? set->GetEsk() / 1000.0 : kDefaultEp;
}

// Adds to *dL and *dN without clearing them, so the caller sets the starting values. Each tendon's
// offsets lead to the tendon it is connected to: with 200 mm on the first link and 50 mm on the
// second, 0.25 m is added, and the last tendon's own offsets are not used.
int CTendon::GetRelInfo(double* dL, double* dN, const CStructure* structure) const {
    std::set<const CTendon*> seen{this};
    const CTendon* at = this;
    while (at->GetConnectTendon() != 0) {
        const CTendon* next = structure ? structure->GetTendonPtr(at->GetConnectTendon()) : nullptr;
        // A number that names no tendon ends the walk as a success, before the offsets of that
        // link are added.
        if (!next) break;
        if (!seen.insert(next).second) return 0;
        if (dL) *dL += at->GetLOffset() / 1000.0;
        if (dN) *dN += at->GetNOffset() / 1000.0;
        at = next;
    }
    return 1;
}

int TendonGeomTypeOf(const CTendon* tendon) { return tendon ? tendon->GetGeomType() : 0; }

int TendonRefLineNoOf(const CTendon* tendon) { return tendon ? tendon->GetRefLineNo() : 0; }

int TendonRelInfoOf(const CTendon* tendon, double* dL, double* dN, const CStructure* structure) {
    // Without a tendon the sums stay as they are and the answer is 1, so CalcTendonCoord goes on
    // with the rows' offsets alone.
    return tendon ? tendon->GetRelInfo(dL, dN, structure) : 1;
}

const std::vector<std::unique_ptr<CTenElemGeom>>* CTendon::GetTendonGeomList(CStructure* structure) {
    const Chain chain = ChainFrom(*this, structure);
    // Stricter than GenerateTendonGeom, which accepts a chain ending at a missing tendon: here the
    // last link supplies the geometry, so it must exist.
    if (chain.broken || chain.twice) return nullptr;
    CTendon* end = chain.links.empty() ? this : chain.links.back();
    // Rebuilds the list of the end tendon, which may be another object than this one; records
    // obtained from it earlier are destroyed. If the build fails, the caller gets an empty list,
    // not null.
    end->GenerateTendonGeom(structure, nullptr);
    return end->GetElemGeomList();
}

int CTendon::GenerateTendonGeom(CStructure* structure, std::string* messages) {
    // 1.
    m_ElemGeom.clear();
    // The rows are linked before coverRow asks them for lengths, stations and elements.
    for (auto* rows : {&m_L, &m_N})
        for (auto& g : *rows) g->SetTendonPtr(this);

    // 2.
    const Chain chain = ChainFrom(*this, structure);
    if (chain.twice) {
        if (messages)
            *messages +=
                vx::Format("ERROR: \r\nTendon no.:  %i\r\nConnected tendon no.: %i is met twice in the chain of "
                           "connected tendons!\r\n\r\n",
                           m_No, chain.twice);
        return 0;
    }
    // Without a structure there are no elements to cover: the list stays empty and this still
    // counts as success.
    if (!structure) return 1;

    // 3.
    const CRefLine* line = m_F.geomType == 0 ? nullptr : structure->GetRefLinePtr(m_F.refLineNo);
    // A row's from- or to-value as a station: axis numbers name the stations of their axes.
    auto station = [&](double v) {
        // For a tendon by axes the value 3 means axis 3, and the station of that axis is returned.
        // A value for which the line has no axis is passed on unchanged.
        if (m_F.geomType == 2 && line)
            if (const CAxis* axis = line->GetAxisPtr(vx::num::WholeClamped(v))) return axis->GetStationNo();
        return v;
    };
    std::vector<Candidate> candidates;
    if (m_F.geomType == 1 || m_F.geomType == 2) {
        // The range a..b serves only the test for opposed elements below. Without N rows both ends
        // start from 0, so b - a is not positive and no element is refused.
        double a = 0.0, b = 0.0, unused = 0.0;
        if (!m_N.empty()) {
            m_N.front()->GetStations(&a, &unused);
            m_N.back()->GetStations(&unused, &b);
        }
        a = station(a);
        b = station(b);
        for (CElement* e : *structure->GetElementList()) {
            if (!e || e->GetNo() < 1) continue;
            int lineNo = 0;
            double st1 = 0.0, st2 = 0.0;
            if (!e->FindReflineConnection(structure, &lineNo, &st1, &st2) || lineNo != m_F.refLineNo) continue;
            // An element whose two stations differ by no more than kTol takes neither branch: it
            // is not collected and raises no error.
            if (st2 - st1 > kTol) {
                if (e->GetType() == 0 || e->GetType() == 1) candidates.push_back({e, st1, st2});
            } else if (st2 - st1 < -kTol && b - a > 0.0 && ((st1 >= a && st1 <= b) || (st2 >= a && st2 <= b))) {
                // For a tendon from 10 to 30, an element running from station 25 to 20 ends the
                // build, while one running from 45 to 40 is passed over.
                if (messages) {
                    *messages += "ERROR: \r\n";
                    *messages += vx::Format("Tendon no.:  %i\r\n", m_No);
                    *messages += vx::Format("Element no.: %i\r\n", e->GetNo());
                    *messages +=
                        vx::Format("RefLine no.: %i  From station: %9.3f  To station: %9.3f\r\n", lineNo, st1, st2);
                    *messages += "Element is defined in opposite direction of reference line!\r\n\r\n";
                }
                // Nothing has been covered yet at this point, so the list stays empty after the
                // refusal.
                return 0;
            }
        }
    }

    // 4.
    std::unordered_map<const CElement*, CTenElemGeom*> byElement;
    // N and L rows of an element share one record, found through byElement. The map holds plain
    // pointers to the records, which stay valid while the vector of unique_ptr grows.
    auto cover = [&](CElement* e, int dir, CTendonGeom* row, double gs, double es, double ge, double ee) {
        CTenElemGeom*& g = byElement[e];
        if (!g) {
            m_ElemGeom.push_back(std::make_unique<CTenElemGeom>(e));
            g = m_ElemGeom.back().get();
        }
        g->SetElemGeom(dir, row, gs, es, ge, ee);
    };
    auto coverRow = [&](CTendonGeom* row, int dir) {
        if (m_F.geomType == 0) {
            row->CalcLength(structure);
            const double len = row->GetLength();
            if (!(len > 0.0)) return;  // no existing element of the range has a length
            double s = 0.0;
            for (CElement* e : row->GetRangeElements(structure)) {
                const double le = e->GetLength();
                // Each element is covered in full and takes a share of the row by length: with
                // elements of 4 m and 6 m the first gets 0..0.4 of the row and the second 0.4..1.
                cover(e, dir, row, s / len, 0.0, (s + le) / len, 1.0);
                s += le;
            }
            return;
        }
        // The mapping below works with stations and does not need this length; it is refreshed for
        // the N rows because CalcTendonLength adds them up.
        if (dir == 2) row->CalcLength(structure);
        double fromSt = 0.0, toSt = 0.0;
        row->GetStations(&fromSt, &toSt);
        fromSt = station(fromSt);
        toSt = station(toSt);
        const double len = toSt - fromSt;
        if (!(len > 0.0)) return;  // a range that does not increase covers nothing
        for (const Candidate& c : candidates) {
            const double le = c.element->GetLength();
            if (!(le > 0.0)) continue;
            // The four cases are: element within the row, row within the element, row starting in
            // the element, row ending in it. For a row from 10 to 30 and elements 10 m long,
            // element 15..25 gets row part 0.25..0.75 over its full length; element 5..15 gets
            // 0..0.25 on its half 0.5..1; element 25..35 gets 0.75..1 on 0..0.5. An element that
            // only touches an end of the row, such as 30..40, fits no case.
            if (fromSt <= c.st1 && toSt >= c.st2)
                cover(c.element, dir, row, (c.st1 - fromSt) / len, 0.0, (c.st2 - fromSt) / len, 1.0);
            else if (fromSt > c.st1 && toSt < c.st2)
                cover(c.element, dir, row, 0.0, (fromSt - c.st1) / le, 1.0, (toSt - c.st1) / le);
            else if (c.st1 < fromSt && fromSt < c.st2)
                cover(c.element, dir, row, 0.0, (fromSt - c.st1) / le, (c.st2 - fromSt) / len, 1.0);
            else if (c.st1 < toSt && toSt < c.st2)
                cover(c.element, dir, row, (c.st1 - fromSt) / len, 0.0, 1.0, (toSt - c.st1) / le);
        }
    };
    for (auto& g : m_N) coverRow(g.get(), 2);
    // L rows come last, so elements covered by L rows alone stand at the end of the list;
    // CalcOffset returns 0 for them.
    for (auto& g : m_L) coverRow(g.get(), 1);
    return 1;
}

int CTendon::Update(CStructure* structure, int key, int lossCode, std::string* messages) {
    m_Computed.updated = 0;
    // Cleared before the first possible return, so a failed update does not show the fault text of
    // an earlier one.
    m_Computed.forceFault.clear();
    m_Computed.updateKey = key;
    // CalcTendonLossesByVector receives neither the key nor the loss code as an argument, so both
    // are stored before it runs.
    m_Computed.lossCode = lossCode;
    for (auto* rows : {&m_L, &m_N})
        for (auto& g : *rows) g->SetTendonPtr(this);
    if (!structure) return 0;
    if (!GenerateTendonGeom(structure, messages)) return 0;
    if (!CalcTendonLossesByVector(nullptr, structure, 0)) return 0;
    m_Computed.updated = 1;
    return 1;
}

double CTendon::CalcCurvature(double x1, double x2, double x3, double y1, double y2, double y3) {
    // Strictly rising x keeps the three distances above zero, so the division below is defined;
    // the negated form also turns away NaN.
    if (!(x1 < x2 && x2 < x3)) return -99.0;
    const double a = std::hypot(x2 - x1, y2 - y1), b = std::hypot(x3 - x2, y3 - y2), c = std::hypot(x3 - x1, y3 - y1);
    // The cross product is twice the triangle's area, and 1/R is four times the area over the
    // product of the sides. For (0,0), (1,1), (2,0) it is -2, the sides are 1.414, 1.414 and 2,
    // and the result is 4 / 4 = 1. The sign of the bend is dropped.
    const double cross = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    return std::fabs(2.0 * cross) / (a * b * c);
}

int CTendon::ListTendonData(std::string* text, int full, CStructure* structure, int kind) {
    if (!text) return 0;
    // 1. The geometry as it stands now; its message tells why a listing stops.
    if (!GenerateTendonGeom(structure, text)) return 0;
    // 2.
    const double fp = GetFp(structure);
    const std::string rule(68, '-');
    std::string out;
    if (!full) {
        // 3.
        out = vx::Format("%-30s%-8i  %s\r\n%s\r\n", "Tendon no.            : ", m_No, m_Name.c_str(), rule.c_str());
    } else {
        // 4.
        const char* type = m_Type == 0 ? "Post-tensioned" : m_Type == 1 ? "Pre-tensioned" : "Unknown!!!";
        // Shared by the group and the relative text, so both argument lists must keep its order
        // and types: text, int, then twice text, text, double, text.
        const char* pairs = "%35s%5i\r\n%30s%35s%5.0f%5s\r\n%30s%35s%5.0f%5s";
        const std::string group = (m_F.noOfTendons == 0 || m_F.noOfTendons == 1)
                                      ? "Single tendon"
                                      : vx::Format(pairs, "No of tendons in group       : ", m_F.noOfTendons, "",
                                                   "Group spacing in L-direction : ", m_F.spaceLDir, " [mm]", "",
                                                   "Group spacing in N-direction : ", m_F.spaceNDir, " [mm]");
        const std::string relative = m_F.connectTendon == 0
                                         ? "Not relative to any tendon"
                                         : vx::Format(pairs, "Tendon relative to rendon no. : ", m_F.connectTendon, "",
                                                      "Offset in L-direction         : ", m_F.lOffset, " [mm]", "",
                                                      "Offset in N-direction         : ", m_F.nOffset, " [mm]");
        // The wedge draw-in is held in metres and printed in mm: 0.006 appears as 6.00000.
        const std::string losses =
            vx::Format("\r\n%-30s%8.5f [1/rad]\r\n%-30s%8.5f [1/m]\r\n%-30s%8.5f [mm]\r\n%-30s%8.5f [o/oo]\r\n",
                       "    Friction factor   : ", m_F.friction, "    Wobble factor     : ", m_F.wobble,
                       "    Wedge draw in     : ", m_F.wedge1 * 1000.0, "    Creep             : ", m_F.creep) +
            vx::Format(
                "%-30s%8.5f [o/oo]\r\n%-30s%8.2f   [o/o of So2]\r\n%-30s%8.2f   [o/o of So2]\r\n%-30s%8.2f   [o/o "
                "loss]\r\n",
                "    Shrincage         : ", m_F.shrinkage, "    Relaxation S0     : ", m_F.relaxS0,
                "    Relaxation S1     : ", m_F.relaxS1, "    Relaxation T1     : ", m_F.relaxT1);
        out = vx::Format("%-30s%-8i  %s\r\n%s\r\n%-30s%s\r\n%-30s%s\r\n%-30s%s\r\n%-30s%s\r\n",
                         "Tendon no.            : ", m_No, m_Name.c_str(), rule.c_str(),
                         "Tendon type           : ", type, "Tendon group info.    : ", group.c_str(),
                         "Tendon relative info. : ", relative.c_str(), "Tendon loss param.    : ", losses.c_str());
        out += vx::Format("%-30s%8.1f [mm2]\r\n%-30s%8.1f [mm]\r\n%-30s%8.1f [MPa]\r\n",
                          "Tendon Area           : ", m_F.area, "Tendon duct diameter  : ", m_F.ductDiameter,
                          "Tendon grout strength : ", m_F.groutStrength);
        // The force of one tendon in kN is per cent * MPa * mm2 / 100000, where 100 removes the
        // per cent and 1000 turns N into kN. At 75 per cent, 1670 MPa and 140 mm2 it is 175.35 kN.
        out +=
            vx::Format("%-30s%8i\r\n%-30s%8i\r\n%-30s%8.3f [o/o of So2]= %9.3f [kN]\r\n%-30s%8.3f [o/o of So2]= %9.3f "
                       "[kN]\r\n",
                       "Tendon mat. par. no.  : ", m_F.matParNo, "Tendon des. par. no.  : ", m_F.desParNo,
                       "Tendon stressing end 1: ", m_F.stress1, m_F.stress1 * fp * m_F.area / 100000.0,
                       "Tendon stressing end 2: ", m_F.stress2, m_F.stress2 * fp * m_F.area / 100000.0);
        if (m_F.noOfTendons > 1)
            out += vx::Format("%-30s%s%4i\r\n\r\n", " ", " Multiply with number of tendons!: ", m_F.noOfTendons);
        const char* order = m_F.stressCode == 1   ? "End1 before End2."
                            : m_F.stressCode == 2 ? "End2 before End1."
                                                  : "Default: End1 before End2.";
        out += vx::Format("%-30s%s\r\n", "Tendon stress order   : ", order) + "\r\n";
        static const char* const kGeomTypes[] = {"By elements", "By reference line", "By axes on a reference line"};
        out += vx::Format("%-30s%s\r\n", "Tendon geometry type  : ",
                          m_F.geomType >= 0 && m_F.geomType <= 2 ? kGeomTypes[m_F.geomType] : "");
        out += vx::Format("%-30s%i\r\n", "Tendon ref.line no.   : ", m_F.refLineNo);
        static const char* const kRelTypes[] = {"Element COG", "Section upper face", "Section lower face",
                                                "Reference line"};
        // Types 1 to 4 index the table shifted by one; type 5 is written separately because it
        // needs the point number.
        const std::string rel = m_F.relativeType >= 1 && m_F.relativeType <= 4 ? kRelTypes[m_F.relativeType - 1]
                                : m_F.relativeType == 5 ? vx::Format("Section point no.: %i", m_F.relPointNo)
                                                        : "";
        out += vx::Format("%-30s%s\r\n", "Tendon geom. relative : ", rel.c_str());
    }
    // 5.
    if (kind != 1110) {
        // Without N rows the L rows are not listed either.
        if (m_N.empty()) {
            out += vx::Format("%s\r\n", "No geometry found i N-direction!");
        } else {
            for (auto* rows : {&m_N, &m_L}) {
                // Starts anew for each direction, so the first N row and the first L row both pass
                // 1.
                bool first = true;
                for (const auto& g : *rows) {
                    std::string row;
                    g->ListTendonGeomData(&row, first ? 1 : 0);
                    out += row;
                    first = false;
                }
            }
        }
        out += "\r\n\r\n";
    }
    *text += out;
    // 6.
    if (structure && (kind == 1102 || kind == 1103 || kind == 1105 || kind == 1106 || kind == 1109 || kind == 1110)) {
        // CalcTendonLossesByVector replaces the text it is given, so the table goes into its own
        // string; passing *text would wipe out the listing so far. Its return value does not
        // affect the listing, which still ends with 1.
        std::string table;
        CalcTendonLossesByVector(&table, structure, kind);
        *text += table + "\r\n\r\n" + "\r\n\r\n";
    }
    return 1;
}
