#pragma once
// The working state of one static solution of a calculation frame: the equation numbering, the
// rigid-link resolution of slave nodes, the element records and the band system. It lives for one
// CFrame::RunSystemAnalysis and is shared by the frame's assembly, solution and storing steps; no
// other class sees it.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/Frame.h"
#include "platform/LargeArray.h"
#include "solver/BandSolver.h"
#include "solver/StiffBlockStore.h"

class CElement;
class CNode;
class CStructure;

// Support stiffness of a held degree of freedom; the reactions are this times the displacement.
constexpr double kSupportStiffness = 1e20;

// The element records of one static solution, back to back: per record its order, its equations
// and the upper triangle of its matrix (order · (order + 1) / 2 values, row by row) in one array of
// values. Sized from the element count before the pass, so that a run fills two arrays instead of
// making a heap record per element, and the assembly and the equilibrium check read them in order.
// A record written under an element number already written replaces that number's record for every
// reader, as a store keyed by the number does.
class CElementRecords {
public:
    struct Record {
        int element;
        int order;
        int equations[24];
        size_t first;  // the record's first value
    };
    void Clear() {
        m_Records.clear();
        m_Values.Resize(0);
        m_Read.clear();
    }
    void Reserve(size_t records, int order) {
        m_Records.reserve(records);
        m_Values.Reserve(records * static_cast<size_t>(order * (order + 1) / 2));
    }
    // A new record of `order` equations: the values of its upper triangle, row by row, for the
    // caller to fill; they stay where they are until the next record is appended.
    double* Append(int element, int order, const int* equations) {
        Record r{element, order, {}, m_Values.size()};
        for (int i = 0; i < 24; ++i) r.equations[i] = equations[i];
        const size_t count = static_cast<size_t>(order * (order + 1) / 2);
        // Grown by doubling: Resize alone would move the values for every record past the reserve.
        if (r.first + count > m_Values.capacity()) m_Values.Reserve(std::max(2 * m_Values.capacity(), r.first + count));
        m_Values.Resize(r.first + count);
        m_Records.push_back(r);
        // The space of a next record of the same size, asked for while this one is filled: fresh
        // memory, out of the cache, that would otherwise hold up the first writes of each record.
        const double* next = m_Values.data() + r.first + count;
        const double* end = m_Values.data() + std::min(m_Values.capacity(), r.first + 2 * count);
        for (; next < end; next += 8) __builtin_prefetch(next, 1);
        return m_Values.data() + r.first;
    }
    // Ends the pass: the records in the order they are to be read, a number written twice read from
    // its last record at every place it was written.
    void Seal();
    // The records to read, in pass order.
    size_t Count() const { return m_Read.size(); }
    const Record& At(size_t k) const { return m_Records[m_Read[k]]; }
    const double* Matrix(const Record& r) const { return m_Values.data() + r.first; }

private:
    std::vector<Record> m_Records;
    // A large job's matrices in huge pages where the system offers them: each small page first
    // touched would cost a fault of its own.
    vx::CLargeArray m_Values;
    std::vector<size_t> m_Read;
};

struct CFrame::StaticSystem {
    // Equation table: six ints per active node in list order (equation numbers from 1, or a slave
    // node's own negative codes).
    std::vector<int> table;
    int equations = 0;
    // Node number -> table row, for the first active node of each number.
    std::unordered_map<int, int> rowOfNode;
    // Node number -> the first node of that number in the list (any state).
    std::unordered_map<int, const CNode*> nodeOfNumber;
    // Numbers of the nodes that carry equations, in equation order: equation e belongs to entry
    // (e - 1) / 6.
    std::vector<int> equationNodes;
    // DOF kind 1..6 of each equation (index e - 1).
    std::vector<int> kind;
    // Element records, one per element of the pass.
    CElementRecords records;
    int bandWidth = 0;
    // Load columns: loadColumns counts the load cases that are not both external and active, the
    // filled ones the load cases that are not external, in list order.
    int loadColumns = 0;
    int filledColumns = 0;
    CBandSolver solver;
    // Eigenvalue frames: the lumped mass of each equation (index e - 1).
    std::vector<double> mass;
    // The assembled diagonal before the diagonal rule and after it (index e - 1), kept by
    // AddStiffness: the factorisation overwrites the band.
    std::vector<double> assembledDiagonal;
    std::vector<double> diagonal;
    // The filled load columns as assembled, before the solution overwrites them: the equations
    // (from 0) and values that are not 0 (the equilibrium check of a static run).
    std::vector<std::vector<std::pair<int, double>>> appliedLoads;
};

// The active nodes and the counted elements (type 1 or more, number 1 or more) of a frame: a
// system analysis needs at least one of each before it numbers anything.
void CountActive(const CNodeList& nodes, const CElementList& elements, int* activeNodes, int* countedElements);
// The band's storage for the system's equations: the load columns of a static system, or what
// the subspace iteration of `modeCount` modes needs besides.
BandMemory AllocateBand(CFrame::StaticSystem* sys, bool eigen, int modeCount);
// The statistics of a system about to be solved: equations, band width, blocks and their rows,
// load columns.
void SetSystemStatistics(int* stats, const CFrame::StaticSystem& sys, int blockCount, int blockSize);
// The run's statistics go to its analysis record, or to the structure without one.
void KeepRunStatistics(CStructure* structure, int analysisNo, const int* stats);
