// OUTPUT, CONRES: a temporary design result order made from the values of an OUTPUT line, listed
// whole into the caller's text and deleted. An order whose body is not available yet is refused,
// never written as a frame without rows.
#include <string>
#include <vector>

#include "command/OutputConres.h"

#include "platform/NumberRange.h"
#include "reports/design_listings/DesignResOrder.h"

using vx::num::WholeOrMin;

namespace {

// The arguments OUTPUT hands the listing: the chunk limit and the two values no listing reads.
constexpr int kChunkLimit = 64000;
constexpr int kUnusedFirst = 1;
constexpr int kUnusedFourth = 42;

// Position 5: which extremes replace the detailed rows. 3 asks for both at once, so that the
// overall summaries can be listed from a command line too.
struct ExtremeRow {
    int value;
    int maxAllSect;
    int maxAllComb;
};
const ExtremeRow kExtremes[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}};

// Position 6: this reference line number selects by element.
constexpr int kByElementLine = -1;

}  // namespace

void ConresOrderFromValues(const double* v, CDesignResOrder& order) {
    order.SetItemCode(WholeOrMin(v[1]));
    order.SetCombCode(WholeOrMin(v[2]));
    order.SetPresCode(WholeOrMin(v[3]));
    // Any other value sets neither extreme.
    for (const ExtremeRow& row : kExtremes) {
        if (row.value != WholeOrMin(v[4])) continue;
        order.SetMaxAllSect(row.maxAllSect);
        order.SetMaxAllComb(row.maxAllComb);
    }
    const int refLine = WholeOrMin(v[5]);
    order.SetRefLineNo(refLine);
    order.SetSelectBy(refLine == kByElementLine ? CDesignResOrder::SELECT_BY_ELEMENT
                                                : CDesignResOrder::SELECT_BY_REFLINE);
    order.GetSectArrayPtr()->push_back({v[6], v[7], 0.0, 0.0});
    order.GetCombArrayPtr()->push_back({WholeOrMin(v[8]), WholeOrMin(v[9])});
}

bool ConresListing(const double* values, CStructure* structure, std::string& text) {
    CDesignResOrder order;
    ConresOrderFromValues(values, order);
    if (order.ListingState() < 0) return false;
    std::vector<std::string> chunks;
    order.MakeListing(kUnusedFirst, structure, &chunks, kUnusedFourth, kChunkLimit);
    for (const std::string& chunk : chunks) text += chunk;
    return true;
}
