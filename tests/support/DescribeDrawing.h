#pragma once
// DescribeDrawing: the primitives a recording device kept, one text line each, in drawing order:
// the kind, its points (a text's reference point, a region's box), the pen, the brush, and for a
// text its string, colour and alignment. Fonts and the text runs measured from them are left out,
// so that a golden dump does not change with the font files of the machine.
#include <string>

#include "platform/DrawRecordDC.h"
#include "platform/Format.h"

namespace vx::test {

inline std::string DescribeDrawing(const CRecordDC& dc) {
    static const char* const kKinds[] = {"line", "polyline", "polygon",  "rectangle", "ellipse",   "arc",
                                         "text", "textrect", "fillrect", "fillrgn",   "startpage", "endpage"};
    std::string out;
    for (const DrawPrimitive& p : dc.Primitives()) {
        out += kKinds[p.kind];
        for (const CPoint& pt : p.points) AppendFormat(out, " %d,%d", pt.x, pt.y);
        if (p.kind == DrawPrimitive::TextRect)
            AppendFormat(out, " rect %d,%d,%d,%d fmt %u", p.rect.left, p.rect.top, p.rect.right, p.rect.bottom,
                         p.format);
        if (p.kind == DrawPrimitive::FillRgn) {
            const CRect box = p.region.GetRgnBox();
            AppendFormat(out, " box %d,%d,%d,%d", box.left, box.top, box.right, box.bottom);
        }
        AppendFormat(out, " pen %d/%d/%06x brush %d/%06x", p.pen.style, p.pen.width, static_cast<unsigned>(p.pen.color),
                     p.brush.style, static_cast<unsigned>(p.brush.color));
        if (p.kind == DrawPrimitive::Text || p.kind == DrawPrimitive::TextRect)
            AppendFormat(out, " text \"%s\" color %06x align %u", p.text.c_str(), static_cast<unsigned>(p.textColor),
                         p.textAlign);
        out += '\n';
    }
    return out;
}

}  // namespace vx::test
