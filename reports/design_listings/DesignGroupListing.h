#pragma once
// The body the design result listings of group records share: the ordinary reinforcement groups
// (item 4) and the tendon groups (item 5) of every stored section design result, one row per group
// record, with extremes over groups, results, sections and combinations. A layout names the columns
// and the few rows in which the two listings differ; the walk is CDesignListingWalk's.
//
// The body only reads the records the walk gathers; it owns its running extremes for one run.
#include "reports/design_listings/DesignResOrder.h"

class CSectionRes;
class CStructure;

struct GroupListingColumn {
    const char* format;
    // The extreme kept: the smallest figure, else the largest.
    bool smallest;
    // The start value of the extreme. A figure beyond it (above it for a largest, below it for a
    // smallest) is set and written with its format; any other is the empty-value text.
    double start;
};

struct GroupListingLayout {
    static constexpr int kMaxColumns = 6;
    // In row order: the columns of values (presentation 1) and of ratios (presentation 0).
    const GroupListingColumn* values;
    int valueCount;
    const GroupListingColumn* ratios;
    int ratioCount;
    // The group records of a result.
    int (*groupCount)(const CSectionRes& result);
    int (*groupNo)(const CSectionRes& result, int group);
    // The figures of one group record in the listed units: the value columns, or the ratio columns.
    void (*figures)(const CSectionRes& result, int group, bool ratios, double* out);
    // Result rows in ratios lead with this value column's cell (the reinforcement type); -1: none.
    int ratioRowLeadColumn;
    // Summary and closing rows in ratios write the first ratio cell and its position 16 wide.
    bool wideFirstSummaryRatio;
    // By element, every row in ratios ends with an empty-value cell (its position: -1).
    bool emptyRatioCellByElement;
    // By section, the field after the reference line in the overall summary row.
    const char* overallBySectionField;
    // By element, a section summary only for a design section that has results; otherwise, as by
    // section, for every design section once any group record has been read.
    bool byElementSummaryNeedsResults;
};

// Runs the walk for `order` with the group body of `layout`; a null structure writes nothing.
void RunGroupListing(const CDesignResOrder& order, int chunkLimit, CStructure* structure,
                     CDesignResOrder::Chunks* lines, const GroupListingLayout& layout);
