#pragma once
// CDesignListingWalk: the walk every design result listing body shares. It visits the design
// sections an order selects (every design section of the selected elements, or the free section n
// of reference line 0 through its element -n), gathers their stored records (section design
// results, or the section forces of the frame analysis), filters them by the order's combinations
// and drives one body (CDesignListingBody) through the four layouts, then writes the closing block
// between its two dashed lines. It writes into the caller's chunks by the chunk rule.
//
// The walk owns the records it gathers and the sorted-combination lines it finds, for one Run
// only; it never changes the structure, its result store or the order. A body owns its running
// extremes and writes every row; the walk never formats a value.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Force.h"
#include "reports/design_listings/DesignResOrder.h"

class CDesignListingWalk;
class CMemResBase;
class CSectionRes;
class CSortCombLine;
class CStructure;

// Where the walk stands: one design section.
struct DesignListingPlace {
    // The element number (by element) or the section number (by section on reference line 0).
    int id = 0;
    // The element whose results are read: the element itself, or -section number.
    int element = 0;
    // Relative position along the element.
    double xOverL = 0.0;
};

// One listing body: its choices (Policy) and the rows it writes at each step of the walk.
class CDesignListingBody {
public:
    enum class Records { SectionResults, SectionForces };
    struct Policy {
        // What the walk gathers for a design section.
        Records records = Records::SectionResults;
        // The first chunk test: a new chunk when the last one is longer than the chunk limit less
        // this many characters.
        long long firstChunkReserve = 1000;
        // Detailed mode: a design section without any stored record is skipped whole (no scope is
        // opened for it, nothing of it is written).
        bool skipEmptySection = false;
        // Max-over-sections mode: a non-converged record ends its combination's walk at once.
        bool convergenceEndsCombination = true;
        // Max-over-sections mode, when a non-converged record does not end the walk: it still
        // enters the combination's extremes with its stored figures (else it is passed over).
        bool nonConvergedEntersCombination = false;
        // False for a body without a convergence test: max-over-sections mode then takes every
        // record of the combination, converged or not, and no flag handed to the body is cleared.
        bool tracksConvergence = true;
    };

    virtual ~CDesignListingBody() = default;
    virtual Policy GetPolicy() const = 0;

    // ---- the steps, in the order the walk calls them ----
    // Once, before anything is walked: the overall extremes to their start values.
    virtual void StartRun(CDesignListingWalk& walk) = 0;
    // At each design section (detailed mode) or combination (max-over-sections mode): that scope's
    // extremes to their start values, positions to -1.
    virtual void StartScope(CDesignListingWalk& walk) = 0;
    // Detailed mode without the max-over-combinations flag: the row of one included record.
    virtual void WriteRecordRow(CDesignListingWalk& walk, const DesignListingPlace& place, int index) = 0;
    // One record enters the scope's extremes; `position` is its combination number (detailed
    // mode) or the element or section number (max-over-sections mode).
    virtual void TakeRecord(CDesignListingWalk& walk, const DesignListingPlace& place, int index, int position) = 0;
    // Detailed mode, after a design section: its extreme block when the max-over-combinations flag
    // is set; then the section's extremes enter the overall ones.
    virtual void EndSection(CDesignListingWalk& walk, const DesignListingPlace& place, bool converged) = 0;
    // Max-over-sections mode, after combination `comb`: its extreme block unless the
    // max-over-combinations flag is set; then its extremes enter the overall ones.
    virtual void EndCombination(CDesignListingWalk& walk, int comb, bool converged) = 0;
    // Max-over-sections mode with the max-over-combinations flag: the overall extreme block.
    virtual void WriteOverall(CDesignListingWalk& walk, bool converged) = 0;
    // Between the two dashed lines of the closing block.
    virtual void WriteClosing(CDesignListingWalk& walk, bool converged) = 0;
};

class CDesignListingWalk {
public:
    using Chunks = CDesignResOrder::Chunks;
    using ResultList = std::vector<std::unique_ptr<CSectionRes>>;

    // The empty-value text: one value column that holds nothing.
    static const char* const kEmptyValue;
    static const char* const kNoConvergence;
    static const std::string kDashedLine;

    CDesignListingWalk(const CDesignResOrder& order, int chunkLimit, CStructure* structure, Chunks* lines,
                       CDesignListingBody& body);
    ~CDesignListingWalk();
    CDesignListingWalk(const CDesignListingWalk&) = delete;
    CDesignListingWalk& operator=(const CDesignListingWalk&) = delete;

    // The whole body: preparation, the walk in the order's mode, the closing block. A null
    // structure writes nothing.
    void Run();

    // ---- for the bodies ----
    const CDesignResOrder& Order() const { return m_Order; }
    bool ByElement() const { return m_ByElement; }
    bool MaxAllSect() const { return m_Order.GetMaxAllSect() != 0; }
    bool MaxAllComb() const { return m_Order.GetMaxAllComb() != 0; }
    // Presentation code 0 or 1: rows that hold values or ratios are written.
    bool WritesValues() const;
    // The current chunk: every row goes here.
    std::string& Out() { return m_Lines->back(); }
    // "Line" for sorted combination lines, else "Comb".
    const char* CombLabel() const;
    // "Elem" by element, "Sect" by section.
    const char* PlaceLabel() const { return m_ByElement ? "Elem" : "Sect"; }
    // The records gathered for the current design section.
    int RecordCount() const;
    int RecordNumber(int index) const;
    int RecordCode(int index) const;
    bool RecordConverged(int index) const;
    // Valid for the body's kind of records only.
    const CSectionRes& Result(int index) const { return *m_Results[index]; }
    const CForce& Force(int index) const { return *m_Forces[index]; }
    // How many records passed the combination filter in the whole run (converged or not).
    long long TakenCount() const { return m_Taken; }
    // The closing row most bodies end with: text 63070 when no result was met, the not-converged
    // row when one was not converged, else, when `writes`, the extremes row: its label ("Maximum
    // utilization ratios" or "Extreme values") left-aligned in `labelWidth`, then `cells()`.
    void WriteClosingRow(bool anyResult, bool converged, bool writes, bool ratios, int labelWidth,
                         const std::function<std::string()>& cells);
    // The chunk rule, for a body that writes several rows for one record (one per part record):
    // no chunk then grows past the limit by more than one row.
    void ApplyChunkRule() { ChunkRule(); }

private:
    // Calls visit for every selected design section, in order, until it returns false; false then.
    template <class Visit> bool ForEachPlace(Visit&& visit);
    // Empties the record lists and gathers the current design section's records.
    void Gather(const DesignListingPlace& place);
    void GatherResults(const DesignListingPlace& place);
    void GatherForces(const DesignListingPlace& place);
    void WalkDetailed();
    void WalkMaxOverSections();
    // The combination numbers the records of the selected sections hold, ascending (invariant 5).
    std::vector<int> ExistingCombinations();
    // After every block: a new chunk when the current one is longer than the limit less 1000.
    void ChunkRule();

    const CDesignResOrder& m_Order;
    const long long m_ChunkLimit;
    CStructure* const m_Structure;
    Chunks* const m_Lines;
    CDesignListingBody& m_Body;
    const CDesignListingBody::Policy m_Policy;
    const bool m_ByElement;
    CMemResBase* m_Store = nullptr;
    int m_StructNo = 0;
    // The element numbers (by element) or section numbers (by section) that exist, ascending.
    std::vector<int> m_Ids;
    std::vector<std::unique_ptr<CSortCombLine>> m_SortLines;
    ResultList m_Results;
    CForceList m_Forces;
    long long m_Taken = 0;
    bool m_OverallConverged = true;
};
