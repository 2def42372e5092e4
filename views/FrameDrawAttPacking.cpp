// Cross-section settings carried in a frame record. A report plot of a cross-section is stored in
// the model base with a frame record; the section view's settings then travel in attributes of
// that record, as the pairing table below says. Attributes the table does not name keep their
// defaults in a packed record and are not read when unpacking.
#include <memory>
#include <type_traits>
#include <utility>

#include "model/FrameDrawAtt.h"
#include "platform/NumberRange.h"
#include "views/DesignDrawAtt.h"

namespace {

// A packed record is told from a frame plot by this ordered plot type.
constexpr int kPackedSection = 100;

}  // namespace

struct CFrameDrawAtt::SectionPairing {
    void (*pack)(const CDesignDrawAtt& from, CFrameDrawAtt& to);
    void (*unpack)(const CFrameDrawAtt& from, CDesignDrawAtt& to);
};

// A section attribute and the frame attribute that carries it, of the same type.
#define VX_PAIR(section, frame)                                                                                        \
    SectionPairing {                                                                                                   \
        [](const CDesignDrawAtt& s, CFrameDrawAtt& f) {                                                                \
            static_assert(std::is_same_v<decltype(s.Get##section()), decltype(f.Get##frame())>);                       \
            f.Set##frame(s.Get##section());                                                                            \
        },                                                                                                             \
            [](const CFrameDrawAtt& f, CDesignDrawAtt& s) { s.Set##section(f.Get##frame()); }                          \
    }

// A member function, so that the scrolls can be copied as values, not moved by the frame's scroll
// operations (mode -1 of the section's scroll setter stores the amount).
const CFrameDrawAtt::SectionPairing* CFrameDrawAtt::SectionPairings(int& count) {
    // Keep this order: it is the pairing of the stored report plots.
    static const SectionPairing pairings[] = {
        VX_PAIR(RefLineNo, ModelNo),
        // Packed into two attributes, unpacked from the second.
        {[](const CDesignDrawAtt& s, CFrameDrawAtt& f) {
             f.SetShowLegend(s.GetShowLegend());
             f.SetShowRefLines(s.GetShowLegend());
         },
         [](const CFrameDrawAtt& f, CDesignDrawAtt& s) { s.SetShowLegend(f.GetShowRefLines()); }},
        VX_PAIR(MapMode, MapMode),
        VX_PAIR(Style, Style),
        VX_PAIR(Scaling, Scaling),
        VX_PAIR(ZoomOrgX, ZoomOrgX),
        VX_PAIR(ZoomOrgY, ZoomOrgY),
        {[](const CDesignDrawAtt& s, CFrameDrawAtt& f) {
             f.m_HorScroll = s.GetHorScroll();
             f.m_VertScroll = s.GetVertScroll();
         },
         [](const CFrameDrawAtt& f, CDesignDrawAtt& s) {
             s.SetHorScroll(f.m_HorScroll, -1);
             s.SetVertScroll(f.m_VertScroll, -1);
         }},
        VX_PAIR(HorSizeFac, HorSizeFac),
        VX_PAIR(VertSizeFac, VertSizeFac),
        VX_PAIR(ZoomSizeFac, ZoomSizeFac),
        VX_PAIR(Ratio, Ratio),
        VX_PAIR(DrawExt, DrawExt),
        VX_PAIR(StationNo, NodeNoFac),
        VX_PAIR(Name, ShowRefLineNo),
        VX_PAIR(ConQual, ZoomRefLineNo),
        VX_PAIR(ShowPointNo, ShowRefLineAxis),
        VX_PAIR(ZoomPointNo, ShowRefLineAxisNo),
        VX_PAIR(PointNoFac, RefLineNoFac),
        VX_PAIR(ShowDimLines, ShowBoundCond),
        VX_PAIR(ZoomDimLines, ZoomBoundCond),
        VX_PAIR(DimLinesFac, BoundCondFac),
        VX_PAIR(ShowPanelNo, ShowJoints),
        VX_PAIR(ZoomPanelNo, ZoomJoints),
        VX_PAIR(PanelNoFac, JointsFac),
        VX_PAIR(ShowCoord, ShowLocalAxis),
        VX_PAIR(ZoomCoord, ZoomLocalAxis),
        VX_PAIR(CoordFac, LocalAxisFac),
        VX_PAIR(ShowSubArea, ShowDesSect),
        VX_PAIR(ZoomSubArea, ZoomDesSect),
        VX_PAIR(SubAreaFac, DesSectFac),
        VX_PAIR(ShowShearArea, ShowGeomSect),
        VX_PAIR(ZoomShearArea, ZoomGeomSectNum),
        VX_PAIR(ShearAreaFac, GeomSectFac),
        VX_PAIR(ShowTorsionArea, GeomSectNum),
        VX_PAIR(ZoomTorsionArea, GeomSectColor),
        VX_PAIR(TorsionAreaFac, DisplFac),
        VX_PAIR(ShowReinf, ShowDispl),
        VX_PAIR(ShowReinfNo, DisplSpec),
        VX_PAIR(ZoomReinfNo, ZoomDispl),
        VX_PAIR(ReinfNoFac, DisplPlotFac),
        VX_PAIR(ShowReinfDiam, ShowLoad),
        VX_PAIR(ZoomReinfDiam, ZoomLoad),
        VX_PAIR(ReinfDiamFac, LoadTextFac),
        VX_PAIR(ShowPrest, LoadNumber),
        VX_PAIR(ShowPrestNo, LoadValue),
        VX_PAIR(ZoomPrestNo, LoadScale),
        VX_PAIR(PrestNoFac, LoadValueFac),
        VX_PAIR(ShowPrestArea, ShowMass),
        VX_PAIR(ZoomPrestArea, ZoomMass),
        VX_PAIR(PrestAreaFac, MassTextFac),
        VX_PAIR(ShowCog, MassValue),
        VX_PAIR(ZoomCog, MassScale),
        VX_PAIR(CogFac, MassValueFac),
        VX_PAIR(ShowConnect, ShowWindFact),
        VX_PAIR(ZoomConnect, ZoomWindFact),
        VX_PAIR(ConnectFac, WindFactTextFac),
        VX_PAIR(ShowCenterLine, WindFactType),
        VX_PAIR(ShowAreaElem, WindFactValue),
        VX_PAIR(ShowLineElem, WindFactScale),
        VX_PAIR(ShowRoadProf, ShowTendon),
        VX_PAIR(ShowRoadProfStation, ZoomTendon),
        VX_PAIR(SectPtFac, TendonTextFac),
        VX_PAIR(ShowSectPoly, TendonNumber),
        VX_PAIR(ShowSectPt, TendonValue),
        VX_PAIR(ShowPointId, TendonOffsetL),
        VX_PAIR(StressShow, ShowSecFor),
        // The stress types ride in the section-force types; the utilisation types and the stress
        // items in design-result types 0 to 11 and 12 to 17 (18 to 23 keep their default 0).
        {[](const CDesignDrawAtt& s, CFrameDrawAtt& f) {
             int types[12], desRes[24] = {};
             s.GetStressType(types);
             f.SetSecForTypeTabl(types);
             s.GetStressURType(desRes);
             s.GetStressItem(desRes + 12);
             f.SetDesResTypeTabl(desRes);
         },
         [](const CFrameDrawAtt& f, CDesignDrawAtt& s) {
             int types[12], desRes[24];
             f.GetSecForType(types);
             s.SetStressType(types);
             f.GetDesResType(desRes);
             s.SetStressURType(desRes);
             s.SetStressItem(desRes + 12);
         }},
        VX_PAIR(StressZoom, ZoomSecFor),
        VX_PAIR(StressTextFac, SecForValFac),
        VX_PAIR(StressFac, SecForFac),
        VX_PAIR(StressURFac, DesResURFac),
        VX_PAIR(StressSpec, SecForSpec),
        VX_PAIR(StressValSpec, DesResValSpec),
        VX_PAIR(StressDir, SecForValSpec),
        VX_PAIR(StressZoomDir, DesResSpec),
        VX_PAIR(StressDirFac, DesResFac),
        // The results to draw (number n, code c) as reference lines (n, c as the lowest station,
        // 0.0); unpacked with the code truncated toward zero.
        {[](const CDesignDrawAtt& s, CFrameDrawAtt& f) {
             for (const auto& e : *s.GetLCResToPlotList())
                 if (e) f.AddRefLinesToPlot(e->GetLoadcaseNo(), static_cast<double>(e->GetCode()), 0.0);
         },
         [](const CFrameDrawAtt& f, CDesignDrawAtt& s) {
             for (const auto& e : f.m_RefLinesToPlot) {
                 int no = 0;
                 double lo = 0.0, hi = 0.0;
                 if (e && e->GetRefLineInfo(&no, &lo, &hi)) s.AddLCResToPlotList(no, vx::num::WholeClamped(lo));
             }
         }},
    };
    count = static_cast<int>(sizeof pairings / sizeof pairings[0]);
    return pairings;
}

#undef VX_PAIR

std::unique_ptr<CFrameDrawAtt> CFrameDrawAtt::ConvertDesignDrawAtt_To_FrameDrawAtt(const CDesignDrawAtt* att) {
    if (!att) return nullptr;
    auto frame = std::make_unique<CFrameDrawAtt>();
    frame->SetOrderedPlotType(kPackedSection);
    int count = 0;
    const SectionPairing* pairings = SectionPairings(count);
    for (int i = 0; i < count; ++i) pairings[i].pack(*att, *frame);
    return frame;
}

std::unique_ptr<CDesignDrawAtt> CFrameDrawAtt::ConvertFrameDrawAtt_To_DesignDrawAtt(const CFrameDrawAtt* att) {
    if (!att) return nullptr;
    auto section = std::make_unique<CDesignDrawAtt>();
    int count = 0;
    const SectionPairing* pairings = SectionPairings(count);
    for (int i = 0; i < count; ++i) pairings[i].unpack(*att, *section);
    return section;
}
