// The annotations of a work-section drawing: dimension lines of the overall width and height in
// millimetres (with the walls and the opening of a box or a ring as a second chain), the mark at
// the centre of gravity and the mark where the reference line passes. The marks keep their size
// in drawing units whatever the zoom.
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

enum SectionType { kRectangle = 11, kCircular = 12 };

// The standard box outline has 19 points; its 14th is the lower left, its 15th the upper left
// and its 17th the lower right corner of the opening (counted from 1). A rectangle of another
// count has no opening to dimension.
constexpr size_t kBoxPoints = 19;
constexpr size_t kBoxInnerLowerLeft = 14, kBoxInnerUpperLeft = 15, kBoxInnerLowerRight = 17;

// Marks: half-size and cross arm (drawing units) and colours.
constexpr int kMarkHalf = 12;
constexpr int kMarkArm = 18;
const vx::COLORREF kCogColor = vx::RGB(0, 80, 0);
const vx::COLORREF kConnectColor = vx::RGB(0, 0, 80);

}  // namespace

void CWorkSection::DrawDimensionLines(vx::CDC* dc, vx::CRect* /*rect*/) {
    if (!dc || !m_DrawAtt) return;
    const CDesignDrawAtt& att = *m_DrawAtt;
    DimensionLineSet s;
    CalcDimensions(&s.centreX, &s.centreY, &s.minX, &s.maxX, &s.minY, &s.maxY);
    s.scaling = att.GetScaling();
    s.toLogical = m_Ratio * s.scaling;
    s.extent = att.GetDrawExt();
    s.factor = att.GetDimLinesFac();
    s.zoomSizes = att.GetZoomDimLines() != 0;
    int showX = 0, showY = 0;
    CheckDimLines(&showX, &showY);
    s.horizontal = showX != 0;
    s.vertical = showY != 0;
    if (m_Type == kRectangle && m_SectPointList.size() == kBoxPoints) {
        auto view = [&](size_t n, bool x) {
            const CSectPoint* p = m_SectPointList[n - 1].get();
            return p ? (x ? p->GetViewX() : p->GetViewY()) : 0.0;
        };
        s.boxX = s.boxY = true;
        s.boxX1 = view(kBoxInnerLowerLeft, true);
        s.boxX2 = view(kBoxInnerLowerRight, true);
        s.boxY1 = view(kBoxInnerLowerLeft, false);
        s.boxY2 = view(kBoxInnerUpperLeft, false);
    }
    s.ring = m_Type == kCircular && GetWallThick() > 0.0;
    s.ringOuter = 10.0 * GetRadius();
    s.ringInner = 10.0 * GetRadius() - 10.0 * GetWallThick();
    DrawDimensionLineSet(dc, s);
}

void CWorkSection::DrawCog(vx::CDC* dc) {
    if (!dc || !m_DrawAtt || !m_DrawAtt->GetShowCog() || m_ConvSectPointList.empty()) return;
    const double f = m_DrawAtt->GetRatio() * m_DrawAtt->GetScaling();
    DrawSquareMark(dc, vx::TruncToInt(m_CoG[0] * 10000.0 * f), vx::TruncToInt(m_CoG[1] * 10000.0 * f), kMarkHalf,
                   kMarkArm, kCogColor);
}

void CWorkSection::DrawIntersectPoint(vx::CDC* dc) {
    if (!dc || !m_DrawAtt || !m_DrawAtt->GetShowConnect() || m_RefLineNo == 0 || m_ConvSectPointList.empty()) return;
    double d[2] = {0.0, 0.0};
    if (!CalcDistRefLineToCoG(d)) return;
    const double f = m_DrawAtt->GetRatio() * m_DrawAtt->GetScaling();
    DrawDiamondMark(dc, vx::TruncToInt((m_CoG[0] - d[0]) * 10000.0 * f),
                    vx::TruncToInt((m_CoG[1] - d[1]) * 10000.0 * f), kMarkHalf, kMarkArm, kConnectColor);
}
