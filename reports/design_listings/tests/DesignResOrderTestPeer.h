#pragma once
// The tests' view of a design result order's private parts: its sort codes and the frame writers,
// called directly with a chunk limit of the test's choosing.
#include <array>

#include "reports/design_listings/DesignResOrder.h"

class CDesignResOrderTestPeer {
public:
    static std::array<int, CDesignResOrder::kSortCodeCount> SortCodes(const CDesignResOrder& o) {
        return o.m_SortCodes;
    }
    static void SetChunkLimit(CDesignResOrder& o, int limit) { o.m_ChunkLimit = limit; }
    static void MakeDescription(CDesignResOrder& o, CStructure* s, CDesignResOrder::Chunks* lines) {
        o.MakeDescription(s, lines);
    }
    static void MakeLegend(CDesignResOrder& o, CStructure* s, CDesignResOrder::Chunks* lines) {
        o.MakeLegend(s, lines);
    }
    static void MakeHeader(CDesignResOrder& o, CStructure* s, CDesignResOrder::Chunks* lines) {
        o.MakeHeader(s, lines);
    }
};
