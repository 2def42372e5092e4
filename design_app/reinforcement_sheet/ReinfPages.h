#pragma once
// The reinforcement pages of the reinforcement sheet: one per kind of section geometry, each
// editing the longitudinal reinforcement groups of the sheet's key section (the cross-section
// window's working copy). CReinfRectPage (template 148) places a group on a face of the
// parametric rectangle, CGenReinfPage (191) between two section points of a general section and
// CCircReinfPage (192) in a sector of a circle or ring.
//
// What the three share lives in CReinfGroupPage (over the group pages' CGroupListPage): the
// selected group and its mark, the group,
// type, material, design-parameter and crack-option lists, the leave question, and Apply, which
// turns the fields into the RE and REAS lines a command file would hold and runs them through the
// interpreter on the working copy, all lines or none. A page never owns a group: the groups live
// in the key section's list; the page owns only its working list of reinforcement types.
#include <memory>
#include <string>
#include <vector>

#include "design/ReinfGroup.h"
#include "design_app/reinforcement_sheet/ReinfSheetPage.h"
#include "geometry/KeySection.h"

namespace vx {

class CReinfGroupPage : public CGroupListPage<CReinfGroup> {
public:
    // ---- Controls every page has
    enum : int {
        kIdGroupList = 1367,
        kIdGroupNo = 1007,
        kIdName = 1316,
        kIdFirstFree = 1382,
        kIdCover = 1085,
        kIdEffThick = 1087,
        kIdRotation = 1088,
        kIdLatLoc = 1383,  // first of the three lateral-location radio buttons
        kIdLatLoc2 = 1384,
        kIdLatLoc3 = 1385,
        kIdLockType = 1366,
        kIdInitStrain = 1463,
        kIdCrackList = 2027,
        kIdMaterialList = 1372,
        kIdDesParList = 1373,
        kIdTypeList = 1070,
        kIdModifyList = 1071,
        kIdApply = 1377,
        kIdRemove = 1245,
    };
    static constexpr unsigned kHelpContext = 148;
    // Strings of the checks and questions.
    enum : int {
        kStrEffThick = 40032,
        kStrGroupNo = 40033,
        kStrNoTypes = 40034,
        kStrPoints = 40035,
        kStrSameSector = 40037,
        kStrNegSector = 40039,
        kStrInitStrain = 40048,
        kStrReplace = 42011,
        kStrSamePlace = 42012,
        kStrNoBundles = 41128,
        kStrTitle = 128,
    };

    explicit CReinfGroupPage(const DlgTemplate& tpl);
    ~CReinfGroupPage() override;

    // ---- State the sheet, the window and the tests read
    const CReinfGroup::TypeList& GetTypeList() const { return m_TypeList; }
    // The RE and REAS lines the last Apply ran (empty before any).
    const std::string& GetLastLines() const { return m_lastLines; }

    // ---- Commands (also reached through the controls)
    // Apply: true when the group was made.
    bool OnApplyGroup();
    void OnFirstFreeNo();
    void OnModifyTypeList();
    void OnLockType();
    void OnSelchangeType();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnCommand(int id, unsigned code) override;

    // ---- What each geometry adds
    // The group type the page shows and makes (1 on a face or between points, 3 in a sector).
    virtual int GroupType() const { return 1; }
    // The design-parameter list's format; the rectangular page's has four blanks.
    virtual const char* DesParFormat() const { return "%6d      \"%-s\""; }
    // The crack list's second entry under codes other than 105.
    virtual const char* CrackWidthText() const { return "Calculate crack width"; }
    // Numbered texts of the page's own controls.
    virtual void SetOwnTexts() {}
    virtual void ExchangeGeometry(CDataExchange& dx) = 0;
    // The geometry fields of a page without groups, from the design-parameter set's cover.
    virtual void NewGeometry(double cover) = 0;
    virtual void LoadGeometry(const CReinfGroup& g) = 0;
    // Enabling of the geometry controls by the section.
    virtual void EnableGeometry() {}
    // True when the group's geometry differs from the fields, each real compared by the text its
    // field shows.
    virtual bool GeometryModified(const CReinfGroup& g) const = 0;
    // The checks before and after the type-list check: a string id, 0 when passed.
    virtual int CheckBeforeTypes() const { return 0; }
    virtual int CheckAfterTypes() const { return 0; }
    virtual bool IsSamePlace(const CReinfGroup& g) const = 0;
    // The RE line of the fields, in the writer's form for the section type.
    virtual std::string ComposeRe() const = 0;
    // The rectangular page recomputes the section's steel areas after a change.
    virtual bool RecomputesAreas() const { return false; }

    // Helpers of the geometry.
    std::string Place() const;
    std::string Tail() const;  // hcef, lateral location, rotation, crack flag, name
    double RotationRadians() const;
    // The text a real shows in its field.
    static std::string FieldText(double v);
    static bool DiffersShown(double stored, double field) { return FieldText(stored) != FieldText(field); }
    int PointCount() const;

    CReinfGroup::TypeList m_TypeList;
    int m_nTypeNo = -1;
    int m_nCrackFlag = 0;

    std::string m_strName;
    double m_dEffThick = 0.0;
    double m_dRotation = 0.0;  // degrees
    int m_nLatLoc = 0;
    int m_bLockType = 0;
    double m_dInitStrain = 0.0;  // per mille

private:
    bool IsModified();
    int Validate();
    CReinfGroup* FindGroup(int no) const override { return m_pKeySection->GetReinfGroupPtr(no); }
    int FirstFreeGroupNo() const override { return m_pKeySection->GetFirstFreeReinfGroupNo(); }
    void LoadGroup() override;
    void FillGroupList() override;
    void OnLastGroupRemoved() override;
    void FillCrackList();
    void FillTypeList();
    void FillMaterialLists();
    // Runs the lines on the working copy; false (the copy as it was) when a line is refused.
    bool RunLines(const std::string& lines, std::unique_ptr<CReinfGroup> replaced, size_t replacedAt);

    std::string m_lastLines;
    // The sets the lists showed when the selected group was loaded.
    int m_nLoadedMat = -1, m_nLoadedDes = -1;
};

// "Reinforcement" for type-11 sections: a group on a face of the rectangle.
class CReinfRectPage : public CReinfGroupPage {
public:
    static constexpr int kTemplateId = 148, kCaptionId = 62151;
    enum : int {
        kIdLatCover = 1086,
        kIdFace = 1072,  // 1072 upper, 1073 lower, 1074 left, 1075 right
        kIdInner = 1076,
        kIdOuter = 1077,
    };
    static const DlgTemplate& Template();
    CReinfRectPage();

    // The two section points of a face (0 upper .. 3 right) and inner/outer (0 inner, 1 outer)
    // on a solid (fewer than 6 points) or hollow rectangle.
    static void FacePoints(int face, int innerOuter, bool solid, int& p1, int& p2);
    // The face and inner/outer a pair of points reads back as; upper and inner when none fits.
    static void FaceOfPoints(double p1, double p2, bool solid, int& face, int& innerOuter);

protected:
    const char* DesParFormat() const override { return "%6d    \"%-s\""; }
    const char* CrackWidthText() const override { return "Calculate crack widths"; }
    void SetOwnTexts() override;
    void ExchangeGeometry(CDataExchange& dx) override;
    void NewGeometry(double cover) override;
    void LoadGeometry(const CReinfGroup& g) override;
    void EnableGeometry() override;
    bool GeometryModified(const CReinfGroup& g) const override;
    bool IsSamePlace(const CReinfGroup& g) const override;
    std::string ComposeRe() const override;
    bool RecomputesAreas() const override { return true; }

private:
    bool Solid() const { return PointCount() < 6; }
    double m_dCover = 0.0, m_dLatCover = 0.0;
    int m_nFace = 0, m_nInnerOuter = 1;
};

// "Reinforcement" for type-13 sections: a group between two section points.
class CGenReinfPage : public CReinfGroupPage {
public:
    static constexpr int kTemplateId = 191, kCaptionId = 62251;
    enum : int {
        kIdPoint1 = 1393,
        kIdPoint2 = 1406,
        kIdCover2 = 1089,
        kIdLatCover1 = 1086,
        kIdLatCover2 = 1094,
    };
    static const DlgTemplate& Template();
    CGenReinfPage();

protected:
    void SetOwnTexts() override;
    void ExchangeGeometry(CDataExchange& dx) override;
    void NewGeometry(double cover) override;
    void LoadGeometry(const CReinfGroup& g) override;
    bool GeometryModified(const CReinfGroup& g) const override;
    int CheckAfterTypes() const override;
    bool IsSamePlace(const CReinfGroup& g) const override;
    std::string ComposeRe() const override;

private:
    double m_dPoint1 = 0.0, m_dPoint2 = 0.0;
    double m_dCover1 = 0.0, m_dCover2 = 0.0, m_dLatCover1 = 0.0, m_dLatCover2 = 0.0;
};

// "Reinforcement" for type-12 sections: a group in a sector of the circle's outer or inner face.
class CCircReinfPage : public CReinfGroupPage {
public:
    static constexpr int kTemplateId = 192, kCaptionId = 62251;
    enum : int {
        kIdStartSect = 1416,
        kIdEndSect = 1417,
        kIdEdgeYes = 1352,
        kIdEdgeNo = 1353,
        kIdOuterFace = 1422,
        kIdInnerFace = 1423,
    };
    static const DlgTemplate& Template();
    CCircReinfPage();

protected:
    int GroupType() const override { return 3; }
    void SetOwnTexts() override;
    void ExchangeGeometry(CDataExchange& dx) override;
    void NewGeometry(double cover) override;
    void LoadGeometry(const CReinfGroup& g) override;
    void EnableGeometry() override;
    bool GeometryModified(const CReinfGroup& g) const override;
    int CheckBeforeTypes() const override;
    bool IsSamePlace(const CReinfGroup& g) const override;
    std::string ComposeRe() const override;

private:
    double m_dCover = 0.0, m_dStartSect = 0.0, m_dEndSect = 0.0;
    int m_nEdgeSpacing = 0, m_nFaceConn = 0;
};

}  // namespace vx
