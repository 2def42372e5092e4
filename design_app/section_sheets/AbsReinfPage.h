#pragma once
// CAbsReinfPage (template 193): reinforcement groups placed by coordinates, a straight row of
// bundles between a start and an end point in the section's own coordinates. No command places a
// reinforcement group by coordinates, so the page builds its group directly and inserts it into
// the key section's list in number order; group numbers are one range over every group of the
// section. The program's reinforcement sheet does not show the page: any sheet derived from
// CReinfSheetBase can (the tests and the gallery use a sheet of their own).
//
// The groups live in the key section's list; the page owns only its list of candidate types.
#include <string>
#include <vector>

#include "design/ReinfGroup.h"
#include "design_app/reinforcement_sheet/ReinfSheetPage.h"
#include "geometry/KeySection.h"

namespace vx {

class CAbsReinfPage : public CGroupListPage<CReinfGroup> {
public:
    static constexpr int kTemplateId = 193, kCaptionId = 62280;
    static constexpr unsigned kHelpContext = 148;
    enum : int {
        kIdGroupList = 1367,
        kIdGroupNo = 1007,
        kIdFirstFree = 1382,
        kIdName = 1316,
        kIdCover = 1085,
        kIdMinCover = 1387,
        kIdInitStrain = 1463,
        kIdEffThick = 1087,
        kIdRotation = 1088,
        kIdX1 = 1427,
        kIdY1 = 1394,
        kIdX2 = 1428,
        kIdY2 = 1410,
        kIdLatLoc = 1383,
        kIdLatLoc2 = 1384,
        kIdLatLoc3 = 1385,
        kIdMaterialList = 1372,
        kIdDesParList = 1373,
        kIdTypeList = 1070,
        kIdModifyList = 1071,
        kIdLockType = 1366,
        kIdCrack = 1078,
        kIdApply = 1377,
        kIdRemove = 1245,
    };
    enum : int {
        kStrEffThick = 40032,
        kStrGroupNo = 40033,
        kStrNoTypes = 40034,
        kStrCover = 40038,
        kStrSamePoints = 40040,
        kStrInitStrain = 40048,
        kStrNoBundles = 41128,
        kStrReplace = 42011,
        kStrSamePlace = 42012,
        kStrTitle = 128,
    };

    static const DlgTemplate& Template();
    CAbsReinfPage();
    ~CAbsReinfPage() override;

    const CReinfGroup::TypeList& GetTypeList() const { return m_TypeList; }

    // ---- Commands (also reached through the controls)
    bool OnApplyGroup();
    void OnFirstFreeNo();
    void OnMinCover();
    void OnSelchangeType();
    void OnLockType();
    void OnModifyTypeList();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnCommand(int id, unsigned code) override;

private:
    bool ValidateInput();
    bool IsSamePlace() const;
    std::unique_ptr<CReinfGroup> CreateGroup();
    void InsertGroup(std::unique_ptr<CReinfGroup> g);
    CReinfGroup* FindGroup(int no) const override { return m_pKeySection->GetReinfGroupPtr(no); }
    int FirstFreeGroupNo() const override { return m_pKeySection->GetFirstFreeReinfGroupNo(); }
    void LoadGroup() override;
    void FillGroupList() override;
    void FillParList(int id);
    void FillTypeList();
    double ChosenCover() const;

    CReinfGroup::TypeList m_TypeList;
    int m_nTypeNo = -1;

    std::string m_strName;
    double m_dRotation = 0.0;  // degrees
    double m_dEffThick = 0.0, m_dCover = 0.0;
    double m_dInitStrain = 0.0;  // per mille
    double m_dX1 = 0.0, m_dY1 = 0.0, m_dX2 = 0.0, m_dY2 = 0.0;  // mm
    int m_nLatLoc = 0;
    int m_bCrack = 1;
    int m_bLockType = 0;
};

}  // namespace vx
