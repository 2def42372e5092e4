#pragma once
// CFrameDrawAtt: the settings record of one three-dimensional frame view: what is drawn, how large
// its symbols and texts are, the view geometry (scale, origins, rotation), the lists of results
// chosen for plotting with the extremes found for them, and the extreme values that scale load,
// mass and wind-factor symbols.
//
// Copies live with their holders (the frame program's document, every calculation frame, every
// report plot); each holder owns its copy, and a copy owns copies of every list entry. Settings
// never reach into the model. Switches hold 1 (on) or 0 (off); "Zoom" switches make a symbol
// follow the view scale, "Fac" values are size factors with 1.0 the normal size. Setters store
// what they are given, except where noted.
//
// The operations that take a calculation frame or cross-section settings are defined in views/
// (views/FrameDrawAttFrame.cpp, views/FrameDrawAttPacking.cpp, and the reload of plotted results
// in views/FrameResults.cpp): model/ never includes the frame.
// The text form (Write, Read) is in model/FrameDrawAttText.cpp.
#include <memory>
#include <string>
#include <vector>

#include "model/DeepCopyList.h"
#include "model/Displace.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"

class CDesignDrawAtt;
class CFrame;

// The attributes with a plain Get/Set pair of their name: X(type, name, default), in the order
// the text form writes them. Keep the groups: a new attribute costs one row here.
// clang-format off
#define VX_FRAME_DRAW_ATTRIBUTES(X) \
    /* View geometry and window */                         \
    X(int, ModelNo, 0)                                     \
    X(int, Style, 0)                                       \
    X(int, MapMode, 2)                                     \
    X(int, ShowLegend, 1)                                  \
    X(double, Scaling, 1.0)                                \
    X(double, ZoomOrgX, 0.0)                               \
    X(double, ZoomOrgY, 0.0)                               \
    X(double, Ratio, 0.0)                                  \
    X(double, GlobOrgX, 0.0)                               \
    X(double, GlobOrgY, 0.0)                               \
    X(double, GlobOrgZ, 0.0)                               \
    X(double, DrawExt, 0.0)                                \
    X(double, AdjustOrX, 0.0)                              \
    X(double, AdjustOrY, 0.0)                              \
    X(double, HorSizeFac, 1.0)                             \
    X(double, VertSizeFac, 1.0)                            \
    X(double, ZoomSizeFac, 1.0)                            \
    X(int, HidElem, 0)                                     \
    /* Labels, symbols and model items */                  \
    X(int, ShowNodeNo, 0)                                  \
    X(int, ZoomNodeNo, 0)                                  \
    X(double, NodeNoFac, 1.0)                              \
    X(int, ShowElemNo, 0)                                  \
    X(int, ZoomElemNo, 0)                                  \
    X(double, ElemNoFac, 1.0)                              \
    X(int, ShowRefLines, 0)                                \
    X(int, ShowRefLineNo, 0)                               \
    X(int, ZoomRefLineNo, 1)                               \
    X(double, RefLineNoFac, 1.0)                           \
    X(int, ShowRefLineAxis, 1)                             \
    X(int, ShowRefLineAxisNo, 0)                           \
    X(int, ZoomRefLineAxisNo, 1)                           \
    X(double, RefLineAxisNoFac, 1.0)                       \
    X(int, ShowBoundCond, 1)                               \
    X(int, ZoomBoundCond, 1)                               \
    X(double, BoundCondFac, 1.0)                           \
    X(int, ShowJoints, 1)                                  \
    X(int, ZoomJoints, 1)                                  \
    X(double, JointsFac, 1.0)                              \
    X(int, ShowLocalAxis, 0)                               \
    X(int, ZoomLocalAxis, 0)                               \
    X(double, LocalAxisFac, 1.0)                           \
    X(int, ShowDesSect, 1)                                 \
    X(int, ZoomDesSect, 1)                                 \
    X(double, DesSectFac, 1.0)                             \
    X(int, ShowGlobAxis, 1)                                \
    X(double, GlobAxisFac, 1.0)                            \
    X(int, ShowGeomSect, 0)                                \
    X(int, ZoomGeomSectNum, 1)                             \
    X(double, GeomSectFac, 1.0)                            \
    X(int, GeomSectNum, 0)                                 \
    X(int, GeomSectColor, 1)                               \
    X(int, GeomSectScaling, 0)                             \
    X(int, GeomSectLegend, 1)                              \
    X(int, ShowSurfaces, 0)                                \
    X(int, ShowRoadProf, 1)                                \
    X(int, ShowRoadProfStation, 0)                         \
    X(int, ShowSectPoly, 0)                                \
    X(int, ShowSectPt, 0)                                  \
    X(double, SectPtFac, 1.0)                              \
    X(int, ShowRebar, 0)                                   \
    X(int, ZoomRebar, 0)                                   \
    X(double, RebarFac, 1.0)                               \
    X(int, ShowTendon, 0)                                  \
    X(int, ZoomTendon, 0)                                  \
    X(double, TendonTextFac, 1.0)                          \
    X(int, TendonNumber, 0)                                \
    X(int, TendonValue, 0)                                 \
    X(int, TendonOffsetL, 0)                               \
    X(int, TendonOffsetN, 0)                               \
    X(double, TendonValueFac, 1.0)                         \
    X(double, TendonOffsetLFac, 1.0)                       \
    X(double, TendonOffsetNFac, 1.0)                       \
    /* Loads, masses and wind factors */                   \
    X(int, ShowLoad, 0)                                    \
    X(int, ZoomLoad, 1)                                    \
    X(double, LoadTextFac, 1.0)                            \
    X(double, LoadValueFac, 1.0)                           \
    X(int, LoadNumber, 1)                                  \
    X(int, LoadValue, 0)                                   \
    X(int, LoadScale, 1)                                   \
    X(int, ShowMass, 0)                                    \
    X(int, ZoomMass, 1)                                    \
    X(double, MassTextFac, 1.0)                            \
    X(double, MassValueFac, 1.0)                           \
    X(int, MassValue, 0)                                   \
    X(int, MassScale, 1)                                   \
    X(int, ShowWindFact, 0)                                \
    X(int, ZoomWindFact, 1)                                \
    X(double, WindFactTextFac, 1.0)                        \
    X(double, WindFactValueFac, 1.0)                       \
    X(int, WindFactType, 1)                                \
    X(int, WindFactValue, 0)                               \
    X(int, WindFactScale, 1)                               \
    /* Displacements, section forces and design results */ \
    X(int, ShowDispl, 0)                                   \
    X(int, ZoomDispl, 1)                                   \
    X(double, DisplFac, 1.0)                               \
    X(double, DisplPlotFac, 10.0)                          \
    X(int, DisplSpec, 1)                                   \
    X(int, ShowSecFor, 1)                                  \
    X(int, ZoomSecFor, 1)                                  \
    X(double, SecForFac, 1.0)                              \
    X(double, SecForValFac, 1.0)                           \
    X(int, SecForSpec, 1)                                  \
    X(int, SecForValSpec, 1)                               \
    X(int, ShowDesRes, 1)                                  \
    X(int, ZoomDesRes, 1)                                  \
    X(double, DesResFac, 1.0)                              \
    X(double, DesResValFac, 1.0)                           \
    X(double, DesResURFac, 0.9)                            \
    X(int, DesResSpec, 1)                                  \
    X(int, DesResValSpec, 1)                               \
    /* Plot control */                                     \
    X(int, OrderedPlotType, 0)                             \
    X(int, Animate, 0)                                     \
    X(int, DrawDiagramType, 0)
// clang-format on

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
    using DisplInfoList = CDeepCopyList<CDisplaceInfo>;

    CFrameDrawAtt();
    CFrameDrawAtt(const CFrameDrawAtt& other) = default;
    CFrameDrawAtt& operator=(const CFrameDrawAtt&) = delete;
    virtual ~CFrameDrawAtt() = default;

    // 100000 for mapping-mode code 3 (0.01 mm units), 10000 for any other code: the logical units
    // per metre. A code of 0 or less means this record's own MapMode.
    int GetMapModeScaling(int mapMode) const;

    // --- View geometry with accessors of their own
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
    // The scrolls as they stand, as a store kept them (no drawing extent or size factor applied).
    void SetStoredScrolls(double hor, double vert) {
        m_HorScroll = hor;
        m_VertScroll = vert;
    }

    // --- The attributes with plain accessors (the list above)
    VX_FRAME_DRAW_ATTRIBUTES(VX_FRAME_ATTR)

public:
    // --- Diagram switches: section forces (12 entries) and design results (24 entries); indexes
    // outside the table are ignored (getters give 0).
    void SetSecForType(int index, int value);
    int GetSecForTypeAtIndex(int index) const;
    void SetSecForTypeTabl(const int values[12]);
    void GetSecForType(int values[12]) const;
    void SetDesResType(int index, int value);
    void SetDesResTypeTabl(const int values[24]);
    void GetDesResType(int values[24]) const;

    // --- Extreme tables (-1.0: not computed yet)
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
    void SetMaxWindFactTabl(const double values[10]);
    void GetMaxWindFactTabl(double values[10]) const;

    // --- Plot lists. Adding appends at the tail; emptying deletes every entry.
    // Load-case numbers whose loads are drawn.
    DrawInfoList* GetLoadsToPlotList() { return &m_LoadsToPlot; }
    void AddLoadToPlot(int loadcaseNo) { m_LoadsToPlot.push_back(std::make_unique<CDrawInfo>(loadcaseNo)); }
    void EmptyLoadsToPlotList() { m_LoadsToPlot.clear(); }
    // Reference lines with their lowest and highest plot station (records of type 5).
    PlotInfoList* GetRefLinesToPlotList() { return &m_RefLinesToPlot; }
    void AddRefLinesToPlot(int refLineNo, double minStation, double maxStation);
    void EmptyRefLinesToPlotList() { m_RefLinesToPlot.clear(); }
    // Tendon numbers.
    DrawInfoList* GetTendonsToPlotList() { return &m_TendonsToPlot; }
    void AddTendonToPlot(int tendonNo) { m_TendonsToPlot.push_back(std::make_unique<CDrawInfo>(tendonNo)); }
    void EmptyTendonsToPlotList() { m_TendonsToPlot.clear(); }
    // Load-case, combination or result numbers whose results are drawn, as OrderedPlotType says.
    DrawInfoList* GetLCombResToPlotList() { return &m_LCombResToPlot; }
    void AddLCombResToPlot(int no) { m_LCombResToPlot.push_back(std::make_unique<CDrawInfo>(no)); }
    void EmptyLCombResToPlotList() { m_LCombResToPlot.clear(); }
    // Extreme records of the plotted section forces; the summary of them all is the tail record.
    SecForInfoList* GetSecForInfoList() { return &m_SecForInfo; }
    void AddSecForInfoListObject(std::unique_ptr<CSecForInfo> info);
    void EmptySecForInfoList() { m_SecForInfo.clear(); }
    // Largest displacements (load combination, node, metres); the summary is the tail entry.
    DisplInfoList* GetDisplInfoList() { return &m_DisplInfo; }
    void AddDisplInfoListObject(int loadComb, int nodeNo, double maxDispl);
    void EmptyDisplInfoList() { m_DisplInfo.clear(); }
    // Numbers whose design results are drawn (records of type 11 holding (0, number, 0)).
    PlotInfoList* GetLCDesResToPlotList() { return &m_LCDesResToPlot; }
    void AddLCDesResToPlot(int no);
    void EmptyLCDesResToPlotList() { m_LCDesResToPlot.clear(); }
    // Extreme records of the plotted design results.
    SecForInfoList* GetDesResInfoList() { return &m_DesResInfo; }
    void AddDesResInfoListObject(std::unique_ptr<CSecForInfo> info);
    void EmptyDesResInfoList() { m_DesResInfo.clear(); }
    // Governing traffic positions (records of type 6).
    PlotInfoList* GetTrafPosToPlotList() { return &m_TrafPosToPlot; }
    void AddTrafPosToPlot(int trafLoad, int track, int elemNo, double xOverL, int component);
    // The settings that draw the loads of a governing traffic position of traffic load T, as the
    // traffic-position plot sets them: plot type 5, loads shown (number 0, scale 1, value factor
    // 5) and T among the loads to plot. The positions themselves are AddTrafPosToPlot's.
    void ShowTrafficPositionLoads(int trafLoadNo);
    // Settings of plot type 5 that name no loads to plot: ShowTrafficPositionLoads for the traffic
    // load of every traffic position to plot, so that the positions are drawn as their loads.
    void ShowLoadsOfTrafficPositions();
    void EmptyTrafPosToPlotList() { m_TrafPosToPlot.clear(); }
    // Eigen modes (records of type 7: model, mode, eigenfrequency).
    PlotInfoList* GetEigenModeToPlotList() { return &m_EigenModeToPlot; }
    void AddEigenModeToPlot(int modelNo, int modeNo, double frequency);
    void EmptyEigenModeToPlotList() { m_EigenModeToPlot.clear(); }
    // Buckling modes (records of type 10: model, mode, eigenvalue).
    PlotInfoList* GetBucklingModeToPlotList() { return &m_BucklingModeToPlot; }
    void AddBucklingModeToPlot(int modelNo, int modeNo, double eigenvalue);
    void EmptyBucklingModeToPlotList() { m_BucklingModeToPlot.clear(); }

    // -1 empties all eleven lists; -100 the eight result lists (all but reference lines, tendons
    // and loads); any other value does nothing.
    void EmptyPlotLists(int what);
    // 1 when the load-case and combination list holds the number, else 0.
    int ResultsToPlot(int no) const;

    // --- Summaries, appended at the tail of their list
    // The largest displacement of the list (the first of equal ones stays); 1 when the list held
    // one, 0 when it was empty.
    int SetMaxDisplacement();
    // The extremes over every section-force record whose twelve positions the frame holds: the
    // later of equal values wins. 1 when any record counted, else 0. (views/FrameDrawAttFrame.cpp)
    int SetMaxMinSecForForAllLC(CFrame* frame);

    // Reload into the frame what these lists plot (displacements, section forces, modes, traffic
    // positions; nothing when all four result lists are empty), then the frame's extremes. The
    // design results are reloaded from the frame's own attributes, whichever record is asked.
    // (views/FrameResults.cpp)
    void LoadResults(CFrame* frame);
    void LoadDesignResults(CFrame* frame);

    // Window size factors from a window rectangle (left, top, right, bottom) against Rect.
    void CalcSizeFactors(const int window[4]);

    // --- Cross-section settings carried in a frame record (views/FrameDrawAttPacking.cpp). Each
    // reads only its argument and returns a new record (null for a null argument). A packed
    // record has OrderedPlotType 100.
    static std::unique_ptr<CDesignDrawAtt> ConvertFrameDrawAtt_To_DesignDrawAtt(const CFrameDrawAtt* att);
    static std::unique_ptr<CFrameDrawAtt> ConvertDesignDrawAtt_To_FrameDrawAtt(const CDesignDrawAtt* att);

    // --- Text form: one "Name = value ..." line per setting, in the order of this header, then
    // one line per entry of the plot lists (not the extreme records, which are found again from
    // the loaded results); lines end with "\r\n". Read starts from the defaults, takes "!" to the
    // end of a line as a comment and applies the lines in order, list lines appending. A bad line
    // refuses the whole text: false, "Line n: reason" in `why`, and this record as it was.
    std::string Write() const;
    bool Read(const std::string& text, std::string* why = nullptr);
    // The settings of the text form in their order: name, values on a line, and 'i' (whole) or
    // 'd' (real) for each value (one letter standing for all). `list` rows take a line per entry.
    struct TextSetting {
        const char* name;
        int count;
        const char* kinds;
        bool list;
    };
    static std::vector<TextSetting> TextSettings();
    // Up to three setting names of the text form nearest to `name` (letters without case), for the
    // message that refuses an unknown one.
    static std::string NearestNames(const std::string& name);

private:
    struct TextRow;
    static const TextRow* TextRows(int& count);
    struct SectionPairing;
    static const SectionPairing* SectionPairings(int& count);
    // Read replaces the whole record; no one else assigns.
    CFrameDrawAtt& operator=(CFrameDrawAtt&&) = default;

    int m_Rect[4] = {0, 0, 0, 0};
    double m_Rotation[3] = {0.0, 0.0, 0.0};
    double m_RotationMatrix[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    int m_SelectionNo = 0;
    double m_HorScroll = 0.0;
    double m_VertScroll = 0.0;
    int m_SecForType[12] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
    int m_DesResType[24] = {};
    double m_MaxLoad[4] = {-1.0, -1.0, -1.0, -1.0};
    double m_MaxMass[4] = {-1.0, -1.0, -1.0, -1.0};
    double m_MaxWindFact[10] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    DrawInfoList m_LoadsToPlot;
    PlotInfoList m_RefLinesToPlot;
    DrawInfoList m_TendonsToPlot;
    DrawInfoList m_LCombResToPlot;
    SecForInfoList m_SecForInfo;
    DisplInfoList m_DisplInfo;
    PlotInfoList m_LCDesResToPlot;
    SecForInfoList m_DesResInfo;
    PlotInfoList m_TrafPosToPlot;
    PlotInfoList m_EigenModeToPlot;
    PlotInfoList m_BucklingModeToPlot;
};

#undef VX_FRAME_ATTR
