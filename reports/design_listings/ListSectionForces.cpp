// Item 10 of the design result listings: the section forces the frame analysis stored at each
// selected design section (force sets of the free sections by section number), six components
// with their largest and smallest values and where they occur. The walk is CDesignListingWalk's;
// this body has no convergence test and lists the forces as stored, without conversion.
//
// Extremes (one set per section or combination, one overall): a value replaces the largest when it
// is greater than or equal to it and the smallest when less than or equal, so among equal values
// the last one met is named. A scope that met no force keeps its start values (-1e100 largest,
// 1e100 smallest, positions -1): its block writes the empty-value text in each value column, never
// the start values themselves.
#include <string>

#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignListingWalk.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"

namespace {

// Texts by number of the class library's table (Max and Min only the design program's).
constexpr int kValueText = 35101;
constexpr int kMaxText = 35141;
constexpr int kMinText = 35142;
constexpr int kNoResultsText = 63070;
constexpr int kMaximumValuesText = 63088;
constexpr int kMinimumValuesText = 63089;
// Force codes of sorted combination lines start here; lower codes are labelled "Value".
constexpr int kFirstSortCode = 41;

constexpr double kUnsetLargest = -1e100;
constexpr double kUnsetSmallest = 1e100;
constexpr int kColumns = 6;
// Listing order N, Vx, Vy, Mx, My, Mt of the stored components PL, PM, PN, ML, MM, MN.
constexpr int kComponent[kColumns] = {1, 0, 2, 3, 5, 4};
const char* const kValueFormat = "%10.1lf";

struct Extremes {
    double largest[kColumns], smallest[kColumns];
    // The element or section number (first) and combination number (second) of each extreme.
    int largestAt[kColumns], largestWhen[kColumns], smallestAt[kColumns], smallestWhen[kColumns];

    void Reset() {
        for (int k = 0; k < kColumns; ++k) {
            largest[k] = kUnsetLargest;
            smallest[k] = kUnsetSmallest;
            largestAt[k] = largestWhen[k] = smallestAt[k] = smallestWhen[k] = -1;
        }
    }
    void TakeLargest(int k, double v, int at, int when) {
        if (v <= kUnsetLargest || v < largest[k]) return;
        largest[k] = v;
        largestAt[k] = at;
        largestWhen[k] = when;
    }
    void TakeSmallest(int k, double v, int at, int when) {
        if (v >= kUnsetSmallest || v > smallest[k]) return;
        smallest[k] = v;
        smallestAt[k] = at;
        smallestWhen[k] = when;
    }
};

std::string Values(const double* v, double unset) {
    std::string out;
    for (int k = 0; k < kColumns; ++k)
        out += (unset < 0 ? v[k] <= unset : v[k] >= unset) ? vx::Format("%10s", CDesignListingWalk::kEmptyValue)
                                                           : DesignListingCell(kValueFormat, v[k]);
    return out;
}

std::string Numbers(const char* head, const int* n, const char* end = "\r\n") {
    std::string out = vx::Format("%32s", head);
    for (int k = 0; k < kColumns; ++k) out += vx::Format("%10d", n[k]);
    return out + end;
}

class SectionForceBody : public CDesignListingBody {
public:
    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionForces;
        // By section number too: this body's first chunk test keeps the smaller reserve.
        p.firstChunkReserve = 1000;
        p.skipEmptySection = false;
        return p;
    }

    void StartRun(CDesignListingWalk&) override {
        m_Overall.Reset();
        m_Value = vx::LoadLibraryString(kValueText);
        m_Max = vx::LoadLibraryString(kMaxText);
        m_Min = vx::LoadLibraryString(kMinText);
    }
    void StartScope(CDesignListingWalk&) override { m_Scope.Reset(); }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        if (!w.WritesValues()) return;
        const CForce& f = w.Force(index);
        double v[kColumns];
        for (int k = 0; k < kColumns; ++k) v[k] = f.GetForce(kComponent[k]);
        std::string& out = w.Out();
        if (w.ByElement()) {
            const char* label =
                f.GetCode() < kFirstSortCode ? m_Value.c_str() : CDesignResOrder::SortCodeLabel(f.GetCode());
            out += vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL) +
                   vx::Format("%6d%10s", f.GetLoadCombNo(), label);
        } else {
            out += vx::Format("%6d%10d%6d%10s", w.Order().GetRefLineNo(), place.id, f.GetLoadCombNo(), m_Value.c_str());
        }
        out += Values(v, kUnsetLargest) + "\r\n";
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) override {
        const CForce& f = w.Force(index);
        for (int k = 0; k < kColumns; ++k) {
            const double v = f.GetForce(kComponent[k]);
            m_Scope.TakeLargest(k, v, position, position);
            m_Scope.TakeSmallest(k, v, position, position);
        }
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool) override {
        if (w.MaxAllComb() && w.WritesValues()) {
            std::string& out = w.Out();
            if (w.ByElement())
                out += vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL) +
                       vx::Format("%6s%10s", "SEL", m_Max.c_str());
            else
                out += vx::Format("%6d%10d%6s%10s", w.Order().GetRefLineNo(), place.id, "SEL", m_Max.c_str());
            out += Values(m_Scope.largest, kUnsetLargest) + "\r\n";
            out += Numbers(w.CombLabel(), m_Scope.largestWhen, "\r\n\r\n");
            out += vx::Format("%32s", m_Min.c_str()) + Values(m_Scope.smallest, kUnsetSmallest) + "\r\n";
            out += Numbers(w.CombLabel(), m_Scope.smallestWhen, "\r\n\r\n");
        }
        // The section's positions are combination numbers: they become the overall "when".
        for (int k = 0; k < kColumns; ++k) {
            m_Overall.TakeLargest(k, m_Scope.largest[k], place.id, m_Scope.largestWhen[k]);
            m_Overall.TakeSmallest(k, m_Scope.smallest[k], place.id, m_Scope.smallestWhen[k]);
        }
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool) override {
        if (!w.MaxAllComb() && (w.ByElement() || w.WritesValues())) {
            std::string& out = w.Out();
            if (w.ByElement())
                out += vx::Format("%6s%10s%6d%10s", "SEL", "ALL", comb, m_Max.c_str());
            else
                out += vx::Format("%6d%10s%6d%10s", w.Order().GetRefLineNo(), "SEL", comb, m_Max.c_str());
            out += Values(m_Scope.largest, kUnsetLargest) + "\r\n";
            out += Numbers(w.PlaceLabel(), m_Scope.largestAt);
            out += vx::Format("%32s", m_Min.c_str()) + Values(m_Scope.smallest, kUnsetSmallest) + "\r\n";
            out += Numbers(w.PlaceLabel(), m_Scope.smallestAt);
        }
        // The combination's positions are element or section numbers.
        for (int k = 0; k < kColumns; ++k) {
            m_Overall.TakeLargest(k, m_Scope.largest[k], m_Scope.largestAt[k], comb);
            m_Overall.TakeSmallest(k, m_Scope.smallest[k], m_Scope.smallestAt[k], comb);
        }
    }

    void WriteOverall(CDesignListingWalk& w, bool) override {
        if (!w.ByElement() && !w.WritesValues()) return;
        std::string& out = w.Out();
        if (w.ByElement())
            out += vx::Format("%6s%10s%6s%10s", "SEL", "ALL", "SEL", m_Max.c_str());
        else
            out += vx::Format("%6d%10s%6s%10s", w.Order().GetRefLineNo(), "SEL", "SEL", m_Max.c_str());
        out += Values(m_Overall.largest, kUnsetLargest) + "\r\n";
        out += Numbers(w.PlaceLabel(), m_Overall.largestAt);
        out += Numbers(w.CombLabel(), m_Overall.largestWhen);
        out += vx::Format("%32s", m_Min.c_str()) + Values(m_Overall.smallest, kUnsetSmallest) + "\r\n";
        out += Numbers(w.PlaceLabel(), m_Overall.smallestAt);
        out += Numbers(w.CombLabel(), m_Overall.smallestWhen);
    }

    void WriteClosing(CDesignListingWalk& w, bool) override {
        std::string& out = w.Out();
        // No force met anywhere: N never left its start value.
        if (m_Overall.largest[0] <= kUnsetLargest) {
            out += vx::LoadLibraryString(kNoResultsText) + "\r\n";
            return;
        }
        if (!w.WritesValues()) return;
        out += vx::Format("%-32s", vx::LoadLibraryString(kMaximumValuesText).c_str()) +
               Values(m_Overall.largest, kUnsetLargest) + "\r\n";
        out += vx::Format("%-32s", vx::LoadLibraryString(kMinimumValuesText).c_str()) +
               Values(m_Overall.smallest, kUnsetSmallest) + "\r\n";
    }

private:
    Extremes m_Scope{}, m_Overall{};
    std::string m_Value, m_Max, m_Min;
};

}  // namespace

void CDesignResOrder::MakeSectionForceListingByElement(CStructure* structure, Chunks* lines) {
    SectionForceBody body;
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeSectionForceListingByRefline0(CStructure* structure, Chunks* lines) {
    SectionForceBody body;
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
