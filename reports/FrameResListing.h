#pragma once
// What the tables of CFrameResOrder share: the streamed output, the numbers an interval stands for,
// and the tables that read while they write (reactions, load sums, the combination sum check).
// Internal to the result tables; owns nothing of the caller's.
#include <string>
#include <vector>

#include "model/Interval.h"
#include "platform/TextSink.h"

class CFrameResOrder;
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

private:
    std::vector<std::string>* m_Out;  // not owned
};

// The stream a table writes to: text as it is formatted, and the end of each record.
class Chunks {
public:
    explicit Chunks(vx::CTextSink* out) : m_Out(out) {}
    void Add(std::string_view text) { m_Out->Write(text); }
    // After a record.
    void Check() { m_Out->EndRecord(); }

private:
    vx::CTextSink* m_Out;  // not owned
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
// Load interval of load code 0, 1, 3 (and 4, where from -1 is 0 to 0): from -1 stands for the first
// to the last entry of the list; an empty list gives 0 to 0. Bounded by the list's lowest and highest
// number when the list has entries.
Span LoadSpan(const CStructure& s, int loadCode, const CInterval& interval);
// The traffic loads of the model whose numbers lie in the interval (from -1: first to last of the
// traffic-load list), in ascending number order.
std::vector<int> TrafLoadNumbers(const CStructure& s, const CInterval& interval);

// Item 2 (support reactions), item 3 (load sums), item 10 (combination sum check).
void WriteReactions(CFrameResOrder& order, CStructure& s, const std::vector<int>& codes, Chunks& out);
void WriteLoadSums(CFrameResOrder& order, CStructure& s, Chunks& out);
void WriteSumCheck(CFrameResOrder& order, CStructure& s, Chunks& out);
// Item 4 (eigenmode shapes, `eigen` true) and item 5 (buckling-mode shapes).
void WriteModes(CFrameResOrder& order, CStructure& s, bool eigen, Chunks& out);

}  // namespace vx::resorder
