#pragma once
// The concrete, reinforcement, tendon and steel pages of the "Design parameters" sheet:
// CDpConcrPage and CDpConcrEc2Page (partial factors and strain limits), CDpReinfPage and
// CDpTendPage (codes other than 105, with the crack-width parameters and the cover),
// CDpReinfEc2Page and CDpTendEc2Page (105) and CDpSteelPage (every code). Each follows CParamPage
// and applies a set as one "DPCONCR", "DPREINF", "DPPREST" or "DPSTEEL" line, whose decimals
// limit what is stored. Strain limits show in per mille. They hold the model, never own it.
#include <string>

#include "dialogs/parameters/ParamPage.h"

class CSteelLawDesPar;

namespace vx {

// The partial factors and strain limits (per mille) of limit states 1 to 3.
struct DpFactors {
    double gamma[3];
    double eps[3];
};

// The shared form of CDpConcrPage and CDpConcrEc2Page.
class CDpConcrBase : public CParamPage {
public:
    static constexpr int kIdGamma = 1101, kIdEps = 1104, kIdFactorGroup = 1120;  // 3 boxes each from the first
    const DpFactors& GetFields() const { return m_f; }

protected:
    CDpConcrBase(const char* className, const DlgTemplate& tpl, CStructure* structure);
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    std::string ComposeLine() const override;

private:
    DpFactors m_f = {{1.4, 1.2, 1.0}, {3.5, 3.5, 3.5}};
};

class CDpConcrPage : public CDpConcrBase {
public:
    static constexpr int kTemplateId = 1009;
    static const DlgTemplate& Template();
    explicit CDpConcrPage(CStructure* structure);
};

class CDpConcrEc2Page : public CDpConcrBase {
public:
    static constexpr int kTemplateId = 1031;
    static const DlgTemplate& Template();
    explicit CDpConcrEc2Page(CStructure* structure);
};

// The values of a reinforcement or prestress design set as the bar pages show them.
struct DpBarFields {
    DpFactors f;
    double bond, kt, wk, cover;  // the Eurocode pages: k1, kc, wmax; cover mm
    int scale;                   // 0 or 1
};

// What the four bar pages share: the set of the page's kind, its fields and their comparison.
class CDpSteelLawPage : public CParamPage {
public:
    static constexpr int kIdGamma = 1101, kIdEps = 1104, kIdBond = 1107, kIdKt = 1108, kIdWk = 1109;
    const DpBarFields& GetFields() const { return m_f; }

protected:
    // `withCover`: the page shows the cover and the scale flag.
    CDpSteelLawPage(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon, bool withCover,
                    const DpBarFields& defaults);
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;

    DpBarFields m_f;

private:
    const CSteelLawDesPar& Set(int no) const;
    bool m_tendon, m_withCover;
};

// The shared form of CDpReinfPage and CDpTendPage.
class CDpBarPage : public CDpSteelLawPage {
public:
    static constexpr int kIdCover = 1110, kIdScale = 1111;
    // Labels and rows that follow the design code.
    static constexpr int kIdFactorGroup = 1120, kIdCrackGroup = 1121, kIdBondCaption = 1122, kIdBondLabel = 1123,
                         kIdKtCaption = 1124, kIdKtLabel = 1125, kIdWkCaption = 1126, kIdWkUnit = 1127,
                         kIdCoverCaption = 1128, kIdCoverLabel = 1129, kIdCoverUnit = 1130;

protected:
    CDpBarPage(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon);
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    std::string ComposeLine() const override;
};

class CDpReinfPage : public CDpBarPage {
public:
    static constexpr int kTemplateId = 1011;
    static const DlgTemplate& Template();
    explicit CDpReinfPage(CStructure* structure);
};

class CDpTendPage : public CDpBarPage {
public:
    static constexpr int kTemplateId = 1012;
    static const DlgTemplate& Template();
    explicit CDpTendPage(CStructure* structure);
};

// The shared form of CDpReinfEc2Page and CDpTendEc2Page: kc is held in kt, k1 in the bond
// coefficient.
class CDpBarEc2Page : public CDpSteelLawPage {
public:
    static constexpr int kIdKc = kIdKt, kIdK1 = kIdBond;

protected:
    CDpBarEc2Page(const char* className, const DlgTemplate& tpl, CStructure* structure, bool tendon);
    void ExchangeFields(CDataExchange& dx) override;
    std::string ComposeLine() const override;
};

class CDpReinfEc2Page : public CDpBarEc2Page {
public:
    static constexpr int kTemplateId = 1040;
    static const DlgTemplate& Template();
    explicit CDpReinfEc2Page(CStructure* structure);
};

class CDpTendEc2Page : public CDpBarEc2Page {
public:
    static constexpr int kTemplateId = 1041;
    static const DlgTemplate& Template();
    explicit CDpTendEc2Page(CStructure* structure);
};

class CDpSteelPage : public CParamPage {
public:
    static constexpr int kTemplateId = 1016;
    static constexpr int kIdGamma = 1101, kIdEps = 1104, kIdFactorGroup = 1120;  // 2 boxes each from the first
    static const DlgTemplate& Template();
    explicit CDpSteelPage(CStructure* structure);
    const DpFactors& GetFields() const { return m_f; }

protected:
    void InitControls() override;
    void ExchangeFields(CDataExchange& dx) override;
    void LoadSet(int no) override;
    bool DiffersFromSet(int no) override;
    std::string ComposeLine() const override;

private:
    DpFactors m_f = {{1.15, 1.0, 0.0}, {12.0, 12.0, 0.0}};
};

}  // namespace vx
