#pragma once
// CConcrMatParPage (template 201, "Concrete"): the parameter sheet's page for the model's
// concrete material sets. Values are held as texts and shown in MPa, per mille and kg/m3; "Calc.
// details!" derives the detailed values from fck and the density under the model's concrete code.
// A change of fck or of the density since the last "Calc. details!" makes "Apply!" ask first.
#include <string>

#include "design_app/parameter_sheet/ParPage.h"

namespace vx::design {

class CConcrMatParPage : public CParPage {
public:
    static constexpr int kTemplateId = 201, kCaptionId = 62631;
    enum : int {
        kIdList = 1525,
        kIdRemove = 1245,
        kIdNo = 1007,
        kIdFirstFree = 1534,
        kIdName = 1010,
        kIdCalcDetails = 1527,
        kIdFck = 1524,
        kIdNormal = 1512,
        kIdLight = 1532,
        kIdRho = 1529,
        kIdFcck = 1548,
        kIdFcn = 1549,
        kIdFtn = 1550,
        kIdEcn = 1551,
        kIdEck = 1552,
        kIdEpsco = 1553,
        kIdEpscu = 1554,
        kIdYoung = 1556,
        kIdPoisson = 1558,
        kIdApply = 1377,
        kIdMLabel = 1540,
        kIdM = 1483,
    };
    static constexpr int kNameChars = 15;
    // Below this density a set is light aggregate concrete.
    static constexpr double kNormalDensity = 2200.0, kLightDensity = 1800.0;
    static constexpr const char* kAskStale =
        "You have not calculated detailed parameters after you have changed one of the key values (Rho or "
        "Fck).\nDo you still want to apply?";
    static constexpr const char* kNotANumber = "Please enter a number.";
    static const DlgTemplate& Template();

    CConcrMatParPage();

    std::string m_Name;
    int m_nNo = 0;
    int m_nDensityKind = 0;  // 0 normal density, 1 light aggregate
    std::string m_Eck, m_Ecn, m_Epsco, m_Epscu, m_Fcck, m_Fck, m_Fcn, m_Ftn, m_M, m_Rho, m_Poisson, m_Young;
    int m_bDetailsStale = 0;

    void OnNormalDensity();
    void OnLightAggregate();
    void OnCalcDetails();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    std::unique_ptr<IParList> MakeList(int half) override;
    void ShowParSet(int half) override;
    void ClearParSet(int half) override;
    bool CheckParValues(int half) override;
    std::unique_ptr<CParSetBase> CreateParSet(int half) override;
    int& NumberMember(int) override { return m_nNo; }
    bool ApplyPrecondition(int half) override;
    void WriteControls() override;
};

}  // namespace vx::design
