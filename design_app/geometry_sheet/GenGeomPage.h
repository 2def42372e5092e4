#pragma once
// CGenGeomPage (template 137, "General"): the geometry sheet's page for a general outline. It
// edits its key section's own point list in place: coordinate points (a number with X and Y)
// and radius entries (an arc of the given radius between the coordinate points either side),
// inserted absolutely, relative to the point before, modified and deleted. On leaving it checks
// that the outline is closed and that every radius stands between two coordinate points. It
// writes the outline to a geometry file ("*.geo") and reads one back (GenGeomFile.cpp).
//
// The points belong to the key section (the caller's); the page deletes those it removes.
// Coordinates are held in m and shown and typed in mm.
#include <string>

#include "design_app/geometry_sheet/SectGeomSheet.h"
#include "geometry/KeySection.h"

namespace vx::design {

class CGenGeomPage : public CGeomPage {
public:
    static constexpr int kTemplateId = 137, kCaptionId = 62071, kDefaultNameId = 62081;
    enum : int {
        kIdListGroup = 1040,
        kIdList = 1034,
        kIdReplace = 1039,
        kIdAdd = 1038,
        kIdImport = 1037,
        kIdExport = 1036,
        kIdDelete = 1035,
        kIdPointGroup = 1043,
        kIdAbsolute = 1029,
        kIdRelative = 1031,
        kIdRadius = 1032,
        kIdXLabel = 1044,
        kIdX = 1047,
        kIdXUnit = 1046,
        kIdYLabel = 1045,
        kIdY = 1048,
        kIdYUnit = 1018,
        kIdInsert = 1033,
    };
    enum : int {
        kMsgZeroRadius = 40006,
        kMsgNoPoints = 40007,
        kMsgRadiusSides = 40008,
        kMsgNotClosed = 40009,
        kMsgCannotOpen = 40010
    };
    static constexpr double kMaxCoordinate = 32000.0;
    static constexpr const char* kFilter = "Geometry files (*.geo)|*.geo|All files (*.*)|*.*||";
    static constexpr const char* kDefaultExt = "geo";
    static const DlgTemplate& Template();

    CGenGeomPage();

    // ---- Point editing state
    CKeySection::SectPointList* m_pPointList = nullptr;  // the key section's, taken at initialisation
    double m_dAbsX = 0.0, m_dRelX = 0.0;  // mm: the chosen entry absolute, and relative to the point before
    double m_dAbsY = 0.0, m_dRelY = 0.0;
    double m_dRadius = 0.0;  // mm: the entry chosen for modification; 0 for a coordinate point
    int m_nSelIndex = -1;    // row of the chosen entry; -1 none
    int m_nSelPos = -1;      // its position in the point list (one row per entry)
    int m_bAbsolute = 1, m_bRelative = 0, m_bRadius = 0;  // how Insert reads X and Y
    int m_bInsertMode = 1;                                // 1: button 1033 inserts; 0: it modifies the chosen entry
    std::string m_GeomFilePath;

    // ---- Controls
    int m_nCoordChoice = 0;                   // 0 absolute, 1 relative, 2 radius
    double m_dXValue = 0.0, m_dYValue = 0.0;  // mm
    int m_nReplaceAdd = 0;                    // import: 0 replaces the points, 1 adds to them

    void FillPointList();
    void SyncSelection();
    void RedrawSection();
    void ShowEditMode();
    void ModifyPoint();
    // 1 when the page may be left.
    int CheckGeometry();

    void OnInsert();
    void OnRadius();
    void OnAbsolute();
    void OnRelative();
    void OnPointDblClk();
    void OnPointSelChange();
    void OnDelete();
    void OnExport();
    void OnImport();

    // The geometry file of the page's station and name and the point list, CR LF line ends.
    std::string GeometryFileText() const;
    // The list row of an entry.
    static std::string PointRow(const CSectPoint& p);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void InitOwnSettings() override;
    void InitAfterCombos() override;
    bool CheckOnLeave() override { return CheckGeometry() == 1; }
    bool OnCommand(int id, unsigned code) override;

private:
    void SetCoordMode(int absolute, int relative, int radius);
    void ShowYControls(bool show);
    // The nearest coordinate point before position `pos`; null when there is none.
    const CSectPoint* CoordinateBefore(int pos) const;
    int PointCount() const { return m_pPointList ? static_cast<int>(m_pPointList->size()) : 0; }
    // Puts the imported entries in place of the points (Replace) or after them (Add).
    void TakeImportedPoints(CKeySection::SectPointList& imported);
};

}  // namespace vx::design
