// The result-value and load layers of the frame drawing: labels at the largest displacements and
// at the extreme section forces and utilisation ratios, and the loads of the plotted load cases.
//
// Each layer sizes one font for all its texts, hands every text to the record that knows where it
// stands (CDisplace::DrawMe, CElement::DrawSecForValue, CElement::DrawDesResValue,
// CLoadcase::DrawMe) and puts back what it changed in the device. The extreme lists are the
// frame's own; the selections are the attributes' in use (null: the frame's own), which are
// passed on as received.
#include <memory>

#include "analysis/Frame.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

// Selects the label font, a transparent background and the alignment; puts them back on leaving.
class LabelFontScope {
public:
    LabelFontScope(CDC* dc, double height, unsigned align)
        : m_dc(dc), m_font(FrameLabelFont(height)), m_oldFont(dc->SelectObject(m_font)),
          m_oldBk(dc->SetBkMode(TRANSPARENT)), m_oldAlign(dc->SetTextAlign(align)) {}
    ~LabelFontScope() {
        m_dc->SetTextAlign(m_oldAlign);
        m_dc->SetBkMode(m_oldBk);
        m_dc->SelectObject(m_oldFont);
    }

private:
    CDC* m_dc;
    CFont m_font;
    CFont m_oldFont;
    int m_oldBk;
    unsigned m_oldAlign;
};

// Which records of an extreme list are labelled: value setting 1 the summary (the tail) with the
// running number 0; value setting 2 of individual curves (curve setting 0) every record before
// the summary, numbered from 1; nothing otherwise.
struct LabelledRecords {
    size_t first = 0, end = 0;
    bool numbered = false;
};
LabelledRecords RecordsToLabel(size_t count, int spec, int valueSpec) {
    LabelledRecords r;
    if (count == 0) return r;
    if (valueSpec == 1) {
        r.first = count - 1;
        r.end = count;
    } else if (valueSpec == 2 && spec == 0) {
        r.end = count - 1;
        r.numbered = true;
    }
    return r;
}

// Labels the maximum and minimum locations of every flagged component (0..5) of the records the
// settings choose, on the visible elements they lie on, in the label font: label(element,
// location (element, design-section index, number), component, minimum flag, running number).
template <class Label>
void LabelExtremesOf(const CFrame& frame, CDC* dc, const CFrameDrawAtt::SecForInfoList& infos, int spec, int valueSpec,
                     const int* flags, double h, Label label) {
    if (valueSpec < 1 || infos.empty() || (spec == 1 && valueSpec == 2)) return;
    LabelFontScope font(dc, h, TA_LEFT | TA_BOTTOM);
    const LabelledRecords r = RecordsToLabel(infos.size(), spec, valueSpec);
    for (size_t i = r.first; i < r.end; ++i) {
        if (!infos[i]) continue;
        int maxPos[6][3], minPos[6][3];
        infos[i]->GetMax(maxPos);
        infos[i]->GetMin(minPos);
        const int index = r.numbered ? static_cast<int>(i) + 1 : 0;
        for (int j = 0; j < 6; ++j) {
            if (!flags[j]) continue;
            for (int minimum = 0; minimum <= 1; ++minimum) {
                const int* at = minimum ? minPos[j] : maxPos[j];
                CElement* e = frame.GetElementPtr(at[0]);
                if (e && e->GetVisible()) label(e, at, j, minimum, index);
            }
        }
    }
}

}  // namespace

void CFrame::DrawDisplValues(CDC* dc, CFrameDrawAtt* att) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !a) return;
    const int spec = a->GetDisplSpec();
    if (spec < 1 || !a->GetShowDispl()) return;
    const double h = ResultLabelHeight(dc, *a, GetDrawExt(), a->GetZoomDispl() != 0, a->GetDisplFac());
    LabelFontScope font(dc, h, TA_CENTER | TA_BOTTOM);
    const auto& infos = *m_Att->GetDisplInfoList();

    // The displacement of the record's load combination at its node, when the node is visible.
    auto label = [&](const CDisplaceInfo& info, int number) {
        CNode* node = GetNodePtr(info.GetNodeNo());
        if (!node || !node->GetVisible()) return false;
        if (const CDisplace* d = node->GetDisplacePtr(info.GetLoadComb())) d->DrawMe(dc, att, this, 1, number);
        return true;
    };
    if (spec == 1) {
        if (!infos.empty() && infos.back()) label(*infos.back(), 0);
    } else if (spec == 2) {
        // Hidden nodes do not advance the numbers; a visible node without that displacement does.
        int k = 1;
        for (size_t i = 0; i + 1 < infos.size(); ++i)
            if (infos[i] && label(*infos[i], k)) ++k;
    } else if (spec == 3) {
        for (const auto& node : m_Nodes) {
            if (!node || !node->GetVisible()) continue;
            int row = 1;
            for (const auto& d : *node->GetDisplaceList())
                if (d) d->DrawMe(dc, att, this, row++, -1);
        }
    }
}

void CFrame::DrawSectionForces(CDC* dc, CFrameDrawAtt* att) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !a || !a->GetShowSecFor() || a->GetLCombResToPlotList()->empty()) return;
    int flags[12];
    a->GetSecForType(flags);
    const double h = ResultLabelHeight(dc, *a, GetDrawExt(), a->GetZoomSecFor() != 0, a->GetSecForValFac());
    LabelExtremesOf(*this, dc, *m_Att->GetSecForInfoList(), a->GetSecForSpec(), a->GetSecForValSpec(), flags, h,
                    [&](CElement* e, const int* at, int j, int minimum, int index) {
                        e->DrawSecForValue(dc, att, this, at[2], at[1], j, minimum, index, h);
                    });
}

void CFrame::DrawDesResValue(CDC* dc, CFrameDrawAtt* att) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !a || !a->GetShowDesRes() || a->GetLCDesResToPlotList()->empty()) return;
    int flags[24];
    a->GetDesResType(flags);
    const double h = ResultLabelHeight(dc, *a, GetDrawExt(), a->GetZoomDesRes() != 0, a->GetDesResValFac());
    LabelExtremesOf(*this, dc, *m_Att->GetDesResInfoList(), a->GetDesResSpec(), a->GetDesResValSpec(), flags, h,
                    [&](CElement* e, const int* at, int j, int minimum, int index) {
                        e->DrawDesResValue(dc, att, this, at[2], at[1], j, minimum, index, h);
                    });
}

void CFrame::DrawLoads(CDC* dc, CFrameDrawAtt* att) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !a || !a->GetShowLoad() || a->GetLoadsToPlotList()->empty() || m_Loadcases.empty()) return;
    const double h = LoadTextHeight(dc, *a, GetDrawExt());
    const CFont font = FrameLabelFont(h);
    const CFont oldFont = dc->SelectObject(font);
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    // Arrow heads are outlines.
    const CBrush oldBrush = dc->SelectStockBrush(HOLLOW_BRUSH);
    for (const auto& entry : *a->GetLoadsToPlotList()) {
        if (!entry) continue;
        if (CLoadcase* lc = GetLoadcasePtr(entry->GetLoadcaseNo())) lc->DrawMe(dc, att, this, h);
    }
    dc->SelectObject(oldBrush);
    dc->SetBkMode(oldBk);
    dc->SelectObject(oldFont);
}
