// CMemResBase: the results kept per node (kinds 0, 2 and 6 of the kind table): node displacements,
// one by one, through a cursor or a load case's nodes at a time; support reactions; the node
// accelerations of dynamic load cases; the displacement rows of a node over the traffic numbers.
#include "model/MemResBase.h"

#include <algorithm>
#include <vector>

#include "model/Displace.h"

#include "model/MemResStore.h"

using namespace memres;

// The path goes down code, number, node, the order in which ReadDisplacements and
// RetrieveTrafLoadULCDef walk the tree by hand; a change of the order here has to reach them too.
int CMemResBase::SetDisplace(int code, int number, int node, const CDisplace* displace) {
    return Put(kDisplacements, {code, number, node}, 0.0, displace);
}
int CMemResBase::GetDisplace(int code, int number, int node, CDisplace* displace) const {
    return Fetch(kDisplacements, {code, number, node}, 0.0, displace);
}

// Returns how many records were stored. The first goes through Put, the rest as one batch if the
// case is new, otherwise one by one.
int CMemResBase::SetDisplacements(int code, int number, int count, const int* nodes, const CDisplace* displacements) {
    if (count < 1 || !nodes || !displacements) return 0;
    // The first through the walk: it makes the case's node and block (sized as the run expects).
    Cursor at;
    int stored = SetDisplace(at, code, number, nodes[0], &displacements[0]);
    int k = 1;
    CMemResNode* owner = at.number;
    // One slot and one record mean that the first write made this case. A case that held nodes
    // before goes to the loop, where a node already there can be met again.
    if (count > 1 && stored && owner && owner->GetOwnBlock() && owner->GetSize() == 1 &&
        owner->GetOwnBlock()->GetRecordCount() == 1) {
        const CMemResBlock& block = *owner->GetOwnBlock();
        const size_t valueCount = static_cast<size_t>(block.GetValueCount());
        // The local buffer below has room for kMaxBlockValues doubles, so a wider record leaves
        // the batch path before anything is copied out of it.
        bool accepted = valueCount <= static_cast<size_t>(kMaxBlockValues);
        std::vector<double> values(static_cast<size_t>(count - 1) * valueCount);
        for (int j = 1; j < count && accepted; ++j) {
            accepted = Codec<CDisplace>::Accepts(displacements[j]);
            double record[kMaxBlockValues] = {};
            BlockCodec<CDisplace>::Write(displacements[j], record);
            // Record 0 is stored already, so record j lands at (j - 1) * valueCount: with 12
            // values, record 3 starts at 24.
            std::copy(record, record + valueCount, values.begin() + static_cast<std::ptrdiff_t>((j - 1) * valueCount));
        }
        // A node number given twice makes the batch refuse before it changes anything. The loop
        // below then starts at k = 1 as if no batch had been tried.
        if (accepted && owner->AddBlockLeaves(nodes + 1, count - 1, values.data())) return count;
    }
    for (; k < count; ++k) stored += SetDisplace(at, code, number, nodes[k], &displacements[k]);
    return stored;
}

// The same store from bare numbers: `values` holds six per node, one node after the other, so it
// must have 6 * count entries.
int CMemResBase::SetDisplacements(int code, int number, int count, const int* nodes, const double* values) {
    if (count < 1 || !nodes || !values) return 0;
    auto record = [&](int k) {
        // Node k starts at 6 * k: for k = 2 the values 12 to 17 are its own.
        const double* u = values + 6 * static_cast<size_t>(k);
        return CDisplace(number, code, nodes[k], u[0], u[1], u[2], u[3], u[4], u[5]);
    };
    // The first through the walk: it makes the case's node and block (sized as the run expects)
    // and gives the block the tail every other record follows.
    Cursor at;
    const CDisplace first = record(0);
    int stored = SetDisplace(at, code, number, nodes[0], &first);
    // Besides a new case, the batch needs a stride of 6: then the caller's array has the block's
    // own layout and is copied as it stands, from values + 6 on.
    CMemResNode* owner = at.number;
    // The six values are the kept ones of a record.
    if (count > 1 && stored && owner && owner->GetOwnBlock() && owner->GetSize() == 1 &&
        owner->GetOwnBlock()->GetRecordCount() == 1 && owner->GetOwnBlock()->GetStride() == 6 &&
        owner->AddUsualBlockLeaves(nodes + 1, count - 1, values + 6))
        return count;
    // Reached for an older case, another stride or a repeated node. A refused batch has added
    // nothing, so no record is filed twice.
    for (int k = 1; k < count; ++k) {
        const CDisplace d = record(k);
        stored += SetDisplace(at, code, number, nodes[k], &d);
    }
    return stored;
}

// `at` carries the place reached from one call to the next; SetDisplacements reads the case's node
// from at.number after its first write.
int CMemResBase::SetDisplace(Cursor& at, int code, int number, int node, const CDisplace* displace) {
    return Put(kDisplacements, {code, number, node}, 0.0, displace, &at);
}

int CMemResBase::GetDisplace(Cursor& at, int code, int number, int node, CDisplace* displace) const {
    return Fetch(kDisplacements, {code, number, node}, 0.0, displace, &at);
}

int CMemResBase::SetReaction(int code, int number, int node, const double* values) {
    // ReactionIO serves both directions and so holds a non-const pointer. Packing reads through it
    // without writing, which is what makes the cast permissible.
    const ReactionIO io{const_cast<double*>(values)};
    return Put(kReactions, {code, number, node}, 0.0, &io);
}
// With null `values` the codec copies nothing out, as both its Read and its Unpack test the
// pointer.
int CMemResBase::GetReaction(int code, int number, int node, double* values) const {
    ReactionIO io{values};
    return Fetch(kReactions, {code, number, node}, 0.0, &io);
}

// Returns the number of nodes found. Both outputs are cleared before the look-up, so an unknown
// code, number or node leaves zeros and a 0 flag; `values` needs room for 6 * nodes.size().
int CMemResBase::ReadDisplacements(int code, int number, const std::vector<int>& nodes, double* values,
                                   std::vector<char>* found) const {
    if (found) found->assign(nodes.size(), 0);
    if (values) std::fill(values, values + 6 * nodes.size(), 0.0);
    const CMemResNode* codeNode = GetCodeResNode(KindNodeOf(kDisplacements), code);
    const CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(number) : nullptr;
    return ReadNodeRecords(numberNode, nodes, values, found);
}

// Gives pointers into the block instead of copies, null for a node without a record. They hold
// until the block grows or is cleared, because growing moves the records.
int CMemResBase::FindDisplacements(int code, int number, const std::vector<int>& nodes, const double** records) const {
    std::fill(records, records + nodes.size(), nullptr);
    const CMemResNode* codeNode = GetCodeResNode(KindNodeOf(kDisplacements), code);
    const CMemResNode* numberNode = codeNode ? codeNode->GetChildByID(number) : nullptr;
    // Here i is the position in `nodes`, not a slot of the tree, so the results keep the caller's
    // order.
    return ForEachNodeRecord(numberNode, nodes, [records](size_t i, const double* record) { records[i] = record; });
}

// An acceleration has the same twelve-value record as a displacement; NodeRecordCodec serves both.
int CMemResBase::SetNodeAccel(int code, int number, int node, const CNodeAccel* accel) {
    return Put(kAccelerations, {code, number, node}, 0.0, accel);
}
int CMemResBase::GetNodeAccel(int code, int number, int node, CNodeAccel* accel) const {
    return Fetch(kAccelerations, {code, number, node}, 0.0, accel);
}

// The caller gives node before code and number, while the path wants number before node.
int CMemResBase::NodeDisplaceInBase(int, int action, int, int node, int code, int number, CDisplace* displace) {
    return Access(kNodeDisplaceInBase, action, code, {0, number, node}, 0.0, displace);
}


int CMemResBase::NodeReactionInBase(int, int action, int, int node, int code, int number, double* values) {
    ReactionIO io{values};
    return Access(kNodeReactionInBase, action, code, {0, number, node}, 0.0, &io);
}

int CMemResBase::NodeAccelInBase(int, int action, int, int node, int code, int number, CNodeAccel* accel) {
    return Access(kNodeAccelInBase, action, code, {0, number, node}, 0.0, accel);
}

// Fills rows[number] with the node's six values for each number held under `code` and returns the
// rows filled. Other rows are not touched, so the caller has to preset them.
int CMemResBase::RetrieveTrafLoadULCDef(int, int, int node, int code, double** rows, int rowCount) const {
    if (!rows) return 0;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_DISPLACEMENTS, code);
    if (!codeNode) return 0;
    int count = 0;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        if (!numberNode) continue;
        const int number = numberNode->GetID();
        // The number itself is the row index: with rowCount 3 the numbers 0 to 2 have a row and
        // number 3 is passed over, as is a null row.
        if (number < 0 || number >= rowCount || !rows[number]) continue;
        CDisplace held;
        if (!numberNode->ReadLeaf(numberNode->FindSlotByID(node), &held)) continue;
        for (int i = 0; i < 6; ++i) rows[number][i] = held.GetDisp(i);
        ++count;
    }
    return count;
}
