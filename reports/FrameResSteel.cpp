// The steel tables of CFrameResOrder: the utilisation ratios at the design sections (item 7) and
// the panel stresses of steel sections (item 9), for load cases, combinations, traffic loads and
// sort lines. Both collect section-force records as the section-force table does and compute on a
// temporary copy of the element's cross-section at the design section.
//
// Item 7, per record:
//  1. a key section of the element at x/L (Utilise); a section that is not steel gives ratios of 0
//     without running the checks; no section, or a steel one whose record has no area, lists the
//     no-value mark and is noted to the order (NOTE_NO_STEEL_SECTION);
//  2. the stress check and, unless the buckling code is 0, the buckling check; what the buckling
//     check noted (no lateral length, a lateral moment factor taken) goes to the order's notes
//     with the section design set;
//  3. the row (load cases, combinations), the component line of a block (traffic loads, sort
//     lines), written when the block's last component arrives.
// Item 9, per record:
//  1. the key section, kept while the records stay at the same element and x/L (within 1e-5);
//  2. fd of each panel from the steel set's yield strength for the panel's thickness;
//  3. rows at chosen stress points of each panel: written at once (load cases, combinations,
//     traffic loads with the element leading) or kept per component and written with the
//     block's last component (traffic loads with the load leading, sort lines).
// No value of either table is ever written non-finite, nor as a negative zero.
#include <cmath>
#include <memory>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/SteelDesign.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/SectPoint.h"
#include "geometry/SteelSectionStruct.h"
#include "geometry/StressPoint.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "reports/FrameResListing.h"
#include "reports/FrameResOrder.h"
#include "reports/design_listings/ListingCell.h"

using vx::Format;

namespace vx::resorder {

namespace {

constexpr int kSteel = 2;  // material type of a steel key section

// One number in its format: never non-finite, never a negative zero.
std::string Cell(const char* format, double value) {
    return DesignListingCell(format, std::isfinite(value) ? value : 0.0);
}

// Whether the steel checks can work on the section: steel, and a steel record with an area.
bool Checkable(const CKeySection& ks) {
    if (ks.GetMatType() != kSteel) return false;
    const SteelSectionStruct* r = ks.PeekSteelSectionStruct();
    return !r || (std::isfinite(r->Area) && r->Area > 0.0);
}

// The utilisation of one record: URmax and the six texts URmax, URstress, URbuckling, N/Nkxd,
// N/Nkyd, Mx/Mvd.
struct Utilisation {
    double urMax = 0.0;
    std::string text[6];
};

// The mark of a ratio that could not be computed: no steel section to check at the place.
const char* const kNoValue = "-";

Utilisation Utilise(CStructure& s, const CForce& f, int load, CFrameResOrder& order) {
    const int el = f.GetElementNo(), no = f.GetLoadCombNo();
    double forces[6];
    f.GetForces(forces);
    int bucklDes = 111, bucklModel = -1;
    if (load == CFrameResOrder::LOAD_COMBINATIONS) {
        if (const CLoadcomb* lc = s.GetLoadcombPtr(no)) bucklDes = lc->GetBucklDes(), bucklModel = lc->GetBucklModel();
    } else if (load == CFrameResOrder::LOAD_SORT_LINES) {
        if (const CSortCombLine* line = s.GetSortCombLinePtr(no))
            bucklDes = line->GetBucklDes(), bucklModel = line->GetBucklModel();
    }
    double stress[6] = {}, buckling[6] = {};
    std::unique_ptr<CKeySection> ks(s.CreateKeySection(0, 0, el, f.GetXoverL(), 0, nullptr, nullptr, 0));
    Utilisation u;
    // No section (its line refused, or never given) or a steel one without area: nothing was
    // checked, and a row of 0.00 would read as a pass.
    if (!ks || (ks->GetMatType() == kSteel && !Checkable(*ks))) {
        order.AddNote(CFrameResOrder::NOTE_NO_STEEL_SECTION, el);
        for (std::string& t : u.text) t = kNoValue;
        return u;
    }
    if (Checkable(*ks)) {
        CSteelDesign design(&s, s.GetElementPtr(el), ks.get());
        design.SteelStressCheck(forces, stress, f.GetLimitState());
        if (bucklDes != 0)
            design.SteelBucklingCheck(bucklDes, bucklModel, f.GetCode(), no, forces, buckling, f.GetLimitState());
        const int set = ks->GetSectDesParNo();
        if (design.GetNotes() & CSteelDesign::NOTE_NO_LATERAL_LENGTH)
            order.AddNote(CFrameResOrder::NOTE_NO_LATERAL_LENGTH, set);
        if (design.GetNotes() & CSteelDesign::NOTE_LATERAL_FACTOR_TAKEN)
            order.AddNote(CFrameResOrder::NOTE_LATERAL_FACTOR_TAKEN, set);
    }
    for (double& v : stress) v = std::isfinite(v) ? v : 0.0;
    for (double& v : buckling) v = std::isfinite(v) ? v : 0.0;
    u.urMax = buckling[0] > stress[0] ? buckling[0] : stress[0];
    const double values[6] = {u.urMax, stress[0], buckling[0], buckling[1], buckling[2], buckling[3]};
    for (int i = 0; i < 6; ++i) u.text[i] = Cell("%6.2f", values[i]);
    // The axial ratios of buckling mean nothing under tension.
    if (forces[1] > 0.0) u.text[3] = u.text[4] = "       -";
    return u;
}

// The stored governing sorted combinations of a sort line at a design section (20 entries, code c
// at c - 41); zeros when none are stored.
void GoverningCombs(CStructure& s, int el, double x, int line, int governing[20]) {
    CMemResBase* store = s.GetMemResBasePtr();
    if (!store || !store->GovSortCombInBase(0, BASE_GET, s.GetNo(), el, x, line, governing))
        std::fill(governing, governing + 20, 0);
}

}  // namespace

// The design sections of the elements of the item intervals (element numbers above 0).
std::vector<Place> DesignSectionPlaces(CFrameResOrder& order, CStructure& s) {
    std::vector<Place> places;
    for (const auto& interval : *order.GetItemIntervalList()) {
        if (!interval) continue;
        for (int n : ElementNumbers(s, *interval)) {
            CElement* e = n >= 1 ? s.GetElementPtr(n) : nullptr;
            if (!e) continue;
            for (int i = 0; CDesignSection* ds = e->GetDesignSection(i); ++i) places.push_back({n, ds->GetXoverL()});
        }
    }
    return places;
}

// Collects the section forces stored for the order's loads at the design sections and hands each
// record to `write`, in the order of the leading and sort switches.
void CollectForces(CFrameResOrder& order, CStructure& s, const std::function<void(const Entry<CForce>&)>& write) {
    CMemResBase* store = s.GetMemResBasePtr();
    const int structNo = s.GetNo();
    const std::vector<Place> places = DesignSectionPlaces(order, s);
    const std::vector<Lookup> loads = LoadLookups(order, s);
    std::deque<CForce> owner;
    bool found = false;
    const auto find = [&](const Place& p, const Lookup& l, CForce& r) {
        double f[8] = {};
        int limitState = 0, longTerm = 0;
        if (!store ||
            !store->SectionForceInBase(0, BASE_GET, structNo, p.no, p.x, l.code, l.number, limitState, longTerm, f))
            return false;
        found = true;
        // Every field a find sets is set again: the record is reused from find to find.
        r.SetLoadCombNo(l.number);
        r.SetElementNo(p.no);
        r.SetXoverL(p.x);
        r.SetForces(f);
        r.SetCode(l.code);
        r.SetLimitState(limitState);
        return true;
    };
    const int comp = order.GetSortComp();
    Collect<CForce>(
        order, places, loads, find, [comp](const CForce& f) { return f.GetForce(comp); }, owner, write);
    // Design sections and loads asked, and not one force stored: the table is empty because nothing
    // was solved (a project rerun from its written text without SOLVE), not because all passed.
    if (!found && !places.empty() && !loads.empty()) order.AddNote(CFrameResOrder::NOTE_NO_RESULTS, 0);
}

void WriteSteelUtilisation(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int load = order.GetLoad(), leading = order.GetLeading();
    if (leading != 0 && leading != 1) return;
    static const char* const kHeadings[4][2] = {
        {" Elem    X/L   Lc       URmax    URstress  URbuckling      N/Nkxd      N/Nkyd      Mx/Mvd\r\n",
         "   Lc Elem    X/L       URmax    URstress  URbuckling      N/Nkxd      N/Nkyd      Mx/Mvd\r\n"},
        {" Elem    X/L Comb       URmax    URstress   URbuckling     N/Nkxd      N/Nkyd      Mx/Mvd\r\n",
         " Comb Elem    X/L       URmax    URstress  URbuckling      N/Nkxd      N/Nkyd      Mx/Mvd\r\n"},
        {"", ""},
        {"S.Line  Elem   X/L Comp         URmax  URStress  URbuckling  N/Nkxd  N/Nkyd  Mx/Mvd GovSC\r\n",
         "S.Line  Elem   X/L Comp         URmax  URStress  URbuckling  N/Nkxd  N/Nkyd  Mx/Mvd GovSC\r\n"},
    };
    if (load >= 0 && load <= 3) out.Add(kHeadings[load][leading]);
    if (load == CFrameResOrder::LOAD_SORT_LINE_RESULTS) return;  // no rows of its own

    CMemResBase* store = s.GetMemResBasePtr();
    const int structNo = s.GetNo();
    Blocks blocks;
    long long previous = LLONG_MIN;
    double govUR = 0.0;
    int govCode = kFirstSortLineCode;
    const std::string noHeading;
    const auto write = [&](const Entry<CForce>& e) {
        const CForce& f = *e.record;
        const int el = f.GetElementNo(), no = f.GetLoadCombNo();
        const double x = f.GetXoverL();
        GroupBreak(order, s, out, noHeading, el, no, &previous);
        const Utilisation u = Utilise(s, f, load, order);
        const std::string* t = u.text;
        if (load == CFrameResOrder::LOAD_LOADCASES || load == CFrameResOrder::LOAD_COMBINATIONS) {
            if (leading == 0)
                out.Add(Format("%5d%7.2f%5d%12s%12s%12s%12s%12s%12s\r\n", el, x, no, t[0].c_str(), t[1].c_str(),
                               t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str()));
            else
                out.Add(Format("%5d%5d%7.2f%12s%12s%12s%12s%12s%12s\r\n", no, el, x, t[0].c_str(), t[1].c_str(),
                               t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str()));
        } else if (load == CFrameResOrder::LOAD_TRAFFIC) {
            blocks.Enter(BlockKey(e.block, e.place));
            if (const CTrafLoad* traffic = s.GetTrafLoadPtr(no)) {
                blocks.Clear();
                out.Add(kCrLf);
                out.Add(leading == 0 ? Format("%-12s%5i%-20s%5i%7s%5.2f", "Element No: ", el, ", Traffic load No: ", no,
                                              ", X/L: ", x)
                                     : Format("%-20s%5i%-12s%5i%7s%5.2f", "Traffic load No: ", no, ", Element No: ", el,
                                              ", X/L: ", x));
                out.Add(Format("\r\n%-s\r\n", std::string(leading == 0 ? 54 : 57, '-').c_str()));
                out.Add("Lc      Comp              URmax   URStress URbuckling     N/Nkxd     N/Nkyd     Mx/Mvd\r\n");
                // The governing positions of every track, per component, whatever their length.
                for (const auto& track : *traffic->GetTrafTrackList()) {
                    if (!track) continue;
                    for (int c = 1; c <= kComponents; ++c) {
                        std::string text;
                        if (store &&
                            store->TrafTrackPosResInBase(0, BASE_GET, structNo, el, x, no, track->GetTrafTrackNo(), c,
                                                         &text) &&
                            !text.empty())
                            blocks.positions[c] += Format("%2s%-5i%-15s%s\r\n", "", track->GetTrafTrackNo(),
                                                          kComp[c - 1].positionLabel, text.c_str());
                    }
                }
            }
            const int c = TrafficComponent(s, no);
            if (c > 0) {
                const double value = f.GetForce(kComp[c - 1].forceIndex);
                if (c <= 6 ? value > 0.01 : value < -0.01) {
                    blocks.lines[kComp[c - 1].printPosition] =
                        Format("%5i%3s%-12s%11s%11s%11s%11s%11s%11s\r\n", no, "", kComp[c - 1].lineLabel, t[0].c_str(),
                               t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str());
                    blocks.positionText += blocks.positions[c];
                }
            }
            if (c == kComponents) {
                std::string text = blocks.TakeLines();
                text += order.GetDetailLevel() >= 1 ? Details() + blocks.positionText + kCrLf : std::string(kCrLf);
                blocks.Clear();
                out.Add(text);
            }
        } else if (load == CFrameResOrder::LOAD_SORT_LINES) {
            // Lines in code order (slot c), not in print order.
            const long long key = BlockKey(e.block, e.place);
            const int c = f.GetCode() - kFirstSortLineCode + 1;
            if (c == 1 || key != blocks.key) {
                govUR = 0.0;
                govCode = kFirstSortLineCode;
            }
            blocks.Enter(key);
            int governing[20];
            GoverningCombs(s, el, x, no, governing);
            const CSortCombLine* line = s.GetSortCombLinePtr(no);
            if (c >= 1 && c <= kComponents && line && line->GetCalcCode(kComp[c - 1].calcCodeIndex) != 0) {
                if (govUR < u.urMax) {
                    govCode = f.GetCode();
                    govUR = u.urMax;
                }
                blocks.lines[c] = Format("%6i%6i%6.2f%12s%7s%10s%12s%8s%8s%8s%5i\r\n", no, el, x,
                                         kComp[c - 1].lineLabel, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(),
                                         t[4].c_str(), t[5].c_str(), governing[c - 1]);
            }
            if (c == kComponents) {
                if (order.GetDetailLevel() >= 1)
                    out.Add(blocks.TakeLines());
                else if (order.GetDetailLevel() == 0)
                    out.Add(blocks.lines[govCode - kFirstSortLineCode + 1]);
                blocks.Clear();
            }
        }
        out.Check();
    };
    CollectForces(order, s, write);
}

// ---------------------------------------------------------------------------------------------
// Item 9

namespace {

// The key section of the records at one design section, with the steel values of the section.
class PanelSection {
public:
    explicit PanelSection(CStructure& s) : m_S(s) {}

    // The key section at (el, x): the one held when the place is the same (x within 1e-5), else a
    // new one. Null when none can be made.
    CKeySection* At(int el, double x) {
        if (!m_Ks || el != m_El || std::fabs(x - m_X) >= 1e-5) {
            m_Ks.reset(m_S.CreateKeySection(0, 0, el, x, 0, nullptr, nullptr, 0));
            m_El = el;
            m_X = x;
        }
        return m_Ks.get();
    }
    // fd (MPa) of a panel of thickness t (m) under the limit state; 0 for a section that is not
    // steel or whose material or design set is missing.
    double Fd(double t, int limitState) const {
        if (!m_Ks || m_Ks->GetMatType() != kSteel) return 0.0;
        const CSteelMatPar* mat = m_S.GetSteelMatParPtr(m_Ks->GetMatParNo());
        const CSteelDesPar* des = m_S.GetSteelDesParPtr(m_Ks->GetDesParNo());
        if (!mat || !des) return 0.0;
        const double gamma = limitState == 2   ? des->GetGammaPLS()
                             : limitState == 3 ? des->GetGammaSLS()
                                               : des->GetGammaULS();
        if (!(gamma > 0.0)) return 0.0;
        const double fd = mat->GetFy(1000.0 * t) / gamma / 1000.0;
        return std::isfinite(fd) ? fd : 0.0;
    }

private:
    CStructure& m_S;
    std::unique_ptr<CKeySection> m_Ks;
    int m_El = 0;
    double m_X = 0.0;
};

// The label of stress point `n` of `count` on a panel: the start or end section point's number,
// or the relative position between them.
std::string PointLabel(const CLineElem& panel, int n, int count) {
    if (n == 0 || n == count - 1) {
        const CSectPoint* p = n == 0 ? panel.GetStartSectPointPtr() : panel.GetEndSectPointPtr();
        return Format("%i", p ? static_cast<int>(p->GetNo()) : 0);
    }
    return Format("%5.3f", static_cast<double>(n) / (count - 1));
}

// The values of one listed stress point.
struct PanelRow {
    int panel;
    int index;  // running index within the panel
    std::string label;
    double x, y, sig, tau, sigj, t, fd;
};

// The listed stress points of every panel: `which` tells whether the index of `count` is listed.
template <class Which>
std::vector<PanelRow> PanelRows(const CKeySection& ks, const PanelSection& section, const CForce& f, Which which) {
    std::vector<PanelRow> rows;
    double forces[6];
    f.GetForces(forces);
    for (const auto& panel : *ks.GetLineElemList()) {
        if (!panel) continue;
        const double t = panel->GetThick1();
        const double fd = section.Fd(t, f.GetLimitState());
        const auto& points = *panel->GetStressPointList();
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i) {
            const CStressPoint* p = points[i].get();
            if (!p || !which(i, count)) continue;
            double r[6] = {};
            p->CalcStresses(forces, r);
            rows.push_back({panel->GetNo(), p->GetNo(), PointLabel(*panel, p->GetNo(), count), p->GetX(), p->GetY(),
                            r[0], r[1], r[2], t, fd});
        }
    }
    return rows;
}

// The value columns x, y, sig, tau, sigj, t, fd, the gap and the profile, as every form has them.
std::string Values(const PanelRow& r) {
    return Cell("%7.0f", 1000.0 * r.x) + Cell("%7.0f", 1000.0 * r.y) + Cell("%6.0f", r.sig) + Cell("%6.0f", r.tau) +
           Cell("%6.0f", r.sigj) + Cell("%7.1f", 1000.0 * r.t) + Cell("%6.0f", r.fd) + "  ";
}

bool FirstOrLast(int i, int count) { return i == 0 || i == count - 1; }

}  // namespace

void WriteSteelStresses(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int load = order.GetLoad(), leading = order.GetLeading();
    if (leading != 0 && leading != 1) return;
    const bool plain = load == CFrameResOrder::LOAD_LOADCASES || load == CFrameResOrder::LOAD_COMBINATIONS;
    if (plain) {
        static const char* const kHeads[2][2] = {
            {" Elem    X/L   Lc  Panel  Point      x      y   sig   tau  sigj      t    fd  Profile\r\n",
             " Elem    X/L Comb  Panel  Point      x      y   sig   tau  sigj      t    fd  Profile\r\n"},
            {"   Lc Elem    X/L Panel  Point      x      y   sig   tau  sigj      t    fd  Profile\r\n",
             " Comb Elem    X/L Panel  Point      x      y   sig   tau  sigj      t    fd  Profile\r\n"}};
        out.Add(kHeads[leading][load]);
        out.Add(Format("%38s%7s%6s%6s%6s%7s%6s\r\n", "[mm]", "[mm]", "[MPa]", "[MPa]", "[MPa]", "[mm]", "[MPa]"));
    }
    if (!plain && load != CFrameResOrder::LOAD_TRAFFIC && load != CFrameResOrder::LOAD_SORT_LINES) return;

    const char* const kTrafficHead =
        "   Lc   Comp:         Panel  Point      x      y   sig   tau  sigj      t    fd  Profile\r\n";
    PanelSection section(s);
    std::string texts[kComponents + 1];  // component texts by print position
    std::string title;
    int governing[20] = {};
    long long previous = LLONG_MIN;
    const auto newGroup = [&](int el) {
        const bool is = order.GetSort() == 0 && el != previous;
        previous = el;
        return is;
    };
    const auto write = [&](const Entry<CForce>& e) {
        const CForce& f = *e.record;
        const int el = f.GetElementNo(), no = f.GetLoadCombNo();
        const double x = f.GetXoverL();
        const CKeySection* ks = section.At(el, x);
        if (!ks) return;
        const std::string profile = ks->GetName();
        const bool panels = !ks->GetLineElemList()->empty();
        if (plain) {
            const auto which = [leading](int i, int count) {
                return i == 0 || i == count - 1 || (leading == 0 && i == count / 2);
            };
            for (const PanelRow& r : PanelRows(*ks, section, f, which)) {
                const std::string head =
                    leading == 0 ? Format("%5d%7.2f%5d", el, x, no) : Format("%5d%5d%7.2f", no, el, x);
                out.Add(head + Format("%7d%7s", r.panel, r.label.c_str()) + Values(r) +
                        Format("%-12s\r\n", profile.c_str()));
                out.Check();
            }
            if (panels) out.Add(kCrLf);
        } else if (load == CFrameResOrder::LOAD_TRAFFIC) {
            const int c = TrafficComponent(s, no);
            const char* comp = c > 0 ? kComp[c - 1].positionLabel : "";
            if (s.GetTrafLoadPtr(no))
                title = std::string(kCrLf) +
                        (leading == 0 ? Format("%-12s%5i%-20s%5i%7s%5.2f", "Element No: ", el,
                                               ", Traffic load No: ", no, ", X/L: ", x)
                                      : Format("%-20s%5i%-12s%5i%7s%5.2f", "Traffic load No: ", no,
                                               ", Element No: ", el, ", X/L: ", x)) +
                        Format("\r\n%-s\r\n", std::string(leading == 0 ? 54 : 57, '-').c_str()) + kTrafficHead;
            const auto row = [&](const PanelRow& r) {
                return Format("%5d%3s%-12s%7d%7d", no, "", comp, r.panel, r.index) + Values(r) +
                       Format("%-12s\r\n", profile.c_str());
            };
            if (leading == 0) {
                for (const PanelRow& r : PanelRows(*ks, section, f, FirstOrLast)) {
                    out.Add(title + row(r));
                    title.clear();
                    out.Check();
                }
                if (panels) out.Add(kCrLf);
                if (newGroup(el)) out.Add(kCrLf);
                out.Add(title);
                title.clear();
                if (c == kComponents) out.Add(kCrLf);
            } else {
                std::string text;
                for (const PanelRow& r : PanelRows(*ks, section, f, FirstOrLast)) text += row(r);
                text += kCrLf;
                if (c > 0) {
                    const double value = f.GetForce(kComp[c - 1].forceIndex);
                    if (c <= 6 ? value > 0.01 : value < -0.01) texts[kComp[c - 1].printPosition] = text;
                }
                out.Add(title);
                title.clear();
                if (c == kComponents) {
                    std::string group;
                    for (int p = 1; p <= kComponents; ++p) group += texts[p];
                    out.Add(group + kCrLf);
                    for (auto& t : texts) t.clear();
                }
            }
        } else {
            const int c = f.GetCode() - kFirstSortLineCode + 1;
            if (c < 1 || c > kComponents) return;
            if (newGroup(el)) out.Add(kCrLf);
            if (c == 1) {
                for (auto& t : texts) t.clear();
                out.Add(
                    std::string(kCrLf) +
                    Format("%14s%5i%14s%5i%7s%5.2f", "Sort.Line No: ", no, ", Element No: ", el, ", X/L: ", x) +
                    Format("\r\n%-53s\r\n", std::string(52, '-').c_str()) +
                    "Comp:         Panel  Point      x      y   sig   tau  sigj      t    fd  Profile  Gov. SC\r\n");
            }
            // Numbers last read stay where the store has none for this place.
            int read[20] = {};
            CMemResBase* store = s.GetMemResBasePtr();
            if (store && store->GovSortCombInBase(0, BASE_GET, s.GetNo(), el, x, no, read))
                std::copy(read, read + 20, governing);
            const auto row = [&](const PanelRow& r) {
                return Format("%-12s%7d%7s", kComp[c - 1].positionLabel, r.panel, r.label.c_str()) + Values(r) +
                       Format("%-11s%5d\r\n", profile.c_str(), governing[c - 1]);
            };
            const std::vector<PanelRow> rows = PanelRows(*ks, section, f, FirstOrLast);
            std::string text;
            if (order.GetDetailLevel() >= 1) {
                for (const PanelRow& r : rows) text += row(r);
            } else if (!rows.empty()) {
                // The rows of the largest |sig| (a later equal one replaces), |tau| and |sigj| (only
                // strictly above the last largest, from 0).
                std::size_t sig = 0;
                int tau = -1, sigj = -1;
                double maxTau = 0.0, maxSigj = 0.0;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    if (std::fabs(rows[i].sig) >= std::fabs(rows[sig].sig)) sig = i;
                    if (std::fabs(rows[i].tau) > maxTau) maxTau = std::fabs(rows[i].tau), tau = static_cast<int>(i);
                    if (std::fabs(rows[i].sigj) > maxSigj)
                        maxSigj = std::fabs(rows[i].sigj), sigj = static_cast<int>(i);
                }
                text += row(rows[sig]);
                if (tau >= 0) text += row(rows[tau]);
                if (sigj >= 0) text += row(rows[sigj]);
            }
            text += kCrLf;
            const CSortCombLine* line = s.GetSortCombLinePtr(no);
            if (line && line->GetCalcCode(kComp[c - 1].calcCodeIndex) != 0) texts[kComp[c - 1].printPosition] = text;
            if (c == kComponents) {
                std::string group;
                for (int p = 1; p <= kComponents; ++p) group += texts[p];
                out.Add(group);
                for (auto& t : texts) t.clear();
            }
        }
        out.Check();
    };
    CollectForces(order, s, write);
}

}  // namespace vx::resorder
