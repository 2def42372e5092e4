/*
 * Filters the recorded primitives by kind; the pointers returned may dangle after another Emit or
 * Clear.
 */
#include "platform/DrawRecordDC.h"

namespace vx {

std::vector<const DrawPrimitive*> CRecordDC::OfKind(DrawPrimitive::Kind kind) const
{
    std::vector<const DrawPrimitive*> out;
    for (const DrawPrimitive& p : m_prims)
        if (p.kind == kind) out.push_back(&p);
    return out;
}

}  // namespace vx
