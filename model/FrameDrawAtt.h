#pragma once
// CFrameDrawAtt: the settings record of one three-dimensional frame view: what is drawn, how large
// its symbols and texts are, the view geometry (scale, origins, rotation) and the extreme values
// that scale load and mass symbols.
//
// Copies live with their holders (the frame program's document, every calculation frame, every
// report plot); each holder owns its copy. Settings never reach into the model. Switches hold
// 1 (on) or 0 (off); "Zoom" switches make a symbol follow the view scale, "Fac" values are size
// factors with 1.0 the normal size. Setters store what they are given, except where noted.
// Of the plot lists, those the element drawing reads are here: the results to plot, the traffic
// positions to mark and the extreme records of section forces and design results; the record owns
// their entries and its copy owns copies. The other plot lists and the result reloading are not
// part of this data model yet.
#include <memory>

#include "model/DeepCopyList.h"
#include "model/Displace.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"

// One attribute: a member with its default and a Get/Set pair of the attribute's name.
#define VX_FRAME_ATTR(type, name, def)                       \
public:                                                      \
    type Get##name() const { return m_##name; }              \
    void Set##name(type value) { m_##name = value; }         \
                                                             \
private:                                                     \
    type m_##name = def;

class CFrameDrawAtt {
public:
    using DrawInfoList = CDeepCopyList<CDrawInfo>;
    using PlotInfoList = CDeepCopyList<CPlotInfo>;
    using SecForInfoList = CDeepCopyList<CSecForInfo>;

    CFrameDrawAtt();
    CFrameDrawAtt(const CFrameDrawAtt& other) = default;
    CFrameDrawAtt& operator=(const CFrameDrawAtt&) = delete;
    virtual ~CFrameDrawAtt() = default;

    // 100000 for mapping-mode code 3 (0.01 mm units), 10000 for any other code: the logical units
    // per metre. A code of 0 or less means this record's own MapMode.
    int GetMapModeScaling(int mapMode) const;

    // Reference window rectangle (left, top, right, bottom).
    void SetRect(const int rect[4]);
    const int* GetRect() const { return m_Rect; }

    // Three view rotation angles in degrees.
    void SetRotation(const double angles[3]);
    void GetRotation(double angles[3]) const;
    const double* GetRotation() const { return m_Rotation; }
    // The current rotation matrix, row by row.
    void SetRotationMatrix(const double m[3][3]);
    void GetRotationMatrix(double m[3][3]) const;

    // Selection number (the setter keeps its historical name).
    int GetSelectionNo() const { return m_SelectionNo; }
    void SetSelection(int no) { m_SelectionNo = no; }

    // Scrolls: relative (1) adds the amount in drawing extents to the scroll, any other flag sets
    // it; either way the result is multiplied by the window size factor.
    void SetHorScroll(double amount, int relative);
    void SetVertScroll(double amount, int relative);
    double GetHorScroll() const { return m_HorScroll; }
    double GetVertScroll() const { return m_VertScroll; }

    // Load extremes keyed by load type: 3, 4, 8 and 13 share entry 0; 1 entry 1; 5 entry 2; 2 entry 3.
    // Other types: the setter ignores them and the getter gives -1.0.
    void SetMaxLoad(int loadType, double value);
    double GetMaxLoad(int loadType) const;
    void SetMaxLoadTabl(const double values[4]);
    void GetMaxLoadTabl(double values[4]) const;
    // Mass extremes keyed by mass type 1, 3, 4, 5 (entries 0 to 3).
    void SetMaxMass(int massType, double value);
    double GetMaxMass(int massType) const;
    void SetMaxMassTabl(const double values[4]);
    void GetMaxMassTabl(double values[4]) const;
    // Wind-factor extremes keyed by wind-factor type 1 to 10.
    void SetMaxWindFact(int type, double value);
    double GetMaxWindFact(int type) const;

    // Section-force diagram switches (12 entries) and design-result switches (24 entries);
    // indexes outside the table are ignored (getters give 0).
    void SetSecForType(int index, int value);
    int GetSecForTypeAtIndex(int index) const;
    void SetSecForTypeTabl(const int values[12]);
    void GetSecForType(int values[12]) const;
    void SetDesResType(int index, int value);
    void SetDesResTypeTabl(const int values[24]);
    void GetDesResType(int values[24]) const;

    // Plot lists. Adding appends at the tail; emptying deletes every entry.
    // Load-case, combination or result numbers whose section forces are drawn.
    DrawInfoList* GetLCombResToPlotList() { return &m_LCombResToPlot; }
    void AddLCombResToPlot(int no) { m_LCombResToPlot.push_back(std::make_unique<CDrawInfo>(no)); }
    void EmptyLCombResToPlotList() { m_LCombResToPlot.clear(); }
    // Extreme records of the plotted section forces; the summary of them all is the tail record.
    SecForInfoList* GetSecForInfoList() { return &m_SecForInfo; }
    void AddSecForInfoListObject(std::unique_ptr<CSecForInfo> info);
    void EmptySecForInfoList() { m_SecForInfo.clear(); }
    // Governing traffic positions (records of type 6).
    PlotInfoList* GetTrafPosToPlotList() { return &m_TrafPosToPlot; }
    void AddTrafPosToPlot(int trafLoad, int track, int elemNo, double xOverL, int component);
    void EmptyTrafPosToPlotList() { m_TrafPosToPlot.clear(); }
    // Numbers whose design results are drawn (records of type 11 holding (0, number, 0)).
    PlotInfoList* GetLCDesResToPlotList() { return &m_LCDesResToPlot; }
    void AddLCDesResToPlot(int no);
    void EmptyLCDesResToPlotList() { m_LCDesResToPlot.clear(); }
    // Extreme records of the plotted design results.
    SecForInfoList* GetDesResInfoList() { return &m_DesResInfo; }
    void AddDesResInfoListObject(std::unique_ptr<CSecForInfo> info);
    void EmptyDesResInfoList() { m_DesResInfo.clear(); }

    // Window size factors from a window rectangle (left, top, right, bottom) against Rect.
    void CalcSizeFactors(const int window[4]);

    // View geometry and window
    VX_FRAME_ATTR(int, ModelNo, 0)
    VX_FRAME_ATTR(int, Style, 0)
    VX_FRAME_ATTR(int, MapMode, 2)
    VX_FRAME_ATTR(int, ShowLegend, 1)
    VX_FRAME_ATTR(double, Scaling, 1.0)
    VX_FRAME_ATTR(double, ZoomOrgX, 0.0)
    VX_FRAME_ATTR(double, ZoomOrgY, 0.0)
    VX_FRAME_ATTR(double, Ratio, 0.0)
    VX_FRAME_ATTR(double, GlobOrgX, 0.0)
    VX_FRAME_ATTR(double, GlobOrgY, 0.0)
    VX_FRAME_ATTR(double, GlobOrgZ, 0.0)
    VX_FRAME_ATTR(double, DrawExt, 0.0)
    VX_FRAME_ATTR(double, AdjustOrX, 0.0)
    VX_FRAME_ATTR(double, AdjustOrY, 0.0)
    VX_FRAME_ATTR(double, HorSizeFac, 1.0)
    VX_FRAME_ATTR(double, VertSizeFac, 1.0)
    VX_FRAME_ATTR(double, ZoomSizeFac, 1.0)
    VX_FRAME_ATTR(int, HidElem, 0)
    // Labels, symbols and model items
    VX_FRAME_ATTR(int, ShowNodeNo, 0)
    VX_FRAME_ATTR(int, ZoomNodeNo, 0)
    VX_FRAME_ATTR(double, NodeNoFac, 1.0)
    VX_FRAME_ATTR(int, ShowElemNo, 0)
    VX_FRAME_ATTR(int, ZoomElemNo, 0)
    VX_FRAME_ATTR(double, ElemNoFac, 1.0)
    VX_FRAME_ATTR(int, ShowRefLines, 0)
    VX_FRAME_ATTR(int, ShowRefLineNo, 0)
    VX_FRAME_ATTR(int, ZoomRefLineNo, 1)
    VX_FRAME_ATTR(double, RefLineNoFac, 1.0)
    VX_FRAME_ATTR(int, ShowRefLineAxis, 1)
    VX_FRAME_ATTR(int, ShowRefLineAxisNo, 0)
    VX_FRAME_ATTR(int, ZoomRefLineAxisNo, 1)
    VX_FRAME_ATTR(double, RefLineAxisNoFac, 1.0)
    VX_FRAME_ATTR(int, ShowBoundCond, 1)
    VX_FRAME_ATTR(int, ZoomBoundCond, 1)
    VX_FRAME_ATTR(double, BoundCondFac, 1.0)
    VX_FRAME_ATTR(int, ShowJoints, 1)
    VX_FRAME_ATTR(int, ZoomJoints, 1)
    VX_FRAME_ATTR(double, JointsFac, 1.0)
    VX_FRAME_ATTR(int, ShowLocalAxis, 0)
    VX_FRAME_ATTR(int, ZoomLocalAxis, 0)
    VX_FRAME_ATTR(double, LocalAxisFac, 1.0)
    VX_FRAME_ATTR(int, ShowDesSect, 1)
    VX_FRAME_ATTR(int, ZoomDesSect, 1)
    VX_FRAME_ATTR(double, DesSectFac, 1.0)
    VX_FRAME_ATTR(int, ShowGlobAxis, 1)
    VX_FRAME_ATTR(double, GlobAxisFac, 1.0)
    VX_FRAME_ATTR(int, ShowGeomSect, 0)
    VX_FRAME_ATTR(int, ZoomGeomSectNum, 1)
    VX_FRAME_ATTR(double, GeomSectFac, 1.0)
    VX_FRAME_ATTR(int, GeomSectNum, 0)
    VX_FRAME_ATTR(int, GeomSectColor, 1)
    VX_FRAME_ATTR(int, GeomSectScaling, 0)
    VX_FRAME_ATTR(int, GeomSectLegend, 1)
    VX_FRAME_ATTR(int, ShowSurfaces, 0)
    VX_FRAME_ATTR(int, ShowRoadProf, 1)
    VX_FRAME_ATTR(int, ShowRoadProfStation, 0)
    VX_FRAME_ATTR(int, ShowSectPoly, 0)
    VX_FRAME_ATTR(int, ShowSectPt, 0)
    VX_FRAME_ATTR(double, SectPtFac, 1.0)
    VX_FRAME_ATTR(int, ShowRebar, 0)
    VX_FRAME_ATTR(int, ZoomRebar, 0)
    VX_FRAME_ATTR(double, RebarFac, 1.0)
    VX_FRAME_ATTR(int, ShowTendon, 0)
    VX_FRAME_ATTR(int, ZoomTendon, 0)
    VX_FRAME_ATTR(double, TendonTextFac, 1.0)
    VX_FRAME_ATTR(int, TendonNumber, 0)
    VX_FRAME_ATTR(int, TendonValue, 0)
    VX_FRAME_ATTR(int, TendonOffsetL, 0)
    VX_FRAME_ATTR(int, TendonOffsetN, 0)
    VX_FRAME_ATTR(double, TendonValueFac, 1.0)
    VX_FRAME_ATTR(double, TendonOffsetLFac, 1.0)
    VX_FRAME_ATTR(double, TendonOffsetNFac, 1.0)
    // Loads, masses and wind factors
    VX_FRAME_ATTR(int, ShowLoad, 0)
    VX_FRAME_ATTR(int, ZoomLoad, 1)
    VX_FRAME_ATTR(double, LoadTextFac, 1.0)
    VX_FRAME_ATTR(double, LoadValueFac, 1.0)
    VX_FRAME_ATTR(int, LoadNumber, 1)
    VX_FRAME_ATTR(int, LoadValue, 0)
    VX_FRAME_ATTR(int, LoadScale, 1)
    VX_FRAME_ATTR(int, ShowMass, 0)
    VX_FRAME_ATTR(int, ZoomMass, 1)
    VX_FRAME_ATTR(double, MassTextFac, 1.0)
    VX_FRAME_ATTR(double, MassValueFac, 1.0)
    VX_FRAME_ATTR(int, MassValue, 0)
    VX_FRAME_ATTR(int, MassScale, 1)
    VX_FRAME_ATTR(int, ShowWindFact, 0)
    VX_FRAME_ATTR(int, ZoomWindFact, 1)
    VX_FRAME_ATTR(double, WindFactTextFac, 1.0)
    VX_FRAME_ATTR(double, WindFactValueFac, 1.0)
    VX_FRAME_ATTR(int, WindFactType, 1)
    VX_FRAME_ATTR(int, WindFactValue, 0)
    VX_FRAME_ATTR(int, WindFactScale, 1)
    // Displacements, section forces and design results
    VX_FRAME_ATTR(int, ShowDispl, 0)
    VX_FRAME_ATTR(int, ZoomDispl, 1)
    VX_FRAME_ATTR(double, DisplFac, 1.0)
    VX_FRAME_ATTR(double, DisplPlotFac, 10.0)
    VX_FRAME_ATTR(int, DisplSpec, 1)
    VX_FRAME_ATTR(int, ShowSecFor, 1)
    VX_FRAME_ATTR(int, ZoomSecFor, 1)
    VX_FRAME_ATTR(double, SecForFac, 1.0)
    VX_FRAME_ATTR(double, SecForValFac, 1.0)
    VX_FRAME_ATTR(int, SecForSpec, 1)
    VX_FRAME_ATTR(int, SecForValSpec, 1)
    VX_FRAME_ATTR(int, ShowDesRes, 1)
    VX_FRAME_ATTR(int, ZoomDesRes, 1)
    VX_FRAME_ATTR(double, DesResFac, 1.0)
    VX_FRAME_ATTR(double, DesResValFac, 1.0)
    VX_FRAME_ATTR(double, DesResURFac, 0.9)
    VX_FRAME_ATTR(int, DesResSpec, 1)
    VX_FRAME_ATTR(int, DesResValSpec, 1)
    // Plot control
    VX_FRAME_ATTR(int, OrderedPlotType, 0)
    VX_FRAME_ATTR(int, Animate, 0)
    VX_FRAME_ATTR(int, DrawDiagramType, 0)

private:
    int m_Rect[4] = {0, 0, 0, 0};
    int m_SelectionNo = 0;
    double m_HorScroll = 0.0;
    double m_VertScroll = 0.0;
    double m_Rotation[3] = {0.0, 0.0, 0.0};
    double m_RotationMatrix[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    double m_MaxLoad[4] = {-1.0, -1.0, -1.0, -1.0};
    double m_MaxMass[4] = {-1.0, -1.0, -1.0, -1.0};
    double m_MaxWindFact[10] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    int m_SecForType[12] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
    int m_DesResType[24] = {};
    DrawInfoList m_LCombResToPlot;
    SecForInfoList m_SecForInfo;
    PlotInfoList m_TrafPosToPlot;
    PlotInfoList m_LCDesResToPlot;
    SecForInfoList m_DesResInfo;
};

#undef VX_FRAME_ATTR
