#pragma once
// CSectDesParPage (template 206, "Section"): the design-parameter sheet's page for the model's
// section design sets: buckling lengths, the force-dependent slenderness limits, the ratio of
// reinforcement and the creep coefficient of slender members, the load type coefficient of the
// crack width calculation, and the tolerance flag, the torsion reduction factor and the offset of
// the forces. Unlike the other design-parameter pages it has no presets and checks ranges as it
// reads its controls. Hidden controls (the eccentricities, the minimum tolerance, the maximum
// crack distance) take part in every exchange like the visible ones. A set keeps the tolerance
// flag in the X eccentricity's storage and the minimum tolerance in the Y eccentricity's; the page
// writes the tolerance values last, so they are what the set holds.
#include <string>

#include "design_app/parameter_sheet/ParPage.h"

namespace vx::design {

class CSectDesParPage : public CParPage {
public:
    static constexpr int kTemplateId = 206, kCaptionId = 62731;
    enum : int {
        kIdList = 1525,
        kIdRemove = 1245,
        kIdNo = 1007,
        kIdFirstFree = 1534,
        kIdName = 1010,
        kIdBeta = 1637,
        kIdEccX = 1630,
        kIdEccY = 1631,
        kIdCreep = 1636,
        kIdKa = 1634,
        kIdLambdaMin = 1635,
        kIdLambdaMax = 1633,
        kIdLeX = 1617,
        kIdLeY = 1629,
        kIdCoFX = 1638,
        kIdCoFY = 1639,
        kIdSrmMax = 1654,
        kIdKit = 1657,
        kIdInclTol = 2017,
        kIdMinTol = 1658,
        kIdApply = 1377,
    };
    // The maximum-crack-distance row, hidden when the page opens.
    static constexpr int kCrackDistanceRow[3] = {2005, kIdSrmMax, 2006};
    static constexpr int kNameChars = 15;
    static constexpr const char* kMustBePositive =
        "All of the following values must be larger than 0:\r\n Param. set no., load type, creep factor, ratio of As.";
    static constexpr const char* kSlendernessOrder =
        "The upper limit of force dependent slenderness must be higher than the lower limit.";
    static const DlgTemplate& Template();

    CSectDesParPage();

    double m_dBeta = 0;               // load type coefficient
    double m_dEccX = 0, m_dEccY = 0;  // m, hidden
    double m_dCreep = 0, m_dKa = 0;
    double m_dLambdaMin = 0, m_dLambdaMax = 0;
    double m_dLeX = 0, m_dLeY = 0;  // m
    std::string m_Name;
    int m_nNo = 0;
    double m_dCoFX = 0, m_dCoFY = 0;  // m
    double m_dSrmMax = 100.0;         // mm, hidden
    double m_dKit = 0.3;
    int m_bInclTol = 0;
    double m_dMinTol = 0;  // mm, hidden

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    std::unique_ptr<IParList> MakeList(int half) override;
    void ShowParSet(int half) override;
    void ClearParSet(int) override {}
    bool CheckParValues(int half) override;
    std::unique_ptr<CParSetBase> CreateParSet(int half) override;
    int& NumberMember(int) override { return m_nNo; }
};

}  // namespace vx::design
