#pragma once
// CReinfPrestMatParPage (template 202, "Reinforcement"): the parameter sheet's page for the
// model's reinforcing-steel sets (upper half) and prestressing-steel sets (lower half "Tendons").
// Each half has its own list, current set and buttons; reading or writing the controls always
// covers both. Strength and modulus in MPa, the strain limit in per mille.
#include <string>

#include "design_app/parameter_sheet/ParPage.h"

namespace vx::design {

class CReinfPrestMatParPage : public CParPage {
public:
    static constexpr int kTemplateId = 202, kCaptionId = 62661;
    enum Half : int { kReinf = 0, kPrest = 1 };
    enum : int {
        kIdReinfList = 1536,
        kIdReinfRemove = 1246,
        kIdReinfNo = 1562,
        kIdReinfFirstFree = 1563,
        kIdReinfName = 1565,
        kIdReinfFsk = 1577,
        kIdReinfEsk = 1576,
        kIdReinfEps = 1583,
        kIdReinfApply = 1580,
        kIdPrestList = 1555,
        kIdPrestRemove = 1560,
        kIdPrestNo = 1008,
        kIdPrestFirstFree = 1535,
        kIdPrestName = 1011,
        kIdPrestFsk = 1578,
        kIdPrestEsk = 1579,
        kIdPrestEps = 1587,
        kIdPrestApply = 1378,
    };
    static constexpr int kNameChars = 15;
    static const DlgTemplate& Template();

    CReinfPrestMatParPage();

    double m_dReinfEsk = 0, m_dPrestEsk = 0, m_dReinfFsk = 0, m_dPrestFsk = 0;
    std::string m_PrestName, m_ReinfName;
    int m_nPrestNo = 0, m_nReinfNo = 0;
    double m_dReinfEpssu = 0, m_dPrestEpsup = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    std::unique_ptr<IParList> MakeList(int half) override;
    void ShowParSet(int half) override;
    void ClearParSet(int) override {}
    bool CheckParValues(int half) override;
    std::unique_ptr<CParSetBase> CreateParSet(int half) override;
    int& NumberMember(int half) override { return half == kReinf ? m_nReinfNo : m_nPrestNo; }
};

}  // namespace vx::design
