#pragma once
// CDesignDrawAtt: the settings record of one cross-section view: which parts of a section are
// drawn (points, polylines, area and line elements, reinforcement, tendons, shear, sub- and
// torsion areas, dimension lines, coordinates, centre of gravity), how large their texts and
// symbols are, the view geometry (scale, zoom origin, scrolls, size factors), and the results
// drawn along the line elements: section forces of chosen load cases turned into stresses at the
// stress points, with their extremes (CalcMaxMinSectionRes).
//
// Each owner (a working section, the model window, a report plot) owns its record; the record
// owns its two lists and never owns model objects. Switches hold 1 (on) or 0 (off); a "Zoom"
// switch makes an item's texts or symbols follow Scaling, a "Fac" value scales them (1.0 normal).
// Setters store what they are given without checks, except the scroll setters.
#include <memory>
#include <vector>

#include "model/DeepCopyList.h"
#include "model/Displace.h"
#include "model/SecForInfo.h"

class CStructure;
class CKeySection;

// One attribute: a member with its default and a Get/Set pair of the attribute's name.
#define VX_DESIGN_ATTR(type, name, def)                                                                                \
public:                                                                                                                \
    type Get##name() const { return m_##name; }                                                                        \
    void Set##name(type value) { m_##name = value; }                                                                   \
                                                                                                                       \
private:                                                                                                               \
    type m_##name = def;

class CDesignDrawAtt {
public:
    using DrawInfoList = CDeepCopyList<CDrawInfo>;
    using SecForInfoList = CDeepCopyList<CSecForInfo>;

    // The defaults of a section view.
    CDesignDrawAtt();
    // The defaults of a plot of the given kind. Kind 1 (and, since they get no other values, every
    // other kind) hides the legend, the road profile and the section points and shows the centre of
    // gravity.
    explicit CDesignDrawAtt(int kind);
    // Copies every attribute and table and both lists entry by entry.
    CDesignDrawAtt(const CDesignDrawAtt& other) = default;
    CDesignDrawAtt& operator=(const CDesignDrawAtt&) = delete;
    virtual ~CDesignDrawAtt() = default;

    // 100000 for mapping-mode code 3 (0.01 mm units), 10000 for any other code: logical units per
    // metre. A code of 0 or less means this record's own MapMode.
    int GetMapModeScaling(int mapMode) const;

    // --- Scrolls. Mode -1 stores the amount; mode 1 adds the amount in drawn extents to the
    // position and multiplies the sum by the size factor; any other mode sets the position to the
    // amount in drawn extents times the size factor (so 0 resets it).
    void SetHorScroll(double amount, int mode);
    void SetVertScroll(double amount, int mode);
    double GetHorScroll() const { return m_HorScroll; }
    double GetVertScroll() const { return m_VertScroll; }

    // --- Result tables, copied whole: twelve stress types, twelve utilisation types, six items
    // (element number or minus the key section's truncated station, design-section index, result
    // selector 1 load cases / 2 combinations / 3 traffic loads / 4 sort lines / 9 design results,
    // and three stored values).
    void SetStressType(const int values[12]);
    void GetStressType(int values[12]) const;
    void SetStressURType(const int values[12]);
    void GetStressURType(int values[12]) const;
    void SetStressItem(const int values[6]);
    void GetStressItem(int values[6]) const;

    // --- Lists. The results to draw (number, code) and the extremes found for them.
    DrawInfoList* GetLCResToPlotList() { return &m_LCResToPlot; }
    const DrawInfoList* GetLCResToPlotList() const { return &m_LCResToPlot; }
    void AddLCResToPlotList(int number, int code);
    void EmptyLCResToPlotList() { m_LCResToPlot.clear(); }
    SecForInfoList* GetResInfoList() { return &m_ResInfo; }
    const SecForInfoList* GetResInfoList() const { return &m_ResInfo; }
    void AddResInfoObject(std::unique_ptr<CSecForInfo> info);
    void EmptyResInfoList() { m_ResInfo.clear(); }

    // Recomputes the stresses of the key section's stress points for every listed result, keeps
    // each point's running maxima and minima, and appends one record with the overall extremes
    // (positions: stress point number, 0, load-case number). Results that cannot be read are
    // skipped; nothing computed leaves the list empty.
    void CalcMaxMinSectionRes(CStructure* structure, CKeySection* section);

    // View geometry and identity
    VX_DESIGN_ATTR(int, Style, 0)
    VX_DESIGN_ATTR(int, MapMode, 2)
    VX_DESIGN_ATTR(int, RefLineNo, 0)
    VX_DESIGN_ATTR(double, StationNo, 0.0)
    VX_DESIGN_ATTR(double, Scaling, 1.0)
    VX_DESIGN_ATTR(double, Ratio, 0.0)
    // Written by every section drawing before anything reads it; 0 until then.
    VX_DESIGN_ATTR(double, DrawExt, 0.0)
    VX_DESIGN_ATTR(double, ZoomOrgX, 0.0)
    VX_DESIGN_ATTR(double, ZoomOrgY, 0.0)
    VX_DESIGN_ATTR(double, HorSizeFac, 1.0)
    VX_DESIGN_ATTR(double, VertSizeFac, 1.0)
    VX_DESIGN_ATTR(double, ZoomSizeFac, 1.0)
    VX_DESIGN_ATTR(int, ShowLegend, 1)
    VX_DESIGN_ATTR(int, Name, 1)
    VX_DESIGN_ATTR(int, ConQual, 1)
    // Section items
    VX_DESIGN_ATTR(int, ShowPointNo, 0)
    VX_DESIGN_ATTR(double, PointNoFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomPointNo, 1)
    VX_DESIGN_ATTR(int, ShowPanelNo, 0)
    VX_DESIGN_ATTR(double, PanelNoFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomPanelNo, 0)
    VX_DESIGN_ATTR(int, ShowDimLines, 1)
    VX_DESIGN_ATTR(double, DimLinesFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomDimLines, 1)
    VX_DESIGN_ATTR(int, ShowCoord, 0)
    VX_DESIGN_ATTR(double, CoordFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomCoord, 1)
    VX_DESIGN_ATTR(int, ShowSubArea, 0)
    VX_DESIGN_ATTR(double, SubAreaFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomSubArea, 1)
    VX_DESIGN_ATTR(int, ShowShearArea, 0)
    VX_DESIGN_ATTR(double, ShearAreaFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomShearArea, 1)
    VX_DESIGN_ATTR(int, ShowTorsionArea, 0)
    VX_DESIGN_ATTR(double, TorsionAreaFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomTorsionArea, 1)
    VX_DESIGN_ATTR(int, ShowReinf, 1)
    VX_DESIGN_ATTR(int, ShowReinfNo, 0)
    VX_DESIGN_ATTR(double, ReinfNoFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomReinfNo, 1)
    VX_DESIGN_ATTR(int, ShowReinfDiam, 0)
    VX_DESIGN_ATTR(double, ReinfDiamFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomReinfDiam, 1)
    VX_DESIGN_ATTR(int, ShowPrest, 1)
    VX_DESIGN_ATTR(int, ShowPrestNo, 0)
    VX_DESIGN_ATTR(double, PrestNoFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomPrestNo, 1)
    VX_DESIGN_ATTR(int, ShowPrestArea, 0)
    VX_DESIGN_ATTR(double, PrestAreaFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomPrestArea, 1)
    VX_DESIGN_ATTR(int, ShowCog, 0)
    VX_DESIGN_ATTR(double, CogFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomCog, 1)
    VX_DESIGN_ATTR(int, ShowConnect, 0)
    VX_DESIGN_ATTR(double, ConnectFac, 1.0)
    VX_DESIGN_ATTR(int, ZoomConnect, 1)
    VX_DESIGN_ATTR(int, ShowRoadProf, 1)
    VX_DESIGN_ATTR(int, ShowRoadProfStation, 0)
    VX_DESIGN_ATTR(int, ShowSectPoly, 1)
    VX_DESIGN_ATTR(int, ShowSectPt, 1)
    VX_DESIGN_ATTR(double, SectPtFac, 1.0)
    VX_DESIGN_ATTR(int, ShowPointId, 0)
    VX_DESIGN_ATTR(int, ShowCenterLine, 0)
    VX_DESIGN_ATTR(int, ShowAreaElem, 1)
    VX_DESIGN_ATTR(int, ShowLineElem, 1)
    // Results along the line elements
    VX_DESIGN_ATTR(int, StressShow, 0)
    VX_DESIGN_ATTR(int, StressZoom, 0)
    VX_DESIGN_ATTR(double, StressTextFac, 1.0)
    VX_DESIGN_ATTR(double, StressFac, 1.0)
    VX_DESIGN_ATTR(double, StressURFac, 1.0)
    VX_DESIGN_ATTR(int, StressSpec, 1)
    VX_DESIGN_ATTR(int, StressValSpec, 0)
    VX_DESIGN_ATTR(int, StressDir, 1)
    VX_DESIGN_ATTR(int, StressZoomDir, 0)
    VX_DESIGN_ATTR(double, StressDirFac, 1.0)

private:
    double m_HorScroll = 0.0;
    double m_VertScroll = 0.0;
    int m_StressType[12] = {};
    int m_StressURType[12] = {};
    int m_StressItem[6] = {};
    DrawInfoList m_LCResToPlot;
    SecForInfoList m_ResInfo;
};

#undef VX_DESIGN_ATTR
