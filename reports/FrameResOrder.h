#pragma once
// CFrameResOrder: a stored request for one frame result table (displacements, section forces,
// reactions, load sums, eigen- and buckling-mode shapes, node accelerations, steel utilisation,
// elastic concrete stresses, steel panel stresses, the combination sum check): which item,
// for which loads (load code and load intervals), for which nodes or elements (item intervals; for
// mode shapes model and mode numbers), in which order (leading, sort, sort component) and how
// (detail level, local element axes). The frame report keeps a list of them;
// the listing dialog and the output command build one per table.
//
// The order owns its two interval lists. MakeListingFromResOrder turns it into text: it empties the
// caller's list of strings and refills it with chunks of whole lines ("\r\n"), each chunk ending
// after the record that takes it past 59900 characters. WriteListing streams the same text line by
// line into a sink (a file being replaced); the chunks are one such sink. It reads the model and its
// result store and never writes either; the only changes it makes to the order are resetting local
// element axes that name a missing element and the notes of what the table met (GetNotes).
#include <memory>
#include <string>
#include <vector>

#include "model/Interval.h"

class CStructure;
class CVexaBase;
namespace vx {
class CTextSink;
}

using CIntervalList = std::vector<std::unique_ptr<CInterval>>;

class CFrameResOrder {
public:
    // Items (kind of table).
    enum Item : int {
        ITEM_DISPLACEMENTS = 0,
        ITEM_SECTION_FORCES = 1,
        ITEM_REACTIONS = 2,
        ITEM_LOAD_SUMS = 3,
        ITEM_EIGEN_MODES = 4,
        ITEM_BUCKLING_MODES = 5,
        ITEM_ACCELERATIONS = 6,
        ITEM_STEEL_UTILISATION = 7,
        ITEM_ELASTIC_STRESSES = 8,
        ITEM_STEEL_STRESSES = 9,
        ITEM_SUM_CHECK = 10,
    };
    // Load codes (kind of load numbers).
    enum LoadCode : int {
        LOAD_LOADCASES = 0,
        LOAD_COMBINATIONS = 1,
        LOAD_TRAFFIC = 2,
        LOAD_SORT_LINES = 3,
        LOAD_SORT_LINE_RESULTS = 4,
    };
    // A chunk of the output is closed after the record that takes it past this many characters.
    static constexpr std::size_t kChunkLimit = 59900;

    CFrameResOrder();
    CFrameResOrder(int chapter, int part);
    // Copies number, label and the nine settings; the intervals are copied into new lists.
    CFrameResOrder(const CFrameResOrder& other);
    CFrameResOrder& operator=(const CFrameResOrder&) = delete;
    virtual ~CFrameResOrder();

    // Item, load, leading, sort and sort component to 0, both interval lists emptied.
    void Empty();

    int GetResOrderNo() const { return m_ResOrderNo; }
    void SetResOrderNo(int no) { m_ResOrderNo = no; }
    std::string GetLabel() const { return m_Label; }
    void SetLabel(const std::string& label) { m_Label = label; }
    int GetChap() const { return m_Chap; }
    void SetChap(int chap) { m_Chap = chap; }
    int GetPart() const { return m_Part; }
    void SetPart(int part) { m_Part = part; }
    int GetItem() const { return m_Item; }
    void SetItem(int item) { m_Item = item; }
    int GetLoad() const { return m_Load; }
    void SetLoad(int load) { m_Load = load; }
    // 0 the node or element is the outer loop, 1 the load; any other value collects nothing.
    int GetLeading() const { return m_Leading; }
    void SetLeading(int leading) { m_Leading = leading; }
    // 0 or negative no sorting, 1 descending, 2 or more ascending (equal values in arrival order).
    int GetSort() const { return m_Sort; }
    void SetSort(int sort) { m_Sort = sort; }
    int GetSortComp() const { return m_SortComp; }
    void SetSortComp(int comp) { m_SortComp = comp; }
    int GetDetailLevel() const { return m_DetailLevel; }
    void SetDetailLevel(int level) { m_DetailLevel = level; }
    // 0 global axes; an element number turns displacements into that element's axes.
    int GetLocalElemAxis() const { return m_LocalElemAxis; }
    void SetLocalElemAxis(int elementNo) { m_LocalElemAxis = elementNo; }

    CIntervalList* GetItemIntervalList() { return &m_ItemIntervals; }
    CIntervalList* GetLoadIntervalList() { return &m_LoadIntervals; }
    void AddItemInterval(int from, int to);
    void AddLoadInterval(int from, int to);

    // The table as text chunks (see the note at the top). The two ints are not read. A load code
    // outside 0..4 leaves the list as it was; an item without a table gives one empty string.
    void MakeListingFromResOrder(CStructure* structure, int unused1, int unused2, std::vector<std::string>* out);
    // The same table streamed into `sink` line by line as it is formatted, the end of each record
    // told to the sink; nothing for a load code outside 0..4 or without a structure.
    void WriteListing(CStructure* structure, vx::CTextSink& sink);

    // What the last WriteListing met that the table's reader must hear, each kind and number once,
    // in the order met; the command that wrote the table warns of each.
    enum NoteKind : int {
        NOTE_NO_LATERAL_LENGTH = 1,     // steel checks of section design set `number` bent about x
                                        // without a lateral buckling length
        NOTE_LATERAL_FACTOR_TAKEN = 2,  // set `number`: a lateral length without a moment factor,
                                        // the uniform moment's 1.0 taken
        NOTE_NO_STEEL_SECTION = 3,      // element `number` has no steel section that can be checked
        NOTE_NO_RESULTS = 4,            // no result stored for any load asked: nothing solved
    };
    struct Note {
        int kind;
        int number;
    };
    const std::vector<Note>& GetNotes() const { return m_Notes; }
    void AddNote(int kind, int number);

    // The summary block of a dynamic load case that heads its group when loads lead. Dynamic load
    // results are not listed yet: the text is left untouched.
    void MakeLoadcaseSummary(int loadcaseNo, std::string* text, CStructure* structure, CVexaBase* base) const;

private:
    int m_ResOrderNo = 0;
    std::string m_Label;
    int m_Chap = 0;
    int m_Part = 0;
    int m_Item = 0;
    int m_Load = 0;
    int m_Leading = 0;
    int m_Sort = 0;
    int m_SortComp = 0;
    int m_DetailLevel = 1;
    int m_LocalElemAxis = 0;
    CIntervalList m_ItemIntervals;
    CIntervalList m_LoadIntervals;
    std::vector<Note> m_Notes;
};
