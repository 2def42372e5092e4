#pragma once
// CRefLine: a numbered, station-parametrised reference line (alignment) on which nodes, key sections,
// axes and road profiles stand. It carries its plan and height geometry either as horizontal and
// vertical segments or as a list of coordinate points, and owns everything in its lists.
// The model root (CStructure) owns the lines. Line number 0 is a plain container of key sections
// without geometry. A line never reaches into the model root except through the CStructure pointer a
// caller hands in; stations and coordinates are in metres.
#include <memory>
#include <string>
#include <vector>

class CAxis;
class CKeySection;
class CHorSegment;
class CVerSegment;
class CCoord;
class CRoadProfile;
class CStructure;
class CFrame;
class CFrameDrawAtt;
namespace vx {
class CDC;
}

using CAxisList = std::vector<std::unique_ptr<CAxis>>;
using CKeySectionList = std::vector<std::unique_ptr<CKeySection>>;
using CHorSegmentList = std::vector<std::unique_ptr<CHorSegment>>;
using CVerSegmentList = std::vector<std::unique_ptr<CVerSegment>>;
using CCoordList = std::vector<std::unique_ptr<CCoord>>;
using CRoadProfileList = std::vector<std::unique_ptr<CRoadProfile>>;

class CRefLine {
public:
    // What a station measures.
    enum StationType { ST_HORIZONTAL = 1, ST_VERTICAL = 2, ST_SPATIAL = 3 };
    static constexpr int kZelpNameSize = 24;
    static constexpr int kPathSize = 256;

    CRefLine();
    CRefLine(int no, const std::string& name, int type);
    CRefLine(const CRefLine& other);  // deep copy of every list
    CRefLine& operator=(const CRefLine&) = delete;
    virtual ~CRefLine();

    // --- plain fields ---------------------------------------------------------------------------
    void SetNo(int no) { m_no = no; }
    int GetNo() const { return m_no; }
    void SetName(const std::string& name) { m_name = name; }
    std::string GetName() const { return m_name; }
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    void SetRoadModel(int v) { m_roadModel = v; }
    int GetRoadModel() const { return m_roadModel; }
    // Both copy exactly kZelpNameSize bytes; the caller's buffer must hold that many.
    void SetZelpName(const char* buffer);
    void GetZelpName(char* buffer) const;
    void SetFeatureCode(int v) { m_featureCode = v; }
    int GetFeatureCode() const { return m_featureCode; }
    void SetGroupNo(int v) { m_groupNo = v; }
    int GetGroupNo() const { return m_groupNo; }
    // Both copy exactly kPathSize bytes.
    void SetPathToRoadGeom(const char* buffer);
    void GetPathToRoadGeom(char* buffer) const;

    void SetColumn(int v) { m_column = v; }
    int GetColumn() const { return m_column; }
    void SetRefLineFromColumn(int v) { m_refLineFromColumn = v; }
    int GetRefLineFromColumn() const { return m_refLineFromColumn; }
    void SetColumnAtStationNo(double v) { m_columnAtStationNo = v; }
    double GetColumnAtStationNo() const { return m_columnAtStationNo; }
    void SetColumnType(int v) { m_columnType = v; }
    int GetColumnType() const { return m_columnType; }
    // Order: location (axis), offset, angle, top, bottom.
    void SetColumnValues(double location, double offset, double angle, double top, double bottom);
    void GetColumnValues(double* location, double* offset, double* angle, double* top, double* bottom) const;
    void SetColumnRotation(double v) { m_columnRotation = v; }
    double GetColumnRotation() const { return m_columnRotation; }
    void SetColumnRotationCalcType(double v) { m_columnRotationCalcType = v; }
    double GetColumnRotationCalcType() const { return m_columnRotationCalcType; }

    void SetConnect(int v) { m_connect = v; }
    int GetConnect() const { return m_connect; }
    void SetConnectRefLineNo(int v) { m_connectRefLineNo = v; }
    int GetConnectRefLineNo() const { return m_connectRefLineNo; }
    void SetConnectType(int v) { m_connectType = v; }
    int GetConnectType() const { return m_connectType; }

    void SetLimitPlot(int v) { m_limitPlot = v; }
    int GetLimitPlot() const { return m_limitPlot; }
    void SetStationMinPlot(double v) { m_stationMinPlot = v; }
    double GetStationMinPlot() const { return m_stationMinPlot; }
    void SetStationMaxPlot(double v) { m_stationMaxPlot = v; }
    double GetStationMaxPlot() const { return m_stationMaxPlot; }
    // Set when a polygon of vertical legs with rounded vertices (vertical type 5) was entered.
    void SetLinjePaalegg(int v) { m_linjePaalegg = v; }
    int GetLinjePaalegg() const { return m_linjePaalegg; }

    // --- owned lists: callers walk and change them directly ---------------------------------------
    CAxisList* GetAxisList() { return &m_axisList; }
    const CAxisList* GetAxisList() const { return &m_axisList; }
    CKeySectionList* GetKeySectionList() { return &m_keySectionList; }
    const CKeySectionList* GetKeySectionList() const { return &m_keySectionList; }
    CKeySectionList* GetProfileStdList() { return &m_profileStdList; }
    const CKeySectionList* GetProfileStdList() const { return &m_profileStdList; }
    CKeySectionList* GetProfileGenList() { return &m_profileGenList; }
    const CKeySectionList* GetProfileGenList() const { return &m_profileGenList; }
    CHorSegmentList* GetHorSegList() { return &m_horSegList; }
    const CHorSegmentList* GetHorSegList() const { return &m_horSegList; }
    CVerSegmentList* GetVerSegList() { return &m_verSegList; }
    const CVerSegmentList* GetVerSegList() const { return &m_verSegList; }
    CCoordList* GetCoordList() { return &m_coordList; }
    const CCoordList* GetCoordList() const { return &m_coordList; }
    CRoadProfileList* GetRoadProfileList() { return &m_roadProfileList; }
    const CRoadProfileList* GetRoadProfileList() const { return &m_roadProfileList; }
    // Swap a whole list: the line takes `list`'s contents and `list` receives the line's previous
    // contents (nothing is deleted; the caller owns what it gets back).
    void SetAxisList(CAxisList& list) { m_axisList.swap(list); }
    void SetKeySectionList(CKeySectionList& list) { m_keySectionList.swap(list); }
    void SetProfileStdList(CKeySectionList& list) { m_profileStdList.swap(list); }
    void SetProfileGenList(CKeySectionList& list) { m_profileGenList.swap(list); }
    void SetHorSegList(CHorSegmentList& list) { m_horSegList.swap(list); }
    void SetVerSegList(CVerSegmentList& list) { m_verSegList.swap(list); }
    void SetCoordList(CCoordList& list) { m_coordList.swap(list); }

    // --- look-ups (non-owning; null when not found) -------------------------------------------------
    CAxis* GetAxisPtr(int no) const;
    CAxis* GetAxisPtrFromStNo(double station) const;  // within 1e-5
    CHorSegment* GetHorSegmPtr(int no) const;
    CVerSegment* GetVerSegmPtr(int no) const;
    CCoord* GetCoordPtr(int no) const;
    CRoadProfile* GetRoadProfilePtr(double station) const;  // exact station
    int GetKeySectionIndex(const CKeySection* section) const;  // 0-based; -1 when absent
    int IsStationNoFree(double station) const;  // 0 when a key section stands exactly there
    double GetNextAvailStationNo() const;
    int GetFirstFreeAxisNo() const;
    int IsModified(const CRefLine* other, int* a, int* b) const;

    // --- list changes (the line takes ownership of what it is given) ---------------------------------
    void AddAxis(std::unique_ptr<CAxis> axis);
    void AddHorSegment(std::unique_ptr<CHorSegment> segment);
    void AddVerSegment(std::unique_ptr<CVerSegment> segment);
    void AddCoord(std::unique_ptr<CCoord> coord);
    void AddKeySection(std::unique_ptr<CKeySection> section);
    void AddRoadProfile(std::unique_ptr<CRoadProfile> profile);
    void DeleteHorSegment(int no);
    void DeleteVerSegment(int no);
    void DeleteRoadProfile(double station);
    int DeleteKeySection(const CKeySection* section);
    int DeleteAxis(const CAxis* axis);

    // --- geometry by station (all 1 success / 0 failure unless noted) --------------------------------
    // The geometry is either horizontal + vertical segments or coordinate points, never both.
    // Evaluation validates segments that were never validated and refreshes the vertical curves.
    int CalcCoordByStation(double s, double c[3]);
    int CalcDirByStation(double s, double d[3]);  // unit tangent, pointing along increasing station
    // Point, tangent REVERSED (pointing against increasing station) and horizontal normal; a column
    // line takes its normal from the line it stands on (structure may be null).
    int CalcCoordAndDirByStation(double s, double c[3], double d[3], double n[3], CStructure* structure);
    // Most column lines one normal may pass through on its way to a line that is no column: a
    // chain of base lines that returns to itself ends here instead of recursing without end.
    static constexpr int kMaxColumnChain = 64;
    int FindRefLineDirVector(double s, double d[3]);
    // Angle (radians) of the line's plan direction at s from the global points; 0 without a point.
    double FindRefLineDirection(double s);
    int RecalcChainedHorSegments();
    int VerifyVerticalCurve(int unused = 0);
    // Whether the line's heights stay finite numbers everywhere with `segment` added (in place of
    // a segment of its number), computed on copies: the line is not changed.
    bool VerticalGeometryFiniteWith(const CVerSegment& segment) const;
    void FillCoordListStations();
    double GetStationStart() const;
    double GetStationEnd();
    int AnyGeometry() const;
    // Vector from the line point to the centre of gravity of the cross-section at s; 1, or -1.
    int CalcRefLineToCoGByStation(double s, double v[3]);

    // --- key sections along the line ---------------------------------------------------------------
    CKeySection* GetKeySectionPtr(double s) const;  // standing at s (3 decimals)
    CKeySection* GetKeySectionFor(double s) const;  // governing s
    // New sections owned by the caller (null when none can be made).
    std::unique_ptr<CKeySection> CreateKeySection(double s, int level);
    std::unique_ptr<CKeySection> CreateSectionAt(double s, CKeySection* from, int level);
    int CreateTempSections(CKeySection* from, CKeySection* to);
    void DeleteTempSections(const CKeySection* around);

    // --- road profiles -----------------------------------------------------------------------------
    int GetRoadProfileAt(double s, CRoadProfile* out) const;

    // --- view (views/RefLineDraw.cpp) -----------------------------------------------------------
    // The point at s in the frame's view plane (logical units of the view's map mode); 0 without one.
    int GetViewByStation(double v[2], CFrame* frame, double s);
    // Angle (radians) of the line's direction at s in the frame's view plane; 0 without a point.
    double FindRefLineDirection(double s, CFrame* frame);
    void GetMaxMinView(double min[2], double max[2], CFrame* frame);
    // Draws the line (at most 200 straight pieces), its number labels and its axes; restores every
    // setting of the device it changes. Nothing for line 0 or without a frame.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    void DrawRefLineAxis(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int penWidth);
    // Every key section, temporary ones too, in three dimensions with a black pen; nothing
    // without settings.
    void DrawKeySections(vx::CDC* dc, CFrameDrawAtt* att);
    // Every road profile in three dimensions with a dark blue pen; nothing without settings.
    void DrawRoadProfiles(vx::CDC* dc, CFrameDrawAtt* att);
    // Shaded faces of the solids between neighbouring key sections, handed to the frame: side
    // faces outline by outline (closed outlines round to their start) and a face over each outline
    // of the first section of a pair that is not temporary. Only on lines numbered above 0.
    void CalcSurfaces(CFrame* frame, CFrameDrawAtt* att);

    // --- listing and copy ------------------------------------------------------------------------------
    int ListRefLineGeomDefinition(std::string* out, int header, int positions);
    void GetMaxMinCoord(double min[3], double max[3]);
    int CopyGeometry(const CRefLine* source, double from, double to, double dX, double dY, std::string* horText,
                     std::string* verText, int swap);

private:
    int CalcCoordAndDirByStation(double s, double c[3], double d[3], double n[3], CStructure* structure,
                                 int depth);
    // The horizontal segment answering for s (the last one whose range holds it), validated.
    CHorSegment* FindHorSegment(double s);
    CVerSegment* FindVerSegment(double s) const;
    void ValidateHorSegments();
    double CoordDistance(const CCoord& p, const CCoord& q) const;

    int m_no = 0;
    std::string m_name;
    int m_type = ST_HORIZONTAL;
    int m_roadModel = 0;
    char m_zelpName[kZelpNameSize] = {};
    int m_featureCode = 0;
    int m_groupNo = 0;
    char m_pathToRoadGeom[kPathSize] = {};
    int m_column = 0;
    int m_refLineFromColumn = 0;
    double m_columnAtStationNo = 0.0;
    int m_columnType = 0;
    double m_columnLocation = 0.0;
    double m_columnOffset = 0.0;
    double m_columnAngle = 0.0;
    double m_columnRotation = 0.0;
    double m_columnRotationCalcType = 0.0;
    double m_columnTop = 0.0;
    double m_columnBottom = 0.0;
    int m_connect = 0;
    int m_connectRefLineNo = 0;
    int m_connectType = 0;
    CAxisList m_axisList;
    CKeySectionList m_keySectionList;
    CKeySectionList m_profileStdList;
    CKeySectionList m_profileGenList;
    CHorSegmentList m_horSegList;
    CVerSegmentList m_verSegList;
    CCoordList m_coordList;
    CRoadProfileList m_roadProfileList;
    int m_limitPlot = 0;
    double m_stationMinPlot = 0.0;
    double m_stationMaxPlot = 0.0;
    int m_linjePaalegg = 0;
};
