#pragma once
// The section pages of the "Design parameters" sheet: CDpSectPage (every code but 105) and
// CDpSectEc2Page (105). A section design set is a concrete set or a steel set; the radio buttons
// "Concrete" and "Steel" choose which half of the form shows and which line "Apply data" sends
// ("DPSECT, n, CONCR, ..." or "DPSECT, n, STEEL, ..."), so a set can change its material under
// its number. Both follow CParamPage with the cancel restore of the section, concrete,
// reinforcement and prestress design lists, and ask once more on OK about unapplied edits.
// They hold the model, never own it.
#include <string>

#include "dialogs/parameters/ParamPage.h"

class CSectDesPar;

namespace vx {

// What both section pages share: the material choice, the buckling lengths and the steel half.
// Controls of the concrete half have ids 1200 to 1299, those of the steel half 1300 to 1399.
class CDpSectBase : public CParamPage {
public:
    static constexpr int kIdConcrete = 1100, kIdSteel = 1101, kIdLex = 1102, kIdLey = 1103;
    static constexpr int kIdSecClass = 1300, kIdProd = 1301, kIdCurveX = 1302, kIdCurveY = 1303, kIdLvx = 1304,
                         kIdLvy = 1305, kIdMomX = 1306, kIdMomY = 1307, kIdLatCurve = 1308, kIdSecClassCaption = 1320;

    // The steel half: list indices (-1: no selection) and values in m and kNm.
    struct SteelFields {
        int secClass = 0, prod = 0, curveX = 0, curveY = 0, latCurve = 0;
        double lvx = 0.0, lvy = 0.0, momX = 0.0, momY = 0.0;
    };
    const SteelFields& GetSteel() const { return m_steel; }
    int GetMaterial() const { return m_material; }

    // The material radio buttons (also what showing a set of that material runs): the controls
    // are read, the form switches, and the selected set's values of that half are shown.
    void OnRaConcrete() { OnMaterial(0); }
    void OnRaSteel() { OnMaterial(1); }
    // Shows the half of one material (0 concrete, 1 steel) and hides the other.
    void Material(int material);

protected:
    CDpSectBase(const char* className, const DlgTemplate& tpl, CStructure* structure);
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    std::string ComposeLine() const override;
    bool OnCommand(int id, unsigned code) override;
    // The sheet's OK: unapplied edits are offered once more before the snapshot goes.
    bool OnApply() override;

    // ---- The concrete half of each page.
    virtual void InitConcrete() = 0;
    virtual void ExchangeConcrete(CDataExchange& dx) = 0;
    virtual void LoadConcrete(const CSectDesPar& set) = 0;
    virtual std::string ConcreteLine() const = 0;
    // Whether a control of the shown half stays hidden under the page's design code.
    virtual bool RowHidden(int id) const { return id == kIdSecClass || id == kIdSecClassCaption; }

    // The set of the number (which exists).
    const CSectDesPar& Set(int no) const;
    // Whether the steel half (with the buckling lengths) differs from the set, or the set is
    // not a steel set.
    bool SteelDiffers(const CSectDesPar& set) const;

    double m_lex = 0.0, m_ley = 0.0;
    int m_material = 0;
    SteelFields m_steel;

private:
    void OnMaterial(int material);
    void LoadSteel(const CSectDesPar& set);
};

class CDpSectPage : public CDpSectBase {
public:
    static constexpr int kTemplateId = 1010;
    static constexpr int kIdCreep = 1201, kIdMin = 1202, kIdMax = 1203, kIdKa = 1204, kIdBeta = 1205, kIdKit = 1206,
                         kIdSafety = 1210, kIdTol = 1211;
    // Labels and rows that follow the design code.
    static constexpr int kIdSafetyCaption = 1231, kIdTolCaption = 1232, kIdSlenderGroup = 1235, kIdSlenderLabel = 1236,
                         kIdKaCaption = 1239, kIdKaLabel = 1240, kIdCrackGroup = 1241, kIdLoadTypeLabel = 1242,
                         kIdLoadTypeSymbol = 1243, kIdTorsionLabel = 1245;
    static const DlgTemplate& Template();
    explicit CDpSectPage(CStructure* structure);

    struct ConcreteFields {
        double creep = 2.0, lambdaMin = 10.0, lambdaMax = 45.0, ka = 0.66, beta = 0.4, kit = 0.3;
        int tol = 1, safety = 0;  // list indices: the set's tolerance option, safety class minus 1
    };
    const ConcreteFields& GetConcrete() const { return m_c; }

protected:
    void InitConcrete() override;
    void ExchangeConcrete(CDataExchange& dx) override;
    void LoadConcrete(const CSectDesPar& set) override;
    std::string ConcreteLine() const override;
    bool DiffersFromSet(int no) override;
    bool RowHidden(int id) const override;

private:
    ConcreteFields m_c;
};

class CDpSectEc2Page : public CDpSectBase {
public:
    static constexpr int kTemplateId = 1035;
    static constexpr int kIdImperf = 1104;
    static constexpr int kIdCreep = 1201, kIdRmx = 1202, kIdRmy = 1203, kIdKt = 1205, kIdKit = 1206, kIdTol = 1211,
                         kIdCurvature = 1212;
    static const DlgTemplate& Template();
    explicit CDpSectEc2Page(CStructure* structure);

    struct ConcreteFields {
        double creep = 1.5, rmx = 1.0, rmy = 1.0, kt = 0.4, kit = 0.3, imperf = 400.0;
        int tol = 1, curvature = 0;  // list indices: the set's tolerance option and curvature code
    };
    const ConcreteFields& GetConcrete() const { return m_c; }

protected:
    void InitConcrete() override;
    void ExchangeConcrete(CDataExchange& dx) override;
    void LoadConcrete(const CSectDesPar& set) override;
    std::string ConcreteLine() const override;
    bool DiffersFromSet(int no) override;

private:
    ConcreteFields m_c;
};

}  // namespace vx
