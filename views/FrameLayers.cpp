// What the frame view shows and the layers that draw it: visibility of nodes and elements, set by
// a dragged rectangle or made to agree after a typed selection, on the frame's copies and on the
// structure's own objects alike (so that a selection outlives the frame that made it); and the
// layers of nodes, tendons, shaded faces, reference lines, road profiles and key sections.
#include <cmath>
#include <vector>

#include "analysis/Frame.h"
#include "design/Tendon.h"
#include "geometry/RefLine.h"
#include "model/Displace.h"
#include "model/FrameDrawAtt.h"
#include "model/PlotInfo.h"
#include "model/Structure.h"

namespace {

bool IsMixedStyle(int style) { return style == 20 || style == 21; }

// Modes 1 and 3 show a hidden element whose end nodes both show; modes 2 and 3 show the nodes of
// a visible element.
template <class Elements> void AgreeVisibility(Elements& elements, int mode) {
    // Elements are settled before nodes. In mode 3 an element shown here then brings out its third
    // node below; the other way round, nodes shown for one element could reveal its neighbours
    // too.
    if (mode == 1 || mode == 3) {
        for (CElement* e : elements) {
            // Visible elements are skipped, so this pass can show an element but never hides one.
            if (!e || e->GetVisible()) continue;
            const CNode* n1 = e->GetNodeNo1Ptr();
            const CNode* n2 = e->GetNodeNo2Ptr();
            e->SetVisible(n1 && n2 && n1->GetVisible() && n2->GetVisible() ? 1 : 0);
        }
    }
    if (mode == 2 || mode == 3) {
        for (CElement* e : elements) {
            if (!e || !e->GetVisible()) continue;
            for (CNode* n : {e->GetNodeNo1Ptr(), e->GetNodeNo2Ptr(), e->GetNodeNo3Ptr()})
                if (n) n->SetVisible(1);
        }
    }
}

}  // namespace

void CFrame::MakeAllVisible(int flag) {
    for (const auto& n : m_Nodes)
        if (n) n->SetVisible(flag);
    for (const auto& e : m_Elements)
        if (e) e->SetVisible(flag);
    // Without a structure only the frame's own copies change.
    if (!m_Structure) return;
    if (auto* nodes = m_Structure->GetNodeList())
        for (CNode* n : *nodes)
            if (n) n->SetVisible(flag);
    if (auto* elements = m_Structure->GetElementList())
        for (CElement* e : *elements)
            if (e) e->SetVisible(flag);
}

// Takes rect in device units and overwrites it with the same rectangle in the nodes' view
// coordinates, before ratio and scaling. Mode 1 picks nodes and mode 2 picks elements; add = 0
// starts from nothing visible, other values extend the present selection. Ratio and scaling must
// be nonzero, so the frame has to be fitted first.
void CFrame::FindVisibleElements(vx::CDC* dc, int add, int mode, vx::CRect* rect) {
    if (!dc || !rect) return;
    if (add == 0) MakeAllVisible(0);
    const vx::CPoint origin = dc->GetWindowOrg();
    vx::CPoint corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    dc->DPtoLP(corners, 2);
    // Undoes the drawing offset and the scale. With adjustment 120.7, window origin -30, scaling 2
    // and ratio 4, offX is 120 + 30 = 150 and f is 0.125, so a corner at logical x = 250 becomes
    // (250 + 150) * 0.125 = 50.
    const double offX = std::trunc(m_Att->GetAdjustOrX()) - origin.x;
    const double offY = std::trunc(m_Att->GetAdjustOrY()) - origin.y;
    const double f = 1.0 / (m_Att->GetScaling() * m_Att->GetRatio());
    rect->left = vx::TruncToInt((corners[0].x + offX) * f);
    rect->right = vx::TruncToInt((corners[1].x + offX) * f);
    rect->top = vx::TruncToInt((corners[0].y + offY) * f);
    rect->bottom = vx::TruncToInt((corners[1].y + offY) * f);
    // y grows upward: a point is inside between bottom and top.
    auto inside = [rect](double vx, double vy) {
        // The parameter vx does not hide the namespace, because a name before :: is looked up only
        // among namespaces and types. Points are cut to whole units like the rectangle, and its
        // edges count as inside.
        const int x = vx::TruncToInt(vx), y = vx::TruncToInt(vy);
        return rect->left <= x && x <= rect->right && rect->bottom <= y && y <= rect->top;
    };
    if (mode == 1) {
        for (const auto& n : m_Nodes) {
            if (!n || !inside(n->GetViewX(), n->GetViewY())) continue;
            n->SetVisible(1);
            // The structure's object is found by number, as the frame holds separate copies; a
            // number it lacks is passed over.
            if (CNode* own = m_Structure ? m_Structure->GetNodePtr(n->GetNo()) : nullptr) own->SetVisible(1);
        }
    } else if (mode == 2) {
        for (const auto& e : m_Elements) {
            const CNode* n1 = e ? e->GetNodeNo1Ptr() : nullptr;
            const CNode* n2 = e ? e->GetNodeNo2Ptr() : nullptr;
            if (!n1 || !n2) continue;
            // An element is picked by the middle between its two end nodes, so one that merely
            // crosses the rectangle stays out. The third node plays no part.
            const double xm = std::trunc((n1->GetViewX() + n2->GetViewX()) / 2.0);
            const double ym = std::trunc((n1->GetViewY() + n2->GetViewY()) / 2.0);
            if (!inside(xm, ym)) continue;
            e->SetVisible(1);
            if (CElement* own = m_Structure ? m_Structure->GetElementPtr(e->GetNo()) : nullptr) own->SetVisible(1);
        }
    }
    // Carries the pick over to the other kind: after mode 1, elements with both end nodes visible
    // appear; after mode 2, the nodes of the visible elements do.
    MakeConsistentVisibility(mode);
}

void CFrame::MakeConsistentVisibility(int mode) {
    std::vector<CElement*> frameElements;
    frameElements.reserve(m_Elements.size());
    // Plain pointers let both lists go through the same template; the frame keeps ownership, and
    // null entries are skipped there.
    for (const auto& e : m_Elements) frameElements.push_back(e.get());
    AgreeVisibility(frameElements, mode);
    // The structure's elements are settled from their own nodes' flags, not from the result for
    // the frame.
    if (m_Structure && m_Structure->GetElementList()) AgreeVisibility(*m_Structure->GetElementList(), mode);
}

void CFrame::DrawNodes(vx::CDC* dc, CFrameDrawAtt* att) {
    for (const auto& n : m_Nodes)
        if (n && n->GetVisible()) n->DrawMe(dc, att, this);
}

void CFrame::DrawTendons(vx::CDC* dc, CFrameDrawAtt* att) {
    // Null settings fall back to the frame's own here, whereas the layers below draw nothing
    // without settings.
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!m_Structure || !a->GetShowTendon()) return;
    for (const auto& info : *a->GetTendonsToPlotList()) {
        CTendon* tendon = info ? m_Structure->GetTendonPtr(info->GetItemNo()) : nullptr;
        if (tendon) tendon->DrawMe(dc, a, this, m_Structure);
    }
}

void CFrame::DrawSurfaces(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!att || !att->GetShowGeomSect() || !att->GetShowSurfaces()) return;
    const int style = att->GetStyle();
    // The same styles for which CalcSurfaces leaves the list empty; the two tests must stay alike.
    if (style == 1 || style == 10 || style == 21) return;
    // The list is ordered by depth, far to near, so this order alone makes nearer faces cover
    // farther ones.
    for (const auto& [depth, surface] : m_Surfaces)
        if (surface) surface->DrawMe(dc, att);
}

void CFrame::DrawRefLines(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!att || !att->GetShowRefLines() || !m_Structure) return;
    const int style = att->GetStyle();
    // Styles 0 and 10 draw just the lines listed in the settings, styles 20 and 21 every line of
    // the structure, and other styles none.
    if (style == 0 || style == 10) {
        for (const auto& info : *att->GetRefLinesToPlotList()) {
            int no = 0;
            double from = 0.0, to = 0.0;
            if (!info) continue;
            // Only the number is used; the range does not limit what is drawn here.
            info->GetRefLineInfo(&no, &from, &to);
            if (CRefLine* line = m_Structure->GetRefLinePtr(no)) line->DrawMe(dc, att, this);
        }
    } else if (IsMixedStyle(style) && m_Structure->GetRefLineList()) {
        for (CRefLine* line : *m_Structure->GetRefLineList())
            if (line) line->DrawMe(dc, att, this);
    }
}

void CFrame::DrawRoadProfiles(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!att || !att->GetShowRoadProf() || !IsMixedStyle(att->GetStyle())) return;
    if (!m_Structure || !m_Structure->GetRefLineList()) return;
    for (CRefLine* line : *m_Structure->GetRefLineList())
        if (line) line->DrawRoadProfiles(dc, att);
}

void CFrame::DrawKeySections(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!att || !att->GetShowSectPoly() || !IsMixedStyle(att->GetStyle())) return;
    if (!m_Structure || !m_Structure->GetRefLineList()) return;
    for (CRefLine* line : *m_Structure->GetRefLineList())
        if (line) line->DrawKeySections(dc, att);
}
