#pragma once
// The tendon pages of the reinforcement sheet: one per kind of section geometry, each editing the
// prestress groups of the sheet's key section (the cross-section window's working copy).
// CRectPrestressPage (template 195) lays a row of cables along a face of the parametric
// rectangle, CGenPrestressPage (196) between two section points of a general section,
// CCircPrestPage (198) over a sector of a circle or ring and CAbsPrestPage (197), on every kind of
// section, along a line between two points in the section's own coordinates.
//
// What the three share lives in CPrestGroupPage (over the group pages' CGroupListPage): the
// selected group and its mark, the group,
// crack-option, material and design-parameter lists, the amount, the checks, the leave question,
// and Apply, which turns the fields into the TE and TEAS lines a command file would hold and runs
// them through the interpreter on the working copy, all lines or none. A page never owns a group:
// the groups live in the key section's list, which holds groups of every placement; a page lists
// and makes only its own placement, but group numbers are one range over all of them.
#include <string>
#include <vector>

#include "design/PrestGroup.h"
#include "design_app/reinforcement_sheet/ReinfSheetPage.h"
#include "geometry/KeySection.h"

namespace vx {

class CPrestGroupPage : public CGroupListPage<CPrestGroup> {
public:
    // ---- Controls every tendon page has
    enum : int {
        kIdGroupList = 1465,
        kIdGroupNo = 1007,
        kIdName = 1316,
        kIdFirstFree = 1382,
        kIdEffThick = 1087,
        kIdDuct = 1456,
        kIdInitStrain = 1463,
        kIdLatLoc = 1383,  // first of the three lateral-location radio buttons
        kIdLatLoc2 = 1384,
        kIdLatLoc3 = 1385,
        kIdLatLocBox = 1386,
        kIdCables = 1458,
        kIdCablesLabel = 1459,
        kIdArea = 1455,
        kIdAreaLabel = 1454,
        kIdPostTensioned = 1364,
        kIdPreTensioned = 1365,
        kIdCrackList = 2027,
        kIdMaterialList = 1372,
        kIdDesParList = 1373,
        kIdApply = 1377,
        kIdRemove = 1245,
        kIdMinCover = 1387,
        kIdCoverNote = 1090,
        // The amount modes of the rectangular and general pages.
        kIdGivenNumber = 1460,
        kIdGivenArea = 1461,
        kIdSpacing = 1092,
        kIdSpacingLabel = 1464,
        kIdSpacingUnit = 1029,
        kIdSpacingNote = 1094,
    };
    static constexpr unsigned kHelpContext = 195;
    // Strings of the checks, the questions and the labels.
    enum : int {
        kStrEffThick = 40032,
        kStrGroupNo = 40033,
        kStrPoints = 40035,
        kStrSameSector = 40037,
        kStrNegSector = 40039,
        kStrArea = 40041,
        kStrDuct = 40042,
        kStrSpacing = 40043,
        kStrCables = 40044,
        kStrInitStrain = 40048,
        kStrReplace = 42011,
        kStrSamePlace = 42012,
        kStrNoCables = 41128,
        kStrTitle = 128,
        kStrAreaPerCable = 62567,
        kStrTotalArea = 62568,
        kStrCoverNote = 62570,
    };

    explicit CPrestGroupPage(const DlgTemplate& tpl);
    ~CPrestGroupPage() override;

    // ---- State the window and the tests read
    // The TE and TEAS lines the last Apply ran (empty before any).
    const std::string& GetLastLines() const { return m_lastLines; }

    // ---- Commands (also reached through the controls)
    // Apply: true when the group was made.
    bool OnApplyGroup();
    void OnFirstFreeNo();
    void OnGivenNumber();
    void OnGivenArea();
    void OnMinCover();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnCommand(int id, unsigned code) override;

    // ---- What each geometry adds
    // The placement the page lists and makes: 1 between two section points, 3 in a sector.
    virtual int GroupType() const { return 1; }
    // False on the circle: its cables are always counted, each of a given area.
    virtual bool HasAmountModes() const { return true; }
    // The circle's crack list has no automatic choice and is refilled on each activation.
    virtual bool IsCircle() const { return false; }
    virtual void ExchangeGeometry(CDataExchange& dx) = 0;
    // The geometry fields of a page without groups, from the design-parameter set's cover.
    virtual void NewGeometry(double cover) = 0;
    virtual void LoadGeometry(const CPrestGroup& g) = 0;
    // The geometry's controls that follow the frame-tendon lock, and the section's own enabling.
    virtual std::vector<int> GeometryControls() const = 0;
    virtual void EnableGeometry(bool enable) { (void)enable; }
    virtual bool GeometryModified(const CPrestGroup& g) const = 0;
    // The checks after the common ones: a string id, 0 when passed.
    virtual int CheckGeometry() const { return 0; }
    virtual bool IsSamePlace(const CPrestGroup& g) const = 0;
    // The TE line of the fields, in the writer's form for the section type.
    virtual std::string ComposeTe() const = 0;
    // The general page leaves a group made from a frame tendon alone: Apply on its number does
    // nothing.
    virtual bool KeepsFrameTendonGroups() const { return false; }
    // "Min. cover": the design-parameter set's cover into the cover fields.
    virtual void SetCovers(double cover) = 0;
    // The by-coordinates page has its initial strain elsewhere and keeps shorter names.
    virtual int InitStrainId() const { return kIdInitStrain; }
    virtual int NameChars() const { return 8; }  // TE keeps eight characters of a name

    // Helpers of the geometry.
    std::string Place() const;
    std::string Tail() const;  // hcef, lateral location, crack flag, tendon type, name
    static std::string N(double v);
    static bool Differs(double a, double b);  // by more than the pages' 1e-5
    int PointCount() const;
    // The inputs enabled, or all disabled for a group made from a frame tendon.
    void EnableInput(bool disable);

    std::string m_strName;
    double m_dEffThick = 0.0;
    double m_dDuct = 0.0;
    double m_dArea = 0.0;  // per cable, or the total in the given-area mode
    double m_dSpacing = 0.0;
    int m_nCables = 0;
    int m_nMode = 0;  // 0 given number of cables, 1 given cable area
    int m_nLatLoc = 0;
    int m_nTenType = 0;          // 0 post-tensioned, 1 pre-tensioned
    double m_dInitStrain = 0.0;  // per mille

private:
    bool IsInputModified();
    int Validate() const;
    CPrestGroup* FindGroup(int no) const override { return m_pKeySection->GetPrestGroupPtr(no); }
    int FirstFreeGroupNo() const override { return m_pKeySection->GetFirstFreePrestGroupNo(); }
    void LoadGroup() override;
    void FillGroupList() override;
    void FillCrackList();
    void FillSetLists();
    void ApplyModeEnabling();
    // The group the page shows, if it is still in the list (another page may have replaced it).
    void FindSelection();
    // Runs the lines on the working copy; false (the copy as it was) when a line is refused.
    bool RunLines(const std::string& lines, std::unique_ptr<CPrestGroup> replaced, size_t replacedAt);

    std::string m_lastLines;
};

// "Tendons" for type-11 sections: cables along a face of the rectangle.
class CRectPrestressPage : public CPrestGroupPage {
public:
    static constexpr int kTemplateId = 195, kCaptionId = 62561;
    enum : int {
        kIdCover = 1085,
        kIdLatCover = 1086,
        kIdFace = 1072,  // 1072 upper, 1073 lower, 1074 left, 1075 right
        kIdInner = 1076,
        kIdOuter = 1077,
    };
    static const DlgTemplate& Template();
    CRectPrestressPage();

protected:
    void ExchangeGeometry(CDataExchange& dx) override;
    void NewGeometry(double cover) override;
    void LoadGeometry(const CPrestGroup& g) override;
    std::vector<int> GeometryControls() const override;
    void EnableGeometry(bool enable) override;
    bool GeometryModified(const CPrestGroup& g) const override;
    bool IsSamePlace(const CPrestGroup& g) const override;
    std::string ComposeTe() const override;
    void SetCovers(double cover) override { m_dCover = m_dLatCover = cover; }

private:
    bool Solid() const { return PointCount() < 6; }
    // The face and inner/outer choice of a group's points; false when the face table has no row.
    bool FaceOf(const CPrestGroup& g, int& face, int& innerOuter) const;
    double m_dCover = 0.0, m_dLatCover = 0.0;
    int m_nFace = 0, m_nInnerOuter = 0;
};

// "Tendons" for type-13 sections: cables between two section points, with covers of their own at
// the second point when "Sect. pt. 2" is ticked.
class CGenPrestressPage : public CPrestGroupPage {
public:
    static constexpr int kTemplateId = 196, kCaptionId = 62581;
    enum : int {
        kIdPoint1 = 1393,
        kIdPoint2 = 1468,
        kIdCover1 = 1471,
        kIdCover2 = 1088,
        kIdLatCover1 = 1472,
        kIdLatCover2 = 1095,
        kIdPointTwo = 1470,
    };
    static const DlgTemplate& Template();
    CGenPrestressPage();

    void OnPointTwoCovers();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void ExchangeGeometry(CDataExchange& dx) override;
    void NewGeometry(double cover) override;
    void LoadGeometry(const CPrestGroup& g) override;
    std::vector<int> GeometryControls() const override;
    void EnableGeometry(bool enable) override;
    bool GeometryModified(const CPrestGroup& g) const override;
    int CheckGeometry() const override;
    bool IsSamePlace(const CPrestGroup& g) const override;
    std::string ComposeTe() const override;
    bool KeepsFrameTendonGroups() const override { return true; }
    void SetCovers(double cover) override { m_dCover1 = m_dCover2 = m_dLatCover1 = m_dLatCover2 = cover; }

private:
    double Cover2() const { return m_bPointTwo ? m_dCover2 : m_dCover1; }
    double LatCover2() const { return m_bPointTwo ? m_dLatCover2 : m_dLatCover1; }
    double m_dPoint1 = 0.0, m_dPoint2 = 0.0;
    double m_dCover1 = 0.0, m_dCover2 = 0.0, m_dLatCover1 = 0.0, m_dLatCover2 = 0.0;
    int m_bPointTwo = 0;
};

// "Tendons" for type-12 sections: a number of cables over a sector of the outer or inner face.
class CCircPrestPage : public CPrestGroupPage {
public:
    static constexpr int kTemplateId = 198, kCaptionId = 62601;
    enum : int {
        kIdCover = 1085,
        kIdStartSect = 1393,
        kIdEndSect = 1483,
        kIdEdgeYes = 1487,
        kIdEdgeNo = 1488,
        kIdOuterFace = 1423,
        kIdInnerFace = 1422,
    };
    static const DlgTemplate& Template();
    CCircPrestPage();

protected:
    int GroupType() const override { return 3; }
    bool HasAmountModes() const override { return false; }
    bool IsCircle() const override { return true; }
    void ExchangeGeometry(CDataExchange& dx) override;
    void NewGeometry(double cover) override;
    void LoadGeometry(const CPrestGroup& g) override;
    std::vector<int> GeometryControls() const override;
    void EnableGeometry(bool enable) override;
    bool GeometryModified(const CPrestGroup& g) const override;
    int CheckGeometry() const override;
    bool IsSamePlace(const CPrestGroup& g) const override;
    std::string ComposeTe() const override;
    void SetCovers(double cover) override { m_dCover = cover; }

private:
    double m_dCover = 0.0, m_dStartSect = 0.0, m_dEndSect = 0.0;
    int m_nEdgeSpacing = 0, m_nFaceConn = 0;
};

// "Tendons by coord." for every kind of section: cables along the line from a start point to an
// end point, both in mm in the section's X/Y coordinates (the group keeps them in m).
class CAbsPrestPage : public CPrestGroupPage {
public:
    static constexpr int kTemplateId = 197, kCaptionId = 62591;
    enum : int {
        kIdInitStrainAbs = 1466,
        kIdCover = 1088,
        kIdX1 = 1479,
        kIdY1 = 1394,
        kIdX2 = 1480,
        kIdY2 = 1469,
    };
    enum : int { kStrCover = 40038, kStrSamePoints = 40040 };
    static const DlgTemplate& Template();
    CAbsPrestPage();

protected:
    int GroupType() const override { return 2; }
    int InitStrainId() const override { return kIdInitStrainAbs; }
    int NameChars() const override { return 6; }
    void ExchangeGeometry(CDataExchange& dx) override;
    void NewGeometry(double cover) override;
    void LoadGeometry(const CPrestGroup& g) override;
    std::vector<int> GeometryControls() const override;
    bool GeometryModified(const CPrestGroup& g) const override;
    int CheckGeometry() const override;
    bool IsSamePlace(const CPrestGroup& g) const override;
    std::string ComposeTe() const override;
    void SetCovers(double cover) override { m_dCover = cover; }

private:
    double m_dCover = 0.0, m_dX1 = 0.0, m_dY1 = 0.0, m_dX2 = 0.0, m_dY2 = 0.0;
};

}  // namespace vx
