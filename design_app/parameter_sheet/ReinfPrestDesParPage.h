#pragma once
// CReinfDesParPage (template 204, "Reinforcement") and CPrestDesParPage (template 205, "Tendons"):
// the design-parameter sheet's pages for the model's reinforcement and prestressing-steel design
// sets. Both are one page, CSteelLawDesParPage, told apart by a row of differences (template,
// list, cover control, name length, the crack-class bound and the change code).
//
// The crack values (Wd, kt, c1) are shown with an environment class and a corrosion sensitivity
// that the sets do not store: the page derives them from the crack values each time it shows a
// set. Their radio buttons are hidden and disabled; their handlers still write the crack presets.
// The bond coefficient row is hidden too, but its value is read, checked and written like the
// others. Strain limits are shown in per mille. Both pages report their changes to the sheet.
#include <string>
#include <utility>

#include "design_app/parameter_sheet/ConcrDesParPage.h"

namespace vx::design {

class CSteelLawDesParPage : public CParPage {
public:
    enum : int {
        kIdList = 1525,
        kIdRemove = 1245,
        kIdNo = 1007,
        kIdFirstFree = 1534,
        kIdName = 1010,
        kIdWd = 1612,
        kIdAdjust = 2019,
        kIdKt = 1611,
        kIdK1 = 1610,
        kIdNormal = 1598,
        kIdReduced = 1599,
        kIdGammaULS = 1600,
        kIdGammaPLS = 1601,
        kIdGammaSLS = 1602,
        kIdEpsULS = 1603,
        kIdEpsPLS = 1604,
        kIdEpsSLS = 1605,
        kIdSlightly = 1617,
        kIdSensitive = 1618,
        kIdClassMA = 1609,
        kIdClassNA = 1608,
        kIdClassLA = 1619,
        kIdApply = 1377,
    };
    // The bond-coefficient row, hidden when the page opens.
    static constexpr int kBondRow[3] = {1613, 1620, kIdK1};
    static constexpr CoeffPresets kPresets = {{1.25, 1.1, 1.0}, {1.15, 1.0, 1.0}};
    enum EnvClass : int { kNoClass = -1, kMA = 0, kNA = 1, kLA = 2 };

    // What tells the two pages apart.
    struct Kind {
        int templateId, captionId, coverId;
        int nameChars;        // 0: the page does not limit the name
        double laSlightlyWd;  // the least Wd of class LA, slightly sensitive
        int startClass;       // environment class and sensitivity after construction
        int changeCode;
        bool prestressing;
    };

    const Kind& GetKind() const { return m_kind; }

    double m_dK1, m_dKt = 0;
    double m_dGammaPLS = 0, m_dGammaSLS = 0, m_dGammaULS = 0;
    std::string m_Name;
    int m_nNo = 0;
    double m_dEpsPLS = 0, m_dEpsSLS = 0, m_dEpsULS = 0;  // per mille
    double m_dWd = 0;                                    // mm
    int m_nChoice = 0;                                   // 0 "Normal:", 1 "Reduced"
    int m_nClass, m_nSensitivity;                        // -1 none
    double m_dCover = 0;                                 // mm
    int m_bAdjust = 1;

    // The coefficient presets, as on the concrete page.
    void OnNormal();
    void OnReduced();
    // The crack presets: Wd, kt and c1 of the clicked class (or sensitivity) with the sensitivity
    // (or class) the page holds; no field is read first.
    void OnClassMA() { OnClass(kMA); }
    void OnClassNA() { OnClass(kNA); }
    void OnClassLA() { OnClass(kLA); }
    void OnSlightlySensitive() { OnSensitivity(0); }
    void OnSensitive() { OnSensitivity(1); }

    // The class and sensitivity that crack values give on a page of this kind ({-1, -1}: none).
    static std::pair<int, int> CrackClass(const Kind& kind, double wd, double kt, double cover);

protected:
    CSteelLawDesParPage(const DlgTemplate& tpl, const Kind& kind);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    std::unique_ptr<IParList> MakeList(int half) override;
    void ShowParSet(int half) override;
    void ClearParSet(int) override {}
    bool CheckParValues(int half) override;
    std::unique_ptr<CParSetBase> CreateParSet(int half) override;
    int& NumberMember(int) override { return m_nNo; }

private:
    void SetCoeffPreset(const double gamma[3], int choice);
    // The clicked class with the sensitivity held (slightly sensitive for 0, sensitive for any
    // other value, -1 included), or the clicked sensitivity with the class held (MA for 0, NA for
    // 1, LA for any other value); only the clicked field changes besides Wd, kt and c1.
    void OnClass(int envClass);
    void OnSensitivity(int sensitivity);
    void SetCrackPreset(int envClass, int sensitivity);

    const Kind& m_kind;
};

class CReinfDesParPage : public CSteelLawDesParPage {
public:
    static constexpr int kTemplateId = 204, kCaptionId = 62701, kIdCover = 1623;
    static constexpr Kind kKind = {kTemplateId, kCaptionId, kIdCover, 15, 1.0, 0, 150, false};
    static const DlgTemplate& Template();
    CReinfDesParPage();
};

class CPrestDesParPage : public CSteelLawDesParPage {
public:
    static constexpr int kTemplateId = 205, kCaptionId = 62721, kIdCover = 1085;
    static constexpr Kind kKind = {kTemplateId, kCaptionId, kIdCover, 0, 0.4, -1, 160, true};
    static const DlgTemplate& Template();
    CPrestDesParPage();
};

}  // namespace vx::design
