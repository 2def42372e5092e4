// The figures of the reports: a design report plot and a frame report figure drawn into the
// rectangle their block hands over. Each drawing builds what it shows from the project anew and
// deletes it afterwards; neither the plot nor the project changes.
//
// CDesignDocPlot::DrawMe, by type:
//   1. the work section made at the plot's reference line and station, drawn with a copy of the
//      plot's settings;
//   2. a copy of the project's chart of the plot's chart number, as it stands, drawn on a work
//      section made at the chart's reference line and station and updated, without legend and
//      dimension lines; a number with no chart draws nothing;
//   3. the key section at the plot's reference line and station, drawn with a copy of the plot's
//      settings after they computed its result extremes;
//   any other type draws nothing.
// CFrameDocPlot::DrawMe: a figure of the frame view (ordered plot type below 100) is a frame made
// with the figure's settings over its model, or over the whole structure when the number names
// no model, painted as the frame view paints it; a cross-section figure lends its settings to a
// type-3 plot of their reference line and station and takes them back.
#include <memory>

#include "analysis/Frame.h"
#include "design/Chart.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "reports/DesignDoc.h"
#include "reports/FrameDocText.h"
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"

namespace {

// The ordered plot types of frame settings from this one on are no view of the frame.
constexpr int kFirstNonFramePlotType = 100;

// The plot's settings, or a section view's defaults when it has none: a copy, so that drawing
// leaves the plot's own as they were.
CDesignDrawAtt CopyOf(const CDesignDrawAtt* att) { return att ? CDesignDrawAtt(*att) : CDesignDrawAtt(); }

void DrawWorkSection(CStructure& s, const CDesignDocPlot& plot, vx::CDC* dc, vx::CRect* rect) {
    CDesignDrawAtt att = CopyOf(plot.GetDesignDrawAtt());
    // Kind 1: selected by reference line and station. The work section takes its own copy.
    std::unique_ptr<CWorkSection> ws(
        s.CreateWorkSection(1, 1, plot.GetRefLineNo(), plot.GetStationNo(), 0, &att, nullptr, 0));
    if (ws) ws->DrawMe(dc, rect, 0, nullptr);
}

void DrawChart(CStructure& s, const CDesignDocPlot& plot, vx::CDC* dc, vx::CRect* rect) {
    const CChart* own = s.GetChartPtr(plot.GetChartNo());
    if (!own) return;
    CChart chart(*own);
    std::unique_ptr<CWorkSection> ws(
        s.CreateWorkSection(0, 1, chart.GetRefLineNo(), chart.GetStationNo(), 0, nullptr, nullptr, 0));
    if (!ws || !ws->Update(0)) return;
    if (!ws->GetDrawAttPtr()) ws->SetDrawAttPtr(new CDesignDrawAtt());
    ws->GetDrawAttPtr()->SetShowLegend(0);
    ws->GetDrawAttPtr()->SetShowDimLines(0);
    chart.SetWorkSection(ws.get());
    chart.DrawMe(dc, rect);
    chart.SetWorkSection(nullptr);
}

void DrawKeySection(CStructure& s, const CDesignDocPlot& plot, vx::CDC* dc, vx::CRect* rect) {
    CRefLine* line = s.GetRefLinePtr(plot.GetRefLineNo());
    if (!line) return;
    std::unique_ptr<CKeySection> ks = line->CreateKeySection(plot.GetStationNo(), 0);
    if (!ks) return;
    CDesignDrawAtt att = CopyOf(plot.GetDesignDrawAtt());
    att.CalcMaxMinSectionRes(&s, ks.get());
    ks->DrawMe(dc, &att, rect, 0, nullptr);
}

}  // namespace

void CDesignDocPlot::DrawMe(vx::CDC* dc, vx::CRect* rect) {
    if (!m_Structure || !dc || !rect) return;
    switch (m_Type) {
    case 1: DrawWorkSection(*m_Structure, *this, dc, rect); break;
    case 2: DrawChart(*m_Structure, *this, dc, rect); break;
    case 3: DrawKeySection(*m_Structure, *this, dc, rect); break;
    default: break;
    }
}

void CFrameDocPlot::DrawMe(vx::CDC* dc, vx::CRect* rect) {
    if (m_DrawAtt && m_DrawAtt->GetOrderedPlotType() < kFirstNonFramePlotType) {
        if (!m_Structure || !dc || !rect) return;
        CModel* model = m_DrawAtt->GetModelNo() != 0 ? m_Structure->GetModelPtr(m_DrawAtt->GetModelNo()) : nullptr;
        std::unique_ptr<CFrame> frame = model ? std::make_unique<CFrame>(model, nullptr, m_Structure, m_DrawAtt.get())
                                              : std::make_unique<CFrame>(m_Structure, m_DrawAtt.get());
        frame->DrawMe(dc, frame->GetFrameDrawAtt(), rect, 0, nullptr);
        return;
    }
    if (!m_DesignDrawAtt) return;
    CDesignDocPlot section(3);
    section.SetRefLineNo(m_DesignDrawAtt->GetRefLineNo());
    section.SetStationNo(m_DesignDrawAtt->GetStationNo());
    section.SetStructure(m_Structure);
    section.SetText(m_Text);
    std::unique_ptr<CDesignDrawAtt> held = section.SetDesignDrawAtt(std::move(m_DesignDrawAtt));
    section.DrawMe(dc, rect);
    m_DesignDrawAtt = section.SetDesignDrawAtt(std::move(held));
}
