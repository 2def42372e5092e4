#pragma once
// CDesignResOrder: one requested listing of section design results: which kind of result (the
// design item code), whether sections are chosen by element or by section number of reference
// line 0, which sections and which load combinations, sorted combination lines or force sets, and
// whether values or utilization ratios are shown and extremes replace the detailed rows.
//
// Its owner (the design report, the listing dialog, the output command) keeps it; the order owns
// its two selections. MakeListing turns it into text chunks in a list the caller owns: the frame
// (description, legend, column heads) and then the body of its item. The order reads the structure
// and never changes it; it keeps nothing of a listing but the chunk limit of the last call.
#include <array>
#include <string>
#include <vector>

class CDesignSetup;
class CStructure;
class CDesignResOrderTestPeer;
class CDesignListingWalk;

class CDesignResOrder {
public:
    // A section entry: the lower and upper bound of a range (element numbers by element, section
    // numbers on reference line 0, stations on a line above 0) and two values carried along.
    using SectEntry = std::array<double, 4>;
    // A combination entry: first and last number of load combinations, sorted combination lines
    // or force sets.
    using CombEntry = std::array<int, 2>;
    using Chunks = std::vector<std::string>;

    // Values of the select-by field.
    enum SelectBy : int { SELECT_BY_ELEMENT = 0, SELECT_BY_REFLINE = 1 };
    // Design item codes: the kind of result listed.
    enum Item : int {
        ITEM_NM_SUMMARY = 0,
        ITEM_ADD_MOMENTS = 1,
        ITEM_SLENDERNESS = 2,
        ITEM_CONCRETE = 3,
        ITEM_REINFORCEMENT = 4,
        ITEM_TENDONS = 5,
        ITEM_SHEAR_REINF = 6,
        ITEM_SUB_AREAS = 7,
        ITEM_SHEAR_AREAS = 8,
        ITEM_TORSION_AREAS = 9,
        ITEM_SECTION_FORCES = 10,
        ITEM_SORTED_FORCES = 11,
        ITEM_VT_SUMMARY = 12,
    };
    // Presentation codes.
    enum Presentation : int { PRES_RATIOS = 0, PRES_VALUES = 1 };
    static constexpr int kSortCodeCount = 12;

    CDesignResOrder();
    // Copies every field, the chunk limit and the sort codes, and every entry of both selections.
    CDesignResOrder(const CDesignResOrder& other) = default;
    CDesignResOrder& operator=(const CDesignResOrder&) = delete;
    virtual ~CDesignResOrder();

    // ---- the record ----
    int GetResOrderNo() const { return m_ResOrderNo; }
    void SetResOrderNo(int no) { m_ResOrderNo = no; }
    int GetChap() const { return m_Chap; }
    void SetChap(int chap) { m_Chap = chap; }
    int GetPart() const { return m_Part; }
    void SetPart(int part) { m_Part = part; }
    int GetSelectBy() const { return m_SelectBy; }
    void SetSelectBy(int selectBy) { m_SelectBy = selectBy; }
    // Only reference line 0 has listing bodies; other lines list the frame alone.
    int GetRefLineNo() const { return m_RefLineNo; }
    void SetRefLineNo(int refLineNo) { m_RefLineNo = refLineNo; }
    int GetItemCode() const { return m_ItemCode; }
    // Also sets the chapter to 8 and, for items 0 to 10, the part to item + 1.
    void SetItemCode(int item);
    // 2 load combinations, 4 sorted combination lines.
    int GetCombCode() const { return m_CombCode; }
    void SetCombCode(int code) { m_CombCode = code; }
    int GetPresCode() const { return m_PresCode; }
    void SetPresCode(int code) { m_PresCode = code; }
    // Kept and copied for the listing dialog and the stored report; no listing reads them.
    int GetAllSect() const { return m_AllSect; }
    void SetAllSect(int flag) { m_AllSect = flag; }
    int GetAllComb() const { return m_AllComb; }
    void SetAllComb(int flag) { m_AllComb = flag; }
    // Nonzero: one extreme row over all sections (per combination) or over all combinations.
    int GetMaxAllSect() const { return m_MaxAllSect; }
    void SetMaxAllSect(int flag) { m_MaxAllSect = flag; }
    int GetMaxAllComb() const { return m_MaxAllComb; }
    void SetMaxAllComb(int flag) { m_MaxAllComb = flag; }

    // ---- the selections (owned by the order) ----
    std::vector<SectEntry>* GetSectArrayPtr() { return &m_Sections; }
    const std::vector<SectEntry>* GetSectArrayPtr() const { return &m_Sections; }
    std::vector<CombEntry>* GetCombArrayPtr() { return &m_Combs; }
    const std::vector<CombEntry>* GetCombArrayPtr() const { return &m_Combs; }
    // Removes every entry of both selections.
    void Empty();
    // Replaces both selections by a design setup's: its section rows (by section, a row on
    // reference line 0 becomes its section-number range), then its ULS, PLS and SLS rows. A null
    // setup changes nothing; a setup of another type than by element or by section gives no
    // section entry.
    void SetSelectionFromDesignSetup(const CDesignSetup* setup);
    // 1 when the number is -1 or lies in a combination entry (both ends included), else 0; an
    // empty selection includes nothing, -1 neither.
    int IncludeCombNo(int number) const;
    // 1 when an entry on the order's own reference line covers the station exactly (both ends
    // included, no tolerance) or starts at -1.0 (every station), else 0.
    int IncludeStationNo(int refLine, double station) const;
    // The six-character label of a sort code 41 to 52 in the listing rows; empty for other codes.
    static const char* SortCodeLabel(int code);

    // ---- the listing ----
    // Empties `lines` and fills it with the listing in chunks: a null structure leaves it empty, an
    // empty selection gives the program's "select results" text, otherwise the frame and the body
    // of the item. `limit` is the chunk limit in characters. The ints are not read.
    void MakeListing(int unused1, CStructure* structure, Chunks* lines, int unused2, int limit);
    // 1 when MakeListing writes this order's listing whole (its body, or the frame the order
    // lists alone: item 11, an item code outside 0 to 12, a reference line other than 0); -1 when
    // the body of its item is not available yet.
    int ListingState() const;

private:
    friend class CDesignResOrderTestPeer;
    // The walk reads the sort codes in their stored order.
    friend class CDesignListingWalk;
    using Body = void (CDesignResOrder::*)(CStructure*, Chunks*);

    // The frame writers: each appends to the last chunk by the chunk rule (see the .cpp).
    void MakeDescription(CStructure* structure, Chunks* lines);
    void MakeLegend(CStructure* structure, Chunks* lines);
    void MakeHeader(CStructure* structure, Chunks* lines);
    std::string& CurrentChunk(Chunks* lines) const;
    // The body of this order's item and selection mode; null for the frame alone, and `missing`
    // set when the item has a body that is not built yet.
    Body FindBody(bool* missing) const;
    // The bodies: the N-M summary (item 0) and the section forces (item 10), by element and by
    // section number on reference line 0 (ListNMSummary.cpp, ListSectionForces.cpp).
    void MakeSummaryListingByElement(CStructure* structure, Chunks* lines);
    void MakeSummaryListingByRefline0(CStructure* structure, Chunks* lines);
    void MakeSectionForceListingByElement(CStructure* structure, Chunks* lines);
    void MakeSectionForceListingByRefline0(CStructure* structure, Chunks* lines);
    // The shear reinforcement (item 6), the sub-areas (item 7) and the shear areas (item 8), one row
    // per stirrup or area record (ListShearReinf.cpp, ListSubAreas.cpp, ListShearAreas.cpp).
    void MakeShearReinfListingByElement(CStructure* structure, Chunks* lines);
    void MakeShearReinfListingByRefline0(CStructure* structure, Chunks* lines);
    void MakeSubAreaListingByElement(CStructure* structure, Chunks* lines);
    void MakeSubAreaListingByRefline0(CStructure* structure, Chunks* lines);
    void MakeShearAreaListingByElement(CStructure* structure, Chunks* lines);
    void MakeShearAreaListingByRefline0(CStructure* structure, Chunks* lines);
    // The concrete results (item 3), the ordinary reinforcement (item 4) and the tendons (item 5)
    // (ListConcreteResults.cpp, ListReinfResults.cpp, ListTendonResults.cpp).
    void MakeSectionNMListingByElement(CStructure* structure, Chunks* lines);
    void MakeSectionNMListingByRefline0(CStructure* structure, Chunks* lines);
    void MakeReinfListingByElement(CStructure* structure, Chunks* lines);
    void MakeReinfListingByRefline0(CStructure* structure, Chunks* lines);
    void MakePrestListingByElement(CStructure* structure, Chunks* lines);
    void MakePrestListingByRefline0(CStructure* structure, Chunks* lines);
    // The shear and torsion summary (item 12, ListVTSummary.cpp).
    void MakeSectionVTListingByElement(CStructure* structure, Chunks* lines);
    void MakeSectionVTListingByRefline0(CStructure* structure, Chunks* lines);
    // The additional moments (item 1, ListAddMoments.cpp) and the slenderness (item 2,
    // ListSlenderness.cpp) of compression members.
    void MakeAddMomentListingByElement(CStructure* structure, Chunks* lines);
    void MakeAddMomentListingByRefline0(CStructure* structure, Chunks* lines);
    void MakeSlenderListingByElement(CStructure* structure, Chunks* lines);
    void MakeSlenderListingByRefline0(CStructure* structure, Chunks* lines);
    // The torsion areas (item 9, ListTorsionAreas.cpp).
    void MakeTorsionAreaListingByElement(CStructure* structure, Chunks* lines);
    void MakeTorsionAreaListingByRefline0(CStructure* structure, Chunks* lines);

    int m_ResOrderNo = 0;
    int m_Chap = 0;
    int m_Part = 0;
    int m_SelectBy = SELECT_BY_REFLINE;
    int m_RefLineNo = 0;
    int m_ItemCode = ITEM_NM_SUMMARY;
    int m_CombCode = 0;
    int m_PresCode = PRES_RATIOS;
    int m_AllSect = 0;
    int m_AllComb = 0;
    int m_MaxAllSect = 0;
    int m_MaxAllComb = 0;
    // The result codes read for each sorted combination line, in this order: the maxima of N, Vx,
    // Vy, Mx, My, T, then their minima.
    std::array<int, kSortCodeCount> m_SortCodes = {42, 41, 43, 44, 46, 45, 48, 47, 49, 50, 52, 51};
    // Set by every MakeListing call before anything is written.
    int m_ChunkLimit = 0;
    std::vector<SectEntry> m_Sections;
    std::vector<CombEntry> m_Combs;
};
