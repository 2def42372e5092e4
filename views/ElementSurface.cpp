// The faces of the shaded frame view: of a beam element, the solid swept between its two end
// sections, outline by outline (area elements, then line elements), with faces closing it; of a
// reference line, the solids between neighbouring key sections.
//
// Each face: corners in view coordinates, depth keys (CalcZ), grey tone from three corners in
// global coordinates under the light (-1, -1, 2), then handed to the frame. A face whose three
// corners give no normal (two of them coincide) cannot be shaded and is left out.
#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/Frame.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Surface.h"

namespace {

constexpr double kLight[3] = {-1.0, -1.0, 2.0};

// Tint of the faces by material type: 1 gives 0, 2 gives 1; others keep the tint they had.
int TintOf(int matType, int current) {
    if (matType == 1) return 0;
    if (matType == 2) return 1;
    return current;
}

struct FaceBuilder {
    CFrame* frame;
    CFrameDrawAtt* att;

    void Corner(CSurface& face, const CSectPoint& p) const {
        double g[3] = {p.GetXg(), p.GetYg(), p.GetZg()}, view[3] = {0.0, 0.0, 0.0};
        CPolyLine::CalcViewCoord(att, g, view);
        face.AddCoord(view);
    }
    static void Global(const CSectPoint& p, double g[3]) {
        g[0] = p.GetXg();
        g[1] = p.GetYg();
        g[2] = p.GetZg();
    }
    // Finishes a face: depth keys, grey tone from the three corners, then to the frame.
    void Add(std::unique_ptr<CSurface> face, const CSectPoint& a, const CSectPoint& b, const CSectPoint& c) const {
        face->CalcZ();
        double ga[3], gb[3], gc[3];
        Global(a, ga);
        Global(b, gb);
        Global(c, gc);
        if (!face->CalcGrayTone(kLight, ga, gb, gc)) return;
        frame->AddSurface(std::move(face));
    }

    // Side faces between two outlines, point pair by point pair; numbered from *no when given.
    // With wrap the last pair joins the first (an outline closed without repeating its start).
    void Sides(const CSectPointList& s1, const CSectPointList& s2, int tint, int* no, bool wrap = false) const {
        const size_t n = std::min(s1.size(), s2.size());
        const size_t faces = wrap && s1.size() == s2.size() ? n : (n > 0 ? n - 1 : 0);
        for (size_t i = 0; i < faces; ++i) {
            const size_t j = (i + 1) % n;
            const CSectPoint &A0 = *s1[i], &A1 = *s1[j], &B0 = *s2[i], &B1 = *s2[j];
            auto face = std::make_unique<CSurface>();
            if (no) face->SetNo(++*no);
            face->SetType(0);
            Corner(*face, A0);
            Corner(*face, B0);
            Corner(*face, B1);
            Corner(*face, A1);
            // Points an arc was replaced by are temporary: no edge is drawn along them.
            face->SetContour(A0.GetTemporaryFlag() == 0 && B0.GetTemporaryFlag() == 0 ? 2 : 0);
            face->SetColor(tint);
            Add(std::move(face), A0, B0, B1);
        }
    }
    // A face over a whole outline: in list order, or reversed so that it looks out of the other end.
    void Cap(const CSectPointList& pts, int type, bool reversed, int tint) const {
        if (pts.size() <= 2) return;
        auto face = std::make_unique<CSurface>();
        face->SetType(type);
        const size_t n = pts.size();
        for (size_t i = 0; i < n; ++i) Corner(*face, *pts[reversed ? n - 1 - i : i]);
        face->SetContour(1);
        face->SetColor(tint);
        if (reversed)
            Add(std::move(face), *pts[n - 1], *pts[n - 2], *pts[n - 3]);
        else
            Add(std::move(face), *pts[0], *pts[1], *pts[2]);
    }
};

bool AllPoints(const CSectPointList& pts) {
    for (const auto& p : pts)
        if (!p) return false;
    return true;
}

}  // namespace

void CElement::CalcSurfaces(CFrame* frame, CFrameDrawAtt* att) {
    if (!frame || !m_SectionMid || !m_SectionEnd1 || !m_SectionEnd2 || !m_Node[0] || !m_Node[1]) return;
    const FaceBuilder build{frame, att ? att : frame->GetFrameDrawAtt()};
    int tint;
    switch (m_SectionMid->GetMatType()) {
    case 1: tint = 0; break;
    case 2: tint = 1; break;
    default: tint = -1; break;
    }

    int no = 0;
    const auto& areas1 = *m_SectionEnd1->GetAreaElemList();
    const auto& areas2 = *m_SectionEnd2->GetAreaElemList();
    for (size_t i = 0; i < areas1.size() && i < areas2.size(); ++i) {
        if (!areas1[i] || !areas2[i]) continue;
        tint = TintOf(areas1[i]->GetMatType(), tint);
        const CSectPointList& p1 = *areas1[i]->GetPolyLine()->GetConvSectPointList();
        const CSectPointList& p2 = *areas2[i]->GetPolyLine()->GetConvSectPointList();
        if (!AllPoints(p1) || !AllPoints(p2)) continue;
        build.Sides(p1, p2, tint, &no);
        build.Cap(p1, 1, false, tint);
        build.Cap(p2, 2, true, tint);
    }

    const auto& lines1 = *m_SectionEnd1->GetLineElemList();
    const auto& lines2 = *m_SectionEnd2->GetLineElemList();
    for (size_t i = 0; i < lines1.size() && i < lines2.size(); ++i) {
        if (!lines1[i] || !lines2[i]) continue;
        tint = TintOf(lines1[i]->GetMatType(), tint);
        const CSectPointList& p1 = *lines1[i]->GetAreaPolyLine()->GetConvSectPointList();
        const CSectPointList& p2 = *lines2[i]->GetAreaPolyLine()->GetConvSectPointList();
        if (!AllPoints(p1) || !AllPoints(p2)) continue;
        build.Sides(p1, p2, tint, nullptr);
        build.Cap(p1, 0, false, tint);
    }
}

void CRefLine::CalcSurfaces(CFrame* frame, CFrameDrawAtt* att) {
    if (!frame || m_no <= 0 || m_keySectionList.size() < 2) return;
    const FaceBuilder build{frame, att ? att : frame->GetFrameDrawAtt()};
    int tint = -1;
    for (size_t k = 0; k + 1 < m_keySectionList.size(); ++k) {
        const CKeySection* a = m_keySectionList[k].get();
        const CKeySection* b = m_keySectionList[k + 1].get();
        if (!a || !b) continue;
        const bool startFace = a->GetTemporaryFlag() == 0;
        const auto& areasA = *a->GetAreaElemList();
        const auto& areasB = *b->GetAreaElemList();
        for (size_t i = 0; i < areasA.size() && i < areasB.size(); ++i) {
            if (!areasA[i] || !areasB[i]) continue;
            tint = TintOf(areasA[i]->GetMatType(), tint);
            const CPolyLine* line = areasA[i]->GetPolyLine();
            const CSectPointList& pa = *line->GetConvSectPointList();
            const CSectPointList& pb = *areasB[i]->GetPolyLine()->GetConvSectPointList();
            if (!AllPoints(pa) || !AllPoints(pb)) continue;
            build.Sides(pa, pb, tint, nullptr, line->GetClosed() != 0);
            if (startFace) build.Cap(pa, 0, false, tint);
        }
        const auto& linesA = *a->GetLineElemList();
        const auto& linesB = *b->GetLineElemList();
        for (size_t i = 0; i < linesA.size() && i < linesB.size(); ++i) {
            if (!linesA[i] || !linesB[i]) continue;
            tint = TintOf(linesA[i]->GetMatType(), tint);
            const CPolyLine* line = linesA[i]->GetAreaPolyLine();
            const CSectPointList& pa = *line->GetConvSectPointList();
            const CSectPointList& pb = *linesB[i]->GetAreaPolyLine()->GetConvSectPointList();
            if (!AllPoints(pa) || !AllPoints(pb)) continue;
            build.Sides(pa, pb, tint, nullptr, line->GetClosed() != 0);
            if (startFace) build.Cap(pa, 0, false, tint);
        }
    }
}
