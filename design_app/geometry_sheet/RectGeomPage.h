#pragma once
// CRectGeomPage (template 135, "Rectangular"): the geometry sheet's page for a rectangle, solid
// (no wall thicknesses) or a box (all four). It checks the dimensions against each other and
// refuses to drop the inner edges of a box while reinforcement or tendons are connected to them.
// It writes nothing into its key section: the caller reads the fields after the sheet closes.
// Lengths in mm.
#include "design_app/geometry_sheet/SectGeomSheet.h"

namespace vx::design {

class CRectGeomPage : public CGeomPage {
public:
    static constexpr int kTemplateId = 135, kCaptionId = 62041, kDefaultNameId = 62059;
    enum : int {
        kIdWidth = 1014,
        kIdHeight = 1015,
        kIdLeftWeb = 1023,
        kIdRightWeb = 1024,
        kIdUpperFlange = 1025,
        kIdLowerFlange = 1026,
        kIdUpdateThickness = 1662,
        kIdCreateAreas = 1992,
        kIdOptionsGroup = 1993,
        kIdModifiedGroup = 1661,
    };
    enum : int { kMsgThicknesses = 40002, kMsgWebs = 40003, kMsgFlanges = 40004, kMsgInnerEdges = 40049 };
    static constexpr double kMaxDimension = 64000.0;
    static const DlgTemplate& Template();

    CRectGeomPage();

    double m_dHeight = 300.0;
    double m_dLowerFlange = 0.0;
    double m_dRightWeb = 0.0;
    double m_dUpperFlange = 0.0;
    double m_dWidth = 300.0;
    double m_dLeftWeb = 0.0;
    int m_bUpdateEffThickness = 1;
    int m_bCreateDefaultAreas = 1;

    // 1 when the page may be left, 0 after a message.
    int CheckDimensions();
    // 1 when reinforcement (points 6 to 10) or tendons (points 5 to 9) use the box's inner edge.
    int HasInnerEdgeGroups() const;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void InitOwnSettings() override;
    void BeforeActivate() override { UpdateData(true); }
    bool CheckOnLeave() override;
    bool OnCommand(int id, unsigned code) override;
};

}  // namespace vx::design
