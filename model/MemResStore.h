#pragma once
// The result store's own parts that its files share: the tolerance and bounds of its records, how a
// caller's record becomes a stored payload or a block record and back (Codec, BlockCodec), and the
// walks over a number node's block leaves. Used by the store's files alone: MemResBase.cpp (the
// kind table, the paths and the one write and read), MemResTree.cpp (its nodes, blocks and pool)
// and the files of each result kind (MemResNodeResults.cpp, MemResForces.cpp, MemResModes.cpp,
// MemResSectionRes.cpp). No caller of the store includes it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Node.h"

namespace memres {

// Two x/L closer than this are one section.
constexpr double kXoverLTolerance = 1e-5;
// The most values of a block record.
constexpr int kMaxBlockValues = 12;

// Two values with the same bits: a -0.0 is not a 0.0, a NaN is itself. Inline, where a byte compare
// of eight bytes would call the library for every record stored.
inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// `count` values from `from` (zeros when null) to `to`. The six values of a displacement or section
// force record are copied inline: a library call per record would cost more than the copy.
inline void CopyRecord(const double* from, size_t count, double* to) {
    if (count == 6) {
        for (size_t i = 0; i < 6; ++i) to[i] = from ? from[i] : 0.0;
        return;
    }
    if (from)
        std::copy(from, from + count, to);
    else
        std::fill(to, to + count, 0.0);
}

// The mode-number key of a mode record; a missing record looks for mode 0, which no analysis files.
inline int ModeKey(const CModeRes* modeRes) { return modeRes ? modeRes->GetEigenModeNo() : 0; }

inline bool IsWrite(int action) { return action == BASE_WRITE || action == BASE_UPDATE; }

// The kind node a content is filed under (the kind table's `node`).
int KindNodeOf(int content);

// The slot of the child with that ID, trying the one after `hint` and `hint` itself first: a pass
// over a load case's nodes or elements asks for them in ascending order.
int FindSlotAfter(const CMemResNode* node, int id, int hint);

// How a caller's record becomes the stored payload and back. Records are stored as copies of
// themselves; the array forms below are the exceptions.
template <class T>
struct Codec {
    using Stored = T;
    static bool Accepts(const T&) { return true; }
    static const T& Pack(const T& record) { return record; }
    static void Unpack(const Stored& held, T& record) { record = held; }
    static void Reset(T& record) { record = T(); }
};

// A governing traffic position's text, kept as its runs.
template <> struct Codec<std::string> {
    using Stored = CMemResPosText;
    static bool Accepts(const std::string&) { return true; }
    static Stored Pack(const std::string& text) { return Stored(text); }
    static void Unpack(const Stored& held, std::string& text) { text = held.Text(); }
    static void Reset(std::string& text) { text.clear(); }
};

// The caller's side of a section force: six forces, the limit state and the long-term number.
struct ForceIO {
    double* forces;
    int& limitState;
    int& longTermNo;
};
template <>
struct Codec<ForceIO> {
    using Stored = CMemResForce;
    static bool Accepts(const ForceIO& io) { return io.forces != nullptr; }
    static Stored Pack(const ForceIO& io) {
        Stored value{};
        for (size_t i = 0; i < 6; ++i) value[i] = io.forces[i];
        value[6] = static_cast<double>(io.limitState);
        value[7] = static_cast<double>(io.longTermNo);
        return value;
    }
    static void Unpack(const Stored& held, ForceIO& io) {
        if (io.forces)
            for (size_t i = 0; i < 6; ++i) io.forces[i] = held[i];
        io.limitState = static_cast<int>(held[6]);  // stored as doubles, truncated back
        io.longTermNo = static_cast<int>(held[7]);
    }
    static void Reset(ForceIO& io) {
        if (io.forces)
            for (size_t i = 0; i < 6; ++i) io.forces[i] = 0.0;
        io.limitState = 0;
        io.longTermNo = -1;
    }
};

// A caller's fixed-length value array (reactions, governing sorted-combination records).
template <class V, size_t N>
struct ArrayIO {
    V* values;
};
template <class V, size_t N>
struct Codec<ArrayIO<V, N>> {
    using Stored = std::array<V, N>;
    static bool Accepts(const ArrayIO<V, N>& io) { return io.values != nullptr; }
    static Stored Pack(const ArrayIO<V, N>& io) {
        Stored value{};
        for (size_t i = 0; i < N; ++i) value[i] = io.values[i];
        return value;
    }
    static void Unpack(const Stored& held, ArrayIO<V, N>& io) {
        if (io.values)
            for (size_t i = 0; i < N; ++i) io.values[i] = held[i];
    }
    static void Reset(ArrayIO<V, N>& io) {
        if (io.values)
            for (size_t i = 0; i < N; ++i) io.values[i] = V();
    }
};
using ReactionIO = ArrayIO<double, 6>;
using GovSortCombIO = ArrayIO<int, 20>;

// How a caller's record is written to and read from its doubles in a block: the same fields, and
// the same resets, as its payload form (Codec). Integers are held exactly.
template <class T>
struct BlockCodec {
    static constexpr bool kBlock = false;
};
// A displacement, a mode shape and an acceleration share one record: six values, the view
// coordinates, then node number, load combination and code. Both types build from
// (load combination, code, node number, six values), so one codec serves them.
template <class Record>
struct NodeRecordCodec {
    static constexpr bool kBlock = true;
    static void Write(const Record& r, double* v) {
        for (int i = 0; i < 6; ++i) v[i] = r.GetDisp(i);
        v[6] = r.GetViewX();
        v[7] = r.GetViewY();
        v[8] = r.GetViewZ();
        v[9] = r.GetNodeNo();
        v[10] = r.GetLoadComb();
        v[11] = r.GetCode();
    }
    static void Read(const double* v, Record& r) {
        Record held(static_cast<int>(v[10]), static_cast<int>(v[11]), static_cast<int>(v[9]), v[0], v[1], v[2], v[3],
                    v[4], v[5]);
        held.SetViewCoord(v[6], v[7], v[8]);
        r = held;
    }
};
template <>
struct BlockCodec<CDisplace> : NodeRecordCodec<CDisplace> {};
template <>
struct BlockCodec<CNodeAccel> : NodeRecordCodec<CNodeAccel> {};
template <>
struct BlockCodec<ForceIO> {
    static constexpr bool kBlock = true;
    static void Write(const ForceIO& io, double* v) {
        const CMemResForce packed = Codec<ForceIO>::Pack(io);
        for (size_t i = 0; i < packed.size(); ++i) v[i] = packed[i];
    }
    static void Read(const double* v, ForceIO& io) {
        CMemResForce held{};
        for (size_t i = 0; i < held.size(); ++i) held[i] = v[i];
        Codec<ForceIO>::Unpack(held, io);
    }
};
template <>
struct BlockCodec<ReactionIO> {
    static constexpr bool kBlock = true;
    static void Write(const ReactionIO& io, double* v) {
        for (size_t i = 0; i < 6; ++i) v[i] = io.values[i];
    }
    static void Read(const double* v, ReactionIO& io) {
        if (io.values)
            for (size_t i = 0; i < 6; ++i) io.values[i] = v[i];
    }
};

// Calls found(i, record) for every node i of `nodes` with a record among the block leaves of
// `owner`, `record` its six values (a record's first kept values) in the block; each node by its
// slot, the slot after the last one found tried first. Returns the count found.
template <class Found> int ForEachNodeRecord(const CMemResNode* owner, const std::vector<int>& nodes, Found&& found) {
    const CMemResBlock* block = owner ? owner->GetLeafBlock() : nullptr;
    if (!block) return 0;
    int count = 0;
    for (size_t i = 0, slot = 0; i < nodes.size(); ++i) {
        const int at = FindSlotAfter(owner, nodes[i], static_cast<int>(slot) - 1);
        const int offset = owner->GetBlockOffset(at);
        if (offset < 0) continue;
        slot = static_cast<size_t>(at) + 1;
        found(i, block->At(offset));
        ++count;
    }
    return count;
}

// The six kept values of every node of `nodes` from the block leaves of `owner` into `values` (zeros
// already there).
inline int ReadNodeRecords(const CMemResNode* owner, const std::vector<int>& nodes, double* values,
                           std::vector<char>* found) {
    return ForEachNodeRecord(owner, nodes, [&](size_t i, const double* record) {
        if (values) CopyRecord(record, 6, values + 6 * i);
        if (found) (*found)[i] = 1;
    });
}

}  // namespace memres
