#pragma once
// PrimitiveDump: the primitives a recording device kept, one line each: the kind, the logical
// points (and the rectangle and DT_ flags of text in a rectangle), the text, the pen, the brush
// and the font's face, height and weight. Glyph placement is left out, so a dump does not depend
// on the fonts a machine renders with: the golden dumps of drawings compare these lines.
#include <string>
#include <vector>

#include "platform/DrawRecordDC.h"
#include "platform/Format.h"

namespace vx::test {

inline const char* PrimitiveKindName(vx::DrawPrimitive::Kind k) {
    static const char* const kNames[] = {"line", "polyline", "polygon",  "rectangle", "ellipse",   "arc",
                                         "text", "textrect", "fillrect", "fillrgn",   "startpage", "endpage"};
    return kNames[static_cast<int>(k)];
}

inline std::string DumpPrimitive(const vx::DrawPrimitive& p) {
    std::string line = PrimitiveKindName(p.kind);
    for (const vx::CPoint& pt : p.points) line += vx::Format(" (%d,%d)", pt.x, pt.y);
    if (p.kind == vx::DrawPrimitive::TextRect)
        line += vx::Format(" [%d,%d,%d,%d] fmt %u", p.rect.left, p.rect.top, p.rect.right, p.rect.bottom, p.format);
    if (p.kind == vx::DrawPrimitive::Text || p.kind == vx::DrawPrimitive::TextRect) {
        std::string text;
        for (char c : p.text)
            text += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        line +=
            " \"" + text + "\"" + vx::Format(" font %s %d %d", p.font.faceName.c_str(), p.font.height, p.font.weight);
    } else {
        line += vx::Format(" pen %d %d %06x brush %d %06x", p.pen.style, p.pen.width,
                           static_cast<unsigned>(p.pen.color), p.brush.style, static_cast<unsigned>(p.brush.color));
    }
    return line;
}

inline std::string DumpPrimitives(const vx::CRecordDC& dc) {
    std::string out;
    for (const vx::DrawPrimitive& p : dc.Primitives()) out += DumpPrimitive(p) + "\n";
    return out;
}

}  // namespace vx::test
