// Item 1 of the design result listings: the additional moments of compression members. Per stored
// section design result, eight moments in kNm, as stored: the applied Mx and My (the section force
// stored for the result's element, x/L, code and number; 0.0 when none is stored), the first-order
// additional moments dMx1, dMy1 (M2ea), the second-order ones dMx2, dMy2 (M2ae + M2al) and the
// totals Mxtot, Mytot. The walk is CDesignListingWalk's; this body has no convergence test.
//
// Extremes: one slot per column, starting at 0.0 with positions -1. A value replaces a slot when
// its magnitude is equal or greater (the later of equal magnitudes wins) and is kept signed. The one
// exception: by section number with rows per section, a section's slot enters the overall slot only
// when its magnitude is strictly greater.
//
// Values and ratios list alike; any other presentation lists no row. A listing that met no result
// closes with the no-result text.
#include <cmath>
#include <string>

#include "design/SectionRes.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignListingWalk.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"

namespace {

constexpr int kValueText = 35101;
constexpr int kNoResultsText = 63070;
constexpr int kFirstSortCode = 41;
constexpr int kLastSortCode = 52;
// The section-force components the applied moments are: ML (about X) and MN (about Y).
constexpr int kForceMx = 3;
constexpr int kForceMy = 5;

constexpr int kColumns = 8;
enum Column { MX, MY, DMX1, DMY1, DMX2, DMY2, MXTOT, MYTOT };

struct Slots {
    double v[kColumns];
    int at[kColumns], when[kColumns];

    void Reset() {
        for (int c = 0; c < kColumns; ++c) {
            v[c] = 0.0;
            at[c] = when[c] = -1;
        }
    }
    void Take(int c, double value, int place, int comb, bool strict) {
        const double a = std::fabs(value), s = std::fabs(v[c]);
        if (strict ? !(a > s) : !(a >= s)) return;
        v[c] = value;
        at[c] = place;
        when[c] = comb;
    }
};

std::string Cells(const double* v, const char* firstFormat = "%8.1lf") {
    std::string out;
    for (int c = 0; c < kColumns; ++c) out += DesignListingCell(c == 0 ? firstFormat : "%8.1lf", v[c]);
    return out;
}

std::string Positions(const char* head, const int* n, const char* end) {
    std::string out = vx::Format("%32s", head);
    for (int c = 0; c < kColumns; ++c) out += vx::Format("%8d", n[c]);
    return out + end;
}

class AddMomentBody : public CDesignListingBody {
public:
    AddMomentBody(CStructure* structure, bool byElement) : m_Structure(structure), m_ByElement(byElement) {}

    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionResults;
        p.firstChunkReserve = m_ByElement ? 1000 : 2000;
        // A design section without results writes no section row and holds no extreme.
        p.skipEmptySection = true;
        p.tracksConvergence = false;
        return p;
    }

    void StartRun(CDesignListingWalk& w) override {
        m_Value = vx::LoadLibraryString(kValueText);
        m_Rows = w.WritesValues();
        m_Overall.Reset();
    }
    void StartScope(CDesignListingWalk&) override { m_Scope.Reset(); }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        if (!m_Rows) return;
        const CSectionRes& r = w.Result(index);
        double v[kColumns];
        ValuesOf(place, r, v);
        std::string& out = w.Out();
        if (w.ByElement()) {
            // A result code outside the sorted ones is labelled as a value.
            const bool sorted = r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode;
            out += vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL) +
                   vx::Format("%6d%10s", r.GetLcNo(),
                              sorted ? CDesignResOrder::SortCodeLabel(r.GetCode()) : m_Value.c_str()) +
                   Cells(v) + "\r\n";
        } else {
            // The first value is two wider, so that Mx ends in the same column as by element.
            out += vx::Format("%6d%8d%6d%10s", w.Order().GetRefLineNo(), place.id, r.GetLcNo(), m_Value.c_str()) +
                   Cells(v, "%10.1lf") + "\r\n";
        }
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace& place, int index, int position) override {
        double v[kColumns];
        ValuesOf(place, w.Result(index), v);
        for (int c = 0; c < kColumns; ++c) m_Scope.Take(c, v[c], position, position, false);
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool) override {
        if (w.MaxAllComb() && m_Rows && w.RecordCount() > 0) {
            std::string& out = w.Out();
            if (w.ByElement())
                out += vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL) +
                       vx::Format("%6s%10s", "SEL", m_Value.c_str());
            else
                out += vx::Format("%6d%8d%8s%10s", w.Order().GetRefLineNo(), place.id, "SEL", m_Value.c_str());
            out += Cells(m_Scope.v) + "\r\n" + Positions(w.CombLabel(), m_Scope.at, "\r\n\r\n");
        }
        // The section's positions are combination numbers; by section number only a strictly
        // larger magnitude replaces an overall slot.
        for (int c = 0; c < kColumns; ++c) m_Overall.Take(c, m_Scope.v[c], place.id, m_Scope.at[c], !w.ByElement());
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool) override {
        if (!w.MaxAllComb() && m_Rows)
            w.Out() += vx::Format("%6s%16d%10s", "SEL", comb, m_Value.c_str()) + Cells(m_Scope.v) + "\r\n" +
                       Positions(w.PlaceLabel(), m_Scope.at, "\r\n\r\n");
        // The combination's positions are element or section numbers.
        for (int c = 0; c < kColumns; ++c) m_Overall.Take(c, m_Scope.v[c], m_Scope.at[c], comb, false);
    }

    void WriteOverall(CDesignListingWalk& w, bool) override {
        if (!m_Rows) return;
        w.Out() += vx::Format("%6s%16s%10s", "SEL", "SEL", m_Value.c_str()) + Cells(m_Overall.v) + "\r\n" +
                   Positions(w.PlaceLabel(), m_Overall.at, "\r\n") + Positions(w.CombLabel(), m_Overall.when, "\r\n");
    }

    void WriteClosing(CDesignListingWalk& w, bool) override {
        if (w.TakenCount() == 0)
            w.Out() += vx::LoadLibraryString(kNoResultsText) + "\r\n";
        else if (m_Rows)
            w.Out() += vx::Format("%-32s", "Extreme values") + Cells(m_Overall.v) + "\r\n";
    }

private:
    // The eight moments of one result at the walked design section.
    void ValuesOf(const DesignListingPlace& place, const CSectionRes& r, double* v) const {
        int limitState = 0, longTerm = 0;
        double forces[6] = {0, 0, 0, 0, 0, 0};
        CMemResBase* store = m_Structure->GetMemResBasePtr();
        if (!store || !store->SectionForceInBase(0, BASE_GET, m_Structure->GetNo(), place.element, place.xOverL,
                                                 r.GetCode(), r.GetLcNo(), limitState, longTerm, forces)) {
            forces[kForceMx] = forces[kForceMy] = 0.0;
        }
        double ea[2], ae[2], al[2];
        r.GetM2ea(ea);
        r.GetM2ae(ae);
        r.GetM2al(al);
        v[MX] = forces[kForceMx];
        v[MY] = forces[kForceMy];
        v[DMX1] = ea[0];
        v[DMY1] = ea[1];
        v[DMX2] = ae[0] + al[0];
        v[DMY2] = ae[1] + al[1];
        v[MXTOT] = v[MX] + v[DMX1] + v[DMX2];
        v[MYTOT] = v[MY] + v[DMY1] + v[DMY2];
    }

    CStructure* const m_Structure;
    const bool m_ByElement;
    bool m_Rows = false;
    std::string m_Value;
    Slots m_Scope{}, m_Overall{};
};

}  // namespace

void CDesignResOrder::MakeAddMomentListingByElement(CStructure* structure, Chunks* lines) {
    AddMomentBody body(structure, true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeAddMomentListingByRefline0(CStructure* structure, Chunks* lines) {
    AddMomentBody body(structure, false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
