// The node results of one mode of a dynamic load case (earthquake or wind buffeting): the mode
// shape scaled to peak displacements and accelerations, summed over the modes by SRSS.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/Frame.h"

class CMemResBase;

// The stored mode shapes of one model, read from the store once per mode for a run (one pass over
// the mode's block) instead of once per element end, mode and load case. A node is found by its
// place in the node list: a pass over the elements finds their end nodes' places once per run
// (EndPlaces) and reads each end by index, without a look-up per element, mode and load case.
class ModeShapeCache {
public:
    static constexpr size_t kNoPlace = static_cast<size_t>(-1);
    ModeShapeCache(CMemResBase* store, const CNodeList& nodes, int structureNo, int modelNo);
    // The same over the nodes numbered `nodeNos` alone: a report on one element reads its two ends,
    // not every node of the model.
    ModeShapeCache(CMemResBase* store, const std::vector<int>& nodeNos, int structureNo, int modelNo);
    // The six values of `node` in `mode` into phi; false (and zeros) where the store holds no shape.
    bool Get(int mode, int node, double phi[6]);
    // The same for the node at `place` of the node list (kNoPlace: the store holds no shape).
    bool GetAt(int mode, size_t place, double phi[6]);
    // The place of `node` in the node list, or kNoPlace.
    size_t Place(int node) const;
    // The places of both end nodes of every element of `elements`, in the list's order; made at the
    // first call, the list being the same for a run.
    const std::vector<std::array<size_t, 2>>& EndPlaces(const CElementList& elements);

private:
    struct Mode {
        std::vector<double> values;  // six per node of the list, in its order
        std::vector<char> found;
        bool read = false;
    };
    // The mode's shapes, read at the first call for it; null for a mode number below 1.
    const Mode* Read(int mode);
    bool Fetch(int mode, int node, double phi[6]) const;
    void AddNode(int no);
    CMemResBase* m_Store;
    int m_StructureNo, m_ModelNo;
    std::unordered_map<int, size_t> m_Position;  // node number -> place in the node list
    std::vector<int> m_NodeNos;
    std::vector<Mode> m_Modes;  // by mode number
    std::vector<std::array<size_t, 2>> m_EndPlaces;
    bool m_HaveEndPlaces = false;
};

// The node results of one dynamic load case, summed over its modes in memory and written once:
// what the store holds for the load case (its reset values) joins at a node's first mode.
class ModeNodeResults {
public:
    ModeNodeResults(CMemResBase* store, const CNodeList& nodes, int structureNo, int lcNo);
    // Mode `mode`'s shape times dispScale and accScale at every node that has the shape; with
    // `combine` the modes before join as the root of the sum of squares.
    void Add(ModeShapeCache* shapes, int mode, double dispScale, double accScale, bool combine);
    // Writes the displacements and accelerations of every node a mode reached.
    void Write() const;

private:
    struct Sums {
        double u[6], acc[6];
        bool read = false;  // u and acc hold a value (read from the store or from a mode)
        bool reached = false;
    };
    CMemResBase* m_Store;
    const CNodeList& m_Nodes;
    int m_StructureNo, m_LcNo;
    std::vector<Sums> m_Sums;
};

// The warning of a dynamic load case whose modes the root of the sum of squares combines while
// two of their frequencies (Hz) lie within a tenth of each other, "" when none do: the sum takes
// such modes as independent, and where they share a response (the mirror-image piers of a
// symmetric structure) it may split it between them at random. `analysis` heads the text; `modes`
// holds the modes used, with their frequencies.
std::string CloseModesWarning(const char* analysis, int lcNo, std::vector<std::pair<int, double>> modes);
// The warning of a dynamic load case that uses a mode the eigenvalue analysis did not converge.
std::string NotConvergedModeWarning(const char* analysis, int lcNo, int mode);

// Zero displacements, accelerations and section forces of load case lcNo and delete its mode
// records, so that a new run sums its modes from nothing.
void ResetDynamicLoadcase(CMemResBase* store, const CNodeList& nodes, const CElementList& elements, int structureNo,
                          int modelNo, int lcNo);
