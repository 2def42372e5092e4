#pragma once
// What the tables of CFrameResOrder share: the streamed output, the numbers an interval stands for,
// and the tables that read while they write (reactions, load sums, the combination sum check).
// Internal to the result tables; owns nothing of the caller's.
#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/Interval.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "platform/FormatFields.h"
#include "platform/TextSink.h"
#include "reports/FrameResOrder.h"

class CForce;
class CStructure;

namespace vx::resorder {

// The chunks of a listing window: the caller's list of strings, the last one the current chunk.
// After a record, a chunk that has passed CFrameResOrder::kChunkLimit is closed and a new empty one
// begun, so every chunk holds whole records.
class ChunkSink : public vx::CTextSink {
public:
    explicit ChunkSink(std::vector<std::string>* out) : m_Out(out) {}
    void Write(std::string_view text) override { m_Out->back().append(text); }
    void EndRecord() override;
    bool CutsAtRecords() const override { return true; }

private:
    std::vector<std::string>* m_Out;  // not owned
};

// The stream a table writes to: text as it is formatted, and the end of each record. The text is
// gathered in one buffer, where a writer of rows also puts its fields (Line), and handed to the
// sink after every record where the sink cuts at records, else in pieces of about kGathered bytes
// (and the rest when the stream ends), so that a row costs no call into the sink.
class Chunks {
public:
    static constexpr size_t kGathered = size_t{1} << 16;

    explicit Chunks(vx::CTextSink* out) : m_Out(out), m_PerRecord(out->CutsAtRecords()) {}
    ~Chunks() { Flush(); }
    Chunks(const Chunks&) = delete;
    Chunks& operator=(const Chunks&) = delete;
    void Add(std::string_view text) { m_Text.Put(text); }
    // Where a row's fields go, after the text added so far.
    vx::CFieldLine& Line() { return m_Text; }
    // After a record.
    void Check() {
        if (m_PerRecord) {
            Flush();
            m_Out->EndRecord();
        } else if (m_Text.Size() >= kGathered) {
            Flush();
        }
    }
    // Hands the gathered text on.
    void Flush() {
        if (m_Text.Size() == 0) return;
        m_Out->Write(m_Text.View());
        m_Text.Clear();
    }

private:
    vx::CTextSink* m_Out;  // not owned
    bool m_PerRecord;
    vx::CFieldLine m_Text;
};

// Whole numbers from..to, ascending; empty when to < from.
struct Span {
    long long from = 0;
    long long to = -1;
};

// Node interval: from -1 stands for the first to the last node of the node list (list order).
// The walk is bounded by the lowest and highest node number: nothing is stored beyond them.
Span NodeSpan(const CStructure& s, const CInterval& interval);
// Element interval: from -1 stands for the lowest to the highest element number; bounded by them.
Span ElementSpan(const CStructure& s, const CInterval& interval);
// The numbers of the nodes (elements) that exist inside NodeSpan (ElementSpan), ascending and
// each once: a walk over them costs what exists, however sparse the numbering. Use them for
// walks whose rows come from one node or element each; a number without its object has no row.
std::vector<int> NodeNumbers(const CStructure& s, const CInterval& interval);
std::vector<int> ElementNumbers(const CStructure& s, const CInterval& interval);
// The nodes of `interval` a node table of result kind `kind` (displacements, reactions,
// accelerations: stored by code, number and node) may have rows for: the nodes that exist in
// NodeSpan and the numbers in it that results of the kind are stored for (a node deleted since
// its results were computed), ascending and each once. The walk costs what exists, however
// sparse the numbering.
std::vector<int> NodesWithRecords(const CStructure& s, const CInterval& interval, int kind);
// Load interval of load code 0, 1, 3 (and 4, where from -1 is 0 to 0): from -1 stands for the first
// to the last entry of the list; an empty list gives 0 to 0. Bounded by the list's lowest and highest
// number when the list has entries.
Span LoadSpan(const CStructure& s, int loadCode, const CInterval& interval);
// The traffic loads of the model whose numbers lie in the interval (from -1: first to last of the
// traffic-load list), in ascending number order.
std::vector<int> TrafLoadNumbers(const CStructure& s, const CInterval& interval);

// Item 2 (support reactions), item 3 (load sums), item 10 (combination sum check).
void WriteReactions(CFrameResOrder& order, CStructure& s, const std::vector<int>& codes, Chunks& out);
// The rows of item 2 for traffic loads (reports/FrameResTrafficReactions.cpp), after the heading.
void WriteTrafficReactions(CFrameResOrder& order, CStructure& s, Chunks& out);
void WriteLoadSums(CFrameResOrder& order, CStructure& s, Chunks& out);
void WriteSumCheck(CFrameResOrder& order, CStructure& s, Chunks& out);
// Item 4 (eigenmode shapes, `eigen` true) and item 5 (buckling-mode shapes).
void WriteModes(CFrameResOrder& order, CStructure& s, bool eigen, Chunks& out);
// Item 7 (steel utilisation), item 8 (elastic concrete stresses), item 9 (steel panel stresses).
void WriteSteelUtilisation(CFrameResOrder& order, CStructure& s, Chunks& out);
void WriteElasticStresses(CFrameResOrder& order, CStructure& s, Chunks& out);
void WriteSteelStresses(CFrameResOrder& order, CStructure& s, Chunks& out);

// ---- the collection and the component blocks the collected tables share ----

inline const char* const kCrLf = "\r\n";
inline constexpr int kComponents = 12;
inline constexpr int kFirstSortLineCode = RES_CODE_SORT_LINE_FIRST;
inline constexpr int kLastSortLineCode = RES_CODE_SORT_LINE_FIRST + RES_CODE_EXTREME_ROWS - 1;

// One row per result component c = 1..12 (index c - 1).
struct Component {
    const char* trafficTag;
    int calcCodeIndex;
    const char* lineLabel;
    const char* positionLabel;
    int forceIndex;
    int printPosition;
};
extern const Component kComp[kComponents];

// The result codes read per load code; load code 2 reads code 1 twelve times instead.
std::vector<int> CodesOf(int loadCode);

// Component c (1..12) of a traffic record: the load case's name starts with the component's tag.
int TrafficComponent(const CStructure& s, int loadcaseNo);

// The heading of the traffic-position details.
std::string Details();

// One place of an item: a node, or a design section of an element.
struct Place {
    int no;
    double x;
};

// One lookup: result code and load number; `block` names the traffic load or sort line the result
// belongs to (0 for plain load cases and combinations).
struct Lookup {
    int code;
    int number;
    int block;
    int group;  // counts the load numbers (the traffic loads) walked
};

// A record found with its sort value and block. Sorted, the record is owned by the table's record
// store (a deque: records never move and come without an allocation each); unsorted, it lives only
// while it is written.
template <class R> struct Entry {
    R* record;
    double key;
    int block;
    int place;  // index into the places
};

// Walks the records in the order of the leading switch and hands each to `write`. Unsorted, a
// record is read into one place and written at once, so a table of any length holds one record at
// a time; sorted, every record is collected first and written in the sorted order.
// find(place, lookup, record) fills the record and says whether one is stored, key(record) gives
// its sort value (asked for only when sorting); the callables are taken as they are, so that a call
// per record costs no indirection.
template <class R, class Find, class Key, class Write>
void Collect(const CFrameResOrder& order, const std::vector<Place>& places, const std::vector<Lookup>& loads,
             const Find& find, const Key& key, std::deque<R>& owner, const Write& write) {
    const bool sorted = order.GetSort() >= 1;
    std::vector<Entry<R>> entries;
    R current{};
    auto one = [&](std::size_t p, const Lookup& l) {
        if (!sorted) {
            if (find(places[p], l, current)) write(Entry<R>{&current, 0.0, l.block, static_cast<int>(p)});
            return;
        }
        R& r = owner.emplace_back();
        if (!find(places[p], l, r)) {
            owner.pop_back();
            return;
        }
        entries.push_back(Entry<R>{&r, key(r), l.block, static_cast<int>(p)});
    };
    // Leading 0: place, then the load lookups. Leading 1: per load number (per traffic load) the
    // places, and within each place that number's lookups.
    if (order.GetLeading() == 0) {
        for (std::size_t p = 0; p < places.size(); ++p)
            for (const Lookup& l : loads) one(p, l);
    } else if (order.GetLeading() == 1) {
        std::size_t i = 0;
        while (i < loads.size()) {
            std::size_t j = i + 1;
            while (j < loads.size() && loads[j].group == loads[i].group) ++j;
            for (std::size_t p = 0; p < places.size(); ++p)
                for (std::size_t k = i; k < j; ++k) one(p, loads[k]);
            i = j;
        }
    }
    if (!sorted) return;
    if (order.GetSort() == 1)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry<R>& a, const Entry<R>& b) { return a.key > b.key; });
    else
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry<R>& a, const Entry<R>& b) { return a.key < b.key; });
    for (const Entry<R>& e : entries) write(e);
}

// The records of one load case (result code and number) of a content kept in blocks, read where
// they lie: the case's number node is found once, and each node or element from the slot after the
// last one found (a table asks for them in ascending order), instead of a walk through the store per
// record. Reads what the store's GetDisplace, GetForce and GetReaction read, record for record.
class CaseRecords {
public:
    CaseRecords(const CMemResBase* store, int kind, int code, int number) {
        const CMemResNode* codeNode = store ? store->GetCodeResNode(kind, code) : nullptr;
        m_Number = codeNode ? codeNode->GetChildByID(number) : nullptr;
        if (m_Number && !m_Number->GetOwnBlock()) m_Number = nullptr;  // a case without records
    }
    // The node displacement of `node`; false when none is stored.
    bool Displace(int node, CDisplace* d) {
        const int slot = Slot(node);
        return slot >= 0 && m_Number->ReadLeaf(slot, d) == 1;
    }
    // The six stored reaction values of `node` (acting on the structure); false when none are stored.
    bool Reaction(int node, double values[6]) {
        const int slot = Slot(node);
        CMemResReaction record{};
        if (slot < 0 || m_Number->ReadLeaf(slot, &record) != 1) return false;
        std::copy_n(record.begin(), 6, values);
        return true;
    }
    // The six forces PL..MN of element `element` at the section x/L `x` (within the store's
    // tolerance); false when none are stored.
    bool Force(int element, double x, double forces[6]) {
        const int slot = Slot(element);
        if (slot < 0) return false;
        CMemResForce record{};
        if (m_Number->IsGrouped()) {
            // The element is a group of the case's block: its section records lie back to back.
            const CMemResBlock* block = m_Number->GetOwnBlock();
            const int offset = block->FindInGroup(slot, x);
            if (offset < 0) return false;
            if (block->GetStride() >= 6) {
                // The six forces are the record's first kept values: its tail is not needed here.
                std::copy_n(block->At(offset), 6, forces);
                return true;
            }
            block->Load(offset, 0, element, record.data());
        } else {
            const CMemResNode* el = m_Number->GetChild(slot);
            if (!el || el->ReadLeaf(el->FindBlockLeafByData(x), &record) != 1) return false;
        }
        std::copy_n(record.begin(), 6, forces);
        return true;
    }

private:
    // The slot of the node or element `id` of the case, or -1.
    int Slot(int id) {
        if (!m_Number) return -1;
        for (int guess : {m_Last + 1, m_Last})
            if (guess >= 0 && guess < m_Number->GetSize() && m_Number->GetSlotID(guess) == id) return m_Last = guess;
        const int slot = m_Number->FindSlotByID(id);
        if (slot >= 0) m_Last = slot;
        return slot;
    }

    const CMemResNode* m_Number = nullptr;  // the case's number node, owning its block; not owned
    int m_Last = -1;                        // the slot found last
};

// One CaseRecords per lookup, in the lookups' order.
inline std::vector<CaseRecords> RecordsOf(const CMemResBase* store, int kind, const std::vector<Lookup>& loads) {
    std::vector<CaseRecords> cases;
    cases.reserve(loads.size());
    for (const Lookup& l : loads) cases.emplace_back(store, kind, l.code, l.number);
    return cases;
}

// The lookups of the load intervals, in order: per load number its result codes; per traffic load
// its twelve component load cases.
std::vector<Lookup> LoadLookups(CFrameResOrder& order, const CStructure& s);

// The state of the component blocks of one table.
struct Blocks {
    std::string lines[kComponents + 1];      // by print position 1..12
    std::string positions[kComponents + 1];  // by component 1..12
    std::string positionText;
    long long key = LLONG_MIN;  // the block (traffic load or sort line, and place) being gathered

    void Clear() {
        for (auto& l : lines) l.clear();
        for (auto& p : positions) p.clear();
        positionText.clear();
    }
    // A record of another block than the last one empties the slots first.
    void Enter(long long blockKey) {
        if (blockKey != key) Clear();
        key = blockKey;
    }
    std::string TakeLines() {
        std::string text;
        for (int p = 1; p <= kComponents; ++p) text += lines[p];
        for (auto& l : lines) l.clear();
        return text;
    }
};

// The design sections of the elements of the order's item intervals (element numbers above 0).
std::vector<Place> DesignSectionPlaces(CFrameResOrder& order, CStructure& s);
// The section forces stored for the order's loads at those design sections, each record (its
// limit state as stored) handed to `write` in the order of the leading and sort switches; when none
// is stored at all, the order gets the note NOTE_NO_RESULTS.
void CollectForces(CFrameResOrder& order, CStructure& s, const std::function<void(const Entry<CForce>&)>& write);

// In a list sorted by place, where a new group begins (see FrameResOrder.cpp).
void GroupBreak(CFrameResOrder& order, CStructure& s, Chunks& out, const std::string& groupHeading, int place, int no,
                long long* previous);

inline long long BlockKey(int block, int placeIndex) {
    return static_cast<long long>(block) * (1LL << 32) + static_cast<unsigned>(placeIndex);
}

}  // namespace vx::resorder
