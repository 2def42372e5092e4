#pragma once
// CConcrDesParPage (template 203, "Concrete"): the design-parameter sheet's page for the model's
// concrete design sets: the material coefficients of concrete and the strain limits of the design
// calculation, each for ULS, PLS and SLS. Strain limits are shown and typed in per mille and
// stored as plain strains. "Normal" and "Reduced" write a preset of the three coefficients; the
// choice shown follows the set's ULS and PLS coefficients. The page is the same for every code.
#include <string>

#include "design_app/parameter_sheet/ParPage.h"

namespace vx::design {

// The two coefficient presets of a design-parameter page, ULS, PLS and SLS; "Reduced" is shown
// when a set's ULS and PLS factors lie within kPresetTolerance of the reduced preset's (bounds
// inclusive; the SLS factor takes no part).
struct CoeffPresets {
    double normal[3];
    double reduced[3];
};
inline constexpr double kPresetTolerance = 1e-5;
// 1 ("Reduced") or 0 ("Normal").
int PresetChoice(const CoeffPresets& presets, double uls, double pls);

class CConcrDesParPage : public CParPage {
public:
    static constexpr int kTemplateId = 203, kCaptionId = 62681;
    enum : int {
        kIdList = 1525,
        kIdRemove = 1245,
        kIdNo = 1007,
        kIdFirstFree = 1534,
        kIdName = 1010,
        kIdNormal = 1598,
        kIdReduced = 1599,
        kIdGammaULS = 1600,
        kIdGammaPLS = 1601,
        kIdGammaSLS = 1602,
        kIdEpsULS = 1603,
        kIdEpsPLS = 1604,
        kIdEpsSLS = 1605,
        kIdApply = 1377,
    };
    static constexpr int kNameChars = 15;
    static constexpr CoeffPresets kPresets = {{1.4, 1.2, 1.0}, {1.25, 1.1, 1.0}};
    static const DlgTemplate& Template();

    CConcrDesParPage();

    double m_dGammaPLS = 0, m_dGammaSLS = 0, m_dGammaULS = 0;
    std::string m_Name;
    int m_nNo = 0;
    double m_dEpsPLS = 0, m_dEpsSLS = 0, m_dEpsULS = 0;  // per mille
    int m_nChoice = 0;                                   // 0 "Normal", 1 "Reduced"

    // The presets: the three coefficients and the choice into the fields, then every control
    // from the fields (what was typed elsewhere since the last read goes).
    void OnNormal();
    void OnReduced();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    std::unique_ptr<IParList> MakeList(int half) override;
    void ShowParSet(int half) override;
    void ClearParSet(int) override {}
    bool CheckParValues(int half) override;
    std::unique_ptr<CParSetBase> CreateParSet(int half) override;
    int& NumberMember(int) override { return m_nNo; }

private:
    void SetPreset(const double gamma[3], int choice);
};

}  // namespace vx::design
