#pragma once
// CPartListingBody: what the design listing bodies share that write one row per part record of a
// section result (a stirrup, a sub-area, a shear area) rather than one per result. It keeps the
// running extremes of its columns with three locations each (element or section, part, combination),
// the found flag (a part record was read since the run began) and its own convergence flags, and
// turns the walk's steps into the rows its subclass formats.
//
// The walk (CDesignListingWalk) owns the records; a body owns only its extremes and flags, for one
// run. A subclass reads its records and writes its rows; it never walks.
#include <string>

#include "reports/design_listings/DesignListingWalk.h"

class CSectionRes;

class CPartListingBody : public CDesignListingBody {
public:
    static constexpr int kMaxColumns = 7;

    // The extremes of one scope (a design section, a combination, the whole run), one per column of
    // the order's presentation, each with where it occurred: the element or section number (`at`),
    // the part's number (`part`) and the combination number (`when`); -1 where nothing was set.
    struct Extremes {
        double v[kMaxColumns];
        int at[kMaxColumns], part[kMaxColumns], when[kMaxColumns];
    };
    // One part record as its columns read it: its number and its values in the order's
    // presentation, converted to listed units. A value not computed is at its column's start value
    // (-1.0 for a largest, 1e100 for a smallest), so it never enters an extreme.
    struct Part {
        int no = -1;
        double v[kMaxColumns];
    };

    explicit CPartListingBody(bool byElement) : m_ByElement(byElement) {}

    Policy GetPolicy() const override;
    void StartRun(CDesignListingWalk& walk) override;
    void StartScope(CDesignListingWalk& walk) override;
    void WriteRecordRow(CDesignListingWalk& walk, const DesignListingPlace& place, int index) override;
    void TakeRecord(CDesignListingWalk& walk, const DesignListingPlace& place, int index, int position) override;
    void EndSection(CDesignListingWalk& walk, const DesignListingPlace& place, bool converged) override;
    void EndCombination(CDesignListingWalk& walk, int comb, bool converged) override;
    void WriteOverall(CDesignListingWalk& walk, bool converged) override;
    void WriteClosing(CDesignListingWalk& walk, bool converged) override;

protected:
    // ---- what a subclass says of its records ----
    // The columns of the order's presentation, and which of them keep their smallest value.
    virtual int ColumnCount() const = 0;
    virtual bool KeepsSmallest(int column) const = 0;
    // How many part records a result holds, and part i of them; false for an empty entry.
    virtual int PartCount(const CSectionRes& result) const = 0;
    virtual bool ReadPart(const CSectionRes& result, int i, Part* part) const = 0;

    // ---- the rows a subclass writes, each ended by "\r\n" ----
    // Result rows: a part of a converged result (values or ratios), and the row each part of a
    // non-converged result writes instead.
    virtual void WritePartRow(CDesignListingWalk& walk, const DesignListingPlace& place, const CSectionRes& result,
                              int i) = 0;
    virtual void WritePartNotConverged(CDesignListingWalk& walk, const DesignListingPlace& place,
                                       const CSectionRes& result) = 0;
    // The three summaries: their extreme row with its position rows, or their no-convergence row.
    virtual void WriteSectionSummary(CDesignListingWalk& walk, const DesignListingPlace& place, const Extremes& e) = 0;
    virtual void WriteSectionNotConverged(CDesignListingWalk& walk, const DesignListingPlace& place) = 0;
    virtual void WriteCombinationSummary(CDesignListingWalk& walk, int comb, const Extremes& e) = 0;
    virtual void WriteCombinationNotConverged(CDesignListingWalk& walk, int comb) = 0;
    virtual void WriteOverallSummary(CDesignListingWalk& walk, const Extremes& e) = 0;
    virtual void WriteOverallNotConverged(CDesignListingWalk& walk) = 0;
    // The middle row of the closing block: the whole run's extremes, or its no-convergence row.
    virtual void WriteClosingExtremes(CDesignListingWalk& walk, const Extremes& e) = 0;
    virtual void WriteClosingNotConverged(CDesignListingWalk& walk) = 0;

    // ---- for the subclasses ----
    bool ByElement() const { return m_ByElement; }
    // Presentation 0; any other presentation reads values.
    bool Ratios() const { return m_Ratios; }
    // "Value" or "UR".
    const std::string& Label() const { return m_Label; }
    // Whether a value of the column is set (not at its start value).
    bool IsSet(int column, double v) const;
    // A set value through `format`; else the empty-value text through `emptyFormat` ("%8s", "%16s").
    std::string Cell(int column, double v, const char* format = "%8.0lf", const char* emptyFormat = "%8s") const;
    // The label of a result row: by element the sort label of codes 41 to 52, else "Value" or "UR".
    std::string RowLabel(const CSectionRes& result) const;

private:
    void Reset(Extremes& e) const;
    // Whether `v` replaces the held extreme `e` of the column: a set value replaces an unset one,
    // and an equal one, so that of equal values the later one is named.
    bool Replaces(int column, double v, double e) const;

    const bool m_ByElement;
    bool m_Ratios = false;
    std::string m_Label;
    // A part record was read since the run began: summaries are written from then on.
    bool m_Found = false;
    // The current design section's own flag: only a non-converged result that holds part records
    // clears it (the walk's flag counts results without records too).
    bool m_ScopeConverged = true;
    bool m_OverallConverged = true;
    Extremes m_Scope{}, m_Overall{};
};

// The rows of the part listings on the common grid: element and x/L (or reference line and
// section), part, combination and label in 38 characters, then one 8-character cell per column; the
// position rows put each location under its column. A subclass gives the cells and the word of its
// part column ("Group", "Area").
class CGridPartListingBody : public CPartListingBody {
public:
    using CPartListingBody::CPartListingBody;

protected:
    // The word of the position row of part numbers.
    virtual const char* PartHead() const = 0;
    // The cells of a result row of part i.
    virtual std::string PartCells(const CSectionRes& result, int i) const = 0;
    // The cells of a summary or closing row; by default one 8-character cell per column.
    virtual std::string ExtremeCells(const Extremes& e) const;
    // A position row: `head` right-aligned in 38, then one number per column; by default 8 wide.
    virtual std::string Positions(const char* head, const int* n, const char* end) const;

    void WritePartRow(CDesignListingWalk& walk, const DesignListingPlace& place, const CSectionRes& result,
                      int i) override;
    void WritePartNotConverged(CDesignListingWalk& walk, const DesignListingPlace& place,
                               const CSectionRes& result) override;
    void WriteSectionSummary(CDesignListingWalk& walk, const DesignListingPlace& place, const Extremes& e) override;
    void WriteSectionNotConverged(CDesignListingWalk& walk, const DesignListingPlace& place) override;
    void WriteCombinationSummary(CDesignListingWalk& walk, int comb, const Extremes& e) override;
    void WriteCombinationNotConverged(CDesignListingWalk& walk, int comb) override;
    void WriteOverallSummary(CDesignListingWalk& walk, const Extremes& e) override;
    void WriteOverallNotConverged(CDesignListingWalk& walk) override;
    void WriteClosingExtremes(CDesignListingWalk& walk, const Extremes& e) override;
    void WriteClosingNotConverged(CDesignListingWalk& walk) override;

private:
    // Element and x/L ("%6d" and `xFormat`), or reference line and section ("%6d%10d").
    std::string Place(CDesignListingWalk& walk, const DesignListingPlace& place, const char* xFormat) const;
};
