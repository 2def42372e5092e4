#pragma once
// A device context that renders nothing and keeps every primitive with the pen, brush, font and
// text settings it was drawn with, in drawing order. Tests draw into it and check the primitives.
// Its device kind and resolution are chosen at construction, so screen and printer drawings can
// both be recorded.
#include <vector>

#include "platform/DrawDC.h"

namespace vx {

class CRecordDC : public CDC {
public:
    explicit CRecordDC(DeviceKind kind = DeviceKind::Screen, double dpi = 96.0, int widthPx = 1000,
                       int heightPx = 800)
        : CDC(kind, dpi, dpi, widthPx, heightPx) {}

    const std::vector<DrawPrimitive>& Primitives() const { return m_prims; }
    // The primitives of one kind, in drawing order.
    std::vector<const DrawPrimitive*> OfKind(DrawPrimitive::Kind kind) const;
    void Clear() { m_prims.clear(); }

protected:
    void Emit(const DrawPrimitive& prim) override { m_prims.push_back(prim); }

private:
    std::vector<DrawPrimitive> m_prims;
};

}  // namespace vx
