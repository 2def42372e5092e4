// The support reactions of traffic loads (item 2, load code 2): the twelve envelopes of every
// support node, one row each, the largest and the smallest support force of each of the six
// components with the five others of the same arrangement of the traffic. The rows are those of
// the reaction table (the support's forces, the stored reactions with their sign reversed), with
// the envelope named at the end of the row. A traffic load without stored reactions says so.
#include <algorithm>
#include <string>
#include <vector>

#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/FrameResListing.h"
#include "reports/FrameResOrder.h"

using vx::Format;

namespace vx::resorder {

namespace {

// Result T + k of a traffic load: the largest (k < 6) or smallest support force of component k % 6.
const char* const kEnvelope[kComponents] = {"Max-PX", "Max-PY", "Max-PZ", "Max-MX", "Max-MY", "Max-MZ",
                                            "Min-PX", "Min-PY", "Min-PZ", "Min-MX", "Min-MY", "Min-MZ"};

struct TrafficRecords {
    int load = 0;
    std::vector<CaseRecords> envelopes;  // T .. T + 11
};

}  // namespace

void WriteTrafficReactions(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int leading = order.GetLeading();
    CMemResBase* store = s.GetMemResBasePtr();
    std::vector<TrafficRecords> loads;
    for (const auto& li : *order.GetLoadIntervalList()) {
        if (!li) continue;
        for (int t : TrafLoadNumbers(s, *li)) {
            TrafficRecords r;
            r.load = t;
            for (int k = 0; k < kComponents; ++k) r.envelopes.emplace_back(store, RES_ITEM_SUPPORT_REACT, 1, t + k);
            loads.push_back(std::move(r));
        }
    }
    std::vector<int> listed;
    // The twelve rows of one node and traffic load, each that is stored: the node and the result
    // case (T + k), in the order the leading switch says.
    const auto rows = [&](TrafficRecords& r, int node, bool nodeFirst) {
        bool any = false;
        for (int k = 0; k < kComponents; ++k) {
            double v[6] = {};
            if (!r.envelopes[static_cast<size_t>(k)].Reaction(node, v)) continue;
            vx::CFieldLine& row = out.Line();
            row.Int(nodeFirst ? node : r.load + k, 5);
            row.Int(nodeFirst ? r.load + k : node, 5);
            for (double x : v) row.Fixed(-x, 12, 2);
            row.Text("  ");
            row.Text(kEnvelope[k]);
            row.Text(kCrLf);
            out.Check();
            any = true;
        }
        if (any && std::find(listed.begin(), listed.end(), r.load) == listed.end()) listed.push_back(r.load);
        return any;
    };
    if (leading == 0) {
        for (const auto& ni : *order.GetItemIntervalList()) {
            if (!ni) continue;
            for (const int n : NodesWithRecords(s, *ni, RES_ITEM_SUPPORT_REACT)) {
                bool any = false;
                for (TrafficRecords& r : loads) any = rows(r, n, true) || any;
                if (any) out.Add(kCrLf);
            }
        }
    } else {
        for (TrafficRecords& r : loads) {
            for (const auto& ni : *order.GetItemIntervalList()) {
                if (!ni) continue;
                for (const int n : NodesWithRecords(s, *ni, RES_ITEM_SUPPORT_REACT)) rows(r, n, false);
            }
            out.Add(kCrLf);
        }
    }
    // A traffic load none of whose support envelopes is stored (its analysis has not run, or the
    // results were read from a document that holds none): the table says why it has no rows.
    for (const TrafficRecords& r : loads) {
        if (std::find(listed.begin(), listed.end(), r.load) != listed.end()) continue;
        out.Add(Format("Traffic load %d: no support reactions are stored for these nodes: they are computed by SOLVE, "
                       "TRAFFIC (results read from a document saved without them hold none).\r\n",
                       r.load));
        out.Check();
    }
}

}  // namespace vx::resorder
