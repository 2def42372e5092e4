#pragma once
// CCircGeomPage (template 136, "Circular"): the geometry sheet's page for a circle, solid (wall
// thickness 0) or a ring. It checks the wall against the radius and refuses to drop the inner
// face of a ring while reinforcement or tendons are connected to it. It writes nothing into its
// key section: the caller reads the fields after the sheet closes. Lengths in mm.
#include "design_app/geometry_sheet/SectGeomSheet.h"

namespace vx::design {

class CCircGeomPage : public CGeomPage {
public:
    static constexpr int kTemplateId = 136, kCaptionId = 62061, kDefaultNameId = 62064;
    enum : int { kIdRadius = 1025, kIdWall = 1028, kIdModifiedGroup = 1661, kIdUpdateThickness = 1662 };
    enum : int { kMsgWall = 40005, kMsgInnerFace = 40049 };
    static const DlgTemplate& Template();

    CCircGeomPage();

    double m_dRadius = 300.0;
    double m_dWall = 0.0;
    int m_bUpdateEffThickness = 1;

    // 1 when the page may be left, 0 after a message.
    int CheckDimensions();
    // 1 when a reinforcement or prestress group is connected to face 2 (the inner face).
    int HasInnerFaceGroups() const;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void InitOwnSettings() override;
    bool CheckOnLeave() override;
};

}  // namespace vx::design
